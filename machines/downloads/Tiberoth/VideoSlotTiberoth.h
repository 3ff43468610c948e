#pragma once
// VideoSlotTiberoth (game 120, download pack 8): a schoolyard snowball fight on five reels of three
// rows, 20 lines, 4 pay-chart pages and 11 symbols. Textures under
// "Downloads/Downloads08/Tiberoth/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads08/Tiberoth/".
//
// Lines: the run from reel 1 with the Wild standing in for all but the Scatter and the Bonus
// symbol; a symbol's win with a Wild in its run pays double (and sets the wild-win flag); the
// leading Wilds pay their own row (one Wild alone pays 1) when that pays strictly more than the
// doubled symbol. The Scatter pays anywhere: 3, 4 or 5 in view pay 3, 20 or 100 total bets.
//
// Features: three or more Bonus symbols from reel 1 along a played line start the snowball fight
// (the bonus game); the SnowballBonus anywhere on reel 5 starts the on-reels special (the in-game
// bonus). When one spin starts both, the fight runs first and its "Bonus Paid:" record is held back
// (HeldBackBonusWin) until the special has ended, and both are paid with the spin.
//
// Money: the special's award is its "In Game Bonus Paid:" record, paid with its spin. Leaving from a
// feature's trigger on plays it out at once: the fight as the developer's insta-spin plays it (the
// first pile, every throw made at once, the first multiplier snowball offered), the special with the
// picks left made on the first splattered cells not picked; both are paid with the spin, once.
//
// Files of the class: VideoSlotTiberoth.cpp (construction, tables, symbols, evaluation, triggers,
// statistics, leaving), ...Special.cpp (the on-reels special), ...Sounds.cpp (names, the Bonus anticipation, the win
// sound and the stinger); the tables in VideoSlotTiberothTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, then 4
// pages), the line run (RunOfLine, ChooseLinePay), the symbol roles (IsSymbol, Symbol), the line
// trigger (CheckLineBonusTrigger), reel 5's trigger and the feature records
// (CheckInGameBonusSymbolOnReelFive, MakeBonusLineOrEngineFeatureWin, as VideoSlotPomeret), the
// held-back fight win (HeldBackBonusWin's EndBonusScreen and EndInGameBonusScreen), the win sound
// (LargestSoundedWin), the developer outcomes (TableForcedStop), the counter stinger
// (PlayCounterStinger), the 136-byte record's session and world switch (BeginTwoFeatureStatsSession,
// EndTwoFeatureStatsSession, SwitchMoneyWorldReloadingStats), the feature blocks (RecordFeatureRound,
// RecordInGameBonusRound) and the denomination of the stored record (LoadStoredStats).
#include "machines/downloads/Tiberoth/VideoSlotTiberothTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "engine/MoveableItem.h"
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

class VideoSlotTiberoth : public HeldBackBonusWin<TwentyLineReset<VideoSlotMachine>> {
public:
    using Base = HeldBackBonusWin<TwentyLineReset<VideoSlotMachine>>;

    static constexpr int32_t GameId = VideoSlotTiberothTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotTiberothTables::StatsRecordSize;

    // The feature screens' states (one number for the fight and the special).
    enum TiberothBonusState : int32_t {
        BonusIdle = 0,
        FightChoosingPile = 2,
        FightPileOpening = 3,
        FightOtherPilesOpening = 4,
        FightMeterFilling = 5,
        FightWaitingForStart = 6,
        FightThrowing = 7,
        FightBoxesAppearing = 8,
        FightChoosingBox = 9,
        FightBoxOpening = 10,
        FightOtherBoxesOpening = 11,
        FightFinalWinnings = 12,
        SpecialFlying = 13,
        SpecialPicking = 14,
        SpecialPause = 15,
        SpecialRevealing = 16,
        SpecialFading = 17,
        FightLost = 18,
    };

    // A kid of either team in the snowball fight.
    enum ThrowerState : int32_t {
        ThrowerHome = 0, // at home or walking back
        ThrowerStepping = 1,
        ThrowerThrowing = 2,
        ThrowerDown = 4,
        ThrowerHit = 5,
        ThrowerFalling = 6, // boots up (the player's team)
        ThrowerOut = 7,
    };
    struct SnowballThrower {
        int32_t state = ThrowerHome;
        int32_t colour = 0;
        MoveableItem motion;
        bool released = false;
        bool knockedOut = false;
        bool targeted = false;
    };
    // A snowball thrown in the fight; it owns its value label.
    enum ThrownSnowballState : int32_t {
        BallSettled = 0,
        BallFlying = 1,
        BallSplattering = 2,
        BallBlinking = 3,
        BallToCounter = 4,
        BallFading = 5,
    };
    static constexpr int32_t HitKid = 6; // the landing kind of a snowball aimed at a kid
    struct ThrownSnowball {
        int32_t state = BallSettled;
        int32_t kind = 0;
        MoveableItem flight;
        MoveableItem target;
        int32_t value = 0;
        float endScale = 1.0f;
        int32_t targetIndex = -1;
        MoveableItem fade;
        bool visible = true;
        int32_t blinkCount = 0;
        uint32_t blinkTime = 0;
        int32_t splatFrame = 0;
        uint32_t splatFrameTime = 0;
        std::unique_ptr<VarnixTextArea> valueLabel;
    };

    // A snowball of the on-reels special.
    enum FlyingSnowballState : int32_t {
        SnowballWaiting = 0,
        SnowballGone = 1,
        SnowballFlying = 2,
        SnowballSplattered = 3,
        SnowballRevealed = 4,
        SnowballPickedRevealing = 5,
        SnowballRevealingUnpicked = 6,
        SnowballFading = 7,
        SnowballDone = 8,
    };
    struct FlyingSnowball {
        int32_t state = SnowballWaiting;
        MoveableItem flight;
        MoveableItem target; // its position only
        MoveableItem reveal; // x: 0..1 of the splat and value reveals
        int32_t reel = -1;   // 0..4 for one that splatters, -1 for one that flies past
        int32_t row = -1;    // 1..3, or -1
        int32_t delayMs = 0;
        int32_t value = 0; // credits: the total bet x 1 or x 5
        bool picked = false;
    };

    // A counter-sound tier of the win stinger.
    struct Stinger {
        const char* endSound;
        const char* loopSound;
        double loopMs;
    };
    // The tier of a base-game win of `ratio` total bets.
    static Stinger StingerForRatio(int64_t ratio);

    VideoSlotTiberoth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTiberoth() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTiberoth"; }

    // The statistics page of game 120: the common rows, the fight's block at 88 ("Bonus ...") and
    // the special's block at 112 ("In Game ...").
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables and symbols ----------------------------------------------------------------------------
    // The shared 20-line reset, then 4 pay-chart pages, no feature running and no held-back win.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    bool IsWild(int symbol) override { return IsSymbol<VideoSlotTiberothTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotTiberothTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotTiberothTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotTiberothTables::SymbolSnowballBonus>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotTiberothTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotTiberothTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotTiberothTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotTiberothTables::SymbolSnowballBonus>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotTiberothTables::SymbolWild>(); }

    // --- evaluation and triggers ----------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- drawing (VideoSlotTiberothDrawing.cpp) ------------------------------------------------------------
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;

    // --- loading and release (VideoSlotTiberothLoading.cpp) -------------------------------------------------
    void LoadStep() override;
    // Loading stages 50 to 95: the input panels, the fonts and labels, the fight's art and movies.
    void LoadBonusAssets();
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- sounds (VideoSlotTiberothSounds.cpp) ----------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- the snowball fight (VideoSlotTiberothFight.cpp) ------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A click at (x, y) (normalised screen units) on the fight's screen; false when it did nothing.
    bool ClickFightAt(float x, float y);
    // The final window's click: the fight's win, its record, its round, back to the reels.
    void FinishFight();
    // The fight played out at once from where it stands, every window answered as the developer's
    // insta-spin answers it and every throw made at once; the final window clicked (the developer's
    // insta-spin, auto play and leaving).
    void PlayFightAtOnce();
    // The snowballs in the kids' hands thrown and every snowball on its way landed at once.
    void LandSnowballsAtOnce();
    // One throw of a team made and landed at once.
    void ThrowAtOnce(bool player);
    void SetUpMultiplierBoxes(int standingOpponents);
    int CountStandingKids() const;
    int CountStandingOpponents() const;
    bool IsFightRunning() const;
    static VarnixPoint KidHome(int kid);
    static VarnixPoint OpponentHome(int kid);
    // The hit areas of the piles and the multiplier snowballs (normalised).
    static VarnixRect PileRect(int pile);
    static VarnixRect BoxRect(int box);

    // --- the on-reels special (VideoSlotTiberothSpecial.cpp) ---------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void LaunchSpecialSnowballs();
    void UpdateSpecialSnowballs();
    // A pick at (x, y) (normalised screen units) while picking; false when it picked nothing.
    bool ClickSpecialAt(float x, float y);
    // The award counted, the round recorded, back to the reels (the spin evaluated with the award).
    void FinishSpecial();
    // The snowballs in the air land, the picks left are made on the first splattered cells not
    // picked, and every pick's value is counted; the award is returned.
    int64_t PlaySpecialAtOnce();
    bool IsSpecialRunning() const { return bonusState_ >= SpecialFlying && bonusState_ <= SpecialFading; }

    // --- leaving ------------------------------------------------------------------------------------------
    // The fight or the special under way played out at once (the engine opens one whose trigger shows
    // and lands a spin still turning first).
    bool PlayOwedFeatureAtOnce() override;
    // The engine's cash-out: a held-back fight record is paid when the special is played out.
    void CashOut(bool leaving) override;

    // --- statistics -------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The finished fight's round into the block at 88 (its win is bonusGameTotal_).
    void RecordBonusGameRound();

    // --- read access for tests and tools ----------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    // The anticipation files played since the machine started (1..5), for tests and tools.
    const std::vector<int>& GetBonusTriggerSoundsPlayed() const { return bonusTriggerSoundsPlayed_.Entries(); }
    int GetInGameTriggerSoundsPlayed() const { return inGameTriggerSoundsPlayed_; }
    // Every texture of the machine's own loaded from stage 25 on (overlays, the special, the fight).
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }
    int32_t GetPileCount(int pile) const { return pileCounts_[pile]; }
    int32_t GetChosenPile() const { return chosenPile_; }
    int32_t GetChosenBox() const { return chosenBox_; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    bool IsBoxAvailable(int box) const { return boxAvailable_[box]; }
    int32_t GetBoxMultiplier(int box) const { return boxMultipliers_[box]; }
    int32_t GetWarWinnings() const { return warWinnings_; }
    int32_t GetFightTotal() const { return bonusTotal_; }
    int32_t GetPlayerSnowballsLeft() const { return playerSnowballsLeft_; }
    int32_t GetOpponentSnowballsLeft() const { return opponentSnowballsLeft_; }
    const SnowballThrower& GetKid(int kid) const { return kids_[kid]; }
    const SnowballThrower& GetOpponent(int kid) const { return opponents_[kid]; }
    const std::vector<ThrownSnowball>& GetKidSnowballs() const { return kidSnowballs_; }
    const std::vector<ThrownSnowball>& GetOpponentSnowballs() const { return opponentSnowballs_; }
    const std::vector<FlyingSnowball>& GetSpecialSnowballs() const { return specialSnowballs_; }
    int32_t GetSpecialAward() const { return specialAward_; }
    int32_t GetSpecialPicks() const { return specialPicks_; }
    int32_t GetSpecialLanded() const { return specialLanded_; }
    int32_t GetSpecialLastPick() const { return specialLastPick_; }
    int32_t GetSpecialHovered() const { return specialHovered_; }

protected:
    static std::string Sound(const std::string& name);
    // A developer's log line "Dev Mode: Tiberoth " + text (developer mode only).
    void DevLog(const std::string& text) const;
    static std::string Gfx(const std::string& name);
    static std::string FightImage(const std::string& name);
    void DrawSpecialSnowballs();
    void DrawTeam(bool player);
    void DrawFightSnowballs(bool player);
    void DrawFightWindow();
    // For the developers' check that every control is seen: what the fight and the special wait for a
    // click on.
    void RegisterFightControls();
    void RegisterSpecialControls();
    // A 231 x 30 label centred on (0, 0) in the bonus font, centred both ways, empty.
    std::unique_ptr<VarnixTextArea> MakeBonusLabel() const;
    // A texture of the machine's own, loaded and kept for the release.
    void LoadOwnTexture(std::string& slot, const std::string& name);

    static bool Stands(const SnowballThrower& kid);
    // One team's throw attempt and its kids' steps (the player's team or the opposing one).
    void UpdateTeam(bool player);
    void ThrowKidSnowball(int kid);
    void ThrowOpponentSnowball(int kid);
    int32_t DrawLandingKind(bool otherTeamStands);
    void UpdateKidSnowballs();
    void UpdateOpponentSnowballs();
    bool AnySnowballActive() const;
    void UpdateFightEnd();
    int CountTriggerBonusSymbols();
    int FindPileAt(float x, float y) const;
    int FindBoxAt(float x, float y) const;
    void PlayImpact(std::unique_ptr<VarnixSample>* sounds, int files, int file);
    void PlayKidImpact();

    void PickSpecialSnowball(int index);
    void PlaySnowballImpact();
    // The first splattered snowball, in list order, not picked and still pickable whose cell holds
    // (x, y); -1 none.
    int FindPickableSnowball(float x, float y);
    bool AllSnowballsIn(int32_t a, int32_t b) const;

    int32_t bonusState_ = BonusIdle;

    // --- the snowball fight
    int32_t bonusTotal_ = 0;
    int32_t warWinnings_ = 0;
    int32_t hoveredItem_ = -1;
    int32_t chosenPile_ = -1;
    int32_t pileCounts_[5] = {};
    MoveableItem panelFade_;
    MoveableItem resultFade_;
    int32_t playerSnowballsLeft_ = 0;
    int32_t opponentSnowballsLeft_ = 0;
    uint32_t meterTickTime_ = 0;
    uint32_t lastKidThrowTime_ = 0;
    int32_t kidThrowInterval_ = 250;
    uint32_t lastOpponentThrowTime_ = 0;
    int32_t opponentThrowInterval_ = 300;
    int32_t chosenBox_ = -1;
    bool boxAvailable_[VideoSlotTiberothTables::BoxCount] = {};
    int32_t boxMultipliers_[VideoSlotTiberothTables::BoxCount] = {};
    SnowballThrower kids_[5];
    SnowballThrower opponents_[5];
    std::vector<ThrownSnowball> kidSnowballs_;
    std::vector<ThrownSnowball> opponentSnowballs_;
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixBitmapFont> bonusFontDark_;
    std::unique_ptr<VarnixBinkVideo> kidThrowMovies_[5][5];
    std::unique_ptr<VarnixBinkVideo> kidBootsMovies_[5][5];
    std::unique_ptr<VarnixBinkVideo> opponentThrowMovies_[5][5];
    std::unique_ptr<VarnixBinkVideo> kidStarsMovie_;
    std::unique_ptr<VarnixBinkVideo> opponentStarsMovie_;
    std::unique_ptr<VarnixBinkVideo> arrowMovie_;
    std::unique_ptr<VarnixTextArea> winningsLabel_;
    std::unique_ptr<VarnixTextArea> pileLabels_[5];
    std::unique_ptr<VarnixTextArea> boxLabels_[VideoSlotTiberothTables::BoxCount];
    std::unique_ptr<VarnixTextArea> finalMultiplierLabel_;
    std::unique_ptr<VarnixTextArea> finalTotalLabel_;
    std::unique_ptr<VarnixTextArea> specialValueLabels_[5][6];
    std::string snowCapsTexture_, snowflakesLeftTexture_, snowflakesRightTexture_;
    std::string flyingSnowballTexture_, pickMeTexture_, splatterTexture_;
    std::vector<std::string> ownTextures_; // every texture of the machine's own loaded, for the release

    // --- the on-reels special
    int32_t specialAward_ = 0;
    int32_t specialPicks_ = 0;
    int32_t specialLanded_ = 0;
    int32_t specialLastPick_ = -1;
    int32_t specialHovered_ = -1;
    std::vector<FlyingSnowball> specialSnowballs_;

    std::unique_ptr<VarnixSample> bonusTriggerSounds_[5];
    std::unique_ptr<VarnixSample> inGameTriggerSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> pickemCreditsSounds_[5];
    std::unique_ptr<VarnixSample> snowballImpactSounds_[60]; // copy c, file n at c x 6 + n - 1
    std::unique_ptr<VarnixSample> impactCreditsSounds_[30];  // copy c, file n at c x 3 + n - 1
    std::unique_ptr<VarnixSample> kidImpactSounds_[24];
    std::unique_ptr<VarnixSample> multiplierSounds_[6];
    std::unique_ptr<VarnixSample> snowballsAppearSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> playgroundAmbience_;
    PlayedSoundLog<int> bonusTriggerSoundsPlayed_;
    int inGameTriggerSoundsPlayed_ = 0;
};
