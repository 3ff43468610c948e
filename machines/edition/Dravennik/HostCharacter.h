#pragma once
// HostCharacter: Dravennik, the figure beside the Dravennik machine's reels who greets the player
// and comments on the feature. Each line he can say is a group of clips (a movie and its voice);
// a request plays a clip of its group drawn with the generator, and while nothing is requested he
// plays an idle clip now and then (every 5 to 15 s).
//
// Requests wait their turn: Say(group) without interrupt while a line plays is queued and played
// after it, oldest first; with interrupt (or for the idle group, or when nothing is queued) it
// plays at once and the queue is emptied. The queue holds the group numbers, the newest at the
// front and the one playing at the tail.
//
// A clip plays for its length (its movie's length; clips without a movie last DefaultClipSeconds),
// counted by Update; its voice, when it has one, plays from the sound folder at volume 100. What
// the machine draws is the still image at the host's place and scale.
#include "machines/edition/mechanical/CursorList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class HostCharacter {
public:
    static constexpr int GroupCount = 12;
    static constexpr int ClipCount = 28;
    static constexpr int IdleGroup = 0;
    static constexpr float DefaultClipSeconds = 2.5f;

    // The groups the machine asks for.
    enum Group : int32_t {
        GroupIdle = 0,
        GroupBonusTrigger = 1,
        GroupFreeSpinsAwarded = 2,
        GroupGreeting = 3,
        GroupFarewell = 4, // never requested
        GroupMiss = 5,
        GroupEncouragement = 6,
        GroupPraiseSpin = 7,
        GroupCreditsPick = 8,
        GroupRepayPick = 9,
        GroupPickBonusWon = 10,
        GroupPickScreen = 11,
    };

    static constexpr const char* MovieFolder = "../../Slots/Quessaly/Dravennik/Bonus/Dravennik/";
    static constexpr const char* VoiceFolder = "../../Slots/Quessaly/Dravennik/Sounds/Bonus/DravennikVoice/";
    static constexpr const char* StillImage = "Quessaly/Dravennik/Bonus/Dravennik/Dravennik.png";

    // The 28 clip names (movie and voice base names); the four idle clips have no voice.
    static const char* const ClipNames[ClipCount];
    static bool ClipHasVoice(int clip);
    // The clips of each group, as indexes into ClipNames.
    static const std::vector<int32_t>& GroupClipIndexes(int group);

    // withSound: make a voice sample for a clip on its first use (off in tests without a device).
    explicit HostCharacter(bool withSound = true);
    ~HostCharacter();
    HostCharacter(const HostCharacter&) = delete;
    HostCharacter& operator=(const HostCharacter&) = delete;

    void Say(int group, bool interrupt = false);
    void Play(int group);
    void PlayGroup(int group);
    void Update(float seconds);

    void SetPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    void SetScale(float scale) { scale_ = scale; }
    void SetClipSeconds(float seconds) { clipSeconds_ = seconds; }

    // --- read access -------------------------------------------------------------------------------------
    int GetCurrentGroup() const { return currentGroup_; }
    // The clip playing (an index into ClipNames), -1 for none.
    int GetCurrentClip() const { return currentClip_; }
    std::string GetCurrentClipName() const { return currentClip_ >= 0 ? ClipNames[currentClip_] : std::string(); }
    float GetIdleDelay() const { return idleDelay_; }
    float GetIdleClock() const { return idleClock_; }
    float GetX() const { return x_; }
    float GetY() const { return y_; }
    float GetScale() const { return scale_; }
    // The queue from the front (newest) to the tail (playing).
    std::vector<int32_t> GetQueue() const;
    // Every clip started, in order (for the rules' tests and the developer log).
    const std::vector<int32_t>& GetClipsStarted() const { return clipsStarted_; }

private:
    bool ClipEnded() const { return currentClip_ < 0 || clipClock_ >= clipSeconds_; }
    void StopClip();
    void NewIdleDelay();

    bool withSound_;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float scale_ = 0.7f;
    float idleDelay_ = 5.0f;
    float idleClock_ = 0.0f;
    float clipClock_ = 0.0f;
    float clipSeconds_ = DefaultClipSeconds;
    int32_t currentGroup_ = 0;
    int32_t currentClip_ = -1;
    CursorList<int32_t> queue_;
    CursorList<int32_t> groups_[GroupCount];
    std::unique_ptr<VarnixSample> voices_[ClipCount];
    std::vector<int32_t> clipsStarted_;
};
