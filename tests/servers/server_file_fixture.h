#pragma once

#include "servers/server_list.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

namespace corvane::test {

// The grid's titles as the English interface shows them.
inline void setEnglishTitles(ServerList &servers)
{
    servers.setHeaderData(0, Qt::Horizontal, QStringLiteral("Server name:"), Qt::EditRole);
    servers.setHeaderData(1, Qt::Horizontal, QStringLiteral("IP:"), Qt::EditRole);
}

// A game folder of its own and a server list reading its server.txt.
class ServerFileFixture : public ::testing::Test {
protected:
    void writeFile(const QByteArray &bytes) const
    {
        folder_.write(QStringLiteral("launcher_config/server.txt"), bytes);
    }
    QByteArray fileBytes() const { return folder_.read(QStringLiteral("launcher_config/server.txt")); }
    void load(const QByteArray &bytes)
    {
        writeFile(bytes);
        servers_.load();
    }

    GameFolder folder_;
    ServerList servers_;
};

} // namespace corvane::test
