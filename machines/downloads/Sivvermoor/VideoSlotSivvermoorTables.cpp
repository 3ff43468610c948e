/*
 * Supplies the constant data of the machine: the symbols' art, sounds, pays and reel strips, then
 * the pictures, positions and texts of the jury-duty bonus. Nothing is computed here; other code
 * reads the arrays by index. Arrays about the same thing share that index (symbol, juror or
 * defendant), so entries must be added or reordered in step across them. The header's extern
 * declarations give these const arrays external linkage, which is why it must be included here. An
 * initialiser shorter than its array compiles and leaves zeros or nulls at the end.
 */
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoorTables.h"

namespace VideoSlotSivvermoorTables {

// In the order of the Symbol enum, whose values also appear on the strips. The strings are file
// names, so their spelling is part of the data.
const char* const SymbolImages[SymbolCount] = {
    "Baliff.00.png",  "Cuffs.00.png",      "DistrictCourtLogo.00.png", "Evidence.00.png",
    "Judge.00.png",   "LawBook.00.png",    "Sivvermoor.29.png",        "Vulture.00.png",
    "Bonus.00.png",   "Scatter.00.png",    "Wild.00.png"};

// Handcuffs, evidence, law book and scatter have no movie. Their texture names below are null at
// the same places, and the two tables must stay matched.
const char* const SymbolMovies[SymbolCount] = {"Baliff.bik", nullptr,          "DistrictCourtLogo.bik", nullptr,
                                               "Judge.bik",  nullptr,          "Sivvermoor.bik",        "Vulture.bik",
                                               "Bonus.bik",  nullptr,          "Wild.bik"};

const char* const SymbolMovieTextures[SymbolCount] = {"BaliffBink", nullptr,    "LogoBink",  nullptr,
                                                      "JudgeBink",  nullptr,    "SivvermoorBink", "VultureBink",
                                                      "BonusBink",  nullptr,    "WildBink"};

// The silent symbol has an empty string, not null, because GetWinSoundName reads the first
// character of the entry.
const char* const SymbolSounds[SymbolCount] = {"YarbelBailiff.ogg",  "",
                                               "YarbelDistrictCourtLogo.ogg", "YarbelEvidence.ogg",
                                               "YarbelJudge.ogg",    "YarbelLawBook.ogg",
                                               "YarbelSivvermoor.ogg", "YarbelVulture.ogg",
                                               "YarbelBonus.ogg",    "YarbelScatter.ogg",
                                               "YarbelWild.ogg"};

// The column is the number of a kind less one: three judges pay 40, so a line bet of 4 credits
// wins 160. Handcuffs pay from two, the machine logo and the wild from one. Bonus and scatter have
// zero rows because they start features instead.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 25, 100},     // bailiff
    {0, 2, 5, 25, 100},     // handcuffs
    {0, 0, 10, 40, 150},    // district-court logo
    {0, 0, 20, 50, 250},    // evidence
    {0, 0, 40, 100, 500},   // judge
    {0, 0, 20, 75, 250},    // law book
    {2, 5, 50, 150, 500},   // machine logo
    {0, 0, 15, 50, 200},    // vulture
    {0, 0, 0, 0, 0},        // bonus
    {0, 0, 0, 0, 0},        // scatter
    {2, 10, 100, 400, 4500}, // wild
};

// The -1s are written out because a shorter list would be filled up with 0, a different value.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each row needs its full 64 stops, as missing ones would become 0, the bailiff. The Bonus symbol
// (8) must stay off the second and fourth reels in both worlds, since PlayReelStopSound looks for
// it on the others. The worlds differ mostly in wilds (10): the fifth reel has one in the Real
// World and seven in the Dream World.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {3, 1, 3, 8, 7, 2, 7, 5, 9, 2, 1, 7, 2, 3, 3, 4, 10, 2, 1, 0, 2, 0, 7, 3, 7, 4, 2, 6, 1, 0, 7, 1, 9, 0, 4, 2, 4, 0, 8, 5, 0, 4, 1, 9, 7, 5, 0, 1, 8, 1, 3, 5, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 5},
        {6, 7, 3, 2, 7, 2, 0, 5, 9, 3, 5, 7, 2, 0, 3, 4, 7, 3, 2, 1, 2, 7, 4, 3, 7, 5, 3, 0, 1, 6, 7, 4, 9, 0, 3, 1, 5, 0, 1, 2, 0, 2, 1, 9, 7, 1, 0, 2, 0, 1, 3, 10, 1, 0, 1, 2, 4, 6, 3, 5, 4, 7, 2, 0},
        {3, 1, 3, 8, 7, 2, 0, 5, 9, 7, 1, 7, 2, 1, 3, 4, 2, 6, 1, 0, 7, 0, 10, 3, 5, 4, 2, 7, 1, 0, 7, 1, 9, 0, 4, 0, 3, 2, 8, 2, 0, 3, 1, 9, 7, 1, 0, 6, 8, 0, 3, 10, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 5},
        {6, 2, 3, 2, 7, 2, 0, 5, 9, 3, 5, 7, 2, 7, 3, 4, 10, 3, 1, 7, 2, 7, 4, 3, 7, 3, 5, 0, 1, 0, 7, 4, 9, 0, 3, 1, 5, 0, 1, 2, 0, 2, 1, 0, 7, 1, 0, 2, 5, 1, 6, 3, 1, 0, 10, 5, 4, 6, 3, 5, 4, 7, 2, 0},
        {3, 1, 3, 8, 7, 2, 0, 5, 9, 7, 1, 7, 2, 7, 3, 4, 7, 6, 2, 1, 2, 0, 1, 3, 2, 4, 3, 7, 0, 3, 7, 1, 9, 0, 10, 2, 3, 0, 8, 2, 0, 3, 1, 5, 7, 1, 0, 6, 8, 1, 0, 5, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 1},
    },
    {
        {3, 1, 3, 8, 7, 2, 10, 5, 9, 7, 1, 7, 2, 3, 3, 4, 10, 2, 1, 0, 2, 0, 10, 3, 7, 4, 2, 6, 1, 0, 7, 1, 9, 0, 4, 2, 4, 0, 8, 5, 0, 4, 1, 9, 7, 5, 0, 1, 8, 1, 3, 5, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 5},
        {6, 7, 3, 2, 7, 2, 0, 5, 9, 3, 5, 7, 2, 0, 3, 4, 7, 3, 2, 1, 2, 7, 4, 3, 7, 5, 10, 0, 1, 6, 7, 4, 9, 0, 3, 1, 5, 0, 1, 2, 0, 2, 1, 9, 7, 1, 0, 2, 0, 1, 3, 10, 1, 0, 1, 2, 4, 6, 3, 5, 4, 7, 2, 0},
        {3, 1, 3, 8, 7, 2, 0, 5, 9, 7, 1, 7, 2, 1, 3, 4, 2, 6, 1, 0, 7, 0, 10, 3, 10, 4, 2, 7, 1, 0, 7, 1, 9, 0, 4, 0, 3, 2, 8, 2, 0, 3, 1, 9, 7, 1, 0, 6, 8, 0, 3, 5, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 5},
        {6, 2, 3, 2, 7, 2, 0, 5, 9, 3, 5, 7, 2, 7, 3, 4, 10, 3, 1, 7, 2, 7, 4, 3, 7, 3, 10, 0, 1, 0, 7, 4, 9, 0, 3, 1, 5, 0, 1, 2, 0, 2, 1, 9, 7, 1, 0, 2, 5, 1, 6, 10, 1, 0, 10, 5, 4, 6, 3, 5, 4, 7, 2, 0},
        {3, 1, 3, 8, 7, 2, 0, 5, 9, 7, 1, 7, 2, 7, 3, 4, 10, 6, 2, 1, 2, 0, 10, 3, 10, 4, 10, 7, 0, 8, 7, 1, 9, 0, 10, 2, 3, 0, 8, 2, 0, 3, 1, 9, 7, 1, 0, 6, 8, 1, 10, 5, 1, 0, 8, 2, 4, 6, 3, 5, 8, 7, 2, 10},
    },
};

// Must hold ChargeCount entries: one line too many fails to compile, one too few leaves a null
// text at the end.
const char* const Charges[ChargeCount] = {
    "Harassing a retired clown.",
    "Impersonating a Ninja Warrior at a Ninja Convention.",
    "Making crude comments to a Llama.",
    "Removing the \"Do Not Remove\" tag off a mattress.",
    "Manufacturing and selling \"fake corn\".",
    "Running with a lollipop in his mouth while carrying scissors.",
    "Gambling with poker chips made of cheese.",
    "Gambling with Dwarfs in a NO DWARF ZONE.",
    "Selling meaty fixins to vegetarians.",
    "Eating pages out of various books at the Public Library.",
    "Ran over Judge Brantick's dog, Cutie Pie.",
    "Stealing small cows and selling them as goats.",
    "Playing a slot machine in the middle of a busy intersection.",
    "Throwing watermelons at oncoming traffic.",
    "Driving in reverse on a one-way street while singing \"YMCA\".",
    "Playing non-Varnix Qelt games.",
    "Prank phone-calling employees of Varnix Qelt.",
    "Baking biscuits while in the nude.",
    "Training dolphins without a license.",
    "Driving a Monster Truck through a retirement community with out license plates.",
    "Creating a half man half lizard creature within city limits.",
    "Broke \"The Code\".",
    "Debating with a fire hydrant on private property.",
    "Playing an accordion without any pants on at the local bowling alley.",
    "Illegally racing albino snails.",
    "Selling firecrackers to laboratory monkeys.",
    "Trying to create a ground squirrel Utopia within city limits.",
};

// Jurors 0..2 sit in the upper row and 3..5 in the lower; the other juror tables use this same
// seat order.
const int JurorButtonRects[JurorCount][4] = {{30, 52, 50, 51},  {129, 52, 50, 51},  {224, 52, 50, 51},
                                             {30, 348, 50, 51}, {124, 348, 50, 51}, {221, 348, 50, 51}};
// Each highlight lies 3 pixels right of and below its button's corner, (30, 52) giving (33, 55),
// so the two tables move together.
const int JurorHighlights[JurorCount][2] = {{33, 55}, {132, 55}, {227, 55}, {33, 351}, {127, 351}, {224, 351}};
// Picture sets are numbered from 1 and are not the seat index: seat 0 uses set 4, seat 3 uses set
// 1.
const int JurorPictures[JurorCount] = {4, 5, 6, 1, 2, 3};
const char* const JurorVoices[JurorCount] = {"DumbGuy", "Female1", "HickGuy", "Female2", "NormalGuy", "OldLady"};
// These are indices into the juror's row of JurorHeads. Juror 1 has a thinking face before the
// verdict faces, which shifts them to 3 and 4.
const int JurorVerdictHeads[JurorCount][2] = {{2, 3}, {3, 4}, {2, 3}, {2, 3}, {2, 3}, {2, 3}};
// Also an index into JurorHeads; -1 must be tested for before the lookup.
const int JurorThinkingHead[JurorCount] = {-1, 2, 1, -1, -1, -1};
const int JurorVerdictSigns[JurorCount][2][2] = {{{2, 63}, {6, 40}},     {{90, 80}, {97, 59}},
                                                 {{185, 89}, {191, 68}}, {{2, 326}, {2, 330}},
                                                 {{87, 326}, {92, 330}}, {{181, 336}, {187, 336}}};
// Fractions of the 800 x 600 basis: the first entry is 0.00875 x 800 = 7 and 0.06833 x 600 = 41
// pixels.
const float PayoutAreas[JurorCount][2] = {{0.00875f, 0.06833f}, {0.1075f, 0.10167f}, {0.2275f, 0.11833f},
                                          {0.00375f, 0.555f},   {0.10375f, 0.55333f}, {0.225f, 0.565f}};

// The steps are 16 pixels except one of 17, so the positions are listed rather than computed.
const int CheckmarkX[7] = {662, 678, 695, 711, 727, 743, 759};

const char* const DefendantFolders[CaseCount] = {"Fatty", "Geezer", "Inmate", "Man"};
// Indices into DefendantHeads. The nervous man's row is ordered differently: his guilty face is
// StressedHead1 at 5 and his not-guilty face is at 3.
const int DefendantGuiltyHead[CaseCount] = {3, 3, 3, 5};
const int DefendantNotGuiltyHead[CaseCount] = {4, 4, 4, 3};

// Index 1 is not a blink for everyone: juror 2 has the thinking face there. Reordering a row means
// changing JurorVerdictHeads and JurorThinkingHead as well.
const char* const JurorHeads[JurorCount][MaxHeads] = {
    {"Head1.png", "BlinkHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
    {"Head1.png", "BlinkHead.png", "ThinkHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
    {"Head1.png", "ThinkingHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
    {"Head1.png", "BlinkHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
    {"Head1.png", "BlinkHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
    {"Head1.png", "BlinkHead.png", "GuiltyHead.png", "NotGuiltyHead.png"},
};
const int JurorArms[JurorCount] = {0, 3, 0, 3, 3, 1};

// Index 2 must remain a look-left face in each row, as DefendantLookLeftHead is one constant for
// the four. The last row fills all seven places and has no closing null, so a loop must also stop
// at MaxHeads.
const char* const DefendantHeads[CaseCount][MaxHeads] = {
    {"FattyHead1.png", "FattyHeadBlink.png", "FattyLookLeftHead.png", "FattyGuiltyHead.png", "FattyNotGuiltyHead.png",
     "FattyRelievedHead.png"},
    {"GeezerHead.png", "GeezerLookLeftHead.png", "GeezerLookLeftHead2.png", "GeezerGuiltyHead.png",
     "GeezerNotGuiltyHead.png"},
    {"InmateHead1.png", "InmateBlinkHead.png", "InmateLookLeftHead.png", "InmateGuiltyHead.png",
     "InmateNotGuiltyHead.png"},
    {"Head1.png", "HeadBlink.png", "HeadLookLeft.png", "HeadNotGuilty.png", "HeadRelieved.png", "StressedHead1.png",
     "StressedHead2.png"},
};
// The unnamed places are null; the nervous man's four frames fill his row, leaving no null to stop
// at.
const char* const DefendantBodies[CaseCount][4] = {{"FattyBody.png"},
                                                   {"GeezerBody.png"},
                                                   {"InmateBody.png"},
                                                   {"Body1.png", "Body2.png", "Body3.png", "Body4.png"}};
// Empty braces give a row of nulls, for the two defendants without extras.
const char* const DefendantExtras[CaseCount][3] = {
    {}, {"GeezerHand.png"}, {}, {"ThumbsUp1.png", "ThumbsUp2.png", "ThumbsUp3.png"}};

const char* const RoomImages[9] = {"BackgroundUSE.jpg",          "HopeWillAgree.png",
                                   "TotalBonusAmount.png",       "Courtroom/BottomInfo.png",
                                   "Courtroom/Chair.png",        "Courtroom/FrontBanister.png",
                                   "Courtroom/JudgeBox.png",     "Courtroom/JuryBox.png",
                                   "Courtroom/WitnessStand.png"};

// Read by position, so the order matters; the three juror prompts stand together at 16..18, one
// for each of the JurorsPolled picks. The size 19 is repeated in the header and must change there
// too.
const char* const SignImages[19] = {"ClickToContinue.png",     "CongratsAll.png",       "CongratsMajority.png",
                                    "Sorry.png",               "DescriptionOfChargesBox.png", "DirectionBox.png",
                                    "Guilty.png",              "NotGuilty.png",         "WhatIsYourVerdict.png",
                                    "GuiltyBlink.png",         "NotGuiltyGuiltyBlink.png", "CongratsJuryDutyOver.png",
                                    "GuiltyNotGuiltyFolder.png", "SelectedGuilty.png",  "SelectedNotGuilty.png",
                                    "Checkmark.png",           "ChooseFirstJuror.png",  "ChooseSecondJuror.png",
                                    "ChooseFinalJuror.png"};

} // namespace VideoSlotSivvermoorTables
