/*
 * Runs a mechanical-reel slot machine on top of a shared base class, adding a free-spin round in
 * which medals on the reels raise a multiplier. A bonus symbol in the middle row of the last reel
 * starts the round or extends it, and medals showing on each free spin are counted towards the
 * multiplier. When the round ends, multiplier times lines times line bet becomes a medal win,
 * which the payline evaluation adds once to the ordinary wins. The frame update moves the effects
 * and the drawing code shows them, while an award screen keeps its own copies of the amounts until
 * it is closed.
 */
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"

#include <OIS/OISMouse.h>

#include <algorithm>
#include <cstdio>

namespace T = MechanicalSlotOrvennesTables;

namespace {

const char* const PlateImage = "Orvennes/OrvennesPlate.png";
const char* const PayChartImage = "Orvennes/OrvennesPayglass.jpg";
const char* const BlueMedalImage = "Quessaly/Orvennes/BlueMedal.png";
const char* const RedMedalImage = "Quessaly/Orvennes/RedMedal.png";
const char* const OverlayImage = "Quessaly/Orvennes/8MoreSpinsOverlay.png";
const char* const MeterImage = "Quessaly/Orvennes/BonusMeters.png";
const char* const MeterFontImage = "Quessaly/Orvennes/20X28BonusMeterFont.png";
const char* const AwardFontImage = "Quessaly/Orvennes/32X36AwardScreenFont.png";

// On the 1024 x 768 basis.
constexpr float MeterX = 900.0f, MeterY = 290.0f;
// The overlay rises from y 280 to y 25 while x stays at 512. UpdateFrame interpolates between the
// two points and divides by the pixel basis afterwards.
constexpr float OverlayStartX = 512.0f, OverlayStartY = 280.0f;
constexpr float OverlayEndX = 512.0f, OverlayEndY = 25.0f;
struct Rect {
    float x, y, w, h;
};
// These rectangles are in pixels; MakeText divides them by the basis, so x 869 on a width of 1024
// becomes about 0.849.
constexpr Rect MedalCountRect = {869.0f, 222.0f, 64.0f, 32.0f};
constexpr Rect MultiplierRect = {869.0f, 323.0f, 64.0f, 32.0f};
constexpr Rect AwardTotalRect = {502.0f, 237.0f, 256.0f, 64.0f};
constexpr Rect AwardMedalRect = {502.0f, 281.0f, 256.0f, 64.0f};
// Normalised: where the flying medals land, and the award movie's centre.
constexpr float MedalEndX = 0.8935547f, MedalEndY = 0.2278646f;
constexpr float AwardCentreX = 0.5f, AwardCentreY = 0.375f;
// At 1.5 per second a flight takes about two thirds of a second, not counting the medal's start
// delay.
constexpr float MedalSpeed = 1.5f; // progress per second

// Eases 0..1 so that motion starts and stops with zero speed. Input outside the range is clamped
// first; 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5.
float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Builds an empty text area from a pixel rectangle. The caller keeps ownership of the font, which
// must stay alive for as long as the text may use it.
std::unique_ptr<VarnixTextArea> MakeText(const Rect& r, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(r.x / PixelBasisWidth, r.y / PixelBasisHeight, r.w / PixelBasisWidth, r.h / PixelBasisHeight);
    text->SetFont(font);
    text->SetText(std::string());
    return text;
}

// All ten digits get the same width, so a number keeps its digit positions while it counts up.
std::unique_ptr<VarnixBitmapFont> MakeDigitFont(const char* image, int width) {
    const int widths[10] = {width, width, width, width, width, width, width, width, width, width};
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadFromImage(image, 10, 10, '0', widths);
    return font;
}

} // namespace

// The order matters: the reset sets the reel count and strip length before strips and reels are
// set up, and it runs before the stored record is restored, so it cannot wipe restored values. A
// virtual call made while Base is still being constructed would not reach the versions defined in
// this class.
MechanicalSlotOrvennes::MechanicalSlotOrvennes(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                               OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    RestoreStoredRecord();
    CreateAwardEffects(sceneManager_);
}

MechanicalSlotOrvennes::~MechanicalSlotOrvennes() {
    flyingMedals_.Clear();
}

// Base resets first, so the machine's own limits and counts replace whatever it set. Everything
// belonging to a round is dropped here too, including an owed medal win and medals still in
// flight.
void MechanicalSlotOrvennes::ResetMachineState() {
    Base::ResetMachineState();
    reelCount_ = T::ReelCount;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxCoinsPerLine;
    payChartPages_ = 1;
    stripLength_ = T::StripLength;
    medalCount_ = 0;
    shownMedalCount_ = 0;
    // The multiplier is stored in one byte, so the values in the multiplier table must not exceed
    // 255.
    medalMultiplier_ = static_cast<uint8_t>(T::MedalMultipliers[0]);
    meterAlpha_ = 0.0f;
    countUpClock_ = 0.0f;
    countUpStep_ = CountUpStepSeconds;
    overlayOn_ = 0;
    overlayClock_ = 0.0f;
    overlayX_ = OverlayStartX / PixelBasisWidth;
    overlayY_ = OverlayStartY / PixelBasisHeight;
    awardScreenState_ = 0;
    awardFreeSpinTotal_ = 0;
    awardMedalWin_ = 0;
    medalWin_ = 0;
    medalRoundOwed_ = false;
    flyingMedals_.Clear();
}

// --- loading and release ---------------------------------------------------------------------------

void MechanicalSlotOrvennes::LoadStep() {
    // Loading goes in stages, at most one per call. Base owns progress below 30 and this class
    // continues from 30 through 35, 40 and 45 to 50. The cases match exact values, so progress
    // that lands between them falls through to the default branch.
    if (loadProgress_ < 30) {
        Base::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    switch (loadProgress_) {
    case 30:
        // There are two images per symbol, hence twice the symbol count. The names are stored even
        // without a draw manager; just the texture loading is skipped then.
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payGlassName_ = PlateImage;
        payChartPageNames_[0] = PayChartImage;
        if (draw) {
            draw->LoadTexture(payGlassName_, "General");
            draw->LoadTexture(payChartPageNames_[0], "General");
            for (const char* image : {BlueMedalImage, RedMedalImage, OverlayImage, MeterImage})
                draw->LoadTexture(image, "General");
        }
        loadProgress_ = 35;
        return;
    case 35:
        overlayX_ = OverlayStartX / PixelBasisWidth;
        overlayY_ = OverlayStartY / PixelBasisHeight;
        loadProgress_ = 40;
        return;
    case 40:
        // The movie is opened here but does not play until EndFreeSpins starts it.
        awardMovie_ = std::make_unique<VarnixBinkVideo>();
        awardMovie_->Open(AwardMovie, "award_screen", false);
        loadProgress_ = 45;
        return;
    case 45:
        // The fonts have to exist before the texts below, which are handed raw pointers to them.
        medalMeterFont_ = MakeDigitFont(MeterFontImage, 20);
        awardFont_ = MakeDigitFont(AwardFontImage, 32);
        medalCountText_ = MakeText(MedalCountRect, medalMeterFont_.get());
        multiplierText_ = MakeText(MultiplierRect, medalMeterFont_.get());
        awardTotalText_ = MakeText(AwardTotalRect, awardFont_.get());
        awardMedalText_ = MakeText(AwardMedalRect, awardFont_.get());
        loadProgress_ = 50;
        return;
    default:
        AdvanceEmptyLoadSteps();
        return;
    }
}

void MechanicalSlotOrvennes::LoadSounds() {
    Base::LoadSounds();
    for (int n = 0; n < 3; ++n)
        bonusTriggerCues_[n] =
            VarnixSample::OpenEffect(std::string(SoundFolder) + "OrvennesBonusTrig" + std::to_string(n + 1) + ".ogg");
    bonusSound_ = VarnixSample::OpenEffect(std::string(SoundFolder) + "OrvennesBonus.ogg");
}

void MechanicalSlotOrvennes::ReleaseSounds() {
    Base::ReleaseSounds();
    for (auto& cue : bonusTriggerCues_)
        cue.reset();
    bonusSound_.reset();
}

// The texts are released before the fonts they point to. Afterwards the pointers are null, which
// is why the update, drawing and award screen code test them before use.
void MechanicalSlotOrvennes::DestroyControls() {
    Base::DestroyControls();
    awardMovie_.reset();
    medalCountText_.reset();
    multiplierText_.reset();
    awardTotalText_.reset();
    awardMedalText_.reset();
    medalMeterFont_.reset();
    awardFont_.reset();
}

// Does nothing for a sample that is null, as the cues are after ReleaseSounds.
void MechanicalSlotOrvennes::PlayOwn(const std::unique_ptr<VarnixSample>& sample) {
    if (sample) sample->Play(100);
}

// --- tables ------------------------------------------------------------------------------------------

void MechanicalSlotOrvennes::LoadPayTable() {
    Base::LoadPayTable();
    // Replaces the values Base has just loaded, so this call has to come after Base::LoadPayTable.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void MechanicalSlotOrvennes::LoadReelStrips() {
    Base::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strips depend on the money world at the time of the call, so a change of world needs
    // another call. Any value other than DreamWorld selects the real-world strips.
    CopyReelStrips(moneyWorld_ == DreamWorld ? T::DreamWorldStrips : T::RealWorldStrips);
}

// --- evaluation ----------------------------------------------------------------------------------------

void MechanicalSlotOrvennes::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    // Works out three candidate pays for the line, namely identical symbols, any mix of medals and
    // any mix of bars, and records the best one at most. A line with fewer cells than reels is
    // ignored.
    if (cells.size() < static_cast<size_t>(T::ReelCount)) return;
    CursorList<int32_t> symbols;
    for (int r = 0; r < T::ReelCount; ++r)
        symbols.PushBack(cells[static_cast<size_t>(r)]->symbol);
    bool allMedals = true;
    bool allBars = true;
    for (int i = 0; i < symbols.Count(); ++i) {
        const int32_t s = symbols.At(i);
        // A single blank ends the evaluation, so the line pays nothing whatever the other reels
        // show.
        if (IsBlankSymbol(s)) return;
        allMedals = allMedals && (s == T::SymbolMedalB || s == T::SymbolMedalA);
        // The range test relies on the bar symbols having consecutive numbers from single to
        // triple; a symbol numbered between them would count as a bar.
        allBars = allBars && s >= T::SymbolSingleBar && s <= T::SymbolTripleBar;
    }
    const int32_t first = symbols.At(0);
    int run = 1;
    while (run < symbols.Count() && symbols.At(run) == first)
        ++run;
    const int64_t bet = betPerLine_;
    // Pays when the run covers every reel, using entry 2 of the symbol's row. The range check on
    // the symbol guards the table index.
    const int64_t a = run == T::ReelCount && first >= 0 && first < SymbolCount ? payTable_[first][2] * bet : 0;
    const int64_t b = allMedals ? T::AnyMedalsPay * bet : 0;
    const int64_t c = allBars ? T::AnyBarsPay * bet : 0;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // Identical medals or bars also satisfy the mixed test, so their own pay must be strictly
    // higher to be chosen. With a line bet of 2, a row value of 10 and a mixed value of 5, the
    // line pays 20 and not 30; on a tie the mixed pay is recorded.
    if (a > b && a > c) {
        win.amount = static_cast<int32_t>(a);
        win.symbols = {first};
        if (symbolAchievements_[first] >= 0) AwardAchievement(symbolAchievements_[first]);
    } else if (b > c) {
        win.amount = static_cast<int32_t>(b);
        win.symbols = {T::SymbolMedalA, T::SymbolMedalB};
        AwardAchievement(symbolAchievements_[T::AnyMedalsAchievementEntry]);
    } else if (c > 0) {
        win.amount = static_cast<int32_t>(c);
        win.symbols = {T::SymbolSingleBar, T::SymbolDoubleBar, T::SymbolTripleBar};
    } else {
        return;
    }
    // This is the number of symbol kinds listed in the win, 1 to 3, and not the number of matching
    // cells.
    win.count = static_cast<int32_t>(win.symbols.size());
    // Lines are numbered from 0 internally and from 1 in the text.
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Line wins come first through Base, then a pending medal win is appended. That win was set by
// EndFreeSpins or is worked out here from the owed flag.
void MechanicalSlotOrvennes::EvaluatePaylines() {
    Base::EvaluatePaylines();
    // A round ended by the player leaving: the spin that started it is settled now, with the medal
    // win of the multiplier the round reached.
    if (medalRoundOwed_ && !inFreeSpins_) {
        // Lowering the flag makes the debt settle once. While free spins are still running the
        // flag stays up and waits for a later evaluation.
        medalRoundOwed_ = false;
        // The cast comes first so that the whole product is computed in 64 bits. A multiplier of
        // 10 with 3 lines at 2 credits gives 60.
        medalWin_ = static_cast<int64_t>(medalMultiplier_) * linesPlayed_ * betPerLine_;
        awardMedalWin_ = medalWin_;
    }
    if (medalWin_ == 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    // The medal win belongs to no payline, so the line is -1 and the count is 0.
    win.line = -1;
    win.count = 0;
    win.symbols = {T::SymbolBonus};
    win.amount = static_cast<int32_t>(medalWin_);
    win.text = "Medal Multiplier Paid: " + FormatMoney64(medalWin_, MoneyFormatUnitsNoSymbol);
    AddWin(win);
    // Paid with this evaluation; the award screen shows its own copy until the click.
    if (developerMode_) Platform::LogLine("Dev Mode: Orvennes medal win paid " + std::to_string(medalWin_));
    // Without this, the next evaluation would add the same medal win again.
    medalWin_ = 0;
}

// --- the free-spin round -----------------------------------------------------------------------------

bool MechanicalSlotOrvennes::CheckFreeSpinsTrigger() {
    // Medals count during free spins, and they do so before the bonus test, so a spin without a
    // bonus symbol still adds its medals.
    if (inFreeSpins_) CountMedals(true);
    if (GetReel(T::ReelCount - 1).cells[MechanicalReelState::MiddleRow].symbol != T::SymbolBonus) return false;
    if (inFreeSpins_) {
        overlayOn_ = 1;
        // The clock runs from 1 down to 0 in UpdateFrame and also serves as the overlay's opacity.
        overlayClock_ = 1.0f;
    } else {
        // A new round clears the counts of the previous one here and not at that round's end, so
        // the meter can fade out still showing its final figures.
        countUpClock_ = 0.0f;
        medalMultiplier_ = static_cast<uint8_t>(T::MedalMultipliers[0]);
        medalCount_ = 0;
        shownMedalCount_ = 0;
    }
    // Spins are added to those left: a bonus with 3 spins remaining leaves 3 plus the award.
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Orvennes free spins ") + (inFreeSpins_ ? "added" : "started") + ", " +
                          std::to_string(freeSpinsLeft_) + " left");
    // The result is true when a round starts. An extension returns false although its spins have
    // been added above.
    if (inFreeSpins_) return false;
    PlayOwn(bonusSound_);
    return true;
}

// Adds the medals of both kinds to the round's total and looks up the multiplier for it. The total
// stops at the maximum: 3 medals found at 2 below the cap add 2. Sprites start for the medals in
// the three rows if fly is set, while the displayed count catches up later in UpdateFrame.
void MechanicalSlotOrvennes::CountMedals(bool fly) {
    const int medals = CountSymbolOnReels(T::SymbolMedalA, false) + CountSymbolOnReels(T::SymbolMedalB, false);
    medalCount_ = std::min(medalCount_ + medals, T::MaxMedals);
    medalMultiplier_ = static_cast<uint8_t>(T::MultiplierForMedals(medalCount_));
    for (int r = 0; fly && r < T::ReelCount; ++r)
        for (int row = MechanicalReelState::TopRow; row <= MechanicalReelState::BottomRow; ++row) {
            const int symbol = GetReel(r).cells[row].symbol;
            if (symbol == T::SymbolMedalA || symbol == T::SymbolMedalB) StartMedalSprite(symbol, r, row);
        }
}

// Queues a medal that starts at its cell's position and later flies to the meter.
void MechanicalSlotOrvennes::StartMedalSprite(int symbol, int reel, int row) {
    MedalSprite medal;
    medal.texture = symbol == T::SymbolMedalB ? BlueMedalImage : RedMedalImage;
    const MechanicalReelState& state = GetReel(reel);
    // Blanks and symbols differ in height, so a row's centre depends on what the cells show. With
    // a middle cell of 0.2 and a top cell of 0.1, the top centre lies 0.1 + 0.05 = 0.15 above the
    // middle one.
    auto height = [&](int r) { return IsBlankSymbol(state.cells[r].symbol) ? GetBlankHeight() : GetSymbolHeight(); };
    const float middle = height(MechanicalReelState::MiddleRow);
    float y = MiddleRowY;
    if (row == MechanicalReelState::TopRow) y -= middle / 2.0f + height(row) / 2.0f;
    if (row == MechanicalReelState::BottomRow) y += middle / 2.0f + height(row) / 2.0f;
    medal.startX = medal.x = GetReelCentreX(reel);
    medal.startY = medal.y = y;
    medal.endX = MedalEndX;
    medal.endY = MedalEndY;
    const uint32_t r = RandomUInt32() % 101u;
    // The last reel's medals wait 1/7 second, about 0.14, and each reel before it waits 1/7
    // longer. The random part, 0 to 100 times 0.0005, adds up to 0.05 seconds so that medals of
    // one reel don't move in lockstep.
    medal.startDelay = static_cast<float>(reelCount_ - reel) / 7.0f + static_cast<float>(r) * 0.0005f;
    flyingMedals_.PushBack(medal);
}

void MechanicalSlotOrvennes::OnFreeSpinsEnded() {
    // The round is over: its medal win is owed. The evaluation of the triggering spin pays it, the
    // one that EndFreeSpins starts or, when the player leaves, the engine's settling (whatever
    // moment the round was left at: the spins left are played at once first).
    medalRoundOwed_ = true;
    RecordFreeSpinRound();
    if (bonusRounds_ < 255) { // one byte of the record: it stops instead of wrapping
        ++bonusRounds_;
        // Testing for equality right after the increment makes each award call happen on the round
        // that reaches the number. As the counter stops at 255, it cannot wrap round and reach 10
        // or 25 again.
        if (bonusRounds_ == 10) AwardAchievement(T::TenthRoundAchievement);
        if (bonusRounds_ == 25) AwardAchievement(T::TwentyFifthRoundAchievement);
    }
    if (freeSpinTotal_ >= T::BigRoundCredits) AwardAchievement(T::BigRoundAchievement);
    CopyProgressToSession();
}

// Fixes the amounts before Base evaluates the triggering spin, because EvaluatePaylines pays
// medalWin_ and sets it to zero. The award copies keep the figures for the screen.
void MechanicalSlotOrvennes::EndFreeSpins() {
    awardFreeSpinTotal_ = freeSpinTotal_;
    medalWin_ = static_cast<int64_t>(medalMultiplier_) * linesPlayed_ * betPerLine_;
    awardMedalWin_ = medalWin_;
    // The win is already set above, so the flag must be down before the evaluation; left up, it
    // could make a later evaluation pay the round a second time.
    medalRoundOwed_ = false;
    // Evaluates the spin that started the round: the medal win joins its wins.
    Base::EndFreeSpins();
    awardScreenState_ = 1;
    // The main controls stay off until CloseAwardScreen turns them on again.
    EnableGroup(mainControls_.get(), false);
    if (awardMovie_) awardMovie_->Play(true);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Orvennes award screen, free spins " + std::to_string(awardFreeSpinTotal_) +
                          ", medal multiplier " + std::to_string(medalMultiplier_));
}

// Can be called at any time, since it returns at once when no award screen is up. OnPrepareSpin
// relies on this.
void MechanicalSlotOrvennes::CloseAwardScreen() {
    if (!awardScreenState_) return;
    awardScreenState_ = 0;
    awardMedalWin_ = 0;
    medalWin_ = 0;
    if (awardMovie_) awardMovie_->Stop();
    EnableGroup(mainControls_.get(), true);
}

// Base sees the click first, so a click it takes does not close the award screen. A left click
// that closes the screen is reported as taken.
bool MechanicalSlotOrvennes::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const bool taken = Base::MousePressed(e, id);
    if (taken || id != OIS::MB_Left || !awardScreenState_) return taken;
    CloseAwardScreen();
    return true;
}

void MechanicalSlotOrvennes::OnPrepareSpin() {
    Base::OnPrepareSpin();
    // A spin that starts while the award screen waits (the developer's auto-spin) ends it.
    if (!inFreeSpins_) CloseAwardScreen();
}

void MechanicalSlotOrvennes::CashOut(bool leaving) {
    // Leaving in the round, while its trigger shows or while the spin that starts it turns: the
    // engine's settling plays the spins left at once (a spin still turning lands and counts its
    // medals through CheckFreeSpinsTrigger, as its reels' stop would), ends the round
    // (OnFreeSpinsEnded) and evaluates the triggering spin, which pays the medal win.
    Base::CashOut(leaving);
    // The award screen goes with the cash-out; the controls are the insert-money phase's now.
    if (awardScreenState_) {
        // CloseAwardScreen is not used here because it would enable the main controls again.
        awardScreenState_ = 0;
        awardMedalWin_ = 0;
        if (awardMovie_) awardMovie_->Stop();
    }
}

// --- frame and drawing ---------------------------------------------------------------------------------

void MechanicalSlotOrvennes::UpdateFrame(float seconds) {
    Base::UpdateFrame(seconds);
    // A negative frame time counts as zero, so no clock or fade runs backwards.
    const float dt = std::max(seconds, 0.0f);
    if (overlayOn_) {
        // Dividing by 3 makes the overlay last three seconds.
        overlayClock_ -= dt / 3.0f;
        if (overlayClock_ <= 0.0f) {
            overlayClock_ = 0.0f;
            overlayOn_ = 0;
        }
        // The clock counts down, so its complement is the progress. At clock 0.5 the eased value
        // is 0.5, which puts the overlay at y 280 - 127.5 = 152.5 with half opacity.
        const float e = Smoothstep(1.0f - overlayClock_);
        overlayX_ = (OverlayStartX + e * (OverlayEndX - OverlayStartX)) / PixelBasisWidth;
        overlayY_ = (OverlayStartY + e * (OverlayEndY - OverlayStartY)) / PixelBasisHeight;
    }
    // The meter fades in over one second during free spins and out over one second after them.
    meterAlpha_ = inFreeSpins_ ? std::min(meterAlpha_ + dt, 1.0f) : std::max(meterAlpha_ - dt, 0.0f);
    if (meterAlpha_ > 0.0f && shownMedalCount_ < medalCount_) {
        countUpClock_ += dt;
        // The loop lets a long frame raise the count several times and keeps the remainder: with a
        // step of 0.1 and 0.25 on the clock it adds 2 and leaves 0.05. The count goes no higher
        // than 255.
        while (countUpClock_ >= countUpStep_ && shownMedalCount_ < medalCount_ && shownMedalCount_ < 255) {
            ++shownMedalCount_;
            countUpClock_ -= countUpStep_;
        }
    }
    // The index moves on only when the medal stays in the list. After a removal the next medal
    // takes the same index and would otherwise be skipped for this frame.
    for (int i = 0; i < flyingMedals_.Count();) {
        MedalSprite& medal = flyingMedals_.At(i);
        if (medal.waited < medal.startDelay) {
            medal.waited += dt;
            ++i;
            continue;
        }
        // The position is set from the progress before this frame's time is added, so a medal's
        // first moving frame still shows it at its start.
        const float e = Smoothstep(medal.progress);
        medal.x = medal.startX + e * (medal.endX - medal.startX);
        medal.y = medal.startY + e * (medal.endY - medal.startY);
        medal.progress += MedalSpeed * dt;
        if (medal.progress >= 1.0f)
            flyingMedals_.RemoveAt(i);
        else
            ++i;
    }
    if (awardScreenState_ && awardMovie_) awardMovie_->Update();
}

// Later images cover earlier ones: medals, overlay, meter, then the award screen on top.
void MechanicalSlotOrvennes::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int i = 0; i < flyingMedals_.Count(); ++i) {
        const MedalSprite& medal = flyingMedals_.At(i);
        draw->DrawImage(medal.texture, medal.x, medal.y);
    }
    if (overlayOn_) {
        Varnix2DDrawOptions options;
        options.alpha = overlayClock_;
        draw->DrawImage(OverlayImage, overlayX_, overlayY_, &options);
    }
    if (meterAlpha_ > 0.0f) {
        Varnix2DDrawOptions options;
        options.alpha = meterAlpha_;
        draw->DrawImage(MeterImage, MeterX / PixelBasisWidth, MeterY / PixelBasisHeight, &options);
        char text[16];
        // The displayed number is limited to three digits.
        std::snprintf(text, sizeof text, "%d", std::min<int>(shownMedalCount_, 999));
        if (medalCountText_) {
            medalCountText_->SetText(text);
            medalCountText_->SetAlpha(meterAlpha_);
            medalCountText_->Draw(nullptr);
        }
        std::snprintf(text, sizeof text, "%d", std::min<int>(medalMultiplier_, 999));
        if (multiplierText_) {
            multiplierText_->SetText(text);
            multiplierText_->SetAlpha(meterAlpha_);
            multiplierText_->Draw(nullptr);
        }
    }
    if (awardScreenState_) {
        if (awardMovie_) awardMovie_->Draw(AwardCentreX, AwardCentreY);
        char text[32];
        // The amount is padded with spaces on the left to 15 characters, so 1250 becomes eleven
        // spaces and four digits.
        std::snprintf(text, sizeof text, "%15lld", static_cast<long long>(awardFreeSpinTotal_));
        if (awardTotalText_) {
            awardTotalText_->SetText(text);
            awardTotalText_->Draw(nullptr);
        }
        // Reads the award copy, since medalWin_ is already zero once the win has been paid.
        std::snprintf(text, sizeof text, "%15lld", static_cast<long long>(awardMedalWin_));
        if (awardMedalText_) {
            awardMedalText_->SetText(text);
            awardMedalText_->Draw(nullptr);
        }
    }
}

// --- sounds -------------------------------------------------------------------------------------------

void MechanicalSlotOrvennes::PlayReelStopSound(int reel) {
    // Tests the same cell as CheckFreeSpinsTrigger, so the cue sounds for a bonus that starts or
    // extends a round.
    if (reel == T::ReelCount - 1 && GetReel(reel).cells[MechanicalReelState::MiddleRow].symbol == T::SymbolBonus)
        PlayOwn(bonusTriggerCues_[0]);
}

std::string MechanicalSlotOrvennes::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return std::string(SoundFolder) + "OrvennesIntro.ogg";
    case SlotSoundSpinStart:
        // This path and the reel-stop path are used as they are, without the sound folder in
        // front.
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return std::string(SoundFolder) + "OrvennesSmallJackLoop.ogg";
    case SlotSoundLargeJackpot:
        return std::string(SoundFolder) + "OrvennesLargeJackLoop.ogg";
    // Sound types without a case above get an empty name.
    default:
        return std::string();
    }
}

std::string MechanicalSlotOrvennes::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "OrvennesStoryboard.ogg";
}

std::string MechanicalSlotOrvennes::GetFreeSpinMusicName() {
    return std::string(SoundFolder) + "OrvennesSpinMusic.ogg";
}

const WinStingerSounds& MechanicalSlotOrvennes::GetWinStingerSounds() const {
    // The table is built on the first call and kept until the program ends, so the returned
    // reference stays valid. Its large and small loops are the same files GetSoundName gives for
    // the jackpots, so a renamed file must be changed in both places.
    static const WinStingerSounds sounds = [] {
        const std::string folder = SoundFolder;
        WinStingerSounds s;
        s.largeLoop = folder + "OrvennesLargeJackLoop.ogg";
        s.largeLoopMs = 428.0;
        s.largeEnd = folder + "OrvennesLargeJackStinger.ogg";
        s.smallLoop = folder + "OrvennesSmallJackLoop.ogg";
        s.smallLoopMs = 476.0;
        s.smallEnd = folder + "OrvennesSmallJackStinger.ogg";
        s.counterLoops = NumberedSoundNames(folder + "OrvennesCounterLoop", 3);
        s.counterEnds = {folder + "OrvennesStinger.ogg"};
        s.counterLoopMs = 428.0;
        return s;
    }();
    return sounds;
}
