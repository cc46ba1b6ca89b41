#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace corvane::test {

// The symbols a shared library offers to whoever loads it, read from its
// bytes: the defined, non-local, visible entries of an ELF file's dynamic
// symbol table (what `nm -D --defined-only` lists), or the names in a PE
// file's export directory, with "@<ordinal>" for what is exported without a
// name. Nothing when the bytes are neither a 64-bit little-endian ELF file
// nor a PE file, or do not hold together.
std::optional<QStringList> exportedSymbols(const QByteArray &file);

} // namespace corvane::test
