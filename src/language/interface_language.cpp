#include "language/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>
#include <cstring>

namespace corvane {

namespace {

// A translation for another language is one more row; the row without a
// game folder is spoken when none of the others' folders is there.
const std::array<InterfaceLanguage, 2> kLanguages = { {
    { "ru", "left4dead2_russian", false },
    { "en", nullptr, true },
} };

const InterfaceLanguage *spoken = &kLanguages[0];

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
    return std::strcmp(code, kLanguages[0].code) == 0;
}

bool InterfaceLanguage::readsEnglish() const
{
    return std::strcmp(code, "en") == 0;
}

std::span<const InterfaceLanguage> interfaceLanguages()
{
    return kLanguages;
}

const InterfaceLanguage &russianLanguage()
{
    return kLanguages[0];
}

const InterfaceLanguage &englishLanguage()
{
    return kLanguages[1];
}

void speakLanguage(const InterfaceLanguage &language)
{
    const QString code = QString::fromLatin1(language.code);
    install(ownTranslator(), QStringLiteral(":/i18n/corvane_%1.qm").arg(code));
    install(qtTranslator(), QStringLiteral(":/i18n/qtbase_%1.qm").arg(code));
    spoken = &language;
}

const InterfaceLanguage &spokenLanguage()
{
    return *spoken;
}

} // namespace corvane
