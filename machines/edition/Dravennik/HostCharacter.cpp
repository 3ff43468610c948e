/*
 * Plays a host character's clips by group, choosing a random clip each time a group starts. Say
 * either starts a group at once or queues it, and Update, called with the elapsed seconds, ends
 * clips and moves on to the next group. The back of the queue is the group now playing, and newer
 * requests enter at the front. When the queue runs out the host goes idle, with silent idle clips
 * separated by random pauses.
 */
#include "machines/edition/Dravennik/HostCharacter.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"

namespace {

constexpr int IdleClipCount = 4;

// Indexes into HostCharacter::ClipNames.
enum Clip : int32_t {
    // The idle clips must stay first: ClipHasVoice treats indexes below IdleClipCount as silent.
    Idle1,
    Idle2,
    Idle3,
    Idle4,
    BonusTrigger,
    OhBoy7FreeSpins,
    SevenFreeSpins,
    Hi,
    WelcomeToMyGame,
    Bye,
    SeeYaNextTime,
    AwwNuthin,
    ThatsTooBad,
    ComeOnJustAnyWin,
    YouCanDoIt,
    Awesome,
    GoodJob,
    GoodSpin,
    NiceSpin,
    ThatsAGoodOne,
    ThereYaGo,
    Wow,
    GoodPick,
    RepayFreeSpinsAmount,
    Pick1,
    Pick2,
    Pick3,
    Pick4,
};

} // namespace

// Must keep the order of the Clip enum, as the name at a clip's index also forms the file name of
// its voice.
const char* const HostCharacter::ClipNames[ClipCount] = {
    "Dravennik_Idle1",           "Dravennik_Idle2",
    "Dravennik_Idle3",           "Dravennik_Idle4",
    "Dravennik_BonusTrigger",    "Dravennik_OhBoy7FreeSpins",
    "Dravennik_SevenFreeSpins",  "Dravennik_Hi",
    "Dravennik_WelcomeToMyGame", "Dravennik_Bye",
    "Dravennik_SeeYaNextTime",   "Dravennik_AwwNuthin",
    "Dravennik_ThatsTooBad",     "Dravennik_ComeOnJustAnyWin",
    "Dravennik_YouCanDoIt",      "Dravennik_Awesome",
    "Dravennik_GoodJob",         "Dravennik_GoodSpin",
    "Dravennik_NiceSpin",        "Dravennik_ThatsAGoodOne",
    "Dravennik_ThereYaGo",       "Dravennik_Wow",
    "Dravennik_GoodPick",        "Dravennik_RepayFreeSpinsAmount",
    "Dravennik_Pick1",           "Dravennik_Pick2",
    "Dravennik_Pick3",           "Dravennik_Pick4",
};

bool HostCharacter::ClipHasVoice(int clip) {
    return clip >= IdleClipCount && clip < ClipCount;
}

// The lists are in the order of the group numbers, and a clip may belong to several groups. The
// lists are static, so the returned reference stays valid.
const std::vector<int32_t>& HostCharacter::GroupClipIndexes(int group) {
    static const std::vector<int32_t> groups[GroupCount] = {
        {Idle1, Idle2, Idle3, Idle4},
        {BonusTrigger},
        {OhBoy7FreeSpins, SevenFreeSpins},
        {Hi, WelcomeToMyGame},
        {Bye, SeeYaNextTime},
        {AwwNuthin, ThatsTooBad},
        {ComeOnJustAnyWin, YouCanDoIt},
        {Awesome, GoodJob, GoodSpin, NiceSpin, ThatsAGoodOne, ThereYaGo, Wow},
        {Awesome, GoodJob, GoodPick, ThatsAGoodOne, ThereYaGo, Wow},
        {RepayFreeSpinsAmount, Awesome, GoodJob, GoodPick, ThatsAGoodOne, ThereYaGo, Wow},
        {Awesome, GoodJob, ThatsAGoodOne, ThereYaGo, Wow},
        {Pick1, Pick2, Pick3, Pick4},
    };
    // Returned for a group number out of range, so callers can loop over the result without a
    // test.
    static const std::vector<int32_t> none;
    return group >= 0 && group < GroupCount ? groups[group] : none;
}

HostCharacter::HostCharacter(bool withSound) : withSound_(withSound) {
    for (int g = 0; g < GroupCount; ++g)
        for (int32_t clip : GroupClipIndexes(g))
            groups_[g].PushBack(clip);
}

HostCharacter::~HostCharacter() = default;

void HostCharacter::Say(int group, bool interrupt) {
    if (group < 0 || group >= GroupCount) return;
    // An idle request also takes this path, which silences the host and drops whatever was
    // waiting.
    if (interrupt || group == IdleGroup || queue_.IsEmpty()) {
        Play(group);
        queue_.Clear();
    }
    // A group that has just started is queued as well, because Update removes the back entry when
    // its clip ends. Idle is left out, being the state of an empty queue.
    if (group != IdleGroup) queue_.PushFront(group);
}

void HostCharacter::NewIdleDelay() {
    idleClock_ = 0.0f;
    // Gives 5.0 to 15.0 seconds in steps of 0.1. A remainder of 37 gives 8.7.
    idleDelay_ = 5.0f + static_cast<float>(RandomUInt32() % 101u) * 0.1f;
}

void HostCharacter::Play(int group) {
    currentGroup_ = group;
    // Going idle starts with a pause, not a clip. Update starts the idle clip when the delay is
    // over.
    if (group == IdleGroup) {
        StopClip();
        NewIdleDelay();
        return;
    }
    PlayGroup(group);
}

void HostCharacter::StopClip() {
    // Releasing the voice here keeps an interrupted clip from talking over the next one.
    if (currentClip_ >= 0) voices_[currentClip_].reset();
    currentClip_ = -1;
    clipClock_ = 0.0f;
}

void HostCharacter::PlayGroup(int group) {
    if (group < 0 || group >= GroupCount || groups_[group].IsEmpty()) return;
    StopClip();
    const int32_t pick = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(groups_[group].Count()));
    currentClip_ = groups_[group].At(pick);
    clipClock_ = 0.0f;
    clipsStarted_.push_back(currentClip_);
    if (withSound_ && ClipHasVoice(currentClip_)) {
        voices_[currentClip_] = VarnixSample::OpenEffect(std::string(VoiceFolder) + ClipNames[currentClip_] + ".ogg");
        // If the voice could not be opened, the clip still runs, just without sound.
        if (voices_[currentClip_]) voices_[currentClip_]->Play(100);
    }
}

void HostCharacter::Update(float seconds) {
    if (currentGroup_ == IdleGroup) {
        if (currentClip_ < 0) {
            idleClock_ += seconds;
            // Calls PlayGroup directly, since Play would only begin another pause.
            if (idleClock_ >= idleDelay_) PlayGroup(IdleGroup);
        } else if (ClipEnded()) {
            StopClip();
            NewIdleDelay();
        }
    } else if (ClipEnded()) {
        // Removes the group that has just ended, so that Last is the oldest one still waiting.
        queue_.PopBack();
        if (!queue_.IsEmpty())
            Play(queue_.Last());
        else
            Play(IdleGroup);
    }
    if (currentClip_ >= 0) clipClock_ += seconds;
}

std::vector<int32_t> HostCharacter::GetQueue() const {
    std::vector<int32_t> values;
    // Works on a copy, so reading the entries leaves the live queue as it is.
    CursorList<int32_t> copy;
    queue_.CopyTo(copy);
    for (int32_t i = 0; i < copy.Count(); ++i)
        values.push_back(copy.At(i));
    return values;
}
