#pragma once
// 外部ファイルエクスポート設定: the maps from the drawing's colours, line types, fonts and layers
// to the DXF file's, handed to the scratch control before a DXF is written.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QTableWidget;
class QTabWidget;
class Plotweaver;

class frmFileDXFEditExp : public QDialog {
    Q_OBJECT
public:
    explicit frmFileDXFEditExp(QWidget* parent = nullptr);

    // "0" DXF; "1" the Jw_cad tables.
    QString gnFMode = QStringLiteral("0");
    short gbOK = 0;
    QCheckBox* chkSkip = nullptr;

    // Builds the tables and their default maps; the layer list comes from the control.
    void FormInitialize(::Plotweaver* control);
    // Slot k: the DXF colour number of drawing colour k.
    void GetChangeColors(std::vector<int>& nColor) const;
    // Slot k: the DXF line-type name of drawing line type k; 33 slots, the unused ones empty.
    void GetChangeTypes(QStringList& cDxfLNams) const;
    // The installed fonts that have a mapping and their DXF font names, one empty slot after.
    void GetChangeFonts(QStringList& cDxfFNams, QStringList& cFont) const;
    // Drawing layer names and their DXF layer names; a group entry gives one pair per layer.
    void GetChangeLays(QStringList& cLays, QStringList& cExpLay) const;

    static const QStringList& DxfLineTypeNames();
    static const QStringList& DxfFontNames();

    QTabWidget* pages = nullptr;
    std::vector<QComboBox*> cmbCol, cmbType, cmbFontB, cmbLayB;

public slots:
    void cmdOk();
    void cmdCancel();

private:
    QTableWidget* page(const QString& title, const QString& left, const QString& right, int rows);
    ::Plotweaver* control_ = nullptr;
    QStringList fonts_;
    QStringList layerList_;
};
