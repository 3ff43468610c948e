#pragma once
// VideoSlotTumbrelle (game 133): a fire theme; five reels of three rows, 25 lines and 13 symbols.
// A downloaded machine: reel-screen textures under "Downloads/Downloads09/Tumbrelle/Gfx/", movies,
// bonus art and sounds under "../../Slots/Downloads/Downloads09/Tumbrelle/".
//   Devil feature (in-game bonus, no trigger display): a little devil on reel 1, 3 or 5 climbs out,
//   runs down its reel and flies off the top; its reel becomes a 2X wild reel: every cell counts as
//   the wild for the lines, and a line whose run crosses it pays double.
//   Fireball pick (bonus game): fireballs on reels 2, 3 and 4. Ten fireballs hide two devils, 10, 5
//   and 3 free spins and five credit prizes of 1 to 5 total bets; the player picks until the second
//   devil. Free spins come only from the pick: every line and scatter win in them pays double, with
//   torches and flaming pay boxes on the screen.
//   The devil feature always comes first; a spin with both plays the devils, then the pick.
//
// Files of the class: VideoSlotTumbrelle.cpp (construction, tables, evaluation, triggers, the order
// of the features, statistics, leaving), ...Devils.cpp (the devil feature and the 2X reels' display),
// ...Pick.cpp (the fireball pick), ...Torches.cpp (the free spins' torches and pay boxes),
// ...Loading.cpp (the staged loading, the sample bank, the release), ...Sounds.cpp (the sound choices).
//
// Money: a pick that gives no free spins pays its credits with its trigger spin ("Bonus Paid:"), the
// bonus round recorded at once. Credits won together with free spins are held until those spins
// end (with those of a pick inside the free spins); the trigger spin is then paid with its 2X reels,
// the free spins' total and the held credits, and the bonus round is recorded once, of all of them.
// A free spin that starts a pick keeps its own 2X reels. Leaving plays what is won at once: a devil
// feature under way turns its reels at once; a pick, also one whose trigger shows or whose spin still
// turns, is played out as the developer's insta-spin plays it (the prize being revealed counted, the
// fireballs left picked in item order until the second devil) and its free spins are played at once.
// A free spin played at once turns its devils' reels, and a pick it starts is played with it the
// same way: credits alone go into that spin's win and the round total with the bonus round
// recorded; credits with free spins are held as above and the spins are played at once after it.
// Held credits reach the credits with the spin that won them (EvaluateScatters adds their record
// once the free spins are over).
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelleTables.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotTumbrelle : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

    // One number for the devil feature (1..3) and the pick (0, 4..15).
    enum TumbrelleFeatureStage : int32_t {
        StageIdle = 0,
        StageDevilsEmerging = 1,
        StageDevilsRising = 2,
        StageDevilsDone = 3,
        StageTransitionIn = 4,
        StageRevealPick = 5,
        StageTransitionInEnd = 6,
        StagePickIntro = 7,
        StagePickDropping = 8,
        StagePickWaiting = 9,
        StagePickRevealing = 10,
        StagePickRevealAll = 11,
        StagePickAward = 12,
        StageTransitionOut = 13,
        StageWipePick = 14,
        StageTransitionOutEnd = 15,
    };
    enum TumbrellePrizeKind : int32_t {
        PrizeTenFreeSpins = 0,
        PrizeFiveFreeSpins = 1,
        PrizeThreeFreeSpins = 2,
        PrizeCredits = 3,
        PrizeDevil = 4,
    };
    enum TumbrelleFallState : int32_t { FallHidden = 0, FallWaiting = 1, FallFalling = 2, FallLanded = 3, FallLeaving = 4 };
    enum TumbrellePrizeState : int32_t {
        PrizeHidden = 0,
        PrizePickedGrowing = 1,
        PrizePickedShown = 2,
        PrizeRevealedGrowing = 3,
        PrizeRevealedShown = 4,
    };

    struct TumbrelleDevil {
        VarnixMovingTexture image;
        uint8_t active = 0;
        uint8_t runningDown = 0;
        uint8_t flyingUp = 0;
        uint8_t wildStarting = 0;
    };
    struct TumbrellePickItem {
        VarnixMovingTexture fireball;
        VarnixMovingTexture prize;
        int32_t fallState = FallHidden;
        int32_t prizeKind = PrizeCredits;
        int32_t prizeState = PrizeHidden;
        int32_t prizeValue = 0;
        uint32_t fallStart = 0;
        uint32_t fallDelay = 0;
    };
    struct TumbrelleTorch {
        uint8_t lit = 0;
        uint32_t lastChange = 0;
        uint32_t delay = 0;
        VarnixPoint point{};
    };

    static constexpr int32_t GameId = 133;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t FreeSpinBlockOffset = 88;
    static constexpr size_t BonusBlockOffset = 112;
    // The column symbol of a 2X wild reel in a line's symbols: the wild, and the line's run through
    // it pays double. No strip holds it.
    static constexpr int32_t TwoXWildSymbol = 13;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Tumbrelle/Gfx/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Tumbrelle/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Tumbrelle/Sounds/";
    static constexpr const char* BonusInputName = "SecondScreenBonusInputHandler";

    VideoSlotTumbrelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTumbrelle() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotTumbrelle"; }

    // A reel's column at a stop as the stop fixes it for the lines: reel 1, 3 or 5 showing the devil
    // becomes a 2X wild reel (the exact payback's transform).
    static void TwoXReelColumn(int reel, int stop, std::vector<int32_t>& column);

    // --- loading and release (VideoSlotTumbrelleLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void LoadBonusAssets();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusTextures();
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- tables ---------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int symbol) override;
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation, triggers and the order of the features -----------------------------------------------
    // Every cell of a 2X reel reads as TwoXWildSymbol on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters in view off the 2X reels; held pick credits whose free spins are over.
    void EvaluateScatters() override;
    // The given stops as a spin of the part of the game the machine is in pays them: the 2X reels
    // those stops fix, doubled in free spins, nothing held.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The devil on reel 1, 3 or 5 (until this spin's devils have played).
    bool CheckInGameBonusTrigger() override;
    // Fireballs on reels 2, 3 and 4 (once this spin's devils have played).
    bool CheckBonusGameTrigger() override;
    bool DevilInView();
    bool FireballsInView();
    void OnReelsStopped() override;
    void EndInGameBonusScreen() override;
    void EndBonusScreen() override;
    void EndFreeSpins() override;
    void OnSpinStarted() override;
    void EvaluateFreeSpinAtOnce() override;

    // --- the devil feature (VideoSlotTumbrelleDevils.cpp) -----------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void AnimateCell(int symbol, int reel, int row) override;
    void HighlightWins() override;
    // The devils still out turn their reels at once (leaving, the developer's features off).
    void FinishDevilsNow();
    // Every reel 1, 3 or 5 showing the devil becomes a 2X reel.
    void TurnDevilReels();

    // --- the fireball pick (VideoSlotTumbrellePick.cpp) -------------------------------------------------
    void OnBonusGameTriggered() override;
    void UpdateBonusGameTriggered() override;
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnBonusInput(const GUIEvent& event);
    void InitPickLayout();
    void InitPickItems();
    // The prizes dealt in item order and shuffled (the pick's draws), every fireball hidden.
    void DealPickItems();
    void DropPickItems();
    void UpdatePickItems();
    void DrawPickItems();
    // Off screen only the item's states change (no movement, picture, font or sound).
    void RevealPickItem(int item, bool picked, bool onScreen = true);
    int CountFallingPickItems() const;
    int CountRevealingPickItems() const;
    void ApplyPickedItem(bool onScreen = true);
    // A click on the pick screen at (x, y) of the 1024 x 768 screen.
    // The pick screen's click areas, for the developers' check that every control is seen.
    void RegisterPickControls();
    void ClickPickScreen(float x, float y);
    // The landed fireball whose rectangle holds (x, y) of the 1024 x 768 screen; -1 none.
    int FindPickItemAt(float x, float y) const;
    // The pick played out at once by the developer's insta-spin and auto play: the landed fireballs
    // are picked in item order until the second devil.
    void PlayPicksAtOnce(bool onScreen = true);
    // A pick that a free spin played at once starts (leaving): dealt and played out as above without
    // the screen, its credits paid into the spin's win list with the round recorded, or held with
    // the free spins it gave, which join the round.
    void PlayPickAtOnce();
    // The pick's credits: with no free spins, a "Bonus Paid:" record in the win list and the bonus
    // round recorded now; with free spins, held until those spins end.
    void PayOrHoldPickCredits();
    // The pick on screen played out and closed at once: the developer's insta-spin, auto play and
    // leaving.
    void PlayPickOutAtOnce();
    bool IsPickRunning() const;

    // --- the torches and pay boxes (VideoSlotTumbrelleTorches.cpp) ------------------------------------------
    void InitTorches();
    void FireAllTorches();
    void ExtinguishTorches();
    void UpdateReelScreen() override;
    void OnFreeSpinsFinishing() override;
    void DrawForeground() override;
    void UpdateReelsLateHook() override;
    void DrawAfterPaylinesHook() override;

    // --- sounds (VideoSlotTumbrelleSounds.cpp) ------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    // One pick round of bonusGameTotal_ into the block at 112.
    void RecordTumbrelleBonusRound();
    // Leaving: the devils or the pick under way played out at once.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -----------------------------------------------------------------
    int32_t GetFeatureStage() const { return featureStage_; }
    bool IsTwoXReel(int reel) const { return twoXReels_[reel] != 0; }
    bool IsDeferredTwoXReel(int reel) const { return deferredTwoX_[reel] != 0; }
    bool IsDeferredWild() const { return deferredWild_ != 0; }
    int64_t GetPendingBonusCredits() const { return pendingBonusCredits_; }
    bool IsBonusPending() const { return bonusPending_ != 0; }
    const WinRecord& GetStoredBonusWin() const { return storedBonusWin_; }
    int32_t GetPickedItem() const { return pickedItem_; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    int32_t GetCreditsWon() const { return creditsWon_; }
    int32_t GetFreeSpinsWon() const { return freeSpinsWon_; }
    int32_t GetDevilsFound() const { return devilsFound_; }
    const TumbrellePickItem& GetPickItem(int item) const { return pickItems_[item]; }
    const TumbrelleDevil& GetDevil(int devil) const { return devils_[devil]; }
    const TumbrelleTorch& GetTorch(int torch) const { return torches_[torch]; }
    bool HaveDevilsPlayed() const { return devilsPlayed_ != 0; }
    // The own samples started, by index (OwnSample), in order.
    const std::vector<int>& GetPlayedSamples() const { return playedSamples_; }
    void ClearPlayedSamples() { playedSamples_.clear(); }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void DevLog(const std::string& text) const;
    // An own sample started at `volume` and noted.
    void PlayOwn(int sample, int volume = 100);
    bool IsOwnPlaying(int sample) const;
    void LoadOwnTexture(std::string& slot, const std::string& name);
    // The devil's reel's bottom and middle cells (normalised centres).
    VarnixPoint BottomCell(int reel) const;
    VarnixPoint MiddleCell(int reel) const;
    // The "Bonus Paid:" record of `amount` credits.
    WinRecord MakeBonusPaidRecord(int64_t amount) const;
    // The reel screen drawn through the drawing operations (the wipe back from the pick).
    void DrawReelScreenLayers();
    void DrawPickScreenClipped(float clipTop, float clipBottom);
    void DrawTransitionMovie();
    void StartFreeSpinsFromPick(int32_t spins);
    static void DrawMovieCentred(VarnixBinkVideo* movie, const VarnixPoint& at, float alpha = 1.0f);
    void DrawImageCentred(const std::string& name, float x, float y) const;

    // --- spin state -------------------------------------------------------------------------------------------
    int32_t featureStage_ = StageIdle;
    uint8_t twoXReels_[MaxReels] = {};
    uint8_t deferredWild_ = 0;
    uint8_t deferredTwoX_[MaxReels] = {};
    uint8_t devilsPlayed_ = 0; // this spin's devil feature has run
    int64_t pendingBonusCredits_ = 0;
    uint8_t bonusPending_ = 0;
    WinRecord storedBonusWin_;

    // --- the devils --------------------------------------------------------------------------------------------
    TumbrelleDevil devils_[VideoSlotTumbrelleTables::DevilCount];
    uint8_t devilLoopShown_ = 0;
    std::unique_ptr<VarnixBinkVideo> emergingMovie_;
    std::unique_ptr<VarnixBinkVideo> devilLoopMovie_;
    std::unique_ptr<VarnixBinkVideo> twoXStartMovies_[VideoSlotTumbrelleTables::DevilCount];
    std::unique_ptr<VarnixBinkVideo> twoXLoopMovies_[VideoSlotTumbrelleTables::DevilCount];
    std::string emptyDevilImage_;

    // --- the pick ------------------------------------------------------------------------------------------------
    int32_t pickedItem_ = -1;
    int32_t hoveredItem_ = -1;
    int32_t creditsWon_ = 0;
    int32_t freeSpinsWon_ = 0;
    int32_t devilsFound_ = 0;
    TumbrellePickItem pickItems_[VideoSlotTumbrelleTables::PickItemCount];
    VarnixPoint pickPoints_[VideoSlotTumbrelleTables::PickItemCount]{};
    VarnixRect pickRects_[VideoSlotTumbrelleTables::PickItemCount]{};
    VarnixMovingTexture award_;
    VarnixMovingTexture awardFreeSpins_;
    VarnixMovingTexture awardCredits_;
    std::string pickBackground_, introImage_, awardImage_;
    // 10, 5 and 3 free spins: grey, then lit.
    std::string prizeImages_[3][2];
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> fireballMovie_;
    std::unique_ptr<VarnixBinkVideo> pickDevilStartMovie_;
    std::unique_ptr<VarnixBinkVideo> pickDevilLoopMovie_;
    std::unique_ptr<VarnixBitmapFont> awardFont_, awardFontGrey_, meterFont_, meterFontGrey_;
    std::unique_ptr<VarnixTextArea> creditsMeter_, freeSpinsMeter_, awardCreditsText_, awardFreeSpinsText_;
    std::unique_ptr<VarnixTextArea> itemTexts_[VideoSlotTumbrelleTables::PickItemCount];

    // --- the torches and pay boxes -------------------------------------------------------------------------------
    TumbrelleTorch torches_[VideoSlotTumbrelleTables::TorchCount];
    std::unique_ptr<VarnixBinkVideo> flameMovies_[VideoSlotTumbrelleTables::TorchCount];
    std::unique_ptr<VarnixBinkVideo> payBoxMovie_;
    std::string torchOverlays_[2];

    // --- sounds and textures -----------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[VideoSlotTumbrelleTables::OwnSampleCount];
    std::vector<int> playedSamples_;
    std::vector<std::string> ownTextures_;
};
