#pragma once
// The table of the leave test over every machine (FeatureLeaveTest.cpp): a row for each feature of
// each machine the game registers, typed from the machine's own rules, never read from its code.
//
// A row says how the test reaches the feature (`script`), where the machine's statistics record
// counts its rounds and adds up what it paid, the developer log line that tells what it paid, and
// the least and the most the feature can pay, in total bets. A machine without any feature has one
// row whose `feature` is null.
//
// The script is a list of steps separated by '|', run from the ready machine (money inserted):
//   "B"          the developer's B key: a max-bet spin with the developer outcome chosen (2 when
//                none was chosen)
//   "1".."6"     the developer's number key: outcome 2..7 for the next B (or the next free spin)
//   "M"          a max-bet spin without a developer outcome
//   "wait=TEXT"  frames until a log line holding TEXT shows (the developer log says when a feature
//                starts: "Dev Mode: free spins triggered", "Dev Mode: bonus game started", ...)
//   "frames=N"   N frames
//   "insta"      the developer's insta-spin switched on (it plays a feature on show out at once) and
//                switched off again once the machine waits for the next spin
//   "click=X,Y"  the left button pressed and let go at X, Y (screen units, 0..1)
//   "key=N"      the key of OIS code N pressed and let go
// After its last step the test lets the round run to its end as a player would: where the machine
// waits with a choice on screen, the player clicks one of the controls the screen registers, or
// drags a piece it registers onto one of the piece's drops (a different one for each choice seed);
// where it waits with none, the player switches the insta-spin on, which takes every choice left as
// the developer takes it. The player waits 4 s for a screen that shows nothing new (a win counting
// up, or shown after another, is something new); a row whose feature stands longer than that before
// it offers its next choice, by a rule of the machine (a walk, a fight or a fall played out before
// the next pick), says so with `.Patient(ms, why)`: its player waits `ms` before he leaves the rest
// to the insta-spin.
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>
#include <vector>

struct FeatureLeaveRow {
    const char* machine = ""; // the machine's name, for the test's name
    int32_t gameId = 0;
    // The feature's name as the machine's rules give it; null for a machine without a feature.
    const char* feature = nullptr;
    const char* script = "B";
    uint32_t seed = 12345; // the machine's generator
    int world = RealWorld;
    // Where the statistics record counts the feature's rounds (a little-endian int32), -1 where it
    // counts none; where it adds up what the feature paid (an int64), -1 where it adds up nothing.
    int roundsOffset = -1;
    int totalOffset = -1;
    // The least and the most the feature can pay, in total bets (the bet of the spin that wins it).
    double least = 0.0;
    double most = 0.0;
    // A log text that shows the feature is won, for a feature won by a spin the script does not
    // launch itself (a free spin, a feature inside another): leaving before it shows pays and
    // records the feature only if play at once wins it again. Null: won by the script's first spin.
    const char* wonWhen = nullptr;

    // The text of the developer log line that says what the feature paid ("Dev Mode: Wimbrel bonus
    // paid "): leaving and playing on must log the same such lines. Null where the feature logs none.
    const char* paidLog = nullptr;
    // Why the row can read what the feature paid neither from the record nor from the log; null
    // where it can (a row must read it one way or the other, or say why not).
    const char* noPayWhy = nullptr;
    // The machine's rule that lets the feature pay nothing; a least of 0 needs one.
    const char* zeroWhy = nullptr;
    // Why leaving and playing on cannot draw alike from one seed, by a rule of the machine (what
    // play draws by the clock, say): the two are then compared by their means over many seeds.
    const char* inexactWhy = nullptr;
    // For such a row, a log text from whose showing on that reason no longer holds (the clock's draws
    // stop while a pick'em is on screen, say): from the first point after it shows, leaving is held
    // to playing on exactly again. Null: the reason holds to the round's end.
    const char* exactFrom = nullptr;
    // For such a row, the log text of the line that tells what the feature's own round paid, which
    // leaving and playing on draw alike even where what the round goes on to (free spins it gives)
    // draws apart: at every point after the feature is won, both log the same first such line.
    const char* ownPaidLog = nullptr;
    // For such a row, whether the feature's block (its rounds and total) holds its own round alone,
    // which draws alike even where what follows draws apart: at every point after the feature is won
    // and `ownFrom` has shown (where it is not null), leaving and playing on record the same rounds
    // and total in it.
    bool ownBlock = false;
    const char* ownFrom = nullptr;
    // Where the feature pays through its spin's own evaluation and nothing keeps its share apart (a
    // multiplier of the spin's lines), the rule that makes that spin pay at least the row's least: what
    // the feature paid is then read as all the visit won (the spin's win with the feature in it).
    const char* paysWithSpinWhy = nullptr;
    // The statistics record the player's files hold for the machine before every visit (the
    // progress a machine keeps between visits, as a bonus map walked part of the way); null: none.
    std::vector<uint8_t> (*stored)() = nullptr;
    // How long the player waits for a choice where nothing changes, 0 for the table's 4 s, and the
    // machine's rule that keeps its feature standing longer than that.
    uint32_t patienceMs = 0;
    const char* patientWhy = nullptr;

    FeatureLeaveRow PaidLog(const char* text) const {
        FeatureLeaveRow r = *this;
        r.paidLog = text;
        return r;
    }
    FeatureLeaveRow NoPay(const char* why) const {
        FeatureLeaveRow r = *this;
        r.noPayWhy = why;
        return r;
    }
    FeatureLeaveRow Zero(const char* why) const {
        FeatureLeaveRow r = *this;
        r.zeroWhy = why;
        return r;
    }
    FeatureLeaveRow Inexact(const char* why) const {
        FeatureLeaveRow r = *this;
        r.inexactWhy = why;
        return r;
    }
    FeatureLeaveRow ExactFrom(const char* text) const {
        FeatureLeaveRow r = *this;
        r.exactFrom = text;
        return r;
    }
    FeatureLeaveRow OwnPaidLog(const char* text) const {
        FeatureLeaveRow r = *this;
        r.ownPaidLog = text;
        return r;
    }
    FeatureLeaveRow OwnBlock(const char* from = nullptr) const {
        FeatureLeaveRow r = *this;
        r.ownBlock = true;
        r.ownFrom = from;
        return r;
    }
    FeatureLeaveRow PaysWithSpin(const char* why) const {
        FeatureLeaveRow r = *this;
        r.paysWithSpinWhy = why;
        return r;
    }
    FeatureLeaveRow Stored(std::vector<uint8_t> (*record)()) const {
        FeatureLeaveRow r = *this;
        r.stored = record;
        return r;
    }
    FeatureLeaveRow Patient(uint32_t ms, const char* why) const {
        FeatureLeaveRow r = *this;
        r.patienceMs = ms;
        r.patientWhy = why;
        return r;
    }
};

// The rows, a group of machines a file.
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsEdition();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsAtoC();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsDtoF();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsGtoK();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsLtoO();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsPtoS();
const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsTtoZ();
