#pragma once
// VideoSlotEnnisk (game 249): a day's fishing on five reels of three rows, 25 lines and eleven
// symbols. The wild stands in for the Boat, Lure5Symbol and Fisherman only; the bonus symbol pays
// anywhere, 2 to 50 times the total bet.
//   Multiplier fish (in-game bonus, screen 2): the left fish symbol on reel 1 and the right one on
//   reel 5 in the same row. A fish swims across that row one to five times; each crossing doubles
//   the prize, which ends at 1, 2, 4, 8 or 16 times the total bet (drawn when the bonus starts).
//   Fishing bonus (screen 3): three or more bonus symbols in view. The player picks one of six lures
//   and casts; after the wait fish 0 bites and is reeled in. Its value (drawn when the bonus starts,
//   2 to 60 times the total bet) is the prize; the other eight fish show their values at the end,
//   and a click collects.
//
// Files of the class: VideoSlotEnnisk.cpp (construction, tables, evaluation, sounds, statistics,
// leaving), ...Features.cpp (both features' rules, input and timers), ...Screens.cpp (their
// loading and drawing); BonusFish is one fish of the lake.
//
// Money: each feature's prize goes into the engine's total (inGameBonusTotal_, bonusGameTotal_)
// when it starts and reaches the credits as its MakeFeatureWin record when the feature ends, with
// the spin's lines and scatters. Leaving while a feature's trigger shows, while the spin that wins
// it still turns or in its middle plays it out at once (the engine lands the spin and opens the
// feature, then asks PlayOwedFeatureAtOnce), paid once with the spin. The developer's insta-spin
// plays both features out at once by the same bodies (PlayInGameBonusAtOnce, PlayFishingAtOnce).
#include "machines/downloads/Ennisk/BonusFish.h"
#include "machines/downloads/Ennisk/VideoSlotEnniskTables.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotEnnisk : public VideoSlotMachine {
public:
    enum EnniskBonusState : int32_t {
        EnniskBonusIdle = 0,
        EnniskInGameFadeIn = 1,
        EnniskInGameLaps = 2,
        EnniskInGameFadeOut = 3,
        EnniskFishingSelectLure = 4,
        EnniskFishingLureChosen = 5,
        EnniskFishingReadyToCast = 6,
        EnniskFishingCasting = 7,
        EnniskFishingLureSinking = 8,
        EnniskFishingWaiting = 9,
        EnniskFishingBiting = 10,
        EnniskFishingReelingIn = 11,
        EnniskFishingCaught = 12,
    };

    static constexpr int32_t GameId = 249;
    static constexpr int StatsRecordSize = 112;
    static constexpr int FishCount = 9;
    static constexpr int BubbleCount = 5;
    static constexpr int CatchFrame = 4;
    static constexpr uint32_t FadeMs = 1000;
    static constexpr uint32_t LapMs = 3000;
    static constexpr uint32_t LastLapMs = 3600;
    static constexpr uint32_t NextFishLeadMs = 400;
    static constexpr uint32_t LureChosenMs = 250;
    static constexpr uint32_t BlinkMs = 500;
    static constexpr uint32_t SinkMs = 1000;
    static constexpr uint32_t WaitMs = 10000;
    static constexpr uint32_t ReelInMs = 2750;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Ennisk/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Ennisk/Sounds/";
    static std::string Sound(const std::string& name) { return std::string(SoundFolder) + name; }
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Ennisk/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotEnnisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                    OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotEnnisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotEnnisk"; }

    // --- loading and release (VideoSlotEnniskScreens.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadFeatureStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadFeatureAssets();

    // --- tables ---------------------------------------------------------------------------------------
    // The engine's 25-line, 3-page reset, then the bonus idle and no counter loop played yet.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // The standard forced stops: outcome 2: 0 0 0 4 0; 3: 4 2 4 r 4; 4: 3 0 3 0 r; others random.
    int GetForcedStop(int reel) override;
    // "Good Luck", one draw per spin.
    std::string GetSpinMessage() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotEnniskTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotEnniskTables::SymbolBonus; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotEnniskTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return symbol == VideoSlotEnniskTables::SymbolInGameLeft || symbol == VideoSlotEnniskTables::SymbolInGameRight;
    }
    int GetWildSymbol() override { return VideoSlotEnniskTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotEnniskTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotEnniskTables::SymbolBonus; }
    int GetBonusGameSymbol() override { return VideoSlotEnniskTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotEnniskTables::SymbolInGameLeft; }
    // The wild stands in for the Boat, Lure5Symbol and Fisherman only.
    static bool CanWildSubstitute(int symbol);

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckInGameBonusTrigger() override;
    bool CheckBonusGameTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the multiplier fish (VideoSlotEnniskFeatures.cpp, drawing in ...Screens.cpp) -----------------
    void StartInGameBonus() override;
    void DrawInGameBonusScreen() override;
    // The stage timers of the multiplier fish (run from its drawing, once per frame).
    void AdvanceInGameBonus();
    // The index 0..4: the weighted draw, then the draw % 5 that stands.
    static int32_t DrawMultiplierIndex();
    // Pays the fish: the prize into the in-game total and its record into the win list.
    void PayInGameBonus();

    // --- the fishing bonus ------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The clicks the fishing screen takes now, for the checks that read the controls on screen.
    void RegisterFishingControls();
    void OnBonusInput(const GUIEvent& event);
    static void EnniskBonusInputCallback(void* context, GUIEvent event);
    // A fish value (multiple of the total bet) from the shared generator.
    static int64_t DrawFishValue();
    // The prize: a fish value spread by a second draw.
    static int64_t DrawPrize();
    // The lure slot (0..5) under the point, or -1.
    static int LureSlotAt(float x, float y);
    void InitFeatureLayout();
    void ClearFish();
    void ArmBubble(int index);
    // The collecting click, or leaving: the prize's record, the round recorded, the music stopped.
    void CollectFishingBonus();

    // --- sounds -----------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetInGameBonusRow() const { return inGameBonusRow_; }
    int32_t GetCounterLoopIndex() const { return counterLoopIndex_; }
    int32_t GetMultiplierIndex() const { return multiplierIndex_; }
    int32_t GetMultiplierLap() const { return multiplierLap_; }
    int32_t GetChosenLure() const { return chosenLure_; }
    bool IsCastPromptBlink() const { return castPromptBlink_; }
    int32_t GetEndPanelIndex() const { return endPanelIndex_; }
    size_t GetFishCount() const { return fish_.size(); }
    const BonusFish* GetFish(size_t i) const { return i < fish_.size() ? fish_[i].get() : nullptr; }
    const VarnixTextArea* GetBonusWinText() const { return bonusWinText_.get(); }
    VarnixRect GetRowStrip(int row) const { return row >= 1 && row <= 3 ? rowStrips_[row - 1] : VarnixRect{}; }

protected:
    struct Bubble {
        float x = 0.0f;
        std::unique_ptr<VarnixBinkVideo> movie;
        uint32_t start = 0;
        uint32_t duration = 0;
        uint32_t delay = 0;
        bool active = false;
    };

    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void StopOwn(VarnixSample* sample);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // The fishing bonus from its current stage to the collecting click, at once.
    void PlayFishingAtOnce();
    // The multiplier fish from its current stage to its payment, at once: its prize was drawn at its
    // start, so only the fish's laps are skipped.
    void PlayInGameBonusAtOnce();
    bool IsInGameBonusRunning() const {
        return bonusState_ >= EnniskInGameFadeIn && bonusState_ <= EnniskInGameFadeOut;
    }
    // The insta-spin switched on while the multiplier fish swims plays it at once.
    void UpdateInGameBonusScreen() override;
    // Leaving: the feature under way played out at once by the insta-spin's bodies.
    bool PlayOwedFeatureAtOnce() override;
    void UpdateBubbles();
    // Drawing helpers (VideoSlotEnniskScreens.cpp).
    void DrawCellMovies(VarnixBinkVideo* movie, float alpha);
    void DrawCrossing(uint32_t elapsed);
    void DrawFish();
    void DrawLine(uint32_t elapsed);
    void DrawFisherman(VarnixBinkVideo* movie);
    VarnixRect CellOf(int reel) const;
    static VarnixBinkVideo* Looped(VarnixBinkVideo* movie);

    // --- machine state ---------------------------------------------------------------------------------
    int32_t bonusState_ = EnniskBonusIdle;
    int32_t inGameBonusRow_ = 0;
    int32_t counterLoopIndex_ = -1;

    // --- the multiplier fish ------------------------------------------------------------------------------
    int32_t multiplierIndex_ = 0;
    int32_t multiplierLap_ = 0;
    uint32_t inGameTimer_ = 0;
    bool firstCuePlayed_ = false;
    bool nextFishStarted_ = false;
    VarnixRect plateOverlayRect_{};
    VarnixRect rowStrips_[3] = {};

    // --- the fishing bonus ----------------------------------------------------------------------------------
    int32_t chosenLure_ = 0;
    uint32_t bonusTimer_ = 0;
    bool castPromptBlink_ = false;
    int32_t endPanelIndex_ = 0;
    bool fishingRunning_ = false; // between StartBonusGame and the payout
    bool catchSoundPlayed_ = false;
    std::vector<std::unique_ptr<BonusFish>> fish_;
    Bubble bubbles_[BubbleCount];
    VarnixRect lineClip_{};
    float hookX_ = 0.0f;
    float hookY_ = 0.0f;
    VarnixUserInputHandler* bonusInput_ = nullptr; // owned by the engine's bonus-game group

    // --- feature art -----------------------------------------------------------------------------------------
    std::string plateOverlayImage_;
    std::string selectALureImage_;
    std::string lureHighlightImages_[6];
    std::string directionsImage_;
    std::string clickToCastImage_;
    std::string clickToCastBlinkImage_;
    std::string endPanelImages_[3];
    std::unique_ptr<VarnixBinkVideo> inGameFishMovies_[5];
    std::unique_ptr<VarnixBinkVideo> multiplierMovies_[5];
    std::unique_ptr<VarnixBinkVideo> cellOverlayMovie_;
    std::unique_ptr<VarnixBinkVideo> cellBackgroundMovie_;
    std::unique_ptr<VarnixBinkVideo> bonusBackgroundMovie_;
    std::unique_ptr<VarnixBinkVideo> waterOverlayMovie_;
    std::unique_ptr<VarnixBinkVideo> fishermanIdleMovie_;
    std::unique_ptr<VarnixBinkVideo> fishermanReelMovie_;
    std::unique_ptr<VarnixBinkVideo> castMovies_[6];
    std::unique_ptr<VarnixBinkVideo> lineMovies_[6];
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixBitmapFont> bonusFontGray_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;

    // --- sounds ------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTrigSounds_[5];
    std::unique_ptr<VarnixSample> inGameTrigSounds_[2];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> inGameMusic_;
    std::unique_ptr<VarnixSample> inGameAmbience_;
    std::unique_ptr<VarnixSample> crossingSounds_[4]; // InGameFish2..5
    std::unique_ptr<VarnixSample> splashSound_;
    std::unique_ptr<VarnixSample> endSound_;
    std::unique_ptr<VarnixSample> clickSound_;
    std::unique_ptr<VarnixSample> castSound_;
    std::unique_ptr<VarnixSample> reelinSound_;
    std::unique_ptr<VarnixSample> lakeAmbience_;
    std::unique_ptr<VarnixSample> cueSounds_[5];
    std::unique_ptr<VarnixSample> catchSounds_[5];
    std::unique_ptr<VarnixSample> mouseOverSound_;
};
