#pragma once
// A take-off over a drawing built in memory, with the settings files in a private folder.
#include "Hiroidasi.h"

#include "text/tests/TempFolder.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/UtildIni.h"

#include <QDir>

#include <memory>

class TakeoffFixture : public TempFolder {
protected:
    TAPPINFO saved;
    std::unique_ptr<TMemIniFiles> ini;
    DRAW2 d;
    int savedLog = 0;
    QByteArray savedTmp;

    QString folder() const { return dir.path() + u'/'; }

    void SetUp() override
    {
        saved = PRM;
        savedLog = LOGLEVEL;
        // Converted work files land in the program's temp folder: one of its own per test, as
        // tests run side by side in separate processes.
        savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.path().toLocal8Bit());
        PRM.apptype = 4;
        PRM.exever = 3;
        PRM.EXEDIR = PRM.APPAREA = PRM.APPAREADW = PRM.CONSTRUC = PRM.tempdir = folder();
        PRM.AREAINI = folder() + "apparea.ini";
        PRM.SUMINI = folder() + "sumcode.ini";
        PRM.CONSTINI = folder() + "construc.ini";
        reloadIni();
    }
    void TearDown() override
    {
        PRM = saved;
        LOGLEVEL = savedLog;
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
    }

    void reloadIni()
    {
        PRM.meminis = nullptr;
        ini = std::make_unique<TMemIniFiles>(nullptr, PRM.CONSTINI, PRM.AREAINI);
        PRM.meminis = ini.get();
    }

    // Writes a settings file of ini lines (CP932, CR LF).
    void writeIni(const QString& name, const QStringList& lines)
    {
        ASSERT_TRUE(ptext::writeLines(path(name), lines));
    }
    QString read(const QString& file, const QString& section, const QString& key)
    {
        return Utild::GetIniString(section, key, path(file));
    }

    int addTag(const QString& row)
    {
        TAG t;
        draw_setwide(t.text, 1024, row);
        d.tags.add(t);
        return d.tags.count - 1;
    }
    // A part pointing at a new tag row; x, y its position.
    PART* addPart(const QString& row, double x = 0, double y = 0)
    {
        PART p;
        p.X = x;
        p.Y = y;
        p.user = row.isEmpty() ? 0 : addTag(row);
        PART* e = d.addpart(p, elmPart);
        d.updateindex();
        return e;
    }
};
