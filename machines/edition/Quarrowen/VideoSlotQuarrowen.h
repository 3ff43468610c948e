#pragma once
// VideoSlotQuarrowen (game 268): a sea and lighthouse machine of five reels, three rows, 20 lines
// and 11 symbols, with two features.
//   Lighthouse free spins: 3, 4 or 5 scatters give 7, 10 or 15 free spins. Before the first one the
//   player switches each reel's lighthouse ON or OFF; every stop of every reel carries a dark or a
//   light mark, and each winning cell whose mark matches its reel's lighthouse adds 1 to the win's
//   multiplier. After every free spin the player may respin one reel, which breaks its lighthouse
//   for the rest of the round.
//   Boat bonus: three Bonus symbols (reels 1, 3 and 5 only) start it. Each click turns the beam,
//   which stops on one of eight positions: a boat there is saved and pays the total bet times the
//   multiplier of the saves in a row (2, 3, 5, 7, 10, 15, 20, 50); an empty position pays the total
//   bet once, breaks the row and sinks one or two boats. It ends when no boat is afloat.
//
// Files of the class: VideoSlotQuarrowen.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Lights.cpp (the free spins' lighthouses, marks, respin choice and pop-ups),
// ...Boats.cpp (the boat bonus's rules and screen).
//
// The bonus's winnings are the engine's bonus-game total (bonusGameTotal_): the spin's evaluation
// adds them as the "Bonus Paid:" record. Leaving in the middle of the bonus pays what the tags have
// paid so far and what they still carry (a credit tag on its way with its multiplier).
#include "slots/video/VideoSlotMachine.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Quarrowen/QuarrowenBeam.h"
#include "machines/edition/Quarrowen/QuarrowenBoat.h"
#include "machines/edition/Quarrowen/QuarrowenMultiplierPop.h"
#include "machines/edition/Quarrowen/QuarrowenPrizeTag.h"
#include "machines/edition/Quarrowen/VideoSlotQuarrowenTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotQuarrowen : public VideoSlotMachine {
public:
    enum QuarrowenFeatureState : int32_t {
        FeatureIdle = 0,
        FreeSpinIntroPending = 1,
        FreeSpinIntroShowing = 2,
        ChoosingLights = 3,
        FreeSpinIntroClosing = 4,
        ChoosingRespin = 5,
        Respinning = 6,
        BonusAwaitingSpin = 7,
        BonusBeamSpinning = 8,
        BonusResolving = 9,
        BonusFinished = 10,
    };

    enum LighthouseState : int32_t {
        LighthouseOff = 0,
        LighthouseOn = 1,
        LighthouseBreaking = 2,
        LighthouseBroken = 3,
    };
    enum BoatState : int32_t {
        BoatHidden = 0,
        BoatAfloat = 1,
        BoatSinking = 2,
        BoatDrifting = 3,
        BoatTurning = 4,
        BoatLeaving = 5,
        BoatGone = 6,
    };
    enum PrizeTagState : int32_t {
        TagShowing = 0,
        TagGathering = 1,
        TagFlyingToTotal = 2,
        TagFadingOut = 3,
        TagPaid = 4,
    };

    static constexpr int32_t GameId = 268;
    static constexpr int StatsRecordSize = 136;
    static constexpr int BoatCount = VideoSlotQuarrowenTables::BoatCount;
    static constexpr int KeepSpinTarget = 5;
    // Offsets of the record's own blocks.
    static constexpr int OffsetFreeSpinRounds = 88;
    static constexpr int OffsetBonusRounds = 112;

    VideoSlotQuarrowen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotQuarrowen() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotQuarrowen"; }

    // The statistics page of game 268 (shared with game 275): the bonus block, then the free spins.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadFeatureStep();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotQuarrowenTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotQuarrowenTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotQuarrowenTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotQuarrowenTables::SymbolScatter; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotQuarrowenTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotQuarrowenTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotQuarrowenTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotQuarrowenTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return VideoSlotQuarrowenTables::SymbolScatter; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetSpinMessage() override;
    std::string GetFreeSpinReelPlateName() override { return "Quessaly/Quarrowen/Gfx/ReelPlateFreeSpins.jpg"; }

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    int GetForcedStop(int reel) override;
    int GetReelStopDelay(int reel) override;
    // The base game alone: a bonus total waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the free spins' lighthouses ------------------------------------------------------------------
    void RandomizeLights();
    // The light multiplier of a win: 1 plus one for every counted cell whose mark matches the state
    // of its reel's lighthouse (a breaking or broken lighthouse matches nothing).
    int GetWinLightMultiplier(const WinRecord& win);
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void OnSpinStarted() override;
    void ShowNextWin() override;
    void HighlightWins() override;
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;
    void UpdateLighthouses();
    void DrawLighthouses();
    void BreakLighthouse(int reel);
    void FadeLighthouses(float from, float to, uint32_t ms);
    void FadeStopOverlays(float from, float to, uint32_t ms);
    void ShowWinMultiplierPops();
    void ResetMultiplierPops();
    void UpdateMultiplierPops();
    void DrawMultiplierPops();
    // Whether a counted cell of reel `reel` at row `row` (1..3) matches its lighthouse.
    bool CellMatchesLight(int reel, int row) const;
    int CountIntactLighthouses() const;
    // Begins the free spins as the engine would once the light choice is made.
    void BeginFreeSpinsAfterIntro();
    // Respins one reel from the respin choice (the reel's lighthouse breaks).
    void RespinReel(int reel);
    void KeepSpin();
    // The reel with an intact lighthouse whose cell holds the point, or -1.
    int GetRespinReelAt(const VarnixPoint& point) const;
    // The free spins' click areas, for the developers' check that every control is seen.
    void RegisterFeatureControls();

    // --- the boat bonus -------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void PlaceBoats();
    void SetBoatState(int boat, int state);
    int CountBoatsAfloat() const;
    int PickBoatAfloat();
    int UpdateBoats();
    void DrawBoats();
    void ResetBeam();
    void StartBeamSpin();
    int UpdateBeam();
    void DrawBeam();
    int GetBeamSector(float angle) const;
    // The outcome of a beam stopped on `position` (a save or a miss).
    void ResolveBeamStop(int position);
    void AddPrizeTag(float x, float y, bool isMultiplier, int64_t value, bool gathers, int32_t multiplier,
                     int position);
    int UpdatePrizeTags();
    void DrawPrizeTags();
    void ClearPrizeTags();
    void RecordBonusRound();
    // The bonus total with what the tags on their way still carry (their multipliers applied).
    int64_t GetBonusTotalWithTagsInFlight() const;
    // Every tag paid into the total at once (the developer's insta-spin).
    void PayAllTagsNow();
    // A new bonus round's rules: the total and the row of saves cleared, the boats placed, the beam
    // set (the screen's opening, StartBonusGame, and a bonus won by a free spin played at once).
    void OpenBonusRound();
    // Beam stops drawn and resolved until no boat is afloat (the developer's insta-spin's body).
    void PlayBeamStopsAtOnce();
    // The rest of the bonus at once: beam stops until no boat is afloat, every tag paid, the round
    // recorded and the screen closed (the developer's insta-spin).
    void PlayBonusAtOnce();
    // A bonus won by a free spin played at once, played out by the same body with no screen: the
    // round opened, its beam stops played, its tags paid and the round recorded; the spin's
    // evaluation pays its total.
    void PlayBonusOfFreeSpinAtOnce();
    // The end of a bonus round: every tag paid into the total and the round recorded once.
    void SettleBonusRound();
    void FinishBonus();
    void OnFeatureInput(const GUIEvent& event);
    static void FeatureInputCallback(void* context, GUIEvent event);

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the boat bonus on screen played out at once (PlayBonusAtOnce, the insta-spin's body),
    // a respin choice kept as the insta-spin keeps it, a respin under way landed on its drawn stop and
    // ended as its landing ends it (EndRespin); the engine then plays the free spins left at once.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once (leaving): a retrigger adds its spins, a boat bonus the spin starts
    // is played out at once as the insta-spin plays it, then the spin's wins with the bonus's total.
    void EvaluateFreeSpinAtOnce() override;
    // A respin's end: the scatters still in view add their spins again and the reels come back.
    void EndRespin();

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetLighthouse(int reel) const { return lighthouses_[reel]; }
    int32_t GetStopMark(int reel, int stop) const { return stopMarks_[reel][stop]; }
    const QuarrowenBoat& GetBoat(int boat) const { return boats_[boat]; }
    const QuarrowenBeam& GetBeam() const { return beam_; }
    const std::vector<QuarrowenPrizeTag>& GetPrizeTags() const { return prizeTags_; }
    int32_t GetHitCount() const { return hitCount_; }
    int32_t GetBeamStopPosition() const { return beamStopPosition_; }
    int32_t GetScatterLandingCount() const { return scatterLandings_; }
    // The counter loop drawn last, numbered from 1 as its sound is; -1 before the first.
    int32_t GetLastCounterLoop() const { return lastCounterLoop_ < 0 ? -1 : lastCounterLoop_ + 1; }
    int32_t GetLastKeeperSound() const { return lastKeeperSound_; }
    int32_t GetHoveredTarget() const { return hoveredTarget_; }
    const QuarrowenMultiplierPop& GetMultiplierPop(int reel) const { return pops_[reel]; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Quarrowen/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Quarrowen/Sounds/";
    static constexpr const char* ImageFolder = "Quarrowen/Gfx/";

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    bool Insta() const { return developerMode_ && instaSpin_; }
    // The developer's insta-spin, or a feature one of its spins started: such a free-spin round
    // skips the light choice and keeps every spin, such a boat bonus plays at once, also when the
    // insta-spin is switched off before they end.
    bool PlaysItself() const { return Insta() || roundPlaysItself_ || bonusPlaysItself_; }
    void LoadSymbolMovie(int symbol);
    void SetBonusState(int32_t state);
    void ShowBonusPrompt();

    // --- the free spins --------------------------------------------------------------------------------
    int32_t featureState_ = FeatureIdle;
    int32_t lighthouses_[5] = {};
    int32_t stopMarks_[5][VideoSlotQuarrowenTables::StripLength] = {};
    int32_t hoveredTarget_ = -1;
    int32_t respinReel_ = -1;
    bool roundPlaysItself_ = false;
    bool bonusPlaysItself_ = false;
    MoveableItem lighthouseAlpha_;
    MoveableItem overlayAlpha_;
    VarnixMovingTexture introPopup_;
    QuarrowenMultiplierPop pops_[5];
    std::unique_ptr<VarnixTextArea> popTexts_[5];
    std::unique_ptr<VarnixBinkVideo> breakMovie_;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[30];
    std::string freeSpinImages_[16];

    // --- the boat bonus ----------------------------------------------------------------------------------
    std::vector<QuarrowenPrizeTag> prizeTags_;
    QuarrowenBoat boats_[BoatCount];
    QuarrowenBeam beam_;
    int32_t beamStopPosition_ = 0;
    int32_t hitCount_ = 0;
    int32_t hoveredRoof_ = -1;
    bool roofBlink_ = false;
    uint32_t roofBlinkTimer_ = 0;
    uint8_t bonusOwed_ = 0;      // a bonus ran for the spin on the reels and its total is not paid yet
    bool bonusRecorded_ = false; // the running bonus round is in the statistics already
    VarnixMovingTexture clickToSpin_;
    VarnixMovingTexture promptArrow_;
    VarnixMovingTexture congratsPopup_;
    static constexpr int BonusImageCount = 7;
    std::string bonusImages_[BonusImageCount];
    std::unique_ptr<VarnixBinkVideo> boatMovies_[4][3];
    std::unique_ptr<VarnixBinkVideo> rockMovie_;
    std::unique_ptr<VarnixBinkVideo> beamMovie_;
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    std::unique_ptr<VarnixBitmapFont> creditFont_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> finalTotalText_;

    // --- sounds ------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    int32_t lastKeeperSound_ = -1;
    int32_t scatterLandings_ = 0;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
    std::unique_ptr<VarnixSample> bonusLandingSounds_[3];
    std::unique_ptr<VarnixSample> scatterLandingSounds_[5];
    std::unique_ptr<VarnixSample> lightOffSound_;
    std::unique_ptr<VarnixSample> lightOnSound_;
    std::unique_ptr<VarnixSample> respinSound_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> creditsSounds_[3];
    std::unique_ptr<VarnixSample> lighthouseLoopSound_;
    std::unique_ptr<VarnixSample> lighthouseStopSound_;
    std::unique_ptr<VarnixSample> oceanSound_;
    std::unique_ptr<VarnixSample> shipSinkSound_;
    std::unique_ptr<VarnixSample> lightBreakSound_;
    std::unique_ptr<VarnixSample> tugBoatSound_;
};
