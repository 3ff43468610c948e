// VideoSlotScarvelle: the lawn bonus's rules. Its start, the wheel's table, the days and nights, the
// notices, the clicks, the end with its statistics, and the developer's insta-spin, which plays the
// rest of the bonus by the same rules at once.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <iterator>

namespace T = VideoSlotScarvelleTables;

namespace {

// A point on the lawn where the developer's at-once play stands its ornaments.
constexpr VarnixPoint AtOncePoint{0.5f, 0.7f};

} // namespace

// Insta-spin or auto-play skips the bonus only in developer mode; a player's own auto-play still
// gets the bonus on the screen.
bool VideoSlotScarvelle::InstaBonus() const {
    return developerMode_ && (instaSpin_ || autoPlay_);
}

// Only stores and logs the state. Timers, sounds and animations that belong to a state are started
// by the caller, so setting a state alone does not begin what it waits for.
void VideoSlotScarvelle::SetBonusState(int32_t state) {
    bonusState_ = state;
    if (developerMode_) Platform::LogLine("Dev Mode: Scarvelle bonus state " + std::to_string(state));
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotScarvelle::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // Opens the bonus for settling: SettleLawnBonus records the result once and then refuses until
    // bonusSettled_ is 0 again.
    bonusOwed_ = 1;
    bonusSettled_ = 0;
    popup_.SetPositionToPoint(popupCentre_);
    SetBonusState(LawnWelcome);
    popup_.SetTexture(Bonus("Popup_Welcome.png"));
    popup_.FadeFromTo(0.0f, 1.0f, 500);
    guide_.SetPositionToPoint(guidePoint_);
    guide_.SetAlpha(0.0f);
    // The day count must be 0 and the lawn empty before SetUpWheel runs, because both decide
    // whether Special segments may appear.
    daysDone_ = 0;
    // The clamp keeps the table index between 0 and 2 whatever the reels show: four symbols read
    // entry 1, and a count of 2 would be treated as 3.
    bonusSymbolCount_ = std::clamp(CountSymbolOnReels(GetBonusGameSymbol(), false), 3, 5);
    dayCount_ = T::DaysByBonusCount[bonusSymbolCount_ - 3];
    if (developerMode_)
        Platform::LogLine("Dev Mode: Scarvelle lawn bonus opened: " + std::to_string(bonusSymbolCount_) + " Bonus, " +
                          std::to_string(dayCount_) + " days");
    ClearPlacedOrnaments();
    SetUpWheel();
    bonusTotal_ = 0;
    noticeAward_ = 0;
    noticeAwardPending_ = false;
    if (noticeAwardText_) noticeAwardText_->SetText(std::string());
    // The screen as a new bonus shows it.
    background_.SetTexture(Bonus("Background_Day.jpg"));
    background_.SetPositionToPoint({0.5f, 0.5f});
    background_.SetAlpha(1.0f);
    calendarImage_ = Bonus("Calendar_Bonus" + std::to_string(bonusSymbolCount_) + ".png");
    calendar_.SetTexture(calendarImage_);
    calendar_.SetPositionToPoint(calendarPoint_);
    calendar_.SetAlpha(1.0f);
    // All seven marks are put in place but invisible; BeginMorning fades in one for each day that
    // ends.
    for (int i = 0; i < 7; ++i) {
        dayMarks_[i].SetTexture(Bonus("X.png"));
        dayMarks_[i].SetPositionToPoint(
            GetRectCentre(dayMarkRects_[i].x, dayMarkRects_[i].y, dayMarkRects_[i].width, dayMarkRects_[i].height));
        dayMarks_[i].SetAlpha(0.0f);
    }
    totalBox_.SetTexture(Bonus("TotalBonus.png"));
    totalBox_.SetPositionToPoint(totalBoxPoint_);
    totalBox_.SetAlpha(1.0f);
    notice_.SetAlpha(0.0f);
    noticeAwardDisplay_.SetAlpha(0.0f);
    for (bool& used : noticeUsed_)
        used = false;
    // Amounts left from an earlier bonus must go, or they would land in the new total.
    ClearSpriteRecords(spriteRecords_);
    placeHover_ = false;
    if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);

    // Comes last because it plays the whole bonus from the values set above, settles it and leaves
    // the phase. Anything set after it would disturb a bonus that is already over.
    if (InstaBonus()) FinishBonusAtOnce();
}

// --- the wheel's table ------------------------------------------------------------------------------------

void VideoSlotScarvelle::SetUpWheel() {
    // Fills, prices and shuffles the segments for one day, then parks the wheel below the screen.
    // Special segments need an earlier day and something on the lawn, since several notices count
    // or remove ornaments. It also overwrites selectedSegment_, so it must not run while the day's
    // result is still needed.
    const bool specials = daysDone_ != 0 && !placedOrnaments_.empty();
    for (int i = 0; i < SegmentCount; ++i)
        segmentKinds_[i] = T::SegmentKinds[i];
    if (specials) {
        // Written before the shuffle, so the two Special segments can end up anywhere on the
        // wheel.
        segmentKinds_[13] = T::OrnamentSpecial;
        segmentKinds_[14] = T::OrnamentSpecial;
    }
    for (int i = 0; i < SegmentCount; ++i) {
        const uint32_t d = RandomUInt32() % 100;
        // Of the hundred values 41 give one ornament, 32 give two, 20 give three, 5 give four and
        // 2 give five; a draw of 73 gives three. Special segments get a count as well, but it is
        // not used for them.
        segmentCounts_[i] = d <= 40 ? 1 : d <= 72 ? 2 : d <= 92 ? 3 : d <= 97 ? 4 : 5;
    }
    const int64_t totalBet = TotalBetCredits();
    // Awards follow the total bet at the time the day is set up, and the cast drops any fraction
    // of a credit.
    for (int k = 0; k < KindCount; ++k)
        kindAwards_[k] = static_cast<int32_t>(totalBet * T::OrnamentAwards[k]);
    // Kind and count are swapped with the same pair of indices, so a segment keeps the number it
    // was given. Drawing the same index twice simply changes nothing.
    for (int n = 0; n < 500; ++n) {
        const int i = static_cast<int>(RandomUInt32() % SegmentCount);
        const int j = static_cast<int>(RandomUInt32() % SegmentCount);
        std::swap(segmentKinds_[i], segmentKinds_[j]);
        std::swap(segmentCounts_[i], segmentCounts_[j]);
    }
    // The wheel's motion, and the wheel below the screen.
    wheelSpeedFactor_ = FullSpeedFactor;
    wheelPhase_ = WheelStopped;
    wheelSpeed_.SetPosition(0.0f, 0.0f);
    wheelDeceleration_ = 0.0f;
    wheelLastUpdate_ = timeGetTime();
    // Only a starting position, so that the wheel does not open on the same segment each day. A
    // segment spans 24 degrees, so segment 5 starts the wheel at 120.
    selectedSegment_ = static_cast<int32_t>(RandomUInt32() % SegmentCount);
    wheelAngle_ = 24.0f * static_cast<float>(selectedSegment_);
    wheelTargetAngle_ = 0.0f;
    wheel_.SetRotation(wheelAngle_);
    wheel_.SetPosition(wheelHome_.x, wheelHome_.y + WheelHiddenDrop);
    wheelOverlay_.SetPosition(overlayHome_.x, overlayHome_.y + WheelHiddenDrop);
    wheelArrow_.SetPosition(arrowHome_.x, arrowHome_.y + WheelHiddenDrop);
}

// --- notices ----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::ShowNotice() {
    // A bonus has at most six Special days, so a notice is always free; should none be, all are
    // free again. The draw is repeated while it names a used notice; after many tries the first free
    // one after the last draw is taken.
    if (std::all_of(std::begin(noticeUsed_), std::end(noticeUsed_), [](bool used) { return used; }))
        for (bool& used : noticeUsed_)
            used = false;
    int n = static_cast<int>(RandomUInt32() % NoticeCount);
    for (int tries = 0; noticeUsed_[n] && tries < 64; ++tries)
        n = static_cast<int>(RandomUInt32() % NoticeCount);
    // Ends for certain, because the reset above guarantees a free notice. When the draw already
    // found one, the loop does not run.
    while (noticeUsed_[n])
        n = (n + 1) % NoticeCount;
    noticeUsed_[n] = true;
    noticeIndex_ = n;
    notice_.SetTexture(Bonus(std::string("Notices/") + T::NoticeNames[n] + ".png"));
    notice_.SetPositionToPoint(noticePoint_);
    notice_.FadeFromTo(notice_.GetAlpha(), 1.0f, 1000);
    noticeAwardDisplay_.SetPositionToPoint(
        GetRectCentre(awardRect_.x, awardRect_.y, awardRect_.width, awardRect_.height));
    noticeAwardDisplay_.SetAlpha(0.0f);
    PlayOwn(n <= 1 ? specialBadSound_.get() : specialGoodSound_.get());
    const int64_t totalBet = TotalBetCredits();
    const int64_t onLawn = static_cast<int64_t>(placedOrnaments_.size());
    // Minus one means that the notice pays nothing; 0 is a real award and is still shown and flown
    // to the box.
    int64_t award = -1;
    switch (n) {
    case 2:
        // Twice the total bet for each ornament on the lawn: four ornaments at a bet of 20 pay
        // 160. Notice 6 below pays half of that, 80.
        award = onLawn * totalBet * 2;
        break;
    case 3:
        // Pays the total once more, so 900 becomes 1800. Awards still in flight would be missing
        // from it, which is why they have to land before a notice is drawn. The casts keep the low
        // 32 bits, as the displayed total does.
        award = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusTotal_)));
        break;
    case 4:
        award = 15 * totalBet;
        break;
    case 6:
        award = onLawn * totalBet;
        break;
    default:
        break;
    }
    if (award < 0) return;
    noticeAward_ = static_cast<int32_t>(award);
    // Marks credits that are won but not yet in bonusTotal_. Whoever adds them, the flight's end
    // or LandAmountsAtOnce, clears the flag so that they count once.
    noticeAwardPending_ = true;
    if (noticeAwardText_) noticeAwardText_->SetText(std::to_string(noticeAward_));
    noticeAwardDisplay_.FadeFromTo(noticeAwardDisplay_.GetAlpha(), 1.0f, 1000);
}

// Carries out the notice after the player's click. Notices 0 and 1 take ornaments away, 5 gives
// one to place, and the rest send their award to the total box; each way sets the state that later
// leads to night.
void VideoSlotScarvelle::ResolveNotice() {
    notice_.FadeFromTo(notice_.GetAlpha(), 0.0f, 500);
    switch (noticeIndex_) {
    case 0:
    case 1: {
        SetBonusState(LawnOrnamentsLeaving);
        // Half is rounded down: of seven ornaments three leave, and a single one stays. The list
        // is sorted by y, so the ones that go are those highest on the screen.
        const size_t leaving = noticeIndex_ == 0 ? placedOrnaments_.size() / 2 : placedOrnaments_.size();
        for (size_t i = 0; i < leaving; ++i) {
            placedOrnaments_[i].fading = true;
            placedOrnaments_[i].image.FadeFromTo(1.0f, 0.0f, 1000);
        }
        break;
    }
    case 5:
        SetBonusState(LawnPlacing);
        // The ornament to place takes its kind from the selected segment, which is still the
        // Special one that brought this notice.
        ornamentsToPlace_ = 1;
        popup_.CrossFadeTo(0.0f, 1.0f, 500, Bonus("Popup_Place.png"));
        popup_.MoveToPoint(popupUpper_, 500);
        break;
    default:
        SetBonusState(LawnAwardFlying);
        noticeAwardDisplay_.MoveToPoint(totalBoxPoint_, 750);
        PlayCreditsSound(noticeAward_);
        break;
    }
}

// Sums what has been won but is not in bonusTotal_ yet, so the two together give all credits
// awarded so far. Finished records are left out because their amount is already in the total.
int64_t VideoSlotScarvelle::CreditsInFlight() const {
    int64_t credits = 0;
    for (const SpriteRecord& r : spriteRecords_)
        if (r.state != SpriteRecord::StateFinished) credits += r.amount;
    if (noticeAwardPending_) credits += noticeAward_;
    return credits;
}

// Values the ornaments the player may still place: three left at 40 credits each give 120. Outside
// LawnPlacing there is nothing to count, and the check on the kind keeps the award lookup in
// range.
int64_t VideoSlotScarvelle::UnplacedOrnamentCredits() const {
    if (bonusState_ != LawnPlacing || ornamentsToPlace_ <= 0) return 0;
    const int kind = segmentKinds_[selectedSegment_];
    if (kind < 0 || kind >= KindCount) return 0;
    return static_cast<int64_t>(ornamentsToPlace_) * kindAwards_[kind];
}

// --- night and morning ------------------------------------------------------------------------------------

void VideoSlotScarvelle::BeginNight(bool fadePopup) {
    // Closes the day on each path of normal play. Only the placing path asks for the pop-up to
    // fade, since after a Special segment that is resolved without placing the pop-up has been out
    // of sight since the spin.
    SetBonusState(LawnNight);
    stateTimer_ = timeGetTime();
    PlayOwn(nightBeginSound_.get());
    if (fadePopup) popup_.FadeFromTo(popup_.GetAlpha(), 0.0f, 500);
    background_.CrossFadeTo(0.0f, 1.0f, 1200, Bonus("Background_Night.jpg"));
    ShowNightOrnaments();
}

void VideoSlotScarvelle::BeginMorning() {
    SetBonusState(LawnMorning);
    PlayOwn(dayBeginSound_.get());
    background_.CrossFadeTo(0.0f, 1.0f, 1200, Bonus("Background_Day.jpg"));
    ShowDayOrnaments();
    // The mark is chosen before the count goes up, so the first day crosses out mark 0. Days past
    // the seven marks would still be counted, only without a mark.
    if (daysDone_ >= 0 && daysDone_ < 7) dayMarks_[daysDone_].FadeFromTo(0.0f, 1.0f, 500);
    ++daysDone_;
}

// --- frame by frame ---------------------------------------------------------------------------------------

void VideoSlotScarvelle::UpdateBonusGameScreen() {
    if (phase_ != PhaseBonusGame || bonusState_ == LawnIdle) return;
    if (InstaBonus()) {
        // The developer switched the insta-spin on while the bonus runs.
        FinishBonusAtOnce();
        return;
    }
    // Amounts and ornaments move before the state is looked at, so the two counts describe this
    // frame and a state can go on as soon as its last animation ends.
    const int flying = UpdateSpriteRecords();
    const int fading = UpdatePlacedOrnaments();
    UpdateWheel();
    for (VarnixMovingTexture* t :
         {&background_, &calendar_, &totalBox_, &popup_, &noticeAwardDisplay_, &notice_, &guide_})
        t->Update();
    for (VarnixMovingTexture& mark : dayMarks_)
        mark.Update();
    // The display shows the low 32 bits of the total as a signed number; bonusTotal_ itself is not
    // changed.
    const std::string total =
        std::to_string(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusTotal_))));
    if (totalText_) totalText_->SetText(total);
    if (finalTotalText_) finalTotalText_->SetText(total);

    const uint32_t now = timeGetTime();
    const bool special = segmentKinds_[selectedSegment_] == T::OrnamentSpecial;
    switch (bonusState_) {
    case LawnWheelArriving:
        if (!wheel_.IsAnimating()) SetBonusState(LawnReadyToSpin);
        break;
    case LawnSpinning:
        if (wheelPhase_ != WheelStopped) {
            // Restarted while the wheel turns, so the pause of 1000 is measured from the moment it
            // stops. The night and the leaving ornaments use the timer in the same way.
            stateTimer_ = now;
        } else if (now - stateTimer_ > 1000) {
            SetBonusState(LawnWheelLeaving);
            HideWheel();
            if (special) {
                // A Special segment gives no ornaments of its own; its notice may grant one later.
                ornamentsToPlace_ = 0;
            } else {
                ornamentsToPlace_ = segmentCounts_[selectedSegment_];
                popup_.SetTexture(Bonus("Popup_Place.png"));
                popup_.FadeFromTo(0.0f, 1.0f, 500);
                popup_.MoveToPoint(popupUpper_, 500);
            }
        }
        break;
    case LawnWheelLeaving:
        if (wheel_.IsAnimating()) break;
        if (special) {
            SetBonusState(LawnNoticeShown);
            ShowNotice();
        } else {
            SetBonusState(LawnPlacing);
        }
        break;
    case LawnPlacing:
        if (ornamentsToPlace_ > 0) {
            const VarnixPoint mouse = GetMousePosition();
            const bool over = IsPlaceable(mouse.x, mouse.y);
            // Sounds only when the mouse enters ground that takes an ornament; placeHover_
            // remembers the last frame, or the sound would repeat in each one.
            if (over && !placeHover_) PlayOwn(mouseOverSound_.get());
            placeHover_ = over;
        } else if (flying == 0) {
            BeginNight(true);
        }
        break;
    case LawnNight:
        if (background_.IsCrossFading() || background_.IsAnimating()) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > 1000) {
            BeginMorning();
        }
        break;
    case LawnMorning:
        if (background_.IsCrossFading() || background_.IsAnimating()) break;
        // BeginMorning has already counted the finished day: with three days the third morning
        // finds 3 < 3 false and opens the final pop-up.
        if (daysDone_ < dayCount_) {
            // Must come before ShowWheel, because it puts the wheel back below the screen and
            // would undo its arrival.
            SetUpWheel();
            SetBonusState(LawnWheelArriving);
            ShowWheel();
            popup_.SetTexture(Bonus("Popup_Spin.png"));
            popup_.MoveToPoint(popupUpper_, 500);
            popup_.FadeFromTo(0.0f, 1.0f, 500);
        } else {
            SetBonusState(LawnFinalPopup);
            popup_.SetTexture(Bonus("Popup_FinalBonus.png"));
            popup_.SetPositionToPoint(popupCentre_);
            popup_.FadeFromTo(0.0f, 1.0f, 750);
        }
        break;
    case LawnOrnamentsLeaving:
        if (fading != 0) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > 1000) {
            BeginNight(false);
        }
        break;
    case LawnAwardFlying:
        if (noticeAwardDisplay_.IsAnimating()) break;
        // Changing the state first means this case cannot run again, so the award is added once.
        BeginNight(false);
        bonusTotal_ += noticeAward_;
        noticeAwardPending_ = false;
        noticeAwardDisplay_.SetAlpha(0.0f);
        break;
    default:
        break;
    }
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotScarvelle::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, handed over together with this function when the panel
    // was created at loading stage 40.
    static_cast<VideoSlotScarvelle*>(context)->OnBonusInput(event);
}

// Acts on the release of the left button and only in the bonus phase. A click that is refused
// returns early and stays silent; one that does something reaches the button sound at the end.
void VideoSlotScarvelle::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || phase_ != PhaseBonusGame) return;
    switch (bonusState_) {
    case LawnWelcome:
        if (popup_.IsAnimating()) return;
        ShowWheel();
        SetBonusState(LawnWheelArriving);
        popup_.MoveToPoint(popupUpper_, 500);
        popup_.CrossFadeTo(0.0f, 1.0f, 500, Bonus("Popup_Spin.png"));
        break;
    case LawnReadyToSpin:
        if (wheel_.IsAnimating()) return;
        SetBonusState(LawnSpinning);
        StartWheelSpin();
        popup_.FadeFromTo(popup_.GetAlpha(), 0.0f, 500);
        break;
    case LawnPlacing: {
        const VarnixPoint mouse = GetMousePosition();
        if (ornamentsToPlace_ <= 0 || !IsPlaceable(mouse.x, mouse.y)) return;
        PlaceOrnament(segmentKinds_[selectedSegment_]);
        // Counted down after placing; at 0 the preview goes, further clicks are refused, and
        // UpdateBonusGameScreen waits for the amounts to land.
        --ornamentsToPlace_;
        break;
    }
    case LawnNoticeShown:
        if (notice_.IsAnimating()) return;
        ResolveNotice();
        break;
    case LawnFinalPopup:
        if (popup_.IsAnimating()) return;
        // Idle first, so a second click finds nothing to do. The result is then settled before the
        // phase changes, and the early return avoids a second button sound.
        SetBonusState(LawnIdle);
        PlayOwn(buttonPressSound_.get());
        if (bonusMusic_) bonusMusic_->FadeOut(1000, -1, FadeEndStop);
        SettleLawnBonus();
        ClearPlacedOrnaments();
        SetPhase(PhaseBonusGameEnded);
        return;
    default:
        return;
    }
    PlayOwn(buttonPressSound_.get());
}

// --- the end ----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::RecordBonusStats() {
    // The session record's bonus block and window, the counter of bonus rounds (one byte of the
    // record: it stops at 255) and the achievements of the bonus.
    bonusGameTotal_ = bonusTotal_;
    // bonusGameTotal_ holds the lawn's total only around this call and is set back to 0 straight
    // after; bonusTotal_ keeps the value for the checks below.
    RecordBonusRoundAndShowStats();
    bonusGameTotal_ = 0;
    if (bonusRounds_ < 255) ++bonusRounds_;
    if (CountSymbolOnReels(T::SymbolBonus, false) == 5) AwardAchievement(21);
    // Tested after the counter went up, so the tenth bonus earns its achievement itself and not
    // the one after it.
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    if (bonusTotal_ >= 7500) AwardAchievement(24);
    CopyProgressToSession();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Scarvelle lawn bonus paid " + std::to_string(bonusTotal_) + " after " +
                          std::to_string(daysDone_) + " days");
}

// Both ends of the bonus, the click on the final pop-up and the at-once play, come through here.
// The flag is set before recording, so the statistics and the round counter can change only once
// per bonus.
void VideoSlotScarvelle::SettleLawnBonus() {
    if (bonusSettled_) return;
    bonusSettled_ = 1;
    RecordBonusStats();
}

// --- the developer's insta-spin -----------------------------------------------------------------------------

void VideoSlotScarvelle::LandAmountsAtOnce() {
    // Adds all that CreditsInFlight would report and then forgets it, so a second call adds
    // nothing. Records already finished are skipped because their credits are in the total.
    for (const SpriteRecord& r : spriteRecords_)
        if (r.state != SpriteRecord::StateFinished) bonusTotal_ += r.amount;
    ClearSpriteRecords(spriteRecords_);
    if (noticeAwardPending_) {
        bonusTotal_ += noticeAward_;
        noticeAwardPending_ = false;
    }
    noticeAwardDisplay_.SetAlpha(0.0f);
}

// Follows the same rules as ResolveNotice, without fades or states. ShowNotice must have run
// before, as it sets the index and the pending award.
void VideoSlotScarvelle::ResolveNoticeAtOnce() {
    switch (noticeIndex_) {
    case 0:
        // Rounded down like the half in ResolveNotice: of five ornaments the first two go.
        placedOrnaments_.erase(placedOrnaments_.begin(),
                               placedOrnaments_.begin() + static_cast<std::ptrdiff_t>(placedOrnaments_.size() / 2));
        break;
    case 1:
        placedOrnaments_.clear();
        break;
    case 5:
        // The player's free ornament is placed for him; its award becomes a record that the
        // landing below adds to the total.
        PlaceOrnamentAt(T::OrnamentSpecial, AtOncePoint.x, AtOncePoint.y);
        break;
    default:
        break;
    }
    LandAmountsAtOnce();
}

// Plays the result of the selected segment. The ornaments really are put on the lawn, all at one
// point, because later notices count them and later wheels need them for Special segments. Awards
// land before returning, so a following notice that pays the total again sees them.
void VideoSlotScarvelle::PlaySegmentAtOnce() {
    if (segmentKinds_[selectedSegment_] == T::OrnamentSpecial) {
        ShowNotice();
        ResolveNoticeAtOnce();
    } else {
        for (int n = 0; n < segmentCounts_[selectedSegment_]; ++n)
            PlaceOrnamentAt(segmentKinds_[selectedSegment_], AtOncePoint.x, AtOncePoint.y);
        LandAmountsAtOnce();
    }
}

// Expects a wheel already set up for the day. The day is counted last, as SetUpWheel reads the
// count for the next one.
void VideoSlotScarvelle::PlayDayAtOnce() {
    selectedSegment_ = static_cast<int32_t>(RandomUInt32() % SegmentCount);
    PlaySegmentAtOnce();
    ornamentsToPlace_ = 0;
    ++daysDone_;
}

// Reports whether a running bonus was finished here. The range test relies on the numeric order of
// the state values, so a new state has to be placed with that in mind.
bool VideoSlotScarvelle::PlayOwedFeatureAtOnce() {
    if (phase_ != PhaseBonusGame || bonusState_ < LawnWelcome || bonusState_ > LawnAwardFlying) return false;
    FinishBonusAtOnce();
    return true;
}

void VideoSlotScarvelle::FinishBonusAtOnce() {
    // What this day has begun is finished first; then the days still to come.
    switch (bonusState_) {
    case LawnWelcome:
    case LawnWheelArriving:
    case LawnReadyToSpin:
        // No segment has been drawn in these states, so the whole day is played. Its wheel was
        // already set up at the bonus's start or that morning.
        PlayDayAtOnce();
        break;
    case LawnSpinning:
    case LawnWheelLeaving:
        // A wheel still at speed has not drawn its segment yet.
        if (wheelPhase_ == WheelSpeedingUp || wheelPhase_ == WheelFullSpeed)
            selectedSegment_ = static_cast<int32_t>(RandomUInt32() % SegmentCount);
        // Uses the segment's own count, not ornamentsToPlace_, so a count already copied while the
        // wheel leaves is not played twice.
        PlaySegmentAtOnce();
        ++daysDone_;
        break;
    case LawnPlacing:
        // Only the ornaments still owed are placed; those the player has put down are on the lawn,
        // and their amounts land below.
        for (; ornamentsToPlace_ > 0; --ornamentsToPlace_)
            PlaceOrnamentAt(segmentKinds_[selectedSegment_], AtOncePoint.x, AtOncePoint.y);
        ++daysDone_;
        break;
    case LawnNoticeShown:
        // The notice and its award are already drawn, so it is carried out and not drawn again.
        ResolveNoticeAtOnce();
        ++daysDone_;
        break;
    case LawnOrnamentsLeaving:
        // Ornaments on their way out are removed now, or they would still count in notices on
        // later days.
        placedOrnaments_.erase(std::remove_if(placedOrnaments_.begin(), placedOrnaments_.end(),
                                              [](const PlacedOrnament& o) { return o.fading || o.faded; }),
                               placedOrnaments_.end());
        ++daysDone_;
        break;
    case LawnAwardFlying:
    case LawnNight:
        ++daysDone_;
        break;
    // Morning adds nothing, because BeginMorning has already counted the day.
    default:
        break;
    }
    // Brings in whatever was in flight when the play was cut short, before a later notice can read
    // the total.
    LandAmountsAtOnce();
    wheelPhase_ = WheelStopped;
    // Each remaining day gets a new wheel: with two of five days done the loop runs three times.
    while (daysDone_ < dayCount_) {
        SetUpWheel();
        PlayDayAtOnce();
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Scarvelle lawn bonus played at once: " + std::to_string(dayCount_) + " days, " +
                          std::to_string(placedOrnaments_.size()) + " ornaments on the lawn");
    SettleLawnBonus();
    if (bonusMusic_) bonusMusic_->Stop();
    ClearPlacedOrnaments();
    // Written directly, so unlike SetBonusState it adds no line to the developer's log.
    bonusState_ = LawnIdle;
    SetPhase(PhaseBonusGameEnded);
}
