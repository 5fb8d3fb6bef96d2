#pragma once

// Faults that the Linux suites make with Linux itself, on real files: a
// named pipe and a socket where a file is expected, and a disk of its own
// that really fills up.

#include "support/temp_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

// Runs step on this thread and reports whether it waited in the open of the
// named pipe at path: should it still run after a while, a watcher opens the
// pipe's writing end, which lets a reader waiting there go on. A test of an
// open that must not wait thus fails instead of hanging.
inline bool waitedOnPipe(const QString &path, const std::function<void()> &step)
{
    const QByteArray name = QFile::encodeName(path);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> waited { false };
    std::thread watcher([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; }))
            return;
        waited = true;
        while (!done) {
            // Fails with ENXIO until a reader waits on the other end.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
        }
    });
    step();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watcher.join();
    return waited;
}

// Files that are not regular files, as the dialog could hand them over.
class SpecialFiles
{
public:
    explicit SpecialFiles(const TempFiles &files)
        : pipe(files.path("pipe.cfg")), socket(files.path("socket.cfg"))
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << std::strerror(errno);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        EXPECT_LT(std::size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        socketFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(socketFd_, reinterpret_cast<const sockaddr *>(&address), sizeof address),
                  0)
                << std::strerror(errno);
        EXPECT_EQ(::listen(socketFd_, 1), 0);
    }
    ~SpecialFiles() { ::close(socketFd_); }
    SpecialFiles(const SpecialFiles &) = delete;
    SpecialFiles &operator=(const SpecialFiles &) = delete;

    const QString pipe;
    const QString socket;

private:
    int socketFd_ = -1;
};

// A tmpfs of a few pages, for a disk that really fills up. Mounting needs
// root (or the capability); elsewhere the case is skipped, and the partial
// write is shown on a device instead (the data tests' FillingDevice).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where, int kib) : where_(where)
    {
        QDir().mkpath(where);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, options.constData())
            == 0) {
            mounted_ = true;
        } else {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(where_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }

private:
    QString where_;
    bool mounted_ = false;
    QString error_;
};

// The file made read-only for everyone, root too, while the folder beside it
// stays writable: a read-only bind mount of the file over itself. Without
// root, the file's mode does the same.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path) : path_(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            ::chmod(path_.constData(), 0444);
            made_ = true;
            return;
        }
        if (::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
        if (::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
            != 0) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        made_ = true;
    }
    ~ReadOnlyFile()
    {
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool made() const { return made_; }
    QString error() const { return error_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool made_ = false;
    QString error_;
};
