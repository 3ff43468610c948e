#pragma once
// VideoSlotZephrin (game 225, download pack 10): a space theme on five reels of three rows, 25 lines
// and 12 symbols. Reel-screen and bonus textures under "Downloads10/Zephrin/Gfx/", movies, fonts and
// sounds under "../../Slots/Downloads/Downloads10/Zephrin/".
//
// Lines: runs from reel 1 (the wild, symbol 11, is on no strip). Scatters pay anywhere, 2, 5, 20 or
// 100 total bets for two, three, four, five or more.
//
// The telescope photo bonus (bonus game): three or more adjacent reels each holding a Bonus symbol
// in view give as many photos (3, 4 or 5). The player pans a telescope over a two-layer night sky
// with four arrows and takes the photos with the camera button; each photo's scores are drawn as it
// is taken (where the telescope points does not matter): a kind (0..3), sharpness by the kind,
// quality, interest and, for kind 3, an evidence multiplier of 2. Each photo is then developed and
// tallied line by line; Next adds its prize, (sharpness + quality + interest) x total bet x
// multiplier, to the bonus win.
//
// Money: the bonus win is the engine's bonus-game total; once the bonus is over, the evaluation of
// the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the bonus (or
// while its trigger shows) pays what it holds: the photos not yet taken are taken at once (their
// draws as the camera would make them) and every photo not yet added is added; the round is
// recorded as at its normal end. The developer's insta-spin plays the bonus the same way.
//
// Files of the class: VideoSlotZephrin.cpp (construction, tables, evaluation, trigger, statistics,
// leaving), ...Sounds.cpp (sound names, samples, landing movies), ...Telescope.cpp (the bonus's
// rules, clock and input), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the bonus
// screen and the landing movies over the reels); the tables in VideoSlotZephrinTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the reel art of
// LoadStep (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line walk
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the win sound
// (LargestSoundedWin), the engine sound cues (EngineSoundCue), the developer outcomes
// (ZephrinForcedStop), the 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the bonus round into the block at 88 with the session window shown
// again (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and
// the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Zephrin/VideoSlotZephrinTables.h"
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

// One photo of the telescope bonus, drawn when it is taken.
struct ZephrinPhoto {
    int32_t kind = 0;       // 0..3: what it shows (its image and sharpness rule)
    int32_t location = 0;   // 0..16: which sky
    int32_t interest = 1;   // 1, 2, 3 or 5
    int32_t sharpness = 1;  // by kind: 0 → 4..5, 1 → 3..4, 2 → 1..2, 3 → 1..5
    int32_t quality = 1;    // 1, 2, 3 or 5
    int32_t multiplier = 1; // 2 for kind 3, else 1
};

class VideoSlotZephrin : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum ZephrinBonusState : int32_t {
        BonusIdle = 0,
        BonusAiming = 1,
        BonusShutter = 2,
        BonusReviewPrompt = 3,
        BonusTally = 4,
        BonusFinalTotal = 5,
    };

    // The machine's own samples.
    enum ZephrinSample : int {
        SampleBonusTrigFirst = 0, // 0..4
        SampleBonusAmbience = 5,
        SampleBonusMusic = 6,
        SampleCreditsFirst = 7, // 7..11
        SampleFlipPage = 12,
        SampleMouseOver = 13,
        SampleMoveTelescope = 14,
        SampleSnapPhoto = 15,
        SampleUfoFound = 16,
        SampleMultFirst = 17, // 17..21
        SampleCreditsCountUp = 22,
        OwnSampleCount = 23,
    };

    static constexpr int32_t GameId = VideoSlotZephrinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotZephrinTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Zephrin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Zephrin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads10/Zephrin/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads10/Zephrin/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    // Reel cells of the landing movies: 6 a reel, reel-major.
    static constexpr int LandingCellsPerReel = 6;
    static constexpr int LandingMovieCount = 5 * LandingCellsPerReel;

    VideoSlotZephrin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotZephrin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotZephrin"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // the engine's 25 lines and 3 pages, the bonus idle
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (ZephrinForcedStop).
    int GetForcedStop(int reel) override;
    // One of thirteen messages, one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotZephrinTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotZephrinTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotZephrinTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotZephrinTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotZephrinTables::SymbolGrey>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotZephrinTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotZephrinTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // Three or more adjacent reels with a Bonus symbol in view; the longest run is the photo count.
    bool CheckBonusGameTrigger() override;
    // The engine's record, the bonus symbol's lit as a run of adjacent reels.
    WinRecord MakeFeatureWin(int symbol) override;

    // --- the telescope bonus (VideoSlotZephrinTelescope.cpp) -----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The prize of a finished tally: (sharpness + quality + interest) x total bet x multiplier.
    int64_t PhotoPrize(const ZephrinPhoto& photo) const;
    // The prize as the tally shows it at its step: each score counts up over 500 ms from its step's start.
    int64_t RampedPhotoPrize(const ZephrinPhoto& photo, uint32_t now) const;
    // The rest of the bonus at once (leaving, insta-spin): the photos not yet taken are taken, every
    // photo not yet added is added to the bonus win, and the bonus is settled; the caller goes back to
    // the reels.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != BonusIdle; }

    // --- sounds and the landing movies (VideoSlotZephrinSounds.cpp) ----------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    // A Bonus symbol landing while a run of three can still come through its reel: the next trigger
    // sound and the landing movie on its cell.
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;

    // --- loading, release and drawing (VideoSlotZephrinLoading.cpp, ...Drawing.cpp) --------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    void DrawForeground() override;
    // The bonus screen's texture names, as loaded and unloaded (90 of them).
    static std::vector<std::string> BonusTextureNames();
    // The image of a photo: "Bonus/Photos/Photo" + two-digit (location + 1) + "_" + (kind + 1) + ".jpg".
    static std::string PhotoImage(int location, int kind);
    // A bonus image's full name: "Bonus/" + name under the image folder.
    static std::string BonusImage(const std::string& name);

    // --- statistics and leaving --------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusRunLength() const { return bonusRunLength_; }
    int32_t GetPhotosLeft() const { return photosLeft_; }
    int32_t GetHoveredArrow() const { return hoveredArrow_; }
    bool IsArrowHeld(int arrow) const { return arrow >= 0 && arrow < 4 && arrowHeld_[arrow]; }
    int32_t GetPhotoIndex() const { return photoIndex_; }
    int32_t GetTallyStep() const { return tallyStep_; }
    bool IsWaiting() const { return waiting_; }
    const std::vector<ZephrinPhoto>& GetPhotos() const { return photos_; }
    float GetFrontScrollX() const { return frontX_; }
    float GetFrontScrollY() const { return frontY_; }
    float GetBackScrollX() const { return backX_; }
    float GetBackScrollY() const { return backY_; }
    const std::string& GetValueText(int value) const { return valueTexts_[value]; }
    const std::string& GetRunningTotalText() const { return runningTotal_; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The file of an own sample (its path below the sound folder).
    static std::string OwnSampleFile(int sample);

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // A wait of `ms`, 0 under the developer's insta-spin.
    uint32_t Wait(uint32_t ms) const { return Insta() ? 0u : ms; }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    void LoopOwn(int sample);
    static bool PointerOn(const float (&rect)[4]);
    // Whether reel `reel` shows a Bonus symbol in view.
    bool HoldsBonus(int reel);

    // The steps the clicks and the clock take, shared with the bonus played at once.
    void MoveView(uint32_t now);
    void TakePhoto();
    void DrawPhoto();
    void EndShutter();
    void BeginReview();
    void RevealPhoto();
    void NextPhoto();
    void ShowFinalTotal();
    void UpdateTally(uint32_t now);
    void StartTallyStep(uint32_t now);
    void ReleaseArrows();
    // The bonus over: the music out, the round recorded, its win waiting for the spin's evaluation.
    void SettleBonus();
    // The last click: SettleBonus, then the reels back (EndBonusScreen evaluates the spin).
    void FinishBonus();
    void SetupBonusTextures();
    void DrawSky(const std::string& image, float scrollX, float scrollY);
    // For the developers' check that every control is seen: what the telescope bonus waits for a click on.
    void RegisterTelescopeControls();
    void DrawText(VarnixTextArea* area, const std::string& text, float alpha, float scale = 1.0f);

    // --- the bonus -----------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t bonusRunLength_ = 0;
    float frontX_ = 1024.0f, frontY_ = 1024.0f, backX_ = 1024.0f, backY_ = 1024.0f;
    int32_t photosLeft_ = 0;
    int32_t hoveredArrow_ = -1;
    bool arrowHeld_[4] = {};
    uint32_t lastMoveTime_ = 0;
    int32_t photoIndex_ = 0;
    int32_t tallyStep_ = 0;
    bool waiting_ = false;
    uint32_t stepStart_[VideoSlotZephrinTables::TallyItems] = {};
    std::vector<ZephrinPhoto> photos_;
    // The texts of the four values and of the running total, as last set.
    std::string valueTexts_[4];
    std::string runningTotal_;

    // --- the bonus screen's pictures, fonts, texts and movies ---------------------------------------------
    VarnixMovingTexture shutter_, photoPopUp_, photo_, cover_, clickPrompt_, finalPopUp_;
    VarnixMovingTexture tally_[VideoSlotZephrinTables::TallyItems];
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> largeFont_;
    std::unique_ptr<VarnixTextArea> photosLeftText_;
    std::unique_ptr<VarnixTextArea> finalTotalText_;
    std::unique_ptr<VarnixTextArea> valueAreas_[4];
    std::unique_ptr<VarnixTextArea> runningTotalText_;
    std::unique_ptr<VarnixBinkVideo> moveCameraMovie_;
    std::unique_ptr<VarnixBinkVideo> apertureMovie_;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[LandingMovieCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
