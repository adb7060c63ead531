#pragma once
// The remembered printer and its device settings for the print command.
#include <QByteArray>
#include <memory>

class QPrinter;

namespace mdlPrinter {

struct PrinterState {
    std::unique_ptr<QPrinter> Printer;   // null until first used
    QByteArray DevMode;                   // the device settings, as AccessPrinterDevMode hands them over
};
using PrinterDeviceContext = PrinterState;
PrinterState& State();

// Remembers the current (default) printer and reads its settings; nothing more when there is none.
void LoadPrinterDevMode();
// mode 0: a copy of the remembered settings into bytes; 1: apply bytes to the printer and remember them.
bool AccessPrinterDevMode(int mode, QByteArray& bytes);
// The device settings of a printer in the form AccessPrinterDevMode takes.
QByteArray ReadDevMode(QPrinter& printer);

} // namespace mdlPrinter
