// VideoSlotWendrake: construction, tables, line and scatter evaluation, the bonus trigger, the
// symbol animations, sounds and the statistics record.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotWendrakeTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotWendrake::SoundFolder) + name;
}

} // namespace

VideoSlotWendrake::VideoSlotWendrake(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // These calls run in this constructor because a base constructor cannot reach the overrides of
    // a derived class. The state is reset first, so the tables and reels that follow are loaded
    // over it and not wiped by it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // Must be the same size that the session calls and SwitchMoneyWorld use, since they all work
    // on the same record.
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotWendrake::~VideoSlotWendrake() = default;

void VideoSlotWendrake::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusIdle;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotWendrake::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the base load, so this machine's pays and achievements are the ones that
    // remain.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotWendrake::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Dream World takes strip set 1 and every other value of moneyWorld_ set 0, so the index stays
    // within the two sets.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotWendrake::GetForcedStop(int reel) {
    // Reels 2 and 4 and any other outcome: RandomUInt32 & 63 (the strips are 64 long).
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotWendrake::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotWendrake::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotWendrake::IsBonusGameSymbol(int symbol) {
    return IsSymbol7To10(symbol);
}
int VideoSlotWendrake::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotWendrake::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotWendrake::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotWendrake::GetBonusGameSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotWendrake::GetFreeSpinSymbol() {
    // -1 stands for no such symbol, in step with IsFreeSpinSymbol, which is false for every
    // symbol. The in-game bonus below does the same.
    return Symbol<-1>();
}
int VideoSlotWendrake::GetInGameBonusSymbol() {
    return Symbol<-1>();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotWendrake::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    // Scatters are paid by EvaluateScatters wherever they land, so a scatter run must not be paid
    // here as a line too.
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count; ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    // A run made of wilds only gets 0 here and is priced once, as wildPay. The cast comes before
    // the product with the bet, so the multiplication is done in 64 bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    // Wilds that lead the line can also be paid as a run of their own. If two wilds pay 10 and the
    // full run of three pays 15, a line bet of 2 sets 20 against 30.
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    // This exit has to come before the flag: with both pays at 0 the test below would hold, and a
    // wild in a losing run would count as a wild win.
    if (walk.count == 0) return;
    if (wildPay <= symbolPay && usedWild) wildWin_ = 1; // the line symbol paid, with a wild's help
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotWendrake::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // The pay is read for five scatters at most, while the record keeps the real count. A pay of 3
    // on 25 lines at 2 each gives 3 x 50 = 150.
    const int64_t amount = static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(n, 5))) * linesPlayed_ * betPerLine_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The table game played for the spin on the reels pays with it, once (also when the player
    // leaves in the middle of it: what it had decided).
    if (bonusOwed_) {
        // Cleared as the bonus is taken up, so evaluating the same spin again cannot pay it twice.
        bonusOwed_ = 0;
        if (developerMode_) {
            // The bonus record is not in wins_ yet, so this sum holds the spin's own wins only.
            int64_t spinWins = 0;
            for (const WinRecord& win : wins_)
                spinWins += win.amount;
            Platform::LogLine("Dev Mode: Wendrake table game win " + std::to_string(bonusGameTotal_) +
                              " paid with its spin's " + std::to_string(spinWins));
        }
        // MakeFeatureWin reads bonusGameTotal_, so the record has to be made before the total is
        // cleared. A game that won nothing adds no record.
        if (bonusGameTotal_ > 0) AddWin(MakeFeatureWin(GetBonusGameSymbol()));
        bonusGameTotal_ = 0;
    }
}

WinRecord VideoSlotWendrake::MakeFeatureWin(int symbol) {
    WinRecord record;
    // Any symbol outside the bonus group gets a default record, with no amount taken from the
    // bonus total.
    if (!IsBonusGameSymbol(symbol)) return record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    // The frame stands first, and GetWinSoundName judges a record by its first symbol. The bonus
    // record therefore never takes part in the choice of the win sound.
    record.symbols = {GetBonusGameSymbol(), T::SymbolBonusBlackjack, T::SymbolBonusKeno, T::SymbolBonusWar};
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

int64_t VideoSlotWendrake::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t owed = bonusOwed_;
    // With the flag down, an EvaluateScatters call made during the base evaluation skips its bonus
    // part: it neither adds the owed win to this total nor clears bonusGameTotal_. The flag is put
    // back afterwards, so the real evaluation can still pay.
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotWendrake::CheckBonusGameTrigger() {
    if (CountSymbolOnReel(0, T::SymbolBonus, false) == 0 || CountSymbolOnReel(4, T::SymbolBonus, false) == 0)
        return false;
    // The order is both the priority and the numbering: the position found becomes bonusGame_,
    // which also selects the animation and the statistics block. If keno and war both show on reel
    // 3, keno wins with index 1.
    const int32_t games[T::GameCount] = {T::SymbolBonusBlackjack, T::SymbolBonusKeno, T::SymbolBonusWar};
    for (int game = 0; game < T::GameCount; ++game) {
        if (CountSymbolOnReel(2, games[game], false) > 0) {
            bonusGame_ = game;
            return true;
        }
    }
    // bonusGame_ keeps its earlier value when nothing triggers, so it means something only after a
    // true result.
    return false;
}

void VideoSlotWendrake::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation == T::SymbolBonus) {
        VideoSlotMachine::DrawSymbolAnimation(T::SymbolBonus, reel, row);
        // Relies on the three game symbols being consecutive and in the order of bonusGame_: game
        // 1 gives 8 + 1 = 9, keno. The clamp keeps a bad index from drawing some other symbol.
        VideoSlotMachine::DrawSymbolAnimation(T::SymbolBonusBlackjack + std::clamp(bonusGame_, 0, 2), reel, row);
        return;
    }
    // The frame is drawn first so that the game symbol lands on top of it. Other symbols skip this
    // and are drawn once, below.
    if (animation >= T::SymbolBonusBlackjack && animation <= T::SymbolBonusWar)
        VideoSlotMachine::DrawSymbolAnimation(T::SymbolBonus, reel, row);
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotWendrake::PlayOwn(VarnixSample* sample, int volume) {
    // A sample that is not loaded is passed over silently, so callers need no check of their own.
    if (sample) sample->Play(volume);
}

void VideoSlotWendrake::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // Each trigger sound needs all the parts before it: reel 0 the frame, reel 2 a game symbol as
    // well, reel 4 the second frame. The third sound thus asks for the same symbols as
    // CheckBonusGameTrigger, and a game symbol on reel 2 without the first frame stays silent.
    const bool frameOnFirst = CountSymbolOnReel(0, T::SymbolBonus, false) > 0;
    const bool gameOnThird = CountSymbolOnReel(2, T::SymbolBonusBlackjack, false) > 0 ||
                             CountSymbolOnReel(2, T::SymbolBonusKeno, false) > 0 ||
                             CountSymbolOnReel(2, T::SymbolBonusWar, false) > 0;
    if (reel == 0 && frameOnFirst) {
        PlayOwn(triggerSounds_[0].get());
    } else if (reel == 2 && frameOnFirst && gameOnThird) {
        PlayOwn(triggerSounds_[1].get());
    } else if (reel == 4 && frameOnFirst && gameOnThird && CountSymbolOnReel(4, T::SymbolBonus, false) > 0) {
        PlayOwn(triggerSounds_[2].get());
    }
}

std::string VideoSlotWendrake::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("WendrakeIntro.ogg");
    case 1:
        return Sound("WendrakeLeverPull.ogg");
    case 2:
        return Sound("WendrakeReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotWendrake::GetReelSpinLoopName() {
    return Sound("WendrakeStoryboard.ogg");
}

std::string VideoSlotWendrake::GetWildWinSoundName() {
    return Sound("WendrakeWild.ogg");
}

std::string VideoSlotWendrake::GetFeatureSymbolSoundName(int symbol) {
    // The same test as in IsBonusGameSymbol, so the frame and the game symbols share one sound.
    return IsSymbol7To10(symbol) ? Sound("WendrakeBonus.ogg") : std::string();
}

std::string VideoSlotWendrake::GetWinSoundName() {
    // Indexed by symbol number up to SymbolWar, so the order must follow the symbol enum.
    static const char* const LineSounds[T::SymbolWar + 1] = {
        "", "WendrakeCraps.ogg", "WendrakeKeno.ogg", "WendrakePaiGow.ogg", "WendrakeRoulette.ogg", "WendrakeSicBow.ogg",
        "WendrakeWar.ogg"};
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t first = win.symbols[0];
        // Unpaid records are turned away here, so any record found below has a positive amount.
        if (win.amount <= 0) return false;
        return (win.kind == WinKindPayline && ((first >= 0 && first <= T::SymbolWar) || first == T::SymbolWild)) ||
               (win.kind == WinKindScatterAnywhere && first == T::SymbolScatter);
    });
    if (!best) return std::string();
    const int32_t symbol = best->symbols[0];
    if (symbol == T::SymbolWild) {
        wildWin_ = 0; // the wild's sound is this one: not again as the wild-win sound
        return Sound("WendrakeWild.ogg");
    }
    if (symbol == T::SymbolScatter) return Sound("WendrakeScatter.ogg");
    // Bingo passes the filter above although it has no sound. When it is the largest win the spin
    // stays silent, and a smaller win does not sound in its place.
    if (symbol == T::SymbolBingo) return std::string();
    // The filter and the exits above leave only symbols from 0 to SymbolWar, which keeps the index
    // inside the table.
    return Sound(LineSounds[symbol]);
}

void VideoSlotWendrake::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset so that they stay. These are the values of tier 1 in
    // PlayWinStinger, the starting point until a win picks its own tier.
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("WendrakeStinger1.ogg");
    creditCounter_.loopSoundName = Sound("WendrakeCounterLoop1.ogg");
}

void VideoSlotWendrake::PlayWinStinger() {
    PlayCounterStinger({CounterStingerOptions::FreeSpinsChooseTier}, [this](int64_t ratio) {
        CreditCounterState& c = creditCounter_;
        // The two jack tiers return early, so the numbered tiers below only deal with ratios under
        // 25.
        if (ratio >= 100) {
            c.loopLength = 540.0;
            c.endSoundName = Sound("WendrakeLargeJackStinger.ogg");
            c.loopSoundName = Sound("WendrakeLargeJackLoop.ogg");
            return;
        }
        if (ratio >= 25) {
            c.loopLength = 345.0;
            c.endSoundName = Sound("WendrakeSmallJackStinger.ogg");
            c.loopSoundName = Sound("WendrakeSmallJackLoop.ogg");
            return;
        }
        // Below 25 total bets: tier 1 below 5, then one tier for every 5 more.
        const int tier = ratio >= 20 ? 5 : ratio >= 15 ? 4 : ratio >= 10 ? 3 : ratio >= 5 ? 2 : 1;
        c.loopLength = 500.0;
        // The tier number becomes part of both file names, so stinger and loop belong together: a
        // win of 12 total bets is tier 3 and plays WendrakeStinger3.ogg with
        // WendrakeCounterLoop3.ogg.
        c.endSoundName = Sound("WendrakeStinger" + std::to_string(tier) + ".ogg");
        c.loopSoundName = Sound("WendrakeCounterLoop" + std::to_string(tier) + ".ogg");
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotWendrake::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotWendrake::EndStatsSession(bool) {
    // The argument is ignored: leaving or not, the session is merged in the same way.
    EndStatsSessionWithMerge(StatsRecordSize, MergeThreeFeatureStats);
}

void VideoSlotWendrake::SwitchMoneyWorld() {
    // The engine's switch by name (a virtual call would come back here), then the new world's record.
    SlotMachineBase::SwitchMoneyWorld();
    // Comes after the switch, since the record to load belongs to the world that is now active.
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

void VideoSlotWendrake::RecordBonusGameRound() {
    // Makes the call safe to repeat: only the first one for a game adds to the session record, and
    // a later one changes nothing.
    if (roundRecorded_) return;
    roundRecorded_ = 1;
    // Blackjack starts at 88, keno at 112 and war at 136, and 136 + 24 ends exactly at the
    // record's 160 bytes. The clamp keeps the write inside these blocks.
    RecordFeatureRound(GameBlockOffset(std::clamp(bonusGame_, 0, T::GameCount - 1)), bonusGameTotal_);
    ShowSessionStats();
}

void VideoSlotWendrake::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // Uses the same offsets that RecordBonusGameRound writes to. Moving a block means changing
    // GameBlockOffset, not the numbers in either place.
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{GameBlockOffset(T::GameBlackjack), "Black Jack Bonus"},
                                 {GameBlockOffset(T::GameKeno), "Keno Bonus"},
                                 {GameBlockOffset(T::GameWar), "War Bonus"}});
}
