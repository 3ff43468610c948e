#pragma once
// VideoSlotPomeret (game 104): a monster theme; five reels of three rows, 25 lines and 13 symbols.
// A downloaded machine: reel-screen textures under "Downloads/Downloads07/Pomeret/Gfx/", the bonus
// screens' images, fonts and sounds under "../../Slots/Downloads/Downloads07/Pomeret/".
//   Bonus game: three or more Bonus symbols from reel 1 along a played line. A coin toss picks the
//   door pick (the "Exit Bonus" of the statistics: one round a Bonus symbol, five doors, four
//   monsters and the Exit, whose prize is all five doors' prizes) or the escape (a girl runs to the
//   doors of a three-floor house and collects prizes until a monster catches her).
//   Wild reel (in-game bonus): the InGameTrigger anywhere on reel 5 turns the three cells of reel 5
//   wild for that spin's lines once its animation has played.
//   Bats: decoration over the reel and pay-chart screens, switched on and off by a button on the
//   case.
//
// Files of the class: VideoSlotPomeret.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Doors.cpp (the door pick), ...Escape.cpp (the escape), ...WildReel.cpp (the wild
// reel and the bats), ...Loading.cpp (the staged loading, the sounds and the release).
//
// Money: a bonus game's total is paid by its "Bonus Paid:" record when the player clicks its end
// screen, together with the trigger spin's lines and scatters. When the same spin also shows the
// InGameTrigger the record is held back (HeldBackBonusWin) until the wild reel has turned, and all
// is paid together. Leaving a bonus game (its trigger on show or under way) plays it out at once as
// the developer's insta-spin plays it: what it holds (the rounds finished, the prize of a door already
// picked, for the Exit all five) and the picks left made at random. Leaving during the wild reel turns
// the reel at once and pays the spin with it.
#include "machines/downloads/Pomeret/VideoSlotPomeretTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotPomeret : public HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>> {
public:
    using Base = HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>;

    // The feature state (one number for the two bonus games and the wild reel).
    enum PomeretBonusState : int32_t {
        BonusIdle = 0,
        DoorWaitingForPick = 1,
        DoorOpening = 3,
        DoorPrizeShowing = 4,
        DoorOthersOpenAfterExit = 6,
        DoorHoldAfterExit = 7,
        DoorClosingAfterExit = 8,
        DoorOthersOpenAfterMonster = 9,
        DoorHoldAfterMonster = 10,
        DoorClosingAfterMonster = 11,
        EscapeDirections = 12,
        EscapeWaitingForPick = 13,
        EscapeRunning = 14,
        EscapeDoorOpens = 15,
        EscapePrizeCollected = 16,
        EscapeGameOver = 17,
        WildReelTrigger = 18,
        WildReelFadeIn = 19,
        DoorEndScreen = 20,
    };
    enum PomeretBonusKind : int32_t { BonusDoorPick = 0, BonusEscape = 1 };
    enum EscapeStepKind : int32_t {
        GirlIdle = 0,
        GirlEntering = 1,
        GirlRunningStep = 2,
        GirlArriving = 3,
        GirlCaught = 4,
        GirlComingOut = 5,
        GirlGone = 6,
    };

    struct EscapeDoor {
        int32_t x = 0;
        int32_t y = 0;
        int32_t style = 0;
        int32_t isSafe = 1;
        int32_t prize = 0;
        int32_t opened = 0;
    };
    struct Bat {
        bool active = false;
        float waveAmplitude = 0;
        int32_t wavePeriod = 50;
        int32_t waveOffset = 0;
        int32_t speedX = 0;
        int32_t speedY = 0;
        uint32_t waveStartTime = 0;
        int32_t facingRight = 0;
        int32_t frame = 0;
        uint32_t flapTime = 0;
        float posX = 0, posY = 0, startY = 0, endY = 0;
        uint32_t moveTime = 0;
        uint32_t spawnTime = 0;
        uint32_t spawnDelay = 0;
    };

    static constexpr int32_t GameId = 104;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t DoorPickBlockOffset = 88;
    static constexpr size_t EscapeBlockOffset = 112;
    static constexpr uint32_t DoorStepMs = 67;
    static constexpr uint32_t HoldMs = 1250;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads07/Pomeret/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads07/Pomeret/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads07/Pomeret/Gfx/";
    static constexpr const char* BonusFolder = "../../Slots/Downloads/Downloads07/Pomeret/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    // The bat button on the case (800 x 600 pixels).
    static constexpr float BatButtonX = 757.0f, BatButtonY = 75.0f, BatButtonW = 43.0f, BatButtonH = 35.0f;

    VideoSlotPomeret(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPomeret() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotPomeret"; }

    // The statistics page of game 104: the common rows, the Exit bonus block at 88 and the escape
    // bonus block at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotPomeretLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void LoadBonusAssetsStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    static void BonusRoundInputCallback(void* context, GUIEvent event);

    // --- tables ----------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers ------------------------------------------------------------------------
    // The wild cells read as Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The base game on given stops: the InGameTrigger in view on reel 5 turns that reel wild (the stops
    // fix it, whether the bonus game comes first or not); wild cells of an earlier spin play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    // The developer's features off: the wild reel the stops fix turns at once, so the spin pays as play
    // pays it.
    void OnReelsStopped() override;
    // A reel's column as a spin's stop shows it (ExactPayback): reel 5 wild when the InGameTrigger is
    // in view.
    static void WildReelColumn(int reel, int stop, std::vector<int32_t>& column);

    // --- bonus games (VideoSlotPomeretDoors.cpp, ...Escape.cpp) ------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnBonusInput(const GUIEvent& event);
    // The end screen's click: the bonus's win, its record, its round in the statistics, the
    // music stopped, back to the reels.
    void FinishBonusGame();
    // The trigger's Bonus symbols (3..5) along the best line.
    int CountTriggerSymbols();
    void SetUpDoorPick(int picks);
    void DealDoors();
    void UpdateDoorPick();
    void DoorRoundEnd();
    void DrawDoorPick();
    void DrawDoorPrize(int door);
    // The door whose hit rectangle holds the pointer (800 x 600 pixels), -1 none.
    int FindDoorAt(float x, float y) const;
    void SetUpEscape();
    void UpdateEscapeStep();
    bool HasGirlReachedDoor() const;
    void ChangeGirlFloor();
    void PickComeOutDoor();
    void DrawEscape();
    void DrawGirl();
    int FindEscapeDoorAt(float x, float y) const;
    // An escape door's click area, in pixels of the 800 x 600 space.
    VarnixRect EscapeDoorArea(int door) const;
    // The bonus screen's click areas, for the developers' check.
    void RegisterBonusControls();
    // The picks left made at random and added (the developer's insta-spin and auto play); ends on
    // the end screen.
    void PlayBonusAtOnce();
    // The bonus game played out at once and ended as its end screen's click ends it (the insta-spin,
    // auto play and leaving).
    void FinishBonusGameAtOnce();
    // What the bonus game holds now: the rounds finished and a prize already decided.
    int64_t GetBonusValueHeld() const;

    // --- the wild reel and the bats (VideoSlotPomeretWildReel.cpp) ----------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    // Reel 5 turns wild and the spin is evaluated.
    void FinishWildReel();
    // Reel 5's three visible cells read as Wild.
    void TurnWildReel();
    void UpdateReelScreen() override;
    void UpdatePayChartScreen() override;
    void DrawPayChartScreen() override;
    void DrawForeground() override;
    bool HandleCollectKey() override;
    void ResetAllBats();
    void ResetBat(int bat);
    void UpdateBats();
    void DrawBats();

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The finished bonus game's round into the block of its kind.
    void RecordBonusGameRound();
    // Leaving (the engine asks while it settles, after opening a trigger on show): the bonus game or
    // the wild reel under way played out at once by the insta-spin's bodies.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools --------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusKind() const { return bonusKind_; }
    int64_t GetBonusRunningTotal() const { return bonusTotal_; }
    int32_t GetHoveredDoor() const { return hoveredDoor_; }
    int32_t GetPickedDoor() const { return pickedDoor_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetDoorPrize(int door) const { return doorPrize_[door]; }
    int32_t GetDoorContent(int door) const { return doorContent_[door]; }
    bool IsDoorPrizeShown(int door) const { return doorPrizeShown_[door] != 0; }
    bool IsDoorPrizeGrey(int door) const { return doorPrizeGrey_[door] != 0; }
    int32_t GetDoorFrame() const { return doorFrame_; }
    const EscapeDoor& GetEscapeDoor(int door) const { return escapeDoors_[door]; }
    int32_t GetEscapeStep() const { return escapeStep_; }
    int32_t GetGirlX() const { return girlX_; }
    int32_t GetGirlY() const { return girlY_; }
    int32_t GetGirlFloor() const { return girlFloor_; }
    bool IsGirlFacingRight() const { return girlFacingRight_ != 0; }
    int32_t GetComeOutDoor() const { return comeOutDoor_; }
    int32_t GetPromptIndex() const { return promptIndex_; }
    bool IsWildCell(int reel, int cell) const { return wildCells_[reel][cell]; }
    int32_t GetWildReelFrame() const { return wildReelFrame_; }
    const Bat& GetBat(int bat) const { return bats_[bat]; }
    bool AreBatsOn() const { return batsOn_; }
    bool IsBatButtonHovered() const { return batButtonHover_; }
    // Every texture of the machine's own loaded by the stages from 45 on (bats, wild reel, bonus screens).
    const std::vector<std::string>& GetOwnTextureNames() const { return bonusTextures_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    // The credits sound (0..4) a safe escape door's prize plays at the total bet.
    static int EscapeCreditsSound(int64_t prize, int64_t totalBet);

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    uint32_t Now() const;
    void PlayOwn(VarnixSample* sample, int volume = 100);
    // An image with its top-left corner at (x, y) of the 800 x 600 screen, at its own pixel size.
    void DrawAt(const std::string& name, float x, float y, float alpha = 1.0f);
    void LoadImage(std::string& slot, const std::string& name);
    static VarnixPoint PointerPixels();

    // --- the feature state ----------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t bonusKind_ = BonusDoorPick;
    int64_t bonusTotal_ = 0;
    int32_t hoveredDoor_ = -1;
    int32_t pickedDoor_ = -1;
    uint32_t featureStart_ = 0;

    // --- the door pick ----------------------------------------------------------------------------------------
    uint8_t doorPrizeShown_[VideoSlotPomeretTables::DoorCount] = {};
    uint8_t doorPrizeGrey_[VideoSlotPomeretTables::DoorCount] = {};
    uint32_t doorPrizeTime_[VideoSlotPomeretTables::DoorCount] = {};
    uint8_t doorAnimating_ = 0;
    int32_t doorFrame_ = 0;
    uint32_t doorFrameTime_ = 0;
    int32_t picksLeft_ = 0;
    int32_t pickCount_ = 0;
    int32_t doorPrize_[VideoSlotPomeretTables::DoorCount] = {};
    int32_t doorContent_[VideoSlotPomeretTables::DoorCount] = {};
    int32_t congratsFrame_ = 0;
    uint32_t congratsFrameTime_ = 0;

    // --- the escape ---------------------------------------------------------------------------------------------
    EscapeDoor escapeDoors_[VideoSlotPomeretTables::EscapeDoorCount];
    int32_t escapeStep_ = GirlIdle;
    int32_t girlX_ = 645;
    int32_t girlY_ = 0;
    int32_t girlFacingRight_ = 0;
    int32_t girlSpeed_ = 10;
    uint32_t escapeFrameTime_ = 0;
    int32_t escapeFrame_ = 0;
    int32_t girlRunning_ = 0;
    int32_t girlFloor_ = 2;
    int32_t comeOutDoor_ = -1;
    int32_t promptIndex_ = 0;
    uint32_t girlMoveTime_ = 0;

    // --- the wild reel and the bats --------------------------------------------------------------------------------
    bool wildCells_[MaxReels][6] = {};
    int32_t wildReelFrame_ = 0;
    uint32_t wildReelFrameTime_ = 0;
    int32_t triggerFrameSeen_ = -1;
    Bat bats_[VideoSlotPomeretTables::BatCount];
    bool batsOn_ = true;
    bool batButtonHover_ = false;

    // --- textures, fonts and text areas ----------------------------------------------------------------------------
    std::string wildReelFrameNames_[VideoSlotPomeretTables::WildReelFrames];
    std::string batImages_[2];
    std::string batButtonImages_[4]; // off, off selected, on, on selected
    // The door pick.
    std::string doorBackground_, doorHover_, doorDirections_, doorChooseAnother_;
    std::string congratsFrames_[VideoSlotPomeretTables::CongratsFrames];
    std::string closedDoors_[VideoSlotPomeretTables::DoorCount];
    std::string pickNumbers_[VideoSlotPomeretTables::PickNumberImages];
    std::string exitDoorFrames_[VideoSlotPomeretTables::ExitDoorFrames];
    std::string monsterDoorFrames_[VideoSlotPomeretTables::MonsterCount][VideoSlotPomeretTables::MonsterDoorFrames];
    // The escape.
    std::string escapeBackground_, escapeChooseAnother_, escapeDirections_, gameOver_, gameOverGrey_, selectADoor_,
        pickADoor_, endBox_;
    std::string escapeDoorImages_[VideoSlotPomeretTables::EscapeStyles][2]; // closed, mouse-over
    std::string comeOutFrames_[VideoSlotPomeretTables::EscapeStyles][VideoSlotPomeretTables::ComeOutFrames];
    std::string enterFrames_[VideoSlotPomeretTables::EscapeStyles][VideoSlotPomeretTables::EnterFrames];
    std::string monsterFrames_[VideoSlotPomeretTables::EscapeStyles][VideoSlotPomeretTables::MonsterFrames];
    std::string girlIdleFrames_[VideoSlotPomeretTables::GirlIdleFrames];
    std::string girlRunFrames_[2][VideoSlotPomeretTables::GirlRunFrames];       // left, right
    std::string girlArriveFrames_[2][VideoSlotPomeretTables::GirlArriveFrames]; // left, right
    std::vector<std::string> bonusTextures_;          // every bonus-screen texture loaded, for the release
    std::unique_ptr<VarnixBitmapFont> bonusFont_;     // BONUS1FONT
    std::unique_ptr<VarnixBitmapFont> doorFont_;      // DoorFont
    std::unique_ptr<VarnixBitmapFont> doorFontGrey_;  // DoorFontGray
    std::unique_ptr<VarnixBitmapFont> bonusFontGrey_; // BONUS1FONTGray
    std::unique_ptr<VarnixTextArea> runningTotalText_;
    std::unique_ptr<VarnixTextArea> endTotalText_;
    std::unique_ptr<VarnixTextArea> prizeText_;

    // --- the sample bank
    // ----------------------------------------------------------------------------------------------
    struct PomeretSounds {
        std::unique_ptr<VarnixSample> bonusTrig[5];
        std::unique_ptr<VarnixSample> inGameTrig;
        std::unique_ptr<VarnixSample> mouseOver;
        std::unique_ptr<VarnixSample> wildReel;
        std::unique_ptr<VarnixSample> credits[5];
        std::unique_ptr<VarnixSample> doorCloses[4];
        std::unique_ptr<VarnixSample> doorOpen[4];
        std::unique_ptr<VarnixSample> monsterDoor[5];
        std::unique_ptr<VarnixSample> girlRunLoop;
        std::unique_ptr<VarnixSample> girlScream;
        std::unique_ptr<VarnixSample> girlSkid;
        std::unique_ptr<VarnixSample> monsterGrab;
        std::unique_ptr<VarnixSample> bonusMusic;
    };
    PomeretSounds sounds_;
};
