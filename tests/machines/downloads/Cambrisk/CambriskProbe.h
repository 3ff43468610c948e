#pragma once
// The Cambrisk machine with the hands a test needs: the window and the reels' stops set directly, the bet
// and lines, a reel's stop as the engine makes it, the purse bonus opened as the engine opens it, its
// prizes dealt by hand, the pointer put on its purses and buttons, the left button as the bonus panel
// passes it, and the bonus's animations and waits finished at once.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class CambriskProbe : public FiveReelVideoProbe<VideoSlotCambrisk> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotCambrisk::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotCambrisk::GetForcedStop(reel); }
    // A reel stops as the engine stops it: its sounds and splashes.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void StopAllReels() {
        for (int r = 0; r < 5; ++r)
            StopReel(r);
    }
    bool Triggers() { return CheckBonusGameTrigger(); }
    // A cell lit as part of a win, drawn with its symbol's animation.
    void SetCellAnimated(int reel, int row) { SetCellState(reel, row, CellAnimated); }
    void SetDenomination(int index) { denominationIndex_ = index; }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetState(int32_t state) { bonusState_ = state; }
    // The purses hide the prizes by hand: purse i the prize index prizes[i].
    void SetPrizes(const std::array<int, VideoSlotCambriskTables::PurseCount>& prizes) {
        for (int i = 0; i < VideoSlotCambriskTables::PurseCount; ++i)
            purses_[i].prize = prizes[static_cast<size_t>(i)];
    }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }
    void PointAtRect(const float (&r)[4]) { PointAt(r[0] + r[2] / 2, r[1] + r[3] / 2); }
    void PointAtPurse(int purse) {
        PointAt(VideoSlotCambriskTables::PurseRects[purse][0] + 40.0f,
                VideoSlotCambriskTables::PurseRects[purse][1] + 40.0f);
    }
    void PointAtAccept() { PointAtRect(VideoSlotCambriskTables::AcceptButtonRect); }
    void PointAtNoOffer() { PointAtRect(VideoSlotCambriskTables::NoOfferButtonRect); }
    void PointAway() { PointAt(20.0f, 740.0f); }

    // The clock moved past any fade or wait, then one frame of the bonus.
    void Step() {
        Platform::AdvanceTestClock(3000);
        UpdateBonusGameScreen();
    }
    // Frames until the bonus leaves its state (at most ten).
    bool StepUntilStateChanges() {
        const int32_t state = bonusState_;
        for (int i = 0; i < 10; ++i) {
            Step();
            if (bonusState_ != state) return true;
        }
        return false;
    }

    // Through the intro, the own purse picked and the pick-six screen clicked away: the purses of round
    // 0 are to open.
    void KeepPurse(int purse) {
        Release();
        PointAtPurse(purse);
        Release();
        StepUntilStateChanges();
        Step();
        Release();
    }
    // The round's purses opened in the given order, then the frames until the clerk's call (or the
    // final offer).
    void OpenPurses(std::initializer_list<int> purses) {
        for (int purse : purses) {
            PointAtPurse(purse);
            Release();
        }
        StepUntilStateChanges();
    }
    // The telephone's ring waited out: the clerk's offer shows.
    void AnswerPhone() {
        Step();
        Step();
    }
    void Refuse() {
        PointAtNoOffer();
        Release();
    }
    void Accept() {
        PointAtAccept();
        Release();
    }
    // The award screen settled and clicked away.
    void ClickAward() {
        Step();
        Release();
    }

    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    float OverlayAlpha() const { return overlay_.GetAlpha(); }
    std::string OverlayTexture() const { return overlay_.GetTextureName(); }
    const VarnixBinkVideo* OverlayMovie() const { return overlay_.GetBinkVideo(); }
    const VarnixBinkVideo* ConfettiMovie() const { return confettiMovie_.get(); }
    const VarnixBinkVideo* TopAwardMovie() const { return topAwardMovie_.get(); }
    const VarnixBinkVideo* PurseMovie(int movie) const { return purseMovies_[movie].get(); }
    const VarnixBinkVideo* Splash(int reel, int row) const { return splashes_[reel * 6 + row].get(); }
    const VarnixTextArea* Text(int role) const { return texts_[role].get(); }
    const VarnixTextArea* LadderText(int prize) const { return ladderTexts_[prize].get(); }
    const VarnixBitmapFont* Font(int font) const { return fonts_[font].get(); }
    const SpriteAnimation& Animation(int index) const { return animations_[index]; }
    bool HasSamples() const {
        for (const auto& sample : ownSamples_)
            if (!sample) return false;
        return true;
    }
};

namespace CambriskTesting {

namespace T = VideoSlotCambriskTables;
using C = VideoSlotCambrisk;
// The machine's sound folder as its sound names start.
const std::string Sounds = "../../Slots/Downloads/Downloads10/Cambrisk/Sounds/";
constexpr int B = T::SymbolBonus, Phone = T::SymbolCellPhone, Compact = T::SymbolCompact, Ring = T::SymbolGreenRing,
              Gum = T::SymbolGum, Pick = T::SymbolHairPick, Sanitizer = T::SymbolHandSanitizer, Lip = T::SymbolLipStick,
              Clippers = T::SymbolNailClippers, W = T::SymbolWild, S = T::SymbolCreditCards;

// A window that pays nothing and starts nothing (no pair from reel 1, no Bonus, one scatter at most).
const CambriskProbe::Window Quiet = {{{Gum, Lip, Gum, Lip, Gum},
                                      {Sanitizer, Clippers, Sanitizer, Clippers, Sanitizer},
                                      {Compact, Ring, Compact, Ring, Compact}}};

// The prizes in their own order: purse i hides prize index i.
inline std::array<int, T::PurseCount> InOrder() {
    std::array<int, T::PurseCount> prizes{};
    for (int i = 0; i < T::PurseCount; ++i)
        prizes[static_cast<size_t>(i)] = i;
    return prizes;
}

} // namespace CambriskTesting
