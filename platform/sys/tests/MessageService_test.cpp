/*
 * Checks message boxes, modal dialogs, beeps, the busy cursor and pointer moves in three settings:
 * under a MessageScript, headless without one, and with a real box on screen. A script takes over
 * for as long as it lives, and the newest one wins. VORN_HEADLESS belongs to the whole process, so
 * code that removes it must put it back, or later tests would open boxes that wait for a user.
 */
#include "sys/MessageService.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

using namespace psys;

TEST(MessageService, DefaultButtons)
{
    // The default goes by position among the buttons shown: the second of yes and no is IDNO, the
    // third of yes, no and cancel is IDCANCEL.
    struct Case {
        int flags, expect;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, IDYES}, // no third button: the first
    };
    for (const Case& c : cases) EXPECT_EQ(defaultButton(c.flags), c.expect) << c.flags;
}

TEST(MessageService, ScriptAnswersInOrderAndRecords)
{
    MessageScript script;
    // Two answers are queued for three boxes, so the last box shows what happens once the queue is
    // empty.
    script.answer(IDNO).answer(IDCANCEL);
    EXPECT_EQ(MessageBox(u"上書きしますか?"_qs, u"確認"_qs, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox("b", "c", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox("c", "c", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL); // answers ran out: default
    Beep();
    const QList<ShownMessage> shown = script.shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, u"上書きしますか?"_qs);
    EXPECT_EQ(shown[0].caption, u"確認"_qs);
    EXPECT_EQ(shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown[0].answer, IDNO);
    EXPECT_EQ(script.beeps(), 1);
    {
        MessageScript inner; // the newest script answers
        inner.answer(IDYES);
        // The default here would be IDNO, so IDYES can only have come from the inner script.
        EXPECT_EQ(MessageBox("d", "c", MB_YESNO | MB_DEFBUTTON2), IDYES);
        EXPECT_EQ(inner.shown().size(), 1);
    }
    // The box shown under the inner script was not recorded by the outer one, so its count stays
    // at 3.
    EXPECT_EQ(script.shown().size(), 3);
    script.clear();
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST(MessageService, HeadlessWithoutScriptDoesNotBlock)
{
    // A precondition: without the variable the next call would open a real box and wait.
    ASSERT_TRUE(qEnvironmentVariableIsSet("VORN_HEADLESS"));
    EXPECT_EQ(MessageBox("x", "y", MB_YESNO | MB_DEFBUTTON2), IDNO);
    QDialog dlg;
    EXPECT_EQ(runModal(&dlg), QDialog::Rejected);
    EXPECT_EQ(runModal(nullptr), QDialog::Rejected);
    Beep();
    // The busy cursor is set in headless mode too, unlike boxes and dialogs, which are answered
    // without being shown.
    HourglassCursor busy;
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MessageService, DialogsGoToTheScriptHandler)
{
    MessageScript script;
    QDialog dlg;
    // The object name is what the script records for a dialog.
    dlg.setObjectName("frmSettings");
    EXPECT_EQ(runModal(&dlg), QDialog::Rejected); // no handler: cancelled
    // The handler's return value becomes both the answer of runModal and the dialog's own result.
    script.onDialog([&](QDialog* d) {
        d->setWindowTitle("filled");
        MessageBox("from inside", "c", MB_OK); // a handler may show boxes
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(runModal(&dlg), QDialog::Accepted);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.windowTitle(), "filled");
    // Both runs are listed, also the first, which had no handler and was cancelled.
    EXPECT_EQ(script.dialogs(), (QStringList{"frmSettings", "frmSettings"}));
    EXPECT_EQ(script.shown().size(), 1);
}

TEST(MessageService, HourglassNests)
{
    {
        HourglassCursor a;
        {
            HourglassCursor b;
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        }
        // Ending the inner guard takes away its own cursor only; the pointer turns normal once the
        // outer one is gone too.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// Shows a real box (headless switched off) and presses the button with the given text.
int pressOnRealBox(int flags, const QString& press, QStringList* texts, QString* title = nullptr)
{
    const QByteArray saved = qgetenv("VORN_HEADLESS");
    qunsetenv("VORN_HEADLESS");
    // MessageBox does not return until the box closes, so the press is queued beforehand and runs
    // inside the box's own event loop. The captured references stay valid because this function is
    // still waiting then.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Other top-level widgets may exist, so only a visible message box is touched.
            if (!box || !box->isVisible()) continue;
            if (title) *title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) {
                *texts << b->text();
                if (b->text() == press) b->click();
            }
            if (press.isEmpty()) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
            }
        }
    });
    const int r = MessageBox(u"本文"_qs, u"題名"_qs, flags);
    // Put back before returning, so the following tests are headless again.
    qputenv("VORN_HEADLESS", saved);
    return r;
}

} // namespace

TEST(MessageService, RealBoxHasJapaneseButtonsAndMapsThem)
{
    // Escape counts as cancel where there is such a button, and as OK when OK is the only one.
    struct Case {
        int flags;
        const char16_t* press; // empty: Escape
        int expect;
        QStringList buttons;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, u"OK", IDOK, {"OK"}},
        {MB_OKCANCEL, u"キャンセル", IDCANCEL, {"OK", u"キャンセル"_qs}},
        {MB_YESNO | MB_ICONQUESTION, u"いいえ", IDNO, {u"はい"_qs, u"いいえ"_qs}},
        {MB_YESNOCANCEL, u"はい", IDYES, {u"はい"_qs, u"いいえ"_qs, u"キャンセル"_qs}},
        {MB_YESNOCANCEL, u"", IDCANCEL, {u"はい"_qs, u"いいえ"_qs, u"キャンセル"_qs}},
        {MB_OK, u"", IDOK, {"OK"}},
    };
    for (const Case& c : cases) {
        QStringList texts;
        QString title;
        EXPECT_EQ(pressOnRealBox(c.flags, QString::fromUtf16(c.press), &texts, &title), c.expect) << c.flags;
        // The order of buttons depends on the platform's style, so both lists are sorted and only
        // the set of texts counts.
        QStringList sorted = texts, want = c.buttons;
        sorted.sort();
        want.sort();
        EXPECT_EQ(sorted, want) << c.flags;
        EXPECT_EQ(title, u"題名"_qs);
    }
}

TEST(MessageService, PointerWarpsAreRecordedUnderAScriptAndRefusedOffscreen)
{
    {
        // With a script alive the move is noted and reported as done; the same call after the
        // block is refused.
        MessageScript script;
        EXPECT_TRUE(WarpPointer({120, 340}));
        EXPECT_EQ(script.pointerWarps(), QList<QPoint>{QPoint(120, 340)});
    }
    EXPECT_FALSE(WarpPointer({1, 2})); // headless
    const QByteArray saved = qgetenv("VORN_HEADLESS");
    qunsetenv("VORN_HEADLESS");
    EXPECT_FALSE(WarpPointer({1, 2})); // the offscreen display has no pointer to move
    qputenv("VORN_HEADLESS", saved);
}
