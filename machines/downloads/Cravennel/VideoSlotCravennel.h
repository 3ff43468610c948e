#pragma once
// VideoSlotCravennel (game 208, download pack 09): an undersea machine on five reels of three rows,
// 20 lines and 13 symbols. Textures under "Downloads/Downloads09/Cravennel/Gfx/", sounds under
// "../../Slots/Downloads/Downloads09/Cravennel/Sounds/".
//
// Lines: the run from reel 1, the Wild standing in for all but the Scatter and Bonus2; the Wild pays
// from one of a kind, and leading Wilds take the line only when they pay strictly more than the
// run's symbol (a tie goes to the symbol, with the wild-win flag when a Wild helped). The Scatter pays
// anywhere: 2, 3, 4 and 5 (more as five) pay 2, 10, 30 and 100 total bets.
//
// Features: Bonus2 on reels 2, 3 and 4 starts the Puffer Bonus; a run of three or more Bonus1 from
// reel 1 on a played line (Wilds do not count) starts the Bubble Spins, its length choosing the
// prize row. The engine checks the bonus game first, so a spin with both starts the Puffer Bonus.
//
// Relies on the engine and the shared bodies for: the line run (RunOfLine, ChooseLinePay), the symbol
// roles (IsSymbol, Symbol), the developer outcomes (CaldrexForcedStop), the 136-byte record's session
// and world switch (Begin/EndTwoFeatureStatsSession, SwitchMoneyWorldReloadingStats) and the stored
// denomination (LoadStoredStats).
#include "engine/GUIEvent.h"
#include "machines/downloads/Cravennel/CravennelBubbleSet.h"
#include "machines/downloads/Cravennel/VideoSlotCravennelTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotCravennel : public BonusPaidAtEvaluation<VideoSlotMachine> {
public:
    using Base = BonusPaidAtEvaluation<VideoSlotMachine>;

    // The state of the running feature: the Puffer Bonus 1..3, the Bubble Spins 4..10, 0 none.
    enum CravennelState : int32_t {
        StateNone = 0,
        PufferPick = 1,
        PufferInflating = 2,
        PufferBurst = 3,
        BubblesFadeIn = 4,
        BubblesMenu = 5,
        BubblesShake = 6,
        BubblesSpinning = 7,
        BubblesStopping = 8,
        BubblesResult = 9,
        BubblesFadeOut = 10,
    };
    // One puffer of the Puffer Bonus.
    struct PufferRecord {
        int32_t steps = 0; // inflation steps so far; also the body and fin frame (clamped to 30)
        int32_t size = 3;  // bursts when steps reach 2 x size
        int32_t finFrame = 0;
        uint8_t popped = 0;
        uint8_t burst = 0;
        uint8_t bobUp = 0;
        float x = 0.0f;
        float y = 0.0f;
        float bobStartY = 0.0f;
        float bobTargetY = 0.0f;
        uint32_t bobStartTime = 0;
        uint32_t burstTime = 0;
        uint32_t stepTime = 0;
        uint32_t finTime = 0;
        int32_t bobPeriod = 750;
    };
    // The machine's own samples.
    enum CravennelSample : int {
        SamplePufferTriggerFirst = 0, // 0..2
        SampleReelBonusTriggerFirst = 3, // 3..7
        SampleBubbleMusic = 8,
        SamplePufferMusic = 9,
        SampleInflateFirst = 10, // 10..19, one per puffer
        SamplePop = 20,
        SampleBubblesFadeIn = 21,
        SampleBubbleSpinLoop = 22,
        SampleBubblesFadeOut = 23,
        SampleBubbleAmbience = 24,
        SamplePick = 25,
        SampleSpinPayFirst = 26, // 26..31
        OwnSampleCount = 32,
    };

    static constexpr size_t PufferBlockOffset = 88;
    static constexpr size_t BubbleBlockOffset = 112;
    static constexpr const char* BonusInputName = "SecondScreenBonusInputHandler";
    static constexpr const char* InGameInputName = "InGameBonusBonusInputHandler";
    static constexpr int32_t GameId = VideoSlotCravennelTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCravennelTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Cravennel/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Cravennel/Sounds/";

    VideoSlotCravennel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCravennel() override;

    // The statistics page of game 208: the common rows, the Puffer Bonus block at 88, the Bubble
    // Spins' at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotCravennel"; }

    // --- tables ------------------------------------------------------------------------------------
    // 20 lines, 3 pages; no feature running.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (the table VideoSlotCaldrex shares).
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCravennelTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCravennelTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotCravennelTables::SymbolBonus2>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotCravennelTables::SymbolBonus1>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotCravennelTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCravennelTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCravennelTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotCravennelTables::SymbolBonus2>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotCravennelTables::SymbolBonus1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // A run of three or more Bonus1 from reel 1 on a played line; its length is kept.
    bool CheckInGameBonusTrigger() override;
    // Bonus2 in view on each of reels 2, 3 and 4.
    bool CheckBonusGameTrigger() override;
    // The Bubble Spins' record on the triggering line, the Puffer Bonus' anywhere.
    WinRecord MakeFeatureWin(int symbol) override;
    void PrepareSpin() override;
    // The base game alone: a Bubble Spins win waiting for its spin stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the Puffer Bonus (VideoSlotCravennelPuffer.cpp) ---------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void PufferInputCallback(void* context, GUIEvent event);
    void OnPufferInput(const GUIEvent& event);
    void InitPuffers();
    void UpdatePuffers();
    // The puffer under the pointer that can still be picked; -1 none.
    int PufferUnderPointer() const;
    // A puffer picked: its inflate limit drawn (2..9), its inflation started.
    void PickPuffer(int puffer);
    // One inflation step of the selected puffer: a total bet every second step, the burst at twice its
    // size, the stop at twice the limit.
    void StepSelectedPuffer();
    // The collect click: the round recorded, the win waiting for the spin, back to the reels.
    void CollectPufferBonus();
    void RecordPufferBonusRound();
    bool IsBonusRunning() const override;
    // Every step left played at once: a puffer inflating goes on; then the first live puffer is
    // picked again and again (a limit drawn each time) until one bursts; the round is settled.
    void PlayBonusAtOnce() override;
    // The body and fin frame a puffer shows: its steps, at most the last frame (30).
    static int PufferFrame(int steps);

    // --- the Bubble Spins (VideoSlotCravennelBubbles.cpp) --------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // The developer's log line as the bubble reels shake before a spin: the player's pick follows once
    // they spin.
    void LogBubbleShake() const;
    static void BubblePickCallback(void* context, GUIEvent event);
    void OnBubblePickInput(const GUIEvent& event);
    // One of 0..7, 11 and 12, a tenth each.
    static int32_t DrawBubbleSymbol();
    // The bubble reels as they fade in: a stop and six fresh cells each, the middle cells then showing
    // the menu of the nine paying symbols.
    void InitBubbleReels();
    // A middle reel launched as the engine launches a reel spinning up, without a start delay.
    void LaunchBubbleReel(int reel);
    // The picked cell's result: its symbol's prize for every middle cell showing it, or three spins
    // more for the +3 symbol; the matching cells animate.
    void EvaluateBubbleSpin();
    // Every frame on the Bubble Spins' screen: the bubble cells' fades and animations, then the reels'
    // wind-up, scroll (each cell scrolling in takes a fresh draw) and settle.
    void UpdateBubbleReelMotion();
    // A middle reel landed at once on fresh symbols (the spins played at once).
    void LandBubbleReel(int reel);
    // The vertical jiggle of the bubble cells, screen heights, `elapsed` ms into the shake before a
    // spin: it grows over the shake, a triangle wave of 250 ms.
    static float BubbleShakeOffset(uint32_t elapsed);
    void FinishBubbleSpins();
    // Every spin left played at once with the pick kept (a spin on the reels lands first); the round is
    // recorded and its win waits for the spin's evaluation.
    void PlayBubbleSpinsAtOnce();
    // The developer's insta-spin, auto play and leaving: the spins played at once and their screen left.
    void PlayBubbleSpinsOutAtOnce();
    bool IsBubbleSpinsRunning() const { return bonusState_ >= BubblesFadeIn && bonusState_ <= BubblesFadeOut; }
    // The text of the result shown in the paid area ("Spin Paid:720", "Spins Awarded: 3").
    std::string GetBubbleResultText() const;

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving during the Bubble Spins plays them out at once, as the insta-spin does
    // (PlayBubbleSpinsOutAtOnce); a Puffer Bonus is played out by BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- sounds (VideoSlotCravennelSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    // The stinger by the win in total bets: from 100 the large jackpot's, from 25 the small one's, else
    // the plain stinger over counter loops 1, 2 and 3 taking turns win after win.
    void PlayWinStinger() override;
    int32_t GetCounterLoopIndex() const { return counterLoopIndex_; }
    // The file of an own sample below the sound folder.
    static std::string OwnSampleFile(int sample);
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

    // --- loading, release and drawing (VideoSlotCravennelLoading.cpp, ...Drawing.cpp) ---------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    void DrawBonusGameScreen() override;
    // For the developers' check that every control is seen: what the puffer bonus waits for a click on.
    void RegisterPufferControls();
    // The Bubble Spins' screen: the case and the main reels fading out, the bubble reels with their
    // prizes, selector, texts and prompts, then the case's overlays, panels and the bubbles over all.
    void DrawInGameBonusScreen() override;
    // The prizes over the bubble reels' middle cells and the selector.
    void DrawBubblePrizesAndSelector();
    // Every texture the machine loads itself beyond the reel art (full names), and the symbol movies.
    static std::vector<std::string> BonusTextureNames();
    static std::vector<std::string> OwnMovieFiles();
    bool HasBonusFont() const { return bonusFont_ != nullptr; }

    // --- the bubble effects (VideoSlotCravennelBubbleEffects.cpp) -------------------------------------
    // A burst controller: bubbles per burst, how many are up, the timer and the wait.
    struct BubbleBurst {
        uint8_t bursting = 0;
        int32_t target = 1;
        int32_t count = 0;
        uint32_t timer = 0;
        int32_t interval = 0;
    };
    void DrawForeground() override;
    void InitReelBubbles();
    void UpdateReelBubbles();
    void SpawnReelBubble();
    void InitSpinBubbles();
    void SpawnSpinBubbles();
    void UpdateSpinBubbles();
    void InitStreamBubbles();
    void UpdateStreamBubbles();
    void InitBurstBubbles();
    // A burst at puffer `puffer`: the bubbles it starts, the first at once.
    void StartBurstBubbles(int puffer);
    void SpawnBurstBubble();
    void UpdateBurstBubbles();
    const CravennelBubbleSet& GetReelBubbles() const { return reelBubbles_; }
    const BubbleBurst& GetReelBubbleBurst() const { return reelBurst_; }
    const CravennelBubbleSet& GetSpinBubbles() const { return spinBubbles_; }
    const CravennelBubbleSet& GetBurstBubbles() const { return burstBubbles_; }
    const BubbleBurst& GetBurstBubbleBurst() const { return burstBurst_; }

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetTriggerRun() const { return triggerRun_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetReelBonusTrigCount() const { return reelBonusTrigCount_; }
    const PufferRecord& GetPuffer(int i) const { return puffers_[i]; }
    int32_t GetSelectedPuffer() const { return selectedPuffer_; }
    int32_t GetInflateLimit() const { return inflateLimit_; }
    int32_t GetBubbleSpinsLeft() const { return bubbleSpinsLeft_; }
    int32_t GetBubbleCell(int reel, int row) const { return bubbleReels_[reel].cells[row].symbol; }
    int32_t GetBubbleCellState(int reel, int row) const { return bubbleReels_[reel].cells[row].state; }
    const ReelState& GetBubbleReel(int reel) const { return bubbleReels_[reel]; }
    // The wait after the previous stop before a middle reel stops (set as its wind-up ends).
    uint32_t GetBubbleReelStopDelay(int reel) const { return bubbleReelStopDelay_[reel]; }
    int32_t GetBubblePickReel() const { return bubblePickReel_; }
    int32_t GetBubblePickRow() const { return bubblePickRow_; }
    int64_t GetSpinWin() const { return spinWin_; }
    int64_t GetLastSpinPaid() const { return lastSpinPaid_; }
    bool IsBubbleWinAwarded() const { return bubblesAwarded_; }
    // The Bubble Spins' prize of `symbol` per bet on the line for the kept trigger run (0 outside
    // runs 3..5).
    int32_t GetBubblePrize(int symbol) const;

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void PlayOwn(int sample, int volume = 100);
    void LoopOwn(int sample);
    void StopOwn(int sample);
    void PauseOwn(int sample);
    // Steps of the count-up of a bubble spin's win into the total (50, 10, 5 or 1 by what remains).
    static int64_t BubbleCountStep(int64_t remaining);
    void ResetBubbleCells();
    bool IsBubbleReelIdle(int reel) const { return bubbleReels_[reel].motion == ReelIdle; }
    // The bubble reels drawn at the main cells, scrolled, cut to the reel window, shaking in state 6.
    void DrawBubbleReels();

    int32_t triggerRun_ = 0;
    int32_t bonusState_ = StateNone;
    int32_t reelBonusTrigCount_ = 0;
    uint32_t bonusTimer_ = 0;
    int32_t counterLoopIndex_ = 0;
    // The Puffer Bonus.
    PufferRecord puffers_[VideoSlotCravennelTables::PufferCount];
    int32_t selectedPuffer_ = -1;
    int32_t inflateLimit_ = 0;
    // The Bubble Spins: the bubble reels (only reels 1 to 3 spin and are drawn) and each middle
    // reel's wait after the previous stop.
    ReelState bubbleReels_[VideoSlotCravennelTables::ReelCount];
    uint32_t bubbleReelStopDelay_[4] = {};
    int32_t bubblePickReel_ = 1;
    int32_t bubblePickRow_ = 1;
    int64_t spinWin_ = 0;
    int64_t lastSpinPaid_ = 0;
    int32_t bubbleSpinsLeft_ = 0;
    uint32_t countStepTime_ = 0;
    bool bubblesAwarded_ = false;
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    // The bubbles: over the reels, in the Bubble Spins, the Puffer Bonus' five streams, a burst's.
    CravennelBubbleSet reelBubbles_{CravennelBubbleSet::ReelStyle()};
    BubbleBurst reelBurst_;
    CravennelBubbleSet spinBubbles_{CravennelBubbleSet::SpinStyle()};
    int32_t spinBurstSize_ = 3;
    uint32_t spinBubbleTimer_ = 0;
    std::vector<CravennelBubbleSet> streamBubbles_;
    BubbleBurst streamBursts_[5];
    CravennelBubbleSet burstBubbles_{CravennelBubbleSet::BurstStyle()};
    BubbleBurst burstBurst_;
    int32_t burstPuffer_ = 0;
    // Loaded from stage 85 on, deleted with the controls.
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> bubbleValueTexts_[9];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
