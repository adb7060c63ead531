#include "MemIniFile.h"

#include "text/TextFile.h"

#include <QFileInfo>

namespace {

bool headerName(const QString& line, QString& name)
{
    const QString s = line.trimmed();
    if (s.size() < 2 || s.front() != u'[' || s.back() != u']')
        return false;
    name = s.mid(1, s.size() - 2).trimmed();
    return true;
}

// Not the quote-aware key scan: the first '=' ends the key, as the profile reader has it.
bool splitKey(const QString& line, QString& key, QString& value)
{
    const QString s = line.trimmed();
    if (s.isEmpty() || s.front() == u';')
        return false;
    const int eq = int(s.indexOf(u'='));
    if (eq <= 0)
        return false;
    key = s.left(eq).trimmed();
    value = s.mid(eq + 1).trimmed();
    return !key.isEmpty();
}

} // namespace

TMemIniFile::TMemIniFile(const QString& fileName) : m_fileName(fileName)
{
    if (QFileInfo(fileName).isFile())
        ptext::readLines(fileName, m_lines, nullptr, ptext::Encoding::Cp932, true);
}

int TMemIniFile::sectionLine(const QString& section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (headerName(m_lines[i], name) && name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TMemIniFile::sectionEnd(int header) const
{
    QString name;
    int i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i], name))
        ++i;
    return i;
}

int TMemIniFile::keyLine(int header, const QString& key) const
{
    if (header < 0)
        return -1;
    const int end = sectionEnd(header);
    QString k, v;
    for (int i = header + 1; i < end; ++i) {
        if (splitKey(m_lines[i], k, v) && k.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const int i = keyLine(sectionLine(section), key);
    if (i < 0)
        return def;
    QString k, v;
    splitKey(m_lines[i], k, v);
    return v;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString line = key.trimmed() + u'=' + value;
    int header = sectionLine(section);
    if (header < 0) {
        m_lines << u'[' + section.trimmed() + u']' << line;
        return;
    }
    const int i = keyLine(header, key);
    if (i >= 0) {
        m_lines[i] = line;
        return;
    }
    // After the section's last non-empty line, so blank separator lines stay below it.
    int at = sectionEnd(header);
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
}

void TMemIniFile::DeleteKey(const QString& section, const QString& key)
{
    const int header = sectionLine(section);
    for (int i = keyLine(header, key); i >= 0; i = keyLine(header, key))
        m_lines.removeAt(i);
}

bool TMemIniFile::SectionExists(const QString& section) const { return sectionLine(section) >= 0; }

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const
{
    return keyLine(sectionLine(section), key) >= 0;
}

QStringList TMemIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    const int header = sectionLine(section);
    if (header < 0)
        return keys;
    QString k, v;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (splitKey(m_lines[i], k, v) && !keys.contains(k, Qt::CaseInsensitive))
            keys << k;
    }
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    QString name;
    for (const QString& line : m_lines) {
        if (headerName(line, name) && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool TMemIniFile::UpdateFile(QString* error) const
{
    return ptext::writeLines(m_fileName, m_lines, error, ptext::Encoding::Cp932, false);
}
