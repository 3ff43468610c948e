#pragma once
// VideoSlotOstrebel (game 213, download pack 09): a detective story in a large house on five reels of
// three rows, 25 lines and 12 symbols. Textures under "Downloads09/Ostrebel/Gfx/", movies, fonts and
// sounds under "../../Slots/Downloads/Downloads09/Ostrebel/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
// Wilds pay on their own row when that pays more (a tie goes to the symbol's run). Two Scatters pay
// the total bet anywhere.
//
// The weapon hunt (in-game bonus): three or more Scatters in view. A magnifying glass passes over the
// fifteen cells, up reel 1, down reel 2 and so on; a weapon under a cell pays its multiplier times the
// total bet (1-2 for three Scatters, 2-5 for four, 10 for five); every hunt finds at least one.
//
// The house search (bonus game): three or more Bonus symbols in view. A piece walks a board of 40 x 32
// squares with dice (one roll per Bonus symbol), finds weapons and credits on the floor, and searches
// the furniture of six rooms for the cards that clear suspects; clearing every suspect but the culprit
// solves the case. The case carries over from one bonus game to the next, across money worlds and
// visits: the board lives in the statistics record (bytes 112..30815), per player and money world.
//
// Money: the weapon hunt's total and the house search's total are the engine's in-game bonus and
// bonus-game totals. The search's win is paid with the spin that opened it, once ("Bonus Paid:" in
// the evaluation that follows the bonus game). Leaving (or the developer's insta-spin and auto play)
// in the middle of either plays it out at once: the hunt reveals every weapon left; the search rolls,
// walks the first way open, takes the first pick box and searches the first objects, pays the credits
// finds still floating, and is recorded as at its normal end.
//
// Files of the class: VideoSlotOstrebel.cpp (construction, tables, evaluation, triggers, sounds,
// statistics and the saved board), ...Board.cpp (the board model), ...Search.cpp (the house search's
// flow and input, played at once), ...Hunt.cpp (the weapon hunt), ...Loading.cpp (staged loading,
// release), ...Drawing.cpp (the bonus screens); the tables in VideoSlotOstrebelTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the line run and its
// pay (EvaluateWalkedLine), the two Scatters anywhere (AddScatterAnywhereWin), the win sound
// (LargestSoundedWin), the win stinger's tiers (TieredWinStinger), the one-of-thirteen spin message
// (GoodLuckSpinMessage), the reel art (ReelArtTextures), the triggers (CheckThreeBonusSymbolsInView,
// CheckThreeInGameBonusSymbolsInView), the developer outcomes (TableForcedStop), the session through
// the engine (OpenStatsSession, EndStatsSessionWithMerge, the head and block merged by
// MergeOneFeatureStats), the bonus round into the block at 88 (RecordBonusRoundAndShowStats), the
// denomination of the stored record (LoadStoredStats), the bonus paid with its spin, also on leaving
// (BonusPaidAtEvaluation), and the spin evaluated after the weapon hunt with no bonus game following
// (PlainInGameBonusEnd: a house search the same spin won came first).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Ostrebel/VideoSlotOstrebelTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlainInGameBonusEnd.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixByteMap;
class VarnixSample;
class VarnixTextArea;

// One square of the house.
struct OstrebelSquare {
    int32_t type = VideoSlotOstrebelTables::SquareBlocked;
    int32_t room = VideoSlotOstrebelTables::NoRoom;
    int32_t content = 0; // 0 nothing, 1..6 weapon content - 1, 7 credits
    uint8_t revealed = 0;
};

// One piece of furniture of a room.
struct OstrebelObject {
    uint8_t searched = 0;
    int32_t hidesCard = 0;
    int32_t suspect = VideoSlotOstrebelTables::NoSuspect;
    int32_t prize = 0; // credits
    int32_t art = 0;
};

struct OstrebelFootprint {
    int32_t x = -1;
    int32_t y = -1;
    int32_t code = 0;
};

// The board as the record keeps it (bytes 112..30815).
struct OstrebelSavedBoard {
    uint8_t inProgress = 0;
    uint8_t revealed[VideoSlotOstrebelTables::SquareCount] = {};
    int32_t contents[VideoSlotOstrebelTables::SquareCount] = {};
    uint8_t suspectCleared[VideoSlotOstrebelTables::SuspectCount] = {};
    int32_t playerCard = 0;
    int32_t culprit = 0;
    int32_t pieceX = 0;
    int32_t pieceY = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    uint8_t objectSearched[VideoSlotOstrebelTables::ObjectCount] = {};
    int32_t objectHidesCard[VideoSlotOstrebelTables::ObjectCount] = {};
    int32_t objectSuspect[VideoSlotOstrebelTables::ObjectCount] = {};
    std::vector<OstrebelFootprint> footprints; // the entries whose x is not -1, in record order
};

class VideoSlotOstrebel
    : public ReelArtTextures<TieredWinStinger<PlainInGameBonusEnd<BonusPaidAtEvaluation<VideoSlotMachine>>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<PlainInGameBonusEnd<BonusPaidAtEvaluation<VideoSlotMachine>>>>;

    // The bonus state: the house search (1..18) and the weapon hunt (19..22) share it; 0 idle.
    enum HouseSearchState : int32_t {
        SearchIdle = 0,
        SearchWelcome = 1,
        SearchRules = 2,
        SearchAwaitRoll = 3,
        SearchRolling = 4,
        SearchChooseDirection = 5,
        SearchStepping = 6,
        SearchWeaponShown = 7,
        SearchWeaponClosing = 8,
        SearchEnteringRoom = 9,
        SearchOpeningBoxes = 10,
        SearchChooseBox = 11,
        SearchBoxOpening = 12,
        SearchBoxesShown = 13,
        SearchChooseObject = 14,
        SearchObjectOpening = 15,
        SearchSuspectCleared = 16,
        SearchLeavingRoom = 17,
        SearchFinished = 18,
    };
    enum WeaponHuntState : int32_t {
        HuntArriving = 19,
        HuntLeaving = 20,
        HuntMoving = 21,
        HuntRevealing = 22,
    };

    // A floating credits find.
    struct CreditsPickup {
        int32_t state = 1; // 1 rising, 2 risen, 3 fading, 5 done
        int64_t prize = 0;
        uint32_t start = 0;
        uint32_t delay = 0;
        std::unique_ptr<VarnixTextArea> text;
        VarnixMovingTexture texture;
    };

    static constexpr int32_t GameId = VideoSlotOstrebelTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotOstrebelTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Ostrebel/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Ostrebel/Sounds/";
    static constexpr const char* ImageFolder = "Downloads09/Ostrebel/Gfx/";
    static constexpr const char* BonusFolder = "Downloads09/Ostrebel/Gfx/Bonus/";
    static constexpr const char* BonusFontFile =
        "../../Slots/Downloads/Downloads09/Ostrebel/Fonts/BonusCreditsFont.png";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr int CellCount = VideoSlotOstrebelTables::ReelCount * CellsPerReel;

    VideoSlotOstrebel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotOstrebel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotOstrebel"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotOstrebelTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotOstrebelTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotOstrebelTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotOstrebelTables::SymbolScatter>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotOstrebelTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotOstrebelTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotOstrebelTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotOstrebelTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotOstrebelTables::SymbolScatter>(); }

    // --- evaluation and triggers ---------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Two Scatters anywhere; then the house search's win, paid with its spin once.
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    // After the house search, a weapon hunt the same spin won starts before the spin is evaluated.
    void EndBonusScreen() override;
    void OnSpinStarted() override;
    // Leaving and the developer's insta-spin and auto play: a weapon hunt under way played out at once
    // (PlayHuntAtOnce), the house search by BonusPaidAtEvaluation (PlayBonusAtOnce).
    bool PlayOwedFeatureAtOnce() override;

    // --- the board (VideoSlotOstrebelBoard.cpp) --------------------------------------------------------
    void BuildBoard();
    void SetUpRoomObjects();
    void StartNewCase();
    bool CanMove(int direction) const;
    void StartStep(int direction);
    void AddFootprint(int x, int y, int direction);
    // The step under way completed: the piece on the target square, revealed.
    void CompleteStep();
    int CountUnclearedSuspects() const;
    int CountUnsearchedObjects(int room) const;
    int CountFoundWeapons() const;
    void DealPickBoxes();
    void LeaveRoom(uint32_t ms);
    // Where the piece's tween stands for a square (board pixels, the square's centre).
    void PlacePieceOnSquare();
    const OstrebelSquare& GetSquare(int x, int y) const;
    // The colour of a square's centre on its section's colour map ({r, g, b}; 0s without the map).
    void ReadSquareColour(int x, int y, int (&rgb)[3]) const;

    // --- the house search (VideoSlotOstrebelSearch.cpp) ------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    void OnBonusClick();
    void OnBonusKey(int key);
    void RollDice();
    void ChooseDirection(int direction);
    void EnterRoom();
    void SearchObject(int slot);
    void ChooseBox(int box);
    void ClearSuspect();
    void CloseWeaponPopup();
    void DropCreditsPickup();
    void UpdateCreditsPickups();
    // Every credits find still floating paid at once.
    void SettleCreditsPickups();
    void FinishSearch(bool solved);
    // The end popup clicked: the round recorded and its win awarded to the spin.
    void CloseSearch();
    void ShowRollButton();
    void HideRollButton();
    void ShowNavigation();
    void HideNavigation();
    void ShowRoom(uint32_t ms);
    // What follows a step, a weapon popup or a room: more steps, a roll, or the end.
    void ContinueAfterMove();
    // Every step the search has left played at once (leaving, insta-spin, auto play); the round is
    // settled and the bonus screen left to the caller.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override;

    // --- the weapon hunt (VideoSlotOstrebelHunt.cpp) ----------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void PlayMultiplierSound(int multiplier);
    static int MultiplierSoundNumber(int scatters, int multiplier);
    void RevealHuntCell(int cell);
    void MoveGlassToPathCell(int index);
    void LeaveHunt();
    void EndHunt();
    // What the hunt has left, at once: every weapon not yet paid is paid, the hunt ends.
    void PlayHuntAtOnce();
    bool IsHuntRunning() const { return bonusState_ >= HuntArriving && bonusState_ <= HuntRevealing; }
    static int HuntCell(int reel, int row) { return CellsPerReel * reel + row; }

    // --- sounds ------------------------------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void PlayOwnSound(const std::string& file);
    // The sounds of the machine's own played (the latest 256 to 512), for tests.
    void NoteSoundPlayed(const std::string& file);
    void FadeInOwnSound(const std::string& file);
    void FadeOutOwnSound(const std::string& file);
    void PlaySearchSound(int art);
    VarnixSample* GetOwnSample(const std::string& file) const;
    static std::string Sound(const std::string& file) { return std::string(SoundFolder) + file; }

    // --- loading, release and drawing (VideoSlotOstrebelLoading.cpp, ...Drawing.cpp) ---------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawForeground() override;
    void DrawBonusGameScreen() override;
    static std::string Gfx(const std::string& name) { return std::string(ImageFolder) + name; }
    static std::string BonusGfx(const std::string& name) { return std::string(BonusFolder) + name; }
    // Every texture of the machine (full names as loaded).
    static std::vector<std::string> MachineTextureNames();

    // --- statistics and the saved board ------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    static void MergeStats(void* stored, const void* session);
    // The board of a record and back (bytes 112..30815).
    static OstrebelSavedBoard ReadSavedBoard(const uint8_t* record);
    static void WriteSavedBoard(const OstrebelSavedBoard& board, uint8_t* record);
    // Whether a saved board can be played on: every field in its range, the player card not the
    // culprit.
    static bool IsSavedBoardValid(const OstrebelSavedBoard& board);
    OstrebelSavedBoard TakeSavedBoard() const;
    // The record's board into the machine (a board whose byte 112 is 0 carries nothing).
    void RestoreSavedBoard(const OstrebelSavedBoard& board);
    // The stored record of the current player and money world: denomination and board.
    void ReadStoredBoard();

    // --- read access for tests and tools ----------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    bool IsSearchInProgress() const { return searchInProgress_ != 0; }
    int32_t GetPieceX() const { return pieceX_; }
    int32_t GetPieceY() const { return pieceY_; }
    int32_t GetPlayerCard() const { return playerCard_; }
    int32_t GetCulprit() const { return culprit_; }
    bool IsSuspectCleared(int suspect) const { return suspectCleared_[suspect] != 0; }
    const OstrebelObject& GetObject(int object) const { return objects_[object]; }
    const std::vector<OstrebelFootprint>& GetFootprints() const { return footprints_; }
    int32_t GetRollsLeft() const { return rollsLeft_; }
    int32_t GetMovesLeft() const { return movesLeft_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetDice() const { return dice_; }
    int32_t GetCurrentRoom() const { return currentRoom_; }
    int32_t GetBoxValue(int box) const { return boxValues_[box]; }
    int32_t GetWeaponPrize() const { return weaponPrize_; }
    int32_t GetHuntWeapon(int cell) const { return huntWeapon_[cell]; }
    int32_t GetHuntMultiplier(int cell) const { return huntMultiplier_[cell]; }
    int32_t GetHuntPathIndex() const { return huntPathIndex_; }
    size_t GetCreditsPickupCount() const { return creditsPickups_.size(); }
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const std::string& GetPopupImage() const { return popupImage_; }

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    static bool MouseIn(const float (&rect)[4]);
    OstrebelSquare& SquareAt(int x, int y) { return squares_[VideoSlotOstrebelTables::BoardRows * x + y]; }
    // The square one step from the piece in a direction (false when off the board).
    bool StepTarget(int direction, int& x, int& y) const;
    void DrawMapView();
    void DrawRoomView();
    void DrawMinimap(float alpha);
    void DrawPanel();
    void DrawPopups();
    // For the developers' check that every control is seen: what the house search waits for a click on.
    void RegisterSearchControls();
    // A point of the map (board pixels) on the screen, the piece's tween at the view centre.
    void BoardToScreen(float bx, float by, float& sx, float& sy) const;

    // --- the board -------------------------------------------------------------------------------------
    OstrebelSquare squares_[VideoSlotOstrebelTables::SquareCount];
    OstrebelObject objects_[VideoSlotOstrebelTables::ObjectCount];
    std::vector<OstrebelFootprint> footprints_;
    uint8_t suspectCleared_[VideoSlotOstrebelTables::SuspectCount] = {};
    int32_t playerCard_ = 0;
    int32_t culprit_ = 1;
    int32_t pieceX_ = 0;
    int32_t pieceY_ = 0;
    int32_t startX_ = 0;
    int32_t startY_ = 0;
    int32_t stepDirection_ = VideoSlotOstrebelTables::DirectionNone;
    MoveableItem pieceTween_;
    uint8_t searchInProgress_ = 0;
    std::unique_ptr<VarnixByteMap> colourMaps_[VideoSlotOstrebelTables::SectionCount];

    // --- the house search -------------------------------------------------------------------------------
    int32_t bonusState_ = SearchIdle;
    int32_t rollsLeft_ = 0;
    int32_t movesLeft_ = 0;
    int32_t picksLeft_ = 0;
    int32_t dice_ = 0;
    int32_t boxValues_[3] = {};
    int32_t chosenBox_ = -1;
    int32_t currentRoom_ = VideoSlotOstrebelTables::NoRoom;
    int32_t hoveredDirection_ = VideoSlotOstrebelTables::DirectionNone;
    int32_t hoveredBox_ = -1;
    int32_t hoveredObject_ = -1;
    uint8_t hoverSound_ = 0;
    uint8_t stepBegun_ = 0;
    uint8_t solved_ = 0;
    uint8_t rulesClosed_ = 0;
    int32_t weaponPrize_ = 0;
    int32_t shownWeapon_ = 0;
    std::vector<std::unique_ptr<CreditsPickup>> creditsPickups_;

    // --- the house search's pictures ---------------------------------------------------------------------
    std::string popupImage_;
    VarnixMovingTexture popup_;
    VarnixMovingTexture weaponPopup_;
    VarnixMovingTexture rollBackground_;
    VarnixMovingTexture rollText_;
    VarnixMovingTexture navBackground_;
    VarnixMovingTexture navButtons_[4];
    VarnixMovingTexture roomBackground_;
    VarnixMovingTexture roomTag_;
    VarnixMovingTexture roomObjects_[VideoSlotOstrebelTables::ObjectsPerRoom];
    VarnixMovingTexture rewards_[VideoSlotOstrebelTables::ObjectsPerRoom];
    VarnixMovingTexture picksOverlay_;
    VarnixMovingTexture picksNumber_;
    VarnixMovingTexture rollsNumber_;
    VarnixMovingTexture boxFrame_;
    VarnixMovingTexture boxLogos_[3];
    VarnixMovingTexture boxNumbers_[3];
    VarnixMovingTexture playerCardImage_;
    VarnixMovingTexture strikeOuts_[VideoSlotOstrebelTables::SuspectCount];
    std::unique_ptr<VarnixBinkVideo> diceMovies_[6];
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> stepsLeftText_;
    std::unique_ptr<VarnixTextArea> objectPrizeTexts_[VideoSlotOstrebelTables::ObjectsPerRoom];
    std::unique_ptr<VarnixTextArea> endWinText_;
    std::unique_ptr<VarnixTextArea> weaponPrizeText_;

    // --- the weapon hunt -----------------------------------------------------------------------------------
    int32_t huntWeapon_[CellCount] = {};
    int32_t huntMultiplier_[CellCount] = {};
    int32_t huntScatters_ = 0;
    int32_t huntPathIndex_ = 0;
    uint8_t huntRevealing_ = 0;
    VarnixMovingTexture huntWeaponImages_[CellCount];
    VarnixMovingTexture huntMultiplierImages_[CellCount];
    std::unique_ptr<VarnixTextArea> huntMultiplierTexts_[CellCount];
    VarnixMovingTexture glass_;

    // --- the base game's sounds and sparkles ------------------------------------------------------------
    int32_t reelStopSoundCount_ = 0;
    int32_t scatterLandings_ = 0;
    std::unique_ptr<VarnixBinkVideo> bonusSparkles_[CellCount];
    std::unique_ptr<VarnixBinkVideo> scatterSparkles_[CellCount];
    std::vector<std::string> ownSampleFiles_;
    std::vector<std::unique_ptr<VarnixSample>> ownSamples_;
    std::unique_ptr<VarnixSample> searchSample_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
    std::vector<std::string> loadedTextures_;
};
