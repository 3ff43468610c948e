#pragma once
// VideoSlotDidivizadev (game 272): a fiesta machine of five reels, three rows, 25 lines and 11
// symbols, with three pinatas (A, B, C) that collect candy.
//   Candy pick'em (the in-game bonus): three or more Scatters outside free spins give one pick per
//   Scatter beyond two; each picked Scatter holds 2 to 6 candies that fly into random pinatas. It
//   pays nothing itself; the spin's own wins are paid after it.
//   Free spins: three Bonus symbols (reels 1, 3 and 5 only) give ten free spins. The player picks
//   one Bonus symbol, which reveals the pinata that goes along. After every free spin in which that
//   pinata holds candy the player may whack it: 1 to 4 candies become wild cells that count for
//   that spin's lines only.
//
// Files of the class: VideoSlotDidivizadev.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Pinatas.cpp (the pinatas, the candy pick'em, flying candies, celebrations),
// ...FreeSpins.cpp (the trigger, the Bonus-symbol pick, the reel screen's update and foreground,
// the end of the free spins), ...Whack.cpp (the whack screen, candy particles, landing wilds).
// Tables are in VideoSlotDidivizadevTables; the OGRE side of the candy particles in
// DidivizadevCandyParticles.
//
// Money: the pick'em and the whack are in-game bonuses of the spin that opened them; the engine
// evaluates that spin when they end (EndInGameBonusScreen), so every win is paid once. Leaving
// plays what the player has won out at once, every choice not yet made taken as the developer's
// insta-spin takes it (PlayOwedFeatureAtOnce): the candy picks left made and their candies in the
// pinatas, the pinata of free spins picked, a whack not yet chosen whacked and its wilds landed;
// free spins won and not played are played at once by the engine (PlayFreeSpinsAtOnce), each
// whacking its pinata as the insta-spin would (EvaluateFreeSpinAtOnce).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Didivizadev/DidivizadevCandyParticles.h"
#include "machines/edition/Didivizadev/VideoSlotDidivizadevTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotDidivizadev : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotDidivizadevTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotDidivizadevTables::StatsRecordSize;
    static constexpr int GridCells = MaxReels * CellsPerReel; // reel x 6 + row
    static constexpr uint32_t BlinkMs = 650;                  // the "pick one" cells blink
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Didivizadev/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Didivizadev/Sounds/";
    static constexpr const char* ResourceGroup = "Didivizadev";
    static constexpr const char* ParticleFolder = "../../Slots/Quessaly/Didivizadev/Gfx";
    static constexpr const char* CellLandingMovie = "../../Slots/Quessaly/Gallivrin/Gfx/Symbols/BonusLand.bik";
    static constexpr const char* AwardFontImage = "Slots/Quessaly/Didivizadev/Fonts/PinataAwardFont27x64.png";
    static constexpr const char* GreyFontImage = "Slots/Quessaly/Didivizadev/Fonts/PinataAwardGreyFont27x64.png";

    enum FeatureStep : int32_t {
        StepIdle = 0,
        StepInstructions = 1,
        StepSelectBonusSymbol = 2,
        StepBonusSymbolPicked = 3,
        StepFreeSpinTotal = 4,
        StepCandyPick = 5,
        StepCandyPickDone = 6,
        StepWhackIntro = 7,
        StepWackOrPass = 8,
        StepWhackChosen = 9,
        StepWhacking = 10,
        StepWhackEnding = 11,
    };
    enum PinataBonusMode : int32_t { BonusModeCandyPick = 0, BonusModePinataWhack = 1 };
    enum PinataState : int32_t { PinataIdle = 0, PinataFilling = 1, PinataDraining = 2 };
    enum CellPickState : int32_t {
        CandyCellHidden = 1,
        CandyCellPickable = 2,
        CandyCellHovered = 3,
        CandyCellBlinking = 4,
        CandyCellPicked = 6,
    };
    enum HitState : int32_t { HitShowing = 0, HitHiding = 1, HitIdle = 2, HitWhacking = 3 };
    enum FlightState : int32_t { FlightWaiting = 0, FlightSpinning = 1, FlightFlying = 2, FlightFading = 3 };
    enum WildState : int32_t { WildWaiting = 0, WildFlying = 1, WildLanded = 2, WildFading = 3 };

    struct PinataRecord {
        int32_t state = PinataIdle;
        int32_t kind = 0;
        int32_t sizeClass = 0; // 0 small, 1 medium, 2 large
        bool rising = true;
        int32_t pictureIndex = 0;
        int32_t candies = 0;
        int32_t level = 1;
        int32_t drainCount = 0;
        uint32_t stepTime = 0;
        VarnixMovingTexture picture;
    };
    struct CandyPickCell {
        int32_t state = CandyCellHidden;
        int32_t value = 2;
        VarnixMovingTexture pictureA; // the pick picture
        VarnixMovingTexture pictureB; // the award picture
        VarnixMovingTexture pictureC; // the value text
    };
    struct FlyingCandy {
        int32_t state = FlightWaiting;
        bool done = false;
        int32_t target = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        uint32_t startTime = 0;
        uint32_t delay = 0;
        VarnixMovingTexture picture;
    };
    struct CellCelebration {
        std::unique_ptr<VarnixBinkVideo> movie;
        VarnixMovingTexture picture;
        bool finished = false;
    };
    struct BonusSymbolCell {
        int32_t state = CandyCellHidden; // the same states as the candy cells
        int32_t flight = 0;              // 0 still, 1 growing, 2 flying up, 3 fading
        int32_t pinata = 0;
        VarnixMovingTexture pickPicture;
        VarnixMovingTexture pinataIcon;
    };
    struct CandyParticleEntry {
        std::string name;
        std::string templateName;
        bool active = true;
        uint32_t createdMs = 0; // timeGetTime when made; compared as an unsigned difference (the clock wraps)
        float lifetimeSeconds = 0.0f;
        bool finished = false;
    };
    struct PinataHitRecord {
        int32_t state = HitIdle;
        int32_t sizeClass = 0;
        bool done = false;
        uint32_t startTime = 0;
        int32_t delay = 400;
        int32_t wildCount = 0;
        std::vector<CandyParticleEntry> particles;
        VarnixMovingTexture hitPicture;
    };
    struct LandingWild {
        int32_t state = WildWaiting;
        bool done = false;
        int32_t reel = 0;
        int32_t row = 1;
        float arcHeight = 0.25f;
        int32_t delay = 0;
        uint32_t startTime = 0;
        float startY = 0.0f;
        VarnixMovingTexture picture;
    };

    VideoSlotDidivizadev(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                         OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotDidivizadev() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotDidivizadev"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    void InitBonusLayout();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotDidivizadevTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotDidivizadevTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotDidivizadevTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotDidivizadevTables::SymbolScatter; }
    int GetWildSymbol() override { return VideoSlotDidivizadevTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotDidivizadevTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotDidivizadevTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return VideoSlotDidivizadevTables::SymbolScatter; }
    int GetJackpotSymbol() override { return VideoSlotDidivizadevTables::SymbolWild; }

    // --- evaluation -----------------------------------------------------------------------------------
    // In free spins a wild cell reads as the Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;

    // --- sounds ---------------------------------------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetTriggerSoundName() override;
    std::string GetFreeSpinReelPlateName() override { return "Didivizadev/Gfx/ReelPlate_FS.jpg"; }
    void PlayReelStopSound(int reel) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    // The page of game 272 (shared with other machines): the common rows, then the free-spin block.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- the pinatas and the candy pick'em (VideoSlotDidivizadevPinatas.cpp) --------------------------
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void OnBonusInput(GUIEvent event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void ResetPinatas();
    int UpdatePinatas();
    void DrawPinatas();
    void AddCandyToPinata(int pinata);
    // A candy counted into a pinata at once (the developer's insta-spin and a candy completed early).
    void CountCandyIn(int pinata);
    void StartPinataDrain(int pinata, int count);
    // One candy of a draining pinata out (its picture and level follow); idle once its drain is
    // done.
    void DrainOneCandy(int pinata);
    void SetUpCandyPickGrid();
    int UpdateCandyPickGrid();
    void DrawCandyPickGrid();
    void SetCandyCellHover(int reel, int row, bool on, bool silent);
    void SetCandyCellsBlink(bool on);
    void RevealCandyCells();
    // A click at a point of the screen (normalised) during the pick'em; false when it picked nothing.
    bool ClickCandyCell(float x, float y);
    // The insta-spin switched on while the pick'em waits: the picks left go to the first cells.
    void PlayCandyPicksAtOnce();
    void PickCandyCell(int reel, int row);
    void LaunchCandy(int reel, int row, uint32_t delayMs);
    int UpdateFlyingCandies();
    void DrawFlyingCandies();
    void StartCellCelebration(int reel, int row);
    int UpdateCelebrations();
    void DrawCelebrations();

    // --- free spins and the pinata pick (VideoSlotDidivizadevFreeSpins.cpp) ---------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void DrawStatusTexts() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;
    void OnFreeSpinsFinishing() override;
    void UpdateFreeSpinsEnded() override;
    void SetUpBonusSymbolGrid();
    int UpdateBonusSymbolGrid();
    void DrawBonusSymbolGrid();
    void SetBonusCellHover(int reel, int row, bool on, bool silent);
    void SetBonusCellsBlink(bool on);
    void ShowBonusSymbolCells();
    void DropOtherBonusCells();
    void FadeBonusSymbolGrid(uint32_t ms);
    // A click at a point of the screen during the Bonus-symbol pick; false when it picked nothing.
    bool ClickBonusSymbol(float x, float y);
    // The free spins' click areas, for the developers' check that every control is seen.
    void RegisterFreeSpinControls();
    void CloseFreeSpinInstructions();
    // The insta-spin switched on while the Bonus-symbol pick waits: the first pickable symbol.
    void PickBonusSymbolAtOnce();
    void PickBonusSymbol(int reel, int row);
    void MoveChosenPinataUp(int pinata, uint32_t ms);

    // --- the whack and the landing wilds (VideoSlotDidivizadevWhack.cpp) -------------------------------
    void OnSpinStarted() override;
    void DrawReelOverlay() override;
    void PrepareWhackMovies();
    void ShowChosenPinataHit(uint32_t ms);
    void HidePinataHits(uint32_t ms);
    void WhackPinata(int pinata);
    int UpdatePinataHits();
    void StartCandyParticles(int pinata);
    void DrawWhackScreen();
    // A click during the Wack-or-Pass choice; false when it hit neither button.
    bool ClickWhackButtons(float x, float y);
    // The insta-spin switched on while Wack or Pass waits: the pinata is whacked.
    void WhackAtOnce();
    void LaunchWilds(int pinata, int count);
    int UpdateLandingWilds();
    void DrawLandingWilds();
    // A wild that is fading out (its spin is over) no longer counts.
    bool IsWildCell(int reel, int row) const;
    bool IsCellFree(int reel, int row) const { return !IsWildCell(reel, row); }
    void FadeOutWilds(uint32_t ms);
    // The wilds a whack of the pinata releases: 1 to 4, at most its candies.
    int32_t DrawWhackWildCount(int pinata);
    // A whack's wilds on their cells at once and the pinata drained at once.
    void ReleaseWildsAtOnce(int pinata, int count);
    // A free spin played at once (leaving): its pinata, when it holds candy, is whacked as the
    // insta-spin whacks it, the wilds landed at once for the spin's lines.
    void EvaluateFreeSpinAtOnce() override;
    // Leaving: the candy pick'em, the pick of the free spins' pinata and the whack played out at
    // once (PlayCandyPickOutAtOnce, PickPinataAtOnce, PlayWhackOutAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // The candy picks left made at once and every candy still on its way in its pinata; the
    // pick'em then closes. The body of the insta-spin and of leaving; false outside the pick'em.
    bool PlayCandyPickOutAtOnce();
    // The free spins' instructions or pinata pick on show: the pinata picked as the insta-spin picks
    // it and the free spins started. False outside that pick.
    bool PickPinataAtOnce();
    // The whack on show: "Wack" taken when no choice was made (WhackAtOnce, the insta-spin's), its
    // wilds landed at once, and the whack closed. False outside the whack.
    bool PlayWhackOutAtOnce();

    // --- read access for tests and tools -------------------------------------------------------------
    int32_t GetFeatureStep() const { return featureStep_; }
    int32_t GetBonusMode() const { return bonusMode_; }
    int32_t GetPicksRemaining() const { return picksRemaining_; }
    int32_t GetChosenPinata() const { return chosenPinata_; }
    int32_t GetPinataBusyCount() const { return pinataBusy_; }
    int32_t GetScatterLandingCount() const { return scatterLandingCount_; }
    int32_t GetWinSoundVariant() const { return winSoundVariant_; }
    const PinataRecord& GetPinata(int k) const { return pinatas_[k]; }
    const CandyPickCell& GetCandyCell(int reel, int row) const { return candyCells_[reel * CellsPerReel + row]; }
    const BonusSymbolCell& GetBonusCell(int reel, int row) const { return bonusCells_[reel * CellsPerReel + row]; }
    const PinataHitRecord& GetHitRecord(int k) const { return hits_[k]; }
    const std::vector<FlyingCandy>& GetFlyingCandies() const { return flyingCandies_; }
    const std::vector<LandingWild>& GetLandingWilds() const { return landingWilds_; }
    size_t GetCelebrationCount() const { return celebrations_.size(); }
    const std::vector<std::string>& GetBonusTextureNames() const { return bonusTextureNames_; }
    const std::vector<std::string>& GetPayglassNames() const { return payglassNames_; }
    const VarnixMovingTexture& GetOverlay() const { return overlay_; }
    std::string GetFreeSpinTotalText() const;
    const std::string& GetStatusTextShown() const { return statusShown_; }
    // Candy-particle templates reported missing so far (each is logged once).
    const std::set<std::string>& GetMissingParticleTemplates() const { return missingTemplates_; }

protected:
    bool IsInstant() const { return developerMode_ && instaSpin_; }
    static VarnixPoint Norm(const VideoSlotDidivizadevTables::PixelPoint& p) { return {p.x / 1024.0f, p.y / 768.0f}; }
    static VarnixRect Norm(const VideoSlotDidivizadevTables::PixelRect& r) {
        return {r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f};
    }
    std::string PinataPicture(int pinata, int index) const;
    void ShowPinataPicture(int pinata);
    bool CellUnderPoint(int reel, int row, float x, float y) const;
    void PlayOwn(int sound, int volume = 100);
    void LoadNamedTexture(const std::string& name);
    void ClearCelebrations();
    void ClearParticles();
    // The reel screen's layers under a feature screen, in the engine's order.
    void DrawBonusBaseLayers();
    void StartPinataWhack();
    void UpdateWhackScreen();
    void DrawWhackLayers();
    // The free spins begin: the triggering reels saved, the free-spin strips, the music, and the
    // first free spin at once.
    void StartPickedFreeSpins();
    // The bonus-round counter byte (offset 80) as the engine keeps it.
    uint8_t BonusRoundCount() const { return bonusRounds_; }

    enum DidivizadevSound : int {
        SoundBonusTrigFirst = 0,                 // three
        SoundHitSmall = SoundBonusTrigFirst + 3, // small, medium, large
        SoundCelebration = SoundHitSmall + 3,
        SoundCandyFlyFirst,                             // four
        SoundFillFirst = SoundCandyFlyFirst + 4,        // five
        SoundScatterTrigFirst = SoundFillFirst + 5,     // three
        SoundWildLandFirst = SoundScatterTrigFirst + 3, // five
        SoundMouseOver = SoundWildLandFirst + 5,
        SoundButtonPress,
        SoundPickemLoop,
        DidivizadevSoundCount
    };
    std::unique_ptr<VarnixSample> sounds_[DidivizadevSoundCount];

    // --- machine state beyond the engine's ---------------------------------------------------------------
    int32_t winSoundVariant_ = -1;
    int32_t scatterLandingCount_ = 0;
    int32_t pinataBusy_ = 0;
    int32_t featureStep_ = StepIdle;
    int32_t bonusMode_ = BonusModeCandyPick;
    int32_t picksRemaining_ = 0;
    int32_t hoveredReel_ = -1;
    int32_t hoveredRow_ = -1;
    bool blinkOn_ = false;
    uint32_t blinkTime_ = 0;
    int32_t chosenPinata_ = -1;
    int32_t hoveredBonusReel_ = -1;
    int32_t hoveredBonusRow_ = -1;
    bool whackChosen_ = false;
    bool wackHovered_ = false;
    bool passHovered_ = false;
    // A free-spin round begun in the developer's insta-spin whacks and ends by itself even when the
    // insta-spin is switched off meanwhile.
    bool roundPlaysItself_ = false;
    std::string statusShown_; // the status line the last DrawStatusTexts put up in the trigger phase

    PinataRecord pinatas_[VideoSlotDidivizadevTables::PinataCount];
    CandyPickCell candyCells_[GridCells];
    BonusSymbolCell bonusCells_[GridCells];
    PinataHitRecord hits_[VideoSlotDidivizadevTables::PinataCount];
    std::vector<std::unique_ptr<CellCelebration>> celebrations_;
    std::vector<FlyingCandy> flyingCandies_;
    std::vector<LandingWild> landingWilds_;

    VarnixMovingTexture overlay_;      // instructions and the free-spin total
    VarnixMovingTexture whackButtons_; // "WackorPass.png"
    VarnixMovingTexture emptyHolder_;  // the chosen pinata's empty-pinata movie

    // --- positions (normalised) -----------------------------------------------------------------------
    VarnixPoint pinataHome_[VideoSlotDidivizadevTables::PinataCount] = {};
    VarnixPoint pinataWhackPoint_[VideoSlotDidivizadevTables::PinataCount] = {};
    VarnixPoint whackButtonsPoint_ = {};
    VarnixRect wackRect_ = {};
    VarnixRect passRect_ = {};
    VarnixPoint overlayPoint_ = {};
    VarnixRect freeSpinTotalRect_ = {};

    // --- fonts, texts, movies and textures the machine loads itself -----------------------------------
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBitmapFont> greyFont_;
    std::unique_ptr<VarnixTextArea> freeSpinTotalText_;
    std::unique_ptr<VarnixTextArea> cellValueTexts_[GridCells];
    std::unique_ptr<VarnixBinkVideo> cellLandingMovies_[GridCells];
    std::unique_ptr<VarnixBinkVideo> celebrationMovie_;
    std::unique_ptr<VarnixBinkVideo> emptyMovie_;
    std::unique_ptr<VarnixBinkVideo> hitMovies_[9]; // pinata x 3 + size class
    std::vector<std::string> bonusTextureNames_;
    std::vector<std::string> payglassNames_;

    // --- the OGRE side: the resource group and the candy particle systems (null without a scene) --
    std::unique_ptr<DidivizadevCandyParticles> candyParticles_;
    std::set<std::string> missingTemplates_;
};
