#pragma once
// What leaving a machine paid, feature by feature, for the game log. The engine's leave path
// (SlotMachineBase::SettleOwedWinnings) runs in steps: a feature played out at once, a trigger opened
// or a closing pause ended, free spins played at once, the spin paid. Each step is measured by the
// money owed to the player before and after it (the credit meter, the pending win and the free-spin
// total): what a step added belongs to the feature it played, except what an evaluation inside it paid
// for something else (the spin's own wins, a free-spin round's record), which goes to that entry. The
// player's winnings already owed when leaving starts (a win counting up, free spins already played)
// open the spin's and the free spins' entries.
//
// The lines, one for each entry that was settled or moved money, in the order they first appeared:
//   Leaving <machine>: spin at stops <s1> <s2> ...; paid <N> credits
//   Leaving <machine>: <feature>[; choices: <c1>, <c2>][; <n> played at once]; paid <N> credits
// Together they add up to what leaving put on the credit meter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LeaveLedger {
public:
    // The name of the spin's entry.
    static constexpr const char* SpinEntry = "spin";
    // The name of the free spins' entry.
    static constexpr const char* FreeSpinsEntry = "free spins";

    explicit LeaveLedger(std::string machineName);

    // Money already owed as leaving starts, into an entry.
    void AddOwed(const std::string& entry, int64_t credits);
    // A step begins, the owed money standing at `owed`; steps nest (the leave as a whole is the outer
    // step).
    void OpenStep(const std::string& entry, int64_t owed);
    // The innermost step ends with the owed money at `owed`; `settled` says whether it played or ended
    // a feature (its entry is then written even when it paid nothing).
    void CloseStep(int64_t owed, bool settled);
    // Part of what the innermost step added belongs to another entry (an evaluation's share).
    void Attribute(const std::string& entry, int64_t credits);
    // A choice the feature of the innermost step made at once ("pick 12", "card CasinoJackpot").
    void AddChoice(const std::string& choice);
    // One more spin of the innermost step's entry played at once.
    void CountPlayedAtOnce();
    // The stops the spin shows (row 1 of each reel).
    void SetSpinStops(const std::vector<int>& stops);
    bool HasOpenStep() const { return !steps_.empty(); }

    // The log lines, each starting "Leaving <machine>: " and ending "paid <N> credits".
    std::vector<std::string> Lines() const;

private:
    struct Entry {
        std::string name;
        int64_t credits = 0;
        bool settled = false;
        int playedAtOnce = 0;
        std::vector<std::string> choices;
    };
    struct Step {
        size_t entry = 0;
        int64_t owedAtOpen = 0;
        int64_t innerMoved = 0; // what the nested steps moved
        int64_t attributed = 0; // what evaluations inside it gave to other entries
    };
    // The entry of that name, added when there is none yet.
    size_t IndexOf(const std::string& name);

    std::string machineName_;
    std::vector<Entry> entries_;
    std::vector<Step> steps_;
    std::vector<int> spinStops_;
};
