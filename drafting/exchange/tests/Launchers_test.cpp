/*
 * Starts outside programs through the utility commands, with shell scripts in place of the real
 * ones. SetUp writes the scripts and a programs file that points to them, the commands look their
 * programs up there, and TearDown puts the former programs file back. The folder test reads what
 * the script was given; the line tool test follows the question, the start and the refusal of a
 * second start.
 */
#include "app/tests/StartedProgram.h"

#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "exchange/clsUtilityFoldOpen.h"
#include "exchange/clsUtilityStExec.h"
#include "settings/mdlSystemPath.h"
#include "sys/OutsidePrograms.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// Stand-ins for the file manager (writing what it was given) and the line type tool (running
// a few seconds), set in a programs file of the test's own.
struct Launchers : StartedProgram {
    QTemporaryDir tools;
    QString savedPrograms, given;
    void SetUp() override
    {
        StartedProgram::SetUp();
        given = tools.filePath(QStringLiteral("given.txt"));
        // printf '%s' adds no line end, so the file holds exactly the argument and can be compared
        // as it is.
        const QString explorer = stub(QStringLiteral("explorer"), QStringLiteral("printf '%s' \"$1\" > '%1'\n").arg(given));
        const QString strokeset = stub(QStringLiteral("strokeset"), QStringLiteral("sleep 3\n"));
        savedPrograms = psys::outsideProgramsFile();
        QFile pf(tools.filePath(QStringLiteral("programs.ini")));
        ASSERT_TRUE(pf.open(QIODevice::WriteOnly));
        pf.write(QStringLiteral("[programs]\r\nexplorer.exe=%1\r\nstrokeset.exe=%2\r\n").arg(explorer, strokeset).toUtf8());
        pf.close();
        psys::setOutsideProgramsFile(pf.fileName());
    }
    void TearDown() override
    {
        mdlUniqueSetLine::WarnLineToolRunning();
        psys::setOutsideProgramsFile(savedPrograms);
        StartedProgram::TearDown();
    }
    QString stub(const QString& name, const QString& body)
    {
        const QString path = tools.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\n" + body).toUtf8());
        f.close();
        // The scripts are started as programs, which needs the execute right.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString whatTheFileManagerGot()
    {
        QElapsedTimer t;
        t.start();
        // The script runs in its own process and may finish after the command returns, so this
        // polls for up to five seconds. It waits for a size, not for the file, because the shell
        // creates the file empty before printf writes to it.
        while (!QFileInfo(given).size() && t.elapsed() < 5000)
            QThread::msleep(20);
        QFile f(given);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(Launchers, FolderOpenersGiveTheFileManagerTheFolder)
{
    struct Case {
        int number;
        QString folder;
    } cases[] = {
        {clsUtilityWorkFoldOpen::Number, mdlSystemPath::AreaFolder()},
        {clsUtilityDataFoldOpen::Number, mdlSystemPath::ProjectFolder()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        // Otherwise the second case could read the first one's answer.
        QFile::remove(given);
        EXPECT_TRUE(mdlManageCommand::ExecuteCommand(k.number));
        EXPECT_EQ(whatTheFileManagerGot(), k.folder + u'/');
        EXPECT_TRUE(script.shown().isEmpty());
    }
}

TEST_F(Launchers, LineTypeToolStartsOnceAfterItsQuestion)
{
    const QString caption = QStringLiteral("線種設定プログラム制御 確認");
    script.answer(psys::IDCANCEL);
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsUtilityStExec::LineNumber));
    bool running = true;
    mdlUniqueSetLine::IsLineToolRunning(running);
    EXPECT_FALSE(running) << "cancel starts nothing";

    script.clear();
    script.answer(psys::IDOK);
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsUtilityStExec::LineNumber));
    EXPECT_TRUE(shownWith(script, QStringLiteral("線種定義用のプログラムを起動します。宜しいですか？"), caption));
    mdlUniqueSetLine::IsLineToolRunning(running);
    EXPECT_TRUE(running);

    script.clear();
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsUtilityStExec::LineNumber));
    // The script was cleared before this start, so the one box is the notice and no question came
    // with it.
    ASSERT_EQ(script.shown().size(), 1) << "no question while it runs";
    EXPECT_TRUE(shownWith(script, QStringLiteral("線種定義用のプログラムは既に起動中です"), caption));
}

}  // namespace
