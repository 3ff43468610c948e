#pragma once
// VideoSlotCambrisk (game 220, download pack 10): the contents of a handbag on five reels of three rows,
// 20 lines and 11 symbols. Reel-screen and bonus textures under "Downloads10/Cambrisk/Gfx/", movies, fonts
// and sounds under "../../Slots/Downloads/Downloads10/Cambrisk/".
//
// Lines: runs from reel 1, the Wild standing in for all but the CreditCards (the scatter) and the Bonus
// symbol; leading Wilds pay on their own row when that pays more (a tie goes to the symbol's run). The
// CreditCards pay anywhere: 1, 3, 20 or 100 total bets for two, three, four, five or more.
//
// The purse bonus (bonus game): a Bonus symbol on each of reels 1, 3 and 5 at the maximum bet (20 lines
// of 5). Twenty-six purses hide the prizes 1 to 50,000 credits, dealt at random. The player keeps one,
// then opens the others in rounds of 6, 5, 4, 3, 2, 1, 1, 1 and 1; after each round the clerk offers
// trunc(mean of the closed purses x the round's factor). Taking an offer ends the bonus with it;
// refusing the last one opens the player's own purse, whose prize is the win. The win is in credits,
// whatever the bet and denomination.
//
// Music: the first bonus music until the first offer, the decision music from there; an accepted offer
// or the opening of the own purse switches to the second bonus music, and the end of the bonus fades
// out every bonus music still playing.
//
// Money: the bonus's win is the engine's bonus-game total; once the award screen is clicked away the
// evaluation of the spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the
// bonus pays what the player holds: an accepted offer, else the own purse's prize (the first purse of
// the pyramid when none is kept yet), every offer not taken counting as refused; a bonus whose trigger
// shows is opened and settled that way. The developer's insta-spin and auto play settle it the same way.
//
// Files of the class: VideoSlotCambrisk.cpp (construction, tables, evaluation, trigger, statistics),
// ...PurseBonus.cpp (the bonus's rules, frames and clicks), ...Drawing.cpp (the bonus screen, the reel
// overlay and the landing splashes), ...Loading.cpp (staged loading and release), ...Sounds.cpp (sound
// names, samples, the landing sounds, the win sound and the stinger); the tables in
// VideoSlotCambriskTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the reel
// art of LoadStep (ReelArtTextures), the win stinger's tiers (TieredWinStinger), the line walk
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the symbol roles (IsSymbol,
// Symbol<-1> for the kinds it lacks), the win sound (LargestSoundedWin), the engine sound cues
// (EngineSoundCue), the developer outcomes (TableForcedStop), the one-of-thirteen spin message
// (GoodLuckSpinMessage), the 112-byte record's session and world switch (Begin/EndOneFeatureStatsSession,
// ReloadOneFeatureStatsForWorld), the round into the block at 88 with the session window shown again
// (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the bonus
// paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Cambrisk/VideoSlotCambriskTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One purse of the pyramid.
struct CambriskPurse {
    enum State : int32_t { PurseClosed = 0, PurseOpening = 3, PurseValueFlying = 4, PurseDone = 5 };
    int32_t state = PurseClosed;
    uint8_t opened = 0;
    int32_t movie = 0; // 0..26
    int32_t prize = 0; // 0..25
    VarnixMovingTexture purseTexture;
    VarnixMovingTexture valueTexture;
};

class VideoSlotCambrisk
    : public ReelArtTextures<TwentyLineReset<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>> {
public:
    using Base = ReelArtTextures<TwentyLineReset<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>>;

    enum CambriskBonusState : int32_t {
        CambriskBonusIdle = 0,
        CambriskBonusIntro = 1,
        CambriskBonusPickOwnPurse = 2,
        CambriskBonusOwnPurseMoving = 3,
        CambriskBonusPickScreen = 4,
        CambriskBonusOpenPurses = 5,
        CambriskBonusPhoneRinging = 6,
        CambriskBonusOffer = 7,
        CambriskBonusFinalOffer = 8,
        CambriskBonusRevealOwnPurse = 9,
        CambriskBonusAward = 11,
    };

    // The bonus's single text areas, in loading order.
    enum TextRole : int {
        TextPursesMain = 0,
        TextOfferMain,
        TextPursesOverlay,
        TextOfferOverlay,
        TextAward,
        TextTopAward,
        TextCount,
    };

    // The machine's own samples, in loading order.
    enum CambriskSample : int {
        SampleBonusTrigFirst = 0, // 0..2
        SampleAccept = 3,
        SampleBonusMusic1,
        SampleBonusMusic2,
        SampleCreditsFirst, // 6..10
        SampleApplause = 11,
        SampleDecisionMusic,
        SampleMouseOver,
        SamplePhoneRing,
        SampleReject,
        OwnSampleCount,
    };

    static constexpr int32_t GameId = VideoSlotCambriskTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCambriskTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Cambrisk/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Cambrisk/Sounds/";
    static constexpr const char* ImageFolder = "Downloads10/Cambrisk/Gfx/";
    static constexpr const char* BonusImageFolder = "Downloads10/Cambrisk/Gfx/Bonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* TopAwardMovieTexture = "CambriskTopAwardScreenBink";

    VideoSlotCambrisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCambrisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotCambrisk"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's reset with 20 lines and 3 pages; the bonus idle, no counter loop played yet.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (the purse bonus), 3 and 4.
    int GetForcedStop(int reel) override;
    // "Good Luck", one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCambriskTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCambriskTables::SymbolCreditCards>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotCambriskTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotCambriskTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCambriskTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCambriskTables::SymbolCreditCards>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotCambriskTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetExtraFeatureSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere, then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The maximum bet (20 lines x 5) and three Bonus symbols in view (wilds not counted).
    bool CheckBonusGameTrigger() override;
    bool IsAtMaximumBet() const;

    // --- the purse bonus (VideoSlotCambriskPurseBonus.cpp) ---------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(GUIEvent event);
    void DealPurses();
    void OpenPurse(int purse);
    void UpdatePurses();
    void ComputeOffer();
    int32_t CountClosedPurses() const;
    int64_t SumClosedPurses() const;
    bool IsTopPrizePurse(int purse) const;
    // The clerk's offer for `sum` credits in `count` closed purses in round `round`.
    static int32_t OfferFor(int64_t sum, int32_t count, int round);
    // The prize a purse hides, in credits.
    int32_t PurseValue(int purse) const;
    // What the player holds, settled at once: an accepted offer, else the own purse (the first purse
    // when none is kept yet); the round is recorded and its win waits for the spin's evaluation.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != CambriskBonusIdle; }

    // --- sounds (VideoSlotCambriskSounds.cpp) ------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    static std::string Sound(const std::string& name);
    static std::string OwnSampleFile(int sample);
    static bool IsMusicSample(int sample);

    // --- loading, release and drawing (VideoSlotCambriskLoading.cpp, ...Drawing.cpp) --------------------
    void LoadStep() override;
    // Stages 50 to 95: the bonus panel, fonts, texts, images and movies.
    void BuildBonusScreen();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    void DrawBonusGameScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawPurses();
    static std::string BonusImage(int role);
    static std::string MouseOverImage(int purse);
    // Every bonus texture the loading loads (the 26 mouse-overs, then the 13 images).
    static std::vector<std::string> BonusTextureNames();

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetHoveredPurse() const { return hoveredPurse_; }
    int32_t GetOwnPurse() const { return ownPurse_; }
    int32_t GetRound() const { return round_; }
    int32_t GetPursesToOpen() const { return pursesToOpen_; }
    int32_t GetOffer() const { return offer_; }
    int32_t GetBusyCount() const { return busyCount_; }
    bool IsBlinkOn() const { return blinkOn_ != 0; }
    bool IsTopAward() const { return topAward_ != 0; }
    const CambriskPurse& GetPurse(int purse) const { return purses_[purse]; }
    int32_t GetOpenedCount() const;
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // A music started and not yet faded out (also without sound files).
    bool IsMusicOn(int sample) const { return musicOn_[sample] != 0; }

protected:
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    void FadeInOwnMusic(int sample, int ms);
    void FadeOutOwn(int sample, int ms);
    bool IsOwnPlaying(int sample) const;
    // The hovered purse under the mouse: any purse (own false), or one still to open.
    int32_t PurseUnderMouse(bool openableOnly) const;
    // The purse bonus's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    void AcceptOffer();
    // The bonus over: every bonus music out, the round recorded, its win waiting for the spin.
    void SettleRound();
    VarnixPoint CellCentre(int reel, int row) const;

    // --- the purse bonus --------------------------------------------------------------------------------
    int32_t bonusState_ = CambriskBonusIdle;
    int32_t hoveredPurse_ = -1;
    int32_t ownPurse_ = -1;
    int32_t round_ = 0;
    int32_t pursesToOpen_ = 0;
    int32_t offer_ = 0;
    int32_t busyCount_ = 0;
    uint8_t blinkOn_ = 0;
    uint32_t blinkTime_ = 0;
    uint8_t buttonHover_ = 0;
    uint8_t topAward_ = 0;
    uint8_t movieTaken_[VideoSlotCambriskTables::PurseMovieCount] = {};
    uint8_t prizeTaken_[VideoSlotCambriskTables::PurseCount] = {};
    VarnixMovingTexture overlay_;
    CambriskPurse purses_[VideoSlotCambriskTables::PurseCount];

    // --- movies, fonts and texts ----------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> purseMovies_[VideoSlotCambriskTables::PurseMovieCount];
    std::unique_ptr<VarnixBinkVideo> confettiMovie_, topAwardMovie_;
    static constexpr int SplashCells = VideoSlotCambriskTables::ReelCount * 6;
    std::unique_ptr<VarnixBinkVideo> splashes_[SplashCells];
    std::unique_ptr<VarnixBitmapFont> fonts_[VideoSlotCambriskTables::FontCount];
    std::unique_ptr<VarnixTextArea> texts_[TextCount];
    std::unique_ptr<VarnixTextArea> ladderTexts_[VideoSlotCambriskTables::PurseCount];
    std::unique_ptr<VarnixTextArea> valueTexts_[VideoSlotCambriskTables::PurseCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
    uint8_t musicOn_[OwnSampleCount] = {};
};
