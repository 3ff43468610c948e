#pragma once
// VideoSlotHasketh (game 142, download pack 9): a tiki island on five reels of three rows, 25 lines
// and 11 symbols.
//   Lines: runs from reel 1, the wild standing in for all but the scatter; leading wilds pay on their
//   own row when that pays more (a tie goes to the symbol's run). Ooga and the wild pay from one of a
//   kind. Scatters pay anywhere: 2, 5, 20 or 50 total bets for 2..5 in view.
//   Scatter respins (the engine's free spins): scatters on reels 1 and 2 (fewer than five in view)
//   give three respins; every reel showing a scatter is held, the others spin again; only the
//   scatters pay; new scatters are held too, and five in view end the respins after that spin.
//   Full-reel wild (the engine's in-game bonus, at once): a wild landing on reel 2 or 4 outside
//   respins drops a wild movie onto the reel; the whole reel then reads as wild for the lines.
//
// Money: the respins' total reaches the credits through the engine's "Free Spins Paid:" record with
// the spin that started them; when the full-reel wild follows the respins, the machine keeps that
// record and adds it back once the wild has dropped. The held reels are cleared when a series starts
// and when it ends, so no reel stays held into the next series or the base game. A spin settled
// before its wild has dropped (leaving while the reels turn, while the wild drops or in the middle
// of respins) pays its wild reels, as the end of the drop would.
//
// Files of the class: VideoSlotHasketh.cpp (construction, tables, evaluation, statistics),
// ...Features.cpp (respins and the full-reel wild), ...Presentation.cpp (loading, release, sounds
// and drawing); the tables in VideoSlotHaskethTables.{h,cpp}.
#include "engine/MoveableItem.h"
#include "machines/downloads/Hasketh/VideoSlotHaskethTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;

class VideoSlotHasketh : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

    enum WildFeatureState : int32_t { WildIdle = 0, WildDropping = 1, WildPlaying = 2 };

    static constexpr int32_t GameId = VideoSlotHaskethTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotHaskethTables::StatsRecordSize;

    VideoSlotHasketh(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHasketh() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Hasketh"; }

    // --- tables ---------------------------------------------------------------------------------------
    // The engine's defaults, 25 lines, 3 pages; the features at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcome 2: stop 13 on reels 1 and 2 (scatters there: the respins).
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotHaskethTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotHaskethTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotHaskethTables::SymbolScatter>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotHaskethTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotHaskethTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotHaskethTables::SymbolScatter>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotHaskethTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlateName_; }

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No line pays during respins.
    void EvaluatePaylines() override;
    // A full-wild reel reads as the wild (also while the wild is still dropping onto it).
    int32_t GetLineCellSymbol(int reel, int row) override;
    // The scatters anywhere (AddScatterAnywhereWin); during respins every scatter reel becomes held and
    // five end the series.
    void EvaluateScatters() override;
    // The stops as they price a spin: a wild in view on reel 2 or 4 makes its reel wild; the full-wild
    // reels of the last spin play no part.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A reel's column as a spin's stop shows it to the lines outside respins (ExactPayback): reel 2 or 4
    // wholly wild when the wild is in view there.
    static void FullReelWildColumn(int reel, int stop, std::vector<int32_t>& column);

    // --- respins (VideoSlotHaskethFeatures.cpp) -------------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsEnded() override;
    void OnSpinStarted() override;
    void StartSpin() override;
    void UpdateSpinning() override;
    int GetReelStopDelay(int reel) override;
    // Leaving mid-series lands only the reels that are not held.
    void LandNewSpinNow() override;
    // The spin's stop delays, a draw for each reel as the spin starts.
    void DrawStopDelays();
    // The reels not held (every reel outside the respins) land at once on stops drawn now, as the
    // insta-spin lands them and as a respin played at once does.
    void LandReelsNotHeldAtOnce();

    // --- the full-reel wild (VideoSlotHaskethFeatures.cpp) --------------------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- loading, release and sounds (VideoSlotHaskethPresentation.cpp) --------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools --------------------------------------------------------------
    bool IsHeld(int reel) const { return heldReels_[reel] != 0; }
    bool IsFullWild(int reel) const { return fullWildReels_[reel] != 0; }
    int32_t GetWildFeatureState() const { return wildFeatureState_; }
    bool HasPendingRespinWin() const { return pendingRespinWinValid_; }
    int32_t GetScatterSoundCount() const { return scatterSoundCount_; }
    // The scatter-stop sounds played (1..5), in order, also without sound files.
    const std::vector<int>& GetScatterStopSoundsPlayed() const { return scatterStopSoundsPlayed_.Entries(); }
    int HeldReelCount() const;

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    // Reel 2 or reel 4 (index 1 or 3) shows the wild in a visible row.
    bool WildReelShowsWild(int reel);
    void ClearHeldReels();
    void PlayScatterStopSound();

    uint8_t heldReels_[MaxReels] = {};
    uint8_t fullWildReels_[MaxReels] = {};
    int32_t wildFeatureState_ = WildIdle;
    MoveableItem wildDrop_;
    WinRecord pendingRespinWin_;
    bool pendingRespinWinValid_ = false;
    int32_t scatterSoundCount_ = 0;
    std::string freeSpinPlateName_;
    std::unique_ptr<VarnixBinkVideo> wildMovie_;
    std::unique_ptr<VarnixSample> scatterStopSamples_[VideoSlotHaskethTables::ScatterStopSoundCount];
    std::unique_ptr<VarnixSample> fullReelWildSample_, respinSample_;
    PlayedSoundLog<int> scatterStopSoundsPlayed_;
};
