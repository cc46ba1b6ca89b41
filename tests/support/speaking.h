#pragma once

#include "language/interface_language.h"

namespace corvane::test {

// Speaks a language for as long as it lives, then Russian again, the
// language every test program starts in.
class Speaking {
public:
    explicit Speaking(const InterfaceLanguage &language) { speakLanguage(language); }
    explicit Speaking(bool english) : Speaking(english ? englishLanguage() : russianLanguage()) { }
    ~Speaking() { speakLanguage(russianLanguage()); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

} // namespace corvane::test
