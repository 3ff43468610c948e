#pragma once
// VideoSlotPantoric (game 113, download pack 08): gems on five reels of three rows, 25 lines and 15
// symbols. Textures under "Downloads/Downloads08/Pantoric/Gfx/" (BaseGame, HelpScreens, Bonus), the
// multiplier font and the sounds under "../../Slots/Downloads/Downloads08/Pantoric/".
//
// Lines: the run from reel 1. The wild (13), the double wild (14, only where a gem made it) and the
// special wild (11, reels 1 and 5) stand in for every symbol but the scatter and the bonus symbol. A
// line pays the larger of its symbol's run and its leading wilds' own row (a tie goes to the symbol,
// which then sets the wild-win flag when a wild helped). A line that starts on the scatter pays
// nothing; scatters pay anywhere, 2, 20 and 100 total bets for three, four and five or more.
//
// The full-reel wild (in-game bonus kind 0, no trigger display): the special wild in view on reels 1
// and 5 at once grows over both reels for 19 frame steps of more than 67 ms; then rows 1 to 3 of both
// reels read as the wild and the spin is evaluated. The stops alone decide it.
//
// Free spins: three bonus symbols in view give 5 free spins on strips of their own (no bonus symbol,
// so no retrigger). At every free spin's start some stops are marked (10 in 128 in the Real World, 7
// in the Dream World, never two within three stops, never 62 or 63). A marked stop in view throws a
// gem (in-game bonus kind 1) at a free cell, which turns wild and either doubles (a double wild), adds
// a free spin or raises the round's multiplier by one; the spin is evaluated once every gem is
// awarded. In free spins a line with a double wild pays twice, and every line and scatter win is
// multiplied by the multiplier (scatters are never doubled). The multiplier goes back to 1 at the
// next paid spin.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; when those restored reels show the special wild on reels 1 and 5
// the full-reel wild runs on them first and the record is paid once with their lines (the engine
// keeps the record owed across the feature). Leaving or closing at any moment pays what is decided:
// a full-reel wild under way or owed by the reels on show is placed at once, the gems thrown are
// awarded at once, then the engine pays the spin and plays the free spins left at once (their marks
// and gems too). The developer's insta-spin and auto play run both features at once.
//
// Files of the class: VideoSlotPantoric.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Features.cpp (the full-reel wild and the gem throws), ...Loading.cpp (staged loading,
// samples, release), ...Sounds.cpp (sound names and landings), ...Drawing.cpp (the screen layers);
// the tables in VideoSlotPantoricTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line reset, the in-game bonus without a
// trigger display (ImmediateInGameBonus), the wild cells read on the lines (GetLineCellSymbol), the
// symbol roles (IsSymbol, Symbol), the developer outcomes (CaldrexForcedStop), the win sound
// (LargestSoundedWin), the engine sound cues (EngineSoundCue), the free-spin plate's fades (the
// engine's DrawReelPlate through GetFreeSpinReelPlateName), the end of free spins and the owed
// "Free Spins Paid:" record (UpdateFreeSpinsEnded, EndFreeSpins, SettleFreeSpinRecords), the record's
// session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the
// round (RecordFreeSpinRound), the denomination of the stored record (LoadStoredStats) and settling
// on leaving (PlayOwedFeatureAtOnce, PlayFreeSpinsAtOnce, EvaluateFreeSpinAtOnce, LandNewSpinNow).
#include "machines/downloads/Pantoric/VideoSlotPantoricTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One gem thrown from a marked cell (the records are indexed by that cell).
struct PantoricGemThrow {
    int32_t state = 0; // PantoricGemState
    int32_t award = 0; // PantoricGemAward
    int32_t gemFrame = 0; // the gem (flying, resting, struck) and then its shatter
    uint32_t gemFrameTimer = 0;
    int32_t strikerFrame = 0; // the second gem that strikes it
    uint32_t strikerFrameTimer = 0;
    int32_t awardFrame = 0;
    uint32_t awardFrameTimer = 0;
    int32_t targetReel = -1;
    int32_t targetRow = -1;
    float startX = 0, targetX = 0, currentX = 0;
    float startY = 0, targetY = 0, currentY = 0;
    uint32_t moveStart = 0;
    int32_t flightMs = 0;
    int32_t delayMs = 0;
};

class VideoSlotPantoric : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;

enum PantoricInGameBonusKind : int32_t { InGameBonusFullReelWild = 0, InGameBonusGemThrow = 1 };
    
    enum PantoricGemState : int32_t {
        GemIdle = 0,
        GemWaiting = 1,
        GemFlyingIn = 2,
        GemResting = 3,
        GemStruck = 4,
        GemShattering = 5,
        GemAwarded = 6,
    };
    
    enum PantoricGemAward : int32_t { GemAwardDoubleWild = 0, GemAwardExtraSpin = 1, GemAwardMultiplier = 2 };

    // The machine's own samples, in the order they open.
    enum PantoricSample : int {
        SampleBonusLandingFirst = 0,   // 0..2
        SampleWildLandingFirst = 3,    // 3..4
        SampleRibbonFirst = 5,         // 5..9, one a reel
        SampleAddFreeSpin = 10,
        SampleAddMultiplier = 11,
        SampleAddWild = 12,
        SampleExplodeFirst = 13,       // 13..17, one a reel
        SampleFlyInFirst = 18,         // 18..22, one a reel
        OwnSampleCount = 23,
    };

    static constexpr int32_t GameId = VideoSlotPantoricTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotPantoricTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Pantoric/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Pantoric/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Pantoric/Sounds/";

    VideoSlotPantoric(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPantoric() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Pantoric"; }

    // --- tables ------------------------------------------------------------------------------------
    // The engine's 25 lines, 4 pay-chart pages; the features at rest, the multiplier 1.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2, 3 and 4 (CaldrexForcedStop).
    int GetForcedStop(int reel) override;
    std::string GetFreeSpinReelPlateName() override { return freeSpinPlate_; }

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override {
        return IsSymbol<VideoSlotPantoricTables::SymbolWild>(symbol) ||
               IsSymbol<VideoSlotPantoricTables::SymbolDoubleWild>(symbol);
    }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotPantoricTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotPantoricTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotPantoricTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotPantoricTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotPantoricTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotPantoricTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // Before the lines of a spin settled on leaving: a full-reel wild its reels owe is placed.
    void EvaluatePaylines() override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere (in free spins times the multiplier), then the features' paid log lines.
    void EvaluateScatters() override;
    // The base game of these stops: the special wild on reels 1 and 5 turns both wild (the stops fix
    // it); in free spins the grids and the multiplier stand as they are.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // A reel's column as a stop shows it, for the exact payback: reels 1 and 5 showing the special
    // wild mark their symbols (OuterWildMark), which a line reads as the wild when both ends carry it.
    static void FullReelWildColumn(int reel, int stop, std::vector<int32_t>& column);
    // Three bonus symbols in view outside free spins: 5 free spins.
    bool CheckFreeSpinsTrigger() override;
    // Outside free spins the special wild on reels 1 and 5 (kind 0); in free spins a marked stop in view
    // (kind 1).
    bool CheckInGameBonusTrigger() override;
    void OnSpinStarted() override;
    void OnReelsStopped() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;

    // --- the features (VideoSlotPantoricFeatures.cpp) --------------------------------------------------
    // In free spins the stops are marked before the reels are launched (the insta-spin lands them
    // inside the engine's spin start).
    void StartSpin() override;
    void LandNewSpinNow() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;
    // Leaving: the engine settles what is owed (a spin landed then shows its full-reel wild).
    void CashOut(bool leaving) override;
    // Leaving (the engine asks while it settles): the feature under way ended at once
    // (EndInGameBonusAtOnce, the insta-spin's body).
    bool PlayOwedFeatureAtOnce() override;
    // The in-game feature ended at once, its spin evaluated: the wild grown, or every gem thrown
    // awarded (the insta-spin, auto play and leaving; also the insta-spin switched on while the
    // feature runs).
    void EndInGameBonusAtOnce();
    // A free spin played at once: its gems thrown and awarded at once, then its lines and scatters.
    void EvaluateFreeSpinAtOnce() override;
    void ResetGemThrows();
    void UpdateGemThrows();
    // The marks of a free spin's strips, drawn stop by stop, reel by reel.
    void MarkStops();
    // Whether the special wild is in view on reels 1 and 5.
    bool OuterWildsInView();
    // The full-reel wild in place: both outer reels' rows 1..3 wild, shown.
    void PlaceFullReelWild();
    // Every gem thrown awarded at once (leaving, insta-spin).
    void AwardAllGemsNow();

    // --- loading, sounds and drawing (VideoSlotPantoricLoading.cpp, ...Sounds.cpp, ...Drawing.cpp) -----
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadFeatureAssets();
    void UnloadFeatureTextures();
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    void DrawExtraAnimations() override;
    void DrawReelSymbols() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;
    static std::string Gfx(const std::string& name) { return std::string(ImageFolder) + name; }
    static std::string SoundFile(const std::string& name) { return std::string(SoundFolder) + name; }
    // The file of an own sample below the sound folder.
    static std::string OwnSampleFile(int sample);
    // Every texture the machine loads of its own (full names).
    std::vector<std::string> OwnTextureNames() const;

    // --- statistics --------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void SaveStatsSession();

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetMultiplier() const { return multiplier_; }
    int32_t GetInGameBonusStep() const { return inGameBonusStep_; }
    int32_t GetInGameBonusKind() const { return inGameBonusKind_; }
    int32_t GetWildFrame() const { return wildFrame_; }
    bool IsFullReelWildShown() const { return wildShown_; }
    bool AreGemsDone() const { return gemsDone_; }
    int32_t GetGemsThrown() const { return gemsThrown_; }
    bool IsWildCell(int reel, int cell) const { return wildGrid_[reel][cell]; }
    bool IsDoubleWildCell(int reel, int cell) const { return doubleWildGrid_[reel][cell]; }
    bool IsStopMarked(int reel, int stop) const { return markedStops_[reel][stop]; }
    const PantoricGemThrow& GetGemThrow(int reel, int cell) const { return gems_[reel][cell]; }
    const std::string& GetWildFrameName(int position, int frame) const { return wildFrameNames_[position][frame]; }
    VarnixTextArea* GetMultiplierText() const { return multiplierText_.get(); }
    VarnixBitmapFont* GetMultiplierFont() const { return multiplierFont_.get(); }
    // The machine's own samples played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    // A gem's double-wild cell reads 14, a wild cell (full-reel wild or gem) 13.
    int32_t GetLineCellSymbol(int reel, int row) override;
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void DevLog(const std::string& text) const;
    void PlayOwn(int sample);
    bool ShowsSymbol(int reel, int symbol);
    bool IsCellMarked(int reel, int cell) const;
    // The gem of marked cell [reel][cell] set up: its award, start, target and delay drawn.
    void SetUpGemThrow(int reel, int cell, bool (&occupied)[VideoSlotPantoricTables::ReelCount][VideoSlotPantoricTables::CellCount],
                       int32_t& runningDelay, uint32_t now);
    void SetUpGemThrows();
    // The award of a gem whose shatter is over.
    void ApplyGemAward(PantoricGemThrow& gem);
    void StepGemThrow(int reel, PantoricGemThrow& gem, uint32_t now);
    void DrawWildFrames();
    void DrawGemThrows();
    float PlateFade() const;

    // --- the features --------------------------------------------------------------------------------
    int32_t inGameBonusStep_ = 0;
    int32_t inGameBonusKind_ = InGameBonusFullReelWild;
    int32_t multiplier_ = 1;
    bool wildGrid_[VideoSlotPantoricTables::ReelCount][VideoSlotPantoricTables::CellCount] = {};
    bool doubleWildGrid_[VideoSlotPantoricTables::ReelCount][VideoSlotPantoricTables::CellCount] = {};
    bool markedStops_[VideoSlotPantoricTables::ReelCount][VideoSlotPantoricTables::StripLength] = {};
    int32_t wildFrame_ = 0;
    uint32_t wildFrameTimer_ = 0;
    bool wildShown_ = false;
    PantoricGemThrow gems_[VideoSlotPantoricTables::ReelCount][VideoSlotPantoricTables::CellCount];
    int32_t gemsThrown_ = 0;
    bool gemsDone_ = false;
    // The spin a feature changed still waits for its evaluation (its dev log line).
    bool wildAwaitingPay_ = false;
    bool gemsAwaitingPay_ = false;
    // Leaving: the engine settles what is owed.
    bool settling_ = false;

    // --- assets --------------------------------------------------------------------------------------
    std::string meterTexture_;
    std::string freeSpinPlate_;
    std::string markerTexture_;
    std::string wildFrameNames_[VideoSlotPantoricTables::WildFramePositions][VideoSlotPantoricTables::WildFrameCount];
    std::string gemFrameNames_[VideoSlotPantoricTables::GemFrames];
    std::string shatterFrameNames_[VideoSlotPantoricTables::ShatterFrames];
    std::string strikerFrameNames_[VideoSlotPantoricTables::StrikerFrames];
    std::string awardFrameNames_[VideoSlotPantoricTables::AwardKinds][VideoSlotPantoricTables::AwardFrames];
    std::unique_ptr<VarnixBitmapFont> multiplierFont_;
    std::unique_ptr<VarnixTextArea> multiplierText_;

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
