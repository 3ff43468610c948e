#pragma once
// VideoSlotPlovarin (game 119, download pack 08): five reels of three rows, 20 lines and 12 symbols.
// Textures under "Downloads/Downloads08/Plovarin/Gfx/", sounds, movies and the bonus font under
// "../../Slots/Downloads/Downloads08/Plovarin/".
//
// Lines: runs from reel 1; the Wild and the Wild2X (reel 3 only) stand in for every symbol but the
// Scatter and the BonusTrigger, and leading wilds pay on their own row when that pays more (a tie
// goes to the symbol's run). A Wild2X in the run doubles both pays. A symbol's win that a wild helped
// make raises the engine's wild-win flag. Scatters pay anywhere, 1, 3, 20 or 100 total bets for two,
// three, four, five or more.
//
// The spot-the-difference bonus (bonus game): a BonusTrigger in view on each of reels 1, 3 and 5.
// Two copies of a picture, the right one with five differences, one of them the advance difference.
// Ten picks for the whole bonus, ten seconds each; a find pays the total bet times the round's
// multiple (1 .. 250; the tenth round's advance difference 1000), counted into the bonus win as its
// prize label lands. The advance difference opens the next round on a new picture, up to ten.
//
// Money: the bonus win is the engine's bonus-game total; once the bonus is over, the evaluation of
// the spin that won it adds its "Bonus Paid:" record once (BonusPaidAtEvaluation). The bonus ends only
// after every prize label has landed, so a last find is never left out of the win. Leaving plays the
// bonus out at once (its trigger on show opened first): the finds made, their labels landed at once,
// and each pick left on a difference of its round not found yet, drawn from the generator; the
// developer's insta-spin plays a running bonus the same way.
//
// Files of the class: VideoSlotPlovarin.cpp (construction, tables, evaluation, trigger, statistics),
// ...Bonus.cpp (the bonus's draws, rules, clock, input and prize labels), ...Sounds.cpp (sound names,
// samples, stinger), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the bonus screen);
// the tables in VideoSlotPlovarinTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first state
// being the bonus state; the engine's own UnloadTextures), the developer outcomes (TableForcedStop),
// the Scatters paid anywhere (AddScatterAnywhereWin), the win sound (LargestSoundedWin), the 112-byte
// record's session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld),
// the bonus round into the block at 88 with the session window shown again
// (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the
// bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixTimer.h"
#include "machines/downloads/Plovarin/VideoSlotPlovarinTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Varnix2DDrawableObject;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotPlovarin : public TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>> {
public:
    using Base = TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>>;

    // The bonus state (the machine's first state); 0 outside the bonus.
    enum PlovarinBonusState : int32_t {
        BonusIdle = 0,
        BonusIntro = 2,
        BonusOutro = 3,
        BonusAwaitStart = 4,
        BonusPicking = 6,
        BonusRoundWon = 7,
        BonusFinished = 8,
    };

    // The machine's own samples, in the order they open.
    enum PlovarinSample : int {
        SampleBonusTrig1 = 0,
        SampleBonusTrig2 = 1,
        SampleBonusTrig3 = 2,
        SampleBonusMusic = 3,
        SampleBonusOver = 4,
        SampleBonusTransition = 5,
        SampleRight2X = 6,
        SampleRight = 7,
        SampleSecondBeep = 8,
        SampleWrong = 9,
        SampleRoundComplete = 10,
        OwnSampleCount = 11,
    };

    // One flying prize: it pops up where the difference was found, flies to the bonus win and is
    // counted into it the frame after it lands.
    struct PrizeLabel {
        bool idle = true;
        bool rising = false;
        bool flying = false;
        bool landed = false;
        int32_t prize = 0;
        MoveableItem fly; // the label's centre, normalised
        MoveableItem pop; // its progress is the label's opacity while it rises
    };

    static constexpr int32_t GameId = VideoSlotPlovarinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotPlovarinTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Plovarin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Plovarin/Sounds/";
    static constexpr const char* SymbolMovieFolder = "../../Slots/Downloads/Downloads08/Plovarin/Gfx/Symbols/";
    static constexpr const char* PictureFolder = "../../Slots/Downloads/Downloads08/Plovarin/Gfx/Bonus/DiffPics/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Plovarin/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads/Downloads08/Plovarin/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotPlovarin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPlovarin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Plovarin"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // TwentyLineReset (the bonus state 0), nothing owed
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override {
        return symbol == VideoSlotPlovarinTables::SymbolWild || symbol == VideoSlotPlovarinTables::SymbolWild2X;
    }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotPlovarinTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override {
        return IsSymbol<VideoSlotPlovarinTables::SymbolBonusTrigger>(symbol);
    }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotPlovarinTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotPlovarinTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotPlovarinTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotPlovarinTables::SymbolBonusTrigger>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The Scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // A BonusTrigger in view on reel 1, then 3, then 5 (the first reel without one ends the test).
    bool CheckBonusGameTrigger() override;

    // --- the spot-the-difference bonus (VideoSlotPlovarinBonus.cpp) -----------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // A new round's picture, its five differences and its advance difference, and their images.
    void ChoosePicture();
    // The next round: its picture chosen, the round's finds, marks and labels cleared.
    void StartNextRound();
    void ResetRoundMarks();
    void ResetPrizeLabels();
    // The bonus played out at once (leaving, insta-spin): the labels in flight land, each pick left
    // finds a difference of its round not found yet (drawn from the generator), the advance
    // difference moving on to the next picture; the round is recorded and the win waits for the
    // spin's evaluation.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return machineState_ != BonusIdle; }

    // --- sounds (VideoSlotPlovarinSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // The trigger chimes as reels 1, 3 and 5 stop showing the BonusTrigger one after another.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The largest line or Scatter win's symbol sound; a Wild's clears the wild-win flag.
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- loading, release and drawing (VideoSlotPlovarinLoading.cpp, ...Drawing.cpp) -------------------
    void LoadStep() override;
    void LoadBonusStep();
    void DestroyControls() override;
    void DrawBonusGameScreen() override;
    // The bonus screen's click areas, for the developers' check.
    void RegisterBonusControls();
    void DrawPrizeLabels();
    // Every file the machine opens, relative to the game's folders, for its manifest.
    static std::vector<std::string> BonusImageFiles();

    // --- statistics --------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------
    int32_t GetBonusState() const { return machineState_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetRoundIndex() const { return roundIndex_; }
    int32_t GetFoundCount() const { return foundCount_; }
    int32_t GetMissCount() const { return missCount_; }
    int32_t GetPictureIndex() const { return pictureIndex_; }
    bool IsActiveDifference(int k) const { return activeDifferences_[k]; }
    bool IsFoundDifference(int k) const { return foundDifferences_[k]; }
    bool IsAdvanceDifference(int k) const { return advanceDifference_[k]; }
    bool IsPictureUsed(int c) const { return picturesUsed_[c]; }
    bool IsAdvanceFound() const { return advanceFound_; }
    bool WasFindAdvance(int n) const { return findWasAdvance_[n]; }
    bool IsPickMoviePending(int k) const { return pickMoviePending_[k]; }
    bool IsMissMarkVisible(int k) const { return missMarkVisible_[k]; }
    int32_t GetLastPickSlot() const { return lastPickSlot_; }
    int32_t GetLastHitDifference() const { return lastHitDifference_; }
    int32_t GetLastHitSide() const { return lastHitSide_; }
    int32_t GetLabelsInFlight() const { return labelsInFlight_; }
    const PrizeLabel& GetPrizeLabel(int n) const { return prizeLabels_[n]; }
    int64_t GetBonusWin() const { return bonusGameTotal_; }
    VarnixTimer& GetRoundTimer() { return roundTimer_; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    static std::string OwnSampleFile(int sample);
    // The prize multiple of the total bet for a find in round `roundIndex` (0-based).
    static int32_t PrizeMultiple(int32_t roundIndex, bool lastAdvance);

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(int sample);
    void StopOwn(int sample);
    // A click at `x`, `y` (pixels of the 800 x 600 screen) while picking.
    void Pick(float x, float y);
    void AwardFind(int difference, int side);
    void UpdatePrizeLabels();
    // The panel's fade from nothing to full over its time.
    void StartPanelFade();
    void EnterBonusFinished(int sound);
    // The bonus over: the round recorded, its win waiting for the spin's evaluation, the music off.
    void SettleBonus();
    void PlayMovieOnce(VarnixBinkVideo* movie);
    static bool MoviePlaying(const VarnixBinkVideo* movie);
    // The centre of difference k of the round's picture on the side whose picture starts at `origin`.
    void DifferenceCentre(int k, const float (&origin)[2], float& x, float& y) const;

    // --- the bonus --------------------------------------------------------------------------------------
    int32_t picksLeft_ = 0;
    int32_t roundIndex_ = 0;
    int32_t foundCount_ = 0;
    int32_t missCount_ = 0;
    int32_t lastHitDifference_ = -1;
    int32_t lastHitSide_ = -1;
    bool advanceFound_ = false;
    bool findWasAdvance_[VideoSlotPlovarinTables::ActiveDifferences] = {};
    bool pickMoviePending_[VideoSlotPlovarinTables::PicksPerBonus] = {};
    int32_t lastPickSlot_ = 0;
    bool missMarkVisible_[VideoSlotPlovarinTables::PicksPerBonus] = {};
    MoveableItem missMarkTweens_[VideoSlotPlovarinTables::PicksPerBonus];
    VarnixTimer roundTimer_;
    MoveableItem panelFade_;
    int32_t labelsInFlight_ = 0;
    PrizeLabel prizeLabels_[VideoSlotPlovarinTables::PrizeLabelCount];
    int32_t pictureIndex_ = 0;
    bool activeDifferences_[VideoSlotPlovarinTables::DifferencesPerPicture] = {};
    bool foundDifferences_[VideoSlotPlovarinTables::DifferencesPerPicture] = {};
    bool advanceDifference_[VideoSlotPlovarinTables::DifferencesPerPicture] = {};
    bool picturesUsed_[VideoSlotPlovarinTables::PictureCount] = {};
    // The round's marks (pixels): pick icons, misses, and finds on both pictures.
    float pickIconPositions_[VideoSlotPlovarinTables::PicksPerBonus][2] = {};
    float missMarkPositions_[VideoSlotPlovarinTables::PicksPerBonus][2] = {};
    float foundMarksLeft_[VideoSlotPlovarinTables::ActiveDifferences][2] = {};
    float foundMarksRight_[VideoSlotPlovarinTables::ActiveDifferences][2] = {};

    // --- art, movies, fonts and texts of the bonus screen ---------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> prizeLabelTexts_[VideoSlotPlovarinTables::PrizeLabelTextCount];
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> wrongPickMovie_;
    enum BonusImage : int {
        ImageBackground = 0,
        ImageInstructions,
        ImageAdvance,
        ImageJackpot,
        ImageBonusComplete,
        ImagePickIcon,
        ImageFound,
        ImageRoundFirst, // Round1 .. Round10
        ImageTimerPointer = ImageRoundFirst + VideoSlotPlovarinTables::RoundsPerBonus,
        ImageMiss,
        ImageMissCross,
        ImageRoundComplete,
        BonusImageCount,
    };
    std::unique_ptr<Varnix2DDrawableObject> bonusImages_[BonusImageCount];
    std::unique_ptr<Varnix2DDrawableObject> pictureImage_;
    std::unique_ptr<Varnix2DDrawableObject> differenceImages_[VideoSlotPlovarinTables::ActiveDifferences];
    // The picture files ChoosePicture loaded for the round (the picture, then the five differences).
    std::vector<std::string> roundPictureFiles_;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
