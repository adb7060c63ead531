/*
 * Reads and sets the layer and line attributes for lines a command adds. Since Apply may activate
 * another layer, CurrentLayerName has to be called before it.
 */
#include "mdlStripLine.h"

#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

namespace mdlStripLine {

QString CurrentLayerName(PwDocument* d)
{
    QString name;
    bool current = false, display = false, flag3 = false;
    int layer = 0;
    if (!d || !mdlZsh2::FindCurrentLayer(name, current, display, flag3, d, layer) || !current)
        return QString();
    return name;
}

// A name the drawing does not know, or an empty one, leaves the layers unchanged, but line type,
// colour and scale are set all the same.
void Apply(PwDocument* d, const QString& layerText, const QString& currentLayer, short lineType, short colour)
{
    if (!d)
        return;
    d->LineType(lineType);
    d->LineColor(colour);
    mdlDialogHost::ApplyLineScale(d);
    const QString name = layerText == QStringLiteral("カレント") ? currentLayer : layerText;
    int no = 0;
    bool active = false, visible = false, select = false;
    if (!name.isEmpty() && d->GetLayerNameInfo(name, no, active, visible, select))
        d->SetLayerNameInfo(name, true, visible, select);
}

// " 2.5 " gives 2.5 and "abc" gives 0. Qt also parses "inf" and "nan" successfully, which is why
// isfinite is tested too.
double NumberOr0(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

}  // namespace mdlStripLine
