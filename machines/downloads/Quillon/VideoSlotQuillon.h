#pragma once
// VideoSlotQuillon (game 235): a world-travel machine of five reels of three rows, 25 lines and 13
// symbols, one strip set for both money worlds and the free spins.
//   Travel funds: every money clip in view after a spin (that starts no feature) is worth 1 to 5
//   travel funds (times the free-spin multiplier), flown to the meter at the top of the cabinet as
//   a token. Travel funds are a meter of their own: never credits, never saved.
//   Cash-machine bonus (the cash machine on reels 1 and 5): the player types a five-digit code and
//   the machine rolls 10 to 35 travel funds. It pays no credits.
//   Passport bonus (three or more passports): three passports hide 5 to 15 times the total bet
//   each; one of them grants an extra pick, so a round pays one prize or two.
//   Free spins (the money clip on reels 1 and 5): the player picks 10 spins x3, 5 spins x5 or 3
//   spins x10; the multiplier applies to the travel funds only, line wins pay as usual.
//
// Files of the class: VideoSlotQuillon.cpp (construction, loading, tables, evaluation, triggers,
// statistics, sounds), ...TravelFunds.cpp (tokens, money clips, the cash-machine bonus),
// ...Passport.cpp (the passport bonus and the free-spin pick).
//
// Money: the passport round's prizes are the engine's in-game bonus total; the "In Game Bonus
// Paid:" record goes into the list once, at the end of the round or (leaving in the middle of it)
// from the evaluation of the spin (passportOwed_). Leaving in the middle of a passport round plays
// the picks that are left at once; leaving in the middle of a cash machine plays its steps left and
// then the passport round its spin opens, drawn in the order playing on draws them. When free
// spins end on a spin that starts an on-reel bonus, the engine's "Free Spins Paid:" record is kept
// (pendingFreeSpinWin_) and put back, the same record, when the bonus ends; the engine recognises
// it and pays it once, also when the player leaves during the bonus. The money clips of that spin
// reach the meter once.
//   Free spins won are never lost by leaving: an option not yet chosen is drawn as the bonuses that
// play themselves draw it; chosen and not started, or in the middle of them, every free spin left is
// played at once (the engine's PlayFreeSpinsAtOnce) and paid with the spin that started them. A free
// spin's passport round is played at once with it, as are its cash machine (typed and rolled by
// itself) and its money clips (their values drawn): they give travel funds only, which go with the
// machine, but their draws come between the free spins' own, as with the insta-spin.
#include "machines/downloads/Quillon/QuillonTravelFundsAward.h"
#include "machines/downloads/Quillon/VideoSlotQuillonTables.h"
#include "machines/shared/SymbolRoles.h"
#include "engine/VarnixMovingTexture.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixButtonPalette;
class VarnixSample;
class VarnixTextArea;

class VideoSlotQuillon : public VideoSlotMachine {
public:
    enum QuillonBonusState : int32_t {
        BonusIdle = 0,
        CashMachineOpening = 1,
        CashMachineCodeEntry = 2,
        CashMachineRolling = 3,
        CashMachineRolled = 4,
        CashMachineClosing = 5,
        PassportIntro = 6,
        PassportPick = 7,
        PassportPicked = 8,
        PassportOthersShown = 9,
        PassportOutro = 10,
        PickWaiting = 11,
        PickFadingIn = 12,
        PickChoosing = 13,
        PickChosen = 14,
        PickFadingOut = 15,
    };
    enum OnReelBonusKind : int32_t { KindCashMachine = 0, KindPassport = 1 };
    enum CashMachinePanelState : int32_t { PanelClosed = 0, PanelOpening = 1, PanelClosing = 2, PanelOpen = 3 };

    static constexpr int32_t GameId = 235;
    static constexpr int StatsRecordSize = 88;
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Quillon/";
    static constexpr const char* ImageFolder = "Downloads10/Quillon/Gfx/";

    VideoSlotQuillon(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotQuillon() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotQuillon"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotQuillonTables::SymbolWild>(symbol); }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotQuillonTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotQuillonTables::SymbolMoneyClip>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override {
        return symbol == VideoSlotQuillonTables::SymbolAtm || symbol == VideoSlotQuillonTables::SymbolPassport;
    }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotQuillonTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotQuillonTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotQuillonTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotQuillonTables::SymbolMoneyClip>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotQuillonTables::SymbolAtm>(); }
    int GetExtraFeatureSymbol() override { return Symbol<-1>(); }
    std::string GetSpinMessage() override;

    // --- evaluation and triggers --------------------------------------------------------------------------
    // The shared line walk (LineWalk.h): wilds stand in, leading wilds pay on their own when that pays
    // more, a run of wilds ends at the bonus symbol.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays; a passport round still owed for the spin on the reels (the player left in
    // the middle of it) adds its record here.
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override { return false; }
    bool CheckExtraFeatureTrigger() override { return false; }
    // The cash machine on reels 1 and 5 (kind 0), else three or more passports (kind 1); when
    // neither, the money clips in view are awarded (their tokens and a zero record).
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    int GetForcedStop(int reel) override;
    // The base game alone: a passport round waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The on-reel bonus the spin on the reels starts (without the money-clip award): -1 none.
    int OnReelBonusOnReels();
    int CountPassportsInView();

    // --- travel funds and the cash-machine bonus --------------------------------------------------------
    void AwardMoneyClips();
    void AddTravelFundsAward(const VarnixPoint& at, int value);
    int UpdateTravelFundsAwards();
    void DrawTravelFundsAwards();
    void OpenCashMachinePanel();
    void CloseCashMachinePanel();
    int UpdateCashMachinePanel();
    void DrawCashMachinePanel();
    void StartCashMachineBonus();
    void UpdateCashMachineBonus();
    // A key of the cash machine: digit 1..9 (code entry only).
    void PressCashMachineKey(int digit);
    // The code typed by itself (code entry only), as the bonuses that play themselves type it.
    void TypeCashMachineCodeByItself();
    // The roll's end: the travel funds it gives drawn.
    void RollCashMachine();
    // The rolled travel funds flown to the meter and the panel closed (the roll shown).
    void CloseCashMachine();
    // The rest of the cash machine on screen at once (leaving), from the step it stands at: the
    // digits not typed yet and the roll drawn as the bonus playing itself draws them, the panel
    // closed.
    void PlayCashMachineOutAtOnce();
    // A free spin's cash machine played at once (leaving): the code and the roll drawn as the bonus
    // playing itself draws them.
    void PlayCashMachineAtOnce();

    // --- the passport bonus and the free-spin pick -------------------------------------------------------
    void StartPassportBonus();
    void UpdatePassportBonus();
    void DrawPassportScreen();
    // Passport 1..3 picked (the pick state only).
    void PickPassport(int passport);
    void RevealPassport(int passport, bool bright);
    // Free-spin option 1..3 chosen (the choosing state only).
    void ChooseFreeSpinOption(int option);
    void DrawFreeSpinPick();
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- engine hooks of the features ---------------------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void StartBonusGame() override;
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void UpdateReelScreen() override;
    // Leaving: what the engine settled is no longer held for a later end.
    void CashOut(bool leaving) override;
    // Leaving (the engine asks while it settles, after opening a trigger on show): the free-spin pick
    // made at once (PlayFreeSpinPickAtOnce), the engine then playing the option's spins at once; an
    // on-reel bonus of a free spin ended at once (FinishFreeSpinBonusAtOnce); a base-game passport
    // round, or a cash machine and the passport round its spin opens, played out at once
    // (PlayOnReelBonusOutAtOnce, the bodies the bonuses playing themselves use), paid with its spin
    // by the engine's settlement.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once (leaving), as its stop plays with the insta-spin: a cash machine
    // plays itself, three passports or more play their round at once (paid with the spin's lines),
    // then the money clips in view are awarded (their values drawn).
    void EvaluateFreeSpinAtOnce() override;

    // --- drawing ----------------------------------------------------------------------------------------
    void DrawReelPlate() override;
    void DrawStatusTexts() override {}
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int) override {}
    void PlayWinStinger() override {}
    std::string GetSoundName(int) override { return std::string(); }
    std::string GetReelSpinLoopName() override { return std::string(); }
    std::string GetFeatureSymbolSoundName(int) override { return std::string(); }

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetOnReelBonusKind() const { return onReelBonusKind_; }
    int32_t GetTravelFunds() const { return travelFunds_; }
    const std::vector<QuillonTravelFundsAward>& GetTravelFundsAwards() const { return awards_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsFreeSpinWinPending() const { return pendingFreeSpinWinSet_ != 0; }
    const WinRecord& GetPendingFreeSpinWin() const { return pendingFreeSpinWin_; }
    bool IsPassportOwed() const { return passportOwed_ != 0; }
    int32_t GetPanelState() const { return panelState_; }
    const std::string& GetTypedCode() const { return typedCode_; }
    int32_t GetRolledValue() const { return rolledValue_; }
    // Passports 1..3 and options 1..3; any other number reads 0 (false).
    int32_t GetPrize(int passport) const { return IsPassportNumber(passport) ? prizes_[passport - 1] : 0; }
    bool HasExtraPick(int passport) const { return IsPassportNumber(passport) && extraPick_[passport - 1] != 0; }
    bool IsPassportActive(int passport) const { return IsPassportNumber(passport) && active_[passport - 1] != 0; }
    int32_t GetSelectedPassport() const { return selected_; }
    int32_t GetOptionSpins(int option) const {
        return option >= 1 && option <= VideoSlotQuillonTables::OptionCount ? optionSpins_[option - 1] : 0;
    }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

protected:
    // A rectangle of the 1024 x 768 bonus screens in screen fractions.
    static VarnixRect Px(const VideoSlotQuillonTables::Rect& r);
    static bool IsPassportNumber(int passport) {
        return passport >= 1 && passport <= VideoSlotQuillonTables::PassportCount;
    }
    void LoadOwnTexture(const std::string& name);
    void LoadSymbolMovies(int step);
    void LoadMeter();
    void LoadCashMachine();
    void LoadFreeSpinPick();
    void LoadPassportScreen();
    void LoadCashMachineKeys();
    void ReleaseOwnControls();
    // The developer's insta-spin and auto play (and a test that asks for it) play the bonuses
    // without input: the code is typed, the passports and the option are drawn at random.
    bool BonusesPlayThemselves() const { return (developerMode_ && (instaSpin_ || autoPlay_)) || playsItself_; }
    // Ends an on-reel bonus: the money clips, the held free-spin record and the engine's end.
    void FinishOnReelBonus();
    // The rest of a passport round at once (leaving, or playing itself): random picks among the
    // active passports until the round is over, every prize added.
    void PlayPassportsOut();
    void AddPassportPrize(int passport);
    void EndFreeSpinPick();
    // An option drawn at random, as the bonuses that play themselves choose it.
    void ChooseFreeSpinOptionByItself();
    // Leaving while the free-spin pick shows: an option not yet chosen drawn as the bonuses that
    // play themselves draw it (ChooseFreeSpinOptionByItself), a chosen one kept; the pick closes
    // without its fade and the option's spins wait for the engine to play them. False outside the pick.
    bool PlayFreeSpinPickAtOnce();
    // Leaving during an on-reel bonus of a free spin: the bonus is played out
    // (PlayOnReelBonusOutAtOnce), a trigger on show opens its round first; the free spin is then evaluated as at the
    // bonus's end, so that the free spins left can follow.
    void FinishFreeSpinBonusAtOnce();
    // The on-reel bonus on screen played out at once (leaving): the cash machine's steps left, then
    // the passport round its spin opens, or the passport round's picks left.
    void PlayOnReelBonusOutAtOnce();
    void LogDev(const std::string& text) const;

    // --- machine state -------------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t onReelBonusKind_ = KindCashMachine;
    int32_t travelFunds_ = 0;
    std::vector<QuillonTravelFundsAward> awards_;
    int32_t freeSpinMultiplier_ = 1;
    uint8_t pendingFreeSpinWinSet_ = 0;
    WinRecord pendingFreeSpinWin_;
    uint8_t passportOwed_ = 0; // a passport round ran for the spin on the reels and is not in the list yet
    bool playsItself_ = false;
    uint32_t bonusTimer_ = 0;
    std::vector<std::string> ownTextures_;

    // --- the travel-funds meter and the cash machine ---------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> travelFundsFont_;
    std::unique_ptr<VarnixTextArea> meterText_;
    VarnixMovingTexture panel_;
    int32_t panelState_ = PanelClosed;
    bool panelBusy_ = false;
    std::unique_ptr<VarnixBinkVideo> panelUpMovie_;
    std::unique_ptr<VarnixBinkVideo> panelDownMovie_;
    std::unique_ptr<VarnixButton> keys_[9];
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> numberDisplay_;
    std::string typedCode_;
    uint32_t rollStart_ = 0;
    int32_t rollDuration_ = 0;
    int32_t rolledValue_ = 0;

    // --- the passport bonus ------------------------------------------------------------------------------
    int32_t prizes_[VideoSlotQuillonTables::PassportCount] = {};
    int32_t extraPick_[VideoSlotQuillonTables::PassportCount] = {};
    int32_t active_[VideoSlotQuillonTables::PassportCount] = {1, 1, 1}; // not picked yet
    int32_t selected_ = -1;
    uint32_t passportStart_ = 0;
    VarnixMovingTexture passportBackground_;
    VarnixMovingTexture arrows_[VideoSlotQuillonTables::PassportCount];
    VarnixMovingTexture prizeLabels_[VideoSlotQuillonTables::PassportCount];
    VarnixMovingTexture badges_[VideoSlotQuillonTables::PassportCount];
    std::unique_ptr<VarnixTextArea> prizeTexts_[VideoSlotQuillonTables::PassportCount];
    std::unique_ptr<VarnixBitmapFont> brightFont_;
    std::unique_ptr<VarnixBitmapFont> grayFont_;
    std::unique_ptr<VarnixButtonPalette> passportPalette_;
    std::unique_ptr<VarnixButton> passportButtons_[VideoSlotQuillonTables::PassportCount];

    // --- the free-spin pick --------------------------------------------------------------------------------
    int32_t optionSpins_[VideoSlotQuillonTables::OptionCount] = {10, 5, 3};
    int32_t optionMultipliers_[VideoSlotQuillonTables::OptionCount] = {3, 5, 10};
    int32_t chosenOption_ = -1;
    uint32_t pickTime_ = 0;
    VarnixMovingTexture pickBackground_;
    std::unique_ptr<VarnixButtonPalette> pickPalette_;
    std::unique_ptr<VarnixButton> optionButtons_[VideoSlotQuillonTables::OptionCount];

    // --- sounds of the bonus buttons ----------------------------------------------------------------------
    std::unique_ptr<VarnixSample> hoverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
};
