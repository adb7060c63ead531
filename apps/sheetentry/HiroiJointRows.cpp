// Joint material rows: each detected joint is looked up in the code settings like a part.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/StringGrid.h"

namespace Hiroidasi {

namespace {

int colOf(TStringGrid* g, const QString& name)
{
    // A null grid ends the loop at once and gives -1, the same as a missing heading.
    for (int c = 0; g && c < g->ColCount(); ++c)
        if (g->Cells(c, 0) == name)
            return c;
    return -1;
}

// Narrows the material table field by field and appends what is left to out. True means that rows
// were handed to gridAdd.
bool walkCode(QString item, TStringGrid* material, TStringGrid* out, TStringGrid* f1, TStringGrid* f2)
{
    HiroiTemplateValues& v = templateValues();
    QString formula;
    // The formula is cut off before the fields are counted, so blanks inside it do not make
    // fields. An item A B"2*3" leaves two fields and a quantity of 6; without a formula the
    // quantity is 1.
    const int q = int(item.indexOf(u'"'));
    if (q >= 0) {
        formula = item.mid(q + 1);
        if (formula.endsWith(u'"'))
            formula.chop(1);
        formula.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        item = item.left(q);
    }
    if (!formula.isEmpty()) {
        hiroiPlaceholders(&formula, nullptr, 1024);
        const double value = Util::calcStr(formula);
        // A quantity of zero drops the whole code, not just its count.
        if (value == 0) {
            LOGADD(64, QStringLiteral("    ans0"));
            return false;
        }
        formula = QString::number(value, 'g', 15);
    } else {
        formula = QStringLiteral("1");
    }
    v.partQuantity = formula;
    // The range mark is cleared for every code, as the part codes do.
    bool range = false;
    // Field k filters column k + 1, and f1 and f2 take turns as source and target so that no step
    // reads the grid it writes. Three fields go material to f1, f1 to f2, f2 to f1, and src ends
    // on the last result.
    TStringGrid* src = material;
    TStringGrid* dst = f1;
    const int fields = Utild::dcolcnt(item, u' ');
    for (int k = 0; k < fields; ++k) {
        QString f = Utild::d_col(item, k, u' ', QString());
        int found = 0;
        // A depth is matched as a range, not by equality, and the comparison turns round for
        // negative depths. The sort decides which row survives when a range result is cut to one
        // below.
        if (f == u"de") {
            const bool below = Utild::datoi(v.depth) < 0;
            found = gridFind(src, dst, k + 1, below ? QStringLiteral("<=") : QStringLiteral(">="), v.depth);
            gridSort(dst, k + 1, 1, dst->RowCount(), below ? 1 : 0);
            range = true;
            f = v.depth;
        } else {
            hiroiPlaceholders(&f, nullptr, 1024);
            found = gridFind(src, dst, k + 1, QStringLiteral("="), f);
        }
        LOGADD(64, QStringLiteral("    %d:%s H:%d"), k, f, found);
        src = dst;
        dst = dst == f1 ? f2 : f1;
    }
    // Row 0 holds the headings, so fewer than two rows means that nothing matched.
    if (fields == 0 || src == material || src->RowCount() < 2)
        return false;
    if (range)
        src->SetRowCount(2);
    const int qc = colOf(src, QStringLiteral("数量"));
    for (int r = 1; r < src->RowCount() && qc >= 0; ++r)
        src->SetCells(qc, r, v.partQuantity);
    gridAdd(src, out, qc);
    return true;
}

} // namespace

void hiroiJointRows(TStringGrid* jointGrid, TStringGrid* material, TStringGrid* out, const QStringList& codes,
                    const std::function<bool(int)>& step)
{
    if (!jointGrid || !material || !out)
        return;
    HiroiTemplateValues& v = templateValues();
    TStringGrid f1, f2;
    // Starts at 0 because detectJoints fills this grid without a heading row.
    for (int i = 0; i < jointGrid->RowCount(); ++i) {
        if (step && !step(i))
            break;
        const auto cell = [&](int c) { return jointGrid->Cells(c, i); };
        if (cell(0).isEmpty())
            continue;
        if (i == 0)
            LOGADD(64, QStringLiteral("#tugite 名称,属性,管種pc va,管径 pd ob,角度 pa,深さ de"));
        QStringList all;
        for (int c = 0; c < jointGrid->ColCount(); ++c)
            all << cell(c);
        LOGADDLINE(64, all.join(u','));
        QString K = cell(0);
        if (!cell(1).isEmpty())
            K += u' ' + cell(1);
        const QString no = QStringLiteral("NOT");
        // A dash marks two different values on one joint. Size 50-100 gives size NOT and sizePair
        // 50-100; a plain 100 gives size 100 and sizePair NOT.
        const bool pairM = cell(2).contains(u'-'), pairS = cell(3).contains(u'-');
        v.material = pairM ? no : cell(2);
        v.materialPair = pairM ? cell(2) : no;
        v.size = pairS ? no : cell(3);
        v.sizePair = pairS ? cell(3) : no;
        v.angle = cell(4);
        v.depth = cell(5);
        // The list under the joint's own title has priority; only when it is empty does the
        // general entry count, keyed by type and attribute such as "エルボ 2".
        QString list = Util::getProfileString(cell(0), cell(6), QString(), &codes);
        if (list.isEmpty())
            list = Util::getProfileString(QStringLiteral("codes"), K, QString(), &codes);
        if (list.isEmpty())
            continue;
        // State 1 means no condition met yet, 2 a matching block, 0 a block to skip. For attribute
        // 2 the list a,#1,b,#2,c,#,d uses a and c: #1 skips b, #2 matches, and the bare # ends the
        // list before d.
        int state = 1;
        const int n = Utild::dcolcnt(list, u',');
        for (int k = 0; k < n; ++k) {
            const QString item = Utild::d_undquotedstr(Utild::d_col(list, k, u',', QString()));
            LOGADD(64, QStringLiteral("  c:%s"), item);
            if (item.isEmpty())
                continue;
            if (item.startsWith(u'#')) {
                const QString rest = item.mid(1);
                if (rest.isEmpty() && state == 2) {
                    LOGADD(64, QStringLiteral("    break"));
                    break;
                }
                const QString p1 = Utild::d_col(rest, 0, u' ', QString());
                const QString p2 = Utild::d_col(rest, 1, u' ', QString());
                state = 2;
                if (!Utild::stringcompare(cell(1), p1))
                    state = 0;
                // A second title must be named by the condition, and a condition naming one fails
                // on a joint without it.
                if (!cell(7).isEmpty()) {
                    if (p2.isEmpty() || !Utild::stringcompare(cell(7), p2))
                        state = 0;
                } else if (!p2.isEmpty()) {
                    state = 0;
                }
                continue;
            }
            if (state == 0) {
                LOGADD(64, QStringLiteral("    skip"));
                continue;
            }
            walkCode(item, material, out, &f1, &f2);
        }
    }
}

} // namespace Hiroidasi
