// The options of a print run that decide how its pages look. Lengths are thousandths of an inch.
#pragma once

#include "report/LabelForm.h"
#include "report/PageFormat.h"
#include "report/PrinterChoice.h"

#include <QFont>
#include <QMargins>
#include <QPoint>

enum class Justification { Left, Right, Centred };

/// In the text, "[Date]", "[Time]" and "#" stand for the day and time of printing and the page number.
struct PageLine {
    QString text;
    Justification justification = Justification::Left;

    bool operator==(const PageLine&) const = default;
};

/// The parts of an organizer page.
enum class Section { Appointment = 2, ToDo, Diary, Expense, Upcoming };

/// How the hour grid marks the time that is taken.
enum class ShadeType { None, Lines, Gray, Bar };

/// What the boxes of a monthly page hold.
enum class TaskTypes { Both = 3, ToDo, Schedule };

/// How much of an entry's text organizer pages and address books print: one of these, or a number of lines.
namespace AmountOfText {
inline constexpr int All = -2;
inline constexpr int Critical = -1;
inline constexpr int None = 0;
inline constexpr int MostLines = 10;
} // namespace AmountOfText

/// Where an address begins on an envelope, from its top left corner.
struct AddressPosition {
    QPoint offset;
    bool automatic = true;

    bool operator==(const AddressPosition&) const = default;
};

struct ReportOptions {
    static constexpr QPoint DefaultReturnPosition{250, 250};
    static constexpr QPoint DefaultRecipientPosition{3500, 1750};
    static constexpr int MaxReturnAddressLines = 16;

    PrinterChoice printer;
    /// Its family, point size, weight and slant count.
    QFont font{"Times New Roman", 10};
    PageFormat pageFormat = PageFormat::Letter;
    bool doubleSided = false;
    /// Of a list's page, or of each label or card.
    QMargins margins{250, 500, 250, 500};
    PageLine title{{}, Justification::Left};
    PageLine header{"[Date] [Time]", Justification::Right};
    PageLine footer{"Page #", Justification::Centred};
    int amountOfText = AmountOfText::Critical;

    // Organizer pages
    /// For each day, week or month: 1 or 2.
    int pages = 1;
    /// The step of a daily page's hour grid.
    int incrementMinutes = 30;
    bool useCustomSections = false;
    std::vector<Section> sections;
    ShadeType shadeType = ShadeType::Gray;
    TaskTypes taskTypes = TaskTypes::Both;
    bool printOverdueSection = true;
    bool bannerMultiDayEvents = true;

    // Address and phone books
    bool letterHeadings = true;
    bool pageBreakByLetter = false;
    bool drawBox = false;

    // Labels and rotary cards
    LabelForm labelForm;
    /// These count from 1.
    int firstAcross = 1;
    int firstDown = 1;
    int labelCopies = 1;

    // Envelopes
    QPageSize::PageSizeId envelopeSize = QPageSize::Comm10E;
    bool useEnvelopeFeeder = false;
    QString returnAddress;
    bool omitReturnAddress = true;
    AddressPosition returnPosition{DefaultReturnPosition};
    AddressPosition recipientPosition{DefaultRecipientPosition};
    /// On labels too.
    bool postnet = false;
};
