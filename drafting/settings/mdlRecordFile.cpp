/*
 * Turns the text of a settings record file into a list of typed entries and back again. load
 * decodes the bytes and hands the lines to parse, which sorts them into comments, blanks, block
 * headers and records with SplitRecordLine; toLines and save go the other way through
 * JoinRecordLine and BlockHeaderLine. Lookups walk entries in file order and match block and key
 * names without regard to case. The pointers that records and find return lead into entries, so
 * they hold only until that list is changed.
 */
#include "mdlRecordFile.h"

#include "text/Cp932.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace mdlRecordFile {

// line is set only on success, but the read position also moves past a line that is refused as too
// short.
bool ReadRecordLine(RecordStream& ts, QString& line)
{
    while (!ts.atEnd()) {
        const QString l = ts.lines.at(ts.pos++);
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1String("//")))
            continue;
        if (l.size() < 2)
            return false;
        line = l;
        return true;
    }
    return false;
}

bool SplitRecordLine(const QString& line, bool& isBlock, QString& key, QStringList& values)
{
    isBlock = false;
    key.clear();
    values.clear();
    if (line.isEmpty())
        return false;
    if (line.startsWith(QLatin1String("::"))) {
        isBlock = true;
        key = line.mid(2).trimmed();
        return true;
    }
    // The first separator counts, so a later "::" stays in the values: "A::1::2#3" gives key "A"
    // and values "1::2" and "3".
    const int sep = line.indexOf(QLatin1String("::"));
    if (sep < 0)
        return false;
    key = line.left(sep).trimmed();
    // Splitting an empty text still gives one item, so "KEY::" yields a single empty value, not an
    // empty list.
    values = line.mid(sep + 2).split(QLatin1Char('#'));
    return true;
}

double ReadFileVersion(RecordStream& ts)
{
    QString line;
    if (!ReadRecordLine(ts, line))
        return 0;
    bool isBlock = false;
    QString key;
    QStringList values;
    if (!SplitRecordLine(line, isBlock, key, values) || isBlock
        || key.compare(QLatin1String("FILEVERSION"), Qt::CaseInsensitive) != 0 || values.isEmpty())
        return 0;
    QString v = values.first().trimmed();
    if (!v.startsWith(QLatin1String("Ver"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    // Skips the three letters "Ver": "Ver1.33" gives 1.33, while "Ver1.33a" is not a number and
    // gives 0.
    const double d = v.mid(3).toDouble(&ok);
    return ok ? d : 0;
}

QString JoinRecordLine(const QString& key, const QStringList& values)
{
    // A blank keeps a key that would read back as a block header or a comment, or whose last
    // colon would join the separator, the key it is (keys are read trimmed).
    QString k = key;
    if (k.isEmpty() || k.startsWith(QLatin1String("//")))
        k.prepend(QLatin1Char(' '));
    // With key "A:" and value "1", plain joining would give "A:::1", which reads back as key "A"
    // and value ":1". The blank makes it "A: ::1".
    if (k.endsWith(QLatin1Char(':')))
        k.append(QLatin1Char(' '));
    return k + QLatin1String("::") + values.join(QLatin1Char('#'));
}

QString BlockHeaderLine(const QString& block) { return QLatin1String("::") + block; }

bool RecordFile::load(const QString& path, QString* error, bool requireVersion)
{
    // Cleared before the checks, so a failed load leaves no records of an earlier file behind.
    entries.clear();
    QByteArray bytes;
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("ファイルがありません: %1").arg(path);
        return false;
    }
    if (!ptext::readFile(path, bytes, error))
        return false;
    int bad = 0;
    const QString text = ptext::fromCp932(bytes, &bad);
    if (bad > 0 || text.contains(QChar(0))) {
        if (error)
            *error = QStringLiteral("ファイルの内容が不正です: %1").arg(path);
        return false;
    }
    if (!parse(ptext::splitLines(text), error, requireVersion)) {
        // Both failure paths of parse set *error, so the path is appended to a fresh reason.
        if (error)
            *error += QStringLiteral(": %1").arg(path);
        return false;
    }
    return true;
}

bool RecordFile::parse(const QStringList& lines, QString* error, bool requireVersion)
{
    entries.clear();
    entries.reserve(lines.size());
    for (const QString& l : lines) {
        RecordEntry e;
        if (l.trimmed().isEmpty()) {
            e.kind = RecordEntry::Blank;
            e.text = l;
        } else if (l.startsWith(QLatin1String("//"))) {
            e.kind = RecordEntry::Comment;
            e.text = l;
        } else {
            bool isBlock = false;
            if (!SplitRecordLine(l, isBlock, e.key, e.values)) {
                if (error)
                    *error = QStringLiteral("設定レコードの形式が不正です(%1)").arg(l.left(40));
                // One malformed line voids the whole file; callers do not get the part read so
                // far.
                entries.clear();
                return false;
            }
            e.kind = isBlock ? RecordEntry::Block : RecordEntry::Record;
        }
        entries.push_back(std::move(e));
    }
    if (requireVersion) {
        // Comments and blank lines may stand before the version, but the first other entry must be
        // FILEVERSION, in exactly this case, with a number above 0; "Ver0" is refused.
        for (const RecordEntry& e : entries) {
            if (e.kind == RecordEntry::Comment || e.kind == RecordEntry::Blank)
                continue;
            if (e.kind == RecordEntry::Record && e.key == QLatin1String("FILEVERSION") && version() > 0)
                return true;
            break;
        }
        if (error)
            *error = QStringLiteral("ファイルの版(FILEVERSION)がありません");
        entries.clear();
        return false;
    }
    return true;
}

QStringList RecordFile::toLines() const
{
    QStringList out;
    out.reserve(entries.size());
    for (const RecordEntry& e : entries) {
        switch (e.kind) {
        case RecordEntry::Comment:
        case RecordEntry::Blank: out << e.text; break;
        case RecordEntry::Block: out << BlockHeaderLine(e.key); break;
        case RecordEntry::Record: out << JoinRecordLine(e.key, e.values); break;
        }
    }
    return out;
}

bool RecordFile::save(const QString& path, QString* error) const
{
    // A district or project folder may not have its subfolder yet (Menu, Frame …).
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ptext::writeLines(path, toLines(), error);
}

double RecordFile::version() const
{
    // Writes the entries out as lines and reads the version from those, so the result follows
    // changes made to entries. Each call rebuilds the text of the whole file.
    RecordStream ts{toLines(), 0};
    return ReadFileVersion(ts);
}

QString RecordFile::versionText() const
{
    const QStringList* v = find(QString(), QStringLiteral("FILEVERSION"));
    return v && !v->isEmpty() ? v->first() : QString();
}

bool RecordFile::hasBlock(const QString& block) const
{
    // The header alone is enough; the block may be without records.
    for (const RecordEntry& e : entries)
        if (e.kind == RecordEntry::Block && e.key.compare(block, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVector<const RecordEntry*> RecordFile::records(const QString& block) const
{
    QVector<const RecordEntry*> out;
    // An empty name selects from the start and stops at the first header. For a named block the
    // walk goes on to the end of the file, so blocks that repeat a name give one joined list.
    bool in = block.isEmpty();
    for (const RecordEntry& e : entries) {
        if (e.kind == RecordEntry::Block) {
            if (block.isEmpty())
                break;
            in = e.key.compare(block, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (in && e.kind == RecordEntry::Record)
            out.push_back(&e);
    }
    return out;
}

QVector<QStringList> RecordFile::all(const QString& block, const QString& key) const
{
    QVector<QStringList> out;
    for (const RecordEntry* e : records(block))
        if (e->key.compare(key, Qt::CaseInsensitive) == 0)
            out.push_back(e->values);
    return out;
}

const QStringList* RecordFile::find(const QString& block, const QString& key) const
{
    // The vector of pointers is temporary, but the entries they point at belong to this object, so
    // the returned address stays good after the loop.
    for (const RecordEntry* e : records(block))
        if (e->key.compare(key, Qt::CaseInsensitive) == 0)
            return &e->values;
    return nullptr;
}

QString RecordFile::value(const QString& block, const QString& key, int index, const QString& def) const
{
    const QStringList* v = find(block, key);
    // def covers both a missing record and an index out of range; a value that is present but
    // empty comes back empty.
    return v ? toText(*v, index, def) : def;
}

int toInt(const QStringList& v, int i, int def)
{
    if (i < 0 || i >= v.size())
        return def;
    bool ok = false;
    const QString t = v.at(i).trimmed();
    int n = t.toInt(&ok);
    if (ok)
        return n;
    // Text such as "12.5" is no integer, so it is read as a double and cut toward zero to 12. The
    // range is checked before the cast, because casting a double that does not fit an int is
    // undefined: "3000000000" gives def, and so does NaN, which fails both comparisons.
    const double d = t.toDouble(&ok);
    return ok && d > -2147483648.0 && d < 2147483648.0 ? int(d) : def;
}

double toDouble(const QStringList& v, int i, double def)
{
    if (i < 0 || i >= v.size())
        return def;
    bool ok = false;
    const double d = v.at(i).trimmed().toDouble(&ok);
    return ok ? d : def;
}

QString toText(const QStringList& v, int i, const QString& def)
{
    return i >= 0 && i < v.size() ? v.at(i) : def;
}

QString fmtDouble(double d)
{
    // Shortest text that reads back to the same double, as the files hold "12.5" and "0".
    QString s = QString::number(d, 'g', 15);
    // Very large and very small values come out in exponent form and are written again as plain
    // decimals: 0.00001 is "1e-05" at first, then "0.0000100000".
    if (s.contains(QLatin1Char('e')))
        s = QString::number(d, 'f', 10);
    return s;
}

} // namespace mdlRecordFile
