#pragma once
// An optional library of the program folder (a plug-in the program works without). Only that
// folder is searched: a library of the same name on the library path or in the current folder
// is not ours. An absent or unloadable library is no error and shows nothing.
#include <QString>

namespace psys {

class OptionalLibrary {
public:
    // The name as the Windows programs give it ("vorn3d.dll") or plain ("vorn3d"): the file
    // lib<name>.so in the folder (the program folder when empty). A name with a path in it is
    // refused.
    explicit OptionalLibrary(const QString& name, const QString& folder = {});
    ~OptionalLibrary(); // frees the library
    OptionalLibrary(const OptionalLibrary&) = delete;
    OptionalLibrary& operator=(const OptionalLibrary&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    // Null when not loaded or the library has no such export.
    void* resolve(const char* symbol) const;
    template <class F>
    F function(const char* symbol) const
    {
        return reinterpret_cast<F>(resolve(symbol));
    }
    // The file it was looked for at (empty for a refused name).
    QString path() const { return path_; }

private:
    void* handle_ = nullptr;
    QString path_;
};

} // namespace psys
