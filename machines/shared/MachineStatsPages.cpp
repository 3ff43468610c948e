/*
 * Builds statistics pages as lines of text from a raw statistics record. Each page function
 * supplies an ordered list of block offsets and label sets; BuildPage prints the common slot rows
 * and then passes each pair to AddBlock, which decodes the block and prints its rows. Pages whose
 * labels are made at run time follow the same path through BuildNamedFeatureBlocksPage. The record
 * arrives as an untyped pointer without a length, so each page must be used only with records that
 * hold the blocks it reads.
 */
#include "machines/shared/MachineStatsPages.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"

#include <cinttypes>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The labels of one block's four rows, without their colons. The struct only points at the text,
// which must outlive the AddBlock call using it.
struct BlockLabels {
    const char* rounds;
    const char* average;
    const char* largest;
    const char* total;
};

// The four free-spin sets differ only in \"Spin\" or \"Spins\" in certain rows. Each reproduces
// the wording of particular machines, so merging them would change printed pages.
constexpr BlockLabels FreeSpinsKelvarro{"Free Spin Rounds", "Average Free Spins Win", "Largest Free Spins Win",
                                        "Total Free Spin Winnings"};
constexpr BlockLabels FreeSpinsAmbroseth{"Free Spin Rounds", "Average Free Spins Win", "Largest Free Spins Win",
                                         "Total Free Spins Winnings"};
constexpr BlockLabels FreeSpinsTumbrelle{"Free Spin Rounds", "Average Free Spin Win", "Largest Free Spin Win",
                                         "Total Free Spin Winnings"};
constexpr BlockLabels FreeSpinsCulvane{"Free Spins Rounds", "Average Free Spins Win", "Largest Free Spins Win",
                                       "Total Free Spins Winnings"};
constexpr BlockLabels Bonus{"Bonus Rounds", "Average Bonus Win", "Largest Bonus Win", "Total Bonus Winnings"};
constexpr BlockLabels Scatter{"Scatter Rounds", "Average Scatter Win", "Largest Scatter Win", "Total Scatter Winnings"};
constexpr BlockLabels InGameBonus{"In Game Bonus Rounds", "Average In Game Bonus Win", "Largest In Game Bonus Win",
                                  "Total In Game Bonus Winnings"};

// Feature blocks lie one after another, each a fixed size apart. With the first at 88 and the
// second at 112, a block takes 24 bytes and the third starts at 136.
constexpr size_t FirstBlock = FeatureStatsRecord::FirstOffset;
constexpr size_t SecondBlock = FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size;
constexpr size_t ThirdBlock = FeatureStatsRecord::FirstOffset + 2 * FeatureStatsRecord::Size;

// The tab separates label from value. The 64-bit format macro matches the argument on every
// platform, and a row longer than 255 characters is cut short.
std::string Row(const char* label, int64_t value) {
    char text[256];
    std::snprintf(text, sizeof(text), "%s:\t%" PRId64, label, value);
    return text;
}

// " ", then the block's four rows; the average is the total over the rounds (64-bit, truncated),
// "0" when there is no round.
void AddBlock(const void* record, size_t offset, const BlockLabels& labels, StatsPageLines* lines,
              const StatsColour& colour) {
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(static_cast<const uint8_t*>(record) + offset, FeatureBlockLayout::Video);
    lines->Add(" ", colour);
    char text[256];
    std::snprintf(text, sizeof(text), "%s:\t%d", labels.rounds, block.rounds);
    lines->Add(text, colour);
    // Testing the rounds first avoids a division by zero. A total of 1000 over 3 rounds prints
    // 333.
    if (block.rounds >= 1)
        lines->Add(Row(labels.average, block.totalWon / block.rounds), colour);
    else
        lines->Add(std::string(labels.average) + ":\t0", colour);
    lines->Add(Row(labels.largest, block.largestWin), colour);
    lines->Add(Row(labels.total, block.totalWon), colour);
}

// Blocks print in the order of the list, which need not be their order in the record. A null
// record or a null line list leaves the page untouched.
void BuildPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
               std::initializer_list<std::pair<size_t, const BlockLabels*>> blocks) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    for (const auto& block : blocks)
        AddBlock(record, block.first, *block.second, lines, StatsColour{r, g, b, a});
}

} // namespace

void BuildKelvarroStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a, {{FirstBlock, &FreeSpinsKelvarro}});
}

void BuildAmbrosethStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a, {{FirstBlock, &FreeSpinsAmbroseth}});
}

void BuildTumbrelleStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a, {{FirstBlock, &FreeSpinsTumbrelle}, {SecondBlock, &Bonus}});
}

void BuildKinmoralStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a, {{FirstBlock, &Bonus}, {SecondBlock, &InGameBonus}});
}

void BuildQuarrowenStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The second block is listed first on purpose: the bonus rows print above the free-spin rows
    // although they are stored after them.
    BuildPage(record, lines, r, g, b, a, {{SecondBlock, &Bonus}, {FirstBlock, &FreeSpinsAmbroseth}});
}

void BuildRavoletStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a,
              {{FirstBlock, &Bonus}, {SecondBlock, &Scatter}, {ThirdBlock, &FreeSpinsTumbrelle}});
}

void BuildCulvaneStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildPage(record, lines, r, g, b, a, {{FirstBlock, &FreeSpinsCulvane}});
}

void BuildNamedFeatureBlocksPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
                                 const std::vector<NamedFeatureBlock>& blocks) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    for (const NamedFeatureBlock& block : blocks) {
        const std::string& name = block.name;
        // A whole rounds label wins over a rounds name, which wins over the block's name. With the
        // name \"Free Spins\" and the rounds name \"Free Spin\", the rows begin \"Free Spin
        // Rounds\" and \"Average Free Spins Win\".
        const std::string rounds = !block.roundsLabel.empty() ? block.roundsLabel
                                   : (block.roundsName.empty() ? name : block.roundsName) + " Rounds",
                          average = "Average " + name + " Win", largest = "Largest " + name + " Win",
                          total = "Total " + (block.totalName.empty() ? name : block.totalName) + " Winnings";
        // The label pointers borrow from the strings built just above, which live until the end of
        // this pass of the loop, after AddBlock has returned.
        AddBlock(record, block.offset, BlockLabels{rounds.c_str(), average.c_str(), largest.c_str(), total.c_str()},
                 lines, StatsColour{r, g, b, a});
    }
}

// Gives one page function to each game id that shares it. The Ravolet and Culvane pages are left
// out because they are registered with their machines, so a new game joining a shared page needs
// its id added to that page's row here.
void RegisterMachineStatsPages() {
    const struct {
        BuildStatsPageFunction page;
        std::vector<int> games;
    } pages[] = {
        {BuildKelvarroStatsPage, {145, 217, 234, 261, 271, 272}},
        {BuildAmbrosethStatsPage, {211, 212, 218, 223, 263}},
        {BuildTumbrelleStatsPage, {118, 133}},
        {BuildKinmoralStatsPage, {129, 253, 257}},
        {BuildQuarrowenStatsPage, {268, 275}},
    };
    for (const auto& entry : pages)
        for (int game : entry.games)
            RegisterStatsFunctions(game, nullptr, entry.page);
}
