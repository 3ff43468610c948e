#pragma once
// VideoSlotAshmeric (game 232): a woodland fairy tale; five reels of three rows, 20 lines and 12
// symbols. A downloaded machine: reel-screen textures under "Downloads10/Ashmeric/Gfx/", movies,
// fonts and sounds under "../../Slots/Downloads/Downloads10/Ashmeric/".
//   Free spins: three or more free-spin symbols (reels 1, 3 and 5) give five free spins on the
//   free-spin strips; three more in free spins add five ("Spins Added: 5", worth nothing).
//   Acorn equation bonus (bonus game): two or more equation symbols (reels 2 and 4), also in free
//   spins. Five boxes make ((A + B - C) / D) x E credits; the player picks one of five acorns for
//   each box, then takes the credits or, once, empties one box and picks it again.
//   Walking wilds (extra feature): after the last spin of a free-spin run a creature may walk in and
//   turn every visible cell of one drawn symbol wild; the window is then paid again on top.
//
// Files of the class: VideoSlotAshmeric.cpp (construction, tables, evaluation, triggers,
// statistics, leaving), ...Acorns.cpp (the acorn equation bonus), ...Walk.cpp (the walking
// creature), ...Loading.cpp (the staged loading, the sample bank, the release), ...Sounds.cpp (the
// sound choices), ...Drawing.cpp (the reel screen's overlays).
//
// Money: the bonus is paid by its "Bonus Paid:" record with the lines of the spin that started it,
// when the player clicks the congratulations. A base-game spin that starts both features plays its
// free spins first; their "Free Spins Paid:" record is kept across the bonus and paid with it, once.
// The walk's new wins go into the free-spin total. Leaving pays what is owed: a bonus under way is
// played out at once (the boxes not filled yet from random acorns, the credits taken), a walk under
// way ends at once with its cells wild, and free spins left are played at once (a bonus one of them
// starts is played out with it); after the run's last spin the creature is asked for as the
// count-up's end asks for it in play, and a walk it starts ends at once into the free-spin total.
#include "machines/downloads/Ashmeric/VideoSlotAshmericTables.h"
#include "engine/VarnixMovingTexture.h"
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

class VideoSlotAshmeric : public TwentyLineReset<VideoSlotMachine> {
public:
    // The stage of whichever feature screen is up (one integer for both).
    enum AshmericBonusStage : int32_t {
        StageIdle = 0,
        StagePickAcorn = 1,
        StageRevealAcorn = 2,
        StageFillFormula = 3,
        StageTakeOrChange = 4,
        StageChooseBox = 6,
        StageCongratulations = 7,
        StageWalkIn = 8,
        StageTouch = 9,
        StageWalkOut = 10,
    };
    enum AcornState : int32_t { AcornIdle = 0, AcornPicked = 1, AcornRevealing = 2, AcornFlying = 3, AcornDone = 4 };

    struct AcornRecord {
        int32_t state = AcornIdle;
        int32_t value = 0;
        VarnixMovingTexture texture;
        VarnixMovingTexture number;
    };

    static constexpr int32_t GameId = 232;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t BonusBlockOffset = 88;
    static constexpr size_t FreeSpinBlockOffset = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Ashmeric/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Ashmeric/Sounds/";
    static constexpr const char* ImageFolder = "Downloads10/Ashmeric/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads10/Ashmeric/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr float ReelsOverlayX = 0.5f, ReelsOverlayY = 0.307943f;
    static constexpr float TreesOverlayX = 0.5f, TreesOverlayY = 0.303385f;
    static constexpr float LogoX = 0.5f, LogoY = 0.0371094f;
    static constexpr int TransitionCount = VideoSlotAshmericTables::ReelCount * CellsPerReel;

    VideoSlotAshmeric(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotAshmeric() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotAshmeric"; }

    // The statistics page of game 232: the common rows, the bonus block at 88 and the free-spin block
    // at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotAshmericLoading.cpp) --------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- tables -------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;
    std::string GetSpinMessage() override;

    // --- evaluation and triggers ---------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    void OnSpinStarted() override;
    void OnFreeSpinsEnded() override;
    void EvaluateFreeSpinAtOnce() override;
    void PlayFreeSpinEndAtOnce() override;

    // --- the acorn equation bonus (VideoSlotAshmericAcorns.cpp) -------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    void OnBonusClick(const GUIEvent& event);
    // A click at a point of the 1024 x 768 screen, as the bonus's input panel gives it.
    void ClickBonusAt(float x, float y);
    // The hover rules of the stage at a point of the 1024 x 768 screen.
    void HoverBonusAt(float x, float y);
    void DealAcorns();
    int32_t DrawAcornValue();
    int64_t EvaluateFormula() const;
    void PickAcorn(int acorn);
    void PlayNumberSound(int32_t value);
    int UpdateAcorns();
    void RevealAcorns();
    // The end of the bonus on the congratulations' click: the music, the round, the record, the reels.
    void FinishBonus();
    // The boxes still empty filled from random acorns and the credits taken, the bonus ended as its
    // click ends it (the developer's insta-spin, leaving, free spins played at once).
    void PlayBonusAtOnce();
    bool IsBonusRunning() const;

    // --- the walking creature (VideoSlotAshmericWalk.cpp) -------------------------------------------------
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    // After a run's last spin the spin's end only asks for the creature: a try that does not bring it
    // leaves the next try to the count-up's next step, with the developer's insta-spin as in play.
    void FinishSpin() override;
    // The walk's end: the marked cells wild, the window evaluated and paid on top.
    void FinishWalk();
    // Leaving mid-walk: the marked cells wild and the window's wins listed for the engine to settle.
    void FinishWalkNow();
    // The end of a run's last spin played at once: the creature asked for as the count-up's end asks
    // for it in play, and a walk it starts ended at once as the insta-spin ends it, its pay into the
    // free-spin total.
    void PlayWalkAtOnce();
    bool IsWalkRunning() const;

    // --- drawing (VideoSlotAshmericDrawing.cpp) ----------------------------------------------------------
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawExtraAnimations() override {}

    // --- sounds (VideoSlotAshmericSounds.cpp) -------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetStage() const { return machineState_; }
    int32_t GetCurrentBox() const { return currentBox_; }
    int32_t GetHoveredAcorn() const { return hoveredAcorn_; }
    int32_t GetFormulaValue(int box) const { return formula_[box]; }
    const AcornRecord& GetAcorn(int acorn) const { return acorns_[acorn]; }
    bool IsChangeUsed() const { return changeUsed_ != 0; }
    bool IsFreeSpinsStarted() const { return freeSpinsStarted_ != 0; }
    bool IsKeptFreeSpinWinPending() const { return keptFreeSpinWinPending_ != 0; }
    const WinRecord& GetKeptFreeSpinWin() const { return keptFreeSpinWin_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetWalkTarget() const { return walkTarget_; }
    bool IsTouched() const { return touched_ != 0; }
    int32_t GetWalkDirection() const { return walkDirection_; }
    int32_t GetWalkReel() const { return walkReel_; }
    int32_t GetWalkRow() const { return walkRow_; }
    bool IsCellMarked(int reel, int cell) const { return marked_[reel][cell] != 0; }
    const VarnixMovingTexture& GetCreature() const { return creature_; }
    float GetWalkSpeedUsed() const { return walkSpeedUsed_; }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }

protected:
    uint32_t Now() const;
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    // The acorn bonus is being opened as the player leaves: it opens as the insta-spin opens it.
    bool openingAtOnce_ = false;
    // The acorn bonus's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    // A sample played, its file (under the sound folder) noted for tests.
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume = 100);
    void LoadImage(const std::string& name);
    void RestartPickPrompt();
    void ShowTakePopup();
    void ShowCongratulations();
    void ChooseBox(int box);
    void TakeCredits();
    void ChangeNumber();

    // --- spin state ------------------------------------------------------------------------------------------
    uint8_t freeSpinsStarted_ = 0;
    WinRecord keptFreeSpinWin_;
    uint8_t keptFreeSpinWinPending_ = 0;
    int32_t lastCounterLoop_ = -1;
    std::string lastPlayedSound_;
    std::vector<std::string> ownTextures_;

    // --- the acorn equation bonus --------------------------------------------------------------------------
    int32_t currentBox_ = 0;
    int32_t hoveredAcorn_ = -1;
    int32_t formula_[VideoSlotAshmericTables::BoxCount] = {};
    uint8_t changeUsed_ = 0;
    uint8_t takeHovered_ = 0;
    uint8_t changeHovered_ = 0;
    uint8_t blink_ = 0;
    uint32_t blinkTime_ = 0;
    AcornRecord acorns_[VideoSlotAshmericTables::AcornCount];
    VarnixMovingTexture formulaTextures_[VideoSlotAshmericTables::BoxCount];
    VarnixMovingTexture fairyDust_;
    VarnixMovingTexture selectBox_;
    VarnixMovingTexture takePopup_;
    VarnixMovingTexture congratsPopup_;
    std::unique_ptr<VarnixBitmapFont> fontDesat_, font75_, fontFull_;
    std::unique_ptr<VarnixTextArea> totalText_, popupWinText_;
    std::unique_ptr<VarnixTextArea> formulaTexts_[VideoSlotAshmericTables::BoxCount];
    std::unique_ptr<VarnixTextArea> acornTexts_[VideoSlotAshmericTables::AcornCount];
    std::unique_ptr<VarnixBinkVideo> pickMovie_, fairyDustMovie_;

    // --- the walking creature ------------------------------------------------------------------------------
    int32_t walkTarget_ = 0;
    uint8_t touched_ = 0;
    int32_t walkDirection_ = 1;
    int32_t walkReel_ = 0;
    int32_t walkRow_ = 1;
    float walkSpeedUsed_ = VideoSlotAshmericTables::WalkSpeed;
    // The run's end has asked for the creature while leaving (it is asked once, as play asks it).
    uint8_t walkAskedAtOnce_ = 0;
    uint8_t marked_[VideoSlotAshmericTables::ReelCount][CellsPerReel] = {};
    VarnixMovingTexture transitions_[VideoSlotAshmericTables::ReelCount][CellsPerReel];
    std::unique_ptr<VarnixBinkVideo> transitionMovies_[VideoSlotAshmericTables::ReelCount][CellsPerReel];
    VarnixMovingTexture creature_;
    std::unique_ptr<VarnixBinkVideo> walkMovie_, touchHighMovie_, touchLowMovie_;
    VarnixBinkVideo* touchMovie_ = nullptr;

    // --- the sample bank --------------------------------------------------------------------------------------
    struct AshmericSounds {
        std::unique_ptr<VarnixSample> bonusTrig[5];
        std::unique_ptr<VarnixSample> pickemMusic;
        std::unique_ptr<VarnixSample> numbers[5];
        std::unique_ptr<VarnixSample> numbersLand;
        std::unique_ptr<VarnixSample> mouseOver;
        std::unique_ptr<VarnixSample> walkLoop;
        std::unique_ptr<VarnixSample> wild;
    };
    AshmericSounds sounds_;
};
