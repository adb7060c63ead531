/*
 * Turns one drawing element into lines of an element file. The element's attributes come first, as
 * 100, 102 and 103 lines, and each is written only when it differs from the one kept in the
 * caller's state; the line for the shape itself follows. The same state must therefore be passed
 * for every element of one output and a fresh one for the next, or the reader would miss attribute
 * lines. Coordinates are written either in full or to two decimals, depending on the kind.
 */
#include "mdlCsvNomalElm.h"

#include "data/mdlZsh.h"
#include "mdlUtilFrame.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwElement.h"

namespace mdlCsvNomalElm {

namespace {

QString plain(double v)
{
    // Ten decimals are always present, so stripping zeros stops at the point and never eats into
    // the whole part: 100 becomes "100." and then "100", and 2.5 stays "2.5". A tiny negative such
    // as -1e-12 ends as "-0", which the last line turns into "0".
    QString s = QString::number(v + 0.0, 'f', 10);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString fixed(double v, int decimals)
{
    QString s = QString::number(v + 0.0, 'f', decimals);
    // True when all but the sign and the point are zeros: -0.001 to two decimals is "-0.00", with
    // five characters and three zeros.
    if (s.startsWith(u'-') && s.count(u'0') == s.size() - 2)
        s.remove(0, 1);  // no "-0.00"
    return s;
}

QString f2(double v) { return fixed(v, 2); }

}  // namespace

QString QuoteSfiText(const QString& text)
{
    QString t = text;
    // The pair must go first; replacing CR and LF singly would turn one CR LF into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    t.replace(u'\r', QStringLiteral("\\n"));
    t.replace(u'\n', QStringLiteral("\\n"));
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString GetCsvNomalElm(QString& out, Plotweaver* control, int elmNo, int useDataKind, CsvElmState& state)
{
    if (!control)
        return QString();
    PwDocument& d = control->Doc();
    short type = 0;
    mdlZsh::ElementGeometry geo;
    if (!mdlZsh::GetElementAttrRecord(elmNo, type, geo, &d, true))
        return QString();
    PwElement e = d.ElementByNo(elmNo);
    double ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    e.GetExtent(ex1, ey1, ex2, ey2);
    int color = 0, lineType = 0, lineWidth = 0, layer = 0;
    double lineScale = 1;
    e.GetAttr(color, lineType, lineWidth, lineScale, layer);

    // The line scale goes in too: an empty cell would read back as scale 0.
    const QString attr = QStringLiteral("100,%1,%2,%3,%4,").arg(color).arg(lineType).arg(lineWidth).arg(plain(lineScale));
    if (attr != state.LastAttr) {
        out += attr + QStringLiteral("\r\n");
        state.LastAttr = attr;
    }
    const QString g = QStringLiteral(",0,") + e.GetGroupData();
    int kind = type;
    // When the special-element kind cannot be read, the element's own type decides the line
    // instead.
    if (!useDataKind && !mdlZsh::GetElementKind(elmNo, kind, &d))
        kind = type;
    const mdlZsh::ShapeRecord& s = geo.Shape;
    QString line;
    switch (kind) {
    case 1:
        line = QStringLiteral("1") + g + u',' + plain(s.PointX) + u',' + plain(s.PointY);
        break;
    case 2:
        line = QStringLiteral("2") + g + u',' + plain(s.X[0]) + u',' + plain(s.Y[0]) + u',' + plain(s.X[1]) + u',' +
               plain(s.Y[1]);
        break;
    case 3:
    case 4: {
        // A circle goes out as the same line as an arc, with both angles 0.
        const double start = kind == 3 ? 0 : s.StartAngle, end = kind == 3 ? 0 : s.EndAngle;
        line = QStringLiteral("4") + g + u',' + plain(s.CenterX) + u',' + plain(s.CenterY) + u',' + plain(s.Radius) +
               QStringLiteral(",0,0,") + plain(start) + u',' + plain(end);
        break;
    }
    case 5: {
        line = QStringLiteral("6") + g + u',' + QString::number(s.PolyCount);
        for (int i = 0; i < s.PolyCount && size_t(i) < s.PolyX.size(); ++i)
            line += u',' + f2(s.PolyX[size_t(i)]) + u',' + f2(s.PolyY[size_t(i)]);
        break;
    }
    case 6:
    case 7: {
        // From the control's own ellipse data: the shape record carries none.
        double cx = 0, cy = 0, r1 = 0, r2 = 0, rot = 0, start = 0, end = 0;
        // A full ellipse has no angles to read, so start and end stay 0 in the common line.
        if (kind == 6)
            e.GetEllipsData(cx, cy, r1, r2, rot);
        else
            e.GetEllipsArcData(cx, cy, r1, r2, rot, start, end);
        line = QStringLiteral("7") + g + u',' + plain(cx) + u',' + plain(cy) + u',' + plain(r1) + u',' + plain(r2) +
               u',' + plain(rot) + u',' + plain(start) + u',' + plain(end);
        break;
    }
    case 10:
    case 11: {
        // The text attributes can only be read through the drawing's current settings, so the
        // element's are applied to it for a moment. The pop must come after both strings are built
        // and before leaving the case, or the drawing would keep them.
        d.PushAttr();
        mdlZsh::ApplyElementAttr(&d, elmNo);
        const double h = d.TextHeight2();
        const QString ratio = h == 0 ? QStringLiteral("0") : fixed(d.TextWidth2() / h, 5);
        // The first arg call fills the five places %1 to %5 at once, and the later calls fill %6
        // to %9 in turn. The font name comes last, so a percent sign in it cannot be taken for a
        // place.
        const QString textAttr = QStringLiteral("102,%1,\"%2\",%3,1,%4,%5,0,%6,%7,%8,%9,0,4")
                                     .arg(fixed(h, 3), ratio, fixed(d.TextPitch2(), 3), fixed(d.TextLinePitch2(), 3),
                                          fixed(d.TextAngle(), 3))
                                     .arg(d.TextColor())
                                     .arg(d.TextDir())
                                     .arg(d.TextPosition() + 1)
                                     .arg(QuoteSfiText(d.TextFont()));
        const QString frame = QStringLiteral("103,%1,%2,%3,%4,%5,1,%6")
                                  .arg(d.TextFrameType())
                                  .arg(fixed(d.TextArrowSize2(), 3))
                                  .arg(d.TextFrameColor())
                                  .arg(d.TextFrameLnType())
                                  .arg(d.TextFrameLnWidth())
                                  .arg(d.TextArrowType());
        d.PopAttr();
        if (textAttr != state.LastTextAttr) {
            out += textAttr + QStringLiteral("\r\n");
            state.LastTextAttr = textAttr;
        }
        if (frame != state.LastFrame) {
            out += frame + QStringLiteral("\r\n");
            state.LastFrame = frame;
        }
        // The whole text: the shape record holds only its first line.
        double tx = s.PointX, ty = s.PointY;
        QString whole = s.Text;
        e.GetStringData(tx, ty, whole);
        line = QStringLiteral("11") + g + u',' + QuoteSfiText(whole) + u',' + f2(tx) + u',' + f2(ty) +
               u',' + f2(ex1) + u',' + f2(ey1) + u',' + f2(ex2) + u',' + f2(ey2);
        break;
    }
    case mdlUtilFrame::FramePlain:
    case mdlUtilFrame::FrameWithText: {
        short frameKind = 0;
        QString text;
        mdlUtilFrame::CheckInputFrameElement(elmNo, frameKind, text, control);
        // The text stands in the cell where the other lines carry the group name, and the extent
        // gives the frame's rectangle.
        line = QStringLiteral("200,0,") + text + QStringLiteral(",,") + f2(ex1) + u',' + f2(ey1) + u',' + f2(ex2) +
               u',' + f2(ey2);
        break;
    }
    default:
        // A kind without a line of its own leaves only its number, so 9 gives "//9"; a changed 100
        // line may already stand before it.
        line = QStringLiteral("//") + QString::number(kind);
        break;
    }
    out += line + QStringLiteral("\r\n");
    return QString();
}

}  // namespace mdlCsvNomalElm
