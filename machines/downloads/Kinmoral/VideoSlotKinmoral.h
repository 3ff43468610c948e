#pragma once
// VideoSlotKinmoral (game 253): the jungle hunt; five reels of three rows, 25 lines and 12 symbols, no
// free spins. A downloaded machine: textures under "Downloads/Downloads09/Kinmoral/", movies and
// sounds under "../../Slots/Downloads/Downloads09/Kinmoral/".
//   Tiger shoot (bonus game): the bonus symbol on reels 2, 3 and 4. The player picks one of five
//   pouches (2..6 shots, shuffled) and shoots into 16 hiding places: every shot deals the places
//   anew (a prize of 1..11 total bets each; from the second shot three of them hide a tiger) and is
//   judged on that deal. A prize adds to the total, a tiger doubles it.
//   Hunt (in-game bonus): the in-game bonus symbol on reels 1 and 5. The hunter walks the 5 x 3 grid
//   from the top-left cell, collecting the prize (1..6 total bets) of every cell he enters first; after
//   each move the tiger goes for him (0 % after the first move, rising to 75 % from the seventh) or
//   to a random other cell. Caught, he keeps his prizes; on the exit (the bottom-right cell, where
//   the tiger starts) they are doubled.
//   A spin holding both triggers runs the tiger shoot only (the engine asks the bonus game first).
//
// Files of the class: VideoSlotKinmoral.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Sounds.cpp, ...Loading.cpp (the staged loading and the release), ...TigerShoot.cpp (the
// bonus game's rules), ...Hunt.cpp (the in-game bonus's rules), ...Drawing.cpp (both bonus screens).
//
// Money: each feature's win is its engine total, paid by its "Bonus Paid:" or "In Game Bonus Paid:"
// record when the spin that won it is evaluated after the feature (EvaluateScatters), once. Leaving
// in the middle of either (or while its trigger shows) plays the rest at once and pays it with the
// spin: a pouch not picked is the first, the shots left go to the first place; the hunter walks on
// towards the exit (right, down, left, up: the first move not onto the tiger) until he escapes or is
// caught.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Kinmoral/VideoSlotKinmoralTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotKinmoral : public TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>;

    enum KinmoralBonusState : int32_t {
        StateNone = 0,
        // The hunt.
        HuntFadeIn = 1,
        HuntIntro = 2,
        HunterTurn = 3,
        HunterWalking = 4,
        TigerTurn = 5,
        PrizeReveal = 6,
        HunterCaught = 7,
        HunterEscaped = 8,
        HuntEndBox = 9,
        HuntFadeOut = 10,
        // The tiger shoot.
        PickPouch = 11,
        PouchReveal = 12,
        Directions = 13,
        Aim = 14,
        Shot = 15,
        PrizeShown = 16,
        PrizeFlying = 17,
        TigerSurrender = 18,
        DoubleShown = 19,
        DoubleFlying = 20,
        EndBox = 21,
    };

    enum HunterMode : int32_t {
        HunterIdle = 0,
        HunterLeaving = 1,
        HunterEntering = 2,
        HunterIsCaught = 3,
        HunterEscaping = 4
    };
    enum TigerMode : int32_t { TigerIdle = 0, TigerArriving = 1, TigerLeaving = 2 };

    static constexpr int32_t GameId = 253;
    static constexpr int StatsRecordSize = 136;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Kinmoral/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Kinmoral/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Kinmoral/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* HuntInputName = "InGameBonusRoundInputPanel";

    VideoSlotKinmoral(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotKinmoral() override;

    int32_t GetGameId() override { return GameId; }
    virtual std::string GetMachineName() { return "VideoSlotKinmoral"; }

    // --- loading and release (VideoSlotKinmoralLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void UnloadTextures() override;
    void UnloadBonusTextures();

    // --- tables --------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotKinmoralTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotKinmoralTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotKinmoralTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotKinmoralTables::SymbolInGame; }
    int GetWildSymbol() override { return VideoSlotKinmoralTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotKinmoralTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotKinmoralTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotKinmoralTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotKinmoralTables::SymbolInGame; }
    std::string GetSpinMessage() override;

    // --- evaluation and triggers -----------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckInGameBonusTrigger() override;
    bool CheckBonusGameTrigger() override;
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A trigger on show names a win of 0, not the last round's (the feature has won nothing yet).
    void OnBonusGameTriggered() override;
    void OnInGameBonusTriggered() override;

    // --- sounds (VideoSlotKinmoralSounds.cpp) ----------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;

    // --- the tiger shoot (VideoSlotKinmoralTigerShoot.cpp) ----------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusGameInputCallback(void* context, GUIEvent event);
    void OnBonusGameInput(const GUIEvent& event);
    // A left release at a point of the 800 x 600 basis.
    void ClickShootScreen(float x, float y);
    void DealTargets();
    void ChooseNextPeek();
    void FireGun();
    void UpdateHover(float x, float y);
    void UpdateGun();
    void UpdateTigerPeek();
    // A shot fired at a place: the deal of that click, the gun and the hunting sound.
    void ShootAt(int place, float x, float y);
    // The prize or the doubling of the shot reached the total: the next shot, or the end box.
    void SettleShot();
    // The shot's place judged on its deal: a prize added, or a tiger doubling the total.
    void JudgeShotAtOnce();
    // The round over: its win awarded for the spin's evaluation, the round recorded.
    void SettleTigerShoot();
    // The end box's click: the round recorded and its win awarded, back to the reels.
    void FinishTigerShoot();
    bool IsBonusRunning() const override { return bonusState_ >= PickPouch && bonusState_ <= EndBox; }
    // Leaving, insta-spin and auto play: a pouch not picked is the first; the shot on its way is
    // settled on its deal; the shots left go to place 0, each on its own deal; the round is closed.
    void PlayBonusAtOnce() override;

    // --- the hunt (VideoSlotKinmoralHunt.cpp) -------------------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    static void InGameBonusInputCallback(void* context, GUIEvent event);
    void OnInGameBonusInput(const GUIEvent& event);
    // A left release at a normalised point of the screen.
    void ClickHuntScreen(float x, float y);
    // A move of the hunter to the cell (reel, row) the player chose: refused onto the tiger.
    bool MoveHunterTo(int reel, int row);
    void ChooseTigerTarget();
    // The hunter in his target cell: the exit, the tiger's cell, or the tiger's turn.
    void HunterArrives();
    // The tiger in its target cell: the hunter caught, or the reveal.
    void TigerArrives();
    // The reveal's end: the cell's prize collected, the hunter's turn.
    void CollectHunterCell();
    // The fade-out's end: the round recorded and its win awarded, back to the reels.
    void FinishHunt();
    bool IsHuntRunning() const { return bonusState_ >= HuntFadeIn && bonusState_ <= HuntFadeOut; }
    bool IsHuntAwarded() const { return huntAwarded_; }
    // Leaving, insta-spin and auto play: the hunt played on at once from where it stands and closed.
    void PlayHuntAtOnce();
    static bool CanMove(int reel, int row, int direction);
    // The cells next to the hunter he may step onto (reel, row), the tiger's left out: his turn's
    // move boxes and the clicks they take.
    std::vector<std::pair<int, int>> HunterSteps() const;

    // --- drawing (VideoSlotKinmoralDrawing.cpp) -----------------------------------------------------------------
    void DrawBonusGameScreen() override;
    void DrawInGameBonusScreen() override;
    // For the developers' check that every control is seen: what the tiger shoot and the hunt wait
    // for a click on.
    void RegisterShootControls(uint32_t now);
    void RegisterHuntControls();
    void DrawTiger();
    void DrawCellCovers(float alpha);
    void DrawHunter(float alpha);
    void DrawHuntTiger(float alpha);
    // Texture names of the hunt's frames (the holds of the frame table applied).
    static std::string HunterFrameName(int mode, int frame);
    static std::string TigerFrameName(int mode, int frame);

    // --- statistics and leaving --------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the hunt under way is played on at once by the insta-spin's body and closed (a hunt whose
    // trigger shows, or that a spin still turning wins, is opened first by the engine); the tiger shoot
    // is settled by BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -------------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetLastCounterLoopDrawn() const { return lastCounterLoop_; }
    // The tiger shoot.
    int32_t GetPouchValue(int pouch) const { return pouchValues_[pouch]; }
    int32_t GetChosenPouch() const { return chosenPouch_; }
    int32_t GetShotsLeft() const { return shotsLeft_; }
    int32_t GetShotsFired() const { return shotsFired_; }
    int32_t GetTigersHit() const { return tigersHit_; }
    int32_t GetShootTotal() const { return bonusTotal_; }
    int32_t GetTargetPlace() const { return targetPlace_; }
    int32_t GetPrizeKind(int place) const { return prizeKinds_[place]; }
    int32_t GetPrizeValue(int place) const { return prizeValues_[place]; }
    int32_t GetTigerPlace() const { return tigerPlace_; }
    int32_t GetTigerVariant() const { return tigerVariant_; }
    bool IsPeekActive() const { return peekActive_; }
    bool IsPeekOutward() const { return peekOutward_; }
    bool IsGunFiring() const { return gunFiring_; }
    // The hunt.
    int32_t GetHunterReel() const { return hunterReel_; }
    int32_t GetHunterRow() const { return hunterRow_; }
    int32_t GetHunterTargetReel() const { return hunterTargetReel_; }
    int32_t GetHunterTargetRow() const { return hunterTargetRow_; }
    int32_t GetHunterMode() const { return hunterMode_; }
    int32_t GetHuntTigerReel() const { return tigerReel_; }
    int32_t GetHuntTigerRow() const { return tigerRow_; }
    int32_t GetHuntTigerTargetReel() const { return tigerTargetReel_; }
    int32_t GetHuntTigerTargetRow() const { return tigerTargetRow_; }
    int32_t GetHunterMoves() const { return hunterMoves_; }
    int32_t GetHuntTotal() const { return huntTotal_; }
    int32_t GetCellPrize(int cell) const { return cellPrizes_[cell]; }
    int32_t GetCellPrizeKind(int cell) const { return cellPrizeKinds_[cell]; }
    bool IsCellRevealed(int cell) const { return cellRevealed_[cell]; }
    int32_t GetDrumIndex() const { return drumIndex_; }
    bool IsDrumSwitchPending() const { return drumSwitchPending_; }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    // A sample played once or looped at volume 100 (its name noted for tests), stopped.
    void PlayOwn(VarnixSample* sample, const std::string& name);
    void LoopOwn(VarnixSample* sample, const std::string& name);
    static void StopOwn(VarnixSample* sample);
    // One of the samples, drawn with one draw of the generator (modulo the count).
    void PlayOneOf(std::unique_ptr<VarnixSample>* samples, int count, const char* stem);
    bool IsPlaying(VarnixSample* sample) const;
    void DevLog(const std::string& text) const;
    // The centre (normalised) of a hunt cell.
    VarnixPoint HuntCellCentre(int reel, int row) const;
    VarnixRect HuntCellRect(int reel, int row) const;
    // An image of the bonus screens at a point of the 800 x 600 basis (its top-left, or centred).
    void DrawBonusImage(const std::string& name, float x, float y, float alpha = 1.0f, bool centred = false) const;
    void DrawNormalisedImage(const std::string& name, const VarnixPoint& centre, float alpha) const;
    float ImageWidth(const std::string& name) const;
    float ImageHeight(const std::string& name) const;
    void ReopenDrumLoop();

    int32_t bonusState_ = StateNone;
    std::string lastPlayedSound_;

    // --- the tiger shoot -------------------------------------------------------------------------------------
    bool hotSpotHovered_ = false;
    bool shotPending_ = false; // a place was shot at and the gun has not fired yet
    bool tigerHitSoundPending_ = false;
    int32_t tigersHit_ = 0;
    int32_t shotsLeft_ = 0;
    int32_t shotsFired_ = 0;
    int32_t pouchValues_[VideoSlotKinmoralTables::PouchCount] = {2, 3, 4, 5, 6};
    int32_t chosenPouch_ = -1;
    int32_t bonusTotal_ = 0;
    int32_t targetPlace_ = -1;
    int32_t hoveredTarget_ = -1;
    int32_t prizeValues_[VideoSlotKinmoralTables::TargetCount] = {};
    int32_t prizeKinds_[VideoSlotKinmoralTables::TargetCount] = {};
    int32_t rustleStep_ = 0;
    int32_t layerShake_ = 0;
    uint32_t rustleTime_ = 0;
    bool gunFiring_ = false;
    bool gunRecoilOut_ = true;
    float gunY_ = 521.0f, gunFromY_ = 521.0f, gunToY_ = 560.0f;
    uint32_t gunMoveStart_ = 0;
    int32_t gunMoveTime_ = 100;
    bool smokeVisible_ = false;
    bool smokeFadingIn_ = false;
    uint32_t smokeStart_ = 0;
    bool smokeDriftRight_ = true;
    int32_t gunX_ = 0;
    float smokeX_ = 0.0f;
    float smokeAlpha_ = 0.0f;
    uint32_t smokeStepTime_ = 0;
    bool flashVisible_ = false;
    uint32_t flashStart_ = 0;
    float burstX_ = 0.0f, burstY_ = 0.0f;
    int32_t burstFrame_ = 0;
    uint32_t burstFrameTime_ = 0;
    int32_t tigerVariant_ = 0;
    int32_t tigerDirection_ = 0;
    int32_t tigerLayer_ = 0;
    int32_t tigerPlace_ = 0;
    int32_t surrenderFrame_ = 0;
    bool peekActive_ = false;
    bool peekOutward_ = false;
    bool surrenderActive_ = false;
    bool surrenderAnimating_ = true;
    bool surrenderWaiting_ = false;
    uint32_t surrenderFrameTime_ = 0;
    uint32_t peekTime_ = 0;
    int32_t peekDelay_ = 1000;
    float tigerX_ = 0, tigerY_ = 0, tigerFromX_ = 0, tigerFromY_ = 0, tigerToX_ = 0, tigerToY_ = 0;
    bool itemFadingIn_ = false;
    bool itemFadingOut_ = false;
    int32_t itemValue_ = 0;
    float itemDrawX_ = 0, itemDrawY_ = 0;
    float itemX_ = 0, itemY_ = 0, itemFromX_ = 0, itemFromY_ = 0, itemToX_ = 0, itemToY_ = 0;
    uint32_t itemFlightStart_ = 0;
    int32_t itemFlightTime_ = 500;
    uint32_t itemStart_ = 0;
    uint32_t stateStart_ = 0;

    // --- the hunt --------------------------------------------------------------------------------------------
    bool huntAwarded_ = false;
    bool drumSwitchPending_ = false;
    bool cellRevealed_[VideoSlotKinmoralTables::HuntCells] = {};
    int32_t drumIndex_ = 0;
    int32_t cellPrizeKinds_[VideoSlotKinmoralTables::HuntCells] = {};
    int32_t cellPrizes_[VideoSlotKinmoralTables::HuntCells] = {};
    int32_t hunterMoves_ = 0;
    int32_t revealPauses_ = 0;
    int32_t huntTotal_ = 0;
    int32_t hunterRow_ = 0, hunterTargetRow_ = -1, hunterReel_ = 0, hunterTargetReel_ = -1;
    int32_t hunterMode_ = HunterIdle;
    int32_t hunterFrame_ = 0;
    uint32_t hunterFrameTime_ = 0;
    int32_t tigerRow_ = 2, tigerTargetRow_ = -1, tigerReel_ = 4, tigerTargetReel_ = -1;
    int32_t tigerMode_ = TigerIdle;
    int32_t tigerFrame_ = 0;
    uint32_t tigerFrameTime_ = 0;
    bool moveBoxBlink_ = false;
    uint32_t moveBoxBlinkTime_ = 0;
    bool exitBlink_ = false;
    uint32_t exitBlinkTime_ = 0;

    // --- art, fonts and text areas ---------------------------------------------------------------------------
    std::vector<std::string> ownTextures_; // every texture the bonus screens loaded
    std::string jungleLayers_[VideoSlotKinmoralTables::LayerCount];
    std::string pouchNumberImages_[VideoSlotKinmoralTables::PouchCount][2];
    std::string prizeImages_[VideoSlotKinmoralTables::ShootPrizeKinds];
    std::string shotBurstImages_[VideoSlotKinmoralTables::ShotBurstFrames];
    std::string surrenderImages_[4][VideoSlotKinmoralTables::SurrenderFrames];
    std::string twoXImage_, bonusAmountImage_, bulletImage_, continueImage_, directionsImage_, fireImage_,
        gunBarrelImage_, crosshairImage_, crosshairHotImage_;
    std::string pouchSelectImages_[VideoSlotKinmoralTables::PouchCount];
    std::string pouchBoxImage_, shotsLeftImage_, smokeImage_;
    std::string tigerImages_[VideoSlotKinmoralTables::TigerVariants][4];
    std::string endBoxImage_, sorryImage_, congratsTigerImage_, congratsTigersImage_;
    std::string cellCoverTexture_, collectTexture_, congratsBoxImage_, exitImage_, exitBlinkImage_, inGameCaseTexture_,
        inGameDirectionsImage_, sorryBoxImage_, tigersTurnImage_, yourTurnImage_;
    std::string moveBoxTextures_[2];
    std::string cellPrizeTextures_[VideoSlotKinmoralTables::HuntPrizeKinds];
    std::unique_ptr<VarnixBitmapFont> bigDigitFont_;
    std::unique_ptr<VarnixBitmapFont> smallDigitFont_;
    std::unique_ptr<VarnixTextArea> endTotalText_, runningTotalText_, prizeValueText_, huntTotalText_;
    std::unique_ptr<VarnixTextArea> cellPrizeTexts_[VideoSlotKinmoralTables::HuntCells];

    // --- sounds ----------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> inGameTriggerSound_;
    std::unique_ptr<VarnixSample> huntingSound_;
    std::unique_ptr<VarnixSample> hunterRefuseSounds_[3];
    std::unique_ptr<VarnixSample> hunterEscapeSounds_[3];
    std::unique_ptr<VarnixSample> directHunterSounds_[3];
    std::unique_ptr<VarnixSample> drumLoops_[2];
    std::unique_ptr<VarnixSample> tigerAttackSounds_[4];
    std::unique_ptr<VarnixSample> suspenseSound_;
    std::unique_ptr<VarnixSample> hunterCaughtSound_;
    std::unique_ptr<VarnixSample> grassMoveSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> jungleSound_;
    std::unique_ptr<VarnixSample> fireGunSound_;
    std::unique_ptr<VarnixSample> tigerHitSound_;
};
