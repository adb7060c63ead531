#pragma once
// A drawing written as an element file (.sfi) for the sheet programs: the drawing record, the
// tag tables of its pipes, risers, parts and sumps, then layer by layer the special-element
// lines and the normal elements; and the material output records the tables are written from.
#include "mdlSumpTagTable.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class Plotweaver;
namespace mdlZsh { struct ElementGeometry; }
namespace mdlSelmPipe { struct PipeRecord; }
namespace mdlSelmPart { struct PartRecord; }

namespace mdlDrwFrame {

using mdlSumpTagTable::OutputRecord;
using LineWriter = std::function<void(const QString&)>;

// ---- material output records (mdlDrwFrameMaterial.cpp) ----

struct MaterialLists {
    QVector<OutputRecord> SewerPipeList, WaterPipeList, SumpList, RiserList, SymbolList;
};
MaterialLists& Materials();

// Empties the lists, then writes the project base values into construc.ini.
void ResetMaterialLists(int keepEmpty);
bool WriteConstrucParam(const QString& key, const QString& value);
bool WriteProfileValue(const QString& section, const QString& key, const QString& value, const QString& path);
QString ReadProfileValue(const QString& section, const QString& key, const QString& path);

// Collects the records of the special elements on layers 1 to 20 (floor and index unused).
bool SetOutDrawDataInf(::Plotweaver* control, int floor, int index, bool selectionOnly);
// With an empty suffix the record is read from the group; otherwise the given one is used.
bool SetOutSpPipeData(::Plotweaver* control, const QString& name, const QString& suffix, short code,
                      mdlSelmPipe::PipeRecord& record, const mdlZsh::ElementGeometry& geometry);
bool SetOutSpPartData(::Plotweaver* control, const QString& name, const QString& suffix, short code,
                      mdlSelmPart::PartRecord& record, const mdlZsh::ElementGeometry& geometry);
bool SetOutSpStankData(::Plotweaver* control, const QString& name, short code, const mdlZsh::ElementGeometry& geometry);
// Risers: a section row when the sub-name is given, else the riser's parts and sections.
bool SetOutSpUdData(::Plotweaver* control, const QString& name, const QString& suffix, short code,
                    const mdlSelmPipe::PipeRecord& record, const mdlZsh::ElementGeometry& geometry);
// The rectangle round the group's members of types 1 to 13 off layers 21 and 22.
bool GetGroupOutputExtent(::Plotweaver* control, const QString& name, double extent[4]);
// The centre of the group's first base-marker circle.
bool GetWUpdnPlanPutPos(const QString& name, double& x, double& y, ::Plotweaver* control = nullptr);

// ---- the element file (mdlDrwFrameOutput.cpp) ----

// The tag text of a drawing control; the drawing window keeps it with the tab.
void SetTagTextReader(std::function<QString(::Plotweaver*)> reader);

// mode 0 the whole file, 1 the material tables only. Without a control, number and index find
// the drawing: index below 0 a drawing-table entry, else floor number and index in the floor.
bool SaveSFIFile(::Plotweaver* control, const QString& path, int mode, int number, int index, bool selectionOnly);
bool WriteDrawData(QString& file, ::Plotweaver* control, int number, int index, bool selectionOnly);
bool WriteDrawingRecord(QString& file, ::Plotweaver* control, int number, int index, bool byTab);
void WriteSewerPipeTable(const LineWriter& file, int& lineIndex, bool longForm);
void WriteWaterPipeTable(const LineWriter& file, int& lineIndex);
void WriteRiserTable(const LineWriter& file, int& lineIndex);
void WriteSymbolTable(const LineWriter& file, int& lineIndex, bool longForm);
bool WriteLayerData(QString& file, ::Plotweaver* control, int layer, bool selectionOnly);
QString BuildSpecialElementLine(const OutputRecord& record, ::Plotweaver* control);
// index -1 gives the header; a real "0.000", a text quoted, anything else plain.
QString FormatTagValue(int index, const QString& header, const QVariant& value);
QString JoinTagValues(const QStringList& values);
void ShowProgress(const QString& text);
bool WriteMaterialTablesOnly(QString& file, ::Plotweaver* control, int number, int index);
bool SaveDrawingSfi(::Plotweaver* control, const QString& path);
bool SaveCurrentDrawingSfi(const QString& path);
// Every plan drawing of the project into its tally file 集計<n>.tmp.
bool WriteTallyFiles();
bool ReportFrameError(const QString& procedure, QString message);
int GetPaperSizeCode(::Plotweaver* control);

}  // namespace mdlDrwFrame
