#pragma once
// MechanicalSlotSunderlaine (game 284): the edition's four-reel stepper machine. Sevens in five
// colours and a wild on 64-entry strips, 9 lines of up to 10 coins, one pay-chart page and no
// feature: the machine is its line rule, in which every wild on a paying line triples the win, an
// any-sevens pay and two colour-pair pays, plus a rising cue for each reel that stops with a wild
// in view. Four wilds on a line pay the top jackpot (10,000 x the bet per line, not tripled).
//
// It keeps the 88-byte statistics record alone (SlotStatsRecord), merged with MergeBaseOnlyStats and
// shown with the plain page (the statistics layout table names both for 284); its session end and
// world switch are the engine's base-only bodies (EndBaseOnlyStatsSession, SwitchMoneyWorldBaseOnly). Its tables are in
// MechanicalSlotSunderlaineTables.
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaineTables.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/TieredWinStinger.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class MechanicalSlotSunderlaine : public TieredWinStinger<MechanicalEditionMachine<>> {
public:
    using Base = TieredWinStinger<MechanicalEditionMachine<>>;
    static constexpr int32_t GameId = 284;
    static constexpr int StatsRecordSize = 88;

    // What one line pays, times the bet per line, and what it lights and awards.
    struct LinePay {
        int64_t pay = 0;   // times the bet per line; 0 for a line that pays nothing
        int32_t count = 0; // the run of the line symbol (or 4 for the any-sevens pay)
        int32_t achievement = -1;
        bool topJackpot = false; // the wild is the line symbol
        std::vector<int32_t> lit;
    };
    // The line rule on the four symbols of a line, reel 1 first.
    static LinePay PayLine(const std::array<int32_t, 4>& symbols);

    MechanicalSlotSunderlaine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                              OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotSunderlaine() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "MechanicalSlotSunderlaine"; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;

    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    bool CheckFreeSpinsTrigger() override;

    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    bool IsWild(int symbol) override { return symbol == MechanicalSlotSunderlaineTables::Wild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return symbol == MechanicalSlotSunderlaineTables::Blank; }
    int GetWildSymbol() override { return MechanicalSlotSunderlaineTables::Wild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return -1; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetBlankSymbol() override { return MechanicalSlotSunderlaineTables::Blank; }
    int GetJackpotSymbol() override { return MechanicalSlotSunderlaineTables::Wild; }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;

    // --- read access for tests -------------------------------------------------------------------------
    int GetWildCueCount() const { return wildCues_; }
    int GetWildCuesPlayed() const { return wildCuesPlayed_; }
    static std::string WildCueName(int index);

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;

private:
    uint8_t wildCues_ = 0;   // cues played in this spin (0..4)
    int wildCuesPlayed_ = 0; // every cue played (tests)
    std::unique_ptr<VarnixSample> cues_[4];
};
