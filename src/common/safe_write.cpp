#include "common/safe_write.h"

#include "common/base_folder.h"
#include "common/failure.h"
#include "common/file_read.h"
#include "common/list_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

void syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    ::_commit(file.handle());
#else
    ::fsync(file.handle());
#endif
}

// While it lives, files are created with no more than the given rights,
// whatever the process's umask: Qt creates them with rights of its own
// (QSaveFile a new file's temporary 0666), narrowed only by the umask.
class CreationRights {
public:
    explicit CreationRights(const FileRights &rights)
    {
#ifdef Q_OS_UNIX
        if (!rights)
            return;
        mode_t mode = 0;
        const std::pair<QFileDevice::Permission, mode_t> bits[] = {
            {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
            {QFileDevice::ExeOwner, S_IXUSR}, {QFileDevice::ReadGroup, S_IRGRP},
            {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
            {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH},
            {QFileDevice::ExeOther, S_IXOTH}};
        for (const auto &[permission, bit] : bits) {
            if (rights->testFlag(permission))
                mode |= bit;
        }
        previous_ = ::umask(0);
        ::umask(previous_ | (~mode & 0777));
        active_ = true;
#else
        Q_UNUSED(rights);
#endif
    }
    ~CreationRights()
    {
#ifdef Q_OS_UNIX
        if (active_)
            ::umask(previous_);
#endif
    }
    CreationRights(const CreationRights &) = delete;
    CreationRights &operator=(const CreationRights &) = delete;

private:
#ifdef Q_OS_UNIX
    mode_t previous_ = 0;
    bool active_ = false;
#endif
};

// Writes over the file itself, for when its folder takes no new file. If the
// writing fails half-way the old bytes go back, so the file ends whole,
// either new or old. throws "Cannot create file ...".
void writeInPlace(const QString &name, const QByteArray &bytes)
{
    QFile file(localFileName(name));
    // Not truncated first: the old bytes stay until the new ones are in.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Failure(cannotCreateText(name, file.errorString()));
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(cannotCreateText(name, file.errorString()));
    const auto put = [&file](const QByteArray &content) {
        if (!file.seek(0))
            return false;
        for (qsizetype written = 0; written < content.size();) {
            const qint64 count = file.write(content.constData() + written, content.size() - written);
            if (count <= 0)
                return false;
            written += count;
        }
        return file.resize(content.size());
    };
    if (!put(bytes)) {
        const QString reason = file.errorString();
        put(old);
        syncToDisk(file);
        throw Failure(cannotCreateText(name, reason));
    }
    syncToDisk(file);
}

// Only a folder that takes no new file (no rights to it, or immutable) makes
// a write go in place: when there is no room, or the name is too long, the
// file is better left as it was than written over without a safety net.
bool writableInPlace(const QString &name)
{
    const QFileInfo info(localFileName(name));
    return info.isFile() && info.isWritable() && !QFileInfo(info.path()).isWritable();
}

// One file's new bytes, written beside the target first and renamed over it
// on commit(). When the folder refuses the new file but the file itself may
// be written, commit() writes it in place instead.
class PreparedWrite {
public:
    // throws "Cannot create file ...".
    PreparedWrite(QString name, QByteArray bytes, const FileRights &rights)
        : name_(std::move(name)), bytes_(std::move(bytes))
    {
        const QString local = localFileName(name_);
        const QFileInfo info(local);
        // Replacing by rename would get past a write-protected file, so a file
        // that may not be written is refused the way a direct write would be.
        if (info.isDir())
            throw Failure(cannotCreateText(name_, QStringLiteral("Is a directory")));
        if (info.exists() && !info.isWritable())
            throw Failure(cannotCreateText(name_, QStringLiteral("Permission denied")));

        // QSaveFile gives the temporary file the rights of a file that exists,
        // before any byte goes in: the file takes the wanted ones first.
        if (rights && info.exists())
            QFile::setPermissions(local, *rights);
        const CreationRights creation(rights);
        // Unbuffered: commit() does not notice a final flush that fails (a full
        // disk), and would put a cut-short file in the target's place.
        staged_ = std::make_unique<QSaveFile>(local);
        if (!staged_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QString reason = staged_->errorString();
            staged_.reset();
            if (!writableInPlace(name_))
                throw Failure(cannotCreateText(name_, reason));
            return;
        }
        // A write cut short reports no error; the next one says why.
        for (qsizetype written = 0; written < bytes_.size();) {
            const qint64 count = staged_->write(bytes_.constData() + written, bytes_.size() - written);
            if (count <= 0) {
                const QString reason = staged_->errorString();
                staged_->cancelWriting();
                throw Failure(cannotCreateText(name_, reason));
            }
            written += count;
        }
    }

    // throws "Cannot create file ...".
    void commit()
    {
        if (staged_) {
            if (staged_->commit())
                return;
            const QString reason = staged_->errorString();
            staged_.reset();
            if (!writableInPlace(name_))
                throw Failure(cannotCreateText(name_, reason));
        }
        writeInPlace(name_, bytes_);
    }

private:
    QString name_;
    QByteArray bytes_;
    std::unique_ptr<QSaveFile> staged_; // null: written in place
};

QString backupName(const QString &name, int number)
{
    if (number == 0)
        return name + QStringLiteral(".bak");
    return QStringLiteral("%1.%2.bak").arg(name).arg(number);
}

// Puts the bytes under the first backup name that is free or holds them
// already, so that running into the same file twice keeps one copy. The copy
// may be read by no one the file itself is closed to: it may hold a secret.
void keepBackup(const QString &name, const QByteArray &bytes)
{
    const QFileDevice::Permissions rights = QFileInfo(localFileName(name)).permissions();
    for (int number = 0;; ++number) {
        const QString backup = backupName(name, number);
        const QFileInfo info(localFileName(backup));
        if (!info.exists() && !info.isSymLink()) {
            writeFileBytes(backup, bytes, rights);
            return;
        }
        if (info.isFile() && info.size() == bytes.size()
            && readFileIfPresent(backup, std::numeric_limits<qint64>::max()) == bytes) {
            // A copy made before the file was closed to others is closed too.
            if ((info.permissions() & rights) != info.permissions())
                QFile::setPermissions(info.filePath(), info.permissions() & rights);
            return;
        }
    }
}

} // namespace

void writeFileBytes(const QString &name, const QByteArray &bytes, FileRights rights)
{
    PreparedWrite(name, bytes, rights).commit();
}

namespace {

// What a file held before a write, to put it back.
struct Previous {
    enum class State { Missing, Known, Unknown } state = State::Unknown;
    QByteArray bytes;
};

Previous readPrevious(const QString &name)
{
    FileReading result = readRegularFile(name, std::numeric_limits<qint64>::max());
    if (result.bytes)
        return {Previous::State::Known, std::move(*result.bytes)};
    return {result.missing ? Previous::State::Missing : Previous::State::Unknown, {}};
}

} // namespace

void writeFilesTogether(const std::vector<FileContent> &files)
{
    std::vector<PreparedWrite> prepared;
    prepared.reserve(files.size());
    for (const FileContent &file : files)
        prepared.emplace_back(file.name, file.bytes, file.rights);

    std::vector<Previous> previous;
    for (const FileContent &file : files) {
        previous.push_back(readPrevious(file.name));
        if (previous.back().state == Previous::State::Known && !readsBackWhole(previous.back().bytes))
            keepBackup(file.name, previous.back().bytes);
    }
    for (size_t i = 0; i < prepared.size(); ++i) {
        try {
            prepared[i].commit();
        } catch (const Failure &) {
            // Put back what the earlier commits replaced, so the set stays as it was.
            for (size_t j = 0; j < i; ++j) {
                try {
                    if (previous[j].state == Previous::State::Known)
                        writeFileBytes(files[j].name, previous[j].bytes);
                    else if (previous[j].state == Previous::State::Missing)
                        QFile::remove(localFileName(files[j].name));
                } catch (const Failure &) {
                }
            }
            throw;
        }
    }
}

} // namespace corvane
