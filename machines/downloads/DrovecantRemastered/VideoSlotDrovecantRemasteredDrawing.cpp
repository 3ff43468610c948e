// VideoSlotDrovecantRemastered: the places of the Shakers' and the Garlic's win movies, and the pizza-order
// bonus's screen, back to front: the background and the win, the order ticket, the list, the menu with its
// highlights, prompts and multipliers, the award ticket, the pizza and the box, the instruction panels.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotDrovecantRemasteredTables;

namespace {

// Table coordinates are in pixels of the engine's basis screen, while the draw calls take
// fractions of the screen, so each fixed place goes through this division first. Tween positions
// and topping pieces are stored as fractions already and must not be passed through here.
VarnixPoint DrovecantPixels(float x, float y) {
    return VarnixPoint{x / PixelBasisWidth, y / PixelBasisHeight};
}

// The list picture of each menu item.
const char* const ListPictures[T::MenuItemCount] = {"Lthick",   "Lthin",   "Lpepperoni", "Lsausage",  "Lham",
                                                    "Lanchovy", "Lpepper", "Lmushroom",  "Lolive",    "Lonion",
                                                    "Lpesto",   "Lsause",  "Lparmesan",  "Lseasoning"};

// Each menu item's name, as the player knows it.
const char* const ItemNames[T::MenuItemCount] = {"Thick crust", "Thin crust", "Pepperoni", "Sausage",  "Ham",
                                                 "Anchovy",     "Pepper",     "Mushroom",  "Olive",    "Onion",
                                                 "Pesto",       "Sauce",      "Parmesan",  "Seasoning"};

// The picture of a topping piece by item (2..9) and variant.
std::string PiecePicture(int item, int variant) {
    // The variant can run from 0 to 3, but there are at most two pictures, so only its lowest bit
    // counts: 0 and 2 give the first picture, 1 and 3 the second. Items with one picture ignore
    // it, so pepperoni looks the same whatever variant was drawn for it.
    const bool second = (variant & 1) != 0;
    switch (item) {
    case T::ItemPepperoni:
        return "TPepperoni";
    case T::ItemSausage:
        return "TSausage";
    case T::ItemHam:
        return second ? "THam02" : "THam01";
    case T::ItemAnchovy:
        return second ? "TAnchovy02" : "TAnchovy01";
    case T::ItemPepper:
        return second ? "TPepper02" : "TPepper01";
    case T::ItemMushroom:
        return second ? "TMushroom02" : "TMushroom01";
    case T::ItemOlive:
        return "TOlive";
    case T::ItemOnion:
        return second ? "TOnion02" : "TOnion01";
    default:
        return std::string();
    }
}

// The third topping's picture, drawn whole on the pizza.
const char* ThirdToppingPicture(int item) {
    // These pictures cover the pizza in one piece, so the third group has no piece list of its
    // own. The names must match those in the loading stages letter for letter, "Tsause" and
    // "Tparm" included.
    switch (item) {
    case T::ItemPesto:
        return "Tpesto";
    case T::ItemSauce:
        return "Tsause";
    case T::ItemParmesan:
        return "Tparm";
    case T::ItemSeasoning:
        return "Tseasoning";
    default:
        return "";
    }
}

// Alpha of a fade in after `elapsed` ms: full after 765 ms.
float FadeInAlpha(uint32_t elapsed) {
    // The division comes before the cap and works in whole steps of 3 ms: at 300 ms it gives 100 /
    // 255, about 0.39, and from 765 ms on it stays at 1. Callers pass the time in the state, so a
    // fade starts anew when the state timer is restarted.
    return static_cast<float>(std::min<uint32_t>(elapsed / 3, 255)) / 255.0f;
}

} // namespace

// --- the reel screen --------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::DrawSymbolAnimation(int animation, int reel, int row) {
    // The base class draws every animation other than these two. The reel and row are checked in
    // the same test because both index layout_.cellCentres below, and a pair out of range goes to
    // the base class as well.
    if ((animation != T::SymbolShakers && animation != T::SymbolGarlic) || reel < 0 || reel >= T::ReelCount ||
        row < 0 || row >= CellsPerReel) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    SpriteAnimation& sprite = animations_[animation];
    // With no frames loaded there is nothing to draw, and the cell is left without a movie.
    if (sprite.GetFrameCount() <= 0) return;
    // This is a copy, so the shifts below change this one draw and leave the shared cell centre as
    // it is.
    VarnixPoint at = layout_.cellCentres[reel][row];
    // The two movies do not sit on the middle of the cell: the Shakers go 18 pixels to smaller x
    // and 50 to smaller y, the Garlic 40 to smaller y alone.
    if (animation == T::SymbolShakers) {
        at.x -= 18.0f / PixelBasisWidth;
        at.y -= 50.0f / PixelBasisHeight;
    } else {
        at.y -= 40.0f / PixelBasisHeight;
    }
    sprite.DrawAtPoint(at);
}

// --- the bonus screen ---------------------------------------------------------------------------------------------

void VideoSlotDrovecantRemastered::DrawBonusGameScreen() {
    // The whole screen is painted anew from the bonus state, the tweens and the picks, and nothing
    // here moves the game on. Later draws cover earlier ones, so the order of the sections is part
    // of the picture. Several tests compare states with < and <=, so the order of the PizzaBonus
    // states matters: a new state put in the middle must be checked against each of those ranges.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const int32_t state = bonusState_;
    // One time serves all the fades of the frame: the multipliers, the award lines and the leaving
    // instruction panel.
    const uint32_t elapsed = GetTimeInState();
    auto at = [this](int tween) { return VarnixPoint{tweens_[tween].x, tweens_[tween].y}; };
    auto image = [draw](const std::string& name, const VarnixPoint& point, float alpha = 1.0f, float scale = 1.0f) {
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        options.scale = scale;
        draw->DrawImageAtPoint(BonusImage(name), point, &options);
    };
    // Unlike the image helper, this one takes a pixel rectangle from the tables and fills it, so a
    // single highlight picture can serve menu items of different sizes.
    auto stretch = [draw](const std::string& name, const float(&r)[4]) {
        draw->DrawImageRect(BonusImage(name), r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                            r[3] / PixelBasisHeight);
    };

    // 1. The background and the win.
    image("BG", DrovecantPixels(512, 384));
    // The text is set again on each frame because bonusGameTotal_ grows with each group counted
    // and changes once more when the order check ends.
    if (bonusWinText_) {
        bonusWinText_->SetText(FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol));
        bonusWinText_->Draw(nullptr);
    }

    // 2. The order ticket: torn until the order comes in whole.
    if (state < PizzaBonusOrderIn) {
        // The torn and the whole ticket share one tween. The torn one slides out first, and the
        // picture changes when the state reaches PizzaBonusOrderIn, at which point the tween is
        // back at its start, so the change is not seen on the ticket's resting place.
        image("OrderTorn", at(T::TweenOrderTicket));
    } else {
        // The four ordered items take their x from a tween of their own and their rows from a
        // table, so they slide in beside the ticket. Until this state the player is not shown what
        // the order holds.
        image("OrderWhole", at(T::TweenOrderTicket));
        for (int group = 0; group < T::PickCount; ++group)
            image(ListPictures[order_[group]],
                  VarnixPoint{tweens_[T::TweenOrderLines].x, T::OrderedItemRows[group] / PixelBasisHeight});
    }

    // 3. The list and the picks on it (the crust not while it drops).
    if (state != PizzaBonusIntro) {
        // The list slides in with its tween during PizzaBonusShowMenu, but the picks have fixed
        // places on it. They are therefore held back until the list has arrived.
        image("List", at(T::TweenList));
        if (state != PizzaBonusShowMenu)
            for (int group = 0; group < T::PickCount; ++group) {
                // A pick of -1 means the group has none yet and must not index ListPictures. The
                // crust is already in picks_ while it drops, so it needs the extra test to appear
                // on the list only after landing.
                if (picks_[group] < 0 || (group == 0 && state == PizzaBonusCrustDrop)) continue;
                image(ListPictures[picks_[group]],
                      DrovecantPixels(T::PickedItemPoints[group][0], T::PickedItemPoints[group][1]));
            }
    }

    // 4. The menu: the highlights, the prompts, Done and the multipliers.
    if (state != PizzaBonusIntro) {
        image("ToppingsMenu", at(T::TweenMenu));
        // Highlights, prompts and multipliers use fixed rectangles from the tables and would float
        // beside the menu while it is still sliding, so they wait for the next state.
        if (state != PizzaBonusShowMenu) {
            for (int item = 0; item < T::MenuItemCount; ++item)
                if (item == hoveredItem_ || IsPicked(item)) stretch("Mmo", T::MenuItemRects[item]);
            // The prompts show in one half of the blink. While toppings are chosen, a prompt
            // stands at each group still without a pick, so it vanishes for good as soon as that
            // group is filled.
            if (blink_) {
                if (state == PizzaBonusChooseCrust)
                    image("ChooseOne", DrovecantPixels(T::ChooseOneX, T::ChooseOneRows[0]));
                if (state == PizzaBonusChooseToppings)
                    for (int group = 1; group < T::PickCount; ++group)
                        if (picks_[group] < 0)
                            image("ChooseOne", DrovecantPixels(T::ChooseOneX, T::ChooseOneRows[group]));
            }
            // The Done highlight needs all four picks, the same condition the click handler asks
            // for, and both use IsInDoneRect, so the button lights up exactly where a click would
            // be taken.
            if (state == PizzaBonusChooseToppings && AllPicksMade()) {
                const VarnixPoint mouse = GetMousePosition();
                if (IsInDoneRect(mouse.x, mouse.y)) stretch("DoneMO", T::DoneRect);
            }
            // step_ goes 1, 5, 9, 13 while the multipliers are counted, which gives groups 0, 1, 2
            // and 3. In any other state -1 matches no group, so just the groups already revealed
            // are drawn.
            const int counting = state == PizzaBonusRevealMultipliers ? (step_ - 1) / 4 : -1;
            for (int group = 0; group < T::PickCount; ++group) {
                if (!revealed_[group] && group != counting) continue;
                const int first = T::FirstItemOfGroup(group);
                // The crust group has two items and each topping group four. The multipliers of
                // the whole group are shown, so the player also sees what the items not taken were
                // worth.
                const int count = group == 0 ? 2 : 4;
                for (int item = first; item < first + count; ++item) {
                    VarnixTextArea* text = multiplierTexts_[item].get();
                    if (!text) continue;
                    // The picked item gets the award font and its neighbours the grey one. The
                    // font is chosen at draw time because one text area per item serves both
                    // cases.
                    text->SetFont(item == picks_[group] ? awardFont_.get() : greyFont_.get());
                    text->SetText(std::to_string(multipliers_[item]) + "/");
                    Varnix2DDrawOptions options;
                    options.scale = T::MultiplierScale;
                    // The group being counted fades in with the state's time. Once RevealNextGroup
                    // marks it revealed it stays at full strength, although the timer has
                    // restarted for the next group.
                    options.alpha = revealed_[group] ? 1.0f : FadeInAlpha(elapsed);
                    text->Draw(&options);
                }
            }
        }
    }

    // 5. The award ticket, its lines and check marks.
    if (state == PizzaBonusAwardTicketIn) image("AwardPop", at(T::TweenAwardTicket));
    if (state == PizzaBonusCheckOrder || state == PizzaBonusCollect) {
        image("AwardPop", at(T::TweenAwardTicket));
        auto line = [this](int k, int64_t value, float alpha) {
            if (VarnixTextArea* text = awardLineTexts_[k].get()) {
                text->SetText(std::to_string(value));
                Varnix2DDrawOptions options;
                options.alpha = alpha;
                text->Draw(&options);
            }
        };
        line(0, baseAward_, 1.0f);
        // During the check, step_ is the group being checked, so the lines up to and including it
        // are shown: with step_ at 2, groups 0, 1 and 2. When collecting, all four are.
        const int shown = state == PizzaBonusCollect ? T::PickCount - 1 : step_;
        for (int k = 0; k <= shown && k < T::PickCount; ++k) {
            // The newest line alone fades in. The earlier ones stay at full strength even though
            // the timer restarts with every step.
            const float alpha = (state == PizzaBonusCheckOrder && k == step_) ? FadeInAlpha(elapsed) : 1.0f;
            line(k + 1, awardLines_[k], alpha);
            // The first column of CheckMarkX is for a pick that matches the order, the second for
            // one that doesn't. The mark shares its line's alpha, so the two appear together.
            image("Check", DrovecantPixels(T::CheckMarkX[picks_[k] == order_[k] ? 0 : 1], T::CheckMarkRows[k]), alpha);
        }
        if (state == PizzaBonusCollect) line(5, bonusGameTotal_, FadeInAlpha(elapsed));
    }

    // 6. The pizza, between the box's bottom and top.
    if (state != PizzaBonusIdle && state <= PizzaBonusBoxing) {
        Varnix2DDrawOptions boxScale;
        boxScale.scale = T::BoxScale;
        if ((state == PizzaBonusBoxArrive || state == PizzaBonusBoxing) && boxBottom_)
            boxBottom_->DrawAtPoint(at(T::TweenBox), &boxScale);
        // The crust is picked before it drops, so picks_[0] already tells which of the two
        // pictures to draw while the pizza is still moving.
        if (picks_[0] >= 0 || state == PizzaBonusCrustDrop) {
            const VarnixPoint pizza = at(T::TweenPizza);
            image(picks_[0] == T::ItemThinCrust ? "PizzaThin" : "PizzaThick", pizza);
            // The crust follows its tween, but sauce, pieces and third topping have fixed places.
            // That works because toppings can be picked no earlier than PizzaBonusChooseToppings,
            // which begins once the pizza has been snapped to its home. Moving the pizza later
            // would leave its toppings behind.
            const VarnixPoint centre = DrovecantPixels(T::PizzaCentre[0], T::PizzaCentre[1]);
            // Sauce lies under the pieces, while pesto, parmesan and seasoning go over them
            // further down. All four come from the same pick, so one of the two draws applies at
            // most.
            if (picks_[3] == T::ItemSauce) image("Tsause", centre);
            for (const ToppingPiece& piece : firstPieces_)
                image(PiecePicture(piece.item, piece.variant), VarnixPoint{piece.x, piece.y});
            for (const ToppingPiece& piece : secondPieces_)
                image(PiecePicture(piece.item, piece.variant), VarnixPoint{piece.x, piece.y});
            if (picks_[3] >= 0 && picks_[3] != T::ItemSauce) image(ThirdToppingPicture(picks_[3]), centre);
        }
        // The top waits for boxTopStarted_, set when the bottom's movie has finished, or it would
        // cover the pizza too early.
        if (state == PizzaBonusBoxing && boxTopStarted_ && boxTop_) boxTop_->DrawAtPoint(at(T::TweenBox), &boxScale);
    }
    // While the box leaves, the top's movie alone stands for the closed box. It is no longer
    // updated in this state and just travels with the tween.
    if (state == PizzaBonusBoxLeave && boxTop_) {
        Varnix2DDrawOptions boxScale;
        boxScale.scale = T::BoxScale;
        boxTop_->DrawAtPoint(at(T::TweenBox), &boxScale);
    }

    // 7. The instruction panels.
    if (state == PizzaBonusIntro || state == PizzaBonusShowMenu) image("Info01", at(T::TweenInstruction1));
    if (state == PizzaBonusShowMenu || state == PizzaBonusChooseCrust || state == PizzaBonusCrustDrop)
        image("Info02", at(T::TweenInstruction2));
    if (state >= PizzaBonusLastInstructions && state <= PizzaBonusAwardTicketIn)
        image("Info03", at(T::TweenInstruction3));
    // The third panel does not slide out. It fades during the first step of the order check, and
    // from step 1 on it is no longer drawn.
    if (state == PizzaBonusCheckOrder && step_ == 0)
        image("Info03", at(T::TweenInstruction3), 1.0f - FadeInAlpha(elapsed));

    // The controls are registered after all drawing, from the same state the frame was drawn with.
    RegisterBonusControls();
}

void VideoSlotDrovecantRemastered::RegisterBonusControls() {
    // Nothing is registered when no one is collecting, when the bonus plays itself and needs no
    // clicks, or before the input handler exists to own the controls.
    if (!ControlRegistry::IsCollecting() || PlaysItself() || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // A click anywhere on the screen, shown by the picture that asks for it.
    const VarnixRect wholeScreen{0.0f, 0.0f, PixelBasisWidth, PixelBasisHeight};
    auto menuItem = [owner](int item) {
        const float(&r)[4] = T::MenuItemRects[item];
        ControlRegistry::RegisterPaintedPixels(owner, ItemNames[item], VarnixRect{r[0], r[1], r[2], r[3]},
                                               {BonusImage("ToppingsMenu")});
    };
    // The cases mirror what OnBonusClick accepts in the same states, and a change to the clicks
    // has to be made here too. States in which the bonus runs by its timers offer no control.
    switch (bonusState_) {
    case PizzaBonusIntro:
        // A click anywhere moves on to the menu: the first instructions say so.
        ControlRegistry::RegisterPixels(owner, "Continue", wholeScreen, BonusImage("Info01"));
        break;
    case PizzaBonusChooseCrust:
        menuItem(T::ItemThickCrust);
        menuItem(T::ItemThinCrust);
        break;
    case PizzaBonusChooseToppings:
        // Any topping not on the pizza (another of a group replaces that group's pick); Done once every
        // group has its pick.
        for (int item = T::ItemPepperoni; item < T::MenuItemCount; ++item)
            if (!IsPicked(item)) menuItem(item);
        if (AllPicksMade()) {
            const float(&r)[4] = T::DoneRect;
            ControlRegistry::RegisterPaintedPixels(owner, "Done", VarnixRect{r[0], r[1], r[2], r[3]},
                                                   {BonusImage("ToppingsMenu")});
        }
        break;
    case PizzaBonusCollect:
        // A click anywhere collects the award the ticket shows.
        ControlRegistry::RegisterPixels(owner, "Collect", wholeScreen, BonusImage("AwardPop"));
        break;
    default:
        break;
    }
}
