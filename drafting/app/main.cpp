// vorn3: the drafting program.
#include "frmMain.h"
#include "mdlStartup.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorn3"));
    // The data names the Windows Japanese fonts; the IPA fonts stand in for them.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), {QStringLiteral("IPAPMincho")});

    // The first argument is the program's own path, so parsing starts behind it.
    const mdlStartup::CommandLine cmd = mdlStartup::ParseCommandLine(app.arguments().mid(1));
    frmMain* w = mdlStartup::StartDraftingProgram(cmd);
    // Without a window the program ends with exit code 1 before the event loop starts.
    if (!w)
        return 1;
    w->resize(1280, 860);
    w->show();
    const int rc = app.exec();
    // The window goes while app still exists, because a widget must not outlive the QApplication,
    // which is destroyed on return.
    delete w;
    return rc;
}
