#include "app/ogre/OgreDrawCheck.h"

#include "app/DeveloperNumberFile.h"

#include <Ogre.h>

namespace {

std::string Corners(int left, int top, int right, int bottom) {
    return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
           std::to_string(bottom);
}

} // namespace

bool OgreDrawCheck::Wanted() {
    std::string text;
    return DeveloperNumberFile::Read(MarkerFile, CheckFile, text);
}

OgreDrawCheck::OgreDrawCheck(Ogre::RenderWindow* window) : window_(window) {}

bool OgreDrawCheck::ReadWindow(std::vector<uint8_t>& rgba) {
    const unsigned width = window_->getWidth();
    const unsigned height = window_->getHeight();
    rgba.resize(static_cast<size_t>(width) * height * 4);
    try {
        const Ogre::PixelBox box(width, height, 1, Ogre::PF_BYTE_RGBA, rgba.data());
        // The back buffer: after the swap it holds what the window shows, where it keeps the last
        // frame (frames are drawn in part only there); the front buffer cannot be read on every
        // window system (Mesa's software path gives nothing back).
        window_->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        return true;
    } catch (const Ogre::Exception& e) {
        if (++failures_ <= DifferencesLogged)
            Ogre::LogManager::getSingleton().logMessage(std::string(CountsLogLine) + " the window could not be read (" +
                                                        e.getDescription() + ")");
        return false;
    }
}

bool OgreDrawCheck::DrawWhole(std::vector<uint8_t>& rgba) {
    try {
        // Into the window's own back buffer, without a swap: a picture off screen (a render
        // texture) is drawn upside down on GL and fills the odd row at a quad's edge otherwise.
        // The back buffer is left as a whole frame would have left it.
        window_->update(false);
        const unsigned width = window_->getWidth();
        const unsigned height = window_->getHeight();
        rgba.resize(static_cast<size_t>(width) * height * 4);
        const Ogre::PixelBox box(width, height, 1, Ogre::PF_BYTE_RGBA, rgba.data());
        window_->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        return true;
    } catch (const Ogre::Exception& e) {
        if (++failures_ <= DifferencesLogged)
            Ogre::LogManager::getSingleton().logMessage(
                std::string(CountsLogLine) + " the frame could not be drawn whole (" + e.getDescription() + ")");
        return false;
    }
}

bool OgreDrawCheck::Check(uint64_t frame, bool drawnInPart, const std::vector<RedrawArea::Pixels>& parts) {
    if (!ReadWindow(shown_) || !DrawWhole(whole_)) return false;
    last_ = FrameDifference::Between(shown_, whole_, static_cast<int>(window_->getWidth()),
                                     static_cast<int>(window_->getHeight()));
    ++(drawnInPart ? framesInPart_ : framesUndrawn_);
    if (last_.pixels == 0) return true;
    ++framesDiffering_;
    pixelsDiffering_ += last_.pixels;
    if (framesDiffering_ > DifferencesLogged) return true;
    std::string how = "not drawn";
    if (drawnInPart) {
        how = "drawn in part";
        for (size_t i = 0; i < parts.size(); ++i)
            how += (i == 0 ? " " : ", ") + Corners(static_cast<int>(parts[i].left), static_cast<int>(parts[i].top),
                                                   static_cast<int>(parts[i].right), static_cast<int>(parts[i].bottom));
    }
    Ogre::LogManager::getSingleton().logMessage(std::string(DifferenceLogLine) + " frame " + std::to_string(frame) +
                                                " (" + how + "): " + std::to_string(last_.pixels) + " pixels from " +
                                                Corners(last_.left, last_.top, last_.right, last_.bottom));
    return true;
}

std::string OgreDrawCheck::Counts() const {
    return std::string(CountsLogLine) + " " + std::to_string(FramesCompared()) + " frames compared (" +
           std::to_string(framesInPart_) + " drawn in part, " + std::to_string(framesUndrawn_) + " not drawn), " +
           std::to_string(framesDiffering_) + " differed, " + std::to_string(pixelsDiffering_) + " pixels different";
}
