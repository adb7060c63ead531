/*
 * Places pipes and parts together with their records, opens a command with its filter answered,
 * and turns the drawing into rounded, sorted values that can be compared as a whole. The result
 * can be seen from two sides: looseLines and liveOfType look at the drawn elements, while pipeAxis
 * and partRecord read the records of the groups, so a figure moved without its record shows up.
 * The names returned by placePipe and placePart are the keys for the record readers; groups that a
 * command creates are found through pipeGroups and partGroups.
 */
#pragma once
// The edit commands that turn, mirror, repeat and rescale figures, driven on the started program.
#include "EditFixture.h"

#include "bars/frmEditTrim.h"
#include "data/mdlZsh.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <cmath>

struct TransformCommand : EditCommand {
    using Line = std::array<double, 4>;
    void open(int number)
    {
        start(number);
        chooseFilter<frmEditTrim>(3);
    }
    static double r3(double v)
    {
        const double r = std::round(v * 1000) / 1000;
        // A value such as -0.0004 rounds to negative zero, which equals 0 but would be printed as
        // -0 when a check fails.
        return r == 0 ? 0 : r;
    }
    // The shown lines without a group, ends rounded, sorted.
    std::vector<Line> looseLines() const
    {
        std::vector<Line> v;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != 2 || !e.Visible() || !e.GetGroupData().isEmpty())
                continue;
            double x1, y1, x2, y2;
            e.GetLineData(x1, y1, x2, y2);
            // The ends keep the direction in which the line was drawn: 0,0 to 10,0 and 10,0 to 0,0
            // are two different entries.
            v.push_back({r3(x1), r3(y1), r3(x2), r3(y2)});
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    int liveOfType(int type) const
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == type;
        return n;
    }
    // A straight water pipe from (x1, y) to (x2, y) with its group and record.
    QString placePipe(double x1, double x2, double y = 0)
    {
        mdlSelmPipe::PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1;
        r.StartY = y;
        r.EndX = x2;
        r.EndY = y;
        r.PipeName = QStringLiteral("VP");
        r.Diameter = 20;
        r.JointScale = 1;
        QString name;
        int count = 0;
        std::vector<int> elms;
        // CreatePipeElement fills in the group name under which WritePipeGroup then stores the
        // record, so the two calls cannot change places.
        EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, pw, name, count, elms));
        EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(name, 100, r, pw));
        return name;
    }
    QStringList pipeGroups() const
    {
        QStringList names;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const QString g = all.Item(i).GetGroupData();
            // A group is listed as soon as one of its elements is a line; its kind is not asked,
            // unlike in partGroups.
            if (all.Item(i).Type() == 2 && !g.isEmpty() && !names.contains(g))
                names << g;
        }
        names.sort();
        return names;
    }
    // A water stop valve with its group and record.
    QString placePart(double x, double y)
    {
        mdlSelmPart::PartRecord p;
        p.PartName = p.IdentName = QStringLiteral("止水栓");
        short code = 200;
        QString name;
        int count = 0;
        std::vector<int> elms;
        // As with pipes, the group name comes out of the first call and is needed by the second.
        EXPECT_TRUE(mdlSelmPart::CreatePartElement(p, code, x, y, pw, name, count, elms));
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(name, code, p, pw));
        return name;
    }
    using Placed = std::array<double, 3>;  // base point and angle
    Placed partRecord(const QString& g) const
    {
        short c = 0;
        mdlSelmPart::PartRecord r;
        EXPECT_TRUE(mdlSelmPart::ReadPartRecord(doc, g, c, r)) << g.toStdString();
        // Adding 360 before the remainder brings equal directions to one value: -90 becomes 270,
        // and 360 becomes 0.
        return {r3(r.X), r3(r.Y), r3(std::fmod(r.Angle + 360, 360))};
    }
    QStringList partGroups() const
    {
        QStringList names;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const QString g = all.Item(i).GetGroupData();
            // An element without a group is skipped first, and a name already listed is not looked
            // up again.
            if (!g.isEmpty() && !names.contains(g) && mdlZsh::GetGroupKind(g, doc) == mdlZsh::GroupPart)
                names << g;
        }
        // Element order may change when a command makes figures again; sorted names can be
        // compared regardless.
        names.sort();
        return names;
    }
    // The axis of a pipe group as its record reads it.
    Line pipeAxis(const QString& name) const
    {
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        EXPECT_TRUE(mdlSelmPipe::ReadPipeGroup(name, code, r, pw)) << name.toStdString();
        return {r3(r.StartX), r3(r.StartY), r3(r.EndX), r3(r.EndY)};
    }
};
