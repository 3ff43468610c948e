// VideoSlotNarrowick: the gift feature after every free spin. The player places two gifts on free
// cells of the stopped reels; they appear, then open one after another on credits, extra spins or a
// bonus symbol that takes the cell's place. The Elf Party shares the in-game bonus's entry
// (StartInGameBonus, UpdateInGameBonusScreen) and the reels' panel.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/MouseCursor.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotNarrowickTables;

// inGameMode_ has to be set before this call and kept until the feature ends, because the update
// and the input handler branch on it too. Any mode other than ModeParty starts the gifts.
void VideoSlotNarrowick::StartInGameBonus() {
    if (inGameMode_ == ModeParty)
        StartParty();
    else
        StartGifts();
}

// Runs one step of whichever feature is active. The guard relies on the order of the state enum:
// every gift and party state handled below must lie between GiftPlacing and PartyDoor, or its
// updates stop.
void VideoSlotNarrowick::UpdateInGameBonusScreen() {
    if (machineState_ < GiftPlacing || machineState_ > PartyDoor) return;
    UpdateLights();
    if (inGameMode_ == ModeParty) {
        if (Insta()) {
            PlayOwedFeatureAtOnce();
            return;
        }
        const uint32_t now = timeGetTime();
        if (machineState_ == PartyChoosing) {
            const int door = DoorUnderPointer();
            // Doors are numbered reel * 6 + row, so door 14 is reel 2, row 2. With no door under
            // the pointer both become -1.
            const int reel = door < 0 ? -1 : door / 6, row = door < 0 ? -1 : door % 6;
            if (door >= 0) {
                if (reel != doorReel_ && row != doorRow_) PlayOwn("Bonus/NarrowickMouseOver.ogg");
                blink_ = false;
                lastHoverTime_ = now;
            } else if (now - lastHoverTime_ > 3000 && now - lastBlinkTime_ > 750) {
                // Once the pointer has been off the doors for more than 3000 ms, the flag flips
                // each time more than 750 ms have passed. Hovering over a door clears it and
                // restarts the wait.
                blink_ = !blink_;
                lastBlinkTime_ = now;
            }
            doorReel_ = reel;
            doorRow_ = row;
        }
        if (partyMovie_) partyMovie_->Update();
        if (partyEnd_) partyEnd_->Update();
        // A movie that is missing or not open counts as over, so a door whose movie is absent
        // still moves on to its next stage instead of blocking the party.
        const auto movieOver = [](const VarnixBinkVideo* movie) {
            return !movie || !movie->IsOpen() || !movie->IsPlaying();
        };
        // Figures dance out of the doors, run off the screen; doors open and close.
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                NarrowickPartyCell& cell = party_[reel * 6 + row];
                for (NarrowickElfSprite& figure : cell.figures) {
                    if (!figure.released) continue;
                    figure.sprite.Update();
                    // The dance advances by at most one picture per update, and only after more
                    // than framePeriod milliseconds. The frame number wraps to 0 at DanceFrames.
                    if ((figure.dancing || figure.leaving) && now - figure.frameTime > static_cast<uint32_t>(figure.framePeriod)) {
                        figure.frame = (figure.frame + 1) % T::DanceFrames;
                        figure.sprite.SetTexture(std::string(ImageFolder) + "ElfDance/Dance" + FormatTwoDigits(figure.frame) + ".png");
                        figure.frameTime = now;
                    }
                    // A dancing figure is paid when its sprite's animation ends. This loop does
                    // not clear dancing itself; it leaves that to PayFigure.
                    if (figure.dancing && !figure.sprite.IsAnimating()) {
                        PayFigure(figure, true);
                    } else if (figure.leaving && (!figure.sprite.IsMoving() || figure.sprite.x <= T::ElfLeftEdge ||
                                                  figure.sprite.x >= T::ElfRightEdge)) {
                        figure.leaving = false;
                    }
                }
                cell.doorTexture.Update();
                // The flags releasing, emptyOpening, ending and closing are the stages of a door,
                // and the else-if chain handles one of them per update. A door with figures goes
                // from releasing to closing, an empty one from emptyOpening through ending to
                // closing.
                if (cell.releasing) {
                    if (cell.figuresLeft > 0 && now - cell.releaseTime > T::ElfReleaseMs) {
                        // Figures come out in list order because figuresLeft counts down: with
                        // three figures, the values 3, 2 and 1 give the indexes 0, 1 and 2.
                        // figuresLeft must not exceed the size of the list.
                        NarrowickElfSprite& next = cell.figures[cell.figures.size() - static_cast<size_t>(cell.figuresLeft)];
                        next.released = next.dancing = true;
                        next.frameTime = now;
                        next.sprite.FadeFromTo(0.0f, 1.0f, T::ElfFadeInMs);
                        PlayOwn("Bonus/Scatter/NarrowickElfMult" + std::to_string(1 + RandomUInt32() % 5) + ".ogg");
                        --cell.figuresLeft;
                        cell.releaseTime = now;
                    } else if (cell.figuresLeft <= 0 && now - cell.releaseTime > T::ElfReleaseMs) {
                        // After the last figure the door waits one more ElfReleaseMs before it
                        // starts to close, since releaseTime was restarted by that figure.
                        cell.releasing = false;
                        BeginDoorClosing(cell, now);
                    }
                } else if (cell.emptyOpening) {
                    if (movieOver(partyMovie_.get())) {
                        // Nobody home: the party is over.
                        cell.emptyOpening = false;
                        cell.ending = true;
                        if (partyEnd_) {
                            // The door switches from the shared opening movie to the end movie,
                            // which is rewound first so that it starts from its first frame.
                            // Without an end movie, the ending stage passes on the next update.
                            cell.doorTexture.SetBinkVideo(partyEnd_.get());
                            partyEnd_->Stop();
                            partyEnd_->ShowFrame(0);
                            partyEnd_->Play(false);
                        }
                        FadeOutOwn("Bonus/Scatter/NarrowickElfDanceMusic.ogg", static_cast<int>(T::DanceMusicFadeOutMs));
                        PlayOwn("Bonus/Scatter/NarrowickBullhornElf" + std::to_string(1 + RandomUInt32() % 6) + ".ogg");
                    }
                } else if (cell.ending) {
                    if (movieOver(partyEnd_.get())) {
                        cell.ending = false;
                        BeginDoorClosing(cell, now);
                    }
                } else if (cell.closing) {
                    if (movieOver(partyMovie_.get())) {
                        cell.closing = false;
                        // A still picture replaces the movie on this door, since partyMovie_ is
                        // shared and will be played again for other doors.
                        cell.doorTexture.SetTexture(std::string(ImageFolder) + "ScatterInGame/ScatterNone.jpg");
                    }
                }
            }
        // State changes wait until PartyBusy reports nothing in progress, so the next choice or
        // the end of the party cannot cut into running doors or figures.
        if (PartyBusy()) return;
        if (machineState_ == PartyDoor) {
            machineState_ = PartyChoosing;
            // Forgetting the hovered door makes the one under the pointer count as newly entered
            // on the next update.
            doorReel_ = doorRow_ = -1;
            if (dealCount_ < 2) DealParty();
        } else if (machineState_ == PartyEmptyDoor) {
            FinishParty();
        }
        return;
    }

    // The gift feature.
    if (Insta()) {
        PlayOwedFeatureAtOnce();
        return;
    }
    // Stays false when no appear movie is open and playing, so gifts without a movie do not hold
    // up the opening.
    bool appearing = false;
    for (int k = 0; k < CellCount; ++k) {
        if (VarnixBinkVideo* movie = giftAppear_[k].get()) {
            movie->Update();
            appearing = appearing || (movie->IsOpen() && movie->IsPlaying());
        }
        gifts_[k].gift.Update();
        gifts_[k].prize.Update();
    }
    giftScroll_.Update();
    // The scroll's two pulses over, it comes back and stays while the gifts are placed.
    if (machineState_ == GiftPlacing && !giftScroll_.IsAlphaPulsing() && !giftScroll_.IsAnimating() &&
        giftScroll_.GetAlpha() <= 0.0f)
        giftScroll_.FadeFromTo(0.0f, 1.0f, 500);
    if (machineState_ == GiftPlacing) {
        const int cell = FreeGiftCellUnderPointer();
        const int reel = cell < 0 ? -1 : cell / 6, row = cell < 0 ? -1 : cell % 6;
        if (cell >= 0 && reel != hoverReel_ && row != hoverRow_) PlayOwn("Bonus/NarrowickMouseOver.ogg");
        hoverReel_ = reel;
        hoverRow_ = row;
    } else if (machineState_ == GiftAppearing) {
        if (!appearing) OpenNextGift();
    } else if (machineState_ == GiftOpening) {
        if (giftOpen_) giftOpen_->Update();
        // openReel_ and openRow_ were set by OpenNextGift and name the one gift being opened.
        NarrowickGiftCell& cell = gifts_[openReel_ * 6 + openRow_];
        if (!revealed_) {
            // The gift opens on its prize at the movie's reveal (at once without the movie).
            if (MovieReachedFrameOrStopped(giftOpen_.get(), T::GiftRevealFrame)) {
                revealed_ = true;
                if (cell.prizeKind == T::GiftCredits) {
                    PlayOwn("Bonus/FreeSpins/NarrowickCredits" + std::to_string(1 + RandomUInt32() % 5) + ".ogg");
                    // Only a credits gift fades out while its prize grows; the other kinds keep
                    // the gift visible until the prize has finished growing.
                    cell.gift.FadeFromTo(1.0f, 0.0f, T::GiftFadeMs);
                } else if (cell.prizeKind == T::GiftExtraSpins) {
                    PlayOwn("Bonus/FreeSpins/NarrowickAddSpins.ogg");
                }
                cell.prize.SetAlpha(1.0f);
                cell.prize.ScaleFromTo(0.0f, 1.0f, T::PrizeGrowMs);
            }
        } else if (!cell.prize.IsAnimating()) {
            cell.gift.SetAlpha(0.0f);
            // The prize is applied once per gift: OpenNextGift then either picks another cell and
            // clears revealed_, or finishes the feature and leaves GiftOpening.
            ApplyGiftPrize(openReel_, openRow_);
            OpenNextGift();
        }
    }
}

// Resets the feature and decides the prize of every cell before the player chooses, so the choice
// of cells alone selects which prizes are won.
void VideoSlotNarrowick::StartGifts() {
    inGameBonusTotal_ = 0;
    machineState_ = GiftPlacing;
    giftsLeft_ = T::GiftsPerFeature;
    openReel_ = 0;
    openRow_ = 1;
    hoverReel_ = hoverRow_ = -1;
    revealed_ = false;
    giftScroll_.StopEffects();
    giftScroll_.SetTexture(std::string(ImageFolder) + "Bonus1/Scroll.png");
    giftScroll_.SetPosition(0.5f, T::GiftScrollY);
    giftScroll_.SetAlpha(0.0f);
    giftScroll_.PulseAlpha(0.0f, 1.0f, 250, 1000, 500, true, 2);
    // The cast widens the product before it is multiplied. With 20 lines at 5 per line the total
    // bet is 100, and a multiplier of 3 would make a credits prize of 300.
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    // A prize for every cell, drawn in cell order: p = draw % 100 chooses the kind, then credits and
    // spins take a draw of the multiplier table.
    for (int k = 0; k < CellCount; ++k) {
        NarrowickGiftCell& cell = gifts_[k];
        const VarnixPoint c = layout_.cellCentres[k / 6][k % 6];
        for (VarnixMovingTexture* texture : {&cell.gift, &cell.prize}) {
            texture->StopEffects();
            texture->SetPosition(c.x, c.y);
            texture->SetScale(1.0f);
            texture->SetAlpha(0.0f);
        }
        cell.placed = cell.opened = false;
        // p runs from 0 to 99, so GiftCreditsBelow is the percentage for credits, the gap up to
        // GiftBonusBelow the one for the bonus symbol, and the rest gives spins. Rows outside 1 to
        // 3 use draws too, although no gift can be placed there, so changing the loop shifts the
        // results of later cells.
        const uint32_t p = RandomUInt32() % 100;
        if (p < T::GiftCreditsBelow) {
            cell.prizeKind = T::GiftCredits;
            cell.prizeValue = static_cast<int32_t>(T::GiftMultipliers[RandomUInt32() % T::GiftMultiplierCount] * totalBet);
        } else if (p < T::GiftBonusBelow) {
            cell.prizeKind = T::GiftBonusSymbol;
            // For this kind prizeValue is a symbol number, not an amount; PreparePrize and
            // ApplyGiftPrize both use it that way.
            cell.prizeValue = T::SymbolBonus;
        } else {
            cell.prizeKind = T::GiftExtraSpins;
            // Here the multiplier itself is the number of spins; the bet plays no part.
            cell.prizeValue = T::GiftMultipliers[RandomUInt32() % T::GiftMultiplierCount];
        }
    }
    DevLog("gift feature triggered: " + std::to_string(freeSpinsLeft_));
}

// Returns reel * 6 + row of the cell under the pointer, or -1 when the pointer is over no cell or
// over one that already holds a gift.
int VideoSlotNarrowick::FreeGiftCellUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (gifts_[reel * 6 + row].placed) continue;
            VarnixRect r;
            GetCellRect(r, reel, row);
            if (IsPointInRect(p.x, p.y, r.x, r.y, r.width, r.height)) return reel * 6 + row;
        }
    return -1;
}

// Calls in another state, outside the visible rows 1 to 3, or on a taken cell are ignored and use
// up no gift.
void VideoSlotNarrowick::PlaceGift(int reel, int row) {
    if (machineState_ != GiftPlacing || reel < 0 || reel >= T::ReelCount || row < 1 || row > 3) return;
    NarrowickGiftCell& cell = gifts_[reel * 6 + row];
    if (cell.placed) return;
    openReel_ = reel;
    openRow_ = row;
    cell.placed = true;
    PreparePrize(reel, row);
    const VarnixPoint c = layout_.cellCentres[reel][row];
    cell.gift.SetPosition(c.x, c.y);
    // Each cell has its own appear movie, so a second gift can be placed while the first is still
    // appearing.
    if (VarnixBinkVideo* movie = giftAppear_[reel * 6 + row].get()) {
        cell.gift.SetBinkVideo(movie);
        movie->ShowFrame(0);
        movie->Play(false);
    }
    cell.gift.SetAlpha(1.0f);
    PlayOwn("Bonus/FreeSpins/NarrowickPlaceGift" + std::to_string(1 + RandomUInt32() % 3) + ".ogg");
    // With two gifts, the first placement leaves one and the state stays GiftPlacing; the second
    // reaches zero, which stops further placing and lets the update wait for the appear movies.
    if (--giftsLeft_ <= 0) {
        machineState_ = GiftAppearing;
        giftScroll_.StopAlphaPulse();
        giftScroll_.SetAlpha(0.0f);
        if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
    }
}

// Puts the prize dealt by StartGifts on the cell's prize texture. It does not make the prize
// visible; that happens when the gift is revealed.
void VideoSlotNarrowick::PreparePrize(int reel, int row) {
    NarrowickGiftCell& cell = gifts_[reel * 6 + row];
    VarnixTextArea* text = cellTexts_[reel * 6 + row].get();
    if (text) text->SetText(std::to_string(cell.prizeValue));
    const VarnixPoint c = layout_.cellCentres[reel][row];
    // The prize waits under the gift: credits a little below the cell's centre.
    if (cell.prizeKind == T::GiftCredits) {
        if (text) cell.prize.SetTextArea(text);
        cell.prize.SetPosition(c.x, c.y + T::GiftPrizeRaise);
    } else if (cell.prizeKind == T::GiftExtraSpins) {
        if (text) cell.prize.SetTextArea(text);
        cell.prize.SetPosition(c.x, c.y);
    } else {
        // Symbol textures must lie in textureNames_ in symbol order from TexSymbolFirst on, or the
        // picture would not match the symbol later written to the reel.
        cell.prize.SetTexture(textureNames_[TexSymbolFirst + cell.prizeValue]);
        cell.prize.SetPosition(c.x, c.y);
    }
}

// Scans in reel order, not in the order of placing: gifts put on reel 3 and then on reel 0 open on
// reel 0 first. When no unopened gift is left, the feature finishes.
void VideoSlotNarrowick::OpenNextGift() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            NarrowickGiftCell& cell = gifts_[reel * 6 + row];
            if (!cell.placed || cell.opened) continue;
            openReel_ = reel;
            openRow_ = row;
            machineState_ = GiftOpening;
            if (giftOpen_) {
                // One opening movie serves all the gifts, so it is rewound for each; this works
                // because only one gift opens at a time.
                giftOpen_->ShowFrame(0);
                giftOpen_->Play(false);
            }
            PlayOwn("Bonus/FreeSpins/NarrowickGiftOpen.ogg");
            revealed_ = false;
            // Marked when the opening starts, not when it ends, so the next scan passes over this
            // cell.
            cell.opened = true;
            const VarnixPoint c = layout_.cellCentres[reel][row];
            // The opening gift sits above the centre by the same distance that a credits prize
            // sits below it.
            cell.gift.SetPosition(c.x, c.y - T::GiftPrizeRaise);
            if (giftOpen_) cell.gift.SetBinkVideo(giftOpen_.get());
            return;
        }
    FinishGifts();
}

// Pays out one gift. Nothing here guards against a repeat, so callers must call it exactly once
// for each gift.
void VideoSlotNarrowick::ApplyGiftPrize(int reel, int row) {
    const NarrowickGiftCell& cell = gifts_[reel * 6 + row];
    WinRecord record;
    record.kind = WinKindCellList;
    record.line = -1;
    record.count = 1;
    // The record takes the symbol now on the reel and names this single cell; line -1 marks a win
    // that belongs to no payline.
    record.symbols = {liveReels_[reel].cells[row].symbol};
    record.cells = {CellPos{reel, row}};
    switch (cell.prizeKind) {
    case T::GiftCredits:
        inGameBonusTotal_ += cell.prizeValue;
        record.amount = cell.prizeValue;
        record.text = "Gift Paid:" + std::to_string(cell.prizeValue);
        break;
    case T::GiftExtraSpins:
        // The spins are added to the remaining count at once. The amount stays 0, so the record
        // shows a text without adding credits.
        freeSpinsLeft_ += cell.prizeValue;
        record.amount = 0;
        record.text = (cell.prizeValue > 1 ? "Spins Added:" : "Spin Added:") + std::to_string(cell.prizeValue);
        break;
    default:
        // The live reel itself is changed, so later reads of this cell see the bonus symbol.
        // Returning here means that no win record is made for it.
        liveReels_[reel].cells[row].symbol = cell.prizeValue;
        DevLog("gift turned reel " + std::to_string(reel + 1) + " row " + std::to_string(row) +
               " into the bonus symbol");
        return;
    }
    AddWin(record);
    pendingGiftWins_.push_back(record);
}

// Completes the feature without animation from any gift state. It leaves machineState_ as it is,
// so the caller has to finish the feature before calling again; a second call in GiftOpening would
// pay the open gift twice.
void VideoSlotNarrowick::PlayGiftsAtOnce() {
    if (machineState_ < GiftPlacing || machineState_ > GiftOpening) return;
    // A gift being opened is opened; the gifts not placed go on the first free cells in reel order.
    auto showPrize = [this](int reel, int row) {
        NarrowickGiftCell& cell = gifts_[reel * 6 + row];
        cell.gift.StopEffects();
        cell.gift.SetAlpha(0.0f);
        cell.prize.StopEffects();
        cell.prize.SetScale(1.0f);
        cell.prize.SetAlpha(1.0f);
    };
    // This gift is already marked opened, so the last loop skips it, but its prize is still unpaid
    // because the update pays only when leaving the gift.
    if (machineState_ == GiftOpening) {
        showPrize(openReel_, openRow_);
        ApplyGiftPrize(openReel_, openRow_);
    }
    // If one gift lies on reel 0, row 1 and one is left, the remaining gift goes to reel 0, row 2.
    for (int reel = 0; reel < T::ReelCount && giftsLeft_ > 0; ++reel)
        for (int row = 1; row <= 3 && giftsLeft_ > 0; ++row) {
            NarrowickGiftCell& cell = gifts_[reel * 6 + row];
            if (cell.placed) continue;
            cell.placed = true;
            PreparePrize(reel, row);
            --giftsLeft_;
        }
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            NarrowickGiftCell& cell = gifts_[reel * 6 + row];
            if (!cell.placed || cell.opened) continue;
            cell.opened = true;
            // Shown over the reels with the others until the next spin.
            showPrize(reel, row);
            ApplyGiftPrize(reel, row);
        }
}

// With route false the feature is closed but EndInGameBonusScreen is not called, which leaves the
// next step to the caller.
void VideoSlotNarrowick::FinishGifts(bool route) {
    machineState_ = FeatureIdle;
    giftPrizesShown_ = true;
    DevLog("gift feature paid " + std::to_string(inGameBonusTotal_));
    if (route) EndInGameBonusScreen();
}

// The context must be the VideoSlotNarrowick object itself, as the cast is unchecked; a null
// context is ignored.
void VideoSlotNarrowick::ReelsInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotNarrowick*>(context)->OnReelsInput(event);
}

// Acts on the release of the left button, and only while the feature waits for a choice, so clicks
// during appearing, opening or door movies do nothing.
void VideoSlotNarrowick::OnReelsInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || phase_ != featurePhases_.inGameBonus) return;
    if (inGameMode_ == ModeGifts && machineState_ == GiftPlacing) {
        const int cell = FreeGiftCellUnderPointer();
        // The index is split back into reel and row: cell 8 is reel 1, row 2.
        if (cell >= 0) PlaceGift(cell / 6, cell % 6);
    } else if (inGameMode_ == ModeParty && machineState_ == PartyChoosing) {
        const int door = DoorUnderPointer();
        if (door >= 0) OpenDoor(door / 6, door % 6);
    }
}
