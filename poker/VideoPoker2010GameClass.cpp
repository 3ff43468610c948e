// Construction, lifecycle, the frame update and leaving the table.
#include "poker/VideoPoker2010GameClass.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "poker/VideoPokerPayTables.h"

VideoPoker2010GameClass::VideoPoker2010GameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse), sessionStart_(timeGetTime()) {}

VideoPoker2010GameClass::~VideoPoker2010GameClass() {
    // Every way out (the exit button, the menu, the program's end) returns the credits and
    // keeps the statistics; a hand in play is finished first so that its bet is not lost.
    SettleOpenHand();
    CashOut();
    // Shutdown makes the same call, so ReleaseDrawables must cope with being run twice.
    ReleaseDrawables();
    // The pointers in hand_ borrow from deck_ and must not be used after this.
    for (auto& card : deck_)
        card.reset();
}

void VideoPoker2010GameClass::Create() {
    VarnixGameClass::Create();
    ResetGame();
    InitLayout();
    ClearDrawablePointers();
    CreateDrawables();
}

// Fills one slot per entry of SampleFiles, under the index GetSample takes. Whether a file opened
// is not checked here, so a non-null sample does not prove that its sound loaded.
void VideoPoker2010GameClass::LoadSounds() {
    for (int i = 0; i < VideoPokerScreen::SampleCount; ++i) {
        samples_[i] = std::make_unique<VarnixSample>();
        samples_[i]->OpenStreamString(std::string(VideoPokerScreen::SoundFolder) + VideoPokerScreen::SampleFiles[i],
                                      SoundGroupEffects);
    }
}

void VideoPoker2010GameClass::ReleaseSounds() {
    for (auto& sample : samples_)
        sample.reset();
}

// Only the drawables go here. Settling the hand and cashing out wait for the destructor.
void VideoPoker2010GameClass::Shutdown() {
    ReleaseDrawables();
}

// The elapsed seconds reach only the player frame manager, which may be absent; the session clock
// and the card animation are called without them.
void VideoPoker2010GameClass::UpdateFrame(float seconds) {
    UpdateSessionClock();
    VarnixGameClass::Update();
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->Update(seconds);
    UpdateAnimation();
}

// Finishes a hand according to how far it got. Before a draw, all cards are held and the hand is
// scored as dealt; during a draw, the discards are replaced first if that has not happened yet.
void VideoPoker2010GameClass::SettleOpenHand() {
    switch (state_) {
    case PokerDealing:
    case PokerHolding:
        // The player never asked for a draw: the hand counts as dealt.
        for (uint8_t& held : held_)
            held = 1;
        SettleFinalHand(false);
        break;
    case PokerDrawing:
        // When drawPrepared_ is set the replacements are already in the hand, and a second run
        // would replace cards again.
        if (!drawPrepared_) ReplaceDiscards();
        SettleFinalHand(false);
        break;
    // No hand is open in these states, so the return also skips the state change and the log line.
    case PokerReady:
    case PokerResult:
        return;
    }
    // A later call now takes the PokerResult case and returns, so the same hand is not settled
    // twice.
    state_ = PokerResult;
    Platform::LogLine("Video poker: the hand in play was settled on leaving");
}

const CCard* VideoPoker2010GameClass::GetHandCard(int position) const {
    return position >= 0 && position < HandSize ? hand_[position] : nullptr;
}

// An index outside the deck, such as -1, leaves its position empty. The array must have HandSize
// entries: the parameter is really a pointer, so the compiler does not check its length. Held and
// dealt marks stay as they were.
void VideoPoker2010GameClass::SetHandCards(const int deckIndexes[HandSize]) {
    for (int i = 0; i < HandSize; ++i)
        hand_[i] = deckIndexes[i] >= 0 && deckIndexes[i] < DeckSize ? deck_[deckIndexes[i]].get() : nullptr;
}

const CCard* VideoPoker2010GameClass::GetDeckCard(int index) const {
    return index >= 0 && index < DeckSize ? deck_[index].get() : nullptr;
}

// Compares addresses, not rank and suit, so a copy of a deck card gives -1. The null test matters
// because a null card would otherwise match an empty deck slot.
int VideoPoker2010GameClass::DeckIndexOf(const CCard* card) const {
    for (int i = 0; i < DeckSize; ++i)
        if (card && deck_[i].get() == card) return i;
    return -1;
}

bool VideoPoker2010GameClass::IsHeld(int position) const {
    return position >= 0 && position < HandSize && held_[position] != 0;
}

void VideoPoker2010GameClass::SetHeld(int position, bool held) {
    if (position >= 0 && position < HandSize) held_[position] = held ? 1 : 0;
}

bool VideoPoker2010GameClass::IsDealt(int deckIndex) const {
    // Checked against DealtMarkCount, the bound of the marks, rather than DeckSize.
    return deckIndex >= 0 && deckIndex < DealtMarkCount && dealt_[deckIndex] != 0;
}

int32_t VideoPoker2010GameClass::GetAnimationCounter(int position) const {
    return position >= 0 && position < HandSize ? counters_[position] : 0;
}

bool VideoPoker2010GameClass::IsButtonLit(int n) const {
    return n >= 0 && n < ButtonLightCount && lights_[n] != 0;
}

VarnixSample* VideoPoker2010GameClass::GetSample(int sample) const {
    // Also null for a valid index while its slot is empty, as after ReleaseSounds.
    return sample >= 0 && sample < VideoPokerScreen::SampleCount ? samples_[sample].get() : nullptr;
}

VarnixTextArea* VideoPoker2010GameClass::GetPayCell(int column, int row) const {
    if (column < 0 || column >= 5 || row < 0 || row >= VideoPokerRowCount) return nullptr;
    // The cells are stored row first, the reverse of the parameter order.
    return payCells_[row][column].get();
}

const std::string& VideoPoker2010GameClass::GetVariantHighlightName() const {
    // Static because a reference is returned: an empty string made in the return statement would
    // be gone before the caller could read it.
    static const std::string none;
    return variantHighlight_ ? variantHighlight_->GetTextureName() : none;
}
