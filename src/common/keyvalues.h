#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

// The game's KeyValues text format, as its addon, mission and server-browser
// files are written:
//
//     "mission"                       // a key and a block
//     {
//         "DisplayTitle"  "Title"     // a key and a value
//         Map c1m1_hotel [$X360]      // unquoted tokens; a condition after an entry
//     }
//
// Quoted texts may hold \n, \t, \\ and \" (any other backslash stays as it
// is); "//" starts a comment outside quotes; #include and #base lines at the
// top level are ignored, since the files they would pull in are not ours to
// open. A condition tag ("[$X360]", "[!$PS3]", "[$WIN32||$X360]") may follow a
// key, a value or a block's closing brace; it is judged as for the Windows PC
// game the launcher starts: console and other-system symbols ($X360, $PS3,
// $GAMECONSOLE, $OSX, $LINUX, $POSIX) are false, $WIN32 and $WINDOWS true, and
// an entry whose condition names a symbol we do not know is kept.
namespace corvane {

struct KeyValuesLimits {
    int maxDepth = 64; // blocks inside blocks
    qsizetype maxBytes = 8 << 20; // of the encoded text
    qsizetype maxEntries = 1 << 18; // keys read, dropped ones included
};

// One entry: a key with either a text value or a block of entries.
struct KeyValuesNode {
    QString key;
    QString value; // empty for a block
    std::vector<KeyValuesNode> children; // a block's entries in file order
    bool isBlock = false;
    int line = 0; // of the key; 0 for the top level

    // The first entry of this block with that key, compared without regard to
    // case as the game compares keys; nullptr when there is none.
    const KeyValuesNode *find(QStringView name) const;
    // The first such entry that is a block, or that holds a value.
    const KeyValuesNode *findBlock(QStringView name) const;
    QString valueOf(QStringView name) const; // empty when missing
};

// Reads a whole text; the result is a block holding its top-level entries.
// A byte-order mark picks UTF-8 or UTF-16; without one the text is UTF-8 when
// it is valid UTF-8, else the system code page; a NUL ends it. Errors name
// sourceName and the line, in the interface language:
// throws Failure "<sourceName>, line <n>: ...".
KeyValuesNode readKeyValues(
    QByteArrayView bytes, const QString &sourceName, const KeyValuesLimits &limits = {});

} // namespace corvane
