#pragma once
// VideoSlotFobrinet (game 145): a robot cat's comic; five reels of three rows, 20 lines and 12 symbols.
//   Lines: a win that uses a wild pays double; a line of wilds alone pays the plain wild pay, and the
//   leading wilds pay on their own when that is more.
//   Free spins: a run of 3, 4 or 5 bonus symbols from reel 1 along a played line awards 9, 15 or 20
//   free spins on strips of their own (no retrigger). In free spins reels 1, 3 and 5 spin upwards, and
//   every reel that shows a bonus symbol is covered by a wild reel flying up from below the screen:
//   the whole reel is wild for that spin, and the wild reel flies away at the next spin.
//   Scatter bonus: three or more scatters anywhere (base or free spin) start it at once. Every visible
//   cell hides a multiplier (1..3, 2..10 or 10..40 for 3, 4 or 5 scatters); the scatters are revealed
//   reel by reel, top to bottom, each paying its multiplier times the total bet, and the whole is
//   paid as "In Game Bonus Paid:" with the spin's lines.
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record,
// the scatter bonus through its own record with the spin that started it. Leaving mid-bonus reveals
// the rest at once (the multipliers were drawn when it began); a scatter bonus that a spin landed at
// once as the player leaves is played at once too.
//
// Files: VideoSlotFobrinet.cpp (construction, tables, symbols, statistics), ...Evaluation.cpp (lines,
// the free-spin award, the wild reels, the reel directions, feature records), ...ScatterBonus.cpp,
// ...Loading.cpp (stages, sounds and release), ...Sounds.cpp, ...Drawing.cpp.
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Fobrinet/VideoSlotFobrinetTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotFobrinet : public ReelArtTextures<VideoSlotMachine> {
public:
    static constexpr int32_t GameId = 145;
    static constexpr int StatsRecordSize = 112;
    static constexpr int BonusTriggerSoundCount = 5;
    static constexpr int MultiplierSoundCount = 5;
    static constexpr uint32_t WildReelFlyInMs = 750;
    static constexpr uint32_t WildReelFlyOutMs = 500;
    static constexpr uint32_t MultiplierGrowMs = 500;
    static constexpr int LaserRevealFrame = 12;
    // The multiplier text stands this many pixels (1024 x 768) below its cell's centre.
    static constexpr float MultiplierDropPixels = 23.0f;

    // A counter-sound tier of the win stinger.
    struct Stinger {
        std::string endSound;
        std::string loopSound;
        double loopMs;
    };

    VideoSlotFobrinet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotFobrinet() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotFobrinet"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;

    // --- tables -------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 3 pay-chart pages, no wild reel and every cell cleared.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotFobrinetTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotFobrinetTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotFobrinetTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotFobrinetTables::SymbolScatter; }
    int GetWildSymbol() override { return VideoSlotFobrinetTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotFobrinetTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotFobrinetTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return VideoSlotFobrinetTables::SymbolScatter; }
    int GetJackpotSymbol() override { return VideoSlotFobrinetTables::SymbolWild; }

    // --- evaluation ------------------------------------------------------------------------------------
    // The reels under a wild reel count as wilds on every line.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatter pays through its bonus alone. Only while the player leaves does a spin with three
    // or more scatters whose bonus never ran have it played at once here.
    void EvaluateScatters() override;
    // Outside free spins: 9, 15 or 20 free spins for a bonus run of 3, 4 or 5. In free spins never a
    // new award; the reels showing a bonus symbol get their wild reels.
    bool CheckFreeSpinsTrigger() override;
    bool CheckInGameBonusTrigger() override;
    int GetInGameBonusTriggerTime() override { return 0; }
    WinRecord MakeFeatureWin(int symbol) override;
    // In free spins reels 1, 3 and 5 turn the other way (upwards).
    int SpinReel(int reel, float speed, int reverse) override;
    void OnSpinStarted() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsEnded() override;
    // Leaving: the spins the engine settles play their scatter bonuses at once (settlingForLeave_).
    void CashOut(bool leaving) override;
    // Leaving: the scatter bonus under way revealed and settled at once (the engine opens one whose
    // trigger shows, or that a spin still turning wins).
    bool PlayOwedFeatureAtOnce() override;

    // --- the scatter bonus -------------------------------------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelFeature() override;

    // --- drawing -----------------------------------------------------------------------------------------
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;

    // --- sounds ------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayWinStinger() override;
    // The counter tier of a base-game win of `ratio` total bets (the counter loop drawn for the
    // smallest tier).
    Stinger StingerForRatio(int64_t ratio);

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    bool IsWildReel(int reel) const { return wildReels_[reel] != 0; }
    const VarnixMovingTexture& GetWildReelImage(int reel) const { return wildReelImages_[reel]; }
    bool IsScatterBonusActive() const { return scatterBonusActive_ != 0; }
    bool IsScatterCell(int reel, int row) const { return scatterCells_[reel][row] != 0; }
    bool IsRevealedCell(int reel, int row) const { return revealedCells_[reel][row] != 0; }
    int32_t GetCellMultiplier(int reel, int row) const { return cellMultipliers_[reel][row]; }
    int32_t GetCurrentReel() const { return currentReel_; }
    int32_t GetCurrentRow() const { return currentRow_; }
    const VarnixMovingTexture& GetScatterImage(int reel, int row) const { return scatterImages_[reel][row]; }
    const VarnixMovingTexture& GetMultiplierImage(int reel, int row) const { return multiplierImages_[reel][row]; }
    const VarnixTextArea* GetMultiplierText(int reel, int row) const { return multiplierTexts_[reel][row].get(); }
    int64_t GetInGameBonusTotal() const { return inGameBonusTotal_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const VarnixBinkVideo* GetLaserMovie() const { return laserMovie_.get(); }
    const VarnixBinkVideo* GetWildReelMovie() const { return wildReelMovie_.get(); }
    // Sounds played (the latest kept), by file name (tests and tools).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    void PlayOwnSound(VarnixSample* sample, const std::string& name);

    // The scatter bonus's steps.
    // The multiplier of one visible cell for `scatters` in view (1 outside 3..5).
    int32_t DrawMultiplier(int scatters);
    // The multiplier sound (1..5) of multiplier `value` among `scatters` in view; 0 for none.
    static int MultiplierSound(int scatters, int32_t value);
    void StartNextReveal();
    void RevealCurrentCell(bool sounded);
    // The current cell paid into the bonus total, its scatter image back, and the next reveal.
    void SettleCurrentCell();
    // Leaving mid-bonus: every scatter left revealed and paid now, then the bonus ends as it would.
    void FinishScatterBonusAtOnce();
    // Spin start: the wild reels fly away, every cell cleared.
    void ClearWildReels(bool flyAway);
    void ClearCells();

    // --- the wild reels -------------------------------------------------------------------------------
    uint8_t wildReels_[MaxReels] = {};
    std::unique_ptr<VarnixBinkVideo> wildReelMovie_;
    VarnixMovingTexture wildReelImages_[MaxReels];

    // --- the scatter bonus ------------------------------------------------------------------------------
    uint8_t scatterCells_[MaxReels][CellsPerReel] = {};
    uint8_t revealedCells_[MaxReels][CellsPerReel] = {};
    int32_t cellMultipliers_[MaxReels][CellsPerReel] = {};
    int32_t currentReel_ = 0;
    int32_t currentRow_ = 1;
    VarnixMovingTexture scatterImages_[MaxReels][CellsPerReel];
    VarnixMovingTexture multiplierImages_[MaxReels][CellsPerReel];
    std::unique_ptr<VarnixBinkVideo> laserMovie_;
    std::unique_ptr<VarnixBitmapFont> scatterFont_;
    std::unique_ptr<VarnixTextArea> multiplierTexts_[MaxReels][CellsPerReel];
    int32_t scatterBonusActive_ = 0;
    // Set while the player leaves: a spin settled then plays its scatter bonus at once.
    bool settlingForLeave_ = false;
    // The spin on the reels has run its scatter bonus (its record is in the list): settling it on
    // leaving plays none more.
    bool scatterBonusRan_ = false;

    // --- sounds -------------------------------------------------------------------------------------------
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> wildReelFlySound_;
    std::unique_ptr<VarnixSample> wildReelLoopSound_;
    std::unique_ptr<VarnixSample> multiplierSounds_[MultiplierSoundCount];
    std::unique_ptr<VarnixSample> scatterSound_;
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
