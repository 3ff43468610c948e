// The Ashmeric machine drawn into the recording draw manager with an image for every texture of its
// manifest and scripted movies: the acorn bonus's screen (the boxes, the acorns, the numbers where
// they belong, the pop-ups), what lights on hover and on blink at each stage, the walking creature's
// screen, and the reel screen's overlays.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/VarnixTextArea.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotAshmericTables;

using namespace AshmericTesting;

namespace {

const std::string AshmericGfx = "Downloads10/Ashmeric/Gfx/";
const std::string AshmericBonusGfx = "Downloads10/Ashmeric/Gfx/Bonus/";

// Every movie the machine opens plays 24 scripted frames of 16 x 16 while the guard lives.
struct AshmericScriptedMovies {
    AshmericScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~AshmericScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

struct PixelPoint {
    float x, y;
};

PixelPoint RectCentre(const float (&rect)[4]) {
    return PixelPoint{rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f};
}

// The machine loaded with its manifest's images and scripted movies, 1 credit on 20 lines (T = 20),
// the pointer away from every control.
class AshmericDrawnMachine {
public:
    AshmericDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<AshmericProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Ashmeric/VideoSlotAshmeric.assets"))
            if (name.rfind(AshmericGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
        m_->SetBetAndLines(1, 20);
        m_->PointAway();
    }
    AshmericProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }

    // The bonus opened as the engine opens it on a window of two equation symbols.
    void OpenBonus() {
        m_->SetWindow({std::array<int, 5>{4, E, 6, 9, 5}, std::array<int, 5>{6, 9, 4, 10, 5},
                       std::array<int, 5>{9, 4, 10, E, 6}});
        m_->SetPhase(PhaseBonusGameTriggered);
        m_->OpenBonus();
    }
    void Frames(int n) { driver_.Frame(n); }
    bool FramesUntil(const std::function<bool()>& reached, int frames = 4000) {
        for (int i = 0; i < frames && !reached(); ++i)
            driver_.Frame();
        return reached();
    }
    bool FramesUntilStage(int stage) {
        return FramesUntil([&] { return m_->GetStage() == stage; });
    }
    // One box filled by a click on acorn `acorn` of a deal holding `values`, on to `nextStage`.
    void FillBox(const std::array<int32_t, 5>& values, int acorn, int nextStage) {
        ASSERT_EQ(m_->GetStage(), VideoSlotAshmeric::StagePickAcorn);
        m_->SetAcornValues(values);
        m_->ClickAcorn(acorn);
        ASSERT_TRUE(FramesUntilStage(nextStage));
    }
    // The five boxes filled with 15T, 3T, T, 2 and 5: 850 credits, the choice up.
    void FillAllBoxes() {
        FillBox({60, 300, 80, 200, 100}, 1, VideoSlotAshmeric::StagePickAcorn);
        FillBox({60, 300, 80, 200, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
        FillBox({20, 40, 60, 80, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
        FillBox({1, 2, 3, 1, 1}, 1, VideoSlotAshmeric::StagePickAcorn);
        FillBox({1, 2, 3, 5, 1}, 3, VideoSlotAshmeric::StageTakeOrChange);
    }

    void DrawBonus() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    void DrawWalk() {
        driver_.Draw().BeginFrame();
        m_->DrawExtraFeatureScreen();
    }
    // The quads of one texture drawn since the frame began, in draw order.
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Count(const std::string& texture) const { return static_cast<int>(Quads(texture).size()); }
    int Bonus(const std::string& image) const { return Count(AshmericBonusGfx + image); }
    // The draw order of the first quad of a texture; -1 when not drawn.
    int Order(const std::string& texture) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture);
    }
    // The quads of a text area; none when it is not drawn.
    std::vector<Varnix2DQuad> TextQuads(const VarnixTextArea* area) const {
        return area ? Quads(area->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }

private:
    AshmericScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    AshmericProbe* m_ = nullptr;
};

// A quad centred on a point of the 1024 x 768 screen (half a pixel either way).
::testing::AssertionResult CentredAt(const Varnix2DQuad& quad, PixelPoint p) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float x = r.CentreX() * 1024.0f, y = r.CentreY() * 768.0f;
    if (std::abs(x - p.x) <= 0.5f && std::abs(y - p.y) <= 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred at (" << x << ", " << y << "), not (" << p.x
                                         << ", " << p.y << ")";
}

// The one quad of a text area: its text and its place.
void ExpectTextDrawn(const AshmericDrawnMachine& screen, const VarnixTextArea* area, const std::string& text,
                     PixelPoint at) {
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetText(), text);
    const std::vector<Varnix2DQuad> quads = screen.TextQuads(area);
    ASSERT_EQ(quads.size(), 1u) << text;
    EXPECT_TRUE(CentredAt(quads[0], at)) << text;
}

// The quads of one image, sorted left to right.
std::vector<Varnix2DQuad> LeftToRight(std::vector<Varnix2DQuad> quads) {
    std::sort(quads.begin(), quads.end(), [](const Varnix2DQuad& a, const Varnix2DQuad& b) {
        return ScreenRectOf(a).CentreX() < ScreenRectOf(b).CentreX();
    });
    return quads;
}

} // namespace

// --- the acorn bonus's screen ----------------------------------------------------------------------------

// On opening: the background, the pick prompt, five empty boxes showing 0 at their places, five acorns
// with their numbers hidden, the running result 0 under the formula; no pop-up and nothing lit.
TEST(VideoSlotAshmericDrawingTest, TheBonusOpensOnEmptyBoxesFiveAcornsAndThePrompt) {
    AshmericDrawnMachine screen;
    screen.OpenBonus();
    screen.Frames(1);
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> background = screen.Quads(AshmericBonusGfx + "BonusScreenBG.jpg");
    ASSERT_EQ(background.size(), 1u);
    EXPECT_TRUE(CentredAt(background[0], {512.0f, 384.0f}));
    const std::vector<Varnix2DQuad> prompt = screen.Quads("PickAcornBonusBink");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_TRUE(CentredAt(prompt[0], {512.0f, 260.5f}));
    const std::vector<Varnix2DQuad> acorns = LeftToRight(screen.Quads(AshmericBonusGfx + "Acorn.png"));
    ASSERT_EQ(acorns.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(CentredAt(acorns[static_cast<size_t>(i)], RectCentre(T::AcornRects[i])));
        EXPECT_TRUE(screen.TextQuads(screen.M().AcornText(i)).empty()) << "acorn " << i << "'s number is hidden";
    }
    for (int box = 0; box < 5; ++box)
        ExpectTextDrawn(screen, screen.M().FormulaText(box), "0", RectCentre(T::FormulaTextRects[box]));
    ExpectTextDrawn(screen, screen.M().TotalText(), "0", RectCentre(T::TotalTextRect));
    for (const char* image : {"TakeCreditsPopup.png", "CongratsPopup.png", "SelectABox.png", "FormulaBoxMO.png",
                              "TakeCreditsMO.png", "ChangeNumberMO.png", "AcornMO.png"})
        EXPECT_EQ(screen.Bonus(image), 0) << image;
    EXPECT_TRUE(screen.TextQuads(screen.M().PopupWinText()).empty());
    // The boxes lie under the acorns and their numbers, the running result over them.
    EXPECT_LT(screen.Order(screen.M().FormulaText(4)->GetTextureName()), screen.Order(AshmericBonusGfx + "Acorn.png"));
    EXPECT_GT(screen.Order(screen.M().TotalText()->GetTextureName()), screen.Order(AshmericBonusGfx + "Acorn.png"));
}

// A pick: the picked number lands on its box, the other acorns show what they held at their places,
// the box and the running result show the number; filled, the boxes read 15T, 3T, T, 2, 5 and the
// result 850, with the choice's pop-up; taken, the congratulations show 850 as they fade in.
TEST(VideoSlotAshmericDrawingTest, EachNumberIsDrawnInItsBoxAndTheResultUnderTheFormula) {
    AshmericDrawnMachine screen;
    AshmericProbe& m = screen.M();
    screen.OpenBonus();
    m.SetAcornValues({60, 300, 80, 200, 100});
    m.ClickAcorn(1);
    ASSERT_TRUE(screen.FramesUntilStage(VideoSlotAshmeric::StageFillFormula));
    screen.Frames(20); // the revealed numbers fading in
    ASSERT_EQ(m.GetStage(), VideoSlotAshmeric::StageFillFormula);
    screen.DrawBonus();
    ExpectTextDrawn(screen, m.FormulaText(0), "300", RectCentre(T::FormulaTextRects[0]));
    ExpectTextDrawn(screen, m.AcornText(1), "300", RectCentre(T::FormulaTextRects[0]));
    const std::array<const char*, 5> held{"60", "300", "80", "200", "100"};
    for (int i : {0, 2, 3, 4})
        ExpectTextDrawn(screen, m.AcornText(i), held[static_cast<size_t>(i)], RectCentre(T::AcornNumberRects[i]));
    ExpectTextDrawn(screen, m.TotalText(), "300", RectCentre(T::TotalTextRect));
    for (int box = 1; box < 5; ++box)
        ExpectTextDrawn(screen, m.FormulaText(box), "0", RectCentre(T::FormulaTextRects[box]));

    ASSERT_TRUE(screen.FramesUntilStage(VideoSlotAshmeric::StagePickAcorn));
    screen.FillBox({60, 300, 80, 200, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
    screen.FillBox({20, 40, 60, 80, 100}, 0, VideoSlotAshmeric::StagePickAcorn);
    screen.FillBox({1, 2, 3, 1, 1}, 1, VideoSlotAshmeric::StagePickAcorn);
    screen.FillBox({1, 2, 3, 5, 1}, 3, VideoSlotAshmeric::StageTakeOrChange);
    screen.Frames(40); // the pop-up fades in
    screen.DrawBonus();
    const std::array<const char*, 5> boxes{"300", "60", "20", "2", "5"};
    for (int box = 0; box < 5; ++box)
        ExpectTextDrawn(screen, m.FormulaText(box), boxes[static_cast<size_t>(box)],
                        RectCentre(T::FormulaTextRects[box]));
    ExpectTextDrawn(screen, m.TotalText(), "850", RectCentre(T::TotalTextRect));
    const std::vector<Varnix2DQuad> popup = screen.Quads(AshmericBonusGfx + "TakeCreditsPopup.png");
    ASSERT_EQ(popup.size(), 1u);
    EXPECT_TRUE(CentredAt(popup[0], {512.0f, 320.0f}));
    EXPECT_EQ(screen.Count("PickAcornBonusBink"), 0) << "the prompt belongs to the picks";
    EXPECT_TRUE(screen.TextQuads(m.PopupWinText()).empty());

    m.ClickTake();
    screen.Frames(10);
    screen.DrawBonus();
    const float fading = m.CongratsPopup().GetAlpha();
    ASSERT_GT(fading, 0.0f);
    ASSERT_LT(fading, 1.0f);
    const std::vector<Varnix2DQuad> congrats = screen.Quads(AshmericBonusGfx + "CongratsPopup.png");
    ASSERT_EQ(congrats.size(), 1u);
    EXPECT_TRUE(CentredAt(congrats[0], {512.0f, 312.5f}));
    ExpectTextDrawn(screen, m.PopupWinText(), "850", RectCentre(T::PopupWinTextRect));
    EXPECT_FLOAT_EQ(screen.TextQuads(m.PopupWinText())[0].alpha, fading) << "the win fades in with its pop-up";
    EXPECT_GT(screen.Order(m.PopupWinText()->GetTextureName()), screen.Order(AshmericBonusGfx + "CongratsPopup.png"));
}

// Picking: while no acorn is under the pointer every acorn blinks to its lit image and back every
// 750 ms; the one under the pointer alone is lit (with the mouse-over sound) and nothing blinks.
TEST(VideoSlotAshmericDrawingTest, TheAcornsBlinkUntilOneIsUnderThePointerWhichAloneIsLit) {
    AshmericDrawnMachine screen;
    AshmericProbe& m = screen.M();
    screen.OpenBonus();
    screen.Frames(1);
    ASSERT_FALSE(m.IsBlinkOn());
    ASSERT_TRUE(screen.FramesUntil([&] { return m.IsBlinkOn(); }, 60));
    screen.DrawBonus();
    EXPECT_EQ(screen.Bonus("AcornMO.png"), 5);
    EXPECT_EQ(screen.Bonus("Acorn.png"), 0);
    ASSERT_TRUE(screen.FramesUntil([&] { return !m.IsBlinkOn(); }, 60));
    screen.DrawBonus();
    EXPECT_EQ(screen.Bonus("Acorn.png"), 5);

    m.ClearLastSound();
    m.PointAtRect(T::AcornRects[2]);
    screen.Frames(1);
    EXPECT_EQ(m.GetHoveredAcorn(), 2);
    EXPECT_EQ(m.GetLastPlayedSound(), "Bonus/HaspinMouseOver.ogg");
    screen.Frames(150); // well past two blinks
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> lit = screen.Quads(AshmericBonusGfx + "AcornMO.png");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_TRUE(CentredAt(lit[0], RectCentre(T::AcornRects[2])));
    EXPECT_EQ(screen.Bonus("Acorn.png"), 4);

    m.PointAway();
    screen.Frames(1);
    EXPECT_EQ(m.GetHoveredAcorn(), -1);
    screen.DrawBonus();
    EXPECT_EQ(screen.Bonus("Acorn.png"), 5);
    EXPECT_EQ(screen.Bonus("AcornMO.png"), 0);
}

// The choice: both buttons blink lit (with the pop-up's alpha) while neither is under the pointer; the
// one under it alone is lit. After Change Number the prompt shows, the five boxes blink lit over their
// numbers, the box under the pointer alone is lit; choosing it empties it and the result is redrawn.
TEST(VideoSlotAshmericDrawingTest, TheButtonsAndThenTheBoxesBlinkLitUntilOneIsUnderThePointer) {
    AshmericDrawnMachine screen;
    AshmericProbe& m = screen.M();
    screen.OpenBonus();
    screen.FillAllBoxes();
    ASSERT_TRUE(screen.FramesUntil([&] { return m.IsBlinkOn(); }, 60));
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> take = screen.Quads(AshmericBonusGfx + "TakeCreditsMO.png");
    const std::vector<Varnix2DQuad> change = screen.Quads(AshmericBonusGfx + "ChangeNumberMO.png");
    ASSERT_EQ(take.size(), 1u);
    ASSERT_EQ(change.size(), 1u);
    EXPECT_TRUE(CentredAt(take[0], RectCentre(T::TakeCreditsRect)));
    EXPECT_TRUE(CentredAt(change[0], RectCentre(T::ChangeNumberRect)));
    EXPECT_FLOAT_EQ(take[0].alpha, m.TakePopup().GetAlpha());
    EXPECT_GT(screen.Order(AshmericBonusGfx + "TakeCreditsMO.png"), screen.Order(AshmericBonusGfx + "TakeCreditsPopup.png"));

    struct Hover {
        const float (&rect)[4];
        const char* lit;
        const char* unlit;
    };
    for (const Hover& h : {Hover{T::ChangeNumberRect, "ChangeNumberMO.png", "TakeCreditsMO.png"},
                           Hover{T::TakeCreditsRect, "TakeCreditsMO.png", "ChangeNumberMO.png"}}) {
        SCOPED_TRACE(h.lit);
        m.PointAway();
        screen.Frames(1);
        m.ClearLastSound();
        m.PointAtRect(h.rect);
        screen.Frames(1);
        EXPECT_EQ(m.GetLastPlayedSound(), "Bonus/HaspinMouseOver.ogg");
        screen.Frames(150);
        screen.DrawBonus();
        EXPECT_EQ(screen.Bonus(h.lit), 1);
        EXPECT_EQ(screen.Bonus(h.unlit), 0);
    }

    m.PointAway();
    screen.Frames(1);
    m.ClickChange();
    ASSERT_EQ(m.GetStage(), VideoSlotAshmeric::StageChooseBox);
    screen.Frames(40);
    ASSERT_TRUE(screen.FramesUntil([&] { return m.IsBlinkOn(); }, 60));
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> prompt = screen.Quads(AshmericBonusGfx + "SelectABox.png");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_TRUE(CentredAt(prompt[0], {512.0f, 260.5f}));
    const std::vector<Varnix2DQuad> boxes = LeftToRight(screen.Quads(AshmericBonusGfx + "FormulaBoxMO.png"));
    ASSERT_EQ(boxes.size(), 5u);
    for (int box = 0; box < 5; ++box)
        EXPECT_TRUE(CentredAt(boxes[static_cast<size_t>(box)], RectCentre(T::FormulaBoxRects[box])));
    EXPECT_EQ(screen.TextQuads(m.FormulaText(3)).size(), 1u) << "the numbers stay drawn under the lit boxes";
    EXPECT_EQ(screen.Bonus("Acorn.png"), 5) << "the deal of 1s waits, hidden";
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(screen.TextQuads(m.AcornText(i)).empty());
    ASSERT_TRUE(screen.FramesUntil([&] { return !m.IsBlinkOn(); }, 60));
    screen.DrawBonus();
    EXPECT_EQ(screen.Bonus("FormulaBoxMO.png"), 0);

    m.ClearLastSound();
    m.PointAtRect(T::FormulaBoxRects[3]);
    screen.Frames(1);
    EXPECT_EQ(m.GetCurrentBox(), 3);
    EXPECT_EQ(m.GetLastPlayedSound(), "Bonus/HaspinMouseOver.ogg");
    screen.Frames(150);
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> one = screen.Quads(AshmericBonusGfx + "FormulaBoxMO.png");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(CentredAt(one[0], RectCentre(T::FormulaBoxRects[3])));

    m.ClickBox(3);
    ASSERT_EQ(m.GetStage(), VideoSlotAshmeric::StagePickAcorn);
    screen.Frames(1);
    screen.DrawBonus();
    ExpectTextDrawn(screen, m.FormulaText(3), "0", RectCentre(T::FormulaTextRects[3]));
    ExpectTextDrawn(screen, m.TotalText(), "1700", RectCentre(T::TotalTextRect)); // (300 + 60 - 20) x 5
    EXPECT_EQ(screen.Count("PickAcornBonusBink"), 1);
    EXPECT_EQ(screen.Bonus("FormulaBoxMO.png"), 0);
}

// --- the walking creature's screen ----------------------------------------------------------------------

// The creature enters off screen on the side of its direction, mirrored when it comes from the right,
// on the row's path (row 2 walks at 237 px), drawn over the reels' overlay and under the trees. At the
// touch it shows the low touch movie; then every marked cell's transition shows at its cell and no
// other; when all is over the cells are wild and the reels are back.
TEST(VideoSlotAshmericDrawingTest, TheCreatureWalksBetweenTheOverlayAndTheTreesAndTheMarkedCellsTurn) {
    AshmericDrawnMachine screen;
    AshmericProbe& m = screen.M();
    // Gnomes in row 2 of reel 2 and rows 1 and 3 of reel 5; the other cells hold no Gnome.
    const AshmericProbe::Window window{std::array<int, 5>{A, 5, 6, 7, 4}, std::array<int, 5>{9, 4, 10, 3, 5},
                                       std::array<int, 5>{6, 7, 9, 10, 4}};
    const std::set<int> gnomeCells{1 * 6 + 2, 4 * 6 + 1, 4 * 6 + 3};
    m.SetInFreeSpins(true);
    m.SetFreeSpinsLeft(0);
    std::set<int> directions;
    for (int tries = 0; tries < 64 && !(directions.size() == 2 && m.GetWalkRow() == 2); ++tries) {
        m.SetWindow(window);
        m.StartWalkOn(4);
        directions.insert(m.GetWalkDirection());
        screen.DrawWalk();
        const std::vector<Varnix2DQuad> creature = screen.Quads("OmmelinWalkCycleBINK");
        ASSERT_EQ(creature.size(), 1u);
        const QuadScreenRect r = ScreenRectOf(creature[0]);
        const float startX = m.GetWalkDirection() == 1 ? -180.5f : 1204.5f;
        EXPECT_NEAR(r.CentreX() * 1024.0f, startX, 0.5f);
        EXPECT_NEAR(r.CentreY() * 768.0f, m.GetWalkRow() == 3 ? 352.0f : 237.0f, 0.5f);
        const QuadUv uv = UvOf(creature[0]);
        EXPECT_EQ(uv.uLeft > uv.uRight, m.GetWalkDirection() == 0) << "mirrored when it comes from the right";
        EXPECT_GT(screen.Order("OmmelinWalkCycleBINK"), screen.Order(AshmericGfx + "ReelsOverlay.png"));
        EXPECT_LT(screen.Order("OmmelinWalkCycleBINK"), screen.Order(AshmericGfx + "TreesOverlay.png"));
        for (int n = 0; n < VideoSlotAshmeric::TransitionCount; ++n)
            EXPECT_EQ(screen.Count("WildTransition" + std::to_string(n)), 0) << "nothing turns before the touch";
    }
    ASSERT_EQ(directions.size(), 2u);
    ASSERT_EQ(m.GetWalkRow(), 2);
    ASSERT_EQ(m.GetWalkReel(), 1);

    ASSERT_TRUE(screen.FramesUntil([&] { return m.GetStage() == VideoSlotAshmeric::StageTouch; }, 2000));
    screen.DrawWalk();
    EXPECT_EQ(screen.Count("OmmelinTouchSymbolLowBINK"), 1) << "row 2 touches low";
    EXPECT_EQ(screen.Count("OmmelinWalkCycleBINK"), 0);
    ASSERT_TRUE(screen.FramesUntil([&] { return m.IsTouched(); }, 200));
    screen.Frames(10); // the transitions fading in
    screen.DrawWalk();
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 6; ++cell) {
            const int n = reel * 6 + cell;
            const std::vector<Varnix2DQuad> t = screen.Quads("WildTransition" + std::to_string(n));
            ASSERT_EQ(t.size(), gnomeCells.count(n)) << reel << " " << cell;
            if (t.empty()) continue;
            const VarnixPoint c = m.GetLayout().cellCentres[reel][cell];
            EXPECT_TRUE(CentredAt(t[0], {c.x * 1024.0f, c.y * 768.0f}));
            EXPECT_GT(screen.Order(t[0].textureName), screen.Order(AshmericGfx + "Symbols/Gnome.png"));
            EXPECT_LT(screen.Order(t[0].textureName), screen.Order(AshmericGfx + "ReelsOverlay.png"));
        }
    ASSERT_TRUE(screen.FramesUntil([&] { return m.GetStage() == VideoSlotAshmeric::StageIdle; }, 4000));
    EXPECT_EQ(m.ScreenNow(), ScreenReels);
    EXPECT_EQ(m.CellSymbol(1, 2), W);
    EXPECT_EQ(m.CellSymbol(4, 1), W);
    EXPECT_EQ(m.CellSymbol(4, 3), W);
}

// --- the reel screen's overlays ---------------------------------------------------------------------------

// The Wand's animation is not drawn with the other symbols' but above the reels' overlay, on the cell
// animating it; the logo stands above the reels; the trees are drawn in front.
TEST(VideoSlotAshmericDrawingTest, TheWandAnimatesAboveTheReelsOverlayWithTheLogoAndTheTreesInFront) {
    AshmericDrawnMachine screen;
    AshmericProbe& m = screen.M();
    m.SetWindow({std::array<int, 5>{4, 5, 6, 7, 9}, std::array<int, 5>{10, 3, 10, 5, 6},
                 std::array<int, 5>{7, 9, 4, 10, 3}});
    m.SetAllCellStates(CellShown);
    m.SetCellState(2, 2, CellAnimated); // the Wand in row 2 of reel 3 animates; the one in reel 1 does not
    screen.Driver().Draw().BeginFrame();
    m.DrawSymbolAnimation(T::SymbolWand, 2, 2);
    EXPECT_EQ(screen.Count(T::SymbolMovieTextures[T::SymbolWand]), 0);
    m.DrawSymbolAnimation(T::SymbolButterfly, 1, 2);
    EXPECT_EQ(screen.Count(T::SymbolMovieTextures[T::SymbolButterfly]), 1) << "the other symbols' are the engine's";

    screen.Driver().Draw().BeginFrame();
    m.DrawReelOverlay();
    m.DrawForeground();
    const std::vector<Varnix2DQuad> overlay = screen.Quads(AshmericGfx + "ReelsOverlay.png");
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_TRUE(CentredAt(overlay[0], {512.0f, 0.307943f * 768.0f}));
    const std::vector<Varnix2DQuad> wand = screen.Quads(T::SymbolMovieTextures[T::SymbolWand]);
    ASSERT_EQ(wand.size(), 1u);
    const VarnixPoint c = m.GetLayout().cellCentres[2][2];
    EXPECT_TRUE(CentredAt(wand[0], {c.x * 1024.0f, c.y * 768.0f}));
    EXPECT_GT(screen.Order(T::SymbolMovieTextures[T::SymbolWand]), screen.Order(AshmericGfx + "ReelsOverlay.png"));
    const std::vector<Varnix2DQuad> logo = screen.Quads(AshmericGfx + "Logo1.png");
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_TRUE(CentredAt(logo[0], {512.0f, 0.0371094f * 768.0f}));
    const std::vector<Varnix2DQuad> trees = screen.Quads(AshmericGfx + "TreesOverlay.png");
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_TRUE(CentredAt(trees[0], {512.0f, 0.303385f * 768.0f}));
    EXPECT_GT(screen.Order(AshmericGfx + "TreesOverlay.png"), screen.Order(T::SymbolMovieTextures[T::SymbolWand]));
}
