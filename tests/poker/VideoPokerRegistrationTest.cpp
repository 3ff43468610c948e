// The game builds the video poker table for game id 88 once the screens are registered at start-up.
#include "app/GameFactory.h"
#include "app/GameScreens.h"
#include "app/PlaceholderScreen.h"
#include "poker/VideoPoker2010GameClass.h"
#include "poker/VideoPokerPayTables.h"
#include "progress/StatsRecordLayouts.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoPokerRegistrationTest, TheFactoryBuildsTheTableForGameId88) {
    GameScreens::RegisterGameScreens();
    std::unique_ptr<VarnixGameClass> screen = GameFactory::CreateGame(88, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dynamic_cast<VideoPoker2010GameClass*>(screen.get()), nullptr);
    EXPECT_EQ(screen->GetGameId(), 88);
    EXPECT_EQ(GetStatsMergeFunction(88), &VideoPoker2010GameClass::MergeStats);
    // The statistics screen and the table session window print each variant with the table's page.
    for (int v = 0; v < VideoPokerVariantCount; ++v)
        EXPECT_EQ(GetStatsPageFunction(VideoPokerVariantGameIds[v]),
                  VideoPoker2010GameClass::GetVariantStatsPageFunction(v))
            << v;
    // The variant ids are keys of the statistics and the library only, never screens.
    for (int id : {98, 99, 100, 101, 102, 299})
        EXPECT_EQ(GameFactory::CreateGame(id, nullptr, nullptr, nullptr, nullptr), nullptr) << id;
    screen.reset();

    GameScreens::UnregisterGameScreens();
    screen = GameFactory::CreateGame(88, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(dynamic_cast<PlaceholderScreen*>(screen.get()), nullptr);
    ClearRegisteredStatsFunctions();
}

} // namespace
