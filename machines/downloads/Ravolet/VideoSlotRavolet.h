#pragma once
// VideoSlotRavolet (game 115): a prison break on five reels of three rows, 15 lines and 16 symbols.
// A downloaded machine: textures under "Downloads/Downloads08/Ravolet/Gfx/", sounds, fonts and
// movies under "../../Slots/Downloads/Downloads08/Ravolet/".
//
// Lines: runs from reel 1. The wild (reels 2 to 4) stands in for any paying symbol; a run that a
// wild helped make pays double in the base game. In free spins every line win is doubled at least,
// plus 2 when a wild helped, plus the marked-cell bonus when the escaped prisoner's cell lies on the
// run; that cell reads as a wild-like 99. Towers, free-spin symbols and scatters never pay on a line.
//
// Feature triggers (CheckFeatureTriggers): during free spins the prisoner moves first when he is off
// the reels; then three or more scatters (not the one under the prisoner) choose the scatter pick;
// towers A, B and C on reels 1, 3 and 5 in any rows the tower bonus; outside free spins the
// free-spin prisoner on reel 1 and cop on reel 5 the free spins. During free spins a chase is due
// after every spin (CheckChaseTrigger).
//
// Files of the class: VideoSlotRavolet.cpp (construction, tables, symbols, developer outcomes,
// feature records), ...Loading.cpp (staged loading, release, input panels), ...Sounds.cpp (sound
// names, reel-stop cues, feature samples), ...Drawing.cpp (reel and status drawing),
// ...Screens.cpp (the feature screens), ...Evaluation.cpp (the line rule and the trigger rules), ...Features.cpp (the
// dispatch and the scatter pick), ...Bonus.cpp (the tower walk-out and the prison-break bonus game), ...Stats.cpp (the
// 160-byte statistics record, its sessions and its page), ...Chase.cpp (the free spins: the chase intro, the prisoner's
// move, the cop chase, the count-up, their end and leaving during them).
#include "machines/downloads/Ravolet/VideoSlotRavoletTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <string>
#include <vector>

class StatsPageLines;

class VideoSlotRavolet : public VideoSlotMachine {
public:
    // Which feature the last trigger check chose.
    enum RavoletFeatureKind : int32_t {
        RavoletScatterPick = 0,   // three or more scatters
        RavoletTowerBonus = 1,    // towers A, B and C
        RavoletFreeSpinStart = 2, // the free-spin prisoner on reel 1 and cop on reel 5
        RavoletPrisonerMove = 3,  // in free spins: the escaped prisoner moves to a new cell
        RavoletChase = 4,         // in free spins: the cop chase after the spin
    };

    static constexpr int32_t GameId = 115;
    // Head (88), then the bonus block (88), the scatter block (112) and the free-spin block (136).
    static constexpr int StatsRecordSize = 160;
    static constexpr size_t BonusBlockOffset = 88;
    static constexpr size_t ScatterBlockOffset = 112;
    static constexpr size_t FreeSpinBlockOffset = 136;
    static constexpr int32_t StartingMarkedCellBonus = 2;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Ravolet/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Ravolet/Gfx/";

    VideoSlotRavolet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotRavolet() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Ravolet"; }

    // --- loading -------------------------------------------------------------------------------------
    // The engine's stages, then the machine's own (VideoSlotRavoletLoading.cpp).
    void LoadStep() override;

    // --- tables --------------------------------------------------------------------------------------
    // The engine's defaults, then 15 lines, 5 a line, 3 pages, 64 stops and the feature state at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    // A spin starts: the chase is due in free spins, the scatter check is back on.
    void OnSpinStarted() override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotRavoletTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolScatter>(); }
    // The feature kind, not a symbol, chooses the trigger's record.
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolFreeSpinCop>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotRavoletTables::SymbolPrisoner>(); }

    // --- evaluation (VideoSlotRavoletEvaluation.cpp) -----------------------------------------------------
    // The marked cell reads as 99 on the lines in free spins.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays. Outside free spins, a scatter pick's record kept for the end of the free spins
    // that followed it goes into the list here when the round is settled without its end (leaving).
    void EvaluateScatters() override;
    // The feature records: the scatter pick's "In Game Bonus Paid:", the tower bonus's "Bonus Paid:",
    // the free spins' "Free Spins Paid:"; an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;

    // The trigger rules after the reels stop, in order (prisoner move, scatter pick, tower bonus,
    // free-spin start); the first that holds sets the feature kind and answers true.
    bool CheckFeatureTriggers();
    // In free spins with the chase due: the feature kind becomes the chase.
    bool CheckChaseTrigger();
    // Visible scatters, without the cell under the prisoner while he is on the reels in free spins.
    int CountTriggerScatters();

    // --- statistics (VideoSlotRavoletStats.cpp) ------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // A tower bonus collected: its win into the bonus block, the session window refreshed.
    void RecordBonusGameRound();
    // A finished free-spin round into the free-spin block.
    void OnFreeSpinsEnded() override;
    // The page of game 115: the common rows, then the bonus, scatter and free-spin blocks.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading, sounds and drawing (members) ---
    // Loading and release (VideoSlotRavoletLoading.cpp). LoadStep's own stages run from 25 to 95,
    // one a frame: the reel art, the symbol movies, the logo, then everything the features draw (the
    // three input panels, four bitmap fonts, the text areas, the feature textures and movies).
    // UnloadTextures and DestroyControls free them after the engine's own.
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Ravolet/Sounds/";
    static constexpr const char* BonusPanelName = "BonusRoundInputPanel";       // bonus-game group
    static constexpr const char* OnReelsPanelName = "OnReelsSpecialInputPanel"; // in-game bonus group
    static constexpr const char* PostPayPanelName = "PostPaySpecialInputPanel"; // extra-feature group
    static constexpr int CopRunMovieCopies = 15;                                // up to 15 cops run at once
    static constexpr int ScatterCueCount = 5;
    // The prisoner's running loop, heard while he runs in the free spins and in the chase.
    static constexpr const char* PrisonerRunLoopSound = "Bonus/FreeSpins/RavoletPrisonerRunLoop.ogg";
    // The prize texts show a scatter's prize at three quarters of the award font's size.
    static constexpr float PrizeTextScale = 0.75f;
    static bool IsTower(int symbol) {
        return symbol == VideoSlotRavoletTables::SymbolTowerA || symbol == VideoSlotRavoletTables::SymbolTowerB ||
               symbol == VideoSlotRavoletTables::SymbolTowerC;
    }
    void UnloadTextures() override;
    void DestroyControls() override;
    // The callback of the three input panels: a left release goes on to OnPanelEvent with the
    // panel's name.
    static void GUIEventCallback(void* context, GUIEvent event);
    // A left release on one of the three panels, routed to the feature it belongs to (each checks
    // its own kind and step); developer mode logs the release.
    void OnPanelEvent(const std::string& name);

    // Sounds (VideoSlotRavoletSounds.cpp): the sound names the engine asks for, the reel-stop cues
    // (scatters while three are still possible, the free-spin pair, the three towers) and the
    // feature samples, opened after the engine's own.
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest line win's symbol sound; a wild's clears the wild-win flag.
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // Reel and status drawing (VideoSlotRavoletDrawing.cpp): the empty cells of the free-spin cop
    // and prisoner, the darkened reels while the towers are announced, the escaped prisoner on the
    // marked cell with its bonus, still towers and scatters, the scatter prize tags, and the
    // free-spin status line.
    void DrawReelSymbols() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    std::string GetFreeSpinsRemainingText() override;
    // --- end of loading, sounds and drawing ---

    // --- feature screens (drawing) ---
    // The feature screens (VideoSlotRavoletScreens.cpp), drawn from the state the features keep.
    // The in-game bonus screen by feature kind: the scatter pick, the tower walk-out, the chase intro
    // and the prisoner's move.
    void DrawInGameBonusScreen() override;
    // The prison-break board: walls, windows, pictures, labels, prizes, bars, the hover frame, the
    // searchlights, the instructions, the award pop-up and the bonus meter.
    void DrawBonusGameScreen() override;
    // The cop chase: the cops, the caught prisoner, the police car and the busted pop-up.
    void DrawExtraFeatureScreen() override;
    // A searchlight's ring and the shadow tiles around it, covering the rest of the screen.
    void DrawLeftSearchlight();
    void DrawRightSearchlight();
    void DrawSearchlight(int side);
    // The engine's layers under and over the in-game bonus reels.
    void DrawFeatureLayersUnder();
    void DrawFeatureLayersOver(bool withOverlay);
    void DrawScatterPickScreen();
    void DrawTowerWalkOutScreen();
    void DrawChaseIntroScreen();
    void DrawPrisonerMoveScreen();
    // The symbol art of every visible cell that shows neither the free-spin cop nor prisoner.
    void DrawCellsWithoutFreeSpinPair();
    // --- end of feature screens ---

    // --- read access for tests and tools ---------------------------------------------------------------------
    int32_t GetFeatureKind() const { return featureKind_; }
    int32_t GetMarkedReel() const { return markedReel_; }
    int32_t GetMarkedRow() const { return markedRow_; }
    int32_t GetMarkedCellBonus() const { return markedCellBonus_; }
    bool IsMarkedCellShown() const { return markedCellShown_; }
    bool IsChaseDue() const { return chaseDue_; }
    bool IsScatterCheckOff() const { return scatterCheckOff_; }

    // --- features (members) ---
    // The feature hooks (VideoSlotRavoletFeatures.cpp). CheckInGameBonusTrigger answers through the
    // trigger rules; the in-game bonus runs the feature of the chosen kind as a state machine on the
    // bonus step, and EndInGameBonusScreen chooses what follows it. Played: the scatter pick and the
    // tower walk-out into the prison-break bonus game (VideoSlotRavoletBonus.cpp), and the free
    // spins (VideoSlotRavoletChase.cpp): the chase intro, the prisoner's move and the cop chase, which
    // runs as the extra feature after every free spin.
    enum RavoletWindowPrize : int32_t {
        RavoletPrizeCollect = 0,
        RavoletPrizeCredits = 1,
        RavoletPrizeKeepSearching = 2,
        RavoletPrizePrisoner = 3,
    };
    // One barred window of the prison-break board (x as on screen, y from the board's top, 0..2).
    struct RavoletWindow {
        bool opened = false;
        int32_t building = 0; // 0..2: the window texture
        int32_t bars = 0;     // 0..5: the bars texture
        int32_t picture = 5;  // 0 bat, 1 cat, 2 pigeon, 3 rat, 4 escaped prisoner, 5 none
        int32_t prizeKind = RavoletPrizeCollect;
        int32_t prize = 0; // credits, or 1 for a prisoner
        float x = 0.0f;
        float y = 0.0f;
    };
    // A searchlight circling the mouse pointer.
    struct RavoletSearchlight {
        float centreX = 0.0f, centreY = 0.0f;
        float angle = 0.0f, angleStart = 0.0f, angleEnd = 0.0f;
        float offsetX = 0.0f, offsetY = 0.0f;
        uint32_t startTime = 0;
    };
    // The prisoner running from tower B to tower C.
    struct RavoletWalker {
        float x = 0.0f, y = 0.0f, startX = 0.0f, startY = 0.0f, endX = 0.0f, endY = 0.0f;
        uint32_t startTime = 0;
        uint32_t duration = 750;
    };
    static constexpr int MaxEscapes = 15;
    static constexpr uint32_t TowerWalkMs = 750;
    static constexpr int DiveRunFrame = 9;

    bool CheckInGameBonusTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    int GetInGameBonusTriggerTime() override;
    int GetExtraFeatureTriggerTime() override { return 0; }
    int GetBonusGameTriggerTime() override { return 0; }
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void EndInGameBonusScreen() override;
    // A feature's "... Paid:" record owed goes into the win list as its spin is evaluated.
    void EvaluateSpin(bool lines, bool scatters) override;
    // Leaving: the feature sounds stop; the engine settles what is owed.
    void CashOut(bool leaving) override;
    // Leaving (the engine asks while it settles): the feature on show played out at once by the
    // insta-spin's bodies (PlayInGameBonusAtOnce, FinishBonusGameAtOnce), in free spins by theirs;
    // the engine opens a trigger on show first.
    bool PlayOwedFeatureAtOnce() override;

    // --- the free spins (VideoSlotRavoletChase.cpp) ---
    // A runner of the chase: a cop, or the prisoner (the same fields).
    struct RavoletCopRunner {
        int32_t side = 0; // 0 enters from the right edge and runs left; 1 from the left, running right
        int32_t lane = 0; // the target reel index, 0..4
        int32_t row = 1;  // the target row, 1..3
        float x = 0.0f, xStart = 0.0f, xEnd = 0.0f;
        float y = 0.0f, yStart = 0.0f, yEnd = 0.0f;
        uint32_t startTime = 0;
        uint32_t duration = 0;
        bool Arrived() const { return x == xEnd && y == yEnd; }
    };
    struct RavoletPoliceCar {
        float x = 0.0f, xStart = 0.0f, xEnd = 0.0f, y = 0.0f;
        uint32_t startTime = 0;
        uint32_t duration = 450;
    };
    // 15 cops take every cell: the prisoner is then always caught, so no 16th ever joins.
    static constexpr int MaxCops = 15;
    static constexpr float OffScreenLeftX = -0.126953125f;   // -130 pixels
    static constexpr float OffScreenRightX = 1.0634765625f;  // 1089 pixels
    static constexpr uint32_t QuietFreeSpinPauseMs = 100;    // after a free spin that won nothing
    static constexpr uint32_t WinningFreeSpinPauseMs = 2000; // after a free spin's count-up
    // How long a run to the reel index `lane` takes from the side `side` enters from.
    static uint32_t RunDuration(int side, int lane);
    // Free spin `played` of the round (counted from 1) brings another cop and raises the marked-cell
    // bonus by 1: the 6th, 11th, 16th ...
    static bool IsReinforcementSpin(int32_t played);

    // The cop chase runs on the extra-feature screen after every free spin's count-up.
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    // The count-up of a free spin, always in steps, then a pause of 100 ms (nothing won) or 2000 ms
    // before the next spin, the chase or the end.
    void UpdateFreeSpinWinCountUp() override;
    // The free spins are over: the scatter pick's record kept for them goes back into the list and
    // the spin that started them is evaluated (no feature check follows).
    void EndFreeSpins() override;
    // A free spin played at once (leaving): the prisoner lands, a scatter pick takes the first
    // scatter in view, the lines, then the chase decides whether another spin is won.
    void EvaluateFreeSpinAtOnce() override;
    void PlayFreeSpinEndAtOnce() override;
    // A click on the post-pay panel while the busted screen waits (bonus step 24): the car drives off.
    void ClickBusted();

    const std::vector<RavoletCopRunner>& GetCops() const { return cops_; }
    const RavoletCopRunner& GetPrisonerRunner() const { return prisoner_; }
    const RavoletPoliceCar& GetPoliceCar() const { return car_; }
    bool IsStoredFeatureWinPending() const { return storedFeatureWinPending_; }
    const WinRecord& GetStoredFeatureWin() const { return storedFeatureWin_; }

    // The scatter pick. A click on the in-game bonus panel while the pick waits (bonus step 2)
    // picks the scatter under the mouse.
    void ClickScatterPick();
    // The reel (0..4) whose visible scatter cell holds the point; -1 none. Reels left to right,
    // rows top down.
    int ScatterReelAt(float x, float y) const;
    // The prize sound (1..5; 0 none) of a picked prize with `scatters` scatters in view.
    static int ScatterPrizeSound(int scatters, int32_t prize);
    // The status line of the pick: "CLICK A SCATTER SYMBOL" while it waits, "SCATTER WIN: " and the
    // win once the other prizes show; "" otherwise (not drawn).
    std::string GetScatterStatusText() const;

    // The tower walk-out: where the prisoners run (tower A's row, the walker's path).
    void StartTowerWalk();

    // The prison-break bonus game (VideoSlotRavoletBonus.cpp).
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void PlaceBoard();
    void LogBoard() const;
    // A click on the bonus panel: the start after the introduction, a pick, or the collect.
    void ClickBonusRound();
    // The window under a screen point at the current scroll, as the hover finds it; -1 none.
    int WindowAt(float x, float y) const;
    // The scatter pick's, the prison break's and the chase's click areas, for the developers' check
    // that every control is seen.
    void RegisterFeatureControls();
    void ResetSearchlights();
    void UpdateLeftSearchlight();
    void UpdateRightSearchlight();
    // The credit sound (1..3) of a credit window's prize at the current total bet.
    int CreditSoundFor(int32_t prize) const;

    int32_t GetBonusStep() const { return bonusStep_; }
    int32_t GetSelection() const { return selection_; }
    int32_t GetScatterPrize(int reel) const { return scatterPrizes_[reel]; }
    bool IsFeatureWinOwed() const { return featureWinOwed_; }
    const WinRecord& GetOwedFeatureWin() const { return owedFeatureWin_; }
    int32_t GetEscapesDue() const { return escapesDue_; }
    int32_t GetEscapesDone() const { return escapesDone_; }
    int32_t GetTowerARow() const { return towerARow_; }
    const RavoletWalker& GetTowerWalker() const { return towerWalker_; }
    const RavoletWindow& GetBoardWindow(int index) const { return board_[index]; }
    float GetScroll() const { return scroll_; }
    bool IsScrollingDown() const { return scrollDown_; }
    bool IsScrollingUp() const { return scrollUp_; }
    int32_t GetCreditsFound() const { return creditsFound_; }
    int32_t GetMultiplier() const { return multiplier_; }
    int32_t GetBoardTotal() const { return boardTotal_; }
    bool IsPrisonerShown() const { return prisonerShown_; }
    const RavoletSearchlight& GetSearchlight(int right) const { return searchlights_[right ? 1 : 0]; }
    // The feature sounds played, the latest last (file names under "Sounds/"; the latest ones kept).
    const std::vector<std::string>& GetFeatureSoundsPlayed() const { return featureSoundsPlayed_.Entries(); }
    // --- end of features ---

protected:
    // The marked cell lies on line `line` at a reel below `run` (reels counted from 0).
    bool MarkedCellOnRun(int line, int run) const;

    int32_t featureKind_ = RavoletScatterPick;
    int32_t markedReel_ = -1; // 0..4, -1 none
    int32_t markedRow_ = -1;  // 1..3, -1 none
    int32_t markedCellBonus_ = StartingMarkedCellBonus;
    bool markedCellShown_ = false;
    bool chaseDue_ = true;
    bool scatterCheckOff_ = false;

    // --- loading, sounds and drawing (members) ---
    // The machine's own loading stages (25 to 95), each one frame.
    void LoadReelArt();
    void LoadSymbolMovie(int symbol); // with its loop start or end hold
    void LoadLogo();
    void OpenInputPanels();
    // The image `name` under the machine's texture folder, kept in `slot` and loaded.
    void LoadImage(std::string& slot, const std::string& name);
    // A cue of the machine's own, once at volume 100 (nothing when it could not be opened).
    static void PlayCue(const std::unique_ptr<VarnixSample>& cue);

    // Bitmap fonts: the award font and its grey twin ("," to "9"), the small red and grey fonts
    // ("/" and the digits; "/" reads as the multiplier's sign).
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixBitmapFont> awardFontGrey_;
    std::unique_ptr<VarnixBitmapFont> redFont_;
    std::unique_ptr<VarnixBitmapFont> greyFont_;
    // Text areas. Those made at 0, 0 are centred where they are drawn.
    std::unique_ptr<VarnixTextArea> prizeTexts_[VideoSlotRavoletTables::ReelCount]; // the scatter prizes
    std::unique_ptr<VarnixTextArea> escapeCounterText_;
    std::unique_ptr<VarnixTextArea> leftMeterText_;  // the bonus meter: credits found
    std::unique_ptr<VarnixTextArea> rightMeterText_; // the bonus meter: the multiplier
    std::unique_ptr<VarnixTextArea> windowTexts_[VideoSlotRavoletTables::WindowCount];
    std::unique_ptr<VarnixTextArea> firstAwardText_;    // the award pop-up: credits found
    std::unique_ptr<VarnixTextArea> secondAwardText_;   // the award pop-up: the multiplier
    std::unique_ptr<VarnixTextArea> awardTotalText_;    // the award pop-up: the total
    std::unique_ptr<VarnixTextArea> markedCellText_;    // the marked-cell bonus
    std::unique_ptr<VarnixTextArea> freeSpinTotalText_; // the busted pop-up: the free spins' total
    // The bonus meter's two text rectangles (normalised): the left and the right meter text.
    VarnixRect bonusMeterRects_[2] = {{363.0f / 1024.0f, 718.0f / 768.0f, 240.0f / 1024.0f, 38.0f / 768.0f},
                                      {671.0f / 1024.0f, 718.0f / 768.0f, 240.0f / 1024.0f, 38.0f / 768.0f}};

    // Feature textures (full names, kept to unload them by name). On the reels ("Symbols/"):
    std::string pickOneImage_;     // the pick highlight of a scatter
    std::string prizeTagImage_;    // the tag under a scatter's prize
    std::string towerCFrontImage_; // tower C's front, over the diving prisoner
    std::string escapedTagImage_;  // the escape counter's tag
    std::string darkenerImage_;    // over a cell that is not a tower
    std::string towerCEndImage_;   // tower C once opened
    std::string emptyCellImage_;   // where the free-spin cop or prisoner stood
    std::string freeSpinPopImage_; // the busted pop-up with the free spins' total
    std::string bustedImage_;      // over the caught prisoner
    // The prison-break board ("Bonus/").
    std::string instructionsImage_;
    std::string windowImages_[3]; // by building
    std::string barsImages_[6];   // by bars
    std::string hoverImage_;
    std::string pictureImages_[5]; // bat, cat, pigeon, rat, escaped prisoner
    std::string awardPopImage_;
    std::string leftEdgeImages_[2];
    std::string rightEdgeImages_[2];
    std::string spotlightImages_[2]; // left, right
    std::string spotShadowImage_;
    std::string labelImages_[4]; // by window prize: collect, credits, keep searching, multiplier

    // Movies besides the features' own two (the prisoner's dive, the escaped prisoner).
    std::unique_ptr<VarnixBinkVideo> bonusMeterMovie_;
    std::unique_ptr<VarnixBinkVideo> copJumpOutMovie_;
    std::unique_ptr<VarnixBinkVideo> copTurnLeftMovie_;
    std::unique_ptr<VarnixBinkVideo> copTurnRightMovie_;
    std::unique_ptr<VarnixBinkVideo> copRunLeftMovies_[CopRunMovieCopies];
    std::unique_ptr<VarnixBinkVideo> copRunRightMovies_[CopRunMovieCopies];
    std::unique_ptr<VarnixBinkVideo> prisonerJumpOutMovie_;
    std::unique_ptr<VarnixBinkVideo> prisonerTurnLeftMovie_;
    std::unique_ptr<VarnixBinkVideo> prisonerTurnRightMovie_;
    std::unique_ptr<VarnixBinkVideo> prisonerRunLeftMovie_;
    std::unique_ptr<VarnixBinkVideo> prisonerRunRightMovie_;
    std::unique_ptr<VarnixBinkVideo> copCarMovie_;

    // The reel-stop cues. The scatter cues played in a spin are the engine's feature-stop sound
    // count (a spin starts at 0).
    std::unique_ptr<VarnixSample> towerCues_[3];
    std::unique_ptr<VarnixSample> scatterCues_[ScatterCueCount];
    std::unique_ptr<VarnixSample> freeSpinCues_[2];
    // --- end of loading, sounds and drawing ---

    // --- features (members) ---
    // The scatter pick.
    void UpdateScatterPick();
    void PickScatter(int reel);
    void FinishScatterPick();
    bool ScatterAnimationAtEnd();
    int CountScattersInView() const;
    // The tower walk-out.
    void StartTowerWalkOut();
    void UpdateTowerWalkOut();
    void StartPrisonerClimb();
    bool DiveMovieEnded() const;
    // The bonus game.
    void UpdateBonusVoice();
    void UpdateBonusScroll(bool picking);
    void UpdateBonusPicking();
    void UpdateWindowOpening();
    void OpenWindow(int index);
    void CollectBonusGame();
    // Leaving: the features under way played out at once; the owed record into the list.
    void PlayScatterPickAtOnce();
    void PlayBonusGameAtOnce();
    // The prison break played out at once and its screen left (the insta-spin and leaving).
    void FinishBonusGameAtOnce();
    // The developer's insta-spin and leaving: the in-game feature on the screen played out and ended
    // at once.
    void PlayInGameBonusAtOnce();
    void LogScatterPick(int scatters) const;
    bool Insta() const { return developerMode_ && instaSpin_; }
    // The free spins (VideoSlotRavoletChase.cpp).
    void StartChaseIntro();
    void UpdateChaseIntro();
    void StartPrisonerMove();
    void UpdatePrisonerMove();
    void StartCopChase();
    void UpdateCopChase();
    bool IsPrisonerCaught() const;
    // The chase is over: the step back to rest, the prisoner off the reels, one more spin when he
    // escaped.
    void CloseChase(bool escaped);
    // The chase's two ends: another spin at once, or the round's end.
    void EndChaseEscaped();
    void EndChaseBusted();
    void LogChaseEnd(bool escaped) const;
    // The free spins begin with one spin (after the chase intro).
    void StartFreeSpinRound();
    // The round's end after the busted car has gone, or when no spin and no chase is left.
    void EnterFreeSpinsEnded();
    // A runner or the car moved toward its end; true once there.
    static bool MoveRunner(RavoletCopRunner& runner, uint32_t now);
    // Leaving: the free spins' features played out at once.
    void FinishFreeSpinFeaturesAtOnce();
    void LandPrisonerAtOnce();
    void PlayFreeSpinScatterPickAtOnce();
    void PlayCopChaseAtOnce();
    // Feature sounds by file name under "Sounds/", each opened once.
    void PlayFeatureSound(const std::string& file, bool looped = false);
    void StopFeatureSound(const std::string& file);
    bool IsFeatureSoundPlaying(const std::string& file);
    void StopFeatureSounds();
    void RestartStateTimer();

    int32_t bonusStep_ = 0;
    int32_t selection_ = -1;
    int32_t scatterPrizes_[VideoSlotRavoletTables::ReelCount] = {};
    bool featureWinOwed_ = false; // a feature's record waits for its spin's evaluation
    WinRecord owedFeatureWin_;
    int32_t escapesDue_ = 0;
    int32_t escapesDone_ = 0;
    int32_t towerARow_ = 1;
    RavoletWalker towerWalker_;
    RavoletWindow board_[VideoSlotRavoletTables::WindowCount];
    float scroll_ = 0.0f;
    bool scrollDown_ = false;
    bool scrollUp_ = false;
    uint32_t scrollTime_ = 0;
    int32_t creditsFound_ = 0;
    int32_t multiplier_ = 1;
    int32_t boardTotal_ = 0;
    bool prisonerShown_ = false;
    bool bonusRunning_ = false; // from StartBonusGame to the collect
    RavoletSearchlight searchlights_[2];
    bool voicePlaying_ = false;
    uint32_t voiceTime_ = 0;
    uint32_t voiceDelay_ = 0;
    int32_t lastIdleLine_ = -1;
    std::string voiceFile_;
    // The movies the features wait on; the loader opens them (null or unopened: no wait).
    std::unique_ptr<VarnixBinkVideo> prisonerDiveMovie_;
    std::unique_ptr<VarnixBinkVideo> escapedPrisonerMovie_;
    struct FeatureSample {
        std::string file;
        std::unique_ptr<VarnixSample> sample;
    };
    std::vector<FeatureSample> featureSamples_;
    PlayedSoundLog<std::string> featureSoundsPlayed_;
    // The free spins.
    std::vector<RavoletCopRunner> cops_;
    RavoletCopRunner prisoner_;
    RavoletPoliceCar car_;
    bool storedFeatureWinPending_ = false; // a scatter pick's record waits for the end of free spins
    WinRecord storedFeatureWin_;
    // --- end of features ---
};
