#pragma once

#include <functional>

namespace corvane::test {

// Runs the event loop until the condition holds or the time is up; true when it holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

} // namespace corvane::test
