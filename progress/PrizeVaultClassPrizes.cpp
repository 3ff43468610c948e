// The prize vault's prizes: their states, the dialogs of a prize click, redeeming and buying, the
// prize viewer, the requirements scroll, and the final prize with its movies.
#include "progress/PrizeVaultClass.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultCardGamePrize.h"

namespace T = PrizeVaultTables;

namespace {

constexpr int FullVolume = 100;
constexpr uint32_t FadeMs = 250;
constexpr uint32_t BackdropFadeMs = 500;
constexpr uint32_t ScrollMoveMs = 500;
constexpr uint32_t FinalFadeMs = 500;
constexpr uint32_t FinalTextFadeMs = 400;

// The viewer may not have been created yet, so a null instance is skipped and callers need no
// check of their own.
void RefreshAchievementsViewer() {
    if (AchievementsViewer* viewer = AchievementsViewer::GetInstance()) viewer->RefreshForCurrentPlayer();
}

} // namespace

// --- states --------------------------------------------------------------------------------------------

void PrizeVaultClass::EvaluatePrizeStates() {
    // States move forward and not back. A prize whose requirement is not met is passed over, not
    // locked again, so this can be run after each change of achievementCount_ without undoing a
    // redemption.
    for (PrizeRecord& prize : prizes_) {
        // The requirement is inclusive: with a requirement of 10, a count of 9 leaves the prize as
        // it is and a count of 10 opens it.
        if (!prize.exists || achievementCount_ < prize.requiredAchievements) continue;
        bool changed = false;
        // An avatar upgrade has no unlocked stage. Reaching its requirement redeems it directly,
        // so the Redeem button is not needed for it.
        if (prize.kind == PrizeKindAvatarUpgrade) {
            changed = prize.state != PrizeRedeemed;
            prize.state = PrizeRedeemed;
        } else if (prize.state == PrizeLocked) {
            prize.state = PrizeUnlocked;
            changed = true;
        }
        // The cost text changes font on the pass where the state changes, not on later passes.
        // Prizes without a cost text are left out.
        if (changed && prize.costText) prize.costText->SetFont(fonts_[T::FontPrizeCost].get());
    }
}

// --- a click on a prize -----------------------------------------------------------------------------------

void PrizeVaultClass::ShowDialog() {
    // The fade starts from the backdrop's present alpha, so a dialog opened while the backdrop is
    // still fading does not make it jump.
    shim_.FadeFromTo(shim_.GetAlpha(), 1.0f, BackdropFadeMs);
    messagePalette_->SetVisible(true);
    messagePalette_->SetInputEnabled(true);
}

// The order of the tests decides the outcome: locked prizes first, whatever their kind, then the
// final prize, then items for sale, then items already owned, and last the kinds that just show a
// caption. Moving the locked test down would let a locked prize be bought or redeemed.
void PrizeVaultClass::OnPrizeClicked(int slot) {
    if (slot < 0 || slot >= T::SlotsPerRoom) return;
    // The slot is stored before SelectedPrize() is asked, and it stays stored because OnRedeem()
    // and OnBuy() ask again when the dialog's button is pressed.
    selectedSlot_ = slot;
    const int p = SelectedPrize();
    PrizeRecord& prize = prizes_[static_cast<size_t>(p)];
    if (!prize.exists) return;
    const VarnixPoint buttonPoint = PixelToScreen(T::DialogButtonPoint);

    if (prize.state == PrizeLocked) {
        ShowDialog();
        dialogPrize_.SetScale(1.0f);
        dialogPrize_.SetTexture(T::DialogQuestionMark);
        dialogPrize_.FadeFromTo(0.0f, 1.0f, FadeMs);
        messagePicture_.SetTexture(T::NotEnoughAchievementsPopup);
        messagePicture_.SetPositionToPoint(PixelToScreen(T::MessagePoint));
        messagePicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
        closePlate_.SetPositionToPoint(buttonPoint);
        closePlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
        // One close button and one plate serve several dialogs, so both are put at the dialog's
        // button point whenever they are shown.
        closeButton_->SetStates(true, true, true);
        closeButton_->SetCentres(buttonPoint.x, buttonPoint.y, buttonPoint.x, buttonPoint.y);
        SetInputLocked(true);
        return;
    }
    if (prize.kind == PrizeKindFinalUnlock) {
        // The scroll opens while a requirement is still open: all prizes redeemed but the balance
        // goal missed gives the scroll, both met gives the movie. Once finalUnlockDone_ is set, a
        // click replays the movie whatever the other two flags say.
        if (!finalUnlockDone_ && !(allRedeemed_ && balanceGoalMet_))
            OpenScroll();
        else
            StartFinalPrize();
        return;
    }
    if (prize.kind == PrizeKindItem && prize.state == PrizeUnlocked) {
        ShowDialog();
        if (dialogTextArea_) dialogTextArea_->SetText(std::to_string(prize.price));
        dialogPrize_.SetTexture(prize.image);
        dialogPrize_.SetScale(T::ItemDialogScale);
        dialogPrize_.FadeFromTo(0.0f, 1.0f, FadeMs);
        dialogText_.FadeFromTo(0.0f, 1.0f, FadeMs);
        // Having exactly the price is enough: 500 points against a price of 500 offers yes and no,
        // while 499 shows the shortage with just a close button.
        if (GetVIPPoints() < prize.price) {
            notEnoughPoints_.FadeFromTo(0.0f, 1.0f, FadeMs);
            closePlate_.SetPositionToPoint(buttonPoint);
            closePlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
            closeButton_->SetStates(true, true, true);
            closeButton_->SetCentres(buttonPoint.x, buttonPoint.y, buttonPoint.x, buttonPoint.y);
        } else {
            for (VarnixMovingTexture* picture : {&buyPopup_, &yesPicture_, &noPicture_})
                picture->FadeFromTo(0.0f, 1.0f, FadeMs);
            buyItButton_->SetStates(true, true, true);
            nopeButton_->SetStates(true, true, true);
        }
        // While view_ is the buy view, SetInputLocked(false) leaves the room and viewer panels as
        // they are. The view is therefore set along with the dialog and replaced by OnBuy() or
        // OnNope().
        view_ = VaultViewBuy;
        SetInputLocked(true);
        return;
    }
    // An item that is neither locked nor for sale goes straight to the viewer. The false tells
    // OpenViewer() that no dialog came before it, so it has to bring in the backdrop, the frame
    // and the name tag itself.
    if (prize.kind == PrizeKindItem) {
        OpenViewer(p, false);
        return;
    }

    // Avatar upgrades, extra rolls and the machine unlocks: their caption.
    ShowDialog();
    // The kind is used directly as the index, so a new kind that can reach this point needs its
    // own entry in kindPopups_.
    messagePicture_.SetTexture(kindPopups_[static_cast<size_t>(prize.kind)]);
    messagePicture_.SetPositionToPoint(PixelToScreen(T::MessagePoint));
    messagePicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
    SetInputLocked(true);
    if (prize.kind == PrizeKindAvatarUpgrade) {
        PlayEffect(T::AvatarUpgradeSound);
        // The state is set before the test for the redeem button further down. An avatar upgrade
        // therefore gets the close button, and it is saved here because OnRedeem() is not part of
        // its path.
        prize.state = PrizeRedeemed;
        SaveProgress();
    } else if (prize.kind == PrizeKindExtraRolls) {
        PlayEffect(T::AdditionalRollsSound);
    } else {
        PlayEffect(T::UnlockSlotSound);
    }
    // A prize still waiting to be taken gets the redeem button. One taken earlier shows the same
    // caption with the close button, so its reward cannot be asked for twice.
    if (prize.state == PrizeUnlocked) {
        redeemPlate_.SetPositionToPoint(buttonPoint);
        redeemPlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
        redeemButton_->SetStates(true, true, true);
        redeemButton_->SetCentres(buttonPoint.x, buttonPoint.y, buttonPoint.x, buttonPoint.y);
    } else {
        closePlate_.SetPositionToPoint(buttonPoint);
        closePlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
        closeButton_->SetStates(true, true, true);
        closeButton_->SetCentres(buttonPoint.x, buttonPoint.y, buttonPoint.x, buttonPoint.y);
    }
}

void PrizeVaultClass::OnRedeem() {
    PrizeRecord& prize = prizes_[static_cast<size_t>(SelectedPrize())];
    // These fades start from the present alpha, so pressing the button before the dialog has fully
    // appeared gives no flash to full brightness.
    for (VarnixMovingTexture* picture : {&messagePicture_, &shim_, &redeemPlate_})
        picture->FadeFromTo(picture->GetAlpha(), 0.0f, FadeMs);
    redeemButton_->SetStates(false, false, false);
    messagePalette_->SetVisible(false);
    messagePalette_->SetInputEnabled(false);
    // Only a prize that is open and not yet taken gives its reward.
    if (prize.exists && prize.state == PrizeUnlocked) {
        if (prize.kind == PrizeKindExtraRolls) {
            if (PlayerRoster* roster = GetPlayerRoster()) roster->AddCurrentDiceRolls(T::ExtraRollsPerPrize);
        }
        // A negative index means that the kind has no unlock flag. Extra rolls and flags are
        // handled separately, so a kind can give either one without the other.
        const int flag = T::UnlockFlagIndex(prize.kind);
        if (flag >= 0) unlockFlags_[static_cast<size_t>(flag)] = true;
        prize.state = PrizeRedeemed;
        Platform::LogLine("Prize vault: prize " + std::to_string(SelectedPrize()) + " redeemed");
    }
    // Saving comes after the reward, the flag and the state have been changed, so that the three
    // are written together.
    SaveProgress();
    RefreshAchievementsViewer();
    // SetInputLocked() reads view_ to decide which panels to enable, so the room view is set
    // first. That call also recomputes allRedeemed_, which lets the final prize see this
    // redemption at the next click.
    view_ = VaultViewRoom;
    SetInputLocked(false);
}

void PrizeVaultClass::OnBuy() {
    const int p = SelectedPrize();
    PrizeRecord& prize = prizes_[static_cast<size_t>(p)];
    PlayerRoster* roster = GetPlayerRoster();
    // Everything is checked again at the moment of buying, before a picture or a point is touched.
    // If a check fails, the dialog stays as it is.
    if (!roster || prize.kind != PrizeKindItem || prize.state != PrizeUnlocked ||
        roster->GetCurrentVIPPoints() < prize.price)
        return;
    // The backdrop is missing from this list on purpose of the sequence: the viewer opens over the
    // same darkened room, and fading it out would make the room flash up between the two.
    for (VarnixMovingTexture* picture : {&buyPopup_, &yesPicture_, &noPicture_, &dialogText_, &dialogPrize_})
        picture->FadeFromTo(1.0f, 0.0f, FadeMs);
    buyItButton_->SetStates(false, false, false);
    nopeButton_->SetStates(false, false, false);
    messagePalette_->SetVisible(false);
    messagePalette_->SetInputEnabled(false);
    viewerFrame_.FadeFromTo(0.0f, 1.0f, FadeMs);
    nameTag_.FadeFromTo(0.0f, 1.0f, FadeMs);
    // With 300 points and a price of 250, 50 remain. The check above guarantees that the result is
    // not negative.
    roster->SetCurrentVIPPoints(roster->GetCurrentVIPPoints() - prize.price);
    prize.state = PrizeRedeemed;
    Platform::LogLine("Prize vault: prize " + std::to_string(p) + " bought for " + std::to_string(prize.price) +
                      " VIP points");
    // The frame and the name tag already began their fades above, so true keeps OpenViewer() from
    // starting them again.
    OpenViewer(p, true);
    SaveProgress();
}

void PrizeVaultClass::OnNope() {
    // Declining changes neither points nor state, so the prize stays unlocked and the next click
    // offers it again.
    shim_.FadeFromTo(shim_.GetAlpha(), 0.0f, FadeMs);
    for (VarnixMovingTexture* picture : {&buyPopup_, &yesPicture_, &noPicture_, &dialogText_, &dialogPrize_})
        picture->FadeFromTo(1.0f, 0.0f, FadeMs);
    buyItButton_->SetStates(false, false, false);
    nopeButton_->SetStates(false, false, false);
    messagePalette_->SetVisible(false);
    messagePalette_->SetInputEnabled(false);
    view_ = VaultViewRoom;
    SetInputLocked(false);
}

// --- the prize viewer --------------------------------------------------------------------------------------

void PrizeVaultClass::OpenViewer(int p, bool fromStepTwo) {
    const PrizeRecord& prize = prizes_[static_cast<size_t>(p)];
    if (!fromStepTwo) {
        shim_.FadeFromTo(shim_.GetAlpha(), 1.0f, BackdropFadeMs);
        viewerFrame_.FadeFromTo(0.0f, 1.0f, FadeMs);
        nameTag_.FadeFromTo(0.0f, 1.0f, FadeMs);
    }
    // The view must be set before SetInputLocked(false) below, which enables the viewer's panel
    // for this view and switches off the room's palette.
    view_ = VaultViewPrize;
    viewerPrize_.SetTexture(prize.image);
    viewerPrize_.FadeFromTo(0.0f, 1.0f, FadeMs);
    // The card game prize is dealt afresh whenever its viewer opens, and OnViewerClose() hides it
    // again.
    if (p == T::CardTrickPrize && cardGame_) cardGame_->Deal();
    nameTag_.SetTexture(prize.nameTag);
    SetInputLocked(false);
    if (!prize.sound.empty() && prizeSample_) {
        prizeSample_->OpenStreamString(prize.sound, SoundGroupEffects);
        prizeSample_->Play(FullVolume);
        // The room's music and ambience pause while the prize is heard. This flag makes
        // UpdateFrame() call PlayRoomSounds() once the sample is no longer playing. A prize
        // without a sound leaves the room's sounds running.
        musicPending_ = true;
        const size_t l = static_cast<size_t>(location_);
        if (roomMusic_[l]) roomMusic_[l]->Pause();
        if (roomAmbience_[l]) roomAmbience_[l]->Pause();
    }
}

void PrizeVaultClass::OnViewerSound() {
    if (!prizeSample_) return;
    // Playback is stopped before it is started again, so pressing the button while the sound still
    // plays does not depend on its having ended.
    prizeSample_->Stop();
    prizeSample_->Play(FullVolume);
    musicPending_ = true;
    const size_t l = static_cast<size_t>(location_);
    if (roomMusic_[l]) roomMusic_[l]->Pause();
    if (roomAmbience_[l]) roomAmbience_[l]->Pause();
}

void PrizeVaultClass::OnViewerClose() {
    for (VarnixMovingTexture* picture : {&shim_, &viewerFrame_, &viewerPrize_, &nameTag_})
        picture->FadeFromTo(picture->GetAlpha(), 0.0f, FadeMs);
    if (cardGame_) cardGame_->Hide();
    view_ = VaultViewRoom;
    SetInputLocked(false);
    // Stopping the sample is also what brings the room's sounds back: musicPending_ is still set,
    // and UpdateFrame() acts on it when it finds the sample silent.
    if (prizeSample_) prizeSample_->Stop();
}

// --- the requirements scroll --------------------------------------------------------------------------------

void PrizeVaultClass::OpenScroll() {
    SetInputLocked(true);
    // The scroll's states are 0 at rest, 1 opening, 2 open and 3 closing. UpdateFrame() moves 1 to
    // 2 and 3 to 0 when the picture has stopped moving, and enables the close button on reaching
    // 2.
    scrollState_ = 1;
    scrollTop_.SetTexture(scrollTopOpenImage_);
    scrollTop_.MoveToPoint(PixelToScreen(T::ScrollOpenPoint), ScrollMoveMs);
}

void PrizeVaultClass::CloseScroll() {
    // Input stays locked here. UpdateFrame() unlocks it when the closing move is over, so the room
    // cannot be clicked under a moving scroll.
    scrollState_ = 3;
    scrollTop_.SetTexture(scrollTopClosedImage_);
    scrollTop_.MoveToPoint(PixelToScreen(T::ScrollClosedPoint), ScrollMoveMs);
    if (scrollCloseButton_) scrollCloseButton_->SetStates(false, false, false);
}

// --- the final prize ----------------------------------------------------------------------------------------

void PrizeVaultClass::StartFinalPrize() {
    finalUnlockDone_ = true;
    // The index is used without a test for a negative value, so UnlockFlagIndex() must keep a flag
    // for the final kind.
    unlockFlags_[static_cast<size_t>(T::UnlockFlagIndex(PrizeKindFinalUnlock))] = true;
    // The final prize is expected to be the last of the existing ones in prizes_. Adding a prize
    // after it would mark the wrong record.
    prizes_[static_cast<size_t>(T::ExistingPrizeCount - 1)].state = PrizeRedeemed;
    // The result is saved before the movie starts, so it does not depend on the movie being
    // watched to its end.
    SaveProgress();
    RefreshAchievementsViewer();
    view_ = VaultViewFinalMovie;
    SetInputLocked(true);
    // UpdateFinalMovies() changes to the idle movie while this flag is false, so it is cleared for
    // replays too.
    finalIdleShown_ = false;
    if (finalIdleMovie_) finalIdleMovie_->Stop();
    if (finalMovie_) {
        finalMovie_->Stop();
        finalMovie_->Play(false);
    }
    finalPrize_.SetBinkVideo(finalMovie_.get());
    finalPrize_.FadeFromTo(0.0f, 1.0f, FinalFadeMs);
    PlayEffect(T::FinalSlotMovieSound);
    Platform::LogLine("Prize vault: final prize redeemed");
}

void PrizeVaultClass::UpdateFinalMovies() {
    if (view_ == VaultViewFinalMovie) {
        // A movie that is missing or has finished leads to the idle stage. The flag makes the
        // change happen once, not on each frame that follows.
        if (!finalIdleShown_ && (!finalMovie_ || !finalMovie_->IsPlaying())) {
            finalIdleShown_ = true;
            finalPrize_.SetBinkVideo(finalIdleMovie_.get());
            if (finalIdleMovie_) finalIdleMovie_->Play(true);
            congratsText_.FadeFromTo(0.0f, 1.0f, FinalTextFadeMs);
            clickToContinue_.PulseAlpha(0.0f, 1.0f, 500, 500, 250, true, 0);
        }
        return;
    }
    // The idle loop ends once the picture has faded away. It is followed through its own flag, not
    // through the loop playing, so that a loop that could not be opened cannot keep the room locked.
    if (!finalIdleShown_ || finalPrize_.GetAlpha() > 0.0f || finalPrize_.IsAnimating()) return;
    // The flag is cleared before the closing dialog is set up. Otherwise the next frame would come
    // through here again and restart its fades.
    finalIdleShown_ = false;
    if (finalIdleMovie_) finalIdleMovie_->Stop();
    if (finalUnlockDone_) {
        messagePicture_.SetTexture(kindPopups_[PrizeKindFinalUnlock]);
        messagePicture_.SetPositionToPoint(PixelToScreen(T::MessagePoint));
        messagePicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
        ShowDialog();
        SetInputLocked(true);
        const VarnixPoint at = PixelToScreen(T::DialogButtonPoint);
        closePlate_.SetPositionToPoint(at);
        closePlate_.FadeFromTo(0.0f, 1.0f, FadeMs);
        closeButton_->SetStates(true, true, true);
        closeButton_->SetCentres(at.x, at.y, at.x, at.y);
    } else {
        SetInputLocked(false);
    }
}

void PrizeVaultClass::CloseFinalMovie() {
    // The pulse is stopped before the fade begins, since both drive the alpha of the same picture.
    clickToContinue_.StopAlphaPulse();
    finalPrize_.FadeFromTo(1.0f, 0.0f, FinalTextFadeMs);
    congratsText_.FadeFromTo(congratsText_.GetAlpha(), 0.0f, FinalTextFadeMs);
    clickToContinue_.FadeFromTo(clickToContinue_.GetAlpha(), 0.0f, FinalTextFadeMs);
    // Input stays locked after the view changes. UpdateFinalMovies() waits for the picture to fade
    // out completely and then shows the closing caption.
    view_ = VaultViewRoom;
}
