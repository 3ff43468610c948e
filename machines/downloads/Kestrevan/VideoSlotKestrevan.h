#pragma once
// VideoSlotKestrevan (game 223, download pack 10): a zodiac machine on five reels of three rows,
// 20 lines and 11 symbols.
//   Lines: runs from reel 1, the wild (the face of the player's sign) standing in for all but the
//   Constellation; a wild in the run doubles the line; leading wilds pay on their own row when that
//   pays more (a tie goes to the symbol's run), never doubled. The Constellation pays anywhere: 2 or
//   20 total bets for 3 or 4 in view; five win the zodiac jackpot instead. In free spins every line
//   and scatter win is doubled again.
//   Zodiac jackpot: the third, fourth and fifth Constellation reel of a spin add 1, 2 and 3 total
//   bets (they fly to the meter and land there); five Constellation reels pay the jackpot with the
//   amounts still flying, and the jackpot is emptied at the next spin start. The jackpot counts
//   credits of one denomination and is rescaled when credits are inserted at another.
//   ZODIAC letters: at 5 credits on 20 lines, two or more Zodiacs award the next letter; the sixth
//   starts nine free spins (the free-spin strips), in which 2..5 Zodiacs add 1, 3, 5 or 9 spins.
//   Sign selection (screen 2): the twelve signs in the reel cells at the first insert and from the
//   sign button; the sign picked becomes the wild's face.
//
// Money: the jackpot is paid by a record of the spin's win list, with the spin. Every increment
// still flying when a session ends (cash-out, world switch, leaving) lands in the jackpot before the
// record stores it, and a won jackpot (with the increments it paid) is emptied first, so nothing is
// lost or carried into the other world. A paid jackpot's increments still flying at the next spin
// start land before it is emptied (they were paid with it). A spin left while its reels turn, and
// free spins played at once as the player leaves, land reel by reel, counting their Constellation
// reels and paying a jackpot as the reels' stops would; the
// check the engine repeats on the restored reels when free spins end adds no second jackpot.
// The developer's features off keep the jackpot as it stands: their Constellations feed it nothing,
// and five pay it as the stops price it (with the increments those stops would add), so every spin
// pays as its stops fix it.
// With the developer's insta-spin on, the sign selection waits for an insert without it, and a
// selection open when it is switched on closes with the sign kept once the signs have faded in.
//
// Record: 128 bytes (the 88-byte head, the free-spin block at 88, the jackpot's denomination at 112
// and the jackpot at 120), merged by MergeStats; restored from its low 32 bits, a denomination
// outside 0..11 read as the current one and a negative jackpot as 0.
//
// Files of the class: VideoSlotKestrevan.cpp (construction, tables, evaluation, the jackpot,
// letters and free spins, the sign selection, statistics), ...Presentation.cpp (loading, release,
// sounds, the wild overlays and the drawing); the tables in VideoSlotKestrevanTables.{h,cpp}.
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Kestrevan/VideoSlotKestrevanTables.h"
#include "machines/shared/ExactPayback.h"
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
class VarnixButton;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotKestrevan : public TieredWinStinger<VideoSlotMachine>, public SpinPriceState {
public:
    using Base = TieredWinStinger<VideoSlotMachine>;
    static constexpr int32_t GameId = VideoSlotKestrevanTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotKestrevanTables::StatsRecordSize;

    enum IncrementState : int32_t {
        IncrementWaiting = 1,
        IncrementFlying = 2,
        IncrementFading = 3,
        IncrementLanded = 5
    };
    enum SignPickState : int32_t { SignPickIdle = 0, SignPickFadingIn = 1, SignPickWaiting = 2, SignPickFadingOut = 3 };

    // One contribution flying to the jackpot meter.
    struct ZodiacJackpotIncrement {
        int32_t state = IncrementWaiting;
        int32_t amount = 0;
        bool showColon = false;
        uint32_t startTime = 0;
        int32_t delayMs = 0;
        std::unique_ptr<VarnixTextArea> textArea;
        VarnixMovingTexture texture;
        std::vector<VarnixPoint> trail;
        uint32_t lastTrailTime = 0;
    };
    // One letter of ZODIAC: 0 empty, 1 flying, 2 popping, 3 shown; a copy per reel.
    struct ZodiacLetterSlot {
        int32_t state = 0;
        VarnixMovingTexture textures[5];
    };

    VideoSlotKestrevan(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotKestrevan() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Kestrevan"; }
    std::string GetClassName() const { return "VideoSlotKestrevan"; }

    // --- tables ---------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 3 pages, Taurus and the features at rest.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2..4 (keys 1..3) from the table; any other a random stop.
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotKestrevanTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotKestrevanTables::SymbolConstellation>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotKestrevanTables::SymbolZodiac>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotKestrevanTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotKestrevanTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotKestrevanTables::SymbolConstellation>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotKestrevanTables::SymbolZodiac>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    std::string GetSpinMessage() override;

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The Constellations anywhere but five (the jackpot's), times the free spins' multiplier in free
    // spins (AddScatterAnywhereWin). Where the jackpot is paid as the stops price it (EvaluateStops,
    // the developer's features off), five pay its "Zodiac Jackpot Pays" record here.
    void EvaluateScatters() override;
    // The stops as play pays them: five Constellations pay the jackpot as the spin meets it
    // (SpinPriceState) with the increments their own Constellation reels add.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The base game's exact totals at this bet and lines, the jackpot standing at `jackpot` as each
    // spin meets it: the tables' lines and scatters, and five Constellations paying the jackpot with
    // their own increments (counted with the scatters', as the walk of EvaluateStops counts them).
    // `kept`, when given, takes only the stops it marks of each reel (ExactPayback::Restricted).
    static ExactPaybackResult ExactBaseGame(VideoSlotKestrevan& machine, int betPerLine, int lines, int64_t jackpot,
                                            const std::vector<std::vector<bool>>& kept = {});

    // --- the zodiac jackpot ---------------------------------------------------------------------------
    void OnReelStopped(int reel) override;
    // The jackpot's records of the spin ("Zodiac Jackpot Increased:", "Zodiac Jackpot Pays"); never
    // starts an in-game bonus.
    bool CheckInGameBonusTrigger() override;
    // The "Zodiac Jackpot Increased:" records of the Constellations in view, reel by reel and row by
    // row, the third on; the Constellations counted.
    int AddJackpotIncreaseNotes();
    // The stops, at this bet and lines, complete the ZODIAC letters the spin meets (LettersMet): the
    // base game's spin then starts the free spins.
    bool StopsStartFreeSpins();
    void OnSpinStarted() override;
    // Reels landed at once (a spin left while it turns, a free spin played at once) stop one by one
    // as their own stops would: their Constellations feed the jackpot and five pay it.
    void LandReelsNow() override;
    // A free spin played at once as the player leaves: its jackpot records, as the reels' stops give.
    void EvaluateFreeSpinAtOnce() override;
    void SpawnJackpotIncrement(float x, float y, bool showColon, int32_t amount);
    void UpdateJackpotIncrements();
    int64_t SumPendingIncrements() const;
    // Every increment still flying lands in the jackpot at once.
    void LandJackpotIncrements();
    void ClearJackpotIncrements();
    // The jackpot in the denomination of DenominationIndex (multiplication first, truncated).
    void RescaleJackpot();

    // --- ZODIAC letters and free spins ----------------------------------------------------------------
    bool CheckFreeSpinsTrigger() override;
    void AwardLetter();
    void UpdateLetters();
    void ResetLetters();
    void FadeOutLetters();
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void OnDenominationChanged() override;

    // --- sign selection -------------------------------------------------------------------------------
    void OpenSignSelection();
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelScreen() override;
    // A click at `at` (normalised) while the signs wait: the sign button closes the selection, a
    // sign's cell picks it and closes it; anything else is ignored.
    void PickSignAt(const VarnixPoint& at);

    void OnPickWildPanelEvent(const GUIEvent& event);
    static void PickWildPanelCallback(void* context, GUIEvent event);
    static void PickWildButtonCallback(void* context, GUIEvent event);

    // --- loading, release, sounds and drawing (VideoSlotKestrevanPresentation.cpp) --------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    void ResetCreditCounter() override;
    void UpdateSymbolAnimations() override;
    void UpdateReelFeature() override;
    void DrawReelOverlay() override;
    void DrawReelPlate() override;
    void DrawForeground() override;
    void DrawPayChartScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawLetters();
    void DrawJackpotIncrements();

    // --- statistics -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The stored record (stored) takes the session's (session): the head and the free-spin block
    // merged, the jackpot and its denomination copied; 92 and 116 stay as stored.
    static void MergeStats(void* stored, const void* session);

    // --- read access for tests and tools --------------------------------------------------------------
    // The jackpot as the spin's stops meet it: the amount it stands at with the increments still
    // flying, less those the spin's own Constellations added (SpinPriceState). Set, the jackpot
    // takes the amount that gives it.
    // Then the ZODIAC letters the spin's stops meet: those collected or flying, less the one its own
    // Zodiacs awarded (with the spin's letter the sixth, the spin starts the free spins and the
    // jackpot's check makes no records).
    std::vector<int64_t> GetSpinPriceState() const override { return {MetJackpot(), LettersMet()}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        int64_t met[2] = {MetJackpot(), LettersMet()};
        size_t at = 0;
        TakeSpinPriceState(state, at, met, 2);
        zodiacJackpot_ += met[0] - MetJackpot();
        lettersCollected_ += static_cast<int32_t>(met[1] - LettersMet());
    }
    int64_t MetJackpot() const { return zodiacJackpot_ + SumPendingIncrements() - spinIncrements_; }
    int64_t LettersMet() const { return lettersCollected_ + lettersInFlight_ - spinLetters_; }
    int64_t GetZodiacJackpot() const { return zodiacJackpot_; }
    int32_t GetZodiacJackpotDenomination() const { return zodiacJackpotDenomination_; }
    bool IsZodiacJackpotWon() const { return zodiacJackpotWon_; }
    int32_t GetScatterCount() const { return scatterCount_; }
    size_t GetIncrementCount() const { return jackpotIncrements_.size(); }
    int32_t GetLettersCollected() const { return lettersCollected_; }
    int32_t GetLettersInFlight() const { return lettersInFlight_; }
    int32_t GetLetterState(int slot) const { return letterSlots_[slot].state; }
    int32_t GetChosenSign() const { return chosenSign_; }
    bool IsSignSelectionOpen() const { return signSelectionOpen_; }
    bool IsSignSelectionPending() const { return signSelectionPending_; }
    int32_t GetSignPickState() const { return signPickState_; }
    // The Zodiac reel-stop sounds (1..5) and letter sounds (0..5) played, in order.
    const std::vector<int>& GetZodiacSoundsPlayed() const { return zodiacSoundsPlayed_.Entries(); }
    const std::vector<int>& GetLetterSoundsPlayed() const { return letterSoundsPlayed_.Entries(); }

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    // A visible cell shows a winning wild: symbol 9 animated or highlighted.
    bool ShowsWinningWild(int reel, int row) const;
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    // The jackpot and its denomination from the stored record of the money world.
    void RestoreJackpot();
    // Cell centre of a visible row.
    VarnixPoint CellCentre(int reel, int row) const;
    bool DevInstaSpin() const { return developerMode_ && instaSpin_; }
    void CloseSignSelection();

    // Sign selection.
    int32_t chosenSign_ = VideoSlotKestrevanTables::DefaultSign;
    std::string signTextureNames_[VideoSlotKestrevanTables::SignCount];
    int32_t signGrid_[5][6] = {};
    VarnixMovingTexture signTextures_[5][6];
    bool signSelectionOpen_ = false;
    bool signSelectionPending_ = true;
    int32_t signPickState_ = SignPickIdle;
    VarnixRect signButtonRect_{};

    // The jackpot.
    std::string constellationMovieNames_[VideoSlotKestrevanTables::SignCount];
    int32_t scatterCount_ = 0;
    int64_t zodiacJackpot_ = 0;
    int32_t zodiacJackpotDenomination_ = 0;
    bool zodiacJackpotWon_ = false;
    // Set once the spin's jackpot records are in the win list; the check the engine repeats when
    // free spins end adds nothing (the round's spins have had theirs).
    bool jackpotChecked_ = false;
    // The reels whose stop has been counted this spin (a reel landed at once is counted once).
    bool reelCounted_[5] = {};
    // The increments this spin's Constellation reels have added.
    int64_t spinIncrements_ = 0;
    // EvaluateStops is pricing stops.
    bool pricingStops_ = false;
    // Five Constellations in view pay the jackpot as the spin met it with the increments their reels
    // add: the "Zodiac Jackpot Pays" record as the jackpot's check makes it.
    void AddJackpotPaidAtOnce();
    std::vector<std::unique_ptr<ZodiacJackpotIncrement>> jackpotIncrements_;

    // Letters and free spins.
    ZodiacLetterSlot letterSlots_[VideoSlotKestrevanTables::LetterCount];
    int32_t lettersCollected_ = 0;
    int32_t lettersInFlight_ = 0;
    // The letters this spin's Zodiacs awarded.
    int32_t spinLetters_ = 0;
    int32_t freeSpinMultiplier_ = VideoSlotKestrevanTables::FreeSpinMultiplier;
    VarnixMovingTexture freeSpinMeter_;
    bool freeSpinMeterShown_ = false;
    PlayedSoundLog<int> zodiacSoundsPlayed_;
    PlayedSoundLog<int> letterSoundsPlayed_;

    // Presentation.
    VarnixMovingTexture wildOverlays_[5][6];
    std::unique_ptr<VarnixBinkVideo> wild2XMovie_, wild4XMovie_;
    std::unique_ptr<VarnixButton> pickWildButton_;
    std::unique_ptr<VarnixUserInputHandler> pickWildPanel_;
    std::unique_ptr<VarnixBitmapFont> jackpotFont_;
    std::unique_ptr<VarnixTextArea> freeSpinsLeftText_, freeSpinMultiplierText_, zodiacJackpotText_;
    std::unique_ptr<VarnixSample> zodiacTriggerSamples_[VideoSlotKestrevanTables::ZodiacTriggerSoundCount];
    std::unique_ptr<VarnixSample> letterAwardSamples_[VideoSlotKestrevanTables::LetterCount];
    std::vector<std::string> loadedTextures_;
};
