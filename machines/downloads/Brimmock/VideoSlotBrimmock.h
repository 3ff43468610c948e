#pragma once
// VideoSlotBrimmock (game 128, download pack 09): ancient warriors on five reels of three rows, 25
// lines and 14 symbols. Textures under "Downloads/Downloads09/Brimmock/Gfx/", movies, fonts and sounds
// under "../../Slots/Downloads/Downloads09/Brimmock/".
//
// Lines: the run from reel 1; leading wilds extend the run of the first other symbol, a later wild
// extends it too, the scatter ends it. Leading wilds pay their own row when that pays more. The
// doubling wild (13, reel 3 only) doubles the line it stands in. The scatter pays anywhere: 3, 4 and
// 5 pay 4, 29 and 90 total bets.
//
// The free game (VideoSlotBrimmockFreeGame.cpp): three Bonus symbols in view give 10 free spins on
// strips of their own; during them three more add 3 spins ("3 Spins Added"). A shield slides across
// as the game opens and again as it closes, after an award screen with the game's total. Every win of
// a free spin is multiplied by the game's multiplier (1 at the start). Ten hidden top shields are
// dealt per game: seven +1 multiplier, two +5 spins, one +10 spins.
//
// The shield pick (the in-game bonus): a free spin that stops with shields (symbol 9) in view gives a
// pick per shield in view. While top shields are hidden each pick reveals one; once all ten are spent,
// picks break the shields on the reels, each worth 1 to 5 total bets ("In Game Paid:", not
// multiplied). The spin is then evaluated with the multiplier as it now stands.
//
// Money: the free game's total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started it. Leaving or closing during a pick finishes it at once (a shield being
// revealed is applied, the picks left are made at random, as the developer's insta-spin and auto play
// make them); the engine then pays the spin and plays the free spins left at once, each pick they
// start played at random.
//
// Files of the class: VideoSlotBrimmock.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...FreeGame.cpp (the free game's slides and award screen, the shield pick), ...Loading.cpp
// (staged loading, samples and release), ...Drawing.cpp (the free game's plate, shields and screens),
// ...Sounds.cpp (sound names, landing sounds, win sound, stinger); tables in VideoSlotBrimmockTables.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset (the engine's), the
// developer outcomes (TableForcedStop), the symbol roles (IsSymbol, Symbol), the win sound
// (LargestSoundedWin), the counter stinger (PlayCounterStinger), the record's session and world
// switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round
// (RecordFreeSpinRound), the free spins' start, end and settling (the engine's phases,
// PlayFreeSpinsAtOnce) and the pick without a trigger display (ImmediateInGameBonus).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Brimmock/VideoSlotBrimmockTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotBrimmock : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

    enum FeatureStep : int32_t {
        StepIdle = 0,
        StepOpeningSlide = 1,
        StepAwardScreen = 2,
        StepClosingSlide = 3,
        StepPickTopShield = 4,
        StepRevealTopShield = 5,
        StepReelShieldsIn = 6,
        StepPickReelShield = 7,
        StepRevealReelShield = 8,
    };

    struct ShieldRecord {
        int32_t type = 0;
        int32_t value = 0;
        uint8_t active = 0;
        uint8_t revealing = 0;
        uint8_t applied = 0;
        MoveableItem reveal;
    };

    static constexpr int32_t GameId = VideoSlotBrimmockTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBrimmockTables::StatsRecordSize;
    static constexpr size_t FreeGameBlockOffset = 88;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Brimmock/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Brimmock/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Brimmock/Sounds/";
    static constexpr const char* PickInputName = "OnReelsBonusRoundInputPanel";

    VideoSlotBrimmock(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBrimmock() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Brimmock"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override {
        return symbol == VideoSlotBrimmockTables::SymbolWild || symbol == VideoSlotBrimmockTables::SymbolDoubleWild;
    }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotBrimmockTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotBrimmockTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotBrimmockTables::SymbolSpecial>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotBrimmockTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotBrimmockTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotBrimmockTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotBrimmockTables::SymbolSpecial>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotBrimmockTables::SymbolWild>(); }

    // --- evaluation and triggers ---------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Three Bonus in view: 10 free spins and true in the base game; during free spins 3 spins more
    // with their "3 Spins Added" record, and false (the game goes on).
    bool CheckFreeSpinsTrigger() override;
    // A shield in view during free spins.
    bool CheckInGameBonusTrigger() override;
    void OnSpinStarted() override;

    // --- the free game and the shield pick (VideoSlotBrimmockFreeGame.cpp) ---------------------------
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void UpdateFreeSpinWinCountUp() override;
    void UpdateFreeSpinsEnded() override;
    void ResetCreditCounterForFreeSpins() override;
    void OnFreeSpinsEnded() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void EvaluateFreeSpinAtOnce() override;
    void OnShieldPickInput(const GUIEvent& event);
    static void ShieldPickInputCallback(void* context, GUIEvent event);
    // The ten top shields dealt: the deal's types shuffled by 500 swaps.
    void SetUpTopShields();
    // Revealed top shields whose movie has ended give their award, once each.
    void ApplyRevealedTopShields();
    int CountTopShieldsLeft() const;
    // After a reveal: the next pick, the reel shields' fade-in, or the pick's summary and its end.
    void AdvanceShieldPick();
    // The pick finished at once: a shield being revealed applied, the picks left made at random, the
    // summary records added; the spin is not evaluated here (leaving, insta-spin, free spins played
    // at once).
    void FinishShieldPickNow();
    // The developer's insta-spin, auto play and leaving: every pick made at once and the spin
    // evaluated as the pick's end evaluates it.
    void PlayShieldPickAtOnce();
    // A click on a top shield (0..9) or a reel shield (reel 0..4) at its step.
    void PickTopShield(int shield);
    void PickReelShield(int reel);
    // The active top shield or reel shield under the pointer; -1 none.
    int TopShieldUnderPointer() const;
    int ReelShieldUnderPointer() const;

    // --- loading, release, drawing, sounds -----------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawReelPlate() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;
    void DrawInGameBonusScreen() override;
    void DrawTopShields();
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    // The machine's textures (full names) and own sound files (below the sound folder).
    static std::vector<std::string> OwnTextureNames();
    static std::vector<std::string> OwnSoundFiles();

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving during the shield pick makes every pick at once, as the insta-spin does (PlayShieldPickAtOnce).
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetFeatureStep() const { return featureStep_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool AreTopShieldsDone() const { return topShieldsDone_ != 0; }
    int32_t GetHoveredShield() const { return hoveredShield_; }
    int32_t GetPicksRemaining() const { return picksRemaining_; }
    bool IsBlinkOn() const { return blinkOn_ != 0; }
    const ShieldRecord& GetTopShield(int i) const { return topShields_[i]; }
    const ShieldRecord& GetReelShield(int reel) const { return reelShields_[reel]; }
    int32_t GetSpinsAdded() const { return spinsAdded_; }
    int32_t GetMultiplierIncreases() const { return multiplierIncreases_; }
    int32_t GetInGameCredits() const { return inGameCredits_; }
    bool IsWildDoubled() const { return wildDoubled_ != 0; }
    int32_t GetShieldLandCount() const { return shieldLandCount_; }
    VarnixRect GetTopShieldRect(int i) const { return topShieldRects_[i]; }
    VarnixPoint GetTransitionPosition() const { return VarnixPoint{transitionShield_.x, transitionShield_.y}; }
    const std::string& GetStatusLine() const { return statusLine_; }
    VarnixUserInputHandler* GetPickInput() const;
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void DevLog(const std::string& text) const;
    void PlayOwn(VarnixSample* sample, const std::string& file);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // A revealed top shield's award (the multiplier, or spins).
    void ApplyTopShield(ShieldRecord& shield);
    // A revealed reel shield's credits.
    void ApplyReelShield(ShieldRecord& shield);
    void AddPickSummary();
    // The status line the shield pick shows ("Select a Shield at the Top", "Picks Remaining:N").
    std::string PickStatusLine() const;
    VarnixBinkVideo* TopShieldMovie(int type) const;
    // The sliding shield's x in pixels of the basis.
    float SlideX() const;

    // --- layout (fractions of the screen) ------------------------------------------------------------
    VarnixPoint fireSpoutPositions_[2] = {};
    VarnixPoint transitionStartPoint_ = {};
    VarnixPoint transitionEndPoint_ = {};
    VarnixPoint awardScreenPosition_ = {};
    VarnixPoint topShieldPositions_[VideoSlotBrimmockTables::TopShieldCount] = {};
    VarnixRect multiplierTextRect_ = {};
    VarnixRect awardTotalTextRect_ = {};
    VarnixRect topShieldRects_[VideoSlotBrimmockTables::TopShieldCount] = {};
    VarnixPoint teaserPositions_[2] = {};

    // --- the free game --------------------------------------------------------------------------------
    MoveableItem transitionShield_;
    MoveableItem transitionSpin_;
    MoveableItem awardScreenFade_;
    uint8_t savedReelsFading_ = 0;
    int32_t featureStep_ = StepIdle;
    int32_t freeSpinMultiplier_ = 1;
    uint8_t topShieldsDone_ = 0;
    int32_t hoveredShield_ = -1;
    int32_t picksRemaining_ = 0;
    uint8_t blinkOn_ = 0;
    uint32_t blinkTimer_ = 0;
    ShieldRecord topShields_[VideoSlotBrimmockTables::TopShieldCount];
    MoveableItem reelShieldFade_;
    int32_t spinsAdded_ = 0;
    int32_t multiplierIncreases_ = 0;
    int32_t inGameCredits_ = 0;
    ShieldRecord reelShields_[VideoSlotBrimmockTables::ReelCount];
    uint8_t wildDoubled_ = 0;
    int32_t shieldLandCount_ = 0;
    std::string statusLine_;

    // --- art --------------------------------------------------------------------------------------------
    std::string freeReelPlateImage_;
    std::string shieldTransitionImage_;
    std::string topShieldImages_[2];
    std::string spentShieldImages_[3];
    std::string specialSelectImage_;
    std::string specialSelectedImage_;
    std::unique_ptr<VarnixBinkVideo> fireSpoutMovies_[2];
    std::unique_ptr<VarnixBinkVideo> awardScreenMovie_;
    std::unique_ptr<VarnixBinkVideo> topShieldMovies_[3];
    std::unique_ptr<VarnixBinkVideo> specialGlowMovie_, specialShatterMovie_, specialRaysMovie_;
    std::unique_ptr<VarnixBitmapFont> awardScreenFont_, multiplierFont_, specialSymbolFont_;
    std::unique_ptr<VarnixTextArea> awardTotalText_, multiplierText_;
    std::unique_ptr<VarnixTextArea> reelShieldTexts_[VideoSlotBrimmockTables::ReelCount];

    // --- sounds -------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTrigSounds_[VideoSlotBrimmockTables::BonusTrigSounds];
    std::unique_ptr<VarnixSample> wildDoubleSound_;
    std::unique_ptr<VarnixSample> addSpinsSound_, mouseOverSound_, raiseMultiplierSound_, reelShieldHoverSound_;
    std::unique_ptr<VarnixSample> shieldCreditsSounds_[VideoSlotBrimmockTables::ShieldSoundVariants];
    std::unique_ptr<VarnixSample> shieldShatterSounds_[VideoSlotBrimmockTables::ShieldSoundVariants];
    std::unique_ptr<VarnixSample> shieldTransitionSound_;
    std::unique_ptr<VarnixSample> shieldTrigSounds_[VideoSlotBrimmockTables::ShieldTrigSounds];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
