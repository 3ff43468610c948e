#pragma once
// VideoSlotBrenlock (game 245, download pack 9): oil country on five reels of three rows, 9 lines and 11
// symbols. Reel-screen and bonus textures under "Downloads/Downloads09/Brenlock/Gfx/", its fonts under
// "Downloads/Downloads09/Brenlock/Fonts/", movies and sounds under "../../Slots/Downloads/Downloads09/
// Brenlock/" (the sounds carry the prefix "Rasbek").
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
// Wilds pay on their own row when that pays more (a single Wild already pays 2). Scatters pay anywhere:
// 2, 8, 25 or 200 total bets for two, three, four, five or more. The OilDerick's win movie is drawn over
// the reels, 40 pixels above its cell.
//
// The drilling bonus (bonus game): a run of 3, 4 or 5 Bonus symbols from reel 1 of a played line gives
// 4, 5 or 6 picks. Three rigs drill towards one reservoir holding (25 + a) x m bets per line (a 0..3,
// m 2..8); the middle rig is the player's. Each turn the player picks one of three bits whose speeds
// (7 to 30) are dealt only at the pick, the rivals drill with the other two, for 3 seconds; a rig that
// reaches the reservoir pumps 25 credits a second out of it. The win is the integer part of what the
// player's rig drilled (one bet per line a pixel) plus that of the oil it pumped; the rivals' oil is
// never paid. With no picks left and the player's rig pumping, a click drains the rest at once, shared
// among the rigs that pump.
//
// Money: the bonus win is the engine's bonus-game total; once the end screen is clicked away the
// evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the
// bonus (or while its trigger shows) plays the rest out at once as the developer's insta-spin does (bit A
// at every pick, the turns run on their clocks, the final drain at once), pays that once and records the
// round as at its normal end.
//
// Files of the class: VideoSlotBrenlock.cpp (construction, tables, evaluation, trigger, statistics),
// ...Drilling.cpp (the bonus: its states, rigs, oil and input), ...Drawing.cpp (the OilDerick over the
// reels and the bonus screen), ...Loading.cpp (staged loading and release), ...Sounds.cpp (sound names,
// samples, the landing sounds and the stinger); the tables in VideoSlotBrenlockTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: textures by name and the reel art (ReelArtTextures),
// the line walk (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the line bonus
// trigger and its record (CheckLineBonusTrigger, MakeBonusLineFeatureWin), the spin message
// (GoodLuckSpinMessage), the win sound (LargestSoundedWin), the engine sound cues (EngineSoundCue), the
// developer outcomes (TableForcedStop), the counter stinger by tier (PlayCounterStinger,
// ChooseWinStinger), the engine's credit-counter reset, the 112-byte record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus round into the block at 88
// (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the bonus
// paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Brenlock/VideoSlotBrenlockTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotBrenlock : public ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = ReelArtTextures<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum DrillBonusState : int32_t {
        DrillIdle = 0,
        DrillChooseBit = 1,
        DrillInstructions = 2,
        DrillBitChosen = 3,
        DrillDrilling = 4,
        DrillTurnEnded = 5,
        DrillFinalPumping = 6,
        DrillFinished = 7,
    };

    struct DrillBit {
        int32_t speed = 0;
    };
    // Drops rise in pixels of the 768-pixel height.
    struct OilDrop {
        bool active = false;
        float y = VideoSlotBrenlockTables::DropRest;
        uint32_t time = 0;
    };
    struct DrillRig {
        int32_t bit = 0;     // which of the three bits it drills with
        float depth = 0.0f;  // the drill head's y in pixels (kept in pixels, so the reservoir's 383 is exact)
        uint32_t time = 0;   // its last update
        float earnings = 0.0f;
        float pumped = 0.0f;
        bool pumping = false;
        int32_t pumpRate = VideoSlotBrenlockTables::PumpRate;
        OilDrop drops[VideoSlotBrenlockTables::DropCount];
        int32_t newestDrop = 0;
        bool gushPlaying = false;
        bool gushDone = false;
    };

    // The machine's own samples.
    enum BrenlockSample : int {
        SampleBonusTrigFirst = 0, // 0..4
        SampleBonusMusic = 5,
        SampleDrillLoopFirst = 6, // 6..8
        SamplePumpLoop = 9,
        SampleOilSpray = 10,
        SampleMouseOver = 11,
        OwnSampleCount = 12,
    };

    static constexpr int32_t GameId = VideoSlotBrenlockTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBrenlockTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Brenlock/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Brenlock/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Brenlock/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads09/Brenlock/Gfx/Bonus/";
    static constexpr const char* FontFolder = "Downloads/Downloads09/Brenlock/Fonts/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotBrenlock(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBrenlock() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotBrenlock"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's defaults, then 9 lines and 3 pages; the bonus idle, no counter loop drawn yet.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 from the machine's table.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotBrenlockTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotBrenlockTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotBrenlockTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotBrenlockTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotBrenlockTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotBrenlockTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotBrenlockTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    std::string GetSpinMessage() override;

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // A run of three or more Bonus symbols from reel 1 on a played line (wilds do not count); the run is
    // kept as the Bonus count.
    bool CheckBonusGameTrigger() override;
    // The bonus's record along the line of its trigger ("Bonus Paid:"); an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the drilling bonus (VideoSlotBrenlockDrilling.cpp) ------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A left-button release at (x, y), normalised, at `now` ms.
    void OnBonusClick(float x, float y, uint32_t now);
    // One frame of the bonus at `now` ms (the steps before the drawing).
    void UpdateDrillBonus(uint32_t now);
    // Three different speeds for bits A, B and C.
    void DealDrillBits();
    // The rest of the bonus at once (leaving, insta-spin, auto play): bit A at every pick, the turns
    // run on a clock of their own, the final drain at once; the round is settled and the caller goes
    // back to the reels.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != DrillIdle; }

    // --- sounds (VideoSlotBrenlockSounds.cpp) ----------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // A Bonus symbol landing while a run builds up on a played line: the next trigger sound.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void PlayWinStinger() override;
    // The stinger's sounds by tier (full paths).
    static const WinStingerSounds& StingerSounds();

    // --- loading, release and drawing (VideoSlotBrenlockLoading.cpp, ...Drawing.cpp) -----------------
    void LoadStep() override;
    void UnloadTextures() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawForeground() override;
    void DrawBonusGameScreen() override;
    // The bonus assets of one loading stage (50..95), and their release: every bonus texture unloaded,
    // the bit and gush movies, the fonts and the text areas deleted.
    void LoadBonusAssets(int stage);
    void UnloadBonusAssets();
    // The bonus textures, as loaded and unloaded.
    static std::vector<std::string> BonusTextureNames();
    // A bonus image's full name under the bonus folder.
    static std::string BonusImage(const std::string& name);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusCount() const { return bonusCount_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetPickedBit() const { return pickedBit_; }
    int32_t GetBitUnderMouse() const { return bitUnderMouse_; }
    const DrillBit& GetBit(int bit) const { return bits_[bit]; }
    const DrillRig& GetRig(int rig) const { return rigs_[rig]; }
    int32_t GetTotalOil() const { return totalOil_; }
    int32_t GetRemainingOil() const { return remainingOil_; }
    float GetOilLevel() const { return oilLevel_; }
    bool IsPumpingOn() const { return pumpingOn_; }
    bool IsPumpingPaused() const { return pumpingPaused_; }
    uint32_t GetLastPumpUpdate() const { return lastPumpUpdate_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    // The machine's own samples played (also without sound files), in order.
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);
    // A bit's pick rectangle holds the normalised point.
    static bool IsInBitRect(int bit, float x, float y);
    // The drilling loop (0..2) the player's bit speed plays: below 15, below 30, 30.
    static int DrillLoopForSpeed(int32_t speed);

protected:
    // The developer's insta-spin or auto play: the bonus does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(int sample, int volume = 100);
    void LoopOwn(int sample, int volume = 100);
    void StopOwn(int sample);
    void FadeOutDrillLoops();

    // The bonus's steps (VideoSlotBrenlockDrilling.cpp).
    void PickBit(int bit, uint32_t now);
    // Rigs 0 and 2 take the two bits the player's rig does not drill with.
    void GiveRivalsTheOtherBits();
    void UpdatePumping(uint32_t now);
    void UpdateDrops(uint32_t now);
    void UpdateStates(uint32_t now);
    void DrillRigStep(int rig, uint32_t now);
    void RecountOil();
    void ResumePumping(uint32_t now);
    // The rest of the oil at once, shared among the rigs that pump; pumping off, the bonus finished.
    void DrainOil(uint32_t now);
    // The end screen clicked away: idle, the win awarded for the spin's evaluation, the round recorded.
    void SettleBonus();
    bool AnyRigPumps() const;
    // The first bit rectangle holding the normalised point, -1 for none.
    static int BitAt(float x, float y);

    // --- the bonus -------------------------------------------------------------------------------------
    int32_t bonusState_ = DrillIdle;
    int32_t bonusCount_ = 0;
    int32_t picksLeft_ = 0;
    int32_t pickedBit_ = -1;
    int32_t bitUnderMouse_ = -1;
    DrillBit bits_[VideoSlotBrenlockTables::BitCount];
    DrillRig rigs_[VideoSlotBrenlockTables::RigCount];
    int32_t totalOil_ = 0;
    int32_t remainingOil_ = 0;
    float oilLevel_ = VideoSlotBrenlockTables::OilLevelStart / PixelBasisHeight;
    uint32_t lastPumpUpdate_ = 0;
    bool pumpingOn_ = false;
    bool pumpingPaused_ = false;
    uint32_t drillTimer_ = 0; // the bonus's state timer
    bool atOnce_ = false;     // played at once: no sound or movie on the way

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> bitMovies_[VideoSlotBrenlockTables::BitCount];
    std::unique_ptr<VarnixBinkVideo> gushMovies_[VideoSlotBrenlockTables::RigCount];
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> texts_[VideoSlotBrenlockTables::TextCount];

    // --- sounds ----------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
