#pragma once
// A data tree the library derives its application record from, as the drafting program's
// installation would give it: shared documents with the program's data folder and its
// selection file, a project storage with project p1 and an area "tokyo". The root's name
// holds '%' so the load log shows it is never taken as a format.
#include "Vorn3Entry.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/UtildSys.h"
#include "sys/Registry.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct Vorn3Tree {
    QTemporaryDir tmp{QDir::tempPath() + "/v3%s%n-XXXXXX"};
    QString r, project, area;

    Vorn3Tree()
    {
        r = tmp.path() + u'/';
        project = r + "store/p1/";
        area = r + "area/tokyo/";
        psys::setRegistryFile(r + "registry.ini");
        psys::RegWriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                             "User Shell Folders",
                             "Common Documents", r + "common");
        write("store/p1/construc.ini", "[common]\r\narea=tokyo\r\n");
        write("area/tokyo/apparea.ini", "[common]\r\nfilename=区域名\r\n");
        planpick(0);
        // The library's own settings file in the tree too: without it the library falls back to
        // one beside the test program, which test processes running side by side would share.
        touch("common/Vorn/" + QFileInfo(QCoreApplication::applicationDirPath()).fileName() + "/costconf.ini");
    }
    // The selection file in the program's data folder, with the log switches given.
    void planpick(int log) const
    {
        const QString bin = QFileInfo(QCoreApplication::applicationDirPath()).fileName();
        write("common/Vorn/" + bin + "/Planpick.ini",
              "[common]\r\nlog=" + QString::number(log) + "\r\n[path]\r\napparea=" + r + "area\r\nconstruc=" + r
                  + "store\r\n[Construc]\r\nPath=p1\r\n[Filename]\r\nName=選択名\r\n");
    }
    void write(const QString& rel, const QString& text) const
    {
        QDir().mkpath(QFileInfo(r + rel).absolutePath());
        ptext::replaceFile(r + rel, ptext::toCp932(text), nullptr, false);
    }
    void touch(const QString& rel) const { write(rel, QString()); }

    // One tree for the process: the library attaches once, as in the drafting program.
    static Vorn3Tree& attached()
    {
        static Vorn3Tree* t = [] {
            auto* tree = new Vorn3Tree;
            LOGSETFOLDER(tree->r, tree->r);
            EXPECT_TRUE(Vorn3Entry::ensureAttached());
            return tree;
        }();
        return *t;
    }
};
