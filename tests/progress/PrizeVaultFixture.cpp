/*
 * Runs a PrizeVaultClass through its whole life with no window. The constructor swaps process-wide
 * hooks (log sink, clock, audio device, movie decoder factory) for test ones and prepares a player
 * and sound files; the destructor takes the hooks out again, since two of them point back into
 * this object. Start builds the vault, Load steps it to 100, and Frame then moves clock, update,
 * drawing and sound on together. The click, page and roll helpers all rest on Frame, so game time
 * passes only when a test asks for it.
 */
#include "progress/PrizeVaultFixture.h"

#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "platform/TestSoundDevice.h"
#include "progress/PrizeVaultTables.h"
#include "progress/PrizeVaultTransition.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/ToneFile.h"

#include <OIS/OISMouse.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace T = PrizeVaultTables;

// A scripted movie that refuses the paths the test names.
class SelectiveMovieDecoder : public ScriptedMovieDecoder {
public:
    // Keeps a pointer to the fixture's set, not a copy, so a name added later is honoured by
    // decoders that already exist, at their next Open.
    SelectiveMovieDecoder(int frames, const std::set<std::string>* failing)
        : ScriptedMovieDecoder(frames, 64, 64), failing_(failing) {}
    bool Open(const std::string& path, bool wantAlpha, int frameRate) override {
        // Matches any part of the path, with case: "Die" refuses every path containing those three
        // letters in that form.
        for (const std::string& part : *failing_)
            if (path.find(part) != std::string::npos) {
                Close();
                return false;
            }
        return ScriptedMovieDecoder::Open(path, wantAlpha, frameRate);
    }

private:
    const std::set<std::string>* failing_;
};

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths = {T::MiniGameMusic,       T::MiniGameAmbience,     T::HoverSound,
                                      T::PressSound,          T::ReleaseSound,         T::FlashTransitionSound,
                                      T::AvatarUpgradeSound,  T::AdditionalRollsSound, T::UnlockSlotSound,
                                      T::FinalSlotMovieSound, T::MiniGameOpenSound,    T::VaultOpenSound};
    for (int l = 0; l < T::LocationCount; ++l) {
        paths.push_back(T::RoomMusic[l]);
        paths.push_back(T::RoomAmbience[l]);
    }
    const std::string folder = T::MiniGameSoundFolder;
    for (int n = 1; n <= 6; ++n)
        paths.push_back(folder + "RollDice" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 3; ++n) {
        paths.push_back(folder + "MovePiece" + std::to_string(n) + ".ogg");
        paths.push_back(folder + "Credits" + std::to_string(n) + ".ogg");
    }
    for (const char* file : {"FlipCard.ogg", "DrawCard.ogg", "GoToTomb.ogg", "CollectMapPiece.ogg", "AdvanceToTop.ogg",
                             "RollAgain.ogg", "PayTomb.ogg"})
        paths.push_back(folder + file);
    // Entries without a sound are skipped because the constructor cuts six characters off each
    // path, and substr(6) throws on an empty string.
    for (const T::PrizeCatalogueEntry& entry : T::Catalogue) {
        const std::string sound = T::PrizeSoundPath(entry);
        if (!sound.empty()) paths.push_back(sound);
    }
    return paths;
}

} // namespace

PrizeVaultFixture::PrizeVaultFixture() : PrizeVaultFixture(Options()) {}

// The options are moved away here, so the body must read options_. stats_ takes the address of
// host_, which the header declares earlier and which is therefore already built.
PrizeVaultFixture::PrizeVaultFixture(Options options) : options_(std::move(options)), stats_(&host_, ProfileFolder) {
    // Installed before the rest of the setup so that lines logged from here on reach log_. The
    // previous sink is kept for the destructor to put back.
    oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    Platform::SetTestClock(options_.startClockMs);
    auto device = std::make_unique<Platform::TestSoundDevice>();
    // The raw pointer is taken before ownership moves to the audio code; it is dropped again in
    // the destructor right after StopAudio.
    sound_ = device.get();
    StartAudioOn(std::move(device));
    SetMousePosition(0.0f, 0.0f);
    Platform::SetMovieDecoderFactory([this]() -> std::unique_ptr<Platform::MovieDecoder> {
        return std::make_unique<SelectiveMovieDecoder>(options_.movieFrames, &failingMovies_);
    });
    achievements_.SetProfileFolder(ProfileFolder);

    roster_.LoadProfile(ProfileFolder);
    // The player must be current before the setters run, as they act on the current player.
    // Without makePlayer, playerId_ stays -1.
    if (options_.makePlayer) {
        playerId_ = roster_.CreatePlayer("Vera", roster_.GetOwnerId(), nullptr);
        roster_.SetCurrentPlayer(playerId_);
        roster_.SetCurrentRealWorldBalance(options_.realWorldCents);
        roster_.SetCurrentDreamWorldBalance(options_.dreamWorldCents);
        roster_.SetCurrentVIPPoints(options_.vipPoints);
        roster_.SetCurrentDiceRolls(options_.diceRolls);
        roster_.SaveCurrentPlayer();
        if (options_.achievements > 0) SetAchievements(options_.achievements);
    }

    // The decoder reads the format from the file itself, so a WAV tone serves every sound name.
    if (options_.writeSounds) {
        for (const std::string& game : SoundPaths()) {
            const std::string path = root_.Path(game.substr(6)); // without "../../"
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            // One sound may be listed under several names, so a tone that is already there is not
            // written again.
            if (!std::filesystem::exists(path)) WriteToneWav(path, 8000, 0.05);
        }
    }
}

// The vault goes first, while audio, clock and decoders still work. The log sink goes back near
// the end, so teardown lines still land in log_, and message boxes are taken so that none are left
// for the next test.
PrizeVaultFixture::~PrizeVaultFixture() {
    if (vault_) Leave();
    StopAudio();
    sound_ = nullptr;
    Platform::SetMovieDecoderFactory(nullptr);
    Platform::TakeShownMessageBoxes();
    Platform::ClearTestClock();
    Platform::SetLogSink(oldSink_);
    SetMousePosition(0.0f, 0.0f);
}

// --- files -----------------------------------------------------------------------------------------------

void PrizeVaultFixture::WriteRecord(const std::vector<uint8_t>& bytes) {
    const std::string name = StatsManager::MakeStatsFileName(ProfileFolder, GameIdPrizeVault, playerId_, false);
    Platform::WriteFileAtomic(name, bytes);
}

std::vector<uint8_t> PrizeVaultFixture::ReadRecord() const {
    std::vector<uint8_t> bytes;
    Platform::ReadFile(StatsManager::MakeStatsFileName(ProfileFolder, GameIdPrizeVault, playerId_, false), bytes);
    return bytes;
}

bool PrizeVaultFixture::RecordExists() const {
    return Platform::FileExists(StatsManager::MakeStatsFileName(ProfileFolder, GameIdPrizeVault, playerId_, false));
}

std::vector<uint8_t> PrizeVaultFixture::ProgressRecord(int32_t position) {
    // Byte 17 stays 0, which marks progress as not fresh. The twenty card slots start at byte 32,
    // four bytes each: slot 3 is at 44 and slot 19 at 108. The value 8 stands for an empty slot,
    // since 0 would be a card kind.
    std::vector<uint8_t> b(272, 0);
    LittleEndian::Put32(b, 0, 4);
    LittleEndian::Put32(b, 24, static_cast<uint32_t>(position));
    for (size_t slot = 0; slot < 20; ++slot)
        LittleEndian::Put32(b, 32 + 4 * slot, 8);
    return b;
}

void PrizeVaultFixture::WriteTestMarker() {
    // "..\TWQ385.bin" beside the working folder.
    WriteFileBytes(root_.Path("bin/TWQ385.bin"), {uint8_t{49}});
}

bool PrizeVaultFixture::ReadPlayerRecordFromDisk(PlayerRecord& record) {
    return roster_.ReadPlayerRecord(roster_.GetOwnerId(), playerId_, record, PlayerRecordType(0)) != 0;
}

void PrizeVaultFixture::SetAchievements(int n) {
    std::vector<uint8_t> flags(AchievementStore::FlagBytes, 0);
    // One byte per achievement, the first n set to 1. The cap keeps the fill inside the vector
    // when n is larger than the store; n must not be negative.
    std::fill(flags.begin(), flags.begin() + std::min<int>(n, AchievementStore::FlagBytes), uint8_t{1});
    Platform::WriteFileAtomic(AchievementStore::MakeAchievementFileName(ProfileFolder, playerId_), flags);
    achievements_.Load(playerId_);
}

bool PrizeVaultFixture::Logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// --- running ----------------------------------------------------------------------------------------------

PrizeVaultClass* PrizeVaultFixture::Start() {
    if (vault_) Leave();
    host_.ClearSwitchRequest();
    // Seeded before the vault is constructed, so any random draw made while it is being built
    // repeats from run to run.
    SeedRandom(options_.seed);
    vault_ = std::make_unique<PrizeVaultClass>(&host_, nullptr, nullptr, nullptr);
    vault_->Create();
    vault_->SetRenderWindow(nullptr);
    vault_->LoadSounds();
    host_.SetCurrentGame(vault_.get());
    return vault_.get();
}

bool PrizeVaultFixture::Load(int maxSteps) {
    if (!vault_) return false;
    // The step limit turns a stage that never finishes into a false result instead of an endless
    // loop.
    for (int i = 0; i < maxSteps && vault_->GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        vault_->LoadStep();
        UpdateAllSamples();
    }
    return vault_->GetLoadProgress() >= 100;
}

PrizeVaultClass* PrizeVaultFixture::Open() {
    Start();
    if (!Load()) return nullptr;
    Frame();
    DismissPages();
    return vault_.get();
}

void PrizeVaultFixture::Frame(int n) {
    if (!vault_) return;
    // The clock and UpdateFrame get the same step, 20 ms and 0.02 s by default, so things timed
    // either way stay together.
    const float seconds = static_cast<float>(options_.frameMs) / 1000.0f;
    for (int i = 0; i < n; ++i) {
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        vault_->UpdateFrame(seconds);
        if (options_.draw) vault_->Draw();
        UpdateAllSamples();
    }
}

bool PrizeVaultFixture::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frames. The
    // default 3000 frames are 60 seconds of game time at 20 ms.
    for (int i = 0; i < maxFrames && !condition(); ++i)
        Frame();
    return condition();
}

bool PrizeVaultFixture::ClickAt(float x, float y) {
    if (!vault_) return false;
    // The event carries an empty mouse state; the point travels through SetMousePosition, as a
    // fraction of the screen.
    SetMousePosition(x / PixelBasisWidth, y / PixelBasisHeight);
    const OIS::MouseEvent event(nullptr, OIS::MouseState());
    vault_->MousePressed(event, OIS::MB_Left);
    return vault_->MouseReleased(event, OIS::MB_Left);
}

bool PrizeVaultFixture::Click(const std::string& buttonName) {
    VarnixButton* button = vault_ ? vault_->FindButton(buttonName) : nullptr;
    if (!button) return false;
    const VarnixRect hit = button->GetHitRect();
    // The hit rectangle is in screen fractions: x 0.25 and width 0.5 give a middle of 0.5, or 512
    // of 1024, which ClickAt divides back.
    return ClickAt((hit.x + hit.width / 2.0f) * PixelBasisWidth, (hit.y + hit.height / 2.0f) * PixelBasisHeight);
}

void PrizeVaultFixture::DismissPages() {
    // Eight tries cover the six pages of a first visit and still end if a message refuses to go.
    for (int i = 0; i < 8 && vault_ && vault_->GetView() == VaultViewMessage; ++i) {
        ClickAt(5.0f, 400.0f);
        Frame();
    }
    // The fade-outs end.
    Frame(30);
}

bool PrizeVaultFixture::EnterBoardGame() {
    if (!Click("ToMiniGameButton")) return false;
    if (!FramesUntil([this] { return !vault_->GetTransition()->IsPlaying(); })) return false;
    for (int i = 0; i < 10 && vault_->GetMiniGameState() == MiniGameIntro; ++i) {
        // This holds for steps of 17 ms or more (255 ms); at 16 ms, fifteen frames make only 240.
        Frame(15); // more than the 250 ms between page turns
        ClickAt(5.0f, 400.0f);
    }
    Frame(30);
    return vault_->GetView() == VaultViewMiniGame;
}

void PrizeVaultFixture::SeedForNextDie(int face) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        if (static_cast<int>(RandomUInt32() % 6) + 1 == face) {
            // The trial draw used up the number, so the same seed is set again. The die must be
            // the next draw after this; a face outside 1 to 6 matches no seed.
            SeedRandom(seed);
            return;
        }
    }
}

bool PrizeVaultFixture::Roll(int face) {
    // Call it only when the game waits for a roll. It returns at the first state after rolling and
    // moving, which may be a card flip rather than the next wait.
    SeedForNextDie(face);
    if (!Click("RollDieButton")) return false;
    if (vault_->GetMiniGameState() != MiniGameRolling) return false;
    return FramesUntil([this] {
        const MiniGameState s = vault_->GetMiniGameState();
        return s != MiniGameRolling && s != MiniGameMoving;
    });
}

void PrizeVaultFixture::Leave() {
    if (!vault_) return;
    // The host lets go of the vault before it is deleted. Pointers handed out by Start and Open
    // are invalid afterwards.
    host_.SetCurrentGame(nullptr);
    vault_->Shutdown();
    vault_.reset();
}
