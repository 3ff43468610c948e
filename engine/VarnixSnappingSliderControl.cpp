#include "engine/VarnixSnappingSliderControl.h"

VarnixSnappingSliderControl::VarnixSnappingSliderControl() {
    controlType_ = GUIControlSnappingSlider;
}

void VarnixSnappingSliderControl::SetStepCount(int count) {
    if (count >= 1 && count <= MaxStepCount) stepCount_ = count;
}

float VarnixSnappingSliderControl::EdgeOfStep(int index) const {
    const float low = GetRangeMin();
    // With a single step there is only one place: the start of the range.
    if (stepCount_ <= 1) return low;
    return low + (GetRangeMax() - low) * static_cast<float>(index) / static_cast<float>(stepCount_ - 1);
}

int VarnixSnappingSliderControl::GetStep() const {
    // Clamped before the conversion so that a puck placed far outside its range stays defined.
    float scaled = GetValue() * static_cast<float>(stepCount_);
    if (!(scaled > 0.0f)) return 0;
    if (scaled > static_cast<float>(stepCount_ - 1)) return stepCount_ - 1;
    return static_cast<int>(scaled);
}

void VarnixSnappingSliderControl::SetStep(int index) {
    if (index < 0 || index > stepCount_ - 1) return;
    SetPuckEdge(EdgeOfStep(index));
}

void VarnixSnappingSliderControl::Update() {
    VarnixSliderControl::Update();
    SetPuckEdge(EdgeOfStep(GetStep()));
}

bool VarnixSnappingSliderControl::MouseMoved(const OIS::MouseEvent&) {
    return IsInputEnabled() && dragging_;
}
