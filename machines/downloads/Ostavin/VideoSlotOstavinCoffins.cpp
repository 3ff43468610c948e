// VideoSlotOstavin: the coffin pick. Five weapons at the top, five coffins at the bottom; each pick
// puts one weapon on one coffin, the coffin opens on its creature and prize, and the weapon
// multiplies the prize (garlic pays it once at once, the others after the bats have flown to it).
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstavinTables;

namespace {

// The rectangle is x, y, width, height on the 800 x 600 basis, and both edges count as inside. A
// point on an edge shared by two rectangles is in both, so the callers' loops stop at the first
// match.
bool Holds(const int32_t (&rect)[4], float x, float y) {
    return x >= static_cast<float>(rect[0]) && x <= static_cast<float>(rect[0] + rect[2]) &&
           y >= static_cast<float>(rect[1]) && y <= static_cast<float>(rect[1] + rect[3]);
}

} // namespace

// Prompts 0 and 1 close the bonus, 2 and 3 ask for a weapon, 4 asks for a coffin. The loading
// fills prompts_ in this same order, so the numbers set in prompt_ are indices into both. A prompt
// of -1 means none and gives an empty name.
const char* VideoSlotOstavin::PromptImage(int prompt) {
    static const char* const images[5] = {"WellDone1.png", "WellDone2.png", "ChooseWeapon.png", "ChooseAnother.png",
                                          "ChooseCoffin.png"};
    return prompt >= 0 && prompt < 5 ? images[prompt] : "";
}

// The context is the this pointer given to SetCallback when the panel was made, so the cast back
// has to name this very class.
void VideoSlotOstavin::OstavinCoffinScreenCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotOstavin*>(context)->OnCoffinScreenEvent(event);
}

// Weapon indices start at 0, so index w multiplies by w + 1: a prize of 200 under weapon 3 shows
// 200 until multiplied is set and 800 afterwards. The garlic branch of the update leaves
// multiplied unset, so its coffin goes on showing the plain prize.
int64_t VideoSlotOstavin::ShownPrize(int coffin) const {
    const int64_t prize = coffinPrize_[coffin];
    return coffins_[coffin].multiplied ? (coffinWeapon_[coffin] + 1) * prize : prize;
}

// Puts every piece of state of the pick back to its start, because the update and the drawing read
// it from the next frame on. One time stamp serves all the timers, so the fades and animations
// count from the same moment.
void VideoSlotOstavin::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    const uint32_t now = timeGetTime();
    prompt_ = previousPrompt_ = 2;
    promptTime_ = now;
    bonusStage_ = StageChooseWeapon;
    selectedWeapon_ = selectedCoffin_ = hoverIndex_ = -1;
    phaseA_ = phaseB_ = phaseC_ = false;
    phaseStart_ = phaseBStart_ = now;
    phaseBLength_ = 0;
    for (int i = 0; i < T::CoffinCount; ++i) {
        // A fresh state has no lid, content or reveal flag set. The -1 in coffinWeapon_ is what
        // marks a coffin as free for the clicks, the hover image and the check for the end of the
        // bonus.
        coffins_[i] = OstavinCoffinState{};
        coffins_[i].lidTime = now;
        weaponUsed_[i] = false;
        coffinWeapon_[i] = -1;
    }
    contentFrame_ = idleFrame_ = 0;
    contentFrameTime_ = idleTime_ = now;
    // The prizes: a row of the table times the total bet; content and prize stay together while
    // they are shuffled.
    prizeRow_ = moneyWorld_ == DreamWorld ? static_cast<int32_t>(RandomUInt32() % 6 + 2)
                                          : static_cast<int32_t>(RandomUInt32() % 7);
    for (int k = 0; k < T::CoffinCount; ++k) {
        coffinContent_[k] = k;
        // The table holds quarters of the total bet. Multiplying before dividing keeps the
        // fraction: an entry of 6 at a total bet of 50 gives 300 / 4 = 75, where 6 / 4 first would
        // give 50. A remainder is cut off, so 5 at a bet of 25 gives 31.
        coffinPrize_[k] = static_cast<int32_t>(TotalBet() * T::CoffinPrizeQuarters[prizeRow_][k] / 4);
    }
    // Both arrays swap the same pair, which keeps a content with its prize. Drawing the same index
    // twice just leaves that round without effect. The literal 5 has to agree with CoffinCount.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % 5;
        const uint32_t b = RandomUInt32() % 5;
        std::swap(coffinContent_[a], coffinContent_[b]);
        std::swap(coffinPrize_[a], coffinPrize_[b]);
    }
    ResetBatSwarm();
    LoopOwn(pickMusic_.get());
    DevLog("coffin pick triggered: prize row " + std::to_string(prizeRow_));
}

void VideoSlotOstavin::OnCoffinScreenEvent(const GUIEvent& event) {
    // Acting on the release gives one step per click; the other mouse events are ignored.
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickCoffinScreen(mouse.x * 800.0f, mouse.y * 600.0f);
}

// Moves the pick forward by one step for a click at a point of the 800 x 600 basis. The stage
// decides what the click can mean; while a coffin opens or the multiplier runs, the default case
// drops it. UpdateBonusGameScreen takes over once a coffin has been chosen, and NextCoffinPick
// hands control back here.
void VideoSlotOstavin::ClickCoffinScreen(float x, float y) {
    const uint32_t now = timeGetTime();
    switch (bonusStage_) {
    case StageChooseWeapon:
        for (int w = 0; w < T::WeaponCount; ++w) {
            if (weaponUsed_[w] || !Holds(T::WeaponRects[w], x, y)) continue;
            selectedWeapon_ = w;
            // The weapon is used up as soon as it is picked up, not when it is placed, so there is
            // no putting it back. PlayCoffinsAtOnce has to allow for this when a weapon is in
            // hand.
            weaponUsed_[w] = true;
            bonusStage_ = StageChooseCoffin;
            // The old prompt is kept so that the drawing can fade it out while the new one fades
            // in from promptTime_.
            previousPrompt_ = prompt_;
            prompt_ = 4;
            promptTime_ = now;
            return;
        }
        break;
    case StageChooseCoffin:
        for (int c = 0; c < T::CoffinCount; ++c) {
            if (coffinWeapon_[c] >= 0 || !Holds(T::CoffinRects[c], x, y)) continue;
            selectedCoffin_ = c;
            // This entry does two jobs: it marks the coffin as taken and it fixes the multiplier
            // of its prize.
            coffinWeapon_[c] = selectedWeapon_;
            PlayOwn(placeWeaponSounds_[selectedWeapon_].get());
            bonusStage_ = StageOpenCoffin;
            // No prompt shows while the coffin opens. NextCoffinPick sets the next one.
            prompt_ = -1;
            coffins_[c].opening = true;
            coffins_[c].lidTime = now;
            promptTime_ = now;
            DevLog("coffin pick: weapon " + std::to_string(selectedWeapon_) + " on coffin " + std::to_string(c));
            return;
        }
        break;
    case StageCoffinBonusOver:
        EndCoffinBonus();
        break;
    default:
        break;
    }
}

void VideoSlotOstavin::EndCoffinBonus() {
    // The stage changes before the win is added, so a further click falls into the default case
    // and cannot pay the total again.
    bonusStage_ = StageNone;
    StopOwn(pickMusic_.get());
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    DevLog("bonus paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

// Called when a coffin has fully counted. One coffin without a weapon is enough to go back to
// choosing; with none left, the bonus waits for the closing click. Restarting promptTime_ first
// makes the new prompt, or the closing picture and total, fade in from zero.
void VideoSlotOstavin::NextCoffinPick() {
    const uint32_t now = timeGetTime();
    promptTime_ = now;
    for (int c = 0; c < T::CoffinCount; ++c)
        if (coffinWeapon_[c] < 0) {
            bonusStage_ = StageChooseWeapon;
            selectedWeapon_ = -1;
            previousPrompt_ = prompt_;
            prompt_ = 3;
            return;
        }
    bonusStage_ = StageCoffinBonusOver;
    // Well done, the best way: the stake went into the coffin that held Ostavin.
    prompt_ = 1;
    for (int c = 0; c < T::CoffinCount; ++c)
        if (coffinContent_[c] == T::ContentOstavin && coffinWeapon_[c] == T::WeaponStake) prompt_ = 0;
}

void VideoSlotOstavin::FinishCoffin() {
    // The coffin's content has shown: its prize fades in, then the weapon counts.
    OstavinCoffinState& coffin = coffins_[selectedCoffin_];
    coffin.contentPlaying = false;
    coffin.revealed = true;
    // The lid has stopped moving, so lidTime is reused as the start of the prize's fade. Both the
    // drawing and the wait in the update measure from it.
    coffin.lidTime = timeGetTime();
    const int64_t prize = coffinPrize_[selectedCoffin_];
    const int64_t bet = TotalBet();
    // The sound follows the prize before its weapon counts. At a total bet of 50, a prize of 100
    // plays the first sound, 200 the second and 300 the third; from 350 on none of the three
    // plays.
    if (prize < 3 * bet)
        PlayOwn(creditsSounds_[0].get());
    else if (prize < 5 * bet)
        PlayOwn(creditsSounds_[1].get());
    else if (prize < 7 * bet)
        PlayOwn(creditsSounds_[2].get());
}

// Ends the pick from any of its stages without animation: it hands out the remaining weapons, adds
// up everything and lets NextCoffinPick find no free coffin, which leads to the closing stage. The
// win itself is still paid by EndCoffinBonus.
void VideoSlotOstavin::PlayCoffinsAtOnce() {
    if (!IsCoffinBonusRunning()) return;
    // A weapon in hand goes on the first free coffin; the weapons still free follow on the coffins
    // still free, first to first.
    int weapon = bonusStage_ == StageChooseCoffin ? selectedWeapon_ : -1;
    for (int c = 0; c < T::CoffinCount; ++c) {
        if (coffinWeapon_[c] >= 0) continue;
        if (weapon < 0)
            for (int w = 0; w < T::WeaponCount && weapon < 0; ++w)
                if (!weaponUsed_[w]) weapon = w;
        // A pick uses up one weapon and one coffin, so the two normally run out together. A coffin
        // left at -1 would multiply its prize by 0 in the sum below.
        if (weapon < 0) break;
        weaponUsed_[weapon] = true;
        coffinWeapon_[c] = weapon;
        weapon = -1;
    }
    // Every weapon is on a coffin: the win is every prize times its weapon, what has already
    // counted included.
    int64_t total = 0;
    for (int c = 0; c < T::CoffinCount; ++c) {
        // The flags are set as if each coffin had played to its end, with the lid on its last
        // frame, so the drawing shows open coffins and multiplied prizes.
        coffins_[c].opening = coffins_[c].contentPlaying = false;
        coffins_[c].revealed = coffins_[c].multiplied = true;
        coffins_[c].lidFrame = T::LidFrames - 1;
        total += static_cast<int64_t>(coffinWeapon_[c] + 1) * coffinPrize_[c];
    }
    // The total is assigned, not added to, since the sum above starts again from zero; adding
    // would count the coffins already played twice.
    bonusGameTotal_ = total;
    phaseA_ = phaseB_ = phaseC_ = false;
    selectedWeapon_ = -1;
    NextCoffinPick();
}

// Drives the timed part of the pick. A chosen coffin goes through opening, contentPlaying and
// revealed, one flag at a time. Then garlic leads straight to the next pick, while another weapon
// goes through phases A, B and C. Bats and samples are updated before the stage is looked at, so
// they advance even when no coffin pick is running.
void VideoSlotOstavin::UpdateBonusGameScreen() {
    UpdateBatSwarm();
    UpdateAllSamples();
    if (!IsCoffinBonusRunning()) return;
    if (developerMode_ && instaSpin_) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    // Ostavin idles once he has shown.
    for (int c = 0; c < T::CoffinCount; ++c)
        if (coffinContent_[c] == T::ContentOstavin && coffins_[c].revealed && now - idleTime_ > FrameIntervalMs) {
            // One timer and one frame counter are enough, as only one coffin holds Ostavin after
            // the shuffle.
            idleTime_ = now;
            idleFrame_ = idleFrame_ >= T::IdleFrames - 1 ? 0 : idleFrame_ + 1;
        }

    if (bonusStage_ == StageOpenCoffin && selectedCoffin_ >= 0) {
        OstavinCoffinState& coffin = coffins_[selectedCoffin_];
        const int32_t content = coffinContent_[selectedCoffin_];
        if (coffin.opening) {
            if (now - coffin.lidTime > FrameIntervalMs) {
                // Frame 0 is the closed lid, so the sound plays once, at the first step away from
                // it.
                if (coffin.lidFrame == 0) PlayOwn(openCoffinSound_.get());
                if (++coffin.lidFrame > T::LidFrames - 1) {
                    coffin.lidFrame = T::LidFrames - 1;
                    coffin.opening = false;
                    coffin.contentPlaying = true;
                    // The content codes are ordered: those up to ContentSkeleton have neither
                    // sound nor animation, and contentSounds_ begins with the small bats.
                    // Reordering the codes would break this index and the test below.
                    if (content >= T::ContentSmallBats) PlayOwn(contentSounds_[content - T::ContentSmallBats].get());
                    contentFrame_ = 0;
                    contentFrameTime_ = now;
                }
                coffin.lidTime = now;
            }
        } else if (coffin.contentPlaying) {
            if (content <= T::ContentSkeleton) {
                // contentFrameTime_ is not moved on in this branch, so the wait runs from the
                // moment the lid was fully open.
                if (now - contentFrameTime_ > EmptyRevealMs) FinishCoffin();
            } else if (now - contentFrameTime_ > 50) {
                contentFrameTime_ = now;
                const int last = content == T::ContentSmallBats ? T::SmallBatFrames - 1 : T::BigBatFrames - 1;
                // Reaching the last frame ends the animation at once. After that the drawing goes
                // by revealed: the big bat stays on its last frame, Ostavin changes to his idle
                // frames and the small bats are gone.
                if (++contentFrame_ >= last) {
                    contentFrame_ = last;
                    if (content == T::ContentOstavin) idleFrame_ = 0;
                    FinishCoffin();
                }
            }
        } else if (coffin.revealed && (now - coffin.lidTime) / 3 >= 255) {
            // The prize's alpha gains one step of 255 every 3 ms, so this point comes 765 ms after
            // the reveal, when the prize stands at full strength.
            if (coffinWeapon_[selectedCoffin_] != T::WeaponGarlic) {
                bonusStage_ = StageWeaponMultiplier;
                // The swarm is reset before it is sent, so bats left from an earlier flight do not
                // mix with this one.
                ResetBatSwarm();
                SendBatSwarmToCoffin();
                PlayOwn(batFlySounds_[RandomUInt32() & 3].get());
                phaseA_ = true;
                phaseB_ = phaseC_ = false;
                phaseStart_ = phaseBStart_ = now;
                phaseBLength_ = MultiplierPhaseBMs;
            } else {
                // Garlic pays the prize once, without the bats.
                bonusGameTotal_ += coffinPrize_[selectedCoffin_];
                NextCoffinPick();
            }
        }
    } else if (bonusStage_ == StageWeaponMultiplier && selectedCoffin_ >= 0) {
        // Phase A lets the bats fly, phase B runs for phaseBLength_ and ends with the multiplied
        // prize, phase C holds the result before the next pick.
        if (phaseA_ && now - phaseStart_ >= MultiplierPhaseAMs) {
            phaseA_ = false;
            phaseB_ = true;
            phaseStart_ = phaseBStart_ = now;
        } else if (phaseB_ && now - phaseBStart_ >= phaseBLength_) {
            phaseB_ = false;
            phaseC_ = true;
            // The total and the multiplied flag change in the same update, so the sum at the top
            // and the prize on the coffin jump together. A prize of 150 under weapon 2 adds 450.
            bonusGameTotal_ += static_cast<int64_t>(coffinWeapon_[selectedCoffin_] + 1) * coffinPrize_[selectedCoffin_];
            coffins_[selectedCoffin_].multiplied = true;
        } else if (phaseC_ && (now - phaseStart_) / 4 >= 255) {
            // The 1020 ms are measured from phaseStart_, which was set when phase B began, so the
            // time spent in phase B is part of them.
            phaseC_ = false;
            NextCoffinPick();
        }
    }
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotOstavin::DrawBonusImage(const std::string& name, float x, float y, float alpha, float scale,
                                      bool centred) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    // Pixels of the 800 x 600 basis, the image at its own pixel size in it.
    const float w = draw->GetTextureWidth(name) * scale;
    const float h = draw->GetTextureHeight(name) * scale;
    // The size is already scaled here, so a shrunken image stays centred on its point. An image
    // 100 wide at scale 0.5, centred on x 400, is 50 wide and starts at 375, which is 0.46875 of
    // the screen.
    const float left = centred ? x - w / 2.0f : x;
    const float top = centred ? y - h / 2.0f : y;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRectBlended(name, left / 800.0f, top / 600.0f, w / 800.0f, h / 600.0f, &options);
}

void VideoSlotOstavin::DrawBonusText(VarnixTextArea* area, int64_t value, float alpha) {
    if (!area) return;
    area->SetText(std::to_string(value));
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

// Paints from back to front, so the order of the blocks decides what covers what: weapons, coffins
// with their contents, prizes, bats, prompts, and last the weapon in hand. It changes no stage; of
// the pick's state it writes just the hover index.
void VideoSlotOstavin::DrawBonusGameScreen() {
    const uint32_t now = timeGetTime();
    const VarnixPoint mouse = GetMousePosition();
    const float mx = mouse.x * 800.0f;
    const float my = mouse.y * 600.0f;
    DrawBonusImage(bonusBackground_, 0, 0);
    DrawBonusImage(bonusAmount_, 0, 18);
    if (runningTotalText_) {
        runningTotalText_->SetPosition(0.18625f, 0.015f);
        DrawBonusText(runningTotalText_.get(), bonusGameTotal_, 1.0f);
    }
    if (bonusStage_ == StageChooseCoffin)
        for (int c = 0; c < T::CoffinCount; ++c)
            if (coffinWeapon_[c] < 0 && Holds(T::CoffinRects[c], mx, my)) {
                DrawBonusImage(coffinMouseOver_[c], static_cast<float>(T::CoffinMouseOverPoints[c][0]),
                               static_cast<float>(T::CoffinMouseOverPoints[c][1]));
                break;
            }
    int hovered = -1;
    // The index serves twice: as a weapon still lying at the top, and as a coffin with the weapon
    // already put on it at half size.
    for (int i = 0; i < T::WeaponCount; ++i) {
        if (!weaponUsed_[i]) {
            // Testing hovered lights up the first match alone, the same weapon a click at this
            // point would take.
            const bool over = bonusStage_ == StageChooseWeapon && hovered < 0 && Holds(T::WeaponRects[i], mx, my);
            if (over) hovered = i;
            DrawBonusImage(weaponImages_[i][over ? 1 : 0], static_cast<float>(T::WeaponImagePoints[i][0]),
                           static_cast<float>(T::WeaponImagePoints[i][1]));
        }
        if (coffinWeapon_[i] >= 0)
            DrawBonusImage(weaponImages_[coffinWeapon_[i]][0], static_cast<float>(T::WeaponOnCoffinPoints[i][0]),
                           static_cast<float>(T::WeaponOnCoffinPoints[i][1]), 1.0f, 0.5f, true);
    }
    if (bonusStage_ == StageChooseWeapon) {
        // Comparing with the last frame's index plays the sound once on entering a weapon. Leaving
        // it stores -1, so coming back plays it again.
        if (hovered >= 0 && hovered != hoverIndex_) PlayOwn(mouseOverSound_.get());
        hoverIndex_ = hovered;
    }
    // Closed coffins are painted first, so the open lids and creatures of the pass below lie over
    // them. A coffin belongs to exactly one of the two passes.
    for (int c = 0; c < T::CoffinCount; ++c)
        if (coffins_[c].lidFrame == 0 && !coffins_[c].opening)
            DrawBonusImage(lidFrames_[c][0], static_cast<float>(T::LidPoints[c][0]),
                           static_cast<float>(T::LidPoints[c][1]));
    // Later coffins cover earlier ones where they overlap, so coffin 1 ends up on top.
    static const int order[T::CoffinCount] = {0, 4, 3, 2, 1};
    for (int c : order) {
        const OstavinCoffinState& coffin = coffins_[c];
        const bool started = coffin.opening || coffin.contentPlaying || coffin.revealed;
        if (!started) continue;
        const int32_t content = coffinContent_[c];
        // The skeleton goes under the lid image, the bats and Ostavin over it.
        if (content == T::ContentSkeleton)
            DrawBonusImage(skeletons_[c], static_cast<float>(T::SkeletonPoints[c][0]),
                           static_cast<float>(T::SkeletonPoints[c][1]));
        DrawBonusImage(lidFrames_[c][coffin.lidFrame], static_cast<float>(T::LidPoints[c][0]),
                       static_cast<float>(T::LidPoints[c][1]));
        // contentFrame_ is shared by all the coffins and belongs to the selected one while its
        // content plays.
        const bool playing = coffin.contentPlaying && c == selectedCoffin_;
        const int frame = playing ? contentFrame_ : -1;
        if (content == T::ContentSmallBats && playing)
            DrawBonusImage(smallBatFrames_[std::clamp(frame, 0, T::SmallBatFrames - 1)],
                           static_cast<float>(T::SmallBatPoints[c][0]), static_cast<float>(T::SmallBatPoints[c][1]));
        if (content == T::ContentBigBat && (playing || coffin.revealed))
            DrawBonusImage(bigBatFrames_[playing ? std::clamp(frame, 0, T::BigBatFrames - 1) : T::BigBatFrames - 1],
                           static_cast<float>(T::BigBatPoints[c][0]), static_cast<float>(T::BigBatPoints[c][1]));
        if (content == T::ContentOstavin && (playing || coffin.revealed)) {
            const std::string& name = playing ? appearFrames_[std::clamp(frame, 0, T::AppearFrames - 1)]
                                              : idleFrames_[std::clamp(idleFrame_, 0, T::IdleFrames - 1)];
            DrawBonusImage(name, static_cast<float>(T::OstavinPoints[c][0]),
                           static_cast<float>(T::OstavinPoints[c][1]));
        }
    }
    for (int c = 0; c < T::CoffinCount; ++c) {
        if (!coffins_[c].revealed || !prizeTexts_[c]) continue;
        const float alpha = static_cast<float>(std::min<uint32_t>((now - coffins_[c].lidTime) / 3, 255)) / 255.0f;
        // The text box is 300 x 50 pixels of a 1024 x 768 screen, as made in the loading. Taking
        // off half of it centres the box on the prize point: for x 400 the left edge is at 400 -
        // 117.1875 = 282.8125 of 800.
        prizeTexts_[c]->SetPosition((static_cast<float>(T::PrizePoints[c][0]) - 150.0f * 800.0f / 1024.0f) / 800.0f,
                                    (static_cast<float>(T::PrizePoints[c][1]) - 25.0f * 600.0f / 768.0f) / 600.0f);
        DrawBonusText(prizeTexts_[c].get(), ShownPrize(c), alpha);
    }
    DrawBatSwarm();
    if (bonusStage_ == StageCoffinBonusOver) {
        const float alpha = static_cast<float>(std::min<uint32_t>((now - promptTime_) / 3, 255)) / 255.0f;
        DrawBonusImage(prompts_[std::clamp(prompt_, 0, 1)], 152, 56, alpha);
        if (endTotalText_) {
            endTotalText_->SetPosition(0.50125f - 150.0f / 1024.0f, 0.295f - 25.0f / 768.0f);
            DrawBonusText(endTotalText_.get(), bonusGameTotal_, alpha);
        }
    } else if (bonusStage_ != StageWeaponMultiplier && prompt_ >= 0 && prompt_ < 5) {
        // Prompts fade over 510 ms, faster than the prizes. The weapon prompts sit at 239, the
        // coffin prompt at 56, and the old prompt fades out at the other height. 255 ms after a
        // weapon is taken both are at about half strength.
        const float a = static_cast<float>(std::min<uint32_t>((now - promptTime_) / 2, 255)) / 255.0f;
        const bool low = prompt_ == 2 || prompt_ == 3;
        DrawBonusImage(prompts_[prompt_], 152, low ? 239.0f : 56.0f, a);
        if (previousPrompt_ >= 0 && previousPrompt_ < 5 && prompt_ != 3)
            DrawBonusImage(prompts_[previousPrompt_], 152, prompt_ == 2 ? 56.0f : 239.0f, 1.0f - a);
    }
    if (bonusStage_ == StageChooseCoffin && selectedWeapon_ >= 0) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        const std::string& name = weaponImages_[selectedWeapon_][0];
        const float w = draw ? draw->GetTextureWidth(name) : 0.0f;
        const float h = draw ? draw->GetTextureHeight(name) : 0.0f;
        // The image is centred at the mouse plus half the difference of grip and size: with a grip
        // of 100 and a width of 120, its centre lies 10 to the left of the mouse.
        DrawBonusImage(name, mx + (T::WeaponGripPoints[selectedWeapon_][0] - w) / 2.0f,
                       my + (T::WeaponGripPoints[selectedWeapon_][1] - h) / 2.0f, 1.0f, 0.5f, true);
    }
    RegisterBonusControls();
}

void VideoSlotOstavin::RegisterBonusControls() {
    // With instant play on, the bonus plays itself and no control waits for a click, so nothing is
    // registered.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_)) return;
    // For the developers' check that every control is seen: what takes a click now. The coffin pick
    // (on its 800 x 600 basis): each weapon not yet used, then each coffin without a weapon, and the
    // bonus's end at a click anywhere; the bite bonus: each cell of the reels.
    auto basis = [](const int32_t(&r)[4]) {
        return VarnixRect{static_cast<float>(r[0]) / 800.0f, static_cast<float>(r[1]) / 600.0f,
                          static_cast<float>(r[2]) / 800.0f, static_cast<float>(r[3]) / 600.0f};
    };
    // The stages and conditions repeat those of ClickCoffinScreen. A change to what can be clicked
    // there has to be made here too.
    switch (bonusStage_) {
    case StageChooseWeapon:
        for (int w = 0; w < T::WeaponCount; ++w)
            if (!weaponUsed_[w])
                ControlRegistry::Register(this, "Weapon " + std::to_string(w + 1), basis(T::WeaponRects[w]),
                                          weaponImages_[w][0]);
        break;
    case StageChooseCoffin:
        for (int c = 0; c < T::CoffinCount; ++c)
            if (coffinWeapon_[c] < 0)
                ControlRegistry::Register(this, "Coffin " + std::to_string(c + 1), basis(T::CoffinRects[c]),
                                          lidFrames_[c][0]);
        break;
    case StageCoffinBonusOver:
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  prompts_[std::clamp(prompt_, 0, 1)]);
        break;
    case StageChooseBiteCell:
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                VarnixRect rect{};
                GetCellRect(rect, reel, row);
                // Rows count from 1, so reel 2, row 3 is entry 3 * 2 + 3 - 1 = 8 of heldSymbols_.
                // The clamp keeps the symbol inside the range of symbol textures whatever the
                // entry holds.
                ControlRegistry::Register(this, "Cell " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                          textureNames_[TexSymbolFirst + std::clamp(heldSymbols_[3 * reel + row - 1], 0,
                                                                                    T::SymbolCount - 1)]);
            }
        break;
    default:
        break;
    }
}
