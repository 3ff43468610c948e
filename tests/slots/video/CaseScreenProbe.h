#pragma once
// The engine's test machine with its case screen opened up for the tests of the case screen and
// its drawing, and a fixture that adds the recording draw manager to the engine fixture.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "slots/video/EngineTestMachine.h"

#include <memory>
#include <string>

namespace EngineTest {

class CaseScreenProbe : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;

    // The machine's state and widgets, read and set by the tests.
    using VideoSlotMachine::amountBox_;
    using VideoSlotMachine::animations_;
    using VideoSlotMachine::balanceText_;
    using VideoSlotMachine::betPerLineText_;
    using VideoSlotMachine::caseButtons_;
    using VideoSlotMachine::coinSprayMovie_;
    using VideoSlotMachine::creditMeterText_;
    using VideoSlotMachine::denominationButtons_;
    using VideoSlotMachine::denominationSlider_;
    using VideoSlotMachine::devPanelImages_;
    using VideoSlotMachine::displayedWin_;
    using VideoSlotMachine::freeSpinsLeft_;
    using VideoSlotMachine::freeSpinTotal_;
    using VideoSlotMachine::freeSpinWinText_;
    using VideoSlotMachine::handPayAmountLine_;
    using VideoSlotMachine::handPayAmountText_;
    using VideoSlotMachine::handPayDateText_;
    using VideoSlotMachine::handPayNameText_;
    using VideoSlotMachine::inFreeSpins_;
    using VideoSlotMachine::lastWinStep_;
    using VideoSlotMachine::linesText_;
    using VideoSlotMachine::liveReels_;
    using VideoSlotMachine::loadProgress_;
    using VideoSlotMachine::meterFont_;
    using VideoSlotMachine::moneyWorld_;
    using VideoSlotMachine::paidMeter_;
    using VideoSlotMachine::paidMeterText_;
    using VideoSlotMachine::payChartBetText_;
    using VideoSlotMachine::payChartCreditsText_;
    using VideoSlotMachine::payChartPage_;
    using VideoSlotMachine::payChartPaidText_;
    using VideoSlotMachine::payChartTotalBetText_;
    using VideoSlotMachine::reelPlate_;
    using VideoSlotMachine::reelStopLabels_;
    using VideoSlotMachine::reelStopSliders_;
    using VideoSlotMachine::reelStopSlidersOn_;
    using VideoSlotMachine::savedReels_;
    using VideoSlotMachine::screen_;
    using VideoSlotMachine::SetPhase;
    using VideoSlotMachine::showPlayedLines_;
    using VideoSlotMachine::statusText_;
    using VideoSlotMachine::textureNames_;
    using VideoSlotMachine::totalBetText_;
    using VideoSlotMachine::winDisplayChanged_;
    using VideoSlotMachine::wins_;
    using VideoSlotMachine::winText_;

    // The engine's own loading stage for the present progress, without the machine's.
    void EngineLoadStep() { VideoSlotMachine::LoadStep(); }
    // A win in the list as the evaluation would leave it: displayed, its boxes starting to grow.
    void ShowWins(std::vector<WinRecord> wins, int displayed = 0) {
        wins_ = std::move(wins);
        displayedWin_ = displayed;
        phase_ = PhaseShowingWin;
        winDisplayChanged_ = 1;
        lastWinStep_ = timeGetTime();
    }
};

class CaseScreenFixture : public EngineFixture {
protected:
    static constexpr int SymbolPixels = 130;

    std::unique_ptr<CaseScreenProbe> MakeProbe(int rows = 3, OIS::Keyboard* keyboard = nullptr) {
        auto machine = std::make_unique<CaseScreenProbe>(&host, rows, keyboard);
        machine->ForceLoaded();
        return machine;
    }
    // Every texture the case loads exists, at the size of its stand-in, so draws go through.
    void AddCaseTextures(const CaseScreenProbe& machine) {
        for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
            const std::string& name = machine.textureNames_[i];
            if (name.empty() || draw.IsTextureLoaded(name)) continue;
            int w = 100, h = 40;
            if (i >= VideoSlotMachine::TexPaylineThreeRowFirst && i < VideoSlotMachine::TexPaylineFourRowFirst) {
                w = 752, h = 274;
            } else if (i >= VideoSlotMachine::TexPaylineFourRowFirst && i < VideoSlotMachine::TexPayBox) {
                w = 652, h = 240;
            } else if (i == VideoSlotMachine::TexPayBox || i == VideoSlotMachine::TexPayBoxOverlay) {
                w = h = machine.GetRows() == 4 ? 110 : 130;
            } else if (i < VideoSlotMachine::SymbolCount) {
                w = h = SymbolPixels;
            }
            draw.AddTexture(name, w, h);
        }
    }
    // Symbol images "Sym<n>.png" for the ten symbols the engine's machine uses, made to the cell
    // size of the machine's rows.
    void NameSymbols(CaseScreenProbe& machine) {
        const int pixels = machine.GetRows() == 4 ? 110 : SymbolPixels;
        for (int s = 0; s < 10; ++s) {
            machine.textureNames_[s] = "Sym" + std::to_string(s) + ".png";
            draw.AddTexture(machine.textureNames_[s], pixels, pixels);
        }
    }

    RecordingDrawManager draw;
};

} // namespace EngineTest
