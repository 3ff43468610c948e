// VideoSlotVellisk: what the two bonus games share (the lot of items, the crowd, the auctioneer's
// voice lines, the count-up, the end and the clicks) and the auctioneer bonus. Steps are timed on
// the engine's state timer; every click is a left release on the bonus panel or the reel panel.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVelliskTables;

namespace {

// The shortest time in milliseconds between two paddle frames. A plain raise takes 13 steps, so at
// least 884 ms, and lowering from frame 3 takes 4, so at least 272 ms.
constexpr uint32_t PaddleStepMs = 68;

// The grow-and-fade of a call sign: min(elapsed / 3, cap) reached.
bool Reached(uint32_t elapsed, float cap) {
    // With a third of a unit per millisecond, a cap of 100 is reached after 300 ms and a cap of
    // 255 after 765 ms. Callers that want a longer hold add their own limit on the elapsed time.
    return std::min(static_cast<float>(elapsed) / 3.0f, cap) >= cap;
}

} // namespace

// --- where the pointer is ------------------------------------------------------------------------------------

bool VideoSlotVellisk::PointerIn(const float (&rect)[4]) {
    const VarnixPoint p = GetMousePosition();
    return IsPointInRect(p.x, p.y, rect[0], rect[1], rect[2], rect[3]);
}

// bonusKind_ decides which slots are tested. A taken slot is skipped, so a click on it gives -1,
// the same as a click beside the table.
int VideoSlotVellisk::FreeSlotUnderPointer() const {
    const bool seller = bonusKind_ == KindSeller;
    const int slots = seller ? T::SellerSlots : T::AuctioneerSlots;
    for (int slot = 0; slot < slots; ++slot) {
        if (itemTaken_[slot]) continue;
        if (PointerIn(seller ? T::SellerSlotRects[slot] : T::AuctioneerSlotRects[slot])) return slot;
    }
    return -1;
}

// Restarts the time the call signs and fades are measured from. A stage that tests the elapsed
// time needs this on entry, or it would inherit the previous stage's time and end early.
void VideoSlotVellisk::ResetStepTimer() {
    stateTimer_ = timeGetTime();
}

// --- start ---------------------------------------------------------------------------------------------------

int32_t VideoSlotVellisk::DrawMultiplier() {
    // The thresholds are upper bounds tried in order: a draw below the first gives 1, one that
    // passes all nine gives 10. They must rise, since a threshold no higher than an earlier one
    // could never be the first match.
    const uint32_t r = RandomUInt32() % T::MultiplierDrawRange;
    for (int i = 0; i < 9; ++i)
        if (r < T::MultiplierThresholds[i]) return i + 1;
    return 10;
}

// Draws again while the result equals biddingBidder_, so nobody outbids himself and the others
// stay equally likely. With biddingBidder_ at -1 the first draw stands. The loop needs at least
// two bidders to end.
int32_t VideoSlotVellisk::DrawOtherBidder() {
    int32_t bidder = 0;
    do {
        bidder = static_cast<int32_t>(RandomUInt32() % T::Bidders);
    } while (bidder == biddingBidder_);
    return bidder;
}

// Sets up a whole round before its first frame. bonusKind_ must already be chosen, because it
// decides the stage, the ranges drawn, the voice line and the music.
void VideoSlotVellisk::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    const bool seller = bonusKind_ == KindSeller;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    buyer_ = -1;
    selectedItem_ = hoveredItem_ = -1;
    raisesSoFar_ = 0;
    biddingBidder_ = -1;
    crowdWaitStart_ = now;
    remainingToCount_ = 0;
    if (seller) {
        featureStage_ = SellerPick;
        currentOffer_ = 0;
        blinkCount_ = 0;
        blinkOn_ = 0;
        finalReady_ = 0;
        finalValue_ = 0;
        // 250, 500 or 750 ms; the auctioneer's crowd below waits 1000 to 3000 ms in steps of 500.
        crowdWait_ = static_cast<int32_t>(RandomUInt32() % 3u + 1u) * 250;
    } else {
        featureStage_ = AuctionPickItem;
        currentPrice_ = 0;
        callSignShown_ = 0;
        mayPass_ = 1;
        crowdWait_ = static_cast<int32_t>(RandomUInt32() % 5u + 2u) * 500;
    }
    for (int i = 0; i < T::ItemSlots; ++i) {
        itemIds_[i] = i;
        itemTaken_[i] = 0;
        // The seller's items are worth 5 to 15 times the bet per line, the auctioneer's 7 to 105
        // times. At a bet per line of 5 that is 25 to 75 against 35 to 525.
        itemValues_[i] = static_cast<int32_t>(seller ? RandomUInt32() % 11u + 5u : RandomUInt32() % 99u + 7u) *
                         betPerLine_;
        itemBids_[i] = 0;
        // Between 2 and 10 raises, not counting the opening bid. Together with the multiplier this
        // is fixed before the player picks, so the choice of slot decides both.
        itemRaises_[i] = static_cast<int32_t>(RandomUInt32() % 9u + 2u);
        itemMultipliers_[i] = DrawMultiplier();
    }
    // The indexes run from 0 to 9, so these arrays need at least ten slots. As fewer slots are
    // offered to the player, the shuffle also decides which items reach the table. An item's id,
    // raises and value move together; the multipliers are shuffled on their own, so they aren't
    // tied to an item.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % 10u;
        const uint32_t b = RandomUInt32() % 10u;
        std::swap(itemIds_[a], itemIds_[b]);
        std::swap(itemRaises_[a], itemRaises_[b]);
        std::swap(itemValues_[a], itemValues_[b]);
        const uint32_t c = RandomUInt32() % 10u;
        const uint32_t d = RandomUInt32() % 10u;
        std::swap(itemMultipliers_[c], itemMultipliers_[d]);
    }
    lastBidVoice_ = lastIdleVoice_ = -1;
    if (seller) {
        for (int i = 0; i < T::SellerPicks; ++i) {
            sellerPicks_[i] = -1;
            sellerOffers_[i] = 0;
        }
        sellerPickCount_ = 0;
        lastVoice_ = VoicePickThree;
        PlayAuctioneerVoice(VoicePickThree);
        LoopOwn(SampleSellerMusic);
    } else {
        multiplierShown_ = 1;
        // A draw the multiplier's reveal later replaces.
        (void)RandomUInt32();
        PlayAuctioneerVoice(VoiceSelectItem);
        LoopOwn(SampleAuctioneerMusic);
    }
    PlayOwn(SampleCrowd);
    InitBidders();
    ResetStepTimer();
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Vellisk ") + (seller ? "seller" : "auctioneer") +
                          " bonus triggered: " + std::to_string(seller ? T::SellerSlots : T::AuctioneerSlots) +
                          " items");
}

void VideoSlotVellisk::InitBidders() {
    const uint32_t now = timeGetTime();
    for (Bidder& b : bidders_) {
        b.action = BidderIdle;
        b.frame = 0;
        b.actionTime = now;
        b.spins = 0;
        b.bid = 1;
        b.fidgeting = 0;
        b.fidgetPose = 0;
        b.fidgetTime = now;
        b.fidgetLength = 0;
        // Each bidder draws his own first pause of 2000 to 5000 ms, which keeps the crowd from
        // fidgeting in step.
        b.fidgetWait = static_cast<int32_t>(RandomUInt32() % 3001u + 2000u);
    }
}

// --- the voice lines -------------------------------------------------------------------------------------------

bool VideoSlotVellisk::IsVoicePlaying() {
    // Without a loaded voice sample this is false, so steps that wait for silence still go on.
    VarnixSample* voice = ownSamples_[SampleVoice].get();
    return voice && voice->IsPlaying();
}

// Opens and starts the line but leaves lastVoice_ to the caller. AuctionVoices chooses its next
// step from lastVoice_, so a caller in that stage must set it as well.
void VideoSlotVellisk::PlayAuctioneerVoice(int index) {
    const std::string file = VoiceFile(index);
    VarnixSample* voice = ownSamples_[SampleVoice].get();
    if (!file.empty()) {
        voicesOpened_.Record(file);
        if (voice) voice->OpenStreamString(std::string(VoiceFolder) + file, SoundGroupEffects);
    } else if (voice) {
        // No line of its own: the voice sample plays again from the start.
        voice->Stop();
    }
    if (voice) voice->Play(100);
    // Set even when there is no sample: the minimum waits in AuctionVoices count from here and
    // pace the round without sound.
    voiceStartTime_ = timeGetTime();
}

// --- the crowd -------------------------------------------------------------------------------------------------

void VideoSlotVellisk::LandBid(int bidder) {
    // Makes a raised bid count. Until this call the price or offer keeps its old value, although
    // the bidder already holds the new one. A seller bid also refreshes the running total, while
    // the auctioneer's total stays untouched until the count-up.
    const int32_t bid = bidders_[bidder].bid;
    if (bonusKind_ == KindSeller) {
        // The clamp keeps the index inside the three offers whatever currentOffer_ holds.
        sellerOffers_[std::clamp(currentOffer_, 0, T::SellerPicks - 1)] = bid;
        bonusGameTotal_ = SellerOfferSum();
    } else {
        currentPrice_ = bid;
    }
}

// Runs once the paddle is fully down. The last bidder to get here is the buyer, and the crowd's
// next wait starts now rather than when the bid landed.
void VideoSlotVellisk::PaddleLowered(int bidder) {
    buyer_ = bidder;
    crowdWaitStart_ = timeGetTime();
    if (bonusKind_ == KindSeller) {
        // 350 to 1350 ms in steps of 250.
        crowdWait_ = static_cast<int32_t>(RandomUInt32() % 5u) * 250 + 350;
        if (featureStage_ == SellerMultiplier && finalValue_ != finalTarget_ && RandomUInt32() % 100u <= 75u)
            PlayAuctioneerVoice(VoiceIdle);
    } else {
        crowdWait_ = static_cast<int32_t>(RandomUInt32() % 5u + 1u) * 500;
        // The idle line has a 36 in 100 chance, and only while a raise is still to come, so it
        // doesn't talk over the end of the bidding. The random number is drawn only when the
        // earlier tests hold.
        if (selectedItem_ >= 0 && raisesSoFar_ < itemRaises_[selectedItem_] && RandomUInt32() % 100u <= 35u)
            PlayAuctioneerVoice(VoiceIdle);
    }
}

// Moves each bidder through his paddle states: a raise of either sort, hold, wait for the voice,
// lower, idle. A multiplier raise goes straight to lowering. Fidgeting runs on its own clock
// beside this. A paddle advances at most one frame per call, so a slow frame rate stretches the
// movement and skips nothing.
void VideoSlotVellisk::UpdateBidders() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::Bidders; ++i) {
        Bidder& b = bidders_[i];
        if (b.fidgeting) {
            if (now - b.fidgetTime > static_cast<uint32_t>(b.fidgetLength)) {
                b.fidgeting = 0;
                // After a fidget of 250 ms the bidder rests for 2500 to 6500 ms.
                b.fidgetWait = static_cast<int32_t>(RandomUInt32() % 4001u + 2500u);
                b.fidgetTime = now;
            }
        } else if (now - b.fidgetTime > static_cast<uint32_t>(b.fidgetWait)) {
            b.fidgeting = 1;
            b.fidgetPose = static_cast<int32_t>(RandomUInt32() & 1u);
            b.fidgetLength = 250;
            b.fidgetTime = now;
        }
        const uint32_t since = now - b.actionTime;
        switch (b.action) {
        case BidderRaise:
            if (since < PaddleStepMs) break;
            // Tested after the step time has passed, so a raise draws once at frame 3 and not on
            // each update. The bid-received line has a 43 in 100 chance.
            if (b.frame == 3 && RandomUInt32() % 100u <= 42u) {
                PlayAuctioneerVoice(VoiceBidReceived);
                lastVoice_ = VoiceBidReceived;
            }
            // The bid lands only when the paddle is fully up, and the price changes at that
            // moment. Frame 3 is the held pose that the later lowering starts from.
            if (++b.frame >= 13) {
                b.frame = 3;
                b.action = BidderHold;
                LandBid(i);
            }
            b.actionTime = now;
            break;
        case BidderRaiseSpin:
            // After the fourth turn the paddle rests for more than 250 ms before the bid lands.
            // This is tested first so that no further frames are stepped during the rest.
            if (b.spins == 4) {
                if (since > 250) {
                    b.frame = 3;
                    b.action = BidderHold;
                    b.actionTime = now;
                    LandBid(i);
                }
                break;
            }
            if (since < PaddleStepMs) break;
            if (b.spins == 0 && b.frame == 3) LoopOwn(SamplePaddleSpin);
            // A turn ends at frame 6 and the next starts at 3. Counted from spins 0 and frame 0,
            // the first turn takes 6 steps and the other three 3 each: 15 steps, at least 1020 ms.
            if (++b.frame >= 6) {
                ++b.spins;
                b.frame = 3;
                if (b.spins == 4) {
                    StopOwn(SamplePaddleSpin);
                    if (RandomUInt32() % 100u <= 42u) {
                        PlayAuctioneerVoice(VoiceBidReceived);
                        lastVoice_ = VoiceBidReceived;
                    }
                }
            }
            b.actionTime = now;
            break;
        case BidderHold:
            if (since > 100) {
                b.action = BidderWaitVoice;
                b.actionTime = now;
            }
            break;
        case BidderWaitVoice:
            // True from 67 ms on. The paddle also stays up until the voice has finished, which
            // holds back the next bid, since bidding waits for this bidder to be idle.
            if (1.5f * static_cast<float>(since) >= 100.0f && !IsVoicePlaying()) {
                b.action = BidderLower;
                b.frame = 3;
                b.actionTime = now;
            }
            break;
        // Takes the same 13 steps as a plain raise but never calls LandBid, so the three offers
        // stay as they are and only finalValue_ changes.
        case BidderRaiseMultiplier:
            if (since < PaddleStepMs) break;
            if (++b.frame >= 13) {
                // The multiplier paddle is up: the shown multiplier takes its value.
                finalValue_ = b.bid;
                b.action = BidderLower;
                b.frame = 3;
            }
            b.actionTime = now;
            break;
        case BidderLower:
            if (since < PaddleStepMs) break;
            b.actionTime = now;
            // Frames 3, 2, 1 and 0 are stepped down; going below 0 ends the movement. The bidder
            // is made idle before PaddleLowered starts the crowd's wait.
            if (--b.frame < 0) {
                b.action = BidderIdle;
                b.frame = 0;
                PaddleLowered(i);
            }
            break;
        default:
            break;
        }
    }
}

// --- the auctioneer ------------------------------------------------------------------------------------------

void VideoSlotVellisk::PickAuctioneerItem(int slot) {
    // Marks the item as taken at once, so an item that is later passed can't be picked again.
    // mayPass_ is still set for the first item and cleared after a pass, which selects the wording
    // of the line.
    selectedItem_ = slot;
    itemTaken_[slot] = 1;
    featureStage_ = AuctionVoices;
    lastVoice_ = mayPass_ ? VoiceFirstItemUp : VoiceNextItemUp;
    PlayAuctioneerVoice(lastVoice_);
}

// The first bid equals the item's value and doesn't count as a raise. An item must be selected, as
// selectedItem_ is used as an index unchecked.
void VideoSlotVellisk::OpeningBid() {
    raisesSoFar_ = 0;
    biddingBidder_ = static_cast<int32_t>(RandomUInt32() % T::Bidders);
    Bidder& b = bidders_[biddingBidder_];
    b.bid = itemValues_[selectedItem_];
    itemBids_[selectedItem_] = b.bid;
    b.action = BidderRaise;
    b.frame = 0;
    b.actionTime = timeGetTime();
}

// Raises by an odd multiple, 1 to 39, of the bet per line. The sum starts from currentPrice_, so
// the previous bid must have landed first. Draws up to 10 (at most 21 bets) use the plain raise,
// higher ones the spinning paddle: with price 200, bet 5 and a draw of 12, the bid is 200 + 25 * 5
// = 325, with a spin.
void VideoSlotVellisk::AuctioneerRaise() {
    biddingBidder_ = DrawOtherBidder();
    const uint32_t u = RandomUInt32() % 20u;
    Bidder& b = bidders_[biddingBidder_];
    b.bid = currentPrice_ + static_cast<int32_t>(2u * u + 1u) * betPerLine_;
    itemBids_[selectedItem_] = b.bid;
    b.action = u < 11u ? BidderRaise : BidderRaiseSpin;
    b.frame = 0;
    b.actionTime = timeGetTime();
}

void VideoSlotVellisk::BeginCountUp(int32_t amount, int stage) {
    featureStage_ = stage;
    LoopOwn(SampleBonusCounter);
    remainingToCount_ = amount;
    countStepTime_ = timeGetTime();
}

// Moves the amount into bonusGameTotal_ in steps at least 51 ms apart: 10 from 100 up, 5 from 50
// to 99, 1 below 50. An amount of 120 takes 3 + 9 + 45 = 57 steps. The total plus the remainder
// stays constant, which lets a click or the play at once finish it by adding the remainder.
void VideoSlotVellisk::UpdateCountUp() {
    const uint32_t now = timeGetTime();
    if (remainingToCount_ > 0) {
        if (now - countStepTime_ < 51) return;
        const int32_t step = remainingToCount_ < 50 ? 1 : remainingToCount_ < 100 ? 5 : 10;
        const int32_t moved = std::min(step, remainingToCount_);
        bonusGameTotal_ += moved;
        remainingToCount_ -= moved;
        countStepTime_ = now;
        if (remainingToCount_ == 0) StopOwn(SampleBonusCounter);
        return;
    }
    // The finished total stays up for a second before the end screen, which then waits for a
    // click.
    if (now - countStepTime_ > 1000) {
        featureStage_ = BonusEnd;
        ResetStepTimer();
    }
}

// Advances the stages that need no click: the voice lines lead to the begin button, then to the
// bidding, the two calls and the choice. After a sale come the multiplier, the price and the
// count-up; a pass returns to picking. OnAuctioneerClick supplies the steps in between.
void VideoSlotVellisk::UpdateAuctioneer() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = GetTimeInState();
    // This is -1 while no item is picked, so only stages after a pick may index with it.
    const int32_t item = selectedItem_;
    switch (featureStage_) {
    case AuctionPickItem: {
        int hovered = -1;
        for (int slot = 0; slot < T::AuctioneerSlots && hovered < 0; ++slot)
            if (!itemTaken_[slot] && PointerIn(T::AuctioneerSlotRects[slot])) hovered = slot;
        // Sounds only when the pointer enters another free item, not on each frame it rests there.
        if (hovered != -1 && hovered != hoveredItem_) PlayOwn(SampleMouseOver);
        hoveredItem_ = hovered;
        break;
    }
    // One waiting stage serves all the spoken passages, with lastVoice_ telling them apart. The
    // minimum times keep a passage from being skipped when no voice is heard.
    case AuctionVoices: {
        const uint32_t sinceVoice = now - voiceStartTime_;
        const bool quiet = !IsVoicePlaying();
        if ((lastVoice_ == VoiceFirstItemUp && sinceVoice > 1620 && quiet) ||
            (lastVoice_ == VoiceNextItemUp && sinceVoice > 1306 && quiet)) {
            lastVoice_ = VoiceItemName;
            PlayAuctioneerVoice(VoiceItemName);
            ResetStepTimer();
        } else if (lastVoice_ == VoiceItemName && quiet) {
            featureStage_ = AuctionWaitBegin;
            ResetStepTimer();
        } else if (lastVoice_ == VoiceStartBidding && sinceVoice > 1500 && quiet) {
            featureStage_ = AuctionBidding;
            OpeningBid();
            ResetStepTimer();
        } else if (lastVoice_ == VoiceSold && quiet) {
            lastVoice_ = VoiceSoldToBuyer;
            PlayAuctioneerVoice(VoiceSoldToBuyer);
            ResetStepTimer();
        } else if (lastVoice_ == VoiceSoldToBuyer && sinceVoice > 2500 && quiet) {
            featureStage_ = AuctionMultiplier;
            multiplierShown_ = 1;
            multiplierStepTime_ = now;
            // Each shown value stays for more than a random 800 to 1300 ms. A drawn multiplier of
            // 3 shows 1, 2 and 3, so it passes through three such waits.
            multiplierStepWait_ = static_cast<int32_t>(RandomUInt32() % 501u + 800u);
            PlayOwn(multiplierShown_ == itemMultipliers_[item] ? SampleMultiplier : SampleGavel1);
            ResetStepTimer();
        }
        break;
    }
    case AuctionBidding: {
        const uint32_t waited = now - crowdWaitStart_;
        // The next raise needs the last bidder idle, the crowd's wait over and the voice silent.
        // Right after the opening bid the wait's start is still an old one, so it is the idle test
        // that holds the crowd back. The max keeps an unset bidder of -1 from being used as an
        // index.
        if (bidders_[std::max(biddingBidder_, 0)].action != BidderIdle || waited <= static_cast<uint32_t>(crowdWait_) ||
            IsVoicePlaying() || waited < 250)
            break;
        // The count goes up before the test: an item with 3 raises gets exactly three, and the
        // fourth attempt starts the first call, leaving raisesSoFar_ at 4.
        if (++raisesSoFar_ > itemRaises_[item]) {
            featureStage_ = AuctionFirstCall;
            callSignShown_ = 0;
            PlayAuctioneerVoice(VoiceFirstCall);
        } else {
            AuctioneerRaise();
        }
        ResetStepTimer();
        break;
    }
    case AuctionFirstCall:
    case AuctionSecondCall:
        // Each call has two phases on the same timer: the sign grows for at least 400 ms, then
        // callSignShown_ is set and it stays for at least 850 ms. Clearing the flag on leaving
        // lets the second call start with its own growing phase.
        if (!callSignShown_) {
            if (Reached(elapsed, 100.0f) && elapsed > 399) {
                callSignShown_ = 1;
                ResetStepTimer();
            }
        } else if (Reached(elapsed, 255.0f) && elapsed > 849) {
            if (featureStage_ == AuctionFirstCall) {
                featureStage_ = AuctionSecondCall;
                PlayAuctioneerVoice(VoiceSecondCall);
            } else {
                featureStage_ = AuctionChoice;
            }
            callSignShown_ = 0;
            ResetStepTimer();
        }
        break;
    case AuctionPassing:
        // The passed item stays selected until this wait is over; only then are the price and the
        // selection cleared for the new pick.
        if (Reached(elapsed, 255.0f) && elapsed >= 1200) {
            featureStage_ = AuctionPickItem;
            PlayAuctioneerVoice(VoiceSelectAnother);
            currentPrice_ = 0;
            selectedItem_ = hoveredItem_ = -1;
            ResetStepTimer();
        }
        break;
    case AuctionMultiplier:
        if (now - multiplierStepTime_ <= static_cast<uint32_t>(multiplierStepWait_)) break;
        if (multiplierShown_ == itemMultipliers_[item]) {
            featureStage_ = AuctionPriceShown;
            PlayOwn(SampleMultiplier);
        } else {
            PlayOwn(SampleGavel1);
            ++multiplierShown_;
            multiplierStepTime_ = now;
            multiplierStepWait_ = static_cast<int32_t>(RandomUInt32() % 501u + 800u);
        }
        ResetStepTimer();
        break;
    case AuctionPriceShown:
        // No extra limit here, so the price shows for 765 ms before the count-up.
        if (Reached(elapsed, 255.0f)) {
            BeginCountUp(itemMultipliers_[item] * currentPrice_, AuctionCountUp);
            ResetStepTimer();
        }
        break;
    case AuctionCountUp:
        UpdateCountUp();
        break;
    default:
        break;
    }
}

// Only picking, the begin button and the choice react to a click; in other stages it is ignored,
// so a click can't cut an auction short.
void VideoSlotVellisk::OnAuctioneerClick() {
    switch (featureStage_) {
    case AuctionPickItem: {
        const int slot = FreeSlotUnderPointer();
        if (slot < 0) return;
        PickAuctioneerItem(slot);
        ResetStepTimer();
        break;
    }
    case AuctionWaitBegin:
        if (!PointerIn(T::BeginRect)) return;
        featureStage_ = AuctionVoices;
        lastVoice_ = VoiceStartBidding;
        PlayAuctioneerVoice(VoiceStartBidding);
        ResetStepTimer();
        break;
    case AuctionChoice:
        if (PointerIn(T::AcceptRect)) {
            featureStage_ = AuctionVoices;
            lastVoice_ = VoiceSold;
            PlayAuctioneerVoice(VoiceSold);
            ResetStepTimer();
        } else if (mayPass_ && PointerIn(T::NextItemRect)) {
            featureStage_ = AuctionPassing;
            mayPass_ = 0;
            ResetStepTimer();
        }
        break;
    default:
        break;
    }
}

// --- both kinds: the frame, the clicks, the end ----------------------------------------------------------------

bool VideoSlotVellisk::IsBonusRunning() const {
    // The range covers the stages of both bonus kinds. The award's stages lie between it and
    // BonusEnd and must stay out, or the award would be settled as a bonus round.
    return (featureStage_ >= AuctionPickItem && featureStage_ <= SellerCountUp) || featureStage_ == BonusEnd;
}

void VideoSlotVellisk::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    // The bidders move first, so the stage step below already sees a bid or a lowered paddle of
    // this frame.
    UpdateBidders();
    if (bonusKind_ == KindSeller)
        UpdateSeller();
    else
        UpdateAuctioneer();
}

void VideoSlotVellisk::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotVellisk*>(context)->OnBonusInput(event);
}

void VideoSlotVellisk::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    // The award shares this handler and is tested first, since IsBonusRunning is false during its
    // stages. The click only chooses the scatter and starts the climb.
    if (featureStage_ == AwardChoose && awardOpen_) {
        const int reel = ScatterReelUnderPointer();
        if (reel < 0) return;
        clickedScatterReel_ = reel;
        featureStage_ = AwardCountUp;
        PlayOwn(SampleCountUpFirst + static_cast<int>(RandomUInt32() % 3u));
        ResetStepTimer();
        return;
    }
    if (!IsBonusRunning() || screen_ != ScreenBonusGame) return;
    if (featureStage_ == BonusEnd) {
        FinishBonusGame();
        return;
    }
    if (featureStage_ == AuctionCountUp || featureStage_ == SellerCountUp) {
        // The rest of the count-up at once.
        bonusGameTotal_ += remainingToCount_;
        remainingToCount_ = 0;
        // Restarting the clock here gives the full total its second on screen counted from the
        // click. Another click during that pause adds 0 and starts it again.
        countStepTime_ = timeGetTime();
        StopOwn(SampleBonusCounter);
        return;
    }
    if (bonusKind_ == KindSeller)
        OnSellerClick();
    else
        OnAuctioneerClick();
}

void VideoSlotVellisk::FinishBonusGame() {
    SettleBonus();
    EndBonusScreen();
}

// Records the round and hands over the win before the stage is cleared. With the stage at
// StageNone, IsBonusRunning is false, so a later PlayBonusAtOnce can't settle the same round
// twice.
void VideoSlotVellisk::SettleBonus() {
    RecordBonusStats();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    StopOwn(bonusKind_ == KindSeller ? SampleSellerMusic : SampleAuctioneerMusic);
    StopOwn(SampleCrowd);
    StopOwn(SampleBonusCounter);
    StopOwn(SamplePaddleSpin);
    featureStage_ = StageNone;
}

// --- played at once ----------------------------------------------------------------------------------------------

void VideoSlotVellisk::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // On the end screen the total is already complete, so only the settling is left.
    if (featureStage_ != BonusEnd) {
        if (bonusKind_ == KindSeller)
            PlaySellerAtOnce();
        else
            PlayAuctioneerAtOnce();
    }
    SettleBonus();
}

void VideoSlotVellisk::PlayAuctioneerAtOnce() {
    // A bid in the air lands.
    for (int i = 0; i < T::Bidders; ++i)
        if (bidders_[i].action == BidderRaise || bidders_[i].action == BidderRaiseSpin) LandBid(i);
    // Bids in the hold or lowering states have already landed, so dropping their movement loses
    // nothing.
    for (Bidder& b : bidders_)
        b.action = BidderIdle;
    StopOwn(SamplePaddleSpin);
    // Tells whether the opening bid of the selected item has been made. If so, the auction goes on
    // from its current price and isn't started again.
    bool opened = false;
    switch (featureStage_) {
    case AuctionBidding:
    case AuctionFirstCall:
    case AuctionSecondCall:
    case AuctionChoice:
    case AuctionMultiplier:
    case AuctionPriceShown:
    case AuctionCountUp:
        opened = true;
        break;
    case AuctionVoices:
        // Only the two sold lines come after the bidding; the others are spoken before the opening
        // bid.
        opened = lastVoice_ == VoiceSold || lastVoice_ == VoiceSoldToBuyer;
        break;
    default:
        break;
    }
    // While passing, selectedItem_ still names the refused item, so the stage has to be tested as
    // well.
    if (featureStage_ == AuctionPassing || selectedItem_ < 0) {
        // The first item on the table not taken yet is put up.
        currentPrice_ = 0;
        selectedItem_ = -1;
        for (int slot = 0; slot < T::AuctioneerSlots && selectedItem_ < 0; ++slot)
            if (!itemTaken_[slot]) selectedItem_ = slot;
        if (selectedItem_ < 0) selectedItem_ = 0;
        itemTaken_[selectedItem_] = 1;
        opened = false;
    }
    if (!opened) {
        OpeningBid();
        LandBid(biddingBidder_);
        bidders_[biddingBidder_].action = BidderIdle;
    }
    // The raises left, each landing at once.
    while (raisesSoFar_ < itemRaises_[selectedItem_]) {
        // Counted before the raise, as in AuctionBidding, so a bid that was in the air isn't made
        // again. Once the calls have begun the count exceeds the item's raises and the loop
        // doesn't run. Each bid must land before the next, which builds on the new price.
        ++raisesSoFar_;
        AuctioneerRaise();
        LandBid(biddingBidder_);
        bidders_[biddingBidder_].action = BidderIdle;
    }
    // During the count-up part of the win is already in the total: with 1000 counted and 300 left,
    // adding gives 1300. In other stages the total is set outright, for example 4 * 325 = 1300.
    if (featureStage_ == AuctionCountUp)
        bonusGameTotal_ += remainingToCount_;
    else
        bonusGameTotal_ = static_cast<int64_t>(itemMultipliers_[selectedItem_]) * currentPrice_;
    remainingToCount_ = 0;
    multiplierShown_ = itemMultipliers_[selectedItem_];
}
