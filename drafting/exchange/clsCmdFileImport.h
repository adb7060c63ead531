#pragma once
// 外部ﾌｧｲﾙ読込: a foreign file brought into the current drawing. Vector files are loaded by the
// control and their layers moved onto free user layers named after the file's; images wait
// for a rectangle picked with two clicks.
#include "core/clsCommand.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class frmFileImport;
class Plotweaver;

class clsCmdFileImport : public clsCommand {
public:
    static constexpr int Number = 100;
    // 100 offers every kind but PDF and DWG; 120-129 one kind each.
    static const std::vector<int>& Numbers();
    explicit clsCmdFileImport(int number = Number);
    ~clsCmdFileImport() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    static QString Filter(int number);
    // The drawing line type of an SXF line type d above the first free one.
    static int SxfLineType(int lineType, int firstFree);
    // The name of an unnamed Jw_cad layer: group and layer as hexadecimal digits ("2_A").
    static QString JwcLayerName(int index);
    // The print width number 1-12 nearest to a width in millimetres (the first of equals).
    static int NearestWidth(double mm, const std::vector<double>& widths);
    // The name, or the name with _1, _2, … when it is in use; the result is added to inUse.
    static QString UniqueName(const QString& name, QStringList& inUse);

private:
    enum class Outcome { Done, Cancelled, Failed, Reported, Waiting };
    Outcome importFile();
    // Moves the elements from the noted count on to free layers; see the layer notes.
    void assignLayers(const QString& kind, const QString& path, int noted, const std::vector<QString>& loadedNames,
                      const std::vector<QString>& namesBefore, const std::vector<int>& colourMap, int firstFreeType);
    void recolourSxf(const std::vector<int>& elements, const std::vector<int>& colourMap);
    void finish();
    void cleanup(bool end);
    bool placeImage(double x2, double y2);

    int number_;
    QString imagePath_;
    QString reason_;   // why the control refused the file
    bool imageIsTemporary_ = false;
    int picks_ = 0;
    double x1_ = 0, y1_ = 0;
    bool attrPushed_ = false;
    QPointer<frmFileImport> bar_;
};
