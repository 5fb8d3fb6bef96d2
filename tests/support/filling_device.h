#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

// A device that takes at most chunk bytes per write and fails once it holds
// capacity bytes, as a disk that fills up does.
class FillingDevice : public QIODevice
{
public:
    FillingDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    QByteArray received;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 room = capacity_ - received.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = std::min({ length, room, chunk_ });
        received.append(data, qsizetype(taken));
        return taken;
    }

private:
    qint64 capacity_;
    qint64 chunk_;
};
