// VideoSlotMarloch: the full-reel wild over the reels (the wild movies, the rising lobsters) and the
// net-casting bonus screen: the sea map (ranks, score bars, cells, boats, the drop-nets button, the
// summary) and the deck (water, net, the falling catch, values, treasure icons).
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotMarlochTables;

namespace {

// Turns elapsed milliseconds into a share of the way, held between 0 and 1. At a rate of 0.001,
// 450 ms gives 0.45 and anything from 1000 ms on gives 1, so a drop whose state has not yet moved
// on stays at its end point instead of overshooting.
float FallProgress(uint32_t elapsed, float rate) {
    return std::min(1.0f, std::max(0.0f, static_cast<float>(elapsed) * rate));
}

// Clamps to 0..255 before the cast, so a fade fed by an ever-growing time stops at fully opaque
// instead of running past the range.
int Alpha(float value) {
    return static_cast<int>(std::min(255.0f, std::max(0.0f, value)));
}

} // namespace

// --- the full-reel wild ---------------------------------------------------------------------------------------

void VideoSlotMarloch::DrawReelOverlay() {
    if (!fullReelWild_) return;
    for (int w = 0; w < 2; ++w) {
        VarnixBinkVideo* movie = wildMovies_[w].get();
        // Rows count from 1, and -1 marks a reel that is not wild, so one of the two reels can be
        // skipped while the other plays.
        if (wildRows_[w] < 1 || !movie) continue;
        movie->Update();
        // Centred on the reel's middle row, the movie covers the whole reel.
        movie->DrawAtPoint(layout_.cellCentres[T::WildReels[w]][2]);
    }
}

// The order of calls is the layering: the wild movies go over the symbols, the rising lobsters
// over those movies, and the paylines, overlay images, money panel and frames on top of them all.
void VideoSlotMarloch::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawReelSymbols();
    DrawReelOverlay();
    // One timer serves both reels, so two lobsters rise in step. The distance has no upper limit
    // here; it grows for as long as this screen is drawn.
    const float rise = T::LobsterRisePerMs * static_cast<float>(timeGetTime() - featureTimer_);
    for (int w = 0; w < 2; ++w) {
        VarnixBinkVideo* movie = lobsterMovies_[w].get();
        if (wildRows_[w] < 1 || !movie) continue;
        // The lobster starts from the cell where it stopped, not from the reel's middle. Screen y
        // grows downwards, hence the subtraction of the rise below.
        const VarnixPoint cell = layout_.cellCentres[T::WildReels[w]][wildRows_[w]];
        movie->Update();
        movie->DrawAtPoint(VarnixPoint{cell.x, cell.y - rise});
    }
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// --- the bonus screen -----------------------------------------------------------------------------------------

void VideoSlotMarloch::DrawPicture(int picture, float x, float y) {
    // A picture that is out of range or not loaded is skipped silently, so callers can draw
    // without testing first. Positions are cut to whole pixels.
    if (picture >= 0 && picture < T::PictureCount && pictures_[picture])
        pictures_[picture]->Draw(static_cast<int>(x), static_cast<int>(y));
}

// The area index is not checked, so it must lie within the text areas. The deck uses 0 to 2 for
// the fish values, the summary 3 to 6 for its four lines.
void VideoSlotMarloch::DrawNumber(int area, int64_t value) {
    VarnixTextArea* text = texts_[area].get();
    if (!text) return;
    text->SetText(std::to_string(value));
    text->Draw(nullptr);
}

void VideoSlotMarloch::DrawBonusGameScreen() {
    if (!GetVarnix2DDrawManager()) return;
    // The clock is read once and handed down, so everything in a frame is placed for the same
    // moment.
    const uint32_t now = timeGetTime();
    if (bonusState_ == MarlochBonusDeck || bonusState_ == MarlochBonusHauling)
        DrawDeck(now);
    else
        DrawMap(now);
    RegisterNetControls();
}

void VideoSlotMarloch::RegisterNetControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || Insta()) return;
    // The sea's pictures lie on an 800 x 600 basis. The rules, the nets' drop, the catch once landed
    // and the summary go on at a click anywhere; while choosing, each cell not yet fished.
    auto texture = [this](int picture) {
        return pictures_[picture] ? pictures_[picture]->GetTextureName() : std::string();
    };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case MarlochBonusRules:
        ControlRegistry::Register(this, "Start", wholeScreen, texture(T::PicRules));
        break;
    case MarlochBonusChoosing:
        for (int c = 0; c < T::CellCount; ++c) {
            // A fished cell offers no control. The names count from 1, so cell 0 registers as
            // "Cell 1".
            if (cells_[c].fished) continue;
            const float* r = T::CellRects[c];
            ControlRegistry::RegisterPainted(
                this, "Cell " + std::to_string(c + 1),
                VarnixRect{r[0] / Varnix2DDrawableObject::SpaceWidth, r[1] / Varnix2DDrawableObject::SpaceHeight,
                           r[2] / Varnix2DDrawableObject::SpaceWidth, r[3] / Varnix2DDrawableObject::SpaceHeight},
                {texture(T::PicMap)});
        }
        break;
    case MarlochBonusDropNets:
        ControlRegistry::Register(this, "Drop nets", wholeScreen, texture(T::PicDropNets));
        break;
    case MarlochBonusHauling:
        // This is the same condition under which DrawDeck shows the continue prompt; change the
        // two together, or the control and its picture will disagree.
        if (catchStarted_ && !IsCatchAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, texture(T::PicContinue));
        break;
    case MarlochBonusSummary:
        ControlRegistry::Register(this, "Collect", wholeScreen, texture(T::PicSummary));
        break;
    default:
        break;
    }
}

void VideoSlotMarloch::DrawMap(uint32_t now) {
    DrawPicture(T::PicMap, 0, 0);
    if (Varnix2DDrawableObject* digits = pictures_[T::PicRankDigits].get()) {
        const float height = static_cast<float>(digits->GetHeight());
        for (int b = 0; b < T::BoatCount; ++b) {
            // The digits lie side by side in one picture, and rank 0 is the leftmost. Rank 2 is
            // cut from 2 x RankCellWidth to 3 x RankCellWidth.
            const float left = static_cast<float>(T::RankCellWidth * ranks_[b]);
            const int x = b == T::PlayerBoat ? 740 : 747;
            // The rivals' rows are 93 pixels apart, at 16, 109, 202 and 295. The player's row at
            // 403 is off that spacing and so has its own numbers, as it does for the score bars.
            const int y = b == T::PlayerBoat ? 403 : 16 + 93 * b;
            digits->DrawRegion(x, y, left, 0.0f, left + T::RankCellWidth, height);
        }
    }
    if (Varnix2DDrawableObject* bar = pictures_[T::PicFishBar].get()) {
        // A full bar stands for four casts that each bring a large fish of all three kinds. With
        // large values of 100, 200 and 300 that is 2400, so a score of 600 shows a quarter of the
        // bar. While the values are still zero the loop does not run, which avoids a division by
        // zero.
        const int64_t max = 4LL * (catchValues_[0][2] + catchValues_[1][2] + catchValues_[2][2]);
        const float height = static_cast<float>(bar->GetHeight());
        for (int b = 0; b < T::BoatCount && max > 0; ++b) {
            const float width = static_cast<float>(static_cast<int64_t>(
                static_cast<double>(bar->GetWidth()) * boats_[b].score / static_cast<double>(max)));
            bar->DrawRegion(611, b == T::PlayerBoat ? 478 : 70 + 93 * b, 0.0f, 0.0f, width, height);
        }
    }
    for (int i = 0; i < boats_[T::PlayerBoat].treasures; ++i)
        DrawPicture(T::PicTreasureLight, static_cast<float>(614 + 29 * i), 530);
    if (bonusState_ == MarlochBonusRules) DrawPicture(T::PicRules, 246, 22);
    for (int c = 0; c < T::CellCount; ++c) {
        // The fished mark takes precedence over the hover mark, and hovering shows only while the
        // player is choosing.
        if (cells_[c].fished)
            DrawPicture(T::PicFishedCell, T::CellRects[c][0], T::CellRects[c][1]);
        else if (bonusState_ == MarlochBonusChoosing && c == hoveredCell_)
            DrawPicture(T::PicHoveredCell, T::CellRects[c][0], T::CellRects[c][1]);
    }
    for (int rival = 0; rival < T::RivalCount; ++rival) {
        DrawPicture(T::PicBoat + rival, boats_[rival].x, boats_[rival].y);
        DrawPicture(T::PicPlayerBoat, boats_[T::PlayerBoat].x, boats_[T::PlayerBoat].y);
    }
    if (bonusState_ == MarlochBonusDropNets) DrawPicture(T::PicDropNets, T::DropNetsRect[0], T::DropNetsRect[1]);
    if (bonusState_ == MarlochBonusNetsPressed)
        DrawPicture(T::PicDropNetsPressed, T::DropNetsRect[0], T::DropNetsRect[1]);
    if (bonusState_ == MarlochBonusSummary) {
        // The panel is fully opaque after 1275 ms (255 / 0.2), counted from featureTimer_. The
        // numbers do not fade; they stand at full strength from the first frame.
        if (Varnix2DDrawableObject* panel = pictures_[T::PicSummary].get())
            panel->DrawFaded(110, 115, Alpha(0.2f * static_cast<float>(now - featureTimer_)));
        int64_t lines[4];
        SummaryLines(lines);
        for (int i = 0; i < 4; ++i)
            DrawNumber(3 + i, lines[i]);
    }
}

void VideoSlotMarloch::DrawDeck(uint32_t now) {
    DrawPicture(T::PicDeckBackground, 0, 0);
    DrawPicture(T::PicWater + std::clamp(waterFrame_, 0, T::WaterFrames - 1), 0, 245);
    DrawPicture(T::PicDeck, 0, 264);
    if (bonusState_ == MarlochBonusHauling) {
        // The net has three phases: its frames up to the last but one, the last frame held until
        // NetHoldMs after catchStart_, then that same frame moving up.
        if (netFrame_ < T::NetFrames - 1) {
            DrawPicture(T::PicNet + std::max(netFrame_, 0), 175, 0);
        } else if (now - catchStart_ < T::NetHoldMs) {
            // Drawing changes state here: the time is renewed on each held frame, so the rise
            // below is measured from the last of them. Without this the net would jump by whatever
            // time had passed since netTime_ was last set.
            netTime_ = now;
            DrawPicture(T::PicNet + T::NetFrames - 1, 175, 0);
        } else {
            // The full net rises 215 pixels in 2150 ms.
            const int d = static_cast<int>(std::min(215.0f, std::max(0.0f, 0.1f * static_cast<float>(now - netTime_))));
            DrawPicture(T::PicNet + T::NetFrames - 1, 175, static_cast<float>(-d));
        }
    }
    // The treasure lies behind the fish and the junk in front of them. The score box is drawn
    // afterwards and covers all three.
    if (catchStarted_) {
        DrawTreasureDrop(now);
        DrawFishDrops(now);
        DrawJunkDrop(now);
    }
    DrawPicture(T::PicScoreBox, 561, 1);
    for (int kind = 0; kind < T::FishKinds; ++kind)
        DrawNumber(kind, shownValues_[kind]);
    for (int t = 0; t < T::TreasureKinds; ++t) {
        if (!treasureCollected_[t]) continue;
        const int picture = t == T::GemTreasure ? static_cast<int>(T::PicGemIcon) : T::PicTreasureIcon + t;
        DrawPicture(picture, static_cast<float>(T::TreasureIconPlaces[t][0]), static_cast<float>(T::TreasureIconPlaces[t][1]));
    }
    // Drawn after the row of collected icons, so the flying icon passes over them.
    if (catchStarted_) DrawTreasureFlight(now);
    if (bonusState_ == MarlochBonusHauling && catchStarted_ && !IsCatchAnimating())
        if (Varnix2DDrawableObject* prompt = pictures_[T::PicContinue].get())
            prompt->DrawFaded(160, 62, Alpha(0.25f * static_cast<float>(now - featureTimer_)));
}

void VideoSlotMarloch::DrawFishDrops(uint32_t now) {
    for (int kind = 0; kind < T::FishKinds; ++kind)
        for (const MarlochFish& fish : fish_[kind]) {
            if (fish.state != FishFalling) continue;
            // Each kind's variants are stored together, so kind 1, variant 2 is PicFish +
            // FishVariants + 2.
            const int picture = T::PicFish + kind * T::FishVariants + std::clamp(fish.variant, 0, 3);
            const float h = pictures_[picture] ? static_cast<float>(pictures_[picture]->GetHeight()) : 0.0f;
            const float p = FallProgress(now - fish.start, 0.001f);
            // The top edge runs from -h, just above the screen, to 800, below its 600 rows. A fish
            // 100 pixels high is at -100 at the start, at 350 halfway and at 800 after one second.
            DrawPicture(picture, static_cast<float>(fish.x), static_cast<float>(static_cast<int>(p * 800.0f - h * (1.0f - p))));
        }
}

void VideoSlotMarloch::DrawJunkDrop(uint32_t now) {
    if (junkDrop_.state != DropFalling) return;
    const int picture = T::PicJunk + std::clamp(junkDrop_.item, 0, T::JunkKinds - 1);
    const float h = pictures_[picture] ? static_cast<float>(pictures_[picture]->GetHeight()) : 0.0f;
    const float p = FallProgress(now - junkDrop_.start, 1.0f / T::ItemFallMs);
    DrawPicture(picture, static_cast<float>(junkDrop_.x), static_cast<float>(static_cast<int>(p * 800.0f - h * (1.0f - p))));
}

void VideoSlotMarloch::DrawTreasureDrop(uint32_t now) {
    const MarlochDrop& drop = treasureDrop_;
    // Once it has landed, the treasure is drawn at its resting place in the icon-flight and
    // collected states too, so it stays on the deck while its icon flies.
    if (drop.state == DropNone || drop.state == DropWaiting) return;
    const bool falling = drop.state == DropFalling;
    if (drop.item == T::GemTreasure) {
        for (int g = 0; g < T::GemCount; ++g) {
            const float x = static_cast<float>(T::GemLandings[g][0]);
            const float landY = static_cast<float>(T::GemLandings[g][1]);
            if (!falling) {
                DrawPicture(T::PicGem + g, x, landY);
                continue;
            }
            const uint32_t offset = T::GemStaggerMs * static_cast<uint32_t>(g);
            // Gem g starts g x GemStaggerMs after the first. This test must come before the
            // subtraction below: the times are unsigned, so a gem not yet due would wrap to a huge
            // elapsed time and appear already landed.
            if (now - drop.start < offset) continue;
            const float h = pictures_[T::PicGem + g] ? static_cast<float>(pictures_[T::PicGem + g]->GetHeight()) : 0.0f;
            const float p = FallProgress(now - drop.start - offset, 1.0f / T::ItemFallMs);
            // Unlike fish and junk, a treasure stops at its landing height. With landY 400 and a
            // height of 60, halfway is 200 - 30 = 170.
            DrawPicture(T::PicGem + g, x, static_cast<float>(static_cast<int>(p * landY - h * (1.0f - p))));
        }
        return;
    }
    // The gems have returned above, so the clamp leaves out the last kind.
    const int t = std::clamp(drop.item, 0, T::TreasureKinds - 2);
    const float x = static_cast<float>(T::TreasureLandings[t][0]);
    const float landY = static_cast<float>(T::TreasureLandings[t][1]);
    if (!falling) {
        DrawPicture(T::PicTreasure + t, x, landY);
        return;
    }
    const float h = pictures_[T::PicTreasure + t] ? static_cast<float>(pictures_[T::PicTreasure + t]->GetHeight()) : 0.0f;
    const float p = FallProgress(now - drop.start, 1.0f / T::ItemFallMs);
    DrawPicture(T::PicTreasure + t, x, static_cast<float>(static_cast<int>(p * landY - h * (1.0f - p))));
}

void VideoSlotMarloch::DrawTreasureFlight(uint32_t now) {
    const MarlochDrop& drop = treasureDrop_;
    if (drop.state != DropIconFlight) return;
    const bool gems = drop.item == T::GemTreasure;
    const int t = std::clamp(drop.item, 0, T::TreasureKinds - 1);
    // The gems share one icon, which sets out from where the last gem landed; other treasures
    // start from their own landing place.
    const float sx = static_cast<float>(gems ? T::GemLandings[T::GemCount - 1][0] : T::TreasureLandings[t][0]);
    const float sy = static_cast<float>(gems ? T::GemLandings[T::GemCount - 1][1] : T::TreasureLandings[t][1]);
    const float p = FallProgress(now - drop.start, 1.0f / T::ItemFallMs);
    // A straight line at even speed: from 400 to 600, a quarter of the time gives 300 + 150 = 450.
    const float x = (1.0f - p) * sx + p * static_cast<float>(T::TreasureIconPlaces[t][0]);
    const float y = (1.0f - p) * sy + p * static_cast<float>(T::TreasureIconPlaces[t][1]);
    DrawPicture(gems ? static_cast<int>(T::PicGemIcon) : T::PicTreasureIcon + t, x, y);
}
