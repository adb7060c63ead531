/*
 * Turns pattern text into families of parallel lines and works out which of those lines cross a
 * hatch's extent. The parsed text is cached per path, and names are looked up in upper case. A
 * hatch's own angle, scale and base point are read from its record and combined with a family into
 * a frame of direction, normal, origin and line numbers. That frame must have been filled
 * successfully before it is asked for the stretch of a single line.
 */
#include "PwHatchPatterns.h"

#include "PwTypes.h"

#include "text/Cp932.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

PwHatchPattern PwHatchPatterns::fallback()
{
    PwHatchPattern p;
    p.families.push_back(PwHatchFamily{});
    return p;
}

// Faulty lines are dropped one by one and the rest of their section stands. The number after Line
// is not read: families keep the order of the text.
QHash<QString, PwHatchPattern> PwHatchPatterns::parse(const QString& text)
{
    QHash<QString, PwHatchPattern> out;
    QString section;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            // A header that is empty or lacks its bracket clears the section, so the lines below
            // it are ignored until the next header.
            section = close > 0 ? line.mid(1, close - 1).trimmed() : QString();
            continue;
        }
        const int eq = line.indexOf('=');
        if (section.isEmpty() || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!key.startsWith(QLatin1String("Line"), Qt::CaseInsensitive))
            continue;
        const QStringList f = line.mid(eq + 1).split(',');
        if (f.size() < 5)
            continue;
        std::vector<double> v;
        bool ok = true;
        for (const QString& s : f) {
            bool good = false;
            const double d = s.trimmed().toDouble(&good);
            if (!good || !std::isfinite(d)) {
                ok = false;
                break;
            }
            v.push_back(d);
        }
        // A family without spacing would never end; such a line is skipped.
        if (!ok || !(std::abs(v[4]) > 1e-6))
            continue;
        PwHatchFamily fam;
        fam.angle = v[0];
        fam.x0 = v[1];
        fam.y0 = v[2];
        fam.shift = v[3];
        fam.spacing = std::abs(v[4]);
        fam.dashes.assign(v.begin() + 5, v.end());
        PwHatchPattern& p = out[section.toUpper()];
        p.name = section;
        p.families.push_back(fam);
    }
    return out;
}

// A file that cannot be read is cached as empty too and is not tried again until clear(). The
// reference may point into the cache, so use it before the next get or clear.
const PwHatchPattern& PwHatchPatterns::get(const QString& file, const QString& name)
{
    static const PwHatchPattern plain = fallback();
    auto it = files_.find(file);
    if (it == files_.end()) {
        QHash<QString, PwHatchPattern> parsed;
        QFile f(file);
        if (!file.isEmpty() && f.open(QIODevice::ReadOnly) && f.size() < (16 << 20))
            parsed = parse(ptext::fromCp932(f.readAll()));
        it = files_.insert(file, parsed);
    }
    auto p = it->find(name.toUpper());
    return p == it->end() || p->families.empty() ? plain : *p;
}

bool pwHatchFamilyFrame(const PwHatchFamily& f, double hAngle, double hScale, QPointF base, const QRectF& ext,
                        PwHatchFamilyFrame& out)
{
    constexpr double kDeg = 3.14159265358979323846 / 180;
    const double ang = (f.angle + hAngle) * kDeg;
    out.u = QPointF(std::cos(ang), std::sin(ang));
    out.n = QPointF(-out.u.y(), out.u.x());
    const double ca = std::cos(hAngle * kDeg), sa = std::sin(hAngle * kDeg);
    // The family's origin turns with the hatch angle alone, not with the family's own: (1, 0) at
    // hatch angle 90 and scale 2 is offset by (0, 2).
    out.o = base + QPointF((f.x0 * ca - f.y0 * sa) * hScale, (f.x0 * sa + f.y0 * ca) * hScale);
    out.spacing = f.spacing * hScale;
    out.shift = f.shift * hScale;
    if (!(out.spacing > 0) || !std::isfinite(out.spacing) || !(ext.width() > 0) || !(ext.height() > 0))
        return false;
    // Corners of the extent in the family's frame.
    double tmin = 1e300, tmax = -1e300;
    out.smin = 1e300;
    out.smax = -1e300;
    for (QPointF corner : {ext.topLeft(), ext.topRight(), ext.bottomLeft(), ext.bottomRight()}) {
        const QPointF r = corner - out.o;
        const double t = r.x() * out.n.x() + r.y() * out.n.y(), s = r.x() * out.u.x() + r.y() * out.u.y();
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
        out.smin = std::min(out.smin, s);
        out.smax = std::max(out.smax, s);
    }
    // With spacing 3 and the extent reaching from -4 to 7 along the normal, lines -1 to 2 cross
    // it. If none does, kFirst is kLast + 1 and count() gives 0, still with success.
    const double k0 = std::ceil(tmin / out.spacing), k1 = std::floor(tmax / out.spacing);
    if (!std::isfinite(k0) || !std::isfinite(k1) || std::abs(k0) > 1e15 || std::abs(k1) > 1e15)
        return false;
    out.kFirst = long(k0);
    out.kLast = long(k1);
    return true;
}

void PwHatchFamilyFrame::span(long k, const QRectF& ext, double& s0, double& s1) const
{
    // The shift moves each line's origin along u, so the stretch is centred afresh for each k; one
    // spacing is added at both ends as margin.
    const QPointF r = ext.center() - origin(k);
    const double sc = r.x() * u.x() + r.y() * u.y();
    const double half = (smax - smin) / 2 + spacing;
    s0 = sc - half;
    s1 = sc + half;
}

PwHatchPlacement pwHatchPlacement(const pw::Elm& e)
{
    const pw::Extra& x = e.ex();
    PwHatchPlacement h;
    h.angle = x.sc.size() >= 1 && std::isfinite(x.sc[0]) ? x.sc[0] : 0;
    h.scale = x.sc.size() >= 2 ? x.sc[1] : 1;
    if (!(h.scale > 0) || !std::isfinite(h.scale))
        h.scale = 1;
    h.base = x.xy2.size() >= 2 ? QPointF(x.xy2[0], x.xy2[1]) : QPointF(0, 0);
    return h;
}
