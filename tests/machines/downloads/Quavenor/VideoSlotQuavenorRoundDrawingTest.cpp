// The Quavenor bonus round drawn into the recording draw manager with a picture of its stand-in size for
// every image of its manifest: the ring and the coin toss, the coin's rise and the toss result, the move
// panels fading in and lighting the moves in play, the life bars, the two cocks at the places of their
// moves, the fight cloud, the thrown items, the camera flashes, the comment banners, the prize pop-ups on
// their way to the total and the result message. The places, alphas and times are the round's own,
// worked out here by hand (800 x 600 pixels by the top-left corner; fades of 255 steps).
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace QuavenorTesting;
using Q = VideoSlotQuavenor;

namespace {

const std::string RoundGfx = "Downloads/Downloads07/Quavenor/Gfx/BonusRound/";

// A numbered frame's file: prefix + two digits + ".png".
std::string Frame(const std::string& prefix, int n) {
    return prefix + (n < 10 ? "0" : "") + std::to_string(n) + ".png";
}

// The machine loaded with its manifest's pictures (the fonts under their file names), 1 credit on 15
// lines, the bonus round open and the pointer away from every box (top left of the crowd).
class DrawnRound {
public:
    DrawnRound() : driver_(HeadlessOptions::Drawn()) {
        m_ = driver_.Start<QuavenorProbe>();
        for (const StandInAssetEntry& entry : QuavenorManifestEntries()) {
            if (entry.kind != StandInAssetKind::Image) continue;
            const std::string path = entry.path.rfind("Slots/", 0) == 0 ? "../../" + entry.path : entry.path;
            driver_.Draw().AddImageFile(path, entry.width, entry.height);
            sizes_[entry.path] = {entry.width, entry.height};
        }
        EXPECT_TRUE(driver_.Load());
        m_->SetBetAndLines(1, 15);
        m_->SetWindow(QuietWindow());
        PointAt(3, 3);
        m_->EnterBonusRound();
    }
    QuavenorProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    void PointAt(float x, float y) { SetMousePosition(x / 800.0f, y / 600.0f); }
    void Draw() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    // The state timer so far back that the state is `elapsed` ms old.
    void StateAged(int32_t state, uint32_t elapsed) {
        m_->SetFeatureState(state);
        m_->SetStateTimer(timeGetTime() - elapsed);
    }
    std::vector<Varnix2DQuad> Pictures(const std::string& image) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), RoundGfx + image);
    }
    int Count(const std::string& image) const { return static_cast<int>(Pictures(image).size()); }
    int Order(const std::string& image) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), RoundGfx + image);
    }
    std::vector<Varnix2DQuad> TextQuads(const VarnixTextArea* area) const {
        return area ? QuadsOfTexture(driver_.Draw().GetQuads(), area->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }
    // The stand-in's size in pixels.
    float Width(const std::string& image) const { return static_cast<float>(sizes_.at(RoundGfx + image).first); }
    float Height(const std::string& image) const { return static_cast<float>(sizes_.at(RoundGfx + image).second); }

private:
    mutable HeadlessMachineDriver driver_;
    QuavenorProbe* m_ = nullptr;
    std::map<std::string, std::pair<int, int>> sizes_;
};

// A picture's top-left corner at (x, y) of the 800 x 600 screen (half a pixel either way), drawn at
// `scale` of its own size and with the alpha given.
::testing::AssertionResult DrawnAt(const DrawnRound& screen, const Varnix2DQuad& quad, const std::string& image,
                                   float x, float y, float alpha = 1.0f, float scale = 1.0f) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float px = r.x * 800.0f, py = r.y * 600.0f, pw = r.w * 800.0f, ph = r.h * 600.0f;
    const float w = screen.Width(image) * scale, h = screen.Height(image) * scale;
    if (std::abs(px - x) <= 0.5f && std::abs(py - y) <= 0.5f && std::abs(pw - w) <= 0.5f && std::abs(ph - h) <= 0.5f &&
        std::abs(quad.alpha - alpha) <= 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << image << " at (" << px << ", " << py << ") " << pw << " x " << ph
                                         << " alpha " << quad.alpha << ", not (" << x << ", " << y << ") " << w << " x "
                                         << h << " alpha " << alpha;
}

struct Placed {
    std::string image;
    float x, y;
    float alpha;
};

// Each picture drawn once, at its place and alpha, at its own size.
void ExpectPlaced(const DrawnRound& screen, const std::vector<Placed>& places) {
    for (const Placed& p : places) {
        const std::vector<Varnix2DQuad> quads = screen.Pictures(p.image);
        ASSERT_EQ(quads.size(), 1u) << p.image;
        EXPECT_TRUE(DrawnAt(screen, quads[0], p.image, p.x, p.y, p.alpha));
    }
}

// A text area's one quad: its text, its centre (normalised) and its alpha.
void ExpectText(const DrawnRound& screen, const VarnixTextArea* area, const std::string& text, float cx, float cy,
                float alpha) {
    ASSERT_NE(area, nullptr);
    const std::vector<Varnix2DQuad> quads = screen.TextQuads(area);
    ASSERT_EQ(quads.size(), 1u) << text;
    EXPECT_EQ(area->GetText(), text);
    const QuadScreenRect r = ScreenRectOf(quads[0]);
    EXPECT_NEAR(r.CentreX(), cx, 1e-4f) << text;
    EXPECT_NEAR(r.CentreY(), cy, 1e-4f) << text;
    EXPECT_NEAR(r.w, 0.4875f, 1e-4f) << text;
    EXPECT_NEAR(r.h, 52.0f / 600.0f, 1e-4f) << text;
    EXPECT_NEAR(quads[0].alpha, alpha, 1e-4f) << text;
}

const char* const MoveFiles[T::MoveCount] = {"ChickenChoker", "FacePunch", "FlyingChicken", "HeadPeck", "RoosterWhirl"};

} // namespace

// The coin toss: the crowd, the total, the ring, both cocks idle in their corners, then the toss panel;
// the call under the pointer lights.
TEST(VideoSlotQuavenorRoundDrawingTest, TheCoinTossStandsWhereItBelongs) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    ASSERT_EQ(m.GetFeatureState(), Q::BonusRoundCoinChoice);
    screen.Draw();
    ExpectPlaced(screen, {{"Crowd.jpg", 0, 0, 1},
                          {"Ring.png", 0, 0, 1},
                          {"GoodChicken/Idle/GoodCockBonusIdle.00.png", 550, 108, 1},
                          {"BadChicken/ChickenIdle/BadCockBonusIdle.00.png", -10, 107, 1},
                          {"CoinStuff/CoinInstructions.png", 198, 312, 1},
                          {"CoinStuff/CoinFlip.00.png", 325, 421, 1},
                          {"CoinStuff/OR.png", 376, 556, 1},
                          {"CoinStuff/Tails.png", 454, 516, 1},
                          {"CoinStuff/Heads.png", 288, 520, 1}});
    EXPECT_EQ(screen.Count("CoinStuff/TailsBlink.png") + screen.Count("CoinStuff/HeadsBlink.png"), 0);
    EXPECT_EQ(screen.Count("Moves/GoodMovesBox.jpg"), 0) << "no panel before the toss";
    // The total: its rectangle from (0.6425, 0.01), 0.4875 x 52 pixels, the text centred in it.
    ExpectText(screen, m.TotalArea(), "0", 0.6425f + 0.4875f / 2.0f, 0.01f + 26.0f / 600.0f, 1.0f);
    // Back to front: the crowd, the ring, the cocks, the toss panel.
    EXPECT_LT(screen.Order("Crowd.jpg"), screen.Order("Ring.png"));
    EXPECT_LT(screen.Order("Ring.png"), screen.Order("GoodChicken/Idle/GoodCockBonusIdle.00.png"));
    EXPECT_LT(screen.Order("GoodChicken/Idle/GoodCockBonusIdle.00.png"),
              screen.Order("BadChicken/ChickenIdle/BadCockBonusIdle.00.png"));
    EXPECT_LT(screen.Order("BadChicken/ChickenIdle/BadCockBonusIdle.00.png"),
              screen.Order("CoinStuff/CoinInstructions.png"));
    // Tails lights inside (453, 520, 70 x 80), heads inside (288, 520, 70 x 80).
    screen.PointAt(488, 560);
    screen.Draw();
    ExpectPlaced(screen, {{"CoinStuff/TailsBlink.png", 454, 516, 1}, {"CoinStuff/Heads.png", 288, 520, 1}});
    EXPECT_EQ(screen.Count("CoinStuff/Tails.png"), 0);
    screen.PointAt(323, 560);
    screen.Draw();
    ExpectPlaced(screen, {{"CoinStuff/Tails.png", 454, 516, 1}, {"CoinStuff/HeadsBlink.png", 288, 520, 1}});
    screen.PointAt(405, 560);
    screen.Draw();
    EXPECT_EQ(screen.Count("CoinStuff/TailsBlink.png") + screen.Count("CoinStuff/HeadsBlink.png"), 0);
}

// The flip: the coin rises 150 pixels in 600 ms and falls back in as long; then the toss result's picture
// by the call and the coin (right: "Start" pictures, wrong: "OpponentStart").
TEST(VideoSlotQuavenorRoundDrawingTest, TheCoinRisesAndFallsAndTheTossResultShows) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    m.SetCoinFrame(5);
    const struct {
        uint32_t elapsed;
        float y;
    } rise[] = {{0, 421}, {300, 346}, {600, 271}, {900, 346}, {1200, 421}, {1500, 421}};
    for (const auto& r : rise) {
        SCOPED_TRACE(r.elapsed);
        screen.StateAged(Q::BonusRoundCoinFlip, r.elapsed);
        screen.Draw();
        ExpectPlaced(screen, {{"CoinStuff/CoinFlip.05.png", 325, r.y, 1}});
        EXPECT_EQ(screen.Count("CoinStuff/CoinInstructions.png"), 0);
    }
    const struct {
        int call, result;
        const char* image;
        float x, y;
    } results[] = {{0, 0, "CoinStuff/TailsStart.png", 265, 548},
                   {1, 1, "CoinStuff/HeadsStart.png", 263, 548},
                   {1, 0, "CoinStuff/TailsOpponentStart.png", 265, 547},
                   {0, 1, "CoinStuff/HeadsOpponentStart.png", 267, 550}};
    m.SetCoinFrame(0);
    for (const auto& r : results) {
        SCOPED_TRACE(r.image);
        m.SetCoinCall(r.call);
        m.SetCoinResult(r.result);
        screen.StateAged(Q::BonusRoundCoinResult, 100);
        screen.Draw();
        ExpectPlaced(screen, {{"CoinStuff/CoinFlip.00.png", 325, 421, 1}, {r.image, r.x, r.y, 1}});
        int shown = 0;
        for (const char* other : {"CoinStuff/TailsStart.png", "CoinStuff/HeadsStart.png",
                                  "CoinStuff/TailsOpponentStart.png", "CoinStuff/HeadsOpponentStart.png"})
            shown += screen.Count(other);
        EXPECT_EQ(shown, 1);
    }
}

// After the toss the panels fade in at a quarter step a millisecond while the coin and the result fade
// out: 400 ms in, the panels at 100 / 255 and the coin at 155 / 255.
TEST(VideoSlotQuavenorRoundDrawingTest, ThePanelsFadeInAsTheCoinFadesOut) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    m.SetCoinCall(1);
    m.SetCoinResult(1);
    screen.StateAged(Q::BonusRoundFadeToMoves, 400);
    screen.Draw();
    const float in = 100.0f / 255.0f, out = 155.0f / 255.0f;
    ExpectPlaced(screen, {{"Moves/GoodMovesBox.jpg", 496, 513, in},
                          {"Moves/BadMovesBox.jpg", 4, 513, in},
                          {"LifeBox.jpg", 0, 0, in},
                          {"GoodChickenHead.png", 2, 1, in},
                          {"BadChickenHead.png", 0, 42, in},
                          {"CoinStuff/CoinFlip.00.png", 325, 421, out},
                          {"CoinStuff/HeadsStart.png", 263, 548, out}});
    const std::vector<Varnix2DQuad> bars = screen.Pictures("LifeBar.jpg");
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_TRUE(DrawnAt(screen, bars[0], "LifeBar.jpg", 18, 21, in));
    EXPECT_TRUE(DrawnAt(screen, bars[1], "LifeBar.jpg", 18, 59, in));
    for (int move = 0; move < T::MoveCount; ++move) {
        const std::string plain = std::string("Moves/") + MoveFiles[move] + ".png";
        const std::vector<Varnix2DQuad> buttons = screen.Pictures(plain);
        ASSERT_EQ(buttons.size(), 2u) << plain;
        EXPECT_TRUE(DrawnAt(screen, buttons[0], plain, T::PlayerMoveBoxes[move][0], T::PlayerMoveBoxes[move][1], in));
        EXPECT_TRUE(
            DrawnAt(screen, buttons[1], plain, T::OpponentMoveBoxes[move][0], T::OpponentMoveBoxes[move][1], in));
    }
}

// The panels while moves are chosen and fought: the player's button under the pointer lights while the
// player chooses ("Select a move" beside it, blinking); the move in play lights in its panel (the
// player's in green, the opponent's in red); the life bars are cut to the health left (a tenth a hit)
// and empty below 0.
TEST(VideoSlotQuavenorRoundDrawingTest, ThePanelsLightTheMovesInPlayAndTheBarsShowTheHealthLeft) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    // The full bar's texture width, as the panels fade in.
    screen.StateAged(Q::BonusRoundFadeToMoves, 2000);
    screen.Draw();
    ASSERT_EQ(screen.Count("LifeBar.jpg"), 2);
    const QuadUv full = UvOf(screen.Pictures("LifeBar.jpg")[0]);
    m.SetHealth(true, 70);
    m.SetHealth(false, 30);
    screen.PointAt(T::PlayerMoveBoxes[2][0] + 50.0f, T::PlayerMoveBoxes[2][1] + 5.0f);
    screen.StateAged(Q::BonusRoundPlayerChooses, 100);
    m.SetBlink(false);
    screen.Draw();
    ExpectPlaced(screen, {{"Moves/GoodMovesBox.jpg", 496, 513, 1},
                          {"SelectAMove.png", 528, 471, 1},
                          {"Moves/FlyingChickenGoodMO.png", T::PlayerMoveBoxes[2][0], T::PlayerMoveBoxes[2][1], 1},
                          {"Moves/BadMovesBox.jpg", 4, 513, 1},
                          {"LifeBox.jpg", 0, 0, 1},
                          {"GoodChickenHead.png", 2, 1, 1},
                          {"BadChickenHead.png", 0, 42, 1}});
    EXPECT_EQ(screen.Count("Moves/FlyingChicken.png"), 1) << "the opponent's button stays plain";
    for (int move = 0; move < T::MoveCount; ++move)
        EXPECT_EQ(screen.Count(std::string("Moves/") + MoveFiles[move] + "BadMO.png"), 0);
    const std::vector<Varnix2DQuad> bars = screen.Pictures("LifeBar.jpg");
    ASSERT_EQ(bars.size(), 2u);
    const float w = screen.Width("LifeBar.jpg"), h = screen.Height("LifeBar.jpg");
    const struct { float y, fraction; } cut[] = {{21, 0.7f}, {59, 0.3f}};
    for (int i = 0; i < 2; ++i) {
        const QuadScreenRect r = ScreenRectOf(bars[static_cast<size_t>(i)]);
        EXPECT_NEAR(r.x * 800.0f, 18.0f, 0.5f);
        EXPECT_NEAR(r.y * 600.0f, cut[i].y, 0.5f);
        EXPECT_NEAR(r.w * 800.0f, w * cut[i].fraction, 0.5f);
        EXPECT_NEAR(r.h * 600.0f, h, 0.5f);
        // The bar's left part, not the whole bar squeezed.
        const QuadUv uv = UvOf(bars[static_cast<size_t>(i)]);
        EXPECT_NEAR(uv.uLeft, full.uLeft, 1e-4f);
        EXPECT_NEAR(uv.uRight - uv.uLeft, cut[i].fraction * (full.uRight - full.uLeft), 1e-4f);
        EXPECT_NEAR(uv.vBottom - uv.vTop, full.vBottom - full.vTop, 1e-4f);
    }
    m.SetBlink(true);
    screen.Draw();
    ExpectPlaced(screen, {{"SelectAMoveBlink.png", 520, 465, 1}});
    EXPECT_EQ(screen.Count("SelectAMove.png"), 0);

    // The opponent's move named: its red button; the player's buttons all plain, the pointer ignored.
    m.SetTurn(1);
    m.SetPlayerMove(-1);
    m.SetOpponentMove(4);
    m.SetHealth(false, -10);
    screen.StateAged(Q::BonusRoundOpponentMoveShown, 100);
    screen.Draw();
    ExpectPlaced(screen, {{"Moves/RoosterWhirlBadMO.png", T::OpponentMoveBoxes[4][0], T::OpponentMoveBoxes[4][1], 1}});
    EXPECT_EQ(screen.Count("Moves/FlyingChickenGoodMO.png"), 0);
    EXPECT_EQ(screen.Count("SelectAMove.png") + screen.Count("SelectAMoveBlink.png"), 0);
    EXPECT_EQ(screen.Count("Moves/RoosterWhirl.png"), 1);
    EXPECT_EQ(screen.Count("LifeBar.jpg"), 1) << "the bad cock's bar is empty below 0";

    // The player's attack: the player's move green, the opponent's red no more.
    m.SetTurn(0);
    m.SetPlayerMove(3);
    screen.StateAged(Q::BonusRoundPlayerAttacks, 100);
    m.Fighter(true).state = Q::FighterDone;
    m.Fighter(false).state = Q::FighterDone;
    screen.Draw();
    ExpectPlaced(screen, {{"Moves/HeadPeckGoodMO.png", T::PlayerMoveBoxes[3][0], T::PlayerMoveBoxes[3][1], 1}});
    EXPECT_EQ(screen.Count("Moves/RoosterWhirlBadMO.png"), 0);
}

// The cocks: walking in as blurs, each move's attack frame at its own place (the victim hidden), the
// flying chicken's picture of its phase at its place with the victim's reaction, the winner's dance.
TEST(VideoSlotQuavenorRoundDrawingTest, TheCocksStandWhereTheirMovesPutThem) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    screen.StateAged(Q::BonusRoundWalkIn, 0);
    Q::QuavenorFighter& good = m.Fighter(true);
    Q::QuavenorFighter& bad = m.Fighter(false);
    good.state = Q::FighterWalking;
    good.x = 434;
    good.y = 150;
    bad.state = Q::FighterWalking;
    bad.x = 11;
    bad.y = 153;
    screen.Draw();
    ExpectPlaced(screen, {{"GoodChicken/GoodCockBlur.png", 434, 150, 1}, {"BadChicken/BadCockBlur.png", 11, 153, 1}});
    // The walk in: 90 ms from x 434 to 368 (good) and 11 to 67 (bad); halfway at 45 ms; hidden once there.
    m.StartFightersWalkIn();
    Platform::AdvanceTestClock(45);
    m.UpdateGoodFighter();
    m.UpdateBadFighter();
    screen.Draw();
    ExpectPlaced(screen, {{"GoodChicken/GoodCockBlur.png", 401, 150, 1}, {"BadChicken/BadCockBlur.png", 39, 153, 1}});
    Platform::AdvanceTestClock(45);
    m.UpdateGoodFighter();
    m.UpdateBadFighter();
    screen.Draw();
    ExpectPlaced(screen, {{"GoodChicken/GoodCockBlur.png", 368, 150, 1}, {"BadChicken/BadCockBlur.png", 67, 153, 1}});
    m.UpdateGoodFighter();
    m.UpdateBadFighter();
    EXPECT_EQ(good.state, Q::FighterDone);
    EXPECT_EQ(bad.state, Q::FighterDone);
    screen.Draw();
    EXPECT_EQ(screen.Count("GoodChicken/GoodCockBlur.png") + screen.Count("BadChicken/BadCockBlur.png"), 0);

    const struct {
        int move;
        std::string goodFrame;
        float gx, gy;
        std::string badFrame;
        float bx, by;
    } attacks[] = {
        {0, "GoodChicken/ChickenChoker/GoodChickenChoker.07.png", 245, 153,
         "BadChicken/ChickenChoker/BadChickenChoker.07.png", 263, 150},
        {1, "GoodChicken/FacePunch/GoodChickenFacePunch.07.png", 224, 82,
         "BadChicken/FacePunch/BadChickenHeadPunch.07.png", 183, 70},
        {3, "GoodChicken/HeadPeck/GoodHeadPeck.07.png", 253, 103, "BadChicken/HeadPeck/BadHeadPeck.07.png", 245, 73},
        {4, "GoodChicken/RoosterWhirl/GoodRoosterWhirl.07.png", 143, 27,
         "BadChicken/RoosterWhirl/BadRoosterWhirl.07.png", 180, 26},
    };
    for (const auto& a : attacks) {
        SCOPED_TRACE(a.move);
        m.SetTurn(0);
        m.SetPlayerMove(a.move);
        screen.StateAged(Q::BonusRoundPlayerAttacks, 0);
        good.state = Q::FighterAttacking;
        good.frame = 7;
        bad.state = Q::FighterDone;
        screen.Draw();
        ExpectPlaced(screen, {{a.goodFrame, a.gx, a.gy, 1}});
        EXPECT_EQ(screen.Count(a.badFrame), 0);
        m.SetTurn(1);
        m.SetOpponentMove(a.move);
        screen.StateAged(Q::BonusRoundOpponentAttacks, 0);
        good.state = Q::FighterDone;
        bad.state = Q::FighterAttacking;
        bad.frame = 7;
        screen.Draw();
        ExpectPlaced(screen, {{a.badFrame, a.bx, a.by, 1}});
        EXPECT_EQ(screen.Count(a.goodFrame), 0);
    }

    // The player's flying chicken: its picture of each phase at (x, y), drawn over the bad cock's reaction
    // (hit frame at (293, 113)).
    const char* goodFlight[6] = {"GoodToRopesLeft.png", "GoodToRopesLeft.png",  "GoodInRopesLeft.png",
                                 "GoodHitLeft.png",     "GoodInRopesRight.png", "GoodHitRight.png"};
    m.SetTurn(0);
    m.SetPlayerMove(T::FlyingChicken);
    screen.StateAged(Q::BonusRoundPlayerAttacks, 0);
    good.state = Q::FighterAttacking;
    bad.state = Q::FighterHitByFlyingChicken;
    bad.flyingPhase = 7;
    bad.frame = 12;
    for (int phase = 1; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        good.flyingPhase = phase;
        good.x = 100.0f + 10.0f * static_cast<float>(phase);
        good.y = 130;
        screen.Draw();
        const std::string picture = std::string("GoodChicken/") + goodFlight[phase];
        ExpectPlaced(screen,
                     {{picture, good.x, 130, 1}, {"BadChicken/FlyingChickenHit/FlyingChickenHit.12.png", 293, 113, 1}});
        EXPECT_LT(screen.Order("BadChicken/FlyingChickenHit/FlyingChickenHit.12.png"), screen.Order(picture))
            << "the flyer over its victim";
    }
    // The opponent's: the good cock's reaction at (315, 85), drawn before the flyer.
    const char* badFlight[6] = {"BadToRopesRight.png", "BadToRopesRight.png",  "BadOffRopesLEft.png",
                                "BadHitLEft.png",      "BadOffRopesRight.png", "BadHitRight.png"};
    m.SetTurn(1);
    m.SetOpponentMove(T::FlyingChicken);
    screen.StateAged(Q::BonusRoundOpponentAttacks, 0);
    bad.state = Q::FighterAttacking;
    good.state = Q::FighterHitByFlyingChicken;
    good.flyingPhase = 8;
    good.frame = 3;
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        bad.flyingPhase = phase;
        bad.x = 50.0f * static_cast<float>(phase) - 20.0f;
        bad.y = 99;
        screen.Draw();
        const std::string picture = std::string("BadChicken/") + badFlight[phase];
        ExpectPlaced(screen,
                     {{picture, bad.x, 99, 1}, {"GoodChicken/FlyingChickenHit/FlyingChickenHit.03.png", 315, 85, 1}});
    }
    // The reaction shows only in its phases 6 to 8.
    good.flyingPhase = 5;
    screen.Draw();
    EXPECT_EQ(screen.Count("GoodChicken/FlyingChickenHit/FlyingChickenHit.03.png"), 0);

    // The winners: the good cock's dance at (220, 68); the bad cock's at (170, 15) with the good cock on the
    // floor at (190, 282) by the good cock's frame.
    screen.StateAged(Q::BonusRoundFightOver, 0);
    good.state = Q::FighterWinning;
    good.frame = 9;
    bad.state = Q::FighterDone;
    screen.Draw();
    ExpectPlaced(screen, {{"GoodChicken/GoodChickenWin.09.png", 220, 68, 1}});
    good.state = Q::FighterDone;
    good.frame = 11;
    bad.state = Q::FighterWinning;
    bad.frame = 14;
    screen.Draw();
    ExpectPlaced(screen, {{"BadChicken/BadChickenWin.14.png", 170, 15, 1},
                          {"BadChicken/BadChickenWinOnFloor.11.png", 190, 282, 1}});
}

// The fight cloud: its frame at (x, 51) while it rolls or stands, fading out at half a step a millisecond
// (200 ms: 155 / 255) and gone when hidden.
TEST(VideoSlotQuavenorRoundDrawingTest, TheCloudRollsAndFadesOut) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    Q::QuavenorFightCloud& cloud = m.Cloud();
    screen.Draw();
    for (int f = 0; f < 15; ++f)
        EXPECT_EQ(screen.Count(Frame("BonusDust/BonusDust.", f)), 0) << "hidden at the start";
    for (int state : {1, 2, 3}) {
        SCOPED_TRACE(state);
        cloud.state = state;
        cloud.x = 77.0f + 60.0f * static_cast<float>(state);
        cloud.frame = 4 + state;
        screen.Draw();
        ExpectPlaced(screen, {{Frame("BonusDust/BonusDust.", 4 + state), cloud.x, 51, 1}});
    }
    // Rolling: from 171 to 77 in 500 ms (124 halfway), then to 290 in 1,065 ms (183.4 after 532 ms).
    m.RestartFightCloud();
    Platform::AdvanceTestClock(250);
    m.UpdateFightCloud();
    screen.Draw();
    ExpectPlaced(screen, {{Frame("BonusDust/BonusDust.", cloud.frame), 124, 51, 1}});
    Platform::AdvanceTestClock(250);
    m.UpdateFightCloud();
    m.UpdateFightCloud();
    EXPECT_EQ(cloud.state, 2);
    Platform::AdvanceTestClock(532);
    m.UpdateFightCloud();
    screen.Draw();
    ExpectPlaced(screen, {{Frame("BonusDust/BonusDust.", cloud.frame), 77.0f + 213.0f * 532.0f / 1065.0f, 51, 1}});
    cloud.state = 4;
    cloud.x = 200;
    cloud.frame = 14;
    cloud.moveStart = timeGetTime() - 200;
    screen.Draw();
    ExpectPlaced(screen, {{"BonusDust/BonusDust.14.png", 200, 51, 155.0f / 255.0f}});
    // The cloud is drawn over the cocks and under the pop-ups.
    EXPECT_LT(screen.Order("GoodChicken/Idle/GoodCockBonusIdle.00.png"), screen.Order("BonusDust/BonusDust.14.png"));
    cloud.state = 0;
    screen.Draw();
    EXPECT_EQ(screen.Count("BonusDust/BonusDust.14.png"), 0);
}

// Thrown items fly at their whole-pixel places by kind (popcorn by its direction, the bottles, the corn)
// under the ring; idle and armed ones are not drawn. Camera flashes in the crowd are drawn at a scale of
// their height: a quarter at the top, full size at y 141.
TEST(VideoSlotQuavenorRoundDrawingTest, ThrownItemsAndCameraFlashesShowInTheCrowd) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    for (int i = 0; i < T::ThrownItemCount; ++i)
        m.Item(i).state = 0;
    for (int i = 0; i < T::CameraFlashCount; ++i)
        m.Flash(i).state = 0;
    const struct {
        int kind, direction, frame;
        float x, y;
        std::string image;
    } items[] = {{0, 0, 3, 12.7f, 40.2f, "Popcorn/PopcornLeftToRight.03.png"},
                 {0, 1, 8, 700.9f, 10.5f, "Popcorn/PopcornRightToLeft.08.png"},
                 {1, 0, 5, -50.5f, 100.0f, "ThrownObjects/Bottle1.05.png"},
                 {3, 1, 2, 420.0f, 326.9f, "ThrownObjects/Bottle3.02.png"},
                 {4, 0, 4, 300.3f, 200.8f, "ThrownObjects/Corn.04.png"}};
    for (size_t i = 0; i < 5; ++i) {
        Q::QuavenorThrownItem& item = m.Item(static_cast<int>(i));
        item.state = 1;
        item.kind = items[i].kind;
        item.direction = items[i].direction;
        item.frame = items[i].frame;
        item.x = items[i].x;
        item.y = items[i].y;
    }
    m.Item(5).state = 2;
    m.Item(5).kind = 2;
    screen.Draw();
    for (const auto& it : items) {
        const std::vector<Varnix2DQuad> quads = screen.Pictures(it.image);
        ASSERT_EQ(quads.size(), 1u) << it.image;
        // Whole pixels, towards zero.
        EXPECT_TRUE(DrawnAt(screen, quads[0], it.image, std::trunc(it.x), std::trunc(it.y)));
        EXPECT_LT(screen.Order(it.image), screen.Order("Ring.png"));
    }
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(screen.Count(Frame("ThrownObjects/Bottle2.", f)), 0) << "the armed bottle waits";

    const struct {
        int frame;
        float x, y;
        float scale;
    } flashes[] = {
        {0, 10, 0, 0.25f}, {1, 200, 20, 0.25f}, {2, 400, 70, 70.0f / 141.0f}, {3, 799, 140, 140.0f / 141.0f}};
    for (size_t i = 0; i < 4; ++i) {
        Q::QuavenorCameraFlash& flash = m.Flash(static_cast<int>(i));
        flash.state = 1;
        flash.frame = flashes[i].frame;
        flash.x = flashes[i].x;
        flash.y = flashes[i].y;
    }
    m.Flash(4).state = 0;
    screen.Draw();
    for (const auto& f : flashes) {
        const std::string image = Frame("CameraFlash/CameraFlash.", f.frame + 1);
        const std::vector<Varnix2DQuad> quads = screen.Pictures(image);
        ASSERT_EQ(quads.size(), 1u) << image;
        EXPECT_TRUE(DrawnAt(screen, quads[0], image, f.x, f.y, 1.0f, f.scale));
        EXPECT_LT(screen.Order(image), screen.Order("Ring.png"));
    }
}

// A comment's banner at (271, 5), fading in at a third of a step a millisecond (300 ms: 100 / 255): banner
// c + 1 for comment c, the health warning for comment 10; none without a comment.
TEST(VideoSlotQuavenorRoundDrawingTest, TheCommentBannersFadeIn) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    for (int comment = 0; comment < 9; ++comment) {
        SCOPED_TRACE(comment);
        m.ShowComment(comment);
        screen.StateAged(Q::BonusRoundPlayerAttacks, 300);
        screen.Draw();
        const std::string banner = "Announces/Announce" + std::to_string(comment + 1) + ".png";
        ExpectPlaced(screen, {{banner, 271, 5, 100.0f / 255.0f}});
        EXPECT_LT(screen.Order(banner), screen.Order("Ring.png"));
    }
    m.ShowComment(10);
    screen.StateAged(Q::BonusRoundOpponentAttacks, 900);
    screen.Draw();
    ExpectPlaced(screen, {{"WatchYourHealth.png", 271, 5, 1}});
    m.HideComment();
    screen.Draw();
    EXPECT_EQ(screen.Count("WatchYourHealth.png"), 0);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(screen.Count("Announces/Announce" + std::to_string(n) + ".png"), 0);
}

// A hit's prize at (0.5, 1/6): fading in for 765 ms (a third of a step a millisecond), flying 250 ms to
// the total's centre (0.88625, 0.053333), then added to the total and fading out at half a step a
// millisecond; the total shows it from its arrival.
TEST(VideoSlotQuavenorRoundDrawingTest, APrizeFadesInFliesToTheTotalAndFadesOut) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    screen.StateAged(Q::BonusRoundPlayerAttacks, 0);
    m.SetFeatureTotal(90);
    m.Spawn(45);
    Platform::AdvanceTestClock(300);
    m.UpdatePrizePopups();
    screen.Draw();
    ExpectText(screen, m.PopupArea(0), "45", 0.5f, 1.0f / 6.0f, 100.0f / 255.0f);
    ExpectText(screen, m.TotalArea(), "90", 0.6425f + 0.4875f / 2.0f, 0.01f + 26.0f / 600.0f, 1.0f);
    Platform::AdvanceTestClock(464);
    m.UpdatePrizePopups();
    ASSERT_EQ(m.GetPopup(0).state, 1) << "764 ms";
    Platform::AdvanceTestClock(1);
    m.UpdatePrizePopups();
    ASSERT_EQ(m.GetPopup(0).state, 2) << "765 ms";
    Platform::AdvanceTestClock(125);
    m.UpdatePrizePopups();
    screen.Draw();
    ExpectText(screen, m.PopupArea(0), "45", (0.5f + 0.88625f) / 2.0f, (1.0f / 6.0f + 0.053333f) / 2.0f, 1.0f);
    Platform::AdvanceTestClock(125);
    m.UpdatePrizePopups();
    m.UpdatePrizePopups();
    ASSERT_EQ(m.GetPopup(0).state, 3);
    EXPECT_EQ(m.GetFeatureTotal(), 135);
    Platform::AdvanceTestClock(200);
    screen.Draw();
    ExpectText(screen, m.PopupArea(0), "45", 0.88625f, 0.053333f, 155.0f / 255.0f);
    ExpectText(screen, m.TotalArea(), "135", 0.6425f + 0.4875f / 2.0f, 0.01f + 26.0f / 600.0f, 1.0f);
    Platform::AdvanceTestClock(310);
    m.UpdatePrizePopups();
    EXPECT_EQ(m.GetPopup(0).state, 0);
    screen.Draw();
    EXPECT_TRUE(screen.TextQuads(m.PopupArea(0)).empty());
}

// The result: "Congrats" at (116, 410) when the player's cock stands, "Sorry" at (129, 419) when it is
// down, and "Cluck to continue" at (304, 515), blinking, all fading in at a fifth of a step a millisecond
// (500 ms: 100 / 255).
TEST(VideoSlotQuavenorRoundDrawingTest, TheResultMessageFadesIn) {
    DrawnRound screen;
    QuavenorProbe& m = screen.M();
    const float a = 100.0f / 255.0f;
    m.SetHealth(true, 10);
    m.SetBlink(false);
    screen.StateAged(Q::BonusRoundContinue, 500);
    screen.Draw();
    ExpectPlaced(screen, {{"Congrats.png", 116, 410, a}, {"CluckToContinue.png", 304, 515, a}});
    EXPECT_EQ(screen.Count("Sorry.png"), 0);
    m.SetHealth(true, 0);
    m.SetBlink(true);
    screen.StateAged(Q::BonusRoundContinue, 2000);
    screen.Draw();
    ExpectPlaced(screen, {{"Sorry.png", 129, 419, 1}, {"CluckToContinueBlink.png", 304, 515, 1}});
    EXPECT_EQ(screen.Count("Congrats.png") + screen.Count("CluckToContinue.png"), 0);
}
