#pragma once
// The user line types of the district (LineDef.Ini, kept by the line type tool): reading them at
// start-up, installing them into every drawing control, the height of a figured line type, and
// starting and watching the line type tool.
#include <QString>
#include <QStringList>
#include <vector>

class PwDocument;
class QComboBox;
class QIcon;

namespace mdlUniqueSetLine {

// Line type numbers 0-12 are the control's own; user types follow from 13 in key order.
constexpr int FirstUserLineType = 13;

// Element kinds of a line type figure.
enum : short { FigLine = 2, FigCircle = 3, FigArc = 4 };

struct UserLineType {
    QString Name;
    short PitchCount = 0;
    std::vector<short> Pitches;
    short ElementCount = 0;
    std::vector<short> ElementKinds;
    QStringList ElementDefs;  // "type,segment,live,values…" as read
};
std::vector<UserLineType>& UserLineTypes();
// By line type number 0 … 12 + N: -1 for the control's own types, else the type's figure colour.
std::vector<short>& UserLineTypeColors();

// The program's line type list (number, name, scale); entries 0-12 the built-in types.
struct LineTypeEntry {
    short Number = 0;
    QString Name;
    double Scale = 1;
};
std::vector<LineTypeEntry>& LineTypeList();

// LineDef.Ini of the current work kind; a file without keys in [Name] leaves the tables alone.
// A definition line naming no loaded type is passed over.
void LoadLineDefinitions();
short CountLineTypeNames();
void AppendUserLineTypes();
// Installs the built-in and user line types, their figures and figure colours, and the
// three-dot chain line of the work settings. Failing control calls are passed over.
void ApplyLineTypeDefinitions(PwDocument* pw);
void ResetBuiltInLineTypes(PwDocument* pw);
void SetThreeDotChainLine(PwDocument* pw, int lineType);
// Drawing units; 0 for a built-in type or one without figures.
double GetLineTypeFigureHeight(PwDocument* pw, int lineType);
// Positions count from 1 as the combo's items are numbered; -1 stands for the chain line setting.
void ReplaceLineTypeComboItem(QComboBox* combo, int position, const QIcon& image);
// Picture n of the line pictures: 1-13 line types 0-12 as pw (else the active drawing) defines
// them, 14 the three-dot chain line.
QIcon LineTypePicture(int n, PwDocument* pw = nullptr);
constexpr int LineTypePictureWidth = 40, LineTypePictureHeight = 12;

bool LaunchLineTypeTool();
bool IsLineToolRunning(bool& running);
bool WarnLineToolRunning();

inline const QString LineToolTitle = QStringLiteral("[線種設定]確認");

}  // namespace mdlUniqueSetLine
