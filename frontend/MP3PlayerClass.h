#pragma once
// The background music player for the player's own MP3 files.
//
// It takes one music folder (remembered in a small per-edition text file two levels above the
// working folder), collects every ".mp3" below it into a playlist, and plays the tracks one
// after another through one streaming sample: in folder order or shuffled, once through or
// repeating. The options menu switches it on and off, the per-player settings carry the random
// and repeat switches, and the screens pause it while a bonus game runs.
//
// It also owns a small control panel (previous, play, pause, stop, next, repeat, random, eject,
// a title line and a folder entry box) on a backdrop that shows the buttons' faces at rest (the
// buttons themselves have only mouse-over and on-click looks). The frame listener draws the
// player over whatever screen is up; the panel shows while it is open, the player is shown (the
// music option is on, and neither a bonus game or full-screen feature, the prize vault nor the
// opening movie has hidden it) and a folder with tracks has been found this session: a player
// without music is not shown an empty panel, and one who types a folder without tracks keeps
// the panel to type another. The panel is closed until a screen that keeps
// a free place for it (one with no control, reel or meter under it) moves it there and opens it
// with SetPanelOpen(true); that screen closes it again while something of its own lies over the
// place, and when it goes. Only the lobby has such a place: the machines' reels and meters, the
// cashier and the other screens fill theirs. The folder file can be edited as well.
//
// Everything runs on the render thread.
#include "engine/GUIEvent.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixSingleton.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixButton;
class VarnixEditBox;
class VarnixGameEventListener;
class VarnixSample;
class VarnixTextArea;
class VarnixToggleButton;

class MP3PlayerClass : public VarnixSingleton<MP3PlayerClass>, public VarnixGUIControl {
public:
    // The playlist never holds more files than this ...
    static constexpr int MaxPlaylistFiles = 5000;
    // ... and a scan enters no further folder once this long has passed since it began.
    static constexpr uint32_t ScanTimeBudgetMs = 5000;
    // At most this much of the folder file is read.
    static constexpr size_t FolderFileReadLimit = 1022;
    static constexpr int FolderEntryMaxLength = 255;
    static constexpr const char* FontFile = "../../Gfx/Fonts/Arial11pt.ini";
    static constexpr const char* ImageFolder = "../../Shared/MP3Player/Gfx/";
    // Where the panel stands unless a screen moves it (normalised; pixels 864, 256).
    static constexpr VarnixPoint DefaultPanelPosition{864.0f / PixelBasisWidth, 256.0f / PixelBasisHeight};
    // The panel's backdrop, under the widgets: the buttons' faces at rest.
    static constexpr const char* BackdropImage = "../../Shared/MP3Player/Gfx/panel.png";

    // The host names the profile folder, which picks the edition's folder file (without a host
    // the profile folder given here is used). Reads the folder file, scans the folder and loads
    // the first track; nothing plays until Play.
    MP3PlayerClass(VarnixGameEventListener* host, std::string profileFolder, OIS::Keyboard* keyboard);
    ~MP3PlayerClass() override;

    // --- what the rest of the game calls -----------------------------------------------------------
    // Nothing with an empty playlist; else leaves paused and stopped and starts the track when it
    // is not playing (a paused track continues, a stopped one starts again).
    void Play();
    void Pause();
    void Stop();
    // Not paused, not stopped, a playlist, and the track really playing.
    bool IsPlaying();
    // The machines call it on their first frame.
    void PauseIfPlaying(bool unused = false);
    // The machines call it when they are left.
    void ResumeMusic();
    // Bonus games and full-screen features: hides the player and pauses the music, remembering
    // whether it was playing.
    void HideAndPause();
    // Nothing while the music option is off; else shows the player and continues the music when
    // it was playing at the last HideAndPause.
    void ShowAndResume();
    // Takes the settings' random, repeat and music switches (each time a player's settings load).
    void ApplySettings();
    // Shows or hides the player (the panel shows and takes input only while the player is shown).
    void SetVisible(bool visible) override;
    // Once per frame: keeps the volume in step with the setting and moves on when a track ends.
    void Update() override;
    // The panel while it shows (IsPanelShowing); nothing otherwise.
    void Draw(int renderQueue) override;

    // --- folder and playlist --------------------------------------------------------------------------
    // Reads the folder file (or takes the edition's default folder) and sets that folder.
    void LoadFolderFile();
    // Makes the folder current: writes the folder file, scans the folder, shuffles, and loads
    // (without playing) the first track of the new list. An empty folder text means the
    // edition's default folder.
    void SetFolder(const std::string& folder);
    // Draws a fresh play order; a new order never begins with the file that is loaded.
    void Shuffle();
    void Next();
    void Previous();
    void ClearPlaylist();

    // The edition's folder file and default folder for a profile folder name.
    static std::string GetFolderFileName(const std::string& profileFolder);
    static std::string GetDefaultFolder(const std::string& profileFolder);

    // --- panel ------------------------------------------------------------------------------------------
    // Places every widget at its offset from the panel position.
    void LayoutPanel();
    // Normalised; a screen that moves the panel puts it back at DefaultPanelPosition when it goes.
    void SetPanelPosition(float x, float y);
    // Closed until a screen with a free place for it opens it (see above).
    void SetPanelOpen(bool open);
    bool IsPanelOpen() const { return panelOpen_; }
    // Drawn and taking clicks: the player shown, the panel open, and a folder with tracks found
    // this session.
    bool IsPanelShowing() const;
    // The backdrop's rectangle (normalised) for the present panel position, or for a position.
    VarnixRect GetBackdropRect() const;
    static VarnixRect BackdropRectAt(VarnixPoint panelPosition);
    // Button clicks of the panel, and Enter in the folder entry box.
    void OnButtonEvent(const GUIEvent& event);
    void OnFolderBoxEvent(const GUIEvent& event);

    // --- state (read-only) ------------------------------------------------------------------------------
    const std::string& GetFolder() const { return folder_; }
    int GetFileCount() const { return static_cast<int>(paths_.size()); }
    const std::string& GetFilePath(int index) const { return paths_.at(static_cast<size_t>(index)); }
    const std::vector<int>& GetOrder() const { return order_; }
    int GetPosition() const { return position_; }
    int GetCurrentFile() const { return current_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return stopped_; }
    bool IsShown() const { return shown_; }
    bool IsRandomWanted() const { return randomWanted_; }
    bool IsRandomApplied() const { return randomApplied_; }
    bool IsRepeat() const { return repeat_; }
    bool WasPlaying() const { return wasPlaying_; }
    bool IsEditingFolder() const { return editingFolder_; }
    // True when the file failed to open as sound; it is skipped from then on.
    bool HasFileFailed(int index) const;
    VarnixSample* GetTrack() const { return track_.get(); }
    VarnixToggleButton* GetRepeatToggle() const { return repeatButton_.get(); }
    VarnixToggleButton* GetRandomToggle() const { return randomButton_.get(); }
    VarnixEditBox* GetFolderBox() const { return folderBox_.get(); }
    VarnixTextArea* GetTitleLine() const { return titleLine_.get(); }
    VarnixInputListener* GetControlGroup() const { return controlGroup_.get(); }
    VarnixPoint GetPanelPosition() const { return panelPosition_; }

    // Test seam: called with each folder the scan enters, before its time check.
    using ScanFolderHook = std::function<void(const std::string& folder)>;
    static void SetScanFolderHook(ScanFolderHook hook);

private:
    static void ButtonCallback(void* context, GUIEvent event);
    static void FolderBoxCallback(void* context, GUIEvent event);

    std::string ProfileFolderName() const;
    void BuildPanel();
    void ScanFolder(const std::string& folder);
    // Opens the file as the track (not playing). A file that fails is marked and leaves the
    // track silent; a file marked before is not opened again.
    void LoadTrack(int file);
    // Next (+1) and Previous (-1), skipping files that cannot be played.
    void Advance(int direction);
    // Moves the position one step; at an end without repeat it stays there and stops.
    void StepPosition(int direction);
    bool AllFilesFailed() const { return !paths_.empty() && failedCount_ == static_cast<int>(paths_.size()); }
    void CloseFolderEntry();
    // Gives the panel's widgets input while it shows, and logs when it comes and goes.
    void RefreshPanel();
    // Starts (or continues) the track and says so in the log.
    void StartTrack();
    void SaveSettings();

    VarnixGameEventListener* host_;
    std::string profile_;
    bool shown_ = true;
    std::unique_ptr<VarnixSample> track_;
    std::string folder_;
    bool paused_ = false;
    bool stopped_ = true;
    bool randomApplied_ = false;
    bool randomWanted_ = false;
    bool repeat_ = false;
    int position_ = -1;
    int current_ = -1;
    std::vector<std::string> paths_;
    std::vector<int> order_;
    std::vector<uint8_t> failed_;
    int failedCount_ = 0;
    bool reportedAllFailed_ = false;
    uint32_t scanStart_ = 0;

    std::unique_ptr<VarnixBitmapFont> font_;
    std::unique_ptr<VarnixInputListener> controlGroup_;
    std::unique_ptr<VarnixButton> previousButton_;
    std::unique_ptr<VarnixButton> playButton_;
    std::unique_ptr<VarnixButton> pauseButton_;
    std::unique_ptr<VarnixButton> stopButton_;
    std::unique_ptr<VarnixButton> nextButton_;
    std::unique_ptr<VarnixToggleButton> repeatButton_;
    std::unique_ptr<VarnixToggleButton> randomButton_;
    std::unique_ptr<VarnixButton> ejectButton_;
    std::unique_ptr<VarnixTextArea> titleLine_;
    std::unique_ptr<VarnixEditBox> folderBox_;
    VarnixPoint panelPosition_;
    bool panelOpen_ = false;
    bool tracksFound_ = false;  // a scan of this session found tracks
    bool panelShowing_ = false; // as last logged

    bool wasPlaying_ = false;
    bool editingFolder_ = false;
    OIS::Keyboard* keyboard_;
};
