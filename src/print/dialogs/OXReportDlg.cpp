/*
 * Lets the user pick a print style and its options, and gathers them in `m_params`. Choosing a
 * style loads its saved settings, builds a new options page and refills the sizes, the range and
 * the search buttons from `m_params`. Searches, the font and a newly picked page format go into
 * `m_params` at once; the rest waits in the controls until `ReadOptions` collects it, which must
 * happen before the options are saved, the printer is changed or the dialog closes. The
 * highlighted entries and the view's date come from `m_context`.
 */
#include "print/dialogs/OXReportDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "os/Clock.h"
#include "print/PrintStyles.h"
#include "print/dialogs/StyleOptionsPage.h"
#include "print/reports/ReportSettings.h"
#include "report/output/OXPrintDialog.h"
#include "report/output/PaperHandling.h"
#include "shell/EditSearchCriteria.h"
#include "ui/Controls.h"
#include "ui/Icons.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QToolButton>

namespace {

constexpr int StyleListWidth = 150;
constexpr int RangeTextLength = 20;
constexpr int MostPageSizeRows = 10;
constexpr int LightFontWeight = 400;

struct FormatFont {
    PageFormat format;
    int points;
};

/// A small page takes a small type.
constexpr FormatFont FormatFonts[] = {
    {PageFormat::Letter, 10}, {PageFormat::A4, 10}, {PageFormat::Pocket, 6}, {PageFormat::IndexCard, 6}};
// The size for page formats that have no row above.
constexpr int OtherFormatPoints = 8;
// Weekly and monthly pages take this size on whatever format, so it goes before the table.
constexpr int WeeklyAndMonthlyPoints = 6;

struct StylePicture {
    PrintStyle style;
    const char* icon;
};

/// Each style is shown beside the picture of the view or command that prints the same entries.
constexpr StylePicture StylePictures[] = {
    {PrintStyle::Daily, "views/daily"},
    {PrintStyle::Weekly, "views/weekly"},
    {PrintStyle::Monthly, "views/monthly"},
    {PrintStyle::AddressBook, "views/addresses"},
    {PrintStyle::PhoneBook, "ribbon/dialer"},
    {PrintStyle::Labels, "ribbon/print-labels"},
    {PrintStyle::Envelopes, "ribbon/print-envelopes"},
    {PrintStyle::RotaryCards, "views/addresses"},
    {PrintStyle::ScheduleList, "views/teamboard"},
    {PrintStyle::TaskList, "views/tasks"},
    {PrintStyle::NotesList, "views/notebook"},
    {PrintStyle::AddressList, "views/addresses"},
    {PrintStyle::MessagesList, "views/messages"},
    {PrintStyle::Timeline, "views/timeline"},
    {PrintStyle::PhoneLog, "views/phone-log"},
    {PrintStyle::Expenses, "views/expenses"},
    {PrintStyle::GlobalList, "views/global"},
    {PrintStyle::MailMerge, "ribbon/mail-merge"},
    {PrintStyle::WordProcessorMerge, "ribbon/export"},
};

// A style without a picture, such as the list of assignees, gets an empty icon.
QIcon PictureOf(PrintStyle style)
{
    const auto* found = std::ranges::find(StylePictures, style, &StylePicture::style);
    return found == std::end(StylePictures) ? QIcon() : Icon(found->icon);
}

bool IsOneOf(PrintStyle style, std::initializer_list<PrintStyle> styles)
{
    return std::ranges::count(styles, style) > 0;
}

// Styles whose last search button opens the custom search instead of one by entry type, call
// status or expense type. `UpdateSearchButtons` labels the button by this and `RunEntryKindSearch`
// acts by it.
bool UsesCustomSearch(PrintStyle style)
{
    using enum PrintStyle;
    return IsMailingStyle(style) || IsAddressBookStyle(style) ||
           IsOneOf(style, {ScheduleList, NotesList, AddressList, MailMerge, WordProcessorMerge});
}

// No style is both here and in `UsesCustomSearch`; the phone log and the expenses are in neither.
bool OffersPrioritySearch(PrintStyle style)
{
    using enum PrintStyle;
    return IsOrganizerStyle(style) || IsOneOf(style, {TaskList, MessagesList, Timeline, GlobalList});
}

/// Styles whose range follows their sort: follow-up dates, zip codes or names.
bool RangeFollowsSort(PrintStyle style)
{
    return IsAddressBookStyle(style) || IsMailingStyle(style);
}

// The sort decides what the From and To edits hold. An address book sorted by zip code is limited
// by zip codes, and sorted by name or organization by names; a task list is limited by dates
// whatever its sort.
RangeLimits LimitsOfSort(PrintStyle style, SortChoice sort)
{
    if (!RangeFollowsSort(style) || sort == SortChoice::FollowUpDate)
        return RangeLimits::Dates;
    return sort == SortChoice::ZipCode ? RangeLimits::ZipCodes : RangeLimits::Names;
}

// Runs at each keystroke in a date edit, so a half-typed date must pass without a message.
bool HoldsDate(const OXDateEdit& edit)
{
    PackedDateTime date;
    return edit.GetDate(date, WhenEmpty::ClearDate, OnInvalid::StaySilent) == ParseResult::Date;
}

/// A date typed as "+2 w" or "12/3" is shown as the date it stands for, and "None" as nothing; a bad text stays.
void ShowParsedDate(OXDateEdit& edit)
{
    PackedDateTime date = DateToday();
    const ParseResult result = edit.GetDate(date, WhenEmpty::ClearDate, OnInvalid::StaySilent);
    if (result == ParseResult::Date)
        edit.SetDate(date);
    else if (result == ParseResult::Empty)
        edit.clear();
}

QToolButton* CreateSearchButton(const QString& name, const QString& text, const QString& tip, const QString& icon)
{
    auto* button = Named<QToolButton>(name);
    button->setText(text);
    button->setToolTip(tip);
    // A pressed button means that its criterion is in force. The click itself flips the button, so
    // `UpdateSearchButtons` has to set it from the query afterwards.
    button->setCheckable(true);
    button->setIcon(Icon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

OXReportDlg::OXReportDlg(QWidget* parent, ReportParams& params, PrintContext context, Mode mode, bool keepOptions)
    : OXDialog(InfoOf(params.style).help, parent, mode == Mode::MailMerge ? "Mail Merge Options" : "Printing Options")
    , m_params(params)
    , m_context(std::move(context))
    , m_mode(mode)
    , m_styles(Named<QListWidget>("styles"))
    , m_allApplicable(Named<QRadioButton>("allApplicable", "All applica&ble entries"))
    , m_highlighted(Named<QRadioButton>("highlighted", "Highlighte&d entries"))
    , m_range(Named<QCheckBox>("range", "Date Range"))
    , m_fromDate(Named<OXDateEdit>("fromDate"))
    , m_toDate(Named<OXDateEdit>("toDate"))
    , m_fromText(Named<QLineEdit>("fromText"))
    , m_toText(Named<QLineEdit>("toText"))
    , m_assigneeSearch(CreateSearchButton("assigneeSearch", "Assignee", "Search by assignee", "ribbon/search-assignee"))
    , m_categorySearch(CreateSearchButton("categorySearch", "Category", "Search by category", "ribbon/search-category"))
    , m_wordSearch(CreateSearchButton("wordSearch", "Word", "Search by word", "ribbon/search-word"))
    , m_prioritySearch(CreateSearchButton("prioritySearch", "Priority", "Search by priority", "ribbon/search-priority"))
    , m_clearSearch(CreateSearchButton("clearSearch", "Clear", "Clear the search", "ribbon/search-clear"))
    , m_kindSearch(CreateSearchButton("kindSearch", "Entry Type", "Search by entry type", "ribbon/search-entry-type"))
    , m_pageSizeCaption(new QLabel)
    , m_pageSizes(Named<QComboBox>("pageSizes"))
    , m_fontName(Named<QLabel>("fontName"))
    , m_font(CreateButton("font", "F&ont...", this, [this] { ChooseFont(); }))
    , m_doubleSided(Named<QCheckBox>("doubleSided", "Double Sided Printin&g"))
    , m_pageHolder(new QVBoxLayout)
{
    // The pages and the range start from this date, so a view that has none counts as showing
    // today.
    if (!m_context.viewDate.HasDate())
        m_context.viewDate = DateToday();
    // Clearing is an action with no state to show, so this button must not stay pressed.
    m_clearSearch->setCheckable(false);
    // Comes before the page is made, because it may replace a style that is not in this mode's
    // list.
    BuildStyleList();

    auto* common = Column({CreateScope(), CreateSearchButtons(), CreatePageChoices()});
    auto* options = Group("Options", m_pageHolder);
    options->setObjectName("optionsGroup");
    Body()->addLayout(Row({m_styles, Column({common, options})}));
    // Must precede `SelectStylePage`, which enables or disables the preview and setup buttons made
    // here.
    CreateButtons();

    // With `keepOptions` the dialog opens on what the caller put into `params`; otherwise the
    // style's saved settings are loaded first.
    SelectStylePage(!keepOptions);
    m_styles->setFocus();
}

void OXReportDlg::BuildStyleList()
{
    const auto styles = m_mode == Mode::MailMerge ? MailMergeStyles() : PrintingOptionsStyles();
    for (const PrintStyleInfo& info : styles) {
        auto* item = new QListWidgetItem(PictureOf(info.style), info.listName, m_styles);
        item->setData(Qt::UserRole, static_cast<int>(info.style));
        if (info.style == m_params.style)
            m_styles->setCurrentItem(item);
    }
    // The caller's style may belong to the other mode's list or to none. `Daily` in Mail Merge
    // mode, for example, becomes the first merge style, so that `m_params` and the list agree.
    if (!m_styles->currentItem()) {
        m_styles->setCurrentRow(0);
        m_params.style = static_cast<PrintStyle>(m_styles->item(0)->data(Qt::UserRole).toInt());
    }
    m_styles->setIconSize({IconSize, IconSize});
    m_styles->setFixedWidth(StyleListWidth);
    // Every style shows without scrolling.
    m_styles->setMinimumHeight(m_styles->sizeHintForRow(0) * (m_styles->count() + 1));
    // Connected last, so that choosing the first row above does not call `OnStyleChosen`, which
    // would build a page before the dialog's buttons exist.
    connect(m_styles, &QListWidget::currentRowChanged, this, [this] { OnStyleChosen(); });
}

QLayout* OXReportDlg::CreateScope()
{
    // Without highlighted entries the choice cannot be made, and `ReadRange` takes the applicable
    // ones.
    m_highlighted->setEnabled(!m_context.selection.IsEmpty());
    m_fromText->setMaxLength(RangeTextLength);
    m_toText->setMaxLength(RangeTextLength);
    // The two radio buttons exclude each other, so watching one of them catches a change in both
    // directions.
    connect(m_allApplicable, &QRadioButton::toggled, this, [this] { EnableScope(); });
    // Keeps the range's tick in step with typing: a usable date or some text in either edit sets
    // it, and emptying both removes it.
    const auto tickRange = [this] {
        const bool dates = m_params.rangeLimits == RangeLimits::Dates;
        const bool limits = dates ? HoldsDate(*m_fromDate) || HoldsDate(*m_toDate)
                                  : !m_fromText->text().isEmpty() || !m_toText->text().isEmpty();
        m_range->setChecked(limits);
    };
    // `textEdited` reports the user's typing but not `setText`. The dates that `ShowRange` fills
    // in for organizer pages therefore do not tick the range.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{m_fromDate, m_toDate, m_fromText, m_toText})
        connect(edit, &QLineEdit::textEdited, this, tickRange);
    // Waits until the user has finished, since rewriting the date at each keystroke would disturb
    // the typing.
    for (OXDateEdit* edit : {m_fromDate, m_toDate})
        connect(edit, &QLineEdit::editingFinished, this, [edit] { ShowParsedDate(*edit); });
    // Each limit has a date edit and a text edit in the same place; `ShowRangeKind` shows the one
    // that fits the sort.
    auto* from = Row({m_fromDate, m_fromText});
    auto* to = Row({m_toDate, m_toText});
    auto* range = Row({m_range, CreateLabel("&From:", m_fromDate), from, CreateLabel("&To:", m_toDate), to});
    auto* scope = Group("Print", Column({Row({m_allApplicable, m_highlighted, Stretch}), range}));
    return Column({scope});
}

QLayout* OXReportDlg::CreateSearchButtons()
{
    // `clicked` comes from the user and not from `setChecked`, so `UpdateSearchButtons` can press
    // and release these buttons without opening a search.
    connect(m_assigneeSearch, &QToolButton::clicked, this, [this] { RunSearch(SearchKind::Assignee); });
    connect(m_categorySearch, &QToolButton::clicked, this, [this] { RunSearch(SearchKind::Category); });
    connect(m_wordSearch, &QToolButton::clicked, this, [this] { RunSearch(SearchKind::Word); });
    connect(m_prioritySearch, &QToolButton::clicked, this, [this] { RunSearch(SearchKind::Priority); });
    connect(m_clearSearch, &QToolButton::clicked, this, [this] { ClearSearch(); });
    connect(m_kindSearch, &QToolButton::clicked, this, [this] { RunEntryKindSearch(); });
    return Row({CreateLabel("Search by:"), m_assigneeSearch, m_categorySearch, m_wordSearch, m_prioritySearch,
                m_kindSearch, m_clearSearch, Stretch});
}

QLayout* OXReportDlg::CreatePageChoices()
{
    m_pageSizes->setMaxVisibleItems(MostPageSizeRows);
    m_pageSizeCaption->setBuddy(m_pageSizes);
    // `activated` is sent for the user's choice alone. Filling the list in code therefore leaves
    // the font size as it was, and code that wants the effect of a choice calls `OnPageSizeChosen`
    // itself.
    connect(m_pageSizes, &QComboBox::activated, this, [this] { OnPageSizeChosen(); });
    auto* page = Group("Page", Row({m_pageSizeCaption, m_pageSizes, m_font, m_fontName, Stretch, m_doubleSided}));
    return Column({page});
}

void OXReportDlg::CreateButtons()
{
    Button(QDialogButtonBox::Ok)->setText("&Print");
    // Closes the dialog as accepted, just as Print does; `m_output` tells the caller that a
    // preview is wanted.
    m_preview = AddButton("preview", "Pre&view", [this] {
        m_output = ReportOutput::Preview;
        accept();
    });
    AddButton("saveSettings", "&Save Settings", [this] { SaveSettings(); });
    m_printSetup = AddButton("printSetup", "Print Set&up...", [this] { PrintSetup(); });
    m_paperHelp = AddButton("paperHelp", "Paper He&lp...", [this] { PaperHelp(); });
}

void OXReportDlg::OnStyleChosen()
{
    QListWidgetItem* item = m_styles->currentItem();
    if (!item)
        return;
    const auto style = static_cast<PrintStyle>(item->data(Qt::UserRole).toInt());
    // Loading the same style again would throw away what the user has changed since.
    if (style == m_params.style)
        return;
    m_params.style = style;
    // A range typed for the former style is not carried over. The new style starts with the
    // highlighted entries if there are some, else with all applicable ones.
    m_params.rangeKind = m_context.selection.IsEmpty() ? RangeKind::All : RangeKind::Selected;
    SelectStylePage(true);
}

void OXReportDlg::SelectStylePage(bool loadSettings)
{
    const PrintStyle style = m_params.style;
    SetHelpContext(InfoOf(style).help);
    if (loadSettings) {
        // Which entries to print belongs to this run and not to the saved settings, so the kind of
        // range is kept across `LoadStyle`.
        const RangeKind range = m_params.rangeKind;
        LoadStyle(m_params);
        m_params.rangeKind = range;
    }
    // The options page is rebuilt for the new style. Deleting the old widget also takes it out of
    // `m_pageHolder`, so the new one takes its place.
    delete m_page;
    m_page = new StyleOptionsPage(m_params, this);
    // Going from names to zip codes makes the typed limits meaningless, so they are cleared and
    // the range is unticked. Going from name to organization keeps them, as both are limited by
    // names. The comparison must come before `ShowRangeKind`, which stores the new limits.
    m_page->onSortChanged = [this](SortChoice sort) {
        const RangeLimits limits = LimitsOfSort(m_params.style, sort);
        if (limits != m_params.rangeLimits) {
            m_fromDate->clear();
            m_toDate->clear();
            m_fromText->clear();
            m_toText->clear();
            m_range->setChecked(false);
        }
        ShowRangeKind(limits);
    };
    // The custom form is the last entry of the refilled list. Setting the index in code sends no
    // `activated`, so the choice is passed on by hand.
    m_page->onCustomFormChanged = [this] {
        FillPageSizes();
        m_pageSizes->setCurrentIndex(m_pageSizes->count() - 1);
        OnPageSizeChosen();
    };
    m_pageHolder->addWidget(m_page);
    SetMailMergeMode();
    FillPageSizes();
    ShowOptions();
    UpdateSearchButtons();
}

void OXReportDlg::SetMailMergeMode()
{
    // The word processor lays out and prints this merge itself, so the choices of page, font,
    // preview and printer are switched off. This runs for each new page, which switches them on
    // again when another style is chosen.
    const bool outside = m_params.style == PrintStyle::WordProcessorMerge;
    Button(QDialogButtonBox::Ok)->setText(outside ? "&OK" : "&Print");
    for (QWidget* control : std::initializer_list<QWidget*>{m_pageSizes, m_font, m_preview, m_printSetup})
        control->setEnabled(!outside);
}

void OXReportDlg::FillPageSizes()
{
    const PrintStyle style = m_params.style;
    m_pageSizes->clear();
    if (IsLabelStyle(style)) {
        m_pageSizeCaption->setText(style == PrintStyle::Labels ? "Label Si&zes:" : "Card Si&zes:");
        const std::vector<LabelForm> forms = OfferedForms(style);
        for (const LabelForm& form : forms)
            m_pageSizes->addItem(form.name);
        // Forms are matched by name; a form that is no longer offered falls to the last entry.
        const auto found = std::ranges::find(forms, m_params.labelForm.name, &LabelForm::name);
        m_pageSizes->setCurrentIndex(found == forms.end() ? m_pageSizes->count() - 1
                                                          : static_cast<int>(found - forms.begin()));
    } else if (style == PrintStyle::Envelopes) {
        m_pageSizeCaption->setText("Envelope Si&zes:");
        for (const QPageSize& paper : m_params.printer.EnvelopePapers())
            m_pageSizes->addItem(paper.name(), static_cast<int>(paper.id()));
        // `findData` gives -1 for an envelope that this printer does not offer, and `max` turns
        // that into the first row. On an empty list the index stays -1, which `ReadOptions` checks
        // before reading the size.
        m_pageSizes->setCurrentIndex(std::max(0, m_pageSizes->findData(static_cast<int>(m_params.envelopeSize))));
    } else {
        m_pageSizeCaption->setText("Page Si&zes:");
        // Formats whose paper the printer lacks are skipped, so a row number says nothing about
        // the format. The format is kept as the row's data and read back from there.
        for (const PageFormatInfo& info : PageFormats()) {
            if (m_params.printer.SupportsPaper(info.paper))
                m_pageSizes->addItem(info.name, static_cast<int>(info.format));
        }
        m_pageSizes->setCurrentIndex(std::max(0, m_pageSizes->findData(static_cast<int>(m_params.pageFormat))));
    }
}

void OXReportDlg::OnPageSizeChosen()
{
    const PrintStyle style = m_params.style;
    if (IsLabelStyle(style)) {
        m_params.labelForm = OfferedForms(style).at(std::max(0, m_pageSizes->currentIndex()));
        return;
    }
    // No font size hangs on an envelope; its size is read from the list in `ReadOptions`.
    if (style == PrintStyle::Envelopes)
        return;
    m_params.pageFormat = static_cast<PageFormat>(m_pageSizes->currentData().toInt());
    int points = OtherFormatPoints;
    // A new page format resets the type size, even one chosen in the font dialog. A daily page
    // gets 10 points on A4, 6 on Pocket and 8 on a format without a row; a monthly page gets 6 on
    // A4 too.
    if (style == PrintStyle::Weekly || style == PrintStyle::Monthly) {
        points = WeeklyAndMonthlyPoints;
    } else {
        const auto* found = std::ranges::find(FormatFonts, m_params.pageFormat, &FormatFont::format);
        if (found != std::end(FormatFonts))
            points = found->points;
    }
    m_params.font.setPointSize(points);
    ShowFontName();
}

void OXReportDlg::ShowOptions()
{
    const PrintStyle style = m_params.style;
    const bool selected = m_params.rangeKind == RangeKind::Selected && !m_context.selection.IsEmpty();
    m_highlighted->setChecked(selected);
    m_allApplicable->setChecked(!selected);
    // Must come before `ShowRange`, which fills either the dates or the texts according to the
    // limits stored here.
    ShowRangeKind(LimitsOfSort(style, m_params.sortBy));
    ShowRange();
    // The radio buttons send `toggled` only when their state changes, so the controls are brought
    // up to date here in any case.
    EnableScope();

    // Labels, cards, envelopes and the word processor's merge have no double-sided printing; the
    // box is shown empty for them, and `ReadOptions` then stores false.
    const bool singleSided = IsMailingStyle(style) || style == PrintStyle::WordProcessorMerge;
    m_doubleSided->setEnabled(!singleSided);
    m_doubleSided->setChecked(!singleSided && m_params.doubleSided);
    ShowFontName();
    m_page->ShowOptions();
}

void OXReportDlg::ShowRangeKind(RangeLimits limits)
{
    m_params.rangeLimits = limits;
    const bool dates = limits == RangeLimits::Dates;
    m_range->setText(dates ? "Date Range" : limits == RangeLimits::ZipCodes ? "Zip Code" : "Alphabetical");
    m_fromDate->setVisible(dates);
    m_toDate->setVisible(dates);
    m_fromText->setVisible(!dates);
    m_toText->setVisible(!dates);
}

void OXReportDlg::ShowRange()
{
    const bool limited = m_params.rangeKind == RangeKind::FromTo;
    m_range->setChecked(limited);
    // Zip codes and names have no default taken from the view: without a range both texts are
    // empty.
    if (m_params.rangeLimits != RangeLimits::Dates) {
        m_fromText->setText(limited ? m_params.fromText : QString());
        m_toText->setText(limited ? m_params.toText : QString());
        return;
    }
    if (limited) {
        m_fromDate->SetDate(m_params.fromDate);
        m_toDate->SetDate(m_params.toDate);
        return;
    }
    // Without a range the pages show the view's day, week or month.
    PackedDateTime from = m_context.viewDate;
    PackedDateTime to = from;
    // With weeks that start on Monday, a view on Wednesday the 15th gives Monday the 13th to
    // Sunday the 19th. The first day is moved before the last is counted from it.
    if (m_params.style == PrintStyle::Weekly) {
        from = from.StartOfWeek(Preferences().GetFirstDayOfWeek());
        to = from.AddDays(DaysPerWeek - 1);
    } else if (m_params.style == PrintStyle::Monthly) {
        from = from.StartOfMonth();
        to = from.EndOfMonth();
    }
    // The dates show what an organizer page covers although the range is not ticked. Other styles
    // leave the edits blank, which stands for no limit.
    if (IsOrganizerStyle(m_params.style)) {
        m_fromDate->SetDate(from);
        m_toDate->SetDate(to);
    } else {
        m_fromDate->clear();
        m_toDate->clear();
    }
}

// Highlighted entries are printed as they are, so the range and the searches are open only while
// all applicable entries are chosen. The priority and kind buttons also depend on the style and
// are left to `UpdateSearchButtons`.
void OXReportDlg::EnableScope()
{
    const bool all = m_allApplicable->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_range, m_fromDate, m_toDate, m_fromText, m_toText, m_assigneeSearch,
                                         m_categorySearch, m_wordSearch, m_clearSearch})
        control->setEnabled(all);
    UpdateSearchButtons();
}

// Sets the buttons from the query, which holds the truth about what is searched for. It has to
// follow any change of the criteria, the style or the scope.
void OXReportDlg::UpdateSearchButtons()
{
    const PrintStyle style = m_params.style;
    const SearchCriteria& search = m_params.query.Search();
    const bool all = m_allApplicable->isChecked();
    m_assigneeSearch->setChecked(search.Has(Criterion::Assignees));
    m_categorySearch->setChecked(search.Has(Criterion::Categories));
    m_wordSearch->setChecked(search.Has(Criterion::Words));
    const bool priority = OffersPrioritySearch(style);
    m_prioritySearch->setEnabled(all && priority);
    // A style that does not offer this search shows the button released, even if the query still
    // holds a priority.
    m_prioritySearch->setChecked(priority && search.Has(Criterion::Priority));

    if (UsesCustomSearch(style)) {
        m_kindSearch->setIcon(Icon("ribbon/search-custom"));
        m_kindSearch->setText("Custom");
        m_kindSearch->setToolTip("Custom search");
        m_kindSearch->setChecked(search.Has(Criterion::Custom));
    } else {
        const QString text = style == PrintStyle::PhoneLog   ? "Call Status"
                             : style == PrintStyle::Expenses ? "Expense Type"
                                                             : "Entry Type";
        const char* icon = style == PrintStyle::PhoneLog   ? "ribbon/search-call-status"
                           : style == PrintStyle::Expenses ? "ribbon/search-expense-type"
                                                           : "ribbon/search-entry-type";
        m_kindSearch->setIcon(Icon(icon));
        m_kindSearch->setText(text);
        m_kindSearch->setToolTip("Search by " + text.toLower());
        // One button stands for several searches here, so it is pressed when at least one of these
        // criteria is in force.
        m_kindSearch->setChecked(search.InForce() & (Criterion::EntryTypes | Criterion::CallStatus |
                                                     Criterion::ExpenseTypes | Criterion::Custom));
    }
    // The task list takes a single type of entry, so there is no type to search for.
    const bool taskList = style == PrintStyle::TaskList;
    m_kindSearch->setEnabled(all && !taskList);
    if (taskList)
        m_kindSearch->setChecked(false);
}

void OXReportDlg::RunSearch(SearchKind kind)
{
    EditSearchCriteria(m_params.query, kind, this);
    // Needed even when the user cancels the search: the click has already flipped the button, and
    // this sets it back to what the query holds.
    UpdateSearchButtons();
}

void OXReportDlg::RunEntryKindSearch()
{
    const PrintStyle style = m_params.style;
    // The cases must match the labels that `UpdateSearchButtons` gives the button, or it would
    // open another search than it names.
    SearchKind kind = SearchKind::EntryType;
    if (UsesCustomSearch(style))
        kind = SearchKind::Custom;
    else if (style == PrintStyle::PhoneLog)
        kind = SearchKind::CallStatus;
    else if (style == PrintStyle::Expenses)
        kind = SearchKind::ExpenseType;
    RunSearch(kind);
}

void OXReportDlg::ClearSearch()
{
    m_params.query.ClearSearch();
    UpdateSearchButtons();
}

void OXReportDlg::ShowFontName()
{
    const QFont& font = m_params.font;
    // Italic goes before weight, so a bold italic font reads "Italic". A weight of 400 or less
    // reads "Normal", and anything heavier, such as a medium 500, reads "Bold".
    const QString look = font.italic() ? "Italic" : font.weight() <= LightFontWeight ? "Normal" : "Bold";
    m_fontName->setText(QString("%1, %2 %3 Point").arg(font.family(), look).arg(font.pointSize()));
}

void OXReportDlg::ChooseFont()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, m_params.font, this, "Font");
    if (!chosen)
        return;
    m_params.font = font;
    ShowFontName();
}

// Turns the choice of entries into `m_params`: the highlighted ones, all applicable ones, or those
// within the limits. It may run several times while the dialog is open, so it must undo what an
// earlier run left in the query.
void OXReportDlg::ReadRange()
{
    if (m_highlighted->isChecked() && !m_context.selection.IsEmpty()) {
        m_params.query.SelectOnly(m_context.selection);
        m_params.rangeKind = RangeKind::Selected;
        return;
    }
    // An earlier run, for Save Settings perhaps, may have limited the query to the highlighted
    // entries. The query is reset only in that case, so that the searches of a query without a
    // selection stay.
    if (m_params.query.Selection())
        m_params.query.Reset();
    m_params.rangeKind = RangeKind::All;
    // Without a range both dates are still needed: they tell organizer pages, the schedule list
    // and the timeline where to start.
    m_params.fromDate = m_params.toDate = m_context.viewDate;
    if (!m_range->isChecked())
        return;
    if (m_params.rangeLimits == RangeLimits::Dates) {
        // An empty or unreadable From date means today.
        PackedDateTime from = DateToday();
        if (m_fromDate->GetDate(from, WhenEmpty::UseToday, OnInvalid::StaySilent) == ParseResult::Invalid)
            from = DateToday();
        // An empty or unreadable To date means the From date, so a single date prints one day. The
        // text is tested for emptiness as well, because `UseToday` would otherwise put today
        // there.
        PackedDateTime to = from;
        if (m_toDate->GetDate(to, WhenEmpty::UseToday, OnInvalid::StaySilent) == ParseResult::Invalid ||
            m_toDate->text().trimmed().isEmpty())
            to = from;
        // Dates in the wrong order are not swapped: from the 20th to the 10th becomes the 10th
        // alone.
        if (DateCompare(from, to) > 0)
            from = to;
        m_params.fromDate = from;
        m_params.toDate = to;
        // Shows the dates that will be used in place of what was typed.
        m_fromDate->SetDate(from);
        m_toDate->SetDate(to);
    } else {
        m_params.fromText = m_fromText->text();
        m_params.toText = m_toText->text();
    }
    // Set last, once the limits are in place; the early returns above leave `All` or `Selected`.
    m_params.rangeKind = RangeKind::FromTo;
}

// Collects what the controls hold. The size is read here although `OnPageSizeChosen` stores some
// of it, because an entry that `FillPageSizes` selected by itself has not been reported as a
// choice.
void OXReportDlg::ReadOptions()
{
    ReadRange();
    const PrintStyle style = m_params.style;
    m_params.doubleSided = m_doubleSided->isEnabled() && m_doubleSided->isChecked();
    if (IsLabelStyle(style))
        m_params.labelForm = OfferedForms(style).at(std::max(0, m_pageSizes->currentIndex()));
    else if (style == PrintStyle::Envelopes && m_pageSizes->currentIndex() >= 0)
        m_params.envelopeSize = static_cast<QPageSize::PageSizeId>(m_pageSizes->currentData().toInt());
    else if (m_pageSizes->currentIndex() >= 0)
        m_params.pageFormat = static_cast<PageFormat>(m_pageSizes->currentData().toInt());
    m_page->ReadOptions();
    // Asked for after the page has read its options; the timeline and the global list then replace
    // the answer with the one order they print in.
    m_params.sortBy = m_page->ChosenSort();
    if (style == PrintStyle::Timeline)
        m_params.sortBy = SortChoice::FollowUpDate;
    if (style == PrintStyle::GlobalList)
        m_params.sortBy = SortChoice::Name;
}

bool OXReportDlg::CanClose()
{
    ReadOptions();
    // The word processor that a merge was sent to is the one offered the next time.
    if (m_params.style == PrintStyle::WordProcessorMerge)
        ReportError(SaveStyle(m_params), "The settings could not be saved.");
    // A failure to save is reported but does not keep the dialog open, since the report can be
    // printed all the same.
    return true;
}

void OXReportDlg::SaveSettings()
{
    ReadOptions();
    ReportError(SaveStyle(m_params), "The settings could not be saved.");
}

void OXReportDlg::PrintSetup()
{
    // What the user has changed on the page stays when the page shows the new printer's choices.
    ReadOptions();
    if (OXPrintDialog(this, m_params.printer, OXPrintDialog::Kind::Setup).Run() == OXPrintDialog::Outcome::Cancelled)
        return;
    // The papers on offer come from the printer. A size that the new printer has too is found
    // again, because `ReadOptions` has stored it; otherwise the first row is selected.
    FillPageSizes();
    m_page->ShowOptions();
}

void OXReportDlg::PaperHelp()
{
    const PrintStyle style = m_params.style;
    ReadOptions();
    // Relies on the order of `PageFormat`: this format and those after it count as too small for
    // instructions, so a new format must be put on the right side of it.
    const bool smallPages = m_params.pageFormat >= PageFormat::HalfLetterContinuous;
    if (IsMailingStyle(style) || style == PrintStyle::WordProcessorMerge || smallPages) {
        ShowInformation("Paper Handling Instructions are not available for this size paper.");
        return;
    }
    DoPaperHelpDialog(this, m_params);
}
