// VideoSlotVandrix: the chessboard bonus on the bonus-game screen. The entry from the reels, the
// orb pick, the placing, the rounds paced by the pictures, the award and the way back; the bonus's
// fonts, texts, movies and images (loading stages 50 .. 95) and their release. The developer's
// insta-spin plays the whole game by its rules at once (VideoSlotVandrixBoard.cpp).
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace {

constexpr VarnixPoint OrbStart{0.48828f, 0.58594f};
constexpr VarnixRect AutoButton{0.52637f, 0.11719f, 0.12012f, 0.10677f};
constexpr VarnixRect ManualButton{0.35645f, 0.11719f, 0.12012f, 0.10677f};
// The meters take their size from these two rectangles, while DrawBonusGameScreen moves them with
// the panel. The centre of this one is also where value labels fly to be paid.
constexpr VarnixRect TotalMeterRect{-0.04883f, 0.82617f, 0.34375f, 0.04818f};
constexpr VarnixRect MultiplierMeterRect{-0.04883f, 0.93034f, 0.34375f, 0.04818f};
constexpr VarnixRect AwardTextRect{0.19141f, 0.47852f, 0.61719f, 0.08464f};
// Listed in tray order, from the right-hand end leftwards: entry k is where the icon of
// trayOrder_[k] comes to rest.
constexpr VarnixPoint TraySlots[VideoSlotVandrix::TraySize] = {
    {0.97559f, 0.93490f}, {0.93994f, 0.94661f}, {0.90234f, 0.94922f}, {0.86816f, 0.95378f},
    {0.83203f, 0.95573f}, {0.79492f, 0.96029f}, {0.76270f, 0.96029f}};
constexpr VarnixPoint MeterPanelRest{0.18213f, 0.89909f};
constexpr VarnixPoint BoardPromptPoint{0.5f, 0.02604f};
constexpr VarnixPoint OrbPromptPoint{0.5f, 0.24609f};
constexpr VarnixPoint ModePanelPoint{0.5f, 0.26563f};
constexpr VarnixPoint AwardScreenPoint{0.5f, 0.50781f};
constexpr VarnixPoint ExitStart{0.00977f, 0.13021f};
constexpr VarnixPoint Centre{0.5f, 0.5f};
// Centres of square 0 and square 63. InitBonusLayout spreads the rest of the board between them.
// Like the other points here, they are fractions of the screen, with y growing downwards.
constexpr VarnixPoint FrontCorner{0.43506f, 0.86458f};
constexpr VarnixPoint BackCorner{0.52686f, 0.23568f};

VarnixPoint RectCentre(const VarnixRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string Bonus(const std::string& name) {
    return std::string(VideoSlotVandrix::BonusImageFolder) + name;
}

// Variant 2 is the orb under the pointer and any other value the plain one. Frames run from 0 to
// 29 in both sets.
std::string OrbFrameName(int variant, int frame) {
    return variant == 2 ? Bonus("BonusOrbsMOAnim/BonusOrbMO." + FormatTwoDigits(frame) + ".png")
                        : Bonus("BonusOrbsAnim/BonusOrb." + FormatTwoDigits(frame) + ".png");
}

} // namespace

// --- layout ---------------------------------------------------------------------------------------------

void VideoSlotVandrix::InitBonusLayout() {
    static const float OrbXs[3] = {0.20703f, 0.40234f, 0.59766f};
    for (int i = 0; i < OrbCount; ++i)
        orbRects_[i] = VarnixRect{OrbXs[i % 3], i < 3 ? 0.29948f : 0.57292f, 0.19531f, 0.26042f};
    // The diamond: a runs up to the right, b up to the left; the two axes rise a little differently
    // so that no two squares share a screen height.
    const float sumX = (BackCorner.x - FrontCorner.x) / 7.0f;
    // One step along a plus one along b makes a seventh of the way from the front corner to the
    // back, so (7, 7) lands exactly on BackCorner.
    const float sumY = (BackCorner.y - FrontCorner.y) / 7.0f;
    const float halfWidth = 0.0586f;
    const float tilt = 0.0015f;
    // Half of that diagonal step goes to each axis, with halfWidth pushing a to the right and b to
    // the left. Square 1 at (0, 1) comes to about x 0.383, y 0.821, and square 2 at (1, 0) to
    // about x 0.500, y 0.818. The tilt makes that difference in height, which gives the sort in
    // BuildBoard a definite order.
    const VarnixPoint ua{sumX / 2 + halfWidth, sumY / 2 - tilt};
    const VarnixPoint ub{sumX / 2 - halfWidth, sumY / 2 + tilt};
    int index = 0;
    // The same walk as in BuildBoard, so the number stored here means the same square there. The
    // image files are numbered from 1, hence index + 1.
    for (int diagonal = 0; diagonal <= 2 * (BoardSize - 1); ++diagonal) {
        for (int a = 0; a < BoardSize; ++a) {
            const int b = diagonal - a;
            if (b < 0 || b >= BoardSize) continue;
            squareCentres_[index] = {FrontCorner.x + a * ua.x + b * ub.x, FrontCorner.y + a * ua.y + b * ub.y};
            squareImages_[index] = Bonus("BoardPieces/" + std::to_string(index + 1) + ".png");
            squareHoverImages_[index] = Bonus("BoardPieces/" + std::to_string(index + 1) + "MO.png");
            ++index;
        }
    }
    for (int k = 0; k < TraySize; ++k)
        trayOrder_[k] = PieceNone;
    // Has to come last, because it copies the centres and image names filled in above.
    BuildBoard();
}

// A number off the board gives the middle of the screen, so the callers need no check of their
// own.
VarnixPoint VideoSlotVandrix::SquareCentre(int square) const {
    return square >= 0 && square < SquareCount ? squareCentres_[square] : Centre;
}

// Shrinks by 0.033 for each diagonal away from the front: 1.0 at square 0 and about 0.54 at square
// 63, where a + b is 14.
float VideoSlotVandrix::SquareScale(int square) const {
    const BoardSquare* s = SquareByIndex(square);
    return s ? 1.0f - 0.033f * static_cast<float>(s->a + s->b) : 1.0f;
}

// Where a piece's picture is centred so that it stands on the square. The offset shrinks with the
// piece; at the front it is about 0.004 to the left and 0.018 up.
VarnixPoint VideoSlotVandrix::BodyPoint(int square) const {
    const VarnixPoint c = SquareCentre(square);
    const float scale = SquareScale(square);
    return {c.x - scale / 256.0f, c.y - scale * 7.0f / 384.0f};
}

// A fixed height above the square, about a tenth of the screen, which does not shrink with depth.
VarnixPoint VideoSlotVandrix::LabelPoint(int square) const {
    const VarnixPoint c = SquareCentre(square);
    return {c.x, c.y - 5.0f / 48.0f};
}

void VideoSlotVandrix::PlacePieceLabels(BonusPiece& piece) {
    const VarnixPoint label = LabelPoint(piece.square);
    piece.valueLabel.SetPositionToPoint(label);
    piece.multiplierLabel.SetPositionToPoint(label);
}

// Autoplay counts as well as the insta-spin, but either one only in developer mode.
bool VideoSlotVandrix::InstaBonus() const {
    return developerMode_ && (instaSpin_ || autoPlay_);
}

// Also writes the step to the log in developer mode. The entry steps and the final resets set
// bonusState_ directly and are not logged.
void VideoSlotVandrix::SetBonusState(int32_t state) {
    bonusState_ = state;
    if (developerMode_) Platform::LogLine("Dev Mode: Vandrix bonus state " + std::to_string(state));
}

// --- entry ----------------------------------------------------------------------------------------------

void VideoSlotVandrix::OnBonusGameTriggered() {
    bonusState_ = BonusEntryWait;
    entryOverlay_.SetTexture(Bonus("BonusBkgTrans.png"));
    // The overlay grows out of the bonus symbol on reel index 2. The lower limit of 1 gives a
    // usable row when the search returns something smaller.
    const int row = std::max(FindSymbolRow(2, VideoSlotVandrixTables::SymbolBonus), 1);
    entryOverlay_.SetPositionToPoint(layout_.cellCentres[2][row]);
    entryOverlay_.SetAlpha(0.0f);
}

// Waits out the trigger time, plays a one-second zoom to the centre, and then lets the engine
// carry on. With the insta-spin the engine takes over at once.
void VideoSlotVandrix::UpdateBonusGameTriggered() {
    entryOverlay_.Update();
    if (InstaBonus()) {
        VideoSlotMachine::UpdateBonusGameTriggered();
        return;
    }
    if (bonusState_ == BonusEntryWait) {
        // A negative trigger time is raised to 0 before the cast; as an unsigned number it would
        // become an enormous wait.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        bonusState_ = BonusEntryZoom;
        PlayOwn(transitionSound_.get());
        entryOverlay_.SetAlpha(1.0f);
        entryOverlay_.ScaleFromTo(0.0f, 1.0f, 1000);
        entryOverlay_.MoveToPoint(Centre, 1000);
    } else if (bonusState_ == BonusEntryZoom && !entryOverlay_.IsAnimating()) {
        VideoSlotMachine::UpdateBonusGameTriggered();
    }
}

// Prepares every picture of the bonus before the first frame, most of them transparent, so that
// the later steps need only start fades and moves.
void VideoSlotVandrix::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusOwed_ = 1;
    // Must run before the tray icons are set below, because it refills the trayOrder_ entries
    // their images are named after.
    ResetBonusCounters();
    SetBonusState(BonusIntro);
    instructionPopup_.SetTexture(Bonus("InstructionPop.png"));
    instructionPopup_.SetPositionToPoint(Centre);
    instructionPopup_.SetAlpha(0.0f);
    if (bonusMusic_) {
        bonusMusic_->PlayLooped(0);
        bonusMusic_->FadeIn(1000, 100, FadeInVolumeOnly);
    }
    orbPrompt_.SetTexture(Bonus("SelectAnOrb.png"));
    orbPrompt_.SetPositionToPoint(OrbPromptPoint);
    orbPrompt_.SetAlpha(0.0f);
    modePanel_.SetTexture(Bonus("AutoOrManual.png"));
    modePanel_.SetPositionToPoint(ModePanelPoint);
    modePanel_.SetAlpha(0.0f);
    chosenOrb_ = -1;
    // One frame number serves all the orbs, so they turn in step from a random starting point.
    orbFrame_ = static_cast<int32_t>(RandomUInt32() % 30);
    orbFrameTime_ = timeGetTime();
    // Comes before the labels, which show the drawn count plus 2: a draw of 3 uses the image for 5
    // pieces.
    DrawOrbCounts();
    for (int i = 0; i < OrbCount; ++i) {
        orbShown_[i] = 0;
        orbLabels_[i].SetTexture(Bonus(std::to_string(orbPieceCounts_[i] + 2) + "PiecesGray.png"));
        orbLabels_[i].SetPositionToPoint(OrbStart);
        orbLabels_[i].SetAlpha(0.0f);
        orbVariant_[i] = 1;
        orbs_[i].SetPositionToPoint(OrbStart);
        // Orbs start opaque but at size 0, so they appear by growing once BonusOrbsAppear sends
        // them off.
        orbs_[i].SetScale(0.0f);
        orbs_[i].SetAlpha(1.0f);
        orbs_[i].SetTexture(OrbFrameName(1, orbFrame_));
    }
    for (int k = 0; k < TraySize; ++k) {
        trayIcons_[k].SetPosition(0.0f, 0.0f);
        trayIcons_[k].SetAlpha(0.0f);
        trayIcons_[k].SetTexture(Bonus(std::string(PieceTypeName(trayOrder_[k])) + "Icon.png"));
    }
    // BonusIntro waits for this fade to end before the orbs come out.
    entryOverlay_.FadeFromTo(1.0f, 0.0f, 750);
    if (backgroundMovie_) {
        backgroundMovie_->ShowFrame(0);
        backgroundMovie_->Play(true);
        background_.SetBinkVideo(backgroundMovie_.get());
    }
    background_.SetPositionToPoint(Centre);
    background_.FadeFromTo(0.0f, 1.0f, 750);
    meterPanel_.SetTexture(Bonus("BonusMeters.png"));
    // Starts beyond the left edge; it slides to MeterPanelRest when the board appears.
    meterPanel_.SetPosition(-0.17334f, MeterPanelRest.y);
    boardPrompt_.SetTexture(Bonus("SelectBoardPosition.png"));
    boardPrompt_.SetPositionToPoint(BoardPromptPoint);
    boardPrompt_.SetAlpha(0.0f);
    if (awardMovie_) {
        awardMovie_->ShowFrame(0);
        awardScreen_.SetBinkVideo(awardMovie_.get());
    }
    awardScreen_.SetPositionToPoint(AwardScreenPoint);
    awardScreen_.SetAlpha(0.0f);
    hoveredButton_ = -1;
    piecesToPlace_ = 0;
    placedCount_ = 0;
    hoveredSquare_ = -1;
    if (totalMeterText_) totalMeterText_->SetText("0");
    if (multiplierMeterText_) multiplierMeterText_->SetText("1");

    // Comes last so that the at-once game finds the counters, orbs and tray already set up.
    if (InstaBonus()) FinishBonusAtOnce();
}

// Refuses, with false, unless the bonus is running and has not got past the award. From
// BonusExitTransition on, the normal way out records the result, so finishing here as well would
// record it twice. The comparison depends on the order of the bonus states.
bool VideoSlotVandrix::PlayOwedFeatureAtOnce() {
    if (screen_ != ScreenBonusGame || phase_ != featurePhases_.bonusGame || bonusState_ > BonusAward) return false;
    FinishBonusAtOnce();
    return true;
}

void VideoSlotVandrix::FinishBonusAtOnce() {
    // The developer's insta-spin: the rest of the game by its rules at once, then the engine's pause.
    PlayBonusGameAtOnce();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Vandrix bonus played at once: " + std::to_string(piecesToPlace_) + " pieces, " +
                          std::to_string(bonusLevel_) + " rounds");
    // Runs after the whole game has been played, when the totals are final.
    RecordBonusStats();
    if (bonusMusic_) bonusMusic_->Stop();
    // Labels are detached while the pieces still exist; ClearPieces then destroys them.
    DestroyPieceLabels();
    ClearPieces();
    entryOverlay_.SetAlpha(0.0f);
    // Not BonusLeaving, so UpdateBonusGameEnded hands over to the engine directly and waits for no
    // exit pictures.
    bonusState_ = BonusEntryWait;
    SetPhase(PhaseBonusGameEnded);
}

// --- the screen, frame by frame -------------------------------------------------------------------------

void VideoSlotVandrix::MovePieceLabelToMeter(BonusPiece& piece) {
    piece.state = PieceValueToMeter;
    piece.valueLabel.MoveToPointAtSpeed(RectCentre(TotalMeterRect), 0.75f);
}

// Advances each piece by one frame. A fall at multiplier 1 goes straight to the meter. At a higher
// one the value flies to the centre, the multiplier fades in and joins it, the product replaces
// the value, and after a short hold that goes to the meter. The flag is only ever raised here, so
// the caller must start it at false.
void VideoSlotVandrix::StepPieces(uint32_t now, bool& piecesAnimating) {
    for (BonusPiece& piece : pieces_) {
        piece.body.Update();
        piece.valueLabel.Update();
        piece.multiplierLabel.Update();
        const bool animating =
            piece.body.IsAnimating() || piece.valueLabel.IsAnimating() || piece.multiplierLabel.IsAnimating();
        switch (piece.state) {
        case PiecePlacing: {
            // A movie that is missing counts as not playing, so the piece then turns idle on its
            // next update.
            const bool playing = (placementMovies_[piece.type] && placementMovies_[piece.type]->IsPlaying()) ||
                                 (secondaryPawnMovie_ && secondaryPawnMovie_->IsPlaying());
            if (!playing) {
                piece.state = PieceIdle;
                piece.body.SetTexture(Bonus(std::string(PieceTypeName(piece.type)) + ".png"));
            }
            break;
        }
        case PieceMoving:
            // pathStep counts the steps already started. The next begins only once the body has
            // stopped, and when none are left FinishPieceMove marks the new square.
            if (piece.body.IsMoving()) break;
            if (piece.pathStep < static_cast<int32_t>(piece.path.size())) {
                const int next = piece.path[static_cast<size_t>(piece.pathStep)];
                // The piece grows or shrinks with the depth of the squares it passes, over the
                // whole of each step.
                piece.body.MoveToPointAtSpeed(BodyPoint(next), 0.25f);
                // Uses the duration of the move just started, so it has to follow that call; in
                // the other order the size would change over the time of an earlier animation.
                piece.body.ScaleFromTo(piece.body.GetScale(), SquareScale(next), piece.body.GetDurationMs());
                ++piece.pathStep;
            } else {
                FinishPieceMove(piece);
            }
            break;
        case PieceFalling:
            if (piece.body.IsAnimating() || piece.valueLabel.IsAnimating()) break;
            if (bonusMultiplier_ > 1) {
                piece.state = PieceShowValue;
                piece.valueLabel.MoveToPointAtSpeed(Centre, 0.75f);
            } else {
                MovePieceLabelToMeter(piece);
            }
            break;
        case PieceShowValue:
            if (piece.valueLabel.IsAnimating()) break;
            // Collected pieces come through here at multiplier 1 too. They have nothing to
            // multiply, so their value goes on to the meter.
            if (bonusMultiplier_ < 2) {
                MovePieceLabelToMeter(piece);
            } else {
                piece.state = PieceValueFade;
                piece.multiplierLabel.FadeFromTo(0.0f, 1.0f, 300);
            }
            break;
        case PieceValueFade:
            if (piece.multiplierLabel.IsAnimating()) break;
            piece.state = PieceShowProduct;
            piece.multiplierLabel.MoveToPointAtSpeed(Centre, 0.75f);
            break;
        case PieceShowProduct:
            if (piece.multiplierLabel.IsAnimating()) break;
            piece.state = PieceProductHold;
            // The multiplier fades away while the value text changes to the product: 200 with
            // multiplier 3 becomes 600.
            piece.multiplierLabel.FadeFromTo(1.0f, 0.0f, 250);
            if (piece.valueText)
                piece.valueText->SetText(
                    std::to_string(static_cast<int64_t>(pieceValues_[piece.type]) * bonusMultiplier_));
            piece.stateTime = now;
            break;
        case PieceProductHold:
            if (now - piece.stateTime > 500) MovePieceLabelToMeter(piece);
            break;
        case PieceValueToMeter:
            if (piece.valueLabel.IsAnimating()) break;
            // The piece is finished from here on but stays in the list, so its label can fade
            // until RemoveFinishedPieces takes it out.
            PayPiece(piece);
            piece.valueLabel.FadeFromTo(1.0f, 0.0f, 250);
            break;
        case PieceCollected:
            // Holds the clock while the label is in motion, so the value rests for a full 500 ms
            // before it flies off.
            if (piece.valueLabel.IsAnimating()) {
                piece.stateTime = now;
            } else if (now - piece.stateTime > 500) {
                piece.state = PieceShowValue;
                piece.valueLabel.MoveToPointAtSpeed(Centre, 0.75f);
            }
            break;
        default:
            break;
        }
        // Reads the state after the switch, so a piece that has just entered a new step counts as
        // busy even though its animation was idle when the frame began.
        const bool busy = piece.state == PiecePlacing || piece.state == PieceMoving ||
                          (piece.state >= PieceFalling && piece.state <= PieceCollected);
        if (animating || busy) piecesAnimating = true;
    }
    // Pieces higher on the screen come first. Drawing uses this order to let nearer pieces
    // overlap, and MoveNextPiece uses it to decide who moves first.
    pieces_.sort([](const BonusPiece& l, const BonusPiece& r) { return l.body.y < r.body.y; });
}

// Runs one frame of the bonus: advance the pictures, note what is still in motion, then let the
// current state decide whether to go on. States that wait for the player show hover effects at
// most; their changes come from OnBonusInput.
void VideoSlotVandrix::UpdateBonusGameScreen() {
    if (phase_ != PhaseBonusGame) return;
    // On the way out just the exit pictures are updated. When the growing one stops, the reels
    // become the current screen, the result is recorded, and UpdateBonusGameEnded sees the fades
    // through.
    if (bonusState_ == BonusExitTransition) {
        if (exitMovie_) exitMovie_->Update();
        exitImages_[0].Update();
        exitImages_[1].Update();
        if (!exitImages_[0].IsAnimating()) {
            screen_ = ScreenReels;
            SetPhase(PhaseBonusGameEnded);
            SetBonusState(BonusLeaving);
            EndBonusGameTotals();
            RecordBonusStats();
            exitImages_[0].FadeFromTo(1.0f, 0.0f, 250);
            exitImages_[1].FadeFromTo(exitImages_[1].GetAlpha(), 0.0f, 450);
            // Starts the white flash near the end of the growth. The tests for transparent and not
            // animating let it start only once. It may still be brightening when the growth ends,
            // so the fade-out above begins from its current alpha.
            if (bonusMusic_) bonusMusic_->FadeOut(750, -1, FadeEndStop);
        } else if (exitImages_[0].GetProgress() >= 0.9f && exitImages_[1].GetAlpha() <= 0.0f &&
                   !exitImages_[1].IsAnimating()) {
            exitImages_[1].FadeFromTo(0.0f, 1.0f, 100);
        }
        return;
    }
    if (InstaBonus() && bonusState_ <= BonusAward) {
        // The developer switched the insta-spin on while the bonus runs.
        FinishBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    background_.Update();
    entryOverlay_.Update();
    instructionPopup_.Update();
    orbPrompt_.Update();
    meterPanel_.Update();
    modePanel_.Update();
    boardPrompt_.Update();
    awardScreen_.Update();
    for (VarnixBinkVideo* movie : {backgroundMovie_.get(), secondaryPawnMovie_.get(), awardMovie_.get()})
        if (movie) movie->Update();
    // Roughly 30 frames a second, so the 30 frames take about a second. The unsigned difference
    // stays right when the millisecond clock wraps round to 0.
    if (now - orbFrameTime_ > 33) {
        orbFrameTime_ = now;
        orbFrame_ = (orbFrame_ + 1) % 30;
        for (int i = 0; i < OrbCount; ++i)
            orbs_[i].SetTexture(OrbFrameName(orbVariant_[i], orbFrame_));
    }
    bool orbsMoving = false;
    bool labelsMoving = false;
    bool trayMoving = false;
    for (int i = 0; i < OrbCount; ++i) {
        orbs_[i].Update();
        orbLabels_[i].Update();
        orbsMoving = orbsMoving || orbs_[i].IsAnimating();
        labelsMoving = labelsMoving || orbLabels_[i].IsAnimating();
    }
    for (VarnixMovingTexture& icon : trayIcons_) {
        icon.Update();
        trayMoving = trayMoving || icon.IsMoving();
    }
    // Pieces are advanced before the switch, so the states below decide on this frame's movement.
    bool piecesAnimating = false;
    StepPieces(now, piecesAnimating);
    bool squaresAnimating = false;
    for (BoardSquare& s : squares_) {
        s.image.Update();
        if (s.appearing && now - s.appearStart >= static_cast<uint32_t>(s.appearDelay)) {
            s.appearing = 0;
            s.image.FadeFromTo(0.0f, 1.0f, 250);
        }
        // A square still waiting out its delay counts as animating; otherwise the board would look
        // ready before its last squares had come in.
        squaresAnimating = squaresAnimating || s.appearing || s.image.IsAnimating();
    }
    for (auto& movie : placementMovies_)
        if (movie) movie->Update();
    if (multiplierMeterText_) multiplierMeterText_->SetText(std::to_string(bonusMultiplier_));

    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case BonusIntro:
        if (!entryOverlay_.IsAnimating()) {
            SetBonusState(BonusOrbsAppear);
            stateTimer_ = now;
        }
        break;
    // Sends the orbs off half a second apart: orb 0 at once, orb 1 after 500 ms, orb 2 after 1000
    // ms. orbShown_ keeps an orb from being launched twice.
    case BonusOrbsAppear: {
        bool all = true;
        for (int i = 0; i < OrbCount; ++i) {
            if (orbShown_[i]) continue;
            if (now - stateTimer_ >= static_cast<uint32_t>(500 * i)) {
                orbShown_[i] = 1;
                orbs_[i].MoveToPointAtSpeed(RectCentre(orbRects_[i]), 0.75f);
                orbs_[i].ScaleFromTo(0.0f, 1.0f, 400);
            } else {
                all = false;
            }
        }
        if (all && !orbsMoving) {
            SetBonusState(BonusPickOrb);
            orbPrompt_.PulseAlpha(0.0f, 1.0f, 500, 1500, 500, true, 0);
            // The labels are moved while still transparent and show only when the orbs are
            // revealed.
            for (int i = 0; i < OrbCount; ++i)
                orbLabels_[i].SetPositionToPoint(RectCentre(orbRects_[i]));
        }
        break;
    }
    // Until the click, chosenOrb_ holds the orb under the pointer, or -1 for none. The sound and
    // the change of picture happen only when that orb changes, not on every frame.
    case BonusPickOrb: {
        int under = -1;
        for (int i = 0; i < OrbCount && under < 0; ++i)
            if (IsPointInRect(mouse.x, mouse.y, orbRects_[i].x, orbRects_[i].y, orbRects_[i].width,
                              orbRects_[i].height))
                under = i;
        if (under != chosenOrb_) {
            if (chosenOrb_ >= 0) orbVariant_[chosenOrb_] = 1;
            if (under >= 0) {
                PlayOwn(mouseOverSound_.get());
                orbVariant_[under] = 2;
            }
            chosenOrb_ = under;
        }
        break;
    }
    // The chosen orb's count fades in first; once it is done, the gray labels of the others
    // follow.
    case BonusOrbRevealed:
        if (!labelsMoving) {
            SetBonusState(BonusOthersRevealed);
            for (int i = 0; i < OrbCount; ++i)
                if (i != chosenOrb_) orbLabels_[i].FadeFromTo(0.0f, 1.0f, 750);
        }
        break;
    case BonusOthersRevealed:
        if (!labelsMoving && !orbsMoving) {
            SetBonusState(BonusTrayFilling);
            // As many icons as pieces to place fly out of the chosen orb to their tray slots,
            // growing from a quarter of their size.
            for (int k = 0; k < piecesToPlace_ && k < TraySize; ++k) {
                trayIcons_[k].SetAlpha(1.0f);
                trayIcons_[k].SetPositionToPoint(RectCentre(orbRects_[std::max(chosenOrb_, 0)]));
                trayIcons_[k].MoveToPointAtSpeed(TraySlots[k], 0.45f);
                trayIcons_[k].ScaleFromTo(0.25f, 1.0f, 500);
            }
        }
        break;
    case BonusTrayFilling:
        if (!trayMoving) {
            SetBonusState(BonusBoardAppearing);
            // The orbs and their labels rise by a whole screen height while fading, as the squares
            // and the meter panel come in.
            for (int i = 0; i < OrbCount; ++i) {
                orbs_[i].MoveToAtSpeed(orbs_[i].x, orbs_[i].y - 1.0f, 0.75f);
                orbs_[i].FadeFromTo(1.0f, 0.0f, 1300);
                orbLabels_[i].MoveToAtSpeed(orbLabels_[i].x, orbLabels_[i].y - 1.0f, 0.75f);
                orbLabels_[i].FadeFromTo(orbLabels_[i].GetAlpha(), 0.0f, 1300);
            }
            ShowAllSquares();
            meterPanel_.MoveToPoint(MeterPanelRest, 500);
        }
        break;
    case BonusBoardAppearing:
        if (!squaresAnimating) {
            SetBonusState(BonusChooseMode);
            if (backgroundMovie_) backgroundMovie_->Stop();
            modePanel_.FadeFromTo(0.0f, 1.0f, 500);
        }
        break;
    // Follows the pointer only for the highlight and its sound; the choice itself is made by a
    // click in OnBonusInput.
    case BonusChooseMode: {
        int button = -1;
        if (IsPointInRect(mouse.x, mouse.y, AutoButton.x, AutoButton.y, AutoButton.width, AutoButton.height))
            button = 0;
        else if (IsPointInRect(mouse.x, mouse.y, ManualButton.x, ManualButton.y, ManualButton.width,
                               ManualButton.height))
            button = 1;
        if (button != hoveredButton_ && button >= 0) PlayOwn(mouseOverSound_.get());
        hoveredButton_ = button;
        break;
    }
    case BonusManualPlacing:
        // After the last piece is set, the instructions wait until its placing has finished.
        if (placedCount_ >= piecesToPlace_) {
            if (!piecesAnimating) {
                SetBonusState(BonusInstructions);
                instructionPopup_.FadeFromTo(0.0f, 1.0f, 500);
                stateTimer_ = now;
            }
        } else {
            const int square = FindSquareUnderPoint(mouse.x, mouse.y);
            if (square != hoveredSquare_ && square >= 0) PlayOwn(mouseOverSound_.get());
            hoveredSquare_ = square;
        }
        break;
    case BonusAutoPlacing:
        // Sets one piece about every 800 ms on a random free square, then pauses a second before
        // the instructions.
        if (placedCount_ < piecesToPlace_) {
            if (now - stateTimer_ > 800) {
                PlacePiece(DrawFreeSquare(), trayOrder_[placedCount_]);
                stateTimer_ = now;
            }
        } else if (now - stateTimer_ > 1000) {
            SetBonusState(BonusInstructions);
            instructionPopup_.FadeFromTo(0.0f, 1.0f, 500);
            stateTimer_ = now;
        }
        break;
    case BonusRemovingSquares:
        // Holding the timer while pieces are in motion makes the pauses below run from the moment
        // everything has come to rest, so a fall is paid in full before another square goes.
        if (piecesAnimating) {
            stateTimer_ = now;
        } else if (squaresToRemove_ >= 1) {
            if (now - stateTimer_ > 500) {
                // Paid pieces must leave the list first, because RemoveOneSquare ends the round on
                // finding it empty.
                RemoveFinishedPieces();
                RemoveOneSquare();
                stateTimer_ = now;
            }
        } else if (now - stateTimer_ >= 1001) {
            // The count may have run out, or been cleared because the king fell or no piece was
            // left. EndRound tells these cases apart and, when play goes on, has already prepared
            // the next round.
            const int next = EndRound();
            if (next == 0) {
                SetBonusState(BonusGameOver);
            } else if (next == 1) {
                SetBonusState(BonusCollecting);
                collectIndex_ = 0;
            } else {
                SetBonusState(BonusNextRound);
            }
            stateTimer_ = now;
        }
        break;
    // Waits for the vanished squares to fade back in before any piece is armed.
    case BonusNextRound:
        if (piecesAnimating || squaresAnimating) {
            stateTimer_ = now;
        } else if (now - stateTimer_ >= 1001) {
            SetBonusState(BonusMovingPieces);
            HidePieceValues();
            ArmAllPieces();
            stateTimer_ = now;
        }
        break;
    case BonusMovingPieces:
        if (squaresAnimating) break;
        if (piecesAnimating) {
            stateTimer_ = now;
        } else if (now - stateTimer_ >= 751) {
            // One piece moves at a time, with a rest of about 750 ms between moves, so the next
            // choice is made on settled occupancy. Blocked pieces turn idle inside MoveNextPiece,
            // which brings the count down to 0 and starts the next removal.
            if (CountReadyPieces() > 0) {
                MoveNextPiece();
            } else {
                SetBonusState(BonusRemovingSquares);
            }
            stateTimer_ = now;
        }
        break;
    case BonusGameOver:
        if (piecesAnimating) {
            stateTimer_ = now;
        } else if (now - stateTimer_ >= 1001) {
            SetBonusState(BonusAward);
            // Writes the award text before its screen begins to fade in.
            EndBonusGameTotals();
            if (awardMovie_) awardMovie_->Play(true);
            awardScreen_.FadeFromTo(0.0f, 1.0f, 750);
        }
        break;
    case BonusCollecting:
        if (piecesAnimating) {
            stateTimer_ = now;
        } else if (now - stateTimer_ >= 501) {
            // Goes on from where the last collection stopped. Collected squares stay occupied, so
            // starting again from 0 would find the same square for ever.
            int square = collectIndex_;
            while (square < SquareCount && !IsSquareOccupied(square))
                ++square;
            if (square < SquareCount) {
                const BoardSquare* s = SquareByIndex(square);
                CollectPieceAt(s->a, s->b);
                collectIndex_ = square + 1;
            } else {
                RemoveFinishedPieces();
                SetBonusState(BonusGameOver);
            }
            stateTimer_ = now;
        }
        break;
    default:
        break;
    }
}

// After an at-once game the state is not BonusLeaving and the engine handles the phase. Otherwise
// this waits for the white flash to fade, then clears the pieces and closes the bonus screen.
void VideoSlotVandrix::UpdateBonusGameEnded() {
    if (bonusState_ != BonusLeaving) {
        VideoSlotMachine::UpdateBonusGameEnded();
        return;
    }
    if (exitMovie_) exitMovie_->Update();
    exitImages_[0].Update();
    exitImages_[1].Update();
    // The flash has the longer fade, 450 ms against 250, so waiting for it covers both pictures.
    if (exitImages_[1].IsAnimating()) return;
    bonusState_ = BonusEntryWait;
    if (exitMovie_) exitMovie_->Stop();
    DestroyPieceLabels();
    ClearPieces();
    EndBonusScreen();
}

// --- input ----------------------------------------------------------------------------------------------

void VideoSlotVandrix::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotVandrix*>(context)->OnBonusInput(event);
}

// Handles left-button releases while the bonus is running. Which click counts depends on the
// state, and states without a case ignore it.
void VideoSlotVandrix::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || phase_ != PhaseBonusGame) return;
    const VarnixPoint mouse = GetMousePosition();
    switch (bonusState_) {
    case BonusPickOrb:
        for (int i = 0; i < OrbCount; ++i) {
            if (!IsPointInRect(mouse.x, mouse.y, orbRects_[i].x, orbRects_[i].y, orbRects_[i].width,
                               orbRects_[i].height))
                continue;
            SetBonusState(BonusOrbRevealed);
            // Sets how many pieces there are to place, which the tray and both placing modes read.
            // The chosen label then changes from the gray image to the coloured one.
            PickOrb(i);
            orbPrompt_.StopAlphaPulse();
            orbPrompt_.FadeFromTo(orbPrompt_.GetAlpha(), 0.0f, 300);
            orbLabels_[i].SetTexture(Bonus(std::to_string(orbPieceCounts_[i] + 2) + "Pieces.png"));
            orbLabels_[i].FadeFromTo(0.0f, 1.0f, 750);
            return;
        }
        return;
    case BonusChooseMode:
        // Clicks are ignored until the panel has faded in completely.
        if (modePanel_.IsAnimating()) return;
        if (IsPointInRect(mouse.x, mouse.y, AutoButton.x, AutoButton.y, AutoButton.width, AutoButton.height)) {
            PlayOwn(buttonPressSound_.get());
            SetBonusState(BonusAutoPlacing);
            modePanel_.FadeFromTo(modePanel_.GetAlpha(), 0.0f, 350);
            // Starts the 800 ms wait before the first automatic piece.
            stateTimer_ = timeGetTime();
        } else if (IsPointInRect(mouse.x, mouse.y, ManualButton.x, ManualButton.y, ManualButton.width,
                                 ManualButton.height)) {
            PlayOwn(buttonPressSound_.get());
            SetBonusState(BonusManualPlacing);
            modePanel_.FadeFromTo(modePanel_.GetAlpha(), 0.0f, 350);
            // The pulsing icon shows which piece goes down next.
            trayIcons_[0].PulseAlpha(0.0f, 1.0f, 250, 250, 250, true, 0);
            boardPrompt_.FadeFromTo(0.0f, 1.0f, 450);
        }
        return;
    case BonusManualPlacing: {
        if (placedCount_ >= piecesToPlace_) return;
        // Gives a free square or -1, so a click on an occupied square or beside the board does
        // nothing and PlacePiece is not refused.
        const int square = FindSquareUnderPoint(mouse.x, mouse.y);
        if (square < 0) return;
        // Kept because PlacePiece raises placedCount_; afterwards k is the icon just used and
        // placedCount_ the next one to pulse.
        const int k = placedCount_;
        PlacePiece(square, trayOrder_[k]);
        hoveredSquare_ = square;
        trayIcons_[k].StopAlphaPulse();
        trayIcons_[k].SetAlpha(1.0f);
        if (placedCount_ < piecesToPlace_)
            trayIcons_[placedCount_].PulseAlpha(0.0f, 1.0f, 250, 250, 250, true, 0);
        else
            boardPrompt_.FadeFromTo(boardPrompt_.GetAlpha(), 0.0f, 250);
        return;
    }
    case BonusInstructions:
        // Once the popup is fully shown, a click anywhere starts the removals, and the timer makes
        // the first square wait half a second.
        if (instructionPopup_.IsAnimating()) return;
        SetBonusState(BonusRemovingSquares);
        instructionPopup_.FadeFromTo(1.0f, 0.0f, 250);
        stateTimer_ = timeGetTime();
        return;
    case BonusAward:
        SetBonusState(BonusExitTransition);
        // The award screen takes a click even while it is still appearing, so the fade-out starts
        // from its current alpha.
        awardScreen_.FadeFromTo(awardScreen_.GetAlpha(), 0.0f, 250);
        if (exitMovie_) {
            exitMovie_->ShowFrame(0);
            exitMovie_->Play(true);
            exitImages_[0].SetBinkVideo(exitMovie_.get());
        }
        PlayOwn(transitionSound_.get());
        exitImages_[0].SetPositionToPoint(ExitStart);
        exitImages_[0].SetAlpha(1.0f);
        exitImages_[0].MoveToPoint(Centre, 600);
        // Grows from a quarter to two and a half times its size as it moves to the centre;
        // UpdateBonusGameScreen watches this animation to know when to leave.
        exitImages_[0].ScaleFromTo(0.25f, 2.5f, 600);
        exitImages_[1].SetTexture(Bonus("FlashWhiteTransition.jpg"));
        exitImages_[1].SetPositionToPoint(Centre);
        // The flash must start transparent, since the exit step launches it only while its alpha
        // is 0.
        exitImages_[1].SetAlpha(0.0f);
        return;
    default:
        return;
    }
}

// Touches only labels that are showing; fading a hidden one would achieve nothing and still count
// as an animation to wait for.
void VideoSlotVandrix::HidePieceValues() {
    for (BonusPiece& piece : pieces_)
        if (piece.valueLabel.GetAlpha() > 0.0f) piece.valueLabel.FadeFromTo(piece.valueLabel.GetAlpha(), 0.0f, 500);
}

// Takes the text areas off the labels before freeing them, so that no label is left pointing at a
// deleted text. The pieces themselves stay in the list.
void VideoSlotVandrix::DestroyPieceLabels() {
    for (BonusPiece& piece : pieces_) {
        piece.valueLabel.SetTextArea(nullptr);
        piece.multiplierLabel.SetTextArea(nullptr);
        piece.valueText.reset();
        piece.multiplierText.reset();
    }
}

// --- drawing --------------------------------------------------------------------------------------------

void VideoSlotVandrix::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    background_.Draw();
    entryOverlay_.Draw();
    // Falling pieces are drawn before the squares, so the board hides them as they sink; the
    // others are drawn later, on top of it.
    for (BonusPiece& piece : pieces_)
        if (piece.state == PieceFalling) piece.body.Draw();
    for (BoardSquare& s : squares_)
        s.image.Draw();
    // The highlight lies over the normal square but under the pieces.
    if (bonusState_ == BonusManualPlacing && hoveredSquare_ >= 0 && hoveredSquare_ < SquareCount)
        draw->DrawImageAtPoint(squareHoverImages_[hoveredSquare_], squareCentres_[hoveredSquare_]);
    for (auto& orb : orbs_)
        orb.Draw();
    for (auto& label : orbLabels_)
        label.Draw();
    for (auto& icon : trayIcons_)
        icon.Draw();
    for (BonusPiece& piece : pieces_)
        if (piece.state != PieceFalling) piece.body.Draw();
    meterPanel_.Draw();
    Varnix2DDrawOptions options;
    options.alpha = meterPanel_.GetAlpha();
    if (totalMeterText_) {
        // Placed from the panel's position on each frame, so the figures slide in together with
        // the panel.
        totalMeterText_->SetPosition(meterPanel_.x - 27.0f / 512.0f - TotalMeterRect.width / 2,
                                     meterPanel_.y - 13.0f / 256.0f - TotalMeterRect.height / 2);
        totalMeterText_->Draw(&options);
    }
    if (multiplierMeterText_) {
        multiplierMeterText_->SetPosition(meterPanel_.x - 27.0f / 512.0f - MultiplierMeterRect.width / 2,
                                          meterPanel_.y + 43.0f / 768.0f - MultiplierMeterRect.height / 2);
        multiplierMeterText_->Draw(&options);
    }
    for (BonusPiece& piece : pieces_) {
        piece.valueLabel.Draw();
        piece.multiplierLabel.Draw();
    }
    orbPrompt_.Draw();
    modePanel_.Draw();
    // The two buttons are separate images that take the panel's alpha to fade with it. The
    // highlight shows only while a choice is possible, so it goes out once one is made.
    if (modePanel_.GetAlpha() > 0.0f) {
        Varnix2DDrawOptions buttons;
        buttons.alpha = modePanel_.GetAlpha();
        const bool autoHover = bonusState_ == BonusChooseMode && hoveredButton_ == 0;
        const bool manualHover = bonusState_ == BonusChooseMode && hoveredButton_ == 1;
        draw->DrawImageRect(Bonus(autoHover ? "AutoButtonMO.png" : "AutoButton.png"), AutoButton.x, AutoButton.y,
                            AutoButton.width, AutoButton.height, &buttons);
        draw->DrawImageRect(Bonus(manualHover ? "ManualButtonMO.png" : "ManualButton.png"), ManualButton.x,
                            ManualButton.y, ManualButton.width, ManualButton.height, &buttons);
    }
    boardPrompt_.Draw();
    instructionPopup_.Draw();
    awardScreen_.Draw();
    if (awardText_ && awardScreen_.GetAlpha() > 0.0f) {
        Varnix2DDrawOptions award;
        award.alpha = awardScreen_.GetAlpha();
        awardText_->Draw(&award);
    }
    // Lays the exit pictures over the whole bonus screen.
    if (bonusState_ == BonusExitTransition) DrawForeground();
    RegisterBonusControls();
}

void VideoSlotVandrix::RegisterBonusControls() {
    // The cases below follow the clicks OnBonusInput accepts, including the waits for a panel or
    // popup to finish fading, and should change along with it.
    if (!ControlRegistry::IsCollecting() || InstaBonus() || phase_ != PhaseBonusGame) return;
    // For the developers' check that every control is seen: each orb while one is picked; Auto and
    // Manual once their panel shows; the instructions and the award go on at a click anywhere.
    // (Pieces placed by hand go on the square whose colour a map under the pointer gives.)
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case BonusPickOrb:
        for (int i = 0; i < OrbCount; ++i)
            ControlRegistry::Register(this, "Orb " + std::to_string(i + 1), orbRects_[i], orbs_[i].GetTextureName());
        break;
    case BonusChooseMode:
        if (modePanel_.IsAnimating()) break;
        ControlRegistry::Register(this, "Auto", AutoButton, Bonus("AutoButton.png"));
        ControlRegistry::Register(this, "Manual", ManualButton, Bonus("ManualButton.png"));
        break;
    case BonusInstructions:
        if (!instructionPopup_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, instructionPopup_.GetTextureName());
        break;
    case BonusAward:
        ControlRegistry::Register(this, "Continue", wholeScreen, awardScreen_.GetTextureName());
        break;
    default:
        break;
    }
}

void VideoSlotVandrix::DrawForeground() {
    entryOverlay_.Draw();
    // BonusLeaving is included because the current screen is already the reels by then, while the
    // exit pictures are still fading out.
    if (bonusState_ == BonusExitTransition || bonusState_ == BonusLeaving) {
        exitImages_[0].Draw();
        exitImages_[1].Draw();
    }
}

// --- the bonus's assets ---------------------------------------------------------------------------------

void VideoSlotVandrix::LoadBonusStep() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    // Indexed by piece type for fonts and movies, so it has to keep the order used in
    // PieceTypeName.
    static const char* const Types[PieceTypeCount] = {"Bishop", "King", "Knight", "Pawn", "Queen", "Rook"};
    const std::string fonts = "Slots/Quessaly/Vandrix/Fonts/";
    int next = 100;
    switch (loadProgress_) {
    case 50: {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetName("BonusRoundInputPanel");
        panel->SetCallback(this, BonusInputCallback);
        panel->SetInputEnabled(false);
        // A plain pointer beside the owning one in bonusGameInput_; DestroyControls clears it when
        // the panel goes.
        bonusPanel_ = panel.get();
        // The old input group is dropped before the assignment below replaces it.
        DropChild(bonusGameInput_);
        bonusGameInput_ = std::move(panel);
        AddChild(bonusGameInput_.get());
        // One width for each glyph in the sheet, starting at the character '0'.
        static const int MeterWidths[10] = {35, 14, 24, 23, 25, 22, 23, 24, 22, 23};
        meterFont_ = std::make_unique<VarnixBitmapFont>();
        meterFont_->LoadFromImage(fonts + "35X35BonusMeterFont.png", 10, 10, '0', MeterWidths);
        static const int AwardWidths[10] = {45, 21, 31, 31, 38, 31, 30, 33, 30, 30};
        for (int t = 0; t < PieceTypeCount; ++t) {
            awardFonts_[t] = std::make_unique<VarnixBitmapFont>();
            awardFonts_[t]->LoadFromImage(fonts + "45X39" + Types[t] + "AwardFont.png", 10, 10, '0', AwardWidths);
        }
        static const int ScreenWidths[10] = {62, 25, 46, 44, 47, 42, 43, 45, 42, 42};
        awardScreenFont_ = std::make_unique<VarnixBitmapFont>();
        awardScreenFont_->LoadFromImage(fonts + "63X63AwardScreenFont.png", 10, 10, '0', ScreenWidths);
        // Eleven glyphs instead of ten: the character after '9' is ':', which the multiplier
        // labels use in texts such as "2:".
        static const int MultiplierWidths[11] = {78, 25, 54, 53, 57, 50, 51, 54, 50, 51, 54};
        multiplierFont_ = std::make_unique<VarnixBitmapFont>();
        multiplierFont_->LoadFromImage("Slots/Quessaly/Vandrix/Gfx/Bonus/60X50MultiNumbers.png", 11, 11, '0',
                                       MultiplierWidths);
        next = 52;
        break;
    }
    case 52: {
        // The text areas take plain pointers to fonts made at stage 50, so this stage cannot come
        // earlier.
        auto make = [](const VarnixRect& r, VarnixBitmapFont* font) {
            auto text = std::make_unique<VarnixTextArea>();
            text->Create(r.x, r.y, r.width, r.height);
            text->SetFont(font);
            text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            text->SetText(std::string());
            return text;
        };
        totalMeterText_ = make(TotalMeterRect, meterFont_.get());
        multiplierMeterText_ = make(MultiplierMeterRect, meterFont_.get());
        awardText_ = make(AwardTextRect, awardScreenFont_.get());
        next = 55;
        break;
    }
    case 55: {
        const std::string folder = std::string(FileFolder) + "Gfx/Bonus/";
        auto open = [&folder](const std::string& file, const std::string& texture) {
            auto movie = std::make_unique<VarnixBinkVideo>();
            movie->Open(folder + file, texture, true);
            return movie;
        };
        awardMovie_ = open("AwardScreen.bik", "VANDRIXAwardScreenBink");
        backgroundMovie_ = open("BonusBKG.bik", "VANDRIXBonusBKGBink");
        for (int t = 0; t < PieceTypeCount; ++t)
            placementMovies_[t] =
                open(std::string(Types[t]) + "Placement.bik", std::string("VANDRIX") + Types[t] + "PlacementBink");
        // The pawn movie is opened a second time under its own texture name, so it can play apart
        // from the one in placementMovies_.
        secondaryPawnMovie_ = open("PawnPlacement.bik", "VANDRIXSECONDARYPawnPlacementBink");
        exitMovie_ = open("StarTrans.bik", "VANDRIXStarTransBink");
        next = 60;
        break;
    }
    case 60:
        wildFrameImageName_ = FrameImageName;
        // This stage only gathers names. Stages 75 to 95 load them, and UnloadBonusTextures goes
        // through the same list, so an image added here needs a stage that loads it.
        bonusImages_.clear();
        for (int f = 0; f < 30; ++f) {
            bonusImages_.push_back(OrbFrameName(1, f));
            bonusImages_.push_back(OrbFrameName(2, f));
        }
        // Covers counts 2 to 7, the range that a draw of 0 to 5 plus 2 can give.
        for (int k = 0; k < 6; ++k) {
            bonusImages_.push_back(Bonus(std::to_string(k + 2) + "PiecesGray.png"));
            bonusImages_.push_back(Bonus(std::to_string(k + 2) + "Pieces.png"));
        }
        for (const char* type : Types) {
            bonusImages_.push_back(Bonus(std::string(type) + ".png"));
            bonusImages_.push_back(Bonus(std::string(type) + "Icon.png"));
        }
        for (const char* name : {"AutoButton.png", "AutoButtonMO.png", "BonusBkgTrans.png", "BonusMeters.png",
                                 "FlashWhiteTransition.jpg", "ManualButton.png", "ManualButtonMO.png",
                                 "SelectAnOrb.png", "SelectBoardPosition.png", "InstructionPop.png"})
            bonusImages_.push_back(Bonus(name));
        next = 65;
        break;
    case 65:
        load(wildFrameImageName_);
        for (const std::string& name : squareImages_)
            load(name);
        next = 70;
        break;
    case 70:
        for (const std::string& name : squareHoverImages_)
            load(name);
        next = 75;
        break;
    case 75:
    case 80:
    case 85:
        // The orb frames, the count labels and buttons, then the pieces (named at stage 60).
        for (const std::string& name : bonusImages_) {
            // Sorts the names by parts of their text, so one list serves three stages: orb frames
            // at 75, count labels and the Auto button at 80, pieces and their icons at 85. Names
            // that fit no group are loaded at stage 95.
            const bool orb = name.find("BonusOrb") != std::string::npos;
            const bool piece = name.find("Icon.png") != std::string::npos ||
                               std::any_of(std::begin(Types), std::end(Types),
                                           [&name](const char* t) { return name == Bonus(std::string(t) + ".png"); });
            const bool count = name.find("Pieces") != std::string::npos || name.find("AutoButton") != std::string::npos;
            if ((loadProgress_ == 75 && orb) || (loadProgress_ == 80 && count) || (loadProgress_ == 85 && piece))
                load(name);
        }
        next = loadProgress_ + 5;
        break;
    // Loads nothing and only passes on to the last stage.
    case 90:
        next = 95;
        break;
    case 95:
        for (const char* name :
             {"BonusBkgTrans.png", "BonusMeters.png", "FlashWhiteTransition.jpg", "ManualButton.png",
              "ManualButtonMO.png", "SelectAnOrb.png", "SelectBoardPosition.png", "InstructionPop.png"})
            load(Bonus(name));
        instructionPopup_.SetTexture(Bonus("InstructionPop.png"));
        instructionPopup_.SetPositionToPoint(Centre);
        instructionPopup_.SetAlpha(0.0f);
        PlaceWildFrame();
        next = 100;
        break;
    default:
        return;
    }
    loadProgress_ = next;
}

void VideoSlotVandrix::DestroyControls() {
    // The engine drops its groups, the bonus panel (its bonus-game group) among them.
    VideoSlotMachine::DestroyControls();
    bonusPanel_ = nullptr;
    DestroyPieceLabels();
    // The pictures let go of their movies before the movies are freed further down, so none is
    // left holding a deleted one.
    wildFrameImage_.SetBinkVideo(nullptr);
    background_.SetBinkVideo(nullptr);
    awardScreen_.SetBinkVideo(nullptr);
    exitImages_[0].SetBinkVideo(nullptr);
    meterFont_.reset();
    for (auto& font : awardFonts_)
        font.reset();
    awardScreenFont_.reset();
    multiplierFont_.reset();
    awardMovie_.reset();
    backgroundMovie_.reset();
    for (auto& movie : placementMovies_)
        movie.reset();
    exitMovie_.reset();
    secondaryPawnMovie_.reset();
    wildOverlayMovie_.reset();
    wildFiveOverlayMovie_.reset();
    colourMap_.reset();
    totalMeterText_.reset();
    multiplierMeterText_.reset();
    awardText_.reset();
}

void VideoSlotVandrix::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
}

// Works from the stored names. The square names are set by InitBonusLayout and the others during
// loading, so the lists must still be intact when this runs. Without a draw manager it does
// nothing.
void VideoSlotVandrix::UnloadBonusTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (!wildFrameImageName_.empty()) draw->UnloadTexture(wildFrameImageName_);
    for (const std::string& name : squareImages_)
        draw->UnloadTexture(name);
    for (const std::string& name : squareHoverImages_)
        draw->UnloadTexture(name);
    for (const std::string& name : bonusImages_)
        draw->UnloadTexture(name);
}
