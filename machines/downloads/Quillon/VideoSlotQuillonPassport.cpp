// VideoSlotQuillon: the passport bonus (the second form of the on-reel bonus) and the free-spin
// pick.
#include "machines/downloads/Quillon/VideoSlotQuillon.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotQuillonTables;

namespace {

// Serves twice: as the length of a prize's fade-in and as the pause after that fade has ended. One
// reveal therefore holds the bonus for about 1500 ms when it does not play itself.
constexpr uint32_t RevealPauseMs = 750;

std::string PassportImage(const std::string& name) {
    return std::string(VideoSlotQuillon::ImageFolder) + "Bonuses/PassportBonus/" + name;
}

std::string PickImage(const std::string& name) {
    return std::string(VideoSlotQuillon::ImageFolder) + "Bonuses/FreeSpinsPick/" + name;
}

} // namespace

// --- the passport bonus -------------------------------------------------------------------------------------

void VideoSlotQuillon::StartPassportBonus() {
    // Clears what an earlier bonus left behind and deals all the prizes at once, so a later pick
    // only uncovers what was fixed here.
    inGameBonusTotal_ = 0;
    passportOwed_ = 1;
    bonusState_ = PassportIntro;
    selected_ = -1;
    passportStart_ = bonusTimer_ = timeGetTime();
    for (int k = 0; k < T::PassportCount; ++k) {
        arrows_[k].SetTexture(PassportImage("PointerArrow.png"));
        arrows_[k].SetPosition(T::ArrowCentres[k].x / 1024.0f, T::ArrowCentres[k].y / 768.0f);
        arrows_[k].SetAlpha(1.0f);
        active_[k] = 1;
        if (passportButtons_[k]) passportButtons_[k]->SetActive(true);
    }
    if (passportPalette_) {
        passportPalette_->SetInputEnabled(false);
        passportPalette_->SetVisible(true);
    }
    passportBackground_.SetPosition(T::PassportBackgroundCentre.x / 1024.0f, T::PassportBackgroundCentre.y / 768.0f);
    passportBackground_.SetTexture(PassportImage("PassportBonusBKG.jpg"));
    passportBackground_.FadeFromTo(0.0f, 1.0f, 500);
    // Widened to 64 bits before the multiplication, since a narrower product could overflow;
    // ClampToWinAmount brings each prize back into range. With 2 per line on 10 lines the total
    // bet is 20, and a drawn factor of 5 makes a prize of 100.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    for (int k = 0; k < T::PassportCount; ++k)
        prizes_[k] =
            ClampToWinAmount((static_cast<int64_t>(RandomUInt32() % T::PrizeSpread) + T::PrizeLowest) * totalBet);
    // Exactly one passport holds the extra pick, so a bonus has at most two picks. The swaps below
    // only move entries about and can't add or lose one.
    extraPick_[0] = 0;
    extraPick_[1] = 0;
    extraPick_[2] = 1;
    for (int i = 0; i < T::PrizeSwaps; ++i) {
        const uint32_t a = RandomUInt32() % T::PassportCount;
        const uint32_t b = RandomUInt32() % T::PassportCount;
        // Both arrays swap the same pair, so the prize dealt beside the extra pick stays beside
        // it. When a equals b nothing changes.
        std::swap(extraPick_[a], extraPick_[b]);
        std::swap(prizes_[a], prizes_[b]);
    }
    for (int k = 0; k < T::PassportCount; ++k) {
        if (prizeTexts_[k]) {
            prizeTexts_[k]->SetFont(grayFont_.get());
            prizeTexts_[k]->SetText(std::to_string(prizes_[k]));
        }
        prizeLabels_[k].SetTextArea(prizeTexts_[k].get());
        // Centre of the rectangle as a fraction of the 1024 by 768 screen: for the first passport
        // 164 + 128 = 292 gives 0.285, and 301 + 32 = 333 gives 0.434.
        prizeLabels_[k].SetPosition((T::PrizeRects[k].x + T::PrizeRects[k].w / 2.0f) / 1024.0f,
                                    (T::PrizeRects[k].y + T::PrizeRects[k].h / 2.0f) / 768.0f);
        prizeLabels_[k].SetAlpha(0.0f);
        badges_[k].SetTexture(PassportImage("Plus1PickGray.png"));
        badges_[k].SetPosition(T::BadgeCentres[k].x / 1024.0f, T::BadgeCentres[k].y / 768.0f);
        badges_[k].SetAlpha(0.0f);
    }
    LogDev("passport bonus opened");
}

// Uncovers one passport: bright for a pick, gray for the ones left over. Passport numbers count
// from 1, so a selection of -1 is refused before it can become an index.
void VideoSlotQuillon::RevealPassport(int passport, bool bright) {
    if (passport < 1 || passport > T::PassportCount) return;
    const int k = passport - 1;
    // A label already at full alpha keeps the look it has. Without this, a passport that gave the
    // extra pick would turn gray when the leftover ones are shown.
    if (prizeLabels_[k].GetAlpha() >= 1.0f) return;
    if (prizeTexts_[k]) prizeTexts_[k]->SetFont(bright ? brightFont_.get() : grayFont_.get());
    prizeLabels_[k].FadeFromTo(prizeLabels_[k].GetAlpha(), 1.0f, RevealPauseMs);
    if (extraPick_[k]) {
        badges_[k].SetTexture(PassportImage(bright ? "Plus1Pick.png" : "Plus1PickGray.png"));
        badges_[k].FadeFromTo(badges_[k].GetAlpha(), 1.0f, RevealPauseMs);
    }
}

// Records one pick but does not pay it: the prize is added by whichever of UpdatePassportBonus or
// PlayPassportsOut moves the state on from PassportPicked. The state check drops a second pick
// that arrives during the reveal, and the active_ check drops a passport already opened.
void VideoSlotQuillon::PickPassport(int passport) {
    if (bonusState_ != PassportPick || passport < 1 || passport > T::PassportCount || !active_[passport - 1]) return;
    bonusState_ = PassportPicked;
    if (passportPalette_) passportPalette_->SetInputEnabled(false);
    active_[passport - 1] = 0;
    if (passportButtons_[passport - 1]) passportButtons_[passport - 1]->SetActive(false);
    selected_ = passport;
    RevealPassport(passport, true);
    bonusTimer_ = timeGetTime();
    LogDev("passport " + std::to_string(passport) + " picked, prize " + std::to_string(prizes_[passport - 1]));
}

// Adds without checking for a repeat, so a caller must leave PassportPicked right after it, or the
// same prize would count twice.
void VideoSlotQuillon::AddPassportPrize(int passport) {
    if (passport < 1 || passport > T::PassportCount) return;
    inGameBonusTotal_ += prizes_[passport - 1];
}

// Plays the remaining picks in one call without waiting for fades, joining in at the intro, during
// a pick or just after one, and stops at PassportOthersShown with the total complete. If the first
// pick holds the extra pick, the first pass adds its prize and returns to PassportPick; the second
// picks among the other two and ends.
void VideoSlotQuillon::PlayPassportsOut() {
    for (int guard = 0; guard < 8; ++guard) {
        if (bonusState_ == PassportIntro) {
            bonusState_ = PassportPick;
            selected_ = -1;
        }
        if (bonusState_ == PassportPick) {
            int candidates[T::PassportCount];
            int count = 0;
            for (int k = 0; k < T::PassportCount; ++k)
                if (active_[k]) candidates[count++] = k + 1;
            if (count == 0) break;
            PickPassport(candidates[RandomUInt32() % static_cast<uint32_t>(count)]);
        }
        if (bonusState_ != PassportPicked) break;
        AddPassportPrize(selected_);
        if (extraPick_[selected_ - 1]) {
            bonusState_ = PassportPick;
            selected_ = -1;
            if (passportPalette_) passportPalette_->SetInputEnabled(true);
            continue;
        }
        bonusState_ = PassportOthersShown;
        for (int j = 1; j <= T::PassportCount; ++j)
            if (j != selected_) RevealPassport(j, false);
        break;
    }
}

// Moves the bonus on by one state at a time, except where PlayPassportsOut runs through several.
// With quick set the waits are skipped: one call ends the intro, the next plays the picks, the
// next starts the outro and the one after that finishes.
void VideoSlotQuillon::UpdatePassportBonus() {
    const uint32_t now = timeGetTime();
    const bool quick = BonusesPlayThemselves();
    passportBackground_.Update();
    bool busy = false;
    for (int k = 0; k < T::PassportCount; ++k) {
        arrows_[k].Update();
        prizeLabels_[k].Update();
        badges_[k].Update();
        busy = busy || prizeLabels_[k].IsAnimating() || badges_[k].IsAnimating();
    }
    switch (bonusState_) {
    case PassportIntro:
        if (quick || !passportBackground_.IsAnimating()) {
            bonusState_ = PassportPick;
            selected_ = -1;
            if (passportPalette_) {
                passportPalette_->SetVisible(true);
                passportPalette_->SetInputEnabled(true);
            }
        }
        break;
    case PassportPick:
        if (quick) PlayPassportsOut();
        break;
    case PassportPicked:
        if (!quick && busy) {
            // Restarting the timer while a fade runs makes the pause count from the end of the
            // fade, not from the pick.
            bonusTimer_ = now;
            break;
        }
        if (!quick && now - bonusTimer_ <= RevealPauseMs) break;
        AddPassportPrize(selected_);
        if (extraPick_[selected_ - 1]) {
            // The extra pick: the player picks again among the passports still closed.
            bonusState_ = PassportPick;
            selected_ = -1;
            if (passportPalette_) passportPalette_->SetInputEnabled(true);
        } else {
            // Without an extra pick the picking is over. selected_ is left as it is so that the
            // loop can pass over it and show the others in gray.
            bonusState_ = PassportOthersShown;
            for (int j = 1; j <= T::PassportCount; ++j)
                if (j != selected_) RevealPassport(j, false);
        }
        bonusTimer_ = now;
        break;
    case PassportOthersShown:
        if (!quick && busy) {
            bonusTimer_ = now;
            break;
        }
        if (!quick && now - bonusTimer_ <= RevealPauseMs) break;
        bonusState_ = PassportOutro;
        // Each fade starts from the present alpha, because a bonus that plays itself can arrive
        // here with a reveal still running; starting from 1 would make it jump.
        passportBackground_.FadeFromTo(passportBackground_.GetAlpha(), 0.0f, 500);
        for (int k = 0; k < T::PassportCount; ++k) {
            arrows_[k].FadeFromTo(arrows_[k].GetAlpha(), 0.0f, 500);
            prizeLabels_[k].FadeFromTo(prizeLabels_[k].GetAlpha(), 0.0f, 500);
            badges_[k].FadeFromTo(badges_[k].GetAlpha(), 0.0f, 500);
        }
        bonusTimer_ = now;
        break;
    case PassportOutro:
        // The fades began together and each lasts 500 ms, so the end of the background's fade
        // stands for the rest.
        if (!quick && passportBackground_.IsAnimating()) break;
        if (passportPalette_) passportPalette_->SetVisible(false);
        FinishOnReelBonus();
        break;
    default:
        break;
    }
}

// Draws from back to front, with prizes and badges last because they lie over the buttons. The
// range check needs the passport states to stay together in their enumeration, from PassportIntro
// to PassportOutro.
void VideoSlotQuillon::DrawPassportScreen() {
    if (bonusState_ < PassportIntro || bonusState_ > PassportOutro) return;
    const float alpha = passportBackground_.GetAlpha();
    passportBackground_.Draw(-1, 0.0f);
    // Input is on only while a pick is open, so the arrows go as soon as one is made and come back
    // for the extra pick.
    if (passportPalette_ && passportPalette_->IsInputEnabled()) {
        // A slow sine of 10 pixels each way, as a fraction of the 768-pixel height. After 1571 ms
        // the sine is about 1 and the offset 10 / 768 = 0.013; a full swing takes about 6.3
        // seconds.
        const float bob =
            static_cast<float>(std::sin(static_cast<double>(timeGetTime() - passportStart_) / 1000.0) * 10.0 / 768.0);
        for (int k = 0; k < T::PassportCount; ++k)
            if (active_[k]) arrows_[k].Draw(-1, bob);
    }
    if (passportPalette_) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        passportPalette_->Draw(&options);
    }
    for (int k = 0; k < T::PassportCount; ++k) {
        prizeLabels_[k].Draw(-1, 0.0f);
        badges_[k].Draw(-1, 0.0f);
    }
}

// --- the free-spin pick ---------------------------------------------------------------------------------------

void VideoSlotQuillon::OnFreeSpinsTriggered() {
    // PickWaiting is what holds back the engine's free spins: UpdateFreeSpinsTriggered does not
    // call the base class again until the pick has ended.
    bonusState_ = PickWaiting;
    chosenOption_ = -1;
    if (pickPalette_) {
        pickPalette_->SetInputEnabled(false);
        pickPalette_->SetVisible(false);
    }
    for (int n = 0; n < T::OptionCount; ++n) {
        if (optionButtons_[n]) optionButtons_[n]->SetStates(true, true, true);
        optionSpins_[n] = T::OptionSpins[n];
        optionMultipliers_[n] = T::OptionMultipliers[n];
    }
}

// Steps the pick from waiting through fade-in, choice, hold and fade-out. Outside those states the
// base class runs as usual, which is how the free spins start after PlayFreeSpinPickAtOnce has
// reset the state.
void VideoSlotQuillon::UpdateFreeSpinsTriggered() {
    if (bonusState_ < PickWaiting || bonusState_ > PickFadingOut) {
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        return;
    }
    const uint32_t now = timeGetTime();
    const bool quick = BonusesPlayThemselves();
    pickBackground_.Update();
    switch (bonusState_) {
    case PickWaiting:
        // The max keeps a negative trigger time from turning into a huge unsigned wait: -1 would
        // become 4294967295. This wait also applies when the bonuses play themselves.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) break;
        ClearWins();
        SetAllCellStates(CellShown);
        bonusState_ = PickFadingIn;
        pickBackground_.SetTexture(PickImage("SelectFreeSpinOptions.png"));
        pickBackground_.FadeFromTo(pickBackground_.GetAlpha(), 1.0f, 500);
        if (pickPalette_) pickPalette_->SetVisible(true);
        LogDev("free-spin pick opened");
        break;
    case PickFadingIn:
        if (!quick && pickBackground_.IsAnimating()) break;
        bonusState_ = PickChoosing;
        if (pickPalette_) pickPalette_->SetInputEnabled(true);
        break;
    case PickChoosing:
        if (quick) ChooseFreeSpinOptionByItself();
        break;
    case PickChosen:
        if (!quick && now - pickTime_ <= 1000) break;
        bonusState_ = PickFadingOut;
        pickBackground_.FadeFromTo(pickBackground_.GetAlpha(), 0.0f, 750);
        break;
    case PickFadingOut:
        if (!quick && pickBackground_.IsAnimating()) break;
        EndFreeSpinPick();
        break;
    default:
        break;
    }
}

// Clicks and random choices both take effect here. Option 1 reads index 0, which is 10 spins at
// x3. Once the state has left PickChoosing a further choice is refused, so the spins can't be set
// twice.
void VideoSlotQuillon::ChooseFreeSpinOption(int option) {
    if (bonusState_ != PickChoosing || option < 1 || option > T::OptionCount) return;
    bonusState_ = PickChosen;
    freeSpinsLeft_ = optionSpins_[option - 1];
    freeSpinMultiplier_ = optionMultipliers_[option - 1];
    chosenOption_ = option;
    if (optionButtons_[option - 1]) optionButtons_[option - 1]->SetActive(false);
    pickTime_ = timeGetTime();
    if (pickPalette_) pickPalette_->SetInputEnabled(false);
    LogDev("free spins chosen: " + std::to_string(freeSpinsLeft_) + " spins x" + std::to_string(freeSpinMultiplier_));
}

void VideoSlotQuillon::ChooseFreeSpinOptionByItself() {
    ChooseFreeSpinOption(static_cast<int>(RandomUInt32() % T::OptionCount) + 1);
}

bool VideoSlotQuillon::PlayFreeSpinPickAtOnce() {
    if (phase_ != PhaseFreeSpinsTriggered || bonusState_ < PickWaiting || bonusState_ > PickFadingOut) return false;
    // An option not yet chosen is chosen as the bonuses that play themselves choose it; a chosen one
    // stands. Its spins then start without the pick's fade (the engine plays them at once).
    if (bonusState_ < PickChosen) {
        // Forced, since ChooseFreeSpinOption refuses every state but this one and the pick may
        // still be waiting or fading in.
        bonusState_ = PickChoosing;
        ChooseFreeSpinOptionByItself();
        NoteLeaveChoice("option " + std::to_string(chosenOption_));
    }
    bonusState_ = BonusIdle;
    if (pickPalette_) pickPalette_->SetVisible(false);
    return true;
}

void VideoSlotQuillon::EndFreeSpinPick() {
    bonusState_ = BonusIdle;
    if (pickPalette_) pickPalette_->SetVisible(false);
    // The engine's start of the free spins that the pick held back (its trigger time has passed):
    // the triggering spin saved, the counter sounds, the music and the free-spin flag.
    VideoSlotMachine::UpdateFreeSpinsTriggered();
}

// During the choice every event ends here, whether or not it is a click on an option, and in the
// other pick states events are dropped. The base class sees input only outside the pick.
void VideoSlotQuillon::OnFreeSpinInput(GUIEvent event) {
    if (bonusState_ == PickChoosing) {
        const std::string& name = event.controlName;
        // The prefix has 12 characters and one digit follows. FSPickOption2 gives '2' - '0' = 2; a
        // last character other than 1 to 3 gives a number that ChooseFreeSpinOption refuses.
        if (event.eventCode == GUIEventClicked && name.size() == 13 && name.compare(0, 12, "FSPickOption") == 0)
            ChooseFreeSpinOption(name[12] - '0');
        return;
    }
    if (bonusState_ >= PickWaiting && bonusState_ <= PickFadingOut) return;
    VideoSlotMachine::OnFreeSpinInput(event);
}

void VideoSlotQuillon::DrawFreeSpinPick() {
    if (bonusState_ < PickWaiting || bonusState_ > PickFadingOut) return;
    const float alpha = pickBackground_.GetAlpha();
    pickBackground_.Draw(-1, 0.0f);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    if (pickPalette_) pickPalette_->Draw(&options);
    // chosenOption_ is -1 until a choice is made, so the picture appears only afterwards, centred
    // on its button and fading with the background. For option 1 the centre is 509.5 across and
    // 206.5 down.
    if (chosenOption_ >= 1 && chosenOption_ <= T::OptionCount) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            const T::Rect& r = T::OptionButtons[chosenOption_ - 1];
            draw->DrawImage(PickImage(T::OptionChosenImages[chosenOption_ - 1]), (r.x + r.w / 2.0f) / 1024.0f,
                            (r.y + r.h / 2.0f) / 768.0f, &options);
        }
    }
}

// --- loading ---------------------------------------------------------------------------------------------------

void VideoSlotQuillon::LoadFreeSpinPick() {
    for (const char* name : {"10FreeSpins3X.png", "5FreeSpins5X.png", "3FreeSpins10X.png", "FreeSpinsSelectionMO.png",
                             "SelectFreeSpinOptions.png"})
        LoadOwnTexture(PickImage(name));
    pickBackground_.SetTexture(PickImage("SelectFreeSpinOptions.png"));
    pickBackground_.SetPosition(T::PickBackgroundCentre.x / 1024.0f, T::PickBackgroundCentre.y / 768.0f);
    pickBackground_.SetAlpha(0.0f);
    pickPalette_ = std::make_unique<VarnixButtonPalette>();
    pickPalette_->SetVisible(false);
    pickPalette_->SetAttentionFlash(true, 650);
    pickPalette_->SetCallback(this, [](void* context, GUIEvent event) {
        if (context) static_cast<VideoSlotQuillon*>(context)->OnFreeSpinInput(event);
    });
    if (freeSpinInput_) freeSpinInput_->AddChild(pickPalette_.get());
    for (int n = 0; n < T::OptionCount; ++n) {
        auto button = std::make_unique<VarnixButton>();
        const VarnixRect rect = Px(T::OptionButtons[n]);
        // OnFreeSpinInput reads the option from the last character, so the number must stay a
        // single digit.
        button->Setup("FSPickOption" + std::to_string(n + 1), rect, rect, std::string(),
                      PickImage("FreeSpinsSelectionMO.png"), std::string(), std::string());
        button->SetStates(true, true, true);
        button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
        button->SetCallback(this, [](void* context, GUIEvent event) {
            if (context) static_cast<VideoSlotQuillon*>(context)->OnFreeSpinInput(event);
        });
        // The palette gets a bare pointer while optionButtons_ keeps the ownership. Moving the
        // unique_ptr does not move the button, so the pointer stays valid.
        pickPalette_->AddButton(button.get(), false);
        optionButtons_[n] = std::move(button);
    }
}

void VideoSlotQuillon::LoadPassportScreen() {
    for (const char* name : {"PassportBonusBKG.jpg", "PassportGray.png", "PassportMO.png", "Plus1PickGray.png",
                             "Plus1Pick.png", "PointerArrow.png"})
        LoadOwnTexture(PassportImage(name));
    const std::string fonts = std::string(MovieFolder) + "Gfx/Bonuses/PassportBonus/";
    brightFont_ = std::make_unique<VarnixBitmapFont>();
    brightFont_->LoadFromImage(fonts + "41X58PassportBonus.png", 10, 10, '0', T::PassportGlyphWidths);
    grayFont_ = std::make_unique<VarnixBitmapFont>();
    grayFont_->LoadFromImage(fonts + "41X58PassportBonusGray.png", 10, 10, '0', T::PassportGlyphWidths);
    passportPalette_ = std::make_unique<VarnixButtonPalette>();
    passportPalette_->SetVisible(false);
    passportPalette_->SetAttentionFlash(true, 650);
    passportPalette_->SetCallback(this, &VideoSlotQuillon::BonusInputCallback);
    if (inGameBonusInput_) inGameBonusInput_->AddChild(passportPalette_.get());
    for (int k = 0; k < T::PassportCount; ++k) {
        auto text = std::make_unique<VarnixTextArea>();
        const VarnixRect area = Px(T::PrizeRects[k]);
        text->Create(area.x, area.y, area.width, area.height);
        // The fonts must exist before the texts, because each text is handed a bare font pointer
        // here; RevealPassport later switches between the two.
        text->SetFont(grayFont_.get());
        text->SetAlignment(TextAlignCentre | TextAlignMiddle);
        text->SetText(std::string());
        prizeTexts_[k] = std::move(text);
        auto button = std::make_unique<VarnixButton>();
        const VarnixRect rect = Px(T::PassportButtons[k]);
        button->Setup("PassportButton" + std::to_string(k + 1), rect, rect, std::string(),
                      PassportImage("PassportMO.png"), PassportImage("PassportMO.png"),
                      PassportImage("PassportGray.png"));
        button->SetStates(true, true, true);
        button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
        button->SetCallback(this, &VideoSlotQuillon::BonusInputCallback);
        passportPalette_->AddButton(button.get(), false);
        passportButtons_[k] = std::move(button);
    }
}
