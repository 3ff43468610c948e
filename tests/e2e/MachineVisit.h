#pragma once
// A player's visit to a machine in the real program, for the machines' end-to-end tests: the
// game started and its opening movie skipped, the lobby's welcome pop-up closed, a machine opened
// from its place in the lobby with its achievements introduction closed, money inserted, the
// developer's insta-spin switched, and the cash-out back to the lobby. Every step waits for what
// the game logs (developer mode, the "KMZ470.bin" marker, is on), so a busy machine does not
// lose a click. Points are pixels of the 1024 x 768 layout.
#include "e2e/RunningGame.h"

#include <cstdint>
#include <string>
#include <vector>

class MachineVisit {
public:
    explicit MachineVisit(RunningGame& game) : game_(game) {}

    // Starts the game, skips the opening movie and waits for the lobby; a welcome pop-up that
    // shows is closed. False when the game got nowhere near the lobby.
    bool StartInLobby();
    const std::string& Window() const { return window_; }

    // Every input the driver gives (keys, clicks, pointer moves, the wheel) waits first until a
    // text check the game started on a screen's request is over (TextChecksOver): the check
    // compares frames, and the screen must stay as it is meanwhile.
    void Click(float x, float y);
    // Clicks and waits until the game has read the press (it logs every mouse press); false when
    // it did not within five seconds.
    bool ClickSeen(float x, float y);
    // Clicks until the log holds `text` (one try a second and a half).
    bool ClickUntilLogged(float x, float y, const std::string& text, int tries = 12);
    // Moves the pointer to (x, y) of the 1024 x 768 screen and leaves it there, without a click.
    void Hover(float x, float y);
    void Keys(const std::string& keys) {
        TextChecksOver();
        game_.Keys(window_, keys);
    }
    // Turns the mouse wheel over (x, y): positive notches towards the user (down a list), `gapMs`
    // apart.
    void TurnWheel(float x, float y, int notches, int gapMs = 150);
    static void Pause(int ms);
    // Waits (at most five seconds) until every text check a screen asked for is over: as many
    // closing lines of the text check as requests for one (app/TextContrastCheck.h). False when
    // one is still under way.
    bool TextChecksOver() const;

    // The game clock's speed the game was started with (the developer's clock speed file): the
    // driver's waits for what the game does in its own time (quiet spells, a spin's end) shorten
    // with it.
    void SetClockSpeed(int speed) { speed_ = speed < 1 ? 1 : speed; }

    // A pause of `gameMs` milliseconds of the game's clock: what the game does in its own time
    // (a trigger shown for three seconds, a fade) takes that much less real time at a higher
    // clock speed. Never under a tenth of a second.
    void PauseGameTime(int gameMs) const;

    // After a click or key that opens a machine: waits until the machine `gameId` is loaded and
    // closes the achievements introduction when it shows (a game shows it once, on the first
    // machine with achievements, to a player who has earned none). False when the machine did not
    // load or the introduction did not close.
    bool AwaitMachine(int gameId);
    // Opens the machine whose lobby place has its centre at (x, y) (the view that holds it
    // already showing), waits until it is loaded and closes the achievements introduction.
    bool OpenMachine(float x, float y, int gameId);
    // Opens a downloaded machine from the lobby's downloads pop-up, by its row among the titles
    // installed in the staged root (the list scrolled to its end first when the title lies below
    // the rows it shows), and waits as OpenMachine does. False when the title is not installed or
    // the machine did not load.
    bool OpenDownloadedMachine(const std::string& title, int gameId);
    // Opens the lobby's downloads pop-up (at the top of its list); false when it did not show.
    bool OpenDownloads();
    // How many rows the downloads pop-up's list lies below the rows it shows at its top: the
    // steps that scroll it to its end (0 when every title shows at once).
    int DownloadsRowsBelow() const;
    // With the downloads pop-up up, scrolls its list `steps` rows down with the mouse wheel over
    // it and waits for each move the list logs; false when it did not move that far.
    bool ScrollDownloadsList(int steps);
    // Types the amount (whole dollars) into the insert-money box, enters it and waits until the
    // machine says the money is in (a few seconds at most: an amount it refuses says nothing).
    void InsertMoney(const std::string& dollars);

    // Plays a developer outcome: presses `keys` (the outcome's keys, then the spin key) until the
    // log holds `expected` once more than before, at most `tries` times. A busy game can read the
    // spin key in the frame of the outcome's key and spin without the outcome: a try that missed
    // waits until that spin is over (the machine waits for the next one, or its count-up ended and
    // nothing followed for a while) before the next. False when no try brought it.
    bool PlayOutcomeUntil(const std::string& keys, const std::string& expected, int tries = 3);
    // Switches the developer's insta-spin on or off and leaves the developer panel hidden, or up
    // when `hidePanel` is false (with the panel up, the next switch is a single click).
    bool SetInstaSpin(bool on, bool hidePanel = true);
    // The developer panel shown or hidden (Shift+`).
    bool ShowDevPanel(bool shown);
    // Switches the developer's "features off" (a spin then triggers no feature: its stops are known
    // and harmless for a SpinOntoStops after it) and leaves the developer panel hidden. False when
    // the machine did not say it switched.
    bool SetFeaturesOff(bool off);
    // Where a machine's developer panel puts its reel-stop sliders, pixels of the 1024 x 768 layout:
    // the left edge of reel 1's slider and the step to the next reel's, the top of the puck's travel
    // and its length, and the puck's size. A slider's step N of a strip's length L has its puck's top
    // at top + travel N / (L - 1), and the puck reads as the step whose L-th of the travel its top
    // lies in.
    struct ReelSliders {
        float firstX, stepX, top, travel, puckWidth, puckHeight;
    };
    // A video machine of three rows: one over each reel, 151 pixels apart from x = 280, their 14 x 19
    // puck travelling from y = 61 to y = 433.
    static constexpr ReelSliders VideoSliders{280.0f, 151.0f, 61.0f, 433.0f - 61.0f, 14.0f, 19.0f};
    // A mechanical machine of three reels (MechanicalSlotCaseScreen): 20 pixels wide, 217 apart from
    // x = 390, their 20 x 20 puck travelling from y = 146 to y = 398.
    static constexpr ReelSliders MechanicalThreeReelSliders{390.0f, 217.0f, 146.0f, 398.0f - 146.0f, 20.0f, 20.0f};

    // Spins once at the maximum bet onto these stops (the strip index each reel shows in its first
    // row, as "reels stopped at" logs them), on a machine whose strips are `stripLength` long and
    // whose panel has `sliders`: with the developer panel up, each reel's slider is dragged from
    // where the panel says it stands to the step wanted, "step stops" goes on (for one spin: the
    // machine clears it when the reels stop) and the panel goes away before the spin. A spin that
    // did not land there is tried again, at most `tries` times. False when no spin landed on the
    // stops; Missed() then says what each try met.
    bool SpinOntoStops(const std::vector<int>& stops, int stripLength, int tries = 3,
                       const ReelSliders& sliders = VideoSliders);
    // What the last SpinOntoStops that failed met, try by try ("" after one that landed).
    const std::string& Missed() const { return missed_; }
    void ForgetMissed() { missed_.clear(); }
    // A bonus by the texts the machine logs when it opens and when it is paid.
    struct BonusLog {
        std::string opened, paid;
    };
    // Switches the insta-spin off and waits until the machine has settled: the spin it was
    // playing is over and every one of these bonuses that opened meanwhile is paid. A bonus that
    // opened after the insta-spin went off waits for the player's picks, so the insta-spin goes
    // on again until it is paid, and off once more.
    bool StopInstaSpin(const std::vector<BonusLog>& bonuses, int rounds = 6);

    // A paying spin the player watches, for a visit whose spins that paid were all played at once
    // (the insta-spin) or under the developer panel: with the developer's features off (no feature
    // opens), the developer outcomes `outcomes` (each its keys, then the spin key), then plain spins
    // at the maximum bet, are spun one after another until one pays; its win stays on show (the features off, the
    // machine waits) while the game measures it, and the features go on again. After a hand pay (before the watch or
    // in it) it takes the hand pay and inserts ten dollars. False when none paid.
    bool WatchAPaidSpin(const std::vector<std::string>& outcomes = {"1 b", "2 b", "3 b", "4 b", "5 b", "6 b"});

    // Cashes out (C) until the lobby shows again. A machine that is not ready for it gets, in
    // turn, a key that means nothing else to a machine (Z: it collects a win or hurries a feature
    // on) and the Play key (a free spin waiting for the player; when the machine was idle after
    // all it plays one more spin, and the next try comes after that spin). After a hand pay the
    // machine asks for money again: a dollar goes in, so that C has credits to cash out.
    //
    // When it watches wins before leaving (SetWatchWinBeforeLeaving) and no check of the visit has
    // measured a paying spin's win display ("..., win shown done"), it first watches a paying spin
    // (WatchAPaidSpin): a visit whose wins were all played at once, or covered by the developer
    // panel, measures one all the same.
    bool CashOutToLobby(int tries = 30);
    // The machines' tour measures every machine's win display; a visit of a machine that never pays
    // turns the watch off. Off unless set.
    void SetWatchWinBeforeLeaving(bool on) { watchWin_ = on; }
    bool WatchesWinBeforeLeaving() const { return watchWin_; }
    // Closes the window as the window manager would and waits for the game to end; its exit code.
    int CloseWindow();

    std::string Log() const { return game_.Log(); }
    size_t Count(const std::string& text) const;
    // The first line of the log that holds `text`, from `text` on; "" when none does.
    std::string FirstLine(const std::string& text) const;
    // The last line of the log that holds `text`, from `text` on; "" when none does.
    std::string LastLine(const std::string& text) const;
    // The number right after `prefix` in the last line of the log that holds it; -1 when no line
    // does or no number follows.
    int64_t LastNumber(const std::string& prefix) const;

private:
    // The pointer to (x, y) of the 1024 x 768 screen, scaled to the window.
    void MovePointer(float x, float y);
    // A wait of `gameMs` of the game's clock, in real time (never under `leastMs`).
    int GameTime(int gameMs, int leastMs = 400) const;
    // After the insta-spin went off: waits until the machine waits for the next spin (it says so,
    // or its last count-up ended and nothing followed for a while). False when it did not in time.
    bool WaitForSettled(int timeoutMs);
    // With the developer panel up, ticks its "step stops" box until the log says it is on (the
    // machine clears it without a word when a spin's reels stop, so the log's last word on it
    // is not where it stands).
    bool TickStepStops();
    // The stops of the last spin the log holds (see SpinOntoStops); empty when there was none.
    std::vector<int> LastStops() const;
    // Drags the reel-stop slider of `reel` from the step it shows to `step`.
    void DragReelSlider(const ReelSliders& sliders, int reel, int fromStep, int step, int stripLength);
    // Waits until the last of the two lines in the log is `wanted`.
    bool WaitForLastOf(const std::string& wanted, const std::string& other, int timeoutMs);
    bool LastOfIs(const std::string& wanted, const std::string& other) const;

    RunningGame& game_;
    std::string window_;
    std::string missed_;
    int width_ = 1024;
    int height_ = 768;
    int speed_ = 1;
    bool watchWin_ = false;
    bool introductionOver_ = false;
};
