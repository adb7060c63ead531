#pragma once
// The canvas of a bitmap for one drawing call: the one already open on it when a container
// draws its nested parts and texts, else a new painter for the call.

#include <QImage>
#include <QPainter>

#include <memory>

class DrawCanvas {
public:
    explicit DrawCanvas(QImage* b);
    ~DrawCanvas();
    DrawCanvas(const DrawCanvas&) = delete;
    DrawCanvas& operator=(const DrawCanvas&) = delete;
    QPainter* get() const { return painter_; }

private:
    QPainter* painter_ = nullptr;
    std::unique_ptr<QPainter> own_;
    QImage* image_ = nullptr;
};

// Colour value (0x00BBGGRR) as a Qt colour.
inline QColor draw_qcolor(unsigned long c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
