/*
 * Makes or clears a drawing and fills it from a frame or drawing file. Execute wraps run(), which
 * settles a mode, then a name and file, then the target drawing, and last loads the file, writes
 * the header and resets the undo state. Cancelling leaves run() early with false, while failures
 * on the way to a loaded drawing are thrown and logged in Execute.
 */
#include "clsCmdOptTabAdd.h"

#include "bars/frmUsubFrame.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "sets/mdlSetsCommands.h"
#include "settings/mdlErrorLog.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>

#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("本管");

void chooserFailed()
{
    psys::MessageBox(QStringLiteral("印刷枠選択開始に失敗しました。"), QStringLiteral("印刷枠選択開始 不正"),
                     psys::MB_OK | psys::MB_ICONINFORMATION);
}

// The start parameter as a mode; any other text is asked for. -1 when the answer is no mode.
int modeOf(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("0"))
        return 0;
    for (int m = 1; m <= 4; ++m)
        if (text == QString::number(m))
            return m;
    QInputDialog box;
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(kTitle);
    box.setLabelText(QStringLiteral("0:新規既存 1:新規日報 2:次図面 3:前図面 4:用紙変更"));
    if (psys::runModal(&box) != QDialog::Accepted)
        return -2;   // cancelled
    const QString typed = box.textValue().trimmed();
    if (typed.isEmpty())
        return 0;
    bool ok = false;
    const int m = typed.toInt(&ok);
    return ok && m >= 0 && m <= 4 ? m : -1;
}

}  // namespace

clsCmdOptTabAdd::clsCmdOptTabAdd(int number) : number_(number)
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(QStringLiteral("印刷枠を指定してください"));
}

QString clsCmdOptTabAdd::ReportName(const QString& frameName, const QDate& date)
{
    // 日報 is tested first, so a frame name holding both words becomes a 日報 name. On 5 March 2024
    // the result is 日報240305; a name with neither word comes back unchanged.
    const QString digits = date.toString(QStringLiteral("yyMMdd"));
    if (frameName.contains(QStringLiteral("日報")))
        return QStringLiteral("日報") + digits;
    if (frameName.contains(QStringLiteral("週報")))
        return QStringLiteral("週報") + digits;
    return frameName;
}

QString clsCmdOptTabAdd::FreeDrawingName(const QString& name)
{
    // A result of 0 from CheckNewDrawingName is taken as "name can be used". If A and A(1) are
    // refused and A(2) is not, A(2) is returned. The path it fills in is not used here.
    QString path;
    if (mdlManageFileIO::CheckNewDrawingName(name, path) == 0)
        return name;
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = QStringLiteral("%1(%2)").arg(name).arg(n);
        if (mdlManageFileIO::CheckNewDrawingName(candidate, path) == 0)
            return candidate;
    }
    return QStringLiteral("%1(1000)").arg(name);
}

bool clsCmdOptTabAdd::Execute(FrmDraw*)
{
    // Exceptions from run() stop here and go to the error log. The command reports true whether
    // run() finished, was cancelled or threw.
    try {
        run();
    } catch (const std::exception& e) {
        mdlErrorLog::ReportCommandError(QStringLiteral("Execute"), QString::fromUtf8(e.what()));
    }
    return true;
}

bool clsCmdOptTabAdd::run()
{
    auto& s = mdlSetsCommands::Services();
    int mode = 0;
    QString name, file;
    if (number_ == BlankNumber) {
        name = QStringLiteral("新規図面");
    } else {
        const CommandLevel* level = mdlManageCommand::CurrentLevel();
        mode = modeOf(level ? level->CommandRecordText : QString());
        if (mode == -2)
            return false;
        if (mode < 0) {
            chooserFailed();
            return false;
        }
    }

    if (mode == 2 || mode == 3) {
        int count = 0, count2 = 0;
        QStringList names, names2, folders;
        mdlManageFileIO::ListDrawingFiles(4, count, names, count2, names2, folders);
        if (count <= 0 || folders.isEmpty())
            return false;
        const QString current = mdlDrawingTable::GetCurrentDrawingName();
        // at stays -1 when the current drawing is not among the listed files; next then starts at
        // the first file and previous at the last.
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (QFileInfo(names[i]).completeBaseName() == current)
                at = i;
        // Both directions wrap round. With 5 files, next from index 4 gives 5 % 5 = 0, and
        // previous from index 0 gives 4.
        const int next = mode == 2 ? (at + 1) % count : (at <= 0 ? count - 1 : at - 1);
        name = QFileInfo(names[next]).completeBaseName();
        file = QDir(folders[0]).filePath(names[next]);
        QStringList tabs;
        // The current tab is closed only when another one is open, so the last tab is never
        // removed here. Its name is also taken out of the local list, which was read before the
        // closing.
        const int open = s.GetTabNames ? s.GetTabNames(tabs) : 0;
        // The closed drawing is saved to its own file first.
        if (open > 1 && s.RemoveDrawing) {
            s.RemoveDrawing(current, QString(), true);
            tabs.removeAll(current);
        }
        // A drawing that already has a tab is not loaded a second time. Tab names are compared
        // without regard to case.
        for (const QString& t : tabs)
            if (!t.isEmpty() && t.compare(name, Qt::CaseInsensitive) == 0)
                return false;
    } else if (number_ != BlankNumber) {
        QString frame;
        short kind = 0;
        // A false result ends the command without a message; a chooser that succeeds but gives no
        // file or frame name is reported.
        if (!frmUsubFrame::ChooseFrameFile(mode == 1 ? QStringLiteral("*報*") : QStringLiteral("*"), file, frame, kind))
            return false;
        if (file.isEmpty() || frame.isEmpty()) {
            chooserFailed();
            return false;
        }
        name = frame;
    }
    // Next and previous keep the name of the existing file. The other modes make a new name, so it
    // has to pass the project's check, and a report gets its date before that check.
    if (mode != 2 && mode != 3) {
        if (mode == 1)
            name = ReportName(name, QDate::currentDate());
        name = FreeDrawingName(name);
    }

    ::Plotweaver* pw = nullptr;
    // A paper change reuses the current drawing: its content is cleared and the frame is loaded
    // into the same control, with no new tab.
    if (mode == 4) {
        pw = mdlGlobal::ActiveDrawingControl();
        if (!pw)
            throw std::runtime_error("no current drawing");
        pw->Doc().Clear();
    } else {
        // ProgramReady is lowered while the tab is being created and put back to its earlier
        // value, not simply to true. This happens before the result is tested, so the throw below
        // does not leave it lowered.
        bool& ready = mdlGlobal::ProgramReady();
        const bool was = ready;
        ready = false;
        const bool made = s.CreateDrawingEntry &&
                          s.CreateDrawingEntry(mdlDrawingTable::KindPlan, short(mdlSystemPath::WorkKind()), 0, 0, 0, name);
        ready = was;
        if (!made)
            throw std::runtime_error("the drawing tab was not made");
        pw = mdlGlobal::ActiveDrawingControl();
    }
    // The blank drawing has no file and is finished once its tab exists.
    if (file.isEmpty() || !pw)
        return true;
    if (!pw->LoadFile(file))
        throw std::runtime_error(pw->FileError().toStdString());
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    // When no header can be read, the record is reset to defaults so that nothing half-filled is
    // written back. Kind and FrameName are then set in either case.
    if (!mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag))
        rec = mdlDrawingHeader::DrawingInfoRecord();
    rec.Kind = mdlDrawingTable::KindPlan;
    rec.FrameName = name;
    mdlDrawingHeader::WriteDrawingHeader(pw, rec, count);
    pw->ZoomFit();
    pw->ReDraw();
    // Next and previous come from a drawing file already on disk, so the backup copy is made only
    // for the other modes.
    if (mode != 2 && mode != 3)
        mdlManageFileIO::SaveBackupCopy(mdlDrawingTable::GetCurrentDrawingName());
    pw->Doc().Compress();
    pw->Doc().UndoCount(0);
    pw->Doc().BeginCmd();
    pw->Doc().UndoCount(-1);
    return true;
}

bool clsCmdOptTabAdd::EventAction(FrmDraw*, short, const QString&, double, short, double&, double&)
{
    return true;
}
