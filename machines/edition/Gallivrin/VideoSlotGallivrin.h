#pragma once
// VideoSlotGallivrin (game 276): the three little pigs and the wolf; five reels of three rows, 20
// lines and 13 symbols, with two features.
//   Free spins: three Bonus symbols (reels 1, 3 and 5) start ten free spins. First the player picks
//   one of the Bonus symbols; it reveals the wild type of the round: straw (an ordinary wild),
//   sticks (a wild that stays on its cell for the next 2 spins) or bricks (for the next 4). A wild
//   landing on a held cell starts its count again. A held cell reads as the Wild on the lines and
//   hides what the reel shows beneath it (a Bonus, a Scatter or the Mystery there counts for
//   nothing). Three Bonus symbols add ten spins; the Mystery on reel 5 pays 10 total bets.
//   Huff and puff: the Mystery on reel 5 outside free spins turns into a random paying symbol S;
//   every cell showing S or the Wild is nailed down, and the wolf blows three times. Each blow
//   sends every cell that is not nailed flying and reveals a random paying symbol beneath it; the
//   ones equal to S are nailed too. The screen after the third blow is evaluated as a spin (which
//   takes no bet and is not counted as one), and its win is the bonus win.
//
// Files of the class: VideoSlotGallivrin.cpp (construction, loading, tables, evaluation, sounds,
// statistics, leaving), ...FreeSpins.cpp (the wild pick and the sticky wilds), ...HuffAndPuff.cpp
// (the huff-and-puff bonus on screen 4). Tables are in VideoSlotGallivrinTables.
//
// Money: a huff-and-puff round is paid by the evaluation of its revealed screen, once, and
// recorded once with that win (also a win of 0). Leaving while it runs plays the rest of its blows
// at once and pays the revealed screen; leaving once the Mystery has landed and before the bonus
// opened (the spin's win counting up, or the reels still turning) does the same after the spin is
// paid. The Mystery's pay in free spins is made by the spin's scatter evaluation, so a free spin
// settled on leaving pays it as the shown one does. Free spins won and not played are played at
// once (the engine's PlayFreeSpinsAtOnce) with their sticky wilds held as the reels' stops hold
// them (LandReelsNow), and with the wild type of the pick, made for the player when he has not.
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Gallivrin/GallivrinBlowCell.h"
#include "machines/edition/Gallivrin/GallivrinBlowParticle.h"
#include "machines/edition/Gallivrin/GallivrinPickCell.h"
#include "machines/edition/Gallivrin/GallivrinStickyWild.h"
#include "machines/edition/Gallivrin/VideoSlotGallivrinTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixSample;

class VideoSlotGallivrin : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotGallivrinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotGallivrinTables::StatsRecordSize;
    static constexpr int GridCells = MaxReels * CellsPerReel; // reel x 6 + row

    // The step of both features; 0 outside them (and before the wild pick).
    enum GallivrinFeatureStep : int32_t {
        FeatureStepNone = 0,
        FeatureStepPicking = 1,
        FeatureStepRevealing = 2,
        FeatureStepPopUp = 3,
        FeatureStepMysteryLanding = 4,
        FeatureStepMysteryFading = 5,
        FeatureStepEnding = 6,
        FeatureStepBlowing = 7,
        FeatureStepBetweenBlows = 8,
    };

    VideoSlotGallivrin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotGallivrin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotGallivrin"; }

    // The statistics page of game 276: the huff-and-puff block (112), then the free spins (88).
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and symbols ----------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotGallivrinTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotGallivrinTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotGallivrinTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int symbol) override { return symbol == VideoSlotGallivrinTables::SymbolMystery; }
    int GetWildSymbol() override { return VideoSlotGallivrinTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotGallivrinTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotGallivrinTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return VideoSlotGallivrinTables::SymbolMystery; }
    int GetJackpotSymbol() override { return VideoSlotGallivrinTables::SymbolWild; }

    // --- evaluation ---------------------------------------------------------------------------------------
    // In free spins a cell held by a sticky wild reads as the Wild.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Scatters (not under a held wild); in free spins also the Mystery's pay of 10 total bets.
    void EvaluateScatters() override;
    // The symbol a visible cell counts as: the Wild while a sticky wild holds it in free spins.
    int EffectiveSymbol(int reel, int row) const;
    bool IsCellHeld(int reel, int row) const;

    // --- free spins: the wild pick and the sticky wilds -------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void OnSpinStarted() override;
    void OnReelStopped(int reel) override;
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawForeground() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void PreparePickCells();
    void StartPickIntro();
    int UpdatePickCells();
    void SetPickCellHover(int reel, int row, bool hovered);
    void RevealPickedCell(int reel, int row);
    // The Bonus cell under the mouse that may be picked (reel by reel, rows 1..3), or false.
    bool FindPickableCellAtMouse(int& reel, int& row);
    // The wild pick's click areas, for the developers' check that every control is seen.
    void RegisterWildPickControls();
    void BeginFreeSpinsWith(int wildType);
    void SetStickyWildType(int wildType);
    void AgeStickyWilds();
    void HoldStickyWilds(int reel);
    void UpdateStickyWilds();
    void DrawStickyWilds();
    // The reels landed at once (leaving while they turn, or a free spin played at once): in free
    // spins each reel that lands holds its wilds as its stop does (HoldStickyWilds).
    void LandReelsNow() override;
    // The wild pick ended at once, by the developer's insta-spin and on leaving: the free spins
    // begin with the wild the player picked, or, with no pick made, one drawn from the generator.
    void BeginFreeSpinsAtOnce();

    // --- the huff-and-puff bonus (screen 4) ----------------------------------------------------------------
    bool CheckExtraFeatureTrigger() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    bool ShouldCountSpin() override { return !resultByte_; }
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;
    void RecordHuffAndPuffRound(int64_t win);
    // A draw from the set the Mystery turns into (every symbol but Bonus, Mystery, Scatter, Wild).
    int32_t DrawTransformationSymbol();
    void PrepareBlowCells();
    void LockMatchingCells(int32_t s, uint32_t ms, bool after);
    void StartBlowRound(int round);
    void BlowCellAway(int reel, int row);
    int UpdateBlowCells();
    int UpdateBlowParticles();
    void PrepareNextBlowRound();
    // Whether the wolf's movie has reached `frame`, or never will (stopped, not open, too short).
    bool WolfFrameReached(int frame) const;
    // The huff and puff played out at once from wherever it stands, by the developer's insta-spin
    // and on leaving: just opened, the three re-draws on the reels without movies
    // (ResolveHuffAndPuffAtOnce); under way, the blows still to come at once (FastForwardBlows) and
    // the revealed screen onto the reels; then the bonus's end (FinishHuffAndPuff).
    void PlayHuffAndPuffAtOnce();
    // The Mystery's symbol drawn onto its cell, then three times over every other visible cell
    // that shows neither it nor the Wild drawn again.
    void ResolveHuffAndPuffAtOnce();
    // The blows still to come played without their animation; the cells then hold the result.
    void FastForwardBlows();
    // The revealed screen onto the reels (every visible cell: its symbol when locked, else next).
    void WriteRevealedScreen();
    // The end of the bonus: back to the reels, the revealed screen evaluated and paid, the round
    // recorded with its win.
    void FinishHuffAndPuff();
    int32_t TransformedSymbol() const;

    // --- sounds ----------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    void NotifyMenuVisible() override;

    // --- statistics and money ---------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the wild pick (BeginFreeSpinsAtOnce) or the huff and puff (PlayHuffAndPuffAtOnce)
    // under way played out at once; the engine opens the huff and puff a landed Mystery wins.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -----------------------------------------------------------------------
    int32_t GetFeatureStep() const { return featureStep_; }
    uint8_t GetResultByte() const { return resultByte_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const GallivrinPickCell& GetPickCell(int reel, int row) const { return pickCells_[reel * 6 + row]; }
    const GallivrinStickyWild& GetStickyWild(int reel, int row) const { return stickyWilds_[reel * 6 + row]; }
    const GallivrinBlowCell& GetBlowCell(int reel, int row) const { return blowCells_[reel * 6 + row]; }
    int32_t GetBlowIndex() const { return blowIndex_; }
    int32_t GetChosenWildType() const { return chosenWildType_; }
    size_t GetParticleCount() const { return particles_.size(); }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Gallivrin/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Gallivrin/Sounds/";
    static constexpr const char* ImageFolder = "Gallivrin/Gfx/";

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // No movie, or one that is not open or has stopped.
    static bool MovieStopped(const VarnixBinkVideo* movie);
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void LoadOwnTexture(const std::string& name);
    void StartCellMovie(std::unique_ptr<VarnixBinkVideo> (&movies)[GridCells], int reel, int row);
    VarnixPoint CellCentre(int reel, int row) const;

    int32_t featureStep_ = FeatureStepNone;
    uint8_t resultByte_ = 0;
    int32_t lastCounterLoop_ = -1;
    std::vector<std::string> ownTextures_;

    // --- free spins --------------------------------------------------------------------------------------------
    GallivrinPickCell pickCells_[GridCells];
    GallivrinStickyWild stickyWilds_[GridCells];
    int32_t hoveredReel_ = -1;
    int32_t hoveredRow_ = -1;
    int32_t chosenWildType_ = 0;
    VarnixMovingTexture popUp_;
    std::unique_ptr<VarnixBinkVideo> pickMovie_;
    std::unique_ptr<VarnixBinkVideo> wildTypeMovies_[VideoSlotGallivrinTables::WildTypeCount];
    std::unique_ptr<VarnixBinkVideo> bonusLandingMovies_[GridCells];

    // --- the huff-and-puff bonus ---------------------------------------------------------------------------------
    GallivrinBlowCell blowCells_[GridCells];
    std::vector<GallivrinBlowParticle> particles_;
    int32_t blowIndex_ = 0;
    uint8_t blowStarted_[VideoSlotGallivrinTables::BlowCount] = {};
    uint8_t lockedAfter_[VideoSlotGallivrinTables::BlowCount] = {};
    uint8_t nailsIssued_ = 0;
    uint8_t wolfPaused_ = 0;
    int32_t mysteryRow_ = 1;
    VarnixMovingTexture landing_;
    VarnixMovingTexture wind_;
    std::unique_ptr<VarnixBinkVideo> mysteryLandingMovie_;
    std::unique_ptr<VarnixBinkVideo> wolfMovie_;
    std::unique_ptr<VarnixBinkVideo> nailMovies_[GridCells];
    std::unique_ptr<VarnixSample> hammerSounds_[GridCells];
    std::unique_ptr<VarnixSample> flySounds_[GridCells];

    // --- sounds ----------------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
    std::unique_ptr<VarnixSample> bonusTrigSounds_[3];
    std::unique_ptr<VarnixSample> wildTypeSounds_[VideoSlotGallivrinTables::WildTypeCount];
    std::unique_ptr<VarnixSample> blowSound_;
    std::unique_ptr<VarnixSample> mysteryPaySound_;
    std::unique_ptr<VarnixSample> landingSound_;
    std::unique_ptr<VarnixSample> mysteryTrigSound_;
    std::unique_ptr<VarnixSample> flapLoop_;
    std::unique_ptr<VarnixSample> wildLandSounds_[5];
    std::unique_ptr<VarnixSample> windAmbience_;
    std::unique_ptr<VarnixSample> bricksLandSounds_[3];
    std::unique_ptr<VarnixSample> sticksLandSounds_[3];
};
