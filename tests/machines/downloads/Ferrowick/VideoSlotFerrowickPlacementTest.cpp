// Where the Ferrowick bonus screen puts things, against the field's own tables typed in here: the cans
// at their places (flipped when mirrored), the raccoon's jump from the ground along its arc with its turn,
// its landing on the picked can, ducking, jumping out facing the other way, rising, the game-over and
// run-away movies, the flying prize and its pop-up from the searched can, and the Hot Dog key's rows,
// highlight and diamond. Images are 8 x 8, movies 24 frames of 16 x 16; a frame every 5 ms.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace FerrowickTesting;

namespace {

// A point of the 1024 x 768 screen.
struct FerrowickPixel {
    float x, y;
};

const FerrowickPixel CanAt[15] = {{416.5f, 505.5f}, {261, 525.5f}, {654, 529.5f},    {95, 554},     {903.5f, 522},
                                  {513.5f, 556.5f}, {383, 603.5f}, {818.5f, 594.5f}, {210.5f, 622}, {727.5f, 626.5f},
                                  {958, 626.5f},    {71, 671.5f},  {340, 702},       {585.5f, 674}, {819, 729.5f}};
// By jump kind: the landing movie, the jump's end point and the jump-out movie (all from the can).
const FerrowickPixel LandingOffset[3] = {{40, -181}, {35, -186}, {45, -146}};
const FerrowickPixel JumpEndOffset[3] = {{40, -181}, {50, -192}, {65, -153}};
const FerrowickPixel JumpOutOffset[3] = {{-15, -155}, {-50, -174}, {-19, -149}};
const FerrowickPixel RaccoonStart{-135, 678};
const FerrowickPixel DuckOffset{4, -117};
const FerrowickPixel RiseOffset{4, -117};
const FerrowickPixel GameOverOffset{-7, -155};
const FerrowickPixel RunOffset{-295, -163};
const FerrowickPixel SkunkOffset{-10, -166};
const FerrowickPixel PrizeStartOffset{0, -79};
const FerrowickPixel FlyingEndOffset{84, 95};
const FerrowickPixel PopupTarget{922.5f, 34.5f};
const float KeyRowTop[10] = {41.5f, 77.5f, 111.5f, 146.5f, 181.5f, 215.5f, 251.5f, 285.5f, 320.5f, 354.5f};

std::string FieldArt(const std::string& name) {
    return VideoSlotFerrowick::BonusImage(name);
}
std::string JumpMovie(int kind) {
    return "Jump" + std::to_string(kind + 1) + "Bink";
}
std::string LandingMovie(int kind) {
    return "Jump" + std::to_string(kind + 1) + "InBink";
}
std::string JumpOutMovie(int kind) {
    return "Jump" + std::to_string(kind + 1) + "OutBink";
}

// Every movie the machine opens plays 24 scripted frames of 16 x 16 while the guard lives.
struct FerrowickScriptedMovies {
    FerrowickScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~FerrowickScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

FerrowickPixel CentreOf(const Varnix2DQuad& quad) {
    const QuadScreenRect r = ScreenRectOf(quad);
    return FerrowickPixel{r.CentreX() * 1024.0f, r.CentreY() * 768.0f};
}

// The quad's turn in degrees, clockwise on screen: the direction of its top edge in pixels.
float TurnOf(const Varnix2DQuad& quad) {
    const float* left = quad.positions[Varnix2DCornerTopLeft];
    const float* right = quad.positions[Varnix2DCornerTopRight];
    const double dx = (right[0] - left[0]) * 512.0;
    const double dy = -(right[1] - left[1]) * 384.0;
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / 3.14159265358979);
}

bool Flipped(const Varnix2DQuad& quad) {
    const QuadUv uv = UvOf(quad);
    return uv.uLeft > uv.uRight;
}

// A jump from one point to another at a speed in screen widths a second: its length in ms.
uint32_t JumpMs(FerrowickPixel from, FerrowickPixel to, double speed) {
    const double dx = (to.x - from.x) / 1024.0, dy = (to.y - from.y) / 768.0;
    return static_cast<uint32_t>(std::sqrt(dx * dx + dy * dy) * 1000.0 / speed);
}

// The point of an arc `p` of the way from one point to another, lifted by `arc` screen heights at its top.
FerrowickPixel OnArc(FerrowickPixel from, FerrowickPixel to, double arc, double p) {
    const double u = 2.0 * p - 1.0;
    return FerrowickPixel{static_cast<float>(from.x + (to.x - from.x) * p),
                          static_cast<float>(from.y + (to.y - from.y) * p - arc * 768.0 * (1.0 - u * u))};
}

// The Ferrowick machine loaded with its manifest's pictures and scripted movies, drawing every frame.
class FerrowickField {
public:
    explicit FerrowickField(const FerrowickProbe::Window& window, uint32_t seed = 12345) : driver_(Seeded(seed)) {
        m_ = driver_.Start<FerrowickProbe>();
        AddManifestImages(driver_);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("100"));
        m_->SetBetAndLines(1, 20);
        m_->SetWindow(window);
        EXPECT_TRUE(m_->CheckBonusGameTrigger());
        m_->EnterBonusGameNow();
        driver_.Frame();
    }
    FerrowickProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    void Frame() { driver_.Frame(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    bool Drawn(const std::string& texture) const { return !Quads(texture).empty(); }
    // Frames until a texture is drawn; false when it never is.
    bool FramesUntilDrawn(const std::string& texture, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (Drawn(texture)) return true;
            Frame();
        }
        return Drawn(texture);
    }
    std::vector<Varnix2DQuad> TextQuads(const VarnixTextArea* area) const {
        return area ? Quads(area->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }

private:
    static HeadlessMachineDriver::Options Seeded(uint32_t seed) {
        HeadlessMachineDriver::Options o = HeadlessOptions::Drawn().FrameMs(5);
        o.seed = seed;
        return o;
    }
    FerrowickScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    FerrowickProbe* m_ = nullptr;
};

::testing::AssertionResult At(const Varnix2DQuad& quad, FerrowickPixel p, float tolerance = 0.75f) {
    const FerrowickPixel c = CentreOf(quad);
    if (std::abs(c.x - p.x) <= tolerance && std::abs(c.y - p.y) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred on (" << c.x << ", " << c.y << "), not ("
                                         << p.x << ", " << p.y << ")";
}

// The one quad of a texture, centred on a point, flipped or not.
void ExpectOneAt(const FerrowickField& field, const std::string& texture, FerrowickPixel at, bool flipped) {
    const std::vector<Varnix2DQuad> quads = field.Quads(texture);
    ASSERT_EQ(quads.size(), 1u) << texture;
    EXPECT_TRUE(At(quads[0], at));
    EXPECT_EQ(Flipped(quads[0]), flipped) << texture;
}

FerrowickPixel Plus(FerrowickPixel can, FerrowickPixel offset, float sign = 1.0f) {
    return FerrowickPixel{can.x + sign * offset.x, can.y + offset.y};
}

// Frames through a jump drawn with the movie of `kind`, from its first frame (progress 0 at `t0`): the
// raccoon on the arc, flipped when mirrored, turned 50 degrees one way for the first 45 % of the jump and
// the other way once the turn of 15 % of the jump has run (never for kind 2). Returns the frames seen.
int FollowJump(FerrowickField& field, int kind, bool mirrored, FerrowickPixel from, FerrowickPixel to, double speed,
               double arc, uint32_t t0) {
    const uint32_t ms = JumpMs(from, to, speed);
    const float before = kind == 2 ? 0.0f : (mirrored ? -50.0f : 50.0f);
    int frames = 0;
    bool sawTop = false, sawTurnedBack = false;
    while (field.Drawn(JumpMovie(kind)) && frames < 4000) {
        const std::vector<Varnix2DQuad> quads = field.Quads(JumpMovie(kind));
        EXPECT_EQ(quads.size(), 1u);
        const double p = std::min(1.0, static_cast<double>(timeGetTime() - t0) / ms);
        const FerrowickPixel expected = OnArc(from, to, arc, p);
        EXPECT_TRUE(At(quads[0], expected, 1.0f)) << "progress " << p;
        EXPECT_EQ(Flipped(quads[0]), mirrored);
        const float turn = TurnOf(quads[0]);
        if (p < 0.45) {
            EXPECT_NEAR(turn, before, 0.5f) << "progress " << p;
        }
        if (p >= 0.61) {
            EXPECT_NEAR(turn, -before, 0.5f) << "progress " << p;
            sawTurnedBack = true;
        }
        if (std::abs(p - 0.5) < 0.01) {
            // At the top of the arc: `arc` screen heights above the straight line.
            EXPECT_NEAR(CentreOf(quads[0]).y, from.y + (to.y - from.y) * p - arc * 768.0, 1.0);
            sawTop = true;
        }
        ++frames;
        field.Frame();
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawTurnedBack);
    return frames;
}

} // namespace

TEST(VideoSlotFerrowickPlacementTest, TheCansAndThePicturesOfTheFieldStandAtTheirPlaces) {
    FerrowickField field(TrashTrigger);
    FerrowickProbe& m = field.M();
    ExpectOneAt(field, FieldArt("TrashBonus/Background.jpg"), {512, 384}, false);
    ExpectOneAt(field, FieldArt("TrashBonus/BonusAmount.png"), {709.5f, 34}, false);
    ExpectOneAt(field, FieldArt("TrashBonus/TrashKey.png"), {63.5f, 199.5f}, false);
    ExpectOneAt(field, FieldArt("TrashBonus/TrashInstructions.png"), {527.5f, 321}, false);
    m.ClickNowhere();
    SetMousePosition(512.0f / 1024.0f, 2.0f / 768.0f);
    field.Frame();
    ASSERT_EQ(m.GetBonusState(), F_::TrashCanChoose);
    if (m.GetPromptChoice() == 0)
        ExpectOneAt(field, FieldArt("ChooseATrashCan.png"), {513, 734.5f}, false);
    else
        ExpectOneAt(field, FieldArt("PickATrashCan.png"), {509, 736}, false);
    // The cans in index order, each at its place, flipped when mirrored.
    std::vector<Varnix2DQuad> cans;
    for (const Varnix2DQuad& quad : field.Driver().Draw().GetQuads())
        if (quad.textureName.find("TrashCans/Can") != std::string::npos) cans.push_back(quad);
    ASSERT_EQ(cans.size(), 15u);
    int mirrored = 0;
    for (int i = 0; i < 15; ++i) {
        const std::string look = FieldArt("TrashCans/Can" + std::to_string(m.GetCan(i).look + 1) + ".png");
        EXPECT_EQ(cans[static_cast<size_t>(i)].textureName, look) << "can " << i;
        EXPECT_TRUE(At(cans[static_cast<size_t>(i)], CanAt[i])) << "can " << i;
        EXPECT_EQ(Flipped(cans[static_cast<size_t>(i)]), m.GetCan(i).mirrored != 0) << "can " << i;
        mirrored += m.GetCan(i).mirrored != 0;
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 15);
}

namespace {

// The raccoon's first two jumps of a Trash Can round dealt from `seed`: from the ground to can 2, then on to
// can 1. `kinds` receives the two jump kinds drawn.
void FollowTwoJumps(uint32_t seed, int kinds[2]) {
    FerrowickField field(TrashTrigger, seed);
    FerrowickProbe& m = field.M();
    FillTrash(&m, {{}, {7}, {7}});
    m.ClickNowhere();
    field.Frame();
    for (int movie : {0, 1, 2})
        EXPECT_FALSE(field.Drawn(JumpMovie(movie))) << "no raccoon before the first pick";

    // From the ground at (-135, 678) to can 2, to its right: mirrored. 789 pixels across: the fastest band.
    m.ClickCan(2);
    const uint32_t t0 = timeGetTime();
    const int kind = m.GetRaccoon().jumpKind;
    kinds[0] = kind;
    ASSERT_EQ(m.GetRaccoon().animation, F_::RaccoonJump);
    const FerrowickPixel end = Plus(CanAt[2], JumpEndOffset[kind], -1.0f);
    field.Frame();
    EXPECT_GT(FollowJump(field, kind, true, RaccoonStart, end, 0.55, 0.55, t0), 100);
    // Landed: the landing movie of its kind over can 2, the offset's x taken away as it is mirrored.
    ExpectOneAt(field, LandingMovie(kind), Plus(CanAt[2], LandingOffset[kind], -1.0f), true);
    // Out of the can: rising and then sitting on it, the offset's x added as it is mirrored.
    ASSERT_TRUE(field.FramesUntilDrawn("RaccoonUpBink"));
    ExpectOneAt(field, "RaccoonUpBink", Plus(CanAt[2], RiseOffset, 1.0f), true);
    FramesUntilRest(field.Driver(), &m);
    ASSERT_EQ(m.GetRaccoon().animation, F_::RaccoonOnCan);
    ExpectOneAt(field, "RaccoonUpBink", Plus(CanAt[2], RiseOffset, 1.0f), true);

    // On to can 1, to the left: it ducks still mirrored, then jumps out facing left.
    m.ClickCan(1);
    field.Frame();
    ExpectOneAt(field, "RaccoonDownBink", Plus(CanAt[2], DuckOffset, 1.0f), true);
    for (int i = 0; i < 4000 && m.GetRaccoon().animation != F_::RaccoonJumpOut; ++i)
        field.Frame();
    ASSERT_EQ(m.GetRaccoon().animation, F_::RaccoonJumpOut);
    const int second = m.GetRaccoon().jumpKind;
    kinds[1] = second;
    const FerrowickPixel out = Plus(CanAt[2], JumpOutOffset[second], 1.0f);
    ExpectOneAt(field, JumpOutMovie(second), out, false);
    ASSERT_TRUE(field.FramesUntilDrawn(JumpMovie(second)));
    const uint32_t t1 = timeGetTime();
    // About 340 to 380 pixels across whatever the kind: the second band, 0.45 for both.
    const FerrowickPixel end1 = Plus(CanAt[1], JumpEndOffset[second], 1.0f);
    EXPECT_GT(FollowJump(field, second, false, out, end1, 0.45, 0.45, t1), 50);
    ExpectOneAt(field, LandingMovie(second), Plus(CanAt[1], LandingOffset[second], 1.0f), false);
    ASSERT_TRUE(field.FramesUntilDrawn("RaccoonUpBink"));
    ExpectOneAt(field, "RaccoonUpBink", Plus(CanAt[1], RiseOffset, -1.0f), false);
}

} // namespace

TEST(VideoSlotFerrowickPlacementTest, TheRaccoonJumpsAlongItsArcLandsOnThePickedCanAndFacesEachWay) {
    // Seeds one after another until each of the three jump kinds has been seen in both jumps.
    bool seen[2][3] = {};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        int kinds[2] = {-1, -1};
        SCOPED_TRACE("seed " + std::to_string(seed));
        FollowTwoJumps(seed, kinds);
        if (HasFatalFailure() || kinds[0] < 0 || kinds[1] < 0) return;
        seen[0][kinds[0]] = seen[1][kinds[1]] = true;
        bool all = true;
        for (const auto& jump : seen)
            for (bool kind : jump)
                all = all && kind;
        if (all) break;
    }
    for (int jump = 0; jump < 2; ++jump)
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_TRUE(seen[jump][kind]) << "jump " << jump << " kind " << kind;
}

TEST(VideoSlotFerrowickPlacementTest, TheGameOverAndRunAwayMoviesStandByTheirCanUnflipped) {
    {
        FerrowickField field(TrashTrigger);
        FerrowickProbe& m = field.M();
        FillTrash(&m, {});
        PickCans(field.Driver(), &m, {3});
        m.ClickCan(4);
        ASSERT_TRUE(field.FramesUntilDrawn("RaccoonGameOverBink"));
        ASSERT_EQ(m.GetRaccoon().mirrored, 1);
        ExpectOneAt(field, "RaccoonGameOverBink", Plus(CanAt[4], GameOverOffset), false);
    }
    {
        FerrowickField field(HotDogTrigger);
        FerrowickProbe& m = field.M();
        FillHotDogs(&m, {{}, {Diamond}, {Dog}, {}, {}, {}, {}, {}, {}, {Skunk}});
        m.ClickNowhere();
        m.ClickCan(9);
        ASSERT_TRUE(field.FramesUntilDrawn("RaccoonRunBink"));
        ASSERT_EQ(m.GetRaccoon().mirrored, 1);
        ExpectOneAt(field, "RaccoonRunBink", Plus(CanAt[9], RunOffset), false);
        ASSERT_TRUE(field.FramesUntilDrawn("SkunkBink"));
        ExpectOneAt(field, "SkunkBink", Plus(CanAt[9], SkunkOffset), false);
    }
}

TEST(VideoSlotFerrowickPlacementTest, APrizeFliesFromTheSearchedCanAndItsPopUpRisesToTheAmountBox) {
    FerrowickField field(TrashTrigger);
    FerrowickProbe& m = field.M();
    FillTrash(&m, {{}, {}, {}, {}, {}, {0}});
    m.ClickNowhere();
    m.ClickCan(5);
    const std::string bag = FieldArt("TrashBonus/MoneyBag.png");
    ASSERT_TRUE(field.FramesUntilDrawn(bag));
    const uint32_t thrown = timeGetTime();
    const FerrowickPixel from = Plus(CanAt[5], PrizeStartOffset), to = Plus(CanAt[5], FlyingEndOffset);
    // Drawn right after can 5, under the cans after it.
    const std::vector<Varnix2DQuad>& drawn = field.Driver().Draw().GetQuads();
    int canFive = -1, bagAt = DrawOrderOfTexture(drawn, bag), canSix = -1;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].textureName.find("TrashCans/Can") == std::string::npos) continue;
        if (At(drawn[i], CanAt[5], 5.0f)) canFive = static_cast<int>(i);
        if (At(drawn[i], CanAt[6])) canSix = static_cast<int>(i);
    }
    EXPECT_EQ(bagAt, canFive + 1);
    EXPECT_LT(bagAt, canSix);
    // The pop-up starts on the prize's start point showing "10:".
    const VarnixTextArea* popup = m.PopupTextArea(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetText(), "10:");
    ASSERT_EQ(field.TextQuads(popup).size(), 1u);
    EXPECT_TRUE(At(field.TextQuads(popup)[0], from));
    // The prize along its arc (a quarter of the screen's height at the top) at 0.35. Once the time is up
    // it is no longer moved: it holds and fades where its last frame in the air left it, that is within
    // one frame's step of the arc's end.
    const uint32_t ms = JumpMs(from, to, 0.35);
    bool sawMiddle = false, sawEnd = false;
    FerrowickPixel last = from;
    double lastP = 0.0;
    while (field.Drawn(bag)) {
        const double p = static_cast<double>(timeGetTime() - thrown) / ms;
        const Varnix2DQuad quad = field.Quads(bag)[0];
        if (p < 1.0) {
            EXPECT_TRUE(At(quad, OnArc(from, to, 0.25, p), 1.0f)) << "progress " << p;
            last = CentreOf(quad);
            lastP = p;
        } else {
            EXPECT_TRUE(At(quad, last, 0.01f)) << "held after arriving";
            sawEnd = true;
        }
        sawMiddle = sawMiddle || std::abs(p - 0.5) < 0.01;
        field.Frame();
    }
    EXPECT_TRUE(sawMiddle);
    EXPECT_TRUE(sawEnd);
    EXPECT_GT(lastP, 1.0 - 5.0 / ms);
    // The pop-up rises to the amount box at 0.55 and fades out there, within one frame's step of
    // (922.5, 34.5) for the same reason.
    const uint32_t rise = JumpMs(from, PopupTarget, 0.55);
    const float stepX = std::abs(PopupTarget.x - from.x) * 5.0f / rise + 0.25f;
    const float stepY = std::abs(PopupTarget.y - from.y) * 5.0f / rise + 0.25f;
    bool sawFadingOut = false;
    for (int i = 0; i < 4000 && m.GetActivePopups() > 0; ++i) {
        if (m.GetPopup(0).fadingOut && !field.TextQuads(popup).empty()) {
            const FerrowickPixel c = CentreOf(field.TextQuads(popup)[0]);
            EXPECT_LE(std::abs(c.x - PopupTarget.x), stepX) << c.x;
            EXPECT_LE(std::abs(c.y - PopupTarget.y), stepY) << c.y;
            sawFadingOut = true;
        }
        field.Frame();
    }
    EXPECT_TRUE(sawFadingOut);
}

TEST(VideoSlotFerrowickPlacementTest, TheHotDogKeyRowsItsHighlightTheDiamondAndAFlyingHotDogStandAtTheirPlaces) {
    FerrowickField field(HotDogTrigger);
    FerrowickProbe& m = field.M();
    ExpectOneAt(field, FieldArt("HotDogBonus/HotDogKey.png"), {63.5f, 199.5f}, false);
    ExpectOneAt(field, FieldArt("HotDogBonus/HotDogInstructions.png"), {527.5f, 321}, false);
    const char* const startTexts[10] = {"40:", "30:", "20:", "15:", "10:", "7:", "5:", "3:", "2:", "1:"};
    for (int row = 0; row < 10; ++row) {
        const VarnixTextArea* key = m.KeyTextArea(row);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->GetText(), startTexts[row]);
        const std::vector<Varnix2DQuad> quads = field.TextQuads(key);
        ASSERT_EQ(quads.size(), 1u) << "row " << row;
        const QuadScreenRect r = ScreenRectOf(quads[0]);
        EXPECT_NEAR(r.x * 1024.0f, 63.5f, 0.5f) << "row " << row;
        EXPECT_NEAR(r.y * 768.0f, KeyRowTop[row], 0.5f) << "row " << row;
        EXPECT_NEAR(r.w * 1024.0f, 70.0f, 0.5f) << "row " << row;
        EXPECT_NEAR(r.h * 768.0f, 37.0f, 0.5f) << "row " << row;
    }
    FillHotDogs(&m, {{Skunk}, {Diamond}, {Dog, Dog, Dog}});
    m.ClickNowhere();
    m.ClickCan(2);
    const std::string dog = FieldArt("HotDogBonus/HotDog.png");
    ASSERT_TRUE(field.FramesUntilDrawn(dog));
    ExpectOneAt(field, dog, Plus(CanAt[2], PrizeStartOffset), false);
    FramesUntilRest(field.Driver(), &m);
    ASSERT_EQ(m.GetHotDogsFound(), 3);
    // Three hot dogs: the highlight on row 7.
    const std::string blink = FieldArt("HotDogBonus/3HotDogsBlink.png");
    ASSERT_TRUE(field.FramesUntilDrawn(blink));
    ExpectOneAt(field, blink, {36, 306}, false);
    PickCans(field.Driver(), &m, {1});
    ASSERT_TRUE(field.FramesUntilDrawn(FieldArt("HotDogBonus/DiamondFound.png")));
    ExpectOneAt(field, FieldArt("HotDogBonus/DiamondFound.png"), {504, 121}, false);
    const char* const doubled[10] = {"80:", "60:", "40:", "30:", "20:", "14:", "10:", "6:", "4:", "2:"};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(m.KeyTextArea(row)->GetText(), doubled[row]);
        const std::vector<Varnix2DQuad> quads = field.TextQuads(m.KeyTextArea(row));
        ASSERT_EQ(quads.size(), 1u) << "row " << row;
        EXPECT_NEAR(ScreenRectOf(quads[0]).y * 768.0f, KeyRowTop[row], 0.5f) << "row " << row;
    }
}
