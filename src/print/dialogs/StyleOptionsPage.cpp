/*
 * Builds the part of the Printing Options dialog that depends on the print style, and moves its
 * values to and from the shared ReportParams. The constructor picks one of five layouts and
 * creates the controls it needs; ShowOptions and ReadOptions then test for each control, or for
 * one of its group, and pass over what the page lacks. Most values wait in the controls until
 * ReadOptions runs, but an accepted sub-dialog and a picked word processor change the options at
 * once. Button ids and combo box data carry the option values themselves.
 */
#include "print/dialogs/StyleOptionsPage.h"

#include "print/PrintStyles.h"
#include "print/dialogs/LengthEdits.h"
#include "print/dialogs/ReportSubDialogs.h"
#include "print/reports/WordProcessors.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Limits in characters. The line edits enforce theirs while the user types; the return address is
// cut when it is read.
constexpr int TitleLength = 35;
constexpr int PageLineLength = 60;
constexpr int ReturnAddressLength = 880;
// The largest single count on offer, next to an entry for all numbers.
constexpr int MostPhoneNumbers = 6;
constexpr int WordProcessorNameLength = 40;
constexpr int WordProcessorPathLength = 515;
constexpr int WordProcessorMacroLength = 25;

// The value is a SortChoice or an IncludeChoice as an int, and becomes the id of the radio button.
struct Choice {
    int value;
    const char* text;
};

/// What the choice buttons of a style mean: its sort orders, or which of its entries it includes.
std::vector<Choice> ChoicesOf(PrintStyle style)
{
    using enum PrintStyle;
    // A style's list holds ids of one enum, never of both. The number alone does not tell which,
    // so code that casts an id back asks HasIncludeChoice first; a new style must agree with that
    // function.
    const auto sort = [](SortChoice choice) { return static_cast<int>(choice); };
    const auto include = [](IncludeChoice choice) { return static_cast<int>(choice); };
    switch (style) {
    case AddressBook:
    case PhoneBook:
    case Labels:
    case Envelopes:
    case RotaryCards:
    case AddressList:
    case MailMerge:
    case WordProcessorMerge:
        return {{sort(SortChoice::Name), "&Name"},
                {sort(SortChoice::Organization), "O&rganization"},
                {sort(SortChoice::ZipCode), "Zip &Code"},
                {sort(SortChoice::FollowUpDate), "Follo&w Up Date"}};
    // The Name order goes by another caption for this style; the stored value is the same as for
    // the address styles.
    case NotesList:
        return {{sort(SortChoice::Name), "&Position"}, {sort(SortChoice::FollowUpDate), "Follo&w Up Date"}};
    case TaskList:
        return {{include(IncludeChoice::UnfinishedByDate), "Unfinished by &Date"},
                {include(IncludeChoice::UnfinishedByPriority), "Unfinished by &Priority"},
                {include(IncludeChoice::Finished), "&Finished"}};
    case MessagesList:
        return {{include(IncludeChoice::Incoming), "&Incoming"},
                {include(IncludeChoice::History), "&History"},
                {include(IncludeChoice::Outgoing), "&Outgoing"}};
    case PhoneLog:
        return {{include(IncludeChoice::Incoming), "&Incoming"},
                {include(IncludeChoice::AllCalls), "&All"},
                {include(IncludeChoice::Outgoing), "&Outgoing"}};
    case Expenses:
        return {{include(IncludeChoice::Unsubmitted), "&Unsubmitted"},
                {include(IncludeChoice::Submitted), "&Submitted"}};
    // Other styles have nothing to choose, and CreateChoices then leaves the group box out.
    default:
        return {};
    }
}

// The index is cast to and from Justification, so the items must stay in the order of that enum.
QComboBox* CreateJustification(const QString& name)
{
    auto* box = Named<QComboBox>(name);
    box->addItems({"Left", "Right", "Centered"});
    return box;
}

// Checks the button with this id, or the first one when the page does not offer it, so a value
// kept from another style still leaves one button checked. An empty group is left alone.
void Check(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
    else if (!group->buttons().isEmpty())
        group->buttons().front()->setChecked(true);
}

// The group makes the buttons exclusive but does not own them; their parent comes from the layout
// they are put in.
QRadioButton* AddRadio(QButtonGroup* group, const QString& name, const QString& text, int id)
{
    auto* button = Named<QRadioButton>(name, text);
    group->addButton(button, id);
    return button;
}

/// A planner prints its day, week or month on one page, or spread over two.
QString PagesPerLabel(PrintStyle style)
{
    switch (style) {
    case PrintStyle::Weekly:
        return "Pages per week:";
    case PrintStyle::Monthly:
        return "Pages per month:";
    default:
        return "Pages per day:";
    }
}

} // namespace

// Creates the controls without filling them; ShowOptions does that. The style is copied, so a page
// serves the one style it was built for, even if the options later name another.
StyleOptionsPage::StyleOptionsPage(ReportParams& params, QWidget* parent)
    : QWidget(parent)
    , m_params(params)
    , m_style(params.style)
{
    setObjectName("styleOptions");
    // Given the widget as parent, the layout installs itself, and Column() depends on that. It
    // must come before the Build methods.
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // The first match wins, and whatever is left gets the list page. MailMerge is among those,
    // which is why BuildListPage has branches for it.
    if (IsOrganizerStyle(m_style))
        BuildOrganizerPage();
    else if (IsAddressBookStyle(m_style))
        BuildBookPage();
    else if (IsMailingStyle(m_style))
        BuildMailingPage();
    else if (m_style == PrintStyle::WordProcessorMerge)
        BuildWordProcessorPage();
    else
        BuildListPage();
    // Added last, so that spare height collects below the controls and does not spread them apart.
    Column()->addStretch();
}

// The cast holds because the constructor installs a QVBoxLayout, which is a QBoxLayout, before
// anything calls this.
QBoxLayout* StyleOptionsPage::Column() const
{
    return static_cast<QBoxLayout*>(layout());
}

QPushButton* StyleOptionsPage::CreateDialogButton(const QString& name, const QString& text, std::function<void()> open)
{
    return CreateButton(name, text, this, std::move(open));
}

// Makes the radio buttons for ChoicesOf the style, each with its enum value as id. The group
// exists even when the style has no choices, so m_choices can be set with no button in it; readers
// therefore also check for a checkedId of -1.
QLayout* StyleOptionsPage::CreateChoices(const QString& caption)
{
    m_choices = new QButtonGroup(this);
    QList<LayoutItem> buttons;
    int index = 0;
    for (const Choice& choice : ChoicesOf(m_style))
        buttons << AddRadio(m_choices, QString("choice%1").arg(index++), choice.text, choice.value);
    // idClicked comes from the user's clicks and not from setChecked, so ShowOptions does not set
    // off this handler and has to enable the letter headings itself.
    connect(m_choices, &QButtonGroup::idClicked, this, [this] {
        // Zip codes have no letters to head.
        if (m_letterHeadings)
            m_letterHeadings->setEnabled(ChosenSort() != SortChoice::ZipCode);
        // The owner may leave the callback unset. Styles that choose entries have no sort order to
        // report, since their ids are IncludeChoice values.
        if (onSortChanged && !HasIncludeChoice(m_style))
            onSortChanged(ChosenSort());
    });
    // A style without choices shows no empty box for them.
    auto* box = new QVBoxLayout;
    if (!buttons.isEmpty())
        box->addWidget(Group(caption, Row(buttons << Stretch)));
    return box;
}

// Without the third button, a stored Both finds no id to match, and Check falls back to the work
// address.
QLayout* StyleOptionsPage::CreateAddressChoice(bool withBoth)
{
    m_address = new QButtonGroup(this);
    QList<LayoutItem> buttons{
        AddRadio(m_address, "workAddress", "Wor&k Address", static_cast<int>(PrintedAddress::Work)),
        AddRadio(m_address, "homeAddress", "&Home Address", static_cast<int>(PrintedAddress::Home))};
    if (withBoth)
        buttons << AddRadio(m_address, "bothAddresses", "B&oth", static_cast<int>(PrintedAddress::Both));
    return Row(buttons << Stretch);
}

// Each item carries its value as data: the named constants for the first entries, the number
// itself for the rest, so "up to 3 lines" carries 3. The constants must differ from the line
// counts, because findData stops at the first match.
QComboBox* StyleOptionsPage::CreateAmountOfText(bool withNone)
{
    m_amountOfText = Named<QComboBox>("amountOfText");
    m_amountOfText->addItem("All", AmountOfText::All);
    m_amountOfText->addItem("Critical", AmountOfText::Critical);
    if (withNone)
        m_amountOfText->addItem("None", AmountOfText::None);
    for (int lines = 1; lines <= AmountOfText::MostLines; ++lines)
        m_amountOfText->addItem(lines == 1 ? "up to 1 line" : QString("up to %1 lines").arg(lines), lines);
    return m_amountOfText;
}

// Lays out the planner styles. Increments and the sections button are for Daily, the banner check
// is for the others, and the task types are for Monthly alone.
void StyleOptionsPage::BuildOrganizerPage()
{
    m_pages = new QButtonGroup(this);
    // The ids are the page counts themselves, so ShowOptions can pass params.pages to Check as it
    // is.
    auto* one = AddRadio(m_pages, "onePage", "&1 Page", 1);
    auto* two = AddRadio(m_pages, "twoPages", "&2 Pages", 2);
    m_customSections = Named<QCheckBox>("customSections", "Use &Custom Sections");
    m_overdue = Named<QCheckBox>("overdue", "Print Overdue Tas&ks");
    m_excludeAssignees = Named<QCheckBox>("excludeAssignees", "E&xclude Assignee Names");
    const QString per = PagesPerLabel(m_style);

    auto* form = Form({{"A&mount of text:", CreateAmountOfText(false)}, {per, Row({one, two, Stretch})}});
    if (m_style == PrintStyle::Daily) {
        m_increments = Named<QComboBox>("increments");
        // The data is the increment in minutes. A stored value that is not listed, say 45, gives
        // -1 from findData, is raised to index 0 and shows as One Hour; the next ReadOptions then
        // stores 60.
        m_increments->addItem("One Hour", 60);
        m_increments->addItem("30 Minutes", 30);
        m_increments->addItem("20 Minutes", 20);
        m_increments->addItem("15 Minutes", 15);
        m_increments->addItem("10 Minutes", 10);
        form->addRow("Printed time &increments:", m_increments);
    }
    Column()->addLayout(form);
    if (m_style == PrintStyle::Daily) {
        auto* sections = CreateDialogButton("sections", "S&ections...", [this] {
            // On OK the dialog has already replaced params.sections. The check follows it here:
            // choosing sections turns custom sections on, and choosing none turns them off and
            // disables the check.
            if (OXSectionsDlg(window(), m_params).Execute()) {
                m_customSections->setEnabled(!m_params.sections.empty());
                m_customSections->setChecked(!m_params.sections.empty());
            }
        });
        Column()->addLayout(Row({m_customSections, sections, Stretch}));
    } else {
        // Only a daily page has sections. The check stays in the layout, hidden, so that the page owns it.
        Column()->addWidget(m_customSections);
        m_customSections->hide();
        m_banner = Named<QCheckBox>("banner", "Banner Multi-Day &Events");
        Column()->addWidget(m_banner);
    }
    Column()->addWidget(m_overdue);
    Column()->addWidget(m_excludeAssignees);
    if (m_style == PrintStyle::Monthly) {
        // Exists for the monthly style alone; for the others ReadOptions finds no group and keeps
        // params.taskTypes.
        m_taskTypes = new QButtonGroup(this);
        QList<LayoutItem> types{AddRadio(m_taskTypes, "schedules", "S&chedules", static_cast<int>(TaskTypes::Schedule)),
                                AddRadio(m_taskTypes, "toDos", "T&o Dos", static_cast<int>(TaskTypes::ToDo)),
                                AddRadio(m_taskTypes, "both", "Bot&h", static_cast<int>(TaskTypes::Both)), Stretch};
        Column()->addWidget(Group("Include", Row(types)));
    }
}

// Serves the address book and the phone styles. They share the sort order and four checks, then
// part: the address book gets address buttons and an amount of text, the others a name and
// organization check and a count of phone numbers.
void StyleOptionsPage::BuildBookPage()
{
    Column()->addLayout(CreateChoices("Sort b&y"));
    m_pageBreak = Named<QCheckBox>("pageBreak", "Pag&e Break by Letter");
    m_lastNameFirst = Named<QCheckBox>("lastNameFirst", "Last &Name First");
    m_drawBox = Named<QCheckBox>("drawBox", "Draw Bo&x");
    m_letterHeadings = Named<QCheckBox>("letterHeadings", "Letter Head&ings");
    Column()->addLayout(Row({m_pageBreak, m_lastNameFirst, m_drawBox, m_letterHeadings, Stretch}));
    if (m_style == PrintStyle::AddressBook) {
        m_bothAddresses = Named<QCheckBox>("printBothAddresses", "Print Both &Addresses");
        // toggled also fires when code changes the state, so the captions follow ShowOptions as
        // well as the user. The address buttons are created on the next line, before anything can
        // toggle the check.
        connect(m_bothAddresses, &QCheckBox::toggled, this, [this] { ShowBothAddresses(); });
        Column()->addLayout(Row({CreateAddressChoice(false), m_bothAddresses}));
        Column()->addLayout(Form({{"A&mount of text:", CreateAmountOfText(true)}}));
        return;
    }
    m_nameAndOrganization = Named<QCheckBox>("nameAndOrganization", "Print Both Name && &Organization");
    m_phoneNumbers = Named<QComboBox>("phoneNumbers");
    // The named constant stands for no limit and must differ from the counts that follow, as the
    // value is looked up by its data.
    m_phoneNumbers->addItem("All", ReportParams::AllPhoneNumbers);
    for (int count = 1; count <= MostPhoneNumbers; ++count)
        m_phoneNumbers->addItem(QString::number(count), count);
    Column()->addWidget(m_nameAndOrganization);
    Column()->addLayout(Form({{"P&hone numbers to print:", m_phoneNumbers}}));
}

// With both addresses printed, the radio buttons choose which comes first; otherwise they choose
// the one to print. The ids stay the same and just the captions change. Needs m_address to hold
// the work and home buttons.
void StyleOptionsPage::ShowBothAddresses()
{
    const bool both = m_bothAddresses->isChecked();
    m_address->button(static_cast<int>(PrintedAddress::Work))
        ->setText(both ? "Wor&k Address First" : "Wor&k Address Only");
    m_address->button(static_cast<int>(PrintedAddress::Home))
        ->setText(both ? "&Home Address First" : "&Home Address Only");
}

// Serves envelopes and, past the early return, labels and cards. The two halves share no controls
// beyond the sort order, the barcodes and the address, so m_returnAddress and m_margins show which
// half was built.
void StyleOptionsPage::BuildMailingPage()
{
    Column()->addLayout(CreateChoices("Sort b&y"));
    m_barcodes = Named<QCheckBox>("barcodes", "Print Bar&codes");
    const bool envelope = m_style == PrintStyle::Envelopes;
    // Envelopes are not offered both addresses.
    Column()->addLayout(Row({CreateAddressChoice(!envelope), m_barcodes}));
    if (envelope) {
        m_returnAddress = Named<QPlainTextEdit>("returnAddress");
        // Tab then moves on to the next control; by default the editor would take it as text.
        m_returnAddress->setTabChangesFocus(true);
        m_returnAddress->setFixedHeight(m_returnAddress->fontMetrics().lineSpacing() * 5);
        m_omitReturnAddress = Named<QCheckBox>("omitReturnAddress", "O&mit Return Address");
        m_feeder = Named<QCheckBox>("envelopeFeeder", "&Use Envelope Feeder");
        m_recipientAutomatic = Named<QCheckBox>("recipientAutomatic", "&Automatic");
        m_returnAutomatic = Named<QCheckBox>("returnAutomatic", "Automat&ic");
        // The dialog stores the offset in the options itself, so ReadOptions has just the
        // automatic flags to collect for the two positions.
        m_recipientSpecify = CreateDialogButton("recipientSpecify", "Sp&ecify...", [this] {
            OXAddressPositionDlg(window(), m_params, EnvelopeAddress::Recipient).Execute();
        });
        m_returnSpecify = CreateDialogButton("returnSpecify", "S&pecify...", [this] {
            OXAddressPositionDlg(window(), m_params, EnvelopeAddress::Return).Execute();
        });
        connect(m_recipientAutomatic, &QCheckBox::toggled, this, [this] { ShowAutomatic(); });
        connect(m_returnAutomatic, &QCheckBox::toggled, this, [this] { ShowAutomatic(); });
        Column()->addWidget(CreateLabel("&Return address:", m_returnAddress));
        Column()->addWidget(m_returnAddress);
        Column()->addLayout(Row({m_omitReturnAddress, m_feeder, Stretch}));
        Column()->addLayout(Form({{"Address position:", Row({m_recipientAutomatic, m_recipientSpecify, Stretch})},
                                  {"Return address position:", Row({m_returnAutomatic, m_returnSpecify, Stretch})}}));
        return;
    }
    // The order top, left, right, bottom is a contract: marginNames, ShowOptions and ReadOptions
    // all go by these indices. It differs from the order of the QMargins constructor.
    for (const char* name : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
        m_margins.push_back(Named<LengthEdit>(name));
    m_firstAcross = Named<CountEdit>("firstAcross");
    m_firstDown = Named<CountEdit>("firstDown");
    QList<LayoutItem> margins{CreateLabel("Margins (inches):")};
    const char* marginNames[] = {"&Top", "&Left", "&Right", "B&ottom"};
    for (std::size_t index = 0; index < m_margins.size(); ++index)
        margins << CreateLabel(marginNames[index], m_margins[index]) << m_margins[index];
    QList<LayoutItem> start{CreateLabel("First label &across:", m_firstAcross), m_firstAcross,
                            CreateLabel("&down:", m_firstDown), m_firstDown};
    if (m_style == PrintStyle::Labels) {
        m_copies = Named<CountEdit>("copies");
        start << CreateLabel("Cop&ies of each:", m_copies) << m_copies;
    }
    // The leading :: reaches the free helper, which the member function of the same name would
    // otherwise hide.
    auto* form = ::Column({Row(margins << Stretch), Row(start << Stretch)});
    Column()->addLayout(form);
    const QString customText = m_style == PrintStyle::Labels ? "Custom Label Si&ze..." : "Custom Card Si&ze...";
    Column()->addLayout(Row({CreateDialogButton("customSize", customText,
                                                [this] {
                                                    // The callback runs after OK and if one is set. By
                                                    // then params.labelForm already holds the new form.
                                                    if (OXCustomLabelsDlg(window(), m_params).Execute() &&
                                                        onCustomFormChanged)
                                                        onCustomFormChanged();
                                                }),
                             Stretch}));
}

// A position is specified by hand when it is not automatic. Both buttons are refreshed whichever
// check changed, so both handlers and ShowOptions can share this.
void StyleOptionsPage::ShowAutomatic()
{
    m_recipientSpecify->setEnabled(!m_recipientAutomatic->isChecked());
    m_returnSpecify->setEnabled(!m_returnAutomatic->isChecked());
}

// Creates three lines of text, each with its own justification. ShowOptions and ReadOptions test
// m_title for all six controls, so they must be created together.
QLayout* StyleOptionsPage::CreatePageLines()
{
    m_title = Named<QLineEdit>("title");
    m_title->setMaxLength(TitleLength);
    m_header = Named<QLineEdit>("header");
    m_header->setMaxLength(PageLineLength);
    m_footer = Named<QLineEdit>("footer");
    m_footer->setMaxLength(PageLineLength);
    m_titleJust = CreateJustification("titleJust");
    m_headerJust = CreateJustification("headerJust");
    m_footerJust = CreateJustification("footerJust");
    return Form({{"T&itle:", Row({m_title, m_titleJust})},
                 {"He&ader:", Row({m_header, m_headerJust})},
                 {"Foot&er:", Row({m_footer, m_footerJust})}});
}

// The page for every style that no other layout claims. MailMerge has an address choice in place
// of the text choice and no columns button; its missing m_listText is made up for in ReadOptions.
void StyleOptionsPage::BuildListPage()
{
    Column()->addLayout(CreatePageLines());
    const bool merge = m_style == PrintStyle::MailMerge;
    // The caption follows the same test that decides how the ids are read back.
    Column()->addLayout(CreateChoices(HasIncludeChoice(m_style) ? "Include" : "Sort b&y"));
    if (merge)
        Column()->addLayout(CreateAddressChoice(false));
    if (!merge) {
        m_listText = new QButtonGroup(this);
        QList<LayoutItem> texts{
            AddRadio(m_listText, "critical", "C&ritical", static_cast<int>(ListText::Critical)),
            AddRadio(m_listText, "full", "F&ull", static_cast<int>(ListText::Full)),
            AddRadio(m_listText, "fullOnePerPage", "Full 1/&Page", static_cast<int>(ListText::FullOnePerPage)),
            AddRadio(m_listText, "textOnly", "Te&xt Only", static_cast<int>(ListText::TextOnly)), Stretch};
        Column()->addWidget(Group("Amount of text", Row(texts)));
    }
    QList<LayoutItem> buttons{
        CreateDialogButton("margins", "&Margins...", [this] { OXMarginsDlg(window(), m_params).Execute(); })};
    if (!merge) {
        buttons << CreateDialogButton("columns", "C&olumns...", [this] { OXColumnsDlg(window(), m_params).Execute(); });
    }
    Column()->addLayout(Row(buttons << Stretch));
}

void StyleOptionsPage::BuildWordProcessorPage()
{
    m_wordProcessors = Named<QComboBox>("wordProcessors");
    // Lets the user type a program that is not on the list; its path, options and macro are then
    // filled in by hand.
    m_wordProcessors->setEditable(true);
    m_wordProcessors->addItems(OfferedWordProcessors());
    m_wordProcessors->lineEdit()->setMaxLength(WordProcessorNameLength);
    m_wpPath = Named<QLineEdit>("wordProcessorPath");
    m_wpPath->setMaxLength(WordProcessorPathLength);
    m_wpOptions = Named<QLineEdit>("wordProcessorOptions");
    m_wpOptions->setMaxLength(WordProcessorPathLength);
    m_wpMacro = Named<QLineEdit>("wordProcessorMacro");
    m_wpMacro->setMaxLength(WordProcessorMacroLength);
    // activated reports a choice made by the user. Text set by ShowOptions does not trigger it, so
    // the saved path, options and macro are not replaced by the defaults of the program.
    connect(m_wordProcessors, &QComboBox::activated, this, [this](int index) { ShowWordProcessor(index); });
    Column()->addLayout(Form({{"Word proc&essor:", m_wordProcessors},
                              {"&Program:", m_wpPath},
                              {"Command l&ine options:", m_wpOptions},
                              {"&Macro:", m_wpMacro}}));
    Column()->addLayout(CreateChoices("Sort b&y"));
    Column()->addLayout(CreateAddressChoice(false));
}

// Fills in what is known of the picked program, over anything typed in the three fields.
void StyleOptionsPage::ShowWordProcessor(int index)
{
    const WordProcessorChoice chosen = WordProcessorNamed(m_wordProcessors->itemText(index));
    // No control shows this flag, so it goes straight into the options while the texts wait for
    // ReadOptions.
    m_params.wordProcessor.throughDriver = chosen.throughDriver;
    m_wpPath->setText(chosen.path);
    m_wpOptions->setText(chosen.options);
    m_wpMacro->setText(chosen.macro);
}

// Falls back to the stored order when the page has no choices, when its ids are IncludeChoice
// values that must not be cast to a SortChoice, or when no button is checked yet.
SortChoice StyleOptionsPage::ChosenSort() const
{
    if (!m_choices || HasIncludeChoice(m_style) || m_choices->checkedId() < 0)
        return m_params.sortBy;
    return static_cast<SortChoice>(m_choices->checkedId());
}

// Copies the options into whichever controls this page has. It can run again at any time to show
// changed options, and replaces what the user entered since the last ReadOptions.
void StyleOptionsPage::ShowOptions()
{
    const ReportParams& params = m_params;
    if (m_choices) {
        Check(m_choices,
              HasIncludeChoice(m_style) ? static_cast<int>(params.include) : static_cast<int>(params.sortBy));
    }
    if (m_address)
        Check(m_address, static_cast<int>(params.address));
    // findData gives -1 for a value that this page does not list, for example None where it was
    // not added; max turns that into the first item, All.
    if (m_amountOfText)
        m_amountOfText->setCurrentIndex(std::max(0, m_amountOfText->findData(params.amountOfText)));
    if (m_pages)
        Check(m_pages, params.pages);
    if (m_customSections) {
        // Custom sections mean nothing without a section, so an empty list both disables and
        // clears the check, even if the stored flag is set.
        m_customSections->setEnabled(!params.sections.empty());
        m_customSections->setChecked(params.useCustomSections && !params.sections.empty());
    }
    if (m_overdue)
        m_overdue->setChecked(params.printOverdueSection);
    if (m_excludeAssignees)
        m_excludeAssignees->setChecked(params.excludeAssignees);
    if (m_banner)
        m_banner->setChecked(params.bannerMultiDayEvents);
    if (m_taskTypes)
        Check(m_taskTypes, static_cast<int>(params.taskTypes));
    if (m_increments)
        m_increments->setCurrentIndex(std::max(0, m_increments->findData(params.incrementMinutes)));
    if (m_pageBreak) {
        m_pageBreak->setChecked(params.pageBreakByLetter);
        m_lastNameFirst->setChecked(params.lastNameFirst);
        m_drawBox->setChecked(params.drawBox);
        m_letterHeadings->setChecked(params.letterHeadings);
        // Disabling leaves the check mark as it is, so the user's choice is still there on return
        // to another order.
        m_letterHeadings->setEnabled(params.sortBy != SortChoice::ZipCode);
    }
    if (m_bothAddresses) {
        m_bothAddresses->setChecked(params.printBothAddresses);
        // Overrides the Check made further up from params.address: this page goes by
        // workAddressFirst. With Home stored and workAddressFirst true, the work button ends up
        // checked. It has to stay after that general step.
        Check(m_address, static_cast<int>(params.workAddressFirst ? PrintedAddress::Work : PrintedAddress::Home));
        // Called directly because setChecked emits no toggled when the state stays the same, and
        // the captions would then keep their initial text.
        ShowBothAddresses();
    }
    if (m_nameAndOrganization) {
        // The phone styles have no address buttons and keep this check as the Both value of
        // params.address; ReadOptions does the reverse.
        m_nameAndOrganization->setChecked(params.address == PrintedAddress::Both);
        m_phoneNumbers->setCurrentIndex(std::max(0, m_phoneNumbers->findData(params.phoneNumbers)));
    }
    if (m_barcodes)
        m_barcodes->setChecked(params.postnet);
    if (!m_margins.empty()) {
        const QMargins& margins = params.margins;
        // Filled by the index order set in BuildMailingPage, not by the order of QMargins.
        m_margins[0]->SetLength(margins.top());
        m_margins[1]->SetLength(margins.left());
        m_margins[2]->SetLength(margins.right());
        m_margins[3]->SetLength(margins.bottom());
        m_firstAcross->SetCount(params.firstAcross);
        m_firstDown->SetCount(params.firstDown);
    }
    if (m_copies)
        m_copies->SetCount(params.labelCopies);
    if (m_returnAddress) {
        m_returnAddress->setPlainText(params.returnAddress);
        m_omitReturnAddress->setChecked(params.omitReturnAddress);
        m_feeder->setChecked(params.useEnvelopeFeeder);
        m_feeder->setEnabled(params.printer.HasEnvelopeFeeder());
        m_recipientAutomatic->setChecked(params.recipientPosition.automatic);
        m_returnAutomatic->setChecked(params.returnPosition.automatic);
        // Covers the case where neither check changed and so no toggled signal came.
        ShowAutomatic();
    }
    if (m_title) {
        m_title->setText(params.title.text);
        m_header->setText(params.header.text);
        m_footer->setText(params.footer.text);
        m_titleJust->setCurrentIndex(static_cast<int>(params.title.justification));
        m_headerJust->setCurrentIndex(static_cast<int>(params.header.justification));
        m_footerJust->setCurrentIndex(static_cast<int>(params.footer.justification));
    }
    if (m_listText)
        Check(m_listText, static_cast<int>(params.listText));
    if (m_wordProcessors) {
        // Sets the name alone. The three fields below come from the options, as the user may have
        // changed them from the program's defaults.
        m_wordProcessors->setCurrentText(params.wordProcessor.name);
        m_wpPath->setText(params.wordProcessor.path);
        m_wpOptions->setText(params.wordProcessor.options);
        m_wpMacro->setText(params.wordProcessor.macro);
    }
}

// Copies every control of this page back into the options and leaves alone the options it has no
// control for. The steps are ordered: sort order and address are read first, because later ones
// derive values from them.
void StyleOptionsPage::ReadOptions()
{
    ReportParams& params = m_params;
    // checkedId is -1 while no button is checked, also in a group without buttons. Casting that
    // would store a value outside the enum, so the old one is kept.
    if (m_choices && m_choices->checkedId() >= 0) {
        if (HasIncludeChoice(m_style))
            params.include = static_cast<IncludeChoice>(m_choices->checkedId());
        else
            params.sortBy = static_cast<SortChoice>(m_choices->checkedId());
    }
    if (m_address && m_address->checkedId() >= 0)
        params.address = static_cast<PrintedAddress>(m_address->checkedId());
    if (m_amountOfText)
        params.amountOfText = m_amountOfText->currentData().toInt();
    // Anything but 2, including -1 for no checked button, becomes 1, so the result is always 1 or
    // 2.
    if (m_pages)
        params.pages = m_pages->checkedId() == 2 ? 2 : 1;
    // Repeats the rule of ShowOptions, so the flag is never stored as true with an empty list.
    if (m_customSections)
        params.useCustomSections = m_customSections->isChecked() && !params.sections.empty();
    if (m_overdue)
        params.printOverdueSection = m_overdue->isChecked();
    if (m_excludeAssignees)
        params.excludeAssignees = m_excludeAssignees->isChecked();
    if (m_banner)
        params.bannerMultiDayEvents = m_banner->isChecked();
    if (m_taskTypes && m_taskTypes->checkedId() >= 0)
        params.taskTypes = static_cast<TaskTypes>(m_taskTypes->checkedId());
    if (m_increments)
        params.incrementMinutes = m_increments->currentData().toInt();
    if (m_pageBreak) {
        params.pageBreakByLetter = m_pageBreak->isChecked();
        params.lastNameFirst = m_lastNameFirst->isChecked();
        params.drawBox = m_drawBox->isChecked();
        params.letterHeadings = m_letterHeadings->isChecked();
    }
    if (m_bothAddresses) {
        params.printBothAddresses = m_bothAddresses->isChecked();
        // Uses the address read a few steps above. Home checked gives false and Work gives true,
        // whether or not both addresses are printed.
        params.workAddressFirst = params.address != PrintedAddress::Home;
    }
    if (m_nameAndOrganization) {
        // Without address buttons, the address is derived: Both when name and organization are
        // printed, otherwise Work when sorted by organization and Home for the other orders. It
        // relies on params.sortBy having been read already.
        params.address = m_nameAndOrganization->isChecked()          ? PrintedAddress::Both
                         : params.sortBy == SortChoice::Organization ? PrintedAddress::Work
                                                                     : PrintedAddress::Home;
        params.phoneNumbers = m_phoneNumbers->currentData().toInt();
    }
    if (m_barcodes)
        params.postnet = m_barcodes->isChecked();
    if (!m_margins.empty()) {
        // Named one by one because the fields are stored top, left, right, bottom while QMargins
        // takes left, top, right, bottom.
        const int top = m_margins[0]->Length();
        const int left = m_margins[1]->Length();
        const int right = m_margins[2]->Length();
        const int bottom = m_margins[3]->Length();
        params.margins = QMargins(left, top, right, bottom);
        params.firstAcross = m_firstAcross->Count();
        params.firstDown = m_firstDown->Count();
    }
    if (m_copies)
        params.labelCopies = m_copies->Count();
    if (m_returnAddress) {
        // A QPlainTextEdit has no maximum length, so the limit is applied here: of 900 characters
        // the first 880 are kept.
        params.returnAddress = m_returnAddress->toPlainText().left(ReturnAddressLength);
        params.omitReturnAddress = m_omitReturnAddress->isChecked();
        params.useEnvelopeFeeder = m_feeder->isChecked();
        // Sets the flag and leaves the offset, so a position specified earlier is still there when
        // automatic is switched off again.
        params.recipientPosition.automatic = m_recipientAutomatic->isChecked();
        params.returnPosition.automatic = m_returnAutomatic->isChecked();
    }
    if (m_title) {
        // The index is the enum value, by the item order in CreateJustification.
        params.title = {m_title->text(), static_cast<Justification>(m_titleJust->currentIndex())};
        params.header = {m_header->text(), static_cast<Justification>(m_headerJust->currentIndex())};
        params.footer = {m_footer->text(), static_cast<Justification>(m_footerJust->currentIndex())};
    }
    if (m_listText && m_listText->checkedId() >= 0)
        params.listText = static_cast<ListText>(m_listText->checkedId());
    // This page has no buttons for the amount of text, so the value is fixed here; otherwise one
    // left over from another style would be used.
    if (m_style == PrintStyle::MailMerge)
        params.listText = ListText::TextOnly;
    if (m_wordProcessors) {
        const QString name = m_wordProcessors->currentText();
        // Compared before the name is overwritten. A new name, typed or picked, has its flag
        // looked up; an unchanged name keeps the flag already in the options, which no control on
        // the page shows.
        if (name != params.wordProcessor.name)
            params.wordProcessor.throughDriver = WordProcessorNamed(name).throughDriver;
        params.wordProcessor.name = name;
        params.wordProcessor.path = m_wpPath->text();
        params.wordProcessor.options = m_wpOptions->text();
        params.wordProcessor.macro = m_wpMacro->text();
    }
}
