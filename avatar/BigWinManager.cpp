/*
 * Opens the win jingles, burst movies and burst sounds once, in the constructor, and draws
 * whichever burst movies are playing. A burst's movie, sound and position share one index, 0 to
 * 19. The getters lend pointers that the holder still owns, so they must not be kept after it is
 * deleted.
 */
#include "avatar/BigWinManager.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"

#include <string>

namespace {
// The order fixes each colour's place within a group, and the letter becomes part of the file and
// texture names.
const char kBurstColours[BigWinManager::BurstColourCount] = {'B', 'G', 'R', 'Y'};
} // namespace

BigWinManager::BigWinManager() {
    for (int n = 1; n <= JingleCount; ++n) {
        auto jingle = std::make_unique<VarnixSample>();
        jingle->OpenStreamString("../../TableGames/Shared/Sounds/Win" + std::to_string(n) + ".ogg", SoundGroupEffects);
        // Files count from 1 and slots from 0, so Win1.ogg lands in slot 0.
        jingles_[static_cast<size_t>(n - 1)] = std::move(jingle);
    }
    for (int g = 1; g <= BurstGroupCount; ++g) {
        for (int c = 0; c < BurstColourCount; ++c) {
            const std::string letter(1, kBurstColours[c]);
            auto movie = std::make_unique<VarnixBinkVideo>();
            // All groups open the same four files, so the group number in the texture name is what
            // keeps the names apart: ParticleBurstBTexture1, ParticleBurstBTexture2 and so on.
            movie->Open("../../SinglePlayerMerrowell/Fireworks/ParticleBurst" + letter + ".bik",
                        "ParticleBurst" + letter + "Texture" + std::to_string(g), true);
            // Group 2, colour G gives (2 - 1) * 4 + 1 = slot 5.
            burstMovies_[static_cast<size_t>((g - 1) * BurstColourCount + c)] = std::move(movie);
        }
    }
    for (int n = 1; n <= BurstCount; ++n) {
        auto burst = std::make_unique<VarnixSample>();
        burst->OpenStreamString("../../SinglePlayerMerrowell/Fireworks/Burst" + std::to_string(n) + ".ogg",
                                SoundGroupEffects);
        burstSounds_[static_cast<size_t>(n - 1)] = std::move(burst);
    }
    burstPositions_.fill(VarnixPoint{0.0f, 0.0f});
}

BigWinManager::~BigWinManager() {
    // Reset by hand to fix the order; left to the compiler, members are destroyed in reverse order
    // of declaration, sounds first.
    for (auto& jingle : jingles_)
        jingle.reset();
    for (auto& movie : burstMovies_)
        movie.reset();
    for (auto& burst : burstSounds_)
        burst.reset();
}

void BigWinManager::DrawBursts() {
    for (size_t i = 0; i < burstMovies_.size(); ++i) {
        VarnixBinkVideo* movie = burstMovies_[i].get();
        if (!movie || !movie->IsPlaying()) continue;
        movie->Draw(burstOffset_.x + burstPositions_[i].x, burstOffset_.y + burstPositions_[i].y, nullptr, -1);
    }
}

VarnixSample* BigWinManager::GetJingle(int index) const {
    return index >= 0 && index < JingleCount ? jingles_[static_cast<size_t>(index)].get() : nullptr;
}

VarnixBinkVideo* BigWinManager::GetBurstMovie(int index) const {
    return index >= 0 && index < BurstCount ? burstMovies_[static_cast<size_t>(index)].get() : nullptr;
}

VarnixSample* BigWinManager::GetBurstSound(int index) const {
    return index >= 0 && index < BurstCount ? burstSounds_[static_cast<size_t>(index)].get() : nullptr;
}

VarnixPoint BigWinManager::GetBurstPosition(int index) const {
    return index >= 0 && index < BurstCount ? burstPositions_[static_cast<size_t>(index)] : VarnixPoint{0.0f, 0.0f};
}

BigWinManager* GetBigWinManager() {
    // The result of new is not kept, because construction sets the instance that the next line
    // returns. After a deletion the next call opens every file again.
    if (!BigWinManager::GetInstance()) new BigWinManager(); // registers itself; deleted by the seat frames' Clear
    return BigWinManager::GetInstance();
}
