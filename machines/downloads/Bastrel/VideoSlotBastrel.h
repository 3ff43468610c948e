#pragma once
// VideoSlotBastrel (game 226, download pack 10): a rock band's career on five reels of three rows,
// 25 lines and 15 symbols. Textures under "Downloads10/Bastrel/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Bastrel/".
//
// Lines: the run from reel 1, the three wilds standing in for everything but the Scatter and the
// Bonus; leading wilds pay the Wild's row when that pays more (a tie goes to the symbol); a Wild2X in
// the run doubles the symbol's pay, a Wild3X triples it (both: x6); a wild-only pay is never
// multiplied. The Scatter pays 2, 20 or 100 total bets anywhere (six or more as five).
//
// The gig map (VideoSlotBastrelGigMap.cpp): three Bonus symbols in the base game open the tour map of
// the band's fan level; each gig has a kind (benefit, normal, sell-out: the gig strips' wild is Wild,
// Wild2X or Wild3X) and a venue (bar, club with a drum solo, auditorium with a locked wild reel 3,
// arena with a pays multiplier growing every spin). The gig is ten free spins
// (VideoSlotBastrelGig.cpp); three Bonus symbols add ten, every Encore two.
//
// The crowd count (VideoSlotBastrelCrowdCount.cpp): after the last free spin the gig's total turns
// into fans (benefit x2, normal /3, sell-out /4), counted into the fan total; every new fan level
// shows a milestone that adds 5..14 total bets or multiplies the total (x2, x3, x4 at levels 4, 7, 9).
// The fans are kept per player and money world in the record (int32 at 160); a denomination change
// with fans asks first and, when the player goes on, forfeits them (VideoSlotBastrelCareer.cpp).
//
// Money: the gig's total, milestones included, is paid with the spin that opened the map by the
// engine's "Free Spins Paid:" record. Leaving on the map plays the gig under the cursor (else the
// map's first) at once; leaving in a drum solo lands its drops at once; leaving in a crowd count
// counts what is left at once (its milestones applied) before the record is saved.
//
// Relies on the engine and the shared bodies for: the 25-line reset (the engine's, four pay-chart
// pages), the random developer stops (RandomStopOf64), the spin message (PickSpinMessage), the
// session through the engine (OpenStatsSession, EndStatsSessionWithMerge, LoadStoredStats), the
// world switch (SwitchMoneyWorldReloadingStats, then the fans), the gig's block (RecordFeatureRound),
// the free spins' phases and their settling (PlayFreeSpinsAtOnce), the win stinger's tiers
// (TieredWinStinger), the win sound (LargestSoundedWin), the drum solo's and the crowd count's reel
// screen (DrawStandardInGameBonusScreen).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Bastrel/VideoSlotBastrelTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotBastrel : public TieredWinStinger<VideoSlotMachine> {
public:
    using Base = TieredWinStinger<VideoSlotMachine>;

    static constexpr int32_t GameId = VideoSlotBastrelTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotBastrelTables::StatsRecordSize;

    // The bonus screens' states (the gig map's 0..6, the crowd count's 7..12).
    enum BastrelBonusState : int32_t {
        BonusIdle = 0,
        BonusTransitionIn = 1,
        BonusTransitionOut = 2,
        MapOpening = 3,
        GigStarting = 4,
        GigChoosing = 5,
        GigInfoShown = 6,
        CrowdAwardIn = 7,
        CrowdCounting = 8,
        MilestoneShown = 9,
        MilestoneApplying = 10,
        CrowdLeaving = 11,
        CrowdWaitingClick = 12,
    };
    enum DropState : int32_t { DropWaiting = 1, DropFalling = 2, DropPassed = 3, DropLanded = 4 };
    // One falling wild of the drum solo.
    struct DrumSoloDrop {
        int32_t state = DropWaiting;
        int32_t reel = 0;
        int32_t row = 1;
        float speed = 1.0f;
        uint32_t startTime = 0;
        int32_t delay = 0;
        VarnixMovingTexture image;
    };

    VideoSlotBastrel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBastrel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotBastrel"; }

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return VideoSlotBastrelTables::IsWildSymbol(symbol); }
    bool IsScatter(int symbol) override { return symbol == VideoSlotBastrelTables::SymScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotBastrelTables::SymBonus; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotBastrelTables::SymBonus; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotBastrelTables::SymWild; }
    int GetJackpotSymbol() override { return VideoSlotBastrelTables::SymWild; }
    int GetScatterSymbol() override { return VideoSlotBastrelTables::SymScatter; }
    int GetBonusGameSymbol() override { return VideoSlotBastrelTables::SymBonus; }
    int GetFreeSpinSymbol() override { return VideoSlotBastrelTables::SymBonus; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetExtraFeatureTriggerTime() override { return 0; }
    int GetInGameBonusTriggerTime() override { return 0; }

    // --- evaluation ----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Base game: three Bonus symbols open the gig map (not on the reels the gig's end restores). In a
    // gig: three Bonus symbols add ten spins, each Encore two; never a trigger.
    bool CheckBonusGameTrigger() override;
    int CountSymbolInView(int symbol);

    // --- the band's career (VideoSlotBastrelCareer.cpp) ----------------------------------------------
    int32_t GetFanLevel() const;
    int32_t GetNextFanThreshold() const;
    void SetupTourMap();
    void UpdateFanMeter();
    void ChangeDenomination() override;
    static void WarningPanelCallback(void* context, GUIEvent event);
    void OnWarningPanelEvent(const GUIEvent& event);
    void SwitchMoneyWorld() override;

    // --- the gig map (VideoSlotBastrelGigMap.cpp) ----------------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void GenerateGigs();
    void ResetGigInfo();
    void ShowGigInfo();
    // The gig whose hit rectangle holds the point, among the current map's; -1 none.
    int32_t GigAt(float x, float y) const;
    static void BonusPanelCallback(void* context, GUIEvent event);
    void OnBonusPanelEvent(const GUIEvent& event);
    // The chosen gig's free spins start (the map closes).
    void StartGig();

    // --- the gig's free spins (VideoSlotBastrelGig.cpp) ----------------------------------------------
    void OnFreeSpinsTriggered() override;
    void OnSpinStarted() override;
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void OnFreeSpinsEnded() override;
    void GenerateDrumSoloDrops();
    int UpdateDrumSoloDrops();
    void PlaceDrumSoloWilds();
    int32_t GigKind() const;
    int32_t GigVenue() const;
    int32_t GigWild() const { return VideoSlotBastrelTables::GigKindWilds[GigKind()]; }
    // At an auditorium the middle reel keeps its locked wild: it is neither started nor landed.
    bool IsMiddleReelLocked() const;
    // The reels start as the engine's, except that at an auditorium row 3 of reel 5 first shows a Bonus
    // or an Encore and the middle reel stays still.
    void StartSpin() override;
    void LandNewSpinNow() override;

    // --- the crowd count (VideoSlotBastrelCrowdCount.cpp) --------------------------------------------
    bool CheckExtraFeatureTrigger() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void ShowMilestone();
    // One step of the count; true when it reached a new level (a milestone is shown).
    bool CountCrowdStep();
    void ApplyMilestone();
    // A click on the crowd count's panel (a milestone on show, or the popup waiting to leave).
    void OnCrowdCountClick();
    // Leaving: the count ends at once, every milestone on the way applied.
    void FinishCrowdCountAtOnce();
    // The developer's insta-spin and leaving: the count ended at once and its popup gone, the machine
    // left as the popup's click leaves it.
    void PlayCrowdCountAtOnce();
    // The developer's insta-spin and leaving: the gig whose information shows, else the map's first,
    // played.
    void PlayGigMapAtOnce();
    // Leaving plays the feature the machine is in out at once: the gig map, a drum solo (its landing
    // drops take their cells), the gig's spins and then its crowd count, so that the milestones reach
    // the total the engine pays and the fans reach the record.
    bool PlayOwedFeatureAtOnce() override;
    void EvaluateFreeSpinAtOnce() override;

    // --- sounds --------------------------------------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetTriggerSoundName() override;
    void PlayReelStopSound(int reel) override;
    // Bonus symbols on reels 1 and 3 as reel 4 stops: the slow-down sound fades in for the last reel;
    // it fades out as reel 5 stops.
    void OnReelStopped(int reel) override;
    // The last reel's stop delay: the engine's draw, 4000 ms longer after the slow-down began.
    int GetReelStopDelay(int reel) override;
    bool IsLastReelHeld() const { return lastReelHeld_ != 0; }
    void LoadSounds() override;
    void ResetCreditCounter() override;
    // The win loop of a Drums or Scatter win runs beside the count-up and ends with a whole pass.
    void StartCreditCounterSound() override;
    void StopCreditCounterSound() override;
    void UpdateCreditCounterSound() override;
    // The win loop on this file (empty: none), at rest.
    void SetWinLoopSound(const std::string& file);
    // The pay charts' music fades in as they open (not in a gig or a count-up) and out as they close.
    void ShowNextPayChart() override;
    void ExitPayCharts() override;
    // The engine's free-spin music, and the drum solo's loop started silent beside it for the gig.
    void StartFreeSpinMusic() override;
    void ReleaseSounds() override;
    // One of the machine's own samples played at volume 100, noted for tests.
    void PlayOwnSound(const std::string& file);
    VarnixSample* GetOwnSample(const std::string& file) const;
    // A sample of the machine's own faded in looped to volume 100 from silence, or faded out and stopped
    // (pausing: paused), each noted for tests as "<file> in" or "<file> out".
    void FadeOwnSoundIn(const std::string& file, int ms);
    void FadeOwnSoundOut(const std::string& file, int ms, bool pause = false);
    // The machine's own sounds played, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The second counter loop of Drums and Scatter wins.
    struct WinLoopSound {
        int32_t state = 0; // 0 idle, 1 playing, 2 stopping at the end of its pass
        std::string file;
        uint32_t startTime = 0;
        double fadeOutMs = 100.0;
        double passMs = 368.0;
        int32_t passes = 0;
        std::unique_ptr<VarnixSample> sample;
    };
    const WinLoopSound& GetWinLoop() const { return winLoop_; }
    bool IsWinLoopActive() const { return winLoopActive_ != 0; }
    static std::string Sound(const std::string& name) {
        return std::string(VideoSlotBastrelTables::SoundFolder) + name;
    }

    // --- loading and drawing (VideoSlotBastrelLoading.cpp, ...Drawing.cpp) -----------------------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawReelPlate() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    void DrawExtraFeatureScreen() override;
    void DrawForeground() override;
    // At an auditorium the locked middle reel's overlay on its three cells (fading out with the plate).
    void DrawReelOverlay() override;
    // The bonus screens' pictures loaded at a loading stage (55, 80, 85, 95).
    static std::vector<std::string> BonusImages(int stage);
    static std::string VenueReelPlate(int venue);
    static std::string GigKindImage(int kind);
    static std::string VenueImage(int venue);
    static std::string MapImage(int map);
    static std::string GigHighlightImage(int gig);
    static std::string MilestoneImage(int level);
    static std::string VenueOverlayImage(int venue);
    // A venue's name tag of a gig; empty where the venue cannot occur on the gig's map.
    static std::string NameTagImage(int venue, int gig);
    static std::string Gfx(const std::string& name) { return std::string(VideoSlotBastrelTables::ImageFolder) + name; }

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    // The session's fans into it, merged into the stored record, written, closed.
    void SaveSessionStats();
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools -------------------------------------------------------------
    int32_t GetFans() const { return fans_; }
    int32_t GetCurrentFanLevel() const { return fanLevel_; }
    int32_t GetTourMapIndex() const { return tourMapIndex_; }
    int32_t GetVenueRange() const { return venueRange_; }
    float GetFanMeterFill() const { return fanMeterFill_; }
    const std::string& GetFanMeterText() const { return fanMeterText_; }
    VarnixTextArea* GetFanMeterTextArea() const { return fanMeterTextArea_.get(); }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetSelectedGig() const { return selectedGig_; }
    int32_t GetGigKindOf(int gig) const { return gigKinds_[gig]; }
    int32_t GetGigVenueOf(int gig) const { return gigVenues_[gig]; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    int32_t GetFansPending() const { return fansPending_; }
    int32_t GetFansCounted() const { return fansCounted_; }
    int32_t GetMilestoneCredits() const { return milestoneCredits_; }
    int32_t GetMilestoneMultiplier() const { return milestoneMultiplier_; }
    bool IsWarningShown() const { return warningShown_ != 0; }
    bool IsCrowdCountDone() const { return crowdCountDone_ != 0; }
    bool IsDrumSoloDone() const { return drumSoloDone_ != 0; }
    const std::vector<std::unique_ptr<DrumSoloDrop>>& GetDrumSoloDrops() const { return drumSoloDrops_; }
    const VarnixMovingTexture& GetVenueOverlay() const { return venueOverlay_; }
    const VarnixMovingTexture& GetLockedWildImage(int i) const { return lockedWildImages_[i]; }
    VarnixBinkVideo* GetTransitionMovie() const { return transitionMovie_.get(); }
    VarnixBinkVideo* GetMapBackgroundMovie() const { return mapBackgroundMovie_.get(); }
    // The movie paths and texture names the machine opens (loading stage 50).
    static std::string TransitionMoviePath();
    static std::string MapBackgroundMoviePath();

protected:
    // The win stinger's tiers: 100 total bets or more the large jackpot's, 25 or more the small one's,
    // else one of five counter loops never drawn twice in a row.
    const WinStingerSounds& GetWinStingerSounds() const override;
    bool PlaysItself() const { return developerMode_ && instaSpin_; }
    // The fan total of the stored record of the current money world (a negative total reads as 0).
    void LoadStoredFans();
    bool InBonusScreenClick() const;

    // --- the career ----------------------------------------------------------------------------------
    int32_t fans_ = 0;
    int32_t fanLevel_ = 0;
    int32_t tourMapIndex_ = 0;
    int32_t venueRange_ = 65;
    float fanMeterFill_ = 0.0f;
    std::string fanMeterText_;
    uint8_t warningShown_ = 0;
    uint8_t warningActive_ = 0;
    uint8_t warningCancelArmed_ = 0;
    uint8_t warningYesArmed_ = 0;
    std::unique_ptr<VarnixUserInputHandler> warningPanelInput_;

    // --- the gig map ---------------------------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t featureTriggerKind_ = 0;
    int32_t selectedGig_ = -1;
    int32_t gigKinds_[VideoSlotBastrelTables::GigCount] = {};
    int32_t gigVenues_[VideoSlotBastrelTables::GigCount] = {};
    uint8_t gigBlinkOn_ = 0;
    uint32_t gigBlinkTime_ = 0;
    VarnixMovingTexture gigInfoPopup_, gigVenueImage_, gigKindImage_, gigNameTag_;
    // The curtain into and out of the map (played once each way), and the map's looping background.
    std::unique_ptr<VarnixBinkVideo> transitionMovie_, mapBackgroundMovie_;
    // Plays the transition once from its first frame.
    void PlayTransitionMovie();
    // True while the transition plays (updating it); a movie that did not open never plays.
    bool TransitionMoviePlaying();
    // The chosen venue over the reel screen as the gig starts.
    VarnixMovingTexture venueOverlay_;
    // The auditorium's wilds coming onto the middle reel while the gig's trigger shows.
    VarnixMovingTexture lockedWildImages_[3];

    // --- the gig -------------------------------------------------------------------------------------
    int32_t freeSpinMultiplier_ = 1;
    uint8_t freeSpinsJustEnded_ = 0;
    uint8_t multiplierStarted_ = 0;
    uint8_t drumSoloDone_ = 0;
    uint8_t freeSpinsJustTriggered_ = 0;
    std::vector<std::unique_ptr<DrumSoloDrop>> drumSoloDrops_;
    VarnixMovingTexture drumSoloOverlay_;

    // --- the crowd count -----------------------------------------------------------------------------
    uint8_t crowdCountDone_ = 0;
    int32_t fansPending_ = 0;
    int32_t fansCounted_ = 0;
    int32_t milestoneCredits_ = 0;
    int32_t milestoneMultiplier_ = 1;
    VarnixMovingTexture awardPopup_, milestonePopup_;

    // --- fonts and texts -----------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> awardFont_, meterFont_;
    std::unique_ptr<VarnixTextArea> fanMeterTextArea_, freeSpinsLeftText_, multiplierText_;
    std::unique_ptr<VarnixTextArea> awardWinText_, fansCountedText_, milestoneText_;
    // A meter-font or award-font text centred on a point.
    void DrawTextAt(VarnixTextArea* area, const std::string& text, float x, float y, float alpha = 1.0f);

    // --- sounds --------------------------------------------------------------------------------------
    std::vector<std::unique_ptr<VarnixSample>> ownSamples_;
    std::vector<std::string> ownSampleFiles_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
    uint8_t winLoopActive_ = 0;
    WinLoopSound winLoop_;
    // Bonus symbols on reels 1 and 3 as reel 4 stopped: reel 5 spins 4000 ms longer.
    uint8_t lastReelHeld_ = 0;
};
