/*
 * Splits a list of visits into shards of similar expected length. Each call to Deal works out the
 * whole split and returns one shard's part, so separate runs agree without any contact as long as
 * they pass the same visits and the same count. VisitSeconds supplies the weights from a fixed
 * table, and ParseShard turns a text counting from 1 into the index from 0 that Deal takes.
 */
#include "e2e/TourShards.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>

namespace TourShards {

namespace {

// Seconds each visit took, its shard running beside three others on six busy cores. A new machine's
// visit goes in once measured.
const std::map<std::string, double>& VisitTable() {
    // Built on the first call and kept, so the iterators VisitSeconds compares come from one and
    // the same map.
    static const std::map<std::string, double> table{
        {"AbrethinRemastered", 15}, {"Ambroseth", 21}, {"Ashmeric", 21}, {"Bastrel", 18}, {"Beldrossa", 18},
        {"Bindlemar", 17}, {"Brackwen", 14},
        {"Brenlock", 12}, {"Brimmock", 16}, {"Brontavel", 6}, {"Caldrex", 11}, {"Caldrex2", 21},
        {"Callisvane", 12}, {"CalloquinRemastered", 14},
        {"Cambrisk", 11}, {"Crandle", 14}, {"Cravennel", 20}, {"Crostell", 14}, {"Culvane", 11}, {"Dessimer", 15},
        {"Didivizadev", 12},
        {"Dravennik", 11}, {"DrovecantRemastered", 19}, {"Dulgarth", 14}, {"Dunmorrow", 8}, {"Dunvarrow", 19},
        {"Ennisk", 10}, {"Errisketh", 22}, {"Farrowind", 22}, {"Fennimar", 12}, {"Ferrowick", 22}, {"Flimmet", 20},
        {"Fobrinet", 42}, {"Frellisk", 6}, {"Gallivrin", 7}, {"Gilvane", 19}, {"Gorvessa", 25}, {"Gravenor", 7},
        {"Grisembre", 26}, {"Harrowel", 42}, {"Hasketh", 24}, {"HaverelRemastered", 16}, {"Hemberlin", 19},
        {"Hesterwick", 69}, {"Istermere", 18}, {"Kelfisk", 12}, {"Kelvarro", 17}, {"Kelvash", 8}, {"Kestrevan", 14},
        {"Kinmoral", 15}, {"LantroveRemastered", 18}, {"Lurmont", 9}, {"Marloch", 18}, {"Marrowfen", 13},
        {"Mordrevik", 29}, {"Murtisk", 12},
        {"Narrowick", 25}, {"Nimbrecht", 6}, {"Norrevale", 13}, {"Ombrathe", 24}, {"Orthelm", 13}, {"Orvennes", 14},
        {"Oskarind", 14}, {"Ostavin", 11}, {"Ostrebel", 21}, {"Pantoric", 17}, {"Pestrova", 39}, {"Pivarne", 17},
        {"PlaceholderMachinesHulbrook", 7}, {"PlaceholderMachinesOmvelle", 8}, {"Plimsover", 14}, {"Ploderin", 13},
        {"Plovarin", 18}, {"Poltravey", 25},
        {"Pomeret", 21}, {"Pomfrett", 9}, {"Quarrowen", 13}, {"Quavenor", 17}, {"Quenderlin", 11}, {"Quilbray", 16},
        {"Quillon", 12}, {"Ravolet", 77}, {"Revereraz", 18}, {"Sallowin", 13}, {"Scarvelle", 13}, {"Sivvermoor", 13},
        {"Skellivar", 16}, {"Solvaine", 23}, {"Strevan", 11}, {"Sunderlaine", 8}, {"Talvessin", 15}, {"Tessivar", 14},
        {"Tharkell", 25}, {"Tiberoth", 19}, {"TorrevalProgressive", 10}, {"Torvik", 17}, {"Trevasque", 16},
        {"Trevilion", 20},
        {"Trumbel", 19}, {"Tumbrelle", 16}, {"Vadavudo", 20}, {"Vandrix", 11}, {"Vantrelle", 9}, {"Vellisk", 29},
        {"Velloran", 19}, {"Verazorir", 16}, {"Vessmark", 14}, {"Vorrandel", 17}, {"Vozovera", 38}, {"Wendrake", 46},
        {"Wimbrel", 29}, {"Wistrove", 16}, {"Wrenmoor", 24}, {"Yarrowin", 26}, {"Zephrin", 24}
    };
    return table;
}

} // namespace

double VisitSeconds(const std::string& visit) {
    const auto found = VisitTable().find(visit);
    return found == VisitTable().end() ? TypicalSeconds : found->second;
}

// For example, Fobrinet (42), Grisembre (26) and Ombrathe (24) over two shards: 42 goes to shard
// 0, 26 to shard 1, and 24 also to shard 1 because 26 is less than 42, ending at 42 and 50.
std::vector<std::string> Deal(const std::vector<std::string>& visits, int shard, int shards) {
    // Also keeps `load` below from being empty, where min_element would return end() and the index
    // would be out of range.
    if (shards < 1 || shard < 0 || shard >= shards) return {};
    // Longest first (by name among equals, so every shard deals alike), each to the shard with the
    // least time so far (the first of equals).
    std::vector<size_t> order(visits.size());
    // Indices are sorted rather than names, so the caller's order is still there for the result.
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const double left = VisitSeconds(visits[a]), right = VisitSeconds(visits[b]);
        // std::sort is not stable, so without the name as tie-break the deal could depend on the
        // order of the list.
        return left != right ? left > right : visits[a] < visits[b];
    });
    std::vector<double> load(static_cast<size_t>(shards), 0.0);
    std::vector<int> dealt(visits.size(), 0);
    for (size_t index : order) {
        // All loads start at 0 and every weight is positive, so each shard gets one visit before
        // any gets a second.
        const size_t least = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        load[least] += VisitSeconds(visits[index]);
        dealt[index] = static_cast<int>(least);
    }
    // Walks the visits in their given order, not in the order they were dealt.
    std::vector<std::string> mine;
    for (size_t i = 0; i < visits.size(); ++i)
        if (dealt[i] == shard) mine.push_back(visits[i]);
    return mine;
}

bool ParseShard(const std::string& text, int& shard, int& shards) {
    const size_t slash = text.find('/');
    // At most three digits on either side: the slash at index 3 at the latest, and no more than
    // four characters from the slash on. This keeps both numbers within 999, so std::stoi cannot
    // overflow.
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size() || slash > 3 || text.size() - slash > 4)
        return false;
    // Refuses the signs and spaces std::stoi would accept, and a second slash. It is true for an
    // empty part, so the check above has to rule that out first.
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string first = text.substr(0, slash), second = text.substr(slash + 1);
    if (!digits(first) || !digits(second)) return false;
    const int one = std::stoi(first), count = std::stoi(second);
    if (count < 1 || one < 1 || one > count) return false;
    // Written only once every check has passed, so a refused text leaves both outputs untouched.
    // "4/4" gives shard 3 of 4.
    shard = one - 1;
    shards = count;
    return true;
}

} // namespace TourShards
