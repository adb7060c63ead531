/*
 * Builds small grouped drawings in memory and checks what the group functions of mdlZsh delete,
 * keep and name, then checks the style found for the current special attributes. The group tests
 * share a document that the fixture makes the active one, because several of the calls take no
 * document argument. The style tests pass no input either: they write CurrentSpecialAttr() and the
 * tables of Work[0], call the look-up and read the result. The document pointer and the work
 * settings are global, so setup puts them in a known form and teardown resets the pointer or puts
 * the saved record back.
 */
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <gtest/gtest.h>

using namespace mdlZsh;

namespace {

// The document is a member, so each test starts with a new one of its own. TearDown must reset the
// active pointer, since the document dies with the fixture and the pointer would dangle.
struct Groups : ::testing::Test {
    PwDocument doc;
    void SetUp() override { mdlGlobal::SetActiveDocument(&doc); }
    void TearDown() override { mdlGlobal::SetActiveDocument(nullptr); }

    // Returns the number it was given, so that drawing an element, grouping it and keeping its
    // number fit in one expression.
    int member(int elm, const QString& group)
    {
        doc.SetGroup(elm, group);
        return elm;
    }
    // A part: figure line, marker circle, a part label, a free text and the record's code.
    struct Part {
        int line, marker, label, freeText;
    };
    Part part(const QString& name)
    {
        // Marker and label carry marks in their user areas 0 and 2, while the free text gets none;
        // the deletion tests depend on that difference. With the group record, a part makes five
        // live elements.
        Part p;
        p.line = member(doc.AddLine(0, 0, 10, 0), name);
        p.marker = member(doc.AddCircle(5, 0, 0.01), name);
        doc.ElementByNo(p.marker).SetUserAreaInt(0, PartMarkerMark);
        p.label = member(doc.AddString(1, {0}, {5}, QStringLiteral("給水栓")), name);
        doc.ElementByNo(p.label).SetUserAreaStr(2, PartTextMark);
        p.freeText = member(doc.AddString(1, {0}, {-5}, QStringLiteral("メモ")), name);
        doc.GroupRecordElement(name).SetUserAreaInt(0, 200);
        return p;
    }
    bool gone(int elm) const { return doc.IsDeleted(elm) || !const_cast<PwDocument&>(doc).ElementByNo(elm).IsValid(); }
};

TEST_F(Groups, GroupWithRecordGoesInOneDeletion)
{
    const Part p = part(QStringLiteral("200_給水栓0"));
    const int rec = doc.GroupRecordElement(QStringLiteral("200_給水栓0")).ElmNo();
    // An empty name is refused with false and must leave the group whole, which is checked before
    // the real deletion.
    EXPECT_FALSE(DeleteGroupWithRecord(&doc, QString(), true));
    EXPECT_FALSE(gone(p.line));
    ASSERT_TRUE(DeleteGroupWithRecord(&doc, QStringLiteral("200_給水栓0"), true));
    for (int e : {p.line, p.marker, p.label, p.freeText, rec})
        EXPECT_TRUE(gone(e)) << e;
}

TEST_F(Groups, FreeTextsOutliveTheirGroupUntilAskedFor)
{
    const Part p = part(QStringLiteral("200_給水栓0"));
    const int plain = doc.AddString(1, {50}, {50}, QStringLiteral("別"));
    // Here an empty name returns true, unlike DeleteGroupWithRecord, which returns false for it.
    // The count of 6 is the four elements of the part, its record and the ungrouped text.
    ASSERT_TRUE(DeleteGroupElements(QString(), false, true));
    EXPECT_EQ(doc.liveCount(), 6) << "an empty name deletes nothing";

    ASSERT_TRUE(DeleteGroupElements(QStringLiteral("200_給水栓0"), false, true));
    EXPECT_TRUE(gone(p.line));
    EXPECT_TRUE(gone(p.marker));
    EXPECT_TRUE(gone(p.label));
    EXPECT_FALSE(gone(p.freeText));

    // The first pass left the free text alone; with the last argument true it goes as well. The
    // ungrouped text has to survive, so the deletion is bound to the group and not to the element
    // type alone.
    ASSERT_TRUE(DeleteGroupElements(QStringLiteral("200_給水栓0"), false, false, &doc, true));
    EXPECT_TRUE(gone(p.freeText));
    EXPECT_FALSE(gone(plain));
    // The element mask is left set to texts.
    EXPECT_TRUE(doc.PassesMask(plain));
    const int line = doc.AddLine(0, 0, 1, 1);
    EXPECT_FALSE(doc.PassesMask(line));
}

TEST_F(Groups, ElementsTakeTheirWholeSpecialElementsAlong)
{
    const int a = member(doc.AddLine(0, 0, 100, 0), QStringLiteral("100_VP0"));
    const int b = member(doc.AddLine(100, 0, 100, 100), QStringLiteral("100_VP0"));
    const int c = member(doc.AddLine(100, 100, 0, 100), QStringLiteral("100_VP0"));
    doc.GroupRecordElement(QStringLiteral("100_VP0")).SetUserAreaInt(0, 100);
    const int rec = doc.GroupRecordElement(QStringLiteral("100_VP0")).ElmNo();
    const int plain = doc.AddLine(0, 50, 10, 50);
    const int other = doc.AddLine(0, 60, 10, 60);
    // The list names two of the three grouped lines. Line c and the record must go because they
    // share the group of a and b, plain goes because it is listed itself, and other stays because
    // it is neither listed nor in the group.
    DeleteElementsWithGroups(PwElements(&doc, {a, plain, b}));
    for (int e : {a, b, c, rec, plain})
        EXPECT_TRUE(gone(e)) << e;
    EXPECT_FALSE(gone(other));
}

TEST_F(Groups, EmptyingTheDrawing)
{
    // An already empty drawing counts as success.
    EXPECT_TRUE(DeleteAllElements());
    part(QStringLiteral("200_給水栓0"));
    doc.AddLine(0, 0, 1, 1);
    doc.LineColor(7);
    EXPECT_TRUE(DeleteAllElements());
    EXPECT_EQ(doc.liveCount(), 0);
    EXPECT_EQ(doc.LineColor(), 7) << "attributes are pushed and popped";
}

TEST_F(Groups, NewGroupNameFollowsTheHighestNumber)
{
    QString name;
    ASSERT_TRUE(MakeSpecialGroupName(QStringLiteral("N"), 100, &doc, name));
    EXPECT_EQ(name, QStringLiteral("100_N0")) << "no such group yet";

    // The highest number after exactly 100_N counts, not the first gap: 0 and 2 are taken, so the
    // next is 3 although 1 is free. 100_N has no number, 200_M7 has another code and name, and the
    // X5 in 100_NX5 is not a number.
    for (const char* g : {"100_N", "100_N0", "100_N2", "200_M7", "100_NX5"})
        member(doc.AddLine(0, 0, 1, 0), QString::fromUtf8(g));
    // A mask left by earlier code must not spoil the search for the highest number.
    doc.SetElementMask(2, 1, {40});
    ASSERT_TRUE(MakeSpecialGroupName(QStringLiteral("N"), 100, &doc, name));
    EXPECT_EQ(name, QStringLiteral("100_N3"));
    const int line = doc.AddLine(0, 0, 2, 2);
    EXPECT_TRUE(doc.PassesMask(line)) << "the element mask is cleared on the way out";

    // name still holds 100_N3 here, so finding it empty shows that a refused call clears its
    // output.
    EXPECT_FALSE(MakeSpecialGroupName(QString(), 100, &doc, name));
    EXPECT_TRUE(name.isEmpty());
}

// The style look-up over the work settings of the water work kind.
struct Styles : ::testing::Test {
    mdlWorkFile::WorkRecord saved;
    void SetUp() override
    {
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        // Fixed at 13 so that an individual entry with line type 13 can stand for the default's
        // line type.
        mdlGlobal::gnSetLType() = 13;
        saved = mdlWorkFile::Current().Work[0];
        auto& w = mdlWorkFile::Current().Work[0];
        // Each default entry carries its own index as its colour.
        for (int i = 0; i < w.DefPipe.size(); ++i)
            w.DefPipe[i].Colour = i;
        // Parts start at 100, so a colour in a result names both the table and the entry: 5 is
        // pipe entry 5, 102 is part entry 2.
        for (int i = 0; i < w.DefPart.size(); ++i)
            w.DefPart[i].Colour = 100 + i;
        // With no individual entries left, the defaults alone decide unless a test adds its own.
        w.UniqPipe.clear();
        w.UniqPart.clear();
    }
    void TearDown() override
    {
        mdlWorkFile::Current().Work[0] = saved;
        mdlToolboxCatalog::Catalog(0).clear();
    }
    static SpecialAttrRecord& cur() { return CurrentSpecialAttr(); }
};

TEST_F(Styles, DefaultEntryAndLayerByCode)
{
    // The code picks the table and the other columns help to pick the entry. Code 110 with kind 1
    // gives pipe entry 1 on layer 2, and code 100 with kind 2 and hot set gives pipe entry 10 on
    // layer 6. Code 220 reads the part table: 112 is part entry 12.
    struct Row {
        short code, kind, hot, sewerKind, sump;
        short colour, layer;
    } rows[] = {
        {100, 0, 0, 0, 0, 0, 1},        {110, 1, 0, 0, 0, 1, 2},   {100, 2, 1, 0, 0, 10, 6},
        {101, 1, 0, 0, 0, 5, 1},        {200, 2, 0, 0, 0, 102, 11}, {210, 0, 0, 0, 0, 100, 12},
        {220, 0, 0, 0, 0, 112, 13},     {201, 0, 1, 0, 0, 109, 16},
    };
    for (const Row& r : rows) {
        // The record takes hot before the name and the kind, so its order differs from the columns
        // of Row.
        cur() = SpecialAttrRecord{r.code, r.hot, QString(), r.kind, 0, r.sewerKind, r.sump, 0};
        DrawAttrRecord s;
        ASSERT_TRUE(GetSpecialElementStyle(s)) << r.code;
        EXPECT_EQ(s.Color, r.colour) << r.code;
        EXPECT_EQ(s.TextColor, r.colour) << "text colour starts as the line colour";
        EXPECT_EQ(s.Layer, r.layer) << r.code;
        EXPECT_EQ(s.IndividualApplied, 0);
    }
    cur() = SpecialAttrRecord{400, 0, QString(), 0, 0, 0, 1, 0};
    DrawAttrRecord s;
    ASSERT_TRUE(GetSpecialElementStyle(s));
    EXPECT_EQ(s.Color, 124) << "sump type 1, kind 0: part entry 24";
    EXPECT_EQ(s.Layer, 19);

    // A kind, a type code and a sump type without an entry: each makes the look-up return false.
    for (const SpecialAttrRecord& bad : {SpecialAttrRecord{100, 0, QString(), 4}, SpecialAttrRecord{102, 0, QString(), 0},
                                         SpecialAttrRecord{400, 0, QString(), 0, 0, 0, 9, 0}}) {
        cur() = bad;
        EXPECT_FALSE(GetSpecialElementStyle(s)) << bad.TypeCode << " kind " << bad.Kind;
    }
}

TEST_F(Styles, IndividualEntriesOverTheDefault)
{
    // Both entries match the name without regard to case. The first is passed over for its Drawing
    // value, so the second, index 1, applies. It is merged with the default field by field: colour
    // 16 and line type 13 fall back to the default's 0 and 4, while line width 5 replaces 2.
    auto& w = mdlWorkFile::Current().Work[0];
    w.DefPipe[0].LineType = 4;
    w.DefPipe[0].LineWidth = 2;
    mdlWorkFile::DrawAttrRecord u;
    u.Name = QStringLiteral("hivp");
    u.Drawing = 1;  // elevation only: not for code 100
    u.Colour = 3;
    w.UniqPipe.push_back(u);
    u.Drawing = -1;
    u.Colour = 16;   // the default's colour
    u.LineType = 13; // gnSetLType: the default's line type
    u.LineWidth = 5;
    w.UniqPipe.push_back(u);

    cur() = SpecialAttrRecord{100, 0, QStringLiteral("HIVP"), 0};
    DrawAttrRecord s;
    ASSERT_TRUE(GetSpecialElementStyle(s));
    EXPECT_EQ(s.IndividualApplied, -1);
    EXPECT_EQ(s.Color, 0);
    EXPECT_EQ(s.LineType, 4);
    EXPECT_EQ(s.LineWidth, 5);
    EXPECT_EQ(s.Layer, 1);
    int index = -1;
    bool individual = false;
    ASSERT_TRUE(GetSpecialElementStyleIndex(index, individual));
    EXPECT_TRUE(individual);
    EXPECT_EQ(index, 1);
}

TEST_F(Styles, SpecialNameWinsOverCataloguePartName)
{
    mdlToolboxCatalog::CatalogEntry item;
    item.Name = QStringLiteral("水栓A");
    item.Option.Text[0] = QStringLiteral("横水栓");
    // This gives the look-up a second name to search by: the catalogue entry whose Name is the
    // special name supplies Option.Text[0].
    mdlToolboxCatalog::Catalog(0) = {item};
    auto& w = mdlWorkFile::Current().Work[0];
    mdlWorkFile::DrawAttrRecord byCatalogue;
    byCatalogue.Name = QStringLiteral("横水栓");
    mdlWorkFile::PartRegistrationKey(byCatalogue) = 1;
    byCatalogue.Colour = 7;
    mdlWorkFile::DrawAttrRecord byName;
    byName.Name = QStringLiteral("水栓A");
    byName.Colour = 8;
    // byCatalogue comes first in the list and still loses, so a match by special name beats the
    // list order.
    w.UniqPart = {byCatalogue, byName};

    cur() = SpecialAttrRecord{200, 0, QStringLiteral("水栓A"), 0};
    DrawAttrRecord s;
    ASSERT_TRUE(GetSpecialElementStyle(s));
    EXPECT_EQ(s.Color, 8);
    EXPECT_EQ(s.Layer, 11);

    w.UniqPart = {byCatalogue};
    ASSERT_TRUE(GetSpecialElementStyle(s));
    EXPECT_EQ(s.Color, 7) << "the catalogue part name's entry when no entry has the special name";
}

}  // namespace
