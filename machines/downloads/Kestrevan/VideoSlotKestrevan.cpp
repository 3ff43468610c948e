// VideoSlotKestrevan: construction, the tables into the engine, the line and scatter rules, the zodiac
// jackpot, the ZODIAC letters and free spins, the sign selection and the statistics record.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "app/PlayerRoster.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>
#include <cstring>

namespace T = VideoSlotKestrevanTables;

namespace {

// Reads four bytes, lowest first, whatever the byte order of the host: 2C 01 00 00 gives 300. The
// value is built unsigned so that the shift into the top bit is well defined.
int32_t ReadI32(const uint8_t* record, int offset) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// The counterpart of ReadI32: lowest byte first. Going through unsigned keeps the shifts well
// defined for negative values.
void WriteI32(uint8_t* record, int offset, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        record[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Same layout as WriteI32 over eight bytes; the low half comes first, so its first four bytes are
// the low 32 bits.
void WriteI64(uint8_t* record, int offset, int64_t value) {
    const auto v = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        record[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Takes a non-const reference because it is asked of live textures that are updated each frame; a
// texture that never started an animation also counts as finished.
bool Finished(VarnixMovingTexture& texture) {
    return !texture.IsAnimating();
}

} // namespace

// Builds the asset names first, then the engine state, then the stored values. The virtual calls
// made here reach this class's own versions, not those of a class derived from it.
VideoSlotKestrevan::VideoSlotKestrevan(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // The sign names must exist before ResetMachineState, which copies the default sign's texture
    // name into the wild symbol's slot.
    for (int s = 0; s < T::SignCount; ++s) {
        signTextureNames_[s] = Gfx(std::string("Symbols/S_") + T::SignNames[s] + ".png");
        constellationMovieNames_[s] = std::string(T::MovieFolder) + "C_" + T::SignNames[s] + ".bik";
    }
    signButtonRect_ =
        VarnixRect{T::SignButtonRect[0], T::SignButtonRect[1], T::SignButtonRect[2], T::SignButtonRect[3]};
    // Comes before the loading of the record: it sets the jackpot and its denomination to 0 and
    // would wipe restored values if it ran later.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0), then
    // the jackpot saved with it.
    LoadStoredStats(StatsRecordSize);
    // Needs the denomination index already loaded, since that index is the fallback when the
    // record's jackpot denomination is not valid.
    RestoreJackpot();
}

VideoSlotKestrevan::~VideoSlotKestrevan() {
    ClearJackpotIncrements();
}

std::string VideoSlotKestrevan::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotKestrevan::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// Both indexes are clamped into the layout, so an out-of-range cell gives the nearest edge cell
// instead of reading past the array.
VarnixPoint VideoSlotKestrevan::CellCentre(int reel, int row) const {
    return layout_.cellCentres[std::clamp(reel, 0, MaxReels - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotKestrevan::ResetMachineState() {
    // The engine's defaults come first so that the machine's own line count, pay-chart pages and
    // strip length replace them.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    signPickState_ = SignPickIdle;
    lastCounterLoop_ = -1;
    chosenSign_ = T::DefaultSign;
    // The wild symbol is drawn as the chosen sign, so its texture name has to follow chosenSign_
    // wherever that changes; PickSignAt does the same.
    textureNames_[T::SymbolWild] = signTextureNames_[chosenSign_];
    for (auto& reel : wildOverlays_)
        for (VarnixMovingTexture& overlay : reel)
            overlay.SetAlpha(0.0f);
    signSelectionOpen_ = false;
    // Makes the next BeginStatsSession open the sign selection once; that call clears the flag
    // again.
    signSelectionPending_ = true;
    ResetLetters();
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    freeSpinMeterShown_ = false;
    freeSpinMeter_.SetAlpha(0.0f);
    // Only the in-memory jackpot is emptied. The stored one comes back through RestoreJackpot,
    // which the constructor and the money-world switch call afterwards.
    zodiacJackpot_ = 0;
    zodiacJackpotDenomination_ = 0;
    scatterCount_ = 0;
    ClearJackpotIncrements();
    zodiacJackpotWon_ = false;
    jackpotChecked_ = false;
    std::fill(std::begin(reelCounted_), std::end(reelCounted_), false);
}

void VideoSlotKestrevan::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// Picks the strip set by money world: index 1 for Dream World, 0 for any other value.
void VideoSlotKestrevan::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotKestrevan::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotKestrevan::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotKestrevan::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotKestrevan::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Works out two candidate pays for the line, the symbol's run and the wilds leading it, and
    // leaves the choice to ChooseLinePay. At most one win record comes out of a line.
    const LineRun run = RunOfLine(*this, symbols);
    // Scatter runs are left to EvaluateScatters, so they are not paid a second time as a line.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    // A run made of wilds alone gets no symbol pay; it can only win through wildPay below. The
    // cast comes before the multiplication so that the product is formed in 64 bits.
    int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    // One wild or several, the pay is doubled once. A symbol pay of 100 at 2 credits a line is
    // 200, or 400 with wilds in the run.
    if (wildInRun) symbolPay *= 2;
    // Priced on the leading wilds alone and not doubled.
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // Applied after the choice, so it scales whichever pay was taken and comes on top of the wild
    // doubling.
    if (inFreeSpins_) walk.amount *= freeSpinMultiplier_;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The amount is narrowed only here, after all multiplications, and the text is made from the
    // clamped amount so that the two agree.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotKestrevan::EvaluateScatters() {
    // Five Constellations are the jackpot's; fewer pay anywhere, times the free spins' multiplier in
    // free spins.
    // The jackpot's check, made after the reels stop where the spin starts no free spins, notes what
    // the third Constellation on and each after it add to the jackpot.
    if (pricingStops_ && !(developerMode_ && featuresOff_) && !StopsStartFreeSpins()) {
        // Counts reels, not cells: two Constellations on one reel add one to this count.
        int reels = 0;
        for (int reel = 0; reel < MaxReels; ++reel)
            if (CountSymbolOnReel(reel, T::SymbolConstellation, false) > 0) ++reels;
        if (reels >= 3) AddJackpotIncreaseNotes();
    }
    // Exactly five in view belong to the jackpot. In ordinary play nothing is added here, because
    // CheckInGameBonusTrigger makes the record; the return keeps the scatter pay from being added
    // as well.
    if (CountSymbolOnReels(T::SymbolConstellation, false) == 5) {
        if (pricingStops_) {
            AddJackpotPaidAtOnce();
        } else if (developerMode_ && featuresOff_) {
            // The developer's features off: the jackpot as the stops price it, emptied at the next spin.
            AddJackpotPaidAtOnce();
            zodiacJackpotWon_ = true;
        }
        return;
    }
    AddScatterAnywhereWin(*this, T::SymbolConstellation, inFreeSpins_ ? freeSpinMultiplier_ : 1);
}

// Prices the jackpot from the stops alone, without flying increments. It adds the shares that the
// third, fourth and fifth reel would have contributed to the jackpot already standing.
void VideoSlotKestrevan::AddJackpotPaidAtOnce() {
    int reels = 0;
    for (int reel = 0; reel < MaxReels; ++reel)
        if (CountSymbolOnReel(reel, T::SymbolConstellation, false) > 0) ++reels;
    // As the jackpot's check: fewer than three Constellation reels pay no jackpot.
    if (reels < 3) return;
    int64_t added = 0;
    // The shares are 1, 2 and 3 total bets. With 20 lines at 2 credits and five reels showing,
    // that is 40 + 80 + 120 = 240 on top of the jackpot.
    for (int k = 3; k <= reels; ++k)
        added += static_cast<int64_t>(linesPlayed_) * betPerLine_ * (k - 2);
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = reels;
    record.symbols = {T::SymbolConstellation};
    record.amount = ClampToWinAmount(MetJackpot() + added);
    record.text = "Zodiac Jackpot Pays" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(record);
}

// Prices given stops with the engine's evaluation. The flag tells EvaluateScatters to add the
// jackpot's notes and pay itself, as no reel stops here to spawn increments. It must be cleared
// afterwards, or ordinary spins would be priced this way too.
int64_t VideoSlotKestrevan::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    pricingStops_ = true;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    pricingStops_ = false;
    return total;
}

// Computes the exact base-game return over the kept stops, then adds what the engine-wide
// calculation does not know: the jackpot for five Constellations, weighted by the number of stop
// combinations that show them.
ExactPaybackResult VideoSlotKestrevan::ExactBaseGame(VideoSlotKestrevan& machine, int betPerLine, int lines,
                                                     int64_t jackpot, const std::vector<std::vector<bool>>& kept) {
    const ExactPaybackTables tables =
        ExactPayback::Restricted(ExactPayback::TablesOf(machine, betPerLine, lines), kept);
    ExactPaybackResult result = ExactPayback::Compute(tables);
    // The combinations by the Constellations in view (0..5, 6 for more) and the reels showing them.
    constexpr int Cells = 7;
    // ways[c][r] is the number of stop combinations of the reels handled so far with c
    // Constellations in view on r different reels. It starts with the one empty combination.
    std::vector<std::vector<int64_t>> ways(Cells, std::vector<int64_t>(T::ReelCount + 1, 0));
    ways[0][0] = 1;
    // Adds one reel at a time: every stop of the reel extends every combination counted so far. A
    // reel with 60 stops showing none and 3 showing one turns a count of 1 into 60 unchanged and 3
    // moved on by one cell and one reel.
    for (const std::vector<int32_t>& reel : tables.scatterCounts) {
        std::vector<std::vector<int64_t>> next(Cells, std::vector<int64_t>(T::ReelCount + 1, 0));
        for (int32_t shown : reel)
            for (int cells = 0; cells < Cells; ++cells)
                for (int showing = 0; showing < T::ReelCount; ++showing) {
                    // Skips empty states. Before a reel is added at most ReelCount - 1 reels can
                    // be showing, so the index showing + 1 below stays inside the row.
                    if (ways[cells][showing] == 0) continue;
                    // Counts above five gather in the last cell, which keeps them apart from
                    // exactly five; only the latter win the jackpot, as in EvaluateScatters.
                    const int to = std::min(cells + std::max(shown, 0), Cells - 1);
                    next[to][showing + (shown > 0 ? 1 : 0)] += ways[cells][showing];
                }
        ways = std::move(next);
    }
    // Five Constellations can stand on fewer than five reels, so each number of reels is priced by
    // its own added share. Fewer than three pay nothing, the same limit as in
    // AddJackpotPaidAtOnce.
    for (int showing = 3; showing <= T::ReelCount; ++showing) {
        int64_t added = 0;
        for (int k = 3; k <= showing; ++k)
            added += result.totalBet * (k - 2);
        // The clamp is applied to one win before it is multiplied by the combinations, since each
        // win is limited by itself.
        result.scatterWon += ways[5][showing] * ClampToWinAmount(jackpot + added);
    }
    return result;
}

// --- the zodiac jackpot ----------------------------------------------------------------------------------

void VideoSlotKestrevan::OnReelStopped(int reel) {
    // Counts a reel once per spin. LandReelsNow may report a reel whose stop is also reported
    // elsewhere, and a second count would feed the jackpot twice.
    if (reel < 0 || reel >= MaxReels || reelCounted_[reel]) return;
    reelCounted_[reel] = true;
    if (CountSymbolOnReel(reel, T::SymbolConstellation, false) > 0) {
        const int row = FindSymbolRow(reel, T::SymbolConstellation);
        // Animates the symbol only while three are still possible, this reel included. With none
        // so far, reel 2 passes (0 + 3) but reel 3 does not (0 + 2).
        if (scatterCount_ + (5 - reel) >= 3) {
            if (row > 0) SetCellState(reel, row, CellAnimated);
            if (scatterCount_ == 0) {
                // The movie is loaded at the spin's first animated Constellation, for the sign
                // chosen now; later ones share the same animation.
                SpriteAnimation& movie = animations_[T::SymbolConstellation];
                movie.LoadVideo(constellationMovieNames_[std::clamp(chosenSign_, 0, T::SignCount - 1)],
                                T::ScatterMovieTexture, true, SpriteAnimationLoop, 0, 1000, -1);
                movie.SetHoldFrame(movie.GetFrameCount());
                movie.SetEndHold(1000, 0);
            }
        }
        // Raised after the test above, which needs the count from before this reel, and before the
        // increment below, which needs this reel in it.
        ++scatterCount_;
        // The developer's features off feed the jackpot nothing.
        if (scatterCount_ >= 3 && !(developerMode_ && featuresOff_)) {
            const VarnixPoint at = CellCentre(reel, std::max(row, 1));
            // The third reel adds one total bet, the fourth two and the fifth three: 40, 80 and
            // 120 for 20 lines at 2 credits.
            const int32_t amount = linesPlayed_ * betPerLine_ * (scatterCount_ - 2);
            // The amount is not in the jackpot yet; it gets there when the flight has ended or
            // LandJackpotIncrements is called.
            SpawnJackpotIncrement(at.x, at.y, false, amount);
            spinIncrements_ += amount;
            if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan jackpot increment " + std::to_string(amount));
        }
    }
    // Once the last reel is down with fewer than three, the Constellations that were animated in
    // hope go back to their still picture.
    if (reel == reelCount_ - 1 && scatterCount_ < 3)
        for (int r = 0; r < MaxReels; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (IsSymbolAt(r, row, T::SymbolConstellation)) SetCellState(r, row, CellShown);
}

// Uses the engine's trigger check to settle the jackpot after the reels have stopped. It returns
// false on every path, so it never starts a bonus; the sign selection is opened elsewhere.
bool VideoSlotKestrevan::CheckInGameBonusTrigger() {
    // A second call in the same spin must add no further notes or jackpot record. OnSpinStarted
    // clears the flag.
    if (jackpotChecked_) return false;
    jackpotChecked_ = true;
    if (scatterCount_ < 3) return false;
    const int j = AddJackpotIncreaseNotes();
    if (j == 5) {
        // The jackpot is not emptied here but at the next spin or when the session is stored, both
        // of which test this flag.
        zodiacJackpotWon_ = true;
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = scatterCount_;
        record.symbols = {T::SymbolConstellation};
        // Increments still in flight are part of the prize, so the amount does not depend on how
        // far their animation has come.
        record.amount = ClampToWinAmount(zodiacJackpot_ + SumPendingIncrements());
        record.text = "Zodiac Jackpot Pays" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
        AddWin(record);
        if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan jackpot paid " + std::to_string(record.amount));
    }
    return false;
}

// Walks the window reel by reel and top to bottom, and adds a note from the third Constellation
// on. Returns how many are in view, which the caller compares with five.
int VideoSlotKestrevan::AddJackpotIncreaseNotes() {
    int j = 0;
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolConstellation)) continue;
            ++j;
            if (j < 3) continue;
            WinRecord record;
            record.kind = WinKindReelList;
            record.reels = {reel};
            record.line = -1;
            record.count = 1;
            record.symbols = {T::SymbolConstellation};
            // The note only tells the player of the increase. A non-zero amount would pay the
            // increment as a win as well as feeding it to the jackpot.
            record.amount = 0;
            record.text = "Zodiac Jackpot Increased:" +
                          FormatMoney(linesPlayed_ * betPerLine_ * (j - 2), MoneyFormatUnitsNoSymbol);
            AddWin(record);
        }
    return j;
}

// Tells, without changing the letters, whether these stops would complete the set. It repeats the
// conditions of CheckFreeSpinsTrigger: two Zodiac symbols, the highest line bet and all lines. The
// two must be kept alike.
bool VideoSlotKestrevan::StopsStartFreeSpins() {
    if (inFreeSpins_) return false;
    const bool letter = CountSymbolOnReels(T::SymbolZodiac, false) >= 2 && betPerLine_ >= T::MaxBetPerLine &&
                        linesPlayed_ >= T::LineCount;
    return LettersMet() + (letter ? 1 : 0) >= T::LetterCount;
}

// Settles what the last spin left behind, then clears the per-spin counters and guards before any
// reel can stop.
void VideoSlotKestrevan::OnSpinStarted() {
    if (DevInstaSpin()) LandJackpotIncrements();
    // The meter shows for three seconds at each free spin after the first.
    if (inFreeSpins_) {
        // The first free spin is skipped because OnFreeSpinsTriggered has just started the meter's
        // fade-in, which a pulse would replace. The flag is then dropped so that the following
        // spins do pulse: 500 + 2000 + 500 ms.
        if (!freeSpinMeterShown_) freeSpinMeter_.PulseAlpha(0.0f, 1.0f, 500, 2000, 500, false, 1);
        freeSpinMeterShown_ = false;
    }
    if (zodiacJackpotWon_) {
        // The increments the jackpot paid land first, so none of them is carried into the new one.
        LandJackpotIncrements();
        zodiacJackpot_ = 0;
        zodiacJackpotWon_ = false;
    }
    scatterCount_ = 0;
    spinIncrements_ = 0;
    spinLetters_ = 0;
    jackpotChecked_ = false;
    std::fill(std::begin(reelCounted_), std::end(reelCounted_), false);
}

void VideoSlotKestrevan::LandReelsNow() {
    // Which reels are still turning has to be noted before the engine lands them; afterwards they
    // can no longer be told from those that had stopped.
    bool landing[MaxReels] = {};
    for (int reel = 0; reel < reelCount_ && reel < MaxReels; ++reel)
        landing[reel] = !IsReelIdle(reel);
    Base::LandReelsNow();
    // Each reel landed at once stops as its own stop would, left to right: its Constellation counts
    // for the jackpot (a spin left while it turns, a free spin played at once).
    for (int reel = 0; reel < reelCount_ && reel < MaxReels; ++reel)
        if (landing[reel]) OnReelStopped(reel);
}

void VideoSlotKestrevan::EvaluateFreeSpinAtOnce() {
    // Its reels have counted their Constellations as they landed (LandReelsNow).
    Base::EvaluateFreeSpinAtOnce();
    // The result can be ignored as it is always false; the call is made for the notes and the
    // jackpot record.
    CheckInGameBonusTrigger();
}

// Starts a small number at (x, y) that will fly to the jackpot meter. It begins invisible and
// waiting, and UpdateJackpotIncrements moves it on. The vector owns the record.
void VideoSlotKestrevan::SpawnJackpotIncrement(float x, float y, bool showColon, int32_t amount) {
    auto increment = std::make_unique<ZodiacJackpotIncrement>();
    increment->amount = amount;
    increment->showColon = showColon;
    increment->textArea = std::make_unique<VarnixTextArea>();
    increment->textArea->Create(T::IncrementTextRect[0], T::IncrementTextRect[1], T::IncrementTextRect[2],
                                T::IncrementTextRect[3]);
    increment->textArea->SetAlignment(TextAlignCentre | TextAlignMiddle);
    increment->textArea->SetText(std::to_string(amount) + (showColon ? ":" : ""));
    // The texture gets a bare pointer to a text area owned by the same heap record, so growth of
    // the vector does not move either of them.
    increment->texture.SetTextArea(increment->textArea.get());
    increment->texture.SetPosition(x, y);
    increment->texture.SetAlpha(0.0f);
    increment->startTime = timeGetTime();
    increment->lastTrailTime = increment->startTime;
    jackpotIncrements_.push_back(std::move(increment));
}

// Takes each increment through waiting, flying, fading and landed. Its amount enters the jackpot
// once, on the step from fading to landed.
void VideoSlotKestrevan::UpdateJackpotIncrements() {
    const uint32_t now = timeGetTime();
    const VarnixPoint meter{T::ZodiacJackpotRect[0] + T::ZodiacJackpotRect[2] * 0.5f,
                            T::ZodiacJackpotRect[1] + T::ZodiacJackpotRect[3] * 0.5f};
    for (auto& increment : jackpotIncrements_) {
        ZodiacJackpotIncrement& inc = *increment;
        inc.texture.Update();
        switch (inc.state) {
        case IncrementWaiting:
            // Unsigned subtraction gives the right elapsed time even when the millisecond clock
            // wraps round to 0.
            if (now - inc.startTime > static_cast<uint32_t>(inc.delayMs)) {
                inc.state = IncrementFlying;
                inc.texture.MoveToPointAtSpeed(meter, T::IncrementSpeed);
                inc.texture.FadeFromTo(0.0f, 1.0f, 100);
            }
            break;
        case IncrementFlying:
            if (inc.texture.IsAnimating()) {
                // Leaves a trail point when more than 125 ms have passed, and keeps the latest six
                // by dropping the oldest.
                if (now - inc.lastTrailTime > 125) {
                    if (inc.trail.size() >= 6) inc.trail.erase(inc.trail.begin());
                    inc.trail.push_back(VarnixPoint{inc.texture.x, inc.texture.y});
                    inc.lastTrailTime = now;
                }
            } else {
                inc.state = IncrementFading;
                inc.texture.FadeFromTo(1.0f, 0.0f, 250);
                inc.trail.clear();
            }
            break;
        case IncrementFading:
            if (Finished(inc.texture)) {
                inc.state = IncrementLanded;
                // State and jackpot change together. From here on SumPendingIncrements and
                // LandJackpotIncrements skip this record, so its amount can't count twice.
                zodiacJackpot_ += inc.amount;
                if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan jackpot " + std::to_string(zodiacJackpot_));
            }
            break;
        default:
            break;
        }
    }
    // The landed records leave, their amounts already in the jackpot.
    auto landed =
        std::find_if(jackpotIncrements_.begin(), jackpotIncrements_.end(),
                     [](const std::unique_ptr<ZodiacJackpotIncrement>& i) { return i->state == IncrementLanded; });
    // At most one record is erased per update; others that landed in the same frame wait for the
    // next ones, which does no harm to the sum as landed records are skipped.
    if (landed != jackpotIncrements_.end()) jackpotIncrements_.erase(landed);
}

// What the jackpot is still owed by increments on their way; adding it to zodiacJackpot_ gives the
// full value at any moment of the animation.
int64_t VideoSlotKestrevan::SumPendingIncrements() const {
    int64_t sum = 0;
    for (const auto& increment : jackpotIncrements_)
        if (increment->state != IncrementLanded) sum += increment->amount;
    return sum;
}

// Ends all flights at once and books their amounts. Records already landed are left out because
// their amounts are in the jackpot.
void VideoSlotKestrevan::LandJackpotIncrements() {
    for (const auto& increment : jackpotIncrements_)
        if (increment->state != IncrementLanded) zodiacJackpot_ += increment->amount;
    jackpotIncrements_.clear();
}

// Drops the increments without booking them. Where their amounts must be kept,
// LandJackpotIncrements has to be used instead.
void VideoSlotKestrevan::ClearJackpotIncrements() {
    jackpotIncrements_.clear();
}

// Keeps the jackpot's money value when the denomination changes: 1000 credits at a value of 5
// become 1000 * 5 / 25 = 200 at 25. The division drops any remainder. Without a positive value on
// both sides the credits stay as they are.
void VideoSlotKestrevan::RescaleJackpot() {
    if (zodiacJackpotDenomination_ == denominationIndex_) return;
    const int64_t from = DenominationValueAt(zodiacJackpotDenomination_);
    const int64_t to = DenominationValueAt(denominationIndex_);
    if (from > 0 && to > 0) zodiacJackpot_ = zodiacJackpot_ * from / to;
    // Collected letters don't carry over to another denomination.
    lettersCollected_ = 0;
}

// --- ZODIAC letters and free spins ----------------------------------------------------------------------

bool VideoSlotKestrevan::CheckFreeSpinsTrigger() {
    const int z = CountSymbolOnReels(T::SymbolZodiac, false);
    if (!inFreeSpins_) {
        // Outside free spins a letter takes two Zodiac symbols, the highest line bet and all
        // lines, and a spin earns at most one.
        if (z >= 2 && betPerLine_ >= T::MaxBetPerLine && linesPlayed_ >= T::LineCount) AwardLetter();
        // Letters still flying count too, so the free spins start on the spin that earns the last
        // letter and do not wait for its animation.
        if (lettersInFlight_ + lettersCollected_ >= T::LetterCount) {
            freeSpinsLeft_ = T::FreeSpinsAwarded;
            if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan free spins triggered");
            return true;
        }
        return false;
    }
    if (z >= 2) {
        // In free spins Zodiac symbols add spins instead of letters. The count is capped at 5 to
        // stay inside the table.
        const int added = T::FreeSpinsAdded[std::min(z, 5)];
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = z;
        record.symbols = {T::SymbolZodiac};
        // The record only announces the spins; they are added to freeSpinsLeft_ below.
        record.amount = 0;
        record.text = "Free Spins Added:" + std::to_string(added);
        AddWin(record);
        freeSpinsLeft_ += added;
    }
    return false;
}

// Awards the next letter in order. A copy starts from each reel showing a Zodiac symbol, and all
// of them fly to the letter's place. The letter counts as in flight until UpdateLetters sees it
// settled.
void VideoSlotKestrevan::AwardLetter() {
    // Letters in flight already hold their slots, so they are counted to find the next free one.
    const int letter = lettersCollected_ + lettersInFlight_;
    if (letter >= T::LetterCount) return;
    ZodiacLetterSlot& slot = letterSlots_[letter];
    const VarnixPoint target{T::LetterPositions[letter][0], T::LetterPositions[letter][1]};
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            if (!IsSymbolAt(reel, row, T::SymbolZodiac)) continue;
            SetCellState(reel, row, CellAnimated);
            slot.state = 1;
            // There is one copy per reel; a second Zodiac symbol on the same reel would restart
            // that copy from its own row.
            VarnixMovingTexture& copy = slot.textures[reel];
            copy.SetTexture(Gfx(std::string("Symbols/") + T::LetterImages[letter] + ".png"));
            const VarnixPoint at = CellCentre(reel, row);
            copy.SetPosition(at.x, at.y);
            copy.ScaleFromTo(0.0f, 1.0f, 500);
            copy.MoveToPoint(target, 750);
            copy.FadeFromTo(0.0f, 1.0f, 100);
        }
    if (letterAwardSamples_[letter]) letterAwardSamples_[letter]->Play(100);
    if (developerMode_) Platform::LogLine(std::string("Dev Mode: Kestrevan letter ") + "ZODIAC"[letter] + " awarded");
    letterSoundsPlayed_.Record(letter);
    ++lettersInFlight_;
    ++spinLetters_;
    // With insta-spin the letter is booked at once. State 3 keeps UpdateLetters from moving it
    // from flight to collected a second time.
    if (DevInstaSpin()) {
        slot.state = 3;
        --lettersInFlight_;
        ++lettersCollected_;
    }
}

// Runs each slot through its states: 1 while the copies fly, 2 while the letter shrinks into
// place, 3 when it is collected.
void VideoSlotKestrevan::UpdateLetters() {
    for (ZodiacLetterSlot& slot : letterSlots_) {
        int animating = 0;
        for (VarnixMovingTexture& copy : slot.textures) {
            copy.Update();
            if (copy.IsAnimating()) ++animating;
        }
        if (slot.state == 1 && animating == 0) {
            const int letter = std::clamp(lettersCollected_, 0, T::LetterCount - 1);
            slot.state = 2;
            // Copy 0 becomes the resting letter even if reel 1 showed no symbol and it never flew,
            // so its image, place, alpha and scale are all set afresh.
            VarnixMovingTexture& first = slot.textures[0];
            first.SetTexture(Gfx(std::string("Symbols/") + T::LetterImages[letter] + ".png"));
            first.SetAlpha(1.0f);
            first.SetPosition(T::LetterPositions[letter][0], T::LetterPositions[letter][1]);
            first.SetScale(1.0f);
            first.ScaleFromTo(first.GetScale(), 0.49f, 250);
            for (int r = 1; r < 5; ++r)
                slot.textures[r].SetAlpha(0.0f);
        } else if (slot.state == 1) {
            // Copies that arrive share one spot. The first that has finished is left visible and
            // the others are hidden, so they don't lie on top of each other.
            bool kept = false;
            for (VarnixMovingTexture& copy : slot.textures) {
                if (copy.GetProgress() < 1.0f) continue;
                if (!kept)
                    kept = true;
                else
                    copy.SetAlpha(0.0f);
            }
        } else if (slot.state == 2 && slot.textures[0].GetScaleProgress() >= 1.0f) {
            slot.state = 3;
            // One count goes down as the other goes up, so their sum, which CheckFreeSpinsTrigger
            // tests, stays the same.
            --lettersInFlight_;
            ++lettersCollected_;
        }
    }
}

// Forgets collected and flying letters alike and parks every copy, invisible and at scale 0, ready
// for AwardLetter.
void VideoSlotKestrevan::ResetLetters() {
    lettersCollected_ = 0;
    lettersInFlight_ = 0;
    for (int k = 0; k < T::LetterCount; ++k) {
        letterSlots_[k].state = 0;
        for (int r = 0; r < 5; ++r) {
            VarnixMovingTexture& copy = letterSlots_[k].textures[r];
            copy.SetTexture(Gfx(std::string("Symbols/") + T::LetterImages[k] + ".png"));
            const VarnixPoint at = CellCentre(r, 1);
            copy.SetPosition(at.x, at.y);
            copy.SetAlpha(0.0f);
            copy.SetScale(0.0f);
        }
    }
}

void VideoSlotKestrevan::FadeOutLetters() {
    // Each fade starts at the copy's present alpha, so hidden copies stay hidden and do not flash
    // up.
    for (ZodiacLetterSlot& slot : letterSlots_)
        for (VarnixMovingTexture& copy : slot.textures)
            copy.FadeFromTo(copy.GetAlpha(), 0.0f, 2500);
}

void VideoSlotKestrevan::OnFreeSpinsTriggered() {
    freeSpinMeter_.SetTexture(Gfx("FreeSpinMeter.jpg"));
    freeSpinMeter_.SetPosition(T::FreeSpinMeterPosition[0], T::FreeSpinMeterPosition[1]);
    freeSpinMeter_.FadeFromTo(0.0f, 1.0f, 2500);
    // Tells OnSpinStarted to leave the meter alone on the first free spin.
    freeSpinMeterShown_ = true;
}

void VideoSlotKestrevan::OnFreeSpinsFinishing() {
    FadeOutLetters();
}

void VideoSlotKestrevan::OnFreeSpinsEnded() {
    // The round into the free-spin block at 88 (rounds, total, largest as signed values).
    RecordFreeSpinRound();
    // The full set must go, or the next base spin would find enough letters and start free spins
    // again.
    ResetLetters();
}

// The letters belong to the denomination they were collected at, so a change starts the set over.
void VideoSlotKestrevan::OnDenominationChanged() {
    VideoSlotMachine::OnDenominationChanged();
    ResetLetters();
}

// --- sign selection -------------------------------------------------------------------------------------

void VideoSlotKestrevan::OpenSignSelection() {
    // Switches the machine from the reels to the sign grid, using the engine's in-game bonus phase
    // and screen. The main controls are turned off and the pick panel on; UpdateInGameBonusScreen
    // reverses this when the grid has faded out.
    ClearWins();
    SetPhase(PhaseInGameBonus);
    screen_ = ScreenInGameBonus;
    EnableGroup(mainControls_.get(), false);
    if (pickWildPanel_) pickWildPanel_->SetInputEnabled(true);
    FadeOutReelCells(500);
    // Must be set before StartInGameBonus, which returns at once without it.
    signSelectionOpen_ = true;
    StartInGameBonus();
    if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan sign selection open");
}

void VideoSlotKestrevan::StartInGameBonus() {
    if (!signSelectionOpen_) return;
    signPickState_ = SignPickFadingIn;
    // Fills the whole grid, but only cells holding a sign from 0 to SignCount - 1 get a picture
    // and fade in; any other value leaves the cell empty and invisible.
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 6; ++cell) {
            signGrid_[reel][cell] = T::SignGrid[reel][cell];
            VarnixMovingTexture& texture = signTextures_[reel][cell];
            const VarnixPoint at = CellCentre(reel, cell);
            texture.SetPosition(at.x, at.y);
            texture.SetAlpha(0.0f);
            const int sign = signGrid_[reel][cell];
            if (sign >= 0 && sign < T::SignCount) {
                texture.SetTexture(signTextureNames_[sign]);
                texture.FadeFromTo(0.0f, 1.0f, 750);
            }
        }
}

void VideoSlotKestrevan::UpdateReelScreen() {
    // The sign button works only while the machine is idle.
    if (pickWildButton_) {
        // All three button states follow the same test, which is repeated each update, so the
        // button comes back by itself when the machine is idle again.
        const bool idle = CanCashOut();
        pickWildButton_->SetStates(idle, idle, idle);
    }
    UpdateLetters();
    UpdateJackpotIncrements();
}

void VideoSlotKestrevan::UpdateInGameBonusScreen() {
    // Letters and jackpot increments keep moving while the grid covers the reels.
    UpdateReelScreen();
    if (!signSelectionOpen_) return;
    int animating = 0;
    for (auto& reel : signTextures_)
        for (VarnixMovingTexture& texture : reel) {
            texture.Update();
            if (texture.IsAnimating()) ++animating;
        }
    // The pick state moves on only when no sign is animating, so a click can't land on a
    // half-faded grid and the reels don't return before the signs are gone.
    if (animating > 0) return;
    if (signPickState_ == SignPickFadingIn) {
        signPickState_ = SignPickWaiting;
    } else if (signPickState_ == SignPickWaiting && DevInstaSpin()) {
        // The developer's insta-spin plays without a player to click a sign: the selection closes
        // as the sign button closes it, the sign kept.
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: Kestrevan sign kept ") + T::SignNames[chosenSign_]);
        CloseSignSelection();
    } else if (signPickState_ == SignPickFadingOut) {
        // The end of the selection: the phase, the screen and both sets of controls go back to
        // what OpenSignSelection changed.
        signPickState_ = SignPickIdle;
        screen_ = ScreenReels;
        SetPhase(PhaseReady);
        if (developerMode_) Platform::LogLine("Dev Mode: Kestrevan sign selection closed");
        if (pickWildPanel_) pickWildPanel_->SetInputEnabled(false);
        EnableGroup(mainControls_.get(), true);
    }
}

// Clicks count only in the waiting state, so a second click during the fade-out can't change the
// sign.
void VideoSlotKestrevan::PickSignAt(const VarnixPoint& at) {
    if (signPickState_ != SignPickWaiting) return;
    auto inside = [&at](const VarnixRect& r) {
        // The right and bottom edges are outside, so a point on the border of two adjoining cells
        // belongs to just one.
        return at.x >= r.x && at.x < r.x + r.width && at.y >= r.y && at.y < r.y + r.height;
    };
    // The sign button closes the grid and keeps the present sign. It is tested before the cells,
    // so it wins where they overlap.
    if (inside(signButtonRect_)) {
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: Kestrevan sign kept ") + T::SignNames[chosenSign_]);
        CloseSignSelection();
        return;
    }
    // Only the three visible rows can be picked, though the grid holds six cells per reel.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int sign = signGrid_[reel][row];
            if (sign < 0 || sign >= T::SignCount) continue;
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            if (!inside(cell)) continue;
            chosenSign_ = sign;
            // Changes the wild's picture at once; the Constellation movie follows through
            // chosenSign_ when it is next loaded.
            textureNames_[GetWildSymbol()] = signTextureNames_[chosenSign_];
            if (developerMode_)
                Platform::LogLine(std::string("Dev Mode: Kestrevan sign picked ") + T::SignNames[chosenSign_]);
            CloseSignSelection();
            return;
        }
}

void VideoSlotKestrevan::OnPickWildPanelEvent(const GUIEvent& event) {
    // Acts on the release of the left button over the pick panel; other events and controls are
    // ignored.
    if (event.eventCode != GUIEventLeftReleased || event.controlName != "PickWildInputPanel") return;
    PickSignAt(GetMousePosition());
}

// The plain function the GUI calls; context carries the machine, and a null one is ignored.
void VideoSlotKestrevan::PickWildPanelCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotKestrevan*>(context)->OnPickWildPanelEvent(event);
}

void VideoSlotKestrevan::PickWildButtonCallback(void* context, GUIEvent) {
    if (context) static_cast<VideoSlotKestrevan*>(context)->OpenSignSelection();
}

// Only starts the fades. The phase and the controls change later, in UpdateInGameBonusScreen, once
// the signs have finished fading.
void VideoSlotKestrevan::CloseSignSelection() {
    signPickState_ = SignPickFadingOut;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int sign = signGrid_[reel][row];
            if (sign >= 0 && sign < T::SignCount) signTextures_[reel][row].FadeFromTo(1.0f, 0.0f, 750);
        }
    FadeInReelCells(1000);
}

// --- statistics: the 128-byte record ----------------------------------------------------------------------

void VideoSlotKestrevan::BeginStatsSession() {
    // The developer's insta-spin plays without a player to click a sign: the selection waits for an
    // insert without it.
    if (signSelectionPending_ && !DevInstaSpin()) {
        // Cleared before opening, so later sessions don't bring the selection up again until the
        // machine is reset.
        signSelectionPending_ = false;
        OpenSignSelection();
    }
    // Has to run before the next line: it compares the jackpot's old denomination with the new
    // one, and would find them equal and do nothing if the order were swapped.
    RescaleJackpot();
    zodiacJackpotDenomination_ = denominationIndex_;
    OpenStatsSession(StatsRecordSize, true);
}

void VideoSlotKestrevan::EndStatsSession(bool) {
    // Without a session record of full size there is nowhere to write, and the offsets below would
    // run past its end.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    // Every increment still flying is the jackpot's before it is stored; a jackpot paid is stored
    // empty (with the increments it paid).
    LandJackpotIncrements();
    if (zodiacJackpotWon_) {
        zodiacJackpot_ = 0;
        zodiacJackpotWon_ = false;
    }
    // Both values go into the session record before the merge, because MergeStats copies them from
    // there into the stored one.
    WriteI32(sessionStats_.get(), T::OffsetJackpotDenomination, zodiacJackpotDenomination_);
    WriteI64(sessionStats_.get(), T::OffsetJackpot, zodiacJackpot_);
    // The engine writes the requested denomination at 64 and the counters at 80 and 84, reads the
    // stored record, merges the session into it and writes it back.
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotKestrevan::SwitchMoneyWorld() {
    // The engine's switch (cash out, which stores the old world's record, and the new world's
    // strips), then the new world's record.
    VideoSlotMachine::SwitchMoneyWorld();
    // Loads the denomination of the new world, which RestoreJackpot below may fall back on.
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
    // The cash-out landed every increment in the old world's jackpot before storing it; none may
    // fly into the new world's.
    ClearJackpotIncrements();
    RestoreJackpot();
    ResetLetters();
}

// Reads the jackpot and its denomination for the current player and money world. The buffer starts
// zeroed, so with no stats manager the jackpot is empty and its denomination is index 0.
void VideoSlotKestrevan::RestoreJackpot() {
    uint8_t record[StatsRecordSize] = {};
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record, StatsRecordSize,
                         moneyWorld_ == DreamWorld);
    }
    // The jackpot from its low 32 bits; a negative one (a damaged file) is empty, since paying it
    // would take credits away.
    zodiacJackpot_ = std::max<int64_t>(ReadI32(record, T::OffsetJackpot), 0);
    // A denomination outside the table would be read as a denomination value when rescaling: it is
    // taken as the one the machine opens at.
    const int32_t denomination = ReadI32(record, T::OffsetJackpotDenomination);
    zodiacJackpotDenomination_ = IsValidDenominationIndex(denomination) ? denomination : denominationIndex_;
}

// Combines a session with the stored record; a null on either side leaves the record untouched.
void VideoSlotKestrevan::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the free-spin block at 88 merge as every one-feature record's do.
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    // The jackpot and its denomination are replaced, not summed: the session holds the full
    // current jackpot, and adding it to the stored one would count the old amount again. They are
    // copied as a pair, since the credits mean nothing without their denomination.
    std::memcpy(to + T::OffsetJackpotDenomination, from + T::OffsetJackpotDenomination, 4);
    std::memcpy(to + T::OffsetJackpot, from + T::OffsetJackpot, 8);
}
