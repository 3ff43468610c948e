#pragma once
// VideoSlotNimbrecht (game 269): a masked-ball machine of five reels, four rows, 40 lines and 13
// symbols, with two features.
//   Special reveal and reel-lock respins: the Special (symbol 9) starts the in-game bonus at once.
//   When reel 1 shows it on all four rows, two respins follow: every Special and Wild that lands
//   locks in place, reel 1 and fully locked reels are held, the other reels spin again; at the end
//   every Special turns into one drawn line symbol and the lines are paid. Specials anywhere else
//   only reveal: they turn into one drawn line symbol under the reveal movie and the lines pay.
//   Free spins: three Bonus symbols in view start 10 free spins (more add 10) on their own strips.
//   When the spin that started them also shows Specials, the reveal or the respins run after the
//   free spins and the "Free Spins Paid:" record is paid together with their lines.
//
// Files of the class: VideoSlotNimbrecht.cpp (construction, loading, tables, evaluation, sounds,
// free spins and statistics), ...Respins.cpp (the reveal, the respins, the reel-stop cues and
// the drawing of the in-game bonus screen).
//
// Statistics: the 112-byte record of one feature block (the free spins). Byte 80 counts the
// free-spin rounds, byte 81 the respin rounds; both go back whole with the engine's counter.
#include "engine/GUIEvent.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Nimbrecht/VideoSlotNimbrechtTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/TenFreeSpinsTrigger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;

enum NimbrechtRespinState : int32_t {
    RespinIdle = 0,
    RespinReveal = 1,      // the reveal only
    RespinLocking = 2,     // lock movies play
    RespinSpinning = 3,    // a respin's reels turn
    RespinFinalReveal = 4, // the Specials of the respins are revealed
};

class VideoSlotNimbrecht : public TenFreeSpinsTrigger<ImmediateInGameBonus<VideoSlotMachine>> {
    using Base = TenFreeSpinsTrigger<ImmediateInGameBonus<VideoSlotMachine>>;

public:
    static constexpr int32_t GameId = 269;
    static constexpr int StatsRecordSize = 112;
    static constexpr int RespinsPerRound = 2;
    static constexpr int FinalRevealFrame = 45;
    static constexpr int64_t BigFreeSpinRound = 15000;
    static constexpr int RespinAchievement = 21;
    static constexpr int RespinRoundsForAchievement = 25;
    static constexpr uint32_t AnticipationDelayMs = 2500;
    static constexpr float HalfRowPitch = 0.0716146f; // half the row pitch of four rows (55 of 768 pixels)
    static constexpr int CellGridRows = CellsPerReel; // row 0 above the window, 1..4 visible
    static constexpr int LockMovieCount = 4;
    static constexpr int LandingMovieCount = VideoSlotNimbrechtTables::ReelCount * CellsPerReel;
    static constexpr int RespinTriggerSoundCount = 5;

    VideoSlotNimbrecht(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotNimbrecht() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotNimbrecht"; }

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
    bool IsWild(int symbol) override { return symbol == VideoSlotNimbrechtTables::SymbolWild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotNimbrechtTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotNimbrechtTables::SymbolSpecial; }
    int GetWildSymbol() override { return VideoSlotNimbrechtTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotNimbrechtTables::SymbolWild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotNimbrechtTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return VideoSlotNimbrechtTables::SymbolSpecial; }
    std::string GetSpinMessage() override;
    std::string GetFreeSpinReelPlateName() override { return "Nimbrecht/Gfx/FreeSpin.jpg"; }

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override {}
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsEnded() override;
    void OnLossStreak(int losses) override;
    void NotifyMenuVisible() override;

    // --- the reveal and the respins (VideoSlotNimbrechtRespins.cpp) -----------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // The shared DrawStandardInGameBonusScreen, then the reveal movie, the locked symbols and the
    // lock textures.
    void DrawInGameBonusScreen() override;
    void EndInGameBonusScreen() override;
    void StartSpin() override;
    void OnSpinStarted() override;
    void OnReelStopped(int reel) override;
    int GetReelStopDelay(int reel) override;
    void PlayReelStopSound(int reel) override;
    // The engine's status line, the respins' announcement while reel 1 shows four Specials, and the
    // respins' count on the in-game bonus screen.
    void DrawStatusTexts() override;
    void DrawForeground() override;
    // Leaving during the reveal or the respins plays the feature out at once (PlayFeatureOutAtOnce,
    // the body of the developer's insta-spin) and pays the lines with any free-spin record held
    // back.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once as the player leaves pays as the reels' stop and the in-game
    // bonus would: a retrigger adds its ten spins, then Specials in view are revealed (or reel 1
    // full of them plays its two respins, and the respin round is counted) before the lines pay.
    void EvaluateFreeSpinAtOnce() override;
    // The lock pass: new Specials and Wilds in view lock, and their runs show the lock movies.
    void LockNewCells();
    void ShowLockImages();
    // Every visible Special turns into one drawn line symbol (Bonus, Special and Wild drawn again).
    void RevealSpecials();
    void FadeOutLockTextures(uint32_t ms);
    static void OnBonusPanelCallback(void* context, GUIEvent event);
    void OnBonusPanelEvent(const GUIEvent& event);
    // Whether reel 1 shows the Special on all four rows.
    bool IsFirstReelFullOfSpecials() const;
    // Whether a respin holds the reel (reel 1, or all four rows locked).
    bool IsReelHeld(int reel) const;

    // --- sounds -------------------------------------------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetRespinState() const { return respinState_; }
    int32_t GetRespinMode() const { return respinMode_; }
    int32_t GetRespinsLeft() const { return respinsLeft_; }
    bool IsSpecialCell(int reel, int row) const { return specialCells_[reel][row]; }
    bool IsLockedCell(int reel, int row) const { return lockedCells_[reel][row]; }
    bool IsNewlyLockedCell(int reel, int row) const { return newlyLockedCells_[reel][row]; }
    bool HasPendingFreeSpinWin() const { return hasPendingFreeSpinWin_ != 0; }
    const WinRecord& GetPendingFreeSpinWin() const { return pendingFreeSpinWin_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetRespinTriggerSoundIndex() const { return respinTriggerSoundIndex_; }
    int32_t GetLastRevealedSymbol() const { return lastRevealedSymbol_; }
    uint8_t GetRespinRounds() const { return bonusRoundBytes_[0]; }
    const VarnixMovingTexture& GetLockTexture(int reel, int row) const { return lockTextures_[reel][row]; }
    const std::string& GetLockImageName(int k) const { return lockImageNames_[k]; }
    const std::string& GetLastSoundPlayed() const { return lastSoundPlayed_; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Nimbrecht/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Nimbrecht/Sounds/";

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    // Plays one of the machine's samples at volume 100 and notes its name (tests read it).
    void PlayOwn(VarnixSample* sample, const std::string& name);
    void PlayNextRespinTriggerSound();
    // Restarts the landing movie of a cell.
    void StartLandingMovie(int reel, int row);
    // The lock pass's rules: marks the new locks and which are Specials; true when any cell locked.
    bool MarkNewLocks();
    // Whether a cell counts as locked for the runs (locked before or by the latest pass).
    bool IsRunCell(int reel, int row) const { return lockedCells_[reel][row] || newlyLockedCells_[reel][row]; }
    // The locked cells written into the live reels (Special or Wild), then the reveal.
    void WriteLockedCellsAndReveal();
    void StartFinalReveal();
    // The reveal movie's wait: its frame reached `frame`, or it stopped or never opened.
    bool RevealMovieReached(int frame) const;
    // What is left of the respins, at once: each respin's unheld reels land with row 1 on a drawn
    // stop, as a shown respin lands (the stops of a respin under way were drawn at its launch).
    void PlayRespinsAtOnce();
    // The reveal or the respins on the in-game bonus screen played out at once from wherever they
    // stand, by the developer's insta-spin and on leaving: the respins left played (PlayRespinsAtOnce)
    // and the bonus ended as its end ends it (the spin paid, the respin round counted).
    void PlayFeatureOutAtOnce();
    // The reveal or the whole respins of the spin on the reels at once, nothing shown; the respin
    // round is counted.
    void PlayInGameBonusAtOnce();
    void RecordRespinRound();
    void ClearGrids();

    // --- the reveal and the respins ---------------------------------------------------------------------
    int32_t respinState_ = RespinIdle;
    int32_t respinMode_ = 0;
    int32_t respinsLeft_ = 0;
    bool specialCells_[MaxReels][CellGridRows] = {};
    bool lockedCells_[MaxReels][CellGridRows] = {};
    bool newlyLockedCells_[MaxReels][CellGridRows] = {};
    VarnixMovingTexture lockTextures_[MaxReels][CellGridRows];
    std::unique_ptr<VarnixBinkVideo> lockMovies_[LockMovieCount];
    std::string lockImageNames_[LockMovieCount];
    std::unique_ptr<VarnixBinkVideo> landingMovies_[LandingMovieCount];
    int32_t lastRevealedSymbol_ = -1;

    // --- free spins ----------------------------------------------------------------------------------------
    uint8_t hasPendingFreeSpinWin_ = 0;
    WinRecord pendingFreeSpinWin_;

    // --- sounds ------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    int32_t respinTriggerSoundIndex_ = 0;
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> fullReelTriggerSound_;
    std::unique_ptr<VarnixSample> respinLoopSound_;
    std::unique_ptr<VarnixSample> respinTriggerSounds_[RespinTriggerSoundCount];
    std::unique_ptr<VarnixSample> revealSound_;
    std::unique_ptr<VarnixSample> reelsLockSound_;
    std::unique_ptr<VarnixSample> specialRevealSound_;
    std::string lastSoundPlayed_;
};
