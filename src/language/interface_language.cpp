#include "language/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace corvane {

namespace {

const QString kSourceCode = QStringLiteral("ru");
const QString kEnglishCode = QStringLiteral("en");

// Where the build puts the compiled translations, ours and Qt's.
const QString kTranslations = QStringLiteral(":/i18n");

// The game keeps a language's files in "left4dead2_" and the language's
// English name in lower case; English is the game's own and has none.
InterfaceLanguage languageOf(const QString &code)
{
    InterfaceLanguage language;
    language.code = code;
    if (code != kEnglishCode) {
        const QLocale locale(code);
        language.gameFolder
            = QStringLiteral("left4dead2_") + QLocale::languageToString(locale.language()).toLower();
    }
    language.englishData = code != kSourceCode;
    return language;
}

InterfaceLanguage &spoken()
{
    static InterfaceLanguage language = languageOf(kSourceCode);
    return language;
}

// The translators live as long as the program; they are swapped, never
// destroyed while installed.
QTranslator &ownTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

void install(QTranslator &translator, const QString &file)
{
    QCoreApplication::removeTranslator(&translator);
    // A language without a file (Qt has none for its source language) is
    // spoken from the source texts.
    if (translator.load(file))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

bool InterfaceLanguage::isSource() const
{
    return code == kSourceCode;
}

bool InterfaceLanguage::readsEnglish() const
{
    return code == kEnglishCode;
}

std::vector<InterfaceLanguage> interfaceLanguages()
{
    std::vector<InterfaceLanguage> languages;
    const QString prefix = QStringLiteral("corvane_");
    const QString suffix = QStringLiteral(".qm");
    // Told apart by hand: a name filter would start the regular expression
    // engine for one listing at start.
    for (const QString &file : QDir(kTranslations).entryList(QDir::Files, QDir::Name)) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix))
            continue;
        const QString code = file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (!code.isEmpty() && code != kEnglishCode)
            languages.push_back(languageOf(code));
    }
    // The language the texts are written in first, as it always was; English
    // last, spoken wherever no other language's folder is.
    std::stable_partition(languages.begin(), languages.end(),
                          [](const InterfaceLanguage &language) { return language.isSource(); });
    languages.push_back(englishLanguage());
    return languages;
}

const InterfaceLanguage &russianLanguage()
{
    static const InterfaceLanguage language = languageOf(kSourceCode);
    return language;
}

const InterfaceLanguage &englishLanguage()
{
    static const InterfaceLanguage language = languageOf(kEnglishCode);
    return language;
}

void speakLanguage(const InterfaceLanguage &language)
{
    install(ownTranslator(), QStringLiteral("%1/corvane_%2.qm").arg(kTranslations, language.code));
    install(qtTranslator(), QStringLiteral("%1/qtbase_%2.qm").arg(kTranslations, language.code));
    spoken() = language;
}

const InterfaceLanguage &spokenLanguage()
{
    return spoken();
}

} // namespace corvane
