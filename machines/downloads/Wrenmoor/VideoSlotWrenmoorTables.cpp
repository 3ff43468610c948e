/*
 * Holds the constant data behind one slot machine: pay rows, reel strips, forced stops, image
 * names, voice timings, the sign bonus's prizes and hit areas, and the singers' spoken lines.
 * There is no logic here; the tables are joined by shared indices. A strip entry is a symbol
 * number that also selects the symbol's row in the pay table and its image name, so renumbering a
 * symbol means changing all of them together. The header must stay included: its extern
 * declarations give these const arrays external linkage, which namespace-scope constants otherwise
 * lack.
 */
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoorTables.h"

namespace VideoSlotWrenmoorTables {

// The column is the number of matching symbols minus one: three female singers read PayTable[0][2]
// = 30, so a line bet of 2 credits gives 60. Only rows 2, 8 and 12 pay for two of a kind, and no
// row pays for one.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 30, 150, 1000},   // 0 female singer
    {0, 0, 20, 60, 300},     // 1 male singer
    {0, 2, 8, 10, 50},       // 2
    {0, 0, 20, 50, 250},     // 3
    {0, 0, 12, 30, 150},     // 4
    {0, 0, 15, 50, 200},     // 5
    {0, 0, 12, 20, 100},     // 6
    {0, 0, 8, 10, 75},       // 7
    {0, 2, 0, 0, 0},         // 8 scatter: two pay twice the total bet; three or more start free spins
    {0, 0, 0, 0, 0},         // 9 pick
    {0, 0, 0, 0, 0},         // 10 multiplier
    {0, 0, 0, 0, 0},         // 11 "2X"
    {0, 10, 100, 500, 2500}, // 12 wild
};

// Each entry is written out because an omitted one would be initialised to 0, not to -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World's main strips differ in eight wilds: reel 1 stop 22, reel 2 stops 13 and 27,
// reel 3 stops 19, 22 and 26, reel 4 stop 18 and reel 5 stop 21. Its free-spin strips differ in
// three picks: reel 1 stop 24, reel 3 stop 23 and reel 5 stop 22.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {0, 2, 4, 0, 5, 6, 1, 3, 2, 1, 3, 6, 12, 2, 3, 2, 3, 5, 7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 7, 5, 2,
         6, 7, 2, 5, 1, 7, 8, 1, 5, 4, 6, 2, 6,  4, 7, 0, 2, 2, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 8,  5, 6, 3},
        {0, 2, 4, 6, 5, 6, 1, 3, 2, 1, 3, 6, 7, 2, 3, 2, 3, 5, 7, 5, 4, 6, 12, 8, 5, 4, 7, 7, 12, 7, 5, 2,
         6, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 2, 6, 4, 7, 0, 5, 2, 4, 7, 6, 7, 2,  6, 1, 0, 4, 3, 8,  5, 6, 3},
        {0, 2, 4, 3, 5, 6, 1, 3, 0, 1, 3, 6, 7, 2, 3, 2, 3, 5, 7, 5, 4, 6, 2, 1, 5, 4, 7, 2, 12, 7, 5, 2,
         6, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 2, 6, 4, 7, 0, 8, 2, 4, 7, 6, 7, 0, 6, 1, 0, 4, 3, 8,  5, 6, 3},
        {0,  2, 4, 7, 5, 6, 1, 3, 2, 1, 3, 6, 12, 2, 3, 6, 3, 5, 7, 5, 4, 6, 2, 8, 5, 4, 7, 1, 6, 7, 5, 2,
         12, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 7, 6,  4, 7, 0, 3, 2, 4, 7, 6, 7, 2, 6, 1, 0, 4, 3, 8, 5, 6, 3},
        {0, 2, 4, 11, 5, 6, 1, 3, 3, 1, 3, 6, 0, 2, 3, 12, 3, 5, 7, 5, 4, 6, 2, 1, 5,  4, 7, 1, 12, 7, 5, 2,
         6, 7, 2, 0,  1, 7, 8, 1, 5, 4, 5, 2, 6, 4, 7, 0,  6, 2, 4, 7, 6, 7, 2, 6, 11, 0, 4, 3, 8,  5, 6, 3},
    },
    {
        {0, 2, 4, 0, 5, 6, 1, 3, 2, 1, 3, 6, 12, 2, 3, 2, 3, 5, 7, 5, 4, 6, 12, 7, 5, 4, 7, 1, 12, 7, 5, 2,
         6, 7, 2, 5, 1, 7, 8, 1, 5, 4, 6, 2, 6,  4, 7, 0, 2, 2, 4, 7, 6, 7, 4,  6, 1, 0, 4, 3, 8,  5, 6, 3},
        {0, 2, 4, 6, 5, 6, 1, 3, 2, 1, 3, 6, 7, 12, 3, 2, 3, 5, 7, 5, 4, 6, 12, 8, 5, 4, 7, 12, 12, 7, 5, 2,
         6, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 2, 6, 4,  7, 0, 5, 2, 4, 7, 6, 7, 2,  6, 1, 0, 4, 3,  8,  5, 6, 3},
        {0, 2, 4, 3, 5, 6, 1, 3, 0, 1, 3, 6, 7, 2, 3, 2, 3, 5, 7, 12, 4, 6, 12, 1, 5, 4, 12, 2, 12, 7, 5, 2,
         6, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 2, 6, 4, 7, 0, 8, 2, 4, 7,  6, 7, 0,  6, 1, 0, 4,  3, 8,  5, 6, 3},
        {0,  2, 4, 7, 5, 6, 1, 3, 2, 1, 3, 6, 12, 2, 3, 6, 3, 5, 12, 5, 4, 6, 2, 8, 5, 4, 7, 1, 6, 7, 5, 2,
         12, 7, 2, 0, 1, 7, 8, 1, 5, 4, 5, 7, 6,  4, 7, 0, 3, 2, 4,  7, 6, 7, 2, 6, 1, 0, 4, 3, 8, 5, 6, 3},
        {0, 2, 4, 11, 5, 6, 1, 3, 3, 1, 3, 6, 0, 2, 3, 12, 3, 5, 7, 5, 4, 12, 2, 1, 5,  4, 7, 1, 12, 7, 5, 2,
         6, 7, 2, 0,  1, 7, 8, 1, 5, 4, 5, 2, 6, 4, 7, 0,  6, 2, 4, 7, 6, 7,  2, 6, 11, 0, 4, 3, 8,  5, 6, 3},
    },
};

// No strip here holds symbol 8 or 11, so neither can land on these reels. Every strip has a pick
// at stop 3 and multipliers at stops 12 and 49, counting stops from 0. In the Real World set reels
// 1, 2 and 5 are identical; reel 3 differs at stops 35 (a wild) and 41, reel 4 at stop 35.
const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength] = {
    {
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9,  5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 12, 1, 7, 12, 1, 5, 7, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 7, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
    },
    {
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 9, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9,  5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 9, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 12, 1, 7, 12, 1, 5, 7, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 2, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 7, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
        {0, 2, 4, 9, 5, 6, 1,  3, 2, 1, 3, 6, 10, 2, 3, 2, 3, 5,  7, 5, 4, 6, 9, 7, 5, 4, 7, 1, 12, 2, 5, 2,
         6, 7, 2, 5, 1, 7, 12, 1, 5, 4, 5, 2, 6,  4, 7, 0, 0, 10, 4, 7, 6, 7, 4, 6, 1, 0, 4, 3, 3,  5, 6, 3},
    },
};

// The row is the outcome minus FirstForcedOutcome, so outcome 2 reads row 0. Its scatters sit at
// stop 38 in both worlds' strips, next to the forced 37, while reel 3 is held at stop 0, well away
// from its own scatters at 38, 48 and 60. Moving symbols on the main strips means checking these
// numbers again.
const int32_t ForcedStops[3][ReelCount] = {
    {37, 37, 0, 37, 37}, // outcome 2: scatters on reels 1, 2, 4 and 5 (ten free spins)
    {4, 2, 4, -1, 4},    // outcome 3
    {3, 0, 3, 0, -1},    // outcome 4
};

// Indexed by symbol number, not by the number in the name: "Wrenmoor1" is symbol 2, and
// "BonusSpecial2" (9) comes before "BonusSpecial1" (10).
const char* const SymbolImages[SymbolCount] = {
    "Female",        "Male",      "Wrenmoor1", "Wrenmoor2",           "Wrenmoor3",
    "Wrenmoor4",     "Wrenmoor5", "Wrenmoor6", "ScatterBonusTrigger", "BonusSpecial2",
    "BonusSpecial1", "2XReel5",   "Wild",
};

const uint32_t FemaleWinVoiceMs[5] = {4936, 3229, 3239, 3866, 2795};
const uint32_t MaleWinVoiceMs[5] = {3226, 2860, 3222, 3218, 2857};
// The times vary too much to share one value: entry 1 is 1377 ms, less than half of entry 0's
// 3221. Reordering a set's voices means reordering its times.
const uint32_t DoubleVoiceMs[5] = {3221, 1377, 2534, 2708, 3187};

// Repeats set the odds: 1 to 6 each have 2 chances in 17, while 7, 8, 9, 12 and 15 have one. The
// entries add up to 93, a mean of about 5.5 total bets. Six entries are at most
// AveragePickMultiple and four reach GoodPickMultiple; the seven from 4 to 7 lie between.
const int32_t PrizeMultiples[PrizeMultipleCount] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 12, 15};

// On an 800 by 600 area sign 0 covers x 104 to 224 and y 85 to 174. No two rectangles overlap,
// though signs 8 and 9 and signs 11 and 13 share an edge, so a point inside one sign belongs to
// that sign alone.
const float SignRects[SignCount][4] = {
    {0.13f, 0.141667f, 0.15f, 0.148333f},       {0.30625f, 0.285f, 0.07875f, 0.113333f},
    {0.41625f, 0.303333f, 0.03625f, 0.163333f}, {0.11625f, 0.463333f, 0.1275f, 0.128333f},
    {0.36875f, 0.4f, 0.04375f, 0.193333f},      {0.30625f, 0.596667f, 0.0875f, 0.0916667f},
    {0.41625f, 0.481667f, 0.03875f, 0.161667f}, {0.49375f, 0.555f, 0.06375f, 0.0666667f},
    {0.57125f, 0.558333f, 0.05125f, 0.055f},    {0.55125f, 0.373333f, 0.05125f, 0.185f},
    {0.5775f, 0.266667f, 0.08875f, 0.0833333f}, {0.61625f, 0.356667f, 0.04375f, 0.178333f},
    {0.635f, 0.548333f, 0.0975f, 0.0966667f},   {0.66f, 0.396667f, 0.09875f, 0.138333f},
    {0.76f, 0.335f, 0.09125f, 0.231667f},
};

// One set of widths serves all the sign fonts, so their images need the same glyph layout. With
// glyphs laid end to end, '2' starts at 57 + 44 = 101 and the row is 616 wide.
const int SignFontWidths[SignFontGlyphs] = {57, 44, 56, 56, 61, 57, 58, 55, 58, 54, 60};
// The file names count signs from 1 and the index from 0, so entries 5, 6 and 12 share
// "6and7and13.png". Fifteen fonts use ten different images.
const char* const SignFontImages[SignFontCount] = {
    "1and14.png", "2and15.png", "3.png",  "4.png",  "5.png",          "6and7and13.png", "6and7and13.png", "8and9.png",
    "8and9.png",  "10.png",     "11.png", "12.png", "6and7and13.png", "1and14.png",     "2and15.png",
};

namespace {
// These short names keep the dialogue rows readable, and the unnamed namespace keeps them private
// to this source.
constexpr int32_t F = SpeakerFemale;
constexpr int32_t M = SpeakerMale;
constexpr int32_t Talk = MovieTalking;
constexpr int32_t Yell = MovieYelling;
constexpr int32_t Over = MovieBonusOver;
} // namespace

// Each count must equal the rows filled in for its kind in DialogueLines. Kind 3 has 3 lines; its
// other seven slots are zeroed, with no parts and null file names.
const int DialogueLineCounts[DialogueKindCount] = {4, 6, 5, 3, 10};

// Read only the first partCount parts: an unused one is all zeros, which looks like the female
// singer talking but has a null file. The second idle line fills all four parts, whose waits total
// 10188 ms. The first six bonus-over lines use the Over movie and the last four do not, so their
// order must agree with the rule for BonusOverHoldFrame.
const DialogueLine DialogueLines[DialogueKindCount][MaxDialogueLines] = {
    {
        // bonus start
        {2, {{F, Talk, "BonusStart/WRMBonusStart1A.ogg", 3370}, {M, Talk, "BonusStart/WRMBonusStart1B.ogg", 2717}}},
        {2, {{F, Talk, "BonusStart/WRMBonusStart2A.ogg", 3370}, {M, Talk, "BonusStart/WRMBonusStart2B.ogg", 2508}}},
        {2, {{M, Talk, "BonusStart/WRMBonusStart3A.ogg", 2926}, {F, Talk, "BonusStart/WRMBonusStart3B.ogg", 4310}}},
        {2, {{F, Talk, "BonusStart/WRMBonusStart4A.ogg", 3030}, {M, Talk, "BonusStart/WRMBonusStart4B.ogg", 3474}}},
    },
    {
        // idle
        {2, {{F, Talk, "IdleLines/WRMIdle1A.ogg", 5146}, {M, Yell, "IdleLines/WRMIdle1B.ogg", 1358}}},
        {4,
         {{F, Talk, "IdleLines/WRMIdle2A.ogg", 3265},
          {M, Talk, "IdleLines/WRMIdle2B.ogg", 1829},
          {F, Talk, "IdleLines/WRMIdle2C.ogg", 2534},
          {M, Yell, "IdleLines/WRMIdle2D.ogg", 2560}}},
        {1, {{F, Talk, "IdleLines/WRMIdle3.ogg", 2900}}},
        {1, {{F, Talk, "IdleLines/WRMIdle4.ogg", 2377}}},
        {1, {{M, Talk, "IdleLines/WRMIdle5.ogg", 2873}}},
        {1, {{M, Talk, "IdleLines/WRMIdle6.ogg", 2429}}},
    },
    {
        // good pick
        {1, {{F, Talk, "WRMGoodPick1.ogg", 2638}}},
        {1, {{F, Talk, "WRMGoodPick2.ogg", 1541}}},
        {1, {{F, Talk, "WRMGoodPick3.ogg", 2273}}},
        {1, {{F, Talk, "WRMGoodPick4.ogg", 1149}}},
        {1, {{F, Talk, "WRMGoodPick5.ogg", 2299}}},
    },
    {
        // average pick
        {1, {{M, Talk, "WRMAveragePick1.ogg", 2664}}},
        {1, {{M, Talk, "WRMAveragePick2.ogg", 2168}}},
        {1, {{M, Talk, "WRMAveragePick3.ogg", 3579}}},
    },
    {
        // bonus over
        {1, {{F, Over, "BonusOver/WRMBonusOver1.ogg", 3004}}},
        {1, {{F, Over, "BonusOver/WRMBonusOver2.ogg", 3187}}},
        {1, {{F, Over, "BonusOver/WRMBonusOver3.ogg", 3265}}},
        {1, {{M, Over, "BonusOver/WRMBonusOver4.ogg", 2456}}},
        {1, {{M, Over, "BonusOver/WRMBonusOver5.ogg", 2247}}},
        {1, {{M, Over, "BonusOver/WRMBonusOver6.ogg", 1384}}},
        {1, {{F, Yell, "BonusOver/WRMBonusOver7.ogg", 3370}}},
        {1, {{F, Yell, "BonusOver/WRMBonusOver8.ogg", 3109}}},
        {1, {{F, Yell, "BonusOver/WRMBonusOver9.ogg", 2873}}},
        {3,
         {{F, Yell, "BonusOver/WRMBonusOver10A.ogg", 4493},
          {M, Talk, "BonusOver/WRMBonusOver10B.ogg", 1411},
          {F, Yell, "BonusOver/WRMBonusOver10C.ogg", 1097}}},
    },
};

} // namespace VideoSlotWrenmoorTables
