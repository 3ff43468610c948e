#include "e2e/MachineVisit.h"

#include "app/GameLibraryTables.h"
#include "e2e/LogNumbers.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "progress/AchievementsViewer.h"
#include "support/ChildProcess.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr const char* PanelShown = "Dev Mode: developer panel shown";
constexpr const char* PanelHidden = "Dev Mode: developer panel hidden";
constexpr const char* InstaOn = "Dev Mode: insta-spin on";
constexpr const char* InstaOff = "Dev Mode: insta-spin off";
constexpr const char* HandPay = "Dev Mode: hand pay of ";
// Plain spins a watched paying spin tries after the developer outcomes.
constexpr size_t PlainSpinsWatched = 16;
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";
constexpr const char* FreeSpinsTriggered = "Dev Mode: free spins triggered";
constexpr const char* FreeSpinsEnded = "Dev Mode: free spins ended";
constexpr const char* MoneyInserted = "Dev Mode: money inserted, ";
constexpr const char* MousePressed = "Input: mouse button 0 pressed";
constexpr const char* DownloadsShown = "Downloads: pop-up shown";
// A text check a screen asked for, and the ends a text check comes to.
constexpr const char* TextCheckRequested = "Text check: requested, ";
constexpr const char* TextCheckDone = " text areas measured, ";
constexpr const char* TextCheckUnread = " stopped: the frame could not be read";
constexpr const char* TextCheckLeft = " stopped: the screen changed";
constexpr const char* WinDisplayMeasured = ", win shown done, ";
constexpr const char* ListScrolled = "Downloads: list scrolled to ";
// Between two notches of the wheel: more than two frames at the tour's 30 frames a second.
constexpr int WheelNotchGapMs = 80;
// The word every line the achievements introduction logs holds.
constexpr const char* IntroductionWord = "introduction";
// The insta-spin check box of the developer panel.
constexpr float InstaBoxX = 170.0f + 15.0f;
constexpr float InstaBoxY = 636.5f + 12.5f;
// The tops of the panel's four check boxes (insta-spin, features off, step stops, auto play), 25
// pixels high, at InstaBoxX.
constexpr float DevBoxTops[4] = {636.5f, 669.5f, 704.5f, 738.0f};
// The achievements introduction's close button.
constexpr float IntroCloseX = 482.0f + 62.0f / 2;
constexpr float IntroCloseY = 399.5f + 17.0f / 2;
// The height of one row of the downloads list, in layout pixels: the stand-in list font's 20-pixel
// cells with their empty rows trimmed, as the menu loads it.
constexpr float ListRowHeight = 16.0f;

// The titles the downloads pop-up lists, in its order: the installed downloads of the game
// library's table (their data file is in the root), by title without regard to case.
std::vector<std::string> InstalledTitles(const std::filesystem::path& root) {
    std::vector<std::string> titles;
    for (const GameLibraryTables::DownloadGameRow& row : GameLibraryTables::DownloadGames) {
        const std::string folder = row.machineFolder;
        // The table's first row is the standalone machine, in a folder of its own beside the packs.
        const bool standalone = &row == &GameLibraryTables::DownloadGames.front();
        const std::filesystem::path pack =
            standalone ? root / "Slots" / row.packFolder : root / "Slots" / "Downloads" / row.packFolder;
        if (std::filesystem::is_regular_file(pack / folder / "Gfx" / (folder + "SlotObj.raw")))
            titles.push_back(GameLibraryTables::DownloadTitle(row));
    }
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::stable_sort(titles.begin(), titles.end(),
                     [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return titles;
}

// The rows the downloads list shows at once.
int ShownListRows() {
    return static_cast<int>(SinglePlayerDownloadsMenu::ListRect.height / ListRowHeight);
}

} // namespace

void MachineVisit::Pause(int ms) {
    if (ms >= 500) RunningGame::Trace("pause " + std::to_string(ms) + " ms");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool MachineVisit::StartInLobby() {
    introductionOver_ = false;
    if (!game_.Start()) return false;
    window_ = game_.FindWindow();
    if (window_.empty()) return false;
    std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window_));
    for (std::string line; std::getline(shell, line);) {
        std::sscanf(line.c_str(), "WIDTH=%d", &width_);
        std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
    }
    if (!game_.WaitForLog("Game started: opening movie")) return false;
    Keys("space");
    if (!game_.WaitForLog("Lobby: ready")) return false;
    Pause(700);
    if (Log().find("welcome pop-up showing") != std::string::npos) {
        Click(512, 700);
        Pause(500);
    }
    return true;
}

void MachineVisit::Click(float x, float y) {
    RunningGame::Trace("click " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    MovePointer(x, y);
    Pause(150);
    TextChecksOver();
    RunAndCapture("xdotool click 1");
    Pause(150);
}

void MachineVisit::Hover(float x, float y) {
    RunningGame::Trace("hover " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    MovePointer(x, y);
}

void MachineVisit::MovePointer(float x, float y) {
    TextChecksOver();
    const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
    const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
    RunAndCapture("xdotool mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
}

bool MachineVisit::TextChecksOver() const {
    for (int waited = 0;; waited += 50) {
        const std::string log = Log();
        const size_t over = CountOccurrences(log, TextCheckDone) + CountOccurrences(log, TextCheckUnread) +
                            CountOccurrences(log, TextCheckLeft);
        if (CountOccurrences(log, TextCheckRequested) <= over) return true;
        if (waited >= 5000) return false;
        if (waited == 0) RunningGame::Trace("waiting for a text check");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool MachineVisit::ClickSeen(float x, float y) {
    const size_t presses = Count(MousePressed);
    Click(x, y);
    return game_.WaitForLog(MousePressed, 5000, presses + 1);
}

bool MachineVisit::ClickUntilLogged(float x, float y, const std::string& text, int tries) {
    for (int i = 0; i < tries; ++i) {
        Click(x, y);
        if (game_.WaitForLog(text, 1500)) return true;
    }
    return false;
}

int MachineVisit::GameTime(int gameMs, int leastMs) const {
    return std::max(gameMs / speed_, leastMs);
}

void MachineVisit::PauseGameTime(int gameMs) const {
    Pause(GameTime(gameMs, 100));
}

bool MachineVisit::AwaitMachine(int gameId) {
    const size_t introLines = Count(IntroductionWord);
    if (!game_.WaitForLog("Dev Mode: game id " + std::to_string(gameId) + " loaded", 60000)) return false;
    // Once it showed, or a machine said it would not (it shows once a run, and a player who has
    // earned an achievement keeps it), it never comes again in this run of the game.
    if (introductionOver_) return true;
    // A machine with achievements says in its first frames whether the introduction shows; one
    // without says nothing, which a second tells.
    if (!game_.WaitForLog(IntroductionWord, 1000, introLines + 1)) return true;
    introductionOver_ = true;
    if (Count(AchievementsViewer::IntroFadingInLogLine) == 0) return true;
    if (!game_.WaitForLog(AchievementsViewer::IntroShownLogLine, 10000)) return false;
    return ClickUntilLogged(IntroCloseX, IntroCloseY, AchievementsViewer::IntroClosedLogLine, 5);
}

bool MachineVisit::OpenMachine(float x, float y, int gameId) {
    if (!ClickUntilLogged(x, y, "Lobby: switching to game id " + std::to_string(gameId))) return false;
    return AwaitMachine(gameId);
}

bool MachineVisit::OpenDownloadedMachine(const std::string& title, int gameId) {
    const std::vector<std::string> titles = InstalledTitles(game_.RootFolder());
    const auto at = std::find(titles.begin(), titles.end(), title);
    if (at == titles.end()) return false;
    const int index = static_cast<int>(at - titles.begin());
    const int count = static_cast<int>(titles.size());
    const VarnixRect& list = SinglePlayerDownloadsMenu::ListRect;
    const int shownRows = ShownListRows();
    if (!OpenDownloads()) return false;
    float row = static_cast<float>(index);
    if (index >= shownRows) {
        const int steps = std::min(index - shownRows + 1, count - shownRows);
        if (!ScrollDownloadsList(steps)) return false;
        row = static_cast<float>(index - steps);
    }
    Click(list.x + list.width / 2, list.y + ListRowHeight * (row + 0.5f));
    return AwaitMachine(gameId);
}

bool MachineVisit::OpenDownloads() {
    const VarnixRect& button = SinglePlayerUlmarchLobby::DownloadsRect;
    const size_t shown = Count(DownloadsShown);
    Click(button.x + button.width / 2, button.y + button.height / 2);
    return game_.WaitForLog(DownloadsShown, 5000, shown + 1);
}

int MachineVisit::DownloadsRowsBelow() const {
    return std::max(static_cast<int>(InstalledTitles(game_.RootFolder()).size()) - ShownListRows(), 0);
}

bool MachineVisit::ScrollDownloadsList(int steps) {
    // The wheel over the list moves it a row a notch, and the list logs each move. The game reads
    // the wheel once a frame and makes one move of all the notches it saw in it, so the notches go
    // in a few frames apart, and those that shared a frame go in again once the moves on their way
    // have been logged.
    const VarnixRect& list = SinglePlayerDownloadsMenu::ListRect;
    const size_t before = Count(ListScrolled);
    int moved = 0;
    for (int round = 0; round < 10 && moved < steps; ++round) {
        TurnWheel(list.x + list.width / 2, list.y + list.height / 2, steps - moved, WheelNotchGapMs);
        if (!game_.WaitForLog(ListScrolled, 1000, before + static_cast<size_t>(steps))) Pause(300);
        moved = static_cast<int>(Count(ListScrolled) - before);
    }
    return moved == steps;
}

void MachineVisit::TurnWheel(float x, float y, int notches, int gapMs) {
    MovePointer(x, y);
    TextChecksOver();
    // Button 5 turns the wheel towards the user. The game reads the mouse once a frame and moves a
    // list one step for all the turning it saw in it: the caller waits for each move it needs.
    const std::string button = notches > 0 ? "5" : "4";
    RunAndCapture("xdotool click --repeat " + std::to_string(notches > 0 ? notches : -notches) + " --delay " +
                  std::to_string(gapMs) + " " + button);
}

void MachineVisit::InsertMoney(const std::string& dollars) {
    // A key at a time, each given game time to arrive: on a loaded machine two presses of one key
    // within a frame read as one ("100" went in as $10).
    const size_t before = Count(MoneyInserted);
    for (char c : dollars) {
        Keys(std::string(1, c));
        Pause(GameTime(250, 250));
    }
    Keys("Return");
    game_.WaitForLog(MoneyInserted, 3000, before + 1);
}

size_t MachineVisit::Count(const std::string& text) const {
    const std::string log = Log();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
        ++n;
    return n;
}

std::string MachineVisit::FirstLine(const std::string& text) const {
    const std::string log = Log();
    const size_t at = log.find(text);
    if (at == std::string::npos) return std::string();
    const size_t end = log.find('\n', at);
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string MachineVisit::LastLine(const std::string& text) const {
    const std::string log = Log();
    const size_t at = log.rfind(text);
    if (at == std::string::npos) return std::string();
    const size_t end = log.find('\n', at);
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int64_t MachineVisit::LastNumber(const std::string& prefix) const {
    return LogNumbers::NumberAfter(LastLine(prefix), prefix);
}

bool MachineVisit::LastOfIs(const std::string& wanted, const std::string& other) const {
    const std::string log = Log();
    const size_t a = log.rfind(wanted);
    const size_t b = log.rfind(other);
    return a != std::string::npos && (b == std::string::npos || a > b);
}

bool MachineVisit::WaitForLastOf(const std::string& wanted, const std::string& other, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (LastOfIs(wanted, other)) return true;
        Pause(100);
    }
    return LastOfIs(wanted, other);
}

bool MachineVisit::ShowDevPanel(bool shown) {
    const char* wanted = shown ? PanelShown : PanelHidden;
    const char* other = shown ? PanelHidden : PanelShown;
    // Hidden is where a machine starts: no line yet means hidden.
    auto done = [&] { return shown ? LastOfIs(wanted, other) : !LastOfIs(other, wanted); };
    for (int i = 0; i < 5 && !done(); ++i) {
        Keys("shift+grave");
        WaitForLastOf(wanted, other, 2000);
    }
    return done();
}

bool MachineVisit::SetInstaSpin(bool on, bool hidePanel) {
    const char* wanted = on ? InstaOn : InstaOff;
    const char* other = on ? InstaOff : InstaOn;
    auto done = [&] { return on ? LastOfIs(wanted, other) : !LastOfIs(other, wanted); };
    for (int i = 0; i < 5 && !done(); ++i) {
        if (!ShowDevPanel(true)) continue;
        Click(InstaBoxX, InstaBoxY);
        WaitForLastOf(wanted, other, 2000);
    }
    return (!hidePanel || ShowDevPanel(false)) && done();
}

bool MachineVisit::SetFeaturesOff(bool off) {
    constexpr const char* On = "Dev Mode: features off on";
    auto done = [&] { return (LastLine("Dev Mode: features off ") == On) == off; };
    for (int i = 0; i < 4 && !done(); ++i) {
        if (!ShowDevPanel(true)) continue;
        Click(InstaBoxX, DevBoxTops[1] + 12.5f);
        for (int waited = 0; waited < 2000 && !done(); waited += 100)
            Pause(100);
    }
    return ShowDevPanel(false) && done();
}

bool MachineVisit::TickStepStops() {
    constexpr const char* On = "Dev Mode: step stops on";
    constexpr const char* Off = "Dev Mode: step stops off";
    for (int i = 0; i < 4; ++i) {
        const size_t ons = Count(On);
        const size_t offs = Count(Off);
        Click(InstaBoxX, DevBoxTops[2] + 12.5f);
        for (int waited = 0; waited < 2000 && Count(On) == ons && Count(Off) == offs; waited += 100)
            Pause(100);
        if (Count(On) > ons) return true;
    }
    return false;
}

std::vector<int> MachineVisit::LastStops() const {
    return LogNumbers::NumbersAfter(LastLine(ReelsStopped), ReelsStopped);
}

void MachineVisit::DragReelSlider(const ReelSliders& sliders, int reel, int fromStep, int step, int stripLength) {
    const float x = sliders.firstX + sliders.stepX * static_cast<float>(reel) + sliders.puckWidth / 2;
    const float last = static_cast<float>(std::max(stripLength - 1, 1));
    const float puckTop = sliders.top + sliders.travel * static_cast<float>(fromStep) / last;
    // Taken by the middle of the puck, whole pixels (the pointer moves by them); let go where the
    // puck's top lies in the middle of the step's part of the travel.
    const float grip = std::floor(puckTop + sliders.puckHeight / 2) - puckTop;
    const float wantedTop =
        sliders.top + sliders.travel * (static_cast<float>(step) + 0.5f) / static_cast<float>(stripLength);
    RunningGame::Trace("drag reel " + std::to_string(reel + 1) + " slider " + std::to_string(fromStep) + " -> " +
                       std::to_string(step));
    MovePointer(x, puckTop + grip);
    Pause(150);
    RunAndCapture("xdotool mousedown 1");
    Pause(200);
    MovePointer(x, std::round(wantedTop + grip));
    Pause(200);
    RunAndCapture("xdotool mouseup 1");
    Pause(200);
}

bool MachineVisit::SpinOntoStops(const std::vector<int>& stops, int stripLength, int tries,
                                 const ReelSliders& sliders) {
    auto text = [](const std::vector<int>& s) {
        std::string line;
        for (int stop : s)
            line += " " + std::to_string(stop);
        return line;
    };
    const std::string wanted = text(stops);
    // What each try met, for the failure's message.
    std::string missed;
    missed_.clear();
    for (int i = 0; i < tries; ++i) {
        const std::string attempt = "\n  try " + std::to_string(i + 1) + ": ";
        // Shown afresh, the panel says where its sliders stand (one step above each reel's stop in
        // row 1): a panel left up may have seen the reels move since.
        if (!ShowDevPanel(false) || !ShowDevPanel(true)) {
            missed += attempt + "the developer panel did not show";
            continue;
        }
        const std::string shown = LastLine(PanelShown);
        const std::vector<int> from = LogNumbers::NumbersAfter(shown, ", sliders at");
        if (from.size() != stops.size()) {
            missed += attempt + "the panel showed " + std::to_string(from.size()) + " sliders, not " +
                      std::to_string(stops.size()) + " (" + shown + ")";
            continue;
        }
        for (size_t r = 0; r < stops.size(); ++r) {
            const int step = (stops[r] + stripLength - 1) % stripLength;
            if (from[r] != step) DragReelSlider(sliders, static_cast<int>(r), from[r], step, stripLength);
        }
        if (!TickStepStops()) {
            missed += attempt + "step stops did not go on";
            ShowDevPanel(false);
            continue;
        }
        if (!ShowDevPanel(false)) {
            missed += attempt + "the developer panel did not go away";
            continue;
        }
        const size_t spins = Count(ReelsStopped);
        Keys("m");
        if (!game_.WaitForLog(ReelsStopped, 20000, spins + 1)) {
            missed += attempt + "no spin in 20 s (" + LastLine(Ready) + "; " + LastLine(CountedUp) + ")";
            continue;
        }
        const std::vector<int> landed = LastStops();
        if (landed == stops) return true;
        missed += attempt + "landed on" + text(landed);
        RunningGame::Trace("landed on " + LastLine(ReelsStopped) + ", not" + wanted);
        WaitForSettled(GameTime(12000, 4000));
    }
    missed_ = "No spin landed on" + wanted + " in " + std::to_string(tries) + " tries:" + missed + "\n";
    return false;
}

bool MachineVisit::PlayOutcomeUntil(const std::string& keys, const std::string& expected, int tries) {
    for (int i = 0; i < tries; ++i) {
        const size_t before = Count(expected);
        const size_t stops = Count(ReelsStopped);
        Keys(keys);
        if (game_.WaitForLog(expected, 20000, before + 1)) return true;
        if (Count(ReelsStopped) == stops) continue;
        // The spin that missed: over once the machine says it waits for the next spin, or once its
        // count-up ended and nothing followed for two and a half seconds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end && !LastOfIs(Ready, ReelsStopped)) {
            if (LastOfIs(CountedUp, ReelsStopped)) {
                const size_t lines = Count("Dev Mode: ");
                Pause(GameTime(2500));
                if (Count("Dev Mode: ") == lines) break;
                continue;
            }
            Pause(100);
        }
    }
    return false;
}

bool MachineVisit::WaitForSettled(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Free spins that ended count their total up after the end pause (the machine gets ready at
    // once when they won nothing), and a large total counts for seconds with nothing logged: until
    // it is paid the last free spin's count-up is not the last word. Z collects it.
    auto lastPress = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < end) {
        // Free spins under way (a retrigger logs its trigger again) are not settled either.
        if (LastOfIs(FreeSpinsTriggered, FreeSpinsEnded)) {
            Pause(100);
            continue;
        }
        if (LastOfIs(FreeSpinsEnded, CountedUp) && LastOfIs(FreeSpinsEnded, Ready)) {
            if (std::chrono::steady_clock::now() - lastPress > std::chrono::milliseconds(500)) {
                Keys("z");
                lastPress = std::chrono::steady_clock::now();
            }
            Pause(100);
            continue;
        }
        if (LastOfIs(Ready, InstaOff)) return true;
        // The last spin's win is counted up, or the insta-spin went off after the last spin
        // stopped (a spin the insta-spin counted at once, or one that paid nothing, leaves the
        // machine showing it): nothing more may happen for a while, no spin, trigger (shown three
        // seconds once the insta-spin is off), feature or hand pay.
        const bool countedUp = LastOfIs(CountedUp, ReelsStopped);
        if (countedUp || LastOfIs(InstaOff, ReelsStopped)) {
            const size_t lines = Count("Dev Mode: ");
            // Never too short in real time: a spin that follows a spin the insta-spin played (a
            // re-spin, a free spin) logs nothing until its reels stop.
            Pause(countedUp ? GameTime(2500, 1200) : GameTime(3500, 2000));
            if (Count("Dev Mode: ") == lines) return true;
            continue;
        }
        Pause(100);
    }
    return false;
}

bool MachineVisit::StopInstaSpin(const std::vector<BonusLog>& bonuses, int rounds) {
    auto paidNow = [&] {
        for (const BonusLog& bonus : bonuses)
            if (Count(bonus.paid) < Count(bonus.opened)) return false;
        return true;
    };
    auto paidTotal = [&] {
        size_t paid = 0;
        for (const BonusLog& bonus : bonuses)
            paid += Count(bonus.paid);
        return paid;
    };
    // True once every bonus that opened is paid and none opened in the four seconds after (a
    // bonus can open another one: it shows its own trigger first).
    auto allPaid = [&](int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (!paidNow()) {
                Pause(250);
                continue;
            }
            std::vector<size_t> opened;
            for (const BonusLog& bonus : bonuses)
                opened.push_back(Count(bonus.opened));
            Pause(GameTime(4000));
            bool same = true;
            for (size_t i = 0; i < bonuses.size(); ++i)
                same = same && Count(bonuses[i].opened) == opened[i];
            if (same) return true;
        }
        return false;
    };
    for (int round = 0; round < rounds; ++round) {
        if (!SetInstaSpin(false)) return false;
        // Off in the middle of free spins the insta-spin's own spins won, the rest would turn one by
        // one at the machine's pace (a minute or more with a retrigger, and a bonus one of them opens
        // would wait for picks): on again until they end, then off once more.
        if (LastOfIs(FreeSpinsTriggered, FreeSpinsEnded)) {
            const size_t ends = Count(FreeSpinsEnded);
            if (!SetInstaSpin(true)) return false;
            game_.WaitForLog(FreeSpinsEnded, 60000, ends + 1);
            continue;
        }
        // The machine says when it waits for the next spin after a spin that paid nothing; after
        // one that paid, the end of the last spin's count-up says it, and two and a half seconds
        // later a hand pay or an extra feature would have started (the machine looks for them two
        // seconds after the count-up). Every feature of the last spin is over by then.
        // (A bonus that is open already is not waited for here: it is paid or waits for picks.)
        // A bonus paid while the machine looked quiet (its screen plays without a log line for
        // seconds) is followed by its spin's count-up: settled again after it.
        if (paidNow()) {
            bool settled = false;
            for (int wait = 0; wait < 5 && !settled; ++wait) {
                const size_t paid = paidTotal();
                if (!WaitForSettled(GameTime(12000, 4000))) break;
                settled = paidTotal() == paid;
            }
            if (settled && paidNow()) return true;
        }
        // Free spins the last spin won (their trigger shows after its count-up): the next round
        // plays them out.
        if (LastOfIs(FreeSpinsTriggered, FreeSpinsEnded)) continue;
        // The last spin stops, counts its win up and shows its trigger before a bonus opens.
        Pause(GameTime(2000));
        if (LastOfIs(FreeSpinsTriggered, FreeSpinsEnded)) continue;
        // A bonus that waits for the player's picks is not paid by waiting longer: the insta-spin
        // plays it. Once paid, its spin counts the win up (the machine takes no outcome key while
        // it does): settled again after it.
        if (allPaid(GameTime(6000, 2000))) {
            WaitForSettled(GameTime(12000, 4000));
            return true;
        }
        // On again only until the waiting bonus is paid, so it opens as few new ones as it can.
        if (!SetInstaSpin(true)) return false;
        for (int i = 0; i < 240 && !paidNow(); ++i)
            Pause(250);
    }
    return false;
}

bool MachineVisit::WatchAPaidSpin(const std::vector<std::string>& outcomes) {
    // A hand pay (the last thing the machine did: before the watch, or a spin of it that won past
    // the hand-pay limit) paid the whole credit meter out, and the machine asks for money again:
    // any key takes the hand pay, and ten dollars give the spins their bets.
    auto takeHandPay = [this] {
        if (Count(HandPay) == 0 || !LastOfIs(HandPay, ReelsStopped)) return;
        Keys("z");
        Pause(1000);
        InsertMoney("10");
    };
    takeHandPay();
    if (!SetFeaturesOff(true)) return false;
    bool paid = false;
    // The developer outcomes first, then plain spins at the maximum bet (an outcome may only trigger a
    // feature, which pays nothing with the features off).
    std::vector<std::string> spins = outcomes;
    spins.insert(spins.end(), PlainSpinsWatched, "m");
    for (const std::string& keys : spins) {
        takeHandPay();
        const size_t counted = Count(CountedUp), stops = Count(ReelsStopped), ready = Count(Ready),
                     handPays = Count(HandPay);
        Keys(keys);
        // The keys may collect the last spin's win, still counting up, instead (a big win's count-up
        // takes longer than the wait below), which a hand pay can follow: that spin paid.
        const auto spun = std::chrono::steady_clock::now() + std::chrono::milliseconds(20000);
        while (std::chrono::steady_clock::now() < spun && Count(ReelsStopped) == stops && Count(HandPay) == handPays)
            Pause(100);
        if (Count(ReelsStopped) == stops) {
            if (Count(CountedUp) > counted) {
                paid = true;
                break;
            }
            continue;
        }
        // It paid when its count-up ends; a spin that paid nothing leaves the machine ready, and one
        // past the hand-pay limit waits for the attendant.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(GameTime(15000, 5000));
        while (std::chrono::steady_clock::now() < end && Count(CountedUp) == counted && Count(Ready) == ready &&
               Count(HandPay) == handPays)
            Pause(100);
        if (Count(CountedUp) > counted) {
            paid = true;
            break;
        }
    }
    // The win's check (the game measures a watched win once a machine) is over before the features
    // go on again, which lets the machine finish the spin.
    TextChecksOver();
    const bool on = SetFeaturesOff(false);
    return paid && on && WaitForSettled(GameTime(12000, 4000));
}

bool MachineVisit::CashOutToLobby(int tries) {
    // A check under way may be the win display's.
    if (watchWin_ && TextChecksOver() && Count(WinDisplayMeasured) == 0) {
        RunningGame::Trace("no win display measured yet: watching a paying spin");
        WatchAPaidSpin();
    }
    const size_t before = Count("Lobby: ready");
    size_t handPaysMet = 0;
    auto cashOut = [&] {
        // A hand pay (the last thing the machine did) takes any key and pays the whole credit
        // meter out, and the machine asks for money again: a dollar inserted gives it credits to
        // cash out with.
        if (Count(HandPay) > handPaysMet && LastOfIs(HandPay, "Dev Mode: reels stopped at")) {
            handPaysMet = Count(HandPay);
            Keys("z");
            Pause(1000);
            InsertMoney("1");
        }
        // A C that comes while a win counts up collects it instead: the next C cashes out.
        size_t counted = Count(CountedUp);
        Keys("c");
        for (int waited = 0; waited < 2500; waited += 100) {
            if (Count("Lobby: ready") > before) return true;
            if (Count(CountedUp) > counted) {
                counted = Count(CountedUp);
                Keys("c");
            }
            Pause(100);
        }
        return Count("Lobby: ready") > before;
    };
    for (int i = 0; i < tries; ++i) {
        if (cashOut()) return true;
        Keys("z");
        Pause(300);
        if (cashOut()) return true;
        Keys("space");
        Pause(GameTime(3500));
    }
    return false;
}

int MachineVisit::CloseWindow() {
    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window_);
    return game_.Process().Wait(20000);
}
