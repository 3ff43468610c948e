#pragma once
// VideoSlotFrellisk (game 279): two wolves, a male (the Wild) and a female (the WildFemale, reel 5
// only); five reels of four rows, 40 lines, 13 symbols on 256-stop strips, with four features.
//   The note staff: every winning line of three or more Notes in the main game sends Notes (one
//   for 3, two for 4, three for 5) to a staff of 16 spots beside the reels; the sixteenth starts
//   the bonus game once it has landed. The staff keeps its Notes from spin to spin.
//   The heart in-game bonus: when both wolves show, each WildFemale cell (top down) pairs with one
//   Wild cell and sends a heart to a distinct random row of reel 3, where it stands as the Wild
//   until the next spin. In free spins the first Wild on reel 1 or 2 sends hearts to rows 1 and
//   3, the first WildFemale on reel 4 or 5 to rows 2 and 4.
//   The bonus game: the player composes 16 notes on a grid of 5 pitch rows, the female answers;
//   every column where they agree pays a total bet (two in columns 6 to 9); no match at all pays
//   one total bet. 12 or more matches give 10 free spins, after which the bonus win is paid.
//   Free spins: their own strips; no Note is collected there.
//
// Files of the class: VideoSlotFrellisk.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Reels.cpp (the note staff and the hearts), ...Bonus.cpp (the bonus game).
//
// Money: the bonus game's win is the engine's bonus-game total, grown as each credit value reaches
// the credit meter; the end click is taken only once every value has arrived. The win reaches the
// credits as the "Bonus Paid:" record that EvaluateScatters adds once for the spin that started
// the bonus (bonusOwed_), or, after free spins, once for that spin on the restored reels
// (savedBonusWinPending_), whatever ends them: no feature, the heart bonus running again on those
// reels, or leaving (which sends that spin's hearts again at once, the free spins' own gone, before it
// is paid). Leaving in the middle of the bonus game plays the rest of the duet at once and pays its
// win; with twelve matches or more its free spins are won as well: they start as the end click
// would start them and, like free spins whose trigger shows or that are under way when the player
// leaves, are played at once (the engine's PlayFreeSpinsAtOnce), each free spin getting its hearts
// as on screen (EvaluateFreeSpinAtOnce); the bonus win is paid after them. A heart that is fading
// out is no longer wild.
#include "machines/edition/Frellisk/FrelliskBonusNote.h"
#include "machines/edition/Frellisk/FrelliskHeartOverlay.h"
#include "machines/edition/Frellisk/FrelliskNoteFlight.h"
#include "machines/edition/Frellisk/VideoSlotFrelliskTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "engine/MoveableItem.h"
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

class VideoSlotFrellisk : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    enum FrelliskBonusState : int32_t {
        BonusIdle = 0,
        BonusComposing = 1,
        BonusDraggingNote = 2,
        BonusReadyToSing = 3,
        BonusPromptsFading = 4,
        BonusMaleIntro = 5,
        BonusMaleSinging = 6,
        BonusMaleDone = 7,
        BonusFemaleIntro = 8,
        BonusFemaleSinging = 9,
        BonusFinished = 10,
    };

    static constexpr int32_t GameId = 279;
    static constexpr int StatsRecordSize = 136;
    static constexpr int OffsetBonusBlock = 88;
    static constexpr int OffsetFreeSpinBlock = 112;
    static constexpr int FreeSpinCounterImages = 11;

    VideoSlotFrellisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFrellisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotFrellisk"; }

    // The statistics page of game 279: the bonus block at 88, then the free spins at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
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
    bool IsWild(int symbol) override {
        return symbol == VideoSlotFrelliskTables::SymbolWild || symbol == VideoSlotFrelliskTables::SymbolWildFemale;
    }
    bool IsScatter(int symbol) override { return symbol == VideoSlotFrelliskTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotFrelliskTables::SymbolNote; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotFrelliskTables::SymbolNote; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotFrelliskTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotFrelliskTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotFrelliskTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotFrelliskTables::SymbolNote; }
    int GetFreeSpinSymbol() override { return VideoSlotFrelliskTables::SymbolNote; }
    int GetInGameBonusSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation -------------------------------------------------------------------------------------
    // A cell under a heart that is not fading reads as the Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters; then, outside free spins, the bonus win owed for the spin on the reels, once.
    void EvaluateScatters() override;
    int GetForcedStop(int reel) override;
    void OnReelStopped(int reel) override;
    // The base game alone: no bonus win waiting to be paid and no heart counts.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the note staff ---------------------------------------------------------------------------------
    bool CheckBonusGameTrigger() override;
    void UpdateBonusGameTriggered() override;
    void AddNoteFlight(int reel, int row);
    int UpdateNoteFlights();
    void DrawNoteFlights();
    bool IsNoteStillOnCell(int reel, int row) const;
    void ClearNotesLeftThisSpin();
    void ClearCollectedNotes();

    // --- the heart in-game bonus ------------------------------------------------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    // After the hearts have landed: back to the reels, the staff asked again, the spin evaluated.
    void EndInGameBonusScreen() override;
    void CreateHearts();
    int UpdateHeartOverlays();
    void DrawHeartOverlays();
    // A heart targets the cell (any state).
    bool IsHeartOverlayAt(int reel, int row) const;
    // A heart targets the cell and is not fading out: the cell reads as the Wild.
    bool IsHeartWildAt(int reel, int row) const;
    void FadeOutHeartOverlays(int ms);
    void ClearHeartOverlays();
    void OnSpinStarted() override;

    // --- the bonus game -----------------------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The bonus screen's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    void ResetBonusNotes();
    void ShowTrayNote(int column);
    void PickUpNote(int column);
    void ReturnNoteToTray(int column);
    void PlaceNote(int column, int row, bool silent);
    int CountPlacedNotes() const;
    void DragHeldNote();
    void DrawBonusNotes();
    void GlideToNote(int note, bool male);
    void DimAllNotes();
    void LightMaleNote(int column);
    // The female answer (virtual for the tests that fix it).
    virtual void GenerateFemaleSong();
    void RevealFemaleNote(int column);
    void AddMatchedNote(int column);
    void AddHeartFlight();
    void AddCreditFloat(float x, float y, int32_t amount);
    int UpdateMatchedNotes();
    int UpdateHeartFlights();
    int UpdateCreditFloats();
    int UpdateHeartCounterMovies();
    int UpdateFemaleNotes();
    void ResetHeartCounter();
    void AdvanceHeartCounter();
    // The prize of a match in column c: the total bet, twice in columns 6 to 9.
    int64_t ColumnPrize(int column) const;
    // The credit values still on their way to the meter.
    int64_t CreditsInFlight() const;
    // The end click: the win recorded and paid with the spin, or saved for after the free spins.
    void FinishBonusGame();
    // The rest of the duet at once (leaving in the middle): every column placed and revealed, every
    // credit value arrived, the no-match prize.
    void PlayRestOfDuetAtOnce();
    // The bonus played out at once from where it stands, by the insta-spin (switched on as it opens
    // or in its middle) and by leaving alike: before any note of the song is placed it is decided
    // flat (15 total bets, the free spins with their chance), else the rest of the duet is played
    // at once and its matches decide the free spins; then the game ends.
    void PlayBonusAtOnce(bool leaving);

    // --- free spins ------------------------------------------------------------------------------------------
    std::string GetFreeSpinReelPlateName() override;
    void DrawForeground() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void OnNoFeatureAfterFreeSpins() override;
    void CashOut(bool leaving) override;
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once: both wolves in view send their hearts to reel 3 (the free-spin
    // rule of CreateHearts) before its lines are read, as the in-game bonus would on screen.
    void EvaluateFreeSpinAtOnce() override;
    // The engine's feature record; the bonus trigger's record is the bonus's own.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetTriggerSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int CountCollectedNotes() const { return static_cast<int>(collectedNotes_.size()); }
    const std::vector<FrelliskNoteFlight>& GetCollectedNotes() const { return collectedNotes_; }
    const std::vector<FrelliskHeartOverlay>& GetHeartOverlays() const { return heartOverlays_; }
    int32_t GetRunningNoteFlights() const { return runningNoteFlights_; }
    int32_t GetRunningHeartAnimations() const { return runningHeartAnimations_; }
    bool AreNotesCollectedThisSpin() const { return notesCollectedThisSpin_ != 0; }
    bool IsInGameBonusDone() const { return inGameBonusDone_ != 0; }
    int32_t GetBonusState() const { return bonusState_; }
    const FrelliskBonusNote& GetMaleNote(int column) const { return maleSong_[column]; }
    const FrelliskBonusNote& GetFemaleNote(int column) const { return femaleSong_[column]; }
    int CountMatches() const { return static_cast<int>(matchedNotes_.size()); }
    int CountCreditFloats() const { return static_cast<int>(creditFloats_.size()); }
    bool IsSavedBonusWinPending() const { return savedBonusWinPending_ != 0; }
    const WinRecord& GetSavedBonusWin() const { return savedBonusWin_; }
    bool IsBonusOwed() const { return bonusOwed_ != 0; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetHeartCount() const { return heartCount_; }
    const MoveableItem& GetPitchTween() const { return pitchTween_; }
    const VarnixMovingTexture& GetClickAnywhere() const { return clickAnywhere_; }
    // The bonus game's, the free spins' and the staff's own images (0 .. FeatureTextureCount - 1).
    static constexpr int FeatureTextureCount = 14 + FreeSpinCounterImages + 4;
    const std::string& GetFeatureTextureName(int index) const {
        if (index < 14) return bonusTextures_[index];
        if (index < 14 + FreeSpinCounterImages) return freeSpinTextures_[index - 14];
        return extraTextures_[index - 14 - FreeSpinCounterImages];
    }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Frellisk/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Frellisk/Sounds/";
    static constexpr const char* BonusSoundFolder = "../../Slots/Quessaly/Frellisk/Sounds/Bonus/";
    static constexpr const char* ImageFolder = "Frellisk/Gfx/";

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // A movie that is open and plays.
    static bool Playing(const std::unique_ptr<VarnixBinkVideo>& movie);
    // A movie of the machine's folder (FileFolder + file), open with its alpha.
    static std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& id);
    void PlayOwn(VarnixSample* sample, int volume = 100);
    VarnixPoint CellCentre(int reel, int row) const;
    // The end of the game's steps 2 to 5, shared by the click, the insta-spin and leaving.
    void EndBonusGame(bool freeSpins, bool leaving);
    // The saved bonus win into the win list once, outside free spins.
    void PaySavedBonusWin();

    // --- the note staff -------------------------------------------------------------------------------
    std::vector<FrelliskNoteFlight> collectedNotes_;
    int32_t runningNoteFlights_ = 0;
    uint8_t notesCollectedThisSpin_ = 0;

    // --- the hearts -------------------------------------------------------------------------------------
    std::vector<FrelliskHeartOverlay> heartOverlays_;
    int32_t runningHeartAnimations_ = 0;
    uint8_t inGameBonusDone_ = 0;
    bool evaluatingStopsOnly_ = false;
    bool leaving_ = false; // CashOut(true) settling what is owed, free spins played at once among it

    // --- the bonus game ----------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    FrelliskBonusNote maleSong_[VideoSlotFrelliskTables::Columns];
    FrelliskBonusNote femaleSong_[VideoSlotFrelliskTables::Columns];
    bool femaleSongDrawn_ = false;
    int32_t heldColumn_ = -1;
    uint8_t gridPickActive_ = 0;
    uint8_t randomizeHover_ = 0;
    uint8_t goHover_ = 0;
    std::vector<FrelliskMatchedNote> matchedNotes_;
    std::vector<FrelliskHeartFlight> heartFlights_;
    std::vector<FrelliskCreditFloat> creditFloats_;
    MoveableItem pitchTween_;
    int32_t noteIndex_ = 0;
    uint32_t noteTimer_ = 0;
    int32_t maleMovie_ = 0;
    int32_t femaleMovie_ = 0;
    int32_t heartCount_ = 0;
    VarnixMovingTexture heartCounter_;
    VarnixMovingTexture prompt_;
    VarnixMovingTexture thenClick_;
    VarnixMovingTexture creditMeterSprite_;
    VarnixMovingTexture match12_;
    VarnixMovingTexture clickAnywhere_;
    VarnixMovingTexture indicator_;
    std::unique_ptr<VarnixBinkVideo> heartCountMovies_[12];
    std::unique_ptr<VarnixBinkVideo> wolfMovies_[4]; // male wag, male howl, female wag, female howl
    std::unique_ptr<VarnixBinkVideo> particleBurst_;
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> creditText_;
    std::string bonusTextures_[14];
    std::string freeSpinTextures_[FreeSpinCounterImages];
    std::string extraTextures_[4]; // WildFemale, NoteEnd, NoteMoveBack, clickanywhere

    // --- money of the bonus ---------------------------------------------------------------------------
    uint8_t bonusOwed_ = 0;            // a bonus win to pay with the spin on the reels
    WinRecord owedBonusWin_;           // its "Bonus Paid:" record
    uint8_t savedBonusWinPending_ = 0; // a bonus win to pay after the free spins
    WinRecord savedBonusWin_;

    // --- sounds ------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> notePlaceSounds_[5]; // rows 0..4 (files 5..1)
    std::unique_ptr<VarnixSample> maleLoop_;
    std::unique_ptr<VarnixSample> femaleLoop_;
    std::unique_ptr<VarnixSample> maleBackground_;
    std::unique_ptr<VarnixSample> femaleBackground_;
    std::unique_ptr<VarnixSample> maleTrig_;
    std::unique_ptr<VarnixSample> femaleTrig_;
    std::unique_ptr<VarnixSample> noteMatchSounds_[16];
    std::unique_ptr<VarnixSample> randomizeSounds_[3];
    std::unique_ptr<VarnixSample> fullReelWild_;
    std::unique_ptr<VarnixSample> nightAmbience_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
};
