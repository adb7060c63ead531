/*
 * Copies, moves, renames and deletes files and folder trees as one operation. shellFileOperation
 * first turns the sources into a list of existing paths, expanding wildcards, then either deletes
 * them or pairs each with a destination and works through the pairs in order. A Run object carries
 * the flags, the result code and the state of the user's answers through the recursion; its tree
 * methods return false to stop everything, with the reason left in result. Work stops at the first
 * failure or cancel, and what was done before that stays done.
 */
#include "ShellOps.h"

#include "MessageService.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

namespace psys {
namespace {

// State of one call to shellFileOperation. A true return from the copy and move methods means go
// on, which includes an item the user chose to skip.
struct Run {
    int op;
    int flags;
    int result = ShellOk;
    int confirmed = 0; // inside a folder whose replacement the user has allowed

    bool ask() const { return !(flags & FOF_NOCONFIRMATION) && confirmed == 0; }

    // Returns false so that a caller can record, show and stop in one return statement.
    bool fail(int code, const QString& text)
    {
        result = code;
        if (!(flags & FOF_NOERRORUI)) MessageBox(text, QStringLiteral("エラー"), MB_OK | MB_ICONERROR);
        return false;
    }
    bool cancel()
    {
        result = ShellCancelled;
        return false;
    }

    // One file over another: asks unless told not to; false with the result set to stop.
    // skip is set when the user answered いいえ.
    bool mayOverwrite(const QString& dest, bool& skip)
    {
        skip = false;
        if (!QFileInfo::exists(dest) || !ask()) return true;
        const int a = MessageBox(QStringLiteral("「%1」は既に存在します。\n上書きしますか?").arg(QDir::toNativeSeparators(dest)),
                                 QStringLiteral("ファイルの上書きの確認"), MB_YESNOCANCEL | MB_ICONWARNING);
        if (a == IDCANCEL) return cancel();
        skip = a == IDNO;
        return true;
    }

    bool copyFile(const QString& src, const QString& dest)
    {
        // A rename cannot put a file over a folder, so this is refused before the user is asked.
        if (QFileInfo(dest).isDir())
            return fail(ShellFailed, QStringLiteral("「%1」はフォルダです。").arg(QDir::toNativeSeparators(dest)));
        bool skip;
        if (!mayOverwrite(dest, skip)) return false;
        if (skip) return true;
        // Copy beside the target and rename over it, so a failed copy leaves the old one whole.
        const QString tmp = dest + QStringLiteral(".copytmp");
        // QFile::copy refuses an existing target, so a leftover from an earlier run has to go
        // first.
        QFile::remove(tmp);
        // ::rename replaces an existing dest in one step, where QFile::rename would refuse it.
        if (!QFile::copy(src, tmp) ||
            ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dest).constData()) != 0) {
            QFile::remove(tmp);
            return fail(ShellFailed, QStringLiteral("「%1」をコピーできません。").arg(QDir::toNativeSeparators(src)));
        }
        return true;
    }

    // A folder over an existing one is asked about once, and the files in it are then replaced
    // without a question each. skip is set when the user answered いいえ.
    bool mayMerge(const QString& dest, const QString& verb, bool& skip)
    {
        skip = false;
        if (!QFileInfo(dest).isDir() || !ask()) return true;
        const int a = MessageBox(QStringLiteral("フォルダ「%1」は既に存在します。\n中の同じ名前のファイルは置き換えられます。%2を続けますか?")
                                     .arg(QDir::toNativeSeparators(dest), verb),
                                 QStringLiteral("フォルダの上書きの確認"), MB_YESNOCANCEL | MB_ICONWARNING);
        if (a == IDCANCEL) return cancel();
        skip = a == IDNO;
        return true;
    }

    bool copyTree(const QString& src, const QString& dest)
    {
        // isDir() follows links, so a link to a folder is copied as a folder with its contents.
        if (!QFileInfo(src).isDir()) return copyFile(src, dest);
        if (QFileInfo(dest).exists() && !QFileInfo(dest).isDir())
            return fail(ShellFailed, QStringLiteral("「%1」は既に存在します。").arg(QDir::toNativeSeparators(dest)));
        bool skip;
        if (!mayMerge(dest, QStringLiteral("コピー"), skip)) return false;
        if (skip) return true;
        // Taken before copyContents creates dest, and kept in a variable because ask() turns false
        // once confirmed rises. An existing subfolder inside an allowed one gets asked = false and
        // adds 0, so the count falls back to 0 only when the outermost allowed folder is done.
        const bool asked = QFileInfo(dest).isDir() && ask();
        confirmed += asked;
        const bool ok = copyContents(src, dest);
        confirmed -= asked;
        return ok;
    }

    bool copyContents(const QString& src, const QString& dest)
    {
        if (!QDir().mkpath(dest))
            return fail(ShellFailed, QStringLiteral("フォルダ「%1」を作成できません。").arg(QDir::toNativeSeparators(dest)));
        const QStringList entries =
            QDir(src).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& e : entries)
            if (!copyTree(src + u'/' + e, dest + u'/' + e)) return false;
        return true;
    }

    bool removeTree(const QString& p)
    {
        const QFileInfo fi(p);
        // A link to a folder is removed itself; the folder it points to keeps its contents.
        const bool ok = (fi.isDir() && !fi.isSymLink()) ? QDir(p).removeRecursively() : QFile::remove(p);
        return ok || fail(ShellFailed, QStringLiteral("「%1」を削除できません。").arg(QDir::toNativeSeparators(p)));
    }

    // Renames when it can, and otherwise merges folder into folder or falls back to copy and
    // delete. Entries of a merge come back through this method, so each gets its own choice.
    bool moveTree(const QString& src, const QString& dest)
    {
        const QFileInfo d(dest);
        if (d.exists()) {
            if (QFileInfo(src).isDir() && d.isDir()) {
                // Folders merge, as the shell does.
                bool skip;
                if (!mayMerge(dest, QStringLiteral("移動"), skip)) return false;
                if (skip) return true;
                const bool asked = ask();
                confirmed += asked;
                const QStringList entries =
                    QDir(src).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool ok = true;
                for (const QString& e : entries)
                    if (!(ok = moveTree(src + u'/' + e, dest + u'/' + e))) break;
                confirmed -= asked;
                // rmdir takes only an empty folder, so whatever is left in src keeps it in place.
                if (ok) QDir().rmdir(src);
                return ok;
            }
            if (d.isDir() || QFileInfo(src).isDir())
                return fail(ShellFailed, QStringLiteral("「%1」は既に存在します。").arg(QDir::toNativeSeparators(dest)));
            bool skip;
            if (!mayOverwrite(dest, skip)) return false;
            if (skip) return true;
        }
        if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dest).constData()) == 0) return true;
        // errno has to be read before another call can change it. EXDEV means that the two paths
        // are on different file systems.
        if (errno != EXDEV)
            return fail(ShellFailed, QStringLiteral("「%1」を移動できません。").arg(QDir::toNativeSeparators(src)));
        // Another file system: copy, then remove the source only when the copy is whole.
        const int saved = flags;
        // Any question about dest was already put above, so the copy must not ask it again. Error
        // messages still appear unless they are turned off.
        flags |= FOF_NOCONFIRMATION;
        const bool ok = copyTree(src, dest);
        flags = saved;
        return ok && removeTree(src);
    }
};

// Without a data folder of the user's, Qt would make a trash in the current folder.
bool trashAvailable()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !data.isEmpty() && QFileInfo(data).isAbsolute() && !QFileInfo(data).isFile();
}

bool hasWildcard(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

QString clean(const QString& p)
{
    // Only a path with a backslash is treated as a Windows path and loses its drive letter.
    // cleanPath also drops a closing slash, which the comparisons on these paths rely on.
    return QDir::cleanPath(resolveCaseInsensitive(p.contains(u'\\') ? fromWindowsPath(p) : p));
}

bool inside(const QString& child, const QString& parent)
{
    // The added slash keeps /a/bc from counting as inside /a/b.
    return child.startsWith(parent + u'/');
}

} // namespace

// The empty parts left by the closing NULs are skipped: a, NUL, b, NUL, NUL gives a and b.
QStringList splitNulList(const QString& list) { return list.split(QChar(0), Qt::SkipEmptyParts); }

int shellFileOperation(int op, const QStringList& fromIn, const QStringList& toIn, int flags)
{
    Run run{op, flags};
    if (op < FO_MOVE || op > FO_RENAME) return ShellFailed;

    // Sources, with wildcards in their last component expanded.
    QStringList sources;
    // Remembered because a pattern that matches just one file still takes the target as a folder.
    bool wildcards = false;
    for (const QString& f : fromIn) {
        const QString p = clean(f);
        const QFileInfo fi(p);
        if (hasWildcard(fi.fileName())) {
            wildcards = true;
            QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            if (!(flags & FOF_FILESONLY)) filter |= QDir::Dirs;
            // "*.*" is every name on Windows, also one without a dot.
            const QString pattern = fi.fileName() == QLatin1String("*.*") ? QStringLiteral("*") : fi.fileName();
            // Without QDir::CaseSensitive in the filter, the pattern matches names in any case.
            QDir dir(fi.absolutePath(), pattern, QDir::Name | QDir::IgnoreCase, filter);
            for (const QString& e : dir.entryList()) sources << dir.filePath(e);
        } else if (!fi.exists() && !fi.isSymLink()) {
            // A missing source ends the call before anything has been changed. A link whose target
            // is gone still counts as a source.
            run.fail(ShellNoSource, QStringLiteral("「%1」が見つかりません。").arg(QDir::toNativeSeparators(f)));
            return run.result;
        } else {
            sources << p;
        }
    }
    // A pattern without matches is not an error.
    if (sources.isEmpty()) return ShellOk;

    if (op == FO_DELETE) {
        if (run.ask()) {
            const bool trash = flags & FOF_ALLOWUNDO;
            const QString text =
                sources.size() == 1
                    ? (trash ? QStringLiteral("「%1」をごみ箱に移動しますか?") : QStringLiteral("「%1」を削除しますか?"))
                          .arg(QDir::toNativeSeparators(sources[0]))
                    : (trash ? QStringLiteral("これらの %1 個の項目をごみ箱に移動しますか?")
                             : QStringLiteral("これらの %1 個の項目を削除しますか?"))
                          .arg(sources.size());
            if (MessageBox(text, QStringLiteral("削除の確認"), MB_YESNO | MB_ICONWARNING) != IDYES) return ShellCancelled;
        }
        for (const QString& s : sources) {
            if (flags & FOF_ALLOWUNDO) {
                if (trashAvailable() && QFile::moveToTrash(s)) continue;
                // No trash will take it (another volume, no trash folder): deleted for good only
                // when the user agrees, or when told not to ask, as the shell does.
                if (run.ask()) {
                    const int a = MessageBox(
                        QStringLiteral("「%1」はごみ箱に移動できません。\n完全に削除しますか?").arg(QDir::toNativeSeparators(s)),
                        QStringLiteral("削除の確認"), MB_YESNOCANCEL | MB_ICONWARNING);
                    // Cancel stops here, but the items already handled stay deleted; No leaves out
                    // just this one.
                    if (a == IDCANCEL) return ShellCancelled;
                    if (a == IDNO) continue;
                }
                if (!run.removeTree(s)) return run.result;
            } else if (!run.removeTree(s)) {
                return run.result;
            }
        }
        return ShellOk;
    }

    QStringList targets;
    for (const QString& t : toIn) targets << clean(t);
    if (targets.isEmpty()) return ShellFailed;

    QStringList dests;
    if (flags & FOF_MULTIDESTFILES) {
        if (targets.size() != sources.size()) return ShellFailed;
        dests = targets;
    } else if (op == FO_RENAME || (sources.size() == 1 && !wildcards && !QFileInfo(targets[0]).isDir())) {
        // The target is the full new path here, not a folder to put things in. Copying /a/x.txt to
        // /b makes a file /b when no such folder exists, and /b/x.txt when it does.
        if (sources.size() != 1) return ShellFailed;
        dests << targets[0];
    } else {
        const QString folder = targets[0];
        if (!QFileInfo(folder).isDir()) {
            if (run.ask() && !(flags & FOF_NOCONFIRMMKDIR)) {
                const int a = MessageBox(
                    QStringLiteral("フォルダ「%1」は存在しません。\n作成しますか?").arg(QDir::toNativeSeparators(folder)),
                    QStringLiteral("フォルダの作成の確認"), MB_YESNO | MB_ICONQUESTION);
                if (a != IDYES) return ShellCancelled;
            }
            if (!QDir().mkpath(folder)) {
                run.fail(ShellFailed, QStringLiteral("フォルダ「%1」を作成できません。").arg(QDir::toNativeSeparators(folder)));
                return run.result;
            }
        }
        for (const QString& s : sources) dests << folder + u'/' + QFileInfo(s).fileName();
    }

    for (int i = 0; i < sources.size(); ++i) {
        const QString src = QFileInfo(sources[i]).absoluteFilePath();
        const QString dest = QFileInfo(dests[i]).absoluteFilePath();
        if (src == dest) {
            run.fail(ShellSameFile, QStringLiteral("「%1」は元と同じです。").arg(QDir::toNativeSeparators(src)));
            return run.result;
        }
        // Copying /a to /a/b would create /a/b first, then find it among the entries of /a and
        // descend without end.
        if (QFileInfo(src).isDir() && inside(dest, src)) {
            run.fail(ShellIntoItself, QStringLiteral("「%1」をその中へは入れられません。").arg(QDir::toNativeSeparators(src)));
            return run.result;
        }
        // A rename refuses an existing dest, where a move would ask and then merge or overwrite.
        if (op == FO_RENAME && QFileInfo::exists(dest)) {
            run.fail(ShellFailed, QStringLiteral("「%1」は既に存在します。").arg(QDir::toNativeSeparators(dest)));
            return run.result;
        }
        const bool ok = op == FO_COPY ? run.copyTree(src, dest) : run.moveTree(src, dest);
        if (!ok) return run.result;
    }
    return ShellOk;
}

} // namespace psys
