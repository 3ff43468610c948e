#pragma once
// A bonus game whose win is paid with the spin that won it (VideoSlotKelfisk's outfit bonus,
// VideoSlotZephrin's telescope bonus): the bonus's end marks its win as awarded, and the evaluation of
// that spin adds its "Bonus Paid:" record once (PayAwardedBonus, from the machine's EvaluateScatters).
// Leaving while the bonus's trigger shows opens the bonus (the engine) and plays it at once; leaving during
// it plays the rest at once (PlayOwedFeatureAtOnce); either way its end evaluates the spin, which pays the
// lines and the bonus together.
// A payback evaluation of given stops leaves an awarded win aside.
//
//     class VideoSlotKelfisk : public TwentyLineReset<BonusPaidAtEvaluation<VideoSlotMachine>> { ... };
//
// The machine says whether its bonus is running and how it is played out at once (the picks left made
// as the developer's insta-spin makes them, the round recorded as at its normal end).
#include "platform/Log.h"
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/WinRecord.h"

#include <cstdint>
#include <string>

template <class Base> class BonusPaidAtEvaluation : public Base {
public:
    using Base::Base;

    bool IsBonusAwarded() const { return bonusAwarded_; }

    // The bonus's screen is up and its round not yet settled.
    virtual bool IsBonusRunning() const = 0;
    // Every step the bonus has left played at once; the round is settled (AwardBonus) and the bonus
    // screen left to the caller.
    virtual void PlayBonusAtOnce() = 0;

    int64_t EvaluateStops(const int stops[Base::MaxReels], int betPerLine, int lines) override {
        const bool awarded = bonusAwarded_;
        bonusAwarded_ = false;
        const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
        bonusAwarded_ = awarded;
        return total;
    }

    // Leaving: a bonus under way is played out at once and its screen left, so its end evaluates the
    // spin, which pays the lines and the bonus together. The engine opens a bonus whose trigger
    // shows (or that a spin still turning wins) before it asks.
    bool PlayOwedFeatureAtOnce() override {
        if (this->phase_ == this->featurePhases_.bonusGame && this->screen_ == ScreenBonusGame && IsBonusRunning()) {
            PlayBonusAtOnce();
            this->EndBonusScreen();
            return true;
        }
        return Base::PlayOwedFeatureAtOnce();
    }

protected:
    // The bonus is over: its win waits for the evaluation of the spin that won it.
    void AwardBonus() { bonusAwarded_ = true; }
    // A new bonus starts with nothing owed.
    void ClearBonusAward() { bonusAwarded_ = false; }

    // From EvaluateScatters: a bonus still running (leaving in its middle) is played out first; the
    // awarded bonus is paid once, its dev log line "<paidLog><total>".
    void PayAwardedBonus(const char* paidLog) {
        if (IsBonusRunning()) PlayBonusAtOnce();
        if (!bonusAwarded_) return;
        bonusAwarded_ = false;
        this->AddWin(this->MakeFeatureWin(this->GetBonusGameSymbol()));
        if (this->developerMode_) Platform::LogLine(paidLog + std::to_string(this->bonusGameTotal_));
    }

private:
    bool bonusAwarded_ = false;
};
