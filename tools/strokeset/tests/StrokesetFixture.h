/*
 * Gives each test its own temporary data tree and points the program's process-wide state at it:
 * the mdlFileIO globals, the common documents variable and the profile cache. SetUp() and
 * TearDown() have to cover the same set, or one test's folders would leak into the next. The
 * helpers read and write definition files in that tree.
 */
#pragma once
// A program folder copied from tests/data/district (Planpick.ini naming district Town1 for water
// work, System.vrn with four user colours, LineDef.Ini files of Town1 and Town2), with a common
// documents folder that holds no data root, so the program folder is the data root.
#include "Form1.h"
#include "mdlFileIO.h"

#include "sys/Profile.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class StrokesetTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString prog;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        prog = tmp.filePath(QStringLiteral("bin"));
        copyTree(QStringLiteral(VORN_TEST_DATA "/district"), prog);
        QDir().mkpath(tmp.filePath(QStringLiteral("docs")));
        qputenv("VORN_COMMON_DOCUMENTS", tmp.filePath(QStringLiteral("docs")).toLocal8Bit());
        mdlFileIO::ResetState();
        mdlFileIO::SetProgramFolder(prog);
        psys::clearProfileCache();
    }

    void TearDown() override
    {
        // ResetState() does not clear the program folder, so it is cleared separately.
        mdlFileIO::SetProgramFolder(QString());
        mdlFileIO::ResetState();
        qunsetenv("VORN_COMMON_DOCUMENTS");
        psys::clearProfileCache();
    }

    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            // The rest keeps its leading slash: from /d/district, the file /d/district/Area/x goes
            // to `to` + /Area/x.
            const QString dest = to + f.mid(from.size());
            // QFile::copy() neither creates folders nor replaces an existing file.
            QDir().mkpath(QFileInfo(dest).absolutePath());
            QFile::copy(f, dest);
        }
    }

    std::unique_ptr<Form1> open()
    {
        auto f = std::make_unique<Form1>();
        // EXPECT, because ASSERT cannot be used in a function that returns a value; a failed load
        // is recorded and the form is still returned.
        EXPECT_TRUE(f->Load());
        return f;
    }

    QString file(const QString& town = QStringLiteral("Town1"), const QString& kind = QStringLiteral("WATER")) const
    {
        return prog + QStringLiteral("/Area/") + town + u'/' + kind + QStringLiteral("/LineDef.Ini");
    }
    QString value(const QString& section, const QString& key, const QString& f = {}) const
    {
        return psys::GetPrivateProfileString(section, key, QStringLiteral("<none>"), f.isEmpty() ? file() : f);
    }
    QStringList keys(const QString& section, const QString& f = {}) const
    {
        return psys::GetPrivateProfileKeys(section, f.isEmpty() ? file() : f);
    }
    QByteArray bytes(const QString& path) const
    {
        QByteArray b;
        ptext::readFile(path, b);
        return b;
    }
    void writeLines(const QString& path, const QStringList& lines) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(ptext::writeLines(path, lines));
        // Without this, a later value() could still answer from the contents before the write.
        psys::clearProfileCache();
    }
};
