#include "print/reports/ReportSettings.h"

#include "engine/settings/OXInitFile.h"
#include "engine/tables/FieldNames.h"
#include "os/Clock.h"
#include "print/PrintStyles.h"
#include "print/reports/WordProcessors.h"
#include "report/Lengths.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char PrinterSection[] = "Printer";
constexpr char SectionsSection[] = "Sections";
constexpr char FontSection[] = "FONT";
constexpr char MarginsSection[] = "Margins";
constexpr char ColumnsSection[] = "Columns";
constexpr char ReturnAddressSection[] = "Return Address";
constexpr char CustomFormSection[] = "CUSTOM";
constexpr char CustomFormName[] = "Custom";
constexpr char DefaultPort[] = "Default";
/// Present in every saved section, and only there.
constexpr char PageSizeKey[] = "Page Size";
constexpr char WorkAddressFirstKey[] = "Work Address First";
constexpr char PrintBothAddressesKey[] = "Print Both Addresses";
constexpr int MaxPhoneNumbers = 6;
constexpr int MaxSectionCount = 14;

template <typename Value>
struct Keyword {
    Value value;
    const char* word;
};

/// A word that no row has gives the value of the last row.
template <typename Value, std::size_t Size>
Value ValueOf(const Keyword<Value> (&table)[Size], const QString& word)
{
    for (const Keyword<Value>& row : table) {
        if (word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return row.value;
    }
    return table[Size - 1].value;
}

template <typename Value, std::size_t Size>
QString WordOf(const Keyword<Value> (&table)[Size], Value value)
{
    for (const Keyword<Value>& row : table) {
        if (row.value == value)
            return row.word;
    }
    return table[Size - 1].word;
}

constexpr Keyword<PrintedAddress> AddressWords[] = {
    {PrintedAddress::Work, "WORK"}, {PrintedAddress::Both, "BOTH"}, {PrintedAddress::Home, "HOME"}};
constexpr Keyword<Justification> JustificationWords[] = {
    {Justification::Left, "L"}, {Justification::Right, "R"}, {Justification::Centred, "C"}};
constexpr Keyword<SortChoice> SortWords[] = {{SortChoice::ZipCode, "Zip Code"},
                                             {SortChoice::FollowUpDate, "Follow Up Date"},
                                             {SortChoice::Name, "Name"},
                                             {SortChoice::Organization, "Organization"}};
constexpr Keyword<TaskTypes> TaskTypeWords[] = {
    {TaskTypes::ToDo, "Todo"}, {TaskTypes::Schedule, "Schedule"}, {TaskTypes::Both, "Both"}};
constexpr Keyword<ShadeType> ShadeWords[] = {
    {ShadeType::None, "None"}, {ShadeType::Bar, "Bar"}, {ShadeType::Lines, "Lines"}, {ShadeType::Gray, "Gray"}};
constexpr Keyword<int> SectionWords[] = {{static_cast<int>(Section::Appointment), "APPOINTMENT"},
                                         {static_cast<int>(Section::ToDo), "TODO"},
                                         {static_cast<int>(Section::Diary), "DIARY"},
                                         {static_cast<int>(Section::Expense), "EXPENSE"},
                                         {static_cast<int>(Section::Upcoming), "UPCOMING"},
                                         {0, "NONE"}};

struct IncludeWord {
    PrintStyle style;
    IncludeChoice choice;
    const char* word;
};

/// The first row of a style is its default.
constexpr IncludeWord IncludeWords[] = {
    {PrintStyle::TaskList, IncludeChoice::UnfinishedByDate, "Unfinished by Date"},
    {PrintStyle::TaskList, IncludeChoice::UnfinishedByPriority, "Unfinished by Priority"},
    {PrintStyle::TaskList, IncludeChoice::Finished, "Finished"},
    {PrintStyle::MessagesList, IncludeChoice::Incoming, "Incoming"},
    {PrintStyle::MessagesList, IncludeChoice::History, "History"},
    {PrintStyle::MessagesList, IncludeChoice::Outgoing, "Outgoing"},
    {PrintStyle::PhoneLog, IncludeChoice::Incoming, "Incoming"},
    {PrintStyle::PhoneLog, IncludeChoice::AllCalls, "All"},
    {PrintStyle::PhoneLog, IncludeChoice::Outgoing, "Outgoing"},
    {PrintStyle::Expenses, IncludeChoice::Unsubmitted, "Unsubmitted"},
    {PrintStyle::Expenses, IncludeChoice::Submitted, "Submitted"},
};

/// The steps of a daily page's hour grid, as the settings number them from 1.
constexpr int IncrementSteps[] = {60, 30, 20, 15, 10};

int IncrementStepOf(int minutes)
{
    const auto* found = std::ranges::find(IncrementSteps, minutes);
    return found == std::end(IncrementSteps) ? 2 : static_cast<int>(found - std::begin(IncrementSteps)) + 1;
}

int IncrementMinutesOf(int step)
{
    return step >= 1 && step <= std::ssize(IncrementSteps) ? IncrementSteps[step - 1] : IncrementSteps[1];
}

IncludeChoice DefaultInclude(PrintStyle style)
{
    const auto* found = std::ranges::find(IncludeWords, style, &IncludeWord::style);
    return found == std::end(IncludeWords) ? IncludeChoice::UnfinishedByDate : found->choice;
}

std::vector<FieldKind> DefaultColumns(PrintStyle style)
{
    using enum FieldKind;
    switch (style) {
    case PrintStyle::ScheduleList:
        return {Assignee, Date, BeginTime, EndTime, Category};
    case PrintStyle::TaskList:
        return {Assignee, Priority, Date, Category};
    case PrintStyle::NotesList:
    case PrintStyle::Timeline:
    case PrintStyle::GlobalList:
        return {Assignee, Date, Category};
    case PrintStyle::AddressList:
        return {Assignee, NameCompany, WorkAddress, Date, Phone, Category, Text};
    case PrintStyle::MessagesList:
        return {FromTo, Date, Category};
    case PrintStyle::PhoneLog:
        return {Assignee, Date, StartTime, ElapsedTime, Status, Category};
    case PrintStyle::Expenses:
        return {Date, Amount, Assignee, Category};
    default:
        return {};
    }
}

int DefaultPointSize(PrintStyle style)
{
    constexpr int SmallPoints = 6;
    constexpr int NormalPoints = 10;
    return style == PrintStyle::Weekly || style == PrintStyle::Monthly ? SmallPoints : NormalPoints;
}

/// Thousandths of an inch, written as inches.
double Inches(int length)
{
    return length / static_cast<double>(UnitsPerInch);
}

int FromInches(const QString& text)
{
    return qRound(text.toDouble() * UnitsPerInch);
}

void ReadPrinter(const OXInitFile& settings, ReportParams& params)
{
    const QStringList printer = settings.ReadList(PrinterSection);
    const QString device = printer.value(0);
    // A printer that is gone leaves the choice to the system's default one.
    if (!device.isEmpty() && AvailablePrinters().contains(device))
        params.printer.name = device;
    params.printer.landscape = settings.ReadBool("Landscape").value_or(false);
    params.printer.paperSource =
        static_cast<QPrinter::PaperSource>(settings.ReadShort("Paper Source").value_or(QPrinter::Auto));
}

void ReadSections(const OXInitFile& settings, ReportParams& params)
{
    params.sections.clear();
    const QStringList items = settings.ReadList(SectionsSection);
    params.useCustomSections = items.value(0).compare("TRUE", Qt::CaseInsensitive) == 0;
    for (const QString& word : items.mid(1)) {
        const int section = ValueOf(SectionWords, word);
        if (section != 0 && std::ssize(params.sections) < MaxSectionCount)
            params.sections.push_back(static_cast<Section>(section));
    }
}

void ReadFont(const OXInitFile& settings, ReportParams& params)
{
    const QStringList font = settings.ReadList(FontSection);
    if (font.size() < 4)
        return;
    params.font = QFont(font[0], font[3].toInt());
    params.font.setWeight(static_cast<QFont::Weight>(std::clamp(font[1].toInt(), 1, 1000)));
    params.font.setItalic(font[2].compare("Y", Qt::CaseInsensitive) == 0);
}

void ReadMargins(const OXInitFile& settings, ReportParams& params)
{
    const QStringList margins = settings.ReadList(MarginsSection);
    if (margins.size() < 4)
        return;
    const int top = FromInches(margins[0]);
    const int left = FromInches(margins[1]);
    const int right = FromInches(margins[2]);
    const int bottom = FromInches(margins[3]);
    if (params.style == PrintStyle::Envelopes) {
        // The envelope keeps where its two addresses begin in the four lengths.
        params.returnPosition.offset = {left, top};
        params.recipientPosition.offset = {bottom, right};
        return;
    }
    params.margins = QMargins(left, top, right, bottom);
}

void ReadColumns(const OXInitFile& settings, ReportParams& params)
{
    params.columns.clear();
    const EntryType type = InfoOf(params.style).columnType;
    const std::vector<FieldKind> offered = OfferedColumnFields(type);
    for (const QString& name : settings.ReadList(ColumnsSection)) {
        const std::optional<FieldKind> field = FindFieldKind(params.query.Database(), type, name);
        if (field && std::ranges::count(offered, *field) > 0)
            params.columns.push_back(*field);
    }
}

void ReadReturnAddress(OXInitFile& settings, ReportParams& params)
{
    if (!settings.SelectSubsection(ReturnAddressSection))
        return;
    QStringList lines;
    for (int number = 1; number <= ReportOptions::MaxReturnAddressLines; ++number) {
        QString line = settings.ReadString(QString("RA%1").arg(number)).value_or(QString());
        if (line.startsWith(u'"'))
            line = line.mid(1).chopped(line.endsWith(u'"') && line.size() > 1 ? 1 : 0);
        lines << line;
    }
    settings.SelectParent();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    params.returnAddress = lines.join(u'\n');
}

void ReadPageSize(const OXInitFile& settings, ReportParams& params)
{
    const int pageSize = settings.ReadShort(PageSizeKey).value_or(0);
    if (IsLabelStyle(params.style)) {
        const std::vector<LabelForm> forms = OfferedForms(params.style);
        params.labelForm = forms[std::clamp<std::size_t>(pageSize, 0, forms.size() - 1)];
    } else if (params.style == PrintStyle::Envelopes) {
        params.envelopeSize = static_cast<QPageSize::PageSizeId>(pageSize);
    } else {
        params.pageFormat = InfoOf(static_cast<PageFormat>(pageSize)).format;
    }
}

int SavedPageSize(const ReportParams& params)
{
    if (IsLabelStyle(params.style)) {
        const std::vector<LabelForm> forms = OfferedForms(params.style);
        const auto found = std::ranges::find(forms, params.labelForm.name, &LabelForm::name);
        return static_cast<int>(found == forms.end() ? forms.size() - 1 : found - forms.begin());
    }
    if (params.style == PrintStyle::Envelopes)
        return params.envelopeSize;
    return static_cast<int>(params.pageFormat);
}

void ReadWordProcessor(const OXInitFile& settings, ReportParams& params)
{
    WordProcessorChoice& processor = params.wordProcessor;
    processor.throughDriver = settings.ReadBool("WPDLL").value_or(false);
    processor.name = settings.ReadString("Name").value_or(processor.name);
    processor.path = settings.ReadString("Path").value_or(processor.path);
    processor.macro = settings.ReadString("Macro").value_or(processor.macro);
    processor.options = settings.ReadString("Options").value_or(processor.options);
    params.sortBy = SortValueOf(settings.ReadString("Sort By").value_or("Name"));
    params.address = ValueOf(AddressWords, settings.ReadString("Address").value_or("WORK"));
}

void ReadKeys(const OXInitFile& settings, ReportParams& params)
{
    const auto flag = [&](const char* key, bool fallback) { return settings.ReadBool(key).value_or(fallback); };
    const auto number = [&](const char* key, int fallback) { return settings.ReadShort(key).value_or(fallback); };
    const auto text = [&](const char* key) { return settings.ReadString(key).value_or(QString()); };
    const auto justification = [&](const char* key, Justification fallback) {
        const std::optional<QString> word = settings.ReadString(key);
        return word ? ValueOf(JustificationWords, *word) : fallback;
    };

    params.firstAcross = std::max(1, number("First Across", 1));
    params.firstDown = std::max(1, number("First Down", 1));
    params.title = {text("Title"), justification("Title Just", Justification::Left)};
    params.header = {text("Header"), justification("Header Just", params.header.justification)};
    params.footer = {text("Footer"), justification("Footer Just", params.footer.justification)};
    const int degradation = number("Degradation", AmountOfText::Critical);
    params.amountOfText =
        degradation < AmountOfText::All || degradation > AmountOfText::MostLines ? AmountOfText::Critical : degradation;
    params.incrementMinutes =
        IncrementMinutesOf(number("DailyHourResolution", params.style == PrintStyle::Daily ? 2 : 1));
    params.doubleSided = flag("DoubleSided", false);
    params.printOverdueSection = flag("Print Overdue Section", true);
    params.bannerMultiDayEvents = flag("Banner Multiday Events", true);
    params.excludeAssignees = flag("Exclude Assignees", false);
    params.distanceInInches = flag("Distance in Inches", true);
    params.labelCopies = std::max(1, number("Copies", 1));
    params.taskTypes = ValueOf(TaskTypeWords, text("Task Types"));
    if (params.style == PrintStyle::Envelopes) {
        // An envelope keeps its two automatic positions under the keys of the address books' two switches.
        params.returnPosition.automatic = flag(PrintBothAddressesKey, true);
        params.recipientPosition.automatic = flag(WorkAddressFirstKey, true);
    } else {
        params.workAddressFirst = flag(WorkAddressFirstKey, true);
        params.printBothAddresses = flag(PrintBothAddressesKey, true);
    }
    params.shadeType = settings.ReadString("Shade Type") ? ValueOf(ShadeWords, text("Shade Type")) : ShadeType::Gray;
    const int pages = number("Pages", 1);
    params.pages = pages == 2 ? 2 : 1;
    params.sortBy = SortValueOf(settings.ReadString("Sort By").value_or("Name"));
    params.pageBreakByLetter = flag("Page Break", false);
    params.letterHeadings = flag("Print Letter Headings", true);
    const int phones = number("Number of Phone Numbers", ReportParams::AllPhoneNumbers);
    params.phoneNumbers = phones < 0 || phones > MaxPhoneNumbers ? ReportParams::AllPhoneNumbers : phones;
    params.address = ValueOf(AddressWords, settings.ReadString("Address").value_or("WORK"));
    params.omitReturnAddress = flag("Omit Return Address", false);
    params.useEnvelopeFeeder = flag("Use Env Feeder", false);
    params.lastNameFirst = flag("LastNameFirst", false);
    params.drawBox = flag("DrawBox", false);
    params.postnet = flag("Postnet", false);

    const int listText = number("Amount of Text", 0);
    const bool known =
        listText >= static_cast<int>(ListText::Critical) && listText <= static_cast<int>(ListText::TextOnly);
    const ListText fallback = params.style == PrintStyle::NotesList ? ListText::TextOnly : ListText::Critical;
    params.listText = known ? static_cast<ListText>(listText) : fallback;

    if (HasIncludeChoice(params.style))
        params.include = IncludeValueOf(params.style, text("Include"));
    if (params.style == PrintStyle::Timeline)
        params.sortBy = SortChoice::FollowUpDate;
    if (params.style == PrintStyle::GlobalList)
        params.sortBy = SortChoice::Name;
}

void WritePrinter(OXInitFile& settings, const ReportParams& params)
{
    const QString device = params.printer.name;
    settings.WriteList(PrinterSection, device.isEmpty() ? QStringList{} : QStringList{device, DefaultPort});
    settings.WriteShort("Paper Source", params.printer.paperSource);
    settings.WriteBool("Landscape", params.printer.landscape);
}

void WriteSections(OXInitFile& settings, const ReportParams& params)
{
    QStringList items{params.useCustomSections ? "TRUE" : "FALSE"};
    for (const Section section : params.sections)
        items << WordOf(SectionWords, static_cast<int>(section));
    settings.WriteList(SectionsSection, items);
}

void WriteKeys(OXInitFile& settings, const ReportParams& params)
{
    const QFont& font = params.font;
    settings.WriteRecord(FontSection,
                         {font.family(), static_cast<int>(font.weight()), font.italic() ? "Y" : "N", font.pointSize()});
    settings.WriteString("Title", params.title.text);
    settings.WriteShort("Degradation", params.amountOfText);
    settings.WriteBool("Banner Multiday Events", params.bannerMultiDayEvents);
    settings.WriteShort("DailyHourResolution", IncrementStepOf(params.incrementMinutes));
    settings.WriteBool("DoubleSided", params.doubleSided);
    settings.WriteShort("Pages", params.pages);
    settings.WriteBool("Print Overdue Section", params.printOverdueSection);
    const bool envelope = params.style == PrintStyle::Envelopes;
    settings.WriteBool(WorkAddressFirstKey, envelope ? params.recipientPosition.automatic : params.workAddressFirst);
    settings.WriteBool(PrintBothAddressesKey, envelope ? params.returnPosition.automatic : params.printBothAddresses);
    settings.WriteBool("Distance in Inches", params.distanceInInches);
    settings.WriteBool("Print Letter Headings", params.letterHeadings);
    settings.WriteBool("Exclude Assignees", params.excludeAssignees);
    settings.WriteString("Task Types", WordOf(TaskTypeWords, params.taskTypes));
    settings.WriteString("Shade Type", WordOf(ShadeWords, params.shadeType));
    settings.WriteString("Sort By", SortKeyword(params.sortBy));
    settings.WriteShort("Amount of Text", static_cast<int>(params.listText));
    settings.WriteBool("Page Break", params.pageBreakByLetter);
    settings.WriteShort("Number of Phone Numbers", params.phoneNumbers);
    settings.WriteString("Address", WordOf(AddressWords, params.address));
    settings.WriteBool("Omit Return Address", params.omitReturnAddress);
    settings.WriteBool("Use Env Feeder", params.useEnvelopeFeeder);

    const QMargins& margins = params.margins;
    const int top = envelope ? params.returnPosition.offset.y() : margins.top();
    const int left = envelope ? params.returnPosition.offset.x() : margins.left();
    const int right = envelope ? params.recipientPosition.offset.y() : margins.right();
    const int bottom = envelope ? params.recipientPosition.offset.x() : margins.bottom();
    settings.WriteRecord(MarginsSection, {Inches(top), Inches(left), Inches(right), Inches(bottom)});
    settings.WriteBool("LastNameFirst", params.lastNameFirst);
    settings.WriteBool("DrawBox", params.drawBox);
    settings.WriteBool("Postnet", params.postnet);
    settings.WriteShort("Copies", params.labelCopies);
    settings.WriteShort("First Across", params.firstAcross);
    settings.WriteShort("First Down", params.firstDown);
    settings.WriteString("Title Just", WordOf(JustificationWords, params.title.justification));
    settings.WriteString("Header", params.header.text);
    settings.WriteString("Header Just", WordOf(JustificationWords, params.header.justification));
    settings.WriteString("Footer", params.footer.text);
    settings.WriteString("Footer Just", WordOf(JustificationWords, params.footer.justification));
    if (HasIncludeChoice(params.style))
        settings.WriteString("Include", IncludeKeywordOf(params.style, params.include));
}

void WriteColumns(OXInitFile& settings, const ReportParams& params)
{
    QStringList names;
    for (const FieldKind field : params.columns) {
        const QString name = FieldDisplayName(params.query.Database(), InfoOf(params.style).columnType, field);
        if (!name.isEmpty())
            names << name;
    }
    settings.WriteList(ColumnsSection, names);
}

void WriteReturnAddress(OXInitFile& settings, const ReportParams& params)
{
    settings.DeleteSubsection(ReturnAddressSection);
    if (params.returnAddress.isEmpty())
        return;
    settings.CreateSubsection(ReturnAddressSection);
    const QStringList lines = params.returnAddress.split(u'\n').mid(0, ReportOptions::MaxReturnAddressLines);
    for (qsizetype index = 0; index < lines.size(); ++index)
        settings.WriteString(QString("RA%1").arg(index + 1), u'"' + lines[index] + u'"');
    settings.SelectParent();
}

void WriteWordProcessor(OXInitFile& settings, const ReportParams& params)
{
    const WordProcessorChoice& processor = params.wordProcessor;
    settings.WriteBool("WPDLL", processor.throughDriver);
    settings.WriteString("Name", processor.name);
    settings.WriteString("Path", processor.path);
    settings.WriteString("Macro", processor.macro);
    settings.WriteString("Options", processor.options);
    settings.WriteString("Sort By", SortKeyword(params.sortBy));
    settings.WriteString("Address", WordOf(AddressWords, params.address));
    settings.WriteShort(PageSizeKey, 0);
}

/// A continuous form has no margin of its own in the settings: it is told by how often the column pitch goes into
/// the width of the whole form, as the forms stored by earlier versions expect.
int ContinuousLeftMargin(int totalWidth, int columnPitch)
{
    constexpr qint64 Scale = 100;
    if (columnPitch == 0)
        return 0;
    const qint64 margin = totalWidth * Scale / columnPitch;
    return static_cast<int>(
        std::clamp<qint64>(margin, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A margin or distance that would not fit beside one label is taken for a mistyped form, and the usual value of
/// the custom form stands in its place.
void HoldWithinLabel(LabelForm& form)
{
    const LabelForm usual;
    if (form.topMargin > form.height)
        form.topMargin = usual.topMargin;
    if (form.leftMargin > form.width)
        form.leftMargin = usual.leftMargin;
    if (form.columnDistance > form.width)
        form.columnDistance = usual.columnDistance;
    if (form.rowDistance > form.height)
        form.rowDistance = usual.rowDistance;
}

} // namespace

void SetStyleDefaults(ReportParams& params, PrintStyle style)
{
    ReportOptions& options = params;
    const PrinterChoice printer = options.printer;
    options = ReportOptions{};
    options.printer = printer;
    params.style = style;
    params.font.setPointSize(DefaultPointSize(style));
    params.incrementMinutes = style == PrintStyle::Daily ? IncrementSteps[1] : IncrementSteps[0];
    if (style == PrintStyle::MailMerge) {
        // A letter has no page header or footer, but they keep their places should the user add them.
        params.header.text.clear();
        params.footer.text.clear();
    }
    if (IsLabelStyle(style)) {
        params.margins = {250, 250, 0, 0};
        params.labelForm = OfferedForms(style).front();
    }
    params.sortBy = style == PrintStyle::Timeline ? SortChoice::FollowUpDate : SortChoice::Name;
    params.include = DefaultInclude(style);
    params.columns = DefaultColumns(style);
    params.listText = style == PrintStyle::NotesList ? ListText::TextOnly : ListText::Critical;
    params.address = PrintedAddress::Work;
    params.phoneNumbers = ReportParams::AllPhoneNumbers;
    params.excludeAssignees = false;
    params.workAddressFirst = true;
    params.printBothAddresses = true;
    params.lastNameFirst = false;
    params.wordProcessor = DefaultWordProcessor();
}

bool LoadStyle(ReportParams& params)
{
    SetStyleDefaults(params, params.style);
    OXInitFile settings;
    if (!settings.SelectSection(SettingsSectionOf(params.style)) || !settings.ReadShort(PageSizeKey))
        return false;
    if (params.style == PrintStyle::WordProcessorMerge) {
        ReadWordProcessor(settings, params);
        return true;
    }
    ReadPrinter(settings, params);
    ReadSections(settings, params);
    ReadPageSize(settings, params);
    ReadFont(settings, params);
    ReadKeys(settings, params);
    ReadMargins(settings, params);
    ReadColumns(settings, params);
    ReadReturnAddress(settings, params);
    return settings.Status() == Result::Ok;
}

void PrepareQuickPrint(ReportParams& params, const OXEntrySet& selection)
{
    params.query.SelectOnly(selection);
    params.rangeKind = RangeKind::Selected;
    params.fromDate = params.toDate = DateToday();
}

Result SaveStyle(const ReportParams& params)
{
    OXInitFile settings;
    settings.CreateSection(SettingsSectionOf(params.style));
    if (params.style == PrintStyle::WordProcessorMerge) {
        WriteWordProcessor(settings, params);
        return settings.Commit();
    }
    WritePrinter(settings, params);
    WriteSections(settings, params);
    settings.WriteShort(PageSizeKey, SavedPageSize(params));
    WriteKeys(settings, params);
    WriteColumns(settings, params);
    WriteReturnAddress(settings, params);
    return settings.Commit();
}

LabelForm ReadCustomForm(PrintStyle style)
{
    LabelForm form;
    OXInitFile settings;
    if (!settings.SelectSection(SettingsSectionOf(style)))
        return form;
    const QStringList items = settings.ReadList(CustomFormSection);
    constexpr qsizetype LaserItems = 11;
    constexpr qsizetype ContinuousItems = 9;
    const bool laser = items.value(1).compare("D", Qt::CaseInsensitive) != 0;
    if (items.size() < (laser ? LaserItems : ContinuousItems))
        return form;
    const bool millimetres = items[2].compare("mm", Qt::CaseInsensitive) == 0;
    const auto length = [&](qsizetype index) {
        const double value = items[index].toDouble();
        return qRound(millimetres ? value * UnitsPerInch / MillimetresPerInch : value * UnitsPerInch);
    };
    // A form that the settings name otherwise is a sheet of its own, which turns with the paper as the supplied ones
    // do.
    form.custom = items[0] == CustomFormName;
    form.laser = laser;
    form.height = length(3);
    form.width = length(4);
    form.across = std::max(1, items[5].toInt());
    qsizetype next = 6;
    int totalWidth = 0;
    if (laser) {
        form.down = std::max(1, items[next++].toInt());
        form.topMargin = length(next++);
        form.leftMargin = length(next++);
    } else {
        form.down = 1;
        form.topMargin = 0;
        totalWidth = length(next++);
    }
    const int columnPitch = length(next++);
    const int rowPitch = length(next);
    if (!laser)
        form.leftMargin = ContinuousLeftMargin(totalWidth, columnPitch);
    form.columnDistance = columnPitch == 0 ? 0 : std::max(0, columnPitch - form.width);
    form.rowDistance = rowPitch == 0 ? 0 : std::max(0, rowPitch - form.height);
    HoldWithinLabel(form);
    return form;
}

Result WriteCustomForm(PrintStyle style, const LabelForm& form)
{
    OXInitFile settings;
    settings.CreateSection(SettingsSectionOf(style));
    QVariantList record{CustomFormName,      form.laser ? "L" : "D", "in",
                        Inches(form.height), Inches(form.width),     form.across};
    if (form.laser)
        record << form.down << Inches(form.topMargin) << Inches(form.leftMargin);
    else
        record << Inches(form.across * form.width + (form.across - 1) * form.columnDistance);
    record << Inches(form.ColumnPitch()) << Inches(form.RowPitch());
    settings.WriteRecord(CustomFormSection, record);
    return settings.Commit();
}

std::vector<LabelForm> OfferedForms(PrintStyle style)
{
    std::vector<LabelForm> forms = style == PrintStyle::RotaryCards ? SuppliedRotaryForms() : SuppliedLabelForms();
    forms.push_back(ReadCustomForm(style));
    return forms;
}

std::vector<FieldKind> OfferedColumnFields(EntryType type)
{
    using enum FieldKind;
    // Every kind has these; each list adds the fields of its own kind.
    std::vector<FieldKind> fields{Date, Category, CustomField};
    switch (type) {
    case EntryType::Schedule:
        fields.insert(fields.end(), {AlarmTime, AdvanceNotice, BeginTime, EndTime, Assignee});
        break;
    case EntryType::Task:
        fields.insert(fields.end(),
                      {AlarmTime, AdvanceNotice, DateFinished, Priority, ElapsedTime, StartDate, StartTime, Assignee});
        break;
    case EntryType::Address:
        fields.insert(fields.end(), {AlarmTime, AdvanceNotice, EmailAddress, NameCompany, WorkAddress, HomeAddress,
                                     Phone, Assignee, Text});
        break;
    case EntryType::Message:
        fields.push_back(FromTo);
        break;
    case EntryType::PhoneCall:
        fields.insert(fields.end(), {ElapsedTime, StartTime, Status, CallOrExpenseType, Assignee});
        break;
    case EntryType::Expense:
        fields.insert(fields.end(), {Amount, Submitted, CallOrExpenseType, Assignee});
        break;
    case EntryType::Note:
    case EntryType::Multiple:
        fields.insert(fields.end(), {AlarmTime, AdvanceNotice, Assignee});
        break;
    }
    std::ranges::sort(fields);
    return fields;
}

QString IncludeKeywordOf(PrintStyle style, IncludeChoice choice)
{
    for (const IncludeWord& row : IncludeWords) {
        if (row.style == style && row.choice == choice)
            return row.word;
    }
    return {};
}

IncludeChoice IncludeValueOf(PrintStyle style, const QString& word)
{
    for (const IncludeWord& row : IncludeWords) {
        if (row.style == style && word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return row.choice;
    }
    return DefaultInclude(style);
}

QString SortKeyword(SortChoice choice)
{
    return WordOf(SortWords, choice);
}

SortChoice SortValueOf(const QString& word)
{
    return ValueOf(SortWords, word);
}
