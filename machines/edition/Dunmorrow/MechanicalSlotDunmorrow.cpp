/*
 * Runs a three-reel machine whose lines pay the best of three of a kind, mixed bars or wilds, and
 * whose bonus symbol on all three reels starts free spins in which the money symbol is wild.
 * EvaluateLine records a line's win and marks its money cells as animated; DrawSymbolAnimation
 * queues such cells, and DrawForeground draws the movie over them and empties the queue. The reel
 * sounds and timing share slowThirdReel_: the second reel's stop sets it, GetReelStopDelay reads
 * it for the third reel, and the third stop or the next OnPrepareSpin clears it.
 */
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = MechanicalSlotDunmorrowTables;

namespace {

const char* const PlateImage = "Quessaly/Dunmorrow/DunmorrowPlate.png";
const char* const PayChartImage = "Quessaly/Dunmorrow/DunmorrowPayglass.jpg";

// The money symbol is not listed here: EvaluateLine turns it into a plain wild before asking, and
// only in free spins.
bool IsLineWild(int symbol) {
    return symbol == T::SymbolWild || symbol == T::SymbolDoubleWild;
}

// Wilds count as bars, so a line of three wilds also qualifies for the any-bars pay and is settled
// by comparing pays.
bool IsBarOrWild(int symbol) {
    return symbol == T::SymbolSingleBar || symbol == T::SymbolDoubleBar || IsLineWild(symbol);
}

} // namespace

MechanicalSlotDunmorrow::MechanicalSlotDunmorrow(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // Comes first so that the reel count, line count and strip length are set before the paylines,
    // positions and strips are built. Virtual calls made in this constructor reach this class's
    // versions, not those of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    RestoreStoredRecord();
    CreateAwardEffects(sceneManager_);
}

MechanicalSlotDunmorrow::~MechanicalSlotDunmorrow() {
    moneyDraws_.Clear();
}

void MechanicalSlotDunmorrow::ResetMachineState() {
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxCoinsPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    dollarCueCounter_ = 0;
    slowThirdReel_ = false;
}

// --- loading and release ---------------------------------------------------------------------------

void MechanicalSlotDunmorrow::LoadStep() {
    // The base owns the steps below 30; from there each call does one step here and moves
    // loadProgress_ on itself, or loading would repeat the same step.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    switch (loadProgress_) {
    case 30:
        // Two images per symbol, normal at 2 x symbol and lit right after it. The names are stored
        // even without a draw manager; only the texture loading is skipped.
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payGlassName_ = PlateImage;
        payChartPageNames_[0] = PayChartImage;
        if (draw) {
            draw->LoadTexture(payGlassName_, "General");
            draw->LoadTexture(payChartPageNames_[0], "General");
        }
        loadProgress_ = 35;
        return;
    case 35:
        moneyMovie_ = std::make_unique<VarnixBinkVideo>();
        moneyMovie_->Open(MoneyMovie, "anim_money_symbol", true);
        moneyLitMovie_ = std::make_unique<VarnixBinkVideo>();
        moneyLitMovie_->Open(MoneyLitMovie, "anim_money_lit_symbol", true);
        loadProgress_ = 40;
        return;
    default:
        // Nothing is left to load here: 40 goes to 45, then 50, after which the shared empty steps
        // finish the count.
        if (loadProgress_ < 50) {
            loadProgress_ += 5;
            return;
        }
        AdvanceEmptyLoadSteps();
        return;
    }
}

void MechanicalSlotDunmorrow::LoadSounds() {
    Base::LoadSounds();
    const std::string folder = SoundFolder;
    // File names count from 1 and slots from 0, so slot 0 holds "DunmorrowDollarTrig1.ogg".
    for (int n = 0; n < T::DollarCueCount; ++n)
        dollarCues_[n] = VarnixSample::OpenEffect(folder + "DunmorrowDollarTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 3; ++n)
        bonusCues_[n] = VarnixSample::OpenEffect(folder + "DunmorrowBonusTrig" + std::to_string(n + 1) + ".ogg");
    bonusSound_ = VarnixSample::OpenEffect(folder + "DunmorrowBonus.ogg");
    drawOutSound_ = VarnixSample::OpenEffect(folder + "DunmorrowDrawOut.ogg");
}

void MechanicalSlotDunmorrow::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& cue : dollarCues_)
        cue.reset();
    for (auto& cue : bonusCues_)
        cue.reset();
    bonusSound_.reset();
    drawOutSound_.reset();
}

void MechanicalSlotDunmorrow::UnloadTextures() {
    Base::UnloadTextures();
    // Requests queued for the movies go together with the movies that would draw them.
    moneyDraws_.Clear();
    moneyMovie_.reset();
    moneyLitMovie_.reset();
}

void MechanicalSlotDunmorrow::PlayOwn(const std::unique_ptr<VarnixSample>& sample) {
    if (sample) sample->Play(100);
}

// --- tables ------------------------------------------------------------------------------------------

void MechanicalSlotDunmorrow::LoadPayTable() {
    Base::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void MechanicalSlotDunmorrow::LoadReelStrips() {
    // The strips depend on moneyWorld_, so this has to run again after the money world changes.
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::DreamWorldStrips : T::RealWorldStrips);
}

// --- evaluation ----------------------------------------------------------------------------------------

void MechanicalSlotDunmorrow::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    // A line number outside the paylines is refused because paylines_ is indexed with it further
    // down.
    if (cells.size() < static_cast<size_t>(T::ReelCount) || line < 0 || line >= static_cast<int>(paylines_.size()))
        return;
    const bool freeSpin = inFreeSpins_ != 0;
    int symbols[T::ReelCount];
    // Counts the money symbols as shown, since symbols[] no longer tells them from wilds in free
    // spins.
    int money = 0;
    for (int r = 0; r < T::ReelCount; ++r) {
        const int shown = cells[static_cast<size_t>(r)]->symbol;
        if (shown == T::SymbolMoney) ++money;
        // In free spins the money symbol is a wild.
        symbols[r] = freeSpin && shown == T::SymbolMoney ? static_cast<int>(T::SymbolWild) : shown;
    }
    int wildsW = 0;
    int wildsDW = 0;
    int bars = 0;
    for (int s : symbols) {
        wildsW += s == T::SymbolWild;
        wildsDW += s == T::SymbolDoubleWild;
        bars += IsBarOrWild(s);
    }
    const int wilds = wildsW + wildsDW;

    // The line symbol is the first that is not a wild (the lowest wild on an all-wild line); the
    // run ends at a blank or at a symbol that is neither a wild nor the line symbol.
    int lineSymbol = -1;
    int lowestWild = -1;
    for (int s : symbols) {
        if (IsLineWild(s)) {
            if (lowestWild < 0 || s < lowestWild) lowestWild = s;
        } else if (lineSymbol < 0) {
            lineSymbol = s;
        }
    }
    // Reached with no line symbol only when all three are wilds.
    if (lineSymbol < 0) lineSymbol = lowestWild;
    int run = 0;
    // A wild, a single bar and a blank give a run of 2, so no symbol pay and no bar pay; the one
    // wild can still pay by itself.
    while (run < T::ReelCount && !IsBlankSymbol(symbols[run]) &&
           (IsLineWild(symbols[run]) || symbols[run] == lineSymbol))
        ++run;

    // Each double wild doubles the line: one gives 2, two give 4.
    const int64_t factor = int64_t{1} << wildsDW;
    const int64_t symbolPay =
        run == T::ReelCount && lineSymbol >= 0 && lineSymbol < SymbolCount ? payTable_[lineSymbol][2] : 0;
    const int64_t barPay = bars == T::ReelCount ? T::AnyBarsPay : 0;
    // Wilds pay wherever they stand on the line, but at least one must be a plain wild; double
    // wilds then add to the count. One plain and one double wild read the entry for two.
    const int64_t wildPay = wildsW > 0 ? payTable_[T::SymbolWild][std::min(wilds, MaxCountOfAKind) - 1] : 0;

    const bool moneyLit = freeSpin && money > 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    int64_t pay = 0;
    auto achievement = [&] {
        if (lineSymbol >= 0 && lineSymbol < SymbolCount && symbolAchievements_[lineSymbol] >= 0)
            AwardAchievement(symbolAchievements_[lineSymbol]);
    };
    // The pays are compared before the factor, which is the same for all three. Both comparisons
    // are strict, so on a tie the symbol pay gives way to the bars or wilds, and the bars to the
    // wilds.
    if (symbolPay > barPay && symbolPay > wildPay) {
        // Three double wilds would otherwise be multiplied by 8.
        if (wildsDW == T::ReelCount) {
            pay = symbolPay; // the top award is paid flat
            topJackpot_ = 1;
        } else {
            pay = symbolPay * factor;
        }
        achievement();
        win.count = run;
        win.symbols = {lineSymbol};
        // On an all-wild line the line symbol is itself a wild, so these checks keep it from being
        // listed twice.
        if (wildsW > 0 && lineSymbol != T::SymbolWild) win.symbols.push_back(T::SymbolWild);
        if (wildsDW > 0 && lineSymbol != T::SymbolDoubleWild) win.symbols.push_back(T::SymbolDoubleWild);
        if (moneyLit) win.symbols.push_back(T::SymbolMoney);
    } else if (barPay > wildPay) {
        pay = barPay * factor;
        win.count = T::ReelCount;
        // Names the whole bar group, whichever of its symbols are on the line.
        win.symbols = {T::SymbolSingleBar, T::SymbolDoubleBar, T::SymbolWild, T::SymbolDoubleWild};
        if (moneyLit) win.symbols.push_back(T::SymbolMoney);
    } else if (wildPay != 0) {
        pay = wildPay * factor;
        // Three plain wilds land here and not in the symbol branch, because both pays come from
        // the same table entry and tie; the achievement is therefore awarded here as well.
        if (wilds == T::ReelCount) achievement();
        win.count = wilds;
        if (wildsW > 0) win.symbols.push_back(T::SymbolWild);
        if (wildsDW > 0) win.symbols.push_back(T::SymbolDoubleWild);
        if (moneyLit) win.symbols.push_back(T::SymbolMoney);
    } else {
        return;
    }
    win.amount = static_cast<int32_t>(pay * betPerLine_);
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    // In free spins moneyLit has put the money symbol in the list; in normal play it is there only
    // as the line symbol of a three-of-a-kind.
    const bool moneyInWin = money > 0 && std::find(win.symbols.begin(), win.symbols.end(),
                                                   static_cast<int32_t>(T::SymbolMoney)) != win.symbols.end();
    AddWin(win);

    // The money symbols of the win play the money movie.
    if (!moneyInWin) return;
    // Both movies restart together, so a cell that changes between lit and unlit does not jump to
    // an unrelated frame.
    for (VarnixBinkVideo* movie : {moneyMovie_.get(), moneyLitMovie_.get()})
        if (movie) {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    // Tests the cell's own symbol, not symbols[], where a free spin's money symbol has already
    // become a wild.
    for (int r = 0; r < T::ReelCount; ++r)
        if (cells[static_cast<size_t>(r)]->symbol == T::SymbolMoney)
            SetCellState(r, paylines_[static_cast<size_t>(line)].rows[r], CellAnimated);
}

// --- free spins ------------------------------------------------------------------------------------------

bool MechanicalSlotDunmorrow::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false; // no retrigger
    // One reel without the bonus symbol in view is enough to refuse; its row does not matter, as
    // no payline is involved.
    for (int r = 0; r < T::ReelCount; ++r)
        if (!BonusInView(r)) return false;
    PlayOwn(bonusSound_);
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    if (developerMode_) Platform::LogLine("Dev Mode: Dunmorrow free spins started, 8 left");
    return true;
}

void MechanicalSlotDunmorrow::OnFreeSpinsEnded() {
    RecordFreeSpinRound();
    // The engine's "Free Spins Paid:" record is in the list; the triggering spin's evaluation pays it.
    if (developerMode_) Platform::LogLine("Dev Mode: Dunmorrow free spins paid " + std::to_string(freeSpinTotal_));
}

// Clears what the previous spin left, so a spin cannot inherit a slow third reel or start partway
// through the dollar cues.
void MechanicalSlotDunmorrow::OnPrepareSpin() {
    Base::OnPrepareSpin();
    slowThirdReel_ = false;
    dollarCueCounter_ = 0;
}

// Only the third reel is ever lengthened, and only once the first two have stopped with the bonus
// symbol in view.
int MechanicalSlotDunmorrow::GetReelStopDelay(int reel) {
    const int delay = Base::GetReelStopDelay(reel);
    return reel == T::ReelCount - 1 && slowThirdReel_ ? static_cast<int>(T::SlowThirdReelMs) : delay;
}

// --- drawing ---------------------------------------------------------------------------------------------

void MechanicalSlotDunmorrow::UpdateFrame(float seconds) {
    Base::UpdateFrame(seconds);
    // The movies exist only between their loading step and UnloadTextures, hence the checks.
    if (moneyMovie_) moneyMovie_->Update();
    if (moneyLitMovie_) moneyLitMovie_->Update();
}

// Draws the still money image at once and queues the movie for DrawForeground, which puts it on
// top. Without both movies nothing is drawn here.
void MechanicalSlotDunmorrow::DrawSymbolAnimation(int symbol, int reel, int row, float x, float y) {
    if (!moneyMovie_ || !moneyLitMovie_ || symbol != T::SymbolMoney) return;
    moneyDraws_.PushBack(MoneyDrawRequest{x, y, reel, row});
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(symbolImageNames_[2 * T::SymbolMoney], x, y);
}

void MechanicalSlotDunmorrow::DrawForeground() {
    for (int i = 0; i < moneyDraws_.Count(); ++i) {
        const MoneyDrawRequest& request = moneyDraws_.At(i);
        // Lit is read at drawing time, so the choice of movie follows the cell's present state.
        const bool lit = IsValidCell(request.reel, request.row) && GetReel(request.reel).cells[request.row].lit;
        VarnixBinkVideo* movie = lit ? moneyLitMovie_.get() : moneyMovie_.get();
        if (movie) movie->Draw(request.x, request.y);
    }
    // The queue is filled anew by the next frame's symbol drawing; kept, it would grow and repeat
    // old positions.
    moneyDraws_.Clear();
}

// --- sounds -------------------------------------------------------------------------------------------

void MechanicalSlotDunmorrow::PlayReelStopSound(int reel) {
    if (inFreeSpins_) {
        // The cue follows the number of reels that have shown money, not the reel: money on the
        // first and third reels plays the first cue, then the second.
        if (FindSymbolRow(reel, T::SymbolMoney) >= 0 && dollarCueCounter_ < T::DollarCueCount) {
            PlayOwn(dollarCues_[dollarCueCounter_]);
            ++dollarCueCounter_;
        }
    } else if (reel == 0) {
        if (BonusInView(0)) PlayOwn(bonusCues_[0]);
    } else if (reel == 1) {
        // Both earlier reels must show the bonus symbol, so the third can still complete the
        // trigger; only then is it slowed, with the draw-out sound over the wait.
        if (BonusInView(0) && BonusInView(1)) {
            PlayOwn(bonusCues_[1]);
            PlayOwn(drawOutSound_);
            slowThirdReel_ = true;
        }
    } else if (reel == 2 && BonusInView(0) && BonusInView(1)) {
        // A completed trigger cuts the draw-out sound short; a miss lets it fade away.
        if (BonusInView(2)) {
            PlayOwn(bonusCues_[2]);
            if (drawOutSound_) drawOutSound_->Stop();
        } else if (drawOutSound_) {
            drawOutSound_->FadeOut(T::DrawOutFadeMs, -1, FadeEndStop);
        }
    }
    if (dollarCueCounter_ >= T::DollarCueCount || reel == T::ReelCount - 1) dollarCueCounter_ = 0;
    if (reel == T::ReelCount - 1) slowThirdReel_ = false;
}

// The two jackpot loops are also named in GetWinStingerSounds, so a renamed file must be changed
// in both. Types not listed give an empty name.
std::string MechanicalSlotDunmorrow::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return std::string(SoundFolder) + "DunmorrowIntro.ogg";
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return std::string(SoundFolder) + "DunmorrowSmallJackLoop.ogg";
    case SlotSoundLargeJackpot:
        return std::string(SoundFolder) + "DunmorrowLargeJackLoop.ogg";
    default:
        return std::string();
    }
}

std::string MechanicalSlotDunmorrow::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "DunmorrowStoryboard.ogg";
}

std::string MechanicalSlotDunmorrow::GetFreeSpinMusicName() {
    return std::string(SoundFolder) + "DunmorrowSpinMusic.ogg";
}

const WinStingerSounds& MechanicalSlotDunmorrow::GetWinStingerSounds() const {
    // Built once, on the first call, and shared by all instances; being static, it keeps the
    // returned reference valid after the call.
    static const WinStingerSounds sounds = [] {
        const std::string folder = SoundFolder;
        WinStingerSounds s;
        s.largeLoop = folder + "DunmorrowLargeJackLoop.ogg";
        s.largeLoopMs = 600.0;
        s.largeEnd = folder + "DunmorrowLargeJackStinger.ogg";
        s.smallLoop = folder + "DunmorrowSmallJackLoop.ogg";
        s.smallLoopMs = 571.0;
        s.smallEnd = folder + "DunmorrowSmallJackStinger.ogg";
        s.counterLoops = NumberedSoundNames(folder + "DunmorrowCounterLoop", 3);
        s.counterEnds = {folder + "DunmorrowStinger.ogg"};
        s.counterLoopMs = 600.0;
        return s;
    }();
    return sounds;
}
