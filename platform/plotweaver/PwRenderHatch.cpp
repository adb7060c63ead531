/*
 * Turns a pattern file's text into line families and hands them out by file and name. get parses a
 * file when its path is first asked for and then answers from files_ until clear; parse works on
 * the text alone and touches no state.
 */
#include "PwRenderHatch.h"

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
            // A header without its closing bracket clears section, so the keys below it are
            // dropped instead of joining the section before.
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
        // Fields after the fifth are dashes: "45,0,0,0,3,2,-1" gives spacing 3 and dashes 2 and
        // -1, while five fields give unbroken lines.
        fam.dashes.assign(v.begin() + 5, v.end());
        // Sections whose names differ just in case share one entry, and their families add up.
        PwHatchPattern& p = out[section.toUpper()];
        p.name = section;
        p.families.push_back(fam);
    }
    return out;
}

const PwHatchPattern& PwHatchPatterns::get(const QString& file, const QString& name)
{
    static const PwHatchPattern plain = fallback();
    auto it = files_.find(file);
    if (it == files_.end()) {
        QHash<QString, PwHatchPattern> parsed;
        QFile f(file);
        if (!file.isEmpty() && f.open(QIODevice::ReadOnly) && f.size() < (16 << 20))
            parsed = parse(ptext::fromCp932(f.readAll()));
        // A file that cannot be opened or is too large is stored with an empty table, so later
        // draws do not try it again.
        it = files_.insert(file, parsed);
    }
    auto p = it->find(name.toUpper());
    return p == it->end() || p->families.empty() ? plain : *p;
}
