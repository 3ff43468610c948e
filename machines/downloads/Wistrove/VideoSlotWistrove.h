#pragma once
// VideoSlotWistrove (game 123, download pack 8): a trailer park in tornado country on five reels of
// three rows, 20 lines and 11 symbols. Textures under "Downloads/Downloads08/Wistrove/Gfx/", movies,
// the font and sounds under "../../Slots/Downloads/Downloads08/Wistrove/".
//
// Lines: the run from reel 1 with the Wild standing in for all but the Scatter; a symbol's win with
// a Wild in its run pays double (and sets the wild-win flag); the leading Wilds pay their own row
// when that pays more than the doubled symbol, a tie going to the symbol. The Scatter pays anywhere:
// 2, 3, 4 or 5 in view pay 1, 3, 5 or 10 total bets. The tornado (the free-spin symbol) stands on
// reels 1, 3 and 5 only and pays nothing on a line.
//
// Free spins: a tornado on each of reels 1, 3 and 5 starts 15 free spins on strips of their own
// (those of the money world they start in), after the trigger has shown and two movies (the
// transition and a tornado overlay) have played. Every line and scatter pay of a free spin is
// tripled; three tornadoes during free spins add 15 spins ("15 Spins Added", a record of no amount)
// without a new transition.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; leaving plays the spins left at once through the engine (a
// retrigger adding its spins as CheckFreeSpinsTrigger adds them) and the round is recorded once
// through OnFreeSpinsEnded. A transition under way is dropped when the player leaves: the engine
// starts the spins without their display.
//
// Files of the class: VideoSlotWistrove.cpp (construction, tables, symbols, evaluation, trigger,
// statistics), ...FreeSpins.cpp (the transition and the drawing of the free-spin look),
// ...Loading.cpp (staged loading and release), ...Sounds.cpp (names, the tornado sounds, the win
// sound and the stinger); the tables in VideoSlotWistroveTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the
// texture load and unload by name (ReelArtTextures), the line run (RunOfLine, ChooseLinePay), the
// symbol roles (IsSymbol, Symbol), the win sound (LargestSoundedWin), the engine sound cues
// (EngineSoundCue), the developer outcomes (TableForcedStop), the counter stinger
// (PlayCounterStinger), the 112-byte record's session and world switch (BeginOneFeatureStatsSession,
// EndOneFeatureStatsSessionWithTotals, ReloadOneFeatureStatsForWorld), the free-spin round into the
// block at 88 (RecordFreeSpinRound) and the denomination of the stored record (LoadStoredStats).
#include "machines/downloads/Wistrove/VideoSlotWistroveTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotWistrove : public ReelArtTextures<TwentyLineReset<VideoSlotMachine>> {
    using Base = ReelArtTextures<TwentyLineReset<VideoSlotMachine>>;

public:
    static constexpr int32_t GameId = VideoSlotWistroveTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotWistroveTables::StatsRecordSize;
    static constexpr uint32_t PlateFadeMs = 2000;

    // A counter-sound tier of the win stinger.
    struct Stinger {
        const char* endSound;
        const char* loopSound;
        double loopMs;
    };
    // The tier of a base-game win of `ratio` total bets.
    static Stinger StingerForRatio(int64_t ratio);

    VideoSlotWistrove(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotWistrove() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Wistrove"; }

    // --- loading and release (VideoSlotWistroveLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables and symbols ----------------------------------------------------------------------------
    // The shared 20-line, 3-page reset, then the free-spin multiplier 3 and no transition.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    bool IsWild(int symbol) override { return IsSymbol<VideoSlotWistroveTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotWistroveTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotWistroveTables::SymbolTornado>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotWistroveTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotWistroveTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotWistroveTables::SymbolTornado>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotWistroveTables::SymbolWild>(); }

    // --- evaluation ---------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // A tornado on each of reels 1, 3 and 5: 15 free spins, or during them 15 more.
    bool CheckFreeSpinsTrigger() override;

    // --- free spins (VideoSlotWistroveFreeSpins.cpp) ---------------------------------------------------------
    void OnFreeSpinsTriggered() override;
    // The trigger shows, then the two movies play, then the engine's free-spin start.
    void UpdateFreeSpinsTriggered() override;
    void ResetCreditCounterForFreeSpins() override;
    void DrawReelPlate() override;
    void DrawExtraAnimations() override;
    void DrawForeground() override;

    // --- sounds (VideoSlotWistroveSounds.cpp) --------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;

    // --- statistics and money -----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    void OnFreeSpinsEnded() override;
    void CashOut(bool leaving) override;

    // --- read access for tests and tools -----------------------------------------------------------------------
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    bool IsTransitionPlaying() const { return transitionPlaying_ != 0; }
    const std::string& GetFreeSpinPlateTexture() const { return freeSpinPlateTexture_; }
    const std::string& GetFreeSpinsBannerTexture() const { return freeSpinsBannerTexture_; }
    const std::string& GetFreeSpinsRemainingTexture() const { return freeSpinsRemainingTexture_; }
    const VarnixBinkVideo* GetTransitionMovie() const { return transitionMovie_.get(); }
    const VarnixBinkVideo* GetTornadoMovie() const { return tornadoMovie_.get(); }
    const VarnixTextArea* GetFreeSpinsLeftText() const { return freeSpinsLeftText_.get(); }
    const VarnixBitmapFont* GetNumberFont() const { return numberFont_.get(); }
    // The tornado sounds played since the machine started (1..3), for tests and tools.
    const std::vector<int>& GetTornadoSoundsPlayed() const { return tornadoSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    // Loading stages 50 to 95: the free-spin plate, the movies, the banner, the font and the count.
    void LoadFreeSpinAssets();
    void UnloadFreeSpinTextures();
    bool ReelShowsTornado(int reel);
    // The time in the phase as a fade of 0..1 over PlateFadeMs.
    float FadeProgress() const;

    std::string freeSpinPlateTexture_;
    std::string freeSpinsBannerTexture_;
    std::string freeSpinsRemainingTexture_;
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixTextArea> freeSpinsLeftText_;
    std::unique_ptr<VarnixBinkVideo> transitionMovie_;
    std::unique_ptr<VarnixBinkVideo> tornadoMovie_;
    int32_t transitionPlaying_ = 0;
    int32_t freeSpinMultiplier_ = VideoSlotWistroveTables::FreeSpinMultiplier;
    std::unique_ptr<VarnixSample> tornadoStopSamples_[VideoSlotWistroveTables::TornadoSampleCount];
    std::unique_ptr<VarnixSample> transitionSample_;
    PlayedSoundLog<int> tornadoSoundsPlayed_;
};
