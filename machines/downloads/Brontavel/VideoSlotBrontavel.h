#pragma once
// VideoSlotBrontavel (game 144): five reels, three rows, 25 lines, an expedition theme. Three Bonus
// symbols (they stand only on reels 1, 3 and 5) start the bonus map: a route of rooms walked over
// several bonus rounds, one room per round. The route is the door room, the bridge, the four-gems
// room (connect-four against the computer) and the final room (peg solitaire); behind the door
// room's doors lie side rooms (the knight's tour, tic-tac-toe, the collapsing wall, a dead end with
// pots) and, behind the fourth door, the way on to the bridge. How far the player has got is saved
// with the statistics record, per player and money world. No free spins.
//
// Files of the class, by concern: VideoSlotBrontavel.cpp (construction, loading and release,
// tables, evaluation, sounds, the denomination pop-up, statistics, leaving), ...Map.cpp (the map,
// the dispatch to the rooms, the collection of a room's points, the door room and the dead end),
// ...Rooms.cpp (bridge, knight, four-gems, tic-tac-toe, collapse and final rooms). Tables are in
// VideoSlotBrontavelTables; the computer's connect-four moves come from machines/downloads/ConnectFour.
//
// Money: a room's points are paid once, as the bonus win, by the "Bonus Paid:" record that the
// room's collection adds to the list of the spin that started the bonus; the end of the bonus
// screen evaluates that spin and pays both. The developer's insta-spin and auto-play play the room
// themselves by the same rules, at once. Leaving (or closing the window) during a room plays the
// room out at once and pays it with its spin; a bonus whose trigger is only on show has won
// nothing yet (the engine's rule).
#include "machines/downloads/Brontavel/VideoSlotBrontavelTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotBrontavel : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotBrontavelTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBrontavelTables::StatsRecordSize;
    static constexpr int DoorCount = VideoSlotBrontavelTables::DoorCount;
    static constexpr int MapSteps = VideoSlotBrontavelTables::MapSteps;
    static constexpr int PotCount = VideoSlotBrontavelTables::PotCount;

    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Brontavel/Sounds/";
    static constexpr const char* BonusFolder = "../../Slots/Downloads/Downloads09/Brontavel/Gfx/Bonus/";
    // A picture of the bonus rooms (BonusFolder + name).
    static std::string BonusImage(const std::string& name);
    // The colours of the collapsing blocks.
    static constexpr const char* BlockColours[5] = {"Blue", "Gold", "Green", "Purple", "Red"};

    // Room states the rooms share (roomState_).
    enum RoomState : int32_t {
        RoomIdle = 0,
        RoomPlaying = 1,
        DoorChosen = 2,
        GroupExploding = 3,
        WallSettling = 4,
        WallDone = 5,
        KnightStuck = 6,
        GemsOver = 7,
        FinalStuck = 8,
        FinalMovie = 9,
        FinalOver = 10,
        PotOpening = 12,
        DeadEndOver = 13,
        PlankChosen = 14,
        PlankPaying = 15,
    };

    // The bonus-map progress (saved in the statistics record).
    struct MapProgress {
        uint8_t inProgress = 0;
        int32_t roomPoints = 0;
        int32_t step = -1;
        int32_t rooms[MapSteps] = {-1, -1, -1, -1};
        int32_t spare[3] = {-1, -1, -1};
        uint8_t doorOpened[DoorCount] = {};
        int16_t doorContent[DoorCount] = {-1, -1, -1, -1, -1};
    };

    struct Jewel {
        int32_t number = 0; // 0..23 in the pool: 0..11 rubies, 12..19 emeralds, 20..23 diamonds
        int32_t kind = 0;   // 0 ruby, 1 emerald, 2 diamond
        int32_t value = 1;  // kind + 1
        int32_t amount = 0; // value x total bet
        int32_t frame = 0;
        uint8_t found = 0;
    };
    struct Pot {
        int32_t state = 0; // 0 whole, 1 breaking
        int32_t frame = 0;
        uint32_t start = 0;
        uint8_t opened = 0;
        std::vector<Jewel> jewels;
    };

    VideoSlotBrontavel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBrontavel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotBrontavel"; }

    // --- loading and release -----------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and evaluation -----------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotBrontavelTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotBrontavelTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotBrontavelTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotBrontavelTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotBrontavelTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotBrontavelTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotBrontavelTables::SymbolWild; }

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    int32_t GetLastStingerIndex() const { return lastStingerIndex_; }

    // --- the reel screen and the denomination pop-up ----------------------------------------------------
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void ChangeDenomination() override;
    // The pop-up's buttons: a press and a release inside the same one act (positions in 800 x 600
    // units). The keep button closes the pop-up; the change button abandons the map and changes.
    void PopupPress(float x, float y);
    void PopupRelease(float x, float y);
    bool IsPopupOpen() const { return popupOpen_ != 0; }
    static void PopupInputCallback(void* context, GUIEvent event);

    // --- money worlds, statistics, leaving ------------------------------------------------------------
    void SwitchMoneyWorld() override;
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SaveStats();
    // Leaving closes a pop-up on show.
    void CashOut(bool leaving) override;
    // Leaving in a room plays it out at once, by the body the insta-spin uses (PlayRoomOut), and pays
    // it with the spin that started it.
    bool PlayOwedFeatureAtOnce() override;
    // The merge of game 144: the head and the bonus block as a one-feature record's; the map's
    // progress (byte 112, 116..151, the door bytes and contents) is the session's.
    static void MergeStats(void* stored, const void* session);

    // --- the bonus map (screen 3) -----------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(GUIEvent event);
    // A click (release of the left button) at a point in 800 x 600 units, as the room takes it.
    void ClickRoom(float x, float y);
    // The press of the left button (only the final room acts on it).
    void PressRoom(float x, float y);
    // Whether the map read from a record can be walked on: a map step in 0..3, rooms 1..7 and door
    // contents 1..5. A map that cannot is replaced by a new one when the next bonus starts.
    static bool IsMapValid(const MapProgress& map);
    void StartNewMap();
    // Plays the current room to its end by itself (the developer's auto-spin, and leaving): the
    // player's choices made by simple rules, the waits skipped. Returns when the room is collected.
    void PlayRoomOut();
    // Adds the room's points to the bonus win, the "Bonus Paid:" record to the list and the round to
    // the statistics; with endScreen ends the bonus screen, which evaluates the spin that started it
    // (leaving takes this path too, and the engine then pays that evaluation).
    void CollectRoom(bool endScreen = true);

    // --- rooms --------------------------------------------------------------------------------------------
    void EnterRoom(int32_t room);
    void ResetRoom(int32_t room);
    void UpdateRoom();
    void DrawRoom();
    // For the developers' check that every control is seen: what the room waits for a click on.
    void RegisterRoomControls();
    // The pictures and sounds (below the sound folder) each room loads.
    static std::vector<std::string> RoomImageNames(int32_t room);
    static std::vector<std::string> RoomSoundNames(int32_t room);
    void LoadRoomImages(int32_t room);
    void ReleaseRoomImages();
    void LoadRoomSounds(int32_t room);
    void ReleaseRoomSounds();

    // Door room and dead end.
    void ResetDoorRoom();
    bool CanChooseDoor(int door) const;
    bool ChooseDoor(int door);
    void UpdateDoorRoom();
    void OpenChosenDoor();
    void DrawDoorRoom();
    void ClickDoorRoom(float x, float y);
    void StartDeadEnd();
    bool ChoosePot(int pot);
    void UpdateDeadEnd();
    void FinishPotNow(int pot);
    void EndDeadEnd();

    // Bridge.
    void ResetBridge();
    bool ChoosePlank(int plank);
    void UpdateBridge();
    void ClickBridge(float x, float y);
    void DrawBridge();
    void SettleBridgeRowNow();
    // The plank of the current row whose rectangle holds the point (800 x 600 units), or -1.
    int PlankAt(float x, float y) const;

    // Knight.
    void ResetKnight();
    int ListKnightTargets();
    bool MoveKnight(int x, int y);
    void UpdateKnight();
    void ClickKnight(float x, float y);
    void DrawKnight();
    void ShowKnightResult();
    static int32_t KnightPrize(int32_t visited, int64_t totalBet);

    // Four gems.
    void ResetFourGems();
    // The player's gem into the column; with requireRaised only onto a raised socket (a click).
    bool DropPlayerGem(int column, bool requireRaised = true);
    void ComputerGemMove();
    void UpdateFourGems();
    void ClickFourGems(float x, float y);
    void DrawFourGems();
    void ShowFourGemsResult();

    // Tic-tac-toe.
    void ResetTicTacToe();
    bool PlaceTicTacToe(int cell);
    void ComputerTicTacToeMove();
    int MinimaxCell() const;
    static int TicTacToeValue(std::array<uint8_t, 9>& cells, int side);
    static bool HasTicTacToeLine(const std::array<uint8_t, 9>& cells, int side);
    bool IsTicTacToeOver() const;
    void UpdateTicTacToe();
    void ClickTicTacToe(float x, float y);
    void DrawTicTacToe();
    void ShowTicTacToeResult();

    // Collapse.
    void ResetCollapse();
    bool RemoveGroup(int column, int row);
    void UpdateCollapse();
    void ClickCollapse(float x, float y);
    void DrawCollapse();
    void ExplodeMarkedNow();
    bool SettleWallStep();
    bool WallHasGroup() const;
    int BlocksLeft() const;
    void ShowCollapseResult();
    static int32_t CollapsePrize(int32_t removed, int64_t totalBet);

    // Final room.
    void ResetFinalRoom();
    int ListJumps(int row, int column, float (*targets)[2], float (*jumped)[2]) const;
    bool AnyJumpLeft() const;
    bool LiftMarble(int row, int column);
    bool JumpTo(int row, int column);
    void UpdateFinalRoom();
    void PressFinalRoom(float x, float y);
    // The marbles that can jump, each a piece dragged onto the holes it can jump to, for the
    // developers' check that every control is seen.
    void RegisterMarbles() const;
    void ReleaseFinalRoom(float x, float y);
    void DrawFinalRoom();
    static int32_t JumpPrize(int32_t jumps, int64_t totalBet);

    // --- read access for tests and tools -----------------------------------------------------------------
    const MapProgress& GetMap() const { return map_; }
    int32_t GetCurrentRoom() const { return currentRoom_; }
    int32_t GetRoomState() const { return roomState_; }
    int32_t GetRoomPoints() const { return map_.roomPoints; }
    bool IsCaptionShown() const { return captionShown_ != 0; }
    bool IsResultShown() const { return resultShown_ != 0; }
    const std::string& GetResultPicture() const { return resultPicture_; }
    bool IsDeadEndActive() const { return deadEndActive_ != 0; }
    const Pot& GetPot(int pot) const { return pots_[pot]; }
    int32_t GetEmptyPot() const { return emptyPot_; }
    int32_t GetJewelValueFound() const { return jewelValueFound_; }
    int32_t GetBridgeStep() const { return bridgeStep_; }
    int32_t GetPlankKind(int row, int plank) const { return plankKind_[row][plank]; }
    int32_t GetPlankAmount(int row, int plank) const { return plankAmount_[row][plank]; }
    bool IsBridgeCrossed() const { return bridgeCrossed_ != 0; }
    int32_t GetPendingAmount() const { return pendingAmount_; }
    int32_t GetKnightX() const { return knightX_; }
    int32_t GetKnightY() const { return knightY_; }
    int32_t GetKnightTargetCount() const { return knightTargetCount_; }
    int32_t GetVisitedCount() const;
    int32_t GetGemMoves() const { return gemMoves_; }
    int32_t GetGemSideToMove() const { return gemSide_; }
    int32_t GetSocketFrame(int column, int row) const { return socketFrame_[column][row]; }
    uint8_t GetTicTacToeCell(int cell) const { return tttCells_[static_cast<size_t>(cell)]; }
    int32_t GetTicTacToeTurn() const { return tttTurn_; }
    int32_t GetBlock(int column, int row) const { return blocks_[column][row]; }
    int32_t GetJumps() const { return jumps_; }
    bool HasPeg(int row, int column) const { return pegs_[row][column] != 0; }
    // The amount labels: one per jewel of the dead end (by jewel number) and one per plank of a row.
    const VarnixTextArea* GetJewelLabel(int number) const;
    const VarnixTextArea* GetPlankLabel(int plank) const;
    const VarnixBitmapFont* GetNumberFont(bool gray) const { return gray ? numberFontGray_.get() : numberFont_.get(); }
    // The points text areas: the room points in the points box (and on the tic-tac-toe result),
    // the dead end's points in its own box, and the dead end's total on its result picture.
    const VarnixTextArea* GetPointsText() const { return pointsText_.get(); }
    const VarnixTextArea* GetDoorRoomText() const { return doorRoomText_.get(); }
    const VarnixTextArea* GetDeadEndTotalText() const { return deadEndTotalText_.get(); }

protected:
    bool IsAutoSpin() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void LoadNamedTexture(const std::string& name);
    void TrackImage(const std::string& name);
    void PlayRoomSound(const std::string& name, int volume = 100);
    void LoopRoomSound(const std::string& name, int volume = 100);
    void StopRoomSound(const std::string& name);
    bool IsRoomSoundPlaying(const std::string& name);
    static void PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume = 100);
    int64_t RoomTotalBet() const;
    void CloseDoorsOf(int16_t content);
    void SetResult(bool won);
    void ReadProgress(const uint8_t* record);
    void WriteProgress(uint8_t* record) const;
    void LoadRecord();
    void DrawImageAt(const std::string& name, float x, float y, float w, float h, float alpha = 1.0f);
    // Shows the room points in the text area with its top-left corner at (x, y) (800 x 600 units).
    void DrawPoints(VarnixTextArea* area, float x, float y, float alpha = 1.0f);
    void ApplyPendingNow();
    uint32_t Now() const;

    // --- members ---------------------------------------------------------------------------------
    MapProgress map_;
    int32_t lastStingerIndex_ = -1;

    // The denomination pop-up.
    uint8_t popupOpen_ = 0;
    int32_t popupPressed_ = -1; // 0 keep, 1 change, -1 none
    std::unique_ptr<VarnixUserInputHandler> popupInput_;

    // Bonus state shared by the rooms.
    int32_t currentRoom_ = 0;
    int32_t roomState_ = RoomIdle;
    uint8_t captionShown_ = 0;
    uint8_t resultShown_ = 0;
    uint8_t roomCollected_ = 0;
    std::string resultPicture_;
    uint32_t endTime_ = 0;
    std::vector<std::string> roomImages_;
    std::map<std::string, std::unique_ptr<VarnixSample>> roomSounds_;
    std::string roomMusic_;

    // Door room and dead end.
    uint8_t doorsAtEntry_[DoorCount] = {};
    uint8_t doorsNow_[DoorCount] = {};
    int32_t chosenDoor_ = -1;
    uint32_t chosenTime_ = 0;
    uint8_t deadEndActive_ = 0;
    uint8_t deadEndCaption_ = 0;
    Pot pots_[PotCount];
    int32_t emptyPot_ = -1;
    int32_t potUnderMouse_ = -1;
    int32_t jewelValueFound_ = 0;
    int32_t jewelsMoving_ = 0;
    float deadEndResultAlpha_ = 0.0f;

    // Bridge.
    int32_t bridgeStep_ = 0;
    int32_t plankKind_[VideoSlotBrontavelTables::BridgeRows][3] = {};
    int32_t plankAmount_[VideoSlotBrontavelTables::BridgeRows][3] = {};
    int32_t brokenPicture_[VideoSlotBrontavelTables::BridgeRows] = {};
    int32_t chosenPlank_ = 0;
    int32_t scroll_ = 0;
    int32_t scrollTarget_ = 0;
    int32_t pendingAmount_ = 0;
    bool pendingAdds_ = true;
    uint8_t bridgeCrossed_ = 0;
    uint8_t readyToCollect_ = 0;
    uint32_t lastScrollStep_ = 0;
    uint32_t lastPendingStep_ = 0;
    uint32_t plankTime_ = 0;

    // Knight.
    uint8_t visited_[8][8] = {};
    int32_t knightX_ = 0;
    int32_t knightY_ = 0;
    float knightTargets_[8][2] = {};
    int32_t knightTargetCount_ = 0;

    // Four gems.
    int32_t gemSide_ = 0;
    int32_t socketFrame_[VideoSlotBrontavelTables::GemColumns][VideoSlotBrontavelTables::GemRows] = {};
    uint32_t lastGemStep_ = 0;
    int32_t gemMoves_ = 0;

    // Tic-tac-toe.
    int32_t tttTurn_ = 0;
    std::array<uint8_t, 9> tttCells_{};
    int32_t tttFrames_[9] = {};
    uint32_t lastTttStep_ = 0;

    // Collapse.
    int32_t blocks_[VideoSlotBrontavelTables::CollapseColumns][VideoSlotBrontavelTables::CollapseRows] = {};
    uint8_t marked_[VideoSlotBrontavelTables::CollapseColumns][VideoSlotBrontavelTables::CollapseRows] = {};
    uint32_t explodeAt_[VideoSlotBrontavelTables::CollapseColumns][VideoSlotBrontavelTables::CollapseRows] = {};
    int32_t explodeFrame_[VideoSlotBrontavelTables::CollapseColumns][VideoSlotBrontavelTables::CollapseRows] = {};
    uint32_t lastSettleStep_ = 0;

    // Final room.
    uint8_t gameCaption_ = 0;
    uint8_t holes_[7][7] = {};
    uint8_t pegs_[7][7] = {};
    uint8_t selected_ = 0;
    int32_t selectedRow_ = -1;
    int32_t selectedColumn_ = -1;
    float jumpTargets_[4][2] = {};
    float jumpedPegs_[4][2] = {};
    int32_t jumps_ = 0;
    uint8_t movieStarted_ = 0;

    // Movies and the reel-screen sounds.
    std::unique_ptr<VarnixBinkVideo> torchMovie_;
    std::unique_ptr<VarnixBinkVideo> finalMovie_;
    std::unique_ptr<VarnixBinkVideo> glowMovie_;

    // The number fonts (ten digits of 18 x 24 from "0") and the amount labels drawn with them.
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixBitmapFont> numberFontGray_;
    std::unique_ptr<VarnixTextArea> jewelLabels_[VideoSlotBrontavelTables::JewelCount];
    std::unique_ptr<VarnixTextArea> plankLabels_[3];
    std::unique_ptr<VarnixTextArea> pointsText_;
    std::unique_ptr<VarnixTextArea> doorRoomText_;
    std::unique_ptr<VarnixTextArea> deadEndTotalText_;
    uint32_t finalMovieStopped_ = 0;
    enum BrontavelSound : int {
        SoundBonusTrigFirst = 0, // three
        SoundBreakPotFirst = 3,  // three
        SoundFindJewelFirst = 6, // three
        SoundMouseOver = 9,
        SoundPotMusic = 10,
        BrontavelSoundCount
    };
    std::unique_ptr<VarnixSample> sounds_[BrontavelSoundCount];
};
