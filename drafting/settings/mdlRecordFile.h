#pragma once
// Settings record files (.vrn): one record a line, a key, "::", then values separated by "#";
// "//" comment lines; a block header is "::" followed by the block name; FILEVERSION first.
#include <QString>
#include <QStringList>
#include <QVector>

namespace mdlRecordFile {

// A whole file's lines with a read position: the "text stream" the record routines take.
struct RecordStream {
    QStringList lines;
    int pos = 0;
    bool atEnd() const { return pos >= lines.size(); }
};

// Next line that is neither empty nor a "//" comment; False at the end, or for a line shorter
// than two characters (no record can be that short).
bool ReadRecordLine(RecordStream& ts, QString& line);

// "::NAME" is a block header; otherwise the key before the first "::" and the values between
// "#" (an empty text between two "#" is an empty value; a trailing "#" gives an empty last value).
bool SplitRecordLine(const QString& line, bool& isBlock, QString& key, QStringList& values);

// First record FILEVERSION::Ver<number> gives the number, anything else 0.
double ReadFileVersion(RecordStream& ts);

QString JoinRecordLine(const QString& key, const QStringList& values);
QString BlockHeaderLine(const QString& block);

// A parsed file kept line by line, so that writing it back changes nothing that was not set.
struct RecordEntry {
    enum Kind { Comment, Blank, Block, Record } kind = Blank;
    QString text;   // comment or blank line text as read
    QString key;    // block name or record key
    QStringList values;
};

class RecordFile {
public:
    QVector<RecordEntry> entries;

    // Reads a CP932 file. A missing file, undecodable bytes or a first record other than
    // FILEVERSION fail with a Japanese reason in *error.
    bool load(const QString& path, QString* error = nullptr, bool requireVersion = true);
    bool parse(const QStringList& lines, QString* error = nullptr, bool requireVersion = true);
    QStringList toLines() const;
    // Written whole through a temporary file and a .bak copy.
    bool save(const QString& path, QString* error = nullptr) const;

    double version() const;
    QString versionText() const;   // "Ver1.33"

    bool hasBlock(const QString& block) const;
    // Records of a block in file order (block "" = before the first block header).
    QVector<const RecordEntry*> records(const QString& block) const;
    QVector<QStringList> all(const QString& block, const QString& key) const;
    // First record of the key in the block; nullptr when absent.
    const QStringList* find(const QString& block, const QString& key) const;
    QString value(const QString& block, const QString& key, int index, const QString& def = {}) const;

    // Builders used by the writers.
    void comment(const QString& text) { entries.push_back({RecordEntry::Comment, text, {}, {}}); }
    void block(const QString& name) { entries.push_back({RecordEntry::Block, {}, name, {}}); }
    void record(const QString& key, const QStringList& values) { entries.push_back({RecordEntry::Record, {}, key, values}); }
};

// Value helpers that never fail: a missing or non-numeric value gives the default.
int toInt(const QStringList& v, int i, int def = 0);
double toDouble(const QStringList& v, int i, double def = 0.0);
QString toText(const QStringList& v, int i, const QString& def = {});
QString fmtDouble(double d);

} // namespace mdlRecordFile
