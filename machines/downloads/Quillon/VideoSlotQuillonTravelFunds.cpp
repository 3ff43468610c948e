// VideoSlotQuillon: the travel-funds meter, its award tokens, the money clips and the cash-machine
// bonus.
#include "machines/downloads/Quillon/VideoSlotQuillon.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotQuillonTables;

namespace {

// Gives the centre of a 1024 x 768 rectangle as fractions of the screen: x 448 with width 128 has
// its centre at 512, which gives 0.5.
VarnixPoint CentreOf(const T::Rect& r) {
    return VarnixPoint{(r.x + r.w / 2.0f) / 1024.0f, (r.y + r.h / 2.0f) / 768.0f};
}

} // namespace

// Returns fractions of the screen, not pixels, by dividing x and width by 1024 and y and height by
// 768. The text areas and buttons here are all placed through it.
VarnixRect VideoSlotQuillon::Px(const T::Rect& r) {
    return VarnixRect{r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f};
}

// --- the money clips and the tokens -------------------------------------------------------------------------

void VideoSlotQuillon::AwardMoneyClips() {
    // One record gathers every clip in view, while each clip also gets a token of its own.
    // travelFunds_ is not touched here: it grows in UpdateTravelFundsAwards as each token arrives.
    WinRecord record;
    int64_t total = 0;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            if (liveReels_[r].cells[row].symbol != T::SymbolMoneyClip) continue;
            // A draw of 13 gives 13 % 5 + 1 = 4, and with a multiplier of 3 the clip is worth 12.
            // The lower bound of 1 keeps a multiplier of 0 from wiping out the value.
            const int value =
                static_cast<int>(RandomUInt32() % T::MoneyClipValues + 1) * std::max<int32_t>(freeSpinMultiplier_, 1);
            total += value;
            AddTravelFundsAward(layout_.cellCentres[r][row], value);
            record.cells.push_back(CellPos{r, row});
        }
    // Without a clip no win is added, so the list never gets an empty travel-funds entry from
    // here.
    if (record.cells.empty()) return;
    record.kind = WinKindCellList;
    record.line = -1;
    record.amount = 0; // travel funds are no credits
    record.symbols = {T::SymbolMoneyClip};
    record.text = "Travel Funds Increased: " + FormatMoney(ClampToWinAmount(total), MoneyFormatUnitsNoSymbol);
    AddWin(record);
}

// Queues a token that shows the value at the given point and later flies to the meter. The font
// has to be loaded by LoadMeter before this runs, since the text area takes its raw pointer.
void VideoSlotQuillon::AddTravelFundsAward(const VarnixPoint& at, int value) {
    QuillonTravelFundsAward award;
    award.text = std::make_unique<VarnixTextArea>();
    const VarnixRect meter = Px(T::MeterRect);
    award.text->Create(meter.x, meter.y, meter.width, meter.height);
    award.text->SetFont(travelFundsFont_.get());
    award.text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    award.text->SetText(std::to_string(value));
    // The token holds a plain pointer to the text area. Moving the award into awards_ hands over
    // ownership but leaves the text area where it is, so the pointer stays good.
    award.token.SetTextArea(award.text.get());
    award.token.SetPositionToPoint(at);
    // Invisible until the waiting state ends and the fade-in begins.
    award.token.SetAlpha(0.0f);
    award.state = QuillonTravelFundsAward::Waiting;
    award.value = value;
    award.delay = 0;
    award.start = timeGetTime();
    awards_.push_back(std::move(award));
}

// Moves every award one step along waiting, growing, flying, shrinking and arrived, and returns
// how many tokens were animating when the call began.
int VideoSlotQuillon::UpdateTravelFundsAwards() {
    // Finished awards are removed at the start of the next call, not inside the loop below, so the
    // loop never erases from the vector it walks.
    awards_.erase(
        std::remove_if(awards_.begin(), awards_.end(), [](const QuillonTravelFundsAward& a) { return a.done != 0; }),
        awards_.end());
    const uint32_t now = timeGetTime();
    int animating = 0;
    for (QuillonTravelFundsAward& award : awards_) {
        // Counted before Update, so a token whose animation ends in this very call is still
        // reported once.
        if (award.token.IsAnimating()) ++animating;
        award.token.Update();
        switch (award.state) {
        case QuillonTravelFundsAward::Waiting:
            // The comparison is strict: with the delay of 0 that AddTravelFundsAward sets, the
            // token starts once the clock has moved on by at least 1 ms.
            if (now - award.start > award.delay) {
                award.state = QuillonTravelFundsAward::Growing;
                award.token.FadeFromTo(award.token.GetAlpha(), 1.0f, 500);
                award.token.ScaleFromTo(0.0f, 1.25f, 500);
            }
            break;
        case QuillonTravelFundsAward::Growing:
            if (!award.token.IsAnimating()) {
                award.state = QuillonTravelFundsAward::Flying;
                award.token.MoveToPointAtSpeed(CentreOf(T::MeterRect), 0.85f);
            }
            break;
        case QuillonTravelFundsAward::Flying:
            if (!award.token.IsAnimating()) {
                award.state = QuillonTravelFundsAward::Shrinking;
                // The fade takes 250 ms and the shrink 500 ms, so the number is out of sight
                // before its size reaches 0.
                award.token.FadeFromTo(award.token.GetAlpha(), 0.0f, 250);
                award.token.ScaleFromTo(award.token.GetScale(), 0.0f, 500);
            }
            break;
        case QuillonTravelFundsAward::Shrinking:
            if (!award.token.IsAnimating()) {
                // The funds are credited here and nowhere else in this function. Leaving the
                // shrinking state in the same step keeps an award from being added twice before it
                // is erased.
                award.state = QuillonTravelFundsAward::Arrived;
                award.done = 1;
                travelFunds_ += award.value;
            }
            break;
        default:
            break;
        }
    }
    return animating;
}

void VideoSlotQuillon::DrawTravelFundsAwards() {
    for (QuillonTravelFundsAward& award : awards_)
        award.token.Draw(-1, 0.0f);
}

// --- the cash machine's panel ------------------------------------------------------------------------------

void VideoSlotQuillon::OpenCashMachinePanel() {
    // Without a movie the state still becomes opening, and the next UpdateCashMachinePanel turns
    // it to open, so the bonus does not hang on a missing movie.
    panelState_ = PanelOpening;
    panel_.SetBinkVideo(panelUpMovie_.get());
    if (panelUpMovie_) {
        panelUpMovie_->Stop();
        panelUpMovie_->Play(false);
    }
}

void VideoSlotQuillon::CloseCashMachinePanel() {
    // The mirror of opening: the closing movie replaces whatever the panel shows, and without one
    // the next update ends the closing at once.
    panelState_ = PanelClosing;
    panel_.SetBinkVideo(panelDownMovie_.get());
    if (panelDownMovie_) {
        panelDownMovie_->Stop();
        panelDownMovie_->Play(false);
    }
}

// Returns nonzero while the panel is opening, closing or animating. The call that finds the movie
// ended changes the state but still returns at least 1, so the rest shows one call later.
int VideoSlotQuillon::UpdateCashMachinePanel() {
    const bool animating = panel_.IsAnimating();
    panel_.Update();
    if (panelUpMovie_) panelUpMovie_->Update();
    if (panelDownMovie_) panelDownMovie_->Update();
    const int moving = animating ? 1 : 0;
    switch (panelState_) {
    case PanelOpening:
        if (!panelUpMovie_ || !panelUpMovie_->IsPlaying()) panelState_ = PanelOpen;
        return 1 + moving;
    case PanelClosing:
        if (!panelDownMovie_ || !panelDownMovie_->IsPlaying()) panelState_ = PanelClosed;
        return 1 + moving;
    default:
        return moving;
    }
}

void VideoSlotQuillon::DrawCashMachinePanel() {
    // Closed, the panel shows the opening movie's first frame: the cash machine on the cabinet.
    panel_.Draw(-1, 0.0f);
    // Keys and digits appear only on a fully open panel, never over the moving one.
    if (panelState_ != PanelOpen) return;
    for (auto& key : keys_)
        if (key) key->Draw(nullptr, -1);
    // typedCode_ serves three uses in turn: the digits typed, the numbers flickering during the
    // roll, and the value rolled. The display needs no other source.
    if (!typedCode_.empty() && numberDisplay_) {
        numberDisplay_->SetText(typedCode_);
        Varnix2DDrawOptions options;
        options.scale = 0.55f;
        numberDisplay_->Draw(&options);
    }
}

// --- the cash-machine bonus ----------------------------------------------------------------------------------

void VideoSlotQuillon::StartCashMachineBonus() {
    // The bonus runs through bonusState_: opening, code entry, rolling, rolled, closing.
    // UpdateCashMachineBonus drives it, and key presses carry it from code entry to rolling.
    inGameBonusTotal_ = 0;
    bonusState_ = CashMachineOpening;
    typedCode_.clear();
    OpenCashMachinePanel();
    bonusTimer_ = timeGetTime();
    LogDev("cash machine opened");
}

// Adds one digit to the code, and the fifth starts the roll. The digits only have to be typed:
// their values play no part in what is rolled.
void VideoSlotQuillon::PressCashMachineKey(int digit) {
    if (bonusState_ != CashMachineCodeEntry || digit < 1 || digit > 9) return;
    // Only the first digit swaps the movie; later ones find the code no longer empty.
    if (typedCode_.empty() && panelDownMovie_) {
        // The closing movie's first frame shows the panel open with the display lit.
        panel_.SetBinkVideo(panelDownMovie_.get());
        panelDownMovie_->Stop();
        panelDownMovie_->ShowFrame(0);
    }
    typedCode_ += static_cast<char>('0' + digit);
    if (static_cast<int>(typedCode_.size()) < T::CodeDigits) return;
    bonusState_ = CashMachineRolling;
    rollStart_ = timeGetTime();
    // Between 1500 and 2500 ms: a draw of 2300 gives 2300 % 1001 = 298, so the roll lasts 1798 ms.
    rollDuration_ = static_cast<int32_t>(RandomUInt32() % T::RollDurationSpread) + T::RollDurationShortest;
    // The refresh timer starts with the roll, so the typed code stays on the display for the first
    // 84 ms.
    bonusTimer_ = rollStart_;
}

void VideoSlotQuillon::TypeCashMachineCodeByItself() {
    // The loop ends because every draw gives a digit from 1 to 9, which is never refused, and the
    // fifth digit moves the state on to rolling.
    while (bonusState_ == CashMachineCodeEntry)
        PressCashMachineKey(static_cast<int>(RandomUInt32() % 9) + 1);
}

void VideoSlotQuillon::RollCashMachine() {
    bonusState_ = CashMachineRolled;
    // The result is a fresh draw, unrelated to the last number flickered on the display. It lies
    // in 10..35: a draw of 57 gives 57 % 26 + 10 = 15.
    rolledValue_ = static_cast<int32_t>(RandomUInt32() % T::RollValues) + T::RollLowest;
    typedCode_ = std::to_string(rolledValue_);
    // From here the timer measures how long the result stays on show.
    bonusTimer_ = timeGetTime();
}

void VideoSlotQuillon::CloseCashMachine() {
    bonusState_ = CashMachineClosing;
    // The token leaves from the display where the number stood, and the meter rises only when it
    // lands.
    AddTravelFundsAward(CentreOf(T::NumberDisplayRect), rolledValue_);
    typedCode_.clear();
    CloseCashMachinePanel();
    LogDev("cash machine rolled " + std::to_string(rolledValue_));
}

void VideoSlotQuillon::PlayCashMachineOutAtOnce() {
    // Each step as the bonus playing itself takes it, from the one it stands at.
    if (bonusState_ == CashMachineOpening) bonusState_ = CashMachineCodeEntry;
    // Separate checks rather than else branches: each step leaves the state the next one tests, so
    // one call runs through to closing. A bonus already closing is left as it is.
    if (bonusState_ == CashMachineCodeEntry) TypeCashMachineCodeByItself();
    if (bonusState_ == CashMachineRolling) RollCashMachine();
    if (bonusState_ == CashMachineRolled) CloseCashMachine();
}

void VideoSlotQuillon::PlayCashMachineAtOnce() {
    // The code typed and the roll drawn as the bonus playing itself draws them; the funds rolled
    // are travel funds, which go with the machine.
    inGameBonusTotal_ = 0;
    typedCode_.clear();
    // Starts at code entry, since no panel has to open first.
    bonusState_ = CashMachineCodeEntry;
    PlayCashMachineOutAtOnce();
    // CloseCashMachine leaves the state at closing; resting it here keeps UpdateCashMachineBonus
    // from finishing the bonus a second time or going on to the passports.
    bonusState_ = BonusIdle;
}

void VideoSlotQuillon::UpdateCashMachineBonus() {
    const uint32_t now = timeGetTime();
    const bool quick = BonusesPlayThemselves();
    // At most one case runs per call, so even a bonus playing itself takes a call for each state.
    switch (bonusState_) {
    case CashMachineOpening:
        if (!panelBusy_) bonusState_ = CashMachineCodeEntry;
        break;
    case CashMachineCodeEntry:
        if (quick) TypeCashMachineCodeByItself();
        break;
    case CashMachineRolling:
        if (quick || now - rollStart_ >= static_cast<uint32_t>(rollDuration_)) {
            RollCashMachine();
        } else if (now - bonusTimer_ >= T::RollRefreshMs) {
            // These numbers are only for show, drawn from the same 10..35 range as the result.
            typedCode_ = std::to_string(static_cast<int32_t>(RandomUInt32() % T::RollValues) + T::RollLowest);
            bonusTimer_ = now;
        }
        break;
    case CashMachineRolled:
        if (quick || now - bonusTimer_ > 1000) CloseCashMachine();
        break;
    case CashMachineClosing:
        // The panel has to be shut before the bonus ends or hands over to the passports.
        if (panelBusy_) break;
        if (CountPassportsInView() < 3) {
            FinishOnReelBonus();
            break;
        }
        // The passports of the same spin start the passport bonus the engine's way after a spin.
        onReelBonusKind_ = KindPassport;
        // Set before EnterInGameBonus, so a state chosen during that call is not overwritten.
        bonusState_ = BonusIdle;
        EnterInGameBonus();
        stateTimer_ = timeGetTime();
        break;
    default:
        break;
    }
}

// --- input -------------------------------------------------------------------------------------------------

void VideoSlotQuillon::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotQuillon*>(context)->OnBonusInput(event);
}

void VideoSlotQuillon::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventClicked) return;
    const std::string& name = event.controlName;
    // Nine letters and one digit, counted from 0, so "ATMButton4" types a 5. The length check
    // comes first and makes name[9] valid.
    if (bonusState_ == CashMachineCodeEntry && name.size() == 10 && name.compare(0, 9, "ATMButton") == 0) {
        const int i = name[9] - '0';
        if (i >= 0 && i <= 8) PressCashMachineKey(i + 1);
        return;
    }
    if (bonusState_ == PassportPick && name.size() == 15 && name.compare(0, 14, "PassportButton") == 0) {
        // Passport names count from 1, unlike the key names, so the number is passed on unchanged.
        const int n = name[14] - '0';
        if (n >= 1 && n <= T::PassportCount) PickPassport(n);
    }
}

// --- loading ---------------------------------------------------------------------------------------------------

void VideoSlotQuillon::LoadMeter() {
    // Any earlier panel is dropped before its replacement is made, so loading again does not leave
    // two.
    DropChild(inGameBonusInput_);
    auto onReels = std::make_unique<VarnixUserInputHandler>();
    onReels->SetName("OnReelsSpecialInputPanel");
    onReels->SetCallback(this, &VideoSlotQuillon::BonusInputCallback);
    // Both panels start with input off. They share one callback, which tells clicks apart by
    // control name and bonus state.
    onReels->SetInputEnabled(false);
    AddChild(onReels.get());
    inGameBonusInput_ = std::move(onReels);
    DropChild(bonusGameInput_);
    auto bonusRound = std::make_unique<VarnixUserInputHandler>();
    bonusRound->SetName("BonusRoundInputPanel");
    bonusRound->SetCallback(this, &VideoSlotQuillon::BonusInputCallback);
    bonusRound->SetInputEnabled(false);
    AddChild(bonusRound.get());
    bonusGameInput_ = std::move(bonusRound);

    travelFundsFont_ = std::make_unique<VarnixBitmapFont>();
    travelFundsFont_->LoadFromImage(std::string(MovieFolder) + "Fonts/18X27TravelFunds.png", 10, 10, '0',
                                    T::TravelFundsGlyphWidths);
    meterText_ = std::make_unique<VarnixTextArea>();
    const VarnixRect meter = Px(T::MeterRect);
    meterText_->Create(meter.x, meter.y, meter.width, meter.height);
    meterText_->SetFont(travelFundsFont_.get());
    meterText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    meterText_->SetText(std::string());
}

void VideoSlotQuillon::LoadCashMachine() {
    panelDownMovie_ = std::make_unique<VarnixBinkVideo>();
    panelDownMovie_->Open(std::string(MovieFolder) + "Gfx/Bonuses/ATMBonus/ATMBonusPanelDown.bik", "ATMPanelDOWNBink",
                          true);
    panelUpMovie_ = std::make_unique<VarnixBinkVideo>();
    panelUpMovie_->Open(std::string(MovieFolder) + "Gfx/Bonuses/ATMBonus/ATMBonusPanelUp.bik", "ATMPanelUPBink", true);
    // The same names LoadCashMachineKeys gives its buttons as images; the two have to stay in
    // step.
    for (int n = 1; n <= 9; ++n)
        LoadOwnTexture(std::string(ImageFolder) + "Bonuses/ATMBonus/" + std::to_string(n) + "Push.png");
    LoadOwnTexture(std::string(ImageFolder) + "Bonuses/ATMBonus/ATMNumberBar.png");
    numberFont_ = std::make_unique<VarnixBitmapFont>();
    numberFont_->LoadFromImage(std::string(MovieFolder) + "Fonts/23X36DigitalMeterFWFont.png", 10, 10, '0',
                               T::NumberGlyphWidths);
    numberDisplay_ = std::make_unique<VarnixTextArea>();
    const VarnixRect display = Px(T::NumberDisplayRect);
    numberDisplay_->Create(display.x, display.y, display.width, display.height);
    numberDisplay_->SetFont(numberFont_.get());
    numberDisplay_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    numberDisplay_->SetTextColour(VarnixColour(1.0f, 0.0f, 0.0f, 1.0f));
    numberDisplay_->SetText(std::string());
}

// Runs after LoadCashMachine, which makes the movie and display, and after LoadMeter, which makes
// the input panel the keys are attached to.
void VideoSlotQuillon::LoadCashMachineKeys() {
    panel_.SetBinkVideo(panelUpMovie_.get());
    if (panelUpMovie_) panelUpMovie_->ShowFrame(0);
    panel_.SetPosition(T::PanelCentre.x / 1024.0f, T::PanelCentre.y / 768.0f);
    panel_.SetAlpha(1.0f);
    panelState_ = PanelClosed;
    for (int i = 0; i < 9; ++i) {
        auto key = std::make_unique<VarnixButton>();
        const VarnixRect rect = Px(T::KeyRects[i]);
        key->Setup("ATMButton" + std::to_string(i), rect, rect, std::string(),
                   std::string(ImageFolder) + "Bonuses/ATMBonus/" + std::to_string(i + 1) + "Push.png", std::string(),
                   std::string());
        key->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
        key->SetCallback(this, &VideoSlotQuillon::BonusInputCallback);
        // The panel gets a plain pointer while keys_ owns the button. Without a panel the key is
        // still made and drawn but has no parent here.
        if (inGameBonusInput_) inGameBonusInput_->AddChild(key.get());
        keys_[i] = std::move(key);
    }
    typedCode_.clear();
    if (numberDisplay_) numberDisplay_->SetText(std::string());
}
