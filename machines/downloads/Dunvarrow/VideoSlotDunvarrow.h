#pragma once
// VideoSlotDunvarrow (game 221, download pack 10): the four service branches on five reels of three
// rows, 20 lines and 15 symbols. Reel-screen textures under "Downloads10/Dunvarrow/Gfx/", the bonus
// screens' under "Downloads/Downloads10/Dunvarrow/Gfx/Bonus/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Dunvarrow/".
//
// Lines: the run from reel 1, the Wild standing in for everything but the Scatter and the branch
// symbols; leading wilds pay the Wild's row when that pays more (a tie goes to the symbol), and a
// single Wild on reel 1 already pays. The Scatter pays 2, 5, 20 or 50 total bets anywhere (six or
// more as five), never on a reel blasted wild. Free spins double every line and scatter win.
//
// Features: three branch symbols in view (any mix; only reels 1, 3 and 5 carry them) open the branch
// shown on reel 5: Navy first (ten free spins, "Spins Added:10" on a retrigger), then Marines, Air
// Force, Army (the three bonus games, VideoSlotDunvarrowMarines/Army/AirForce.cpp). In free spins a
// Special Battleship starts the cannon: each reel showing one is blasted into a full-reel wild for
// that spin, one after the other from the left; after the last free spin the award screen shows the
// round's total until it is clicked away (VideoSlotDunvarrowNavy.cpp).
//
// Money: a bonus game's win is paid with the spin that won it ("Bonus Game Paid:", once, at its
// evaluation); the free spins' total by the engine's "Free Spins Paid:" record. Leaving during the
// cannon lands every pending blast at once before the spin is paid; leaving on the award screen ends
// the round as its click would; a bonus game is played out at once (BonusPaidAtEvaluation).
//
// Record: 184 bytes, the 88-byte head, then a block for each branch (Air Force 88, Army 112, Marines
// 136, Navy 160), with its own merge and page (MergeStats, BuildStatsPage) registered at start-up.
//
// Relies on the engine and the shared bodies for: the texture loads by name (ReelArtTextures), the
// win stinger's tiers (TieredWinStinger), the bonus paid with its spin (BonusPaidAtEvaluation), the
// symbol roles (IsSymbol, Symbol<14>), the spin message (GoodLuckSpinMessage), the developer outcomes
// (TableForcedStop), the line walk (WalkLine, MakeLineWalkRecord), the engine's sound cues
// (EngineSoundCue), the session and its merge (OpenStatsSession, EndStatsSessionWithMerge), the world
// switch (ReloadOneFeatureStatsForWorld: the new world's head and its denomination), the feature
// blocks (RecordFeatureRound), the win sound (LargestSoundedWin), the free-spin plate's cross-fade
// (the engine's DrawReelPlate with GetFreeSpinReelPlateName) and the cannon's and the award's reel
// screen (DrawStandardInGameBonusScreen).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowTables.h"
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

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotDunvarrow : public ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>>;

    static constexpr int32_t GameId = VideoSlotDunvarrowTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotDunvarrowTables::StatsRecordSize;
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* AwardInputName = "PostPayoutBonusInputPanel";

    // The machine's own screens' states kept in bonusState_ (the bonus games use their own values
    // from 4 on).
    enum NavyState : int32_t {
        NavyIdle = 0,
        NavyCannonBlasting = 1,
        NavyAwardShown = 2,
        NavyAwardClosing = 3,
    };

    // One of the machine's samples and the file it was opened on (noted when it plays, for tests).
    struct OwnSound {
        std::unique_ptr<VarnixSample> sample;
        std::string file;
    };

    VideoSlotDunvarrow(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotDunvarrow() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotDunvarrow"; }

    // --- tables (VideoSlotDunvarrow.cpp) ---------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotDunvarrowTables::SymWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotDunvarrowTables::SymScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return VideoSlotDunvarrowTables::IsBranchSymbol(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotDunvarrowTables::SymNavyBonus>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotDunvarrowTables::SymSpecialBattleship>(symbol);
    }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<14>(); }
    int GetJackpotSymbol() override { return Symbol<14>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotDunvarrowTables::SymScatter>(); }
    // The branch symbol of the feature triggered last; -1 before any.
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotDunvarrowTables::SymNavyBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotDunvarrowTables::SymSpecialBattleship>(); }
    int GetExtraFeatureSymbol() override { return Symbol<-1>(); }
    int GetExtraFeatureTriggerTime() override { return 0; }
    // The cannon's trigger shows 4 s (the developer's insta-spin hurries it as the engine's own triggers).
    int GetInGameBonusTriggerTime() override {
        return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : VideoSlotDunvarrowTables::InGameBonusTriggerMs;
    }

    // --- evaluation and triggers (VideoSlotDunvarrow.cpp) ----------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    WinRecord MakeFeatureWin(int symbol) override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    // Branch symbols (8..11) in view, wilds not counted.
    int CountBranchSymbolsInView();
    int CountSymbolInView(int symbol);

    // --- the Navy features (VideoSlotDunvarrowNavy.cpp) -------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // The cannon opens on the spin's reels: a reel showing a Special Battleship is pending, and the gun
    // before the first blast is drawn.
    void LoadCannon();
    // The gun of the next blast, never the last one's.
    int32_t DrawCannonGun();
    // The next pending reel's blast, or the end of the cannon (the spin is then evaluated).
    void NextCannonBlast();
    // Every pending blast lands at once (leaving, insta-spin), each not yet fired drawing its gun.
    void FinishCannonAtOnce();
    bool CheckExtraFeatureTrigger() override;
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    void DrawExtraFeatureScreen() override;
    // A left-button release on the award screen once it is fully shown: it fades out.
    void OnNavyAwardClick(const GUIEvent& event);
    // The award screen closes: the free spins end and the base game's reels come back.
    void CloseNavyAward();
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void EvaluateFreeSpinAtOnce() override;
    // The cannon played at once: its blasts land and the in-game bonus ends as its last blast ends it
    // (the developer's insta-spin and leaving).
    void PlayCannonAtOnce();
    // Leaving: the cannon under way played at once, the award screen closed as its click would close
    // it (it shows only what is won), a bonus game played out at once (BonusPaidAtEvaluation).
    bool PlayOwedFeatureAtOnce() override;

    // --- drawing (VideoSlotDunvarrowDrawing.cpp) --------------------------------------------------------
    // The engine's plate cross-fades to this one as free spins begin and back as they end.
    std::string GetFreeSpinReelPlateName() override { return freeReelPlateTexture_; }
    void DrawReelSymbols() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;
    void UpdateSymbolAnimations() override;
    // The plate's cross-fade as free spins begin (rising 0..1 over 2 s) or end; 1 otherwise.
    float FreeSpinFade() const;
    // The image of a symbol on a reel (the low insignia's art of that reel).
    std::string SymbolImageOnReel(int symbol, int reel) const;

    // --- sounds (VideoSlotDunvarrowSounds.cpp) ----------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    // One of the machine's samples played (looped) at a volume; noted for tests even without a file.
    void PlayOwnSound(OwnSound& sound, int volume = 100);
    void PlayOwnSoundLooped(OwnSound& sound, int volume = 100);
    void StopOwnSound(OwnSound& sound);
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // Notes a sound as played; the record is for tests and tools, and a long session keeps only the
    // latest.
    void NoteOwnSoundPlayed(const std::string& file);
    static std::string Sound(const std::string& name) {
        return std::string(VideoSlotDunvarrowTables::SoundFolder) + name;
    }

    // --- loading (VideoSlotDunvarrowLoading.cpp) --------------------------------------------------------
    void LoadStep() override;
    // Stages 50..95: the input panels, the fonts, the award text; the bonus games' own share of each
    // stage through BuildBonusGameControls.
    void BuildBonusControls();
    void InitScreenPositions();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadOwnTextures();
    static std::string Gfx(const std::string& name) {
        return std::string(VideoSlotDunvarrowTables::ImageFolder) + name;
    }
    static std::string BonusGfx(const std::string& name) {
        return std::string(VideoSlotDunvarrowTables::BonusImageFolder) + name;
    }
    static std::string Movie(const std::string& name) {
        return std::string(VideoSlotDunvarrowTables::MovieFolder) + name;
    }
    // A movie opened on a file under the movie folder (nullptr-safe for headless runs).
    static std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& id, bool alpha);
    // A digit font of ten glyphs from '0' (file under the font folder, the ten widths in pixels).
    static std::unique_ptr<VarnixBitmapFont> LoadDigitFont(const std::string& file, const int32_t (&widths)[10]);
    // A text area on a rectangle (normalised), with its font and alignment and an empty text.
    std::unique_ptr<VarnixTextArea> MakeTextArea(const float (&rect)[4], VarnixBitmapFont* font, int alignment);
    static void OnBonusInputCallback(void* context, GUIEvent event);

    // --- statistics (VideoSlotDunvarrow.cpp) ------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SaveSessionStats();
    void SwitchMoneyWorld() override;
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools ---------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetActiveBranch() const { return activeBranch_; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsReelWild(int reel) const { return reelWildActive_[reel] != 0; }
    bool IsReelWildPending(int reel) const { return reelWildPending_[reel] != 0; }
    int32_t GetCannonBlastReel() const { return cannonBlastReel_; }
    int32_t GetLastCannonBlastPosition() const { return lastCannonBlastPosition_; }
    bool IsNavyAwardShown() const { return navyAwardShown_ != 0; }
    const VarnixMovingTexture& GetAwardScreen() const { return awardScreen_; }
    const VarnixMovingTexture& GetCannonBlast() const { return cannonBlast_; }
    const VarnixMovingTexture& GetReelWildOverlay(int reel) const { return reelWildOverlays_[reel]; }
    VarnixTextArea* GetAwardAmountText() const { return awardAmountText_.get(); }
    const std::string& GetAwardAmountString() const { return awardAmountString_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    const std::string& GetInsigniaReelArt(int row, int reel) const { return insigniaReelArt_[row][reel]; }

    // --- the Marines, Army and Air Force bonus games (VideoSlotDunvarrowMarines/Army/AirForce.cpp)
    // One bonus game on screen 3 in three variants, chosen by activeBranch_ (0 Air Force, 1 Army,
    // 2 Marines). Every prize is drawn or fixed when its game (or its wave) starts; the player's picks
    // change only the pictures. The game's win is bonusGameTotal_, paid by the "Bonus Game Paid:"
    // record when the triggering spin is evaluated after the game (PayAwardedBonus). Leaving in the
    // middle plays the rest at once: shells still to fire keep their drawn hit or miss, targets and
    // jets not yet picked are taken in their own order (the first not yet shot), and a picked
    // target or jet is settled as the game would settle it.
public:
    enum DunvarrowBonusGameState : int32_t {
        MarinesIntro = 4,
        MarinesAiming = 5,
        MarinesShotUnderWay = 6,
        MarinesPrizeShown = 7,
        MarinesAwardScreen = 8,
        AirForceWaveIn = 9,
        AirForcePicking = 10,
        AirForceLocking = 11,
        AirForceLockOn = 12,
        AirForceJetHit = 13,
        AirForceReturning = 14,
        AirForceGreyPrizes = 15,
        AirForceFlyAway = 16,
        AirForceAwardScreen = 17,
        ArmyIntro = 18,
        ArmyAiming = 19,
        ArmyFiring = 20,
        ArmyLifting = 21,
        ArmyResult = 22,
        ArmyLowering = 23,
        ArmyAwardScreen = 24,
    };
    enum JetState : int32_t {
        JetStateWaiting = 0,
        JetStateFlyingIn = 1,
        JetStateReady = 2,
        JetStateLocking = 3,
        JetStateHolding = 4,
        JetStateHit = 5,
        JetStateDestroyed = 6,
        JetStateFlyingAway = 7,
    };
    struct AirForceTarget {
        int32_t state = JetStateWaiting;
        bool bobUp = false;
        int32_t kind = 0;  // 0 prize, 1 doubled prize, 2 Advance
        int32_t award = 0; // credits, before doubling
        bool hit = false;
        float bobAmplitude = 3.0f; // pixels of the 768-pixel height
        VarnixMovingTexture jetSprite;
        VarnixMovingTexture awardSprite;
        MoveableItem spareTweens[2];
    };

    // The frame the three games share (VideoSlotDunvarrowMarines.cpp).
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The clicks the bonus game's screen takes now, for the checks that read the controls on screen.
    void RegisterBonusGameControls();
    // The GUI events of the bonus-game panel ("BonusRoundInputPanel").
    void OnBonusInputEvent(GUIEvent event);
    // A left release on the bonus panel at the mouse position.
    void ClickBonusGame();
    // The finished game's round into its block (88 + 24 x activeBranch_), the session window redrawn.
    void RecordBonusGameStats();
    // BonusPaidAtEvaluation: the game is on screen and not yet settled; every step left played at once.
    bool IsBonusRunning() const override;
    void PlayBonusAtOnce() override;
    // The running game's music and ambience faded out; the game recorded and its win awarded.
    void SettleBonusGame();
    // The award screen's click: settled, back to the reels (the spin is evaluated with the win).
    void FinishBonusGame();
    void ShowBonusAwardScreen(const std::string& image);
    // The bonus music opened and faded in with the variant's ambience.
    void StartBonusMusic(const std::string& file, OwnSound& ambience);
    void SetBonusCursorVisible(bool visible);
    void ResetBonusCursor();
    // The credit sound of a prize p among these values: step = (largest - smallest) / 3.
    void PlayCreditsSoundFor(int64_t prize, const int64_t* values, int count);
    // The games' share of loading stages 50..95 (text areas, images, movies), of the release and
    // unloading, of the constructor's layout tables and of the machine's reset.
    void BuildBonusGameControls(int stage);
    void DestroyBonusGameControls();
    void UnloadBonusGameTextures();
    void InitBonusGamePositions();
    void ResetBonusGames();

    // The Marines shooting gallery (VideoSlotDunvarrowMarines.cpp).
    void StartMarines();
    void ResetMarinesBarrel();
    void DrawMarinesBarrel();
    bool PickMarinesTarget();
    void StartHelicopters();
    void UpdateHelicopters();
    void DrawHelicopters();
    void StartMarinesShot(int shell, int vehicle);
    void UpdateMarinesShot();
    void DrawMarinesBlast();
    void PlayMarinesCreditsSound();
    void FireMarinesShell();
    void UpdateMarinesBarrel();
    void UpdateMarines();
    void ClickMarines();
    void DrawMarines();
    void PlayMarinesAtOnce();
    uint32_t DrawHelicopterPause();
    int32_t GetMarinesShotHitFlag(int shell) const { return marinesShotHitFlags_[shell]; }
    int32_t GetMarinesPrize(int hit) const { return marinesPrizeLadder_[hit]; }
    int32_t GetMarinesTargetKind(int vehicle) const { return marinesTargetKinds_[vehicle]; }
    bool IsMarinesTargetHit(int vehicle) const { return marinesTargetHit_[vehicle]; }
    int32_t GetMarinesShellsLeft() const { return marinesShellsLeft_; }
    int32_t GetMarinesShotsFired() const { return marinesShotsFired_; }
    int32_t GetMarinesHits() const { return marinesHits_; }
    int32_t GetMarinesTarget() const { return marinesTarget_; }
    int32_t GetMarinesBarrelState() const { return marinesBarrelState_; }
    int32_t GetMarinesShotState() const { return marinesShotState_; }
    int32_t GetHelicopterSide() const { return helicopterSide_; }
    uint32_t GetHelicopterPause() const { return helicopterPause_; }
    const VarnixMovingTexture& GetMarinesTargetSprite(int vehicle) const { return marinesTargets_[vehicle]; }

    // The Army sniper (VideoSlotDunvarrowArmy.cpp).
    void StartArmy();
    void UpdateArmy();
    void ClickArmy();
    void DrawArmy();
    void PlayArmyAtOnce();
    // The first target not yet shot whose rectangle holds the point, -1 none.
    int FindArmyTarget(float x, float y) const;
    void SendScopeSway();
    // One shot at a target collected: marked shot, its prize added.
    void CollectArmyShot(int target);
    int32_t ArmyShotPrize(int target) const;
    int32_t GetArmyTargetScore(int target) const { return armyTargetScores_[target]; }
    int32_t GetArmyRingPrize(int ring) const { return armyRingPrizes_[ring]; }
    bool IsArmyTargetShot(int target) const { return armyTargetShot_[target]; }
    int32_t GetArmyShotsLeft() const { return armyShotsLeft_; }
    int32_t GetArmyTarget() const { return armyTarget_; }
    int32_t GetSniperFrame() const { return sniperFrame_; }
    int32_t GetSniperTargetFrame() const { return sniperTargetFrame_; }
    int32_t GetBulletVariant() const { return bulletVariant_; }
    bool IsArmyPrizeShown() const { return prizeShown_; }

    // The Air Force cockpit (VideoSlotDunvarrowAirForce.cpp).
    void StartAirForce();
    void ResetJets();
    void AssignJetPrizes();
    void SetJetState(int jet, int state);
    void LaunchJets();
    void UpdateJets();
    void DrawJets();
    void StartLockOn();
    void ReleaseJets();
    bool AllJetsReady();
    void PlayAirForceCreditsSound();
    void UpdateAirForce();
    void ClickAirForce();
    void DrawAirForce();
    void PlayAirForceAtOnce();
    // A jet at its point starts rocking and bobbing (the draws of its swing and its first bob).
    void StartJetRocking(int jet);
    void MoveLockCircleToSearchPoint();
    // The first ready jet whose hover box holds the point, -1 none.
    int FindHoveredJet(float x, float y);
    void UpdateJetHover();
    // A hit settled at once: the jet's prize into the win, an Advance brings the next wave.
    bool SettleJetAtOnce(int jet);
    void StartNextWave();
    const AirForceTarget& GetJet(int jet) const { return airForceTargets_[jet]; }
    int32_t GetMissilesLeft() const { return missilesLeft_; }
    int32_t GetAirForceLevel() const { return airForceLevel_; }
    int32_t GetPendingJetWin() const { return pendingJetWin_; }
    int32_t GetPickedJet() const { return pickedJet_; }
    int32_t GetLockOnSteps() const { return lockOnSteps_; }
    bool IsAirForceIntroDone() const { return airForceIntroDone_; }

protected:
    void FadeInBonusSound(OwnSound& sound);
    void FadeOutBonusSound(OwnSound& sound, int ms);
    void DrawBonusImageAt(const std::string& name, float x, float y, float alpha = 1.0f) const;
    void DrawBonusAwardLayers();
    int64_t BonusTotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }

    // Images, movies, texts and places of the three games.
    std::string marinesScreenTextures_[4];
    std::string marinesTargetTextures_[25];
    std::string airForceScreenTextures_[12];
    std::string airForceStatusTextures_[4];
    std::string armyTextures_[55];
    std::unique_ptr<VarnixBinkVideo> marinesHelicoptersVideo_;
    std::unique_ptr<VarnixBinkVideo> marinesBlastVideos_[8];
    std::unique_ptr<VarnixBinkVideo> marinesMissedVideo_, marinesBarrelFireVideo_;
    std::unique_ptr<VarnixBinkVideo> airForceJetBlastVideo_, airForceJetDropInVideo_, airForceSkyVideo_;
    std::unique_ptr<VarnixBinkVideo> armySniperVideo_;
    std::unique_ptr<VarnixTextArea> marinesWinText_;
    std::unique_ptr<VarnixTextArea> marinesTargetAwardTexts_[18];
    std::unique_ptr<VarnixTextArea> airForceMeterTextA_, airForceMeterTextB_, airForceWinText_;
    std::unique_ptr<VarnixTextArea> airForceJetAwardTexts_[5];
    std::unique_ptr<VarnixTextArea> armyInfoText_, armyAwardText_;
    std::unique_ptr<VarnixTextArea> armyTargetTexts_[5];
    VarnixPoint marinesLayout_[29] = {};
    VarnixRect marinesWinTextRect_ = {};
    VarnixPoint airForceLayout_[11] = {};
    VarnixRect airForceTextRects_[3] = {};
    VarnixPoint armyPositionA_ = {}, armyPositionB_ = {};
    VarnixPoint armyLayout_[40] = {};
    VarnixRect armyRects_[12] = {};
    // The Marines.
    VarnixMovingTexture marinesBarrel_;
    int32_t marinesBarrelState_ = 0;
    VarnixPoint marinesAimPoint_{0.5f, 0.5f};
    int32_t helicopterSide_ = 0;
    VarnixMovingTexture marinesHelicopter_;
    bool helicopterFlying_ = false;
    float helicopterSpeed_ = 0.05f;
    uint32_t helicopterPause_ = 2000;
    uint32_t helicopterTimer_ = 0;
    int32_t marinesShotState_ = 0;
    VarnixMovingTexture marinesBlast_;
    int32_t marinesShotTarget_ = -1;
    bool marinesShotHits_ = false;
    uint32_t marinesShotStart_ = 0;
    int32_t marinesShotFlightMs_ = 0;
    VarnixMovingTexture marinesTargets_[18];
    VarnixMovingTexture marinesAwardSprites_[18];
    VarnixMovingTexture marinesMissMarkers_[7];
    bool marinesTargetHit_[18] = {};
    int32_t marinesShellsLeft_ = 0;
    int32_t marinesTarget_ = -1;
    int32_t marinesShotsFired_ = 0;
    int32_t marinesHits_ = 0;
    int32_t marinesShotHitFlags_[7] = {};
    int32_t marinesPrizeLadder_[7] = {};
    float marinesTargetScales_[18] = {};
    int32_t marinesTargetKinds_[18] = {};
    // The Army.
    VarnixMovingTexture armySniper_;
    VarnixMovingTexture binocularLift_;
    VarnixMovingTexture targetView_;
    int32_t armyTarget_ = -1;
    int32_t armyTargetScores_[10] = {};
    int32_t armyTargetMultipliers_[10] = {};
    int32_t armyRingPrizes_[5] = {};
    int32_t armyShotsLeft_ = 0;
    int32_t armyShotWin_ = 0;
    int32_t sniperFrame_ = 0;
    int32_t sniperTargetFrame_ = 0;
    uint32_t sniperFrameTime_ = 0;
    bool armyTargetShot_[10] = {};
    bool targetViewShown_ = false;
    bool holeShown_ = false;
    bool prizeShown_ = false;
    bool replayTextOn_ = false;
    uint32_t replayBlinkTime_ = 0;
    bool ringBlinkOn_ = false;
    uint32_t ringBlinkTime_ = 0;
    int32_t bulletVariant_ = 0;
    bool shotFired_ = false;
    MoveableItem scopeSway_;
    // The Air Force.
    VarnixMovingTexture flightStick_;
    VarnixMovingTexture missileIcons_[5];
    VarnixMovingTexture lockCircle_;
    int32_t missilesLeft_ = 0;
    int32_t airForceLevel_ = 1;
    int32_t pendingJetWin_ = 0;
    int32_t pickedJet_ = -1;
    int32_t lockOnSteps_ = 0;
    AirForceTarget airForceTargets_[5];
    float jetSpeeds_[5] = {};
    float jetScales_[5] = {};
    bool airForceIntroDone_ = false;
    // --- end of the bonus games

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The stored record of the current money world (zeroed when missing).
    std::vector<uint8_t> ReadStoredRecord() const;

    // --- fonts and the award text (loading stage 50, 55) ------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusWinFontSmall_, digitalMeterFont_, bonusWinFontMedium_, targetAwardFont_,
        targetAwardFontGray_, bonusWinFontLarge_, bonusAwardFont_, jetAwardFont_;
    std::unique_ptr<VarnixTextArea> awardAmountText_;
    std::string awardAmountString_;

    // --- reel-screen art ---------------------------------------------------------------------------------
    std::string insigniaReelArt_[VideoSlotDunvarrowTables::BranchCount][VideoSlotDunvarrowTables::ReelCount];
    std::string reelRimTexture_, freeReelPlateTexture_, freeReelRimTexture_, navyAwardScreenTexture_;
    std::string fullReelWildTexture_;

    // --- feature state ------------------------------------------------------------------------------------
    int32_t bonusState_ = NavyIdle;
    int32_t activeBranch_ = VideoSlotDunvarrowTables::DunvarrowBranchNone;
    int32_t freeSpinMultiplier_ = VideoSlotDunvarrowTables::FreeSpinMultiplier;

    // --- the cannon and the award screen -------------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> cannonBlastVideo_, fullReelWildVideo_;
    VarnixMovingTexture awardScreen_;
    uint8_t reelWildActive_[VideoSlotDunvarrowTables::ReelCount] = {};
    uint8_t reelWildPending_[VideoSlotDunvarrowTables::ReelCount] = {};
    VarnixMovingTexture reelWildOverlays_[VideoSlotDunvarrowTables::ReelCount];
    VarnixMovingTexture cannonBlast_;
    int32_t cannonBlastReel_ = 0;
    int32_t lastCannonBlastPosition_ = 0;
    uint8_t navyAwardShown_ = 0;
    uint32_t stateTimerStart_ = 0;

    // --- wild jets ----------------------------------------------------------------------------------------
    static constexpr int WildCellCount = 6 * VideoSlotDunvarrowTables::ReelCount;
    uint8_t wildTurnUpLaunched_[WildCellCount] = {};
    VarnixMovingTexture wildTurnUpOverlays_[WildCellCount];
    std::unique_ptr<VarnixBinkVideo> wildJetTurnUpVideo_;

    // --- sounds (LoadSounds, in this order) ------------------------------------------------------------------
    OwnSound bonusTriggerSounds_[3];
    OwnSound bonusSpareSound_;
    OwnSound bonusCreditsSounds_[3];
    OwnSound bonusMouseOverSound_, natureAmbienceSound_;
    OwnSound airForceAdvanceSound_, airForceJetAmbienceSound_, airForceLockOnSound_, airForceMouseOverSound_,
        airForceFlyAwaySound_, airForceTargetBeepSound_, airForceTargetingLoopSound_;
    OwnSound armyFireSound_;
    OwnSound navyBattleshipTriggerSound_, navyFireCannonSound_;
    OwnSound marinesHitGroundSound_, marinesHitTargetSound_, marinesTankFireSound_, marinesTurretLoopSound_,
        marinesTurretStopSound_, marinesChopperLoopSound_;
    OwnSound wildJetTurnUpSound_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
