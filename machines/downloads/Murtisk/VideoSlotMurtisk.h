#pragma once
// VideoSlotMurtisk (game 116): a bar and its drinks; five reels of three rows, 20 lines and 12
// symbols, with two bonus games on the bonus-game screen.
//   Speed Pour: three Speed Pour symbols anywhere. Four taps pour at 8, 15, 30 and 50 frames a
//   second, shuffled before every beer. The player has 30 seconds from the first tap pulled to pour
//   up to 20 beers; beer k pays its multiplier from 1, 1, 2, 2, 3, 3, 4, 5, 6 ... times the total
//   bet. A beer whose end movie is playing when the time runs out still counts.
//   Foo Foo: three Foo Foo symbols in a row from reel 1 on a played line (the test goes first, so
//   a spin with both triggers starts Foo Foo). Three of seven bottles, a fruit (two when the first
//   is the hidden lucky fruit), a decoration and an effect each reveal a prize in bets per line;
//   then the drink is assembled while a ten-level meter climbs to a level L drawn at random, and
//   the picks' sum is multiplied by L + 1.
//
// Files of the class: VideoSlotMurtisk.cpp (construction, loading, evaluation, triggers, sounds,
// statistics, leaving), ...SpeedPour.cpp and ...FooFoo.cpp (the two bonus games' rules and
// screens). Tables are in VideoSlotMurtiskTables.
//
// Money: a bonus's win is the engine's bonus-game total. From the moment a bonus opens its win is
// owed (bonusOwed_), and the spin's evaluation adds its record once, when the bonus ends or when
// the player leaves. Leaving (or the developer's insta-spin) plays the bonus out at once: Foo Foo's
// open picks and its meter; Speed Pour's time left, poured on random taps with each beer's movies
// taking their time on the clock. Each round is recorded once, in the statistics block of its kind.
#include "engine/MoveableItem.h"
#include "engine/VarnixTimer.h"
#include "machines/downloads/Murtisk/VideoSlotMurtiskTables.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixAlphaChannelMap;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotMurtisk : public TwentyLineReset<VideoSlotMachine> {
public:
    static constexpr int32_t GameId = VideoSlotMurtiskTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotMurtiskTables::StatsRecordSize;

    // MurtiskBonusState: 0 idle; 2..5 Speed Pour; 6..14 Foo Foo; 15 finished (both).
    enum MurtiskBonusState : int32_t {
        BonusIdle = 0,
        PourChooseTap = 2,
        PourStart = 3,
        PourMiddle = 4,
        PourEnd = 5,
        FooBottles = 6,
        FooFruit = 7,
        FooSecondFruit = 8,
        FooDecoration = 9,
        FooEffect = 10,
        FooPour = 11,
        FooPlaceFruit = 12,
        FooPlaceDecoration = 13,
        FooAddEffect = 14,
        BonusFinished = 15,
    };
    enum MurtiskBonusKind : int32_t { BonusSpeedPour = 0, BonusFooFoo = 1 };

    VideoSlotMurtisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotMurtisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Murtisk"; }

    // The statistics page of game 116: the common rows, then Speed Pour (88) and Foo Foo (112).
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();

    // --- tables and symbols ----------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    bool IsWild(int symbol) override { return symbol == VideoSlotMurtiskTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotMurtiskTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotMurtiskTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotMurtiskTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotMurtiskTables::SymbolWild; }

    // --- evaluation and triggers --------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatter pay; then the record of a bonus whose win is still owed.
    void EvaluateScatters() override;
    // Foo Foo first (three in a row on a played line, no wilds), then Speed Pour (three anywhere).
    bool CheckBonusGameTrigger() override;
    // The record of the bonus of the current kind (whatever the symbol asked for).
    WinRecord MakeFeatureWin(int symbol) override;
    // The base game alone: a bonus win still owed stays owed.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the bonus games --------------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);

    // Speed Pour.
    void StartSpeedPour();
    void ShuffleTapSpeeds();
    void UpdateSpeedPour();
    void DrawSpeedPour();
    void PullTap(int tap);
    // The beer being poured is complete: its multiplier x the total bet into the bonus win.
    void CountBeer();
    // The time is up: the beer in its end movie counts, the bonus is over.
    void EndSpeedPourTime(bool withSounds = true);
    // The rest of the 30 seconds at once, from where the pour stands (the developer's insta-spin and
    // leaving): taps drawn as the insta-spin draws them, each stage of a beer taking its movie's
    // length on the clock (the middle movie at its tap's speed), a beer in its end movie when the
    // time runs out counted. Movies that are not open take no time.
    void PlaySpeedPourAtOnce();
    // The milliseconds a pour movie takes from `fromFrame` to its end at `framesPerSecond`.
    uint32_t PourMovieMs(VarnixBinkVideo* movie, int framesPerSecond, int fromFrame) const;

    // Foo Foo.
    void StartFooFoo();
    void UpdateFooFoo();
    void DrawFooFoo();
    // For the developers' check that every control is seen: what each bonus waits for a click on.
    void RegisterFooFooControls();
    void RegisterSpeedPourControls();
    // A release at the mouse in the open pick stage; false when it took no option.
    bool PickAtMouse();
    // The open stage's pick of `option` (an option that may not be picked is refused).
    bool PickOption(int option);
    void TintDrinkLayers();
    // Draws the final level L and splits its meter total into the steps of the assembly.
    void PlanMeterSteps();
    // Every pick still open made at random and the meter moved to its end (the developer's
    // insta-spin and leaving).
    void PlayFooFooAtOnce();

    // The end of either bonus (the finished screen clicked away): the round recorded, back to the
    // reels, where the spin's evaluation pays the bonus.
    void FinishBonus();
    // The bonus on screen played out at once and ended as its finished screen ends it (Foo Foo's
    // open picks and its meter, Speed Pour's time left): the developer's insta-spin and leaving.
    void PlayBonusAtOnce();
    void RecordBonusRound();

    // --- sounds -------------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- drawing of the reel screen ----------------------------------------------------------------------------
    void DrawForeground() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- statistics and money ------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------------
    int32_t GetBonusState() const { return machineState_; }
    int32_t GetBonusKind() const { return bonusKind_; }
    bool IsBonusOwed() const { return bonusOwed_ != 0; }
    int32_t GetBeersPoured() const { return beers_; }
    int32_t GetSelectedTap() const { return selectedTap_; }
    int32_t GetTapSpeed(int tap) const { return tapSpeeds_[tap]; }
    bool IsTimerRunning() const { return timerRunning_ != 0; }
    uint32_t GetSecondsLeft() { return timer_.GetRemainingMs() / 1000; }
    int32_t GetStage() const { return stage_; }
    int32_t GetHover() const { return hover_; }
    int32_t GetPicks() const { return picks_; }
    int32_t GetChosenBottle(int k) const { return bottles_[k]; }
    int32_t GetFirstFruit() const { return firstFruit_; }
    int32_t GetSecondFruit() const { return secondFruit_; }
    int32_t GetDecoration() const { return decoration_; }
    int32_t GetEffect() const { return effect_; }
    int32_t GetLuckyFruit() const { return luckyFruit_; }
    int32_t GetMeterLevel() const { return meterLevel_; }
    int32_t GetPlannedLevel() const { return plannedLevel_; }
    float GetMeterValue() const { return meterValue_; }
    const std::vector<float>& GetMeterSteps() const { return steps_; }
    int32_t GetBottlePrize(int option) const { return bottlePrizes_[option]; }
    int32_t GetFruitPrize(int option) const { return fruitPrizes_[option]; }
    int32_t GetDecorationPrize(int option) const { return decorationPrizes_[option]; }
    int32_t GetEffectPrize(int option) const { return effectPrizes_[option]; }
    const std::string& GetDrinkFrameName(int frame) const { return drinkFrames_[frame]; }
    const std::vector<std::string>& GetBonusTextureNames() const { return bonusTextures_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    // The bonus plays itself: Speed Pour pulls random taps, Foo Foo makes its picks at once, and
    // both finished screens close by themselves (always so in the developer's insta-spin).
    void SetBonusPlaysItself(bool on) { playsItself_ = on; }

    static constexpr const char* TextureFolder = "Downloads/Downloads08/Murtisk/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Murtisk/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Murtisk/Sounds/";
    static std::string Sound(const std::string& name) { return std::string(SoundFolder) + name; }

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // Leaving: the bonus on screen played out at once (PlayBonusAtOnce, the insta-spin's body); the
    // engine opens a bonus whose trigger shows first.
    bool PlayOwedFeatureAtOnce() override;
    bool PlaysItself() const { return Insta() || playsItself_; }
    // Whether a movie has played out (one that is missing or not open counts as played out).
    virtual bool MovieEnded(VarnixBinkVideo* movie) const;
    void PlayOwn(VarnixSample* sample, int volume = 100);
    int64_t TotalBet() const { return static_cast<int64_t>(betPerLine_) * linesPlayed_; }
    // The option under the mouse in the open stage that may be picked, or -1.
    int OptionAtMouse() const;
    bool IsStageOpen() const;
    void PlayTierSound(int stage, int prizeInBets);
    void AdvanceFooFooStage();
    void StartMeterStep();
    void FinishMeterStep();
    void UpdateMeterLevel(bool playSound);
    int64_t PicksTotal() const;

    int32_t bonusKind_ = BonusSpeedPour;
    uint8_t bonusOwed_ = 0;      // a bonus opened for the spin on the reels and is not paid yet
    bool bonusRecorded_ = false; // the running round is in the statistics already
    bool evaluatingStopsOnly_ = false;
    bool playsItself_ = false;
    uint32_t bonusStateTime_ = 0; // when the bonus state last changed (the bonus's own clock)
    int32_t bottleColours_[VideoSlotMurtiskTables::BottleCount][3] = {};

    // --- Speed Pour --------------------------------------------------------------------------------------------
    int32_t selectedTap_ = -1;
    int32_t lastTap_ = -1;
    int32_t beers_ = 0;
    int32_t tapSpeeds_[VideoSlotMurtiskTables::TapCount] = {8, 15, 30, 50};
    int32_t mugChoice_[VideoSlotMurtiskTables::BeerCount] = {};
    int32_t beerMultipliers_[VideoSlotMurtiskTables::BeerCount] = {};
    uint8_t timerRunning_ = 0;
    VarnixTimer timer_;
    std::unique_ptr<VarnixBinkVideo> waitMovie_;
    std::unique_ptr<VarnixBinkVideo> startMovies_[VideoSlotMurtiskTables::TapCount];
    std::unique_ptr<VarnixBinkVideo> midMovies_[VideoSlotMurtiskTables::TapCount];
    std::unique_ptr<VarnixBinkVideo> endMovies_[VideoSlotMurtiskTables::TapCount];
    std::unique_ptr<VarnixBitmapFont> bottomFont_;
    std::unique_ptr<VarnixBitmapFont> timerFont_;
    std::unique_ptr<VarnixBitmapFont> endFont_;
    std::unique_ptr<VarnixTextArea> secondsText_;
    std::unique_ptr<VarnixTextArea> finalWinText_;
    std::unique_ptr<VarnixTextArea> beerTexts_[VideoSlotMurtiskTables::BeerCount];
    std::unique_ptr<VarnixTextArea> totalBetText_;
    std::unique_ptr<VarnixTextArea> pourWinText_;

    // --- Foo Foo -------------------------------------------------------------------------------------------------
    int32_t stage_ = 0; // 0 bottles, 1 fruit, 2 second fruit, 3 decoration, 4 effect
    int32_t hover_ = -1;
    int32_t picks_ = 0;
    int32_t bottles_[VideoSlotMurtiskTables::BottlePicks] = {-1, -1, -1};
    int32_t firstFruit_ = -1;
    int32_t secondFruit_ = -1;
    int32_t decoration_ = -1;
    int32_t effect_ = -1;
    int32_t luckyFruit_ = 0;
    int32_t bottlePrizes_[VideoSlotMurtiskTables::BottleCount] = {};
    int32_t fruitPrizes_[VideoSlotMurtiskTables::FruitCount] = {};
    int32_t decorationPrizes_[VideoSlotMurtiskTables::DecorationCount] = {};
    int32_t effectPrizes_[VideoSlotMurtiskTables::EffectCount] = {};
    int32_t meterLevel_ = 0;
    int32_t plannedLevel_ = -1; // L, once drawn
    int32_t sparkleFrame_ = 0;
    uint32_t sparkleTick_ = 0;
    float meterValue_ = 0.0f;
    float currentStep_ = 0.0f;
    uint32_t moveTime_ = 0;
    uint8_t meterMoving_ = 0;
    uint8_t stepPending_ = 0;
    int32_t nextStep_ = 0;
    int32_t fillFrame_ = 0;
    uint32_t fillTick_ = 0;
    std::vector<float> steps_;
    MoveableItem meterItem_;
    uint8_t fruitPlaced_ = 0;
    uint8_t secondFruitPlaced_ = 0;
    uint8_t decorationPlaced_ = 0;
    uint8_t effectPlaced_ = 0;
    bool effectMovieStarted_ = false;
    std::string drinkFrames_[VideoSlotMurtiskTables::DrinkFrames];
    std::unique_ptr<VarnixAlphaChannelMap> drinkAlpha_[VideoSlotMurtiskTables::DrinkFrames];
    std::unique_ptr<VarnixBinkVideo> effectMovies_[3]; // sparklers, fire, bubbles
    std::unique_ptr<VarnixBitmapFont> fooBottomFont_;
    std::unique_ptr<VarnixBitmapFont> fooTotalFont_;
    std::unique_ptr<VarnixBitmapFont> fooFont_;
    std::unique_ptr<VarnixBitmapFont> fooGreyFont_;
    std::unique_ptr<VarnixTextArea> barTexts_[6];
    std::unique_ptr<VarnixTextArea> optionTexts_[22];
    std::unique_ptr<VarnixTextArea> fooTotalText_;
    std::vector<std::string> bonusTextures_;

    // --- sounds ----------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> fooTrigSounds_[3];
    std::unique_ptr<VarnixSample> pourTrigSounds_[3];
    std::unique_ptr<VarnixSample> pourMusic_;
    std::unique_ptr<VarnixSample> fooMusic_;
    std::unique_ptr<VarnixSample> barAmbience_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> pourStartSound_;
    std::unique_ptr<VarnixSample> pourMidSounds_[4];
    std::unique_ptr<VarnixSample> pourEndSound_;
    std::unique_ptr<VarnixSample> completeBeerSound_;
    std::unique_ptr<VarnixSample> completePourSound_;
    std::unique_ptr<VarnixSample> clockTickSound_;
    std::unique_ptr<VarnixSample> timesUpSound_;
    std::unique_ptr<VarnixSample> creditsSounds_[5];
    std::unique_ptr<VarnixSample> meterSounds_[10];
    std::unique_ptr<VarnixSample> pourLevelSounds_[3];
    std::unique_ptr<VarnixSample> placeFruitSound_;
    std::unique_ptr<VarnixSample> placeDecorationSound_;
    std::unique_ptr<VarnixSample> effectSounds_[4];
    std::unique_ptr<VarnixSample> completeFooSound_;
};
