#pragma once
// VideoSlotFarrowind (game 222, download pack 10): a volcano on five reels of three rows, 25 lines and
// 21 symbols (the base game's eleven, the 2X Wild and the base symbols in free-game dress). Textures
// under "Downloads10/Farrowind/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads10/Farrowind/".
//
// Lines: the run from reel 1, the wilds (Wild, 2X Wild, free Wild) standing in for everything but the
// Scatter; leading wilds pay the Wild's row when that pays more (a tie goes to the symbol); a 2X Wild
// in the run doubles the line. The Scatter pays 10, 50 or 200 total bets anywhere.
//
// The magma meter (VideoSlotFarrowindMeter.cpp): one or two Bonus symbols (reels 1, 3 and 5) send a
// fireball each into the meter, one point each up to 80; each money world has its own meter, kept only
// while the machine is open. A denomination change after money went in asks first: changing empties
// the meter.
//
// The free games (VideoSlotFarrowindFreeGames.cpp): three Bonus symbols start free games of the kind
// drawn as the spin started (Counter Multiplier, Random Multiplier, 2X, Stacked Wild, 2X Wild). An
// intro pours the meter point by point into a volcano; each band filled (10, 25, 40, 80) erupts and
// makes the kind stronger. Three Bonus symbols in free games add the kind's starting spins again.
//
// Money: the free games' total is paid with the spin that started them by the engine's "Free Spins
// Paid:" record. Leaving in the middle of the intro pours the meter at once (the kind gets its final
// band) and the engine plays the spins; 2X wilds still dropping land at once.
//
// Files of the class: VideoSlotFarrowind.cpp (construction, tables, evaluation, the base game's
// trigger, statistics and page), ...Meter.cpp (fireballs, the meter and the bet-change warning),
// ...FreeGames.cpp (the kind, the intro, the kinds' rules, leaving), ...Sounds.cpp, ...Loading.cpp
// (staged loading and release), ...Drawing.cpp; the tables in VideoSlotFarrowindTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 25-line, 3-page reset (the engine's), the
// developer outcomes' stops (TableForcedStop), the spin message (GoodLuckSpinMessage), the win
// stinger's tiers (TieredWinStinger), the win sound (LargestSoundedWin), textures by name
// (ReelArtTextures), the session through the engine (OpenStatsSession, EndStatsSessionWithMerge,
// LoadStoredStats), the kind's block (RecordFeatureRound), the free spins' phases and their settling
// (PlayFreeSpinsAtOnce), the fireballs' heading (GetHeadingDegrees) and arc (LerpWithArc).
#include "engine/GUIEvent.h"
#include "engine/MoveableItem.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Farrowind/VideoSlotFarrowindTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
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

class VideoSlotFarrowind : public ReelArtTextures<TieredWinStinger<VideoSlotMachine>>, public SpinPriceState {
public:
    using Base = ReelArtTextures<TieredWinStinger<VideoSlotMachine>>;

    static constexpr int32_t GameId = VideoSlotFarrowindTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotFarrowindTables::StatsRecordSize;
    static constexpr const char* WarningInputName = "MyrrowendWarningPopupInputPanel";

    // A fireball: flying to the meter (or, decorative, to the free-game counter), exploding, finished.
    enum FireballState : int32_t { FireballFlying = 0, FireballExploding = 1, FireballFinished = 2 };
    struct Fireball {
        int32_t state = FireballFlying;
        VarnixMovingTexture image;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        bool decorative = false;
        bool counted = false;
        std::unique_ptr<VarnixSample> sound;
        std::vector<VarnixPoint> trail;
        uint32_t trailTime = 0;
        float arcFromY = 0.0f;
        float arcToY = 0.0f;
    };
    // A 2X wild dropping onto a cell of a 2X Wild free spin.
    struct DoubleWildDrop {
        int32_t state = 1; // 1 flying, 2 landed
        VarnixMovingTexture image;
        int32_t reel = 0;
        int32_t row = 1;
    };
    // A piece of falling slag of the free-game intro.
    struct SlagParticle {
        int32_t state = 0; // 0 falling, 1 fading out
        VarnixMovingTexture image;
        float speed = 1.0f;
    };
    enum IntroState : int32_t {
        IntroNone = 0,
        IntroTriggered = 1,
        IntroFadingIn = 2,
        IntroPouring = 3,
        IntroBandFull = 4,
        IntroErupting = 5,
        IntroFadingOut = 6,
    };

    VideoSlotFarrowind(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFarrowind() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotFarrowind"; }

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;

    // --- symbols -------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return VideoSlotFarrowindTables::IsWildSymbol(symbol); }
    bool IsScatter(int symbol) override { return symbol == VideoSlotFarrowindTables::SymScatter; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotFarrowindTables::SymBonus; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotFarrowindTables::SymWild; }
    int GetJackpotSymbol() override { return VideoSlotFarrowindTables::SymWild; }
    int GetScatterSymbol() override { return VideoSlotFarrowindTables::SymScatter; }
    int GetFreeSpinSymbol() override { return VideoSlotFarrowindTables::SymBonus; }
    int GetBonusGameSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }

    // --- evaluation ----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Base game: three Bonus symbols start the free games; one or two feed the meter. Free games: the
    // landed 2X wilds go into their cells, three Bonus symbols add spins.
    bool CheckFreeSpinsTrigger() override;
    // The stops' lines and scatters, and in the base game the Bonus symbols they add to the meter (as
    // CheckFreeSpinsTrigger notes them, before the lines) while the meter is below 80.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The "Bonus Symbols Added:" record of `bonus` Bonus symbols in view.
    static WinRecord BonusSymbolsAddedRecord(int bonus);
    void OnReelStopped(int reel) override;
    void UpdateSpinning() override;
    void UpdateSymbolAnimations() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawReelOverlay() override;
    // The visible cells showing the Bonus symbol.
    int CountBonusInView();

    // --- the meter, the fireballs and the warning (VideoSlotFarrowindMeter.cpp) ----------------------
    // A fireball at a normalised point: decorative ones fly to the free-game counter, counted ones
    // explode in place, the others fly to the meter.
    void LaunchFireball(float x, float y, bool decorative, bool counted);
    // One frame of the fireballs; the number still busy.
    int UpdateFireballs();
    void DrawFireballs();
    // The Bonus fireballs still flying count now (each +1 up to 80) and add nothing later.
    void CountFlyingFireballs();
    int32_t& CurrentMeter() { return magmaMeter_[moneyWorld_ == DreamWorld ? 1 : 0]; }
    void ChangeDenomination() override;
    static void WarningInputCallback(void* context, GUIEvent event);
    void OnWarningEvent(const GUIEvent& event);
    void DrawWarning();

    // --- the free games (VideoSlotFarrowindFreeGames.cpp) --------------------------------------------
    void OnSpinStarted() override;
    void OnFreeSpinsTriggered() override;
    void UpdateFreeSpinsTriggered() override;
    void ResetCreditCounterForFreeSpins() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    void UpdateReelScreen() override;
    // The kind's values for the band of the intro's level, shown on the counter display.
    void SetFreeGameValues();
    // The whole pour at once (leaving): the kind takes the band of the meter it started with.
    void FinishIntroAtOnce();
    // Leaving: an intro under way poured at once (FinishIntroAtOnce) before the engine plays the free
    // games at once.
    bool PlayOwedFeatureAtOnce() override;
    void EvaluateFreeSpinAtOnce() override;
    // The 2X wilds of a 2X Wild free spin: their cells drawn and their drops started.
    void DropDoubleWilds();
    // The drops still flying land at once (their sounds play as they would).
    void LandDoubleWildsNow();
    bool IsDoubleWildFlying() const;

    // --- sounds (VideoSlotFarrowindSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayReelStopSound(int reel) override;
    void ResetCreditCounter() override;
    static std::string Sound(const std::string& name) {
        return std::string(VideoSlotFarrowindTables::SoundFolder) + name;
    }
    // One of the machine's own samples played at volume 100 ("ZelkLevel3.ogg" ...), noted for tests.
    void PlayOwnSound(const std::string& file);
    VarnixSample* GetOwnSample(const std::string& file) const;

    // --- loading, release and drawing (VideoSlotFarrowindLoading.cpp, ...Drawing.cpp) ----------------
    void LoadStep() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void DrawReelPlate() override;
    void DrawOverlayImages() override;
    void DrawForeground() override;
    static std::string Gfx(const std::string& name) {
        return std::string(VideoSlotFarrowindTables::ImageFolder) + name;
    }

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    static void MergeStats(void* stored, const void* session);
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools -------------------------------------------------------------
    int32_t GetMeter(int world) const { return magmaMeter_[world == DreamWorld ? 1 : 0]; }
    // The current world's magma meter as the spin's stops meet it (SpinPriceState): at 80 the Bonus
    // symbols of the base game add nothing to it.
    std::vector<int64_t> GetSpinPriceState() const override { return {GetMeter(moneyWorld_)}; }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        TakeSpinPriceState(state, at, &CurrentMeter(), 1);
    }
    int32_t GetFreeGameKind() const { return freeGameKind_; }
    int32_t GetFreeGameMultiplier() const { return freeGameMultiplier_; }
    int32_t GetStackedWildHeight() const { return stackedWildHeight_; }
    int32_t GetDoubleWildCount() const { return doubleWildCount_; }
    int32_t GetRetriggerSpins() const { return retriggerSpins_; }
    int32_t GetIntroState() const { return introState_; }
    int32_t GetIntroLevel() const { return introLevel_; }
    int32_t GetIntroTarget() const { return introTarget_; }
    int32_t GetEruptions() const { return eruptions_; }
    int32_t GetLastReelStopSound() const { return lastReelStopSound_; }
    bool IsWarningShown() const { return warningShown_ != 0; }
    bool IsWarningArmed() const { return statsSessionOpened_ != 0; }
    const std::vector<std::unique_ptr<Fireball>>& GetFireballs() const { return fireballs_; }
    const std::vector<std::unique_ptr<DoubleWildDrop>>& GetDoubleWildDrops() const { return doubleWilds_; }
    size_t GetSlagCount() const { return slag_.size(); }
    float GetLavaLevelPixels() const { return lavaLevel_.y * 768.0f; }
    const VarnixMovingTexture& GetVolcano() const { return volcano_; }
    const VarnixMovingTexture& GetMultiplierDisplay() const { return multiplierDisplay_; }
    const VarnixMovingTexture& GetCounterDisplay() const { return counterDisplay_; }
    const VarnixMovingTexture& GetKindTag() const { return kindTag_; }
    const VarnixMovingTexture& GetLeftBrush() const { return leftBrush_; }
    VarnixBinkVideo* GetVolcanoMovie() const { return volcanoMovie_.get(); }
    VarnixTextArea* GetCounterText() const { return counterText_.get(); }
    VarnixTextArea* GetMeterText() const { return meterText_.get(); }
    // The machine's own sounds played, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;
    bool PlaysItself() const { return developerMode_ && instaSpin_; }
    // The next pour step of the intro: the Bonus image flies from the meter box to the volcano.
    void StartPourStep();
    // One point poured (the step's image has shrunk): the level, the lava, the glow, the meter.
    void PourOnePoint(uint32_t now);
    void BeginEruption(uint32_t now);
    void EndIntro(uint32_t now);
    void StartFreeGamesAfterIntro();
    void UpdateIntroLayers(uint32_t now);
    void UpdateSlag();
    void UpdateDoubleWilds();
    // The counter display shows the kind's value (its image for Counter Multiplier, else the text).
    void ShowCounterValue(int32_t value);
    void SetMultiplierImage(int32_t multiplier);
    // The live cells in free-game dress (the saved reels keep the base symbols).
    void DressLiveCellsForFreeGames();
    void TakeStoredDenomination();

    // --- the meter and the warning -------------------------------------------------------------------
    int32_t magmaMeter_[2] = {0, 0};
    std::vector<std::unique_ptr<Fireball>> fireballs_;
    uint8_t warningShown_ = 0;
    uint8_t warningActive_ = 0;
    uint8_t pressedKeep_ = 0;
    uint8_t pressedChange_ = 0;
    // Set when a statistics session begins; it arms the warning until a change is confirmed (the
    // engine's own session flag ends with every cash-out).
    uint8_t statsSessionOpened_ = 0;
    std::unique_ptr<VarnixUserInputHandler> warningInput_;
    int32_t lastReelStopSound_ = -1;

    // --- the free games ------------------------------------------------------------------------------
    int32_t freeGameKind_ = VideoSlotFarrowindTables::KindNone;
    int32_t freeGameMultiplier_ = 1;
    int32_t stackedWildHeight_ = 0;
    int32_t doubleWildCount_ = 0;
    int32_t retriggerSpins_ = 0;
    int32_t introState_ = IntroNone;
    int32_t introLevel_ = 0;
    int32_t introTarget_ = 0;
    uint32_t introTimer_ = 0;
    uint8_t stepFlying_ = 0;
    uint8_t stepReady_ = 0;
    uint8_t stepDone_ = 0;
    uint32_t particleTime_ = 0;
    uint32_t particleDelay_ = 0;
    int32_t eruptions_ = 0;
    int32_t doubleWildsLanded_ = 0;
    // The lava's surface (normalised y: 358 / 768 empty, 102 / 768 full).
    MoveableItem lavaLevel_;
    std::vector<std::unique_ptr<DoubleWildDrop>> doubleWilds_;
    std::vector<std::unique_ptr<SlagParticle>> slag_;
    // The triggering spin's symbols as they landed (the saved reels keep them through the free games).
    int32_t triggerSymbols_[VideoSlotFarrowindTables::ReelCount][CellsPerReel] = {};
    uint8_t triggerSymbolsKept_ = 0;

    // --- pictures ------------------------------------------------------------------------------------
    VarnixMovingTexture leftBrush_, rightBrush_, glowPlate_, freeGlowPlate_;
    VarnixMovingTexture volcano_, glow_, kindTag_, counterDisplay_, meterFrame_, lavaMovie_, pourImage_;
    VarnixMovingTexture multiplierDisplay_;
    uint8_t volcanoErupting_ = 0;
    std::unique_ptr<VarnixBinkVideo> volcanoMovie_, fallingSlagMovie_, demonPlateMovie_, lavaMeterMovie_;
    std::unique_ptr<VarnixBitmapFont> meterFont_, transitionFont_;
    std::unique_ptr<VarnixTextArea> meterText_, counterText_;

    // --- sounds --------------------------------------------------------------------------------------
    std::vector<std::unique_ptr<VarnixSample>> ownSamples_;
    std::vector<std::string> ownSampleFiles_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
