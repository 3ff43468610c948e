// VideoSlotBrontavel: the rooms after the door room (bridge, knight, four gems, tic-tac-toe,
// collapse, final room), their drawing, and playing a room out by itself.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace T = VideoSlotBrontavelTables;

namespace {

// A share of the total bet: an integer division raised to at least 1 credit.
int32_t Share(int64_t totalBet, int64_t divisor) {
    // A total bet of 25 with divisor 10 gives 2, while a bet of 7 gives 0 and is raised to 1, so a
    // prize step is still worth something at the smallest bets.
    return static_cast<int32_t>(std::max<int64_t>(totalBet / divisor, 1));
}

// Compared with >= against a count that includes the knight's starting square, so 54 jumps on the
// 64 squares are enough.
constexpr int32_t KnightWinSquares = 55;
// A strict limit: 15 blocks left wins the room, 16 loses it.
constexpr int32_t CollapseWinBelow = 16;
// The board starts with 32 marbles and each jump removes one, so 25 jumps leave 7. From this count
// on the room ends with the movie instead of the still picture.
constexpr int32_t FinalMovieJumps = 25;

// The loop is started and stopped by this same name in different methods, so both must use the
// constant.
const char* const BridgeCreak = "BonusBridge/BrontavelBridgeWoodCreaksLoop.ogg";

// A row's three planks: 237 x 63 at the row's x + 72 and its y + 7, + 86 and + 163 (800 x 600
// units, the scroll included).
constexpr float PlankWidth = 237.0f;
constexpr float PlankHeight = 63.0f;
constexpr float PlankOffsetX = 72.0f;
constexpr float PlankOffsetsY[3] = {7.0f, 86.0f, 163.0f};

// Position only; the size of a plank is the same everywhere and comes from PlankWidth and
// PlankHeight.
struct PlankRect {
    float x, y;
};

// The hit test, the highlight, the credit labels and the registered controls take their place from
// here, so they stay aligned while the bridge scrolls. The scroll moves only y: with scroll 234
// the second plank lies at the row's own y + 234 + 86.
PlankRect PlankRectOf(int row, int plank, int32_t scroll) {
    return PlankRect{static_cast<float>(T::BridgeRowPositions[row][0]) + PlankOffsetX,
                     static_cast<float>(T::BridgeRowPositions[row][1] + scroll) + PlankOffsetsY[plank]};
}

// The tic-tac-toe points (a 100 x 50 text area) centred at (400, 375), in the lower half of the
// result picture.
constexpr float TicTacToePointsAt[2] = {350.0f, 350.0f};

// Both pieces are named here because UpdateFourGems starts one of them and then holds the result
// back until neither is playing.
const char* const GemsWin = "Bonus4Gems/Brontavel4GemsWinMusic.ogg";
const char* const GemsEnd = "Bonus4Gems/Brontavel4GemsEndBonus.ogg";

} // namespace

// --- dispatch of the drawing ------------------------------------------------------------------------------------

void VideoSlotBrontavel::DrawRoom() {
    switch (currentRoom_) {
    case T::RoomDoors:
        DrawDoorRoom();
        break;
    case T::RoomBridge:
        DrawBridge();
        break;
    case T::RoomFourGems:
        DrawFourGems();
        break;
    case T::RoomKnight:
        DrawKnight();
        break;
    case T::RoomTicTacToe:
        DrawTicTacToe();
        break;
    case T::RoomCollapse:
        DrawCollapse();
        break;
    case T::RoomFinal:
        DrawFinalRoom();
        break;
    default:
        break;
    }
    // Runs after the drawing for every room value, the default included; RegisterRoomControls
    // itself returns at once unless controls are being collected.
    RegisterRoomControls();
}

// Tells the control registry what can be clicked at this moment. The branches of a room must
// follow the same conditions as its click method, or a control would be listed that the room then
// refuses. Nothing is registered in auto spin, outside the bonus game phase, or once the room has
// been collected.
void VideoSlotBrontavel::RegisterRoomControls() {
    if (!ControlRegistry::IsCollecting() || IsAutoSpin() || phase_ != featurePhases_.bonusGame || roomCollected_)
        return;
    // The rooms' pictures lie on an 800 x 600 basis. A caption, a result and the dead end's end go
    // on at a click anywhere; otherwise what the room's click takes now: a door that can be chosen,
    // a pot still whole, a plank of the row, a square the knight can jump to, the raised socket of a
    // column, a free tic-tac-toe cell, a block of a group. The final room's marbles are dragged:
    // each marble that can jump is registered as a piece whose drops are the holes it can jump to.
    auto area = [](float x, float y, float w, float h) {
        // Turns the 800 x 600 units into fractions of the screen: x 400 becomes 0.5 and y 150
        // becomes 0.25.
        return VarnixRect{x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f};
    };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    auto anywhere = [&](const char* name, const std::string& picture) {
        ControlRegistry::Register(this, name, wholeScreen, picture);
    };
    switch (currentRoom_) {
    case T::RoomDoors:
        if (deadEndActive_) {
            // The dead end is played inside the door room, with its own caption flag and end
            // state, so it is tested before the door room's own caption.
            if (deadEndCaption_) {
                anywhere("Dead end instructions", BonusImage("DeadEnd/Instructions.png"));
            } else if (roomState_ == RoomPlaying) {
                for (int pot = 0; pot < PotCount; ++pot) {
                    if (pots_[pot].state != 0) continue;
                    const float* r = T::PotRects[pot];
                    ControlRegistry::Register(
                        this, "Pot " + std::to_string(pot + 1), area(r[0], r[1], r[2], r[3]),
                        BonusImage("DeadEnd/Pot" + std::to_string(pots_[pot].frame + 1) + ".png"));
                }
            } else if (roomState_ == DeadEndOver) {
                anywhere("Dead end over", resultPicture_);
            }
        } else if (captionShown_) {
            anywhere("Doors caption", BonusImage("1stRound/caption1.png"));
        } else if (roomState_ == RoomPlaying) {
            for (int door = 0; door < DoorCount; ++door) {
                if (!CanChooseDoor(door)) continue;
                const float* r = T::DoorRects[door];
                ControlRegistry::RegisterPainted(this, "Door " + std::to_string(door + 1), area(r[0], r[1], r[2], r[3]),
                                                 {BonusImage("1stRound/firstRoundBack.png")});
            }
        }
        break;
    case T::RoomBridge:
        if (readyToCollect_) {
            anywhere("Bridge crossed", BonusImage("BonusCompleteWin.png"));
        } else if (captionShown_) {
            anywhere("Bridge caption", BonusImage("bridgeLevel/caption.png"));
        } else if (roomState_ == RoomPlaying && scroll_ == scrollTarget_ && bridgeStep_ >= 0 &&
                   bridgeStep_ < T::BridgeRows) {
            // The same choice of picture as in DrawBridge: the first and the last row have their
            // own piece and the rows between share one.
            const char* piece = bridgeStep_ == 0                   ? "bridgeLevel/bridgeStart.png"
                                : bridgeStep_ == T::BridgeRows - 1 ? "bridgeLevel/bridgeEnd.png"
                                                                   : "bridgeLevel/bridgeMiddle.png";
            for (int plank = 0; plank < 3; ++plank) {
                const PlankRect r = PlankRectOf(bridgeStep_, plank, scroll_);
                ControlRegistry::RegisterPainted(this, "Plank " + std::to_string(plank + 1),
                                                 area(r.x, r.y, PlankWidth, PlankHeight), {BonusImage(piece)});
            }
        }
        break;
    case T::RoomKnight:
        if (captionShown_) {
            anywhere("Knight caption", BonusImage("chess/caption.png"));
        } else if (resultShown_) {
            anywhere("Knight result", resultPicture_);
        } else if (roomState_ == RoomPlaying) {
            // The squares come from the list ListKnightTargets last built. Names count from 1:
            // target (2, 3) is "Square 3-4" and lies at x 128 + 136 = 264, y 27 + 204 = 231.
            for (int i = 0; i < knightTargetCount_; ++i) {
                const int x = static_cast<int>(knightTargets_[i][0]);
                const int y = static_cast<int>(knightTargets_[i][1]);
                ControlRegistry::Register(
                    this, "Square " + std::to_string(x + 1) + "-" + std::to_string(y + 1),
                    area(128.0f + 68.0f * static_cast<float>(x), 27.0f + 68.0f * static_cast<float>(y), 68.0f, 68.0f),
                    BonusImage("chess/target.png"));
            }
        }
        break;
    case T::RoomFourGems:
        if (resultShown_) {
            anywhere("Four gems result", resultPicture_);
        } else if (captionShown_) {
            anywhere("Four gems caption", BonusImage("GemBonus/caption.png"));
        } else if (roomState_ != GemsOver && gemSide_ == 0 && !c4_has_won(0) && !c4_has_won(1) && !c4_board_filled()) {
            const uint8_t* const* cells = c4_cells();
            for (int column = 0; cells && column < T::GemColumns; ++column) {
                // Finds the next open cell of the column. Value 2 is an empty cell and row 0 fills
                // first, so the first 2 met is where a gem would land.
                int row = 0;
                while (row < T::GemRows && cells[column][row] != 2)
                    ++row;
                // A full column has no open cell, and a socket below frame 7 is still rising;
                // ClickFourGems refuses both.
                if (row >= T::GemRows || socketFrame_[column][row] != 7) continue;
                ControlRegistry::Register(this, "Column " + std::to_string(column + 1),
                                          area(static_cast<float>(T::GemColumnEdges[column]),
                                               static_cast<float>(T::GemRowEdges[row]), 41.0f, 42.0f),
                                          BonusImage("GemBonus/plug.7.png"));
            }
        }
        break;
    case T::RoomTicTacToe:
        if (captionShown_) {
            anywhere("Tic-tac-toe caption", BonusImage("tictactoe/caption.png"));
        } else if (resultShown_) {
            anywhere("Tic-tac-toe result", resultPicture_);
        } else if (roomState_ == RoomPlaying && tttTurn_ == 0 && !IsTicTacToeOver()) {
            for (int i = 0; i < 9; ++i) {
                if (tttCells_[static_cast<size_t>(i)] != 2) continue;
                ControlRegistry::Register(
                    this, "Cell " + std::to_string(i + 1),
                    area(static_cast<float>(T::TicTacToeCells[i][0]), static_cast<float>(T::TicTacToeCells[i][1]),
                         76.0f, 79.0f),
                    BonusImage("tictactoe/holder" + std::to_string(T::TicTacToePictures[i]) + ".png"));
            }
        }
        break;
    case T::RoomCollapse:
        if (captionShown_) {
            anywhere("Collapse caption", BonusImage("CollapseBonus/caption.png"));
        } else if (resultShown_) {
            anywhere("Collapse result", resultPicture_);
        } else if (roomState_ == RoomPlaying) {
            // A click finds the block within 29 x 34 of its centre on the 1024 x 768 basis.
            auto same = [this](int c, int r, int32_t colour) {
                // The bounds are tested before blocks_ is read, so a neighbour outside the wall
                // simply counts as different.
                return c >= 0 && c < T::CollapseColumns && r >= 0 && r < T::CollapseRows && blocks_[c][r] == colour;
            };
            for (int c = 0; c < T::CollapseColumns; ++c)
                for (int r = 0; r < T::CollapseRows; ++r) {
                    const int32_t colour = blocks_[c][r];
                    // A block with no equal neighbour beside, above or below it cannot be removed
                    // by RemoveGroup, so it gets no control.
                    if (colour < 0 || !(same(c - 1, r, colour) || same(c + 1, r, colour) || same(c, r - 1, colour) ||
                                        same(c, r + 1, colour)))
                        continue;
                    // The block's rectangle is 58 x 68 around its centre, which is the reach of 29
                    // and 34 that ClickCollapse allows to each side.
                    ControlRegistry::Register(
                        this, "Block " + std::to_string(c + 1) + "-" + std::to_string(r + 1),
                        VarnixRect{(static_cast<float>(T::CollapseColumnX[c]) - 29.0f) / 1024.0f,
                                   (static_cast<float>(T::CollapseRowY[r]) - 34.0f) / 768.0f, 58.0f / 1024.0f,
                                   68.0f / 768.0f},
                        BonusImage(std::string("CollapseBonus/BlocksPNGS/") + BlockColours[colour] + "Block.png"));
                }
        }
        break;
    case T::RoomFinal:
        // The two captions are dismissed one after the other, in this order, as in
        // ReleaseFinalRoom. After the movie there is no result picture on screen, so the control
        // is registered with an empty picture name.
        if (captionShown_)
            anywhere("Final room caption", BonusImage("finalGame/caption1.png"));
        else if (gameCaption_)
            anywhere("Marbles caption", BonusImage("finalGame/caption2.png"));
        else if (roomState_ == FinalOver && !selected_)
            anywhere("Final room over", movieStarted_ ? std::string() : resultPicture_);
        else if (roomState_ == RoomPlaying && !selected_)
            RegisterMarbles();
        break;
    default:
        break;
    }
}

// --- the bridge ---------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetBridge() {
    // Lays out a new bridge. The plank kinds and amounts of every row are fixed here, before the
    // first choice. roomState_ is not set here; planks can be chosen only while it is RoomPlaying.
    captionShown_ = 1;
    bridgeStep_ = 0;
    scroll_ = scrollTarget_ = 0;
    pendingAmount_ = 0;
    pendingAdds_ = true;
    bridgeCrossed_ = readyToCollect_ = 0;
    const int64_t totalBet = RoomTotalBet();
    // The player starts with 20 total bets and gains or loses from there: at a bet of 50 that is
    // 1000 points, and a breaking plank takes 50 of them.
    map_.roomPoints = static_cast<int32_t>(20 * totalBet);
    for (int row = 0; row < T::BridgeRows; ++row) {
        brokenPicture_[row] = -1;
        // Kind 0 breaks and costs one total bet, kind 1 adds 1 to 5 total bets, kind 2 moves
        // nothing. Each row holds exactly one of each.
        plankKind_[row][0] = 0;
        plankAmount_[row][0] = static_cast<int32_t>(totalBet);
        plankKind_[row][1] = 1;
        plankAmount_[row][1] = static_cast<int32_t>((RandomUInt32() % 5 + 1) * static_cast<uint64_t>(totalBet));
        plankKind_[row][2] = 2;
        plankAmount_[row][2] = 0;
        // Shuffles the row with 100 random swaps. Kind and amount are swapped with the same two
        // indices, otherwise a breaking plank could end up with the amount of a winning one. When
        // a equals b the swap changes nothing.
        for (int i = 0; i < 100; ++i) {
            const auto a = static_cast<int>(RandomUInt32() % 3);
            const auto b = static_cast<int>(RandomUInt32() % 3);
            std::swap(plankKind_[row][a], plankKind_[row][b]);
            std::swap(plankAmount_[row][a], plankAmount_[row][b]);
        }
    }
    lastScrollStep_ = lastPendingStep_ = Now();
}

// Takes the player's plank and starts the row's timing; the credits do not move until UpdateBridge
// sees that 2 seconds have passed. Returns false and changes nothing when a choice is not possible
// now, for example while the bridge still scrolls. The bridgeCrossed_ test also keeps bridgeStep_
// inside the rows, since it is set when the last row has been passed.
bool VideoSlotBrontavel::ChoosePlank(int plank) {
    if (currentRoom_ != T::RoomBridge || captionShown_ || roomState_ != RoomPlaying || bridgeCrossed_ ||
        scroll_ != scrollTarget_ || plank < 0 || plank > 2)
        return false;
    roomState_ = PlankChosen;
    chosenPlank_ = plank;
    plankTime_ = Now();
    // Only the breaking kind gives a sign at once, with the shake, the broken picture and the
    // sound; the other two stay quiet until the credits move.
    if (plankKind_[bridgeStep_][plank] == 0) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(2000, 0.001f);
        // Nine broken pictures, three for each kind of row: 0 to 2 for the first row, 3 to 5 for
        // the middle ones, 6 to 8 for the last. The second plank (1) of a middle row gives 4,
        // which DrawBridge shows as bridgeBroke5.png.
        brokenPicture_[bridgeStep_] = bridgeStep_ == 0                   ? plank
                                      : bridgeStep_ == T::BridgeRows - 1 ? plank + 6
                                                                         : plank + 3;
        PlayRoomSound("BonusBridge/BrontavelBridgeBonusStepBreaks.ogg");
    }
    return true;
}

// Does in one call what UpdateBridge spreads over its two waits, for PlayRoomOut. It expects
// chosenPlank_ to be set and bridgeStep_ to be a valid row.
void VideoSlotBrontavel::SettleBridgeRowNow() {
    // Credits still moving go first; then the chosen plank's credits move unless they are already
    // on their way (state 15), and the explorer steps on.
    const bool plankOnItsWay = roomState_ == PlankPaying;
    // pendingAmount_ and pendingAdds_ hold a single payment, so an earlier one has to be applied
    // before they are overwritten. In the paying state that payment is already the chosen plank's
    // own, and loading it again would count the plank twice.
    ApplyPendingNow();
    if (!plankOnItsWay) {
        pendingAmount_ = plankAmount_[bridgeStep_][chosenPlank_];
        pendingAdds_ = plankKind_[bridgeStep_][chosenPlank_] != 0;
        ApplyPendingNow();
    }
    roomState_ = RoomPlaying;
    ++bridgeStep_;
    // A row is 234 high, so each step forward scrolls by one row, except the step onto the last
    // row, which leaves the target alone. The target is held at 1800: from 1638 the sum would be
    // 1872.
    if (bridgeStep_ < T::BridgeRows - 1) scrollTarget_ = std::min(scrollTarget_ + 234, 1800);
    if (bridgeStep_ >= T::BridgeRows) {
        bridgeCrossed_ = readyToCollect_ = 1;
        StopRoomSound(BridgeCreak);
    }
    // Without this the scroll would still creep to the target and ChoosePlank would refuse clicks
    // in the meantime.
    scroll_ = scrollTarget_;
}

// Drives three independent clocks. A chosen plank waits 2 seconds, then its credits begin to move,
// and a second later the explorer steps on; the scroll and the moving credits each run on their
// own timer beside that.
void VideoSlotBrontavel::UpdateBridge() {
    const uint32_t now = Now();
    if (roomState_ == PlankChosen && now - plankTime_ > 2000) {
        // At 10 credits per step, a large amount from the previous row can still be on its way. It
        // is finished here before the new amount replaces it.
        ApplyPendingNow();
        roomState_ = PlankPaying;
        pendingAmount_ = plankAmount_[bridgeStep_][chosenPlank_];
        pendingAdds_ = plankKind_[bridgeStep_][chosenPlank_] != 0;
        plankTime_ = now;
    } else if (roomState_ == PlankPaying && now - plankTime_ > 1000) {
        roomState_ = RoomPlaying;
        PlayRoomSound("BonusBridge/BrontavelBridgeBonusSteps.ogg");
        ++bridgeStep_;
        if (bridgeStep_ < T::BridgeRows - 1) scrollTarget_ = std::min(scrollTarget_ + 234, 1800);
        // Stepping past the last row ends the room: readyToCollect_ makes the next click collect,
        // and the creaking started by the caption's click is stopped.
        if (bridgeStep_ >= T::BridgeRows) {
            bridgeCrossed_ = readyToCollect_ = 1;
            StopRoomSound(BridgeCreak);
        }
    }
    if (now - lastScrollStep_ > 33) {
        lastScrollStep_ = now;
        // About 4 units every 33 ms, so one row of 234 takes 59 steps, roughly 2 seconds. The last
        // step is cut to fit, 232 going to 234, because choices are open only when scroll_ equals
        // scrollTarget_ exactly.
        if (scroll_ < scrollTarget_) scroll_ = std::min(scroll_ + 4, scrollTarget_);
        if (scroll_ > scrollTarget_) scroll_ = std::max(scroll_ - 4, scrollTarget_);
    }
    if (pendingAmount_ > 0 && now - lastPendingStep_ > 50) {
        lastPendingStep_ = now;
        // At most 10 credits every 50 ms: an amount of 35 moves as 10, 10, 10 and 5. Taking the
        // minimum keeps pendingAmount_ from going below zero.
        const int32_t move = std::min(pendingAmount_, 10);
        map_.roomPoints += pendingAdds_ ? move : -move;
        pendingAmount_ -= move;
    }
}

void VideoSlotBrontavel::ClickBridge(float x, float y) {
    // Tested first, because once the bridge is crossed bridgeStep_ no longer names a row.
    // map_.step is advanced before CollectRoom, as PlayRoomOut does too.
    if (readyToCollect_) {
        map_.step += 1;
        CollectRoom();
        return;
    }
    // The click that closes the caption is used up by it and starts the creaking loop; it does not
    // also choose a plank.
    if (captionShown_) {
        captionShown_ = 0;
        LoopRoomSound(BridgeCreak);
        return;
    }
    if (roomState_ != RoomPlaying || scroll_ != scrollTarget_ || bridgeStep_ >= T::BridgeRows) return;
    const int plank = PlankAt(x, y);
    if (plank >= 0) ChoosePlank(plank);
}

// Looks only at the row the explorer has reached and returns -1 for a point between planks or
// outside them. The row check comes first because PlankRectOf reads the row table without one.
int VideoSlotBrontavel::PlankAt(float x, float y) const {
    if (bridgeStep_ < 0 || bridgeStep_ >= T::BridgeRows) return -1;
    for (int plank = 0; plank < 3; ++plank) {
        const PlankRect r = PlankRectOf(bridgeStep_, plank, scroll_);
        if (IsPointInRect(x, y, r.x, r.y, PlankWidth, PlankHeight)) return plank;
    }
    return -1;
}

void VideoSlotBrontavel::DrawBridge() {
    for (int row = 0; row < T::BridgeRows; ++row) {
        const float x = static_cast<float>(T::BridgeRowPositions[row][0]);
        const float y = static_cast<float>(T::BridgeRowPositions[row][1] + scroll_);
        // Skips rows off the screen: a piece is 234 high, so below y -240 nothing of it is
        // visible, and above 600 it lies under the lower edge.
        if (y > 600.0f || y < -240.0f) continue;
        const char* piece = row == 0                   ? "bridgeLevel/bridgeStart.png"
                            : row == T::BridgeRows - 1 ? "bridgeLevel/bridgeEnd.png"
                                                       : "bridgeLevel/bridgeMiddle.png";
        DrawImageAt(BonusImage(piece), x, y, 381, 234);
        if (brokenPicture_[row] >= 0)
            DrawImageAt(BonusImage("bridgeLevel/bridgeBroke" + std::to_string(brokenPicture_[row] + 1) + ".png"), x, y,
                        381, 234);
    }
    if (!captionShown_ && roomState_ == RoomPlaying && scroll_ == scrollTarget_ && !bridgeCrossed_) {
        // The plank under the mouse is lit while a plank of the row can be chosen.
        const VarnixPoint mouse = GetMousePosition();
        const int plank = PlankAt(mouse.x * 800.0f, mouse.y * 600.0f);
        if (plank >= 0) {
            const PlankRect r = PlankRectOf(bridgeStep_, plank, scroll_);
            DrawImageAt(BonusImage("bridgeLevel/plankMO.png"), r.x, r.y, PlankWidth, PlankHeight);
        }
    }
    // The amounts of all three planks are revealed only after the choice. bridgeStep_ still names
    // the chosen row in both states, as it moves on when the paying ends.
    if ((roomState_ == PlankChosen || roomState_ == PlankPaying) && bridgeStep_ < T::BridgeRows) {
        // Each plank of the row shows the credits it moves; those not chosen in the gray font.
        for (int plank = 0; plank < 3; ++plank) {
            VarnixTextArea* label = plankLabels_[plank].get();
            if (!label) continue;
            const PlankRect r = PlankRectOf(bridgeStep_, plank, scroll_);
            label->SetFont(plank == chosenPlank_ ? numberFont_.get() : numberFontGray_.get());
            label->SetText(std::to_string(plankAmount_[bridgeStep_][plank]));
            label->SetCentre((r.x + PlankWidth / 2.0f) / 800.0f, (r.y + PlankHeight / 2.0f) / 600.0f);
            label->Draw(nullptr);
        }
    }
    if (captionShown_) DrawImageAt(BonusImage("bridgeLevel/caption.png"), 150, 150, 500, 300);
    if (bridgeCrossed_) DrawImageAt(BonusImage("BonusCompleteWin.png"), 200, 150, 400, 300);
}

// --- the knight ------------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetKnight() {
    // Starts the knight on a random square. That square is marked visited, so the count begins at
    // 1 and the knight can never return to it. The targets are listed last because they depend on
    // both the position and the visited marks.
    captionShown_ = 1;
    for (auto& row : visited_)
        for (uint8_t& square : row)
            square = 0;
    // The low three bits give 0 to 7, one value for each column and row of the board.
    knightX_ = static_cast<int32_t>(RandomUInt32() & 7);
    knightY_ = static_cast<int32_t>(RandomUInt32() & 7);
    visited_[knightX_][knightY_] = 1;
    resultShown_ = 0;
    map_.roomPoints = 0;
    ListKnightTargets();
}

// Rebuilds the list of squares the knight can jump to from where it stands and returns how many
// there are. It changes nothing but the list, so it may be called at any time. From the corner (0,
// 0) on a fresh board it gives (1, 2) and (2, 1). Unused entries are -1, which is no square.
int VideoSlotBrontavel::ListKnightTargets() {
    static const int moves[8][2] = {{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}};
    knightTargetCount_ = 0;
    for (auto& target : knightTargets_)
        target[0] = target[1] = -1.0f;
    for (const auto& move : moves) {
        const int x = knightX_ + move[0];
        const int y = knightY_ + move[1];
        if (x < 0 || x > 7 || y < 0 || y > 7 || visited_[x][y]) continue;
        knightTargets_[knightTargetCount_][0] = static_cast<float>(x);
        knightTargets_[knightTargetCount_][1] = static_cast<float>(y);
        ++knightTargetCount_;
    }
    return knightTargetCount_;
}

// Includes the starting square, so after n jumps the result is n + 1. Both the prize and the
// winning limit count this way.
int32_t VideoSlotBrontavel::GetVisitedCount() const {
    int32_t count = 0;
    for (const auto& row : visited_)
        for (uint8_t square : row)
            count += square ? 1 : 0;
    return count;
}

// The points for one jump, rising with the squares visited so far. With a total bet of 100 a jump
// pays 10 up to 29 squares, 20 up to 39, 50 up to 49, and 100 from the 50th on.
int32_t VideoSlotBrontavel::KnightPrize(int32_t visited, int64_t totalBet) {
    if (visited <= 29) return Share(totalBet, 10);
    if (visited <= 39) return Share(totalBet, 5);
    if (visited <= 49) return Share(totalBet, 2);
    return Share(totalBet, 1);
}

// Makes one jump if (x, y) is in the current target list, which already excludes visited squares
// and those off the board. It returns false and leaves everything as it was otherwise. Clicks and
// PlayRoomOut both go through here, so the rule and the prize are the same for both.
bool VideoSlotBrontavel::MoveKnight(int x, int y) {
    if (currentRoom_ != T::RoomKnight || captionShown_ || resultShown_ || roomState_ != RoomPlaying) return false;
    bool target = false;
    for (int i = 0; i < knightTargetCount_; ++i)
        target = target || (static_cast<int>(knightTargets_[i][0]) == x && static_cast<int>(knightTargets_[i][1]) == y);
    if (!target) return false;
    knightX_ = x;
    knightY_ = y;
    // Marked before the prize is worked out, so that the count includes the new square: the first
    // jump is paid for 2 visited squares.
    visited_[x][y] = 1;
    map_.roomPoints += KnightPrize(GetVisitedCount(), RoomTotalBet());
    PlayRoomSound("BonusChess/BrontavelBonusChessHorseJump.ogg");
    // The old targets belong to the square just left, and keeping them would allow a wrong jump.
    ListKnightTargets();
    return true;
}

// Decides the room by the squares visited alone. The points were added jump by jump and are not
// changed here; a loss also closes the doors of this room's kind.
void VideoSlotBrontavel::ShowKnightResult() {
    const bool won = GetVisitedCount() >= KnightWinSquares;
    if (!won) CloseDoorsOf(T::DoorKnight);
    SetResult(won);
}

void VideoSlotBrontavel::UpdateKnight() {
    if (captionShown_) return;
    // The knight is stuck when no unvisited square is in reach. The time is noted so that the
    // result appears 2 seconds after the last jump rather than on top of it.
    if (roomState_ == RoomPlaying && ListKnightTargets() == 0) {
        roomState_ = KnightStuck;
        endTime_ = Now();
    } else if (roomState_ == KnightStuck && !resultShown_ && Now() - endTime_ > 2000) {
        ShowKnightResult();
    }
}

void VideoSlotBrontavel::ClickKnight(float x, float y) {
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    if (resultShown_) {
        PlayRoomSound("BonusChess/BrontavelChessWinMusic.ogg");
        CollectRoom();
        return;
    }
    // The board covers 8 squares of 68 from (128, 27), ending at 672 and 571. A point exactly on
    // the far edge can still give index 8, which MoveKnight refuses because it is never a target.
    if (x < 128.0f || x > 673.0f || y < 27.0f || y > 571.0f) return;
    // A click at (300, 100) gives 172 / 68 = 2 and 73 / 68 = 1, the square (2, 1).
    MoveKnight(static_cast<int>((x - 128.0f) / 68.0f), static_cast<int>((y - 27.0f) / 68.0f));
}

void VideoSlotBrontavel::DrawKnight() {
    DrawImageAt(BonusImage("chess/chessBack.png"), 0, 0, 800, 600);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (visited_[x][y])
                DrawImageAt(BonusImage("chess/visited.png"), 128.0f + 68.0f * x, 27.0f + 68.0f * y, 68, 68);
    for (int i = 0; i < knightTargetCount_; ++i)
        DrawImageAt(BonusImage("chess/target.png"), 128.0f + 68.0f * knightTargets_[i][0],
                    27.0f + 68.0f * knightTargets_[i][1], 68, 68);
    // The knight's own square is marked visited as well, so the knight is drawn after those
    // pictures to stay on top.
    DrawImageAt(BonusImage("chess/knight.png"), 128.0f + 68.0f * knightX_, 27.0f + 68.0f * knightY_, 68, 68);
    if (captionShown_) DrawImageAt(BonusImage("chess/caption.png"), 150, 150, 500, 300);
    if (resultShown_) DrawImageAt(resultPicture_, 200, 150, 400, 300);
}

// --- four gems
// ---------------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetFourGems() {
    captionShown_ = 1;
    // The gem board lives in the ConnectFour module and not in this object, so the previous game
    // is shut down before a new one with four in a line is begun.
    c4_shutdown();
    c4_begin(T::GemColumns, T::GemRows, 4);
    // Side 0 is the player and side 1 the computer, the same values the board cells hold; 2 is an
    // empty cell. The player moves first.
    gemSide_ = 0;
    // All sockets start closed at frame 0. UpdateFourGems raises the next open one of each column
    // to 7, and until then the player cannot drop a gem by clicking.
    for (auto& column : socketFrame_)
        for (int32_t& frame : column)
            frame = 0;
    // Counts the computer's moves only; ComputerGemMove picks its strength from it.
    gemMoves_ = 0;
    map_.roomPoints = 0;
    resultShown_ = 0;
    lastGemStep_ = Now();
}

// Plays the player's gem and hands the turn to the computer. A click passes requireRaised as true;
// PlayRoomOut passes false, because it skips the animation and the sockets would never reach frame
// 7. It returns false when the turn, the state or the column does not allow the move.
bool VideoSlotBrontavel::DropPlayerGem(int column, bool requireRaised) {
    if (currentRoom_ != T::RoomFourGems || captionShown_ || roomState_ == GemsOver || gemSide_ != 0 || c4_has_won(0) ||
        c4_has_won(1) || c4_board_filled() || column < 0 || column >= T::GemColumns)
        return false;
    const uint8_t* const* cells = c4_cells();
    int row = 0;
    while (row < T::GemRows && cells[column][row] != 2)
        ++row;
    if (row >= T::GemRows) return false;
    if (requireRaised && socketFrame_[column][row] != 7) return false;
    PlayRoomSound("Bonus4Gems/Brontavel4GemBonusGemSound.ogg");
    // The turn changes only after the module has accepted the move, so a refused column leaves the
    // player to choose again.
    if (!c4_play_column(0, column, nullptr)) return false;
    gemSide_ = 1;
    return true;
}

// Makes the computer's move and gives the turn back. The level passed on falls with the number of
// its moves: 4 for the first three, 3 for the next two, 1 for the sixth to the eighth. The board
// must have an open column, or the random search below would not end; both callers test for a
// finished game first.
void VideoSlotBrontavel::ComputerGemMove() {
    if (gemMoves_ < 3) {
        c4_choose_and_play(1, 4, nullptr, nullptr);
    } else if (gemMoves_ < 5) {
        c4_choose_and_play(1, 3, nullptr, nullptr);
    } else if (gemMoves_ < 8) {
        c4_choose_and_play(1, 1, nullptr, nullptr);
    } else if (RandomUInt32() % 100 <= 50) {
        // From the ninth move on, 51 moves in 100 are a random open column.
        int column = static_cast<int>(RandomUInt32() & 7);
        while (!c4_play_column(1, column, nullptr))
            column = static_cast<int>(RandomUInt32() & 7);
    } else {
        c4_choose_and_play(1, 1, nullptr, nullptr);
    }
    ++gemMoves_;
    gemSide_ = 0;
}

// Advances the sockets every 83 ms or so and uses them to pace the game: the computer moves only
// in a step where nothing was animated, and the end is noticed only in such a step too. A new
// result therefore waits until the last gem has settled.
void VideoSlotBrontavel::UpdateFourGems() {
    if (captionShown_) return;
    const uint32_t now = Now();
    if (roomState_ != GemsOver && now - lastGemStep_ > 83) {
        lastGemStep_ = now;
        bool animating = false;
        const uint8_t* const* cells = c4_cells();
        for (int x = 0; x < T::GemColumns; ++x) {
            for (int y = 0; y < T::GemRows; ++y) {
                int32_t& frame = socketFrame_[x][y];
                const bool empty = cells[x][y] == 2;
                // The next open cell is an empty one that lies in row 0 or on a filled cell. Its
                // socket takes seven steps to open, about 0.6 seconds, so after the player's gem
                // the computer waits for the socket above it.
                if (empty && (y == 0 || cells[x][y - 1] != 2)) {
                    if (frame < 7) {
                        ++frame;
                        animating = true;
                    }
                } else if (cells[x][y] == 1 && frame > 0) {
                    // Under a computer gem the socket closes again from 7 to 0, with its sound at
                    // frame 1. Under a player gem the frame stays as it was.
                    --frame;
                    animating = true;
                    if (frame == 1) PlayRoomSound("Bonus4Gems/Brontavel4GemsBonusCPUGreen.ogg");
                }
            }
        }
        const bool over = c4_has_won(0) || c4_has_won(1) || c4_board_filled();
        if (gemSide_ == 1 && !animating && !over) {
            ComputerGemMove();
            // The move has just changed the board but no socket has moved yet. Setting this keeps
            // the end test below from firing in the same step, before the computer's gem is seen
            // to settle.
            animating = true;
        }
        // The module is asked again instead of using the value from before, since the computer's
        // move may have ended the game in between.
        if ((c4_has_won(0) || c4_has_won(1) || c4_board_filled()) && !animating) {
            PlayRoomSound(c4_has_won(0) ? GemsWin : GemsEnd);
            roomState_ = GemsOver;
            endTime_ = now;
        }
    }
    // The result needs a full second and the end of the music, whichever of the two pieces was
    // played.
    if (roomState_ == GemsOver && !resultShown_ && now - endTime_ > 1000 && !IsRoomSoundPlaying(GemsWin) &&
        !IsRoomSoundPlaying(GemsEnd))
        ShowFourGemsResult();
}

void VideoSlotBrontavel::ShowFourGemsResult() {
    const bool won = c4_has_won(0);
    // The points are k to k + 4 total bets: 18 to 22 for a win, 12 to 16 for a full board, 3 to 7
    // otherwise. At a bet of 10 a win pays 180 to 220. The player's line is tested first, so a win
    // with the very last gem counts as a win.
    const int32_t k = won ? 18 : c4_board_filled() ? 12 : 3;
    map_.roomPoints = static_cast<int32_t>((RandomUInt32() % 5 + static_cast<uint32_t>(k)) * RoomTotalBet());
    // A win moves the map on by one step, and this happens before the room is collected.
    if (won) map_.step += 1;
    SetResult(won);
}

void VideoSlotBrontavel::ClickFourGems(float x, float y) {
    if (resultShown_) {
        CollectRoom();
        return;
    }
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    int column = -1;
    int row = -1;
    // Column and row are searched separately, each cell being 41 x 42 from its edge, and a point
    // in the gaps between cells leaves one of them at -1.
    for (int c = 0; c < T::GemColumns; ++c)
        if (x >= T::GemColumnEdges[c] && x <= T::GemColumnEdges[c] + 41) column = c;
    for (int r = 0; r < T::GemRows; ++r)
        if (y >= T::GemRowEdges[r] && y <= T::GemRowEdges[r] + 42) row = r;
    if (column < 0 || row < 0) return;
    const uint8_t* const* cells = c4_cells();
    // Only the raised socket itself takes a click, not the whole column: a click higher up hits a
    // closed socket and does nothing.
    if (!cells || cells[column][row] != 2 || socketFrame_[column][row] != 7) return;
    DropPlayerGem(column, true);
}

void VideoSlotBrontavel::DrawFourGems() {
    DrawImageAt(BonusImage("GemBonus/gemBonusBack.png"), 0, 0, 800, 600);
    if (captionShown_) {
        DrawImageAt(BonusImage("GemBonus/caption.png"), 150, 150, 500, 300);
        return;
    }
    const uint8_t* const* cells = c4_cells();
    if (!cells) return;
    for (int x = 0; x < T::GemColumns; ++x) {
        for (int y = 0; y < T::GemRows; ++y) {
            const float px = static_cast<float>(T::GemColumnEdges[x]);
            const float py = static_cast<float>(T::GemRowEdges[y]);
            const int32_t frame = socketFrame_[x][y];
            // Frame 0 has no plug picture of its own and shows the closed socket. The gem is drawn
            // after it, so a computer gem stays visible when its socket has closed.
            if (frame > 0)
                DrawImageAt(BonusImage("GemBonus/plug." + std::to_string(frame) + ".png"), px, py, 41, 42);
            else
                DrawImageAt(BonusImage("GemBonus/gemBonusPlugged.png"), px, py, 41, 42);
            if (cells[x][y] == 0) DrawImageAt(BonusImage("GemBonus/redGem.png"), px, py, 41, 42);
            if (cells[x][y] == 1) DrawImageAt(BonusImage("GemBonus/greenGem.png"), px, py, 41, 42);
        }
    }
    // Marks the winning line from its two ends. The signs of the differences give the direction:
    // from (2, 1) to (5, 4) the step is (1, 1), and the loop marks (2, 1), (3, 2), (4, 3) and (5,
    // 4). The bounds in the loop keep the edge tables from being read outside the board.
    if (c4_has_won(0) || c4_has_won(1)) {
        int32_t x1, y1, x2, y2;
        c4_line_ends(&x1, &y1, &x2, &y2);
        const int dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
        const int dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
        for (int k = 0, x = x1, y = y1; k < 4 && x >= 0 && y >= 0 && x < T::GemColumns && y < T::GemRows;
             ++k, x += dx, y += dy)
            DrawImageAt(BonusImage("GemBonus/gemBonusHighlight.png"), static_cast<float>(T::GemColumnEdges[x]),
                        static_cast<float>(T::GemRowEdges[y]), 41, 42);
    }
    if (resultShown_) DrawImageAt(resultPicture_, 200, 150, 400, 300);
}

// --- tic-tac-toe ----------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetTicTacToe() {
    captionShown_ = 1;
    // Side 0, the player, begins. In the cells 0 is the player, 1 the computer and 2 a free cell.
    tttTurn_ = 0;
    resultShown_ = 0;
    tttCells_.fill(2);
    for (int32_t& frame : tttFrames_)
        frame = 0;
    map_.roomPoints = 0;
    lastTttStep_ = endTime_ = Now();
}

// Tests the three rows, three columns and two diagonals for one side. Cells are numbered row * 3 +
// column. It works on the array it is given, so the search can use it on trial positions.
bool VideoSlotBrontavel::HasTicTacToeLine(const std::array<uint8_t, 9>& c, int side) {
    static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                    {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto& line : lines)
        if (c[line[0]] == side && c[line[1]] == side && c[line[2]] == side) return true;
    return false;
}

// The game ends with a line of either side or when no cell is free; a full board without a line is
// a draw.
bool VideoSlotBrontavel::IsTicTacToeOver() const {
    if (HasTicTacToeLine(tttCells_, 0) || HasTicTacToeLine(tttCells_, 1)) return true;
    return std::find(tttCells_.begin(), tttCells_.end(), 2) == tttCells_.end();
}

// Full search of the position for the side to move: 1 is a forced win, 0 a draw, -1 a loss. What
// is good for the other side is bad for this one, so the value of each reply is negated: a reply
// worth -1 to the opponent counts as 1 here. Each trial mark is taken back, so the array is
// unchanged on return.
int VideoSlotBrontavel::TicTacToeValue(std::array<uint8_t, 9>& cells, int side) {
    if (HasTicTacToeLine(cells, side)) return 1;
    if (HasTicTacToeLine(cells, side ^ 1)) return -1;
    int best = -2;
    for (int i = 0; i < 9; ++i) {
        if (cells[static_cast<size_t>(i)] != 2) continue;
        cells[static_cast<size_t>(i)] = static_cast<uint8_t>(side);
        best = std::max(best, -TicTacToeValue(cells, side ^ 1));
        cells[static_cast<size_t>(i)] = 2;
    }
    // -2 lies below every real value and means that no cell was free: with no line on either side,
    // that is a draw.
    return best == -2 ? 0 : best;
}

// Tries each free cell for the computer on a copy of the board and returns the one with the best
// value, or -1 on a full board. Only a strictly better score replaces the choice, so among equals
// the lowest cell wins, and a quick win is not preferred to a slow one.
int VideoSlotBrontavel::MinimaxCell() const {
    std::array<uint8_t, 9> cells = tttCells_;
    int best = -10000000;
    int choice = -1;
    for (int i = 0; i < 9; ++i) {
        if (cells[static_cast<size_t>(i)] != 2) continue;
        cells[static_cast<size_t>(i)] = 1;
        const int score = -TicTacToeValue(cells, 0);
        cells[static_cast<size_t>(i)] = 2;
        if (score > best) {
            best = score;
            choice = i;
        }
    }
    return choice;
}

// Puts the player's gem down and passes the turn. The tests cover the turn, a finished game and a
// taken cell, so callers may try cells freely and look at the returned value, as PlayRoomOut does.
bool VideoSlotBrontavel::PlaceTicTacToe(int cell) {
    if (currentRoom_ != T::RoomTicTacToe || captionShown_ || resultShown_ || roomState_ != RoomPlaying ||
        tttTurn_ != 0 || IsTicTacToeOver() || cell < 0 || cell > 8 || tttCells_[static_cast<size_t>(cell)] != 2)
        return false;
    tttCells_[static_cast<size_t>(cell)] = 0;
    PlayRoomSound("BonusTTT/BrontavelBonusTTTGemSound.ogg");
    tttTurn_ = 1;
    return true;
}

void VideoSlotBrontavel::ComputerTicTacToeMove() {
    int cell;
    // Four moves in ten are random and the rest are the best move, which is what gives the player
    // a chance. The random search repeats until it meets a free cell, so the game must not be over
    // when this is called; both callers check that.
    if (RandomUInt32() % 10 < 4) {
        do {
            const auto row = static_cast<int>(RandomUInt32() % 3);
            const auto column = static_cast<int>(RandomUInt32() % 3);
            cell = row * 3 + column;
        } while (tttCells_[static_cast<size_t>(cell)] != 2);
    } else {
        cell = MinimaxCell();
    }
    if (cell >= 0) tttCells_[static_cast<size_t>(cell)] = 1;
    PlayRoomSound("BonusTTT/BrontavelBonusTTTEmptySpace.ogg");
    tttTurn_ = 0;
}

void VideoSlotBrontavel::UpdateTicTacToe() {
    const uint32_t now = Now();
    if (now - lastTttStep_ > 67) {
        lastTttStep_ = now;
        // The fall under each computer cell runs on its own timer, ahead of the other tests, and
        // so goes on after the game has ended. Eight steps take about half a second.
        for (int i = 0; i < 9; ++i)
            if (tttCells_[static_cast<size_t>(i)] == 1 && tttFrames_[i] < 8) ++tttFrames_[i];
    }
    if (captionShown_) return;
    // The computer answers in the first update after the player's move, with no pause of its own.
    if (tttTurn_ == 1 && !IsTicTacToeOver()) ComputerTicTacToeMove();
    if (!IsTicTacToeOver()) {
        // The end time is pushed forward for as long as the game goes on, so the 1 second before
        // the result is counted from the last update in which it was still open.
        endTime_ = now;
        return;
    }
    if (!resultShown_ && now - endTime_ > 1000) ShowTicTacToeResult();
}

void VideoSlotBrontavel::ShowTicTacToeResult() {
    const bool won = HasTicTacToeLine(tttCells_, 0);
    const bool drawn =
        !won && !HasTicTacToeLine(tttCells_, 1) && std::find(tttCells_.begin(), tttCells_.end(), 2) == tttCells_.end();
    // A win pays 18 to 22 total bets, a draw 12 to 16 and a loss 3 to 7. A draw pays better than a
    // loss but is still not a win: it closes the doors of this kind as well.
    const int32_t k = won ? 18 : drawn ? 12 : 3;
    map_.roomPoints = static_cast<int32_t>((RandomUInt32() % 5 + static_cast<uint32_t>(k)) * RoomTotalBet());
    if (won) {
        PlayRoomSound("BonusTTT/BrontavelBonusTTTWinMusic.ogg");
    } else {
        PlayRoomSound("BonusTTT/BrontavelBonusTTTEndBonus.ogg");
        CloseDoorsOf(T::DoorTicTacToe);
    }
    SetResult(won);
}

void VideoSlotBrontavel::ClickTicTacToe(float x, float y) {
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    if (resultShown_) {
        CollectRoom();
        return;
    }
    for (int i = 0; i < 9; ++i)
        if (IsPointInRect(x, y, static_cast<float>(T::TicTacToeCells[i][0]),
                          static_cast<float>(T::TicTacToeCells[i][1]), 76.0f, 79.0f)) {
            PlaceTicTacToe(i);
            return;
        }
}

void VideoSlotBrontavel::DrawTicTacToe() {
    DrawImageAt(BonusImage("tictactoe/tttBack.png"), 0, 0, 800, 600);
    if (captionShown_) {
        DrawImageAt(BonusImage("tictactoe/caption.png"), 150, 150, 500, 300);
        return;
    }
    // The result takes the place of the board, so the cells below are not drawn any more.
    if (resultShown_) {
        // The points in the lower half of the result picture.
        DrawImageAt(resultPicture_, 200, 150, 400, 300);
        DrawPoints(pointsText_.get(), TicTacToePointsAt[0], TicTacToePointsAt[1]);
        return;
    }
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(T::TicTacToeCells[i][0]);
        const float y = static_cast<float>(T::TicTacToeCells[i][1]);
        switch (tttCells_[static_cast<size_t>(i)]) {
        case 2:
            DrawImageAt(BonusImage("tictactoe/holder" + std::to_string(T::TicTacToePictures[i]) + ".png"), x, y, 76,
                        79);
            break;
        case 0:
            DrawImageAt(BonusImage("tictactoe/fall.0.png"), x, y, 76, 79);
            DrawImageAt(BonusImage("tictactoe/playerGem.png"), x, y, 76, 79);
            break;
        default:
            // A cell the computer took shows the falling pictures 0 to 7. At frame 8 nothing is
            // drawn and the background is left bare there.
            if (tttFrames_[i] < 8)
                DrawImageAt(BonusImage("tictactoe/fall." + std::to_string(tttFrames_[i]) + ".png"), x, y, 76, 79);
            break;
        }
    }
}

// --- collapse --------------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetCollapse() {
    captionShown_ = 1;
    for (int c = 0; c < T::CollapseColumns; ++c)
        for (int r = 0; r < T::CollapseRows; ++r) {
            // Five colours, 0 to 4; -1 stands for an empty place. Row 0 is the top of the wall, as
            // blocks fall towards higher rows.
            blocks_[c][r] = static_cast<int32_t>(RandomUInt32() % 5);
            marked_[c][r] = 0;
            explodeFrame_[c][r] = -1;
        }
    resultShown_ = 0;
    map_.roomPoints = 0;
    if (glowMovie_) {
        glowMovie_->ShowFrame(0);
        glowMovie_->Play(true);
    }
    lastSettleStep_ = Now();
}

// Blocks marked for bursting still count until they are actually cleared, so the number falls one
// by one during an explosion.
int VideoSlotBrontavel::BlocksLeft() const {
    int left = 0;
    for (const auto& column : blocks_)
        for (int32_t block : column)
            left += block >= 0 ? 1 : 0;
    return left;
}

// It is enough to look right and down: any equal pair is found from its left or its upper block.
bool VideoSlotBrontavel::WallHasGroup() const {
    for (int c = 0; c < T::CollapseColumns; ++c)
        for (int r = 0; r < T::CollapseRows; ++r) {
            const int32_t colour = blocks_[c][r];
            if (colour < 0) continue;
            if ((c + 1 < T::CollapseColumns && blocks_[c + 1][r] == colour) ||
                (r + 1 < T::CollapseRows && blocks_[c][r + 1] == colour))
                return true;
        }
    return false;
}

// The points for one block, by the number of blocks gone including this one. With a total bet of
// 100 that is 10 up to the 49th block, 20 up to the 89th, 50 up to the 109th and 100 after that.
int32_t VideoSlotBrontavel::CollapsePrize(int32_t removed, int64_t totalBet) {
    if (removed <= 49) return Share(totalBet, 10);
    if (removed <= 89) return Share(totalBet, 5);
    if (removed <= 109) return Share(totalBet, 2);
    return Share(totalBet, 1);
}

// Marks the whole group of the clicked block and sets the time each of its blocks bursts. No block
// is removed here and no points are given; UpdateCollapse or ExplodeMarkedNow does that. A single
// block without an equal neighbour is refused.
bool VideoSlotBrontavel::RemoveGroup(int column, int row) {
    if (currentRoom_ != T::RoomCollapse || captionShown_ || resultShown_ || roomState_ != RoomPlaying || column < 0 ||
        column >= T::CollapseColumns || row < 0 || row >= T::CollapseRows)
        return false;
    const int32_t colour = blocks_[column][row];
    if (colour < 0) return false;
    auto same = [this, colour](int c, int r) {
        return c >= 0 && c < T::CollapseColumns && r >= 0 && r < T::CollapseRows && blocks_[c][r] == colour;
    };
    if (!same(column - 1, row) && !same(column + 1, row) && !same(column, row - 1) && !same(column, row + 1))
        return false;
    // Flood fill (up, down, left, right); each block bursts 200 ms after the one before it.
    const uint32_t now = Now();
    std::vector<std::pair<int, int>> stack{{column, row}};
    int order = 0;
    // Blocks are marked when they go on the stack, not when they come off, so one reached from two
    // sides is not queued twice. A group of three bursts at now, now + 200 and now + 400 ms.
    marked_[column][row] = 1;
    while (!stack.empty()) {
        const auto [c, r] = stack.back();
        stack.pop_back();
        explodeAt_[c][r] = now + 200u * static_cast<uint32_t>(order++);
        explodeFrame_[c][r] = -1;
        const int next[4][2] = {{c, r - 1}, {c, r + 1}, {c - 1, r}, {c + 1, r}};
        for (const auto& n : next)
            if (same(n[0], n[1]) && !marked_[n[0]][n[1]]) {
                marked_[n[0]][n[1]] = 1;
                stack.push_back({n[0], n[1]});
            }
    }
    PlayRoomSound("BonusBricks/BrontavelBrickBonusBrickBreak.ogg");
    roomState_ = GroupExploding;
    return true;
}

// Clears the whole marked group at once for PlayRoomOut. The sum equals that of the animated
// burst, because a prize depends on how many blocks are gone and not on which one.
void VideoSlotBrontavel::ExplodeMarkedNow() {
    const int64_t totalBet = RoomTotalBet();
    for (int c = 0; c < T::CollapseColumns; ++c)
        for (int r = 0; r < T::CollapseRows; ++r) {
            if (!marked_[c][r]) continue;
            marked_[c][r] = 0;
            // Cleared before the prize is computed, so that BlocksLeft no longer counts this
            // block. UpdateCollapse keeps the same order.
            blocks_[c][r] = -1;
            explodeFrame_[c][r] = -1;
            map_.roomPoints += CollapsePrize(T::CollapseColumns * T::CollapseRows - BlocksLeft(), totalBet);
        }
    roomState_ = WallSettling;
}

// Moves the wall by one step and returns whether anything moved; call it until it returns false.
// In one step each column with a hanging block drops by one row. Only when nothing falls any more
// is one empty column closed.
bool VideoSlotBrontavel::SettleWallStep() {
    bool fell = false;
    for (int c = 0; c < T::CollapseColumns; ++c) {
        // The lowest gap with a block somewhere above it.
        int gap = -1;
        for (int r = T::CollapseRows - 1; r >= 0 && gap < 0; --r)
            if (blocks_[c][r] < 0)
                for (int above = r - 1; above >= 0; --above)
                    if (blocks_[c][above] >= 0) {
                        gap = r;
                        break;
                    }
        if (gap < 0) continue;
        // Everything above the gap moves down one place. From the top, a column of A, empty, B,
        // empty becomes empty, A, empty, B, and the next step gives empty, empty, A, B.
        for (int r = gap; r > 0; --r)
            blocks_[c][r] = blocks_[c][r - 1];
        blocks_[c][0] = -1;
        fell = true;
    }
    if (fell) return true;
    auto emptyColumn = [this](int c) {
        for (int r = 0; r < T::CollapseRows; ++r)
            if (blocks_[c][r] >= 0) return false;
        return true;
    };
    for (int c = 0; c < T::CollapseColumns - 1; ++c) {
        if (!emptyColumn(c)) continue;
        bool blocksRight = false;
        for (int right = c + 1; right < T::CollapseColumns; ++right)
            blocksRight = blocksRight || !emptyColumn(right);
        // Empty columns at the right end are left alone. Shifting them would change nothing, yet
        // the step would report a move forever and the wall would never be at rest.
        if (!blocksRight) break;
        // Copies from left to right, so each column is read before it is overwritten; the last one
        // then has to be emptied, or it would stand there twice.
        for (int right = c; right < T::CollapseColumns - 1; ++right)
            for (int r = 0; r < T::CollapseRows; ++r)
                blocks_[right][r] = blocks_[right + 1][r];
        for (int r = 0; r < T::CollapseRows; ++r)
            blocks_[T::CollapseColumns - 1][r] = -1;
        return true;
    }
    return false;
}

void VideoSlotBrontavel::ShowCollapseResult() {
    const bool won = BlocksLeft() < CollapseWinBelow;
    if (!won) CloseDoorsOf(T::DoorCollapse);
    SetResult(won);
}

// Carries the room from a burst through the settling to the next choice or the end. Clicks on
// blocks are accepted only in RoomPlaying, so the wall cannot change under a running burst.
void VideoSlotBrontavel::UpdateCollapse() {
    if (glowMovie_) glowMovie_->Update();
    if (captionShown_) return;
    const uint32_t now = Now();
    if (roomState_ == GroupExploding) {
        const int64_t totalBet = RoomTotalBet();
        bool anyMarked = false;
        for (int c = 0; c < T::CollapseColumns; ++c)
            for (int r = 0; r < T::CollapseRows; ++r) {
                if (!marked_[c][r]) continue;
                anyMarked = true;
                // The difference is read as a signed number, so the comparison still holds when
                // the 32-bit millisecond clock wraps past zero between the two times.
                if (static_cast<int32_t>(now - explodeAt_[c][r]) < 0) continue;
                if (explodeFrame_[c][r] < 0) {
                    PlayRoomSound("BonusBricks/BrontavelBricks" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
                }
                // Each picture lasts about 33 ms. The frame starts at -1, so 0 to 15 are shown,
                // and the step to 16 removes the block and pays for it, roughly half a second
                // after its burst began.
                explodeAt_[c][r] = now + 33;
                if (++explodeFrame_[c][r] > 15) {
                    marked_[c][r] = 0;
                    blocks_[c][r] = -1;
                    explodeFrame_[c][r] = -1;
                    map_.roomPoints += CollapsePrize(T::CollapseColumns * T::CollapseRows - BlocksLeft(), totalBet);
                }
            }
        // Reached in the pass after the last block has gone, since that block was still marked
        // when its own pass began.
        if (!anyMarked) {
            for (int n = 1; n <= 5; ++n)
                StopRoomSound("BonusBricks/BrontavelBricks" + std::to_string(n) + ".ogg");
            roomState_ = WallSettling;
        }
    } else if (roomState_ == WallSettling && now - lastSettleStep_ > 67) {
        lastSettleStep_ = now;
        // The wall is at rest. With an equal pair left the player chooses again; without one the
        // room is over, and the result follows after 2 seconds.
        if (!SettleWallStep()) {
            if (WallHasGroup()) {
                roomState_ = RoomPlaying;
            } else {
                PlayRoomSound("BonusBricks/Brontavel4BricksWinMusic.ogg");
                roomState_ = WallDone;
                endTime_ = now;
            }
        }
    } else if (roomState_ == WallDone && !resultShown_ && now - endTime_ > 2000) {
        ShowCollapseResult();
    }
}

void VideoSlotBrontavel::ClickCollapse(float x, float y) {
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    if (resultShown_) {
        CollectRoom();
        return;
    }
    if (roomState_ != RoomPlaying) return;
    // The block centres are given on a 1024 x 768 basis, so the click is scaled by 1.28: x 400
    // becomes 512.
    const float px = x * 1024.0f / 800.0f;
    const float py = y * 768.0f / 600.0f;
    int column = -1;
    int row = -1;
    for (int c = 0; c < T::CollapseColumns; ++c)
        if (std::abs(px - static_cast<float>(T::CollapseColumnX[c])) <= 29.0f) column = c;
    for (int r = 0; r < T::CollapseRows; ++r)
        if (std::abs(py - static_cast<float>(T::CollapseRowY[r])) <= 34.0f) row = r;
    if (column >= 0 && row >= 0) RemoveGroup(column, row);
}

void VideoSlotBrontavel::DrawCollapse() {
    DrawImageAt(BonusImage("CollapseBonus/collapseBack.png"), 0, 0, 800, 600);
    for (int c = 0; c < T::CollapseColumns; ++c)
        for (int r = 0; r < T::CollapseRows; ++r) {
            const int32_t colour = blocks_[c][r];
            if (colour < 0) continue;
            // The way back from the 1024 x 768 basis: the upper left corner of the block, scaled
            // down. The block of 58 x 68 becomes about 45 x 53.
            const float x = (static_cast<float>(T::CollapseColumnX[c]) - 29.0f) * 800.0f / 1024.0f;
            const float y = (static_cast<float>(T::CollapseRowY[r]) - 34.0f) * 600.0f / 768.0f;
            // A marked block that is still waiting has frame -1 and keeps its normal picture. The
            // explosion pictures count from 1, so frame 0 is the first.
            const std::string image =
                explodeFrame_[c][r] >= 0
                    ? BonusImage(std::string("CollapseBonus/") + BlockColours[colour] + "Explode." +
                                 std::to_string(explodeFrame_[c][r] + 1) + ".png")
                    : BonusImage(std::string("CollapseBonus/BlocksPNGS/") + BlockColours[colour] + "Block.png");
            DrawImageAt(image, x, y, 45, 53);
        }
    if (captionShown_) DrawImageAt(BonusImage("CollapseBonus/caption.png"), 150, 150, 500, 300);
    if (resultShown_) DrawImageAt(resultPicture_, 200, 150, 400, 300);
}

// --- the final room
// -----------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetFinalRoom() {
    captionShown_ = 1;
    gameCaption_ = 1;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            // The four 2 x 2 corners of the 7 x 7 grid are no holes, which leaves 33. All but the
            // centre (3, 3) start with a marble, 32 in all.
            const bool corner = (r < 2 || r > 4) && (c < 2 || c > 4);
            holes_[r][c] = corner ? 0 : 1;
            pegs_[r][c] = holes_[r][c] && !(r == 3 && c == 3) ? 1 : 0;
        }
    selected_ = 0;
    selectedRow_ = selectedColumn_ = -1;
    for (int i = 0; i < 4; ++i)
        jumpTargets_[i][0] = jumpTargets_[i][1] = jumpedPegs_[i][0] = jumpedPegs_[i][1] = -1.0f;
    jumps_ = 0;
    map_.roomPoints = 0;
    movieStarted_ = 0;
}

// Lists the jumps of one marble: over a neighbouring marble into a free hole right behind it. At
// the start (1, 3) can jump over (2, 3) into (3, 3). Entry i of both arrays belongs to the same
// jump. Either array may be null when only the count is wanted; otherwise it needs room for 4.
// Entries beyond the count are not touched.
int VideoSlotBrontavel::ListJumps(int row, int column, float (*targets)[2], float (*jumped)[2]) const {
    static const int directions[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int count = 0;
    if (row < 0 || row > 6 || column < 0 || column > 6 || !pegs_[row][column]) return 0;
    for (const auto& d : directions) {
        const int overRow = row + d[0], overColumn = column + d[1];
        const int toRow = row + 2 * d[0], toColumn = column + 2 * d[1];
        // With the landing place inside the grid, the place jumped over is inside as well and
        // needs no test of its own.
        if (toRow < 0 || toRow > 6 || toColumn < 0 || toColumn > 6) continue;
        if (!pegs_[overRow][overColumn] || !holes_[toRow][toColumn] || pegs_[toRow][toColumn]) continue;
        if (targets) {
            targets[count][0] = static_cast<float>(toRow);
            targets[count][1] = static_cast<float>(toColumn);
        }
        if (jumped) {
            jumped[count][0] = static_cast<float>(overRow);
            jumped[count][1] = static_cast<float>(overColumn);
        }
        ++count;
    }
    return count;
}

bool VideoSlotBrontavel::AnyJumpLeft() const {
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (ListJumps(r, c, nullptr, nullptr) > 0) return true;
    return false;
}

// The points for one jump, by its number. At a total bet of 100 the first 9 jumps pay 10 each, up
// to the 14th 20, up to the 20th 50, up to the 25th 100, and every later one 500.
int32_t VideoSlotBrontavel::JumpPrize(int32_t jumps, int64_t totalBet) {
    if (jumps <= 9) return Share(totalBet, 10);
    if (jumps <= 14) return Share(totalBet, 5);
    if (jumps <= 20) return Share(totalBet, 2);
    if (jumps <= 25) return Share(totalBet, 1);
    return static_cast<int32_t>(5 * std::max<int64_t>(totalBet, 1));
}

// Picks up a marble and stores its possible jumps for JumpTo. A marble that cannot jump is not
// lifted.
bool VideoSlotBrontavel::LiftMarble(int row, int column) {
    if (currentRoom_ != T::RoomFinal || captionShown_ || gameCaption_ || selected_ || roomState_ != RoomPlaying)
        return false;
    // ListJumps writes only the entries it finds, so targets of an earlier marble would otherwise
    // remain and JumpTo would accept them.
    for (int i = 0; i < 4; ++i)
        jumpTargets_[i][0] = jumpTargets_[i][1] = jumpedPegs_[i][0] = jumpedPegs_[i][1] = -1.0f;
    if (ListJumps(row, column, jumpTargets_, jumpedPegs_) == 0) return false;
    PlayRoomSound("BonusMarbles/BrontavelBonusMarblesDecideSound.ogg");
    selected_ = 1;
    selectedRow_ = row;
    selectedColumn_ = column;
    return true;
}

// Ends the drag of a lifted marble. If (row, column) is one of the stored targets, the jump is
// made and paid; if not, the marble is back in its hole, since pegs_ was never changed by lifting
// it. Returns whether a jump was made.
bool VideoSlotBrontavel::JumpTo(int row, int column) {
    if (!selected_) return false;
    bool jumped = false;
    for (int i = 0; i < 4 && !jumped; ++i) {
        // Unused entries are -1, and a release left of and above the board also arrives as -1, -1.
        // The test for a negative target keeps the two from matching.
        if (static_cast<int>(jumpTargets_[i][0]) != row || static_cast<int>(jumpTargets_[i][1]) != column ||
            jumpTargets_[i][0] < 0)
            continue;
        pegs_[selectedRow_][selectedColumn_] = 0;
        pegs_[static_cast<int>(jumpedPegs_[i][0])][static_cast<int>(jumpedPegs_[i][1])] = 0;
        pegs_[row][column] = 1;
        PlayRoomSound("BonusMarbles/BrontavelBonusMarblesGemSound.ogg");
        // Counted first, so the prize is that of the jump just made: the 26th jump is the first
        // one paid at five bets.
        ++jumps_;
        map_.roomPoints += JumpPrize(jumps_, RoomTotalBet());
        jumped = true;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Brontavel marble jump " + std::to_string(jumps_) + ", room points " +
                              std::to_string(map_.roomPoints));
    }
    // Done with or without a jump, so that another marble can be lifted and UpdateFinalRoom can
    // look for the end of the game again.
    selected_ = 0;
    selectedRow_ = selectedColumn_ = -1;
    for (int i = 0; i < 4; ++i)
        jumpTargets_[i][0] = jumpTargets_[i][1] = jumpedPegs_[i][0] = jumpedPegs_[i][1] = -1.0f;
    return jumped;
}

void VideoSlotBrontavel::RegisterMarbles() const {
    auto hole = [](int row, int column) {
        return VarnixRect{static_cast<float>(T::FinalBoardX + T::FinalHoleWidth * column) / 800.0f,
                          static_cast<float>(T::FinalBoardY + T::FinalHoleHeight * row) / 600.0f,
                          static_cast<float>(T::FinalHoleWidth) / 800.0f,
                          static_cast<float>(T::FinalHoleHeight) / 600.0f};
    };
    auto place = [](int row, int column) { return std::to_string(row + 1) + "-" + std::to_string(column + 1); };
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            float targets[4][2];
            // Asked afresh for each marble with local targets, so registering controls does not
            // disturb the jumps stored for a lifted marble.
            const int count = ListJumps(r, c, targets, nullptr);
            std::vector<ControlDrop> drops;
            for (int i = 0; i < count; ++i) {
                const int toRow = static_cast<int>(targets[i][0]);
                const int toColumn = static_cast<int>(targets[i][1]);
                drops.push_back(ControlDrop{"Hole " + place(toRow, toColumn), hole(toRow, toColumn)});
            }
            ControlRegistry::RegisterDrag(this, "Marble " + place(r, c), hole(r, c),
                                          {BonusImage("finalGame/marble.png")}, drops);
        }
}

void VideoSlotBrontavel::PressFinalRoom(float x, float y) {
    if (captionShown_ || gameCaption_ || selected_ || roomState_ != RoomPlaying) return;
    // The conversion to int cuts towards zero, so a point just left of the board would also give
    // column 0.
    const int column = static_cast<int>((x - T::FinalBoardX) / T::FinalHoleWidth);
    const int row = static_cast<int>((y - T::FinalBoardY) / T::FinalHoleHeight);
    // The position is therefore tested itself, and before holes_ is read, so that no index outside
    // the grid is used.
    if (x < T::FinalBoardX || y < T::FinalBoardY || row > 6 || column > 6 || !holes_[row][column]) return;
    LiftMarble(row, column);
}

void VideoSlotBrontavel::ReleaseFinalRoom(float x, float y) {
    // Captions are closed by the release of the button and not by the press, one caption per
    // release; PressFinalRoom ignores a press while one is shown.
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    if (gameCaption_) {
        gameCaption_ = 0;
        return;
    }
    if (selected_) {
        // Points left of or above the board are set to -1 explicitly, as the conversion would
        // otherwise turn those close to the edge into row or column 0, a place on the board.
        const int column = x < T::FinalBoardX ? -1 : static_cast<int>((x - T::FinalBoardX) / T::FinalHoleWidth);
        const int row = y < T::FinalBoardY ? -1 : static_cast<int>((y - T::FinalBoardY) / T::FinalHoleHeight);
        JumpTo(row, column);
        return;
    }
    if (roomState_ == FinalOver) {
        // Cleared before CollectRoom: this is the last room, and the map is no longer in progress
        // when its points are collected. PlayRoomOut does it in the same order.
        map_.inProgress = 0;
        CollectRoom();
    }
}

void VideoSlotBrontavel::UpdateFinalRoom() {
    const uint32_t now = Now();
    // The end is looked for only while no marble is held and both captions are closed. After it a
    // wait of 2 seconds follows, and then the number of jumps decides between the still picture
    // and the movie.
    if (roomState_ == RoomPlaying && !captionShown_ && !gameCaption_ && !selected_ && !AnyJumpLeft()) {
        roomState_ = FinalStuck;
        endTime_ = now;
    } else if (roomState_ == FinalStuck && now - endTime_ > 2000) {
        if (jumps_ < FinalMovieJumps) {
            resultPicture_ = BonusImage("finalGame/brontavelFinalScreen2.png");
            roomState_ = FinalOver;
        } else {
            if (finalMovie_) {
                finalMovie_->ShowFrame(0);
                finalMovie_->Play(false);
            }
            PlayRoomSound("Bonus/FinalRoom.ogg");
            movieStarted_ = 1;
            // Zero means that the movie has not been seen to stop yet.
            finalMovieStopped_ = 0;
            roomState_ = FinalMovie;
        }
    } else if (roomState_ == FinalMovie) {
        if (finalMovie_ && finalMovie_->IsPlaying()) {
            finalMovie_->Update();
            return;
        }
        // Notes the first update in which the movie no longer plays and holds its last picture for
        // another 750 ms. If there is no movie at all, the same path leads on to FinalOver, so the
        // room cannot hang here.
        if (finalMovieStopped_ == 0) finalMovieStopped_ = now;
        if (now - finalMovieStopped_ > 750) roomState_ = FinalOver;
    }
}

void VideoSlotBrontavel::DrawFinalRoom() {
    DrawImageAt(BonusImage("finalGame/finalBack.png"), 0, 0, 800, 600);
    // After the movie its last frame stays up in FinalOver; the result picture is meant for the
    // ending without a movie.
    if (roomState_ == FinalMovie || (roomState_ == FinalOver && movieStarted_)) {
        if (finalMovie_) finalMovie_->DrawAtPoint({0.5f, 0.5f});
        return;
    }
    if (roomState_ == FinalOver) {
        DrawImageAt(resultPicture_, 0, 0, 800, 600);
        return;
    }
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (pegs_[r][c])
                DrawImageAt(BonusImage(selected_ && r == selectedRow_ && c == selectedColumn_
                                           ? "finalGame/marbleLifted.png"
                                           : "finalGame/marble.png"),
                            static_cast<float>(T::FinalBoardX + T::FinalHoleWidth * c),
                            static_cast<float>(T::FinalBoardY + T::FinalHoleHeight * r),
                            static_cast<float>(T::FinalHoleWidth), static_cast<float>(T::FinalHoleHeight));
    if (captionShown_)
        DrawImageAt(BonusImage("finalGame/caption1.png"), 150, 150, 500, 300);
    else if (gameCaption_)
        DrawImageAt(BonusImage("finalGame/caption2.png"), 150, 150, 500, 300);
}

// --- playing a room out by itself -----------------------------------------------------------------------------------

void VideoSlotBrontavel::PlayRoomOut() {
    // Each pass makes one choice for the player (or the computer) and skips the waits; the room's
    // rules and prizes are those of the shown game.
    for (int guard = 0; guard < 100000 && !roomCollected_ && currentRoom_ != T::RoomNone; ++guard) {
        // Cleared in every pass, because a pass may lead into another room with a caption of its
        // own, and the methods used below refuse to act while one is shown.
        captionShown_ = 0;
        switch (currentRoom_) {
        case T::RoomDoors:
            if (deadEndActive_) {
                deadEndCaption_ = 0;
                // A pot or door the player had already chosen is finished first, so that choice
                // still counts.
                if (roomState_ == PotOpening) {
                    FinishPotNow(potUnderMouse_);
                } else if (roomState_ == RoomPlaying) {
                    int pot = 0;
                    while (pot < PotCount && pots_[pot].state != 0)
                        ++pot;
                    if (pot < PotCount && ChoosePot(pot)) FinishPotNow(pot);
                } else {
                    EndDeadEnd();
                }
            } else if (roomState_ == DoorChosen) {
                OpenChosenDoor();
            } else {
                // Takes the bridge door whenever it can be chosen, otherwise the open door with
                // the lowest number. With no door left the room is collected, which ends the loop.
                int door = CanChooseDoor(T::BridgeDoor) ? T::BridgeDoor : -1;
                for (int d = 0; d < DoorCount && door < 0; ++d)
                    if (CanChooseDoor(d)) door = d;
                if (door < 0 || !ChooseDoor(door)) CollectRoom();
            }
            break;
        case T::RoomBridge:
            if (readyToCollect_) {
                map_.step += 1;
                CollectRoom();
            } else {
                // The state is set directly instead of calling ChoosePlank, which would refuse
                // while the bridge still scrolls and would start the shake and the sound. A plank
                // already chosen by the player is kept, as the state is then no longer
                // RoomPlaying.
                if (roomState_ == RoomPlaying) {
                    roomState_ = PlankChosen;
                    chosenPlank_ = static_cast<int32_t>(RandomUInt32() % 3);
                }
                SettleBridgeRowNow();
            }
            break;
        case T::RoomKnight:
            if (resultShown_) {
                CollectRoom();
            } else if (ListKnightTargets() > 0) {
                // Takes the first target in the list. The coordinates are passed by value, so it
                // does no harm that MoveKnight rebuilds the list.
                MoveKnight(static_cast<int>(knightTargets_[0][0]), static_cast<int>(knightTargets_[0][1]));
            } else {
                roomState_ = KnightStuck;
                ShowKnightResult();
            }
            break;
        case T::RoomFourGems:
            if (resultShown_) {
                CollectRoom();
            } else if (c4_has_won(0) || c4_has_won(1) || c4_board_filled()) {
                roomState_ = GemsOver;
                ShowFourGemsResult();
            } else if (gemSide_ == 1) {
                ComputerGemMove();
            } else {
                // Random columns are tried until one takes the gem. This ends because the tests
                // before it have ruled out a full board and a finished game, and it is the
                // player's turn.
                int column = static_cast<int>(RandomUInt32() & 7);
                while (!DropPlayerGem(column, false))
                    column = static_cast<int>(RandomUInt32() & 7);
            }
            break;
        case T::RoomTicTacToe:
            if (resultShown_) {
                CollectRoom();
            } else if (IsTicTacToeOver()) {
                ShowTicTacToeResult();
            } else if (tttTurn_ == 1) {
                ComputerTicTacToeMove();
            } else {
                // At least one cell is free here, since IsTicTacToeOver() was false, so the
                // repeated draw finds one.
                int cell = static_cast<int>(RandomUInt32() % 9);
                while (!PlaceTicTacToe(cell))
                    cell = static_cast<int>(RandomUInt32() % 9);
            }
            break;
        case T::RoomCollapse:
            if (resultShown_) {
                CollectRoom();
            } else if (roomState_ == GroupExploding) {
                ExplodeMarkedNow();
            } else if (roomState_ == WallSettling) {
                // Lets the wall fall and close up completely before it is searched again; a half
                // settled wall could show groups that are not there in the shown game.
                while (SettleWallStep()) {
                }
                roomState_ = WallHasGroup() ? RoomPlaying : WallDone;
            } else if (roomState_ == WallDone) {
                ShowCollapseResult();
            } else {
                // Removes the first group found, going through the columns from the left and each
                // from the top down. RemoveGroup refuses single blocks and gaps, so its result is
                // all that is needed.
                bool removed = false;
                for (int c = 0; c < T::CollapseColumns && !removed; ++c)
                    for (int r = 0; r < T::CollapseRows && !removed; ++r)
                        removed = RemoveGroup(c, r);
                // Covers a wall that has no group from the start. Without it the passes would
                // repeat with nothing to remove until the guard ran out.
                if (!removed) roomState_ = WallDone;
            }
            break;
        case T::RoomFinal:
            gameCaption_ = 0;
            // A marble the player holds is put back, so that the jumps left are still played.
            selected_ = 0;
            selectedRow_ = selectedColumn_ = -1;
            if (roomState_ == RoomPlaying) {
                // Makes the first jump found, row by row. A successful LiftMarble has just filled
                // jumpTargets_, so entry 0 is valid.
                bool jumped = false;
                for (int r = 0; r < 7 && !jumped; ++r)
                    for (int c = 0; c < 7 && !jumped; ++c)
                        if (LiftMarble(r, c))
                            jumped = JumpTo(static_cast<int>(jumpTargets_[0][0]), static_cast<int>(jumpTargets_[0][1]));
                // Goes straight to the end, without the wait, the picture or the movie; the next
                // pass collects the room.
                if (!jumped) roomState_ = FinalOver;
            } else {
                map_.inProgress = 0;
                CollectRoom();
            }
            break;
        default:
            // A room with nothing to play is collected at once instead of using up the passes of
            // the loop.
            CollectRoom();
            break;
        }
    }
}
