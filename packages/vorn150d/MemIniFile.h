#pragma once
// An ini file held in memory: read whole, changed in memory, written back on request.
// Lines are read as the profile functions read them (sys/IniGrammar.h): names match without
// regard to ASCII case, only ASCII blanks are trimmed. Unlike those functions, quotes stay on a
// value. The first of duplicate keys is the one read and written; comments and other lines are
// kept as they stand.
#include <QString>
#include <QStringList>

class TMemIniFile {
public:
    explicit TMemIniFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void DeleteKey(const QString& section, const QString& key);
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    // Writes the file (CP932, CR LF) through a temporary file; false with *error on failure.
    bool UpdateFile(QString* error = nullptr) const;
    const QStringList& lines() const { return m_lines; }

private:
    int sectionLine(const QString& section) const;
    int sectionEnd(int header) const;
    int keyLine(int header, const QString& key) const;

    QString m_fileName;
    QStringList m_lines;
};
