#pragma once
// VideoSlotQuenderlin (game 274): five reels of three rows on 128-stop strips, 20 lines and 13
// symbols, with two features.
//   Free Fall: the special symbol on reel 2 or 4 brings three windsocks beside the reels and a
//   diver falls down that reel from the top row; each windsock blows it one reel to the left or
//   right (a gust sideways first) as it passes a row, and every cell it reaches turns into a wind
//   wild that counts as the wild on every line until the next spin starts. A wind wild on a scatter
//   is wild for lines and still a scatter.
//   Plane bonus: three Bonus symbols (reels 1-3). The player picks one of five planes; one of them
//   is the bonus plane, which earns a second plane and a second pick. Each plane drops 5 to 25
//   parachutists (and some free fallers, who pay nothing); a parachutist pays the total bet (twice
//   for the Double diver) into his plane's meter, a gold chute adds 2 and a silver chute 1 to the
//   multiplier (from 1). The bonus win is the sum of the two meters times the multiplier.
//
// Files of the class, by concern: VideoSlotQuenderlin.cpp (construction, loading and release,
// tables, evaluation, sounds, statistics, leaving in the middle of a feature),
// ...FreeFall.cpp (the Free Fall feature on screen 2 and the wind wilds on the reels),
// ...PlaneBonus.cpp (the plane bonus on screen 3). Tables are in VideoSlotQuenderlinTables.
//
// Money: the Free Fall pays nothing of its own; the spin it started is evaluated once the fall has
// ended, with the wind wilds. The plane bonus's win is the engine's bonus-game total and reaches
// the credits through the one "Bonus Paid:" record of the spin that started it. Every diver is
// drawn when his plane reaches the drop point, so what a plane pays is fixed from then on; leaving
// in the middle of the bonus (or the insta-spin) plays the rest of it at once with the same draws
// and pays it; a bonus whose trigger still shows is opened and played the same way. Leaving in the
// middle of the Free Fall, or while the reels that bring it still spin, lays every wind wild still
// to come and pays the spin with them.
#include "engine/VarnixByteMap.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Quenderlin/VideoSlotQuenderlinTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotQuenderlin : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotQuenderlinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotQuenderlinTables::StatsRecordSize;
    static constexpr int GridCells = MaxReels * CellsPerReel; // reel x 6 + row

    // The stage of both features; 0 outside them.
    enum FeatureStage : int32_t {
        StageIdle = 0,
        StageFalling = 1,
        StageFallEnding = 2,
        StagePick = 3,
        StagePlanePicked = 4,
        StageRevealOthers = 5,
        StageSkyFadeIn = 6,
        StageFirstPlane = 7,
        StageHandOver = 8,
        StageSecondPlane = 9,
        StageAward = 10,
    };

    // --- the Free Fall -------------------------------------------------------------------------------
    struct Windsock {
        int32_t state = 0; // 0 hidden, 1 sliding in, 2 sliding out, 3 shown
        int32_t frame = 0;
        uint32_t frameTime = 0;
        int32_t direction = 0; // 0 blows right (toward reel 5), 1 blows left
        uint8_t gust = 0;
        MoveableItem frameInterval; // ms per frame in its y
        VarnixMovingTexture texture;
    };
    struct Waypoint {
        int32_t reel = -1; // 1..5, -1 below the screen
        int32_t row = -1;  // 1..3
        float x = 0.0f;
        float y = 0.0f;
        float angle = 0.0f;
    };
    struct FreeFallDiver {
        uint8_t waiting = 0;
        uint8_t finishedMoving = 0;
        uint8_t done = 0;
        uint32_t startTime = 0;
        uint32_t delay = 0;
        float speed = VideoSlotQuenderlinTables::DiverSpeed;
        size_t waypoint = 0;
        std::vector<Waypoint> waypoints;
        VarnixMovingTexture texture;
        int32_t soundCounter = 0;
        std::unique_ptr<VarnixSample> sample;
    };
    struct WindWildCell {
        int32_t state = 0; // 0 fading in, 1 shown, 2 fading out
        uint8_t remove = 0;
        int32_t reel = 1; // 1..5
        int32_t row = 1;  // 1..3
        VarnixMovingTexture texture;
    };
    struct BonusLetter {
        uint8_t remove = 0;
        float startY = 0.0f;
        float endY = 0.0f;
        VarnixMovingTexture texture;
    };

    // --- the plane bonus -------------------------------------------------------------------------------
    struct PickPlane {
        uint8_t bonusPlane = 0;
        int32_t state = 0; // 0 idle, 1 highlighted, 2 revealing, 3 revealed
        int32_t frame = 0;
        uint32_t frameTime = 0;
        uint8_t picked = 0;
        VarnixMovingTexture plane;
        VarnixMovingTexture overlay;
    };
    struct FlyingPlane {
        uint8_t remove = 0;
        int32_t state = 0; // 0 parked, 1 flying in, 2 to the drop point, 3 dropping, 4 away, 5 waiting
        int32_t colour = 0;
        int32_t second = 0;
        uint8_t dropped = 0; // its divers are drawn
        int32_t frame = 0;
        uint32_t frameTime = 0;
        std::unique_ptr<VarnixSample> sample;
        VarnixMovingTexture texture;
    };
    struct Jumper {
        uint8_t remove = 0;
        uint8_t freeFaller = 0;
        int32_t state = 0; // 0 waiting, 1 leaving the plane, 3 falling, 4 opening, 5 under the canopy
        int32_t type = 0;
        int32_t chute = 0;
        int32_t frame = 0;
        int32_t second = 0;
        uint8_t awarded = 0; // his pop-up exists (or his award was applied)
        float fallSpeed = 0.2f;
        float canopySpeed = 0.15f;
        uint32_t created = 0;
        uint32_t stateTime = 0;
        uint32_t delay = 0;
        uint32_t swingStart = 0;
        std::unique_ptr<VarnixBinkVideo> movie;
        std::unique_ptr<VarnixSample> chuteSound;
        std::unique_ptr<VarnixSample> voice;
        VarnixMovingTexture diver;
        VarnixMovingTexture parachute;
    };
    struct JumperAward {
        int32_t state = 4; // 4 showing, 2 flying to its meter, 3 shrinking, 5 paid
        int32_t kind = 0;  // 0 credits, 1 multiplier
        int32_t value = 0;
        uint8_t paid = 0;
        int32_t second = 0;
        uint32_t start = 0;
        uint32_t hold = 500;
        std::unique_ptr<VarnixSample> sound;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture texture;
    };

    // Every diver a plane dropped in the current round, in the order drawn.
    struct DroppedDiver {
        int32_t second = 0;
        int32_t type = 0;
        int32_t chute = 0;
        uint8_t freeFaller = 0;
    };

    VideoSlotQuenderlin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                        OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotQuenderlin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotQuenderlin"; }

    // --- loading and release -----------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and symbols --------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotQuenderlinTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotQuenderlinTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotQuenderlinTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotQuenderlinTables::SymbolSpecial; }
    int GetWildSymbol() override { return VideoSlotQuenderlinTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotQuenderlinTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotQuenderlinTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotQuenderlinTables::SymbolSpecial; }
    int GetJackpotSymbol() override { return VideoSlotQuenderlinTables::SymbolWild; }

    // --- evaluation (a wind-wild cell reads as the wild on the lines) ---------------------------------
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The base game alone: wind wilds standing on the reels are left out.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }

    // --- statistics and money -------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: what a feature left on screen still shows is cleared once the engine has settled it.
    void CashOut(bool leaving) override;
    bool PlayOwedFeatureAtOnce() override;
    // The Free Fall under way ended at once, every wind wild still to come laid (the insta-spin's
    // body and leaving's); false outside the fall.
    bool PlayFreeFallAtOnce();
    // The plane bonus on screen played out at once and closed (the insta-spin's body and leaving's);
    // false outside the bonus.
    bool PlayBonusOutAtOnce();
    // The award screen closed: the bonus settled and the reels back.
    void CloseBonus();

    // --- the Free Fall (screen 2, and the wind wilds on the reel screen) -------------------------------
    bool CheckInGameBonusTrigger() override;
    void OnInGameBonusTriggered() override;
    void UpdateInGameBonusTriggered() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void OnSpinStarted() override;
    // A wind wild that is fading in or shown stands at the cell (reel 1..5, row 1..3); one that is
    // fading out no longer counts.
    bool IsWindWildCell(int reel, int row) const;
    void SetUpWindsocks();
    int UpdateWindsocks();
    bool UpdateCloudLoop();
    void PlanFreeFalls();
    void MoveFreeFallDiver(FreeFallDiver& diver);
    int UpdateFreeFallDivers();
    void AddWindWildCell(int reel, int row, int soundCounter);
    void UpdateWindWildCells();
    // Every wind wild still to come lands at once (developer insta-spin, leaving).
    void LandFreeFallsNow();

    // --- the plane bonus (screen 3) ---------------------------------------------------------------------
    bool CheckBonusGameTrigger() override;
    void OnBonusGameTriggered() override;
    void UpdateReelScreen() override;
    void UpdateSymbolAnimations() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // For the developers' check that every control is seen: what the plane bonus waits for a click on.
    void RegisterBonusControls();
    void OnBonusInput(GUIEvent event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void FlyBonusLetter(int letter);
    int UpdateBonusLetters();
    void ShufflePickPlanes();
    int UpdatePlanePick();
    // The plane whose key colour lies under the point (normalised); -1 if none.
    int FindPlaneAt(float x, float y) const;
    // The click on a plane in stage 3; false (nothing done) outside stage 3 or on a revealed plane.
    bool PickPlaneAt(int plane);
    void RevealPickPlane(int plane, bool picked);
    void LaunchPlane(int colour);
    int UpdatePlanes();
    void GenerateJumpers(FlyingPlane& plane);
    int UpdateJumpers();
    void ShowJumperAward(float x, float y, int second, int type, int chute);
    int UpdateJumperAwards();
    // The click on the award screen in stage 10; false while the screen still fades in.
    bool FinishBonus();
    // The rest of the bonus at once: the picks not made yet (a random plane), the divers of every
    // plane still to drop, every award still to reach its meter; then the award stage.
    void PlayBonusAtOnce();
    // The bonus win: (first-plane meter + second-plane meter) x multiplier.
    int64_t ComputeBonusWin() const;

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetFeatureStage() const { return featureStage_; }
    const Windsock& GetWindsock(int k) const { return windsocks_[k]; }
    const std::vector<std::unique_ptr<FreeFallDiver>>& GetFreeFallDivers() const { return freeFallDivers_; }
    const std::vector<std::unique_ptr<WindWildCell>>& GetWindWildCells() const { return windWildCells_; }
    size_t GetBonusLetterCount() const { return bonusLetters_.size(); }
    int32_t GetLettersFlown() const { return lettersFlown_; }
    const PickPlane& GetPickPlane(int i) const { return pickPlanes_[i]; }
    const std::vector<std::unique_ptr<FlyingPlane>>& GetFlyingPlanes() const { return flyingPlanes_; }
    const std::vector<std::unique_ptr<Jumper>>& GetJumpers() const { return jumpers_; }
    const std::vector<std::unique_ptr<JumperAward>>& GetJumperAwards() const { return jumperAwards_; }
    int32_t GetFirstPlaneMeter() const { return firstPlaneMeter_; }
    int32_t GetSecondPlaneMeter() const { return secondPlaneMeter_; }
    int32_t GetMultiplier() const { return multiplier_; }
    const std::vector<DroppedDiver>& GetDropLog() const { return dropLog_; }
    int32_t GetHoveredPlane() const { return hoveredPlane_; }
    bool IsBlinkOn() const { return blinkOn_ != 0; }
    bool IsBonusSettled() const { return bonusSettled_ != 0; }
    int BonusRounds() const { return bonusRounds_; }

protected:
    bool IsInstant() const { return developerMode_ && instaSpin_; }
    // The developer's insta-spin or auto play: nobody is there to pick a plane.
    bool IsAutoSpin() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void LoadNamedTexture(const std::string& name);
    void LoadBonusResources();
    void InitLayoutPositions();
    static void PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume = 100);
    // The centre of cell (reel 1..5, row 0..4) in screen units.
    VarnixPoint CellCentre(int reel, int row) const;
    // Whether a wait for frame `frame` of the bonus symbol's movie is over: the frame is reached, or
    // the movie stopped or never opened.
    bool BonusSymbolFrameReached(int frame) const;
    void EndFreeFall();
    // The bonus is over: its record joins the win list and the round is recorded, once.
    void SettleBonus();
    void ApplyJumperAward(int32_t kind, int32_t value, int32_t second);
    void PayOutstandingAwards();
    void StartAwardScreen();
    void ClearBonusLists();

    // --- state ---------------------------------------------------------------------------------------
    Windsock windsocks_[VideoSlotQuenderlinTables::WindsockCount];
    VarnixMovingTexture cloudLoop_;
    int32_t cloudFrame_ = 0;
    uint32_t cloudFrameTime_ = 0;
    std::vector<std::unique_ptr<FreeFallDiver>> freeFallDivers_;
    std::vector<std::unique_ptr<WindWildCell>> windWildCells_;
    std::vector<std::unique_ptr<BonusLetter>> bonusLetters_;
    int32_t lettersFlown_ = 0;
    std::vector<std::unique_ptr<VarnixSample>> wildAppearSounds_; // one per wind wild, while it plays
    PickPlane pickPlanes_[VideoSlotQuenderlinTables::PlaneCount];
    VarnixMovingTexture blinkTexture_;
    std::vector<std::unique_ptr<FlyingPlane>> flyingPlanes_;
    std::vector<std::unique_ptr<Jumper>> jumpers_;
    std::vector<std::unique_ptr<JumperAward>> jumperAwards_;
    std::vector<DroppedDiver> dropLog_;
    VarnixMovingTexture skyTween_;
    VarnixMovingTexture firstMeter_;
    VarnixMovingTexture secondMeter_;
    VarnixMovingTexture multiplierMeter_;
    VarnixMovingTexture awardScreen_;
    int32_t firstPlaneMeter_ = 0;
    int32_t secondPlaneMeter_ = 0;
    int32_t multiplier_ = 1;
    int32_t featureStage_ = StageIdle;
    uint32_t fallStageTimer_ = 0;
    int32_t hoveredPlane_ = -1;
    uint8_t bonusPlanePicked_ = 0;
    uint8_t blinkOn_ = 0;
    uint32_t blinkTime_ = 0;
    float skyOffset_ = 0.5f;
    uint32_t skyStart_ = 0;
    int32_t chuteNumber_ = 0;
    uint8_t bonusSettled_ = 0;  // the bonus of this paid spin has been settled
    uint8_t fallPlanned_ = 0;   // the Free Fall of this spin has planned its divers
    uint8_t playingAtOnce_ = 0; // the rest of the bonus is being played at once

    std::string letterImages_[5];
    std::vector<std::string> bonusImages_;
    std::unique_ptr<VarnixBitmapFont> bonusWinFont_;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBinkVideo> inGameWildMovie_;
    std::unique_ptr<VarnixBinkVideo> freeFallMovie_;
    std::unique_ptr<VarnixBinkVideo> bonusPlaneAwardMovie_;
    std::unique_ptr<VarnixBinkVideo> startBonusAwardMovie_;
    std::unique_ptr<VarnixBinkVideo> awardScreenMovie_;
    std::unique_ptr<VarnixByteMap> colourMap_;
    std::unique_ptr<VarnixTextArea> firstMeterText_;
    std::unique_ptr<VarnixTextArea> secondMeterText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[GridCells];
    VarnixPoint windsockPoints_[VideoSlotQuenderlinTables::WindsockCount][2]{}; // [k][0 left, 1 right]

    enum QuenderlinSound : int {
        SoundMouseOver = 0,
        SoundButtonPress,
        SoundBonusTrigFirst,                            // three
        SoundInGameTrigFirst = SoundBonusTrigFirst + 3, // two
        SoundBonusMusic = SoundInGameTrigFirst + 2,
        SoundWindBaseLoop,
        SoundBonusPlaneFirst, // two
        SoundWindLoop = SoundBonusPlaneFirst + 2,
        QuenderlinSoundCount
    };
    std::unique_ptr<VarnixSample> sounds_[QuenderlinSoundCount];
    int32_t lastCounterLoop_ = -1;
    int32_t inGameTrigSounds_ = 0;
    int32_t bonusTrigSounds_ = 0;
    uint32_t forcedRoll_ = 0; // the developer's outcome 3: the roll drawn on reel 1
    float mouseX_ = -1.0f;    // the last mouse position on the bonus screen (normalised)
    float mouseY_ = -1.0f;
};
