// VideoSlotCrandle: the bombing bonus on screen 4. Three bombs dropped on the fifteen reel cells
// reveal credits, ten both-ways spins or the way into the bomb factory.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <vector>

namespace T = VideoSlotCrandleTables;

namespace {

const char* const BombMovie = "../../Slots/Quessaly/Crandle/Gfx/ReelFeatureBombFX500x500.bik";
const char* const DropSoundFolder = "../../Slots/Quessaly/Crandle/Sounds/Bonus/";
// A fraction of the screen height: 518 / 768 = 0.6744792. A bomb waits at this height in its
// reel's column until its movie reaches the move frame.
constexpr float BombStartY = 0.6744792f;
constexpr int BombMoveFrame = 12;   // the bomb starts to fall to its cell after this frame
constexpr int BombRevealFrame = 57; // and its cell opens after this one

} // namespace

// The context carries the game object through a plain function pointer; an event with a null
// context is dropped.
void VideoSlotCrandle::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotCrandle*>(context)->OnBonusInput(event);
}

// Only the release of the left button counts, and the bonus state decides what the click means.
// States without a case ignore it, so a click that arrives at any other stage changes nothing.
void VideoSlotCrandle::OnBonusInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (bonusState_) {
    case BombingPicking:
        PickBombingCellAt(event.x, event.y);
        break;
    case FactoryAwaitingPick:
        for (const auto& bomb : factoryBombs_) {
            if (bomb->level != factoryLevel_) continue;
            // Pixel positions on a 1024 by 768 layout are turned into fractions of the screen.
            // Level 0, index 1 gives x = 412 / 1024 = 0.402 and y = 626 / 768 = 0.815; one level
            // up, y drops to 476 / 768 = 0.620, so higher levels stand higher on the screen.
            const float x = (304.0f + 108.0f * static_cast<float>(bomb->index)) / 1024.0f;
            const float y = (626.0f - 150.0f * static_cast<float>(bomb->level)) / 768.0f;
            if (IsPointInRect(event.x, event.y, x, y, 55.0f / 1024.0f, 111.0f / 768.0f)) {
                PickFactoryBomb(bomb->index);
                // One click takes at most one bomb, and the loop does not go on over the list
                // after the pick has been handled.
                break;
            }
        }
        break;
    case FactoryComplete:
        FinishFactory();
        break;
    default:
        break;
    }
}

// --- dealing ------------------------------------------------------------------------------------------------

void VideoSlotCrandle::InitBombingCells() {
    // Every cell starts as selectable credits, with both layers emptied so that no picture or
    // running effect of an earlier bonus shows through. The prizes are then laid out, shuffled and
    // only last given values, because a value depends on the prize that ends up in the cell.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            BombingCell& c = bombingCells_[reel * CellsPerReel + cell];
            c.state = CellSelectable;
            c.prize = BombingPrizeCredits;
            c.value = 0;
            const VarnixPoint at = layout_.cellCentres[reel][cell];
            for (VarnixMovingTexture* layer : {&c.prizeLayer, &c.craterLayer}) {
                layer->StopEffects();
                layer->SetTexture("");
                layer->SetTextArea(nullptr);
                layer->SetPositionToPoint(at);
                layer->SetAlpha(0.0f);
            }
        }
    auto at = [this](int reel, int row) -> BombingCell& { return bombingCells_[reel * CellsPerReel + row]; };
    // Rows 1 to 3 are the cells in play. Before the shuffle, reel 3 holds one credit prize and two
    // both-ways prizes, and reel 4 holds both-ways prizes, leaving ten credit cells among the
    // fifteen.
    for (int row = 1; row <= 3; ++row) {
        at(3, row).prize = row == 1 ? BombingPrizeCredits : BombingPrizeBothWays;
        at(4, row).prize = BombingPrizeBothWays;
    }
    // The factory is on offer in about half of the bonuses. The fifteen cells then hold ten
    // credits, four both-ways and one factory, otherwise ten credits and five both-ways.
    at(4, 3).prize = RandomUInt32() % 2 == 0 ? BombingPrizeFactory : BombingPrizeBothWays;
    // Clamping to at least 1 keeps the remainders below from dividing by zero, and the upper
    // limits keep the indices inside the grid.
    const uint32_t reels = static_cast<uint32_t>(std::clamp(reelCount_, 1, MaxReels));
    const uint32_t rows = static_cast<uint32_t>(std::clamp(rows_, 1, CellsPerReel - 1));
    for (int i = 0; i < 100; ++i) {
        const int a = static_cast<int>(RandomUInt32() % reels);
        // The + 1 moves the draw past row 0, so no prize is ever swapped out of the rows in play.
        const int b = static_cast<int>(RandomUInt32() % rows) + 1;
        const int c = static_cast<int>(RandomUInt32() % reels);
        const int d = static_cast<int>(RandomUInt32() % rows) + 1;
        // Swapping keeps the number of prizes of each kind unchanged. Drawing the same cell twice
        // is harmless and just wastes one of the hundred rounds.
        std::swap(at(a, b).prize, at(c, d).prize);
    }
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int n = 0; n < GridCells; ++n) {
        BombingCell& c = bombingCells_[n];
        switch (c.prize) {
        case BombingPrizeCredits:
            // The draw runs from the minimum to the minimum + spread - 1, and is multiplied by the
            // whole bet. With 20 lines at 5 per line, a draw of d pays (d + minimum) * 100.
            c.value = static_cast<int32_t>(
                (static_cast<int64_t>(RandomUInt32() % T::BombingCreditSpread) + T::BombingCreditMinimum) * totalBet);
            break;
        case BombingPrizeBothWays:
            c.value = T::BothWaysSpinsPerPrize;
            break;
        default:
            c.value = 0;
            break;
        }
        if (cellTexts_[n]) cellTexts_[n]->SetText(std::to_string(c.value));
    }
}

// --- the screen -----------------------------------------------------------------------------------------------

void VideoSlotCrandle::StartExtraFeature() {
    // Totals, picks and hover are reset before the cells are dealt, but the both-ways spins are
    // left alone, since revealed prizes add to whatever is still there.
    paidMeter_ = 0;
    extraFeatureTotal_ = 0;
    bonusState_ = BombingPicking;
    bombingPicksLeft_ = T::BombingPicks;
    hoveredReel_ = hoveredRow_ = -1;
    bombingCredits_ = 0;
    levelUpRevealed_ = false;
    pickOverlay_.SetTexture(BonusImage("PickASymbolOverlay.png"));
    pickOverlay_.SetPosition(0.5f, 0.0833333f);
    pickOverlay_.SetAlpha(0.0f);
    pickOverlay_.PulseAlpha(0.0f, 1.0f, 500, 500, 500, true, 0);
    InitBombingCells();
    ClearBombDrops();
    if (developerMode_) Platform::LogLine("Dev Mode: Crandle bombing bonus started");
    // This has to come before the instant case, because DropRemainingBombs sets the flag again.
    bonusPlaysItself_ = false;
    if (IsInstant()) DropRemainingBombs();
}

// Spends every remaining pick without the player. Hover is cleared first so that no selector
// picture stays behind on a cell, and the overlay asking for a pick is hidden at once.
void VideoSlotCrandle::DropRemainingBombs() {
    bonusPlaysItself_ = true;
    if (hoveredReel_ >= 0) SetCellHover(hoveredReel_, hoveredRow_, false);
    hoveredReel_ = hoveredRow_ = -1;
    // The first pass takes only the middle row of reels 1 to 3, the second any free cell, reel by
    // reel from the top. With three picks and nothing bombed yet, the bombs go to reels 1, 2 and 3
    // of row 2. If reel 2 was already taken, the two left go to reels 1 and 3.
    for (int pass = 0; pass < 2; ++pass)
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // This leaves only the row loop; the outer loops run on, but the same test stops
                // them from placing another bomb.
                if (bombingPicksLeft_ <= 0) break;
                if (pass == 0 && (row != 2 || reel < 1 || reel > 3)) continue;
                BombingCell& c = bombingCells_[reel * CellsPerReel + row];
                // A cell under the pointer is as free as any other.
                if (c.state == CellHovered) SetCellHover(reel, row, false);
                if (c.state != CellSelectable) continue;
                c.state = CellBombed;
                --bombingPicksLeft_;
                StartBombDrop(reel, row);
            }
    pickOverlay_.StopAlphaPulse();
    pickOverlay_.SetAlpha(0.0f);
}

// Returns the flat index reel * CellsPerReel + row, which callers split again with / and %, or -1
// when the point is on no free cell. Cells already bombed or opened are skipped, so they can be
// neither hovered nor picked.
int VideoSlotCrandle::FindBombingCellAt(float x, float y) const {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const BombingCell& c = bombingCells_[reel * CellsPerReel + row];
            if (c.state != CellSelectable && c.state != CellHovered) continue;
            VarnixRect rect{};
            GetCellRect(rect, reel, row);
            if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) return reel * CellsPerReel + row;
        }
    return -1;
}

void VideoSlotCrandle::UpdateExtraFeatureScreen() {
    // Drops go before cells: a cell opened by its bomb in this update is already counted as moving
    // by UpdateBombingCells, so there is no gap between landing and reveal in which the bonus
    // could end.
    const int movingDrops = UpdateBombDrops();
    const int movingCells = UpdateBombingCells();
    pickOverlay_.Update();
    // The updates above still run in the other states, so fades of cells and overlay go on after
    // the picking is over.
    if (bonusState_ != BombingPicking) return;
    if (bombingPicksLeft_ > 0 && IsInstant()) {
        // The bombs dropped now open their cells in the next update: the bonus ends once they have.
        DropRemainingBombs();
        return;
    }
    // Once the picks are used up, every update with something still moving restarts the timer. The
    // bonus therefore ends over a second after the last movement, or in the first quiet update
    // when played instantly.
    if (bombingPicksLeft_ < 1) {
        if (movingDrops != 0 || movingCells != 0)
            stateTimer_ = timeGetTime();
        else if (IsInstant() || GetTimeInState() > 1000)
            EndBombingBonus();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    const int found = FindBombingCellAt(mouse.x, mouse.y);
    const int hovered = hoveredReel_ >= 0 ? hoveredReel_ * CellsPerReel + hoveredRow_ : -1;
    // Nothing is done while the pointer stays on the same cell, so the mouse-over sound plays once
    // per entry and not in every update.
    if (found == hovered) return;
    if (hovered >= 0) SetCellHover(hoveredReel_, hoveredRow_, false);
    if (found >= 0) {
        PlayOwn(sounds_[SoundMouseOver]);
        SetCellHover(found / CellsPerReel, found % CellsPerReel, true);
        hoveredReel_ = found / CellsPerReel;
        hoveredRow_ = found % CellsPerReel;
    } else {
        hoveredReel_ = hoveredRow_ = -1;
    }
}

// The selector is shown on the same layer that later carries the prize. A bombed cell is left
// alone, as making it selectable again would let it take a second bomb and lose its reveal.
void VideoSlotCrandle::SetCellHover(int reel, int row, bool on) {
    BombingCell& c = bombingCells_[reel * CellsPerReel + row];
    if (c.state == CellBombed) return;
    if (on) {
        c.state = CellHovered;
        // The picture shows how many picks are left, and the clamp keeps its name within 1 to 3.
        const int picks = std::clamp(bombingPicksLeft_, 1, 3);
        c.prizeLayer.SetTexture(BonusImage("SymbolSelector" + std::to_string(picks) + "Picks.png"));
        c.prizeLayer.SetAlpha(1.0f);
    } else {
        c.state = CellSelectable;
        c.prizeLayer.SetTexture("");
        c.prizeLayer.SetAlpha(0.0f);
    }
}

bool VideoSlotCrandle::PickBombingCellAt(float x, float y) {
    const int found = FindBombingCellAt(x, y);
    if (found < 0) return false;
    return PickBombingCell(found / CellsPerReel, found % CellsPerReel);
}

// Rechecks state, picks, range and cell itself, so it can be called with any reel and row. It
// returns true only when a bomb was really spent. The cell is marked as bombed at once, so a
// second click cannot take it again while the bomb is still falling.
bool VideoSlotCrandle::PickBombingCell(int reel, int row) {
    if (bonusState_ != BombingPicking || bombingPicksLeft_ <= 0) return false;
    if (reel < 0 || reel >= MaxReels || row < 1 || row > 3) return false;
    BombingCell& c = bombingCells_[reel * CellsPerReel + row];
    if (c.state != CellSelectable && c.state != CellHovered) return false;
    c.state = CellBombed;
    PlayOwn(sounds_[SoundButtonPress]);
    --bombingPicksLeft_;
    StartBombDrop(reel, row);
    // Another cell under the pointer goes back to plain: the next update finds it again.
    if (hoveredReel_ >= 0 && (hoveredReel_ != reel || hoveredRow_ != row))
        SetCellHover(hoveredReel_, hoveredRow_, false);
    // Forgetting the hover makes the next update treat the cell under the pointer as newly
    // entered, which loads the selector with the lowered pick count.
    hoveredReel_ = hoveredRow_ = -1;
    if (bombingPicksLeft_ <= 0) {
        pickOverlay_.StopAlphaPulse();
        pickOverlay_.FadeFromTo(pickOverlay_.GetAlpha(), 0.0f, 250);
    }
    return true;
}

void VideoSlotCrandle::StartBombDrop(int reel, int row) {
    auto drop = std::make_unique<BombDrop>();
    drop->reel = reel;
    drop->row = row;
    // In instant play the drop gets neither movie nor sound. It is then never drawn, and the next
    // UpdateBombDrops opens its cell straight away.
    if (!IsInstant()) {
        drop->movie = std::make_unique<VarnixBinkVideo>();
        if (drop->movie->Open(BombMovie, "ReelPlateBomb" + std::to_string(reel) + std::to_string(row), true)) {
            drop->movie->Play(false);
            drop->texture.SetBinkVideo(drop->movie.get());
        }
        drop->sound = std::make_unique<VarnixSample>();
        drop->sound->OpenStreamString(std::string(DropSoundFolder) + "CRDDropBomb" +
                                          std::to_string(RandomUInt32() % 3 + 1) + ".ogg",
                                      SoundGroupEffects);
        drop->sound->Play(100);
    }
    drop->texture.SetPosition(layout_.cellCentres[reel][0].x, BombStartY);
    bombDrops_.push_back(std::move(drop));
}

// Advances each drop by its movie frame: after frame 12 it starts moving to its cell, after frame
// 57 the cell opens, and the movie then plays out over it. The result only tells zero from
// non-zero, since a drop that both moves and plays is counted twice.
int VideoSlotCrandle::UpdateBombDrops() {
    // Drops finished in the previous call are removed here, before the loop, so the list never
    // changes while it is being walked.
    bombDrops_.erase(std::remove_if(bombDrops_.begin(), bombDrops_.end(),
                                    [](const std::unique_ptr<BombDrop>& d) { return d->done; }),
                     bombDrops_.end());
    int moving = 0;
    for (auto& drop : bombDrops_) {
        drop->texture.Update();
        if (drop->texture.IsAnimating()) ++moving;
        BombingCell& target = bombingCells_[drop->reel * CellsPerReel + drop->row];
        if (drop->movie && drop->movie->IsPlaying() && !playingAtOnce_) {
            const int frame = drop->movie->GetCurrentFrame();
            // The moved flag lets the movement start once; without it, each later frame would
            // start it anew.
            if (frame > BombMoveFrame && !drop->moved) {
                drop->moved = true;
                drop->texture.MoveToPoint(layout_.cellCentres[drop->reel][drop->row], 1250);
            }
            // Opening changes the state away from CellBombed, so the later frames and the branch
            // below cannot open the cell a second time.
            if (frame > BombRevealFrame && target.state == CellBombed) RevealBombingCell(drop->reel, drop->row);
            drop->movie->Update();
            ++moving;
        } else if (!drop->texture.IsAnimating() || playingAtOnce_) {
            // A movie that ended early, or never opened, still opens its cell.
            if (target.state == CellBombed) RevealBombingCell(drop->reel, drop->row);
            drop->done = true;
        }
    }
    return moving;
}

// Each texture lets go of its movie before the drops, which own the movies, are destroyed.
void VideoSlotCrandle::ClearBombDrops() {
    for (auto& drop : bombDrops_)
        drop->texture.SetBinkVideo(nullptr);
    bombDrops_.clear();
}

// Only shows the prize and plays its sound. The prize is credited later by UpdateBombingCells,
// once the picture has grown to full size.
void VideoSlotCrandle::RevealBombingCell(int reel, int row) {
    const int n = reel * CellsPerReel + row;
    BombingCell& c = bombingCells_[n];
    c.state = CellRevealing;
    c.prizeLayer.SetTextArea(nullptr);
    switch (c.prize) {
    case BombingPrizeFactory:
        c.prizeLayer.SetTexture(BonusImage("BombFactoryBonusOverlay130x130.png"));
        PlayOwn(sounds_[SoundGoToFactory]);
        break;
    case BombingPrizeBothWays:
        c.prizeLayer.SetTexture(BonusImage("Plus10FrontToBackSpinsOverlay130x130.png"));
        PlayOwn(sounds_[SoundBackwardsPay]);
        break;
    default:
        PlayBombingCreditSound(reel, row);
        c.prizeLayer.SetTextArea(cellTexts_[n].get());
        break;
    }
    const VarnixPoint at = layout_.cellCentres[reel][row];
    c.prizeLayer.SetPositionToPoint(at);
    c.prizeLayer.SetAlpha(1.0f);
    if (IsInstant())
        c.prizeLayer.SetScale(1.0f);
    else
        c.prizeLayer.ScaleFromTo(0.0f, 1.0f, 750);
    c.craterLayer.SetPositionToPoint(at);
    c.craterLayer.SetAlpha(1.0f);
    // The two lowest random bits plus 1 choose one of four crater pictures, 1 to 4.
    c.craterLayer.SetTexture(BonusImage("Craters130x130/Crater" + std::to_string((RandomUInt32() & 3u) + 1) + ".png"));
}

// Picks one of five sounds by comparing the cell's credits with the largest credit prize on offer,
// opened or not. Row 0 is left out because its cells also hold values but cannot be picked.
void VideoSlotCrandle::PlayBombingCreditSound(int reel, int row) {
    int32_t largest = 0;
    for (int r = 0; r < MaxReels; ++r)
        for (int w = 1; w <= 3; ++w) {
            const BombingCell& c = bombingCells_[r * CellsPerReel + w];
            if (c.prize == BombingPrizeCredits) largest = std::max(largest, c.value);
        }
    // Without a positive credit prize there is nothing to compare with, and the division below
    // would be by zero.
    if (largest <= 0) return;
    // The fraction is cut off: 700 out of 1000 gives 2.8 and so sound 2, while only the largest
    // prize itself reaches sound 4.
    const int q = std::clamp(static_cast<int>(static_cast<double>(bombingCells_[reel * CellsPerReel + row].value) /
                                              static_cast<double>(largest) * 4.0),
                             0, 4);
    PlayOwn(sounds_[SoundCreditsFirst + q]);
}

int VideoSlotCrandle::UpdateBombingCells() {
    int moving = 0;
    for (BombingCell& c : bombingCells_) {
        c.prizeLayer.Update();
        c.craterLayer.Update();
        // Played at once, a cell's growing prize counts as grown.
        const bool animating = c.prizeLayer.IsAnimating() && !playingAtOnce_;
        if (animating) ++moving;
        if (c.craterLayer.IsAnimating() && !playingAtOnce_) ++moving;
        if (c.state != CellRevealing) continue;
        // A cell counts as moving even in the update that finishes it, so the bonus cannot end
        // before its prize has been added.
        ++moving;
        if (animating) continue;
        // Leaving CellRevealing before the prize is added makes sure that each cell is credited
        // once.
        c.state = CellRevealed;
        switch (c.prize) {
        case BombingPrizeFactory:
            levelUpRevealed_ = true;
            break;
        case BombingPrizeBothWays:
            bothWaysSpinsLeft_ += c.value;
            break;
        default:
            bombingCredits_ += c.value;
            extraFeatureTotal_ = bombingCredits_;
            break;
        }
    }
    return moving;
}

// Each fade starts from the layer's present alpha, so layers that are already invisible do not
// flash up. UpdateBombingCells has to keep running for the fades to advance.
void VideoSlotCrandle::FadeOutBombingCells(uint32_t ms) {
    for (BombingCell& c : bombingCells_) {
        c.prizeLayer.FadeFromTo(c.prizeLayer.GetAlpha(), 0.0f, ms);
        c.craterLayer.FadeFromTo(c.craterLayer.GetAlpha(), 0.0f, ms);
    }
}

void VideoSlotCrandle::EndBombingBonus() {
    bonusBlocked_ = true;
    // The total is set for the bookkeeping that follows and cleared again further down, once the
    // win record holds the amount.
    extraFeatureTotal_ = bombingCredits_;
    RecordBombingBonusStats();
    if (bothWaysSpinsLeft_ > 0) bothWaysActive_ = true;
    WinRecord win;
    win.kind = WinKindCellList;
    win.line = -1;
    win.count = 0;
    win.amount = bombingCredits_;
    win.text = "Bombing Bonus Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    // The win marks the cells with a bonus symbol as well as those opened by a bomb; a cell that
    // is both is listed once.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolBonus ||
                bombingCells_[reel * CellsPerReel + row].state == CellRevealed)
                win.cells.push_back({reel, row});
    if (developerMode_)
        Platform::LogLine("Dev Mode: Crandle bombing bonus paid " + std::to_string(bombingCredits_) +
                          (levelUpRevealed_ ? ", bomb factory next" : ""));
    // The credits are in the record now; leaving must not pay them twice.
    extraFeatureTotal_ = 0;
    // With the factory found, a win above zero is put aside and the reels are not shown yet.
    // Otherwise the screen returns to the reels, and the record is added even when the bombs found
    // no credits.
    if (levelUpRevealed_) {
        if (win.amount > 0) {
            deferredBombingWin_ = win;
            bombingWinDeferred_ = true;
        }
        EnterFactoryFromBombing();
        return;
    }
    bonusState_ = BonusIdle;
    bonusPlaysItself_ = false;
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    AddWin(win);
    PayFeatureWins();
}

void VideoSlotCrandle::DrawBombingCells() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row) {
            BombingCell& c = bombingCells_[reel * CellsPerReel + row];
            // The crater is drawn first so that the prize lies on top of it.
            if (c.craterLayer.GetAlpha() > 0.0f) c.craterLayer.Draw();
            if (c.prizeLayer.GetAlpha() > 0.0f) c.prizeLayer.Draw();
        }
}

void VideoSlotCrandle::DrawBombDrops() {
    for (auto& drop : bombDrops_)
        if (drop->movie) drop->texture.Draw(101);
}

void VideoSlotCrandle::DrawExtraFeatureScreen() {
    // Drawn from back to front: the usual reel screen, then the opened cells, the bombs above them
    // and the pick overlay on top.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawBombingCells();
    DrawBombDrops();
    if (pickOverlay_.GetAlpha() > 0.0f) pickOverlay_.Draw();
    if (!ControlRegistry::IsCollecting() || IsInstant() || bonusPlaysItself_) return;
    if (bonusState_ != BombingPicking || bombingPicksLeft_ <= 0) return;
    // For the developers' check that every control is seen: each visible cell not yet bombed takes a
    // bomb at a click, drawn by the reel's symbol there.
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const BombingCell& c = bombingCells_[reel * CellsPerReel + row];
            if (c.state != CellSelectable && c.state != CellHovered) continue;
            const int symbol = liveReels_[reel].cells[row].symbol;
            // The symbol is used as an index into the texture names below, so a value outside the
            // range is skipped.
            if (symbol < 0 || symbol >= SymbolCount) continue;
            VarnixRect rect;
            GetCellRect(rect, reel, row);
            // Reels are counted from 1 in the name while rows already start at 1, so reel 0, row 2
            // becomes "Cell 1-2".
            ControlRegistry::Register(this, "Cell " + std::to_string(reel + 1) + "-" + std::to_string(row), rect,
                                      textureNames_[TexSymbolFirst + symbol]);
        }
}
