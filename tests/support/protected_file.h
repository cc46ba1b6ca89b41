#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace corvane::test {

// Write-protects a file for the object's life. Root writes past file modes,
// so there the file is made immutable (chattr +i) instead; Windows keeps its
// read-only attribute for administrators too.
class ProtectedFile {
public:
    explicit ProtectedFile(const QString &path) : path_(path)
    {
        if (!writesPastModes())
            protected_ = QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup);
        else
            protected_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    ~ProtectedFile() { release(); }
    ProtectedFile(const ProtectedFile &) = delete;
    ProtectedFile &operator=(const ProtectedFile &) = delete;

    bool isProtected() const { return protected_; }

    // Lifts the protection before the object's end.
    void release()
    {
        if (writesPastModes() && protected_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        if (protected_)
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        protected_ = false;
    }

private:
    static bool writesPastModes()
    {
#ifdef Q_OS_WIN
        return false;
#else
        return geteuid() == 0;
#endif
    }

    QString path_;
    bool protected_ = false;
};

} // namespace corvane::test
