// A seat frame's level portrait: the levels, the still and movie names, the portrait layout and
// the level-up with its jingle and movie.
#include "avatar/PlayerFrameClass.h"

#include "app/PlayerRoster.h"
#include "avatar/SeatRecord.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "progress/AchievementStore.h"

namespace {

// Earned achievements from which each level 1..5 holds.
constexpr int kLevelThresholds[PlayerFrameClass::MaxLevel] = {0, 50, 150, 250, 355};

// By avatar type 0..3: the start of the still's name and the word of the level-up movies.
struct AvatarTypeWords {
    const char* stillPrefix;
    const char* movieWord;
};
// The avatar type is the index here, so the order of the rows is the numbering of the types: type
// 2 at level 3 gives "CatWomanLvl3.png".
constexpr AvatarTypeWords kAvatarTypeWords[] = {
    {"MummyLvl", "Mummy"},
    {"QuessalyLvl", "Quessaly"},
    {"CatWomanLvl", "CatWoman"},
    {"PharaohLvl", "Pharaoh"},
};
// Taken from the table itself, so an added row at once widens the range that IsKnownAvatarType
// accepts.
constexpr int kAvatarTypeCount = static_cast<int>(sizeof(kAvatarTypeWords) / sizeof(kAvatarTypeWords[0]));
// The still of a player without an avatar type 0..3, whatever the level.
constexpr const char* kFallbackStill = "PharaohLvl1.png";

// Portrait layout, in fractions of the screen height at scale 1.
constexpr float kPortraitRise = 0.08f;
constexpr float kPortraitBalanceOffset = 142.0f / 768.0f;
constexpr float kPortraitNameOffset = 107.0f / 768.0f;
// At rest the portrait has 0.6 of the frame's scale; the growth of 0.4 brings it to exactly 1.0 at
// the movie's middle.
constexpr float kPortraitRestScale = 0.6f;
constexpr float kPortraitGrowth = 0.4f;

bool IsKnownAvatarType(int type) {
    return type >= 0 && type < kAvatarTypeCount;
}

} // namespace

const char* const PlayerFrameClass::LevelStillFolder = "Offline/Shared/2010/PlayerFrames/CharacterLevelStills/";
const char* const PlayerFrameClass::LevelUpMovieFolder = "../../Offline/Shared/2010/PlayerFrames/LvlUpMovies/";
const char* const PlayerFrameClass::LevelUpSoundFile =
    "../../Offline/Shared/2010/PlayerFrames/Sounds/AvatarLevelUp.ogg";

// Each threshold reached overwrites the level, which works because the table rises: 160 passes 50
// and 150 and stays at level 3. The loop skips the first threshold, so a count below 50, even a
// negative one, gives level 1.
int LevelForAchievementCount(int count) {
    int level = 1;
    for (int i = 1; i < PlayerFrameClass::MaxLevel; ++i)
        if (count >= kLevelThresholds[i]) level = i + 1;
    return level;
}

// Needs an exact hit: 150 is a level-up, 151 is not. The threshold 0 is left out, since reaching
// level 1 is no rise.
bool IsLevelUpCount(int count) {
    for (int i = 1; i < PlayerFrameClass::MaxLevel; ++i)
        if (count == kLevelThresholds[i]) return true;
    return false;
}

// Without a store the count is 0, which is no level-up count; without a roster the store is asked
// about player -1.
int PlayerFrameClass::CountEarnedByCurrentPlayer() {
    AchievementStore* store = GetAchievementStore();
    if (!store) return 0;
    const PlayerRoster* roster = GetPlayerRoster();
    return store->CountEarned(roster ? roster->GetCurrentPlayerId() : -1);
}

// The -1 without a roster fails IsKnownAvatarType, so the name builders take their fallback
// instead of indexing the table.
int PlayerFrameClass::CurrentAvatarType() {
    const PlayerRoster* roster = GetPlayerRoster();
    return roster ? roster->GetCurrentAvatarType() : -1;
}

std::string PlayerFrameClass::GetLevelStillName() const {
    const int type = CurrentAvatarType();
    if (!IsKnownAvatarType(type)) return std::string(LevelStillFolder) + kFallbackStill;
    return std::string(LevelStillFolder) + kAvatarTypeWords[type].stillPrefix + std::to_string(level_) + ".png";
}

// The name is rebuilt only when the avatar type or the level differs from the pair it was built
// for, which spares the string work on each draw. The reference is to a member, and its text
// changes with the next rebuild.
const std::string& PlayerFrameClass::CachedLevelStillName() {
    const int type = CurrentAvatarType();
    if (type != stillAvatarType_ || level_ != stillLevel_) {
        stillName_ = GetLevelStillName();
        stillAvatarType_ = type;
        stillLevel_ = level_;
    }
    return stillName_;
}

// Reads level_ as the level being left, so it must run before the level is raised: type 1 at level
// 2 gives "Quessaly2to3.bik". At the top level or for an unknown type only the folder comes back,
// which names no movie.
std::string PlayerFrameClass::GetLevelUpMoviePath() const {
    const int type = CurrentAvatarType();
    if (level_ >= MaxLevel || !IsKnownAvatarType(type)) return LevelUpMovieFolder;
    return std::string(LevelUpMovieFolder) + kAvatarTypeWords[type].movieWord + std::to_string(level_) + "to" +
           std::to_string(level_ + 1) + ".bik";
}

// The seat number keeps movies of different seats on separate textures: seat 3 gets
// "LevelUpMovie3". A frame without a record shares the plain name with seat 0.
std::string PlayerFrameClass::GetLevelUpTextureName() const {
    const int seat = seat_ ? seat_->seatIndex : 0;
    return seat == 0 ? std::string("LevelUpMovie") : "LevelUpMovie" + std::to_string(seat);
}

void PlayerFrameClass::DrawPortrait(bool withTexts) {
    const float s = static_cast<float>(currentScale_);
    float t = 0.0f;
    float k = kPortraitRestScale * s;
    float y = centreY_;
    Varnix2DDrawOptions options;
    // The frame count is tested because it is the divisor below. When any of the tests fails, the
    // still is drawn in the movie's place.
    if (levelUpMovie_ && levelUpMovie_->IsPlaying() && levelUpMovie_->GetFrameCount() > 0) {
        // The movie rises and grows towards its middle and settles back at its end.
        float p =
            static_cast<float>(levelUpMovie_->GetCurrentFrame()) / static_cast<float>(levelUpMovie_->GetFrameCount());
        // Folds the progress into a rise and fall. At frame 75 of 100, p goes from 0.75 to 0.25
        // and t is 0.5, so at scale 1 the portrait is drawn at 0.8 and 0.04 of the screen height
        // above its centre.
        if (p > 0.5f) p = 1.0f - p;
        t = 2.0f * p;
        k = (kPortraitRestScale + kPortraitGrowth * t) * s;
        y = centreY_ - kPortraitRise * t;
        options.scale = k;
        levelUpMovie_->DrawAtPoint(VarnixPoint{centreX_, y}, &options, -1);
    } else if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        options.scale = k;
        draw->DrawImageAtPoint(CachedLevelStillName(), VarnixPoint{centreX_, centreY_}, &options, -1);
    }
    if (!withTexts) return;

    Varnix2DDrawOptions textOptions;
    textOptions.scale = s + kPortraitGrowth * t;
    if (balanceText_) {
        // The offset is multiplied by the portrait's current scale, so the text keeps its place
        // against the picture while it grows. At rest and scale 1 it lies 0.6 * 142 / 768, about
        // 0.11, from the centre.
        balanceText_->SetCentre(centreX_, y + k * kPortraitBalanceOffset);
        balanceText_->Draw(&textOptions, -1);
    }
    if (nameText_) {
        nameText_->SetCentre(centreX_, y + k * kPortraitNameOffset);
        nameText_->Draw(&textOptions, -1);
    }
}

// The movie is released one call after it stops playing; until then DrawPortrait already shows the
// still, because it asks IsPlaying itself. Jingle and movie end independently of each other.
void PlayerFrameClass::AdvanceLevelUp() {
    if (levelUpMovie_) {
        if (levelUpMovie_->IsPlaying())
            levelUpMovie_->Update();
        else
            levelUpMovie_.reset(); // ended, or never opened: the still shows again
    }
    if (levelUpSound_ && !levelUpSound_->IsPlaying()) levelUpSound_.reset();
}

void PlayerFrameClass::CheckLevelUp() {
    if (!IsHumanSeat()) return;
    const int count = CountEarnedByCurrentPlayer();
    if (!IsLevelUpCount(count)) return;

    // The old movie goes before the new one is opened, as both use the same texture name for this
    // seat.
    levelUpMovie_.reset();
    levelUpSound_.reset();

    levelUpSound_ = std::make_unique<VarnixSample>();
    levelUpSound_->OpenStream(LevelUpSoundFile, SoundGroupEffects);
    levelUpSound_->Play(100);

    // The movie goes from the level held so far to the next.
    levelUpMovie_ = std::make_unique<VarnixBinkVideo>();
    // When the movie cannot be opened it is not played, and the next AdvanceLevelUp drops it; the
    // jingle and the new level do not depend on it.
    if (levelUpMovie_->Open(GetLevelUpMoviePath(), GetLevelUpTextureName(), true)) levelUpMovie_->Play(false);

    // Must come after the movie path is built. With 50 achievements at level 1 the movie is
    // "1to2"; raising the level first would ask for "2to3".
    level_ = LevelForAchievementCount(count);
}
