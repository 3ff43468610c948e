/*
 * Runs the reel game of a slot machine and the frame around its two bonus games. Each spin is
 * evaluated line by line, then for scatters; a trigger sets bonusKind_, and input, updating,
 * drawing, sounds and statistics then branch on that field. StartBonusGame marks the win as owed,
 * the rules of the chosen bonus build it up in bonusGameTotal_, and FinishBonus settles and
 * records it before returning to the reels. The money is credited only when EvaluateScatters next
 * runs a real evaluation, so bonusKind_, bonusGameTotal_ and the reels must stay unchanged between
 * those two steps.
 */
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotMurtiskTables;

// The virtual calls in this body run the overrides of this class, even when a further derived
// class is being built. The state is reset first, because a later reset would wipe what the
// loading steps put in place.
VideoSlotMurtisk::VideoSlotMurtisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : TwentyLineReset<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotMurtisk::~VideoSlotMurtisk() = default;

void VideoSlotMurtisk::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{T::OffsetSpeedPourBlock, "Speed Pour"}, {T::OffsetFooFooBlock, "Foo Foo"}});
}

// --- tables --------------------------------------------------------------------------------------------------

void VideoSlotMurtisk::ResetMachineState() {
    // The base reset goes first so that the values set below are the ones that remain.
    TwentyLineReset<VideoSlotMachine>::ResetMachineState();
    stripLength_ = T::StripLength;
    for (int k = 0; k < T::BottleCount; ++k)
        for (int c = 0; c < 3; ++c)
            bottleColours_[k][c] = T::BottleColours[k][c];
    bonusOwed_ = 0;
    bonusRecorded_ = false;
}

void VideoSlotMurtisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotMurtisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // Set again after the base call, so that the strips are copied with this machine's length
    // whatever the base left there.
    stripLength_ = T::StripLength;
    // Any nonzero money world uses the second set of strips, so a change of world takes effect on
    // the strips only when this runs again.
    CopyReelStrips(T::Strips[moneyWorld_ != 0 ? 1 : 0]);
}

int VideoSlotMurtisk::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation and triggers ------------------------------------------------------------------------------

void VideoSlotMurtisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters are priced by EvaluateScatters, so a line of them must not pay here as well.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // A run made of wilds gets no symbol pay, since the wild pay below already covers it. The cast
    // comes before the multiplication so that the product is formed in 64 bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild) {
        // A wild standing in for the line's symbol marks a wild-assisted win.
        for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The pay is worked out in 64 bits and narrowed only here; the text is made from the clamped
    // amount so that both agree.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotMurtisk::EvaluateScatters() {
    // The scatter pays on the total bet: a table pay of 2 with 20 lines at 5 each gives 2 x 20 x 5
    // = 200. The count is capped at 5 for the table lookup only, and the record keeps the real
    // count.
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    const int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(count, 5))) * linesPlayed_ * betPerLine_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The bonus played for the spin on the reels is paid with it, once.
    if (bonusOwed_ && !evaluatingStopsOnly_) {
        // Cleared before the win is added, so a second evaluation of the same spin cannot pay the
        // bonus again.
        bonusOwed_ = 0;
        // Catches a bonus that reaches payment without having passed through FinishBonus. It must
        // come before the total is zeroed below, because the statistics take their amount from it.
        if (!bonusRecorded_) RecordBonusRound();
        AddWin(MakeFeatureWin(-1));
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: Murtisk ") +
                              (bonusKind_ == BonusFooFoo ? "Foo Foo" : "Speed Pour") + " paid " +
                              std::to_string(bonusGameTotal_));
        bonusGameTotal_ = 0;
    }
}

int64_t VideoSlotMurtisk::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // EvaluateScatters reads this flag and leaves an owed bonus alone while it is set. Without it,
    // pricing a set of stops would use up the player's bonus win.
    evaluatingStopsOnly_ = true;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    evaluatingStopsOnly_ = false;
    return total;
}

bool VideoSlotMurtisk::CheckBonusGameTrigger() {
    // MakeFeatureWin repeats this same search when the bonus is paid, so both must use the same
    // symbol and the same wild setting to name the line that triggered.
    const int line = FindBestLine(T::SymbolFooFoo, false);
    if (CountLineRun(T::SymbolFooFoo, line, false) >= 3) {
        bonusKind_ = BonusFooFoo;
    } else if (CountSymbolOnReels(T::SymbolSpeedPour, false) >= 3) {
        bonusKind_ = BonusSpeedPour;
    } else {
        // bonusKind_ keeps the kind of the last bonus here, so it says nothing about whether the
        // present spin triggered one.
        return false;
    }
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Murtisk ") + (bonusKind_ == BonusFooFoo ? "Foo Foo" : "Speed Pour") +
                          " triggered");
    return true;
}

// Builds the record from the current reels as well as the total, so it has to be called while the
// triggering symbols are still showing. The amount is clamped to what a record can hold, while the
// text is formatted from the 64-bit total.
WinRecord VideoSlotMurtisk::MakeFeatureWin(int) {
    WinRecord record;
    record.amount = ClampToWinAmount(bonusGameTotal_);
    if (bonusKind_ == BonusFooFoo) {
        record.kind = WinKindPayline;
        record.line = FindBestLine(T::SymbolFooFoo, false);
        record.count = CountLineRun(T::SymbolFooFoo, record.line, false);
        record.symbols = {T::SymbolFooFoo};
        record.text = "Foo Foo Paid: " + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    } else if (bonusKind_ == BonusSpeedPour) {
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = CountSymbolOnReels(T::SymbolSpeedPour, false);
        record.symbols = {T::SymbolSpeedPour};
        record.text = "Speed Pour Paid: " + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    } else {
        return WinRecord();
    }
    return record;
}

// --- the bonus games: what they share ------------------------------------------------------------------------

void VideoSlotMurtisk::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotMurtisk*>(context)->OnBonusInput(event);
}

void VideoSlotMurtisk::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    // From here the win is a debt of the spin: it survives the return to the reels and is cleared
    // only by EvaluateScatters or a machine reset.
    bonusOwed_ = 1;
    bonusRecorded_ = false;
    bonusStateTime_ = timeGetTime();
    if (bonusKind_ == BonusFooFoo)
        StartFooFoo();
    else
        StartSpeedPour();
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Murtisk ") + (bonusKind_ == BonusFooFoo ? "Foo Foo" : "Speed Pour") +
                          " opened");
    // The two kinds differ on purpose of the condition: Foo Foo is completed at once whenever it
    // plays itself, but Speed Pour only in the insta-spin, because a self-playing Speed Pour
    // otherwise runs on its own clock.
    if (bonusKind_ == BonusFooFoo ? PlaysItself() : Insta()) PlayBonusAtOnce();
}

void VideoSlotMurtisk::UpdateBonusGameScreen() {
    if (machineState_ == BonusIdle) return;
    if (bonusKind_ == BonusFooFoo)
        UpdateFooFoo();
    else
        UpdateSpeedPour();
}

void VideoSlotMurtisk::DrawBonusGameScreen() {
    if (bonusKind_ == BonusFooFoo) {
        DrawFooFoo();
        RegisterFooFooControls();
    } else {
        DrawSpeedPour();
        RegisterSpeedPourControls();
    }
}

void VideoSlotMurtisk::OnBonusInput(const GUIEvent& event) {
    // Only the release of the left button counts, so one click gives one action.
    if (event.eventCode != GUIEventLeftReleased || machineState_ == BonusIdle) return;
    const uint32_t now = timeGetTime();
    if (bonusKind_ == BonusSpeedPour) {
        // Taps respond only in this state; a click while a beer is pouring falls through and does
        // nothing.
        if (machineState_ == PourChooseTap) {
            const VarnixPoint mouse = GetMousePosition();
            for (int tap = 0; tap < T::TapCount; ++tap) {
                const VarnixRect& r = T::TapRects[tap];
                if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) {
                    PullTap(tap);
                    return;
                }
            }
        } else if (machineState_ == BonusFinished && now - bonusStateTime_ > T::SpeedPourEndWaitMs) {
            FinishBonus();
        }
        return;
    }
    if (machineState_ == BonusFinished) {
        FinishBonus();
        return;
    }
    PickAtMouse();
}

void VideoSlotMurtisk::FinishBonus() {
    // An idle bonus that is still owed passes this test, so a repeated call before payment runs
    // the body again; bonusRecorded_ keeps it from being counted twice.
    if (machineState_ == BonusIdle && !bonusOwed_) return;
    if (bonusKind_ == BonusFooFoo) {
        // The total is assigned, not added to, so repeating the step gives the same result. Picks
        // worth 40 with the meter at level 4 make 40 x 5 = 200. Speed Pour needs no such step, as
        // its total grows with each beer.
        bonusGameTotal_ = PicksTotal() * (meterLevel_ + 1);
        if (fooMusic_) fooMusic_->Stop();
    } else {
        if (pourMusic_) pourMusic_->FadeOut(500, -1, FadeEndStop);
    }
    if (barAmbience_) barAmbience_->FadeOut(500, -1, FadeEndStop);
    // Idle before the screen ends, so that updates, clicks and PlayOwedFeatureAtOnce no longer
    // treat the bonus as running.
    machineState_ = BonusIdle;
    if (!bonusRecorded_) RecordBonusRound();
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Murtisk ") + (bonusKind_ == BonusFooFoo ? "Foo Foo" : "Speed Pour") +
                          " finished " + std::to_string(bonusGameTotal_));
    // The spin's evaluation adds the bonus record (bonusOwed_).
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame) EndBonusScreen();
}

void VideoSlotMurtisk::RecordBonusRound() {
    // Set even when there is no session record to write to, so the round is not offered to the
    // statistics again.
    bonusRecorded_ = true;
    if (sessionStats_) {
        const size_t offset = bonusKind_ == BonusFooFoo ? T::OffsetFooFooBlock : T::OffsetSpeedPourBlock;
        // Guards against writing past a session record too short to hold this block.
        if (static_cast<size_t>(sessionStatsSize_) >= offset + FeatureStatsRecord::Size) {
            uint8_t* bytes = sessionStats_.get() + offset;
            FeatureStatsRecord block = FeatureStatsRecord::FromBytes(bytes, FeatureBlockLayout::Video);
            // The additions are done unsigned because signed overflow is undefined in C++; a
            // counter at its limit wraps instead.
            block.rounds = static_cast<int32_t>(static_cast<uint32_t>(block.rounds) + 1u);
            block.totalWon =
                static_cast<int64_t>(static_cast<uint64_t>(block.totalWon) + static_cast<uint64_t>(bonusGameTotal_));
            if (bonusGameTotal_ > block.largestWin) block.largestWin = bonusGameTotal_;
            block.ToBytes(bytes, FeatureBlockLayout::Video);
        }
    }
    ShowSessionStats();
}

bool VideoSlotMurtisk::MovieEnded(VarnixBinkVideo* movie) const {
    return !movie || !movie->IsOpen() || !movie->IsPlaying();
}

void VideoSlotMurtisk::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- leaving --------------------------------------------------------------------------------------------------

void VideoSlotMurtisk::PlayBonusAtOnce() {
    if (bonusKind_ == BonusFooFoo)
        PlayFooFooAtOnce();
    else
        PlaySpeedPourAtOnce();
    // FinishBonus takes the total from what was just played out, so it has to follow.
    FinishBonus();
}

bool VideoSlotMurtisk::PlayOwedFeatureAtOnce() {
    // Only a bonus that is open and not yet finished off is handled here; the rest is left to the
    // base class.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && machineState_ != BonusIdle) {
        PlayBonusAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- sounds --------------------------------------------------------------------------------------------------

void VideoSlotMurtisk::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    const int k = featureStopSoundCount_;
    // The count must equal the reel index, so the sounds form a chain from the first reel. If reel
    // 0 plays nothing, the count is still 0 when reel 1 stops, and reels 1 and 2 stay silent too.
    // This also keeps the index within the three sounds.
    if (reel < 3 && CountSymbolOnReel(reel, T::SymbolFooFoo, false) > 0 && k == reel) {
        const int lines = std::min<int>(std::min(maxLines_, linesPlayed_), static_cast<int>(paylines_.size()));
        bool onLine = false;
        for (int line = 0; line < lines && !onLine; ++line) {
            bool all = true;
            // Each reel up to this one must show the symbol on the same line; a wild does not
            // stand in for it.
            for (int r = 0; r <= reel && all; ++r)
                all = liveReels_[r].cells[paylines_[static_cast<size_t>(line)].rows[r]].symbol == T::SymbolFooFoo;
            onLine = all;
        }
        if (onLine) {
            PlayOwn(fooTrigSounds_[k].get());
            ++featureStopSoundCount_;
            // A Foo Foo sound takes the place of any Speed Pour sound for this reel.
            return;
        }
    }
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolSpeedPour, false) > 0; };
    // Speed Pour sounds build over reel indexes 2, 3 and 4, without a gap. Symbols on 2 and 3 play
    // the second sound when reel 3 stops; if 2 has none, reels 3 and 4 stay silent.
    int n = 0;
    if (reel == 2 && shows(2)) n = 1;
    if (reel == 3 && shows(2) && shows(3)) n = 2;
    if (reel == 4 && shows(2) && shows(3) && shows(4)) n = 3;
    if (n > 0) PlayOwn(pourTrigSounds_[n - 1].get());
}

std::string VideoSlotMurtisk::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("MurtiskIntro.ogg");
    case 1:
        return Sound("MurtiskLeverPull.ogg");
    case 2:
        return Sound("MurtiskReelStop.ogg");
    case 3:
        return Sound("MurtiskSmallJack.ogg");
    case 4:
        return Sound("MurtiskLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotMurtisk::GetReelSpinLoopName() {
    return Sound("MurtiskStoryboard.ogg");
}

std::string VideoSlotMurtisk::GetWildWinSoundName() {
    return Sound("MurtiskWild.ogg");
}

std::string VideoSlotMurtisk::GetWinSoundName() {
    // Drops the mark EvaluateLine left for a wild-assisted win.
    wildWin_ = 0;
    // Both bonus records fail this filter, Foo Foo by its symbol and Speed Pour by not being the
    // scatter, so a large bonus win does not hide the sound of a line win. A wild needs a run of
    // two or more.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline &&
               ((s == T::SymbolWild && win.count >= 2) || s == T::SymbolDarkBeer || s == T::SymbolLightBeer ||
                s == T::SymbolPaleBeer || s == T::SymbolPints || s == T::SymbolStoutBeer || s == T::SymbolWine);
    });
    if (!best || best->amount <= 0 || !T::SymbolWinSounds[best->symbols[0]]) return std::string();
    return Sound(T::SymbolWinSounds[best->symbols[0]]);
}

// The choice follows bonusKind_, not the symbol asked for, so CheckBonusGameTrigger must have set
// it first.
std::string VideoSlotMurtisk::GetFeatureSymbolSoundName(int) {
    if (bonusKind_ == BonusSpeedPour) return Sound("MurtiskSpeedPourBonus.ogg");
    if (bonusKind_ == BonusFooFoo) return Sound("MurtiskFooFooBonus.ogg");
    return std::string();
}

void VideoSlotMurtisk::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 517.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("MurtiskStinger.ogg");
    creditCounter_.loopSoundName = Sound("MurtiskCounterLoop.ogg");
}

// --- drawing of the reel screen ---------------------------------------------------------------------------------

void VideoSlotMurtisk::DrawSymbolAnimation(int animation, int reel, int row) {
    // The scatter's animation is drawn over the reel frame (DrawForeground).
    if (animation == T::SymbolScatter) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotMurtisk::DrawForeground() {
    if (screen_ != ScreenReels) return;
    SpriteAnimation& scatter = animations_[T::SymbolScatter];
    // With no frames loaded there is nothing to draw.
    if (scatter.GetFrameCount() <= 0) return;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.symbol == T::SymbolScatter && cell.state == CellAnimated)
                scatter.DrawAtPoint(layout_.cellCentres[r][row]);
        }
}

// --- statistics ----------------------------------------------------------------------------------------------

void VideoSlotMurtisk::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

// The session ends the same way whether or not the player is leaving, so the flag is ignored.
void VideoSlotMurtisk::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotMurtisk::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}
