#pragma once
// The library's single-item use of the sheet input form: prepare the window for the current
// item, store what was entered and update its dependants, write the texts of an item and its
// dependants (or of the whole page) as drawing records, and step to the next or previous item.
#include <QString>
#include <QStringList>

class DRAW2;
class TEXTBOX;
class TSheetentryForm;

void itemInputInit(TSheetentryForm* form);
void itemInputSave(TSheetentryForm* form);
// An empty name writes every item of the page. The file is replaced; false when it could not be.
bool itemTextOut(TSheetentryForm* form, DRAW2* page, const QString& name, const QString& file,
                 QString* error = nullptr);
void itemTextRecords(TSheetentryForm* form, QStringList* list, DRAW2* page, const QString& name);
void gridTextRecords(TSheetentryForm* form, QStringList* list, TEXTBOX& box, double x1, double y1, double x2,
                     double y2, double s);
// Moves the current item by direction through [items], to the next one with a frame on the
// page; the frame goes out, slightly inset. The outputs stay -1 when the item is not listed.
void itemMove(TSheetentryForm* form, DRAW2* page, int direction, double& x1, double& y1, double& x2, double& y2);
