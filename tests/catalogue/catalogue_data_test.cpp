// Checks over the catalogue files delivered in data/launcher_config.
#include "catalogue/game_modes.h"
#include "catalogue/data_files.h"
#include "common/list_file.h"
#include "support/game_folder.h"
#include "support/test_text.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace corvane {
namespace {

const QString kDataDir = QStringLiteral(CORVANE_SOURCE_DIR "/data/launcher_config");
const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

using test::mapStems;
using test::str;

// A catalogue name ("launcher_config\\...") to the delivered file.
QString delivered(const QString &catalogueName)
{
    const QString prefix = QStringLiteral("launcher_config\\");
    EXPECT_TRUE(catalogueName.startsWith(prefix)) << str(catalogueName);
    return kDataDir + u'/' + catalogueName.mid(prefix.size());
}

QStringList readDelivered(const QString &catalogueName)
{
    return readListFile(delivered(catalogueName));
}

// A stem's three delivered map files, read.
struct DeliveredMaps {
    QStringList internal;
    QStringList english;
    QStringList russian;
};

DeliveredMaps readDeliveredMaps(const QString &stem)
{
    return {readDelivered(internalMapFile(stem)), readDelivered(displayMapFile(stem, true)),
            readDelivered(displayMapFile(stem, false))};
}

QStringList deliveredCatalogueFiles()
{
    QStringList names;
    for (const QString &s : mapStems())
        names << internalMapFile(s) << displayMapFile(s, true) << displayMapFile(s, false);
    for (const bool mod : {false, true}) {
        for (const bool english : {false, true}) {
            const MutationFiles files = mutationFiles(mod, english);
            if (!names.contains(files.list))
                names << files.list;
            if (!names.contains(files.index))
                names << files.index;
        }
    }
    return names;
}

// Letters, digits, "_", "-", "." only, at least one of them.
bool isPlainToken(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                        || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

TEST(CatalogueData, AllFilesAreDelivered)
{
    const QStringList names = deliveredCatalogueFiles();
    EXPECT_EQ(names.size(), 20);
    for (const QString &name : names)
        EXPECT_TRUE(QFileInfo(delivered(name)).isFile()) << str(name);
}

TEST(CatalogueData, EveryRowsMapFilesAreDelivered)
{
    for (const GameMode &mode : gameModes()) {
        SCOPED_TRACE(str(mode.english));
        EXPECT_TRUE(QFileInfo(delivered(internalMapFile(mode.stem))).isFile());
        EXPECT_TRUE(QFileInfo(delivered(displayMapFile(mode.stem, true))).isFile());
        EXPECT_TRUE(QFileInfo(delivered(displayMapFile(mode.stem, false))).isFile());
    }
}

TEST(CatalogueData, StemFilesMatchLineForLine)
{
    for (const QString &s : mapStems()) {
        SCOPED_TRACE(str(s));
        const auto [internal, english, russian] = readDeliveredMaps(s);
        EXPECT_FALSE(internal.isEmpty());
        EXPECT_EQ(english.size(), internal.size());
        EXPECT_EQ(russian.size(), internal.size());
        for (const QString &name : internal) {
            EXPECT_FALSE(name.isEmpty());
            EXPECT_TRUE(isPlainToken(name)) << "internal name \"" << str(name) << "\"";
        }
        QStringList names = internal;
        EXPECT_EQ(names.removeDuplicates(), 0);
        for (const QString &name : english + russian)
            EXPECT_FALSE(name.trimmed().isEmpty()) << "empty display name";
    }
}

TEST(CatalogueData, DisplayNamesAreCampaignDashChapter)
{
    const QString dash = QStringLiteral(" - ");
    for (const QString &s : mapStems()) {
        SCOPED_TRACE(str(s));
        for (const QString &name : readDelivered(displayMapFile(s, true))
                                       + readDelivered(displayMapFile(s, false))) {
            const qsizetype at = name.indexOf(dash);
            EXPECT_GT(at, 0) << str(name);
            EXPECT_LT(at + dash.size(), name.size()) << str(name);
            EXPECT_EQ(name, name.trimmed()) << str(name);
        }
    }
}

// The same internal name shows the same display name in every stem's files.
TEST(CatalogueData, DisplayNamesAgreeAcrossStems)
{
    QHash<QString, std::pair<QString, QString>> seen;
    for (const QString &s : mapStems()) {
        SCOPED_TRACE(str(s));
        const auto [internal, english, russian] = readDeliveredMaps(s);
        ASSERT_EQ(english.size(), internal.size());
        ASSERT_EQ(russian.size(), internal.size());
        for (qsizetype i = 0; i < internal.size(); ++i) {
            const auto shown = std::make_pair(english[i], russian[i]);
            const auto it = seen.constFind(internal[i]);
            if (it == seen.constEnd()) {
                seen.insert(internal[i], shown);
                continue;
            }
            EXPECT_EQ(str(it->first), str(shown.first)) << str(internal[i]);
            EXPECT_EQ(str(it->second), str(shown.second)) << str(internal[i]);
        }
    }
}

TEST(CatalogueData, CampaignStemsListTheSameMaps)
{
    const QStringList coop = readDelivered(internalMapFile(QStringLiteral("coop")));
    EXPECT_EQ(coop, readDelivered(internalMapFile(QStringLiteral("vs"))));
    EXPECT_EQ(coop, readDelivered(internalMapFile(QStringLiteral("real"))));
    for (const char *stem : {"sv", "sbor"}) {
        for (const QString &name : readDelivered(internalMapFile(QString::fromLatin1(stem))))
            EXPECT_TRUE(coop.contains(name)) << stem << ": " << str(name);
    }
}

TEST(CatalogueData, MutationListsMatchTheirIndex)
{
    for (const bool mod : {false, true}) {
        for (const bool english : {false, true}) {
            const MutationFiles files = mutationFiles(mod, english);
            SCOPED_TRACE(str(files.list) + " / " + str(files.index));
            const QStringList list = readDelivered(files.list);
            const QStringList index = readDelivered(files.index);
            EXPECT_FALSE(list.isEmpty());
            EXPECT_EQ(list.size(), index.size());
            for (const QString &line : list) {
                EXPECT_EQ(line.count(u'='), 1) << str(line);
                const qsizetype at = line.indexOf(u'=');
                EXPECT_GT(at, 0) << "no name: " << str(line);
                EXPECT_LT(at + 1, line.size()) << "no description: " << str(line);
            }
            for (const QString &value : index)
                EXPECT_TRUE(isPlainToken(value)) << "index value \"" << str(value) << "\"";
            QStringList values = index;
            EXPECT_EQ(values.removeDuplicates(), 0);
        }
    }
}

TEST(CatalogueData, RussianAndEnglishMutationListsAgreeInLength)
{
    const QStringList russian = readDelivered(mutationFiles(false, false).list);
    const QStringList english = readDelivered(mutationFiles(false, true).list);
    EXPECT_EQ(russian.size(), english.size());
}

TEST(CatalogueData, EncodingAndLineEnds)
{
    for (const QString &name : deliveredCatalogueFiles()) {
        SCOPED_TRACE(str(name));
        const QByteArray bytes = readListBytes(delivered(name));
        ASSERT_FALSE(bytes.isEmpty());
        const bool bom = bytes.startsWith(kUtf8Bom);
        const QByteArray body = bom ? bytes.mid(kUtf8Bom.size()) : bytes;
        bool ascii = true;
        for (const char c : body)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        EXPECT_EQ(bom, !ascii) << (ascii ? "pure ASCII with a byte-order mark"
                                         : "not ASCII and no UTF-8 byte-order mark");
        if (!ascii) {
            EXPECT_TRUE(bom);
            const QString text = QString::fromUtf8(body);
            EXPECT_EQ(text.toUtf8(), body) << "not valid UTF-8";
        }
        // Every line, the last one too, ends with CR LF; no bare CR or LF.
        EXPECT_TRUE(body.endsWith("\r\n"));
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (body[i] == '\r') {
                EXPECT_TRUE(i + 1 < body.size() && body[i + 1] == '\n') << "bare CR at " << i;
            } else if (body[i] == '\n') {
                EXPECT_TRUE(i > 0 && body[i - 1] == '\r') << "bare LF at " << i;
            }
        }
        EXPECT_FALSE(body.contains("\r\n\r\n")) << "empty line";
        EXPECT_FALSE(body.contains('\0'));
    }
}

// The launcher opens the files by their catalogue names from the game folder.
TEST(CatalogueData, ReadableFromAGameFolderByCatalogueName)
{
    test::GameFolder folder;
    folder.copyDeliveredConfig();
    for (const QString &name : deliveredCatalogueFiles()) {
        SCOPED_TRACE(str(name));
        EXPECT_EQ(readListFile(name), readListFile(delivered(name)));
    }
    const QStringList coop = readListFile(internalMapFile(QStringLiteral("coop")));
    ASSERT_FALSE(coop.isEmpty());
    EXPECT_EQ(str(coop.first()), "c1m1_hotel");
    const QStringList english = readListFile(displayMapFile(QStringLiteral("coop"), true));
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(str(english.first()), "Dead Center - Hotel");
}

} // namespace
} // namespace corvane
