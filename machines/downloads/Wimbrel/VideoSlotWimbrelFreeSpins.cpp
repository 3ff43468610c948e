// VideoSlotWimbrel: the wild-virus free spins. The two viruses leap from reels 1 and 5 and meet;
// after every free spin virus A walks the fifteen cells (the in-game bonus, screen 2) and the
// infected cells turn wild for that spin's lines.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotWimbrelTables;

namespace {

constexpr uint32_t LeapMs = 3000;
constexpr uint32_t InstaLeapMs = 500;
constexpr float WalkSpeed = 0.35f;
constexpr float InstaWalkSpeed = 2.0f;

} // namespace

void VideoSlotWimbrel::OnFreeSpinsTriggered() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            overlays_[reel][row].SetBinkVideo(wildOverlayMovie_.get());
    if (wildVirusMovie_) {
        wildVirusMovie_->ShowFrame(0);
        wildVirusMovie_->Play(true);
    }
    const uint32_t leap = instaSpin_ ? InstaLeapMs : LeapMs;
    VarnixMovingTexture* viruses[2] = {&virusA_, &virusB_};
    const int reels[2] = {0, 4};
    for (int i = 0; i < 2; ++i) {
        VarnixMovingTexture& virus = *viruses[i];
        virus.SetBinkVideo(wildVirusMovie_.get());
        const int row = FindSymbolRow(reels[i], T::SymbolVirus);
        virus.SetPositionToPoint(layout_.cellCentres[reels[i]][row < 1 ? 2 : row]);
        virus.FadeFromTo(virus.GetAlpha(), 1.0f, 500);
        virus.MoveTo(VirusMeetX, VirusMeetY, leap);
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wimbrel free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
}

void VideoSlotWimbrel::UpdateFreeSpinsTriggered() {
    // The spins start once virus B has reached virus A: the two are one from there.
    if (virusB_.GetProgress() < 1.0f) return;
    virusB_.SetAlpha(0.0f);
    VideoSlotMachine::UpdateFreeSpinsTriggered();
}

void VideoSlotWimbrel::DrawInfection() {
    const uint32_t limit = T::InfectedInHundred[moneyWorld_ == DreamWorld ? 1 : 0];
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            infected_[reel][row] = RandomUInt32() % 100 < limit ? 1 : 0;
}

void VideoSlotWimbrel::StartInGameBonus() {
    if (wildOverlayMovie_) {
        wildOverlayMovie_->ShowFrame(0);
        wildOverlayMovie_->Play(true);
    }
    const uint32_t laugh = BeginWalk();
    walkSpeed_ = instaSpin_ ? InstaWalkSpeed : WalkSpeed;
    const int32_t* first = T::WalkPaths[walkPath_][0];
    virusA_.MoveToPointAtSpeed(layout_.cellCentres[first[0]][first[1]], walkSpeed_);
    PlayFresh(sounds_.virusLaugh,
              std::string(SoundFolder) + "FreeSpins/WimbrelVirusLaugh" + std::to_string(1 + laugh) + ".ogg");
}

uint32_t VideoSlotWimbrel::BeginWalk() {
    // The infected cells, the walk's path and the laugh that starts it, in the order the walk draws
    // them; the laugh's number (0..9) is returned.
    DrawInfection();
    walkStep_ = 0;
    walkPath_ = static_cast<int32_t>(RandomUInt32() & 3);
    return RandomUInt32() % 10;
}

int VideoSlotWimbrel::InfectWalkCell() {
    // The walk's cell of this step turns wild when it is infected, with the sound it makes drawn
    // (0..4); -1 when it is not infected.
    const int32_t* cell = T::WalkPaths[walkPath_][walkStep_];
    if (!infected_[cell[0]][cell[1]]) return -1;
    wild_[cell[0]][cell[1]] = 1;
    return static_cast<int>(RandomUInt32() % 5);
}

void VideoSlotWimbrel::UpdateInGameBonusScreen() {
    UpdateReelFeature();
    UpdateReelScreen();
    if (virusA_.GetProgress() < 1.0f) {
        stateTimer_ = Now();
        return;
    }
    const int32_t* cell = T::WalkPaths[walkPath_][walkStep_];
    const int sound = InfectWalkCell();
    if (sound >= 0) {
        VarnixMovingTexture& overlay = overlays_[cell[0]][cell[1]];
        overlay.SetPositionToPoint(layout_.cellCentres[cell[0]][cell[1]]);
        overlay.FadeFromTo(0.0f, 1.0f, 250);
        PlayOwn(sounds_.virusAppear[sound].get(), "WimbrelVirusAppear" + std::to_string(sound + 1) + ".ogg");
    }
    ++walkStep_;
    if (walkStep_ < T::CellCount) {
        const int32_t* next = T::WalkPaths[walkPath_][walkStep_];
        virusA_.MoveToPointAtSpeed(layout_.cellCentres[next[0]][next[1]], walkSpeed_);
        return;
    }
    FinishWalk();
}

void VideoSlotWimbrel::FinishWalk() {
    virusA_.MoveToAtSpeed(VirusMeetX, VirusMeetY, walkSpeed_);
    pickState_ = PickIdle;
    AddWalkSpins();
    if (savedBonusWinPending_) {
        savedBonusWinPending_ = 0;
        AddWin(savedBonusWin_);
    }
    EndInGameBonusScreen();
}

void VideoSlotWimbrel::AddWalkSpins() {
    if (CountSymbolOnReel(0, T::SymbolVirus, false) == 0 || CountSymbolOnReel(4, T::SymbolVirus, false) == 0) return;
    WinRecord added;
    added.kind = WinKindScatterAnywhere;
    added.line = -1;
    added.count = 2;
    added.symbols = {T::SymbolVirus};
    added.amount = 0;
    added.text = "Spins Added: 3";
    AddWin(added);
    freeSpinsLeft_ += T::SpinsAdded;
}

void VideoSlotWimbrel::WalkOnAtOnce() {
    // The steps left, each infected cell turning wild with its sound drawn as the walk draws it.
    for (; walkStep_ < T::CellCount; ++walkStep_)
        InfectWalkCell();
}

void VideoSlotWimbrel::FinishWalkNow() {
    WalkOnAtOnce();
    FinishWalk();
}

void VideoSlotWimbrel::EvaluateFreeSpinAtOnce() {
    // A free spin played at once goes the way of the reels' stop on screen, drawing as it draws: the
    // spins the viruses add (none when the spin starts a pick), the walk's screen opening on an empty
    // list, a pick the spin starts played first (its record kept for the spin), then the walk, whose
    // infected cells are wild for the spin's lines, and the spins its end adds.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < 4; ++row)
            wild_[reel][row] = 0;
    const bool pick = CheckBonusGameTrigger();
    CheckFreeSpinsTrigger();
    ClearWins();
    if (pick) PlayPickAtOnce();
    BeginWalk();
    WalkOnAtOnce();
    AddWalkSpins();
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotWimbrel::UpdateReelFeature() {
    if (wildOverlayMovie_) wildOverlayMovie_->Update();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            overlays_[reel][row].Update();
}

void VideoSlotWimbrel::DrawReelOverlay() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            overlays_[reel][row].Draw(-1);
}

void VideoSlotWimbrel::UpdateReelScreen() {
    if (wildVirusMovie_) wildVirusMovie_->Update();
    virusB_.Update();
    virusA_.Update();
}

void VideoSlotWimbrel::DrawForeground() {
    virusB_.Draw();
    virusA_.Draw();
}

void VideoSlotWimbrel::DrawInGameBonusScreen() {
    // The reel screen with the free-spin texts; the overlays and viruses come in through
    // DrawReelOverlay and DrawForeground.
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotWimbrel::OnFreeSpinsFinishing() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            wild_[reel][row] = 0;
            overlays_[reel][row].FadeFromTo(overlays_[reel][row].GetAlpha(), 0.0f, 500);
        }
    for (VarnixMovingTexture* virus : {&virusA_, &virusB_}) {
        virus->MoveToAtSpeed(virus->x, 1.25f, WalkSpeed);
        virus->FadeFromTo(virus->GetAlpha(), 0.0f, 1000);
    }
}

void VideoSlotWimbrel::OnFreeSpinsEnded() {
    RecordFeatureRound(FreeSpinBlockOffset, freeSpinTotal_);
    // A pick still due after the round starts now and clears the list: the round's record waits
    // for the pick's end.
    if (CheckBonusGameTrigger()) {
        savedFreeSpinWin_ = MakeFeatureWin(T::SymbolVirus);
        savedFreeSpinWinPending_ = 1;
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Wimbrel free spins paid " + std::to_string(freeSpinTotal_));
}
