#include "app/MachineRegistrations.h"

#include "app/GameFactory.h"
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"
#include "machines/downloads/Amberth/VideoSlotAmberth.h"
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"
#include "machines/downloads/Bellaquin/VideoSlotBellaquin.h"
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"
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
#include "machines/downloads/Hornvale/VideoSlotHornvale.h"
#include "machines/downloads/Hulbrook/VideoSlotHulbrook.h"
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
#include "machines/downloads/Ruddlemere/VideoSlotRuddlemere.h"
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
#include "machines/downloads/Wallomir/VideoSlotWallomir.h"
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"
#include "machines/edition/Crandle/VideoSlotCrandle.h"
#include "machines/edition/Culvane/VideoSlotCulvane.h"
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
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaine.h"
#include "machines/edition/Tessivar/VideoSlotTessivar.h"
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "machines/edition/Vandrix/VideoSlotVandrix.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "progress/StatsRecordLayouts.h"

#include <memory>

namespace MachineRegistrations {

namespace {

std::vector<int32_t>& Ids() {
    static std::vector<int32_t> ids;
    return ids;
}

// Registers a machine whose constructor takes the host, the scene manager, the keyboard and the mouse.
template <typename Machine> void Add(int32_t gameId) {
    GameFactory::Register(gameId,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<Machine>(host, sceneManager, keyboard, mouse);
                          });
    Ids().push_back(gameId);
}

} // namespace

void RegisterMachines() {
    UnregisterMachines();
    // The placeholder download machines.
    Add<VideoSlotAmberth>(VideoSlotAmberth::GameId);
    Add<VideoSlotRuddlemere>(VideoSlotRuddlemere::GameId);
    Add<VideoSlotHornvale>(VideoSlotHornvale::GameId);
    Add<VideoSlotOmvelle>(VideoSlotOmvelle::GameId);
    Add<VideoSlotWallomir>(VideoSlotWallomir::GameId);
    Add<VideoSlotHulbrook>(VideoSlotHulbrook::GameId);
    Add<VideoSlotBellaquin>(VideoSlotBellaquin::GameId);
    // The edition machines.
    Add<HexagonSlotVantrelle>(HexagonSlotVantrelle::GameIdVantrelle);
    Add<VideoSlotOskarind>(VideoSlotOskarind::GameIdOskarind);
    Add<VideoSlotTrumbel>(VideoSlotTrumbel::GameId);
    RegisterStatsFunctions(VideoSlotTrumbel::GameId, VideoSlotTrumbel::MergeStats, BuildBonusStatsPage);
    Add<VideoSlotCrandle>(VideoSlotCrandle::GameId);
    RegisterStatsFunctions(VideoSlotCrandle::GameId, VideoSlotCrandle::MergeStats, VideoSlotCrandle::BuildStatsPage);
    Add<VideoSlotTessivar>(VideoSlotTessivar::GameId);
    Add<VideoSlotVandrix>(VideoSlotVandrix::GameId);
    RegisterStatsFunctions(VideoSlotVandrix::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotScarvelle>(VideoSlotScarvelle::GameId);
    RegisterStatsFunctions(VideoSlotScarvelle::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotCulvane>(VideoSlotCulvane::GameId);
    RegisterStatsFunctions(VideoSlotCulvane::GameId, MergeOneFeatureStats, VideoSlotCulvane::BuildStatsPage);
    Add<VideoSlotBrackwen>(VideoSlotBrackwen::GameId);
    RegisterStatsFunctions(VideoSlotBrackwen::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotTrevasque>(VideoSlotTrevasque::GameId);
    RegisterStatsFunctions(VideoSlotTrevasque::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotQuarrowen>(VideoSlotQuarrowen::GameId);
    RegisterStatsFunctions(VideoSlotQuarrowen::GameId, MergeTwoFeatureStats, VideoSlotQuarrowen::BuildStatsPage);
    Add<VideoSlotGorvessa>(VideoSlotGorvessa::GameId);
    RegisterStatsFunctions(VideoSlotGorvessa::GameId, MergeOneFeatureStats, VideoSlotGorvessa::BuildStatsPage);
    Add<VideoSlotTorrevalProgressive>(VideoSlotTorrevalProgressive::GameId);
    RegisterStatsFunctions(VideoSlotTorrevalProgressive::GameId, VideoSlotTorrevalProgressive::MergeStats,
                           VideoSlotTorrevalProgressive::BuildStatsPage);
    Add<VideoSlotPomfrett>(VideoSlotPomfrett::GameId);
    RegisterStatsFunctions(VideoSlotPomfrett::GameId, MergeTwoFeatureStats, VideoSlotPomfrett::BuildStatsPage);
    Add<VideoSlotQuilbray>(VideoSlotQuilbray::GameId);
    RegisterStatsFunctions(VideoSlotQuilbray::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotNimbrecht>(VideoSlotNimbrecht::GameId);
    RegisterStatsFunctions(VideoSlotNimbrecht::GameId, MergeOneFeatureStats, BuildFreeSpinStatsPage);
    Add<VideoSlotDidivizadev>(VideoSlotDidivizadev::GameId);
    RegisterStatsFunctions(VideoSlotDidivizadev::GameId, MergeOneFeatureStats, VideoSlotDidivizadev::BuildStatsPage);
    Add<VideoSlotGallivrin>(VideoSlotGallivrin::GameId);
    RegisterStatsFunctions(VideoSlotGallivrin::GameId, MergeTwoFeatureStats, VideoSlotGallivrin::BuildStatsPage);
    Add<VideoSlotQuenderlin>(VideoSlotQuenderlin::GameId);
    RegisterStatsFunctions(VideoSlotQuenderlin::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<MechanicalSlotOrvennes>(MechanicalSlotOrvennes::GameId);
    Add<MechanicalSlotDunmorrow>(MechanicalSlotDunmorrow::GameId);
    Add<MechanicalSlotDravennik>(MechanicalSlotDravennik::GameId);
    Add<MechanicalSlotSunderlaine>(MechanicalSlotSunderlaine::GameId);
    Add<VideoSlotFrellisk>(VideoSlotFrellisk::GameId);
    RegisterStatsFunctions(VideoSlotFrellisk::GameId, MergeTwoFeatureStats, VideoSlotFrellisk::BuildStatsPage);
    Add<MechanicalSlotMarrowfen>(MechanicalSlotMarrowfen::GameId);
    RegisterStatsFunctions(MechanicalSlotMarrowfen::GameId, MechanicalSlotMarrowfen::MergeStats,
                           MechanicalSlotMarrowfen::BuildStatsPage);
    Add<MechanicalSlotPlimsover>(MechanicalSlotPlimsover::GameId);
    Add<VideoSlotKelvash>(VideoSlotKelvash::GameId);
    RegisterStatsFunctions(VideoSlotKelvash::GameId, MergeOneFeatureStats, BuildFreeSpinStatsPage);
    Add<VideoSlotBrontavel>(VideoSlotBrontavel::GameId);
    RegisterStatsFunctions(VideoSlotBrontavel::GameId, VideoSlotBrontavel::MergeStats, BuildBonusStatsPage);
    Add<VideoSlotCrostell>(VideoSlotCrostell::GameId);
    RegisterStatsFunctions(VideoSlotCrostell::GameId, VideoSlotCrostell::MergeStats, BuildBonusStatsPage);
    Add<VideoSlotQuillon>(VideoSlotQuillon::GameId);
    Add<VideoSlotVessmark>(VideoSlotVessmark::GameId);
    RegisterStatsFunctions(VideoSlotVessmark::GameId, MergeOneFeatureStats, BuildFreeSpinStatsPage);
    Add<VideoSlotOrthelm>(VideoSlotOrthelm::GameId);
    RegisterStatsFunctions(VideoSlotOrthelm::GameId, MergeOneFeatureStats, VideoSlotOrthelm::BuildStatsPage);
    Add<VideoSlotMurtisk>(VideoSlotMurtisk::GameId);
    RegisterStatsFunctions(VideoSlotMurtisk::GameId, MergeTwoFeatureStats, VideoSlotMurtisk::BuildStatsPage);
    Add<VideoSlotGravenor>(VideoSlotGravenor::GameId);
    Add<VideoSlotPloderin>(VideoSlotPloderin::GameId);
    Add<VideoSlotTorvik>(VideoSlotTorvik::GameId);
    RegisterStatsFunctions(VideoSlotTorvik::GameId, VideoSlotTorvik::MergeStats, nullptr);
    Add<VideoSlotEnnisk>(VideoSlotEnnisk::GameId);
    RegisterStatsFunctions(VideoSlotEnnisk::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotSallowin>(VideoSlotSallowin::GameId);
    RegisterStatsFunctions(VideoSlotSallowin::GameId, MergeTwoFeatureStats, VideoSlotSallowin::BuildStatsPage);
    Add<VideoSlotRavolet>(VideoSlotRavolet::GameId);
    RegisterStatsFunctions(VideoSlotRavolet::GameId, MergeThreeFeatureStats, VideoSlotRavolet::BuildStatsPage);
    Add<VideoSlotFlimmet>(VideoSlotFlimmet::GameId);
    RegisterStatsFunctions(VideoSlotFlimmet::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotPestrova>(VideoSlotPestrova::GameId);
    RegisterStatsFunctions(VideoSlotPestrova::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    Add<VideoSlotHesterwick>(VideoSlotHesterwick::GameId);
    RegisterStatsFunctions(VideoSlotHesterwick::GameId, VideoSlotHesterwick::MergeStats,
                           VideoSlotHesterwick::BuildStatsPage);
    Add<VideoSlotDulgarth>(VideoSlotDulgarth::GameId);
    RegisterStatsFunctions(VideoSlotDulgarth::GameId, VideoSlotDulgarth::MergeStats, nullptr);
    // The merge and the page of 129 are the table's (the shared twenty-line page).
    Add<VideoSlotYarrowin>(VideoSlotYarrowin::GameId);
    Add<VideoSlotWendrake>(VideoSlotWendrake::GameId);
    RegisterStatsFunctions(VideoSlotWendrake::GameId, MergeThreeFeatureStats, VideoSlotWendrake::BuildStatsPage);
    // The merge and the page of 145 are the table's (the shared free-spin page).
    Add<VideoSlotFobrinet>(VideoSlotFobrinet::GameId);
    Add<VideoSlotLurmont>(VideoSlotLurmont::GameId);
    RegisterStatsFunctions(VideoSlotLurmont::GameId, MergeOneFeatureStats, BuildBonusStatsPage);
    // The merge and the page of 218 are the table's (the shared free-spin page).
    Add<VideoSlotStrevan>(VideoSlotStrevan::GameId);
    // The merge and the page of 107 are the table's (the shared free-spin page).
    Add<VideoSlotGilvane>(VideoSlotGilvane::GameId);
    Add<VideoSlotTharkell>(VideoSlotTharkell::GameId);
    RegisterStatsFunctions(VideoSlotTharkell::GameId, MergeThreeFeatureStats, VideoSlotTharkell::BuildStatsPage);
    Add<VideoSlotTrevilion>(VideoSlotTrevilion::GameId);
    RegisterStatsFunctions(VideoSlotTrevilion::GameId, MergeThreeFeatureStats, VideoSlotTrevilion::BuildStatsPage);
    Add<VideoSlotHarrowel>(VideoSlotHarrowel::GameId);
    RegisterStatsFunctions(VideoSlotHarrowel::GameId, MergeThreeFeatureStats, VideoSlotHarrowel::BuildStatsPage);
    Add<VideoSlotPomeret>(VideoSlotPomeret::GameId);
    RegisterStatsFunctions(VideoSlotPomeret::GameId, MergeTwoFeatureStats, VideoSlotPomeret::BuildStatsPage);
    // The merge and the page of 109 are the table's (the shared bonus page).
    Add<VideoSlotKelfisk>(VideoSlotKelfisk::GameId);
    // The merge and the page of 111 are the table's (the shared free-spin page).
    Add<VideoSlotHaverelRemastered>(VideoSlotHaverelRemastered::GameId);
    Add<VideoSlotWimbrel>(VideoSlotWimbrel::GameId);
    RegisterStatsFunctions(VideoSlotWimbrel::GameId, MergeTwoFeatureStats, VideoSlotWimbrel::BuildStatsPage);
    // The merge and the page of 257 are the table's (the shared two-feature page).
    Add<VideoSlotOstavin>(VideoSlotOstavin::GameId);
    // The merge and the page of 207 are the table's (the shared free-spin page).
    Add<VideoSlotSolvaine>(VideoSlotSolvaine::GameId);
    // The merge and the page of 135 are the table's (the shared free-spin page).
    Add<VideoSlotFennimar>(VideoSlotFennimar::GameId);
    Add<VideoSlotCravennel>(VideoSlotCravennel::GameId);
    RegisterStatsFunctions(VideoSlotCravennel::GameId, MergeTwoFeatureStats, VideoSlotCravennel::BuildStatsPage);
    // The merge and the page of 254 are the table's (the shared bonus page).
    Add<VideoSlotIstermere>(VideoSlotIstermere::GameId);
    // The merge and the page of 136 are the table's (one feature block, the bonus page).
    Add<VideoSlotMordrevik>(VideoSlotMordrevik::GameId);
    // The merge of 211 is the table's; its page is the shared Ambroseth page (RegisterMachineStatsPages).
    Add<VideoSlotAmbroseth>(VideoSlotAmbroseth::GameId);
    // The merge and the page of 251 are the table's (the shared bonus page).
    Add<VideoSlotBindlemar>(VideoSlotBindlemar::GameId);
    // The page of 223 is the shared Ambroseth page; the merge is the machine's own.
    Add<VideoSlotKestrevan>(VideoSlotKestrevan::GameId);
    RegisterStatsFunctions(VideoSlotKestrevan::GameId, VideoSlotKestrevan::MergeStats, nullptr);
    Add<VideoSlotNarrowick>(VideoSlotNarrowick::GameId);
    RegisterStatsFunctions(VideoSlotNarrowick::GameId, MergeThreeFeatureStats, VideoSlotNarrowick::BuildStatsPage);
    // The merge and the page of 133 are the table's (the shared Tumbrelle page).
    Add<VideoSlotTumbrelle>(VideoSlotTumbrelle::GameId);
    // The merge and the page of 225 are the table's (the shared bonus page).
    Add<VideoSlotZephrin>(VideoSlotZephrin::GameId);
    // The merge and the page of 233 are the table's (the shared bonus page).
    Add<VideoSlotSkellivar>(VideoSlotSkellivar::GameId);
    // The merge and the page of 231 are the table's (the shared bonus page).
    Add<VideoSlotVadavudo>(VideoSlotVadavudo::GameId);
    // The merge and the page of 252 are the table's (the shared bonus page).
    Add<VideoSlotRevereraz>(VideoSlotRevereraz::GameId);
    // The merge and the page of 258 are the table's (the shared bonus page).
    Add<VideoSlotMarloch>(VideoSlotMarloch::GameId);
    Add<VideoSlotDessimer>(VideoSlotDessimer::GameId);
    RegisterStatsFunctions(VideoSlotDessimer::GameId, MergeTwoFeatureStats, VideoSlotDessimer::BuildStatsPage);
    Add<VideoSlotVellisk>(VideoSlotVellisk::GameId);
    RegisterStatsFunctions(VideoSlotVellisk::GameId, MergeTwoFeatureStats, VideoSlotVellisk::BuildStatsPage);
    // The merge and the page of 113 are the table's (the shared free-spin page).
    Add<VideoSlotPantoric>(VideoSlotPantoric::GameId);
    // The merge and the page of 118 are the table's (the shared Tumbrelle page).
    Add<VideoSlotVozovera>(VideoSlotVozovera::GameId);
    // The merge and the page of 209 are the table's (the shared free-spin page).
    Add<VideoSlotCaldrex>(VideoSlotCaldrex::GameId);
    // The merge and the page of 121 are the table's (the shared free-spin page).
    Add<VideoSlotCaldrex2>(VideoSlotCaldrex2::GameId);
    // The merge and the page of 128 are the table's (the shared free-spin page).
    Add<VideoSlotBrimmock>(VideoSlotBrimmock::GameId);
    // The merge and the page of 126 are the table's (the shared bonus page).
    Add<VideoSlotVerazorir>(VideoSlotVerazorir::GameId);
    // The merge and the page of 234 are the table's (the shared one-feature page).
    Add<VideoSlotVelloran>(VideoSlotVelloran::GameId);
    Add<VideoSlotPivarne>(VideoSlotPivarne::GameId);
    RegisterStatsFunctions(VideoSlotPivarne::GameId, MergeTwoFeatureStats, VideoSlotPivarne::BuildStatsPage);
    Add<VideoSlotAshmeric>(VideoSlotAshmeric::GameId);
    RegisterStatsFunctions(VideoSlotAshmeric::GameId, MergeTwoFeatureStats, VideoSlotAshmeric::BuildStatsPage);
    Add<VideoSlotFarrowind>(VideoSlotFarrowind::GameId);
    RegisterStatsFunctions(VideoSlotFarrowind::GameId, VideoSlotFarrowind::MergeStats,
                           VideoSlotFarrowind::BuildStatsPage);
    Add<VideoSlotOstrebel>(VideoSlotOstrebel::GameId);
    RegisterStatsFunctions(VideoSlotOstrebel::GameId, VideoSlotOstrebel::MergeStats, BuildBonusStatsPage);
    // The merge and the page of 245 are the table's (the shared bonus page).
    Add<VideoSlotBrenlock>(VideoSlotBrenlock::GameId);
    // The merge and the page of 217 are the table's (the shared free-spin page BuildKelvarroStatsPage).
    Add<VideoSlotKelvarro>(VideoSlotKelvarro::GameId);
    // The merge and the page of 259 are the table's (the shared bonus page).
    Add<VideoSlotSivvermoor>(VideoSlotSivvermoor::GameId);
    // The merge and the page of 38 are the table's (the base-only record, the plain page).
    Add<VideoSlotAbrethinRemastered>(VideoSlotAbrethinRemastered::GameId);
    // The merge and the page of 224 are the table's (the shared bonus page).
    Add<VideoSlotHemberlin>(VideoSlotHemberlin::GameId);
    // The merge and the page of 142 are the table's (the shared free-spin page).
    Add<VideoSlotHasketh>(VideoSlotHasketh::GameId);
    // The merge and the page of 215 are the table's (the shared bonus page).
    Add<VideoSlotBeldrossa>(VideoSlotBeldrossa::GameId);
    // The merge and the page of 130 are the table's (the shared free-spin page).
    Add<VideoSlotPoltravey>(VideoSlotPoltravey::GameId);
    Add<VideoSlotLantroveRemastered>(VideoSlotLantroveRemastered::GameId);
    RegisterStatsFunctions(VideoSlotLantroveRemastered::GameId, MergeTwoFeatureStats,
                           VideoSlotLantroveRemastered::BuildStatsPage);
    // The merge and the page of 35 are the table's (the shared bonus page).
    Add<VideoSlotDrovecantRemastered>(VideoSlotDrovecantRemastered::GameId);
    Add<VideoSlotQuavenor>(VideoSlotQuavenor::GameId);
    RegisterStatsFunctions(VideoSlotQuavenor::GameId, MergeTwoFeatureStats, VideoSlotQuavenor::BuildStatsPage);
    // The merge and the page of 220 are the table's (the shared bonus page).
    Add<VideoSlotCambrisk>(VideoSlotCambrisk::GameId);
    Add<VideoSlotFerrowick>(VideoSlotFerrowick::GameId);
    RegisterStatsFunctions(VideoSlotFerrowick::GameId, MergeTwoFeatureStats, VideoSlotFerrowick::BuildStatsPage);
    // The merge and the page of 140 are the table's (the shared bonus page).
    Add<VideoSlotTalvessin>(VideoSlotTalvessin::GameId);
    // The merge and the page of 229 are the table's (the shared free-spin page).
    Add<VideoSlotOmbrathe>(VideoSlotOmbrathe::GameId);
    Add<VideoSlotGrisembre>(VideoSlotGrisembre::GameId);
    RegisterStatsFunctions(VideoSlotGrisembre::GameId, MergeOneFeatureStats, VideoSlotGrisembre::BuildStatsPage);
    // The merge and the page of 253 are the table's (the shared two-feature page BuildKinmoralStatsPage).
    Add<VideoSlotKinmoral>(VideoSlotKinmoral::GameId);
    Add<VideoSlotBastrel>(VideoSlotBastrel::GameId);
    RegisterStatsFunctions(VideoSlotBastrel::GameId, VideoSlotBastrel::MergeStats, VideoSlotBastrel::BuildStatsPage);
    // The merge and the page of 123 are the table's (the shared free-spin page).
    Add<VideoSlotWistrove>(VideoSlotWistrove::GameId);
    // The merge and the page of 36 are the table's (the shared bonus page).
    Add<VideoSlotCalloquinRemastered>(VideoSlotCalloquinRemastered::GameId);
    Add<VideoSlotTiberoth>(VideoSlotTiberoth::GameId);
    RegisterStatsFunctions(VideoSlotTiberoth::GameId, MergeTwoFeatureStats, VideoSlotTiberoth::BuildStatsPage);
    // The merge and the page of 228 are the table's (the shared bonus page).
    Add<VideoSlotErrisketh>(VideoSlotErrisketh::GameId);
    Add<VideoSlotVorrandel>(VideoSlotVorrandel::GameId);
    RegisterStatsFunctions(VideoSlotVorrandel::GameId, MergeTwoFeatureStats, VideoSlotVorrandel::BuildStatsPage);
    Add<VideoSlotDunvarrow>(VideoSlotDunvarrow::GameId);
    RegisterStatsFunctions(VideoSlotDunvarrow::GameId, VideoSlotDunvarrow::MergeStats,
                           VideoSlotDunvarrow::BuildStatsPage);
    // The merge and the page of 138 are the table's (the shared bonus page).
    Add<VideoSlotNorrevale>(VideoSlotNorrevale::GameId);
    Add<VideoSlotWrenmoor>(VideoSlotWrenmoor::GameId);
    RegisterStatsFunctions(VideoSlotWrenmoor::GameId, VideoSlotWrenmoor::MergeStats,
                           VideoSlotWrenmoor::BuildStatsPage);
    // The merge and the page of 119 are the table's (the shared bonus page).
    Add<VideoSlotPlovarin>(VideoSlotPlovarin::GameId);
    Add<VideoSlotCallisvane>(VideoSlotCallisvane::GameId);
    RegisterStatsFunctions(VideoSlotCallisvane::GameId, MergeTwoFeatureStats, VideoSlotCallisvane::BuildStatsPage);
}

void UnregisterMachines() {
    for (int32_t gameId : Ids())
        GameFactory::Unregister(gameId);
    Ids().clear();
}

const std::vector<int32_t>& RegisteredMachineIds() {
    return Ids();
}

} // namespace MachineRegistrations
