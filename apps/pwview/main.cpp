// PWView: shows the drawings of a folder one after another.
#include "PWPreView.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TPWPreview w(QApplication::arguments().value(1));
    w.show();
    return app.exec();
}
