#pragma once
// A slider whose puck snaps to one of N evenly spaced positions (denomination slider, reel-stop
// sliders). It sends no events: owners read GetStep when they need the position.
#include "engine/VarnixSliderControl.h"

class VarnixSnappingSliderControl : public VarnixSliderControl {
public:
    static constexpr int MaxStepCount = 999;

    VarnixSnappingSliderControl();
    ~VarnixSnappingSliderControl() override = default;

    // The plain slider's update, then the puck jumps to the position whose N-th of the range it
    // is in.
    void Update() override;
    // Takes the move while dragging; no event and no wheel.
    bool MouseMoved(const OIS::MouseEvent& e) override;

    // Accepted for 1..999, otherwise ignored.
    virtual void SetStepCount(int count);
    int GetStepCount() const { return stepCount_; }
    // Ignored outside 0..N-1.
    void SetStep(int index);
    int GetStep() const;

private:
    float EdgeOfStep(int index) const;

    int stepCount_ = 11;
};
