#pragma once
// VideoSlotFlimmet (game 108): a drum circle on the beach; five reels of three rows, 25 lines and 11
// symbols. A downloaded machine: textures under "Downloads/Downloads08/Flimmet/Gfx/", sounds, fonts
// and movies under "../../Slots/Downloads/Downloads08/Flimmet/".
//   Wild multiplier: every spin draws 1, 2 or 3; a symbol's line win that a wild helped make is
//   multiplied by it (the wilds' own pay never is).
//   Drum circle (bonus game): three or more bonus symbols from reel 1 along a played line. Five
//   rounds of four hidden prizes (credits, or from round 2 a multiplier of what was won so far);
//   each pick also chooses the rhythm of the instruments that join the band. After the fifth round
//   a coin toss may bring up the tiki: one of its eyes pays credits or a guaranteed bonus, a spin
//   that lands a bonus line.
//
// Files of the class: VideoSlotFlimmet.cpp (construction, tables, evaluation, the guaranteed-bonus
// spin, statistics), ...Bonus.cpp (the drum circle's rules, rhythm clock and input),
// ...BonusScreen.cpp (its drawing), ...Loading.cpp (the staged loading, the release and the wild
// multiplier on the reels), ...Sounds.cpp (the sound names and samples); the tables in
// VideoSlotFlimmetTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the developer outcomes (TableForcedStop), the
// line run and the choice between a symbol's and the wilds' pay (RunOfLine, ChooseLinePay), the
// bonus line trigger and its record (CheckLineBonusTrigger, MakeBonusLineFeatureWin), the win sound
// (LargestSoundedWin), the 112-byte record's session, world switch and round
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld, RecordBonusRoundAndShowStats),
// the denomination of the stored record (LoadStoredStats) and settling on leaving (the engine's
// SettleOwedWinnings, which asks PlayOwedFeatureAtOnce for the drum circle).
//
// Money: the drum circle's win grows in the engine's bonus-game total and is paid by the
// "Bonus Paid:" record when the player collects, together with the trigger spin's lines. Leaving in
// the middle of the drum circle, while its trigger shows or while the spin that wins it still turns
// plays the rest of it at once (random picks, the coin toss and an eye drawn as a click would) and
// pays it; the developer's insta-spin plays the drum circle at once by the same body. A guaranteed
// bonus still to be spun when the machine is left (won in play or by the drum circle played at once)
// is the player's: it is kept in byte 81 of the record of the world the machine is left in and
// comes back with the machine, whichever world it then opens in.
#include "machines/downloads/Flimmet/VideoSlotFlimmetTables.h"
#include "machines/shared/SpinPriceState.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotFlimmet : public VideoSlotMachine, public SpinPriceState {
public:
    enum BonusState : int32_t {
        BonusIdle = 0,
        BonusPicking = 1,
        BonusPicked = 2,
        BonusRevealing = 3,
        BonusRoundDone = 4,
        BonusTikiWait = 5,
        BonusTikiAppearing = 6,
        BonusTikiChoice = 7,
        BonusEyeShatter = 8,
        BonusFinished = 9,
    };
    enum BonusPrizeKind : int32_t { BonusPrizeCredits = 0, BonusPrizeMultiplier = 1 };

    struct RhythmBeat {
        bool played = false;
        int32_t time = 0; // ms from the start of the bar
    };
    struct BonusPrizeItem {
        int32_t rank = 0; // the item's column before the shuffle: orders the prizes, names the pattern
        int32_t kind = BonusPrizeCredits;
        int32_t value = 0; // credits, or the multiplier
    };

    static constexpr int32_t GameId = 108;
    static constexpr int StatsRecordSize = 112;
    static constexpr uint32_t PickRevealDelayMs = 500;
    static constexpr uint32_t RevealMs = 2000;
    static constexpr uint32_t RoundDoneMs = 800;
    static constexpr uint32_t TikiWaitMs = 3000;
    static constexpr uint32_t ShatterFrameMs = 33;
    static constexpr uint32_t ShatterEndMs = 2750;
    static constexpr int32_t ShatterLastFrame = 17;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Flimmet/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Flimmet/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Flimmet/Gfx/";
    static constexpr const char* SoundPrefix = "Flimmet";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotFlimmet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFlimmet() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Flimmet"; }

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotFlimmetTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotFlimmetTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotFlimmetTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotFlimmetTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotFlimmetTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotFlimmetTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotFlimmetTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }

    // --- the spin: the wild multiplier and the guaranteed bonus --------------------------------------
    void OnSpinStarted() override;
    int SpinReel(int reel, float speed, int reverse) override;

    // --- evaluation ----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the drum circle (VideoSlotFlimmetBonus.cpp) -------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void SetUpBonusPrizes();
    void UpdateDrumCircle();
    int FindDueBeat(int instrument) const;
    void ResetRhythmBeats();
    int FindFreeInstrumentSample(int instrument) const;
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    // The steps a click or the clock takes, shared with the drum circle played at once.
    void PickItem(int item);
    void ChooseEye(int eye);
    void FinishBonus();
    // The rest of the drum circle at once: random picks, the coin toss and an eye, the win paid and
    // recorded (the developer's insta-spin and leaving the machine).
    void PlayBonusAtOnce();
    bool IsBonusRunning() const { return bonusState_ != BonusIdle; }

    // --- sounds (VideoSlotFlimmetSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- loading, release and the reels' drawing (VideoSlotFlimmetLoading.cpp) -----------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    // A winning wild shows the spin's multiplier: the wild's own animation, or its x2 or x3 one.
    void DrawForeground() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    // The drum circle's screen (VideoSlotFlimmetBonusScreen.cpp).
    void DrawBonusGameScreen() override;
    // The clicks the drum circle takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Byte 81 of the record: 1 while a guaranteed bonus waits for its spin.
    static constexpr size_t GuaranteedBonusByte = 81;

    // --- read access for tests and tools --------------------------------------------------------------
    // The wild multiplier the spin drew as it started (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override { return {wildMultiplier_}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &wildMultiplier_, 1);
    }
    int32_t GetWildMultiplier() const { return wildMultiplier_; }
    bool IsGuaranteedBonusPending() const { return guaranteedBonusPending_; }
    int32_t GetForcedBonusLine() const { return forcedBonusLine_; }
    int32_t GetForcedBonusLength() const { return forcedBonusLength_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusRound() const { return bonusRound_; }
    int32_t GetBonusRun() const { return bonusRun_; }
    const BonusPrizeItem& GetPrize(int round, int item) const { return prizes_[round][item]; }
    int32_t GetPickedItem() const { return pickedItem_; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    bool IsPickInputEnabled() const { return pickInputEnabled_; }
    int32_t GetBandLevel() const { return bandLevel_; }
    int32_t GetInstrumentPattern(int instrument) const { return instrumentPatterns_[instrument]; }
    int32_t GetBarPosition() const { return barPosition_; }
    bool IsInstrumentAnimating(int instrument) const { return instrumentAnimating_[instrument]; }
    int32_t GetInstrumentFrame(int instrument) const { return instrumentFrames_[instrument]; }
    int32_t GetInstrumentHits(int instrument) const { return instrumentHits_[instrument]; }
    VarnixTextArea* GetTotalText() const { return totalText_.get(); }
    const std::vector<RhythmBeat>& GetRhythm(int pattern, int instrument) const {
        return rhythm_[pattern][instrument];
    }
    bool IsTikiShown() const { return tikiShown_; }
    int32_t GetTikiChoice() const { return tikiChoice_; }
    int32_t GetTikiHover() const { return tikiHover_; }
    int64_t GetTikiPrize() const { return tikiPrize_; }
    int32_t GetShatterFrame() const { return shatterFrame_; }
    uint32_t GetTikiWait() const { return tikiWait_; }

protected:
    // A guaranteed bonus kept in the record just read (byte 81) is pending again.
    void TakeStoredGuaranteedBonus();
    // Leaving: the drum circle under way played out at once by the insta-spin's body (PlayBonusAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void RebuildRhythmPatterns();
    // The credits of an item of the bonus run's table: ((draw & 1) + base[rank]) x bet per line.
    int32_t DrawCreditPrize(int rank);
    void ApplyPickedItem();
    void EndRound();
    void TossForTiki(bool quiet);
    void UpdateInstrumentAnimations(uint32_t now);
    void FinishShatter();
    int FindItemUnderMouse() const;
    int FindEyeUnderMouse() const;
    void DrawInstruments();
    void DrawBonusText(VarnixTextArea* area, const std::string& text, float alpha);

    // --- the rule state ------------------------------------------------------------------------------
    int32_t wildMultiplier_ = 1;
    bool guaranteedBonusPending_ = false;
    int32_t forcedBonusLine_ = 0;
    int32_t forcedBonusLength_ = 0;

    // --- the drum circle -----------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t bonusRound_ = 0;
    int32_t bonusRun_ = 3; // the trigger's run of bonus symbols (3, 4 or 5)
    BonusPrizeItem prizes_[VideoSlotFlimmetTables::BonusRounds][VideoSlotFlimmetTables::ItemsPerRound];
    int32_t hoveredItem_ = -1;
    int32_t pickedItem_ = 0;
    bool pickInputEnabled_ = false;
    int32_t bandLevel_ = -1;
    int32_t instrumentPatterns_[VideoSlotFlimmetTables::InstrumentCount] = {-1, -1, -1, -1, -1, -1};
    int32_t barPosition_ = 0;
    uint32_t lastTick_ = 0;
    std::vector<RhythmBeat> rhythm_[VideoSlotFlimmetTables::PatternCount][VideoSlotFlimmetTables::InstrumentCount];
    bool instrumentAnimating_[VideoSlotFlimmetTables::InstrumentCount] = {};
    int32_t instrumentFrames_[VideoSlotFlimmetTables::InstrumentCount] = {};
    uint32_t instrumentFrameTimes_[VideoSlotFlimmetTables::InstrumentCount] = {};
    int32_t instrumentHits_[VideoSlotFlimmetTables::InstrumentCount] = {}; // hits sounded this game
    bool stickAnimating_ = false;
    int32_t stickFrame_ = 0;
    uint32_t stickFrameTime_ = 0;
    bool tikiShown_ = false;
    int32_t tikiHover_ = -1;
    int32_t tikiChoice_ = 0;
    int64_t tikiPrize_ = 0;
    int32_t shatterFrame_ = 0;
    uint32_t shatterFrameTime_ = 0;
    uint32_t tikiWait_ = 0;
    uint32_t pickTime_ = 0;
    uint32_t fadeInStart_ = 0;
    // The drum circle's movies: 0 the beach, 1 the tiki appearing, 2 the tiki waiting.
    std::unique_ptr<VarnixBinkVideo> movies_[3];
    // The wild's animations at multiplier 2 and 3.
    SpriteAnimation multipliedWilds_[2];
    std::vector<std::string> bonusTextures_;
    // The drum circle's fonts (total, big, big grey, end) and text areas.
    std::unique_ptr<VarnixBitmapFont> totalFont_, bigFont_, bigGreyFont_, endFont_;
    std::unique_ptr<VarnixTextArea> itemTexts_[VideoSlotFlimmetTables::ItemsPerRound];
    std::unique_ptr<VarnixTextArea> prizeText_, endText_, totalText_;

    // --- sounds ------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[5];
    std::unique_ptr<VarnixSample> ambientSound_;
    std::unique_ptr<VarnixSample> instrumentSamples_[VideoSlotFlimmetTables::InstrumentCount]
                                                   [VideoSlotFlimmetTables::SampleCopies];
    std::unique_ptr<VarnixSample> eyeShatterSound_;
    std::unique_ptr<VarnixSample> tikiAppearSound_;
    std::unique_ptr<VarnixSample> mouseOverSounds_[4];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> pickSounds_[5];
    std::unique_ptr<VarnixSample> tikiVoice_;
};
