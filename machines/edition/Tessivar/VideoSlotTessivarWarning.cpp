// VideoSlotTessivar: the multiplier-reset warning. Once money went in on this visit, a change of
// denomination (or a world switch that would change it) asks first: OK resets the lab multiplier
// and the meter and changes the denomination; Cancel keeps both and inserts the typed amount.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotDenominations.h"

namespace {

constexpr VarnixPoint CancelLitCentre{0.401855f, 0.502604f};
constexpr VarnixPoint OkLitCentre{0.599121f, 0.502604f};

bool MouseIn(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, rect[0], rect[1], rect[2], rect[3]);
}

} // namespace

void VideoSlotTessivar::BuildResetWarning() {
    warningRequired_ = false;
    warningVisible_ = false;
    warningActive_ = false;
    cancelArmed_ = false;
    okArmed_ = false;
    warningImages_[0] = "Quessaly/Tessivar/Gfx/MultiplierResetWarning.png";
    warningImages_[1] = "Quessaly/Tessivar/Gfx/MultiplierResetWarning_OKMO.png";
    warningImages_[2] = "Quessaly/Tessivar/Gfx/MultiplierResetWarning_CancelMO.png";
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : warningImages_)
            draw->LoadTexture(name, "General");
    DropChild(warningInput_);
    warningInput_ = std::make_unique<VarnixUserInputHandler>();
    warningInput_->SetCallback(this, ResetWarningInputCallback);
    warningInput_->SetInputEnabled(false);
    warningInput_->SetName("TessivarWarningPopupInputPanel");
    AddChild(warningInput_.get());
}

void VideoSlotTessivar::ReleaseResetWarning() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : warningImages_)
            if (!name.empty()) draw->UnloadTexture(name);
    DropChild(warningInput_);
}

void VideoSlotTessivar::ResetWarningInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotTessivar*>(context)->OnResetWarningEvent(event);
}

void VideoSlotTessivar::ChangeDenomination() {
    if (!IsValidDenominationIndex(requestedDenomination_)) {
        // A damaged request changes nothing, asks nothing and is not kept for the record.
        requestedDenomination_ = denominationIndex_;
        return;
    }
    if (warningRequired_) {
        if (denominationIndex_ == requestedDenomination_) return;
        warningVisible_ = true;
        warningActive_ = true;
        cancelArmed_ = false;
        okArmed_ = false;
        if (denominationSlider_) denominationSlider_->StopDragging();
        EnableGroup(insertMoneyPanel_.get(), false);
        if (warningInput_) warningInput_->SetInputEnabled(true);
        if (developerMode_) Platform::LogLine("Dev Mode: Tessivar multiplier-reset warning shown");
        return;
    }
    VideoSlotMachine::ChangeDenomination();
    if (warningInput_) warningInput_->SetInputEnabled(false);
    warningVisible_ = false;
    if (sessionStats_) EndOneFeatureStatsSession();
}

void VideoSlotTessivar::SwitchMoneyWorld() {
    if (warningRequired_) {
        // The world stays; a different denomination pending asks as a denomination change does.
        ChangeDenomination();
        return;
    }
    if (warningInput_) warningInput_->SetInputEnabled(false);
    warningVisible_ = false;
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotTessivar::OnResetWarningEvent(const GUIEvent& event) {
    if (event.eventCode == GUIEventLeftPressed) {
        if (!cancelArmed_ && MouseIn(CancelRect))
            cancelArmed_ = true;
        else if (!okArmed_ && MouseIn(OkRect))
            okArmed_ = true;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    if (cancelArmed_ && MouseIn(CancelRect)) {
        warningVisible_ = false;
        warningActive_ = false;
        cancelArmed_ = false;
        // The insertion stays at the denomination being played, and so does the record's.
        requestedDenomination_ = denominationIndex_;
        VideoSlotMachine::InsertMoney();
    } else if (okArmed_ && MouseIn(OkRect)) {
        cancelArmed_ = false;
        warningRequired_ = false;
        ResetLab();
        ChangeDenomination();
    }
}

void VideoSlotTessivar::DrawForeground() {
    VideoSlotMachine::DrawForeground();
    if (!warningVisible_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(warningImages_[0], layout_.insertMoneyPoints[0]);
    if (MouseIn(CancelRect))
        draw->DrawImageAtPoint(warningImages_[2], CancelLitCentre);
    else if (MouseIn(OkRect))
        draw->DrawImageAtPoint(warningImages_[1], OkLitCentre);
}
