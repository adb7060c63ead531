/*
 * Runs the clipboard copy (command 335) and paste (command 336) and the layer side file that
 * travels with them. A copy puts the figures on the clipboard and writes one line per layer to the
 * side file; a paste reads that file to name target layers that have no name yet. Clipboard and
 * side file outlive a single test, so the fixture clears both before each one. The last test feeds
 * hand-written lines straight to the side file reader, without a command.
 */
#include "EditFixture.h"

#include "edit/mdlClipLayerFile.h"
#include "text/TextFile.h"

#include <QFile>

namespace {

const QString kCopyTitle = QStringLiteral("クリップボードコピー");
const QString kPasteTitle = QStringLiteral("クリップボード貼り付け");

struct Clipboard : EditCommand {
    void SetUp() override
    {
        EditCommand::SetUp();
        // A side file left by an earlier test would break the check that a cancelled copy writes
        // none, and could name layers in a paste.
        QFile::remove(mdlClipLayerFile::Path());
        pw->ClipboardEmpty();
    }
    QStringList sideFile() const
    {
        QStringList lines;
        ptext::readLines(mdlClipLayerFile::Path(), lines);
        return lines;
    }
    struct Layer {
        QString name;
        bool active, visible, select;
    };
    Layer layer(int n) const
    {
        Layer l{};
        doc->GetLayerNoInfo(n, l.name, l.active, l.visible, l.select);
        return l;
    }
    // Copies the elements with the base point at (bx, by) through the command.
    void copyToClipboard(const std::vector<int>& elms, double bx, double by)
    {
        doc->ClearSelect();
        for (int no : elms)
            doc->AddSelect(no);
        start(335);
        ASSERT_TRUE(click(bx, by));
    }
    std::vector<PwElement> invisible() const
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        // Types 13 and 16 are part definitions and group records. They are never drawn, so
        // counting them would report leftovers where there are none.
        for (int i = 0; i < all.Count(); ++i)
            if (!all.Item(i).Visible() && all.Item(i).Type() != 13 && all.Item(i).Type() != 16)
                out.push_back(all.Item(i));
        return out;
    }
};

TEST_F(Clipboard, CopyPutsTheFiguresOnTheClipboardAndWritesEveryLayerBesideThem)
{
    const int a = lineOn(5, 0, 0, 100, 0);
    const int b = lineOn(8, 0, 0, 0, 50);
    // The comma in the name is deliberate: the side file separates its fields with commas and does
    // not quote them.
    ASSERT_TRUE(doc->SetLayerNoInfo(5, QStringLiteral("外構,A"), true, true, false));
    copyToClipboard({a, b}, 10, 10);
    EXPECT_TRUE(shownWith(script, QStringLiteral("クリップボードコピーが完了しました。"), kCopyTitle + QStringLiteral(" 確認")));
    EXPECT_EQ(mdlManageCommand::CurrentLevel() ? mdlManageCommand::CurrentLevel()->CommandNumber : 0, 0)
        << "the command leaves the stack after the copy";
    EXPECT_TRUE(pw->IsClipboardAvailable());

    const QStringList lines = sideFile();
    ASSERT_EQ(lines.size(), 256);
    for (int i = 0; i < 256; ++i) {
        const QStringList f = lines[i].split(',');
        ASSERT_GE(f.size(), 5) << lines[i].toStdString();
        EXPECT_EQ(f[0].toInt(), i);
        // The flags are the last three fields, counted from the end because a name may hold commas
        // and shift everything behind it.
        for (int k = int(f.size()) - 3; k < int(f.size()); ++k)
            EXPECT_TRUE(f[k] == "0" || f[k] == "1") << lines[i].toStdString();
        const Layer l = layer(i);
        // The name is whatever lies between the number and the three flags. For layer 5 the split
        // gives six fields, so mid(1, 2) joined again is "外構,A"; an unnamed layer has five fields
        // and gives an empty string.
        EXPECT_EQ(f.mid(1, f.size() - 4).join(','), l.name);
        EXPECT_EQ(f[f.size() - 2] == "1", l.visible);
        EXPECT_EQ(f[f.size() - 1] == "1", l.select);
    }
    EXPECT_EQ(lines[5], QStringLiteral("5,外構,A,1,1,0"));
}

TEST_F(Clipboard, CopyWithoutFiguresOrEndedAtTheBasePointCopiesNothing)
{
    start(335);
    EXPECT_EQ(guidance(), QStringLiteral("クリップボードコピー図形または領域1点目を指定してください"));
    ASSERT_TRUE(escape());
    const int a = lineOn(0, 0, 0, 100, 0);
    doc->AddSelect(a);
    start(335);
    EXPECT_EQ(guidance(), QStringLiteral("基準点を指定してください")) << "figures chosen before: the first click is the base";
    EXPECT_FALSE(rightClick(5, 5)) << "a right click at the base point does nothing";
    EXPECT_TRUE(escape());
    EXPECT_FALSE(pw->IsClipboardAvailable());
    EXPECT_FALSE(QFile::exists(mdlClipLayerFile::Path()));
}

TEST_F(Clipboard, PasteCopiesAtEveryClickNamesOnlyUnnamedLayersAndLeavesNothingHidden)
{
    const int a = lineOn(37, 0, 0, 10, 0);
    const int b = lineOn(38, 0, 0, 0, 20);
    const int c = lineOn(7, 0, 0, 5, 5);  // a plain line on a piping layer: copied and shown as well
    // The source drawing's names: both layers named.
    ASSERT_TRUE(doc->SetLayerNoInfo(37, QStringLiteral("道路"), false, true, true));
    ASSERT_TRUE(doc->SetLayerNoInfo(38, QStringLiteral("建物"), false, true, true));
    copyToClipboard({a, b, c}, 0, 0);
    // The target: layer 37 keeps its own name, layer 38 has none and is hidden and locked.
    ASSERT_TRUE(doc->SetLayerNoInfo(37, QStringLiteral("既設"), false, false, true));
    // Each flag here is the opposite of what the copy wrote for layer 38 (0,1,1), so the checks at
    // the end show which flags came from the side file and which stayed.
    ASSERT_TRUE(doc->SetLayerNoInfo(38, QString(), true, false, false));
    before = lastNumber();

    start(336);
    EXPECT_EQ(guidance(), QStringLiteral("貼り付ける位置を指定してください(右ｸﾘｯｸ:終了)"));
    ASSERT_FALSE(click(100, 100));
    ASSERT_FALSE(text(QStringLiteral("_key_code_lrrev")));  // mirror and a half turn: the second copy is turned
    ASSERT_FALSE(click(200, 100));
    EXPECT_TRUE(rightClick());

    std::vector<std::pair<double, double>> ends;
    for (const PwElement& e : shown()) {
        ASSERT_EQ(e.Type(), 2);
        double x1, y1, x2, y2;
        e.GetLineData(x1, y1, x2, y2);
        ends.emplace_back(x2 - x1, y2 - y1);
        // All three source lines start at the base point (0, 0), so every copy must start at a
        // clicked x, whether it was turned or not.
        EXPECT_TRUE(x1 == 100 || x1 == 200);
    }
    // Three lines at two clicks make six; the sources are not among them.
    EXPECT_EQ(ends.size(), 6u);
    EXPECT_TRUE(std::count(ends.begin(), ends.end(), std::make_pair(-10.0, 0.0)) == 1)
        << "the half-turned mirror of the second copy";
    EXPECT_TRUE(invisible().empty()) << "the hidden source goes with the command";

    const Layer seven = layer(37), eight = layer(38);
    EXPECT_EQ(seven.name, QStringLiteral("既設"));
    EXPECT_FALSE(seven.visible) << "a named layer keeps its flags";
    EXPECT_EQ(eight.name, QStringLiteral("建物"));
    // The side file holds 0 for this flag. Name, visible and select are taken over from it, active
    // is not.
    EXPECT_TRUE(eight.active) << "its own active flag";
    EXPECT_TRUE(eight.visible);
    EXPECT_TRUE(eight.select);
}

TEST_F(Clipboard, PasteWithAnEmptyClipboardSaysSoAndEnds)
{
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(336));
    EXPECT_TRUE(shownWith(script, QStringLiteral("クリップボードにデータがありません。"), kPasteTitle + QStringLiteral(" 不正")));
}

TEST_F(Clipboard, SideFileLinesThatCannotBeReadAreSkipped)
{
    // In order: too few fields, a number that is not one, a layer beyond 255, an empty name, a
    // good line whose name holds a comma, the empty line that ends reading, and a good line after
    // it. Only layer 6 may change.
    ASSERT_TRUE(ptext::writeLines(mdlClipLayerFile::Path(),
                                  {QStringLiteral("3,短い,1"), QStringLiteral("x,非数,1,1,1"),
                                   QStringLiteral("300,範囲外,1,1,1"), QStringLiteral("4,,1,1,1"),
                                   QStringLiteral("6,区画,北,0,1,0"), QString(), QStringLiteral("10,空行の後,1,1,1")}));
    // The layers must be unnamed, or the reader would pass them over whatever their line says.
    // Select starts as true, so the false found on layer 6 afterwards can only come from its line.
    for (int n : {3, 4, 6, 10})
        ASSERT_TRUE(doc->SetLayerNoInfo(n, QString(), false, true, true));
    mdlClipLayerFile::NameUnnamedLayers(*doc);
    EXPECT_EQ(layer(3).name, QString());
    EXPECT_EQ(layer(4).name, QString());
    EXPECT_EQ(layer(6).name, QStringLiteral("区画,北"));
    EXPECT_TRUE(layer(6).visible);
    EXPECT_FALSE(layer(6).select);
    EXPECT_EQ(layer(10).name, QString()) << "reading stops at an empty line";
}

}  // namespace
