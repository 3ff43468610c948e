/*
 * Specialises the hexagon slot engine with its own artwork, sounds, strips, pays and a bonus that
 * turns a ring of cells around the centre. The engine calls the overrides; most run the base
 * version first and then replace or extend what it set. Lines and scatters are evaluated
 * separately, but both consult settlingRaBonus_ and PaysRotationAtOnce, so that a bonus is paid in
 * place of the ordinary wins. Sticky wilds are kept beside the reels and do not overwrite the
 * symbols there. EvaluateStops prices given stops without disturbing the game, and ExactBaseGame
 * counts the payback over all stops, with the rotations included.
 */
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/TieredWinStinger.h"
#include "platform/Clock.h"
#include "slots/common/SlotCaseControls.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace V = VantrelleTables;

namespace {

const char* const GfxFolder = "Vantrelle/Gfx/";
const char* const MovieFolder = "../../Slots/Quessaly/Vantrelle/Gfx/";

std::string Sound(const char* name) {
    return std::string(HexagonSlotVantrelle::SoundFolder) + name;
}

std::unique_ptr<VarnixSample> OpenSample(const std::string& path, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, group);
    return sample;
}

} // namespace

HexagonSlotVantrelle::HexagonSlotVantrelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                           OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : HexagonSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls made from a constructor reach this class's overrides at most, so a class
    // derived from this one would not have its own versions run here.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    layout_.ExtraAnimationPositions[0] = SlotCaseControls::Pt(192.0f, 56.0f);
    metersPosition_ = SlotCaseControls::Pt(V::MetersPoint[0], V::MetersPoint[1]);
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager_);
}

// Defined here and not in the class, so that the unique_ptr members are destroyed where the
// headers above have made their types complete.
HexagonSlotVantrelle::~HexagonSlotVantrelle() = default;

void HexagonSlotVantrelle::ResetMachineState() {
    // The base reset goes first so that this machine's line count, page count and strip length
    // stand, whatever the base leaves in them.
    HexagonSlotMachine::ResetMachineState();
    raBonusState_ = RaBonusIdle;
    maxLines_ = V::Lines;
    payChartPages_ = V::PayChartPages;
    stripLength_ = V::StripLength;
    lastCounterLoop_ = -1;
    featureMode_ = FeatureModeNone;
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row) {
            stickyWild_[c][row] = false;
            cellOverlays_[c][row].SetPositionToPoint(cellCentres_[c][row]);
        }
    BuildCellNeighbours();
    bonusMeters_.SetAlpha(0.0f);
}

void HexagonSlotVantrelle::BuildCellNeighbours() {
    // The neighbour lists are the fixed table; the ring follows the rotation order.
    for (int k = 0; k < V::RingSize; ++k)
        ring_[k] = V::Ring[k];
}

// --- loading and release ---------------------------------------------------------------------------

void HexagonSlotVantrelle::LoadStep() {
    // Each call does one slice of loading. The base class owns progress below 25; from there the
    // cases go up in fives to 75, and every handled case leaves through the += 5 at the end. A
    // value between the cases would land in the default branch and skip its assets, so a new step
    // must keep to multiples of five.
    if (loadProgress_ < 25) {
        HexagonSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Does nothing without a draw manager or with an empty name, so the steps go on and progress
    // still advances.
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    auto animation = [this](int k) {
        animations_[k].LoadVideo(std::string(MovieFolder) + "Symbols/" + V::SymbolNames[k] + ".bik",
                                 V::AnimationTextureNames[k], true, 1, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = std::string(GfxFolder) + "RaReelPlate.png";
        load(reelPlate_);
        for (int s = 0; s < V::SymbolCount; ++s) {
            symbolImageNames_[s] = std::string(GfxFolder) + "Symbols/" + V::SymbolNames[s] + ".png";
            load(symbolImageNames_[s]);
        }
        // Bounded by both the configured page count and the size of the name array. Files are
        // numbered from one: page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < PayChartPageCount; ++page) {
            payChartPageNames_[page] = std::string(GfxFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(payChartPageNames_[page]);
        }
        extraCaseImageNames_[0] = std::string(GfxFolder) + "LineBetOverlayL.png";
        extraCaseImageNames_[1] = std::string(GfxFolder) + "LineBetOverlayR.png";
        load(extraCaseImageNames_[0]);
        load(extraCaseImageNames_[1]);
        break;
    case 30:
        // The eleven symbol movies are spread over three steps, 0 to 3, 4 to 6 and 7 to 10, so
        // that no single call has to open them all.
        for (int k = 0; k <= 3; ++k)
            animation(k);
        break;
    case 35:
        for (int k = 4; k <= 6; ++k)
            animation(k);
        break;
    case 40:
        for (int k = 7; k <= 10; ++k)
            animation(k);
        break;
    case 45:
        // Slot 40 lies well clear of the symbol movies, which use the slot equal to their symbol
        // number.
        animations_[40].LoadVideo(std::string(MovieFolder) + "RaLogo.bik", "VANTRELLE_logoBink", true, 1, 0, 1000, 0);
        infoMetersTexture_ = std::string(MovieFolder) + "InfoMeters.png";
        load(infoMetersTexture_);
        break;
    case 50:
        LoadFeatureStep();
        break;
    case 55:
        sunPlateTexture_ = std::string(GfxFolder) + "ReelPlateSun.png";
        load(sunPlateTexture_);
        sunOverlay_.SetTexture(sunPlateTexture_);
        sunOverlay_.SetPositionToPoint(SlotCaseControls::Pt(822.0f, 121.5f));
        sunOverlay_.PulseAlpha(0.0f, 1.0f, 1500, 1000, 2000, true, 0);
        break;
    case 60: {
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(std::string(FileFolder) + "Fonts/42X62AwardScreenFont.png", AwardFontGlyphs,
                                  AwardFontGlyphs, '0', AwardFontWidths);
        // The text area receives a raw pointer to the font, so the font has to exist first and
        // must outlive it; DestroyControls releases the two in the opposite order.
        awardTextArea_ = SlotCaseControls::MakeText(SlotCaseControls::Px(256.0f, 240.0f, 512.0f, 64.0f),
                                                    awardFont_.get(), VarnixColour::White(), 18, "");
        break;
    }
    case 65:
        wildOverlayVideo_ = std::make_unique<VarnixBinkVideo>();
        // Playback starts only if the movie opened. The light beam in step 75 is opened but not
        // started there.
        if (wildOverlayVideo_->Open(std::string(MovieFolder) + "Symbols/WildQueen.bik", "VANTRELLE_WILD_OVERLAYBink",
                                    true))
            wildOverlayVideo_->Play(true);
        awardScreenTexture_ = std::string(GfxFolder) + "Bonus/AwardScreen.png";
        bonusMetersTexture_ = std::string(GfxFolder) + "Bonus/RaBonusMeters.png";
        load(awardScreenTexture_);
        load(bonusMetersTexture_);
        break;
    case 70:
        for (int s = 0; s < V::SymbolCount; ++s) {
            liftTextures_[s] = std::string(GfxFolder) + "Symbols/" + V::LiftNames[s] + ".png";
            load(liftTextures_[s]);
        }
        break;
    case 75:
        lightBeamVideo_ = std::make_unique<VarnixBinkVideo>();
        lightBeamVideo_->Open(std::string(MovieFolder) + "RaLightBeam.bik", "VANTRELLELightBeamOVERLAYBink", true);
        break;
    default:
        // Returns without the += 5 below, since this call takes charge of the progress for the
        // steps that have no assets here.
        AdvanceEmptyLoadSteps();
        return;
    }
    loadProgress_ += 5;
}

void HexagonSlotVantrelle::LoadFeatureStep() {
    auto panel = std::make_unique<VarnixUserInputHandler>();
    panel->SetName("BonusRoundInputPanel");
    panel->SetCallback(this, BonusInputCallback);
    panel->SetInputEnabled(false);
    // The raw pointer is registered while the local still owns the panel. Moving the unique_ptr
    // afterwards does not move the panel itself, so the registered pointer stays valid. Input is
    // off until something enables it.
    AddChild(panel.get());
    inGameBonusInput_ = std::move(panel);
}

void HexagonSlotVantrelle::LoadSounds() {
    HexagonSlotMachine::LoadSounds();
    bonusTriggerSound_ = OpenSample(Sound("VantrelleBonusTrig.ogg"), SoundGroupEffects);
    inGameTriggerSound_ = OpenSample(Sound("VantrelleInGameTrig.ogg"), SoundGroupEffects);
    bonusMusic_ = OpenSample(Sound("VantrelleBonusMusic.ogg"), SoundGroupMusic);
    tilesMoveLoop_ = OpenSample(Sound("VantrelleTilesMoveLoop.ogg"), SoundGroupEffects);
    tilesStopSound_ = OpenSample(Sound("VantrelleTilesStop.ogg"), SoundGroupEffects);
    // Every slot gets its own stream on the same file, so one landing sound can start while
    // another is still playing.
    for (auto& column : wildLandSounds_)
        for (auto& sample : column)
            sample = OpenSample(Sound("VantrelleWildsLand.ogg"), SoundGroupEffects);
    for (int k = 0; k < 3; ++k)
        winSounds_[k] =
            OpenSample(SoundFolder + std::string("VantrelleWin") + std::to_string(k + 1) + ".ogg", SoundGroupEffects);
}

void HexagonSlotVantrelle::Shutdown() {
    // The engine's: cash out (paying a running rotation bonus, CashOut), then sounds, controls and
    // textures.
    HexagonSlotMachine::Shutdown();
}

void HexagonSlotVantrelle::ReleaseSounds() {
    // The resets are harmless on pointers that are already null, so a release after a partial
    // load, or a second one, does no damage to these members. A sample added to LoadSounds belongs
    // here as well.
    HexagonSlotMachine::ReleaseSounds();
    bonusTriggerSound_.reset();
    inGameTriggerSound_.reset();
    bonusMusic_.reset();
    tilesMoveLoop_.reset();
    tilesStopSound_.reset();
    for (auto& column : wildLandSounds_)
        for (auto& sample : column)
            sample.reset();
    for (auto& sample : winSounds_)
        sample.reset();
}

void HexagonSlotVantrelle::DestroyControls() {
    HexagonSlotMachine::DestroyControls();
    // The overlays and tiles point at the movies: they stop drawing them first.
    for (auto& column : cellOverlays_)
        for (VarnixMovingTexture& overlay : column)
            overlay.SetTexture(std::string());
    lightBeam_.SetTexture(std::string());
    // The text area goes before the font it points at.
    awardTextArea_.reset();
    awardFont_.reset();
    wildOverlayVideo_.reset();
    lightBeamVideo_.reset();
}

void HexagonSlotVantrelle::UnloadTextures() {
    HexagonSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager(); draw && !infoMetersTexture_.empty())
        draw->UnloadTexture(infoMetersTexture_);
    UnloadFeatureTextures();
}

void HexagonSlotVantrelle::UnloadFeatureTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // A name is empty until its load step has run, so stopping halfway through loading unloads
    // only what was named. A texture added to the feature steps needs its line here too.
    auto unload = [draw](const std::string& name) {
        if (!name.empty()) draw->UnloadTexture(name);
    };
    unload(sunPlateTexture_);
    unload(awardScreenTexture_);
    unload(bonusMetersTexture_);
    for (const std::string& name : liftTextures_)
        unload(name);
}

// --- tables ----------------------------------------------------------------------------------------------

void HexagonSlotVantrelle::LoadPayTable() {
    HexagonSlotMachine::LoadPayTable();
    for (int s = 0; s < V::SymbolCount; ++s) {
        for (int c = 0; c < MaxCountOfAKind; ++c)
            payTable_[s][c] = V::PayTable[s][c];
        symbolAchievements_[s] = V::SymbolAchievements[s];
    }
}

// Fills the strips for the current money world, with any nonzero moneyWorld_ choosing the dream
// strips. It has to run again after a change of world.
void HexagonSlotVantrelle::LoadReelStrips() {
    HexagonSlotMachine::LoadReelStrips();
    stripLength_ = V::StripLength;
    const auto& strips = moneyWorld_ != 0 ? V::DreamWorldStrips : V::RealWorldStrips;
    // The table lists only ListedStops symbols per reel and the modulo repeats them to fill the
    // strip. With 30 listed stops, for instance, stop 30 would show the symbol of stop 0 again.
    for (int r = 0; r < V::ColumnCount; ++r)
        for (int i = 0; i < V::StripLength; ++i)
            reelStrips_[r][i] = strips[r][i % V::ListedStops];
}

void HexagonSlotVantrelle::SwitchMoneyWorld() {
    // The engine's switch, then the new world's record (the one-feature reload).
    HexagonSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

// --- evaluation ---------------------------------------------------------------------------------------

bool HexagonSlotVantrelle::IsStickyWild(int column, int row) const {
    // The bounds are tested before the array is read, so a cell off the grid simply counts as not
    // sticky.
    return column >= 0 && column < ColumnCount && row >= 0 && row < CellsPerColumn && stickyWild_[column][row];
}

void HexagonSlotVantrelle::EvaluatePaylines() {
    // While a bonus is being settled the lines pay nothing; EvaluateScatters adds the single win
    // for the whole bonus in that pass.
    if (settlingRaBonus_) return;
    // The immediate payment replaces both line and scatter wins. EvaluateScatters makes the same
    // test and returns, so the two tests must stay in step or the spin would be paid twice.
    if (PaysRotationAtOnce()) {
        AddRotationBonusPaidAtOnce();
        return;
    }
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    for (int i = 0; i < lines; ++i) {
        std::list<ReelCell> cells;
        for (int c = 0; c < ColumnCount; ++c) {
            const int row = std::clamp<int32_t>(paylines_[i].rows[c], 0, CellsPerColumn - 1);
            // Works on a copy of the cell. Writing the WildQueen into liveReels_ would hide the
            // symbol beneath from the scatter count.
            ReelCell cell = liveReels_[c].cells[row];
            if (stickyWild_[c][row]) cell.symbol = V::WildQueen;
            cells.push_back(cell);
        }
        EvaluateLine(cells, i);
    }
}

// Follows the run from the first cell, letting wilds stand for other symbols but not for scatters.
// Two wilds, a symbol S, another wild and then something else give S with count 4, while wilds
// stays at 2 because only the leading wilds make a run of their own. The line pays the better of S
// four times and WildQueen twice, not both.
void HexagonSlotVantrelle::EvaluateLine(const std::list<ReelCell>& cells, int line) {
    if (cells.empty()) return;
    auto it = cells.begin();
    int symbol = it->symbol;
    int count = 1;
    int wilds = IsWild(symbol) ? 1 : 0;
    for (++it; it != cells.end(); ++it) {
        const int next = it->symbol;
        if (next == symbol) {
            ++count;
            if (IsWild(symbol)) ++wilds;
        } else if (IsWild(next) && !IsScatter(symbol)) {
            ++count;
        } else if (IsWild(symbol) && !IsScatter(next)) {
            symbol = next;
            ++count;
        } else {
            break;
        }
    }
    // A run of scatters earns nothing on a line; EvaluateScatters pays them wherever they stand.
    if (IsScatter(symbol)) return;
    // An all-wild run gets no symbol pay here, since the wild pay on the next line covers it.
    // Casting before the multiplication keeps the product in 64 bits.
    const int64_t symbolPay = IsWild(symbol) ? 0 : static_cast<int64_t>(GetPay(symbol, count)) * betPerLine_;
    const int64_t wildPay = wilds > 0 ? static_cast<int64_t>(GetPay(V::WildQueen, wilds)) * betPerLine_ : 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // On a tie the symbol's run is reported, as the wilds must pay strictly more. If both are
    // zero, no win is recorded.
    if (wildPay > symbolPay) {
        win.count = wilds;
        win.symbols = {V::WildQueen};
        win.amount = static_cast<int32_t>(wildPay);
    } else if (symbolPay > 0) {
        win.count = count;
        win.symbols = {symbol};
        win.amount = static_cast<int32_t>(symbolPay);
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    // Four of a kind uses the symbol's own number and five adds 8; a negative number means there
    // is no achievement. Wins in free spins do not count.
    if (!inFreeSpins_) {
        const int achievement = symbolAchievements_[win.symbols[0]];
        if (achievement >= 0 && win.count == 4) AwardAchievement(achievement);
        if (achievement >= 0 && win.count == 5) AwardAchievement(achievement + 8);
    }
    AddWin(win);
}

void HexagonSlotVantrelle::EvaluateScatters() {
    if (settlingRaBonus_) {
        // The flag is cleared straight after the check, so evaluating again during the same
        // settlement cannot add the bonus a second time.
        if (raBonusOwed_) AddWin(MakeFeatureWin(V::BonusRaHead));
        raBonusOwed_ = false;
        return;
    }
    if (PaysRotationAtOnce()) return;
    // The cells' own symbols: a sticky wild does not hide a scatter.
    const int scatters = CountSymbolOnReels(V::ScatterCat, false);
    // Scatters pay on the total bet: a pay of 2 with 10 lines at 3 credits gives 60. More than
    // five are paid as five, though the win record keeps the real count.
    const int64_t amount =
        static_cast<int64_t>(GetPay(V::ScatterCat, std::min(scatters, 5))) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = scatters;
    win.symbols = {V::ScatterCat};
    win.amount = static_cast<int32_t>(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    if (!inFreeSpins_ && scatters == 4) AwardAchievement(V::AchievementFourScatters);
    if (!inFreeSpins_ && scatters == 5) AwardAchievement(V::AchievementFiveScatters);
    AddWin(win);
}

// Prices a set of stops as if they came up on a fresh spin. Sticky wilds left in play would change
// the line wins, and a settlement in progress would make EvaluatePaylines return empty-handed, so
// both are put aside, the base evaluation runs, and both are restored. An early return added in
// between would leave the wilds cleared and pricingStops_ set.
int64_t HexagonSlotVantrelle::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    bool sticky[ColumnCount][CellsPerColumn];
    // Treats the two-dimensional array as one block of ColumnCount * CellsPerColumn flags, so the
    // local copy must have the same dimensions as the member.
    std::copy(&stickyWild_[0][0], &stickyWild_[0][0] + ColumnCount * CellsPerColumn, &sticky[0][0]);
    std::fill(&stickyWild_[0][0], &stickyWild_[0][0] + ColumnCount * CellsPerColumn, false);
    const bool settling = std::exchange(settlingRaBonus_, false);
    pricingStops_ = true;
    const int64_t total = HexagonSlotMachine::EvaluateStops(stops, betPerLine, lines);
    pricingStops_ = false;
    settlingRaBonus_ = settling;
    std::copy(&sticky[0][0], &sticky[0][0] + ColumnCount * CellsPerColumn, &stickyWild_[0][0]);
    return total;
}

// Counts winnings over every combination of the kept stops without playing them. The ordinary
// result is computed for all stops, the share of those that open the rotation bonus is taken out,
// and the pay of the rotated positions is added in its place.
ExactPaybackResult HexagonSlotVantrelle::ExactBaseGame(HexagonSlotVantrelle& machine, int betPerLine, int lines,
                                                       const std::vector<std::vector<bool>>& kept) {
    const ExactPaybackTables tables =
        ExactPayback::Restricted(ExactPayback::TablesOf(machine, betPerLine, lines), kept);
    const V::Cell centre = V::CentreCell;
    // The rotation bonus's stops: the head on the centre cell (only the centre's column holds it).
    std::vector<std::vector<bool>> opens(tables.columns.size());
    // Builds a keep mask in which the centre column passes only the stops with the bonus head on
    // the centre cell. The other columns pass all their stops, as they do not affect whether the
    // bonus opens.
    for (size_t c = 0; c < tables.columns.size(); ++c)
        for (const std::vector<int32_t>& column : tables.columns[c])
            opens[c].push_back(
                static_cast<int>(c) != centre.column ||
                (static_cast<size_t>(centre.row) < column.size() && column[centre.row] == V::BonusRaHead));
    ExactPaybackResult result = ExactPayback::Compute(tables);
    const ExactPaybackTables opening = ExactPayback::Restricted(tables, opens);
    const ExactPaybackResult unrotated = ExactPayback::Compute(opening);
    // Bonus stops pay through the rotations and not as an ordinary spin, so leaving these amounts
    // in would count them twice.
    result.lineWon -= unrotated.lineWon;
    result.scatterWon -= unrotated.scatterWon;

    // Where the twelve rotations put each cell's symbol: after k rotations ring position p shows what
    // position p - k showed; the other cells keep theirs, the centre reads as the WildQueen.
    int ringPosition[ColumnCount][CellsPerColumn];
    // A position of -1 marks a cell that does not turn.
    for (auto& column : ringPosition)
        std::fill(std::begin(column), std::end(column), -1);
    for (int p = 0; p < V::RingSize; ++p)
        ringPosition[V::Ring[p].column][V::Ring[p].row] = p;
    const int columns = static_cast<int>(opening.columns.size());
    int64_t rotationWon = 0;
    // Starts at one because the position before the first turn is not paid by the rotations.
    for (int k = 1; k <= V::Rotations; ++k)
        for (size_t line = 0; line < opening.lineCells.size(); ++line) {
            // Each cell of the line: the column and row whose symbol it shows after k rotations.
            std::vector<std::pair<int, int>> sources;
            for (int c = 0; c < columns; ++c) {
                const int row = opening.lineCells[line][c];
                const int p = row >= 0 && row < CellsPerColumn ? ringPosition[c][row] : -1;
                if (p < 0) {
                    sources.push_back({c, row});
                } else {
                    // In C++ the remainder of a negative number is negative, hence the added
                    // RingSize. With a ring of 12, position 2 after 5 turns gives -3, then 9: the
                    // cell shows what position 9 showed at the start.
                    const V::Cell from = V::Ring[((p - k) % V::RingSize + V::RingSize) % V::RingSize];
                    sources.push_back({from.column, from.row});
                }
            }
            // The line's symbols, column by column of their sources: each source column's stops
            // grouped by the symbols they show in the line's cells, every group paid once.
            std::vector<std::vector<std::pair<std::vector<int32_t>, int64_t>>> groups(columns);
            std::vector<std::vector<size_t>> cellsOf(columns);
            // The centre cell is left out of the lists, so no column overwrites the WildQueen that
            // symbols is filled with below.
            for (size_t i = 0; i < sources.size(); ++i)
                if (!(sources[i].first == centre.column && sources[i].second == centre.row))
                    cellsOf[sources[i].first].push_back(i);
            // A column that supplies no cell to the line cannot change its pay, so its stops only
            // multiply the number of ways: two such columns of 30 stops give 900.
            int64_t untouched = 1;
            for (int c = 0; c < columns; ++c) {
                if (cellsOf[c].empty()) {
                    untouched *= static_cast<int64_t>(opening.columns[c].size());
                    continue;
                }
                // Stops that show the same symbols in the cells concerned are merged, so 40 alike
                // cost one evaluation with weight 40.
                std::map<std::vector<int32_t>, int64_t> counts;
                for (const std::vector<int32_t>& column : opening.columns[c]) {
                    std::vector<int32_t> shown;
                    for (size_t i : cellsOf[c]) {
                        const size_t row = static_cast<size_t>(sources[i].second);
                        // A row outside the column reads as -1. That covers negative rows too,
                        // because the cast to size_t turns them into huge values.
                        shown.push_back(row < column.size() ? column[row] : -1);
                    }
                    ++counts[shown];
                }
                groups[c].assign(counts.begin(), counts.end());
            }
            std::vector<int32_t> symbols(sources.size(), V::WildQueen);
            // Walks the columns recursively, multiplying the weights of the chosen groups, and at
            // the end pays the completed line once for all the combinations it stands for. Nothing
            // needs undoing on the way back, since each group overwrites its column's cells before
            // going deeper. The lambda calls itself through the captured variable, so it needs the
            // std::function type and not auto.
            std::function<void(int, int64_t)> pay = [&](int c, int64_t weight) {
                if (c == columns) {
                    rotationWon += weight * opening.linePay(symbols, static_cast<int>(line));
                    return;
                }
                if (cellsOf[c].empty()) {
                    pay(c + 1, weight);
                    return;
                }
                for (const auto& [shown, count] : groups[c]) {
                    for (size_t j = 0; j < cellsOf[c].size(); ++j)
                        symbols[cellsOf[c][j]] = shown[j];
                    pay(c + 1, weight * count);
                }
            };
            pay(0, untouched);
        }
    // The first rotation's scatters: the ring's symbols stay in view, so the count is the stops' own.
    std::vector<int64_t> scatterWays(1, 1);
    // Builds the number of stop combinations for each scatter total, one column at a time,
    // starting from one way to have none. A column whose three stops show 0, 0 and 1 scatters
    // turns {1} into {2, 1}; a second one like it gives {4, 4, 1}, which adds up to the 9
    // combinations.
    for (int c = 0; c < columns; ++c) {
        std::vector<int64_t> next;
        for (size_t i = 0; i < opening.columns[c].size(); ++i) {
            const size_t n = static_cast<size_t>(std::max(opening.scatterCounts[c][i], 0));
            for (size_t had = 0; had < scatterWays.size(); ++had) {
                if (next.size() <= had + n) next.resize(had + n + 1, 0);
                next[had + n] += scatterWays[had];
            }
        }
        scatterWays = std::move(next);
    }
    for (size_t n = 0; n < scatterWays.size(); ++n)
        rotationWon += scatterWays[n] * opening.scatterPay(static_cast<int>(n));
    // Everything the rotations win, lines included, is reported under scatterWon, so lineWon
    // covers only spins that do not open the bonus.
    result.scatterWon += rotationWon;
    return result;
}

WinRecord HexagonSlotVantrelle::MakeFeatureWin(int symbol) {
    WinRecord record = HexagonSlotMachine::MakeFeatureWin(symbol);
    // Only the caption differs from the base record; it shows the accumulated bonus total and
    // ignores other feature symbols.
    if (IsInGameBonusSymbol(symbol))
        record.text = "Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// Sticky wilds last until the next spin starts. The flags drop at once, so the new result is not
// evaluated with them, while the overlays take 250 to fade from whatever alpha they have, which
// avoids a jump in brightness.
void HexagonSlotVantrelle::OnSpinStarted() {
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row) {
            stickyWild_[c][row] = false;
            cellOverlays_[c][row].FadeFromTo(cellOverlays_[c][row].GetAlpha(), 0.0f, 250);
        }
}

std::string HexagonSlotVantrelle::GetSpinMessage() {
    return V::SpinMessages[RandomUInt32() % V::SpinMessageCount];
}

// Gives the prepared stop when the chosen outcome covers this reel, otherwise a random one. Both
// indexes are checked before the table is read, and a negative entry leaves the reel to chance.
// The modulo handles the strip's end: on a strip of 30 stops, a listed 29 becomes 0.
int HexagonSlotVantrelle::GetForcedStop(int reel) {
    const int length = StripLength();
    const int outcome = forcedOutcome_ - V::FirstForcedOutcome;
    if (reel >= 0 && reel < V::ColumnCount && outcome >= 0 && outcome < V::ForcedOutcomeCount &&
        V::ForcedStops[outcome][reel] >= 0)
        return (V::ForcedStops[outcome][reel] + 1) % length; // the engine wants the stop shown in row 1
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
}

std::string HexagonSlotVantrelle::GetLineMarkerName(int line) {
    return std::string(GfxFolder) + "Skittles/" + std::to_string(line + 1) + ".png";
}

// --- leaving ----------------------------------------------------------------------------------------------

bool HexagonSlotVantrelle::IsRotationBonusRunning() const {
    // Both conditions are needed: the feature mode must be the rotation and its own state must
    // have left idle.
    return featureMode_ == FeatureModeRaRotation && raBonusState_ != RaBonusIdle;
}

bool HexagonSlotVantrelle::PlayOwedFeatureAtOnce() {
    return PlayRotationBonusAtOnce();
}

// --- sounds -----------------------------------------------------------------------------------------------

std::string HexagonSlotVantrelle::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("VantrelleIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("VantrelleLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("VantrelleReelStop.ogg");
    // The empty string tells the caller that this machine has no file for the sound type.
    default:
        return std::string();
    }
}

std::string HexagonSlotVantrelle::GetReelSpinLoopName() {
    return Sound("VantrelleStoryboard.ogg");
}

std::string HexagonSlotVantrelle::GetWildWinSoundName() {
    return Sound("VantrelleWildQueen.ogg");
}

std::string HexagonSlotVantrelle::GetFeatureSymbolSoundName(int symbol) {
    return IsInGameBonusSymbol(symbol) ? Sound("VantrelleBonus.ogg") : std::string();
}

// Picks the sound of the largest win that has one, and stays silent in free spins. The strict
// comparison keeps the earlier win when amounts are equal.
std::string HexagonSlotVantrelle::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        const bool sounds = (win.kind == WinKindPayline && symbol >= 0 && symbol < V::SymbolCount &&
                             V::WinSoundNames[symbol][0] != '\0') ||
                            (win.kind == WinKindScatterAnywhere && IsScatter(symbol));
        if (sounds && (!best || win.amount > best->amount)) best = &win;
    }
    if (!best || best->amount <= 0) return std::string();
    // Calling this has a side effect: when a wild gives the best win, wildWin_ is cleared, so it
    // should not be used as a plain query.
    if (IsWild(best->symbols[0])) wildWin_ = 0;
    return Sound(V::WinSoundNames[best->symbols[0]]);
}

void HexagonSlotVantrelle::ResetCreditCounter() {
    // The base reset goes first; otherwise it could overwrite the sounds chosen below.
    HexagonSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("VantrelleStinger.ogg");
    creditCounter_.loopSoundName = Sound("VantrelleCounterLoop1.ogg");
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built on the first call and kept for the rest of the run. The values are matched to the
    // fields of WinStingerSounds by position, so reordering that struct would silently swap loops,
    // lengths and stingers of the same type.
    static const WinStingerSounds sounds{Sound("VantrelleLargeJackLoop.ogg"),
                                         508.0,
                                         Sound("VantrelleLargeJackStinger.ogg"),
                                         Sound("VantrelleSmallJackLoop.ogg"),
                                         545.0,
                                         Sound("VantrelleSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("VantrelleCounterLoop"), 3),
                                         {Sound("VantrelleStinger.ogg")},
                                         500.0};
    return sounds;
}

} // namespace

void HexagonSlotVantrelle::PlayWinStinger() {
    // New streams on the chosen names.
    PlayCounterStinger({CounterStingerOptions::FreeSpinsEngineCounter, true, true}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ---------------------------------------------------------------------------------------

void HexagonSlotVantrelle::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void HexagonSlotVantrelle::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

// Has to be called while inGameBonusTotal_ still holds the finished bonus, since both the
// statistics and the achievement for a big bonus read it.
void HexagonSlotVantrelle::RecordRaBonusStats() {
    RecordFeatureRound(FeatureStatsRecord::FirstOffset, inGameBonusTotal_);
    if (bonusRounds_ < 255) ++bonusRounds_; // one byte of the record: it stops instead of wrapping
    // The thresholds use >=, so the award is requested again on each later bonus. Stopping the
    // count at 255 does not affect them.
    if (bonusRounds_ >= 10) AwardAchievement(V::AchievementTenRotationBonuses);
    if (bonusRounds_ >= 25) AwardAchievement(V::AchievementTwentyFiveRotationBonuses);
    if (inGameBonusTotal_ >= V::BigRotationBonusCredits) AwardAchievement(V::AchievementBigRotationBonus);
    // Comes last so that the session copy includes the round just counted.
    CopyProgressToSession();
}
