/*
 * Breaks a composite element into simple ones. components() switches on the type and builds each
 * piece from the parent's attributes, group, tag and depth; texts go through textLines() first,
 * which finds the place of each line from the boxes the geometry code works out. Types without a
 * case give an empty list.
 */
#include "PwCompose.h"

#include "PwGeometry.h"

#include <QStringList>
#include <cmath>

namespace pw {

namespace {

Elm plain(const Elm& from, int type, std::vector<double> g)
{
    // The number and the extra data stay at their defaults; a piece that needs text gets it in
    // stringAt().
    Elm e;
    e.type = type;
    e.attr = from.attr;
    e.group = from.group;
    e.tag = from.tag;
    e.visible = from.visible;
    e.z = from.z;
    e.g = std::move(g);
    return e;
}

Elm stringAt(const Elm& from, double x, double y, const QString& text, std::shared_ptr<const TextAttr> ta)
{
    Elm s = plain(from, kString, {x, y});
    Extra& ex = s.exMut();
    ex.text = text;
    ex.textAttr = std::move(ta);
    return s;
}

} // namespace

std::vector<Elm> textLines(const Elm& e)
{
    std::vector<Elm> out;
    if (e.type != kText && e.type != kString)
        return out;
    std::vector<geo::Path> boxes;
    geo::textBoxes(e, boxes);
    QString s = e.ex().text;
    // The pair must be folded first. "A\r\nB" becomes "A\rB" and gives two lines; replacing the
    // single newline first would leave two breaks and an empty line between them.
    s.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList lines = s.split(QLatin1Char('\r'));
    const TextAttr base = e.ex().textAttr ? *e.ex().textAttr : TextAttr{};
    auto ta = std::make_shared<TextAttr>(base);
    ta->position = 0;  // each line stands at its own lower-left corner
    // Code 0 of a column is its visual upper left (the box's fourth corner).
    const size_t corner = base.dir != 0 ? 3 : 0;
    // Line i belongs to box i, so an empty line is skipped without moving the lines after it.
    for (int i = 0; i < lines.size() && i < int(boxes.size()); ++i)
        if (!lines[i].isEmpty())
            out.push_back(stringAt(e, boxes[size_t(i)][corner].x, boxes[size_t(i)][corner].y, lines[i], ta));
    return out;
}

std::vector<Elm> components(const Elm& e)
{
    std::vector<Elm> out;
    const Extra& x = e.ex();
    switch (e.type) {
    case kText: {
        out = textLines(e);
        if (e.g.size() >= 4)
            out.push_back(plain(e, kPoly, e.g));  // the leader, ending at the anchor point
        const TextAttr t = x.textAttr ? *x.textAttr : TextAttr{};
        if (t.frameType != 0 && t.frameType != 4 && t.frameType != 8) {
            std::vector<geo::Path> boxes;
            geo::textBoxes(e, boxes);
            // The frame follows the text's turn: corners of the union in the text's own axes.
            const double a = t.angle * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
            // The anchor is the last point of g. Each box corner is turned back by the text's
            // angle around it, the margin is added there, and the result is turned forward again.
            // At 90 degrees a corner 5 above the anchor becomes u = 5, v = 0, and returns to 5
            // above it.
            const double ax = e.g[e.g.size() - 2], ay = e.g[e.g.size() - 1];
            Box b;
            for (const auto& p : boxes)
                for (const auto& q : p) {
                    const double dx = q.x - ax, dy = q.y - ay;
                    b.add(dx * c + dy * s, -dx * s + dy * c);
                }
            const double m = t.frameSize2;
            std::vector<double> g;
            for (auto [u, v] : {std::pair{b.x1 - m, b.y1 - m}, {b.x2 + m, b.y1 - m}, {b.x2 + m, b.y2 + m},
                                {b.x1 - m, b.y2 + m}, {b.x1 - m, b.y1 - m}}) {
                g.push_back(ax + u * c - v * s);
                g.push_back(ay + u * s + v * c);
            }
            Elm f = plain(e, kPoly, g);
            f.attr.color = t.frameColor;
            f.attr.lineType = t.frameLnType;
            f.attr.lineWidth = t.frameLnWidth;
            out.push_back(std::move(f));
        }
        break;
    }
    case kDim: {
        const auto& def = e.g;
        const auto& dsp = x.xy2;
        // Pairs each measured point with its display point. With def 0,0,10,0 and xy2 0,5,10,5
        // this gives the lines (0,0)-(0,5) and (10,0)-(10,5); the step below adds (0,5)-(10,5) and
        // puts the text at (5,5).
        for (size_t i = 0; i + 1 < def.size() && i + 1 < dsp.size(); i += 2)
            out.push_back(plain(e, kLine, {def[i], def[i + 1], dsp[i], dsp[i + 1]}));
        double mx = 0, my = 0;
        if (dsp.size() >= 4) {
            out.push_back(plain(e, kLine, {dsp[0], dsp[1], dsp[2], dsp[3]}));
            mx = (dsp[0] + dsp[2]) / 2;
            my = (dsp[1] + dsp[3]) / 2;
        } else if (dsp.size() >= 2) {
            mx = dsp[0];
            my = dsp[1];
        } else if (def.size() >= 4) {
            out.push_back(plain(e, kLine, {def[0], def[1], def[2], def[3]}));
            mx = (def[0] + def[2]) / 2;
            my = (def[1] + def[3]) / 2;
        } else if (def.size() >= 2) {
            mx = def[0];
            my = def[1];
        }
        if (!x.text.isEmpty()) {
            auto ta = std::make_shared<TextAttr>();
            if (x.dimAttr) {
                ta->height2 = x.dimAttr->textHeight2;
                ta->width2 = x.dimAttr->textWidth2;
                ta->pitch2 = x.dimAttr->textPitch2;
                ta->font = x.dimAttr->textFont;
                ta->italic = x.dimAttr->textItalic;
                ta->color = x.dimAttr->textColor;
            }
            ta->position = 1;
            out.push_back(stringAt(e, mx, my, x.text, ta));
        }
        break;
    }
    case kPart:
    case kPartDef:
        out = x.members;
        break;
    case kHatch:
    case kPaint: {
        // The outline is stored open, so the first point is repeated to close the polyline: three
        // points become four. Holes are closed the same way.
        std::vector<double> g = e.g;
        if (g.size() >= 2) {
            g.push_back(g[0]);
            g.push_back(g[1]);
        }
        out.push_back(plain(e, kPoly, g));
        for (const auto& h : x.holes) {
            std::vector<double> q = h;
            if (q.size() >= 2) {
                q.push_back(q[0]);
                q.push_back(q[1]);
            }
            out.push_back(plain(e, kPoly, q));
        }
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace pw
