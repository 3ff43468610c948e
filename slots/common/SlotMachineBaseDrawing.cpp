// SlotMachineBase: the drawing every engine shares: the jackpot movie, seat frames, the developer panel.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/ControlRegistry.h"
#include "engine/TextAreaRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotRules.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

// Draws the parts of a slot machine's screen that its engines share, and lists and unloads some of
// the art behind them. The drawing methods read the state the command code keeps, chiefly phase_,
// moneyWorld_ and creditMeter_, and leave the money untouched. Drawing the insert-money panel also
// tracks the mouse, changing the denomination pictures it is about to draw. Optional controls and
// the draw manager are tested before use, so a machine that lacks some of them still draws the
// rest.
void SlotMachineBase::DrawJackpotVideo() {
    if (coinSprayMovie_ && coinSprayMovie_->IsPlaying()) coinSprayMovie_->Draw(0.5f, 0.5f);
}

bool SlotMachineBase::IsCoinSprayPlaying() const {
    return coinSprayMovie_ && coinSprayMovie_->IsPlaying();
}

void SlotMachineBase::DrawPlayerFrames() {
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->DrawFrames(false);
}

void SlotMachineBase::DrawDevPanel() {
    // A developer's tool: its labels are none of the game's texts.
    const TextAreaRegistry::LeftOut notTheGames;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) {
        draw->DrawImage(devPanelImages_[0], DevPanelX / PixelBasisWidth, DevPanelY / PixelBasisHeight);
        // The order must match the rows in DevCheckY, since one index picks both the option and
        // the height of its check mark.
        const uint8_t options[4] = {instaSpin_, featuresOff_, stepStops_, autoPlay_};
        for (int i = 0; i < 4; ++i) {
            if (options[i])
                draw->DrawImageRect(devPanelImages_[1], DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                                    DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight);
        }
    }
    // Reels without a slider or label are passed over, so machines with fewer than MaxReels reels
    // need no special case. The label is centred anew on each draw, following the reel's position.
    for (int r = 0; r < MaxReels; ++r) {
        if (reelStopSliders_[r]) reelStopSliders_[r]->Draw(-1);
        if (reelStopLabels_[r]) {
            reelStopLabels_[r]->SetTextColour(VarnixColour::White());
            reelStopLabels_[r]->SetCentre(GetReelCentreX(r), DevLabelY / PixelBasisHeight);
            reelStopLabels_[r]->Draw(nullptr);
        }
    }
}

// Each text area may be null and is then left out, so a case shows just the fields it has. It must
// be drawn before the cash-out, which zeroes the meter the amount is worked out from.
void SlotMachineBase::DrawHandPayTexts(VarnixTextArea* name, VarnixTextArea* amountText, VarnixTextArea* date,
                                       VarnixTextArea* amountLine) {
    // The amount is in cents: 4000 credits at 25 cents make 100000.
    const int64_t amount = GetDenominationValue() * creditMeter_;
    if (name) {
        PlayerRoster* roster = Roster();
        name->SetText(roster ? roster->GetPlayerName(roster->GetCurrentPlayerId()) : std::string());
        name->Draw(nullptr);
    }
    if (date) {
        const std::time_t seconds = static_cast<std::time_t>(Platform::WallClockSeconds());
        std::tm local{};
        localtime_r(&seconds, &local);
        // The date takes 8 characters and a terminator, so 16 bytes leave room.
        char text[16];
        std::strftime(text, sizeof(text), "%m/%d/%y", &local);
        date->SetText(text);
        date->Draw(nullptr);
    }
    // Any nonzero world uses the second colour row, which keeps the index within the two rows
    // used. The bytes are scaled to the range 0 to 1, so 51 becomes 0.2 and 255 becomes 1.
    const uint8_t* rgb = MoneyWorldColours[moneyWorld_ != 0 ? 1 : 0];
    const VarnixColour colour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    const std::string amountWords = FormatMoney64NoSymbol(amount);
    if (amountText) {
        amountText->SetTextColour(colour);
        amountText->SetText(amountWords);
        amountText->Draw(nullptr);
    }
    if (amountLine) {
        amountLine->SetTextColour(colour);
        amountLine->SetText("----" + amountWords + "----");
        amountLine->Draw(nullptr);
    }
}

namespace {

// The bill acceptor's frames lie centred on this pixel of the 1024 x 768 basis.
constexpr float BillX = 910.5f;
// Dividing by the basis size gives the screen fractions that DrawImage takes: 910.5 / 1024 is
// about 0.889 across and 729.5 / 768 about 0.950 down.
constexpr float BillY = 729.5f;

} // namespace

// Draws the bill animation and, while money is being inserted, the panel with its amount, balance,
// world check and denominations. The positions come from the caller, because each case has its own
// layout.
void SlotMachineBase::DrawCaseInsertMoneyPanel(const VarnixPoint& popUp, const VarnixPoint& dreamWorldCheck,
                                               const VarnixPoint& realWorldCheck,
                                               const VarnixRect (&denominationRects)[12]) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Stands before the phase test on purpose: InsertMoney sets PhaseReady in the same call that
    // starts the bill, so the animation runs after the panel has closed.
    if (billInsertRunning_ && draw) {
        // The clamp keeps the index inside the 13 names even if the frame counter has run past the
        // end.
        const int frame = std::clamp<int32_t>(billFrame_, 0, 12);
        // The mechanical and honeycomb cases name 12 of the 13 frames: the last shows nothing.
        if (!billInsertFrameNames_[frame].empty())
            draw->DrawImage(billInsertFrameNames_[frame], BillX / PixelBasisWidth, BillY / PixelBasisHeight);
    }
    if (phase_ != PhaseInsertMoney) return;
    const uint8_t* rgb = MoneyWorldColours[moneyWorld_ != 0 ? 1 : 0];
    const VarnixColour world(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    if (draw) draw->DrawImageAtPoint(insertMoneyPopUpImage_, popUp);
    if (amountBox_) {
        amountBox_->SetTextColour(world);
        amountBox_->Draw(nullptr);
    }
    if (balanceText_) {
        balanceText_->SetTextColour(world);
        // Set again on each draw, so the text follows the seat balance after a cash-out or a
        // change of world.
        balanceText_->SetText(FormatMoney64(GetSeatBalance(), MoneyFormatCents));
        balanceText_->Draw(nullptr);
    }
    if (draw) {
        if (moneyWorld_ != 0)
            draw->DrawImageAtPoint(dreamWorldCheckImage_, dreamWorldCheck);
        else
            draw->DrawImageAtPoint(realWorldCheckImage_, realWorldCheck);
    }
    // The denomination under the mouse lights up; the current one stays lit when the mouse leaves.
    for (int i = 0; i < DenominationCount; ++i) {
        const bool over = denominationButtons_[i] && denominationButtons_[i]->IsMouseOver();
        // Pictures change only when the mouse enters or leaves a button. With denomination 2
        // current, passing over button 4 lights it and leaving restores its plain picture, while
        // button 2 keeps its lit one.
        if (over == denominationHover_[i]) continue;
        if (over)
            denominationImageNames_[i] = DenominationSelectedImage(i, moneyWorld_);
        else if (i != denominationIndex_)
            denominationImageNames_[i] = DenominationImageNames[i];
        denominationHover_[i] = over;
    }
    // Drawn before the denomination pictures, so these lie on top where the two overlap.
    if (denominationSlider_) denominationSlider_->Draw(-1);
    if (draw)
        for (int i = 0; i < DenominationCount; ++i) {
            const VarnixRect& rect = denominationRects[i];
            draw->DrawImageRect(denominationImageNames_[i], rect.x, rect.y, rect.width, rect.height);
        }
}

// Reports the clickable areas of the current screen together with the art that shows them, and
// does nothing unless the registry is collecting. Areas that cannot be used in the present screen
// or phase are left out.
void SlotMachineBase::RegisterHotAreasForCheck(const std::string& plateArt, const std::string& caseArt,
                                               const std::string& payChartArt, const std::string& panelArt,
                                               const std::string& dreamWorldCheck, const std::string& realWorldCheck,
                                               const std::string* denominationImages,
                                               const VarnixRect* denominationRects) {
    if (!ControlRegistry::IsCollecting()) return;
    // A hot area drawn by a picture of its own, or painted into a larger one.
    auto area = [](const std::unique_ptr<VarnixButton>& button, bool painted, std::initializer_list<std::string> art) {
        const VarnixRect hit = button ? button->GetHitRect() : VarnixRect{0.0f, 0.0f, 0.0f, 0.0f};
        // A missing button gets an empty rectangle above, so this one test drops both absent
        // buttons and those without a size.
        if (!(hit.width > 0.0f && hit.height > 0.0f)) return;
        if (painted)
            ControlRegistry::RegisterPainted(button.get(), button->GetName(), hit, art);
        else
            ControlRegistry::Register(button.get(), button->GetName(), hit, art);
    };
    // The charts cover the reels, so their three buttons are the ones listed and the method ends
    // here.
    if (screen_ == ScreenPayCharts) {
        for (int slot : {ButtonNextChart, ButtonPreviousChart, ButtonExitCharts})
            area(caseButtons_[slot], true, {payChartArt});
        return;
    }
    if (screen_ != ScreenReels) return;
    area(caseButtons_[ButtonPopupFirst], true, {plateArt});
    area(caseButtons_[ButtonPopupSecond], false, {caseArt});
    area(caseButtons_[ButtonIncreaseDenomination], false, {caseArt});
    if (phase_ != PhaseInsertMoney) return;
    // The check mark is drawn for the current world alone, so the other button gets an empty name
    // in its place. In the dream world, for instance, the real-world button is listed with the
    // panel art and a blank.
    area(caseButtons_[ButtonDreamWorld], true, {panelArt, moneyWorld_ != 0 ? dreamWorldCheck : std::string()});
    area(caseButtons_[ButtonRealWorld], true, {panelArt, moneyWorld_ != 0 ? std::string() : realWorldCheck});
    if (amountBox_) ControlRegistry::RegisterPainted(amountBox_.get(), "AmountBox", amountBox_->GetRect(), {panelArt});
    for (int i = 0; i < DenominationCount; ++i) {
        // Both arrays may be null, which leaves the denominations out; otherwise each needs
        // DenominationCount entries in button order. The rectangle registered is the one the
        // picture is drawn in, not the button's hit area.
        if (!denominationButtons_[i] || !denominationImages || !denominationRects) continue;
        ControlRegistry::Register(denominationButtons_[i].get(), denominationButtons_[i]->GetName(),
                                  denominationRects[i], denominationImages[i]);
    }
    // The puck's rectangle moves with the setting, so the area listed is where the puck stands
    // now.
    if (denominationSlider_)
        ControlRegistry::Register(denominationSlider_.get(), denominationSlider_->GetName(),
                                  denominationSlider_->GetPuckRect(), SlotCaseControls::DenominationPuckImage);
}

// Releases the textures the insert-money panel draws. Empty names are skipped because a case may
// leave some blank, such as the last bill frame.
void SlotMachineBase::UnloadCaseInsertMoneyPanelTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto unload = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    unload(insertMoneyPopUpImage_);
    unload(dreamWorldCheckImage_);
    unload(realWorldCheckImage_);
    for (const std::string& name : billInsertFrameNames_)
        unload(name);
    // All three picture sets go, whatever the current world, since hovering or switching worlds
    // may have loaded pictures from each of them.
    for (int i = 0; i < DenominationCount; ++i) {
        unload(DenominationImageNames[i]);
        unload(DenominationImageNamesRealWorld[i]);
        unload(DenominationImageNamesDreamWorld[i]);
    }
}
