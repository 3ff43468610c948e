// What the prize vault draws each frame, the clicks and keys that no control took, and the close
// button of every message and dialog.
#include "progress/PrizeVaultClass.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "progress/PrizeVaultCardGamePrize.h"
#include "progress/PrizeVaultTransition.h"

#include <algorithm>
#include <cmath>

namespace T = PrizeVaultTables;

namespace {

// Milliseconds. A picture that closes fades over FadeMs. A page that is clicked away takes
// PageFadeOutMs, so it is still fading while the next page comes up.
constexpr uint32_t FadeMs = 250;
constexpr uint32_t PageFadeOutMs = 500;
constexpr uint32_t MapPieceFlightMs = 800;
constexpr int TabKey = 15;

// Takes a centre in layout pixels and converts it. An empty name, as before the picture's loading
// stage has stored one, draws nothing.
void DrawImageAt(const std::string& name, VarnixPoint pixels) {
    if (name.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixPoint at = PixelToScreen(pixels);
        draw->DrawImage(name, at.x, at.y);
    }
}

// Unlike DrawImageAt, this expects screen units already, such as a button's draw rectangle, and
// stretches the picture to fill it.
void DrawImageInRect(const std::string& name, const VarnixRect& rect) {
    if (name.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageRect(name, rect.x, rect.y, rect.width, rect.height);
}

// The text areas are made while loading, so a null one is skipped instead of being required.
void DrawText(const std::unique_ptr<VarnixTextArea>& text) {
    if (text) text->Draw(nullptr);
}

void DrawPalette(const std::unique_ptr<VarnixButtonPalette>& palette) {
    if (palette) palette->Draw(nullptr);
}

void DrawCard(MiniGameCard& card) {
    card.image.Draw();
    card.textPicture.Draw();
}

} // namespace

VarnixButton* PrizeVaultClass::FindButton(const std::string& name) const {
    // A rfind limited to position 0 is a prefix test. Prize buttons belong to their PrizeRecord,
    // not to buttons_, and only the current room is searched: in room 2, slot 3 is record 23. A
    // prize name not found there gives null without trying buttons_.
    if (name.rfind("PrizeBase", 0) == 0) {
        for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
            const PrizeRecord& prize = prizes_[static_cast<size_t>(10 * location_ + slot)];
            if (prize.button && prize.button->GetName() == name) return prize.button.get();
        }
        return nullptr;
    }
    for (const auto& button : buttons_)
        if (button->GetName() == name) return button.get();
    return nullptr;
}

// --- drawing -------------------------------------------------------------------------------------------------

void PrizeVaultClass::Draw() {
    // Order is depth here: later calls paint over earlier ones. The room is drawn even while the
    // board game shows, and the board is then painted over it.
    roomBackground_.Draw();
    DrawRoom();
    if (view_ == VaultViewMiniGame) {
        DrawMiniGame();
    } else if (location_ != LocationTomb) {
        DrawImageAt(mapPiecesTagImage_, VarnixPoint{137.5f, 637.0f});
        DrawImageAt(T::DimMaps[location_], VarnixPoint{137.0f, 711.0f});
        // The collected count doubles as an index limit, so it is capped at the array size. With
        // two pieces collected, pieces 0 and 1 are drawn.
        for (int i = 0; i < std::min(GetMapPieces(location_), MapPieceCount); ++i)
            mapPieces_[static_cast<size_t>(i)].Draw();
    }
    DrawDialogs();

    // Drawn after the dialogs so that the map and the piece being collected stay visible above a
    // message.
    mapPicture_.Draw();
    const int collected = GetMapPieces(CurrentMapIndex());
    // The count is also the index of the next piece: with two collected, piece 2 is drawn here, on
    // top, while 0 and 1 were drawn further down. A complete map has no next piece, and the test
    // keeps the index inside the array.
    if (location_ != LocationTomb && collected < MapPieceCount) mapPieces_[static_cast<size_t>(collected)].Draw();
    for (VarnixMovingTexture& page : vaultPages_)
        page.Draw();
    finalPrize_.Draw();
    congratsText_.Draw();
    clickToContinue_.Draw();
    offerBase_.Draw();
    // The base picture draws regardless, so it can fade by itself, but the buttons and text boxes
    // show only while the offer accepts input.
    if (offerPanel_->IsInputEnabled()) {
        DrawPalette(offerPalette_);
        for (auto& box : offerBoxes_)
            if (box) box->Draw(nullptr);
    }
    // Last, so that the transition movie covers whatever changes underneath it.
    transition_->Draw();
}

void PrizeVaultClass::DrawRoom() {
    // The slots are walked twice because the room's palette goes between: level tags and costs lie
    // under the buttons, prize pictures over them.
    for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
        PrizeRecord& prize = prizes_[static_cast<size_t>(10 * location_ + slot)];
        if (!prize.exists) continue;
        DrawImageInRect(prize.kind == PrizeKindFinalUnlock ? goldPrizeLevelTagImage_ : prizeLevelTagImage_,
                        prize.slotRect);
        DrawText(prize.costText);
    }
    DrawPalette(roomPalettes_[static_cast<size_t>(location_)]);
    for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
        const PrizeRecord& prize = prizes_[static_cast<size_t>(10 * location_ + slot)];
        if (!prize.exists || !prize.button) continue;
        const VarnixRect rect = prize.button->GetDrawRect();
        if (prize.state == PrizeLocked) {
            DrawImageInRect(questionMarkImage_, rect);
        } else if (prize.state == PrizeUnlocked) {
            // The buy sign keeps its own size at the button's centre, while the other two states
            // fill the rectangle. The centre is already in screen units, so DrawImageAt, which
            // converts from pixels, must not be used.
            const VarnixPoint centre = GetRectCentre(rect.x, rect.y, rect.width, rect.height);
            if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager(); draw && !buyThisImage_.empty())
                draw->DrawImage(buyThisImage_, centre.x, centre.y);
        } else {
            DrawImageInRect(prize.image, rect);
        }
    }
    if (ControlRegistry::IsCollecting()) {
        // For the developers' check that every control is seen: a prize's button has no look of
        // its own, the picture drawn in its place shows it; the scroll's open buttons are the
        // rolled-up scroll over the dashboard.
        for (int slot = 0; slot < T::SlotsPerRoom; ++slot) {
            const PrizeRecord& prize = prizes_[static_cast<size_t>(10 * location_ + slot)];
            if (!prize.exists || !prize.button || !prize.button->IsVisible()) continue;
            // This choice has to match the one in the drawing loop above, or the check is told of
            // a picture that is not on screen.
            const std::string& image = prize.state == PrizeLocked     ? questionMarkImage_
                                       : prize.state == PrizeUnlocked ? buyThisImage_
                                                                      : prize.image;
            ControlRegistry::Register(prize.button.get(), prize.button->GetName(), prize.button->GetDrawRect(), image);
        }
        for (const auto& button : buttons_) {
            if (button->GetName() != T::ScrollOpenButtons[0].name || !button->IsVisible()) continue;
            ControlRegistry::RegisterPainted(button.get(), button->GetName(), button->GetDrawRect(),
                                             {scrollTop_.GetTextureName(), dashboardImage_});
        }
        // The unrolled scroll's close button has no look of its own either: the scroll top shows it.
        if (scrollCloseButton_ && scrollCloseButton_->IsVisible())
            ControlRegistry::RegisterPainted(scrollCloseButton_, scrollCloseButton_->GetName(),
                                             scrollCloseButton_->GetDrawRect(), {scrollTop_.GetTextureName()});
    }

    // The scroll's body shows between the scroll top and its lower limit.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // The scroll top's y is a fraction of the screen height, so it is turned into pixels to
        // match the limit. A top 200 pixels above the limit leaves a strip 200 pixels high; at or
        // below the limit the height is zero or less and the body is skipped.
        const float top = scrollTop_.y * PixelBasisHeight;
        const VarnixRect clip =
            PixelRectToScreen(VarnixRect{T::ScrollClipLeft, top, T::ScrollClipWidth, T::ScrollRevealLimitY - top});
        auto clipped = [&](const std::string& name, VarnixPoint pixels) {
            if (name.empty() || clip.height <= 0.0f) return;
            const VarnixPoint at = PixelToScreen(pixels);
            draw->DrawImageCentredClipped(name, at.x, at.y, clip.x, clip.y, clip.width, clip.height);
        };
        clipped(scrollBodyImage_, T::ScrollBodyPoint);
        // Each requirement's mark follows its own flag, so either can show without the other, and
        // both are clipped with the body they lie on.
        if (allRedeemed_) clipped(scrollReqImages_[0], T::ScrollReq1Point);
        if (balanceGoalMet_) clipped(scrollReqImages_[1], T::ScrollReq2Point);
    }
    scrollTop_.Draw();
    if (scrollCloseButton_) scrollCloseButton_->Draw(nullptr, -1);

    // The dashboard follows the scroll, so it hides the scroll wherever the two overlap.
    DrawImageAt(dashboardImage_, VarnixPoint{511.0f, 661.5f});
    DrawImageAt(navigationBarImage_, VarnixPoint{964.0f, 138.0f});
    DrawText(achievementCounter_);
    DrawText(vipCounter_);
    DrawImageAt(dieRollsTagImage_, VarnixPoint{891.5f, 637.0f});
    DrawText(roomDiceText_);
    DrawPalette(boardPalette_);
}

void PrizeVaultClass::DrawMiniGame() {
    if (cloudsMovie_) cloudsMovie_->DrawAtPoint(PixelToScreen(T::CloudsPoint));
    DrawImageAt(foregroundImage_, T::ScreenCentre);
    trapped_.Draw();
    tombLabel_.Draw();
    for (int i = 0; i < std::min(GetMapPieces(CurrentMapIndex()), MapPieceCount); ++i)
        mapPieces_[static_cast<size_t>(i)].Draw();
    for (BoardSquare& square : squares_)
        square.picture.Draw();

    // Each step of the piece is a hop, higher for a longer step.
    const double dx = static_cast<double>(hopEnd_.x) - hopStart_.x;
    // The raise is hop length times a half sine: nothing at progress 0, the full PieceHopFactor
    // times the distance at 0.5, nothing again at 1. Equal start and end points give no raise, so
    // a piece that has not hopped lies flat.
    const double dy = static_cast<double>(hopEnd_.y) - hopStart_.y;
    const double progress = gamePiece_.GetProgress();
    const float raise =
        static_cast<float>(T::PieceHopFactor * std::sqrt(dx * dx + dy * dy) * std::sin(3.14159265358979 * progress));
    // While rolling, the die passes over the piece; in the other states the piece stands over the
    // resting die.
    if (miniGameState_ == MiniGameRolling) {
        gamePiece_.Draw(-1, -raise);
        diePicture_.Draw();
    } else {
        diePicture_.Draw();
        gamePiece_.Draw(-1, -raise);
    }
    if (cardFlipMovie_ && cardFlipMovie_->IsPlaying()) cardFlipMovie_->DrawAtPoint(PixelToScreen(T::CardFlipPoint));
    for (auto& card : heldCards_)
        DrawCard(*card);
    // After the held cards, so the card in play lies on top of them.
    if (currentCard_) DrawCard(*currentCard_);
    DrawText(realMeter_);
    DrawText(dreamMeter_);
    DrawText(vipMeter_);
    payoutPicture_.Draw();
    payoutPlate_.Draw();
    for (auto& palette : miniGamePalettes_)
        DrawPalette(palette);
    if (inTomb_) DrawText(tombFeeText_);
    // Drawn after the palettes so that the sign covers the roll button instead of being hidden by
    // it.
    if (GetDiceRolls() <= 0 && rollDieButton_) DrawImageInRect(noRollsImage_, rollDieButton_->GetDrawRect());
    if (ControlRegistry::IsCollecting() && rollDieButton_ && rollDieButton_->IsVisible()) {
        // For the developers' check that every control is seen: the roll button has no look of its
        // own at rest; the board's foreground shows it, under the "no rolls" sign while there are none.
        if (GetDiceRolls() <= 0)
            ControlRegistry::Register(rollDieButton_, rollDieButton_->GetName(), rollDieButton_->GetDrawRect(),
                                      noRollsImage_);
        else
            ControlRegistry::RegisterPainted(rollDieButton_, rollDieButton_->GetName(), rollDieButton_->GetDrawRect(),
                                             {foregroundImage_});
    }
    DrawText(miniGameDiceText_);
    for (VarnixMovingTexture& page : miniGamePages_)
        page.Draw();
}

void PrizeVaultClass::DrawDialogs() {
    // The list order is the paint order: the shim goes first, beneath the messages and dialogs,
    // and the viewer's frame and prize go last.
    for (VarnixMovingTexture* picture :
         {&shim_, &messagePicture_, &notEnoughPoints_, &buyPopup_, &dialogPrize_, &dialogText_, &closePlate_,
          &redeemPlate_, &yesPicture_, &noPicture_, &viewerFrame_, &viewerPrize_})
        picture->Draw();
    if (cardGame_) cardGame_->Draw(-1);
    nameTag_.Draw();
    DrawPalette(viewerPanel_);
    // Used without a null test because the constructor makes this palette, while the viewer panel
    // above exists only once its loading stage has run.
    messagePalette_->Draw(nullptr);
}

// --- input ---------------------------------------------------------------------------------------------------

bool PrizeVaultClass::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixInputListener::MousePressed(e, id);
}

bool PrizeVaultClass::KeyReleased(const OIS::KeyEvent& e) {
    return VarnixInputListener::KeyReleased(e);
}

bool PrizeVaultClass::KeyPressed(const OIS::KeyEvent& e) {
    // The special key handling needs both boxes and an offer that accepts input; otherwise keys
    // take the ordinary route.
    if (!offerPanel_->IsInputEnabled() || !offerBoxes_[0] || !offerBoxes_[1]) return VarnixGameClass::KeyPressed(e);
    VarnixEditBox& first = *offerBoxes_[0];
    VarnixEditBox& second = *offerBoxes_[1];
    if (static_cast<int>(e.key) == TabKey) {
        // Tab toggles between the boxes. When neither has focus the else branch applies, so Tab
        // then starts at the first box.
        if (first.HasFocus()) {
            first.ReleaseFocus();
            second.SetFocus();
        } else {
            second.ReleaseFocus();
            first.SetFocus();
        }
        return true;
    }
    if (second.HasFocus()) {
        // The base class must handle the key first, because the mask is built from the resulting
        // length: two stars plus one typed letter make three characters, replaced by three stars.
        VarnixGameClass::KeyPressed(e);
        // The second box never shows what was typed, only how much.
        second.SetText(std::string(second.GetText().size(), '*'), true);
        return true;
    }
    return VarnixGameClass::KeyPressed(e);
}

bool PrizeVaultClass::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // Controls get the click first; what follows sees only clicks that none of them took.
    if (VarnixGameClass::MouseReleased(e, id)) return true;
    const uint32_t now = timeGetTime();

    if (view_ == VaultViewMessage) {
        // One click moves one page on: the old page fades out over 500 ms while the next fades in
        // over 250 ms. After the last page the index becomes -1, so the same click also reaches
        // the closing block below. A plain message has index -1 from the start and closes at once.
        if (pageIndex_ >= 0) {
            stateTime_ = now;
            VarnixMovingTexture& page = vaultPages_[static_cast<size_t>(pageIndex_)];
            page.FadeFromTo(page.GetAlpha(), 0.0f, PageFadeOutMs);
            ++pageIndex_;
            if (pageIndex_ >= T::VaultPageCount)
                pageIndex_ = -1;
            else
                vaultPages_[static_cast<size_t>(pageIndex_)].FadeFromTo(0.0f, 1.0f, FadeMs);
        }
        if (pageIndex_ == -1) {
            StopEffectSounds();
            // The view returns to the one named when the message opened, which need not be the
            // room.
            view_ = returnView_;
            messagePicture_.FadeFromTo(messagePicture_.GetAlpha(), 0.0f, FadeMs);
            SetInputLocked(false);
        }
        return true;
    }
    // The minimum time keeps a hasty click from dismissing a card before it can be read. The
    // unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFF00 to
    // 0x00000100 is 512 ms.
    if (view_ == VaultViewMiniGame && miniGameState_ == MiniGameShowCard &&
        static_cast<uint32_t>(now - stateTime_) > T::CardClickMs) {
        stateTime_ = 0; // the card acts at the next frame
        return true;
    }
    if (scrollState_ == 2) {
        CloseScroll();
        return true;
    }
    if (view_ == VaultViewMiniGame && miniGameState_ == MiniGameIntro &&
        static_cast<uint32_t>(now - stateTime_) > T::IntroPageClickMs) {
        // Restarting the time makes each intro page wait its own minimum before a click can turn
        // it. The index is used unchecked, so this state requires a valid page index.
        stateTime_ = now;
        VarnixMovingTexture& page = miniGamePages_[static_cast<size_t>(pageIndex_)];
        page.FadeFromTo(page.GetAlpha(), 0.0f, PageFadeOutMs);
        ++pageIndex_;
        // After the last page the player can roll; until then the next page fades in.
        if (pageIndex_ >= T::MiniGamePageCount) {
            pageIndex_ = -1;
            EnterMiniGameState(MiniGameWaitRoll);
        } else {
            miniGamePages_[static_cast<size_t>(pageIndex_)].FadeFromTo(0.0f, 1.0f, PageFadeOutMs);
        }
        return true;
    }
    // Stray clicks on the board are reported as handled while the game waits for a roll.
    if (view_ == VaultViewMiniGame && miniGameState_ == MiniGameWaitRoll) return true;
    // A click closes the final movie's view only when the movie has ended or was not loaded; while
    // it plays, the click is left unhandled.
    if (view_ == VaultViewFinalMovie && (!finalMovie_ || !finalMovie_->IsPlaying())) {
        CloseFinalMovie();
        return true;
    }
    return false;
}

void PrizeVaultClass::OnCloseButton() {
    StopEffectSounds();
    // All the candidates are faded without asking which dialog was open. Starting from the current
    // alpha leaves a hidden picture hidden and avoids a jump in one still fading in. The board
    // game's sounds are not touched here.
    for (VarnixMovingTexture* picture :
         {&messagePicture_, &mapPicture_, &shim_, &notEnoughPoints_, &closePlate_, &dialogText_, &dialogPrize_})
        picture->FadeFromTo(picture->GetAlpha(), 0.0f, FadeMs);
    closeButton_->SetStates(false, false, false);
    messagePalette_->SetInputEnabled(false);
    messagePalette_->SetVisible(false);
    // Outside the board game every message or dialog closed by this button leads back to the room.
    // In the board game the view stays and the state decides what happens next.
    if (view_ != VaultViewMiniGame) {
        view_ = VaultViewRoom;
        SetInputLocked(false);
        return;
    }
    switch (miniGameState_) {
    case MiniGameCollectPiece: {
        // The count is the index of the piece just shown: with two on the map, piece 2 flies to
        // spot 2. On a full map nothing is moved, but input is still given back.
        const int next = GetMapPieces(CurrentMapIndex());
        if (next < MapPieceCount)
            mapPieces_[static_cast<size_t>(next)].MoveToPoint(PixelToScreen(T::MapPieceBoardSpots[next]),
                                                              MapPieceFlightMs);
        miniGamePanel_->SetInputEnabled(true);
        break;
    }
    case MiniGameMapComplete:
        // The flash sound has to start after the StopEffectSounds call at the top, which would
        // otherwise cut it off. Panel input goes off so that no roll can be made during the
        // transition.
        StartTransition(PrizeVaultTransition::MiniGameTarget);
        PlayEffect(T::FlashTransitionSound);
        StopMiniGameSounds();
        miniGamePanel_->SetInputEnabled(false);
        break;
    case MiniGameInTomb:
        // Closing the message lets the player choose between paying the fee and using the card.
        miniGamePanel_->SetInputEnabled(true);
        break;
    default:
        break;
    }
}
