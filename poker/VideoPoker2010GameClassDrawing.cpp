// The look of the table: its images and texts, the staged loading, and the drawing of a frame.
#include "poker/VideoPoker2010GameClass.h"

#include "app/PlayerRoster.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "poker/VideoPokerPayTables.h"

namespace VS = VideoPokerScreen;

namespace {

// Builds the table's pictures and texts and paints them each frame from the current game state.
// CreateDrawables makes empty image objects, LoadStep fills them one stage per call and creates
// the font, texts and money box, and ReleaseDrawables frees it all. Draw paints the table, then
// the open money panel, then the player frames; within the table, the pay table comes before the
// cards and the hover pictures come last. Positions are in the 800 x 600 space and are divided
// down to fractions of the screen for texts and registered controls. Most drawing skips a missing
// object, so a partly loaded table can be drawn.
constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;     // 17
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle; // 18
constexpr int AlignRightMiddle = TextAlignRight | TextAlignMiddle;   // 20

// Marks the pays in the current bet's column, apart from the winning cell, which is white.
const VarnixColour Orange(254.0f / 255.0f, 147.0f / 255.0f, 33.0f / 255.0f, 1.0f);

// The font is passed as a plain pointer and remains owned by the screen's font_, so it has to
// exist before any text is made.
std::unique_ptr<VarnixTextArea> MakeText(const VideoPokerRect& r, VarnixBitmapFont* font, const VarnixColour& colour,
                                         int alignment) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(r.x / Varnix2DDrawableObject::SpaceWidth, r.y / Varnix2DDrawableObject::SpaceHeight,
                 r.width / Varnix2DDrawableObject::SpaceWidth, r.height / Varnix2DDrawableObject::SpaceHeight);
    area->SetFont(font);
    area->SetTextColour(colour);
    area->SetAlignment(alignment);
    return area;
}

// An image object that CreateDrawables hasn't made is skipped without a message, so loading before
// creation leaves that picture absent.
void Load(const std::unique_ptr<Varnix2DDrawableObject>& image, const std::string& name) {
    if (image) image->LoadTexture(name);
}

void DrawAt(const std::unique_ptr<Varnix2DDrawableObject>& image, int x, int y) {
    if (image) image->Draw(x, y);
}

bool InRect(float x, float y, const VideoPokerRect& r) {
    return IsPointInRect(x, y, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                         static_cast<float>(r.height));
}

// A rectangle of the 800 x 600 space in screen units.
VarnixRect ToScreen(const VideoPokerRect& r) {
    return VarnixRect{static_cast<float>(r.x) / Varnix2DDrawableObject::SpaceWidth,
                      static_cast<float>(r.y) / Varnix2DDrawableObject::SpaceHeight,
                      static_cast<float>(r.width) / Varnix2DDrawableObject::SpaceWidth,
                      static_cast<float>(r.height) / Varnix2DDrawableObject::SpaceHeight};
}

// Gives an empty name for a missing image, so controls can be registered before everything is
// loaded.
std::string TextureOf(const std::unique_ptr<Varnix2DDrawableObject>& image) {
    return image ? image->GetTextureName() : std::string();
}

} // namespace

// --- layout and image objects ----------------------------------------------------------------------------

void VideoPoker2010GameClass::InitLayout() {
    for (int k = 0; k < HandSize; ++k)
        cardRects_[k] = VS::CardRect(k);
    // Later code indexes variantRects_ by variant number, so VariantButtons must follow the order
    // of the variant values.
    for (int v = 0; v < VideoPokerVariantCount; ++v)
        variantRects_[v] = VS::VariantButtons[v];
}

void VideoPoker2010GameClass::ClearDrawablePointers() {
    // The screen owns its images and texts through owning pointers: setting one to null frees it.
    ReleaseDrawables();
}

void VideoPoker2010GameClass::CreateDrawables() {
    auto make = [](std::unique_ptr<Varnix2DDrawableObject>& image) {
        // Assigning a new object frees the one held before, so creating twice doesn't leak, but
        // textures already loaded are lost and LoadStep has to fill them again.
        image = std::make_unique<Varnix2DDrawableObject>();
    };
    make(background_);
    make(variantHighlight_);
    for (auto& frames : cardImages_)
        for (auto& image : frames)
            make(image);
    for (auto& image : backFrames_)
        make(image);
    for (auto& image : creditHeadings_)
        make(image);
    for (auto& image : litCreditHeadings_)
        make(image);
    make(litColumnBacking_);
    for (auto& image : hoverImages_)
        make(image);
    make(heldLabel_);
    for (auto& image : handHeadings_)
        make(image);
    make(resultLabel_);
    make(winFrame_);
    make(autoHoldMark_);
    for (auto& image : denominations_)
        make(image);
    make(insertMoneyPanel_);
}

void VideoPoker2010GameClass::ReleaseDrawables() {
    // The box is taken off the child list before it is freed; otherwise the list would keep a
    // pointer to a deleted object.
    if (insertBox_) RemoveChild(insertBox_.get());
    insertBox_.reset();
    background_.reset();
    variantHighlight_.reset();
    for (auto& frames : cardImages_)
        for (auto& image : frames)
            image.reset();
    for (auto& image : backFrames_)
        image.reset();
    for (auto& image : creditHeadings_)
        image.reset();
    for (auto& image : litCreditHeadings_)
        image.reset();
    litColumnBacking_.reset();
    for (auto& image : hoverImages_)
        image.reset();
    heldLabel_.reset();
    for (auto& image : handHeadings_)
        image.reset();
    resultLabel_.reset();
    winFrame_.reset();
    autoHoldMark_.reset();
    for (auto& image : denominations_)
        image.reset();
    insertMoneyPanel_.reset();
    for (auto& row : payCells_)
        for (auto& cell : row)
            cell.reset();
    betMeter_.reset();
    creditMeter_.reset();
    balanceText_.reset();
    // Released last, because the money box, pay cells and meters were all given this font's
    // pointer.
    font_.reset();
}

// --- staged loading ---------------------------------------------------------------------------------------

void VideoPoker2010GameClass::LoadStep() {
    // The progress value is also the stage number: each case does its work and sets the value that
    // selects the next case. A stage added or renumbered must keep that chain intact, or loading
    // stops in the default branch. Going from 0 to 100 takes 14 calls, and calls after that do
    // nothing.
    switch (loadProgress_) {
    case 0:
        loadProgress_ = 1;
        break;
    case 1:
        Load(background_, VS::ImagePath(VS::Background));
        loadProgress_ = 5;
        break;
    case 5:
        // Loads the highlight for the variant in play and no other, so a variant switch has to
        // load this image again.
        Load(variantHighlight_, VS::ImagePath(VS::VariantSelectImages[variant_]));
        for (int j = 0; j < VS::CardImageCount; ++j)
            for (int f = 1; f <= VS::CardFrameCount; ++f)
                Load(cardImages_[j][f - 1], VS::CardImageName(j, f));
        loadProgress_ = 10;
        break;
    case 10:
        for (int f = 1; f <= 5; ++f)
            Load(backFrames_[f - 1], VS::CardBackFrameName(f));
        loadProgress_ = 15;
        break;
    case 15:
        for (int b = 1; b <= 5; ++b)
            Load(creditHeadings_[b - 1], VS::CreditHeadingName(b, false));
        loadProgress_ = 20;
        break;
    case 20:
        for (int b = 1; b <= 5; ++b)
            Load(litCreditHeadings_[b - 1], VS::CreditHeadingName(b, true));
        loadProgress_ = 25;
        break;
    case 25:
        Load(litColumnBacking_, VS::ImagePath(VS::LitColumnBacking));
        for (int i = 0; i < VS::HoverImageCount; ++i)
            Load(hoverImages_[i], VS::ImagePath(VS::HoverImages[i]));
        Load(heldLabel_, VS::ImagePath(VS::HeldLabel));
        loadProgress_ = 30;
        break;
    case 30:
        // Headings are stored by hand, not by pay row, so variants that place the same hand in
        // different rows share one image.
        for (int h = 0; h < PokerHandCount; ++h)
            Load(handHeadings_[h], VS::ImagePath(std::string("PayoutHeadings/") + VS::HandHeadingImages[h]));
        loadProgress_ = 35;
        break;
    case 35:
        Load(resultLabel_, VS::ImagePath(VS::ResultLabel));
        Load(winFrame_, VS::ImagePath(VS::WinFrame));
        Load(autoHoldMark_, VS::ImagePath(VS::AutoHoldMark));
        loadProgress_ = 40;
        break;
    case 40:
        for (int i = 0; i < VS::DenominationImageCount; ++i)
            Load(denominations_[i], VS::ImagePath(VS::DenominationImages[i]));
        loadProgress_ = 50;
        break;
    case 50:
        // Has to come before the stages at 60, 70 and 80, which hand this font to the texts and
        // the box.
        font_ = std::make_unique<VarnixBitmapFont>();
        font_->LoadIniFile(VS::FontFile);
        font_->TrimEmptyRows(1, 0);
        loadProgress_ = 60;
        break;
    case 60:
        // Makes cells for the largest possible table. DrawPayTable fills them from the top, and a
        // variant with fewer hands leaves the last rows undrawn.
        for (int r = 0; r < VideoPokerRowCount; ++r)
            for (int c = 0; c < 5; ++c)
                payCells_[r][c] = MakeText(VS::PayCellRect(c, r), font_.get(), VarnixColour::White(), AlignRightMiddle);
        loadProgress_ = 70;
        break;
    case 70:
        betMeter_ = MakeText(VS::BetMeterRect, font_.get(), VarnixColour::White(), AlignCentreMiddle);
        loadProgress_ = 80;
        break;
    case 80: {
        Load(insertMoneyPanel_, VS::ImagePath(VS::InsertMoneyPanel));
        creditMeter_ = MakeText(VS::CreditMeterRect, font_.get(), VarnixColour::White(), AlignCentreMiddle);
        const VideoPokerRect& r = VS::InsertMoneyBoxRect;
        insertBox_ = std::make_unique<VarnixEditBox>(keyboard_);
        insertBox_->Create(r.x / Varnix2DDrawableObject::SpaceWidth, r.y / Varnix2DDrawableObject::SpaceHeight,
                           r.width / Varnix2DDrawableObject::SpaceWidth, r.height / Varnix2DDrawableObject::SpaceHeight,
                           font_.get(), VS::InsertMoneyBoxMaxLength, EditInputMoney, EditCursorBlink);
        insertBox_->SetTextColour(VarnixColour::Red());
        insertBox_->SetFocus();
        insertBox_->SetAlignment(AlignLeftMiddle);
        // The screen passes itself as the context, because the callback is static and has no
        // object of its own.
        insertBox_->SetCallback(this, OnInsertMoneyEvent);
        // Makes the box a child of the screen, while insertBox_ still owns it; ReleaseDrawables
        // undoes this before freeing it.
        AddChild(insertBox_.get(), false);
        balanceText_ = MakeText(VS::BalanceTextRect, font_.get(), VarnixColour::Red(), AlignLeftMiddle);
        // Comes after the box and balance text are made, so the panel has its contents when it
        // opens. A freshly loaded table therefore starts with the money panel showing.
        OpenInsertMoneyPanel();
        loadProgress_ = LoadDone;
        Platform::LogLine(std::string("Video poker: loaded, playing ") + VideoPokerVariantName(variant_));
        break;
    }
    default:
        break;
    }
}

// --- a frame ---------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::Draw() {
    DrawTable();
    // The panel is painted after the table so that it covers it, and its box and balance text go
    // on top of the panel picture.
    if (panelOpen_) {
        DrawAt(insertMoneyPanel_, VS::InsertMoneyPanelPoint.x, VS::InsertMoneyPanelPoint.y);
        if (insertBox_) insertBox_->Draw(nullptr);
        if (balanceText_) balanceText_->Draw(nullptr);
    }
    RegisterTableControls();
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->DrawFrames(false);
}

void VideoPoker2010GameClass::RegisterTableControls() const {
    // Leaves early in ordinary frames, before any names or texture strings are built.
    if (!ControlRegistry::IsCollecting()) return;
    if (panelOpen_ && insertBox_)
        ControlRegistry::RegisterPainted(insertBox_.get(), "InsertMoneyBox", ToScreen(VS::InsertMoneyBoxRect),
                                         {TextureOf(insertMoneyPanel_)});
    // The table's buttons are painted on its background; the hover images only light them up.
    const std::string background = TextureOf(background_);
    // Betting, leaving, buying credits, auto-hold and variant choice are listed between hands
    // only, not while cards are turning or being held.
    const bool readyOrResult = state_ == PokerReady || state_ == PokerResult;
    if (readyOrResult) {
        struct Area {
            const char* name;
            // Refers to the layout constant instead of copying it, so an entry must name a
            // rectangle that outlives this array.
            const VideoPokerRect& rect;
            std::string over; // what the table draws over the area at rest
        };
        const Area areas[] = {
            {"BetOne", VS::BetOneButton, ""},
            {"BetMax", VS::BetMaxButton, ""},
            {"Exit", VS::ExitButton, ""},
            {"InsertMoney", VS::InsertMoneyButton, ""},
            {"AutoHold", VS::AutoHoldToggle, autoHold_ ? TextureOf(autoHoldMark_) : std::string()},
        };
        for (const Area& area : areas)
            ControlRegistry::RegisterPainted(this, area.name, ToScreen(area.rect), {background, area.over});
        for (int v = 0; v < VideoPokerVariantCount; ++v)
            ControlRegistry::RegisterPainted(this, VideoPokerVariantName(static_cast<VideoPokerVariant>(v)),
                                             ToScreen(variantRects_[v]),
                                             {background, v == variant_ ? TextureOf(variantHighlight_) : std::string()});
    }
    // Stays listed while cards are held, because the same button then draws the replacements.
    if (readyOrResult || state_ == PokerHolding)
        ControlRegistry::RegisterPainted(this, "DealDraw", ToScreen(VS::DealDrawButton), {background});
    if (state_ == PokerReady)
        ControlRegistry::RegisterPainted(this, "Denomination", ToScreen(VS::DenominationZone),
                                         {background, TextureOf(denominations_[denominationIndex_])});
}

void VideoPoker2010GameClass::DrawTable() {
    const uint32_t now = timeGetTime();
    // The unsigned difference stays correct when the millisecond clock wraps to zero. All lights
    // share one start time, so they go out together: lit at 1000, they are cleared in the first
    // frame from 1201 on.
    if (now - lightTime_ > ButtonLightMs) {
        anyLit_ = 0;
        lights_.fill(0);
    }
    DrawAt(background_, 0, 0);
    DrawAt(variantHighlight_, variantRects_[variant_].x, variantRects_[variant_].y);
    DrawAt(denominations_[denominationIndex_], VS::DenominationPoint.x, VS::DenominationPoint.y);
    if (betMeter_) {
        // Shows handBet_, the same value that picks the lit column in DrawPayTable, so meter and
        // column agree.
        betMeter_->SetText(std::to_string(handBet_));
        betMeter_->Draw(nullptr);
    }
    if (creditMeter_) {
        creditMeter_->SetText(std::to_string(credits_));
        creditMeter_->Draw(nullptr);
    }
    DrawPayTable();

    const auto& back = cardImages_[VS::CardBackImage][0];
    if (state_ == PokerReady) {
        // Before a deal, the card backs appear once a bet is placed; with no bet the card area
        // stays empty.
        if (handBet_ > 0)
            for (int k = 0; k < HandSize; ++k)
                DrawAt(back, cardRects_[k].x, cardRects_[k].y);
    } else {
        for (int k = 0; k < HandSize; ++k) {
            // The counter is the card's place in its turning animation. 0 shows the plain back, 1
            // to 5 the turning back frames, and 6 to 10 the face frames, so 3 picks backFrames_[2]
            // and 10 picks face frame 4, fully face up. A position without a card image, such as
            // the placeholder, keeps the back even at 6 to 10.
            const int c = counters_[k];
            const int x = cardRects_[k].x;
            const int y = cardRects_[k].y;
            const int image = CardImageIndex(hand_[k]);
            const std::unique_ptr<Varnix2DDrawableObject>& card =
                c >= 1 && c <= 5                                   ? backFrames_[c - 1]
                : c >= 6 && c <= AnimationFaceUp && image >= 0 ? cardImages_[image][c - 6]
                                                                   : back;
            DrawAt(card, x, y);
            // While cards are held, each card is a click area of its own.
            if (state_ == PokerHolding && ControlRegistry::IsCollecting())
                ControlRegistry::Register(this, "Card" + std::to_string(k + 1), ToScreen(cardRects_[k]),
                                          TextureOf(card));
        }
        // The label is left out while the first five cards are turning over, even if a position is
        // already marked as held.
        if (state_ == PokerHolding || state_ == PokerDrawing || state_ == PokerResult)
            for (int k = 0; k < HandSize; ++k)
                if (held_[k]) DrawAt(heldLabel_, VS::HeldLabelPoints[k].x, VS::HeldLabelPoints[k].y);
        if (state_ == PokerResult) DrawAt(resultLabel_, VS::ResultLabelPoint.x, VS::ResultLabelPoint.y);
    }
    if (autoHold_) DrawAt(autoHoldMark_, VS::AutoHoldToggle.x, VS::AutoHoldToggle.y);
    DrawHoverHighlights();
}

void VideoPoker2010GameClass::DrawPayTable() {
    for (int b = 1; b <= 5; ++b) {
        const VideoPokerPoint p = VS::CreditHeadingPoint(b);
        // With no bet, handBet_ is 0 and matches no column, so every heading uses its unlit
        // picture.
        if (b == handBet_) {
            DrawAt(litColumnBacking_, p.x, p.y);
            DrawAt(litCreditHeadings_[b - 1], p.x, p.y);
        } else {
            DrawAt(creditHeadings_[b - 1], p.x, p.y);
        }
    }

    // TestHand reads the tally, so it is rebuilt from the present cards before the rows are
    // tested.
    CountHand();
    // DealHand fills the whole hand at once, before the cards are seen, so lighting a row while
    // they turn would give the result away.
    const bool canLight = state_ == PokerHolding || state_ == PokerResult;
    // A hand can match several rows. These flags let the first match alone light up, and since the
    // rows run in EvaluateHand's order, it is the row that evaluation picks.
    bool headingLit = false;
    bool cellLit = false;
    int d = 0;
    for (int r = VideoPokerRowCount - 1; r >= 0; --r) {
        const int32_t h = VideoPokerRowHands[variant_][r];
        if (h < 0) continue;
        const PokerHand hand = static_cast<PokerHand>(h);
        const bool matches = canLight && TestHand(0, hand);
        // Placed by d, the count of rows shown so far, not by r. If row 12 is unused, row 11 is
        // drawn at the top, with no gap.
        const VideoPokerPoint p = VS::HandHeadingPoint(d);
        if (const auto& heading = handHeadings_[h]) {
            if (matches && !headingLit) {
                heading->FillColour(255, 255, 255);
                heading->Draw(p.x, p.y);
                DrawAt(winFrame_, VS::WinFrameX, p.y);
                headingLit = true;
            } else {
                // The heading image keeps its colour between frames, so it must be set back to
                // black once the hand no longer matches.
                heading->FillColour(0, 0, 0);
                heading->Draw(p.x, p.y);
            }
        }
        for (int b = 1; b <= 5; ++b) {
            VarnixTextArea* cell = payCells_[d][b - 1].get();
            if (!cell) continue;
            VarnixColour colour = VarnixColour::Black();
            // In the bet's column the first matching row is white and the rest orange; the other
            // columns stay black.
            if (b == handBet_) {
                if (matches && !cellLit) {
                    colour = VarnixColour::White();
                    cellLit = true;
                } else {
                    colour = Orange;
                }
            }
            cell->SetTextColour(colour);
            // Uses PayoutCredits instead of multiplying here, so the uneven royal flush pays of
            // Double Jokers Wild show correctly in each column.
            cell->SetText(FormatMoney(PayoutCredits(variant_, hand, b), MoneyFormatUnitsNoSymbol));
            cell->Draw(nullptr);
        }
        ++d;
    }
}

void VideoPoker2010GameClass::DrawHoverHighlights() {
    const VarnixPoint mouse = GetMousePosition();
    // The mouse position comes as fractions of the screen, so 0.5 across becomes 400, comparable
    // with the button rectangles.
    const float x = mouse.x * Varnix2DDrawableObject::SpaceWidth;
    const float y = mouse.y * Varnix2DDrawableObject::SpaceHeight;
    const bool readyOrResult = state_ == PokerReady || state_ == PokerResult;
    // Deal is offered with a bet on the table, or with none if the last maximum bet can be
    // repeated. With lastMaxBet_ at 5, 5 credits are enough and 4 are not.
    const bool dealOffered = (state_ == PokerReady || state_ == PokerHolding || state_ == PokerResult) &&
                             (handBet_ > 0 || (handBet_ == 0 && lastMaxBet_ > 0 && credits_ >= lastMaxBet_));
    // Ties a button's area to two separate numberings: light indexes lights_, and image indexes
    // hoverImages_.
    struct Hover {
        const VideoPokerRect& rect;
        bool offered;
        int light;
        int image;
    };
    const Hover hovers[] = {
        {VS::BetOneButton, readyOrResult, LightBetOne, VS::HoverBetOne},
        {VS::BetMaxButton, readyOrResult, LightBetMax, VS::HoverBetMax},
        {VS::DealDrawButton, dealOffered, LightDeal, VS::HoverDeal},
        {VS::ExitButton, readyOrResult, LightExit, VS::HoverExit},
        {VS::InsertMoneyButton, readyOrResult, LightInsertMoney, VS::HoverInsertMoney},
    };
    for (const Hover& h : hovers) {
        if (!h.offered || !InRect(x, y, h.rect)) continue;
        // A button that was just pressed is still lit, so its hover picture is held back until
        // DrawTable clears the lights.
        if (!lights_[h.light]) DrawAt(hoverImages_[h.image], h.rect.x, h.rect.y);
        // The pointer can highlight one button at most, so the search ends here even when the
        // picture was held back.
        return;
    }
}
