#pragma once
// Whether a folder is a project: start-up writes default work files only into one.
#include <QString>

namespace mdlProjectFolder {

// An existing folder holding a project's own files (SpcSettings.ini, construc.ini, a work file or
// a drawing), or an empty one (a project just created). Any other folder is not written into.
bool IsProjectFolder(const QString& folder);

// "… is not a project" for the folder.
QString NotAProjectMessage(const QString& folder);

} // namespace mdlProjectFolder
