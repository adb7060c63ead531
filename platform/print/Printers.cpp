/*
 * Reads the installed printers through QPrinterInfo and turns queue states into the Japanese
 * status texts. printerDetails takes its state text from stateText in both outcomes, so a missing
 * printer and a failed queue read the same.
 */
#include "Printers.h"

#include <QPrinterInfo>

namespace pprint {

QString stateText(QPrinter::PrinterState state)
{
    switch (state) {
    case QPrinter::Idle:
        return QStringLiteral("準備完了");
    case QPrinter::Active:
        return QStringLiteral("印刷中");
    case QPrinter::Aborted:
        // A stopped CUPS queue: its jobs wait until it is resumed.
        return QStringLiteral("一時停止");
    // Leaves the switch to share the final return with values not listed above.
    case QPrinter::Error:
        break;
    }
    return QStringLiteral("エラー");
}

QStringList printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

PrinterDetails printerDetails(const QString& name)
{
    PrinterDetails d;
    // Set before the lookup, so the caller gets the name back even when no such printer exists.
    d.name = name;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull()) {
        d.state = stateText(QPrinter::Error);
        return d;
    }
    d.driver = info.makeAndModel();
    d.comment = info.description();
    d.state = stateText(info.state());
    return d;
}

} // namespace pprint
