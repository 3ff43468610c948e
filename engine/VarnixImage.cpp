/*
 * Keeps a pixel buffer with its size, byte order and row pitch, and reads, writes and copies
 * pixels in it. Reset and Assign set these fields together, so the size, pitch and buffer length
 * agree for formats with per-pixel access. The pixel methods rely on that: they check only the
 * coordinates, then find a pixel at y times the pitch plus x times the bytes per pixel.
 */
#include "engine/VarnixImage.h"

#include <algorithm>
#include <cstring>
#include <utility>

VarnixImage::VarnixImage(int width, int height, VarnixPixelFormat format) {
    Reset(width, height, format);
}

void VarnixImage::Reset(int width, int height, VarnixPixelFormat format) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    format_ = format;
    // At 4 bytes per pixel a 10 x 3 image gets a pitch of 40 and a buffer of 120 bytes. A format
    // with 0 bytes per pixel gets an empty buffer but keeps its width and height.
    rowPitchBytes_ = static_cast<size_t>(width_) * static_cast<size_t>(VarnixBytesPerPixel(format));
    pixels_.assign(rowPitchBytes_ * static_cast<size_t>(height_), 0);
}

void VarnixImage::Assign(int width, int height, VarnixPixelFormat format, std::vector<uint8_t> bytes,
                         size_t rowPitchBytes) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    format_ = format;
    const size_t packed = static_cast<size_t>(width_) * static_cast<size_t>(VarnixBytesPerPixel(format));
    // A pitch of 0 is taken to mean rows without padding.
    rowPitchBytes_ = rowPitchBytes != 0 ? rowPitchBytes : packed;
    pixels_ = std::move(bytes);
    // Per-pixel access must never read past the buffer: a short buffer loses its rows.
    if (VarnixBytesPerPixel(format) != 0 &&
        (rowPitchBytes_ < packed || pixels_.size() < rowPitchBytes_ * static_cast<size_t>(height_))) {
        // The bytes just taken over are replaced by zeros in packed rows, while the size stays as
        // asked. For 10 x 3 pixels at 4 bytes, a buffer of 100 bytes falls short of 120 and ends
        // here.
        Reset(width, height, format);
    }
}

void VarnixImage::Clear() {
    width_ = 0;
    height_ = 0;
    format_ = VarnixPixelFormat::Other;
    rowPitchBytes_ = 0;
    pixels_.clear();
}

// The box points into this image's own buffer, so it must not be used after Reset, Assign, Clear
// or the end of the image.
VarnixPixelBox VarnixImage::GetPixelBox() {
    VarnixPixelBox box;
    box.data = pixels_.empty() ? nullptr : pixels_.data();
    box.width = width_;
    box.height = height_;
    box.rowPitchBytes = rowPitchBytes_;
    box.bytesPerPixel = VarnixBytesPerPixel(format_);
    box.format = format_;
    return box;
}

VarnixColour8 VarnixImage::GetPixel(int x, int y) const {
    VarnixColour8 colour;
    int red, green, blue, alpha;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty() ||
        !VarnixChannelOffsets(format_, red, green, blue, alpha))
        return colour;
    const uint8_t* pixel = pixels_.data() + static_cast<size_t>(y) * rowPitchBytes_ +
                           static_cast<size_t>(x) * static_cast<size_t>(VarnixBytesPerPixel(format_));
    colour.r = pixel[red];
    colour.g = pixel[green];
    colour.b = pixel[blue];
    // A negative alpha offset marks a format without an alpha channel.
    colour.a = alpha >= 0 ? pixel[alpha] : 255;
    return colour;
}

void VarnixImage::SetPixel(int x, int y, const VarnixColour8& colour) {
    int red, green, blue, alpha;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty() ||
        !VarnixChannelOffsets(format_, red, green, blue, alpha))
        return;
    uint8_t* pixel = pixels_.data() + static_cast<size_t>(y) * rowPitchBytes_ +
                     static_cast<size_t>(x) * static_cast<size_t>(VarnixBytesPerPixel(format_));
    pixel[red] = colour.r;
    pixel[green] = colour.g;
    pixel[blue] = colour.b;
    if (alpha >= 0) pixel[alpha] = colour.a;
}

bool VarnixImage::CopyTo(const VarnixPixelBox& target) const {
    int sr, sg, sb, sa, tr, tg, tb, ta;
    if (!target.data || pixels_.empty() || !VarnixChannelOffsets(format_, sr, sg, sb, sa) ||
        !VarnixChannelOffsets(target.format, tr, tg, tb, ta))
        return false;
    // Only the area both sides share is copied; target pixels outside it keep their contents.
    const int rows = std::min(height_, target.height);
    const int columns = std::min(width_, target.width);
    const size_t sourceBpp = static_cast<size_t>(VarnixBytesPerPixel(format_));
    const size_t targetBpp = static_cast<size_t>(VarnixBytesPerPixel(target.format));
    // The same layout, every byte a channel: whole rows at once (a stand-in screen is a million pixels).
    if (target.format == format_ && sourceBpp == (sa >= 0 ? 4u : 3u)) {
        // Rows go over one at a time because the two pitches may differ. Only the pixel bytes are
        // copied, not the padding.
        for (int y = 0; y < rows; ++y)
            std::memcpy(target.Row(y), pixels_.data() + static_cast<size_t>(y) * rowPitchBytes_,
                        static_cast<size_t>(columns) * sourceBpp);
        return true;
    }
    // This loop also handles a 4-byte format without alpha copied to itself: the fourth byte is no
    // channel, so the target's is left as it was.
    for (int y = 0; y < rows; ++y) {
        const uint8_t* source = pixels_.data() + static_cast<size_t>(y) * rowPitchBytes_;
        uint8_t* dest = target.Row(y);
        for (int x = 0; x < columns; ++x, source += sourceBpp, dest += targetBpp) {
            dest[tr] = source[sr];
            dest[tg] = source[sg];
            dest[tb] = source[sb];
            if (ta >= 0) dest[ta] = sa >= 0 ? source[sa] : 255;
        }
    }
    return true;
}
