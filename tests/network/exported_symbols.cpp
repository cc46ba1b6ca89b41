#include "exported_symbols.h"

#include <QByteArrayView>

#include <cstring>

namespace corvane::test {

namespace {

// Little-endian fields at an offset; reading past the end makes the whole
// reading fail, checked once at the end.
class Bytes {
public:
    explicit Bytes(const QByteArray &bytes) : bytes_(bytes) { }

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

    quint64 field(quint64 offset, int size)
    {
        if (!ok_ || offset > quint64(bytes_.size()) || quint64(bytes_.size()) - offset < quint64(size)) {
            ok_ = false;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value |= quint64(quint8(bytes_.at(qsizetype(offset) + i))) << (8 * i);
        return value;
    }

    QString text(quint64 offset)
    {
        if (!ok_ || offset >= quint64(bytes_.size())) {
            ok_ = false;
            return {};
        }
        const qsizetype end = bytes_.indexOf('\0', qsizetype(offset));
        if (end < 0) {
            ok_ = false;
            return {};
        }
        return QString::fromLatin1(bytes_.sliced(qsizetype(offset), end - qsizetype(offset)));
    }

private:
    const QByteArray &bytes_;
    bool ok_ = true;
};

std::optional<QStringList> elfSymbols(Bytes &in)
{
    constexpr quint64 kDynamicSymbols = 11; // SHT_DYNSYM
    constexpr quint64 kSymbolSize = 24; // Elf64_Sym
    const quint64 sections = in.field(0x28, 8);
    const quint64 sectionSize = in.field(0x3A, 2);
    const quint64 sectionCount = in.field(0x3C, 2);
    QStringList symbols;
    for (quint64 i = 0; in.ok() && i < sectionCount; ++i) {
        const quint64 header = sections + i * sectionSize;
        if (in.field(header + 4, 4) != kDynamicSymbols)
            continue;
        const quint64 table = in.field(header + 0x18, 8);
        const quint64 tableSize = in.field(header + 0x20, 8);
        const quint64 names = in.field(sections + in.field(header + 0x28, 4) * sectionSize + 0x18, 8);
        // Entry 0 is the undefined symbol every table starts with.
        for (quint64 entry = kSymbolSize; in.ok() && entry + kSymbolSize <= tableSize;
             entry += kSymbolSize) {
            const quint64 symbol = table + entry;
            const quint64 binding = in.field(symbol + 4, 1) >> 4;
            const quint64 visibility = in.field(symbol + 5, 1) & 3;
            const quint64 section = in.field(symbol + 6, 2);
            const bool global = binding == 1 || binding == 2 || binding == 10; // global, weak, unique
            const bool visible = visibility == 0 || visibility == 3; // default, protected
            if (section != 0 && global && visible)
                symbols.append(in.text(names + in.field(symbol, 4)));
        }
    }
    if (!in.ok())
        return std::nullopt;
    return symbols;
}

std::optional<QStringList> peSymbols(Bytes &in)
{
    const quint64 pe = in.field(0x3C, 4);
    if (in.field(pe, 4) != 0x4550) // "PE\0\0"
        return std::nullopt;
    const quint64 sectionCount = in.field(pe + 6, 2);
    const quint64 optionalSize = in.field(pe + 20, 2);
    const quint64 optional = pe + 24;
    const quint64 magic = in.field(optional, 2);
    if (magic != 0x20B && magic != 0x10B) // PE32+, PE32
        return std::nullopt;
    const quint64 directories = optional + (magic == 0x20B ? 112 : 96);
    const quint64 directoryCount = in.field(optional + (magic == 0x20B ? 108 : 92), 4);
    if (directoryCount == 0)
        return QStringList();
    const quint64 exportRva = in.field(directories, 4);
    if (exportRva == 0)
        return QStringList();
    const quint64 sectionTable = optional + optionalSize;
    // Where an address of the loaded image lies in the file.
    const auto fileOffset = [&](quint64 rva) -> quint64 {
        for (quint64 i = 0; i < sectionCount; ++i) {
            const quint64 section = sectionTable + i * 40;
            const quint64 start = in.field(section + 12, 4);
            const quint64 size = std::max(in.field(section + 8, 4), in.field(section + 16, 4));
            if (rva >= start && rva < start + size)
                return rva - start + in.field(section + 20, 4);
        }
        in.fail();
        return 0;
    };
    const quint64 directory = fileOffset(exportRva);
    const quint64 base = in.field(directory + 16, 4);
    const quint64 functionCount = in.field(directory + 20, 4);
    const quint64 nameCount = in.field(directory + 24, 4);
    const quint64 functions = fileOffset(in.field(directory + 28, 4));
    const quint64 names = nameCount ? fileOffset(in.field(directory + 32, 4)) : 0;
    const quint64 ordinals = nameCount ? fileOffset(in.field(directory + 36, 4)) : 0;
    QStringList symbols;
    QList<bool> named(qsizetype(std::min<quint64>(functionCount, 1 << 20)), false);
    for (quint64 i = 0; in.ok() && i < nameCount; ++i) {
        symbols.append(in.text(fileOffset(in.field(names + 4 * i, 4))));
        const quint64 index = in.field(ordinals + 2 * i, 2);
        if (index < quint64(named.size()))
            named[qsizetype(index)] = true;
    }
    for (qsizetype i = 0; in.ok() && i < named.size(); ++i)
        if (!named.at(i) && in.field(functions + 4 * quint64(i), 4) != 0)
            symbols.append(QStringLiteral("@%1").arg(base + quint64(i)));
    if (!in.ok())
        return std::nullopt;
    return symbols;
}

} // namespace

std::optional<QStringList> exportedSymbols(const QByteArray &file)
{
    Bytes in(file);
    if (file.startsWith("\x7F" "ELF")) {
        if (file.size() < 6 || file.at(4) != 2 || file.at(5) != 1) // 64-bit, little-endian
            return std::nullopt;
        return elfSymbols(in);
    }
    if (file.startsWith("MZ"))
        return peSymbols(in);
    return std::nullopt;
}

} // namespace corvane::test
