// VideoSlotFerrowick: the rules of the two rounds on the can field: the Trash Can bonus (trash items
// worth multiples of the total bet, over at the second empty can) and the Hot Dog bonus (the hot dogs
// found choose a multiplier, the diamond doubles it, the skunk ends the round); and both played at once.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotFerrowickTables;

// --- the start -------------------------------------------------------------------------------------------

void VideoSlotFerrowick::StartBonusGame() {
    // Kinds other than BonusKindHotDog start the trash can round, so the else branch is also the
    // fallback.
    if (bonusKind_ == BonusKindHotDog)
        StartHotDogBonus();
    else
        StartTrashCanBonus();
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Ferrowick ") +
                          (bonusKind_ == BonusKindHotDog ? "hot dog" : "trash can") + " bonus triggered: total bet " +
                          std::to_string(TotalBet()));
}

// Puts one can back to unopened before a round deals into it. Both content lists are cleared
// whichever round is starting, so nothing from an earlier round of either kind stays in the can.
void VideoSlotFerrowick::DealCansCommon(int can) {
    BonusCan& c = cans_[can];
    // Gives 0, 1 or 2; the drawing code adds 1 to get the picture names Can1 to Can3.
    c.look = static_cast<int32_t>(RandomUInt32() % 3);
    c.opened = false;
    c.xPlaying = false;
    c.mirrored = RandomUInt32() % 2 == 0;
    c.empty = false;
    c.fade.SetPosition(0.0f, 0.0f);
    c.shaking = false;
    c.shake.SetPosition(0.0f, 0.0f);
    c.trash.clear();
    c.hotDogs.clear();
}

// Both start methods deal by can index (the empties, or the skunk and the diamond, come first), so
// the shuffle must follow the deal or the index would give the contents away. Whole BonusCan
// records change places, so look, mirroring and contents stay together.
void VideoSlotFerrowick::ShuffleCans() {
    for (int n = 0; n < 100; ++n) {
        const int a = static_cast<int>(RandomUInt32() % T::CanCount);
        const int b = static_cast<int>(RandomUInt32() % T::CanCount);
        // The two draws can name the same can; that round of the loop then changes nothing.
        if (a != b) std::swap(cans_[a], cans_[b]);
    }
}

// Copies keyValues_ into the texts of the key. Call it after every row has been written, since it
// rebuilds them all; a row without a text area still gets its string.
void VideoSlotFerrowick::SetKeyTexts() {
    for (int row = 0; row < T::KeyRows; ++row) {
        keyTexts_[row] = std::to_string(keyValues_[row]) + ":";
        if (keyTextAreas_[row]) keyTextAreas_[row]->SetText(keyTexts_[row]);
    }
}

// Sets up the whole trash can round: state, timers, key, cans and raccoon. The music stream is
// opened here but only faded in as the last step, once the cans are dealt.
void VideoSlotFerrowick::StartTrashCanBonus() {
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (VarnixSample* music = OwnSample(SampleMusic))
        music->OpenStreamString(Sound("Bonus/FerrowickTrashCanBonusMusic.ogg"), SoundGroupMusic);
    bonusState_ = TrashCanInstructions;
    ResetPrizePopups();
    ResetFlyingPrizes();
    revealIndex_ = 0;
    revealTime_ = now;
    // The draw gives 2 to 6 quarter seconds, so 500 to 1500 ms.
    revealDelay_ = (RandomUInt32() % 5 + 2) * 250;
    std::copy(T::TrashPrizeValues, T::TrashPrizeValues + T::KeyRows, keyValues_);
    SetKeyTexts();
    for (int can = 0; can < T::CanCount; ++can) {
        DealCansCommon(can);
        // Drawn before the test for the empty cans, so each can uses up the same kind of random
        // draw whether or not it is filled.
        const int32_t count = T::TrashItemCounts[RandomUInt32() % 5];
        if (can < T::EmptyTrashCans) continue; // the five empty cans draw their count all the same
        // Each item is drawn on its own, so one can may hold the same item twice.
        for (int32_t item = 0; item < count; ++item)
            cans_[can].trash.push_back(static_cast<int32_t>(RandomUInt32() % T::TrashItemCount));
    }
    ShuffleCans();
    SizeRevealRecords();
    selectedCan_ = -1;
    emptyCansFound_ = 0;
    // Picks which of the two prompts DrawBonusGameScreen shows while the player chooses a can.
    promptChoice_ = static_cast<int32_t>(RandomUInt32() & 1);
    ResetRaccoon();
    creditsLoopOn_ = creditsLoopFading_ = false;
    creditsLoopRemaining_ = 0;
    creditsLoopLast_ = now;
    // The hot dog fields are shared with the other round and are cleared here too, so its
    // leftovers do not reach this one.
    hotDogsFound_ = 0;
    diamondFound_ = false;
    doubling_ = false;
    if (VarnixSample* music = OwnSample(SampleMusic)) music->FadeIn(500, 100, FadeInPlayLooped);
}

// Sets up the hot dog round. It differs from the trash can start in the key values, the blinking
// and doubling timers and the deal: one skunk, one diamond, and hot dogs from a limited stock.
void VideoSlotFerrowick::StartHotDogBonus() {
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (VarnixSample* music = OwnSample(SampleMusic))
        music->OpenStreamString(Sound("Bonus/FerrowickHotDogBonusMusic.ogg"), SoundGroupMusic);
    bonusState_ = HotDogInstructions;
    selectedCan_ = -1;
    diamondFound_ = false;
    hotDogsFound_ = 0;
    blinkOn_ = false;
    blinkTime_ = now;
    doubling_ = false;
    doublingStep_ = 0;
    doublingTime_ = now;
    ResetPrizePopups();
    ResetFlyingPrizes();
    revealIndex_ = 0;
    revealTime_ = now;
    revealDelay_ = (RandomUInt32() % 5 + 2) * 250;
    std::copy(T::HotDogMultipliers, T::HotDogMultipliers + T::KeyRows, keyValues_);
    SetKeyTexts();
    int stock = T::HotDogStock;
    for (int can = 0; can < T::CanCount; ++can) {
        DealCansCommon(can);
        std::vector<int32_t>& contents = cans_[can].hotDogs;
        if (can == 0) {
            // The skunk lies alone in its can. The search and PlayCanAtOnce rely on this when they
            // look at the first entry only.
            contents.push_back(T::ContentSkunk);
        } else if (can == 1) {
            contents.push_back(T::ContentDiamond);
        } else if (stock > 0) {
            // While stock lasts a can gets one hot dog, then one more for each draw in a row that
            // hits the one in five chance. With 3 left, a hit and then a miss put 2 in this can
            // and 1 in the next; the cans after that stay empty.
            contents.push_back(T::ContentHotDog);
            --stock;
            while (stock > 0 && RandomUInt32() % 5 == 0) {
                contents.push_back(T::ContentHotDog);
                --stock;
            }
        }
    }
    ShuffleCans();
    SizeRevealRecords();
    emptyCansFound_ = 0;
    ResetRaccoon();
    creditsLoopOn_ = creditsLoopFading_ = false;
    creditsLoopRemaining_ = 0;
    creditsLoopLast_ = now;
    if (VarnixSample* music = OwnSample(SampleMusic)) music->FadeIn(500, 100, FadeInPlayLooped);
}

// Looks up the multiplier for a number of hot dogs. The table runs from the most hot dogs down, so
// KeyRows found reads row 0 and 1 found reads the last row. Finding more than KeyRows would give a
// negative row and is held at row 0. The value comes from the fixed table and diamondFound_, not
// from keyValues_, so a key caught halfway through doubling does not affect it.
int32_t VideoSlotFerrowick::HotDogValue(int found) const {
    if (found <= 0) return 0;
    const int row = std::max(0, std::min(T::KeyRows - found, T::KeyRows - 1));
    return T::HotDogMultipliers[row] * (diamondFound_ ? 2 : 1);
}

// --- the frame -------------------------------------------------------------------------------------------

void VideoSlotFerrowick::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin and auto play do not wait for the player.
        PlayBonusAtOnce();
        // PlayBonusAtOnce has already settled the round, so the screen is closed and the frame
        // ends before any state step can run on it.
        EndBonusScreen();
        return;
    }
    // The moving parts are updated before the state step, which then sees what this frame left
    // behind, such as the raccoon having reached RaccoonInCan.
    UpdateCreditsLoop();
    UpdateRaccoon();
    UpdatePrizePopups();
    UpdateFlyingPrizes();
    UpdateCans();
    if (IsTrashCan())
        UpdateTrashCanState();
    else
        UpdateHotDogState();
}

// Runs one step of the trash can round: choose, jump, search, climb out and back to choosing,
// until the second empty can leads to game over and the end box. The instructions have no case
// here, so time alone does not move the round past them.
void VideoSlotFerrowick::UpdateTrashCanState() {
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case TrashCanChoose:
        UpdateHover();
        break;
    case TrashCanJump:
        if (raccoon_.animation == RaccoonInCan) StartSearch();
        break;
    case TrashCanSearch: {
        // The subtraction is unsigned, so it survives the wrap of timeGetTime: from 0xFFFFFF00 to
        // 0x00000100 it gives 512 ms.
        if (now - revealTime_ <= revealDelay_) break;
        const std::vector<int32_t>& entries = SelectedEntries();
        if (entries.empty()) {
            CloseEmptyCan();
            if (emptyCansFound_ >= 2) {
                // This path does not go through CloseCanWithPrizes, so the can has to be marked
                // opened here.
                cans_[selectedCan_].opened = true;
                bonusState_ = TrashCanGameOver;
                raccoon_.animation = RaccoonGameOver;
                StartMovie(MovieGameOver, false);
                stateTimer_ = now;
            } else {
                bonusState_ = TrashCanClimbOut;
                CloseCanWithPrizes(); // opened; an empty can shows no X
            }
        } else if (revealIndex_ >= static_cast<int>(entries.size())) {
            CloseCanWithPrizes();
            bonusState_ = TrashCanClimbOut;
        } else {
            RevealNextPrize();
            ++revealIndex_;
            revealTime_ = now;
            // Between prizes the wait is 3 to 7 quarter seconds, 750 to 1750 ms.
            revealDelay_ = (RandomUInt32() % 5 + 3) * 250;
        }
        break;
    }
    case TrashCanGameOver:
        // The timer is renewed as long as the movie plays, so the pause of one second counts from
        // its end.
        if (MoviePlaying(MovieGameOver))
            stateTimer_ = now;
        else if (now - stateTimer_ > 1000) {
            bonusState_ = TrashCanEndBox;
            StartEndBox();
        }
        break;
    case TrashCanClimbOut:
        UpdateClimbOut(TrashCanChoose);
        break;
    case TrashCanEndBox:
        endBox_.Update();
        break;
    default:
        break;
    }
}

// Ends the key's doubling. The rows are written afresh from the table instead of being multiplied
// again, so each ends at exactly twice its value however many steps have already touched it. The
// win is set, not added to, and HotDogValue doubles it only if diamondFound_ is already true.
void VideoSlotFerrowick::FinishDoubling() {
    doubling_ = false;
    for (int row = 0; row < T::KeyRows; ++row)
        keyValues_[row] = T::HotDogMultipliers[row] * 2;
    SetKeyTexts();
    // The win becomes the doubled key's value of the hot dogs found: the last pop-up's value doubled (every
    // pop-up has landed before a can is picked, and the diamond's can holds nothing else).
    if (hotDogsFound_ > 0) bonusGameTotal_ = static_cast<int64_t>(HotDogValue(hotDogsFound_)) * TotalBet();
}

// Runs one step of the hot dog round. The blinking and the doubling of the key come before the
// switch because they go on in whatever state the round is.
void VideoSlotFerrowick::UpdateHotDogState() {
    const uint32_t now = timeGetTime();
    if (now - blinkTime_ > 750) {
        blinkOn_ = !blinkOn_;
        blinkTime_ = now;
    }
    if (doubling_ && now - doublingTime_ > 250) {
        ++doublingStep_;
        // Steps up to 9 each double one row; step 10 hands over to FinishDoubling.
        if (doublingStep_ > 9) {
            FinishDoubling();
        } else {
            // The doubling moves towards row 0: step 3 doubles row 6, step 9 doubles row 0.
            const int row = std::max(0, std::min(9 - doublingStep_, 9));
            keyValues_[row] *= 2;
            keyTexts_[row] = std::to_string(keyValues_[row]) + ":";
            if (keyTextAreas_[row]) keyTextAreas_[row]->SetText(keyTexts_[row]);
        }
        doublingTime_ = now;
    }
    switch (bonusState_) {
    case HotDogChoose:
        UpdateHover();
        break;
    case HotDogJump:
        if (raccoon_.animation == RaccoonInCan) StartSearch();
        break;
    case HotDogSearch: {
        if (now - revealTime_ <= revealDelay_) break;
        const std::vector<int32_t>& entries = SelectedEntries();
        // Unlike in the trash can round, an empty can has no cost here; the raccoon climbs out and
        // the player chooses again.
        if (entries.empty()) {
            CloseEmptyCan();
            bonusState_ = HotDogClimbOut;
            // Tested before the reveal step, so the skunk is not handed to RevealNextPrize as if
            // it were a prize.
            CloseCanWithPrizes();
        } else if (entries.front() == T::ContentSkunk) {
            if (VarnixSample* search = OwnSample(SampleSearchLoop))
                search->FadeOut(150, search->GetVolume(), FadeEndStop);
            PlayOwn(SampleRunAway);
            bonusState_ = HotDogRunAway;
            raccoon_.animation = RaccoonRun;
            StartMovie(MovieRun, false);
        } else if (revealIndex_ >= static_cast<int>(entries.size())) {
            CloseCanWithPrizes();
            bonusState_ = HotDogClimbOut;
        } else {
            RevealNextPrize();
            ++revealIndex_;
            revealTime_ = now;
            revealDelay_ = (RandomUInt32() % 5 + 3) * 250;
        }
        break;
    }
    case HotDogRunAway:
        AdvanceMovie(MovieRun);
        if (!MoviePlaying(MovieRun)) {
            bonusState_ = HotDogSkunk;
            // The can has to stand still at its own place, since the skunk movie is drawn relative
            // to it. selectedCan_ is kept for the same reason.
            if (selectedCan_ >= 0) {
                cans_[selectedCan_].shaking = false;
                cans_[selectedCan_].shake.SetPosition(0.0f, 0.0f);
            }
            StartMovie(MovieSkunk, false);
            stateTimer_ = now;
        }
        break;
    case HotDogSkunk:
        // As with the game over movie, the second of waiting starts when the movie stops.
        if (MoviePlaying(MovieSkunk)) {
            AdvanceMovie(MovieSkunk);
            stateTimer_ = now;
        } else if (now - stateTimer_ > 1000) {
            bonusState_ = HotDogEndBox;
            StartEndBox();
        }
        break;
    case HotDogClimbOut:
        UpdateClimbOut(HotDogChoose);
        break;
    case HotDogEndBox:
        endBox_.Update();
        break;
    default:
        break;
    }
}

// --- at once ---------------------------------------------------------------------------------------------

void VideoSlotFerrowick::PlayCanAtOnce() {
    BonusCan& can = cans_[selectedCan_];
    const std::vector<int32_t>& entries = IsTrashCan() ? can.trash : can.hotDogs;
    if (IsTrashCan()) {
        if (entries.empty()) {
            ++emptyCansFound_;
            can.empty = true;
        } else {
            // With 3 items and revealIndex_ at 1, items 1 and 2 are paid here.
            for (size_t i = static_cast<size_t>(std::max(revealIndex_, 0)); i < entries.size(); ++i)
                bonusGameTotal_ += static_cast<int64_t>(T::TrashPrizeValues[entries[i]]) * TotalBet();
        }
    } else if (!entries.empty() && entries.front() == T::ContentSkunk) {
        // This state is enough to end the loop in PlayBonusAtOnce.
        bonusState_ = HotDogRunAway;
    } else {
        // Hot dogs are counted but not paid yet: the win depends on the final count and on the
        // diamond, which may turn up in a later can.
        for (size_t i = static_cast<size_t>(std::max(revealIndex_, 0)); i < entries.size(); ++i) {
            if (entries[i] == T::ContentHotDog)
                ++hotDogsFound_;
            else if (entries[i] == T::ContentDiamond)
                diamondFound_ = true;
        }
        can.empty = entries.empty();
    }
    can.opened = true;
    can.shaking = false;
    revealIndex_ = static_cast<int32_t>(entries.size());
    if (IsTrashCan() && emptyCansFound_ >= 2) bonusState_ = TrashCanGameOver;
}

// Plays the rest of the round in one call, from whatever state it is in: credits the pop-ups under
// way, finishes the picked can, opens further cans until the round is over, then settles. Does
// nothing when no bonus is running.
void VideoSlotFerrowick::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // Pop-ups still in the air are credited as their landing would.
    for (PrizePopup& popup : popups_) {
        if (popup.fadingIn || popup.flying || popup.fadingOut) CreditPopupValue(popup.value);
        popup.fadingIn = popup.flying = popup.fadingOut = false;
    }
    for (FlyingPrize& prize : flying_)
        prize.flying = prize.fading = false;
    activePopups_ = activeFlying_ = 0;
    creditsLoopRemaining_ = 0;
    auto over = [this]() {
        return bonusState_ == TrashCanGameOver || bonusState_ == TrashCanEndBox || bonusState_ == HotDogRunAway ||
               bonusState_ == HotDogSkunk || bonusState_ == HotDogEndBox;
    };
    // The can picked (the raccoon on its way, or searching) is searched to its end.
    const bool picked = bonusState_ == TrashCanJump || bonusState_ == TrashCanSearch || bonusState_ == HotDogJump ||
                        bonusState_ == HotDogSearch;
    // During the jump the index may still belong to the can before; during a search it tells how
    // much of this can is already revealed and must be kept.
    if (bonusState_ == TrashCanJump || bonusState_ == HotDogJump) revealIndex_ = 0;
    if (picked && selectedCan_ >= 0) PlayCanAtOnce();
    // Then the unopened cans in index order until the round ends.
    while (!over()) {
        int next = -1;
        for (int can = 0; can < T::CanCount && next < 0; ++can)
            if (!cans_[can].opened) next = can;
        if (next < 0) break;
        selectedCan_ = next;
        revealIndex_ = 0;
        PlayCanAtOnce();
    }
    if (!IsTrashCan()) {
        doubling_ = false;
        if (diamondFound_) {
            for (int row = 0; row < T::KeyRows; ++row)
                keyValues_[row] = T::HotDogMultipliers[row] * 2;
            SetKeyTexts();
        }
        // The key's value of the hot dogs found, doubled with the diamond.
        if (hotDogsFound_ > 0) bonusGameTotal_ = static_cast<int64_t>(HotDogValue(hotDogsFound_)) * TotalBet();
    }
    // A round that found nothing, such as the skunk in the first can, still pays one total bet.
    if (bonusGameTotal_ == 0) bonusGameTotal_ = TotalBet();
    if (VarnixSample* search = OwnSample(SampleSearchLoop)) search->Stop();
    if (VarnixSample* drum = OwnSample(SampleDrumRoll)) drum->Stop();
    raccoon_.animation = RaccoonNone;
    selectedCan_ = -1;
    // Settled last, when bonusGameTotal_ has its final value.
    SettleRound();
}
