// VideoSlotOrthelm: the bonus game's rules, input and payout (the statue tiles, then the pots).
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotOrthelmTables;

namespace {

std::string BonusSound(const std::string& name) {
    return std::string(VideoSlotOrthelm::SoundFolder) + "Bonus/" + name;
}

void Shake(unsigned ms, float amplitude) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(ms, amplitude);
}

} // namespace

// The handler made in LoadFeatureAssets is given this function with the machine as context, so the
// cast back relies on that pairing.
void VideoSlotOrthelm::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotOrthelm*>(context)->OnBonusInput(event);
}

// The text is kept in totalMeterText_ even while no meter exists; LoadFeatureAssets builds the
// meter from it later, so a call before loading is not lost.
void VideoSlotOrthelm::SetTotalMeter(int64_t total) {
    totalMeterText_ = std::to_string(total);
    if (totalMeter_) totalMeter_->SetText(totalMeterText_);
}

void VideoSlotOrthelm::SetMultiplierMeter(int32_t multiplier) {
    multiplierMeterText_ = std::to_string(multiplier);
    if (multiplierMeter_) multiplierMeter_->SetText(multiplierMeterText_);
}

// Text and font choice are stored on the element first and passed to the label only if there is
// one. LoadFeatureAssets replays the stored pair when it creates the labels, so dealing before the
// labels exist works.
void VideoSlotOrthelm::SetLabel(OrthelmElement& element, const std::string& text, bool revealedFont) {
    element.labelText = text;
    element.labelRevealedFont = revealedFont;
    if (element.label) {
        element.label->SetFont(revealedFont ? revealedFont_.get() : tileFont_.get());
        element.label->SetText(text);
    }
}

// picked_ is a bare index whose meaning depends on board_: the same number is a tile on the statue
// board and a pot afterwards. With no pick, or an index outside the current board, the result is
// null and callers must test for it.
OrthelmElement* VideoSlotOrthelm::PickedElement() {
    if (picked_ < 0) return nullptr;
    if (board_ == BoardStatue) return picked_ < T::TileCount ? &tiles_[picked_] : nullptr;
    return picked_ < T::PotCount ? &pots_[picked_] : nullptr;
}

// --- set-up ----------------------------------------------------------------------------------------------

void VideoSlotOrthelm::DealTiles() {
    const int64_t totalBet = TotalBet();
    for (OrthelmElement& tile : tiles_) {
        tile.kind = OrthelmElement::KindCredit;
        // Every tile gets a credit value here, whatever kind it is given below. With a total bet
        // of 20 and a drawn multiple of 3 the tile is worth 60.
        tile.value = static_cast<int32_t>(T::TileMultiples[RandomUInt32() % 11] * totalBet);
        tile.frame = 0;
        tile.state = OrthelmElement::StateClosed;
        tile.stateTime = 0;
        tile.finalFrame = 0;
    }
    // The kinds are first laid out in a fixed order: the key on tile 0, the stage tiles next,
    // credits on the rest. The swaps below only move kinds about, so their numbers stay exact.
    tiles_[0].kind = OrthelmElement::KindKey;
    for (int i = 1; i <= T::AngryTileCount; ++i)
        tiles_[i].kind = OrthelmElement::KindStage;
    for (int n = 0; n < 1000; ++n) {
        const uint32_t a = RandomUInt32() % T::TileCount;
        const uint32_t b = RandomUInt32() % T::TileCount;
        // Only the kind moves; the value stays with its position. Drawing the same index twice is
        // a harmless self-swap.
        std::swap(tiles_[a].kind, tiles_[b].kind);
    }
    // Labels are written after the shuffle because the key's text depends on where the key ended
    // up. The tile fonts start at '0' and have eleven glyphs, so ':' (the character after '9') is
    // the last one they hold.
    for (OrthelmElement& tile : tiles_)
        SetLabel(tile, tile.kind == OrthelmElement::KindKey ? "3:" : std::to_string(tile.value), true);
}

void VideoSlotOrthelm::DealPots() {
    const int64_t totalBet = TotalBet();
    for (OrthelmElement& pot : pots_) {
        pot.kind = OrthelmElement::KindCredit;
        pot.value = static_cast<int32_t>(T::PotMultiples[RandomUInt32() % 9] * totalBet);
        pot.frame = 0;
        pot.state = OrthelmElement::StateClosed;
        pot.stateTime = 0;
        pot.finalFrame = 0;
    }
    // Seven pots start as stage pots. Which ones are listed matters little, as the shuffle spreads
    // them, but each index must lie within the shuffled range or that pot would keep its kind for
    // good.
    for (int pot : {0, 1, 2, 3, 4, 6, 7})
        pots_[pot].kind = OrthelmElement::KindStage;
    // Pot 29 stays out of the shuffle: it is always a credit pot.
    for (int n = 0; n < 1000; ++n) {
        const uint32_t a = RandomUInt32() % T::ShuffledPots;
        const uint32_t b = RandomUInt32() % T::ShuffledPots;
        std::swap(pots_[a].kind, pots_[b].kind);
    }
    for (OrthelmElement& pot : pots_)
        SetLabel(pot, std::to_string(pot.value), true);
}

// Resets the state of both boards before dealing, since the pots are dealt now and not when their
// stage opens. The total starts at 0 and the multiplier at 1, so a game without the key pays its
// plain total.
void VideoSlotOrthelm::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (bonusMusic_) bonusMusic_->PlayLooped(100);
    bonusTotal_ = 0;
    multiplier_ = 1;
    bonusGameTotal_ = 0;
    SetMultiplierMeter(1);
    SetTotalMeter(0);
    buttonHeld_ = 0;
    hovered_ = -1;
    tickTime_ = timeGetTime();
    stagesReached_ = 0;
    stageTime_ = 0;
    // Minus one means that no key picture is drawn; frame 0 would already show it on an opened key
    // tile.
    keyFrame_ = -1;
    obeliskFrame_ = 0;
    eyeFrame_ = 0;
    beamStart_ = 0;
    beamProgress_ = 0.0f;
    board_ = BoardStatue;
    subState_ = SubIntroPopUp;
    mummyCounter_ = 0;
    mummiesCracked_ = 0;
    picked_ = -1;
    // With both flags set there is no pick waiting, so ResolvePick and CountPick do nothing until
    // PickTile or PickPot clears them.
    pickResolved_ = pickCounted_ = true;
    keyApplied_ = false;
    bonusRunning_ = true;
    DealTiles();
    DealPots();
    for (int t = 0; t < 12; ++t)
        if (torchMovies_[t]) {
            // Starts the torches out of step with each other: torch 1 begins at frame 5, torch 5
            // at frame 25, and torch 6 is back at frame 0.
            torchMovies_[t]->ShowFrame(5 * t % 30);
            torchMovies_[t]->Play(true);
        }
    if (developerMode_) Platform::LogLine("Dev Mode: Orthelm bonus game opened");
}

// --- input ---------------------------------------------------------------------------------------------

void VideoSlotOrthelm::OnBonusInput(const GUIEvent& event) {
    if (event.controlName != BonusInputName || !bonusRunning_) return;
    // A press only notes that the button is down; whatever the click does happens on release.
    if (event.eventCode == GUIEventLeftPressed) {
        buttonHeld_ = 1;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased) return;
    // The pointer may have left the pressed element since the last frame looked: look again, with
    // the button still held, so that only the element pressed on and still under the pointer counts.
    if (subState_ == SubPicking) UpdateHover();
    buttonHeld_ = 0;
    switch (subState_) {
    case SubIntroPopUp:
        subState_ = SubPicking;
        // Forgets any earlier hover, so the first look at the board starts afresh.
        hovered_ = -1;
        break;
    case SubPicking:
        if (hovered_ < 0) break;
        if (board_ == BoardStatue)
            PickTile(hovered_);
        else
            PickPot(hovered_);
        break;
    case SubEndPopUp:
        FinishBonusGame();
        break;
    default:
        break;
    }
}

// Sets hovered_ to the first closed element whose hit rectangle holds the pointer, or to -1. Where
// rectangles overlap, the lower index wins.
void VideoSlotOrthelm::UpdateHover() {
    const VarnixPoint mouse = GetMousePosition();
    OrthelmElement* elements = board_ == BoardStatue ? tiles_ : pots_;
    const int count = board_ == BoardStatue ? T::TileCount : T::PotCount;
    int found = -1;
    for (int i = 0; i < count; ++i) {
        const OrthelmElement& e = elements[i];
        if (e.state != OrthelmElement::StateClosed) continue;
        if (!IsPointInRect(mouse.x, mouse.y, e.hitX, e.hitY, e.hitW, e.hitH)) continue;
        // While the button is held only the element pressed on can stay hovered.
        if (buttonHeld_ && i != hovered_) continue;
        found = i;
        break;
    }
    // The sound plays only on a change to another element, not on each frame spent over the same
    // one.
    if (found >= 0 && found != hovered_) PlayOwn(mouseOverSound_.get());
    hovered_ = found;
}

// --- picks -----------------------------------------------------------------------------------------------

void VideoSlotOrthelm::PickTile(int index) {
    // Rejects indexes off the board and tiles already opened, so a tile can be picked only once.
    // PlayBonusAtOnce picks through here as well.
    if (index < 0 || index >= T::TileCount || tiles_[index].state != OrthelmElement::StateClosed) return;
    const uint32_t now = timeGetTime();
    OrthelmElement& tile = tiles_[index];
    tile.state = OrthelmElement::StatePicked;
    tile.stateTime = now;
    tickTime_ = now;
    // Tiles are dealt with the revealed font; the picked one changes to the tile font, which sets
    // it apart from those shown at the end.
    SetLabel(tile, tile.labelText, false);
    picked_ = index;
    // Clearing both flags makes the pick pending: ResolvePick will add its value once and
    // CountPick will apply its kind once.
    pickResolved_ = false;
    pickCounted_ = false;
    hovered_ = -1;
    // The key skips the cracking path: the tile stays in StatePicked with frame 0 while keyFrame_
    // runs the key's own animation.
    if (tile.kind == OrthelmElement::KindKey) {
        subState_ = SubKeyAnimation;
        keyFrame_ = 0;
        PlayFile(creditSound_, BonusSound("StatueBonus/OrthelmFindKey.ogg"));
        return;
    }
    subState_ = SubOpening;
    // The kind decides how far the tile breaks. A credit tile stops at a random frame from 2 to 9;
    // a stage tile goes on to 13, the last TileBreak picture loaded.
    tile.finalFrame = tile.kind == OrthelmElement::KindCredit ? static_cast<int32_t>((RandomUInt32() & 7) + 2) : 13;
    const int64_t tb = TotalBet();
    const int64_t v = tile.value;
    // The sound follows the value in units of the total bet. With a bet of 20 and a value of 60,
    // the tests against 40 and 60 fail and 60 < 80 holds, so OrthelmCredits3.ogg plays.
    const char* file = v < 2 * tb   ? "OrthelmCredits1.ogg"
                       : v < 3 * tb ? "OrthelmCredits2.ogg"
                       : v < 4 * tb ? "OrthelmCredits3.ogg"
                       : v < 5 * tb ? "OrthelmCredits4.ogg"
                                    : "OrthelmCredits5.ogg";
    PlayFile(creditSound_, BonusSound(file));
}

void VideoSlotOrthelm::PickPot(int index) {
    if (index < 0 || index >= T::PotCount || pots_[index].state != OrthelmElement::StateClosed) return;
    const uint32_t now = timeGetTime();
    OrthelmElement& pot = pots_[index];
    SetLabel(pot, pot.labelText, false);
    pot.state = OrthelmElement::StatePicked;
    pot.stateTime = now;
    tickTime_ = now;
    subState_ = SubOpening;
    picked_ = index;
    pickResolved_ = false;
    pickCounted_ = false;
    hovered_ = -1;
    // A stage pot breaks through to frame 59, the last one loaded; a credit pot stops at a random
    // frame from 6 to 25. The same number later selects the crack sound.
    pot.finalFrame = pot.kind == OrthelmElement::KindStage ? 59 : static_cast<int32_t>(RandomUInt32() % 20 + 6);
    const int64_t tb = TotalBet();
    // Three bands of the total bet: with a bet of 20, a pot worth 39 plays the first sound, 40 to
    // 59 the second, and 60 or more the third.
    const char* file = pot.value < 2 * tb   ? "OrthelmCredits1.ogg"
                       : pot.value < 3 * tb ? "OrthelmCredits3.ogg"
                                            : "OrthelmCredits5.ogg";
    PlayFile(creditSound_, BonusSound(file));
}

// Adds the pending pick's value to the total exactly once. The flag is set before anything else,
// so the timed update and PlayBonusAtOnce can both call this for one pick without paying it twice.
void VideoSlotOrthelm::ResolvePick() {
    if (pickResolved_) return;
    pickResolved_ = true;
    OrthelmElement* element = PickedElement();
    if (!element) return;
    // The key's own value never counts.
    if (element->kind == OrthelmElement::KindKey && board_ == BoardStatue) return;
    // Stage tiles and stage pots pay their value too; only the key is left out. The multiplier is
    // not applied here but once, in FinishBonusGame.
    bonusTotal_ += element->value;
    SetTotalMeter(bonusTotal_);
    SetLabel(*element, "", false);
}

// Applies what the pick's kind does, once per pick: the key sets the multiplier, a stage element
// moves its board's counter on, and a credit element changes nothing. It is separate from
// ResolvePick because the value is paid before the breaking animation and the kind counts after
// it.
void VideoSlotOrthelm::CountPick() {
    if (pickCounted_) return;
    pickCounted_ = true;
    OrthelmElement* element = PickedElement();
    if (!element) return;
    if (element->kind == OrthelmElement::KindKey && board_ == BoardStatue) {
        ApplyKey();
        return;
    }
    if (element->kind != OrthelmElement::KindStage) return;
    if (board_ == BoardStatue)
        ++stagesReached_;
    else
        ++mummiesCracked_;
}

void VideoSlotOrthelm::ApplyKey() {
    if (keyApplied_) return;
    keyApplied_ = true;
    multiplier_ = 3;
    SetMultiplierMeter(3);
}

// Switches boards but keeps bonusTotal_ and multiplier_, so the pots add to what the tiles paid
// and the key's multiplier covers both. picked_ must be cleared, as the old tile index would now
// name a pot.
void VideoSlotOrthelm::OpenPotStage() {
    board_ = BoardPots;
    subState_ = SubIntroPopUp;
    stagesReached_ = 0;
    picked_ = -1;
    pickResolved_ = pickCounted_ = true;
    hovered_ = -1;
    tickTime_ = timeGetTime();
}

// --- the statue stage ----------------------------------------------------------------------------------

void VideoSlotOrthelm::UpdateStatueStage() {
    const uint32_t now = timeGetTime();
    // The unsigned subtraction stays right when the millisecond clock wraps round to zero.
    const bool tick = now - tickTime_ >= AnimationTickMs;
    switch (subState_) {
    case SubPicking:
        UpdateHover();
        break;
    case SubStageAnimation:
        if (tick) {
            tickTime_ = now;
            ++eyeFrame_;
            // Each stage tile opens the eyes by ten frames, so they rest at 10, 20 and 30. At each
            // rest the game either goes back to picking or ends.
            if (eyeFrame_ % 10 == 0) {
                if (IsStatueFailed()) {
                    // Frame 0 of the key is drawn on any opened key tile, so this shows the player
                    // where the key was once the closed tiles are revealed.
                    keyFrame_ = 0;
                    subState_ = SubEndPopUp;
                    for (OrthelmElement& tile : tiles_)
                        if (tile.state == OrthelmElement::StateClosed) {
                            tile.state = OrthelmElement::StateRevealed;
                            tile.stateTime = now;
                        }
                } else {
                    subState_ = SubPicking;
                    hovered_ = -1;
                }
            }
        }
        break;
    case SubOpening:
        // The picked value is displayed for PickRevealMs before it goes to the total meter and the
        // tile starts to break.
        if (now - tiles_[picked_].stateTime >= PickRevealMs) {
            ResolvePick();
            OrthelmElement& tile = tiles_[picked_];
            tile.state = OrthelmElement::StateAnimating;
            subState_ = SubElementAnimation;
            const char* file = tile.finalFrame < 6    ? "OrthelmTileCrack1.ogg"
                               : tile.finalFrame < 12 ? "OrthelmTileCrack2.ogg"
                                                      : "OrthelmTileCrack3.ogg";
            PlayFile(crackSound_, BonusSound(std::string("StatueBonus/") + file));
        }
        break;
    case SubElementAnimation: {
        OrthelmElement& tile = tiles_[picked_];
        // The loop at the end of this function steps the frame; this state just waits until the
        // tile has reached its final frame.
        if (tile.frame < tile.finalFrame) break;
        const bool angry = tile.kind == OrthelmElement::KindStage;
        // CountPick raises stagesReached_, so the old count is kept to choose the sound: the first
        // stage tile plays entry 0.
        const int before = stagesReached_;
        CountPick();
        if (angry) {
            PlayOwn(eyesSounds_[std::clamp(before, 0, 2)].get());
            stageTime_ = now;
            subState_ = SubStageAnimation;
            Shake(660, 0.003f);
        } else {
            subState_ = SubPicking;
            hovered_ = -1;
            tickTime_ = now;
        }
        break;
    }
    case SubKeyAnimation:
        if (tick) {
            tickTime_ = now;
            if (++keyFrame_ > 60) {
                ResolvePick();
                CountPick();
                // ResolvePick returns early for the key and leaves its label alone, so it is
                // cleared here.
                SetLabel(tiles_[picked_], "", false);
                PlayOwn(obelisksSound_.get());
                keyFrame_ = -1;
                subState_ = SubObelisks;
                // Two timers are needed: obeliskTick_ is renewed at each frame, while tickTime_
                // keeps the moment this state began, which DrawStatueBoard uses to fade the calm
                // background in.
                obeliskTick_ = now;
                tickTime_ = now;
            }
        }
        break;
    case SubObelisks:
        if (now - obeliskTick_ >= AnimationTickMs) {
            obeliskTick_ = now;
            // Both tests look at the frame before it is advanced, so the last pictures stay up for
            // one more tick. From eye frame 20 and obelisk frame 0, the eyes reach 30 on tick 10,
            // the obelisks 29 on tick 29, and tick 30 starts the beams.
            const bool eyesDone = eyeFrame_ + 1 > 30;
            const bool obelisksDone = obeliskFrame_ + 1 > 29;
            eyeFrame_ = std::min(eyeFrame_ + 1, 30);
            obeliskFrame_ = std::min(obeliskFrame_ + 1, 29);
            if (eyesDone && obelisksDone) {
                PlayOwn(laserSound_.get());
                subState_ = SubBeams;
                beamStart_ = now;
                // With the count at zero DrawStatueBoard stops drawing the angry pictures, leaving
                // the plain background under the beams.
                stagesReached_ = 0;
                tickTime_ = now;
            }
        }
        break;
    case SubBeams:
        // The beams take 450 ms to reach full length; 225 ms after the start the progress is 0.5.
        beamProgress_ = std::clamp(static_cast<float>(now - beamStart_) / 450.0f, 0.0f, 1.0f);
        if (beamProgress_ >= 1.0f) {
            subState_ = SubEndDelay;
            tickTime_ = now;
            Shake(1000, 0.01f);
            for (OrthelmElement& tile : tiles_) {
                tile.state = OrthelmElement::StateRevealed;
                tile.stateTime = now;
                tile.finalFrame = 0;
            }
        }
        break;
    case SubEndDelay:
        if (now - tickTime_ >= 2500) {
            subState_ = SubCrossFade;
            tickTime_ = now;
        }
        break;
    case SubCrossFade:
        // The 800 ms match the fade in DrawStatueBoard, so the pot board is fully opaque when it
        // takes over.
        if (now - tickTime_ >= 800) OpenPotStage();
        break;
    default:
        break;
    }
    // Moves each breaking tile on by at most one picture per call and never past finalFrame, which
    // keeps the frame within the loaded pictures.
    for (OrthelmElement& tile : tiles_)
        if (tile.state == OrthelmElement::StateAnimating && now - tile.stateTime > AnimationTickMs) {
            if (tile.frame < tile.finalFrame) ++tile.frame;
            tile.stateTime = now;
        }
}

// --- the pot stage ----------------------------------------------------------------------------------------

void VideoSlotOrthelm::UpdatePotStage() {
    const uint32_t now = timeGetTime();
    switch (subState_) {
    case SubPicking:
        UpdateHover();
        break;
    case SubStageAnimation:
        if (now - tickTime_ >= MummyTickMs) {
            // Counters 0, 5 and 41 are resting points. A stage pot has already stepped the counter
            // off its resting point, so it runs on to the next one; after a credit pot it is still
            // resting and the first tick returns to picking.
            if (mummyCounter_ == 0 || mummyCounter_ == 5 || mummyCounter_ == 41) {
                subState_ = SubPicking;
                hovered_ = -1;
            } else if (mummyCounter_ >= T::MummyLastFrame) {
                subState_ = SubEndDelay;
                Shake(1000, 0.003f);
                // Sets every pot breaking up to frame 25. Pots already past that, such as a stage
                // pot at 59, stay as they are because frames only count upwards.
                for (OrthelmElement& pot : pots_) {
                    pot.state = OrthelmElement::StateAnimating;
                    pot.stateTime = now;
                    pot.finalFrame = 25;
                }
                hovered_ = -1;
            } else {
                ++mummyCounter_;
            }
            tickTime_ = now;
        }
        break;
    case SubOpening:
        if (now - pots_[picked_].stateTime >= PickRevealMs) {
            ResolvePick();
            OrthelmElement& pot = pots_[picked_];
            pot.state = OrthelmElement::StateAnimating;
            pot.stateTime = now;
            subState_ = SubElementAnimation;
            const char* file = pot.finalFrame < 15   ? "OrthelmPotCrack1.ogg"
                               : pot.finalFrame < 29 ? "OrthelmPotCrack2.ogg"
                                                     : "OrthelmPotCrack3.ogg";
            PlayFile(crackSound_, BonusSound(std::string("MummyBonus/") + file));
        }
        break;
    case SubElementAnimation: {
        OrthelmElement& pot = pots_[picked_];
        if (pot.frame < pot.finalFrame) break;
        subState_ = SubStageAnimation;
        if (pot.kind == OrthelmElement::KindStage) {
            // The sound is chosen before CountPick raises mummiesCracked_; the other way round,
            // the first stage pot would play the second sound.
            PlayOwn(mummySounds_[std::clamp(mummiesCracked_, 0, 2)].get());
            CountPick();
            ++mummyCounter_;
            tickTime_ = now;
            Shake(500, 0.001f);
        } else {
            CountPick();
        }
        break;
    }
    case SubEndDelay:
        if (now - tickTime_ >= 2000) {
            subState_ = SubEndPopUp;
            tickTime_ = now;
        }
        break;
    default:
        break;
    }
    for (OrthelmElement& pot : pots_)
        if (pot.state == OrthelmElement::StateAnimating && now - pot.stateTime > AnimationTickMs) {
            if (pot.frame < pot.finalFrame) ++pot.frame;
            pot.stateTime = now;
        }
}

void VideoSlotOrthelm::UpdateBonusGameScreen() {
    // The torches are updated before the bonusRunning_ test, so they keep moving whether or not a
    // game is in progress.
    for (auto& movie : torchMovies_)
        if (movie) movie->Update();
    if (!bonusRunning_) return;
    if (Insta()) {
        PlayOwedFeatureAtOnce();
        return;
    }
    if (board_ == BoardStatue)
        UpdateStatueStage();
    else
        UpdatePotStage();
}

// --- at once and the payout --------------------------------------------------------------------------------

void VideoSlotOrthelm::PlayBonusAtOnce() {
    if (!bonusRunning_) return;
    // The pick under way: its value and its kind count as the shown game would count them.
    ResolvePick();
    CountPick();
    // If the pick under way was the key, its animation is cut short and the pots open at once.
    if (board_ == BoardStatue && keyApplied_) OpenPotStage();
    while (!(board_ == BoardStatue && IsStatueFailed()) && !(board_ == BoardPots && IsMummyAwake())) {
        OrthelmElement* elements = board_ == BoardStatue ? tiles_ : pots_;
        const int count = board_ == BoardStatue ? T::TileCount : T::PotCount;
        int closed = 0;
        for (int i = 0; i < count; ++i)
            if (elements[i].state == OrthelmElement::StateClosed) ++closed;
        // Ends the loop when nothing is left to pick, which also keeps the modulo below from
        // dividing by zero.
        if (closed == 0) break;
        int choice = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(closed));
        int index = 0;
        // Walks to the chosen closed element. With elements 2, 5 and 7 closed and a choice of 1,
        // element 2 lowers the choice to 0 and the walk stops at 5.
        for (; index < count; ++index)
            if (elements[index].state == OrthelmElement::StateClosed && choice-- == 0) break;
        if (board_ == BoardStatue)
            PickTile(index);
        else
            PickPot(index);
        ResolvePick();
        CountPick();
        // The pointer still refers to the board the pick was made on; it is chosen anew at the top
        // of each turn, after a possible change to the pots.
        elements[index].state = OrthelmElement::StateRevealed;
        if (board_ == BoardStatue && keyApplied_) OpenPotStage();
    }
    subState_ = SubEndPopUp;
}

void VideoSlotOrthelm::FinishBonusGame() {
    // Clearing bonusRunning_ straight after this test lets the game pay only once, even if this is
    // called again.
    if (!bonusRunning_) return;
    bonusRunning_ = false;
    picked_ = -1;
    // The multiplier covers the whole total, including values picked before the key was found: 150
    // with the key gives 450.
    bonusGameTotal_ = bonusTotal_ * multiplier_;
    WinRecord record = MakeFeatureWin(T::SymbolBonus);
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    // The win must be in the list before EndBonusScreen runs, as that may evaluate the spin
    // straight away.
    AddWin(record);
    RecordBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Orthelm bonus game paid " + std::to_string(bonusGameTotal_));
    subState_ = SubIdle;
    EndBonusScreen();
    ShowSessionStats();
    if (bonusMusic_) bonusMusic_->Stop();
}

// Hands control back to the reels. If no in-game bonus was triggered, the spin is evaluated now;
// otherwise the evaluation is put off and the wild feature's screen, input and phase are set up
// instead.
void VideoSlotOrthelm::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    if (!CheckInGameBonusTrigger()) {
        EvaluateSpin(true, true);
        return;
    }
    // The wild-reel feature follows; the "Bonus Paid:" record waits in the list for the spin's
    // evaluation at its end.
    EnableGroup(inGameBonusInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
    // The insta-spin plays the feature that follows in the same step, as leaving does: a frame in
    // between would let the screen shake the feature starts take draws before its outcome's.
    if (Insta()) FinishWildFeatureAtOnce();
}
