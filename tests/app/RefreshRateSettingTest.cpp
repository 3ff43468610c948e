// The player's refresh rate for a display that does not tell its own: VARNIX_REFRESH_HZ.
#include "app/RefreshRateSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Keeps these tests independent of the environment they start in: the variable is removed before
// each one and its earlier state is put back afterwards.
class RefreshRateSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* before = std::getenv(RefreshRateSetting::Variable);
        hadValue_ = before != nullptr;
        // Copied at once, because the text getenv points to may not outlive the unsetenv below.
        if (before) before_ = before;
        unsetenv(RefreshRateSetting::Variable);
    }
    void TearDown() override {
        if (hadValue_)
            setenv(RefreshRateSetting::Variable, before_.c_str(), 1);
        else
            unsetenv(RefreshRateSetting::Variable);
    }

private:
    // Tells a variable that was set to nothing from one that was not set, which before_ alone
    // cannot.
    bool hadValue_ = false;
    std::string before_;
};

} // namespace

TEST_F(RefreshRateSettingTest, UnsetSaysNothingAndLeavesTheRateAlone) {
    // Filled beforehand, so the empty line expected below proves that Read clears it.
    std::string line = "stale";
    EXPECT_EQ(RefreshRateSetting::Read(line), 0.0);
    EXPECT_EQ(line, "");
}

TEST_F(RefreshRateSettingTest, AWholeRateInThePacersRangeIsTakenAndAnythingElseIsToldAndLeftAlone) {
    // " 20 " shows that blanks around the number are skipped and that the lower bound itself is
    // taken; the 80 digits show that a number too large for an integer is refused.
    const struct {
        std::string value;
        double rate;
        const char* line;
    } cases[] = {
        {"30", 30.0, "VARNIX_REFRESH_HZ asks for 30 frames a second where the display tells no refresh rate"},
        {" 20 ", 20.0, "VARNIX_REFRESH_HZ asks for 20 frames a second where the display tells no refresh rate"},
        {"10", 0.0, "VARNIX_REFRESH_HZ holds no rate from 20 to 500; it is left alone"},
        {"", 0.0, "VARNIX_REFRESH_HZ holds no rate from 20 to 500; it is left alone"},
        {"30hz", 0.0, "VARNIX_REFRESH_HZ holds no rate from 20 to 500; it is left alone"},
        {std::string(80, '3'), 0.0, "VARNIX_REFRESH_HZ holds no rate from 20 to 500; it is left alone"},
    };
    for (const auto& c : cases) {
        setenv(RefreshRateSetting::Variable, c.value.c_str(), 1);
        std::string line;
        EXPECT_EQ(RefreshRateSetting::Read(line), c.rate) << "'" << c.value << "'";
        EXPECT_EQ(line, c.line) << "'" << c.value << "'";
    }
}
