/*
 * Runs a card trick as a timed state machine. Deal picks three different cards and starts the
 * cycle, and Update moves from phase to phase by comparing the millisecond clock with the start of
 * the phase and the last picture step. Mouse input counts in two phases only: while waiting for a
 * pick, and once the card is revealed. The picked position does nothing but choose the face of the
 * big card; the shuffle is pure animation. Texture names are built once in the constructor,
 * indexed during play and used again by the destructor for unloading.
 */
#include "progress/PrizeVaultCardGamePrize.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/PrizeVaultTables.h"

#include <cstdio>

namespace {

constexpr uint32_t FadeMs = 250;
constexpr const char* Group = "General";
constexpr const char* Folder = "PrizeVault/Shared10/Gfx/Prizes/CardTrick/";
// Indexed by position, so the order has to agree with ButtonNames and
// PrizeVaultTables::CardButtonRects.
constexpr const char* PositionFolders[PrizeVaultCardGamePrize::Positions] = {"LeftSide", "Middle", "RightSide"};

void PlaceAt(VarnixMovingTexture& picture, VarnixPoint pixels) {
    const VarnixPoint at = PixelToScreen(pixels);
    picture.SetPosition(at.x, at.y);
    picture.SetAlpha(0.0f);
}

// The unsigned subtraction stays right when the clock wraps: since = 4294967290 and now = 10 gives
// 16 ms. The test is strict, so a gap of exactly ms does not count yet.
bool After(uint32_t now, uint32_t since, uint32_t ms) {
    return static_cast<uint32_t>(now - since) > ms;
}

} // namespace

// The index runs through four suits per rank, so card 6 is "9H". An index out of range falls back
// to "8C", which keeps the image paths well formed.
std::string PrizeVaultCardGamePrize::CardName(int card) {
    static constexpr const char* Names[CardCount] = {"8C", "8D", "8H", "8S", "9C", "9D", "9H", "9S"};
    return card >= 0 && card < CardCount ? Names[card] : Names[0];
}

// Position 1 with card 6 gives a name in Middle/9H/ that starts with 9H_. Only the card is range
// checked; the position must be 0 to 2.
std::string PrizeVaultCardGamePrize::FrameImage(int position, int card, int frame) {
    const std::string name = CardName(card);
    return std::string(Folder) + PositionFolders[position] + "/" + name + "/" + name + "_" + FormatTwoDigits(frame) + ".png";
}

std::string PrizeVaultCardGamePrize::BigCardImage(int card) {
    return std::string(Folder) + "BigCard/" + CardName(card) + ".png";
}

std::string PrizeVaultCardGamePrize::ShuffleImage(int frame) {
    return std::string(Folder) + "CardsCollect/CardsCollect_" + FormatTwoDigits(frame) + ".png";
}

PrizeVaultCardGamePrize::PrizeVaultCardGamePrize(VarnixSample* mouseOverSound, VarnixSample* pressSound,
                                                 VarnixSample* releaseSound) {
    PlaceAt(bigCard_, BigCardPoint);
    PlaceAt(shuffle_, ShufflePoint);
    PlaceAt(pickText_, PickTextPoint);
    pickText_.SetTexture(PickText);
    PlaceAt(questionText_, QuestionTextPoint);
    questionText_.SetTexture(QuestionText);

    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // This loads 3 x 8 x 11 = 264 flip pictures up front, so a turning card never waits for a
    // load. The names are stored even without a draw manager, because ShowFrame and the destructor
    // index them regardless.
    for (int p = 0; p < Positions; ++p)
        for (int c = 0; c < CardCount; ++c)
            for (int f = 0; f < FlipFrames; ++f) {
                frameNames_[p][c][f] = FrameImage(p, c, f);
                if (draw) draw->LoadTexture(frameNames_[p][c][f], Group);
            }
    for (int c = 0; c < CardCount; ++c) {
        bigCardNames_[c] = BigCardImage(c);
        if (draw) draw->LoadTexture(bigCardNames_[c], Group);
    }
    for (int f = 0; f < ShuffleFrames; ++f) {
        shuffleNames_[f] = ShuffleImage(f);
        if (draw) draw->LoadTexture(shuffleNames_[f], Group);
    }

    for (int p = 0; p < Positions; ++p) {
        auto button = std::make_unique<VarnixButton>();
        const VarnixRect rect = PixelRectToScreen(PrizeVaultTables::CardButtonRects[p]);
        button->Setup(ButtonNames[p], rect, rect, "", "", "", "");
        button->SetSounds(pressSound, releaseSound, mouseOverSound);
        button->SetCallback(this, &PrizeVaultCardGamePrize::CardButtonCallback);
        button->SetStates(true, true, true);
        // The child list gets a plain pointer while buttons_ keeps ownership, which is why the
        // destructor has to take the buttons out again.
        AddChild(button.get());
        const VarnixPoint centre = GetRectCentre(rect.x, rect.y, rect.width, rect.height);
        VarnixMovingTexture& picture = cardPictures_[static_cast<size_t>(p)];
        picture.SetPosition(centre.x, centre.y);
        picture.SetAlpha(0.0f);
        buttons_[static_cast<size_t>(p)] = std::move(button);
    }
}

PrizeVaultCardGamePrize::~PrizeVaultCardGamePrize() {
    // Detach the buttons before the early return below and before buttons_ frees them, or the
    // listener would be left with dangling children.
    for (auto& button : buttons_)
        RemoveChild(button.get());
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (auto& position : frameNames_)
        for (auto& card : position)
            for (const std::string& name : card)
                draw->UnloadTexture(name);
    for (const std::string& name : bigCardNames_)
        draw->UnloadTexture(name);
    for (const std::string& name : shuffleNames_)
        draw->UnloadTexture(name);
}

// --- dealing -------------------------------------------------------------------------------------------

void PrizeVaultCardGamePrize::Hide() {
    // The fades start from the current alpha, so hiding in the middle of a fade does not make a
    // picture jump.
    for (VarnixMovingTexture& picture : cardPictures_)
        picture.FadeFromTo(picture.GetAlpha(), 0.0f, FadeMs);
    shuffle_.FadeFromTo(shuffle_.GetAlpha(), 0.0f, FadeMs);
    // The big card vanishes at once instead of fading, since Deal gives it a new texture right
    // after Hide and a fading card would be seen changing its face.
    bigCard_.SetAlpha(0.0f);
    questionText_.SetAlpha(0.0f);
    pickText_.StopAlphaPulse();
    pickText_.FadeFromTo(pickText_.GetAlpha(), 0.0f, FadeMs);
    phase_ = PhaseIdle;
}

void PrizeVaultCardGamePrize::Deal() {
    Hide();
    SetInputEnabled(true);
    // Three different cards: the second skips the first, the third skips both.
    const int32_t c0 = static_cast<int32_t>(RandomUInt32() & 7u);
    int32_t c1 = static_cast<int32_t>(RandomUInt32() % 7u);
    if (c1 >= c0) ++c1;
    // The raw value 0 to 5 is shifted past both taken cards. With c0 = 5 and c1 = 2, a raw 4
    // passes the first test unchanged, becomes 5 at the second, and the last test moves it off c0
    // to 6. That last test is needed only when c1 is below c0.
    int32_t c2 = static_cast<int32_t>(RandomUInt32() % 6u);
    if (c2 >= c0) ++c2;
    if (c2 >= c1) ++c2;
    if (c2 == c0) ++c2;
    cards_ = {c0, c1, c2};
    frame_ = 0;
    // Gathering plays the shuffle pictures backwards, from 10 down to 0.
    shuffleFrame_ = ShuffleFrames - 1;
    ShowFrame(0);
    // A default face for the big card; OnCardPicked replaces it with the card at the picked
    // position.
    bigCard_.SetTexture(bigCardNames_[c0]);
    ShowShuffleFrame(shuffleFrame_);
    shuffle_.FadeFromTo(shuffle_.GetAlpha(), 1.0f, FadeMs);
    const uint32_t now = timeGetTime();
    phase_ = PhaseGathering;
    frameTime_ = now;
    phaseTime_ = now;
}

// The frame must be 0 to FlipFrames - 1, as nothing here checks it. Update keeps to that range by
// leaving a turning phase at its last picture.
void PrizeVaultCardGamePrize::ShowFrame(int frame) {
    for (int p = 0; p < Positions; ++p)
        cardPictures_[static_cast<size_t>(p)].SetTexture(frameNames_[p][cards_[static_cast<size_t>(p)]][frame]);
}

void PrizeVaultCardGamePrize::ShowShuffleFrame(int frame) {
    shuffle_.SetTexture(shuffleNames_[frame]);
}

// Resetting both clocks makes the delay of the new phase and its first picture step count from the
// same moment.
void PrizeVaultCardGamePrize::EnterPhase(Phase phase, uint32_t now) {
    phase_ = phase;
    frameTime_ = now;
    phaseTime_ = now;
}

// --- per frame -----------------------------------------------------------------------------------------

void PrizeVaultCardGamePrize::Update() {
    // The pictures advance in every phase, idle included, so the fades started by Hide can finish.
    for (VarnixMovingTexture& picture : cardPictures_)
        picture.Update();
    bigCard_.Update();
    shuffle_.Update();
    pickText_.Update();
    questionText_.Update();

    const uint32_t now = timeGetTime();
    switch (phase_) {
    case PhaseGathering:
        // The phase clock holds back the first step only; after that the frame clock sets the
        // pace.
        if (After(now, frameTime_, FrameStepMs) && After(now, phaseTime_, GatherDelayMs)) {
            if (shuffleFrame_ > 0) --shuffleFrame_;
            ShowShuffleFrame(shuffleFrame_);
            frameTime_ = now;
            if (shuffleFrame_ == 0) {
                EnterPhase(PhaseTurningUp, now);
                shuffle_.SetAlpha(0.0f);
                frame_ = 0;
                ShowFrame(0);
                for (VarnixMovingTexture& picture : cardPictures_)
                    picture.SetAlpha(1.0f);
            }
        }
        break;
    case PhaseTurningUp:
        if (After(now, frameTime_, FrameStepMs)) {
            ++frame_;
            ShowFrame(frame_);
            frameTime_ = now;
            // Leaving at frame 10 keeps the next step from indexing past the eleven flip pictures.
            if (frame_ >= FlipFrames - 1) {
                EnterPhase(PhaseWaitingForPick, now);
                pickText_.PulseAlpha(0.0f, 1.0f, 250, 500, 250, true, 0);
            }
        }
        break;
    case PhaseWaitingForPick:
        for (auto& button : buttons_)
            button->Update();
        break;
    case PhaseTurningDown:
        if (After(now, frameTime_, FrameStepMs) && After(now, phaseTime_, TurnDownDelayMs)) {
            if (frame_ > 0) --frame_;
            ShowFrame(frame_);
            frameTime_ = now;
            if (frame_ == 0) {
                EnterPhase(PhaseShuffling, now);
                shuffle_.SetAlpha(1.0f);
                shuffleFrame_ = 0;
                ShowShuffleFrame(0);
                for (VarnixMovingTexture& picture : cardPictures_)
                    picture.SetAlpha(0.0f);
            }
        }
        break;
    case PhaseShuffling:
        if (After(now, frameTime_, FrameStepMs) && After(now, phaseTime_, ShuffleDelayMs)) {
            shuffleFrame_ = (shuffleFrame_ + 1) % ShuffleCycle;
            // Counts 0 to 10 show their own picture and 11 to 21 run back as 21 - count: 11 shows
            // picture 10 again and 21 shows picture 0.
            ShowShuffleFrame(shuffleFrame_ < ShuffleFrames ? shuffleFrame_ : ShuffleCycle - 1 - shuffleFrame_);
            frameTime_ = now;
            // Once the shuffle time is over it still runs on until picture 10 comes up on the
            // forward pass, so it ends on the same picture each time.
            if (shuffleFrame_ == ShuffleFrames - 1 && After(now, phaseTime_, ShuffleMs)) {
                phase_ = PhaseRevealed;
                phaseTime_ = now;
                questionText_.FadeFromTo(0.0f, 1.0f, FadeMs);
                // Drawn clamped: the card shows during the last third of the fade.
                bigCard_.FadeFromTo(-2.0f, 1.0f, 1000);
            }
        }
        break;
    case PhaseRevealed:
        if (After(now, phaseTime_, RevealedMs)) Deal();
        break;
    default:
        break;
    }
}

// --- input ---------------------------------------------------------------------------------------------

bool PrizeVaultCardGamePrize::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // The card buttons see the mouse only in this phase, so a click during an animation cannot
    // pick a card.
    if (phase_ != PhaseWaitingForPick) return false;
    return VarnixInputListener::MousePressed(e, id);
}

bool PrizeVaultCardGamePrize::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (phase_ == PhaseWaitingForPick) return VarnixInputListener::MouseReleased(e, id);
    // A release in the first 250 ms after the reveal is ignored, so a stray click does not skip
    // the result.
    if (phase_ == PhaseRevealed && After(timeGetTime(), phaseTime_, RedealClickMs)) {
        const VarnixRect r = PixelRectToScreen(ClickRect);
        const VarnixPoint mouse = GetMousePosition();
        if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) {
            Deal();
            return true;
        }
    }
    return false;
}

void PrizeVaultCardGamePrize::CardButtonCallback(void* context, GUIEvent event) {
    static_cast<PrizeVaultCardGamePrize*>(context)->OnCardPicked(event);
}

void PrizeVaultCardGamePrize::OnCardPicked(const GUIEvent& event) {
    const uint32_t now = timeGetTime();
    EnterPhase(PhaseTurningDown, now);
    pickText_.StopAlphaPulse();
    pickText_.FadeFromTo(1.0f, 0.0f, FadeMs);
    // The name is turned back into a position, and cards_ gives the card lying there. If no name
    // matches, the face set by Deal stays.
    for (int p = 0; p < Positions; ++p)
        if (event.controlName == ButtonNames[p]) bigCard_.SetTexture(bigCardNames_[cards_[static_cast<size_t>(p)]]);
}

// --- drawing -------------------------------------------------------------------------------------------

void PrizeVaultCardGamePrize::Draw(int renderQueue) {
    // Every picture is submitted in every phase; alpha alone decides what shows.
    for (VarnixMovingTexture& picture : cardPictures_)
        picture.Draw(renderQueue);
    shuffle_.Draw(renderQueue);
    bigCard_.Draw(renderQueue);
    pickText_.Draw(renderQueue);
    questionText_.Draw(renderQueue);
}
