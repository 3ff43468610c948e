#pragma once
// VideoSlotKelvarro (game 217): a party at midnight; five reels of three rows, 20 lines and 13
// symbols. A downloaded machine: reel-screen textures under "Downloads/Downloads09/Kelvarro/Gfx/",
// movies, fonts and sounds under "../../Slots/Downloads/Downloads09/Kelvarro/".
//   Lines: the run from reel 1; the wild (on no strip) stands in for all but the scatter, leading
//   wilds pay their own row only when that pays strictly more. The scatter pays anywhere from three,
//   times the total bet. Free-spin wins are doubled.
//   The midnight clock: a digital clock above the reels stands at 11:50:00. Every scatter that lands
//   shows a small clock face that runs forward and winds the big clock on by 1 to 15 seconds; three
//   or more scatters play a doubling movie on each and wind it on once more. The clock never passes
//   11:59:50 that way; once there, each of the next ten spins moves it a second and a voice counts
//   down, and the tenth reaches midnight: ten free spins.
//   Free spins: a pop-up waits for a click. Every free spin whose third reel shows the DroppinBall
//   earns a pick. After the last one a pop-up offers Finish (the star pick with the picks earned, or
//   the end) or Restart (the winnings so far given up for ten new free spins, once).
//   Star pick (bonus game): twenty stars hide 1 to 5 (Real World) or 1 to 10 (Dream World) total
//   bets; each pick opens one. The award is paid with the free spins' total.
//
// Files of the class: VideoSlotKelvarro.cpp (construction, tables, evaluation, statistics, leaving),
// ...Clock.cpp (the midnight clock, the cell clocks, the countdown, the reel screen's drawing),
// ...FreeSpins.cpp (the free-spin pop-up, the picks, the options pop-up), ...Stars.cpp (the star
// pick), ...Loading.cpp (the staged loading, the sample bank, the release), ...Sounds.cpp (the
// sound choices and the celebration fireworks).
//
// Money: the free spins' total, with the star pick's award counted into it, reaches the credits
// through the engine's "Free Spins Paid:" record with the spin that reached midnight. Leaving pays
// what is owed: free spins won and not played are played at once, a round whose picks are earned
// and not yet used plays its star pick at once (the options pop-up counts as Finish, its trigger's
// fireworks launched), and a star pick under way opens its remaining picks as the insta-spin opens
// them (the first unpicked stars); a free spin played at once launches the fireworks its win
// launches when shown. The developer's insta-spin and auto play run the clocks at once, close the
// pop-up, choose Finish and pick the stars themselves.
//
// Relies on the engine and the shared bodies for: 20 lines and 3 pages (TwentyLineReset), the line
// run (RunOfLine, ChooseLinePay), the scatter pay (AddScatterAnywhereWin), the win amount
// (ClampToWinAmount), the symbol roles (IsSymbol, Symbol), the spin message (GoodLuckSpinMessage),
// the win sound (LargestSoundedWin), the counter stinger (PlayCounterStinger, ChooseWinStinger,
// DrawCounterLoop), the overlay records (SpriteRecord), the record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round (RecordFreeSpinRound),
// the free-spin plate (DrawReelPlate with GetFreeSpinReelPlateName), the statistics page
// (BuildKelvarroStatsPage, registered with the shared pages) and settling on leaving (CashOut,
// PlayFreeSpinsAtOnce).
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Kelvarro/VideoSlotKelvarroTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SpriteRecord.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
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
struct GUIEvent;

class VideoSlotKelvarro : public TwentyLineReset<VideoSlotMachine> {
public:
    using Base = TwentyLineReset<VideoSlotMachine>;
    static constexpr int32_t GameId = VideoSlotKelvarroTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotKelvarroTables::StatsRecordSize;
    static constexpr const char* FreeSpinsInputName = "FreeSpinsTriggeredInputPanel";
    static constexpr const char* OptionsInputName = "PostPayoutBonusRoundInputPanel";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    enum KelvarroFeatureStage : int32_t {
        StageIdle = 0,
        StageFreeSpinsAwarded = 1,
        StageFreeSpinsPopup = 2,
        StageFreeSpinsStart = 3,
        StageBonusOptions = 4,
        StagePicking = 5,
        StageRevealing = 6,
        StageRevealingRest = 7,
        StageAwardScreen = 8,
    };

    // The clock of one reel cell (rows 1..3 of a reel are the visible ones).
    struct ScatterClockCell {
        bool firstRun = false;
        bool doublingMovie = false;
        bool secondRun = false;
        int32_t seconds = 0; // 1..15 after a spin start
        int32_t face = 0;    // 0..29; 30 finished
        uint32_t lastStepMs = 0;
        VarnixMovingTexture faceTexture;
    };
    struct Firework {
        bool active = false;
        bool waiting = false;
        int32_t side = 0; // 0 the left frames, 1 the right frames
        int32_t frame = 0;
        uint32_t delayMs = 0;
        uint32_t startMs = 0;
        uint32_t frameMs = 0;
        VarnixMovingTexture texture;
    };
    struct Star {
        int32_t prize = 0; // credits
        int32_t colour = 0;
        bool picked = false;
        bool bobUp = false;
        VarnixMovingTexture star;
        VarnixMovingTexture prizeTexture;
    };

    VideoSlotKelvarro(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotKelvarro() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotKelvarro"; }

    // --- tables ----------------------------------------------------------------------------------------
    // 20 lines and 3 pages, then the features at rest: the clock at 11:50:00, no countdown, no picks,
    // the pop-ups hidden, no overlay record.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;
    std::string GetFreeSpinReelPlateName() override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotKelvarroTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotKelvarroTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotKelvarroTables::SymbolScatter>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotKelvarroTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotKelvarroTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotKelvarroTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotKelvarroTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotKelvarroTables::SymbolScatter>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotKelvarroTables::SymbolLogo>(); }

    // --- evaluation ----------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    void EvaluateSpin(bool lines, bool scatters) override;

    // --- the midnight clock and the countdown (VideoSlotKelvarroClock.cpp) -----------------------------------
    void OnSpinStarted() override;
    void OnReelStopped(int reel) override;
    // While a cell clock still runs on reels at rest the spin waits (nothing logged or decided yet).
    void UpdateSpinning() override;
    void OnReelsStopped() override;
    // Outside free spins the countdown (true at midnight); in free spins the pick rule (never true).
    bool CheckFreeSpinsTrigger() override;
    void OnDenominationChanged() override;
    void UpdateReelFeature() override;
    void DrawReelSymbols() override;
    void DrawForeground() override;
    // Before 11:59:50 (the cell clocks wind the clock only until then).
    bool IsClockBeforeStopMark() const;
    // Every visible cell a new start face (its seconds 15 - face / 2), no cell running.
    void ResetScatterClocks();
    void StartScatterClock(int reel, int row);
    void StartDoubleTime(int reel, int row);
    void UpdateScatterClocks();
    // The "Time added:" entries of the scatters in view (the spin's evaluation).
    void AddTimeAddedRecords();

    // --- the free spins, the picks and the options (VideoSlotKelvarroFreeSpins.cpp) -----------------------
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void ResetCreditCounterForFreeSpins() override;
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void OnFreeSpinsFinishing() override;
    void UpdateFreeSpinsEnded() override;
    void OnFreeSpinsEnded() override;
    // The pop-up's click (any left release while it shows).
    void OnFreeSpinsPopupClick(const GUIEvent& event);
    // The options' buttons: Finish is tested first.
    void OnOptionsClick(const GUIEvent& event);
    void ChooseFinish();
    void ChooseRestart();
    // A free spin played at once: its pick and its wins, with the fireworks a won spin launches.
    void EvaluateFreeSpinAtOnce() override;
    // After the last free spin played at once: the options, as PlayOptionsAtOnce plays them.
    void PlayFreeSpinEndAtOnce() override;
    // The options after a round's last spin, at once: Finish, as the developer's insta-spin chooses
    // it; with picks earned, the star pick's trigger (its fireworks) and its stars opened at once
    // (OpenStarsAtOnce), the award into the free spins' total.
    void PlayOptionsAtOnce();
    static void FreeSpinsInputCallback(void* context, GUIEvent event);
    static void OptionsInputCallback(void* context, GUIEvent event);

    // --- the star pick (VideoSlotKelvarroStars.cpp) ----------------------------------------------------------
    int GetBonusGameTriggerTime() override;
    void OnBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnBonusClick(const GUIEvent& event);
    // The star (0..19) whose rect holds the point among the unpicked ones, -1 none.
    int FindStarAt(const VarnixPoint& p) const;
    void PickStar(int star);
    void ShowGrayStars();
    // The award's click: the "Bonus Paid:" record, back to the free spins' count-up.
    void EndStarPick();
    // The stars dealt (prizes, colours, bob directions) and shown.
    void DealStars();
    // The picks left opened as the developer's insta-spin opens them (the first unpicked star each)
    // and the award counted (leaving); the bonus win.
    int64_t OpenStarsAtOnce();
    // The first star not yet opened (by index), or -1.
    int FirstUnpickedStar() const;
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- sounds and fireworks (VideoSlotKelvarroSounds.cpp) ----------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    void OnSpinWon() override;
    void UpdateReelScreen() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void LaunchFireworks(int count);
    void UpdateFireworks();
    void DrawFireworks();
    void DrawSpriteRecords();
    void ClearSpriteRecords();

    // --- loading and release (VideoSlotKelvarroLoading.cpp) -------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadMachineTextures();
    // The machine's own textures (full names), in load order: all but the reel art of stage 25, which
    // fills the engine's slots.
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the sounds and the free-spin pop-up closed before the engine settles.
    void CashOut(bool leaving) override;
    // Leaving: the star pick won in free spins (its trigger on show, under way, offered by the options
    // pop-up, which counts as Finish, or due after the last spin) played at once by OpenStarsAtOnce, the
    // body the free spins played at once use, its award into the free spins' total.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------------
    int32_t GetFeatureStage() const { return featureStage_; }
    uint32_t GetClockTimeMs() const { return clockTimeMs_; }
    std::string GetClockText() const;
    bool IsCountdownActive() const { return countdownActive_; }
    int32_t GetCountdownValue() const { return countdownValue_; }
    int32_t GetBonusPicks() const { return bonusPicks_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsBonusOffered() const { return bonusOffered_; }
    bool IsFreeSpinsJustEnded() const { return freeSpinsJustEnded_; }
    bool AreClocksRunning() const { return clocksRunning_; }
    bool IsDoublingRunning() const { return doublingRunning_; }
    int32_t GetCounterLoopIndex() const { return counterLoopIndex_; }
    // The counter loop drawn last counted from 0 (-1 before the first).
    int32_t GetLastCounterLoop() const { return counterLoopIndex_ > 0 ? counterLoopIndex_ - 1 : -1; }
    const ScatterClockCell& GetCell(int reel, int row) const { return cells_[reel][row]; }
    const Firework& GetFirework(int k) const { return fireworks_[k]; }
    int CountActiveFireworks() const;
    const Star& GetStar(int k) const { return stars_[k]; }
    int32_t GetStarIndex() const { return starIndex_; }
    int32_t GetHoverIndex() const { return hoverIndex_; }
    const VarnixMovingTexture& GetOptionsPopUp() const { return optionsPopUp_; }
    const VarnixMovingTexture& GetFinishButton() const { return finishButton_; }
    const VarnixMovingTexture& GetRestartButton() const { return restartButton_; }
    const VarnixMovingTexture& GetCountdownPopUp() const { return countdownPopUp_; }
    const VarnixMovingTexture& GetLeftStreamers() const { return leftStreamers_; }
    const VarnixMovingTexture& GetRightStreamers() const { return rightStreamers_; }
    const VarnixMovingTexture& GetTenSpinsNotice() const { return tenSpinsNotice_; }
    const VarnixMovingTexture& GetAwardTexture() const { return awardTexture_; }
    const std::vector<SpriteRecord>& GetSpriteRecords() const { return spriteRecords_; }
    VarnixTextArea* GetStarText(int k) const { return starTexts_[k].get(); }
    VarnixTextArea* GetClockTextArea() const { return clockText_.get(); }
    VarnixTextArea* GetPicksText() const { return picksText_.get(); }
    VarnixTextArea* GetBonusWinText() const { return bonusWinText_.get(); }
    VarnixTextArea* GetAwardText() const { return awardText_.get(); }
    VarnixBitmapFont* GetGrayPrizeFont() const { return grayBonusAwardFont_.get(); }
    VarnixBitmapFont* GetOpenedPrizeFont() const { return bonusAwardFont_.get(); }
    VarnixUserInputHandler* GetFreeSpinsTriggeredInput() const { return freeSpinsTriggeredInput_.get(); }
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // A sample of the bank played (its file noted for tests).
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume = 100);
    void LoadOwnTexture(std::string& slot, const std::string& name);
    std::string Image(const std::string& name) const;
    std::string File(const std::string& name) const;
    VarnixRect StarRect(int star) const;
    // The free spins' pop-up's, the options' and the star pick's click areas, for the developers'
    // check that every control is seen.
    void RegisterFeatureControls();
    // One step of a running cell clock (first or second run); false once the face has finished.
    void StepCellClock(ScatterClockCell& cell, uint32_t now);
    void ShowFace(ScatterClockCell& cell);
    VarnixBinkVideo* DoublingMovie(int reel, int row) const;
    void DrawScatterCell(int reel, int row);
    // A crowd loop (0 or 1) faded in, looping, unless it plays.
    void StartCrowdLoop(int k, uint32_t fadeMs);
    void StopCrowdLoop(int k, uint32_t fadeMs);
    void StartTickLoop();
    void StopTickLoop();
    // The options screen closed: back to the free spins' count-up (the engine's pause after a free
    // spin starts now).
    void ReturnToFreeSpins();
    // The entry to the star pick from the options' Finish: the bonus-game trigger, then the bonus.
    void ShowStarPickTrigger();
    // The prize sound of a star (1..5).
    int PrizeSoundNumber(int64_t prize) const;

    // --- the features' state --------------------------------------------------------------------------------
    int32_t featureStage_ = StageIdle;
    uint32_t clockTimeMs_ = VideoSlotKelvarroTables::ClockStartMs;
    bool countdownActive_ = false;
    int32_t countdownValue_ = VideoSlotKelvarroTables::CountdownStart;
    int32_t bonusPicks_ = 0;
    int32_t freeSpinMultiplier_ = VideoSlotKelvarroTables::FreeSpinMultiplier;
    bool bonusOffered_ = false;
    bool freeSpinsJustEnded_ = false;
    bool clocksRunning_ = false;
    bool doublingRunning_ = false;
    bool timeRecordsDue_ = false; // the reels' stop is evaluated without a feature
    int32_t counterLoopIndex_ = -1; // the counter loop drawn last (1..4), -1 none
    int32_t hoverIndex_ = VideoSlotKelvarroTables::HoverNone;
    int32_t starIndex_ = -1;

    ScatterClockCell cells_[VideoSlotKelvarroTables::ReelCount][VideoSlotKelvarroTables::CellRows];
    std::string clockFaces_[VideoSlotKelvarroTables::FaceCount];
    std::unique_ptr<VarnixBinkVideo> doublingMovies_[VideoSlotKelvarroTables::CellCount];
    std::string clockImage_;
    std::unique_ptr<VarnixBitmapFont> clockFont_;
    std::unique_ptr<VarnixTextArea> clockText_;
    VarnixMovingTexture tenSpinsNotice_;

    // --- the free-spin pop-up and the options ----------------------------------------------------------------
    std::unique_ptr<VarnixUserInputHandler> freeSpinsTriggeredInput_;
    std::unique_ptr<VarnixBinkVideo> countdownMovie_;
    std::unique_ptr<VarnixBinkVideo> leftStreamersMovie_;
    std::unique_ptr<VarnixBinkVideo> rightStreamersMovie_;
    VarnixMovingTexture countdownPopUp_;
    VarnixMovingTexture leftStreamers_;
    VarnixMovingTexture rightStreamers_;
    VarnixMovingTexture optionsPopUp_;
    VarnixMovingTexture finishButton_;
    VarnixMovingTexture restartButton_;
    std::string freeReelPlate_;
    std::string clickPrompt_;

    // --- the star pick ----------------------------------------------------------------------------------------
    Star stars_[VideoSlotKelvarroTables::StarCount];
    std::unique_ptr<VarnixBinkVideo> swivelMovies_[VideoSlotKelvarroTables::ColourCount];
    std::unique_ptr<VarnixBinkVideo> spinnerMovies_[VideoSlotKelvarroTables::ColourCount];
    std::unique_ptr<VarnixTextArea> starTexts_[VideoSlotKelvarroTables::StarCount];
    std::unique_ptr<VarnixTextArea> picksText_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixBitmapFont> bonusAwardFont_;
    std::unique_ptr<VarnixBitmapFont> bonusWinFont_;
    std::unique_ptr<VarnixBitmapFont> grayBonusAwardFont_;
    std::unique_ptr<VarnixBitmapFont> picksFont_;
    std::unique_ptr<VarnixBitmapFont> awardScreenFont_;
    VarnixMovingTexture awardTexture_;
    std::string grayStar_;
    bool grayStarLoaded_ = false;

    // --- fireworks and overlay records --------------------------------------------------------------------
    Firework fireworks_[VideoSlotKelvarroTables::FireworkCount];
    std::string fireworkFrames_[2][VideoSlotKelvarroTables::FireworkFrames];
    std::vector<SpriteRecord> spriteRecords_;
    std::vector<std::string> ownTextures_;

    // --- the sample bank ----------------------------------------------------------------------------------
    struct KelvarroSounds {
        std::unique_ptr<VarnixSample> scatterTrig[5];
        std::unique_ptr<VarnixSample> bonusCountDown;
        std::unique_ptr<VarnixSample> clockTickLoop;
        std::unique_ptr<VarnixSample> mouseOver;
        std::unique_ptr<VarnixSample> pickMusic;
        std::unique_ptr<VarnixSample> starCredits[5];
        std::unique_ptr<VarnixSample> countdown[10];
        std::unique_ptr<VarnixSample> crowdLoop[2];
        std::unique_ptr<VarnixSample> fireworks[VideoSlotKelvarroTables::FireworkCount];
        std::unique_ptr<VarnixSample> happyNewYear;
    };
    KelvarroSounds sounds_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
