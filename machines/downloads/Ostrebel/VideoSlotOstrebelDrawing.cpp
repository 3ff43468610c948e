// VideoSlotOstrebel: the house search's screen (the scrolling map with its trail, finds and piece, the
// room view, the minimap, the panel and the popups) and the sparkles of landing feature symbols.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstrebelTables;

namespace {

// Fully faded art is skipped before any drawing, so callers can pass a picture's alpha straight
// through without testing it.
void DrawArt(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || alpha <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = scale;
    draw->DrawImage(name, x, y, &options);
}

// Clips to the map's viewport, because sections and marks near its edge reach past it as the map
// scrolls.
void DrawArtClipped(const std::string& name, float x, float y, float scale = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.scale = scale;
    const float* v = T::MapViewportRect;
    draw->DrawImageCentredClipped(name, x, y, v[0], v[1], v[2], v[3], &options);
}

// The text is set again at each visible draw, so the area follows the value passed in and needs no
// update elsewhere.
void DrawTextArea(VarnixTextArea* area, const std::string& text, float alpha) {
    if (!area || alpha <= 0.0f) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

} // namespace

void VideoSlotOstrebel::DrawForeground() {
    // Bonus sparkles first, then the scatter sparkles, each at the centre of its cell.
    for (auto* sparkles : {bonusSparkles_, scatterSparkles_}) {
        // Cells are numbered down one reel and then on to the next, so the quotient is the reel
        // and the remainder the row.
        for (int cell = 0; cell < CellCount; ++cell) {
            VarnixBinkVideo* movie = sparkles[cell].get();
            if (!movie || !movie->IsPlaying()) continue;
            // The movie is advanced here in the draw pass, just before its frame is shown.
            movie->Update();
            VarnixRect rect;
            GetCellRect(rect, cell / CellsPerReel, cell % CellsPerReel);
            movie->Draw(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
        }
    }
}

// Turns board pixels into fractions of a 1024 by 768 screen, with the piece at BoardCentre. A
// point 512 pixels to the right of the piece lands half a screen width right of the centre. It
// follows the tween and not the piece's square, which makes the map scroll smoothly during a step.
void VideoSlotOstrebel::BoardToScreen(float bx, float by, float& sx, float& sy) const {
    sx = T::BoardCentre[0] + (bx - pieceTween_.x) / 1024.0f;
    sy = T::BoardCentre[1] + (by - pieceTween_.y) / 768.0f;
}

// The map moves under a piece that stays at the centre. The sections drawn first decide, through
// shown, which marks are drawn after them.
void VideoSlotOstrebel::DrawMapView() {
    const float* v = T::MapViewportRect;
    const int pc = pieceX_ / T::SectionSquares;
    const int pr = pieceY_ / T::SectionSquares;
    // The piece's section and its neighbours that exist and show in the viewport.
    bool shown[T::SectionCount] = {};
    // Only the nine sections around the piece are tried. During a step pieceX_ and pieceY_ are
    // still the square being left, so the choice changes when the step completes.
    for (int r = pr - 1; r <= pr + 1; ++r) {
        for (int c = pc - 1; c <= pc + 1; ++c) {
            if (c < 0 || c >= T::SectionColumns || r < 0 || r >= T::SectionRows) continue;
            float x = 0.0f;
            float y = 0.0f;
            BoardToScreen(512.0f * c + 256.0f, 512.0f * r + 256.0f, x, y);
            // A section is 512 pixels square, which is 0.5 of the width and 0.6667 of the height;
            // x and y are its centre, so half of each is taken off for the corner.
            if (!DoRectsOverlap(x - 0.25f, y - 0.3333f, 0.5f, 0.6667f, v[0], v[1], v[2], v[3])) continue;
            shown[T::SectionColumns * r + c] = true;
            // Picture names count from 1 with the row first, so column 2 of row 0 is "1-3.jpg".
            DrawArtClipped(BonusGfx("MapPieces/" + std::to_string(r + 1) + "-" + std::to_string(c + 1) + ".jpg"), x, y);
        }
    }
    auto inShownSection = [&shown](int x, int y) {
        // The bounds are tested before dividing, since integer division rounds towards zero and a
        // column of -1 would otherwise pass as section 0.
        if (x < 0 || x >= T::BoardColumns || y < 0 || y >= T::BoardRows) return false;
        return shown[T::SectionColumns * (y / T::SectionSquares) + x / T::SectionSquares];
    };
    auto squareCentre = [this](int x, int y, float& sx, float& sy) {
        BoardToScreen(static_cast<float>(T::SquarePixels * x + T::SquarePixels / 2),
                      static_cast<float>(T::SquarePixels * y + T::SquarePixels / 2), sx, sy);
    };
    float sx = 0.0f;
    float sy = 0.0f;
    if (inShownSection(startX_, startY_)) {
        squareCentre(startX_, startY_, sx, sy);
        DrawArtClipped(BonusGfx("ChalkOutline.png"), sx, sy);
    }
    for (const OstrebelFootprint& print : footprints_) {
        // The code is an index into the eight pieces of footprint art, so anything outside 0 to 7
        // is passed over.
        if (!inShownSection(print.x, print.y) || print.code < 0 || print.code > 7) continue;
        squareCentre(print.x, print.y, sx, sy);
        DrawArtClipped(BonusGfx(T::FootprintArt[print.code]), sx, sy);
    }
    // The weapons found, then the rooms searched out.
    for (int layer = 0; layer < 2; ++layer) {
        for (int x = 0; x < T::BoardColumns; ++x) {
            for (int y = 0; y < T::BoardRows; ++y) {
                if (!inShownSection(x, y)) continue;
                const OstrebelSquare& square = GetSquare(x, y);
                squareCentre(x, y, sx, sy);
                if (layer == 0 && square.revealed && square.content >= 1 && square.content <= T::WeaponCount)
                    DrawArtClipped(
                        Gfx(std::string("ScatterBonus/Weapons/") + T::WeaponNames[square.content - 1] + ".png"), sx, sy,
                        0.6f);
                // The room number is checked as well as the count, because CountUnsearchedObjects
                // gives 0 for a number that is no room and the text would appear there too.
                if (layer == 1 && square.type == T::SquareRoom && square.room < T::RoomCount &&
                    CountUnsearchedObjects(square.room) == 0)
                    DrawArtClipped(BonusGfx("RoomSearchedText.png"), sx, sy);
            }
        }
    }
    // Drawn after the map's marks so that none covers the piece; the credits pickups still come
    // above it.
    DrawArtClipped(BonusGfx("PlayingPiece.png"), T::BoardCentre[0], T::BoardCentre[1]);
    for (const auto& pickup : creditsPickups_)
        pickup->texture.Draw();
}

// Runs whenever currentRoom_ is a room, even while the map is in view. What shows is decided by
// the alphas, which LeaveRoom fades to 0.
void VideoSlotOstrebel::DrawRoomView() {
    if (currentRoom_ < 0 || currentRoom_ >= T::RoomCount) return;
    roomBackground_.SetPosition(T::BoardCentre[0], T::BoardCentre[1]);
    roomBackground_.Draw();
    // The number of suspects struck out, taking 4 as the number still open at the start. With 2
    // open it is 2 and the clue background is number 3; the limits keep the number between 1 and
    // 5.
    const int cleared = std::min(std::max(4 - CountUnclearedSuspects(), 0), 4);
    for (int s = 0; s < T::ObjectsPerRoom; ++s) {
        roomObjects_[s].Draw();
        const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + s];
        // The backing uses the reward's own place, alpha and scale, so the two grow and fade
        // together, and it is drawn first to lie beneath the card.
        if (object.hidesCard && rewards_[s].GetAlpha() > 0.0f)
            DrawArt(BonusGfx("Clues/ClueBG" + std::to_string(1 + cleared) + ".png"), rewards_[s].x, rewards_[s].y,
                    rewards_[s].GetAlpha(), rewards_[s].GetScale());
        rewards_[s].Draw();
    }
    // boxFrame_ lends only its alpha here; the picture and its place are given directly.
    DrawArt(BonusGfx("RoomPicksBox.png"), T::PickBoxFramePoint[0], T::PickBoxFramePoint[1], boxFrame_.GetAlpha());
    for (int b = 0; b < 3; ++b) {
        const float* r = T::PickBoxRects[b];
        boxLogos_[b].SetPosition(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
        boxNumbers_[b].SetPosition(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
        boxLogos_[b].Draw();
    }
    // A loop of its own, so that the numbers lie above all three logos.
    for (VarnixMovingTexture& number : boxNumbers_)
        number.Draw();
}

// The caller passes the reverse of the room background's alpha, so the minimap fades out as a room
// comes into view.
void VideoSlotOstrebel::DrawMinimap(float alpha) {
    if (alpha <= 0.0f) return;
    DrawArt(BonusGfx("MinimapBG.png"), T::MinimapCentre[0], T::MinimapCentre[1], alpha);
    // The minimap is a sixteenth of the board, and its corner lies 80 pixels left of and 64 above
    // its centre. A piece at board pixel (1280, 1024) gives 80 and 64, which cancel the offsets
    // and put the marker in the middle.
    DrawArt(BonusGfx("PositionMarker.png"), T::MinimapCentre[0] - 80.0f / 1024.0f + pieceTween_.x / 16.0f / 1024.0f,
            T::MinimapCentre[1] - 64.0f / 768.0f + pieceTween_.y / 16.0f / 768.0f, alpha);
    // Rooms searched out get their door picture here, by the same count that shuts them to the
    // piece in CanMove.
    for (int r = 0; r < T::RoomCount; ++r)
        if (CountUnsearchedObjects(r) == 0)
            DrawArt(BonusGfx(T::RoomDoorArt[r]), T::DoorMarkerPoints[r][0], T::DoorMarkerPoints[r][1], alpha);
}

// Pictures and places are set again on each draw, while the alphas are left to the code that runs
// the fades. A picture not in use is therefore hidden by its alpha and not by a test here.
void VideoSlotOstrebel::DrawPanel() {
    rollBackground_.SetPosition(T::RollButtonRect[0] + T::RollButtonRect[2] / 2.0f,
                                T::RollButtonRect[1] + T::RollButtonRect[3] / 2.0f);
    rollText_.SetPosition(rollBackground_.x, rollBackground_.y);
    rollBackground_.SetTexture(BonusGfx("RollDiceBTNBG.png"));
    rollText_.SetTexture(BonusGfx("RollDiceBTNText.png"));
    rollBackground_.Draw();
    rollText_.Draw();
    navBackground_.SetTexture(BonusGfx("NavBG.png"));
    navBackground_.SetPosition(T::NavPadPoint[0], T::NavPadPoint[1]);
    navBackground_.Draw();
    // A count below zero is shown as 0, and the text fades together with the pad behind it.
    DrawTextArea(stepsLeftText_.get(), std::to_string(std::max(movesLeft_, 0)), navBackground_.GetAlpha());
    for (int d = 0; d < 4; ++d) {
        const float* r = T::DirectionRects[d];
        navButtons_[d].SetPosition(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
        navButtons_[d].Draw();
    }
    roomTag_.SetPosition(T::RoomTagPoint[0], T::RoomTagPoint[1]);
    roomTag_.Draw();
    picksOverlay_.SetTexture(BonusGfx("PicksRemainingOverlay.jpg"));
    picksOverlay_.SetPosition(T::PicksOverlayPoint[0], T::PicksOverlayPoint[1]);
    picksOverlay_.Draw();
    // The count picks a picture by name, so it is held to 0 to 5: a count of 7 would show 5. The
    // rolls number below follows the same rule and shares the same point, so the alphas decide
    // which of the two is seen.
    picksNumber_.SetTexture(
        BonusGfx("RollsRemainingNumbers/" + std::to_string(std::min(std::max(picksLeft_, 0), 5)) + ".png"));
    picksNumber_.SetPosition(T::NumbersPoint[0], T::NumbersPoint[1]);
    picksNumber_.Draw();
    rollsNumber_.SetTexture(
        BonusGfx("RollsRemainingNumbers/" + std::to_string(std::min(std::max(rollsLeft_, 0), 5)) + ".png"));
    rollsNumber_.SetPosition(T::NumbersPoint[0], T::NumbersPoint[1]);
    rollsNumber_.Draw();
    playerCardImage_.SetPosition(T::PlayerCardPoint[0], T::PlayerCardPoint[1]);
    playerCardImage_.Draw();
    for (int s = 0; s < T::SuspectCount; ++s) {
        // The culprit counts as cleared in suspectCleared_, but the name gets no strike-out.
        if (s == culprit_) continue;
        strikeOuts_[s].SetTexture(BonusGfx(std::string("NameScratchOuts/") + T::SuspectNames[s] + "Scratch.png"));
        strikeOuts_[s].SetPosition(T::StrikeOutX, T::StrikeOutY[s]);
        strikeOuts_[s].Draw();
    }
    DrawTextArea(bonusWinText_.get(), std::to_string(bonusGameTotal_), 1.0f);
}

// popup_ serves the welcome, the rules and the end, so its alpha also fades the buttons and texts
// that belong to those states. The weapon popup fades by an alpha of its own.
void VideoSlotOstrebel::DrawPopups() {
    popup_.SetPosition(T::PopupPoint[0], T::PopupPoint[1]);
    popup_.Draw();
    const float alpha = popup_.GetAlpha();
    if (bonusState_ == SearchWelcome || bonusState_ == SearchRules) {
        // The lit picture only follows the mouse; the control registered for these two states
        // covers the whole screen.
        const bool lit = MouseIn(T::PopupButtonRect);
        const std::string button = bonusState_ == SearchWelcome ? "ClickToViewRulesBTN" : "BeginBonusBTN";
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            const float* r = T::PopupButtonRect;
            draw->DrawImageRect(BonusGfx(button + (lit ? "_MO.jpg" : ".jpg")), r[0], r[1], r[2], r[3], &options);
        }
    }
    if (bonusState_ == SearchWeaponShown || bonusState_ == SearchWeaponClosing) {
        const float weaponAlpha = weaponPopup_.GetAlpha();
        DrawArt(BonusGfx("WeaponFoundPopup.png"), T::WeaponPopupPoint[0], T::WeaponPopupPoint[1], weaponAlpha);
        // shownWeapon_ counts from 0, unlike a square's content, where the same weapon is one
        // higher.
        if (shownWeapon_ >= 0 && shownWeapon_ < T::WeaponCount)
            DrawArt(Gfx(std::string("ScatterBonus/Weapons/") + T::WeaponNames[shownWeapon_] + ".png"),
                    T::WeaponPopupArtPoint[0], T::WeaponPopupArtPoint[1], weaponAlpha);
        DrawTextArea(weaponPrizeText_.get(), std::to_string(weaponPrize_), weaponAlpha);
    }
    if (bonusState_ == SearchFinished) {
        // The culprit's picture appears only when the case was solved; the total is written either
        // way.
        if (solved_)
            DrawArt(BonusGfx(std::string("ArrestedImages/") + T::SuspectNames[culprit_] + "Arrested.png"),
                    T::ArrestedPoint[0], T::ArrestedPoint[1], alpha);
        DrawTextArea(endWinText_.get(), std::to_string(bonusGameTotal_), alpha);
    }
}

// The order sets what covers what. The map and the room come first so that the screen frame lies
// over their edges, then the panel, the popups and the dice. The controls are registered last,
// when DrawPanel has set this frame's textures that they name.
void VideoSlotOstrebel::DrawBonusGameScreen() {
    DrawMapView();
    DrawRoomView();
    DrawArt(BonusGfx("BonusScreen.png"), 0.5f, 0.5f);
    DrawMinimap(1.0f - roomBackground_.GetAlpha());
    DrawPanel();
    DrawPopups();
    if (bonusState_ == SearchRolling && diceMovies_[dice_])
        diceMovies_[dice_]->Draw(T::BoardCentre[0], T::BoardCentre[1]);
    RegisterSearchControls();
}

// Offers the controls that fit the present state, and none in a state where the game runs by
// itself, such as rolling.
void VideoSlotOstrebel::RegisterSearchControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || Insta()) return;
    // The welcome and rules popups, a weapon found, a suspect struck out and the end go on at a click
    // anywhere (once their pictures stand still); the roll button once shown whole, each way the
    // piece can step, each pick box and each object of the room not yet searched. The roll button
    // and the ways are named with the rolls or steps still to go, as each click is a new choice.
    auto rect = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    // Rectangles are fractions of the screen, so a width and height of 1 cover all of it.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case SearchWelcome:
        ControlRegistry::Register(this, "Welcome", wholeScreen,
                                  {popup_.GetTextureName(), BonusGfx("ClickToViewRulesBTN.jpg")});
        break;
    case SearchRules:
        if (!popup_.IsAnimating())
            ControlRegistry::Register(this, "Begin", wholeScreen,
                                      {popup_.GetTextureName(), BonusGfx("BeginBonusBTN.jpg")});
        break;
    case SearchAwaitRoll:
        // The alpha is tested as well as the animation, because a button that is still fully
        // hidden does not animate either.
        if (!rollBackground_.IsAnimating() && rollBackground_.GetAlpha() >= 1.0f)
            ControlRegistry::Register(this, "Roll dice (" + std::to_string(rollsLeft_) + " to go)",
                                      rect(T::RollButtonRect),
                                      {rollBackground_.GetTextureName(), rollText_.GetTextureName()});
        break;
    case SearchChooseDirection: {
        static const char* const names[4] = {"Up", "Down", "Left", "Right"};
        // d is at once the direction, the index of the name and that of the arrow, so names,
        // DirectionRects and navButtons_ must keep the order up, down, left, right.
        for (int d = 0; d < 4; ++d)
            if (CanMove(d))
                ControlRegistry::Register(this, std::string(names[d]) + " (" + std::to_string(movesLeft_) + " to go)",
                                          rect(T::DirectionRects[d]), navButtons_[d].GetTextureName());
        break;
    }
    case SearchWeaponShown:
        if (!weaponPopup_.IsAnimating())
            ControlRegistry::Register(this, "Weapon found", wholeScreen, BonusGfx("WeaponFoundPopup.png"));
        break;
    case SearchChooseBox:
        for (int b = 0; b < 3; ++b)
            ControlRegistry::Register(this, "Pick box " + std::to_string(b + 1), rect(T::PickBoxRects[b]),
                                      boxLogos_[b].GetTextureName());
        break;
    case SearchChooseObject:
        // currentRoom_ indexes both the objects and their rectangles below, so a value that is no
        // room offers nothing.
        if (currentRoom_ < 0 || currentRoom_ >= T::RoomCount) break;
        for (int s = 0; s < T::ObjectsPerRoom; ++s)
            if (!objects_[T::ObjectsPerRoom * currentRoom_ + s].searched)
                ControlRegistry::Register(this, "Object " + std::to_string(s + 1),
                                          rect(T::ObjectRects[currentRoom_][s]), roomObjects_[s].GetTextureName());
        break;
    case SearchSuspectCleared: {
        if (currentRoom_ < 0 || currentRoom_ >= T::RoomCount) break;
        // With no object under the mouse hoveredObject_ may be negative, and the first object of
        // the room is then used.
        const OstrebelObject& object = objects_[T::ObjectsPerRoom * currentRoom_ + std::max(hoveredObject_, 0)];
        // Waits until the name has been struck through. An object without a suspect has no
        // strike-out to wait for, and its control is registered with an empty picture name.
        if (object.suspect < T::SuspectCount && strikeOuts_[object.suspect].IsAnimating()) break;
        ControlRegistry::Register(this, "Suspect cleared", wholeScreen,
                                  object.suspect < T::SuspectCount ? strikeOuts_[object.suspect].GetTextureName()
                                                                   : std::string());
        break;
    }
    case SearchFinished:
        ControlRegistry::Register(this, "End", wholeScreen, popup_.GetTextureName());
        break;
    default:
        break;
    }
}
