#pragma once
// The working of the base game's exact payback (BaseGameExact) of every machine with a benchmark,
// given once for the machine's benchmark (bench/<Title>Bench.cpp) and for the test that holds each
// working to EvaluateStops on every stop set the pricing plays. `<Title><Machine>()` is the working
// on the class `Machine`; by default the class the test builds with it (Entries()): the registered
// class or, where the benchmark measures one that changes what a spin pays (a multiplier held, a
// frame or ring switched off, a scatter pay given a row, a hand pay left out), that class, defined
// here. A benchmark whose own class only loads one money world's strips names it. Each working says
// the rules the stops fix that the machine's tables cannot say alone.
#include "bench/BaseGameExact.h"
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"
#include "machines/downloads/Crostell/VideoSlotCrostell.h"
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"
#include "machines/downloads/Istermere/VideoSlotIstermere.h"
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"
#include "machines/downloads/Marloch/VideoSlotMarloch.h"
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/downloads/Omvelle/VideoSlotOmvelle.h"
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"
#include "machines/downloads/Quillon/VideoSlotQuillon.h"
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"
#include "machines/downloads/Strevan/VideoSlotStrevan.h"
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"
#include "machines/downloads/Torvik/VideoSlotTorvik.h"
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"
#include "machines/downloads/Velloran/VideoSlotVelloran.h"
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"
#include "machines/edition/Crandle/VideoSlotCrandle.h"
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"
#include "machines/edition/Oskarind/VideoSlotOskarind.h"
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaine.h"
#include "machines/edition/Tessivar/VideoSlotTessivar.h"
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "machines/edition/Vandrix/VideoSlotVandrix.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"

#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace BaseGameExacts {

using SlotMachineBenchmarks::BaseGameExact;
using SlotMachineBenchmarks::BaseGameExactEntry;
using SlotMachineBenchmarks::ExactFrom;
using SlotMachineBenchmarks::StopMarks;

// Every spin draws reel 2's, 3's and 4's wild multipliers (1, 2 or 3, equally likely): the figure is
// the tables' figure averaged over the 27 equally likely triples.
class AbrethinForPayback : public VideoSlotAbrethinRemastered {
public:
    using VideoSlotAbrethinRemastered::VideoSlotAbrethinRemastered;
    void SetMultipliers(int reel2, int reel3, int reel4) {
        wildMultipliers_[1] = reel2;
        wildMultipliers_[2] = reel3;
        wildMultipliers_[3] = reel4;
    }
};
template <class Machine = AbrethinForPayback> BaseGameExact<Machine> AbrethinRemastered() {
    constexpr int N = VideoSlotAbrethinRemasteredTables::MultiplierCount;
    BaseGameExact<Machine> exact{VideoSlotAbrethinRemasteredTables::LineCount};
    exact.drawnStates = N * N * N;
    exact.setDrawnState = [](Machine& m, int state) {
        m.SetMultipliers(1 + state % N, 1 + state / N % N, 1 + state / (N * N));
        return 1.0 / (N * N * N);
    };
    return exact;
}

template <class Machine = VideoSlotAmbroseth> BaseGameExact<Machine> Ambroseth() {
    return {VideoSlotAmbrosethTables::LineCount};
}

template <class Machine = VideoSlotAshmeric> BaseGameExact<Machine> Ashmeric() {
    return {VideoSlotAshmericTables::LineCount};
}

template <class Machine = VideoSlotBastrel> BaseGameExact<Machine> Bastrel() {
    return {VideoSlotBastrelTables::LineCount};
}

template <class Machine = VideoSlotBeldrossa> BaseGameExact<Machine> Beldrossa() {
    return {VideoSlotBeldrossaTables::LineCount};
}

// The machine without its hand pay, for spins on a billion credits. The wild walk a Wild on reel 1
// opens where a reel-5 mark lies in the window is priced from the 64 marks each spin draws as it
// starts (its 15 steps are no column of a reel): the figure is read with no stop marked, the base
// game alone, and the marks are put back after.
class BindlemarForPayback : public VideoSlotBindlemar {
public:
    using VideoSlotBindlemar::VideoSlotBindlemar;
    bool NeedsHandPay() override { return false; }
};
template <class Machine = BindlemarForPayback> BaseGameExact<Machine> Bindlemar() {
    BaseGameExact<Machine> exact{VideoSlotBindlemarTables::LineCount};
    auto saved = std::make_shared<std::vector<int64_t>>();
    exact.drawnStates = 1;
    exact.setDrawnState = [saved](Machine& m, int) {
        if (saved->empty()) *saved = m.GetSpinPriceState();
        m.SetSpinPriceState(std::vector<int64_t>(static_cast<size_t>(VideoSlotBindlemarTables::StripLength), 0));
        return 1.0;
    };
    exact.endDrawnStates = [saved](Machine& m) {
        if (!saved->empty()) m.SetSpinPriceState(*saved);
        saved->clear();
    };
    return exact;
}

template <class Machine = VideoSlotBrackwen> BaseGameExact<Machine> Brackwen() {
    return {VideoSlotBrackwenTables::LineCount};
}

template <class Machine = VideoSlotBrenlock> BaseGameExact<Machine> Brenlock() {
    return {VideoSlotBrenlockTables::LineCount};
}

template <class Machine = VideoSlotBrimmock> BaseGameExact<Machine> Brimmock() {
    return {VideoSlotBrimmockTables::LineCount};
}

template <class Machine = VideoSlotBrontavel> BaseGameExact<Machine> Brontavel() {
    return {VideoSlotBrontavelTables::LineCount};
}

template <class Machine = VideoSlotCaldrex> BaseGameExact<Machine> Caldrex() {
    return {VideoSlotCaldrexTables::LineCount};
}

template <class Machine = VideoSlotCaldrex2> BaseGameExact<Machine> Caldrex2() {
    return {VideoSlotCaldrex2Tables::LineCount};
}

template <class Machine = VideoSlotCallisvane> BaseGameExact<Machine> Callisvane() {
    return {VideoSlotCallisvaneTables::LineCount};
}

// Stop 12 of every reel is drawn again at each spin (a Wild 33 times in 100 in the Real World, 66 in
// the Dream World, else a Ten): the figure weighs the tables' figure of each of the 32 Wild-or-Ten
// readings of the five reels by its odds. The spy run, priced from the shared spy map, is read with no
// stop of the map marked (the base game alone); the map is put back after.
class CalloquinForPayback : public VideoSlotCalloquinRemastered {
public:
    using VideoSlotCalloquinRemastered::VideoSlotCalloquinRemastered;
    void SetSwitchingStop(int reel, int symbol) {
        reelStrips_[reel][VideoSlotCalloquinRemasteredTables::SwitchingStop] = symbol;
    }
};
template <class Machine = CalloquinForPayback> BaseGameExact<Machine> CalloquinRemastered() {
    namespace T = VideoSlotCalloquinRemasteredTables;
    BaseGameExact<Machine> exact{T::LineCount};
    exact.drawnStates = 1 << T::ReelCount;
    auto saved = std::make_shared<std::vector<int64_t>>();
    exact.setDrawnState = [saved](Machine& m, int pattern) {
        // The state: the five switching stops, then the spy map.
        std::vector<int64_t> state = m.GetSpinPriceState();
        if (saved->empty()) *saved = state;
        std::fill(state.begin() + T::ReelCount, state.end(), 0);
        m.SetSpinPriceState(state);
        const int world = m.GetMoneyWorld() == DreamWorld ? 1 : 0;
        const double wild = static_cast<double>(T::SwitchingStopWildOdds[world]) / 100.0;
        double chance = 1.0;
        for (int reel = 0; reel < T::ReelCount; ++reel) {
            const bool isWild = (pattern >> reel) & 1;
            m.SetSwitchingStop(reel, isWild ? T::SymbolWild : T::SymbolTen);
            chance *= isWild ? wild : 1.0 - wild;
        }
        return chance;
    };
    exact.endDrawnStates = [saved](Machine& m) {
        m.LoadReelStrips();
        if (saved->empty()) return;
        std::vector<int64_t> state = m.GetSpinPriceState();
        std::copy(saved->begin() + T::ReelCount, saved->end(), state.begin() + T::ReelCount);
        m.SetSpinPriceState(state);
        saved->clear();
    };
    return exact;
}

template <class Machine = VideoSlotCambrisk> BaseGameExact<Machine> Cambrisk() {
    return {VideoSlotCambriskTables::LineCount};
}

// The benchmark's machine: one money world's strips whatever the seat's money world.
template <int World> class CrandleBaseGame : public VideoSlotCrandle {
public:
    explicit CrandleBaseGame(VarnixGameEventListener* host) : VideoSlotCrandle(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's strips whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotCrandle::LoadReelStrips();
        const auto& strips = World == DreamWorld ? VideoSlotCrandleTables::BaseStripsDreamWorld
                                                 : VideoSlotCrandleTables::BaseStripsRealWorld;
        for (int r = 0; r < VideoSlotCrandleTables::ReelCount; ++r)
            for (int i = 0; i < VideoSlotCrandleTables::StripLength; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
};
template <class Machine = VideoSlotCrandle> BaseGameExact<Machine> Crandle() {
    return {VideoSlotCrandleTables::LineCount};
}

template <class Machine = VideoSlotCravennel> BaseGameExact<Machine> Cravennel() {
    return {VideoSlotCravennelTables::LineCount};
}

template <class Machine = VideoSlotCrostell> BaseGameExact<Machine> Crostell() {
    return {VideoSlotCrostellTables::LineCount};
}

template <class Machine = VideoSlotDessimer> BaseGameExact<Machine> Dessimer() {
    return {VideoSlotDessimerTables::LineCount};
}

// The benchmark's machine: one money world's strips whatever the seat's money world.
template <int World> class DidivizadevBaseGame : public VideoSlotDidivizadev {
public:
    explicit DidivizadevBaseGame(VarnixGameEventListener* host) : VideoSlotDidivizadev(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's strips whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotDidivizadev::LoadReelStrips();
        const auto& strips = World == DreamWorld ? VideoSlotDidivizadevTables::BaseStripsDreamWorld
                                                 : VideoSlotDidivizadevTables::BaseStripsRealWorld;
        for (int r = 0; r < VideoSlotDidivizadevTables::ReelCount; ++r)
            for (int i = 0; i < VideoSlotDidivizadevTables::StripLength; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
};
template <class Machine = VideoSlotDidivizadev> BaseGameExact<Machine> Didivizadev() {
    return {VideoSlotDidivizadevTables::LineCount};
}

template <class Machine = MechanicalSlotDravennik> BaseGameExact<Machine> Dravennik() {
    return {MechanicalSlotDravennikTables::LineCount};
}

template <class Machine = VideoSlotDrovecantRemastered> BaseGameExact<Machine> DrovecantRemastered() {
    return {VideoSlotDrovecantRemasteredTables::LineCount};
}

template <class Machine = VideoSlotDulgarth> BaseGameExact<Machine> Dulgarth() {
    return {VideoSlotDulgarthTables::LineCount};
}

// The walk of every combination through EvaluateStops (it pays its lines on the reel cells).
template <class Machine = MechanicalSlotDunmorrow> BaseGameExact<Machine> Dunmorrow() {
    BaseGameExact<Machine> exact{MechanicalSlotDunmorrowTables::LineCount};
    exact.from = ExactFrom::Walk;
    return exact;
}

template <class Machine = VideoSlotDunvarrow> BaseGameExact<Machine> Dunvarrow() {
    return {VideoSlotDunvarrowTables::LineCount};
}

template <class Machine = VideoSlotEnnisk> BaseGameExact<Machine> Ennisk() {
    return {VideoSlotEnniskTables::LineCount};
}

template <class Machine = VideoSlotErrisketh> BaseGameExact<Machine> Errisketh() {
    return {VideoSlotErriskethTables::LineCount};
}

template <class Machine = VideoSlotFarrowind> BaseGameExact<Machine> Farrowind() {
    return {VideoSlotFarrowindTables::LineCount};
}

template <class Machine = VideoSlotFennimar> BaseGameExact<Machine> Fennimar() {
    return {VideoSlotFennimarTables::LineCount};
}

template <class Machine = VideoSlotFerrowick> BaseGameExact<Machine> Ferrowick() {
    return {VideoSlotFerrowickTables::LineCount};
}

// The machine with its wild multiplier held at one value (the spin still makes its draw): the
// benchmark measures each multiplier apart and prints their mean.
template <int Multiplier> class FlimmetAtMultiplier : public VideoSlotFlimmet {
public:
    explicit FlimmetAtMultiplier(VarnixGameEventListener* host) : VideoSlotFlimmet(host) {
        wildMultiplier_ = Multiplier;
    }
    void ResetMachineState() override {
        VideoSlotFlimmet::ResetMachineState();
        wildMultiplier_ = Multiplier;
    }
    void OnSpinStarted() override {
        VideoSlotFlimmet::OnSpinStarted();
        wildMultiplier_ = Multiplier;
    }
};
template <class Machine> BaseGameExact<Machine> Flimmet() {
    return {VideoSlotFlimmetTables::LineCount};
}

// The machine as the payback sees it: no evaluation pays the scatter row of its pay table, so the
// exact figure takes no scatter pay (the walk of the tables reads scatters through GetScatterSymbol).
class FobrinetLinesOnly : public VideoSlotFobrinet {
public:
    using VideoSlotFobrinet::VideoSlotFobrinet;
    int GetScatterSymbol() override { return -1; }
};
template <class Machine = FobrinetLinesOnly> BaseGameExact<Machine> Fobrinet() {
    return {VideoSlotFobrinetTables::LineCount};
}

template <class Machine = VideoSlotFrellisk> BaseGameExact<Machine> Frellisk() {
    return {VideoSlotFrelliskTables::LineCount};
}

template <class Machine = VideoSlotGallivrin> BaseGameExact<Machine> Gallivrin() {
    return {VideoSlotGallivrinTables::LineCount};
}

template <class Machine = VideoSlotGilvane> BaseGameExact<Machine> Gilvane() {
    return {VideoSlotGilvaneTables::LineCount};
}

template <class Machine = VideoSlotGorvessa> BaseGameExact<Machine> Gorvessa() {
    return {VideoSlotGorvessaTables::LineCount};
}

template <class Machine = VideoSlotGravenor> BaseGameExact<Machine> Gravenor() {
    return {VideoSlotGravenorTables::LineCount};
}

template <class Machine = VideoSlotGrisembre> BaseGameExact<Machine> Grisembre() {
    return {VideoSlotGrisembreTables::LineCount};
}

template <class Machine = VideoSlotHarrowel> BaseGameExact<Machine> Harrowel() {
    return {VideoSlotHarrowelTables::LineCount};
}

// A wild in view on reel 2 or 4 turns the whole reel wild for the spin's lines.
template <class Machine = VideoSlotHasketh> BaseGameExact<Machine> Hasketh() {
    BaseGameExact<Machine> exact{VideoSlotHaskethTables::LineCount};
    exact.transform = VideoSlotHasketh::FullReelWildColumn;
    return exact;
}

template <class Machine = VideoSlotHaverelRemastered> BaseGameExact<Machine> HaverelRemastered() {
    return {VideoSlotHaverelRemasteredTables::LineCount};
}

// The red carpet's celebrity pays, fixed by the stops (VideoSlotHemberlin::ExactBaseGame).
template <class Machine = VideoSlotHemberlin> BaseGameExact<Machine> Hemberlin() {
    BaseGameExact<Machine> exact{VideoSlotHemberlinTables::LineCount};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        return VideoSlotHemberlin::ExactBaseGame(m, 1, lines, kept);
    };
    return exact;
}

class HesterwickBenchMachine : public VideoSlotHesterwick {
public:
    using VideoSlotHesterwick::VideoSlotHesterwick;
    void BeginStatsSession() override {
        VideoSlotHesterwick::BeginStatsSession();
        if (bingoState_ != BingoPickNumbers) return;
        OnLuckyNumbersPlay();
        bingoState_ = BingoIdle;
        EnableGroup(mainControls_.get(), true);
    }
};
template <class Machine = HesterwickBenchMachine> BaseGameExact<Machine> Hesterwick() {
    return {VideoSlotHesterwickTables::LineCount};
}

template <class Machine = VideoSlotIstermere> BaseGameExact<Machine> Istermere() {
    return {VideoSlotIstermereTables::LineCount};
}

template <class Machine = VideoSlotKelfisk> BaseGameExact<Machine> Kelfisk() {
    return {VideoSlotKelfiskTables::LineCount};
}

template <class Machine = VideoSlotKelvarro> BaseGameExact<Machine> Kelvarro() {
    return {VideoSlotKelvarroTables::LineCount};
}

template <class Machine = VideoSlotKelvash> BaseGameExact<Machine> Kelvash() {
    return {VideoSlotKelvashTables::LineCount};
}

// The zodiac jackpot of five Constellations, at the jackpot the machine stands at
// (VideoSlotKestrevan::ExactBaseGame).
template <class Machine = VideoSlotKestrevan> BaseGameExact<Machine> Kestrevan() {
    BaseGameExact<Machine> exact{VideoSlotKestrevanTables::LineCount};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        return VideoSlotKestrevan::ExactBaseGame(m, 1, lines, m.MetJackpot(), kept);
    };
    return exact;
}

template <class Machine = VideoSlotKinmoral> BaseGameExact<Machine> Kinmoral() {
    return {VideoSlotKinmoralTables::LineCount};
}

template <class Machine = VideoSlotLantroveRemastered> BaseGameExact<Machine> LantroveRemastered() {
    return {VideoSlotLantroveRemasteredTables::LineCount};
}

template <class Machine = VideoSlotLurmont> BaseGameExact<Machine> Lurmont() {
    return {VideoSlotLurmontTables::LineCount};
}

// A lobster on reel 2 or 4 turns its reel wild but for the stops that open the bonus game
// (VideoSlotMarloch::ExactBaseGame).
template <class Machine = VideoSlotMarloch> BaseGameExact<Machine> Marloch() {
    BaseGameExact<Machine> exact{VideoSlotMarlochTables::LineCount};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        return VideoSlotMarloch::ExactBaseGame(m, 1, lines, kept);
    };
    return exact;
}

template <class Machine = MechanicalSlotMarrowfen> BaseGameExact<Machine> Marrowfen() {
    return {MechanicalSlotMarrowfen::Lines};
}

template <class Machine = VideoSlotMordrevik> BaseGameExact<Machine> Mordrevik() {
    return {VideoSlotMordrevikTables::LineCount};
}

template <class Machine = VideoSlotMurtisk> BaseGameExact<Machine> Murtisk() {
    return {VideoSlotMurtiskTables::LineCount};
}

template <class Machine = VideoSlotNarrowick> BaseGameExact<Machine> Narrowick() {
    return {VideoSlotNarrowickTables::LineCount};
}

template <class Machine = VideoSlotNimbrecht> BaseGameExact<Machine> Nimbrecht() {
    return {VideoSlotNimbrechtTables::LineCount};
}

template <class Machine = VideoSlotNorrevale> BaseGameExact<Machine> Norrevale() {
    return {VideoSlotNorrevaleTables::LineCount};
}

template <class Machine = VideoSlotOmbrathe> BaseGameExact<Machine> Ombrathe() {
    return {VideoSlotOmbratheTables::LineCount};
}

template <class Machine = VideoSlotOmvelle> BaseGameExact<Machine> Omvelle() {
    return {VideoSlotOmvelle::Lines};
}

// The line evaluation reads the wild trigger as the wild: so do the columns.
template <class Machine = VideoSlotOrthelm> BaseGameExact<Machine> Orthelm() {
    BaseGameExact<Machine> exact{VideoSlotOrthelmTables::LineCount};
    exact.transform = [](int, int, std::vector<int32_t>& column) {
        for (int32_t& symbol : column)
            if (symbol == VideoSlotOrthelmTables::SymbolWildTrigger) symbol = VideoSlotOrthelmTables::SymbolWild;
    };
    return exact;
}

// The walk of every combination through EvaluateStops (it pays its lines on the reel cells).
template <class Machine = MechanicalSlotOrvennes> BaseGameExact<Machine> Orvennes() {
    BaseGameExact<Machine> exact{MechanicalSlotOrvennesTables::LineCount};
    exact.from = ExactFrom::Walk;
    return exact;
}

template <class Machine = VideoSlotOskarind> BaseGameExact<Machine> Oskarind() {
    return {25};
}

template <class Machine = VideoSlotOstavin> BaseGameExact<Machine> Ostavin() {
    return {VideoSlotOstavinTables::LineCount};
}

template <class Machine = VideoSlotOstrebel> BaseGameExact<Machine> Ostrebel() {
    return {VideoSlotOstrebelTables::LineCount};
}

template <class Machine = VideoSlotPantoric> BaseGameExact<Machine> Pantoric() {
    BaseGameExact<Machine> exact{VideoSlotPantoricTables::LineCount};
    exact.transform = VideoSlotPantoric::FullReelWildColumn;
    return exact;
}

template <class Machine = VideoSlotPestrova> BaseGameExact<Machine> Pestrova() {
    return {VideoSlotPestrovaTables::LineCount};
}

template <class Machine = VideoSlotPivarne> BaseGameExact<Machine> Pivarne() {
    return {VideoSlotPivarneTables::LineCount};
}

template <class Machine = MechanicalSlotPlimsover> BaseGameExact<Machine> Plimsover() {
    return {MechanicalSlotPlimsover::Lines};
}

template <class Machine = VideoSlotPloderin> BaseGameExact<Machine> Ploderin() {
    return {VideoSlotPloderinTables::LineCount};
}

template <class Machine = VideoSlotPlovarin> BaseGameExact<Machine> Plovarin() {
    return {VideoSlotPlovarinTables::LineCount};
}

template <class Machine = VideoSlotPoltravey> BaseGameExact<Machine> Poltravey() {
    BaseGameExact<Machine> exact{VideoSlotPoltraveyTables::LineCount};
    exact.transform = VideoSlotPoltravey::DiamondDropColumn;
    return exact;
}

template <class Machine = VideoSlotPomeret> BaseGameExact<Machine> Pomeret() {
    BaseGameExact<Machine> exact{VideoSlotPomeretTables::LineCount};
    exact.transform = VideoSlotPomeret::WildReelColumn;
    return exact;
}

template <class Machine = VideoSlotPomfrett> BaseGameExact<Machine> Pomfrett() {
    return {VideoSlotPomfrettTables::LineCount};
}

template <class Machine = VideoSlotQuarrowen> BaseGameExact<Machine> Quarrowen() {
    return {VideoSlotQuarrowenTables::LineCount};
}

template <class Machine = VideoSlotQuavenor> BaseGameExact<Machine> Quavenor() {
    return {VideoSlotQuavenorTables::LineCount};
}

template <class Machine = VideoSlotQuenderlin> BaseGameExact<Machine> Quenderlin() {
    return {VideoSlotQuenderlinTables::LineCount};
}

template <class Machine = VideoSlotQuilbray> BaseGameExact<Machine> Quilbray() {
    return {VideoSlotQuilbrayTables::LineCount};
}

template <class Machine = VideoSlotQuillon> BaseGameExact<Machine> Quillon() {
    return {VideoSlotQuillonTables::LineCount};
}

template <class Machine = VideoSlotRavolet> BaseGameExact<Machine> Ravolet() {
    return {VideoSlotRavoletTables::LineCount};
}

template <class Machine = VideoSlotRevereraz> BaseGameExact<Machine> Revereraz() {
    return {VideoSlotRevererazTables::LineCount};
}

template <class Machine = VideoSlotSallowin> BaseGameExact<Machine> Sallowin() {
    return {VideoSlotSallowinTables::LineCount};
}

// The benchmark's machine: one money world's strips whatever the seat's money world.
template <int World> class ScarvelleBaseGame : public VideoSlotScarvelle {
public:
    explicit ScarvelleBaseGame(VarnixGameEventListener* host) : VideoSlotScarvelle(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's sequences whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotScarvelle::LoadReelStrips();
        stripLength_ = VideoSlotScarvelleTables::SequenceLength;
        const auto& strips = VideoSlotScarvelleTables::MainStrips[World == DreamWorld ? 1 : 0];
        for (int r = 0; r < VideoSlotScarvelleTables::ReelCount; ++r)
            for (int i = 0; i < VideoSlotScarvelleTables::SequenceLength; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
};
template <class Machine = VideoSlotScarvelle> BaseGameExact<Machine> Scarvelle() {
    return {VideoSlotScarvelleTables::LineCount};
}

template <class Machine = VideoSlotSivvermoor> BaseGameExact<Machine> Sivvermoor() {
    return {VideoSlotSivvermoorTables::LineCount};
}

// The scatters pay at the starting multiplier, 3X.
template <class Machine = VideoSlotSkellivar> BaseGameExact<Machine> Skellivar() {
    BaseGameExact<Machine> exact{VideoSlotSkellivarTables::LineCount};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        ExactPaybackTables tables = ExactPayback::TablesOf(m, 1, lines);
        const auto plain = tables.scatterPay;
        tables.scatterPay = [plain](int count) -> int64_t {
            return plain(count) * (VideoSlotSkellivarTables::StartingScatterMultiplier + 1);
        };
        return ExactPayback::Compute(kept.empty() ? tables : ExactPayback::Restricted(tables, kept));
    };
    return exact;
}

template <class Machine = VideoSlotSolvaine> BaseGameExact<Machine> Solvaine() {
    return {VideoSlotSolvaineTables::LineCount};
}

// Every spin draws each reel's wild kind (plain or 2x, even odds, one draw a reel): the figure is the
// average of the tables' figures over the 32 readings of the five kinds.
template <class Machine = VideoSlotStrevan> BaseGameExact<Machine> Strevan() {
    namespace T = VideoSlotStrevanTables;
    BaseGameExact<Machine> exact{T::LineCount};
    exact.drawnStates = 1 << T::ReelCount;
    exact.setDrawnState = [](Machine& m, int pattern) {
        std::array<int32_t, SlotMachineBase::MaxReels> kinds{};
        kinds.fill(T::WildKindPlain);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            kinds[static_cast<size_t>(reel)] = (pattern >> reel) & 1 ? T::WildKindDouble : T::WildKindPlain;
        m.SetReelWildKinds(kinds);
        return 1.0 / (1 << T::ReelCount);
    };
    exact.endDrawnStates = [](Machine& m) {
        std::array<int32_t, SlotMachineBase::MaxReels> kinds{};
        kinds.fill(T::WildKindPlain);
        m.SetReelWildKinds(kinds);
    };
    return exact;
}

template <class Machine = MechanicalSlotSunderlaine> BaseGameExact<Machine> Sunderlaine() {
    return {MechanicalSlotSunderlaineTables::LineCount};
}

// The machine as built, its multiplier standing at the mean of the three draws until the first spin.
class TalvessinAtMeanMultiplier : public VideoSlotTalvessin {
public:
    template <typename... Args>
    explicit TalvessinAtMeanMultiplier(Args&&... args) : VideoSlotTalvessin(std::forward<Args>(args)...) {
        wildMultiplier_ = 2;
    }
};
template <class Machine = TalvessinAtMeanMultiplier> BaseGameExact<Machine> Talvessin() {
    return {VideoSlotTalvessinTables::LineCount};
}

template <class Machine = VideoSlotTessivar> BaseGameExact<Machine> Tessivar() {
    return {20};
}

// The machine as the shared harness reads its scatter: the harness pays a scatter count from the
// pay-table row of GetScatterSymbol, while the machine pays the wilds in view from a table of its
// own (3, 15 and 90 total bets for 3, 4 and 5 or more). The bench gives that table to the harness as
// the row of a symbol no strip holds, counted wherever a wild stands; the machine's own evaluation,
// which the measured spins go through, counts the wilds itself and is not changed.
class TharkellScatterRow : public VideoSlotTharkell {
public:
    static constexpr int ScatterRow = 19;
    explicit TharkellScatterRow(VarnixGameEventListener* host) : VideoSlotTharkell(host) { LoadPayTable(); }
    void LoadPayTable() override {
        VideoSlotTharkell::LoadPayTable();
        for (int count = 1; count <= MaxCountOfAKind; ++count)
            payTable_[ScatterRow][count - 1] = VideoSlotTharkellTables::ScatterPayFor(count);
    }
    int GetScatterSymbol() override { return ScatterRow; }
    int CountSymbolOnReel(int reel, int symbol, bool countWilds) override {
        if (symbol == ScatterRow)
            return VideoSlotTharkell::CountSymbolOnReel(reel, VideoSlotTharkellTables::SymbolWild, false);
        return VideoSlotTharkell::CountSymbolOnReel(reel, symbol, countWilds);
    }
};
template <class Machine = TharkellScatterRow> BaseGameExact<Machine> Tharkell() {
    return {VideoSlotTharkellTables::LineCount};
}

template <class Machine = VideoSlotTiberoth> BaseGameExact<Machine> Tiberoth() {
    return {VideoSlotTiberothTables::LineCount};
}

template <class Machine = VideoSlotTorrevalProgressive> BaseGameExact<Machine> TorrevalProgressive() {
    return {VideoSlotTorrevalProgressiveTables::LineCount};
}

template <class Machine = VideoSlotTorvik> BaseGameExact<Machine> Torvik() {
    return {VideoSlotTorvikTables::LineCount};
}

// The machine with its rings left out: no ring ever flies or lands.
class TrevasqueWithoutRings : public VideoSlotTrevasque {
public:
    using VideoSlotTrevasque::VideoSlotTrevasque;
    void OnSpinStarted() override {}
};
template <class Machine = TrevasqueWithoutRings> BaseGameExact<Machine> Trevasque() {
    return {VideoSlotTrevasqueTables::LineCount};
}

// The machine's symbols drop into place over fourteen steps of more than 33 ms, even in the
// developer's insta-spin: each play command here runs the drops to their landing on a clock stepped
// 34 ms at a time, through the machine's own reel update and spin end, so the harness reads the
// spin's win as it does for every other machine.
class TrevilionSteppedDrops : public VideoSlotTrevilion {
public:
    explicit TrevilionSteppedDrops(VarnixGameEventListener* host) : VideoSlotTrevilion(host) {}
    void DoCommand(int command) override {
        VideoSlotTrevilion::DoCommand(command);
        for (int step = 0; step < 64 && GetPhase() == PhaseSpinning; ++step) {
            Platform::AdvanceTestClock(34);
            UpdateReelMotion();
            UpdateSpinning();
        }
    }
};
template <class Machine = TrevilionSteppedDrops> BaseGameExact<Machine> Trevilion() {
    return {VideoSlotTrevilionTables::LineCount};
}

// The benchmark's machine: one money world's strips whatever the seat's money world.
template <int World> class TrumbelBaseGame : public VideoSlotTrumbel {
public:
    explicit TrumbelBaseGame(VarnixGameEventListener* host) : VideoSlotTrumbel(host) {
        LoadReelStrips();
        InitReels();
    }
    // The chosen world's base strips whatever the seat's money world.
    void LoadReelStrips() override {
        VideoSlotTrumbel::LoadReelStrips();
        const auto& strips = World == DreamWorld ? VideoSlotTrumbelTables::BaseStripsDreamWorld
                                                 : VideoSlotTrumbelTables::BaseStripsRealWorld;
        for (int r = 0; r < VideoSlotTrumbelTables::ReelCount; ++r)
            for (int i = 0; i < VideoSlotTrumbelTables::StripLength; ++i)
                reelStrips_[r][i] = strips[r][i];
    }
    void HighlightWins() override { VideoSlotMachine::HighlightWins(); }
};
template <class Machine = VideoSlotTrumbel> BaseGameExact<Machine> Trumbel() {
    return {VideoSlotTrumbelTables::LineCount};
}

template <class Machine = VideoSlotTumbrelle> BaseGameExact<Machine> Tumbrelle() {
    BaseGameExact<Machine> exact{VideoSlotTumbrelleTables::LineCount};
    exact.transform = VideoSlotTumbrelle::TwoXReelColumn;
    return exact;
}

template <class Machine = VideoSlotVadavudo> BaseGameExact<Machine> Vadavudo() {
    return {VideoSlotVadavudoTables::LineCount};
}

class VandrixWithoutFrame : public VideoSlotVandrix {
public:
    explicit VandrixWithoutFrame(VarnixGameEventListener* host) : VideoSlotVandrix(host) { SetWildFrameOn(false); }
};
template <class Machine = VandrixWithoutFrame> BaseGameExact<Machine> Vandrix() {
    return {VideoSlotVandrixTables::LineCount};
}

// The rotation bonus the head on the centre cell opens, fixed by the stops
// (HexagonSlotVantrelle::ExactBaseGame).
template <class Machine = HexagonSlotVantrelle> BaseGameExact<Machine> Vantrelle() {
    BaseGameExact<Machine> exact{VantrelleTables::Lines};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        return HexagonSlotVantrelle::ExactBaseGame(m, 1, lines, kept);
    };
    return exact;
}

template <class Machine = VideoSlotVellisk> BaseGameExact<Machine> Vellisk() {
    return {VideoSlotVelliskTables::LineCount};
}

template <class Machine = VideoSlotVelloran> BaseGameExact<Machine> Velloran() {
    return {VideoSlotVelloranTables::LineCount};
}

template <class Machine = VideoSlotVerazorir> BaseGameExact<Machine> Verazorir() {
    return {VideoSlotVerazorirTables::LineCount};
}

template <class Machine = VideoSlotVessmark> BaseGameExact<Machine> Vessmark() {
    return {VideoSlotVessmarkTables::LineCount};
}

template <class Machine = VideoSlotVorrandel> BaseGameExact<Machine> Vorrandel() {
    return {VideoSlotVorrandelTables::LineCount};
}

template <class Machine = VideoSlotVozovera> BaseGameExact<Machine> Vozovera() {
    return {VideoSlotVozoveraTables::LineCount};
}

template <class Machine = VideoSlotWendrake> BaseGameExact<Machine> Wendrake() {
    return {VideoSlotWendrakeTables::LineCount};
}

template <class Machine = VideoSlotWimbrel> BaseGameExact<Machine> Wimbrel() {
    return {VideoSlotWimbrelTables::LineCount};
}

template <class Machine = VideoSlotWistrove> BaseGameExact<Machine> Wistrove() {
    return {VideoSlotWistroveTables::LineCount};
}

// "2X" in view on reel 5 doubles the whole spin: reel 5's stops that show it pay double.
template <class Machine = VideoSlotWrenmoor> BaseGameExact<Machine> Wrenmoor() {
    namespace T = VideoSlotWrenmoorTables;
    BaseGameExact<Machine> exact{T::LineCount};
    exact.exactOf = [](Machine& m, int lines, const StopMarks& kept) {
        const ExactPaybackTables tables = ExactPayback::TablesOf(m, 1, lines);
        const int length = m.GetStripLength();
        StopMarks plain = kept, doubled = kept;
        plain.resize(5);
        doubled.resize(5);
        plain[4].assign(static_cast<size_t>(length), false);
        doubled[4].assign(static_cast<size_t>(length), false);
        for (int stop = 0; stop < length; ++stop) {
            const bool keptHere =
                kept.size() < 5 || static_cast<size_t>(stop) >= kept[4].size() || kept[4][static_cast<size_t>(stop)];
            bool twoX = false;
            for (int row = 0; row < m.GetRows(); ++row)
                twoX = twoX || m.GetReelStrip(4, (stop + row) % length) == T::SymbolTwoX;
            (twoX ? doubled : plain)[4][static_cast<size_t>(stop)] = keptHere;
        }
        const ExactPaybackResult a = ExactPayback::Compute(ExactPayback::Restricted(tables, plain));
        const ExactPaybackResult b = ExactPayback::Compute(ExactPayback::Restricted(tables, doubled));
        ExactPaybackResult result = a;
        result.lineWon += 2 * b.lineWon;
        result.scatterWon += 2 * b.scatterWon;
        result.combinations += b.combinations;
        result.totalBet = std::max(a.totalBet, b.totalBet);
        result.lineTuples += b.lineTuples;
        return result;
    };
    return exact;
}

template <class Machine = VideoSlotYarrowin> BaseGameExact<Machine> Yarrowin() {
    return {VideoSlotYarrowinTables::LineCount};
}

template <class Machine = VideoSlotZephrin> BaseGameExact<Machine> Zephrin() {
    return {VideoSlotZephrinTables::LineCount};
}

template <class Machine> BaseGameExactEntry Entry(const char* machine, const BaseGameExact<Machine>& exact) {
    return SlotMachineBenchmarks::ExactEntry(machine, exact);
}

// Every machine's working, by the name the game registers it under (a machine measured on several
// classes has an entry for each).
inline std::vector<BaseGameExactEntry> Entries() {
    return {
        Entry("AbrethinRemastered", AbrethinRemastered()),
        Entry("Ambroseth", Ambroseth()),
        Entry("Ashmeric", Ashmeric()),
        Entry("Bastrel", Bastrel()),
        Entry("Beldrossa", Beldrossa()),
        Entry("Bindlemar", Bindlemar()),
        Entry("Brackwen", Brackwen()),
        Entry("Brenlock", Brenlock()),
        Entry("Brimmock", Brimmock()),
        Entry("Brontavel", Brontavel()),
        Entry("Caldrex", Caldrex()),
        Entry("Caldrex2", Caldrex2()),
        Entry("Callisvane", Callisvane()),
        Entry("CalloquinRemastered", CalloquinRemastered()),
        Entry("Cambrisk", Cambrisk()),
        Entry("Crandle", Crandle<CrandleBaseGame<RealWorld>>()),
        Entry("Crandle", Crandle<CrandleBaseGame<DreamWorld>>()),
        Entry("Cravennel", Cravennel()),
        Entry("Crostell", Crostell()),
        Entry("Dessimer", Dessimer()),
        Entry("Didivizadev", Didivizadev<DidivizadevBaseGame<RealWorld>>()),
        Entry("Didivizadev", Didivizadev<DidivizadevBaseGame<DreamWorld>>()),
        Entry("Dravennik", Dravennik()),
        Entry("DrovecantRemastered", DrovecantRemastered()),
        Entry("Dulgarth", Dulgarth()),
        Entry("Dunmorrow", Dunmorrow()),
        Entry("Dunvarrow", Dunvarrow()),
        Entry("Ennisk", Ennisk()),
        Entry("Errisketh", Errisketh()),
        Entry("Farrowind", Farrowind()),
        Entry("Fennimar", Fennimar()),
        Entry("Ferrowick", Ferrowick()),
        Entry("Flimmet", Flimmet<FlimmetAtMultiplier<1>>()),
        Entry("Flimmet", Flimmet<FlimmetAtMultiplier<2>>()),
        Entry("Flimmet", Flimmet<FlimmetAtMultiplier<3>>()),
        Entry("Fobrinet", Fobrinet()),
        Entry("Frellisk", Frellisk()),
        Entry("Gallivrin", Gallivrin()),
        Entry("Gilvane", Gilvane()),
        Entry("Gorvessa", Gorvessa()),
        Entry("Gravenor", Gravenor()),
        Entry("Grisembre", Grisembre()),
        Entry("Harrowel", Harrowel()),
        Entry("Hasketh", Hasketh()),
        Entry("HaverelRemastered", HaverelRemastered()),
        Entry("Hemberlin", Hemberlin()),
        Entry("Hesterwick", Hesterwick()),
        Entry("Istermere", Istermere()),
        Entry("Kelfisk", Kelfisk()),
        Entry("Kelvarro", Kelvarro()),
        Entry("Kelvash", Kelvash()),
        Entry("Kestrevan", Kestrevan()),
        Entry("Kinmoral", Kinmoral()),
        Entry("LantroveRemastered", LantroveRemastered()),
        Entry("Lurmont", Lurmont()),
        Entry("Marloch", Marloch()),
        Entry("Marrowfen", Marrowfen()),
        Entry("Mordrevik", Mordrevik()),
        Entry("Murtisk", Murtisk()),
        Entry("Narrowick", Narrowick()),
        Entry("Nimbrecht", Nimbrecht()),
        Entry("Norrevale", Norrevale()),
        Entry("Ombrathe", Ombrathe()),
        Entry("Omvelle", Omvelle()),
        Entry("Orthelm", Orthelm()),
        Entry("Orvennes", Orvennes()),
        Entry("Oskarind", Oskarind()),
        Entry("Ostavin", Ostavin()),
        Entry("Ostrebel", Ostrebel()),
        Entry("Pantoric", Pantoric()),
        Entry("Pestrova", Pestrova()),
        Entry("Pivarne", Pivarne()),
        Entry("Plimsover", Plimsover()),
        Entry("Ploderin", Ploderin()),
        Entry("Plovarin", Plovarin()),
        Entry("Poltravey", Poltravey()),
        Entry("Pomeret", Pomeret()),
        Entry("Pomfrett", Pomfrett()),
        Entry("Quarrowen", Quarrowen()),
        Entry("Quavenor", Quavenor()),
        Entry("Quenderlin", Quenderlin()),
        Entry("Quilbray", Quilbray()),
        Entry("Quillon", Quillon()),
        Entry("Ravolet", Ravolet()),
        Entry("Revereraz", Revereraz()),
        Entry("Sallowin", Sallowin()),
        Entry("Scarvelle", Scarvelle<ScarvelleBaseGame<RealWorld>>()),
        Entry("Scarvelle", Scarvelle<ScarvelleBaseGame<DreamWorld>>()),
        Entry("Sivvermoor", Sivvermoor()),
        Entry("Skellivar", Skellivar()),
        Entry("Solvaine", Solvaine()),
        Entry("Strevan", Strevan()),
        Entry("Sunderlaine", Sunderlaine()),
        Entry("Talvessin", Talvessin()),
        Entry("Tessivar", Tessivar()),
        Entry("Tharkell", Tharkell()),
        Entry("Tiberoth", Tiberoth()),
        Entry("TorrevalProgressive", TorrevalProgressive()),
        Entry("Torvik", Torvik()),
        Entry("Trevasque", Trevasque()),
        Entry("Trevilion", Trevilion()),
        Entry("Trumbel", Trumbel<TrumbelBaseGame<RealWorld>>()),
        Entry("Trumbel", Trumbel<TrumbelBaseGame<DreamWorld>>()),
        Entry("Tumbrelle", Tumbrelle()),
        Entry("Vadavudo", Vadavudo()),
        Entry("Vandrix", Vandrix()),
        Entry("Vantrelle", Vantrelle()),
        Entry("Vellisk", Vellisk()),
        Entry("Velloran", Velloran()),
        Entry("Verazorir", Verazorir()),
        Entry("Vessmark", Vessmark()),
        Entry("Vorrandel", Vorrandel()),
        Entry("Vozovera", Vozovera()),
        Entry("Wendrake", Wendrake()),
        Entry("Wimbrel", Wimbrel()),
        Entry("Wistrove", Wistrove()),
        Entry("Wrenmoor", Wrenmoor()),
        Entry("Yarrowin", Yarrowin()),
        Entry("Zephrin", Zephrin()),
    };
}

} // namespace BaseGameExacts
