#pragma once
// One seat frame: the small block a screen shows at a fixed place for one seated player, with a
// picture of the player, the player's name and the seat's balance.
//
// A frame is built in portrait mode. There a human player's seat shows a level portrait: a
// still chosen by the current player's avatar type and level (the level follows the number of
// achievements the current player has earned), replaced by a level-up movie with a jingle when
// that number stops on a level threshold; a computer player's seat shows a randomly chosen
// avatar icon in a frame border (the framed layout). In live mode (with the avatar cache on and
// a scene from the renderer) the picture is the player's 3D avatar, filmed by the frame's own
// camera into a 512 x 512 texture: it idles, turns its head now and then, cheers or sulks after
// a spin and sits down and stands up.
//
// Files: PlayerFrameClass.cpp (building, per-frame steps, drawing, events),
// PlayerFrameClassPortrait.cpp (levels, the portrait layout and the level-up) and
// PlayerFrameClassLive.cpp (the live avatar).
#include "engine/VarnixInputListener.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre {
class Camera;
class RenderTarget;
} // namespace Ogre

class Casino3DCharacter;
class SeatFrameScene;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct SeatRecord;
struct VarnixColour;

// The level for a number of earned achievements: 1 from 0 (and below), 2 from 50, 3 from 150,
// 4 from 250, 5 from 355.
int LevelForAchievementCount(int count);
// True exactly at the thresholds 50, 150, 250 and 355.
bool IsLevelUpCount(int count);

class PlayerFrameClass : public VarnixInputListener {
public:
    // Event types of OnEvent.
    enum SeatEvent : int {
        SeatEventToggleResult = 0,
        SeatEventShowResult = 1,
        SeatEventShowBalance = 2,
        SeatEventBalanceChanged = 3,
        SeatEventWon = 4,
        SeatEventLost = 5,
        SeatEventSitOut = 6,
        SeatEventSitIn = 7,
        SeatEventLookLeft = 8,
        SeatEventLookRight = 9,
        SeatEventLookAhead = 10,
        SeatEventHighlight = 11,
        SeatEventEndHighlight = 12,
        SeatEventCheckLevel = 13,
    };

    static constexpr double StartScale = 0.8;
    static constexpr double HighlightedScale = 1.1;
    static constexpr float HighlightPulseMs = 150.0f;
    // From this balance on (cents) the balance text uses the small font.
    static constexpr int64_t SmallFontFromCents = 10000000000LL;
    static constexpr int MaxLevel = 5;

    static const char* const LargeFontFile;
    static const char* const SmallFontFile;
    static const char* const LevelStillFolder;
    static const char* const LevelUpMovieFolder;
    static const char* const LevelUpSoundFile;

    // The frame's centre (fractions of the 1024 x 768 screen), its base scale, the side flag
    // (kept, it changes nothing drawn) and the seat, which stays with its owner. Portrait mode,
    // current scale 0.8, level 0; nothing is loaded until Build.
    PlayerFrameClass(float x, float y, double baseScale, uint8_t sideFlag, SeatRecord* seat);
    // Removes the picture's texture, frees fonts, texts, the scene, the level-up movie and sound.
    ~PlayerFrameClass() override;

    // Picture, fonts, balance and name texts, rectangles.
    void Build();
    // Per frame: texts, current scale from the highlight, the level-up movie and sound.
    void Advance(float seconds);
    // The portrait layout (human seat, portrait mode, level above 0) or the framed layout.
    void Draw();
    // The picture part alone: the portrait's still or movie for a human seat in portrait mode,
    // the framed picture otherwise.
    void DrawPicture();
    // One of the SeatEvent types; any other type does nothing.
    void OnEvent(int type);

    // The still of the frame's level for the current player's avatar type (a texture name).
    std::string GetLevelStillName() const;
    // The level-up movie from the frame's level to the next, for the current player's avatar
    // type; the folder alone when there is none (level 5, or no avatar type 0..3).
    std::string GetLevelUpMoviePath() const;
    // Plays the level-up when the current player's earned-achievement count stops on a threshold.
    void CheckLevelUp();
    // The frame's live avatar, if it belongs to that player, is given up (unloaded, not deleted).
    void DetachCharacter(int playerId);
    // Frames start in portrait mode; a frame switched to live mode before Build shows its
    // player's live avatar.
    void SetPortraitMode(bool portrait) { portraitMode_ = portrait ? 1 : 0; }

    // The rectangle (dx, dy, w, h) around the centre at factor k: w k by h k, its top-left corner
    // at (x + k dx - w k / 2, y + k dy - h k / 2).
    VarnixRect ScaleRect(const VarnixRect& rect, double k) const;

    // --- state, for the owner and tests --------------------------------------------------------
    float GetX() const { return centreX_; }
    float GetY() const { return centreY_; }
    double GetCurrentScale() const { return currentScale_; }
    double GetBaseScale() const { return baseScale_; }
    uint8_t GetSideFlag() const { return sideFlag_; }
    SeatRecord* GetSeat() const { return seat_; }
    bool IsPortraitMode() const { return portraitMode_ != 0; }
    bool IsHighlighted() const { return highlighted_ != 0; }
    bool IsPulseRunning() const { return pulseRunning_ != 0; }
    uint32_t GetPulseStart() const { return pulseStart_; }
    bool IsSatOut() const { return satOut_ != 0; }
    bool IsResultDisplayOn() const { return resultDisplay_ != 0; }
    int GetLevel() const { return level_; }
    const std::string& GetPictureName() const { return pictureName_; }
    VarnixTextArea* GetBalanceText() const { return balanceText_.get(); }
    VarnixTextArea* GetNameText() const { return nameText_.get(); }
    VarnixBitmapFont* GetLargeFont() const { return largeFont_.get(); }
    VarnixBitmapFont* GetSmallFont() const { return smallFont_.get(); }
    VarnixBinkVideo* GetLevelUpMovie() const { return levelUpMovie_.get(); }
    VarnixSample* GetLevelUpSound() const { return levelUpSound_.get(); }
    SeatFrameScene* GetScene() const { return scene_.get(); }
    Casino3DCharacter* GetLiveAvatar() const { return liveAvatar_; }
    int GetHeadTarget() const { return headTarget_; }
    uint32_t GetHeadTurnDelay() const { return headTurnDelay_; }
    uint32_t GetLastHeadTurn() const { return lastHeadTurn_; }
    int GetHeadPosition() const { return headPosition_; }
    Ogre::RenderTarget* GetRenderTarget() const { return renderTarget_; }
    Ogre::Camera* GetCamera() const { return camera_; }
    // The texture the level-up movie plays into: "LevelUpMovie" for seat 0, with the seat index
    // behind it for the other seats, so two frames' movies never share a texture.
    std::string GetLevelUpTextureName() const;

    static const VarnixRect PictureRect;
    static const VarnixRect BorderRect;
    static const VarnixRect PlateRect;

private:
    bool IsHumanSeat() const;
    // AchievementStore::CountEarned for the current player; 0 without a store.
    static int CountEarnedByCurrentPlayer();
    // The current player's avatar type (0..3), -1 without one or without a roster.
    static int CurrentAvatarType();
    bool UsesPortraitLayout() const;
    // Step 1 of Build: the scene, and the picture's name and the seat's identity from a
    // temporary character; the level for a human seat in portrait mode.
    void SetUpPicture();
    void LoadFonts();
    void CreateTexts();
    // The balance text for the display in force; `white` also paints it white (types 0 to 2).
    void RedrawBalance(bool white);
    void SetBalanceFont(int64_t shownAmount);
    // The next pulse start for a highlight change: now, or mirrored when a pulse is running.
    uint32_t NextPulseStart(uint32_t now) const;
    void UpdateScale(uint32_t now);
    void DrawFramedLayout();
    void DrawFramedPicture();
    void DrawTextsFramed();
    // Portrait layout: step 1 (still or movie), then the texts when `withTexts`.
    void DrawPortrait(bool withTexts);
    // The level still's texture name for the current level and avatar type, made again only
    // when either changed (drawing allocates nothing).
    const std::string& CachedLevelStillName();
    void AdvanceLevelUp();

    // --- the live avatar (PlayerFrameClassLive.cpp) ---
    // The frame-picture and frame-animation switches of the current player are both on.
    static bool LiveSwitchesOn();
    static bool FrameAnimationSwitchOn();
    bool IsLive() const;
    // Step 1 of Build in live mode: the avatar, its idle, the texture, the camera, the first picture.
    void SetUpLiveAvatar();
    void CreateCameraAndFilm();
    // End of Build: a frame that is not animated keeps its picture and needs no camera.
    void DropCameraIfStill();
    // Advance: the camera again once both switches are on, and the avatar's animations.
    void AdvanceLiveAvatar(float seconds);
    void RestartIdleIfStopped();
    void TurnHead(uint32_t now);
    void PlayGesture(bool won);
    void PlaySitAnimation(bool sitDown);
    // The picture of a player who sits out is drawn while the sit-down still plays.
    bool ShowsSatOutAvatar() const;
    void ReleaseLiveAvatar();

    float centreX_;
    float centreY_;
    VarnixRect pictureRect_;
    VarnixRect borderRect_;
    VarnixRect plateRect_;
    double currentScale_ = StartScale;
    SeatRecord* seat_;
    std::unique_ptr<SeatFrameScene> scene_;
    // The live avatar's slots (filled by the live-avatar code; empty in portrait mode).
    Ogre::RenderTarget* renderTarget_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Casino3DCharacter* liveAvatar_ = nullptr; // owned by the character registry
    int32_t headTarget_ = 1;                  // 0 left, 1 ahead, 2 right
    int32_t headPosition_ = 1;
    uint32_t headTurnDelay_ = 0;
    uint32_t lastHeadTurn_ = 0;
    uint8_t resultDisplay_ = 0;
    std::unique_ptr<VarnixTextArea> balanceText_;
    std::unique_ptr<VarnixTextArea> nameText_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::string pictureName_;
    uint8_t pulseRunning_ = 0;
    uint32_t pulseStart_ = 0;
    uint8_t highlighted_ = 0;
    uint8_t sideFlag_;
    uint8_t satOut_ = 0;
    double baseScale_;
    uint8_t portraitMode_ = 1;
    std::unique_ptr<VarnixBinkVideo> levelUpMovie_;
    std::unique_ptr<VarnixSample> levelUpSound_;
    int32_t level_ = 0;

    std::string stillName_; // CachedLevelStillName
    int32_t stillLevel_ = -1;
    int32_t stillAvatarType_ = -2;
};
