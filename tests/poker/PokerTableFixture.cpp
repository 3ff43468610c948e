/*
 * Runs a video poker table for tests on a test clock and a test sound device, with a player and
 * balances of its own. The clock, audio, log sink, settings and mouse position are set outside the
 * object, so the constructor sets them up and the destructor puts them back or clears them. A test
 * calls Start, then Load until loading is complete, and then advances the game with Frame or plays
 * through the input methods. Those methods report false or do nothing while there is no table.
 */
#include "poker/PokerTableFixture.h"

#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "poker/VideoPokerScreenTables.h"
#include "support/ToneFile.h"

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <filesystem>

PokerTableFixture::PokerTableFixture() : PokerTableFixture(Options()) {}

PokerTableFixture::PokerTableFixture(Options options) : options_(std::move(options)), stats_(&host_, ProfileFolder) {
    oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    Platform::SetTestClock(options_.startClockMs);
    auto device = std::make_unique<Platform::TestSoundDevice>();
    // The audio side takes over the device in the next line. This plain pointer is kept to look at
    // its voices and must not be used after StopAudio.
    sound_ = device.get();
    StartAudioOn(std::move(device));
    SetMousePosition(0.0f, 0.0f);

    if (SettingsClass* settings = GetSettings()) {
        settings->SetDefaults();
        settings->videoPokerVariant = options_.settingsVariant;
    }

    roster_.LoadProfile(ProfileFolder);
    playerId_ = roster_.CreatePlayer("Vera", roster_.GetOwnerId(), nullptr);
    // The new player has to be current before the balances are set, since those calls act on the
    // current player.
    roster_.SetCurrentPlayer(playerId_);
    roster_.SetCurrentRealWorldBalance(options_.realWorldCents);
    roster_.SetCurrentDreamWorldBalance(options_.dreamWorldCents);
    roster_.SaveCurrentPlayer();

    // The decoder reads the format from the file itself, so a WAV tone serves every sound name.
    if (options_.writeSounds) {
        for (const char* file : VideoPokerScreen::SampleFiles) {
            const std::string path = root_.Path(std::string("TableGames/VideoPoker2010/Sounds/") + file);
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            // A file already there is kept, so names that occur twice or were written before cost
            // nothing.
            if (!std::filesystem::exists(path)) WriteToneWav(path, 8000, 0.05);
        }
    }
}

PokerTableFixture::~PokerTableFixture() {
    // The table goes first, while the audio, the clock and the host it was started with are still
    // in place.
    if (table_) Leave();
    DestroyPlayerFrameManager();
    StopAudio();
    sound_ = nullptr;
    if (SettingsClass* settings = GetSettings()) settings->SetDefaults();
    Platform::TakeShownMessageBoxes();
    Platform::ClearTestClock();
    Platform::SetLogSink(oldSink_);
    SetMousePosition(0.0f, 0.0f);
}

// Replaces a table that is still open by leaving it properly first. The returned pointer belongs
// to the fixture and is dead after Leave or the next Start.
VideoPoker2010GameClass* PokerTableFixture::Start() {
    if (table_) Leave();
    host_.ClearSwitchRequest();
    table_ = std::make_unique<VideoPoker2010GameClass>(&host_, nullptr, nullptr, nullptr);
    table_->Create();
    table_->SetRenderWindow(nullptr);
    table_->LoadSounds();
    host_.SetCurrentGame(table_.get());
    // Seeded last, so random numbers used up during creation and sound loading do not shift the
    // cards a test sees.
    SeedRandom(options_.seed);
    return table_.get();
}

// Runs loading steps without game updates until progress reaches 100 or maxSteps is used up. The
// limit keeps a stuck load from hanging the test.
bool PokerTableFixture::Load(int maxSteps) {
    if (!table_) return false;
    for (int i = 0; i < maxSteps && table_->GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        table_->LoadStep();
        UpdateAllSamples();
    }
    return table_->GetLoadProgress() >= 100;
}

void PokerTableFixture::Frame(int n) {
    if (!table_) return;
    // The table gets its time step in seconds while the clock moves in milliseconds; a frameMs of
    // 20 gives 0.02. Both come from the same option, so they stay in step.
    const float seconds = static_cast<float>(options_.frameMs) / 1000.0f;
    for (int i = 0; i < n; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        table_->UpdateFrame(seconds);
        if (options_.draw) table_->Draw();
        UpdateAllSamples();
    }
}

// The state is checked before each frame, so a table already there runs none, and once more at the
// end, so reaching it on the last allowed frame counts.
bool PokerTableFixture::FramesUntil(VideoPokerState state, int maxFrames) {
    for (int i = 0; i < maxFrames && table_ && table_->GetState() != state; ++i)
        Frame();
    return table_ && table_->GetState() == state;
}

bool PokerTableFixture::Release(float x, float y, OIS::MouseButtonID button) {
    if (!table_) return false;
    // Tests use points on an 800 by 600 screen and the mouse position is a fraction of it: (400,
    // 300) becomes (0.5, 0.5). The event itself carries a default state, so the point travels only
    // through this call.
    SetMousePosition(x / 800.0f, y / 600.0f);
    const OIS::MouseEvent event(nullptr, OIS::MouseState());
    return table_->MouseReleased(event, button);
}

bool PokerTableFixture::Click(const VideoPokerRect& rect, OIS::MouseButtonID button) {
    return Release(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, button);
}

// Puts the whole text into the box at once and sends just the release of the Return key.
void PokerTableFixture::TypeAndEnter(const std::string& text) {
    if (!table_ || !table_->GetInsertMoneyBox()) return;
    table_->GetInsertMoneyBox()->SetText(text);
    table_->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0));
}

bool PokerTableFixture::Insert(const std::string& dollarsTyped) {
    if (!table_) return false;
    if (!table_->IsPanelOpen()) {
        // The panel is opened only from the ready state; from any other state nothing is clicked.
        if (table_->GetState() != PokerReady) return false;
        Click(VideoPokerScreen::InsertMoneyButton);
    }
    TypeAndEnter(dollarsTyped);
    // A closed panel is taken as the sign that the amount was accepted.
    return !table_->IsPanelOpen();
}

// Plays one hand from the bet to the result and returns false as soon as an expected state is not
// reached. For five credits the bet-max click must start the deal itself, as no deal click follows
// it.
bool PokerTableFixture::PlayHand(int bet, const std::array<bool, 5>& holds) {
    if (!table_) return false;
    if (table_->GetState() == PokerResult) Release(5, 5); // dismisses the result
    if (bet >= 5) {
        Click(VideoPokerScreen::BetMaxButton);
    } else {
        while (table_->GetBet() != bet && table_->GetCredits() >= 1) {
            const int before = table_->GetBet();
            Click(VideoPokerScreen::BetOneButton);
            // A click that leaves the bet as it was would repeat forever, so the loop gives up.
            if (table_->GetBet() == before) break;
        }
        Click(VideoPokerScreen::DealDrawButton);
    }
    if (table_->GetState() != PokerDealing) return false;
    if (!FramesUntil(PokerHolding)) return false;
    // The holds are set straight on the table, and only once it is in the holding state.
    for (int k = 0; k < 5; ++k)
        table_->SetHeld(k, holds[k]);
    Click(VideoPokerScreen::DealDrawButton);
    return FramesUntil(PokerResult);
}

// The host lets go of the table before it is destroyed, so it is not left with a dead pointer.
// Does nothing when no table is open, and a switch request still pending is dropped.
void PokerTableFixture::Leave() {
    if (!table_) return;
    table_->PrepareToLeave();
    table_->Shutdown();
    host_.SetCurrentGame(nullptr);
    table_.reset();
    host_.ClearSwitchRequest();
}

// The record is cleared first so that old values passed in by the caller cannot be mistaken for
// what was read.
bool PokerTableFixture::ReadPlayerRecordFromDisk(PlayerRecord& record) {
    record.Clear();
    const int result = roster_.ReadPlayerRecord(roster_.GetOwnerId(), playerId_, record, PlayerRecordTypePlayer);
    return result != 0 && record.valid && !record.unreadable;
}

VideoPokerStatsRecord PokerTableFixture::ReadStoredStats() {
    // Starts as zeros, so a read that fills in nothing is decoded from zeros and not from stray
    // bytes.
    std::vector<uint8_t> bytes(VideoPokerStatsRecord::Size, 0);
    stats_.ReadStats(GameIdVideoPoker, playerId_, bytes.data(), static_cast<int>(bytes.size()), false);
    return VideoPokerStatsRecord::FromBytes(bytes.data());
}

bool PokerTableFixture::IsSamplePlaying(int sample) const {
    VarnixSample* s = table_ ? table_->GetSample(sample) : nullptr;
    if (!s || !sound_) return false;
    // The device may have no voice for the stream, which counts as not playing.
    const Platform::TestSoundDevice::Voice* voice = sound_->FindVoice(s->GetStream());
    return voice && voice->state == Platform::VoiceState::Playing;
}

// Counting starts lets a test notice a short sound that began and ended between two checks, which
// IsSamplePlaying would miss.
int PokerTableFixture::SampleStarts(int sample) const {
    VarnixSample* s = table_ ? table_->GetSample(sample) : nullptr;
    if (!s || !sound_) return 0;
    const Platform::TestSoundDevice::Voice* voice = sound_->FindVoice(s->GetStream());
    return voice ? voice->startCount : 0;
}
