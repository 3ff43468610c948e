/*
 * Runs two kinds of check on what the game has just rendered, a frame at a time. A key press parks
 * the pointer and starts the probe; when the probe ends, its callback starts the text check, and
 * that one's callback puts the pointer back. Apart from the key, FrameRendered() takes text
 * requests from TextAreaRegistry while no check runs, lets the screen settle and then starts the
 * text check alone. Both ways share textCheck_, and requestCheck_ tells which of them began it.
 * The checks move on through FrameRendered(), so it has to be called after each rendered frame.
 */
#include "app/DeveloperControlCheck.h"

#include "app/DeveloperClockSpeed.h"
#include "app/DeveloperMachines.h"
#include "app/GameShell.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/GameEventCode.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixGameClass.h"
#include "frontend/LostTombOfSlots.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultPick10Class.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the pointer waits during a check: right of and below the window, over no control.
constexpr VarnixPoint ParkedPointer{1.5f, 1.5f};

// Visited in this order through nextMachine_. An id added here also has to be registered by
// DeveloperMachines::RegisterDeveloperMachines(), or the factory has nothing to build for it.
constexpr int32_t DeveloperMachineIds[] = {
    TestVideoSlotMachine::GameIdTestVideoSlot, TestHexagonSlotMachine::GameIdTestHexagonSlot,
    TestMechanicalSlotMachine::GameIdTestMechanicalThreeReel, TestMechanicalSlotMachine::GameIdTestMechanicalFourReel};

// Finds `target` in the tree under `node`; `live` becomes whether it takes input: whether every
// listener on some way down to it (both ends included) does. A control can sit in several groups
// (a machine's pay-chart button is in its main group and in its insert-money panel).
bool FindInTree(const VarnixInputListener* node, const VarnixInputListener* target, bool& live) {
    // A null node leaves `live` untouched, so callers read it only when the result is true.
    if (!node) return false;
    if (node == target) {
        live = node->IsInputEnabled();
        return true;
    }
    bool found = false;
    bool anyLive = false;
    // The loop goes on after a hit because a later way down may be the live one: with a button in
    // a disabled main group and an enabled panel, the first way gives false, the second true, and
    // anyLive ends up true.
    for (const VarnixInputListener* child : node->GetChildren()) {
        bool childLive = false;
        if (!FindInTree(child, target, childLive)) continue;
        found = true;
        anyLive = anyLive || childLive;
    }
    // A disabled node silences whatever is reached through it, but the target still counts as
    // found, so PlanFor() settles on this layer and drops the control.
    live = anyLive && node->IsInputEnabled();
    return found;
}

std::string MenuName(const SinglePlayerUlmarchMenu& menu) {
    switch (menu.GetState()) {
    case SinglePlayerUlmarchMenu::MenuMain:
        return "Menu (main page)";
    case SinglePlayerUlmarchMenu::MenuGames:
        return "Menu (games page)";
    case SinglePlayerUlmarchMenu::MenuOptions:
        return "Menu (options page)";
    case SinglePlayerUlmarchMenu::MenuExitPopup:
        return "Menu (exit pop-up)";
    case SinglePlayerUlmarchMenu::MenuOpening:
    case SinglePlayerUlmarchMenu::MenuClosing:
        return "Menu (moving)";
    case SinglePlayerUlmarchMenu::MenuClosed:
        break;
    }
    return "Menu";
}

std::string LobbyName(const SinglePlayerUlmarchLobby& lobby) {
    // The first state that applies gives the name, so an open catalogue hides a pop-up or a move
    // behind it in the report.
    if (lobby.GetCatalogue() && lobby.GetCatalogue()->IsOpen()) return "Lobby (catalogue)";
    if (lobby.IsWelcomeShowing()) return "Lobby (welcome pop-up)";
    if (lobby.IsExitPopupOpen()) return "Lobby (exit pop-up)";
    if (lobby.GetTransition() != TransitionNone) return "Lobby (moving)";
    static const char* const views[SinglePlayerUlmarchLobby::ViewCount] = {"left", "centre", "right"};
    // GetView() indexes the names directly, so the view values have to run from 0 in the order
    // left, centre, right.
    return std::string("Lobby (") + views[lobby.GetView()] + " view)";
}

// Rectangles are held as fractions of the screen. Each number is scaled and rounded on its own, so
// a printed right edge (x plus width) can be a pixel off the true one.
std::string PixelText(const VarnixRect& rect) {
    const auto px = [](float v, float basis) { return std::to_string(static_cast<int>(std::lround(v * basis))); };
    return px(rect.x, PixelBasisWidth) + "," + px(rect.y, PixelBasisHeight) + "," + px(rect.width, PixelBasisWidth) +
           "," + px(rect.height, PixelBasisHeight);
}

bool Overlap(const VarnixRect& a, const VarnixRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Says whether and where the music player's panel shows, and names each control of the layers
// drawn before it that lies under it: the panel would hide the control and take its clicks.
void ReportMusicPanel(const std::vector<DeveloperControlCheck::Layer>& layers, const ControlProbe::Plan& plan) {
    const MP3PlayerClass* player = MP3PlayerClass::GetInstance();
    if (!player || !player->IsPanelShowing()) {
        Platform::LogLine("Control check: music panel not shown");
        return;
    }
    const VarnixRect panel = player->GetBackdropRect();
    Platform::LogLine("Control check: music panel shown at " + PixelText(panel));
    std::vector<std::string> below;
    for (const DeveloperControlCheck::Layer& layer : layers) {
        // This relies on the layers being in drawing order: what comes before the player is drawn
        // under its panel.
        if (layer.root == player) break;
        below.push_back(layer.name);
    }
    // Targets carry their layer's name, not its root, so layers are matched by name and two of
    // them must not share one. The plan already lacks the controls behind the front layer; with
    // the statistics open, just their own controls are compared with the panel.
    for (const ControlProbe::Target& target : plan.targets)
        if (std::find(below.begin(), below.end(), target.screen) != below.end() && Overlap(panel, target.rect))
            Platform::LogLine("Control check: " + target.screen + " / " + target.name + " at " +
                              PixelText(target.rect) + ": UNDER THE MUSIC PANEL");
}

} // namespace

DeveloperControlCheck::DeveloperControlCheck(GameShell& shell, ControlProbe::Capture capture)
    : shell_(shell), capture_(std::move(capture)), probe_([](const std::string& line) { Platform::LogLine(line); }),
      textCheck_([](const std::string& line) { Platform::LogLine(line); }) {
    // The marker is looked up once, so creating or deleting it later changes nothing for this
    // object.
    available_ = IsAvailable();
    if (available_)
        Platform::LogLine("Dev Mode: F11 checks that every control of the screen is seen; Shift+F11 in the lobby "
                          "opens the next developer machine");
    if (available_ && Platform::FileExists(TextRequestsFile)) {
        TextAreaRegistry::SetTakingRequests(true);
        Platform::LogLine("Dev Mode: the texts are measured where a screen asks for it");
    }
}

DeveloperControlCheck::~DeveloperControlCheck() {
    // The switch belongs to TextAreaRegistry and would outlast this object. Turning it off does no
    // harm when the constructor never turned it on.
    TextAreaRegistry::SetTakingRequests(false);
}

bool DeveloperControlCheck::IsAvailable() {
    return Platform::FileExists(DeveloperClockSpeed::MarkerFile);
}

bool DeveloperControlCheck::KeyPressed(const OIS::KeyEvent& e, bool shiftDown) {
    if (!available_ || e.key != CheckKey) return false;
    // The key counts as taken even when the call below does nothing, for instance because a check
    // is running.
    if (shiftDown)
        OpenNextDeveloperMachine();
    else
        StartCheck();
    return true;
}

bool DeveloperControlCheck::KeyReleased(const OIS::KeyEvent& e) {
    return available_ && e.key == CheckKey;
}

void DeveloperControlCheck::OpenNextDeveloperMachine() {
    VarnixGameClass* screen = shell_.GetCurrentScreen();
    // The shortcut is 0 or more only once RegisterDeveloperMachines() has found its own marker, a
    // different file from the one behind available_. F11 can therefore work while Shift+F11 does
    // nothing.
    if (DeveloperMachines::GetLobbyShortcut() < 0 || !screen || screen->GetGameId() != GameIdLobby ||
        shell_.IsSwitchPending() || IsRunning())
        return;
    const int32_t id = DeveloperMachineIds[nextMachine_];
    // The index moves on when the switch is asked for, whether or not the machine opens, and wraps
    // from 3 back to 0.
    nextMachine_ = (nextMachine_ + 1) % (sizeof DeveloperMachineIds / sizeof DeveloperMachineIds[0]);
    Platform::LogLine("Control check: opening developer machine " + std::to_string(id));
    shell_.onGameEvent(GameEventSwitchGame, id, 0);
}

void DeveloperControlCheck::StartCheck() {
    if (IsRunning()) return;
    // The position has to be read before the pointer is parked, or there would be nothing to go
    // back to.
    parkedFrom_ = GetMousePosition();
    SetMousePosition(ParkedPointer.x, ParkedPointer.y);
    // The name is fixed now and copied into the callback below, so the text check reports under
    // the layer that was in front at the key press. The last covering layer wins, as in PlanFor().
    std::string front = ScreenName();
    for (const Layer& layer : CurrentLayers())
        if (layer.coversBelow) front = layer.name;
    Platform::LogLine("Control check: " + front + " started");
    probe_.Start(
        [this](const std::vector<ControlRegistration>& registrations) {
            // The layers are gathered again when the probe asks for its plan, so the plan fits
            // what shows at that moment and not at the key press.
            const std::vector<Layer> layers = CurrentLayers();
            ControlProbe::Plan plan = PlanFor(layers, registrations);
            ReportMusicPanel(layers, plan);
            return plan;
        },
        [this, front] {
            // Then how well the texts read, with the pointer still parked; the pointer comes back
            // unless the player moved it meanwhile.
            requestCheck_ = false;
            textCheck_.Start(front, [this] {
                // A pointer that is no longer exactly at the parked spot was moved by the player
                // and stays where it is.
                const VarnixPoint now = GetMousePosition();
                if (now.x == ParkedPointer.x && now.y == ParkedPointer.y)
                    SetMousePosition(parkedFrom_.x, parkedFrom_.y);
            });
        });
}

void DeveloperControlCheck::FrameRendered() {
    if (probe_.IsRunning()) {
        probe_.FrameRendered(GetVarnix2DDrawManager(), capture_);
        // Leaving here means that a text check started by the probe's closing callback gets its
        // first frame on the next call.
        return;
    }
    // A screen that withdrew what it asked for (the developer panel opened over a machine's win)
    // has it measured no more: the check waiting or under way for it is called off.
    const bool withdrawn = TextAreaRegistry::Withdrawals() != withdrawalsAt_;
    if (textCheck_.IsRunning()) {
        // withdrawalsAt_ stands still while a check runs, so a withdrawal at any time since the
        // last idle frame is still noticed here.
        if (requestCheck_ && withdrawn) textCheck_.Stop("the screen changed");
        textCheck_.FrameRendered(GetVarnix2DDrawManager(), capture_);
        return;
    }
    // A screen's request is taken only when no check runs, so it waits for the one under way; the
    // check starts once what the moment set going has settled (a bill going in, a seat frame's
    // flash), RequestSettleMs of the game's time later.
    const VarnixGameClass* screen = shell_.GetCurrentScreen();
    // A withdrawal on the same screen drops just the waiting request; a change of screen also
    // clears the registry, since old requests would otherwise be reported under the new screen's
    // name.
    if (screen != requestsOf_ || withdrawn) {
        if (screen != requestsOf_) TextAreaRegistry::ForgetRequests();
        requestsOf_ = screen;
        if (!asked_.empty()) {
            Platform::LogLine("Text check: " + asked_ + " stopped: the screen changed");
            // A request that was taken must be closed with RequestOver(), here when it is dropped
            // before its start, otherwise from the text check's callback.
            TextAreaRegistry::RequestOver();
        }
        asked_.clear();
    }
    // The count is noted before a request is taken, so a withdrawal that follows makes the two
    // differ on a later frame.
    withdrawalsAt_ = TextAreaRegistry::Withdrawals();
    std::string asked;
    // One request waits at a time; others stay in the registry until asked_ is empty again.
    if (asked_.empty() && TextAreaRegistry::TakeRequest(asked)) {
        asked_ = ScreenName() + ", " + asked;
        askedAt_ = timeGetTime();
    }
    // The unsigned difference stays right when the millisecond counter wraps: asked at 4294967000
    // and now at 704 gives 296 + 704 = 1000, and the check starts.
    if (!asked_.empty() && timeGetTime() - askedAt_ >= RequestSettleMs) {
        requestCheck_ = true;
        textCheck_.Start(asked_, [] { TextAreaRegistry::RequestOver(); });
        asked_.clear();
    }
}

std::string DeveloperControlCheck::ScreenName() const {
    VarnixGameClass* screen = shell_.GetCurrentScreen();
    if (!screen) return "No screen";
    // The lobby is told by its class, not its id, because its name depends on state that
    // LobbyName() reads from it.
    if (const auto* lobby = dynamic_cast<SinglePlayerUlmarchLobby*>(screen)) return LobbyName(*lobby);
    const int32_t id = screen->GetGameId();
    switch (id) {
    case GameIdCashier:
        return "Cashier";
    case GameIdPrizeVault:
        return "Prize vault";
    case GameIdVideoPoker:
        return "Video poker";
    default:
        break;
    }
    return "Machine " + std::to_string(id);
}

std::vector<DeveloperControlCheck::Layer> DeveloperControlCheck::CurrentLayers() const {
    // The screen goes in even when it is null, which FindInTree() answers with not found. The list
    // is therefore never empty, and index 0 is the screen's place, which PlanFor() falls back on.
    std::vector<Layer> layers;
    // In the order GameShell::GameTick draws them.
    layers.push_back(Layer{shell_.GetCurrentScreen(), ScreenName(), false});
    if (StatsManager* stats = GetStatsManager())
        layers.push_back(Layer{stats, "Statistics", stats->IsStatsScreenOpen()});
    if (MP3PlayerClass* player = MP3PlayerClass::GetInstance()) layers.push_back(Layer{player, "Music player", false});
    if (SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance())
        layers.push_back(Layer{menu, MenuName(*menu), menu->IsVisible() && menu->IsOpen()});
    if (SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance())
        layers.push_back(Layer{downloads, "Downloads", downloads->IsVisible()});
    if (AchievementsViewer* viewer = AchievementsViewer::GetInstance())
        layers.push_back(Layer{viewer, "Achievements viewer", viewer->IsShowing()});
    if (PrizeVaultPick10Class* pick = shell_.GetPrizePick())
        layers.push_back(Layer{pick, "Prize pick", pick->IsOpen()});
    return layers;
}

ControlProbe::Plan DeveloperControlCheck::PlanFor(const std::vector<Layer>& layers,
                                                  const std::vector<ControlRegistration>& registrations) {
    ControlProbe::Plan plan;
    size_t front = 0;
    // The last covering layer is the front one: with the screen at 0, open statistics at 1, the
    // player at 2 and an open menu at 3, front becomes 3 and controls of layers 0 to 2 are left
    // out.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].coversBelow) front = i;
    plan.screen = front < layers.size() ? layers[front].name : std::string("No screen");

    for (const ControlRegistration& control : registrations) {
        // A control found under no layer counts as the screen's, and as taking input.
        size_t layer = 0;
        bool live = true;
        for (size_t i = 0; i < layers.size(); ++i) {
            bool liveHere = true;
            if (FindInTree(layers[i].root, control.owner, liveHere)) {
                layer = i;
                live = liveHere;
                // The lowest layer that holds the control gets it, even if a higher one holds it
                // too.
                break;
            }
        }
        // Layers above the front one stay in. A control found nowhere has layer 0, so it drops out
        // as soon as something covers the screen. The size test guards the indexing below when the
        // list is empty.
        if (layer < front || !live || layer >= layers.size()) continue;
        plan.targets.push_back(ControlProbe::Target{layers[layer].name,
                                                    control.name.empty() ? "(unnamed)" : control.name, control.rect,
                                                    control.textures, control.painted, control.drops});
        // Controls of layers above the front one, such as the music player's over a plain screen,
        // are targets but are not counted as its own.
        if (layer == front) ++plan.ownCount;
    }
    return plan;
}
