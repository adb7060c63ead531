/*
 * Checks loading a library that may be absent, using a stub library in a known folder. Names are
 * looked up in that one folder under their Windows or local spelling, and a failed load leaves an
 * object whose lookups give null, without telling the user.
 */
#include "sys/MessageService.h"
#include "sys/OptionalLibrary.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {
const QString kStubs = QStringLiteral(VORN_STUB_DIR);
using MasuSave = int (*)(void*, int);
} // namespace

TEST(OptionalLibrary, LoadsFromItsFolderUnderTheWindowsName)
{
    // Case, the .dll ending and the lib prefix make no difference; all four names lead to one
    // file.
    for (const char* name : {"vorn3d.dll", "VORN3D.DLL", "vorn3d", "libvorn3d.so"}) {
        OptionalLibrary lib(name, kStubs);
        ASSERT_TRUE(lib.isLoaded()) << name;
        auto fn = lib.function<MasuSave>("masusave");
        ASSERT_NE(fn, nullptr);
        int drawing = 0;
        // The stub's answer of 40 shows that the function was really called, not just found.
        EXPECT_EQ(fn(&drawing, 0), 40);
        EXPECT_EQ(lib.resolve("nosuchexport"), nullptr);
    }
}

TEST(OptionalLibrary, AbsentOrElsewhereIsSkippedQuietly)
{
    MessageScript script;
    // The current folder is not the program folder.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kStubs));
    {
        // No folder is given, so the default applies; the library lies in the current folder,
        // which must not be searched.
        OptionalLibrary lib("vorn3d.dll");
        EXPECT_FALSE(lib.isLoaded());
        EXPECT_EQ(lib.resolve("masusave"), nullptr);
    }
    QDir::setCurrent(saved);
    // Only a bare name is accepted: even the full path of the existing library is turned down.
    for (const QString& name : {QString("nosuch.dll"), QString(""), QString("../teststubs/vorn3d"),
                                kStubs + "/libvorn3d.so", QString("..")}) {
        OptionalLibrary lib(name, kStubs);
        EXPECT_FALSE(lib.isLoaded()) << name.toStdString();
    }
    EXPECT_TRUE(script.shown().isEmpty());
}
