/*
 * Runs the repair, copy, take-back and joining functions for special elements on a real drawing
 * control and checks which groups, records and elements are left. The SpecialDrawing fixture
 * supplies the drawing and the helpers that place pipes, parts and risers and list a group's
 * members. Work mode, the selection mask, the take-back list and the log file live outside a
 * single drawing, so tests set, empty or restore them where the outcome depends on them. Element
 * numbers can change when the control moves or copies something, which is why they are fetched
 * again after such steps.
 */
#include "SpecialDrawing.h"

#include "core/clsCommand.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmUpkeep.h"
#include "special/mdlZshSpecialPick.h"
#include "text/Cp932.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

using namespace mdlEditSpecialElm;
using namespace mdlSelmPipe;
using namespace mdlSelmPart;

namespace {

// A command that does one thing to the drawing at its first text event and ends.
struct OneEditCommand : clsCommand {
    std::function<void()> edit;
    bool Execute(FrmDraw*) override
    {
        // The name set here is the one the log entry must show, so the logging test compares
        // against this same text.
        mdlManageCommand::SetCommandName(QStringLiteral("器具編集"));
        // False leaves the command running and waiting for events; the true from EventAction ends
        // it. runAsCommand checks both results, so swapping them would fail there before any
        // repair is tested.
        return false;
    }
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override
    {
        if (edit)
            edit();
        return true;
    }
};

struct Repair : SpecialDrawing {
    QString logPath() { return mdlSystemPath::SystemInfFolder() + QStringLiteral("/図面エラー.log"); }
    QStringList logLines()
    {
        // A missing log gives an empty list, and blank lines are dropped, so counting the result
        // counts lines with text. The file is in code page 932 with CRLF line ends and must be
        // decoded before it can be compared.
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return ptext::fromCp932(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Runs the edit as command `number` through the command framework, as a user's command would.
    void runAsCommand(int number, std::function<void()> edit)
    {
        // The factory keeps its own copy of the edit, since the framework builds the command
        // later, in ExecuteCommand. Nothing here calls the group check: the framework has to run
        // it when the command ends, and that is what the callers test.
        mdlManageCommand::RegisterCommand(number, [edit] {
            auto c = std::make_unique<OneEditCommand>();
            c->edit = edit;
            return c;
        });
        ASSERT_FALSE(mdlManageCommand::ExecuteCommand(number));
        ASSERT_TRUE(mdlManageCommand::SendEventAction(EvtText, QStringLiteral("x"), 0, 0, 0, 0));
    }
    int firstMarker(const QString& g)
    {
        int count = 0, highest = -1;
        // The list starts filled with zeros, so a group for which the lookup stores no marker
        // gives 0 instead of reading past the end.
        std::vector<int> markers(64, 0);
        GetPartMarkerElements(pw, g, count, highest, markers);
        doc->ClearElementMask();
        return markers[0];
    }
    int axisOf(const QString& g)
    {
        int axis = 0;
        GetPipeAxisElement(g, axis, pw);
        return axis;
    }
    QString paintOnlyGroup()
    {
        // New elements join the current group, which is how the paint gets its name. The group is
        // reset right after, or everything drawn later in the test would join it and it would no
        // longer hold paint alone.
        doc->SetCurrentGroup(QStringLiteral("塗り"));
        doc->AddPaintPoly(4, {0, 10, 10, 0}, {0, 0, 10, 10}, 0xff);
        doc->SetCurrentGroup(QString());
        return QStringLiteral("塗り");
    }
};

TEST_F(Repair, BrokenGroupsGoAndOnlyTheFirstHiddenFixtureOfACommandIsLogged)
{
    // A broken group is deleted in every row, but an entry is written only for a hidden fixture
    // met under an ordinary command. Undo (500) and a check without a command delete silently, and
    // so does the clean-up of a group made of paint alone.
    struct Row {
        const char* what;
        int command;            // 0: the check runs with no command
        bool hideFixture, hidePipe, paintOnly;
        bool logged;
    } rows[] = {
        {"paint only", 9101, false, false, true, false},
        {"hidden fixture under undo", 500, true, false, false, false},
        {"hidden fixture with no command", 0, true, false, false, false},
        {"two hidden fixtures", 9102, true, true, false, true},
    };
    for (const Row& row : rows) {
        // Removing the old log makes its mere existence the test for rows that must not log, and
        // makes the three lines of the last row that row's own.
        QFile::remove(logPath());
        const QString fixture = part(0, 0), kept = part(3000, 0), pipeName = pipe(0, 500, 1000, 500);
        const QString paint = row.paintOnly ? paintOnlyGroup() : QString();
        // The lambda refers to this row's locals, and the registered command holds a copy of it,
        // so a command number is usable only while its row runs. Each row with a command therefore
        // has its own number.
        auto edit = [&] {
            if (row.hideFixture)
                doc->ElementByNo(firstMarker(fixture)).Visible(false);
            if (row.hidePipe)
                doc->ElementByNo(axisOf(pipeName)).Visible(false);
        };
        // With a command the check comes from the framework once the edit has ended. Without one
        // the edit is made directly and the check has to be called by hand.
        if (row.command)
            runAsCommand(row.command, edit);
        else
            edit(), CheckDrawingGroups(QString());
        EXPECT_EQ(exists(fixture), !row.hideFixture) << row.what;
        EXPECT_EQ(exists(pipeName), !row.hidePipe) << row.what;
        EXPECT_TRUE(exists(kept)) << row.what;
        if (row.paintOnly) {
            EXPECT_TRUE(doc->ElementsOfGroup(paint).Count() == 0) << row.what;
        }
        if (row.logged) {
            const QStringList lines = logLines();
            ASSERT_EQ(lines.size(), 3) << "one entry for the first fixture only";
            EXPECT_TRUE(lines[0].startsWith(QStringLiteral("日付:")));
            EXPECT_EQ(lines[1], QStringLiteral("コマンド名:器具編集"));
            EXPECT_EQ(lines[2], QStringLiteral("詳細:非表示の配管器具が発生したので自動で削除しました"));
        } else {
            EXPECT_FALSE(QFile::exists(logPath())) << row.what;
        }
        mdlZsh::DeleteAllElements(doc);
    }
}

TEST_F(Repair, ScalingMultipliesOnlyTheRecordedScales)
{
    const QString p = pipe(0, 0, 1000, 0), f = part(2000, 0), r = riser(3000, 0, 0, 1000);
    // The function is given element numbers, not group names, so the members of all three groups
    // go into one list. It has to find the records behind them, and a group with several members
    // in the list must still be scaled once: a second pass would give 4, not 2.
    std::vector<int> all;
    for (const QString& g : {p, f, r})
        for (int n : members(g))
            all.push_back(n);
    ASSERT_TRUE(ScaleSpecialRecords(int(all.size()), all, 2));
    short code = 0;
    PipeRecord pr;
    ASSERT_TRUE(ReadPipeGroup(p, code, pr, pw));
    EXPECT_DOUBLE_EQ(pr.PartScale, 2);
    EXPECT_DOUBLE_EQ(pr.EndX, 1000);
    PartRecord fr;
    ASSERT_TRUE(ReadPartGroup(f, code, fr, pw));
    EXPECT_DOUBLE_EQ(fr.Scale, 2);
    EXPECT_DOUBLE_EQ(fr.X, 2000);
    RiserRecord rr;
    ASSERT_TRUE(ReadPartPlacement(r, code, rr, pw));
    EXPECT_DOUBLE_EQ(rr.FigureScale, 2);
    EXPECT_DOUBLE_EQ(rr.X, 3000);
}

TEST_F(Repair, RotatedPartTakesItsAngleFromTheAngleMarker)
{
    const QString turned = part(0, 0), plain = part(0, 2000);
    // The second part has lost its angle marker: its record stays as it was.
    for (int n : members(plain))
        if (doc->ElementByNo(n).GetUserAreaStr(100) == mdlZsh::AnglePointMark)
            doc->Delete(1, {n});
    for (const QString& g : {turned, plain}) {
        std::vector<int> m = members(g), unused;
        // The part turns about (1000, 0), and the last two numbers say where that point ends up.
        // From there the part lies at (-1000, 0); a quarter turn makes it (0, -1000), and adding
        // (1000, 0) gives the (1000, -1000) expected below.
        ASSERT_TRUE(doc->EditMove(int(m.size()), m, 1000, 0, 90, 1, false, 1000, 0));
        // The inner call runs first and its result is where the outer one goes on, so m ends up
        // with the elements the move produced. The record update must get these numbers, not the
        // ones collected before the move.
        doc->GetUpdatedElmNo(doc->GetUpdatedElmNo(0, unused, m), unused, m);
        ASSERT_TRUE(UpdateMovedPartRecord(int(m.size()), m, pw));
    }
    short code = 0;
    PartRecord r;
    ASSERT_TRUE(ReadPartRecord(doc, turned, code, r));
    EXPECT_NEAR(r.Angle, 90, 1e-9);
    EXPECT_NEAR(r.X, 1000, 1e-9);
    EXPECT_NEAR(r.Y, -1000, 1e-9);
    ASSERT_TRUE(ReadPartRecord(doc, plain, code, r));
    EXPECT_NEAR(r.Angle, 0, 1e-9);
}

TEST_F(Repair, RemainsOfPipesWithoutAxisGoOnPipeLayersOnly)
{
    const QString fixture = part(3000, 0);
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    PipeRecord s;
    s.AxisType = 2;
    s.EndX = 1000;
    // Gives the pipe end points of its own, so something besides the record is left in the group
    // once the axis is deleted.
    s.EndPointsFlag = 1;
    s.PipeName = QStringLiteral("VU");
    const QString trimmed = pipeOf(s, 300);
    s.StartY = s.EndY = 500;
    const QString whole = pipeOf(s, 300);
    doc->Delete(1, {axisOf(trimmed)});
    const int loosePipeLayer = doc->AddPoint(5, 5);
    // The last argument is the layer. A point without a group on pipe layer 5 counts as a remnant
    // and goes, while the same kind of point on part layer 12 must stay.
    doc->ElementByNo(loosePipeLayer).ChangeAttr(0, 0, 1, 5);
    const int loosePartLayer = doc->AddPoint(6, 6);
    doc->ElementByNo(loosePartLayer).ChangeAttr(0, 0, 1, 12);

    ASSERT_TRUE(DeleteOrphanPipeRemains(pw));
    EXPECT_FALSE(exists(trimmed));
    EXPECT_TRUE(exists(whole));
    EXPECT_TRUE(doc->IsDeleted(loosePipeLayer));
    EXPECT_FALSE(doc->IsDeleted(loosePartLayer));
    EXPECT_TRUE(exists(fixture));
}

TEST_F(Repair, SewerEndPointsAreRemadeUnlessOneSitsAtEachEnd)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    // The last row moves the start from (100, 200) to (150, 150). Both add up to 300, so a check
    // that compared only the sum of the coordinates would take the moved point for the right one.
    struct Row {
        const char* what;
        double dx, dy;  // the start point moved by
        bool remade;
    } rows[] = {
        {"both at the ends", 0, 0, false},
        {"one moved away", 300, 0, true},
        {"same coordinate sum as the start", 50, -50, true},
    };
    for (const Row& row : rows) {
        PipeRecord s;
        s.AxisType = 2;
        s.StartX = 100, s.StartY = 200, s.EndX = 1100, s.EndY = 200;
        s.EndPointsFlag = 1;
        s.PipeName = QStringLiteral("VU");
        const QString g = pipeOf(s, 300);
        std::vector<int> points;
        for (int n : members(g))
            if (doc->ElementByNo(n).Type() == mdlZsh::ElmPoint)
                points.push_back(n);
        ASSERT_EQ(points.size(), 2u);
        for (int n : points) {
            double x, y;
            doc->ElementByNo(n).GetPointData(x, y);
            if (x == 100 && (row.dx || row.dy))
                doc->EditMove(1, {n}, 0, 0, 0, 1, false, row.dx, row.dy);
        }
        // Read again because the move may have given the point another number. Taken before the
        // move, the list could differ from the later one even if the repair had done nothing.
        std::vector<int> before;
        for (int n : members(g))
            if (doc->ElementByNo(n).Type() == mdlZsh::ElmPoint)
                before.push_back(n);
        ASSERT_TRUE(RestoreSewerPipeEndPoints(pw));
        std::vector<std::pair<double, double>> at;
        std::vector<int> after;
        for (int n : members(g))
            if (doc->ElementByNo(n).Type() == mdlZsh::ElmPoint) {
                double x, y;
                doc->ElementByNo(n).GetPointData(x, y);
                at.push_back({x, y});
                after.push_back(n);
            }
        // Which end comes first among the members is not fixed, so the positions are sorted before
        // comparing. The numbers stay in member order, and a change in them is the sign that the
        // points were made anew.
        std::sort(at.begin(), at.end());
        EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{100, 200}, {1100, 200}})) << row.what;
        EXPECT_EQ(after != before, row.remade) << row.what;
        mdlZsh::DeleteAllElements(doc);
    }
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    EXPECT_FALSE(RestoreSewerPipeEndPoints(pw)) << "water work changes nothing";
}

TEST_F(Repair, LoosePaintsGoBackInTheirOwnOrderWithFloorReferencesBehind)
{
    const int line = doc->AddLine(0, 0, 100, 100);
    std::vector<int> paints;
    for (int i = 0; i < 3; ++i)
        paints.push_back(doc->AddPaintPoly(4, {0, 50, 50, 0}, {0, 0, 50, 50}, 0xff));
    // Drawing order front to back: paints[1], paints[2], line, paints[0].
    doc->ElementByNo(paints[0]).SetDrawOrder(2);
    doc->ElementByNo(paints[2]).SetDrawOrder(1);
    doc->ElementByNo(paints[1]).SetDrawOrder(1);
    const int floorRef = doc->AddLine(0, 0, 10, 0);
    doc->ElementByNo(floorRef).ChangeAttr(0, 0, 1, 23);
    auto z = [&](int n) { return doc->ElementByNo(n).GetZOrder(); };
    const double z1 = z(paints[1]), z2 = z(paints[2]);
    ASSERT_LT(z1, z2);

    ASSERT_TRUE(SendPaintElementsToBack(pw));
    // All three paints must end up behind the line without changing places among themselves, and
    // the line on layer 23 must lie behind even the rearmost paint, although it was drawn last.
    EXPECT_LT(z(line), z(paints[1]));
    EXPECT_LT(z(paints[1]), z(paints[2]));
    EXPECT_LT(z(paints[2]), z(paints[0]));
    EXPECT_LT(z(paints[0]), z(floorRef));
}

TEST_F(Repair, EmptyRecordsAndRisersAtAPointGo)
{
    // Two risers share the point, so a deletion that stopped at the first hit would leave one
    // behind. The third stands 400 away and must not be caught.
    const QString a = riser(500, 500, 0, 1000), b = riser(500, 500, 0, 2000), c = riser(900, 500, 0, 1000);
    ASSERT_TRUE(DeleteRisersAt(500, 500, pw));
    EXPECT_FALSE(exists(a));
    EXPECT_FALSE(exists(b));
    EXPECT_TRUE(exists(c));
}

TEST_F(Repair, MaskPresetsComeBackAsSaved)
{
    // This is a reference to the mask the whole program shares, so the test keeps a copy and puts
    // it back at the end. Each list gets different values, so entries that were mixed up on
    // loading would show.
    mdlZshSelect::SelectionMaskRecord& m = mdlZshSelect::SelectionMask();
    const mdlZshSelect::SelectionMaskRecord kept = m;
    for (int k = 0; k < 5; ++k) {
        m.Lists[k].Count = 3;
        m.Lists[k].Values = {short(k), short(k + 1), short(k + 7)};
        m.Lists[k].Flags = {-1, 0, -1};
    }
    const mdlZshSelect::SelectionMaskRecord saved = m;
    ASSERT_TRUE(SaveMaskPresets());
    // Emptied between saving and loading, so that whatever comes back can only have come from the
    // settings file.
    for (int k = 0; k < 5; ++k)
        m.Lists[k] = mdlZshSelect::MaskList();
    ASSERT_TRUE(LoadMaskPresets());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(m.Lists[k].Values, saved.Lists[k].Values);
        EXPECT_EQ(m.Lists[k].Flags, saved.Lists[k].Flags);
    }
    // A count larger than the entry holds is refused, the entries before it kept.
    mdlIniFile::WriteIniValue(mdlSystemPath::SpcSettingsIniPath(), QStringLiteral("マスク設定"), QStringLiteral("2"),
                              QStringLiteral("マスク数,900,マスク番号,1"));
    EXPECT_FALSE(LoadMaskPresets());
    EXPECT_EQ(m.Lists[1].Values, saved.Lists[1].Values);
    m = kept;
}

// ---- copies ----

struct Copies : SpecialDrawing {
    // A part label standing at the angle, as the part's placement left it.
    int addLabel(const QString& g, double angle)
    {
        doc->PushAttr();
        doc->SetCurrentGroup(g);
        doc->TextPosition(4);
        doc->TextAngle(angle);
        const int label = doc->AddString(1, {300}, {200}, QStringLiteral("止水栓"));
        // The integer at offset 0 takes 2, so the mark goes in right behind it at offset 2.
        // PushAttr and PopAttr around all this keep the label's text settings from reaching
        // elements drawn later.
        doc->ElementByNo(label).SetUserAreaInt(0, 0);
        doc->ElementByNo(label).SetUserAreaStr(2, mdlZsh::PartTextMark);
        doc->SetCurrentGroup(QString());
        doc->PopAttr();
        return label;
    }
    double labelAngle(const QString& g)
    {
        for (int n : members(g))
            if (mdlZsh::IsPartText(n, doc)) {
                // Loads the element's attributes into the drawing's current settings, where
                // TextAngle can read them; the call therefore changes those settings. Without a
                // label the result is -1, which none of the expected angles equals, so a lost
                // label fails the test.
                mdlZsh::ApplyElementAttr(doc, n);
                return doc->TextAngle();
            }
        return -1;
    }
    // Copies the groups' members through the control and hands the copies to the regrouping.
    std::vector<int> copy(const QStringList& groups, double angle, bool mirror, double dx, double dy,
                          std::vector<int> extra = {})
    {
        std::vector<int> list = extra;
        for (const QString& g : groups)
            for (int n : members(g))
                list.push_back(n);
        // Must be taken before the copy: the regrouping gets it as the last element that existed
        // beforehand, which is how new elements can be told from the ones copied from.
        const int last = lastElement();
        EXPECT_TRUE(doc->EditCopy(int(list.size()), list, 0, 0, angle, 1, mirror, dx, dy));
        std::vector<int> unused, made;
        doc->GetUpdatedElmNo(doc->GetUpdatedElmNo(0, unused, made), unused, made);
        int count = int(made.size());
        // Both the count and the list are passed by reference and may shrink, because loose copies
        // on some layers are dropped. The two must still agree afterwards. A mirrored copy is
        // announced as -1, not 1.
        EXPECT_TRUE(mdlEditSpecialElm::RegroupCopiedSpecialElements(count, made, last, angle, 1, mirror ? -1 : 0, pw));
        EXPECT_EQ(count, int(made.size()));
        return made;
    }
};

TEST_F(Copies, CopiedPipeBecomesASpecialElementOfItsOwn)
{
    const QString from = pipe(0, 0, 1000, 0);
    const std::vector<int> before = members(from);
    const std::vector<int> made = copy({from}, 0, false, 0, 500);
    EXPECT_EQ(members(from), before) << "the copied-from pipe keeps its own members only";
    const QStringList pipes = groupsOfCode(100);
    ASSERT_EQ(pipes.size(), 2);
    // The order in which the groups are listed is not fixed, so the copy is whichever of the two
    // is not the original.
    const QString to = pipes[0] == from ? pipes[1] : pipes[0];
    EXPECT_TRUE(to.contains(QStringLiteral("VP")));
    std::vector<int> result = made, own = members(to);
    std::sort(result.begin(), result.end());
    std::sort(own.begin(), own.end());
    // Every element the copy made belongs to the new pipe and the pipe has no others: a copy left
    // in the old group or without a group would show here.
    EXPECT_EQ(result, own);
    short code = 0;
    PipeRecord a, b;
    ASSERT_TRUE(ReadPipeGroup(from, code, a, pw));
    ASSERT_TRUE(ReadPipeGroup(to, code, b, pw));
    EXPECT_DOUBLE_EQ(b.StartY, 500);
    EXPECT_EQ(b.PipeName, a.PipeName);
    EXPECT_DOUBLE_EQ(b.Diameter, a.Diameter);
}

TEST_F(Copies, CopiedPartAngleTakesTheRotationAndTheMirror)
{
    struct Row {
        double angle;     // of the part
        double rotation;  // of the copy
        bool mirror;
        // The rotation is added and a full turn taken off, 300 + 90 = 390 giving 30. A mirrored
        // copy takes the negative angle, so 30 becomes 330.
        double expected;
    } rows[] = {{300, 90, false, 30}, {30, 0, true, 330}, {45, 0, false, 45}};
    for (const Row& row : rows) {
        const QString from = part(0, 0, 200, QStringLiteral("止水栓"), row.angle);
        addLabel(from, row.angle);
        copy({from}, row.rotation, row.mirror, 2000, 0);
        QStringList parts = groupsOfCode(200);
        parts.removeAll(from);
        ASSERT_EQ(parts.size(), 1) << row.angle;
        short code = 0;
        PartRecord r;
        ASSERT_TRUE(ReadPartGroup(parts[0], code, r, pw)) << row.angle;
        EXPECT_NEAR(r.Angle, row.expected, 1e-9) << row.angle << " " << row.rotation;
        EXPECT_NEAR(r.X, 2000, 1e-9) << "the base point follows the copy";
        EXPECT_EQ(labelAngle(parts[0]), 0) << "the copy's label stands upright";
        EXPECT_EQ(labelAngle(from), row.angle) << "the copied-from label is left alone";
        mdlZsh::DeleteAllElements(doc);
    }
}

TEST_F(Copies, LooseCopiesAreKeptDroppedOrMovedByTheirLayer)
{
    QString name;
    bool cur, shown, f3;
    int current = 0;
    mdlZsh2::FindCurrentLayer(name, cur, shown, f3, doc, current);
    auto loose = [&](int layer) {
        const int n = doc->AddLine(0, layer, 100, layer);
        doc->ElementByNo(n).ChangeAttr(3, 0, 1, layer);
        return n;
    };
    // Three lines go in and two come out: the one on layer 5 is dropped, the one on 30 stays
    // there, and the one on 21 moves to the current layer. The checks by index rely on the copies
    // keeping the order of this list.
    const std::vector<int> made = copy({}, 0, false, 0, 1000, {loose(5), loose(30), loose(21)});
    ASSERT_EQ(made.size(), 2u);
    auto layer = [&](int n) {
        int c, t, w, l;
        double v;
        doc->ElementByNo(n).GetAttr(c, t, w, v, l);
        return l;
    };
    EXPECT_EQ(layer(made[0]), 30);
    EXPECT_EQ(layer(made[1]), current);
    EXPECT_TRUE(doc->ElementByNo(made[1]).GetGroupData().isEmpty());
}

TEST_F(Copies, PartLabelsStandUpright)
{
    const QString g = part(0, 0, 200, QStringLiteral("止水栓"), 45);
    const int label = addLabel(g, 45);

    ASSERT_TRUE(RebuildPartLabels(g, pw, true));
    int upright = 0;
    for (int n : members(g))
        if (mdlZsh::IsPartText(n, doc))
            upright = n;
    // The label is replaced, not turned, so anyone holding its old element number has to look it
    // up again. Position and text must carry over from the old label.
    ASSERT_GT(upright, 0);
    EXPECT_NE(upright, label) << "re-made";
    EXPECT_EQ(labelAngle(g), 0);
    double x = 0, y = 0;
    QString text;
    int lines = 0;
    ASSERT_TRUE(doc->ElementByNo(upright).GetTextData(lines, 0, x, y, text));
    EXPECT_DOUBLE_EQ(x, 300);
    EXPECT_DOUBLE_EQ(y, 200);
    EXPECT_EQ(text, QStringLiteral("止水栓"));
}

// ---- take-back and in-line joins ----

TEST_F(Repair, TakeBackRemovesThePlacementsNewestFirst)
{
    using mdlSelmUpkeep::DeleteSpecialElement;
    // The first argument picks the action on one list shared by all these calls: 0 empties it, 1
    // adds a group, 2 returns the count, and -1 deletes the newest group still listed. Emptying it
    // first makes the count of 2 below independent of earlier use.
    DeleteSpecialElement(0, QString(), pw);
    const QString first = part(0, 0), second = part(2000, 0);
    DeleteSpecialElement(1, first, pw);
    DeleteSpecialElement(1, second, pw);
    EXPECT_EQ(DeleteSpecialElement(2, QString(), pw), 2);
    DeleteSpecialElement(-1, QString(), pw);
    EXPECT_TRUE(exists(first));
    EXPECT_FALSE(exists(second));
    EXPECT_TRUE(members(second).empty());
    DeleteSpecialElement(-1, QString(), pw);
    EXPECT_FALSE(exists(first));
    // After two removals the list is empty, and another -1 returns 0 without touching the drawing.
    EXPECT_EQ(DeleteSpecialElement(2, QString(), pw), 0);
    EXPECT_EQ(DeleteSpecialElement(-1, QString(), pw), 0);
}

TEST_F(Repair, InLinePipesJoinUnlessASumpOrAThirdPipeStandsThere)
{
    // Two pipes meeting at (1000, 0) join only when they are in line and nothing else stands
    // there. A sump, a third pipe or a corner leaves all of them as they were, and the call still
    // returns true, so its result does not tell whether a join took place.
    struct Row {
        const char* what;
        bool sewer, sump, third, bent;
        int pipesAfter;
    } rows[] = {
        {"water in line", false, false, false, false, 1},
        {"sewer in line", true, false, false, false, 1},
        {"sewer at a sump", true, true, false, false, 2},
        {"three pipes", false, false, true, false, 3},
        {"a corner", false, false, false, true, 2},
    };
    for (const Row& row : rows) {
        const short code = row.sewer ? 300 : 100;
        mdlSystemPath::SetWorkMode(row.sewer ? mdlSystemPath::WorkSewer : mdlSystemPath::WorkWater);
        pipe(0, 0, 1000, 0, code, 0, row.sewer ? QStringLiteral("VU") : QStringLiteral("VP"));
        if (row.bent)
            pipe(1000, 0, 1000, 1000, code);
        else
            pipe(1000, 0, 2000, 0, code, 0, row.sewer ? QStringLiteral("VU") : QStringLiteral("VP"));
        if (row.third)
            pipe(1000, 0, 1000, -1000, code);
        if (row.sump)
            part(1000, 0, 400, QStringLiteral("汚水桝"));
        ASSERT_TRUE(mdlSelmUpkeep::UpdatePipesAtPoints(pw, 1, {code}, {1000}, {0})) << row.what;
        const QStringList pipes = groupsOfCode(code);
        EXPECT_EQ(pipes.size(), row.pipesAfter) << row.what;
        if (row.pipesAfter == 1) {
            short c = 0;
            PipeRecord r;
            ASSERT_TRUE(ReadPipeGroup(pipes[0], c, r, pw));
            // The joined pipe may run in either direction, so the smaller and the larger X are
            // compared instead of start and end.
            EXPECT_DOUBLE_EQ(std::min(r.StartX, r.EndX), 0) << row.what;
            EXPECT_DOUBLE_EQ(std::max(r.StartX, r.EndX), 2000) << row.what;
        }
        mdlZsh::DeleteAllElements(doc);
    }
}

TEST_F(Copies, ScreenshotAfterACopyAndAPickedPipeEnd)
{
    // Without a target path in the environment the test is skipped, since it needs a visible
    // window and exists for the picture.
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QString from = part(1000, 1000, 200, QStringLiteral("止水栓"), 30);
    addLabel(from, 30);
    const QString p = pipe(1000, 1000, 2500, 1000);
    // Turning by 90 about the origin and moving by 4000 takes the part from (1000, 1000) to (3000,
    // 1000) and the pipe's far end from (2500, 1000) to (3000, 2500), so the view area below holds
    // originals and copies alike.
    copy({from, p}, 90, false, 4000, 0);
    pw->SetViewArea(0, 0, 4500, 3000);
    // Five units off the original pipe's end at (2500, 1000) in both directions, so the pick has
    // to find the end by nearness, not by an exact hit.
    double x = 2495, y = 1005;
    short flag = 0;
    QString pipeName, partName;
    int marker = 0;
    ASSERT_TRUE(mdlZshSpecialPick::PickSpecialElementPoint(x, y, flag, 0, 0, 0, 0, 0, 0, pipeName, marker, partName,
                                                           QString()));
    PipeRecord r;
    short code = 0;
    ASSERT_TRUE(ReadPipeGroup(pipeName, code, r, pw));
    ASSERT_TRUE(mdlZshSpecialPick::DrawPipeEndArrows(r, x, y, -1, pw));
    // The event loop has to run so that the arrows are painted before the window is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
