#pragma once
// A growable byte buffer with a read/write position, for element images.

#include <QByteArray>

#include <cstring>

class TMemoryStream {
public:
    QByteArray bytes;
    qint64 pos = 0;

    qint64 size() const { return bytes.size(); }
    qint64 position() const { return pos; }
    void seek(qint64 p) { pos = p < 0 ? 0 : p; }
    void clear()
    {
        bytes.clear();
        pos = 0;
    }

    // Writes at the position (growing the buffer) and moves past the bytes written.
    void write(const void* src, qint64 n)
    {
        if (n <= 0)
            return;
        if (pos + n > bytes.size())
            bytes.resize(pos + n);
        std::memcpy(bytes.data() + pos, src, size_t(n));
        pos += n;
    }

    // Reads up to n bytes; returns how many there were.
    qint64 read(void* dst, qint64 n)
    {
        const qint64 avail = bytes.size() - pos;
        if (n > avail)
            n = avail;
        if (n <= 0)
            return 0;
        std::memcpy(dst, bytes.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
};
