#pragma once

#include "language/interface_language.h"

namespace corvane::test {

// Every test starts in Russian, the language the texts are written in (the
// test programs' main sees to it). These switch it for the rest of a test:
inline void speak(bool english)
{
    speakLanguage(english ? englishLanguage() : russianLanguage());
}

// ... or for as long as the object lives, Russian again afterwards.
class Speaking {
public:
    explicit Speaking(const InterfaceLanguage &language) { speakLanguage(language); }
    explicit Speaking(bool english) : Speaking(english ? englishLanguage() : russianLanguage()) { }
    ~Speaking() { speakLanguage(russianLanguage()); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

} // namespace corvane::test
