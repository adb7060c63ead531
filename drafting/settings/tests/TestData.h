/*
 * Gives each fixture test a writable data root: the source data tree is copied into a temporary
 * directory, the path module is pointed at the copy, and the startup settings are then read and
 * their work kind set. Tests reach the copy through path(), and the byte helpers let them damage a
 * file there or compare it.
 */
#pragma once
// A private copy of the bundled data root per test, so tests may write into it.
#include "mdlSystemPath.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The overload sits in QString's own namespace because GoogleTest finds PrintTo by
// argument-dependent lookup; elsewhere a failed comparison would not print the text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

inline bool copyTree(const QString& from, const QString& to)
{
    QDir src(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(fi.fileName());
        if (fi.isDir()) {
            if (!copyTree(fi.filePath(), target))
                return false;
        } else if (fi.fileName() != QLatin1String("CMakeLists.txt") && !QFile::copy(fi.filePath(), target)) {
            return false;
        }
    }
    return true;
}

class DataRootTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.filePath(QStringLiteral("root"));
        ASSERT_TRUE(copyTree(QStringLiteral(VORN_SOURCE_DIR "/data"), root));
        mdlSystemPath::SetDataRoot(tmp.path(), root);
        // The flag is shared state, so a test that ended early with it set cannot affect the next
        // one.
        mdlSystemPath::AdministrationEdition() = false;
        ASSERT_TRUE(mdlSystemPath::ReadPlanpickIni());
        mdlSystemPath::SetWorkMode(mdlSystemPath::Startup().WorkKind);
    }
    QString path(const QString& rel) const { return QDir(root).filePath(rel); }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& b)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}
