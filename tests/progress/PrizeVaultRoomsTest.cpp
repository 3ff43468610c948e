// The prize vault's rooms on the fakes: the room a visit starts in, the way into a room that is not
// open yet, and the free-achievements offer that opens prizes during the visit.
#include "engine/VarnixButton.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/WebPage.h"
#include "progress/PrizeVaultFixture.h"
#include "progress/PrizeVaultTables.h"
#include "progress/PrizeVaultTransition.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using LittleEndian::Put32;

std::vector<uint8_t> Record(std::array<int32_t, 3> pieces, int redeemedBelow) {
    std::vector<uint8_t> b = PrizeVaultFixture::ProgressRecord(0);
    // The counts go to offsets 4, 8 and 12, one 32-bit word per map. The rest of the record stays
    // as ProgressRecord(0) gives it, apart from the prize states set below.
    for (size_t l = 0; l < 3; ++l)
        Put32(b, 4 + 4 * l, static_cast<uint32_t>(pieces[l]));
    // Prize states start at offset 112, four bytes each, so redeemedBelow = 10 marks prizes 0 to
    // 9, the last of them at offset 148. Values above 40 would run past the end of a 272-byte
    // record.
    for (int p = 0; p < redeemedBelow; ++p)
        Put32(b, 112 + 4 * static_cast<size_t>(p), PrizeRedeemed);
    return b;
}

// One saved record and the room a visit must start in: pieces runs from 0 to 4 per map, and room
// is the LocationPyramids, LocationOasis or LocationTomb value expected from GetLocation.
struct StartRoomCase {
    const char* what;
    std::array<int32_t, 3> pieces;
    int redeemedBelow; // prizes 0 .. this - 1 redeemed
    int room;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// StartRoomCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StartRoomCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultStartRoom : public ::testing::TestWithParam<StartRoomCase> {};

TEST_P(PrizeVaultStartRoom, IsTheFurthestRoomThatIsOpen) {
    const StartRoomCase& c = GetParam();
    PrizeVaultFixture f;
    // The record has to be in place before Open, because the start room is worked out from it.
    f.WriteRecord(Record(c.pieces, c.redeemedBelow));
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault) << c.what;
    EXPECT_EQ(vault->GetLocation(), c.room) << c.what;
    EXPECT_EQ(vault->GetView(), VaultViewRoom) << c.what;
}

// The second and third cases differ only in redeemed prizes: with two complete maps, redeeming
// prizes 0 to 9 leads to the Oasis, while redeeming none leaves the visit in the Pyramids. A
// complete map alone is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultStartRoom,
                         ::testing::Values(StartRoomCase{"nothing yet", {0, 0, 0}, 0, LocationPyramids},
                                           StartRoomCase{"two maps, Oasis open", {4, 4, 0}, 10, LocationOasis},
                                           StartRoomCase{"two maps, nothing redeemed", {4, 4, 0}, 0, LocationPyramids},
                                           StartRoomCase{"three maps, all open", {4, 4, 4}, 30, LocationTomb}),
                         [](const ::testing::TestParamInfo<StartRoomCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used here. The text in what, with its spaces and commas,
                             // goes into the failure messages instead.
                             return "Case" + std::to_string(param.index);
                         });

TEST(PrizeVaultRooms, ARoomWhosePrizesBeforeItAreNotAllRedeemedShowsTheLockedMessage) {
    PrizeVaultFixture f;
    f.WriteRecord(Record({4, 0, 0}, 9)); // prize 9 left in the Pyramids
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetLocation(), LocationPyramids);
    // The button depends on the map pieces alone: it is active with 4 pieces although prize 9
    // still bars the room. That is why the click below can reach the locked message at all.
    EXPECT_TRUE(vault->FindButton("NavigationButton2")->IsActive()) << "the map is complete";
    EXPECT_FALSE(vault->FindButton("NavigationButton3")->IsActive());
    f.Click("NavigationButton2");
    f.Frame(5);
    // A refused click must not start the move to the other room; the view changes to the message
    // instead, and the location stays the same.
    EXPECT_FALSE(vault->GetTransition()->IsPlaying());
    EXPECT_EQ(vault->GetView(), VaultViewMessage);
    EXPECT_EQ(vault->GetMessagePicture().GetTextureName(), PrizeVaultTables::LocationLockedPopup);
    f.DismissPages();
    EXPECT_EQ(vault->GetView(), VaultViewRoom);
    EXPECT_EQ(vault->GetLocation(), LocationPyramids);
}

TEST(PrizeVaultRooms, TheFreeAchievementsOfferOpensThePageAwardsTenAndOpensPrizes) {
    std::vector<std::vector<std::string>> opened;
    // Stands in for the real opener: it keeps the arguments of each call and reports success, so
    // no browser starts during the test.
    Platform::SetWebPageSpawner([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    PrizeVaultFixture::Options options;
    // 75 is chosen so that the ten awarded achievements cross one threshold: 85 passes the 80 that
    // prize 9 needs, while prize 10 is still locked.
    options.achievements = 75;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetPrizeState(9), PrizeLocked); // 80 needed
    ASSERT_TRUE(f.Click("FreeAchievements"));
    f.Frame(15);
    EXPECT_TRUE(vault->GetOfferPanel()->IsInputEnabled());
    // Submitting with an empty box does nothing.
    f.Click("SubmitButton");
    EXPECT_EQ(vault->GetAchievementCount(), 75);
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(f.Click("CheckItOutButton"));
    f.Frame(15);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(vault->GetAchievementCount(), 85);
    // The vault's own count and the stored achievements must agree, otherwise the award would show
    // during this visit only.
    EXPECT_EQ(f.Achievements().CountEarned(f.PlayerId()), 85);
    EXPECT_EQ(vault->GetPrizeState(9), PrizeUnlocked);
    EXPECT_EQ(vault->GetPrizeState(10), PrizeLocked);
    EXPECT_FALSE(vault->FindButton("FreeAchievements")->IsVisible());
    EXPECT_FALSE(vault->GetOfferPanel()->IsInputEnabled());
    EXPECT_TRUE(vault->GetMainGroup()->IsInputEnabled());
    // The lambda refers to the local vector opened, so it is removed before that vector goes out
    // of scope.
    Platform::SetWebPageSpawner(nullptr);
}

} // namespace

// A prize's level tag is drawn stretched over the prize's whole row, under the prize's picture
// (88 x 88 centred 55 right of and 49 below the row's corner) and the number of achievements it
// needs (centred 238 right of and 56.5 below it): with the stand-in art the tag's word lies clear
// of both, so that all three read.
TEST(PrizeVaultRooms, TheStandInLevelTagsWordLiesClearOfThePrizeAndItsNumber) {
    namespace T = PrizeVaultTables;
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with one
    // ending at x = 99 and the other starting there, 99 < 99 is false.
    auto overlaps = [](const VarnixRect& a, const VarnixRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* texture : {T::PrizeLevelTag, T::GoldPrizeLevelTag}) {
        SCOPED_TRACE(texture);
        const StandInAssetEntry entry = StandInEntry("progress/PrizeVaultClass.assets", texture);
        ASSERT_GT(entry.width, 0);
        ASSERT_FALSE(entry.texts.empty()) << "the word has no place of its own: it is drawn in the middle";
        for (int prize : {0, 1, 9, 36}) {
            const VarnixRect slot = T::PrizeSlotRectPixels(prize);
            // The art is stretched separately in each direction to fill the slot. If the art were
            // twice as wide as the slot, sx would be 0.5 and a box at x = 100 would land 50 pixels
            // right of the slot's left edge.
            const float sx = slot.width / static_cast<float>(entry.width);
            const float sy = slot.height / static_cast<float>(entry.height);
            // Taking half of 88 from the centre puts the picture from 11 to 99 pixels right of the
            // slot's corner and from 5 to 93 below it.
            const VarnixRect picture{slot.x + 55.0f - 44.0f, slot.y + 49.0f - 44.0f, 88.0f, 88.0f};
            const VarnixRect number{slot.x + 238.0f - T::CostTextRect.width / 2.0f,
                                    slot.y + 56.5f - T::CostTextRect.height / 2.0f, T::CostTextRect.width,
                                    T::CostTextRect.height};
            for (const StandInText& text : entry.texts) {
                // An ink box (no words) is the tone laid under the number on purpose.
                if (text.words.empty()) continue;
                const VarnixRect drawn{
                    slot.x + static_cast<float>(text.box.x) * sx, slot.y + static_cast<float>(text.box.y) * sy,
                    static_cast<float>(text.box.width) * sx, static_cast<float>(text.box.height) * sy};
                EXPECT_FALSE(overlaps(drawn, picture)) << "prize " << prize << ": '" << text.words << "'";
                EXPECT_FALSE(overlaps(drawn, number)) << "prize " << prize << ": '" << text.words << "'";
            }
        }
    }
}
