#pragma once

#include "common/safe_write.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace corvane {

// Settings files read and written the way the Windows profile functions
// (GetPrivateProfileString, WritePrivateProfileString) treat them, so files
// shared with the Windows build behave the same on both.
//
// Names of sections and keys match without regard to case; blanks around
// names and values do not count; a value quoted with the same quote at both
// ends loses that pair; a line whose first non-blank character is ";" is a
// comment; keys before the first section and second copies of a section or
// key are never seen. Values come back cut to 2047 characters at most, never
// inside a character.
QString profileRead(QStringView content, QStringView section, QStringView key,
                    const QString &defaultValue);

// The content with the key set to the value, written exactly as given. An
// existing key's line is rewritten in place; a new key follows its section's
// last key; a new section goes at the end. Every other character stays.
QString profileWrite(QStringView content, QStringView section, QStringView key,
                     QStringView value);

// The text to write for a value so that profileRead gives the value back
// unchanged: wrapped in double quotes when it begins or ends with a blank or
// is wrapped in a pair of quotes itself, since reading drops those. Nothing
// when no text can give it back: longer than the 2047 characters reading
// keeps, holding a line break or a NUL, which would end its line, or half
// of a character (a lone surrogate), which no encoding keeps.
std::optional<QString> profileValueText(QStringView value);

// One settings file on disk, read afresh on every call (IniSnapshot reads it
// once for many keys). A file that begins
// with a UTF-16 LE byte-order mark stays UTF-16 LE, one with a UTF-8 mark
// stays UTF-8; any other is in the system code page until it has to hold a
// character the code page cannot, and then becomes UTF-8 with a mark.
//
// A file over kMaxIniFileBytes is taken for an unreadable one: reading gives
// the defaults, and writing is refused so that it is never written over.
constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

class IniFile {
public:
    // The name as the launcher uses it, with "\" or "/"; relative names
    // resolve against the launcher folder (see setBaseFolder).
    explicit IniFile(QString fileName);

    const QString &fileName() const { return fileName_; }

    // A file that is missing, cannot be read or is too large gives the default.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // The file is replaced as a whole or not at all. A missing file is
    // created, a missing folder is not. The value goes in as profileValueText
    // gives it. Throws "Unable to write to <name>", also for a value that
    // could not be read back as it is. Rights given (a secret's value) hold
    // for the file, its temporary file and a backup from their creation
    // (writeFileBytes).
    void writeString(const QString &section, const QString &key, const QString &value,
                     FileRights rights = {}) const;
    void writeBool(const QString &section, const QString &key, bool value) const;     // "1" / "0"
    void writeInteger(const QString &section, const QString &key, int value) const;  // decimal

private:
    QString fileName_;
};

// A settings file read once: every key is taken from that one reading, as if
// the file had been read for each key while nothing changed it.
class IniSnapshot {
public:
    // A file that is missing or cannot be read gives every key its default.
    explicit IniSnapshot(const IniFile &file);

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

private:
    std::optional<QString> text_;
};

} // namespace corvane
