#pragma once
// The drawing placement strip: angle, scale and plan hidden-line width of the other drawing
// being placed; a change reaches the running command as "_dlg_change_".
#include <QWidget>

class StripCombo;

class frmSWFrmDrawPut : public QWidget {
    Q_OBJECT
public:
    explicit frmSWFrmDrawPut(QWidget* parent = nullptr);
    ~frmSWFrmDrawPut() override;

    StripCombo *imAngle = nullptr, *imScale = nullptr, *imHideW = nullptr;

    // Defaults for the kind of the drawing being placed (its scale denominator, when known, as
    // the scale), then the values kept for that kind.
    void SetFirstSetting(short nType, double sourceScale = 0);
    static const QStringList& Scales();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void changed();
    QString section() const;
    short kind_ = -1;
};
