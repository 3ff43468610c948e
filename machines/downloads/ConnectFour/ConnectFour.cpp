// The connect-four engine (see ConnectFour.h).
#include "machines/downloads/ConnectFour/ConnectFour.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int32_t StackSize = 21; // the real game and 20 search plies
// Depth doubles as the index into Game::stack, so this cap keeps the deepest saved position in
// slot 20, the last one.
constexpr int32_t MaxDepth = StackSize - 1;
constexpr int32_t Infinity = 2147483647;
constexpr uint8_t EmptyCell = 2;

// A line is worth 1 to each side at the start, doubles with each piece that side puts on it, and
// stays at 0 once the other side has a piece there. totals[s] equals the sum of lineValues[s]
// between moves, and winner is 2 until a side completes a line.
struct Position {
    uint8_t** cells;        // cells[x][y]
    int32_t* lineValues[2]; // per side, per line
    int32_t totals[2];
    int16_t winner;
    int32_t pieces;
};

// stack[0] holds the real game and stack[depth] the position being examined, which current points
// to. Deeper slots are allocated on first use and kept for later searches.
struct Game {
    int32_t width = 0;
    int32_t height = 0;
    int32_t n = 0;
    int32_t winValue = 0;
    int32_t lineCount = 0;
    int32_t listLength = 0;       // entries per cell's line list, the end mark included
    int32_t* cellLines = nullptr; // per cell (x * height + y) a list of lines ended by -1
    int32_t* columnOrder = nullptr;
    bool seeded = false;
    bool inProgress = false;
    Position* stack[StackSize] = {};
    int32_t depth = 0;
    Position* current = nullptr;
    int (*generator)() = nullptr;
};

Game game;

void* emalloc(size_t bytes) {
    // malloc(0) may return null, which would be mistaken for running out of memory; a board with
    // no possible lines asks for 0 bytes.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (!block) {
        std::fprintf(stderr, "c4: emalloc() - Can't allocate %d bytes.\n", static_cast<int>(bytes));
        std::exit(1);
    }
    return block;
}

int DrawRand() {
    return game.generator ? game.generator() : std::rand();
}

// Cells and line values are left uninitialised: c4_begin fills them for the real game,
// c4_save_position copies over them.
Position* NewPosition() {
    auto* p = static_cast<Position*>(emalloc(sizeof(Position)));
    p->cells = static_cast<uint8_t**>(emalloc(sizeof(uint8_t*) * static_cast<size_t>(game.width)));
    for (int32_t x = 0; x < game.width; ++x)
        p->cells[x] = static_cast<uint8_t*>(emalloc(static_cast<size_t>(game.height)));
    for (int side = 0; side < 2; ++side)
        p->lineValues[side] = static_cast<int32_t*>(emalloc(sizeof(int32_t) * static_cast<size_t>(game.lineCount)));
    p->totals[0] = p->totals[1] = 0;
    p->winner = 2;
    p->pieces = 0;
    return p;
}

void FreePosition(Position* p) {
    if (!p) return;
    for (int32_t x = 0; x < game.width; ++x)
        std::free(p->cells[x]);
    std::free(p->cells);
    std::free(p->lineValues[0]);
    std::free(p->lineValues[1]);
    std::free(p);
}

void c4_release() {
    for (Position*& p : game.stack) {
        FreePosition(p);
        p = nullptr;
    }
    std::free(game.cellLines);
    std::free(game.columnOrder);
    game.cellLines = nullptr;
    game.columnOrder = nullptr;
    game.current = nullptr;
    game.depth = 0;
    game.inProgress = false;
}

void AppendLine(int32_t x, int32_t y, int32_t line) {
    int32_t* list = game.cellLines + (x * game.height + y) * game.listLength;
    int32_t k = 0;
    while (list[k] != -1)
        ++k;
    list[k] = line;
    list[k + 1] = -1;
}

// Only the lines through the cell change, so no full recount is needed. Doubling a line adds its
// old value, hence gain sums the old values. On a 7 x 6 board with n = 4, a first piece at (3, 0)
// touches 7 lines and takes the totals from 69 each to 76 and 62.
void c4_credit_piece(Position* p, int32_t s, int32_t x, int32_t y) {
    const int32_t o = s ^ 1;
    int32_t gain = 0;
    int32_t loss = 0;
    for (const int32_t* line = game.cellLines + (x * game.height + y) * game.listLength; *line != -1; ++line) {
        gain += p->lineValues[s][*line];
        loss += p->lineValues[o][*line];
        p->lineValues[s][*line] *= 2;
        p->lineValues[o][*line] = 0;
        // Only n doublings reach winValue (1, 2, 4, 8, 16 for n = 4). The test on winner keeps the
        // first winner if more pieces follow.
        if (p->lineValues[s][*line] == game.winValue && p->winner == 2) p->winner = static_cast<int16_t>(s);
    }
    p->totals[s] += gain;
    p->totals[o] -= loss;
}

int32_t c4_place_piece(int32_t s, int32_t x) {
    Position* p = game.current;
    int32_t y = 0;
    while (y < game.height && p->cells[x][y] != EmptyCell)
        ++y;
    if (y >= game.height) return -1;
    p->cells[x][y] = static_cast<uint8_t>(s);
    ++p->pieces;
    c4_credit_piece(p, s, x, y);
    return y;
}

// A move cannot simply be reversed, since zeroed line values lose what they held; going back means
// returning to the untouched position one slot below.
void c4_save_position() {
    const Position* from = game.current;
    ++game.depth;
    Position*& to = game.stack[game.depth];
    if (!to) to = NewPosition();
    for (int32_t x = 0; x < game.width; ++x)
        std::memcpy(to->cells[x], from->cells[x], static_cast<size_t>(game.height));
    for (int side = 0; side < 2; ++side)
        std::memcpy(to->lineValues[side], from->lineValues[side],
                    sizeof(int32_t) * static_cast<size_t>(game.lineCount));
    to->totals[0] = from->totals[0];
    to->totals[1] = from->totals[1];
    to->winner = from->winner;
    to->pieces = from->pieces;
    game.current = to;
}

void PopPosition() {
    --game.depth;
    game.current = game.stack[game.depth];
}

// The value for side s (which has just moved) of the current position, looking `maxDepth` plies
// deep from the real game.
int32_t c4_search(int32_t s, int32_t maxDepth, int32_t alpha, int32_t beta) {
    // The side to move is o. Its best reply is found from its own view and negated on return, and
    // the recursive call takes the window swapped and negated for the same reason.
    const int32_t o = s ^ 1;
    if (game.depth == maxDepth) return game.current->totals[s] - game.current->totals[o];
    int32_t best = -Infinity;
    for (int32_t i = 0; i < game.width; ++i) {
        const int32_t x = game.columnOrder[i];
        if (game.current->cells[x][game.height - 1] != EmptyCell) continue;
        c4_save_position();
        c4_place_piece(o, x);
        int32_t value;
        // A win at a smaller depth scores higher, 2147483645 at depth 2 against 2147483643 at
        // depth 4, so a side prefers the quicker win and, through the negation, the later loss.
        if (game.current->winner == o)
            value = Infinity - game.depth;
        else
            value = c4_search(o, maxDepth, -beta, -alpha);
        if (value > best) {
            best = value;
            if (value > alpha) alpha = value;
        }
        PopPosition();
        // The cut needs a strictly greater value. With >=, a root move could stop at a bound equal
        // to the best score and count as a tie although its true value is lower.
        if (best > beta) break;
    }
    return -best;
}

} // namespace

// With both sides at least n, the formula adds up the lines across, up and on both diagonals: 24 +
// 21 + 24 = 69 for 7 x 6 and n = 4. It sizes the line value arrays, so it must agree with the
// numbering loops in c4_begin.
int32_t c4_count_lines(int32_t x, int32_t y, int32_t n) {
    if (x < n && y < n) return 0;
    if (x < n) return x * (y - n + 1);
    if (y < n) return y * (x - n + 1);
    return 4 * x * y - 3 * x * n - 3 * y * n + 3 * x + 3 * y - 4 * n + 2 * n * n + 2;
}

void c4_begin(int32_t width, int32_t height, int32_t n) {
    // Freeing the columns needs the old width, so the release comes before the new sizes are
    // stored.
    if (game.inProgress) c4_release();
    game.width = width;
    game.height = height;
    game.n = n;
    game.winValue = 1 << n;
    game.lineCount = c4_count_lines(width, height, n);
    if (!game.seeded) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        game.seeded = true;
    }
    game.depth = 0;
    Position* p = NewPosition();
    for (int32_t x = 0; x < width; ++x)
        std::memset(p->cells[x], EmptyCell, static_cast<size_t>(height));
    for (int side = 0; side < 2; ++side) {
        for (int32_t l = 0; l < game.lineCount; ++l)
            p->lineValues[side][l] = 1;
        p->totals[side] = game.lineCount;
    }
    game.stack[0] = p;
    game.current = p;

    // A cell lies on at most n lines in each of four directions, plus the end mark: 17 entries for
    // n = 4.
    game.listLength = 4 * n + 1;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    game.cellLines = static_cast<int32_t*>(emalloc(sizeof(int32_t) * cells * static_cast<size_t>(game.listLength)));
    for (size_t c = 0; c < cells; ++c)
        game.cellLines[c * static_cast<size_t>(game.listLength)] = -1;
    // Lines are numbered across, up, then along the two diagonals: 0..23, 24..44, 45..56 and
    // 57..68 for 7 x 6 and n = 4.
    int32_t line = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x <= width - n; ++x, ++line)
            for (int32_t k = 0; k < n; ++k)
                AppendLine(x + k, y, line);
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y <= height - n; ++y, ++line)
            for (int32_t k = 0; k < n; ++k)
                AppendLine(x, y + k, line);
    for (int32_t y = 0; y <= height - n; ++y)
        for (int32_t x = 0; x <= width - n; ++x, ++line)
            for (int32_t k = 0; k < n; ++k)
                AppendLine(x + k, y + k, line);
    for (int32_t y = 0; y <= height - n; ++y)
        for (int32_t x = width - 1; x >= n - 1; --x, ++line)
            for (int32_t k = 0; k < n; ++k)
                AppendLine(x - k, y + k, line);

    game.columnOrder = static_cast<int32_t*>(emalloc(sizeof(int32_t) * static_cast<size_t>(width)));
    // The order runs outward from the centre, right before left: 3, 4, 2, 5, 1, 6, 0 for width 7
    // and 2, 3, 1, 4, 0, 5 for width 6. Trying strong columns early lets alpha-beta cut more.
    const int32_t centre = (width - 1) / 2;
    game.columnOrder[0] = centre;
    for (int32_t i = 1, step = 1; i < width; ++step) {
        game.columnOrder[i++] = centre + step;
        if (i < width) game.columnOrder[i++] = centre - step;
    }
    game.inProgress = true;
}

// A won game still accepts pieces, so the caller has to ask c4_has_won after each move.
bool c4_play_column(int32_t side, int32_t column, int32_t* row) {
    if (!game.inProgress || column < 0 || column >= game.width) return false;
    const int32_t y = c4_place_piece(side & 1, column);
    if (y < 0) return false;
    if (row) *row = y;
    return true;
}

bool c4_choose_and_play(int32_t side, int32_t depth, int32_t* column, int32_t* row) {
    if (!game.inProgress) return false;
    const int32_t s = side & 1;
    const int32_t maxDepth = depth < 1 ? 1 : depth > MaxDepth ? MaxDepth : depth;
    Position* real = game.current;
    // On this board the centre column is played without a search when the board is empty or its
    // only piece lies at the bottom centre; a single piece elsewhere goes to the search.
    if (game.width == 7 && game.height == 6 && game.n == 4 && real->pieces < 2 &&
        (real->pieces == 0 || real->cells[3][0] != EmptyCell)) {
        const int32_t y = c4_place_piece(s, 3);
        if (y >= 0) {
            if (column) *column = 3;
            if (row) *row = y;
            return true;
        }
    }
    int32_t best = -Infinity;
    int32_t choice = -1;
    int32_t ties = 0;
    for (int32_t i = 0; i < game.width; ++i) {
        const int32_t x = game.columnOrder[i];
        c4_save_position();
        if (c4_place_piece(s, x) < 0) {
            PopPosition();
            continue;
        }
        if (game.current->winner == s) {
            PopPosition();
            choice = x;
            break;
        }
        const int32_t value = c4_search(s, maxDepth, -Infinity, -best);
        if (value > best) {
            best = value;
            choice = x;
            ties = 1;
        } else if (value == best) {
            ++ties;
            // The k-th equal move replaces the choice with a chance of about 1 in k (r below 5000
            // for the second, below 3333.3 for the third), so tied columns end up about equally
            // likely.
            const int r = DrawRand() % 10000;
            if (static_cast<double>(r) < 10000.0 / ties) choice = x;
        }
        PopPosition();
    }
    if (choice < 0) return false;
    // Each trial has been popped, so current is the real game again and this move stays.
    const int32_t y = c4_place_piece(s, choice);
    if (column) *column = choice;
    if (row) *row = y;
    return true;
}

bool c4_has_won(int32_t side) {
    return game.inProgress && game.current->winner == (side & 1);
}

bool c4_board_filled() {
    return game.inProgress && game.current->pieces == game.width * game.height;
}

void c4_line_ends(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2) {
    int32_t ax = -1, ay = -1, bx = -1, by = -1;
    if (game.inProgress && game.current->winner != 2) {
        const int32_t w = game.current->winner;
        // One piece can complete several lines; the lowest number is taken, so a line across comes
        // before an upright or diagonal one.
        int32_t line = -1;
        for (int32_t l = 0; l < game.lineCount && line < 0; ++l)
            if (game.current->lineValues[w][l] == game.winValue) line = l;
        for (int32_t y = 0; line >= 0 && y < game.height; ++y) {
            for (int32_t x = 0; x < game.width; ++x) {
                bool on = false;
                for (const int32_t* l = game.cellLines + (x * game.height + y) * game.listLength; *l != -1; ++l)
                    on = on || *l == line;
                if (!on) continue;
                if (ay < 0 || y < ay || (y == ay && x > ax)) ax = x, ay = y;
                if (by < 0 || y > by || (y == by && x < bx)) bx = x, by = y;
            }
        }
    }
    if (x1) *x1 = ax;
    if (y1) *y1 = ay;
    if (x2) *x2 = bx;
    if (y2) *y2 = by;
}

// The pointer leads into the live position, so it shows later moves and must not be used after
// c4_shutdown.
const uint8_t* const* c4_cells() {
    return game.inProgress ? game.current->cells : nullptr;
}

void c4_shutdown() {
    if (game.inProgress) c4_release();
}

int32_t c4_line_count() {
    return game.inProgress ? game.lineCount : 0;
}

const int32_t* c4_column_order() {
    return game.inProgress ? game.columnOrder : nullptr;
}

const int32_t* c4_cell_lines(int32_t x, int32_t y) {
    if (!game.inProgress || x < 0 || y < 0 || x >= game.width || y >= game.height) return nullptr;
    return game.cellLines + (x * game.height + y) * game.listLength;
}

int32_t c4_total(int32_t side) {
    return game.inProgress ? game.current->totals[side & 1] : 0;
}

int32_t c4_depth() {
    return game.depth;
}

void c4_set_rand(int (*generator)()) {
    game.generator = generator;
}
