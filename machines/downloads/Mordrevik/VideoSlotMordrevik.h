#pragma once
// VideoSlotMordrevik (game 136, download pack 9): Martians over London on five reels of three rows,
// 20 lines and 13 symbols.
//   Lines: runs from reel 1, the wild standing in for all but the scatter and the Bonus symbol;
//   leading wilds pay on their own row when that pays more (a tie goes to the symbol's run).
//   Thessick pays from one of a kind. Scatters pay anywhere: 3, 15 or 80 total bets for 3, 4 and
//   5 or more in view.
//   Red weed (the engine's in-game bonus): the red weed on reel 1 with at least one wild in view
//   that is not sticky yet makes every wild in view sticky for the next spin; a sticky cell reads
//   as the wild on the lines (not for the scatters, not as a fresh wild).
//   Mars capsules (the engine's extra feature): the Mars symbol on reel 5 chooses one reel at
//   random; the chosen reels respin without a bet; while the respins win nothing each step adds
//   one more reel not chosen before; the first winning respin ends the feature.
//   Tripod bonus (the engine's bonus game): three or more Bonus symbols on a played line from
//   reel 1 (wilds do not help); the run's length weighs the prizes of the board.
//
// Money: the tripod bonus's win reaches the credits by its "Bonus Paid:" record in the evaluation of
// the spin that won it, once (leaving in its middle plays it out first). The capsule respins take
// no bet; a respin's win is paid and counted like a spin's, without counting a spin. Leaving while the
// capsules run plays them out at once: a capsule in flight lands, a respin turning lands, and the
// engine starts the next capsule after each losing respin, until one wins (PlayOwedFeatureAtOnce).
//
// Files: the tables (VideoSlotMordrevikTables), the rules, triggers, sticky wilds, capsule steps and
// record (this class's .cpp), the tripod bonus's play (...Tripod.cpp), the staged loading and release
// (...Loading.cpp), the sounds (...Sounds.cpp) and the drawing of the reels' features and the bonus
// screen (...Drawing.cpp). Movies that cannot be opened read as stopped, so no feature waits on them.
//
// Relies on the engine and the shared bodies for: the line walk (EvaluateWalkedLine), the scatters
// (AddScatterAnywhereWin), the symbol roles (IsSymbol, Symbol), the bonus paid with its spin
// (BonusPaidAtEvaluation), the win stinger (TieredWinStinger), movie waits
// (MovieReachedFrameOrStopped), the laser's heading (GetHeadingDegrees), the 136-byte record's session
// and world switch (OpenStatsSession, EndStatsSessionWithMerge, SwitchMoneyWorldReloadingStats) and the
// stored denomination (LoadStoredStats).
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Mordrevik/VideoSlotMordrevikTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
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

class VideoSlotMordrevik : public TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>, public SpinPriceState {
public:
    using Base = TieredWinStinger<BonusPaidAtEvaluation<VideoSlotMachine>>;
    enum BuildingPrize : int32_t { PrizeCredits = 0, PrizeVirus = 1, PrizeShield = 2 };
    // The value of bonusState_ while a capsule movie runs.
    static constexpr int32_t CapsuleMoviePlaying = 11;
    static constexpr int BoardSize = 12;

    struct TripodBuilding {
        uint8_t revealed = 0;
        int32_t picture = 0; // 0..4 small, 5..9 big
        int32_t prize = PrizeCredits;
        int32_t amount = 0;
        float x = 0.0f, y = 0.0f;
        // The building picture at its place (later its explosion movie), and its prize over it.
        VarnixMovingTexture building;
        VarnixMovingTexture prizeTexture;
    };

    // The machine's own samples.
    enum MordrevikSound : int {
        SoundBonusTrigFirst = 0, // 0..4
        SoundMarsTrig = 5,
        SoundRedWeedTrig = 6,
        SoundBonusMusic = 7,
        SoundMouseOver = 8,
        SoundLaunchCapsule = 9,
        SoundRespin = 10,
        SoundWeedGrow = 11,
        SoundExplodeFirst = 12, // 12..16
        SoundFindShield = 17,
        SoundFindVirus = 18,
        SoundFireLaser = 19,
        SoundLoseShield = 20,
        SoundShieldLoop = 21,
        SoundTripodDeath = 22,
        OwnSoundCount = 23,
    };

    static constexpr int32_t GameId = VideoSlotMordrevikTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotMordrevikTables::StatsRecordSize;
    static constexpr int CellRows = 6;
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr int TripodDeathFrames = 39;
    static constexpr int TripodIdleFrames = 30;
    static constexpr int TripodShieldFrames = 26;
    static constexpr uint32_t TripodFrameMs = 67;

    VideoSlotMordrevik(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotMordrevik() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotMordrevik"; }

    // --- loading and release (VideoSlotMordrevikLoading.cpp) -------------------------------------------
    // The engine's stages to 20, then the machine's from 25 to 95, one a frame.
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    // Every texture the machine loads itself beyond the reel art (full names), and every movie file
    // it opens (below "../../Slots/").
    static std::vector<std::string> BonusTextureNames();
    static std::vector<std::string> OwnMovieFiles();
    bool HasNumberFonts() const { return greyFont_ != nullptr && numberFont_ != nullptr; }
    VarnixTextArea* GetPrizeText(int index) const { return prizeTexts_[index].get(); }
    VarnixTextArea* GetRunningTotalText() const { return runningTotalText_.get(); }
    VarnixTextArea* GetFinalTotalText() const { return finalTotalText_.get(); }

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (bonus game), 3 (red weed), 4 (Mars); any other: random stops.
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotMordrevikTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotMordrevikTables::SymbolSpecialWeed>(symbol);
    }
    bool IsExtraFeatureSymbol(int symbol) override {
        return IsSymbol<VideoSlotMordrevikTables::SymbolSpecialMars>(symbol);
    }
    int GetWildSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolSpecialWeed>(); }
    int GetExtraFeatureSymbol() override { return Symbol<VideoSlotMordrevikTables::SymbolSpecialMars>(); }

    // --- evaluation and triggers ----------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // A sticky cell reads as the wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The scatters shown (sticky wilds ignored); more than five pay as five.
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    bool CheckExtraFeatureTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;

    // --- sticky wilds and capsules --------------------------------------------------------------------
    // Sticky cells age with every paid spin and are cleared in the second spin after they stuck.
    void OnSpinStarted() override;
    // Every wild in view becomes sticky (age 0) under the glowing weed; the end of the weed growing.
    void MakeVisibleWildsSticky();
    // The weed-grow movie over the wilds; once it has stopped the wilds stick.
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // The weed overlays and the glowing weed move on every frame of the reel screens.
    void UpdateReelFeature() override;
    // A capsule movie launches at a reel not chosen before (the screen shakes at its frame 29); the
    // chosen reels respin when it has stopped.
    void StartExtraFeature() override;
    void UpdateExtraFeatureScreen() override;
    // The capsule in flight lands at once (its movie cut short) and the chosen reels respin: the
    // developer's insta-spin and leaving.
    void LandCapsule();
    int GetReelStopDelay(int reel) override;
    void OnSpinWon() override;
    // Leaving: the capsules played out at once (LandCapsule, a respin turning landed on the stops it
    // drew), then the tripod bonus of BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- tripod bonus play (VideoSlotMordrevikTripod.cpp) --------------------------------------------
    // The states of bonusState_ while the tripod bonus runs (CapsuleMoviePlaying belongs to the
    // capsules).
    enum TripodBonusState : int32_t {
        TripodOff = 0,
        TripodInstructions = 1,
        TripodPicking = 2,
        TripodLaser = 3,
        TripodReveal = 4,
        TripodCreditFlight = 5,
        TripodShieldFound = 6,
        TripodVirusFound = 7,
        TripodShieldLost = 8,
        TripodDying = 9,
        TripodFinished = 10,
    };
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    // The bonus panel's events: a left-button release is a click at the pointer.
    void OnBonusInput(const GUIEvent& event);
    // A click on the bonus screen at (x, y) (normalised units): the instructions go, a building is
    // shot at, or the finished game (its congratulations fully shown) hands its win to the engine.
    void OnBonusClick(float x, float y);
    // The building under (x, y): the front one of two overlapping; -1 for none.
    int FindBuildingAt(float x, float y) const;
    VarnixRect GetBuildingHitRect(int index) const;
    bool IsBonusRunning() const override { return bonusState_ >= TripodInstructions && bonusState_ <= TripodFinished; }
    // Leaving mid-game: the pick under way is settled, then the front building left is picked until
    // the tripod dies, and the game is recorded and awarded as at its normal end.
    void PlayBonusAtOnce() override;
    bool IsShieldActive() const { return shieldActive_ != 0; }
    bool IsTripodAlive() const { return tripodAlive_ != 0; }
    int32_t GetHoveredBuilding() const { return hoveredBuilding_; }
    int32_t GetTripodFrame() const { return tripodFrame_; }
    int32_t GetShieldFrame() const { return shieldFrame_; }
    const VarnixMovingTexture& GetMessageTexture() const { return messageTexture_; }
    const VarnixMovingTexture& GetLaserBeam() const { return laserBeam_; }
    const VarnixMovingTexture& GetShieldOverlay() const { return shieldOverlay_; }

    // --- tripod bonus board ---------------------------------------------------------------------------
    // Places four big and eight small buildings on the 16 cells, deals 9 credit prizes, 2 viruses
    // and a shield, and the amounts (weighed by the Bonus run); sorted back row first.
    void BuildTripodBoard();

    // --- drawing (VideoSlotMordrevikDrawing.cpp) ------------------------------------------------------
    // The sticky cells' glowing weed, then the reel frames.
    void DrawReelOverlay() override;
    // The reel screen with the weed-grow movie over every wild in view.
    void DrawInGameBonusScreen() override;
    // The reel screen with the capsule movie over it.
    void DrawExtraFeatureScreen() override;
    void DrawBonusGameScreen() override;
    // For the developers' check that every control is seen: what the tripod bonus waits for a click on.
    void RegisterTripodControls();

    // --- sounds (VideoSlotMordrevikSounds.cpp) ---------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // A Bonus run growing along a played line sounds 1, 2, 3...; the red weed on reel 1 and the Mars
    // symbol on reel 5 their triggers.
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    // The file of an own sample below the sound folder.
    static std::string OwnSoundFile(int sound);
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

    // --- statistics -----------------------------------------------------------------------------------
    void RecordSpinStats(bool countBet) override;
    bool AwardsSpinAchievements() const override { return false; }
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools --------------------------------------------------------------
    // The sticky wilds the red weed left for this spin (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        PutSpinPriceState(state, &stickyWild_[0][0], MaxReels * CellRows);
        PutSpinPriceState(state, &stickyAge_[0][0], MaxReels * CellRows);
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &stickyWild_[0][0], MaxReels * CellRows);
        TakeSpinPriceState(state, at, &stickyAge_[0][0], MaxReels * CellRows);
    }
    bool IsSticky(int reel, int row) const { return stickyWild_[reel][row] != 0; }
    int32_t GetStickyAge(int reel, int row) const { return stickyAge_[reel][row]; }
    const VarnixMovingTexture& GetWeedOverlay(int reel, int row) const { return weedOverlays_[reel][row]; }
    bool IsMarsActive() const { return marsActive_ != 0; }
    bool IsMarsWon() const { return marsWon_ != 0; }
    bool IsCapsuleReel(int reel) const { return capsuleReels_[reel] != 0; }
    int32_t GetCapsuleReel() const { return capsuleReel_; }
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusSymbolCount() const { return bonusSymbolCount_; }
    const std::vector<TripodBuilding>& GetBuildings() const { return buildings_; }

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    void ClearStickyCell(int reel, int row);
    void RespinCapsuleReels();
    int CapsuleReelCount() const;
    void PlayOwn(int sound, int volume = 100);
    void FadeInOwn(int sound, int ms);
    void FadeOutOwn(int sound, int ms);

    uint8_t stickyWild_[MaxReels][CellRows] = {};
    int32_t stickyAge_[MaxReels][CellRows] = {};
    VarnixMovingTexture weedOverlays_[MaxReels][CellRows];
    uint8_t marsActive_ = 0;
    uint8_t marsWon_ = 0;
    uint8_t capsuleReels_[MaxReels] = {};
    int32_t capsuleReel_ = 0;
    uint8_t capsuleShakeDone_ = 0;
    int32_t bonusState_ = 0;
    int32_t bonusSymbolCount_ = 0;
    std::vector<TripodBuilding> buildings_;
    int32_t hoveredBuilding_ = -1;
    uint8_t shieldActive_ = 0;
    uint8_t tripodAlive_ = 1;
    // Set when a building is shot at, cleared once its prize has taken effect.
    uint8_t pickPending_ = 0;
    int32_t shieldFrame_ = 0;
    uint32_t shieldFrameTime_ = 0;
    int32_t tripodFrame_ = 0;
    uint32_t tripodFrameTime_ = 0;
    uint32_t tripodTimer_ = 0;
    VarnixMovingTexture messageTexture_;
    VarnixMovingTexture shieldOverlay_;
    VarnixMovingTexture laserBeam_;

    // A pick's prize taking effect, once: credits into the bonus win, the shield worn, a virus taking
    // the shield or killing the tripod.
    void ApplyPrize(int index);
    // A pick settled at once (leaving mid-game): the building shot, its prize in effect, the game
    // over when the tripod died.
    void ResolvePick(int index);
    void FireLaser();
    void RevealBuilding(int index);
    // The tripod is dead: the least win, every building left shows its prize in grey.
    void EndTripodGame();
    // The game's end: recorded, and its win waits for the evaluation of the spin that won it.
    void FinishTripodBonus();
    void UpdateTripodPick(int busy);
    void ShowBuildingPicture(int index, bool mouseOver);

    // Movies, fonts and text areas: made by the loader, deleted with the controls.
    std::unique_ptr<VarnixBinkVideo> laserMovie_;
    std::unique_ptr<VarnixBinkVideo> capsuleMovies_[MaxReels];
    std::unique_ptr<VarnixBinkVideo> weedGrowMovie_;
    std::unique_ptr<VarnixBinkVideo> weedGlowMovie_;
    std::unique_ptr<VarnixBinkVideo> explosionMovies_[10];
    std::unique_ptr<VarnixBitmapFont> greyFont_;
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> prizeTexts_[BoardSize];
    std::unique_ptr<VarnixTextArea> finalTotalText_;
    std::unique_ptr<VarnixTextArea> runningTotalText_;
    std::unique_ptr<VarnixSample> ownSamples_[OwnSoundCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
