// The kinds of report.
#pragma once

// Names the reports that a print run can make; `Daily` is what a fresh `ReportParams` starts with.
enum class PrintStyle {
    Daily,
    Weekly,
    Monthly,
    AddressBook,
    PhoneBook,
    Labels,
    Envelopes,
    RotaryCards,
    ScheduleList,
    TaskList,
    NotesList,
    AddressList,
    MessagesList,
    Timeline,
    PhoneLog,
    Expenses,
    GlobalList,
    MailMerge,
    WordProcessorMerge,
    AssigneeList,
    CategoryList,
};
