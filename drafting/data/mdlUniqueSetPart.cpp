/*
 * Exports drawing elements to a text file and starts and watches the external part tool.
 * WriteMainCopyElements fetches the geometry of each element, breaks arcs and polylines into
 * straight lines, and turns the pieces into text through record. The file is written in one go
 * after the last element. The tool functions share one process handle, separate from the export.
 */
#include "mdlUniqueSetPart.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"
#include "sys/Process.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace mdlUniqueSetPart {

namespace {

PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

psys::ProcessHandle g_tool;

// Fifteen significant digits, so that a value such as 0.1 is written as 0.1 and not with binary
// rounding digits.
QString general(double v) { return QString::number(v, 'g', 15); }

// Gives one element as three lines. The data line has fifteen fields in fixed order, whatever the
// type, so the three zeros must stay for the point and text to keep their places. The values are
// inserted last, so a "%1" inside the element's text is not taken for a placeholder.
QString record(short type, const mdlZsh::ElementGeometry& g)
{
    const mdlZsh::ShapeRecord& s = g.Shape;
    QStringList values;
    for (double v : {s.X[0], s.Y[0], s.X[1], s.Y[1], s.CenterX, s.CenterY, s.Radius, s.StartAngle, s.EndAngle})
        values << general(v);
    values << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    values << general(s.PointX) << general(s.PointY) << s.Text;
    return QStringLiteral("ELMTYPE::%1\r\nELMATTR::%2#%3#%4\r\nELMDATAINF::%5\r\n")
        .arg(type)
        .arg(g.Color)
        .arg(g.LineType)
        .arg(g.LineWidth)
        .arg(values.join(QLatin1Char('#')));
}

}  // namespace

bool IsPartToolRunning(bool& running)
{
    running = g_tool.isValid() && g_tool.exitCode() == psys::ProcessHandle::StillActive;
    return true;
}

// Drops the handle whether or not the tool still runs; the tool itself goes on, but
// IsPartToolRunning no longer follows it.
bool WarnPartToolRunning()
{
    bool running = false;
    IsPartToolRunning(running);
    if (running)
        psys::MessageBox(QStringLiteral("[部材設定]が起動中です。不要時には別途終了してください"), PartToolTitle,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
    g_tool = psys::ProcessHandle();
    return true;
}

// A tool already running counts as success; a message is shown and no second one is started.
bool LaunchPartTool()
{
    bool running = false;
    IsPartToolRunning(running);
    if (running) {
        psys::MessageBox(QStringLiteral("[部材設定]プログラムは既に起動中です"), PartToolTitle,
                         psys::MB_OK | psys::MB_ICONINFORMATION);
        return true;
    }
    // Where the tool is can be set like any outside program's place; else beside the program.
    psys::OutsideStart how;
    how.quiet = true;
    g_tool = psys::startOutsideProgram(QStringLiteral("partprep"), {}, how);
    return g_tool.isValid();
}

QString MainCopyElementsPath()
{
    return mdlSystemPath::joinPath(mdlSystemPath::joinPath(mdlSystemPath::SystemInfFolder(), QStringLiteral("Part")),
                                   QStringLiteral("MainCopyElms.scp"));
}

// False for no drawing, no elements, or none that yields a record; an earlier file then stays as
// it was. Otherwise the result is that of the file replacement.
bool WriteMainCopyElements(const PwElements& elements, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d || elements.Count() == 0)
        return false;
    QString body;
    int count = 0;
    for (int i = 0; i < elements.Count(); ++i) {
        short type = 0;
        mdlZsh::ElementGeometry g;
        // Elements whose geometry cannot be read are left out without failing the export.
        if (!mdlZsh::GetElementAttrRecord(elements.Item(i).ElmNo(), type, g, d, true))
            continue;
        if (type == mdlZsh::ElmArc) {
            // An arc passing 0° gets a negative difference: 350 to 10 gives -340, corrected to 20.
            double sweep = g.Shape.EndAngle - g.Shape.StartAngle;
            if (sweep < 0)
                sweep += 360;
            // 20° chords, the last one shorter; at least one.
            double e = 0;
            // A sweep of 50 gives chords 0-20, 20-40 and 40-50. The test stands at the end so that
            // a sweep of 0 still writes one line. Copying g keeps the arc's colour, line type and
            // width.
            do {
                mdlZsh::ElementGeometry line = g;
                d->GetAngPos(g.Shape.CenterX, g.Shape.CenterY, g.Shape.StartAngle + e, g.Shape.Radius, line.Shape.X[0],
                             line.Shape.Y[0]);
                d->GetAngPos(g.Shape.CenterX, g.Shape.CenterY, g.Shape.StartAngle + std::min(e + 20, sweep),
                             g.Shape.Radius, line.Shape.X[1], line.Shape.Y[1]);
                body += record(mdlZsh::ElmLine, line);
                ++count;
                e += 20;
            } while (e < sweep);
        } else if (type == mdlZsh::ElmPoly) {
            mdlZsh::ElementGeometry line = g;
            line.Shape.PolyCount = 0;
            line.Shape.PolyX.clear();
            line.Shape.PolyY.clear();
            // The smallest of the stated count and both array sizes, so no index runs past an
            // array. A negative count is raised to 0 before the cast, which would turn it into a
            // huge number. n points give n - 1 lines, and fewer than two give none.
            const size_t n = std::min({size_t(std::max<short>(g.Shape.PolyCount, 0)), g.Shape.PolyX.size(),
                                       g.Shape.PolyY.size()});
            for (size_t k = 1; k < n; ++k) {
                line.Shape.X[0] = g.Shape.PolyX[k - 1];
                line.Shape.Y[0] = g.Shape.PolyY[k - 1];
                line.Shape.X[1] = g.Shape.PolyX[k];
                line.Shape.Y[1] = g.Shape.PolyY[k];
                body += record(mdlZsh::ElmLine, line);
                ++count;
            }
        } else {
            body += record(type, g);
            ++count;
        }
    }
    if (count == 0)
        return false;
    // The header states the number of records, not of elements: one polyline of four points counts
    // 3. It is therefore built after the loop, and the body is appended after the number is filled
    // in, so its text is not searched for placeholders.
    const QString text = QStringLiteral("::MAINCPELM\r\nELMCOUNT::%1\r\n::ELMDATA\r\n").arg(count) + body;
    const QString path = MainCopyElementsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ptext::replaceFile(path, ptext::encodeText(text), nullptr, false);
}

}  // namespace mdlUniqueSetPart
