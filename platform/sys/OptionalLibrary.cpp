#include "OptionalLibrary.h"

#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace psys {

OptionalLibrary::OptionalLibrary(const QString& nameIn, const QString& folder)
{
    QString name = nameIn.trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..") return;
    if (name.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive)) name.chop(4);
    if (!name.endsWith(QStringLiteral(".so"))) name = QStringLiteral("lib") + name + QStringLiteral(".so");
    const QString dir = folder.isEmpty() ? programFolder() : folder;
    // Letter case as Windows data writes it ("VORN3D.DLL").
    path_ = resolveCaseInsensitive(QDir(QFileInfo(dir).absoluteFilePath()).filePath(name));
    if (!QFileInfo(path_).isFile()) return;
    handle_ = ::dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
}

OptionalLibrary::~OptionalLibrary()
{
    if (handle_) ::dlclose(handle_);
}

void* OptionalLibrary::resolve(const char* symbol) const
{
    return handle_ && symbol ? ::dlsym(handle_, symbol) : nullptr;
}

} // namespace psys
