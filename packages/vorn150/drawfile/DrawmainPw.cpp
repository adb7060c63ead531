// Hands a drawing over to the drawing control, element by element.
#include "vorn150/element/Draw_math.h"
#include "Drawmain.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"

#include "vorn150d/PwLayerInfo.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"

#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// 180 / π, for the radian angles of the elements; the control is given degrees.
constexpr double kToDeg = 57.29577951308232;
// A full turn, 2π. Taking it off an angle leaves the direction as it was.
constexpr double kShift = 6.28318530717958;
constexpr int kLayerCount = 256;

QString controlLayerName(const QString& name)
{
    if (name == u"図面枠")
        return QStringLiteral("印刷枠レイヤ");
    if (name == u"注記層１")
        return QStringLiteral("文字列レイヤ");
    if (name == u"下書線層")
        return QStringLiteral("入力枠レイヤ");
    return name;
}

// Table lookup by stored frame type: 2 gives 4, 6 gives 2, 8 gives 7. A value outside 0 to 8 gives
// 0, so the table is not read past its ends.
int frameTypeOf(int t)
{
    static const int map[9] = {0, 1, 4, 5, 0, 0, 2, 3, 7};
    return t >= 0 && t <= 8 ? map[t] : 0;
}

// Turns the 3 by 3 grid of base points a quarter turn for vertical text: 1 becomes 3, 2 becomes 6,
// 4 becomes 2, and 5 stays. Values outside 1 to 9 come back unchanged; entry 0 is only a filler.
int verticalBasePoint(int b)
{
    static const int map[10] = {0, 3, 6, 9, 2, 5, 8, 1, 4, 7};
    return b >= 1 && b <= 9 ? map[b] : b;
}

QString withExtension(const QString& path, const QString& ext)
{
    // A dot counts as the start of an extension only after the last separator. "a.b/plan" becomes
    // "a.b/plan.drf", while "plan.sfi" becomes "plan.drf".
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > slash ? path.left(dot) : path) + ext;
}

// Carries one transfer. It holds references, so the drawing and the control must outlive it.
class Transfer {
public:
    Transfer(DRAW2& d, PwDocument& c) : D(d), C(c) {}
    bool run();

private:
    DRAW2& D;
    PwDocument& C;
    // Layer names by slot number, filled from the control at the start of run(). An empty string
    // marks a free slot.
    QString layers[kLayerCount];
    // Last text settings sent, as CSV keys: cache1 for the letters, cache2 for frame and arrow.
    // Both start empty, so the first text sends both groups.
    QString cache1, cache2;

    void layer(ELMATTR* e);
    void arc(ARC& a);
    void text(TEXTBOX& t);
    void input(TEXTBOX& f);
};

void Transfer::layer(ELMATTR* e)
{
    PART* o = e->owner ? e->owner : &D;
    const QString name = controlLayerName(o->lay(e).name);
    int n = -1;
    // Look for the name in every slot before taking a free one; a single pass could stop at a gap
    // and enter the same layer twice.
    for (int i = 0; i < kLayerCount && n < 0; ++i)
        if (layers[i] == name)
            n = i;
    for (int i = 0; i < kLayerCount && n < 0; ++i)
        if (layers[i].isEmpty())
            n = i;
    if (n < 0)
        return;
    C.SetLayerNoInfo(n, name, true, true, true);
    // Remember the name so that the next element of this layer finds the same slot.
    layers[n] = name;
}

void Transfer::arc(ARC& a)
{
    double ax = 0, ay = 0, bx = 0, by = 0;
    // Rotate the end of each half axis about the origin, then move it to the centre. With centre
    // (10, 20), X radius 5 and no rotation, the first axis ends at (15, 20).
    drotate(a.半径X, 0, a.角度, 0, 0, ax, ay);
    drotate(0, a.半径Y, a.角度, 0, 0, bx, by);
    ax += a.X;
    ay += a.Y;
    bx += a.X;
    by += a.Y;
    // The rotation is added to the start and end angles, as those are stored relative to it. A
    // start of π/2 without rotation goes out as 90 - 360 = -270 degrees.
    const double start = (a.始点角度 + a.角度 - kShift) * kToDeg;
    const double end = (a.終点角度 + a.角度 - kShift) * kToDeg;
    // Equal start and end angles mean a full circle or ellipse, not an arc of zero length.
    if (a.始点角度 == a.終点角度) {
        if (a.半径X == a.半径Y)
            C.AddCircle(a.X, a.Y, a.半径X);
        else
            C.AddEllips(a.X, a.Y, ax, ay, bx, by);
    } else if (a.半径X == a.半径Y) {
        C.AddArc2(a.X, a.Y, a.半径X, start, end);
    } else {
        C.AddEllipsArc(a.X, a.Y, ax, ay, bx, by, start, end);
    }
}

void Transfer::text(TEXTBOX& t)
{
    const double scale = D.scale;
    const int b = t.縦書 ? verticalBasePoint(t.基準点) : t.基準点;
    // Everything the first group depends on must be in this key, or a change would not reach the
    // control. The scale can stay out because it is the same for the whole drawing.
    const QVariantList g1{t.サイズ, t.幅比率, t.間隔, 1.0, t.改行幅, t.列角度 * kToDeg, t.字角度 * kToDeg,
                          t.色,    t.縦書,   b,      t.フォント};
    const QString r1 = Utild::stringformatcsv(g1, int(g1.size()) - 1);
    if (r1 != cache1) {
        cache1 = r1;
        C.TextHeight2(scale * t.サイズ);
        C.TextWidth2(scale * t.サイズ * t.幅比率);
        // The pitch shrinks with the width ratio as the letters do: pitch 2 at ratio 0.5 and scale
        // 1 gives 1.
        C.TextPitch2(scale * t.間隔 * t.幅比率);
        C.TextLinePitch2(scale * t.改行幅);
        C.TextAngle(t.列角度 * kToDeg);
        C.TextColor(t.色);
        // Frame and arrow keep the frame record's colour: the text colour is not theirs.
        C.TextArrowColor(t.frame.frameColor);
        C.TextFrameColor(t.frame.frameColor);
        C.TextDir(t.縦書);
        // Base points 1 to 9 go out as 0 to 8.
        C.TextPosition(b - 1);
        C.TextFont(t.フォント);
    }
    const TEXTATTR2& f = t.frame;
    const QVariantList g2{f.枠タイプ, double(f.arrowSize), f.frameColor, f.frameStyle, f.frameWidth,
                          double(f.frameSize), f.arrowType};
    const QString r2 = Utild::stringformatcsv(g2, int(g2.size()) - 1);
    if (r2 != cache2) {
        cache2 = r2;
        C.TextFrameType(frameTypeOf(f.枠タイプ));
        C.TextArrowSize(f.arrowSize);
        // Sent here as well as in the first group, since a new frame colour alone changes only
        // this key.
        C.TextFrameColor(f.frameColor);
        C.TextArrowColor(f.frameColor);
        C.TextArrowLnType(0);
        C.TextFrameLnType(0);
        C.TextArrowLnWidth(f.frameWidth);
        C.TextFrameLnWidth(f.frameWidth);
        C.TextArrowType(f.arrowType);
    }
    C.AddString(1, {t.X}, {t.Y}, t.文字列);
}

void Transfer::input(TEXTBOX& f)
{
    const DRECT& r = f.bounds;
    // Four corners plus the first one again, which closes the rectangle.
    const int n = C.AddPoly(5, {r.left, r.right, r.right, r.left, r.left}, {r.top, r.top, r.bottom, r.bottom, r.top});
    // Without an element number there is nothing to tag.
    if (n == 0)
        return;
    PwElement o = C.DrawElement(n);
    o.SetTag(501);
    o.SetUserAreaInt(0, 501);
    o.SetUserAreaStr(2, f.ラベル);
}

bool Transfer::run()
{
    C.SetDrawArea(0, 0, D.幅, D.高さ, 1);
    std::unique_ptr<TFormCount> progress(new TFormCount(nullptr));
    progress->setWindowTitle(QStringLiteral("sfiインポート"));
    // Must come before the first call of layer(), which searches these names. The three flags are
    // read only because the call returns them.
    for (int i = 0; i < kLayerCount; ++i) {
        bool a = false, v = false, s = false;
        pw_GetLayerNoInfo(&C, i, layers[i], a, v, s);
    }
    bool complete = true;
    const int total = D.elements.count;
    for (int k = 0; k < total; ++k) {
        ELMATTR* e = D.elements[k];
        if (!e)
            continue;
        // A true result means cancel. What was sent so far stays in the control, and the caller
        // learns of it through the false return.
        if (progress->Update(e->getdata(QStringLiteral("種類")), uint32_t(k), uint32_t(total))) {
            complete = false;
            break;
        }
        // Layer and line settings are sent before the element is added.
        layer(e);
        LINEATTR la;
        TEXTATTR1 t1;
        TEXTATTR2 t2;
        e->getattr(la, t1, t2);
        // For text these settings take the frame's colour, with a fixed type and width.
        if (e->dtype() == dtText) {
            C.LineColor(t2.frameColor);
            C.LineType(0);
            C.LineWidth(2);
        } else {
            C.LineColor(la.線色);
            C.LineType(la.線種);
            C.LineWidth(la.線太);
        }
        switch (e->種類) {
        case elmLine:
            if (auto* l = dynamic_cast<LINE*>(e))
                C.AddLine(l->sX, l->sY, l->eX, l->eY);
            break;
        case elmPolyline:
            // An empty point list is skipped; the curve case below relies on this when it calls
            // front().
            if (auto* p = dynamic_cast<POLYLINE*>(e); p && p->構成点.count > 0) {
                std::vector<double> x, y;
                for (int i = 0; i < p->構成点.count; ++i) {
                    x.push_back(p->構成点[i].x);
                    y.push_back(p->構成点[i].y);
                }
                C.AddPoly(int(x.size()), x, y);
            }
            break;
        case elmCurve:
            if (auto* p = dynamic_cast<POLYLINE*>(e); p && p->構成点.count > 0) {
                std::vector<double> x, y;
                for (int i = 0; i < p->構成点.count; ++i) {
                    const DPoint& q = p->構成点[i];
                    // Drops only neighbours that are equal: A, A, B, A becomes A, B, A. The count
                    // passed on is therefore that of x, not of the source points.
                    if (i > 0 && q == p->構成点[i - 1])
                        continue;
                    x.push_back(q.x);
                    y.push_back(q.y);
                }
                // Mode 1 is a closed curve: the first point is added again at the end.
                if (p->モード == 1) {
                    x.push_back(x.front());
                    y.push_back(y.front());
                }
                C.AddBezier(int(x.size()), x, y);
            }
            break;
        case 4:
        case 8:
        case elmArc:
        case elmArc2:
            if (auto* a = dynamic_cast<ARC*>(e))
                arc(*a);
            break;
        case elmText:
            if (auto* t = dynamic_cast<TEXTBOX*>(e))
                text(*t);
            break;
        case elmInput:
            if (auto* t = dynamic_cast<TEXTBOX*>(e))
                input(*t);
            break;
        default:
            break;   // parts, images and dimensions have no element of their own there
        }
    }
    progress->close();
    return complete;
}

} // namespace

// Returns 1 on success and 0 for a null argument, a cancel or a failed save.
int draw_save_pw(DRAW2* d, PwDocument* control, const QString& path)
{
    if (!d || !control)
        return 0;
    Transfer t(*d, *control);
    // After a cancel the control holds part of the drawing: that is not saved as the frame.
    if (!t.run())
        return 0;
    // An empty path means transfer only: the control is filled and no file is written.
    if (path.isEmpty())
        return 1;
    return PwFile::SaveFile(*control, withExtension(path, QStringLiteral(".drf"))) ? 1 : 0;
}

int draw_save_pw(DRAW2* d, Plotweaver* control, const QString& path)
{
    // A null control is passed on as a null document, which the overload above answers with 0.
    return draw_save_pw(d, control ? &control->Doc() : nullptr, path);
}

int draw_load_pw(DRAW2*, PwDocument*, const QString&)
{
    return 0;
}
