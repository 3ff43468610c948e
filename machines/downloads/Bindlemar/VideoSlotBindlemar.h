#pragma once
// VideoSlotBindlemar (game 251, download pack 09): the savanna machine, five reels of three rows, 20
// lines and nine symbols. Textures under "Downloads/Downloads09/Bindlemar/Gfx/", sounds under
// "../../Slots/Downloads/Downloads09/Bindlemar/Sounds/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter; leading Wilds pay on their own
// only for five (2000); a tie goes to the symbol's run. Scatters pay anywhere: 2, 10 or 50 total bets
// for three, four, five or more.
//
// Reel-5 marks: every stop of reel 5 carries a mark, all 64 drawn again at every spin's preparation
// (8 in 128 in the Real World, 7 in 128 in the Dream World). A Wild in reel 1's window and a marked stop
// in reel 5's window start the wild walk (the engine's in-game bonus, its trigger shown for 3000 ms): an
// extra Wild walks the 15 cells down reel 1, up reel 2 and so on; at each cell the window is evaluated
// again with the walker's cell read as a Wild, and that step's wins count up. The triggering spin pays
// nothing itself: its window is paid by the 15 steps. The walk's win goes into the feature block; the
// triggering spin is counted once, at the walk's end, with the walk's win, and the last step's own win
// is counted once more as a winning spin. No hand pay while the walk lasts. A stampede of wildebeest
// crosses the screen as the walk starts; a monkey swings across the top once a minute.
//
// Leaving during the trigger or the walk plays the steps left at once and pays them before the
// cash-out, once; the walk is recorded as its end would record it.
//
// Files of the class: VideoSlotBindlemar.cpp (construction, tables, marks, evaluation, trigger,
// statistics), ...Walk.cpp (the walk's moves, steps, count-up, input, playing the walk at once),
// ...Presentation.cpp (loading, release, sounds, the stinger and the drawing of the marks, the walk case,
// the monkey and the stampede); the tables in VideoSlotBindlemarTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the
// textures by name (ReelArtTextures), the line walk (RunOfLine, ChooseLinePay), the scatters anywhere
// (AddScatterAnywhereWin), the symbol roles (IsSymbol, Symbol), the win sound (LargestSoundedWin), the
// engine sound cues (EngineSoundCue), the spin message (GoodLuckSpinMessage), the 112-byte record's
// session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the walk
// into the block at 88 (RecordFeatureRound) and the denomination of the stored record (LoadStoredStats).
#include "engine/GUIEvent.h"
#include "machines/downloads/Bindlemar/VideoSlotBindlemarTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;

class VideoSlotBindlemar : public ReelArtTextures<TwentyLineReset<VideoSlotMachine>>, public SpinPriceState {
public:
    using Base = ReelArtTextures<TwentyLineReset<VideoSlotMachine>>;

    enum WildWalkState : int32_t {
        WalkIdle = 0,     // the walker stands; an evaluation, its count-up or a pause runs
        WalkEntering = 1, // the walker fades in on the first cell
        WalkMoving = 2,   // a move, or the fade-out after the last cell
    };

    static constexpr int32_t GameId = VideoSlotBindlemarTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBindlemarTables::StatsRecordSize;
    static constexpr int FeatureBlockOffset = 88;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Bindlemar/Gfx/";
    static constexpr const char* SymbolFolder = "Downloads/Downloads09/Bindlemar/Gfx/Symbols/";
    static constexpr const char* HerdFolder = "Downloads/Downloads09/Bindlemar/Gfx/Wildebeests/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Bindlemar/Sounds/";
    static constexpr const char* MonkeyMoviePath = "../../Slots/Downloads/Downloads09/Bindlemar/gfx/MonkeyLtoR.bik";
    static constexpr const char* DustMoviePath = "../../Slots/Downloads/Downloads09/Bindlemar/gfx/Wildebeests/Dust.bik";
    static constexpr const char* OnReelsInputName = "BindlemarOnReelsInputHandler";
    static constexpr uint32_t MoveMs = 500;              // a move of the walker from cell to cell
    static constexpr uint32_t StepCollectPauseMs = 1500; // after a step's last count-up tick, before it is collected
    static constexpr uint32_t NextMovePauseMs = 1000;    // after a step is collected, before the next move
    static constexpr int HerdSize = 40;
    static constexpr int HerdKinds = 3;
    static constexpr int HerdFrames = 16;
    static constexpr int32_t MonkeySwingIntervalMs = 60000;

    VideoSlotBindlemar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBindlemar() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotBindlemar"; }

    // --- tables ------------------------------------------------------------------------------------
    // 20 lines, 3 pages; the walk idle; the marks drawn.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (reel 1 stop 24 on top, every mark set), 3 and 4.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotBindlemarTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotBindlemarTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotBindlemarTables::SymbolWild>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotBindlemarTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotBindlemarTables::SymbolScatter>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotBindlemarTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotBindlemarTables::SymbolWild>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetExtraFeatureSymbol() override { return Symbol<-1>(); }

    // --- the reel-5 marks ----------------------------------------------------------------------------
    // The engine's preparation, then all 64 marks drawn again.
    void PrepareSpin() override;
    // Each of the 64 marks: a draw & 127 below the money world's odds.
    void RollMarks();
    // The mark of reel 5's visible row (1..3), or of any strip position.
    bool IsRowMarked(int row) const;
    bool IsStopMarked(int position) const;
    bool AnyVisibleMark() const;

    // --- evaluation --------------------------------------------------------------------------------
    // Lines and scatters always; during the walk the host hears of the triggering spin and the record
    // counts it only at the 15th step.
    void EvaluateSpin(bool lines, bool scatters) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool NeedsHandPay() override;
    // The stops' lines and scatters; where they show a Wild on reel 1 and the marks in force mark a stop
    // in reel 5's window, the walk's 15 steps instead (the triggering spin pays nothing of its own).
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;
    // A losing step of the walk stays on show, every win shown, for the step pacing to collect at once.
    bool ShowsLosingSpinInPlace() override { return wildWalkActive_; }
    // A Wild on reel 1 and a mark in reel 5's window.
    bool CheckInGameBonusTrigger() override;
    // The trigger's cells: the Wilds of reel 1 and the marked cells of reel 5.
    WinRecord MakeFeatureWin(int symbol) override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The tease sounds as reel 1 and reel 5 stop.
    void PlayReelStopSound(int reel) override;
    void OnSpinStarted() override { stepEvaluation_ = false; }

    // --- the wild walk (VideoSlotBindlemarWalk.cpp) ----------------------------------------------------
    void StartInGameBonus() override;
    // The developer's insta-spin and auto play play the walk at once once its trigger has shown.
    void UpdateInGameBonusTriggered() override;
    // The count-up (it never finishes the spin), and during the walk the step pacing.
    void UpdateWinCountUp() override;
    void ShowSpinInput() override;
    // Moves complete as the walker is drawn, or on the walk screen's update when nothing draws.
    void DrawReelOverlay() override;
    void UpdateInGameBonusScreen() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    static void OnReelsInputCallback(void* context, GUIEvent event);
    void OnReelsInputEvent(const GUIEvent& event);
    // A move completed at time now: the next cell's evaluation, or the walk's end.
    void CompleteMove(uint32_t now);
    // The step's win collected (WinMeter into the walk's total).
    void CollectStep();
    // Leaving ends the stampede (only the reel screen ends it otherwise).
    void CashOut(bool leaving) override;
    // Leaving plays the walk's steps left at once, as the insta-spin does (PlayWalkOutAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // While the walk runs no command of the case is taken and the collect key does nothing.
    bool CanInsertMoney() override;
    bool CanBetMax() override;
    bool CanPlay() override;
    bool CanSelectLines() override;
    bool CanBetOne() override;
    bool CanCashOut() override;
    bool CanUsePayCharts() override;
    bool CanReopenInsertMoney() override;
    bool CanSwitchMoneyWorld() override;
    bool CanChangeDenomination() override;
    bool HandleCollectKey() override;

    // --- statistics ----------------------------------------------------------------------------------
    void RecordSpinStats(bool countBet) override;
    // At the end of each walk: the walk into the block at 88, and its triggering spin with the walk's win.
    void RecordWalkStats();
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- loading, sounds and drawing (VideoSlotBindlemarPresentation.cpp) ------------------------------
    void LoadStep() override;
    void LoadWalkAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void UnloadWalkAssets();
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    void PlayWinStinger() override;
    std::string GetSpinMessage() override;
    void DrawReelPlate() override;
    void DrawReelSymbols() override;
    void DrawInGameBonusScreen() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;
    void LayOutHerd();
    void ResetStampede();
    // The stampede over at once: its shake and its sound stopped.
    void EndStampede();
    void ResetMonkeySwing();
    static std::string Sound(const std::string& file);
    // Every texture the machine loads, in loading order.
    static std::vector<std::string> OwnTextureNames();
    // Every sound file of the machine (its own samples and the names it gives the engine).
    static std::vector<std::string> OwnSoundFiles();

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetWalkState() const { return walkState_; }
    bool IsWildWalkActive() const { return wildWalkActive_; }
    bool IsStepEvaluation() const { return stepEvaluation_; }
    bool IsStepWinPending() const { return stepWinPending_; }
    bool IsCaseFadingBack() const { return caseFadeBack_; }
    int32_t GetWalkStep() const { return walkStep_; }
    int32_t GetWalkTotalWin() const { return walkTotalWin_; }
    uint32_t GetLastStepTime() const { return lastStepTime_; }
    bool GetMark(int position) const { return markedStops_[position] != 0; }
    // The 64 reel-5 marks the spin drew as it started (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        PutSpinPriceState(state, markedStops_, VideoSlotBindlemarTables::StripLength);
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, markedStops_, VideoSlotBindlemarTables::StripLength);
    }
    int32_t GetLastWildStepSound() const { return lastWildStepSound_; }
    bool IsStampedeActive() const { return stampedeActive_; }
    bool IsStampedeShaking() const { return stampedeShaking_; }
    bool IsMonkeySwinging() const { return monkeySwinging_; }
    int32_t GetHerdKind(int i) const { return herdKind_[i]; }
    int32_t GetHerdFrame(int i) const { return herdFrame_[i]; }
    float GetHerdX(int i) const { return herdX_[i]; }
    float GetHerdY(int i) const { return herdY_[i]; }
    int32_t GetHerdDrawOrder(int k) const { return herdDrawOrder_[k]; }
    const std::string& GetMarkTextureName() const { return markTextureName_; }
    const std::string& GetWalkCaseTextureName() const { return walkCaseTextureName_; }
    // The machine's own sounds played, by file name, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The walker's cell (reel + 5 x row from 0) for steps 1..15, else -1.
    int WalkerCell() const;

protected:
    // During the walk the walker's cell reads as a Wild on the lines that cross it (the engine's
    // EvaluatePaylines reads the cells through here).
    int32_t GetLineCellSymbol(int reel, int row) override;
    // A spin's bet and its win into the session record (an ordinary spin, or a walk's triggering spin).
    void RecordCountedSpin(int64_t win);
    // A win into the session record's win fields (winning spins, money and credits won, largest, class).
    void RecordWinFields(int64_t win);
    // The developer's insta-spin or auto play: the walk does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    // The walk's steps left played and paid at once (leaving, the developer's insta-spin); the walk
    // recorded.
    void PlayWalkAtOnce();
    // The developer's insta-spin, auto play and leaving: the walk played at once, its win paid, the
    // spin's win shown.
    void PlayWalkOutAtOnce();
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume, bool looped = false);
    void StopOwn(VarnixSample* sample);
    // Where the walker is drawn at time now, and its alpha.
    VarnixPoint WalkerPosition(uint32_t now, float& alpha) const;
    VarnixPoint CellCentre(int cell) const;

    int32_t walkState_ = WalkIdle;
    uint8_t markedStops_[VideoSlotBindlemarTables::StripLength] = {};
    std::string markTextureName_;
    std::string walkCaseTextureName_;
    int32_t walkStep_ = 0;
    uint32_t walkStepStartTime_ = 0;
    bool wildWalkActive_ = false;
    bool stepEvaluation_ = false;
    bool caseFadeBack_ = false;
    bool stepWinPending_ = false;
    uint32_t walkEndTime_ = 0;
    uint32_t lastStepTime_ = 0;
    int32_t walkTotalWin_ = 0;
    std::unique_ptr<VarnixBinkVideo> monkeyMovie_;
    bool monkeySwinging_ = false;
    uint32_t monkeySwingStart_ = 0;
    uint32_t monkeySwingEnd_ = 0;
    int32_t monkeySwingInterval_ = MonkeySwingIntervalMs;
    std::string herdFrameTextureNames_[HerdKinds * HerdFrames];
    std::unique_ptr<VarnixBinkVideo> dustMovie_;
    std::string dustTextureName_;
    bool stampedeActive_ = false;
    bool stampedeShaking_ = false;
    uint32_t shakeRenewTime_ = 0;
    uint32_t herdRunStart_ = 0;
    uint32_t stampedeStart_ = 0;
    uint32_t dustMovieFadeStart_ = 0;
    uint32_t dustGrowStart_ = 0;
    uint32_t dustFadeStart_ = 0;
    bool dustFadingIn_ = true;
    int32_t herdSize_ = HerdSize;
    float herdX_[HerdSize] = {};
    float herdY_[HerdSize] = {};
    int32_t herdDrawOrder_[HerdSize] = {};
    int32_t herdKind_[HerdSize] = {};
    int32_t herdFrame_[HerdSize] = {};
    uint32_t herdFrameTime_[HerdSize] = {};
    std::unique_ptr<VarnixSample> teaseSamples_[2];
    std::unique_ptr<VarnixSample> walkMusic_;
    std::unique_ptr<VarnixSample> walkAmbience_;
    std::unique_ptr<VarnixSample> stampedeSample_;
    std::unique_ptr<VarnixSample> wildStepSamples_[3];
    std::unique_ptr<VarnixSample> monkeySwingSamples_[3][2];
    int32_t lastWildStepSound_ = -1;
    // The walk is played at once (leaving, insta-spin): no sounds, no pauses.
    bool playingAtOnce_ = false;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
