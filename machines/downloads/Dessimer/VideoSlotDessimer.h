#pragma once
// VideoSlotDessimer (game 33): a flower theme; five reels of three rows, 20 lines and 12 symbols.
// A downloaded machine: textures named from "Downloads08/Dessimer/Gfx/" (the placeholder machines show
// the same files by "Dessimer/Gfx/"), the font and sounds under "../../Slots/Downloads/Downloads08/Dessimer/".
//   Free spins (spin mode 0): 5, 10 or 20 spins for free-spin symbols on 3, 4 or 5 adjacent reels,
//   on strips of their own. A special symbol on reel 1 or 5 with a wild on reels 2 to 4 starts the
//   blooming wilds (the in-game bonus, no trigger display): blossoms fly from the special symbols to
//   the wilds, and each wild reached blooms into a multiplier (their sum multiplies the spin's line
//   and scatter wins) or extra spins.
//   Scatter spins (spin mode 1): 5 spins for a scatter on each of reels 1, 3 and 5, on strips
//   generated anew for the round. Wilds stay where they land until the round ends, and symbols pay
//   anywhere in groups of three or more counting the wilds; three scatters add 3 spins. A group of
//   scatters and wilds is paid twice, once with the symbols and once by the scatter evaluation.
//
// Files of the class: VideoSlotDessimer.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Blooms.cpp (the blooming wilds), ...Loading.cpp (staged loading, samples, release),
// ...Drawing.cpp (the free-spin plate and counters, the sticky wilds, the transition),
// ...Sounds.cpp (the sound choices).
//
// Money: the free-spin and scatter-spin totals are the engine's; the round's record ("Free Spins
// Paid:" or "Scatter Spins Paid:") pays them with the spin that started the round. Leaving during
// the blooming wilds settles the prizes already drawn (every wild a flight goes to), pays the spin
// with them, and the engine plays the spins left at once; a free spin played at once blooms its
// wilds at once.
#include "machines/downloads/Dessimer/VideoSlotDessimerTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class StatsPageLines;

enum DessimerSpinMode : int32_t { DessimerModeFreeSpins = 0, DessimerModeScatterSpins = 1 };
enum DessimerBloomState : int32_t { BloomIdle = 0, BloomSymbolAnimation = 1, BloomFlights = 2, BloomSettle = 3 };

struct DessimerBloomCell {
    uint8_t blooming = 0;
    uint8_t bloomed = 0;
    int32_t frame = 0;
    uint32_t timer = 0;
    float alpha = 0.0f;
    int32_t kind = 0; // 0 multiplier, 1 extra spins
    int32_t value = 1;
};

struct DessimerBlossomSprite {
    float x = 0.0f, y = 0.0f;
    float alpha = 1.0f;
    int32_t frame = 0;
    uint32_t timer = 0;
    int32_t kind = 0;
};

struct DessimerBlossomFlight {
    float x = 0.0f, y = 0.0f;
    int32_t rightward = 0;
    int32_t downward = 0;
    int32_t sourceReel = 0, sourceRow = 0;
    int32_t targetReel = 0, targetRow = 0;
    uint32_t moveTimer = 0;
    uint32_t spawnTimer = 0;
    int32_t spawnInterval = 0;
    std::vector<DessimerBlossomSprite> trail;
};

// The bloom state is the machine's first own state (machineState_, DessimerBloomState).
class VideoSlotDessimer : public ImmediateInGameBonus<TwentyLineReset<VideoSlotMachine>> {
public:
    using Base = ImmediateInGameBonus<TwentyLineReset<VideoSlotMachine>>;

    static constexpr int32_t GameId = 33;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t ScatterSpinBlockOffset = 112;
    static constexpr int BloomKindMultiplier = 0;
    static constexpr int BloomKindExtraSpins = 1;
    static constexpr const char* ImageFolder = "Downloads08/Dessimer/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Dessimer/Sounds/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads08/Dessimer/Fonts/";

    VideoSlotDessimer(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotDessimer() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Dessimer"; }

    // The statistics page of game 33: the common rows, the free spins at 88, the scatter spins at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // The free-spin strips of the money world (spin mode 0) or strips generated for the round
    // (spin mode 1).
    void LoadFreeSpinReelStrips() override;
    void GenerateScatterSpinStrips();
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers -----------------------------------------------------------------------
    // The lines, or in scatter spins the sticky wilds and the symbols counted anywhere.
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsTriggered() override;
    int GetFreeSpinsTriggerTime() override;
    void EvaluateFreeSpinAtOnce() override;

    // --- the blooming wilds (VideoSlotDessimerBlooms.cpp) -------------------------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawInGameBonusReels() override;
    void DrawReelOverlay() override;
    void ResetBloomGrid();
    // The flights from every special symbol to every wild in view and a prize for every wild of the
    // grid (the feature's draws, in their order).
    void DealBlooms();
    // The prizes of the wilds the flights reach: the multiplier in force, the extra spins added with
    // their record.
    void ApplyBloomPrizes();
    // The feature under way ends now as its settlement ends it (leaving, the developer's insta-spin).
    void SettleBloomsNow();
    // The bloom grid's frame; true when every cell is finished.
    bool UpdateBloomGrid(uint32_t now);
    // The settlement of the feature: the prizes, then the spin evaluated with them.
    void SettleBlooms();
    void UpdateFlights(uint32_t now);

    // --- loading and release (VideoSlotDessimerLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- drawing (VideoSlotDessimerDrawing.cpp) -----------------------------------------------------------
    void UpdateFreeSpinsTriggered() override;
    void DrawReelPlate() override;
    void DrawExtraAnimations() override;
    void DrawReelSymbols() override;
    void DrawForeground() override;

    // --- sounds (VideoSlotDessimerSounds.cpp) -------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    // Leaving: the blooming wilds under way settled at once (SettleBloomsNow, as the insta-spin does).
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetSpinMode() const { return spinMode_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsStickyWild(int reel, int cell) const { return sticky_[reel][cell] != 0; }
    int32_t GetBloomState() const { return machineState_; }
    const DessimerBloomCell& GetBloomCell(int reel, int cell) const { return bloomGrid_[reel][cell]; }
    const std::vector<DessimerBlossomFlight>& GetFlights() const { return flights_; }
    int32_t GetTransitionFrame() const { return transitionFrame_; }
    const std::vector<int>& GetPlayedSamples() const { return playedSamples_; }
    void ClearPlayedSamples() { playedSamples_.clear(); }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    VarnixTextArea* GetCellText(int reel, int cell) const { return cellTexts_[reel][cell].get(); }
    VarnixTextArea* GetPlayedCounter() const { return playedCounter_.get(); }
    VarnixTextArea* GetRemainingCounter() const { return remainingCounter_.get(); }
    VarnixSample* GetOwnSample(int sample) const;

protected:
    bool InScatterSpins() const { return inFreeSpins_ && spinMode_ == DessimerModeScatterSpins; }
    bool InFreeSpinMode() const { return inFreeSpins_ && spinMode_ == DessimerModeFreeSpins; }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // Whether a visible row of the reel holds the symbol.
    bool ReelShows(int reel, int symbol) const;
    // The symbols counted anywhere in scatter spins: one group per symbol.
    void EvaluateScatterSpinGroups();
    void AddBloomRecord(int extraSpins);
    void DevLog(const std::string& text) const;
    void PlayOwn(int sample, int volume = 100);
    void LoadOwnTexture(std::string& slot, const std::string& name);
    // The fade of the free-spin plate and panels: 0.0005 a millisecond in the state, 0..1.
    float PlateFade() const;

    // --- the spin modes ---------------------------------------------------------------------------------
    int32_t spinMode_ = DessimerModeFreeSpins;
    int32_t freeSpinMultiplier_ = 1;
    uint8_t sticky_[MaxReels][CellsPerReel] = {};
    int32_t transitionFrame_ = 0;
    uint32_t transitionTimer_ = 0;

    // --- the blooming wilds -------------------------------------------------------------------------------
    std::vector<DessimerBlossomFlight> flights_;
    int32_t flightsDone_ = 0;
    DessimerBloomCell bloomGrid_[MaxReels][CellsPerReel];
    std::unique_ptr<VarnixTextArea> cellTexts_[MaxReels][CellsPerReel];
    std::string bloomFrameNames_[VideoSlotDessimerTables::BloomFrames];
    std::string blossomNames_[VideoSlotDessimerTables::BlossomKinds][VideoSlotDessimerTables::BlossomFrames];
    std::string tagName_;

    // --- assets ----------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> machineFont_;
    std::unique_ptr<VarnixTextArea> playedCounter_;
    std::unique_ptr<VarnixTextArea> remainingCounter_;
    float playedRect_[4] = {};
    float remainingRect_[4] = {};
    std::string infoSix_, infoFive_, freeSpinPlate_;
    std::string transitionNames_[VideoSlotDessimerTables::TransitionFrames];
    std::unique_ptr<VarnixSample> ownSamples_[VideoSlotDessimerTables::OwnSampleCount];
    std::vector<int> playedSamples_;
    std::vector<std::string> ownTextures_;
};
