// VideoSlotLantroveRemastered: the bonus round's frame: the choice between the two card games, the
// input panel, the cards' hover and frames, and the completion screen whose click pays the round.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotLantroveRemasteredTables;

// --- card frames -------------------------------------------------------------------------------------------

std::string VideoSlotLantroveRemastered::FlipFrame(int face, int step) {
    // Steps outside 0 to FlipSteps - 1 are clamped, so a caller that runs past the end keeps
    // getting the last frame instead of a file name that does not exist.
    const int s = std::clamp(step, 0, T::FlipSteps - 1);
    // The wind-up shows no face yet, so steps 0 to 14 give the same file for every face.
    // LoadBonusStep relies on this and loads them once, with face 0.
    if (s < 15)
        return std::string(FileFolder) + "Gfx/Bonus/BRCardAnimations/FlipWindUp/WindUp_" + FormatTwoDigits(s) + ".png";
    // From step 24 on the flip holds its last frame: a later step still gives frame 24, which is
    // also the last one LoadBonusStep loads.
    const int frame = std::min(s, 24);
    return std::string(FileFolder) + "Gfx/Bonus/BRCardAnimations/Flips/" + T::CardFaceParts[std::clamp(face, 0, 7)] +
           FormatTwoDigits(frame) + ".png";
}

// A dissolve has two possible starts, the card's own face or the shared back, and both run into
// one common end. Step 12 of a face-up card takes that face's frame 12, and step 12 of a face-down
// card the back's frame 12.
std::string VideoSlotLantroveRemastered::DissolveFrame(int face, int step, bool faceDown) {
    const int s = std::clamp(step, 0, T::DissolveSteps - 1);
    // From step 20 on neither face nor faceDown matters, so this test has to come before the other
    // two.
    if (s >= 20)
        return std::string(FileFolder) + "Gfx/Bonus/BRCardAnimations/DissolveEnd/DissolveEnd_" + FormatTwoDigits(s) +
               ".png";
    if (faceDown)
        return std::string(ImageFolder) + "Bonus/BRCardAnimations/BackDisolveStart/BackDissolve_" +
               FormatTwoDigits(s) + ".png";
    return std::string(FileFolder) + "Gfx/Bonus/BRCardAnimations/DissolveStarts/" +
           T::CardFaceParts[std::clamp(face, 0, 7)] + FormatTwoDigits(s) + ".png";
}

// --- the round ---------------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::StartBonusGame() {
    // The session window stays closed for the length of the round; CloseBonusRound opens it again.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    bonusState_ = BonusAwaitPick;
    bonusMode_ = ModeChoice;
    // -1 means that no option has been clicked. PlayBonusRoundAtOnce draws a game at random only
    // while this is still negative.
    chosenMode_ = -1;
    hoveredIndex_ = -1;
    if (backgroundMovie_) {
        backgroundMovie_->ShowFrame(0);
        backgroundMovie_->Play(true);
    }
    if (bonusMusic_) bonusMusic_->FadeIn(500, 100, FadeInPlayLooped);
    DevLog("bonus round triggered");
}

// A plain function pointer carries no object, so LoadBonusStep hands over this as the context and
// it is cast back here. The cast is right only as long as the context registered there is this
// class.
void VideoSlotLantroveRemastered::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotLantroveRemastered*>(context)->OnBonusRoundInput(event);
}

// The event only says that the button was released over the bonus panel. The position comes from
// the mouse itself, in the screen fractions that ClickBonusScreen expects.
void VideoSlotLantroveRemastered::OnBonusRoundInput(const GUIEvent& event) {
    if (event.controlName != BonusInputName || event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickBonusScreen(mouse.x, mouse.y);
}

// Takes a point in fractions of the screen, 0 to 1. The choice is tested first, then the
// completion screen, and only what remains goes to the card game, so neither game has to deal with
// a click on those two screens.
void VideoSlotLantroveRemastered::ClickBonusScreen(float x, float y) {
    if (bonusState_ == BonusIdle) return;
    if (bonusMode_ == ModeChoice) {
        for (int option = 0; option < 2; ++option) {
            // An option's four numbers are left, top, width and height in basis pixels, divided
            // here to match the fractions of the point.
            const float* rect = T::OptionRects[option];
            if (!IsPointInRect(x, y, rect[0] / T::BasisWidth, rect[1] / T::BasisHeight, rect[2] / T::BasisWidth,
                               rect[3] / T::BasisHeight))
                continue;
            // The click only notes the option and starts the timer. UpdateBonusGameScreen opens
            // the game once ChoiceMs has passed.
            bonusState_ = BonusChosen;
            chosenMode_ = option;
            stateTimer_ = timeGetTime();
            return;
        }
        return;
    }
    if (bonusState_ == BonusComplete) {
        // Memory Match's completion screen runs on the card clock, Pick-A-Pair's on the state timer.
        const uint32_t since = bonusMode_ == ModeMemoryMatch ? cardClock_ : stateTimer_;
        // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps: a
        // start at 0xFFFFFFF0 and a now of 0x10 give 32. A click before CompleteClickMs is
        // dropped, not kept for later.
        if (timeGetTime() - since >= T::CompleteClickMs) CloseBonusRound();
        return;
    }
    if (bonusMode_ == ModeMemoryMatch)
        ClickMemoryMatch(x, y);
    else
        ClickPickAPair(x, y);
}

// bonusMode_ must already hold the chosen game. Anything but ModeMemoryMatch starts Pick-A-Pair,
// so calling this while the mode is still ModeChoice would start that game whatever was clicked.
void VideoSlotLantroveRemastered::StartChosenGame() {
    if (bonusMode_ == ModeMemoryMatch)
        StartMemoryMatch();
    else
        StartPickAPair();
}

// A card turned face up still counts; only removed ones drop out.
int VideoSlotLantroveRemastered::CountCardsLeft() const {
    return static_cast<int>(std::count_if(std::begin(cards_), std::end(cards_),
                                          [](const LantroveCard& card) { return !card.removed; }));
}

void VideoSlotLantroveRemastered::UpdateBonusGameScreen() {
    if (bonusState_ == BonusIdle) return;
    if (backgroundMovie_) backgroundMovie_->Update();
    // The developer's insta-spin and auto play play the round themselves.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // This call ends with the round closed and the state idle, so the next update returns at
        // the first test and the round is not paid twice.
        PlayBonusRoundAtOnce();
        return;
    }
    switch (bonusMode_) {
    case ModeChoice:
        if (bonusState_ == BonusAwaitPick) {
            const VarnixPoint mouse = GetMousePosition();
            int hovered = -1;
            // The test on hovered ends the loop at the first option hit, so the lower index wins.
            for (int option = 0; option < 2 && hovered < 0; ++option) {
                const float* rect = T::OptionRects[option];
                if (IsPointInRect(mouse.x, mouse.y, rect[0] / T::BasisWidth, rect[1] / T::BasisHeight,
                                  rect[2] / T::BasisWidth, rect[3] / T::BasisHeight))
                    hovered = option;
            }
            // The sound marks entering an option: going from none to 0 or from 0 to 1 plays it,
            // while resting on one or leaving to -1 is silent.
            if (hovered != hoveredIndex_ && hovered >= 0) PlayOwn(mouseOver_.get(), Sound("Bonus/WixomMouseover.ogg"));
            hoveredIndex_ = hovered;
        } else if (bonusState_ == BonusChosen && GetTimeInState() > T::ChoiceMs) {
            // The option index is used directly as the mode, so the mode values must follow the
            // order of OptionRects: 0 for Memory Match, 1 for Pick-A-Pair. The mode is set first
            // because StartChosenGame reads it.
            bonusMode_ = chosenMode_;
            StartChosenGame();
        }
        break;
    case ModeMemoryMatch:
        UpdateMemoryMatch();
        break;
    default:
        UpdatePickAPair();
        break;
    }
}

// hoveredIndex_ holds a card index here and an option index on the choice screen, with -1 for
// nothing in both. As with the options, only a change to another card sounds.
void VideoSlotLantroveRemastered::UpdateCardHover() {
    const VarnixPoint mouse = GetMousePosition();
    const int hovered = FindFaceDownCardAt(mouse.x, mouse.y);
    if (hovered != hoveredIndex_ && hovered >= 0) PlayOwn(mouseOver_.get(), Sound("Bonus/WixomMouseover.ogg"));
    hoveredIndex_ = hovered;
}

// Returns the first card in index order that contains the point and is still face down, or -1.
// Removed and face-up cards are passed over, so they neither light up nor sound under the mouse.
int VideoSlotLantroveRemastered::FindFaceDownCardAt(float x, float y) const {
    for (int k = 0; k < T::CardCount; ++k) {
        if (cards_[k].removed || !cards_[k].faceDown) continue;
        if (IsPointInRect(x, y, T::CardLeft(k) / T::BasisWidth, T::CardTop(k) / T::BasisHeight,
                          T::CardWidth / T::BasisWidth, T::CardHeight / T::BasisHeight))
            return k;
    }
    return -1;
}

// Pays and closes the round, whether reached by the click on the completion screen or by
// PlayBonusRoundAtOnce. bonusGameTotal_ has to stay untouched until the end, since the feature
// record and both log lines read it after the win is added.
void VideoSlotLantroveRemastered::CloseBonusRound() {
    // The mode is copied before the screen is ended, so the record and the log name the right game
    // whatever happens to bonusMode_ in between.
    const int32_t mode = bonusMode_;
    AddWin(MakeFeatureWin(T::Bonus));
    // Once the state is idle, clicks, updates and control registration all return early.
    bonusState_ = BonusIdle;
    EndBonusScreen();
    RecordFeatureRound(mode == ModeMemoryMatch ? MemoryBlockOffset : PairsBlockOffset, bonusGameTotal_);
    if (StatsManager* stats = GetStatsManager())
        stats->OpenSlotSessionWindow(GameId, sessionStats_.get(), 0, moneyWorld_ == DreamWorld);
    if (bonusMusic_) bonusMusic_->Stop();
    DevLog(std::string(mode == ModeMemoryMatch ? "memory match" : "pick-a-pair") + " paid " +
           std::to_string(bonusGameTotal_));
    // The round as a whole, whichever game was chosen: a round opens before its game is chosen.
    DevLog("bonus round paid " + std::to_string(bonusGameTotal_));
}

// Picks up the round wherever it stands: at the choice it settles the game first, in the middle of
// a game it plays on from there, and on the completion screen it only pays, without the wait for a
// click.
void VideoSlotLantroveRemastered::PlayBonusRoundAtOnce() {
    if (bonusState_ == BonusIdle) return;
    if (bonusMode_ == ModeChoice) {
        // The option clicked; with none, a game drawn at random.
        if (chosenMode_ < 0) chosenMode_ = static_cast<int32_t>(RandomUInt32() % 2u);
        bonusMode_ = chosenMode_;
        StartChosenGame();
    }
    // Tested after the game has been started, so a round that is already complete is not played a
    // second time.
    if (bonusState_ != BonusComplete) {
        if (bonusMode_ == ModeMemoryMatch)
            PlayMemoryMatchAtOnce();
        else
            PlayPickAPairAtOnce();
    }
    CloseBonusRound();
}

// --- drawing -------------------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::DrawCard(const std::string& texture, int index, float alpha) const {
    // Card positions are centres in basis pixels, turned into screen fractions here. A missing
    // draw manager simply means nothing is drawn.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(texture, T::CardCentreX(index) / T::BasisWidth, T::CardCentreY(index) / T::BasisHeight, &options);
}

void VideoSlotLantroveRemastered::DrawText(VarnixTextArea* text, const std::string& value, float scale,
                                           float alpha) const {
    if (!text) return;
    text->SetText(value);
    Varnix2DDrawOptions options;
    options.scale = scale;
    options.alpha = alpha;
    text->Draw(&options);
}

void VideoSlotLantroveRemastered::DrawTextCentred(VarnixTextArea* text, const std::string& value, float x, float y,
                                                  float alpha) const {
    if (!text) return;
    text->SetCentre(x / T::BasisWidth, y / T::BasisHeight);
    DrawText(text, value, 1.0f, alpha);
}

void VideoSlotLantroveRemastered::DrawCompletionScreen(uint32_t since, float textScale) {
    // Fades in by one of 255 levels every 4 ms: after 512 ms the level is 128, about half, and
    // from 1020 ms on it stays at 255, fully opaque.
    const float alpha = static_cast<float>(std::min<uint32_t>(255u, (timeGetTime() - since) / 4u)) / 255.0f;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        draw->DrawImage(std::string(FileFolder) + "Gfx/Bonus/BonusComplete.png", 0.5f, 0.5f, &options);
    }
    // The award uses the same alpha as the panel, so the two appear together.
    DrawText(texts_[TextTotalAward].get(), std::to_string(bonusGameTotal_), textScale, alpha);
}

void VideoSlotLantroveRemastered::DrawBonusGameScreen() {
    if (backgroundMovie_) backgroundMovie_->Draw(0.5f, 0.5f);
    switch (bonusMode_) {
    case ModeChoice:
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            draw->DrawImage(std::string(ImageFolder) + "Bonus/Selector.png", 0.5f, 0.5f);
            // The index is checked against 0 and 1 because it selects an entry of OptionCentres,
            // and -1 stands for no option.
            if (hoveredIndex_ == 0 || hoveredIndex_ == 1) {
                const float* at = T::OptionCentres[hoveredIndex_];
                draw->DrawImage(std::string(ImageFolder) +
                                    (hoveredIndex_ == 0 ? "Bonus/MemoryMatchMo.jpg" : "Bonus/PickAPairMo.jpg"),
                                at[0] / T::BasisWidth, at[1] / T::BasisHeight);
            }
        }
        break;
    case ModeMemoryMatch:
        DrawMemoryMatch();
        break;
    default:
        DrawPickAPair();
        break;
    }
    // Comes with each draw, so the registered controls follow the state that has just been shown.
    RegisterBonusControls();
}

// Mirrors the conditions of the click handling for the control registry, so a change to when or
// where a click counts has to be made here as well. Nothing is registered while the developer's
// modes play the round.
void VideoSlotLantroveRemastered::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || bonusState_ == BonusIdle || (developerMode_ && (instaSpin_ || autoPlay_)))
        return;
    // The choice's two games (painted into the selector) while it waits; a game's welcome and the
    // round's end go on at a click anywhere once they take one; each card still face down while a
    // pick is awaited.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (bonusMode_ == ModeChoice) {
        if (bonusState_ != BonusAwaitPick) return;
        const char* const names[2] = {"Memory Match", "Pick-A-Pair"};
        for (int option = 0; option < 2; ++option) {
            const float* rect = T::OptionRects[option];
            // This rectangle stays in basis pixels, unlike wholeScreen below, which is given in
            // fractions.
            ControlRegistry::RegisterPaintedPixels(this, names[option], VarnixRect{rect[0], rect[1], rect[2], rect[3]},
                                                   {std::string(ImageFolder) + "Bonus/Selector.png"});
        }
        return;
    }
    const bool memory = bonusMode_ == ModeMemoryMatch;
    switch (bonusState_) {
    case BonusWelcome:
        // Memory Match's welcome offers Continue only from 765 ms on: 764 / 3 is 254 and still
        // waits, 765 / 3 is 255. Pick-A-Pair's offers it at once.
        if (memory && GetTimeInState() / 3u < 255u) return;
        ControlRegistry::Register(this, "Continue", wholeScreen,
                                  memory ? std::string(FileFolder) + "Gfx/Bonus/MemoryWelcome.png"
                                         : std::string(ImageFolder) + "Bonus/Welcome.png");
        return;
    case BonusComplete: {
        // The same choice of clock and the same limit as in ClickBonusScreen, so Continue appears
        // just when a click would close the round.
        const uint32_t since = memory ? cardClock_ : stateTimer_;
        if (timeGetTime() - since < T::CompleteClickMs) return;
        ControlRegistry::Register(this, "Continue", wholeScreen,
                                  std::string(FileFolder) + "Gfx/Bonus/BonusComplete.png");
        return;
    }
    case BonusAwaitOwnCard:
        // Only Pick-A-Pair offers its cards in this state, by falling through to the case below.
        if (memory) return;
        [[fallthrough]];
    case BonusAwaitPick:
        for (int k = 0; k < T::CardCount; ++k) {
            if (cards_[k].removed || !cards_[k].faceDown) continue;
            // Names count from 1, so index 0 is "Card 1". Step 0 is a wind-up frame, the same file
            // for every face, so the registered image does not give the card away.
            ControlRegistry::RegisterPixels(this, "Card " + std::to_string(k + 1),
                                            VarnixRect{T::CardLeft(k), T::CardTop(k), T::CardWidth, T::CardHeight},
                                            FlipFrame(cards_[k].face, 0));
        }
        return;
    default:
        return;
    }
}
