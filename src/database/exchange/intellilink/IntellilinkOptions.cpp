/*
 * Finds the installed translators through the settings file, lets the user pick one and starts it
 * on the open database. The constructor collects the translators, CreatePage shows them, and
 * StartChosenTranslator uses the list's current row as an index into m_translators, so both must
 * keep the same order and length. CreatePage has to come first: until it has made a list, starting
 * does nothing.
 */
#include "database/exchange/intellilink/IntellilinkOptions.h"

#include "engine/OXDatabase.h"
#include "engine/settings/OXInitFile.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace {

// Holds both the installation paths and the remembered row.
constexpr char Section[] = "ilxeng";
constexpr char SelectionKey[] = "Selection";
constexpr int MaxInstallations = 9;

QStringList LoadIntellilinkInstallations()
{
    OXInitFile settings;
    settings.SelectSection(Section);
    QStringList paths;
    // Missing numbers are skipped and do not end the search: with only install1 and install3 set,
    // the result is two paths.
    for (int number = 1; number <= MaxInstallations; ++number)
        paths << settings.ReadString(QString("install%1").arg(number)).value_or(QString());
    paths.removeAll(QString());
    return paths;
}

QLayout* EngineRequiredNotice()
{
    QLabel* heading = CreateLabel("IntelliLink Translation Engine Required");
    heading->setObjectName("engineRequired");
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return Column({heading,
                   CreateWrappedLabel("IntelliLink exchanges data with other programs. It is a separate product, which "
                                      "can be ordered where you obtained Kelvane Organizer."),
                   Stretch});
}

} // namespace

IntellilinkOptions::IntellilinkOptions(TranslatorJob job)
    : m_job(job)
{
    for (const QString& installation : LoadIntellilinkInstallations()) {
        for (const Translator& translator : ListTranslators(installation)) {
            // An import can use each translator found, an export only those that are able to
            // export.
            if (job == TranslatorJob::Import || translator.exports)
                m_translators.push_back(translator);
        }
    }
}

QWidget* IntellilinkOptions::CreatePage(const QString& label)
{
    auto* page = new QWidget;
    if (HasTranslators()) {
        // Set in this branch alone, so a null m_list later means that there is nothing to choose
        // from.
        m_list = Named<QListWidget>("translators");
        FillTranslatorList();
        page->setLayout(Column({CreateLabel(label, m_list), m_list}));
    } else {
        page->setLayout(EngineRequiredNotice());
    }
    // Needs the layout that either branch has just set.
    page->layout()->setContentsMargins({});
    return page;
}

void IntellilinkOptions::FillTranslatorList() const
{
    for (const Translator& translator : m_translators)
        m_list->addItem(translator.name);
    OXInitFile settings;
    settings.SelectSection(Section);
    // With nothing stored the first row is chosen. A stored -1 leaves the list without a choice,
    // as the user left it last time.
    m_list->setCurrentRow(settings.ReadShort(SelectionKey).value_or(0));
}

void IntellilinkOptions::StoreTranslatorChoice() const
{
    OXInitFile settings;
    settings.CreateSection(Section);
    // The selection is checked first, because a QListWidget can have a current row that is not
    // selected.
    settings.WriteShort(SelectionKey, m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow());
}

void IntellilinkOptions::StartChosenTranslator() const
{
    if (!m_list)
        return;
    // Stored before the start, so the choice is remembered even if the translator fails to run.
    StoreTranslatorChoice();
    if (m_list->selectedItems().isEmpty())
        return;
    const Result result = StartTranslator(m_translators[m_list->currentRow()], m_job, CurrentDatabase().Path());
    // Busy is something the user can resolve, so it gets an explanation in place of the general
    // error.
    if (result == Result::Busy)
        ShowInformation("IntelliLink is currently active, please finish any prior sessions before proceeding.");
    else
        ReportError(result, "Unable to start the IntelliLink translator.");
}
