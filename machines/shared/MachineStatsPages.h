#pragma once
// The statistics pages that machines print with a page of their own and share with other
// machines of the same record layout: the common slot rows (AppendSlotStatsLines), then each
// feature block's rounds, average, largest and total (an average of no rounds prints "0").
// Each stands for the machine's own BuildStatsPage, named beside it; RegisterMachineStatsPages
// gives them to the statistics manager for every game id that prints with them.
#include "progress/StatsPageBuilders.h"

#include <cstddef>
#include <string>
#include <vector>

// VideoSlotKelvarro::BuildStatsPage (games 145, 217, 234, 261, 271, 272): the free-spin block at
// 88 as "Free Spin Rounds", "Average Free Spins Win", "Largest Free Spins Win",
// "Total Free Spin Winnings".
void BuildKelvarroStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotAmbroseth::BuildStatsPage (games 211, 212, 218, 223, 263): the same with
// "Total Free Spins Winnings".
void BuildAmbrosethStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotTumbrelle::BuildStatsPage (games 118, 133): the free-spin block at 88 ("Free Spin ...
// Win"), then the bonus block at 112.
void BuildTumbrelleStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotKinmoral::BuildStatsPage (games 129, 253, 257): the bonus block at 88, then the in-game
// bonus block at 112.
void BuildKinmoralStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotQuarrowen::BuildStatsPage (games 268, 275): the bonus block at 112, then the free-spin
// block at 88 ("Free Spins Win", "Free Spins Winnings").
void BuildQuarrowenStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotRavolet::BuildStatsPage (game 115, registered with the machine): the bonus block at 88,
// the scatter block at 112 ("Scatter Rounds", ...), then the free-spin block at 136 ("Free Spin ...
// Win").
void BuildRavoletStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
// VideoSlotCulvane::BuildStatsPage (game 277, registered with the machine): the free-spin block
// at 88 as "Free Spins Rounds", "Average Free Spins Win", "Largest Free Spins Win",
// "Total Free Spins Winnings".
void BuildCulvaneStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

// A machine's own page of feature blocks named one way: the common slot rows, then each block in
// turn as " ", "<name> Rounds", "Average <name> Win", "Largest <name> Win" and "Total <name>
// Winnings" (VideoSlotMurtisk, VideoSlotNarrowick, VideoSlotPomeret, VideoSlotSallowin,
// VideoSlotTharkell and VideoSlotWendrake print their pages so). A block whose rounds row names it
// otherwise ("Free Spin Rounds" beside "Average Free Spins Win") gives that name as `roundsName`, and
// one whose total row does ("Total 2X Winnings" beside "Average 2X Spins Win") as `totalName`; one
// whose rounds row is not "... Rounds" at all ("Hyper Spins" beside "Average Hyper Spins Win") gives
// that row's whole label as `roundsLabel`.
struct NamedFeatureBlock {
    size_t offset;
    std::string name;
    std::string roundsName = std::string();
    std::string totalName = std::string();
    std::string roundsLabel = std::string();
};
void BuildNamedFeatureBlocksPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
                                 const std::vector<NamedFeatureBlock>& blocks);

// Registers the pages above for their game ids (StatsRecordLayouts' RegisterStatsFunctions); done
// once at start-up.
void RegisterMachineStatsPages();
