#pragma once

#include <ostream>
#include <string>
#include <type_traits>

// Table rows of parameterised tests that carry a `const char *name`.
namespace corvane::test {

// Prints a row by its name in failure messages. The row's own namespace
// brings it in with `using corvane::test::PrintTo;`, where gtest looks for it.
template <class Case>
    requires std::is_same_v<decltype(Case::name), const char *>
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Names each instance of a parameterised test after its row.
inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace corvane::test
