#pragma once
// One fish of the Ennisk fishing bonus's lake: where it swims, which way it faces, its three
// movies (idle swim, turn, catch), its value (a multiple of the total bet) and the text that shows
// the value at the end. Fish 0 of the machine's list is the one that bites; it swims to the hook
// when told to reel.
#include <cstdint>
#include <memory>
#include <string>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixTextArea;

class BonusFish {
public:
    enum Motion : int32_t { FishSwimming = 0, FishTurning = 1, FishCaught = 2 };

    // A new fish drawn from the shared generator; `index` names its movie textures (the number of
    // fish in the list before it), the hook point is the machine's (normalised).
    BonusFish(int index, float hookX, float hookY, const std::string& movieFolder, VarnixBitmapFont* valueFont);
    ~BonusFish();
    BonusFish(const BonusFish&) = delete;
    BonusFish& operator=(const BonusFish&) = delete;

    // One frame: swims (and now and then turns), or with `reeling` swims to the hook and bites.
    void Update(bool reeling);
    // The movie of the current motion advanced and drawn at the fish, mirrored when it faces right.
    void Draw();
    // The value text centred on the fish.
    void DrawValue();
    // The catch movie paused on its frame (the fish hangs on the line).
    void PauseCatch();
    void SetValueText(const std::string& text);
    // The catch movie has reached `frame`, or can no longer get there (missing, shorter, or played
    // out): the bite is over either way.
    bool HasBitten(int frame) const;
    // The movies and the text area freed.
    void ReleaseMovies();

    float x = 0.0f;
    float y = 0.0f;
    float hookOffsetX = 0.0f;
    float hookOffsetY = 0.0f;
    float hookX = 0.0f;
    float hookY = 0.0f;
    int32_t kind = 0;
    bool facingLeft = false;
    float scale = 1.0f;
    int32_t motion = FishSwimming;
    int64_t value = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    uint32_t lastMove = 0;
    uint32_t lastTurn = 0;
    bool catchStarted = false;

    VarnixBinkVideo* SwimMovie() const { return swim_.get(); }
    VarnixBinkVideo* TurnMovie() const { return turn_.get(); }
    VarnixBinkVideo* CatchMovie() const { return catch_.get(); }
    const VarnixTextArea* ValueText() const { return valueText_.get(); }

private:
    void StartTurn(uint32_t now);
    VarnixBinkVideo* CurrentMovie() const;

    std::unique_ptr<VarnixBinkVideo> swim_;
    std::unique_ptr<VarnixBinkVideo> turn_;
    std::unique_ptr<VarnixBinkVideo> catch_;
    std::unique_ptr<VarnixTextArea> valueText_;
};
