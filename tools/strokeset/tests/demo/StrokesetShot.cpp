// Starts strokeset on the data beside it and saves a picture of the screen (not a test):
// strokeset_shot <png> [other|<line type row>] — "other" opens the other-district window too; a
// number makes that line type current.
#include "strokeset/Form1.h"
#include "strokeset/mdlMain.h"

#include "controls/SpreadGrid.h"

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
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool other = mode == u"other";
    Form1* f = mdlMain::Start();
    if (!f)
        return 1;
    f->move(10, 10);
    if (other)
        f->cmdOtCopy->click();
    else if (const int row = mode.toInt(); row > 0) {
        f->vaName->SetActiveCell(1, row);
        emit f->vaName->Click(1, row);
    }
    QTimer::singleShot(1500, [&] {
        QScreen* s = QGuiApplication::primaryScreen();
        const bool ok = s->grabWindow(0).save(out);
        app.exit(ok ? 0 : 3);
    });
    return app.exec();
}
