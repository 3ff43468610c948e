#pragma once
// VideoSlotPestrova (game 117, download pack 08): a bowling alley on five reels of three rows, 25
// lines and eight symbols. Textures under "Downloads08/Pestrova/Gfx/", sounds under
// "../../Slots/Downloads/Downloads08/Pestrova/Sounds/".
//
// Lines: runs from reel 1. The wild stands in for the plain symbols, never for Spare or Strike, and
// leading wilds pay on their own row when that pays more (only five of them pay: 4000 a credit).
// A line symbol's win that a wild helped make raises the engine's wild-win flag.
//
// The bowling bonus game: a run of three or more Strikes (tested first) or Spares from reel 1 on a
// played line, wilds never counting. Ten frames of one roll each (0 to 10 pins, drawn at the click),
// then one to three multiplier rolls (1 to 10 pins; 3, 4 or 5 of the trigger symbol give 1, 2 or 3
// rolls, a Spare run deciding over a Strike run). A star on a pin before a roll (30 in 100) counts
// the roll twice when that pin falls. The win is bet per line x multiplier x the frames' total.
//
// Money: the bonus win is the engine's bonus-game total; the evaluation that ends the bonus (the
// spin that triggered it) adds its "Bonus Paid:" record once. Leaving in the middle of the bonus
// plays the rolls still due at once, with the same draws as clicked rolls, and pays the result with
// the spin; leaving while the trigger shows opens the bonus and plays all of it that way. The
// developer's insta-spin plays the bonus the same way.
//
// Files of the class: VideoSlotPestrova.cpp (construction, tables, symbols, evaluation, trigger,
// feature record, developer outcomes, sounds, statistics, leaving), ...Bonus.cpp (the bowling game's
// rules, timing and input), ...Loading.cpp (staged loading, release, the reel overlay and the bonus
// screen's drawing).
#include "machines/downloads/Pestrova/VideoSlotPestrovaTables.h"
#include "engine/MoveableItem.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoSlotPestrova : public VideoSlotMachine {
public:
    enum PestrovaBonusState : int32_t {
        PestrovaBonusIdle = 0,
        PestrovaBonusAiming = 1,
        PestrovaBonusRolling = 2,
        PestrovaBonusPinsFalling = 3,
        PestrovaBonusScoring = 4,
        PestrovaBonusStarHit = 5,
        PestrovaBonusFinished = 6,
    };

    static constexpr int32_t GameId = VideoSlotPestrovaTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotPestrovaTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads08/Pestrova/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Pestrova/Sounds/";
    // A pixel of the 1024 x 768 screens as a screen fraction.
    static constexpr float Px(float x) { return x / 1024.0f; }
    static constexpr float Py(float y) { return y / 768.0f; }
    static constexpr uint32_t AnimationStepMs = 67; // a ball or pin step needs more than this
    static constexpr uint32_t StarFrameMs = 100;    // a star frame needs more than this
    static constexpr uint32_t StarHitMs = 1000;     // the star flies to its cell
    static constexpr uint32_t StarFlightMs = 750;
    static constexpr uint32_t RollBlinkMs = 500;
    static constexpr uint32_t AimSweepMs = 500;
    static constexpr uint32_t FirstAimMs = 250;
    static constexpr uint32_t BallDriftMs = 1005;

    VideoSlotPestrova(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPestrova() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Pestrova"; }

    // --- tables ----------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // The placeholder machines' outcomes (CaldrexForcedStop).
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotPestrovaTables::SymbolWild>(symbol); }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return VideoSlotPestrovaTables::IsBowlingSymbol(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotPestrovaTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    // The symbol of the last trigger: Strike (6) or Spare (5).
    int GetBonusGameSymbol() override { return bonusSymbol_; }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotPestrovaTables::SymbolWild>(); }

    // --- evaluation ------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays. The bonus played for the spin on the reels is paid here with it, once (and
    // played out at once first when the player leaves in its middle).
    void EvaluateScatters() override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A Strike run of three or more from reel 1 on a played line, else a Spare run; sets the bonus
    // symbol.
    bool CheckBonusGameTrigger() override;
    // For Strike or Spare: a payline record on that symbol's best line with its run, the bonus win
    // (its low 32 bits) and "Bonus Paid:" + the whole win; an empty record for other symbols.
    WinRecord MakeFeatureWin(int symbol) override;
    // The longest run of `symbol` from reel 1 on a played line, wilds not counting.
    int RunOnBestLine(int symbol);

    // --- the bowling bonus game (VideoSlotPestrovaBonus.cpp) ----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    // The callback of the bonus panel: a left release goes on to OnBonusInput.
    static void PestrovaBonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A left release at a point of the 1024 x 768 screen: a roll on the roll button while aiming,
    // the collect anywhere once finished.
    void ClickAt(float px, float py);
    void ResetStar();
    bool CheckStarHit();
    void MarkStarHit() { starHit_ = true; }
    // True when the pin (index 0..9) falls in a roll of `pins` in fall pattern `layout`.
    static bool IsPinDown(int pins, int layout, int pin);
    static bool IsInRollButton(float px, float py);
    // Bet per line x multiplier x the frames' total: what the bonus pays as it stands.
    int64_t CurrentBonusWin() const;
    // The rest of the bonus at once (leaving, insta-spin): every roll still due drawn and booked as
    // a clicked roll is, then the win settled (SettleBonus); the caller goes back to the reels.
    void PlayBonusAtOnce();

    // --- loading, release and drawing (VideoSlotPestrovaLoading.cpp) -----------------------------
    // The engine's stages to 20, then one a frame from 25 to 95: the reel art, the symbol frames,
    // the grid, and from 50 the bonus game's panel, fonts, texts and textures.
    void LoadStep() override;
    void LoadBonusStep();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    // The grid over the reels, then the animated winning symbols above it.
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int, int, int) override {}
    void DrawBonusGameScreen() override;
    static constexpr const char* BonusPanelName = "PestrovaBonusRoundInputPanel";
    static constexpr int PinAnimationSets = 15; // 0..5 and 10 pins, and 6..9 pins in two patterns
    // The pin animation of a roll of `pins` in fall pattern `layout`, and the name of its frame
    // 1..7 ("pins0.01.jpg", "pins05.03.jpg", "pins062.07.jpg").
    static int PinAnimationSet(int pins, int layout);
    static std::string PinAnimationFrameName(int pins, int layout, int frame);
    const std::string& GetGridImage() const { return gridImage_; }

    // --- sounds ----------------------------------------------------------------------------------
    // The engine's samples, then the machine's 18: five chimes, the bonus music, eleven pin hits
    // and the star's sound.
    void LoadSounds() override;
    void ReleaseSounds() override;
    // The trigger chimes: one step a reel while a Strike (else Spare) line builds from reel 1.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest line win's symbol sound; a wild's clears the wild-win flag.
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- statistics: the 112-byte record of one bonus block ---------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- leaving ---------------------------------------------------------------------------------
    // The engine asks while it settles (after landing a spin still turning and opening a trigger on
    // show): the bowling under way played out at once (FinishBonusAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // The rest of the bowling at once and the reels shown again (the insta-spin and leaving).
    void FinishBonusAtOnce();

    // --- read access for tests and tools ---------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    bool IsBonusRunning() const { return bonusRunning_; }
    bool IsBonusAwarded() const { return bonusAwarded_; }
    int32_t GetFramesLeft() const { return framesLeft_; }
    int32_t GetBonusRollsLeft() const { return bonusRollsLeft_; }
    int32_t GetFrameScore(int frame) const {
        return frame >= 0 && frame < VideoSlotPestrovaTables::FrameCount ? frameScores_[frame] : 0;
    }
    int32_t GetFrameIndex() const { return frameIndex_; }
    int32_t GetScoreTotal() const { return scoreTotal_; }
    int32_t GetMultiplier() const { return multiplier_; }
    bool IsFirstBonusRoll() const { return firstBonusRoll_; }
    int32_t GetPinsDown() const { return pinsDown_; }
    int32_t GetPinLayout() const { return pinLayout_; }
    int32_t GetBallStep() const { return ballStep_; }
    int32_t GetPinStep() const { return pinStep_; }
    bool IsRollBlink() const { return rollBlink_; }
    bool IsStarShown() const { return starShown_; }
    bool IsStarHit() const { return starHit_; }
    int32_t GetStarPin() const { return starPin_; }
    int32_t GetStarFrame() const { return starFrame_; }
    bool IsStarDouble() const { return starDouble_; }
    bool IsAimMovingLeft() const { return aimMovingLeft_; }
    float GetAimX() const { return aimMarker_.x; }
    float GetBallDriftX() const { return ballDrift_.x; }
    float GetBallTargetX(int pins, int layout) const { return ballTargetX_[pins][layout]; }

protected:
    // The bowling game's steps, shared by the timed play and the play at once.
    void Roll(bool sounded); // the roll's draws; the ball starts rolling
    void PinsFallen();       // the star's test after the pins: a star hit or the scoring
    void EndStarHit();       // the star has flown: the roll counts twice
    void BookRoll();         // the roll into its frame or the multiplier
    void BookMultiplierRoll();
    void EnterAiming();
    // The bonus over: its win set aside for the spin's evaluation and the round recorded, once.
    void SettleBonus();
    void CollectBonus();
    bool Insta() const { return developerMode_ && instaSpin_; }

    int32_t bonusSymbol_ = VideoSlotPestrovaTables::SymbolStrike;
    int32_t bonusState_ = PestrovaBonusIdle;
    int32_t framesLeft_ = 0;
    int32_t bonusRollsLeft_ = 0;
    int32_t frameScores_[VideoSlotPestrovaTables::FrameCount] = {};
    int32_t frameIndex_ = 0;
    int32_t scoreTotal_ = 0;
    int32_t multiplier_ = 1;
    bool firstBonusRoll_ = true;
    int32_t pinsDown_ = 0;
    int32_t pinLayout_ = 0;
    int32_t ballStep_ = 0;
    uint32_t ballStepTime_ = 0;
    int32_t pinStep_ = 0;
    uint32_t pinStepTime_ = 0;
    bool rollBlink_ = false;
    uint32_t rollBlinkTime_ = 0;
    bool starShown_ = false;
    bool starHit_ = false;
    int32_t starPin_ = -1;
    int32_t starFrame_ = 0;
    uint32_t starFrameTime_ = 0;
    bool starDouble_ = false;
    MoveableItem aimMarker_;
    bool aimMovingLeft_ = true;
    float aimLeftX_ = 0.0f;
    float aimRightX_ = 0.0f;
    MoveableItem ballDrift_;
    float ballTargetX_[VideoSlotPestrovaTables::MaxPins + 1][2] = {};
    MoveableItem starMover_;
    bool bonusRunning_ = false; // from the start of a bonus until its win is settled
    bool bonusAwarded_ = false; // the bonus is over and its win waits for the spin's evaluation

    // Art, fonts and texts of the bonus screen (full texture names, kept to unload them by name).
    std::string gridImage_;
    std::string backgroundImage_, pinBoxImage_, clickToContinueImage_, endBoxImage_, multiplierBoxImage_;
    std::string scoreBoxImage_, rollButtonImage_, rollButtonBlinkImage_, bottomWordingImage_;
    std::string currentAmountImage_, borderImage_, multiplierBallImage_;
    std::string rollBadgeImages_[3]; // 1, 2 and 3 multiplier rolls to come
    std::string pinNumberImages_[VideoSlotPestrovaTables::PinCount];
    std::string starImages_[VideoSlotPestrovaTables::StarFrames];
    std::string alleyStartImage_;
    std::string alleyImages_[VideoSlotPestrovaTables::BallSteps];
    std::string ballStartImage_;
    std::string ballImages_[VideoSlotPestrovaTables::BallSteps];
    std::string pinImages_[PinAnimationSets][VideoSlotPestrovaTables::PinAnimationFrames];
    std::unique_ptr<VarnixBitmapFont> endFont_;
    std::unique_ptr<VarnixBitmapFont> topFont_;
    std::unique_ptr<VarnixBitmapFont> bottomFont_;
    std::unique_ptr<VarnixTextArea> currentAmountText_;
    std::unique_ptr<VarnixTextArea> frameNumberTexts_[VideoSlotPestrovaTables::FrameCount];
    std::unique_ptr<VarnixTextArea> frameScoreTexts_[VideoSlotPestrovaTables::FrameCount];
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixTextArea> endScoreText_;
    std::unique_ptr<VarnixTextArea> endMultiplierText_;
    std::unique_ptr<VarnixTextArea> endWinText_;

    // The reel-stop chimes (1..5), the bonus music, the pin hits (0..10 pins) and the star's sound;
    // opened by LoadSounds (empty without it).
    std::unique_ptr<VarnixSample> triggerChimes_[5];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> pinHits_[VideoSlotPestrovaTables::MaxPins + 1];
    std::unique_ptr<VarnixSample> scoreMultiplierSound_;
};
