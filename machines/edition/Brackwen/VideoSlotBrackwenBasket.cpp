// VideoSlotBrackwen: the fruit-basket bonus on the bonus-game screen. The board of 40 picks and its
// draws, the baskets, the round's states frame by frame and by click, its payout and record, the
// round played at once for the developer's insta-spin; the bonus's fonts, texts, movies and images
// (loading stages 50 .. 95), their drawing and release.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cctype>

namespace T = VideoSlotBrackwenTables;

namespace {

// The bonus positions are written in pixels of a 1024 by 768 screen and divided by these two
// numbers, so the layout is kept as fractions of the screen's width and height.
constexpr float Width = 1024.0f;
constexpr float Height = 768.0f;

// Turns a pixel rectangle into screen fractions. The first pick, at 73, 52 and 80 pixels square,
// becomes about 0.071, 0.068, 0.078 wide and 0.104 high; a square in pixels therefore has
// different width and height values here.
VarnixRect Pixels(float x, float y, float w, float h) {
    return {x / Width, y / Height, w / Width, h / Height};
}

VarnixPoint PixelPoint(float x, float y) {
    return {x / Width, y / Height};
}

VarnixPoint RectCentre(const VarnixRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A rectangle of this pixel size centred on a point.
VarnixRect CentredOn(const VarnixPoint& c, float w, float h) {
    return {c.x - w / Width / 2, c.y - h / Height / 2, w / Width, h / Height};
}

bool Holds(const VarnixRect& r, const VarnixPoint& p) {
    return IsPointInRect(p.x, p.y, r.x, r.y, r.width, r.height);
}

// Top left pixel corners of the 40 picks, in rows of 8, 9, 8, 9 and 6. The index in this table is
// the pick's number everywhere else. With cells 80 pixels square, the first two of the last row,
// 34 and 35, overlap by 6 by 40 pixels; the hover and click searches take the lowest hidden index
// first, so that strip belongs to 34 until it is turned.
const float PickCorners[VideoSlotBrackwen::PickCount][2] = {
    {73, 52},   {187, 80},  {302, 71},  {416, 89},  {531, 74},  {645, 82},  {760, 87},  {874, 54},
    {33, 169},  {143, 174}, {253, 201}, {362, 189}, {472, 213}, {582, 188}, {692, 199}, {801, 182},
    {911, 165}, {71, 274},  {215, 302}, {299, 297}, {413, 329}, {528, 317}, {642, 294}, {756, 304},
    {870, 284}, {32, 377},  {142, 409}, {252, 401}, {362, 424}, {473, 439}, {583, 438}, {693, 420},
    {803, 408}, {913, 382}, {215, 506}, {289, 546}, {400, 545}, {517, 556}, {631, 547}, {744, 523}};

// Pixel widths of the digits '0' to '9', in character order as LoadFromImage is told to start at
// '0'.
const int PickGlyphWidths[10] = {27, 20, 30, 25, 27, 25, 27, 23, 28, 21};
// Eleven widths: the ten digits and then ':', the character that follows '9'. That is why the
// multiplier texts append ":" to their number: it selects the font's eleventh glyph.
const int BasketGlyphWidths[11] = {75, 58, 83, 69, 75, 71, 73, 66, 80, 62, 86};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// --- layout ---------------------------------------------------------------------------------------------

void VideoSlotBrackwen::InitBonusLayout() {
    // Fills the rectangles that drawing, hovering, clicking and the text areas share, so it has to
    // run before LoadBonusAssets creates text areas from them.
    for (int i = 0; i < PickCount; ++i)
        pickRects_[i] = Pixels(PickCorners[i][0], PickCorners[i][1], 80, 80);
    // With a width of 260 the baskets span 121 to 381, 382 to 642 and 644 to 904, so they do not
    // overlap and a click can match one basket at most.
    const float basketLefts[BasketCount] = {121, 382, 644};
    for (int k = 0; k < BasketCount; ++k)
        basketRects_[k] = Pixels(basketLefts[k], 169, 260, 260);
    picksTotalRect_ = Pixels(809, 648.5f, 224, 45);
    popupPicksRect_ = Pixels(194, 219.5f, 288, 45);
    popupMultiplierRect_ = Pixels(547, 219.5f, 288, 115);
    popupWinRect_ = Pixels(500, 353.5f, 288, 45);
    grandTotalRect_ = Pixels(176, 235, 672, 114);
    picksLeftPoint_ = PixelPoint(103.5f, 640);
    basketPopupPoint_ = PixelPoint(514.5f, 291);
    welcomePoint_ = PixelPoint(517.5f, 296);
    grandTotalPoint_ = PixelPoint(517.5f, 295);
}

// --- the round's rules ------------------------------------------------------------------------------------

bool VideoSlotBrackwen::InstaBonus() const {
    // Both switches count only in developer mode. It is asked again each frame, so a round begun
    // by hand can still be taken over.
    return developerMode_ && (instaSpin_ || autoPlay_);
}

// Changes the state and logs it in developer mode. PlayRoundOutAtOnce mostly writes bonusState_
// directly, so those steps leave no line in the log.
void VideoSlotBrackwen::SetBonusState(int32_t state) {
    bonusState_ = state;
    if (developerMode_) Platform::LogLine("Dev Mode: Brackwen bonus state " + std::to_string(state));
}

// Resets everything a former round may have left before the first frame of the new one. The board
// has to be built before SetUpBaskets, which counts the hidden picks and Collects. The insta-spin
// check comes last because it plays the whole round and ends it from inside this call.
void VideoSlotBrackwen::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    featureWinTotal_ = 0;
    bonusOwed_ = 1;
    totalShown_ = false;
    roundRecorded_ = false;
    SetBonusState(BrackwenBonusWelcome);
    popupOverlay_.SetTexture(welcomePopupImage_);
    popupOverlay_.SetPositionToPoint(welcomePoint_);
    popupOverlay_.FadeFromTo(0.0f, 1.0f, 500);
    // The first batch is five picks; later batches come from the chosen basket's number.
    picksLeft_ = 5;
    picksMade_ = 0;
    hoverPick_ = -1;
    picksTotal_ = 0;
    // One is the neutral multiplier, so ShowBonusTotal can multiply in every case, also when a
    // Collect ends the round before a multiplier basket is taken.
    multiplier_ = 1;
    collectHit_ = false;
    multiplierBasketChosen_ = false;
    BuildPickBoard();
    basketIndex_ = -1;
    SetUpBaskets();
    if (pickemMusic_) {
        pickemMusic_->PlayLooped(0);
        pickemMusic_->FadeIn(1000, 100, FadeInVolumeOnly);
    }
    if (InstaBonus()) PlayBonusGameAtOnce();
}

// Deals the board: each pick gets a random fruit and value, the first CollectCount picks become
// Collects, and random swaps then scatter them. Collects carry a value too, but MakePick does not
// add it. The overlays are left transparent, so nothing shows over the fruits until RevealPick
// fades one in.
void VideoSlotBrackwen::BuildPickBoard() {
    for (int i = 0; i < PickCount; ++i) {
        pickIsPrize_[i] = 1;
        pickHidden_[i] = 1;
        pickFruit_[i] = static_cast<int32_t>(RandomUInt32() % FruitCount);
        // The value is a multiple of the total bet, not an amount of credits. The 13 has to stay
        // in step with the length of the table.
        pickValue_[i] = T::PickValueDraws[RandomUInt32() % 13];
    }
    for (int i = 0; i < T::CollectCount; ++i)
        pickIsPrize_[i] = 0;
    // Fruit, value and prize flag are swapped together so that they stay one pick. When both
    // random indexes are equal the swap changes nothing.
    for (int n = 0; n < 500; ++n) {
        const int b = static_cast<int>(RandomUInt32() % PickCount);
        const int c = static_cast<int>(RandomUInt32() % PickCount);
        std::swap(pickFruit_[b], pickFruit_[c]);
        std::swap(pickValue_[b], pickValue_[c]);
        std::swap(pickIsPrize_[b], pickIsPrize_[c]);
    }
    for (int i = 0; i < PickCount; ++i) {
        SetPickText(i);
        if (pickTexts_[i]) pickTexts_[i]->SetFont(pickFonts_[0].get());
        pickOverlays_[i].SetTextArea(pickTexts_[i].get());
        pickOverlays_[i].SetPositionToPoint(RectCentre(pickRects_[i]));
        pickOverlays_[i].SetAlpha(0.0f);
    }
}

// Shows the value in credits at the current total bet: a value of 3 at a bet of 50 reads "150".
// The value is widened to 64 bits before the multiplication, as in MakePick, so the shown number
// and the credited one agree.
void VideoSlotBrackwen::SetPickText(int pick) {
    if (pickTexts_[pick])
        pickTexts_[pick]->SetText(std::to_string(static_cast<int64_t>(pickValue_[pick]) * TotalBetCredits()));
}

int VideoSlotBrackwen::CountHiddenPicks() const {
    int n = 0;
    for (int i = 0; i < PickCount; ++i)
        if (pickHidden_[i]) ++n;
    return n;
}

// Counts the Collects still face down. SetUpBaskets uses it to decide whether two can be given
// away, and RevealTwoCollects to know that its search will find one.
int VideoSlotBrackwen::CountHiddenCollects() const {
    int n = 0;
    for (int i = 0; i < PickCount; ++i)
        if (pickHidden_[i] && !pickIsPrize_[i]) ++n;
    return n;
}

// Deals three fresh baskets for each choice. The middle one starts as a multiplier, so at least
// one multiplier is on offer; the other two fall back to a multiplier when the board can't support
// them. The swaps then hide which is where. It also clears the overlays, which may still hold the
// pictures of the choice before.
void VideoSlotBrackwen::SetUpBaskets() {
    basketIndex_ = -1;
    // Five more picks are offered only while five fruits are hidden, so the new batch can't
    // outlast the board.
    basketKind_[0] = CountHiddenPicks() >= 5 ? BasketMorePicks : BasketMultiplier;
    basketKind_[1] = BasketMultiplier;
    // Needs three or more hidden Collects, because two are turned over for free and at least one
    // must remain. That one also ends the round if the player works through all the other fruits.
    basketKind_[2] = CountHiddenCollects() > 2 ? BasketCollectsAndPicks : BasketMultiplier;
    for (int n = 0; n < 75; ++n) {
        const int a = static_cast<int>(RandomUInt32() % BasketCount);
        const int b = static_cast<int>(RandomUInt32() % BasketCount);
        std::swap(basketKind_[a], basketKind_[b]);
    }
    for (int k = 0; k < BasketCount; ++k) {
        // For a multiplier the number is the factor, otherwise it is the count of picks granted,
        // which is five for both other kinds.
        basketNumber_[k] = basketKind_[k] == BasketMultiplier ? T::BasketMultiplierDraws[RandomUInt32() % 10] : 5;
        basketOverlays_[k].SetTexture(std::string());
        basketOverlays_[k].SetPositionToPoint(RectCentre(basketRects_[k]));
        basketOverlays_[k].SetAlpha(0.0f);
    }
}

// Turns a pick over and fades in what it held. It changes no totals and no pick count; MakePick
// does that. The flag selects the second image or font and the sound, so picks turned by the game
// appear silently in the other style.
void VideoSlotBrackwen::RevealPick(int pick, bool chosenByPlayer) {
    if (pick < 0 || pick >= PickCount) return;
    pickHidden_[pick] = 0;
    VarnixMovingTexture& overlay = pickOverlays_[pick];
    if (!pickIsPrize_[pick]) {
        overlay.SetTexture(collectImages_[chosenByPlayer ? 1 : 0]);
        if (chosenByPlayer) PlayOwn(collectSound_.get());
    } else {
        if (pickTexts_[pick]) pickTexts_[pick]->SetFont(pickFonts_[chosenByPlayer ? 1 : 0].get());
        overlay.SetTextArea(pickTexts_[pick].get());
        if (chosenByPlayer) {
            const int value = pickValue_[pick];
            // The sound follows the drawn value and not the credits, so it does not depend on the
            // bet: 1 or 2 gives the first sound, 3 or 4 the second, 5 and more the third.
            PlayOwn(creditsSounds_[value <= 2 ? 0 : value <= 4 ? 1 : 2].get());
        }
    }
    overlay.SetPositionToPoint(RectCentre(pickRects_[pick]));
    overlay.FadeFromTo(0.0f, 1.0f, 500);
}

// Removes two Collects from the board at no cost: no pick is used up and collectHit_ stays false,
// since this goes through RevealPick and not MakePick.
void VideoSlotBrackwen::RevealTwoCollects() {
    // The count is taken again before each search. Without it the random search below would run
    // forever once no hidden Collect is left.
    for (int n = 0; n < 2 && CountHiddenCollects() > 0; ++n) {
        int p;
        do {
            p = static_cast<int>(RandomUInt32() % PickCount);
        } while (!pickHidden_[p] || pickIsPrize_[p]);
        RevealPick(p, false);
    }
}

// Shows what a basket holds, for the chosen basket and later for the two that were passed over.
// Only the chosen one may change the round, and only the multiplier takes effect here; extra picks
// and turned Collects wait until the baskets have faded.
void VideoSlotBrackwen::RevealBasket(int basket, bool chosenByPlayer) {
    if (basket < 0 || basket >= BasketCount) return;
    if (drumLoop_) drumLoop_->FadeOut(500, -1, FadeEndStop);
    VarnixMovingTexture& overlay = basketOverlays_[basket];
    const int style = chosenByPlayer ? 1 : 0;
    switch (basketKind_[basket]) {
    case BasketMultiplier:
        if (chosenByPlayer) {
            // This flag, more than the number, decides how the end looks: ShowBonusTotal and
            // DrawBonusGameScreen use it to show the picks, the multiplier and the win instead of
            // one grand total.
            multiplierBasketChosen_ = true;
            multiplier_ = basketNumber_[basket];
        }
        if (basketTexts_[basket]) {
            basketTexts_[basket]->SetFont(basketFonts_[style].get());
            basketTexts_[basket]->SetText(std::to_string(basketNumber_[basket]) + ":");
        }
        overlay.SetTextArea(basketTexts_[basket].get());
        if (chosenByPlayer) PlayOwn(addMultiplierSound_.get());
        break;
    case BasketMorePicks:
        overlay.SetTexture(morePicksImages_[style]);
        if (chosenByPlayer) PlayOwn(addFivePicksSound_.get());
        break;
    default:
        overlay.SetTexture(collectsAndPicksImages_[style]);
        if (chosenByPlayer) PlayOwn(collectsRevealedSound_.get());
        break;
    }
    overlay.SetPositionToPoint(RectCentre(basketRects_[basket]));
    // Starts from the present alpha rather than from 0, so an overlay that is already partly
    // visible does not jump.
    overlay.FadeFromTo(overlay.GetAlpha(), 1.0f, 750);
}

// Expects SetUpBaskets to have run. The baskets themselves are drawn with the pop-up's alpha, so
// this one fade brings in the prompt and all three baskets together.
void VideoSlotBrackwen::ShowBasketPrompt() {
    if (drumLoop_) {
        drumLoop_->PlayLooped(0);
        drumLoop_->FadeIn(750, 100, FadeInVolumeOnly);
    }
    popupOverlay_.SetAlpha(0.0f);
    popupOverlay_.SetTexture(pickBasketPopupImage_);
    popupOverlay_.SetPositionToPoint(basketPopupPoint_);
    popupOverlay_.FadeFromTo(0.0f, 1.0f, 750);
}

// Fixes the round's win and opens the closing pop-up. Picks worth 450 with a multiplier of 4 give
// 1800; without a multiplier basket the factor is 1 and the win is the 450. An empty total becomes
// one total bet first, so the round pays something. totalShown_ tells PlayRoundOutAtOnce that this
// is already done.
void VideoSlotBrackwen::ShowBonusTotal() {
    if (picksTotal_ == 0) picksTotal_ = TotalBetCredits(); // a Collect on the first pick
    featureWinTotal_ = picksTotal_ * multiplier_;
    totalShown_ = true;
    popupOverlay_.SetAlpha(0.0f);
    if (multiplierBasketChosen_) {
        popupOverlay_.SetTexture(winningsPopupImage_);
        popupOverlay_.SetPositionToPoint(welcomePoint_);
    } else {
        popupOverlay_.SetTexture(grandTotalPopupImage_);
        popupOverlay_.SetPositionToPoint(grandTotalPoint_);
    }
    popupOverlay_.FadeFromTo(0.0f, 1.0f, 750);
}

// The one place where a pick counts, used by the mouse and by the random play alike. It returns
// false and changes nothing outside the picking state, with no picks left, after a Collect, or for
// an index that is out of range or already turned. A Collect uses up a pick and ends the picking
// but keeps what was won: values 2 and 3 at a bet of 25, then a Collect, leave 125.
bool VideoSlotBrackwen::MakePick(int pick) {
    if (bonusState_ != BrackwenBonusPicking || picksLeft_ <= 0 || collectHit_) return false;
    if (pick < 0 || pick >= PickCount || !pickHidden_[pick]) return false;
    hoverPick_ = pick;
    PlayOwn(buttonPressSound_.get());
    RevealPick(pick, true);
    --picksLeft_;
    ++picksMade_;
    if (!pickIsPrize_[pick])
        collectHit_ = true;
    else
        picksTotal_ += static_cast<int64_t>(pickValue_[pick]) * TotalBetCredits();
    return true;
}

// Accepts a basket once, since the state it requires is left at once. basketIndex_, the hovered
// basket until now, becomes the chosen one and is read by the later states.
bool VideoSlotBrackwen::ChooseBasket(int basket) {
    if (bonusState_ != BrackwenBonusChoosingBasket || basket < 0 || basket >= BasketCount) return false;
    basketIndex_ = basket;
    SetBonusState(BrackwenBonusBasketChosen);
    PlayOwn(buttonPressSound_.get());
    RevealBasket(basket, true);
    return true;
}

// Advances the fades and returns how many are still running; the state machine waits on that count
// before it moves on.
int VideoSlotBrackwen::UpdatePickTextures() {
    int moving = 0;
    for (VarnixMovingTexture& overlay : pickOverlays_) {
        overlay.Update();
        if (overlay.IsAnimating()) ++moving;
    }
    return moving;
}

int VideoSlotBrackwen::UpdateBasketTextures() {
    int moving = 0;
    for (VarnixMovingTexture& overlay : basketOverlays_) {
        overlay.Update();
        if (overlay.IsAnimating()) ++moving;
    }
    return moving;
}

// Runs once per frame: first moves all the overlays and movies, then lets the current state decide
// whether to go on. The counts of moving overlays are taken before the switch, so a fade started
// by a state is first seen in the next frame.
void VideoSlotBrackwen::UpdateBonusGameScreen() {
    // PlayBonusGameAtOnce leaves the state idle, which keeps this from finishing the same round
    // again in the next frame.
    if (InstaBonus() && bonusState_ != BrackwenBonusIdle) {
        // The developer switched the insta-spin on while the round runs.
        PlayBonusGameAtOnce();
        return;
    }
    const int movingPicks = UpdatePickTextures();
    const int movingBaskets = UpdateBasketTextures();
    for (auto& movie : fruitMovies_)
        if (movie) movie->Update();
    if (basketHoverMovie_) basketHoverMovie_->Update();
    popupOverlay_.Update();

    const uint32_t now = timeGetTime();
    // Settled: none of the overlays has animated for more than SettleMs.
    auto settled = [this, now](int moving) {
        // Each frame with movement restarts the wait, so the pause is measured from the last
        // animated frame. The subtraction is unsigned and stays right when the millisecond clock
        // wraps round to 0.
        if (moving > 0) {
            stateTimer_ = now;
            return false;
        }
        return now - stateTimer_ > SettleMs;
    };
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case BrackwenBonusPicking:
        // While picks remain, only the hover is handled here; the picks themselves arrive through
        // OnBonusInput. Once they are used up or a Collect is hit, the other branch waits for the
        // last reveal to settle.
        if (picksLeft_ > 0 && !collectHit_) {
            int found = -1;
            for (int i = 0; i < PickCount && found < 0; ++i)
                if (pickHidden_[i] && Holds(pickRects_[i], mouse)) found = i;
            if (found >= 0 && found != hoverPick_) {
                // Movies are shared by all the picks with the same fruit. The old one is stopped
                // before the new one starts, because in the other order moving between two equal
                // fruits would stop the movie just started.
                if (hoverPick_ >= 0 && fruitMovies_[pickFruit_[hoverPick_]])
                    fruitMovies_[pickFruit_[hoverPick_]]->Stop();
                PlayOwn(mouseOverSound_.get());
                hoverPick_ = found;
                if (VarnixBinkVideo* movie = fruitMovies_[pickFruit_[found]].get()) {
                    movie->ShowFrame(0);
                    movie->Play(true);
                }
            } else if (found < 0) {
                if (hoverPick_ >= 0 && fruitMovies_[pickFruit_[hoverPick_]])
                    fruitMovies_[pickFruit_[hoverPick_]]->Stop();
                hoverPick_ = -1;
            }
        } else if (settled(movingPicks)) {
            // A Collect goes first: if it was also the last pick of the batch, the round ends and
            // no basket is offered.
            if (collectHit_) {
                SetBonusState(BrackwenBonusTotalShown);
                ShowBonusTotal();
            } else {
                SetBonusState(BrackwenBonusChoosingBasket);
                SetUpBaskets();
                ShowBasketPrompt();
            }
        }
        break;
    case BrackwenBonusChoosingBasket: {
        int found = -1;
        for (int k = 0; k < BasketCount && found < 0; ++k)
            if (Holds(basketRects_[k], mouse)) found = k;
        if (found >= 0 && found != basketIndex_) {
            PlayOwn(mouseOverSound_.get());
            if (basketHoverMovie_) {
                basketHoverMovie_->ShowFrame(0);
                basketHoverMovie_->Play(true);
            }
            // In this state basketIndex_ follows the mouse. Storing it keeps the sound and the
            // movie from starting again each frame over the same basket.
            basketIndex_ = found;
        } else if (found < 0) {
            if (basketIndex_ >= 0 && basketHoverMovie_) basketHoverMovie_->Stop();
            basketIndex_ = -1;
        }
        break;
    }
    case BrackwenBonusBasketChosen:
        if (settled(movingBaskets)) {
            SetBonusState(BrackwenBonusOthersShown);
            for (int k = 0; k < BasketCount; ++k)
                if (k != basketIndex_) RevealBasket(k, false);
        }
        break;
    case BrackwenBonusOthersShown:
        if (settled(movingBaskets)) {
            SetBonusState(BrackwenBonusBasketsFading);
            popupOverlay_.FadeFromTo(popupOverlay_.GetAlpha(), 0.0f, 750);
            for (VarnixMovingTexture& overlay : basketOverlays_)
                overlay.FadeFromTo(overlay.GetAlpha(), 0.0f, 750);
        }
        break;
    case BrackwenBonusBasketsFading:
        // The pop-up and the baskets began equally long fades in the same frame, so waiting for
        // the pop-up covers both. After that the chosen basket takes effect.
        if (!popupOverlay_.IsAnimating() && basketIndex_ >= 0) {
            switch (basketKind_[basketIndex_]) {
            case BasketMultiplier:
                SetBonusState(BrackwenBonusTotalShown);
                ShowBonusTotal();
                break;
            case BasketMorePicks:
                SetBonusState(BrackwenBonusPicking);
                hoverPick_ = -1;
                // The old batch is used up when a basket is chosen, so the number replaces
                // picksLeft_ rather than adding to it.
                picksLeft_ = basketNumber_[basketIndex_];
                break;
            default:
                SetBonusState(BrackwenBonusCollectsTurned);
                // The picks are granted already, but picking stays closed in this state until the
                // two turned Collects have faded in.
                picksLeft_ = basketNumber_[basketIndex_];
                RevealTwoCollects();
                break;
            }
        }
        break;
    case BrackwenBonusCollectsTurned:
        if (movingPicks == 0) {
            SetBonusState(BrackwenBonusPicking);
            hoverPick_ = -1;
        }
        break;
    default:
        break;
    }
}

// The input panel hands back the pointer given to SetCallback as a void pointer, so that pointer
// has to be a VideoSlotBrackwen for this cast to hold.
void VideoSlotBrackwen::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotBrackwen*>(context)->OnBonusInput(event);
}

// Acts on the release of the left button and ignores the click in the states that run by
// themselves. The welcome and the total also refuse clicks while they are fading in, so they can't
// be skipped by a click meant for something else. The welcome pop-up fades out while picking is
// already open.
void VideoSlotBrackwen::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case BrackwenBonusWelcome:
        if (popupOverlay_.IsAnimating()) return;
        SetBonusState(BrackwenBonusPicking);
        popupOverlay_.FadeFromTo(1.0f, 0.0f, 500);
        break;
    case BrackwenBonusPicking:
        if (picksLeft_ <= 0 || collectHit_) return;
        for (int i = 0; i < PickCount; ++i) {
            if (pickHidden_[i] && Holds(pickRects_[i], mouse)) {
                // Returns after the first match, so a click where two cells overlap turns one pick
                // only.
                MakePick(i);
                return;
            }
        }
        break;
    case BrackwenBonusChoosingBasket:
        for (int k = 0; k < BasketCount; ++k) {
            if (Holds(basketRects_[k], mouse)) {
                ChooseBasket(k);
                return;
            }
        }
        break;
    case BrackwenBonusTotalShown:
        if (popupOverlay_.IsAnimating()) return;
        PlayOwn(buttonPressSound_.get());
        FinishRound(false);
        break;
    default:
        break;
    }
}

// Plays the remaining steps and closes the round in the same call. FinishRound gets false because
// the machine stays in play and has to go on to the paying phase.
void VideoSlotBrackwen::PlayBonusGameAtOnce() {
    PlayRoundOutAtOnce();
    FinishRound(false);
}

bool VideoSlotBrackwen::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && bonusState_ != BrackwenBonusIdle) {
        // The round on screen, from its welcome on: the picks made stand, the rest as the insta-spin
        // takes them; the closing pause's end then pays it with the spin.
        PlayBonusGameAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// Runs the state machine without waiting for fades and can start from any state of a running
// round. With five picks worth 9 in all at a bet of 50 it adds 450, chooses a basket, and on a
// multiplier of 4 ends with 1800. A round whose total is already showing skips the loop and keeps
// its result.
void VideoSlotBrackwen::PlayRoundOutAtOnce() {
    // The rest of the round by its rules, the picks and the basket drawn at random.
    if (bonusState_ == BrackwenBonusWelcome) bonusState_ = BrackwenBonusPicking;
    // The step limit bounds the loop; a round needs far fewer, as there are only 40 picks to turn.
    // If it were reached, the total would still be formed after the loop.
    for (int step = 0; step < 1000 && bonusState_ != BrackwenBonusTotalShown; ++step) {
        switch (bonusState_) {
        case BrackwenBonusPicking:
            // A hidden pick must exist here, or the random search below would not end.
            if (picksLeft_ > 0 && !collectHit_ && CountHiddenPicks() > 0) {
                int p;
                do {
                    p = static_cast<int>(RandomUInt32() % PickCount);
                } while (!pickHidden_[p]);
                MakePick(p);
                NoteLeaveChoice("pick " + std::to_string(p));
            } else if (collectHit_ || CountHiddenPicks() == 0) {
                bonusState_ = BrackwenBonusTotalShown;
                ShowBonusTotal();
            } else {
                bonusState_ = BrackwenBonusChoosingBasket;
                SetUpBaskets();
            }
            break;
        case BrackwenBonusChoosingBasket: {
            const int basket = static_cast<int>(RandomUInt32() % BasketCount);
            ChooseBasket(basket);
            NoteLeaveChoice("basket " + std::to_string(basket));
            break;
        }
        // On screen the basket takes effect at the end of the fading state, so in all three of
        // these states its picks are still to be granted. The multiplier was already set by
        // RevealBasket.
        case BrackwenBonusBasketChosen:
        case BrackwenBonusOthersShown:
        case BrackwenBonusBasketsFading: {
            const int kind = basketIndex_ >= 0 ? basketKind_[basketIndex_] : BasketMultiplier;
            if (kind == BasketMultiplier) {
                bonusState_ = BrackwenBonusTotalShown;
                ShowBonusTotal();
            } else {
                picksLeft_ = basketNumber_[basketIndex_];
                if (kind == BasketCollectsAndPicks) RevealTwoCollects();
                bonusState_ = BrackwenBonusPicking;
            }
            break;
        }
        // The Collects were turned and the picks granted on entering this state, so only the wait
        // is skipped; doing them again would turn two more.
        case BrackwenBonusCollectsTurned:
            bonusState_ = BrackwenBonusPicking;
            break;
        default:
            bonusState_ = BrackwenBonusTotalShown;
            ShowBonusTotal();
            break;
        }
    }
    // Covers the exit by the step limit. The check keeps the total from being formed twice.
    if (!totalShown_) ShowBonusTotal();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Brackwen bonus played at once: " + std::to_string(picksMade_) + " picks");
}

// Closes the round once its total is known. With leaving set, the music stops at once and the
// phase is left alone; otherwise the music fades and the machine moves on. featureWinTotal_ is
// left standing, and the idle state stops clicks and frames from touching the round again.
void VideoSlotBrackwen::FinishRound(bool leaving) {
    RecordBonusStats();
    if (pickemMusic_) {
        if (leaving)
            pickemMusic_->Stop();
        else
            pickemMusic_->FadeOut(1000, -1, FadeEndStop);
    }
    if (drumLoop_) drumLoop_->Stop();
    popupOverlay_.SetAlpha(0.0f);
    SetBonusState(BrackwenBonusIdle);
    // The engine's pause, then the spin's evaluation adds the round's "Bonus Paid:" record and pays
    // it with the spin.
    if (!leaving) SetPhase(PhaseBonusGameEnded);
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotBrackwen::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Drawn from back to front: background, fruits, revealed values, counters, pop-up, baskets,
    // basket contents and the closing numbers. The baskets and numbers belong on top of the
    // pop-up, so they have to follow it.
    draw->DrawImageAtPoint(bonusBackgroundImage_, {0.5f, 0.5f});
    for (int i = 0; i < PickCount; ++i) {
        const VarnixPoint centre = RectCentre(pickRects_[i]);
        const int fruit = std::clamp(pickFruit_[i], 0, FruitCount - 1);
        VarnixBinkVideo* movie = fruitMovies_[fruit].get();
        // Only a hidden pick under the mouse plays its movie. Once it is turned the still image
        // takes over, although hoverPick_ may still point at it.
        if (i == hoverPick_ && bonusState_ == BrackwenBonusPicking && pickHidden_[i] && movie)
            movie->DrawAtPoint(centre);
        else
            draw->DrawImageAtPoint(fruitImages_[2 * fruit + (pickHidden_[i] ? 0 : 1)], centre);
    }
    DrawPickTextures();
    // The image for n picks is at index n - 1, so 5 picks use index 4. The minimum keeps the index
    // in range, and at 0 no counter is drawn.
    if (picksLeft_ > 0) draw->DrawImageAtPoint(picksLeftImages_[std::min(picksLeft_, 5) - 1], picksLeftPoint_);
    if (picksTotalText_) {
        picksTotalText_->SetText(std::to_string(picksTotal_));
        picksTotalText_->Draw(nullptr);
    }
    popupOverlay_.Draw();
    Varnix2DDrawOptions withPopup;
    withPopup.alpha = popupOverlay_.GetAlpha();
    // Relies on the states from choosing to fading being numbered in sequence. A new state placed
    // between them would draw the baskets too.
    if (bonusState_ >= BrackwenBonusChoosingBasket && bonusState_ <= BrackwenBonusBasketsFading) {
        for (int k = 0; k < BasketCount; ++k) {
            const VarnixPoint centre = RectCentre(basketRects_[k]);
            if (bonusState_ == BrackwenBonusChoosingBasket && k == basketIndex_ && basketHoverMovie_)
                basketHoverMovie_->DrawAtPoint(centre, &withPopup);
            else
                draw->DrawImageAtPoint(basketImage_, centre, &withPopup);
        }
    }
    DrawBasketTextures();
    if (bonusState_ == BrackwenBonusTotalShown) {
        if (multiplierBasketChosen_) {
            if (popupPicksText_) {
                popupPicksText_->SetText(std::to_string(picksTotal_));
                popupPicksText_->Draw(&withPopup);
            }
            if (popupMultiplierText_) {
                popupMultiplierText_->SetText(std::to_string(multiplier_) + ":");
                popupMultiplierText_->Draw(&withPopup);
            }
            if (popupWinText_) {
                popupWinText_->SetText(std::to_string(featureWinTotal_));
                popupWinText_->Draw(&withPopup);
            }
        } else if (grandTotalText_) {
            grandTotalText_->SetText(std::to_string(featureWinTotal_));
            grandTotalText_->Draw(&withPopup);
        }
    }
    RegisterBonusControls();
}

// Has to match the conditions in OnBonusInput: a control registered here is one that a click would
// act on at this moment. Labels count from 1, while the code and the log of random choices count
// from 0.
void VideoSlotBrackwen::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || InstaBonus()) return;
    // For the developers' check that every control is seen: what takes a click now. The welcome and
    // the total pop-ups go on at a click anywhere once they have faded in; while picking, each fruit
    // still hidden; while choosing, each basket.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case BrackwenBonusWelcome:
        if (!popupOverlay_.IsAnimating()) ControlRegistry::Register(this, "Continue", wholeScreen, welcomePopupImage_);
        break;
    case BrackwenBonusPicking:
        if (picksLeft_ <= 0 || collectHit_) break;
        for (int i = 0; i < PickCount; ++i) {
            if (!pickHidden_[i]) continue;
            const int fruit = std::clamp(pickFruit_[i], 0, FruitCount - 1);
            ControlRegistry::Register(this, "Pick " + std::to_string(i + 1), pickRects_[i], fruitImages_[2 * fruit]);
        }
        break;
    case BrackwenBonusChoosingBasket:
        for (int k = 0; k < BasketCount; ++k)
            ControlRegistry::Register(this, "Basket " + std::to_string(k + 1), basketRects_[k], basketImage_);
        break;
    case BrackwenBonusTotalShown:
        if (!popupOverlay_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, popupOverlay_.GetTextureName());
        break;
    default:
        break;
    }
}

void VideoSlotBrackwen::DrawPickTextures() {
    for (VarnixMovingTexture& overlay : pickOverlays_)
        overlay.Draw();
}

void VideoSlotBrackwen::DrawBasketTextures() {
    for (VarnixMovingTexture& overlay : basketOverlays_)
        overlay.Draw();
}

// --- the bonus's assets ---------------------------------------------------------------------------------

void VideoSlotBrackwen::LoadBonusAssets() {
    // Does one stage for each call and then moves loadProgress_ on by 5, from 50 to 100; any other
    // value returns without moving it. Stage 50 has to come first, because the text areas of
    // stages 55 and 95 take pointers to its fonts.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    auto makeText = [](const VarnixRect& r, VarnixBitmapFont* font) {
        auto text = std::make_unique<VarnixTextArea>();
        text->Create(r.x, r.y, r.width, r.height);
        text->SetFont(font);
        text->SetAlignment(TextAlignCentre | TextAlignMiddle);
        text->SetText(std::string());
        return text;
    };
    auto openMovie = [](std::unique_ptr<VarnixBinkVideo>& movie, const std::string& path, const std::string& name) {
        if (!movie) movie = std::make_unique<VarnixBinkVideo>();
        movie->Open(path, name, true);
    };
    const std::string fonts = "Slots/Quessaly/Brackwen/Fonts/";
    const std::string fruitFolder = std::string(FileFolder) + "Gfx/Bonus/BonusRoundFruit/";
    switch (loadProgress_) {
    case 50: {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetName("BonusRoundInputPanel");
        panel->SetCallback(this, BonusInputCallback);
        panel->SetInputEnabled(false);
        // The parent is given a bare pointer to the panel, so an old panel is detached before the
        // assignment below destroys it.
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(panel);
        AddChild(bonusGameInput_.get());
        const char* const pickFiles[2] = {"BonusFont_Desat.png", "BonusFont.png"};
        const char* const basketFiles[2] = {"BasketMultiplierFont_Desat.png", "BasketMultiplierFont.png"};
        for (int n = 0; n < 2; ++n) {
            pickFonts_[n] = std::make_unique<VarnixBitmapFont>();
            pickFonts_[n]->LoadFromImage(fonts + pickFiles[n], 10, 10, '0', PickGlyphWidths);
            basketFonts_[n] = std::make_unique<VarnixBitmapFont>();
            basketFonts_[n]->LoadFromImage(fonts + basketFiles[n], 11, 11, '0', BasketGlyphWidths);
        }
        // The text area, 288 pixels wide, is larger than the basket of 260 but shares its centre,
        // so the number stays in the middle.
        for (int k = 0; k < BasketCount; ++k)
            basketTexts_[k] = makeText(CentredOn(RectCentre(basketRects_[k]), 288, 115), basketFonts_[0].get());
        break;
    }
    case 55:
        picksTotalText_ = makeText(picksTotalRect_, pickFonts_[1].get());
        popupPicksText_ = makeText(popupPicksRect_, pickFonts_[1].get());
        popupMultiplierText_ = makeText(popupMultiplierRect_, basketFonts_[1].get());
        popupWinText_ = makeText(popupWinRect_, pickFonts_[1].get());
        grandTotalText_ = makeText(grandTotalRect_, basketFonts_[1].get());
        break;
    case 60:
    case 65: {
        // The fruits' movies, the first four then the other five with the basket's.
        const int first = loadProgress_ == 60 ? 0 : 4;
        const int last = loadProgress_ == 60 ? 4 : FruitCount;
        for (int f = first; f < last; ++f)
            openMovie(fruitMovies_[f], fruitFolder + T::BonusFruitNames[f] + ".bik",
                      "BrackwenBonusBink_" + Upper(T::BonusFruitNames[f]));
        if (loadProgress_ == 65)
            openMovie(basketHoverMovie_, std::string(FileFolder) + "Gfx/Bonus/Basket_MO.bik",
                      "BrackwenBonusBinkBasket_MO");
        break;
    }
    case 70:
        for (const std::string& name :
             {collectsAndPicksImages_[0], collectsAndPicksImages_[1], morePicksImages_[0], morePicksImages_[1]})
            load(name);
        break;
    case 75:
        for (const std::string& name : {basketImage_, bonusBackgroundImage_, collectImages_[0], collectImages_[1],
                                        grandTotalPopupImage_, pickBasketPopupImage_})
            load(name);
        break;
    case 80:
        for (const std::string& name : picksLeftImages_)
            load(name);
        break;
    case 85:
        load(winningsPopupImage_);
        load(welcomePopupImage_);
        // Odd indexes hold the fruits already turned, even ones the hidden fruits loaded in stage
        // 90. Fruit 3 uses 7 and 6.
        for (int f = 0; f < FruitCount; ++f)
            load(fruitImages_[2 * f + 1]);
        break;
    case 90:
        for (int f = 0; f < FruitCount; ++f)
            load(fruitImages_[2 * f]);
        break;
    case 95:
        for (int i = 0; i < PickCount; ++i) {
            // Twice as wide as the fruit, so larger bets have room for longer numbers while the
            // text stays centred on it.
            pickTexts_[i] = makeText(CentredOn(RectCentre(pickRects_[i]), 160, 45), pickFonts_[0].get());
            SetPickText(i);
        }
        for (int n = 0; n < 5 * VisibleRows; ++n)
            openMovie(bonusSparkles_[n / VisibleRows][n % VisibleRows],
                      std::string(FileFolder) + "Gfx/Symbols/BonusSparkle.bik",
                      "BRACKWEN_BONUS_LANDBINK" + std::to_string(n));
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotBrackwen::DestroyControls() {
    // The engine drops its groups, the bonus panel (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    // The overlays hold bare pointers to the text areas, so they are cleared before the texts are
    // destroyed. The texts in turn point to the fonts, which is why the fonts go after them.
    for (VarnixMovingTexture& overlay : pickOverlays_)
        overlay.SetTextArea(nullptr);
    for (VarnixMovingTexture& overlay : basketOverlays_)
        overlay.SetTextArea(nullptr);
    for (auto& text : pickTexts_)
        text.reset();
    for (auto& text : basketTexts_)
        text.reset();
    for (auto* text : {&picksTotalText_, &popupPicksText_, &popupMultiplierText_, &popupWinText_, &grandTotalText_})
        text->reset();
    for (auto& font : pickFonts_)
        font.reset();
    for (auto& font : basketFonts_)
        font.reset();
    for (auto& movie : fruitMovies_)
        movie.reset();
    basketHoverMovie_.reset();
    for (auto& reel : bonusSparkles_)
        for (auto& movie : reel)
            movie.reset();
}

void VideoSlotBrackwen::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    doubleWildAnimation_.Unload();
    UnloadBonusTextures();
}

// Releases the images loaded in stages 70 to 90 by the same names, so an image added there needs a
// line here too. Without a draw manager nothing was loaded by those stages and there is nothing to
// release.
void VideoSlotBrackwen::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Each of these three names is an array of two images, one for each reveal style, and is
    // walked through a pointer to its first element.
    for (const std::string* names : {collectsAndPicksImages_, morePicksImages_, collectImages_})
        for (int n = 0; n < 2; ++n)
            draw->UnloadTexture(names[n]);
    for (const std::string& name : {basketImage_, bonusBackgroundImage_, grandTotalPopupImage_, pickBasketPopupImage_,
                                    winningsPopupImage_, welcomePopupImage_})
        draw->UnloadTexture(name);
    for (const std::string& name : picksLeftImages_)
        draw->UnloadTexture(name);
    for (const std::string& name : fruitImages_)
        draw->UnloadTexture(name);
}
