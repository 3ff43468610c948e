#pragma once
// The Ferrowick machine with the hands a test needs: the window and stops, the bet and lines, a round
// opened as the engine opens it, cans filled by hand, the pointer on a can with the left button
// released, frames run until the round comes to rest, and the clock moved on.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FerrowickProbe : public FiveReelVideoProbe<VideoSlotFerrowick> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // The left button released on the bonus panel at a point in pixels of the 1024 x 768 basis.
    void ReleaseAt(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusClick(event);
    }
    void ClickCan(int can) {
        ReleaseAt(VideoSlotFerrowickTables::CanPositions[can].x, VideoSlotFerrowickTables::CanPositions[can].y);
    }
    // A click away from every can (the top of the screen).
    void ClickNowhere() { ReleaseAt(512.0f, 2.0f); }
    void SetTrash(int can, const std::vector<int32_t>& items) { cans_[can].trash = items; }
    void SetHotDogs(int can, const std::vector<int32_t>& entries) { cans_[can].hotDogs = entries; }
    // The field's records sized again after cans were filled by hand.
    void ResizeRecords() { SizeRevealRecords(); }
    void SetBonusKind(int32_t kind) { bonusKind_ = kind; }
    void SetBonusJustEnded(bool on) { bonusJustEnded_ = on; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    const VarnixTextArea* KeyTextArea(int row) const { return keyTextAreas_[row].get(); }
    const VarnixTextArea* PopupTextArea(size_t i) const {
        return i < popupTexts_.size() ? popupTexts_[i].get() : nullptr;
    }
    using VideoSlotFerrowick::EnterBonusGameNow;
    using VideoSlotFerrowick::SetPhase;
};

namespace FerrowickTesting {

namespace T = VideoSlotFerrowickTables;
// Short names of the symbols the tests lay out by hand.
constexpr int BP = T::Backpack;
constexpr int B = T::Bonus;
constexpr int C = T::Cabin;
constexpr int H = T::HotDogBonus;
constexpr int L = T::Lantern;
constexpr int LP = T::LogPile;
constexpr int M = T::Marshmallow;
constexpr int PB = T::PicnicBasket;
constexpr int S = T::Scatter;
constexpr int Sg = T::Sign;
constexpr int Tr = T::Tree;
constexpr int F = T::Fish;
constexpr int W = T::Wild;

constexpr int32_t Dog = T::ContentHotDog;
constexpr int32_t Diamond = T::ContentDiamond;
constexpr int32_t Skunk = T::ContentSkunk;

using F_ = VideoSlotFerrowick;

// A window that pays nothing and starts nothing.
const FerrowickProbe::Window Quiet{std::array<int, 5>{F, LP, Sg, C, Tr}, std::array<int, 5>{Tr, BP, L, Sg, F},
                                   std::array<int, 5>{LP, Sg, Tr, BP, C}};
// Three Bonus symbols (reels 1, 3, 5) and two HotDogBonus symbols (reels 2, 4): both rounds.
const FerrowickProbe::Window BothTriggers{std::array<int, 5>{B, LP, B, C, B}, std::array<int, 5>{Tr, H, L, H, F},
                                          std::array<int, 5>{LP, Sg, Tr, BP, C}};
const FerrowickProbe::Window TrashTrigger{std::array<int, 5>{B, LP, B, C, B}, std::array<int, 5>{Tr, BP, L, Sg, F},
                                          std::array<int, 5>{LP, Sg, Tr, BP, C}};
const FerrowickProbe::Window HotDogTrigger{std::array<int, 5>{F, H, Sg, H, Tr}, std::array<int, 5>{Tr, BP, L, Sg, F},
                                           std::array<int, 5>{LP, Sg, Tr, BP, C}};

constexpr const char* Manifest = "machines/downloads/Ferrowick/VideoSlotFerrowick.assets";

// A name as the game asks for it, as the manifest spells it (under the game root).
inline std::string ManifestSpelling(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

// Every image of the machine's manifest made known to the recording draw manager (8 x 8), so that
// what the machine loads and draws leaves its marks.
inline void AddManifestImages(HeadlessMachineDriver& driver) {
    for (const std::string& name : ManifestPaths(Manifest)) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (!image) continue;
        driver.Draw().AddImageFile(name.rfind("Slots/", 0) == 0 ? "../../" + name : name, 8, 8);
    }
}

// The clock moved on without a frame.
inline void Wait(uint32_t ms) {
    Platform::AdvanceTestClock(ms);
}

// The machine with money in, `bet` credits on 20 lines, the window laid out and the round of its trigger
// opened as the engine opens it (the trigger display skipped).
inline FerrowickProbe* OpenRound(HeadlessMachineDriver& driver, const FerrowickProbe::Window& window, int bet = 1) {
    auto* m = driver.Start<FerrowickProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(bet, 20);
    m->SetWindow(window);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonusGameNow();
    return m;
}

// Frames until the round waits for a pick, shows its end box fully or has ended.
inline void FramesUntilRest(HeadlessMachineDriver& driver, FerrowickProbe* m) {
    for (int i = 0; i < 20000; ++i) {
        const int32_t state = m->GetBonusState();
        if (state == F_::BonusIdle) return;
        if ((state == F_::TrashCanChoose || state == F_::HotDogChoose) && !m->IsDoubling()) return;
        if ((state == F_::TrashCanEndBox || state == F_::HotDogEndBox) && m->GetEndBoxProgress() >= 1.0f) return;
        driver.Frame();
    }
    ADD_FAILURE() << "the round never came to rest";
}

// From the instructions or a pick: each can clicked in turn and its search played out.
inline void PickCans(HeadlessMachineDriver& driver, FerrowickProbe* m, const std::vector<int>& cans) {
    const int32_t state = m->GetBonusState();
    if (state == F_::TrashCanInstructions || state == F_::HotDogInstructions) m->ClickNowhere();
    for (int can : cans) {
        ASSERT_TRUE(m->GetBonusState() == F_::TrashCanChoose || m->GetBonusState() == F_::HotDogChoose)
            << "can " << can;
        m->ClickCan(can);
        ASSERT_TRUE(m->GetBonusState() == F_::TrashCanJump || m->GetBonusState() == F_::HotDogJump) << "can " << can;
        FramesUntilRest(driver, m);
    }
}

// Cans 0..14 filled by hand (missing ones empty), the field's records sized again.
inline void FillTrash(FerrowickProbe* m, const std::vector<std::vector<int32_t>>& cans) {
    for (int can = 0; can < T::CanCount; ++can)
        m->SetTrash(can,
                    static_cast<size_t>(can) < cans.size() ? cans[static_cast<size_t>(can)] : std::vector<int32_t>{});
    m->ResizeRecords();
}
inline void FillHotDogs(FerrowickProbe* m, const std::vector<std::vector<int32_t>>& cans) {
    for (int can = 0; can < T::CanCount; ++can)
        m->SetHotDogs(can,
                      static_cast<size_t>(can) < cans.size() ? cans[static_cast<size_t>(can)] : std::vector<int32_t>{});
    m->ResizeRecords();
}

// The cans holding (or not holding) what a test looks for, in index order.
inline std::vector<int> CansWhere(const FerrowickProbe& m, bool trash, bool (*pick)(const std::vector<int32_t>&)) {
    std::vector<int> cans;
    for (int can = 0; can < T::CanCount; ++can)
        if (pick(trash ? m.GetCan(can).trash : m.GetCan(can).hotDogs)) cans.push_back(can);
    return cans;
}

} // namespace FerrowickTesting
