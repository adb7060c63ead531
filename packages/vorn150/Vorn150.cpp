/*
 * Runs the sheet editor as a modal window set up from command-line words. The process's own
 * arguments go into a single pass that applies switches to the form and opens the files named, in
 * the order given, and then the window is run and its OK answer reported. Order therefore matters:
 * a switch placed after a file name takes effect once that file has been opened.
 */
#include "Vorn150.h"

#include "Vorndefp.h"
#include "sheet/Gridedit2.h"
#include "sys/MessageService.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/Exgrid.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

bool gridedit3Run(const QStringList& words)
{
    TGridEditForm form(QApplication::activeWindow());
    // The directory changes before the words are read, so a relative file name is looked up from
    // PRM.EXEDIR, not from where the program was started.
    if (!PRM.EXEDIR.isEmpty())
        QDir::setCurrent(PRM.EXEDIR);
    Utild::formPosAlign(&form, 5);
    form.PanelYesNo->hide();
    // Steps i onto the value word, so the loop does not meet it again. Words that have run out, or
    // are not numbers, give 0: "-p 10 20" moves to 10, 20 and sets both minimum sizes to 0.
    const auto number = [&](int& i) { return ++i < words.size() ? words[i].toInt() : 0; };
    for (int i = 1; i < words.size(); ++i) {
        const QString w = words[i];
        if (w.size() >= 2 && (w[0] == u'-' || w[0] == u'/')) {
            const QString opt = w.mid(1).toLower();
            if (opt == QLatin1String("ok")) {
                form.PanelYesNo->show();
                form.okButton = true;
            } else if (opt == QLatin1String("p")) {
                // Declarators are evaluated left to right, which fixes the word order; as
                // arguments of one call it would be unspecified.
                const int left = number(i), top = number(i);
                form.move(left, top);
                const int sw = number(i), sh = number(i);
                form.minClientWidth = sw;
                form.minClientHeight = sh;
            } else if (opt == QLatin1String("c")) {
                form.Grid->SetSize(std::max(1, number(i)), form.Grid->RowCount());
            } else if (opt == QLatin1String("w")) {
                form.Grid->SetDefaultColWidth(std::max(0, number(i)));
            } else if (opt == QLatin1String("r")) {
                form.Grid->SetSize(form.Grid->ColCount(), std::max(1, number(i)));
            } else if (opt == QLatin1String("h")) {
                form.Grid->SetDefaultRowHeight(std::max(0, number(i)));
            } else if (opt == QLatin1String("f")) {
                QFont f = form.Grid->font();
                f.setPointSize(std::max(1, number(i)));
                form.Grid->setFont(f);
            }
            continue;
        }
        QString file = w;
        if (file.size() >= 2 && file.startsWith(u'"') && file.endsWith(u'"'))
            file = file.mid(1, file.size() - 2);
        if (QFileInfo::exists(file)) {
            form.Open(file);
            form.setWindowTitle(file);
        }
    }
    return psys::runModal(&form) == mrOk;
}

int gridedit3(const QString&)
{
    // The command line is the process's own: it is read, never written back.
    gridedit3Run(QCoreApplication::arguments());
    return 1;
}
