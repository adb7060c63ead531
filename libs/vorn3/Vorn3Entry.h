#pragma once
// What every export of the library shares: the load and unload of the library in the host
// process, the intake of a record's leading texts into PRM, the record dump and the
// process-wide current record and profile list.
#include "settings/DllParamRecord.h"

#include <QString>
#include <QStringList>

extern "C" {
// reason 1 attach, 0 detach, 2 and 3 thread attach and detach; 0 when the library cannot run.
__attribute__((visibility("default"))) int DllEntryPoint(void* instance, int reason, void* reserved);
__attribute__((visibility("default"))) int paramout(vorn::DllParamRecord* record);
}

namespace Vorn3Entry {

// Attaches on the first export call (the drafting program loads the library then) and again
// after a failed attach; false while the application record cannot be derived.
bool ensureAttached();
bool attached();

void paramin(vorn::DllParamRecord* record);
void paramdump(const vorn::DllParamRecord* record);

vorn::DllParamRecord* currentRecord();
void setCurrentRecord(vorn::DllParamRecord* record);

// The in-memory ini text kept for the whole process.
QStringList& profileList();

// A text argument: UTF-16 when utf16, else CP932, up to its terminating zero.
QString argText(const vorn::DllParamRecord* record, int i, bool utf16);

// Writes an answer into argument i's buffer, cut to the room the record states for it (1024
// code units when it states none), always terminated.
void writeAnswer(vorn::DllParamRecord* record, int i, const QString& text, bool utf16);

} // namespace Vorn3Entry
