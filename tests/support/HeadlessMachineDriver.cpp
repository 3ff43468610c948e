#include "support/HeadlessMachineDriver.h"

#include "app/GameFactory.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "support/ToneFile.h"

#include <OIS/OISKeyboard.h>

#include <filesystem>
#include <fstream>

namespace {

// The wall clock while a driver runs (a Tuesday in November 2023, 22:13:20 UTC).
constexpr int64_t StartWallClockSeconds = 1700000000;

} // namespace

HeadlessMachineDriver::HeadlessMachineDriver() : HeadlessMachineDriver(Options()) {}

std::vector<std::string> HeadlessMachineDriver::SharedSoundFiles() {
    return {"Slots/Shared/Sounds/SlotButtonPress.ogg", "Slots/Shared/Sounds/SlotButtonRelease.ogg",
            "Slots/Shared/Sounds/InsertBill.ogg", "Slots/Shared/Sounds/CreditCounter.ogg"};
}

HeadlessMachineDriver::HeadlessMachineDriver(Options options)
    : options_(std::move(options)), stats_(&host_, ProfileFolder) {
    oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    Platform::SetTestClock(options_.startClockMs);
    // The machine seeds its generators from both clocks when it is built, and draws from them
    // before the driver seeds it (a machine that lays out its sparkles or lightning as it resets),
    // and the C library's generator keeps that seed: with the wall clock fixed too, every visit
    // built at the same test-clock time draws the same, whenever the test runs.
    Platform::SetTestWallClock(StartWallClockSeconds);
    // Each driven machine reports its missing sounds afresh, whatever ran before it in the process,
    // and finds the pointer in the corner, wherever the last test's clicks left it (a machine that
    // lights what lies under the pointer would otherwise light what the last test clicked).
    VarnixSample::ForgetReportedFailures();
    SetMousePosition(0.0f, 0.0f);
    // Nothing here asks which part of the screen changed: the copies of every written texture
    // would only cost time.
    draw_.WatchPixels(false);
    auto device = std::make_unique<Platform::TestSoundDevice>();
    sound_ = device.get();
    StartAudioOn(std::move(device));

    if (SettingsClass* settings = GetSettings()) {
        settings->SetDefaults();
        settings->moneyWorld = static_cast<uint8_t>(options_.moneyWorld == DreamWorld ? 1 : 0);
    }

    roster_.LoadProfile(ProfileFolder);
    playerId_ = roster_.CreatePlayer(options_.playerName, roster_.GetOwnerId(), nullptr);
    roster_.SetCurrentPlayer(playerId_);
    roster_.SetCurrentRealWorldBalance(options_.realWorldCents);
    roster_.SetCurrentDreamWorldBalance(options_.dreamWorldCents);
    roster_.SaveCurrentPlayer();

    // The decoder reads the format from the file itself, so a WAV tone serves any sound name.
    for (const std::string& file : options_.soundFiles) {
        const std::string path = root_.Path(file);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        WriteToneWav(path, 8000, 0.05);
    }

    // The machine looks for the marker one folder above the working folder.
    if (options_.developerMode) std::ofstream(root_.Path("bin/KMZ470.bin")) << "dev";
}

HeadlessMachineDriver::~HeadlessMachineDriver() {
    if (machine_) Leave();
    DestroyPlayerFrameManager();
    StopAudio();
    sound_ = nullptr;
    if (SettingsClass* settings = GetSettings()) settings->SetDefaults();
    Platform::TakeShownMessageBoxes();
    Platform::ClearTestClock();
    Platform::ClearTestWallClock();
    Platform::SetLogSink(oldSink_);
}

void HeadlessMachineDriver::Attach(std::unique_ptr<SlotMachineBase> machine) {
    machine_ = std::move(machine);
    machine_->Create();
    machine_->LoadSounds();
    host_.SetCurrentGame(machine_.get());
    // The machine seeds the generator from the clocks; start over from the driver's seed, reels
    // included, so that a run repeats exactly.
    SeedRandom(options_.seed);
    machine_->InitReels();
    machine_->InitSavedReels();
}

SlotMachineBase* HeadlessMachineDriver::StartGame(int32_t gameId) {
    if (machine_) Leave();
    host_.ClearSwitchRequest();
    std::unique_ptr<VarnixGameClass> made = GameFactory::CreateGame(gameId, &host_, nullptr, nullptr, nullptr);
    auto* machine = dynamic_cast<SlotMachineBase*>(made.get());
    if (!machine) return nullptr;
    made.release();
    Attach(std::unique_ptr<SlotMachineBase>(machine));
    return machine;
}

bool HeadlessMachineDriver::Load(int maxSteps) {
    if (!machine_) return false;
    for (int i = 0; i < maxSteps && machine_->GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        machine_->LoadStep();
        UpdateAllSamples();
        ++frames_;
    }
    return machine_->GetLoadProgress() >= 100;
}

void HeadlessMachineDriver::Frame(int n) {
    if (!machine_) return;
    const float seconds = static_cast<float>(options_.frameMs) / 1000.0f;
    for (int i = 0; i < n; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        machine_->UpdateFrame(seconds);
        if (options_.draw) machine_->Draw();
        UpdateAllSamples();
        ++frames_;
    }
}

bool HeadlessMachineDriver::Insert(const std::string& dollarsTyped) {
    if (!machine_) return false;
    if (machine_->GetPhase() != PhaseInsertMoney) machine_->DoCommand(CommandInsertMoneyDialog);
    if (machine_->GetPhase() != PhaseInsertMoney) return false;
    machine_->SetAmountText(dollarsTyped);
    machine_->DoCommand(CommandInsertMoney);
    return machine_->GetPhase() == PhaseReady;
}

bool HeadlessMachineDriver::Spin() {
    if (!machine_ || !machine_->CanPlay()) return false;
    machine_->DoCommand(CommandPlay);
    return true;
}

bool HeadlessMachineDriver::MaxBet() {
    if (!machine_ || !machine_->CanBetMax()) return false;
    machine_->DoCommand(CommandMaxBet);
    return true;
}

bool HeadlessMachineDriver::InstaSpin() {
    if (!machine_ || !machine_->IsDeveloperMode() || !machine_->CanPlay()) return false;
    machine_->SetInstaSpin(true);
    machine_->DoCommand(CommandPlay);
    machine_->SetInstaSpin(false);
    if (machine_->CanCollect()) machine_->DoCommand(CommandCollect);
    return true;
}

bool HeadlessMachineDriver::IsIdle() const {
    if (!machine_) return true;
    switch (machine_->GetPhase()) {
    case PhaseInsertMoney:
    case PhaseReady:
    case PhaseHandPay:
        return true;
    case PhaseShowingWin:
        return machine_->GetPendingWin() == 0 && !machine_->IsInFreeSpins();
    default:
        // An engine may number its hand pay otherwise (the mechanical engine's is 13).
        return machine_->GetPhase() == machine_->GetFeaturePhases().handPay;
    }
}

bool HeadlessMachineDriver::WaitForIdle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (IsIdle()) return true;
        Frame();
    }
    return IsIdle();
}

bool HeadlessMachineDriver::CashOut() {
    if (!machine_ || !machine_->CanCashOut()) return false;
    machine_->DoCommand(CommandCashOut);
    return true;
}

bool HeadlessMachineDriver::ReleaseKey(int oisKeyCode) {
    if (!machine_) return false;
    return machine_->KeyReleased(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(oisKeyCode), 0));
}

void HeadlessMachineDriver::Leave() {
    if (!machine_) return;
    machine_->PrepareToLeave();
    machine_->Shutdown();
    host_.SetCurrentGame(nullptr);
    machine_.reset();
    host_.ClearSwitchRequest();
}

bool HeadlessMachineDriver::ReadPlayerRecordFromDisk(PlayerRecord& record) {
    record.Clear();
    const int result = roster_.ReadPlayerRecord(roster_.GetOwnerId(), playerId_, record, PlayerRecordTypePlayer);
    return result != 0 && record.valid && !record.unreadable;
}

int64_t HeadlessMachineDriver::RealBalanceOnDisk() {
    PlayerRecord record;
    return ReadPlayerRecordFromDisk(record) ? record.realWorldBalance : -1;
}

int64_t HeadlessMachineDriver::BalanceOnDisk(int moneyWorld) {
    PlayerRecord record;
    if (!ReadPlayerRecordFromDisk(record)) return -1;
    return moneyWorld == DreamWorld ? record.dreamWorldBalance : record.realWorldBalance;
}
