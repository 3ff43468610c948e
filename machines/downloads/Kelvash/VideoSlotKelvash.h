#pragma once
// VideoSlotKelvash (game 132): a wildlife tour on the savanna; five reels of three rows, 20 lines
// and 13 symbols.
//   The giraffe: a wild three cells tall on reels 2, 3 and 4 (the parts 9, 10 and 11 stand on the
//   strips as one run); every visible part animates together once any part does.
//   The scatter (12) pays 2, 5 or 20 times the total bet for 3, 4 or 5 in view. Outside free spins
//   2, 3, 4 or 5 scatters start 3, 5, 7 or 10 free spins.
//   Free spins play on the same strips; every line win is tripled (scatter pays never are), and each
//   spin's scatters add 1, 3, 5, 15 or 25 spins for 1..5 in view ("Spins Added:n").
//
// Money: the free spins' total reaches the credits through the engine's "Free Spins Paid:" record
// with the spin that started them; a line pay is worked out in 64 bits before it becomes a win.
// No bonus game, no in-game bonus: the engine's leave path settles everything the machine owes.
#include "engine/SpriteAnimation.h"
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Kelvash/VideoSlotKelvashTables.h"
#include "slots/video/VideoSlotMachine.h"
#include "machines/shared/PlayedSoundLog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotKelvash : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 132;
    static constexpr int StatsRecordSize = 112;
    static constexpr int LandedScatterSoundCount = 5;
    static constexpr uint32_t AddedSpinsGrowMs = 500;
    static constexpr int TeaserAnimation = 41;
    static constexpr int ScatterTeaserAnimation = 42;

    // A counter-sound tier of the win stinger.
    struct Stinger {
        const char* endSound;
        const char* loopSound;
        double loopMs;
    };
    // The tier of a base-game win of `ratio` total bets.
    static Stinger StingerForRatio(int64_t ratio);

    VideoSlotKelvash(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotKelvash() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotKelvash"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------
    // The engine's defaults, then 20 lines, 2 pay-chart pages and the free-spin line multiplier 3.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The strips of the money world in force (free spins play on them too).
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override { return symbol == VideoSlotKelvashTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotKelvashTables::SymbolScatter; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotKelvashTables::SymbolWildTop; }
    int GetScatterSymbol() override { return VideoSlotKelvashTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return VideoSlotKelvashTables::SymbolScatter; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotKelvashTables::SymbolLogo; }
    std::string GetFreeSpinReelPlateName() override;

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Outside free spins: 2..5 scatters start 3, 5, 7 or 10 spins. In free spins: 1..5 scatters add
    // 1, 3, 5, 15 or 25 spins with a "Spins Added:n" record of amount 0; never a new trigger.
    bool CheckFreeSpinsTrigger() override;
    void OnFreeSpinsEnded() override;

    // --- the giraffe, the added spins and the free-spin look ----------------------------------------------
    // All visible giraffe parts animate together, and the partial-giraffe movies run with them.
    void UpdateReelMotion() override;
    void UpdateSymbolAnimations() override;
    // A giraffe cut by the window: its middle part in row 3 and its bottom part in row 1 play the
    // partial movies.
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void AnimateCell(int symbol, int reel, int row) override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override;

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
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
    int32_t GetFreeSpinLineMultiplier() const { return freeSpinLineMultiplier_; }
    int32_t GetAddedSpinsScatters() const { return addedSpinsScatters_; }
    const VarnixMovingTexture& GetAddedSpinsTexture(int reel) const { return addedSpins_[reel]; }
    const std::string& GetAddedSpinsImage(int scatters) const { return addedSpinsImages_[scatters - 1]; }
    const std::string& GetReelShadowName() const { return reelShadow_; }
    const SpriteAnimation& GetPartialWildMovie(bool bottom) const { return bottom ? bottomWild_ : middleWild_; }
    // The landed-scatter sounds played, the latest kept (tests and tools).
    const std::vector<int>& GetLandedScatterSoundsPlayed() const { return landedSoundsPlayed_.Entries(); }

protected:
    std::string Gfx(const std::string& name) const;
    static std::string Sound(const std::string& name);
    bool IsGiraffe(int symbol) const;

    int32_t freeSpinLineMultiplier_ = VideoSlotKelvashTables::FreeSpinLineMultiplier;
    int32_t addedSpinsScatters_ = 0; // the scatters of the last free spin that added spins (1..5)
    std::string freeReelPlate_;
    std::string reelShadow_;
    SpriteAnimation freeTeaser_;
    SpriteAnimation triplePay_;
    SpriteAnimation bottomWild_;
    SpriteAnimation middleWild_;
    VarnixMovingTexture addedSpins_[MaxReels];
    std::string addedSpinsImages_[5];
    std::unique_ptr<VarnixSample> landedScatterSounds_[LandedScatterSoundCount];
    PlayedSoundLog<int> landedSoundsPlayed_;
};
