#pragma once
// The prize vault (game id 4): four rooms (Pyramids, Oasis, Ruins, Tomb) of prizes that open as
// the player's achievement count grows, and a dice board game played with the player's dice
// rolls that pays Dream World money, Real World money and VIP points and collects the four map
// pieces that open the next room.
//
// Views: the room (prize slots, dashboard, navigation) -> a prize dialog, the prize viewer, a
// message or page sequence, the final movie, or the board game; the flash transition movie
// carries every change of room and every entry into and exit from the board game.
//
// The board game, one turn:
//   WaitRoll --roll (one dice roll spent)--> Rolling --die movie ends--> Moving (a step at a
//   time; square 0 passed or reached while walking forward collects a map piece: CollectPiece,
//   the message closed, Moving again or MapComplete) --landed--> by the square:
//     top: WaitRoll                 go to tomb: InTomb (pay 2,000 Dream World dollars or use a card)
//     advance to top: back to 0     roll again: one dice roll more, WaitRoll
//     draw card: FlipCard -> ShowCard -> the card acts (moves, the tomb, or kept for later)
//     money: Payout (the held multipliers, newest first) -> paid -> WaitRoll
//
// Player values (balances, VIP points, dice rolls, the prize-meter flag) live in the roster's
// record of the current player and are changed there; the vault keeps no copy of them. The dice
// rolls in particular change only through PlayerRoster::AddCurrentDiceRolls. The vault's own
// progress is PrizeVaultSaveRecord, written with the player record at fixed points of play; a turn
// the screen closes in the middle of is played out first, so the two never disagree on a roll.
//
// The class is laid out by concern over several files:
//   PrizeVaultClass.cpp          construction, the saved progress, sounds, release
//   PrizeVaultClassLoading.cpp   the catalogue and the board (Create), the sixteen loading stages
//   PrizeVaultClassRooms.cpp     the frame update, rooms and navigation, input locking, the
//                                controls' events, the free-achievements offer
//   PrizeVaultClassMiniGame.cpp  the board game
//   PrizeVaultClassPrizes.cpp    prize states, dialogs, the viewer, the scroll, the final prize
//   PrizeVaultClassDrawing.cpp   drawing, clicks and keys no control took, the close button
// Its tables are in PrizeVaultTables.
#include "engine/GUIEvent.h"
#include "engine/GameIds.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixMovingTexture.h"
#include "progress/PrizeVaultTables.h"
#include "progress/PrizeVaultTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PrizeVaultCardGamePrize;
class PrizeVaultTransition;
struct PrizeVaultSaveRecord;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixButtonPalette;
class VarnixEditBox;
class VarnixGUIControl;
class VarnixSample;
class VarnixTextArea;

class PrizeVaultClass : public VarnixGameClass {
public:
    static constexpr int LocationCount = PrizeVaultTables::LocationCount;
    static constexpr int PrizeCount = PrizeVaultTables::PrizeCount;
    static constexpr int SquareCount = PrizeVaultTables::SquareCount;
    static constexpr int MapPieceCount = PrizeVaultTables::MapPieceCount;
    static constexpr int MiniGameStateCount = PrizeVaultTables::MiniGameStateCount;
    static constexpr int EffectSampleCount = 10;
    static constexpr int32_t LoadDone = 100;
    // The loading stages in order; LoadStep does one per call.
    static constexpr int32_t LoadStages[16] = {0, 1, 5, 10, 20, 25, 30, 35, 40, 50, 55, 60, 70, 75, 80, 90};
    // The developer file that fills the vault for testing.
    static constexpr const char* TestMarkerFile = "..\\TWQ385.bin";
    static constexpr int64_t TestFillCents = 500000000;
    static constexpr int32_t TestFillVIPPoints = 500000;
    static constexpr int32_t TestFillCount = 500;
    // Free achievements of the offer: indexes 0..9 of the vault's own game id.
    static constexpr int FreeAchievementCount = 10;

    PrizeVaultClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                    OIS::Mouse* mouse);
    // Plays out a turn left under way and pays a payout still being counted, saves, frees what the
    // constructor made, shows the music player and the drop-down menu again.
    ~PrizeVaultClass() override;

    // --- screen lifecycle ---------------------------------------------------------------------------
    void Create() override;
    void LoadSounds() override;
    void LoadStep() override;
    int32_t GetLoadProgress() override { return loadProgress_; }
    void UpdateFrame(float seconds) override;
    void Draw() override;
    void Shutdown() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    int32_t GetGameId() override { return GameIdPrizeVault; }
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    // --- saved progress and the player's values -----------------------------------------------------
    // Writes the vault's record, then the player record (whatever the first write gave).
    void SaveProgress();
    // The record as SaveProgress would write it now.
    PrizeVaultSaveRecord BuildSaveRecord() const;
    // Cents of the current player's Dream World (true) or Real World balance.
    int64_t GetBalance(bool dreamWorld) const;
    int32_t GetVIPPoints() const;
    // The current player's dice rolls (the roster holds the only count).
    int32_t GetDiceRolls() const;

    // --- rooms ---------------------------------------------------------------------------------------
    // 0..3 shows that room; 4 enters the board game, or leaves it while it shows.
    void ShowLocation(int target);
    bool IsLocationOpen(int location, bool showMessage);
    void SetInputLocked(bool locked);
    bool AreAllPrizesRedeemed() const;
    void UpdateAllRedeemedFlag();
    void AwardFreeAchievements();

    // --- the board game --------------------------------------------------------------------------------
    void EnterMiniGameState(MiniGameState state);
    // Draws a card for the player's hand: weights 1, 3, 5, 3, 4, 3, 2, 2 by kind, without the
    // leave-tomb card while one is held.
    void DrawCardOutcome(int32_t& kind, int32_t& value);
    static void DrawCardOutcome(bool holdsLeaveTombCard, int32_t& kind, int32_t& value);
    // The kind a draw r (0..22) gives: the first kind whose running weight exceeds r.
    static int32_t CardKindForDraw(uint32_t r);
    // The amount times a multiplier, held at the int32 range.
    static int32_t MultiplyPay(int32_t amount, int32_t multiplier);
    void TakeNextMultiplierCard();
    void LayoutHeldCards();

    // --- controls --------------------------------------------------------------------------------------
    static void GUIEventCallback(void* context, GUIEvent event);
    // The offer's two text boxes: their Enter reports as "SubmitButton".
    static void OfferBoxCallback(void* context, GUIEvent event);
    void OnGUIEvent(const GUIEvent& event);

    // --- state, for the frame listener and tests ----------------------------------------------------------
    VaultView GetView() const { return view_; }
    VaultView GetReturnView() const { return returnView_; }
    int GetLocation() const { return location_; }
    int32_t GetAchievementCount() const { return achievementCount_; }
    const PrizeRecord& GetPrize(int index) const { return prizes_[static_cast<size_t>(index)]; }
    PrizeState GetPrizeState(int index) const { return prizes_[static_cast<size_t>(index)].state; }
    int32_t GetMapPieces(int location) const;
    bool IsFinalUnlockDone() const { return finalUnlockDone_; }
    bool IsFresh() const { return fresh_; }
    bool IsMachineUnlocked(int lockIndex) const { return unlockFlags_[static_cast<size_t>(lockIndex)]; }
    bool IsAllRedeemed() const { return allRedeemed_; }
    bool IsBalanceGoalMet() const { return balanceGoalMet_; }
    int32_t GetPosition() const { return position_; }
    int32_t GetMovesLeft() const { return movesLeft_; }
    MiniGameState GetMiniGameState() const { return miniGameState_; }
    int32_t GetPageIndex() const { return pageIndex_; }
    int32_t GetPayAmount() const { return payAmount_; }
    bool IsInTomb() const { return inTomb_; }
    bool HoldsLeaveTombCard() const { return holdsLeaveTombCard_; }
    const std::vector<std::unique_ptr<MiniGameCard>>& GetHeldCards() const { return heldCards_; }
    const MiniGameCard* GetCurrentCard() const { return currentCard_.get(); }
    int32_t GetScrollState() const { return scrollState_; }
    int32_t GetTombFee() const { return tombFee_; }
    int GetEffectIndex() const { return effectIndex_; }
    int GetLastDie() const { return lastDie_; }
    const BoardSquare& GetSquare(int index) const { return squares_[static_cast<size_t>(index)]; }
    PrizeVaultTransition* GetTransition() const { return transition_.get(); }
    PrizeVaultCardGamePrize* GetCardGame() const { return cardGame_.get(); }
    const VarnixMovingTexture& GetGamePiece() const { return gamePiece_; }
    const VarnixMovingTexture& GetMessagePicture() const { return messagePicture_; }
    const VarnixMovingTexture& GetMapPiecePicture(int i) const { return mapPieces_[static_cast<size_t>(i)]; }
    const VarnixMovingTexture& GetScrollTop() const { return scrollTop_; }
    const VarnixMovingTexture& GetVaultPage(int i) const { return vaultPages_[static_cast<size_t>(i)]; }
    const VarnixMovingTexture& GetMiniGamePage(int i) const { return miniGamePages_[static_cast<size_t>(i)]; }
    VarnixBinkVideo* GetDieMovie(int face) const { return dieMovies_[static_cast<size_t>(face - 1)].get(); }
    VarnixBinkVideo* GetCardFlipMovie() const { return cardFlipMovie_.get(); }
    VarnixBinkVideo* GetFinalMovie() const { return finalMovie_.get(); }
    // Controls by name ("RollDieButton", "PrizeBase3" of the current room, ...); the first one of
    // that name, null when none was made.
    VarnixButton* FindButton(const std::string& name) const;
    VarnixButtonPalette* GetMessagePalette() const { return messagePalette_.get(); }
    VarnixButtonPalette* GetMiniGamePalette(int state) const;
    VarnixGUIControl* GetMainGroup() const { return mainGroup_.get(); }
    VarnixGUIControl* GetMiniGamePanel() const { return miniGamePanel_.get(); }
    VarnixGUIControl* GetOfferPanel() const { return offerPanel_.get(); }
    VarnixGUIControl* GetRootControl() const { return root_.get(); }
    VarnixEditBox* GetOfferBox(int i) const { return offerBoxes_[static_cast<size_t>(i)].get(); }
    VarnixTextArea* GetRoomDiceText() const { return roomDiceText_.get(); }
    VarnixTextArea* GetDreamWorldMeter() const { return dreamMeter_.get(); }
    VarnixTextArea* GetRealWorldMeter() const { return realMeter_.get(); }
    VarnixTextArea* GetPayoutText() const { return payoutText_.get(); }
    VarnixSample* GetEffectSample(int i) const { return effects_[static_cast<size_t>(i)].get(); }
    VarnixSample* GetRoomMusic(int location) const { return roomMusic_[static_cast<size_t>(location)].get(); }
    VarnixSample* GetMiniGameMusic() const { return miniGameMusic_.get(); }
    VarnixSample* GetPrizeSample() const { return prizeSample_.get(); }
    // The path the effect sample i played last ("" when it never played).
    const std::string& GetEffectPath(int i) const { return effectPaths_[static_cast<size_t>(i)]; }

private:
    // --- PrizeVaultClass.cpp ------------------------------------------------------------------------
    void ApplyTestMarker();
    void LoadRecord();
    std::unique_ptr<MiniGameCard> MakeCard(MiniGameCardKind kind, int32_t value) const;
    void PlayEffect(const std::string& path);
    void PlayMiniGameEffect(const std::string& file);
    void PlayRandomEffect(const char* stem); // stem + 1..3 + ".ogg"
    void StopEffectSounds();
    void StopRoomSounds();
    void PlayRoomSounds();
    void StopMiniGameSounds();
    // Pays what a payout still owes (the current card and the held multipliers it has not taken
    // yet) at once; true when something was owed.
    bool SettleOwedPayout();

    // --- PrizeVaultClassLoading.cpp -----------------------------------------------------------------
    void FillCatalogue();
    void FillBoard();
    void LoadPicture(const std::string& name);
    void StoreAndLoad(std::string& slot, const std::string& name);
    std::unique_ptr<VarnixButton> MakeButton(const PrizeVaultTables::ButtonEntry& entry,
                                             const std::string& disabled = std::string());
    std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& pixels, int font, int alignment);
    void SetSquareAmounts();
    void LoadStage0Fonts();
    void LoadStage1Movies();
    void LoadStage5Texts();
    void LoadStage10Board();
    void LoadStage20Rooms();
    void LoadStage25Dialogs();
    void LoadStage30MiniGameControls();
    void LoadStage35Pieces();
    void LoadStage40MapPieces();
    void LoadStage50Squares();
    void LoadStage55Pages();
    void LoadStage60Viewer();
    void LoadStage70Popups();
    void LoadStage75CardGame();
    void LoadStage80Scroll();
    void LoadStage90Visit();

    // --- PrizeVaultClassRooms.cpp -------------------------------------------------------------------
    void UpdateTexts();
    void StartTransition(int target);
    void OnNavigation(int location);
    void OnMiniGameButtons(const std::string& name);
    void OpenOffer();
    void CloseOffer();
    void SubmitOffer(bool checkBoxes);
    void ShowMessage(const std::string& image, VarnixPoint pixels, VaultView returnView);
    void PlaceMapPiecesInRoom();
    void PlaceMapPiecesOnBoard();

    // --- PrizeVaultClassMiniGame.cpp ----------------------------------------------------------------
    void EnterMiniGame();
    void LeaveMiniGame();
    void UpdateMiniGame();
    void StepMoving();
    void Land();
    void ActOnCurrentCard();
    void StepPayout();
    void StepCollectPiece();
    void MovePieceTo(int square, float speed);
    // One square of the walk, forward or back by the sign of moves left; true when it went back.
    bool StepOneSquare();
    // The piece collected on the top goes onto the current map (the Ruins' last one switches the
    // prize meter off); true when that completes the map.
    bool AddMapPiece();
    // Leaving in the middle of a turn (rolling, walking, a map-piece message, a card): plays the
    // rest of the turn out at once, without pictures or sounds, up to where the player would act
    // next (a roll, the Tomb, a finished map, or a payout for SettleOwedPayout). True when a turn
    // was under way.
    bool PlayOutTurn();
    void LandAtOnce();
    void ActOnCardAtOnce();
    void RollDie();
    void LeaveTomb(bool withCard);
    void LeaveTombPictures();
    void ShowBoardMessage(const std::string& image);
    void FadeCardOut(MiniGameCard& card);
    void PayOut(BoardSquareKind kind, int32_t amount);
    int CurrentMapIndex() const; // the map being played: the location, or -1 in the Tomb

    // --- PrizeVaultClassPrizes.cpp ------------------------------------------------------------------
    void EvaluatePrizeStates();
    void OnPrizeClicked(int slot);
    void ShowDialog();
    void OnRedeem();
    void OnBuy();
    void OnNope();
    void OpenViewer(int prize, bool fromStepTwo);
    void OnViewerSound();
    void OnViewerClose();
    void OpenScroll();
    void CloseScroll();
    void StartFinalPrize();
    void UpdateFinalMovies();
    void CloseFinalMovie();
    int SelectedPrize() const { return 10 * location_ + selectedSlot_; }

    // --- PrizeVaultClassDrawing.cpp -----------------------------------------------------------------
    void DrawRoom();
    void DrawMiniGame();
    void DrawDialogs();
    void OnCloseButton();

    // --- visit state -----------------------------------------------------------------------------------
    int32_t loadProgress_ = 0;
    int32_t achievementCount_ = 0;
    VaultView view_ = VaultViewRoom;
    VaultView returnView_ = VaultViewRoom;
    int location_ = LocationPyramids;
    int selectedSlot_ = 0;
    std::array<PrizeRecord, PrizeCount> prizes_;
    std::array<int32_t, 4> mapGates_ = {4, 0, 0, 0};
    bool finalUnlockDone_ = false;
    bool fresh_ = true;
    std::array<bool, 4> unlockFlags_ = {};
    bool allRedeemed_ = false;
    bool balanceGoalMet_ = false;
    int32_t position_ = 0;
    int32_t movesLeft_ = 0;
    MiniGameState miniGameState_ = MiniGameWaitRoll;
    uint32_t stateTime_ = 0;
    int32_t pageIndex_ = -1;
    int32_t payAmount_ = 0;
    bool inTomb_ = false;
    bool holdsLeaveTombCard_ = false;
    bool skipTopCheck_ = true;
    std::vector<std::unique_ptr<MiniGameCard>> heldCards_; // oldest first
    std::unique_ptr<MiniGameCard> currentCard_;
    int32_t tombFee_ = PrizeVaultTables::TombFeeDollars;
    int32_t scrollState_ = 0;
    bool musicPending_ = false;
    int effectIndex_ = 0;
    // The square a payout is paying for, and whether its amount is still owed.
    BoardSquareKind payoutKind_ = SquareDreamWorld;
    bool payoutOwed_ = false;
    int lastDie_ = 0;
    // The final prize's idle loop took over from its movie (and has not been closed yet).
    bool finalIdleShown_ = false;
    // The piece's current hop (screen units), for the raise drawn over each step.
    VarnixPoint hopStart_{0.0f, 0.0f};
    VarnixPoint hopEnd_{0.0f, 0.0f};

    // --- containers (made by the constructor) ------------------------------------------------------------
    std::unique_ptr<VarnixGUIControl> root_;
    std::unique_ptr<VarnixGUIControl> mainGroup_;
    std::unique_ptr<VarnixGUIControl> miniGamePanel_;
    std::unique_ptr<VarnixGUIControl> offerPanel_;
    std::unique_ptr<VarnixButtonPalette> messagePalette_;

    // --- pictures (members from construction, textures set while loading) -------------------------------
    VarnixMovingTexture shim_;
    VarnixMovingTexture finalPrize_;
    VarnixMovingTexture congratsText_;
    VarnixMovingTexture clickToContinue_;
    VarnixMovingTexture roomBackground_;
    std::unique_ptr<PrizeVaultTransition> transition_;
    std::array<BoardSquare, SquareCount> squares_;
    VarnixMovingTexture messagePicture_;
    VarnixMovingTexture mapPicture_;
    std::array<VarnixMovingTexture, MapPieceCount> mapPieces_;
    VarnixMovingTexture dialogPrize_;
    VarnixMovingTexture dialogText_;
    VarnixMovingTexture closePlate_;
    VarnixMovingTexture redeemPlate_;
    VarnixMovingTexture notEnoughPoints_;
    VarnixMovingTexture buyPopup_;
    VarnixMovingTexture yesPicture_;
    VarnixMovingTexture noPicture_;
    VarnixMovingTexture offerBase_;
    VarnixMovingTexture viewerFrame_;
    VarnixMovingTexture viewerPrize_;
    VarnixMovingTexture nameTag_;
    VarnixMovingTexture scrollTop_;
    VarnixMovingTexture diePicture_;
    VarnixMovingTexture gamePiece_;
    VarnixMovingTexture payoutPicture_; // the flying amount
    VarnixMovingTexture payoutPlate_;   // the flying prize picture
    VarnixMovingTexture trapped_;
    VarnixMovingTexture tombLabel_;
    std::array<VarnixMovingTexture, PrizeVaultTables::VaultPageCount> vaultPages_;
    std::array<VarnixMovingTexture, PrizeVaultTables::MiniGamePageCount> miniGamePages_;

    // Picture names stored while loading (unloaded by UnloadTextures).
    std::vector<std::string> loadedPictures_;
    std::string questionMarkImage_;
    std::string buyThisImage_;
    std::string dieRollsTagImage_;
    std::string dashboardImage_;
    std::string navigationBarImage_;
    std::string prizeLevelTagImage_;
    std::string goldPrizeLevelTagImage_;
    std::string noRollsImage_;
    std::string foregroundImage_;
    std::string mapPiecesTagImage_;
    std::array<std::string, PrizeVaultTables::CardKindCount> cardImages_;
    std::array<std::string, 6> kindPopups_;
    std::string scrollBodyImage_;
    std::array<std::string, 3> scrollReqImages_;
    std::string scrollTopOpenImage_;
    std::string scrollTopClosedImage_;

    // --- made while loading ------------------------------------------------------------------------------
    std::array<std::unique_ptr<VarnixBitmapFont>, PrizeVaultTables::FontCount> fonts_;
    std::unique_ptr<VarnixBinkVideo> finalMovie_;
    std::unique_ptr<VarnixBinkVideo> finalIdleMovie_;
    std::array<std::unique_ptr<VarnixBinkVideo>, LocationCount> roomMovies_;
    std::unique_ptr<VarnixBinkVideo> cloudsMovie_;
    std::array<std::unique_ptr<VarnixBinkVideo>, PrizeVaultTables::DieFaces> dieMovies_;
    std::unique_ptr<VarnixBinkVideo> cardFlipMovie_;
    std::unique_ptr<VarnixTextArea> roomDiceText_;
    std::unique_ptr<VarnixTextArea> miniGameDiceText_;
    std::unique_ptr<VarnixTextArea> tombFeeText_;
    std::unique_ptr<VarnixTextArea> dialogTextArea_;
    std::unique_ptr<VarnixTextArea> payoutText_;
    std::unique_ptr<VarnixTextArea> realMeter_;
    std::unique_ptr<VarnixTextArea> dreamMeter_;
    std::unique_ptr<VarnixTextArea> vipMeter_;
    std::unique_ptr<VarnixTextArea> achievementCounter_;
    std::unique_ptr<VarnixTextArea> vipCounter_;
    std::unique_ptr<VarnixButtonPalette> boardPalette_;
    std::array<std::unique_ptr<VarnixButtonPalette>, LocationCount> roomPalettes_;
    std::unique_ptr<VarnixButtonPalette> viewerPanel_;
    std::array<std::unique_ptr<VarnixButtonPalette>, MiniGameStateCount> miniGamePalettes_;
    std::unique_ptr<VarnixButtonPalette> offerPalette_;
    std::array<std::unique_ptr<VarnixEditBox>, 2> offerBoxes_;
    std::unique_ptr<PrizeVaultCardGamePrize> cardGame_;
    // Every button made while loading; the named pointers below point into it.
    std::vector<std::unique_ptr<VarnixButton>> buttons_;
    std::array<VarnixButton*, LocationCount> navigationButtons_ = {};
    VarnixButton* exitButton_ = nullptr;
    VarnixButton* closeButton_ = nullptr;
    VarnixButton* redeemButton_ = nullptr;
    VarnixButton* buyItButton_ = nullptr;
    VarnixButton* nopeButton_ = nullptr;
    VarnixButton* toMiniGameButton_ = nullptr;
    VarnixButton* freeAchievementsButton_ = nullptr;
    VarnixButton* leaveTombButton_ = nullptr;
    VarnixButton* useCardButton_ = nullptr;
    VarnixButton* rollDieButton_ = nullptr;
    VarnixButton* scrollCloseButton_ = nullptr;

    // --- sounds ------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> prizeSample_;
    std::unique_ptr<VarnixSample> miniGameMusic_;
    std::unique_ptr<VarnixSample> miniGameAmbience_;
    std::array<std::unique_ptr<VarnixSample>, LocationCount> roomMusic_;
    std::array<std::unique_ptr<VarnixSample>, LocationCount> roomAmbience_;
    std::array<std::unique_ptr<VarnixSample>, EffectSampleCount> effects_;
    std::array<std::string, EffectSampleCount> effectPaths_;
    std::unique_ptr<VarnixSample> hoverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
};
