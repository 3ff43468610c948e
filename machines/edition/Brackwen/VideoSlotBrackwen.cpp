/*
 * Runs the base game of a fruit slot machine and hands the win of its bonus round over to the
 * spin. The constructor sets up limits, tables and reels, while textures, movies and sounds arrive
 * later through LoadStep and LoadSounds. EvaluateLine turns a line's cells into units and adds a
 * win record; those records later decide the win sound and which wilds draw as doubles. A bonus
 * round leaves its win in featureWinTotal_ with bonusOwed_ set, and EvaluateScatters pays it once.
 * Until then the same flag keeps the trigger from firing again for that spin.
 */
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotBrackwenTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotBrackwen::SoundFolder) + name;
}

// The recorded win sound of a symbol's fruit: the prefix of its three variants and the symbol whose
// variant it uses; null for the symbols with a single file or none.
const char* WinSoundPrefix(int symbol, int& variantOf) {
    switch (symbol) {
    case T::SymbolApple:
    case T::SymbolDoubleApple:
        variantOf = T::SymbolApple;
        return "BKWApple";
    case T::SymbolBanana:
    case T::SymbolDoubleBanana:
        variantOf = T::SymbolBanana;
        return "BKWBanana";
    case T::SymbolCherry:
    case T::SymbolDoubleCherry:
        variantOf = T::SymbolCherry;
        return "BKWCherry";
    case T::SymbolOrange:
    case T::SymbolDoubleOrange:
        variantOf = T::SymbolOrange;
        return "BKWOrange";
    case T::SymbolWatermelon:
    case T::SymbolDoubleWatermelon:
        variantOf = T::SymbolWatermelon;
        return "BKWWatermelon";
    default:
        // The -1 goes with the null prefix, so a caller must test the pointer before using
        // variantOf as an index.
        variantOf = -1;
        return nullptr;
    }
}

} // namespace

VideoSlotBrackwen::VideoSlotBrackwen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Only file names are put together here; no texture is loaded yet. In the two-image arrays
    // below, index 0 is the desaturated image and index 1 the normal one.
    const std::string bonus = BonusImageFolder;
    collectsAndPicksImages_[0] = bonus + "2Collects5Picks_Desat.png";
    collectsAndPicksImages_[1] = bonus + "2Collects5Picks.png";
    morePicksImages_[0] = bonus + "5MorePicks_Desat.png";
    morePicksImages_[1] = bonus + "5MorePicks.png";
    basketImage_ = bonus + "Basket.png";
    bonusBackgroundImage_ = bonus + "BonusBG.jpg";
    collectImages_[0] = bonus + "CollectText_Desat.png";
    collectImages_[1] = bonus + "CollectText.png";
    grandTotalPopupImage_ = bonus + "GrandTotalPopup.png";
    pickBasketPopupImage_ = bonus + "PickBasketPopup.png";
    for (int n = 0; n < 5; ++n)
        picksLeftImages_[n] = bonus + "Picks_" + std::to_string(n + 1) + ".png";
    winningsPopupImage_ = bonus + "WinningsPopup.png";
    // The fruits keep the opposite order to the arrays above: normal at 2f, desaturated at 2f + 1,
    // so fruit 1 uses slots 2 and 3.
    for (int f = 0; f < FruitCount; ++f) {
        fruitImages_[2 * f] = bonus + "BonusRoundFruit/" + T::BonusFruitNames[f] + ".png";
        fruitImages_[2 * f + 1] = bonus + "BonusRoundFruit/" + T::BonusFruitNames[f] + "_Desat.png";
    }
    welcomePopupImage_ = bonus + "WelcomePopup.png";
    // Runs before the paylines, strips and reels are built because it sets the line count and the
    // strip length. A virtual call inside a constructor reaches this class's own version, not one
    // of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Defined here and not in the header, where the sample, font, text and movie classes are only
// declared: a unique_ptr needs the full type to delete what it holds.
VideoSlotBrackwen::~VideoSlotBrackwen() = default;

std::string VideoSlotBrackwen::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// The base reset runs first, so the values set after it are the ones that stay.
void VideoSlotBrackwen::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    bonusState_ = BrackwenBonusIdle;
    InitBonusLayout();
    // For the counter loop and the win sound variants, -1 means none played yet. It matches no
    // real variant, so GetWinSoundName rules nothing out on its first call.
    lastCounterLoop_ = -1;
    for (int32_t& v : lastWinSoundVariant_)
        v = -1;
    ClearDoubleWildMarks();
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotBrackwen::IsFruit(int symbol) {
    switch (symbol) {
    case T::SymbolApple:
    case T::SymbolBanana:
    case T::SymbolCherry:
    case T::SymbolDoubleApple:
    case T::SymbolDoubleBanana:
    case T::SymbolDoubleCherry:
    case T::SymbolDoubleOrange:
    case T::SymbolDoubleWatermelon:
    case T::SymbolOrange:
    case T::SymbolWatermelon:
        return true;
    default:
        return false;
    }
}

// Relies on the five double symbols having consecutive numbers from DoubleApple to
// DoubleWatermelon. A symbol numbered in between would count as a double.
bool VideoSlotBrackwen::IsDoubleFruit(int symbol) {
    return symbol >= T::SymbolDoubleApple && symbol <= T::SymbolDoubleWatermelon;
}

// Order does not matter, but two equal symbols are not a pair, which is why EvaluateLine tests for
// equality first.
bool VideoSlotBrackwen::IsFruitPair(int a, int b) {
    static const int Pairs[5][2] = {{T::SymbolApple, T::SymbolDoubleApple},
                                    {T::SymbolBanana, T::SymbolDoubleBanana},
                                    {T::SymbolCherry, T::SymbolDoubleCherry},
                                    {T::SymbolOrange, T::SymbolDoubleOrange},
                                    {T::SymbolWatermelon, T::SymbolDoubleWatermelon}};
    for (const auto& p : Pairs)
        if ((a == p[0] && b == p[1]) || (a == p[1] && b == p[0])) return true;
    return false;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotBrackwen::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager the texture is skipped, but the stage still records its names and
        // progress still moves on.
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = std::string(ImageFolder) + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The limit of 6 bounds the page slots whatever payChartPages_ says. With the 3 pages set
        // in ResetMachineState this loads Page1 to Page3.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                std::string(ImageFolder) + "Payglass/Page" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = std::string(ImageFolder) + "LineBetOverlayLEFT.png";
        textureNames_[TexOverlayFirst + 1] = std::string(ImageFolder) + "LineBetOverlayRIGHT.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40:
    case 45: {
        // The symbols' movies four a stage in symbol order (Kiwi and Lemon have none), the last stage
        // with the double wild and the logo.
        const int first = (loadProgress_ - 30) / 5 * 4;
        for (int s = first; s < first + 4; ++s)
            LoadSymbolMovie(s);
        if (loadProgress_ == 45) {
            doubleWildAnimation_.LoadVideo(std::string(FileFolder) + "Gfx/Symbols/DoubleWild.bik",
                                           "BRACKWEN_SYMBOL_doubleWILD_Bink", true, SpriteAnimationLoop, 0, 1000, 0);
            animations_[40].LoadFrames(std::string(ImageFolder) + "Logo", 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop,
                                       0, 0, 0, 0);
        }
        break;
    }
    default:
        break;
    }
    // Stage 45 leaves progress at 50, which sends the next call to LoadBonusAssets.
    loadProgress_ += 5;
}

void VideoSlotBrackwen::LoadSymbolMovie(int symbol) {
    // A null movie name marks a symbol without a movie. The file is found by the symbol's name,
    // while the movie name only goes into the name under which the video is registered.
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolMovieNames[symbol]) return;
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                  std::string("BRACKWEN_SYMBOL_") + T::SymbolMovieNames[symbol] + "_Bink", true,
                                  SpriteAnimationLoop, 0, 1000, 0);
}

void VideoSlotBrackwen::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n) {
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("BKWBonusTrig" + std::to_string(n + 1) + ".ogg"));
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("BKWCredits" + std::to_string(n + 1) + ".ogg"));
    }
    addFivePicksSound_ = VarnixSample::OpenEffect(Sound("BKWAddFivePicks.ogg"));
    addMultiplierSound_ = VarnixSample::OpenEffect(Sound("BKWAddMult.ogg"));
    collectSound_ = VarnixSample::OpenEffect(Sound("BKWCollect.ogg"));
    collectsRevealedSound_ = VarnixSample::OpenEffect(Sound("BKWCollectsRevealed.ogg"));
    pickemMusic_ = std::make_unique<VarnixSample>();
    // The bonus music is opened as a stream in the music sound group, unlike the other sounds
    // here, which are opened as effects.
    pickemMusic_->OpenStreamString(Sound("BKWPickemMusic.ogg"), SoundGroupMusic);
    drumLoop_ = VarnixSample::OpenEffect(Sound("BKWTimpLoop.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
}

// Resetting leaves the pointers null, and PlayOwn ignores a null sample, so a sound asked for
// through it after release is silent. Resetting a pointer that is already empty does no harm, so
// this can run more than once.
void VideoSlotBrackwen::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTriggerSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    for (auto* s : {&addFivePicksSound_, &addMultiplierSound_, &collectSound_, &collectsRevealedSound_, &pickemMusic_,
                    &drumLoop_, &mouseOverSound_, &buttonPressSound_})
        s->reset();
}

void VideoSlotBrackwen::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotBrackwen::LoadPayTable() {
    // The engine's table stays empty: lines pay by units from the machine's own table.
    VideoSlotMachine::LoadPayTable();
    // An entry of -1 means the symbol has no achievement; EvaluateLine tests for it before
    // awarding.
    for (int s = 0; s < T::SymbolCount; ++s)
        symbolAchievements_[s] = T::SymbolAchievements[s];
}

void VideoSlotBrackwen::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strip set is picked from moneyWorld_ at the moment of this call: set 1 for DreamWorld,
    // set 0 for any other value.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotBrackwen::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotBrackwen::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    const int cells = std::min<int>(static_cast<int>(symbols.size()), T::ReelCount);
    int run = symbols[0];
    int units = IsDoubleFruit(run) ? 2 : 1;
    int count = 1;
    int wilds = run == T::SymbolWild ? 1 : 0;
    for (int i = 1; i < cells; ++i) {
        const int x = symbols[static_cast<size_t>(i)];
        if (x == run) {
            units += IsDoubleFruit(x) ? 2 : 1;
            ++count;
            // Only wilds at the start of the line are counted here; a wild after another symbol
            // extends that symbol's run and never adds to the wild pay.
            if (run == T::SymbolWild) ++wilds;
        } else if (run != T::SymbolWild && run != T::SymbolBonus && (x == T::SymbolWild || IsFruitPair(x, run))) {
            // A wild in a fruit run adds 1 + 1 units, and the double of a single fruit also adds 1
            // + 1. A single after its double adds 1, and so does a wild in the run of a symbol
            // that is not a fruit.
            units += 1;
            if (x == T::SymbolWild && IsFruit(run)) units += 1;
            if (IsDoubleFruit(x)) units += 1;
            ++count;
        } else if (run == T::SymbolWild && x != T::SymbolWild && x != T::SymbolBonus) {
            // One unit for the whole group of leading wilds when a fruit follows them.
            if (IsFruit(x)) units += 1;
            run = x;
            units += IsDoubleFruit(x) ? 2 : 1;
            ++count;
        } else {
            // Wilds do not stand in for Bonus: a Bonus after leading wilds ends the run, and so
            // does a wild after a Bonus.
            break;
        }
    }
    // Column 0 of the pay table is one unit, so 5 units read column 4. The clamp keeps the index
    // inside the row.
    const int unitIndex = std::clamp(units, 1, T::MaxUnits) - 1;
    // A line of wilds only has no symbol pay; its win comes from wildPay, whose column is the
    // number of leading wilds less one.
    const int64_t symbolPay =
        run == T::SymbolWild ? 0 : static_cast<int64_t>(T::PayTable[run][unitIndex]) * betPerLine_;
    const int64_t wildPay = wilds > 0 ? static_cast<int64_t>(T::PayTable[T::SymbolWild][wilds - 1]) * betPerLine_ : 0;
    int winSymbol;
    int winCount;
    int winUnits;
    int64_t amount;
    // On equal pays the symbol wins, since the wilds must pay strictly more. When the wilds win,
    // count shrinks to them alone, so cells after them are not part of the recorded win.
    if (wildPay > symbolPay) {
        winSymbol = T::SymbolWild;
        winCount = wilds;
        winUnits = wilds;
        amount = wildPay;
    } else if (symbolPay > 0) {
        winSymbol = run;
        winCount = count;
        winUnits = units;
        amount = symbolPay;
    } else {
        return;
    }
    if (!inFreeSpins_ && symbolAchievements_[winSymbol] != -1) {
        const int group = symbolAchievements_[winSymbol];
        // The tests are exact, so a ten-unit win awards group + 8 and not group as well: with
        // group 3, nine units award 3 and ten award 11.
        if (winUnits == 9) AwardAchievement(group);
        if (winUnits == 10) AwardAchievement(group + 8);
        // These three count one unit per cell and cannot reach nine units on five reels, so their
        // achievements go by four and five cells instead.
        if (winSymbol == T::SymbolGrapes || winSymbol == T::SymbolPeach || winSymbol == T::SymbolWild) {
            if (winCount == 4) AwardAchievement(group);
            if (winCount == 5) AwardAchievement(group + 8);
        }
    }
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = winCount;
    win.symbols = {winSymbol};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotBrackwen::EvaluateScatters() {
    // No scatter pays. The bonus round played for the spin on the reels pays with it; a round the
    // spin is paid in the middle of is played out first, as leaving plays it.
    if (!bonusOwed_) return;
    // Cleared before anything else, so the same round cannot be paid by a second evaluation.
    bonusOwed_ = 0;
    if (!roundRecorded_) {
        PlayRoundOutAtOnce();
        FinishRound(true);
    }
    // The engine's bonus total is only lent the amount while the win record is made, then set back
    // to 0. RecordBonusStats does the same for the statistics.
    bonusGameTotal_ = featureWinTotal_;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    bonusGameTotal_ = 0;
}

int64_t VideoSlotBrackwen::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // With the flag down, EvaluateScatters returns at once, so evaluating arbitrary stops neither
    // pays the waiting round nor plays it out. The flag is put back afterwards for the real
    // evaluation.
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotBrackwen::CheckBonusGameTrigger() {
    // A round waiting to be paid is this spin's: it has been played already.
    if (bonusOwed_) return false;
    return CheckThreeBonusSymbolsInView(*this);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotBrackwen::PlayReelStopSound(int reel) {
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    int step = -1;
    if (reel == 0 && shows(0))
        step = 0;
    else if (reel == 2 && shows(2) && shows(0))
        step = 1;
    else if (reel == 4 && shows(4) && shows(2) && shows(0))
        step = 2;
    if (step < 0) return;
    PlayOwn(bonusTriggerSounds_[step].get());
    const int row = FindSymbolRow(reel, T::SymbolBonus);
    // Only rows 1 to 3 are visible, and their sparkles are stored at 0 to 2.
    if (row >= 1 && row <= VisibleRows) {
        if (VarnixBinkVideo* sparkle = bonusSparkles_[reel][row - 1].get()) {
            sparkle->ShowFrame(0);
            sparkle->Play(false);
        }
    }
}

std::string VideoSlotBrackwen::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("BKWIntro.ogg");
    case 1:
        return Sound("BKWLeverPull.ogg");
    case 2:
        return Sound("BKWReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotBrackwen::GetReelSpinLoopName() {
    return Sound("BKWStoryboard.ogg");
}

std::string VideoSlotBrackwen::GetWildWinSoundName() {
    return Sound("BKWWild.ogg");
}

std::string VideoSlotBrackwen::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("BKWBonus.ogg") : std::string();
}

std::string VideoSlotBrackwen::GetWinSoundName() {
    // Every symbol moves to a variant other than its last: symbol 0 from a random one, the others
    // from variant 0.
    for (int s = 0; s < T::SymbolCount; ++s) {
        // After a reset the symbols other than 0 take variant 0. On the next call 0 equals the
        // last one, so 1 or 2 is drawn, and the call after that returns to 0.
        int v = s == 0 ? static_cast<int>(RandomUInt32() % 3) : 0;
        while (v == lastWinSoundVariant_[s])
            v = static_cast<int>(RandomUInt32() % 3);
        lastWinSoundVariant_[s] = v;
    }
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        int variantOf = -1;
        const bool named = WinSoundPrefix(symbol, variantOf) || symbol == T::SymbolGrapes || symbol == T::SymbolWild;
        // Wins without a recorded sound are passed over even when they pay more: with a Peach line
        // paying 500 and a Cherry line paying 50, the cherry is heard. Between equal amounts the
        // earlier record stays.
        if (!named) continue;
        if (!best || win.amount > best->amount) best = &win;
    }
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) {
        wildWin_ = 0;
        return Sound("BKWWild.ogg");
    }
    if (symbol == T::SymbolGrapes) return Sound("BKWGrapes.ogg");
    int variantOf = -1;
    const char* prefix = WinSoundPrefix(symbol, variantOf);
    // The prefix cannot be null here, since best only holds symbols with a sound and Wild and
    // Grapes have already returned. Variants count from 0 and the files from 1.
    return Sound(std::string(prefix) + std::to_string(lastWinSoundVariant_[variantOf] + 1) + ".ogg");
}

void VideoSlotBrackwen::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // The same length and sounds appear again in StingerSounds below, so a change to the counter
    // loop or its stinger has to be made in both places.
    creditCounter_.loopLength = 736.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("BKWStinger.ogg");
    creditCounter_.loopSoundName = Sound("BKWCounterLoop1.ogg");
}

namespace {

// Built on the first call and kept for the rest of the program, which makes the returned reference
// lasting. The values are given by position, so they must follow the order of the fields in
// WinStingerSounds; each length stands after the loop it belongs to.
const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("BKWLargeJackLoop.ogg"),
                                         555.0,
                                         Sound("BKWLargeJackStinger.ogg"),
                                         Sound("BKWSmallJackLoop.ogg"),
                                         461.0,
                                         Sound("BKWSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("BKWCounterLoop"), 5),
                                         {Sound("BKWStinger.ogg")},
                                         736.0};
    return sounds;
}

} // namespace

void VideoSlotBrackwen::PlayWinStinger() {
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- symbol effects --------------------------------------------------------------------------------------

void VideoSlotBrackwen::ClearDoubleWildMarks() {
    for (auto& reel : doubleWildMarks_)
        for (uint8_t& mark : reel)
            mark = 0;
}

// Takes the first win.count cells of the line, so with Cherry, Wild, Cherry and a count of 3 the
// wild on reel 1 is marked, while a wild on reel 4 is not. Leading wilds of a fruit run are marked
// too. A win paid to the wilds themselves has Wild as its symbol and marks nothing. It only sets
// marks, so callers clear the old ones first.
void VideoSlotBrackwen::MarkDoubleWilds() {
    if (displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    if (win.kind != WinKindPayline || win.count <= 0 || win.symbols.empty() || !IsFruit(win.symbols[0])) return;
    if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
    const int cells = std::min(win.count, T::ReelCount);
    for (int reel = 0; reel < cells; ++reel) {
        const int row = paylines_[static_cast<size_t>(win.line)].rows[reel];
        // Rows index the six cells kept for a reel, not just the three visible ones, and the bound
        // matches the size of doubleWildMarks_.
        if (row < 0 || row >= 6) continue;
        if (liveReels_[reel].cells[row].symbol == T::SymbolWild) doubleWildMarks_[reel][row] = 1;
    }
}

bool VideoSlotBrackwen::IsDoubleWildMarked(int reel, int cell) const {
    return reel >= 0 && reel < 5 && cell >= 0 && cell < 6 && doubleWildMarks_[reel][cell] != 0;
}

bool VideoSlotBrackwen::DrawsDoubleWild(int animation, int reel, int cell) const {
    return animation == T::SymbolWild && IsDoubleWildMarked(reel, cell);
}

void VideoSlotBrackwen::OnSpinStarted() {
    ClearDoubleWildMarks();
}

void VideoSlotBrackwen::HighlightWins() {
    VideoSlotMachine::HighlightWins();
    // The marks follow displayedWin_ as the base call leaves it, so they are rebuilt after that
    // call; ShowNextWin keeps the same order.
    ClearDoubleWildMarks();
    MarkDoubleWilds();
}

void VideoSlotBrackwen::ShowNextWin() {
    VideoSlotMachine::ShowNextWin();
    ClearDoubleWildMarks();
    MarkDoubleWilds();
}

void VideoSlotBrackwen::UpdateSymbolAnimations() {
    VideoSlotMachine::UpdateSymbolAnimations();
    // No frames means the movie has not been loaded, so there is nothing to restart.
    if (doubleWildAnimation_.GetFrameCount() <= 0) return;
    doubleWildAnimation_.Rewind();
    if (doubleWildAnimation_.IsVideo() && doubleWildAnimation_.GetVideo()) doubleWildAnimation_.GetVideo()->Play(true);
}

void VideoSlotBrackwen::DrawSymbolAnimation(int animation, int reel, int row) {
    // One shared animation serves all marked cells, so it is brought up to date before the choice
    // between it and the symbol's own.
    if (doubleWildAnimation_.IsVideo())
        doubleWildAnimation_.UpdateVideo();
    else
        doubleWildAnimation_.Update();
    if (DrawsDoubleWild(animation, reel, row)) {
        if (doubleWildAnimation_.GetFrameCount() > 0) doubleWildAnimation_.DrawAtPoint(layout_.cellCentres[reel][row]);
        return;
    }
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotBrackwen::DrawForeground() {
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 1; row <= VisibleRows; ++row) {
            VarnixBinkVideo* sparkle = bonusSparkles_[reel][row - 1].get();
            // A sparkle is missing until its movie is loaded and is no longer drawn once it stops
            // playing. PlayReelStopSound starts it.
            if (!sparkle || !sparkle->IsPlaying()) continue;
            sparkle->Update();
            sparkle->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
    }
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotBrackwen::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

// The leaving flag is ignored: the session is closed the same way whether or not the player is
// leaving.
void VideoSlotBrackwen::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotBrackwen::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotBrackwen::RecordBonusStats() {
    // The session record's bonus block (rounds, largest and total win) and the window, the byte
    // counter of rounds (it stops at 255) and the bonus's achievements.
    roundRecorded_ = true;
    // A round of 15 or more picks awards both achievements, one of 10 to 14 picks only the first.
    if (picksMade_ >= 10) AwardAchievement(22);
    if (picksMade_ >= 15) AwardAchievement(23);
    bonusGameTotal_ = featureWinTotal_;
    RecordBonusRoundWithAchievements(20, 21, 10000, 24);
    bonusGameTotal_ = 0;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Brackwen bonus paid " + std::to_string(featureWinTotal_) + " after " +
                          std::to_string(picksMade_) + " picks at multiplier " + std::to_string(multiplier_));
}
