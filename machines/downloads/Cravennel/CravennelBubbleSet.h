#pragma once
// One set of rising air bubbles of the Cravennel machine (decoration only): bubbles started in bursts
// rise at a fixed speed while wobbling sideways, fade in after they start and fade out near the top,
// then are free again. Positions are screen units; an 800 x 600 grid gives the pixel figures.
#include <cstdint>
#include <string>
#include <vector>

class CravennelBubbleSet {
public:
    struct Bubble {
        uint8_t active = 0;
        uint8_t fadingIn = 0;
        uint8_t fadingOut = 0;
        float wobble = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
        uint32_t fadeTime = 0;
        uint32_t wobbleTime = 0;
        uint32_t moveTime = 0;
    };
    struct Style {
        int capacity = 10;
        float risePerSecond = 225.0f; // grid pixels
        float wobblePeriod = 60.0f;
        float wobbleAmplitude = 4.0f / 800.0f;
        uint32_t fadeInMs = 1000;
        uint32_t fadeOutMs = 1000;
        float rampPerMs = 1.0f / 1000.0f;
        float fadeOutHeight = 0.25f;
    };

    CravennelBubbleSet();
    explicit CravennelBubbleSet(const Style& style);
    // The four sets: over the reels (the default style), the Bubble Spins', the Puffer Bonus' streams
    // and a burst's.
    static Style ReelStyle();
    static Style SpinStyle();
    static Style StreamStyle();
    static Style BurstStyle();

    // All bubbles free.
    void Clear();
    // A bubble at (x, y) with its scale (drawn first, as every set does); false when none is free.
    bool Spawn(float x, float y, float scale, uint32_t now);
    // A new bubble's scale: (0.31 + 0.69 x (draw % 100) / 100) x 800 / 1024.
    static float DrawScale();
    // Rises, wobbles and fades every live bubble; returns how many finished their fade-out.
    int Update(uint32_t now);
    void Draw(const std::string& texture, uint32_t now) const;
    int LiveCount() const;
    const std::vector<Bubble>& Bubbles() const { return bubbles_; }

private:
    Style style_;
    std::vector<Bubble> bubbles_;
};
