// VideoSlotVellisk: the seller bonus. The player picks three of eight items; the crowd bids each up in
// turn (the offers sold in picking order); a last round of paddles raises a multiplier over the sum.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotVelliskTables;

// Starts the sale of the current pick at the item's own value. currentOffer_ counts the picks from
// 0, and sellerPicks_ turns it into the table slot that itemValues_ and itemBids_ are indexed by.
void VideoSlotVellisk::SellerOpeningBid() {
    const int32_t item = sellerPicks_[currentOffer_];
    // The count starts again for each item, since UpdateSeller and PlaySellerAtOnce compare it
    // with that item's own number of raises.
    raisesSoFar_ = 0;
    biddingBidder_ = static_cast<int32_t>(RandomUInt32() % T::Bidders);
    Bidder& b = bidders_[biddingBidder_];
    b.bid = itemValues_[item];
    itemBids_[item] = b.bid;
    b.action = BidderRaise;
    b.frame = 0;
    b.actionTime = timeGetTime();
}

// Raises the current offer by 1 to 20 line bets. With an offer of 100, a line bet of 5 and u = 7,
// the new bid is 100 + 8 * 5 = 140. The base is sellerOffers_, so the previous bid must have
// landed there before the next raise is drawn.
void VideoSlotVellisk::SellerRaise() {
    const int32_t item = sellerPicks_[currentOffer_];
    biddingBidder_ = DrawOtherBidder();
    const uint32_t u = RandomUInt32() % 20u;
    Bidder& b = bidders_[biddingBidder_];
    b.bid = sellerOffers_[currentOffer_] + static_cast<int32_t>(u + 1u) * betPerLine_;
    itemBids_[item] = b.bid;
    // Raises of 1 to 11 line bets use the plain paddle and those of 12 to 20 the spinning one, so
    // 9 of the 20 equally likely steps spin.
    b.action = u + 1u <= 11u ? BidderRaise : BidderRaiseSpin;
    b.frame = 0;
    b.actionTime = timeGetTime();
}

// Closes the current item and chooses what follows: the next item's announcement, or the
// multiplier round after the last pick. The timer is left to UpdateSeller, which resets it after
// this call.
void VideoSlotVellisk::SellerItemSold() {
    lastVoice_ = VoiceSold;
    PlayAuctioneerVoice(VoiceSold);
    ++currentOffer_;
    if (currentOffer_ >= T::SellerPicks) {
        featureStage_ = SellerMultiplier;
        biddingBidder_ = DrawOtherBidder();
        // The paddles carry the multiplier less one, because the final sum is taken times bid + 1.
        // The opening bid of 0 therefore stands for 1x, and a multiplier of 5 gives the target 4.
        finalTarget_ = itemMultipliers_[0] - 1;
        finalValue_ = 0;
        Bidder& b = bidders_[biddingBidder_];
        b.bid = 0;
        b.action = BidderRaiseMultiplier;
        b.frame = 0;
        b.actionTime = timeGetTime();
        finalReady_ = 0;
        // The sold line again (the voice has no line of its own for this call).
        lastVoice_ = VoiceReplaySold;
        PlayAuctioneerVoice(VoiceReplaySold);
    } else {
        featureStage_ = SellerAnnounce;
        PlayOwn(SampleCreditsFirst + static_cast<int>(RandomUInt32() % 3u));
        blinkCount_ = 0;
        blinkOn_ = 0;
    }
}

void VideoSlotVellisk::UpdateSeller() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = GetTimeInState();
    // The crowd may act again when the last bidder is idle, the pause has run out and the
    // auctioneer is silent. The std::max keeps the index valid while no bidder is set, and the
    // unsigned difference stays right when the clock wraps round.
    const auto crowdReady = [&] {
        return bidders_[std::max(biddingBidder_, 0)].action == BidderIdle &&
               now - crowdWaitStart_ > static_cast<uint32_t>(crowdWait_) && !IsVoicePlaying();
    };
    switch (featureStage_) {
    case SellerPick: {
        int hovered = -1;
        for (int slot = 0; slot < T::SellerSlots && hovered < 0; ++slot)
            if (!itemTaken_[slot] && PointerIn(T::SellerSlotRects[slot])) hovered = slot;
        // The sound plays only when the pointer enters another free slot, not on every update
        // while it rests there.
        if (hovered != -1 && hovered != hoveredItem_) PlayOwn(SampleMouseOver);
        hoveredItem_ = hovered;
        break;
    }
    case SellerAnnounce:
        if (!blinkOn_) {
            // The blink turns on once elapsed reaches 160 (0.125 * 160 = 20) and off 60 later (60
            // / 3 = 20). The fourth switch-off opens the bidding.
            if (std::min(0.125f * static_cast<float>(elapsed), 20.0f) >= 20.0f) {
                blinkOn_ = 1;
                ResetStepTimer();
            }
        } else if (std::min(static_cast<float>(elapsed) / 3.0f, 20.0f) >= 20.0f) {
            if (++blinkCount_ < 4) {
                blinkOn_ = 0;
            } else {
                featureStage_ = SellerBidding;
                SellerOpeningBid();
            }
            ResetStepTimer();
        }
        break;
    case SellerBidding:
        if (!crowdReady()) break;
        // The count goes up before it is compared, so an item gets exactly its number of raises
        // after the opening bid. With 2 raises, the counts 1 and 2 raise and the count 3 sells;
        // with 0 the first pass sells.
        if (itemRaises_[sellerPicks_[currentOffer_]] < ++raisesSoFar_)
            SellerItemSold();
        else
            SellerRaise();
        ResetStepTimer();
        break;
    case SellerMultiplier:
        if (!finalReady_) {
            if (!crowdReady()) break;
            if (finalValue_ < finalTarget_) {
                const int32_t left = finalTarget_ - finalValue_;
                // The steps shrink near the target: 3 while more than 5 are left, 2 at 4 or 5,
                // then 1. For a target of 9, with finalValue_ following the bids, they are 3, 6,
                // 7, 8 and 9.
                const int32_t step = left > 5 ? 3 : left >= 4 ? 2 : 1;
                biddingBidder_ = DrawOtherBidder();
                Bidder& b = bidders_[biddingBidder_];
                b.bid = finalValue_ + std::min(step, left);
                b.action = BidderRaiseMultiplier;
                b.frame = 0;
                b.actionTime = now;
            } else {
                finalReady_ = 1;
                PlayOwn(SampleMultiplier);
                ResetStepTimer();
            }
        } else if (std::min(static_cast<float>(elapsed) / 3.0f, 255.0f) >= 255.0f && elapsed > 999) {
            // The product is formed in 64 bits. With offers of 300 in all and a last bid of 3, the
            // target is 300 * 4 = 1200, and only the part not yet in bonusGameTotal_ is counted
            // up.
            const int64_t target =
                static_cast<int64_t>(SellerOfferSum()) * (bidders_[std::max(biddingBidder_, 0)].bid + 1);
            BeginCountUp(static_cast<int32_t>(target - bonusGameTotal_), SellerCountUp);
            ResetStepTimer();
        }
        break;
    case SellerCountUp:
        UpdateCountUp();
        break;
    default:
        break;
    }
}

void VideoSlotVellisk::OnSellerClick() {
    if (featureStage_ != SellerPick || IsVoicePlaying()) return;
    const int slot = FreeSlotUnderPointer();
    if (slot < 0) return;
    selectedItem_ = slot;
    itemTaken_[slot] = 1;
    // The index stays in range because the last pick leaves SellerPick at once, and the check at
    // the top then turns further clicks away.
    sellerPicks_[sellerPickCount_++] = slot;
    if (sellerPickCount_ >= T::SellerPicks) {
        featureStage_ = SellerAnnounce;
        currentOffer_ = 0;
        blinkCount_ = 0;
        blinkOn_ = 0;
    }
    ResetStepTimer();
}

// Finishes the bonus from whatever stage it is in, without waiting for paddles or voices. The
// steps follow the normal order, since each relies on the one before: land open bids, fill the
// picks, sell the items, then set the total.
void VideoSlotVellisk::PlaySellerAtOnce() {
    // A bid in the air lands; a multiplier paddle going up shows its value.
    for (int i = 0; i < T::Bidders; ++i) {
        if (bidders_[i].action == BidderRaise || bidders_[i].action == BidderRaiseSpin) LandBid(i);
        bidders_[i].action = BidderIdle;
    }
    StopOwn(SamplePaddleSpin);
    // The picks left: the first items on the table not taken yet.
    const bool picking = featureStage_ == SellerPick;
    for (int slot = 0; picking && slot < T::SellerSlots && sellerPickCount_ < T::SellerPicks; ++slot) {
        if (itemTaken_[slot]) continue;
        itemTaken_[slot] = 1;
        sellerPicks_[sellerPickCount_++] = slot;
    }
    // Each item left is opened (unless its bidding is under way) and bid up to its raises.
    bool opened = featureStage_ == SellerBidding;
    while (currentOffer_ < T::SellerPicks && featureStage_ != SellerMultiplier && featureStage_ != SellerCountUp) {
        if (!opened) {
            SellerOpeningBid();
            LandBid(biddingBidder_);
            bidders_[biddingBidder_].action = BidderIdle;
        }
        const int32_t item = sellerPicks_[currentOffer_];
        // Only the missing raises are made: with 1 of 3 done, two follow. Each one is landed
        // before the next, because SellerRaise builds on the landed offer.
        while (raisesSoFar_ < itemRaises_[item]) {
            ++raisesSoFar_;
            SellerRaise();
            LandBid(biddingBidder_);
            bidders_[biddingBidder_].action = BidderIdle;
        }
        ++currentOffer_;
        opened = false;
    }
    currentOffer_ = T::SellerPicks;
    // The multiplier round ends on its target: the sum times the first slot's multiplier.
    finalTarget_ = itemMultipliers_[0] - 1;
    finalValue_ = finalTarget_;
    finalReady_ = 1;
    // During the count-up part of the win is already in the total, so only the rest is added: 800
    // counted and 400 left give 1200. In the other stages the total is set outright.
    if (featureStage_ == SellerCountUp)
        bonusGameTotal_ += remainingToCount_;
    else
        bonusGameTotal_ = static_cast<int64_t>(SellerOfferSum()) * itemMultipliers_[0];
    remainingToCount_ = 0;
}
