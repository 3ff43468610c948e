/*
 * Turns logged text-check lines into structures by searching for fixed marker phrases, and decides
 * which results count as failures. ParseTextCheckLine fills in one text's result, whose flags
 * FailsTheCheck weighs, asking CoveredOnPurpose about a text not shown; ParseTextCheckClosing
 * reads a check's totals separately. Both parsers reset their output first, but a refused line may
 * leave it partly filled, so use it only after true.
 */
#include "support/TextCheckLines.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* BelowMark = ", BELOW ";
constexpr const char* ColourMark = ", written in ";
constexpr const char* NotMeasuredMark = ": NOT MEASURED";
constexpr const char* NotLettersMark = ": NOT LETTERS";
constexpr const char* NotShownMark = ": NOT SHOWN";
constexpr const char* UnderMark = ", under ";
constexpr const char* DoneMark = " done, ";
// Matched against the end of a line; the leading comma and space are dropped when the change is
// stored.
const char* const Changes[] = {", changing size", ", changing", ", fading"};

// What is drawn over a text on purpose, by its texture (the first the check names), and why.
struct Covering {
    const char* texture;
    const char* why;
};
const Covering CoveredTexts[] = {
    {"Gfx/Achievements/BaseMysteriesOfQuessaly.png",
     "the achievements viewer's page lies over the lobby and the music player while it is open"},
    {"VideoPoker2010/Gfx/InsertMoney.png", "video poker's insert-money box lies over its pay table until money is in"},
    {"CloudsLoop.bik", "the board game's sky lies over the prize vault's room while the board game is played"},
    {"PrizeVault/Shared10/Gfx/MiniGame/Foreground.png",
     "the board game's board lies over the prize vault's room while the board game is played"},
};

} // namespace

bool ParseTextCheckLine(const std::string& said, TextCheckLine& out) {
    out = TextCheckLine();
    const size_t open = said.find(" / '");
    // Searching from the end lets the words themselves contain "' at ". The check against open + 4
    // allows empty words but refuses a line whose opening quote would also serve as the closing
    // one.
    const size_t at = said.rfind("' at ");
    if (open == std::string::npos || at == std::string::npos || at < open + 4) return false;
    out.screen = said.substr(0, open);
    out.words = said.substr(open + 4, at - open - 4);
    int used = 0;
    // sscanf does not count %n in its result, so `used` still at 0 shows that the colon after the
    // fourth number was missing.
    if (std::sscanf(said.c_str() + at + 5, "%d,%d,%d,%d: %n", &out.rect[0], &out.rect[1], &out.rect[2], &out.rect[3],
                    &used) != 4 ||
        used == 0)
        return false;
    const size_t restAt = at + 5 + static_cast<size_t>(used);
    // Stepping back over ": " lets the marks that begin with it be tested at position 0.
    const std::string rest = said.substr(restAt - 2); // from ": "
    double ratio = 0.0;
    if (std::sscanf(said.c_str() + restAt, "%lf:1", &ratio) == 1) out.ratio = ratio;
    out.below = rest.find(BelowMark) != std::string::npos;
    out.notMeasured = rest.rfind(NotMeasuredMark, 0) == 0;
    out.notLetters = rest.rfind(NotLettersMark, 0) == 0;
    out.notShown = rest.rfind(NotShownMark, 0) == 0;
    if (out.notShown) {
        // ", under 'A', 'B' drawn after it"
        const size_t under = rest.find(UnderMark);
        // `from` sits on an opening quote and `to` on its closing one. After 'A' the text ", '"
        // follows, so to + 3 is the quote opening 'B'; after 'B' it does not, and the walk ends.
        for (size_t from = under == std::string::npos ? std::string::npos : rest.find('\'', under);
             from != std::string::npos;) {
            const size_t to = rest.find('\'', from + 1);
            if (to == std::string::npos) break;
            out.drawnOver.push_back(rest.substr(from + 1, to - from - 1));
            from = rest.compare(to + 1, 3, ", '") == 0 ? to + 3 : std::string::npos;
        }
    }
    for (const char* change : Changes) {
        const size_t length = std::strlen(change);
        if (rest.size() >= length && rest.compare(rest.size() - length, length, change) == 0) {
            out.change = change + 2;
            break;
        }
    }
    const size_t colour = rest.find(ColourMark);
    if (colour != std::string::npos)
        out.coloured = std::sscanf(rest.c_str() + colour + std::strlen(ColourMark), "%d,%d,%d", &out.colour[0],
                                   &out.colour[1], &out.colour[2]) == 3;
    return true;
}

bool ParseTextCheckClosing(const std::string& said, TextCheckClosing& out) {
    out = TextCheckClosing();
    const size_t done = said.find(DoneMark);
    if (done == std::string::npos) return false;
    int used = 0;
    // As above, `used` is set only if the wording after the fifth number matches too.
    if (std::sscanf(said.c_str() + done + std::strlen(DoneMark),
                    "%d text areas measured, %d below 3.0:1, %d not measured, %d not shown, %d not letters%n",
                    &out.measured, &out.below, &out.notMeasured, &out.notShown, &out.notLetters, &used) != 5 ||
        used == 0)
        return false;
    out.screen = said.substr(0, done);
    return true;
}

bool CoveredOnPurpose(const TextCheckLine& text, std::string& why) {
    if (!text.notShown || text.drawnOver.empty()) return false;
    // Only the first texture named counts; a listed one further down does not excuse the text.
    for (const Covering& c : CoveredTexts)
        if (text.drawnOver.front() == c.texture) {
            why = c.why;
            return true;
        }
    return false;
}

bool FailsTheCheck(const TextCheckLine& text) {
    std::string why;
    // The reason is needed only for the call and is dropped here.
    return text.below || text.notMeasured || text.notLetters || (text.notShown && !CoveredOnPurpose(text, why));
}
