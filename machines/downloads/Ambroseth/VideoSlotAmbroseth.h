#pragma once
// VideoSlotAmbroseth (game 211, download pack 09): a woodland on five reels of three rows, 25 lines
// and 12 symbols.
//   Lines: the run from reel 1 with the two wild turkeys standing in (the hen only on reel 1, and on
//   reel 3 of the free-spin strips; the tom only on reel 5); leading turkeys take on the first other
//   symbol. Turkeys pay nothing on their own. Buck and Hawk pay from two of a kind. The pheasant
//   scatter pays 5, 10 or 50 total bets for 3, 4 or 5 anywhere in view.
//   Turkey bonus (the engine's in-game bonus, at once): a hen on reel 1 and a tom on reel 5 in the
//   base game. Each turkey cell of reels 1 and 5 that shows a turkey is revealed in cell order: its
//   movie plays, a turkey flies in carrying a label of 1, 2 or 3 free spins, the label drops and fades
//   and its spins are counted ("Free Spins Earned:"). The free spins then start with exactly that many.
//   Free spins: on strips of their own; a hen on reel 1 with a tom on reel 5 pays every turkey cell
//   1..4 times the total bet, drawn as six numbers before a cell is looked at ("Turkey Bonus Paid:").
//   The bonus never runs in free spins, and the free spins are never extended.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started the bonus; that spin's lines and scatters are paid on the restored reels
// after the free spins, which do not start the bonus again (turkeyBonusPaid_ until the next paid
// spin). Leaving or closing during the bonus finishes it at once (every turkey not yet flown draws
// its label as its flight would, every label already drawn counts once); the engine then plays the
// free spins at once, each with its turkey bet multiples, and pays the starting spin once.
//
// Files of the class: VideoSlotAmbroseth.cpp (construction, tables, evaluation, the trigger and the
// free spins' turkey wins, statistics, leaving), ...TurkeyBonus.cpp (the bonus), ...Presentation.cpp
// (loading, release, sounds, drawing); the tables in VideoSlotAmbrosethTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset (the engine's), the
// developer outcomes (TableForcedStop), the line rule (EvaluateWalkedLine), the scatter
// (AddScatterAnywhereWin), the symbol roles (IsSymbol, Symbol), the bonus without a trigger display
// (ImmediateInGameBonus), the free spins started from the bonus (StartFreeSpinsFromInGameBonus), the
// win sound (LargestSoundedWin), the win stinger (TieredWinStinger), the record's session, round and
// world switch (Begin/EndOneFeatureStatsSession, RecordFreeSpinRound, ReloadOneFeatureStatsForWorld),
// the page (BuildAmbrosethStatsPage, registered for 211 with the shared pages).
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Ambroseth/VideoSlotAmbrosethTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotAmbroseth : public TieredWinStinger<ImmediateInGameBonus<VideoSlotMachine>> {
public:
    using Base = TieredWinStinger<ImmediateInGameBonus<VideoSlotMachine>>;

    enum TurkeyBonusPhase : int32_t { TurkeyBonusIdle = 0, TurkeyBonusShowingSymbol = 1, TurkeyBonusFlying = 2 };
    enum TurkeyRevealState : int32_t {
        TurkeyAbsent = 0,
        TurkeyWaiting = 1,
        TurkeyFlyingIn = 2,
        TurkeyLeaving = 3,
        TurkeyDone = 4,
    };

    // One turkey of the bonus: its state, the turkey picture and the free spins of its label.
    struct TurkeyReveal {
        int32_t state = TurkeyAbsent;
        int32_t image = 0;
        int32_t freeSpins = 0;
        VarnixMovingTexture turkey;
        VarnixMovingTexture label;
    };

    static constexpr int32_t GameId = VideoSlotAmbrosethTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotAmbrosethTables::StatsRecordSize;

    VideoSlotAmbroseth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotAmbroseth() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotAmbroseth"; }

    // --- tables -----------------------------------------------------------------------------------------
    // The engine's defaults, 25 lines, 3 pages; the bonus at rest, no counter loop chosen yet.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The main strips of the money world; the free-spin strips of the money world.
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2 (all six turkey cells), 3 and 4.
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsTurkey(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotAmbrosethTables::SymbolPheasant>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsTurkey(symbol); }
    bool IsInGameBonusSymbol(int symbol) override { return IsTurkey(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotAmbrosethTables::SymbolHen>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotAmbrosethTables::SymbolPheasant>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotAmbrosethTables::SymbolHen>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotAmbrosethTables::SymbolHen>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotAmbrosethTables::SymbolBuck>(); }
    static bool IsTurkey(int symbol) {
        return symbol == VideoSlotAmbrosethTables::SymbolHen || symbol == VideoSlotAmbrosethTables::SymbolTom;
    }

    // --- evaluation, the trigger and the free spins' turkey wins -------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Base game: a hen on reel 1 and a tom on reel 5 start the bonus (not on the reels restored after
    // its free spins). Free spins: the turkey bet multiples are paid and the answer is false.
    bool CheckInGameBonusTrigger() override;
    // Free spins: "Free Spins Paid:" with the round's total on reels 1 and 5.
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    // The round into the block at 88; the restored reels do not start the bonus again.
    void OnFreeSpinsEnded() override;
    // A free spin played at once (leaving) pays its turkey bet multiples too.
    void EvaluateFreeSpinAtOnce() override;
    void UpdateReelScreen() override;
    void DrawForeground() override;

    // --- the turkey bonus (VideoSlotAmbrosethTurkeyBonus.cpp) ------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // The free spins earned start (the engine's start from an in-game bonus).
    void EndInGameBonusScreen() override;

    // --- loading, release, sounds (VideoSlotAmbrosethPresentation.cpp) ---------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    // The machine's textures (full names) and its own sound files (below the sound folder).
    static std::vector<std::string> OwnTextureNames();
    static std::vector<std::string> OwnSoundFiles();

    // --- statistics and leaving ------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving during the turkey bonus finishes it as the insta-spin does (PlayTurkeyBonusAtOnce); the
    // engine then plays the free spins at once and pays the starting spin with them.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetTurkeyBonusState() const { return turkeyBonusState_; }
    int32_t GetCurrentTurkey() const { return currentTurkey_; }
    int32_t GetFreeSpinsEarned() const { return freeSpinsEarned_; }
    bool IsTurkeyBonusPaid() const { return turkeyBonusPaid_; }
    const TurkeyReveal& GetTurkeyReveal(int i) const { return turkeyReveals_[i]; }
    const VarnixMovingTexture& GetMultiplierOverlay(int i) const { return multiplierOverlays_[i]; }
    const std::string& GetTurkeyImageName(int i) const { return turkeyImageNames_[i]; }
    const std::string& GetPlusFreeSpinsImageName(int i) const { return plusFreeSpinsImageNames_[i]; }
    const std::string& GetTurkeyMultiplierImageName(int i) const { return turkeyMultiplierImageNames_[i]; }
    // The status line the bonus shows ("Free Spins Earned:N").
    std::string GetBonusStatusLine() const;
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    bool Insta() const { return developerMode_ && instaSpin_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    // The symbol in turkey cell i (0..5) on the live reels.
    int32_t TurkeyCellSymbol(int cell) const;
    bool HenOnReelOneAndTomOnReelFive();
    // Free spins: six draws, the overlays of the turkey cells, and the "Turkey Bonus Paid:" record.
    void PayTurkeyMultiples();
    void FadeOutMultiplierOverlays();
    void PlayOwn(VarnixSample* sample, const std::string& file);

    // The bonus's steps (VideoSlotAmbrosethTurkeyBonus.cpp).
    // Every turkey cell showing a hen or a tom waits to be revealed; nothing earned yet.
    void MarkWaitingTurkeys();
    void SelectNextTurkey();
    void StartTurkeyFlight();
    void OnTurkeyArrived(int index);
    // Every turkey not yet flown draws its label as its flight would; every label drawn counts once;
    // the free spins earned are set. Nothing moves any more.
    void FinishTurkeyBonusNow();
    // The developer's insta-spin and leaving: the turkeys finished at once and the bonus ended as its
    // last turkey ends it (the free spins earned start).
    void PlayTurkeyBonusAtOnce();

    // --- the bonus and the free spins ----------------------------------------------------------------------
    TurkeyReveal turkeyReveals_[VideoSlotAmbrosethTables::TurkeyCellCount];
    int32_t currentTurkey_ = 0;
    int32_t freeSpinsEarned_ = 0;
    VarnixPoint leftTurkeyStart_ = {};
    VarnixPoint rightTurkeyStart_ = {};
    bool turkeyBonusPaid_ = false;
    VarnixMovingTexture multiplierOverlays_[VideoSlotAmbrosethTables::TurkeyCellCount];
    int32_t turkeyBonusState_ = TurkeyBonusIdle;
    // The frame the current cell's movie showed last (a lower one means it looped).
    int32_t symbolMovieFrame_ = 0;

    // --- art and sounds ----------------------------------------------------------------------------------------
    std::string turkeyImageNames_[VideoSlotAmbrosethTables::TurkeyPictureCount];
    std::string plusFreeSpinsImageNames_[VideoSlotAmbrosethTables::PlusFreeSpinsPictureCount];
    std::string turkeyMultiplierImageNames_[2 * VideoSlotAmbrosethTables::MultipleCount];
    std::unique_ptr<VarnixSample> bonusTriggerSamples_[2];
    std::unique_ptr<VarnixSample> henSamples_[2];
    std::unique_ptr<VarnixSample> gobbleSamples_[3];
    std::unique_ptr<VarnixSample> flyOverSamples_[4];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
