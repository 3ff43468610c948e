// VideoSlotQuavenor: the in-game bonus. The player's chicken walks onto each bad cock in view, reel
// 5 to reel 1 and top row first, a dust cloud fight plays over the cell, and the cell shows whether
// the bad cock lost (its prize is won) or won (nothing). The outcomes are drawn when the bonus
// starts, so leaving at any step fights the rest at once.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotQuavenorTables;

// Clears the marks of the last bonus as well, so it must run before MarkFightCells, which sets
// toFight but doesn't clear it.
void VideoSlotQuavenor::ResetFightCells(uint32_t now) {
    // Reel by reel, cells 0 to 5: one outcome drawn for each (the bad cock wins below 50).
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int cell = 0; cell < T::FightCellsPerReel; ++cell) {
            QuavenorFightCell& c = fightCells_[reel][cell];
            c.toFight = false;
            c.fought = false;
            c.resultFrame = 0;
            c.frameTime = now;
            // Outcome 1 means the bad cock wins and 0 that the player's chicken wins: a draw of 49
            // gives 1, a draw of 50 gives 0. The value also serves as an index into the prizes,
            // sounds and result frames.
            c.outcome = RandomUInt32() % 100u < 50u ? 1 : 0;
        }
}

// Sets up all the state of the bonus and leaves it in InGameIntro; UpdateInGameBonusScreen carries
// it on from there. Prizes are fixed here from the current total bet, so they hold for the whole
// bonus.
void VideoSlotQuavenor::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    featureState_ = InGameIntro;
    featureTotal_ = 0;
    inGameBonusTotal_ = 0;
    animations_[T::SymbolInGameTrigger].Rewind();
    ResetFightCells(now);
    const int64_t totalBet = TotalBet();
    // The array has two halves: entries 0 to 3 are prizes and 4 to 7 the matching sound offsets.
    // Within a half, the first pair belongs to SymbolBadCockOne and the second to
    // SymbolBadCockTwo, each ordered by outcome.
    for (int i = 0; i < 4; ++i) {
        fightPrizes_[i] = static_cast<int32_t>(T::FightPrizeBetMultiples[i] * totalBet);
        fightPrizes_[4 + i] = T::FightResultSounds[i];
    }
    MarkFightCells();
    // No cell has been fought yet, so this sets the total shown to zero.
    SumFightPrizes();
    // -1 stands for no fight so far; StartNextFight, the result sound and the drawing code test
    // for it before using the indexes.
    fightReel_ = -1;
    fightRow_ = -1;
    loopsDone_ = 0;
    dustFrame_ = 0;
    dustFrameTime_ = now;
    fightOver_ = false;
    fightOverTime_ = now;
    prizesSummed_ = false;
    for (int i = 0; i < 3; ++i) {
        // The first two components are the position as a fraction of the screen, starting just
        // past the right edge. The third is the chicken's size in percent.
        const float start = i == 0 ? 1089.0f / 1024.0f : (i == 1 ? -65.0f / 1024.0f : 100.0f);
        chicken_.current[i] = start;
        chicken_.from[i] = start;
        chicken_.to[i] = i == 2 ? 50.0f : start;
    }
    chicken_.duration = 0;
    chicken_.start = now;
    if (developerMode_) {
        int fights = 0;
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= 3; ++row)
                fights += fightCells_[reel][row].toFight ? 1 : 0;
        Platform::LogLine("Dev Mode: Quavenor in-game bonus triggered, fights " + std::to_string(fights));
    }
}

// Only rows 1 to 3 are searched, though each reel has more cells with an outcome drawn.
void VideoSlotQuavenor::MarkFightCells() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int32_t s = liveReels_[reel].cells[row].symbol;
            if (s == T::SymbolBadCockOne || s == T::SymbolBadCockTwo) fightCells_[reel][row].toFight = true;
        }
}

// The outcome picks within the symbol's pair: SymbolBadCockTwo with outcome 1 reads entry 2 + 1 =
// 3. Any other symbol is worth 0.
int32_t VideoSlotQuavenor::FightCellPrize(int reel, int row) const {
    const int32_t s = liveReels_[reel].cells[row].symbol;
    const int32_t outcome = fightCells_[reel][row].outcome;
    if (s == T::SymbolBadCockOne) return fightPrizes_[outcome];
    if (s == T::SymbolBadCockTwo) return fightPrizes_[2 + outcome];
    return 0;
}

// Rebuilds the total from the fought flags instead of adding to it, so repeated calls can't count
// a prize twice.
void VideoSlotQuavenor::SumFightPrizes() {
    int32_t sum = 0;
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (fightCells_[reel][row].fought) {
                // A fought cell holds a bad cock: its prize by the cell's symbol.
                const int32_t s = liveReels_[reel].cells[row].symbol;
                sum += s == T::SymbolBadCockOne ? fightPrizes_[fightCells_[reel][row].outcome]
                                                : fightPrizes_[2 + fightCells_[reel][row].outcome];
            }
    featureTotal_ = sum;
}

void VideoSlotQuavenor::PlayFightResultSound(int reel, int row) {
    if (reel < 0 || row < 0 || !fightCells_[reel][row].fought) return;
    const int32_t outcome = fightCells_[reel][row].outcome;
    // The same pairs as the prizes, moved up by four: SymbolBadCockTwo with outcome 0 reads entry
    // 6. The value is an offset from SampleCreditsFirst.
    const int32_t k = liveReels_[reel].cells[row].symbol == T::SymbolBadCockOne ? fightPrizes_[4 + outcome]
                                                                                : fightPrizes_[6 + outcome];
    PlayOwn(SampleCreditsFirst + k);
}

// Each walk lasts 350 ms and shrinks the chicken from 100 to 50 percent. Because the size differs
// at the start, WalkArrived stays false until StepWalk has finished, whatever positions are
// passed.
void VideoSlotQuavenor::StartWalk(float x0, float x1, float y0, float y1, uint32_t now) {
    const float from[3] = {x0, y0, 100.0f};
    const float to[3] = {x1, y1, 50.0f};
    for (int i = 0; i < 3; ++i) {
        chicken_.from[i] = from[i];
        chicken_.current[i] = from[i];
        chicken_.to[i] = to[i];
    }
    chicken_.duration = 350;
    chicken_.start = now;
}

// Exact comparison of floats works here because StepWalk copies the target itself at the end of
// the walk.
bool VideoSlotQuavenor::WalkArrived() const {
    for (int i = 0; i < 3; ++i)
        if (chicken_.current[i] != chicken_.to[i]) return false;
    return true;
}

void VideoSlotQuavenor::StepWalk(uint32_t now) {
    const uint32_t elapsed = now - chicken_.start;
    // A negative duration counts as zero, and a zero duration puts the chicken on its target at
    // once without a call to LerpClamped.
    const uint32_t duration = static_cast<uint32_t>(std::max(chicken_.duration, 0));
    for (int i = 0; i < 3; ++i)
        // The walk ends exactly on its target once its time is up.
        chicken_.current[i] =
            elapsed >= duration ? chicken_.to[i] : LerpClamped(chicken_.from[i], chicken_.to[i], elapsed, duration);
}

// Searches from the start each time and relies on the fought flags for its progress, so a cell
// must be marked as fought before the next call or it would be chosen again.
void VideoSlotQuavenor::StartNextFight() {
    const uint32_t now = timeGetTime();
    for (int reel = MaxReels - 1; reel >= 0; --reel)
        for (int row = 1; row <= 3; ++row) {
            const QuavenorFightCell& c = fightCells_[reel][row];
            if (!c.toFight || c.fought) continue;
            fightReel_ = reel;
            fightRow_ = row;
            featureState_ = InGameWalkIn;
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            // The chicken comes in from the upper right of the cell. For a centre at x = 0.5 it
            // starts at 0.5 + 273 / 1024, about 0.77.
            StartWalk(centre.x + 273.0f / 1024.0f, centre.x, centre.y - 170.0f / 768.0f, centre.y, now);
            PlayOwn(SampleBoing);
            return;
        }
    // Reached when no cell is left. If the bonus had no bad cock at all, the indexes are still -1
    // and it goes straight to the finish.
    if (fightReel_ >= 0 && fightRow_ >= 0 && fightCells_[fightReel_][fightRow_].outcome == 0) {
        // The chicken won its last fight: it walks off before the bonus is paid.
        featureState_ = InGameWalkOut;
        const VarnixPoint centre = layout_.cellCentres[fightReel_][fightRow_];
        // The target lies past the left edge, at about -0.12 of the screen width, and a little
        // above the cell.
        StartWalk(centre.x, -125.0f / 1024.0f, centre.y, centre.y - 170.0f / 768.0f, now);
        return;
    }
    // The chicken lost its last fight: the bonus ends at once, paid and recorded as after a walk-out.
    FinishInGameBonus();
}

// Ends the bonus from both the normal course and the immediate one. It pays what featureTotal_
// holds, so SumFightPrizes must have run after the last fight.
void VideoSlotQuavenor::FinishInGameBonus() {
    featureState_ = FeatureIdle;
    // The immediate ending can come in the middle of a fight, while the dust loop is still
    // sounding.
    StopOwn(SampleDustLoop);
    inGameBonusTotal_ = featureTotal_;
    AddWin(MakeFeatureWin(GetInGameBonusSymbol()));
    RecordInGameBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Quavenor in-game bonus paid " + std::to_string(inGameBonusTotal_));
    EndInGameBonusScreen();
}

// Cells already fought are marked again without effect, since the outcomes are fixed and the total
// is summed afresh before it is paid.
void VideoSlotQuavenor::PlayInGameBonusAtOnce() {
    // Every bad cock left is fought now with the outcome drawn at the start.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (fightCells_[reel][row].toFight) {
                fightCells_[reel][row].fought = true;
                fightReel_ = reel;
                fightRow_ = row;
            }
    SumFightPrizes();
    FinishInGameBonus();
}

// One step of the bonus: intro, then walk in, fight and result for each bad cock, then perhaps a
// walk out. The state changes here and in StartNextFight, and the drawing code reads what is left
// behind.
void VideoSlotQuavenor::UpdateInGameBonusScreen() {
    if (!IsInGameBonusRunning()) return;
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayInGameBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // The result animations of all fought cells keep running in whatever state the bonus is, each
    // on its own timer.
    for (auto& reel : fightCells_)
        for (QuavenorFightCell& c : reel)
            if (c.fought && now - c.frameTime > FrameStepMs) {
                c.resultFrame = c.resultFrame >= T::ResultFrames - 1 ? 0 : c.resultFrame + 1;
                c.frameTime = now;
            }
    switch (featureState_) {
    case InGameIntro: {
        SpriteAnimation& trigger = animations_[T::SymbolInGameTrigger];
        const int frames = trigger.GetFrameCount();
        // An animation without frames counts as finished, as otherwise the intro would wait for a
        // last frame that doesn't exist.
        if (frames <= 0 || trigger.GetCurrentFrame() >= frames - 1)
            StartNextFight();
        else
            trigger.Update();
        break;
    }
    case InGameWalkIn:
        // Arrival is tested before the step, so the chicken can be drawn on its target before the
        // dust takes its place.
        if (WalkArrived()) {
            featureState_ = InGameFight;
            fightStartTime_ = now;
            loopsDone_ = 0;
            // The lowest random bit gives one or two loops of the dust cloud.
            loopTarget_ = static_cast<int32_t>(RandomUInt32() & 1u) + 1;
            fightOver_ = false;
            dustFrame_ = 0;
            dustFrameTime_ = now;
            LoopOwn(SampleDustLoop);
        } else {
            StepWalk(now);
        }
        break;
    case InGameFight:
        if (!fightOver_) {
            if (now - dustFrameTime_ > FrameStepMs) {
                ++dustFrame_;
                if (dustFrame_ > T::DustFrames - 1) {
                    ++loopsDone_;
                    if (loopsDone_ >= loopTarget_) {
                        // One past the last frame; the drawing code limits it to the last frame
                        // while the cloud fades.
                        dustFrame_ = T::DustFrames;
                        // Marked as soon as the dust ends, so the result picture already shows
                        // beneath the fading cloud. The prize and the new total wait for
                        // InGameResult.
                        fightCells_[fightReel_][fightRow_].fought = true;
                        FadeOutOwn(SampleDustLoop, 250);
                        fightOver_ = true;
                        fightOverTime_ = now;
                    } else {
                        dustFrame_ = 0;
                    }
                }
                dustFrameTime_ = now;
            }
        } else if (now - fightOverTime_ >= 1500) {
            featureState_ = InGameResult;
            PlayFightResultSound(fightReel_, fightRow_);
            prizesSummed_ = false;
            stateTimer_ = now;
        }
        break;
    case InGameResult: {
        const uint32_t t = GetTimeInState();
        // The total on screen changes when the prize text has finished fading in, also after 765
        // ms. This test stands before the one for 1500, so a single late update still adds the
        // prize before moving on.
        if (!prizesSummed_ && t >= 765) {
            SumFightPrizes();
            prizesSummed_ = true;
        }
        if (t >= 1500) StartNextFight();
        break;
    }
    case InGameWalkOut:
        if (WalkArrived())
            FinishInGameBonus();
        else
            StepWalk(now);
        break;
    default:
        break;
    }
}

// --- drawing -------------------------------------------------------------------------------------------------

void VideoSlotQuavenor::DrawInGameBonusScreen() {
    // Draws from back to front: the chicken, the dust and the fading prize come last, so they lie
    // over the reels, the panels and the foreground.
    const uint32_t now = timeGetTime();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        statusText_->SetTextColour(VarnixColour{253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f});
        statusText_->SetText("IN GAME TOTAL: " + FormatMoney(featureTotal_, MoneyFormatUnitsNoSymbol));
        statusText_->Draw(nullptr);
    }
    DrawReelSymbols();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            const int32_t s = liveReels_[reel].cells[row].symbol;
            if (featureState_ == InGameIntro && s == T::SymbolInGameTrigger)
                animations_[T::SymbolInGameTrigger].DrawAtPoint(centre);
            const QuavenorFightCell& c = fightCells_[reel][row];
            if (!c.fought || (s != T::SymbolBadCockOne && s != T::SymbolBadCockTwo)) continue;
            const std::vector<std::string>& frames = resultFrames_[s == T::SymbolBadCockOne ? 0 : 1];
            // Each symbol's list holds the frames of outcome 0 first and those of outcome 1 after
            // them, so frame 3 of outcome 1 is at ResultFrames + 3. An index past the list draws
            // no picture.
            const size_t index = static_cast<size_t>(c.outcome * T::ResultFrames + c.resultFrame);
            if (draw && index < frames.size()) draw->DrawImage(frames[index], centre.x, centre.y);
            const bool isFightCell = reel == fightReel_ && row == fightRow_;
            // The prize of the cell being fought is held back here and faded in at the end of this
            // method.
            if (isFightCell && (featureState_ == InGameFight || featureState_ == InGameResult)) continue;
            if (VarnixTextArea* text = cellTexts_[reel][row].get()) {
                text->SetCentre(centre.x, centre.y);
                text->SetText(std::to_string(FightCellPrize(reel, row)));
                text->Draw(nullptr);
            }
        }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    if (!draw) return;
    if (featureState_ == InGameWalkIn || featureState_ == InGameWalkOut) {
        Varnix2DDrawOptions options;
        options.scale = chicken_.current[2] * 0.01f;
        draw->DrawImage(chickenImage_, chicken_.current[0], chicken_.current[1], &options);
    } else if (featureState_ == InGameFight && fightReel_ >= 0) {
        Varnix2DDrawOptions options;
        if (fightOver_) {
            // The alpha loses one step of 255 every 3 ms: after 300 ms faded is 100 and alpha is
            // 155 / 255, about 0.61.
            const int faded = std::min(std::max(static_cast<int>((now - fightOverTime_) / 3u), 0), 255);
            options.alpha = static_cast<float>(255 - faded) / 255.0f;
        }
        const size_t frame = static_cast<size_t>(std::min(std::max(dustFrame_, 0), T::DustFrames - 1));
        const VarnixPoint centre = layout_.cellCentres[fightReel_][fightRow_];
        if (frame < dustFrames_.size()) draw->DrawImage(dustFrames_[frame], centre.x, centre.y, &options);
    } else if (featureState_ == InGameResult && fightReel_ >= 0) {
        if (VarnixTextArea* text = cellTexts_[fightReel_][fightRow_].get()) {
            Varnix2DDrawOptions options;
            // The reverse of the dust's fade at the same pace: after 300 ms the alpha is 100 /
            // 255, about 0.39, and from 765 ms it is 1.
            options.alpha = static_cast<float>(std::min(GetTimeInState() / 3u, 255u)) / 255.0f;
            const VarnixPoint centre = layout_.cellCentres[fightReel_][fightRow_];
            text->SetCentre(centre.x, centre.y);
            text->SetText(std::to_string(FightCellPrize(fightReel_, fightRow_)));
            text->Draw(&options);
        }
    }
}

// Fought cells show their result and prize in place of the usual symbol animation. Cells outside
// the array or not fought go to the base class, and the range tests must come first to protect the
// array access.
void VideoSlotQuavenor::DrawSymbolAnimation(int animation, int reel, int row) {
    if (reel < 0 || reel >= MaxReels || row < 0 || row >= T::FightCellsPerReel || !fightCells_[reel][row].fought) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    QuavenorFightCell& c = fightCells_[reel][row];
    const uint32_t now = timeGetTime();
    // Uses the same frame and timer as UpdateInGameBonusScreen, so whichever runs first takes the
    // step and the animation doesn't go at double speed.
    if (now - c.frameTime > FrameStepMs) {
        c.resultFrame = c.resultFrame >= T::ResultFrames - 1 ? 0 : c.resultFrame + 1;
        c.frameTime = now;
    }
    const int32_t s = liveReels_[reel].cells[row].symbol;
    // A fought cell that no longer holds a bad cock has no result frames, so nothing is drawn for
    // it.
    if (s != T::SymbolBadCockOne && s != T::SymbolBadCockTwo) return;
    const VarnixPoint centre = layout_.cellCentres[reel][row];
    const std::vector<std::string>& frames = resultFrames_[s == T::SymbolBadCockOne ? 0 : 1];
    const size_t index = static_cast<size_t>(c.outcome * T::ResultFrames + c.resultFrame);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (index < frames.size()) draw->DrawImage(frames[index], centre.x, centre.y);
    if (VarnixTextArea* text = cellTexts_[reel][row].get()) {
        text->SetCentre(centre.x, centre.y);
        text->SetText(std::to_string(FightCellPrize(reel, row)));
        text->Draw(nullptr);
    }
}
