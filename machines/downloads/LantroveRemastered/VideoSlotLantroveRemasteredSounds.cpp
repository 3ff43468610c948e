// VideoSlotLantroveRemastered: the sound choices (the engine's cues, the win sound of the largest
// symbol win, the Bonus landings, the counter) and the fifth reel's slow stop after a Bonus on reel 1.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotLantroveRemasteredTables;

void VideoSlotLantroveRemastered::PlayOwn(VarnixSample* sample, const std::string& file) {
    lastPlayedSound_ = file;
    ++playedSoundCount_;
    if (sample) sample->Play(100);
}

void VideoSlotLantroveRemastered::OnReelStopped(int reel) {
    if (reel != 3 || inFreeSpins_ || CountSymbolOnReel(0, T::Bonus, false) == 0) return;
    // The fifth reel slows and stops only 3000 ms after its turn comes, to a crescendo.
    const uint32_t now = timeGetTime();
    ReelState& fifth = liveReels_[4];
    fifth.decelerating = 1;
    fifth.easeStart = now;
    fifth.easeDuration = 3000;
    stopDelay_[4] = 3000;
    stoppableSince_[4] = now;
    PlayOwn(trigCresc_.get(), Sound("WixomTrigCresc.ogg"));
}

void VideoSlotLantroveRemastered::PlayReelStopSound(int reel) {
    const bool firstShowsBonus = CountSymbolOnReel(0, T::Bonus, false) > 0;
    if (reel == 0 && firstShowsBonus)
        PlayOwn(bonusTrig_[0].get(), Sound("WixomBonusTrig1.ogg"));
    else if (reel == 4 && firstShowsBonus && CountSymbolOnReel(4, T::Bonus, false) > 0)
        PlayOwn(bonusTrig_[1].get(), Sound("WixomBonusTrig2.ogg"));
}

std::string VideoSlotLantroveRemastered::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("WixomIntro.ogg");
    case 1:
        return Sound("WixomLeverPull.ogg");
    case 2:
        return Sound("WixomReelStop.ogg");
    case 3:
        return Sound("WixomSmallJack.ogg");
    case 4:
        return Sound("WixomLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotLantroveRemastered::GetReelSpinLoopName() {
    return Sound("WixomStoryboard.ogg");
}

std::string VideoSlotLantroveRemastered::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::Bonus ? Sound("WixomBonus.ogg") : std::string();
}

std::string VideoSlotLantroveRemastered::GetWinSoundName() {
    // The largest line win of a symbol 1..8 chooses; a Twins win sounds nothing, Aces never count.
    const WinRecord* win = LargestSoundedWin(wins_, [](const WinRecord& w) {
        return w.kind == WinKindPayline && w.symbols.front() >= T::ChessPieces && w.symbols.front() <= T::Wings;
    });
    if (!win) return std::string();
    static const char* const names[T::SymbolCount] = {
        nullptr, "WixomChessPieces.ogg", "WixomEarrings.ogg", "WixomEyeglasses.ogg", "WixomGoblets.ogg",
        "WixomGuns.ogg", "WixomShoes.ogg", nullptr, "WixomWings.ogg", nullptr, nullptr};
    const char* name = names[win->symbols.front()];
    return name ? Sound(name) : std::string();
}

void VideoSlotLantroveRemastered::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("WixomCounterLoop.ogg");
    creditCounter_.loopLength = 273.0;
    creditCounter_.endSoundName = Sound("WixomStinger.ogg");
    creditCounter_.playEndSound = true;
}
