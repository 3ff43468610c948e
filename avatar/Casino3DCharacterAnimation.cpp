// The three animation channels of a character: starting, queueing, interrupting, turning round,
// holding and stopping animations, and advancing them once per frame.
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterAnimationDriver.h"

namespace {

uint32_t ChannelIndex(uint32_t channel) {
    return channel < static_cast<uint32_t>(Casino3DCharacter::ChannelCount)
               ? channel
               : static_cast<uint32_t>(Casino3DCharacter::ChannelCount - 1);
}

} // namespace

float Casino3DCharacter::GetAnimationSpeed(const std::string& name) const {
    if (name == "Walk_Cycle") return 1.5f;
    if (name == "Table_IdleStill") return IdleTableSpeed;
    if (name == "Table_Applaud") return 1.75f;
    return 1.0f;
}

bool Casino3DCharacter::IsChannelPlaying(uint32_t channel) const {
    return ChannelStates[ChannelIndex(channel)] != nullptr;
}

void Casino3DCharacter::PlayAnimation(const std::string& name, bool loop, bool interrupt, bool queue, bool reverse,
                                      uint32_t channel, bool holdAtEnd, float startFraction) {
    CharacterAnimationDriver* driver = CharacterAnimationDriver::Get();
    if (!SceneNode || !driver) return;
    const uint32_t c = ChannelIndex(channel);

    if (ChannelStates[c]) {
        if (interrupt) {
            // The name and flags stay until the new animation sets them.
            driver->SetEnabled(ChannelStates[c], false);
            ChannelStates[c] = nullptr;
        } else if (queue) {
            // The playing animation ends at its next pass of the end; then the queue goes on.
            driver->SetLoop(ChannelStates[c], false);
            ChannelQueues[c].push_back(QueuedAnimation{name, reverse, false});
            return;
        } else {
            return;
        }
    }

    Ogre::AnimationState* state = driver->GetState(*this, name);
    ChannelStates[c] = state;
    ChannelAnimationNames[c] = name;
    driver->SetEnabled(state, true);
    ChannelReverse[c] = reverse;
    ChannelHoldAtEnd[c] = holdAtEnd;
    // The loop flag first: a looping state would wrap a start at its very end round to 0.
    driver->SetLoop(state, loop);
    const float length = driver->GetLength(state);
    driver->SetTimePosition(state, reverse ? length - length * startFraction : length * startFraction);
}

void Casino3DCharacter::StopChannel(uint32_t channel) {
    const uint32_t c = ChannelIndex(channel);
    if (ChannelStates[c]) {
        if (CharacterAnimationDriver* driver = CharacterAnimationDriver::Get())
            driver->SetEnabled(ChannelStates[c], false);
    }
    ChannelStates[c] = nullptr;
    ChannelAnimationNames[c].clear();
    ChannelReverse[c] = false;
    ChannelHoldAtEnd[c] = false;
    ChannelQueues[c].clear();
}

void Casino3DCharacter::StopAllChannels() {
    for (uint32_t c = 0; c < static_cast<uint32_t>(ChannelCount); ++c)
        StopChannel(c);
}

void Casino3DCharacter::Update(float seconds) {
    CharacterAnimationDriver* driver = CharacterAnimationDriver::Get();
    // A character that stands for a picture moves only when it was loaded on purpose (ForceLoad,
    // as a seat frame's live avatar is).
    if (!driver || !SceneNode || (ShowIconOnly && !ForceLoad) || driver->IsBodyHidden(*this)) return;
    if (NameTag) driver->UpdateNameTag(*this);

    AnimationTimeAccumulator += seconds;
    if (AnimationTimeAccumulator < 0.0f) return;
    for (int c = 0; c < ChannelCount; ++c) {
        Ogre::AnimationState* state = ChannelStates[c];
        if (!state) continue;
        float delta = GetAnimationSpeed(ChannelAnimationNames[c]) * AnimationTimeAccumulator;
        if (ChannelReverse[c]) delta = -delta;
        driver->AddTime(state, delta);

        const float time = driver->GetTimePosition(state);
        const bool finished = ChannelReverse[c] ? time <= 0.0f : time >= driver->GetLength(state);
        if (!finished) continue;
        if (ChannelHoldAtEnd[c] && ChannelQueues[c].empty()) continue; // stays on its last frame

        driver->SetEnabled(state, false);
        ChannelStates[c] = nullptr;
        ChannelReverse[c] = false;
        if (ChannelQueues[c].empty()) continue;

        const QueuedAnimation next = ChannelQueues[c].front();
        ChannelQueues[c].pop_front();
        Ogre::AnimationState* nextState = driver->GetState(*this, next.Name);
        ChannelStates[c] = nextState;
        ChannelAnimationNames[c] = next.Name;
        driver->SetEnabled(nextState, true);
        ChannelReverse[c] = next.Reverse;
        ChannelHoldAtEnd[c] = next.HoldAtEnd;
        driver->SetLoop(nextState, false);
        driver->SetTimePosition(nextState, next.Reverse ? driver->GetLength(nextState) : 0.0f);
    }
    AnimationTimeAccumulator = 0.0f;
}
