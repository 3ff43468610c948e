#pragma once
// MechanicalSlotPlimsover (game 282): a three-reel stepper machine of 9 lines and up to 10 coins a
// line, one of the machines the prize vault unlocks (the lobby holds the lock). Two wilds: the
// double wild doubles every line win it takes part in, and three of them pay the top award flat
// (the top-jackpot flag). The bonus symbol in the centre row of reel 3 starts 5 free spins with a
// movie on its cell; in free spins every line win is multiplied by the free spins played so far
// (x2 for the first, up to x15), and the bonus symbol adds 5 more (never more than 999 waiting).
//
// Shared bodies: the top-jackpot flag, forced stops and empty hooks (MechanicalEditionMachine), the
// 112-byte record's sessions, world switch and free-spin round (MechanicalBonusStatsSessions), the
// win stinger by total bets (TieredWinStinger). Tables: MechanicalSlotPlimsoverTables.
#include "machines/edition/Plimsover/MechanicalSlotPlimsoverTables.h"
#include "machines/edition/mechanical/MechanicalBonusStatsSessions.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class MechanicalSlotPlimsover : public TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<>>> {
    using Base = TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<>>>;

public:
    static constexpr int32_t GameId = 282;
    static constexpr int Lines = 9;
    static constexpr int MaxCoinsPerLine = 10;

    MechanicalSlotPlimsover(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                            OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotPlimsover() override;

    int32_t GetGameId() override { return GameId; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UpdateFrame(float seconds) override;

    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    int64_t EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) override;
    bool CheckFreeSpinsTrigger() override;
    void OnPrepareSpin() override;
    void OnFreeSpinsEnded() override;

    bool IsWild(int symbol) override { return symbol == 6 || symbol == 7; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<0>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return IsSymbol<8>(symbol); }
    int GetBlankSymbol() override { return Symbol<8>(); }
    int GetWildSymbol() override { return Symbol<6>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<0>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<7>(); }

    void PlayReelStopSound(int) override {}
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;

    void DrawForeground() override;
    void DrawSymbolAnimation(int symbol, int reel, int row, float x, float y) override;
    void DrawReelPlate() override;

    // One line's result by the line rule (symbols reel 1 first; amounts in credits per credit bet,
    // before the free-spin multiplier): what it pays, what lights, which achievement it awards (-1
    // none) and whether it is the top jackpot.
    struct LinePay {
        int64_t creditsPerCoin = 0;
        std::vector<int32_t> lit;
        int32_t achievement = -1;
        bool topJackpot = false;
    };
    static LinePay ComputeLinePay(const int32_t (&symbols)[3]);

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetFreeSpinCounter() const { return freeSpinCounter_; }
    bool IsRetriggerNoticeOn() const { return retriggerNotice_ != 0; }
    float GetPanelAlpha() const { return panelAlpha_; }
    // 0 or 1 for "Bonus_1" / "Bonus_2" while a bonus movie is current, else -1.
    int32_t GetCurrentMovie() const { return currentMovie_; }
    std::string GetRemainingSpinsText() const;
    std::string GetCounterText() const;

protected:
    const WinStingerSounds& GetWinStingerSounds() const override;

    // The free spins played in this round (0..15): the multiplier of the spin on the reels.
    int32_t freeSpinCounter_ = 0;
    uint8_t retriggerNotice_ = 0;
    uint32_t retriggerStart_ = 0;
    float panelAlpha_ = 0.0f;
    int32_t currentMovie_ = -1;

private:
    std::unique_ptr<VarnixBinkVideo> movies_[2];
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixTextArea> spinsText_;
    std::unique_ptr<VarnixTextArea> counterText_;
    std::unique_ptr<VarnixSample> bonusTrigger_;
    std::unique_ptr<VarnixSample> bonusCues_[2];
};
