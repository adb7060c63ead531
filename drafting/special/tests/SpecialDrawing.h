/*
 * Test fixture that draws pipes, parts and risers straight into the active drawing and finds them
 * again by group. The makers return the group name that the create call hands out, and tests use
 * that name with the lookups. Program-wide settings are put into a known state in SetUp and set
 * back in TearDown, so tests do not affect one another through them.
 */
#pragma once
// The started program's active drawing with small makers of pipes, parts and risers as the
// placing commands leave them.
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QStringList>

struct SpecialDrawing : StartedDrawing {
    mdlSelmPipe::PipeLengthRule savedRule;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // CurrentPipeLengthRule returns a reference to shared state, so the old value is copied
        // before the fixed rule overwrites it.
        savedRule = mdlSelmPipe::CurrentPipeLengthRule();
        mdlSelmPipe::CurrentPipeLengthRule() = mdlSelmPipe::PipeLengthRule{2, 0, 1};
        mdlManageFileIO::ClearPartInfoCache();
        // A view of 6 units a pixel, so that picks reach as far as a user's would.
        pw->resize(1000, 1000);
        pw->SetViewArea(-2000, -2000, 4000, 4000);
    }
    void TearDown() override
    {
        mdlSelmPipe::CurrentPipeLengthRule() = savedRule;
        // The mode is set to water whatever it was, so a test may switch it without restoring it.
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        mdlManageFileIO::ClearPartInfoCache();
        StartedDrawing::TearDown();
    }
    // A straight pipe drawn and recorded.
    QString pipe(double x1, double y1, double x2, double y2, short code = 100, double height = 0,
                 const QString& item = QStringLiteral("VP"))
    {
        mdlSelmPipe::PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = item;
        r.Diameter = 20;
        r.PipeHeight = height;
        r.JointScale = 1;
        return pipeOf(r, code);
    }
    // The group name exists only once CreatePipeElement has filled it in, so the record is written
    // second. The record is taken by value, which keeps changes away from the caller. Checks are
    // EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    QString pipeOf(mdlSelmPipe::PipeRecord r, short code)
    {
        QString name;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, code, pw, name, count, elms));
        EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(name, code, r, pw));
        return name;
    }
    QString part(double x, double y, short code = 200, const QString& name = QStringLiteral("止水栓"),
                 double angle = 0, const QString& item = QString())
    {
        mdlSelmPart::PartRecord p;
        p.PartName = name;
        // Without an item the part is identified by its name.
        p.IdentName = item.isEmpty() ? name : item;
        p.Angle = angle;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPart::CreatePartElement(p, code, x, y, pw, g, count, elms));
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(g, code, p, pw));
        return g;
    }
    // Builds a riser with a single VP entry at the bottom level. Unlike the pipe and part makers,
    // it makes no separate write call.
    QString riser(double x, double y, double bottom, double top, short code = 220)
    {
        mdlSelmPart::RiserRecord r;
        r.X = x, r.Y = y;
        r.TopLevel = top;
        r.BottomLevel = bottom;
        mdlSelmPart::PartOption o;
        o.Level = bottom;
        o.PieceName[0] = QStringLiteral("VP");
        r.Entries << o;
        QString g;
        EXPECT_TRUE(mdlSelmPart::CreateRiserElement(r, code, pw, g));
        return g;
    }
    QStringList groupsOfCode(int code)
    {
        QStringList out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // The type is tested first, so the code at offset 0 is read only from group records.
            if (e.Type() == mdlZsh::ElmGroupRecord && e.GetUserAreaInt(0) == code && !doc->IsDeleted(e.ElmNo()))
                out << e.GetGroupData();
        }
        return out;
    }
    // A group counts as existing while its record element is valid and not deleted; its figures
    // are not looked at.
    bool exists(const QString& group)
    {
        const PwElement r = doc->GroupRecordElement(group);
        return r.IsValid() && !doc->IsDeleted(r.ElmNo());
    }
    // Element numbers of the group's figures without its record element. Deletion is not checked
    // here.
    std::vector<int> members(const QString& group)
    {
        std::vector<int> out;
        const PwElements m = doc->ElementsOfGroup(group);
        for (int i = 0; i < m.Count(); ++i)
            if (m.Item(i).Type() != mdlZsh::ElmGroupRecord)
                out.push_back(m.Item(i).ElmNo());
        return out;
    }
    // Highest element number, or 0 in an empty drawing, found without relying on the order of the
    // elements.
    int lastElement()
    {
        const PwElements all = doc->AllElements();
        int n = 0;
        for (int i = 0; i < all.Count(); ++i)
            n = std::max(n, all.Item(i).ElmNo());
        return n;
    }
};
