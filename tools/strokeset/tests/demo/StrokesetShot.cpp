// Starts strokeset on the data beside it and saves a picture of the screen (not a test):
// strokeset_shot <png> [other] — with "other" the other-district window is opened too.
#include "Form1.h"
#include "mdlMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool other = argc > 2;
    Form1* f = mdlMain::Start();
    if (!f)
        return 1;
    f->move(10, 10);
    if (other)
        f->cmdOtCopy->click();
    QTimer::singleShot(1500, [&] {
        QScreen* s = QGuiApplication::primaryScreen();
        const bool ok = s->grabWindow(0).save(out);
        app.exit(ok ? 0 : 3);
    });
    return app.exec();
}
