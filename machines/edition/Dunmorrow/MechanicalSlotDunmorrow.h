#pragma once
// MechanicalSlotDunmorrow (game 285): a three-reel stepper machine of desert tomb treasure, 9 lines
// of up to 5 coins. A wild (W) pays on its own and stands in; a double wild (DW) stands in and
// doubles every line it takes part in (three of them pay the top award flat and raise the
// top-jackpot flag); the money symbol ($$) pays three of a kind in the base game and is read as W
// in free spins, and every money symbol that takes part in a win plays the money movie. The bonus
// symbol in view on all three reels starts 8 free spins (no retrigger); the third reel holds its
// stop for 3 s once the first two show it.
//
// Shared bodies (machines/edition/mechanical/): the 112-byte record's sessions and world switch, the
// forced stops, the top-jackpot flag; the free-spin round is the engine's RecordFreeSpinRound
// (OnFreeSpinsEnded); the win stinger by
// the win in total bets (machines/shared/TieredWinStinger.h). Tables in MechanicalSlotDunmorrowTables.
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrowTables.h"
#include "machines/edition/mechanical/CursorList.h"
#include "machines/edition/mechanical/MechanicalBonusStatsSessions.h"
#include "machines/edition/mechanical/MechanicalEditionMachine.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixSample;

class MechanicalSlotDunmorrow
    : public TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<MechanicalSlotMachine>>> {
    using Base = TieredWinStinger<MechanicalBonusStatsSessions<MechanicalEditionMachine<MechanicalSlotMachine>>>;

public:
    static constexpr int32_t GameId = 285;
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Dunmorrow/Sounds/";
    static constexpr const char* MoneyMovie = "../../Slots/Quessaly/Dunmorrow/Symbols/$$.bik";
    static constexpr const char* MoneyLitMovie = "../../Slots/Quessaly/Dunmorrow/Symbols/$$Lit.bik";

    // A money cell to draw with the money movie (centre, normalised).
    struct MoneyDrawRequest {
        float x = 0.0f;
        float y = 0.0f;
        int32_t reel = 0;
        int32_t row = 0;
    };

    MechanicalSlotDunmorrow(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                            OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~MechanicalSlotDunmorrow() override;

    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void UpdateFrame(float seconds) override;
    int32_t GetGameId() override { return GameId; }
    void OnFreeSpinsEnded() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void ResetMachineState() override;
    void DrawForeground() override;
    void DrawSymbolAnimation(int symbol, int reel, int row, float x, float y) override;
    void EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) override;
    bool CheckFreeSpinsTrigger() override;
    void OnPrepareSpin() override;
    int GetReelStopDelay(int reel) override;

    bool IsWild(int symbol) override { return IsSymbol<5>(symbol); }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<0>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    bool IsBlankSymbol(int symbol) override { return IsSymbol<7>(symbol); }
    int GetWildSymbol() override { return Symbol<5>(); }
    int GetScatterSymbol() override { return Symbol<-1>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<0>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetBlankSymbol() override { return Symbol<7>(); }
    int GetJackpotSymbol() override { return Symbol<5>(); }

    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFreeSpinMusicName() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetDollarCueCounter() const { return dollarCueCounter_; }
    bool IsThirdReelSlowed() const { return slowThirdReel_; }
    int32_t GetMoneyDrawRequestCount() const { return moneyDraws_.Count(); }

protected:
    void PlayOwn(const std::unique_ptr<VarnixSample>& sample);
    bool BonusInView(int reel) { return FindSymbolRow(reel, MechanicalSlotDunmorrowTables::SymbolBonus) >= 0; }
    const WinStingerSounds& GetWinStingerSounds() const override;

    uint8_t dollarCueCounter_ = 0; // 0..3
    bool slowThirdReel_ = false;
    std::unique_ptr<VarnixSample> dollarCues_[MechanicalSlotDunmorrowTables::DollarCueCount];
    std::unique_ptr<VarnixSample> bonusCues_[3];
    std::unique_ptr<VarnixSample> bonusSound_;
    std::unique_ptr<VarnixSample> drawOutSound_;
    std::unique_ptr<VarnixBinkVideo> moneyMovie_;
    std::unique_ptr<VarnixBinkVideo> moneyLitMovie_;
    CursorList<MoneyDrawRequest> moneyDraws_;
};
