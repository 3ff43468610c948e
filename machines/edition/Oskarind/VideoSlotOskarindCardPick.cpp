// VideoSlotOskarind: the scatter-card pick.
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include <algorithm>

namespace T = VideoSlotOskarindTables;

namespace {

// While no Scatter is under the mouse, UpdateCardPick flips blink_ after more than this many
// milliseconds, so one on-and-off cycle lasts about 1.5 seconds.
constexpr uint32_t BlinkMs = 750;
constexpr int CardMoveFrame = 5;
constexpr VarnixPoint PromptCentre{0.5f, 0.625f};

} // namespace

// The context must have been stored as a VideoSlotOskarind pointer. The class has two bases and a
// void pointer carries no type, so a pointer to the SpinPriceState base passed here would be cast
// without adjustment and address the wrong place.
void VideoSlotOskarind::CardPickInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotOskarind*>(context)->OnCardPickEvent(event);
}

// The range test comes first so that T::Cards is never indexed outside its table. A number out of
// range counts as not good, which gives it the bad-card sound in UpdateCardPick.
bool VideoSlotOskarind::IsGoodCard(int card) {
    return card >= 0 && card < T::CardCount && T::Cards[card].good;
}

// At least three Scatters on the reels open the pick, outside free spins only. cardDone_ stays set
// after EndCardPick, so asking again about the same reels does not open a second pick. The state
// is put back to idle because StartExtraFeature returns early while it still reads as an upgrade
// show.
bool VideoSlotOskarind::CheckCardPick() {
    if (inFreeSpins_ || cardDone_) return false;
    if (CountSymbolOnReels(T::SymbolScatter, false) < 3) return false;
    featureState_ = OskarindFeatureIdle;
    return true;
}

// Rows count from 1 because the visible cells start there; index 0 is not searched. Without a hit,
// reel and row are left untouched, so callers set them to -1 first.
bool VideoSlotOskarind::FindScatterCellUnderMouse(int& reel, int& row) {
    const VarnixPoint mouse = GetMousePosition();
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        for (int w = 1; w <= rows_ && w < CellsPerReel; ++w) {
            if (liveReels_[r].cells[w].symbol != T::SymbolScatter) continue;
            VarnixRect rect;
            GetCellRect(rect, r, w);
            if (IsPointInRect(mouse.x, mouse.y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = w;
                return true;
            }
        }
    }
    return false;
}

// Resets everything the previous pick left behind, deals the cards and shows the prompt. While an
// upgrade show runs, only the paid meter is cleared, so the rest happens when this is called again
// after the show.
void VideoSlotOskarind::StartExtraFeature() {
    paidMeter_ = 0;
    if (featureState_ == OskarindFeatureUpgradeShow) return; // the show plays first and starts the pick
    featureState_ = OskarindFeatureCardPick;
    if (developerMode_) Platform::LogLine("Dev Mode: Oskarind card pick opened");
    cardMoved_ = 0;
    cardSound_ = 0;
    cardDone_ = 0;
    extraFeatureTotal_ = 0;
    std::fill(std::begin(pendingDowngrade_), std::end(pendingDowngrade_), 0);
    std::fill(std::begin(pendingUpgrade_), std::end(pendingUpgrade_), 0);
    std::fill(std::begin(spinsToAdd_), std::end(spinsToAdd_), 0);
    upgradeRunning_ = 0;
    downgradeRunning_ = 0;
    pickedReel_ = -1;
    pickedRow_ = -1;
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            // DrawExtraFeatureScreen draws each of these with an alpha above zero, so zero hides
            // the level pictures of an earlier pick until MarkSymbolDowngrade fades one.
            VarnixMovingTexture& downgrade = downgrades_[r * CellsPerReel + row];
            downgrade.SetPositionToPoint(layout_.cellCentres[r][row]);
            downgrade.SetAlpha(0.0f);
        }

    // Deal fifteen distinct cards onto the visible cells.
    bool dealt[T::CardCount] = {};
    // After the first cell, card still holds the number just dealt, which is marked, so the loop
    // below draws again until it meets an unused one. This needs at least fifteen cards in the
    // table, or the loop would not end. With six cells per reel, reel 2, row 3 is stored at 2 x 6
    // + 3 = 15.
    int card = static_cast<int>(RandomUInt32() % T::CardCount);
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= 3; ++row) {
            while (dealt[card])
                card = static_cast<int>(RandomUInt32() % T::CardCount);
            dealtCards_[r * CellsPerReel + row] = card;
            dealt[card] = true;
        }

    if (cardFlipMovie_) cardFlipMovie_->ShowFrame(0);
    bigCard_.SetBinkVideo(cardFlipMovie_.get());
    bigCard_.SetAlpha(0.0f);
    bigCard_.SetPosition(0.5f, 0.5f);
    prompt_.SetPositionToPoint(PromptCentre);
    prompt_.PulseAlpha(0.0f, 1.0f, 350, 500, 350, true, 0);
    blink_ = 0;
    blinkTime_ = timeGetTime();

    // Kept last, because picking a card at once reads the dealt cards and changes the state, the
    // prompt and the big card set up above.
    if (developerMode_ && instaSpin_) PickCardByItself();
}

// UpdateCardPick keeps the cell under the mouse in pickedReel_ and pickedRow_, so both are cleared
// first; otherwise a hovered cell would end the search before it began. The break leaves only the
// row loop, and the outer condition then stops the reels. If no Scatter is found, ApplyCard
// returns without giving anything.
void VideoSlotOskarind::PickCardByItself() {
    pickedReel_ = -1;
    pickedRow_ = -1;
    for (int r = 0; r < reelCount_ && r < MaxReels && pickedReel_ < 0; ++r)
        for (int w = 1; w <= rows_ && w < CellsPerReel; ++w)
            if (liveReels_[r].cells[w].symbol == T::SymbolScatter) {
                PickCell(r, w);
                break;
            }
    RevealPickedCard();
    PlayOwn(cardFlipSound_);
}

// Moving to the reveal state makes this happen once per pick: neither a further click nor
// TakeCardStepByItself acts in that state, so the prize and the level changes are not applied
// twice.
void VideoSlotOskarind::RevealPickedCard() {
    PlayOwn(buttonPressSound_);
    featureState_ = OskarindFeatureCardReveal;
    ApplyCard();
    bigCard_.FadeFromTo(bigCard_.GetAlpha(), 0.0f, 250);
}

void VideoSlotOskarind::PickCell(int reel, int row) {
    pickedReel_ = reel;
    pickedRow_ = row;
    prompt_.StopAlphaPulse();
    prompt_.FadeFromTo(prompt_.GetAlpha(), 0.0f, 250);
    featureState_ = OskarindFeatureCardFlip;
    // The big card starts on the chosen cell. UpdateCardPick sends it to the middle cell once the
    // flip movie reaches CardMoveFrame, and the cleared cardMoved_ lets that happen once.
    bigCard_.SetPositionToPoint(layout_.cellCentres[reel][row]);
    bigCard_.SetAlpha(1.0f);
    cardMoved_ = 0;
    cardSound_ = 0;
    PlayOwn(buttonPressSound_);
    if (developerMode_ && instaSpin_) return; // the movie stays on its first frame
    if (cardFlipMovie_) {
        cardFlipMovie_->ShowFrame(0);
        cardFlipMovie_->Play(false);
    }
    PlayOwn(cardFlipSound_);
}

// A pick takes two clicks: the first chooses a Scatter, the second turns the card over for its
// prize. Clicks during the flip movie are ignored, as are releases on other controls. The cell is
// looked up afresh from the mouse position instead of using the hovered one.
void VideoSlotOskarind::OnCardPickEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || event.controlName != "POSTPAYBonusRoundInputPanel") return;
    if (featureState_ == OskarindFeatureCardPick) {
        int reel = -1;
        int row = -1;
        if (FindScatterCellUnderMouse(reel, row)) PickCell(reel, row);
        return;
    }
    if (featureState_ == OskarindFeatureCardFlip) {
        if (cardFlipMovie_ && cardFlipMovie_->IsPlaying()) return;
        RevealPickedCard();
    }
}

// Only marks the symbol and lights its visible cells; the level rises later in
// ApplyPendingUpgrades. The mark is set even when the symbol is not on the reels, so the upgrade
// does not depend on there being a cell to show it on.
void VideoSlotOskarind::MarkSymbolUpgrade(int symbol) {
    if (symbol < 0 || symbol >= T::SymbolCount) return;
    upgradeRunning_ = 1;
    pendingUpgrade_[symbol] = 1;
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            if (liveReels_[r].cells[row].symbol == symbol) upgradeEffects_[r * CellsPerReel + row].SetAlpha(1.0f);
}

void VideoSlotOskarind::MarkSymbolDowngrade(int symbol) {
    if (symbol < 0 || symbol >= T::SymbolCount) return;
    downgradeRunning_ = 1;
    const int level = GetSymbolLevel(symbol);
    if (level <= 0) return;
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            if (liveReels_[r].cells[row].symbol != symbol) continue;
            pendingDowngrade_[symbol] = 1;
            VarnixMovingTexture& downgrade = downgrades_[r * CellsPerReel + row];
            // The picture is chosen before ApplyCard lowers the level, so what fades out over the
            // cell is the level being lost.
            downgrade.SetTexture(levelImages_[symbol][std::min(level, 2)]);
            downgrade.SetPositionToPoint(layout_.cellCentres[r][row]);
            downgrade.FadeFromTo(1.0f, 0.0f, 750);
        }
}

void VideoSlotOskarind::ApplyCard() {
    if (pickedReel_ < 0 || pickedRow_ < 0) return;
    const int card = dealtCards_[pickedReel_ * CellsPerReel + pickedRow_];
    if (card < 0 || card >= T::CardCount) return;
    const T::ScatterCard& c = T::Cards[card];
    if (developerMode_) Platform::LogLine(std::string("Dev Mode: Oskarind card pick: ") + c.name);
    // The widening cast comes first so the whole product is computed in 64 bits. With 25 lines, 2
    // credits a line and a card worth 4 total bets, the award is 25 x 2 x 4 = 200. It is only
    // stored here; EndCardPick has it paid.
    if (c.totalBets > 0) extraFeatureTotal_ = static_cast<int64_t>(linesPlayed_) * betPerLine_ * c.totalBets;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Oskarind card pick paid " +
                          std::to_string(c.totalBets > 0 ? static_cast<int64_t>(linesPlayed_) * betPerLine_ * c.totalBets
                                                         : int64_t{0}));
    for (const T::CardEffect& effect : c.effects) {
        if (effect.symbol < 0) continue;
        if (effect.raise) {
            MarkSymbolUpgrade(effect.symbol);
            spinsToAdd_[effect.symbol] = effect.spins;
        } else {
            MarkSymbolDowngrade(effect.symbol);
        }
    }
    // Downgrades take effect at once, while upgrades wait for their movie. A symbol at level 2
    // drops to 1 and keeps its spins; one at level 1 drops to 0 and loses them, as level 0 has no
    // upgrade to count down.
    if (downgradeRunning_) {
        for (int s = 0; s < T::SymbolCount; ++s) {
            SymbolUpgrade& upgrade = Upgrade(s);
            if (!pendingDowngrade_[s] || upgrade.level <= 0) continue;
            if (--upgrade.level == 0) upgrade.spinsLeft = 0;
        }
    }
    if (upgradeRunning_) {
        // MarkSymbolUpgrade sets the alpha to 1 on cells of a raised symbol. If no cell is lit,
        // the movie and its sound are skipped, and UpdateCardPick gives the upgrades without
        // waiting for a show.
        bool shown = false;
        for (int r = 0; r < reelCount_ && r < MaxReels && !shown; ++r)
            for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
                if (upgradeEffects_[r * CellsPerReel + row].GetAlpha() >= 1.0f) {
                    shown = true;
                    break;
                }
        if (shown) {
            if (upgradeMovie_) {
                upgradeMovie_->ShowFrame(0);
                if (!(developerMode_ && instaSpin_)) upgradeMovie_->Play(false);
            }
            PlayOwn(upgradeSound_);
        }
    }
}

bool VideoSlotOskarind::TakeCardStepByItself() {
    if (featureState_ == OskarindFeatureCardPick) {
        PickCardByItself();
        return true;
    }
    if (featureState_ == OskarindFeatureCardFlip) {
        // The player's card is turned over without waiting for the flip.
        if (cardFlipMovie_) cardFlipMovie_->Stop();
        RevealPickedCard();
        return true;
    }
    // In the reveal state this answer lets UpdateCardPick go on to its switch, where the card's
    // effects finish and the pick ends.
    return false;
}

// Levels stop at 2, but the spins are added regardless. A symbol at level 1 with 3 spins and a
// card adding 5 goes to level 2 with 8 spins; at level 2 already, it gains only the spins.
// Clearing each mark keeps a second call from adding them again.
void VideoSlotOskarind::ApplyPendingUpgrades() {
    cardDone_ = 1;
    for (int s = 0; s < T::SymbolCount; ++s) {
        if (!pendingUpgrade_[s]) continue;
        pendingUpgrade_[s] = 0;
        SymbolUpgrade& upgrade = Upgrade(s);
        if (upgrade.level < 2) ++upgrade.level;
        upgrade.spinsLeft += spinsToAdd_[s];
    }
}

// Control returns to the reels before the award is settled, since SettleCardAward starts the win
// display and count-up there. A card without credits skips that step.
void VideoSlotOskarind::EndCardPick() {
    featureState_ = OskarindFeatureIdle;
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    ShowSpinInput();
    cardDone_ = 1;
    if (extraFeatureTotal_ > 0) SettleCardAward();
}

bool VideoSlotOskarind::PlayCardPickAtOnce() {
    // Relies on the order of the enum: the upgrade show to the card reveal are the consecutive
    // values 2 to 5, so idle (0) and the free-spin intro (1) fall outside.
    if (phase_ != featurePhases_.extraFeature || featureState_ < OskarindFeatureUpgradeShow ||
        featureState_ > OskarindFeatureCardReveal)
        return false;
    if (featureState_ == OskarindFeatureUpgradeShow) {
        // The show's movie ends now: its levels are given and the pick starts, when the spin has one.
        if (upgradeMovie_) upgradeMovie_->Stop();
        UpdateUpgradeShow();
        // Idle after the show means the spin had no card pick to follow, so nothing remains to
        // play out.
        if (featureState_ == OskarindFeatureIdle) return true;
    }
    TakeCardStepByItself();
    if (featureState_ != OskarindFeatureCardReveal) return true;
    if (pickedReel_ >= 0 && pickedRow_ >= 0) {
        const int card = dealtCards_[pickedReel_ * CellsPerReel + pickedRow_];
        if (card >= 0 && card < T::CardCount) NoteLeaveChoice(std::string("card ") + T::Cards[card].name);
    }
    // The card's effects finish at once: its upgrades given, its downgrades' fades over.
    if (upgradeMovie_) upgradeMovie_->Stop();
    upgradeRunning_ = 0;
    // cardDone_ is already set when the effect movie had reached the point where UpdateCardPick
    // gives the upgrades.
    if (!cardDone_) ApplyPendingUpgrades();
    if (downgradeRunning_) {
        for (VarnixMovingTexture& downgrade : downgrades_)
            downgrade.SetAlpha(0.0f);
        downgradeRunning_ = 0;
        std::fill(std::begin(pendingDowngrade_), std::end(pendingDowngrade_), 0);
    }
    EndCardPick();
    return true;
}

bool VideoSlotOskarind::PlayOwedFeatureAtOnce() {
    return PlayCardPickAtOnce() || VideoSlotMachine::PlayOwedFeatureAtOnce();
}

std::string VideoSlotOskarind::GetOwedFeatureName() {
    return phase_ == featurePhases_.extraFeature ? "card pick" : VideoSlotMachine::GetOwedFeatureName();
}

void VideoSlotOskarind::UpdateCardPick() {
    if (cardFlipMovie_) cardFlipMovie_->Update();
    prompt_.Update();
    // The developer switched the insta-spin on while the pick waits for the player.
    if (developerMode_ && instaSpin_ && TakeCardStepByItself()) return;
    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case OskarindFeatureCardPick: {
        if (pickedReel_ < 0 && now - blinkTime_ > BlinkMs) {
            blink_ = blink_ ? 0 : 1;
            blinkTime_ = now;
        }
        const int oldReel = pickedReel_;
        const int oldRow = pickedRow_;
        int reel = -1;
        int row = -1;
        // Hovering stores the cell in the same fields as a real pick, which DrawExtraFeatureScreen
        // uses to highlight that one Scatter. Leaving it clears them and restarts the blink from
        // its dark half.
        if (FindScatterCellUnderMouse(reel, row)) {
            pickedReel_ = reel;
            pickedRow_ = row;
            blinkTime_ = now;
            if (reel != oldReel && row != oldRow) PlayOwn(mouseOverSound_);
        } else {
            if (oldReel >= 0) {
                blink_ = 0;
                blinkTime_ = now;
            }
            pickedReel_ = -1;
            pickedRow_ = -1;
        }
        break;
    }
    case OskarindFeatureCardFlip:
        if (!cardMoved_ && cardFlipMovie_ && cardFlipMovie_->GetCurrentFrame() >= CardMoveFrame) {
            cardMoved_ = 1;
            bigCard_.MoveToPoint(layout_.cellCentres[2][2], 750);
        }
        // The face goes on only when the flip has ended and the card has come to rest. This branch
        // repeats on every update until the player clicks, so cardSound_ keeps the sound to one
        // play.
        if (!(cardFlipMovie_ && cardFlipMovie_->IsPlaying()) && !bigCard_.IsMoving() && pickedReel_ >= 0) {
            bigCard_.SetTexture(CardImageName(dealtCards_[pickedReel_ * CellsPerReel + pickedRow_]));
            if (!cardSound_) {
                cardSound_ = 1;
                PlayOwn(IsGoodCard(dealtCards_[pickedReel_ * CellsPerReel + pickedRow_]) ? goodCardSound_
                                                                                         : badCardSound_);
            }
        }
        break;
    case OskarindFeatureCardReveal:
        // A card with credits alone starts neither effect and ends here on the first update after
        // the reveal. With effects running, the pick ends on the update after both flags have
        // cleared.
        if (!upgradeRunning_ && !downgradeRunning_) {
            EndCardPick();
            break;
        }
        if (upgradeRunning_) {
            const bool playing = upgradeMovie_ && upgradeMovie_->IsPlaying();
            if (!playing) upgradeRunning_ = 0;
            // The upgrades are given while the effect is still playing, from frame 65, so the new
            // level is in place before the movie ends.
            if (!cardDone_ && MovieReachedFrameOrStopped(upgradeMovie_.get(), 65)) ApplyPendingUpgrades();
        }
        if (downgradeRunning_) {
            bool animating = false;
            for (VarnixMovingTexture& downgrade : downgrades_) {
                downgrade.Update();
                animating = animating || downgrade.IsAnimating();
            }
            if (!animating) {
                downgradeRunning_ = 0;
                std::fill(std::begin(pendingDowngrade_), std::end(pendingDowngrade_), 0);
            }
        }
        break;
    default:
        break;
    }
}

void VideoSlotOskarind::SettleCardAward() {
    // Copied because the total is cleared below, before the statistics call needs the amount.
    const int64_t award = extraFeatureTotal_;
    AddWin(MakeFeatureWin(GetExtraFeatureSymbol()));
    // The award now lives in the win list and the pending win; the total must not be paid again if
    // the player leaves during a later feature of the machine.
    extraFeatureTotal_ = 0;
    // A win of the spin already counted (its own wins went into the statistics when it was paid);
    // it reaches the meters by the count-up below. In free spins the award goes into the round's
    // total, which the round's record holds.
    if (!inFreeSpins_) RecordWinOfCountedSpin(award);
    pendingWin_ += SumWins();
    SetPhase(PhaseShowingWin);
    displayedWin_ = 0;
    const uint32_t now = timeGetTime();
    lastCountUpStep_ = now;
    winsAllShown_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = now;
    HighlightWins();
    UpdateSymbolAnimations();
    PlayWinSound();
    if (RandomUInt32() % 100 < 50)
        if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->OnSeatEvent(0, 4);
    const int64_t totalBet = TotalBetCredits();
    if (awardEffects_) {
        awardEffects_->ClearAwards();
        if (totalBet > 0) {
            const int64_t ratio = pendingWin_ / totalBet;
            // The division drops fractions: a pending win of 1000 on a total bet of 50 gives 20,
            // which is level 1, while 249 on 50 gives 4 and shows no award.
            const int level = ratio >= 50 ? 3 : ratio >= 35 ? 2 : ratio >= 15 ? 1 : ratio >= 5 ? 0 : -1;
            if (level >= 0) awardEffects_->ShowAward(level, pendingWin_, moneyWorld_);
        }
        PlayWinStinger();
    } else {
        PlayWinStinger();
        if (!inFreeSpins_ && totalBet > 0 && (IsTopJackpotWin() || pendingWin_ / totalBet >= 100)) StartCoinSpray();
    }
}

// Drawn back to front: the fading level pictures lie over the reels but under the paylines, and
// the prompt and the big card come last so that nothing drawn here covers them.
void VideoSlotOskarind::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    for (VarnixMovingTexture& downgrade : downgrades_)
        if (downgrade.GetAlpha() > 0.0f) downgrade.Draw();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    if (awardEffects_) awardEffects_->Draw();
    DrawJackpotVideo();
    DrawHandPay();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && featureState_ == OskarindFeatureCardPick) {
        if (pickedReel_ >= 0) {
            draw->DrawImageAtPoint(HighlightImage, layout_.cellCentres[pickedReel_][pickedRow_]);
        } else if (blink_) {
            for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
                for (int w = 1; w <= rows_ && w < CellsPerReel; ++w)
                    if (liveReels_[r].cells[w].symbol == T::SymbolScatter)
                        draw->DrawImageAtPoint(HighlightImage, layout_.cellCentres[r][w]);
        }
    }
    prompt_.Draw();
    bigCard_.Draw();
    if (!ControlRegistry::IsCollecting() || (developerMode_ && instaSpin_)) return;
    // For the developers' check that every control is seen: while a card is picked, each Scatter on
    // the reels; the card shown goes on at a click anywhere once it has flipped.
    if (featureState_ == OskarindFeatureCardPick) {
        for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
            for (int w = 1; w <= rows_ && w < CellsPerReel; ++w) {
                if (liveReels_[r].cells[w].symbol != T::SymbolScatter) continue;
                VarnixRect rect;
                GetCellRect(rect, r, w);
                ControlRegistry::Register(this, "Scatter " + std::to_string(r + 1) + "-" + std::to_string(w), rect,
                                          textureNames_[TexSymbolFirst + T::SymbolScatter]);
            }
    } else if (featureState_ == OskarindFeatureCardFlip && !(cardFlipMovie_ && cardFlipMovie_->IsPlaying())) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, bigCard_.GetTextureName());
    }
}
