#pragma once

#include "language/interface_language.h"

#include <gtest/gtest.h>

namespace corvane::test {

// Puts the program back into Russian before every test, whatever the test
// before it spoke.
class RussianAtStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { speakLanguage(russianLanguage()); }
};

inline void startEveryTestInRussian()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new RussianAtStart);
}

} // namespace corvane::test
