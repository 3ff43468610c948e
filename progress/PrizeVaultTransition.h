#pragma once
// The flash movie between two rooms of the prize vault, or between a room and the board game:
// it plays once over everything, and at its switch frame (or when it stops, for a movie that is
// shorter or could not be opened) its owner shows the target exactly once; when it has stopped the
// owner's room takes input again.
#include <cstdint>
#include <memory>

class PrizeVaultClass;
class VarnixBinkVideo;

class PrizeVaultTransition {
public:
    static constexpr int32_t SwitchFrame = 32;
    // The target that enters or leaves the board game instead of a room.
    static constexpr int32_t MiniGameTarget = 4;

    PrizeVaultTransition();
    virtual ~PrizeVaultTransition();
    PrizeVaultTransition(const PrizeVaultTransition&) = delete;
    PrizeVaultTransition& operator=(const PrizeVaultTransition&) = delete;

    // Makes the movie and opens it (a movie that cannot be opened reads as stopped).
    void Load(PrizeVaultClass* owner);
    // Plays the movie from its start toward `target` (a room 0..3, or the board game); the owner's
    // room input is locked meanwhile.
    void Start(int32_t target);
    // Once per frame: the movie advances; the switch and the end of the transition.
    void Update();
    // The movie's frame centred on the screen while it plays.
    void Draw();

    bool IsPlaying() const { return playing_; }
    bool HasSwitched() const { return switched_; }
    int32_t GetTarget() const { return target_; }
    VarnixBinkVideo* GetMovie() const { return movie_.get(); }

private:
    std::unique_ptr<VarnixBinkVideo> movie_;
    bool playing_ = false;
    int32_t switchFrame_ = SwitchFrame;
    bool switched_ = false;
    int32_t target_ = 0;
    PrizeVaultClass* owner_ = nullptr;
};
