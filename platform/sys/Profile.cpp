/*
 * Reads and edits ini files as lists of lines that keep their original bytes, so an edit leaves
 * the other lines' text alone. Readers get a shared, read-only Doc from load(); writers get their
 * own copy from loadForWrite(), change its lines, rebuild the section list with index() and pass
 * it to save(). Both use one process-wide cache, whose entries count only while the file's Stamp
 * still matches.
 */
#include "Profile.h"

#include "IniGrammar.h"
#include "SpecialFolders.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"
#include "text/Trim.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <sys/stat.h>

#include <memory>

namespace psys {
namespace {

using Kind = IniKind;

// raw and eol are what save() writes. kind, name and value are derived from raw by classify(), so
// changing them alone would not reach the file.
struct Line {
    QByteArray raw; // the line's bytes as in the file, without its ending
    QByteArray eol; // its ending as in the file ("" for a last line without one)
    Kind kind = Kind::Blank;
    QString name;   // section name, or key (trimmed)
    QString value;  // value of an entry (trimmed, quotes kept)
};

// Line indexes into Doc::lines, out of date as soon as a line is inserted or removed. The lines
// "[a]", "x=1", "[b]" give a header 0 and end 2, b header 2 and end 3.
struct Sec {
    QString name;
    int header = 0; // index of the header line
    int end = 0;    // one past its last line
};

// Lines before the first header belong to no section, so key lookups do not see them, yet they are
// written back.
struct Doc {
    QVector<Line> lines;
    QVector<Sec> secs;
};

void classify(Line& l)
{
    IniLine c = classifyIniLine(ptext::fromCp932(l.raw));
    l.kind = c.kind;
    l.name = std::move(c.name);
    l.value = std::move(c.value);
}

// Must run after lines are added or removed and before save(), which puts the Doc into the cache
// together with its sections.
void index(Doc& d)
{
    d.secs.clear();
    for (int i = 0; i < d.lines.size(); ++i) {
        if (d.lines[i].kind != Kind::Section) continue;
        if (!d.secs.isEmpty()) d.secs.back().end = i;
        // The end is first set to the end of the file and cut back when the next header turns up.
        d.secs.push_back({d.lines[i].name, i, int(d.lines.size())});
    }
}

Doc parse(const QByteArray& bytes)
{
    Doc d;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    // CP932 trail bytes are never CR or LF, so lines split on bytes.
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n') continue;
        Line l;
        l.raw = bytes.mid(start, i - start);
        // CR LF is one ending, a lone CR or LF is one too. "a", CR LF, LF, "b" gives three lines:
        // "a", an empty one, and "b" without an ending.
        const qsizetype eolLen = (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
        l.eol = bytes.mid(i, eolLen);
        i += eolLen - 1;
        start = i + 1;
        classify(l);
        d.lines.push_back(std::move(l));
    }
    // Just for a last line without an ending; a file that ends in a line break gets no extra empty
    // line.
    if (start < n) {
        Line l;
        l.raw = bytes.mid(start);
        classify(l);
        d.lines.push_back(std::move(l));
    }
    index(d);
    return d;
}

// Change time and inode catch what size and modification time miss, such as a file replaced by one
// of equal size with its old time restored.
struct Stamp {
    qint64 size = -1, mtimeNs = 0, ctimeNs = 0;
    quint64 ino = 0, dev = 0;
    bool operator==(const Stamp&) const = default;
};

bool stampOf(const QString& path, Stamp& s)
{
    struct stat st;
    // stat follows links, so a link to a regular file passes. Folders and devices fail: load()
    // then treats them as empty, and loadForWrite() refuses them.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.ino = st.st_ino;
    s.dev = st.st_dev;
    return true;
}

// Callers read hundreds of keys from one file: keep the last few files parsed.
class Cache {
public:
    std::shared_ptr<const Doc> get(const QString& path, const Stamp& st)
    {
        QMutexLocker lock(&mutex_);
        for (int i = 0; i < entries_.size(); ++i) {
            if (entries_[i].path == path && entries_[i].stamp == st) {
                // A hit moves to the front, so the entry dropped when put() exceeds 16 is the one
                // unused for longest.
                if (i != 0) entries_.move(i, 0);
                return entries_[0].doc;
            }
        }
        // An entry with an old stamp is not returned; it stays until put() or remove() drops it.
        return nullptr;
    }
    void put(const QString& path, const Stamp& st, std::shared_ptr<const Doc> doc)
    {
        QMutexLocker lock(&mutex_);
        // Keeps one entry per path; otherwise outdated versions of a file would push out other
        // files.
        drop(path);
        entries_.prepend({path, st, std::move(doc)});
        while (entries_.size() > 16) entries_.removeLast();
    }
    void remove(const QString& path)
    {
        QMutexLocker lock(&mutex_);
        drop(path);
    }
    void clear()
    {
        QMutexLocker lock(&mutex_);
        entries_.clear();
    }

private:
    // The caller must hold mutex_; it is not recursive, so locking here again would deadlock.
    // Going backwards keeps the indexes still to be visited correct.
    void drop(const QString& path)
    {
        for (int i = entries_.size() - 1; i >= 0; --i)
            if (entries_[i].path == path) entries_.removeAt(i);
    }
    struct Entry {
        QString path;
        Stamp stamp;
        std::shared_ptr<const Doc> doc;
    };
    QMutex mutex_;
    QVector<Entry> entries_;
};

Cache& cache()
{
    static Cache c;
    return c;
}

QString profilePath(const QString& file)
{
    // The result is also the cache key. Being absolute, it does not come to mean another file when
    // the working folder changes.
    return QFileInfo(resolveCaseInsensitive(file)).absoluteFilePath();
}

// The parsed file; an empty one when it is missing or unreadable.
std::shared_ptr<const Doc> load(const QString& path)
{
    Stamp st;
    if (!stampOf(path, st)) return std::make_shared<const Doc>();
    // The shared pointer keeps the Doc alive for the caller even if the cache drops it meanwhile.
    if (auto doc = cache().get(path, st)) return doc;
    QByteArray bytes;
    if (!ptext::readFile(path, bytes)) return std::make_shared<const Doc>();
    auto doc = std::make_shared<const Doc>(parse(bytes));
    // Only cache what the stamp still describes (the file may have changed while read).
    Stamp after;
    if (stampOf(path, after) && after == st) cache().put(path, st, doc);
    return doc;
}

// For a change: the file as it is, or false when it exists but cannot be read (writing then would
// replace its content with the one line written).
bool loadForWrite(const QString& path, Doc& d)
{
    const QFileInfo fi(path);
    // A link whose target is missing does not exist for QFileInfo but is still a link; it fails
    // below at stampOf() instead of passing as a new file.
    if (!fi.exists() && !fi.isSymLink()) {
        d = Doc();
        return true;
    }
    Stamp st;
    if (!stampOf(path, st)) return false;
    if (auto doc = cache().get(path, st)) {
        // Qt's containers share their data until changed, so this copy is cheap and later edits do
        // not touch the cached Doc.
        d = *doc;
        return true;
    }
    QByteArray bytes;
    if (!ptext::readFile(path, bytes)) return false;
    d = parse(bytes);
    return true;
}

bool save(const QString& path, const Doc& d)
{
    QByteArray out;
    for (const Line& l : d.lines) {
        out += l.raw;
        out += l.eol;
    }
    // Removed before writing, so whatever the outcome the old content is not served from the
    // cache. After success the new Doc is stored under the new file's stamp, which spares the next
    // reader a parse.
    cache().remove(path);
    if (!ptext::replaceFile(path, out, nullptr, false)) return false;
    Stamp st;
    if (stampOf(path, st)) cache().put(path, st, std::make_shared<const Doc>(d));
    return true;
}

// The result points into d.secs and is invalid once index() has run again.
const Sec* findSection(const Doc& d, const QString& sectionIn)
{
    const QString section = trimIniBlanks(sectionIn);
    for (const Sec& s : d.secs)
        if (sameIniName(s.name, section)) return &s;
    return nullptr;
}

int findKey(const Doc& d, const Sec& s, QStringView key)
{
    for (int i = s.header + 1; i < s.end; ++i) {
        const Line& l = d.lines[i];
        // Lines without "=" match too, so writing a value turns a line "key" into "key=value"
        // instead of adding a second one. An entry with an empty name, like "=x", is passed over.
        if ((l.kind == Kind::Entry || l.kind == Kind::Bare) && !l.name.isEmpty() && sameIniName(l.name, key))
            return i;
    }
    return -1;
}

QString unquote(const QString& v)
{
    // The length test keeps a value that is a single quote character. One pair goes at most: ""a""
    // becomes "a" with its inner quotes.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

Line makeLine(const QString& text)
{
    Line l;
    // Classified from the encoded bytes, so name and value are what a later read of the file would
    // give.
    l.raw = ptext::toCp932(text);
    l.eol = "\r\n";
    classify(l);
    return l;
}

// A name with a line break would split the line; a key with "=", or one that would read as a
// section header or a comment, could not be read back.
bool validName(const QString& s, bool isKey)
{
    if (s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(0))) return false;
    // An empty section name is allowed, an empty key is not.
    if (!isKey) return true;
    const QString t = trimIniBlanks(s);
    return !t.isEmpty() && !t.contains(u'=') && !t.startsWith(u';') && !t.startsWith(u'[');
}

void insertLine(Doc& d, int at, Line l)
{
    // Without this, adding "y=2" after a last line "x=1" that has no ending would give "x=1y=2".
    if (at > 0 && d.lines[at - 1].eol.isEmpty()) d.lines[at - 1].eol = "\r\n";
    d.lines.insert(at, std::move(l));
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                const QString& file)
{
    const auto doc = load(profilePath(file));
    if (const Sec* s = findSection(*doc, section)) {
        const int i = findKey(*doc, *s, trimIniBlanks(key));
        // The first matching line decides: if it has no "=", the default is returned even when a
        // later line gives the key a value. A key with an empty value returns empty, not the
        // default.
        if (i >= 0 && doc->lines[i].kind == Kind::Entry) return unquote(doc->lines[i].value);
    }
    return ptext::trimmedRight(def, ptext::Blanks::IniSpaces);
}

int GetPrivateProfileInt(const QString& section, const QString& key, int def, const QString& file)
{
    // The empty default makes a missing key and an empty value look alike; both give def.
    const QString v = GetPrivateProfileString(section, key, QString(), file);
    if (v.isEmpty()) return def;
    qsizetype i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-')) neg = v[i++] == u'-';
    // Examples: "-12abc" gives -12, "abc" gives 0, and "4294967295" gives -1 once turned into an
    // int.
    quint32 r = 0; // wraps on overflow, as the system's conversion does
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9'; ++i) r = r * 10 + quint32(v[i].unicode() - '0');
    return int(neg ? 0u - r : r);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& valueIn,
                               const QString& file)
{
    // Tested before the file is read, so a refused name leaves it untouched.
    if (!validName(section, false) || !validName(key, true)) return false;
    QString value = valueIn;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == '\r' || c == '\n' || c == 0) {
            value.truncate(i);
            break;
        }
    }
    const QString path = profilePath(file);
    Doc d;
    if (!loadForWrite(path, d)) return false;
    const QString k = trimIniBlanks(key);
    // A line CP932 cannot hold would be written with "?" in place of its characters: the key
    // would no longer read back, so nothing is written.
    auto holds = [](const QString& text) { return ptext::isCp932Encodable(text); };
    if (const Sec* s = findSection(d, section)) {
        const int i = findKey(d, *s, k);
        if (i >= 0) {
            if (!holds(d.lines[i].name + u'=' + value)) return false;
            const QByteArray eol = d.lines[i].eol;
            d.lines[i] = makeLine(d.lines[i].name + u'=' + value);
            // makeLine() sets CR LF, so the old ending is put back: a file with LF keeps it, and a
            // last line without an ending stays so.
            d.lines[i].eol = eol.isEmpty() && i + 1 < d.lines.size() ? QByteArray("\r\n") : eol;
        } else {
            // Steps back over the blank lines that separate sections. For "[a]", "x=1", "", "[b]"
            // it goes from 3 to 2, so the new key lands right below "x=1". The header is the
            // limit, so in an empty section the key follows it directly.
            int at = s->end;
            while (at - 1 > s->header && d.lines[at - 1].kind == Kind::Blank) --at;
            if (!holds(k + u'=' + value)) return false;
            insertLine(d, at, makeLine(k + u'=' + value));
        }
    } else {
        // Both lines are checked before either is added, so no header is written without its key.
        if (!holds(u'[' + trimIniBlanks(section) + u']') || !holds(k + u'=' + value)) return false;
        insertLine(d, d.lines.size(), makeLine(u'[' + trimIniBlanks(section) + u']'));
        insertLine(d, d.lines.size(), makeLine(k + u'=' + value));
    }
    index(d);
    return save(path, d);
}

bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file)
{
    const QString path = profilePath(file);
    Doc d;
    if (!loadForWrite(path, d)) return false;
    const Sec* s = findSection(d, section);
    // Nothing to remove means nothing is written; a missing file, loaded as an empty Doc, is not
    // created.
    if (!s) return true;
    const int i = findKey(d, *s, trimIniBlanks(key));
    if (i < 0) return true;
    // If the section holds the key a second time, that line now becomes the one readers find.
    d.lines.removeAt(i);
    index(d);
    return save(path, d);
}

bool DeletePrivateProfileSection(const QString& section, const QString& file)
{
    const QString path = profilePath(file);
    Doc d;
    if (!loadForWrite(path, d)) return false;
    bool changed = false;
    const QString name = trimIniBlanks(section);
    // From the last section to the first: removing lines shifts just those behind, so the indexes
    // of the sections still to be checked stay right without a new index().
    for (int k = d.secs.size() - 1; k >= 0; --k) {
        const Sec& s = d.secs[k];
        if (!sameIniName(s.name, name)) continue;
        d.lines.remove(s.header, s.end - s.header);
        changed = true;
    }
    if (!changed) return true;
    index(d);
    return save(path, d);
}

QStringList GetPrivateProfileSection(const QString& section, const QString& file)
{
    QStringList out;
    const auto doc = load(profilePath(file));
    if (const Sec* s = findSection(*doc, section)) {
        for (int i = s->header + 1; i < s->end; ++i) {
            const Line& l = doc->lines[i];
            // Built from the trimmed parts, so "k = v" comes out as "k=v". Entries with an empty
            // key are left out.
            if (l.kind == Kind::Entry && !l.name.isEmpty()) out << l.name + u'=' + l.value;
            else if (l.kind == Kind::Bare) out << l.name;
        }
    }
    return out;
}

QStringList GetPrivateProfileSectionNames(const QString& file)
{
    QStringList out;
    const auto doc = load(profilePath(file));
    // A name that heads several sections is listed once for each header.
    for (const Sec& s : doc->secs)
        if (!s.name.isEmpty()) out << s.name;
    return out;
}

QStringList GetPrivateProfileKeys(const QString& section, const QString& file)
{
    QStringList out;
    const auto doc = load(profilePath(file));
    if (const Sec* s = findSection(*doc, section)) {
        for (int i = s->header + 1; i < s->end; ++i) {
            const Line& l = doc->lines[i];
            // Keys without "=" are listed too, though GetPrivateProfileString() answers the
            // default for them; a repeated key appears repeatedly.
            if ((l.kind == Kind::Entry || l.kind == Kind::Bare) && !l.name.isEmpty()) out << l.name;
        }
    }
    return out;
}

bool ProfileSectionExists(const QString& section, const QString& file)
{
    // The Doc lives until the end of this expression, long enough for the comparison; the pointer
    // must not be kept.
    return findSection(*load(profilePath(file)), section) != nullptr;
}

bool WriteProfileSectionHeader(const QString& section, const QString& file)
{
    if (!validName(section, false)) return false;
    const QString path = profilePath(file);
    Doc d;
    if (!loadForWrite(path, d)) return false;
    // An existing section ends the call without rewriting the file.
    if (findSection(d, section)) return true;
    insertLine(d, d.lines.size(), makeLine(u'[' + trimIniBlanks(section) + u']'));
    index(d);
    return save(path, d);
}

// Docs that callers still hold stay valid; the next read of each file parses it anew.
void clearProfileCache() { cache().clear(); }

} // namespace psys
