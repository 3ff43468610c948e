#pragma once
// VideoSlotTessivar (game 263): five reels, three rows, 20 lines, a laboratory. Three Bonus symbols
// (reels 1, 3 and 5) start 10 free spins; the scatter pays anywhere. After every winning base-game
// spin the winning symbols fall into the boiling liquid under the reels and the spin's win fills
// the lab meter; every full meter raises the lab multiplier, which multiplies every free-spin win
// and goes back to 1 when the free spins end. Once money went in, a denomination change asks
// first, as it resets the multiplier.
//
// Files of the class: VideoSlotTessivar.cpp (construction, loading, tables, evaluation, free
// spins, sounds, statistics), ...Lab.cpp (the splashes, the meter, the liquid and their drawing),
// ...Warning.cpp (the multiplier-reset warning).
//
// The spin of a win: the count-up, then FinishSpin runs the splash feature on the extra-feature
// screen (phase 13, screen 4); when the meter and the splashes are idle the spin ends (or the free
// spins start when three Bonus symbols show). A spin without a win starts the free spins at once.
#include "slots/video/VideoSlotMachine.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Tessivar/SplashRecord.h"
#include "machines/edition/Tessivar/VideoSlotTessivarTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

enum LabMeterState : int32_t {
    LabMeterIdle = 0,
    LabMeterFilling = 1,
    LabMeterBang = 2,
    LabMeterDraining = 3,
};

class VideoSlotTessivar : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 263;
    static constexpr int StatsRecordSize = 112;
    static constexpr int SplashCount = MaxReels * CellsPerReel; // reel x 6 + cell
    static constexpr int32_t FreeSpinsAwarded = 10;
    static constexpr int64_t BigFreeSpinRound = 7500;
    static constexpr int32_t StartCapacity = 1500;

    VideoSlotTessivar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTessivar() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTessivar"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotTessivarTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotTessivarTables::SymbolScatter; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotTessivarTables::SymbolBonus; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotTessivarTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotTessivarTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotTessivarTables::SymbolScatter; }
    int GetFreeSpinSymbol() override { return VideoSlotTessivarTables::SymbolBonus; }
    int GetBonusGameSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation and the spin's end -----------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    void FinishSpin() override;
    void OnSpinStarted() override;
    void OnSpinLost() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void EndFreeSpins() override;
    bool ShouldCountSpin() override { return !settlingFreeSpins_; }
    // Leaving pays the free spins won and not played (the engine plays them at once). Three Bonus
    // symbols of a winning spin start them only when its splash ends: leaving before that, the win
    // is counted up, its cells are emptied and the meter takes the win at once (the multiplier it
    // raises is the free spins'), and the splash's end starts the free spins. The spin that started
    // them was paid and counted when it ended: while settling, paying their total with it pays and
    // counts it again no more than EndFreeSpins does.
    bool PlayOwedFeatureAtOnce() override;
    // The settling's guard, set from the settling's start (free spins under way or on show) and
    // ended with it; CashOut settles nothing itself.
    void CashOut(bool leaving) override;

    // --- the splash feature and the lab (VideoSlotTessivarLab.cpp) -------------------------------------
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    void UpdateBillInsert() override;
    void DrawReelPlate() override;
    void NotifyMenuVisible() override;
    void StartSplashes();
    // The cells of the spin's wins show Empty; with `fall`, their symbols start falling into the
    // liquid. The cells emptied (0 when no cell held a win).
    int EmptyCellsOfTheWins(bool fall);
    int UpdateSplashes();
    // What a symbol landing in the liquid draws: the splash's sound (1 to 3) and its picture (0: A,
    // 1: B). The splash on screen and the splash ended at once draw alike.
    struct SplashDraw {
        int sound = 1;
        int32_t variant = 0;
    };
    static SplashDraw DrawLandingSplash();
    void AddToLabMeter(int32_t credits);
    void StartLabMeterFill();
    int UpdateLabMeter();
    // A full meter's growth: the capacity of the level just filled, then the multiplier + 1.
    void GrowLabMultiplier();
    // The meter run at once to where its frames would bring it to rest (what waits to be poured
    // included), every full meter raising the multiplier; nothing is shown or sounded.
    void SettleLabMeterAtOnce();
    void SetLabLevel(int32_t level);
    // The multiplier back to 1, the meter draining to empty, the liquid to level 0.
    void ResetLab();

    // --- the multiplier-reset warning (VideoSlotTessivarWarning.cpp) -------------------------------------
    void ChangeDenomination() override;
    void SwitchMoneyWorld() override;
    void DrawForeground() override;
    void BuildResetWarning();
    void ReleaseResetWarning();
    void OnResetWarningEvent(const GUIEvent& event);
    static void ResetWarningInputCallback(void* context, GUIEvent event);

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetLabMultiplier() const { return labMultiplier_; }
    float GetLabCapacity() const { return labCapacity_; }
    int32_t GetLabLevel() const { return labLevelIndex_; }
    int32_t GetRequestedLabLevel() const { return requestedLabLevel_; }
    int32_t GetLabMeterState() const { return labMeterState_; }
    int32_t GetLabPending() const { return labPending_; }
    int32_t GetLabFill() const { return labFill_; }
    const VarnixMovingTexture& GetLevelBar() const { return levelBar_; }
    const SplashRecord& GetSplash(int reel, int cell) const { return splashes_[reel * CellsPerReel + cell]; }
    bool IsSplashDoneThisSpin() const { return splashDoneThisSpin_; }
    bool IsFreeSpinsStartedThisSpin() const { return freeSpinsStartedThisSpin_; }
    int32_t GetCounterLoopIndex() const { return counterLoopIndex_; }
    bool IsWarningVisible() const { return warningVisible_; }
    bool IsWarningActive() const { return warningActive_; }
    bool IsWarningRequired() const { return warningRequired_; }
    VarnixUserInputHandler* GetWarningInput() const { return warningInput_.get(); }

    // Screen rectangles (x, y, width, height) and points the behaviour relies on (normalised).
    static constexpr float CancelRect[4] = {0.331055f, 0.476563f, 0.140625f, 0.044271f};
    static constexpr float OkRect[4] = {0.559570f, 0.476563f, 0.080078f, 0.044271f};
    static constexpr float BarEmptyX = -0.067383f;
    static constexpr float BarFullX = 0.182617f;
    static constexpr float BarY = 0.033854f;
    static constexpr float BarTravel = 0.25f;
    // The folders of the files the machine opens itself.
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Tessivar/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Tessivar/Sounds/";
    // The multiplier font is a texture named from the game root, as the engine's fonts are.
    static constexpr const char* MultiplierFontImage = "Slots/Quessaly/Tessivar/Fonts/LabLevelFont20x32.png";
    static constexpr const char* LevelOverlayImage = "Tessivar/Gfx/LabLevelOverlay.png";
    static constexpr const char* PlateOverlayImage = "Tessivar/Gfx/ReelPlate_Overlay.png";

protected:
    // Three Bonus symbols in view start the free spins at once (from FinishSpin or the splash's end).
    bool StartFreeSpinsIfThreeBonus();
    // Three Bonus symbols of the base-game spin on the reels wait for its splash to start their free
    // spins (its win counting up or shown, or the splash running).
    bool FreeSpinsWaitForTheSplash();
    // What is left of the spin's count-up and splash, at once: the win into the meters, the cells of
    // its wins emptied, the win poured into the lab meter and the meter brought to rest.
    void FinishSplashAtOnce();
    void EndSplashFeature();
    void InitLabLiquid();
    void InitLabMeter();
    void InitSplashes();
    void UpdateLabLiquid();
    void DrawSplashes();
    void PlaySample(VarnixSample* sample);
    std::string SplashFrameName(int variant, int frame) const;

    // --- the spin ------------------------------------------------------------------------------------
    bool splashDoneThisSpin_ = false;
    bool freeSpinsStartedThisSpin_ = false;
    // EndFreeSpins, or leaving with free spins, pays their total with the spin that started them:
    // the spin's bet is not counted again, nor are its lines and scatters paid again.
    bool settlingFreeSpins_ = false;
    int32_t counterLoopIndex_ = 0;

    // --- the lab -------------------------------------------------------------------------------------
    std::string splashFrames_[22];
    std::string colourNames_[VideoSlotTessivarTables::ColourCount];
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixBinkVideo> bangMovie_;
    std::unique_ptr<VarnixBinkVideo> boilingMovies_[VideoSlotTessivarTables::BoilingMovieCount];
    std::unique_ptr<VarnixBinkVideo> levelBarMovie_;
    VarnixMovingTexture currentBoiling_;
    VarnixMovingTexture nextBoiling_;
    VarnixMovingTexture currentColour_;
    VarnixMovingTexture nextColour_;
    int32_t labMultiplier_ = 1;
    int32_t labLevelIndex_ = 0;
    int32_t requestedLabLevel_ = 0;
    float labCapacity_ = static_cast<float>(StartCapacity);
    bool levelChangePending_ = false;
    bool meterFullPending_ = false;
    bool splashPouredThisSpin_ = false;
    int32_t labMeterState_ = LabMeterIdle;
    VarnixMovingTexture levelBar_;
    int32_t labPending_ = 0;
    int32_t labFill_ = 0;
    SplashRecord splashes_[SplashCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> boilingSounds_[VideoSlotTessivarTables::BoilingMovieCount];
    std::unique_ptr<VarnixSample> splashSounds_[SplashCount];
    std::unique_ptr<VarnixSample> fillLoopSound_;
    std::unique_ptr<VarnixSample> emptyMeterSound_;
    std::unique_ptr<VarnixSample> multiplierSound_;

    // --- the multiplier-reset warning -----------------------------------------------------------------
    bool warningVisible_ = false;
    bool warningActive_ = false;
    bool cancelArmed_ = false;
    bool okArmed_ = false;
    std::string warningImages_[3]; // the warning, OK lit, Cancel lit
    std::unique_ptr<VarnixUserInputHandler> warningInput_;
    bool warningRequired_ = false;
};
