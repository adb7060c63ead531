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

#include <memory>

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

    // One tree for the process: the library attaches once, as in the drafting program. At exit
    // the library detaches while the tree still stands (its log goes there), then the tree goes:
    // each test runs in a process of its own, and a tree left behind by each would pile up.
    static Vorn3Tree& attached()
    {
        struct Owner {
            std::unique_ptr<Vorn3Tree> tree = std::make_unique<Vorn3Tree>();
            Owner()
            {
                LOGSETFOLDER(tree->r, tree->r);
                EXPECT_TRUE(Vorn3Entry::ensureAttached());
            }
            ~Owner() { DllEntryPoint(nullptr, 0, nullptr); }
        };
        static Owner owner;
        return *owner.tree;
    }
};
