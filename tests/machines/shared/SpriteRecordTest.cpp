// The shared operations on a machine's vector of sprite records: each record owns its text area.
#include "machines/shared/SpriteRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A text area that notes when it is freed.
class CountedTextArea : public VarnixTextArea {
public:
    // The list is borrowed and written to on destruction, so it must outlive every record that
    // holds such an area. The tests declare it before the records, which are therefore destroyed
    // first.
    explicit CountedTextArea(std::vector<int>* freed, int id) : freed_(freed), id_(id) {}
    ~CountedTextArea() override { freed_->push_back(id_); }

private:
    std::vector<int>* freed_;
    int id_;
};

// Builds one record per state, with amounts 100, 200, 300... and text ids 0, 1, 2... by position.
// The amounts then show which records remain, and the ids which texts were freed.
std::vector<SpriteRecord> RecordsInStates(const std::vector<int32_t>& states, std::vector<int>* freed) {
    std::vector<SpriteRecord> records;
    for (size_t i = 0; i < states.size(); ++i) {
        SpriteRecord record;
        record.state = states[i];
        record.amount = static_cast<int32_t>(100 * (i + 1));
        record.textArea = std::make_unique<CountedTextArea>(freed, static_cast<int>(i));
        // The record owns its text through a unique pointer, so it can only be moved into the
        // vector.
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<int32_t> Amounts(const std::vector<SpriteRecord>& records) {
    std::vector<int32_t> out;
    for (const SpriteRecord& r : records)
        out.push_back(r.amount);
    return out;
}

// Of the finished records at positions 1 and 3, the first call takes the one with amount 200 and
// frees text 1 alone. The second must free text 3, which shows that moving the last record up did
// not free or swap its text.
TEST(SpriteRecordTest, RemoveFirstOfKind5TakesTheFirstFinishedRecordAndFreesItsText) {
    std::vector<int> freed;
    auto records = RecordsInStates({SpriteRecord::StateWaiting, SpriteRecord::StateFinished, SpriteRecord::StateRising,
                                    SpriteRecord::StateFinished},
                                   &freed);
    EXPECT_TRUE(RemoveFirstSpriteRecordOfKind5(records));
    EXPECT_EQ(freed, std::vector<int>{1});
    EXPECT_EQ(Amounts(records), (std::vector<int32_t>{100, 300, 400}));
    // The records that moved up still own their own text areas.
    EXPECT_TRUE(RemoveFirstSpriteRecordOfKind5(records));
    EXPECT_EQ(freed, (std::vector<int>{1, 3}));
    EXPECT_EQ(Amounts(records), (std::vector<int32_t>{100, 300}));
    // None finished: nothing changes.
    EXPECT_FALSE(RemoveFirstSpriteRecordOfKind5(records));
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(freed.size(), 2u);
}

TEST(SpriteRecordTest, RemoveFirstOfKind5OnAnEmptyVector) {
    std::vector<SpriteRecord> records;
    EXPECT_FALSE(RemoveFirstSpriteRecordOfKind5(records));
}

TEST(SpriteRecordTest, ClearFreesEveryText) {
    std::vector<int> freed;
    auto records = RecordsInStates({1, 2, 3}, &freed);
    ClearSpriteRecords(records);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(freed.size(), 3u);
}

// The range is half open: {1, 3} removes positions 1 and 2, leaving amounts 100 and 400. All
// records share one state, so only position decides.
TEST(SpriteRecordTest, DestroyRangeIsHeldToTheVector) {
    struct Case {
        size_t first, last;
        std::vector<int32_t> left;
        size_t freed;
    };
    const Case cases[] = {
        {1, 3, {100, 400}, 2},           {0, 4, {}, 4}, {2, 99, {100, 200}, 2}, // past the end: up to the end
        {3, 1, {100, 200, 300, 400}, 0},                                        // reversed: nothing
        {7, 9, {100, 200, 300, 400}, 0},                                        // wholly outside: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.first << ", " << c.last << ")");
        std::vector<int> freed;
        auto records = RecordsInStates({1, 1, 1, 1}, &freed);
        DestroySpriteRecordRange(records, c.first, c.last);
        EXPECT_EQ(Amounts(records), c.left);
        // Counted while the remaining records are still alive, so it holds only the texts the call
        // itself freed.
        EXPECT_EQ(freed.size(), c.freed);
    }
}

} // namespace
