#pragma once
// A group of buttons drawn together. With the attention flash on, all its active buttons start
// flashing once nobody has pointed at any of them for a while, and stop the moment the mouse
// reaches one. The buttons are the palette's children (not owned).
#include "engine/VarnixGUIControl.h"

#include <cstdint>

class VarnixButton;
struct Varnix2DDrawOptions;

class VarnixButtonPalette : public VarnixGUIControl {
public:
    // Idle time after which the attention flash starts.
    static constexpr uint32_t AttentionDelayMs = 750;

    VarnixButtonPalette();
    ~VarnixButtonPalette() override = default;

    // The buttons' update, then the attention flash.
    void Update() override;

    using VarnixGUIControl::Draw;
    // Every button's VarnixButton::Draw in child order, while the palette is visible.
    virtual void Draw(const Varnix2DDrawOptions* options);
    virtual void AddButton(VarnixButton* button, bool atFront);
    virtual void RemoveButton(VarnixButton* button);

    void SetAttentionFlash(bool on, int periodMs);
    void StartFlashing();
    void StopFlashing();
    // The palette is visible and some button has the mouse over it.
    bool IsAnyButtonMouseOver() const;

    bool IsAttentionFlashOn() const { return attentionFlashOn_; }
    bool IsFlashing() const { return flashing_; }
    int GetFlashPeriod() const { return flashPeriod_; }

private:
    VarnixButton* ButtonAt(size_t index) const;
    bool SomeButtonHasMouseOver() const;
    void SetButtonsFlashing(bool on);

    bool attentionFlashOn_ = false;
    bool flashing_ = false;
    int flashPeriod_ = 500;
    uint32_t lastActivity_;
};
