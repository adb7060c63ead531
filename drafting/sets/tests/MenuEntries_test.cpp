/*
 * Triggers entries of the 表示 menu and looks for the dialog name or question text that proves the
 * right command started. Dialogs and messages go into one list, so a case may name either.
 */
#include "app/tests/StartedProgram.h"

#include <QMenu>
#include <QMenuBar>

namespace {

QAction* viewEntry(frmMain* w, const QString& text)
{
    for (QAction* m : w->menuBar()->actions())
        if (m->menu() && m->text().startsWith(QStringLiteral("表示")))
            for (QAction* a : m->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// The View menu starts the reference, floor copy and phase commands: each shows its dialog or
// its question (all declined here).
TEST_F(StartedDrawing, ViewMenuStartsTheDrawingSetCommands)
{
    struct Case {
        const char* entry;
        const char* dialog;   // or the question asked
    } cases[] = {
        {"他階参照", "frmSWFrmDrawPutSub"},
        {"他図面参照", "frmSWFrmDrawPutSub2"},
        {"階コピー", "frmSWFrmDrawCopy"},
        {"計画⇔完成切替", "frmHusCompChange"},
        {"計画⇒完成コピー", "申請図のコピーを行います。宜しいですか？"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        QAction* a = viewEntry(w.get(), QString::fromUtf8(k.entry));
        ASSERT_NE(a, nullptr);
        // Cleared for each entry, so a dialog seen earlier cannot satisfy a later case.
        script.clear();
        script.answer(psys::IDCANCEL);
        a->trigger();
        QStringList seen = script.dialogs();
        for (const psys::ShownMessage& m : script.shown())
            seen << m.text;
        EXPECT_TRUE(seen.contains(QString::fromUtf8(k.dialog))) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(seen.contains(QStringLiteral("コマンド未作成")));
    }
}

}  // namespace
