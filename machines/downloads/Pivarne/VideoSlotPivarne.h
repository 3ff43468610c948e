#pragma once
// VideoSlotPivarne (game 122): a musical theme; five reels of three rows, 25 lines and 12 symbols.
// A downloaded machine: reel-screen textures under "Downloads/Downloads08/Pivarne/Gfx/", movies,
// fonts and sounds under "../../Slots/Downloads/Downloads08/Pivarne/".
//   Scatter pick (in-game bonus): three or more Scatters anywhere, also in free spins. Every
//   Scatter hides a prize of 1..5, 10..30 or 50..150 total bets (3, 4, 5 Scatters); the player
//   picks one and wins it. The prize is never multiplied.
//   Note memory game (bonus game): Bonus symbols on reels 1, 3 and 5. The machine plays a growing
//   run of notes on eight bars and the player strikes them back, up to seven notes; the runs
//   repeated choose the free spins and their multiplier (5 x 1 up to 15 x 3).
//
// Files of the class: VideoSlotPivarne.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Memory.cpp (the note memory game), ...Pick.cpp (the scatter pick), ...Loading.cpp
// (the staged loading and the release), ...Sounds.cpp (reel stops, the win-count sounds).
//
// Money: the pick's prize is paid by its "In Game Bonus Paid:" record with the lines of the spin
// that started it. The free spins' total is paid with the triggering spin ("Free Spins Paid:").
// Leaving plays what is won out at once: a pick not made yet is made at random, a pick made pays its
// prize; the memory game is played on as the insta-spin plays it (a bar drawn for each note still to
// strike) and the free spins of its award are played at once.
#include "machines/downloads/Pivarne/VideoSlotPivarneTables.h"
#include "engine/MoveableItem.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class Varnix2DDrawableObject;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotPivarne : public VideoSlotMachine {
public:
    // One stage number for both features: 1..8 the memory game, 9..13 the scatter pick.
    enum PivarneBonusStage : int32_t {
        StageIdle = 0,
        StageInstructions = 1,
        StagePlaySequence = 2,
        StageAwaitStrike = 3,
        StageStrike = 4,
        StageWrong = 5,
        StageAward = 6,
        StageComplete = 7,
        StageCorrect = 8,
        StagePickChoose = 9,
        StagePickReveal = 10,
        StagePickCountUp = 11,
        StagePickExplode = 12,
        StagePickPay = 13,
    };

    // The loop and stinger of one symbol's win count-up.
    struct SymbolCounterSound {
        int32_t state = 0; // 0 idle, 1 looping, 2 finishing
        bool playsStinger = true;
        uint32_t start = 0;
        double fadeTime = 100.0;
        double loopLength = 487.0;
        int32_t loopsPlayed = 0;
        std::unique_ptr<VarnixSample> loop;
        std::unique_ptr<VarnixSample> stinger;
    };

    static constexpr int32_t GameId = 122;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t PickBlockOffset = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Pivarne/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Pivarne/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Pivarne/Gfx/";
    static constexpr const char* PickImageFolder = "Downloads08/Pivarne/Gfx/Symbols/ScatterSymbolsMovies/";
    static constexpr const char* FreeSpinPlate = "Downloads08/Pivarne/Gfx/FreeSpinReelPlate.png";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* PickInputName = "OnReelsSpecialInputPanel";

    VideoSlotPivarne(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPivarne() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Pivarne"; }

    // The statistics page of game 122: the common rows, the free-spin block at 88 ("Free Spin ...")
    // and the pick block at 112 ("Scatter ...").
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotPivarneLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    static void PickInputCallback(void* context, GUIEvent event);

    // --- tables -------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers ---------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    void OnSpinStarted() override;
    void DrawReelPlate() override;

    // --- the note memory game (VideoSlotPivarneMemory.cpp) -------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void EndBonusScreen() override;
    void OnBonusClick();
    // One random draw thrown away, then a fresh run of sequence-length notes.
    void BuildNoteSequence();
    // The run grows by a note; the second note of every game repeats the first.
    void AppendNote();
    // The free spins and multiplier of the runs repeated, back to the reels.
    void AwardMemoryGame();
    // The bar (0..7) whose range holds the normalised x, -1 none.
    static int FindBarAt(float x);
    // The developer's insta-spin and auto play: the stage's wait or click done at once, the bar
    // struck drawn at random.
    void PlayMemoryStepAtOnce();
    // Leaving: the game played to its award by the steps of the insta-spin (PlayMemoryStepAtOnce);
    // the award starts its free spins.
    void PlayMemoryGameAtOnce();

    // --- the scatter pick (VideoSlotPivarnePick.cpp) --------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawInGameBonusReels() override;
    void DrawReelOverlay() override;
    void OnPickClick();
    // The visible Scatter cell under the point (reel, row 1..3); false when none.
    bool FindScatterAt(float x, float y, int& reel, int& row);
    // The cell picked: the others revealed.
    void PickCell(int reel, int row);
    // The prize paid: the record, the round, back to the reels.
    void PayPick();
    // The developer's insta-spin, auto play and leaving: a Scatter picked at random and the prize
    // paid at once.
    void PlayPickAtOnce();

    // --- sounds (VideoSlotPivarneSounds.cpp) ---------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    void PlayWinSound() override {}
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void StartCreditCounterSound() override;
    void StopCreditCounterSound() override;
    void UpdateCreditCounterSound() override;

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    // Leaving (the engine asks while it settles, after landing a spin still turning and opening a
    // trigger on show): the memory game or the scatter pick under way played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetBonusStage() const { return stage_; }
    bool IsBonusDone() const { return bonusDone_; }
    bool IsPrizeOverlayOn() const { return prizeOverlay_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    const std::vector<int32_t>& GetNoteSequence() const { return sequence_; }
    int32_t GetSequenceLength() const { return sequenceLength_; }
    int32_t GetNoteIndex() const { return noteIndex_; }
    bool IsNoteSounding() const { return noteSounding_; }
    int32_t GetStruckBar() const { return struckBar_; }
    int32_t GetPickedReel() const { return pickReel_; }
    int32_t GetPickedRow() const { return pickRow_; }
    int32_t GetCellPrize(int reel, int row) const { return cellPrizes_[reel][row]; }
    bool IsUsingOwnCounter() const { return useOwnCounter_; }
    const SymbolCounterSound& GetSymbolCounter(int symbol) const { return symbolCounters_[symbol]; }
    const std::string& GetLastPlayedSound() const { return lastPlayedSound_; }
    const std::string& GetPickText(int reel) const { return pickTexts_[reel]; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    std::string Sound(const std::string& name) const { return std::string(SoundFolder) + name; }
    // A sample played at volume 100, its file noted for tests.
    void PlayOwn(VarnixSample* sample, const std::string& file);
    // The note sample opened anew on a bar's note and played.
    void PlayNote(int bar);
    void ResetSymbolCounters();
    void SetPickText(int reel, const std::string& text, bool grey);

    // --- features ------------------------------------------------------------------------------------------
    int32_t stage_ = StageIdle;
    bool bonusDone_ = false;
    bool prizeOverlay_ = false;
    int32_t freeSpinMultiplier_ = 1;

    // --- the note memory game ----------------------------------------------------------------------------
    std::vector<int32_t> sequence_;
    int32_t sequenceLength_ = 1;
    int32_t noteIndex_ = 0;
    bool noteSounding_ = false;
    uint32_t noteStart_ = 0;
    uint32_t phaseTime_ = 0;
    int32_t struckBar_ = 0;
    float strikeX_ = 0.0f;
    bool blink_ = false;
    uint32_t blinkTime_ = 0;
    std::unique_ptr<Varnix2DDrawableObject> bonusBackground_, instructions_, mallet_, roundComplete_,
        freeSpinsStart_, incorrect_, correct_, darkener_, highlight_;
    std::unique_ptr<Varnix2DDrawableObject> litBars_[VideoSlotPivarneTables::BarCount];
    std::unique_ptr<VarnixBinkVideo> malletMovie_;

    // --- the scatter pick ------------------------------------------------------------------------------------
    int32_t pickReel_ = -1;
    int32_t pickRow_ = -1;
    int32_t cellPrizes_[MaxReels][4] = {};
    bool pickBlink_ = false;
    uint32_t pickBlinkTime_ = 0;
    MoveableItem revealMover_;
    MoveableItem pulseMover_;
    bool pulseMoving_ = false;
    std::string pickTexts_[MaxReels];
    std::unique_ptr<VarnixBitmapFont> pickFont_, pickFontGrey_;
    std::unique_ptr<VarnixTextArea> pickTextAreas_[MaxReels];
    std::unique_ptr<VarnixBinkVideo> explodeMovie_, throbMovie_, glowMovie_;
    std::string pickBackground_, pickLabel_, hoverGlow_;

    // --- sounds ---------------------------------------------------------------------------------------------
    bool useOwnCounter_ = false;
    SymbolCounterSound symbolCounters_[VideoSlotPivarneTables::SymbolCount];
    std::string lastPlayedSound_;
    std::unique_ptr<VarnixSample> bonusTrig_[3];
    std::unique_ptr<VarnixSample> scatterTrig_[5];
    std::unique_ptr<VarnixSample> scatterLoop_, scatterStinger_, mouseOver_, bonusComplete_, correctSound_,
        wrongSound_, ambience_, note_;
};
