#pragma once
// The drafting program driven as a user drives it: toolbox buttons and menu entries are
// triggered, the mouse is pressed on the drawing at drawing points through the control's own
// mapping, keys go to the drawing control, boxes and dialogs are answered by the script.
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <functional>

struct MainRoadDriver {
    frmMain* win = nullptr;
    explicit MainRoadDriver(frmMain* window) : win(window) {}
    void showWindow()
    {
        win->resize(1280, 900);
        win->show();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    ::Plotweaver* pw() const { return win->DrawForm()->ActiveControl(); }
    PwDocument& doc() const { return pw()->Doc(); }

    // A button of the toolbar or of a toolbox, by its text.
    QAction* tool(const QString& text) const
    {
        QList<QToolBar*> bars = win->findChildren<QToolBar*>();
        for (QToolBar* bar : bars)
            for (QAction* a : bar->actions())
                if (!a->isSeparator() && a->text() == text)
                    return a;
        return nullptr;
    }
    // A menu entry by its path of texts from the menu bar ("編集", "複写").
    QAction* menuEntry(const QStringList& path) const
    {
        QList<QAction*> level = win->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& t : path) {
            found = nullptr;
            for (QAction* a : level)
                if (a->text() == t) {
                    found = a;
                    break;
                }
            if (!found)
                return nullptr;
            level = found->menu() ? found->menu()->actions() : QList<QAction*>();
        }
        return found;
    }
    // The first entry of that text anywhere in the menus.
    QAction* anyMenuEntry(const QString& text) const
    {
        std::function<QAction*(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) -> QAction* {
            for (QAction* a : list) {
                if (a->text() == text && !a->menu())
                    return a;
                if (a->menu())
                    if (QAction* in = walk(a->menu()->actions()))
                        return in;
            }
            return nullptr;
        };
        return walk(win->menuBar()->actions());
    }
    static void use(QAction* a)
    {
        ASSERT_NE(a, nullptr);
        a->trigger();
        settle();
    }
    void useTool(const QString& text) { use(tool(text)); }

    // The mouse pressed and released on the drawing at a drawing point.
    void press(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint px = pw()->toPixel(QPointF(x, y)).toPoint();
        QTest::mouseMove(pw(), px);
        QTest::mouseClick(pw(), button, Qt::NoModifier, px);
        settle();
    }
    void pressAll(std::initializer_list<std::pair<double, double>> points)
    {
        for (const auto& [x, y] : points)
            press(x, y);
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(pw(), k);
        settle();
    }
    // The drawing's own elements (not deleted), for comparing with what a later start shows.
    int liveCount() const
    {
        const PwElements all = doc().AllElements();
        int n = 0;
        for (int i = 0; i < all.Count(); ++i)
            n += !doc().IsDeleted(all.Item(i).ElmNo());
        return n;
    }
    static int runningCommand() { return mdlManageCommand::RunningCommandNumber(); }
    // The window as a picture in VORN_SCREENSHOT_DIR, when set, to be looked at.
    void screenshot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        settle();
        EXPECT_TRUE(win->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

// The started program on a fresh copy of the bundled sample project, its window shown.
struct MainRoad : StartedProgram, MainRoadDriver {
    MainRoad() : MainRoadDriver(nullptr) {}
    void SetUp() override
    {
        StartedProgram::SetUp();
        win = StartedProgram::w.get();
        showWindow();
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    // Starts the program again on the same data root, as a user does after ending it.
    void restart()
    {
        StartedProgram::start();
        win = StartedProgram::w.get();
        showWindow();
    }
};
