// The process log and printf-style formatting.
#include "Util.h"

#include "vorn150d/UtildIni.h"
#include "vorn150d/Vorndef.h"
#include "Vorndefp.h"

#include <QDir>
#include <QFile>
#include <memory>

#include "text/TextFile.h"

// Rebuilds each conversion in a byte array and lets asprintf format the numbers, while texts are
// padded here. Arguments are used in order and converted to the kind the format asks for, so a
// mismatch cannot misread memory; a missing one counts as 0 or an empty text.
QString stringprintf(const QString& fmt, std::initializer_list<TFmtArg> args)
{
    QString out;
    auto it = args.begin();
    const int n = int(fmt.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = fmt[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < n && fmt[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // flags, width, precision, length, conversion
        int j = i + 1;
        QByteArray conversion("%");
        while (j < n && QStringLiteral("-+ #0").contains(fmt[j]))
            conversion += char(fmt[j++].unicode());
        while (j < n && fmt[j].isDigit())
            conversion += char(fmt[j++].unicode());
        if (j < n && fmt[j] == QLatin1Char('.')) {
            conversion += '.';
            ++j;
            while (j < n && fmt[j].isDigit())
                conversion += char(fmt[j++].unicode());
        }
        // Length letters are dropped because integers are always passed on as long long, with "ll"
        // added below.
        while (j < n && QStringLiteral("hlLqjzt").contains(fmt[j]))
            ++j;
        // The format ended inside a conversion, so the rest is copied as it stands.
        if (j >= n) {
            out += fmt.mid(i);
            break;
        }
        const char conv = char(fmt[j].unicode());
        const TFmtArg* a = it != args.end() ? it : nullptr;
        if (a)
            ++it;
        auto asInt = [&]() -> long long {
            if (!a)
                return 0;
            if (a->kind == TFmtArg::Int)
                return a->i;
            if (a->kind == TFmtArg::Dbl)
                return static_cast<long long>(a->d);
            // A text that is not entirely an integer gives 0.
            return a->s.toLongLong();
        };
        auto asDbl = [&]() -> double {
            if (!a)
                return 0;
            if (a->kind == TFmtArg::Dbl)
                return a->d;
            if (a->kind == TFmtArg::Int)
                return double(a->i);
            return a->s.toDouble();
        };
        switch (conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
            conversion += "ll";
            conversion += conv;
            out += QString::asprintf(conversion.constData(), asInt());
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            conversion += conv;
            out += QString::asprintf(conversion.constData(), asDbl());
            break;
        case 'c':
            out += QChar(char16_t(asInt()));
            break;
        case 's': case 'S': {
            QString s = a ? (a->kind == TFmtArg::Str ? a->s
                                                     : (a->kind == TFmtArg::Int ? QString::number(a->i)
                                                                                : QString::number(a->d, 'g', 15)))
                          : QString();
            // width and precision as printf applies them to a text
            const QByteArray sp = conversion.mid(1);
            // "%-5.2s" with "abc" has width 5 and precision 2: the text is cut to "ab" and then
            // filled on the right to five characters. The cut must come before the padding.
            const bool left = sp.contains('-');
            QByteArray nums = sp;
            nums.replace("-", "").replace("+", "").replace(" ", "").replace("#", "");
            const int dot = nums.indexOf('.');
            const int width = (dot < 0 ? nums : nums.left(dot)).toInt();
            if (dot >= 0)
                s = s.left(nums.mid(dot + 1).toInt());
            if (width > s.size())
                s = left ? s.leftJustified(width) : s.rightJustified(width);
            out += s;
            break;
        }
        default:
            // An unknown conversion is copied as written, though it has used up an argument.
            out += fmt.mid(i, j - i + 1);
            break;
        }
        i = j;
    }
    return out;
}

namespace {
// Null until the first line is recorded and again after LOGSAVE(1) or higher; while it is null,
// LOGSAVE does nothing.
std::unique_ptr<QStringList> g_log;
QString g_logFolder;     // empty: the user's temporary folder
QString g_programFolder; // empty: PRM.EXEDIR

QString logFolder()
{
    return g_logFolder.isEmpty() ? Vorndef::d_gettemppath() : g_logFolder;
}

QString programFolder()
{
    return g_programFolder.isEmpty() ? PRM.EXEDIR : g_programFolder;
}
} // namespace

void LOGADDLINE(int mode, const QString& line)
{
    // One shared bit is enough. DM_LIBRARY contains the bit of DM_SHEET, so a level of 0x0010
    // records both.
    if ((LOGLEVEL & mode) || mode == DM_ALWAYS) {
        // The first line recorded brings in the end of the previous main.log, at most its last 100
        // lines, so saving later does not lose them. LOGSETFOLDER has to be called before this
        // point for that file to come from the chosen folder.
        if (!g_log) {
            g_log = std::make_unique<QStringList>();
            const QString path = QDir(logFolder()).filePath(QStringLiteral("main.log"));
            QStringList old;
            if (QFile::exists(path) && ptext::readLines(path, old, nullptr, ptext::Encoding::Cp932, true)) {
                if (old.size() > 100)
                    old = old.mid(old.size() - 100);
                *g_log = old;
            }
        }
        g_log->append(line);
    }
    // DM_ALWAYS contains this bit as well, so its lines are saved at once.
    if (mode & DM_SAVE)
        LOGSAVE(0);
}

void LOGSAVE(int n)
{
    // With LOGLEVEL 0 nothing is written and the log stays in memory, even for n = 1 or more.
    if (!g_log || LOGLEVEL == 0)
        return;
    const QString prog = programFolder();
    // The file is written only if the program folder is known and exists; ending the log below
    // does not depend on that.
    if (!prog.isEmpty() && Util::fileExists(prog)) {
        const QString path = QDir(logFolder()).filePath(n < 2 ? QStringLiteral("main.log") : QStringLiteral("gl.log"));
        Utild::saveconf(*g_log, path);
    }
    if (n >= 1)
        g_log.reset();
}

QStringList LOGLINES()
{
    return g_log ? *g_log : QStringList();
}

// An empty text brings back the default for that folder. A log already in memory is kept and goes
// to the new folder at the next save.
void LOGSETFOLDER(const QString& folder, const QString& programFolderPath)
{
    g_logFolder = folder;
    g_programFolder = programFolderPath;
}
