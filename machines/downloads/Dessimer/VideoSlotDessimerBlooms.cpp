// VideoSlotDessimer: the blooming wilds of the free spins. A special symbol on reel 1 or 5 plays its
// animation, trails of blossoms fly from each special symbol to each wild in view, and each wild
// reached blooms into the prize drawn for it at the start: a multiplier of the spin's wins or extra
// spins. Once every bloom has shown its prize the multipliers are added up, the extra spins join
// the round and the spin is evaluated with them.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotDessimerTables;

// Puts every cell of the grid back to its defaults, a multiplier of 1 that is neither blooming nor
// bloomed, which also takes the prizes of an earlier feature off DrawReelOverlay. All cells share
// one time stamp.
void VideoSlotDessimer::ResetBloomGrid() {
    const uint32_t now = timeGetTime();
    for (auto& reel : bloomGrid_)
        for (DessimerBloomCell& cell : reel) {
            cell = DessimerBloomCell{};
            cell.timer = now;
        }
}

// Reels count from zero here, so 0 and 4 are the outer reels and 1 to 3 the middle ones. One
// special symbol on either outer reel and one wild on a middle reel are enough. The first test
// keeps the feature out of ordinary spins and scatter spins.
bool VideoSlotDessimer::CheckInGameBonusTrigger() {
    if (!InFreeSpinMode()) return false;
    if (!ReelShows(0, T::SymbolFreeSpinSpecial) && !ReelShows(4, T::SymbolFreeSpinSpecial)) return false;
    return ReelShows(1, T::SymbolWild) || ReelShows(2, T::SymbolWild) || ReelShows(3, T::SymbolWild);
}

// Builds one flight for each pair of special symbol and wild in the window, then draws the prizes.
// Two special symbols and three wilds give six flights but only three prizes on view. The prizes
// depend on the order of the random draws: reels from left to right, cells from top to bottom, and
// for each wild first the kind, then the value. Reordering the loops changes what a given random
// sequence pays.
void VideoSlotDessimer::DealBlooms() {
    const uint32_t now = timeGetTime();
    flights_.clear();
    flightsDone_ = 0;
    for (int sourceReel = 0; sourceReel < T::ReelCount; ++sourceReel)
        for (int sourceRow = 1; sourceRow <= T::RowCount; ++sourceRow) {
            if (liveReels_[sourceReel].cells[sourceRow].symbol != T::SymbolFreeSpinSpecial) continue;
            const VarnixPoint from = layout_.cellCentres[sourceReel][sourceRow];
            // The targets are looked for on all five reels, although the trigger asks for a wild
            // on one of the middle three.
            for (int targetReel = 0; targetReel < T::ReelCount; ++targetReel)
                for (int targetRow = 1; targetRow <= T::RowCount; ++targetRow) {
                    if (liveReels_[targetReel].cells[targetRow].symbol != T::SymbolWild) continue;
                    const VarnixPoint to = layout_.cellCentres[targetReel][targetRow];
                    DessimerBlossomFlight flight;
                    flight.x = from.x;
                    flight.y = from.y;
                    // The direction is fixed once for the whole flight, and UpdateFlights needs it
                    // to notice that a step went past the target. Where source and target share a
                    // coordinate the flag is 0 and has no effect, because that axis is already at
                    // its goal.
                    flight.rightward = to.x > from.x ? 1 : 0;
                    flight.downward = to.y > from.y ? 1 : 0;
                    flight.sourceReel = sourceReel;
                    flight.sourceRow = sourceRow;
                    flight.targetReel = targetReel;
                    flight.targetRow = targetRow;
                    // UpdateInGameBonusScreen sets both timers again and draws the first interval
                    // when the symbol animation ends, so the time spent on that animation does not
                    // count as travel.
                    flight.moveTimer = flight.spawnTimer = now;
                    flight.spawnInterval = 0;
                    flights_.push_back(std::move(flight));
                }
        }
    // The reset has to come before the prizes are drawn, since it overwrites kind and value in
    // every cell.
    ResetBloomGrid();
    // Every wild of the grid gets a prize, those above and below the window too (no flight goes
    // there, so they never bloom).
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell <= T::RowCount + 1; ++cell) {
            if (liveReels_[reel].cells[cell].symbol != T::SymbolWild) continue;
            DessimerBloomCell& bloom = bloomGrid_[reel][cell];
            // Remainders 0 and 1 give extra spins and 2 gives a multiplier, so about two wilds in
            // three bring spins.
            if (RandomUInt32() % 3 < 2) {
                bloom.kind = BloomKindExtraSpins;
                const int c = static_cast<int>(RandomUInt32() % 100);
                int k = 0;
                // The thresholds are running totals out of 100: the walk stops at the first entry
                // greater than c, and a c equal to an entry moves on to the next. As c reaches 99,
                // the last entry must be at least 100 or the walk runs off the table. The
                // multiplier table below is read the same way.
                while (c >= T::ExtraSpinThresholds[k])
                    ++k;
                bloom.value = T::ExtraSpinValues[k];
            } else {
                bloom.kind = BloomKindMultiplier;
                const int c = static_cast<int>(RandomUInt32() % 100);
                int k = 0;
                while (c >= T::MultiplierThresholds[k])
                    ++k;
                bloom.value = T::MultiplierValues[k];
            }
        }
}

// The prizes are settled here, before anything moves on the screen. The animation and flights only
// reveal them, which is why SettleBloomsNow can cut the feature short at any point and pay the
// same.
void VideoSlotDessimer::StartInGameBonus() {
    machineState_ = BloomSymbolAnimation;
    animations_[T::SymbolFreeSpinSpecial].Rewind();
    DealBlooms();
    PlayOwn(T::SampleSpecialSymbol);
    DevLog("blooming wilds triggered: " + std::to_string(flights_.size()) + " flights");
}

// The record only announces the spins and carries no money. ApplyBloomPrizes adds the spins
// themselves to freeSpinsLeft_.
void VideoSlotDessimer::AddBloomRecord(int extraSpins) {
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = 0;
    win.amount = 0;
    win.symbols = {GetBonusGameSymbol(), GetWildSymbol()};
    win.text = std::to_string(extraSpins) + " Extra Spins Awarded";
    AddWin(win);
}

// Goes by the flights instead of the grid, so wilds outside the window, which have a prize but no
// flight, are left out. With wilds worth 2, 3 and 5 extra spins, the multiplier becomes 2 + 3 = 5
// and five spins are added.
void VideoSlotDessimer::ApplyBloomPrizes() {
    int extraSpins = 0;
    int multiplier = 0;
    std::vector<std::pair<int, int>> taken;
    for (const DessimerBlossomFlight& flight : flights_) {
        const std::pair<int, int> target{flight.targetReel, flight.targetRow};
        // Several special symbols send flights to the same wild, and its prize must count once.
        // Without this test two special symbols would double every prize.
        if (std::find(taken.begin(), taken.end(), target) != taken.end()) continue;
        taken.push_back(target);
        const DessimerBloomCell& cell = bloomGrid_[flight.targetReel][flight.targetRow];
        if (cell.kind == BloomKindExtraSpins)
            extraSpins += cell.value;
        else
            multiplier += cell.value;
    }
    // The sum starts at 0 so that multipliers add up exactly. When all the wilds brought extra
    // spins it is still 0, and the spin's wins would be multiplied away.
    if (multiplier == 0) multiplier = 1;
    freeSpinMultiplier_ = multiplier;
    if (extraSpins > 0) {
        AddBloomRecord(extraSpins);
        freeSpinsLeft_ += extraSpins;
    }
    DevLog("blooming wilds paid: multiplier " + std::to_string(multiplier) + ", extra spins " +
           std::to_string(extraSpins));
}

// The order matters. The old wins are cleared first, because ApplyBloomPrizes adds the extra-spin
// record to the list. The multiplier must be set before the screen ends, since the spin is
// evaluated there. The idle state makes further calls of UpdateInGameBonusScreen return at once.
void VideoSlotDessimer::SettleBlooms() {
    ClearWins();
    ApplyBloomPrizes();
    machineState_ = BloomIdle;
    // A normal run has already stopped the loop when the flights ended. This stop serves
    // SettleBloomsNow, which can come while they are still under way.
    if (ownSamples_[T::SampleWildLoop]) ownSamples_[T::SampleWildLoop]->Stop();
    if (inGameBonusTotal_ > 0) AddWin(MakeFeatureWin(GetInGameBonusSymbol()));
    // The spin is evaluated with the multiplier in force.
    EndInGameBonusScreen();
}

void VideoSlotDessimer::SettleBloomsNow() {
    // Every wild a flight goes to blooms at once with the prize drawn for it.
    const uint32_t now = timeGetTime();
    // Gives the cells the look of a finished bloom, last frame and full alpha, so that
    // DrawReelOverlay shows the prizes without a fade. Nothing is drawn at random here.
    for (const DessimerBlossomFlight& flight : flights_) {
        DessimerBloomCell& cell = bloomGrid_[flight.targetReel][flight.targetRow];
        cell.blooming = 1;
        cell.bloomed = 1;
        cell.frame = T::BloomFrames - 1;
        cell.alpha = 1.0f;
        cell.timer = now;
    }
    // Only the blossoms go. The flights themselves must stay, because ApplyBloomPrizes reads their
    // targets.
    for (DessimerBlossomFlight& flight : flights_)
        flight.trail.clear();
    SettleBlooms();
}

// A cell goes from untouched to blooming to bloomed, and is finished once its prize has faded in
// and been shown for PrizeShownMs. Untouched cells count as finished, so the result is also true
// before the first wild is reached. It tells something only after all flights have arrived, and
// BloomSettle is the one state that uses it.
bool VideoSlotDessimer::UpdateBloomGrid(uint32_t now) {
    bool allFinished = true;
    for (auto& reel : bloomGrid_)
        for (DessimerBloomCell& cell : reel) {
            if (cell.bloomed) {
                // The unsigned difference stays right when the millisecond clock wraps round. At
                // 0.0005 a millisecond the prize has an alpha of 0.25 after 500 ms and is fully
                // visible after 2000 ms.
                const uint32_t since = now - cell.timer;
                cell.alpha = std::min(1.0f, T::PlateFadePerMs * static_cast<float>(since));
                if (!(cell.alpha >= 1.0f && since >= T::PrizeShownMs)) allFinished = false;
            } else if (cell.blooming) {
                allFinished = false;
                // A call advances a cell by one frame at most and restarts its timer from now, so
                // a slow screen stretches the bloom and skips no picture.
                if (now - cell.timer <= T::BloomFrameMs) continue;
                ++cell.frame;
                cell.timer = now;
                // The last picture has now had its full time. The timer set just above becomes the
                // start of the prize's fade and of its showing time.
                if (cell.frame > T::BloomFrames - 1) {
                    cell.frame = T::BloomFrames - 1;
                    cell.bloomed = 1;
                    cell.alpha = 0.0f;
                    if (cell.kind == BloomKindExtraSpins) {
                        PlayOwn(T::SampleAddFreeSpins);
                    } else {
                        // Finds the value's place in the table to choose its sound, so the samples
                        // from SampleAddMultiplierFirst on must follow the order of
                        // MultiplierValues. A value equal to the third entry plays the first
                        // sample plus 2.
                        for (int k = 0; k < 5; ++k)
                            if (cell.value == T::MultiplierValues[k]) PlayOwn(T::SampleAddMultiplierFirst + k);
                    }
                }
            }
        }
    return allFinished;
}

// Moves the head of each flight, leaves blossoms around it and starts the bloom of a wild that is
// reached. Both axes run at the same speed, so a flight goes diagonally until one coordinate
// matches and then straight. The number of finished flights is counted afresh in each call.
void VideoSlotDessimer::UpdateFlights(uint32_t now) {
    flightsDone_ = 0;
    const float spreadX = T::BlossomSpreadX, spreadY = T::BlossomSpreadY;
    for (DessimerBlossomFlight& flight : flights_) {
        const VarnixPoint target = layout_.cellCentres[flight.targetReel][flight.targetRow];
        // Comparing floats for equality works because the steps below set a coordinate to exactly
        // the target's value once it is reached or passed. The test is made before the move, so
        // the bloom starts one call after the head lands.
        const bool arrived = flight.x == target.x && flight.y == target.y;
        if (!arrived) {
            const uint32_t elapsed = now - flight.moveTimer;
            if (elapsed != 0) {
                flight.moveTimer = now;
                // Turns milliseconds into seconds: 20 ms move the head by 0.02 times FlightSpeed
                // on each axis.
                const float step = static_cast<float>(elapsed) * 0.001f * T::FlightSpeed;
                if (flight.x != target.x) {
                    flight.x += flight.rightward ? step : -step;
                    if (flight.rightward ? target.x <= flight.x : target.x >= flight.x) flight.x = target.x;
                }
                if (flight.y != target.y) {
                    flight.y += flight.downward ? step : -step;
                    if (flight.downward ? target.y <= flight.y : target.y >= flight.y) flight.y = target.y;
                }
            }
            if (now - flight.spawnTimer > static_cast<uint32_t>(flight.spawnInterval)) {
                const float fx = static_cast<float>(RandomFraction());
                const float fy = static_cast<float>(RandomFraction());
                DessimerBlossomSprite blossom;
                // The low bit of a random number picks the side, so blossoms scatter up to the
                // spread on either side of the head. These draws come after DealBlooms and cannot
                // change the prizes of this feature.
                blossom.x = (RandomUInt32() & 1u) ? flight.x - fx * spreadX : flight.x + fx * spreadX;
                blossom.y = (RandomUInt32() & 1u) ? flight.y - fy * spreadY : flight.y + fy * spreadY;
                blossom.alpha = 1.0f;
                blossom.frame = 0;
                blossom.timer = now;
                blossom.kind = static_cast<int32_t>(RandomUInt32() % T::BlossomKinds);
                flight.trail.push_back(blossom);
                flight.spawnInterval =
                    static_cast<int32_t>(RandomUInt32() % T::SpawnIntervalRange + T::SpawnIntervalBase);
                flight.spawnTimer = now;
            }
        } else {
            DessimerBloomCell& cell = bloomGrid_[flight.targetReel][flight.targetRow];
            // This branch runs in every call after arrival, and other flights may end at the same
            // wild. Without the test the bloom would start over each time and never finish.
            if (!cell.blooming) {
                cell.blooming = 1;
                cell.frame = 0;
                cell.timer = now;
            }
        }
        // Blossoms that have played out stay in the trail on their last frame, to be faded
        // together in BloomSettle. A flight is done when its head has arrived and no blossom is
        // still opening.
        bool trailDone = true;
        for (DessimerBlossomSprite& blossom : flight.trail) {
            if (blossom.frame >= T::BlossomFrames - 1) continue;
            trailDone = false;
            if (now - blossom.timer > T::BloomFrameMs) {
                blossom.frame = std::min(blossom.frame + 1, T::BlossomFrames - 1);
                blossom.timer = now;
            }
        }
        if (arrived && trailDone) ++flightsDone_;
    }
}

void VideoSlotDessimer::UpdateInGameBonusScreen() {
    if (machineState_ == BloomIdle) return;
    if (developerMode_ && instaSpin_) {
        // The developer's insta-spin plays the feature out at once.
        SettleBloomsNow();
        return;
    }
    const uint32_t now = timeGetTime();
    // The grid is updated in every state, because wilds reached early bloom while other flights
    // are still moving. It runs before UpdateFlights, so a bloom started in this call takes its
    // first step in a later one.
    const bool allFinished = UpdateBloomGrid(now);
    SpriteAnimation& special = animations_[T::SymbolFreeSpinSpecial];
    switch (machineState_) {
    case BloomSymbolAnimation:
        special.Update();
        // An animation without frames counts as ended, as otherwise the feature would stay in this
        // state.
        if (special.GetFrameCount() <= 0 || special.GetCurrentFrame() + 1 >= special.GetFrameCount()) {
            machineState_ = BloomFlights;
            for (DessimerBlossomFlight& flight : flights_) {
                flight.spawnInterval =
                    static_cast<int32_t>(RandomUInt32() % T::SpawnIntervalRange + T::SpawnIntervalBase);
                flight.spawnTimer = flight.moveTimer = now;
            }
            if (ownSamples_[T::SampleWildLoop]) ownSamples_[T::SampleWildLoop]->PlayLooped(100);
            playedSamples_.push_back(T::SampleWildLoop);
        }
        break;
    case BloomFlights:
        special.Update();
        UpdateFlights(now);
        // The loop stops with the last flight, and stateTimer_ becomes the start of the trails'
        // fade and of the settling hold.
        if (flightsDone_ == static_cast<int32_t>(flights_.size())) {
            machineState_ = BloomSettle;
            stateTimer_ = now;
            if (ownSamples_[T::SampleWildLoop]) ownSamples_[T::SampleWildLoop]->Stop();
        }
        break;
    case BloomSettle: {
        const float fade = std::clamp(T::PlateFadePerMs * static_cast<float>(now - stateTimer_), 0.0f, 1.0f);
        for (DessimerBlossomFlight& flight : flights_)
            for (DessimerBlossomSprite& blossom : flight.trail)
                blossom.alpha = 1.0f - fade;
        // Both conditions are needed: the last wild may still be blooming when the hold is over,
        // and the prizes must have been shown before the spin is evaluated.
        if (allFinished && now - stateTimer_ > T::SettleHoldMs) SettleBlooms();
        break;
    }
    default:
        break;
    }
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotDessimer::DrawInGameBonusScreen() {
    // Drawn from back to front: the reels cover the plate and case, the prizes cover the reels,
    // and the paylines come after both.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawInGameBonusReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotDessimer::DrawInGameBonusReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            const VarnixPoint at = layout_.cellCentres[reel][row];
            const DessimerBloomCell& cell = bloomGrid_[reel][row];
            if (symbol == T::SymbolFreeSpinSpecial) {
                // All special symbols share one animation and show the same frame.
                // UpdateInGameBonusScreen advances it, so drawing several of them does not speed
                // it up.
                animations_[T::SymbolFreeSpinSpecial].Draw(at.x, at.y);
            } else if (symbol == T::SymbolWild && cell.bloomed) {
                // DrawReelOverlay draws it with its prize.
            } else if (symbol == T::SymbolWild && cell.blooming) {
                draw->DrawImage(bloomFrameNames_[std::clamp(cell.frame, 0, T::BloomFrames - 1)], at.x, at.y);
            } else if (symbol >= 0 && symbol < SymbolCount) {
                draw->DrawImage(textureNames_[TexSymbolFirst + symbol], at.x, at.y);
            }
        }
    // The trails get a pass of their own after all cells, or symbols drawn later would cover
    // blossoms crossing them.
    for (const DessimerBlossomFlight& flight : flights_)
        for (const DessimerBlossomSprite& blossom : flight.trail) {
            Varnix2DDrawOptions options;
            options.alpha = blossom.alpha;
            draw->DrawImage(blossomNames_[std::clamp(blossom.kind, 0, T::BlossomKinds - 1)]
                                         [std::clamp(blossom.frame, 0, T::BlossomFrames - 1)],
                            blossom.x, blossom.y, &options);
        }
}

// Relies on the bloom flags and not on the feature's state, so the prizes stay on the wilds after
// the settlement, until the grid is reset or the symbol in the cell changes.
void VideoSlotDessimer::DrawReelOverlay() {
    if (!InFreeSpinMode()) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            const DessimerBloomCell& cell = bloomGrid_[reel][row];
            if (liveReels_[reel].cells[row].symbol != T::SymbolWild || !cell.bloomed) continue;
            const VarnixPoint at = layout_.cellCentres[reel][row];
            // The open blossom is drawn at full strength and only the prize on it uses the cell's
            // alpha, so the wild does not flicker when UpdateBloomGrid sets alpha to 0 at the end
            // of the bloom.
            draw->DrawImage(bloomFrameNames_[T::BloomFrames - 1], at.x, at.y);
            Varnix2DDrawOptions options;
            options.alpha = cell.alpha;
            VarnixTextArea* text = cellTexts_[reel][row].get();
            if (cell.kind == BloomKindExtraSpins) {
                draw->DrawImage(tagName_, at.x, at.y, &options);
                if (text) {
                    text->SetText(";" + std::to_string(cell.value));
                    text->SetAlpha(cell.alpha);
                    text->Draw(&options);
                }
            } else if (text) {
                text->SetText(std::to_string(cell.value) + ":");
                text->SetAlpha(cell.alpha);
                text->Draw(&options);
            }
        }
}
