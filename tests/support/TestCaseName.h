#pragma once
// A parameterised test case's description as it reads in the test's name: letters, digits and '-'
// kept, every run of anything else one '_' ("x2, x2 and x5 on $300" reads "x2_x2_and_x5_on_300").
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>

inline void PrintCaseName(const char* what, std::ostream* os) {
    bool gap = false;
    bool any = false;
    for (; *what; ++what) {
        const unsigned char ch = static_cast<unsigned char>(*what);
        if (!std::isalnum(ch) && ch != '-') {
            gap = any;
            continue;
        }
        if (gap) *os << '_';
        *os << *what;
        gap = false;
        any = true;
    }
}

// A parameterised test named after its case's `name`, for the last argument of INSTANTIATE_TEST_SUITE_P:
//   INSTANTIATE_TEST_SUITE_P(Lines, LineTest, ::testing::Values(...), CaseNameOf<LineCase>);
template <class Case> std::string CaseNameOf(const ::testing::TestParamInfo<Case>& info) {
    std::ostringstream os;
    PrintCaseName(info.param.name, &os);
    return os.str();
}
