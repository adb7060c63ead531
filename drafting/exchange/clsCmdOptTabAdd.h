#pragma once
// 770: a blank drawing tab "新規図面". 771: a tab from a print frame or a daily or weekly
// report frame, the project's next or previous drawing file, or a paper change of the current
// drawing, by the start parameter (asked when it is no mode).
#include "core/clsCommand.h"

#include <QDate>
#include <QString>

class clsCmdOptTabAdd : public clsCommand {
public:
    static constexpr int BlankNumber = 770;
    static constexpr int Number = 771;
    explicit clsCmdOptTabAdd(int number);
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override;

    // A frame holding 日報 or 週報 names its drawing after the date: 日報YYMMDD, 週報YYMMDD.
    static QString ReportName(const QString& frameName, const QDate& date);
    // The name, else the first of name(1) ... name(999) the project accepts; name(1000) unchecked.
    static QString FreeDrawingName(const QString& name);

private:
    bool run();
    int number_;
};
