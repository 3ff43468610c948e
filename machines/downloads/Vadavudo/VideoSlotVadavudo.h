#pragma once
// VideoSlotVadavudo (game 231, download pack 10): a prison escape on five reels of three rows, 25 lines
// and 11 symbols. Reel-screen and bonus textures under "Downloads10/Vadavudo/Gfx/", movies and sounds
// under "../../Slots/Downloads/Downloads10/Vadavudo/"; the bonus's two digit fonts are the Hemberlin
// machine's ("../../Slots/Downloads/Downloads10/Hemberlin/Fonts/").
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
// Wilds pay on their own row when that pays more (a single Wild pays 2). Scatters pay anywhere: 3, 25
// or 100 total bets for three, four, five or more.
//
// The wall-breaking bonus (bonus game): a Bonus symbol on reels 1, 2 and 3 of a played line. The
// player steers a paddle with the mouse and breaks through a six-row wall with a ball to reach the key
// above it before a 140-second clock runs out. The prize starts at 1540 bets per line and, at every
// second of play, becomes 11 bets per line for each second left on the clock before that tick (never
// less than 30); it is frozen when the key is reached or the time is up. A lost ball costs 10 seconds.
//
// Money: the prize is the engine's bonus-game total; once the result is clicked away the evaluation of
// the spin that won it adds its "Bonus Paid:" record once. The developer's insta-spin and auto play
// play the bonus out at once on a clock of its own, the paddle put under the ball (the point of the
// paddle it meets drawn each time); leaving in the middle of the bonus (or while its trigger shows, or
// while the spin that wins it turns) plays it out the same way, never paying more than play could,
// and records the round as at its normal end.
//
// Files of the class: VideoSlotVadavudo.cpp (construction, tables, evaluation, trigger, statistics),
// ...Wall.cpp (the bonus: its clock, ball, paddle, wall and input), ...Drawing.cpp (the bonus screen),
// ...Loading.cpp (staged loading and release), ...Sounds.cpp (sound names, samples and the stinger);
// the tables in VideoSlotVadavudoTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the reel art of LoadStep
// (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line walk (EvaluateWalkedLine), the
// scatters anywhere (AddScatterAnywhereWin), the line bonus trigger and its record
// (CheckLineBonusTrigger, MakeBonusLineFeatureWin), the win sound (LargestSoundedWin), the engine sound
// cues (EngineSoundCue), the developer outcomes (CaldrexForcedStop), the one-of-thirteen spin message
// (PickSpinMessage), the 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the bonus round into the block at 88 with the session window shown
// again (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the
// bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Vadavudo/VideoSlotVadavudoTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One block of the wall: its hits left (0: broken), its rectangle (normalised) and its image.
struct VadavudoWallBlock {
    int32_t hitsLeft = 0;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int32_t imageIndex = 0;
};

class VideoSlotVadavudo
    : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum BlockBonusState : int32_t {
        BlockBonusIdle = 0,
        BlockBonusRules = 1,
        BlockBonusPlaying = 2,
        BlockBonusBallLost = 3,
        BlockBonusOver = 4,
    };

    // The machine's own samples.
    enum VadavudoSample : int {
        SampleBonusTrigFirst = 0, // 0..4
        SampleBonusMusic = 5,
        SampleBounceFirst = 6, // 6..14
        SampleBlockBreak = 15,
        SampleKey = 16,
        SampleLoseBall = 17,
        SampleNewBall = 18,
        SampleTimeUp = 19,
        SamplePaddleHit = 20,
        OwnSampleCount = 21,
    };

    static constexpr int32_t GameId = VideoSlotVadavudoTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVadavudoTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Vadavudo/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Vadavudo/Sounds/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads10/Hemberlin/Fonts/";
    static constexpr const char* ImageFolder = "Downloads10/Vadavudo/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads10/Vadavudo/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotVadavudo(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVadavudo() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotVadavudo"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // the engine's 25 lines and 3 pages, the bonus idle
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (CaldrexForcedStop's table).
    int GetForcedStop(int reel) override;
    // One of thirteen messages, one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotVadavudoTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotVadavudoTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotVadavudoTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotVadavudoTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotVadavudoTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotVadavudoTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotVadavudoTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The Bonus symbol on reels 1, 2 and 3 of a played line (wilds do not count).
    bool CheckBonusGameTrigger() override;
    // The bonus's record along the line of its trigger ("Bonus Paid:"); the engine's for the others.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the wall-breaking bonus (VideoSlotVadavudoWall.cpp) -----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // One update of the bonus screen at time `now` (ms), the mouse at `mouseX` (normalised).
    void UpdateBonusAt(uint32_t now, float mouseX);
    // The ball's motion for one frame at time `now`.
    void StepBall(uint32_t now);
    // The rest of the bonus at once (leaving, insta-spin, auto play): played out from where it stands
    // (PlayWallAtOnce), the round settled; the caller goes back to the reels.
    void PlayBonusAtOnce() override;
    // The game played out at once from where it stands (the developer's insta-spin, auto play and
    // leaving), the paddle steered for the player, until the key is reached or the time is up.
    void PlayWallAtOnce();
    static constexpr uint32_t AtOnceFrameMs = 16;
    static constexpr int AtOnceFrameLimit = 20000; // more than the clock and every lost ball's wait
    bool IsBonusRunning() const override { return bonusState_ != BlockBonusIdle; }
    // The collision tests of a block rectangle (normalised) against the ball as it stands.
    bool BallHitsBlockLeft(const VadavudoWallBlock& block) const;
    bool BallHitsBlockRight(const VadavudoWallBlock& block) const;
    bool BallHitsBlockTop(const VadavudoWallBlock& block) const;
    bool BallHitsBlockBottom(const VadavudoWallBlock& block) const;
    static float DegreesToRadians(float degrees) { return degrees * 0.017453292519944444f; }

    // --- sounds (VideoSlotVadavudoSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // A Bonus symbol landing while a trigger builds up on a played line: the next trigger sound.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotVadavudoLoading.cpp, ...Drawing.cpp) -------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    // For the developers' check that every control is seen: what the bonus waits for a click on.
    void RegisterWallControls();
    // The bonus screen's texture names, as loaded and unloaded (12 of them).
    static std::vector<std::string> BonusTextureNames();
    // A bonus image's full name under the bonus folder.
    static std::string BonusImage(const std::string& name);
    // The clock as drawn: minutes, and seconds in two digits ("2", "05" for 125 seconds).
    static std::string MinutesText(int32_t timeLeftMs);
    static std::string SecondsText(int32_t timeLeftMs);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetTimeLeftMs() const { return timeLeftMs_; }
    float GetBallX() const { return ballX_; }
    float GetBallY() const { return ballY_; }
    float GetBallVelocityX() const { return ballVelocityX_; }
    float GetBallVelocityY() const { return ballVelocityY_; }
    float GetBallSpeed() const { return ballSpeed_; }
    const float (&GetBallRect() const)[4] { return ballRect_; }
    const float (&GetPaddleRect() const)[4] { return paddleRect_; }
    const VadavudoWallBlock& GetBlock(int index) const { return wallBlocks_[index]; }
    bool IsKeyTaken() const { return keyTaken_ != 0; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);

protected:
    // The developer's insta-spin or auto play: the bonus does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    // A bounce sound, never the one before: drawn once per StepBall, played unless it still plays.
    void PlayBounce();
    // The ball at its serve: position, speed 0.390625, 45 degrees right and down.
    void ServeBall();
    void SetBallRect();
    void BuildWall();
    // The prize at a clock tick, from the seconds left before it.
    void TickPrize();
    void ShowResult(const std::string& image);
    // The bonus over: the music out, the cursor back, the round recorded, its win waiting for the
    // spin's evaluation.
    void SettleBonus();

    // --- the bonus -------------------------------------------------------------------------------------
    int32_t bonusState_ = BlockBonusIdle;
    float paddleRect_[4] = {};
    float ballRect_[4] = {};
    uint32_t ballLastStepTime_ = 0;
    float ballVelocityX_ = 0.0f, ballVelocityY_ = 0.0f, ballSpeed_ = 0.0f, ballX_ = 0.0f, ballY_ = 0.0f;
    VadavudoWallBlock wallBlocks_[VideoSlotVadavudoTables::WallBlockCount];
    int32_t timeLeftMs_ = 0;
    uint32_t lastTickTime_ = 0;
    // When the last ball was lost: the next is served a second later.
    uint32_t ballLostTime_ = 0;
    float keyRect_[4] = {};
    uint8_t keyTaken_ = 0;
    int32_t lastBounceSound_ = -1;
    // A bounce sound drawn in this StepBall (one draw a call); the paddle sound played this frame.
    int32_t bounceThisStep_ = -1;
    bool paddleSoundThisStep_ = false;

    // --- the bonus screen's pictures, fonts, texts and movie ------------------------------------------
    VarnixMovingTexture rulesPanel_, resultPanel_;
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> minutesText_;
    std::unique_ptr<VarnixTextArea> secondsText_;
    std::unique_ptr<VarnixTextArea> finalWinText_;
    std::unique_ptr<VarnixBinkVideo> keyMovie_;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
