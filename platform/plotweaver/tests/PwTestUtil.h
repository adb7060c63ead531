#pragma once
// Test helpers: readable QString output and dump differences line by line.
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The lines that differ between two dumps, "" when they are the same.
inline std::string dumpDiff(const QString& a, const QString& b)
{
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    std::string out;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QString x = i < la.size() ? la[i] : QString(), y = i < lb.size() ? lb[i] : QString();
        if (x != y)
            out += "- " + x.toStdString() + "\n+ " + y.toStdString() + "\n";
    }
    return out;
}
