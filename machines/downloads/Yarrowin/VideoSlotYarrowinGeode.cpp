// VideoSlotYarrowin: the geode feature on the reels (fifteen rocks: ten prizes and five collect
// stones; picks until a collect stone) and its screen.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "engine/GUIEvent.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotYarrowinTables;

namespace {

// Cells are numbered reel by reel: cell / GeodeRows is the reel and the remainder is the row. Only
// rows 1 to 3 hold rocks. A miss (-1) is refused too, so this test can guard an array index.
bool InView(int cell) {
    const int row = cell % T::GeodeRows;
    return cell >= 0 && cell < T::GeodeCells && row >= 1 && row <= 3;
}

} // namespace

// Like the climb test, this relies on the geode states being declared in one block from GeodeFill
// to GeodeEnd.
bool VideoSlotYarrowin::IsGeodeRunning() const {
    return machineState_ >= GeodeFill && machineState_ <= GeodeEnd;
}

std::string VideoSlotYarrowin::GetGeodeStatusText() const {
    return "Total Bonus: " + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
}

// Sets up a new round: the rocks are dealt before anything is shown, and later picks only uncover
// them. StepGeode leads from the fill movie to picking, cracking, showing all and the end.
void VideoSlotYarrowin::StartInGameBonus() {
    machineState_ = GeodeFill;
    inGameBonusTotal_ = 0;
    hoveredCell_ = -1;
    std::fill(std::begin(geodeRevealed_), std::end(geodeRevealed_), false);
    DealGeodes();
    geodeAnimation_ = Progress{};
    PlayOwn(geodeStart_.get(), "YarrowinInGameTransition.ogg");
    FadeInLooped(geodeMusic_.get(), 500);
    // The movie is optional. Without one, StepGeode goes on to picking at its first update.
    if (geodeFillMovie_) {
        geodeFillMovie_->ShowFrame(0);
        geodeFillMovie_->Play(false);
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Yarrowin geode feature opened");
}

// Starts from a fixed layout of 5 collect stones and 10 prizes that fills rows 1 to 3 of all five
// reels, then shuffles it by swapping. Swaps cannot change the numbers, so every deal holds
// exactly this mix.
void VideoSlotYarrowin::DealGeodes() {
    std::fill(std::begin(geodeKind_), std::end(geodeKind_), static_cast<int32_t>(T::GeodeNotPickable));
    std::fill(std::begin(geodeValue_), std::end(geodeValue_), 0);
    static const int collects[5][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}};
    for (const auto& c : collects)
        geodeKind_[T::GeodeCell(c[0], c[1])] = T::GeodeCollect;
    static const int prizes[10][2] = {{1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
    for (const auto& p : prizes) {
        const int cell = T::GeodeCell(p[0], p[1]);
        geodeKind_[cell] = T::GeodePrize;
        // The lowest three bits give 0 to 7, so a prize is 1 to 8 times the total bet: a random 13
        // has 13 & 7 = 5, and with a bet of 200 that makes 6 * 200 = 1200.
        geodeValue_[cell] = static_cast<int32_t>(((RandomUInt32() & 7u) + 1u) * static_cast<uint32_t>(TotalBet()));
    }
    // Both cells are always in view, since the reel is 0 to 4 and the row 1 to 3. Drawing the same
    // cell twice is allowed and changes nothing.
    for (int swap = 0; swap < T::GeodeSwaps; ++swap) {
        const int a = static_cast<int>(RandomUInt32() % 5);
        const int b = static_cast<int>(RandomUInt32() % 5);
        const int c = static_cast<int>(RandomUInt32() % 3 + 1);
        const int d = static_cast<int>(RandomUInt32() % 3 + 1);
        // Kind and value must move together with the same indices, or a collect stone would end up
        // with a prize amount and a prize with 0.
        std::swap(geodeKind_[T::GeodeCell(a, c)], geodeKind_[T::GeodeCell(b, d)]);
        std::swap(geodeValue_[T::GeodeCell(a, c)], geodeValue_[T::GeodeCell(b, d)]);
    }
    for (int cell = 0; cell < T::GeodeCells; ++cell) {
        if (!InView(cell)) {
            geodeKind_[cell] = T::GeodeNotPickable;
            geodeValue_[cell] = 0;
        }
        if (geodeTexts_[cell]) {
            // Texts are filled only after the shuffle, when the values are final. A collect stone
            // gets the text 0, which is never seen because its drawing leaves the text out.
            geodeTexts_[cell]->SetText(std::to_string(geodeValue_[cell]));
            const VarnixPoint centre = layout_.cellCentres[cell / T::GeodeRows][cell % T::GeodeRows];
            geodeTexts_[cell]->SetCentre(centre.x, centre.y);
        }
    }
}

// Hits are tested against the reel cells themselves, rows 1 to 3 only. The result is -1 between or
// outside them, which PickGeode refuses.
int VideoSlotYarrowin::FindGeodeCellAt(float x, float y) const {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            VarnixRect r{};
            GetCellRect(r, reel, row);
            if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return T::GeodeCell(reel, row);
        }
    return -1;
}

void VideoSlotYarrowin::GeodeInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotYarrowin*>(context)->OnGeodeInput(event);
}

// Clicks count only while picking, so a release during the fill movie or while a rock is cracking
// is dropped and not kept for later.
void VideoSlotYarrowin::OnGeodeInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || machineState_ != GeodePick) return;
    const VarnixPoint mouse = GetMousePosition();
    PickGeode(FindGeodeCellAt(mouse.x, mouse.y));
}

// Starts the crack only. The rock is marked as revealed and its prize added in StepGeode, once the
// animation and its hold are over.
void VideoSlotYarrowin::PickGeode(int cell) {
    // The view test must come before geodeRevealed_ is read, because the cell may be -1.
    if (machineState_ != GeodePick || !InView(cell) || geodeRevealed_[cell]) return;
    // From here until the crack ends, hoveredCell_ means the picked rock. StepGeode does not
    // follow the mouse in that state, so it stays put.
    hoveredCell_ = cell;
    machineState_ = GeodeCrack;
    LogFeature("rock " + std::to_string(cell / T::GeodeRows + 1) + "," + std::to_string(cell % T::GeodeRows) +
             " picked");
    if (geodeKind_[cell] == T::GeodeCollect) {
        PlayOwn(geodeCollectSound_.get(), "InGame/YarrowinCollect.ogg");
    } else {
        const int n = T::CreditsSoundFor(geodeValue_[cell], TotalBet());
        PlayOwn(geodeCredits_[n - 1].get(), "InGame/YarrowinCredits" + std::to_string(n) + ".ogg");
    }
    geodeAnimation_.Run(timeGetTime(), CrackMs);
}

void VideoSlotYarrowin::UpdateInGameBonusScreen() {
    if (!IsGeodeRunning()) return;
    if (developerMode_ && instaSpin_) {
        PlayGeodeAtOnce();
        return;
    }
    StepGeode(false);
}

void VideoSlotYarrowin::PlayGeodeAtOnce() {
    // Every wait over and the rocks picked in cell order until a collect stone.
    for (int guard = 0; guard < 1000 && IsGeodeRunning(); ++guard)
        StepGeode(true);
}

// Runs one state per call. Every timed state first waits for its animation, then for a hold where
// it has one, and starts the next animation as it leaves.
void VideoSlotYarrowin::StepGeode(bool atOnce) {
    const uint32_t now = timeGetTime();
    // A hold of `ms` after the animation ended is over (at once: always).
    auto held = [&](uint32_t ms) { return atOnce || now - geodeAnimation_.EndTime() >= ms; };
    if (atOnce) {
        // An empty animation counts as finished, so the waits below pass at once.
        geodeAnimation_ = Progress{};
        if (machineState_ == GeodePick) {
            // PickGeode changes the state to GeodeCrack, which ends this loop after one rock. It
            // also starts an animation, so that is cleared again, and the switch below resolves
            // the pick in the same call.
            for (int cell = 0; cell < T::GeodeCells && machineState_ == GeodePick; ++cell)
                if (InView(cell) && !geodeRevealed_[cell]) PickGeode(cell);
            geodeAnimation_ = Progress{};
        }
    }
    switch (machineState_) {
    case GeodeFill:
        if (!atOnce && geodeFillMovie_ && geodeFillMovie_->IsOpen() && geodeFillMovie_->IsPlaying())
            geodeFillMovie_->Update();
        else {
            machineState_ = GeodePick;
            LogFeature("rocks ready for picks");
        }
        break;
    case GeodePick: {
        const VarnixPoint mouse = GetMousePosition();
        const int under = FindGeodeCellAt(mouse.x, mouse.y);
        if (under != hoveredCell_ && under >= 0) PlayOwn(mouseOverSound_.get(), "Bonus/YarrowinMouseOver.ogg");
        hoveredCell_ = under;
        break;
    }
    case GeodeCrack:
        if (!geodeAnimation_.Finished(now) || !held(CrackHoldMs)) break;
        if (InView(hoveredCell_)) geodeRevealed_[hoveredCell_] = true;
        if (InView(hoveredCell_))
            LogFeature("rock " + std::to_string(hoveredCell_ / T::GeodeRows + 1) + "," +
                     std::to_string(hoveredCell_ % T::GeodeRows) + " shows " +
                     (geodeKind_[hoveredCell_] == T::GeodePrize ? std::to_string(geodeValue_[hoveredCell_])
                                                                : std::string("a collect stone")));
        // A prize is added to the total and picking goes on. Anything else, normally a collect
        // stone, ends the picks and adds nothing.
        if (InView(hoveredCell_) && geodeKind_[hoveredCell_] == T::GeodePrize) {
            inGameBonusTotal_ += geodeValue_[hoveredCell_];
            // Releases the picked rock, so the next update takes the hover from the mouse again.
            hoveredCell_ = -1;
            machineState_ = GeodePick;
        } else {
            machineState_ = GeodeShowAll;
            geodeAnimation_.Run(now, ShowAllMs);
        }
        break;
    case GeodeShowAll:
        if (!geodeAnimation_.Finished(now) || !held(ShowAllHoldMs)) break;
        // The feature never pays nothing: if the first pick is a collect stone, the total becomes
        // one total bet. This has to happen before FinishGeode adds the win.
        if (inGameBonusTotal_ == 0) inGameBonusTotal_ = TotalBet();
        machineState_ = GeodeEnd;
        LogFeature("geode feature over, total " + std::to_string(inGameBonusTotal_));
        geodeAnimation_.Run(now, FadeMs);
        break;
    case GeodeEnd:
        if (geodeAnimation_.Finished(now)) FinishGeode();
        break;
    default:
        break;
    }
}

// Leaves the geode states before adding the win, so a repeated call returns at once and the win is
// added only once.
void VideoSlotYarrowin::FinishGeode() {
    if (!IsGeodeRunning()) return;
    FadeOutAndStop(geodeMusic_.get(), 500);
    machineState_ = StageIdle;
    AddWin(MakeFeatureWin(T::SymbolGeode));
    RecordInGameBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Yarrowin geode feature paid " + std::to_string(inGameBonusTotal_));
    EndInGameBonusScreen();
}

// The normal reel screen is drawn here with the rocks placed between the reel symbols and the
// overlay, so paylines, panels and frames stay on top of them.
void VideoSlotYarrowin::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
        statusText_->SetText(GetGeodeStatusText());
        statusText_->Draw(nullptr);
    }
    DrawReelSymbols();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const uint32_t now = timeGetTime();
    const float progress = geodeAnimation_.At(now);
    // The draw manager is tested in the loop condition and not with an early return, so the parts
    // after the rocks are still drawn without it.
    for (int reel = 0; draw && reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int cell = T::GeodeCell(reel, row);
            const VarnixPoint at = layout_.cellCentres[reel][row];
            VarnixTextArea* text = geodeTexts_[cell].get();
            const bool collect = geodeKind_[cell] == T::GeodeCollect;
            // Draws what lies under a rock. The gray form marks rocks the player did not pick. One
            // text area serves both forms, so its font has to be set before every draw.
            auto content = [&](const Varnix2DDrawOptions* options, bool gray) {
                if (collect) {
                    draw->DrawImage(gray ? geodeCollectGray_ : geodeCollect_, at.x, at.y, options);
                } else {
                    draw->DrawImage(geodePlain_, at.x, at.y, options);
                    if (text) {
                        text->SetFont(gray ? revealedFont_.get() : backpackFont_.get());
                        text->Draw(options);
                    }
                }
            };
            Varnix2DDrawOptions fade;
            switch (machineState_) {
            case GeodeFill:
                // The same movie frame is drawn in all fifteen cells; StepGeode moves it on once
                // per update.
                if (geodeFillMovie_ && geodeFillMovie_->IsOpen()) geodeFillMovie_->DrawAtPoint(at);
                break;
            case GeodePick:
                if (geodeRevealed_[cell])
                    content(nullptr, false);
                else
                    draw->DrawImage(cell == hoveredCell_ ? geodePickemLit_ : geodePickem_, at.x, at.y);
                break;
            case GeodeCrack:
                if (geodeRevealed_[cell]) {
                    content(nullptr, false);
                } else if (cell == hoveredCell_) {
                    // The lit rock stays underneath at full strength while its content fades in
                    // over it.
                    draw->DrawImage(geodePickemLit_, at.x, at.y);
                    fade.alpha = progress;
                    content(&fade, false);
                } else {
                    draw->DrawImage(geodePickem_, at.x, at.y);
                }
                break;
            case GeodeShowAll:
                // Picked rocks, including the collect stone that ended the picks, are already
                // revealed and stay as they are. Only the others fade in, in gray.
                if (geodeRevealed_[cell]) {
                    content(nullptr, false);
                } else {
                    draw->DrawImage(geodePickem_, at.x, at.y);
                    fade.alpha = progress;
                    content(&fade, true);
                }
                break;
            case GeodeEnd:
                // The same progress runs backwards here to fade everything out: at 0.25 the
                // content is drawn with alpha 0.75.
                fade.alpha = 1.0f - progress;
                content(&fade, !geodeRevealed_[cell]);
                break;
            default:
                break;
            }
        }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    RegisterGeodeControls();
}

// Offers exactly the rocks PickGeode would accept, with the same cell areas FindGeodeCellAt tests.
// Outside picking, and during instant play, there is nothing to click.
void VideoSlotYarrowin::RegisterGeodeControls() {
    if (!ControlRegistry::IsCollecting() || machineState_ != GeodePick || (developerMode_ && instaSpin_)) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int cell = T::GeodeCell(reel, row);
            if (geodeRevealed_[cell]) continue;
            VarnixRect r{};
            GetCellRect(r, reel, row);
            ControlRegistry::Register(this, "Rock on reel " + std::to_string(reel + 1) + " row " + std::to_string(row),
                                      r, cell == hoveredCell_ ? geodePickemLit_ : geodePickem_);
        }
}
