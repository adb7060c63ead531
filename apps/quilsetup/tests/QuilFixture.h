#pragma once
// A program folder, a registry store, documents folders and a working folder of their own for
// each test; file helpers and a cabinet of chosen stored names.
#include "cpvornmain.h"

#include "cab/Cabinet.h"
#include "sys/Registry.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

inline void put(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

inline QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An executable script that appends its arguments, one line, to the log file.
inline void script(const QString& path, const QString& log)
{
    put(path, QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(log).toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// A cabinet holding one file under exactly these name bytes (the name is patched in after
// writing, as an archive from elsewhere could hold it).
inline void rawCab(const QString& path, const QByteArray& name)
{
    QTemporaryDir t;
    put(t.filePath("f"), "payload");
    const QString placeholder = QString(qsizetype(name.size()), u'Q');
    ASSERT_TRUE(cab::write(path, {{t.filePath("f"), placeholder}}));
    QByteArray d = get(path);
    const qsizetype at = d.indexOf(placeholder.toLatin1() + '\0');
    ASSERT_GT(at, 0);
    d.replace(at, name.size(), name);
    put(path, d);
}

inline QStringList cabNames(const QString& archive)
{
    QList<cab::Entry> entries;
    QStringList names;
    if (cab::list(archive, entries))
        for (const cab::Entry& e : entries)
            names << e.name;
    return names;
}

class QuilTest : public ::testing::Test {
protected:
    // The brand word follows the program's path, so the folder must not hold "quil".
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/vornsetup-XXXXXX")};
    QString prog;    // program folder, with a trailing separator
    QString docs;    // user's documents
    QString common;  // common documents
    QString oldCwd;
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn");

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        prog = tmp.filePath("setup") + u'/';
        docs = tmp.filePath("docs");
        common = tmp.filePath("common");
        for (const QString& d : {prog, docs, common, tmp.filePath("cwd")})
            QDir().mkpath(d);
        cpvornmain::SetProgramFile(prog + QStringLiteral("vornsetup"));
        cpvornmain::SetDocumentsFolders(docs, common);
        psys::setRegistryFile(tmp.filePath("registry.ini"));
        oldCwd = QDir::currentPath();
        QDir::setCurrent(tmp.filePath("cwd"));
    }
    void TearDown() override
    {
        QDir::setCurrent(oldCwd);
        cpvornmain::SetProgramFile({});
        cpvornmain::SetDocumentsFolders({}, {});
        psys::setRegistryFile({});
    }
    QString path(const QString& rel) const { return tmp.filePath(rel); }
};
