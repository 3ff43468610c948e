#pragma once
// What the seat-frame tests share: a game root, the recording draw manager, the test sound
// device with every sound file the frames open, a fake movie decoder, a roster with a current
// player, an achievement store and the test clock. The seat-frame manager is deleted after each
// test, so no frame outlives its fixture.
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/RecordingDrawManager.h"
#include "engine/SoundManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "platform/TestSoundDevice.h"
#include "progress/AchievementStore.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SeatFrameFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kStartMs = 100000;
    static constexpr int kMovieFrames = 20;

    void SetUp() override {
        Platform::SetTestClock(kStartMs);
        SeedRandom(1234);
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        auto device = std::make_unique<Platform::TestSoundDevice>();
        sound = device.get();
        StartAudioOn(std::move(device));
        Platform::SetMovieDecoderFactory(
            [this]() -> std::unique_ptr<Platform::MovieDecoder> { return std::make_unique<RecordedMovie>(this); });
        GetSettings()->SetDefaults();
        roster = std::make_unique<PlayerRoster>();
        roster->LoadProfile("Ulmarch");
        achievements = std::make_unique<AchievementStore>();
        Platform::TakeShownMessageBoxes();
    }

    void TearDown() override {
        DestroyPlayerFrameManager();
        achievements.reset();
        roster.reset();
        StopAudio();
        Platform::SetMovieDecoderFactory(nullptr);
        GetSettings()->SetDefaults();
        if (SoundManager* sounds = GetSoundManager()) sounds->ResetSoundGroups();
        Platform::TakeShownMessageBoxes();
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
    }

    // A sound file (a short tone) at a path relative to the game root.
    void AddSoundFile(const std::string& relative) {
        const std::string path = root.Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(WriteToneWav(path, 8000, 0.05));
    }

    // A player of the roster made current, with an avatar type when one is given (-1: none chosen).
    int AddCurrentPlayer(const std::string& name, int avatarType, bool male = true) {
        const int id = roster->CreatePlayer(name, 1, nullptr);
        PlayerRecord* record = roster->FindPlayer(id);
        record->male = male;
        record->avatarChosen = avatarType >= 0;
        record->avatarType = avatarType;
        roster->SetCurrentPlayer(id);
        return id;
    }

    // A non-player record "Npc<id>" for every identity a computer seat can draw (3..62).
    void AddNonPlayers(bool male) {
        for (int id = 3; id <= 62; ++id) {
            PlayerRecord record;
            record.ownerId = 1;
            record.playerId = id;
            record.name = "Npc" + std::to_string(id);
            record.male = male;
            ASSERT_EQ(roster->WritePlayerRecord(1, id, record, PlayerRecordTypeNonPlayer), 1);
        }
    }

    // Earns achievements for the current player until it holds `count` of them.
    void EarnAchievementsUpTo(int count) {
        const int player = roster->GetCurrentPlayerId();
        int earned = achievements->CountEarned(player);
        for (int game = 260; game <= 285 && earned < count; ++game) {
            for (int index = 0; index < AchievementStore::AchievementsPerGame && earned < count; ++index) {
                if (achievements->IsEarned(player, game, index)) continue;
                achievements->Award(player, game, index);
                ++earned;
            }
        }
        ASSERT_EQ(achievements->CountEarned(player), count);
    }

    SeatRecord HumanSeat(int playerId, const std::string& name, int64_t balance = 12345, uint8_t seat = 0) {
        SeatRecord record;
        record.playerName = name;
        record.playerId = playerId;
        record.seatIndex = seat;
        record.seatBalance = balance;
        return record;
    }

    SeatRecord ComputerSeat(uint8_t seat) {
        SeatRecord record;
        record.playerName = "Computer";
        record.playerId = 0;
        record.seatIndex = seat;
        record.emptyBackOnly = 1;
        return record;
    }

    // The movies the frames opened, in order.
    std::vector<std::string> openedMovies;
    // How many frames the fake movies have.
    int movieFrames = kMovieFrames;

    TempGameRoot root;
    RecordingDrawManager draw;
    Platform::TestSoundDevice* sound = nullptr;
    std::unique_ptr<PlayerRoster> roster;
    std::unique_ptr<AchievementStore> achievements;
    std::vector<std::string> log;

private:
    // A scripted movie that opens only for a file name ending in ".bik" (a folder alone fails as a
    // missing file would) and notes the path.
    class RecordedMovie : public ScriptedMovieDecoder {
    public:
        explicit RecordedMovie(SeatFrameFixture* owner)
            : ScriptedMovieDecoder(owner->movieFrames, 64, 64), owner_(owner) {}
        bool Open(const std::string& path, bool wantAlpha, int frameRate) override {
            owner_->openedMovies.push_back(path);
            if (path.size() < 4 || path.compare(path.size() - 4, 4, ".bik") != 0) return false;
            return ScriptedMovieDecoder::Open(path, wantAlpha, frameRate);
        }

    private:
        SeatFrameFixture* owner_;
    };
    Platform::LogSink oldSink_;
};
