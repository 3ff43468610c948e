// VideoSlotMarloch: the net-casting bonus's rules, its clock and its input. Releases of the left button
// come through the "BonusRoundInputPanel"; positions are pixels of the 800 x 600 space of the bonus
// pictures; waits are measured against the bonus's own timers.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotMarlochTables;

namespace {

// Share of a timed step that has passed, held between 0 and 1: 250 ms of 1000 gives 0.25, and 1400
// ms gives 1. Callers take 1 as the end of the step, so a late frame still ends it.
float StepProgress(uint32_t elapsed, uint32_t duration) {
    return std::min(1.0f, std::max(0.0f, static_cast<float>(elapsed) / static_cast<float>(duration)));
}

} // namespace

// Rank 0 is first place. The result is a multiple of the total bet, and a rank outside the table
// pays 0.
int32_t VideoSlotMarloch::PlacingPrize(int rank) {
    return rank >= 0 && rank < T::BoatCount ? T::PlacingPrizes[rank] : 0;
}

// The score is already money, while the placing prize and the treasures are multiples of the total
// bet. With a score of 500, a prize of 10, 2 treasures and a bet of 50, the win is 500 + 500 + 100
// = 1100. The casts widen before multiplying, so the products can't overflow 32 bits.
int64_t VideoSlotMarloch::SummaryWin() const {
    const MarlochBoat& player = boats_[T::PlayerBoat];
    return player.score + static_cast<int64_t>(PlacingPrize(ranks_[T::PlayerBoat])) * TotalBet() +
           static_cast<int64_t>(player.treasures) * TotalBet();
}

void VideoSlotMarloch::SummaryLines(int64_t (&lines)[4]) const {
    // The placing line shows the prize that is paid, so the total is the bonus win.
    lines[0] = boats_[T::PlayerBoat].score;
    lines[1] = static_cast<int64_t>(boats_[T::PlayerBoat].treasures) * TotalBet();
    lines[2] = static_cast<int64_t>(PlacingPrize(ranks_[T::PlayerBoat])) * TotalBet();
    lines[3] = lines[0] + lines[1] + lines[2];
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotMarloch::SetCatchValues() {
    // One row is drawn for each kind and serves all its sizes, so the sizes of a kind stay in
    // proportion to each other. The values hold for the whole bonus and apply to the player and
    // the rivals alike.
    for (int kind = 0; kind < T::FishKinds; ++kind) {
        const uint32_t row = RandomUInt32() % 3u;
        for (int size = 0; size < T::FishSizes; ++size)
            catchValues_[kind][size] = static_cast<int32_t>(T::CatchTiers[kind][row][size] * TotalBet());
    }
}

void VideoSlotMarloch::FillGrid() {
    for (MarlochGridCell& cell : cells_)
        cell = MarlochGridCell();
    for (MarlochGridCell& cell : cells_) {
        // The three kinds are drawn independently with chances of 1/4, 1/3 and 1/2. No fish at all
        // comes up with 3/4 x 2/3 x 1/2 = 1/4, so about one cell in four gets the fallback below.
        cell.fish[0] = (RandomUInt32() & 3u) == 0;
        cell.fish[1] = RandomUInt32() % 3u == 0;
        cell.fish[2] = RandomUInt32() % 2u == 0;
        // A size is drawn for absent kinds too; it has no effect, because readers test the fish
        // flag first.
        for (int kind = 0; kind < T::FishKinds; ++kind)
            cell.size[kind] = static_cast<int32_t>(RandomUInt32() % 3u);
        // A cell drawn without fish holds small herring.
        if (!cell.fish[0] && !cell.fish[1] && !cell.fish[2]) {
            cell.fish[2] = true;
            cell.size[2] = 0;
        }
    }
    // Junk lies only where small herring are alone.
    for (MarlochGridCell& cell : cells_) {
        if (cell.fish[0] || cell.fish[1] || !cell.fish[2] || cell.size[2] != 0) continue;
        // One to four different kinds of junk. The redraw below skips kinds already in the cell,
        // so JunkKinds must be at least 4 or the loop could run forever.
        const uint32_t count = (RandomUInt32() & 3u) + 1;
        for (uint32_t n = 0; n < count; ++n) {
            uint32_t junk = RandomUInt32() % T::JunkKinds;
            while (cell.junk[junk])
                junk = RandomUInt32() % T::JunkKinds;
            cell.junk[junk] = true;
        }
    }
    // Six treasures, each in a cell of its own.
    for (int t = 0; t < T::TreasureKinds; ++t) {
        auto holdsTreasure = [](const MarlochGridCell& c) {
            return std::any_of(std::begin(c.treasure), std::end(c.treasure), [](bool b) { return b; });
        };
        // Drawing again until a cell without treasure turns up needs at least as many cells as
        // treasures. StartTreasureDrop relies on the result, as it takes only the first treasure
        // it finds in a cell.
        uint32_t cell = RandomUInt32() % T::CellCount;
        while (holdsTreasure(cells_[cell]))
            cell = RandomUInt32() % T::CellCount;
        cells_[cell].treasure[t] = true;
    }
}

void VideoSlotMarloch::ResetJunkDrop(uint32_t now) {
    junkDrop_ = MarlochDrop();
    junkDrop_.start = now;
}

void VideoSlotMarloch::ResetTreasureDrop(uint32_t now) {
    treasureDrop_ = MarlochDrop();
    treasureDrop_.start = now;
}

// Sets everything a new round reads, with one clock reading for all timers so that they start
// level. The bet is read in SetCatchValues, so the fish values are fixed here, before the first
// cast.
void VideoSlotMarloch::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    ClearBonusAward();
    const uint32_t now = timeGetTime();
    // The screen's positions are fixed (the machine's tables).
    bonusState_ = MarlochBonusRules;
    hoveredCell_ = -1;
    SetCatchValues();
    FillGrid();
    ResetJunkDrop(now);
    ResetTreasureDrop(now);
    for (int b = 0; b < T::BoatCount; ++b) {
        // Rivals fill the first indices and the player's boat comes after them; RankBoats depends
        // on that order for ties.
        const float* home = b < T::RivalCount ? T::RivalHomes[b] : T::PlayerHome;
        MarlochBoat& boat = boats_[b];
        boat = MarlochBoat();
        // With start and target equal, a boat counts as arrived until SetBoatsSailing gives it a
        // new target.
        boat.x = boat.xFrom = boat.xTo = home[0];
        boat.y = boat.yFrom = boat.yTo = home[1];
        boat.moveStart = now;
    }
    std::fill(std::begin(treasureCollected_), std::end(treasureCollected_), false);
    netFrame_ = waterFrame_ = 0;
    netTime_ = waterTime_ = now;
    catchStarted_ = false;
    dropWindow_ = 0;
    catchStart_ = now;
    junkBusy_ = treasureBusy_ = 0;
    std::fill(std::begin(remaining_), std::end(remaining_), 0);
    std::fill(std::begin(shownValues_), std::end(shownValues_), 0);
    std::fill(std::begin(fishCounts_), std::end(fishCounts_), 0);
    // Places follow the boat order until the first cast is ranked, which puts the player last.
    for (int b = 0; b < T::BoatCount; ++b)
        ranks_[b] = b;
    featureTimer_ = now;
    LoopOwn(SampleBonusMusic);
    LoopOwn(SampleOceanAmbience);
    DevLog("net-casting bonus triggered: total bet " + std::to_string(TotalBet()));
}

// --- the casts ----------------------------------------------------------------------------------------------

bool VideoSlotMarloch::AreAllCellsFished() const {
    return std::all_of(std::begin(cells_), std::end(cells_), [](const MarlochGridCell& c) { return c.fished; });
}

// Sum of the fish kinds present, each at the value for its size: kinds worth 200 and 50 make 250.
// Junk and treasures add nothing, and a cell number outside the grid gives 0.
int32_t VideoSlotMarloch::CellValue(int cell) const {
    if (cell < 0 || cell >= T::CellCount) return 0;
    int32_t value = 0;
    for (int kind = 0; kind < T::FishKinds; ++kind)
        if (cells_[cell].fish[kind]) value += catchValues_[kind][std::clamp(cells_[cell].size[kind], 0, 2)];
    return value;
}

// Fished cells are passed over, so they neither react to the mouse nor can be chosen again. Where
// rectangles overlap, the lowest cell number wins; -1 means no cell.
int VideoSlotMarloch::FirstUnfishedCellAt(float x, float y) const {
    for (int c = 0; c < T::CellCount; ++c) {
        const float* r = T::CellRects[c];
        if (!cells_[c].fished && IsPointInRect(x, y, r[0], r[1], r[2], r[3])) return c;
    }
    return -1;
}

// The player's cell must be set before this runs, because the rivals avoid it. Every cast uses up
// BoatCount different cells, so CellCount must be a multiple of BoatCount: with fewer free cells
// than boats the redraw would never end.
void VideoSlotMarloch::PickRivalCells() {
    for (int rival = 0; rival < T::RivalCount; ++rival) {
        auto taken = [this, rival](int cell) {
            if (cells_[cell].fished || cell == boats_[T::PlayerBoat].cell) return true;
            // Only earlier rivals are compared, since the later ones still hold their cells from
            // the cast before.
            for (int earlier = 0; earlier < rival; ++earlier)
                if (boats_[earlier].cell == cell) return true;
            return false;
        };
        int cell = static_cast<int>(RandomUInt32() % T::CellCount);
        while (taken(cell))
            cell = static_cast<int>(RandomUInt32() % T::CellCount);
        boats_[rival].cell = cell;
    }
}

void VideoSlotMarloch::SetBoatsSailing(uint32_t now) {
    for (int b = 0; b < T::BoatCount; ++b) {
        MarlochBoat& boat = boats_[b];
        // The target lies at a fixed offset from the cell's left top corner, and each trip starts
        // where the last one ended. The clamp keeps the table index valid.
        const float* r = T::CellRects[std::clamp(boat.cell, 0, T::CellCount - 1)];
        boat.xFrom = boat.x;
        boat.yFrom = boat.y;
        boat.xTo = r[0] + T::BoatOffsetX;
        boat.yTo = r[1] + T::BoatOffsetY;
        boat.moveMs = static_cast<int32_t>(b == T::PlayerBoat ? T::PlayerSailMs : T::RivalSailMs);
        boat.moveStart = now;
    }
}

void VideoSlotMarloch::ChooseCell(int cell, uint32_t now) {
    // The order matters: the rivals' draw needs the player's cell, and the sailing targets need
    // the cells of all boats.
    boats_[T::PlayerBoat].cell = cell;
    bonusState_ = MarlochBonusSailing;
    PickRivalCells();
    SetBoatsSailing(now);
    featureTimer_ = now;
    PlayOwn(SampleShipMove);
}

void VideoSlotMarloch::StartFishDrops(uint32_t now) {
    // The number of fish on the deck follows from the size drawn for the cell. It is also the
    // divisor UpdateHauling uses to count the value up, and 0 marks a kind that is absent.
    const MarlochGridCell& cell = cells_[std::clamp(boats_[T::PlayerBoat].cell, 0, T::CellCount - 1)];
    for (int kind = 0; kind < T::FishKinds; ++kind)
        fishCounts_[kind] = cell.fish[kind] ? T::FishForSize[std::clamp(cell.size[kind], 0, 2)] : 0;
    for (int kind = 0; kind < T::FishKinds; ++kind)
        for (int j = 0; j < fishCounts_[kind]; ++j) {
            MarlochFish& fish = fish_[kind][j];
            fish.state = FishWaiting;
            fish.kind = kind;
            fish.variant = static_cast<int32_t>(RandomUInt32() & 3u);
            fish.x = T::FishDropLeft +
                     static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::FishDropWidths[kind][fish.variant]));
            fish.start = now;
            // The delay spreads the fish over the drop window and counts from catchStart_, not
            // from fish.start. The lower limit of 1 avoids a division by zero if the window is 0.
            fish.delay = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(std::max(dropWindow_, 1)));
        }
}

void VideoSlotMarloch::StartJunkDrop(uint32_t now) {
    junkDrop_.state = DropNone;
    const MarlochGridCell& cell = cells_[std::clamp(boats_[T::PlayerBoat].cell, 0, T::CellCount - 1)];
    for (int junk = 0; junk < T::JunkKinds; ++junk) {
        if (!cell.junk[junk]) continue;
        // Only the first junk item of a cell comes up.
        junkDrop_.state = DropWaiting;
        junkDrop_.item = junk;
        junkDrop_.x = T::JunkDropLeft + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::JunkDropWidth));
        junkDrop_.start = now;
        junkDrop_.delay = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(std::max(dropWindow_, 1)));
        break;
    }
}

void VideoSlotMarloch::StartTreasureDrop(uint32_t now) {
    treasureDrop_.state = DropNone;
    treasureDrop_.landed = false;
    const MarlochGridCell& cell = cells_[std::clamp(boats_[T::PlayerBoat].cell, 0, T::CellCount - 1)];
    for (int t = 0; t < T::TreasureKinds; ++t) {
        if (!cell.treasure[t]) continue;
        treasureDrop_.state = DropWaiting;
        treasureDrop_.item = t;
        treasureDrop_.start = now;
        treasureDrop_.delay = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(std::max(dropWindow_, 1)));
        break;
    }
}

// The window must be set before the three drops, which draw their delays from it. They share one
// clock reading with catchStart_, so all delays run from the same moment.
void VideoSlotMarloch::StartCatch(uint32_t now) {
    catchStarted_ = true;
    dropWindow_ = T::DropWindowMs;
    StartFishDrops(now);
    StartJunkDrop(now);
    StartTreasureDrop(now);
    catchStart_ = now;
}

// Recounts from zero on each call the fish still waiting or in the air. A fish that starts to fall
// in this call is already counted as waiting; one that lands is left out at once, so its share of
// the value shows in the same frame.
void VideoSlotMarloch::UpdateFishDrops(uint32_t now) {
    std::fill(std::begin(remaining_), std::end(remaining_), 0);
    for (int kind = 0; kind < T::FishKinds; ++kind)
        for (MarlochFish& fish : fish_[kind]) {
            if (fish.state == FishWaiting) {
                ++remaining_[kind];
                // The difference is taken in unsigned 32 bits, so it stays right when the
                // millisecond clock wraps. Widening it then allows a plain comparison with the
                // signed delay.
                if (static_cast<int64_t>(now - catchStart_) > fish.delay) {
                    fish.state = FishFalling;
                    fish.start = now;
                }
            } else if (fish.state == FishFalling) {
                if (StepProgress(now - fish.start, T::FishFallMs) >= 1.0f) {
                    fish.state = FishLanded;
                    // One of 18 landing sounds. If the one drawn is still playing it is left to
                    // finish, so many landings close together don't keep restarting it.
                    const int sound = SampleFishDropFirst + static_cast<int>(RandomUInt32() % 18u);
                    VarnixSample* s = ownSamples_[sound].get();
                    if (!s || !s->IsPlaying()) PlayOwn(sound);
                } else {
                    ++remaining_[kind];
                }
            }
        }
}

// Junk is worth nothing; it only keeps the cast open while it waits or falls. Once it has fallen
// the state returns to DropNone and the busy count stays 0.
void VideoSlotMarloch::UpdateJunkDrop(uint32_t now) {
    junkBusy_ = 0;
    if (junkDrop_.state == DropWaiting) {
        junkBusy_ = 1;
        if (static_cast<int64_t>(now - catchStart_) > junkDrop_.delay) {
            junkDrop_.state = DropFalling;
            junkDrop_.start = now;
        }
    } else if (junkDrop_.state == DropFalling) {
        if (StepProgress(now - junkDrop_.start, T::ItemFallMs) >= 1.0f)
            junkDrop_.state = DropNone;
        else
            ++junkBusy_;
    }
}

void VideoSlotMarloch::CollectTreasure(int treasure) {
    // Each treasure counts once a bonus. PlayBonusAtOnce relies on this, as it may collect again a
    // treasure whose flight ended moments earlier in the same cast.
    if (treasure < 0 || treasure >= T::TreasureKinds || treasureCollected_[treasure]) return;
    treasureCollected_[treasure] = true;
    ++boats_[T::PlayerBoat].treasures;
}

// Moves the treasure from waiting through falling and the flight to the icons to collected, one
// state at most in a call. The busy count stays above 0 until the flight is over, which holds off
// the end of the cast.
void VideoSlotMarloch::UpdateTreasureDrop(uint32_t now) {
    treasureBusy_ = 0;
    MarlochDrop& drop = treasureDrop_;
    switch (drop.state) {
    case DropWaiting:
        treasureBusy_ = 1;
        if (static_cast<int64_t>(now - catchStart_) > drop.delay) {
            std::fill(std::begin(drop.gemLanded), std::end(drop.gemLanded), false);
            drop.state = DropFalling;
            drop.start = now;
        }
        break;
    case DropFalling:
        if (drop.item != T::GemTreasure) {
            // Landing doesn't change the state: the treasure lies on the deck until
            // TreasureOnDeckMs has passed since its fall began. The landed flag keeps the sound
            // from playing again in each of those frames.
            if (StepProgress(now - drop.start, T::ItemFallMs) >= 1.0f && !drop.landed) {
                drop.landed = true;
                PlayOwn(SampleTreasureDropFirst + drop.item);
            }
            if (now - drop.start >= T::TreasureOnDeckMs) {
                drop.state = DropIconFlight;
                drop.start = now;
                PlayOwn(SampleTreasureReward);
            }
            // Busy also in the frame its flight begins: a click then would end the cast before the
            // treasure reaches the deck's icons and lose it.
            ++treasureBusy_;
        } else {
            for (int g = 0; g < T::GemCount; ++g) {
                // Gem g starts g staggers after the first: with a stagger of 100 ms, gem 2 starts
                // at 200 ms. Skipping gems whose turn hasn't come also keeps the unsigned
                // subtraction from wrapping.
                const uint32_t offset = T::GemStaggerMs * static_cast<uint32_t>(g);
                const uint32_t since = now - drop.start;
                if (since < offset) continue;
                if (StepProgress(since - offset, T::ItemFallMs) >= 1.0f && !drop.gemLanded[g]) {
                    drop.gemLanded[g] = true;
                    PlayOwn(SampleTreasureDropFirst + T::GemTreasure);
                }
            }
            const uint32_t since = now - drop.start;
            const uint32_t lastGem = T::GemStaggerMs * (T::GemCount - 1);
            // The time on deck counts from the start of the last gem. The first comparison must
            // stay in front, because since - lastGem would wrap to a huge number while the last
            // gem is still due.
            if (since >= lastGem && since - lastGem >= T::GemsOnDeckMs) {
                drop.state = DropIconFlight;
                drop.start = now;
                PlayOwn(SampleTreasureReward);
            }
            ++treasureBusy_;
        }
        break;
    case DropIconFlight:
        // The treasure is credited only here, at the end of the flight. In that frame the busy
        // count is left at 0, so the cast is free to end.
        if (StepProgress(now - drop.start, T::ItemFallMs) >= 1.0f) {
            drop.state = DropCollected;
            CollectTreasure(drop.item);
        } else {
            ++treasureBusy_;
        }
        break;
    default:
        break;
    }
}

// Reads the counts left by the last update. They are valid as soon as catchStarted_ is true,
// because UpdateHauling runs the updates in the same call that starts the catch.
bool VideoSlotMarloch::IsCatchAnimating() const {
    return remaining_[0] > 0 || remaining_[1] > 0 || remaining_[2] > 0 || junkBusy_ > 0 || treasureBusy_ > 0;
}

void VideoSlotMarloch::ScoreRivalBoats() {
    // Rivals receive the full value of their cell in one step when the cast ends, and no
    // treasures.
    for (int rival = 0; rival < T::RivalCount; ++rival)
        boats_[rival].score += CellValue(boats_[rival].cell);
}

void VideoSlotMarloch::RankBoats() {
    // Scores in the order rival 1..4, player; sorted descending (a swap only when the later is
    // greater); each entry takes the first free place holding its score, so a tie goes to the
    // earlier entry and a player level with a rival ranks below it.
    int32_t sorted[T::BoatCount];
    for (int b = 0; b < T::BoatCount; ++b)
        sorted[b] = boats_[b].score;
    for (int pass = 0; pass < T::BoatCount - 1; ++pass)
        for (int i = 0; i < T::BoatCount - 1 - pass; ++i)
            if (sorted[i + 1] > sorted[i]) std::swap(sorted[i], sorted[i + 1]);
    // With rivals at 300, 500, 300 and 100 and the player at 300, the sorted scores are 500, 300,
    // 300, 300, 100. The ranks become 1, 0, 2 and 4 for the rivals and 3 for the player. Marking
    // places as taken gives level boats different ranks, so one prize is never matched to two
    // boats.
    bool taken[T::BoatCount] = {};
    for (int b = 0; b < T::BoatCount; ++b)
        for (int place = 0; place < T::BoatCount; ++place)
            if (!taken[place] && sorted[place] == boats_[b].score) {
                taken[place] = true;
                ranks_[b] = place;
                break;
            }
}

// Closes a cast: scores, then ranks, then the five cells marked as fished. The player is paid from
// shownValues_, so a caller must make sure these hold the whole catch, either by waiting for the
// last drop or by filling them in.
void VideoSlotMarloch::FinishCast() {
    MarlochBoat& player = boats_[T::PlayerBoat];
    for (int kind = 0; kind < T::FishKinds; ++kind)
        player.score += shownValues_[kind];
    ScoreRivalBoats();
    RankBoats();
    // The state returns to choosing even after the last cast. UpdateBonusGameScreen then finds no
    // free cell and goes on to the summary after a pause.
    bonusState_ = MarlochBonusChoosing;
    for (const MarlochBoat& boat : boats_)
        if (boat.cell >= 0 && boat.cell < T::CellCount) cells_[boat.cell].fished = true;
    hoveredCell_ = -1;
    featureTimer_ = timeGetTime();
    PauseOwn(SampleBoatAmbience);
    LoopOwn(SampleOceanAmbience);
}

// --- the clock ----------------------------------------------------------------------------------------------

void VideoSlotMarloch::UpdateSailing(uint32_t now) {
    int arrived = 0;
    for (MarlochBoat& boat : boats_) {
        // Positions are compared as whole pixels, before this frame's move. A boat that reaches
        // its target now is therefore counted as arrived on the next call.
        const bool there = static_cast<int32_t>(boat.x) == static_cast<int32_t>(boat.xTo) &&
                           static_cast<int32_t>(boat.y) == static_cast<int32_t>(boat.yTo);
        if (there) {
            ++arrived;
            continue;
        }
        const uint32_t elapsed = now - boat.moveStart;
        // A negative duration would turn into a huge unsigned one, so it is raised to 0 first.
        const uint32_t duration = static_cast<uint32_t>(std::max(boat.moveMs, 0));
        boat.x = InterpolateClampedTruncated(boat.xFrom, boat.xTo, elapsed, duration);
        boat.y = InterpolateClampedTruncated(boat.yFrom, boat.yTo, elapsed, duration);
    }
    // Holding the timer at the present time while a boat is under way makes the pause below start
    // only when the last one has arrived.
    if (arrived < T::BoatCount) {
        featureTimer_ = now;
        return;
    }
    if (now - featureTimer_ > T::ArrivedPauseMs) {
        bonusState_ = MarlochBonusDropNets;
        featureTimer_ = now;
    }
}

void VideoSlotMarloch::UpdateHauling(uint32_t now) {
    if (netFrame_ < T::NetFrames - 1) {
        if (now - netTime_ > T::FrameMs) {
            ++netFrame_;
            netTime_ = now;
        }
        // The catch starts in the frame in which the net reaches its last picture. The flag keeps
        // it to one start for each cast.
        if (netFrame_ >= T::NetFrames - 1 && !catchStarted_) StartCatch(now);
    }
    if (catchStarted_) {
        // The drops are updated first so that the values below use this frame's counts.
        UpdateJunkDrop(now);
        UpdateTreasureDrop(now);
        UpdateFishDrops(now);
        const MarlochGridCell& cell = cells_[std::clamp(boats_[T::PlayerBoat].cell, 0, T::CellCount - 1)];
        for (int kind = 0; kind < T::FishKinds; ++kind) {
            if (fishCounts_[kind] <= 0) continue;
            // The value rises with the share of fish landed: with 4 fish worth 200 and 3 still to
            // land, 1/4 gives 50. When none remain the ratio is exactly 1, so the full catch value
            // is shown and later scored.
            const double landed = static_cast<double>(fishCounts_[kind] - remaining_[kind]) / fishCounts_[kind];
            shownValues_[kind] =
                static_cast<int32_t>(landed * catchValues_[kind][std::clamp(cell.size[kind], 0, 2)]);
        }
    }
    // The timer is held while anything still moves, so CastIdleMs measures only the quiet time
    // afterwards. A click in that time ends the cast sooner.
    if (!catchStarted_ || IsCatchAnimating()) {
        featureTimer_ = now;
        return;
    }
    if (now - featureTimer_ > T::CastIdleMs) FinishCast();
}

void VideoSlotMarloch::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        // The developer's insta-spin: the bonus plays itself at once and the reels come back.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    // The mouse position is a fraction of the screen; scaling it gives the pixel space in which
    // the cell rectangles are stored.
    mouseX_ = mouse.x * Varnix2DDrawableObject::SpaceWidth;
    mouseY_ = mouse.y * Varnix2DDrawableObject::SpaceHeight;
    for (int sample : {SampleBonusMusic, SampleOceanAmbience, SampleBoatAmbience})
        if (VarnixSample* s = ownSamples_[sample].get())
            if (s->IsPlaying()) UpdateAllSamples();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case MarlochBonusChoosing:
        if (AreAllCellsFished()) {
            if (now - featureTimer_ > T::SummaryPauseMs) {
                bonusState_ = MarlochBonusSummary;
                featureTimer_ = now;
                PlayOwn(SampleCongratsFirst + static_cast<int>(RandomUInt32() % 3u));
            }
        } else {
            const int hovered = FirstUnfishedCellAt(mouseX_, mouseY_);
            // The sound marks entry into a different free cell. Moving off the cells is silent but
            // sets hoveredCell_ to -1, so coming back to the same cell sounds again.
            if (hovered != hoveredCell_ && hovered >= 0) PlayOwn(SampleMouseOver);
            hoveredCell_ = hovered;
        }
        break;
    case MarlochBonusSailing:
        UpdateSailing(now);
        break;
    case MarlochBonusNetsPressed:
        if (now - featureTimer_ > T::NetsPressedMs) {
            bonusState_ = MarlochBonusDeck;
            featureTimer_ = now;
        }
        break;
    case MarlochBonusDeck:
        if (now - featureTimer_ > T::DeckMs) {
            bonusState_ = MarlochBonusHauling;
            // Every haul starts with the net and water at their first frame and with all three
            // timers level.
            waterFrame_ = netFrame_ = 0;
            waterTime_ = netTime_ = featureTimer_ = now;
            PlayOwn(SampleLowerNet);
            PauseOwn(SampleOceanAmbience);
            LoopOwn(SampleBoatAmbience);
        }
        break;
    case MarlochBonusHauling:
        UpdateHauling(now);
        break;
    default:
        break;
    }
    // Runs after the switch, so it sees a state entered in this same frame. The water moves on the
    // deck and during the haul, and its frames wrap around while the net stops at its last one.
    if (bonusState_ == MarlochBonusDeck || bonusState_ == MarlochBonusHauling) {
        if (now - waterTime_ > T::FrameMs) {
            waterFrame_ = (waterFrame_ + 1) % T::WaterFrames;
            waterTime_ = now;
        }
    }
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotMarloch::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, handed to SetCallback when the input panel is created.
    static_cast<VideoSlotMarloch*>(context)->OnBonusInput(event);
}

void VideoSlotMarloch::OnBonusInput(const GUIEvent& event) {
    if (!IsBonusRunning() || event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    const float x = mouse.x * Varnix2DDrawableObject::SpaceWidth;
    const float y = mouse.y * Varnix2DDrawableObject::SpaceHeight;
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case MarlochBonusRules:
        bonusState_ = MarlochBonusChoosing;
        hoveredCell_ = -1;
        featureTimer_ = now;
        break;
    case MarlochBonusChoosing: {
        if (AreAllCellsFished()) break;
        // The cell is looked up afresh from the position at the release, not taken from
        // hoveredCell_, which dates from the last screen update.
        const int cell = FirstUnfishedCellAt(x, y);
        if (cell >= 0) ChooseCell(cell, now);
        break;
    }
    case MarlochBonusDropNets:
        // Anywhere on the screen drops the nets.
        bonusState_ = MarlochBonusNetsPressed;
        PlayOwn(SampleButton);
        // The flag is still true from the cast before. Unless it is cleared here, the net would
        // reach its last frame without starting a new catch.
        catchStarted_ = false;
        dropWindow_ = 0;
        std::fill(std::begin(shownValues_), std::end(shownValues_), 0);
        featureTimer_ = now;
        break;
    case MarlochBonusHauling:
        // Clicks are ignored while anything is still dropping, because FinishCast would score only
        // the part of the catch shown so far.
        if (catchStarted_ && !IsCatchAnimating()) FinishCast();
        break;
    case MarlochBonusSummary:
        Payout();
        break;
    default:
        break;
    }
}

// --- the end ------------------------------------------------------------------------------------------------

void VideoSlotMarloch::SettleBonus() {
    // The total is stored before the award and the record calls run. It uses the ranks from the
    // last cast, so settling belongs after FinishCast.
    bonusGameTotal_ = SummaryWin();
    bonusState_ = MarlochBonusIdle;
    for (int sample : {SampleBonusMusic, SampleOceanAmbience, SampleBoatAmbience})
        if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

void VideoSlotMarloch::Payout() {
    SettleBonus();
    EndBonusScreen();
}

// Completes the bonus from whatever state it is in, without waits. While the rules show or a cell
// is being chosen no cast is open; in the other states before the summary the boats already have
// their cells, so that cast is finished first.
void VideoSlotMarloch::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case MarlochBonusRules:
    case MarlochBonusChoosing:
        break;
    case MarlochBonusHauling:
        if (!catchStarted_) StartCatch(now);
        [[fallthrough]];
    default:
        // At the summary the last cast is already scored, and finishing it again would add
        // shownValues_ to the player's score twice.
        if (bonusState_ != MarlochBonusSummary) {
            // The cell chosen: its catch comes up whole, a treasure in it collected.
            const int cell = std::clamp(boats_[T::PlayerBoat].cell, 0, T::CellCount - 1);
            for (int kind = 0; kind < T::FishKinds; ++kind)
                shownValues_[kind] = cells_[cell].fish[kind] ? catchValues_[kind][std::clamp(cells_[cell].size[kind], 0, 2)] : 0;
            for (int t = 0; t < T::TreasureKinds; ++t)
                if (cells_[cell].treasure[t]) CollectTreasure(t);
            FinishCast();
        }
        break;
    }
    // The casts left: the first unfished cell is the player's, the rivals draw theirs.
    while (bonusState_ != MarlochBonusSummary && !AreAllCellsFished()) {
        int cell = 0;
        // The loop condition guarantees a free cell, so this search ends inside the grid.
        // FinishCast then marks that cell, which brings the outer loop one cast nearer its end
        // each time.
        while (cell < T::CellCount && cells_[cell].fished)
            ++cell;
        boats_[T::PlayerBoat].cell = cell;
        PickRivalCells();
        for (int kind = 0; kind < T::FishKinds; ++kind)
            shownValues_[kind] = cells_[cell].fish[kind] ? catchValues_[kind][std::clamp(cells_[cell].size[kind], 0, 2)] : 0;
        for (int t = 0; t < T::TreasureKinds; ++t)
            if (cells_[cell].treasure[t]) CollectTreasure(t);
        FinishCast();
    }
    // Settles straight away without passing through the summary state; closing the screen is left
    // to the caller.
    SettleBonus();
}
