// The Errisketh machine drawn into the recording draw manager with an image for every picture of its
// manifest and scripted movies: the rampage with its movies playing (the grab throws its nerd at frame
// 16, the nerd flies, crashes and turns its cells wild; the brick wall stands in Errisketh's place while
// he is away; the images stay over the reels after the screen ends), and the locker screen while the
// player picks (the hovered door highlighted, a checkmark a pick left, the nerds' status).
//   1 credit on 20 lines. Images are 8 x 8, movies 24 frames of 16 x 16 (25 a second).
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace ErriskethTesting;

namespace {

struct ErriskethScriptedMovies {
    ErriskethScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~ErriskethScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

class ErriskethDrawnMachine {
public:
    ErriskethDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<ErriskethProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Errisketh/VideoSlotErrisketh.assets"))
            if (name.rfind("Slots/", 0) != 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->SetBetAndLines(1, 20);
        m_->PointAway();
    }
    ErriskethProbe& M() { return *m_; }
    void Begin() { driver_.Draw().BeginFrame(); }
    int Count(const std::string& texture) const {
        return static_cast<int>(QuadsOfTexture(driver_.Draw().GetQuads(), texture).size());
    }

private:
    ErriskethScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    ErriskethProbe* m_ = nullptr;
};

} // namespace

// Errisketh in row 1 of reel 1 and nerd 3 in row 2 of reel 4: the grab's movie plays and throws the nerd
// at its frame 16, the nerd flies (its heading turning it), crashes, and the rampage ends with three wild
// cells; the brick wall is drawn at Errisketh's cell on screen 2 only, and the wild images stay drawn
// over the reels afterwards.
TEST(VideoSlotErriskethDrawingTest, TheRampagePlaysItsMoviesAndLeavesItsImagesOverTheReels) {
    ErriskethDrawnMachine screen;
    ErriskethProbe& m = screen.M();
    ErriskethProbe::Window w = Quiet;
    w[0][0] = Er;
    w[1][3] = N3;
    m.SetWindow(w);
    m.OpenRampage();
    std::set<int32_t> erriskethStates, nerdStates;
    int throwFrame = -1;
    bool wallDrawn = false;
    for (int i = 0; i < 3000 && m.GetScreen() == ScreenInGameBonus; ++i) {
        Platform::AdvanceTestClock(10);
        m.UpdateRampage();
        erriskethStates.insert(m.GetErriskethState());
        const ErriskethNerdCell& cell = m.GetNerdCell(3, 2);
        if (cell.state == ErriskethNerdCell::Flying && throwFrame < 0) throwFrame = m.GrabFrame(2);
        nerdStates.insert(cell.state);
        if (i % 25 == 0 && m.GetScreen() == ScreenInGameBonus) {
            screen.Begin();
            m.DrawInGameBonusScreen();
            wallDrawn = wallDrawn || screen.Count("Downloads10/Errisketh/Gfx/Symbols/BrickWall.jpg") > 0;
        }
    }
    ASSERT_NE(m.GetScreen(), ScreenInGameBonus);
    EXPECT_GE(throwFrame, 16) << "the throw waits for the grab's frame 16";
    EXPECT_LE(throwFrame, 17);
    EXPECT_TRUE(wallDrawn);
    EXPECT_EQ(erriskethStates, (std::set<int32_t>{E::ErriskethLeavingSymbol, E::ErriskethGrabbing, E::ErriskethIdle,
                                                  E::ErriskethHeadingBack, E::ErriskethComingBack}));
    EXPECT_EQ(nerdStates, (std::set<int32_t>{ErriskethNerdCell::Idle, ErriskethNerdCell::Flying,
                                             ErriskethNerdCell::Crashing, ErriskethNerdCell::Wild}));
    EXPECT_EQ(m.CountWildCells(), 3);
    EXPECT_TRUE(m.IsWildCell(0, 1));
    EXPECT_TRUE(m.IsWildCell(3, 2));

    // Back on the reels the images stay: Errisketh back on his symbol, the nerd's wild and its crash.
    screen.Begin();
    m.DrawReelOverlay();
    EXPECT_EQ(screen.Count("Downloads10/Errisketh/Gfx/Symbols/BrickWall.jpg"), 0);
    EXPECT_EQ(screen.Count("Downloads10/Errisketh/Gfx/Symbols/ErriskethComeBackToHisSymbol.00.png"), 1);
    EXPECT_EQ(screen.Count("Downloads10/Errisketh/Gfx/Symbols/NerdWild.34.png"), 1);
    EXPECT_EQ(screen.Count("Downloads10/Errisketh/Gfx/Symbols/Nerd3Break.14.png"), 1);
}

// The locker screen while picking with three picks: the background, ten doors (the hovered one
// highlighted), three checkmarks, the four nerds not rescued, the prize pictures of the six prize
// lockers and the prompt.
TEST(VideoSlotErriskethDrawingTest, TheLockerScreenShowsTheHoveredDoorThePicksAndTheNerds) {
    ErriskethDrawnMachine screen;
    ErriskethProbe& m = screen.M();
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[1][2] = N2;
    w[2][3] = N3;
    m.SetWindow(w);
    m.OpenBonus();
    m.SetDeal(LockerContents, LockerValues);
    m.Release();
    m.PointAtLocker(4);
    Platform::AdvanceTestClock(600);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    const std::string g = "Downloads10/Errisketh/Gfx/BonusRound/";
    const char* colours[4] = {"Blue", "Green", "Grey", "Red"};
    EXPECT_EQ(screen.Count(g + "Background.jpg"), 1);
    EXPECT_EQ(screen.Count(g + "Checkmark.png"), 3);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(screen.Count(g + "Nerd" + std::to_string(k) + "Dark.png"), 1);
        EXPECT_EQ(screen.Count(g + "Nerd" + std::to_string(k) + "Won.png"), 0);
    }
    int doors = 0, highlighted = 0;
    for (int c = 0; c < 4; ++c) {
        for (int f = 0; f < 18; ++f)
            doors += screen.Count(g + "Lockers/" + colours[c] + "Locker." + (f < 10 ? "0" : "") + std::to_string(f) + ".png");
        highlighted += screen.Count(g + "Lockers/" + colours[c] + "LockerMO.png");
    }
    EXPECT_EQ(doors, 9);
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(screen.Count(g + "Lockers/" + colours[m.GetLockerColour(4)] + "LockerMO.png"), 1);
    int prizes = 0;
    for (int p = 1; p <= 10; ++p)
        prizes += screen.Count(g + "LockerInsides/" + std::to_string(p) + ".png");
    EXPECT_EQ(prizes, 6);
    EXPECT_EQ(screen.Count(g + "PickALocker.png"), 1);
}
