#include "progress/PrizeVaultPick10Class.h"

void PrizeVaultPick10Class::Open(bool intro) {
    open_ = true;
    lastIntro_ = intro;
    ++openCount_;
}
