// MechanicalSlotMarrowfen: the basket pick'em, the free spins that follow it, the retrigger for the
// next progressive level and the three progressive meters.
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace T = MechanicalSlotMarrowfenTables;

namespace {

// The notice timer runs from 1.0 to this value and serves twice in DrawForeground: as the scale of
// a growing copy of the notice and as the measure of how far that copy has faded.
constexpr float NoticeLimit = 1.5f;
// The developer's fast play runs the pick'em's timings this much shorter.
constexpr float FastStepLength = 0.05f;
// Frame count of the idle and hover animations. StartBonusGame draws a random start frame below
// it, so it has to agree with the frames loaded in LoadBonusStep; the duck animation has 10 and
// starts from its first.
constexpr int AnimationFrames = 20;

// Pixel points and rectangles of the 1024 x 768 basis.
constexpr VarnixPoint DoorPoint{509.0f, 506.0f};
constexpr VarnixPoint IntroPoint{513.0f, 491.5f};
constexpr VarnixPoint EndBoxPoint{515.5f, 485.0f};
constexpr VarnixPoint OverlayPoint{510.0f, 654.0f};
constexpr VarnixPoint NoticePoint{512.0f, 132.0f};
constexpr float TagBelowCentre = 13.0f;
// The basket's text area starts this far above the basket's centre and is 64 pixels high, so it
// reaches from 37 above to 27 below and its middle lies 5 pixels above the centre.
constexpr float TextAboveCentre = 37.0f;
// Bottom meters, end box (multiplier, credits, free spins each) and the silver, gold and platinum
// meter texts.
constexpr VarnixRect TextRects[9] = {
    {203.5f, 637.5f, 128.0f, 64.0f}, {447.0f, 613.0f, 128.0f, 64.0f}, {683.5f, 637.5f, 128.0f, 64.0f},
    {621.5f, 500.0f, 128.0f, 64.0f}, {564.0f, 416.0f, 128.0f, 64.0f}, {276.5f, 500.0f, 128.0f, 64.0f},
    {341.0f, 411.0f, 128.0f, 64.0f}, {549.0f, 411.0f, 128.0f, 64.0f}, {821.0f, 411.0f, 128.0f, 64.0f},
};
constexpr int FirstEndBoxText = 3;
// Index layout of texts_: 0 to 2 bottom meters, 3 to 5 end box, 6 to 8 progressive meters in level
// order. UpdateBonusGameScreen, UpdateFrame and the font choice while loading depend on it.
constexpr int FirstMeterText = 6;

// One factor for the drawn size, the hover and click circle and the registered click area, so a
// smaller basket also has a smaller target.
float BasketScale(int basket) {
    switch (T::BasketSizeKinds[basket]) {
    case 3:
        return 0.8f;
    case 2:
        return 0.9f;
    default:
        return 1.0f;
    }
}

// The format must take exactly one int. The value is cut to its low 32 bits to match %d, so an
// amount of 2^32 + 5 would print as 5.
std::string Printed(int64_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof(text), format, static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(value))));
    return text;
}

} // namespace

// Multiplies the door and reveal waits and the music fades. It is asked for at each use, so
// switching the fast play takes effect in the middle of a pick'em.
float MechanicalSlotMarrowfen::StepLength() const {
    return IsFastDeveloperPlay() ? FastStepLength : 1.0f;
}

// Null for a level out of range as well as for a meter not yet made, so callers test the result
// before they use it.
ProgressiveMeter* MechanicalSlotMarrowfen::GetMeter(int level) const {
    return level >= 0 && level < T::LevelCount ? meters_[level].get() : nullptr;
}

std::string MechanicalSlotMarrowfen::GetMeterText(int level) const {
    const ProgressiveMeter* meter = GetMeter(level);
    return meter ? Printed(meter->amount, "%d") : std::string();
}

// The range is tested before the array is read, so PickBasket can pass on any index it is given.
bool MechanicalSlotMarrowfen::IsBasketAvailable(int basket) const {
    return basket >= 0 && basket < T::BasketCount && baskets_[basket];
}

// --- loading ----------------------------------------------------------------------------------------------

void MechanicalSlotMarrowfen::LoadBonusStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const char* name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    // Three loading stages do work here: textures at 35, fonts, text areas and basket animations
    // at 45, the progressive meters at 50. Other stages fall through to the step at the end.
    switch (loadProgress_) {
    case 35:
        for (const char* name : {T::Door, T::Intro, T::EndBox, T::MeterOverlay, T::Background, T::BonusRoundFont,
                                 T::MeterFonts[0], T::MeterFonts[2], T::RetriggerNotice})
            load(name);
        for (const char* name : T::PrizeTags)
            load(name);
        for (const char* name : T::ProgressiveTags)
            load(name);
        break;
    case 45: {
        // Widths of eleven glyphs counted from '0': the ten digits and then ':', the next
        // character code, at half width. That is why the multiplier is printed with the format
        // "%d:".
        static const int Widths[11] = {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 16};
        const char* sheets[5] = {T::BonusRoundFont, T::BonusRoundFontDesat, T::MeterFonts[0], T::MeterFonts[1],
                                 T::MeterFonts[2]};
        for (int i = 0; i < 5; ++i) {
            fonts_[i] = std::make_unique<VarnixBitmapFont>();
            fonts_[i]->LoadFromImage(sheets[i], 11, 11, '0', Widths);
        }
        for (int i = 0; i < 9; ++i) {
            const VarnixRect r = PixelRectToScreen(TextRects[i]);
            texts_[i] = std::make_unique<VarnixTextArea>();
            texts_[i]->Create(r.x, r.y, r.width, r.height);
            // The meter texts take fonts 2, 3 and 4 by level, so text 7 (gold) gets font 3; the
            // other six take font 0. The fonts are handed over as plain pointers, so they must be
            // made first and outlive their use by the text areas.
            texts_[i]->SetFont(fonts_[i >= FirstMeterText ? 2 + (i - FirstMeterText) : 0].get());
            texts_[i]->SetAlignment(TextAlignCentre | TextAlignMiddle);
            texts_[i]->SetText(std::string());
        }
        for (int b = 0; b < T::BasketCount; ++b) {
            BasketArt& art = basketArt_[static_cast<size_t>(b)];
            art.idle.LoadFrames(T::SnakeIdle, 0, 2, ".png", AnimationFrames, 15.0f, 1, 0, 0, 0, 0);
            art.hover.LoadFrames(T::SnakeIdleOver, 0, 2, ".png", AnimationFrames, 15.0f, 1, 0, 0, 0, 0);
            art.duck.LoadFrames(T::SnakeDuck, 0, 2, ".png", 10, 15.0f, 0, 0, 0, 0, 0);
            const VarnixRect r = PixelRectToScreen(
                {T::BasketCentres[b][0] - 128.0f, T::BasketCentres[b][1] - TextAboveCentre, 256.0f, 64.0f});
            art.text = std::make_unique<VarnixTextArea>();
            art.text->Create(r.x, r.y, r.width, r.height);
            art.text->SetFont(fonts_[0].get());
            art.text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            art.text->SetText(std::string());
        }
        break;
    }
    case 50:
        for (int level = 0; level < T::LevelCount; ++level) {
            const T::MeterSettings& m = T::Meters[level];
            meters_[level] = std::make_unique<ProgressiveMeter>();
            meters_[level]->Init(m.start, m.smallestStep, m.largestStep, 0, m.resetAmount, 0, false, m.shortestWaitMs,
                                 m.waitBoundMs, T::MeterResetChance);
        }
        break;
    default:
        break;
    }
    // Stage 50 ends here in the same call that made the meters, without the step of 5 below; from
    // then on AdvanceEmptyLoadSteps moves the loading forward.
    if (loadProgress_ >= 50) {
        AdvanceEmptyLoadSteps();
        return;
    }
    loadProgress_ += 5;
}

// --- triggers ---------------------------------------------------------------------------------------------

bool MechanicalSlotMarrowfen::CheckBonusGameTrigger() {
    // The bonus symbol has to be found on every reel, in any row; a negative row means the reel
    // does not show it.
    bool inView = true;
    for (int r = 0; r < T::ReelCount; ++r)
        inView = inView && FindSymbolRow(r, T::SymbolBonus) >= 0;
    // The same symbols mean different things by state: idle starts a pick'em, a free spin only
    // notes one for later, and the end of the round starts the noted one or closes the feature.
    switch (featureState_) {
    case T::FeatureIdle:
        if (inView && cues_[T::CueBonus]) cues_[T::CueBonus]->Play(100);
        return inView;
    case T::FeatureFreeSpins:
        // Nothing is noted at platinum, as there is no level above it. Once the flag is set this
        // block is skipped, so a later spin without the symbols cannot clear it and a second hit
        // does not restart the notice.
        if (progressiveLevel_ < T::LevelPlatinum && !retriggerWaiting_) {
            retriggerWaiting_ = inView ? 1 : 0;
            noticeTimer_ = 1.0f;
            if (inView && developerMode_) Platform::LogLine("Dev Mode: Marrowfen pick'em retriggered");
        }
        // False even when the symbols are in view: the round is played to its end first, and the
        // pick'em starts from the FeatureFreeSpinsEnded state.
        return false;
    case T::FeatureFreeSpinsEnded:
        if (retriggerWaiting_) {
            // The level rises here and not in StartBonusGame, so this call changes state: asking
            // again before StartBonusGame clears the flag would raise it twice. Silver goes to
            // gold, gold to platinum.
            progressiveLevel_ = std::min<int32_t>(progressiveLevel_ + 1, T::LevelPlatinum);
            return true;
        }
        // No pick'em is waiting, so the feature is over. EndFreeSpins recognises this by the idle
        // state, and the next pick'em starts from silver again.
        featureState_ = T::FeatureIdle;
        progressiveLevel_ = T::LevelSilver;
        return false;
    default:
        return false;
    }
}

// Answers only in the moment after a pick'em, the state EndBonusScreen sets. The spins are those
// the second pick added to freeSpinsLeft_; with none left the machine goes back to idle.
bool MechanicalSlotMarrowfen::CheckFreeSpinsTrigger() {
    if (featureState_ != T::FeatureBonusFinished) return false;
    if (freeSpinsLeft_ > 0) {
        featureState_ = T::FeatureFreeSpins;
        return true;
    }
    featureState_ = T::FeatureIdle;
    return false;
}

// --- the pick'em ------------------------------------------------------------------------------------------

void MechanicalSlotMarrowfen::StartBonusGame() {
    // Clears what belongs to a single pick'em. pickemTotal_, freeSpinGrandTotal_ and
    // progressiveLevel_ are left alone, because a retriggered pick'em adds to the same feature and
    // plays for the level just raised.
    availableBaskets_.Clear();
    takenAway_.Clear();
    screenTimer_ = 0.0f;
    doorAlpha_ = 1.0f;
    featureState_ = T::FeatureDoorOpening;
    // Cleared at the start, so the free spins won by this pick'em can note the next one.
    retriggerWaiting_ = 0;
    bonusCredits_ = 0;
    multiplier_ = 1;
    basketIndex_ = -1;
    const int fadeMs = static_cast<int>(StepLength() * 1000.0f);
    for (int cue : {T::CuePickemMusic, T::CueAmbPickemLoop})
        if (cues_[cue]) cues_[cue]->FadeIn(fadeMs, 100, FadeInPlayLooped);
    for (int b = 0; b < T::BasketCount; ++b) {
        BasketArt& art = basketArt_[static_cast<size_t>(b)];
        baskets_[b] = true;
        // Random start frames keep the twelve baskets from moving in step.
        art.idle.SetFrame(static_cast<int>(RandomUInt32() % AnimationFrames));
        art.hover.SetFrame(static_cast<int>(RandomUInt32() % AnimationFrames));
        art.duck.Rewind();
        if (art.text) art.text->SetText(std::string());
        availableBaskets_.PushBack(static_cast<uint8_t>(b));
    }
    // The session window is put away while the baskets are shown; it comes back with the reels.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Marrowfen pick'em opened at level " + std::to_string(progressiveLevel_));
}

// Makes one move per call and leaves door and reveal states alone; PlayPickemAtOnce handles those
// and calls this again for the next move.
void MechanicalSlotMarrowfen::AutoPlayBonus() {
    switch (featureState_) {
    case T::FeatureIntro:
        featureState_ = T::FeaturePick1;
        break;
    case T::FeaturePick1:
    case T::FeaturePick2:
    case T::FeaturePick3:
        // Taking the first basket gives no advantage or loss: RevealPick draws the prize at random
        // without looking at the basket's index.
        if (!availableBaskets_.IsEmpty()) PickBasket(availableBaskets_.First());
        break;
    case T::FeaturePicksMade:
        // The point is not looked at in this state. Going through ClickAt gives the same change to
        // the closing door as a real click.
        ClickAt(0.0f, 0.0f);
        break;
    default:
        break;
    }
}

void MechanicalSlotMarrowfen::UpdateBonusGameScreen() {
    if (texts_[0]) {
        // Set 0 is the bottom meters and set 1 the end box, which show the same three values. All
        // nine texts are made in one loop, so testing the first is enough.
        for (int set = 0; set < 2; ++set) {
            texts_[3 * set + 0]->SetText(Printed(multiplier_, "%d:"));
            texts_[3 * set + 1]->SetText(Printed(bonusCredits_, "%d"));
            texts_[3 * set + 2]->SetText(Printed(freeSpinsLeft_, "%d"));
        }
    }
    // The whole pick'em is played within this frame and the screen may have changed by then, so
    // nothing below may run on the old state.
    if (IsFastDeveloperPlay() && PlayPickemAtOnce()) return;
    const float dt = frameSeconds_;
    const float d = StepLength();
    switch (featureState_) {
    case T::FeatureDoorOpening:
        screenTimer_ += dt;
        if (screenTimer_ >= d) {
            // The door first stays shut for one step and then fades by the frame time: at normal
            // speed one second shut and one second clearing. In fast play a single frame takes it
            // from 1 to 0.
            doorAlpha_ -= IsFastDeveloperPlay() ? 1.0f : dt;
            if (doorAlpha_ <= 0.0f) {
                screenTimer_ = 0.0f;
                doorAlpha_ = 0.0f;
                featureState_ = T::FeatureIntro;
            }
        }
        break;
    case T::FeatureDoorClosing:
        // The reverse order of the opening: the door fades in first, then stays shut for one step
        // before EndBonusScreen leaves the screen.
        doorAlpha_ += IsFastDeveloperPlay() ? 1.0f : dt;
        if (doorAlpha_ >= 1.0f) {
            doorAlpha_ = 1.0f;
            screenTimer_ += dt;
            if (screenTimer_ >= d) {
                screenTimer_ = 0.0f;
                EndBonusScreen();
            }
        }
        break;
    case T::FeaturePick1:
    case T::FeaturePick2:
    case T::FeaturePick3: {
        const VarnixPoint mouse = GetMousePosition();
        int hovered = -1;
        for (int i = 0; i < availableBaskets_.Count() && hovered < 0; ++i) {
            const int b = availableBaskets_.At(i);
            const VarnixPoint c = PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1]});
            if (IsPointInCircle(c.x, c.y, T::BasketHitRadius * BasketScale(b), mouse.x, mouse.y)) hovered = b;
        }
        // The sound plays when the pointer reaches another basket, not on each frame it rests
        // there. Moving off sets the index to -1, so coming back to the same basket plays it
        // again.
        if (hovered >= 0 && hovered != basketIndex_ && cues_[T::CueMouseOver]) cues_[T::CueMouseOver]->Play(100);
        basketIndex_ = hovered;
        break;
    }
    case T::FeatureReveal1:
    case T::FeatureReveal2:
    case T::FeatureReveal3:
        if (basketIndex_ >= 0 && basketArt_[static_cast<size_t>(basketIndex_)].text)
            basketArt_[static_cast<size_t>(basketIndex_)].text->SetText(
                Printed(lastPrizeValue_, lastPrizeKind_ == T::PrizeMultiplier ? "%d:" : "%d"));
        // The tags grow to full size in half a second and then stay for two steps, about 2.5
        // seconds per reveal at normal speed.
        revealScale_ = std::min(1.0f, revealScale_ + 2.0f * dt);
        if (revealScale_ >= 1.0f) {
            screenTimer_ += dt;
            if (screenTimer_ >= 2.0f * d) {
                screenTimer_ = 0.0f;
                // PickBasket adds 3 to go from a pick to its reveal, and taking 2 away leads to
                // the next pick: Pick1, Reveal1, Pick2. This needs the three pick and three reveal
                // states to be numbered in one run.
                featureState_ = featureState_ == T::FeatureReveal3 ? T::FeaturePicksMade : featureState_ - 2;
            }
        }
        break;
    default:
        break;
    }
}

bool MechanicalSlotMarrowfen::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // The base class sees the press first; one it uses never reaches the baskets.
    if (Base::MousePressed(e, id)) return true;
    if (id != OIS::MB_Left || screen_ != ScreenBonusGame) return false;
    const VarnixPoint mouse = GetMousePosition();
    return ClickAt(mouse.x, mouse.y);
}

bool MechanicalSlotMarrowfen::ClickAt(float x, float y) {
    switch (featureState_) {
    case T::FeatureIntro:
        featureState_ = T::FeaturePick1;
        return true;
    case T::FeaturePicksMade: {
        featureState_ = T::FeatureDoorClosing;
        // The music fades over three steps, longer than the door's one-second fade and one-step
        // wait at normal speed.
        const int fadeMs = static_cast<int>(StepLength() * 3000.0f);
        for (int cue : {T::CuePickemMusic, T::CueAmbPickemLoop})
            if (cues_[cue]) cues_[cue]->FadeOut(fadeMs, 100, FadeEndStop);
        return true;
    }
    case T::FeaturePick1:
    case T::FeaturePick2:
    case T::FeaturePick3:
        for (int i = 0; i < availableBaskets_.Count(); ++i) {
            const int b = availableBaskets_.At(i);
            const VarnixPoint c = PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1]});
            // The same circle and list order as the hover test, so the basket lit under the
            // pointer is the one picked. A click beside all baskets returns false and changes
            // nothing.
            if (IsPointInCircle(c.x, c.y, T::BasketHitRadius * BasketScale(b), x, y)) return PickBasket(b);
        }
        return false;
    default:
        return false;
    }
}

bool MechanicalSlotMarrowfen::PickBasket(int basket) {
    // Refuses clicks during a reveal, so one pick cannot be made twice.
    if (featureState_ < T::FeaturePick1 || featureState_ > T::FeaturePick3) return false;
    if (!IsBasketAvailable(basket)) return false;
    // The list holds only the baskets that went with the latest pick, since DrawBonusGameScreen
    // matches its entries one by one with the prizes left over from that pick.
    takenAway_.Clear();
    availableBaskets_.Remove(static_cast<uint8_t>(basket));
    // Has to run before the state moves on, because it reads the number of the pick from
    // featureState_.
    RevealPick();
    screenTimer_ = 0.0f;
    basketIndex_ = basket;
    revealScale_ = 0.0f;
    baskets_[basket] = false;
    featureState_ += 3;
    // Three more baskets go with every pick.
    for (int i = 0; i < 3 && !availableBaskets_.IsEmpty(); ++i) {
        const int position = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(availableBaskets_.Count()));
        const uint8_t gone = availableBaskets_.At(position);
        baskets_[gone] = false;
        availableBaskets_.RemoveAt(position);
        takenAway_.PushBack(gone);
        basketArt_[gone].duck.Rewind();
    }
    return true;
}

// Draws one entry from the pick's table, books it at once (credits, free spins or multiplier, in
// that order of picks) and leaves the other entries in the prize lists to be shown on the baskets
// taken away.
void MechanicalSlotMarrowfen::RevealPick() {
    const int pick = std::clamp<int32_t>(featureState_ - T::FeaturePick1, 0, 2);
    prizeValues_.Clear();
    prizeKinds_.Clear();
    for (int i = 0; i < T::PrizeEntries; ++i) {
        int32_t value = T::PickValues[pick][i];
        // The progressive entry is worth what the meter of the current level shows now, not the
        // number in the table; without a meter the level's start amount stands in.
        if (pick == 0 && T::PickKinds[0][i] == T::PrizeProgressive) {
            const ProgressiveMeter* meter = GetMeter(progressiveLevel_);
            value = meter ? static_cast<int32_t>(static_cast<uint32_t>(meter->amount))
                          : static_cast<int32_t>(T::Meters[progressiveLevel_].start);
        }
        prizeValues_.PushBack(value);
        prizeKinds_.PushBack(T::PickKinds[pick][i]);
    }
    const int r = static_cast<int>(RandomUInt32() % T::PrizeEntries);
    const int32_t value = prizeValues_.At(r);
    lastPrizeValue_ = value;
    lastPrizeKind_ = prizeKinds_.At(r);
    int cue = T::CueIncreaseMult;
    switch (pick) {
    case 0:
        // bonusCredits_ is the amount shown for this pick'em and is added unsigned, so an overflow
        // wraps instead of being undefined. The 64-bit pickemTotal_ below is what gets paid.
        bonusCredits_ = static_cast<int32_t>(static_cast<uint32_t>(bonusCredits_) + static_cast<uint32_t>(value));
        // Owed from here on: paid with the triggering spin, also when the player leaves now.
        pickemTotal_ += value;
        RecordBonusRound(value);
        cue = r == 0 ? T::CueCredits1 : r == 1 ? T::CueCredits2 : T::CueCredits3;
        break;
    case 1:
        // Added to the engine's own counter, which CheckFreeSpinsTrigger reads when the pick'em
        // ends.
        freeSpinsLeft_ += value;
        cue = T::CueAddSpins;
        break;
    default:
        multiplier_ = value;
        break;
    }
    // The won entry leaves both lists at the same position, so values and kinds stay paired and
    // the prize is not shown again on another basket.
    prizeValues_.RemoveAt(r);
    prizeKinds_.RemoveAt(r);
    ShuffleRemainingPrizes();
    if (cues_[cue]) cues_[cue]->Play(100);
    if (lastPrizeKind_ == T::PrizeProgressive) {
        // The meter goes back only after its amount was copied into the prize above; resetting it
        // earlier would pay the reset amount.
        if (ProgressiveMeter* meter = GetMeter(progressiveLevel_)) meter->amount = meter->resetAmount;
        CountProgressiveHit(progressiveLevel_);
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Marrowfen pick " + std::to_string(pick + 1) + " kind " +
                          std::to_string(lastPrizeKind_) + " value " + std::to_string(value));
}

// Mixes the prizes left over, up to four, so their place on the taken baskets does not follow the
// table order. One random position serves both lists, which keeps each value with its kind.
void MechanicalSlotMarrowfen::ShuffleRemainingPrizes() {
    CursorList<int32_t> values;
    CursorList<int32_t> kinds;
    for (int i = 0; i < 4 && !prizeValues_.IsEmpty(); ++i) {
        const int r = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(prizeValues_.Count()));
        values.PushBack(prizeValues_.At(r));
        kinds.PushBack(prizeKinds_.At(r));
        prizeValues_.RemoveAt(r);
        prizeKinds_.RemoveAt(r);
    }
    values.CopyTo(prizeValues_);
    kinds.CopyTo(prizeKinds_);
}

void MechanicalSlotMarrowfen::EndBonusScreen() {
    // Set first, because CheckFreeSpinsTrigger answers true in this state alone. That call then
    // moves on to the free spins or to idle, and the result chooses which way the screen is left.
    featureState_ = T::FeatureBonusFinished;
    ShowSessionStats();
    if (CheckFreeSpinsTrigger()) {
        StartFreeSpinsFromBonusGame();
    } else {
        Base::EndBonusScreen();
    }
}

bool MechanicalSlotMarrowfen::PlayPickemAtOnce() {
    // Outside a running pick'em nothing is touched, and false tells the caller to go on as usual.
    if (screen_ != ScreenBonusGame || phase_ != featurePhases_.bonusGame) return false;
    if (featureState_ < T::FeatureDoorOpening || featureState_ > T::FeaturePicksMade) return false;
    // Every step of the pick'em at most once more than it has: the door, the intro, three picks and
    // their reveals, the end box and the door again.
    for (int step = 0; step < 16 && screen_ == ScreenBonusGame && phase_ == featurePhases_.bonusGame; ++step) {
        // From a shut door a full run takes ten steps: door, intro, three picks with three
        // reveals, end box and closing door. The limit of 16 only guards against a loop without
        // end.
        switch (featureState_) {
        case T::FeatureDoorOpening:
            screenTimer_ = 0.0f;
            doorAlpha_ = 0.0f;
            featureState_ = T::FeatureIntro;
            break;
        case T::FeatureReveal1:
        case T::FeatureReveal2:
        case T::FeatureReveal3:
            revealScale_ = 1.0f;
            screenTimer_ = 0.0f;
            featureState_ = featureState_ == T::FeatureReveal3 ? T::FeaturePicksMade : featureState_ - 2;
            break;
        case T::FeatureDoorClosing:
            doorAlpha_ = 1.0f;
            screenTimer_ = 0.0f;
            // Cuts short the fade-out that ClickAt has just begun, as the screen is left in this
            // same step.
            for (int cue : {T::CuePickemMusic, T::CueAmbPickemLoop})
                if (cues_[cue]) cues_[cue]->Stop();
            EndBonusScreen();
            break;
        case T::FeatureIntro:
        case T::FeaturePick1:
        case T::FeaturePick2:
        case T::FeaturePick3:
        case T::FeaturePicksMade:
            AutoPlayBonus();
            break;
        default:
            return true;
        }
    }
    return true;
}

bool MechanicalSlotMarrowfen::PlayOwedFeatureAtOnce() {
    return PlayPickemAtOnce();
}

void MechanicalSlotMarrowfen::EvaluateFreeSpinAtOnce() {
    Base::EvaluateFreeSpinAtOnce();
    // Called for its side effect: in the free-spin state it sets retriggerWaiting_ and returns
    // false, so the result is not needed.
    CheckBonusGameTrigger();
}

void MechanicalSlotMarrowfen::EndFreeSpins() {
    // The round's total is added up across retriggers, and the state is set before the base call
    // because CheckBonusGameTrigger starts a waiting pick'em only from FeatureFreeSpinsEnded.
    freeSpinGrandTotal_ += freeSpinTotal_;
    featureState_ = T::FeatureFreeSpinsEnded;
    // Taken before the base call, since EvaluatePaylines sets pickemTotal_ to zero when it pays.
    const int64_t owed = pickemTotal_ + freeSpinGrandTotal_;
    Base::EndFreeSpins();
    // Still idle here means that no further pick'em follows. After a retrigger the state is
    // another one and the grand total is kept for the next round.
    if (featureState_ == T::FeatureIdle) {
        if (developerMode_) Platform::LogLine("Dev Mode: Marrowfen feature paid " + std::to_string(owed));
        freeSpinGrandTotal_ = 0;
    }
}

void MechanicalSlotMarrowfen::EvaluatePaylines() {
    Base::EvaluatePaylines();
    // The pick'em's credits are paid with the spin that started them, once the feature is over or
    // the player leaves; the free-spin rounds come with the engine's own records.
    if (inFreeSpins_ || pickemTotal_ <= 0) return;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolBonus};
    // The record's amount has 32 bits, so the total is capped at INT32_MAX. The text is made from
    // the capped amount and therefore agrees with what is paid.
    record.amount = static_cast<int32_t>(std::min<int64_t>(pickemTotal_, INT32_MAX));
    record.text = "Pick 'Em Bonus Paid: " + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    // Cleared as soon as it is in the record, so evaluating again does not pay the pick'em twice.
    pickemTotal_ = 0;
    // Before the line wins of the spin.
    std::vector<WinRecord> lines = wins_;
    // wins_ is emptied and filled again through AddWin, which puts the pick'em's record first and
    // the line wins after it in their old order.
    ClearWins();
    AddWin(record);
    for (WinRecord& win : lines)
        AddWin(std::move(win));
}

// --- meters and drawing -----------------------------------------------------------------------------------

void MechanicalSlotMarrowfen::UpdateFrame(float seconds) {
    // Stored before the base update, because UpdateBonusGameScreen takes no argument and reads its
    // frame time from here.
    frameSeconds_ = seconds;
    Base::UpdateFrame(seconds);
    if (retriggerWaiting_ && noticeTimer_ < NoticeLimit) noticeTimer_ = std::min(NoticeLimit, noticeTimer_ + seconds);
    // States numbered above FeatureBonusFinished belong to the pick'em, so the meters stand still
    // there and the progressive prize does not change while the player picks.
    if (featureState_ > T::FeatureBonusFinished) return;
    for (int level = 0; level < T::LevelCount; ++level) {
        if (!meters_[level]) continue;
        meters_[level]->Tick();
        if (texts_[FirstMeterText + level]) texts_[FirstMeterText + level]->SetText(GetMeterText(level));
    }
}

void MechanicalSlotMarrowfen::DrawForeground() {
    if (featureState_ > T::FeatureBonusFinished) return;
    for (int level = 0; level < T::LevelCount; ++level)
        if (texts_[FirstMeterText + level]) texts_[FirstMeterText + level]->Draw(nullptr);
    if (!retriggerWaiting_ || (featureState_ != T::FeatureFreeSpins && featureState_ != T::FeatureFreeSpinsEnded))
        return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const VarnixPoint p = PixelToScreen(NoticePoint);
    draw->DrawImage(T::RetriggerNotice, p.x, p.y);
    // A second copy of the notice grows and fades over the first half second, above the one that
    // stays. At a timer of 1.25 its scale is 1.25 and its alpha 1 - 0.25 / 0.5 = 0.5; at 1.5 it is
    // gone.
    if (noticeTimer_ < NoticeLimit) {
        Varnix2DDrawOptions options;
        options.scale = noticeTimer_;
        options.alpha = 1.0f - (noticeTimer_ - 1.0f) / (NoticeLimit - 1.0f);
        draw->DrawImage(T::RetriggerNotice, p.x, p.y, &options);
    }
}

void MechanicalSlotMarrowfen::DrawReelPlate() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->DrawImage(T::ReelPlate, 0.5f, 0.5f);
}

void MechanicalSlotMarrowfen::DrawPayChartScreen() {
    Base::DrawPayChartScreen();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->DrawImageAtPoint(T::Door, PixelToScreen(DoorPoint));
}

void MechanicalSlotMarrowfen::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(T::PayGlass, 0.5f, 0.5f);
    draw->DrawImageAtPoint(T::Background, PixelToScreen(DoorPoint));
    // basketIndex_ means the hovered basket only in the pick states; during a reveal it is the
    // picked one, which must not get the hover picture.
    const bool picking = featureState_ >= T::FeaturePick1 && featureState_ <= T::FeaturePick3;
    for (int b = 0; b < T::BasketCount; ++b) {
        BasketArt& art = basketArt_[static_cast<size_t>(b)];
        SpriteAnimation& animation = !baskets_[b] ? art.duck : (picking && b == basketIndex_ ? art.hover : art.idle);
        Varnix2DDrawOptions options;
        options.scale = BasketScale(b);
        animation.DrawAtPoint(PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1]}), &options);
    }
    draw->DrawImageAtPoint(T::MeterOverlay, PixelToScreen(OverlayPoint));
    for (int i = 0; i < 3; ++i)
        if (texts_[i]) texts_[i]->Draw(nullptr);
    Varnix2DDrawOptions door;
    door.alpha = doorAlpha_;
    switch (featureState_) {
    case T::FeatureDoorOpening:
        draw->DrawImageAtPoint(T::Intro, PixelToScreen(IntroPoint));
        draw->DrawImageAtPoint(T::Door, PixelToScreen(DoorPoint), &door);
        break;
    case T::FeatureIntro:
        draw->DrawImageAtPoint(T::Intro, PixelToScreen(IntroPoint));
        break;
    case T::FeatureDoorClosing:
    case T::FeaturePicksMade: {
        draw->DrawImageAtPoint(T::EndBox, PixelToScreen(EndBoxPoint));
        Varnix2DDrawOptions big;
        big.scale = 1.25f;
        for (int i = FirstEndBoxText; i < FirstEndBoxText + 3; ++i)
            if (texts_[i]) texts_[i]->Draw(&big);
        // Also drawn while the end box waits for a click. doorAlpha_ is still 0 from the opening
        // then, so the door shows only once the closing raises it.
        draw->DrawImageAtPoint(T::Door, PixelToScreen(DoorPoint), &door);
        break;
    }
    case T::FeatureReveal1:
    case T::FeatureReveal2:
    case T::FeatureReveal3: {
        Varnix2DDrawOptions reveal;
        reveal.scale = revealScale_;
        // A progressive prize takes the tag of the level in play, in colour for the picked basket
        // and desaturated for the others. Other kinds index PrizeTags directly and are clamped to
        // its first three entries.
        auto tagOf = [this](int32_t kind, bool desaturated) -> const char* {
            if (kind == T::PrizeProgressive)
                return desaturated ? T::ProgressiveTagsDesat[progressiveLevel_] : T::ProgressiveTags[progressiveLevel_];
            return T::PrizeTags[std::clamp<int32_t>(kind, 0, 2)];
        };
        // Taken basket i shows leftover prize i. The loop stops at the shorter list, so a leftover
        // prize without a basket is not drawn.
        for (int i = 0; i < takenAway_.Count() && i < prizeValues_.Count(); ++i) {
            const int b = takenAway_.At(i);
            const VarnixPoint tag = PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1] + TagBelowCentre});
            draw->DrawImageAtPoint(tagOf(prizeKinds_.At(i), true), tag, &reveal);
            BasketArt& art = basketArt_[static_cast<size_t>(b)];
            if (art.text) {
                // A basket's text area is used both for a won and for a missed prize, so the font
                // is set at each draw: desaturated here, the normal one for the picked basket,
                // whose text UpdateBonusGameScreen has set.
                art.text->SetFont(fonts_[1].get());
                art.text->SetText(Printed(prizeValues_.At(i), "%d"));
                art.text->Draw(&reveal);
            }
        }
        if (basketIndex_ >= 0) {
            const int b = basketIndex_;
            const VarnixPoint tag = PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1] + TagBelowCentre});
            draw->DrawImageAtPoint(tagOf(lastPrizeKind_, false), tag, &reveal);
            BasketArt& art = basketArt_[static_cast<size_t>(b)];
            if (art.text) {
                art.text->SetFont(fonts_[0].get());
                art.text->Draw(&reveal);
            }
        }
        break;
    }
    default:
        break;
    }
    // Runs after the drawing in every state and registers the click areas that the current state
    // answers to.
    RegisterPickemControls();
}

void MechanicalSlotMarrowfen::RegisterPickemControls() {
    // Does nothing unless controls are being collected. In fast play no click is awaited, so there
    // is nothing to register.
    if (!ControlRegistry::IsCollecting() || IsFastDeveloperPlay()) return;
    // For the developers' check that every control is seen: the introduction and the end box go on
    // at a click anywhere; while picking, each basket still on the shelf, within its hit circle.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (featureState_ == T::FeatureIntro) {
        ControlRegistry::Register(this, "Continue", wholeScreen, T::Intro);
    } else if (featureState_ == T::FeaturePicksMade) {
        ControlRegistry::Register(this, "Continue", wholeScreen, T::EndBox);
    } else if (featureState_ >= T::FeaturePick1 && featureState_ <= T::FeaturePick3) {
        for (int i = 0; i < availableBaskets_.Count(); ++i) {
            const int b = availableBaskets_.At(i);
            // The square inside the hit circle.
            const float half = T::BasketHitRadius * BasketScale(b) * 0.7f;
            // Half the side is 0.7 of the hit radius, so a corner lies 0.7 times the square root
            // of 2, about 0.99 radii, from the centre and every point of the square is still a
            // hit.
            const VarnixRect pixels{T::BasketCentres[b][0] - half, T::BasketCentres[b][1] - half, 2.0f * half,
                                    2.0f * half};
            // Names count from 1 while the code counts from 0, so "Basket 1" is index 0.
            ControlRegistry::RegisterPixels(this, "Basket " + std::to_string(b + 1), pixels,
                                            basketArt_[static_cast<size_t>(b)].idle.GetFrameName(0));
        }
    }
}
