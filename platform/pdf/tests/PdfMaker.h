#pragma once
// Small PDF files for tests, drawn with Qt's own PDF writer at 72 dpi: painter units are points,
// y down from the page's top.
#include <QByteArray>
#include <QFont>
#include <QPainterPath>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <vector>

namespace pdftest {

constexpr double kA4W = 595, kA4H = 842;

using PagePainter = std::function<void(QPainter&)>;

inline bool writePdf(const QString& path, const std::vector<PagePainter>& pages, double w = kA4W, double h = kA4H)
{
    QPdfWriter pdf(path);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            pdf.newPage();
        p.save();
        pages[i](p);
        p.restore();
    }
    return p.end();
}

// The shapes both reader and import tests look for: a line, a polyline, a cubic curve and one
// line of text at (100, 400).
inline void drawShapes(QPainter& p, const QString& text)
{
    p.setPen(QPen(Qt::black, 2));  // Qt writes thinner pens as filled outlines
    p.drawLine(QPointF(100, 100), QPointF(200, 100));
    const QPointF poly[] = {{100, 200}, {150, 250}, {200, 200}};
    p.drawPolyline(poly, 3);
    QPainterPath curve;
    curve.moveTo(300, 300);
    curve.cubicTo(320, 250, 380, 250, 400, 300);
    p.drawPath(curve);
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QPointF(100, 400), text);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A one-page file around a raw content stream, with a correct cross-reference table.
inline QByteArray rawPdf(const QByteArray& content, const QByteArray& trailerExtra = {},
                         const QByteArray& page = "/MediaBox [0 0 200 100]")
{
    QByteArray out = "%PDF-1.4\n";
    std::vector<qsizetype> offs;
    auto obj = [&](const QByteArray& body) {
        offs.push_back(out.size());
        out += QByteArray::number(qsizetype(offs.size())) + " 0 obj\n" + body + "\nendobj\n";
    };
    obj("<< /Type /Catalog /Pages 2 0 R >>");
    obj("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    obj("<< /Type /Page /Parent 2 0 R " + page + " /Contents 4 0 R >>");
    obj("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(qsizetype(offs.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype o : offs)
        out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(qsizetype(offs.size() + 1)) + " /Root 1 0 R " + trailerExtra +
           " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace pdftest
