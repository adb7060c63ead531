// Starts the preview on a folder and saves a picture of the screen (not a test):
// pwview_shot <png> <folder> [demo] — "demo" first draws two sample drawings into the folder.
#include "pwview/PWPreView.h"

#include "plotweaver/Plotweaver.h"

#include <QDir>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (argc > 3 && QByteArray(argv[3]) == "demo") {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        for (int k = 1; k <= 2; ++k) {
            Plotweaver pw;
            pw.Doc().AddCircle(0, 0, 40 * k);
            pw.Doc().AddLine(-60 * k, -60 * k, 60 * k, 60 * k);
            pw.Doc().AddLine(-60 * k, 60 * k, 60 * k, -60 * k);
            pw.SaveFile(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/plan%1.sdr").arg(k));
        }
    }
    TPWPreview w(QString::fromLocal8Bit(argv[2]));
    w.move(10, 10);
    w.resize(640, 420);
    w.show();
    QTimer::singleShot(1500, [&] {
        const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(out);
        w.grab().save(out + QStringLiteral(".window.png"));
        app.exit(ok ? 0 : 3);
    });
    return app.exec();
}
