#pragma once
// VideoSlotHemberlin (game 224, download pack 10): a celebrity photographer on five reels of three
// rows, 25 lines and 13 symbols. Reel-screen and bonus textures under "Downloads10/Hemberlin/Gfx/",
// movies, fonts and sounds under "../../Slots/Downloads/Downloads10/Hemberlin/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
// Wilds pay on their own row when that pays more (a tie goes to the symbol's run). Scatters pay
// anywhere: 3, 15 or 70 total bets for three, four, five or more. The line rule never raises the
// engine's wild-win flag (the win sound clears it when a Wild decides).
//
// The red carpet: the RedCarpet symbol landing on reel 5 rolls a carpet out over the middle reel in
// its row for three spins (the spin that rolls it out included); another one while it is out adds
// three spins and moves nothing. Every celebrity (Dorv 4, Lornette 3, Tulvic 2, Zirra 1 total bets)
// that shows in the carpet row of any reel pays its multiple as a "Celebrity Pays:" win. As a reel
// stops under the carpet its celebrities flash and their award rises (not on reel 5 of the spin
// that rolls the carpet out). The spin whose start takes the last carpet spin pays none.
//
// The photo bonus (bonus game): a Bonus symbol on each of reels 1, 3 and 5. Four celebrities are
// ranked 1 to 4 for the round; the 15 places of the map hide a celebrity each with a shot of level
// 0 to 3. The photographer has five exposures; for two of them a tip names where the most wanted
// celebrity is and how good the shot is there. Each photo pays 1 total bet at level 0, 20 for the
// best shot of the most wanted, else (level + 1) x rank total bets.
//
// Money: the round's total is the engine's bonus-game total; once the final screen is clicked away
// the evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle
// of the round plays the rest of it at once (the tip declined when not yet answered, a tip bought
// applied, a photo under way collected, the exposures left shot at the first places not visited in
// the map's order) and pays it with the spin; a round whose trigger shows is opened and played that
// way. The developer's insta-spin and auto play play the round the same way. A spin cut short by
// leaving lands, rolls out or extends its carpet and pays its carpet row as a landed spin does.
//
// Files of the class: VideoSlotHemberlin.cpp (construction, tables, evaluation, trigger,
// statistics), ...RedCarpet.cpp (the carpet, its pays, the reel-stop effects and the award texts),
// ...PhotoBonus.cpp (the round's rules, timing and input), ...Drawing.cpp (the bonus screen and the
// reel screen's overlays), ...Loading.cpp (staged loading and release), ...Sounds.cpp (sound names,
// samples, the win sound and the stinger); the tables in VideoSlotHemberlinTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the reel art of
// LoadStep (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line walk
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the three-Bonus trigger
// (CheckThreeBonusSymbolsInView), the symbol roles (IsSymbol, Symbol<-1> for the kinds it lacks), the
// win sound (LargestSoundedWin), the engine sound cues (EngineSoundCue), the developer outcomes
// (TableForcedStop), the one-of-thirteen spin message (PickSpinMessage), the 112-byte record's
// session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the
// round into the block at 88 with the session window shown again (RecordBonusRoundAndShowStats), the
// denomination of the stored record (LoadStoredStats) and the bonus paid with its spin, also on
// leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Hemberlin/VideoSlotHemberlinTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/ExactPayback.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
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

// A celebrity's award rising from its cell under the carpet.
struct HemberlinAwardText {
    enum State : int32_t { Waiting = 1, Rising = 2, FadingOut = 3, FadingIn = 4, Done = 5 };
    int32_t state = Waiting;
    int32_t amount = 0;
    bool colon = false;
    uint32_t startTime = 0;
    int32_t delay = 0;
    uint32_t creationTime = 0;
    std::unique_ptr<VarnixTextArea> area;
    VarnixMovingTexture sprite;
};

class VideoSlotHemberlin : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>,
                           public SpinPriceState {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    enum PhotoBonusState : int32_t {
        PhotoBonusIdle = 0,
        PhotoBonusTransition = 1,
        PhotoBonusWelcome = 2,
        PhotoBonusTipOffer = 3,
        PhotoBonusTipReveal = 4,
        PhotoBonusChooseLocation = 5,
        PhotoBonusPhoto = 6,
        PhotoBonusFinal = 7,
        PhotoBonusLeaving = 8,
    };

    // The machine's own samples.
    enum HemberlinSample : int {
        SampleBonusTrigFirst = 0,   // 0..2
        SampleCarpetFlashFirst = 3, // 3..5
        SampleRedCarpetLoop = 6,
        SampleBonusMusic = 7,
        SampleCreditsFirst = 8, // 8..12
        SampleMouseOver = 13,
        SampleTakePicture = 14,
        SampleTransition = 15,
        SampleRedCarpetTrig = 16,
        SampleStar = 17,
        SampleStarAward = 18,
        OwnSampleCount = 19,
    };

    static constexpr int32_t GameId = VideoSlotHemberlinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotHemberlinTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Hemberlin/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Hemberlin/Sounds/";
    static constexpr const char* ImageFolder = "Downloads10/Hemberlin/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads10/Hemberlin/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotHemberlin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHemberlin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotHemberlin"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines and 3 pages; the round idle, no carpet, no award text, the voice lines.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (the photo bonus) and 3 (the red carpet).
    int GetForcedStop(int reel) override;
    // One of thirteen messages, one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotHemberlinTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotHemberlinTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotHemberlinTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotHemberlinTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotHemberlinTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotHemberlinTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotHemberlinTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetExtraFeatureSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere, the carpet row's celebrities, then the round played for the spin on the
    // reels, paid with it once.
    void EvaluateScatters() override;
    // A Bonus symbol on each of reels 1, 3 and 5 (three in view, wilds not counted).
    bool CheckBonusGameTrigger() override;
    // The stops as play pays them with the carpet as it stands (SpinPriceState): the RedCarpet symbol
    // on reel 5 rolls a carpet out when none is out, and the celebrities in the carpet row pay; a
    // round owed is left aside. The carpet is left as it was.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The base game's exact totals at this bet and lines with no carpet out: the tables' lines and
    // scatters, and the celebrities in the row of a carpet the stops roll out themselves (their
    // credits counted with the scatters', as the walk of EvaluateStops counts them). `kept`, when
    // given, takes only the stops it marks of each reel (ExactPayback::Restricted).
    static ExactPaybackResult ExactBaseGame(VideoSlotHemberlin& machine, int betPerLine, int lines,
                                            const std::vector<std::vector<bool>>& kept = {});

    // --- the red carpet (VideoSlotHemberlinRedCarpet.cpp) --------------------------------------------
    // A spin starts: one carpet spin used; the last one takes the carpet away. The developer's
    // features off keep no carpet from one spin to the next: a carpet pays the spin whose stops roll
    // it out, and goes as the next spin starts.
    void OnSpinStarted() override;
    // Reel 5 stops: its RedCarpet symbol rolls a carpet out or adds spins.
    void OnReelStopped(int reel) override;
    // The reel's celebrity flashes under the carpet, the carpet's entrance, the Bonus symbols' landing.
    void PlayReelStopSound(int reel) override;
    void UpdateReelScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    // The "Celebrity Pays:" wins of the carpet row (nothing without a carpet).
    void AddCelebrityPays();
    void AddAwardText(float x, float y, bool colon, int32_t amount);
    void UpdateAwardTexts();
    void DrawAwardTexts();
    void RemoveFinishedAwardText();
    void ClearAwardTexts();
    // The flash sound of a reel stop's celebrity awards: one draw among the flash sounds that are not
    // playing; with all three playing, the draw among all three.
    int DrawFlashSound();

    // --- the photo bonus (VideoSlotHemberlinPhotoBonus.cpp) -------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(GUIEvent event);
    void ShuffleCelebrityRanks();
    void PlaceCelebrities();
    void ApplyTip();
    void BeginChooseLocation();
    void TakePhoto();
    void CollectPhoto();
    void PlayEditorVoice(int celebrity, int level);
    void PlayCreditsSound(int32_t award);
    // The photo's award at a location now, in credits.
    int32_t LocationAward(int location) const;
    // The rest of the round at once (leaving, insta-spin, auto play); the round is settled and the
    // bonus screen left to the caller.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ >= PhotoBonusWelcome; }

    // --- sounds (VideoSlotHemberlinSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    // The voice line n (1..11) of a celebrity (0..3).
    const std::string& VoiceLine(int celebrity, int n) const;

    // --- loading, release and drawing (VideoSlotHemberlinLoading.cpp, ...Drawing.cpp) ------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawBonusGameScreen() override;
    // The clicks the photo bonus takes now, for the checks that read the controls on screen.
    void RegisterPhotoBonusControls();
    // Every bonus image as loaded and unloaded (the 69-name table without its empty names, the
    // carpet picture and the watch image).
    static std::vector<std::string> BonusTextureNames();
    static std::string BonusImage(const std::string& name);
    // The shot image of a celebrity at a level ("" for level 0).
    static std::string ShotImage(int celebrity, int level);

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    // The red carpet as a spin is evaluated: its spins left and its row (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override { return {carpetSpinsLeft_, carpetRow_}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &carpetSpinsLeft_, 1);
        TakeSpinPriceState(state, at, &carpetRow_, 1);
    }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetCarpetSpinsLeft() const { return carpetSpinsLeft_; }
    int32_t GetCarpetRow() const { return carpetRow_; }
    size_t GetAwardTextCount() const { return awardTexts_.size(); }
    int64_t GetCarpetAwardsShown() const { return carpetAwardsShown_; }
    const HemberlinAwardText& GetAwardText(size_t i) const { return *awardTexts_[i]; }
    int32_t GetRank(int celebrity) const { return ranks_[celebrity]; }
    int32_t GetLocationCelebrity(int location) const { return locationCelebrity_[location]; }
    int32_t GetLocationLevel(int location) const { return locationLevel_[location]; }
    bool IsVisited(int location) const { return visited_[location] != 0; }
    int32_t GetTipLocation() const { return tipLocation_; }
    int32_t GetTipCelebrity() const { return tipCelebrity_; }
    int32_t GetTipLevel() const { return tipLevel_; }
    int32_t GetExposuresLeft() const { return exposuresLeft_; }
    int32_t GetSelectedLocation() const { return selectedLocation_; }
    int32_t GetPhotoAward() const { return photoAward_; }
    bool IsTipBought() const { return tipBought_; }
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // Sound files opened for the voices (reel voices and the editor), in order.
    const std::vector<std::string>& GetVoicesPlayed() const { return voicesPlayed_.Entries(); }
    static std::string OwnSampleFile(int sample);

protected:
    // The developer's insta-spin or auto play: the round does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    bool IsOwnPlaying(int sample) const;
    // A reel's RedCarpet symbol applied once a spin (a stop, or the evaluation of a spin landed at once).
    void ApplyCarpetSymbol();
    // The carpet's entrance on screen and its sounds; the extension's sound.
    void ShowCarpetRolledOut();
    // The celebrity of reel `reel` in the carpet row: its flash, award text, voice and star sounds.
    void FlashCelebrities(int reel);
    // A new voice sample for `slot` opened on `file` and played.
    void PlayVoice(std::unique_ptr<VarnixSample>& slot, const std::string& file);
    void RebuildVoiceLines();
    // The choose-location sprite pulses and fades in (the step after the tip and after a photo).
    void StartChooseLocationPulse();
    // The round settled: its win waits for the evaluation of the spin that won it.
    void SettleRound();
    // Developer mode's log lines.
    void LogRoundOpened();
    void UpdateTransition();
    VarnixPoint CellCentre(int reel, int row) const;

    // --- the red carpet ------------------------------------------------------------------------------
    int32_t carpetSpinsLeft_ = 0;
    int32_t carpetRow_ = 0;
    // This spin's reel-5 RedCarpet symbol has been applied; what it did (0 nothing, 1 rolled a carpet
    // out, 2 added spins), for the reel stop's presentation.
    bool carpetApplied_ = false;
    int32_t carpetEvent_ = 0;
    // EvaluateStops is pricing stops: the carpet they meet is put back afterwards, and nothing is shown
    // or logged.
    bool pricingStops_ = false;
    VarnixMovingTexture carpetSprite_, starsSprite_, watchSprite_;
    // What the award texts have shown in all (the credits are paid by the "Celebrity Pays:" wins).
    int64_t carpetAwardsShown_ = 0;
    std::vector<std::unique_ptr<HemberlinAwardText>> awardTexts_;
    std::string voiceLines_[VideoSlotHemberlinTables::CelebrityCount * VideoSlotHemberlinTables::VoiceLinesPerCelebrity];

    // --- the photo bonus ------------------------------------------------------------------------------
    int32_t bonusState_ = PhotoBonusIdle;
    int32_t ranks_[VideoSlotHemberlinTables::CelebrityCount] = {1, 2, 3, 4};
    int32_t locationCelebrity_[VideoSlotHemberlinTables::LocationCount] = {};
    int32_t locationLevel_[VideoSlotHemberlinTables::LocationCount] = {};
    uint8_t visited_[VideoSlotHemberlinTables::LocationCount] = {};
    int32_t tipLocation_ = 0, tipCelebrity_ = 0, tipLevel_ = 1;
    int32_t exposuresLeft_ = 0;
    int32_t hoveredTipButton_ = -1;
    int32_t selectedLocation_ = -1;
    int32_t photoAward_ = 0;
    bool blink_ = false;
    uint32_t blinkTime_ = 0;
    bool tipShown_ = false, leaving_ = false, ratingPending_ = false, developing_ = false, editorVoiceStarted_ = false;
    bool tipBought_ = false;

    VarnixMovingTexture transitionSprite_, popUpSprite_, tipCelebritySprite_, tipLocationSprite_;
    VarnixMovingTexture locationSprites_[VideoSlotHemberlinTables::LocationCount];
    VarnixMovingTexture exposureSprites_[VideoSlotHemberlinTables::ExposureCount];
    VarnixMovingTexture chooseLocationSprite_, photoSprite_, celebritySprite_, developingSprite_, ratingSprite_;
    VarnixMovingTexture awardSprite_, finalTotalSprite_;

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> transitionMovie_, tipMovie_, carpetMovie_, starsMovie_;
    std::unique_ptr<VarnixBinkVideo> flashMovies_[VideoSlotHemberlinTables::FlashCells];
    std::unique_ptr<VarnixBinkVideo> landingMovies_[VideoSlotHemberlinTables::FlashCells];
    std::unique_ptr<VarnixBitmapFont> smallFont_, largeFont_;
    std::unique_ptr<VarnixTextArea> roundTotalText_, finalTotalText_, photoAwardText_;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    std::unique_ptr<VarnixSample> reelVoices_[VideoSlotHemberlinTables::ReelCount];
    std::unique_ptr<VarnixSample> editorVoice_;
    PlayedSoundLog<int> ownSoundsPlayed_;
    PlayedSoundLog<std::string> voicesPlayed_;
};
