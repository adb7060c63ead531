/*
 * Opens the project environment dialog modally, or shows a warning instead when the current
 * drawing is of an unsuitable kind or several drawings are on view.
 */
#include "clsCmdFileEnvArticle.h"

#include "frmEnvArticle.h"
#include "mdlDialogHost.h"
#include "core/mdlDrawingTable.h"
#include "sys/MessageService.h"

// The function-local static is one shared slot for the whole program. It is empty until a callback
// is assigned, so Execute tests it before the call; calling an empty std::function throws.
std::function<bool()>& clsCmdFileEnvArticle::SideBySideShown()
{
    static std::function<bool()> f;
    return f;
}

bool clsCmdFileEnvArticle::Execute(FrmDraw*)
{
    const QString title = QStringLiteral("物件環境設定");
    const short kind = mdlDrawingTable::CurrentDrawingKind();
    const char* refusal = nullptr;
    if (kind == mdlDrawingTable::KindProfile)
        refusal = "現在、縦断図面です。通常の図面で設定を行ってください。";
    else if (kind == mdlDrawingTable::KindPrint || kind == mdlDrawingTable::KindFrameDef)
        refusal = "現在、印刷画面です。通常の図面で設定を行ってください。";
    else if (SideBySideShown() && SideBySideShown()())
        refusal = "現在、複数図面表示中です。通常の図面で設定を行ってください。";
    if (refusal) {
        psys::MessageBox(QString::fromUtf8(refusal), title, psys::MB_ICONWARNING);
        return true;
    }
    frmEnvArticle dlg(mdlDialogHost::MainWindow());
    psys::runModal(&dlg);
    return true;
}
