#pragma once
// The export that answers small questions: folders, ini names, dates, drawing names of the
// project, a CSV column, the temporary folder, the version; and that sets the program folder,
// stamps the project's update time and keeps key-value pairs for the process.
#include "settings/DllParamRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

extern "C" {
__attribute__((visibility("default"))) int getsetinfo(vorn::DllParamRecord* record);
}

namespace Getsetinfo {

// The clock the dated answers read; the system clock when unset. For tests.
void setClock(std::function<QDateTime()> clock);

// The project's drawing names ("*.drw" directly in the folder), sorted without regard to case.
QStringList drawingList(const QString& folder);
// Selector 9: the pattern with %DATE% expanded and one more than the highest number in use.
QString nextNumberedName(const QString& pattern, const QStringList& drawings, const QDate& date);
// Selectors 10 and 11: the neighbouring drawing, wrapping round; empty without drawings.
QString neighbourDrawing(const QString& name, const QStringList& drawings, int step);
// Selector 13: the first number of the text raised by one, in the same width.
QString raiseNumber(const QString& text);

} // namespace Getsetinfo
