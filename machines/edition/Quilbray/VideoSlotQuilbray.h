#pragma once
// VideoSlotQuilbray (game 270): five reels, three rows, 25 lines and 13 symbols. The special symbol
// on reel 5 starts the stone feature: the player picks a symbol on the reels, every visible copy
// of it turns to stone and the reels spin once more for free around the stones, which count as
// their symbols; while reel 5 shows the special symbol again the feature repeats and the stones
// add up, and they all crumble when the next paid spin starts. Three Bonus symbols start the
// find-the-king bonus: five picks among fifteen soldiers hiding credits, two more picks or the
// King, who pays 10 total bets when found first and multiplies the bonus win by 5 after that.
// No free spins.
//
// Files of the class, by concern: VideoSlotQuilbray.cpp (construction, loading and release,
// tables, evaluation, sounds, statistics, leaving in the middle of a feature),
// ...Stones.cpp (the stone feature on screen 4 and the stones on the reel screen),
// ...KingBonus.cpp (the find-the-king bonus on screen 3). Tables are in VideoSlotQuilbrayTables.
//
// Money: a re-spin around the stones is paid like any spin, but it neither takes nor counts a bet;
// the bonus win reaches the credits through the "Bonus Paid:" record of the spin that started
// it. Leaving in the middle of the bonus pays what was found so far (a pick already made
// included); leaving once the special symbol has landed (while the spin's win counts up, while the
// trigger shows, during the pick or the re-spin) plays the re-spin at once and pays it.
#include "engine/VarnixByteMap.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Quilbray/QuilbrayPrizePopup.h"
#include "machines/edition/Quilbray/VideoSlotQuilbrayTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotQuilbray : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = VideoSlotQuilbrayTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotQuilbrayTables::StatsRecordSize;
    static constexpr int GridCells = MaxReels * CellsPerReel; // reel x 6 + row
    static constexpr int SoldierCount = VideoSlotQuilbrayTables::SoldierCount;

    // The step of both features (QuilbrayFeatureStep); 0 outside them.
    enum QuilbrayFeatureStep : int32_t {
        StepNone = 0,
        BonusTransitionIn = 1,
        BonusLeaving = 2,
        BonusFadingIn = 3,
        BonusChoosing = 4,
        BonusEnergyBall = 5,
        BonusStoneAndPrize = 6,
        BonusRevealed = 7,
        BonusComplete = 8,
        BonusTransitionOut = 9,
        StoneChoosing = 10,
        StoneTransition = 11,
        StoneFlash = 12,
        StoneRespin = 13,
    };
    enum SoldierState : int32_t { SoldierStanding = 0, SoldierHighlighted = 1, SoldierStone = 2 };
    enum SoldierPrizeKind : int32_t { SoldierPrizeCredits = 0, SoldierPrizePicks = 1, SoldierPrizeKing = 2 };

    struct Soldier {
        int32_t state = SoldierStanding;
        int32_t kind = SoldierPrizeCredits;
        int32_t value = 0;
    };
    struct StoneCell {
        uint8_t stone = 0;
        int32_t symbol = 0; // the symbol the cell showed when the feature last prepared it
        VarnixMovingTexture stoneTexture;
        VarnixMovingTexture flashTexture;
    };

    VideoSlotQuilbray(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotQuilbray() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotQuilbray"; }

    // --- loading and release -----------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and symbols --------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    bool IsWild(int symbol) override { return symbol == VideoSlotQuilbrayTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotQuilbrayTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotQuilbrayTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int symbol) override { return symbol == VideoSlotQuilbrayTables::SymbolReel5Special; }
    int GetWildSymbol() override { return VideoSlotQuilbrayTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotQuilbrayTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotQuilbrayTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return VideoSlotQuilbrayTables::SymbolReel5Special; }
    int GetJackpotSymbol() override { return VideoSlotQuilbrayTables::SymbolWild; }

    // --- evaluation (a stone cell reads as its stone symbol) ------------------------------------------
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    int CountSymbolOnReel(int reel, int symbol, bool countWilds) override;
    // The count over all reels reads the reels' own cells, also those under a stone.
    int CountSymbolOnReels(int symbol, bool countWilds) override;
    // The base game alone: stones standing on the reels are left out.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The symbol a visible cell counts as: its stone symbol while it is stone, else the reel's.
    int EffectiveSymbol(int reel, int row) const;

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    // The counter loop drawn last, numbered from 1 as its sound is; -1 before the first.
    int32_t GetLastCounterLoop() const { return lastCounterLoop_ < 0 ? -1 : lastCounterLoop_ + 1; }

    // --- statistics and money -------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void CashOut(bool leaving) override;
    bool ShouldCountSpin() override;
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;

    // --- the stone feature (screen 4, and the stones on the reel screen) ------------------------------
    bool CheckExtraFeatureTrigger() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void OnSpinStarted() override;
    void OnReelsStopped() override;
    // Cells of all six rows of the five reels that show the Bonus, the special or the Scatter, or
    // are stone.
    int CountBlockedCells() const;
    void PrepareStoneCells();
    void ShowSwapFlashes(int symbol);
    void TurnSymbolToStone(int symbol);
    void CrumbleStones();
    int UpdateStoneCells();
    void DrawStoneCells();
    // Whether a visible cell may be picked: not stone, not the Bonus, the special or the Scatter.
    bool IsPickableCell(int reel, int row) const;
    // The first pickable visible cell whose rectangle holds the point (normalised); false if none.
    bool FindPickableCellAt(float x, float y, int& reel, int& row) const;
    // The pick of step 10; false (nothing done) outside step 10 or for a cell that cannot be picked.
    bool PickStoneCell(int reel, int row);
    // The free re-spin of step 13.
    void StartStoneRespin();

    // --- the find-the-king bonus (screen 3) ------------------------------------------------------------
    bool CheckBonusGameTrigger() override;
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void UpdateBonusGameEnded() override;
    void DrawForeground() override;
    void OnFeatureInput(GUIEvent event);
    static void FeatureInputCallback(void* context, GUIEvent event);
    // The soldier (0..14) whose key colour lies under the point and who is not stone; -1 if none.
    int FindSoldierAt(float x, float y) const;
    // The pick of step 4; false (nothing done) outside step 4, for a stone soldier or none.
    bool PickSoldier(int soldier);
    // The click of step 8; false while the round-complete overlay still fades in.
    bool FinishBonusRound();
    void AddPrizePopup(float x, float y, int32_t amount, int32_t kind, bool picked);
    int UpdatePrizePopups();
    void DrawPrizePopups();
    void PlayCreditsSound(int32_t amount);
    void ClearPrizePopups();
    void DeletePrizePopups();

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetFeatureStep() const { return featureStep_; }
    bool IsBonusSettled() const { return bonusSettled_ != 0; }
    bool IsRespinResult() const { return respinResult_ != 0; }
    const StoneCell& GetStoneCell(int reel, int row) const { return stoneCells_[reel * CellsPerReel + row]; }
    bool IsStone(int reel, int row) const { return stoneCells_[reel * CellsPerReel + row].stone != 0; }
    int32_t GetChosenReel() const { return chosenReel_; }
    int32_t GetChosenRow() const { return chosenRow_; }
    const Soldier& GetSoldier(int index) const { return soldiers_[index]; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetChosenSoldier() const { return chosenSoldier_; }
    size_t GetPrizePopupCount() const { return prizePopups_.size(); }
    const QuilbrayPrizePopup& GetPrizePopup(size_t index) const { return *prizePopups_[index]; }
    int BonusRounds() const { return bonusRounds_; }

protected:
    bool IsInstant() const { return developerMode_ && instaSpin_; }
    bool IsAutoSpin() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void LoadNamedTexture(const std::string& name);
    static void PlayOwn(const std::unique_ptr<VarnixSample>& sample, int volume = 100);
    void InitFeaturePoints();
    void LoadFeatureAssets();
    void UnloadFeatureTextures();
    // Steps 11 and 12 once the pick is made: the flashes, the stones, and after them the re-spin.
    void BeginStoneFlash();
    void LayStones();
    // A soldier turned to stone: his prize appears (the King found first pays credits).
    void RevealChosenSoldier();
    void ApplyPrize(int32_t kind, int32_t amount);
    // Steps 9 and 2: the bonus is over; its record joins the win list and the round is recorded.
    void SettleBonusRound();
    // Leaving in the middle of the bonus: the prizes picked so far are applied and the round is
    // settled.
    void SettleBonusOnLeaving();
    // The rest of the find-the-king bonus at once, from wherever it stands: a soldier chosen is
    // revealed, the prizes on their way applied, and every pick left is made on the first soldier
    // still standing (as the insta-spin picks); the round is then complete. The one body of the
    // insta-spin and of leaving.
    void PlayKingBonusAtOnce();
    // Leaving: a bonus whose trigger shows is opened by the engine; the bonus on screen is played
    // out at once (PlayKingBonusAtOnce) and settled with the spin.
    bool PlayOwedFeatureAtOnce() override;
    // Leaving in the middle of the stone feature: the pick (the first pickable cell when none was
    // made), the stones and the re-spin at once; the engine then pays the re-spin.
    void FinishStoneFeatureOnLeaving();
    bool MovieBelowFrame(const std::unique_ptr<VarnixBinkVideo>& movie, int frame) const;
    static bool MoviePlaying(const std::unique_ptr<VarnixBinkVideo>& movie);
    VarnixPoint SoldierImagePoint(int soldier) const;
    VarnixPoint SoldierFlashPoint(int soldier) const;

    // --- state ---------------------------------------------------------------------------------------
    int32_t featureStep_ = StepNone;
    uint8_t bonusSettled_ = 0;  // a bonus game of this paid spin has been settled
    uint8_t respinResult_ = 0;  // the reels show the result of a stone re-spin
    uint8_t respinRunning_ = 0; // a stone re-spin's reels are turning
    int32_t lastCounterLoop_ = -1;

    // The stone feature.
    StoneCell stoneCells_[GridCells];
    int32_t chosenReel_ = -1;
    int32_t chosenRow_ = -1;
    uint8_t stonesLaid_ = 0;
    // A stone feature opened in the developer's auto-spin picks by itself to its end, even when
    // the auto-spin is switched off meanwhile.
    uint8_t stonePicksItself_ = 0;
    std::string stoneImages_[VideoSlotQuilbrayTables::SymbolCount];
    std::unique_ptr<VarnixBinkVideo> crumbleMovies_[VideoSlotQuilbrayTables::SymbolCount];
    VarnixMovingTexture stoneSelectOverlay_;
    std::string selectorHighlight_;

    // The bonus game.
    Soldier soldiers_[SoldierCount];
    int32_t picksLeft_ = 0;
    int32_t chosenSoldier_ = -1;
    uint8_t soldierStoneLaid_ = 0;
    std::vector<std::unique_ptr<QuilbrayPrizePopup>> prizePopups_;
    VarnixMovingTexture fadeTween_;
    VarnixMovingTexture bonusSelectOverlay_;
    VarnixMovingTexture roundCompleteOverlay_;
    VarnixMovingTexture flashTexture_;
    VarnixMovingTexture energyBall_;
    std::unique_ptr<VarnixByteMap> hitMap_;
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixBitmapFont> greyedFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> picksText_;
    VarnixRect bonusWinRect_{};
    VarnixRect picksRect_{};

    // Movies shared by both features.
    std::unique_ptr<VarnixBinkVideo> flashMovie_;
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> backgroundMovie_;
    std::unique_ptr<VarnixBinkVideo> energyBallMovie_;

    enum QuilbraySound : int {
        SoundMouseOver = 0,
        SoundButtonPress,
        SoundBonusTrigFirst, // three
        SoundBonusTransition = SoundBonusTrigFirst + 3,
        SoundReelFiveTrig,
        SoundStoneCrumble,
        SoundTurnToStone,
        SoundAddPicks,
        SoundAmbLoop,
        SoundBonusMusic,
        SoundCreditsFirst, // three
        SoundFindKing = SoundCreditsFirst + 3,
        SoundStoneSpell,
        QuilbraySoundCount
    };
    std::unique_ptr<VarnixSample> sounds_[QuilbraySoundCount];
};
