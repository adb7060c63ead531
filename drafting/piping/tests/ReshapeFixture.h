#pragma once
// The started program's drawing with pipes laid as the pipe commands leave them, and the pipe
// stretch and move commands driven as a user drives them.
#include "bars/frmDrawPaint.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/mdlDialogHost.h"
#include "piping/mdlPipeReshape.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"
#include "special/tests/SpecialDrawing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <tuple>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

struct ReshapeCommand : SpecialDrawing {
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        savedSystem = mdlSystemFile::System();
        savedValues = mdlSystemSettings::Values();
        mdlSystemFile::System().AngleMode = 0;
        mdlSystemFile::System().BaseAngle = 0;
        mdlSystemSettings::Values().SnapSwitch = 0;
        mdlSystemSettings::Values().AddSel = 0;
    }
    void TearDown() override
    {
        mdlPipeReshape::ControlFaultHook() = nullptr;
        mdlManageCommand::CancelAllCommands();
        mdlSystemFile::System() = savedSystem;
        mdlSystemSettings::Values() = savedValues;
        SpecialDrawing::TearDown();
    }
    mdlSystemFile::SystemSettings savedSystem;
    mdlSystemSettings::SystemSettingsValues savedValues;

    void start(int number) { ASSERT_FALSE(mdlManageCommand::ExecuteCommand(number)); }
    static bool click(double x, double y, short role = 1)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, ButtonTable::Get(role), x, y);
    }
    static bool rightClick(double x = 0, double y = 0) { return click(x, y, 3); }
    static bool value(double v) { return mdlManageCommand::SendEventAction(EvtValue, QString(), v, 0, 0, 0); }
    static bool restartKey() { return mdlManageCommand::SendEventAction(EvtText, QStringLiteral("119"), 0, 0, 0, 0); }
    static bool escape() { return mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0); }
    static bool middleClick(double x, double y) { return click(x, y, 2); }
    static bool move(double x, double y) { return mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); }
    // The real cursor over a drawing point, as the control reads it, and the command told.
    void hover(double x, double y)
    {
        const QPointF px = pw->toPixel(QPointF(x, y));
        QMouseEvent e(QEvent::MouseMove, px, pw->mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pw, &e);
        move(x, y);
    }
    static QString guidance()
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? lv->Guidance : QString();
    }

    // The option strip's two boxes: 同時複数選択 and 配管角度無効.
    static void strip(bool multiple, bool angleFree)
    {
        auto* bar = qobject_cast<frmDrawStretch*>(mdlDialogHost::CurrentOptionStrip());
        ASSERT_TRUE(bar);
        bar->ckStretchSelect->setChecked(multiple);
        bar->ckStretchNoAngSet->setChecked(angleFree);
    }
    bool failureShownFor(const QString& title) const
    {
        return shownWith(script, title + QStringLiteral("に失敗しました。"), title + QStringLiteral(" 不正"));
    }
    struct Seg {
        double x0, y0, x1, y1;
    };
    // The pipe's axis as it stands now.
    Seg axis(const QString& group)
    {
        int no = 0;
        Seg s{};
        if (mdlSelmPipe::GetPipeAxisElement(group, no, pw))
            doc->ElementByNo(no).GetLineData(s.x0, s.y0, s.x1, s.y1);
        return s;
    }
    // Every live element with its kind, group and extent, and every special record's base point:
    // equal snapshots mean nothing was left changed.
    using Entry = std::tuple<int, int, QString, double, double, double, double>;
    std::vector<Entry> snapshot()
    {
        std::vector<Entry> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (doc->IsDeleted(e.ElmNo()))
                continue;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (e.Type() == mdlZsh::ElmGroupRecord) {
                mdlSelmPart::RiserRecord r;
                mdlSelmPart::PartRecord p;
                short code = 0;
                const int kind = e.GetUserAreaInt(0);
                if (mdlPipeReshape::IsRiserCode(kind) && mdlSelmPart::ReadPartPlacement(e.GetGroupData(), code, r, pw))
                    x1 = r.X, y1 = r.Y;
                if (mdlPipeReshape::IsPartCode(kind) && mdlSelmPart::ReadPartGroup(e.GetGroupData(), code, p, pw))
                    x2 = p.X, y2 = p.Y;
            } else {
                e.GetExtent(x1, y1, x2, y2);
            }
            out.emplace_back(e.ElmNo(), e.Type(), e.GetGroupData(), x1, y1, x2, y2);
        }
        return out;
    }
};
