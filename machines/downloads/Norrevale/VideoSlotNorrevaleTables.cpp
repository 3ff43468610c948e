/*
 * Holds the fixed data of the reel game and its bonus game, plus two small functions over the
 * bonus meter's numbers. The symbol number ties the first half together: a value on a reel strip
 * is also the index into the image, movie, texture and pay tables. The bonus half works by row
 * number too, and the sound code picks a pick-up line's or cue's file by its index here. All of it
 * is constant and the functions depend on their arguments alone, so no order of calls matters. The
 * header has to be included first, because a namespace-level const is private to its file unless
 * it was already declared extern.
 */
#include "machines/downloads/Norrevale/VideoSlotNorrevaleTables.h"

namespace VideoSlotNorrevaleTables {

// The order of this list is the symbol numbering, Ring 0 to Car 10, which the strips use as plain
// numbers: a 9 on a strip is the Wild, an 8 the Bonus. Moving an entry means moving the same row
// in the other symbol tables and renumbering the strips.
const char* const SymbolImages[SymbolCount] = {"Ring00", "Earring00", "Cologne00", "Necklace00", "Male00", "Female00",
                                               "King00", "Queen00",   "Bonus00",   "Wild00",     "Car00"};

// A null entry marks a symbol without a movie: the four people and the Car. Test for null before
// building a std::string from an entry, as doing that with a null pointer is undefined.
const char* const SymbolMovieFiles[SymbolCount] = {"Ring.bik", "Earring.bik", "Cologne.bik", "Necklace.bik",
                                                   nullptr,    nullptr,       nullptr,       nullptr,
                                                   "Bonus.bik", "Wild.bik",   nullptr};

// Runs in step with SymbolMovieFiles, with the nulls at the same indexes (4 to 7, and 10). A
// symbol that gains or loses its movie needs both tables changed.
const char* const SymbolMovieTextures[SymbolCount] = {"RingSymbolBink",     "EarringSymbolBink", "CologneSymbolBink",
                                                      "NecklaceSymbolBink", nullptr,             nullptr,
                                                      nullptr,              nullptr,             "BonusSymbolBink",
                                                      "WildSymbolBink",     nullptr};

// The columns stand for one to five matching symbols, so a count n is at index n - 1: three Rings
// give 50, five give 1500. The Bonus row is all zeros but has to stay, since it keeps the Wild at
// row 9 and the Car at row 10.
const int32_t PayTable[SymbolCount][5] = {
    {0, 4, 50, 300, 1500},   // Ring
    {0, 2, 15, 100, 750},    // Earring
    {0, 0, 15, 75, 325},     // Cologne
    {0, 0, 15, 70, 225},     // Necklace
    {0, 0, 10, 50, 125},     // Male
    {0, 0, 5, 40, 100},      // Female
    {0, 0, 5, 25, 100},      // King
    {0, 0, 5, 25, 100},      // Queen
    {0, 0, 0, 0, 0},         // Bonus
    {0, 10, 150, 1500, 3000}, // Wild
    {0, 2, 5, 10, 100},      // Car (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World's strips differ from the Real World's at reel 1 stop 40, reel 2 stops 28 and 40,
// reel 4 stops 34 and 55 (Wilds) and reel 5 stops 15 and 40 (Wilds) and 48 (a Car).
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {4, 4, 3, 8, 4, 2, 7, 6, 8, 1, 6, 7, 5, 10, 3, 6, 7, 0, 3, 9, 5, 8, 2, 3, 6, 5, 7, 2, 5, 3, 4, 7, 3, 2, 4, 7, 2, 6, 0, 5, 7, 3, 5, 8, 0, 5, 6, 0, 10, 5, 1, 2, 4, 6, 8, 7, 1, 6, 0, 1, 8, 4, 7, 2},
        {4, 4, 3, 8, 4, 2, 7, 6, 8, 1, 6, 7, 5, 10, 3, 6, 4, 0, 3, 9, 5, 8, 2, 3, 6, 5, 7, 2, 5, 3, 4, 7, 3, 2, 4, 7, 1, 6, 0, 5, 7, 3, 5, 8, 0, 5, 1, 0, 10, 5, 1, 2, 4, 6, 8, 7, 1, 6, 0, 1, 8, 4, 7, 2},
        {3, 2, 3, 8, 4, 3, 6, 5, 8, 4, 6, 4, 7, 10, 3, 7, 4, 0, 3, 4, 3, 10, 1, 3, 6, 9, 8, 2, 5, 1, 7, 5, 3, 2, 7, 5, 9, 5, 6, 7, 6, 4, 0, 6, 4, 5, 7, 0, 8, 5, 1, 2, 4, 6, 8, 7, 1, 5, 0, 1, 8, 7, 6, 2},
        {3, 2, 3, 7, 4, 2, 6, 5, 7, 4, 6, 2, 5, 10, 3, 6, 4, 0, 3, 7, 3, 10, 0, 3, 2, 6, 1, 2, 5, 7, 4, 9, 3, 2, 7, 5, 4, 6, 7, 5, 6, 3, 0, 7, 4, 5, 6, 0, 7, 5, 1, 2, 4, 6, 7, 5, 1, 5, 0, 1, 7, 4, 6, 2},
        {3, 2, 3, 7, 4, 2, 6, 5, 7, 4, 6, 2, 5, 10, 3, 6, 4, 0, 3, 7, 3, 6, 0, 3, 2, 6, 1, 4, 5, 7, 4, 9, 3, 2, 7, 5, 4, 6, 7, 5, 6, 3, 0, 7, 4, 5, 6, 0, 7, 5, 1, 2, 4, 6, 7, 5, 1, 5, 0, 1, 7, 4, 6, 2},
    },
    {
        {4, 4, 3, 8, 4, 2, 7, 6, 8, 1, 6, 7, 5, 10, 3, 6, 7, 0, 3, 9, 5, 8, 2, 3, 6, 5, 7, 2, 5, 3, 4, 7, 3, 2, 4, 7, 2, 6, 0, 5, 9, 3, 5, 8, 0, 5, 6, 0, 10, 5, 1, 2, 4, 6, 8, 7, 1, 6, 0, 1, 8, 4, 7, 2},
        {4, 4, 3, 8, 4, 2, 7, 6, 8, 1, 6, 7, 5, 10, 3, 6, 4, 0, 3, 9, 5, 8, 2, 3, 6, 5, 7, 2, 9, 3, 4, 7, 3, 2, 4, 7, 1, 6, 0, 5, 9, 3, 5, 8, 0, 5, 1, 0, 10, 5, 1, 2, 4, 6, 8, 7, 1, 6, 0, 1, 8, 4, 7, 2},
        {3, 2, 3, 8, 4, 3, 6, 5, 8, 4, 6, 4, 7, 10, 3, 7, 4, 0, 3, 4, 3, 10, 1, 3, 6, 9, 8, 2, 5, 1, 7, 5, 3, 2, 7, 5, 9, 5, 6, 7, 6, 4, 0, 6, 4, 5, 7, 0, 8, 5, 1, 2, 4, 6, 8, 7, 1, 5, 0, 1, 8, 7, 6, 2},
        {3, 2, 3, 7, 4, 2, 6, 5, 7, 4, 6, 2, 5, 10, 3, 6, 4, 0, 3, 7, 3, 10, 0, 3, 2, 6, 1, 2, 5, 7, 4, 9, 3, 2, 9, 5, 4, 6, 7, 5, 6, 3, 0, 7, 4, 5, 6, 0, 7, 5, 1, 2, 4, 6, 7, 9, 1, 5, 0, 1, 7, 4, 6, 2},
        {3, 2, 3, 7, 4, 2, 6, 5, 7, 4, 6, 2, 5, 10, 3, 9, 4, 0, 3, 7, 3, 6, 0, 3, 2, 6, 1, 4, 5, 7, 4, 9, 3, 2, 7, 5, 4, 6, 7, 5, 9, 3, 0, 7, 4, 5, 6, 0, 10, 5, 1, 2, 4, 6, 7, 5, 1, 5, 0, 1, 7, 4, 6, 2},
    },
};

// --- the love-meter bonus game ------------------------------------------------------------------------------

const PickupLine PickupLineTexts[PickupLineCount] = {
    {"Ahoy there, beautiful...", "NRVAhoytherebeautiful.ogg"},
    {"All this can be yours...", "NRVAllthiscanbeyours.ogg"},
    {"Are you a magician...", "NRVAreyouamagician.ogg"},
    {"Are you tired...", "NRVAreyoutired.ogg"},
    {"Baby, you shine...", "NRVBabyyoushine.ogg"},
    {"Can I buy you a drink...", "NRVCanIbuyyouadrink.ogg"},
    {"Can I get your number...", "NRVCanIgetyournumber.ogg"},
    {"Come here often...", "NRVComehereoften.ogg"},
    {"Did it hurt...", "NRVDidithurt.ogg"},
    {"Did you lose something...", "NRVDidyoulosesomething.ogg"},
    {"Do you believe in love at first sight...", "NRVDoyoubelieveinloveatfirstsight.ogg"},
    {"Do you have a map...", "NRVDoyouhaveamap.ogg"},
    {"Do you like what you see...", "NRVDoyoulikewhatyousee.ogg"},
    {"Excuse me, miss...", "NRVExcusememiss.ogg"},
    {"Fancy meeting you here...", "NRVFancymeetingyouhere.ogg"},
    {"Going my way...", "NRVGoingmyway.ogg"},
    {"Hello gorgeous...", "NRVHellogorgeous.ogg"},
    {"Hello there...", "NRVHellothere.ogg"},
    {"Hey baby...", "NRVHeybaby.ogg"},
    {"Hey good looking...", "NRVHeygoodlooking.ogg"},
    {"Hey there, pretty lady...", "NRVHeythereprettylady.ogg"},
    {"How about a dance...", "NRVHowaboutadance.ogg"},
    {"How you doin...", "NRVHowyoudoin.ogg"},
    {"I am the love maestro...", "NRVIamthelovemaestro.ogg"},
    {"I believe in fate...", "NRVIbelieveinfate.ogg"},
    {"I can feel the magic...", "NRVIcanfeelthemagic.ogg"},
    {"I could get lost in your eyes...", "NRVIcouldgetlostinyoureyes.ogg"},
    {"I dream about you...", "NRVIdreamaboutyou.ogg"},
    {"I feel a spark...", "NRVIfeelaspark.ogg"},
    {"I have a confession...", "NRVIhaveaconfession.ogg"},
    {"I have to tell you...", "NRVIhavetotellyou.ogg"},
    {"I just had to say hello...", "NRVIjusthadtosayhello.ogg"},
    {"I know a nice place...", "NRVIknowaniceplace.ogg"},
    {"I like your style...", "NRVIlikeyourstyle.ogg"},
    {"I love your smile...", "NRVIloveyoursmile.ogg"},
    {"I may not be a genie...", "NRVImaynotbeagenie.ogg"},
    {"I might be shy...", "NRVImightbeshy.ogg"},
    {"I miss you already...", "NRVImissyoualready.ogg"},
    {"I missed you...", "NRVImissedyou.ogg"},
    {"I must admit...", "NRVImustadmit.ogg"},
    {"I must be dreaming...", "NRVImustbedreaming.ogg"},
    {"I must be in heaven...", "NRVImustbeinheaven.ogg"},
    {"I must be kidding myself...", "NRVImustbekiddingmyself.ogg"},
    {"I must be late...", "NRVImustbelate.ogg"},
    {"I must be looking at an angel...", "NRVImustbelookingatanangel.ogg"},
    {"I must be lost...", "NRVImustbelost.ogg"},
    {"I never do this...", "NRVIneverdothis.ogg"},
    {"I think I love you...", "NRVIthinkIloveyou.ogg"},
    {"I was wondering...", "NRVIwaswondering.ogg"},
    {"Is it hot in here...", "NRVIsithotinhere.ogg"},
    {"Is this seat taken...", "NRVIsthisseattaken.ogg"},
    {"Just one dance...", "NRVJustonedance.ogg"},
    {"Keep smiling...", "NRVKeepsmiling.ogg"},
    {"Let me buy you dinner...", "NRVLetmebuyyoudinner.ogg"},
    {"Life is short...", "NRVLifeisshort.ogg"},
    {"Look into my eyes...", "NRVLookintomyeyes.ogg"},
    {"Love is in the air...", "NRVLoveisintheair.ogg"},
    {"May I have this dance...", "NRVMayIhavethisdance.ogg"},
    {"Meet me at midnight...", "NRVMeetmeatmidnight.ogg"},
    {"My heart skips a beat...", "NRVMyheartskipsabeat.ogg"},
    {"Nice dress...", "NRVNicedress.ogg"},
    {"Nice to meet you...", "NRVNicetomeetyou.ogg"},
    {"Nice weather...", "NRVNiceweather.ogg"},
    {"No one compares to you...", "NRVNoonecomparestoyou.ogg"},
    {"Now that I found you...", "NRVNowthatIfoundyou.ogg"},
    {"Oh la la...", "NRVOhlala.ogg"},
    {"Pardon me...", "NRVPardonme.ogg"},
    {"Pinch me...", "NRVPinchme.ogg"},
    {"Please say yes...", "NRVPleasesayyes.ogg"},
    {"Quite a view...", "NRVQuiteaview.ogg"},
    {"Ready for romance...", "NRVReadyforromance.ogg"},
    {"Roses are red...", "NRVRosesarered.ogg"},
    {"Shall we dance...", "NRVShallwedance.ogg"},
    {"So we meet again...", "NRVSowemeetagain.ogg"},
    {"Some enchanted evening...", "NRVSomeenchantedevening.ogg"},
    {"Take my hand...", "NRVTakemyhand.ogg"},
    {"Tell me about yourself...", "NRVTellmeaboutyourself.ogg"},
    {"The stars are out tonight...", "NRVThestarsareouttonight.ogg"},
    {"Was that an earthquake...", "NRVWasthatanearthquake.ogg"},
    {"We were made for each other...", "NRVWeweremadeforeachother.ogg"},
    {"What a lovely night...", "NRVWhatalovelynight.ogg"},
    {"What is your sign...", "NRVWhatisyoursign.ogg"},
    {"Where have you been all my life...", "NRVWherehaveyoubeenallmylife.ogg"},
    {"Would you like to dance...", "NRVWouldyouliketodance.ogg"},
    {"You look familiar...", "NRVYoulookfamiliar.ogg"},
    {"You make my heart race...", "NRVYoumakemyheartrace.ogg"},
    {"Your eyes are like stars...", "NRVYoureyesarelikestars.ogg"},
};

// The position is the cue number that PlayVoiceCue takes, so reordering the names changes what
// existing calls play. Cue 3, for example, is the laugh, and the voice remembers it as -2 - 3 =
// -5.
const char* const HostCueFiles[HostCueCount] = {
    "NRVWellwellwell3lovelyladies.ogg", "NRVIllletyoudecide.ogg",       "NRVOhyeahwatchthelovemaestro.ogg",
    "NRVLaugh.ogg",                     "NRVMhmmhm.ogg",                "NRVPerfect.ogg",
    "NRVThatdidntworktoogood.ogg",      "NRVThatworkedprettygood.ogg",  "NRVThatlinealwayswork.ogg",
    "NRVShelikesme.ogg"};

// Repeats act as weights. With an even pick among the 14 entries, reactions 3 and 5 each come up 3
// times in 14, reactions 2, 4 and 6 twice, and the extremes 1 and 7 once. If the count grew
// without new values, the tail would fill with zeros, which is not one of the reactions 1 to 7.
const int32_t ReactionDraws[ReactionDrawCount] = {1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7};
// Indexed directly by reaction 1 to 7; entry 0 only fills the unused place. Weighted by
// ReactionDraws the deltas add up to -30 - 30 - 15 + 0 + 30 + 30 + 40 = 25 over 14 draws, so an
// even pick gains a little under 2 on average.
const int32_t ReactionDeltas[8] = {0, -30, -15, -5, 0, 10, 15, 40};

// Tests the thresholds from the top down and returns at the first one reached, so their order
// matters: with the 14 test first, a meter of 60 would give 80 instead of 400. Each threshold
// belongs to the higher tier, so 37 gives 120 and 38 gives 160. There is no zero result: a low or
// negative meter still gives 40.
int32_t MeterTier(int32_t meter) {
    if (meter >= 60) return 400;
    if (meter >= 50) return 200;
    if (meter >= 38) return 160;
    if (meter >= 26) return 120;
    if (meter >= 14) return 80;
    return 40;
}

// Picks the reaction from the band the target falls in. Each test relies on the ones above having
// taken the smaller values, so 15 to 19 gives 3 and 20 to 29 gives 4.
int32_t ReactionForTarget(int32_t target, int32_t drawn) {
    if (target <= 0) return 1;
    if (target <= 14) return 2;
    if (target <= 19) return 3;
    if (target <= 29) return 4;
    if (target <= 44) return 5;
    if (target <= 58) return 6;
    if (target >= 60) return 7;
    // Reached only by a target of 59. The drawn value goes back unchecked, so the caller must pass
    // a reaction from 1 to 7 if the result is to index ReactionDeltas.
    return drawn;
}

// Left, top, width and height in pixels. The areas do not overlap: the first ends at 318 + 156 =
// 474 and the second starts at 485, ending at 630 before the third at 639.
const float GirlRects[GirlCount][4] = {{318, 0, 156, 565}, {485, 0, 145, 565}, {639, 0, 155, 565}};
// Left, top, width and height as fractions of the screen, unlike the pixel values of GirlRects. At
// a height of 600 the tops are 262, 333, 404 and 476 and each row is 70 high, which leaves a gap
// of one or two pixels between rows.
const float OfferedLineRects[OfferedLineCount][4] = {{0.37f, 0.436667f, 0.355f, 0.116667f},
                                                     {0.37f, 0.555f, 0.355f, 0.116667f},
                                                     {0.37f, 0.673333f, 0.355f, 0.116667f},
                                                     {0.37f, 0.793333f, 0.355f, 0.116667f}};

// One x, y pair for each girl, in the order of GirlRects; each x lies 33 to 36 pixels inside that
// girl's left edge, so the two tables should move together.
const int32_t MultiplierPoints[GirlCount][2] = {{354, 218}, {518, 218}, {674, 218}};
// Evenly spaced 160 apart rather than taken from GirlRects: the second marker's 480 is 5 pixels
// left of that girl's area.
const int32_t GirlMarkerPoints[GirlCount][2] = {{320, 215}, {480, 215}, {640, 215}};
const int32_t ChooseLabelPoint[2] = {373, 0};
const int32_t MeterOverlayPoint[2] = {615, 4};
// Indexed by pose, not by girl, so a new pose needs its own pair here.
const int32_t BlinkPoints[PoseCount][2] = {{294, 130}, {406, 131}, {329, 112}, {284, 126},
                                           {339, 129}, {311, 121}, {310, 115}, {261, 125}};
const int32_t MeterPoint[2] = {688, 19};
const int32_t TubeBreakPoint[2] = {656, 0};
const int32_t HeartbeatPoint[2] = {660, 359};
const int32_t HeadBobPoint[2] = {17, 0};
const int32_t BookX = 47;
// The x is the same 47 as BookX but written out separately, so a change to one does not carry over
// to the other.
const int32_t AwardScreenPoint[2] = {47, 143};
// The steps of 71, 71 and 72 are those of OfferedLineRects at a height of 600, with each value 108
// less than the row's top. Moving a row there means moving its caption here.
const int32_t CaptionBaseY[OfferedLineCount] = {154, 225, 296, 368};
// Fractions again, with the same width and height as RevealTextRect; at 800 by 600 both are 450 by
// 55 pixels.
const float AwardTextRect[4] = {0.4125f, 0.91f, 0.5625f, 0.0916667f};
const float RevealTextRect[4] = {0.26875f, 0.645f, 0.5625f, 0.0916667f};
// The float suffixes matter: 211 / 1024 in integers would be 0, while this gives about 0.206.
const float InfoScatterPoint[2] = {211.0f / 1024.0f, 1.0f / 32.0f};
const float InfoBonusPoint[2] = {813.0f / 1024.0f, 1.0f / 32.0f};

// The digits of the stand-in fonts are 24 and 36 pixels wide; the "1" narrower.
const int BonusFontWidths[FontGlyphs] = {24, 16, 24, 24, 24, 24, 24, 24, 24, 24};
// Indexed by digit, with every width one and a half times that in BonusFontWidths. Added up, 160
// takes 24 + 36 + 36 = 96 pixels and 200 takes 108, so text cannot be measured by its number of
// digits alone.
const int RevealFontWidths[FontGlyphs] = {36, 24, 36, 36, 36, 36, 36, 36, 36, 36};

} // namespace VideoSlotNorrevaleTables
