#pragma once
// The PDF reader: opens a file, loads one page at a time and hands out the page's drawing
// objects (lines, cubic curves, texts and images) in PDF points, y up from the page's
// lower-left corner. Every failure answers false and leaves a Japanese reason in PDFLastError();
// a damaged or hostile file never throws out of here.
#include <QString>

#include <memory>
#include <vector>

namespace pdf {

enum class ObjectType { None = 0, Line = 1, Bezier = 2, Text = 3, Image = 4 };

// A run of straight segments of one subpath. A closed run ends on its first point again.
struct LineObject {
    std::vector<double> x, y;
    bool closed = false;
    bool filled = false;   // the outline of a filled area
    bool stroked = false;  // drawn as a line (a path may be both)
    int rgb = 0;           // 0xRRGGBB of the stroke, else of the fill
    double width = 0;      // stroke width in points (0 for a fill alone)
};

// One cubic segment: start, two control points, end.
struct BezierObject {
    double x[4] = {}, y[4] = {};
    bool filled = false;
    bool stroked = false;
    int rgb = 0;
    double width = 0;
};

// One line of text as it is set on the page.
struct TextObject {
    QString text;
    double x = 0, y = 0;   // baseline start of the first character
    double size = 0;       // font size in points
    double angle = 0;      // baseline direction, degrees counter-clockwise
    double length = 0;     // along the baseline from the start to the last character's end
    int rgb = 0;
};

struct ImageObject {
    int pixelWidth = 0, pixelHeight = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // placement rectangle (lower-left, upper-right)
};

class Reader {
public:
    // A page with more objects or points than these is refused rather than exhausting memory.
    static constexpr int kMaxObjects = 2000000;
    static constexpr long long kMaxPoints = 10000000;
    // An image larger than this is not decoded.
    static constexpr long long kMaxImagePixels = 100LL * 1000 * 1000;

    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Lower limits than the ones above (tests, or callers with less room).
    void setLimits(int maxObjects, long long maxPoints);

    bool PDFInitialize();
    // Opens a file; any file open before is closed first. A file without pages is refused.
    bool PDFLoadFile(const QString& path);
    int PDFGetPageCount() const;
    // 0-based; false (current page unchanged) when out of range.
    bool PDFSetCurrentPage(int page);
    int PDFGetCurrentPage() const;
    // Reads the current page's objects, replacing those of the page before.
    bool PDFLoadPage();
    // Size of the loaded page in points.
    bool PDFGetPageSize(double& width, double& height) const;
    int PDFGetObjectCount() const;
    ObjectType PDFGetObjectType(int index) const;
    bool PDFGetLineObject(int index, LineObject& out) const;
    bool PDFGetBezierObject(int index, BezierObject& out) const;
    bool PDFGetTextObject(int index, TextObject& out) const;
    bool PDFGetImageObject(int index, ImageObject& out) const;
    // Writes the image object as a PNG file.
    bool PDFSaveImageFile(int index, const QString& path);
    void PDFTerminate();

    QString PDFLastError() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

} // namespace pdf
