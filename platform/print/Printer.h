#pragma once
// One printer and its job, as the print runs of the component programs drive it: the chosen
// printer or a PDF file, its paper and orientation by the stored numbers, the device figures the
// print area is computed from, and a job of pages that may change paper between pages.
//
// The canvas is in device pixels with its origin at the printable area's top-left, as a printer
// device context is; caps() gives the figures to scale by (not the canvas's own device, which
// records the pages while copies are made by repeating them).
#include "print/PaperTable.h"

#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace pprint {

// The device figures of the current paper (the printer's device capabilities).
struct DeviceCaps {
    int horzRes = 0, vertRes = 0;                  // printable area, pixels
    double horzSize = 0, vertSize = 0;             // printable area, millimetres
    int physicalWidth = 0, physicalHeight = 0;     // whole sheet, pixels
    int physicalOffsetX = 0, physicalOffsetY = 0;  // printable area from the sheet's corner, pixels
    int dpiX = 0, dpiY = 0;
};

class Printer {
public:
    // The default printer; PDF output (to no file yet) when none is installed.
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // False, and nothing changed, for a name that is not installed or while a job runs.
    bool selectPrinter(const QString& name);
    // Output to a PDF file instead of a printer (the PDF's paper list is the whole table).
    bool selectPdf(const QString& path);
    bool isPdf() const;
    QString printerName() const;  // empty for PDF output

    // The papers the current printer offers (names and numbers of the paper table where it
    // knows the size).
    QList<Paper> papers() const;
    int paperNumber() const;  // 0 when the paper has no number
    int orientation() const;  // kPortrait or kLandscape
    // False (paper unchanged) for a number the printer does not offer.
    bool setPaperNumber(int number);
    // kPortrait or kLandscape; any other number keeps the orientation.
    void setOrientation(int orientation);
    // The first paper of the printer whose name contains name, and the orientation when it is
    // above 0. False when no paper matched (the orientation is still applied). During a job the
    // change takes effect with the next newPage().
    bool setPaperByName(const QString& name, int orientation);
    int copies() const { return copies_; }
    void setCopies(int copies);

    DeviceCaps caps() const;

    // The print dialog in place of the driver's own property sheet; on OK the printer, paper,
    // orientation and copies chosen there are taken over. False when cancelled.
    bool propertiesDialog(QWidget* owner);

    // A job: beginDoc, draw on canvas(), newPage() between pages, endDoc(). False with
    // lastError() when the device cannot start or a call comes out of turn.
    bool beginDoc(const QString& title);
    bool newPage();
    bool endDoc();
    void abortDoc();
    bool printing() const { return painter_ != nullptr; }
    QPainter* canvas() { return painter_.get(); }

    QString lastError() const { return error_; }
    // The underlying printer, for what this layer does not wrap.
    QPrinter& device() { return *printer_; }

private:
    bool fail(const QString& reason);
    bool startPicture();
    bool replay();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString error_;
    int copies_ = 1;
    // Devices that do not make copies themselves (PDF) get each page drawn once per copy: the
    // pages are recorded during the job and played back at its end.
    bool recording_ = false;
    std::vector<std::pair<QPicture, QPageLayout>> pages_;
    std::unique_ptr<QPicture> picture_;
};

} // namespace pprint
