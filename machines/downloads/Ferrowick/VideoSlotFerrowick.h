#pragma once
// VideoSlotFerrowick (game 131, "Ferrowick"): a camping raccoon on five reels of three rows, 20 lines
// and 13 symbols. A downloaded machine: textures under "Downloads/Downloads09/Ferrowick/Gfx/", movies,
// fonts and sounds under "../../Slots/Downloads/Downloads09/Ferrowick/".
//
// Lines: runs from reel 1, the Wild (reels 1 and 5) standing in for all but the Scatter and the two
// bonus symbols; a run with a wild in it pays three times; wilds alone pay nothing. Scatters pay
// anywhere: 1, 2, 5 or 10 total bets for two, three, four, five or more.
//
// Two bonus games on one field of 15 trash cans with a jumping raccoon:
//   Trash Can bonus: three or more Bonus symbols. Five cans are empty, the other ten hold one to three
//   trash items worth 1 to 10 total bets each; the round ends at the second empty can.
//   Hot Dog bonus: two or more HotDogBonus symbols. One can hides the skunk, one the diamond and the
//   rest ten hot dogs; the hot dogs found choose a multiplier of the total bet from the key (1 for one,
//   40 for all ten), the diamond doubles the key, the skunk ends the round.
//   A spin that shows both plays the Trash Can bonus first and the Hot Dog bonus next. A round that
//   credits nothing pays one total bet.
//
// Money: a round's win is the engine's bonus-game total; once its end box is clicked away the round is
// recorded in its block of the record and the evaluation of the spin that won it pays it with the
// spin's lines and scatters ("Hot Dog Bonus Paid:", then "Trash Can Bonus Paid:" when both were
// played). Leaving while a round's trigger shows opens it and plays it at once; leaving during a round
// plays the rest of it at once (the can under search emptied, then the unopened cans picked in index
// order until the round ends); either way the spin is paid with it. The developer's insta-spin and
// auto play play the rounds the same way.
//
// Files of the class: VideoSlotFerrowick.cpp (construction, tables, evaluation, triggers, the end of a
// round and its chaining, statistics, leaving), ...Field.cpp (the can field shared by both rounds: the
// raccoon, pop-ups, flying prizes, the credits loop, hover and clicks), ...Bonuses.cpp (the rules of the
// two rounds), ...Drawing.cpp (the bonus screen), ...Loading.cpp (staged loading and release),
// ...Sounds.cpp (sound names, anticipation, the stinger); the tables in VideoSlotFerrowickTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the line
// walk (RunOfLine, ChooseLinePay, MakeLineWalkRecord), the scatters anywhere (AddScatterAnywhereWin), the
// symbol roles (IsSymbol, Symbol<-1>), the win sound (LargestSoundedWin), the stinger's tiers
// (ChooseWinStinger), the developer outcomes (TableForcedStop), the 136-byte record's session and world
// switch (Begin/EndTwoFeatureStatsSession, SwitchMoneyWorldReloadingStats), the round into the block of
// its kind (RecordFeatureRound), the page (BuildNamedFeatureBlocksPage), the denomination of the stored
// record (LoadStoredStats) and the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation:
// the engine lands a spin still turning and opens a round whose trigger shows, the round under way is
// played at once by the insta-spin's body, and a Hot Dog round it chains follows the same way).
#include "engine/MoveableItem.h"
#include "machines/downloads/Ferrowick/VideoSlotFerrowickTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotFerrowick : public TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum FerrowickBonusKind : int32_t { BonusKindTrashCan = 0, BonusKindHotDog = 1 };

    enum FerrowickBonusState : int32_t {
        BonusIdle = 0,
        TrashCanInstructions = 1,
        TrashCanChoose = 2,
        TrashCanJump = 3,
        TrashCanSearch = 4,
        TrashCanGameOver = 5,
        TrashCanClimbOut = 6,
        TrashCanEndBox = 7,
        HotDogInstructions = 8,
        HotDogChoose = 9,
        HotDogJump = 10,
        HotDogSearch = 11,
        HotDogRunAway = 12,
        HotDogSkunk = 13,
        HotDogClimbOut = 14,
        HotDogEndBox = 15,
    };

    enum RaccoonAnimation : int32_t {
        RaccoonNone = 0,
        RaccoonJump = 1,
        RaccoonJumpIn = 2,
        RaccoonJumpOut = 3,
        RaccoonDuck = 4,
        RaccoonInCan = 5,
        RaccoonRise = 6,
        RaccoonGameOver = 7,
        RaccoonRun = 8,
        RaccoonOnCan = 9,
    };

    struct BonusCan {
        int32_t look = 0;
        bool opened = false;
        bool xPlaying = false;
        bool mirrored = false;
        bool empty = false;
        MoveableItem fade;
        bool shaking = false;
        MoveableItem shake;
        std::vector<int32_t> trash;
        std::vector<int32_t> hotDogs;
    };

    struct PrizePopup {
        bool fadingIn = false;
        bool flying = false;
        bool fadingOut = false;
        uint32_t fadeInMs = 250;
        uint32_t fadeOutMs = 250;
        float speed = 0.55f;
        int32_t value = 0;
        MoveableItem position;
        MoveableItem alpha;
    };

    struct FlyingPrize {
        bool flying = false;
        bool fading = false;
        uint32_t holdMs = 250;
        uint32_t fadeMs = 250;
        uint32_t lastFrame = 0;
        float speed = 0.35f;
        int32_t trashItem = 7;
        int32_t hotDogContent = 1;
        float fromY = 0.0f; // the arc's ends
        float toY = 0.0f;
        MoveableItem position;
        MoveableItem alpha;
    };

    struct RaccoonMotion {
        int32_t animation = RaccoonNone;
        uint32_t timer = 0;
        uint32_t secondTimer = 0;
        int32_t currentCan = -1;
        int32_t targetCan = -1;
        int32_t jumpKind = 0;
        int32_t mirrored = 0;
        MoveableItem position;
        MoveableItem start;
        MoveableItem end;
        MoveableItem rotation;
        bool rotationStarted = false;
        float arcHeight = 0.45f;
        float speed = 0.75f;
    };

    // The samples of the bonus screens and the anticipation, in their loading order.
    enum FerrowickSample : int {
        SampleTrashTrigFirst = 0,  // 0..2
        SampleHotDogTrigFirst = 3, // 3..4
        SampleMusic = 5,
        SampleCreditsLoop = 6,
        SampleDrumRoll = 7,
        SampleEmpty = 8,
        SampleMouseOver = 9,
        SampleRunAway = 10,
        SampleThrowFirst = 11, // 11..14
        SampleLandFirst = 15,  // 15..19
        SampleSearchLoop = 20,
        SampleDiamond = 21,
        OwnSampleCount = 22,
    };

    // The bonus movies, in their loading order.
    enum FerrowickMovie : int {
        MovieJumpFirst = 0,    // 0..2
        MovieJumpOutFirst = 3, // 3..5
        MovieJumpInFirst = 6,  // 6..8
        MovieDuck = 9,
        MovieRise = 10,
        MovieGameOver = 11,
        MovieRun = 12,
        MovieDiamond = 13,
        MovieSkunk = 14,
        MovieX = 15,
        MovieCount = 16,
    };

    static constexpr int32_t GameId = VideoSlotFerrowickTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotFerrowickTables::StatsRecordSize;
    static constexpr size_t TrashCanBlockOffset = 88;
    static constexpr size_t HotDogBlockOffset = 112;
    static constexpr int MinimumRecords = 5; // pop-ups and flying prizes a field holds at least
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Ferrowick/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Ferrowick/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Ferrowick/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads09/Ferrowick/Gfx/BonusRounds/";
    static constexpr const char* BonusMovieFolder =
        "../../Slots/Downloads/Downloads09/Ferrowick/Gfx/BonusRounds/BinksForBonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotFerrowick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFerrowick() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotFerrowick"; }

    // The statistics page of game 131: the common rows, the Trash Can block at 88 ("Trash Bonus ...")
    // and the Hot Dog block at 112 ("Hot Dog Bonus ...").
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotFerrowickTables::Wild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotFerrowickTables::Scatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotFerrowickTables::Wild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotFerrowickTables::Scatter>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotFerrowickTables::Marshmallow>(); }
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation, triggers and the end of a round -----------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere, then the rounds this spin has played: the last round's record, then the
    // Trash Can record that waited for a chained Hot Dog round.
    void EvaluateScatters() override;
    // Three Bonus symbols: the Trash Can bonus (not again right after a round of this spin); else two
    // HotDogBonus symbols: the Hot Dog bonus.
    bool CheckBonusGameTrigger() override;
    // The base game alone: a Trash Can record waiting for a chained round is left aside too.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    std::string GetBonusGameActivatedText() override;
    WinRecord MakeFeatureWin(int symbol) override;
    // Back to the reels; a Trash Can round whose spin also shows the Hot Dog trigger chains that round.
    void EndBonusScreen() override;
    void OnSpinStarted() override;

    // --- the two rounds (VideoSlotFerrowickBonuses.cpp) ---------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void StartTrashCanBonus();
    void StartHotDogBonus();
    void UpdateTrashCanState();
    void UpdateHotDogState();
    // Reveals entry `revealIndex_` of the selected can (the round's part, then the field's).
    void RevealNextPrize();
    // The key value of `found` hot dogs: doubled once the diamond is found (its doubling is over before the
    // next can can be picked, so this is the key as it then reads).
    int32_t HotDogValue(int found) const;
    bool IsBonusRunning() const override { return bonusState_ != BonusIdle; }
    // The rest of the round at once: pop-ups in the air credited, the can under search emptied, the
    // unopened cans picked in index order until the round ends; the round is settled (recorded, its
    // record awaiting the evaluation) and the bonus screen left to the caller.
    void PlayBonusAtOnce() override;
    // The end box's accepted click: the round recorded and awarded, back to the reels.
    void CloseBonusRound();
    // The round is over: recorded in its block, its record awaiting the evaluation of its spin.
    void SettleRound();

    // --- the can field (VideoSlotFerrowickField.cpp) -----------------------------------------------------
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusClick(const GUIEvent& event);
    // A left click at a point of the 1024 x 768 basis in the current round.
    void ClickAt(float x, float y);
    // The first unopened can whose rectangle holds the point (edges included), else -1.
    int FindCanAt(float x, float y) const;
    void UpdateHover();
    void ResetRaccoon();
    void StartRaccoonJump(int can);
    void UpdateRaccoon();
    void ResetPrizePopups();
    void ResetFlyingPrizes();
    void UpdatePrizePopups();
    void UpdateFlyingPrizes();
    void UpdateCreditsLoop();
    void UpdateCans();
    // The raccoon sits in the picked can: its search starts.
    void StartSearch();
    void CloseCanWithPrizes();
    void CloseEmptyCan();
    // Back to choosing once the raccoon sits on its can and nothing is in the air.
    void UpdateClimbOut(int32_t chooseState);
    // The end box starts (a round that credited nothing pays one total bet).
    void StartEndBox();
    // The jump's band 0..3 for a distance in pixels of the basis (222, 444, 666 fall in the lower band).
    static int JumpBand(float pixels);
    // The can field as dealt (tests and tools).
    void ShuffleCans();

    // --- drawing (VideoSlotFerrowickDrawing.cpp) ---------------------------------------------------------
    void DrawBonusGameScreen() override;
    // The clicks the bonus round takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    void DrawRaccoon();
    void DrawPrizePopupTexts();
    void DrawFlyingPrizes();

    // --- loading and release (VideoSlotFerrowickLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void UnloadBonusAssets();
    // Every bonus texture loaded and unloaded, in loading order.
    static std::vector<std::string> BonusTextureNames();
    static std::string BonusImage(const std::string& name) { return std::string(BonusImageFolder) + name; }
    static std::string OwnSampleFile(int sample);

    // --- sounds (VideoSlotFerrowickSounds.cpp) ------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The round into the session record's block of its kind; the session window shown again.
    void RecordBonusRound();

    // --- read access for tests and tools --------------------------------------------------------------------
    int32_t GetBonusKind() const { return bonusKind_; }
    int32_t GetBonusState() const { return bonusState_; }
    bool IsBonusJustEnded() const { return bonusJustEnded_; }
    bool IsTrashCanWinPending() const { return pendingTrashCanWin_; }
    const WinRecord& GetStoredTrashCanWin() const { return storedTrashCanWin_; }
    const BonusCan& GetCan(int can) const { return cans_[can]; }
    int32_t GetSelectedCan() const { return selectedCan_; }
    int32_t GetEmptyCansFound() const { return emptyCansFound_; }
    int32_t GetPromptChoice() const { return promptChoice_; }
    int32_t GetRevealIndex() const { return revealIndex_; }
    int32_t GetKeyValue(int row) const { return keyValues_[row]; }
    int32_t GetHotDogsFound() const { return hotDogsFound_; }
    bool IsDiamondFound() const { return diamondFound_; }
    bool IsDoubling() const { return doubling_; }
    const RaccoonMotion& GetRaccoon() const { return raccoon_; }
    size_t GetPopupCount() const { return popups_.size(); }
    size_t GetPopupTextCount() const { return popupTexts_.size(); }
    const PrizePopup& GetPopup(int i) const { return popups_[i]; }
    const FlyingPrize& GetFlyingPrize(int i) const { return flying_[i]; }
    int32_t GetActivePopups() const { return activePopups_; }
    int32_t GetActiveFlyingPrizes() const { return activeFlying_; }
    int32_t GetCreditsLoopRemaining() const { return creditsLoopRemaining_; }
    // The credits-loop time a revealed prize adds: 500 ms a tier of its multiplier.
    static int32_t CreditsLoopTimeFor(int32_t value);
    float GetEndBoxProgress() { return endBox_.GetProgress(); }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const std::string& GetKeyText(int row) const { return keyTexts_[row]; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    std::string Sound(const std::string& name) const { return std::string(SoundFolder) + name; }
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    bool IsTrashCan() const { return bonusKind_ == BonusKindTrashCan; }
    VarnixBinkVideo* Movie(int movie) const { return movies_[movie].get(); }
    VarnixSample* OwnSample(int sample) const { return ownSamples_[sample].get(); }
    void PlayOwn(int sample);
    // A movie shown from frame 0 and played (looping or once); nothing without the movie.
    void StartMovie(int movie, bool loop);
    // True while a movie plays (a missing movie has stopped).
    bool MoviePlaying(int movie) const;
    void AdvanceMovie(int movie);
    // The fields both rounds reset at their start (steps 3 to 8 of either start).
    void DealCansCommon(int can);
    void SetKeyTexts();
    // The records of pop-ups and flying prizes sized to the fullest can (at least five).
    void SizeRevealRecords();
    // A pop-up text for every pop-up record once the fonts are loaded.
    void MakePopupTexts();
    // Credits a landed pop-up's value: added in the Trash Can round, the win replaced in the Hot Dog round.
    void CreditPopupValue(int32_t value);
    void FinishDoubling();
    void StartShake(BonusCan& can);
    // The entries of the selected can in the current round.
    const std::vector<int32_t>& SelectedEntries() const;
    // Pick-and-search at once for the rest of the round (PlayBonusAtOnce).
    void PlayCanAtOnce();
    static VarnixPoint Normalised(float x, float y) { return VarnixPoint{x / 1024.0f, y / 768.0f}; }

    // --- machine state -------------------------------------------------------------------------------------
    int32_t bonusKind_ = BonusKindTrashCan;
    int32_t bonusState_ = BonusIdle;
    bool bonusJustEnded_ = false;
    bool pendingTrashCanWin_ = false;
    WinRecord storedTrashCanWin_;

    // --- the can field ------------------------------------------------------------------------------------
    BonusCan cans_[VideoSlotFerrowickTables::CanCount];
    std::vector<PrizePopup> popups_;
    std::vector<FlyingPrize> flying_;
    RaccoonMotion raccoon_;
    MoveableItem endBox_;
    int32_t selectedCan_ = -1;
    int32_t emptyCansFound_ = 0;
    int32_t promptChoice_ = 0;
    int32_t revealIndex_ = 0;
    uint32_t revealTime_ = 0;
    uint32_t revealDelay_ = 0;
    int32_t activeFlying_ = 0;
    int32_t activePopups_ = 0;
    bool creditsLoopOn_ = false;
    bool creditsLoopFading_ = false;
    int32_t creditsLoopRemaining_ = 0;
    uint32_t creditsLoopLast_ = 0;
    int32_t keyValues_[VideoSlotFerrowickTables::KeyRows] = {};
    std::string keyTexts_[VideoSlotFerrowickTables::KeyRows];
    // The Hot Dog round
    int32_t hotDogsFound_ = 0;
    bool diamondFound_ = false;
    bool blinkOn_ = false;
    uint32_t blinkTime_ = 0;
    bool doubling_ = false;
    int32_t doublingStep_ = 0;
    uint32_t doublingTime_ = 0;

    // --- assets --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> movies_[MovieCount];
    std::unique_ptr<VarnixBitmapFont> bigFont_, smallFont_;
    std::unique_ptr<VarnixTextArea> amountText_, endBoxText_;
    std::unique_ptr<VarnixTextArea> keyTextAreas_[VideoSlotFerrowickTables::KeyRows];
    std::vector<std::unique_ptr<VarnixTextArea>> popupTexts_;
    bool bonusAssetsLoaded_ = false;
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
