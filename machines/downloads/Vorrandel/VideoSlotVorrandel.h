#pragma once
// VideoSlotVorrandel (game 37, "Vorrandel"): five reels of three rows, 20 lines, thirteen candy symbols
// with the Sucker wild. A downloaded machine: images under "Downloads08/Vorrandel/Gfx/", sounds under
// "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/".
//   Lines: a bonus symbol (8, 9, 10) and its plain symbol (1, 3, 7) extend each other's run; the Hyper
//   trigger (11) never pays and stops a run; a run of wilds pays on its own when that pays more (the
//   symbol wins ties).
//   Free spins: five or more bonus symbols anywhere award 5 free spins on their own strip; every bonus
//   symbol kind seen on the triggering spin is wild for the round, and every Sucker after the first on
//   a free spin adds one spin ("N Extra Spin(s) Awarded"). The round pays "Free Spins Paid:".
//   Hyper bonus (in-game bonus, screen 2): the Hyper trigger on reels 1 and 5 together. After its
//   trigger shows, the three middle reels spin 20 times on their own strips; each Sucker landing raises
//   the multiplier by one (counted 750 ms apart, reel 2 before 3, top row first); the bonus pays
//   multiplier x total bet ("Hyper Bonus Paid:") with the triggering spin. A spin winning both plays
//   the free spins first, the Hyper bonus after.
//
// Files of the class: VideoSlotVorrandel.cpp (construction, tables, lines, statistics, leaving),
// ...FreeSpins.cpp (the trigger, wild kinds, extra spins and their panels), ...Hyper.cpp (the Hyper
// bonus: its stages, reels and drawing), ...Loading.cpp (the staged loading, the samples, the sounds,
// the swirl and the release).
//
// The developer's insta-spin and auto play play a Hyper bonus out at once once its screen shows.
// Leaving pays what is won, once: free spins won are played at once by the engine; a Hyper bonus whose
// trigger shows or which runs is played out at once by the insta-spin's body (PlayOwedFeatureAtOnce,
// its spins left drawn as they would be) and paid and recorded with its triggering spin; a spin that
// won both plays the free spins, then the Hyper, whose trigger shows at their end.
#include "machines/downloads/Vorrandel/VideoSlotVorrandelTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/TwentyLineReset.h"
#include "engine/SpriteAnimation.h"
#include "engine/VarnixColour.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotVorrandel : public TwentyLineReset<VideoSlotMachine> {
public:
    using Base = TwentyLineReset<VideoSlotMachine>;

    enum HyperStageValue : int32_t {
        HyperIdle = 0,
        HyperIntro = 2,
        HyperEnding = 3,
        HyperPause = 4,
        HyperSpinning = 6,
        HyperCounting = 7,
    };

    // One item of the intro: a trigger symbol spreading over its reel.
    struct ConversionItem {
        float x = 0.0f, x0 = 0.0f, x1 = 0.0f;
        float y = 0.0f, y0 = 0.0f, y1 = 0.0f;
        uint32_t moveStart = 0;
        uint32_t moveDuration = 0;
        bool done = false;
        bool animating = false;
        int32_t frame = 0;
        uint32_t frameTime = 0;
    };

    static constexpr int32_t GameId = 37;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t HyperBlockOffset = 112;
    static constexpr const char* ImageFolder = "Downloads08/Vorrandel/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/";
    static constexpr const char* HyperInputName = "VorrandelHyperBonusInputHandler";
    static constexpr int CellRows = 5; // rows 0..4 of the per-cell tables (1..3 in view)

    VideoSlotVorrandel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVorrandel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Vorrandel"; }

    // The statistics page of game 37: the common rows, the free-spin block at 88 ("Free Spin ...") and
    // the Hyper block at 112 ("Hyper Spins ...").
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation --------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays; a Hyper bonus owed to a spin whose free spins were played at once as the player
    // left is played out and paid here.
    void EvaluateScatters() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- free spins (VideoSlotVorrandelFreeSpins.cpp) -------------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnReelStopped(int reel) override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;

    // --- the Hyper bonus (VideoSlotVorrandelHyper.cpp) --------------------------------------------------
    bool CheckInGameBonusTrigger() override;
    std::string GetInGameBonusActivatedText() override { return "Hyper Bonus Activated"; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void LoadHyperStrips();
    void CopyReelsToHyperReels();
    void StartHyperSpin();
    void SpinHyperReel(int reel, float speed, int data);
    void UpdateHyperReelMotion();
    void FadeOutHyperCells(int ms);
    void AwardNextMultiplierCell();
    void DrawHyperReels();
    // Every step the Hyper bonus has left played at once, without display or sound: the spins left drawn
    // as they would be, their wilds counted; then its end (the record, the statistics) as stage 3 ends it,
    // back to the reels (`endScreen`) or, inside an evaluation, only its record added.
    void PlayHyperAtOnce(bool endScreen = true);

    // --- loading, sounds and release (VideoSlotVorrandelLoading.cpp) -----------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void UpdateReelsHook() override;
    void DrawUnderReelsHook() override;

    // --- statistics and leaving ----------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: a Hyper bonus on screen played out at once, one won with free spins after them.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ---------------------------------------------------------------
    int32_t GetFreeSpinRulesActive() const { return freeSpinRulesActive_; }
    bool IsSymbolMadeWild(int symbol) const { return wildSymbolFlags_[symbol] != 0; }
    bool IsExtraSpinCell(int reel, int row) const { return extraSpinCellFlags_[reel][row] != 0; }
    int32_t GetHyperStage() const { return hyperStage_; }
    int32_t GetHyperMultiplier() const { return hyperMultiplier_; }
    int32_t GetHyperSpinsLeft() const { return hyperSpinsLeft_; }
    int32_t GetHyperSpinsPlayed() const { return hyperSpinsPlayed_; }
    int32_t GetCellMultiplierValue(int reel, int cell) const { return cellMultiplierValue_[reel][cell]; }
    bool IsMultiplierCellShown(int reel, int cell) const { return shownMultiplierCells_[reel][cell] != 0; }
    int GetCurrentMultiplierReel() const { return currentMultiplierReel_; }
    int GetCurrentMultiplierRow() const { return currentMultiplierRow_; }
    const ReelState& GetHyperReel(int reel) const { return hyperReels_[reel]; }
    const ConversionItem& GetConversionItem(int i) const { return conversionItems_[i]; }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }
    int GetPlayedSoundCount() const { return playedSoundCount_; }
    const std::vector<std::string>& GetPlayedSounds() const { return playedSounds_.Entries(); }
    // The two status texts of the Hyper screen.
    std::string GetHyperWinText() const;
    std::string GetHyperSpinsText() const;

protected:
    // While the free-spin rules hold, a symbol kind made wild reads as the Sucker on a line.
    int32_t GetLineCellSymbol(int reel, int row) override;

    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    std::string Sound(const std::string& name) const { return std::string(SoundFolder) + name; }
    // A sample played at volume 100, its file noted for tests.
    void PlayOwn(VarnixSample* sample, const std::string& file);
    // The bonus symbols in view of reels 0..lastReel.
    int CountBonusSymbolsInView(int lastReel);
    bool ReelShowsHyperTrigger(int reel);
    // The wilds in view on reels 0..lastReel, reel by reel and row 1..3; every one after the first is
    // marked (its cell flag and time) when not yet marked; returns how many wilds were seen and, in
    // `added`, how many were newly marked.
    int MarkExtraSpinWilds(int lastReel, bool cue, int* added);
    void ClearExtraSpinCells();
    // The Hyper bonus's end: its record into the win list, the music out, the counter, the statistics.
    void FinishHyper(bool endScreen);
    // The two status texts in black while the Hyper shows them (true), back in their own colours after.
    void UseHyperTextColours(bool hyper);
    void ClearHyperCells();
    // One Hyper spin's result drawn at once (leaving): the stop delay, each reel's target and landing.
    void LandHyperSpinNow();
    void PlaceConversionItems(int reel, int firstItem, int secondItem, int triggerItem);
    float CellX(int reel) const;
    float CellY(int reel, int row) const;
    void DrawPanel(const std::string& name, float px, float py, float alpha) const;
    void DevLog(const std::string& text) const;

    // --- state shared by the features ----------------------------------------------------------------------
    int32_t freeSpinRulesActive_ = 1;
    uint8_t wildSymbolFlags_[VideoSlotVorrandelTables::SymbolCount] = {};
    uint8_t extraSpinCellFlags_[VideoSlotVorrandelTables::ReelCount][4] = {};
    uint32_t extraSpinCellTimes_[VideoSlotVorrandelTables::ReelCount][4] = {};

    // --- the Hyper bonus ----------------------------------------------------------------------------------
    int32_t hyperStage_ = HyperIdle;
    int32_t hyperMultiplier_ = 1;
    int32_t hyperSpinsLeft_ = VideoSlotVorrandelTables::HyperSpins;
    int32_t hyperSpinsPlayed_ = 0;
    int32_t hyperStrips_[VideoSlotVorrandelTables::ReelCount][VideoSlotVorrandelTables::StripLength] = {};
    ReelState hyperReels_[VideoSlotVorrandelTables::ReelCount];
    int32_t hyperReelData_[VideoSlotVorrandelTables::ReelCount] = {};
    ConversionItem conversionItems_[VideoSlotVorrandelTables::ConversionItems];
    int32_t cellMultiplierValue_[VideoSlotVorrandelTables::ReelCount][ReelState::CellCount] = {};
    uint8_t pendingMultiplierCells_[VideoSlotVorrandelTables::ReelCount][ReelState::CellCount] = {};
    uint8_t shownMultiplierCells_[VideoSlotVorrandelTables::ReelCount][ReelState::CellCount] = {};
    int currentMultiplierReel_ = 0;
    int currentMultiplierRow_ = 0;

    // --- assets --------------------------------------------------------------------------------------------
    SpriteAnimation swirl_;
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    std::unique_ptr<VarnixTextArea> cellTexts_[VideoSlotVorrandelTables::ReelCount][CellRows];
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::string freeSpinOverlay_;
    std::string conversionFrames_[VideoSlotVorrandelTables::ConversionFrames];
    enum PanelImage : int { PanelWildsBase = 0, PanelWild1, PanelWild2, PanelWild3, PanelWatchWilds, PanelCurrentMult,
                            PanelCount };
    std::string panels_[PanelCount];

    // --- sounds --------------------------------------------------------------------------------------------
    std::string lastPlayedSound_;
    int playedSoundCount_ = 0;
    PlayedSoundLog<std::string> playedSounds_;
    std::unique_ptr<VarnixSample> freeSpinTrig_[5];
    std::unique_ptr<VarnixSample> hyperTrig_[2];
    std::unique_ptr<VarnixSample> freeSpinMusic_;
    std::unique_ptr<VarnixSample> hyperMusic_;
    bool hyperTextColours_ = false;
    VarnixColour savedTextColours_[2];
    std::unique_ptr<VarnixSample> hyperTransition_[6];
    std::unique_ptr<VarnixSample> addMult_[VideoSlotVorrandelTables::AddMultSounds];
    std::unique_ptr<VarnixSample> addFreeSpin_[3];
};
