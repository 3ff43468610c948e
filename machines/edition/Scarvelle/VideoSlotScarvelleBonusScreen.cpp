// VideoSlotScarvelle: the lawn bonus's screen. The ornaments standing on the lawn (placed at the
// mouse, scaled by depth, drawn back to front, switched between day and night art, faded away), the
// flying amounts that carry every award into the total box, the layout, the assets (loading stages
// 40 .. 95) and their release, and the drawing.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <cmath>

namespace T = VideoSlotScarvelleTables;

namespace {

VarnixPoint Centre(const VarnixRect& r) {
    return GetRectCentre(r.x, r.y, r.width, r.height);
}

} // namespace

// --- layout -----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::InitBonusLayout() {
    // Positions and sizes are fractions of the screen, with y growing downwards, so 0.859375 puts
    // the wheel's centre at pixel 660 of a screen 768 high.
    wheelHome_ = {0.5f, 0.859375f};
    overlayHome_ = {0.5f, 0.8736979f};
    arrowHome_ = {0.5f, 0.46484375f};
    segmentPoint_ = {0.50048828f, 0.59375f};
    const float digitY[4] = {0.50065106f, 0.56445313f, 0.62825519f, 0.69205731f};
    // The four digit points lie 0.0638 apart, exactly the height of digitRect_, so the digits
    // stack in a column without gap or overlap.
    for (int d = 0; d < 4; ++d)
        digitPoints_[d] = {0.50048828f, digitY[d]};
    // Unlike the other rectangles this one is centred on the origin: x is minus half the width and
    // y minus half the height. It is an offset box to be used around a digit point, not a place on
    // the screen.
    digitRect_ = {-0.01318359f, -0.03190104f, 0.02636719f, 0.06380209f};
    noticePoint_ = {0.5f, 0.5f};
    calendarPoint_ = {0.5f, 0.15234375f};
    popupCentre_ = {0.49951172f, 0.5f};
    popupUpper_ = {0.5f, 0.24739583f};
    guidePoint_ = {0.171875f, 0.46354166f};
    totalBoxPoint_ = {0.5f, 0.91536456f};
    totalRect_ = {0.30761719f, 0.84179688f, 0.38476563f, 0.08333334f};
    // The boxes are 0.1113 wide and start every 0.1230, which leaves a small gap between days. The
    // seventh starts at 0.0752 + 6 * 0.1230 = 0.8135 and ends near 0.925, still on the screen.
    for (int i = 0; i < 7; ++i)
        dayMarkRects_[i] = {0.07519531f + 0.12304688f * static_cast<float>(i), 0.10807291f, 0.11132813f, 0.08333334f};
    finalRect_ = {0.36328125f, 0.49609375f, 0.2734375f, 0.10416666f};
    awardRect_ = {0.36328125f, 0.56380206f, 0.2734375f, 0.10416666f};
    wheel_.SetTexture(Bonus("Wheel.png"));
    wheelArrow_.SetTexture(Bonus("WheelArrow.png"));
    wheelOverlay_.SetTexture(Bonus("WheelOverlay.png"));
    // Wheel, overlay and arrow get the same drop, so they stay aligned while they wait out of
    // sight. SetUpWheel parks them by the same sums, and the two places must agree.
    wheel_.SetPosition(wheelHome_.x, wheelHome_.y + WheelHiddenDrop);
    wheelOverlay_.SetPosition(overlayHome_.x, overlayHome_.y + WheelHiddenDrop);
    wheelArrow_.SetPosition(arrowHome_.x, arrowHome_.y + WheelHiddenDrop);
    guide_.SetTexture(Bonus("Guide.png"));
    guide_.SetPositionToPoint(guidePoint_);
    guide_.SetAlpha(0.0f);
    notice_.SetAlpha(0.0f);
    noticeAwardDisplay_.SetAlpha(0.0f);
    popup_.SetAlpha(0.0f);
}

// Gives the size of an ornament from how far down the lawn it stands: 0.4 at LawnTop, then growing
// in a straight line, so a depth term of 0.5 gives 0.7 and one of 1 gives 1.0. The result is not
// clamped; a caller with a y off the lawn has to limit it, as DrawBonusGameScreen does.
float VideoSlotScarvelle::LawnScale(float y) {
    return 0.6f * ((y - LawnTop) * LawnDepthPerUnit) + 0.4f;
}

// Decides both where a click may put an ornament and how the preview looks. The range test is
// written as a negation, so a coordinate that is not a number is refused too.
bool VideoSlotScarvelle::IsPlaceable(float x, float y) const {
    // Only points on the screen are looked up, and the map answers black for any pixel it lacks.
    // Without the map the whole lawn band takes ornaments.
    if (!(x >= 0.0f && x < 1.0f && y >= 0.0f && y < 1.0f)) return false;
    if (!placementMap_ || !placementMap_->IsLoaded()) return y >= LawnTop && y <= LawnBottom;
    // Only a full red value counts as lawn; a pixel with red 254 is refused, so soft edges painted
    // into the map do not take ornaments.
    return placementMap_->GetColourAt(x, y).r == 255.0f;
}

// A kind outside the table falls back to the sphere, which keeps the name lookup inside its array.
// Night art has the same name with a 2 before the extension, so the kind alone is enough to switch
// an ornament between day and night.
std::string VideoSlotScarvelle::OrnamentImage(int kind, bool night) const {
    if (kind < 0 || kind >= KindCount) kind = T::OrnamentSphere;
    return Bonus(std::string("Ornament_") + T::OrnamentNames[kind] + (night ? "2.png" : ".png"));
}

// --- ornaments --------------------------------------------------------------------------------------------

void VideoSlotScarvelle::PlaceOrnament(int kind) {
    const VarnixPoint mouse = GetMousePosition();
    PlaceOrnamentAt(kind, mouse.x, mouse.y);
}

// Stands one ornament on the lawn and starts its award on the way to the total. It does not ask
// IsPlaceable, so callers must have checked the point or chosen it themselves, and it leaves
// ornamentsToPlace_ for them to count down. bonusTotal_ is unchanged until the amount lands.
void VideoSlotScarvelle::PlaceOrnamentAt(int kind, float x, float y) {
    PlacedOrnament ornament;
    ornament.kind = kind;
    ornament.image.SetTexture(OrnamentImage(kind, false));
    const float scale = LawnScale(y);
    float height = 0.0f;
    // The texture height in pixels becomes a fraction of a 768-high screen and shrinks with depth:
    // 192 pixels at scale 0.7 give 192 / 768 * 0.7 = 0.175. Without a draw manager the height
    // stays 0 and the image is centred on the point itself.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        height = draw->GetTextureHeight(OrnamentImage(kind, false)) * (1.0f / 768.0f) * scale;
    // The given y is where the foot stands, while the image is placed by its centre, so it is
    // raised by half its height. In the example above that is 0.0875.
    const VarnixPoint at{x, y - height / 2.0f};
    ornament.image.SetPositionToPoint(at);
    ornament.image.SetScale(scale);
    ornament.image.SetAlpha(1.0f);
    placedOrnaments_.push_back(std::move(ornament));
    // Drawing runs from first to last, so a greater y must come later to cover what stands behind
    // it. The key is the centre of the image, not its foot, and ornaments with equal y may end in
    // either order. ResolveNotice also depends on this order when it takes the first half away.
    std::sort(placedOrnaments_.begin(), placedOrnaments_.end(),
              [](const PlacedOrnament& a, const PlacedOrnament& b) { return a.image.y < b.image.y; });
    PlayOwn(placeSound_.get());
    // The award comes from the table SetUpWheel made for the day; an unknown kind still gets an
    // amount on the screen, but one worth 0.
    const int award = kind >= 0 && kind < KindCount ? kindAwards_[kind] : 0;
    AddSpriteRecord(at, false, award);
}

void VideoSlotScarvelle::DrawPlacedOrnaments() {
    for (PlacedOrnament& o : placedOrnaments_)
        o.image.Draw();
}

// Runs for 1200, as long as the background's own cross-fade in BeginNight, so lawn and ornaments
// change together.
void VideoSlotScarvelle::ShowNightOrnaments() {
    for (PlacedOrnament& o : placedOrnaments_)
        o.image.CrossFadeTo(0.0f, 1.0f, 1200, OrnamentImage(o.kind, true));
}

void VideoSlotScarvelle::ShowDayOrnaments() {
    for (PlacedOrnament& o : placedOrnaments_)
        o.image.CrossFadeTo(0.0f, 1.0f, 1200, OrnamentImage(o.kind, false));
}

// Moves each ornament that was told to leave from fading to faded to erased, and returns how many
// are still on their way out. LawnOrnamentsLeaving waits for 0 before night falls.
int VideoSlotScarvelle::UpdatePlacedOrnaments() {
    int fading = 0;
    for (auto it = placedOrnaments_.begin(); it != placedOrnaments_.end(); ++it) {
        // Erasing invalidates the iterator, so the call removes one ornament and returns at once;
        // the ornaments after it miss one update. The added 1 keeps the result above 0 while
        // others may still need removing. Three fades that end together return 3, then 1, 1, 1,
        // and then 0.
        if (it->faded) {
            placedOrnaments_.erase(it);
            return fading + 1;
        }
        if (it->fading) {
            ++fading;
            if (!it->image.IsAnimating()) {
                it->fading = false;
                it->faded = true;
            }
        }
        it->image.Update();
    }
    return fading;
}

void VideoSlotScarvelle::ClearPlacedOrnaments() {
    placedOrnaments_.clear();
}

// --- flying amounts ---------------------------------------------------------------------------------------

void VideoSlotScarvelle::AddSpriteRecord(const VarnixPoint& at, bool withColon, int32_t credits) {
    // Creates an amount that starts at the given point and carries its credits until
    // UpdateSpriteRecords adds them to bonusTotal_. Dropping a record before then would lose the
    // award, which is why LandAmountsAtOnce adds the amounts before it clears the list.
    SpriteRecord record;
    record.state = SpriteRecord::StateWaiting;
    record.amount = credits;
    record.showSign = withColon ? 1 : 0;
    const uint32_t now = timeGetTime();
    record.created = now;
    record.createdAgain = now;
    record.delay = 0;
    // The text area lives on the heap because the sprite keeps a plain pointer to it. Moving the
    // record into the vector, or the vector growing, moves only the owner and leaves that address
    // valid.
    record.textArea = std::make_unique<VarnixTextArea>();
    record.textArea->Create(totalRect_.x, totalRect_.y, totalRect_.width, totalRect_.height);
    record.textArea->SetFont(largeFont_.get());
    record.textArea->SetAlignment(TextAlignCentre | TextAlignMiddle);
    // The colon is the glyph after 9, the eleventh cell of the large font, so no other character
    // can follow the digits.
    record.textArea->SetText(std::to_string(credits) + (withColon ? ":" : ""));
    record.sprite.SetTextArea(record.textArea.get());
    record.sprite.SetPositionToPoint(at);
    // The amount stays invisible while it waits; the move and the fade-in start together in
    // UpdateSpriteRecords.
    record.sprite.SetAlpha(0.0f);
    spriteRecords_.push_back(std::move(record));
    PlayCreditsSound(credits);
}

// Takes each amount through waiting, flying, fading out and finished, and returns how many are
// still under way. An amount that finishes in this call is already in bonusTotal_ and no longer
// counted, so LawnPlacing can take 0 as the sign that the day's awards are all in.
int VideoSlotScarvelle::UpdateSpriteRecords() {
    const uint32_t now = timeGetTime();
    int active = 0;
    // Finished records are only counted inside the loop and removed after it, because erasing
    // would shift the records the loop is walking over.
    int finished = 0;
    for (SpriteRecord& r : spriteRecords_) {
        r.sprite.Update();
        switch (r.state) {
        case SpriteRecord::StateWaiting:
            // The unsigned difference stays right when the clock wraps past its 32-bit end. A
            // negative delay is raised to 0, since as an unsigned number it would be a wait of
            // weeks.
            if (now - r.created > static_cast<uint32_t>(std::max(r.delay, 0))) {
                r.state = SpriteRecord::StateRunning;
                r.sprite.MoveToPoint(Centre(totalRect_), 650);
                r.sprite.FadeFromTo(0.0f, 1.0f, 100);
            }
            break;
        case SpriteRecord::StateRunning:
            // The flight of 650 outlasts the fade-in of 100, so the end of the move, not of the
            // fade, is what starts the fade-out.
            if (!r.sprite.IsMoving()) {
                r.state = SpriteRecord::StateRising;
                r.sprite.FadeFromTo(1.0f, 0.0f, 250);
            }
            break;
        case SpriteRecord::StateRising:
            if (!r.sprite.IsAnimating()) {
                r.state = SpriteRecord::StateFinished;
                // The one place where an amount enters the total in normal play. The state is
                // Finished from here on, so CreditsInFlight and LandAmountsAtOnce skip the record
                // and cannot count it twice.
                bonusTotal_ += r.amount;
                ++finished;
            }
            break;
        default:
            break;
        }
        if (r.state == SpriteRecord::StateWaiting || r.sprite.IsMoving() || r.sprite.IsAnimating()) ++active;
    }
    // Each arrival removes the first finished record.
    for (; finished > 0; --finished)
        RemoveFirstSpriteRecordOfKind5(spriteRecords_);
    return active;
}

// Picks one of five sounds by size. The Special award takes the last one; any other amount is
// measured against the largest ordinary award in four steps. With a largest award of 200, 40 gives
// 0.8 and so index 0, 100 gives 2, and 200 gives 4. Notice awards can be far larger, and the clamp
// holds them at 4.
int VideoSlotScarvelle::CreditsSoundIndex(int32_t credits) const {
    if (credits == kindAwards_[T::OrnamentSpecial]) return 4;
    int32_t largest = 0;
    for (int k = 0; k < KindCount; ++k)
        if (k != T::OrnamentSpecial) largest = std::max(largest, kindAwards_[k]);
    // With no ordinary award above 0 there is nothing to measure against, and the division below
    // would be by zero.
    if (largest <= 0) return 0;
    const double share = static_cast<double>(credits) / static_cast<double>(largest) * 4.0;
    return std::clamp(static_cast<int>(share), 0, 4);
}

// An empty slot means that this sound stays silent. A filled one is replaced by a fresh sample
// opened from its file, so its previous sample is destroyed. Files are numbered from 1, so index 0
// opens SVLCredits1.
void VideoSlotScarvelle::PlayCreditsSound(int32_t credits) {
    const int k = CreditsSoundIndex(credits);
    if (!creditsSounds_[k]) return;
    creditsSounds_[k] = std::make_unique<VarnixSample>();
    creditsSounds_[k]->OpenStreamString(std::string(SoundFolder) + "Bonus/SVLCredits" + std::to_string(k + 1) + ".ogg",
                                        SoundGroupEffects);
    creditsSounds_[k]->Play(100);
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::DrawBonusGameScreen() {
    // Later draws cover earlier ones: the wheel passes in front of the ornaments, the pop-up and
    // the notice lie over the total box, and the flying amounts come last so that nothing hides
    // them.
    background_.Draw();
    calendar_.Draw();
    for (VarnixMovingTexture& mark : dayMarks_)
        mark.Draw();
    DrawPlacedOrnaments();
    DrawWheel();
    guide_.Draw();
    // The next ornament follows the mouse as a preview until the last one is placed; while the
    // last amounts are still flying nothing hangs on the mouse.
    if (bonusState_ == LawnPlacing && ornamentsToPlace_ > 0) {
        const VarnixPoint mouse = GetMousePosition();
        // Off the lawn the scale is held at its end values, because LawnScale would go on
        // shrinking or growing without limit.
        const float scale = mouse.y < LawnTop ? 0.4f : mouse.y > LawnBottom ? 1.0f : LawnScale(mouse.y);
        // The dimmed preview tells the player that a click here will be refused; OnBonusInput
        // makes the same test.
        const float alpha = IsPlaceable(mouse.x, mouse.y) ? 1.0f : 0.45f;
        const std::string image = OrnamentImage(segmentKinds_[selectedSegment_], false);
        float height = 0.0f;
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            height = draw->GetTextureHeight(image) * (1.0f / 768.0f) * scale;
        preview_.SetTexture(image);
        // Raised by half its height just as in PlaceOrnamentAt, so the ornament lands exactly
        // where the preview showed it. Change one and the other must follow.
        preview_.SetPosition(mouse.x, mouse.y - height / 2.0f);
        preview_.SetScale(scale);
        preview_.SetAlpha(alpha);
        preview_.Draw();
        if (remainingText_) {
            remainingText_->SetText(std::to_string(ornamentsToPlace_));
            // The number's offset from the mouse shrinks with the ornament, so it keeps its place
            // on the image at every depth. At scale 1 it sits 0.0169 of the screen lower, 13
            // pixels of 768.
            remainingText_->SetCentre(mouse.x + 0.0341796875f * scale, mouse.y + 0.016927084f * scale);
            remainingText_->SetAlpha(alpha);
            remainingText_->Draw(nullptr);
        }
    }
    totalBox_.Draw();
    if (totalText_) {
        totalText_->SetAlpha(totalBox_.GetAlpha());
        totalText_->Draw(nullptr);
    }
    popup_.Draw();
    if (bonusState_ == LawnFinalPopup && finalTotalText_) {
        finalTotalText_->SetAlpha(popup_.GetAlpha());
        finalTotalText_->Draw(nullptr);
    }
    notice_.Draw();
    noticeAwardDisplay_.Draw();
    DrawSpriteRecords(spriteRecords_);
    RegisterBonusControls();
}

void VideoSlotScarvelle::RegisterBonusControls() {
    // The conditions below repeat those in OnBonusInput, which ignores clicks while the pop-up,
    // wheel or notice is animating. A change to one has to be made in the other, or the check
    // would list controls that do not answer.
    if (!ControlRegistry::IsCollecting() || InstaBonus() || phase_ != PhaseBonusGame) return;
    // For the developers' check that every control is seen: the welcome, a notice and the final
    // pop-up go on at a click anywhere once they show; the wheel spins at a click once it has
    // arrived; while ornaments are placed, the lawn (painted into the background) takes them.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case LawnWelcome:
    case LawnFinalPopup:
        if (!popup_.IsAnimating()) ControlRegistry::Register(this, "Continue", wholeScreen, popup_.GetTextureName());
        break;
    case LawnReadyToSpin:
        if (!wheel_.IsAnimating()) ControlRegistry::Register(this, "Spin", wholeScreen, popup_.GetTextureName());
        break;
    case LawnPlacing:
        if (ornamentsToPlace_ > 0)
            ControlRegistry::RegisterPainted(this, "Lawn", VarnixRect{0.0f, LawnTop, 1.0f, LawnBottom - LawnTop},
                                             {background_.GetTextureName()});
        break;
    case LawnNoticeShown:
        if (!notice_.IsAnimating()) ControlRegistry::Register(this, "Continue", wholeScreen, notice_.GetTextureName());
        break;
    default:
        break;
    }
}

void VideoSlotScarvelle::DrawForeground() {
    // Movies advance only here, as they are drawn. Each reel has six of them, and rows beyond the
    // last visible cell are drawn at that last cell, so the lookup of the centre stays inside the
    // reel.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 0; row < 6; ++row) {
            VarnixBinkVideo* movie = wildLandMovies_[reel][row].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
            if (!draw) continue;
            const VarnixPoint at = layout_.cellCentres[reel][std::min(row, CellsPerReel - 1)];
            VarnixMovingTexture cell;
            cell.SetBinkVideo(movie);
            cell.SetPositionToPoint(at);
            cell.Draw();
        }
    }
}

// --- assets -----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::LoadBonusStep() {
    // Each call does the work of one stage and moves loadProgress_ on by 5. The order matters: the
    // fonts made at stage 40 are handed as plain pointers to the text areas of stages 45, 80 and
    // 85.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [this, draw](const std::string& name) {
        // The name is noted even when there is no draw manager; UnloadBonusTextures walks this
        // list to release what was loaded here.
        bonusImages_.push_back(name);
        if (draw) draw->LoadTexture(name, "General");
    };
    // Both fonts: the ten digits from "0" and ":" in one row of eleven cells, each glyph a cell wide.
    static const int SmallWidths[11] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    static const int LargeWidths[11] = {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36};
    auto makeText = [](const VarnixRect& r, VarnixBitmapFont* font) {
        auto text = std::make_unique<VarnixTextArea>();
        text->Create(r.x, r.y, r.width, r.height);
        text->SetFont(font);
        text->SetAlignment(TextAlignCentre | TextAlignMiddle);
        text->SetText(std::string());
        return text;
    };
    switch (loadProgress_) {
    case 40: {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetName("BonusRoundInputPanel");
        panel->SetCallback(this, BonusInputCallback);
        // The panel is created deaf to input, so clicks cannot reach OnBonusInput until it is
        // enabled.
        panel->SetInputEnabled(false);
        // A panel left from an earlier load is taken out of the children before the new one
        // replaces it, so the parent does not keep a pointer to a destroyed child.
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(panel);
        AddChild(bonusGameInput_.get());
        smallFont_ = std::make_unique<VarnixBitmapFont>();
        smallFont_->LoadFromImage(SmallFontImage, 11, 11, '0', SmallWidths);
        largeFont_ = std::make_unique<VarnixBitmapFont>();
        largeFont_->LoadFromImage(LargeFontImage, 11, 11, '0', LargeWidths);
        totalText_ = makeText(totalRect_, largeFont_.get());
        finalTotalText_ = makeText(finalRect_, largeFont_.get());
        break;
    }
    case 45:
        for (auto& text : digitTexts_)
            text = makeText(digitRect_, largeFont_.get());
        break;
    case 50:
        load(Bonus("Background_Day.jpg"));
        load(Bonus("Background_Night.jpg"));
        // The three calendars match the 3 to 5 Bonus symbols that StartBonusGame clamps its count
        // to.
        for (int n = 3; n <= 5; ++n)
            load(Bonus("Calendar_Bonus" + std::to_string(n) + ".png"));
        break;
    case 55:
        for (int k = 0; k < KindCount; ++k) {
            load(OrnamentImage(k, false));
            load(OrnamentImage(k, true));
        }
        break;
    case 60:
        for (const char* notice : T::NoticeNames)
            load(Bonus(std::string("Notices/") + notice + ".png"));
        for (const char* kind : T::OrnamentNames)
            load(Bonus(std::string("Wheel/") + kind + ".png"));
        break;
    case 65:
        for (const char* name : {"Wheel.png", "WheelArrow.png", "WheelOverlay.png", "X.png", "TotalBonus.png"})
            load(Bonus(name));
        wheel_.SetTexture(Bonus("Wheel.png"));
        wheelArrow_.SetTexture(Bonus("WheelArrow.png"));
        wheelOverlay_.SetTexture(Bonus("WheelOverlay.png"));
        break;
    case 70:
        for (const char* name : {"Popup_Welcome.png", "Popup_Spin.png", "Popup_Place.png", "Popup_FinalBonus.png"})
            load(Bonus(name));
        break;
    case 75:
        placementMap_ = std::make_unique<VarnixByteMap>();
        placementMap_->Load(PlacementMapName, true);
        break;
    case 80:
        noticeAwardText_ = makeText(awardRect_, largeFont_.get());
        // The display keeps a plain pointer to the text owned by noticeAwardText_, so
        // DestroyControls has to detach it before the text is freed.
        noticeAwardDisplay_.SetTextArea(noticeAwardText_.get());
        break;
    case 85:
        // The rectangle matters only for its size here: the text is centred anew beside the mouse
        // each time it is drawn.
        remainingText_ = makeText(awardRect_, smallFont_.get());
        break;
    case 90:
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            for (int row = 0; row < 6; ++row) {
                auto movie = std::make_unique<VarnixBinkVideo>();
                // Each cell gets its own movie under its own name, so one can play without the
                // others; reel 2, row 3 becomes number 2 * 6 + 3 = 15.
                movie->Open(std::string(FileFolder) + "Gfx/Symbols/WildAnim.bik",
                            "BonusTriggerLANDBINK" + std::to_string(reel * 6 + row), true);
                wildLandMovies_[reel][row] = std::move(movie);
            }
        }
        break;
    case 95:
        load(Bonus("Guide.png"));
        break;
    default:
        // Any other progress value leaves loadProgress_ as it is, so only a stage handled above
        // moves the loading on from here.
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotScarvelle::DestroyControls() {
    // The engine drops its groups, the bonus panel (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    ClearSpriteRecords(spriteRecords_);
    // Detached first, because the text it points to is freed a few lines below.
    noticeAwardDisplay_.SetTextArea(nullptr);
    smallFont_.reset();
    largeFont_.reset();
    totalText_.reset();
    finalTotalText_.reset();
    noticeAwardText_.reset();
    remainingText_.reset();
    for (auto& text : digitTexts_)
        text.reset();
    placementMap_.reset();
    for (auto& reel : wildLandMovies_)
        for (auto& movie : reel)
            movie.reset();
}

void VideoSlotScarvelle::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

void VideoSlotScarvelle::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw)
        for (const std::string& name : bonusImages_)
            draw->UnloadTexture(name);
    // Emptied even without a draw manager, so a second call releases nothing twice and a later
    // load starts a new list.
    bonusImages_.clear();
}
