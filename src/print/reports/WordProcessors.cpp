/*
 * Turns the name of a word processor into a path, options and a macro, and starts that program
 * with the merged document. WordProcessorNamed makes the choice, WordProcessorCommand flattens it
 * into a program and its arguments, and LaunchExternalMailMerge runs the result. A choice without
 * a path gives an empty command, and the document then goes to the desktop. Nothing is cached: the
 * saved setup is read from the settings again at each lookup by name.
 */
#include "print/reports/WordProcessors.h"

#include "drivers/Programs.h"
#include "engine/settings/OXInitFile.h"
#include "os/Messages.h"
#include "print/PrintStyles.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct BuiltInWordProcessor {
    const char* name;
    const char* path;
    const char* macro;
};

/// The programs are found on the search path; the user gives another path in the mail merge's setup.
constexpr BuiltInWordProcessor WordProcessors[] = {
    {"Word Version 2.0", "winword", "/M pKVOMSWMM.DOT"},
    {"WordPerfect Version 5.2", "wpwin", "/M-pKVOWPMM.WCM"},
    {"Ami Pro", "amipro", "/R pKVOAPMM.SMM"},
};

/// The merge that this program does itself, into a flat OpenDocument letter that the desktop opens.
constexpr char OwnMergeName[] = "OpenDocument Text";

} // namespace

QStringList OfferedWordProcessors()
{
    QStringList names{OwnMergeName};
    for (const BuiltInWordProcessor& processor : WordProcessors)
        names << processor.name;
    return names;
}

WordProcessorChoice DefaultWordProcessor()
{
    return {.name = OwnMergeName, .throughDriver = true};
}

WordProcessorChoice WordProcessorNamed(const QString& name)
{
    OXInitFile settings;
    // The saved setup comes before the built-in table, so a path or macro that the user saved
    // under a built-in name wins over the one listed above. Missing keys read as empty or false.
    if (settings.SelectSection(SettingsSectionOf(PrintStyle::WordProcessorMerge)) &&
        settings.ReadString("Name").value_or(QString()) == name) {
        return {.name = name,
                .path = settings.ReadString("Path").value_or(QString()),
                .options = settings.ReadString("Options").value_or(QString()),
                .macro = settings.ReadString("Macro").value_or(QString()),
                .throughDriver = settings.ReadBool("WPDLL").value_or(false)};
    }
    if (name == OwnMergeName)
        return DefaultWordProcessor();
    for (const BuiltInWordProcessor& processor : WordProcessors) {
        if (name == processor.name)
            return {.name = name, .path = processor.path, .macro = processor.macro};
    }
    return {.name = name};
}

QString ExpandMacro(const QString& macro, const QString& programPath)
{
    const qsizetype slash = macro.indexOf(u'/');
    if (slash < 0)
        return macro;
    // The search starts two characters after the slash, past the switch letter, so a switch that
    // is itself a "p" is not taken for the mark. In "/M pKVOMSWMM.DOT" the slash is at 0 and the
    // mark at 3; with the program /opt/wp/winword the result is "/M /opt/wp/KVOMSWMM.DOT".
    const qsizetype mark = macro.indexOf(u'p', slash + 2);
    if (mark < 0)
        return macro;
    // The saved path may come from either kind of system, so both separators count.
    const qsizetype lastSeparator = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
    // The separator stays with the directory. A bare name such as "winword" has none: the index is
    // -1, left(0) is empty, and the mark simply drops out.
    const QString directory = programPath.left(lastSeparator + 1);
    return macro.left(mark) + directory + macro.mid(mark + 1);
}

QStringList WordProcessorCommand(const WordProcessorChoice& processor, const QString& document)
{
    const QString program = processor.path.trimmed();
    if (program.isEmpty())
        return {};
    // The path goes in unsplit, so one with blanks stays a single argument.
    QStringList command{program};
    command << processor.options.split(u' ', Qt::SkipEmptyParts);
    command << ExpandMacro(processor.macro, program).split(u' ', Qt::SkipEmptyParts);
    command << document;
    return command;
}

void LaunchExternalMailMerge(const WordProcessorChoice& processor, const QString& document)
{
    const auto notStarted = [](Result) {
        ShowMessage({.text = "Unable to locate word processor.\n\nCheck that the path and command line options you "
                             "gave are correct and try mail-merge again.",
                     .caption = text::ErrorCaption});
    };
    const QStringList command = WordProcessorCommand(processor, document);
    // startDetached tells whether the program started, not whether its macro worked.
    if (command.isEmpty())
        OpenWithDesktop(QFileInfo(document).absoluteFilePath(), notStarted);
    else if (!QProcess::startDetached(command.front(), command.mid(1)))
        notStarted(Result::Failed);
}
