#pragma once

#include "servers/server_list.h"
#include "support/fake_a2s_server.h"
#include "support/speaking.h"
#include "support/test_text.h"
#include "support/wait.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace corvane::test {

// Short time-outs, so that a silent server gives up within the test.
inline constexpr std::chrono::milliseconds kQuickTimeout { 150 };

// A saved list to browse, built entry by entry. The windows a test makes
// speak the language it was made with, English unless it says otherwise.
class BrowserTest : public ::testing::Test {
protected:
    explicit BrowserTest(bool english = true) : speaking_(english) { }

    void save(const QString &name, const QString &address) { list.append(name + u'=' + address); }
    void save(const QString &name, const FakeA2sServer &server)
    {
        save(name, QString::fromLatin1(server.address()));
    }

    // The shown text of a column, top to bottom.
    static QStringList column(const QAbstractItemModel &model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, column).data().toString());
        return texts;
    }
    // A click on a column's title, as the player sorts.
    static void clickHeader(QTableView *table, int column)
    {
        QHeaderView *header = table->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    ServerList list;

private:
    Speaking speaking_;
};

} // namespace corvane::test
