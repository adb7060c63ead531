// Part classification: what a drawn part is and the values its codes refer to.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"

#include <cmath>

namespace Hiroidasi {

namespace {

// Works out what a drawn part is and fills the shared template values that the code lists refer
// to. hiroiDescribePart finds a type T, a key K and a kind number, from settings or from the part
// itself, along a path chosen by PRM.exever. The kind then selects the sump, pipe, riser or symbol
// table, whose record supplies material, size, depth and quantity. For a record flagged as omitted
// it returns false, with the values only partly filled.
QString real(double x) { return QString::number(x, 'g', 15); }

double roundLength(double x)
{
    // Any setting other than 1, 2 or 3 falls through to plain rounding, so an unknown value still
    // gives a length.
    const TSettings& s = settings();
    switch (s.lengthRounding) {
    case 1: return Util::mround2(x, s.lengthRoundPower);
    case 2: return Util::floor2(x, s.lengthRoundPower);
    case 3: return Util::ceil2(x, s.lengthRoundPower);
    default: return Util::round2(x, s.lengthRoundPower);
    }
}

QString pairOf(const TKIGU* in, const TKIGU* out, bool size)
{
    // A missing pipe is written as "N": material VP coming in and nothing going out gives "VP-N".
    const auto pick = [&](const TKIGU* r) { return !r ? QStringLiteral("N") : size ? r->size : r->material; };
    return pick(in) + u'-' + pick(out);
}

} // namespace

bool hiroiDescribePart(DRAW2& d, PART* e, const QStringList& codes, TStringGrid* material, QString& T, QString& K,
                       TGridCalc* calc)
{
    HiroiTemplateValues& v = templateValues();
    T.clear();
    K.clear();
    v.name = v.standard = v.standard1 = v.standard2 = v.material = v.size = v.overallLength = v.length = v.depth = QString();
    v.sumpNo = v.attribute = v.symbolName = v.codeQuantity = QString();
    // Quantities start at "1", so a part that no branch below measures counts as one piece.
    v.partQuantity = v.rowQuantity = QStringLiteral("1");
    v.startSumpDeduction = 0;
    int kind = 0;
    const double w = e->幅, h = e->高さ;
    // The diagonal of the part's width and height serves as its length when no record gives one:
    // 3000 by 4000 gives 5000, which becomes a quantity of 5.
    const double diag = std::sqrt(w * w + h * h);
    if (PRM.exever < 3) {
        K = d.grp(e).name;
        QString info;
        if (!K.isEmpty())
            info = Utild::GetIniString(d.text4, K, PRM.CONSTRUC + QStringLiteral("construc.ini"));
        // Without an entry for the group name the part's own texts are used: 名称 is split at the
        // comma into name and standard, and 情報 gives the type.
        if (info.isEmpty()) {
            K = e->ファイル;
            T = e->情報.left(5);
            v.name = Utild::d_col(e->名称, 0, u',', QString());
            v.standard = Utild::d_col(e->名称, 1, u',', QString());
            if (e->takeoffAttr != 0)
                v.attribute = QString::number(e->takeoffAttr);
            kind = e->takeoffKind;
        } else {
            K = Util::colcsv(info, 0);
            v.name = Util::colcsv(info, 2);
            v.standard = Util::colcsv(info, 3);
            v.standard1 = Utild::d_col(v.standard, 0, u'×', QString());
            v.standard2 = Utild::d_col(v.standard, 1, u'×', QString());
            const QString c1 = Util::colcsv(info, 1);
            // Column 1 holds the type and the attribute with a space between: "KAN 20" gives T
            // "KAN" and attribute "20".
            T = Utild::stringindexstring(c1, 0, QStringLiteral(" "));
            v.attribute = Utild::stringindexstring(c1, 1, QStringLiteral(" "));
            v.material = Util::colcsv(info, 0);
            QString n;
            Util::strNum(&n, v.standard);
            v.size = n;
            v.overallLength = real(diag);
            if (calc)
                calc->runtext(Util::colcsv(info, 8), QString(), false);
            const QString c5 = Util::colcsv(info, 5);
            const QString zc = Util::strZeroCut(c5, settings().lengthRoundPower);
            // The member qty tells where the quantity comes from: 0 leaves "1", 1 takes column 5
            // as written, 2 takes it after strZeroCut, and 3 takes the rounded diagonal. These
            // kinds are all 6 or higher, so the table branches further down do not run and cannot
            // replace the values set here.
            struct Word { const char16_t* w; int kind; int qty; } words[] = {
                {u"HKAN", 6, 0}, {u"TKAN", 9, 0}, {u"YTKAN", 10, 1}, {u"KKAN", 7, 2}, {u"MKAN", 12, 2},
                {u"HKKAN", 8, 2}, {u"KAN", 11, 3}};
            for (const Word& wd : words) {
                if (T != QStringView(wd.w))
                    continue;
                kind = wd.kind;
                if (wd.qty == 1)
                    v.partQuantity = c5;
                else if (wd.qty == 2)
                    v.partQuantity = zc;
                else if (wd.qty == 3)
                    v.partQuantity = real(Util::round2(0.001 * diag, settings().lengthRoundPower));
            }
        }
    } else {
        v.name = e->名称;
        v.standard = Utild::d_col(e->情報, 0, u';', QString());
        K = v.name + v.standard;
        if (e->takeoffAttr != 0)
            v.attribute = QString::number(e->takeoffAttr);
        kind = e->takeoffKind;
        const QString info = Util::getProfileString(QStringLiteral("部品設定"), v.name, QString(), &codes);
        if (!info.isEmpty()) {
            // This is a copy, so giving a symbol the length 1.0, for a quantity of one, does not
            // touch the symbol table. Kinds other than 1, 2 and 5 keep a default record.
            TKIGU r;
            if (kind == 1 || kind == 5)
                r = pipes().at(e->takeoffIndex);
            else if (kind == 2) {
                r = symbols().at(e->takeoffIndex);
                r.length = 1.0;
            }
            v.standard = r.material;
            v.standard1 = Utild::d_col(v.standard, 0, u'×', QString());
            v.standard2 = Utild::d_col(v.standard, 1, u'×', QString());
            // This call also sets the name and the standards again, now from the record.
            current().materialRow = loadPartCodes(r, material, codes);
            v.partQuantity = QString::number(r.length, 'f', 3);
            // Testing for the point stops the trimming at whole numbers: 12.500 becomes 12.5, and
            // 10.000 becomes 10 and not 1.
            while (v.partQuantity.contains(u'.') && (v.partQuantity.endsWith(u'0') || v.partQuantity.endsWith(u'.')))
                v.partQuantity.chop(1);
            T = Utild::d_col(info, 0, u',', QString());
            if (calc) {
                // The flag goes back to 0 however the script ends.
                struct PartFlag {
                    TGridCalc* c;
                    ~PartFlag() { c->partflag = 0; }
                } flag{calc};
                calc->partflag = 1;
                calc->runtext(Utild::d_col(info, 1, u',', QString()), QString(), false);
            }
            // Kind 6 matches none of the branches below, so the type and quantity taken from the
            // settings stay.
            kind = 6;
        }
    }
    if (K.isEmpty())
        K = e->名称;
    v.fileKey = K;
    const int idx = e->takeoffIndex;
    if (kind == 3) {
        T = QStringLiteral("MASU");
        v.partQuantity = QStringLiteral("1");
        if (sumps().has(idx)) {
            TKIGU& m = sumps().recs[idx];
            if (m.flags & kfOmitted)
                return false;
            v.material = m.material;
            v.size = m.size;
            // This changes the shared record and not a copy, so later readers of digDepth, such as
            // the "H=" text in mergeTable, see the reduced depth.
            if (settings().masuSedimentOption == 1)
                m.digDepth -= m.sediment;
            // Whole-number division cuts 1238 to 123, while the pipe branch rounds the same depth
            // to 124.
            v.depth = QString::number(m.digDepth / 10);
            v.length = real(Util::round2(0.001 * m.drop1, settings().lengthRoundPower));
            v.sumpNo = m.label;
            // The incoming pipe is found through the previous sump, as that sump's outgoing pipe.
            const int inP = sumps().has(m.prev) ? sumps().recs[m.prev].outPipe : -1;
            const TKIGU* in = pipes().has(inP) ? &pipes().recs[inP] : nullptr;
            const TKIGU* out = pipes().has(m.outPipe) ? &pipes().recs[m.outPipe] : nullptr;
            v.materialPair = pairOf(in, out, false);
            v.sizePair = pairOf(in, out, true);
            if (!in)
                v.angle = QStringLiteral("N");
            // Here angle carries the outgoing pipe's depth divided by ten, which filterRows uses
            // as the lower limit for a "dde" field. It replaces an "N" set just above.
            if (out)
                v.angle = QString::number(out->digDepth / 10);
        }
    } else if (kind == 1 || kind == 5) {
        T = QStringLiteral("PIPE");
        double L = diag;
        if (pipes().has(idx)) {
            const TKIGU& p = pipes().recs[idx];
            if (p.flags & kfOmitted)
                return false;
            v.route = QString::number(p.route);
            v.material = p.material;
            v.size = p.size;
            v.depth = QString::number(Util::round(0.1 * p.digDepth));
            L = p.length;
            v.sumpNo = masuAt(p.startMasu).label + u'-' + masuAt(p.endMasu).label;
            if (p.kigoNo >= 0)
                v.symbolName = kigoAt(p.kigoNo).partName;
            // Half the size of each end sump comes off: 10000 between sizes 450 and 600 leaves
            // 9475. Excluded pipes keep their full length.
            if (settings().sumpSizeOption != 0 && !(p.flags & kfExcluded)) {
                if (sumps().has(p.startMasu))
                    L -= Utild::datoi(sumps().recs[p.startMasu].size) / 2;
                if (sumps().has(p.endMasu))
                    L -= Utild::datoi(sumps().recs[p.endMasu].size) / 2;
            }
            // Takes off the whole size of the start sump, in addition to any halves above. The
            // amount is remembered so that mergeTable can show it in the note: 10000 less 600
            // leaves 9400, noted as "10.00-0.60".
            if (settings().specialPipeDeduct == 1 && !(p.flags & kfExcluded) && sumps().has(p.startMasu)) {
                v.startSumpDeduction = Utild::datoi(sumps().recs[p.startMasu].size);
                L -= v.startSumpDeduction;
            }
            v.overallLength = real(roundLength(0.001 * (L - p.length2)));
        }
        v.partQuantity = real(roundLength(0.001 * L));
    } else if (kind == 4) {
        T = QStringLiteral("TATI");
        if (risers().has(idx)) {
            const TKIGU& t = risers().recs[idx];
            if (t.flags & kfOmitted)
                return false;
            v.material = t.material;
            v.size = t.size;
            // The depth is the mean of both heights divided by ten and the quantity is their
            // distance: 200 and 1000 give depth 60 and, before rounding, quantity 0.8.
            v.depth = real(0.1 * (t.z2 + t.z1) * 0.5);
            v.partQuantity = real(Util::round2(0.001 * std::fabs(t.z1 - t.z2), settings().lengthRoundPower));
            v.length = v.partQuantity;
        }
    } else if (kind == 2) {
        T = QStringLiteral("KIGO");
        if (symbols().has(idx)) {
            const TKIGU& k = symbols().recs[idx];
            if (k.flags & kfOmitted)
                return false;
            v.depth = QString::number(Util::round(0.1 * k.depth));
            // The pipe's material and size come first because they are only defaults: the symbol's
            // own material, or its own size if that reads as a number other than 0, replaces them
            // below.
            if (pipes().has(k.outPipe)) {
                v.material = pipes().recs[k.outPipe].material;
                v.size = pipes().recs[k.outPipe].size;
            }
            const TKIGU* in = pipes().has(k.joinPipe1) ? &pipes().recs[k.joinPipe1] : nullptr;
            const TKIGU* out = pipes().has(k.joinPipe2) ? &pipes().recs[k.joinPipe2] : nullptr;
            v.materialPair = pairOf(in, out, false);
            v.sizePair = pairOf(in, out, true);
            if (k.joinPipe1 == -1)
                v.angle = QStringLiteral("N");
            if (k.joinPipe2 >= 0)
                v.angle = QString::number(pipes().at(k.joinPipe2).digDepth / 10);
            if (!k.material.isEmpty())
                v.material = k.material;
            if (Utild::datoi(k.size) != 0)
                v.size = k.size;
        }
        v.partQuantity = QStringLiteral("1");
    }
    return true;
}

} // namespace Hiroidasi
