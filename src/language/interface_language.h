#pragma once

#include <QString>

#include <vector>

namespace corvane {

// A language the interface speaks. The texts in the code and the forms are
// Russian; every other language, English included, is a translation.
struct InterfaceLanguage {
    QString code; // names its translations: corvane_<code>.qm and Qt's qtbase_<code>.qm
    // The game's own folder of this language ("left4dead2_russian"); empty
    // for English, the game's own language and the one spoken when none of
    // the others' folders is there.
    QString gameFolder;
    // The map and mutation names come from the English data files (*_eng.txt):
    // only Russian has files of its own.
    bool englishData = true;

    bool isSource() const; // the language the texts are written in
    // Texts that exist in English only (a query's reason, a system error) are
    // shown as they are.
    bool readsEnglish() const;
};

// The languages there are translations for (the program's own compiled
// ones, :/i18n/corvane_<code>.qm), English last.
std::vector<InterfaceLanguage> interfaceLanguages();

// The first language whose game folder exists (isDirectory is asked with the
// folder's name), else English.
template <typename IsDirectory>
InterfaceLanguage pickInterfaceLanguage(IsDirectory isDirectory)
{
    const std::vector<InterfaceLanguage> languages = interfaceLanguages();
    for (const InterfaceLanguage &language : languages) {
        if (language.gameFolder.isEmpty() || isDirectory(language.gameFolder))
            return language;
    }
    return languages.back();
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
