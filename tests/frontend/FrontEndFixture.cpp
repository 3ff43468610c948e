/*
 * Runs a front-end screen without a window, on replaced global services. The constructor puts in a
 * test clock, log sink, sound device and movie factory, fills a temporary game root with short
 * tones, and makes a player and the game library. A screen is then attached, loaded step by step
 * and driven by frames and pointer events, while the log, host events and sound voices record what
 * it did. The destructor undoes the global changes, so one fixture should be alive at a time.
 */
#include "frontend/FrontEndFixture.h"

#include "app/GameLibraryManager.h"
#include "app/GameLibraryTables.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/VarnixSample.h"
#include "frontend/LostTombOfSlots.h"
#include "frontend/SinglePlayer10Cashier.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "platform/TestSoundDevice.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/ToneFile.h"

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A scripted movie that refuses the paths the test names.
class SelectiveMovieDecoder : public ScriptedMovieDecoder {
public:
    // The set is kept by pointer, not copied, so a name added after the decoder was made still
    // counts at its next Open. The set must outlive the decoder.
    SelectiveMovieDecoder(int frames, const std::set<std::string>* failing)
        : ScriptedMovieDecoder(frames, 64, 64), failing_(failing) {}
    bool Open(const std::string& path, bool wantAlpha, int frameRate) override {
        // A name matches anywhere in the path. An empty name is found in every path and would
        // refuse all movies.
        for (const std::string& part : *failing_)
            if (path.find(part) != std::string::npos) {
                // Closed before refusing, so that a decoder used again for another path does not
                // go on with the movie it had.
                Close();
                return false;
            }
        return ScriptedMovieDecoder::Open(path, wantAlpha, frameRate);
    }

private:
    const std::set<std::string>* failing_;
};

fs::path SourceFolder() {
    // The manifests are read from the source tree, while the sounds are written to the temporary
    // root.
    return fs::path(VARNIX_SOURCE_DIR);
}

std::vector<std::string> SoundPaths() {
    using Lobby = SinglePlayerUlmarchLobby;
    using Tomb = LostTombOfSlots;
    using Cashier = SinglePlayer10Cashier;
    std::vector<std::string> paths = {Lobby::AmbienceSoundPath, Lobby::MouseOverSoundPath, Lobby::PressSoundPath,
                                      Lobby::ReleaseSoundPath,  Tomb::TransitionSoundPath, Tomb::AmbienceSoundPath};
    // The voice table may hold empty names. Added to the folder they would name the folder itself,
    // where no tone can be written.
    for (const char* file : Cashier::VoiceFiles)
        if (file[0] != '\0') paths.push_back(std::string(Cashier::VoiceFolder) + file);
    for (const char* path : SinglePlayerUlmarchMenu::SoundPaths)
        paths.push_back(path);
    return paths;
}

} // namespace

FrontEndFixture::FrontEndFixture() : FrontEndFixture(Options()) {}

FrontEndFixture::FrontEndFixture(Options options) : options_(options), stats_(&host_, ProfileFolder) {
    // The sink captures this, so the old one is kept and must be put back before the fixture goes
    // away.
    oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    Platform::SetTestClock(options_.startClockMs);
    auto device = std::make_unique<Platform::TestSoundDevice>();
    // Taken before the move below, which hands the device over to the audio system. The pointer is
    // for looking only and does not own the device.
    sound_ = device.get();
    StartAudioOn(std::move(device));
    SetMousePosition(0.0f, 0.0f);
    // Each decoder is made when a movie is wanted, with the frame count from the options and a
    // pointer to the fixture's set of refused names.
    Platform::SetMovieDecoderFactory([this]() -> std::unique_ptr<Platform::MovieDecoder> {
        return std::make_unique<SelectiveMovieDecoder>(options_.movieFrames, &failingMovies_);
    });
    host_.SetProfileFolder(ProfileFolder);
    achievements_.SetProfileFolder(ProfileFolder);
    settings_ = GetSettings();
    settings_->SetDefaults();

    // The decoder reads the format from the file itself, so a WAV tone serves every sound name.
    for (const std::string& game : SoundPaths()) {
        // Cuts six characters without checking them, so every path must start with that prefix. A
        // path shorter than six characters would make substr throw.
        const std::string path = root_.Path(game.substr(6)); // without "../../"
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        // Two screens may use the same sound, and the tone is then written only once.
        if (!fs::exists(path)) WriteToneWav(path, 8000, 0.05);
    }

    // Every picture the front end's manifests name, at its stand-in size. The screens only place and
    // stretch them and never read a pixel, so they stand in without pixels (block-compressed): full
    // ones would be most of a test's time.
    for (const char* manifest : {"frontend/SinglePlayerUlmarchLobby.assets", "frontend/LostTombOfSlots.assets",
                                 "frontend/SinglePlayer10Cashier.assets"}) {
        for (const ManifestImage& image : ReadManifestImages(manifest)) {
            draw_.AddImageFile(image.name, image.width, image.height, VarnixPixelFormat::DXT5);
            manifestImages_.insert(image.name);
        }
    }

    roster_.LoadProfile(ProfileFolder);
    if (options_.makePlayer) {
        playerId_ = roster_.CreatePlayer("Vera", roster_.GetOwnerId(), nullptr);
        // The balances and points go to the current player, so the new player must be chosen first
        // and saved after they are set. Without makePlayer none of this runs and playerId_ stays
        // -1.
        roster_.SetCurrentPlayer(playerId_);
        roster_.SetCurrentRealWorldBalance(options_.realWorldCents);
        roster_.SetCurrentDreamWorldBalance(options_.dreamWorldCents);
        roster_.SetCurrentVIPPoints(options_.vipPoints);
        roster_.SaveCurrentPlayer();
    }
    RemakeLibrary();
    Platform::TakeShownMessageBoxes();
}

// Tears down in order: the screen first, then the menus, the library and the settings, and audio
// only after the objects that may still hold sounds.
FrontEndFixture::~FrontEndFixture() {
    Leave();
    downloads_.reset();
    menu_.reset();
    library_.reset();
    delete SettingsClass::GetInstance();
    StopAudio();
    sound_ = nullptr;
    // The factory captures this, so it may not stay in place after the fixture.
    Platform::SetMovieDecoderFactory(nullptr);
    Platform::TakeShownMessageBoxes();
    Platform::ClearTestClock();
    // Put back near the end, so that lines logged during the teardown still land in log_, which is
    // alive until the destructor's body is done.
    Platform::SetLogSink(oldSink_);
    SetMousePosition(0.0f, 0.0f);
}

std::vector<FrontEndFixture::ManifestImage> FrontEndFixture::ReadManifestImages(const std::string& manifest) {
    std::vector<ManifestImage> images;
    std::ifstream in(SourceFolder() / manifest);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        ManifestImage image;
        // A line counts only if all four fields can be read and the kind fits: "image logo 64 32"
        // is taken, "image logo 64" is not. Names cannot hold spaces, and words after the height
        // are ignored. A manifest that cannot be opened gives an empty list.
        if (words >> kind >> image.name >> image.width >> image.height && (kind == "image" || kind == "trace"))
            images.push_back(image);
    }
    return images;
}

// Works from the log: pictures named in the manifests were registered by the constructor, so the
// failed loads noted there point to other names. A texture that failed twice is listed twice.
std::vector<std::string> FrontEndFixture::TexturesLoadedOutsideTheManifests() {
    // The draw manager notes every texture it could not load.
    static const std::string kCannot = "Cannot load texture '";
    std::vector<std::string> missing;
    for (const std::string& line : draw_.GetLogLines()) {
        const size_t at = line.find(kCannot);
        if (at == std::string::npos) continue;
        const size_t from = at + kCannot.size();
        // Takes the text between the quotes. If the closing quote is missing, find gives npos and
        // substr returns the rest of the line.
        missing.push_back(line.substr(from, line.find('\'', from) - from));
    }
    return missing;
}

// Writes a one-byte file where the machine's data would lie, with game 29 in a folder of its own
// and the others under their download pack. An id that is not in the table writes nothing. The
// current library is not told; RemakeLibrary has to follow.
void FrontEndFixture::Install(int gameId) {
    for (const GameLibraryTables::DownloadGameRow& row : GameLibraryTables::DownloadGames) {
        if (row.gameId != gameId) continue;
        const std::string folder = row.machineFolder;
        const std::string path = gameId == 29 ? "Slots/RizuzivivIvarezo/" + folder + "/Gfx/" + folder + "SlotObj.raw"
                                              : "Slots/Downloads/" + std::string(row.packFolder) + "/" + folder +
                                                    "/Gfx/" + folder + "SlotObj.raw";
        fs::create_directories(fs::path(root_.Path(path)).parent_path());
        std::ofstream(root_.Path(path), std::ios::binary) << "x";
    }
}

void FrontEndFixture::RemakeLibrary() {
    downloads_.reset();
    menu_.reset();
    library_.reset(); // the old library must be gone before the new one can register itself
    library_ = std::make_unique<GameLibraryManager>();
    // Without this option menu_ stays null, and so does what Menu() returns.
    if (options_.withMenu) menu_ = std::make_unique<SinglePlayerUlmarchMenu>(&host_);
    downloads_ = std::make_unique<SinglePlayerDownloadsMenu>(&host_);
    downloads_->SetVisible(false);
    // Boxes shown while the library and menus start up are taken away here, so that a test finds
    // only those it caused itself.
    Platform::TakeShownMessageBoxes();
    draw_.ClearLog(); // the menus' own pictures are not the front end's
}

// --- running -------------------------------------------------------------------------------------------

void FrontEndFixture::Attach(std::unique_ptr<VarnixGameClass> screen) {
    // A switch request left by the previous screen would otherwise look like one from the new
    // screen.
    host_.ClearSwitchRequest();
    screen_ = std::move(screen);
    screen_->Create();
    screen_->SetRenderWindow(nullptr);
    screen_->LoadSounds();
    // The host learns of the screen only after it is created and its sounds are loaded. Leave
    // takes it away again before Shutdown.
    host_.SetCurrentGame(screen_.get());
}

// A screen that reports 0, 50 and 100 gives exactly these three values after two steps. If
// maxSteps runs out first, the last value is below 100, which is how a test can tell. With no
// screen the list is empty.
std::vector<int> FrontEndFixture::Load(int maxSteps) {
    std::vector<int> seen;
    if (!screen_) return seen;
    for (int i = 0; i < maxSteps && screen_->GetLoadProgress() < 100; ++i) {
        seen.push_back(screen_->GetLoadProgress());
        Platform::AdvanceTestClock(options_.frameMs);
        draw_.BeginFrame();
        screen_->LoadStep();
        UpdateAllSamples();
    }
    seen.push_back(screen_->GetLoadProgress());
    return seen;
}

void FrontEndFixture::FrameMs(uint32_t ms) {
    if (!screen_) return;
    // The clock moves before the update, so the screen sees the new time in the same frame. The
    // step is also passed on in seconds: 20 ms become 0.02.
    Platform::AdvanceTestClock(ms);
    draw_.BeginFrame();
    screen_->UpdateFrame(static_cast<float>(ms) / 1000.0f);
    screen_->Draw();
    UpdateAllSamples();
}

void FrontEndFixture::Frame(int n) {
    for (int i = 0; i < n; ++i)
        FrameMs(options_.frameMs);
}

// The condition is tested before each frame and once more for the result, so one that already
// holds runs no frame. It must bear being called repeatedly.
bool FrontEndFixture::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i)
        Frame();
    return condition();
}

void FrontEndFixture::MoveToPixel(float x, float y) {
    // Pixels become fractions of the basis, so (512, 384) is the middle, 0.5 and 0.5. The position
    // travels through this shared value; the mouse state in the event below is not filled with it.
    SetMousePosition(x / PixelBasisWidth, y / PixelBasisHeight);
    if (screen_) screen_->MouseMoved(OIS::MouseEvent(nullptr, mouseState_));
}

void FrontEndFixture::MoveTo(const VarnixRect& pixels) {
    MoveToPixel(pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f);
}

bool FrontEndFixture::Press() {
    return screen_ && screen_->MousePressed(OIS::MouseEvent(nullptr, mouseState_), OIS::MB_Left);
}

bool FrontEndFixture::Release() {
    return screen_ && screen_->MouseReleased(OIS::MouseEvent(nullptr, mouseState_), OIS::MB_Left);
}

bool FrontEndFixture::Click() {
    Press();
    return Release();
}

// No frame runs between the move, the press and the release. If a control must first notice the
// pointer in an update, call MoveTo and Frame before this.
bool FrontEndFixture::ClickAt(const VarnixRect& pixels) {
    MoveTo(pixels);
    return Click();
}

bool FrontEndFixture::KeyRelease(OIS::KeyCode key) {
    return screen_ && screen_->KeyReleased(OIS::KeyEvent(nullptr, key, 0));
}

// The host forgets the screen before it is shut down and deleted, so it never holds a dead
// pointer. A second call does nothing, which lets StartScreen and the destructor call this freely.
void FrontEndFixture::Leave() {
    if (!screen_) return;
    host_.SetCurrentGame(nullptr);
    screen_->Shutdown();
    screen_.reset();
}

// --- looking ---------------------------------------------------------------------------------------------

int FrontEndFixture::Starts(VarnixSample* sample) const {
    if (!sample || !sound_) return 0;
    const Platform::TestSoundDevice::Voice* voice = sound_->FindVoice(sample->GetStream());
    // The voice is looked up by the stream first and then by the sample's handle, so both ways of
    // playing a sound are counted. A sample with no voice counts as 0 starts.
    if (!voice) voice = sound_->FindVoice(sample->GetHandle());
    return voice ? voice->startCount : 0;
}

// Looks only at the stream, unlike Starts, so a sample without a streaming voice gives an empty
// path.
std::string FrontEndFixture::StreamPath(VarnixSample* sample) const {
    if (!sample || !sound_) return std::string();
    const Platform::TestSoundDevice::Voice* voice = sound_->FindVoice(sample->GetStream());
    return voice ? voice->streamPath : std::string();
}

bool FrontEndFixture::Logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Keeps the order in which the events were posted, repeats included. The game id is in the event's
// first value.
std::vector<int32_t> FrontEndFixture::SwitchRequests() const {
    std::vector<int32_t> ids;
    for (const RecordingGameHost::Event& e : host_.GetEvents())
        if (e.event == GameEventSwitchGame) ids.push_back(e.a);
    return ids;
}

void FrontEndFixture::SetAchievements(int playerId, int n) {
    std::vector<uint8_t> flags(AchievementStore::FlagBytes, 0);
    // The first n flags become 1 and the rest stay 0; n above FlagBytes is cut to it, and n must
    // not be negative. The file is written first because Load then brings the store in line with
    // it.
    std::fill(flags.begin(), flags.begin() + std::min<int>(n, AchievementStore::FlagBytes), uint8_t{1});
    Platform::WriteFileAtomic(AchievementStore::MakeAchievementFileName(ProfileFolder, playerId), flags);
    achievements_.Load(playerId);
}

std::vector<uint8_t> FrontEndFixture::ReadStatsFile(int gameId, int playerId) const {
    std::vector<uint8_t> bytes;
    Platform::ReadFile(StatsManager::MakeStatsFileName(ProfileFolder, gameId, playerId, false), bytes);
    return bytes;
}

// Changes only the file. No load follows, in contrast to SetAchievements.
void FrontEndFixture::WriteStatsFile(int gameId, int playerId, const std::vector<uint8_t>& bytes) const {
    Platform::WriteFileAtomic(StatsManager::MakeStatsFileName(ProfileFolder, gameId, playerId, false), bytes);
}
