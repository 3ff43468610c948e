#pragma once
// VideoSlotMarloch (game 258, download pack 10): a sea-fishing theme on five reels of three rows, 25
// lines and 13 symbols. Reel-screen textures under "Downloads/Downloads10/Marloch/Gfx/" (BaseGame,
// HelpScreens, Bonus), movies, the bonus font and sounds under "../../Slots/Downloads/Downloads10/Marloch/".
//
// Lines: runs from reel 1; the wild (symbol 12, on no strip) stands in for line symbols but not for the
// Scatter or the Bonus symbol. Scatters pay anywhere, 3, 10 or 75 total bets for three, four, five or
// more.
//
// The full-reel wild (in-game bonus, no trigger display): a lobster (Special) in view on reel 2 or 4
// makes that whole reel wild for the spin's lines; the lobster rises over the reel for two seconds and
// the reel's wild movie stays on it until the next spin. A spin that also opens the bonus game gets no
// wild reel.
//
// The net-casting bonus (bonus game): the Bonus symbol on reels 1, 3 and 4. The player's boat and four
// rivals fish a map of 20 cells over four casts; each cast the player picks an unfished cell, each rival
// a random one, and the player's catch falls on the deck. Fish are worth their kind and size times the
// total bet; the bonus pays the fish caught, a placing prize (15, 10, 5, 2 or 1 total bets for places 1
// to 5) and a total bet per treasure found.
//
// Money: the bonus win is the engine's bonus-game total; once the bonus is over, the evaluation of the
// spin that won it adds its "Bonus Paid:" record once. Leaving in the middle of the bonus (or while its
// trigger shows) pays what it holds: the casts left are fished at once (the first unfished cell for
// the player's, the rivals drawn as they would be), each catch whole, and the placing and treasures
// paid as at the summary. The developer's insta-spin plays the bonus the same way.
//
// Files of the class: VideoSlotMarloch.cpp (construction, tables, evaluation, triggers, the full-reel
// wild's rule, statistics), ...Sounds.cpp (sound names, samples, stinger), ...Nets.cpp (the bonus's
// rules, clock and input), ...Loading.cpp (staged loading and release), ...Drawing.cpp (the full-reel
// wild over the reels and the bonus screen); the tables in VideoSlotMarlochTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset, the in-game bonus without
// a trigger display (ImmediateInGameBonus), the win stinger's tiers (TieredWinStinger), the line walk
// (EvaluateWalkedLine), the scatters anywhere (AddScatterAnywhereWin), the win sound
// (LargestSoundedWin), the engine sound cues (EngineSoundCue), the developer outcomes
// (CaldrexForcedStop), the spin message (GoodLuckSpinMessage), the 112-byte record's session and world
// switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus round into the
// block at 88 (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats),
// the boats' moves (InterpolateClampedTruncated) and the bonus paid with its spin, also on leaving
// (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Marloch/VideoSlotMarlochTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/ExactPayback.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Varnix2DDrawableObject;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

// One cell of the sea map.
struct MarlochGridCell {
    bool fished = false;
    bool fish[VideoSlotMarlochTables::FishKinds] = {};         // tuna, cod, herring present
    int32_t size[VideoSlotMarlochTables::FishKinds] = {};      // 0 small, 1 medium, 2 large
    bool junk[VideoSlotMarlochTables::JunkKinds] = {};         // anchor, barrel, boot, can, tire
    bool treasure[VideoSlotMarlochTables::TreasureKinds] = {}; // chalice .. statue, gems
};

// A boat on the map (screen pixels of its picture's top-left corner).
struct MarlochBoat {
    int32_t cell = -1;
    int32_t treasures = 0; // the player's; 0 for rivals
    int32_t score = 0;
    float x = 0, xFrom = 0, xTo = 0, y = 0, yFrom = 0, yTo = 0;
    uint32_t moveStart = 0;
    int32_t moveMs = 0;
};

// One fish of a catch.
struct MarlochFish {
    int32_t state = 0; // 0 idle, 1 falling, 2 waiting, 3 landed
    int32_t variant = 0;
    int32_t kind = 0;
    int32_t x = 0;
    uint32_t start = 0;
    int32_t delay = 0;
};

// The junk item or treasure of a catch.
struct MarlochDrop {
    int32_t state = 0; // 0 none, 2 waiting, 1 falling, 5 icon flight, 4 collected (treasure only)
    int32_t item = 0;
    int32_t x = 0;
    uint32_t start = 0;
    int32_t delay = 0;
    bool gemLanded[VideoSlotMarlochTables::GemCount] = {};
    bool landed = false; // the treasure's drop sound has played
};

class VideoSlotMarloch : public TieredWinStinger<BonusPaidAtEvaluation<ImmediateInGameBonus<VideoSlotMachine>>> {
public:
    using Base = TieredWinStinger<BonusPaidAtEvaluation<ImmediateInGameBonus<VideoSlotMachine>>>;

    enum MarlochBonusState : int32_t {
        MarlochBonusIdle = 0,
        MarlochBonusChoosing = 1,
        MarlochBonusRules = 2,
        MarlochBonusSailing = 3,
        MarlochBonusDropNets = 5,
        MarlochBonusNetsPressed = 6,
        MarlochBonusDeck = 7,
        MarlochBonusHauling = 8,
        MarlochBonusSummary = 10,
    };
    enum MarlochDropState : int32_t {
        DropNone = 0,
        DropFalling = 1,
        DropWaiting = 2,
        DropCollected = 4,
        DropIconFlight = 5
    };
    enum MarlochFishState : int32_t { FishIdle = 0, FishFalling = 1, FishWaiting = 2, FishLanded = 3 };

    // The machine's own samples, in the order they open.
    enum MarlochSample : int {
        SampleBonusTrigFirst = 0, // 0..2
        SampleBonusMusic = 3,
        SampleBoatAmbience = 4,
        SampleOceanAmbience = 5,
        SampleButton = 6,
        SampleCongratsFirst = 7,      // 7..9
        SampleTreasureDropFirst = 10, // 10..15: chalice, chest, cross, crown, statue, gems
        SampleFishDropFirst = 16,     // 16..33
        SampleLowerNet = 34,
        SampleMouseOver = 35,
        SampleShipMove = 36,
        SampleTreasureReward = 37,
        SampleWild = 38,
        OwnSampleCount = 39,
    };

    static constexpr int32_t GameId = VideoSlotMarlochTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotMarlochTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Marloch/";
    static constexpr const char* ImageFolder = "Downloads/Downloads10/Marloch/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotMarloch(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotMarloch() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotMarloch"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override; // the engine's 25 lines and 3 pages, the bonus idle
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2, 3 and 4 (CaldrexForcedStop).
    int GetForcedStop(int reel) override;
    // "Good Luck", one draw a spin.
    std::string GetSpinMessage() override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotMarlochTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotMarlochTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotMarlochTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotMarlochTables::SymbolSpecial>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotMarlochTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotMarlochTables::SymbolCaptain>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotMarlochTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotMarlochTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotMarlochTables::SymbolSpecial>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // A wild reel reads as the wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The base game of these stops: a lobster in view on reel 2 or 4 makes that reel wild unless the
    // stops also open the bonus game (the stops fix both); a bonus win waiting to be paid stays
    // waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The Bonus symbol on reels 1, 3 and 4.
    bool CheckBonusGameTrigger() override;
    // The lobster on reel 2 or 4.
    bool CheckInGameBonusTrigger() override;
    // A reel's column as a spin's stop shows it (ExactPayback) when the bonus game does not open: a
    // wild reel when the lobster is in view on reel 2 or 4.
    static void FullReelWildColumn(int reel, int stop, std::vector<int32_t>& column);
    // The base game's exact totals at this bet and lines: the lobsters' reels wild on every stop
    // combination but those that open the bonus game (the Bonus symbol on reels 1, 3 and 4), which
    // pay their lines as the strips show them. `stopsPerReel` above 0 takes only each reel's first
    // stops (a walk of fewer combinations).
    static ExactPaybackResult ExactBaseGame(VideoSlotMarloch& machine, int betPerLine, int lines, int stopsPerReel = 0);
    // The same over the stops `kept[r][i]` of each reel only (a reel without a row keeps them all).
    static ExactPaybackResult ExactBaseGame(VideoSlotMarloch& machine, int betPerLine, int lines,
                                            const std::vector<std::vector<bool>>& kept);

    // --- the full-reel wild --------------------------------------------------------------------------
    void OnSpinStarted() override;
    void OnReelsStopped() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // The row (1..3, the bottom-most) of the lobster that made reel 2 (index 0) or reel 4 (index 1)
    // wild, -1 when that reel is not wild.
    int32_t GetFullReelWildRow(int index) const { return wildRows_[index]; }
    bool IsFullReelWildOn() const { return fullReelWild_; }

    // --- the net-casting bonus (VideoSlotMarlochNets.cpp) ----------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The rest of the bonus at once (leaving, insta-spin): the casts left are fished (the player's cell
    // the first unfished one while none is chosen), each catch whole, then the payout.
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return bonusState_ != MarlochBonusIdle; }
    // The bonus win of the summary: score + placing prize x total bet + treasures x total bet.
    int64_t SummaryWin() const;
    // The placing prize (total bets) of a rank 0..4.
    static int32_t PlacingPrize(int rank);

    // --- sounds (VideoSlotMarlochSounds.cpp) -------------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The file of an own sample (its path below the machine's folder).
    static std::string OwnSampleFile(int sample);
    static std::string SoundFile(const std::string& name);

    // --- loading, release and drawing (VideoSlotMarlochLoading.cpp, ...Drawing.cpp) --------------------
    void LoadStep() override;
    void UnloadTextures() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    // A bonus picture's texture ("Downloads/Downloads10/Marloch/Gfx/Bonus/" + its file).
    static std::string BonusImage(int picture);

    // --- statistics --------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    const MarlochGridCell& GetCell(int cell) const { return cells_[cell]; }
    const MarlochBoat& GetBoat(int boat) const { return boats_[boat]; } // 0..3 rivals, 4 the player
    int32_t GetRank(int boat) const { return ranks_[boat]; }
    int32_t GetCatchValue(int kind, int size) const { return catchValues_[kind][size]; }
    int32_t GetShownValue(int kind) const { return shownValues_[kind]; }
    int32_t GetHoveredCell() const { return hoveredCell_; }
    int32_t GetNetFrame() const { return netFrame_; }
    int32_t GetWaterFrame() const { return waterFrame_; }
    bool IsCatchStarted() const { return catchStarted_; }
    const MarlochFish& GetFish(int kind, int index) const { return fish_[kind][index]; }
    int32_t GetFishCount(int kind) const { return fishCounts_[kind]; }
    int32_t GetRemaining(int kind) const { return remaining_[kind]; }
    const MarlochDrop& GetJunkDrop() const { return junkDrop_; }
    const MarlochDrop& GetTreasureDrop() const { return treasureDrop_; }
    bool IsCatchAnimating() const;
    // The numbers the summary shows: fish, treasures, placing, total.
    void SummaryLines(int64_t (&lines)[4]) const;
    // The machine's own samples played, by index, in order (also without sound files).
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlayOwn(int sample);
    void LoopOwn(int sample);
    void PauseOwn(int sample);
    void DevLog(const std::string& text) const;
    bool ShowsSymbol(int reel, int symbol);
    // The wild rows from the lobsters in view (the bottom-most of each reel).
    void FindWildRows();
    // The full-reel wild as the stops on the reels fix it: the lobsters' reels wild, none when the
    // Bonus symbol also opens the bonus game.
    void TurnLobsterReelsWild();

    // The bonus's steps.
    void SetCatchValues();
    void FillGrid();
    void ResetJunkDrop(uint32_t now);
    void ResetTreasureDrop(uint32_t now);
    void PickRivalCells();
    void SetBoatsSailing(uint32_t now);
    void StartFishDrops(uint32_t now);
    void StartJunkDrop(uint32_t now);
    void StartTreasureDrop(uint32_t now);
    void UpdateFishDrops(uint32_t now);
    void UpdateJunkDrop(uint32_t now);
    void UpdateTreasureDrop(uint32_t now);
    void ScoreRivalBoats();
    void RankBoats();
    bool AreAllCellsFished() const;
    int32_t CellValue(int cell) const;
    void ChooseCell(int cell, uint32_t now);
    void StartCatch(uint32_t now);
    void UpdateHauling(uint32_t now);
    void FinishCast();
    void UpdateSailing(uint32_t now);
    int FirstUnfishedCellAt(float x, float y) const;
    // The bonus over: its win waits for the spin's evaluation; the round is recorded.
    void SettleBonus();
    void Payout();
    void CollectTreasure(int treasure);
    void DrawMap(uint32_t now);
    void DrawDeck(uint32_t now);
    void DrawFishDrops(uint32_t now);
    void DrawJunkDrop(uint32_t now);
    void DrawTreasureDrop(uint32_t now);
    void DrawTreasureFlight(uint32_t now);
    void DrawPicture(int picture, float x, float y);
    // For the developers' check that every control is seen: what the net-casting bonus waits for a
    // click on.
    void RegisterNetControls();
    void DrawNumber(int area, int64_t value);
    void LoadBonusStep();
    void ReleaseBonusTextures();

    // --- the full-reel wild --------------------------------------------------------------------------
    int32_t wildRows_[2] = {-1, -1};
    bool fullReelWild_ = false;
    // The wild reels' spin is still to be evaluated (its dev log line).
    bool wildAwaitingPay_ = false;
    uint32_t featureTimer_ = 0;
    std::unique_ptr<VarnixBinkVideo> wildMovies_[2];
    std::unique_ptr<VarnixBinkVideo> lobsterMovies_[2];

    // --- the bonus -------------------------------------------------------------------------------------
    int32_t bonusState_ = MarlochBonusIdle;
    MarlochGridCell cells_[VideoSlotMarlochTables::CellCount];
    MarlochBoat boats_[VideoSlotMarlochTables::BoatCount];
    int32_t catchValues_[VideoSlotMarlochTables::FishKinds][VideoSlotMarlochTables::FishSizes] = {};
    // Every fish record idle from the machine's start: a catch rewrites only its own count.
    MarlochFish fish_[VideoSlotMarlochTables::FishKinds][VideoSlotMarlochTables::FishPerKind];
    MarlochDrop junkDrop_;
    MarlochDrop treasureDrop_;
    bool catchStarted_ = false;
    int32_t dropWindow_ = 0;
    uint32_t catchStart_ = 0;
    int32_t remaining_[VideoSlotMarlochTables::FishKinds] = {};
    int32_t junkBusy_ = 0;
    int32_t treasureBusy_ = 0;
    int32_t fishCounts_[VideoSlotMarlochTables::FishKinds] = {};
    int32_t shownValues_[VideoSlotMarlochTables::FishKinds] = {};
    bool treasureCollected_[VideoSlotMarlochTables::TreasureKinds] = {};
    int32_t hoveredCell_ = -1;
    int32_t netFrame_ = 0;
    uint32_t netTime_ = 0;
    int32_t waterFrame_ = 0;
    uint32_t waterTime_ = 0;
    int32_t ranks_[VideoSlotMarlochTables::BoatCount] = {0, 1, 2, 3, 4};
    float mouseX_ = 0, mouseY_ = 0;

    // --- the bonus screen ----------------------------------------------------------------------------
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> texts_[VideoSlotMarlochTables::TextAreaCount];
    std::unique_ptr<Varnix2DDrawableObject> pictures_[VideoSlotMarlochTables::PictureCount];

    // --- sounds ----------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
};
