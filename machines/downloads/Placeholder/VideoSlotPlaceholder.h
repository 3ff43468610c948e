#pragma once
// The placeholder machines' skeleton: a complete five-reel, three-row, 25-line video machine that
// takes bets, spins, keeps the 88-byte statistics record and cashes out, with no feature, no bonus
// game and no sound of its own. The instances (VideoSlotAmberth, VideoSlotRuddlemere,
// VideoSlotHornvale, VideoSlotWallomir, VideoSlotHulbrook, VideoSlotBellaquin) show the Dessimer
// art with an all-zero pay table, so no spin of theirs ever wins; they differ only in game id,
// class name and the movie of symbol 1. VideoSlotOmvelle runs the same skeleton over art, strips
// and a pay table of its own.
//
// Bodies bound here (machines/shared/README.md): EvaluateLine is the shared line walk
// (EvaluateWalkedLine: leading wilds take the first other symbol, the wild run pays on its own when
// that pays more, a tie going to the line symbol); GetSpinMessage is GoodLuckSpinMessage (one draw
// a call); GetForcedStop is CaldrexForcedStop; the statistics session is the engine's base-only
// pair (BeginBaseOnlyStatsSession / EndBaseOnlyStatsSession); the 25-line, 3-page reset, Shutdown,
// DestroyControls and UnloadTextures are the engine's own. The saved record restores the
// denomination through LoadStoredStats (an index outside the table opens at 0).
//
// Each most-derived class's constructor calls BuildMachine, so that the sequence runs through its
// own overrides.
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotPlaceholder : public VideoSlotMachine {
public:
    // What sets one skeleton instance apart from the others.
    struct Instance {
        int32_t gameId;
        const char* machineName;  // GetMachineName: the class name
        const char* movieTexture; // the texture symbol 1's movie plays into
        const char* movieFile;    // symbol 1's movie, relative to the working folder
    };

    // The 88-byte head of the statistics record alone.
    static constexpr int StatsRecordSize = 88;
    // Sample handles the machine keeps beside the engine's; nothing is ever loaded into them.
    static constexpr int OwnSampleCount = 5;

    VideoSlotPlaceholder(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                         OIS::Mouse* mouse, const Instance& instance);
    ~VideoSlotPlaceholder() override;

    int32_t GetGameId() override { return instance_.gameId; }
    std::string GetMachineName() const { return instance_.machineName; }
    const Instance& GetInstance() const { return instance_; }

    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;

    void LoadPayTable() override;
    void LoadReelStrips() override;

    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;

    void SwitchMoneyWorld() override;
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;

    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return GetWildSymbol(); }

    std::string GetSpinMessage() override;
    void PlayReelStopSound(int) override {}
    std::string GetSoundName(int) override { return std::string(); }
    std::string GetReelSpinLoopName() override { return std::string(); }
    std::string GetWinSoundName() override { return std::string(); }
    std::string GetFeatureSymbolSoundName(int) override { return std::string(); }
    void PlayWinStinger() override {}

    int GetForcedStop(int reel) override;

    // The own sample handle `index` (0..4); null before LoadSounds and after ReleaseSounds.
    VarnixSample* GetOwnSample(int index) const;

protected:
    // The constructor's sequence: ResetMachineState, BuildPaylines, InitCellPositions,
    // LoadReelStrips, LoadPayTable, InitReels, then the saved record's denomination.
    void BuildMachine();
    // The strip set of the current money world: 0 Real World, 1 Dream World.
    int StripSet() const;

private:
    void LoadArt();
    void LoadSymbolAnimations();
    void LoadPanelAnimations();

    Instance instance_;
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
};
