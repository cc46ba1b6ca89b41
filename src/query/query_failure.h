#pragma once

#include <chrono>

namespace corvane {

// Why a server query gave no answer, for texts of the caller's own.
enum class QueryFailure {
    NotAnAddress,
    HostNotFound,
    NetworkError,
    NoAnswer,
    IncompleteAnswer, // some parts of a split answer never came
    UnreadableAnswer,
    EndlessChallenges,
};

// How long each attempt of a query waits for an answer, unless told otherwise.
inline constexpr std::chrono::milliseconds kDefaultQueryTimeout { 1500 };

} // namespace corvane
