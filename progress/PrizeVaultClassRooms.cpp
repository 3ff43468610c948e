// The prize vault's frame update, its rooms and the way between them, the locking of the room's
// input, the controls' events, and the free-achievements offer.
#include "progress/PrizeVaultClass.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"
#include "platform/WebPage.h"
#include "progress/AchievementStore.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultCardGamePrize.h"
#include "progress/PrizeVaultTransition.h"

namespace T = PrizeVaultTables;

namespace {

constexpr uint32_t FadeMs = 250;

} // namespace

// --- the frame -----------------------------------------------------------------------------------------

void PrizeVaultClass::UpdateFrame(float) {
    AchievementsViewer* viewer = AchievementsViewer::GetInstance();
    // The vault takes no input while the achievements viewer is showing. Without a viewer, input
    // stays enabled.
    root_->SetInputEnabled(!viewer || !viewer->IsShowing());
    if (cardGame_) cardGame_->Update();
    UpdateTexts();
    transition_->Update();

    for (VarnixMovingTexture* picture :
         {&shim_, &roomBackground_, &messagePicture_, &mapPicture_, &dialogPrize_, &dialogText_, &closePlate_,
          &redeemPlate_, &notEnoughPoints_, &buyPopup_, &yesPicture_, &noPicture_, &offerBase_, &viewerFrame_,
          &viewerPrize_, &nameTag_, &scrollTop_, &diePicture_, &gamePiece_})
        picture->Update();
    for (VarnixMovingTexture& page : vaultPages_)
        page.Update();
    for (VarnixMovingTexture& page : miniGamePages_)
        page.Update();
    for (auto& movie : roomMovies_)
        if (movie) movie->Update();
    for (VarnixBinkVideo* movie : {cloudsMovie_.get(), cardFlipMovie_.get()})
        if (movie) movie->Update();
    for (auto& movie : dieMovies_)
        if (movie) movie->Update();

    // The board's pieces, payout pictures and cards are advanced in the mini-game view alone; in a
    // room their fades and moves stand still.
    if (view_ == VaultViewMiniGame) {
        for (VarnixMovingTexture& piece : mapPieces_)
            piece.Update();
        for (VarnixMovingTexture* picture : {&payoutPicture_, &payoutPlate_, &trapped_, &tombLabel_})
            picture->Update();
        // Held cards are used without a null check, so an empty pointer must not be put in
        // heldCards_. The current card may be absent and is tested.
        for (auto& card : heldCards_) {
            card->image.Update();
            card->textPicture.Update();
        }
        if (currentCard_) {
            currentCard_->image.Update();
            currentCard_->textPicture.Update();
        }
        UpdateMiniGame();
    }

    // A scroll movement has ended when scrollTop_ stops moving. State 3 then becomes 0 and gives
    // the room back its input; state 1 becomes 2 and enables the close button. State 2 stays until
    // CloseScroll() is called.
    if (scrollState_ > 0 && !scrollTop_.IsMoving()) {
        if (scrollState_ == 3) {
            scrollState_ = 0;
            SetInputLocked(false);
        } else if (scrollState_ == 1) {
            scrollState_ = 2;
            if (scrollCloseButton_) scrollCloseButton_->SetStates(true, true, true);
        }
    }

    for (VarnixBinkVideo* movie : {finalMovie_.get(), finalIdleMovie_.get()})
        if (movie) movie->Update();
    for (VarnixMovingTexture* picture : {&finalPrize_, &congratsText_, &clickToContinue_})
        picture->Update();
    VarnixGameClass::Update();

    // The room's sounds return after a prize sound ends or is stopped by closing the viewer. A
    // missing sample counts as ended, and clearing the flag first makes the restart happen once.
    if (musicPending_ && (!prizeSample_ || !prizeSample_->IsPlaying())) {
        musicPending_ = false;
        PlayRoomSounds();
    }
    // This comes after the final pictures were updated above, so its test for a faded picture sees
    // this frame's alpha and not the one before.
    UpdateFinalMovies();
}

void PrizeVaultClass::UpdateTexts() {
    // Balances are divided by 100 before they are formatted in whole units, so 250000 is shown as
    // 2500. VIP points are formatted as they are.
    const std::string dream = FormatMoney64(GetBalance(true) / 100, MoneyFormatUnitsNoSymbol);
    const std::string real = FormatMoney64(GetBalance(false) / 100, MoneyFormatUnitsNoSymbol);
    const std::string vip = FormatMoney(GetVIPPoints(), MoneyFormatUnitsNoSymbol);
    const int32_t rolls = GetDiceRolls();
    // A control may not exist, so each is tested separately. Setting the texts from current values
    // on each frame means that code which spends points or rolls need not refresh the meters.
    if (dreamMeter_) dreamMeter_->SetText(dream);
    if (realMeter_) realMeter_->SetText(real);
    if (vipCounter_) vipCounter_->SetText(vip);
    if (vipMeter_) vipMeter_->SetText(vip);
    if (roomDiceText_) roomDiceText_->SetText(std::to_string(rolls));
    if (miniGameDiceText_) miniGameDiceText_->SetText(std::to_string(rolls));
    // With no rolls left the die button goes inactive, and it comes back by itself when rolls are
    // added.
    if (rollDieButton_) rollDieButton_->SetActive(rolls > 0);
}

// --- rooms -----------------------------------------------------------------------------------------------

void PrizeVaultClass::ShowLocation(int target) {
    // The mini-game has one target for both directions, and the present view decides which one is
    // meant: from the mini-game view it leaves, from any other it enters.
    if (target == PrizeVaultTransition::MiniGameTarget) {
        if (view_ == VaultViewMiniGame)
            LeaveMiniGame();
        else
            EnterMiniGame();
        return;
    }
    // The target indexes roomMovies_ below, so values outside the rooms are dropped before
    // anything changes.
    if (target < 0 || target >= LocationCount) return;

    if (toMiniGameButton_) {
        // The way to the mini-game is offered where map pieces can still be won. The tomb has
        // none, and a room with all its pieces has nothing more to collect.
        if (target == LocationTomb || GetMapPieces(target) >= MapPieceCount) {
            toMiniGameButton_->SetStates(false, false, false);
        } else {
            toMiniGameButton_->SetStates(true, true, true);
        }
    }
    if (target != LocationTomb) {
        if (GetMapPieces(target) < MapPieceCount) SetSquareAmounts();
        // Piece images are numbered from 1 while the array starts at 0, so index 0 takes image 1.
        for (int i = 0; i < MapPieceCount; ++i)
            mapPieces_[static_cast<size_t>(i)].SetTexture(T::MapPieceImage(target, i + 1));
    }
    for (int i = 0; i < MapPieceCount; ++i) {
        VarnixMovingTexture& piece = mapPieces_[static_cast<size_t>(i)];
        piece.SetPositionToPoint(PixelToScreen(T::MapPieceRoomSpots[i]));
        // Pieces show in order of their index: with two collected, indexes 0 and 1 are visible and
        // the others are transparent. In the tomb all of them are hidden, which is why their
        // textures can be left unchanged there.
        piece.SetAlpha(target != LocationTomb && i < GetMapPieces(target) ? 1.0f : 0.0f);
    }

    // The old room's movie is stopped while the background still refers to it. After
    // SetBinkVideo() it could no longer be reached from here and would go on playing.
    if (VarnixBinkVideo* old = roomBackground_.GetBinkVideo()) old->Stop();
    VarnixBinkVideo* movie = roomMovies_[static_cast<size_t>(target)].get();
    roomBackground_.SetBinkVideo(movie);
    if (movie) movie->Play(true);
    // PlayRoomSounds() takes no argument, so the new room is recorded before it is called.
    location_ = target;
    PlayRoomSounds();
}

bool PrizeVaultClass::IsLocationOpen(int location, bool showMessage) {
    // Locations up to the pyramids are open from the start, which also keeps the index below from
    // going negative.
    if (location <= LocationPyramids) return true;
    if (location >= LocationCount) return false;
    bool open = true;
    for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
        // A room opens when the prizes of the room before it have been redeemed. Prizes lie ten to
        // a room, so for location 2 and slot 3 the index is 10 * 1 + 3 = 13.
        const PrizeRecord& prize = prizes_[static_cast<size_t>(10 * (location - 1) + slot)];
        // The final unlock is left out of the test, and so are slots without a prize; neither can
        // keep a room closed.
        if (prize.exists && prize.kind != PrizeKindFinalUnlock && prize.state != PrizeRedeemed) open = false;
    }
    if (!open && showMessage) {
        // ShowMessage() changes the view but does not lock the input, so the lock is set right
        // after it.
        ShowMessage(T::LocationLockedPopup, T::LocationLockedPoints[location], VaultViewRoom);
        SetInputLocked(true);
    }
    return open;
}

void PrizeVaultClass::ShowMessage(const std::string& image, VarnixPoint pixels, VaultView returnView) {
    messagePicture_.SetTexture(image);
    messagePicture_.SetPositionToPoint(PixelToScreen(pixels));
    messagePicture_.FadeFromTo(0.0f, 1.0f, FadeMs);
    view_ = VaultViewMessage;
    // The view to go back to is kept beside the message, since view_ itself now says that a
    // message is up.
    returnView_ = returnView;
    pageIndex_ = -1;
}

void PrizeVaultClass::SetInputLocked(bool locked) {
    // Locking switches off the main group and nothing else. Unlocking also sets the panels to suit
    // view_, so callers must set view_ before they unlock.
    mainGroup_->SetInputEnabled(!locked);
    if (locked) return;
    const size_t current = static_cast<size_t>(location_);
    if (view_ == VaultViewRoom) {
        if (viewerPanel_) viewerPanel_->SetInputEnabled(false);
        if (boardPalette_) boardPalette_->SetInputEnabled(true);
        for (size_t l = 0; l < roomPalettes_.size(); ++l) {
            if (!roomPalettes_[l]) continue;
            // Just the current room's prize palette is visible and takes input, so the prizes of
            // other rooms cannot be clicked through it.
            roomPalettes_[l]->SetVisible(l == current);
            roomPalettes_[l]->SetInputEnabled(l == current);
        }
        for (size_t l = 0; l < navigationButtons_.size(); ++l) {
            VarnixButton* button = navigationButtons_[l];
            if (!button) continue;
            // The button of the room the player is in is switched off. For the others the last
            // state depends on mapGates_ having reached the full number of map pieces.
            if (l == current)
                button->SetStates(false, false, false);
            else
                button->SetStates(true, true, mapGates_[l] >= MapPieceCount);
        }
        // Returning to the room is when the flag is renewed, so a prize redeemed in a dialog
        // counts by the next click on the final prize.
        UpdateAllRedeemedFlag();
    } else if (view_ == VaultViewBuy) {
        // With the buy dialog up, the room and viewer panels keep their state; the main group has
        // already been enabled above.
        return;
    } else {
        // In the views left over, the room's palettes are off, and the viewer's panel takes input
        // just when a prize is being viewed.
        if (viewerPanel_) viewerPanel_->SetInputEnabled(view_ == VaultViewPrize);
        if (roomPalettes_[current]) roomPalettes_[current]->SetInputEnabled(false);
        if (boardPalette_) boardPalette_->SetInputEnabled(false);
    }
}

bool PrizeVaultClass::AreAllPrizesRedeemed() const {
    // The final unlock is skipped because its own redemption depends on this answer; counting it
    // would make the condition impossible to meet the first time. Slots without a prize are
    // skipped as well.
    for (const PrizeRecord& prize : prizes_)
        if (prize.exists && prize.kind != PrizeKindFinalUnlock && prize.state != PrizeRedeemed) return false;
    return true;
}

void PrizeVaultClass::UpdateAllRedeemedFlag() {
    // Once the final prize has been taken the flag stays true, whatever the other prizes say.
    allRedeemed_ = finalUnlockDone_ || AreAllPrizesRedeemed();
}

void PrizeVaultClass::PlaceMapPiecesInRoom() {
    // Positions alone change here. Which pieces are visible is left as PlaceMapPiecesOnBoard() or
    // ShowLocation() set it.
    for (int i = 0; i < MapPieceCount; ++i)
        mapPieces_[static_cast<size_t>(i)].SetPositionToPoint(PixelToScreen(T::MapPieceRoomSpots[i]));
}

void PrizeVaultClass::PlaceMapPiecesOnBoard() {
    const int collected = GetMapPieces(CurrentMapIndex());
    for (int i = 0; i < MapPieceCount; ++i) {
        VarnixMovingTexture& piece = mapPieces_[static_cast<size_t>(i)];
        piece.SetPositionToPoint(PixelToScreen(T::MapPieceBoardSpots[i]));
        // The pieces of the current map show in order of index, as in the rooms: with three
        // collected, indexes 0 to 2 are opaque.
        piece.SetAlpha(i < collected ? 1.0f : 0.0f);
    }
}

void PrizeVaultClass::StartTransition(int target) {
    transition_->Start(target);
}

void PrizeVaultClass::OnNavigation(int location) {
    // For a closed room, IsLocationOpen() has already shown the message and locked the input, so
    // nothing more is done and the present room's sounds go on.
    if (location != LocationPyramids && !IsLocationOpen(location, true)) return;
    StopRoomSounds();
    PlayEffect(T::FlashTransitionSound);
    StartTransition(location);
}

// --- the controls' events ----------------------------------------------------------------------------------

void PrizeVaultClass::GUIEventCallback(void* context, GUIEvent event) {
    // The context must be the PrizeVaultClass that was registered with the control, since the cast
    // is not checked.
    static_cast<PrizeVaultClass*>(context)->OnGUIEvent(event);
}

void PrizeVaultClass::OfferBoxCallback(void* context, GUIEvent event) {
    // The event arrives by value, so renaming it changes this copy alone. An event from a text box
    // is then handled as a press of the submit button, including the test for empty boxes.
    event.controlName = T::SubmitButton.name;
    static_cast<PrizeVaultClass*>(context)->OnGUIEvent(event);
}

void PrizeVaultClass::OnGUIEvent(const GUIEvent& event) {
    // Events are told apart by the control's name and not by their code, so a renamed control
    // stops working until its name is changed here too.
    const std::string& name = event.controlName;
    if (name == "ExitButton") {
        PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
        return;
    }
    if (name == "CheckItOutButton") {
        SubmitOffer(false);
        return;
    }
    if (name == "SubmitButton") {
        SubmitOffer(true);
        return;
    }
    if (name == "NoThanksButton") {
        CloseOffer();
        return;
    }
    if (name == "FreeAchievements") {
        OpenOffer();
        return;
    }
    if (name == "ViewAchievements") {
        if (AchievementsViewer* viewer = AchievementsViewer::GetInstance()) viewer->Open(true, 0);
        return;
    }
    if (name == "ScrollOpenButton") {
        OpenScroll();
        return;
    }
    // A new mini-game button has to be named both here and in OnMiniGameButtons(); a name missing
    // from this list does not reach that method.
    if (name == "ToMiniGameButton" || name == "LeaveMiniGameButton" || name == "RollDieButton" ||
        name == "LeaveTombButton" || name == "UseGOJFCard") {
        OnMiniGameButtons(name);
        return;
    }
    for (int l = 0; l < LocationCount; ++l) {
        if (name == T::NavigationButtons[l].name) {
            OnNavigation(l);
            return;
        }
    }
    for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
        // The slot number is the end of the control's name: "PrizeBase3" is slot 3 of the current
        // room.
        if (name == "PrizeBase" + std::to_string(slot)) {
            OnPrizeClicked(slot);
            return;
        }
    }
    if (name == "CloseButton") {
        OnCloseButton();
        return;
    }
    if (name == "RedeemButton") {
        OnRedeem();
    } else if (name == "BuyItButton") {
        OnBuy();
    } else if (name == "NopeButton") {
        OnNope();
    } else if (name == "ViewerSoundButton") {
        OnViewerSound();
    } else if (name == "ViewerCloseButton") {
        OnViewerClose();
    }
}

void PrizeVaultClass::OnMiniGameButtons(const std::string& name) {
    if (name == "ToMiniGameButton") {
        StopRoomSounds();
        PlayEffect(T::FlashTransitionSound);
        StartTransition(PrizeVaultTransition::MiniGameTarget);
    } else if (name == "LeaveMiniGameButton") {
        // Leaving starts the same target as entering, and ShowLocation() tells the two apart by
        // the view.
        StartTransition(PrizeVaultTransition::MiniGameTarget);
        PlayEffect(T::FlashTransitionSound);
        StopMiniGameSounds();
        // The panel is switched off at once, so the die cannot be rolled while the transition is
        // running.
        miniGamePanel_->SetInputEnabled(false);
        SaveProgress();
    } else if (name == "RollDieButton") {
        RollDie();
    } else if (name == "LeaveTombButton") {
        // LeaveTomb() serves both ways out; the argument says whether the card is being used.
        LeaveTomb(false);
    } else if (name == "UseGOJFCard") {
        LeaveTomb(true);
    }
}

// --- the free-achievements offer ---------------------------------------------------------------------------

void PrizeVaultClass::OpenOffer() {
    offerPanel_->SetInputEnabled(true);
    offerPanel_->SetVisible(true);
    offerBase_.FadeFromTo(0.0f, 1.0f, FadeMs);
    // view_ is not changed by the offer, so CloseOffer() can unlock the input and find the panels
    // set for the view the player came from.
    SetInputLocked(true);
}

void PrizeVaultClass::CloseOffer() {
    offerPanel_->SetInputEnabled(false);
    offerPanel_->SetVisible(false);
    // A box that kept the focus would go on receiving the keyboard after its panel is hidden.
    for (auto& box : offerBoxes_)
        if (box && box->HasFocus()) box->ReleaseFocus();
    offerBase_.FadeFromTo(1.0f, 0.0f, FadeMs);
    SetInputLocked(false);
}

void PrizeVaultClass::SubmitOffer(bool checkBoxes) {
    if (checkBoxes) {
        // One missing or empty box is enough to stop, and the offer stays open for the player to
        // fill it in. The boxes are tested for being empty; their text is not used further here.
        for (auto& box : offerBoxes_)
            if (!box || box->GetText().empty()) return;
    }
    Platform::OpenWebPage(T::PromotionalPage);
    AwardFreeAchievements();
    CloseOffer();
}

void PrizeVaultClass::AwardFreeAchievements() {
    PlayerRoster* roster = GetPlayerRoster();
    // Without a roster the player id is -1, and the store is then asked with that id.
    const int player = roster ? roster->GetCurrentPlayerId() : -1;
    AchievementStore* store = GetAchievementStore();
    if (store) {
        for (int i = 0; i < FreeAchievementCount; ++i)
            store->Award(player, GameIdPrizeVault, i);
    }
    if (freeAchievementsButton_) freeAchievementsButton_->SetStates(false, false, false);
    // The total is read back from the store and not raised by FreeAchievementCount, so
    // achievements the player already had are not added a second time here.
    if (store) achievementCount_ = store->CountEarned(player);
    if (achievementCounter_) achievementCounter_->SetText(std::to_string(achievementCount_));
    // EvaluatePrizeStates() compares requirements with achievementCount_, so it must follow the
    // new count.
    EvaluatePrizeStates();
    Platform::LogLine("Prize vault: free achievements awarded, " + std::to_string(achievementCount_) + " in all");
}
