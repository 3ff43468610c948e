#pragma once
// Helpers shared by the widget tests: a fixture with a recording draw manager, the test clock and
// the mouse position, an event journal, OIS events, and drawn quads turned back into screen
// rectangles.
#include "engine/GUIEvent.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace WidgetTest {

struct Journal {
    std::vector<GUIEvent> events;
    static void Callback(void* context, GUIEvent event) { static_cast<Journal*>(context)->events.push_back(event); }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const GUIEvent& e : events)
            codes.push_back(e.eventCode);
        return codes;
    }
};

// A quad's extent back in screen units (y downwards).
struct ScreenRect {
    float x, y, width, height;
};

inline ScreenRect ScreenRectOf(const Varnix2DQuad& quad) {
    float minX = quad.positions[0][0], maxX = minX, minY = quad.positions[0][1], maxY = minY;
    for (const auto& p : quad.positions) {
        minX = std::min(minX, p[0]);
        maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]);
        maxY = std::max(maxY, p[1]);
    }
    return ScreenRect{(minX + 1.0f) * 0.5f, (1.0f - maxY) * 0.5f, (maxX - minX) * 0.5f, (maxY - minY) * 0.5f};
}

inline void ExpectQuadCovers(const Varnix2DQuad& quad, float x, float y, float w, float h) {
    const ScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.x, x, 1e-5f) << quad.textureName;
    EXPECT_NEAR(r.y, y, 1e-5f) << quad.textureName;
    EXPECT_NEAR(r.width, w, 1e-5f) << quad.textureName;
    EXPECT_NEAR(r.height, h, 1e-5f) << quad.textureName;
}

// Texture names of this frame's quads, in draw order.
inline std::vector<std::string> DrawnTextures(const RecordingDrawManager& drawManager) {
    std::vector<std::string> names;
    for (const Varnix2DQuad& q : drawManager.GetQuads())
        names.push_back(q.textureName);
    return names;
}

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(100000);
        SetMousePosition(0.0f, 0.0f);
    }
    void TearDown() override {
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
    }

    // Quads of the next draws only.
    void NewFrame() { drawManager.BeginFrame(); }

    OIS::MouseEvent MouseEvent(int wheel = 0) {
        mouseState.Z.rel = wheel;
        return OIS::MouseEvent(nullptr, mouseState);
    }
    static OIS::KeyEvent Key(OIS::KeyCode key) { return OIS::KeyEvent(nullptr, key, 0); }

    RecordingDrawManager drawManager;
    OIS::MouseState mouseState;
};

} // namespace WidgetTest
