/*
 * Turns a closed polygon into an input frame by giving it a tag, user data, a colour and a layer,
 * and reads that kind back later. MakeInputFrame chains AddFrameRectangle and SetInputFrameKind,
 * while MarkInputFrame gives an existing frame its text and can draw marks along its edges.
 * Routines given no control fall back to the active one. Those that read or change an element do
 * so under Held, which puts the lock and attributes back on every return path.
 */
#include "mdlUtilFrame.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

namespace mdlUtilFrame {
namespace {

// A static inside a function is built on first use, so the source can be set before this file's
// own statics would be ready.
std::function<short()>& colourSource()
{
    static std::function<short()> s;
    return s;
}

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// DrawLock set and the attributes pushed for the routine's length.
struct Held {
    ::Plotweaver* c;
    bool was;
    // The control must not be null. The earlier lock state is remembered rather than assumed off,
    // so a caller that already holds the lock still has it afterwards.
    explicit Held(::Plotweaver* control) : c(control), was(control->DrawLock())
    {
        c->DrawLock(true);
        c->Doc().PushAttr();
    }
    ~Held()
    {
        c->Doc().PopAttr();
        c->DrawLock(was);
    }
};

constexpr int MarkColour = 28;

}  // namespace

void SetFrameColourSource(std::function<short()> source) { colourSource() = std::move(source); }

bool GetInputFrameKind(::Plotweaver* control, int element, short& kind, QString& text)
{
    text.clear();
    ::Plotweaver* c = useControl(control);
    if (!c || element == 0)
        return false;
    Held held(c);
    const PwElement e = c->Doc().ElementByNo(element);
    if (!e.IsValid())
        return false;
    // An ordinary element answers with its element type; only a polygon with one of the two frame
    // tags answers with the tag instead. On a false return kind is left as the caller had it.
    kind = short(e.Type());
    if (kind == mdlZsh::ElmPoly) {
        const int tag = e.GetTag();
        if (tag == FramePlain || tag == FrameWithText) {
            kind = short(tag);
            if (tag == FrameWithText)
                text = e.GetUserAreaStr(2);
        }
    }
    return true;
}

bool CheckInputFrameElement(int element, short& kind, QString& text, ::Plotweaver* control)
{
    // An element whose kind cannot be read is left in the drawing: nothing says it is broken.
    return GetInputFrameKind(control, element, kind, text);
}

bool AddFrameRectangle(::Plotweaver* control, const std::vector<double>& xs, const std::vector<double>& ys,
                       int& element)
{
    element = 0;
    ::Plotweaver* c = useControl(control);
    if (!c || xs.size() < 2 || ys.size() < 2)
        return false;
    Held held(c);
    // Five points, the last repeating the first to close the outline: xs 0, 10 and ys 0, 5 give
    // (0,0), (0,5), (10,5), (10,0), (0,0).
    element = c->Doc().AddPoly(5, {xs[0], xs[0], xs[1], xs[1], xs[0]}, {ys[0], ys[1], ys[1], ys[0], ys[0]});
    if (element < 0)
        element = 0;
    return element != 0;
}

bool SetInputFrameKind(::Plotweaver* control, int& element, bool& withText, QString& text)
{
    // Flag and text are brought into line for the caller too: without the flag the text is
    // emptied, and with the flag but an empty text the frame becomes a plain one.
    if (!withText)
        text.clear();
    else if (text.isEmpty())
        withText = false;
    ::Plotweaver* c = useControl(control);
    if (!c || element == 0)
        return false;
    Held held(c);
    PwDocument& d = c->Doc();
    PwElement e = d.ElementByNo(element);
    if (!e.IsValid() || e.Type() != mdlZsh::ElmPoly)
        return false;
    const short kind = withText ? FrameWithText : FramePlain;
    if (!e.SetTag(kind) || !e.SetUserAreaInt(0, kind))
        return false;
    if (withText && !e.SetUserAreaStr(2, text))
        return false;
    int colour = 0, type = 0, width = 0, layer = 0;
    double value = 0;
    e.GetAttr(colour, type, width, value, layer);
    bool active = false, visible = false, select = false;
    d.GetLayerNameInfo(FrameLayerName, layer, active, visible, select);
    // Without a colour source the frame keeps the colour it already has.
    const short frameColour = colourSource() ? colourSource()() : short(colour);
    // The control keeps the element's number on an attribute change: any number is success.
    const int now = d.AttrChange(element, frameColour, 0, 2, layer);
    if (now == 0)
        return false;
    element = now;
    return true;
}

bool MakeInputFrame(const std::vector<double>& xs, const std::vector<double>& ys, int& element,
                    ::Plotweaver* control)
{
    element = 0;
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    int made = 0;
    if (AddFrameRectangle(c, xs, ys, made)) {
        // SetInputFrameKind may write to the number it is given, so it gets a copy and made still
        // names the rectangle to delete on failure.
        int frame = made;
        bool withText = false;
        QString text;
        if (SetInputFrameKind(c, frame, withText, text)) {
            element = frame;
            return true;
        }
    }
    // A rectangle that could not be made into a frame is taken out again, and element stays 0.
    if (made != 0)
        c->Doc().Delete(1, {made});
    return false;
}

bool MarkInputFrame(int element, const QString& text, int& newElement, ::Plotweaver* control, bool noMarks)
{
    newElement = element;
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    bool withText = true;
    QString t = text;
    // A failure leaves the frame it was given: this call added nothing to take away.
    if (!SetInputFrameKind(c, newElement, withText, t))
        return false;
    if (!noMarks) {
        const PwElement e = c->Doc().ElementByNo(newElement);
        int n = 0;
        std::vector<double> x, y;
        // The first call asks for no points and only learns the count; the arrays are then sized
        // and the second call fills them. A closed rectangle of five points yields four mark
        // lines.
        if (e.GetPolyData(n, 0, x, y) && n > 1) {
            x.assign(size_t(n), 0.0);
            y.assign(size_t(n), 0.0);
            if (e.GetPolyData(n, n, x, y))
                for (int i = 0; i + 1 < n; ++i)
                    c->AddMarkLine(-1, MarkColour, 0, 3, x[size_t(i)], y[size_t(i)], x[size_t(i + 1)], y[size_t(i + 1)]);
        }
        c->MarkZOrder(1);
    }
    return true;
}

}  // namespace mdlUtilFrame
