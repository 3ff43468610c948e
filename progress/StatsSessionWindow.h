#pragma once
// One of the statistics manager's session windows: a small scrolling list over its background
// picture that shows the record of the session being played. The record belongs to the screen
// that plays the session (a machine or the video poker screen); the window only reads it, each
// time it is printed, and forgets it when the window closes.
//
// Positions are in pixels of the 1024 x 768 basis.
#include "engine/VarnixTextListArea.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsPageLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;

class StatsSessionWindow {
public:
    // The list gets two columns of 60 % and 40 %, both with column flags 2, and the scroll bar
    // with arrow buttons; it takes no input until the window opens.
    StatsSessionWindow(VarnixRect listPixels, VarnixPoint backgroundCentrePixels, std::string backgroundTexture,
                       uint32_t refreshMs);

    void SetFont(VarnixBitmapFont* font) { list_->SetFont(font); }

    // Keeps the game id, the record (not owned) and the interval, notes `now` as the last
    // refresh, opens the window and lets its list take input. `recordSize` is how many bytes the
    // record holds; -1 when the caller does not say (the game's record size is then trusted).
    void Open(int gameId, const void* record, int recordSize, uint32_t refreshMs, uint32_t now);
    // Closes the window, takes the list's input away, forgets the record and sets the game id
    // to -1. The record is not freed.
    void Close();

    bool IsOpen() const { return open_; }
    // 0 before the first opening, -1 after a close.
    int GetGameId() const { return gameId_; }
    const void* GetRecord() const { return record_; }
    int GetRecordSize() const { return recordSize_; }
    uint32_t GetRefreshInterval() const { return refreshMs_; }
    uint32_t GetLastRefresh() const { return lastRefresh_; }

    // The record as `size` bytes: as many of its own bytes as it holds, zeros after; all zeros
    // without a record. The pages read fixed offsets, so they always get the whole size.
    std::vector<uint8_t> CopyRecord(int size) const;

    // Open, with an interval above 0 that has passed since the last refresh (unsigned
    // millisecond arithmetic, so the clock may wrap).
    bool IsRefreshDue(uint32_t now) const;
    void NoteRefresh(uint32_t now) { lastRefresh_ = now; }

    // Prints the page again: keeps the scroll position, empties the list, lets `print` append
    // the rows, then scrolls back.
    void Reprint(const std::function<void(StatsPageLines& page)>& print);

    // The background, then the list.
    void Draw(int renderQueue);

    VarnixTextListArea* GetList() const { return list_.get(); }
    const std::string& GetBackgroundTexture() const { return backgroundTexture_; }

private:
    std::unique_ptr<VarnixTextListArea> list_;
    VarnixPoint backgroundCentre_;
    std::string backgroundTexture_;
    bool open_ = false;
    int gameId_ = 0;
    const void* record_ = nullptr;
    int recordSize_ = -1;
    uint32_t refreshMs_;
    uint32_t lastRefresh_ = 0;
};
