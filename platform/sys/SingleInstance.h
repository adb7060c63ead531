#pragma once
#include <QString>

namespace psys {

// True for the first running instance of the named program (held until this process ends);
// false while another live process holds it. A lock left by a crashed process does not count.
bool acquireSingleInstance(const QString& name);
// Gives the name up before the process ends.
void releaseSingleInstance(const QString& name);

} // namespace psys
