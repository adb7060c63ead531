// Split of XlsTemplate: BIFF workbooks (.xls) through libfreexl. The library gives cell values
// only; widths, heights and the page setup of such a template keep the spreadsheet's defaults.
//
// The library corrupts memory on some crafted files, so it never runs in this process: a forked
// child reads the workbook and sends the cells back through a pipe in a plain length-prefixed
// form, which is read as distrustfully as any file. A child that crashes, hangs or sends
// anything malformed means a damaged workbook.
#include "XlsTemplate.h"

#include <QFile>

#include <freexl.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace pxlsx {

QString numberText(double v);

namespace {

struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

namespace {

bool readDirect(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits)
{
    Handle xl;
    const QByteArray name = QFile::encodeName(path);
    if (freexl_open(name.constData(), &xl.h) != FREEXL_OK) {
        error = QStringLiteral("ブックが壊れているため読めません。");
        return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(xl.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        error = QStringLiteral("パスワードで保護されたブックは読めません。");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(xl.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) {
        error = QStringLiteral("ブックにシートがありません。");
        return false;
    }
    if (count > unsigned(limits.maxSheets)) {
        error = QStringLiteral("シートが多すぎます。");
        return false;
    }
    qint64 cells = 0;
    for (unsigned short i = 0; i < count; ++i) {
        XlsSheet sheet;
        const char* sheetName = nullptr;
        if (freexl_get_worksheet_name(xl.h, i, &sheetName) == FREEXL_OK && sheetName)
            sheet.name = QString::fromUtf8(sheetName);
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(xl.h, i) != FREEXL_OK
            || freexl_worksheet_dimensions(xl.h, &rows, &cols) != FREEXL_OK) {
            error = QStringLiteral("シート %1 が壊れています。").arg(i + 1);
            return false;
        }
        // Every position is asked for, empty or not, so the whole rectangle counts.
        cells += qint64(rows) * cols;
        if (rows > unsigned(kMaxRows) || cols > kMaxColumns || cells > limits.maxCells) {
            error = QStringLiteral("シートが大きすぎます。");
            return false;
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xl.h, r, c, &v) != FREEXL_OK)
                    continue;
                QString text;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    text = QString::number(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value)
                        text = QString::fromUtf8(v.value.text_value);
                    break;
                default:
                    break;
                }
                sheet.setCell(int(r) + 1, int(c) + 1, text);
            }
        }
        out.sheets.append(sheet);
    }
    out.active = 0;
    return true;
}


// The child's answer: "OK" then the sheets, or "ER" then the reason; every number a 32-bit
// little-endian count or position, every text UTF-8 after its byte length.
void putU32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void putText(QByteArray& b, const QString& s)
{
    const QByteArray u = s.toUtf8();
    putU32(b, quint32(u.size()));
    b.append(u);
}

QByteArray encode(bool ok, const XlsBook& book, const QString& error)
{
    QByteArray b(ok ? "OK" : "ER");
    if (!ok) {
        putText(b, error);
        return b;
    }
    putU32(b, quint32(book.sheets.size()));
    for (const XlsSheet& s : book.sheets) {
        putText(b, s.name);
        putU32(b, quint32(s.cells().size()));
        for (const auto& [pos, text] : s.cells()) {
            putU32(b, quint32(pos.first));
            putU32(b, quint32(pos.second));
            putText(b, text);
        }
    }
    return b;
}

class Decoder {
public:
    explicit Decoder(const QByteArray& b) : b_(b) {}
    bool u32(quint32& v)
    {
        if (b_.size() - at_ < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(uchar(b_[at_ + i])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool text(QString& s)
    {
        quint32 n = 0;
        if (!u32(n) || n > quint32(b_.size() - at_))
            return false;
        s = QString::fromUtf8(b_.constData() + at_, qsizetype(n));
        at_ += n;
        return true;
    }
    bool atEnd() const { return at_ == b_.size(); }

private:
    const QByteArray& b_;
    qsizetype at_ = 2;
};

bool decode(const QByteArray& b, XlsBook& out, QString& error, const ReadLimits& limits)
{
    const QString damaged = QStringLiteral("ブックが壊れているため読めません。");
    Decoder d(b);
    if (b.startsWith("ER")) {
        QString why;
        error = d.text(why) && !why.isEmpty() ? why.left(200) : damaged;
        return false;
    }
    quint32 sheets = 0;
    if (!b.startsWith("OK") || !d.u32(sheets) || sheets == 0 || sheets > quint32(limits.maxSheets)) {
        error = damaged;
        return false;
    }
    qint64 total = 0;
    for (quint32 i = 0; i < sheets; ++i) {
        XlsSheet s;
        quint32 cells = 0;
        if (!d.text(s.name) || !d.u32(cells) || (total += cells) > limits.maxCells) {
            error = damaged;
            return false;
        }
        for (quint32 k = 0; k < cells; ++k) {
            quint32 row = 0, col = 0;
            QString text;
            if (!d.u32(row) || !d.u32(col) || !d.text(text) || !s.setCell(int(qMin(row, 0x7FFFFFFFu)), int(qMin(col, 0x7FFFFFFFu)), text)) {
                error = damaged;
                return false;
            }
        }
        out.sheets.append(s);
    }
    if (!d.atEnd()) {
        error = damaged;
        return false;
    }
    out.active = 0;
    return true;
}

// How long a child may take over one template before it is taken as hung.
constexpr int kChildMillis = 30000;

} // namespace

bool readXlsBiff(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits)
{
    const QString damaged = QStringLiteral("ブックが壊れているため読めません。");
    int fds[2];
    if (pipe(fds) != 0) {
        error = QStringLiteral("ブックを読む準備ができません。");
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        error = QStringLiteral("ブックを読む準備ができません。");
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        XlsBook book;
        QString why;
        const bool ok = readDirect(path, book, why, limits);
        const QByteArray answer = encode(ok, book, why);
        qsizetype sent = 0;
        while (sent < answer.size()) {
            const ssize_t n = write(fds[1], answer.constData() + sent, size_t(answer.size() - sent));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                _exit(2);
            sent += n;
        }
        _exit(0);
    }
    close(fds[1]);
    // Texts can repeat one shared string in many cells, so the answer may outgrow the file; it is
    // still bounded.
    const qint64 cap = limits.maxFileBytes * 4 + (16 << 20);
    QByteArray answer;
    bool tooBig = false, hung = false;
    char buf[65536];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int r = poll(&p, 1, kChildMillis);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            hung = true;
            break;
        }
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (answer.size() + n > cap) {
            tooBig = true;
            break;
        }
        answer.append(buf, qsizetype(n));
    }
    close(fds[0]);
    if (hung || tooBig)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooBig) {
        error = QStringLiteral("シートが大きすぎます。");
        return false;
    }
    if (hung || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = damaged;
        return false;
    }
    return decode(answer, out, error, limits);
}

} // namespace pxlsx
