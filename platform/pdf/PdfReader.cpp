/*
 * Reads a PDF through MuPDF, one page at a time, into a flat list of line, curve, text and image
 * objects. The calls build on each other: PDFInitialize makes the context, PDFLoadFile opens the
 * document, PDFSetCurrentPage picks a page and PDFLoadPage runs it through a device whose
 * callbacks fill Impl. Paths and images are recorded as they are drawn, while text goes on to a
 * second device and is collected afterwards, so text objects come last. The getters then find
 * objects by their index in that list. Loading and saving steps that fail leave a message for
 * PDFLastError.
 */
#include "PdfReader.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

// MuPDF reports errors by longjmp. Every fz_try body below holds plain C calls only, so no C++
// object is ever skipped over; the device and path callbacks MuPDF calls back into catch every
// C++ exception before it could cross MuPDF's C frames.

namespace pdf {

namespace {

// MuPDF's memory goes through this budget so a hostile file fails with an error instead of
// taking all the machine's memory.
struct Budget {
    // Counts the bytes asked for, without the header in front of each block.
    size_t used = 0;
    size_t cap = size_t(1) << 30;
};

// The header stores the size of its block, because capFree and capRealloc are given only the
// pointer and must know how much to take off the budget.
constexpr size_t kHead = 16;  // keeps the malloc alignment

// Null tells MuPDF that memory has run out, which it turns into an error caught by the fz_try
// blocks below. With 100 bytes left in the budget, a request for 101 is refused.
void* capMalloc(void* user, size_t n)
{
    auto* b = static_cast<Budget*>(user);
    // std::min keeps the subtraction from wrapping below zero, and the second test keeps n + kHead
    // from wrapping past SIZE_MAX.
    if (n > b->cap - std::min(b->cap, b->used) || n > SIZE_MAX - kHead)
        return nullptr;
    auto* p = static_cast<unsigned char*>(std::malloc(n + kHead));
    if (!p)
        return nullptr;
    std::memcpy(p, &n, sizeof n);
    b->used += n;
    return p + kHead;
}

void capFree(void* user, void* ptr)
{
    if (!ptr)
        return;
    auto* b = static_cast<Budget*>(user);
    auto* p = static_cast<unsigned char*>(ptr) - kHead;
    size_t n;
    std::memcpy(&n, p, sizeof n);
    b->used -= n;
    std::free(p);
}

// Follows the rules of realloc: a null pointer allocates and a size of zero frees. When it
// refuses, the old block, its stored size and the budget are left as they were.
void* capRealloc(void* user, void* ptr, size_t n)
{
    if (!ptr)
        return capMalloc(user, n);
    if (n == 0) {
        capFree(user, ptr);
        return nullptr;
    }
    auto* b = static_cast<Budget*>(user);
    auto* p = static_cast<unsigned char*>(ptr) - kHead;
    size_t old;
    std::memcpy(&old, p, sizeof old);
    // Only the growth counts against the budget: going from 100 to 150 bytes needs 50 free.
    // Shrinking is not limited.
    if (n > old && (n - old > b->cap - std::min(b->cap, b->used) || n > SIZE_MAX - kHead))
        return nullptr;
    auto* q = static_cast<unsigned char*>(std::realloc(p, n + kHead));
    if (!q)
        return nullptr;
    std::memcpy(q, &n, sizeof n);
    b->used = b->used - old + n;
    return q + kHead;
}

// Swallows MuPDF's warnings and errors, which would otherwise be printed to stderr.
void quiet(void*, const char*) {}

// Packs to 0xRRGGBB, clamping first so that a value outside 0 to 1 cannot spill into its
// neighbour. For (1, 0.5, 0) the middle part is 127.5, which rounds to 128 and gives 0xFF8000.
int packRgb(float r, float g, float b)
{
    auto c = [](float v) { return int(std::lround(std::clamp(double(v), 0.0, 1.0) * 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// Gives black when there is no colour or it cannot be converted. bad is written only after the
// jump has landed, so unlike the locals in open it needs no volatile.
int toRgb(fz_context* ctx, fz_colorspace* cs, const float* color, fz_color_params params)
{
    float rgb[3] = {0, 0, 0};
    if (!cs || !color)
        return 0;
    int bad = 0;
    fz_try(ctx)
        fz_convert_color(ctx, cs, color, fz_device_rgb(ctx), rgb, nullptr, params);
    fz_catch(ctx)
        bad = 1;
    return bad ? 0 : packRgb(rgb[0], rgb[1], rgb[2]);
}

// Besides the ASCII blanks this takes the no-break space and the full-width space U+3000. It only
// trims the ends of a line; blanks between words stay in the text.
bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000 || c == '\r' || c == '\n';
}

} // namespace

// The reference keeps the image alive after loadPage has dropped the page, so that saveImage can
// decode it later.
struct ImageRec {
    ImageObject info;
    fz_image* image = nullptr;  // kept reference, dropped with the page
};

// Objects live in one vector per type; the list of these gives them a single numbering in the
// order they were added. Item 7 may, for example, be lines[3].
struct Item {
    ObjectType type;
    int index;  // into the list of its type
};

struct Reader::Impl {
    // The context holds a pointer to this, so it must not move while ctx exists; Impl sits on the
    // heap and is never copied.
    Budget budget;
    fz_context* ctx = nullptr;
    pdf_document* doc = nullptr;
    int pageCount = 0;
    // Counts from zero; messages to the user add one.
    int current = 0;
    bool loaded = false;
    double pageW = 0, pageH = 0;
    QString error;

    std::vector<Item> items;
    std::vector<LineObject> lines;
    std::vector<BezierObject> curves;
    std::vector<TextObject> texts;
    std::vector<ImageRec> images;
    // Measured against maxPoints: path points, UTF-16 units of text, and two for an image.
    long long points = 0;
    int maxObjects = kMaxObjects;
    long long maxPoints = kMaxPoints;
    bool overflow = false;
    bool failed = false;  // a C++ error inside a callback

    // Page space to our space: y flipped about the page's top.
    double x0 = 0, y1 = 0;
    // Points at a local of loadPage while a page is running and is null otherwise, so it is tested
    // before each use.
    fz_cookie* cookie = nullptr;
    // Counters rather than flags, because masks and tiles can nest.
    int maskDepth = 0, tileDepth = 0;
    // The objects the last fill gave, so the stroke of the same path marks them instead of
    // adding them twice.
    size_t lastFillBegin = 0, lastFillEnd = 0;

    ~Impl() { terminate(); }

    // Images and the document are released through the context, so it goes last. A second call
    // finds null pointers and does nothing more.
    void terminate()
    {
        clearPage();
        if (ctx) {
            if (doc)
                fz_drop_document(ctx, &doc->super);
            fz_drop_context(ctx);
        }
        doc = nullptr;
        ctx = nullptr;
        pageCount = 0;
        current = 0;
    }

    // Empties the page but keeps the document, the chosen page, the limits and the last error. The
    // images are dropped before their list is cleared, since it holds the only pointers to them.
    void clearPage()
    {
        for (ImageRec& r : images)
            if (ctx)
                fz_drop_image(ctx, r.image);
        items.clear();
        lines.clear();
        curves.clear();
        texts.clear();
        images.clear();
        points = 0;
        overflow = false;
        failed = false;
        loaded = false;
        maskDepth = tileDepth = 0;
        lastFillBegin = lastFillEnd = 0;
    }

    bool fail(const QString& why)
    {
        error = why;
        return false;
    }

    // Asks whether one more object with this many points fits; the caller adds the points itself.
    // With 8 of 10 points used, 2 more fit and 3 do not. A refusal sticks until clearPage and also
    // tells MuPDF to stop running the page.
    bool room(long long morePoints)
    {
        if (overflow)
            return false;
        if (items.size() + 1 > size_t(maxObjects) || points + morePoints > maxPoints) {
            overflow = true;
            if (cookie)
                cookie->abort = 1;
            return false;
        }
        return true;
    }

    // Applies the drawing matrix, then moves the origin and turns y over: with y1 at 842, a y of
    // 100 becomes 742.
    void map(fz_matrix ctm, float x, float y, double& ox, double& oy) const
    {
        const fz_point p = fz_transform_point(fz_make_point(x, y), ctm);
        ox = double(p.x) - x0;
        oy = y1 - double(p.y);
    }

    bool open(const char* name);
    bool loadPage();
    void collectTexts(fz_stext_page* st);
    void addPath(fz_context* c, const fz_path* path, fz_matrix ctm, bool fill, int rgb, double width);
    void addImage(fz_context* c, fz_image* img, fz_matrix ctm);
    bool saveImage(int index, const QString& path);
};

namespace {

// One segment of a walked path, before it becomes an object.
struct Segment {
    bool curve = false;
    bool closed = false;
    std::vector<double> x, y;  // a run of straight segments, or the four curve points
};

// The state of one walk over a path. Straight lines gather in run until a move, a curve, a close
// or the end of the path flushes them into segments.
struct Walk {
    const Reader::Impl* impl;
    fz_matrix ctm;
    std::vector<Segment> segments;
    Segment run;
    double sx = 0, sy = 0, cx = 0, cy = 0;  // subpath start and current point
    // Tells walkClose whether run began at the start of its subpath or only after a curve.
    bool runFromStart = false;
    bool bad = false;
    // What the page still has room for; a path beyond it stops here rather than after it is
    // all held twice.
    long long roomObjects = 0, roomPoints = 0, usedPoints = 0;
    bool full = false;

    // Counts a segment's points against the room left. Once full is set it stays set, and addPath
    // then rejects the whole path.
    bool take(size_t n)
    {
        usedPoints += (long long)n;
        if ((long long)segments.size() + 1 > roomObjects || usedPoints > roomPoints)
            full = true;
        return !full;
    }
    // A run of fewer than two points draws nothing and is dropped, as after a move that no line
    // follows.
    void flush(bool closed)
    {
        if (run.x.size() >= 2 && take(run.x.size())) {
            run.closed = closed;
            segments.push_back(std::move(run));
        }
        run = Segment();
    }
    // A new run first takes the current point, so lines that follow a curve start where it ended.
    // A line of no length adds no point.
    void lineTo(double x, double y)
    {
        if (run.x.empty()) {
            run.x.push_back(cx);
            run.y.push_back(cy);
            runFromStart = cx == sx && cy == sy;
        }
        if (x != cx || y != cy) {
            run.x.push_back(x);
            run.y.push_back(y);
        }
        cx = x;
        cy = y;
    }
};

// MuPDF goes on calling until the path ends, so after an error or a full page the remaining calls
// return at once.
template <typename F>
void guarded(void* arg, F f)
{
    auto* w = static_cast<Walk*>(arg);
    if (w->bad || w->full)
        return;
    try {
        f(*w);
    } catch (...) {
        w->bad = true;
    }
}

void walkMove(fz_context*, void* arg, float x, float y)
{
    guarded(arg, [&](Walk& w) {
        // The pending run belongs to the previous subpath and must be stored before the start and
        // current points change.
        w.flush(false);
        w.impl->map(w.ctm, x, y, w.cx, w.cy);
        w.sx = w.cx;
        w.sy = w.cy;
    });
}

void walkLine(fz_context*, void* arg, float x, float y)
{
    guarded(arg, [&](Walk& w) {
        double px, py;
        w.impl->map(w.ctm, x, y, px, py);
        w.lineTo(px, py);
        // take sees a run only when it is flushed, so a single very long run has to be checked
        // while it grows.
        if (w.usedPoints + (long long)w.run.x.size() > w.roomPoints)
            w.full = true;
    });
}

// Stores the pending lines first to keep the drawing order. Each curve becomes a segment of its
// own, with the current point as the first of its four.
void walkCurve(fz_context*, void* arg, float x1, float y1, float x2, float y2, float x3, float y3)
{
    guarded(arg, [&](Walk& w) {
        w.flush(false);
        Segment p;
        p.curve = true;
        p.x.resize(4);
        p.y.resize(4);
        p.x[0] = w.cx;
        p.y[0] = w.cy;
        w.impl->map(w.ctm, x1, y1, p.x[1], p.y[1]);
        w.impl->map(w.ctm, x2, y2, p.x[2], p.y[2]);
        w.impl->map(w.ctm, x3, y3, p.x[3], p.y[3]);
        w.cx = p.x[3];
        w.cy = p.y[3];
        if (w.take(4))
            w.segments.push_back(std::move(p));
    });
}

void walkClose(fz_context*, void* arg)
{
    guarded(arg, [&](Walk& w) {
        // Adds the closing side when the pen is elsewhere. Move (0,0), lines to (10,0) and
        // (10,10), then close give four points, the last equal to the first, marked closed.
        if (w.cx != w.sx || w.cy != w.sy)
            w.lineTo(w.sx, w.sy);
        // Closed only when the run is the whole subpath; otherwise the closing segment is just
        // the run's last segment.
        const bool whole = w.runFromStart && w.run.x.size() >= 3;
        w.flush(whole);
        // In PDF a close leaves the current point at the start of the subpath, so lines that
        // follow without a move begin there.
        w.cx = w.sx;
        w.cy = w.sy;
    });
}

// With the last four callbacks null, MuPDF breaks rectangles and its shortened curve forms down
// into the four basic calls.
const fz_path_walker kWalker = {walkMove, walkLine, walkCurve, walkClose, nullptr, nullptr, nullptr, nullptr};

// super must stay the first member: MuPDF hands back a pointer to it, and implOf casts that
// pointer to the whole Collector.
struct Collector {
    fz_device super;
    Reader::Impl* impl;
    fz_device* text;  // the text device the text calls go on to
};

Reader::Impl* implOf(fz_device* dev) { return reinterpret_cast<Collector*>(dev)->impl; }
// True inside a mask's shape or a tile, and once the page has overflowed or failed; the drawing
// callbacks then record nothing.
bool hidden(fz_device* dev)
{
    const Reader::Impl* d = implOf(dev);
    return d->maskDepth > 0 || d->tileDepth > 0 || d->overflow || d->failed;
}

void devFillPath(fz_context* ctx, fz_device* dev, const fz_path* path, int, fz_matrix ctm, fz_colorspace* cs,
                 const float* color, float, fz_color_params params)
{
    if (hidden(dev))
        return;
    implOf(dev)->addPath(ctx, path, ctm, true, toRgb(ctx, cs, color, params), 0);
}

void devStrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* st, fz_matrix ctm,
                   fz_colorspace* cs, const float* color, float, fz_color_params params)
{
    if (hidden(dev))
        return;
    // The line width is in the units before the matrix, so it is scaled by the square root of the
    // matrix's area factor. A width of 0.5 under a doubling gives 1; scales of 2 across and 8 down
    // count as 4.
    const double width = st ? double(st->linewidth) * double(fz_matrix_expansion(ctm)) : 0.0;
    implOf(dev)->addPath(ctx, path, ctm, false, toRgb(ctx, cs, color, params), width);
}

// Hidden text must be stopped here, because collectTexts sees only finished lines and cannot tell
// where they came from.
void devFillText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_colorspace* cs,
                 const float* color, float alpha, fz_color_params params)
{
    if (!hidden(dev))
        fz_fill_text(ctx, reinterpret_cast<Collector*>(dev)->text, text, ctm, cs, color, alpha, params);
}

void devStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state* st, fz_matrix ctm,
                   fz_colorspace* cs, const float* color, float alpha, fz_color_params params)
{
    if (!hidden(dev))
        fz_stroke_text(ctx, reinterpret_cast<Collector*>(dev)->text, text, st, ctm, cs, color, alpha, params);
}

void devFillImage(fz_context* ctx, fz_device* dev, fz_image* img, fz_matrix ctm, float, fz_color_params)
{
    if (!hidden(dev))
        implOf(dev)->addImage(ctx, img, ctm);
}

void devBeginMask(fz_context*, fz_device* dev, fz_rect, int, fz_colorspace*, const float*, fz_color_params)
{
    ++implOf(dev)->maskDepth;
}

void devEndMask(fz_context*, fz_device* dev)
{
    // The mask's content is over; what follows is drawn through it.
    Reader::Impl* d = implOf(dev);
    // An end without a begin must not take the count below zero, or the next mask would bring it
    // only back to zero and its shape would be recorded.
    if (d->maskDepth > 0)
        --d->maskDepth;
}

int devBeginTile(fz_context*, fz_device* dev, fz_rect, fz_rect, float, float, fz_matrix, int)
{
    ++implOf(dev)->tileDepth;
    // Zero says the tile is not cached, so MuPDF goes on to run its content, which hidden then
    // suppresses until the tile ends.
    return 0;
}

void devEndTile(fz_context*, fz_device* dev)
{
    Reader::Impl* d = implOf(dev);
    if (d->tileDepth > 0)
        --d->tileDepth;
}

} // namespace

// Walks the whole path into segments before adding any, so a path too large for the page leaves no
// part of itself behind. A stroke that repeats the fill just before it updates those objects
// instead of adding more.
void Reader::Impl::addPath(fz_context* c, const fz_path* path, fz_matrix ctm, bool fill, int rgb, double width)
{
    try {
        Walk w{this, ctm, {}, {}, 0, 0, 0, 0, false, false};
        w.roomObjects = (long long)maxObjects - (long long)items.size();
        w.roomPoints = maxPoints - points;
        fz_walk_path(c, path, &kWalker, &w);
        // The last run has no move or close after it to store it.
        w.flush(false);
        if (w.bad) {
            failed = true;
            return;
        }
        if (w.full) {
            overflow = true;
            if (cookie)
                cookie->abort = 1;
            return;
        }
        // The first test holds only if nothing was added since the fill. If the fill gave items 5
        // to 7, the range is 5 to 8 and the stroke must have exactly three segments.
        if (!fill && lastFillEnd == items.size() && lastFillEnd - lastFillBegin == w.segments.size() &&
            !w.segments.empty()) {
            bool same = true;
            for (size_t i = 0; i < w.segments.size() && same; ++i) {
                const Item& it = items[lastFillBegin + i];
                const Segment& p = w.segments[i];
                // The coordinates are compared exactly, which works because the same path under
                // the same matrix goes through the same arithmetic.
                if (p.curve != (it.type == ObjectType::Bezier))
                    same = false;
                else if (p.curve)
                    same = std::equal(p.x.begin(), p.x.end(), curves[size_t(it.index)].x) &&
                           std::equal(p.y.begin(), p.y.end(), curves[size_t(it.index)].y);
                else
                    same = p.x == lines[size_t(it.index)].x && p.y == lines[size_t(it.index)].y;
            }
            if (same) {
                for (size_t i = lastFillBegin; i < lastFillEnd; ++i) {
                    const Item& it = items[i];
                    if (it.type == ObjectType::Bezier) {
                        curves[size_t(it.index)].stroked = true;
                        // The stroke's colour replaces the fill's, while filled stays true.
                        curves[size_t(it.index)].rgb = rgb;
                        curves[size_t(it.index)].width = width;
                    } else {
                        lines[size_t(it.index)].stroked = true;
                        lines[size_t(it.index)].rgb = rgb;
                        lines[size_t(it.index)].width = width;
                    }
                }
                // Forgets the fill, so a second stroke of the path becomes objects of its own
                // instead of overwriting the first stroke.
                lastFillBegin = lastFillEnd = 0;
                return;
            }
        }
        const size_t begin = items.size();
        for (Segment& p : w.segments) {
            if (!room((long long)p.x.size()))
                break;
            points += (long long)p.x.size();
            if (p.curve) {
                BezierObject b;
                std::copy(p.x.begin(), p.x.end(), b.x);
                std::copy(p.y.begin(), p.y.end(), b.y);
                b.filled = fill;
                b.stroked = !fill;
                b.rgb = rgb;
                b.width = width;
                curves.push_back(b);
                items.push_back({ObjectType::Bezier, int(curves.size() - 1)});
            } else {
                LineObject l;
                l.x = std::move(p.x);
                l.y = std::move(p.y);
                l.closed = p.closed;
                l.filled = fill;
                l.stroked = !fill;
                l.rgb = rgb;
                l.width = width;
                lines.push_back(std::move(l));
                items.push_back({ObjectType::Line, int(lines.size() - 1)});
            }
        }
        // After a stroke the range is empty and so matches no path that has segments.
        lastFillBegin = fill ? begin : 0;
        lastFillEnd = fill ? items.size() : 0;
    } catch (...) {
        failed = true;
        if (cookie)
            cookie->abort = 1;
    }
}

void Reader::Impl::addImage(fz_context* c, fz_image* img, fz_matrix ctm)
{
    if (!img || !room(2))
        return;
    try {
        // An image fills the unit square of its matrix. The result is the upright box around that
        // square, so a rotation is not kept.
        const fz_rect r = fz_transform_rect(fz_unit_rect, ctm);
        ImageRec rec;
        rec.info.pixelWidth = img->w;
        rec.info.pixelHeight = img->h;
        rec.info.x1 = double(r.x0) - x0;
        rec.info.x2 = double(r.x1) - x0;
        // Turning y over swaps the edges: with the page's y1 at 842, a box from 100 to 300 becomes
        // 542 to 742, and y1 stays the smaller.
        rec.info.y1 = y1 - double(r.y1);
        rec.info.y2 = y1 - double(r.y0);
        // Both lists get their space before the reference is taken, so running out of memory here
        // can neither leak the image nor leave one list longer than the other.
        images.reserve(images.size() + 1);
        items.reserve(items.size() + 1);
        rec.image = fz_keep_image(c, img);
        images.push_back(rec);
        items.push_back({ObjectType::Image, int(images.size() - 1)});
        points += 2;
        lastFillBegin = lastFillEnd = 0;
    } catch (...) {
        failed = true;
        if (cookie)
            cookie->abort = 1;
    }
}

// Makes one object from each line of text, running from its first to its last character that is
// not blank. Lines of blanks only give nothing. Position, size and colour are those of the first
// character.
void Reader::Impl::collectTexts(fz_stext_page* st)
{
    for (fz_stext_block* b = st->first_block; b; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* l = b->u.t.first_line; l; l = l->next) {
            fz_stext_char* first = nullptr;
            fz_stext_char* last = nullptr;
            for (fz_stext_char* ch = l->first_char; ch; ch = ch->next) {
                if (isBlank(ch->c))
                    continue;
                if (!first)
                    first = ch;
                last = ch;
            }
            if (!first)
                continue;
            QString s;
            for (fz_stext_char* ch = first;; ch = ch->next) {
                const char32_t c = char32_t(ch->c);
                // Leaves out control codes, lone surrogates and values beyond Unicode. A character
                // above U+FFFF becomes two UTF-16 units and counts as two points.
                if (c >= 0x20 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF))
                    s.append(QString::fromUcs4(&c, 1));
                if (ch == last)
                    break;
            }
            if (s.isEmpty() || !room(s.size()))
                continue;
            points += s.size();
            TextObject t;
            t.text = s;
            t.x = double(first->origin.x) - x0;
            t.y = y1 - double(first->origin.y);
            t.size = double(first->size);
            // The direction is given with y down, so its y is negated: text running up the page
            // has the direction (0, -1) and an angle of 90.
            t.angle = std::atan2(-double(l->dir.y), double(l->dir.x)) * 180.0 / M_PI;
            const double dx = double(last->quad.lr.x) - double(first->origin.x);
            const double dy = double(last->quad.lr.y) - double(first->origin.y);
            // Measures along the line's direction, which also suits turned text. From an origin at
            // (100, 50) to a corner at (160, 53) in direction (1, 0) the length is 60.
            t.length = std::max(0.0, dx * double(l->dir.x) + dy * double(l->dir.y));
            t.rgb = first->color & 0xFFFFFF;
            texts.push_back(std::move(t));
            items.push_back({ObjectType::Text, int(texts.size() - 1)});
        }
    }
}

bool Reader::Impl::open(const char* name)
{
    // These locals change inside fz_try and are read after a possible longjmp; without volatile
    // their values would then be undefined.
    pdf_document* volatile d = nullptr;
    volatile int pages = 0;
    volatile int locked = 0;
    volatile int bad = 0;
    volatile int repaired = 0;
    fz_try(ctx) {
        d = pdf_open_document(ctx, name);
        if (pdf_needs_password(ctx, d))
            locked = 1;
        else
            pages = pdf_count_pages(ctx, d);
        // Asked after the pages are counted, since MuPDF may also repair a file while reading its
        // objects.
        repaired = pdf_was_repaired(ctx, d);
    }
    fz_catch(ctx) {
        bad = 1;
    }
    // A file cut short is often mended into one without pages: that is damage, not an empty file.
    if (!bad && !locked && pages <= 0) {
        if (d)
            fz_drop_document(ctx, &d->super);
        return fail(repaired ? QStringLiteral("PDFファイルではないか、ファイルが壊れています。")
                             : QStringLiteral("ページがありません。"));
    }
    if (bad || locked) {
        if (d)
            fz_drop_document(ctx, &d->super);
        return fail(locked ? QStringLiteral("パスワードで保護されているため読み込めません。")
                           : QStringLiteral("PDFファイルではないか、ファイルが壊れています。"));
    }
    // doc takes the document over only on success; the failing paths above have dropped it
    // themselves.
    doc = d;
    pageCount = pages;
    current = 0;
    return true;
}

// Runs the current page into the object lists. Any failure clears them again, so a page is either
// loaded whole or not at all.
bool Reader::Impl::loadPage()
{
    clearPage();
    fz_page* volatile page = nullptr;
    fz_stext_page* volatile st = nullptr;
    fz_device* volatile sdev = nullptr;
    Collector* volatile dev = nullptr;
    fz_cookie ck;
    std::memset(&ck, 0, sizeof ck);
    cookie = &ck;
    volatile int bad = 0;
    fz_try(ctx) {
        page = fz_load_page(ctx, &doc->super, current);
        // The bounds must be known before the page runs, because map needs x0 and y1 for each
        // point.
        const fz_rect b = fz_bound_page(ctx, page);
        x0 = double(b.x0);
        y1 = double(b.y1);
        pageW = double(b.x1) - double(b.x0);
        pageH = double(b.y1) - double(b.y0);
        st = fz_new_stext_page(ctx, b);
        fz_stext_options opts;
        std::memset(&opts, 0, sizeof opts);
        sdev = fz_new_stext_device(ctx, st, &opts);
        // Callbacks that are not set stay null and MuPDF skips those calls. Clipping is among
        // them, so recorded objects keep their full extent.
        dev = fz_new_derived_device(ctx, Collector);
        dev->impl = this;
        dev->text = sdev;
        dev->super.fill_path = devFillPath;
        dev->super.stroke_path = devStrokePath;
        dev->super.fill_text = devFillText;
        dev->super.stroke_text = devStrokeText;
        dev->super.fill_image = devFillImage;
        dev->super.begin_mask = devBeginMask;
        dev->super.end_mask = devEndMask;
        dev->super.begin_tile = devBeginTile;
        dev->super.end_tile = devEndTile;
        fz_run_page(ctx, page, &dev->super, fz_identity, &ck);
        // Closing lets a device finish what it holds. The collector goes first, as it passes text
        // on to sdev.
        fz_close_device(ctx, &dev->super);
        fz_close_device(ctx, sdev);
    }
    // Runs after success and failure alike, and the drop calls accept null for whatever was not
    // made. st is left out because collectTexts still has to read it.
    fz_always(ctx) {
        fz_drop_device(ctx, dev ? &dev->super : nullptr);
        fz_drop_device(ctx, sdev);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx) {
        bad = 1;
    }
    // ck is about to go out of scope, and room must not write through a pointer to it.
    cookie = nullptr;
    if (!bad && !overflow && !failed) {
        try {
            collectTexts(st);
        } catch (...) {
            failed = true;
        }
    }
    fz_drop_stext_page(ctx, st);
    // Tested before the other errors, so that a run cut short by the limits is reported as too
    // large and not as damaged.
    if (overflow) {
        clearPage();
        return fail(QStringLiteral("図形の数が多すぎるため読み込めません。"));
    }
    // MuPDF can carry on past an error in the page and only count it in the cookie; such a page is
    // refused as well.
    if (bad || failed || ck.errors > 0) {
        clearPage();
        return fail(QStringLiteral("ページ %1 が壊れているため読み込めません。").arg(current + 1));
    }
    loaded = true;
    return true;
}

bool Reader::Impl::saveImage(int index, const QString& path)
{
    const ImageRec& r = images[size_t(index)];
    // The product is taken in long long, since 70000 by 70000 pixels would not fit an int.
    if ((long long)r.info.pixelWidth * r.info.pixelHeight > kMaxImagePixels || r.info.pixelWidth <= 0 ||
        r.info.pixelHeight <= 0)
        return fail(QStringLiteral("画像が大きすぎるため保存できません。"));
    fz_pixmap* volatile pix = nullptr;
    fz_pixmap* volatile rgb = nullptr;
    volatile int bad = 0;
    fz_try(ctx) {
        pix = fz_get_pixmap_from_image(ctx, r.image, nullptr, nullptr, nullptr, nullptr);
        // The copy below needs exactly three bytes a pixel, so grey, CMYK and images with alpha
        // are converted. In the other case a second reference is taken, so that both pointers can
        // be dropped alike at the end.
        if (fz_pixmap_colorspace(ctx, pix) != fz_device_rgb(ctx) || fz_pixmap_components(ctx, pix) != 3)
            rgb = fz_convert_pixmap(ctx, pix, fz_device_rgb(ctx), nullptr, nullptr, fz_default_color_params, 0);
        else
            rgb = fz_keep_pixmap(ctx, pix);
    }
    fz_catch(ctx) {
        bad = 1;
    }
    bool ok = false;
    if (!bad && rgb) {
        const int w = fz_pixmap_width(ctx, rgb), h = fz_pixmap_height(ctx, rgb);
        const int stride = fz_pixmap_stride(ctx, rgb);
        const unsigned char* s = fz_pixmap_samples(ctx, rgb);
        try {
            QImage img(w, h, QImage::Format_RGB888);
            if (!img.isNull() && fz_pixmap_components(ctx, rgb) == 3) {
                // Copied row by row because the strides can differ: QImage pads a row to 4 bytes,
                // so 5 pixels take 15 bytes in a row of 16.
                for (int y = 0; y < h; ++y)
                    std::memcpy(img.scanLine(y), s + size_t(y) * size_t(stride), size_t(w) * 3);
                // QSaveFile replaces the target only on commit, so a failed save leaves an
                // existing file as it was.
                QSaveFile f(path);
                ok = f.open(QIODevice::WriteOnly) && img.save(&f, "PNG") && f.commit();
                if (!ok)
                    error = QStringLiteral("画像ファイルを書き込めません。");
            } else {
                error = QStringLiteral("画像を読み込めません。");
            }
        } catch (...) {
            error = QStringLiteral("画像を読み込めません。");
        }
    } else {
        error = QStringLiteral("画像を読み込めません。");
    }
    fz_drop_pixmap(ctx, rgb);
    fz_drop_pixmap(ctx, pix);
    return ok;
}

Reader::Reader() : d_(std::make_unique<Impl>()) {}
Reader::~Reader() = default;

// Limits can be lowered but not raised above the built-in ones; zero or less becomes 1.
void Reader::setLimits(int maxObjects, long long maxPoints)
{
    d_->maxObjects = std::clamp(maxObjects, 1, kMaxObjects);
    d_->maxPoints = std::clamp(maxPoints, 1LL, kMaxPoints);
}

bool Reader::PDFInitialize()
{
    if (d_->ctx)
        return true;
    const fz_alloc_context alloc = {&d_->budget, capMalloc, capRealloc, capFree};
    // No lock functions are given, so the context may be used by only one thread at a time.
    d_->ctx = fz_new_context(&alloc, nullptr, FZ_STORE_DEFAULT);
    if (!d_->ctx)
        return d_->fail(QStringLiteral("PDF読込の準備ができません。"));
    fz_set_warning_callback(d_->ctx, quiet, nullptr);
    fz_set_error_callback(d_->ctx, quiet, nullptr);
    return true;
}

bool Reader::PDFLoadFile(const QString& path)
{
    if (!d_->ctx)
        return d_->fail(QStringLiteral("PDF読込の準備ができていません。"));
    // The old page and document go before the new path is looked at, so after a failed load no
    // document is open.
    d_->clearPage();
    if (d_->doc)
        fz_drop_document(d_->ctx, &d_->doc->super);
    d_->doc = nullptr;
    d_->pageCount = 0;
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile())
        return d_->fail(QStringLiteral("ファイルが見つかりません。"));
    if (fi.size() == 0)
        return d_->fail(QStringLiteral("ファイルが空です。"));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return d_->fail(QStringLiteral("ファイルを開けません。"));
    probe.close();
    // The bytes must outlive the call to open, which receives only a pointer into them.
    const QByteArray name = QFile::encodeName(fi.absoluteFilePath());
    return d_->open(name.constData());
}

int Reader::PDFGetPageCount() const { return d_->doc ? d_->pageCount : 0; }

bool Reader::PDFSetCurrentPage(int page)
{
    if (!d_->doc || page < 0 || page >= d_->pageCount)
        return d_->fail(QStringLiteral("ページ %1 はありません。").arg(page + 1));
    // Choosing the page already current keeps its objects; any other choice empties the list until
    // PDFLoadPage is called.
    if (page != d_->current)
        d_->clearPage();
    d_->current = page;
    return true;
}

int Reader::PDFGetCurrentPage() const { return d_->current; }

bool Reader::PDFLoadPage()
{
    if (!d_->doc || d_->current < 0 || d_->current >= d_->pageCount)
        return d_->fail(QStringLiteral("ページがありません。"));
    return d_->loadPage();
}

bool Reader::PDFGetPageSize(double& width, double& height) const
{
    // Before a page is loaded the two outputs are left untouched.
    if (!d_->loaded)
        return false;
    width = d_->pageW;
    height = d_->pageH;
    return true;
}

int Reader::PDFGetObjectCount() const { return int(d_->items.size()); }

// Gives None for an index out of range, so the getters below check the range and the type with one
// comparison.
ObjectType Reader::PDFGetObjectType(int index) const
{
    return index >= 0 && size_t(index) < d_->items.size() ? d_->items[size_t(index)].type : ObjectType::None;
}

bool Reader::PDFGetLineObject(int index, LineObject& out) const
{
    if (PDFGetObjectType(index) != ObjectType::Line)
        return false;
    out = d_->lines[size_t(d_->items[size_t(index)].index)];
    return true;
}

bool Reader::PDFGetBezierObject(int index, BezierObject& out) const
{
    if (PDFGetObjectType(index) != ObjectType::Bezier)
        return false;
    out = d_->curves[size_t(d_->items[size_t(index)].index)];
    return true;
}

bool Reader::PDFGetTextObject(int index, TextObject& out) const
{
    if (PDFGetObjectType(index) != ObjectType::Text)
        return false;
    out = d_->texts[size_t(d_->items[size_t(index)].index)];
    return true;
}

bool Reader::PDFGetImageObject(int index, ImageObject& out) const
{
    if (PDFGetObjectType(index) != ObjectType::Image)
        return false;
    out = d_->images[size_t(d_->items[size_t(index)].index)].info;
    return true;
}

// Turns the index in the common list into the position among the images that saveImage expects.
bool Reader::PDFSaveImageFile(int index, const QString& path)
{
    if (PDFGetObjectType(index) != ObjectType::Image)
        return d_->fail(QStringLiteral("画像がありません。"));
    return d_->saveImage(d_->items[size_t(index)].index, path);
}

// After this PDFInitialize is needed before another file can be loaded; the limits and the last
// error remain.
void Reader::PDFTerminate() { d_->terminate(); }

// Success does not clear the message, so it means something only right after a call that failed.
QString Reader::PDFLastError() const { return d_->error; }

} // namespace pdf
