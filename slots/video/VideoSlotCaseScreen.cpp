#include "slots/video/VideoSlotCaseScreen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;     // 17
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle; // 18
constexpr int AlignRightMiddle = TextAlignRight | TextAlignMiddle;   // 20

VarnixRect Px(float x, float y, float w, float h) {
    return VarnixRect{x / PixelBasisWidth, y / PixelBasisHeight, w / PixelBasisWidth, h / PixelBasisHeight};
}

std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof(text), "%0*d", width, value);
    return text;
}

VarnixColour WorldColour(int moneyWorld) {
    const uint8_t* rgb = MoneyWorldColours[moneyWorld != 0 ? 1 : 0];
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

std::unique_ptr<VarnixBitmapFont> MakeFont(const char* file) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadIniFile(file);
    return font;
}

std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& rect, VarnixBitmapFont* font, const VarnixColour& colour,
                                         int alignment, const std::string& text) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect.x, rect.y, rect.width, rect.height);
    area->SetFont(font);
    area->SetTextColour(colour);
    area->SetAlignment(alignment);
    area->SetText(text);
    return area;
}

// Numbers of the meters as plain decimals; the credit and paid meters as 32-bit values.
std::string Plain32(int64_t value) {
    return std::to_string(static_cast<int32_t>(value));
}

} // namespace

std::string VideoSlotCaseScreen::PaylineImageName(int rows, int lineIndex) {
    const char* folder = rows == 4 ? "FiveReelFourRowPaylines/Payline" : "FiveReelThreeRowPaylines/Payline";
    return folder + Digits(lineIndex + 1, 2) + ".png";
}

std::string VideoSlotCaseScreen::ButtonLookName(const std::string& normalImage, const char* look) {
    if (normalImage.empty()) return std::string();
    const size_t dot = normalImage.rfind('.');
    const size_t slash = normalImage.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return normalImage + look;
    return normalImage.substr(0, dot) + look + normalImage.substr(dot);
}

std::string VideoSlotCaseScreen::CaseDenominationImageName(int denominationIndex) {
    return "CaseDenom/CaseDenom." + Digits(static_cast<int>(DenominationValueAt(denominationIndex)), 6) + ".png";
}

// --- progress 0: textures ---------------------------------------------------------------------------

void VideoSlotCaseScreen::LoadCaseTextures(VideoSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [&](int entry, const std::string& name) {
        m.textureNames_[entry] = name;
        if (draw) draw->LoadTexture(m.textureNames_[entry], ResourceGroup);
    };

    if (m.rows_ == 3) {
        for (int i = 0; i < PaylinesThreeRowCount; ++i)
            load(VideoSlotMachine::TexPaylineThreeRowFirst + i, PaylineImageName(3, i));
        load(VideoSlotMachine::TexPayBox, "FiveReelThreeRowPaylines/PayBox.png");
        load(VideoSlotMachine::TexPayBoxOverlay, "FiveReelThreeRowPaylines/PayBoxOverlay.png");
    } else if (m.rows_ == 4) {
        for (int i = 0; i < PaylinesFourRowCount; ++i)
            load(VideoSlotMachine::TexPaylineFourRowFirst + i, PaylineImageName(4, i));
        load(VideoSlotMachine::TexPayBox, "FiveReelFourRowPaylines/PayBox.png");
        load(VideoSlotMachine::TexPayBoxOverlay, "FiveReelFourRowPaylines/PayBoxOverlay.png");
    }

    load(VideoSlotMachine::TexHandPayCheque, "HandPayCheck.png");
    load(VideoSlotMachine::TexDreamWorldCheck, "InsertMoneyPopUp/DWCheck.png");
    load(VideoSlotMachine::TexRealWorldCheck, "InsertMoneyPopUp/RWCheck.png");
    for (int i = 0; i < 13; ++i)
        load(VideoSlotMachine::TexBillFirst + i, "BillInsert/BIllInsert." + Digits(i + 1, 2) + ".jpg");
    load(VideoSlotMachine::TexInsertMoneyPopup, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");

    for (int i = 0; i < DenominationCount; ++i)
        m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i] = DenominationImageNames[i];
    for (int i = 0; i < DenominationCount; ++i) {
        if (draw) {
            draw->LoadTexture(DenominationImageNames[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesRealWorld[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesDreamWorld[i], ResourceGroup);
        }
        if (i == m.denominationIndex_)
            m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i] =
                DenominationSelectedImage(i, m.moneyWorld_);
    }

    for (int i = 0; i < DenominationCount; ++i)
        load(VideoSlotMachine::TexCaseDenominationFirst + i, CaseDenominationImageName(i));
    load(VideoSlotMachine::TexPlayerBox, "PlayerBox.png");
}

// --- progress 5: fonts, the texts of the reel screen and the insert-money panel -----------------------

void VideoSlotCaseScreen::LoadFontsAndTexts(VideoSlotMachine& m) {
    m.meterFont_ = MakeFont(MeterFontFile);
    m.panelFont_ = MakeFont(MeterFontFile);
    m.handPayNameFont_ = MakeFont(HandPayNameFontFile);
    m.handPayAmountFont_ = MakeFont(HandPayAmountFontFile);

    const VideoSlotLayout& layout = m.layout_;
    const VarnixColour world = WorldColour(m.moneyWorld_);
    const VarnixColour red = VarnixColour::Red();

    m.handPayNameText_ = MakeText(layout.handPayName, m.handPayNameFont_.get(), world, AlignLeftMiddle, "");
    m.handPayAmountText_ = MakeText(layout.handPayAmount, m.handPayAmountFont_.get(), world, AlignLeftMiddle, "");
    m.handPayDateText_ = MakeText(layout.handPayDate, m.handPayAmountFont_.get(), world, AlignCentreMiddle, "");
    m.handPayAmountLine_ = MakeText(layout.handPayAmountLine, m.handPayNameFont_.get(), world, AlignCentreMiddle, "");

    VarnixBitmapFont* meter = m.meterFont_.get();
    m.creditMeterText_ = MakeText(Px(201, 498, 121, 32), meter, world, AlignCentreMiddle, Plain32(m.creditMeter_));
    m.AddChild(m.creditMeterText_.get());
    m.paidMeterText_ = MakeText(Px(397, 498, 73, 32), meter, world, AlignCentreMiddle, Plain32(m.paidMeter_));
    m.AddChild(m.paidMeterText_.get());
    m.linesText_ = MakeText(Px(651, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.linesPlayed_));
    m.AddChild(m.linesText_.get());
    m.betPerLineText_ = MakeText(Px(734, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_));
    m.AddChild(m.betPerLineText_.get());
    m.totalBetText_ =
        MakeText(Px(872, 498, 39, 32), meter, world, AlignCentreMiddle, std::to_string(m.linesPlayed_ * m.betPerLine_));
    m.AddChild(m.totalBetText_.get());

    m.winText_ = MakeText(layout.statusTexts[0], meter, red, AlignLeftMiddle, "");
    m.AddChild(m.winText_.get());
    m.statusText_ = MakeText(layout.statusTexts[1], meter, red, AlignCentreMiddle, "");
    m.AddChild(m.statusText_.get());
    m.freeSpinWinText_ = MakeText(layout.statusTexts[2], meter, red, AlignRightMiddle, "");
    m.AddChild(m.freeSpinWinText_.get());

    // The amount box types whole dollars; it has the keyboard while the panel is open.
    const std::string typed = m.typedAmount_;
    m.amountBox_ = std::make_unique<VarnixEditBox>(m.keyboard_);
    m.amountBox_->Create(layout.amountBox.x, layout.amountBox.y, layout.amountBox.width, layout.amountBox.height,
                         m.panelFont_.get(), AmountBoxMaxLength, EditInputMoney, EditCursorBlink);
    m.amountBox_->SetTextColour(world);
    m.amountBox_->SetAlignment(AlignLeftMiddle);
    m.amountBox_->SetText(typed);
    m.amountBox_->SetCallback(&m, AmountBoxCallback);
    m.amountBox_->SetMouseSelectable(false);
    m.amountBox_->SetFocus();

    m.balanceText_ = MakeText(layout.balanceText, m.panelFont_.get(), world, AlignLeftMiddle,
                              FormatMoney64(m.GetSeatBalance(), MoneyFormatCents));
}

// --- progress 10: the meters of the pay-chart screen ----------------------------------------------------

void VideoSlotCaseScreen::LoadPayChartTexts(VideoSlotMachine& m) {
    const VideoSlotLayout& layout = m.layout_;
    const VarnixColour world = WorldColour(m.moneyWorld_);
    VarnixBitmapFont* meter = m.meterFont_.get();
    m.payChartCreditsText_ =
        MakeText(layout.payChartMeters[0], meter, world, AlignCentreMiddle, Plain32(m.creditMeter_));
    m.AddChild(m.payChartCreditsText_.get());
    m.payChartBetText_ =
        MakeText(layout.payChartMeters[1], meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_));
    m.AddChild(m.payChartBetText_.get());
    m.payChartTotalBetText_ = MakeText(layout.payChartMeters[2], meter, world, AlignCentreMiddle,
                                       std::to_string(m.linesPlayed_ * m.betPerLine_));
    m.AddChild(m.payChartTotalBetText_.get());
    m.payChartPaidText_ = MakeText(layout.payChartMeters[3], meter, world, AlignCentreMiddle, Plain32(m.paidMeter_));
    m.AddChild(m.payChartPaidText_.get());
}

// --- progress 15: the cabinet buttons, the pay-chart navigation and the coin-spray movie ---------------

namespace {

// Groups are the machine's from its construction; a machine that released its controls has none.
void AddTo(VarnixInputListener* group, VarnixInputListener* child) {
    if (group) group->AddChild(child);
}

// A button drawn and hit in the same rectangle; an empty image makes an invisible hot area.
std::unique_ptr<VarnixButton> MakeButton(VideoSlotMachine& m, VarnixSample* press, VarnixSample* release,
                                         const char* name, const VarnixRect& rect, const std::string& image, int hotKey,
                                         GUIEventCallback callback) {
    auto button = std::make_unique<VarnixButton>();
    button->Setup(name, rect, rect, image, VideoSlotCaseScreen::ButtonLookName(image, "MO"),
                  VideoSlotCaseScreen::ButtonLookName(image, "OC"), std::string());
    button->SetCallback(&m, callback);
    if (hotKey != 0) button->SetHotKey(hotKey);
    button->SetSounds(press, release, nullptr);
    return button;
}

} // namespace

void VideoSlotCaseScreen::LoadMainButtons(VideoSlotMachine& m) {
    using VSM = VideoSlotMachine;
    const VideoSlotLayout& layout = m.layout_;
    VarnixSample* press = m.samples_[VSM::SampleButtonPress].get();
    VarnixSample* release = m.samples_[VSM::SampleButtonRelease].get();
    auto& b = m.caseButtons_;

    b[VSM::ButtonCashOut] = MakeButton(m, press, release, "VideoSlotButtonCashOut", layout.caseButtons[0],
                                       "SlotCaseButtons/CashOutButton.png", OIS::KC_C, CashOutButtonCallback);
    b[VSM::ButtonPayCharts] =
        MakeButton(m, press, release, "VideoSlotButtonPaycharts", layout.caseButtons[1],
                   "SlotCaseButtons/PayTablesButton.png", OIS::KC_PERIOD, PayChartsButtonCallback);
    b[VSM::ButtonSelectLines] =
        MakeButton(m, press, release, "VideoSlotButtonSelectLines", layout.caseButtons[2],
                   "SlotCaseButtons/SelectLinesButton.png", OIS::KC_L, SelectLinesButtonCallback);
    b[VSM::ButtonBetOne] = MakeButton(m, press, release, "VideoSlotButtonBetOne", layout.caseButtons[3],
                                      "SlotCaseButtons/BetPerLineButton.png", OIS::KC_N, BetOneButtonCallback);
    b[VSM::ButtonMaxBet] = MakeButton(m, press, release, "VideoSlotButtonMaxBet", layout.caseButtons[4],
                                      "SlotCaseButtons/BetMaxButton.png", OIS::KC_M, MaxBetButtonCallback);
    b[VSM::ButtonPlay] = MakeButton(m, press, release, "VideoSlotButtonPlayRepeatBet", layout.playButton,
                                    "SlotCaseButtons/PlayButton.png", OIS::KC_SPACE, PlayButtonCallback);
    // Two hot areas open the insert-money panel: the bill acceptor and the pop-up button.
    b[VSM::ButtonPopupFirst] = MakeButton(m, press, release, "VideoSlotButtonPopupInsertMoneyDialogue",
                                          layout.billAcceptorButton, "", OIS::KC_I, InsertMoneyDialogButtonCallback);
    b[VSM::ButtonPopupSecond] = MakeButton(m, press, release, "VideoSlotButtonPopupInsertMoneyDialogue",
                                           layout.popupButton, "", OIS::KC_I, InsertMoneyDialogButtonCallback);
    for (int slot : {VSM::ButtonCashOut, VSM::ButtonPayCharts, VSM::ButtonSelectLines, VSM::ButtonBetOne,
                     VSM::ButtonMaxBet, VSM::ButtonPlay, VSM::ButtonPopupFirst, VSM::ButtonPopupSecond})
        AddTo(m.mainControls_.get(), b[slot].get());

    b[VSM::ButtonNextChart] = MakeButton(m, press, release, "VideoSlotButtonNextPayChart", layout.nextChartButton, "",
                                         OIS::KC_PERIOD, NextPayChartButtonCallback);
    b[VSM::ButtonPreviousChart] =
        MakeButton(m, press, release, "VideoSlotButtonPreviousPayChart", layout.previousChartButton, "", OIS::KC_COMMA,
                   PreviousPayChartButtonCallback);
    b[VSM::ButtonExitCharts] = MakeButton(m, press, release, "VideoSlotButtonExitPayCharts", layout.exitChartsButton,
                                          "", OIS::KC_SLASH, ExitPayChartsButtonCallback);
    for (int slot : {VSM::ButtonNextChart, VSM::ButtonPreviousChart, VSM::ButtonExitCharts})
        AddTo(m.payChartControls_.get(), b[slot].get());

    // Played by a top jackpot; a movie that cannot be opened stays stopped.
    m.coinSprayMovie_ = std::make_unique<VarnixBinkVideo>();
    m.coinSprayMovie_->Open(CoinSprayMovieFile, CoinSprayTextureName, true);
}

// --- progress 20: the insert-money panel's controls, the free-spin input and the developer sliders -----

void VideoSlotCaseScreen::LoadInputGroups(VideoSlotMachine& m) {
    using VSM = VideoSlotMachine;
    const VideoSlotLayout& layout = m.layout_;
    VarnixSample* press = m.samples_[VSM::SampleButtonPress].get();
    VarnixSample* release = m.samples_[VSM::SampleButtonRelease].get();
    auto& b = m.caseButtons_;
    VarnixInputListener* panel = m.insertMoneyPanel_.get();

    AddTo(panel, m.amountBox_.get());
    AddTo(panel, b[VSM::ButtonPayCharts].get());

    // One step per denomination; the insert-money update reads the step.
    m.denominationSlider_ = std::make_unique<VarnixSnappingSliderControl>();
    const VarnixRect puck = Px(391, 372, 34, 40);
    m.denominationSlider_->SetupHorizontal("VideoSlotSliderChangeDenomination", "", DenominationPuckImage, puck, puck,
                                           391.0f / PixelBasisWidth, 596.0f / PixelBasisWidth);
    m.denominationSlider_->SetStepCount(DenominationCount);
    AddTo(panel, m.denominationSlider_.get());

    b[VSM::ButtonDreamWorld] = MakeButton(m, press, release, "VideoSlotButtonDreamWorld", layout.dreamWorldButton, "",
                                          OIS::KC_D, MoneyWorldButtonCallback);
    AddTo(panel, b[VSM::ButtonDreamWorld].get());
    b[VSM::ButtonRealWorld] = MakeButton(m, press, release, "VideoSlotButtonRealWorld", layout.realWorldButton, "",
                                         OIS::KC_R, MoneyWorldButtonCallback);
    AddTo(panel, b[VSM::ButtonRealWorld].get());

    // The denomination images are drawn by the panel; the buttons are hot areas over them.
    for (int i = 0; i < DenominationCount; ++i) {
        m.denominationButtons_[i] = std::make_unique<VarnixButton>();
        VarnixButton* button = m.denominationButtons_[i].get();
        AddTo(panel, button);
        button->Setup(DenominationButtonNames[i], layout.denominationButtons[i], layout.denominationButtons[i], "", "",
                      "", "");
        button->SetCallback(&m, DenominationButtonCallback);
        button->SetSounds(press, release, nullptr);
    }
    AddTo(panel, b[VSM::ButtonPopupFirst].get());

    b[VSM::ButtonIncreaseDenomination] =
        MakeButton(m, press, release, "VideoSlotButtonIncreaseDenomination", Px(512, 499, 60, 43), "", OIS::KC_RIGHT,
                   DenominationButtonCallback);
    AddTo(panel, b[VSM::ButtonIncreaseDenomination].get());
    // No hit area: only the left arrow reaches it.
    b[VSM::ButtonDecreaseDenomination] = MakeButton(m, press, release, "VideoSlotButtonDecreaseDenomination",
                                                    Px(0, 0, 0, 0), "", OIS::KC_LEFT, DenominationButtonCallback);
    AddTo(panel, b[VSM::ButtonDecreaseDenomination].get());

    for (int slot :
         {VSM::ButtonPayCharts, VSM::ButtonNextChart, VSM::ButtonPreviousChart, VSM::ButtonExitCharts, VSM::ButtonPlay})
        AddTo(m.freeSpinInput_.get(), b[slot].get());

    // The reel-stop sliders exist on every machine; only developer mode sets them up and shows them.
    for (int r = 0; r < VSM::MaxReels; ++r) {
        m.reelStopSliders_[r] = std::make_unique<VarnixSnappingSliderControl>();
        m.reelStopLabels_[r] = std::make_unique<VarnixTextArea>();
    }
    if (m.developerMode_) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        for (int r = 0; r < VSM::MaxReels; ++r) {
            VarnixSnappingSliderControl* slider = m.reelStopSliders_[r].get();
            // Placed over the reels of the row layout; a machine of another row count gets none.
            if (m.rows_ == 3) {
                const float x = 280.0f + 151.0f * static_cast<float>(r);
                slider->SetupVertical("VideoSlotReelStopSlider" + std::to_string(r + 1), DevSliderGrooveImage,
                                      DevSliderPuckImage, Px(x, 61, 14, 390), Px(x, 61, 14, 19),
                                      61.0f / PixelBasisHeight, 433.0f / PixelBasisHeight);
            } else if (m.rows_ == 4) {
                const float x = 313.0f + 129.0f * static_cast<float>(r);
                slider->SetupVertical("VideoSlotReelStopSlider" + std::to_string(r + 1), DevSliderGrooveImage,
                                      DevSliderPuckImage, Px(x, 35, 14, 390), Px(x, 35, 14, 19),
                                      35.0f / PixelBasisHeight, 407.0f / PixelBasisHeight);
            }
            slider->SetStepCount(m.stripLength_);
            m.AddChild(slider);
            slider->SetInputEnabled(false);

            VarnixTextArea* label = m.reelStopLabels_[r].get();
            const VarnixRect labelRect = Px(0, 0, 128, 64);
            label->Create(labelRect.x, labelRect.y, labelRect.width, labelRect.height);
            label->SetFont(m.meterFont_.get());
            label->SetAlignment(AlignCentreMiddle);
            label->SetText("");
        }
        m.devPanelImages_[0] = DevPanelImage;
        m.devPanelImages_[1] = DevCheckMarkImage;
        if (draw) {
            draw->LoadTexture(m.devPanelImages_[0], ResourceGroup);
            draw->LoadTexture(m.devPanelImages_[1], ResourceGroup);
        }
    } else {
        for (auto& slider : m.reelStopSliders_)
            slider->SetInputEnabled(false);
    }
}
