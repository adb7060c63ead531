#pragma once
// The drafting program started on a copy of the bundled data, shared by the tests of the
// started program.
#include "app/FrmDraw.h"
#include "app/frmMain.h"
#include "plotweaver/Plotweaver.h"
#include "core/mdlGlobal.h"
#include "app/mdlStartup.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A copy of the bundled data root used as the program folder: with no common documents data
// root, the program folder's SystemInf is the one start-up reads.
struct DataRoot {
    QTemporaryDir dir;
    QTemporaryDir common;
    DataRoot()
    {
        qputenv("VORN_COMMON_DOCUMENTS", common.path().toUtf8());
        copyTree(QStringLiteral(VORN_SOURCE_DIR "/data"), dir.path());
    }
    ~DataRoot() { qunsetenv("VORN_COMMON_DOCUMENTS"); }
    static void copyTree(const QString& from, const QString& to)
    {
        QDir src(from);
        QDir().mkpath(to);
        for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (fi.isDir())
                copyTree(fi.absoluteFilePath(), to + "/" + fi.fileName());
            else if (fi.fileName() != "CMakeLists.txt")
                QFile::copy(fi.absoluteFilePath(), to + "/" + fi.fileName());
        }
    }
    void damage(const QString& rel)
    {
        QFile f(dir.path() + "/" + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\x81\x40garbage\r\n");
    }
};

inline bool shownWith(const psys::MessageScript& s, const QString& text, const QString& caption)
{
    for (const psys::ShownMessage& m : s.shown())
        if (m.text == text && m.caption == caption)
            return true;
    return false;
}

// The program started with /MC on a copy of the bundled data root.
struct StartedProgram : ::testing::Test {
    DataRoot root;
    psys::MessageScript script;
    mdlStartup::CommandLine cmd;
    std::unique_ptr<frmMain> w;
    void SetUp() override
    {
        cmd.MultipleInstance = true;
        start();
    }
    void TearDown() override { mdlGlobal::ProgramReady() = false; }
    void start()
    {
        w.reset();
        mdlGlobal::ProgramReady() = false;
        w.reset(mdlStartup::StartDraftingProgram(cmd, root.dir.path()));
        ASSERT_NE(w, nullptr);
    }
};

// The started program with its active drawing at hand.
struct StartedDrawing : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
    }
};
