// VideoSlotHemberlin: the red carpet (its spins, its row and the celebrities it pays), the effects of
// a reel's stop (the carpet row's flashes and award texts, the carpet's entrance, the Bonus symbols'
// landing) and the award texts rising from the reels.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace T = VideoSlotHemberlinTables;

namespace {

// The celebrities in the order a reel's stop looks at them, and the order their pays are listed.
constexpr int FlashOrder[T::CelebrityCount] = {T::SymbolFemale1, T::SymbolFemale2, T::SymbolMale1, T::SymbolMale2};
// Runs from the highest multiplier to the lowest (4, 3, 2, 1 total bets). A reel has one cell in
// the carpet row, so the order does not change what is paid.
constexpr int PayOrder[T::CelebrityCount] = {T::SymbolMale1, T::SymbolFemale1, T::SymbolMale2, T::SymbolFemale2};

} // namespace

// The indexes are not checked, so callers must stay inside the layout's table; DrawForeground
// reads CellsPerReel rows of each reel.
VarnixPoint VideoSlotHemberlin::CellCentre(int reel, int row) const {
    return layout_.cellCentres[reel][row];
}

// --- the carpet's spins ----------------------------------------------------------------------------------

void VideoSlotHemberlin::OnSpinStarted() {
    Base::OnSpinStarted();
    // Both are per spin. If carpetApplied_ stayed set, ApplyCarpetSymbol would ignore the next
    // carpet symbol. The event is 0 for none, 1 for a carpet rolled out and 2 for one extended.
    carpetApplied_ = false;
    carpetEvent_ = 0;
    // The developer's features off: the carpet paid the spin that rolled it out.
    if (developerMode_ && featuresOff_) carpetSpinsLeft_ = std::min(carpetSpinsLeft_, 1);
    if (carpetSpinsLeft_ <= 0) return;
    // The count includes the spin in play: rolled out at 3, the carpet drops to 2 and 1 at the
    // next two starts, which it still covers, and to 0 at the third, which takes it away.
    if (--carpetSpinsLeft_ > 0) return;
    // The last carpet spin is used up: the carpet goes and its music fades away.
    carpetSprite_.FadeFromTo(1.0f, 0.0f, 250);
    starsSprite_.FadeFromTo(1.0f, 0.0f, 250);
    // The watch pulses, so its alpha can be anywhere when the carpet goes; fading from the present
    // value avoids a jump to full brightness.
    watchSprite_.FadeFromTo(watchSprite_.GetAlpha(), 0.0f, 250);
    if (VarnixSample* loop = ownSamples_[SampleRedCarpetLoop].get()) loop->FadeOut(500, -1, FadeEndStop);
}

void VideoSlotHemberlin::OnReelStopped(int reel) {
    Base::OnReelStopped(reel);
    // The strips hold the Red Carpet symbol on the last reel alone, so the other stops need no
    // look.
    if (reel == T::ReelCount - 1) ApplyCarpetSymbol();
}

void VideoSlotHemberlin::ApplyCarpetSymbol() {
    // Makes a second call in the same spin do nothing; without it one carpet symbol could add its
    // three spins twice.
    if (carpetApplied_) return;
    carpetApplied_ = true;
    carpetEvent_ = 0;
    const int reel = T::ReelCount - 1;
    if (CountSymbolOnReel(reel, T::SymbolRedCarpet, false) <= 0) return;
    if (carpetSpinsLeft_ <= 0) {
        carpetRow_ = FindSymbolRow(reel, T::SymbolRedCarpet);
        carpetSpinsLeft_ = T::CarpetSpins;
        carpetEvent_ = 1;
        if (developerMode_ && !pricingStops_)
            Platform::LogLine("Dev Mode: Hemberlin red carpet triggered: row " + std::to_string(carpetRow_) + ", " +
                              std::to_string(carpetSpinsLeft_) + " spins");
    } else {
        // A further carpet adds spins; the carpet stays where it is.
        carpetSpinsLeft_ += T::CarpetSpins;
        // With 2 spins left the count is now 5. Event 2 plays the trigger sound again but does not
        // restart the carpet's sprites, and it still lets reel 5 flash its celebrities.
        carpetEvent_ = 2;
        if (developerMode_ && !pricingStops_)
            Platform::LogLine("Dev Mode: Hemberlin red carpet extended: " + std::to_string(carpetSpinsLeft_) + " spins");
    }
}

// Reads the count and the row that ApplyCarpetSymbol sets, so it must run after it, or the spin
// that rolls the carpet out would pay nothing.
void VideoSlotHemberlin::AddCelebrityPays() {
    if (carpetSpinsLeft_ <= 0) return;
    // Widened first, so the products stay 64-bit until ClampToWinAmount. With 2 credits on each of
    // 25 lines the total bet is 50, and a Male1 in the carpet row pays 4 x 50 = 200.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    int64_t paid = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int symbol : PayOrder) {
            // A celebrity elsewhere on the reel earns nothing. One cell holds one symbol, so each
            // reel adds at most one win.
            if (CountSymbolOnReel(reel, symbol, false) <= 0 || FindSymbolRow(reel, symbol) != carpetRow_) continue;
            WinRecord win;
            win.kind = WinKindCellList;
            win.line = -1;
            win.count = 1;
            win.cells = {CellPos{reel, carpetRow_}};
            win.symbols = {symbol};
            win.amount = ClampToWinAmount(T::CelebrityMultipliers[T::CelebrityOfSymbol(symbol)] * totalBet);
            win.text = "Celebrity Pays:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
            paid += win.amount;
            AddWin(win);
        }
    if (developerMode_ && !pricingStops_ && paid > 0)
        Platform::LogLine("Dev Mode: Hemberlin red carpet paid " + std::to_string(paid));
}

// --- a reel's stop -----------------------------------------------------------------------------------------

int VideoSlotHemberlin::DrawFlashSound() {
    // One draw: among the flash sounds that are silent, or among all three when none is.
    std::vector<int> silent;
    for (int f = 0; f < 3; ++f)
        if (!IsOwnPlaying(SampleCarpetFlashFirst + f)) silent.push_back(f);
    // Drawn before the branch, so one random number is used up whether or not a sound is silent.
    const uint32_t draw = RandomUInt32();
    if (silent.empty()) return static_cast<int>(draw % 3);
    // With sounds 0 and 2 silent, a draw of 7 gives 7 % 2 = 1, which picks entry 1: sound 2.
    return silent[draw % static_cast<uint32_t>(silent.size())];
}

// On the last reel this reads carpetEvent_, so OnReelStopped must have handled the same stop
// before it.
void VideoSlotHemberlin::PlayReelStopSound(int reel) {
    // Celebrities under the carpet, not on reel 5 of the spin that rolls it out.
    if (carpetSpinsLeft_ > 0 && !(reel == T::ReelCount - 1 && carpetEvent_ == 1)) FlashCelebrities(reel);
    if (reel == T::ReelCount - 1 && carpetEvent_ != 0) ShowCarpetRolledOut();

    const int bonus = GetBonusGameSymbol();
    // The sounds climb along reels 0, 2 and 4 and need an unbroken chain: a Bonus on reels 0 and 4
    // but not on 2 gives the first sound and nothing at the last stop.
    auto shows = [&](int k) { return CountSymbolOnReel(k, bonus, false) > 0; };
    int sound = -1;
    if (reel == 0 && shows(0))
        sound = 0;
    else if (reel == 2 && shows(0) && shows(2))
        sound = 1;
    else if (reel == 4 && shows(0) && shows(2) && shows(4))
        sound = 2;
    if (sound < 0) return;
    PlayOwn(SampleBonusTrigFirst + sound);
    const int row = FindSymbolRow(reel, bonus);
    // The check keeps the flat index within this reel's six slots, such as 2 * 6 + 3 = 15 for reel
    // 2, row 3. Row 0 gets no landing movie.
    if (row >= 1 && row < T::CellsPerReel)
        if (VarnixBinkVideo* movie = landingMovies_[reel * T::CellsPerReel + row].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
}

void VideoSlotHemberlin::FlashCelebrities(int reel) {
    // Drawn even when no celebrity stands in the carpet row, so each call uses up this random
    // number; the voice line takes another for each celebrity shown.
    const int flash = DrawFlashSound();
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    for (int symbol : FlashOrder) {
        if (CountSymbolOnReel(reel, symbol, false) <= 0) continue;
        const int row = FindSymbolRow(reel, symbol);
        if (row != carpetRow_ || row < 1 || row >= T::CellsPerReel) continue;
        const int celebrity = T::CelebrityOfSymbol(symbol);
        if (VarnixBinkVideo* movie = flashMovies_[reel * T::CellsPerReel + row].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
        const VarnixPoint at = CellCentre(reel, row);
        // Shows the amount without paying it. AddCelebrityPays works out the same product for the
        // win, so a change to one must be made in both.
        AddAwardText(at.x, at.y, false, ClampToWinAmount(T::CelebrityMultipliers[celebrity] * totalBet));
        PlayOwn(SampleCarpetFlashFirst + flash);
        const int line = static_cast<int>(RandomUInt32() & 7) + 1;
        // Each reel has its own slot, so a celebrity on a later reel does not replace the voice of
        // an earlier one.
        PlayVoice(reelVoices_[reel], VoiceLine(celebrity, line));
        PlayOwn(SampleStar);
    }
}

void VideoSlotHemberlin::ShowCarpetRolledOut() {
    PlayOwn(SampleRedCarpetTrig);
    if (carpetEvent_ != 1) return;
    if (VarnixSample* loop = ownSamples_[SampleRedCarpetLoop].get()) loop->FadeIn(500, 100, FadeInPlayLooped);
    // The loop starts through FadeIn instead of PlayOwn, so it has to be recorded by hand.
    ownSoundsPlayed_.Record(SampleRedCarpetLoop);
    // Reel 2 is the middle of the five, which centres the sprites on the carpet's row.
    const VarnixPoint at = CellCentre(2, carpetRow_);
    carpetSprite_.SetPositionToPoint(at);
    carpetSprite_.SetAlpha(1.0f);
    if (carpetMovie_) {
        carpetMovie_->ShowFrame(0);
        carpetMovie_->Play(false);
    }
    starsSprite_.SetPositionToPoint(at);
    // Starts from the present alpha, since the fade out of an earlier carpet may not have
    // finished.
    starsSprite_.FadeFromTo(starsSprite_.GetAlpha(), 1.0f, 250);
    if (starsMovie_) {
        starsMovie_->ShowFrame(0);
        starsMovie_->Play(true);
    }
    watchSprite_.SetPositionToPoint(at);
    watchSprite_.PulseAlpha(0.0f, 1.0f, 250, 1750, 250, false, 1);
}

// --- the award texts -------------------------------------------------------------------------------------------

void VideoSlotHemberlin::AddAwardText(float x, float y, bool colon, int32_t amount) {
    auto text = std::make_unique<HemberlinAwardText>();
    text->area = std::make_unique<VarnixTextArea>();
    text->area->Create(T::FinalTotalRect[0] / PixelBasisWidth, T::FinalTotalRect[1] / PixelBasisHeight,
                       T::FinalTotalRect[2] / PixelBasisWidth, T::FinalTotalRect[3] / PixelBasisHeight);
    text->area->SetFont(largeFont_.get());
    text->area->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->area->SetText(std::to_string(amount) + (colon ? ":" : ""));
    // The sprite gets a bare pointer to the area. Both belong to one HemberlinAwardText held by
    // unique_ptr, so they stay put when awardTexts_ grows.
    text->sprite.SetTextArea(text->area.get());
    text->sprite.SetPosition(x, y);
    text->sprite.SetAlpha(0.0f);
    text->amount = amount;
    text->colon = colon;
    text->state = HemberlinAwardText::Waiting;
    text->startTime = text->creationTime = timeGetTime();
    text->delay = 0;
    awardTexts_.push_back(std::move(text));
}

// Moves each text through its states, one step a call at most. The fade in, rest, rise and fade
// out take about 100 + 250 + 650 + 250 = 1250 ms, plus the frames lost between states.
void VideoSlotHemberlin::UpdateAwardTexts() {
    const uint32_t now = timeGetTime();
    for (auto& text : awardTexts_) {
        text->sprite.Update();
        switch (text->state) {
        case HemberlinAwardText::Waiting:
            // The test is strict, so even with a delay of 0 a text waits until the clock has moved
            // on.
            if (static_cast<int64_t>(now - text->startTime) > text->delay) {
                text->state = HemberlinAwardText::FadingIn;
                text->sprite.FadeFromTo(0.0f, 1.0f, T::AwardFadeInMs);
            }
            break;
        case HemberlinAwardText::FadingIn:
            if (text->sprite.IsAnimating()) {
                // Pushing the start along while the fade runs makes the 250 ms rest count from the
                // fade's end.
                text->startTime = now;
            } else if (now - text->startTime > T::AwardRestMs) {
                text->state = HemberlinAwardText::Rising;
                // Smaller y is higher on the screen; 250 pixels of the 768 basis are about a third
                // of its height.
                text->sprite.MoveTo(text->sprite.x, text->sprite.y - T::AwardRisePixels / PixelBasisHeight,
                                    T::AwardRiseMs);
            }
            break;
        case HemberlinAwardText::Rising:
            if (!text->sprite.IsMoving()) {
                text->state = HemberlinAwardText::FadingOut;
                text->sprite.FadeFromTo(1.0f, 0.0f, T::AwardFadeOutMs);
            }
            break;
        case HemberlinAwardText::FadingOut:
            if (!text->sprite.IsAnimating()) {
                text->state = HemberlinAwardText::Done;
                // The credits reach the player through the "Celebrity Pays:" wins; this only keeps
                // the count (the bonus round's total stays the round's own).
                carpetAwardsShown_ += text->amount;
            }
            break;
        default:
            break;
        }
    }
    RemoveFinishedAwardText();
}

// Stops after one removal because erase invalidates the loop's iterator. A second finished text
// goes at a later update; it has faded to 0 and its Done state adds nothing more to the count.
void VideoSlotHemberlin::RemoveFinishedAwardText() {
    for (auto it = awardTexts_.begin(); it != awardTexts_.end(); ++it)
        if ((*it)->state == HemberlinAwardText::Done) {
            awardTexts_.erase(it);
            return;
        }
}

// Texts dropped here before their fade out ends are not added to carpetAwardsShown_.
void VideoSlotHemberlin::ClearAwardTexts() {
    awardTexts_.clear();
}

void VideoSlotHemberlin::DrawAwardTexts() {
    for (auto& text : awardTexts_)
        text->sprite.Draw();
}

// --- the reel screen ----------------------------------------------------------------------------------------

void VideoSlotHemberlin::UpdateReelScreen() {
    Base::UpdateReelScreen();
    if (loadProgress_ != 100) return;
    UpdateAwardTexts();
    carpetSprite_.Update();
    if (carpetMovie_) carpetMovie_->Update();
    starsSprite_.Update();
    if (starsMovie_) starsMovie_->Update();
    watchSprite_.Update();
}

// Nothing here tests carpetSpinsLeft_: alpha alone hides the carpet, so its fade out still shows
// after the count has reached 0. The later sprites lie over the earlier ones.
void VideoSlotHemberlin::DrawReelOverlay() {
    carpetSprite_.Draw();
    starsSprite_.Draw();
    watchSprite_.Draw();
}

// These movies advance here and not in UpdateReelScreen, so they move on only when drawn. The
// flashes lie lowest, then the landings, the award texts and the transition.
void VideoSlotHemberlin::DrawForeground() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellsPerReel; ++cell) {
            VarnixBinkVideo* movie = flashMovies_[reel * T::CellsPerReel + cell].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            movie->DrawAtPoint(CellCentre(reel, cell));
        }
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellsPerReel; ++cell) {
            VarnixBinkVideo* movie = landingMovies_[reel * T::CellsPerReel + cell].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            VarnixPoint at = CellCentre(reel, cell);
            // Lifts the landing movie 45 pixels of the basis above the cell's centre, about 0.059
            // of the height.
            at.y -= 45.0f / PixelBasisHeight;
            movie->DrawAtPoint(at);
        }
    DrawAwardTexts();
    if (bonusState_ == PhotoBonusTransition) transitionSprite_.Draw();
}
