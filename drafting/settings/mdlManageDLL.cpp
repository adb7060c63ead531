/*
 * Runs exports of two shared libraries through one calling convention based on a parameter record.
 * A wrapper passes guard, resolves the export, copies its texts into writable buffers, enters
 * their addresses in a DllParamRecord, runs call and copies the results it needs back to its
 * reference parameters. Those addresses point at locals of the wrapper, so the buffers must
 * neither move nor be resized before call returns. Loaded libraries are shared by the wrappers
 * through g_handles until UnloadLibraries closes them.
 */
#include "mdlManageDLL.h"

#include "mdlErrorLog.h"
#include "mdlSystemPath.h"
#include "sys/MessageService.h"
#include "sys/SpecialFolders.h"
#include "text/Cp932.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QLineF>
#include <cmath>
#include <dlfcn.h>
#include <vector>

namespace mdlManageDLL {

const char* const kVorn3Library = "libvorn3.so";
const char* const kVornGlLibrary = "libVornGl.so";

namespace {
// Empty means no folder was set; DllFolder then asks for the program folder again at each call.
QString g_folder;
// Open handles by library file name. Only successful loads are entered, and export addresses are
// not kept: ResolveExport looks them up for each call.
QHash<QString, void*> g_handles;
bool g_busy = false;
const QString kTitle = QStringLiteral("mdlManageDLL");
constexpr int kBuf = 1024;

// Ties the busy flag to a scope, so it is cleared on every way out of call, an exception included.
struct BusyScope {
    BusyScope() { g_busy = true; }
    ~BusyScope() { g_busy = false; }
};

void warn(const QString& text) { psys::MessageBox(text, kTitle, psys::MB_OK | psys::MB_ICONWARNING); }

// A UTF-16 text buffer the library may write into; always NUL-terminated.
struct U16Buf {
    std::vector<char16_t> data;
    // room counts characters without the terminator. The larger of room and the text's length is
    // taken, plus one: "abc" with room 10 gets 11 units, with room 0 it gets 4.
    U16Buf(const QString& s, int room)
    {
        data.assign(std::max<int>(room, int(s.size())) + 1, u'\0');
        std::copy(s.utf16(), s.utf16() + s.size(), data.begin());
    }
    QString text() const
    {
        // The scan also stops at the end of the buffer, so text that filled it and overwrote the
        // last NUL is still read within bounds.
        std::size_t n = 0;
        while (n < data.size() && data[n] != u'\0')
            ++n;
        return QString::fromUtf16(data.data(), qsizetype(n));
    }
    void* ptr() { return data.data(); }
};

// The CP932 counterpart of U16Buf, for exports called with DllStrAnsi. Here room counts bytes, and
// a kanji takes two of them, so the same room holds fewer characters than in U16Buf.
struct AnsiBuf {
    QByteArray data;
    AnsiBuf(const QString& s, int room)
    {
        data = ptext::toCp932(s);
        const int n = std::max<int>(room, int(data.size()));
        // At least one NUL is added even when the text is longer than room, because n is never
        // below the text's own size.
        data.append(QByteArray(n - data.size() + 1, '\0'));
    }
    QString text() const
    {
        QByteArray b = data;
        const int nul = b.indexOf('\0');
        if (nul >= 0)
            b.truncate(nul);
        return ptext::fromCp932(b);
    }
    void* ptr() { return data.data(); }
};

QString cutAtNul(QString s)
{
    const int i = s.indexOf(QChar(0));
    if (i >= 0)
        s.truncate(i);
    return s;
}

QString withSlash(QString s)
{
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

QString programFolder()
{
    const QString p = mdlSystemPath::Paths().ProgramFolder;
    return p.isEmpty() ? QCoreApplication::applicationDirPath() : p;
}

// The guard every wrapper passes: a pending error is reported instead of calling.
bool guard(const QString& wrapper)
{
    if (mdlErrorLog::ErrorPending()) {
        ReportDllError(wrapper);
        return false;
    }
    return true;
}

// The wrappers run their exports through this one place, which is what makes DllBusy true during a
// call. Calling fn directly would leave the flag down.
int call(vorn::DllExportFn fn, vorn::DllParamRecord& rec)
{
    BusyScope busy;
    return fn(&rec);
}

// QString::number writes a decimal point whatever the locale, so the commas in TextOutParameter
// serve only as separators.
QString f2(double v) { return QString::number(v, 'f', 2); }
} // namespace

void SetDllFolder(const QString& folder)
{
    // The open libraries are closed before the folder changes; otherwise ResolveExport would find
    // their handles under the same names and go on using the old folder's libraries.
    UnloadLibraries();
    g_folder = folder;
}

QString DllFolder() { return g_folder.isEmpty() ? programFolder() : g_folder; }

void UnloadLibraries()
{
    // Export addresses obtained before this must not be used afterwards, so it must not run during
    // a library call. The next ResolveExport loads the library again.
    for (void* h : std::as_const(g_handles))
        if (h)
            dlclose(h);
    g_handles.clear();
}

bool DllBusy() { return g_busy; }

// Loads the library on first use and reuses its handle later. A failed load is not remembered, so
// the next call tries again and warns again if the file is still missing.
vorn::DllExportFn ResolveExport(const char* library, const char* exportName, const QString& wrapper)
{
    const QString lib = QString::fromLatin1(library);
    void* h = g_handles.value(lib, nullptr);
    if (!h) {
        // Only the program folder: a library of that name elsewhere on the search path is not ours.
        const QString path = QDir(DllFolder()).filePath(lib);
        // RTLD_NOW makes unresolved functions fail here, where nullptr can be returned, instead of
        // in the middle of a later call. RTLD_LOCAL keeps the library's symbols from being used to
        // resolve those of libraries loaded later.
        h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            warn(QStringLiteral("%1\nライブラリ %2 を読み込めません。").arg(wrapper, lib));
            return nullptr;
        }
        g_handles.insert(lib, h);
    }
    // When only the export is missing, the handle stays open and the library's other exports
    // remain usable.
    void* sym = dlsym(h, exportName);
    if (!sym) {
        warn(QStringLiteral("%1\n%2 に %3 がありません。").arg(wrapper, lib, QString::fromLatin1(exportName)));
        return nullptr;
    }
    return reinterpret_cast<vorn::DllExportFn>(sym);
}

void ReportDllError(const QString& wrapper)
{
    const mdlErrorLog::PendingError e = mdlErrorLog::Err();
    // Source and description are filled in by one arg call, so a "%1" inside the source is not
    // taken for a place marker of the description.
    warn(QStringLiteral("%1\nエラー番号: %2\nソース: %3\n%4").arg(wrapper).arg(e.Number).arg(e.Source, e.Description));
    mdlErrorLog::ClearError();
}

QString DllGetTmpDir()
{
    // A temporary folder of "/tmp" gives "/tmp/vorn/". This is the answer in each case where the
    // library gives none.
    const QString initial = withSlash(withSlash(psys::tempFolder()) + QStringLiteral("vorn"));
    // The hand-over files go there whether or not the library answers.
    QDir().mkpath(initial);
    if (!guard(QStringLiteral("DllGetTmpDir")))
        return initial;
    vorn::DllExportFn fn = ResolveExport(kVorn3Library, "getsetinfo", QStringLiteral("DllGetTmpDir"));
    if (!fn)
        return initial;
    // The buffer goes in holding the default folder, so a library that leaves it alone gives the
    // default back.
    U16Buf buf(initial, kBuf);
    int selector = 16;
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 2;
    rec.stringKind = vorn::DllStrUtf16;
    vorn::dllParamSetArg(rec, 0, buf.ptr(), vorn::DllArgTextBuffer, kBuf);
    vorn::dllParamSetArg(rec, 1, &selector, vorn::DllArgInt, 4);
    call(fn, rec);
    // The text in the buffer decides, not the export's return value. An emptied buffer counts as
    // no answer.
    const QString out = buf.text();
    return out.isEmpty() ? initial : withSlash(out);
}

int DllGridSum(int mode, const QString& drawTmp, const QString& saveTmp)
{
    const QString name = QStringLiteral("DllGridSum");
    // guard comes first, so a pending error is reported and cleared even when the mode is out of
    // range.
    if (!guard(name) || mode < 0 || mode > 2)
        return 0;
    QString param;
    const char* exportName = "gridsum";
    if (mode == 0) {
        param = QStringLiteral(",F");
    } else {
        exportName = "gridsum2";
        // Mode 1 in drawing phase 1 gives ",0,2"; mode 2 in another phase gives ",1,1". Mode 0
        // uses a different export and ignores the phase.
        param = (mode == 1 ? QStringLiteral(",0,") : QStringLiteral(",1,"))
              + QString::number(mdlSystemPath::DrawingPhase() == 1 ? 2 : 1);
    }
    vorn::DllExportFn fn = ResolveExport(kVorn3Library, exportName, name);
    if (!fn)
        return 0;
    // Room 0 fits these buffers to their texts, which only go in; nothing is read back from them.
    U16Buf p0(param, 0), p1(drawTmp, 0), p2(saveTmp, 0);
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 0;
    rec.stringKind = vorn::DllStrUtf16;
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 2, p2.ptr(), vorn::DllArgText, 0);
    return call(fn, rec);
}

QString TextOutParameter(int mode, double a, double b, double c, double d, QPointF p, QPointF q, QPointF r)
{
    // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder makes -90 into 270.
    // Coinciding points have no direction and get 0.
    auto angle = [](QPointF from, QPointF to) { return QLineF(from, to).length() == 0 ? 0.0 : std::fmod(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180.0 / M_PI + 360.0, 360.0); };
    // Mode 4 with a to d = 1, 2, 3, 4, p = (0,0) and q = r = (3,4) gives
    // "ROSEN,1.00,2.00,3.00,4.00,5.00,53.13,0.00,0.00". In other modes the first field is empty
    // but its comma stays, so the numbers keep their places.
    const QStringList fields{mode == 4 ? QStringLiteral("ROSEN") : QString(), f2(a), f2(b), f2(c), f2(d),
                             f2(QLineF(p, q).length()), f2(angle(p, q)), f2(QLineF(q, r).length()), f2(angle(q, r))};
    return fields.join(QLatin1Char(','));
}

int DllTextOut(int mode, const QString& drawTmp, const QString& saveTmp, double a, double b, double c, double d,
               QPointF p, QPointF q, QPointF r)
{
    const QString name = QStringLiteral("DllTextOut");
    if (!guard(name))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVorn3Library, "textout", name);
    if (!fn)
        return 0;
    U16Buf p0(TextOutParameter(mode, a, b, c, d, p, q, r), 0), p1(drawTmp, 0), p2(saveTmp, 0);
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 3;
    rec.stringKind = vorn::DllStrUtf16;
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 2, p2.ptr(), vorn::DllArgText, 0);
    return call(fn, rec);
}

int DllSheetentryTgt(const QString& text, const QString& input, const QString& output, int& mode,
                     double& v1, double& v2, double& v3, double& v4)
{
    const QString name = QStringLiteral("DllSheetentryTgt");
    if (!guard(name))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVorn3Library, "sheetentry", name);
    if (!fn)
        return 0;
    AnsiBuf p0(text, kBuf), p1(input, 0), p2(output, 0), p3(withSlash(programFolder()), 0);
    // The record declares this argument as 4 bytes, so it gets a variable of exactly that width
    // and mode is copied in and out.
    std::int32_t m = mode;
    double d[4] = {v1, v2, v3, v4};
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 9;
    rec.stringKind = vorn::DllStrAnsi;
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgTextBuffer, kBuf);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 2, p2.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 3, p3.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 4, &m, vorn::DllArgInt, 4);
    // The four doubles take argument places 5 to 8, which completes the count of 9.
    for (int i = 0; i < 4; ++i)
        vorn::dllParamSetArg(rec, 5 + i, &d[i], vorn::DllArgDouble, 8);
    const int res = call(fn, rec);
    // Mode and the four values are taken over whatever the export returned. Text written into the
    // first buffer is not passed on, since the parameter is const.
    mode = m;
    v1 = d[0]; v2 = d[1]; v3 = d[2]; v4 = d[3];
    return res;
}

int DllFormEdit(QString& name, const QString& input, const QString& output, int& result)
{
    const QString wrapper = QStringLiteral("DllFormEdit");
    if (!guard(wrapper))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVornGlLibrary, "formedit", wrapper);
    if (!fn)
        return 0;
    // The blanks after the name widen the field beyond the declared kBuf bytes, so a longer name
    // can be written back. The trimmed() after the call removes what is left of them.
    AnsiBuf p0(name + QString(kBuf, QLatin1Char(' ')), 0), p1(input, 0), p2(output, 0), p3(withSlash(programFolder()), 0);
    std::int32_t r = result;
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 5;
    rec.stringKind = vorn::DllStrAnsi;
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgTextBuffer, kBuf);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 2, p2.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 3, p3.ptr(), vorn::DllArgText, 0);
    vorn::dllParamSetArg(rec, 4, &r, vorn::DllArgInt, 4);
    const int res = call(fn, rec);
    name = p0.text().trimmed();
    result = r;
    return res;
}

int DllPartWiz(const QString& type, QString& sizeText, QString& path, double x1, double y1, double x2, double y2)
{
    const QString wrapper = QStringLiteral("DllPartWiz");
    if (!guard(wrapper))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVornGlLibrary, "partwiz", wrapper);
    if (!fn)
        return 0;
    const QStringList parts{type, QString::number(x1, 'g', 15), QString::number(y1, 'g', 15),
                            QString::number(x2, 'g', 15), QString::number(y2, 'g', 15)};
    // Room for the ten-character reply whatever the length of the text sent.
    U16Buf p0(parts.join(QLatin1Char(',')), 10), p1(sizeText, kBuf), p2(path, int(path.size()) + kBuf);
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 3;
    rec.stringKind = vorn::DllStrUtf16;
    // This argument serves both ways: the comma list goes in and the reply is read from the same
    // buffer. The other two are buffers too, but only the path is read back from them.
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgTextBuffer, 10);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgTextBuffer, kBuf);
    vorn::dllParamSetArg(rec, 2, p2.ptr(), vorn::DllArgTextBuffer, kBuf);
    const int res = call(fn, rec);
    const QString reply = cutAtNul(p0.text());
    path = cutAtNul(p2.text());
    // An empty reply gives 0 and keeps the caller's sizeText, while path has already been taken
    // over at this point.
    if (reply.isEmpty())
        return 0;
    sizeText = reply;
    return res;
}

int DllScanWiz(const QString& input, const QString& output, double& x1, double& y1, double& x2, double& y2, double scale)
{
    const QString wrapper = QStringLiteral("DllScanWiz");
    if (!guard(wrapper))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVornGlLibrary, "scanwiz", wrapper);
    if (!fn)
        return 0;
    U16Buf p0(input, kBuf), p1(output, kBuf);
    // The scale travels as the fifth double but only goes in; the four coordinates are copied back
    // after the call.
    double d[5] = {x1, y1, x2, y2, scale};
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 7;
    rec.stringKind = vorn::DllStrUtf16;
    vorn::dllParamSetArg(rec, 0, p0.ptr(), vorn::DllArgTextBuffer, kBuf);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgTextBuffer, kBuf);
    for (int i = 0; i < 5; ++i)
        vorn::dllParamSetArg(rec, 2 + i, &d[i], vorn::DllArgDouble, 8);
    const int res = call(fn, rec);
    x1 = d[0]; y1 = d[1]; x2 = d[2]; y2 = d[3];
    return res;
}

int DllLoadSfi(void* control, const QString& path)
{
    const QString wrapper = QStringLiteral("DllLoadSfi");
    if (!guard(wrapper))
        return 0;
    vorn::DllExportFn fn = ResolveExport(kVornGlLibrary, "pw_loadsfi", wrapper);
    if (!fn)
        return 0;
    U16Buf p1(path, 0);
    vorn::DllParamRecord rec;
    vorn::dllParamClear(rec);
    rec.count = 2;
    rec.stringKind = vorn::DllStrUtf16;
    // The control is handed on as a bare pointer; it is neither looked at nor owned here, so it
    // must stay valid until the call returns.
    vorn::dllParamSetArg(rec, 0, control, vorn::DllArgNone, 0);
    vorn::dllParamSetArg(rec, 1, p1.ptr(), vorn::DllArgText, 0);
    return call(fn, rec);
}

} // namespace mdlManageDLL
