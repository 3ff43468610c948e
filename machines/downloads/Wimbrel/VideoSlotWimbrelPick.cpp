// VideoSlotWimbrel: the pill and virus pick (the bonus game, screen 3). The player takes a pill for
// the picks, then pops viruses for their credits; the doubler doubles the total.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/MouseCursor.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

namespace T = VideoSlotWimbrelTables;

namespace {

// Shared by the fades of the pills, the boxes and the bonus music.
constexpr uint32_t FadeMs = 750;
constexpr uint32_t DoctorIdleMs = 8000;
constexpr uint32_t DoctorEndIdleMs = 10000;
// The pop movie's frame at which the virus's credits appear.
constexpr int ValueShownFrame = 5;
constexpr float VirusScale = 0.75f;
// The area that reacts to the mouse is 100 by 100 pixels on a 1024 by 768 screen. It does not
// follow the texture's scale, so the enlargement under the mouse leaves it unchanged.
constexpr float VirusBoxW = 100.0f / 1024.0f, VirusBoxH = 100.0f / 768.0f;
// Must stay equal to the box stage 55 gives totalText_ if the value texts are to keep its size.
constexpr float TotalRect[4] = {0.611328f, 0.102865f, 0.361328f, 0.0690104f};
constexpr float BoxCentreX = 0.507812f, BoxCentreY = 0.277344f;

std::string BonusFile(const std::string& name) {
    return std::string(VideoSlotWimbrel::BonusFolder) + name;
}

std::string BonusSound(const std::string& name) {
    return std::string(VideoSlotWimbrel::SoundFolder) + "Bonus/" + name;
}

} // namespace

// Depends on virusKind_, so DealPick has to draw the kind before it asks for a movie.
VarnixBinkVideo* VideoSlotWimbrel::IdleMovie(int virus) const {
    return idleMovies_[virusKind_][virus].get();
}

VarnixBinkVideo* VideoSlotWimbrel::PopMovie(int virus) const {
    return popMovies_[virusKind_][virus].get();
}

// The pick waits for the doctor to fall silent before it moves from the pills to the viruses and
// from the viruses to the end box.
bool VideoSlotWimbrel::IsDoctorTalking() const {
    return doctorMovie_ && doctorMovie_->IsPlaying();
}

// Opens the pick on screen. Its random numbers are drawn in a fixed order: the deal, one pop sound
// for each virus, then the doctor's clip. PlayPickAtOnce repeats that order without a screen, so a
// draw added, removed or moved here needs the same change there.
void VideoSlotWimbrel::StartBonusGame() {
    VideoSlotMachine::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // The deal comes first because the pill texts below show the values it has shuffled.
    DealPick(true);
    for (int p = 0; p < T::PillCount; ++p) {
        // A pill's rectangle is left, top, width and height, while textures are placed by their
        // centre: a left of 0.2 and a width of 0.1 give 0.25.
        const float cx = T::PillRects[p][0] + T::PillRects[p][2] / 2.0f;
        const float cy = T::PillRects[p][1] + T::PillRects[p][3] / 2.0f;
        pills_[p] = VarnixMovingTexture();
        pills_[p].SetPosition(cx, cy);
        pills_[p].SetTexture(BonusFile("Pills/Pill" + std::to_string(p + 1) + ".png"));
        pills_[p].FadeFromTo(0.0f, 1.0f, FadeMs);
        // The number is set now but stays invisible at alpha 0 until TakePill pulses it into view.
        if (pillNumberTexts_[p]) {
            pillNumberTexts_[p]->SetText(std::to_string(pillValues_[p]));
            pillNumberTexts_[p]->SetFont(pillFontGrey_.get());
        }
        pillNumbers_[p] = VarnixMovingTexture();
        pillNumbers_[p].SetPosition(cx, cy);
        pillNumbers_[p].SetTextArea(pillNumberTexts_[p].get());
        pillNumbers_[p].SetAlpha(0.0f);
    }
    selectBox_ = VarnixMovingTexture();
    selectBox_.SetPosition(BoxCentreX, BoxCentreY);
    selectBox_.SetTexture(BonusFile("SelectPillBox.png"));
    selectBox_.FadeFromTo(0.0f, 1.0f, FadeMs);
    hoveredPill_ = -1;
    hoveredVirus_ = -1;
    endBox_ = VarnixMovingTexture();
    endBox_.SetPosition(BoxCentreX, BoxCentreY);
    endBox_.SetTexture(BonusFile("EndBox.png"));
    endBox_.SetAlpha(0.0f);
    // Each virus gets its own sample, one of ten variants, opened ahead so that it is ready when
    // the virus pops and overlapping pops do not share a sample.
    for (auto& pop : sounds_.virusPop) {
        pop = std::make_unique<VarnixSample>();
        pop->OpenStreamString(BonusSound("WimbrelVirusPop" + std::to_string(1 + RandomUInt32() % 10) + ".ogg"),
                              SoundGroupEffects);
    }
    PlayDoctorClip(0);
    lastDoctorTime_ = Now();
    if (twoXMovie_) {
        twoXMovie_->ShowFrame(0);
        twoXMovie_->Play(true);
    }
    // The bonus music takes the place of the free-spin music; FinishPick swaps them back.
    if (inFreeSpins_) StopFreeSpinMusic();
    if (sounds_.bonusMusic) sounds_.bonusMusic->FadeIn(static_cast<int>(FadeMs), 100, FadeInPlayLooped);
}

// Prepares a fresh pick for both ways of playing it. The onScreen flag decides just whether the
// idle movies are shown and played; the random draws are the same either way, so both ways use up
// the same numbers.
void VideoSlotWimbrel::DealPick(bool onScreen) {
    bonusGameTotal_ = 0;
    pickTotal_ = 0;
    doubled_ = 0;
    pickState_ = PickChoosePill;
    ClearVirusValues();
    picksRemaining_ = 0;
    // The tier follows the Bonus symbols in view; fewer than three keep the pills as they were.
    const int bonusSymbols = CountSymbolOnReels(T::SymbolBonus, false);
    multiplier_ = 1;
    if (bonusSymbols >= 3) {
        // Three symbols give tier 0, four give tier 1, and five or more give tier 2, which keeps
        // the index within the tables.
        const int tier = std::min(bonusSymbols, 5) - 3;
        for (int p = 0; p < T::PillCount; ++p)
            pillValues_[p] = T::TierPicks[tier][p];
        multiplier_ = T::TierMultiplier[tier];
    }
    virusCount_ = T::VirusCount;
    picksAllowed_ = 0;
    picksUsed_ = 0;
    // One kind is drawn for the whole pick, and it must be set before the loop below uses
    // IdleMovie.
    virusKind_ = static_cast<int32_t>(RandomUInt32() % T::VirusKinds);
    doublerIndex_ = static_cast<int32_t>(RandomUInt32() % T::VirusCount);
    const uint32_t now = Now();
    for (int i = 0; i < T::VirusCount; ++i) {
        VirusRecord& v = viruses_[i];
        v.kind = virusKind_;
        v.index = i;
        v.lastTick = now;
        // A period of 150 to 199 ms, drawn for each virus so that they do not all step in the same
        // frame.
        v.tickPeriod = 150 + static_cast<int32_t>(RandomUInt32() % 50);
        v.spare = 0;
        v.state = VirusAlive;
        // Once or twice the total bet, times the tier's multiplier. With a total bet of 30 and a
        // multiplier of 2 the value is 60 or 120.
        v.value = static_cast<int32_t>((1 + (RandomUInt32() & 1)) * static_cast<uint32_t>(TotalBet()) *
                                       static_cast<uint32_t>(multiplier_));
        // The doubler is given a value like the others so that the draws stay equal, but that
        // value does not enter the total.
        v.doubler = i == doublerIndex_ ? 1 : 0;
        v.valueShown = 0;
        v.popDelay = 0;
        v.pickTime = 0;
        v.texture = VarnixMovingTexture();
        v.texture.SetAlpha(1.0f);
        v.texture.SetPosition(T::Viruses[i].x, T::Viruses[i].y);
        v.texture.SetBinkVideo(IdleMovie(i));
        v.texture.SetScale(VirusScale);
        // The idle movie's first frame is drawn whether the pick shows or is played at once.
        if (VarnixBinkVideo* idle = IdleMovie(i)) {
            // A movie that reports no frames uses frame 0 without a draw, since a remainder by
            // zero is undefined.
            const int frames = idle->GetFrameCount();
            const int frame = frames > 0 ? static_cast<int>(RandomUInt32() % static_cast<uint32_t>(frames)) : 0;
            if (onScreen) {
                idle->ShowFrame(frame);
                idle->Play(true);
            }
        }
    }
    // A hundred random swaps shuffle the pills in place. The set of values stays the same and only
    // their places change; when both indexes are equal the swap does nothing.
    for (int n = 0; n < 100; ++n) {
        const int g = static_cast<int>(RandomUInt32() % T::PillCount);
        const int h = static_cast<int>(RandomUInt32() % T::PillCount);
        std::swap(pillValues_[g], pillValues_[h]);
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wimbrel bonus triggered: " + std::to_string(bonusSymbols) + " Bonus symbols");
}

// Runs the pick frame by frame. The state goes from PickChoosePill to PickPillChosen by a click,
// to PickViruses once the numbers have been shown, to PickFinished once everything has settled,
// and a last click in OnBonusClick ends it. Values and textures are updated before the state is
// examined, so the tests below see this frame's positions and fades.
void VideoSlotWimbrel::UpdateBonusGameScreen() {
    // The developer's insta-spin and auto play take a pill and pop viruses at random, and the pick
    // ends at once.
    if (developerMode_ && (instaSpin_ || autoPlay_) && pickState_ != PickIdle) {
        // The call ends the bonus and may already have moved on to another screen, so nothing
        // below may run in this frame.
        PlayPickOutAtOnce();
        return;
    }
    // Comes before the total is worked out, so credits that settle in this frame are included.
    const int busy = UpdateVirusValues();
    bonusGameTotal_ = doubled_ ? pickTotal_ * 2 : pickTotal_;
    for (auto& kind : idleMovies_)
        for (auto& movie : kind)
            if (movie) movie->Update();
    for (auto& kind : popMovies_)
        for (auto& movie : kind)
            if (movie) movie->Update();
    for (VirusRecord& v : viruses_)
        v.texture.Update();
    endBox_.Update();
    selectBox_.Update();
    int revealing = 0;
    for (int p = 0; p < T::PillCount; ++p) {
        pills_[p].Update();
        // Asked before the update, so a number whose pulse ends in this very frame still holds the
        // state back until the next one.
        if (pillNumbers_[p].IsAnimating()) ++revealing;
        pillNumbers_[p].Update();
    }
    const uint32_t now = Now();
    if (doctorMovie_) doctorMovie_->Update();
    if (twoXMovie_) twoXMovie_->Update();
    // Talking keeps pushing the time forward, so the idle waits below count from the end of the
    // doctor's last words.
    if (IsDoctorTalking()) lastDoctorTime_ = now;

    const VarnixPoint mouse = GetMousePosition();
    switch (pickState_) {
    case PickChoosePill: {
        // Pills do not react until the box has fully faded in. OnBonusClick and
        // RegisterPickControls make the same test, and the three should stay in step.
        if (selectBox_.GetAlpha() < 1.0f) break;
        const int hovered = FindPillAt(mouse);
        // Work is done only when the hovered pill changes. Each enlargement by 0.1 is thus undone
        // by one reduction of 0.1, and the sound plays once for each entry.
        if (hovered != hoveredPill_) {
            if (hoveredPill_ >= 0) {
                pills_[hoveredPill_].SetTexture(BonusFile("Pills/Pill" + std::to_string(hoveredPill_ + 1) + ".png"));
                pills_[hoveredPill_].SetScale(pills_[hoveredPill_].GetScale() - 0.1f);
            }
            if (hovered >= 0) {
                PlayOwn(sounds_.mouseOver.get(), "Bonus/WimbrelMouseOver.ogg");
                pills_[hovered].SetTexture(BonusFile("Pills/Pill" + std::to_string(hovered + 1) + "MO.png"));
                pills_[hovered].SetScale(pills_[hovered].GetScale() + 0.1f);
            }
            hoveredPill_ = hovered;
        }
        break;
    }
    case PickPillChosen:
        // Waits until every pill's number has finished its pulse and the doctor is silent, then
        // fades the pills away to uncover the viruses.
        if (revealing == 0 && !IsDoctorTalking()) {
            pickState_ = PickViruses;
            PlayDoctorClip(4);
            for (auto& pill : pills_)
                pill.FadeFromTo(pill.GetAlpha(), 0.0f, 500);
            selectBox_.FadeFromTo(selectBox_.GetAlpha(), 0.0f, 500);
        }
        break;
    case PickViruses: {
        int popping = 0, gone = 0;
        for (const VirusRecord& v : viruses_) {
            // Each comparison adds 1 or 0, so these are counts of the viruses in the two states.
            popping += v.state == VirusPopping;
            gone += v.state == VirusGone;
        }
        const bool settled = busy == 0 && !IsDoctorTalking();
        // The pick ends when the picks are spent and no pop is still running, or earlier when
        // every virus is gone with picks left over. Either way no value may still be in motion and
        // the doctor must be silent.
        if (settled && ((popping == 0 && picksUsed_ == picksAllowed_) || gone == T::VirusCount)) {
            pickState_ = PickFinished;
            // Because nothing is busy here, a popped doubler has already set doubled_, so the
            // choice of box is final.
            if (doubled_) endBox_.SetTexture(BonusFile("EndBox2X.png"));
            endBox_.SetPosition(BoxCentreX, BoxCentreY);
            endBox_.FadeFromTo(0.0f, 1.0f, FadeMs);
            PlayDoctorClip(7);
            break;
        }
        if (now - lastDoctorTime_ > DoctorIdleMs && !IsDoctorTalking()) {
            PlayDoctorClip(5);
            lastDoctorTime_ = now;
        }
        const int hovered = FindVirusAt(mouse);
        for (VirusRecord& v : viruses_) {
            // Each virus is handled at its own pace. A virus with a period of 150 ms is skipped
            // until more than 150 ms have passed since its last tick.
            if (now - v.lastTick <= static_cast<uint32_t>(v.tickPeriod)) continue;
            v.lastTick = now;
            if (v.state != VirusPopping) continue;
            VarnixBinkVideo* pop = PopMovie(v.index);
            // A delay above zero marks a virus caught in a chain that still waits for its turn.
            // Its pop starts when the delay has passed, and setting the delay to 0 sends the next
            // tick to the movie checks below.
            if (v.popDelay != 0) {
                if (now - v.pickTime > v.popDelay) {
                    v.popDelay = 0;
                    if (pop) {
                        pop->Stop();
                        pop->ShowFrame(0);
                        pop->Play(false);
                    }
                    v.texture.SetAlpha(1.0f);
                    v.texture.SetBinkVideo(pop);
                    PlayOwn(sounds_.virusPop[v.index].get(), "Bonus/WimbrelVirusPop.ogg");
                }
                continue;
            }
            // A pop movie that cannot show the value's frame shows it as it ends.
            if (!v.valueShown && MovieReachedFrameOrStopped(pop, ValueShownFrame)) {
                // From here the credits belong to the value item. SettlePickValues relies on this
                // mark so as not to count them a second time.
                v.valueShown = 1;
                ShowVirusValue(v.texture.x, v.texture.y, v.doubler != 0, v.value);
            } else if (!pop || !pop->IsPlaying()) {
                // Reached on a later tick than the one that showed the value, so even a movie that
                // stopped early shows its credits before the virus goes.
                v.state = VirusGone;
                v.texture.SetAlpha(0.0f);
            }
        }
        // A virus that pops is no longer found by FindVirusAt, so its enlargement is undone here
        // even when the mouse stays still.
        if (hovered != hoveredVirus_) {
            if (hoveredVirus_ >= 0) viruses_[hoveredVirus_].texture.SetScale(viruses_[hoveredVirus_].texture.GetScale() - 0.1f);
            if (hovered >= 0) {
                PlayOwn(sounds_.mouseOver.get(), "Bonus/WimbrelMouseOver.ogg");
                viruses_[hovered].texture.SetScale(viruses_[hovered].texture.GetScale() + 0.1f);
            }
            hoveredVirus_ = hovered;
        }
        break;
    }
    case PickFinished:
        if (now - lastDoctorTime_ > DoctorEndIdleMs && !IsDoctorTalking()) {
            PlayDoctorClip(8);
            lastDoctorTime_ = now;
        }
        break;
    default:
        break;
    }
}

int VideoSlotWimbrel::FindPillAt(const VarnixPoint& p) const {
    for (int pill = 0; pill < T::PillCount; ++pill)
        if (IsPointInRect(p.x, p.y, T::PillRects[pill][0], T::PillRects[pill][1], T::PillRects[pill][2],
                          T::PillRects[pill][3]))
            return pill;
    return -1;
}

// Viruses already popping or gone are passed over, so they can be neither hovered nor picked. The
// result is the virus's index, or -1 when none is hit.
int VideoSlotWimbrel::FindVirusAt(const VarnixPoint& p) const {
    for (int i = 0; i < T::VirusCount; ++i) {
        if (viruses_[i].state != VirusAlive) continue;
        if (IsPointInRect(p.x, p.y, T::Viruses[i].x - VirusBoxW / 2.0f, T::Viruses[i].y - VirusBoxH / 2.0f, VirusBoxW,
                          VirusBoxH))
            return i;
    }
    return -1;
}

// The context is the machine itself, as handed to SetCallback in LoadBonusStep.
void VideoSlotWimbrel::BonusInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotWimbrel*>(context)) machine->OnBonusClick(event);
}

// Acts when the left button is released and finds the target from the mouse position at that
// moment. In PickPillChosen a click does nothing, so a second pill cannot be taken.
void VideoSlotWimbrel::OnBonusClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (pickState_) {
    case PickChoosePill: {
        if (selectBox_.GetAlpha() < 1.0f) return;
        const int chosen = FindPillAt(mouse);
        if (chosen < 0) return;
        TakePill(chosen, true);
        break;
    }
    case PickViruses: {
        // Once the picks are spent, clicks are ignored while the last chain finishes popping.
        if (picksAllowed_ <= picksUsed_) return;
        const int virus = FindVirusAt(mouse);
        if (virus < 0) return;
        if (doctorMovie_ && doctorMovie_->IsPlaying()) doctorMovie_->Stop();
        // The two counters move together, so used plus remaining equals the allowed picks for as
        // long as the pick runs.
        --picksRemaining_;
        ++picksUsed_;
        // With the last pick spent, the cursor drops the pill image that TakePill gave it.
        if (picksRemaining_ <= 0)
            if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
        // The clicked virus pops without delay, and the chain it sets off costs no further picks.
        PopVirus(virus, T::ChainChance, 0, true);
        PlayDoctorClip(6);
        lastDoctorTime_ = Now();
        break;
    }
    case PickFinished:
        FinishPick();
        break;
    default:
        break;
    }
}

// Turns the chosen pill's value into the number of picks. Played at once, it stops after the
// counters are set; on screen it goes on to show all the numbers, and UpdateBonusGameScreen waits
// for them.
void VideoSlotWimbrel::TakePill(int chosen, bool onScreen) {
    pickState_ = PickPillChosen;
    picksRemaining_ = picksAllowed_ = pillValues_[chosen];
    if (developerMode_)
        Platform::LogLine("Dev Mode: Wimbrel pill picked: " + std::to_string(picksAllowed_) + " picks");
    if (!onScreen) return;
    // Pills of six picks and more play the sound of five.
    const int sound = std::clamp(picksAllowed_, 1, 5);
    // Samples count from 0 and files from 1: seven picks are clamped to 5 and play picks[4] under
    // the name WimbrelPicks5.ogg.
    PlayOwn(sounds_.picks[sound - 1].get(), "Bonus/WimbrelPicks" + std::to_string(sound) + ".ogg");
    for (int p = 0; p < T::PillCount; ++p) {
        if (p == chosen) {
            if (pillNumberTexts_[p]) pillNumberTexts_[p]->SetFont(pillFont_.get());
            // Takes back the enlargement the pill got under the mouse.
            pills_[p].SetScale(1.0f);
            pillNumbers_[p].PulseAlpha(0.0f, 1.0f, 500, 1500, 750, false, 1);
        } else {
            if (pillNumberTexts_[p]) pillNumberTexts_[p]->SetFont(pillFontGrey_.get());
            pillNumbers_[p].PulseAlpha(0.0f, 1.0f, 1000, 1000, 750, false, 1);
        }
    }
    // The cursor takes the look of the chosen pill, with the hotspot and size from that pill's row
    // in the table.
    if (MouseCursor* cursor = GetMouseCursor()) {
        cursor->SetTexture(BonusFile("Pill" + std::to_string(chosen + 1) + "Mouse.png"));
        cursor->SetHotspot(T::PillCursors[chosen][0], T::PillCursors[chosen][1]);
        cursor->SetSize(T::PillCursors[chosen][2], T::PillCursors[chosen][3]);
    }
    PlayDoctorClip(1);
}

// Pops a virus and spreads to its neighbours by calling itself. The whole chain is decided in this
// one call; on screen, the delays then spread the pops over time.
void VideoSlotWimbrel::PopVirus(int virus, float chance, uint32_t delay, bool onScreen) {
    VirusRecord& v = viruses_[virus];
    // Must be set before the neighbours are visited. Two neighbours would otherwise find each
    // other alive and call each other without end.
    v.state = VirusPopping;
    // The clicked virus starts its movie here. A chained one has a delay, and
    // UpdateBonusGameScreen starts it when its turn comes.
    if (onScreen && delay == 0) {
        VarnixBinkVideo* pop = PopMovie(virus);
        if (pop) {
            pop->Stop();
            pop->ShowFrame(0);
            pop->Play(false);
        }
        v.texture.SetAlpha(1.0f);
        v.texture.SetBinkVideo(pop);
        if (v.doubler)
            PlayOwn(sounds_.twoX.get(), "Bonus/Wimbrel2X.ogg");
        else
            PlayOwn(sounds_.virusPop[virus].get(), "Bonus/WimbrelVirusPop.ogg");
    }
    const uint32_t now = Now();
    v.lastTick = now;
    v.popDelay = delay;
    v.pickTime = now;
    // Each alive neighbour in turn may pop a ring later, and its neighbours with it (depth first).
    for (int32_t neighbour : T::Viruses[virus].neighbours) {
        // A negative entry stands for no neighbour. Viruses that are not alive are passed over
        // without a draw, so the quantity of random numbers depends on how the chain runs.
        if (neighbour < 0 || viruses_[neighbour].state != VirusAlive) continue;
        const uint32_t r = RandomUInt32() % 100;
        // The draw of 0 to 99 is scaled to 0.00 to 0.99. With a chance of 0.5, a draw of 30 gives
        // 0.3 and pops the neighbour, while 70 gives 0.7 and spares it. Each ring adds one
        // ChainDelayMs, so a virus two steps away waits twice that long.
        if (chance > static_cast<float>(r) * 0.01f) PopVirus(neighbour, chance, delay + T::ChainDelayMs, onScreen);
    }
}

// Puts a popped virus's credits on screen as an item at stage 1. Nothing is added to the total
// yet; UpdateVirusValues does that after the value has faded in.
void VideoSlotWimbrel::ShowVirusValue(float x, float y, bool doubler, int32_t value) {
    VirusValueItem item;
    item.stage = 1;
    item.value = value;
    item.doubler = doubler ? 1 : 0;
    item.created = Now();
    item.delay = 0;
    // The text lives on the heap and the item owns it. The bare pointer given to the texture below
    // therefore stays valid when the item is moved into the list and when the list grows.
    item.text = std::make_unique<VarnixTextArea>();
    item.text->Create(TotalRect[0], TotalRect[1], TotalRect[2], TotalRect[3]);
    item.text->SetFont(pillFont_.get());
    item.text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    item.text->SetText(std::to_string(value));
    // The doubler shows the 2X movie in place of its number, as its value is not paid.
    if (doubler) {
        item.texture.SetBinkVideo(twoXMovie_.get());
        item.texture.SetScale(1.0f);
    } else {
        item.texture.SetTextArea(item.text.get());
        item.texture.SetScale(0.75f);
    }
    item.texture.SetPosition(x, y);
    item.texture.SetAlpha(0.0f);
    virusValues_.push_back(std::move(item));
    const int n = static_cast<int>(RandomUInt32() % 5);
    PlayOwn(sounds_.credits[n].get(), "Bonus/WimbrelCredits" + std::to_string(n + 1) + ".ogg");
}

// Takes each value through its stages: 1 waits for the delay, 2 fades in, 3 adds the credits and 5
// is done. The result is above zero while any value is unfinished. An item can count twice in a
// frame, so just the difference between zero and not zero has a meaning.
int VideoSlotWimbrel::UpdateVirusValues() {
    int busy = 0;
    const uint32_t now = Now();
    for (VirusValueItem& item : virusValues_) {
        if (item.texture.IsAnimating()) ++busy;
        item.texture.Update();
        switch (item.stage) {
        case 1:
            ++busy;
            if (now - item.created > item.delay) {
                item.stage = 2;
                item.texture.FadeFromTo(0.0f, 1.0f, 500);
            }
            break;
        case 2:
            ++busy;
            if (!item.texture.IsAnimating()) item.stage = 3;
            break;
        case 3:
            ++busy;
            if (!item.texture.IsAnimating()) {
                // The stage changes together with the adding, so each value counts once;
                // SettlePickValues skips items at stage 5 for the same reason.
                item.stage = 5;
                // The doubler's own value is never added: it doubles the whole total instead.
                if (item.doubler)
                    doubled_ = 1;
                else
                    pickTotal_ += item.value;
            }
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotWimbrel::DrawVirusValues() {
    for (VirusValueItem& item : virusValues_)
        item.texture.Draw();
}

// Values not yet added are lost with their items, so the total has to be settled or reset around
// this call.
void VideoSlotWimbrel::ClearVirusValues() {
    virusValues_.clear();
}

void VideoSlotWimbrel::DeleteVirusValues() {
    virusValues_.clear();
}

// Plays one of the doctor's clips with its voice. The number drawn is used for both names, which
// keeps picture and speech together. An unknown kind returns early and leaves the running clip
// alone.
void VideoSlotWimbrel::PlayDoctorClip(int kind) {
    std::string clip, voice;
    switch (kind) {
    case 0: {
        const std::string n = std::to_string(1 + RandomUInt32() % 3);
        clip = "Dr_PickPill" + n;
        voice = "DRPickPill" + n;
        break;
    }
    case 1: {
        // The lowest two bits give 0 to 3, so the clip's number runs from 1 to 4.
        const std::string n = std::to_string(1 + (RandomUInt32() & 3));
        clip = "Dr_PillComment" + n;
        voice = "DRPillComment" + n;
        break;
    }
    case 4: {
        const std::string n = std::to_string(1 + (RandomUInt32() & 1));
        clip = "Dr_PickVirus" + n;
        voice = "DRPickVirus" + n;
        break;
    }
    case 5:
        clip = "Dr_PickIdle";
        voice = "DRPickIdle";
        break;
    case 6: {
        const std::string n = std::to_string(1 + RandomUInt32() % 7);
        clip = "Dr_VirusComment" + n;
        voice = "DRVirusComment" + n;
        break;
    }
    case 7: {
        const std::string n = std::to_string(1 + RandomUInt32() % 6);
        clip = "Dr_EndBonus" + n;
        voice = "DREndBonus" + n;
        break;
    }
    case 8: {
        const std::string n = std::to_string(1 + (RandomUInt32() & 1));
        clip = "Dr_EndIdle" + n;
        voice = "DREndIdle" + n;
        break;
    }
    default:
        return;
    }
    doctorClip_ = clip;
    // Every clip uses the same texture name. The assignment destroys the old movie before the new
    // one is opened under that name.
    doctorMovie_ = std::make_unique<VarnixBinkVideo>();
    doctorMovie_->Open(BonusFile("WimbrelNoSound/" + clip + ".bik"), "DoctorBonusBink", true);
    doctorMovie_->ShowFrame(0);
    doctorMovie_->Play(false);
    // Cut off first, so that a clip without a voice file does not run with the previous clip's
    // speech.
    sounds_.doctorVoice.reset();
    // A clip without its voice file plays silent.
    const std::string voiceFile = BonusSound("DoctorVoice/" + voice + ".ogg");
    // Opened just to see whether the file is there, and closed again before PlayFresh plays it.
    if (std::FILE* f = std::fopen(voiceFile.c_str(), "rb")) {
        std::fclose(f);
        PlayFresh(sounds_.doctorVoice, voiceFile);
    }
}

// Brings the total to its final state without waiting for animations. Credits can be pending in
// two places: in value items that have not reached stage 5, and in viruses still popping whose
// value has not been shown. A virus with valueShown set already has an item, so the two loops do
// not overlap.
void VideoSlotWimbrel::SettlePickValues() {
    for (VirusValueItem& item : virusValues_) {
        if (item.stage == 5) continue;
        // Marked as done, so that a later call would not add the value again.
        item.stage = 5;
        if (item.doubler)
            doubled_ = 1;
        else
            pickTotal_ += item.value;
    }
    for (VirusRecord& v : viruses_) {
        if (v.state != VirusPopping || v.valueShown) continue;
        v.valueShown = 1;
        if (v.doubler)
            doubled_ = 1;
        else
            pickTotal_ += v.value;
    }
}

// Ends a pick that was played on screen. The total is closed before the win record is made, and
// the change of screen comes last because it can start the walk straight away.
void VideoSlotWimbrel::FinishPick() {
    CloseDealtPick();
    if (inFreeSpins_) StartFreeSpinMusic();
    if (sounds_.bonusMusic) sounds_.bonusMusic->FadeOut(static_cast<int>(FadeMs), sounds_.bonusMusic->GetVolume(), FadeEndStop);
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    // When the walk follows, EndBonusScreen clears the win list. A copy of the record is kept
    // here, and FinishWalk puts it back.
    if (CheckInGameBonusTrigger()) {
        savedBonusWin_ = MakeFeatureWin(T::SymbolBonus);
        savedBonusWinPending_ = 1;
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Wimbrel bonus paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

// The part of the ending that both ways of playing share. The total must be final by now, since
// the value items are destroyed here.
void VideoSlotWimbrel::CloseDealtPick() {
    pickState_ = PickIdle;
    // With a pick total of 450, the bonus pays 900 when the doubler was popped and 450 otherwise.
    bonusGameTotal_ = doubled_ ? pickTotal_ * 2 : pickTotal_;
    DeleteVirusValues();
    // The picks end with the bonus, also when every virus popped before they ran out.
    picksRemaining_ = 0;
    bonusPlayed_ = 1;
}

// Plays whatever is left of the pick. It can start in the middle of one: a pill is drawn only if
// none was taken, and picks already used stay used.
void VideoSlotWimbrel::PlayPicksAtOnce() {
    if (pickState_ == PickChoosePill) TakePill(static_cast<int>(RandomUInt32() % T::PillCount), false);
    while (picksUsed_ < picksAllowed_) {
        int alive = 0;
        for (const VirusRecord& v : viruses_)
            alive += v.state == VirusAlive;
        // A chain can clear every virus while picks remain. Leaving here also avoids a remainder
        // by zero below.
        if (alive == 0) break;
        // The n-th virus still alive, counted in the stomach's order.
        int nth = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(alive));
        int virus = 0;
        // Viruses no longer alive are stepped over without lowering nth. If viruses 0 and 2 are
        // gone and nth is 1, virus 1 uses up the count and virus 3 is taken. As nth is below the
        // number alive, the search stops within the array.
        while (viruses_[virus].state != VirusAlive || nth-- > 0)
            ++virus;
        --picksRemaining_;
        ++picksUsed_;
        PopVirus(virus, T::ChainChance, 0, false);
    }
    // Nothing was shown for these pops, so their credits are gathered here in one go.
    SettlePickValues();
}

// For a pick whose screen is already open, which is why it ends through FinishPick and leaves that
// screen.
void VideoSlotWimbrel::PlayPickOutAtOnce() {
    PlayPicksAtOnce();
    FinishPick();
}

// Plays a whole pick that has no screen, as a free spin played at once needs. It closes the pick
// and records the round itself, without the music, cursor and screen changes of FinishPick.
void VideoSlotWimbrel::PlayPickAtOnce() {
    DealPick(false);
    // The pick's screen opening draws the viruses' pop sounds and the doctor's first clip.
    for (size_t i = 0; i < std::size(sounds_.virusPop); ++i)
        RandomUInt32();
    RandomUInt32();
    PlayPicksAtOnce();
    CloseDealtPick();
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Wimbrel bonus paid " + std::to_string(bonusGameTotal_));
}

// Leaves the pick in one of two ways: back through the base class outside free spins, or straight
// into the walk inside them.
void VideoSlotWimbrel::EndBonusScreen() {
    if (!inFreeSpins_) {
        // A round of free spins that ended with a pick still due left its record waiting, and it
        // joins the list now.
        if (savedFreeSpinWinPending_) {
            savedFreeSpinWinPending_ = 0;
            AddWin(savedFreeSpinWin_);
        }
        VideoSlotMachine::EndBonusScreen();
        return;
    }
    // Inside free spins the spin goes straight on to its walk; the pick's record waits for it.
    EnableGroup(bonusGameInput_.get(), false);
    if (inGameBonusInput_) EnableGroup(inGameBonusInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    // Removes the record FinishPick has just added; the walk's end restores it from
    // savedBonusWin_.
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = Now();
}

void VideoSlotWimbrel::RegisterPickControls() {
    // With insta-spin or auto play in developer mode the pick plays itself and takes no clicks, so
    // there is nothing to register.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // For the developers' check that every control is seen: what takes a click now. Each pill once
    // the select box shows whole, each virus alive while picks are left, and the end at a click
    // anywhere.
    switch (pickState_) {
    case PickChoosePill:
        if (selectBox_.GetAlpha() < 1.0f) break;
        for (int pill = 0; pill < T::PillCount; ++pill)
            ControlRegistry::Register(
                this, "Pill " + std::to_string(pill + 1),
                VarnixRect{T::PillRects[pill][0], T::PillRects[pill][1], T::PillRects[pill][2], T::PillRects[pill][3]},
                pills_[pill].GetTextureName());
        break;
    case PickViruses:
        // The same test as in OnBonusClick: with no picks left, a click on a virus does nothing.
        if (picksAllowed_ <= picksUsed_) break;
        for (int i = 0; i < T::VirusCount; ++i)
            if (viruses_[i].state == VirusAlive)
                ControlRegistry::Register(this, "Virus " + std::to_string(i + 1),
                                          VarnixRect{T::Viruses[i].x - VirusBoxW / 2.0f,
                                                     T::Viruses[i].y - VirusBoxH / 2.0f, VirusBoxW, VirusBoxH},
                                          viruses_[i].texture.GetTextureName());
        break;
    case PickFinished:
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, endBox_.GetTextureName());
        break;
    default:
        break;
    }
}

// Later images cover earlier ones: the viruses lie under the stomach overlay, while the credits,
// totals, pills and end box lie above it.
void VideoSlotWimbrel::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(BonusFile("Background.jpg"), 0.5f, 0.5f);
    if (doctorMovie_) doctorMovie_->Draw(0.143555f, 0.152344f);
    for (VirusRecord& v : viruses_)
        v.texture.Draw();
    Varnix2DDrawOptions overlay;
    // Three quarters opaque, so the viruses drawn before it show through.
    overlay.alpha = 0.75f;
    draw->DrawImage(BonusFile("StomacheOverlay.png"), 0.495605f, 0.501302f, &overlay);
    DrawVirusValues();
    if (totalText_) {
        // Shows the total before doubling; the doubled amount appears only in the end box.
        totalText_->SetText(std::to_string(static_cast<int32_t>(pickTotal_)));
        totalText_->Draw(nullptr);
    }
    if (picksText_) {
        picksText_->SetText(std::to_string(picksRemaining_));
        picksText_->Draw(nullptr);
    }
    selectBox_.Draw();
    for (int p = 0; p < T::PillCount; ++p) {
        pills_[p].Draw();
        pillNumbers_[p].Draw();
    }
    RegisterPickControls();
    if (pickState_ != PickFinished) return;
    endBox_.Draw();
    Varnix2DDrawOptions text;
    // The texts take the box's alpha so that they fade in with it.
    text.alpha = endBox_.GetAlpha();
    if (!doubled_) {
        if (summaryText_) {
            summaryText_->SetText(std::to_string(bonusGameTotal_));
            summaryText_->Draw(&text);
        }
    } else {
        // A doubled pick shows both amounts, for example 450 before doubling and 900 as the win.
        if (doubledTotalText_) {
            doubledTotalText_->SetText(std::to_string(pickTotal_));
            doubledTotalText_->Draw(&text);
        }
        if (doubledWinText_) {
            doubledWinText_->SetText(std::to_string(bonusGameTotal_));
            doubledWinText_->Draw(&text);
        }
    }
}
