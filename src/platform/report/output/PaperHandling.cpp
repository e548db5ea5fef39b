/*
 * Turns the print options into steps for the user, and keeps for each printer the two facts about
 * paper movement that these steps depend on. The instructions always run from loading through
 * printing to finishing, all based on one paper plan. The settings live in the init file, in a
 * subsection named after the device.
 */
#include "report/output/PaperHandling.h"

#include "engine/settings/OXInitFile.h"
#include "report/output/OrientationTestDialog.h"
#include "report/output/PaperHelpDialog.h"
#include "report/page/PaperPlan.h"

namespace {

constexpr char SettingsSectionName[] = "Paper Handling";
constexpr char UpperSideKey[] = "Prints On Upper Side";
constexpr char FaceUpKey[] = "Delivers Face Up";

QStringList PrintingSteps(const ReportOptions& options, const PaperPlan& plan)
{
    if (!plan.doubleSided)
        return {"Print the report. Each sheet is printed on one side."};
    // Asked before PrintsBothSides, because a file has no sheets to turn: the user prints it later
    // and must choose the edge. A landscape page turns about its left side, which is the short
    // edge.
    if (options.printer.WritesFile()) {
        const bool sideways = plan.orientation == QPageLayout::Landscape;
        return {QString("Print the report to its file. Then print that file at its actual size on both sides, "
                        "flipping on the %1 edge.")
                    .arg(sideways ? "short" : "long")};
    }
    if (options.printer.PrintsBothSides())
        return {"Print the report. The printer prints both sides by itself."};
    // Only this case needs the stored settings, since here the user puts the stack back by hand.
    return {"Print the report. The fronts of all sheets come first, and then a message waits for you.",
            ReadPaperHandlingSettings(options.printer).ReloadInstruction(), "Press OK to print the backs."};
}

QStringList FinishingSteps(const PaperPlan& plan)
{
    // A booklet is folded, so the steps for cutting and punching are passed over.
    if (plan.IsBooklet())
        return {"Keep the sheets in order, and fold the stack down the middle with the first page outside."};
    const QString punch = "Punch the holes in the wider margin.";
    if (!plan.NeedsCutting())
        return {punch};
    // Punching comes last, once the pages are cut and in order. With 4 pages per side the first
    // step reads "into its 4 pages".
    return {QString("Cut each sheet into its %1 pages, along the marks on its front.").arg(plan.PagesPerSide()),
            "Gather the pages sheet by sheet, from left to right and from top to bottom.", punch};
}

} // namespace

QString PaperHandlingSettings::ReloadInstruction() const
{
    // A printer that prints on the upper side needs the blank backs facing up, so the printed
    // fronts go down. How the sheets are delivered affects their order instead, which
    // ReversesBacks covers.
    return QString("Without changing their order, put the sheets back in the tray with the printed side %1, so that "
                   "the edge which came out first goes in first.")
        .arg(printsOnUpperSide ? "down" : "up");
}

PaperHandlingSettings ReadPaperHandlingSettings(const PrinterChoice& printer)
{
    OXInitFile store;
    // A printer without stored answers gets the defaults, both false, and a single missing key
    // also counts as false.
    if (!store.SelectSection(SettingsSectionName) || !store.SelectSubsection(printer.DeviceName()))
        return {};
    return {.printsOnUpperSide = store.ReadBool(UpperSideKey).value_or(false),
            .deliversFaceUp = store.ReadBool(FaceUpKey).value_or(false)};
}

Result WritePaperHandlingSettings(const PrinterChoice& printer, const PaperHandlingSettings& settings)
{
    OXInitFile store;
    store.CreateSection(SettingsSectionName);
    // Uses the same device name as the reading function, or the answers would not be found again.
    store.CreateSubsection(printer.DeviceName());
    store.WriteBool(UpperSideKey, settings.printsOnUpperSide);
    store.WriteBool(FaceUpKey, settings.deliversFaceUp);
    return store.Commit();
}

QStringList PaperHandlingInstructions(const ReportOptions& options)
{
    const PaperPlan plan = PaperPlan::ForPages(options);
    const QString load = QString("Load the printer with %1 paper.").arg(plan.paper.name());
    return QStringList{load} + PrintingSteps(options, plan) + FinishingSteps(plan);
}

void RunOrientationTest(QWidget* parent, const PrinterChoice& printer)
{
    // Nothing is handed back: the dialog stores the answers itself, and a caller that needs them
    // reads the settings again.
    OrientationTestDialog(parent, printer).Execute();
}

void DoPaperHelpDialog(QWidget* parent, const ReportOptions& options)
{
    PaperHelpDialog(parent, options).Execute();
}
