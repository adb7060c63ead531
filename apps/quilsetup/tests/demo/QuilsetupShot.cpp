// Starts the setup window and saves a picture of the screen (not a test): quilsetup_shot <png> [data|user]
#include "quilsetup/cpvornmain.h"

#include "vorn150d/UtildForm.h"

#include <QApplication>
#include <QGuiApplication>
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
    int code = 0;
    auto form = cpvornmain::Start({QStringLiteral("quilsetup")}, code);
    if (!form)
        return 1;
    form->move(10, 10);
    QTimer::singleShot(1500, [&] {
        QScreen* s = QGuiApplication::primaryScreen();
        const bool ok = s->grabWindow(0).save(out);
        app.exit(ok ? 0 : 3);
    });
    if (mode == u"data")
        QTimer::singleShot(200, [&] { form->ButtonFileClick(); });
    else if (mode == u"user")
        QTimer::singleShot(200, [&] { form->ButtonUserClick(); });
    return app.exec();
}
