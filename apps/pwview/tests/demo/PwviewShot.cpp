// Starts the preview on a folder and saves a picture of the screen (not a test): pwview_shot <png> <folder>
#include "pwview/PWPreView.h"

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
    TPWPreview w(QString::fromLocal8Bit(argv[2]));
    w.move(10, 10);
    w.resize(640, 420);
    w.show();
    QTimer::singleShot(1500, [&] {
        const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(out);
        app.exit(ok ? 0 : 3);
    });
    return app.exec();
}
