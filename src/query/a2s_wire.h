#pragma once

#include "common/hidden_marks.h"
#include "common/text_excerpt.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The byte-level pieces every A2S packet is made of, shared by the parsers
// and the encoders of this folder.
namespace corvane::a2s {

// FF FF FF FF opens every answer and request that fits in one datagram.
inline QByteArrayView singlePacketHeader()
{
    return QByteArrayView("\xFF\xFF\xFF\xFF", 4);
}

inline bool hasHeader(QByteArrayView packet, char type)
{
    return packet.size() >= 5 && packet.first(4) == singlePacketHeader() && packet.at(4) == type;
}

inline QByteArray packetStart(char type)
{
    QByteArray out = singlePacketHeader().toByteArray();
    out += type;
    return out;
}

inline void appendLittleEndian(QByteArray &out, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A NUL ends a string on the wire, so text after one could never be read back.
inline void appendString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const qsizetype nul = utf8.indexOf('\0');
    out += nul < 0 ? utf8 : utf8.first(nul);
    out += '\0';
}

// Reads little-endian fields off the front of a packet. The first read past
// the end marks the reader failed, so a parse checks once at the end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) { }

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    QByteArrayView rest() const { return ok_ ? bytes_.sliced(pos_) : QByteArrayView(); }

    quint8 byte()
    {
        if (!take(1))
            return 0;
        return quint8(bytes_.at(pos_ - 1));
    }

    quint64 littleEndian(qsizetype size)
    {
        if (!take(size))
            return 0;
        quint64 value = 0;
        for (qsizetype i = 0; i < size; ++i)
            value |= quint64(quint8(bytes_.at(pos_ - size + i))) << (8 * i);
        return value;
    }

    QString string()
    {
        if (!ok_)
            return {};
        const qsizetype end = bytes_.indexOf('\0', pos_);
        if (end < 0) {
            ok_ = false;
            return {};
        }
        // A server's texts are names to show: nothing in them may disguise
        // them, and none is kept longer than a name, whatever a server sends.
        const QString text = cutAtCharacter(
            withoutHiddenMarks(QString::fromUtf8(bytes_.sliced(pos_, end - pos_))), kKeptNameLength);
        pos_ = end + 1;
        return text;
    }

private:
    bool take(qsizetype size)
    {
        if (!ok_ || bytes_.size() - pos_ < size) {
            ok_ = false;
            return false;
        }
        pos_ += size;
        return true;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace corvane::a2s
