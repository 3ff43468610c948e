/*
 * Checks how a seat frame chooses its portrait still, level-up movie and jingle from the avatar
 * type and the achievement count, and where it draws them. Most tests build a frame at a starting
 * count, which fixes its level, then earn more achievements and send SeatEventCheckLevel. The
 * order matters, as achievements earned before Build count towards the starting level. Results are
 * read from the frame's getters, from the fixture's list of opened movie paths and from the quads
 * the draw manager recorded.
 */
#include "avatar/PlayerFrameClass.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "support/QuadGeometry.h"
#include "tests/avatar/SeatFrameFixture.h"

namespace {

const std::string kStills = "Offline/Shared/2010/PlayerFrames/CharacterLevelStills/";
const std::string kMovies = "../../Offline/Shared/2010/PlayerFrames/LvlUpMovies/";
const std::string kJingle = "Offline/Shared/2010/PlayerFrames/Sounds/AvatarLevelUp.ogg";

class PlayerFramePortraitTest : public SeatFrameFixture {
protected:
    void SetUp() override {
        SeatFrameFixture::SetUp();
        AddSoundFile(kJingle);
    }

    // The current player's seat at (0.5, 0.5), built with `earned` achievements.
    std::unique_ptr<PlayerFrameClass> BuildHumanSeat(int avatarType, int earned) {
        // The player has to be current first, because EarnAchievementsUpTo awards to the roster's
        // current player.
        player_ = AddCurrentPlayer("Ann", avatarType);
        EarnAchievementsUpTo(earned);
        // Kept in a member because the frame is given its address and is used after this call
        // returns.
        seat_ = HumanSeat(player_, "Ann", 250000);
        auto frame = std::make_unique<PlayerFrameClass>(0.5f, 0.5f, 1.0, 1, &seat_);
        frame->Build();
        // Drops message boxes and movie paths left by building, so that a test sees just what its
        // own events cause.
        Platform::TakeShownMessageBoxes();
        openedMovies.clear();
        return frame;
    }

    bool JinglePlays(const PlayerFrameClass& frame) {
        VarnixSample* jingle = frame.GetLevelUpSound();
        return jingle && jingle->IsPlaying();
    }

    const Varnix2DQuad* QuadOf(const std::string& texture) {
        for (const Varnix2DQuad& quad : draw.GetQuads())
            if (quad.textureName == texture) return &quad;
        return nullptr;
    }

    int player_ = -1;
    SeatRecord seat_;
};

struct LevelCase {
    int count;
    int level;
    bool levelUp;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "count" << c.count;
}

class LevelForAchievementCountTest : public ::testing::TestWithParam<LevelCase> {};

// The level holds over a whole range of counts, while a level-up is true on the threshold alone:
// 50 and 51 both give level 2, but 51 is no level-up.
TEST_P(LevelForAchievementCountTest, LevelAndLevelUp) {
    EXPECT_EQ(LevelForAchievementCount(GetParam().count), GetParam().level);
    EXPECT_EQ(IsLevelUpCount(GetParam().count), GetParam().levelUp);
}

// Rows sit on and beside the thresholds 50, 150, 250 and 355. Counts below the first, negative
// ones included, give level 1; past the last the level stays at 5.
INSTANTIATE_TEST_SUITE_P(Table, LevelForAchievementCountTest,
                         ::testing::Values(LevelCase{-5, 1, false}, LevelCase{0, 1, false}, LevelCase{49, 1, false},
                                           LevelCase{50, 2, true}, LevelCase{51, 2, false}, LevelCase{149, 2, false},
                                           LevelCase{150, 3, true}, LevelCase{250, 4, true}, LevelCase{354, 4, false},
                                           LevelCase{355, 5, true}, LevelCase{356, 5, false},
                                           LevelCase{10000, 5, false}),
                         [](const ::testing::TestParamInfo<LevelCase>& p) {
                             return p.param.count < 0 ? "Minus" + std::to_string(-p.param.count)
                                                      : "Count" + std::to_string(p.param.count);
                         });

} // namespace

struct StillCase {
    int avatarType;
    int earned;
    const char* still;
    const char* movie; // "" for the folder alone
};

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << "type" << c.avatarType << "_earned" << c.earned;
}

// The fixture already derives from testing::Test, so WithParamInterface adds the parameter;
// TestWithParam would bring a second Test base.
class PlayerFrameStillTest : public PlayerFramePortraitTest, public ::testing::WithParamInterface<StillCase> {};

// No event is sent: Build alone works out the level. The still names the current level and the
// movie the step to the next, so 150 achievements with type 0 give MummyLvl3.png and
// Mummy3to4.bik.
TEST_P(PlayerFrameStillTest, StillAndMovieNamesByAvatarTypeAndLevel) {
    auto frame = BuildHumanSeat(GetParam().avatarType, GetParam().earned);
    EXPECT_EQ(frame->GetLevelStillName(), kStills + GetParam().still);
    EXPECT_EQ(frame->GetLevelUpMoviePath(), kMovies + GetParam().movie);
}

// The last two rows lack a movie file for different reasons: level 5 has no next level, and type
// -1 has no avatar, which also keeps the still at level 1 although 150 achievements make level 3.
INSTANTIATE_TEST_SUITE_P(Table, PlayerFrameStillTest,
                         ::testing::Values(StillCase{0, 150, "MummyLvl3.png", "Mummy3to4.bik"},
                                           StillCase{1, 0, "QuessalyLvl1.png", "Quessaly1to2.bik"},
                                           StillCase{2, 250, "CatWomanLvl4.png", "CatWoman4to5.bik"},
                                           StillCase{3, 355, "PharaohLvl5.png", ""},
                                           StillCase{-1, 150, "PharaohLvl1.png", ""}),
                         [](const ::testing::TestParamInfo<StillCase>& p) {
                             return "Type" + std::to_string(p.param.avatarType + 1) + "Earned" +
                                    std::to_string(p.param.earned);
                         });

TEST_F(PlayerFramePortraitTest, AnAvatarTypeBeyondTheFourShowsTheFallbackStillAtAnyLevel) {
    auto frame = BuildHumanSeat(7, 260);
    EXPECT_EQ(frame->GetLevel(), 4);
    EXPECT_EQ(frame->GetLevelStillName(), kStills + "PharaohLvl1.png");
    EXPECT_EQ(frame->GetLevelUpMoviePath(), kMovies);
}

TEST_F(PlayerFramePortraitTest, ReachingFiftyPlaysTheJingleAndTheMovieOfLevelOneToTwo) {
    auto frame = BuildHumanSeat(0, 49);
    ASSERT_EQ(frame->GetLevel(), 1);
    EarnAchievementsUpTo(50);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame->GetLevel(), 2);
    EXPECT_TRUE(JinglePlays(*frame));
    ASSERT_EQ(openedMovies.size(), 1u);
    // The movie is named after the level being left. Once the event is over the frame is at level
    // 2, whose own path would be Mummy2to3.bik, so the path has to be taken before the level goes
    // up.
    EXPECT_EQ(openedMovies[0], kMovies + "Mummy1to2.bik");
    ASSERT_NE(frame->GetLevelUpMovie(), nullptr);
    EXPECT_TRUE(frame->GetLevelUpMovie()->IsPlaying());
    EXPECT_EQ(frame->GetLevelUpMovie()->GetTextureName(), "LevelUpMovie");
    EXPECT_TRUE(draw.TextureExists("LevelUpMovie"));
    EXPECT_EQ(frame->GetLevelStillName(), kStills + "MummyLvl2.png");
}

TEST_F(PlayerFramePortraitTest, PassingAThresholdWithoutStoppingOnItPlaysNothing) {
    auto frame = BuildHumanSeat(1, 49);
    // Jumps from 49 to 51 between checks, so the event sees a count that is no threshold and the
    // level stays. The frame built afterwards derives its level from the count and gets 2.
    EarnAchievementsUpTo(51);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame->GetLevel(), 1) << "until the frame is built again";
    EXPECT_EQ(frame->GetLevelUpMovie(), nullptr);
    EXPECT_EQ(frame->GetLevelUpSound(), nullptr);
    EXPECT_TRUE(openedMovies.empty());

    auto rebuilt = std::make_unique<PlayerFrameClass>(0.5f, 0.5f, 1.0, 1, &seat_);
    rebuilt->Build();
    EXPECT_EQ(rebuilt->GetLevel(), 2);
}

TEST_F(PlayerFramePortraitTest, ThreeHundredFiftyFiveFromLevelFourPlaysFourToFiveAndNothingGoesHigher) {
    auto frame = BuildHumanSeat(3, 354);
    ASSERT_EQ(frame->GetLevel(), 4);
    EarnAchievementsUpTo(355);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame->GetLevel(), 5);
    ASSERT_EQ(openedMovies.size(), 1u);
    EXPECT_EQ(openedMovies[0], kMovies + "Pharaoh4to5.bik");

    EarnAchievementsUpTo(356);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame->GetLevel(), 5);
    EXPECT_EQ(openedMovies.size(), 1u);
}

TEST_F(PlayerFramePortraitTest, WithoutAnAvatarTypeTheJinglePlaysAndTheLevelRisesButNoMovieShows) {
    auto frame = BuildHumanSeat(-1, 149);
    EarnAchievementsUpTo(150);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame->GetLevel(), 3);
    EXPECT_TRUE(JinglePlays(*frame));
    // The fake decoder notes the path before it refuses a name that does not end in .bik, so the
    // failed attempt is listed too.
    ASSERT_EQ(openedMovies.size(), 1u);
    EXPECT_EQ(openedMovies[0], kMovies) << "the folder alone";
    ASSERT_NE(frame->GetLevelUpMovie(), nullptr);
    EXPECT_FALSE(frame->GetLevelUpMovie()->IsPlaying());
    bool movieBox = false;
    for (const auto& box : Platform::TakeShownMessageBoxes())
        movieBox = movieBox || box.text == "Cannot locate Bink Movie File: " + kMovies;
    EXPECT_TRUE(movieBox);

    frame->Advance(0.016f);
    EXPECT_EQ(frame->GetLevelUpMovie(), nullptr) << "a movie that did not open goes at the next advance";
    EXPECT_NE(frame->GetLevelUpSound(), nullptr) << "the jingle still plays";
    EXPECT_EQ(frame->GetLevelStillName(), kStills + "PharaohLvl1.png");
}

TEST_F(PlayerFramePortraitTest, AComputerSeatNeverLevelsUp) {
    AddCurrentPlayer("Ann", 0);
    // 50 would be a level-up for the player's own seat; the computer seat must ignore the current
    // player's count.
    EarnAchievementsUpTo(50);
    SeatRecord seat = ComputerSeat(1);
    PlayerFrameClass frame(0.5f, 0.5f, 1.0, 0, &seat);
    frame.Build();
    frame.OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(frame.GetLevel(), 0);
    EXPECT_EQ(frame.GetLevelUpSound(), nullptr);
    EXPECT_TRUE(openedMovies.empty());
}

TEST_F(PlayerFramePortraitTest, TheMovieAndTheJingleAreDeletedOnceTheyHaveEnded) {
    auto frame = BuildHumanSeat(2, 249);
    EarnAchievementsUpTo(250);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    ASSERT_NE(frame->GetLevelUpMovie(), nullptr);
    // The clock and Advance move by the same 40 ms. The bound of 100 steps ends the loop if the
    // movie is not deleted, so the check after it fails instead of the test hanging.
    for (int step = 0; step < 100 && frame->GetLevelUpMovie(); ++step) {
        Platform::AdvanceTestClock(40);
        frame->Advance(0.04f);
    }
    EXPECT_EQ(frame->GetLevelUpMovie(), nullptr);
    ASSERT_NE(frame->GetLevelUpSound(), nullptr);
    // The jingle outlasts the movie here until its voice is finished by hand; the samples are
    // updated before Advance so that the frame finds it ended.
    sound->FinishVoice(frame->GetLevelUpSound()->GetStream());
    UpdateAllSamples();
    frame->Advance(0.04f);
    EXPECT_EQ(frame->GetLevelUpSound(), nullptr);
}

TEST_F(PlayerFramePortraitTest, AMovieOfAnotherSeatPlaysIntoATextureOfItsOwn) {
    player_ = AddCurrentPlayer("Ann", 0);
    EarnAchievementsUpTo(49);
    // Seat index 3 goes into the texture name, so two seats levelling up together would not share
    // one texture.
    SeatRecord seat = HumanSeat(player_, "Ann", 0, 3);
    PlayerFrameClass frame(0.5f, 0.5f, 1.0, 0, &seat);
    frame.Build();
    EarnAchievementsUpTo(50);
    frame.OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    ASSERT_NE(frame.GetLevelUpMovie(), nullptr);
    EXPECT_EQ(frame.GetLevelUpMovie()->GetTextureName(), "LevelUpMovie3");
}

// The still at rest; during the movie the movie in its place, rising and growing towards the
// movie's middle and back; the texts follow.
TEST_F(PlayerFramePortraitTest, ThePortraitLayoutFollowsTheMoviesProgress) {
    auto frame = BuildHumanSeat(0, 49);
    const std::string still = kStills + "MummyLvl1.png";
    draw.AddImageFile(still, 256, 256);
    frame->Advance(0.0f); // current scale 0.8
    const float s = 0.8f;

    // BeginFrame discards the quads of this first Draw; the ones measured come from the second.
    frame->Draw();
    draw.BeginFrame();
    frame->Draw();
    ASSERT_EQ(draw.GetQuads().size(), 3u);
    const QuadScreenRect rest = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_EQ(draw.GetQuads()[0].textureName, still);
    EXPECT_NEAR(rest.CentreX(), 0.5, 1e-5);
    EXPECT_NEAR(rest.CentreY(), 0.5, 1e-5);
    // Sizes are fractions of a 1024 x 768 screen. A 256-pixel still at rest scale 0.6 and frame
    // scale 0.8 is 256 / 1024 * 0.48 = 0.12 wide.
    EXPECT_NEAR(rest.w, 256.0 / 1024.0 * 0.6 * s, 1e-5);
    const QuadScreenRect restBalance = ScreenRectOf(draw.GetQuads()[1]);
    // The texts hang below the portrait's centre at its scale: 0.5 + 0.48 * 142 / 768 = 0.58875
    // for the balance.
    EXPECT_NEAR(restBalance.CentreY(), 0.5 + 0.6 * s * 142.0 / 768.0, 1e-5);
    EXPECT_NEAR(restBalance.w, 202.4 / 1024.0 * s, 1e-5);
    const QuadScreenRect restName = ScreenRectOf(draw.GetQuads()[2]);
    EXPECT_NEAR(restName.CentreY(), 0.5 + 0.6 * s * 107.0 / 768.0, 1e-5);

    EarnAchievementsUpTo(50);
    frame->OnEvent(PlayerFrameClass::SeatEventCheckLevel);
    VarnixBinkVideo* movie = frame->GetLevelUpMovie();
    ASSERT_NE(movie, nullptr);
    const float frames = static_cast<float>(movie->GetFrameCount());
    ASSERT_EQ(frames, static_cast<float>(kMovieFrames));
    bool sawMiddle = false;
    // Asks the frame for the movie on every round, because the Advance at the end of the body may
    // delete it and leave the local pointer dangling.
    while (frame->GetLevelUpMovie() && frame->GetLevelUpMovie()->IsPlaying()) {
        draw.BeginFrame();
        frame->Draw();
        // Folds the progress at the half so that t climbs from 0 to 1 and falls back. Of 20
        // frames, frame 5 gives p = 0.25, t = 0.5, k = 0.64 and y = 0.46, and frame 15 the same;
        // frame 10 is the peak with t = 1, k = 0.8 and y = 0.42.
        float p = static_cast<float>(movie->GetCurrentFrame()) / frames;
        if (p > 0.5f) p = 1.0f - p;
        const float t = 2.0f * p;
        // The exact comparison works because 10 / 20 and its double are exact float values.
        sawMiddle = sawMiddle || t == 1.0f;
        const float k = (0.6f + 0.4f * t) * s;
        const float y = 0.5f - 0.08f * t;
        ASSERT_EQ(draw.GetQuads().size(), 3u);
        const Varnix2DQuad& movieQuad = draw.GetQuads()[0];
        EXPECT_EQ(movieQuad.textureName, "LevelUpMovie");
        const QuadScreenRect m = ScreenRectOf(movieQuad);
        EXPECT_NEAR(m.CentreX(), 0.5, 1e-5);
        EXPECT_NEAR(m.CentreY(), y, 1e-5) << "frame " << movie->GetCurrentFrame();
        EXPECT_NEAR(m.w, 64.0 / 1024.0 * k, 1e-5);
        const QuadScreenRect balance = ScreenRectOf(draw.GetQuads()[1]);
        EXPECT_NEAR(balance.CentreY(), y + k * 142.0 / 768.0, 1e-5);
        // Text width scales with 0.8 rising to 1.2, while the picture's scale k goes from 0.48 to
        // 0.8.
        EXPECT_NEAR(balance.w, 202.4 / 1024.0 * (s + 0.4 * t), 1e-5) << "the texts grow too";
        const QuadScreenRect name = ScreenRectOf(draw.GetQuads()[2]);
        EXPECT_NEAR(name.CentreY(), y + k * 107.0 / 768.0, 1e-5);
        Platform::AdvanceTestClock(40);
        frame->Advance(0.04f);
    }
    EXPECT_TRUE(sawMiddle);

    // Over: the still of the new level at rest again.
    draw.AddImageFile(kStills + "MummyLvl2.png", 256, 256);
    frame->Advance(0.04f);
    draw.BeginFrame();
    frame->Draw();
    draw.BeginFrame();
    frame->Draw();
    ASSERT_FALSE(draw.GetQuads().empty());
    EXPECT_EQ(draw.GetQuads()[0].textureName, kStills + "MummyLvl2.png");
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).CentreY(), 0.5, 1e-5);

    // The picture part alone is the portrait's still.
    draw.BeginFrame();
    frame->DrawPicture();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, kStills + "MummyLvl2.png");
}
