/*
 * Shows a play session's record as a scrolling list over a picture. Open lends the window the
 * record and lets the list take input, and Close undoes both. When IsRefreshDue turns true,
 * Reprint can rebuild the rows, but it leaves the refresh time alone, so NoteRefresh must be
 * called too or the window stays due. Draw does not look at the open flag.
 */
#include "progress/StatsSessionWindow.h"

#include "engine/Varnix2DDrawManager.h"
#include "progress/StatsListPageLines.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float ColumnWidths[2] = {0.6f, 0.4f};
constexpr int ColumnAlignments[2] = {2, 2};

} // namespace

StatsSessionWindow::StatsSessionWindow(VarnixRect listPixels, VarnixPoint backgroundCentrePixels,
                                       std::string backgroundTexture, uint32_t refreshMs)
    : list_(std::make_unique<VarnixTextListArea>()), backgroundCentre_(PixelToScreen(backgroundCentrePixels)),
      backgroundTexture_(std::move(backgroundTexture)), refreshMs_(refreshMs) {
    const VarnixRect rect = PixelRectToScreen(listPixels);
    TextListAreaLayout layout;
    layout.x = rect.x;
    layout.y = rect.y;
    layout.w = rect.width;
    layout.h = rect.height;
    layout.columnCount = 2;
    layout.columnWidths = ColumnWidths;
    layout.columnAlignments = ColumnAlignments;
    layout.arrowStyle = true;
    list_->Create(layout);
    list_->SetInputEnabled(false);
}

void StatsSessionWindow::Open(int gameId, const void* record, int recordSize, uint32_t refreshMs, uint32_t now) {
    open_ = true;
    record_ = record;
    recordSize_ = recordSize;
    gameId_ = gameId;
    refreshMs_ = refreshMs;
    lastRefresh_ = now;
    list_->SetInputEnabled(true);
}

void StatsSessionWindow::Close() {
    open_ = false;
    list_->SetInputEnabled(false);
    record_ = nullptr;
    recordSize_ = -1;
    gameId_ = -1;
}

std::vector<uint8_t> StatsSessionWindow::CopyRecord(int size) const {
    std::vector<uint8_t> copy(static_cast<size_t>(std::max(size, 0)), 0);
    if (!record_ || copy.empty()) return copy;
    // A negative recordSize_ means the length is unknown, and then the record must really hold the
    // requested size. With 100 known bytes and a request for 240, 100 are copied and 140 stay
    // zero.
    const size_t count = recordSize_ < 0 ? copy.size() : std::min(copy.size(), static_cast<size_t>(recordSize_));
    if (count > 0) std::memcpy(copy.data(), record_, count);
    return copy;
}

bool StatsSessionWindow::IsRefreshDue(uint32_t now) const {
    // The comparison is strict: an interval of 1000 falls due 1001 ms after the last refresh.
    return open_ && refreshMs_ > 0 && now - lastRefresh_ > refreshMs_;
}

void StatsSessionWindow::Reprint(const std::function<void(StatsPageLines& page)>& print) {
    // Read before the rows go, so the reader's place can be put back.
    const float scroll = list_->GetScrollPosition();
    StatsListPageLines page(list_.get());
    page.Clear();
    if (print) print(page);
    list_->SetScrollPosition(scroll);
}

void StatsSessionWindow::Draw(int renderQueue) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImage(backgroundTexture_, backgroundCentre_.x, backgroundCentre_.y, nullptr, renderQueue);
    list_->Draw(nullptr, renderQueue);
}
