#pragma once
// VideoSlotOmbrathe (game 229): a railway yard; five reels of three rows, 20 lines and 13 symbols.
//   Lines: a run from reel 1 with the wild (12) standing in; leading wilds pay on their own row when
//   that pays strictly more. The scatter (11) and the bonus letters BO, NU and S (0..2) never pay.
//   The window of a reel at stop t shows stops t, t + 1 and t + 2 in rows 1..3.
//   Scatter pick: three or more scatters in view; each reel's prize tier (1, 10 or 50 total bets) is
//   drawn from the table of the scatters counted, and the clicked scatter's reel decides the tier.
//   Train bonus game: BO, NU, S in this order on one row of three neighbouring reels. Three cars of
//   1..8 free spins each and an engine whose value 1..5 becomes the free-spin multiplier.
//   Free spins play on strips of their own (no letters); line wins and the scatter pick's pay are
//   multiplied by the multiplier.
//
// Money: a line pay is worked out in 64 bits before it becomes a win; the free spins' total reaches
// the credits through the engine's "Free Spins Paid:" record.
#include "machines/downloads/Ombrathe/TrainRow.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbratheTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "slots/video/VideoSlotMachine.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// The scatter pick starts as soon as the reels stop, without a trigger display.
class VideoSlotOmbrathe : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    static constexpr int32_t GameId = 229;
    static constexpr int StatsRecordSize = 112;

    enum OmbratheFeatureState : int32_t {
        FeatureIdle = 0,
        FeaturePickCars = 1,
        FeatureCarsChosen = 2,
        FeaturePickEngine = 3,
        FeatureEngineChosen = 4,
        FeatureShowTotal = 5,
        FeatureTrainDeparting = 6,
        FeatureClickToContinue = 7,
        FeatureScatterPick = 8,
        FeatureScatterReveal = 9,
    };

    VideoSlotOmbrathe(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOmbrathe() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotOmbrathe"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void DestroyControls() override;
    // Over the engine's plates: the free spins left and the multiplier, faded with the free-spin plate.
    void DrawReelPlate() override;
    VarnixTextArea* GetSpinsLeftText() const { return spinsLeftText_.get(); }
    VarnixTextArea* GetMultiplierText() const { return multiplierText_.get(); }
    // The free-spin plate the engine fades in and out over the reel plate.
    std::string GetFreeSpinReelPlateName() override { return Gfx("Bonus/BonusReelPlate.jpg"); }
    // The tunnels at both sides of the reel window, over the reels.
    void DrawReelOverlay() override;

    // --- tables -------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 3 rows, 3 pay-chart pages, the multiplier 1 and no
    // feature under way.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The main strips of the money world in force.
    void LoadReelStrips() override;
    // The free-spin strips, whatever the world.
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotOmbratheTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotOmbratheTables::SymbolScatter; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotOmbratheTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return IsLetter(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsLetter(symbol); }
    int GetWildSymbol() override { return VideoSlotOmbratheTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotOmbratheTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotOmbratheTables::SymbolScatter; }
    int GetInGameBonusSymbol() override { return VideoSlotOmbratheTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotOmbratheTables::SymbolLetterBo; }
    int GetFreeSpinSymbol() override { return VideoSlotOmbratheTables::SymbolLetterBo; }

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Scatters never pay as such.
    void EvaluateScatters() override {}
    // For a bonus letter: the cells of the first BO, NU, S found (reel by reel, then row by row) with
    // the free spins' total and its "Free Spins Paid:" text; without the letters in view the same
    // record without cells, so a summary never loses the total. Other symbols: the engine's record.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- feature rules ----------------------------------------------------------------------------------
    // The first place (reel 0..2, then row 1..3) where BO, NU, S stand in order on one row of three
    // neighbouring reels; reel -1 when there is none.
    CellPos FindBonusLetters() const;
    // Whether the letters would start the train game now (never while the game is blocked after
    // free spins, until the next paid spin starts).
    bool BonusLettersTrigger() const;
    // The scatters anywhere in the window.
    int CountScattersInView() const;
    // The prize tier (0..2) a draw gives a reel, from the table of `scatters` in view.
    static int ScatterPickTier(int scatters, uint32_t draw);
    // Each reel's tier, one draw a reel from reel 1 on.
    std::array<int32_t, VideoSlotOmbratheTables::ReelCount> DrawScatterPickTiers(int scatters) const;
    // The pick's pay for `tier` at the bet in force, times the multiplier during free spins.
    int64_t ScatterPickPay(int tier) const;

    // --- the scatter pick (VideoSlotOmbratheScatterPick.cpp) ----------------------------------------------
    // Three or more scatters in view (counted for the pick's table).
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // The click on a scatter of the window: its reel's tier is paid once its movie has played.
    void PickScatter(int reel, int row);
    // The pick made at once (a scatter drawn at random when none is picked yet) and paid: leaving, and
    // the developer's insta-spin and auto play.
    void PlayScatterPickAtOnce();
    // A free spin played at once (leaving) whose scatters open the pick: the pick played at once too.
    void EvaluateFreeSpinAtOnce() override;
    static void PanelInputCallback(void* context, GUIEvent event);
    void OnPanelInput(GUIEvent event);
    // Leaving and the developer's insta-spin and auto play: the train game or the scatter pick on
    // screen played out at once (PlayTrainGameAtOnce, PlayScatterPickAtOnce); the engine lands a spin
    // still turning and opens a game whose trigger shows first.
    bool PlayOwedFeatureAtOnce() override;
    int32_t GetScatterCount() const { return scatterCount_; }
    const std::array<int32_t, VideoSlotOmbratheTables::ReelCount>& GetScatterPickValues() const {
        return scatterPickValues_;
    }
    int32_t GetPickedScatterReel() const { return pickedScatterReel_; }
    int32_t GetPickedScatterRow() const { return pickedScatterRow_; }
    bool IsScatterPromptVisible() const { return scatterPromptVisible_ != 0; }
    // The pointer-over sounds the pick has played since the machine started (tests and tools).
    int32_t GetScatterHoverSounds() const { return scatterHoverSounds_; }

    // --- the train bonus game (VideoSlotOmbratheTrainGame.cpp) ------------------------------------------
    // BO, NU, S in order on one row of three neighbouring reels, unless blocked after free spins.
    bool CheckBonusGameTrigger() override { return BonusLettersTrigger(); }
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // A car of the yard taken into the train (three in all), then an engine; the click that
    // continues once the train is complete adds its free spins and sets the multiplier.
    void TakeCar(int car);
    void TakeEngine(int engine);
    void ContinueFromTrain();
    // The train completed at once (cars and an engine drawn at random where none was taken yet) and
    // its free spins started: leaving, and the developer's insta-spin and auto play.
    void PlayTrainGameAtOnce();
    int32_t GetCarsPicked() const { return carsPicked_; }
    const std::array<int32_t, VideoSlotOmbratheTables::CarsTaken>& GetPickedCars() const { return pickedCars_; }
    int32_t GetPickedEngine() const { return pickedEngine_; }

    // The train game's yard, dealt as the game starts: two draws a car (its free spins 1..8, then its
    // colour), then two an engine (its multiplier 1..5, then its type).
    void DealYard();
    // The taken cars' free spins and the taken engine's multiplier: the spins are added, the multiplier
    // replaces the one before (it outlives the free spins; only a reset brings back 1).
    int AwardTrain(const std::array<int, VideoSlotOmbratheTables::CarsTaken>& cars, int engine);

    // --- the train's departure and its numbers (VideoSlotOmbratheDeparture.cpp) -----------------------------
    enum ValueDisplayState : int32_t { ValueWaiting = 0, ValueFlying = 1, ValueTotalFadingIn = 2, ValueSettled = 3 };
    // One number of the departure: a taken car's free spins, their total or the engine's multiplier,
    // with the images drawn for it (one digit; two for a total above 9; the digit and an X for the
    // multiplier) and the movies that play while it flies.
    struct BonusValueDisplay {
        ValueDisplayState state = ValueWaiting;
        int32_t value = 0;
        uint8_t isMultiplier = 0;
        uint8_t isTotal = 0;
        std::unique_ptr<VarnixBinkVideo> digitMovie;
        std::unique_ptr<VarnixBinkVideo> xMovie;
        std::vector<VarnixMovingTexture> textures;
    };
    // Empties the numbers (the game's start).
    void ClearValueDisplays();
    // The five numbers, invisible: the three cars' spins in train order, their total, the multiplier.
    void BuildValueDisplays();
    // The pulling-away sound; the taken cars and engine set off one screen width to the right, the
    // engine as its running movie.
    void StartDeparture();
    // One frame of the departure: a number shows and one flies as the engine passes their marks.
    void StepDeparture();
    // Every number one frame on; the total fades in once the three cars' spins have landed. Returns
    // how many movies, images and flights are still under way.
    int32_t UpdateValueDisplays();
    void RevealNextValue(int32_t step);
    void LaunchValue(int32_t step);
    // The spins sound (1..5) of a car's value by its size against the yard's largest car.
    void PlayCarValueSound(int32_t value);
    // The multiplier sound (1..5) by its size against the yard's largest engine, on streams opened anew.
    void PlayMultiplierSound(int32_t value);
    void DrawValueDisplays();
    // The numbers' movies closed and the numbers gone (the game's end).
    void ReleaseValueDisplays();
    const std::vector<BonusValueDisplay>& GetValueDisplays() const { return valueDisplays_; }
    int32_t GetValuesRevealed() const { return valuesRevealed_; }
    int32_t GetValuesLaunched() const { return valuesLaunched_; }
    const VarnixMovingTexture& GetBonusCar(int car) const { return bonusCars_[static_cast<size_t>(car)]; }
    const VarnixMovingTexture& GetBonusEngine(int engine) const { return bonusEngines_[static_cast<size_t>(engine)]; }
    const VarnixMovingTexture& GetBonusPrompt() const { return bonusPrompt_; }
    const VarnixMovingTexture& GetTotalFrameImage() const { return totalFrameImage_; }
    VarnixBinkVideo* GetEngineMovie(int type) const { return engineMovies_[type].get(); }
    // The departure's sound files played since the machine started (tests and tools).
    const std::vector<std::string>& GetDepartureSoundsPlayed() const { return departureSoundsPlayed_.Entries(); }
    // The yard's pointer-over sounds played since the machine started (tests and tools).
    int32_t GetYardHoverSounds() const { return yardHoverSounds_; }

    // --- sounds -------------------------------------------------------------------------------------------
    // Rows have their own landing sounds; the engine's per-reel stop sound stays silent.
    void PlayReelStopSound(int) override {}
    // 2: one of five reel-stop files, drawn at every call.
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    // The largest payline win of a coach, coal, cows, engine or first-class run sounds its symbol.
    std::string GetWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    // By the win's total bets outside free spins (ChooseWinStinger: two small wins in a row never
    // share a loop); the engine's counter on the samples as opened during free spins.
    void PlayWinStinger() override;
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }

    // --- row landing sounds -------------------------------------------------------------------------------
    // The landing sounds of visible row `row` (0 top): the bonus-letter sample of the longest run of
    // BO, NU, S in order from any reel (1..3 letters), and the scatter sample while three scatters can
    // still land (the cells examined so far this spin counted in row order). Called as each train
    // arrives, on the row it has just written.
    void PlayRowStopSounds(int row);
    // The row landing sounds played since the machine started: "letters n" and "scatter" (tests).
    const std::vector<std::string>& GetRowStopSoundsPlayed() const { return rowStopSoundsPlayed_.Entries(); }

    // --- the train reels (VideoSlotOmbratheTrains.cpp) ------------------------------------------------------
    // The reels are three trains, one a visible row, that run through the tunnels and stop with one car
    // under each column; the engine's cells take the landed cars' symbols as each train arrives, so
    // evaluation, triggers and highlighting read the engine's cells as on any machine. The engine's
    // saved-reel and cell-state operations act on its cells first, then on the cars.
    // The engine's reels, then nine standing cars a train: the window's symbols under the columns and
    // fillers from the strips on both sides.
    void InitReels() override;
    void BuildInitialTrains();
    // Each reel's stop drawn (a developer outcome, the stepped stops or the generator), and every train
    // given new cars that end with the row's five results; the trains then run until they arrive, from
    // the top down. The developer's insta-spin lands at once without running the trains.
    void StartSpin() override;
    // Symbol animations, cell fades, and every train moved on; an arriving train writes its row.
    void UpdateReelMotion() override;
    // The spin ends when every train stands.
    void UpdateSpinning() override;
    // Every running train arrives at once (leaving, settling), without its sounds; the stop sound
    // each arrival names from the generator is drawn all the same, as the arrival on screen draws it.
    void LandReelsNow() override;
    // A new spin landed at once (a free spin played on leaving): its stops drawn and shown as the
    // developer's insta-spin draws and shows them (DrawInstaStops); a developer outcome or stepped
    // stops shown in row 1 as a spin shows them.
    void LandNewSpinNow() override;
    // The developer's reel sliders: the reel's cells and its landed cars.
    void MoveReelToStop(int reel, int stop) override;
    void InitSavedReels() override;
    void SaveReels() override;
    void RestoreReels() override;
    void FadeInSavedCells(int ms) override;
    void FadeOutSavedCells(int ms) override;
    void FadeInReelCells(int ms) override;
    void FadeOutReelCells(int ms) override;
    void SetAllCellStates(int state) override;
    void SetCellState(int reel, int row, int state) override;
    void FadeInCell(int reel, int row, int ms) override;
    void FadeOutCell(int reel, int row, int ms) override;
    void UpdateSavedCellFades() override;
    // Every symbol animation but the scatter's restarts, and the middle train's engine.
    void UpdateSymbolAnimations() override;
    // The live trains and the saved ones, cut to the reel window's band.
    void DrawReelSymbols() override;
    void DrawSavedReels() override;
    // Read access for tests and tools: the live and saved train of visible row `row` (0 top), the index
    // of the car that stands (or will stand) under reel `reel` in visible row `visibleRow` (1..3), and
    // where car `car` of a train stands across the screen.
    const TrainRow& GetTrain(int row) const { return trains_[ClampTrain(row)]; }
    const TrainRow& GetSavedTrain(int row) const { return savedTrains_[ClampTrain(row)]; }
    static int LandedCar(const TrainRow& train, int reel, int visibleRow);
    static float CarX(const TrainRow& train, int row, int car);
    const SpriteAnimation& GetMiddleEngineAnimation() const { return middleEngineAnimation_; }

protected:
    static int ClampTrain(int row) { return std::clamp(row, 0, VideoSlotOmbratheTables::VisibleRows - 1); }
    // A reel's stop for the spin (shown in row 1): the developer outcome, the stepped stop or a draw.
    int ChooseTrainStop(int reel);
    // The cells of reel `reel` shown from stop `stop` in row 1.
    void ShowReelFromRowOneStop(int reel, int stop);
    // The developer's insta-spin's landing, which a free spin played at once lands by too: every reel
    // a stop drawn at random (no developer outcome, no stepped stop) with its cells filled from it,
    // every train standing with the landed cars.
    void DrawInstaStops();
    // Writes every train's landed cars from the engine's cells (the trains then show the window).
    void LandCarsFromCells();
    // A train's arrival: it is put at its stop and the engine's cells of its row take the landed symbols.
    void ArriveTrain(int row);
    void DrawTrains(const TrainRow (&trains)[VideoSlotOmbratheTables::VisibleRows]);
    // The loader's stages of the trains (the middle engine's movie, the motion images) and their release.
    void LoadTrainStage(int stage);
    void UnloadTrainTextures();
    TrainRow trains_[VideoSlotOmbratheTables::VisibleRows];
    TrainRow savedTrains_[VideoSlotOmbratheTables::VisibleRows];
    // The engine of the middle train faces the other way and has a movie of its own.
    SpriteAnimation middleEngineAnimation_;

public:
    // --- spins and statistics ---------------------------------------------------------------------------
    // Every spin: the row-stop counters cleared; outside free spins the train game is no longer blocked.
    void OnSpinStarted() override;
    // The round into the free-spin block; the letters of the restored reels may not start the game again.
    void OnFreeSpinsEnded() override;
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsBonusGameBlocked() const { return bonusGameBlocked_ != 0; }
    int32_t GetFeatureState() const { return featureState_; }
    const std::array<int32_t, VideoSlotOmbratheTables::YardCars>& GetCarValues() const { return carValues_; }
    const std::array<int32_t, VideoSlotOmbratheTables::YardCars>& GetCarColours() const { return carColours_; }
    const std::array<int32_t, VideoSlotOmbratheTables::YardEngines>& GetEngineValues() const { return engineValues_; }
    const std::array<int32_t, VideoSlotOmbratheTables::YardEngines>& GetEngineTypes() const { return engineTypes_; }

protected:
    static bool IsLetter(int symbol) {
        return symbol >= VideoSlotOmbratheTables::SymbolLetterBo && symbol <= VideoSlotOmbratheTables::SymbolLetterS;
    }
    std::string Gfx(const std::string& name) const;
    static std::string Sound(const std::string& name);

    int32_t freeSpinMultiplier_ = 1;
    uint8_t bonusGameBlocked_ = 0;
    int32_t featureState_ = FeatureIdle;
    int32_t rowStopCellsSeen_ = 0;    // cells of the spin's arrived rows examined for the scatter sound
    int32_t rowStopScattersSeen_ = 0; // scatters among them
    int32_t lastCounterLoop_ = -1;
    // The scatter pick.
    bool FindScatterAt(float x, float y, int& reel, int& row);
    void FinishScatterPick();
    // The pick's "Scatter Paid:" record for the picked cell.
    WinRecord ScatterPickRecord() const;
    int32_t scatterCount_ = 0;
    std::array<int32_t, VideoSlotOmbratheTables::ReelCount> scatterPickValues_{};
    int32_t pickedScatterReel_ = -1;
    int32_t pickedScatterRow_ = -1;
    uint8_t scatterPromptVisible_ = 0;
    int32_t scatterHoverSounds_ = 0;
    std::unique_ptr<VarnixSample> tierSounds_[VideoSlotOmbratheTables::ScatterPickTiers];
    std::unique_ptr<VarnixSample> mouseOverSound_;

    // The train game.
    void EndTrainGame();
    int CarAt(float x, float y) const;
    int EngineAt(float x, float y) const;
    std::string BonusGfx(const std::string& name) const { return Gfx("Bonus/" + name); }
    static std::vector<std::string> BonusImages();
    int32_t hoveredCar_ = -1;
    int32_t hoveredEngine_ = -1;
    int32_t carsPicked_ = 0;
    int32_t pickedEngine_ = -1;
    std::array<uint8_t, VideoSlotOmbratheTables::YardCars> carPicked_{};
    std::array<int32_t, VideoSlotOmbratheTables::CarsTaken> pickedCars_{{-1, -1, -1}};
    std::unique_ptr<VarnixSample> wagonClicks_[3];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> letterSounds_[3];
    std::unique_ptr<VarnixSample> scatterLandSound_;
    PlayedSoundLog<std::string> rowStopSoundsPlayed_;
    std::unique_ptr<VarnixBitmapFont> freeSpinFont_;
    std::unique_ptr<VarnixTextArea> spinsLeftText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;

    // The train game's pictures and the departure.
    static std::vector<std::string> BonusFontImages();
    void LoadBonusStep();
    void UpdateTrainPictures(int& carsAnimating, int& enginesAnimating);
    void HoverYard(int car, int engine);
    void PulsePrompt();
    void FadePromptOut();
    // The scatter pick's and the train game's click areas, for the developers' check that every
    // control is seen.
    void RegisterFeatureControls();
    std::string CarImage(int car, const std::string& size, const std::string& ending) const;
    std::string EngineImage(int engine, const std::string& ending) const;
    int32_t yardHoverSounds_ = 0;
    std::array<VarnixMovingTexture, VideoSlotOmbratheTables::YardCars> bonusCars_;
    std::array<VarnixMovingTexture, VideoSlotOmbratheTables::YardEngines> bonusEngines_;
    VarnixMovingTexture bonusPrompt_;
    VarnixMovingTexture totalFrameImage_;
    std::unique_ptr<VarnixBinkVideo> engineMovies_[3];
    std::vector<BonusValueDisplay> valueDisplays_;
    int32_t valuesRevealed_ = 0;
    int32_t valuesLaunched_ = 0;
    std::unique_ptr<VarnixSample> trainPullingAwaySound_;
    std::unique_ptr<VarnixSample> spinsSounds_[5];
    std::unique_ptr<VarnixSample> multiplierSounds_[5];
    PlayedSoundLog<std::string> departureSoundsPlayed_;

    std::array<int32_t, VideoSlotOmbratheTables::YardCars> carValues_{};
    std::array<int32_t, VideoSlotOmbratheTables::YardCars> carColours_{};
    std::array<int32_t, VideoSlotOmbratheTables::YardEngines> engineValues_{};
    std::array<int32_t, VideoSlotOmbratheTables::YardEngines> engineTypes_{};
};
