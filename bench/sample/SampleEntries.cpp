/*
 * Spreads the entries evenly over a span of days with today in the middle, and invents their
 * contents from one set of dice. For each index NextType chooses the type; the caller sets it in a
 * new record, and Fill then adds the dates of creation, the members and the fields of that type.
 * The day depends on the index alone, while the rest depends on the throws made so far, so the
 * calls must keep their order.
 */
#include "sample/SampleEntries.h"

#include "os/Clock.h"

namespace {

/// Notes and addresses have no date, which leaves about fourteen dated entries a day.
constexpr int EntriesPerDay = 17;
// Indexes 0, 200, 400 and so on are series, which makes five in a sample of 1,000.
constexpr int EntriesPerSeries = 200;
// Unfinished tasks are at most this many days old; older ones are all marked finished.
constexpr int LongestOverdueDays = 5;
constexpr int HalfHour = MinutesPerHour / 2;

struct TypeShare {
    EntryType type;
    int percent;
    bool pastOnly;
};

// The percentages must total 100, so that each roll from 1 to 100 ends at a row. The types marked
// `pastOnly` become tasks on days after today.
constexpr TypeShare TypeShares[] = {
    {EntryType::Schedule, 42, false}, {EntryType::Task, 21, false},     {EntryType::Address, 10, false},
    {EntryType::Note, 7, false},      {EntryType::PhoneCall, 11, true}, {EntryType::Expense, 7, true},
    {EntryType::Message, 2, true},
};

// A ZIP code kept as a number loses its leading zero, as in Boston's 2108; FillPostal puts it
// back.
struct Town {
    const char* city;
    const char* state;
    int firstZip;
    int areaCode;
};

constexpr Town Towns[] = {
    {"Seattle", "WA", 98101, 206}, {"Portland", "OR", 97201, 503}, {"Denver", "CO", 80202, 303},
    {"Chicago", "IL", 60601, 312}, {"Austin", "TX", 78701, 512},   {"Boston", "MA", 2108, 617},
};

// NoPriority stands here twice to double its chance, to 2 in 8.
constexpr int Priorities[] = {
    EntryHeader::HighPriority, 10, 11, 20, 30, EntryHeader::LowPriority, EntryHeader::NoPriority,
    EntryHeader::NoPriority};

// NextType and Fill must agree on this: the first makes such an entry a schedule, the second makes
// it repeat.
bool IsSeriesNumber(int index)
{
    return index % EntriesPerSeries == 0;
}

// The text must not be empty, since its first character is replaced.
QString Capitalized(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

} // namespace

SampleEntries::SampleEntries(int entryCount, SampleMembers members)
    : m_entryCount(entryCount)
    , m_members(std::move(members))
    , m_today(DateToday().EndOfDay())
{
    // AddDays stops at the first and the last day covered, so a very large sample grows denser.
    const int reach = entryCount / EntriesPerDay / 2;
    // For 1,000 entries the reach is 1000 / 17 / 2 = 29 days each way, and with today that makes
    // 59 days.
    m_firstDay = m_today.AddDays(-reach);
    m_days = DaysBetween(m_firstDay, m_today.AddDays(reach)) + 1;
}

PackedDateTime SampleEntries::DayOf(int index) const
{
    // Scales the index to the span: of 1,000 entries over 59 days, number 500 falls on day 29,
    // which is today, and number 999 on day 58, the last. The product is taken in 64 bits because
    // a million entries can take it past the range of int.
    return m_firstDay.AddDays(static_cast<int>(qint64{index} * m_days / m_entryCount));
}

PackedDateTime SampleEntries::OfficeTime(PackedDateTime day)
{
    // From 14 to 36 half hours after midnight: 7:00 to 18:00, both included.
    return day.WithMinute(m_dice.Between(7 * 2, 18 * 2) * HalfHour);
}

EntryType SampleEntries::NextType(int index)
{
    if (IsSeriesNumber(index))
        return EntryType::Schedule;
    int roll = m_dice.Between(1, 100);
    for (const TypeShare& share : TypeShares) {
        // Takes off each share until nothing is left. A roll of 70 goes to 28, then 7, then -3,
        // which is an address.
        roll -= share.percent;
        if (roll > 0)
            continue;
        const bool lacksColleagues = share.type == EntryType::Message && m_members.colleagues.empty();
        // The condition is the whole of the "or". After today, tasks therefore take 21 + 11 + 7 +
        // 2 = 41 percent.
        return lacksColleagues || (share.pastOnly && DayOf(index) > m_today) ? EntryType::Task : share.type;
    }
    return EntryType::Schedule;
}

void SampleEntries::Fill(EntryRecord& record, int index)
{
    const PackedDateTime day = DayOf(index);
    // An entry whose day is not before today was created 1 to 30 days ago, so that no entry is
    // created in the future.
    record.created = OfficeTime(day < m_today ? day : m_today.AddDays(-m_dice.Between(1, 30)));
    record.modified = record.created;
    // The same moment as `modified`, counted from the start of the day in the local time zone.
    record.modifiedMs =
        record.modified.ToQDate().startOfDay().addSecs(record.modified.Minute() * 60).toMSecsSinceEpoch();
    // Before the switch, because FillMessage rewrites the sets that this fills in.
    Assign(record);

    switch (record.type) {
    case EntryType::Task:
        return FillTask(record, day);
    case EntryType::Address:
        return FillAddress(record);
    case EntryType::Note:
        return FillNote(record);
    case EntryType::Message:
        return FillMessage(record);
    case EntryType::PhoneCall:
        return FillCall(record, day);
    case EntryType::Expense:
        return FillExpense(record, day);
    default:
        return IsSeriesNumber(index) ? Repeat(record, day) : FillSchedule(record, day);
    }
}

void SampleEntries::Assign(EntryRecord& record)
{
    if (m_dice.Percent(70))
        record.categories |= m_dice.Pick(m_members.categories);
    // This may pick the category that the entry already has, which then adds nothing.
    if (m_dice.Percent(10))
        record.categories |= m_dice.Pick(m_members.categories);
    if (m_dice.Percent(35))
        record.assignees |= m_dice.Pick(m_members.assignees);
    // The throw comes last, so a single-user database skips it, and its later throws fall
    // differently from those of a network one.
    if (!m_members.colleagues.empty() && record.type != EntryType::Message && m_dice.Percent(70))
        record.rights.view = Sharing::Everyone;
}

void SampleEntries::FillSchedule(EntryRecord& record, PackedDateTime day)
{
    record.text = m_dice.Appointment();
    if (m_dice.Percent(20))
        record.text += '\n' + m_dice.Paragraph(2);
    record.entryDate = OfficeTime(day);
    record.duration = DurationWord::OfMinutes(m_dice.Between(1, 3) * HalfHour);
    if (m_dice.Percent(4))
        record.advanceNotice = {m_dice.Between(1, 5), DateUnit::Day};
    // The alarm comes 15 minutes ahead. The earliest start is minute 420, so it stays within the
    // day.
    if (day > m_today && m_dice.Percent(5))
        record.alarmMinute = record.entryDate.Minute() - HalfHour / 2;
}

void SampleEntries::Repeat(EntryRecord& record, PackedDateTime day)
{
    // These suit a weekly or monthly meeting; the branch for birthdays below replaces the date,
    // the duration and the end.
    record.entryDate = OfficeTime(day);
    record.duration = DurationWord::OfMinutes(MinutesPerHour);
    record.rangeBegin = day.StartOfDay();
    record.rangeEnd = day.AddMonths(m_dice.Between(2, 12)).StartOfDay();

    const int roll = m_dice.Between(1, 100);
    if (roll <= 50) {
        record.text = QString("Weekly check-in on the %1").arg(m_dice.Topic());
        record.recurrence.SetPattern({.kind = RecurrenceKind::Weekly, .weekdaySet = 1 << m_dice.Between(1, 5)});
    } else if (roll <= 70) {
        record.text = QString("Monthly review with %1").arg(m_dice.Company());
        record.recurrence.SetPattern({.kind = RecurrenceKind::MonthlyDate, .day = day.Day()});
    } else if (roll <= 85) {
        record.text = QString("Conference at %1").arg(m_dice.Company());
        // The last day is 1 to 4 days later, so a conference covers 2 to 5 days.
        record.SetMultiDay(day, day.AddDays(m_dice.Between(1, 4)));
    } else {
        record.text = QString("Birthday of %1").arg(m_dice.FullName());
        record.recurrence.SetPattern({.kind = RecurrenceKind::YearlyDate, .day = day.Day(), .month = day.Month()});
        record.entryDate = day;
        record.duration = {};
        record.rangeEnd = NoEndDate;
    }
}

void SampleEntries::FillTask(EntryRecord& record, PackedDateTime day)
{
    record.text = m_dice.Chore();
    record.entryDate = day;
    record.priority = m_dice.Pick(Priorities);
    const int age = DaysBetween(day, m_today);
    // The age is negative for days to come, and those tasks stay open. Today's are finished in 30
    // percent of cases, those 1 to 5 days old in 75.
    record.finished = age > LongestOverdueDays || (age >= 0 && m_dice.Percent(age > 0 ? 75 : 30));
    if (record.finished)
        record.finishedOn = OfficeTime(day);
    else if (m_dice.Percent(15))
        record.advanceNotice = {m_dice.Between(1, 5), DateUnit::Day};
}

void SampleEntries::FillAddress(EntryRecord& record)
{
    AddressFields& address = record.address;
    address.firstName = m_dice.FirstName();
    address.lastName = m_dice.LastName();
    FillPhone(address.phones[0]);
    if (m_dice.Percent(75)) {
        address.company = m_dice.Company();
        address.jobTitle = m_dice.JobTitle();
        if (m_dice.Percent(30))
            address.phones[0].SetExtension(QString::number(m_dice.Between(100, 899)));
        // The domain is the first word of the company under .example, a name reserved for
        // examples.
        address.emails[0].address =
            (address.firstName + '@' + address.company.section(' ', 0, 0)).toLower() + ".example";
        FillPostal(address.work);
    }
    // An address without a company always gets a home, so each one has at least one postal
    // address.
    if (address.company.isEmpty() || m_dice.Percent(25)) {
        FillPostal(address.home);
        FillPhone(address.phones[1]);
    }
    if (m_dice.Percent(25))
        record.text = m_dice.Paragraph(1);
}

void SampleEntries::FillPostal(PostalAddress& postal)
{
    constexpr int ZipDigits = 5;
    const Town town = m_dice.Pick(Towns);
    postal.lines[0] = m_dice.Street();
    postal.city = town.city;
    postal.state = town.state;
    // Padding to five digits turns 2108 into "02108".
    postal.zip = QString::number(town.firstZip + m_dice.Between(0, 40)).rightJustified(ZipDigits, '0');
}

void SampleEntries::FillPhone(KVPhoneField& phone)
{
    // 555-0100 to 555-0199 are set aside for fiction.
    const QString areaCode = QString::number(m_dice.Pick(Towns).areaCode);
    phone.SetNumber(QString("555-0%1").arg(m_dice.Between(100, 199)), areaCode);
}

void SampleEntries::FillNote(EntryRecord& record)
{
    // Two statements fix the order of the draws, the topic before the company; within one + it
    // would be open.
    record.title = Capitalized(m_dice.Topic()) + ": ";
    record.title += m_dice.Company();
    record.text = m_dice.Paragraph(m_dice.Between(2, 6));
    if (m_dice.Percent(40))
        record.text += "\n\n" + m_dice.Paragraph(m_dice.Between(3, 12));
}

void SampleEntries::FillMessage(EntryRecord& record)
{
    record.title = Capitalized(m_dice.Topic());
    record.text = m_dice.Paragraph(2);

    // Pick needs a list that is not empty; NextType sees to that by giving no messages without
    // colleagues.
    const int colleague = m_dice.Pick(m_members.colleagues);
    const bool received = m_dice.Percent(50);
    // This must read the owner before the lines below hand the message to the colleague as its
    // sender.
    record.recipients = WhoCatBitSet::OfUser(received ? record.rights.owner : colleague);
    if (received) {
        record.rights.owner = colleague;
        record.assignees = record.assignees.Shared();
        record.categories = record.categories.Shared();
    }
    // Goes by the date of creation, not the day of the entry: under 14 days old it still lies in
    // the basket, otherwise it is answered and in the history.
    if (DaysBetween(record.created, m_today) < 2 * DaysPerWeek) {
        record.delivery.inBasket = record.recipients;
    } else {
        record.delivery.inHistory = record.recipients;
        record.delivery.answered = record.recipients;
    }
}

void SampleEntries::FillCall(EntryRecord& record, PackedDateTime day)
{
    record.text = QString("About the %1").arg(m_dice.Topic());
    record.entryDate = OfficeTime(day);
    // Invented here, so the caller need not be among the addresses.
    record.call.name = m_dice.FullName();
    FillPhone(record.call.phone);
    record.incoming = m_dice.Percent(45);
    record.callMinutes = m_dice.Between(1, 40);
    record.callStatus = m_dice.Between(0, 3);
}

void SampleEntries::FillExpense(EntryRecord& record, PackedDateTime day)
{
    record.entryDate = day;
    record.expenseType = m_dice.Between(0, 5);
    record.expense.purpose = Capitalized(m_dice.Topic());
    record.expense.with = m_dice.FullName();
    record.expense.location = m_dice.Pick(Towns).city;
    record.submitted = DaysBetween(day, m_today) > 2 * DaysPerWeek;
    record.amount = m_dice.Between(450, 32000);
    if (record.expenseType == EntryHeader::MileageExpense) {
        record.expense.mileage = m_dice.Between(5, 180);
        record.expense.rate = 65;
        // Mileage replaces the amount drawn above: 100 at a rate of 65 gives 6,500.
        record.amount = qint64{record.expense.mileage} * record.expense.rate;
    }
}
