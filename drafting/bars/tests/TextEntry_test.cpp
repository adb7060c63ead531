/*
 * Checks the text history, the phrase library file and the two text dialogs that use them. The
 * history is one list shared by the whole process, so each test that touches it through the
 * fixture starts from an emptied one. The dialog tests call the dialog's methods directly and then
 * compare three places: its widgets, the shared history or library, and the events that the
 * recorder heard. Several tests read the data back through a second dialog or a fresh load, which
 * shows that it was also written to disk.
 */
#include "PanelFixture.h"
#include "frmMakeText.h"
#include "mdlPhraseLibrary.h"
#include "text/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

using mdlPhraseLibrary::TextHistory;

struct TextEntry : RunningCommand {
    void SetUp() override
    {
        RunningCommand::SetUp();
        // Cleared after the base set-up, so that entries left by an earlier test do not count
        // here.
        TextHistory().clear();
    }
};

TEST(TextHistory, KeepsFiftyAndMovesARepeatedTextToTheNewestPlace)
{
    TextHistory().clear();
    // Fills the history with t0 to t49, exactly its limit, so the next text has to push out t0 and
    // leaves t1 in front.
    for (int i = 0; i < 50; ++i)
        mdlPhraseLibrary::AddToHistory(QStringLiteral("t%1").arg(i));
    mdlPhraseLibrary::AddToHistory(QStringLiteral("abc"));
    EXPECT_EQ(TextHistory().size(), 50);
    EXPECT_EQ(TextHistory().first(), QStringLiteral("t1"));
    mdlPhraseLibrary::AddToHistory(QStringLiteral("t5"));
    // Differs from "abc" in case alone and still counts as a repeat: the old entry goes, the new
    // spelling is appended, and t5 slides from index 49 to 48.
    mdlPhraseLibrary::AddToHistory(QStringLiteral("ABC"));
    EXPECT_EQ(TextHistory().size(), 50);
    EXPECT_EQ(TextHistory().last(), QStringLiteral("ABC"));
    EXPECT_EQ(TextHistory()[48], QStringLiteral("t5"));
    EXPECT_FALSE(TextHistory().contains(QStringLiteral("abc")));
    TextHistory().clear();
}

TEST(PhraseLibrary, TwoLinePhraseIsOneKeyWithAnEscapedBreak)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/NorCmdStr.vrn";
    mdlPhraseLibrary::Library lib{{QStringLiteral("一般"), {QStringLiteral("一行目\r\n二行目"), QStringLiteral("平面図")}}};
    ASSERT_TRUE(mdlPhraseLibrary::SavePhraseLibrary(lib, path));
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(path, lines));
    // The break is stored as a backslash and an n, so a phrase of two lines stays one key on one
    // line of the file. Loading turns it back into the CR LF pair, as the comparison of Phrases
    // shows.
    EXPECT_TRUE(lines.contains(QStringLiteral("一行目\\n二行目=1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("一般=1")));
    const auto back = mdlPhraseLibrary::LoadPhraseLibrary(path);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].Phrases, lib[0].Phrases);
    EXPECT_TRUE(mdlPhraseLibrary::LoadPhraseLibrary(dir.path() + "/none.vrn").isEmpty());
}

TEST_F(TextEntry, ConfirmSendsTheTextAndCancelEndsTheCommand)
{
    run();
    frmMakeText d;
    EXPECT_FALSE(d.cmdOK->isEnabled());
    d.txtString->setPlainText(QStringLiteral("ABC"));
    EXPECT_TRUE(d.cmdOK->isEnabled());
    d.accept();
    EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("__subDlgOK__")), 1);
    EXPECT_EQ(TextHistory().last(), QStringLiteral("ABC"));
    // The dialog object is still usable after accept, and cancelling it now has to send the end
    // event, which carries the same keyword as the confirmation.
    d.reject();
    EXPECT_TRUE(d.gbCancel);
    EXPECT_EQ(Recorder::count(EvtEnd, QStringLiteral("__subDlgOK__")), 1);
}

TEST_F(TextEntry, HistoryListsNewestFirstAndDeleteWithoutAChoiceDropsTheOldest)
{
    run();
    frmMakeText d;
    for (const char* t : {"一", "二", "三"}) {
        d.txtString->setPlainText(QString::fromUtf8(t));
        d.StringRecordUpdate();
    }
    ASSERT_EQ(d.lstRecord->count(), 3);
    // The list shows the history reversed: the history holds 一, 二, 三 with the newest last, while
    // row 0 shows 三.
    EXPECT_EQ(d.lstRecord->item(0)->text(), QStringLiteral("三"));
    // Row -1 means that nothing is chosen, in which case DeleteEntry removes the front of the
    // history, here 一.
    d.lstRecord->setCurrentRow(-1);
    d.DeleteEntry();
    EXPECT_EQ(TextHistory(), (QStringList{QStringLiteral("二"), QStringLiteral("三")}));
    // The history outlives the dialog through Settings.ini.
    TextHistory().clear();
    // The shared list has just been emptied, so the two entries compared below can only come from
    // this constructor.
    frmMakeText again;
    EXPECT_EQ(TextHistory(), (QStringList{QStringLiteral("二"), QStringLiteral("三")}));
}

TEST_F(TextEntry, InsertPutsThePickAtTheCaret)
{
    run();
    frmMakeText d;
    d.txtString->setPlainText(QStringLiteral("XY"));
    d.StringRecordUpdate();
    d.chkAddText->setChecked(true);
    d.txtString->setPlainText(QStringLiteral("abcd"));
    // textCursor returns a copy, so the moved caret takes effect only once it is set back. This
    // has to follow setPlainText, which resets the caret.
    QTextCursor c = d.txtString->textCursor();
    c.setPosition(2);
    d.txtString->setTextCursor(c);
    d.PickEntry(0);
    EXPECT_EQ(d.txtString->toPlainText(), QStringLiteral("abXYcd"));
    // The caret ends behind the inserted text: 2 plus the two characters of XY.
    EXPECT_EQ(d.txtString->textCursor().position(), 4);
}

TEST_F(TextEntry, PhrasesAddOnceToTheirCategoryAndAreSaved)
{
    run();
    frmMakeText d;
    const int general = d.cmbSection->findText(QStringLiteral("一般"));
    // Rejects both -1, for a category that was not found, and row 0, which is no library category.
    // Combo row k stands for library entry k - 1, so the index used at the end stays valid.
    ASSERT_GT(general, 0);
    d.ChooseSection(general);
    const int before = d.lstRecord->count();
    d.txtString->setPlainText(QStringLiteral("新しい句"));
    d.AddPhrase();
    d.AddPhrase();   // the same again only beeps
    EXPECT_EQ(d.lstRecord->count(), before + 1);
    const auto lib = mdlPhraseLibrary::LoadPhraseLibrary();
    EXPECT_TRUE(lib[general - 1].Phrases.contains(QStringLiteral("新しい句")));
}

TEST_F(TextEntry, CategoryOfSpacesOnlyIsIgnored)
{
    frmMakeTextSet set;
    const int n = set.Library.size();
    // The text mixes full-width and ordinary spaces, and both kinds have to count as blank.
    set.txtString->setPlainText(QStringLiteral("　 　"));
    set.AddCategory();
    EXPECT_EQ(set.Library.size(), n);
    set.txtString->setPlainText(QStringLiteral("排水"));
    set.AddCategory();
    EXPECT_EQ(set.Library.size(), n + 1);
    set.reject();
    // Read from the file after reject, so cancelling this dialog does not discard the added
    // category.
    EXPECT_EQ(mdlPhraseLibrary::LoadPhraseLibrary().size(), n + 1);
}

}  // namespace
