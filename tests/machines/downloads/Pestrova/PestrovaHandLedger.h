#pragma once
// The bowling bonus worked apart from the machine's code, for the tests that leave it half-played:
// the rolls still due, drawn from a generator seeded as the machine's was, in the order the player
// meets them. Before a roll the star is drawn (shown when a draw mod 100 is below 30, its pin a
// draw mod 10, its first frame a draw mod 10); the roll knocks down a draw mod 11 pins (a
// multiplier roll: a draw mod 10, plus 1), and for 6 to 9 pins the fall pattern is a draw's lowest
// bit. A star whose pin falls counts the roll twice. The ten frames' pins add up to the score; the
// first multiplier roll sets the multiplier, later ones add to it. The bonus pays bet x multiplier x
// score.
#include <cstdint>
#include <initializer_list>
#include <random>

class PestrovaHandLedger {
public:
    explicit PestrovaHandLedger(uint32_t seed) : gen_(seed) {}

    // Pins by number (1 at the front, 7 to 10 at the back) that fall for a roll, from the alley's
    // sheet.
    static bool PinFalls(int pins, int pattern, int pinNumber) {
        auto in = [pinNumber](std::initializer_list<int> numbers) {
            for (int n : numbers)
                if (n == pinNumber) return true;
            return false;
        };
        switch (pins) {
        case 0:
            return false;
        case 1:
            return in({10});
        case 2:
            return in({6, 10});
        case 3:
            return in({4, 7, 8});
        case 4:
            return in({2, 4, 7, 8});
        case 5:
            return in({2, 3, 6, 9, 10});
        case 6:
            return pattern == 0 ? in({1, 2, 3, 5, 8, 9}) : in({3, 5, 6, 8, 9, 10});
        case 7:
            return pattern == 0 ? in({3, 5, 6, 7, 8, 9, 10}) : in({1, 2, 3, 4, 5, 8, 9});
        case 8:
            return pattern == 0 ? !in({7, 10}) : !in({1, 3});
        case 9:
            return pattern == 0 ? !in({10}) : !in({9});
        default:
            return true;
        }
    }

    // The star before a roll: true when it stands on a pin (its number in `pinNumber`).
    bool DrawStar(int& pinNumber) {
        const bool shown = gen_() % 100u < 30u;
        pinNumber = static_cast<int>(gen_() % 10u) + 1;
        gen_(); // its first frame
        return shown;
    }
    // One roll with the star as drawn before it: what it counts (twice the pins on a star hit).
    int Roll(bool multiplierRoll, bool starShown, int starPinNumber) {
        const int pins = multiplierRoll ? static_cast<int>(gen_() % 10u) + 1 : static_cast<int>(gen_() % 11u);
        const int pattern = pins >= 6 && pins <= 9 ? static_cast<int>(gen_() & 1u) : 0;
        return starShown && PinFalls(pins, pattern, starPinNumber) ? 2 * pins : pins;
    }

    // The rest of a bonus from a roll about to be made (its star already drawn as given):
    // `framesLeft` frames (the roll about to be made first when above 0), then `rollsLeft`
    // multiplier rolls, onto a score and a multiplier standing at `score` and `multiplier` (`first`:
    // the first multiplier roll is still to come).
    struct Result {
        int64_t score;
        int64_t multiplier;
    };
    Result PlayFrom(int framesLeft, int rollsLeft, int64_t score, int64_t multiplier, bool first, bool starShown,
                    int starPinNumber) {
        bool shown = starShown;
        int pin = starPinNumber;
        const int rolls = framesLeft + rollsLeft;
        for (int k = 0; k < rolls; ++k) {
            if (k > 0) shown = DrawStar(pin);
            const bool multiplierRoll = k >= framesLeft;
            const int counted = Roll(multiplierRoll, shown, pin);
            if (!multiplierRoll) {
                score += counted;
            } else if (first) {
                multiplier = counted;
                first = false;
            } else {
                multiplier += counted;
            }
        }
        return {score, multiplier};
    }

private:
    std::mt19937 gen_;
};
