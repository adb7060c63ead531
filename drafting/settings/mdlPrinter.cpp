/*
 * Keeps one printer for the whole program together with its settings as bytes. LoadPrinterDevMode
 * fills both from the default printer, and AccessPrinterDevMode hands the bytes out or applies new
 * ones. settingsOf and applySettings are a pair and must agree on the fields, their types and
 * their order.
 */
#include "mdlPrinter.h"

#include <QDataStream>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace mdlPrinter {

namespace {
PrinterState g_state;
constexpr quint32 kMagic = 0x564F444D;   // "VODM"

QByteArray settingsOf(QPrinter& p)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // The number after the magic is the layout version; applySettings refuses any but 1, so a
    // changed field list needs a new number on both sides.
    s << kMagic << quint16(1) << p.printerName() << int(p.pageLayout().pageSize().id())
      << int(p.pageLayout().orientation()) << p.copyCount() << int(p.colorMode()) << int(p.duplex());
    return b;
}

bool applySettings(QPrinter& p, const QByteArray& b)
{
    QDataStream s(b);
    quint32 magic = 0;
    quint16 version = 0;
    QString name;
    int pageId = 0, orientation = 0, copies = 1, colour = 0, duplex = 0;
    s >> magic >> version >> name >> pageId >> orientation >> copies >> colour >> duplex;
    if (s.status() != QDataStream::Ok || magic != kMagic || version != 1 || pageId < 0 || pageId > QPageSize::LastPageSize)
        return false;
    if (!name.isEmpty())
        p.setPrinterName(name);
    p.setPageSize(QPageSize(QPageSize::PageSizeId(pageId)));
    p.setPageOrientation(orientation == int(QPageLayout::Landscape) ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Out-of-range values are pulled in rather than refused: 0 copies become 1 and 5000 become
    // 999.
    p.setCopyCount(std::clamp(copies, 1, 999));
    p.setColorMode(colour == int(QPrinter::Color) ? QPrinter::Color : QPrinter::GrayScale);
    p.setDuplex(QPrinter::DuplexMode(std::clamp(duplex, 0, 3)));
    return true;
}
} // namespace

PrinterState& State() { return g_state; }
QByteArray ReadDevMode(QPrinter& printer) { return settingsOf(printer); }

void LoadPrinterDevMode()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    g_state.Printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    g_state.DevMode = settingsOf(*g_state.Printer);
}

bool AccessPrinterDevMode(int mode, QByteArray& bytes)
{
    if (mode == 0) {
        bytes = g_state.DevMode;
        return !bytes.isEmpty();
    }
    if (mode != 1)
        return false;
    // Applying settings works without an earlier LoadPrinterDevMode.
    if (!g_state.Printer)
        g_state.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Bytes that do not read back leave the printer as it was.
    if (!applySettings(*g_state.Printer, bytes))
        return false;
    // The caller's bytes are remembered as given, not read back from the printer, so a clamped
    // value keeps its old form in them.
    g_state.DevMode = bytes;
    return true;
}

} // namespace mdlPrinter
