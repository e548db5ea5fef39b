/*
 * Turns each print command into a set of report parameters, completes them from a dialog or from
 * saved settings, and runs the report. Print, Mail Merge and a quick print that lacks settings
 * share one loop, which shows the options again until the report is finished or the user cancels.
 * The active view supplies the search and the date. The note chosen for a mail merge is remembered
 * between commands, until the database changes.
 */
#include "app/commands/PrintCommands.h"

#include "engine/query/KVViewQuery.h"
#include "engine/values/WhoCatKind.h"
#include "os/Messages.h"
#include "print/PrintStyles.h"
#include "print/dialogs/OXReportDlg.h"
#include "print/reports/ReportSettings.h"
#include "print/reports/RunReport.h"
#include "report/output/OXPrintDialog.h"
#include "report/output/PaperHandling.h"
#include "shell/Shell.h"

#include <QApplication>

namespace {

/// A query with the active view's search, or with none.
void CopyViewSearch(ReportParams& params)
{
    if (View* view = ActiveView())
        params.query.CopyCriteria(view->Query());
    else
        params.query.ClearSearch();
}

PrintContext ContextOfActiveView()
{
    PrintContext context;
    if (View* view = ActiveView())
        context.viewDate = view->ViewDate();
    for (const EntryId id : Selection().Ids())
        context.selection.Add(id);
    return context;
}

/// Runs the Printing Options dialog until the user cancels it, prints, or closes a preview by printing.
void RunPrintingOptions(ReportParams& params, OXReportDlg::Mode mode, bool keepOptions = false)
{
    // Taken once before the loop, so each round offers the same date and selection. The options
    // travel from round to round in params, which the dialog and the report share.
    const PrintContext context = ContextOfActiveView();
    for (;;) {
        OXReportDlg dialog(MainWindow(), params, context, mode, keepOptions);
        if (!dialog.Execute())
            return;
        if (RunReport(params, dialog.Output()) == ReportOutcome::Finished)
            return;
        // After a preview, or when the user wants to change options, the dialog shows what was run.
        keepOptions = true;
    }
}

} // namespace

PrintCommands::PrintCommands()
{
    Commands().Bind(Command::Print, [this] { Print(); });
    Commands().Bind(Command::PrintEnvelopes, [this] { QuickPrint(PrintStyle::Envelopes); });
    Commands().Bind(Command::PrintLabels, [this] { QuickPrint(PrintStyle::Labels); });
    Commands().Bind(Command::MailMerge, [this] { MailMerge(); });
    Commands().Bind(Command::PaperHandling, [] { RunOrientationTest(MainWindow()); });
    // An entry id means something only in its own database, so the remembered note is dropped on a
    // change. The Shell serves as context object because this class is no QObject; the connection
    // therefore does not end with this object, which has to live as long as the signal can come.
    QObject::connect(&Shell::Instance(), &Shell::DatabaseChanged, &Shell::Instance(),
                     [this] { m_mergeNote = NoEntry; });
}

void PrintCommands::Print()
{
    ReportParams params(CurrentDatabase());
    CopyViewSearch(params);
    params.style = StyleForView(ActiveView() ? ActiveView()->GetViewType() : ViewType::None);
    // With three entries selected the report starts out with those three; with none it starts out
    // with all.
    params.rangeKind = Selection().Count() > 0 ? RangeKind::Selected : RangeKind::All;
    params.mergeNote = m_mergeNote;
    RunPrintingOptions(params, OXReportDlg::Mode::Print);
}

void PrintCommands::QuickPrint(PrintStyle style)
{
    ReportParams params(CurrentDatabase());
    CopyViewSearch(params);
    params.style = style;
    // The style must be set before this call, since params is all that tells LoadStyle which
    // settings to load.
    if (!LoadStyle(params)) {
        ShowInformation("Report settings must be saved before QuickPrint can be  used.");
        params.rangeKind = RangeKind::Selected;
        RunPrintingOptions(params, OXReportDlg::Mode::Print, true);
        return;
    }
    PrepareQuickPrint(params, ContextOfActiveView().selection);
    // The dialog opens only if the report asks for it, and keeps the options that were just run
    // instead of starting afresh.
    if (RunReport(params, ReportOutput::Print) == ReportOutcome::BackToDialog)
        RunPrintingOptions(params, OXReportDlg::Mode::Print, true);
}

void PrintCommands::MailMerge()
{
    const OXSelectionMgr& selection = Selection();
    // Both counts are needed. One note alone gives 1 and 1 and becomes the merge note; a note
    // together with an address gives 2 and 1, so the command goes on to the merge itself.
    if (selection.Count() == 1 && selection.Count(EntryType::Note) == 1) {
        ShowInformation("Note selected for mail merge.");
        m_mergeNote = selection.FirstEntryId();
        return;
    }
    const bool addressList = ActiveView() && ActiveView()->GetViewType() == ViewType::AddressList;
    // An address list can be merged without a selection, as the range then becomes All. In other
    // views at least one address must be selected: two selected tasks in a planner only give a
    // beep.
    if (!addressList && selection.Count(EntryType::Address) == 0) {
        QApplication::beep();
        return;
    }
    ReportParams params(CurrentDatabase());
    CopyViewSearch(params);
    params.style = PrintStyle::MailMerge;
    params.rangeKind = selection.Count() > 0 ? RangeKind::Selected : RangeKind::All;
    params.mergeNote = m_mergeNote;
    RunPrintingOptions(params, OXReportDlg::Mode::MailMerge);
}

void PrintCommands::PrintWhoCatList(QWidget* parent, WhoCatFamily family)
{
    ReportParams params(CurrentDatabase());
    params.style = family == WhoCatFamily::Assignees ? PrintStyle::AssigneeList : PrintStyle::CategoryList;
    // The printer settings sit in params outside the loop, so the choices made in one round are
    // there again when a preview leads back to the dialog.
    for (;;) {
        const OXPrintDialog::Outcome outcome =
            OXPrintDialog(parent, params.printer, OXPrintDialog::Kind::PrintWithPreview).Run();
        if (outcome == OXPrintDialog::Outcome::Cancelled)
            return;
        const ReportOutput output =
            outcome == OXPrintDialog::Outcome::Preview ? ReportOutput::Preview : ReportOutput::Print;
        if (RunReport(params, output, parent) == ReportOutcome::Finished)
            return;
    }
}
