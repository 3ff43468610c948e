// VideoSlotOmbrathe: the scatter pick played on the reels.
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotOmbratheTables;

bool VideoSlotOmbrathe::CheckInGameBonusTrigger() {
    scatterCount_ = CountScattersInView();
    return scatterCount_ >= 3;
}

void VideoSlotOmbrathe::StartInGameBonus() {
    featureState_ = FeatureScatterPick;
    inGameBonusTotal_ = 0;
    pickedScatterReel_ = -1;
    pickedScatterRow_ = -1;
    scatterPromptVisible_ = 0;
    stateTimer_ = timeGetTime();
    animations_[T::SymbolScatter].Rewind();
    scatterPickValues_ = DrawScatterPickTiers(scatterCount_);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ombrathe scatter pick triggered: " + std::to_string(scatterCount_) + " scatters");
}

bool VideoSlotOmbrathe::FindScatterAt(float x, float y, int& reel, int& row) {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int w = 1; w <= rows_; ++w) {
            if (!IsInGameBonusSymbol(GetReel(r).cells[w].symbol)) continue;
            VarnixRect rect;
            GetCellRect(rect, r, w);
            if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = w;
                return true;
            }
        }
    return false;
}

void VideoSlotOmbrathe::PanelInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotOmbrathe*>(context)->OnPanelInput(event);
}

void VideoSlotOmbrathe::OnPanelInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    if (event.controlName != "ScatterInputPanel") {
        // The train game's panel.
        if (featureState_ == FeaturePickCars)
            TakeCar(CarAt(mouse.x, mouse.y));
        else if (featureState_ == FeaturePickEngine)
            TakeEngine(EngineAt(mouse.x, mouse.y));
        else if (featureState_ == FeatureClickToContinue)
            ContinueFromTrain();
        return;
    }
    if (featureState_ != FeatureScatterPick) return;
    int reel = -1, row = -1;
    if (FindScatterAt(mouse.x, mouse.y, reel, row)) PickScatter(reel, row);
}

void VideoSlotOmbrathe::PickScatter(int reel, int row) {
    if (featureState_ != FeatureScatterPick || reel < 0 || reel >= T::ReelCount || row < 1 || row > rows_) return;
    if (!IsInGameBonusSymbol(GetReel(reel).cells[row].symbol)) return;
    pickedScatterReel_ = reel;
    pickedScatterRow_ = row;
    scatterPromptVisible_ = 0;
    featureState_ = FeatureScatterReveal;
    const int tier = std::clamp(scatterPickValues_[static_cast<size_t>(reel)], 0, T::ScatterPickTiers - 1);
    // The pay itself; the multiplier of free spins goes on the record.
    inGameBonusTotal_ = static_cast<int64_t>(betPerLine_) * linesPlayed_ * T::ScatterPickTotalBets[tier];
    animations_[T::SymbolScatter].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + T::ScatterPickMovies[tier],
                                            "Symbol_SCATTERBink", true, SpriteAnimationPlayOnce, 0, 1000, -1);
    if (tierSounds_[tier]) tierSounds_[tier]->Play(100);
    animations_[T::SymbolScatter].Rewind();
    SetCellState(reel, row, CellAnimated);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ombrathe scatter picked on reel " + std::to_string(reel + 1) + ", tier " +
                          std::to_string(tier));
}

void VideoSlotOmbrathe::UpdateInGameBonusScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const int previousReel = pickedScatterReel_;
    const int previousRow = pickedScatterRow_;
    UpdateReelMotion();
    if (featureState_ == FeatureScatterPick) {
        if (GetTimeInState() > T::ScatterPromptBlinkMs) {
            scatterPromptVisible_ = scatterPromptVisible_ ? 0 : 1;
            stateTimer_ = timeGetTime();
        }
        const VarnixPoint mouse = GetMousePosition();
        int reel = -1, row = -1;
        if (FindScatterAt(mouse.x, mouse.y, reel, row)) {
            pickedScatterReel_ = reel;
            pickedScatterRow_ = row;
            if (reel != previousReel && row != previousRow) {
                ++scatterHoverSounds_;
                if (mouseOverSound_) mouseOverSound_->Play(100);
            }
        } else {
            pickedScatterReel_ = -1;
            pickedScatterRow_ = -1;
        }
        return;
    }
    if (featureState_ != FeatureScatterReveal) return;
    const SpriteAnimation& movie = animations_[T::SymbolScatter];
    // A movie that did not open has no frames: the reveal is over at once. A movie that skipped past
    // its last frame in a slow frame has stopped (and gone back to its first frame): over as well.
    const bool stopped = movie.IsVideo() && movie.GetVideo() && !movie.GetVideo()->IsPlaying();
    if (movie.GetFrameCount() > 0 && !stopped && movie.GetCurrentFrame() < movie.GetFrameCount() - 1) return;
    FinishScatterPick();
}

WinRecord VideoSlotOmbrathe::ScatterPickRecord() const {
    WinRecord record;
    record.kind = WinKindCellList;
    record.line = -1;
    record.count = 1;
    record.symbols = {T::SymbolScatter};
    record.cells = {CellPos{pickedScatterReel_, pickedScatterRow_}};
    const int64_t amount =
        inFreeSpins_ ? inGameBonusTotal_ * std::max<int32_t>(freeSpinMultiplier_, 1) : inGameBonusTotal_;
    record.amount = ClampToWinAmount(amount);
    record.text = "Scatter Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotOmbrathe::FinishScatterPick() {
    const WinRecord record = ScatterPickRecord();
    AddWin(record);
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe scatter pick paid " + std::to_string(record.amount));
    EndInGameBonusScreen();
}

void VideoSlotOmbrathe::EvaluateFreeSpinAtOnce() {
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
    if (!CheckInGameBonusTrigger()) return;
    // The tiers drawn and a scatter drawn at random, as the pick played at once does; the pay joins
    // the spin's wins.
    scatterPickValues_ = DrawScatterPickTiers(scatterCount_);
    int k = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(scatterCount_));
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (IsInGameBonusSymbol(GetReel(reel).cells[row].symbol) && k-- == 0) {
                pickedScatterReel_ = reel;
                pickedScatterRow_ = row;
            }
    const int tier =
        std::clamp(scatterPickValues_[static_cast<size_t>(pickedScatterReel_)], 0, T::ScatterPickTiers - 1);
    inGameBonusTotal_ = static_cast<int64_t>(betPerLine_) * linesPlayed_ * T::ScatterPickTotalBets[tier];
    AddWin(ScatterPickRecord());
}

void VideoSlotOmbrathe::PlayScatterPickAtOnce() {
    if (featureState_ == FeatureScatterPick) {
        // A scatter drawn at random among those in view, reel by reel, rows top to bottom.
        int k = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(std::max(CountScattersInView(), 1)));
        for (int reel = 0; reel < T::ReelCount && featureState_ == FeatureScatterPick; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (IsInGameBonusSymbol(GetReel(reel).cells[row].symbol) && k-- == 0) {
                    PickScatter(reel, row);
                    break;
                }
    }
    if (featureState_ == FeatureScatterReveal) FinishScatterPick();
}

bool VideoSlotOmbrathe::PlayOwedFeatureAtOnce() {
    // The train game completed at once (the engine opens it while its trigger shows; its free spins
    // are then played at once by the engine's settling), or the scatter pick made and paid.
    if (phase_ == featurePhases_.bonusGame && featureState_ >= FeaturePickCars && featureState_ <= FeatureClickToContinue) {
        PlayTrainGameAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus &&
        (featureState_ == FeatureScatterPick || featureState_ == FeatureScatterReveal)) {
        PlayScatterPickAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

void VideoSlotOmbrathe::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    // The prompt and, during free spins, their running total, in the feature colour; the engine's own
    // status texts are not drawn on this screen.
    const VarnixColour prompt(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f);
    if (scatterPromptVisible_ && statusText_) {
        statusText_->SetTextColour(prompt);
        statusText_->SetText("Click A Scatter Symbol Above");
        statusText_->Draw(nullptr);
    }
    if (inFreeSpins_ && freeSpinWinText_) {
        freeSpinWinText_->SetTextColour(prompt);
        freeSpinWinText_->SetText("Free Spins Win:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol));
        freeSpinWinText_->Draw(nullptr);
    }
    // The trains show the hovered scatter enlarged and mark the scatters while the prompt shows.
    DrawReelSymbols();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    RegisterFeatureControls();
}

void VideoSlotOmbrathe::RegisterFeatureControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // For the developers' check that every control is seen: what takes a click now. Each scatter on
    // the reels while the pick waits; in the train game each car still in the yard, then each
    // engine, and the train's end at a click anywhere.
    switch (featureState_) {
    case FeatureScatterPick:
        for (int r = 0; r < T::ReelCount; ++r)
            for (int w = 1; w <= rows_; ++w) {
                const int symbol = GetReel(r).cells[w].symbol;
                if (!IsInGameBonusSymbol(symbol)) continue;
                VarnixRect rect;
                GetCellRect(rect, r, w);
                ControlRegistry::Register(this, "Scatter " + std::to_string(r + 1) + "-" + std::to_string(w), rect,
                                          GetTextureName(std::clamp(symbol, 0, 39)));
            }
        break;
    case FeaturePickCars:
        for (int car = 0; car < T::YardCars; ++car)
            if (!carPicked_[static_cast<size_t>(car)])
                ControlRegistry::RegisterPixels(
                    this, "Car " + std::to_string(car + 1),
                    VarnixRect{T::CarLefts[car % 6], T::CarTops[car / 6], T::CarWidth, T::CarHeight},
                    bonusCars_[static_cast<size_t>(car)].GetTextureName());
        break;
    case FeaturePickEngine:
        for (int engine = 0; engine < T::YardEngines; ++engine)
            ControlRegistry::RegisterPixels(
                this, "Engine " + std::to_string(engine + 1),
                VarnixRect{T::EngineLefts[engine % 3], T::EngineTops[engine / 3], T::EngineWidth, T::EngineHeight},
                bonusEngines_[static_cast<size_t>(engine)].GetTextureName());
        break;
    case FeatureClickToContinue:
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, bonusPrompt_.GetTextureName());
        break;
    default:
        break;
    }
}
