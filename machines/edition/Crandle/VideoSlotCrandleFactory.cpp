// VideoSlotCrandle: the bomb factory on screen 3 (five levels of six bombs, credits, level-ups and
// the progressive prizes) and the five progressive meters over the reels.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "slots/common/SlotCaseControls.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace T = VideoSlotCrandleTables;

namespace {

const char* const ExplosionMovie = "../../Slots/Quessaly/Crandle/Gfx/BonusRounds/FactoryBombExplosion500x500.bik";
const char* const ProgressiveMovie = "../../Slots/Quessaly/Crandle/Gfx/BonusRounds/ProgressiveJackpot.bik";
// These heights are the vertical centres of the bomb rows from BombCentre: for level 0, (626 +
// 55.5) / 768 = 0.88737, and for level 4, (26 + 55.5) / 768 = 0.10612. A change to the row spacing
// in BombRect has to be carried over here, or the dark strips no longer cover their bombs.
const float ScreenerY[T::FactoryLevels] = {0.8873698f, 0.6920573f, 0.49674478f, 0.30143228f, 0.10611979f};
const float MarkerY[T::FactoryLevels] = {0.935547f, 0.744141f, 0.546224f, 0.348307f, 0.155599f};

// Converts a board position into normalised screen units on a 1024 x 768 layout. Level 0 is the
// bottom row and higher levels climb by 150 pixels, so level 1, index 2 starts at x = 520 and y =
// 476. The result serves as the mouse hit area and, through BombCentre, as the place where the
// bomb and its prize are drawn.
VarnixRect BombRect(int level, int index) {
    return {(304.0f + 108.0f * static_cast<float>(index)) / 1024.0f,
            (626.0f - 150.0f * static_cast<float>(level)) / 768.0f, 55.0f / 1024.0f, 111.0f / 768.0f};
}

VarnixPoint BombCentre(int level, int index) {
    const VarnixRect r = BombRect(level, index);
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

} // namespace

// --- the progressive meters ------------------------------------------------------------------------------

void VideoSlotCrandle::CreateProgressiveMeters() {
    for (int level = 0; level < T::FactoryLevels; ++level) {
        const T::ProgressiveSetup& p = T::Progressives[level];
        progressives_[level].Init(p.start, p.minStep, p.maxStep, 0, p.resetAmount, 0, false,
                                  static_cast<int32_t>(p.minInterval), static_cast<int32_t>(p.maxInterval),
                                  p.resetChance);
    }
}

void VideoSlotCrandle::TickProgressiveMeters() {
    for (ProgressiveMeter& meter : progressives_)
        meter.Tick();
}

void VideoSlotCrandle::DrawProgressiveMeters() {
    for (int level = 0; level < T::FactoryLevels; ++level) {
        VarnixTextArea* text = progressiveTexts_[level].get();
        if (!text) continue;
        // The colour is taken again on every draw because it depends on the current money world.
        text->SetTextColour(SlotCaseControls::WorldColour(moneyWorld_));
        text->SetText(FormatMoney64(progressives_[level].amount, MoneyFormatUnitsNoSymbol));
        text->Draw(nullptr);
    }
}

// Returns the string last given to the text area by DrawProgressiveMeters, not a fresh reading of
// the meter. A level out of range or without a text area gives an empty string.
std::string VideoSlotCrandle::GetProgressiveText(int level) const {
    if (level < 0 || level >= T::FactoryLevels || !progressiveTexts_[level]) return std::string();
    return progressiveTexts_[level]->GetText();
}

void VideoSlotCrandle::AwardProgressive(int level) {
    if (level < 0 || level >= T::FactoryLevels) return;
    // Resetting the meter doesn't touch the payout: the bomb's value was copied from the meter
    // when the board was built and was added to the total in RevealFactoryBomb, before this runs.
    progressives_[level].amount = progressives_[level].resetAmount;
    if (sessionStats_ && sessionStatsSize_ >= StatsRecordSize) {
        // Each level has a four-byte counter, so level index 3 is at 136 + 12 = 148. The counter
        // is read, raised by one and written back in place through the record classes, which keeps
        // the rest of the session record untouched.
        uint8_t* at = sessionStats_.get() + T::LevelWinsOffset + 4 * level;
        uint32_t count = 0;
        ByteRecordReader(at, sizeof count).U32(count);
        ByteRecordWriter out;
        out.U32(count + 1u);
        std::memcpy(at, out.Data().data(), out.Size());
    }
    // Set even when there is no session record, since RecordFactoryStats grants the level
    // achievements from these flags alone.
    levelWon_[level] = true;
}

// --- entry ----------------------------------------------------------------------------------------------------

void VideoSlotCrandle::EnterFactoryFromBombing() {
    // The trigger is shown over the reels, so the screen goes back to them first and the other
    // input groups are switched off. Restarting the timer gives UpdateBonusGameTriggered its full
    // waiting time.
    screen_ = ScreenReels;
    ShowSpinInput();
    EnableGroup(extraFeatureInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    ShowBonusGameTrigger();
    stateTimer_ = timeGetTime();
}

void VideoSlotCrandle::OnBonusGameTriggered() {
    // BonusIdle is the waiting step that UpdateBonusGameTriggered looks for; from any state other
    // than this one or TransitionPlaying it does nothing.
    bonusState_ = BonusIdle;
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
}

void VideoSlotCrandle::UpdateBonusGameTriggered() {
    if (bonusState_ == BonusIdle) {
        // A negative trigger time is raised to 0 before the cast. Without that, -1 would become
        // 4294967295 and the wait would practically not end.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        bonusState_ = TransitionPlaying;
        ClearWins();
        SetAllCellStates(CellShown);
        // In instant play the movie isn't started, so the next update finds nothing playing and
        // goes straight on to the factory. A missing movie takes the same path.
        if (transitionMovie_ && !IsInstant()) transitionMovie_->Play(false);
        PlayOwn(sounds_[SoundTransition]);
        EnableGroup(bonusGameInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
        if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
        stateTimer_ = timeGetTime();
        return;
    }
    if (bonusState_ != TransitionPlaying) return;
    if (transitionMovie_ && transitionMovie_->IsPlaying()) {
        transitionMovie_->Update();
    } else {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        SetAllCellStates(CellShown);
        StartBonusGame();
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotCrandle::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // The total has to start from zero here because each revealed bomb adds to it and
    // FinishFactory records it as the round's win.
    bonusGameTotal_ = 0;
    bonusState_ = FactoryAwaitingPick;
    factoryPicksLeft_ = T::FactoryStartPicks;
    factoryLevel_ = 0;
    lastRevealedPrize_ = FactoryPrizeNone;
    for (int level = 0; level < T::FactoryLevels; ++level) {
        levelScreeners_[level].SetTexture(BonusImage("ProgressiveLevelDarkScreener.png"));
        levelScreeners_[level].SetPosition(0.5f, ScreenerY[level]);
        levelScreeners_[level].SetAlpha(1.0f);
        levelMarkers_[level].SetTexture(BonusImage("SelectABomb.png"));
        levelMarkers_[level].SetPosition(0.0864258f, MarkerY[level]);
        levelMarkers_[level].SetAlpha(0.0f);
    }
    // These two calls must follow the alpha settings above, because their fades start from the
    // current alpha. Level 0 is uncovered while the other four rows stay dark.
    UnveilLevel(0);
    HighlightLevel(0);
    BuildFactoryBoard();
    ClearFactoryOverlays();
    picksOverlay_.SetTexture(BonusImage("PicksOverlay.png"));
    picksOverlay_.SetPosition(0.947266f, 0.0605469f);
    picksOverlay_.SetAlpha(1.0f);
    endPopup_.SetTexture(BonusImage("BonusCompletePopup.png"));
    endPopup_.SetPosition(0.5f, 0.5f);
    endPopup_.SetAlpha(0.0f);
    for (int sound : {SoundBonusMusic, SoundFactoryAmbience})
        if (sounds_[sound]) sounds_[sound]->FadeIn(1000, 100, FadeInPlayLooped);
    // Clears the wins of an earlier round, which would otherwise earn level achievements again in
    // RecordFactoryStats.
    std::fill(std::begin(levelWon_), std::end(levelWon_), false);
    if (developerMode_) Platform::LogLine("Dev Mode: Crandle bomb factory started");
}

// Darkens the row below and uncovers the given one; a screener at alpha 1 hides its row and at 0
// shows it. Level 0 has no row below, hence the test. Outside instant play the fades keep the
// screeners animating, and UpdateBonusGameScreen waits for that before it accepts the next pick.
void VideoSlotCrandle::UnveilLevel(int level) {
    if (IsInstant()) {
        if (level > 0) levelScreeners_[level - 1].SetAlpha(1.0f);
        levelScreeners_[level].SetAlpha(0.0f);
        return;
    }
    if (level > 0) levelScreeners_[level - 1].FadeFromTo(levelScreeners_[level - 1].GetAlpha(), 1.0f, 500);
    levelScreeners_[level].FadeFromTo(levelScreeners_[level].GetAlpha(), 0.0f, 750);
}

// Moves the pulsing marker to the given level. It can be called repeatedly for one level: a
// level-up calls it once on the climb and again through AfterFactoryPick, which also restarts the
// marker that DimLevelMarker faded out at the pick.
void VideoSlotCrandle::HighlightLevel(int level) {
    if (level > 0) {
        levelMarkers_[level - 1].StopAlphaPulse();
        levelMarkers_[level - 1].FadeFromTo(levelMarkers_[level - 1].GetAlpha(), 0.0f, 250);
    }
    levelMarkers_[level].PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
}

void VideoSlotCrandle::DimLevelMarker() {
    VarnixMovingTexture& marker = levelMarkers_[std::clamp(factoryLevel_, 0, T::FactoryLevels - 1)];
    marker.StopAlphaPulse();
    marker.FadeFromTo(marker.GetAlpha(), 0.0f, 250);
}

void VideoSlotCrandle::BuildFactoryBoard() {
    ClearFactoryBombs();
    std::array<int32_t, T::FactoryBombsPerLevel> kinds = {FactoryPrizeCredits, FactoryPrizeCredits,
                                                          FactoryPrizeCredits, FactoryPrizeCredits,
                                                          FactoryPrizeLevelUp, FactoryPrizeProgressive};
    // Widened before the multiplication so that lines times bet is computed in 64 bits.
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int level = 0; level < T::FactoryLevels; ++level) {
        // Shuffles by a hundred random swaps. Swapping only permutes the array, so the mix of four
        // credits, one level-up and one progressive holds on each level even though a level starts
        // from the order left by the one before. The 6u must match FactoryBombsPerLevel.
        for (int i = 0; i < 100; ++i) {
            const uint32_t a = RandomUInt32() % 6u;
            const uint32_t b = RandomUInt32() % 6u;
            std::swap(kinds[a], kinds[b]);
        }
        for (int index = 0; index < T::FactoryBombsPerLevel; ++index) {
            auto bomb = std::make_unique<FactoryBomb>();
            bomb->level = level;
            bomb->index = index;
            bomb->prize = kinds[static_cast<size_t>(index)];
            // There is no level above the top one, so its level-up bomb turns into a fifth credit
            // bomb. Only the bomb's own prize is changed, not the shuffled array.
            if (level == T::FactoryLevels - 1 && bomb->prize == FactoryPrizeLevelUp) bomb->prize = FactoryPrizeCredits;
            // Prizes are fixed when the board is built, not when a bomb is picked. With 25 lines
            // at 2 credits the total bet is 50, and a multiplier of 4 would make the bomb worth
            // 200. A progressive bomb takes its level's meter amount as it stands now, so later
            // steps of the meter don't change it.
            if (bomb->prize == FactoryPrizeCredits)
                bomb->value = static_cast<int32_t>(T::FactoryCreditMultipliers[level][RandomUInt32() % 6u] * totalBet);
            else if (bomb->prize == FactoryPrizeProgressive)
                bomb->value = static_cast<int32_t>(progressives_[level].amount);
            bomb->texture.SetTexture(BonusImage("FactoryBomb.png"));
            bomb->texture.SetAlpha(1.0f);
            bomb->texture.SetScale(1.0f);
            bomb->texture.SetPositionToPoint(BombCentre(level, index));
            bomb->state = FactoryBombIdle;
            factoryBombs_.push_back(std::move(bomb));
        }
    }
}

// --- the screen ----------------------------------------------------------------------------------------------

void VideoSlotCrandle::UpdateBonusGameScreen() {
    // Animations are advanced first and the state is judged afterwards on how many still move. A
    // pick runs from FactoryAwaitingPick to FactoryBombSettling, through FactoryLevelingUp if a
    // level-up was found, and then back to FactoryAwaitingPick or on to FactoryComplete.
    int screenersMoving = 0;
    for (VarnixMovingTexture& screener : levelScreeners_) {
        screener.Update();
        if (screener.IsAnimating()) ++screenersMoving;
    }
    for (VarnixMovingTexture& marker : levelMarkers_)
        marker.Update();
    // Must run before the overlay loop: a bomb that finishes exploding in this update adds its
    // prize overlay and sets lastRevealedPrize_, and both are used further down.
    const int bombsMoving = UpdateFactoryBombs();
    int overlaysMoving = 0;
    for (auto& overlay : factoryOverlays_) {
        if (overlay->movie && overlay->movie->IsPlaying()) {
            overlay->movie->Update();
            ++overlaysMoving;
        }
        overlay->texture.Update();
        if (overlay->texture.IsAnimating()) ++overlaysMoving;
    }
    picksOverlay_.Update();
    endPopup_.Update();
    factoryTotalString_ = std::to_string(bonusGameTotal_);
    if (factoryTotalText_) factoryTotalText_->SetText(factoryTotalString_);

    if (bonusState_ == FactoryBombSettling) {
        if ((bombsMoving != 0 || overlaysMoving != 0) && !playingAtOnce_) {
            // While anything moves the timer is restarted, so the pause of 1000 ms counts from the
            // end of the last movement and not from the pick.
            stateTimer_ = timeGetTime();
        } else if (IsInstant() || GetTimeInState() > 1000) {
            switch (lastRevealedPrize_) {
            case FactoryPrizeLevelUp:
                bonusState_ = FactoryLevelingUp;
                // The level rises before the unveiling, and the two new picks come on top of what
                // is left: a level-up on the first pick gives 2 - 1 + 2 = 3. As each climb is a
                // net gain of one, the top level is reached with at most 6 picks, which its six
                // bombs can just meet.
                factoryLevel_ = std::min(factoryLevel_ + 1, T::FactoryLevels - 1);
                UnveilLevel(factoryLevel_);
                HighlightLevel(factoryLevel_);
                factoryPicksLeft_ += T::FactoryLevelUpPicks;
                break;
            case FactoryPrizeProgressive:
                // factoryLevel_ is still the level of the bomb just revealed, because only a
                // level-up changes it.
                AwardProgressive(factoryLevel_);
                AfterFactoryPick();
                break;
            default:
                AfterFactoryPick();
                break;
            }
        }
    } else if (bonusState_ == FactoryLevelingUp && (screenersMoving == 0 || playingAtOnce_)) {
        // Reached in a later update than the level-up itself, once the screeners have stopped
        // fading, so that the new row is visible before it can be picked.
        AfterFactoryPick();
    }

    // A bonus of the developer's insta-spin plays the factory by itself: the first bomb of the
    // level, then the end.
    if (IsInstant() || bonusPlaysItself_) {
        if (bonusState_ == FactoryAwaitingPick) {
            for (const auto& bomb : factoryBombs_)
                if (bomb->level == factoryLevel_ && bomb->state != FactoryBombExploding && !bomb->done) {
                    PickFactoryBomb(bomb->index);
                    break;
                }
        } else if (bonusState_ == FactoryComplete) {
            // Refuses while the end pop-up is still fading in, so it is simply tried again on each
            // update until it succeeds.
            FinishFactory();
        }
    }
}

void VideoSlotCrandle::AfterFactoryPick() {
    // Picks were already counted down in PickFactoryBomb, so 0 here means the last bomb has been
    // revealed and settled. After a level-up the new picks are already included.
    if (factoryPicksLeft_ <= 0) {
        bonusState_ = FactoryComplete;
        if (IsInstant())
            endPopup_.SetAlpha(1.0f);
        else
            endPopup_.FadeFromTo(0.0f, 1.0f, 1000);
        return;
    }
    bonusState_ = FactoryAwaitingPick;
    HighlightLevel(factoryLevel_);
}

int VideoSlotCrandle::UpdateFactoryBombs() {
    // Finished bombs are removed one update after their reveal. Until then they stay in the list,
    // which PlayFactoryCreditSound relies on to include the bomb being revealed in its comparison.
    factoryBombs_.erase(std::remove_if(factoryBombs_.begin(), factoryBombs_.end(),
                                       [](const std::unique_ptr<FactoryBomb>& b) { return b->done; }),
                        factoryBombs_.end());
    const VarnixPoint mouse = GetMousePosition();
    int moving = 0;
    for (auto& bomb : factoryBombs_) {
        bomb->texture.Update();
        if (bomb->texture.IsAnimating()) ++moving;
        const VarnixRect r = BombRect(bomb->level, bomb->index);
        const bool under = IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
        switch (bomb->state) {
        case FactoryBombIdle:
            // Hovering reacts only on the current level and only while a pick is awaited. A bomb
            // already hovered keeps its look during the settling of another one and is checked
            // again when the next pick opens.
            if (bonusState_ == FactoryAwaitingPick && bomb->level == factoryLevel_ && under) {
                bomb->state = FactoryBombHovered;
                bomb->texture.SetTexture(BonusImage("FactoryBombMO.png"));
                PlayOwn(sounds_[SoundMouseOver]);
            }
            break;
        case FactoryBombHovered:
            if (bonusState_ == FactoryAwaitingPick && !under) {
                bomb->state = FactoryBombIdle;
                bomb->texture.SetTexture(BonusImage("FactoryBomb.png"));
            }
            break;
        case FactoryBombExploding:
            // Counted as moving even in the update that reveals it, so the settling pause can't
            // begin before the prize is known.
            ++moving;
            if (bomb->movie && bomb->movie->IsPlaying() && !playingAtOnce_) {
                bomb->movie->Update();
            } else {
                // Adds to factoryOverlays_ and leaves factoryBombs_ alone, which this loop depends
                // on; erasing here would invalidate its iterator. The done flag leaves the removal
                // to the next update.
                RevealFactoryBomb(*bomb);
                bomb->done = true;
            }
            break;
        default:
            break;
        }
    }
    return moving;
}

// Takes the bomb's position in the row (0 to 5), not its place in the list, since the list shrinks
// as bombs go off. Returns true only if a pick was spent; a wrong state, a bomb already gone or
// one exploding gives false and changes nothing.
bool VideoSlotCrandle::PickFactoryBomb(int index) {
    if (bonusState_ != FactoryAwaitingPick) return false;
    for (auto& bomb : factoryBombs_) {
        if (bomb->level != factoryLevel_ || bomb->index != index) continue;
        if (bomb->state == FactoryBombExploding || bomb->done) return false;
        // Leaving FactoryAwaitingPick at once blocks a second pick until this one has settled.
        bonusState_ = FactoryBombSettling;
        --factoryPicksLeft_;
        PlayOwn(sounds_[SoundButtonPress]);
        ExplodeFactoryBomb(*bomb);
        return true;
    }
    return false;
}

// Starts the explosion; the prize follows in UpdateFactoryBombs when the movie stops. In instant
// play, or if the movie can't be opened, nothing is playing and the prize is revealed at the next
// update. Level and index in the movie's name keep it distinct for each bomb.
void VideoSlotCrandle::ExplodeFactoryBomb(FactoryBomb& bomb) {
    bomb.state = FactoryBombExploding;
    if (!IsInstant()) {
        bomb.movie = std::make_unique<VarnixBinkVideo>();
        if (bomb.movie->Open(ExplosionMovie,
                             "CRDBinkFactoryBomb" + std::to_string(bomb.level) + std::to_string(bomb.index), true)) {
            bomb.movie->ShowFrame(0);
            bomb.movie->Play(false);
            bomb.texture.SetBinkVideo(bomb.movie.get());
            bomb.texture.SetAlpha(1.0f);
        }
    }
    PlayOwn(sounds_[SoundExplosionFirst + static_cast<int>(RandomUInt32() % 3u)]);
    DimLevelMarker();
}

void VideoSlotCrandle::PlayFactoryCreditSound(const FactoryBomb& bomb) {
    // The scale is the largest non-progressive value still on the board, over all levels and
    // including this bomb.
    int32_t largest = 0;
    for (const auto& other : factoryBombs_)
        if (other->prize != FactoryPrizeProgressive) largest = std::max(largest, other->value);
    if (largest <= 0) return;
    // Picks one of five sounds by the share of that largest value: 600 out of 1000 gives 2.4 and
    // so sound 2, and the largest itself gives 4. The check above keeps the division from a zero
    // divisor.
    const int q =
        std::clamp(static_cast<int>(static_cast<double>(bomb.value) / static_cast<double>(largest) * 4.0), 0, 4);
    PlayOwn(sounds_[SoundCreditsFirst + q]);
}

// Pays the prize into bonusGameTotal_ and puts its picture where the bomb stood. A level-up adds
// no credits; its picks are granted later, when UpdateBonusGameScreen acts on lastRevealedPrize_.
void VideoSlotCrandle::RevealFactoryBomb(FactoryBomb& bomb) {
    lastRevealedPrize_ = bomb.prize;
    auto overlay = std::make_unique<FactoryOverlay>();
    const VarnixPoint centre = BombCentre(bomb.level, bomb.index);
    switch (bomb.prize) {
    case FactoryPrizeLevelUp:
        overlay->texture.SetTexture(BonusImage("LevelUp.png"));
        if (IsInstant())
            overlay->texture.SetScale(0.65f);
        else
            overlay->texture.ScaleFromTo(0.0f, 0.65f, 500);
        PlayOwn(sounds_[SoundLevelUp]);
        break;
    case FactoryPrizeProgressive:
        bonusGameTotal_ += bomb.value;
        overlay->texture.SetTexture(BonusImage("ProgressiveJackpotWon.png"));
        overlay->texture.SetScale(0.65f);
        PlayOwn(sounds_[SoundProgressive]);
        break;
    default:
        bonusGameTotal_ += bomb.value;
        PlayFactoryCreditSound(bomb);
        overlay->text = SlotCaseControls::MakeText({0.0f, 0.0f, 0.25f, 0.0833333f}, factoryFont_.get(),
                                                   VarnixColour::White(), 18, std::to_string(bomb.value));
        overlay->texture.SetTextArea(overlay->text.get());
        if (IsInstant())
            overlay->texture.SetScale(1.0f);
        else
            overlay->texture.ScaleFromTo(0.0f, 1.0f, 500);
        break;
    }
    overlay->texture.SetPositionToPoint(centre);
    overlay->texture.SetAlpha(1.0f);
    factoryOverlays_.push_back(std::move(overlay));
    // The jackpot movie gets an overlay of its own, added after the plaque and therefore drawn
    // over it. While it plays it counts as moving and holds back the settling pause.
    if (bomb.prize == FactoryPrizeProgressive && !IsInstant()) {
        auto movie = std::make_unique<FactoryOverlay>();
        movie->movie = std::make_unique<VarnixBinkVideo>();
        if (movie->movie->Open(ProgressiveMovie,
                               "CRDBinkFactoryProgressive" + std::to_string(bomb.level) + std::to_string(bomb.index),
                               true)) {
            movie->movie->ShowFrame(0);
            movie->movie->Play(false);
            movie->texture.SetBinkVideo(movie->movie.get());
        }
        movie->texture.SetPositionToPoint(centre);
        movie->texture.SetScale(0.65f);
        movie->texture.SetAlpha(1.0f);
        factoryOverlays_.push_back(std::move(movie));
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Crandle factory bomb " + std::to_string(bomb.prize) + " worth " +
                          std::to_string(bomb.value));
}

// Cuts both loops off at once, whereas FinishFactory fades them out over a second.
void VideoSlotCrandle::StopBonusMusic() {
    for (int sound : {SoundBonusMusic, SoundFactoryAmbience})
        if (sounds_[sound]) sounds_[sound]->Stop();
}

// Closes the round and returns true once, since the state leaves FactoryComplete. The statistics
// and the log line read bonusGameTotal_, so they must come before EndBonusScreen, which sets it to
// zero.
bool VideoSlotCrandle::FinishFactory() {
    if (bonusState_ != FactoryComplete || (endPopup_.IsAnimating() && !playingAtOnce_)) return false;
    bonusState_ = BonusIdle;
    bonusPlaysItself_ = false;
    RecordFactoryStats();
    AddWin(MakeFeatureWin(GetBonusGameSymbol()));
    // A bombing win held back earlier joins the list after the factory's own win. Clearing the
    // flag keeps it from being added twice, and both must be listed before EndBonusScreen calls
    // PayFeatureWins.
    if (bombingWinDeferred_) {
        bombingWinDeferred_ = false;
        AddWin(deferredBombingWin_);
    }
    for (int sound : {SoundBonusMusic, SoundFactoryAmbience})
        if (sounds_[sound]) sounds_[sound]->FadeOut(1000, sounds_[sound]->GetVolume(), FadeEndStop);
    ClearFactoryOverlays();
    ClearFactoryBombs();
    if (developerMode_) Platform::LogLine("Dev Mode: Crandle bomb factory paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
    return true;
}

void VideoSlotCrandle::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    // The records are in the list; the total must not be paid again on leaving.
    bonusGameTotal_ = 0;
    PayFeatureWins();
}

void VideoSlotCrandle::ClearFactoryOverlays() {
    for (auto& overlay : factoryOverlays_) {
        // The overlay owns its movie and text while the texture was given only raw pointers, so
        // these are dropped before the overlays are destroyed.
        overlay->texture.SetBinkVideo(nullptr);
        overlay->texture.SetTextArea(nullptr);
    }
    factoryOverlays_.clear();
}

void VideoSlotCrandle::ClearFactoryBombs() {
    for (auto& bomb : factoryBombs_)
        bomb->texture.SetBinkVideo(nullptr);
    factoryBombs_.clear();
}

void VideoSlotCrandle::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->DrawImage(BonusImage("FactoryBonusBackground.png"), 0.5f, 0.5f);
    for (int level = 0; level < T::FactoryLevels; ++level)
        if (VarnixTextArea* text = factoryProgressiveTexts_[level].get()) {
            text->SetTextColour(SlotCaseControls::WorldColour(moneyWorld_));
            text->SetText(FormatMoney64(progressives_[level].amount, MoneyFormatUnitsNoSymbol));
            text->Draw(nullptr);
        }
    // Drawing order is layering: prizes lie under the remaining bombs, the screeners come after
    // the bombs so that they darken whole rows, and the end pop-up goes over everything but its
    // total.
    for (auto& overlay : factoryOverlays_)
        overlay->texture.Draw(overlay->movie ? 101 : -1);
    for (auto& bomb : factoryBombs_)
        bomb->texture.Draw(bomb->state == FactoryBombExploding ? 101 : -1);
    for (VarnixMovingTexture& marker : levelMarkers_)
        marker.Draw();
    for (VarnixMovingTexture& screener : levelScreeners_)
        screener.Draw();
    picksOverlay_.Draw();
    if (factoryPicksText_) {
        factoryPicksText_->SetText(std::to_string(factoryPicksLeft_));
        factoryPicksText_->Draw(nullptr);
    }
    endPopup_.Draw();
    if (factoryTotalText_) {
        // The total follows the pop-up's alpha, so it stays invisible during play and fades in
        // together with it.
        factoryTotalText_->SetAlpha(endPopup_.GetAlpha());
        factoryTotalText_->Draw(nullptr);
    }
    if (!ControlRegistry::IsCollecting() || IsInstant() || bonusPlaysItself_) return;
    // For the developers' check that every control is seen: the bombs of the level under way take a
    // click; the end pop-up, once it shows, goes on at a click anywhere.
    if (bonusState_ == FactoryAwaitingPick) {
        for (const auto& bomb : factoryBombs_) {
            if (bomb->level != factoryLevel_ || bomb->state == FactoryBombExploding || bomb->done) continue;
            // Repeats the formula of BombRect and has to change with it, or the registered area
            // drifts from the one the mouse is tested against.
            const float x = (304.0f + 108.0f * static_cast<float>(bomb->index)) / 1024.0f;
            const float y = (626.0f - 150.0f * static_cast<float>(bomb->level)) / 768.0f;
            ControlRegistry::Register(this, "Bomb " + std::to_string(bomb->index + 1),
                                      VarnixRect{x, y, 55.0f / 1024.0f, 111.0f / 768.0f},
                                      bomb->texture.GetTextureName());
        }
    } else if (bonusState_ == FactoryComplete && !endPopup_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, endPopup_.GetTextureName());
    }
}
