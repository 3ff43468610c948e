// VideoSlotCravennel: the Bubble Spins. The main reels fade out and the bubble reels fade in with a menu
// of the prizes; each spin shakes and spins the three middle reels, the player picks one of their nine
// cells, and when they stop the symbol in the picked cell pays its prize for every middle cell showing
// it, or the +3 symbol gives three more spins. The run of Bonus1 that started them picks the prize row.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCravennelTables;

int32_t VideoSlotCravennel::DrawBubbleSymbol() {
    return T::BubbleSymbols[RandomUInt32() % static_cast<uint32_t>(T::BubbleSymbolChoices)];
}

void VideoSlotCravennel::ResetBubbleCells() {
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row)
            bubbleCells_[reel][row] = T::BubbleMenu[reel - 1][row - 1];
}

void VideoSlotCravennel::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            FadeOutCell(reel, row, static_cast<int>(T::BubbleFadeMs));
    bonusGameTotal_ = 0;
    inGameBonusTotal_ = 0;
    bubblesAwarded_ = false;
    bubbleSpinsLeft_ = T::BubbleSpinsAtStart;
    spinWin_ = lastSpinPaid_ = 0;
    // The bubble reels as they fade in: a stop and six fresh cells each; the middle cells then show
    // the menu of the nine paying symbols.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        (void)(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
        for (int cell = 0; cell < 6; ++cell) {
            const int32_t symbol = DrawBubbleSymbol();
            if (reel >= 1 && reel <= 3 && cell >= 1 && cell <= 3) bubbleCells_[reel][cell] = symbol;
        }
        if (reel <= 3) bubbleReelStopped_[reel] = 1;
    }
    ResetBubbleCells();
    InitSpinBubbles();
    bonusState_ = BubblesFadeIn;
    LoopOwn(SampleBubbleMusic);
    LoopOwn(SampleBubbleAmbience);
    bonusTimer_ = now;
    if (developerMode_) Platform::LogLine("Dev Mode: Cravennel bubble spins opened");
}

void VideoSlotCravennel::LandBubbleReel(int reel) {
    for (int row = 1; row <= 3; ++row)
        bubbleCells_[reel][row] = DrawBubbleSymbol();
    bubbleReelStopped_[reel] = 1;
}

void VideoSlotCravennel::EvaluateBubbleSpin() {
    spinWin_ = 0;
    const int32_t picked = bubbleCells_[bubblePickReel_][bubblePickRow_];
    if (picked == T::SymbolPlus3) {
        bubbleSpinsLeft_ += T::BubbleSpinsAdded;
    } else {
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (bubbleCells_[reel][row] == picked) spinWin_ += static_cast<int64_t>(GetBubblePrize(picked)) * betPerLine_;
    }
    lastSpinPaid_ = spinWin_;
    bonusState_ = BubblesResult;
}

std::string VideoSlotCravennel::GetBubbleResultText() const {
    if (bubbleCells_[bubblePickReel_][bubblePickRow_] == T::SymbolPlus3) return "Spins Awarded: 3";
    return "Spin Paid:" + std::to_string(lastSpinPaid_);
}

int64_t VideoSlotCravennel::BubbleCountStep(int64_t remaining) {
    int64_t step = 1;
    if (remaining >= 500)
        step = 50;
    else if (remaining >= 50)
        step = 10;
    else if (remaining >= 20)
        step = 5;
    return std::min(step, remaining);
}

void VideoSlotCravennel::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play pick for the player: the spins are played out at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsBubbleSpinsRunning()) {
        PlayBubbleSpinsOutAtOnce();
        return;
    }
    if (bonusState_ >= BubblesShake && bonusState_ <= BubblesResult && spinBubbles_.LiveCount() > 0) UpdateSpinBubbles();
    const uint32_t now = timeGetTime();
    const uint32_t since = now - bonusTimer_;
    switch (bonusState_) {
    case BubblesFadeIn:
        if (since >= T::BubbleFadeMs) {
            bonusState_ = BubblesMenu;
            bonusTimer_ = now;
        }
        break;
    case BubblesMenu:
        if (since > T::BubbleMenuMs) {
            bonusState_ = BubblesShake;
            PlayOwn(SampleBubblesFadeIn);
            bonusTimer_ = now;
        }
        break;
    case BubblesShake:
        if (since > T::BubbleShakeMs) {
            --bubbleSpinsLeft_;
            bonusState_ = BubblesSpinning;
            for (int reel = 1; reel <= 3; ++reel) {
                (void)(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
                bubbleReelStopped_[reel] = 0;
            }
            LoopOwn(SampleBubbleSpinLoop);
            SpawnSpinBubbles();
            bonusTimer_ = now;
        }
        break;
    case BubblesStopping: {
        // The middle reels stop one by one: the first 250 ms after the pick, each next one after the
        // engine's stop delay.
        int reel = 1;
        while (reel <= 3 && bubbleReelStopped_[reel])
            ++reel;
        if (reel > 3) break;
        const uint32_t wait = reel == 1 ? T::FirstBubbleReelStopMs : static_cast<uint32_t>(GetReelStopDelay(reel));
        if (since <= wait) break;
        LandBubbleReel(reel);
        PlaySound(2, false);
        PlayOwn(SampleSpinPayFirst + static_cast<int>(RandomUInt32() % 6u));
        StopOwn(SampleBubbleSpinLoop);
        PlayOwn(SampleBubblesFadeOut);
        bonusTimer_ = now;
        if (reel == 3) EvaluateBubbleSpin();
        break;
    }
    case BubblesResult:
        if (spinWin_ > 0) {
            if (now - countStepTime_ > T::BubbleCountStepMs) {
                const int64_t step = BubbleCountStep(spinWin_);
                spinWin_ -= step;
                inGameBonusTotal_ += step;
                countStepTime_ = now;
            }
            break;
        }
        if (since <= T::BubbleResultMs) break;
        if (bubbleSpinsLeft_ > 0) {
            bonusState_ = BubblesShake;
            InitSpinBubbles();
            SpawnSpinBubbles();
        } else {
            for (int reel = 0; reel < T::ReelCount; ++reel)
                for (int row = 1; row <= T::RowCount; ++row)
                    FadeInCell(reel, row, static_cast<int>(T::BubbleFadeMs));
            PlayOwn(SampleBubblesFadeIn);
            bonusState_ = BubblesFadeOut;
        }
        bonusTimer_ = now;
        break;
    case BubblesFadeOut:
        if (since >= T::BubbleFadeMs) {
            FinishBubbleSpins();
            EndInGameBonusScreen();
        }
        break;
    default:
        break;
    }
}

void VideoSlotCravennel::BubblePickCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotCravennel*>(context)->OnBubblePickInput(event);
}

void VideoSlotCravennel::OnBubblePickInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || bonusState_ != BubblesSpinning) return;
    const VarnixPoint p = GetMousePosition();
    for (int reel = 1; reel <= 3; ++reel)
        for (int row = 1; row <= 3; ++row) {
            VarnixRect rect;
            GetCellRect(rect, reel, row);
            if (!IsPointInRect(p.x, p.y, rect.x, rect.y, rect.width, rect.height)) continue;
            if (reel != bubblePickReel_ || row != bubblePickRow_) PlayOwn(SamplePick);
            bubblePickReel_ = reel;
            bubblePickRow_ = row;
            bonusState_ = BubblesStopping;
            bonusTimer_ = timeGetTime();
            return;
        }
}

void VideoSlotCravennel::FinishBubbleSpins() {
    StopOwn(SampleBubbleMusic);
    StopOwn(SampleBubbleAmbience);
    StopOwn(SampleBubbleSpinLoop);
    bonusState_ = StateNone;
    RecordInGameBonusRound();
    // The win waits for the evaluation of the spin that started the Bubble Spins (EvaluateScatters),
    // which the engine's end of the in-game bonus screen runs.
    bubblesAwarded_ = true;
}

void VideoSlotCravennel::PlayBubbleSpinsOutAtOnce() {
    PlayBubbleSpinsAtOnce();
    EndInGameBonusScreen();
}

void VideoSlotCravennel::PlayBubbleSpinsAtOnce() {
    if (!IsBubbleSpinsRunning()) return;
    // A spin under way lands with the pick it has (the last one when none is made yet); a result
    // still counting is counted in; then every spin left is played with the pick kept.
    if (bonusState_ == BubblesSpinning || bonusState_ == BubblesStopping) {
        for (int reel = 1; reel <= 3; ++reel)
            if (!bubbleReelStopped_[reel]) LandBubbleReel(reel);
        EvaluateBubbleSpin();
    }
    if (bonusState_ == BubblesResult) {
        inGameBonusTotal_ += spinWin_;
        spinWin_ = 0;
    }
    if (bonusState_ != BubblesFadeOut) {
        for (int guard = 0; guard < 100000 && bubbleSpinsLeft_ > 0; ++guard) {
            --bubbleSpinsLeft_;
            for (int reel = 1; reel <= 3; ++reel)
                LandBubbleReel(reel);
            EvaluateBubbleSpin();
            inGameBonusTotal_ += spinWin_;
            spinWin_ = 0;
        }
        SetAllCellStates(CellShown);
    }
    FinishBubbleSpins();
}
