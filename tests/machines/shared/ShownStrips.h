#pragma once
// A machine's strips as its stops show them (stop s shows strip stops s .. s + rows - 1), read
// once from the machine: what the tests that choose stop sets look the symbols up in.
#include "slots/common/SlotMachineBase.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

class ShownStrips {
public:
    explicit ShownStrips(const SlotMachineBase& m);

    int Reels() const { return reels_; }
    int Length() const { return length_; }
    int Rows() const { return rows_; }
    // The row (0-based) where `symbol` shows at `stop`, -1 where it does not.
    int RowOf(int reel, int stop, int32_t symbol) const {
        for (int k = 0; k < rows_; ++k)
            if (strips_[reel][(stop + k) % length_] == symbol) return k;
        return -1;
    }
    bool Holds(int reel, int32_t symbol) const {
        return std::find(strips_[reel].begin(), strips_[reel].end(), symbol) != strips_[reel].end();
    }
    std::set<int32_t> Symbols() const {
        std::set<int32_t> all;
        for (const auto& strip : strips_)
            all.insert(strip.begin(), strip.end());
        return all;
    }

private:
    int reels_;
    int length_;
    int rows_;
    std::vector<std::vector<int32_t>> strips_;
};
