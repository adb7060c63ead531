#pragma once
// 外部ファイルインポート設定: the maps from a DXF or Jw_cad file's colours, line types and fonts
// to the drawing's, handed to the control before the file is loaded.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableWidget;

class frmFileDXFEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmFileDXFEdit(QWidget* parent = nullptr);

    short gnMode = 0;                      // 0 import
    QString gnFMode = QStringLiteral("0");  // "0" DXF, "1" JWW/JWC/JWK
    short gbOK = 0;
    QCheckBox* chkSkip = nullptr;

    void FormInitialize();
    // Slot n: the drawing colour of DXF colour n (n = 1-255; slots 0 and 256 hold 0), or of
    // pen n + 1 for Jw_cad.
    void GetChangeColors(std::vector<int>& nColor) const;
    // The eight foreign line-type names (and an empty ninth) and their drawing line types.
    void GetChangeTypes(QStringList& cDxfLNams, std::vector<int>& nType) const;
    // The foreign fonts that have a mapping and the installed fonts they become.
    void GetChangeFonts(QStringList& cDxfFNams, QStringList& cFont) const;

    static const QStringList& ForeignLineTypes(bool dxf);

    QTabWidget* pages = nullptr;
    std::vector<QComboBox*> cmbCol, cmbType, cmbFontB;

public slots:
    void cmdOk();
    void cmdCancel();

private:
    QTableWidget* page(const QString& title, int rows);
    QStringList fonts_;
};
