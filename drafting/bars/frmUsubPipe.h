#pragma once
// The pipe picker "配管指定": the pipe kinds of the current work kind's catalogue.
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

class frmUsubPipe : public QDialog {
    Q_OBJECT
public:
    explicit frmUsubPipe(QWidget* parent = nullptr);
    ~frmUsubPipe() override;

    short gnEndType = 0;
    QString gcSelName = QStringLiteral("0");   // "0" while no row is selected
    short gnSelTabKey = -1;

    void SetDispInformation(const QString& cEditPipeName, short nEditTabKy);
    void SelectRow(int row);

    QListWidget* lstPipeName = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdDelete = nullptr;

    void accept() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    QStringList names_;
};
