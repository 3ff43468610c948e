// VideoSlotKelvarro: the star pick after the free spins: twenty bobbing stars with a prize each, one
// opened a pick, the rest turned gray with what they held, the award pop-up and its click back to the
// free spins' count-up.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotKelvarroTables;

// Maps a star number to its resting rectangle in screen fractions: the column is star % 5 and the
// row star / 5. Star 7 lies in column 2, row 1, at x 0.426270, y 0.264323. The number must be 0 to
// 19, since nothing is checked here.
VarnixRect VideoSlotKelvarro::StarRect(int star) const {
    VarnixRect rect;
    rect.x = T::StarColumnX[star % T::StarColumns];
    rect.y = T::StarRowY[star / T::StarColumns];
    rect.width = T::StarWidth;
    rect.height = T::StarHeight;
    return rect;
}

// Tests against the resting rectangles, not the bobbing positions, so the target under the mouse
// holds still. Rows are 0.182 apart but stars are 0.195 high, so neighbouring rows overlap
// slightly; the lower index wins there, until that star is picked and the one below gets the
// strip. Returns -1 when no unpicked star is hit.
int VideoSlotKelvarro::FindStarAt(const VarnixPoint& p) const {
    for (int i = 0; i < T::StarCount; ++i) {
        if (stars_[i].picked) continue;
        const VarnixRect r = StarRect(i);
        if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) return i;
    }
    return -1;
}

// Grades a prize 1 to 5 by how many total bets it is worth; PickStar uses the result minus one as
// an index, so it must stay in that range.
int VideoSlotKelvarro::PrizeSoundNumber(int64_t prize) const {
    const int64_t tb = TotalBet();
    if (tb <= 0) return 5;
    // Dream World prizes run from 1 to 10 bets, so they share the five sounds in bands: 1 bet
    // gives 1, 2 or 3 give 2, 4 or 5 give 3, 6 or 7 give 4, and 8 to 10 give 5.
    if (moneyWorld_ == DreamWorld) {
        if (prize < 2 * tb) return 1;
        if (prize < 4 * tb) return 2;
        if (prize < 6 * tb) return 3;
        if (prize < 8 * tb) return 4;
        return 5;
    }
    // Real World prizes are 1 to 5 whole bets and match one sound each. A prize that equals none
    // of the first four multiples falls through to 5.
    for (int k = 1; k <= 4; ++k)
        if (prize == k * tb) return k;
    return 5;
}

int VideoSlotKelvarro::GetBonusGameTriggerTime() {
    // The shortened time needs both developer mode and insta-spin; otherwise the trigger shows for
    // 4000 ms.
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : static_cast<int>(T::BonusTriggerMs);
}

void VideoSlotKelvarro::OnBonusGameTriggered() {
    LaunchFireworks(T::BonusFireworks);
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro star pick triggered: " + std::to_string(bonusPicks_));
}

// Gives each star a fresh prize, colour, movie and bob, and clears its picked flag. The prizes are
// fixed here, before any pick, so opening a star only uncovers what it already holds.
void VideoSlotKelvarro::DealStars() {
    const int steps = moneyWorld_ == DreamWorld ? T::DreamWorldPrizeSteps : T::RealWorldPrizeSteps;
    for (int i = 0; i < T::StarCount; ++i) {
        Star& s = stars_[i];
        s.picked = false;
        // bobUp tells the direction of the leg under way. A random start keeps the stars from all
        // rising and sinking together.
        s.bobUp = (~RandomUInt32() & 1u) != 0;
        // The remainder plus one gives 1 to steps whole bets, never zero. With a total bet of 40
        // in the Real World, a remainder of 3 makes a prize of 160. The product is formed in 64
        // bits and then clamped.
        s.prize = ClampToWinAmount((static_cast<int64_t>(RandomUInt32() % static_cast<uint32_t>(steps)) + 1) * TotalBet());
        s.colour = static_cast<int32_t>(RandomUInt32() % T::ColourCount);
        const VarnixRect r = StarRect(i);
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        s.star.SetBinkVideo(swivelMovies_[s.colour].get());
        s.star.SetPosition(cx, cy);
        s.star.SetScale(T::StarScale);
        s.star.SetAlpha(1.0f);
        // The first leg starts at the centre and covers half the bob; the later legs in
        // UpdateBonusGameScreen run the full height from one end to the other.
        s.star.MoveTo(cx, s.bobUp ? cy - T::BobHalf : cy + T::BobHalf, T::BobMs);
        if (starTexts_[i]) {
            // The text starts in the gray font and invisible. PickStar swaps the font for an
            // opened star, so the ones left over show gray without further work.
            starTexts_[i]->SetFont(grayBonusAwardFont_.get());
            starTexts_[i]->SetText(std::to_string(s.prize));
        }
        s.prizeTexture.SetTextArea(starTexts_[i].get());
        s.prizeTexture.SetPosition(cx, cy);
        s.prizeTexture.SetAlpha(0.0f);
    }
}

// Sets up the pick screen but leaves bonusPicks_ alone: the number of picks must already be set
// when this runs.
void VideoSlotKelvarro::StartBonusGame() {
    if (inFreeSpins_) StopFreeSpinMusic();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    featureStage_ = StagePicking;
    starIndex_ = -1;
    for (auto& movie : swivelMovies_)
        if (movie) {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    // The spinners are only put on their first frame; PickStar starts the one of the opened star's
    // colour.
    for (auto& movie : spinnerMovies_)
        if (movie) movie->ShowFrame(0);
    DealStars();
    awardTexture_.SetTexture(Image("Bonus/AwardScreenPop.png"));
    awardTexture_.SetPosition(T::AwardPopUpX, T::AwardPopUpY);
    awardTexture_.SetAlpha(0.0f);
    if (sounds_.pickMusic) sounds_.pickMusic->FadeIn(static_cast<int>(T::PickMusicFadeMs), 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record("Bonus/KobbetPickemMusic.ogg");
}

// Opens star i and uses up one pick. The prize is not added to the total here: StageRevealing does
// that once the star has flown off, so the caller must set starIndex_ and that stage too.
void VideoSlotKelvarro::PickStar(int i) {
    Star& s = stars_[i];
    --bonusPicks_;
    const int n = PrizeSoundNumber(s.prize);
    PlayOwn(sounds_.starCredits[n - 1].get(), "Bonus/KobbetStarCredits" + std::to_string(n) + ".ogg");
    s.picked = true;
    // Movies are shared by colour, not owned by a star, so the spinner is rewound before each use.
    if (VarnixBinkVideo* spinner = spinnerMovies_[s.colour].get()) {
        spinner->ShowFrame(0);
        spinner->Play(true);
        s.star.SetBinkVideo(spinner);
    }
    // A rise of one full screen height is enough for any row: a bottom star centred near 0.727
    // ends near -0.273, beyond StarGoneY at -0.107. The prize text is a separate texture and stays
    // at the star's place.
    s.star.MoveToAtSpeed(s.star.x, s.star.y - 1.0f, T::StarFlightSpeed);
    if (starTexts_[i]) starTexts_[i]->SetFont(bonusAwardFont_.get());
    s.prizeTexture.FadeFromTo(0.0f, 1.0f, T::PrizeFadeMs);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Kelvarro star opened: " + std::to_string(i) + " for " + std::to_string(s.prize));
}

void VideoSlotKelvarro::ShowGrayStars() {
    // The gray texture is requested on the first use only and kept for later rounds.
    if (!grayStarLoaded_) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(grayStar_, "General");
        grayStarLoaded_ = true;
    }
    for (Star& s : stars_) {
        if (s.picked) continue;
        s.star.SetTexture(grayStar_);
        s.prizeTexture.FadeFromTo(0.0f, 1.0f, T::GrayFadeMs);
    }
}

// Runs one frame of the pick: movies and movements first, then the texts, then the stage. A total
// changed by the stage code therefore reaches the texts on the next update.
void VideoSlotKelvarro::UpdateBonusGameScreen() {
    UpdateReelScreen();
    for (auto* bank : {&swivelMovies_, &spinnerMovies_})
        for (auto& movie : *bank)
            if (movie) movie->Update();
    // The unpicked stars bob between 5 pixels above and 5 below their centre.
    for (int i = 0; i < T::StarCount; ++i) {
        Star& s = stars_[i];
        // A star is given a new leg only after the last has finished. A picked star takes the
        // upward branch whatever its bobUp says, so it never sinks back into view.
        if (s.star.GetProgress() < 1.0f) continue;
        if (s.bobUp && !s.picked) {
            s.bobUp = false;
            s.star.MoveTo(s.star.x, s.star.y + T::BobFull, T::BobMs);
        } else {
            s.bobUp = true;
            s.star.MoveTo(s.star.x, s.star.y - T::BobFull, T::BobMs);
        }
    }
    int busy = 0;
    for (Star& s : stars_) {
        // Counted before the textures are updated, so a fade that ends during this frame still
        // holds the stage until the next one.
        if (s.prizeTexture.IsAnimating()) ++busy;
        s.star.Update();
        s.prizeTexture.Update();
    }
    awardTexture_.Update();
    const std::string win = std::to_string(bonusGameTotal_);
    if (bonusWinText_) bonusWinText_->SetText(win);
    if (awardText_) awardText_->SetText(win);
    if (picksText_) picksText_->SetText(std::to_string(bonusPicks_));

    switch (featureStage_) {
    case StagePicking: {
        if (Insta()) {
            // The developer's insta-spin and auto play open the first unpicked star (as leaving does).
            const int star = FirstUnpickedStar();
            if (star >= 0) {
                starIndex_ = star;
                featureStage_ = StageRevealing;
                PickStar(star);
            }
            break;
        }
        const int hovered = FindStarAt(GetMousePosition());
        // Nothing changes while the mouse stays on the same star, so the hover sound plays once on
        // entry and the scale is not added again each frame.
        if (hovered == starIndex_) break;
        if (starIndex_ >= 0) stars_[starIndex_].star.SetScale(stars_[starIndex_].star.GetScale() - T::StarHoverScale);
        if (hovered >= 0) {
            stars_[hovered].star.SetScale(stars_[hovered].star.GetScale() + T::StarHoverScale);
            PlayOwn(sounds_.mouseOver.get(), "Bonus/KobbetMouseOver.ogg");
        }
        starIndex_ = hovered;
        break;
    }
    case StageRevealing: {
        const Star& opened = stars_[std::clamp(starIndex_, 0, T::StarCount - 1)];
        // Waits until the prize has faded in and the star has left the top edge. Insta skips the
        // wait, so a star opened in one update is collected in the next.
        if (!Insta() && (busy > 0 || opened.star.y > T::StarGoneY)) {
            stateTimer_ = timeGetTime();
            break;
        }
        bonusGameTotal_ += opened.prize;
        stars_[std::clamp(starIndex_, 0, T::StarCount - 1)].star.SetAlpha(0.0f);
        bool starsLeft = false;
        for (const Star& s : stars_)
            starsLeft = starsLeft || !s.picked;
        // Picks beyond the twentieth star are never used.
        if (bonusPicks_ <= 0 || !starsLeft) {
            featureStage_ = StageRevealingRest;
            ShowGrayStars();
        } else {
            featureStage_ = StagePicking;
            // Forgetting the index makes the next hover test start afresh, without shrinking the
            // star that has just gone.
            starIndex_ = -1;
        }
        stateTimer_ = timeGetTime();
        break;
    }
    case StageRevealingRest:
        if (busy > 0 && !Insta()) {
            // Restarting the timer while prizes are fading makes the 500 ms rest count from the
            // end of the last fade.
            stateTimer_ = timeGetTime();
            break;
        }
        if (Insta() || GetTimeInState() > T::RevealRestMs) {
            featureStage_ = StageAwardScreen;
            awardTexture_.FadeFromTo(0.0f, 1.0f, T::AwardFadeMs);
            if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro star pick award " + std::to_string(bonusGameTotal_));
        }
        break;
    case StageAwardScreen:
        if (Insta()) EndStarPick();
        break;
    default:
        break;
    }
}

void VideoSlotKelvarro::OnBonusClick(const GUIEvent& event) {
    // Acts on the release of the left button. Stages other than picking and the finished award
    // ignore it, so a second click cannot open another star while one is still flying.
    if (event.eventCode != GUIEventLeftReleased) return;
    if (featureStage_ == StagePicking) {
        const int star = FindStarAt(GetMousePosition());
        if (star < 0) return;
        starIndex_ = star;
        featureStage_ = StageRevealing;
        PickStar(star);
    } else if (featureStage_ == StageAwardScreen && !awardTexture_.IsAnimating()) {
        EndStarPick();
    }
}

void VideoSlotKelvarro::BonusInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotKelvarro*>(context)) machine->OnBonusClick(event);
}

// Turns the total into a win record and hands the machine back to the reels. The record must be
// added before SumWins is called, or the award would be missing from pendingWin_.
void VideoSlotKelvarro::EndStarPick() {
    featureStage_ = StageIdle;
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = 0;
    win.symbols = {GetBonusGameSymbol()};
    win.amount = ClampToWinAmount(bonusGameTotal_);
    win.text = "Bonus Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro star pick paid " + std::to_string(bonusGameTotal_));
    ShowSessionStats();
    // Takes up the free-spin music that StartBonusGame stopped; a pick started outside free spins
    // has none to resume.
    if (inFreeSpins_) StartFreeSpinMusic();
    if (sounds_.pickMusic && sounds_.pickMusic->IsPlaying())
        sounds_.pickMusic->FadeOut(static_cast<int>(T::PickMusicFadeMs), -1, FadeEndStop);
    EnableGroup(bonusGameInput_.get(), false);
    ShowSpinInput();
    pendingWin_ += SumWins();
    SetPhase(PhaseShowingWin);
    screen_ = ScreenReels;
    winsAllShown_ = 0;
    stateTimer_ = timeGetTime();
}

// Leaving: a star being opened counts, the picks left open the first unpicked stars as the developer's
// insta-spin opens them, and the award is what they hold (the stars are dealt first when the trigger
// only shows).
int64_t VideoSlotKelvarro::OpenStarsAtOnce() {
    // The range test relies on the pick's stages lying in order from StagePicking to
    // StageAwardScreen.
    if (featureStage_ < StagePicking || featureStage_ > StageAwardScreen) {
        bonusGameTotal_ = 0;
        starIndex_ = -1;
        DealStars();
        featureStage_ = StagePicking;
    }
    // PickStar has already used up this star's pick and marked it, but its prize is not yet in the
    // total. With two picks left, this adds the flying star and the loop below adds two more.
    if (featureStage_ == StageRevealing && starIndex_ >= 0 && starIndex_ < T::StarCount)
        bonusGameTotal_ += stars_[starIndex_].prize;
    // In the two later stages the total is already complete, so it is returned unchanged.
    if (featureStage_ == StagePicking || featureStage_ == StageRevealing) {
        while (bonusPicks_ > 0) {
            const int star = FirstUnpickedStar();
            if (star < 0) break;
            stars_[star].picked = true;
            bonusGameTotal_ += stars_[star].prize;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Kelvarro star opened: " + std::to_string(star) + " for " +
                                  std::to_string(stars_[star].prize));
            --bonusPicks_;
        }
    }
    bonusPicks_ = 0;
    featureStage_ = StageIdle;
    return bonusGameTotal_;
}

int VideoSlotKelvarro::FirstUnpickedStar() const {
    for (int i = 0; i < T::StarCount; ++i)
        if (!stars_[i].picked) return i;
    return -1;
}

void VideoSlotKelvarro::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImage(Image("Bonus/BonusBKG.jpg"), 0.5f, 0.5f);
    if (bonusWinText_) bonusWinText_->Draw(nullptr);
    if (picksText_) picksText_->Draw(nullptr);
    for (Star& s : stars_) {
        s.star.Draw();
        s.prizeTexture.Draw();
    }
    awardTexture_.Draw();
    // The text has no fade of its own and copies the pop-up's alpha, so both appear together.
    if (featureStage_ == StageAwardScreen && awardText_) {
        awardText_->SetAlpha(awardTexture_.GetAlpha());
        awardText_->Draw(nullptr);
    }
    RegisterFeatureControls();
}

void VideoSlotKelvarro::RegisterFeatureControls() {
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: what takes a click now. The free spins'
    // pop-up at a click anywhere, the options' finish and restart buttons, each star not yet picked,
    // and the star pick's award once it shows whole.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    auto rect = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (featureStage_) {
    case StageFreeSpinsPopup:
        ControlRegistry::Register(this, "Continue", wholeScreen, clickPrompt_);
        break;
    case StageBonusOptions:
        ControlRegistry::Register(this, "Finish", rect(T::FinishRect), finishButton_.GetTextureName());
        ControlRegistry::Register(this, "Restart", rect(T::RestartRect), restartButton_.GetTextureName());
        break;
    case StagePicking:
        for (int i = 0; i < T::StarCount; ++i)
            if (!stars_[i].picked)
                ControlRegistry::Register(this, "Star " + std::to_string(i + 1), StarRect(i),
                                          stars_[i].star.GetTextureName());
        break;
    case StageAwardScreen:
        // The same condition as in OnBonusClick; the two must change together, or the registry
        // would list a control that takes no click.
        if (!awardTexture_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, awardTexture_.GetTextureName());
        break;
    default:
        break;
    }
}
