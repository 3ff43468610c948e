/*
 * Gives the engine the tables, art and rules of a plain video slot and leaves the spin itself to
 * VideoSlotMachine. BuildMachine prepares state, strips and pays, and must have run before the
 * machine is used. LoadStep is then called repeatedly, and loadProgress_ decides which piece of
 * art comes next. The strips follow moneyWorld_ through StripSet, while the line and scatter
 * evaluation both read payTable_, so filling that table is what makes a derived machine pay.
 */
#include "machines/downloads/Placeholder/VideoSlotPlaceholder.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Placeholder/PlaceholderTables.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"

#include <algorithm>

namespace T = PlaceholderTables;

namespace {

constexpr const char* TextureGroup = "General";
// At this rate the 16-frame flip-book takes about 1.33 seconds a round and the 12-frame logo
// exactly one second.
constexpr float FlipBookFramesPerSecond = 12.0f;
constexpr float InfoFramesPerSecond = 0.25f;
constexpr uint32_t RotationPeriodMs = 1000;

// Without a draw manager nothing is loaded, but the callers have already stored the name in their
// own member.
void LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
}

} // namespace

// Only a copy of the instance is kept here, and the machine is not usable until BuildMachine has
// run. The copy holds plain character pointers, so the strings behind them must outlive the
// machine.
VideoSlotPlaceholder::VideoSlotPlaceholder(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                           OIS::Keyboard* keyboard, OIS::Mouse* mouse, const Instance& instance)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse), instance_(instance) {}

VideoSlotPlaceholder::~VideoSlotPlaceholder() = default;

// LoadReelStrips and LoadPayTable are virtual. Called from this class's constructor they would
// stop at the versions below, and a derived machine's own tables would never be read.
void VideoSlotPlaceholder::BuildMachine() {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

int VideoSlotPlaceholder::StripSet() const {
    // Any value other than DreamWorld selects set 0, so the result is always a valid first index
    // into T::Strips.
    return moneyWorld_ == DreamWorld ? 1 : 0;
}

// --- loading and release ---------------------------------------------------------------------------

void VideoSlotPlaceholder::LoadStep() {
    // One call does one stage and returns. Below 25 the engine loads its own share; from there the
    // path is 25, 30, 35, 40, 45, 50, and after that AdvanceEmptyLoadSteps carries the progress
    // on.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    switch (loadProgress_) {
    case 25:
        LoadArt();
        loadProgress_ = 30;
        return;
    case 30:
        LoadSymbolAnimations();
        loadProgress_ = 35;
        return;
    // These two stages have nothing to load, but they must still add 5, or the progress would
    // never reach the panel stage at 45.
    case 35:
    case 40:
        loadProgress_ += 5;
        return;
    case 45:
        LoadPanelAnimations();
        loadProgress_ = 50;
        return;
    default:
        // A value between 25 and 49 that is not one of the cases above changes nothing, so each
        // stage has to leave loadProgress_ on the next listed value.
        if (loadProgress_ >= 50) AdvanceEmptyLoadSteps();
        return;
    }
}

void VideoSlotPlaceholder::LoadArt() {
    reelPlate_ = T::ReelPlate;
    LoadNamedTexture(reelPlate_);
    for (int s = 0; s < T::SymbolCount; ++s) {
        textureNames_[TexSymbolFirst + s] = T::SymbolImages[s];
        LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
    }
    // The second bound keeps the pages from running into the slot at TexPlayerBox when
    // payChartPages_ is large. Files count from 1, so page 0 is Payglass1.jpg.
    for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
        textureNames_[TexPayChartFirst + page] = std::string(T::PayChartPrefix) + std::to_string(page + 1) + ".jpg";
        LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
    }
    textureNames_[TexOverlayFirst] = T::LineBetOverlayLeft;
    LoadNamedTexture(textureNames_[TexOverlayFirst]);
    textureNames_[TexOverlayFirst + 1] = T::LineBetOverlayRight;
    LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
}

// Only symbols 0 and 1 are given an animation; the other eight have just the still image from
// LoadArt.
void VideoSlotPlaceholder::LoadSymbolAnimations() {
    animations_[T::SymbolFlipBook].LoadFrames(T::FlipBookPrefix, 0, 2, ".png", T::FlipBookFrames,
                                              FlipBookFramesPerSecond, SpriteAnimationLoop, 0, 0, 0, RotationPeriodMs);
    animations_[T::SymbolMovie].LoadVideo(instance_.movieFile, instance_.movieTexture, true, SpriteAnimationLoop, 0,
                                          RotationPeriodMs, -1);
}

void VideoSlotPlaceholder::LoadPanelAnimations() {
    // The logo and the two panels take the last three animation slots, counted from the end, which
    // keeps them clear of the symbol slots at the front.
    constexpr int Logo = AnimationCount - 3;
    animations_[Logo].LoadFrames(T::LogoPrefix, 0, 2, ".png", T::LogoFrames, FlipBookFramesPerSecond,
                                 SpriteAnimationLoop, 0, 0, 0, RotationPeriodMs);
    // The two information panels: frames 01 and 02, and 03 and 04, four seconds a frame.
    animations_[Logo + 1].LoadFrames(T::InfoPrefix, 1, 2, ".png", 2, InfoFramesPerSecond, SpriteAnimationLoop, 0, 0, 0,
                                     RotationPeriodMs);
    animations_[Logo + 2].LoadFrames(T::InfoPrefix, 3, 2, ".png", 2, InfoFramesPerSecond, SpriteAnimationLoop, 0, 0, 0,
                                     RotationPeriodMs);
}

void VideoSlotPlaceholder::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (auto& sample : ownSamples_)
        sample = std::make_unique<VarnixSample>();
}

void VideoSlotPlaceholder::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// An index out of range gives the same null as a handle that does not exist yet, so one null test
// covers both for the caller.
VarnixSample* VideoSlotPlaceholder::GetOwnSample(int index) const {
    if (index < 0 || index >= OwnSampleCount) return nullptr;
    return ownSamples_[index].get();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPlaceholder::LoadPayTable() {
    // The zeros are written after the engine's loader, so they replace whatever it left in the
    // rows of the ten symbols. A derived machine that pays has to override this method.
    VideoSlotMachine::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s)
        for (int c = 0; c < MaxCountOfAKind; ++c)
            payTable_[s][c] = 0;
}

void VideoSlotPlaceholder::LoadReelStrips() {
    // The set is chosen at the moment of the call, so the strips must be loaded again after
    // moneyWorld_ changes.
    VideoSlotMachine::LoadReelStrips();
    CopyReelStrips(T::Strips[StripSet()]);
}

// --- symbols -----------------------------------------------------------------------------------------------

bool VideoSlotPlaceholder::IsWild(int symbol) {
    return symbol == T::SymbolWild;
}
bool VideoSlotPlaceholder::IsScatter(int symbol) {
    return symbol == T::SymbolScatter;
}
int VideoSlotPlaceholder::GetWildSymbol() {
    return T::SymbolWild;
}
int VideoSlotPlaceholder::GetScatterSymbol() {
    return T::SymbolScatter;
}

// --- evaluation ----------------------------------------------------------------------------------------

void VideoSlotPlaceholder::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

// Counts the scatters in the visible rows only: row 0 is the cell above the window, so the loop
// starts at 1. Three scatters read column index 2, and a pay of 5 there with 25 lines at 2 a line
// gives 250.
void VideoSlotPlaceholder::EvaluateScatters() {
    const int scatter = GetScatterSymbol();
    int count = 0;
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) ++count;
    // No scatter in view reads the one-of-a-kind column; more than five the five-of-a-kind one.
    const int column = std::clamp(count, 1, static_cast<int>(MaxCountOfAKind));
    // The cast comes first so that the whole product is worked out in 64 bits.
    const int64_t amount = static_cast<int64_t>(payTable_[scatter][column - 1]) * linesPlayed_ * betPerLine_;
    // With the all-zero table the method ends here and no win record is added.
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {scatter};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

std::string VideoSlotPlaceholder::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

int VideoSlotPlaceholder::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- money worlds and statistics ---------------------------------------------------------------------

// The engine's switch (it cashes out, which ends the session in the old world, then toggles the
// world and reloads the strips and reels), then the new world's record gives the denomination.
void VideoSlotPlaceholder::SwitchMoneyWorld() {
    SwitchMoneyWorldBaseOnly();
}

void VideoSlotPlaceholder::BeginStatsSession() {
    BeginBaseOnlyStatsSession();
}

void VideoSlotPlaceholder::EndStatsSession(bool) {
    EndBaseOnlyStatsSession();
}
