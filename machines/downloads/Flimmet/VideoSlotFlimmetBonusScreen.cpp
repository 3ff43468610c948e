// VideoSlotFlimmet: the drum circle's screen. The beach with its band (or the tiki once it shows),
// each round's prizes, the tiki's eyes, the end screen and the win so far.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFlimmetTables;

namespace {

const VarnixPoint ScreenCentre{0.5f, 0.5f};

// Table points are pixels of the 1024 x 768 basis, and drawing takes fractions of the screen, as
// ScreenCentre does. The pixel point (512, 384) becomes (0.5, 0.5).
VarnixPoint At(const float (&pixels)[2]) {
    return MakeVector2(pixels[0] / PixelBasisWidth, pixels[1] / PixelBasisHeight);
}

std::string Art(const std::string& name) {
    return std::string(VideoSlotFlimmet::ImageFolder) + "BonusRound/" + name;
}

// The names built here must match those LoadStep passes to loadFrames, which joins the same
// prefix, FormatTwoDigits and ".png".
std::string Frame(const std::string& prefix, int frame) {
    return Art(prefix + FormatTwoDigits(frame) + ".png");
}

// min(max(elapsed x rate, 0), limit) / limit.
float FadeIn(uint32_t elapsedMs, float rate, float limit) {
    // With rate 1/3 and limit 100, 150 ms gives 50 / 100 = 0.5 and the fade is full from 300 ms
    // on. With limit 255 the full time is 765 ms at rate 1/3, 1275 ms at 0.2 and 2040 ms at 0.125.
    return std::min(std::max(static_cast<float>(elapsedMs) * rate, 0.0f), limit) / limit;
}

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

} // namespace

// The text is set anew on every draw, so one area can serve changing values. A null area draws
// nothing, which covers the time before LoadStep has made the areas and after DestroyControls.
void VideoSlotFlimmet::DrawBonusText(VarnixTextArea* area, const std::string& text, float alpha) {
    if (!area) return;
    area->SetText(text);
    const Varnix2DDrawOptions options = WithAlpha(alpha);
    area->Draw(&options);
}

// Reads the band's animation state and changes none of it. Instrument frame indexes count from 0
// and the files from 1, hence the + 1: index 0 of the bass drum shows frame 1. LoadStep loads nine
// bass drum frames and eight each for the high drum and the maraca, so the indexes must stay
// within 0 to 8 and 0 to 7.
void VideoSlotFlimmet::DrawInstruments() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(Frame("BassDrum/BassDrum.", instrumentFrames_[T::InstrumentBassDrum] + 1),
                           At(T::InstrumentPoints[T::InstrumentBassDrum]));
    draw->DrawImageAtPoint(Frame("HighDrum/HighDrum.", instrumentFrames_[T::InstrumentTenorDrum] + 1),
                           At(T::InstrumentPoints[T::InstrumentTenorDrum]));
    // The congas share one picture: the high one's frames 3 and 4, the low one's 1 and 2; at rest
    // frame 1 alone.
    const VarnixPoint congas = At(T::InstrumentPoints[T::InstrumentCongaHigh]);
    if (instrumentAnimating_[T::InstrumentCongaHigh])
        draw->DrawImageAtPoint(Frame("Bongos/Bongos.", instrumentFrames_[T::InstrumentCongaHigh] + 3), congas);
    else
        draw->DrawImageAtPoint(Frame("Bongos/Bongos.", 1), congas);
    // This has no resting branch because the test above has already drawn a conga picture at the
    // same point. When both play, the low conga's frame goes over the high one's. Both indexes
    // must stay 0 or 1, as four frames are loaded in all.
    if (instrumentAnimating_[T::InstrumentCongaLow])
        draw->DrawImageAtPoint(Frame("Bongos/Bongos.", instrumentFrames_[T::InstrumentCongaLow] + 1), congas);
    draw->DrawImageAtPoint(Art("WoodBlock.png"), At(T::InstrumentPoints[T::InstrumentWoodBlock]));
    // The clamp keeps the stick on its two loaded pictures: a stickFrame_ of -1 shows frame 1 and
    // one of 5 shows frame 2.
    draw->DrawImageAtPoint(Frame("WoodBlockStick/QuickWoodBlockStick.", std::clamp(stickFrame_, 0, 1) + 1),
                           At(T::StickPoint));
    draw->DrawImageAtPoint(Frame("Maracca/Maracca.", instrumentFrames_[T::InstrumentMaraca] + 1),
                           At(T::InstrumentPoints[T::InstrumentMaraca]));
}

// Paints one frame from back to front, so a later step covers an earlier one. It picks the
// pictures by bonusState_ but does not advance that state. The fades run on the time since
// stateTimer_, which therefore has to restart when the state changes. The unsigned subtraction
// stays right when timeGetTime wraps round to 0.
void VideoSlotFlimmet::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - stateTimer_;

    // 1. The backdrop: the tiki while it waits, else the beach and its band.
    const bool tikiIdle = bonusState_ == BonusTikiChoice || bonusState_ == BonusEyeShatter ||
                          (bonusState_ == BonusFinished && tikiShown_);
    // The finished state takes either backdrop: tikiShown_ keeps the tiki behind the end screen,
    // and without it the beach and its band stay.
    if (tikiIdle) {
        if (movies_[2]) {
            movies_[2]->Update();
            movies_[2]->DrawAtPoint(ScreenCentre);
        }
    } else if (bonusState_ == BonusTikiAppearing) {
        // Unlike the two other movies, this one gets no Update call here, just the draw.
        if (movies_[1]) movies_[1]->DrawAtPoint(ScreenCentre);
    } else {
        if (movies_[0]) {
            movies_[0]->Update();
            movies_[0]->DrawAtPoint(ScreenCentre);
        }
        DrawInstruments();
    }

    // 2 and 3. The round's frame and prizes.
    if (bonusRound_ >= 0 && bonusRound_ < T::BonusRounds) {
        // The range test above guards every table row read through r; a round outside 0 to 4
        // leaves the frame and the prizes undrawn.
        const int r = bonusRound_;
        if (bonusState_ == BonusPicking) {
            // This fade counts from fadeInStart_, not from stateTimer_, and is full after 300 ms.
            const Varnix2DDrawOptions fade = WithAlpha(FadeIn(now - fadeInStart_, 1.0f / 3.0f, 100.0f));
            draw->DrawImageAtPoint(Art("SelectOne.png"), At(T::RoundSignPoints[r]), &fade);
            draw->DrawImageAtPoint(Art("SelectionBox.png"), At(T::RoundFramePoints[r]), &fade);
            // Highlights appear only while a pick would be accepted, the same condition under
            // which RegisterBonusControls offers the items.
            if (pickInputEnabled_) {
                const VarnixPoint mouse = GetMousePosition();
                for (int i = 0; i < T::ItemsPerRound; ++i) {
                    // The rectangle is x, y, width, height in pixels and is scaled to the
                    // fractions in which the mouse position is compared. Item index 0 belongs to
                    // the picture "SelectionBox1MO.png".
                    const float(&rect)[4] = T::ItemHitRects[r][i];
                    if (IsPointInRect(mouse.x, mouse.y, rect[0] / PixelBasisWidth, rect[1] / PixelBasisHeight,
                                      rect[2] / PixelBasisWidth, rect[3] / PixelBasisHeight))
                        draw->DrawImageAtPoint(Art("SelectionBox" + std::to_string(i + 1) + "MO.png"),
                                               At(T::ItemMouseOverPoints[r][i]));
                }
            }
        } else if (bonusState_ == BonusPicked) {
            // pickedItem_ indexes the table directly, so it must already be 0 to 3 when the state
            // becomes BonusPicked.
            draw->DrawImageAtPoint(Art("SelectionBox" + std::to_string(pickedItem_ + 1) + "OC.png"),
                                   At(T::ItemPickedPoints[r][pickedItem_]));
        } else if (bonusState_ == BonusRevealing) {
            // The frame goes out as the prizes come in: its alpha is 1 at 0 ms and 0 from 765 ms,
            // the mirror of the prizes' fade below.
            const Varnix2DDrawOptions fade = WithAlpha(1.0f - FadeIn(elapsed, 1.0f / 3.0f, 255.0f));
            draw->DrawImageAtPoint(Art("SelectionBox.png"), At(T::RoundFramePoints[r]), &fade);
        }
        // One ramp serves both states, rising while revealing and falling once the round is done.
        // At 255 ms it is 85 / 255, so the prizes stand at about 0.33 in the first state and 0.67
        // in the second.
        if (bonusState_ == BonusRevealing || bonusState_ == BonusRoundDone) {
            const float in = FadeIn(elapsed, 1.0f / 3.0f, 255.0f);
            const float alpha = bonusState_ == BonusRevealing ? in : 1.0f - in;
            for (int i = 0; i < T::ItemsPerRound; ++i) {
                VarnixTextArea* area = itemTexts_[i].get();
                if (!area) continue;
                const BonusPrizeItem& item = prizes_[r][i];
                // The picked prize in colour, the others in grey; a multiplier carries its mark.
                area->SetFont(i == pickedItem_ ? bigFont_.get() : bigGreyFont_.get());
                // The four areas are shared by all rounds, so the position is worked out on each
                // draw: the value's centre less half the box gives the corner. This replaces the
                // position the area was created with.
                const VarnixRect box = area->GetRect();
                const VarnixPoint centre = At(T::ItemTextCentres[r][i]);
                area->SetPosition(centre.x - box.width / 2, centre.y - box.height / 2);
                // The ':' is the character after '9', so it picks the eleventh glyph of the big
                // fonts, which holds the multiplier's mark. A multiplier of 3 is sent as "3:".
                DrawBonusText(area, std::to_string(item.value) + (item.kind == BonusPrizeMultiplier ? ":" : ""),
                              alpha);
            }
        }
    }

    // 4 to 6. The tiki's eyes.
    const VarnixPoint eyeA = At(T::EyePoints[0]);
    const VarnixPoint eyeB = At(T::EyePoints[1]);
    // The eyes wait two seconds into the tiki's arrival and are full at 4040 ms. The test for 2000
    // also keeps the unsigned subtraction below from wrapping to a huge value.
    if (bonusState_ == BonusTikiAppearing && elapsed >= 2000) {
        const Varnix2DDrawOptions fade = WithAlpha(FadeIn(elapsed - 2000, 0.125f, 255.0f));
        draw->DrawImageAtPoint(Art("GreenEye.png"), eyeA, &fade);
        draw->DrawImageAtPoint(Art("RedEye.png"), eyeB, &fade);
    } else if (bonusState_ == BonusTikiChoice) {
        // Only the sign fades in here, over 1275 ms; the eyes are drawn at full strength from the
        // start of this state.
        const Varnix2DDrawOptions fade = WithAlpha(FadeIn(elapsed, 0.2f, 255.0f));
        draw->DrawImageAtPoint(Art("SelectEye.png"), At(T::SelectEyePoint), &fade);
        // 0 means the green eye and 1 the red one, the same numbering as tikiChoice_; another
        // value leaves both eyes plain.
        const int under = FindEyeUnderMouse();
        draw->DrawImageAtPoint(Art(under == 0 ? "GreenEyeMO.png" : "GreenEye.png"), eyeA);
        draw->DrawImageAtPoint(Art(under == 1 ? "RedEyeMO.png" : "RedEye.png"), eyeB);
    } else if (bonusState_ == BonusEyeShatter) {
        const Varnix2DDrawOptions fade = WithAlpha(FadeIn(elapsed, 0.125f, 255.0f));
        // Frame 16 is the last one loaded. Past it the chosen eye is no longer drawn, while the
        // other eye and the prize remain.
        if (shatterFrame_ <= 16) {
            if (tikiChoice_ == 0)
                draw->DrawImageAtPoint(Frame("GreenEyeShatter/GreenEyeShatter.", shatterFrame_), eyeA, &fade);
            else
                draw->DrawImageAtPoint(Frame("RedEyeShatter/RedEyeShatter.", shatterFrame_), eyeB, &fade);
        }
        // The eye that was not chosen stays whole: choice 0 breaks the green eye at eyeA and
        // leaves the red one at eyeB.
        draw->DrawImageAtPoint(Art(tikiChoice_ == 0 ? "RedEye.png" : "GreenEye.png"), tikiChoice_ == 0 ? eyeB : eyeA);
        // A guaranteed bonus takes the place of the credits on this screen, so tikiPrize_ is not
        // shown with it.
        if (guaranteedBonusPending_) {
            draw->DrawImageAtPoint(Art("GuaranteedBonus.png"), At(T::GuaranteedBonusPoint), &fade);
        } else {
            DrawBonusText(prizeText_.get(), std::to_string(tikiPrize_), fade.alpha);
            draw->DrawImageAtPoint(Art("EyeCredits.png"), At(T::EyeCreditsPoint), &fade);
        }
    }

    // 7. The end screen.
    if (bonusState_ == BonusFinished) {
        // The remaining eye, the frame, the total and the credits line share this fade and arrive
        // together after 1275 ms.
        const Varnix2DDrawOptions fade = WithAlpha(FadeIn(elapsed, 0.2f, 255.0f));
        if (tikiShown_)
            draw->DrawImageAtPoint(Art(tikiChoice_ == 0 ? "RedEye.png" : "GreenEye.png"),
                                   tikiChoice_ == 0 ? eyeB : eyeA, &fade);
        draw->DrawImageAtPoint(Art("CongratsFrame.png"), At(T::CongratsPoint), &fade);
        DrawBonusText(endText_.get(), std::to_string(bonusGameTotal_), fade.alpha);
        if (guaranteedBonusPending_)
            draw->DrawImageAtPoint(Art("CreditsPlusBonus.png"), At(T::CreditsPlusBonusPoint), &fade);
        else
            draw->DrawImageAtPoint(Art("Credits.png"), At(T::CreditsPoint), &fade);
    }

    // 8. The win so far.
    if (totalText_) {
        // The total is drawn in every state and without options, so it does not take part in the
        // fades.
        totalText_->SetText(std::to_string(bonusGameTotal_));
        totalText_->Draw(nullptr);
    }
    RegisterBonusControls();
}

// Tells the registry what can be clicked in the current state, with the bonus input handler as
// owner. Nothing is registered outside a collecting pass, during the developer's insta-spin or
// autoplay, or before LoadStep has made the handler.
void VideoSlotFlimmet::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The hit tables are in pixels and suit the two pixel calls. The "Collect" control goes
    // through Register instead, with a rectangle in screen fractions that covers everything.
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (bonusState_) {
    case BonusPicking:
        // The round's items, painted in its selection box.
        if (!pickInputEnabled_ || bonusRound_ < 0 || bonusRound_ >= T::BonusRounds) break;
        for (int i = 0; i < T::ItemsPerRound; ++i)
            ControlRegistry::RegisterPaintedPixels(
                owner, "Item " + std::to_string(i + 1), pixels(T::ItemHitRects[bonusRound_][i]),
                {Art("SelectionBox.png"), Art("SelectionBox" + std::to_string(i + 1) + "MO.png")});
        break;
    case BonusTikiChoice:
        // The eyes, once they have faded in.
        if (std::min<uint32_t>((timeGetTime() - stateTimer_) / 5, 255) < 255) break;
        // The wait above ends at 1275 ms, when the "select eye" sign is fully in: 1274 / 5 is 254
        // and still breaks, 1275 / 5 is 255 and passes.
        ControlRegistry::RegisterPixels(owner, "Green eye", pixels(T::EyeHitRects[0]),
                                        {Art("GreenEye.png"), Art("GreenEyeMO.png")});
        ControlRegistry::RegisterPixels(owner, "Red eye", pixels(T::EyeHitRects[1]),
                                        {Art("RedEye.png"), Art("RedEyeMO.png")});
        break;
    case BonusFinished:
        // The end screen goes at a click anywhere.
        ControlRegistry::Register(owner, "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, Art("CongratsFrame.png"));
        break;
    default:
        break;
    }
}
