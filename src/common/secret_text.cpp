/*
 * Replaces every copy of a secret in a text with one ellipsis. The secret is split once into
 * characters, with a surrogate pair counted as one, and each keeps its UTF-16 units and its UTF-8
 * bytes. hideSecret walks the text and asks copyAt, at each position, how long a copy starting
 * there is. A character matches as itself, case-folded when it is one unit, or as its UTF-8 bytes,
 * each written plainly or percent-encoded once or twice.
 */
#include "common/secret_text.h"

#include "common/text_excerpt.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace corvane {

namespace {

std::optional<int> hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return std::nullopt;
}

// The byte "%XX" at `at` stands for, and how long it is written.
std::optional<std::pair<uchar, qsizetype>> percentByte(QStringView text, qsizetype at)
{
    // Three characters are needed from `at`, so "%4" at the end of the text gives nothing.
    if (at + 2 >= text.size() || text[at] != u'%')
        return std::nullopt;
    const std::optional<int> high = hexDigit(text[at + 1]);
    const std::optional<int> low = hexDigit(text[at + 2]);
    if (!high || !low)
        return std::nullopt;
    // "%2F" gives byte 2 * 16 + 15 = 47, written in 3 characters.
    return std::pair { uchar(*high * 16 + *low), qsizetype(3) };
}

// Encoded once or twice ("%41", "%2541").
std::optional<std::pair<uchar, qsizetype>> encodedByte(QStringView text, qsizetype at)
{
    const auto once = percentByte(text, at);
    if (!once)
        return std::nullopt;
    // A byte that decodes to '%' (from "%25") may begin a second encoding: "%2541" gives 0x41 in 5
    // characters, while "%25" followed by no hex pair stays a literal '%'.
    if (once->first == '%' && at + 4 < text.size()) {
        const std::optional<int> high = hexDigit(text[at + 3]);
        const std::optional<int> low = hexDigit(text[at + 4]);
        if (high && low)
            return std::pair { uchar(*high * 16 + *low), qsizetype(5) };
    }
    return once;
}

bool sameLetter(char16_t a, char16_t b)
{
    // Only single units come here, so "A" matches "a"; a character written as a surrogate pair is
    // compared exactly in copyAt.
    return a == b || QChar::toCaseFolded(char32_t(a)) == QChar::toCaseFolded(char32_t(b));
}

// Bytes of UTF-8: only ASCII letters have a case.
bool sameByte(uchar a, uchar b)
{
    // Adds 32 to turn 'A'..'Z' into 'a'..'z'; bytes of 0x80 and above, the parts of multi-byte
    // UTF-8, must be equal.
    const auto lower = [](uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + 32) : c; };
    return lower(a) == lower(b);
}

// One character of the secret (its UTF-16 units and its UTF-8 bytes).
struct SecretCharacter {
    QStringView units;
    QByteArray utf8;
};

QList<SecretCharacter> charactersOf(QStringView secret)
{
    QList<SecretCharacter> characters;
    for (qsizetype i = 0; i < secret.size();) {
        // A high surrogate followed by a low one is one character of two units; an unpaired
        // surrogate stands alone.
        const qsizetype size
            = secret[i].isHighSurrogate() && i + 1 < secret.size() && secret[i + 1].isLowSurrogate()
            ? 2
            : 1;
        const QStringView units = secret.sliced(i, size);
        characters.append({ units, units.toUtf8() });
        i += size;
    }
    return characters;
}

// How long the copy of the secret that starts at `at` is written; 0 when
// none starts there.
qsizetype copyAt(QStringView text, qsizetype at, const QList<SecretCharacter> &secret)
{
    qsizetype position = at;
    for (const SecretCharacter &character : secret) {
        const QStringView units = character.units;
        if (position + units.size() <= text.size()
            && (units.size() == 1 ? sameLetter(text[position].unicode(), units[0].unicode())
                                  : text.sliced(position, units.size()) == units)) {
            position += units.size();
            continue;
        }
        // Byte by byte, each written plainly (ASCII) or percent-encoded.
        for (const char byte : character.utf8) {
            const uchar wanted = uchar(byte);
            if (const auto encoded = encodedByte(text, position);
                encoded && sameByte(encoded->first, wanted)) {
                position += encoded->second;
            } else if (wanted < 0x80 && position < text.size() && text[position].unicode() < 0x80
                && sameByte(uchar(text[position].unicode()), wanted)) {
                ++position;
            } else {
                // A byte that matches in neither form means no copy starts at `at`.
                return 0;
            }
        }
    }
    // Secret "ab" in "x%41b" at 1: 'a' fails against '%', its byte matches "%41" (position 4), 'b'
    // matches at 4, so the length is 4.
    return position - at;
}

} // namespace

QString hideSecret(QStringView text, QStringView secret)
{
    // An empty secret leaves the text unchanged.
    if (secret.isEmpty())
        return text.toString();
    const QList<SecretCharacter> characters = charactersOf(secret);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // Copies are taken from left to right and do not overlap: with secret "aa", "aaa" gives an
        // ellipsis followed by "a".
        if (const qsizetype length = copyAt(text, i, characters)) {
            out += kEllipsis;
            i += length;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

} // namespace corvane
