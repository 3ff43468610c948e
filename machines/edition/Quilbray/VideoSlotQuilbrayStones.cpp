// VideoSlotQuilbray: the stone feature. After a spin that shows the special symbol on reel 5 the
// player picks a symbol on the reels (screen 4); every visible copy of it turns to stone and the
// reels spin once more for free around the stones, which count as their symbols. Stones stay
// through every re-spin of the paid spin and crumble when the next paid spin starts.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotQuilbrayTables;

namespace {

constexpr int StoneFlashFrame = 5;
constexpr uint32_t StoneFadeMs = 250;
constexpr uint32_t CrumbleFadeMs = 3000;
constexpr uint32_t AfterFlashMs = 500;
constexpr int TransitionChancePercent = 40;

bool IsBlockingSymbol(int symbol) {
    return symbol == T::SymbolBonus || symbol == T::SymbolReel5Special || symbol == T::SymbolScatter;
}

} // namespace

bool VideoSlotQuilbray::MoviePlaying(const std::unique_ptr<VarnixBinkVideo>& movie) {
    return movie && movie->IsOpen() && movie->IsPlaying();
}

bool VideoSlotQuilbray::MovieBelowFrame(const std::unique_ptr<VarnixBinkVideo>& movie, int frame) const {
    // A movie that stopped early, never opened or is too short ends the wait as reaching the frame would.
    return !MovieReachedFrameOrStopped(movie.get(), frame);
}

bool VideoSlotQuilbray::CheckExtraFeatureTrigger() {
    // The developer's "features off" plays the base game alone.
    if (developerMode_ && featuresOff_) return false;
    return CountSymbolOnReel(4, T::SymbolReel5Special, false) > 0 && CountBlockedCells() < 15;
}

int VideoSlotQuilbray::CountBlockedCells() const {
    int blocked = 0;
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < CellsPerReel; ++row)
            if (stoneCells_[reel * CellsPerReel + row].stone || IsBlockingSymbol(liveReels_[reel].cells[row].symbol))
                ++blocked;
    return blocked;
}

void VideoSlotQuilbray::PrepareStoneCells() {
    for (int reel = 0; reel < MaxReels; ++reel) {
        for (int row = 0; row < CellsPerReel; ++row) {
            StoneCell& cell = stoneCells_[reel * CellsPerReel + row];
            if (respinResult_ && cell.stone) {
                cell.flashTexture.SetAlpha(0.0f);
                continue;
            }
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            cell.stone = 0;
            cell.symbol = liveReels_[reel].cells[row].symbol;
            if (cell.symbol >= 0 && cell.symbol < T::SymbolCount)
                cell.stoneTexture.SetTexture(stoneImages_[cell.symbol]);
            cell.stoneTexture.SetPositionToPoint(centre);
            cell.stoneTexture.SetAlpha(0.0f);
            cell.flashTexture.SetAlpha(0.0f);
            cell.flashTexture.SetPositionToPoint(centre);
            cell.flashTexture.SetBinkVideo(flashMovie_.get());
        }
    }
}

void VideoSlotQuilbray::StartExtraFeature() {
    featureStep_ = StoneChoosing;
    stoneSelectOverlay_.SetPositionToPoint({506.5f / 1024.0f, 253.5f / 768.0f});
    stoneSelectOverlay_.SetTexture(std::string("Quilbray/Gfx/SelectAnySymbolOverlay.png"));
    stoneSelectOverlay_.PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
    chosenReel_ = -1;
    chosenRow_ = -1;
    paidMeter_ = 0;
    stonePicksItself_ = IsAutoSpin() ? 1 : 0;
    PrepareStoneCells();
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray stone feature opened");
}

bool VideoSlotQuilbray::IsPickableCell(int reel, int row) const {
    if (reel < 0 || reel >= T::ReelCount || row < 1 || row > rows_ || row >= CellsPerReel) return false;
    if (IsStone(reel, row)) return false;
    return !IsBlockingSymbol(liveReels_[reel].cells[row].symbol);
}

bool VideoSlotQuilbray::FindPickableCellAt(float x, float y, int& reel, int& row) const {
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int w = 1; w <= rows_ && w < CellsPerReel; ++w) {
            if (!IsPickableCell(r, w)) continue;
            VarnixRect rect{};
            GetCellRect(rect, r, w);
            if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) {
                reel = r;
                row = w;
                return true;
            }
        }
    }
    return false;
}

bool VideoSlotQuilbray::PickStoneCell(int reel, int row) {
    if (featureStep_ != StoneChoosing || !IsPickableCell(reel, row)) return false;
    chosenReel_ = reel;
    chosenRow_ = row;
    stoneSelectOverlay_.StopAlphaPulse();
    stoneSelectOverlay_.FadeFromTo(stoneSelectOverlay_.GetAlpha(), 0.0f, 250);
    PlayOwn(sounds_[SoundButtonPress]);
    if (RandomUInt32() % 100 < static_cast<uint32_t>(TransitionChancePercent)) {
        featureStep_ = StoneTransition;
        if (transitionMovie_ && !IsAutoSpin()) {
            transitionMovie_->ShowFrame(0);
            transitionMovie_->Play(false);
        }
        PlayOwn(sounds_[SoundBonusTransition]);
    } else {
        BeginStoneFlash();
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Quilbray stone pick " + std::to_string(liveReels_[reel].cells[row].symbol));
    return true;
}

void VideoSlotQuilbray::BeginStoneFlash() {
    featureStep_ = StoneFlash;
    stonesLaid_ = 0;
    if (chosenReel_ >= 0) ShowSwapFlashes(liveReels_[chosenReel_].cells[chosenRow_].symbol);
    stateTimer_ = timeGetTime();
}

void VideoSlotQuilbray::LayStones() {
    if (stonesLaid_) return;
    stonesLaid_ = 1;
    if (chosenReel_ >= 0) TurnSymbolToStone(liveReels_[chosenReel_].cells[chosenRow_].symbol);
}

void VideoSlotQuilbray::ShowSwapFlashes(int symbol) {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            StoneCell& cell = stoneCells_[reel * CellsPerReel + row];
            if (!cell.stone && liveReels_[reel].cells[row].symbol == symbol) cell.flashTexture.SetAlpha(1.0f);
        }
    if (flashMovie_) {
        flashMovie_->ShowFrame(0);
        flashMovie_->Play(false);
    }
}

void VideoSlotQuilbray::TurnSymbolToStone(int symbol) {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            StoneCell& cell = stoneCells_[reel * CellsPerReel + row];
            if (cell.stone || liveReels_[reel].cells[row].symbol != symbol) continue;
            cell.stone = 1;
            cell.symbol = symbol;
            if (symbol >= 0 && symbol < T::SymbolCount) cell.stoneTexture.SetTexture(stoneImages_[symbol]);
            cell.stoneTexture.FadeFromTo(0.0f, 1.0f, StoneFadeMs);
        }
    PlayOwn(sounds_[SoundTurnToStone]);
    if (developerMode_) Platform::LogLine("Dev Mode: Quilbray stones laid on symbol " + std::to_string(symbol));
}

void VideoSlotQuilbray::CrumbleStones() {
    bool crumbled = false;
    for (StoneCell& cell : stoneCells_) {
        if (!cell.stone) continue;
        cell.stone = 0;
        crumbled = true;
        if (cell.symbol >= 0 && cell.symbol < T::SymbolCount && crumbleMovies_[cell.symbol]) {
            VarnixBinkVideo* movie = crumbleMovies_[cell.symbol].get();
            movie->ShowFrame(0);
            movie->Play(false);
            cell.stoneTexture.SetBinkVideo(movie);
        }
        cell.stoneTexture.FadeFromTo(cell.stoneTexture.GetAlpha(), 0.0f, CrumbleFadeMs);
    }
    if (crumbled) PlayOwn(sounds_[SoundStoneCrumble]);
}

int VideoSlotQuilbray::UpdateStoneCells() {
    for (auto& movie : crumbleMovies_)
        if (movie) movie->Update();
    int running = MoviePlaying(flashMovie_) ? 1 : 0;
    for (StoneCell& cell : stoneCells_) {
        if (cell.stoneTexture.IsAnimating()) ++running;
        cell.stoneTexture.Update();
        if (cell.stoneTexture.IsAnimating()) ++running;
        cell.flashTexture.Update();
    }
    return running;
}

void VideoSlotQuilbray::DrawStoneCells() {
    for (StoneCell& cell : stoneCells_)
        if (cell.stone || cell.stoneTexture.GetAlpha() > 0.0f) cell.stoneTexture.Draw();
    for (StoneCell& cell : stoneCells_)
        if (cell.flashTexture.GetAlpha() > 0.0f) cell.flashTexture.Draw();
}

void VideoSlotQuilbray::UpdateReelFeature() {
    UpdateStoneCells();
}

void VideoSlotQuilbray::DrawReelOverlay() {
    DrawStoneCells();
}

void VideoSlotQuilbray::OnSpinStarted() {
    bonusSettled_ = 0;
    respinResult_ = 0;
    respinRunning_ = 0;
    CrumbleStones();
}

void VideoSlotQuilbray::UpdateExtraFeatureScreen() {
    const bool animating = UpdateStoneCells() > 0;
    UpdateReelMotion();
    if (flashMovie_) flashMovie_->Update();
    if (transitionMovie_) transitionMovie_->Update();
    stoneSelectOverlay_.Update();
    switch (featureStep_) {
    case StoneChoosing: {
        if (IsAutoSpin() || stonePicksItself_) {
            // The developer's auto-spin picks for the player: the first cell that may be picked.
            for (int reel = 0; reel < T::ReelCount && featureStep_ == StoneChoosing; ++reel)
                for (int row = 1; row <= rows_ && featureStep_ == StoneChoosing; ++row)
                    PickStoneCell(reel, row);
            break;
        }
        const VarnixPoint mouse = GetMousePosition();
        int reel = -1;
        int row = -1;
        if (FindPickableCellAt(mouse.x, mouse.y, reel, row)) {
            if (reel != chosenReel_ || row != chosenRow_) PlayOwn(sounds_[SoundMouseOver]);
            chosenReel_ = reel;
            chosenRow_ = row;
        } else {
            chosenReel_ = -1;
            chosenRow_ = -1;
        }
        break;
    }
    case StoneTransition:
        if (!MoviePlaying(transitionMovie_)) BeginStoneFlash();
        break;
    case StoneFlash:
        if (IsInstant()) {
            LayStones();
            if (flashMovie_) flashMovie_->Stop();
        }
        if (!stonesLaid_ && MovieReachedFrameOrStopped(flashMovie_.get(), StoneFlashFrame)) LayStones();
        if (MoviePlaying(flashMovie_)) break;
        if (animating && !IsInstant()) {
            stateTimer_ = timeGetTime();
        } else if (IsInstant() || GetTimeInState() > AfterFlashMs) {
            StartStoneRespin();
        }
        break;
    default:
        break;
    }
}

void VideoSlotQuilbray::StartStoneRespin() {
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            stoneCells_[reel * CellsPerReel + row].flashTexture.SetAlpha(0.0f);
    featureStep_ = StoneRespin;
    respinRunning_ = 1;
    // The free re-spin runs as a spin of the reel screen: no bet is taken and the stones are drawn
    // over the turning reels; the engine's spinning phase stops the reels and evaluates them.
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    SetPhase(PhaseSpinning);
    StartSpin();
}

void VideoSlotQuilbray::OnReelsStopped() {
    if (featureStep_ == StoneRespin) {
        featureStep_ = StepNone;
        respinResult_ = 1;
        respinRunning_ = 0;
        VideoSlotMachine::OnReelsStopped();
        if (developerMode_)
            Platform::LogLine("Dev Mode: Quilbray re-spin evaluated, won " + std::to_string(pendingWin_));
        return;
    }
    VideoSlotMachine::OnReelsStopped();
}

void VideoSlotQuilbray::FinishStoneFeatureOnLeaving() {
    // The re-spin was won with the special symbol: it is played at once and the engine pays it
    // as a spin whose reels were turning.
    if (featureStep_ == StoneChoosing) {
        for (int reel = 0; reel < T::ReelCount && featureStep_ == StoneChoosing; ++reel)
            for (int row = 1; row <= rows_ && featureStep_ == StoneChoosing; ++row)
                PickStoneCell(reel, row);
    }
    if (featureStep_ != StoneTransition && featureStep_ != StoneFlash) return;
    stonesLaid_ = 0;
    LayStones();
    featureStep_ = StoneRespin;
    respinRunning_ = 1;
    screen_ = ScreenReels;
    SetPhase(PhaseSpinning);
    const uint8_t insta = instaSpin_;
    instaSpin_ = 0; // the reels are launched and landed by the leave, not evaluated here
    StartSpin();
    instaSpin_ = insta;
}

void VideoSlotQuilbray::DrawExtraFeatureScreen() {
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
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (featureStep_ == StoneChoosing && chosenReel_ >= 0 && draw) {
        const VarnixPoint centre = layout_.cellCentres[chosenReel_][chosenRow_];
        VarnixMovingTexture highlight;
        highlight.SetTexture(selectorHighlight_);
        highlight.SetPositionToPoint(centre);
        highlight.Draw();
    }
    stoneSelectOverlay_.Draw();
    DrawJackpotVideo();
    DrawHandPay();
    if (featureStep_ == StoneTransition && transitionMovie_) transitionMovie_->DrawAtPoint({0.5f, 0.5f}, nullptr, 101);
    if (!ControlRegistry::IsCollecting() || IsInstant() || featureStep_ != StoneChoosing) return;
    // For the developers' check that every control is seen: each cell whose symbol can turn to
    // stone takes a click, drawn by the reel's symbol there.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int w = 1; w <= rows_ && w < CellsPerReel; ++w) {
            if (!IsPickableCell(r, w)) continue;
            const int symbol = liveReels_[r].cells[w].symbol;
            VarnixRect rect{};
            GetCellRect(rect, r, w);
            ControlRegistry::Register(this, "Symbol " + std::to_string(r + 1) + "-" + std::to_string(w), rect,
                                      symbol >= 0 && symbol < SymbolCount ? textureNames_[TexSymbolFirst + symbol]
                                                                          : std::string());
        }
}
