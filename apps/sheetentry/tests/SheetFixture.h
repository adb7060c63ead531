/*
 * Points the global PRM at a temporary directory tree and gives tests the form as f. SetUp only
 * prepares folders and paths; a test adds its files with write() and then calls init(), which
 * creates the form. stored(), addFrames() and sheet() go through f and so must come after init().
 */
#pragma once
// A settings folder with form.ini and sumcode.ini, a project folder with its constants and
// sheet data, and the input form over them. PRM is restored afterwards.
#include "Sheetentrymain.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/grid/Exgrid.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = PRM;
        savedLevel = LOGLEVEL;
        // Ends in a slash because the other paths are made by plain appending.
        r = dir.path() + u'/';
        QDir().mkpath(r + "area");
        QDir().mkpath(r + "proj");
        QDir().mkpath(r + "tmp");
        PRM.APPAREA = r + "area/";
        PRM.FORMINI = r + "area/form.ini";
        PRM.SUMINI = r + "area/sumcode.ini";
        PRM.CONSTRUC = r + "proj/";
        PRM.CONSTINI = r + "proj/construc.ini";
        PRM.DATAINI = r + "proj/表紙.sfp";
        PRM.tempdir = r + "tmp/";
        PRM.apptype = 0;
        PRM.INIFILE.clear();
        PRM.PLANPICK.clear();
        write("proj/construc.ini", "[common]\r\n");
    }
    void TearDown() override
    {
        // The form is destroyed while PRM still holds the test's paths; only then are the saved
        // values put back.
        f.reset();
        PRM = saved;
        LOGLEVEL = savedLevel;
        // Moves out of the temporary folder in case a test made it current, since some platforms
        // cannot remove the current directory.
        QDir::setCurrent(QDir::tempPath());
    }
    void write(const QString& rel, const QString& text) const
    {
        QDir().mkpath(QFileInfo(r + rel).absolutePath());
        // Written as CP932, not as UTF-8. The parent folder is made first, so rel may name a new
        // one.
        ptext::replaceFile(r + rel, ptext::toCp932(text), nullptr, false);
    }
    void init(const QString& formIni, int formType = 0, DRAW2* page = nullptr)
    {
        // form.ini has to be on disk, and the drawing set, before SheetentryInit runs.
        write("area/form.ini", formIni);
        f = std::make_unique<TSheetentryForm>();
        f->calcForm->Drawing = page;
        f->SheetentryInit(formType);
    }
    // A stored value of the page data.
    QString stored(const QString& key, const QString& section = "data") const
    {
        // The default is empty, so a missing key and an empty value look alike here.
        return Util::getProfileString(section, key, QString(), f->data);
    }
    // A page drawing with one frame text per item name, their records filled from form.ini.
    void addFrames(DRAW2& page, std::initializer_list<const char*> names)
    {
        for (const char* n : names) {
            TEXTBOX b;
            b.種類 = elmInput;
            b.ラベル = QString::fromUtf8(n);
            page.texts.add(b);
        }
        // Called once after the loop, so that all the frames are on the page when their records
        // are filled.
        f->calcForm->draw_loaddata(&page, f->definitions, f->data);
    }
    TExGrid* sheet(const QString& name) const { return f->sheets->Grids(f->sheets->Index(name)); }

    QTemporaryDir dir;
    QString r;
    TAPPINFO saved;
    int savedLevel = 0;
    std::unique_ptr<TSheetentryForm> f;
};
