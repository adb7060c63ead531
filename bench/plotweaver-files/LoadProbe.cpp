// One measurement in a process of its own, so a first load pays for fresh memory as a user's
// first open does: "read" reads the file's bytes, "load" loads it into an empty drawing. Prints
// the milliseconds taken and the process's peak resident size in KiB.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer t;
    bool ok = false;
    long count = 0;
    if (std::strcmp(argv[1], "read") == 0) {
        t.start();
        QByteArray b;
        ok = ptext::readFile(path, b);
        count = long(b.size());
    } else {
        PwDocument doc;
        doc.UndoCount(0);
        t.start();
        ok = PwFile::LoadFile(doc, path);
        count = doc.liveCount();
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The high-water mark of this program's own memory (the rusage figure carries the parent's
    // peak over the fork).
    long hwm = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &hwm) == 1)
                break;
        std::fclose(f);
    }
    std::printf("%d %.3f %ld %ld\n", ok ? 1 : 0, ms, hwm, count);
    return ok ? 0 : 1;
}
