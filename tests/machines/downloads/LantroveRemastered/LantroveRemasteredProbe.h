#pragma once
// The Lantrove machine with the hands a test needs: the window and stops, the bet and lines, the dice
// and the bonus round opened as the engine opens them, the board laid out by hand, the pointer on a card
// or an option with the left button released, and the clock moved on.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LantroveRemasteredProbe : public FiveReelVideoProbe<VideoSlotLantroveRemastered> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using Board = std::array<int32_t, VideoSlotLantroveRemasteredTables::CardCount>;

    // The dice as the engine starts them once the reels have stopped (no trigger display).
    bool RollDice() {
        if (!CheckInGameBonusTrigger()) return false;
        EnterInGameBonus();
        return true;
    }
    void SetDiceIndex(int32_t index) { diceIndex_ = index; }
    void SetInGameBonusTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    // The left button released on the bonus panel at a point in pixels of the 1024 x 768 basis.
    void ReleaseAt(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusRoundInput(event);
    }
    void ClickOption(int option) {
        const float* rect = VideoSlotLantroveRemasteredTables::OptionRects[option];
        ReleaseAt(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f);
    }
    void ClickCard(int k) {
        ReleaseAt(VideoSlotLantroveRemasteredTables::CardCentreX(k), VideoSlotLantroveRemasteredTables::CardCentreY(k));
    }
    // A click on no card and no option (the middle of the screen's top edge).
    void ClickNowhere() { ReleaseAt(512.0f, 2.0f); }
    void SetFaces(const Board& faces) {
        for (size_t k = 0; k < faces.size(); ++k)
            cards_[k].face = faces[k];
    }
    void SetTarget(int32_t face) { targetFace_ = face; }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    using VideoSlotLantroveRemastered::EnterBonusGameNow;
    using VideoSlotLantroveRemastered::SetPhase;
};

namespace LantroveRemasteredTesting {

namespace T = VideoSlotLantroveRemasteredTables;
// Short names of the symbols the tests lay out by hand.
constexpr int A = T::Aces;
constexpr int Ch = T::ChessPieces;
constexpr int Er = T::Earrings;
constexpr int Ey = T::Eyeglasses;
constexpr int Go = T::Goblets;
constexpr int Gu = T::Guns;
constexpr int Sh = T::Shoes;
constexpr int Tw = T::Twins;
constexpr int Wi = T::Wings;
constexpr int S = T::Scatter;
constexpr int B = T::Bonus;

// A window that pays nothing and starts nothing: ChessPieces down reel 1, Aces down reel 2.
const LantroveRemasteredProbe::Window Quiet{std::array<int, 5>{Ch, A, Er, Ey, Go}, std::array<int, 5>{Ch, A, Er, Ey, Go},
                                            std::array<int, 5>{Ch, A, Er, Ey, Go}};

// Every image of the machine's manifest made known to the recording draw manager (8 x 8), so that
// what the machine draws leaves quads.
inline void AddManifestImages(HeadlessMachineDriver& driver) {
    for (const std::string& name :
         ManifestPaths("machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (!image) continue;
        if (name.rfind("Downloads07/Lantrove/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
        if (name.rfind("Slots/Downloads/Downloads07/Lantrove/", 0) == 0)
            driver.Draw().AddImageFile("../../" + name, 8, 8);
    }
}

// The quads of one texture in the frame drawn last.
inline int CountQuads(HeadlessMachineDriver& driver, const std::string& texture) {
    int n = 0;
    for (const auto& quad : driver.Draw().GetQuads())
        n += quad.textureName == texture;
    return n;
}

// The clock moved on without a frame.
inline void Wait(uint32_t ms) {
    Platform::AdvanceTestClock(ms);
}

// Couples at 0-1, 2-3, ... 12-13 (faces 1..7), the Bonus card last.
inline const LantroveRemasteredProbe::Board Couples{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0};

// The machine with money in, 1 credit on 20 lines, Memory Match chosen and its board laid out, on its
// welcome screen.
inline LantroveRemasteredProbe* OpenMemoryMatch(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<LantroveRemasteredProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    m->ClickOption(0);
    Wait(501);
    driver.Frame();
    EXPECT_EQ(m->GetBonusMode(), VideoSlotLantroveRemastered::ModeMemoryMatch);
    EXPECT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusWelcome);
    m->SetFaces(Couples);
    return m;
}

// Frames until the cards in play have come to rest (waiting for a pick, or the game over).
inline void SettleCards(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m) {
    for (int i = 0; i < 1000; ++i) {
        using L = VideoSlotLantroveRemastered;
        const int32_t state = m->GetBonusState();
        if (state == L::BonusAwaitPick || state == L::BonusComplete || state == L::BonusIdle) return;
        driver.Frame();
    }
    ADD_FAILURE() << "the cards never came to rest";
}

inline void TurnCard(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m, int card) {
    m->ClickCard(card);
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusCardFlip) << "card " << card;
    SettleCards(driver, m);
}

inline void StartMemoryMatch(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m) {
    Wait(765);
    m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusAwaitPick);
    driver.Frame();
}

// On 5 ms frames (so that the cards turn and dissolve in their own time), from the welcome: the Bonus card
// turned first (its 160 kept) and the couples 0-1 to 10-11 cleared; then the clock moved on so that the last
// couple, 12 and 13, turned at once, takes 1155 + 1155 + 1560 ms and clears the board with `leftAtClear` ms
// on the countdown.
inline void ClearAllButTheLastCouple(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m, uint32_t leftAtClear) {
    StartMemoryMatch(driver, m);
    TurnCard(driver, m, 14);
    for (int k = 0; k < 12; k += 2) {
        TurnCard(driver, m, k);
        TurnCard(driver, m, k + 1);
    }
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusAwaitPick);
    ASSERT_EQ(m->CountCardsLeft(), 2);
    const uint32_t left = m->GetCountdownRemainingMs();
    ASSERT_GT(left, leftAtClear + 3870u);
    Wait(left - leftAtClear - 3870u);
}

inline LantroveRemasteredProbe* OpenPickAPair(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<LantroveRemasteredProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    m->ClickOption(1);
    Wait(501);
    driver.Frame();
    EXPECT_EQ(m->GetBonusMode(), VideoSlotLantroveRemastered::ModePickAPair);
    EXPECT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusWelcome);
    return m;
}

inline void FramesWhile(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m, int32_t state) {
    for (int i = 0; i < 1000 && m->GetBonusState() == state; ++i)
        driver.Frame();
}

// From the welcome or a deal: the round dealt, the own card (0) turned with the target set and the board
// laid out.
inline void OpenRound(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m, int32_t target,
                      const LantroveRemasteredProbe::Board& board) {
    if (m->GetBonusState() == VideoSlotLantroveRemastered::BonusWelcome) m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusDeal);
    m->ClickCard(0); // ignored while the cards are dealt
    Wait(1275);
    driver.Frame();
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusAwaitOwnCard);
    m->SetTarget(target);
    m->ClickCard(0);
    ASSERT_EQ(m->GetOwnCard(), 0);
    m->SetFaces(board);
    FramesWhile(driver, m, VideoSlotLantroveRemastered::BonusCardFlip);
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusAwaitPick);
}

// Cards turned in order until the target shows; then the award and the board's dissolve play out.
inline void PickUntilFound(HeadlessMachineDriver& driver, LantroveRemasteredProbe* m, const std::vector<int>& cards) {
    for (int card : cards) {
        ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusAwaitPick);
        m->ClickCard(card);
        FramesWhile(driver, m, VideoSlotLantroveRemastered::BonusCardFlip);
    }
    ASSERT_EQ(m->GetBonusState(), VideoSlotLantroveRemastered::BonusMatchAward);
    FramesWhile(driver, m, VideoSlotLantroveRemastered::BonusMatchAward);
    FramesWhile(driver, m, VideoSlotLantroveRemastered::BonusBoardClear);
}

} // namespace LantroveRemasteredTesting
