#pragma once
// MechanicalSlotDravennik (game 280): a three-reel stepper machine with bars, two sevens and two
// wilds (the Wild2X doubles its line), 5 lines of up to 10 coins, and Dravennik, the host beside
// the reels (HostCharacter), who greets the player and comments on play.
//
// The feature: the bonus symbol anywhere on the third reel (after that spin has been paid as usual)
// makes the machine spin once more by itself 3 s later, with a drawn-out third reel. That automatic
// spin takes the bet like any spin; with less than one bet in the credit meter it is played without
// taking it (the meter never goes below 0) and is not counted as a bet in the statistics. If it
// pays anything (or shows the bonus symbol again) the player gets 7 free spins on the same strips,
// then a pick bonus: three picks out of ten diamonds, each hiding nothing, a repay of the free
// spins' win (100 when they won nothing) or 50 to 500 credits; three empty picks give the total bet
// as a consolation. The automatic spin's line wins, the free spins' total and the pick winnings are
// paid together when the pick screen closes, as the records "Free Spins Paid:" and "Pick 'Em Bonus
// Paid: " beside the line wins; leaving at any point of the feature pays what it has won so far
// with them: an automatic spin still owed is spun (taking its bet as its wait's end does) and
// landed at once, the free spins left (also those whose trigger shows) are played at once by the
// engine's settling (PlayFreeSpinsAtOnce; a free spin's evaluation is its lines alone), and the
// pick bonus is played out at once, its picks left taken as the developer's fast play takes them.
// The pick bonus is counted in the 112-byte record's bonus block (rounds, total, largest).
//
// Feature states (featureState_): 0 normal play, 1 waiting for the automatic spin, 2 automatic
// spin, 3 free spins, 4 free spins over, 5 pick screen fading in, 7 directions, 8/9/10 waiting for
// the first/second/third pick, 11/12/13 revealing it, 14 revealing the rest, 15 results, 6 fading
// out. The developer's insta-spin and auto play run the automatic spin in place of their next
// spin and play the pick bonus by themselves (the first closed items, one step a frame).
#include "machines/edition/Dravennik/HostCharacter.h"
#include "machines/edition/Dravennik/MechanicalSlotDravennikTables.h"
#include "machines/edition/mechanical/MechanicalBonusStatsSessions.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/TieredWinStinger.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class MechanicalSlotDravennik : public TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<>>> {
public:
    using Base = TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<>>>;
    static constexpr int32_t GameId = 280;
    static constexpr float AutomaticSpinWaitSeconds = 3.0f;
    static constexpr float RevealSeconds = 2.0f;
    static constexpr int32_t DrawOutMs = 3000;
    static constexpr uint8_t NoItem = 255;

    enum FeatureState : int32_t {
        StateNormal = 0,
        StateWaiting = 1,
        StateAutomaticSpin = 2,
        StateFreeSpins = 3,
        StateFreeSpinsOver = 4,
        StatePickFadeIn = 5,
        StatePickFadeOut = 6,
        StateDirections = 7,
        StateFirstPick = 8,
        StateSecondPick = 9,
        StateThirdPick = 10,
        StateRevealFirst = 11,
        StateRevealSecond = 12,
        StateRevealThird = 13,
        StateRevealRest = 14,
        StateResults = 15,
    };
    enum ItemKind : int32_t { ItemNothing = 0, ItemRepay = 1, ItemCredits = 2 };

    struct PickItem {
        int32_t kind = ItemNothing;
        int64_t value = 0; // a repay's free-spin win, or the credits
        bool closed = true;
        float reveal = 0.0f;
    };

    // What one line pays, times the bet per line, and what it lights and awards.
    struct LinePay {
        int64_t pay = 0;
        int32_t achievement = -1;
        std::vector<int32_t> lit;
    };
    // The line rule on the three symbols of a line, reel 1 first.
    static LinePay PayLine(const std::array<int32_t, 3>& symbols);

    MechanicalSlotDravennik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                            OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotDravennik() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "MechanicalSlotDravennik"; }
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
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    // Adds the pick bonus's records to the evaluation that ends it (or to the settling on leaving).
    void EvaluateScatters() override;

    bool CheckFreeSpinsTrigger() override;
    void EndFreeSpins() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    void UpdateInGameBonusScreen() override;
    // Leaving: a bonus symbol waiting for its automatic spin has it now, its bet taken as the wait's
    // end takes it (landed at once), and a pick screen on show or under way is played out at once
    // (PlayPickBonusAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    std::string GetOwedFeatureName() override;
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;

    void DoCommand(int command) override;
    bool ShouldCountSpin() override;
    bool CanPlay() override;
    bool CanBetMax() override;
    bool CanSelectLines() override;
    bool CanBetOne() override;
    bool CanCashOut() override;
    bool CanSwitchMoneyWorld() override;
    bool CanChangeDenomination() override;
    int GetReelStopDelay(int reel) override;

    bool IsWild(int symbol) override { return symbol == MechanicalSlotDravennikTables::Wild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == MechanicalSlotDravennikTables::Bonus; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return symbol == MechanicalSlotDravennikTables::Blank; }
    int GetWildSymbol() override { return MechanicalSlotDravennikTables::Wild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return MechanicalSlotDravennikTables::Bonus; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetBlankSymbol() override { return MechanicalSlotDravennikTables::Blank; }
    int GetJackpotSymbol() override { return MechanicalSlotDravennikTables::Wild; }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;

    // --- the pick screen's input (the mouse's press, for tests without a window) ------------------------
    // A left click on the pick screen where the pointer is: true when it was taken.
    bool ClickPickScreen();
    // The pick screen's click areas, for the developers' check that every control is seen.
    void RegisterPickControls();
    // The hovered item from a pointer at (x, y) on the 1024 x 768 basis.
    void HoverAt(float x, float y);
    // Tests: what a closed item hides (a repay's value is the kept free-spin win whatever is given).
    void SetPickItem(int index, int32_t kind, int64_t credits);

    // --- read access for tests ----------------------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    const PickItem& GetItem(int index) const { return items_[index]; }
    int GetHoveredItem() const { return hoveredItem_; }
    int64_t GetKeptFreeSpinWin() const { return keptFreeSpinWin_; }
    int64_t GetRepayTotal() const { return repayTotal_; }
    int64_t GetCreditsTotal() const { return creditsTotal_; }
    int64_t GetConsolation() const { return consolation_; }
    int64_t GetPickTotal() const { return pickTotal_; }
    bool IsAutomaticSpinFree() const { return freeAutomaticSpin_; }
    HostCharacter* GetHost() const { return host_.get(); }
    // Whether some played line pays on the reels, or the bonus symbol shows on the third reel.
    bool AnyWin();

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    // Every spin of normal play (a play or a maximum bet) is a bet again after an automatic spin
    // played without its bet.
    void OnPrepareSpin() override;

private:
    // The automatic spin: its bet taken as any spin's, or, with less than a bet in the meter, played
    // without it.
    void StartAutomaticSpin();
    void OpenItem(int index);
    void FinishPickBonus();
    // One step of the pick screen; `fast` is the developer's fast play: the first closed items
    // picked, every wait ended.
    void StepPickScreen(bool fast);
    // The pick screen played out at once from where it stands, as the fast play steps it: the one
    // body of the developer's fast play and of leaving. False when no pick screen is on.
    bool PlayPickBonusAtOnce();
    void BookPickBonus(int64_t total);
    bool IsFeatureBlocking() const { return featureState_ == StateWaiting || featureState_ == StateAutomaticSpin; }
    void Say(int group, bool interrupt);
    void PlayOwn(VarnixSample* sample);
    void UpdateHostMotion(float seconds);
    void LogDev(const std::string& text) const;

    int32_t featureState_ = StateNormal;
    float frameSeconds_ = 0.0f;
    float waitClock_ = 0.0f;
    int64_t keptFreeSpinWin_ = 0;
    bool keptRaised_ = false; // the free spins won nothing: the repay value was raised to 100
    bool pickOwed_ = false;   // the pick bonus has opened and its records are not yet paid
    bool freeAutomaticSpin_ = false;
    int64_t repayTotal_ = 0;
    int64_t creditsTotal_ = 0;
    int64_t pickTotal_ = 0;
    int64_t consolation_ = 0;
    float screenFade_ = 0.0f;
    float revealClock_ = 0.0f;
    int pickedItem_ = -1;
    PickItem items_[MechanicalSlotDravennikTables::PickItemCount];
    uint8_t hoveredItem_ = NoItem;
    uint8_t greetingPending_ = 1;
    float hostBob_ = 0.0f;
    float hostBobDirection_ = 1.0f;
    float hostPulse_ = 0.0f;
    float hostPulseDirection_ = 1.0f;
    std::unique_ptr<HostCharacter> host_;

    std::unique_ptr<VarnixSample> triggerSounds_[3];
    std::unique_ptr<VarnixSample> bonusSound_;
    std::unique_ptr<VarnixSample> freeSpinMusic_;
    std::unique_ptr<VarnixSample> repaySound_;
    std::unique_ptr<VarnixSample> creditsSounds_[3];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> drawOutSound_;
};
