// VideoSlotRavolet: the prison-break bonus game. A board of 42 barred windows two screens high:
// 30 - E credit windows, E escaped prisoners (E from the tower walk-out, each raises the multiplier
// by 1), 6 keep-searching and 6 collect windows. The player scrolls the board, opens one window a
// click, and the first collect ends the game: the credits found (the total bet when none were found)
// times the multiplier. The win is the engine's bonus game win, owed as the "Bonus Paid:" record
// from the collect on and paid when the spin is evaluated after the bonus screen.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/ControlRegistry.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace T = VideoSlotRavoletTables;

namespace {

// Windows are placed by their centres, so these half sizes make each one an eighth of the screen
// wide and a third of it high.
constexpr float WindowHalfWidth = 0.0625f;
constexpr float WindowHalfHeight = 1.0f / 6.0f;
// One screen height per second: a frame 16 ms after the last moves the board by 0.016.
constexpr float ScrollPerMs = 0.001f;
// The introduction pans down to 1.0 and back up to this offset, about 1.67 seconds in all.
constexpr float IntroScrollBack = 0.33f;
constexpr float ScrollUpEdge = 0.00625f;
constexpr float ScrollDownEdge = 0.98f;
// The fade advances one step every 4 ms, so the 255 steps take 1020 ms.
constexpr uint32_t WindowFadeSteps = 255;
// Counted from the click, not from the end of the fade, so a credit window stays about 980 ms
// after its fade is done.
constexpr uint32_t WindowShownMs = 2000;
constexpr uint32_t SearchlightTurnMs = 2000;
constexpr float SearchlightHalfWidth = 0.125f;
constexpr float SearchlightHalfHeight = 0.0416667f;
const std::string VoiceFolder = "Bonus/Pickem/BullhornVoice/";
const char* const BonusMusic = "RavoletBonusMusic.ogg";

// The remainder is 0 to 4, so the wait is 3000, 3500, 4000, 4500 or 5000 ms.
uint32_t VoiceDelayDraw() {
    return (RandomUInt32() % 5u + 6u) * 500u;
}

} // namespace

// Grades a prize against the total bet. With a total bet of 50, a prize of 100 gives sound 1, 200
// gives sound 2 and 250 gives sound 3. The 64-bit product keeps the multiples below from
// overflowing.
int VideoSlotRavolet::CreditSoundFor(int32_t prize) const {
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    if (prize <= 2 * totalBet) return 1;
    if (prize <= 4 * totalBet) return 2;
    return 3;
}

// Sets up a round in step 13, the introduction. PlaceBoard reads escapesDue_, linesPlayed_ and
// betPerLine_, so those must be set before this call. The steps then run 13 (introduction), 14
// (picking), 15 (a window opening), back to 14 or on to 26 (the award).
void VideoSlotRavolet::StartBonusGame() {
    bonusStep_ = 13;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    boardTotal_ = 0;
    creditsFound_ = 0;
    // Starts at 1 so that a round without prisoners pays the credits found once.
    multiplier_ = 1;
    const uint32_t now = timeGetTime();
    // Starts the pan down the board; UpdateBonusScroll turns it round at the bottom, and clicks
    // are ignored until both scroll flags are clear.
    scrollDown_ = true;
    scrollUp_ = false;
    scrollTime_ = now;
    scroll_ = 0.0f;
    PlaceBoard();
    if (developerMode_) LogBoard();
    selection_ = -1;
    prisonerShown_ = false;
    ResetSearchlights();
    voicePlaying_ = false;
    lastIdleLine_ = -1;
    voiceTime_ = now;
    voiceDelay_ = VoiceDelayDraw();
    PlayFeatureSound(BonusMusic, true);
    bonusRunning_ = true;
}

// The board as the developer's log shows it, window 0 first: c<credits>, p (a prisoner), k (keep
// searching) or x (collect).
void VideoSlotRavolet::LogBoard() const {
    std::string line = "Dev Mode: Ravolet prison break opened, escapes " + std::to_string(escapesDue_) + ", board";
    for (const RavoletWindow& w : board_) {
        switch (w.prizeKind) {
        case RavoletPrizeCredits:
            line += " c" + std::to_string(w.prize);
            break;
        case RavoletPrizePrisoner:
            line += " p";
            break;
        case RavoletPrizeCollect:
            line += " x";
            break;
        default:
            line += " k";
            break;
        }
    }
    Platform::LogLine(line);
}

// Lays out the fixed windows first, then fills in prizes by index range, then shuffles the prizes.
// The ranges hold only until the shuffle, so anything that relies on them must come before it.
void VideoSlotRavolet::PlaceBoard() {
    for (int i = 0; i < T::WindowCount; ++i) {
        RavoletWindow& w = board_[i];
        w.opened = false;
        w.bars = static_cast<int32_t>(RandomUInt32() % 6u);
        // Seven windows to a row and two rows to a building: window 20 is in building 1, column 6,
        // row 2.
        w.building = i / 14;
        w.x = T::BoardColumnX[i % 7];
        w.y = T::BoardGroupY[i / 7];
    }
    const int32_t totalBet = linesPlayed_ * betPerLine_;
    for (int i = 0; i < T::CreditWindowCount; ++i) {
        // Two named draws fix the order in which the random numbers are used; inside one
        // expression that order could vary.
        const uint32_t first = RandomUInt32();
        const uint32_t second = RandomUInt32();
        board_[i].picture = static_cast<int32_t>(first & 3u);
        board_[i].prizeKind = RavoletPrizeCredits;
        board_[i].prize = T::WindowCreditValues[second % 10u] * totalBet;
    }
    for (int i = T::CollectWindowFirst; i < T::WindowCount; ++i) {
        board_[i].picture = 5;
        board_[i].prizeKind = i < T::KeepSearchingWindowFirst ? RavoletPrizeCollect : RavoletPrizeKeepSearching;
        board_[i].prize = 0;
    }
    // Prisoners overwrite the first credit windows, which is why each escape leaves one credit
    // window fewer. The clamp treats a negative count as none and caps a large one at MaxEscapes.
    const int escapes = std::clamp<int32_t>(escapesDue_, 0, MaxEscapes);
    for (int i = 0; i < escapes; ++i) {
        board_[i].picture = 4;
        board_[i].prizeKind = RavoletPrizePrisoner;
        board_[i].prize = 1;
    }
    // Picture, kind and prize must move together, or a window would show one thing and pay
    // another. Position, bars and building belong to the place on the board and stay. Drawing the
    // same index twice changes nothing.
    for (int swap = 0; swap < T::BoardSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % static_cast<uint32_t>(T::WindowCount);
        const uint32_t b = RandomUInt32() % static_cast<uint32_t>(T::WindowCount);
        std::swap(board_[a].picture, board_[b].picture);
        std::swap(board_[a].prizeKind, board_[b].prizeKind);
        std::swap(board_[a].prize, board_[b].prize);
    }
}

// --- searchlights ---------------------------------------------------------------------------------------------

void VideoSlotRavolet::ResetSearchlights() {
    // Both lights start on the mouse, with angles set to run in opposite directions: the left from
    // 0 to 360, the right from 360 to 0.
    const VarnixPoint mouse = GetMousePosition();
    const uint32_t now = timeGetTime();
    for (int side = 0; side < 2; ++side) {
        RavoletSearchlight& light = searchlights_[side];
        light.centreX = mouse.x;
        light.centreY = mouse.y;
        light.offsetX = light.offsetY = 0.0f;
        light.angle = light.angleStart = side == 0 ? 0.0f : 360.0f;
        light.angleEnd = side == 0 ? 360.0f : 0.0f;
        light.startTime = now;
    }
}

namespace {

// Moves one light along an ellipse round the mouse, one turn every two seconds. The side factor
// mirrors the horizontal offset: at the start the left light is 0.125 left of the mouse and the
// right one 0.125 right of it. The offset comes from the angle stored by the previous update, and
// the new angle is used on the next.
void TurnSearchlight(VideoSlotRavolet::RavoletSearchlight& light, float side, float restartFrom, float restartTo) {
    const VarnixPoint mouse = GetMousePosition();
    const uint32_t now = timeGetTime();
    light.centreX = mouse.x;
    light.centreY = mouse.y;
    const float a = light.angle * (1.0f / 180.0f) * 3.1415f;
    light.offsetX = std::cos(a) * SearchlightHalfWidth * side;
    light.offsetY = std::sin(a) * SearchlightHalfHeight;
    // The exact comparison relies on InterpolateClamped giving angleEnd itself once the turn time
    // is up; a value merely close to it would leave the light stopped there.
    if (light.angle == light.angleEnd) {
        light.angle = light.angleStart = restartFrom;
        light.angleEnd = restartTo;
        light.startTime = now;
    } else {
        light.angle = InterpolateClamped(light.angleStart, light.angleEnd, now - light.startTime, SearchlightTurnMs);
    }
}

} // namespace

void VideoSlotRavolet::UpdateLeftSearchlight() {
    // In step 15 the light is left alone, so it stays on the window where OpenWindow put it.
    if (bonusStep_ != 13 && bonusStep_ != 14) return;
    TurnSearchlight(searchlights_[0], -1.0f, 0.0f, 360.0f);
}

void VideoSlotRavolet::UpdateRightSearchlight() {
    if (bonusStep_ != 13 && bonusStep_ != 14) return;
    TurnSearchlight(searchlights_[1], 1.0f, 360.0f, 0.0f);
}

// --- the frame ------------------------------------------------------------------------------------------------

void VideoSlotRavolet::UpdateBonusGameScreen() {
    if (!bonusRunning_) return;
    // Instant play settles the whole round in this one update, whatever step it has reached.
    if (Insta()) {
        FinishBonusGameAtOnce();
        return;
    }
    UpdateBonusVoice();
    UpdateLeftSearchlight();
    UpdateRightSearchlight();
    switch (bonusStep_) {
    case 13:
        UpdateBonusScroll(false);
        break;
    case 14:
        UpdateBonusPicking();
        break;
    case 15:
        UpdateWindowOpening();
        break;
    // Step 26 has no update of its own: the award waits for a click.
    default:
        break;
    }
}

void VideoSlotRavolet::UpdateBonusVoice() {
    const uint32_t now = timeGetTime();
    // The flag covers the idle lines only. The prisoner line shares voiceFile_ but does not set
    // it, so its end starts no new wait here.
    if (voicePlaying_ && !IsFeatureSoundPlaying(voiceFile_)) {
        voicePlaying_ = false;
        voiceTime_ = now;
        voiceDelay_ = VoiceDelayDraw();
    }
    // Moving the start time along outside picking means the wait counts picking time only, so no
    // idle line comes due during the introduction or an opening.
    if (bonusStep_ != 14) {
        voiceTime_ = now;
        return;
    }
    if (voicePlaying_ || now - voiceTime_ <= voiceDelay_) return;
    voicePlaying_ = true;
    int32_t line = 0;
    // Draws again until the line differs from the last one. StartBonusGame sets lastIdleLine_ to
    // -1, so the first draw of a round is always accepted.
    do {
        line = static_cast<int32_t>(RandomUInt32() % 12u);
    } while (line == lastIdleLine_);
    lastIdleLine_ = line;
    voiceFile_ = VoiceFolder + "RavoletIdle" + std::to_string(line + 1) + ".ogg";
    PlayFeatureSound(voiceFile_);
}

// Serves both the introduction, where the flags run the pan by themselves, and picking, where the
// mouse at the top or bottom edge sets them afresh on each call.
void VideoSlotRavolet::UpdateBonusScroll(bool picking) {
    const uint32_t now = timeGetTime();
    if (picking) {
        const float mouseY = GetMousePosition().y;
        if (mouseY <= ScrollUpEdge) {
            // Restarting the clock as the mouse reaches the edge keeps the first step small; time
            // spent in a step that does not scroll would otherwise be added at once.
            if (!scrollUp_) scrollTime_ = now;
            scrollUp_ = true;
        } else {
            scrollUp_ = false;
        }
        if (mouseY >= ScrollDownEdge) {
            if (!scrollDown_) scrollTime_ = now;
            scrollDown_ = true;
        } else {
            scrollDown_ = false;
        }
    }
    const uint32_t dt = now - scrollTime_;
    // Within the same millisecond there is nothing to move, and scrollTime_ is left as it is so
    // that no time is lost.
    if (dt == 0) return;
    if (scrollDown_) {
        scroll_ += static_cast<float>(dt) * ScrollPerMs;
        if (scroll_ >= 1.0f) {
            scroll_ = 1.0f;
            scrollDown_ = false;
            // The introduction pans back up; picking just stops at the bottom.
            if (!picking) scrollUp_ = true;
        }
    } else if (scrollUp_) {
        scroll_ -= static_cast<float>(dt) * ScrollPerMs;
        // A long frame can overshoot, so the offset is set to the limit itself. With both flags
        // then clear, the introduction is over and the next click starts picking.
        const float top = picking ? 0.0f : IntroScrollBack;
        if (scroll_ <= top) {
            scroll_ = top;
            scrollUp_ = false;
        }
    }
    scrollTime_ = now;
}

// Finds the closed window under a screen point, or -1. The scroll is added to the point to bring
// it into board coordinates, where the window centres are kept.
int VideoSlotRavolet::WindowAt(float x, float y) const {
    const float px = x;
    const float py = y + scroll_;
    for (int i = 0; i < T::WindowCount; ++i) {
        const RavoletWindow& w = board_[i];
        if (w.opened) continue;
        const float screenY = w.y - scroll_;
        // A window counts once its centre is below the top of the screen and its lower edge is on
        // screen; its upper half may still be cut off. A centre at 1.2 fails at scroll 0.33 (0.87
        // + 0.167 is over 1) and passes at 0.5 (0.7 + 0.167). The constant is a shade under a
        // sixth, so a window flush with the bottom passes.
        if (!(screenY > 0.0f) || !(screenY + 0.166665f < 1.0f)) continue;
        if (IsPointInRect(px, py, w.x - WindowHalfWidth, w.y - WindowHalfHeight, 2.0f * WindowHalfWidth,
                          2.0f * WindowHalfHeight))
            return i;
    }
    return -1;
}

void VideoSlotRavolet::RegisterFeatureControls() {
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: what takes a click now. Each scatter on
    // the reels while the scatter pick waits; the prison break's instructions and its award at a
    // click anywhere, and each window not yet opened that shows whole; the chase's busted prisoner
    // at a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    if (featureKind_ == RavoletScatterPick && bonusStep_ == 2) {
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                ControlRegistry::Register(this, "Scatter " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                          textureNames_[TexSymbolFirst + T::SymbolScatter]);
            }
    } else if (featureKind_ == RavoletChase && bonusStep_ == 24) {
        ControlRegistry::Register(this, "Continue", wholeScreen, bustedImage_);
    }
    if (!bonusRunning_) return;
    // The same condition under which ClickBonusRound accepts the click that ends the introduction.
    if (bonusStep_ == 13 && !scrollDown_ && !scrollUp_) {
        ControlRegistry::Register(this, "Continue", wholeScreen, instructionsImage_);
    } else if (bonusStep_ == 14) {
        for (int i = 0; i < T::WindowCount; ++i) {
            const RavoletWindow& w = board_[i];
            const float screenY = w.y - scroll_;
            // This test must match the one in WindowAt, or the list would name windows that take
            // no click or leave out some that do.
            if (w.opened || !(screenY > 0.0f) || !(screenY + 0.166665f < 1.0f)) continue;
            // Control names count windows from 1, while the developer log counts them from 0.
            ControlRegistry::Register(this, "Window " + std::to_string(i + 1),
                                      VarnixRect{w.x - WindowHalfWidth, screenY - WindowHalfHeight,
                                                 2.0f * WindowHalfWidth, 2.0f * WindowHalfHeight},
                                      windowImages_[std::clamp(w.building, 0, 2)]);
        }
    } else if (bonusStep_ == 26) {
        ControlRegistry::Register(this, "Collect", wholeScreen, awardPopImage_);
    }
}

void VideoSlotRavolet::UpdateBonusPicking() {
    // Scrolling comes first so that the hover test uses the board position of this frame.
    UpdateBonusScroll(true);
    const VarnixPoint mouse = GetMousePosition();
    const int hovered = WindowAt(mouse.x, mouse.y);
    // The sound plays on entering a window, not on every frame over it, because selection_ still
    // holds the window hovered on the last update.
    if (hovered >= 0 && hovered != selection_) PlayFeatureSound("Bonus/RavoletMouseOver.ogg");
    selection_ = hovered;
}

// Runs every frame of step 15 and settles the window in selection_ once its fade is over. Each
// prize is added on the same pass that leaves step 15, so it is counted once however many frames
// the window stays up.
void VideoSlotRavolet::UpdateWindowOpening() {
    if (selection_ < 0 || selection_ >= T::WindowCount) return;
    const uint32_t inState = GetTimeInState();
    if (std::min<uint32_t>(WindowFadeSteps, inState / 4) < WindowFadeSteps) return;
    RavoletWindow& w = board_[selection_];
    // prisonerShown_ lets the movie and the voice start once, though this code is reached on every
    // frame after the fade.
    if (!prisonerShown_ && w.prizeKind == RavoletPrizePrisoner) {
        prisonerShown_ = true;
        if (escapedPrisonerMovie_) {
            escapedPrisonerMovie_->ShowFrame(0);
            escapedPrisonerMovie_->Play(false);
        }
        voiceFile_ = VoiceFolder + "RavoletFindPrisoner" + std::to_string((RandomUInt32() & 7u) + 1) + ".ogg";
        PlayFeatureSound(voiceFile_);
    } else if (w.prizeKind != RavoletPrizePrisoner) {
        w.opened = true;
    }
    const uint32_t now = timeGetTime();
    auto backToPicking = [this, now]() {
        bonusStep_ = 14;
        selection_ = -1;
        // Restarts the turn for both lights; otherwise the time spent on the window would count
        // and they would jump towards the end of it.
        searchlights_[0].startTime = searchlights_[1].startTime = now;
    };
    switch (w.prizeKind) {
    case RavoletPrizeCollect:
        bonusStep_ = 26;
        // Applied before the multiplier: with a total bet of 50, nothing found and two prisoners
        // freed, the award is 50 x 3 = 150.
        if (creditsFound_ == 0) creditsFound_ = linesPlayed_ * betPerLine_;
        boardTotal_ = creditsFound_ * multiplier_;
        RestartStateTimer();
        break;
    case RavoletPrizeCredits:
        if (inState < WindowShownMs) break;
        creditsFound_ += w.prize;
        backToPicking();
        break;
    case RavoletPrizeKeepSearching:
        if (inState < WindowShownMs) break;
        backToPicking();
        break;
    case RavoletPrizePrisoner:
        // The movie is advanced here frame by frame and holds the step until it stops, even past
        // the two seconds. Without a movie only the two-second wait applies.
        if (escapedPrisonerMovie_ && escapedPrisonerMovie_->IsPlaying()) {
            escapedPrisonerMovie_->Update();
            break;
        }
        if (inState < WindowShownMs) break;
        w.opened = true;
        multiplier_ += w.prize;
        backToPicking();
        prisonerShown_ = false;
        break;
    default:
        break;
    }
}

// --- clicks ---------------------------------------------------------------------------------------------------

void VideoSlotRavolet::ClickBonusRound() {
    if (!bonusRunning_) return;
    switch (bonusStep_) {
    case 13:
        if (scrollDown_ || scrollUp_) break;
        bonusStep_ = 14;
        selection_ = -1;
        if (developerMode_) Platform::LogLine("Dev Mode: Ravolet board ready for picks");
        break;
    case 14: {
        const VarnixPoint mouse = GetMousePosition();
        // Tests the mouse position at the click itself instead of trusting selection_, which dates
        // from the last update.
        const int hit = WindowAt(mouse.x, mouse.y);
        if (hit >= 0) OpenWindow(hit);
        break;
    }
    case 26:
        // Collecting comes before leaving the screen, so the win is already recorded as owed when
        // the bonus screen ends.
        CollectBonusGame();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// Needs a valid board index; the caller passes only a hit from WindowAt. It starts the opening,
// while the prize itself is added later by UpdateWindowOpening.
void VideoSlotRavolet::OpenWindow(int index) {
    const uint32_t now = timeGetTime();
    // Stops whichever voice is still speaking, idle or prisoner line, and draws a new wait so that
    // an idle line does not follow at once.
    if (!voiceFile_.empty() && IsFeatureSoundPlaying(voiceFile_)) {
        StopFeatureSound(voiceFile_);
        voicePlaying_ = false;
        voiceTime_ = now;
        voiceDelay_ = VoiceDelayDraw();
    }
    bonusStep_ = 15;
    selection_ = index;
    if (developerMode_) Platform::LogLine("Dev Mode: Ravolet window " + std::to_string(index) + " opened");
    const RavoletWindow& w = board_[index];
    for (RavoletSearchlight& light : searchlights_) {
        light.centreX = w.x;
        // The lights are placed in screen coordinates, so the scroll is taken off the window's
        // board position.
        light.centreY = w.y - scroll_;
        light.offsetX = light.offsetY = 0.0f;
    }
    prisonerShown_ = false;
    if (escapedPrisonerMovie_) escapedPrisonerMovie_->ShowFrame(0);
    switch (w.prizeKind) {
    case RavoletPrizeCredits:
        PlayFeatureSound("Bonus/Pickem/RavoletCredits" + std::to_string(CreditSoundFor(w.prize)) + ".ogg");
        break;
    case RavoletPrizePrisoner:
        PlayFeatureSound("Bonus/Pickem/RavoletFindMult.ogg");
        break;
    case RavoletPrizeCollect:
        PlayFeatureSound("Bonus/Pickem/RavoletCollect.ogg");
        break;
    default:
        break;
    }
    // UpdateWindowOpening measures the fade and the showing time from this restart; without it an
    // old time could skip both.
    RestartStateTimer();
}

// Turns boardTotal_ into the owed win. Both ways into step 26 compute that total first, so it must
// be final here. Clearing bonusRunning_ stops further updates and clicks from collecting again.
void VideoSlotRavolet::CollectBonusGame() {
    bonusRunning_ = false;
    bonusStep_ = 0;
    selection_ = -1;
    bonusGameTotal_ = boardTotal_;
    RecordBonusGameRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Ravolet prison break paid " + std::to_string(bonusGameTotal_));
    StopFeatureSound(BonusMusic);
    owedFeatureWin_ = MakeFeatureWin(T::SymbolTowerA);
    featureWinOwed_ = true;
}

void VideoSlotRavolet::FinishBonusGameAtOnce() {
    // The windows opened in board order until a collect, which is taken.
    PlayBonusGameAtOnce();
    StopFeatureSounds();
    EndBonusScreen();
}

// Settles the round without leaving the bonus screen, which FinishBonusGameAtOnce does afterwards.
// With a total bet of 50, windows of 100 credits, a prisoner and then a collect give 100 x 2 =
// 200. From step 26 it goes straight to collecting, and once the round is over it does nothing.
void VideoSlotRavolet::PlayBonusGameAtOnce() {
    if (!bonusRunning_) return;
    // The windows opened from here on are opened in board order: the window being opened first, then
    // every closed window from the lowest index until a collect ends the game.
    auto resolve = [this](int index) {
        RavoletWindow& w = board_[index];
        w.opened = true;
        selection_ = -1;
        prisonerShown_ = false;
        switch (w.prizeKind) {
        case RavoletPrizeCollect:
            if (creditsFound_ == 0) creditsFound_ = linesPlayed_ * betPerLine_;
            boardTotal_ = creditsFound_ * multiplier_;
            bonusStep_ = 26;
            return;
        case RavoletPrizeCredits:
            creditsFound_ += w.prize;
            break;
        case RavoletPrizePrisoner:
            multiplier_ += w.prize;
            break;
        default:
            break;
        }
        bonusStep_ = 14;
    };
    if (bonusStep_ == 13) bonusStep_ = 14;
    // The window being opened may already be marked opened while its prize is still to be added,
    // so the search below would pass over it. Its prize is added only on leaving step 15, so
    // settling it here does not count it twice.
    if (bonusStep_ == 15 && selection_ >= 0 && selection_ < T::WindowCount) resolve(selection_);
    while (bonusStep_ == 14) {
        int next = -1;
        // Each pass marks one more window opened, so the outer loop ends after at most a full
        // board.
        for (int i = 0; i < T::WindowCount && next < 0; ++i)
            if (!board_[i].opened) next = i;
        if (next < 0) {
            // Nothing left to open (no board has that): what was found is collected.
            if (creditsFound_ == 0) creditsFound_ = linesPlayed_ * betPerLine_;
            boardTotal_ = creditsFound_ * multiplier_;
            bonusStep_ = 26;
            break;
        }
        resolve(next);
    }
    if (bonusStep_ == 26) CollectBonusGame();
}
