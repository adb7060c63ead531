#include "MemIniFile.h"

#include "sys/IniGrammar.h"
#include "text/TextFile.h"

#include <QFileInfo>

namespace {

// The profile functions' reading of a line: the same file is read through either.
bool headerName(const QString& line, QString& name)
{
    psys::IniLine l = psys::classifyIniLine(line);
    if (l.kind != psys::IniKind::Section)
        return false;
    name = std::move(l.name);
    return true;
}

// The first '=' ends the key; quotes stay on the value.
bool splitKey(const QString& line, QString& key, QString& value)
{
    psys::IniLine l = psys::classifyIniLine(line);
    if (l.kind != psys::IniKind::Entry || l.name.isEmpty())
        return false;
    key = std::move(l.name);
    value = std::move(l.value);
    return true;
}

bool containsName(const QStringList& names, const QString& name)
{
    for (const QString& n : names)
        if (psys::sameIniName(n, name))
            return true;
    return false;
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
        if (headerName(m_lines[i], name) && psys::sameIniName(name, psys::trimIniBlanks(section)))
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
        if (splitKey(m_lines[i], k, v) && psys::sameIniName(k, psys::trimIniBlanks(key)))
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
    const QString line = psys::trimIniBlanks(key) + u'=' + value;
    int header = sectionLine(section);
    if (header < 0) {
        m_lines << u'[' + psys::trimIniBlanks(section) + u']' << line;
        return;
    }
    const int i = keyLine(header, key);
    if (i >= 0) {
        m_lines[i] = line;
        return;
    }
    // After the section's last non-empty line, so blank separator lines stay below it.
    int at = sectionEnd(header);
    while (at > header + 1 && psys::classifyIniLine(m_lines[at - 1]).kind == psys::IniKind::Blank)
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
        if (splitKey(m_lines[i], k, v) && !containsName(keys, k))
            keys << k;
    }
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    QString name;
    for (const QString& line : m_lines) {
        if (headerName(line, name) && !containsName(names, name))
            names << name;
    }
    return names;
}

bool TMemIniFile::UpdateFile(QString* error) const
{
    return ptext::writeLines(m_fileName, m_lines, error, ptext::Encoding::Cp932, false);
}
