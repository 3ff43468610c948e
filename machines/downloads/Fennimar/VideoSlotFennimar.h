#pragma once
// VideoSlotFennimar (game 135, download pack 09): an ice-cream parlour on five reels of four rows,
// 40 lines and 11 symbols. Textures under "Downloads/Downloads09/Fennimar/Gfx/", sounds, fonts and
// movies under "../../Slots/Downloads/Downloads09/Fennimar/".
//
// Lines: the run from reel 1, the Wild standing in for all but the Scatter; the Wild pays from one
// of a kind, and leading Wilds take the line when they pay strictly more than the run's symbol. The
// Scatter pays anywhere: 2, 3, 4 and 5 (more as five) pay 2, 4, 20 and 100 total bets.
//
// Free spins: three or more Bonus symbols in view start 10 free spins on strips of their own. During
// them every Bonus symbol that lands turns into an ice-cream scoop on the cone at the right (the scoop
// stack): one scoop after another, reel by reel and top down, each one a spin in reserve. When the
// spins run out, the reserve is granted once: as many spins again as there are scoops, every line and
// scatter win of them multiplied by the number of scoops. With ten scoops on the cone no Bonus
// symbol turns any more; each one then pays the total bet as "Bonus Credits:" (not multiplied).
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them. Leaving or closing during the free spins finishes the morphs of
// the spin on the reels at once, plays the spins left at once (their scoops counted as they land),
// then grants the reserve and plays it at once as well, before the engine pays the round once.
//
// Files of the class: VideoSlotFennimar.cpp (construction, tables, evaluation, trigger, statistics,
// leaving), ...ScoopStack.cpp (the scoops, the reserve and the count-up), ...Loading.cpp (staged
// loading, release, samples, sounds), ...Drawing.cpp (the cone, the scoops, the labels, the morph
// layers and the credit texts); the tables in VideoSlotFennimarTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the scoop screen starting without a trigger
// display (ImmediateInGameBonus), the win stinger's tiers (TieredWinStinger), texture load and unload by name (ReelArtTextures), the line run
// (RunOfLine, ChooseLinePay), the scatters paid anywhere (AddScatterAnywhereWin), the morph and splat
// steps' wait on their movies
// (MovieReachedFrameOrStopped), the symbol roles (IsSymbol, Symbol), the developer outcomes
// (TableForcedStop), the engine's free-spin count-up steps (StepFreeSpinWinCountUp), the record's
// session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round
// (RecordFreeSpinRound), the stored denomination (LoadStoredStats) and settling on leaving
// (PlayFreeSpinsAtOnce).
#include "machines/downloads/Fennimar/VideoSlotFennimarTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VideoSlotFennimar : public ReelArtTextures<TieredWinStinger<ImmediateInGameBonus<VideoSlotMachine>>> {
public:
    using Base = ReelArtTextures<TieredWinStinger<ImmediateInGameBonus<VideoSlotMachine>>>;

    enum ScoopStateKind : int32_t { ScoopIdle = 0, ScoopMorphing = 1, ScoopDropping = 2, ScoopSplatting = 3 };

    static constexpr int32_t GameId = VideoSlotFennimarTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotFennimarTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Fennimar/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Fennimar/Sounds/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/Fennimar/Fonts/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/Fennimar/Gfx/";
    // How long each step of a morph lasts on screen (the drop only: the morph and the splat last as long
    // as their movies), ms.
    static constexpr uint32_t MorphStepMs[4] = {0, 600, 400, 400};

    VideoSlotFennimar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFennimar() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotFennimar"; }

    // --- tables ------------------------------------------------------------------------------------
    // Four rows, 40 lines, 3 pages; the scoop stack idle, the multiplier 1.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    // Developer outcomes 2, 3 and 4.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotFennimarTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotFennimarTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotFennimarTables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotFennimarTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotFennimarTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotFennimarTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotFennimarTables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // The run, the wild pay from one, times the multiplier in free spins.
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters in view, times the multiplier in free spins.
    void EvaluateScatters() override;
    // Three or more Bonus symbols outside free spins: 10 spins.
    bool CheckFreeSpinsTrigger() override;

    // --- the scoop stack (VideoSlotFennimarScoopStack.cpp) -----------------------------------------------
    void OnFreeSpinsTriggered() override;
    // In free spins: the morphs (fewer than ten scoops, reserve not granted), or the bonus credits
    // (ten scoops), added to the spin's wins.
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateFreeSpinWinCountUp() override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;
    std::string GetFreeSpinsRemainingText() override;

    // --- drawing (VideoSlotFennimarDrawing.cpp) ----------------------------------------------------------
    void UpdateReelScreen() override;
    void DrawForeground() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    const VarnixMovingTexture& GetCone() const { return cone_; }
    const VarnixMovingTexture& GetScoopSprite(int slot) const { return scoopSprites_[slot]; }
    const VarnixMovingTexture& GetScoopSpinsLabel() const { return scoopSpinsLabel_; }
    std::string GetFreeSpinReelPlateName() override;
    // The morphs of the spin on the reels finished at once (leaving, insta-spin); the in-game bonus
    // screen is left to the caller.
    void FinishMorphsNow();
    // The reserve: spins and multiplier = scoops, once a series.
    void GrantScoopSpins();

    // --- loading, sounds (VideoSlotFennimarLoading.cpp) ----------------------------------------------
    void LoadStep() override;
    void UnloadTextures() override;
    // The engine's samples, then the landing, morph, splat and added-spin samples.
    void LoadSounds() override;
    void ReleaseSounds() override;
    // The engine's controls, then the bonus font, the credit texts and the scoop and morph movies.
    void DestroyControls() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    // The engine's reset, then the counter loop 1 with the stinger, 600 ms a pass.
    void ResetCreditCounter() override;
    // The Bonus symbols' landing sounds: outside free spins "FNMBonusTrig" + n while a trigger is still
    // possible; during free spins before the grant "FNMSpinTrig" + n.
    void PlayReelStopSound(int reel) override;
    // The landing sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // Every texture the machine loads itself (full names).
    static std::vector<std::string> OwnTextureNames();
    // Every movie the machine opens (files below the movie folder), symbol animations first.
    static std::vector<std::string> OwnMovieFiles();
    // Every sample the machine opens itself (files below the sound folder).
    static std::vector<std::string> OwnSampleFiles();
    // What loading left behind, for tests and tools.
    VarnixBinkVideo* GetScoopMovie(int flavour) const { return scoopMovies_[flavour].get(); }
    VarnixBinkVideo* GetMorphMovie(int flavour) const { return morphMovies_[flavour].get(); }
    VarnixTextArea* GetCreditText(int reel, int cell) const { return creditTexts_[reel][cell].get(); }
    const VarnixMovingTexture& GetCreditSprite(int reel, int cell) const { return creditSprites_[reel][cell]; }
    const VarnixMovingTexture& GetMorphSprite(int reel, int cell) const { return morphSprites_[reel][cell]; }
    bool HasBonusFont() const { return bonusFont_ != nullptr; }

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the morphs of the spin on the reels finished at once (as the insta-spin finishes them)
    // and the spin evaluated as their end evaluates it; the scoops' reserve granted once the spins
    // run out, so the engine plays it at once with them.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once (leaving): its morphs or bonus credits at once, then its lines.
    void EvaluateFreeSpinAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetScoopState() const { return scoopState_; }
    int32_t GetScoopCount() const { return scoopCount_; }
    int32_t GetScoopFlavour(int i) const { return scoopFlavours_[i]; }
    int32_t GetCellFlavour(int reel, int cell) const { return cellFlavours_[reel][cell]; }
    bool IsMorphPending(int reel, int cell) const { return morphPending_[reel][cell] != 0; }
    bool IsMorphDone(int reel, int cell) const { return morphDone_[reel][cell] != 0; }
    int32_t GetMorphReel() const { return morphReel_; }
    int32_t GetMorphRow() const { return morphRow_; }
    bool AreScoopSpinsGranted() const { return scoopSpinsGranted_ != 0; }
    bool AreScoopsFinished() const { return scoopsFinished_ != 0; }
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    // The cells (reel, row) morphed this series, in order.
    const std::vector<std::pair<int, int>>& GetMorphOrder() const { return morphOrder_; }

protected:
    // The stinger's tiers: above 99 total bets the large, from 25 the small, else one of three counter
    // loops never the same twice in a row (TieredWinStinger).
    const WinStingerSounds& GetWinStingerSounds() const override;
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void DevLog(const std::string& text) const;
    // The first pending cell not yet done becomes the morphing cell; none (or ten scoops): the
    // sequence ends.
    void NextMorph();
    // One step of the sequence: morph → drop → splat → next cell.
    void AdvanceMorph();
    // The movie the current step waits on: the cell's morph, or the splat on the cone; none while the
    // scoop drops.
    VarnixBinkVideo* MorphStepMovie() const;
    // The current step has played out: the morph's and the splat's movies ended (or missing), the
    // drop's time passed.
    bool MorphStepOver();
    // The in-game bonus screen left: the spin is evaluated.
    void EndMorphs();
    void ResetScoopStack();
    // The cone, the scoops and the labels shown in free spins and as they start and end.
    bool IsScoopStackShown() const;
    // A new series: the cone slides in, the ten scoops wait above their slots unseen.
    void SetUpScoopStackSprites();
    // The scoop of `slot` drops in `flavour`, splats, and settles on its last frame.
    void DropScoop(int slot, int flavour);
    void SplatScoop(int slot, int flavour);
    void SettleScoop(int slot, int flavour);
    // A full cone: the total bet on every Bonus cell, fading in.
    void ShowCreditTexts();
    void FadeCreditTexts();
    // The series ends: the cone and its scoops slide out to the right, the credit texts fade.
    void SlideScoopStackOut();
    // A sample of the machine's own: its name recorded (for tests and tools), then played at 100.
    void PlayOwn(const std::unique_ptr<VarnixSample>& sample, const std::string& file);

    int32_t scoopState_ = ScoopIdle;
    int32_t scoopCount_ = 0;
    int32_t scoopFlavours_[VideoSlotFennimarTables::MaxScoops] = {};
    int32_t cellFlavours_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel] = {};
    uint8_t morphPending_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel] = {};
    uint8_t morphDone_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel] = {};
    int32_t morphReel_ = 0;
    int32_t morphRow_ = 1;
    uint8_t scoopSpinsGranted_ = 0;
    uint8_t scoopsFinished_ = 0;
    int32_t freeSpinMultiplier_ = 1;
    uint32_t morphStepStart_ = 0;
    std::vector<std::pair<int, int>> morphOrder_;
    std::string freeSpinPlate_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;

    VarnixMovingTexture cone_;
    VarnixMovingTexture scoopSprites_[VideoSlotFennimarTables::MaxScoops];
    VarnixMovingTexture scoopSpinsLabel_;
    // Loaded from stage 55 on, deleted with the controls.
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> creditTexts_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel];
    VarnixMovingTexture creditSprites_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel];
    VarnixMovingTexture morphSprites_[VideoSlotFennimarTables::ReelCount][VideoSlotFennimarTables::CellsPerReel];
    std::unique_ptr<VarnixBinkVideo> scoopMovies_[VideoSlotFennimarTables::FlavourCount];
    std::unique_ptr<VarnixBinkVideo> morphMovies_[VideoSlotFennimarTables::FlavourCount];
    // The samples, opened with the sounds.
    std::unique_ptr<VarnixSample> bonusTriggerSamples_[5];
    std::unique_ptr<VarnixSample> spinTriggerSamples_[5];
    std::unique_ptr<VarnixSample> addSpinSamples_[VideoSlotFennimarTables::MaxScoops];
    std::unique_ptr<VarnixSample> morphSample_;
    std::unique_ptr<VarnixSample> splatSamples_[3];
};
