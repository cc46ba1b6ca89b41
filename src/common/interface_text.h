#pragma once

#include <QString>

namespace corvane {

// The interface language's half of a pair of texts, both written in the
// source as UTF-8.
inline QString pickText(bool english, const char *russian, const char *englishText)
{
    return QString::fromUtf8(english ? englishText : russian);
}

} // namespace corvane
