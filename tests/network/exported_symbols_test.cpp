#include "exported_symbols.h"

#include "support/qt_printers.h"
#include "transport/network_transport.h"

#include <QFile>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace corvane {
namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The file the running program loaded Qt Core from.
QString qtCoreFile()
{
    const auto *address = reinterpret_cast<const void *>(&qVersion);
#ifdef Q_OS_WIN
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                                | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        return {};
    wchar_t name[MAX_PATH] = {};
    const DWORD size = GetModuleFileNameW(module, name, MAX_PATH);
    return QString::fromWCharArray(name, int(size));
#else
    Dl_info info {};
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    return QFile::decodeName(info.dli_fname);
#endif
}

// Whoever loads the module sees its entry function and nothing else: no
// second copy of anything that would then exist twice in the process.
TEST(ExportedSymbols, TheModuleShowsItsEntryFunctionAlone)
{
    const std::optional<QStringList> symbols
        = test::exportedSymbols(fileBytes(QStringLiteral(CORVANE_NETWORK_MODULE_FILE)));
    ASSERT_TRUE(symbols);
    EXPECT_EQ(*symbols, QStringList { QString::fromLatin1(kNetworkModuleEntry) });
}

// The reading itself, on a library that shows thousands.
TEST(ExportedSymbols, AreReadWhereALibraryHasMany)
{
    const QString file = qtCoreFile();
    ASSERT_FALSE(file.isEmpty());
    const std::optional<QStringList> symbols = test::exportedSymbols(fileBytes(file));
    ASSERT_TRUE(symbols) << file.toStdString();
    EXPECT_TRUE(symbols->contains(QStringLiteral("qVersion"))) << file.toStdString();
    EXPECT_GT(symbols->size(), 1000) << file.toStdString();
}

TEST(ExportedSymbols, AnythingElseIsNoLibrary)
{
    EXPECT_FALSE(test::exportedSymbols(QByteArray()));
    EXPECT_FALSE(test::exportedSymbols("#!/bin/sh\n"));
    EXPECT_FALSE(test::exportedSymbols(QByteArray("\x7F" "ELF\x02\x01", 6)));
    EXPECT_FALSE(test::exportedSymbols(QByteArray("MZ", 2)));
}

} // namespace
} // namespace corvane
