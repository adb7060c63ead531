// quilsetup: installs and starts the suite's editions and moves its data as cabinet archives.
#include "cpvornmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int code = 0;
    auto form = cpvornmain::Start(QApplication::arguments(), code);
    if (!form)
        return code;
    return app.exec();
}
