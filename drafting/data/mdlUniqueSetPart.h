#pragma once
// The part definition tool: starting and watching it, and the hand-over file from which its
// paste command reads elements copied in the drafting program.
#include <QString>

class PwDocument;
class PwElements;

namespace mdlUniqueSetPart {

bool LaunchPartTool();
bool IsPartToolRunning(bool& running);
bool WarnPartToolRunning();

// MainCopyElms.scp in SystemInf/Part of the data root; arcs and polylines go as lines.
// False for an empty collection or when nothing could be written.
bool WriteMainCopyElements(const PwElements& elements, PwDocument* pw = nullptr);
QString MainCopyElementsPath();

inline const QString PartToolTitle = QStringLiteral("[部材設定]確認");

}  // namespace mdlUniqueSetPart
