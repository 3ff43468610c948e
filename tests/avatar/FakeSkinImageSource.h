#pragma once
// Skin images for tests: images a test puts in by name, a list of every name asked for (in
// order), and a gate that can hold every load until the test opens it, so a test decides when
// the avatar texture worker gets on with a job. Safe to call from the worker thread.
#include "avatar/SkinImageSource.h"
#include "engine/VarnixImage.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeSkinImageSource : public SkinImageSource {
public:
    // A width x height image of one colour (blue, green, red, alpha bytes; BGR8 drops alpha).
    static VarnixImage Solid(int width, int height, VarnixPixelFormat format, uint8_t b, uint8_t g, uint8_t r,
                             uint8_t a = 255) {
        VarnixImage image(width, height, format);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetPixel(x, y, VarnixColour8{r, g, b, a});
        return image;
    }

    void Put(const std::string& name, VarnixImage image) {
        std::lock_guard<std::mutex> lock(mutex_);
        images_[name] = std::move(image);
    }
    // Every name without an image of its own gets this one.
    void PutDefault(VarnixImage image) {
        std::lock_guard<std::mutex> lock(mutex_);
        default_ = std::move(image);
        hasDefault_ = true;
    }

    bool LoadSkinImage(const std::string& name, VarnixImage& out) override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
        requested_.push_back(name);
        const auto it = images_.find(name);
        if (it != images_.end()) {
            out = it->second;
            return true;
        }
        if (!hasDefault_) return false;
        out = default_;
        return true;
    }

    // Closed, every load waits until Open.
    void Close() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
    }
    void Open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Waits until a load is held at the closed gate.
    void WaitForHeldLoad() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }

    std::vector<std::string> Requested() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requested_;
    }
    void ClearRequested() {
        std::lock_guard<std::mutex> lock(mutex_);
        requested_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, VarnixImage> images_;
    VarnixImage default_;
    bool hasDefault_ = false;
    bool open_ = true;
    int waiting_ = 0;
    std::vector<std::string> requested_;
};
