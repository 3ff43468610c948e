#pragma once
// The Ravolet machine with the hands the feature tests need besides RavoletProbe's: the in-game
// bonus and the bonus game opened as the engine opens them, the bonus step, the drawn prizes and
// escapes, the board's windows, the scroll, the mouse, the movies the features wait on (a scripted
// decoder gives them their frames), and the board as it stood when the machine was deleted (the
// leaving tests read it after the driver has let the machine go).
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <array>
#include <memory>
#include <string>

class RavoletFeatureProbe : public RavoletProbe {
public:
    using RavoletProbe::RavoletProbe;
    using Board = std::array<RavoletWindow, VideoSlotRavoletTables::WindowCount>;

    // The board of the last probe deleted, and its escapes.
    static Board& LastBoard() {
        static Board board;
        return board;
    }
    static int& LastEscapes() {
        static int escapes = 0;
        return escapes;
    }
    ~RavoletFeatureProbe() override {
        for (int i = 0; i < VideoSlotRavoletTables::WindowCount; ++i)
            LastBoard()[static_cast<size_t>(i)] = board_[i];
        LastEscapes() = escapesDue_;
    }

    // The in-game bonus of the current feature kind as the engine opens it after its trigger.
    void StartInGameBonusScreen() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
        stateTimer_ = timeGetTime();
    }
    void SetScatterPrize(int reel, int prize) { scatterPrizes_[reel] = prize; }
    void SetEscapesDue(int escapes) { escapesDue_ = escapes; }
    void SetWindowPrize(int index, int kind, int prize) {
        board_[index].prizeKind = kind;
        board_[index].prize = prize;
        board_[index].picture = kind == RavoletPrizePrisoner ? 4 : kind == RavoletPrizeCredits ? 0 : 5;
    }
    void SetScroll(float scroll) {
        scroll_ = scroll;
        scrollDown_ = scrollUp_ = false;
    }
    // The mouse over a cell centre (reel 0..4, row 1..3), over a board window, or away.
    void PointAtCell(int reel, int row) {
        const VarnixPoint p = GetLayout().cellCentres[reel][row];
        SetMousePosition(p.x, p.y);
    }
    void PointAtWindow(int index) { SetMousePosition(board_[index].x, board_[index].y - scroll_); }
    void PointAway() { SetMousePosition(0.5f, 0.5f); }
    // A click on the scatter pick's or the bonus game's panel at the mouse.
    void ClickPick() { ClickScatterPick(); }
    void ClickBoard() { ClickBonusRound(); }
    // The movies, opened through the decoder the test has set (Platform::SetMovieDecoderFactory).
    void OpenDiveMovie() {
        prisonerDiveMovie_ = std::make_unique<VarnixBinkVideo>();
        prisonerDiveMovie_->Open("PrisonerDive.bik", "RavoletTestDive", false);
    }
    void LoadScatterMovie() {
        animations_[VideoSlotRavoletTables::SymbolScatter].LoadVideo("Scatter.bik", "RavoletTestScatter", false,
                                                                     SpriteAnimationPlayOnce, 0, 0, 0);
    }
    const SpriteAnimation& ScatterAnimation() const { return animations_[VideoSlotRavoletTables::SymbolScatter]; }
    const VarnixBinkVideo* DiveMovie() const { return prisonerDiveMovie_.get(); }
    uint32_t TimeInState() const { return GetTimeInState(); }
};
