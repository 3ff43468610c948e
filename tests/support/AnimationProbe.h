#pragma once
// A machine with its sprite animations (symbol frames and movies, logo, panels) in reach of a test
// by index. A probe that needs nothing more is this as it is; one that does derives from it.
#include "engine/SpriteAnimation.h"

template <class Machine> class AnimationProbe : public Machine {
public:
    using Machine::Machine;
    const SpriteAnimation& Animation(int i) const { return this->animations_[i]; }
};
