/*
 * Starts piping commands on the command stack of a shown main window, feeds them the clicks and
 * text a user would give, and reads the resulting pipes back as records. SetUp sets the view,
 * angle settings and snap switch to known values; a test then starts a command, sends events and
 * inspects the drawing. Settings, toolbox catalogue and command stack are reached through static
 * accessors and outlive the fixture, so TearDown puts back what SetUp saved.
 */
#pragma once
// The started program's drawing with a piping command driven as a user drives it: clicks and
// keywords through the command stack, the water strip at hand.
#include "bars/frmDrawSpartWt.h"
#include "bars/mdlOCXInfArea.h"
#include "bars/StripCombo.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/tests/SpecialDrawing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in QString's own
// namespace; with it a failed comparison prints text instead of a list of characters.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

struct PipeCommand : SpecialDrawing {
    mdlSystemFile::SystemSettings savedSystem;
    int savedSnap = 1;
    QVector<mdlToolboxCatalog::CatalogEntry> savedCatalog;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        w->resize(1200, 900);
        w->show();
        // Delivers the pending show and resize events, so the view area is set on a window that
        // already has its size.
        QCoreApplication::processEvents();
        pw->SetViewArea(-2000, -2000, 4000, 4000);
        // The whole record is copied before the first write below, so a test may change other
        // fields of it too.
        savedSystem = mdlSystemFile::System();
        savedSnap = mdlSystemSettings::Values().SnapSwitch;
        mdlSystemFile::System().AngleMode = 0;
        mdlSystemFile::System().BaseAngle = 0;
        mdlSystemSettings::Values().SnapSwitch = 0;
        savedCatalog = mdlToolboxCatalog::Catalog(0);
    }
    void TearDown() override
    {
        // Open commands end first, while the test's settings and drawing still exist.
        mdlManageCommand::CancelAllCommands();
        mdlToolboxCatalog::Catalog(0) = savedCatalog;
        mdlSystemFile::System() = savedSystem;
        mdlSystemSettings::Values().SnapSwitch = savedSnap;
        SpecialDrawing::TearDown();
    }
    // A header-pipe kind of the catalogue: its value 16 is the bend radius.
    void addHeaderKind(const QString& name, const QString& radius, bool hot = false)
    {
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = name;
        e.CommandNumber = 1100;
        e.Option.OptionType = 1;
        // Sets the presence mark together with the text; slot 13 keeps its default when hot is
        // false.
        auto set = [&](int i, const QString& t) {
            e.Option.Present[size_t(i)] = 1;
            e.Option.Text[size_t(i)] = t;
        };
        set(2, QStringLiteral("0.6"));
        set(3, QStringLiteral("13"));
        set(16, radius);
        set(17, name);
        if (hot)
            set(13, QStringLiteral("1"));
        mdlToolboxCatalog::Catalog(0).push_back(e);
    }
    // As the toolbox starts it: the item's caption names its catalogue entry.
    void start(int number, const QString& caption)
    {
        // A fatal assertion in here only leaves this helper: the calling test runs on with the
        // failure recorded.
        CommandStartRecord r;
        r.CMDID = number;
        r.Caption = caption;
        ASSERT_FALSE(mdlManageCommand::ExecuteCommand(r));
        if (number == 1100 || number == 1101 || number == 1036) {
            ASSERT_NE(strip(), nullptr);
        }
    }
    static frmDrawSpartWt* strip() { return mdlOCXInfArea::WaterStrip(); }
    static bool click(double x, double y, short role = 1)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, ButtonTable::Get(role), x, y);
    }
    static bool rightClick() { return click(0, 0, 3); }
    static bool text(const QString& s) { return mdlManageCommand::SendEventAction(EvtText, s, 0, 0, 0, 0); }
    static bool escape() { return mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0); }
    static bool run(std::initializer_list<std::pair<double, double>> points)
    {
        // Results of the single clicks are dropped; the caller gets that of the closing right
        // click.
        for (const auto& [x, y] : points)
            click(x, y);
        return rightClick();
    }
    QString guidance() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? lv->Guidance : QString();
    }
    QString commandName() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? lv->CommandName : QString();
    }
    struct Pipe {
        QString name;
        short code = 0;
        mdlSelmPipe::PipeRecord rec;
        // For an arc this is the chord between its ends, not the length along the bend.
        double length() const { return std::hypot(rec.EndX - rec.StartX, rec.EndY - rec.StartY); }
    };
    // The water pipes of the drawing, straight ones first, each in drawing order.
    std::vector<Pipe> pipes()
    {
        std::vector<Pipe> out;
        for (int code : {100, 101, 110, 111})
            for (const QString& g : groupsOfCode(code)) {
                Pipe p;
                p.name = g;
                EXPECT_TRUE(mdlSelmPipe::ReadPipeGroup(g, p.code, p.rec, pw));
                out.push_back(p);
            }
        // Groups were gathered code by code, and the stable sort keeps that order among equal axis
        // types.
        std::stable_sort(out.begin(), out.end(),
                         [](const Pipe& a, const Pipe& b) { return a.rec.AxisType < b.rec.AxisType; });
        return out;
    }
    // Visible plain lines outside any group (previews left behind).
    int looseLines()
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            n += e.Type() == mdlZsh::ElmLine && !doc->IsDeleted(e.ElmNo()) && e.GetGroupData().isEmpty();
        }
        return n;
    }
};
