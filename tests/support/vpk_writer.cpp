#include "support/vpk_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace corvane::test {

namespace {

// The CRC-32 of zlib, which the tree records for each file; by table, since
// benchmarks put gigabytes through it.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void appendU16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void appendU32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendName(QByteArray &tree, const QString &name)
{
    // An empty folder or extension is written as one blank: an empty name
    // ends its list.
    tree.append(name.isEmpty() ? QByteArray(" ") : name.toUtf8());
    tree.append('\0');
}

struct SplitPath {
    QString folder, name, extension;
};

SplitPath split(const QString &path)
{
    SplitPath out;
    const qsizetype slash = path.lastIndexOf(u'/');
    out.folder = slash < 0 ? QString() : path.first(slash);
    out.name = path.sliced(slash + 1);
    const qsizetype dot = out.name.lastIndexOf(u'.');
    if (dot >= 0) {
        out.extension = out.name.sliced(dot + 1);
        out.name.truncate(dot);
    }
    return out;
}

QString chapterBlocks(const ChapterList &chapters)
{
    QString text;
    for (size_t i = 0; i < chapters.size(); ++i) {
        text += QStringLiteral("\t\t\t\"%1\"\n\t\t\t{\n"
                               "\t\t\t\t\"Map\"\t\t\t\"%2\"\n"
                               "\t\t\t\t\"DisplayName\"\t\"%3\"\n"
                               "\t\t\t\t\"Image\"\t\t\t\"maps/%2\"\n"
                               "\t\t\t}\n")
                    .arg(QString::number(i + 1), chapters[i].first, chapters[i].second);
    }
    return text;
}

} // namespace

void putU16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void putU32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

VpkImage buildVpk(const std::vector<VpkFileSpec> &files, int version)
{
    // Files grouped by extension, then folder, each in first-seen order, as
    // the tree nests them.
    std::vector<QString> extensions;
    std::map<QString, std::vector<QString>> folders;
    std::map<std::pair<QString, QString>, std::vector<size_t>> members;
    for (size_t i = 0; i < files.size(); ++i) {
        const SplitPath path = split(files[i].path);
        if (!folders.count(path.extension))
            extensions.push_back(path.extension);
        std::vector<QString> &list = folders[path.extension];
        if (std::find(list.begin(), list.end(), path.folder) == list.end())
            list.push_back(path.folder);
        members[{path.extension, path.folder}].push_back(i);
    }

    VpkImage image;
    image.treeOffset = version == 1 ? 12 : 28;
    image.records.resize(files.size());
    QByteArray tree;
    QByteArray embedded;
    for (const QString &extension : extensions) {
        appendName(tree, extension);
        for (const QString &folder : folders[extension]) {
            appendName(tree, folder);
            for (const size_t i : members[{extension, folder}]) {
                const VpkFileSpec &file = files[i];
                const qsizetype preload = qMin<qsizetype>(file.preloadBytes, file.data.size());
                const QByteArray rest = file.data.sliced(preload);
                QByteArray &store = file.part < 0 ? embedded : image.parts[file.part];
                appendName(tree, split(file.path).name);
                image.records[i] = tree.size();
                appendU32(tree, crc32(file.data));
                appendU16(tree, quint16(preload));
                appendU16(tree, file.part < 0 ? 0x7FFF : quint16(file.part));
                appendU32(tree, rest.isEmpty() ? 0 : quint32(store.size()));
                appendU32(tree, quint32(rest.size()));
                appendU16(tree, 0xFFFF);
                tree.append(file.data.first(preload));
                store.append(rest);
            }
            tree.append('\0');
        }
        tree.append('\0');
    }
    tree.append('\0');

    image.treeSize = tree.size();
    for (qsizetype &record : image.records)
        record += image.treeOffset;

    appendU32(image.dir, 0x55AA1234);
    appendU32(image.dir, quint32(version));
    appendU32(image.dir, quint32(tree.size()));
    if (version == 2) {
        appendU32(image.dir, quint32(embedded.size()));
        appendU32(image.dir, 0); // no checksums of the parts
        appendU32(image.dir, 48); // three MD5s: tree, part checksums, whole file
        appendU32(image.dir, 0); // unsigned
    }
    image.dir += tree;
    image.dir += embedded;
    if (version == 2) {
        const QByteArray treeSum = QCryptographicHash::hash(tree, QCryptographicHash::Md5);
        const QByteArray partsSum = QCryptographicHash::hash({}, QCryptographicHash::Md5);
        const QByteArray whole
            = QCryptographicHash::hash(image.dir + treeSum + partsSum, QCryptographicHash::Md5);
        image.dir += treeSum + partsSum + whole;
    }
    return image;
}

QStringList writeVpk(const QString &fileName, const VpkImage &image)
{
    const auto write = [](const QString &name, const QByteArray &bytes) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + name.toStdString());
    };
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QStringList written {fileName};
    write(fileName, image.dir);
    const QString stem
        = fileName.endsWith(QStringLiteral("_dir.vpk")) ? fileName.chopped(8) : fileName.chopped(4);
    for (const auto &[number, bytes] : image.parts) {
        written.append(stem + QStringLiteral("_%1.vpk").arg(number, 3, 10, QChar(u'0')));
        write(written.last(), bytes);
    }
    return written;
}

QByteArray missionText(const QString &displayTitle, const MissionModes &modes)
{
    QString text = QStringLiteral("// Mission file of a custom campaign\n"
                                  "\"mission\"\n{\n"
                                  "\t\"Name\"\t\t\t\"%1\"\n"
                                  "\t\"Version\"\t\t\"3\"\n"
                                  "\t\"Author\"\t\t\"Test author\"\n"
                                  "\t\"DisplayTitle\"\t\"%2\"\n"
                                  "\t\"Description\"\t\"A campaign for tests.\"\n"
                                  "\t\"Image\"\t\t\t\"maps/any\"\n"
                                  "\t\"survivor_set\"\t\"2\"\n"
                                  "\n\t\"modes\"\n\t{\n")
                       .arg(QString(displayTitle).remove(u' '), displayTitle);
    const std::pair<const char *, const ChapterList *> blocks[] = {{"coop", &modes.coop},
        {"versus", &modes.versus}, {"survival", &modes.survival}, {"scavenge", &modes.scavenge}};
    for (const auto &[name, chapters] : blocks) {
        if (chapters->empty())
            continue;
        text += QStringLiteral("\t\t\"%1\"\n\t\t{\n").arg(QLatin1StringView(name));
        text += chapterBlocks(*chapters);
        text += QStringLiteral("\t\t}\n");
    }
    text += QStringLiteral("\t}\n}\n");
    return text.toUtf8();
}

QByteArray addonInfoText(const QString &title)
{
    return QStringLiteral("\"AddonInfo\"\n{\n"
                          "\taddonSteamAppID\t\t550\n"
                          "\taddontitle\t\t\t\"%1\"\n"
                          "\taddonversion\t\t\"1.0\"\n"
                          "\taddonauthor\t\t\"Test author\"\n"
                          "\taddonDescription\t\"Made for tests\"\n"
                          "\taddonContent_Campaign\t1\n"
                          "}\n")
        .arg(title)
        .toUtf8();
}

std::vector<VpkFileSpec> campaignFiles(
    const QString &title, const QString &missionName, const MissionModes &modes, qsizetype mapBytes)
{
    std::vector<VpkFileSpec> files;
    files.push_back({QStringLiteral("addoninfo.txt"), addonInfoText(title)});
    files.push_back(
        {QStringLiteral("missions/%1.txt").arg(missionName), missionText(title, modes)});
    std::set<QString> maps;
    for (const ChapterList *list : {&modes.coop, &modes.versus, &modes.survival, &modes.scavenge}) {
        for (const auto &chapter : *list) {
            if (!maps.insert(chapter.first).second)
                continue;
            QByteArray filler = QByteArrayLiteral("VBSP");
            filler.resize(qMax<qsizetype>(mapBytes, 4), 'm');
            files.push_back({QStringLiteral("maps/%1.bsp").arg(chapter.first), filler});
        }
    }
    return files;
}

} // namespace corvane::test
