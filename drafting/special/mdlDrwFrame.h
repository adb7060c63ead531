#pragma once
// Print-frame files of the project: where a frame file is kept.
#include <QString>

namespace mdlDrwFrame {

// frameKind 0: a new frame, numbered past the files already there; otherwise the name as it
// stands. name comes back without folder and ".drf".
QString GetFrameFilePath(QString& name, short frameKind);

}  // namespace mdlDrwFrame
