/*
 * Checks removable-media detection and mount table parsing against a device tree built in a
 * temporary folder, then against the real machine. The functions under test take the tree's root
 * as an argument, so the first two tests give the same answers on any host. The last test reads
 * the live system and therefore asserts only relations between results, not fixed devices.
 */
#include "sys/Volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

// A kernel device tree: a stick (sdb) and a fixed disk (sda) with a partition each, reached
// through the links of class/block as the kernel lays them out.
class DeviceTree : public ::testing::Test {
protected:
    // googletest makes a new fixture object for each test, so each one gets its own tree, deleted
    // with the object.
    QTemporaryDir sys;
    void SetUp() override
    {
        disk("devices/pci0000:00/ata1/block/sda", "sda", "0");
        disk("devices/pci0000:00/usb1/1-1/block/sdb", "sdb", "1");
        disk("devices/pci0000:00/mmc0/mmc0:0001/block/mmcblk0", "mmcblk0", "0", "MMC"); // soldered in
        disk("devices/pci0000:00/mmc1/mmc1:aaaa/block/mmcblk1", "mmcblk1", "0", "SD");  // a card
    }
    // The partition is a subfolder of its disk, as in sdb/sdb1 or mmcblk1/mmcblk1p1, and only the
    // disk has a removable file. A lookup that starts at a partition has to climb to the parent.
    void disk(const QString& path, const QString& name, const QByteArray& removable, const QByteArray& type = {})
    {
        const QString d = sys.filePath(path);
        const QString part = d + "/" + name + (name.startsWith("mmc") ? "p1" : "1");
        QDir().mkpath(part);
        write(d + "/removable", removable + "\n");
        if (!type.isEmpty()) {
            // The folder lands beside block, and the link makes the type readable as
            // class/block/mmcblk1/device/type.
            QDir().mkpath(QFileInfo(d).absolutePath() + "/../device-of-" + name);
            const QString dev = QDir::cleanPath(QFileInfo(d).absolutePath() + "/../device-of-" + name);
            write(dev + "/type", type + "\n");
            QFile::link(dev, d + "/device");
        }
        write(part + "/partition", "1\n");
        // Links cannot be created in a folder that does not exist; repeating mkpath for later
        // disks does no harm.
        QDir().mkpath(sys.filePath("class/block"));
        QFile::link(d, sys.filePath("class/block/" + name));
        QFile::link(part, sys.filePath("class/block/" + QFileInfo(part).fileName()));
    }
    static void write(const QString& f, const QByteArray& data)
    {
        QFile file(f);
        // A failed ASSERT leaves only this helper, which must return void for it; the caller
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
};

} // namespace

TEST_F(DeviceTree, RemovableDevices)
{
    // Both mmcblk disks have removable set to 0, so only their type, MMC or SD, accounts for the
    // different answers.
    struct Case {
        const char* device;
        bool removable;
    } cases[] = {
        {"/dev/sdb1", true}, // a partition answers for its disk
        {"/dev/sdb", true},
        {"/dev/sda1", false},
        {"/dev/mmcblk0p1", false},
        {"/dev/mmcblk1p1", true},
        {"/dev/sdz1", false}, // unknown to the kernel
        {"server:/share", false},
        {"overlay", false},
        {"/dev/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(deviceIsRemovable(c.device, sys.path()), c.removable) << c.device;
}

TEST_F(DeviceTree, VolumesFromTheMountTable)
{
    // Eleven rows shrink to five volumes: proc, tmpfs, /boot/efi, the snap image, the first /home
    // and the garbage row drop out. \040 is the table's octal escape for a space.
    const QByteArray table = "overlay / overlay rw 0 0\n"
                             "proc /proc proc rw 0 0\n"
                             "tmpfs /run tmpfs rw 0 0\n"
                             "/dev/sda1 /home ext4 rw 0 0\n"
                             "/dev/sda2 /boot/efi vfat rw 0 0\n"
                             "/dev/sdb1 /media/user/USB\\040STICK vfat rw 0 0\n"
                             "/dev/sr0 /run/media/user/CD_2024 iso9660 ro 0 0\n"
                             "server:/x /mnt/nfs nfs rw 0 0\n"
                             "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
                             "/dev/sda1 /home ext4 rw 0 0\n"
                             "garbage\n";
    const QList<Volume> v = volumesFromMountTable(table, sys.path());
    QStringList roots;
    for (const Volume& x : v) roots << x.root;
    // /home, mounted over again, stands where its last mount does.
    EXPECT_EQ(roots, (QStringList{"/", "/media/user/USB STICK", "/run/media/user/CD_2024", "/mnt/nfs", "/home"}));
    // Stops the test here on a wrong count, since the lines below index up to v[4].
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(v[0].fileSystem, "overlay"); // the root stays, whatever it is
    EXPECT_TRUE(v[1].removable);
    EXPECT_EQ(v[1].device, "/dev/sdb1");
    // sr0 is not in the tree, so these flags cannot come from a removable file.
    EXPECT_TRUE(v[2].optical && v[2].removable);
    EXPECT_FALSE(v[3].removable);
    EXPECT_FALSE(v[4].removable);
    EXPECT_EQ(volumesFromMountTable("", sys.path()).size(), 1); // the root at least
}

TEST(Volumes, ThisMachine)
{
    const QList<Volume> v = volumes();
    ASSERT_FALSE(v.isEmpty());
    EXPECT_EQ(v[0].root, "/");
    QTemporaryDir dir;
    // The temporary folder may lie on any mount, so only the prefix and the agreement of both
    // functions are checked.
    const Volume holder = volumeOf(dir.path());
    EXPECT_TRUE(dir.path().startsWith(holder.root));
    EXPECT_EQ(isRemovableMedia(dir.path()), holder.removable || holder.optical);
}
