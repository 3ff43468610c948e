// VideoSlotBrenlock: the OilDerick's win movie over the reels, and the drilling bonus's screen: the
// reservoir, the shafts, bits and drops, the gushes and rig overlays, the side bars by state with the
// bit pictures under the mouse, the numbers, and the end box.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotBrenlockTables;

namespace {

// Turns a position in pixels of the basis size into the screen fractions the draw calls take. With
// the basis height of 768, a y of 384 becomes 0.5.
VarnixPoint Pixels(float x, float y) {
    return VarnixPoint{x / PixelBasisWidth, y / PixelBasisHeight};
}

VarnixPoint Pixels(const float (&p)[2]) {
    return Pixels(p[0], p[1]);
}

// Indexed by rig in the order of rigs_, so the middle entry belongs to the player's rig.
const char* const RigOverlays[T::RigCount] = {"RigA_Overlay.png", "RigB_Overlay.png", "RigC_Overlay.png"};
// Indexed by bit, as bits_ and BitRects are. A picture is painted over its own rectangle of the
// side bar when that bit is pointed at or picked.
const char* const BitPictures[T::BitCount] = {"PicBitA_MO.jpg", "PicBitB_MO.jpg", "PicBitC_MO.jpg"};

} // namespace

// --- the reel screen --------------------------------------------------------------------------------------------

void VideoSlotBrenlock::DrawSymbolAnimation(int animation, int reel, int row) {
    // The OilDerick's movie is the foreground layer's.
    if (animation == T::SymbolOilDerick) return;
    // Every other symbol keeps the engine's drawing in its cell.
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotBrenlock::DrawForeground() {
    // One animation object serves all the derricks on the reels, so each of them shows the same
    // frame.
    SpriteAnimation& derick = animations_[T::SymbolOilDerick];
    // Without frames there is nothing to draw, and the cells need not be searched.
    if (derick.GetFrameCount() <= 0) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            // Rows count from 1 to rows_ here, for the cells and for cellCentres alike, so both
            // must be read with the same index.
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.symbol != T::SymbolOilDerick || cell.state != CellAnimated) continue;
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            // y grows downwards, so subtracting lifts the movie: 40 pixels of 768 are about 0.052
            // of the height.
            derick.DrawAtPoint(VarnixPoint{centre.x, centre.y - T::DerickAboveCell / PixelBasisHeight});
        }
}

// --- the bonus screen ---------------------------------------------------------------------------------------------

void VideoSlotBrenlock::DrawBonusGameScreen() {
    // Layers are painted back to front, so the order of the steps decides what covers what. The
    // call also changes state: it advances the movies and tracks the bit under the mouse.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Writes a whole number into one of the text areas and draws it; an area that has not been
    // created is passed over.
    auto text = [this](int which, int64_t value) {
        if (VarnixTextArea* area = texts_[which].get()) {
            area->SetText(std::to_string(value));
            area->Draw(nullptr);
        }
    };
    // 1. The background, the oil at its level and the reservoir's rim.
    draw->DrawImageRect(BonusImage("Bonus_BG.jpg"), 0.0f, 0.0f, 1.0f, 1.0f);
    // oilLevel_ is already a fraction of the height, so only x is divided here. The rim comes
    // after the oil to cover its edge.
    draw->DrawImageAtPoint(BonusImage("Oil.jpg"), VarnixPoint{T::OilX / PixelBasisWidth, oilLevel_});
    draw->DrawImageAtPoint(BonusImage("Res_Overlay.png"), Pixels(T::ReservoirCentre));

    // 2. Shafts, bits and drops, cut to the drilling area.
    const float clipX = T::DrillArea[0] / PixelBasisWidth, clipY = T::DrillArea[1] / PixelBasisHeight;
    const float clipW = T::DrillArea[2] / PixelBasisWidth, clipH = T::DrillArea[3] / PixelBasisHeight;
    const std::string shaft = BonusImage("DrillShaft.png");
    // This height is in pixels, like rig.depth, and is divided by the basis only once the bit's
    // offset has been worked out.
    const float shaftHeight = draw->GetTextureHeight(shaft);
    for (int r = 0; r < T::RigCount; ++r) {
        const DrillRig& rig = rigs_[r];
        const float x = T::RigColumns[r] / PixelBasisWidth;
        draw->DrawImageCentredClipped(shaft, x, (rig.depth - T::ShaftAboveHead) / PixelBasisHeight, clipX, clipY,
                                      clipW, clipH);
        // A rig shows either its turning bit or, once it pumps, the drops rising in its shaft.
        if (!rig.pumping) {
            // The movie is chosen by the bit the rig drills with, not by the rig's number.
            if (VarnixBinkVideo* bit = bitMovies_[rig.bit].get()) {
                if (!bit->IsPlaying()) bit->Play(true);
                bit->Update();
                // The bit sits below rig.depth by half the difference of the two heights. A shaft
                // of 300 pixels and a movie of 100 would put it 100 pixels lower.
                bit->DrawClipped(x, (rig.depth + (shaftHeight - T::DrillBitMovieSize) / 2.0f) / PixelBasisHeight,
                                 nullptr, clipX, clipY, clipW, clipH);
            }
        } else {
            for (const OilDrop& drop : rig.drops)
                if (drop.active)
                    draw->DrawImageCentredClipped(BonusImage("PumpedOil.png"), x, drop.y / PixelBasisHeight, clipX,
                                                  clipY, clipW, clipH);
        }
    }

    // 3. The gushes playing, then the rigs over them.
    for (int r = 0; r < T::RigCount; ++r)
        if (VarnixBinkVideo* gush = gushMovies_[r].get(); gush && rigs_[r].gushPlaying && gush->IsPlaying()) {
            // Only a gush that is flagged and still playing gets here, so a finished movie leaves
            // no last frame behind.
            gush->Update();
            gush->DrawAtPoint(Pixels(T::RigCentres[r]));
        }
    // A loop of its own, so that no gush, even a neighbour's, is painted over a rig.
    for (int r = 0; r < T::RigCount; ++r)
        draw->DrawImageAtPoint(BonusImage(RigOverlays[r]), Pixels(T::RigCentres[r]));

    // 4. By state.
    const VarnixPoint mouse = GetMousePosition();
    const auto drawBitPicture = [&](int bit) {
        const float(&rect)[4] = T::BitRects[bit];
        draw->DrawImageRect(BonusImage(BitPictures[bit]), rect[0] / PixelBasisWidth, rect[1] / PixelBasisHeight,
                            rect[2] / PixelBasisWidth, rect[3] / PixelBasisHeight);
    };
    switch (bonusState_) {
    case DrillInstructions:
        draw->DrawImageAtPoint(BonusImage("FloatBox.png"), Pixels(T::FloatBoxCentre));
        draw->DrawImageAtPoint(BonusImage("Instructions_Overlay.png"), Pixels(T::FloatBoxCentre));
        text(T::TextInstructionsCount, picksLeft_);
        draw->DrawImageAtPoint(BonusImage("Pick_SideBar.jpg"), Pixels(T::SideBarCentre));
        break;
    case DrillChooseBit: {
        // Once the player's rig pumps there is no bit left to choose, so neither the side bar nor
        // the pointer check is wanted.
        if (rigs_[T::PlayerRig].pumping) break;
        draw->DrawImageAtPoint(BonusImage("Pick_SideBar.jpg"), Pixels(T::SideBarCentre));
        // The last frame's bit is kept so the sound plays on entering a rectangle only. Going from
        // -1 to 1 plays it, staying on 1 is silent, and moving on to 2 plays it again.
        const int before = bitUnderMouse_;
        bitUnderMouse_ = -1;
        for (int bit = 0; bit < T::BitCount; ++bit)
            if (IsInBitRect(bit, mouse.x, mouse.y)) {
                drawBitPicture(bit);
                bitUnderMouse_ = bit;
            }
        if (bitUnderMouse_ >= 0 && bitUnderMouse_ != before) PlayOwn(SampleMouseOver);
        break;
    }
    case DrillBitChosen:
        draw->DrawImageAtPoint(BonusImage("Pick_SideBar.jpg"), Pixels(T::SideBarCentre));
        // pickedBit_ is -1 when nothing is picked, which must not reach the picture and rectangle
        // tables.
        if (pickedBit_ >= 0) drawBitPicture(pickedBit_);
        break;
    case DrillDrilling:
    case DrillTurnEnded:
    case DrillFinalPumping:
    case DrillFinished:
        draw->DrawImageAtPoint(BonusImage("Tally_SideBar.jpg"), Pixels(T::SideBarCentre));
        text(T::TextPicks, picksLeft_);
        text(T::TextOilLeft, remainingOil_);
        // The cast drops the fraction, as the win does for each part: 12.7 drilled and 8.6 pumped
        // show as 12 and 8, which add up to 20, not 21.
        text(T::TextPlayerDrilled, static_cast<int64_t>(rigs_[T::PlayerRig].earnings));
        text(T::TextPlayerPumped, static_cast<int64_t>(rigs_[T::PlayerRig].pumped));
        text(T::TextBonusWin, bonusGameTotal_);
        break;
    default:
        break;
    }

    // 5. What each rig pumped and drilled.
    for (int r = 0; r < T::RigCount; ++r) {
        // Each rig owns two neighbouring areas, pumped first and drilled second; rig 1 uses
        // TextRigFirst + 2 and + 3.
        text(T::TextRigFirst + 2 * r, static_cast<int64_t>(rigs_[r].pumped));
        text(T::TextRigFirst + 2 * r + 1, static_cast<int64_t>(rigs_[r].earnings));
    }

    // 6. The end box with the win.
    if (bonusState_ == DrillFinished) {
        // Painted after the rigs' numbers so that the box lies over them.
        draw->DrawImageAtPoint(BonusImage("FloatBox.png"), Pixels(T::FloatBoxCentre));
        draw->DrawImageAtPoint(BonusImage("Congrats_Overlay.png"), Pixels(T::FloatBoxCentre));
        text(T::TextCongratulations, bonusGameTotal_);
    }

    // 7. For the developers' check that every control is seen: the instructions and the end box go
    // on at a click anywhere; each bit of the side bar (painted into it) is picked by a click; the
    // last pumping drains at a click.
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (bonusState_ == DrillInstructions) {
        ControlRegistry::Register(this, "Continue", wholeScreen, BonusImage("Instructions_Overlay.png"));
    } else if (bonusState_ == DrillChooseBit && !rigs_[T::PlayerRig].pumping) {
        // The registered names count from 1, so bit 0 becomes "Bit 1". The rectangle goes in as
        // table pixels, unlike wholeScreen, which is in fractions.
        for (int bit = 0; bit < T::BitCount; ++bit) {
            const float(&r)[4] = T::BitRects[bit];
            ControlRegistry::RegisterPaintedPixels(this, "Bit " + std::to_string(bit + 1),
                                                   VarnixRect{r[0], r[1], r[2], r[3]},
                                                   {BonusImage("Pick_SideBar.jpg")});
        }
    } else if (bonusState_ == DrillFinalPumping && picksLeft_ == 0 && rigs_[T::PlayerRig].pumping) {
        ControlRegistry::Register(this, "Drain", wholeScreen, BonusImage("Tally_SideBar.jpg"));
    } else if (bonusState_ == DrillFinished) {
        ControlRegistry::Register(this, "Continue", wholeScreen, BonusImage("Congrats_Overlay.png"));
    }
}
