/*
 * Walks the list line by line, finds the pipe or sump group through the element number in the
 * second cell, and overwrites the record fields whose headings it knows. The first row of each
 * kind is kept as the heading row, and later rows of that kind are matched against it by position.
 * pipeRow and sumpRow both read the whole record, change it and write it back, so fields without a
 * column keep their values. ImportError from any step ends the import.
 */
#include "mdlSumpTableImport.h"

#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "mdlDrwFrameSfi.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"
#include "mdlSfiCsv.h"
#include "mdlZshSump.h"

#include <QFileInfo>

#include <cmath>

namespace mdlDrwFrame {

namespace {

struct ImportError {
    QString text;
};

// The whole cell has to be a number: an empty cell or "150A" throws, unlike in leading, which
// would give 0 and 150.
double number(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw ImportError{QStringLiteral("「%1」は数値ではありません").arg(s)};
    return v;
}

// The number at the start of the text ("150A" is 150).
double leading(const QString& s)
{
    int i = 0;
    const QString t = s.trimmed();
    while (i < t.size() && (t[i].isDigit() || t[i] == u'.' || (i == 0 && (t[i] == u'-' || t[i] == u'+'))))
        ++i;
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

short shortOf(const QString& s)
{
    // In the default rounding mode halves go to the even neighbour, so "2.5" becomes 2. The range
    // is checked on the rounded value, before the cast.
    const double v = std::nearbyint(number(s));
    if (v < -32768 || v > 32767)
        throw ImportError{QStringLiteral("「%1」は範囲外の値です").arg(s)};
    return short(v);
}

void pipeRow(::Plotweaver* control, const QString& name, const QStringList& head, const QStringList& row)
{
    short code = 0;
    mdlSelmPipe::PipeRecord p;
    if (!mdlSelmPipe::ReadPipeGroup(name, code, p, control))
        throw ImportError{QStringLiteral("管「%1」が読めません").arg(name)};
    // A row shorter than its heading row leaves the remaining fields unchanged, and headings not
    // listed here are ignored.
    for (int i = 0; i < std::min(head.size(), row.size()); ++i) {
        const QString& h = head[i];
        const QString& v = row[i];
        if (h == u"部品名")
            p.PartName = v;
        else if (h == u"口径")
            p.Diameter = number(v);
        else if (h == u"集計")
            p.TallyName = v;
        else if (h == u"路線番号")
            p.RouteNo = shortOf(v);
        else if (h == u"実延長") {
            const double len = number(v);
            // An unchanged length must not touch the flags. A new actual length clears them, and a
            // new display length below sets them; when both changed, the column further right
            // decides.
            if (len != p.ActualLength)
                p.ActualLength = len, p.DispLengthSet = 0, p.LengthFixed = 0;
        } else if (h == u"配管長さ") {
            const double len = number(v);
            if (len != p.DispLength)
                p.DispLength = len, p.DispLengthSet = 1, p.LengthFixed = 1;
        } else if (h == u"管勾配")
            p.Slope = number(v);
    }
    if (!mdlSelmPipe::WritePipeGroup(name, code, p, control))
        throw ImportError{QStringLiteral("管「%1」を書き込めません").arg(name)};
}

void sumpRow(::Plotweaver* control, const QString& name, const QStringList& head, const QStringList& row)
{
    short code = 0;
    mdlSelmPart::PartRecord s;
    if (!mdlSelmPart::ReadPartGroup(name, code, s, control))
        throw ImportError{QStringLiteral("桝「%1」が読めません").arg(name)};
    const auto& work = mdlWorkFile::Current();
    for (int i = 0; i < std::min(head.size(), row.size()); ++i) {
        const QString& h = head[i];
        const QString& v = row[i];
        if (h == u"部品名")
            s.PartName = v;
        else if (h == u"口径")
            s.Diameter = leading(v);
        else if (h == u"桝番号") {
            // A negative sewer kind keeps the old number. The number style follows the sewer kind
            // as it stands at this column, so an attribute column further left has already taken
            // effect.
            if (s.SewerKind >= 0) {
                const int style = s.SewerKind == 1 ? work.Sump.NumTypeRain : work.Sump.NumTypeFoul;
                s.SumpNo = mdlZshSump::ParseSumpNumber(short(style), v);
            }
        } else if (h == u"集計")
            s.TallyName = v;
        else if (h == u"属性") {
            // One attribute number decodes into three kinds; a fraction such as 3.5 is refused
            // before the cast could cut it to 3. The sewer kind goes into two fields that have to
            // agree.
            short kind = 0, type = 0, sewer = 0;
            const double n = number(v);
            if (n != std::floor(n) || !DecodeSumpAttr(int(n), kind, type, sewer))
                throw ImportError{QStringLiteral("属性「%1」は桝の属性ではありません").arg(v)};
            s.PutKind = kind, s.SumpKind = type, s.SewerKind = sewer, s.SumpSewerKind = sewer;
        } else if (h == u"ﾄﾗｯﾌﾟ種")
            s.TrapKind = shortOf(v);
        else if (h == u"土被り上１")
            s.CoverDepth = number(v);
        else if (h == u"管底高上１")
            s.InvertIn = number(v);
        else if (h == u"地盤高")
            s.GL = number(v);
        else if (h == u"桝深")
            s.SumpDepth = number(v);
        else if (h == u"泥だめ")
            s.MudDepth = number(v);
        else if (h == u"封水深")
            s.SealDepth = number(v);
        else if (h == u"落差１")
            s.DropStep = s.DropStep2 = number(v);
        else if (h == u"ﾄﾞﾛｯﾌﾟ落差")
            s.DropHeight = s.DropHeight2 = number(v);
    }
    // The table's depth includes the drop, the mud depth and the extra depth, and the record's
    // does not: 1000 with drop 20, mud 150 and extra 0 is stored as 830. This waits until after
    // the loop because those columns may stand in any order.
    s.SumpDepth = s.SumpDepth - s.DropStep - s.MudDepth - s.ExtraDepth;
    // For these kinds the drop is not taken off while the drain depth setting is 0, so the same
    // figures give 850.
    if (s.KindName.contains(QStringLiteral("DR")) && work.Base.DrainSumpDepth == 0)
        s.SumpDepth += s.DropStep;
    if (!mdlSelmPart::WritePartGroup(name, code, s, control))
        throw ImportError{QStringLiteral("桝「%1」を書き込めません").arg(name)};
}

}  // namespace

bool ImportSumpTableCsv(::Plotweaver* control, const QString& path)
{
    if (!control)
        return false;
    QStringList lines;
    QString err;
    // Stays 0 when the file itself cannot be read, and the message then shows 0; otherwise it
    // counts from 1.
    int lineNo = 0;
    try {
        if (!ptext::readLines(path, lines, &err))
            throw ImportError{QStringLiteral("%1 を読めません（%2）").arg(QFileInfo(path).fileName(), err)};
        QStringList pipeHead, sumpHead;
        QString name;
        for (const QString& line : lines) {
            ++lineNo;
            const QStringList row = mdlSfiCsv::SplitSfiFields(line);
            // The heading row has text in its second cell, so it looks up no element.
            bool numeric = false;
            const int elm = row.value(1).trimmed().toInt(&numeric);
            if (numeric) {
                PwElement e = control->Doc().ElementByNo(elm);
                // Rows whose element is gone or is not of type 16 are skipped without a message.
                if (!e.IsValid() || e.Type() != 16)
                    continue;
                name = e.GetGroupData();
            }
            const QString kind = row.value(0).trimmed();
            if (kind == u"1") {
                if (pipeHead.isEmpty())
                    pipeHead = row;
                else
                    pipeRow(control, name, pipeHead, row);
            } else if (kind == u"3") {
                if (sumpHead.isEmpty())
                    sumpHead = row;
                else
                    sumpRow(control, name, sumpHead, row);
            }
        }
    } catch (const ImportError& e) {
        psys::MessageBox(QStringLiteral("タグ読み込み失敗:%1\r%2\r%3").arg(lineNo).arg(QFileInfo(path).fileName(), e.text),
                         QStringLiteral("mdlDrawFrame"), psys::MB_OK | psys::MB_ICONWARNING);
        return false;
    }
    return true;
}

}  // namespace mdlDrwFrame
