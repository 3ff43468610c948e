// VideoSlotTrumbel: the two armies, their counters, recruiting from line wins and the gain numbers
// that fly into the counters.
#include "engine/ByteRecordReader.h"
#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include <algorithm>

namespace T = VideoSlotTrumbelTables;

namespace {

// The step of a count-up by the amount still pending.
int32_t CountStep(int32_t pending) {
    // Larger backlogs count in larger steps, so a big recruit does not take hundreds of updates.
    // With 60 pending the steps are 10, 10, then 5 five times down to 15, then 1 fifteen times: 22
    // steps. For a pending amount above zero the step is never larger than the amount, so
    // subtracting it cannot go below zero. Callers test for a positive amount first, since 0 would
    // also give 1.
    if (pending >= 500) return 50;
    if (pending >= 50) return 10;
    if (pending >= 20) return 5;
    return 1;
}

// Turns a pixel rectangle of the 1024x768 layout into its centre in screen fractions, the unit the
// labels are positioned in. A rectangle at x 100 with width 56 gives 128 / 1024 = 0.125.
VarnixPoint CentreOf(const T::PxRect& r) {
    return {(r.x + r.w * 0.5f) / 1024.0f, (r.y + r.h * 0.5f) / 768.0f};
}

} // namespace

// Returns a pointer into the vector, or null when the army has no counter of that type, as before
// the army is set up. Use it at once: adding to or clearing the vector invalidates it.
ArmyCounter* VideoSlotTrumbel::FindCounter(std::vector<ArmyCounter>& army, int type) {
    for (ArmyCounter& counter : army)
        if (counter.unitType == type) return &counter;
    return nullptr;
}

const ArmyCounter* VideoSlotTrumbel::FindCounter(const std::vector<ArmyCounter>& army, int type) const {
    for (const ArmyCounter& counter : army)
        if (counter.unitType == type) return &counter;
    return nullptr;
}

// Null for a type outside the table as well as for a text area not created yet, so callers that
// use the text must test it.
VarnixTextArea* VideoSlotTrumbel::CounterText(int type) {
    return type >= 0 && type < T::UnitTypeCount ? counterTexts_[type].get() : nullptr;
}

// Rebuilds one counter per unit type, in type order. The text areas stay owned by counterTexts_;
// each label only borrows its pointer, so the areas must outlive the counters.
void VideoSlotTrumbel::ResetPlayerArmy() {
    playerArmy_.clear();
    const uint32_t now = timeGetTime();
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        ArmyCounter counter;
        counter.unitType = t;
        counter.lastStepTime = now;
        counter.label.SetTextArea(CounterText(t));
        counter.label.SetPositionToPoint(CentreOf(T::ArmyCountRects[t]));
        counter.label.SetAlpha(1.0f);
        playerArmy_.push_back(std::move(counter));
    }
}

void VideoSlotTrumbel::AddUnits(int type, int64_t amount, bool immediate) {
    // Set before the lookup, so the army counts as committed even when the amount is 0 or no
    // counter exists.
    playerArmyChanged_ = true;
    ArmyCounter* counter = FindCounter(playerArmy_, type);
    if (!counter) return;
    // No cap is applied here; RestoreArmy and HighlightWins limit the amount before it arrives. An
    // immediate amount goes straight into the count, any other waits in pendingGain for
    // UpdateArmyCounters or CommitPendingUnits to move it over.
    if (immediate) {
        counter->count += amount;
    } else {
        counter->pendingGain += static_cast<int32_t>(amount);
        counter->lastStepTime = timeGetTime();
    }
}

void VideoSlotTrumbel::RemoveUnits(int type, int64_t amount) {
    ArmyCounter* counter = FindCounter(playerArmy_, type);
    if (!counter) return;
    // Only notes the loss. The floor at zero is applied when the loss is counted in, so more units
    // than the army holds may be passed.
    counter->pendingLoss += static_cast<int32_t>(amount);
    counter->lastStepTime = timeGetTime();
}

void VideoSlotTrumbel::AddEnemyUnits(int type, int64_t amount) {
    ArmyCounter* counter = FindCounter(enemyArmy_, type);
    if (!counter) return;
    counter->pendingGain += static_cast<int32_t>(amount);
    counter->lastStepTime = timeGetTime();
}

void VideoSlotTrumbel::RemoveEnemyUnits(int type, int64_t amount) {
    ArmyCounter* counter = FindCounter(enemyArmy_, type);
    if (!counter) return;
    counter->pendingLoss += static_cast<int32_t>(amount);
    counter->lastStepTime = timeGetTime();
}

int32_t VideoSlotTrumbel::GetUnitCount(int type) const {
    const ArmyCounter* counter = FindCounter(playerArmy_, type);
    // Counts only what has been counted in; pending gains and losses are not part of it. The same
    // holds for the army sizes and the enemy's figures.
    return counter ? static_cast<int32_t>(counter->count) : 0;
}

int32_t VideoSlotTrumbel::GetArmySize() const {
    int32_t total = 0;
    for (const ArmyCounter& counter : playerArmy_)
        total += static_cast<int32_t>(counter.count);
    return total;
}

int32_t VideoSlotTrumbel::GetEnemyUnitCount(int type) const {
    const ArmyCounter* counter = FindCounter(enemyArmy_, type);
    return counter ? static_cast<int32_t>(counter->count) : 0;
}

int32_t VideoSlotTrumbel::GetEnemyArmySize() const {
    int32_t total = 0;
    for (const ArmyCounter& counter : enemyArmy_)
        total += static_cast<int32_t>(counter.count);
    return total;
}

// Works through AddUnits, so the stored counts are added to what the counters hold: the counters
// must exist and be at zero for the army to equal the record. A null record adds nothing but still
// marks the army as committed.
void VideoSlotTrumbel::RestoreArmy(const uint8_t* record) {
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        int64_t stored = 0;
        if (record) {
            // Each count is eight bytes, lowest first, so the loop starts at byte 7 and shifts
            // upwards. Bytes 2C 01 followed by six zeros give 0x012C = 300.
            uint64_t bits = 0;
            for (int i = 7; i >= 0; --i)
                bits = (bits << 8) | record[T::ArmyCountOffset + 8 * t + i];
            stored = static_cast<int64_t>(bits);
        }
        // A damaged record never gives a negative army or one beyond what recruiting can reach.
        AddUnits(t, std::clamp<int64_t>(stored, 0, T::UnitCaps[t]), true);
    }
}

void VideoSlotTrumbel::CommitPendingUnits() {
    for (ArmyCounter& counter : playerArmy_) {
        // Gains go in before losses, because the floor at zero makes the order matter: 5 units
        // with 10 pending gain and 12 pending loss end at 3, while the loss first would end at 10.
        if (counter.pendingGain > 0) {
            counter.count += counter.pendingGain;
            counter.pendingGain = 0;
        }
        if (counter.pendingLoss > 0) {
            counter.count = std::max<int64_t>(counter.count - counter.pendingLoss, 0);
            counter.pendingLoss = 0;
        }
    }
}

// Moves each counter one step towards its pending amounts and returns 0 only when no label moves
// and nothing was pending at the start of the call. The text is set before the step, so the last
// step's value appears in the following call; a result of 0 therefore means the final counts are
// already in the texts.
int VideoSlotTrumbel::UpdateArmyCounters() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    int64_t total = 0;
    for (ArmyCounter& counter : playerArmy_) {
        if (counter.label.IsAnimating() || counter.label.IsMoving()) ++busy;
        counter.label.Update();
        if (VarnixTextArea* text = CounterText(counter.unitType))
            text->SetText(FormatMoney64(counter.count, MoneyFormatUnitsNoSymbol));
        if (counter.pendingGain > 0) {
            ++busy;
            // At most one step per clock tick: two updates in the same millisecond must not count
            // twice.
            if (now != counter.lastStepTime) {
                const int32_t step = IsInstant() ? counter.pendingGain : CountStep(counter.pendingGain);
                counter.count += step;
                counter.pendingGain -= step;
                counter.lastStepTime = now;
            }
        }
        if (counter.pendingLoss > 0) {
            ++busy;
            if (now != counter.lastStepTime) {
                const int32_t step = IsInstant() ? counter.pendingLoss : CountStep(counter.pendingLoss);
                // A loss larger than the army ends at zero and its remainder is dropped. With 30
                // units and 60 pending the count goes 20, 10, 5, then 0, where the 30 still to
                // lose are discarded.
                if (counter.count > step) {
                    counter.count -= step;
                    counter.pendingLoss -= step;
                } else {
                    counter.count = 0;
                    counter.pendingLoss = 0;
                }
                if (counter.count == 0) counter.pendingLoss = 0;
                counter.lastStepTime = now;
            }
        }
        total += counter.count;
    }
    // The total is taken after this call's steps and leaves out units still pending.
    if (total >= 25000) AwardAchievement(24);
    return busy;
}

// The enemy's counterpart of UpdateArmyCounters, writing to the battle screen's texts of side 0.
// The total is summed before the steps, so it agrees with the unit counts set in the same call.
int VideoSlotTrumbel::UpdateEnemyCounters() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    int64_t total = 0;
    for (ArmyCounter& counter : enemyArmy_) {
        if (counter.label.IsAnimating() || counter.label.IsMoving()) ++busy;
        counter.label.Update();
        if (counter.unitType >= 0 && counter.unitType < T::UnitTypeCount && battleCountTexts_[0][counter.unitType])
            battleCountTexts_[0][counter.unitType]->SetText(FormatMoney64(counter.count, MoneyFormatUnitsNoSymbol));
        total += counter.count;
        if (counter.pendingGain > 0) {
            ++busy;
            if (now != counter.lastStepTime) {
                const int32_t step = IsInstant() ? counter.pendingGain : CountStep(counter.pendingGain);
                counter.count += step;
                counter.pendingGain -= step;
                counter.lastStepTime = now;
            }
        }
        if (counter.pendingLoss > 0) {
            ++busy;
            if (now != counter.lastStepTime) {
                int64_t step = IsInstant() ? counter.pendingLoss : CountStep(counter.pendingLoss);
                // The step is cut to the units left, so the count cannot go negative.
                step = std::min<int64_t>(step, counter.count);
                counter.count -= step;
                counter.pendingLoss -= static_cast<int32_t>(step);
                // The remainder must go once no units are left. With 3 units and 40 pending the
                // step is 3 and 37 remain; later steps would all be cut to 0 and the counter would
                // stay busy for good.
                if (counter.count == 0) counter.pendingLoss = 0;
                counter.lastStepTime = now;
            }
        }
    }
    if (battleTotalTexts_[0]) battleTotalTexts_[0]->SetText(FormatMoney64(total, MoneyFormatUnitsNoSymbol));
    return busy;
}

// --- recruiting -------------------------------------------------------------------------------------

void VideoSlotTrumbel::HighlightWins() {
    VideoSlotMachine::HighlightWins();
    if (inFreeSpins_) return;
    int64_t current[T::UnitTypeCount];
    int64_t gained[T::UnitTypeCount] = {};
    for (int t = 0; t < T::UnitTypeCount; ++t)
        current[t] = GetUnitCount(t);
    // One number to show. Lines ending on the same cell with the same unit type share it.
    struct Gain {
        int reel;
        int row;
        int type;
        int units;
    };
    std::vector<Gain> gains;
    // Only line wins of three symbols or more recruit; the count less 3 is the column of the
    // recruit table.
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.count <= 2 || win.count > MaxCountOfAKind || win.symbols.empty())
            continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount) continue;
        int64_t units = T::RecruitUnits[symbol][win.count - 3];
        const int type = T::RecruitUnitType[symbol];
        if (units <= 0 || type < 0) continue;
        const int64_t cap = T::UnitCaps[type];
        // The running gained total makes several lines of one spin share the room under the cap.
        // With a cap of 1000, 990 units held and 4 gained already, a line worth 10 gives 6.
        // Without room left the result is 0 or less and the line is skipped.
        if (current[type] + gained[type] + units >= cap) units = cap - (current[type] + gained[type]);
        if (units <= 0) continue;
        gained[type] += units;
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
        // The number rises from the last cell of the winning run: a win of four is shown on reel
        // index 3, in the row the payline has there.
        const int reel = win.count - 1;
        const int row = paylines_[static_cast<size_t>(win.line)].rows[reel];
        auto same = std::find_if(gains.begin(), gains.end(),
                                 [&](const Gain& g) { return g.reel == reel && g.row == row && g.type == type; });
        if (same != gains.end())
            same->units += static_cast<int>(units);
        else
            gains.push_back({reel, row, type, static_cast<int>(units)});
    }
    for (size_t i = 0; i < gains.size(); ++i) {
        const Gain& g = gains[i];
        // Numbers of different types on one cell would cover each other, so each waits 750 ms
        // longer than the one before: 0, 750, 1500.
        int delay = 0;
        for (size_t j = 0; j < i; ++j)
            if (gains[j].reel == g.reel && gains[j].row == g.row) delay += 750;
        const VarnixPoint at = layout_.cellCentres[g.reel][g.row];
        AddGainEffect(at.x, at.y, 1, 0, g.type, g.units, delay);
    }
}

void VideoSlotTrumbel::AddGainEffect(float x, float y, int toPlayer, int isLoss, int unitType, int units, int delayMs) {
    ArmyGainEffect effect;
    effect.text = std::make_unique<VarnixTextArea>();
    effect.text->Create(0.0f, -10.5f / 768.0f, 286.0f / 1024.0f, 66.0f / 768.0f);
    effect.text->SetFont(textFont_.get());
    effect.text->SetAlignment(18);
    effect.text->SetText((isLoss ? ";" : ":") + std::to_string(units));
    // The label borrows the text area that the effect owns. Moving the effect into the vector
    // moves the owning pointer, not the area, so the label's pointer stays valid.
    effect.label.SetTextArea(effect.text.get());
    effect.label.SetPosition(x, y);
    effect.label.SetAlpha(0.0f);
    effect.label.SetScale(1.25f);
    effect.state = ArmyGainEffect::Waiting;
    effect.isLoss = isLoss;
    effect.unitType = unitType;
    effect.toPlayer = toPlayer;
    effect.units = units;
    effect.applied = 0;
    effect.time = timeGetTime();
    effect.delayMs = delayMs;
    gainEffects_.push_back(std::move(effect));
}

// Takes each number through waiting, fading in and holding, flying to its counter and fading out,
// at most one state per call. Applied effects are removed at the start of the next call, not
// inside the loop, so the vector does not change while it is walked.
int VideoSlotTrumbel::UpdateGainEffects() {
    gainEffects_.erase(std::remove_if(gainEffects_.begin(), gainEffects_.end(),
                                      [](const ArmyGainEffect& e) { return e.applied != 0; }),
                       gainEffects_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (ArmyGainEffect& e : gainEffects_) {
        const bool animating = e.label.IsAnimating() || e.label.IsMoving();
        e.label.Update();
        if (animating || (e.state >= ArmyGainEffect::Waiting && e.state <= ArmyGainEffect::Shown)) ++busy;
        switch (e.state) {
        case ArmyGainEffect::Waiting:
            // The unsigned difference stays right when the millisecond clock wraps; the max keeps
            // a negative delay from turning into a huge one in the cast.
            if (IsInstant() || now - e.time > static_cast<uint32_t>(std::max(e.delayMs, 0))) {
                e.state = ArmyGainEffect::Shown;
                e.time = now;
                if (IsInstant()) {
                    e.delayMs = 0;
                    e.label.SetAlpha(1.0f);
                } else {
                    e.delayMs = 500;
                    e.label.FadeFromTo(0.0f, 1.0f, 350);
                }
            }
            break;
        case ArmyGainEffect::Shown: {
            if (e.label.IsAnimating()) {
                // Restarting the time while the fade-in runs makes the 500 ms hold begin after it,
                // so the number leaves about 850 ms after it starts to appear.
                e.time = now;
                break;
            }
            if (!IsInstant() && now - e.time <= static_cast<uint32_t>(std::max(e.delayMs, 0))) break;
            e.state = ArmyGainEffect::Flying;
            // The clamp only protects the table index for the target. The units themselves go by
            // the unchanged type, and an unknown one finds no counter and is dropped.
            const int type = std::clamp(e.unitType, 0, T::UnitTypeCount - 1);
            const VarnixPoint to = CentreOf(T::ArmyCountRects[type]);
            if (IsInstant())
                e.label.SetPositionToPoint(to);
            else
                e.label.MoveToPointAtSpeed(to, 0.75f);
            break;
        }
        case ArmyGainEffect::Flying:
            if (!e.label.IsMoving()) {
                e.state = ArmyGainEffect::Fading;
                e.label.FadeFromTo(1.0f, 0.0f, IsInstant() ? 0 : 250);
            }
            break;
        case ArmyGainEffect::Fading:
            if (!e.label.IsAnimating()) ApplyGainEffect(e);
            break;
        default:
            break;
        }
    }
    return busy;
}

// Discards the numbers together with the units they carry; LandGainEffectsNow is the way to keep
// those units.
void VideoSlotTrumbel::ClearGainEffects() {
    gainEffects_.clear();
}

// The applied flag lets both the end of the fade and LandGainEffectsNow call this without counting
// the units twice. The units only become pending here.
void VideoSlotTrumbel::ApplyGainEffect(ArmyGainEffect& e) {
    if (e.applied) return;
    e.state = ArmyGainEffect::Finished;
    if (e.toPlayer == 1) {
        if (e.isLoss)
            RemoveUnits(e.unitType, e.units);
        else
            AddUnits(e.unitType, e.units, false);
    } else if (e.isLoss) {
        RemoveEnemyUnits(e.unitType, e.units);
    } else {
        AddEnemyUnits(e.unitType, e.units);
    }
    e.applied = 1;
}

// Afterwards the units are pending, not counted, so CommitPendingUnits or the counter updates must
// still follow.
void VideoSlotTrumbel::LandGainEffectsNow() {
    for (ArmyGainEffect& e : gainEffects_)
        ApplyGainEffect(e);
    ClearGainEffects();
}

// Same order as for the player's army, gains before losses, then the floor at zero.
void VideoSlotTrumbel::CommitPendingEnemyUnits() {
    for (ArmyCounter& counter : enemyArmy_) {
        counter.count += counter.pendingGain;
        counter.pendingGain = 0;
        counter.count = std::max<int64_t>(counter.count - counter.pendingLoss, 0);
        counter.pendingLoss = 0;
    }
}

// --- the reel screen ----------------------------------------------------------------------------------

void VideoSlotTrumbel::UpdateReelScreen() {
    // Gain effects go before the counters: units applied in this frame are then already pending
    // when the counters are updated, and the counters report busy in the same frame.
    gainEffectsBusy_ = UpdateGainEffects();
    playerCountersBusy_ = UpdateArmyCounters();
    if (battleState_ == BattleWaitingForPlayer)
        UpdateExtraFeatureScreen();
    else
        UpdateBonusMessage();
    pumpUpLayer_.Update();
}

void VideoSlotTrumbel::OnSpinStarted() {
    // Counts in what is still pending, so that cap checks and army sizes read during the new spin,
    // which ignore pending units, see it.
    CommitPendingUnits();
    freeSpinsStartedThisSpin_ = false;
    battleRoundStartedThisSpin_ = false;
}

void VideoSlotTrumbel::DrawArmyPanel() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& meter = T::BattleImages[T::ImageMeterFillBar];
    for (ArmyCounter& counter : playerArmy_) {
        counter.label.Draw(-1, 0.0f);
        if (!draw || counter.unitType < 0 || counter.unitType >= T::UnitTypeCount) continue;
        const T::PxRect& r = T::ArmyMeterRects[counter.unitType];
        const T::PxPoint& c = T::ArmyMeterCentres[counter.unitType];
        // The meter picture is drawn at full size around its centre and only the clip width
        // follows the share of the cap: half the cap on a 200 pixel meter shows the left 100
        // pixels. Counts kept within the cap keep the clip inside the meter.
        const float share = static_cast<float>(counter.count) / static_cast<float>(T::UnitCaps[counter.unitType]);
        const float w = draw->GetTextureWidth(meter);
        const float h = draw->GetTextureHeight(meter);
        draw->DrawImageClipped(meter, (c.x - w * 0.5f) / 1024.0f, (c.y - h * 0.5f) / 768.0f, w / 1024.0f, h / 768.0f,
                               r.x / 1024.0f, r.y / 768.0f, r.w * share / 1024.0f, r.h / 768.0f);
    }
}

void VideoSlotTrumbel::DrawFlyingUnitIcons() {
    // Numbers still waiting are drawn too, but at the alpha of 0 they were created with.
    for (ArmyGainEffect& e : gainEffects_)
        e.label.Draw(-1, 0.0f);
}
