#pragma once
// The application record: every program and data folder a component program needs, found
// from the program's own name and folder, the documents folders and the start-up selection
// file; with the project/area ini pair, the start-up complaint and the edition constants.
#include "MemIniFile.h"
#include "UtildForm.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

// The project's construc.ini and the area's apparea.ini, held in memory.
class TMemIniFiles : public QObject {
    Q_OBJECT
public:
    TMemIniFiles(QObject* owner, const QString& constIni, const QString& areaIni);
    ~TMemIniFiles() override;

    void reload();
    // Writes the changed files; false (with *error) when one could not be written, in which
    // case its change flag stays set so a later update can try again.
    bool update(QString* error = nullptr);
    void setconst(const QString& section, const QString& key, const QString& value);
    QString getconst(const QString& section, const QString& key) const;
    void setarea(const QString& section, const QString& key, const QString& value);
    QString getarea(const QString& section, const QString& key) const;

    bool modified1 = false;
    bool modified2 = false;
    std::unique_ptr<TMemIniFile> constdata;
    std::unique_ptr<TMemIniFile> areadata;

private:
    QString m_constIni;
    QString m_areaIni;
};

// A start-up complaint: m1 the folder or file, m2 the caption (also the message).
class EMsg : public std::runtime_error {
public:
    EMsg(const QString& text, const QString& caption);
    void show() const;
    QString m1;
    QString m2;
};

struct TAPPINFO {
    QString appname;
    QString appver;
    int32_t apptype = 0;
    int32_t exever = 0;
    QString EXENAME;
    QString CADEXE;
    QString EXEDIR;
    QString EXEDIR2;
    QString PLANPICK;
    QString INIFILE;
    QString APPAREADW;
    QString APPAREA;
    QString CONSTRUC;
    QString tempdir;
    QString userdir;
    QString commondir;
    QString pelkdir;
    QString appdir;
    QString devdir;
    QString AREAINI;
    QString FORMINI;
    QString DATAINI;
    QString SUMINI;
    QString CONSTINI;
    QString userini;
    QString areaname;
    QString constname;
    QString matname, basename, LIBPATH, param, ifile, ofile, editstr, FORMAT, coltype, outattr, outattr1,
        outattr2, lineattr, option, OUTCOL, OUTROW;
    int32_t partsumcount = 0;
    double KIGOHIT = 0, MASUHIT = 0, KANHIT = 0, TUGITEHIT = 0;
    int32_t log = 0;
    int32_t debug = 0;
    int32_t Yokohama = 0;
    int32_t FloorBottom = 0, FloorTop = 0;
    // Owned by the application object; the record only refers to them.
    QPointer<TMemIniFiles> meminis;
    QPointer<TFormCount> fcount;
};

namespace Vorndef {

inline const QString DIR_DEV = QStringLiteral("VORN");
inline const QString DIR_CONST = QStringLiteral("物件データ");
inline const QString DIR_AREA = QStringLiteral("設定データ");

inline const QString NAME_HORUNE = QStringLiteral("ホルネ");
inline const QString NAME_HORUNEW = QStringLiteral("ホルネ上水");
inline const QString NAME_HORUNED = QStringLiteral("ホルネ下水");
inline const QString NAME_HORUNE3 = QStringLiteral("ホルネＦ");
inline const QString NAME_HORUNE3G = QStringLiteral("ホルネＦガス");
inline const QString NAME_HORUNEL = QStringLiteral("ホルネLITE");
inline const QString NAME_HOUSE = QStringLiteral("ホルネHOUSE");
inline const QString NAME_HOUSE3 = QStringLiteral("ホルネＦHOUSE");
inline const QString NAME_HONKAN = QStringLiteral("ホルネ本管");
inline const QString NAME_HONKAN2 = QStringLiteral("ホルネＦ本管");
inline const QString NAME_MITUMORI = QStringLiteral("dize");
inline const QString NAME_QUILGUS = QStringLiteral("quilCADガス");
inline const QString NAME_QUILHONKAN = QStringLiteral("quilCAD本管");

inline const QString REGKEY_HORUNE = QStringLiteral("SOFTWARE\\VORN\\ホルネ");
inline const QString REGKEY_HORUNEW = QStringLiteral("SOFTWARE\\VORN\\ホルネ上水");
inline const QString REGKEY_HORUNED = QStringLiteral("SOFTWARE\\VORN\\ホルネ下水");
inline const QString REGKEY_HORUNE3 = QStringLiteral("SOFTWARE\\VORN\\ホルネＦ");
inline const QString REGKEY_HORUNE3G = QStringLiteral("SOFTWARE\\VORN\\ホルネＦガス");
inline const QString REGKEY_HOUSE = QStringLiteral("SOFTWARE\\VORN\\ホルネHOUSE");
inline const QString REGKEY_HOUSE3 = QStringLiteral("SOFTWARE\\VORN\\ホルネＦHOUSE");
inline const QString REGKEY_HONKAN = QStringLiteral("SOFTWARE\\VORN\\ホルネ本管");
inline const QString REGKEY_HONKAN2 = QStringLiteral("SOFTWARE\\VORN\\ホルネＦ本管");
inline const QString REGKEY_MITUMORI = QStringLiteral("SOFTWARE\\VORN\\dize");
inline const QString REGKEY_QUILGUS = QStringLiteral("SOFTWARE\\QUIL\\quilCADガス");
inline const QString REGKEY_QUILHONKAN = QStringLiteral("SOFTWARE\\QUIL\\quilCAD本管");

// Keyboard state buffer for the programs.
extern unsigned char KSTAT[256];

// 1 when every folder was found, 0 when the selection file is missing or a check failed.
int initvornpath(const QString& folder, TAPPINFO& rec);
QString replacedir(const QString& path);
QString d_gettemppath();
void formcountopen(TAPPINFO& rec, const QString& caption, int delayMs);
void formcountclose(TAPPINFO& rec);
QString GetRegStringOem(const QString& key, const QString& valueName);
// False when the key does not exist or the value could not be written.
bool SetRegStringOem(const QString& key, const QString& valueName, const QString& value);

// The record kept by the package (a copy of the last one filled).
const TAPPINFO& packageRecord();

namespace detail {
// Stand-ins for the running program's file name (without folder and extension) and the
// user's documents folder; empty means the real ones. For tests.
void setProgramIdentity(const QString& exeName, const QString& documentsFolder);
void resetPackageRecord();
} // namespace detail

} // namespace Vorndef
