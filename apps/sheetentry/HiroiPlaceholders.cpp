// Placeholders of the code settings' texts: values of the item being counted.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/Dgridlib.h"
#include "vorn150d/grid/StringGrid.h"

namespace Hiroidasi {

namespace {

QString field(const QString& text, int n, QChar sep) { return Utild::d_col(text, n, sep, QString()); }

// The cell under the column headed by name (row 0), case-insensitively; empty when none.
QString headedCell(TStringGrid* g, const QString& name, int row)
{
    // A row of -1, which stands for no material row chosen yet, yields an empty text here. If a
    // heading occurs twice, the leftmost column wins.
    if (!g || row < 0 || row >= g->RowCount())
        return QString();
    for (int c = 0; c < g->ColCount(); ++c)
        if (g->Cells(c, 0).compare(name, Qt::CaseInsensitive) == 0)
            return g->Cells(c, row);
    return QString();
}

// The element's user number is an index into the drawing's tags, and that tag's text is the
// comma-separated attribute row. With no element, no drawing or an index out of range the row is
// empty.
QString tagRow(const HiroiCurrent& cur)
{
    if (!cur.element || !cur.drawing)
        return QString();
    const int n = cur.element->user;
    if (n < 0 || n >= cur.drawing->tags.count)
        return QString();
    return draw_getwide(cur.drawing->tags[n].text, 1024);
}

// Finds an attribute either by number or by column name. A number n reads field n + 2 of the tag
// row, so 1 reads field 3; a name is looked up in the column list of the element's takeoff kind,
// where the first name reads field 1 and the second field 2.
QString attributeColumn(const HiroiCurrent& cur, const QString& token, bool numeric, const QString& from)
{
    const QString row = tagRow(cur);
    if (numeric) {
        // The number is read from the text starting at the placeholder itself, not from the token.
        const int n = int(Util::strNum(nullptr, from));
        return field(row, n + 2, u',');
    }
    const int kind = cur.element ? cur.element->takeoffKind : 0;
    const QStringList names = columnNames(kind).split(u',');
    int i = -1;
    for (int k = 0; k < names.size(); ++k)
        if (names[k].compare(token, Qt::CaseInsensitive) == 0) {
            i = k;
            break;
        }
    return field(row, i + 1, u',');
}

// pTa, pM and pC take the word after them as an argument, and pOpen and pClose bound an optional
// stretch. The others are resolved by simpleValue, so a new plain placeholder needs an entry here,
// one in kTable and a case there.
enum Ph { pLay, pL, pFn, pSp1, pSp2, pSp, pNm, pKigu, pPc, pVa2, pVa1, pVa, pPd, pPa, pOb2, pOb1, pOb, pDe, pU,
          pGrp, pAt, pTl, pYl, pMasuno, pMasu1, pMasu2, pNendo, pKukan, pRosen, pKai, pTa, pM, pC, pKan, pEda,
          pOpen, pClose };

struct Entry {
    const char16_t* word;
    Ph ph;
};

// Longer words first where one begins another.
constexpr Entry kTable[] = {
    {u"%lay", pLay}, {u"%l", pL}, {u"%fn", pFn}, {u"%sp1", pSp1}, {u"%sp2", pSp2}, {u"%sp", pSp},
    {u"%nm", pNm}, {u"%kigu", pKigu}, {u"%pc", pPc}, {u"%va2", pVa2}, {u"%va1", pVa1}, {u"%va", pVa},
    {u"%pd", pPd}, {u"%pa", pPa}, {u"%ob2", pOb2}, {u"%ob1", pOb1}, {u"%ob", pOb}, {u"%de", pDe},
    {u"%u", pU}, {u"%grp", pGrp}, {u"%at", pAt}, {u"%tl", pTl}, {u"%yl", pYl}, {u"%masuno", pMasuno},
    {u"%masu1", pMasu1}, {u"%masu2", pMasu2}, {u"%nendo", pNendo}, {u"%kukan", pKukan},
    {u"%rosen", pRosen}, {u"%kai", pKai}, {u"%ta", pTa}, {u"%m", pM}, {u"%c", pC}, {u"%kan", pKan},
    {u"%eda", pEda}, {u"[[", pOpen}, {u"]]", pClose},
};

// Paired values are split at the hyphen: a materialPair of "20-13" gives 20 for %va1, 13 for %va2
// and the whole text for %va. Values read from the element or drawing become empty when that
// pointer is null.
QString simpleValue(Ph ph, const HiroiTemplateValues& v, const HiroiCurrent& cur)
{
    PART* e = cur.element;
    DRAW2* d = cur.drawing;
    switch (ph) {
    case pLay: return e && d ? d->lay(e).name : QString();
    case pL: return v.quantity;
    case pFn: return v.fileKey;
    case pSp1: return v.standard1;
    case pSp2: return v.standard2;
    case pSp: return v.standard;
    case pNm: return v.name;
    case pKigu: return v.symbolName;
    case pPc: return v.material;
    case pVa2: return field(v.materialPair, 1, u'-');
    case pVa1: return field(v.materialPair, 0, u'-');
    case pVa: return v.materialPair;
    case pPd: return v.size;
    case pPa: return v.angle;
    case pOb2: return field(v.sizePair, 1, u'-');
    case pOb1: return field(v.sizePair, 0, u'-');
    case pOb: return v.sizePair;
    case pDe: return v.depth;
    case pU: return v.partIndex;
    case pGrp: return e && d ? d->grp(e).name : QString();
    case pAt: return v.attribute;
    case pTl: return v.length;
    case pYl: return v.overallLength;
    case pMasuno:
    case pKan: return v.sumpNo;
    case pMasu1:
    case pEda: return field(v.sumpNo, 0, u'-');
    case pMasu2: return field(v.sumpNo, 1, u'-');
    case pNendo: return e ? e->text6 : QString();
    case pKukan: return e ? e->text7 : QString();
    case pRosen: return v.route;
    case pKai: return e && e->document ? QString::number(e->document->number) : QString();
    default: return QString();
    }
}

} // namespace

// One record shared by the whole run. hiroidasiMain assigns it anew for each part, and the
// placeholders read whatever it holds at that moment.
HiroiCurrent& current()
{
    static HiroiCurrent c;
    return c;
}

// Edits the text in place in one pass from left to right, matching words without regard to case. A
// stretch between [[ and ]] survives only if a %ta inside it yields something other than 0:
// "A[[x%taN]]B" becomes "Ax5B" when the attribute is 5 and "AB" when it is 0.
void hiroiPlaceholders(QString* text, TStringGrid* grid, int room)
{
    if (!text)
        return;
    QString& t = *text;
    const HiroiTemplateValues& v = templateValues();
    const HiroiCurrent& cur = current();
    int mark = -1;
    int p = 0;
    while (p < t.size()) {
        const Entry* hit = nullptr;
        for (const Entry& en : kTable) {
            const QStringView w(en.word);
            if (QStringView(t).mid(p, w.size()).compare(w, Qt::CaseInsensitive) == 0) {
                hit = &en;
                break;
            }
        }
        if (!hit) {
            ++p;
            continue;
        }
        const int wlen = int(QStringView(hit->word).size());
        if (hit->ph == pOpen) {
            // p stays put because the text after the removed brackets has moved up to it; mark
            // remembers where the stretch begins.
            t.remove(p, 2);
            mark = p;
            continue;
        }
        if (hit->ph == pClose) {
            if (mark >= 0) {
                // The mark is still set, so no %ta has kept the stretch, and it goes together with
                // its closing brackets.
                t.remove(mark, p + 2 - mark);
                p = mark;
                mark = -1;
            } else {
                t.remove(p, 2);
            }
            continue;
        }
        int len = wlen;
        QString value;
        if (hit->ph == pTa || hit->ph == pM || hit->ph == pC) {
            const QString rest = t.mid(p + wlen);
            // dsymget moves s past the token, and the distance moved is added to the length to
            // replace. The const copy rest must outlive s, as s points into it.
            const QChar* s = rest.constData();
            QString token;
            const TSymbolType type = Dgridlib::dsymget(s, token);
            len = wlen + int(s - rest.constData());
            if (hit->ph == pTa) {
                const bool numeric = type == stNumber || type == stInteger || type == stDouble;
                // The text is passed from the placeholder on because attributeColumn reads a
                // numeric argument from it.
                value = attributeColumn(cur, token, numeric, t.mid(p));
                if (value != u"0")
                    mark = -1;
            } else if (hit->ph == pM) {
                value = headedCell(cur.material, token, cur.materialRow);
            } else if (grid) {
                // %c reads the row selected in the caller's grid. Without a grid the value stays
                // empty and the placeholder is replaced by nothing.
                value = headedCell(grid, token, grid->Selection().Top);
            }
        } else {
            value = simpleValue(hit->ph, v, cur);
        }
        // Past the room the caller gave, the placeholder stays as it is.
        if (t.size() - len + value.size() > room - 1) {
            p += len;
            continue;
        }
        p = Util::strReplace(t, p, len, value);
    }
}

} // namespace Hiroidasi
