/*
 * Answers which game ids can be built, from two constant tables and one switch. The main table is
 * searched first, and the developer table only while the switch is on. The game factory asks here
 * both when a constructor is registered and when a screen is created, and the event host asks
 * before it accepts a switch, so an id that is not found here is turned away at each of those
 * points.
 */
#include "app/GameFactoryTable.h"

// The header's extern declaration gives this const array external linkage; without that include it
// would be private to this file. The search is linear, so the order does not matter and gaps are
// fine: 124 has no row and is simply not found. Keep ids unique, because the first match is
// returned and a later duplicate would never be reached.
const GameFactoryEntry kGameFactoryTable[] = {
    {1, "SinglePlayerUlmarchLobby"},
    {2, "SinglePlayer10Cashier"},
    {4, "PrizeVaultClass"},
    {29, "VideoSlotOrthelm"},
    {32, "VideoSlotTharkell"},
    {33, "VideoSlotDessimer"},
    {34, "VideoSlotLantroveRemastered"},
    {35, "VideoSlotDrovecantRemastered"},
    {36, "VideoSlotCalloquinRemastered"},
    {37, "VideoSlotVorrandel"},
    {38, "VideoSlotAbrethinRemastered"},
    {88, "VideoPoker2010GameClass"},
    {103, "VideoSlotVessmark"},
    {104, "VideoSlotPomeret"},
    {105, "VideoSlotQuavenor"},
    {106, "VideoSlotWrenmoor"},
    {107, "VideoSlotGilvane"},
    {108, "VideoSlotFlimmet"},
    {109, "VideoSlotKelfisk"},
    {110, "VideoSlotSallowin"},
    {111, "VideoSlotHaverelRemastered"},
    {112, "VideoSlotVellisk"},
    {113, "VideoSlotPantoric"},
    {114, "VideoSlotPloderin"},
    {115, "VideoSlotRavolet"},
    {116, "VideoSlotMurtisk"},
    {117, "VideoSlotPestrova"},
    {118, "VideoSlotVozovera"},
    {119, "VideoSlotPlovarin"},
    {120, "VideoSlotTiberoth"},
    {121, "VideoSlotCaldrex2"},
    {122, "VideoSlotPivarne"},
    {123, "VideoSlotWistrove"},
    {126, "VideoSlotVerazorir"},
    {128, "VideoSlotBrimmock"},
    {129, "VideoSlotYarrowin"},
    {130, "VideoSlotPoltravey"},
    {131, "VideoSlotFerrowick"},
    {132, "VideoSlotKelvash"},
    {133, "VideoSlotTumbrelle"},
    {134, "VideoSlotHesterwick"},
    {135, "VideoSlotFennimar"},
    {136, "VideoSlotMordrevik"},
    {137, "VideoSlotHarrowel"},
    {138, "VideoSlotNorrevale"},
    {139, "VideoSlotLurmont"},
    {140, "VideoSlotTalvessin"},
    {141, "VideoSlotTrevilion"},
    {142, "VideoSlotHasketh"},
    {143, "VideoSlotWendrake"},
    {144, "VideoSlotBrontavel"},
    {145, "VideoSlotFobrinet"},
    {206, "VideoSlotGravenor"},
    {207, "VideoSlotSolvaine"},
    {208, "VideoSlotCravennel"},
    {209, "VideoSlotCaldrex"},
    {210, "VideoSlotCallisvane"},
    {211, "VideoSlotAmbroseth"},
    {212, "VideoSlotTorvik"},
    {213, "VideoSlotOstrebel"},
    {214, "VideoSlotDulgarth"},
    {215, "VideoSlotBeldrossa"},
    {216, "VideoSlotNarrowick"},
    {217, "VideoSlotKelvarro"},
    {218, "VideoSlotStrevan"},
    {219, "VideoSlotWimbrel"},
    {220, "VideoSlotCambrisk"},
    {221, "VideoSlotDunvarrow"},
    {222, "VideoSlotFarrowind"},
    {223, "VideoSlotKestrevan"},
    {224, "VideoSlotHemberlin"},
    {225, "VideoSlotZephrin"},
    {226, "VideoSlotBastrel"},
    {227, "VideoSlotCrostell"},
    {228, "VideoSlotErrisketh"},
    {229, "VideoSlotOmbrathe"},
    {230, "VideoSlotGrisembre"},
    {231, "VideoSlotVadavudo"},
    {232, "VideoSlotAshmeric"},
    {233, "VideoSlotSkellivar"},
    {234, "VideoSlotVelloran"},
    {235, "VideoSlotQuillon"},
    {236, "VideoSlotAmberth"},
    {237, "VideoSlotRuddlemere"},
    {238, "VideoSlotHornvale"},
    {239, "VideoSlotOmvelle"},
    {240, "VideoSlotWallomir"},
    {241, "VideoSlotHulbrook"},
    {242, "VideoSlotBellaquin"},
    {245, "VideoSlotBrenlock"},
    {249, "VideoSlotEnnisk"},
    {251, "VideoSlotBindlemar"},
    {252, "VideoSlotRevereraz"},
    {253, "VideoSlotKinmoral"},
    {254, "VideoSlotIstermere"},
    {257, "VideoSlotOstavin"},
    {258, "VideoSlotMarloch"},
    {259, "VideoSlotSivvermoor"},
    {260, "VideoSlotTrumbel"},
    {261, "VideoSlotOskarind"},
    {262, "VideoSlotCrandle"},
    {263, "VideoSlotTessivar"},
    {264, "VideoSlotVandrix"},
    {265, "VideoSlotBrackwen"},
    {266, "VideoSlotTrevasque"},
    {267, "VideoSlotScarvelle"},
    {268, "VideoSlotQuarrowen"},
    {269, "VideoSlotNimbrecht"},
    {270, "VideoSlotQuilbray"},
    {271, "VideoSlotGorvessa"},
    {272, "VideoSlotDidivizadev"},
    {274, "VideoSlotQuenderlin"},
    {275, "VideoSlotPomfrett"},
    {276, "VideoSlotGallivrin"},
    {277, "VideoSlotCulvane"},
    {278, "VideoSlotTorrevalProgressive"},
    {279, "VideoSlotFrellisk"},
    {280, "MechanicalSlotDravennik"},
    {281, "MechanicalSlotOrvennes"},
    {282, "MechanicalSlotPlimsover"},
    {283, "MechanicalSlotMarrowfen"},
    {284, "MechanicalSlotSunderlaine"},
    {285, "MechanicalSlotDunmorrow"},
    {289, "HexagonSlotVantrelle"},
};

// Counted here because the header declares the array without a length, so sizeof cannot be applied
// to it in other files. New rows are counted without further edits.
const size_t kGameFactoryTableSize = sizeof(kGameFactoryTable) / sizeof(kGameFactoryTable[0]);

// Ids 292 and 293 share one class name, so a row is identified by its id and not by its name.
const GameFactoryEntry kDeveloperGameFactoryTable[] = {
    {290, "TestVideoSlotMachine"},
    {291, "TestHexagonSlotMachine"},
    {292, "TestMechanicalSlotMachine"},
    {293, "TestMechanicalSlotMachine"},
};

const size_t kDeveloperGameFactoryTableSize =
    sizeof(kDeveloperGameFactoryTable) / sizeof(kDeveloperGameFactoryTable[0]);

namespace {

// Read afresh by each lookup. Switching it off hides the developer ids at once, but constructors
// already registered for them stay in the game factory and work again when it is switched back on.
bool g_developerEntriesOn = false;

// The result points into a constant table that lives as long as the program, so callers may keep
// it and must not free it.
const GameFactoryEntry* FindIn(const GameFactoryEntry* table, size_t size, int gameId) {
    for (size_t i = 0; i < size; ++i) {
        if (table[i].gameId == gameId) return &table[i];
    }
    return nullptr;
}

} // namespace

// Must be on before the developer machines are registered: while it is off, GameFactory::Register
// finds no entry for 290 and returns false.
void SetDeveloperGameFactoryEntriesOn(bool on) {
    g_developerEntriesOn = on;
}

bool AreDeveloperGameFactoryEntriesOn() {
    return g_developerEntriesOn;
}

// The main table comes first, so if an id stood in both tables its main row would win.
const GameFactoryEntry* FindGameFactoryEntry(int gameId) {
    if (const GameFactoryEntry* entry = FindIn(kGameFactoryTable, kGameFactoryTableSize, gameId)) return entry;
    return g_developerEntriesOn ? FindIn(kDeveloperGameFactoryTable, kDeveloperGameFactoryTableSize, gameId) : nullptr;
}
