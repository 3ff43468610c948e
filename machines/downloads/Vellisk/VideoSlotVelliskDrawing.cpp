// VideoSlotVellisk: what the feature screens draw: the gavel over the bonus trigger, the scatter
// pictures of the award over the reels, and the two auction rooms.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVelliskTables;

namespace {

// DrawArt adds the folder itself, so pass it bare names; use this only where a full path is
// needed, as in the control registrations.
std::string Art(const std::string& name) {
    return std::string(VideoSlotVellisk::ImageFolder) + name;
}

// Draws nothing when there is no draw manager.
void DrawArt(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImage(Art(name), x, y, &options);
}

// A null area is skipped here, but callers that set a font or position first must check the
// pointer themselves.
void DrawText(VarnixTextArea* area, const std::string& text, float alpha = 1.0f) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

// The clamp limits only what is displayed: negative amounts show as 0 and amounts too large for 32
// bits show as the largest 32-bit value, instead of wrapping in the cast.
std::string Money(int64_t credits) {
    return FormatMoney(static_cast<int32_t>(std::clamp<int64_t>(credits, 0, INT32_MAX)), MoneyFormatUnitsNoSymbol);
}

// The call sign grows in the first half of a call and fades out in the second.
void DrawCallSign(const std::string& name, float x, float y, bool secondHalf, uint32_t elapsed) {
    // Growth takes 300 ms, so at 150 ms the sign is at half scale. The fade takes 765 ms, so at
    // 255 ms alpha is about 0.67. The min holds the end value if the stage lasts longer.
    if (!secondHalf)
        DrawArt(name, x, y, 1.0f, std::min(static_cast<float>(elapsed) / 3.0f, 100.0f) / 100.0f);
    else
        DrawArt(name, x, y, 1.0f - std::min(static_cast<float>(elapsed) / 3.0f, 255.0f) / 255.0f);
}

} // namespace

// Replaces the normal animation only for the bonus symbols on the first three reels during the
// trigger and win phases. Everything else goes to the base class.
void VideoSlotVellisk::DrawSymbolAnimation(int animation, int reel, int row) {
    const bool bonusSymbol = animation >= T::SymbolBonus && animation <= T::SymbolSeller;
    const bool gavelShown = phase_ == PhaseBonusGameTriggered || phase_ == PhaseShowingWin;
    if (!bonusSymbol || reel > 2 || !gavelShown) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    // The gavel: the reel-1 Bonus, then the reel-2 Bonus, then the auctioneer or seller play in turn.
    SpriteAnimation& sprite = animations_[animation];
    // Without this check an empty animation would give a last frame of -1.
    if (sprite.GetFrameCount() <= 0) return;
    const int last = sprite.GetFrameCount() - 1;
    int frame = 0;
    // Reels before the current stage hold their last frame, the current one follows gavelFrame_,
    // and later ones wait on frame 0. With gavelStage_ at 1, reel 0 is finished, reel 1 is moving
    // and reel 2 is waiting.
    if (gavelStage_ > reel)
        frame = last;
    else if (gavelStage_ == reel)
        frame = std::min(gavelFrame_, last);
    // The sprite belongs to the symbol, not to the reel, so two reels with the same symbol share
    // it. Its frame must therefore be set just before each draw.
    sprite.SetFrame(frame);
    sprite.DrawAtPoint(GetLayout().cellCentres[reel][row]);
}

// The scatters go on after the standard screen so that they cover its reels.
void VideoSlotVellisk::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    DrawInGameBonusReels();
    RegisterBonusControls();
}

// Called from both feature screens while they draw. It has to follow the same stage and flag
// conditions as the drawing, so that a control is registered only while it can be used.
void VideoSlotVellisk::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: what the bonus waits for a click on.
    // The scatter award's scatters; the items on the table not yet taken, the auctioneer's begin,
    // accept and next-item buttons, and the bonus's end at a click anywhere.
    auto rect = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    const std::string a = "AuctioneerBonus/";
    const std::string s = "SellerBonus/";
    // The award is handled first and returns, because the checks below apply only to the auction
    // rooms.
    if (featureStage_ == AwardChoose && awardOpen_) {
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= rows_; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
                VarnixRect cell{};
                GetCellRect(cell, reel, row);
                // Reel numbers are shifted to start at 1 while rows already do, so reel index 2,
                // row 1 becomes "Scatter 3-1".
                ControlRegistry::Register(this, "Scatter " + std::to_string(reel + 1) + "-" + std::to_string(row), cell,
                                          textureNames_[TexSymbolFirst + T::SymbolScatter]);
            }
        return;
    }
    if (!IsBonusRunning() || screen_ != ScreenBonusGame) return;
    const bool seller = bonusKind_ == KindSeller;
    // The rectangle covers the whole screen, since coordinates run from 0 to 1 and a click
    // anywhere ends the bonus.
    if (featureStage_ == BonusEnd) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  Art(seller ? s + "ClickToContinue.png" : a + "EndBox.png"));
    } else if ((seller && featureStage_ == SellerPick && !IsVoicePlaying()) ||
               (!seller && featureStage_ == AuctionPickItem)) {
        // The two rooms have different slot counts and rectangles, but share itemTaken_ and
        // itemIds_.
        const int slots = seller ? T::SellerSlots : T::AuctioneerSlots;
        for (int slot = 0; slot < slots; ++slot) {
            if (itemTaken_[slot]) continue;
            // The clamp protects the lookup in the name table from an id outside it.
            const int id = std::clamp(itemIds_[slot], 0, T::ItemSlots - 1);
            // The seller's room has its own picture name for id 4; the same exception is made
            // where the items are drawn, and the two must agree.
            const std::string name = seller ? std::string(id == 4 ? "Telephone" : T::ItemNames[id]) : T::ItemNames[id];
            ControlRegistry::Register(this, "Item " + std::to_string(slot + 1),
                                      rect(seller ? T::SellerSlotRects[slot] : T::AuctioneerSlotRects[slot]),
                                      Art((seller ? s : a) + "SelectBoxStuff/" + name + ".png"));
        }
    } else if (!seller && featureStage_ == AuctionWaitBegin) {
        ControlRegistry::Register(this, "Begin", rect(T::BeginRect), Art(a + "BeginButton.png"));
    } else if (!seller && featureStage_ == AuctionChoice) {
        ControlRegistry::Register(this, "Accept", rect(T::AcceptRect), Art(a + "AcceptBidButton.png"));
        // Passing is offered only while mayPass_ is set, matching the button drawn in the same
        // stage.
        if (mayPass_)
            ControlRegistry::Register(this, "Next item", rect(T::NextItemRect), Art(a + "NextItemButton.png"));
    }
}

// Draws each visible scatter with its picture, hover sparkle and amount, then the status line and
// the call sign on top.
void VideoSlotVellisk::DrawInGameBonusReels() {
    // This range test relies on the award stages being consecutive in the enumeration, from
    // AwardReveal to AwardSold.
    if (featureStage_ < AwardReveal || featureStage_ > AwardSold) return;
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = GetTimeInState();
    // Being 64-bit, this also widens the prize products below.
    const int64_t lineBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            const VarnixPoint at = GetLayout().cellCentres[reel][row];
            const int picture = std::clamp(scatterPictureOrder_[reel], 0, T::ScatterPictures - 1);
            // Caps the frame number at the last existing picture, as it becomes part of the file
            // name.
            const int frame = std::min(scatterRevealFrame_[reel], T::ScatterPictureFrames - 1);
            DrawArt(std::string("Symbols/ScatterSymbols/") + T::ScatterPictureNames[picture] + FormatTwoDigits(frame) +
                        ".png",
                    at.x, at.y);
            // Adding 67 makes each sparkle frame start slightly visible, at an alpha of about 0.09
            // (67 / 3 / 255), instead of at zero.
            if (featureStage_ == AwardChoose && reel == hoveredScatterReel_)
                DrawArt("Symbols/ScatterSymbols/SelectItem/SelectItem." + FormatTwoDigits(scatterSparkleFrame_) +
                            ".png",
                        at.x, at.y,
                        std::min(static_cast<float>(now - scatterSparkleTime_ + 67) / 3.0f, 255.0f) / 255.0f);
            // The branches below use prizeText_ directly, so a missing text area has to be skipped
            // here.
            if (!prizeText_) continue;
            if (featureStage_ == AwardCountUp && reel == clickedScatterReel_) {
                // The amount climbs 300 pixels in 1500 ms, and dividing by the basis height turns
                // pixels into screen fractions.
                const float rise = std::min(0.2f * static_cast<float>(elapsed), 300.0f) / PixelBasisHeight;
                // Fully opaque for 300 ms, then fading over 510 ms: half gone at 555 ms and
                // invisible from 810 ms, well before the rise ends.
                const float alpha =
                    elapsed <= 300 ? 1.0f : 1.0f - std::min((static_cast<float>(elapsed) - 300.0f) / 2.0f, 255.0f) / 255.0f;
                prizeText_->SetFont(scatterFont_.get());
                prizeText_->SetPosition(at.x - 0.549805f / 2.0f, at.y - rise - 0.114583f / 2.0f);
                DrawText(prizeText_.get(), Money(scatterShown_ * lineBet), alpha);
            } else if (featureStage_ == AwardSold) {
                // Once sold, every scatter shows an amount: the clicked one the prize reached in
                // the normal font, the others their own figures in grey.
                const bool clicked = reel == clickedScatterReel_;
                prizeText_->SetFont(clicked ? scatterFont_.get() : scatterFontGrey_.get());
                prizeText_->SetPosition(at.x - 0.549805f / 2.0f, at.y - 0.114583f / 2.0f);
                DrawText(prizeText_.get(), Money((clicked ? scatterShown_ : scatterOtherPrizes_[reel]) * lineBet));
            }
        }
    std::string status;
    // The greater-or-equal test covers the bidding, both calls and the sale, again relying on the
    // order of the stages. The reveal has no message.
    if (featureStage_ == AwardChoose)
        status = "CLICK A SCATTER";
    else if (featureStage_ >= AwardCountUp)
        status = "SCATTER AWARD: " + Money(scatterShown_ * lineBet);
    DrawText(statusLine_.get(), status);
    // The growing and fading halves come from callSignShown_, with elapsed as the progress within
    // the half.
    if (featureStage_ == AwardFirstCall || featureStage_ == AwardSecondCall)
        DrawCallSign(featureStage_ == AwardFirstCall ? "AuctioneerBonus/Vellisk.png" : "AuctioneerBonus/GoingTwice.png",
                     T::CallSignX, T::CallSignY, callSignShown_ != 0, elapsed);
}

// Paints from back to front: room, items, chairs, table, crowd, then whatever the current stage
// adds. Later art covers earlier art, so the order of the calls matters.
void VideoSlotVellisk::DrawBonusGameScreen() {
    if (!IsBonusRunning()) return;
    RegisterBonusControls();
    const uint32_t elapsed = GetTimeInState();
    const bool seller = bonusKind_ == KindSeller;
    const std::string a = "AuctioneerBonus/";
    const std::string s = "SellerBonus/";
    DrawArt(seller ? s + "Background.jpg" : a + "Background.jpg", 0.5f, 0.5f);
    // The seller's room borrows its four border strips from the auctioneer's folder.
    if (seller) {
        DrawArt(a + "BottomSide.jpg", 0.5f, 0.988932f);
        DrawArt(a + "TopSide.jpg", 0.5f, 0.009766f);
        DrawArt(a + "LeftSide.jpg", 0.009766f, 0.5f);
        DrawArt(a + "RightSide.jpg", 0.990234f, 0.5f);
        // The offers' box, under the items.
        DrawArt(s + "AmountBoxStuff/AmountBox.png", 0.878418f, 0.222005f);
        DrawArt(s + "TOTAL.png", 0.856934f, 0.353516f);
    }
    // The items on the table.
    const int slots = seller ? T::SellerSlots : T::AuctioneerSlots;
    for (int slot = 0; slot < slots; ++slot) {
        // A slot rectangle is left, top, width, height; half the size is added below to reach the
        // centre, where the picture is placed.
        const float* r = seller ? T::SellerSlotRects[slot] : T::AuctioneerSlotRects[slot];
        const int id = std::clamp(itemIds_[slot], 0, T::ItemSlots - 1);
        std::string name = seller ? std::string(id == 4 ? "Telephone" : T::ItemNames[id]) : T::ItemNames[id];
        // Hover applies only to items not yet taken. A taken item stays in the seller's room in
        // its selected look, while in the auctioneer's room it disappears unless it is the one now
        // being auctioned.
        if (slot == hoveredItem_ && !itemTaken_[slot])
            name += "MO";
        else if (seller && itemTaken_[slot])
            name += "Selected";
        else if (!seller && itemTaken_[slot] && slot != selectedItem_)
            continue;
        DrawArt((seller ? s : a) + "SelectBoxStuff/" + name + ".png", r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
    }
    DrawArt(seller ? s + "FrontChairs.png" : a + "FrontChairs.png", seller ? 0.524414f : 0.493652f,
            seller ? 0.705729f : 0.821615f);
    DrawArt(seller ? s + "Table.png" : a + "Table.png", seller ? 0.5f : 0.488770f, seller ? 0.925781f : 0.917318f);
    // The crowd with their paddles and bids.
    for (int b = 0; b < T::Bidders; ++b) {
        const Bidder& bidder = bidders_[b];
        const std::string who = T::CrowdArt[b];
        DrawArt(a + who + "/" + who + (bidder.fidgeting ? "Blink.png" : ".png"), T::CrowdPoints[b][0],
                T::CrowdPoints[b][1]);
        // The arm and the bid belong together: an idle bidder shows neither.
        if (bidder.action != BidderIdle) {
            static const char* const arms[T::Bidders] = {"Businessman/BusinessArm", "Cowboy/CowboyHand",
                                                         "FatMan/FatArm", "Lady/LadyArm", "OldLady/OldLadyArm"};
            // Each arm picture lasts two frames: frames 0 and 1 give picture 1, frame 7 gives
            // picture 4, and from frame 10 on it stays at 6.
            const int armFrame = std::clamp(bidder.frame / 2 + 1, 1, 6);
            DrawArt(a + arms[b] + std::to_string(armFrame) + ".png", T::CrowdPoints[b][0], T::CrowdPoints[b][1] - 0.08f);
            // In the seller's multiplier stage every raised bid is read as a multiplier, whatever
            // the bidder's action. Multipliers are stored one lower than shown, so a bid of 2
            // reads "3X"; other bids are credits.
            const bool multiplier = bidder.action == BidderRaiseMultiplier || (seller && featureStage_ == SellerMultiplier);
            DrawText(bidTexts_[b].get(), multiplier ? std::to_string(bidder.bid + 1) + "X" : Money(bidder.bid));
        }
    }
    const auto overRect = [](const float (&rect)[4]) { return PointerIn(rect); };
    // The auctioneer's room is finished inside this block and returns, so the code after it serves
    // only the seller's room.
    if (!seller) {
        DrawArt(a + "AmountBox.png", 0.879883f, 0.066406f);
        // The status line is shared: here it holds the current price, in the seller's room the
        // running total, and in the scatter award its message.
        DrawText(statusLine_.get(), Money(currentPrice_));
        switch (featureStage_) {
        case AuctionPickItem:
            DrawArt(a + "SelectBoxStuff/SelectItemBox.png", 0.496094f, 0.483724f);
            break;
        case AuctionWaitBegin:
            // The hover test and the picture's centre use the same rectangle as the registered
            // control, so a change to it moves all three.
            DrawArt(a + (overRect(T::BeginRect) ? "BeginButtonBlink.png" : "BeginButton.png"),
                    T::BeginRect[0] + T::BeginRect[2] / 2.0f, T::BeginRect[1] + T::BeginRect[3] / 2.0f);
            break;
        case AuctionFirstCall:
        case AuctionSecondCall:
            DrawCallSign(a + (featureStage_ == AuctionFirstCall ? "Vellisk.png" : "GoingTwice.png"), 0.334473f,
                         0.082682f, callSignShown_ != 0, elapsed);
            break;
        case AuctionChoice:
            DrawArt(a + (overRect(T::AcceptRect) ? "AcceptBidButtonBlink.png" : "AcceptBidButton.png"),
                    T::AcceptRect[0] + T::AcceptRect[2] / 2.0f, T::AcceptRect[1] + T::AcceptRect[3] / 2.0f);
            // Without the right to pass, neither the word between the buttons nor the second
            // button appears.
            if (mayPass_) {
                DrawArt(a + "OR.png", 0.484863f, 0.446615f);
                DrawArt(a + (overRect(T::NextItemRect) ? "NextItemButtonBlink.png" : "NextItemButton.png"),
                        T::NextItemRect[0] + T::NextItemRect[2] / 2.0f, T::NextItemRect[1] + T::NextItemRect[3] / 2.0f);
            }
            break;
        case AuctionMultiplier:
            // The clamp keeps the number in the file name between 1 and 10.
            DrawArt(a + "SmallMultipliers/" + std::to_string(std::clamp(multiplierShown_, 1, 10)) + "x.png", 0.572266f,
                    0.513021f);
            break;
        case AuctionPriceShown:
        case AuctionCountUp:
        case BonusEnd: {
            // The box fades in over 765 ms, reaching a third at 255 ms. The count-up and the end
            // keep it opaque, so it does not fade in again when the stage changes.
            const float alpha =
                featureStage_ == AuctionPriceShown ? std::min(static_cast<float>(elapsed) / 3.0f, 255.0f) / 255.0f : 1.0f;
            DrawArt(a + "EndBox.png", 0.494629f, 0.473958f, alpha);
            // A negative selectedItem_ means no item, and this check keeps it from being used as
            // an index.
            if (selectedItem_ >= 0)
                DrawArt(a + "BigMultipliers/" + std::to_string(std::clamp(itemMultipliers_[selectedItem_], 1, 10)) +
                            "X.png",
                        0.572266f, 0.513021f, alpha);
            // The texts take the same alpha as the box, so they appear together with it.
            DrawText(priceText_.get(), Money(currentPrice_), alpha);
            DrawText(totalText_.get(), Money(bonusGameTotal_), alpha);
            break;
        }
        default:
            break;
        }
        return;
    }
    DrawText(statusLine_.get(), Money(bonusGameTotal_));
    if (featureStage_ == SellerPick) DrawArt(s + "SelectBoxStuff/SelectBox.png", 0.496094f, 0.483724f);
    // The final multiplier is stored one lower than shown, like the bidders' multipliers, so a
    // value of 4 picks the 5x picture. Nothing is drawn until finalReady_ is set.
    if (featureStage_ == SellerMultiplier && finalReady_)
        DrawArt(s + "Multipliers/" + std::to_string(std::clamp(finalValue_ + 1, 1, 10)) + "x.png", 0.5f, 0.45f);
    // The total box stays up from the count-up to the end, but the prompt waits for BonusEnd, the
    // stage in which the full-screen Continue control is registered.
    if (featureStage_ == SellerCountUp || featureStage_ == BonusEnd) {
        DrawText(totalText_.get(), Money(bonusGameTotal_));
        if (featureStage_ == BonusEnd) DrawArt(s + "ClickToContinue.png", 0.5f, 0.75f);
    }
}
