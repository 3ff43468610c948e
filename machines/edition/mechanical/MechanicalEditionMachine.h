#pragma once
// MechanicalEditionMachine<Base>: the bodies the six mechanical machines of the edition (Orvennes,
// Dravennik, Marrowfen, Plimsover, Sunderlaine, Dunmorrow) share, between the engine and each
// machine:
//   class MechanicalSlotPlimsover : public MechanicalBonusStatsSessions<MechanicalEditionMachine<>>
//
//   - the top-jackpot flag: set by the line evaluation of the machines that have a top jackpot,
//     cleared only by ResetMachineState, and the answer of IsTopJackpotWin (the engine asks it
//     only when a machine has no award effects, which these machines always make);
//   - ShowFeatureTrigger does nothing (no feature-symbol sound, no feature record); no machine has
//     a feature-symbol sound (GetFeatureSymbolSoundName gives an empty name);
//   - ReservedMachineHook is empty;
//   - GetForcedStop is MechanicalForcedStop of the developer outcome (Marrowfen binds its own): the
//     table names the reel's stop s (rows s+2, s+3, s+4 in view) and the engine brings the entry
//     it is given to the middle row, s + 3.
// Shutdown, CashOut, FinishSpin, ResetCreditCounter, DestroyControls and UnloadTextures are the
// engine's own (Shutdown cashes out as when leaving, then releases sounds, controls and textures
// through the machine's overrides), so they are not bound again here.
//
// The symbol constants the machines share (symbol 0 the free-spin or bonus symbol, 5 and 6 the
// wild, blank, jackpot and reel-wild answers) are IsSymbol<N> and Symbol<N> of
// machines/shared/SymbolRoles.h, bound by each machine as its own list says.
#include "machines/edition/mechanical/MechanicalForcedStops.h"
#include "slots/mechanical/MechanicalSlotMachine.h"

#include <cstdint>
#include <string>

template <class Base = MechanicalSlotMachine> class MechanicalEditionMachine : public Base {
public:
    using Base::Base;

    void ResetMachineState() override {
        Base::ResetMachineState();
        topJackpot_ = 0;
    }
    bool IsTopJackpotWin() override { return topJackpot_ != 0; }
    void ShowFeatureTrigger(int) override {}
    std::string GetFeatureSymbolSoundName(int) override { return std::string(); }
    void ReservedMachineHook() override {}
    int GetForcedStop(int reel) override {
        return (MechanicalForcedStop(this->GetForcedOutcome(), reel) + MechanicalReelState::MiddleRow) % 64;
    }

    bool GetTopJackpotFlag() const { return topJackpot_ != 0; }

protected:
    // Set to 1 by a machine's line evaluation when it pays its top jackpot; never cleared after a
    // spin.
    uint8_t topJackpot_ = 0;
};
