// Cabinet layout (little-endian), as far as we look at it ourselves:
//   header: "MSCF", reserved u32, cabinet size u32, reserved u32, offset of the first file
//   entry u32 (16), reserved u32, version u8 u8, folder count u16 (26), file count u16 (28),
//   flags u16 (30: 1 a previous cabinet, 2 a next cabinet, 4 reserve fields), set id, number;
//   file entries: size u32, offset in folder u32, folder u16, DOS date u16, DOS time u16,
//   attributes u16 (0x80: the name is UTF-8), then the name, NUL-terminated.
// libgcab does the rest. It flags every name that is not ASCII as UTF-8, so after writing we
// clear the flag again on the names we stored in CP932. A set split over several cabinets is
// refused from the header flags.
#include "Cabinet.h"

#include "text/Cp932.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>

#include <libgcab.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace cab {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Lets unique_ptr give back one GObject reference instead of calling delete. Libraries may hold
// references of their own, so the object can outlive the pointer.
template <class T>
struct GUnref {
    void operator()(T* p) const
    {
        if (p)
            g_object_unref(p);
    }
};
template <class T>
using GPtr = std::unique_ptr<T, GUnref<T>>;

// Holds the GError of a GLib call and frees it on every way out. GLib wants the pointer to be null
// on entry, so an instance may be used again only after a call that left no error.
struct ErrorFree {
    GError* e = nullptr;
    ~ErrorFree()
    {
        if (e)
            g_error_free(e);
    }
    QString text() const { return e ? QString::fromUtf8(e->message) : QString(); }
};

// Only wraps the path and does not touch the disk, so a missing file shows up later, when it is
// opened.
GPtr<GFile> gfile(const QString& path)
{
    return GPtr<GFile>(g_file_new_for_path(QFile::encodeName(path).constData()));
}

// Compared with the sum of the source sizes before compression, not with the size of the finished
// cabinet.
constexpr qint64 kMaxCabinet = 2147483647;
// Counted in UTF-16 units. One unit takes at most three bytes in UTF-8, which unflag uses to bound
// its read.
constexpr int kMaxName = 1024;
constexpr quint16 kNameIsUtf8 = 0x80;

// Takes over the reference and releases it, so the caller must not use dt afterwards. The fields
// are copied as local wall-clock time; null gives an invalid QDateTime, which extract tests for
// before setting a file's time.
QDateTime fromG(GDateTime* dt)
{
    if (!dt)
        return {};
    const QDateTime t(QDate(g_date_time_get_year(dt), g_date_time_get_month(dt), g_date_time_get_day_of_month(dt)),
                      QTime(g_date_time_get_hour(dt), g_date_time_get_minute(dt), g_date_time_get_second(dt)));
    g_date_time_unref(dt);
    return t;
}

// Runs before libgcab sees the file, so that a foreign, cut-off or split file gets a message of
// its own.
bool readHead(const QString& archive, QString* error)
{
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cabファイルを開けません: %1").arg(archive));
        return false;
    }
    const QByteArray h = f.read(36);
    if (h.size() < 36 || !h.startsWith("MSCF")) {
        setError(error, QStringLiteral("cabファイルではないか、途中で切れています: %1").arg(archive));
        return false;
    }
    // Bits 1 and 2 mean a neighbouring cabinet. Flags 4 (reserve fields only) gives 4 & 3 = 0 and
    // passes, flags 5 gives 1 and is refused.
    if (qFromLittleEndian<quint16>(h.constData() + 30) & 3) {
        setError(error, QStringLiteral("複数のファイルに分かれたcabファイルは読めません: %1").arg(archive));
        return false;
    }
    return true;
}

// entries[i] and files[i] describe the same file. The file pointers are good only as long as
// cabinet lives, so the struct has to be kept until extraction is over.
struct Loaded {
    GPtr<GCabCabinet> cabinet;
    QList<Entry> entries;
    QList<GCabFile*> files; // owned by the cabinet
};

// Fills out step by step, so after a failure its contents must not be used.
bool load(const QString& archive, Loaded& out, QString* error)
{
    if (!readHead(archive, error))
        return false;
    ErrorFree err;
    GPtr<GFile> file = gfile(archive);
    GPtr<GFileInputStream> in(g_file_read(file.get(), nullptr, &err.e));
    if (!in) {
        setError(error, QStringLiteral("cabファイルを開けません: %1（%2）").arg(archive, err.text()));
        return false;
    }
    out.cabinet.reset(gcab_cabinet_new());
    if (!gcab_cabinet_load(out.cabinet.get(), G_INPUT_STREAM(in.get()), nullptr, &err.e)) {
        setError(error, QStringLiteral("cabファイルが壊れています: %1（%2）").arg(archive, err.text()));
        return false;
    }
    GPtrArray* folders = gcab_cabinet_get_folders(out.cabinet.get());
    for (guint i = 0; folders && i < folders->len; ++i) {
        GSList* files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
        for (GSList* p = files; p; p = p->next) {
            auto* f = GCAB_FILE(p->data);
            Entry e;
            const QByteArray raw(gcab_file_get_name(f));
            e.utf8 = gcab_file_get_attributes(f) & kNameIsUtf8;
            // The flag says how the stored bytes are to be read; without it they are taken as
            // CP932.
            e.name = e.utf8 ? QString::fromUtf8(raw) : ptext::fromCp932(raw);
            e.size = gcab_file_get_size(f);
            e.time = fromG(gcab_file_get_date_time(f));
            out.entries.append(e);
            out.files.append(f);
        }
        // Frees the list cells only; the files in them still belong to the cabinet.
        g_slist_free(files);
    }
    return true;
}

// Both separators count, so "a/b\c" gives a, b, c. Empty parts are kept on purpose: "a//b" gives
// a, "", b, and nameRefusal can turn it down.
QStringList parts(const QString& name)
{
    QString n = name;
    n.replace(u'/', u'\\');
    return n.split(u'\\');
}

// Clears the UTF-8 flag of the file entries whose stored bytes are in the given set.
bool unflag(const QString& path, const QSet<QByteArray>& cp932Names, QString* error)
{
    // With ASCII or UTF-8 names only, the flags are right as written and the file is not opened
    // again.
    if (cp932Names.isEmpty())
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        setError(error, QStringLiteral("cabファイルを作成できません。（%1）").arg(f.errorString()));
        return false;
    }
    const QString odd = QStringLiteral("cabファイルを作成できません。（書いたファイルの中身が想定と違います）");
    QByteArray head = f.read(36);
    if (head.size() < 36) {
        setError(error, odd);
        return false;
    }
    const quint32 first = qFromLittleEndian<quint32>(head.constData() + 16);
    const quint16 count = qFromLittleEndian<quint16>(head.constData() + 28);
    f.seek(first);
    // Reads no more than the entries can take: 16 fixed bytes, up to 1024 * 3 name bytes and the
    // NUL make 3089 an entry, so 6178 for two files, or less if the file ends sooner.
    QByteArray table = f.read(std::min<qint64>(f.size() - first, qint64(count) * (16 + kMaxName * 3 + 1)));
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        // The name starts 16 bytes into the entry and runs to its NUL. For "a.txt" at 0 the NUL is
        // at 21 and the next entry starts at 22. An entry that is cut off gives -1.
        const qsizetype end = at + 16 > table.size() ? -1 : table.indexOf('\0', at + 16);
        if (end < 0) {
            setError(error, odd);
            return false;
        }
        const QByteArray name = table.mid(at + 16, end - at - 16);
        if (cp932Names.contains(name)) {
            // The attributes follow size, offset, folder, date and time, so they sit at 4 + 4 + 2
            // + 2 + 2 = 14. Only the one bit is cleared: 0xA0 becomes 0x20.
            const quint16 attr = qFromLittleEndian<quint16>(table.constData() + at + 14) & ~kNameIsUtf8;
            qToLittleEndian(attr, table.data() + at + 14);
        }
        at = end + 1;
    }
    // Puts back just the bytes that were walked over. Their length has not changed, so the offsets
    // stored elsewhere in the cabinet still hold.
    if (!f.seek(first) || f.write(table.left(at)) != at || !f.flush()) {
        setError(error, QStringLiteral("cabファイルを作成できません。（%1）").arg(f.errorString()));
        return false;
    }
    return true;
}

// Travels through libgcab as an untyped pointer, so it must outlive the write call. names is in
// the order the files were added, which is how index finds the name to report.
struct WriteState {
    const Progress* progress;
    int index = 0;
    int count = 0;
    QList<QString> names;
    GCancellable* cancel;
    bool stopped = false;
};

// Reports each file and stops the write when the callback returns false. An empty Progress means
// no reports. The stop goes through the cancellable; stopped lets write tell it apart from a real
// error.
gboolean onWriteFile(GCabFile*, gpointer data)
{
    auto* s = static_cast<WriteState*>(data);
    if (*s->progress && !(*s->progress)(s->index, s->count, s->names.value(s->index))) {
        s->stopped = true;
        g_cancellable_cancel(s->cancel);
    }
    ++s->index;
    return TRUE;
}

} // namespace

// Returns an empty string for an acceptable name, otherwise the reason as part of a sentence. Both
// write and extract use it, so a name that can be packed here also passes this test when unpacked.
QString nameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("名前がありません");
    if (name.size() > kMaxName)
        return QStringLiteral("名前が長すぎます");
    if (name.startsWith(u'\\') || name.startsWith(u'/'))
        return QStringLiteral("絶対パスです");
    // Catches "C:x" as well as "C:\x"; neither begins with a separator, so the test above lets
    // them through.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        return QStringLiteral("ドライブ名が付いています");
    for (const QString& p : parts(name)) {
        if (p == QLatin1String(".."))
            return QStringLiteral("「..」を含みます");
        // An empty part comes from a doubled or a closing separator: "a\" splits into a and "".
        if (p.isEmpty() || p == QLatin1String("."))
            return QStringLiteral("空の部分か「.」を含みます");
        // The limit is for one part in bytes, as Linux file systems count it: 85 kanji of three
        // bytes make 255 and pass, 86 make 258 and do not.
        if (p.toUtf8().size() > 255)
            return QStringLiteral("名前が長すぎます");
    }
    return {};
}

// Checks and collects all files first, writes the cabinet to a temporary file beside the target,
// corrects the name flags there and then renames it over the archive. Until that rename an
// existing archive is untouched, whatever fails.
bool write(const QString& archive, const QList<PackFile>& files, QString* error, const Progress& progress)
{
    const QString fail = QStringLiteral("cabファイルを作成できません。");
    // A cabinet without files is not one other readers accept; the file count is 16 bits.
    if (files.isEmpty()) {
        setError(error, QStringLiteral("%1（入れるファイルがありません）").arg(fail));
        return false;
    }
    if (files.size() > 65535) {
        setError(error, QStringLiteral("%1（ファイルが65535個を超えています）").arg(fail));
        return false;
    }
    QSet<QByteArray> cp932Names;
    GPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    // libgcab writes one compression folder a cabinet, so everything goes into one.
    GPtr<GCabFolder> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    qint64 total = 0;
    // cancel is still null here; it is filled in before the write starts, the only time the
    // callback runs.
    WriteState state{&progress, 0, int(files.size()), {}, nullptr};
    for (const PackFile& pf : files) {
        const QFileInfo fi(pf.source);
        if (!fi.isFile()) {
            setError(error, QStringLiteral("%1（ファイルがありません: %2）").arg(fail, pf.source));
            return false;
        }
        const QString refused = nameRefusal(pf.name);
        if (!refused.isEmpty()) {
            setError(error, QStringLiteral("%1（「%2」は%3）").arg(fail, pf.name, refused));
            return false;
        }
        // Adds up uncompressed sizes, so two files of 1.5 GB are refused at the second one however
        // well they would compress.
        total += fi.size();
        if (fi.size() > 0xffffffffLL || total > kMaxCabinet) {
            setError(error, QStringLiteral("%1（2GBを超えるcabファイルは作れません）").arg(fail));
            return false;
        }
        QByteArray stored;
        // CP932 is preferred for readers that expect it; a name it cannot hold is stored as UTF-8
        // and keeps the flag.
        if (ptext::isCp932Encodable(pf.name)) {
            stored = ptext::toCp932(pf.name);
            bool ascii = true;
            for (char c : stored)
                ascii = ascii && uchar(c) < 0x80;
            // ASCII bytes are the same in both encodings and get no flag, so only the other names
            // need clearing later.
            if (!ascii)
                cp932Names.insert(stored);
        } else {
            stored = pf.name.toUtf8();
        }
        GPtr<GFile> src = gfile(fi.absoluteFilePath());
        GPtr<GCabFile> cf(gcab_file_new_with_file(stored.constData(), src.get()));
        const QDateTime t = fi.lastModified();
        GDateTime* dt = g_date_time_new_local(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                              t.time().minute(), t.time().second());
        // Null when GLib cannot represent the date; the file is then added without setting one.
        if (dt) {
            gcab_file_set_date_time(cf.get(), dt);
            g_date_time_unref(dt);
        }
        ErrorFree err;
        if (!gcab_folder_add_file(folder.get(), cf.get(), FALSE, nullptr, &err.e)) {
            setError(error, QStringLiteral("%1（%2: %3）").arg(fail, pf.name, err.text()));
            return false;
        }
        state.names.append(pf.name);
    }
    {
        ErrorFree err;
        if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), &err.e)) {
            setError(error, QStringLiteral("%1（%2）").arg(fail, err.text()));
            return false;
        }
    }

    const QFileInfo target(archive);
    // Made in the archive's own folder, because rename works only within one file system. Its
    // destructor removes the file on every early return.
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.%1.XXXXXX").arg(target.fileName()));
    if (!tmp.open()) {
        setError(error, QStringLiteral("%1（%2）").arg(fail, tmp.errorString()));
        return false;
    }
    // Closes the handle but keeps the name, which libgcab's stream and unflag then open for
    // themselves.
    tmp.close();
    // The temporary file is private; the archive gets the old one's rights, or the usual ones.
    tmp.setPermissions(QFileInfo::exists(archive) ? QFile::permissions(archive)
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    GPtr<GCancellable> cancel(g_cancellable_new());
    state.cancel = cancel.get();
    {
        ErrorFree err;
        GPtr<GFile> out = gfile(tmp.fileName());
        GPtr<GFileOutputStream> os(g_file_replace(out.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &err.e));
        if (!os) {
            setError(error, QStringLiteral("%1（%2）").arg(fail, err.text()));
            return false;
        }
        const bool ok = gcab_cabinet_write(cabinet.get(), G_OUTPUT_STREAM(os.get()), onWriteFile, nullptr, &state,
                                           cancel.get(), &err.e);
        // Asked before ok, because a cancelled write also reports an error and the user should
        // read that it was stopped, not that it failed.
        if (state.stopped) {
            setError(error, QStringLiteral("cabファイルの作成を中止しました。"));
            return false;
        }
        // Closing can still fail to get the data out, so it counts as part of the write. After a
        // failed write it is skipped and err keeps the first cause.
        if (!ok || !g_output_stream_close(G_OUTPUT_STREAM(os.get()), nullptr, err.e ? nullptr : &err.e)) {
            setError(error, QStringLiteral("%1（%2）").arg(fail, err.text()));
            return false;
        }
    }
    // Must wait until the stream is closed, since it reads and patches the finished file by name.
    if (!unflag(tmp.fileName(), cp932Names, error))
        return false;
    {
        // Gets the data to disk before the rename, so that a crash does not leave the archive's
        // name on a file with missing contents.
        QFile sync(tmp.fileName());
        if (sync.open(QIODevice::ReadWrite))
            ::fsync(sync.handle());
    }
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(archive).constData()) != 0) {
        setError(error, QStringLiteral("%1（%2）").arg(fail, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    tmp.setAutoRemove(false);
    return true;
}

// Lists the files of each folder by name, then goes down into its subfolders. folder/a/b.txt gets
// the name "a\b.txt". Only files are listed, so an empty subfolder leaves no trace in the cabinet.
QList<PackFile> folderFiles(const QString& folder)
{
    QList<PackFile> out;
    std::function<void(const QString&, const QString&)> walk = [&](const QString& dir, const QString& prefix) {
        QDir d(dir);
        // Links are left out here and below, so the walk cannot leave the folder or run in a
        // circle.
        const auto files = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& f : files)
            out.append({f.absoluteFilePath(), prefix + f.fileName()});
        const auto dirs = d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& s : dirs)
            walk(s.absoluteFilePath(), prefix + s.fileName() + u'\\');
    };
    walk(folder, QString());
    return out;
}

bool packFolder(const QString& archive, const QString& folder, QString* error, const Progress& progress)
{
    if (!QFileInfo(folder).isDir()) {
        setError(error, QStringLiteral("cabファイルを作成できません。（フォルダがありません: %1）").arg(folder));
        return false;
    }
    // The list is complete before write creates its temporary file, so that file is not packed
    // even when the archive goes into the same folder. An empty folder is refused by write.
    return write(archive, folderFiles(folder), error, progress);
}

// Names are returned as stored, without nameRefusal, so the list can hold names that extract turns
// down. entries is changed only on success.
bool list(const QString& archive, QList<Entry>& entries, QString* error)
{
    Loaded l;
    if (!load(archive, l, error))
        return false;
    entries = l.entries;
    return true;
}

namespace {

// Two numbers for each file: with entries 2 and 5 chosen, entry 5 has wanted 1, its place in the
// private folder, and index 5, its place in entries.
struct ExtractState {
    QHash<GCabFile*, int> wanted; // file -> its place in the private folder
    const Progress* progress;
    int pos = 0;
    int count = 0;
    const QList<Entry>* entries;
    QHash<GCabFile*, int> index;
    GCancellable* cancel;
    bool stopped = false;
};

gboolean onExtractFile(GCabFile* f, gpointer data)
{
    auto* s = static_cast<ExtractState*>(data);
    const auto it = s->wanted.constFind(f);
    // FALSE makes libgcab pass over the file, which is how the filter takes effect.
    if (it == s->wanted.constEnd())
        return FALSE;
    if (*s->progress && !(*s->progress)(s->pos, s->count, s->entries->at(s->index.value(f)).name)) {
        s->stopped = true;
        g_cancellable_cancel(s->cancel);
    }
    ++s->pos;
    // Files come out as "0", "1" and so on, so no name from the cabinet reaches the disk until
    // extract has checked it and moves the file.
    gcab_file_set_extract_name(f, QByteArray::number(it.value()).constData());
    return TRUE;
}

// lstat looks at the link itself, so a link whose target is gone is still seen as one;
// QFileInfo::exists would follow it and say no.
bool isLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Why the entry may not be placed below root (canonical): a link on the way that leads out,
// or a file where a folder is needed, or a folder where the file goes.
QString placeRefusal(const QString& root, const QStringList& names)
{
    QString at = root;
    for (int i = 0; i < names.size(); ++i) {
        at += u'/' + names[i];
        const bool last = i + 1 == names.size();
        const QFileInfo fi(at);
        if (isLink(at)) {
            if (last)
                continue; // the link itself is replaced, not followed
            // Empty for a link that leads nowhere, which is refused too. The slash in the
            // comparison matters: with root /out, a link to /out2 would otherwise pass.
            const QString real = fi.canonicalFilePath();
            if (real.isEmpty() || !(real == root || real.startsWith(root + u'/')))
                return QStringLiteral("リンクを通って展開先の外に出ます");
        }
        // Nothing exists below a missing part, so the rest of the path has nothing to collide
        // with.
        if (!fi.exists())
            return {};
        if (!last && !fi.isDir())
            return QStringLiteral("同じ名前のファイルがあってフォルダを作れません");
        if (last && fi.isDir())
            return QStringLiteral("同じ名前のフォルダがあります");
    }
    return {};
}

} // namespace

// Returns the number of entries unpacked, or -1 with error set; a filter that matches nothing
// gives 0 and no error. All names are judged, then everything is unpacked into a private folder,
// checked, and moved one by one. If a move fails, the files moved before it stay in place.
int extract(const QString& archive, const QString& destination, QString* error, const QString& filter,
            const Progress& progress)
{
    Loaded l;
    if (!load(archive, l, error))
        return -1;
    QList<int> chosen;
    // The filter is a whole stored name, folders and separators included, and only case is
    // ignored.
    for (int i = 0; i < l.entries.size(); ++i)
        if (filter.isEmpty() || l.entries[i].name.compare(filter, Qt::CaseInsensitive) == 0)
            chosen.append(i);
    // Every name is judged before anything is written.
    QSet<QString> files, folders;
    for (int i : chosen) {
        const QString& n = l.entries[i].name;
        const QString why = nameRefusal(n);
        if (!why.isEmpty()) {
            setError(error, QStringLiteral("cabファイルの「%1」は展開できません（%2）。").arg(n, why));
            return -1;
        }
        const QStringList p = parts(n);
        // "a\b\c.txt" puts a/b/c.txt into files and both a and a/b into folders.
        files.insert(p.join(u'/'));
        for (int k = 1; k < p.size(); ++k)
            folders.insert(p.mid(0, k).join(u'/'));
    }
    // Entries "a" and "a\b" cannot both exist on disk. Two entries with the same name are let
    // through; the later one replaces the earlier when it is moved.
    for (const QString& f : std::as_const(files))
        if (folders.contains(f)) {
            setError(error, QStringLiteral("cabファイルの「%1」は展開できません（同じ名前のファイルとフォルダがあります）。").arg(f));
            return -1;
        }
    // Comes before mkpath, so a filter without a match does not create the destination.
    if (chosen.isEmpty())
        return 0;

    if (!QDir().mkpath(destination)) {
        setError(error, QStringLiteral("展開先のフォルダを作れません: %1").arg(destination));
        return -1;
    }
    // Resolved only now because the folder has to exist for it. placeRefusal compares resolved
    // link targets with this path, so it must be free of links itself.
    const QString root = QFileInfo(destination).canonicalFilePath();
    for (int i : chosen) {
        const QString why = placeRefusal(root, parts(l.entries[i].name));
        if (!why.isEmpty()) {
            setError(error, QStringLiteral("cabファイルの「%1」は展開できません（%2）。").arg(l.entries[i].name, why));
            return -1;
        }
    }

    // Lies inside the destination so that each rename stays within one file system. It is deleted
    // with whatever is left in it on every return.
    QTemporaryDir priv(root + QStringLiteral("/.cab-XXXXXX"));
    if (!priv.isValid()) {
        setError(error, QStringLiteral("展開先に書き込めません: %1（%2）").arg(destination, priv.errorString()));
        return -1;
    }
    GPtr<GCancellable> cancel(g_cancellable_new());
    ExtractState s{{}, &progress, 0, int(chosen.size()), &l.entries, {}, cancel.get()};
    for (int k = 0; k < chosen.size(); ++k) {
        s.wanted.insert(l.files[chosen[k]], k);
        s.index.insert(l.files[chosen[k]], chosen[k]);
    }
    {
        ErrorFree err;
        GPtr<GFile> dir = gfile(priv.path());
        const bool ok = gcab_cabinet_extract(l.cabinet.get(), dir.get(), onExtractFile, nullptr, &s, cancel.get(), &err.e);
        if (s.stopped) {
            setError(error, QStringLiteral("展開を中止しました。"));
            return -1;
        }
        if (!ok) {
            setError(error, QStringLiteral("cabファイルが壊れているか、途中で切れています: %1（%2）").arg(archive, err.text()));
            return -1;
        }
    }
    // Everything is out whole; now check and move.
    for (int k = 0; k < chosen.size(); ++k) {
        const QFileInfo got(priv.path() + u'/' + QString::number(k));
        // The size given in the file entry is compared with what came out, for all chosen files,
        // before the first one is moved.
        if (!got.isFile() || got.size() != qint64(l.entries[chosen[k]].size)) {
            setError(error, QStringLiteral("cabファイルが壊れています: %1（「%2」の大きさが合いません）").arg(archive, l.entries[chosen[k]].name));
            return -1;
        }
    }
    for (int k = 0; k < chosen.size(); ++k) {
        const Entry& e = l.entries[chosen[k]];
        const QStringList p = parts(e.name);
        // Checked again just before the move: the folder may have changed since.
        const QString why = placeRefusal(root, p);
        const QString target = root + u'/' + p.join(u'/');
        if (!why.isEmpty() || !QDir().mkpath(QFileInfo(target).path())) {
            setError(error, QStringLiteral("cabファイルの「%1」は展開できません（%2）。")
                                .arg(e.name, why.isEmpty() ? QStringLiteral("フォルダを作れません") : why));
            return -1;
        }
        const QString from = priv.path() + u'/' + QString::number(k);
        // Set before the move, so the file appears under its final name with the right date. A
        // time that cannot be set does not stop the extraction.
        if (e.time.isValid()) {
            QFile tf(from);
            if (tf.open(QIODevice::ReadWrite))
                tf.setFileTime(e.time, QFileDevice::FileModificationTime);
        }
        // Replaces an existing file of that name in one step. If the name is a link, the link is
        // replaced and its target left alone, which is why placeRefusal lets a link pass in last
        // place.
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) != 0) {
            setError(error, QStringLiteral("「%1」を書き込めません（%2）").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
            return -1;
        }
    }
    return int(chosen.size());
}

} // namespace cab
