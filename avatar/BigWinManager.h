#pragma once
// The win jingles and firework bursts that belong to the seat frames: nine jingles, twenty
// burst movies (five of each colour) and twenty burst sounds, all opened when the holder is made.
// The seat-frame manager makes the holder at its first draw and deletes it whenever the frames
// are cleared, so every machine and table opens them afresh. Nothing starts a jingle, movie or
// sound yet; drawing shows the burst movies that play.
#include "engine/VarnixSingleton.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <memory>

class VarnixBinkVideo;
class VarnixSample;

class BigWinManager : public VarnixSingleton<BigWinManager> {
public:
    static constexpr int JingleCount = 9;
    static constexpr int BurstGroupCount = 5;
    static constexpr int BurstColourCount = 4; // B, G, R, Y
    static constexpr int BurstCount = BurstGroupCount * BurstColourCount;

    // Opens the jingles, then the burst movies, then the burst sounds; a file that cannot be
    // opened is reported by its message box and its object stays empty.
    BigWinManager();
    // Deletes the jingles, the burst movies and the burst sounds, in that order.
    ~BigWinManager() override;

    // Every burst movie that is playing, in index order, centred at the burst offset plus its
    // position, with the default options and render queue.
    void DrawBursts();

    VarnixSample* GetJingle(int index) const;
    VarnixBinkVideo* GetBurstMovie(int index) const;
    VarnixSample* GetBurstSound(int index) const;
    VarnixPoint GetBurstPosition(int index) const;
    VarnixPoint GetBurstOffset() const { return burstOffset_; }

private:
    std::array<std::unique_ptr<VarnixSample>, JingleCount> jingles_;
    std::array<std::unique_ptr<VarnixBinkVideo>, BurstCount> burstMovies_; // group by group, colours B G R Y
    std::array<std::unique_ptr<VarnixSample>, BurstCount> burstSounds_;
    VarnixPoint burstOffset_{0.0f, 0.0f};
    std::array<VarnixPoint, BurstCount> burstPositions_{};
};

// The holder, made on first use.
BigWinManager* GetBigWinManager();
