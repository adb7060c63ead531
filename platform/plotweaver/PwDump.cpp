// The full text dump: every piece of drawing state in a fixed order, numbers written
// exactly, so two drawings are equal when their dumps are.
#include "PwDocument.h"

#include <QStringList>

using namespace pw;

namespace {

// Seventeen significant digits are enough to tell any two different finite doubles apart, so even
// a last-bit difference shows in the dump: 0.1 comes out as 0.10000000000000001, while 0.5 stays
// 0.5.
QString num(double v)
{
    return QString::number(v, 'g', 17);
}

// The brackets mark where the list ends, so an empty one still shows as "[]" and cannot run into
// the field after it.
QString nums(std::span<const double> v)
{
    QStringList l;
    for (double d : v)
        l << num(d);
    return QLatin1Char('[') + l.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Gives a string a clear start and end, so that spaces or quotes inside a name are not taken for
// the gap between two fields.
QString quoted(const QString& s)
{
    QString r = s;
    // The backslash must go first. Done later, it would double the backslashes the other
    // replacements put in, and a quote would come out as \\" instead of \".
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('"'), QLatin1String("\\\""));
    r.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // A raw line break would split an element over two lines, since dump() joins its entries with
    // newlines.
    r.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Each arg() call fills the lowest-numbered markers still left, so the calls must stay in marker
// order. A new field needs its marker and its arg() at the same place in the sequence.
QString textAttr(const TextAttr& t)
{
    return QStringLiteral("text{h=%1 w=%2 p=%3 lp=%4 a=%5 pos=%6 dir=%7 font=%8 it=%9 ul=%10 c=%11 "
                          "fr=%12/%13/%14/%15/%16/%17 ar=%18/%19/%20/%21/%22}")
        .arg(num(t.height2), num(t.width2), num(t.pitch2), num(t.linePitch2), num(t.angle))
        .arg(t.position)
        .arg(t.dir)
        .arg(quoted(t.font))
        .arg(int(t.italic))
        .arg(int(t.underline))
        .arg(t.color)
        .arg(t.frameType)
        .arg(t.frameColor)
        .arg(t.frameLnType)
        .arg(t.frameLnWidth)
        .arg(int(t.frameFixed))
        .arg(num(t.frameSize2))
        .arg(t.arrowType)
        .arg(num(t.arrowSize2))
        .arg(t.arrowColor)
        .arg(t.arrowLnType)
        .arg(t.arrowLnWidth);
}

QString dimAttr(const DimAttr& d)
{
    QStringList l;
    // The values carry no labels and are told apart by position alone, so adding or moving one
    // changes the text of dumps that hold dimension attributes.
    l << num(d.textHeight2) << num(d.textWidth2) << num(d.textPitch2) << num(d.textDist2) << quoted(d.textFont)
      << QString::number(d.textItalic) << QString::number(d.textColor) << quoted(d.toleStr1) << quoted(d.toleStr2)
      << quoted(d.beforeStr) << quoted(d.afterStr) << QString::number(d.decimal) << QString::number(d.rndType)
      << QString::number(d.textSepType) << QString::number(d.zeroSup) << QString::number(d.radiusMark)
      << QString::number(d.diameterMark) << QString::number(d.filletMark) << QString::number(d.angleMode)
      << QString::number(d.arrowType) << num(d.arrowSize2) << QString::number(d.arrowColor)
      << QString::number(d.arrowLnType) << QString::number(d.arrowLnWidth) << QString::number(d.slineColor)
      << QString::number(d.slineLnType) << QString::number(d.slineLnWidth) << num(d.slineDist2)
      << num(d.slineOver2) << QString::number(d.slineS) << QString::number(d.slineE) << num(d.angle);
    return QStringLiteral("dim{") + l.join(QLatin1Char(' ')) + QLatin1Char('}');
}

// Gives an empty string when there are neither bytes nor string entries, so owners without user
// data add nothing to their line. Otherwise the bytes follow as two hex digits each, and bytes 01
// ff read "ua=01ff".
QString area(const UserArea& a)
{
    if (a.bytes.empty() && a.strs.empty())
        return {};
    QString s = QStringLiteral(" ua=") + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(a.bytes.data()),
                                                                      qsizetype(a.bytes.size()))
                                                               .toHex());
    for (const auto& [off, n] : a.strs)
        s += QStringLiteral(" s%1:%2").arg(off).arg(n);
    return s;
}

// Writes one element on one line and then calls itself for the members, two spaces deeper, so the
// indent alone shows which group a line belongs to.
void elmLine(const Elm& e, const QString& indent, QStringList& out)
{
    QString s = indent + QStringLiteral("E %1 t=%2 c=%3 lt=%4 lw=%5 v=%6 L=%7 g=%8 tag=%9 vis=%10 pm=%11 z=%12 rgb=%13 %14")
                             .arg(e.no)
                             .arg(e.type)
                             .arg(e.attr.color)
                             .arg(e.attr.lineType)
                             .arg(e.attr.lineWidth)
                             .arg(num(e.attr.value))
                             .arg(e.attr.layer)
                             .arg(quoted(e.group))
                             .arg(e.tag)
                             .arg(int(e.visible))
                             .arg(int(e.partMember))
                             .arg(num(e.z))
                             .arg(e.rgb)
                             .arg(nums(e.g));
    // The x{...} part depends on the Extra being there, not on what it holds: an element with a
    // blank Extra dumps differently from one with none.
    if (e.extra) {
        const Extra& x = *e.extra;
        s += QStringLiteral(" x{text=%1 name=%2 file=%3 kind=%4 xy2=%5 sc=%6 refs=")
                 .arg(quoted(x.text), quoted(x.name), quoted(x.file))
                 .arg(x.kind)
                 .arg(nums(x.xy2), nums(x.sc));
        QStringList r;
        for (int n : x.refs)
            r << QString::number(n);
        s += r.join(QLatin1Char(',')) + QLatin1Char('}');
        for (const auto& h : x.holes)
            s += QStringLiteral(" hole=") + nums(h);
        if (x.textAttr)
            s += QLatin1Char(' ') + textAttr(*x.textAttr);
        if (x.dimAttr)
            s += QLatin1Char(' ') + dimAttr(*x.dimAttr);
    }
    s += area(e.area());
    out << s;
    // ex() is called here even when e.extra is null, so it has to return something usable in that
    // case too.
    for (const Elm& m : e.ex().members)
        elmLine(m, indent + QStringLiteral("  "), out);
}

} // namespace

// Collects the lines in a list and joins them at the end, with a closing newline. The order of the
// sections is part of the result: moving one makes new dumps differ from stored ones.
QString PwDocument::dump() const
{
    QStringList out;
    out << QStringLiteral("drawarea %1 %2 %3 %4 %5").arg(num(area_[0]), num(area_[1]), num(area_[2]), num(area_[3]), num(area_[4]));
    out << QStringLiteral("grid %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
               .arg(num(grid_.x1), num(grid_.y1), num(grid_.x2), num(grid_.y2), num(grid_.pitchX), num(grid_.pitchY))
               .arg(grid_.stepX)
               .arg(grid_.stepY)
               .arg(int(grid_.disp))
               .arg(int(grid_.snap))
               .arg(num(grid_.angleX), num(grid_.angleY))
               .arg(grid_.size);
    out << QStringLiteral("palette ") + ColorPallets();
    for (int i = 0; i < kLayerCount; ++i) {
        const Layer& l = tables_.layers[size_t(i)];
        // Layers equal to a default Layer are left out. Nothing is lost by it, because each
        // printed line carries its layer number.
        if (l != Layer{})
            out << QStringLiteral("layer %1 %2 %3 %4").arg(i).arg(quoted(l.name)).arg(int(l.visible)).arg(int(l.select));
    }
    for (int i = 0; i < kLineTypeCount; ++i) {
        const LineTypeDef& d = tables_.lineTypes[size_t(i)];
        QStringList p;
        for (int v : d.pitches)
            p << QString::number(v);
        QString s = QStringLiteral("linetype %1 %2 [%3] fc=%4").arg(i).arg(quoted(d.name), p.join(QLatin1Char(' '))).arg(d.figColor);
        // Every figure is prefixed with its segment k, so the same figure on another segment gives
        // another text.
        for (int k = 0; k < kLineTypeSegments; ++k)
            for (const LineFig& f : d.figs[size_t(k)])
                s += QStringLiteral(" f%1:%2(%3,%4,%5,%6,%7)")
                         .arg(k)
                         .arg(f.kind)
                         .arg(f.v[0])
                         .arg(f.v[1])
                         .arg(f.v[2])
                         .arg(f.v[3])
                         .arg(f.v[4]);
        out << s;
    }
    out << QStringLiteral("drawing") + area(docArea_);
    out << QStringLiteral("elements %1").arg(live_);
    // Slot 0 is not dumped and empty slots are passed over, so the elements come in store order.
    for (size_t i = 1; i < store_.size(); ++i)
        if (store_[i])
            elmLine(*store_[i], QString(), out);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
