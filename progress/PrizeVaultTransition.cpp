/*
 * Runs a movie across a change of screen and swaps the content partway through. Load comes first,
 * supplying owner and movie; Start then locks input, and Update, called every frame, shows the
 * target once and unlocks.
 */
#include "progress/PrizeVaultTransition.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUtilities.h"
#include "progress/PrizeVaultClass.h"
#include "progress/PrizeVaultTables.h"

PrizeVaultTransition::PrizeVaultTransition() = default;

PrizeVaultTransition::~PrizeVaultTransition() = default;

void PrizeVaultTransition::Load(PrizeVaultClass* owner) {
    owner_ = owner;
    movie_ = std::make_unique<VarnixBinkVideo>();
    movie_->Open(PrizeVaultTables::TransitionMovie, PrizeVaultTables::TransitionMovieTexture, true);
}

void PrizeVaultTransition::Start(int32_t target) {
    playing_ = true;
    if (movie_) {
        movie_->Stop();
        movie_->Play(false);
    }
    target_ = target;
    switched_ = false;
    if (owner_) owner_->SetInputLocked(true);
}

void PrizeVaultTransition::Update() {
    if (!playing_) return;
    if (movie_) movie_->Update();
    const bool stopped = !movie_ || !movie_->IsPlaying();
    // Testing `stopped` first keeps a null movie_ from being dereferenced; without a movie, the
    // first Update both switches and finishes.
    if (!switched_ && (stopped || movie_->GetCurrentFrame() >= switchFrame_)) {
        switched_ = true;
        if (owner_) owner_->ShowLocation(target_);
    }
    if (stopped) {
        playing_ = false;
        if (owner_) owner_->SetInputLocked(false);
    }
}

void PrizeVaultTransition::Draw() {
    if (!playing_ || !movie_) return;
    movie_->DrawAtPoint(PixelToScreen(PrizeVaultTables::ScreenCentre));
}
