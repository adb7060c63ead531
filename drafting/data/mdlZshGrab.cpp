/*
 * Holds the one shared grab state and builds the property text from it. The text starts with the
 * counts of grabbed elements and goes into detail when exactly one thing is grabbed. Detail for
 * pipes and parts comes from a reader callback, and the finished text is stored and handed to a
 * sink callback. The input reset and the text update call each other, with the pending-window flag
 * keeping that from going round in circles.
 */
#include "mdlZshGrab.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <QStringList>
#include <cmath>

namespace mdlZshGrab {

namespace {

SpecialLinesReader& reader()
{
    static SpecialLinesReader r;
    return r;
}
std::function<void(const QString&)>& sink()
{
    static std::function<void(const QString&)> s;
    return s;
}
QString& last()
{
    static QString t;
    return t;
}
const QString CrLf = QStringLiteral("\r\n");

// Stores the text before calling the sink, so LastPropertyText has it even when no sink is set.
void show(const QString& text)
{
    last() = text;
    if (sink())
        sink()(text);
}

// An empty name tells UpdatePropertyText to show the counts alone.
QString kindName(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("点");
    case 2: return QStringLiteral("線分");
    case 3: return QStringLiteral("円");
    case 4: return QStringLiteral("円弧");
    case 5: return QStringLiteral("折線");
    case 11: return QStringLiteral("文字列");
    case 100: case 101: return QStringLiteral("給水管");
    case 110: case 111: return QStringLiteral("樹脂配管");
    case 310: return QStringLiteral("排水管");
    case 200: return QStringLiteral("平面部品");
    case 210: return QStringLiteral("平面部品(ヘッダー)");
    case 220: return QStringLiteral("平面立上がり部品");
    case 201: return QStringLiteral("立面部品");
    case 211: return QStringLiteral("立面部品(ヘッダー)");
    case 221: return QStringLiteral("立面立上がり部品");
    default: return QString();
    }
}

// Elements sharing a group text, upper and lower case alike, count as one, and each element
// without a group counts by itself: groups "A1", "a1", "", "" give 1 + 2 = 3.
int specialCount(PwDocument& d, const std::vector<int>& elms)
{
    QStringList names;
    int loose = 0;
    for (int n : elms) {
        const QString g = d.ElementByNo(n).GetGroupData();
        if (g.isEmpty())
            ++loose;
        else if (!names.contains(g, Qt::CaseInsensitive))
            names << g;
    }
    return int(names.size()) + loose;
}

}  // namespace

GrabState& Grab()
{
    static GrabState s;
    return s;
}

void SetSpecialLinesReader(SpecialLinesReader r) { reader() = std::move(r); }
void SetPropertyTextSink(std::function<void(const QString&)> s) { sink() = std::move(s); }
QString LastPropertyText() { return last(); }

// 0.5 becomes ".50" and -0.25 becomes "-.25"; -0.001 rounds to "-0.00", is cut to "-.00" and ends
// as ".00".
QString PropertyNumber(double v)
{
    QString t = QString::number(v, 'f', 2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    if (t == QLatin1String("-.00"))
        t = QStringLiteral(".00");
    return t;
}

// With full false only the pending flag and the rubber band are reset; full also drops selection,
// grabs and input points. False only when there is no control.
bool ResetDrawingInput(::Plotweaver* control, bool full)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    GrabState& g = Grab();
    // Cleared before anything else: UpdatePropertyText calls back here while the flag is set, and
    // a full reset calls UpdatePropertyText.
    g.SelectionWindowPending = false;
    if (!c)
        return false;
    c->ResetRubber();
    if (full) {
        c->Doc().ClearSelect();
        // Both lists are emptied before UpdatePropertyText, which would otherwise describe
        // elements no longer selected.
        g.GrabbedElements.clear();
        g.GrabbedSpecialElements.clear();
        UpdatePropertyText(c);
        c->ResetGrabPoint(0);
        if (CommandLevel* lv = mdlManageCommand::CurrentLevel())
            lv->InputPoints.clear();
        g.GrabHandles.clear();
        g.CurrentGrabIndex = -1;
        g.AreaGrab.ElementNumber = 0;
    }
    return true;
}

bool UpdatePropertyText(::Plotweaver* control)
{
    GrabState& g = Grab();
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (g.SelectionWindowPending)
        ResetDrawingInput(c, false);
    const int plain = int(g.GrabbedElements.size());
    const int special = c ? specialCount(c->Doc(), g.GrabbedSpecialElements) : 0;
    const QString counts = QStringLiteral(" [選択要素数]") + CrLf + QStringLiteral(" 通常要素：") + QString::number(plain) +
                           CrLf + QStringLiteral(" 特殊要素：") + QString::number(special) + CrLf;
    // A group of special elements counts as 1, so it also gets past this test and is described by
    // its first element.
    if (plain + special != 1 || !c) {
        show(counts);
        return true;
    }
    PwDocument& d = c->Doc();
    const int elm = plain == 1 ? g.GrabbedElements.front() : g.GrabbedSpecialElements.front();
    QString text = counts + QStringLiteral("+++++++++++++++++") + CrLf + QStringLiteral(" [要素情報]");
    int kind = 0;
    short type = 0;
    mdlZsh::ElementGeometry geo;
    // Without a readable kind and record the panel falls back to the counts, and the caller gets
    // false.
    if (!mdlZsh::GetElementKind(elm, kind, &d) || !mdlZsh::GetElementAttrRecord(elm, type, geo, &d)) {
        show(counts);
        return false;
    }
    const QString name = kindName(kind);
    if (name.isEmpty()) {
        show(counts);
        return true;
    }
    QString layer;
    bool a, v, s;
    if (!d.GetLayerNoInfo(geo.Layer, layer, a, v, s))
        layer.clear();
    text += CrLf + QStringLiteral(" 要素種別：") + name + CrLf + QStringLiteral(" 作画レイヤ：") + layer + CrLf +
            QStringLiteral("-----------------");
    // Each line brings its own break in front, so the text ends without one.
    auto line = [&](const QString& label, const QString& value) { text += CrLf + label + value; };
    auto num = [&](const QString& label, double value) { line(label, PropertyNumber(value)); };
    const mdlZsh::ShapeRecord& sh = geo.Shape;
    auto lineEnds = [&]() {
        num(QStringLiteral(" 始点X："), sh.X[0]);
        num(QStringLiteral(" 始点Y："), sh.Y[0]);
        num(QStringLiteral(" 終点X："), sh.X[1]);
        num(QStringLiteral(" 終点Y："), sh.Y[1]);
    };
    // Kinds that have a name but no case here, such as 101 or 310, show only the type and layer.
    switch (kind) {
    case 1:
        num(QStringLiteral(" 基準点X："), sh.PointX);
        num(QStringLiteral(" 基準点Y："), sh.PointY);
        break;
    case 2: lineEnds(); break;
    case 5:
        line(QStringLiteral(" 構成点数："), QString::number(sh.PolyCount));
        // PolyCount is checked against both arrays, so a count larger than the stored points does
        // not read past their end.
        for (int i = 0; i < sh.PolyCount && size_t(i) < sh.PolyX.size() && size_t(i) < sh.PolyY.size(); ++i) {
            num(QStringLiteral(" %1点目X：").arg(i + 1), sh.PolyX[size_t(i)]);
            num(QStringLiteral(" %1点目Y：").arg(i + 1), sh.PolyY[size_t(i)]);
        }
        break;
    case 3: case 4:
        num(QStringLiteral(" 中心点X："), sh.CenterX);
        num(QStringLiteral(" 中心点Y："), sh.CenterY);
        num(QStringLiteral(" 半径："), sh.Radius);
        if (kind == 4) {
            num(QStringLiteral(" 始角："), sh.StartAngle);
            num(QStringLiteral(" 終角："), sh.EndAngle);
        }
        break;
    case 11:
        num(QStringLiteral(" 基準点X："), sh.PointX);
        num(QStringLiteral(" 基準点Y："), sh.PointY);
        line(QStringLiteral(" 文字内容："), sh.Text);
        break;
    case 100: case 110: case 200: case 210: {
        QString lines;
        const QString group = d.ElementByNo(elm).GetGroupData();
        // The reader gets the group text as its key. If it is unset or fails, the header built so
        // far is still shown and the result is false.
        if (!reader() || !reader()(c, group, kind, lines)) {
            show(text);
            return false;
        }
        // Appended without a break, so the reader's lines have to start with one themselves.
        text += lines;
        if (kind == 100 || kind == 110)
            lineEnds();
        break;
    }
    default: break;
    }
    show(text);
    return true;
}

}  // namespace mdlZshGrab
