#pragma once
// Dialog persistence in Settings.ini: window position, the wheel hooks of option strips, and
// the control values of the forms that have a rule.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace mdlDialogSettings {

// The control values a form keeps. Controls are found by object name; a member of a control
// array is named like "opt1(0)".
struct DialogRule {
    QString FormName;
    bool Exact = false;            // otherwise: the form's name contains FormName
    QStringList ListKeys;          // combo boxes / list widgets whose items are kept under their own name
    // In order; "opt1[]" is the index of the first checked member (-1 none), "cmb#" a combo's
    // selected index, any other name the control's value.
    QStringList FormData;
    bool RestoreValues = true;     // false: written, never applied
    // Replaces the generic handling when set.
    std::function<void(QWidget* form, bool restore, const QString& section)> Custom;
};

// Rules are chosen in registration order, the first match wins; the built-in ones come first.
void RegisterDialogRule(const DialogRule& rule);

// What the dialog persistence needs to know of the program.
void SetTopCommandNumberProvider(std::function<int()> provider);
void SetDrawingWindowSizeProvider(std::function<QSize()> provider);
void SetWheelTargetProvider(std::function<QWidget*()> provider);
bool& DialogBusy();

QString DialogSection(QWidget* form, const QString& sectionText);

// restore True: apply what Settings.ini holds; False: save. Always False (the callers ignore it).
bool ManageDialogSettings(bool restore, QWidget* form, const QString& sectionText, bool position, bool hooks, bool values);

constexpr int kTwipsPerPixel = 15;

} // namespace mdlDialogSettings
