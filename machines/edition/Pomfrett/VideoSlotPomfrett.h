#pragma once
// VideoSlotPomfrett (game 275): a wolf dressing up as a sheep; five reels of three rows, 25 lines
// and 12 symbols, with two features.
//   Wolf costume and sheep-shave free spins: every paying scatter combination (3, 4 or 5 scatters)
//   sends 1, 2 or 3 costume pieces to the wolf on the reel plate, each raising his costume level by
//   one, up to 5. Three free-spin symbols (reels 1, 3 and 5) start ten free spins at the level's
//   multiplier (level + 1, 1X to 6X): every line and scatter win of the free spins is multiplied by
//   it. Three more free-spin symbols add ten spins. The costume falls back to level 0 afterwards.
//   Sheepdog pick'em: three bonus symbols (reels 1-3) start it. Fourteen sheep hide 1 to 15 times
//   the total bet each; two are marked. The wolf grabs each picked sheep and pays its prize until
//   a marked one gets him caught (its prize is still paid).
//
// Files of the class: VideoSlotPomfrett.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Costume.cpp (costume pieces, the plate sheep and the free-spin introduction),
// ...Pickem.cpp (the sheepdog pick'em's rules and screen).
//
// Money: the pick'em's win is the engine's bonus-game total; the spin's evaluation adds it as the
// "Bonus Paid:" record once (bonusOwed_). Every sheep the player has picked is owed from the click
// on, so leaving in the middle of the pick'em pays the picked prizes, revealed or not.
// The costume level never passes 5: the pieces still in flight are counted when pieces are won,
// and a piece that arrives at level 5 changes nothing. Pieces still flying when the next spin
// starts (or free spins are triggered) arrive at once, so a spin is always evaluated at the level
// of every piece won before it, whether the reels were shown or not.
#include "machines/edition/Pomfrett/PomfrettCostumeFlight.h"
#include "machines/edition/Pomfrett/PomfrettPlateSheep.h"
#include "machines/edition/Pomfrett/PomfrettPrizeText.h"
#include "machines/edition/Pomfrett/PomfrettSheep.h"
#include "machines/edition/Pomfrett/VideoSlotPomfrettTables.h"
#include "machines/shared/TenFreeSpinsTrigger.h"
#include "engine/VarnixMovingTexture.h"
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

class VideoSlotPomfrett : public TenFreeSpinsTrigger<VideoSlotMachine> {
public:
    enum PomfrettFeatureState : int32_t {
        FeatureIdle = 0,
        IntroSheepDropping = 1,
        IntroSheepShaving = 2,
        IntroPopUp = 3,
        PickemDirections = 4,
        PickemChoosing = 5,
        PickemWolfAtWork = 6,
        PickemEndBox = 7,
    };
    enum WolfState : int32_t {
        WolfWaiting = 0,
        WolfApproaching = 1,
        WolfLeaving = 2,
        WolfGrabbing = 3,
        WolfCaught = 4,
        WolfDone = 5,
    };
    enum WolfMovie : int32_t { WolfMovieCaught = 0, WolfMovieGrab = 1, WolfMovieTipToeIn = 2, WolfMovieTipToeOut = 3 };
    enum DogState : int32_t { DogIdle = 0, DogAlert = 1, DogBell = 2 };

    static constexpr int32_t GameId = 275;
    static constexpr int StatsRecordSize = 136;
    static constexpr int OffsetFreeSpinBlock = 88;
    static constexpr int OffsetPickemBlock = 112;
    static constexpr int FeatureTextureCount = 87;
    static constexpr int SheepFrameCount = 65;

    VideoSlotPomfrett(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPomfrett() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotPomfrett"; }

    // The statistics page of game 275: the shared BuildQuarrowenStatsPage (the pick'em block at
    // 112, then the free spins at 88).
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadFeatureAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotPomfrettTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotPomfrettTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotPomfrettTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotPomfrettTables::SymbolInGameBonus; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotPomfrettTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotPomfrettTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotPomfrettTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotPomfrettTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return VideoSlotPomfrettTables::SymbolInGameBonus; }
    int GetInGameBonusSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // TenFreeSpinsTrigger's rule (three free-spin symbols: ten spins, "Spins Added:10" in free spins).
    bool CheckFreeSpinsTrigger() override;
    // Three or more bonus symbols in view (CheckThreeBonusSymbolsInView).
    bool CheckBonusGameTrigger() override;
    int GetForcedStop(int reel) override;
    // The base game alone: no costume piece starts and a pick'em win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The multiplier of the free spins' wins: costume level + 1 (1 outside free spins).
    int32_t GetWinMultiplier() const;

    // --- the costume and the free spins ----------------------------------------------------------------
    void StartCostumeFlight(float x, float y, int level, int delayMs);
    // Advances the flights; returns how many are still on their way.
    int UpdateCostumeFlights();
    // Every piece still on its way arrives now.
    void LandCostumeFlights();
    void ResetCostume();
    void ShowWolfLevel(int level);
    int CountFlightsInFlight() const;
    int UpdatePlateSheep();
    void SetPlateSheepMovie(int element, int movie, bool loop);
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void OnSpinStarted() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;
    void DrawExtraAnimations() override;
    // The introduction's end: the engine's start of the free spins.
    void BeginFreeSpinsAfterIntro();

    // --- the sheepdog pick'em ----------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void SetUpSheepField();
    void OnPickemInput(const GUIEvent& event);
    static void PickemInputCallback(void* context, GUIEvent event);
    // A sheep taken by a click (or by the insta-spin): its prize is owed from now on.
    void PickSheep(int sheep);
    void StartWolfApproach();
    int UpdateWolf();
    int UpdateSheepAnimations();
    int UpdateDog();
    int UpdatePrizeTexts();
    void UpdateHover();
    void UpdateClouds();
    void RevealSheep(int sheep);
    void StartDogAlert();
    void StartDogBell();
    void ShowPrompt();
    // Whether the wolf's movie has reached `frame`, or will never show it (stopped, not open, or
    // too short), or has looped since the wait began (its end frame passed).
    bool WolfFrameReached(int frame) const;
    void ComputeWolfDrawSlot();
    // The end box clicked away: the round recorded and the spin evaluated with its win.
    void FinishPickem();
    // The rest of the pick'em at once (the developer's insta-spin): random picks until the wolf is
    // caught, then the end.
    void PlayPickemAtOnce();
    // The pick'em on screen played out at once from where it stands (an end box on show is clicked
    // away): the one body of the insta-spin and of leaving. False when no pick'em is on screen.
    bool PlayPickemOutAtOnce();
    void RecordPickemRound();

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

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetCostumeLevel() const { return costumeLevel_; }
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const std::vector<PomfrettCostumeFlight>& GetCostumeFlights() const { return flights_; }
    const PomfrettPlateSheep& GetPlateSheep(int element) const { return plateSheep_[element]; }
    const PomfrettSheep& GetSheep(int sheep) const { return sheep_[sheep]; }
    int32_t GetPickedSheep() const { return pickedSheep_; }
    int32_t GetWolfState() const { return wolfState_; }
    int32_t GetDogState() const { return dogState_; }
    int64_t GetPickedTotal() const { return pickedTotal_; }
    const std::string& GetEndBoxImage() const { return endBoxImage_; }
    const std::string& GetBadgeImage() const { return badgeImage_; }
    const std::string& GetPopUpImage() const { return popUpImage_; }
    const std::string& GetFeatureTextureName(int index) const { return featureTextures_[index]; }
    int CountSheepTaken() const;

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Pomfrett/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Pomfrett/Sounds/";
    static constexpr const char* ImageFolder = "Pomfrett/Gfx/";
    static std::string SoundPath(const std::string& name) { return std::string(SoundFolder) + name; }

protected:
    bool PlayOwedFeatureAtOnce() override;
    // More than `ms` (0 for a negative one) since `since`.
    static bool Elapsed(uint32_t since, int32_t ms);
    // A movie that is missing, not open or no longer playing.
    static bool MovieStopped(const VarnixBinkVideo* movie);
    void PlayOwn(VarnixSample* sample, int volume = 100);
    // Deletes the sample and opens it again from `path` (the samples opened on demand).
    void ReopenOwn(std::unique_ptr<VarnixSample>& sample, const std::string& path);
    bool Insta() const { return developerMode_ && instaSpin_; }
    bool PickemPlaysItself() const { return Insta() || pickemPlaysItself_; }
    // A free-spin round the insta-spin started skips its introduction, also when the insta-spin is
    // switched off before it ends.
    bool IntroSkipped() const { return Insta() || introSkipped_; }
    void StartLandingMovie(std::unique_ptr<VarnixBinkVideo> (&movies)[30], int reel, int symbol);
    // A level kept within the six movies, badges and pop-ups.
    static int ClampLevel(int level);

    // --- the costume and the free spins --------------------------------------------------------------
    int32_t costumeLevel_ = 0;
    int32_t featureState_ = FeatureIdle;
    bool evaluatingStopsOnly_ = false;
    bool introSkipped_ = false;
    std::vector<PomfrettCostumeFlight> flights_;
    VarnixMovingTexture wolfPlate_;
    std::unique_ptr<VarnixBinkVideo> wolfPlateMovies_[VideoSlotPomfrettTables::CostumeLevels];
    std::unique_ptr<VarnixBinkVideo> pieceMovies_[VideoSlotPomfrettTables::CostumePieces];
    PomfrettPlateSheep plateSheep_[6];
    std::unique_ptr<VarnixBinkVideo> plateSheepMovies_[6][PomfrettPlateSheep::MovieCount];
    VarnixMovingTexture badges_[2];
    VarnixMovingTexture popUp_;
    std::string badgeImage_;
    std::string popUpImage_;
    std::string featureTextures_[FeatureTextureCount];
    std::unique_ptr<VarnixBinkVideo> bonusLandingMovies_[30];
    std::unique_ptr<VarnixBinkVideo> freeSpinLandingMovies_[30];

    // --- the sheepdog pick'em ------------------------------------------------------------------------------
    PomfrettSheep sheep_[VideoSlotPomfrettTables::SheepCount];
    int32_t pickedSheep_ = -1;
    int64_t pickedTotal_ = 0;     // the prizes of every sheep picked in this round
    uint8_t bonusOwed_ = 0;       // a pick'em ran for the spin on the reels and is not paid yet
    bool pickemRecorded_ = false; // the running round is in the statistics already
    bool pickemPlaysItself_ = false;
    VarnixMovingTexture dog_;
    int32_t dogState_ = DogIdle;
    int32_t dogMovie_ = 3;
    std::unique_ptr<VarnixBinkVideo> dogMovies_[4];
    VarnixMovingTexture wolf_;
    int32_t wolfState_ = WolfWaiting;
    int32_t wolfMovie_ = WolfMovieTipToeIn;
    uint8_t dogReacted_ = 0;
    int32_t wolfDrawSlot_ = 0;
    int32_t wolfLoopsAtWait_ = 0; // the wolf's movie's loop count when its current frame wait began
    std::unique_ptr<VarnixBinkVideo> wolfMovies_[4];
    std::vector<PomfrettPrizeText> prizeTexts_;
    VarnixMovingTexture clouds_[2];
    VarnixMovingTexture directions_;
    VarnixMovingTexture prompt_;
    VarnixMovingTexture endBox_;
    std::string endBoxImage_;
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> endBoxText_;

    // --- sounds ------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> bonusTrigSounds_[3];
    std::unique_ptr<VarnixSample> spinsTrigSounds_[3];
    std::unique_ptr<VarnixSample> pickemMusic_;
    std::unique_ptr<VarnixSample> sheepLandSounds_[5];
    std::unique_ptr<VarnixSample> sheepShaveSounds_[5];
    std::unique_ptr<VarnixSample> sheepAmbience_;
    std::unique_ptr<VarnixSample> dogIdleSound_;
    std::unique_ptr<VarnixSample> tiptoeSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
    std::unique_ptr<VarnixSample> creditsSounds_[5];
    std::unique_ptr<VarnixSample> popUpSound_;
    std::unique_ptr<VarnixSample> costumeFlySound_;
    std::unique_ptr<VarnixSample> bellSound_;
    std::unique_ptr<VarnixSample> grabSound_;
    std::unique_ptr<VarnixSample> caughtSound_;
};
