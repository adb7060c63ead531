#pragma once
// The installed printers (CUPS, through Qt's printer information) as the print dialogs list them.
#include <QPrinter>
#include <QString>
#include <QStringList>

namespace pprint {

struct PrinterDetails {
    QString name;
    QString driver;   // 種類: make and model
    QString comment;  // コメント: the queue's description
    QString state;    // 状態: stateText of the queue's state; "エラー" when it cannot be read
};

// 準備完了 (idle), 印刷中 (printing), 一時停止 (stopped queue), エラー (anything else).
QString stateText(QPrinter::PrinterState state);

// In the platform's order; empty when no printer is installed.
QStringList printerNames();
// Empty when there is none.
QString defaultPrinterName();
// Details of an installed printer; state "エラー" and nothing else for a name not installed.
PrinterDetails printerDetails(const QString& name);

} // namespace pprint
