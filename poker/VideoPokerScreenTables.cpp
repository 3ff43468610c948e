/*
 * Supplies the file names and screen coordinates of the table; it loads and draws nothing and
 * keeps no changing state. Image names are either whole paths built through ImagePath and
 * CardImageName, or bare names that still need their folder in front. Evenly spaced positions are
 * computed as an origin plus a step times the index, and uneven ones are listed in tables. The
 * tables are indexed by variant, hand, hover image, denomination or sample, so their order must
 * follow those values.
 */
#include "poker/VideoPokerScreenTables.h"

#include <cstdio>

namespace VideoPokerScreen {

// Shares the variant order of VariantButtons, so one index finds both a variant's image and its
// rectangle.
const char* const VariantSelectImages[VideoPokerVariantCount] = {
    "jacksobSelect.png",  "dblpremSelect.png", "trplpremSelect.png",
    "jkrswildSelect.png", "deucesSelect.png",  "DblJokersWildSelect.png",
};

// clang-format off
const char* const CardImageNames[CardImageCount] = {
    "VideoPoker2010/Gfx/%s/aceH%d.png",   "VideoPoker2010/Gfx/%s/aceC%d.png",
    "VideoPoker2010/Gfx/%s/aceD%d.png",   "VideoPoker2010/Gfx/%s/aceS%d.png",
    "VideoPoker2010/Gfx/%s/twoH%d.png",   "VideoPoker2010/Gfx/%s/twoC%d.png",
    "VideoPoker2010/Gfx/%s/twoD%d.png",   "VideoPoker2010/Gfx/%s/twoS%d.png",
    "VideoPoker2010/Gfx/%s/threeH%d.png", "VideoPoker2010/Gfx/%s/threeC%d.png",
    "VideoPoker2010/Gfx/%s/threeD%d.png", "VideoPoker2010/Gfx/%s/threeS%d.png",
    "VideoPoker2010/Gfx/%s/fourH%d.png",  "VideoPoker2010/Gfx/%s/fourC%d.png",
    "VideoPoker2010/Gfx/%s/fourD%d.png",  "VideoPoker2010/Gfx/%s/fourS%d.png",
    "VideoPoker2010/Gfx/%s/fiveH%d.png",  "VideoPoker2010/Gfx/%s/fiveC%d.png",
    "VideoPoker2010/Gfx/%s/fiveD%d.png",  "VideoPoker2010/Gfx/%s/fiveS%d.png",
    "VideoPoker2010/Gfx/%s/sixH%d.png",   "VideoPoker2010/Gfx/%s/sixC%d.png",
    "VideoPoker2010/Gfx/%s/sixD%d.png",   "VideoPoker2010/Gfx/%s/sixS%d.png",
    "VideoPoker2010/Gfx/%s/sevenH%d.png", "VideoPoker2010/Gfx/%s/sevenC%d.png",
    "VideoPoker2010/Gfx/%s/sevenD%d.png", "VideoPoker2010/Gfx/%s/sevenS%d.png",
    "VideoPoker2010/Gfx/%s/eightH%d.png", "VideoPoker2010/Gfx/%s/eightC%d.png",
    "VideoPoker2010/Gfx/%s/eightD%d.png", "VideoPoker2010/Gfx/%s/eightS%d.png",
    "VideoPoker2010/Gfx/%s/nineH%d.png",  "VideoPoker2010/Gfx/%s/nineC%d.png",
    "VideoPoker2010/Gfx/%s/nineD%d.png",  "VideoPoker2010/Gfx/%s/nineS%d.png",
    "VideoPoker2010/Gfx/%s/tenH%d.png",   "VideoPoker2010/Gfx/%s/tenC%d.png",
    "VideoPoker2010/Gfx/%s/tenD%d.png",   "VideoPoker2010/Gfx/%s/tenS%d.png",
    "VideoPoker2010/Gfx/%s/jackH%d.png",  "VideoPoker2010/Gfx/%s/jackC%d.png",
    "VideoPoker2010/Gfx/%s/jackD%d.png",  "VideoPoker2010/Gfx/%s/jackS%d.png",
    "VideoPoker2010/Gfx/%s/queenH%d.png", "VideoPoker2010/Gfx/%s/queenC%d.png",
    "VideoPoker2010/Gfx/%s/queenD%d.png", "VideoPoker2010/Gfx/%s/queenS%d.png",
    "VideoPoker2010/Gfx/%s/kingH%d.png",  "VideoPoker2010/Gfx/%s/kingC%d.png",
    "VideoPoker2010/Gfx/%s/kingD%d.png",  "VideoPoker2010/Gfx/%s/kingS%d.png",
    "VideoPoker2010/Gfx/%s/vpCardBack1.png",
    "VideoPoker2010/Gfx/%s/joker%d.png",
    "VideoPoker2010/Gfx/%s/twoHW%d.png",  "VideoPoker2010/Gfx/%s/twoCW%d.png",
    "VideoPoker2010/Gfx/%s/twoDW%d.png",  "VideoPoker2010/Gfx/%s/twoSW%d.png",
};
// clang-format on

std::string CardImageName(int entry, int frame) {
    // Only the entry is checked; the caller must keep the frame within 1..5. Face entries are 4 *
    // face + suit with the ace as face 0, so the eight of diamonds is 4 * 7 + 2 = 30.
    if (entry < 0 || entry >= CardImageCount) return std::string();
    // The longest name with a one-digit frame has 40 characters, and snprintf would cut a longer
    // one rather than overrun the buffer.
    char name[128];
    // The back's format has no place for a frame number, so it is written with the folder alone.
    // Entry 53 with frame 3 takes the other branch and gives
    // "VideoPoker2010/Gfx/Cards/joker3.png".
    if (entry == CardBackImage)
        std::snprintf(name, sizeof(name), "VideoPoker2010/Gfx/%s/vpCardBack1.png", CardFolder);
    else
        std::snprintf(name, sizeof(name), CardImageNames[entry], CardFolder, frame);
    return name;
}

// Gives a different file for each frame, unlike entry 52 of CardImageName, which stays at frame 1.
// The folder is spelled out here and must change along with CardFolder.
std::string CardBackFrameName(int frame) {
    return ImagePath("Cards/vpCardBack" + std::to_string(frame) + ".png");
}

// Columns count from 1: column 2 lit gives "VideoPoker2010/Gfx/credit2HL.png".
std::string CreditHeadingName(int column, bool lit) {
    return ImagePath("credit" + std::to_string(column) + (lit ? "HL.png" : ".png"));
}

const char* const HoverImages[HoverImageCount] = {
    "betOneMO.png", "betMaxMO.png", "dealMO.png", "exitMO.png", "insertMoneyMO.png", "cashierMO.png",
};

// Bare names: "PayoutHeadings/" has to be added before they go through ImagePath.
const char* const HandHeadingImages[PokerHandCount] = {
    "jacksOrBetter.png", "2pair.png",         "3kind.png",          "straight.png",      "flush.png",   "fullHouse.png",
    "4kind.png",         "4kind5K.png",       "4kind234.png",       "4kind234wA234.png", "4aces.png",   "4acesw234.png",
    "5kind.png",         "straightFlush.png", "royalFlushWild.png", "royalFlush.png",    "4deuces.png",
};

const char* const DenominationImages[DenominationImageCount] = {
    "denom5cnt.png",  "denom25cnt.png",  "denom1dol.png",    "denom5dol.png",
    "denom25dol.png", "denom100dol.png", "denom1000dol.png",
};

std::string ImagePath(const std::string& name) {
    // ImageFolder ends in a slash, so the name must not start with one.
    return std::string(ImageFolder) + name;
}

// A pay level's sample is SamplePayLevelFirst + level: level 6 is sample 9, "PayLevel1-4.mp3".
// Neighbouring levels share a file, except level 14, which has its own. Removing a repeated name
// would shift the big and top win sounds.
const char* const SampleFiles[SampleCount] = {
    "buttonPress.wav",
    "mouseclick.wav",
    "cardflip.wav",
    // pay levels 0 .. 14
    "PayLevel1.mp3",
    "PayLevel1.mp3",
    "PayLevel1-2.mp3",
    "PayLevel1-2.mp3",
    "PayLevel1-3.mp3",
    "PayLevel1-3.mp3",
    "PayLevel1-4.mp3",
    "PayLevel1-4.mp3",
    "PayLevel2.mp3",
    "PayLevel2.mp3",
    "PayLevel2-2.mp3",
    "PayLevel2-2.mp3",
    "PayLevel2-3.mp3",
    "PayLevel2-3.mp3",
    "PayLevel3.mp3",
    // big win, top win
    "PayLevel3-2.mp3",
    "PayLevel3-3.mp3",
};

VideoPokerRect CardRect(int position) {
    // The step equals the width, so the cards touch. With edges counted as inside, x = 273 lies in
    // both card 0 and card 1, and the order of testing decides. The position must be 0..4; it is
    // not checked.
    return VideoPokerRect{179 + 94 * position, 287, 94, 154};
}

// Some neighbours share an edge, where the first one tested wins: y = 156 goes to Double Premium
// before Joker's Wild, and y = 218 to Triple Premium before Joker's Wild.
const VideoPokerRect VariantButtons[VideoPokerVariantCount] = {
    {696, 31, 96, 62},  // Jacks or Better
    {696, 94, 96, 62},  // Double Premium
    {696, 218, 96, 62}, // Triple Premium
    {696, 156, 96, 62}, // Joker's Wild
    {696, 281, 96, 62}, // Deuces Wild
    {696, 343, 96, 62}, // Double Jokers Wild
};

VideoPokerPoint CreditHeadingPoint(int column) {
    return VideoPokerPoint{194 + 99 * (column - 1), 14};
}

// Display row 0 is the topmost line, while pay-table row 0 belongs at the bottom. The origin and
// step of 39 and 19 match PayCellRect, which keeps headings level with their pays.
VideoPokerPoint HandHeadingPoint(int displayRow) {
    return VideoPokerPoint{25, 39 + 19 * displayRow};
}

// Follows the cards' step of 94 except for the last label, which is 93 further on, so a formula
// like CardRect's would not give these points.
const VideoPokerPoint HeldLabelPoints[5] = {{189, 355}, {283, 355}, {377, 355}, {471, 355}, {564, 355}};

// Columns count from 0 here but from 1 in CreditHeadingPoint. Row 12 ends at 39 + 19 * 13 = 286,
// just above the cards at 287.
VideoPokerRect PayCellRect(int column, int row) {
    return VideoPokerRect{198 + 99 * column, 39 + 19 * row, 92, 19};
}

} // namespace VideoPokerScreen
