/*
 * Answers one numbered request per call. The selector comes as a 32-bit integer behind argument 1,
 * a switch turns it into a text drawn from the shared PRM settings, the ini files, the clock or
 * the project's drawing list, and writeAnswer hands that text back. Argument 0 doubles as the
 * input text for several selectors. The setters, 100 to 102, change state instead and leave the
 * answer empty.
 */
#include "Getsetinfo.h"

#include "Vorn3Entry.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/Vorndef.h"
#include "sys/Notice.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstring>
#include <dlfcn.h>

namespace {

std::function<QDateTime()> g_clock;

QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

QString stamp() { return now().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")); }

QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// NaN becomes 0 and the value is clamped before the cast, because converting a double outside the
// int range is undefined behaviour.
int intOf(const QString& text)
{
    const double d = Utild::dval(text).toDouble();
    if (!(d == d))
        return 0;
    return int(std::clamp(d, double(INT_MIN), double(INT_MAX)));
}

// A blank after the first character.
bool hasInnerBlank(const QString& s) { return s.indexOf(u' ', 1) > 0; }

// Looks up the module that holds getsetinfo itself, so the version asked for by selector 17 is
// that of this library and not of the program that loaded it.
QString libraryFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&getsetinfo), &info) && info.dli_fname)
        return QString::fromLocal8Bit(info.dli_fname);
    return {};
}

const void* argPtr(const vorn::DllParamRecord* r, int i) { return vorn::dllParamArg(*r, i); }

} // namespace

namespace Getsetinfo {

void setClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

QStringList drawingList(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList({QStringLiteral("*.drw")}, QDir::Files | QDir::Hidden);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    return names;
}

// A blank in the pattern marks an old number, which is cut off: "Plan 1" becomes "Plan", and with
// "Plan 2.drw" and "Plan 7.drw" in the list the result is "Plan 8". If what is left still reads as
// a non-zero number, the result is empty. Names count when they contain the base,
// case-sensitively, and have a blank after their first character.
QString nextNumberedName(const QString& pattern, const QStringList& drawings, const QDate& date)
{
    QString base = pattern;
    base.replace(QStringLiteral("%DATE%"), date.toString(QStringLiteral("_yyMMdd")));
    if (hasInnerBlank(base)) {
        base = base.left(base.lastIndexOf(u' '));
        if (intOf(base) != 0)
            return {};
    }
    int highest = 0;
    for (const QString& d : drawings) {
        const QString n = withoutExtension(d);
        if (!n.contains(base) || !hasInnerBlank(n))
            continue;
        highest = std::max(highest, intOf(n.mid(n.lastIndexOf(u' ') + 1)));
    }
    // Widened before adding, since intOf can return INT_MAX. With no matching drawing the number
    // is 1.
    return base + u' ' + QString::number(qint64(highest) + 1);
}

QString neighbourDrawing(const QString& name, const QStringList& drawings, int step)
{
    if (drawings.isEmpty())
        return {};
    const QString key = name + QStringLiteral(".drw");
    qsizetype at = -1;
    for (qsizetype i = 0; i < drawings.size(); ++i)
        if (drawings[i].compare(key, Qt::CaseInsensitive) == 0) {
            at = i;
            break;
        }
    // An unknown name enters the list at its start when stepping forward and at its end when
    // stepping back. Adding n keeps the remainder from going negative: with three drawings, at 0
    // and step -1, (0 - 1 + 3) % 3 picks 2, the last.
    const qsizetype n = drawings.size();
    qsizetype pick;
    if (at < 0)
        pick = step > 0 ? 0 : n - 1;
    else
        pick = (at + step + n) % n;
    return withoutExtension(drawings[pick]);
}

QString raiseNumber(const QString& text)
{
    const QString digits = Utild::dvals(text);
    if (digits.isEmpty())
        return text;
    // Padding is with blanks, not zeros: digits "009" turn into " 10". A number that outgrows its
    // width is not cut, so "99" becomes "100".
    const qint64 n = qint64(Utild::datoi(text)) + 1;
    QString out = text;
    const qsizetype at = out.indexOf(digits);
    if (at >= 0)
        out.replace(at, digits.size(), QString::number(n).rightJustified(digits.size(), u' '));
    return out;
}

} // namespace Getsetinfo

// Returns 0 when attaching fails, the record or selector is null, or a std::exception is caught;
// otherwise 1, even for an unknown selector, which gets an empty answer.
extern "C" int getsetinfo(vorn::DllParamRecord* record)
{
    if (!Vorn3Entry::ensureAttached() || !record)
        return 0;
    Vorn3Entry::paramdump(record);
    Vorn3Entry::setCurrentRecord(record);
    // Without argument 0 the call ends as a success and writes no answer.
    if (!argPtr(record, 0))
        return 1;
    const bool utf16Out = PRM.exever >= 3;
    const void* sel = argPtr(record, 1);
    if (!sel) {
        // No question: answer nothing rather than read through a null selector.
        Vorn3Entry::writeAnswer(record, 0, QString(), utf16Out);
        return 0;
    }
    std::int32_t selector;
    std::memcpy(&selector, sel, sizeof selector);
    const auto text = [&](int i) { return Vorn3Entry::argText(record, i, false); };
    const QString common = QStringLiteral("common");
    QString answer;
    try {
        switch (selector) {
        case 2: answer = PRM.CONSTRUC; break;
        case 3: answer = PRM.APPAREA; break;
        case 4:
            answer = Utild::GetIniString(common, QStringLiteral("filename"), QString(), PRM.CONSTINI);
            if (answer.isEmpty())
                answer = Utild::GetIniString(common, QStringLiteral("filename"), QString(), PRM.AREAINI);
            break;
        case 5:
            answer = Utild::GetIniString(QStringLiteral("Filename"), QStringLiteral("Name"), QString(), PRM.PLANPICK);
            break;
        case 6: answer = PRM.CONSTINI; break;
        case 7: answer = PRM.AREAINI; break;
        case 8: answer = PRM.FORMINI; break;
        case 9:
            answer = Getsetinfo::nextNumberedName(text(0), Getsetinfo::drawingList(PRM.CONSTRUC), now().date());
            break;
        case 10: answer = Getsetinfo::neighbourDrawing(text(0), Getsetinfo::drawingList(PRM.CONSTRUC), 1); break;
        case 11: answer = Getsetinfo::neighbourDrawing(text(0), Getsetinfo::drawingList(PRM.CONSTRUC), -1); break;
        case 12: answer = stamp(); break;
        case 13: answer = Getsetinfo::raiseNumber(text(0)); break;
        case 14:
            answer = Util::getProfileString(text(2), text(3), QString(), &Vorn3Entry::profileList());
            break;
        // Argument 3 points to the column number, and without it the answer stays empty. Argument
        // 4 is an optional separator of which one byte is read, through uchar so that a value
        // above 127 is not sign-extended.
        case 15: {
            const void* col = argPtr(record, 3);
            if (!col)
                break;
            std::int32_t n;
            std::memcpy(&n, col, sizeof n);
            if (const void* sep = argPtr(record, 4))
                answer = Utild::d_col(text(2), n, QChar(uchar(*static_cast<const char*>(sep))), QString());
            else
                answer = Utild::d_col(text(2), n);
            break;
        }
        case 16: answer = Vorndef::d_gettemppath(); break;
        case 17: answer = Utild::LoadVersionInfo(libraryFile()); break;
        case 100: PRM.EXEDIR = text(0); break;
        case 101:
            // The stamp is stored before the notice goes out, so a receiver that reads it finds
            // the new time.
            Utild::WriteIniString(common, QStringLiteral("update"), stamp(), PRM.CONSTINI);
            psys::postNotice(QStringLiteral("TFormPlanpick"), psys::WM_USER, 0, 0);
            break;
        case 102:
            // Section and key are arguments 2 and 3, the value is argument 0. Selector 14 reads
            // the same list.
            Util::writeProfileString(text(2), text(3), text(0), &Vorn3Entry::profileList());
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        LOGADD(32768, QStringLiteral("getsetinfo %d:%s"), int(selector), QString::fromLocal8Bit(e.what()));
        Vorn3Entry::writeAnswer(record, 0, QString(), utf16Out);
        return 0;
    }
    LOGADD(32768, QStringLiteral("getsetinfo %d:%s"), int(selector), answer);
    Vorn3Entry::writeAnswer(record, 0, answer, utf16Out);
    return 1;
}
