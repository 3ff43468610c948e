#pragma once
// VideoSlotBeldrossa (game 215, download pack 9): a Thanksgiving turkey hunt on five reels of three
// rows, 20 lines and 12 symbols, no free spins.
//   Lines: runs from reel 1, the wild turkey standing in for all but the scatter and the Bonus
//   symbol; leading wilds pay on their own when that pays strictly more (a tie goes to the symbol's
//   run). Scatters pay anywhere: 2, 5, 20 or 100 total bets for 2..5 and more in view.
//   Turkey shoot (bonus game, screen 3): three Bonus symbols in a row from reel 1 on a played line.
//   Twenty turkeys stand on a field; each one shot pays 15 line bets for itself and each chicken it
//   hid, and may scare revealed chickens away (from the fourth shot on). The game ends when the
//   revealed chickens are all gone, or with all twenty turkeys shot (1000 line bets more).
//   Turkey hunt (in-game bonus, screen 2, at once): the pilgrim on reel 5 and a wild taking part in
//   a line win. Every wild inside a paying run needs 1..4 shots; the pilgrim shoots them reel by
//   reel from reel 1, top row first. A fallen turkey multiplies each paying run over it by
//   (shots + 1); several on one run add up (2X and 3X make 5X). The hunt pays nothing of its own.
//
// Money: the shoot's total is paid by its "Bonus Paid:" record with the spin that started it. When
// the spin also starts the hunt, the record is held back (HeldBackBonusWin) until the hunt is over,
// then goes into the list before the spin's lines are paid with the fallen turkeys' multipliers.
// Leaving in the middle of the shoot pays what it holds: the prizes scored, the pop-ups on their way
// and the turkey shot and still running; turkeys not shot are not played (a shoot whose trigger only
// shows has won nothing). Leaving in the middle of the hunt, or while the shoot's trigger shows on a
// spin that also starts it, fells every turkey marked at once (their shots are drawn as the hunt
// draws them), and the spin is paid with their multipliers.
//
// Files of the class: VideoSlotBeldrossa.cpp (construction, tables, evaluation, triggers, sounds,
// statistics, leaving), ...TurkeyShoot.cpp (the bonus game's rules), ...TurkeyHunt.cpp (the in-game
// bonus and the turkey cells), ...Drawing.cpp (both feature screens and the reel overlays),
// ...Loading.cpp (the staged loading, the samples and the release); the tables in
// VideoSlotBeldrossaTables.{h,cpp}.
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Beldrossa/VideoSlotBeldrossaTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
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
struct GUIEvent;

class VideoSlotBeldrossa : public TieredWinStinger<HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>> {
public:
    using Base = TieredWinStinger<HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>>;

    static constexpr int32_t GameId = VideoSlotBeldrossaTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBeldrossaTables::StatsRecordSize;
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    // The one stage of both features: the turkey shoot 1..5, the hunt 6..11.
    enum BonusStageValue : int32_t {
        StageIdle = 0,
        ShootDirections = 1,
        ShootAiming = 2,
        ShootShot = 3,
        ShootEndBox = 5,
        HuntAim = 6,
        HuntTaunt = 7,
        HuntShoot = 8,
        HuntDuck = 9,
        HuntFall = 10,
        HuntFallen = 11,
    };
    enum InfoBoxKindValue : int32_t { InfoDirections = 0, InfoChickensGone = 1, InfoTurkeysGone = 2 };

    struct BeldrossaTurkey {
        int32_t state = 0; // 0 idle, 1 running off, 2 gone
        uint8_t paused = 0;
        uint8_t scored = 0;
        int32_t idleAnimation = 0;
        int32_t idleFrame = 0;
        int32_t runMovie = 0;
        int32_t prize = 0; // credits
        int32_t hiddenChickens = 0;
        int32_t scareCount = 0;
        uint32_t timeStamp = 0;
        int32_t pauseLength = 0;
        VarnixMovingTexture sprite;
        float hitX = 0, hitY = 0, hitW = 0, hitH = 0; // normalised
        int32_t place = 0;                            // the place it was built on (0..19)
    };
    struct BeldrossaChicken {
        int32_t state = 0; // 0 idle, 1 scared and waiting, 2 running, 3 gone
        uint8_t paused = 0;
        uint8_t drawn = 0;
        int32_t idleAnimation = 0;
        int32_t idleFrame = 0;
        int32_t turkey = 0; // list index of the turkey that revealed it
        uint32_t timeStamp = 0;
        int32_t runDelay = 0;
        int32_t pauseLength = 0;
        VarnixMovingTexture sprite;
    };
    struct BeldrossaCreditPopup {
        int32_t state = 1; // 1 showing, 2 flying, 3 shrinking, 5 done
        int32_t value = 0; // credits
        uint32_t startTime = 0;
        int32_t showTime = 750;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture sprite;
    };
    struct BeldrossaTurkeyCell {
        uint8_t marked = 0; // a wild inside a paying run, to be shot
        uint8_t fallen = 0;
        int32_t shotsNeeded = 0; // 1..4
        int32_t shotsTaken = 0;
        VarnixMovingTexture badge;
        VarnixMovingTexture overlay;
    };

    VideoSlotBeldrossa(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBeldrossa() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotBeldrossa"; }

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Outcome 2: Bonus symbols on reels 1..3; outcome 3: stops 11, 2, 4, any, 6 (the pilgrim on reel 5).
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotBeldrossaTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotBeldrossaTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotBeldrossaTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return symbol == VideoSlotBeldrossaTables::SymbolPilgrim || symbol == VideoSlotBeldrossaTables::SymbolWild;
    }
    int GetWildSymbol() override { return Symbol<VideoSlotBeldrossaTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotBeldrossaTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotBeldrossaTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotBeldrossaTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotBeldrossaTables::SymbolPilgrim>(); }
    std::string GetSpinMessage() override;

    // --- evaluation and triggers --------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    // Whether some played line's win (without the turkeys' multipliers) holds the symbol; a paying run
    // a wild took part in holds the wild as well. The win list is left alone.
    bool IsSymbolInLineWin(int symbol);
    // The multiplier of the fallen turkeys on the first `cells` reels of the line (1 without one).
    int32_t TurkeyMultiplier(int line, int cells) const;
    // The base game on given stops: the fallen turkeys of the spin on the reels play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A trigger on show names a win of 0, not the last round's.
    void OnBonusGameTriggered() override;

    // --- sounds -------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- the turkey shoot (VideoSlotBeldrossaTurkeyShoot.cpp) --------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusRoundInputCallback(void* context, GUIEvent event);
    void OnBonusRoundEvent(const GUIEvent& event);
    void BuildTurkeys();
    void ShootTurkey();
    void UpdateTurkeys();
    void SpawnChickens(int turkey);
    void ReleaseChickens(int turkey);
    void UpdateChickens();
    void SpawnCreditPopup(float x, float y);
    void UpdateCreditPopups();
    int CountLiveTurkeys() const;
    int CountIdleChickens() const;
    // The first live turkey (in list order) whose hit rectangle holds the point (normalised), -1 none.
    int FindTurkeyAt(float x, float y) const;
    bool IsTurkeyShootRunning() const { return bonusStage_ >= ShootDirections && bonusStage_ <= ShootEndBox; }
    // The end box's click: the round recorded, its "Bonus Paid:" record, back to the reels.
    void FinishTurkeyShoot();
    // What the shoot holds now: the prizes counted, the pop-ups on their way, and a turkey shot and
    // still running; each counted once (BonusGameWin is then the round's total).
    void CollectTurkeyShootAtOnce();
    // The developer's insta-spin and auto play: the live turkeys shot one after another in list order,
    // each scored at once, until the shoot ends; the end box is then shown.
    void PlayTurkeyShootAtOnce();
    // The developer's insta-spin, auto play and leaving: the shoot played out at once and ended as its
    // end box's click ends it.
    void PlayTurkeyShootOutAtOnce();

    // --- the turkey hunt (VideoSlotBeldrossaTurkeyHunt.cpp) -----------------------------------------------
    void OnSpinStarted() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    void ResetTurkeyCells();
    // Marks every wild inside a paying run of the line wins (the spin's lines evaluated without
    // multipliers) and draws its shots; the win list is left empty.
    void MarkTurkeys();
    void AimAtNextTurkey();
    int GetAimDirection();
    bool IsHuntRunning() const { return bonusStage_ >= HuntAim && bonusStage_ <= HuntFallen; }
    // Every marked turkey falls at once (leaving, insta-spin); the hunt is over.
    void FellTurkeysAtOnce();
    // The developer's insta-spin, auto play and leaving: the turkeys fallen at once and the hunt ended,
    // the spin paid with their multipliers.
    void PlayHuntAtOnce();
    const BeldrossaTurkeyCell& GetTurkeyCell(int reel, int row) const {
        return turkeyCells_[reel * VideoSlotBeldrossaTables::CellRows + row];
    }

    // --- drawing (VideoSlotBeldrossaDrawing.cpp) -------------------------------------------------------------
    void DrawBonusGameScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawTurkeysAndChickens();
    void DrawCreditPopups();

    // --- loading and release (VideoSlotBeldrossaLoading.cpp) -------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void InitBonusLayout();

    // --- statistics and leaving ---------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving plays the shoot or the hunt the machine is in out at once, by the insta-spin's bodies.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------------
    int32_t GetBonusStage() const { return bonusStage_; }
    const std::vector<BeldrossaTurkey>& GetTurkeys() const { return turkeys_; }
    const std::vector<BeldrossaChicken>& GetChickens() const { return chickens_; }
    const std::vector<BeldrossaCreditPopup>& GetCreditPopups() const { return creditPopups_; }
    int32_t GetHoveredTurkey() const { return hoveredTurkey_; }
    int32_t GetChickensAtLastScore() const { return chickensAtLastScore_; }
    int32_t GetInfoBoxKind() const { return infoBoxKind_; }
    int32_t GetInfoBoxIndex() const { return infoBoxIndex_; }
    int32_t GetTargetReel() const { return targetReel_; }
    int32_t GetTargetRow() const { return targetRow_; }
    // The machine's own samples played, by file name, in order (also without sound files).
    const std::vector<std::string>& GetSoundsPlayed() const { return soundsPlayed_.Entries(); }
    const std::vector<std::string>& GetShootTextureNames() const { return shootTextures_; }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Movie(const std::string& name);
    static std::string Sound(const std::string& name);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    // The line's run and pay (steps of the line rule), with or without the fallen turkeys.
    struct LinePay {
        int32_t symbol = -1;
        int32_t count = 0;
        int64_t amount = 0;
        bool wildInRun = false;
    };
    LinePay PayLine(const std::vector<int32_t>& symbols, int line, bool withTurkeys, int32_t betPerLine);
    // One of the machine's samples (by table index) played once at volume 100, its name noted.
    void PlayOwn(int sample);
    void PlayOneOf(int firstSample, int count);
    BeldrossaTurkeyCell& Cell(int reel, int row) {
        return turkeyCells_[reel * VideoSlotBeldrossaTables::CellRows + row];
    }
    VarnixPoint CellCentre(int reel, int row) const;
    static float Nx(float pixels) { return pixels / 1024.0f; }
    static float Ny(float pixels) { return pixels / 768.0f; }
    static void Restart(VarnixBinkVideo* movie, bool loop);
    static bool IsMoviePlaying(const VarnixBinkVideo* movie);
    VarnixBinkVideo* ShootMovie(int direction) const;
    void StartTaunt();
    // The scoring of a running turkey (its chickens revealed, some scared off, its prize on its way).
    void ScoreTurkey(int turkey);
    // The end of a quiet spell after a shot: the next shot, or one of the two ends.
    void DecideAfterShot();
    void EndWithChickensGone();
    void EndWithTurkeysGone();
    void ShowInfoBox(int kind, int index, uint32_t endHold);
    std::string IdleImage(bool turkey, int animation, int frame) const;

    int32_t bonusStage_ = StageIdle;
    PlayedSoundLog<std::string> soundsPlayed_;

    // --- the turkey shoot ----------------------------------------------------------------------------------------
    std::vector<BeldrossaTurkey> turkeys_;
    std::vector<BeldrossaChicken> chickens_;
    std::vector<BeldrossaCreditPopup> creditPopups_;
    int32_t hoveredTurkey_ = -1;
    int32_t runningTurkeys_ = 0;
    int32_t busyChickens_ = 0;
    int32_t busyPopups_ = 0;
    int32_t chickensAtLastScore_ = 0;
    int32_t infoBoxKind_ = InfoDirections;
    int32_t infoBoxIndex_ = 0;
    VarnixMovingTexture boxTexture_;
    VarnixMovingTexture infoBoxTexture_;

    // --- the turkey hunt
    // ----------------------------------------------------------------------------------------------
    BeldrossaTurkeyCell turkeyCells_[VideoSlotBeldrossaTables::TurkeyCellCount];
    int32_t targetReel_ = 0;
    int32_t targetRow_ = 1;
    uint8_t muzzleFired_ = 0;
    VarnixMovingTexture pilgrimSprite_, muzzleSprite_, blastSprite_, duckBlastSprite_;

    // --- art, movies, fonts, text areas and samples ----------------------------------------------------------------
    static constexpr int MovieCount = 23;
    static constexpr int SampleCount = 30;
    std::unique_ptr<VarnixBinkVideo> movies_[MovieCount];
    std::unique_ptr<VarnixBinkVideo> multiplierMovies_[4];
    std::unique_ptr<VarnixBinkVideo> blastMovie_, muzzleMovie_, aimMovie_;
    std::unique_ptr<VarnixBitmapFont> winFont_, chickenFont_;
    std::unique_ptr<VarnixTextArea> shootWinText_, chickenCountText_, finalWinText_;
    std::unique_ptr<VarnixSample> ownSamples_[SampleCount];
    std::vector<std::string> shootTextures_; // every turkey-shoot texture name, for the release
    std::string backgroundImage_, chickenCountImage_, directionsImage_, endChickensGoneImage_, endGameOverImage_,
        endTurkeysGoneImage_, turkeyCountImage_, wildShotAloneImage_;
    std::string countNumberImages_[21];
    std::string turkeyIdleImages_[VideoSlotBeldrossaTables::IdleAnimations][VideoSlotBeldrossaTables::IdleFrames];
    std::string chickenIdleImages_[VideoSlotBeldrossaTables::IdleAnimations][VideoSlotBeldrossaTables::IdleFrames];
};
