#pragma once

#include <QString>

#include <span>

namespace corvane {

// A language the interface speaks. The texts in the code and the forms are
// Russian; every other language, English included, is a translation.
struct InterfaceLanguage {
    const char *code; // names its translations: corvane_<code>.qm and Qt's qtbase_<code>.qm
    const char *gameFolder; // the game's own folder of this language (left4dead2_russian); none for
                            // the fallback
    bool englishData; // the map and mutation names come from the English data files (*_eng.txt)

    bool isSource() const; // the language the texts are written in: nothing to relabel
    // Texts that exist in English only (a query's reason, a system error) are
    // shown as they are.
    bool readsEnglish() const;
};

// The languages, the one spoken when the game has none of their folders last.
std::span<const InterfaceLanguage> interfaceLanguages();

// The first language whose game folder exists (isDirectory is asked with the
// folder's name), else the last one.
template <typename IsDirectory>
const InterfaceLanguage &pickInterfaceLanguage(IsDirectory isDirectory)
{
    for (const InterfaceLanguage &language : interfaceLanguages()) {
        if (!language.gameFolder || isDirectory(QString::fromLatin1(language.gameFolder)))
            return language;
    }
    return interfaceLanguages().back();
}

const InterfaceLanguage &russianLanguage();
const InterfaceLanguage &englishLanguage();

// Makes the program speak the language from now on, in place of the one
// before: our texts and Qt's own (the buttons of message, progress and file
// boxes) go through one translator each.
void speakLanguage(const InterfaceLanguage &language);
// The language spoken; Russian until speakLanguage() says otherwise.
const InterfaceLanguage &spokenLanguage();

} // namespace corvane
