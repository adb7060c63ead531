#include "mdlDrwFrameOutput.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "mdlCsvNomalElm.h"
#include "mdlSelmPart.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlErrorLog.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace mdlDrwFrame {

namespace {

const QString kTitle = QStringLiteral("mdlDrawFrame");
const QString kCrLf = QStringLiteral("\r\n");

std::function<QString(Plotweaver*)>& tagReader()
{
    static std::function<QString(Plotweaver*)> reader;
    return reader;
}

QString plain(double v) { return mdlNumber::PlainNumberText(v); }

// The attribute lines written last, kept for one file.
mdlCsvNomalElm::CsvElmState& csvState()
{
    static mdlCsvNomalElm::CsvElmState state;
    return state;
}

// "###0.0###": at least one decimal, at most four.
QString scaleText(double v)
{
    QString s = QString::number(v + 0.0, 'f', 4);
    while (s.endsWith(u'0') && s.indexOf(u'.') < s.size() - 2)
        s.chop(1);
    return s == QStringLiteral("-0.0") ? QStringLiteral("0.0") : s;
}

struct Column {
    QString header;
    std::function<QVariant(const OutputRecord&)> value;
};

QVariant text(const QString& s) { return QVariant(s); }

// Every table writer: the header line, then a line per record, each record taking its index.
void writeTable(QVector<OutputRecord>& list, const QVector<Column>& columns, const LineWriter& file, int& lineIndex)
{
    if (list.isEmpty())
        return;
    for (int row = -1; row < list.size(); ++row) {
        QStringList cells;
        if (row >= 0)
            list[row].LineIndex = lineIndex;
        for (const Column& c : columns)
            cells << FormatTagValue(row, c.header, row < 0 ? QVariant() : c.value(list[row]));
        file(JoinTagValues(cells));
        ++lineIndex;
    }
}

// A leading column that reads the same in the header and the rows.
Column constant(const QString& v)
{
    const int n = v.toInt();
    return {v, [n](const OutputRecord&) { return QVariant(n); }};
}

Column tagName(const QString& name)
{
    return {QStringLiteral("タグ名称"), [name](const OutputRecord&) { return text(name); }};
}

QVector<Column> longHead(const QString& first, const QString& tag)
{
    return {constant(first),
            {QStringLiteral("elno"), [](const OutputRecord& r) { return QVariant(r.RecordElement); }},
            tagName(tag),
            {QStringLiteral("部品ファイル名"), [](const OutputRecord& r) { return text(r.PartFileName); }},
            {QStringLiteral("識別名"), [](const OutputRecord& r) { return text(r.CatalogName); }},
            {QStringLiteral("部品名"), [](const OutputRecord& r) { return text(r.PartName); }},
            {QStringLiteral("部品番号"), [](const OutputRecord& r) { return text(r.PartNumber); }}};
}

Plotweaver* controlOf(int number, int index)
{
    Plotweaver* control = nullptr;
    if (index < 0) {
        mdlDrawingTable::GetDrawingControlRef(number, control);
        return control;
    }
    for (const mdlDrawingTable::DrawingEntry& e : mdlDrawingTable::DrawingTable())
        if (e.Floor == number && e.IndexInFloor == index && e.Kind == mdlDrawingTable::KindPlan)
            return e.Control;
    return nullptr;
}

QString projectName() { return QFileInfo(mdlSystemPath::ProjectFolder()).fileName(); }

QString floorDrawingName(int floor, int index)
{
    const auto& floors = mdlWorkFile::Current().Floors;
    if (floor < 0 || floor >= floors.size() || index < 0 || index >= floors[floor].Drawings.size())
        return QString();
    return floors[floor].Drawings[index].Name;
}

QString drawingRecordName(Plotweaver* control, int number, int index)
{
    if (number < 0 && index < 0)
        return mdlDrawingTable::GetDrawingNameByControl(control);
    return projectName() + floorDrawingName(number, index);
}

bool writeFile(const QString& path, const QString& text)
{
    QString err;
    int unmappable = 0;
    const QByteArray bytes = ptext::encodeText(text, ptext::Encoding::Cp932, false, &unmappable);
    if (ptext::replaceFile(path, bytes, &err, false))
        return true;
    psys::MessageBox(QStringLiteral("ファイル「%1」を書き込めません。\r%2").arg(QFileInfo(path).fileName(), err), kTitle,
                     psys::MB_OK | psys::MB_ICONWARNING);
    return false;
}

}  // namespace

void SetTagTextReader(std::function<QString(Plotweaver*)> reader) { tagReader() = std::move(reader); }

QString FormatTagValue(int index, const QString& header, const QVariant& value)
{
    if (index == -1)
        return header;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return mdlSumpTagTable::TagCell(value.toDouble());
    case QMetaType::QString:
        return mdlSumpTagTable::TagCell(value.toString());
    default:
        return value.toString();
    }
}

QString JoinTagValues(const QStringList& values) { return values.join(u','); }

void ShowProgress(const QString& text) { mdlManageCommand::SetGuidance(text); }

void WriteSewerPipeTable(const LineWriter& file, int& lineIndex, bool longForm)
{
    QVector<Column> c;
    if (longForm)
        c = longHead(QStringLiteral("1"), QStringLiteral("排水管"));
    else
        c = {constant(QStringLiteral("0")), constant(QStringLiteral("1")), tagName(QStringLiteral("排水管")),
             {QStringLiteral("部品名"), [](const OutputRecord& r) { return text(r.PartName); }}};
    c += QVector<Column>{
        {QStringLiteral("属性"), [](const OutputRecord& r) { return QVariant(int(r.Attribute)); }},
        {QStringLiteral("配管中点深さ"), [](const OutputRecord& r) { return QVariant(r.Level); }},
        {QStringLiteral("始点座標Ｘ"), [](const OutputRecord& r) { return QVariant(r.X); }},
        {QStringLiteral("始点座標Ｙ"), [](const OutputRecord& r) { return QVariant(r.Y); }},
        {QStringLiteral("終点座標Ｘ"), [](const OutputRecord& r) { return QVariant(r.EndX); }},
        {QStringLiteral("終点座標Ｙ"), [](const OutputRecord& r) { return QVariant(r.EndY); }},
        {QStringLiteral("路線番号"), [](const OutputRecord& r) { return QVariant(int(r.RouteNo)); }},
        {QStringLiteral("配管長さ"), [](const OutputRecord& r) { return QVariant(r.Length); }},
        {QStringLiteral("実延長"), [](const OutputRecord& r) { return QVariant(r.PlanLength); }},
        {QStringLiteral("管勾配"), [](const OutputRecord& r) { return QVariant(r.Slope); }},
        {QStringLiteral("ﾍﾟﾝ番号"), [](const OutputRecord& r) { return QVariant(int(r.Pen)); }},
        {QStringLiteral("口径"), [](const OutputRecord& r) { return QVariant(r.DiameterValue); }},
        {QStringLiteral("集計"), [](const OutputRecord& r) { return text(r.TallyName); }},
        {QStringLiteral("管番号"), [](const OutputRecord& r) { return text(r.NumberText); }},
    };
    writeTable(Materials().SewerPipeList, c, file, lineIndex);
}

void WriteWaterPipeTable(const LineWriter& file, int& lineIndex)
{
    const QVector<Column> c{
        constant(QStringLiteral("0")), constant(QStringLiteral("5")), tagName(QStringLiteral("給水管")),
        {QStringLiteral("属性"), [](const OutputRecord& r) { return QVariant(int(r.Attribute)); }},
        {QStringLiteral("配管高さ"), [](const OutputRecord& r) { return QVariant(r.Level); }},
        {QStringLiteral("始点座標Ｘ"), [](const OutputRecord& r) { return QVariant(r.X); }},
        {QStringLiteral("始点座標Ｙ"), [](const OutputRecord& r) { return QVariant(r.Y); }},
        {QStringLiteral("終点座標Ｘ"), [](const OutputRecord& r) { return QVariant(r.EndX); }},
        {QStringLiteral("終点座標Ｙ"), [](const OutputRecord& r) { return QVariant(r.EndY); }},
        {QStringLiteral("配管長さ"), [](const OutputRecord& r) { return QVariant(r.Length); }},
        {QStringLiteral("ﾍﾟﾝ番号"), [](const OutputRecord& r) { return QVariant(int(r.Pen)); }},
        {QStringLiteral("部品名"), [](const OutputRecord& r) { return text(r.PartName); }},
        {QStringLiteral("口径"), [](const OutputRecord& r) { return QVariant(r.DiameterValue); }},
        {QStringLiteral("集計"), [](const OutputRecord& r) { return text(r.TallyName); }},
        {QStringLiteral("ファイル情報"), [](const OutputRecord& r) { return text(r.FileInfo); }},
    };
    writeTable(Materials().WaterPipeList, c, file, lineIndex);
}

void WriteRiserTable(const LineWriter& file, int& lineIndex)
{
    const QVector<Column> c{
        constant(QStringLiteral("0")), constant(QStringLiteral("4")), tagName(QStringLiteral("立て管")),
        {QStringLiteral("属性"), [](const OutputRecord& r) { return QVariant(int(r.Attribute)); }},
        {QStringLiteral("設置高上"), [](const OutputRecord& r) { return QVariant(r.Height); }},
        {QStringLiteral("設置高下"), [](const OutputRecord& r) { return QVariant(r.EndHeight); }},
        {QStringLiteral("サイズ"), [](const OutputRecord&) { return QVariant(1); }},
        {QStringLiteral("ﾍﾟﾝ番号"), [](const OutputRecord& r) { return QVariant(int(r.Pen)); }},
        {QStringLiteral("部品名"), [](const OutputRecord& r) { return text(r.PartName); }},
        {QStringLiteral("口径"), [](const OutputRecord& r) { return QVariant(r.DiameterValue); }},
        {QStringLiteral("集計"), [](const OutputRecord& r) { return text(r.TallyName); }},
        {QStringLiteral("ファイル情報"), [](const OutputRecord& r) { return text(r.FileInfo); }},
    };
    writeTable(Materials().RiserList, c, file, lineIndex);
}

void WriteSymbolTable(const LineWriter& file, int& lineIndex, bool longForm)
{
    QVector<Column> c;
    if (longForm) {
        c = longHead(QStringLiteral("2"), QStringLiteral("記号"));
        c += QVector<Column>{
            {QStringLiteral("座標Ｘ"), [](const OutputRecord& r) { return QVariant(r.X); }},
            {QStringLiteral("座標Ｙ"), [](const OutputRecord& r) { return QVariant(r.Y); }},
        };
    } else {
        c = {
            constant(QStringLiteral("0")), constant(QStringLiteral("2")), tagName(QStringLiteral("記号")),
            {QStringLiteral("記号番号"), [](const OutputRecord&) { return QVariant(0); }},
            {QStringLiteral("属性"), [](const OutputRecord& r) { return QVariant(int(r.Attribute)); }},
            {QStringLiteral("方向"), [](const OutputRecord& r) { return QVariant(r.Angle); }},
            {QStringLiteral("設置高"), [](const OutputRecord& r) { return QVariant(r.Height); }},
            {QStringLiteral("サイズ"), [](const OutputRecord& r) { return QVariant(r.Size); }},
            {QStringLiteral("口径"), [](const OutputRecord& r) { return QVariant(r.DiameterValue); }},
            {QStringLiteral("集計"), [](const OutputRecord& r) { return text(r.TallyName); }},
            {QStringLiteral("ファイル情報"), [](const OutputRecord& r) { return text(r.FileInfo); }},
        };
    }
    writeTable(Materials().SymbolList, c, file, lineIndex);
}

QString BuildSpecialElementLine(const OutputRecord& r, Plotweaver* control)
{
    QStringList cells;
    cells << QStringLiteral("10") << QString::number(r.LineIndex) << mdlSumpTagTable::TagCell(r.GroupName)
          << mdlSumpTagTable::TagCell(r.PartFileName) << mdlSumpTagTable::TagCell(r.CatalogName)
          << mdlSumpTagTable::TagCell(r.PartNumber) << mdlSumpTagTable::TagCell(r.X) << mdlSumpTagTable::TagCell(r.Y)
          << QStringLiteral("1") << mdlSumpTagTable::TagCell(r.Angle) << QStringLiteral("0") << QStringLiteral("0");
    for (double v : r.Extent)
        cells << mdlSumpTagTable::TagCell(v);
    QStringList points;
    int count = 0, highest = -1;
    std::vector<int> markers(64, 0);
    if (control && !r.GroupName.isEmpty() &&
        mdlSelmPart::GetPartMarkerElements(control, r.GroupName, count, highest, markers)) {
        for (int elm : markers) {
            short type = 0;
            mdlZsh::ElementGeometry g;
            if (elm == 0 || !mdlZsh::ReadElementGeometry(&control->Doc(), elm, type, g) || type != mdlZsh::ElmCircle)
                continue;
            points << QString::number(g.Shape.CenterX - r.X, 'f', 2) + u' ' + QString::number(g.Shape.CenterY - r.Y, 'f', 2);
        }
    }
    cells << u'"' + points.join(u' ') + u'"';
    return JoinTagValues(cells);
}

bool WriteDrawingRecord(QString& file, Plotweaver* control, int number, int index, bool byTab)
{
    if (!control)
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, scale = 0;
    control->GetDrawArea(x1, y1, x2, y2, scale);
    QString name, title;
    if (byTab) {
        name = mdlDrawingTable::GetDrawingNameByControl(control);
    } else {
        title = floorDrawingName(number, index);
        name = projectName() + title;
    }
    file += QStringLiteral("2000,") + name + u',' + title + QStringLiteral(",,") + scaleText(scale) + u',' + plain(x1) +
            u',' + plain(y1) + u',' + plain(x2) + u',' + plain(y2) + kCrLf;
    return true;
}

bool WriteLayerData(QString& file, Plotweaver* control, int layer, bool selectionOnly)
{
    PwDocument& d = control->Doc();
    const std::vector<int> elements = d.ElementsOfLayer(layer).numbers();
    if (elements.empty())
        return true;
    QString name;
    bool active = false, visible = false, third = false;
    if (!d.GetLayerNoInfo(layer, name, active, visible, third))
        return false;
    if (name.contains(QStringLiteral("参照レイヤ")))
        return true;
    const QString shownName = name.isEmpty() ? QString::number(layer) : mdlSumpTagTable::TagCell(name);
    const int flags = 4 + (visible ? 1 : 0) + (third ? 2 : 0);
    file += QStringLiteral("1000,") + shownName + u',' + QString::number(flags) + kCrLf;
    QString collected;
    const MaterialLists& m = Materials();
    for (const QVector<OutputRecord>* list : {&m.SewerPipeList, &m.WaterPipeList, &m.SumpList, &m.RiserList, &m.SymbolList})
        for (const OutputRecord& r : *list)
            if (r.Layer == layer)
                collected += BuildSpecialElementLine(r, control) + kCrLf;
    for (size_t i = 0; i < elements.size(); ++i) {
        const PwElement e = d.ElementByNo(elements[i]);
        if (selectionOnly && !e.Selected())
            continue;
        const QString message = mdlCsvNomalElm::GetCsvNomalElm(collected, control, elements[i], selectionOnly ? 1 : 0, csvState());
        if (!message.isEmpty())
            psys::MessageBox(message + u' ' + shownName + u' ' + QString::number(i), kTitle, psys::MB_OK | psys::MB_ICONWARNING);
        mdlErrorLog::ClearError();
    }
    file += collected;
    mdlErrorLog::ReportCommandError(QStringLiteral("WriteLayerData"), QString());
    return true;
}

bool WriteDrawData(QString& file, Plotweaver* control, int number, int index, bool selectionOnly)
{
    const bool byTab = number < 0 && index < 0;
    const int last = byTab ? 255 : 20;
    csvState() = {};
    if (!WriteDrawingRecord(file, control, number, index, byTab))
        return false;
    ResetMaterialLists(0);
    if (!SetOutDrawDataInf(control, number, index, selectionOnly))
        return false;
    int lineIndex = 0;
    const LineWriter line = [&file](const QString& l) { file += l + kCrLf; };
    WriteSewerPipeTable(line, lineIndex, false);
    WriteWaterPipeTable(line, lineIndex);
    WriteRiserTable(line, lineIndex);
    WriteSymbolTable(line, lineIndex, false);
    mdlSumpTagTable::WriteSumpTagTable(Materials().SumpList, line, lineIndex, 0);
    const QString name = drawingRecordName(control, number, index);
    bool ok = true;
    for (int layer = 0; layer <= last; ++layer) {
        if (layer >= 50 && layer <= 253)
            continue;
        ShowProgress(QStringLiteral("図形出力") + name + QString(int(std::nearbyint(double(layer) / last * 10)), QChar(u'■')));
        if (!WriteLayerData(file, control, layer, selectionOnly))
            ok = false;
    }
    mdlErrorLog::ReportCommandError(QStringLiteral("WriteDrawData"), QString());
    return ok;
}

bool WriteMaterialTablesOnly(QString& file, Plotweaver* control, int number, int index)
{
    ResetMaterialLists(0);
    if (!SetOutDrawDataInf(control, number, index, false))
        return false;
    int lineIndex = 1;
    const LineWriter line = [&file](const QString& l) { file += l + kCrLf; };
    WriteSewerPipeTable(line, lineIndex, true);
    mdlSumpTagTable::WriteSumpTagTable(Materials().SumpList, line, lineIndex, 1);
    WriteSymbolTable(line, lineIndex, true);
    return !mdlErrorLog::ErrorPending();
}

bool SaveSFIFile(Plotweaver* control, const QString& path, int mode, int number, int index, bool selectionOnly)
{
    if (!control)
        control = controlOf(number, index);
    // No drawing to write is a failure: an empty file would read as a drawing without elements.
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    d.PushAttr();
    if (selectionOnly) {
        Plotweaver* active = mdlGlobal::ActiveDrawingControl();
        if (active && active->Doc().SelectedElements().Count() == 0)
            mdlErrorLog::ReportCommandError(QStringLiteral("SaveSFIFile"), QStringLiteral("選択要素がありません"));
    }
    const QString tag = tagReader() ? tagReader()(control) : QString();
    QString file = QStringLiteral("//") + tag + u' ' + QString::number(d.AllElements().Count()) + kCrLf;
    const bool written = mode == 0 ? WriteDrawData(file, control, number, index, selectionOnly)
                                   : WriteMaterialTablesOnly(file, control, number, index);
    const bool saved = writeFile(path, file);
    d.ClearSelect();
    d.ClearElementMask();
    d.PopAttr();
    return written && saved;
}

bool SaveDrawingSfi(Plotweaver* control, const QString& path) { return SaveSFIFile(control, path, 0, -1, -1, false); }

bool SaveCurrentDrawingSfi(const QString& path)
{
    const int number = mdlDrawingTable::GetCurrentDrawingIndex();
    const int index = mdlDrawingTable::FindDrawingTab(mdlDrawingTable::GetCurrentDrawingName());
    return SaveSFIFile(mdlGlobal::ActiveDrawingControl(), path, 1, number, index, false);
}

bool WriteTallyFiles()
{
    struct Listed {
        int floor, index;
    };
    QVector<Listed> listed;
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (int i = 0; i < floors[f].Drawings.size(); ++i)
            if (floors[f].Drawings[i].Kind == 0)
                listed.append({f, i});
    bool all = true;
    for (int l = 0; l < listed.size(); ++l) {
        ShowProgress(QStringLiteral("出力中") + QString::number(l));
        QString path;
        mdlManageFileIO::GetTallyTmpPath(0, path, listed[l].floor, listed[l].index, false);
        if (!SaveSFIFile(nullptr, path, 0, listed[l].floor, listed[l].index, false))
            all = false;
    }
    return all;
}

bool ReportFrameError(const QString& procedure, QString message)
{
    bool pending = false;
    if (mdlErrorLog::ErrorPending()) {
        const auto& e = mdlErrorLog::Err();
        if (!message.isEmpty())
            message += u'\r';
        message += QString::number(e.Number) + u' ' + e.Source + u'\r' + e.Description;
        mdlErrorLog::ClearError();
        pending = true;
    }
    if (!message.isEmpty())
        psys::MessageBox(procedure + u':' + message, kTitle, psys::MB_OK | psys::MB_ICONWARNING);
    return pending;
}

int GetPaperSizeCode(Plotweaver* control)
{
    if (!control)
        return 23;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, scale = 0;
    control->GetDrawArea(x1, y1, x2, y2, scale);
    // The area is held in drawing units: the paper is the area over the scale.
    if (scale == 0)
        return 23;
    const double w = (x2 - x1) / scale, h = (y2 - y1) / scale;
    static const double sizes[11][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {1456, 1030},
                                        {1030, 728}, {728, 515}, {515, 364}, {364, 257}, {257, 182}};
    for (int i = 0; i < 11; ++i) {
        if (w == sizes[i][0] && h == sizes[i][1])
            return i + 1;
        if (w == sizes[i][1] && h == sizes[i][0])
            return i + 12;
    }
    return 23;
}

}  // namespace mdlDrwFrame
