#include "engine/VarnixAlphaChannelMap.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

void VarnixAlphaChannelMap::LoadAlphaChannelData(const std::string& imageName) {
    VarnixImage image;
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager || !manager->LoadImagePixels(imageName, "General", image)) {
        // A picture that is not there is not a format problem: no box, an empty map.
        width_ = 0;
        height_ = 0;
        alpha_.clear();
        Platform::LogLine("VarnixAlphaChannelMap: cannot read image '" + imageName + "'");
        return;
    }
    SetFromImage(image);
}

void VarnixAlphaChannelMap::SetFromImage(const VarnixImage& image) {
    width_ = image.GetWidth();
    height_ = image.GetHeight();
    alpha_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    // Image decoders hand 32-bit pictures over in either byte order; both carry the alpha byte.
    if (!image.HasAlpha() || image.IsEmpty()) {
        Platform::ShowMessageBox("Error", "Unsupported PixelFormat for VarnixAlphaChannelMap::LoadAlphaChannelData",
                                 Platform::MessageBoxIcon::Error);
        return;
    }
    size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            alpha_[i++] = image.GetPixel(x, y).a;
}

uint8_t VarnixAlphaChannelMap::GetAlpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha_.empty()) return 0;
    return alpha_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}
