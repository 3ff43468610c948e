#include "frontend/MP3PlayerClass.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixToggleButton.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FolderIdentity.h"
#include "platform/Log.h"
#include "platform/SoundDevice.h"

#include <numeric>
#include <set>

namespace {

MP3PlayerClass::ScanFolderHook g_scanFolderHook;

struct EditionFolders {
    const char* profileFolder;
    const char* folderFile;
    const char* defaultFolder;
};

const EditionFolders kEditions[] = {
    {"Merrowell", "../../MerrowellMP3Directory.txt", "../../MP3s/Brasquin"},
    {"Sarvelle", "../../SarvelleMP3Directory.txt", "../../MP3s/Corvanths"},
    {"Tindrel", "../../TindrelMP3Directory.txt", "../../MP3s/Olvenna"},
    {"Ulmarch", "../../UlmarchMP3Directory.txt", "../../MP3s/Quessaly"},
    {"Pashtine", "../../PashtineMP3Directory.txt", "../../MP3s/Castemir"},
    {"Quorran", "../../QuorranMP3Directory.txt", "../../MP3s/Ysmerath"},
};
const EditionFolders kOtherEdition = {"", "../../DrimselMP3Directory.txt", "../../MP3s"};

const EditionFolders& EditionFor(const std::string& profileFolder) {
    for (const EditionFolders& e : kEditions) {
        if (profileFolder == e.profileFolder) return e;
    }
    return kOtherEdition;
}

// The panel, in pixels of the 1024 x 768 basis, as offsets from the panel origin, which lies
// 160 to the left of and 45 above the panel position.
constexpr float kOriginFromPositionX = -160.0f;
constexpr float kOriginFromPositionY = -45.0f;

enum PanelSlot {
    SlotPrevious,
    SlotPlay,
    SlotPause,
    SlotStop,
    SlotNext,
    SlotRepeat,
    SlotRandom,
    SlotEject,
    SlotTitle,
    SlotFolderEntry,
    SlotCount
};

struct PanelWidgetLayout {
    const char* name;
    float x, y, width, height;
    const char* firstImage;  // mouse-over
    const char* secondImage; // on-click, or the on image of a toggle
};

const PanelWidgetLayout kPanel[SlotCount] = {
    {"MP3PreviousButton", 46, 9, 40, 41, "previousMO.png", "previousOC.png"},
    {"MP3PlayButton", 87, 9, 40, 41, "playMO.png", "playOC.png"},
    {"MP3PauseButton", 128, 9, 40, 41, "pauseMO.png", "pauseOC.png"},
    {"MP3StopButton", 169, 9, 40, 41, "stopMO.png", "stopOC.png"},
    {"MP3NextButton", 210, 9, 40, 41, "nextMO.png", "nextOC.png"},
    {"MP3RepeatButton", 251, 9, 40, 20, "repeatMO.png", "repeatOn.png"},
    {"MP3RandomButton", 251, 30, 40, 20, "randomMO.png", "randomOn.png"},
    {"MP3EjectButton", 251, 51, 40, 20, "ejectMO.png", "ejectOC.png"},
    {"", 46, 51, 204, 20, "", ""},
    {"", 46, 87, 204, 20, "", ""},
};

std::string Image(const char* name) {
    return std::string(MP3PlayerClass::ImageFolder) + name;
}

// The widget's top-left corner for a panel position (both normalised).
VarnixPoint SlotCorner(PanelSlot slot, VarnixPoint panelPosition) {
    return VarnixPoint{panelPosition.x + (kOriginFromPositionX + kPanel[slot].x) / PixelBasisWidth,
                       panelPosition.y + (kOriginFromPositionY + kPanel[slot].y) / PixelBasisHeight};
}

// The backdrop reaches 6 pixels past the widgets on every side.
constexpr float kBackdropX = 40.0f;
constexpr float kBackdropY = 3.0f;
constexpr float kBackdropWidth = 257.0f;
constexpr float kBackdropHeight = 110.0f;

VarnixRect SlotRect(PanelSlot slot, VarnixPoint panelPosition) {
    const VarnixPoint corner = SlotCorner(slot, panelPosition);
    return VarnixRect{corner.x, corner.y, kPanel[slot].width / PixelBasisWidth, kPanel[slot].height / PixelBasisHeight};
}

bool IsTrailingJunk(char c) {
    // Line ends (also the carriage return of a file saved on Windows), blanks and a trailing
    // separator.
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '\\';
}

std::string FileNameOf(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

MP3PlayerClass::MP3PlayerClass(VarnixGameEventListener* host, std::string profileFolder, OIS::Keyboard* keyboard)
    : host_(host), profile_(std::move(profileFolder)), keyboard_(keyboard) {
    track_ = std::make_unique<VarnixSample>();
    const SettingsClass* settings = GetSettings();
    randomWanted_ = randomApplied_ = settings->mp3Random;
    repeat_ = settings->mp3Repeat;

    controlGroup_ = std::make_unique<VarnixInputListener>();
    controlGroup_->SetInputEnabled(false);
    AddChild(controlGroup_.get());

    font_ = std::make_unique<VarnixBitmapFont>();
    font_->LoadIniFile(FontFile);
    panelPosition_ = DefaultPanelPosition;
    BuildPanel();

    position_ = -1;
    LoadFolderFile();
}

MP3PlayerClass::~MP3PlayerClass() {
    if (track_) track_->Stop();
    track_.reset();
    ClearPlaylist();
}

void MP3PlayerClass::SetScanFolderHook(ScanFolderHook hook) {
    g_scanFolderHook = std::move(hook);
}

std::string MP3PlayerClass::ProfileFolderName() const {
    return host_ ? host_->GetProfileFolder() : profile_;
}

std::string MP3PlayerClass::GetFolderFileName(const std::string& profileFolder) {
    return EditionFor(profileFolder).folderFile;
}

std::string MP3PlayerClass::GetDefaultFolder(const std::string& profileFolder) {
    return EditionFor(profileFolder).defaultFolder;
}

// --- panel -----------------------------------------------------------------------------------------

void MP3PlayerClass::BuildPanel() {
    auto makeButton = [&](PanelSlot slot) {
        auto button = std::make_unique<VarnixButton>();
        const VarnixRect rect = SlotRect(slot, panelPosition_);
        button->Setup(kPanel[slot].name, rect, rect, "", Image(kPanel[slot].firstImage),
                      Image(kPanel[slot].secondImage), "");
        button->SetCallback(this, &MP3PlayerClass::ButtonCallback);
        controlGroup_->AddChild(button.get());
        return button;
    };
    auto makeToggle = [&](PanelSlot slot, bool checked) {
        auto toggle = std::make_unique<VarnixToggleButton>();
        const VarnixRect rect = SlotRect(slot, panelPosition_);
        toggle->Setup(kPanel[slot].name, rect, rect, "", Image(kPanel[slot].secondImage),
                      Image(kPanel[slot].firstImage), "", "");
        toggle->SetChecked(checked);
        toggle->SetCallback(this, &MP3PlayerClass::ButtonCallback);
        controlGroup_->AddChild(toggle.get());
        return toggle;
    };
    previousButton_ = makeButton(SlotPrevious);
    playButton_ = makeButton(SlotPlay);
    pauseButton_ = makeButton(SlotPause);
    stopButton_ = makeButton(SlotStop);
    nextButton_ = makeButton(SlotNext);
    repeatButton_ = makeToggle(SlotRepeat, repeat_);
    randomButton_ = makeToggle(SlotRandom, randomWanted_);
    ejectButton_ = makeButton(SlotEject);

    const VarnixRect titleRect = SlotRect(SlotTitle, panelPosition_);
    titleLine_ = std::make_unique<VarnixTextArea>();
    titleLine_->Create(titleRect.x, titleRect.y, titleRect.width, titleRect.height);
    titleLine_->SetFont(font_.get());
    titleLine_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    titleLine_->SetText("");
    controlGroup_->AddChild(titleLine_.get());

    const VarnixRect entryRect = SlotRect(SlotFolderEntry, panelPosition_);
    folderBox_ = std::make_unique<VarnixEditBox>(keyboard_);
    folderBox_->Create(entryRect.x, entryRect.y, entryRect.width, entryRect.height, font_.get(), FolderEntryMaxLength,
                       EditInputText, EditCursorBlink);
    folderBox_->SetAlignment(TextAlignLeft | TextAlignMiddle);
    folderBox_->SetTextColour(VarnixColour(0.0f, 0.0f, 0.0f, 1.0f));
    folderBox_->SetMouseSelectable(false);
    folderBox_->SetShowTail(true);
    folderBox_->SetInputEnabled(false);
    folderBox_->SetCallback(this, &MP3PlayerClass::FolderBoxCallback);
    controlGroup_->AddChild(folderBox_.get());
}

void MP3PlayerClass::LayoutPanel() {
    VarnixButton* buttons[] = {previousButton_.get(), playButton_.get(),   pauseButton_.get(),  stopButton_.get(),
                               nextButton_.get(),     repeatButton_.get(), randomButton_.get(), ejectButton_.get()};
    for (int slot = SlotPrevious; slot <= SlotEject; ++slot) {
        const VarnixPoint corner = SlotCorner(static_cast<PanelSlot>(slot), panelPosition_);
        buttons[slot]->SetPosition(corner.x, corner.y);
    }
    const VarnixPoint title = SlotCorner(SlotTitle, panelPosition_);
    titleLine_->SetPosition(title.x, title.y);
    const VarnixPoint entry = SlotCorner(SlotFolderEntry, panelPosition_);
    folderBox_->SetPosition(entry.x, entry.y);
}

void MP3PlayerClass::SetPanelPosition(float x, float y) {
    panelPosition_ = VarnixPoint{x, y};
    LayoutPanel();
}

void MP3PlayerClass::SetPanelOpen(bool open) {
    panelOpen_ = open;
    RefreshPanel();
}

bool MP3PlayerClass::IsPanelShowing() const {
    return shown_ && panelOpen_ && tracksFound_;
}

VarnixRect MP3PlayerClass::GetBackdropRect() const { return BackdropRectAt(panelPosition_); }

VarnixRect MP3PlayerClass::BackdropRectAt(VarnixPoint panelPosition) {
    return VarnixRect{panelPosition.x + (kOriginFromPositionX + kBackdropX) / PixelBasisWidth,
                      panelPosition.y + (kOriginFromPositionY + kBackdropY) / PixelBasisHeight,
                      kBackdropWidth / PixelBasisWidth, kBackdropHeight / PixelBasisHeight};
}

void MP3PlayerClass::RefreshPanel() {
    const bool showing = IsPanelShowing();
    // The buttons only take input while somebody can see them.
    controlGroup_->SetInputEnabled(showing);
    if (showing == panelShowing_) return;
    panelShowing_ = showing;
    Platform::LogLine(showing
                          ? "MP3 player: panel shown, " + std::to_string(paths_.size()) + " tracks in '" + folder_ + "'"
                          : std::string("MP3 player: panel hidden"));
}

void MP3PlayerClass::Draw(int renderQueue) {
    if (!IsPanelShowing()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixRect backdrop = GetBackdropRect();
        draw->DrawImageRect(BackdropImage, backdrop.x, backdrop.y, backdrop.width, backdrop.height);
    }
    for (VarnixButton* button :
         {previousButton_.get(), playButton_.get(), pauseButton_.get(), stopButton_.get(), nextButton_.get()})
        button->Draw(nullptr, renderQueue);
    repeatButton_->Draw(renderQueue);
    randomButton_->Draw(renderQueue);
    ejectButton_->Draw(nullptr, renderQueue);
    titleLine_->Draw(nullptr, renderQueue);
    folderBox_->Draw(nullptr, renderQueue);
    // The buttons have only mouse-over and on-click looks: at rest the backdrop shows their faces.
    if (ControlRegistry::IsCollecting()) {
        for (const VarnixButton* button : {previousButton_.get(), playButton_.get(), pauseButton_.get(),
                                           stopButton_.get(), nextButton_.get(), ejectButton_.get()}) {
            if (button->IsVisible())
                ControlRegistry::RegisterPainted(button, button->GetName(), button->GetDrawRect(), {BackdropImage});
        }
    }
}

void MP3PlayerClass::ButtonCallback(void* context, GUIEvent event) {
    static_cast<MP3PlayerClass*>(context)->OnButtonEvent(event);
}

void MP3PlayerClass::FolderBoxCallback(void* context, GUIEvent event) {
    static_cast<MP3PlayerClass*>(context)->OnFolderBoxEvent(event);
}

void MP3PlayerClass::OnButtonEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventClicked) return;
    const std::string& name = event.controlName;
    Platform::LogLine("MP3 player: " + name + " clicked");
    if (editingFolder_) {
        // While the folder is typed, eject closes the entry and nothing else acts.
        if (name == "MP3EjectButton") CloseFolderEntry();
        return;
    }
    if (name == "MP3PlayButton") {
        Play();
    } else if (name == "MP3PauseButton") {
        Pause();
    } else if (name == "MP3PreviousButton") {
        Previous();
    } else if (name == "MP3NextButton") {
        Next();
    } else if (name == "MP3StopButton") {
        Stop();
    } else if (name == "MP3RandomButton") {
        // Takes effect at the next track change, not at once.
        randomWanted_ = !randomWanted_;
        randomButton_->SetChecked(randomWanted_);
        GetSettings()->mp3Random = randomWanted_;
        SaveSettings();
    } else if (name == "MP3RepeatButton") {
        repeat_ = !repeat_;
        repeatButton_->SetChecked(repeat_);
        GetSettings()->mp3Repeat = repeat_;
        SaveSettings();
    } else if (name == "MP3EjectButton") {
        editingFolder_ = true;
        folderBox_->SetText(folder_, true);
        folderBox_->SetFocus();
        folderBox_->SetInputEnabled(true);
    }
}

void MP3PlayerClass::OnFolderBoxEvent(const GUIEvent& event) {
    if (event.eventCode == GUIEventKeyReleased && editingFolder_) CloseFolderEntry();
}

void MP3PlayerClass::CloseFolderEntry() {
    editingFolder_ = false;
    folderBox_->SetInputEnabled(false);
    folderBox_->ReleaseFocus();
    std::string text = folderBox_->GetText();
    if (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    // A pattern is not a folder.
    if (text.find_first_of("*?") != std::string::npos) return;
    Stop();
    SetFolder(text);
}

void MP3PlayerClass::SaveSettings() {
    const PlayerRoster* roster = GetPlayerRoster();
    GetSettings()->Save(ProfileFolderName(), roster ? roster->GetCurrentPlayerId() : -1);
}

// --- what the rest of the game calls --------------------------------------------------------------

void MP3PlayerClass::Play() {
    if (paths_.empty()) return;
    // Nothing in the list can be heard: stay as we are rather than retry every frame.
    if (AllFilesFailed()) return;
    paused_ = false;
    stopped_ = false;
    if (!track_->IsPlaying()) StartTrack();
}

void MP3PlayerClass::StartTrack() {
    track_->Play(100);
    Platform::LogLine("MP3 player: playing '" + titleLine_->GetText() + "', track " + std::to_string(position_ + 1) +
                      " of " + std::to_string(paths_.size()));
}

void MP3PlayerClass::Pause() {
    paused_ = true;
    track_->Pause();
}

void MP3PlayerClass::Stop() {
    paused_ = false;
    stopped_ = true;
    track_->Stop();
}

bool MP3PlayerClass::IsPlaying() {
    return !paused_ && !stopped_ && !paths_.empty() && track_->IsPlaying();
}

void MP3PlayerClass::PauseIfPlaying(bool) {
    if (IsPlaying()) Pause();
}

void MP3PlayerClass::ResumeMusic() {
    Play();
}

void MP3PlayerClass::HideAndPause() {
    SetVisible(false);
    wasPlaying_ = IsPlaying();
    Pause();
}

void MP3PlayerClass::ShowAndResume() {
    if (!GetSettings()->mp3PlayerOn) return;
    SetVisible(true);
    paused_ = !wasPlaying_;
    if (wasPlaying_) Play();
}

void MP3PlayerClass::ApplySettings() {
    const SettingsClass* settings = GetSettings();
    randomWanted_ = randomApplied_ = settings->mp3Random;
    repeat_ = settings->mp3Repeat;
    randomButton_->SetChecked(randomWanted_);
    repeatButton_->SetChecked(repeat_);
    if (randomApplied_) Shuffle();
    if (settings->mp3PlayerOn) {
        SetVisible(true);
        Play();
    } else {
        SetVisible(false);
        Stop();
    }
}

void MP3PlayerClass::SetVisible(bool visible) {
    shown_ = visible;
    VarnixGUIControl::SetVisible(visible);
    RefreshPanel();
}

void MP3PlayerClass::Update() {
    VarnixGUIControl::Update(); // the panel (idle while its input is off)
    // The music volume setting reaches the track through its volume group, so a changed
    // setting is heard at once.
    if (IsPlaying()) track_->SetVolume(100);
    // Without a sound output nothing ever plays; moving on would only churn through the list.
    if (!Platform::GetSoundDevice()) return;
    if (!track_->IsPlaying() && !paused_ && !stopped_) Next(); // the track has ended
}

// --- folder and playlist ---------------------------------------------------------------------------

void MP3PlayerClass::LoadFolderFile() {
    const std::string profile = ProfileFolderName();
    std::string folder;
    std::vector<uint8_t> bytes;
    // A file that is there but cannot be read is kept as it is (and not written this session):
    // the default folder plays meanwhile.
    if (Platform::ReadSavedRecord("MP3 player", GetFolderFileName(profile), bytes) == Platform::ReadOutcome::Read) {
        const size_t length = std::min(bytes.size(), FolderFileReadLimit);
        folder.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        // A stray NUL ends the text.
        const size_t nul = folder.find('\0');
        if (nul != std::string::npos) folder.resize(nul);
        while (folder.size() > 1 && IsTrailingJunk(folder.back()))
            folder.pop_back();
    } else {
        folder = GetDefaultFolder(profile);
    }
    SetFolder(folder);
}

void MP3PlayerClass::SetFolder(const std::string& folder) {
    const std::string profile = ProfileFolderName();
    // An empty folder would make the scan start at the root of the disk.
    folder_ = folder.empty() ? GetDefaultFolder(profile) : folder;
    ClearPlaylist();

    // A folder file that cannot be written is no reason to play nothing (the failure is logged
    // and told like any failed save).
    Platform::WriteSavedRecord("MP3 player", GetFolderFileName(profile), folder_.data(), folder_.size());

    scanStart_ = timeGetTime();
    ScanFolder(folder_);
    const size_t count = paths_.size();
    order_.assign(count, 0);
    failed_.assign(count, 0);
    Shuffle();
    Platform::LogLine("MP3 player: " + std::to_string(count) + " tracks in '" + folder_ + "'");
    // Once there was something to play, the panel stays for choosing another folder.
    tracksFound_ = tracksFound_ || count > 0;
    RefreshPanel();
    if (count == 0) return;

    position_ = 0;
    current_ = -1;
    const int file = randomApplied_ ? order_[0] : 0;
    LoadTrack(file);
    current_ = file;
}

void MP3PlayerClass::ScanFolder(const std::string& folder) {
    // Depth first without recursion: the files of a folder, then its sub-folders in listing
    // order. A folder already visited (a link back up the tree, or two links to one folder) is
    // not entered again.
    std::set<Platform::FolderIdentity> visited;
    std::vector<std::string> pending{folder};
    while (!pending.empty() && paths_.size() < static_cast<size_t>(MaxPlaylistFiles)) {
        const std::string dir = pending.back();
        pending.pop_back();
        if (g_scanFolderHook) g_scanFolderHook(dir);
        // The scan runs inside one frame: a slow disk must not hold the game for long.
        if (timeGetTime() - scanStart_ > ScanTimeBudgetMs) break;
        Platform::FolderIdentity identity;
        if (!Platform::GetFolderIdentity(dir, identity) || !visited.insert(identity).second) continue;

        const std::vector<Platform::FolderEntry> entries = Platform::ListFolder(dir + "\\*");
        for (const Platform::FolderEntry& entry : entries) {
            if (paths_.size() >= static_cast<size_t>(MaxPlaylistFiles)) break;
            // A folder called "x.mp3" is not a track.
            if (!entry.isFolder && Platform::WildcardMatch("*.mp3", entry.name))
                paths_.push_back(dir + "\\" + entry.name);
        }
        if (paths_.size() >= static_cast<size_t>(MaxPlaylistFiles)) break;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->isFolder) pending.push_back(dir + "\\" + it->name);
        }
    }
}

void MP3PlayerClass::ClearPlaylist() {
    paths_.clear();
    order_.clear();
    failed_.clear();
    failedCount_ = 0;
    reportedAllFailed_ = false;
}

bool MP3PlayerClass::HasFileFailed(int index) const {
    return index >= 0 && static_cast<size_t>(index) < failed_.size() && failed_[static_cast<size_t>(index)] != 0;
}

void MP3PlayerClass::LoadTrack(int file) {
    const size_t index = static_cast<size_t>(file);
    titleLine_->SetText(FileNameOf(paths_[index]));
    if (failed_[index]) {
        // Known not to play: a fresh, silent track, so that nothing of the last file plays on
        // under this file's name.
        track_ = std::make_unique<VarnixSample>();
        return;
    }
    track_->OpenStreamString(paths_[index], SoundGroupMusicToo);
    // The sample has shown its "Sound Error" box; the file is not tried again.
    if (Platform::GetSoundDevice() && track_->GetStream() == 0) {
        failed_[index] = 1;
        ++failedCount_;
    }
}

void MP3PlayerClass::Shuffle() {
    const int count = static_cast<int>(paths_.size());
    order_.resize(paths_.size());
    if (count == 0) return;
    if (count == 1) {
        order_[0] = 0;
        return;
    }
    // Draw without replacement.
    std::vector<int> pool(paths_.size());
    std::iota(pool.begin(), pool.end(), 0);
    uint32_t remaining = static_cast<uint32_t>(count);
    for (int j = 0; j < count; ++j) {
        uint32_t r = RandomUInt32() % remaining;
        if (j == 0) {
            // The pool is still 0..count-1 here, so r is the file: a new order never begins
            // with the file that is loaded.
            while (static_cast<int>(r) == current_)
                r = RandomUInt32() % remaining;
        }
        order_[static_cast<size_t>(j)] = pool[r];
        if (r != remaining - 1) pool[r] = pool[remaining - 1];
        --remaining;
    }
}

void MP3PlayerClass::Next() {
    Advance(+1);
}

void MP3PlayerClass::Previous() {
    Advance(-1);
}

void MP3PlayerClass::StepPosition(int direction) {
    const int count = static_cast<int>(paths_.size());
    if (direction > 0) {
        if (repeat_) {
            position_ = (position_ + 1) % count;
        } else if (position_ + 1 == count) {
            position_ = count - 1;
            stopped_ = true;
        } else {
            ++position_;
        }
    } else {
        if (repeat_) {
            position_ = (count + position_ - 1) % count;
        } else if (position_ == 0) {
            stopped_ = true;
        } else {
            --position_;
        }
    }
}

void MP3PlayerClass::Advance(int direction) {
    const int count = static_cast<int>(paths_.size());
    if (count < 2) return;
    // Random switched on since the last change: the shuffled order starts now.
    if (!randomApplied_ && randomWanted_) Shuffle();
    randomApplied_ = randomWanted_;

    // A file that cannot be played is passed over here rather than one per frame; each try
    // opens a file at most once, and the loop ends after one pass over the list.
    for (int tries = 0; tries < count; ++tries) {
        // The next pass over the list gets a fresh order.
        if (direction > 0 && position_ + 1 == count) Shuffle();
        StepPosition(direction);
        const int file = randomApplied_ ? order_[static_cast<size_t>(position_)] : position_;
        if (file != current_) {
            LoadTrack(file);
            current_ = file;
        }
        if (stopped_ || !HasFileFailed(current_)) break;
    }
    if (HasFileFailed(current_) && AllFilesFailed()) {
        stopped_ = true;
        if (!reportedAllFailed_) {
            reportedAllFailed_ = true;
            Platform::LogLine("MP3 player: none of the " + std::to_string(count) + " files in '" + folder_ +
                              "' can be played");
        }
    }
    if (!paused_ && !stopped_) StartTrack();
}
