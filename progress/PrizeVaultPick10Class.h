#pragma once
// Minimal stand-in for the prize pick pop-up until the prize vault is built: it remembers that
// it was opened (and whether with its intro page) and draws nothing.
#include "engine/VarnixInputListener.h"

class PrizeVaultPick10Class : public VarnixInputListener {
public:
    PrizeVaultPick10Class() = default;
    ~PrizeVaultPick10Class() override = default;

    void Open(bool intro);
    void Draw() {}
    bool IsOpen() const { return open_; }

    int GetOpenCount() const { return openCount_; }
    bool WasOpenedWithIntro() const { return lastIntro_; }

private:
    bool open_ = false;
    bool lastIntro_ = false;
    int openCount_ = 0;
};
