// strokeset: edits the user line types of the current district and work kind.
#include "mdlMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!mdlMain::Start())
        return 1;
    return app.exec();
}
