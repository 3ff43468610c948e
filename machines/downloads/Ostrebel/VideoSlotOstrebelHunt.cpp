// VideoSlotOstrebel: the weapon hunt: the magnifying glass over the fifteen cells, the weapons it
// finds with their multipliers, and the hunt played at once.
#include "machines/downloads/Ostrebel/VideoSlotOstrebel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstrebelTables;

namespace {

// Turns a cell's rectangle into its middle, the point from which the weapons, multipliers and
// glass are placed.
VarnixPoint CellCentre(const VideoSlotMachine& machine, int reel, int row) {
    VarnixRect rect;
    machine.GetCellRect(rect, reel, row);
    return VarnixPoint{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

} // namespace

// Chooses the sound from the multiplier's place in the range its scatter count can give. Four
// scatters deal 2 to 5, which become sounds 1 to 4; five deal 10, where 10 - 4 is 6, the highest.
// A result of 0 means no sound.
int VideoSlotOstrebel::MultiplierSoundNumber(int scatters, int multiplier) {
    switch (scatters) {
    case 2:
        return 1;
    case 3:
        return multiplier == 1 ? 1 : multiplier == 2 ? 2 : 3;
    case 4:
        return multiplier == 2 ? 1 : multiplier == 3 ? 2 : multiplier == 4 ? 3 : 4;
    case 5:
        if (multiplier < 5) return 0;
        return std::min(multiplier - 4, 6);
    default:
        return 0;
    }
}

void VideoSlotOstrebel::PlayMultiplierSound(int multiplier) {
    const int n = MultiplierSoundNumber(CountSymbolOnReels(T::SymbolScatter, false), multiplier);
    if (n > 0) PlayOwnSound("Scatter/DrellowScatterMult" + std::to_string(n) + ".ogg");
}

// Deals the whole hunt before the glass moves: weapons and multipliers are fixed here, and the
// later states only reveal and pay them.
void VideoSlotOstrebel::StartInGameBonus() {
    bonusState_ = HuntArriving;
    inGameBonusTotal_ = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        // WeaponCount, one past the last weapon, marks an empty cell; it must not be used as an
        // index into the weapon names.
        huntWeapon_[cell] = T::WeaponCount;
        huntMultiplier_[cell] = 1;
        huntWeaponImages_[cell].SetAlpha(0.0f);
        huntMultiplierImages_[cell].SetAlpha(0.0f);
    }
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    huntScatters_ = n;
    bool any = false;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // Only rows 1 to 3 of each reel take part, here and in the loops below.
        for (int row = 1; row <= 3; ++row) {
            const int cell = HuntCell(reel, row);
            auto chance = [&](uint32_t percent) {
                // The remainder runs from 0 to 99, so a percent of 20 is met by 0 to 19.
                if (RandomUInt32() % 100 < percent) {
                    huntWeapon_[cell] = static_cast<int32_t>(RandomUInt32() % T::WeaponCount);
                    any = true;
                }
            };
            if (n == 3) {
                chance(20);
                // The multiplier is drawn whether or not the cell got a weapon: 1 or 2 here, 2 to
                // 5 with four scatters and a fixed 10 with five.
                huntMultiplier_[cell] = 1 + static_cast<int32_t>(RandomUInt32() & 1);
            } else if (n == 4) {
                chance(30);
                huntMultiplier_[cell] = 2 + static_cast<int32_t>(RandomUInt32() & 3);
            } else if (n == 5) {
                chance(40);
                huntMultiplier_[cell] = 10;
            } else {
                huntMultiplier_[cell] = 1;
            }
        }
    }
    // Any other scatter count, such as 2, gives no cell a chance, so its one weapon comes from
    // here with a multiplier of 1. A weapon placed here keeps the multiplier its cell was dealt
    // above.
    if (!any) {
        // Every hunt finds a weapon.
        const int32_t weapon = static_cast<int32_t>(RandomUInt32() % T::WeaponCount);
        const int reel = static_cast<int>(RandomUInt32() % 5);
        const int row = 1 + static_cast<int>(RandomUInt32() % 3);
        huntWeapon_[HuntCell(reel, row)] = weapon;
    }
    // Comes after the weapon that may have been added above, so that one gets its pictures too.
    // Scale and alpha start at 0 for the reveal to raise.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 1; row <= 3; ++row) {
            const int cell = HuntCell(reel, row);
            if (huntWeapon_[cell] >= T::WeaponCount) continue;
            const VarnixPoint centre = CellCentre(*this, reel, row);
            huntWeaponImages_[cell].SetTexture(
                Gfx(std::string("ScatterBonus/Weapons/") + T::WeaponNames[huntWeapon_[cell]] + ".png"));
            huntWeaponImages_[cell].SetPosition(centre.x, centre.y);
            huntWeaponImages_[cell].SetScale(0.0f);
            huntWeaponImages_[cell].SetAlpha(0.0f);
            if (huntMultiplierTexts_[cell]) {
                huntMultiplierTexts_[cell]->SetText(std::to_string(huntMultiplier_[cell]) + ":");
                huntMultiplierImages_[cell].SetTextArea(huntMultiplierTexts_[cell].get());
            }
            huntMultiplierImages_[cell].SetPosition(centre.x, centre.y);
            huntMultiplierImages_[cell].SetScale(0.0f);
            huntMultiplierImages_[cell].SetAlpha(0.0f);
        }
    }
    huntPathIndex_ = 0;
    huntRevealing_ = 0;
    glass_.SetTexture(Gfx("ScatterBonus/MagnifyingGlass.png"));
    glass_.SetAlpha(1.0f);
    // The glass starts in line with the first reel at GlassStartY and slides to the first cell of
    // the path.
    const VarnixPoint start = CellCentre(*this, 0, 3);
    glass_.SetPosition(start.x + T::GlassOffsetX, T::GlassStartY);
    MoveGlassToPathCell(0);
    FadeInOwnSound("Scatter/DrellowScatterMusic.ogg");
    stateTimer_ = timeGetTime();
    if (developerMode_) Platform::LogLine("Dev Mode: Ostrebel weapon hunt triggered: " + std::to_string(n));
}

// The index must lie within HuntPath. The offsets shift the glass from the middle of the cell, and
// the speed is fixed, so longer ways take longer.
void VideoSlotOstrebel::MoveGlassToPathCell(int index) {
    const VarnixPoint centre = CellCentre(*this, T::HuntPath[index][0], T::HuntPath[index][1]);
    glass_.MoveToAtSpeed(centre.x + T::GlassOffsetX, centre.y + T::GlassOffsetY, T::GlassSpeed);
}

// Call it only for a cell that holds a weapon, whose number is used here as an index into the
// sound names. The weapon grows first; huntRevealing_ stays 1 until the update starts the
// multiplier.
void VideoSlotOstrebel::RevealHuntCell(int cell) {
    bonusState_ = HuntRevealing;
    PlayOwnSound(std::string("Scatter/Drellow") + T::WeaponSoundNames[huntWeapon_[cell]] + ".ogg");
    PlayMultiplierSound(huntMultiplier_[cell]);
    huntWeaponImages_[cell].ScaleFromTo(0.0f, 1.0f, T::RevealMs);
    huntWeaponImages_[cell].FadeFromTo(0.0f, 1.0f, T::RevealMs);
    huntRevealing_ = 1;
}

// The glass keeps its column and moves only up or down to GlassEndY.
void VideoSlotOstrebel::LeaveHunt() {
    glass_.MoveToAtSpeed(glass_.x, T::GlassEndY, T::GlassSpeed);
    bonusState_ = HuntLeaving;
    stateTimer_ = timeGetTime();
}

// Reached both when the glass has left and when the hunt is played at once, so the win is added in
// one place. The state is set to idle before the win and the end of the screen.
void VideoSlotOstrebel::EndHunt() {
    FadeOutOwnSound("Scatter/DrellowScatterMusic.ogg");
    bonusState_ = SearchIdle;
    if (developerMode_) Platform::LogLine("Dev Mode: Ostrebel weapon hunt paid " + std::to_string(inGameBonusTotal_));
    AddWin(MakeFeatureWin(T::SymbolScatter));
    EndInGameBonusScreen();
}

// Moves the hunt on by one state at a time. The glass arrives, then moves and reveals along the
// path, and leaves after its last cell. With Insta the rest is settled at once and no animation is
// run.
void VideoSlotOstrebel::UpdateInGameBonusScreen() {
    if (!IsHuntRunning()) return;
    if (Insta()) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    for (int cell = 0; cell < CellCount; ++cell) {
        huntWeaponImages_[cell].Update();
        huntMultiplierImages_[cell].Update();
    }
    glass_.Update();
    // After the last cell huntPathIndex_ equals HuntPathLength, and this line still runs while the
    // glass leaves, so the index is held to the last entry.
    const int* at = T::HuntPath[std::min(huntPathIndex_, T::HuntPathLength - 1)];
    const int cell = HuntCell(at[0], at[1]);
    auto next = [this] {
        ++huntPathIndex_;
        if (huntPathIndex_ > T::HuntPathLength - 1) {
            LeaveHunt();
        } else {
            bonusState_ = HuntMoving;
            MoveGlassToPathCell(huntPathIndex_);
        }
    };
    switch (bonusState_) {
    case HuntArriving:
        if (!glass_.IsMoving()) bonusState_ = HuntMoving;
        break;
    case HuntMoving:
        if (glass_.IsMoving()) break;
        if (huntWeapon_[cell] >= T::WeaponCount) {
            next();
        } else {
            RevealHuntCell(cell);
        }
        break;
    case HuntRevealing:
        // The weapon must stand still before its multiplier starts to grow. Clearing the mark
        // makes sure that the growth is started only once.
        if (huntRevealing_) {
            if (huntWeaponImages_[cell].IsAnimating()) break;
            huntMultiplierImages_[cell].ScaleFromTo(0.0f, 1.0f, T::RevealMs);
            huntMultiplierImages_[cell].FadeFromTo(0.0f, 1.0f, T::RevealMs);
            huntRevealing_ = 0;
        }
        if (huntMultiplierImages_[cell].IsAnimating()) break;
        // Paid when the multiplier has finished growing, and next() then moves the index on, so a
        // cell is paid once. A multiplier of 3 on a total bet of 50 adds 150. The cast comes
        // before the product so that it is worked out in 64 bits.
        inGameBonusTotal_ += static_cast<int64_t>(huntMultiplier_[cell]) * TotalBet();
        next();
        break;
    case HuntLeaving:
        // The timer starts again while the glass moves, so HuntLeaveMs is counted from the moment
        // it stops.
        if (glass_.IsMoving()) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::HuntLeaveMs) {
            EndHunt();
        }
        break;
    default:
        break;
    }
}

// Cells before huntPathIndex_ were paid by the update. The cell under the glass is not yet paid,
// even halfway through its reveal, because the index moves on only after payment; starting from it
// neither skips nor repeats one. While the glass is leaving the index is past the path and nothing
// more is added.
void VideoSlotOstrebel::PlayHuntAtOnce() {
    // The weapon being revealed and every one the glass has still to reach are paid.
    const int first = huntPathIndex_;
    for (int i = first; i < T::HuntPathLength; ++i) {
        const int cell = HuntCell(T::HuntPath[i][0], T::HuntPath[i][1]);
        if (huntWeapon_[cell] >= T::WeaponCount) continue;
        inGameBonusTotal_ += static_cast<int64_t>(huntMultiplier_[cell]) * TotalBet();
        huntWeaponImages_[cell].SetScale(1.0f);
        huntWeaponImages_[cell].SetAlpha(1.0f);
        huntMultiplierImages_[cell].SetScale(1.0f);
        huntMultiplierImages_[cell].SetAlpha(1.0f);
    }
    huntPathIndex_ = T::HuntPathLength;
    huntRevealing_ = 0;
    EndHunt();
}

// Draws the usual machine from back to front and puts the hunt's pictures over it, with the glass
// last so that it passes above the weapons.
void VideoSlotOstrebel::DrawInGameBonusScreen() {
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
    if (statusText_) {
        // The status text is given the hunt's colour for this one draw, and its former colour is
        // put back so that other uses of the same area keep theirs.
        const VarnixColour before = statusText_->GetTextColour();
        statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
        statusText_->SetText("Total Won:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol));
        statusText_->Draw(nullptr);
        statusText_->SetTextColour(before);
    }
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 1; row <= 3; ++row) {
            huntWeaponImages_[HuntCell(reel, row)].Draw();
            huntMultiplierImages_[HuntCell(reel, row)].Draw();
        }
    }
    glass_.Draw();
}
