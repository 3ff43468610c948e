// The Torvik machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100, every texture, movie, font and sound the machine asks for is listed (the
// question pictures too), and the trivia keeps within its lengths and ends each question with "?".
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "machines/downloads/Torvik/TorvikProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotTorvikTables;

namespace {

const std::string ManifestName = "machines/downloads/Torvik/VideoSlotTorvik.assets";

} // namespace

// The shared helper does the whole check; this test only supplies the machine type, the probe.
TEST(VideoSlotTorvikAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<TorvikProbe>();
}

// The listing is checked from two sides: names written out here must be in the manifest, and so
// must paths the machine itself reported to the log while loading. The log can only be read after
// Load, since the loading stages are what fill it.
TEST(VideoSlotTorvikAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorvikProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    // Textures go by names that start at "Downloads09/", while the files further down carry
    // "Slots/Downloads/" in front. The manifest is searched for each in its own form, so the two
    // must not be mixed.
    const std::string gfx = "Downloads09/Torvik/Gfx/";
    std::vector<std::string> names = {gfx + "Reelplate.jpg",
                                      gfx + "Bonus/BonusBG.jpg",
                                      gfx + "Bonus/BonusComplete.jpg",
                                      gfx + "Bonus/NewQuestionBTNLit.png",
                                      gfx + "Bonus/PicturePuzzlerDescText.png",
                                      gfx + "Bonus/Remove1BTNLit.png",
                                      gfx + "Bonus/Remove2BTNLit.png",
                                      gfx + "Bonus/WelcomeText.jpg",
                                      gfx + "Bonus/WrongButText.png"};
    // One counter picture for each of the quiz's eight questions, 1of8.png to 8of8.png.
    for (int n = 1; n <= 8; ++n)
        names.push_back(gfx + "Bonus/" + std::to_string(n) + "of8.png");
    for (const char* c : {"A", "B", "C", "D"}) {
        names.push_back(gfx + "Bonus/" + c + ".png");
        names.push_back(gfx + "Bonus/" + c + "_MO.png");
    }
    for (const std::string& name : names) {
        // An attempt to load is enough here; the count says the machine asked for the texture
        // under exactly this name.
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Only the listing is checked for these pictures, with no load attempt expected: a picture is
    // asked for once its question comes up in the quiz, and no quiz is opened here.
    for (int q = T::FirstPictureQuestion; q < T::QuestionCount; ++q)
        EXPECT_EQ(paths.count(T::QuestionPicture(q)), 1u) << q;
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. Paths outside the machine's folder are skipped, except the one font file it takes
        // from the common folder.
        if (path.rfind("Slots/Downloads/Downloads09/Torvik/", 0) != 0 && path != "Gfx/Fonts/ArialNarrow15pt.ini")
            continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor the loop above would pass on a log that reported nothing. It counts log
    // lines, so a path reported twice counts twice.
    EXPECT_GE(reported, 15) << "the machine's sounds were asked for";
    // These are named outright so that their listing is checked whether or not the log mentioned
    // them.
    for (const char* file :
         {"Slots/Downloads/Downloads09/Torvik/Gfx/TorvikSlotObj.raw",
          "Slots/Downloads/Downloads09/Torvik/Fonts/BonusWinningsFont.png", "Gfx/Fonts/ArialNarrow15pt.ini",
          "Slots/Downloads/Downloads09/Torvik/Gfx/Bonus/CorrectAnswer.bik",
          "Slots/Downloads/Downloads09/Torvik/Gfx/Bonus/WrongAnswer.bik",
          "Slots/Downloads/Downloads09/Torvik/Gfx/Bonus/PicturePuzzlerIntro.bik",
          "Slots/Downloads/Downloads09/Torvik/Gfx/Symbols/Bonus.bik",
          "Slots/Downloads/Downloads09/Torvik/Sounds/TorvikCounterLoop5.ogg",
          "Slots/Downloads/Downloads09/Torvik/Sounds/TorvikLargeJackLoop.ogg",
          "Slots/Downloads/Downloads09/Torvik/Sounds/Bonus/TorvikUseToken.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

// 200 questions of 19 to 180 characters ending with "?", 800 answers of 1 to 80 characters in
// four blocks of 200, each question's four choices different, and the right choice where the
// question's number puts it.
TEST(VideoSlotTorvikAssetsTest, TheTriviaKeepsItsShape) {
    for (int q = 0; q < T::QuestionCount; ++q) {
        const std::string& text = T::QuestionText(q);
        EXPECT_GE(text.size(), 19u) << q;
        EXPECT_LE(text.size(), 180u) << q;
        // This one must stop the test, because back() on an empty string is undefined; the size
        // checks above only record a failure and go on.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '?') << q;
        std::set<std::string> choices;
        for (int c = 0; c < 4; ++c) {
            const std::string& answer = T::AnswerText(q, c);
            // Comparing addresses proves both calls return the same table entry and not just equal
            // text. Choice 1 of question 45, for example, is entry 1 * 200 + 45 = 245.
            EXPECT_EQ(&answer, &T::AnswerEntry(c * 200 + q));
            EXPECT_GE(answer.size(), 1u) << q << " " << c;
            EXPECT_LE(answer.size(), 80u) << q << " " << c;
            choices.insert(answer);
        }
        // The set drops duplicates, so a size below 4 means two choices of this question read the
        // same.
        EXPECT_EQ(choices.size(), 4u) << q;
    }
    // One past the last question and one past the last answer: both give an empty string.
    EXPECT_EQ(T::QuestionText(200), "");
    EXPECT_EQ(T::AnswerEntry(800), "");
    // Both ends are inclusive and the blocks cover 0 to 199 without a gap: four runs of 45 for the
    // text questions, then 4, 5, 5 and 6 for the twenty picture questions. Question 187 falls in
    // 184 to 188, so its right choice is 1.
    const struct {
        int first, last, choice;
    } blocks[] = {{0, 44, 0},    {45, 89, 1},   {90, 134, 2},  {135, 179, 3},
                  {180, 183, 0}, {184, 188, 1}, {189, 193, 2}, {194, 199, 3}};
    for (const auto& b : blocks)
        for (int q = b.first; q <= b.last; ++q)
            EXPECT_EQ(T::CorrectAnswer(q), b.choice) << q;
    // A few questions checked by hand.
    EXPECT_EQ(T::QuestionText(0), "What is the capital city of France?");
    EXPECT_EQ(T::AnswerText(0, 0), "Paris");
    EXPECT_EQ(T::AnswerText(45, 1), "Albert Einstein");
    // A wrong choice of the same question, which would show up a mix-up between the answer blocks.
    EXPECT_EQ(T::AnswerText(45, 0), "Isaac Newton");
    EXPECT_EQ(T::AnswerText(90, 2), "Berlin");
    EXPECT_EQ(T::AnswerText(135, 3), "28");
    EXPECT_EQ(T::AnswerText(180, 0), "Paris");
    EXPECT_EQ(T::AnswerText(199, 3), "A globe");
    // The picture's number is the question's number less 179, so 180 gives 1.jpg and 199 gives
    // 20.jpg. Question 179, the last without a picture, gives an empty name.
    EXPECT_EQ(T::QuestionPicture(180), "Downloads09/Torvik/Gfx/Bonus/PicturePuzzlerImages/1.jpg");
    EXPECT_EQ(T::QuestionPicture(199), "Downloads09/Torvik/Gfx/Bonus/PicturePuzzlerImages/20.jpg");
    EXPECT_EQ(T::QuestionPicture(179), "");
}
