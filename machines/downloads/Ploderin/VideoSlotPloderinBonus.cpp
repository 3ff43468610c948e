// VideoSlotPloderin: the garage sale and the pawn shop (rules, input, loading and drawing).
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotPloderinTables;

namespace {

// Layout figures are pixels of the 1024 x 768 screen, while the drawing calls take fractions of
// it: Px(512) gives 0.5 and Py(192) gives 0.25.
constexpr float Px(float x) {
    return x / 1024.0f;
}
constexpr float Py(float y) {
    return y / 768.0f;
}
VarnixPoint At(const float (&p)[2]) {
    return VarnixPoint{Px(p[0]), Py(p[1])};
}
// The left and top edges belong to the rectangle, the right and bottom edges do not. With x = 100
// and w = 50 the hits run from 100 up to but not including 150, so two rectangles that share an
// edge never both claim a point.
bool Inside(const T::Rect& r, float px, float py) {
    return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

std::string BonusImage(const std::string& name) {
    return std::string(VideoSlotPloderin::ImageFolder) + "Bonus/" + name;
}

constexpr int DigitWidths[10] = {21, 16, 19, 19, 20, 19, 19, 21, 20, 21};

// Takes its box in pixels and converts it. The text area is given a plain font pointer, so the
// font has to be loaded before this is called and released after the text area.
std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font, int alignment,
                                         const VarnixColour& colour) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(Px(x), Py(y), Px(w), Py(h));
    text->SetFont(font);
    text->SetAlignment(alignment);
    text->SetTextColour(colour);
    text->SetText("");
    return text;
}

} // namespace

// --- the rules ---------------------------------------------------------------------------------------------

void VideoSlotPloderin::StartBonusGame() {
    const int run = BonusRunLength();
    // A run of five or more takes the largest budget, four the middle one, and anything else falls
    // to the three-symbol budget. With the factor 450 for four symbols and a bet of 2 per line the
    // budget is 900.
    const int32_t factor = run >= 5 ? T::BudgetFive : (run == 4 ? T::BudgetFour : T::BudgetThree);
    budget_ = static_cast<int64_t>(betPerLine_) * factor;
    remaining_ = budget_;
    bonusGameTotal_ = 0;
    bonusState_ = BonusDoorClosing;
    bonusRunning_ = true;
    bonusAwarded_ = false;
    hovered_ = -1;
    greeting_ = appraising_ = promptShown_ = finished_ = textComplete_ = false;
    // -1 marks an empty place. The pawn shop stops at the first -1 it meets, so nothing of an
    // earlier bonus may be left in the list.
    std::fill(std::begin(list_), std::end(list_), -1);
    purchases_ = 0;
    std::fill(std::begin(price_), std::end(price_), 0);
    std::fill(std::begin(offer_), std::end(offer_), 0);
    std::fill(std::begin(tier_), std::end(tier_), 0);
    std::fill(std::begin(multiplier_), std::end(multiplier_), 0);
    position_ = 0;
    promptIndex_ = 0;
    rating_ = 0;
    proceeds_ = 0;
    toCount_ = 0;
    countStep_ = 0;
    priceTextColour_.clear();
    shownPrice_ = 0;
    RollPricesAndOffers();
    const uint32_t now = timeGetTime();
    itemMeter_.Place(At(T::ItemMeterStart));
    tagMeter_.Place(At(T::TagMeterStart));
    // The door is first placed out of sight so that the closing move starts from there, wherever
    // an earlier bonus left it.
    door_.Place(At(T::DoorHidden));
    door_.MoveTo(At(T::DoorClosed), DoorMoveMs, now);
    PlayOwn(bonusSounds_[SoundGarageSaleAmbience].get(), true);
    PlayOwn(bonusSounds_[SoundGarageSaleMusic].get(), true);
    stateTimer_ = now;
    textTimer_ = now;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ploderin bonus opened with a budget of " + std::to_string(budget_));
    // This has to come last: playing the bonus at once needs the budget and the rolled prices, and
    // SettleBonus then stops the two loops started above.
    if (bonusPlaysItself_ || Insta()) FinishBonusAtOnce();
}

// Fixes the price, offer and tier of each item for the whole bonus, before the player sees the
// sale. The pawn shop later only reveals these figures and rolls no money of its own.
void VideoSlotPloderin::RollPricesAndOffers() {
    for (int i = 0; i < T::ItemCount; ++i) {
        const T::Item& item = T::Items[i];
        // The + 1 makes the highest price reachable. For prices from 20 to 40 the range is 21, the
        // remainder runs from 0 to 20, and the price from 20 to 40 before the bet is applied.
        const uint32_t range = static_cast<uint32_t>(item.highestPrice - item.lowestPrice + 1);
        // Prices grow with the bet per line just as the budget does, so what a budget can buy does
        // not depend on the stake.
        price_[i] =
            static_cast<int64_t>(RandomUInt32() % range + static_cast<uint32_t>(item.lowestPrice)) * betPerLine_;
    }
    for (int i = 0; i < T::ItemCount; ++i) {
        uint32_t r = RandomUInt32() % T::MultiplierWeightTotal;
        int k = 0;
        // Weighted choice: r is reduced by each weight it passes. With weights 5, 10 and 15 a roll
        // of 12 passes the first, becomes 7, and stops at the second. The bound on k keeps the
        // index within the table.
        while (k < T::MultiplierCount - 1 && r >= T::MultiplierWeights[k]) {
            r -= T::MultiplierWeights[k];
            ++k;
        }
        multiplier_[i] = T::MultiplierHundredths[k];
        // The offer is worked from the price with the bet already in it, in whole hundredths: 90
        // at a multiplier of 70 gives 63. The tier comes from the same multiplier, so the dealer's
        // words fit his offer.
        offer_[i] = T::OfferFor(price_[i], multiplier_[i]);
        tier_[i] = T::TierOf(multiplier_[i]);
    }
}

// Where rectangles overlap, the item that comes first in the table wins. The -1 for a miss may go
// straight to BuyItem, which turns it down.
int VideoSlotPloderin::ItemAt(float px, float py) {
    for (int i = 0; i < T::ItemCount; ++i)
        if (Inside(T::ItemRects[i], px, py)) return i;
    return -1;
}

bool VideoSlotPloderin::IsBought(int item) const {
    // Searches just the filled part of the list, so the -1 markers behind it are never compared.
    return std::find(list_, list_ + purchases_, item) != list_ + purchases_;
}

bool VideoSlotPloderin::CanLeaveSale() const {
    // The half is rounded down: with a budget of 455 the sale can be left at 227 or less, not at
    // 228. A full list opens the way out however much money is left.
    return remaining_ <= budget_ / 2 || purchases_ >= T::ListLength;
}

void VideoSlotPloderin::BuyItem(int item) {
    // Callers may pass any number, since the range is tested before the price is read. A price
    // equal to the money left is accepted and brings it to 0, so remaining_ cannot go below zero
    // here.
    if (purchases_ >= T::ListLength || item < 0 || item >= T::ItemCount || IsBought(item) || price_[item] > remaining_)
        return;
    PlayOwn(bonusSounds_[SoundPurchase].get());
    // Purchases are added without gaps in the order they are made. The list on the left of the
    // sale and the dealer's appraisals both follow this order.
    list_[purchases_++] = item;
    remaining_ -= price_[item];
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Ploderin bought the ") + T::Items[item].displayName + " for " +
                          std::to_string(price_[item]));
}

void VideoSlotPloderin::LeaveSale() {
    // The pawn shop adds the offers to this start value one after the other, so once the last is
    // counted proceeds_ equals BonusValue().
    proceeds_ = remaining_; // unspent money counts toward the win
    greeting_ = true;
    position_ = 0;
    hovered_ = -1;
    priceTextColour_.clear();
    PlayOwn(bonusSounds_[SoundPawnShopMusic].get(), true);
    PlayOwn(bonusSounds_[SoundStoreAmbience].get(), true);
    StopOwn(bonusSounds_[SoundGarageSaleMusic].get());
    StopOwn(bonusSounds_[SoundGarageSaleAmbience].get());
    bonusState_ = BonusPawnShop;
    // The time the greeting is shown is measured from here; UpdatePawnShop accepts it as read
    // after GreetingMs.
    textTimer_ = timeGetTime();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ploderin left the sale with " + std::to_string(remaining_) + " unspent");
}

// Loads the offer of the item at position_ into toCount_, from where UpdatePawnShop moves it into
// proceeds_ step by step. Both callers restart textTimer_ right after the call, because the
// reading time of the text depends on it.
void VideoSlotPloderin::StartAppraisal() {
    appraising_ = true;
    const int item = position_ >= 0 && position_ < T::ListLength ? list_[position_] : -1;
    // An empty place or a position past the end gives nothing to count instead of reading outside
    // the offers.
    toCount_ = item >= 0 ? offer_[item] : 0;
    PlayOwn(bonusSounds_[SoundTyping].get());
    stateTimer_ = timeGetTime();
    if (developerMode_ && item >= 0)
        Platform::LogLine(std::string("Dev Mode: Ploderin pawn shop offers ") + std::to_string(toCount_) + " for the " +
                          T::Items[item].displayName);
}

// Worked from the money left and the list, not from proceeds_, so it gives the same answer however
// far the pawn shop has counted. With 100 unspent and offers of 63 and 40 it is 203.
int64_t VideoSlotPloderin::BonusValue() const {
    int64_t value = remaining_;
    for (int k = 0; k < purchases_; ++k)
        if (list_[k] >= 0) value += offer_[list_[k]];
    return value;
}

void VideoSlotPloderin::UpdateBonusGameScreen() {
    if (!bonusRunning_) return;
    // The insta-spin switched on in the middle: the rest of the bonus at once.
    if (Insta() || bonusPlaysItself_) {
        FinishBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case BonusDoorClosing:
        // The wait of 1250 ms runs from the start of the 750 ms move, so the door rests closed for
        // about half a second before it opens again. The same pair of tests holds the next state.
        if (door_.Arrived(now) && GetTimeInState() > DoorWaitMs) {
            door_.MoveTo(At(T::DoorHidden), DoorMoveMs, now);
            PlayOwn(bonusSounds_[SoundDoorOpening].get());
            stateTimer_ = now;
            bonusState_ = BonusDoorOpening;
            if (developerMode_) Platform::LogLine("Dev Mode: Ploderin garage door opening");
        }
        break;
    case BonusDoorOpening:
        if (door_.Arrived(now) && GetTimeInState() > DoorWaitMs) {
            // The session window makes room for the sale; it is shown again when SettleBonus
            // records the round.
            if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
            itemMeter_.Place(At(T::ItemMeterStart));
            tagMeter_.Place(At(T::TagMeterStart));
            itemMeter_.MoveTo(At(T::ItemMeterEnd), MeterMoveMs, now);
            tagMeter_.MoveTo(At(T::TagMeterEnd), MeterMoveMs, now);
            stateTimer_ = now;
            bonusState_ = BonusMetersSliding;
        }
        break;
    case BonusMetersSliding:
        if (itemMeter_.Arrived(now) && tagMeter_.Arrived(now)) {
            // The meters are fixed at their end points because the sale goes on asking for their
            // positions each time it is drawn.
            itemMeter_.Place(At(T::ItemMeterEnd));
            tagMeter_.Place(At(T::TagMeterEnd));
            hovered_ = -1;
            bonusState_ = BonusShopping;
            if (developerMode_) Platform::LogLine("Dev Mode: Ploderin garage sale open");
        }
        break;
    case BonusShopping:
        // The mouse comes as fractions of the screen and is turned into pixels, the unit of the
        // item rectangles.
        UpdateHover(mouse.x * 1024.0f, mouse.y * 768.0f);
        break;
    case BonusPawnShop:
        UpdatePawnShop();
        break;
    default:
        break;
    }
}

// Run on each update of the sale, so the highlight also goes out without a mouse movement, for
// instance once the item under the pointer has been bought.
void VideoSlotPloderin::UpdateHover(float px, float py) {
    if (purchases_ < T::ListLength) {
        const int candidate = ItemAt(px, py);
        const int hovered = candidate >= 0 && !IsBought(candidate) && price_[candidate] <= remaining_ ? candidate : -1;
        // The sound plays when the pointer reaches another item that can be bought. Resting on the
        // same item stays silent, while leaving it and coming back plays the sound again.
        if (hovered >= 0 && hovered != hovered_) PlayOwn(bonusSounds_[SoundMouseOver].get());
        hovered_ = hovered;
    } else {
        hovered_ = -1; // the list is full: nothing more can be bought
    }
    UpdatePriceText(px, py);
}

// Black shows the price of an item that can be bought, red that of an unbought one the money left
// cannot cover. An empty colour name tells the drawing to show no price. With a full list hovered_
// is -1, so only the red case remains.
void VideoSlotPloderin::UpdatePriceText(float px, float py) {
    priceTextColour_.clear();
    shownPrice_ = 0;
    if (hovered_ >= 0) {
        priceTextColour_ = "black";
        shownPrice_ = price_[hovered_];
    } else {
        const int item = ItemAt(px, py);
        if (item >= 0 && !IsBought(item) && price_[item] > remaining_) {
            priceTextColour_ = "red";
            shownPrice_ = price_[item];
        }
    }
}

// Three timed steps share this method: the greeting, the count of an offer and the prompt between
// two items. Timers set textComplete_, and ClickAt waits for that flag before it moves on.
void VideoSlotPloderin::UpdatePawnShop() {
    const uint32_t now = timeGetTime();
    const bool wasComplete = textComplete_;
    // The dealer's text counts as read when nothing is left to count and it has had at least
    // CountedTextMs. A click that ends the count early restarts textTimer_, so that wait then
    // begins anew.
    if (appraising_ && toCount_ <= 0 && now - textTimer_ > CountedTextMs) textComplete_ = true;
    if (appraising_ && !textComplete_ && GetTimeInState() > CountStepMs) {
        if (toCount_ > 0) {
            countStep_ = T::CountStepFor(toCount_);
            // The last step is cut to what is left: with 3 to go and a step of 5, just 3 move.
            // Since the same amount leaves toCount_ and enters proceeds_, their sum does not
            // change while counting.
            const int64_t moved = std::min<int64_t>(countStep_, toCount_);
            toCount_ -= moved;
            proceeds_ += moved;
            PlayOwn(bonusSounds_[SoundCountStep].get());
        }
        // Outside the test above, so that an offer of 0 also silences the typing that
        // StartAppraisal began.
        if (toCount_ <= 0) StopOwn(bonusSounds_[SoundTyping].get());
        stateTimer_ = now;
    }
    if (greeting_ && now - textTimer_ > GreetingMs) textComplete_ = true;
    // The text on show is read: a click goes on.
    if (developerMode_ && textComplete_ && !wasComplete)
        Platform::LogLine(greeting_ ? "Dev Mode: Ploderin pawn shop greeting read"
                                    : "Dev Mode: Ploderin pawn shop offer counted");
    if (promptShown_ && now - textTimer_ > PromptMs) {
        promptShown_ = false;
        // The position is tested before the list is read: after seven purchases position_ reaches
        // 7, one past the last place. Fewer purchases end at the first -1 instead.
        if (position_ < T::ListLength && list_[position_] >= 0) {
            StartAppraisal();
        } else {
            finished_ = true;
            // Whole numbers throughout: 2 x proceeds against 5 x budget tests for two and a half
            // times without a fraction. For a budget of 280 the ratings 3, 2 and 1 begin at 1400,
            // 700 and 280, and the highest is tested first.
            if (proceeds_ >= 5 * budget_)
                rating_ = 3;
            else if (2 * proceeds_ >= 5 * budget_)
                rating_ = 2;
            else if (proceeds_ >= budget_)
                rating_ = 1;
            else
                rating_ = 0;
            if (developerMode_) Platform::LogLine("Dev Mode: Ploderin pawn shop finished");
        }
        // Starts the reading time of the new appraisal, or the short lock on the final click when
        // the dealer has finished.
        textTimer_ = now;
    }
}

void VideoSlotPloderin::BonusPanelCallback(void* context, GUIEvent event) {
    // The context is the machine itself, as LoadBonusStep passes it to SetCallback, so the cast
    // must stay in step with that call.
    static_cast<VideoSlotPloderin*>(context)->OnBonusPanelInput(event);
}

void VideoSlotPloderin::OnBonusPanelInput(const GUIEvent& event) {
    // Acts on the release of the button, not the press, so one click counts once. The name must
    // match the one LoadBonusStep gives the panel.
    if (event.eventCode != GUIEventLeftReleased || event.controlName != "BonusRoundInputPanel") return;
    const VarnixPoint mouse = GetMousePosition();
    ClickAt(mouse.x * 1024.0f, mouse.y * 768.0f);
}

// The player's single way into the rules. At the sale the point decides what happens; in the pawn
// shop a click counts anywhere and its meaning depends on the flags alone.
void VideoSlotPloderin::ClickAt(float px, float py) {
    if (!bonusRunning_ || bonusPlaysItself_) return;
    const uint32_t now = timeGetTime();
    if (bonusState_ == BonusShopping) {
        // The way out is tested before the items. While the sale may not be left yet, a click
        // there is treated like one on any other spot.
        if (Inside(T::LeaveArea, px, py) && CanLeaveSale()) {
            LeaveSale();
            return;
        }
        if (purchases_ < T::ListLength) BuyItem(ItemAt(px, py));
        UpdatePriceText(px, py);
        return;
    }
    if (bonusState_ != BonusPawnShop) return;
    // The greeting must be tested before the plain textComplete_ case. Otherwise the click would
    // raise position_ to 1 and the first item would never be appraised.
    if (greeting_ && textComplete_) {
        greeting_ = false;
        textComplete_ = false;
        StartAppraisal();
        stateTimer_ = textTimer_ = now;
    } else if (textComplete_) {
        // The offer has been read, so the dealer moves to the next place. The appraisal itself
        // starts when the prompt has had its time in UpdatePawnShop.
        ++position_;
        appraising_ = false;
        // While another item follows, one of the prompts 0 to 5 is picked at random; 6 is kept for
        // the end of the list.
        promptIndex_ =
            position_ < T::ListLength && list_[position_] >= 0 ? static_cast<int32_t>(RandomUInt32() % 6) : 6;
        promptShown_ = true;
        textComplete_ = false;
        textTimer_ = now;
    } else if (appraising_ && toCount_ > 0) {
        StopOwn(bonusSounds_[SoundTyping].get());
        // A click during the count moves the rest across in one go. With 40 of an offer of 63
        // counted, the remaining 23 are added, so the total is the same as if the player had
        // waited.
        proceeds_ += toCount_;
        toCount_ = 0;
        textTimer_ = now;
    } else if (finished_ && now - textTimer_ > FinishedClickMs) {
        FinishBonus();
    }
}

void VideoSlotPloderin::FinishBonusAtOnce() {
    PlayBonusAtOnce();
    EndBonusScreen();
}

void VideoSlotPloderin::PlayBonusAtOnce() {
    if (!bonusRunning_) return;
    if (bonusState_ <= BonusShopping) {
        while (purchases_ < T::ListLength) {
            int affordable[T::ItemCount];
            uint32_t n = 0;
            for (int i = 0; i < T::ItemCount; ++i)
                if (!IsBought(i) && price_[i] <= remaining_) affordable[n++] = i;
            if (n == 0) break;
            BuyItem(affordable[RandomUInt32() % n]);
        }
    }
    // Every offer of the list counted, whatever the pawn shop had shown of it.
    proceeds_ = BonusValue();
    toCount_ = 0;
    greeting_ = appraising_ = promptShown_ = textComplete_ = false;
    finished_ = true;
    bonusState_ = BonusPawnShop;
    // Settling reads proceeds_, so the total above has to be final by now.
    SettleBonus();
}

void VideoSlotPloderin::FinishBonus() {
    if (!bonusRunning_) return;
    SettleBonus();
    // Back on the reels the spin's evaluation adds the "Bonus Paid:" record.
    EndBonusScreen();
}

// Both ways of ending the bonus meet here. The flag tested first and cleared at once lets the win
// be set and the round recorded a single time, even if a second call follows.
void VideoSlotPloderin::SettleBonus() {
    if (!bonusRunning_) return;
    bonusRunning_ = false;
    bonusPlaysItself_ = false;
    // The total is in place before the round is recorded below. bonusAwarded_ then marks it as
    // waiting for the spin's evaluation, which adds the payline record.
    bonusGameTotal_ = proceeds_;
    bonusAwarded_ = true;
    // The round in the session record (rounds, largest, total), the session window shown again.
    RecordBonusRoundAndShowStats();
    StopOwn(bonusSounds_[SoundPawnShopMusic].get());
    StopOwn(bonusSounds_[SoundStoreAmbience].get());
    StopOwn(bonusSounds_[SoundGarageSaleMusic].get());
    StopOwn(bonusSounds_[SoundGarageSaleAmbience].get());
    StopOwn(bonusSounds_[SoundTyping].get());
    if (developerMode_) Platform::LogLine("Dev Mode: Ploderin bonus won " + std::to_string(bonusGameTotal_));
}

// Each tier has four pieces of text, set around the item's name, its price and the offer. The tier
// is held within the table, and an item outside the range, such as the -1 of an empty place, gives
// an empty text.
std::string VideoSlotPloderin::AppraisalText(int item) const {
    if (item < 0 || item >= T::ItemCount) return std::string();
    const char* const* parts = T::TierLines[std::clamp(tier_[item], 0, T::TierCount - 1)];
    return std::string(parts[0]) + T::Items[item].displayName + parts[1] +
           FormatMoney(price_[item], MoneyFormatUnitsNoSymbol) + parts[2] +
           FormatMoney(offer_[item], MoneyFormatUnitsNoSymbol) + parts[3];
}

std::string VideoSlotPloderin::SpeechText() const {
    // The flags are asked in the order the dealer speaks: greeting, prompt, appraisal, rating.
    // With none set the bubble stays empty.
    if (greeting_) return T::Greeting;
    if (promptShown_) return T::Prompts[std::clamp(promptIndex_, 0, T::PromptCount - 1)];
    if (appraising_) return AppraisalText(position_ >= 0 && position_ < T::ListLength ? list_[position_] : -1);
    if (finished_) return T::Ratings[std::clamp(rating_, 0, T::RatingCount - 1)];
    return std::string();
}

// --- loading -------------------------------------------------------------------------------------------------

void VideoSlotPloderin::LoadBonusStep() {
    // One stage of loading per call. Progress grows by 5 each time, so a value without a case of
    // its own, such as 60, merely passes the turn on.
    switch (loadProgress_) {
    case 50: {
        // A panel from an earlier load is taken out before the new one replaces it. AddChild gets
        // a plain pointer, while bonusGameInput_ keeps the ownership.
        DropChild(bonusGameInput_);
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetCallback(this, BonusPanelCallback);
        panel->SetName("BonusRoundInputPanel");
        panel->SetInputEnabled(false);
        AddChild(panel.get());
        bonusGameInput_ = std::move(panel);
        break;
    }
    // The fonts come well before stage 90, where the text areas take pointers to them.
    case 55:
        digitFont_ = std::make_unique<VarnixBitmapFont>();
        digitFont_->LoadFromImage(DigitFontImage, 10, 10, '0', DigitWidths);
        speechFont_ = std::make_unique<VarnixBitmapFont>();
        speechFont_->LoadIniFile(SpeechFontFile);
        break;
    case 65:
        itemMeterImage_ = BonusImage("ItemsMeter.png");
        tagMeterImage_ = BonusImage("BonusTagMeters.png");
        LoadNamedTexture(itemMeterImage_);
        LoadNamedTexture(tagMeterImage_);
        break;
    case 70:
        for (int i = 0; i < T::ItemCount; ++i) {
            saleImages_[i] = BonusImage(std::string("SaleItems/") + T::Items[i].assetName + ".png");
            LoadNamedTexture(saleImages_[i]);
        }
        break;
    case 75:
        for (int i = 0; i < T::ItemCount; ++i) {
            mouseOverImages_[i] = BonusImage(std::string("MouseOvers/") + T::Items[i].assetName + "MO.png");
            LoadNamedTexture(mouseOverImages_[i]);
        }
        break;
    case 80:
        for (int i = 0; i < T::ItemCount; ++i) {
            purchasedImages_[i] = BonusImage(std::string("PurchasedItems/") + T::Items[i].assetName + "Purchase.png");
            LoadNamedTexture(purchasedImages_[i]);
        }
        break;
    case 85:
        bubbleImage_ = BonusImage("PawnShopStuff/CommentBubblePart.png");
        pawnShopImage_ = BonusImage("PawnShopStuff/PawnShopBackground.jpg");
        LoadNamedTexture(bubbleImage_);
        LoadNamedTexture(pawnShopImage_);
        break;
    case 90:
        budgetText_ = MakeText(0.0f, 0.0f, 230.0f, 42.0f, digitFont_.get(), TextAlignCentre | TextAlignMiddle,
                               VarnixColour::Black());
        priceText_ = MakeText(0.0f, 0.0f, 230.0f, 42.0f, digitFont_.get(), TextAlignCentre | TextAlignMiddle,
                              VarnixColour::Black());
        speechText_ = MakeText(540.0f, 224.0f, 446.0f, 279.0f, speechFont_.get(), TextAlignLeft | TextAlignMiddle,
                               VarnixColour::Black());
        speechText_->SetWordWrap(true);
        pawnBudgetText_ = MakeText(484.0f, 648.0f, 271.0f, 73.0f, digitFont_.get(), TextAlignCentre | TextAlignMiddle,
                                   VarnixColour::Green());
        proceedsText_ = MakeText(756.0f, 648.0f, 271.0f, 73.0f, digitFont_.get(), TextAlignCentre | TextAlignMiddle,
                                 VarnixColour::Green());
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotPloderin::UnloadBonusAssets() {
    // The text areas go first because they hold plain pointers to the fonts released after them.
    // This part runs even when there is no draw manager; just the textures below need one.
    budgetText_.reset();
    priceText_.reset();
    speechText_.reset();
    pawnBudgetText_.reset();
    proceedsText_.reset();
    digitFont_.reset();
    speechFont_.reset();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    unload(itemMeterImage_);
    unload(tagMeterImage_);
    for (int i = 0; i < T::ItemCount; ++i) {
        unload(saleImages_[i]);
        unload(mouseOverImages_[i]);
        unload(purchasedImages_[i]);
    }
    unload(bubbleImage_);
    unload(pawnShopImage_);
}

// --- drawing ---------------------------------------------------------------------------------------------------

void VideoSlotPloderin::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (screen_ == ScreenReels) {
        // Four separators for five reels, each 75 pixels to the right of its reel's centre.
        for (int r = 0; r < 4; ++r) {
            const VarnixPoint c = layout_.cellCentres[r][2];
            draw->DrawImageAtPoint(doorSeparations_, VarnixPoint{c.x + Px(75.0f), c.y});
        }
        for (int r = 0; r < 5; ++r)
            draw->DrawImageAtPoint(reelRim_, layout_.cellCentres[r][2]);
    }
    // The door is drawn before the left, right and top parts of the garage, so it slides behind
    // them.
    if (bonusState_ == BonusDoorClosing || bonusState_ == BonusDoorOpening)
        if (bonusRunning_) draw->DrawImageAtPoint(garageDoor_, door_.Point(timeGetTime()));
    draw->DrawImageAtPoint(garageLeft_, VarnixPoint{Px(105.5f), Py(228.0f)});
    draw->DrawImageAtPoint(garageRight_, VarnixPoint{Px(918.0f), Py(228.0f)});
    draw->DrawImageAtPoint(garageTop_, VarnixPoint{Px(510.5f), Py(34.5f)});
    // This class overrides DrawExtraAnimations with an empty body, so the base version is named
    // outright; here it lands on top of the garage.
    VideoSlotMachine::DrawExtraAnimations();
}

void VideoSlotPloderin::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (ControlRegistry::IsCollecting() && bonusRunning_ && !bonusPlaysItself_) RegisterBonusControls();
    const uint32_t now = timeGetTime();
    auto showText = [](VarnixTextArea* text, const std::string& value, VarnixPoint centre) {
        if (!text) return;
        text->SetText(value);
        text->SetCentre(centre.x, centre.y);
        text->Draw(nullptr);
    };
    // The range test relies on the order of the BonusState values: the door, meter and shopping
    // states lie together from 2 to 5, and the pawn shop follows as 6.
    if (bonusState_ >= BonusDoorClosing && bonusState_ <= BonusShopping) {
        DrawReelPlate();
        DrawCaseBackground();
        DrawCaseButtons();
        DrawMeters();
        // The symbols are needed only until the door has closed. When it opens again the items
        // have taken their place.
        if (bonusState_ == BonusDoorClosing) DrawReelSymbols();
        for (int i = 0; i < T::ItemCount; ++i) {
            const VarnixPoint c{Px(T::ItemCentres[i][0]), Py(T::ItemCentres[i][1])};
            if (bonusState_ == BonusDoorOpening || bonusState_ == BonusMetersSliding) {
                draw->DrawImageAtPoint(saleImages_[i], c);
            } else if (bonusState_ == BonusShopping) {
                draw->DrawImageAtPoint(i == hovered_ ? mouseOverImages_[i] : saleImages_[i], c);
                // A bought item keeps its highlighted picture for the rest of the sale, whether or
                // not the pointer is on it.
                if (IsBought(i)) draw->DrawImageAtPoint(mouseOverImages_[i], c);
            }
        }
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        if (bonusState_ <= BonusDoorOpening) {
            DrawOverlayImages();
            DrawInsertMoneyPanel();
            DrawPlayerFrames();
            DrawForeground();
        }
        if (bonusState_ == BonusMetersSliding || bonusState_ == BonusShopping) {
            const VarnixPoint tag = tagMeter_.Point(now);
            const VarnixPoint items = itemMeter_.Point(now);
            draw->DrawImageAtPoint(tagMeterImage_, tag);
            draw->DrawImageAtPoint(itemMeterImage_, items);
            if (bonusState_ == BonusShopping) {
                // One picture per purchase, 42 pixels apart: the first is centred at 59.5 and the
                // seventh at 311.5. Stopping at purchases_ keeps the -1 places from being used as
                // an index.
                for (int k = 0; k < purchases_; ++k)
                    draw->DrawImageAtPoint(purchasedImages_[list_[k]],
                                           VarnixPoint{Px(94.5f), Py(59.5f + 42.0f * static_cast<float>(k))});
                if (!priceTextColour_.empty() && priceText_) {
                    priceText_->SetTextColour(priceTextColour_ == "red" ? VarnixColour::Red() : VarnixColour::Black());
                    showText(priceText_.get(), std::to_string(shownPrice_),
                             VarnixPoint{tag.x + Px(154.0f), tag.y + Py(27.0f)});
                }
            }
            // Placed relative to the tag meter, so the amount slides in together with it.
            showText(budgetText_.get(), std::to_string(remaining_), VarnixPoint{tag.x + Px(21.0f), tag.y + Py(27.0f)});
        }
        return;
    }
    if (bonusState_ == BonusPawnShop) {
        draw->DrawImageAtPoint(pawnShopImage_, VarnixPoint{0.5f, 0.5f});
        draw->DrawImageAtPoint(bubbleImage_, VarnixPoint{Px(453.0f), Py(275.0f)});
        if (speechText_) {
            speechText_->SetText(SpeechText());
            speechText_->Draw(nullptr);
        }
        if (pawnBudgetText_) {
            // The full starting budget, not the money left, so the player can compare it with the
            // proceeds beside it, which begin at the unspent part.
            pawnBudgetText_->SetText(std::to_string(budget_));
            pawnBudgetText_->Draw(nullptr);
        }
        if (proceedsText_) {
            proceedsText_->SetText(std::to_string(proceeds_));
            proceedsText_->Draw(nullptr);
        }
    }
}

void VideoSlotPloderin::RegisterBonusControls() {
    // For the developers' check. At the sale: each item still affordable and not bought is bought by a
    // click on it, and the leave area (painted on the garage's plate) leaves once it may. In the pawn
    // shop: a click anywhere goes on where the dealer waits for one.
    if (bonusState_ == BonusShopping) {
        for (int i = 0; i < T::ItemCount && purchases_ < T::ListLength; ++i) {
            // The same conditions as in BuyItem, so each area listed here is one where a click
            // really buys.
            if (IsBought(i) || price_[i] > remaining_) continue;
            const T::Rect& r = T::ItemRects[i];
            ControlRegistry::RegisterPixels(this, std::string("Item ") + T::Items[i].displayName,
                                            VarnixRect{r.x, r.y, r.w, r.h}, {saleImages_[i], mouseOverImages_[i]});
        }
        if (CanLeaveSale()) {
            const T::Rect& r = T::LeaveArea;
            ControlRegistry::RegisterPaintedPixels(this, "Leave sale", VarnixRect{r.x, r.y, r.w, r.h}, {reelPlate_});
        }
        return;
    }
    if (bonusState_ != BonusPawnShop) return;
    const std::string item = std::to_string(position_ + 1);
    std::string name;
    // These cases follow the order of the pawn shop part of ClickAt and have to change with it, or
    // the name listed would no longer match what the click does. In the waits between them no area
    // is listed.
    if (greeting_ && textComplete_)
        name = "Greeting read";
    else if (textComplete_)
        name = "Next after item " + item;
    else if (appraising_ && toCount_ > 0)
        name = "Count item " + item + " at once";
    else if (finished_ && timeGetTime() - textTimer_ > FinishedClickMs)
        name = "Collect";
    if (!name.empty())
        ControlRegistry::RegisterPixels(this, name, VarnixRect{0.0f, 0.0f, 1024.0f, 768.0f},
                                        {pawnShopImage_, bubbleImage_});
}
