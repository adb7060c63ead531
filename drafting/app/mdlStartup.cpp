/*
 * Turns the command line into a ready main window. StartDraftingProgram first finds the data
 * folders and loads the settings, then registers the command modules and hands them callbacks into
 * the windows, and creates the main window and opens its drawings after that. Callbacks are
 * registered before any window exists, so they look up the host, the drawing window or the main
 * window when they are called. The ready flag is set as the last step but one, and a start that
 * fails returns null.
 */
#include "mdlStartup.h"

#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "frmMain.h"
#include "mdlCommandDefaults.h"
#include "mdlControlState.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "special/mdlDrwFrameOutput.h"
#include "special/mdlEditSpecialElm.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlWorkFile.h"
#include "settings/mdlToolboxCatalog.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlUniqueSetPart.h"
#include "data/mdlZshSelect.h"
#include "special/mdlSelmPart.h"
#include "adjust/mdlAdjustCommands.h"
#include "draw/mdlDrawCommands.h"
#include "edit/clsCmdEditCopyOt.h"
#include "edit/mdlEditCommands.h"
#include "fixtures/clsCmdSWPpExtCalc.h"
#include "fixtures/mdlFixtureCommands.h"
#include "piping/mdlPipingCommands.h"
#include "exchange/mdlExchangeCommands.h"
#include "sets/mdlSetsCommands.h"
#include "mdlDrawingPhase.h"
#include "mdlToolboxPage.h"
#include "envdialogs/frmDimString.h"
#include "envdialogs/frmEditDim.h"
#include "envdialogs/mdlDialogHost.h"
#include "envdialogs/mdlEnvDialogCommands.h"
#include "envdialogs/clsCmdFileEnvArticle.h"
#include "envdialogs/frmEnvArticle.h"
#include "bars/frmUsubPartEdit.h"
#include "bars/frmUsubPipe.h"
#include "settings/mdlDialogSettings.h"
#include "core/mdlManageCommand.h"
#include "mdlDrawingTabs.h"
#include "mdlOptionStrip.h"
#include "special/mdlUtilFrame.h"
#include "data/mdlZshGrabEdit.h"
#include "sys/MessageService.h"

#include <QApplication>
#include "sys/SingleInstance.h"
#include "sys/SpecialFolders.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QFileInfo>

namespace mdlStartup {

CommandLine ParseCommandLine(const QString& line)
{
    CommandLine c;
    // Splitting at a space plus slash leaves slashes inside a title alone, and the space put in
    // front lets a switch at the very start match too. "/Tplan a/b /MC" gives "Tplan a/b" and
    // "MC", hence the title "plan a/b" and MultipleInstance set.
    const QStringList parts = (QStringLiteral(" ") + line).split(QStringLiteral(" /"), Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString p = raw.trimmed();
        // Any part beginning with T or t is a title, and of several the last one wins. Parts that
        // match neither switch are ignored.
        if (p.startsWith(QLatin1Char('T'), Qt::CaseInsensitive))
            c.Title = p.mid(1).trimmed();
        else if (p.compare(QLatin1String("MC"), Qt::CaseInsensitive) == 0)
            c.MultipleInstance = true;
    }
    return c;
}

// Joining puts back together a title that arrived as several arguments: "/T", "my", "plan" becomes
// the title "my plan".
CommandLine ParseCommandLine(const QStringList& args) { return ParseCommandLine(args.join(QLatin1Char(' '))); }

bool IsControlVersionCurrent(int major, int minor, int release, int build)
{
    // Major, minor and release must match exactly and the build must be at least 207, so 2.5.0
    // with build 206 does not pass. A false result leads to a warning, not to a refused start.
    return major == 2 && minor == 5 && release == 0 && build > 206;
}

namespace {

void fail(const QString& message)
{
    psys::MessageBox(message, InternalErrorTitle, psys::MB_OK | psys::MB_ICONERROR);
}

// The newest automatic backup of the project, if any.
QString latestBackup()
{
    QDir dir(mdlSystemPath::ProjectFolder() + QStringLiteral("/Backup"));
    // QDir::Time sorts the newest file first, so the front entry is the one wanted. A missing
    // folder gives an empty list and with it an empty path.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*._bk")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.front().absoluteFilePath();
}

}  // namespace

frmMain* StartDraftingProgram(const CommandLine& cmd, const QString& programFolder)
{
    // With the multiple-instance switch the test stops at its first half, so such an instance does
    // not claim the single-instance name at all.
    if (!cmd.MultipleInstance && !psys::acquireSingleInstance(QStringLiteral("vorn3"))) {
        psys::MessageBox(AlreadyRunning, QStringLiteral("vorn3"), psys::MB_OK | psys::MB_ICONWARNING);
        return nullptr;
    }

    // The data root has to be known before anything is read; the ini file, the project folders and
    // the system information follow in that order.
    mdlSystemPath::FindDataRoot(programFolder.isEmpty() ? psys::programFolder() : programFolder);
    if (!mdlSystemPath::ReadPlanpickIni()) {
        fail(mdlSystemFile::kPlanpickInvalid);
        return nullptr;
    }
    // Saves killed before their rename leave temporaries; those whose writer is gone go now.
    for (const QString& folder : {mdlSystemPath::ProjectFolder(), mdlSystemPath::GetProjectFrameFolder(),
                                  mdlSystemPath::SystemInfFolder(), mdlSystemPath::AreaFolder()})
        if (!folder.isEmpty())
            ptext::removeStaleTemporaries(folder);
    // Filled by the loader with a more exact reason where it has one; otherwise the general text
    // is shown.
    QString message;
    if (!mdlSystemFile::LoadSystemInfo(&message)) {
        fail(message.isEmpty() ? mdlSystemFile::kSystemInfoInvalid : message);
        return nullptr;
    }
    // Commands with a water and a sewer form are made in the form of the program's work.
    mdlManageCommand::SetWorkKind(mdlSystemPath::Startup().WorkKind == mdlSystemPath::WorkSewer ? 1 : 0);

    // The command defaults with the user's Settings.ini values over them; the current text
    // and dimension settings start from them.
    mdlCommandDefaults::LoadCommandDefaultRecords();
    mdlGlobal::DimensionEditFlag() = false;
    mdlGlobal::StandardLineTypesOnly() = false;
    // Gives all 16 places a starting colour. ApplyDisplaySettingsAll later overwrites as many as
    // there are user colours.
    for (int k = 0; k < 16; ++k)
        mdlGlobal::PaletteTable()[size_t(k)] = mdlSystemMisc::ColourToRGB(k);

    // The user line types before any drawing control is set up; the tools' watch starts empty.
    mdlUniqueSetLine::LoadLineDefinitions();
    mdlUniqueSetLine::AppendUserLineTypes();
    // Gives the number just after the last user line type: with three types it is
    // FirstUserLineType + 3. The types must be loaded and appended first, or the count would be
    // too low.
    mdlGlobal::gnSetLType() = short(mdlUniqueSetLine::FirstUserLineType + int(mdlUniqueSetLine::UserLineTypes().size()));
    mdlUniqueSetLine::WarnLineToolRunning();
    mdlUniqueSetPart::WarnPartToolRunning();
    mdlZshSelect::RegisterCandidateRelay();
    mdlSelmPart::RegisterSpecialServices();
    mdlAdjustCommands::RegisterAdjustCommands();
    // The command modules reach the windows through callbacks like these. The main window is
    // created much later in this function, so the lambda looks for host and window when it runs
    // and does nothing if either is absent.
    mdlDrawCommands::RegisterDrawCommands({[] { mdlControlState::ResetControlState(0); }, [](bool on) {
                                               if (ICommandHost* h = mdlManageCommand::CommandHost(); h && h->DrawWindow())
                                                   h->DrawWindow()->SetFreeCursorMode(on);
                                           }});
    mdlEditCommands::RegisterEditCommands([] { mdlControlState::ResetControlState(0); });
    // The copy across drawing windows reads the drawing window's controls and the one under the cursor.
    clsCmdEditCopyOt::SetWindowServices({[] {
                                             ICommandHost* h = mdlManageCommand::CommandHost();
                                             FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                             // Hands out a copy of the control list, so the caller
                                             // can go through it while tabs change, but the
                                             // pointers in it still belong to the window. Without
                                             // a window the list is empty.
                                             return d ? d->Plotweaver : std::vector<::Plotweaver*>{};
                                         },
                                         [] {
                                             ICommandHost* h = mdlManageCommand::CommandHost();
                                             FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                             // -1 says that there is no drawing window and so no
                                             // control under the cursor.
                                             return d ? int(d->gnActPWIdx) : -1;
                                         }});
    mdlEnvDialogCommands::RegisterEnvDialogCommands();
    {
        // The project environment dialog rewrites the drawing tabs, which lie above its folder.
        frmEnvArticle::Services env;
        env.RenameDrawingFile = mdlDrawingTabs::RenameDrawingFile;
        env.AddArticleDrawing = mdlDrawingTabs::AddArticleDrawing;
        env.DeleteDrawing = mdlDrawingTabs::DeleteDrawing;
        env.CloseDrawing = mdlDrawingTabs::CloseDrawing;
        env.ReorderDrawings = mdlDrawingTabs::ReorderDrawings;
        env.RelinkDrawingFloors = mdlDrawingTabs::RelinkDrawingFloors;
        env.ActivateDrawing = [](int index, short menuMode) { return mdlDrawingTabs::ActivateDrawing(index, menuMode); };
        env.PickPipeName = [](QString& name) {
            // The picker is opened from another modal dialog and takes that dialog as its parent,
            // so it appears above it.
            frmUsubPipe picker(QApplication::activeModalWidget());
            if (!name.isEmpty())
                picker.SetDispInformation(name, -1);
            psys::runModal(&picker);
            // The name is overwritten just for end type 1; otherwise the caller's text stays. The
            // end type is returned as well, so the caller can tell the cases apart.
            if (picker.gnEndType == 1)
                name = picker.gcSelName;
            return int(picker.gnEndType);
        };
        env.PickPartName = [](QString& name, short listMode) {
            frmUsubPartEdit picker(QApplication::activeModalWidget());
            // Unlike the pipe picker, this one is given the current name even when it is empty,
            // along with the caller's list mode.
            picker.SetDispInformation(name, -1, true, listMode);
            psys::runModal(&picker);
            if (picker.gnEndType == 1)
                name = picker.gcSelName;
            return int(picker.gnEndType);
        };
        frmEnvArticle::SetServices(env);
        clsCmdFileEnvArticle::SideBySideShown() = [] {
            ICommandHost* h = mdlManageCommand::CommandHost();
            // Side by side means at least two visible drawing windows; without a host the answer
            // is false.
            return h && h->VisibleDrawingWindowCount() >= 2;
        };
    }
    mdlPipingCommands::RegisterPipingCommands();
    mdlPipingCommands::SetHostServices({[](short flag) { mdlControlState::ResetControlState(flag); }, [](bool on) {
                                             if (ICommandHost* h = mdlManageCommand::CommandHost(); h && h->DrawWindow())
                                                 h->DrawWindow()->SetFreeCursorMode(on);
                                         }});
    mdlFixtureCommands::RegisterFixtureCommands();
    mdlExchangeCommands::RegisterExchangeCommands();
    {
        mdlSetsCommands::SetsServices sets;
        sets.CreateDrawingEntry = mdlDrawingTabs::CreateDrawingEntry;
        sets.RenameDrawing = mdlDrawingTabs::RenameDrawing;
        sets.OpenArticleDrawings = mdlDrawingTabs::OpenArticleDrawings;
        sets.RemoveDrawing = mdlDrawingTabs::RemoveDrawing;
        sets.ReorderDrawings = mdlDrawingTabs::ReorderDrawings;
        // Wrapped so that the remaining parameters take their defaults: the control is prepared
        // from the system settings and copies nothing from the active drawing.
        sets.InitDrawControl = [](::Plotweaver* pw, short kind) { return mdlDrawingTabs::InitDrawControl(pw, kind); };
        // Captures nothing and is copied into the lambdas below, so they stay valid after this
        // block has ended.
        auto drawWindow = [] {
            ICommandHost* h = mdlManageCommand::CommandHost();
            return h ? h->DrawWindow() : nullptr;
        };
        sets.GetTabNames = [drawWindow](QStringList& names) {
            FrmDraw* d = drawWindow();
            return d ? d->GetTabNames(names) : 0;
        };
        sets.SelectTabActivating = [drawWindow](const QString& name) {
            FrmDraw* d = drawWindow();
            if (!d)
                return false;
            // The same raise and restore of the flag as in ActivateDrawing, but without cancelling
            // commands or rebuilding menus. The result tells whether the tab could be selected.
            const bool was = d->TabActivation;
            d->TabActivation = true;
            const bool ok = d->SetSelectTabName(name);
            d->TabActivation = was;
            return ok;
        };
        sets.TabTag = [drawWindow](int mode, const QString& name, const QString& text) {
            FrmDraw* d = drawWindow();
            return d ? d->ControlTabTagInfo(mode, name, text) : QString();
        };
        sets.CloseMode = [] {
            auto* m = dynamic_cast<frmMain*>(mdlManageCommand::CommandHost());
            // Without a main window the mode reads as 0.
            return m ? m->g_nSystemCloseMode : short(0);
        };
        sets.SetLastMousePosition = [drawWindow](double x, double y) {
            if (FrmDraw* d = drawWindow()) {
                d->gdMsMoveX = x;
                d->gdMsMoveY = y;
            }
        };
        sets.ResetControlState = [] { mdlControlState::ResetControlState(0); };
        sets.SwitchDrawingPhase = mdlDrawingPhase::SwitchDrawingVORNe;
        sets.LastMouseControl = [drawWindow] {
            FrmDraw* d = drawWindow();
            // The window keeps this index as a short, and the fallback is cast so that both
            // branches of the lambda have one type.
            return d ? d->gnActPWIdx : short(-1);
        };
        sets.ChangeToolboxPage = [](const QString& name) {
            // The cast gives null if the host is not the main window, and that null is passed on
            // to ChangeToolboxPage.
            return mdlToolboxPage::ChangeToolboxPage(dynamic_cast<frmMain*>(mdlManageCommand::CommandHost()), name);
        };
        sets.ShownTogether = [drawWindow] {
            FrmDraw* d = drawWindow();
            return d ? d->ShownTogether() : QStringList();
        };
        sets.ShowTogether = [drawWindow](const QStringList& names) {
            if (FrmDraw* d = drawWindow())
                d->ShowTogether(names);
        };
        // Called once all members are filled, since the structure is handed over here.
        mdlSetsCommands::RegisterSetsCommands(sets);
    }
    mdlDrawCommands::SetTextServices({mdlCommandDefaults::ApplyTextCommandSettings, mdlOptionStrip::AddComboHistory});
    SetPpExtCalcServices({mdlCommandDefaults::ApplyTextCommandSettings, mdlOptionStrip::AddComboHistory});
    // The dimension dialog takes its defaults from the command defaults: the first function copies
    // them into the settings, the second returns the values that have no place there.
    frmEditDim::SetDefaultsSource(mdlCommandDefaults::CopyDimDefaultsToSettings, [] {
        const auto& d = mdlCommandDefaults::DimDefaults();
        // The values are matched to the fields by position, so their order must follow the
        // declaration of Extras.
        return frmEditDim::Extras{d.ParallelDist, d.Mode, d.AllColours, d.FreeAngle, d.KeepLastValues};
    });
    // The functions are bound to their slots by position. Two of the same signature could change
    // places without an error from the compiler, so a new one must go in at the place its
    // declaration has.
    mdlDrawCommands::SetDimensionStrip({frmEditDim::DockStrip, frmEditDim::ReleaseStrip, frmEditDim::LayerText,
                                        frmEditDim::DecimalText, frmEditDim::Mode, frmEditDim::Sum,
                                        frmEditDim::FreeAngle, frmEditDim::ParallelSpacing,
                                        frmEditDim::RememberHistories, frmDimString::Ask,
                                        [](PwDocument* d) {
                                            // The strip's current choice is stored in the defaults
                                            // first, so that the call after it applies that choice
                                            // and not the earlier one.
                                            mdlCommandDefaults::DimExtra().AllColours = frmEditDim::CurrentExtras().AllColours;
                                            mdlCommandDefaults::ApplyDimDefaults(d);
                                        },
                                        [](short on) {
                                            ICommandHost* h = mdlManageCommand::CommandHost();
                                            FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                            auto* m = d ? qobject_cast<frmMain*>(d->window()) : nullptr;
                                            if (!m)
                                                return short(-1);
                                            // Exchanges the switch and returns its former value,
                                            // which lets the caller put it back later. -1 means
                                            // that there was no main window and nothing was
                                            // changed.
                                            const short old = m->AutoSnapSwitch;
                                            m->AutoSnapSwitch = on;
                                            return old;
                                        }});
    // Option strips keep their values per running command; the wheel over them turns the drawing.
    mdlDialogSettings::SetTopCommandNumberProvider([] { return mdlManageCommand::RunningCommandNumber(); });
    // Asked anew each time, so the wheel follows whichever drawing control is active at that
    // moment.
    mdlDialogSettings::SetWheelTargetProvider([] { return static_cast<QWidget*>(mdlGlobal::ActiveDrawingControl()); });
    mdlDialogSettings::SetDrawingWindowSizeProvider([] {
        ICommandHost* h = mdlManageCommand::CommandHost();
        FrmDraw* d = h ? h->DrawWindow() : nullptr;
        // Gives callers a usable size of 1920 by 1080 while no drawing window exists.
        return d ? d->size() : QSize(1920, 1080);
    });
    // A drawing's kind as its header records it, and a named drawing's as its tab does.
    mdlWorkFile::SetDrawingHeaderKindReader([](void* c) {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        // The control arrives as an untyped pointer and must really be a Plotweaver for the cast
        // to hold. A header that cannot be read counts as kind 0.
        return mdlDrawingHeader::ReadDrawingHeader(static_cast<Plotweaver*>(c), rec, count, flag) ? int(rec.Kind) : 0;
    });
    mdlWorkFile::SetDrawingKindByNameReader([](const QString& name) {
        const short i = mdlDrawingTable::FindDrawingTab(name);
        // A name without a tab gives -1 rather than 0, because 0 is itself a drawing kind.
        return i >= 0 ? int(mdlDrawingTable::GetDrawingKindAt(i)) : -1;
    });
    // The element files name a drawing by the tag its tab keeps.
    mdlDrwFrame::SetTagTextReader([](Plotweaver* c) {
        ICommandHost* h = mdlManageCommand::CommandHost();
        FrmDraw* d = h ? h->DrawWindow() : nullptr;
        // Goes from control to drawing name to tab tag; without a drawing window the tag is empty.
        return d ? d->ControlTabTagInfo(0, mdlDrawingTable::GetDrawingNameByControl(c)) : QString();
    });
    // This list, too, is matched to its slots by position.
    mdlDialogHost::SetServices({mdlOptionStrip::DockDialog, mdlOptionStrip::ReleaseDockedDialog,
                                mdlOptionStrip::CurrentOptionStrip,
                                [](bool busy) {
                                    // There are two busy flags, one kept by the option strips and
                                    // one by the dialog settings. Both are set here so that they
                                    // cannot differ after a call.
                                    mdlOptionStrip::SetDialogBusy(busy);
                                    mdlDialogSettings::DialogBusy() = busy;
                                },
                                [](::Plotweaver* c, short kind) {
                                    // The true makes the control take grid size and grid mode from
                                    // the active drawing, unlike the version given to the sets
                                    // commands.
                                    return mdlDrawingTabs::InitDrawControl(c, kind, true);
                                },
                                mdlCommandDefaults::ApplyLineScale,
                                [] {
                                    ICommandHost* h = mdlManageCommand::CommandHost();
                                    FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                    return d ? d->window() : static_cast<QWidget*>(nullptr);
                                },
                                [] {
                                    ICommandHost* h = mdlManageCommand::CommandHost();
                                    FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                    auto* m = d ? qobject_cast<frmMain*>(d->window()) : nullptr;
                                    return m ? m->CurrentToolboxPage : QString();
                                },
                                [](bool resetGridArea) {
                                    ICommandHost* h = mdlManageCommand::CommandHost();
                                    FrmDraw* d = h ? h->DrawWindow() : nullptr;
                                    if (auto* m = d ? qobject_cast<frmMain*>(d->window()) : nullptr)
                                        m->UpdateStatus(resetGridArea);
                                }});
    // A function rather than a value, so a frame colour changed later in the text defaults is
    // picked up.
    mdlUtilFrame::SetFrameColourSource([] { return mdlCommandDefaults::TextDefaults().FrameColor; });
    // The three lambdas adapt the argument order: the callers pass the control first, while
    // mdlUtilFrame takes it after the element and its data.
    mdlZshGrabEdit::SetInputFrameServices(
        {[](::Plotweaver* c, int elm, short& kind, QString& text) {
             return mdlUtilFrame::CheckInputFrameElement(elm, kind, text, c);
         },
         [](::Plotweaver* c, const std::vector<double>& xs, const std::vector<double>& ys, int& elm) {
             return mdlUtilFrame::MakeInputFrame(xs, ys, elm, c);
         },
         [](::Plotweaver* c, int elm, const QString& text, int& out) {
             return mdlUtilFrame::MarkInputFrame(elm, text, out, c, true);
         }});

    mdlGlobal::ProgramClosing() = false;
    mdlManageCommand::SetCommandEndCheck([] { mdlEditSpecialElm::CheckDrawingGroups(QString()); });

    auto* w = new frmMain;
    // Runs before the menus are built and before the first drawing is opened.
    w->ChangeSysEnv();
    if (!cmd.Title.isEmpty())
        w->setWindowTitle(cmd.Title);
    w->RebuildCommandMenus();
    // Remembers which drawing kind the menus were built for. Opening the drawings can change the
    // kind, and the comparison further down spares a second build when it has not changed.
    const short builtFor = mdlGlobal::DrawingKind();
    if (!w->StartInitialize()) {
        fail(QStringLiteral("表示する図面がありません。"));
        // The window has not been handed to a caller yet, so it is deleted here. The ready flag is
        // still unset on this path.
        delete w;
        return nullptr;
    }
    // The selection mask needs the drawing controls' line types.
    mdlZshSelect::LoadLineTypeAndLayerNames();
    mdlEditSpecialElm::CheckDrawingGroups(mdlEditSpecialElm::ProjectOpenCheckpoint);
    // The menus belong to the kind of the drawing shown first.
    if (mdlGlobal::DrawingKind() != builtFor)
        w->RebuildCommandMenus();
    // Applied a second time so that the title from the command line stands, whatever opening the
    // drawings did to it.
    if (!cmd.Title.isEmpty())
        w->setWindowTitle(cmd.Title);

    // The previous run did not end in order: offer its backup.
    if (mdlSystemSettings::ReadNormalEndFlag() == QLatin1String("0") && !latestBackup().isEmpty()
        && psys::MessageBox(OfferBackup, w->windowTitle(), psys::MB_YESNO | psys::MB_ICONQUESTION) == psys::IDYES) {
        // Collects the backups that could not be read. They are listed in one message, and the
        // start goes on without them.
        QStringList failed;
        w->RestoreBackups(&failed);
        if (!failed.isEmpty())
            psys::MessageBox(BackupUnreadable + QLatin1Char('\n') + failed.join(QLatin1Char('\n')), w->windowTitle(),
                             psys::MB_OK | psys::MB_ICONWARNING);
    }
    // Written after the test above, which needs the value the previous run left. If this run ends
    // without replacing the "0", the next start offers the backup.
    mdlSystemSettings::WriteNormalEndFlag(QStringLiteral("0"));

    {
        // The braces limit the guard's life to the loading of the two toolbox catalogues, one for
        // each work kind.
        mdlSystemPath::WorkKindGuard keep;
        mdlToolboxCatalog::LoadToolboxCatalog(w, 0);
        mdlToolboxCatalog::LoadToolboxCatalog(w, 1);
    }

    int major = 0, minor = 0, release = 0, build = 0;
    ::Plotweaver::GetVersion(major, minor, release, build);
    // An unsuitable control version is reported and the start continues.
    if (!IsControlVersionCurrent(major, minor, release, build))
        psys::MessageBox(OldControl, w->windowTitle(), psys::MB_OK | psys::MB_ICONWARNING);

    // Set when everything above is done, because commands and closing are refused until then. Work
    // that needs a finished start has to come after this line.
    mdlGlobal::ProgramReady() = true;
    w->gbStartFlg = false;
    return w;
}

}  // namespace mdlStartup
