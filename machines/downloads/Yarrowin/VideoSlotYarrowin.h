#pragma once
// VideoSlotYarrowin (game 129): a mountain climb; five reels of three rows, 20 lines and 12
// symbols. A downloaded machine: textures under "Downloads/Downloads09/Yarrowin/Gfx/", sounds, fonts
// and movies under "../../Slots/Downloads/Downloads09/Yarrowin/".
//   A wild that takes part in a line win doubles it (five wilds pay their own 2500, not doubled).
//   Climb bonus (bonus game): three or more Bonus symbols anywhere. The player picks backpacks of
//   1..10 supplies; each supply is one step up a path of 100 points with ten base camps. Stopping
//   between camps draws an event: a prize, a prize and further steps, or a hazard that sends the
//   climber down. A camp gives another pick; the summit ends the climb.
//   Geode feature (in-game bonus): three Geodes (reels 2, 3 and 4 only). The fifteen cells in view
//   become rocks: ten prizes of 1..8 total bets and five collect stones; the player picks until a
//   collect stone. A feature that found no prize pays the total bet.
//
// Files of the class: VideoSlotYarrowin.cpp (construction, tables, evaluation, sounds, statistics,
// leaving), ...Climb.cpp (the climb's rules, input and screen), ...Geode.cpp (the geode feature's
// rules, input and screen), ...Loading.cpp (the staged loading and the release).
//
// Money: each feature's win grows in the engine's total (bonusGameTotal_, inGameBonusTotal_) and is
// paid by its MakeFeatureWin record with the spin that started it. The developer's insta-spin plays
// either feature out at once (the first closed backpack each time, every pop-up clicked; the rocks in
// cell order); leaving at any moment from the trigger's landing on plays the rest out by the same
// body and records the round as its end would.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Yarrowin/VideoSlotYarrowinTables.h"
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

class VideoSlotYarrowin : public TwentyLineReset<VideoSlotMachine> {
public:
    using Base = TwentyLineReset<VideoSlotMachine>;

    // The feature stage (the machine's first state, machineState_): the climb's 1..10, the geode
    // feature's 11..15; 0 when none has run since the reset.
    enum YarrowinStage : int32_t {
        StageIdle = 0,
        ClimbIntro = 1,
        ClimbChoose = 2,
        ClimbReveal = 3,
        ClimbUnused = 4,
        ClimbWalk = 5,
        ClimbCampPopup = 6,
        ClimbEventPopup = 7,
        ClimbNewBackpacks = 8,
        ClimbOutOfSupplies = 9,
        ClimbSummit = 10,
        GeodeFill = 11,
        GeodePick = 12,
        GeodeCrack = 13,
        GeodeShowAll = 14,
        GeodeEnd = 15,
    };

    // A 0..1 progress over a time (the features' reveal and pop-up fades).
    struct Progress {
        uint32_t start = 0;
        uint32_t durationMs = 0;
        bool running = false;
        void Run(uint32_t now, uint32_t ms) {
            start = now;
            durationMs = ms;
            running = true;
        }
        float At(uint32_t now) const;
        bool Finished(uint32_t now) const { return At(now) >= 1.0f; }
        // When the run reached 1 (its start plus its length).
        uint32_t EndTime() const { return start + durationMs; }
    };

    static constexpr int32_t GameId = 129;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t ClimbBlockOffset = 88;
    static constexpr size_t GeodeBlockOffset = 112;
    static constexpr uint32_t RevealMs = 750;
    static constexpr uint32_t RevealHoldMs = 1000;
    static constexpr uint32_t PopupMs = 500;
    static constexpr uint32_t StepMs = 250;
    static constexpr uint32_t StopMs = 850;
    static constexpr uint32_t CrackMs = 1000;
    static constexpr uint32_t CrackHoldMs = 1000;
    static constexpr uint32_t ShowAllMs = 750;
    static constexpr uint32_t ShowAllHoldMs = 2000;
    static constexpr uint32_t FadeMs = 750;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Yarrowin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Yarrowin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Yarrowin/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* OnReelsInputName = "OnReelsSpecialInputPanel";

    VideoSlotYarrowin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotYarrowin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Yarrowin"; }

    // --- loading and release (VideoSlotYarrowinLoading.cpp) -----------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ----------------------------------------------------------------------------------------
    void ResetMachineState() override; // TwentyLineReset, then the strip length and bet of the tables
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotYarrowinTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<11>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotYarrowinTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotYarrowinTables::SymbolGeode>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotYarrowinTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotYarrowinTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotYarrowinTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotYarrowinTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotYarrowinTables::SymbolGeode>(); }

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    // Both features on one spin: the geode feature's record waits while the climb runs (the climb's
    // start clears the win list) and is paid with the climb's and the spin's own wins.
    void EndInGameBonusScreen() override;
    void EndBonusScreen() override;
    // The developer's line of a feature's win handed to its spin: "<feature> win <won> paid with its
    // spin's <the spin's other wins>".
    void LogFeaturePaidWithSpin(const std::string& feature, int64_t won) const;

    // --- the climb (VideoSlotYarrowinClimb.cpp) -----------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnClimbInput(const GUIEvent& event);
    static void ClimbInputCallback(void* context, GUIEvent event);
    // One frame of the climb; at once (the developer's insta-spin): every wait over and every
    // choice made (the first closed backpack; each pop-up clicked).
    void StepClimb(bool atOnce);
    // The climb played out at once (the developer's insta-spin and leaving).
    void PlayClimbAtOnce();
    // The left button released at `now` (the pointer read for a backpack).
    void ReleaseClimbAt(uint32_t now);
    int FindFirstClosedBackpack() const;
    // The backpack whose hit rectangle holds the point (an opened one never), -1 none.
    int FindBackpackAt(float x, float y) const;
    void ChooseBackpack(int backpack);
    void DealBackpacks();
    // The climber's stop with no steps left (between camps: an event).
    void StopWalking(uint32_t now);
    void DrawClimbEvent();
    // For the developers' check that every control is seen: what the climb waits for a click on.
    void RegisterClimbControls(uint32_t now);
    void ApplyClimbEvent(uint32_t now);
    void FinishClimb();
    bool IsClimbRunning() const;
    static VideoSlotYarrowinTables::PathPoint GetBackpackCentre(int backpack);
    // A developer-mode line of the features ("Dev Mode: Yarrowin " + what); nothing otherwise.
    void LogFeature(const std::string& what) const;
    static VarnixRect GetBackpackRect(int backpack);

    // --- the geode feature (VideoSlotYarrowinGeode.cpp) -------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // For the developers' check that every control is seen: each rock still to pick.
    void RegisterGeodeControls();
    void OnGeodeInput(const GUIEvent& event);
    static void GeodeInputCallback(void* context, GUIEvent event);
    // One frame of the geode feature; at once (the developer's insta-spin): every wait over and the
    // first rock in cell order picked.
    void StepGeode(bool atOnce);
    // The geode feature played out at once (the developer's insta-spin and leaving).
    void PlayGeodeAtOnce();
    void DealGeodes();
    // The cell (reel x 6 + row) in view whose rectangle holds the point, -1 none.
    int FindGeodeCellAt(float x, float y) const;
    void PickGeode(int cell);
    void FinishGeode();
    bool IsGeodeRunning() const;
    std::string GetGeodeStatusText() const;

    // --- sounds -----------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics and leaving -------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the feature under way played out at once, as the developer's insta-spin plays it.
    bool PlayOwedFeatureAtOnce() override;
    void RecordClimbRound();

    // --- read access for tests and tools --------------------------------------------------------------------
    int32_t GetFeatureStage() const { return machineState_; }
    int32_t GetBackpackPicks() const { return backpackPicks_; }
    int32_t GetBackpackSupplies(int backpack) const { return backpackSupplies_[backpack]; }
    bool IsBackpackOpened(int backpack) const { return backpackOpened_[backpack]; }
    int32_t GetHoveredBackpack() const { return hoveredBackpack_; }
    int32_t GetClimberPosition() const { return climberPosition_; }
    int32_t GetStepsToMove() const { return stepsToMove_; }
    bool IsClimbingUp() const { return climbingUp_; }
    bool IsCampReached(int camp) const { return campReached_[camp]; }
    bool IsCampShown(int camp) const { return campShown_[camp]; }
    int32_t GetClimbEvent() const { return climbEvent_; }
    int32_t GetEventPrize() const { return eventPrize_; }
    int32_t GetEventSteps() const { return eventSteps_; }
    int32_t GetPopupIndex() const { return popupIndex_; }
    int32_t GetGeodeKind(int cell) const { return geodeKind_[cell]; }
    int32_t GetGeodeValue(int cell) const { return geodeValue_[cell]; }
    bool IsGeodeRevealed(int cell) const { return geodeRevealed_[cell]; }
    int32_t GetHoveredCell() const { return hoveredCell_; }
    // The last sound the machine's own samples were asked to play ("" none), for tests.
    const std::string& GetLastFeatureSound() const { return lastFeatureSound_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void PlayOwn(VarnixSample* sample, const std::string& name, int volume = 100);
    void FadeInLooped(VarnixSample* sample, int ms);
    void FadeOutAndStop(VarnixSample* sample, int ms);
    std::string Gfx(const std::string& name) const { return std::string(ImageFolder) + name; }

    // --- the climb -----------------------------------------------------------------------------------------------
    int32_t backpackPicks_ = 0;
    int32_t backpackSupplies_[VideoSlotYarrowinTables::BackpackCount] = {};
    bool backpackOpened_[VideoSlotYarrowinTables::BackpackCount] = {};
    int32_t hoveredBackpack_ = -1;
    int32_t climberPosition_ = -1;
    int32_t stepsToMove_ = 0;
    bool climbingUp_ = true;
    bool campReached_[VideoSlotYarrowinTables::CampCount] = {};
    bool campShown_[VideoSlotYarrowinTables::CampCount] = {};
    int32_t climbEvent_ = VideoSlotYarrowinTables::EventNone;
    int32_t eventPrize_ = 0;
    int32_t eventSteps_ = 0;
    int32_t popupIndex_ = VideoSlotYarrowinTables::PopupIntro;
    uint32_t stepTime_ = 0;
    Progress revealAnimation_;
    Progress popupAnimation_;

    // --- the geode feature ---------------------------------------------------------------------------------------
    int32_t geodeKind_[VideoSlotYarrowinTables::GeodeCells] = {};
    int32_t geodeValue_[VideoSlotYarrowinTables::GeodeCells] = {};
    bool geodeRevealed_[VideoSlotYarrowinTables::GeodeCells] = {};
    int32_t hoveredCell_ = -1;
    Progress geodeAnimation_;
    // The geode feature's record, waiting while the climb of the same spin runs.
    bool geodeWinWaiting_ = false;
    WinRecord geodeWinRecord_;

    // --- textures, fonts, text areas and the movie ------------------------------------------------------------
    std::string bonusPlate_, marker_, backpackPopup_;
    std::string backpackImages_[VideoSlotYarrowinTables::BackpackCount][2];
    std::string campImages_[VideoSlotYarrowinTables::CampCount];
    std::string popupImages_[VideoSlotYarrowinTables::PopupCount];
    std::string geodePlain_, geodePickem_, geodePickemLit_, geodeCollect_, geodeCollectGray_;
    std::unique_ptr<VarnixBitmapFont> backpackFont_;
    std::unique_ptr<VarnixBitmapFont> revealedFont_;
    std::unique_ptr<VarnixBitmapFont> totalFont_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> picksText_;
    std::unique_ptr<VarnixTextArea> hazardStepsText_;
    std::unique_ptr<VarnixTextArea> advanceStepsText_;
    std::unique_ptr<VarnixTextArea> prizeText_;
    std::unique_ptr<VarnixTextArea> advancePrizeText_;
    std::unique_ptr<VarnixTextArea> backpackTexts_[VideoSlotYarrowinTables::BackpackCount];
    std::unique_ptr<VarnixTextArea> geodeTexts_[VideoSlotYarrowinTables::GeodeCells];
    std::unique_ptr<VarnixBinkVideo> geodeFillMovie_;
    std::string lastFeatureSound_;

    // --- sounds ----------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTrigSounds_[5];
    std::unique_ptr<VarnixSample> geodeTrigSounds_[3];
    std::unique_ptr<VarnixSample> geodeMusic_;
    std::unique_ptr<VarnixSample> geodeStart_;
    std::unique_ptr<VarnixSample> geodeCollectSound_;
    std::unique_ptr<VarnixSample> geodeCredits_[5];
    std::unique_ptr<VarnixSample> hazardSounds_[3]; // avalanche, blizzard, rock slide
    std::unique_ptr<VarnixSample> baseCampSound_;
    std::unique_ptr<VarnixSample> climbMusic_;
    std::unique_ptr<VarnixSample> climbCredits_[5];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> noSuppliesSound_;
    std::unique_ptr<VarnixSample> selectBackpackSound_;
    std::unique_ptr<VarnixSample> stepSounds_[10];
};
