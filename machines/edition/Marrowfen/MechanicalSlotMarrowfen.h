#pragma once
// MechanicalSlotMarrowfen (game 283): a three-reel stepper machine of 5 lines and up to 10 coins a
// line. A wild that also pays on its own, a 4x wild on the middle reel that quadruples the line it
// pays on, two mixed pays (any three bars, any three of cobra, seven and the wilds), and the basket
// pick'em started by the bonus symbol in view on all three reels: three picks (credits or the
// progressive jackpot of the level in play, free spins, the free-spin multiplier), then the free
// spins. The bonus symbol on all three reels during the free spins plays the pick'em again, for the
// gold and then the platinum progressive. Three progressive meters tick on the machine while the
// pick'em is not shown; every load starts them again from their start amounts.
//
// Money: the pick'em's credits (progressive jackpots included) and each free-spin round's total are
// paid with the triggering spin's own line wins when the feature ends, by the evaluation of that
// spin: a "Pick 'Em Bonus Paid:" record of this machine and the engine's "Free Spins Paid:" record
// of each round. Leaving at any moment of the feature pays what it has won so far through the same
// evaluation (SettleOwedWinnings): a pick'em on show or under way is played out at once, its picks
// left taken as the developer's fast play takes them (PlayPickemAtOnce), and the free spins it wins
// are played at once by the engine, as are the spins left of a round and a retriggered pick'em.
//
// Files: MechanicalSlotMarrowfen.cpp (tables, loading, sounds, the line rule), ...Bonus.cpp (the
// pick'em, free spins, meters and their drawing), ...Stats.cpp (the 128-byte record, its merge and
// page). Tables: MechanicalSlotMarrowfenTables.
#include "engine/ProgressiveMeter.h"
#include "engine/SpriteAnimation.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfenTables.h"
#include "machines/edition/mechanical/CursorList.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class MechanicalSlotMarrowfen : public TieredWinStinger<MechanicalEditionMachine<>> {
    using Base = TieredWinStinger<MechanicalEditionMachine<>>;

public:
    static constexpr int32_t GameId = 283;
    static constexpr int Lines = 5;
    static constexpr int MaxCoinsPerLine = 10;
    // The 128-byte record: the 88-byte head, the mechanical bonus block at 88 (rounds, 4 reserved,
    // total, largest) and the silver, gold and platinum progressive-hit counters at 112, 116, 120;
    // 124 reserved.
    static constexpr int StatsRecordSize = 128;
    static constexpr size_t OffsetBonusRounds = 88;
    static constexpr size_t OffsetTotalBonusWinnings = 96;
    static constexpr size_t OffsetLargestBonusWin = 104;
    static constexpr size_t OffsetProgressiveHits = 112;

    MechanicalSlotMarrowfen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                            OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotMarrowfen() override;

    int32_t GetGameId() override { return GameId; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UpdateFrame(float seconds) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    void EvaluatePaylines() override;
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    bool CheckBonusGameTrigger() override;
    bool CheckFreeSpinsTrigger() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void EndBonusScreen() override;
    void EndFreeSpins() override;
    // A free spin played at once (leaving) evaluates as a shown one and, like it, notes the bonus
    // symbols on every reel as a retriggered pick'em for after the round.
    void EvaluateFreeSpinAtOnce() override;

    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    bool IsWild(int symbol) override { return IsSymbol<6>(symbol); }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<0>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<0>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return IsSymbol<8>(symbol); }
    int GetBlankSymbol() override { return Symbol<8>(); }
    int GetWildSymbol() override { return Symbol<6>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<0>(); }
    int GetFreeSpinSymbol() override { return Symbol<0>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<6>(); }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    int GetForcedStop(int reel) override;

    void DrawPayChartScreen() override;
    void DrawBonusGameScreen() override;
    void DrawForeground() override;
    void DrawReelPlate() override;

    // The statistics functions of game 283.
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // One line's result by the line rule (symbols reel 1 first; credits per credit bet with the 4x
    // wild applied, before the free-spin multiplier), the symbols to light and the achievement it
    // awards (-1 none).
    struct LinePay {
        int64_t creditsPerCoin = 0;
        std::vector<int32_t> lit;
        int32_t achievement = -1;
    };
    static LinePay ComputeLinePay(const int32_t (&symbols)[3]);

    // The pick'em input: a basket picked (index 0..11) while a pick is awaited; false when nothing
    // was picked (not waiting, or a basket taken away). ClickAt is the left button at a point
    // (screen units): the intro and the end box go on, a basket under it is picked.
    bool PickBasket(int basket);
    bool ClickAt(float x, float y);
    // The pick'em's click areas, for the developers' check that every control is seen.
    void RegisterPickemControls();

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetProgressiveLevel() const { return progressiveLevel_; }
    bool IsRetriggerWaiting() const { return retriggerWaiting_ != 0; }
    int32_t GetBonusCredits() const { return bonusCredits_; }
    int64_t GetPickemTotal() const { return pickemTotal_; }
    int64_t GetFreeSpinGrandTotal() const { return freeSpinGrandTotal_; }
    int32_t GetMultiplier() const { return multiplier_; }
    bool IsBasketAvailable(int basket) const;
    int GetAvailableBasketCount() const { return availableBaskets_.Count(); }
    int GetTakenAwayCount() const { return takenAway_.Count(); }
    int32_t GetLastPrizeKind() const { return lastPrizeKind_; }
    int32_t GetLastPrizeValue() const { return lastPrizeValue_; }
    // The meter of a level (null before loading stage 50 and after DestroyControls).
    ProgressiveMeter* GetMeter(int level) const;
    std::string GetMeterText(int level) const;
    // The stop the developer's table gives a reel for an outcome, as the row-0 entry (-1 random).
    static int32_t ForcedRowZeroStop(int32_t outcome, int reel);

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    void RevealPick();
    void ShuffleRemainingPrizes();
    void CountProgressiveHit(int level);
    void RecordBonusRound(int64_t credits);
    void LoadBonusStep();
    // The step length of the pick'em's timings (1 s; shorter in the developer's fast play).
    float StepLength() const;
    // The developer's fast play goes through the pick'em by itself.
    void AutoPlayBonus();
    // The pick'em on screen played out at once from where it stands, every pick not yet made taken
    // as the fast play takes it (AutoPlayBonus), the door closed as its end closes it: the one body of
    // the developer's fast play and of leaving. False when no pick'em is on screen.
    bool PlayPickemAtOnce();
    bool PlayOwedFeatureAtOnce() override;

    int32_t featureState_ = MechanicalSlotMarrowfenTables::FeatureIdle;
    int32_t progressiveLevel_ = MechanicalSlotMarrowfenTables::LevelSilver;
    uint8_t retriggerWaiting_ = 0;
    float noticeTimer_ = 1.0f;
    int32_t bonusCredits_ = 0;
    int64_t pickemTotal_ = 0;
    int64_t freeSpinGrandTotal_ = 0;
    int32_t multiplier_ = 1;
    float screenTimer_ = 0.0f;
    float doorAlpha_ = 1.0f;
    float revealScale_ = 0.0f;
    float frameSeconds_ = 0.0f;
    int32_t basketIndex_ = -1; // hovered while a pick is awaited, picked while it is revealed
    int32_t lastPrizeKind_ = 0;
    int32_t lastPrizeValue_ = 0;
    bool baskets_[MechanicalSlotMarrowfenTables::BasketCount] = {};
    CursorList<uint8_t> availableBaskets_;
    CursorList<uint8_t> takenAway_;
    CursorList<int32_t> prizeValues_;
    CursorList<int32_t> prizeKinds_;

private:
    struct BasketArt {
        SpriteAnimation idle;
        SpriteAnimation hover;
        SpriteAnimation duck;
        std::unique_ptr<VarnixTextArea> text;
    };
    std::array<BasketArt, MechanicalSlotMarrowfenTables::BasketCount> basketArt_;
    std::unique_ptr<ProgressiveMeter> meters_[MechanicalSlotMarrowfenTables::LevelCount];
    std::unique_ptr<VarnixBitmapFont> fonts_[5]; // bonus round, desaturated, silver, gold, platinum
    // Bottom meters (multiplier, credits, free spins), end box (the same), progressive meters.
    std::unique_ptr<VarnixTextArea> texts_[9];
    std::unique_ptr<VarnixSample> cues_[MechanicalSlotMarrowfenTables::CueCount];
};
