/*
 * Turns a stream of pseudo-random numbers into names, streets and sentences by picking from fixed
 * lists of words. Patterns with placeholders pass through Complete, which draws the words to put
 * in. One engine with the default seed serves all draws, so a text depends on the number and order
 * of the calls before it, and one extra draw shifts what follows.
 */
#include "sample/SampleDice.h"

#include <QStringList>

namespace {

// QString reads these as UTF-8, which the accented letters rely on. Pick takes a draw modulo the
// length of the list, so adding or removing a name changes the samples.
constexpr const char* FirstNames[] = {
    "Ada",   "Amir",  "Beatriz", "Ben",    "Carmen", "Chloé", "Daniel", "Devi", "Elena", "Felix",
    "Grace", "Hana",  "Hugo",    "Irene",  "Jamal",  "Julia", "Kenji",  "Lena", "Marco", "Maya",
    "Noor",  "Oscar", "Priya",   "Rafael", "Ruth",   "Sam",   "Tomas",  "Vera", "Wen",   "Zoe",
};
constexpr const char* LastNames[] = {
    "Abbott",    "Alvarez", "Baker",    "Bergström", "Castillo",  "Chen",    "Dawson", "Dubois",   "Ellison",  "Farrow",
    "Fischer",   "Garcia",  "Gupta",    "Halloran",  "Hughes",    "Ibarra",  "Jensen", "Kim",      "Kowalski", "Larsen",
    "Lindqvist", "Mendes",  "Morgan",   "Nakamura",  "Novak",     "O'Brien", "Okafor", "Patel",    "Quinn",    "Reyes",
    "Rossi",     "Schmidt", "Sullivan", "Tanaka",    "Underwood", "Vance",   "Walsh",  "Whitaker", "Young",    "Zimmer",
};
constexpr const char* CompanyStems[] = {"Alder",     "Bluewater", "Cascade",  "Driftwood", "Evergreen", "Foxglove",
                                        "Granite",   "Harbor",    "Ironbark", "Juniper",   "Lakeside",  "Meridian",
                                        "Northgate", "Pinecrest", "Redfern",  "Summit",    "Tidewater", "Westbrook"};
constexpr const char* CompanyTrades[] = {"Design", "Freight", "Labs", "Partners", "Press", "Supply", "Insurance"};
constexpr const char* JobTitles[] = {"Account Manager", "Architect", "Buyer", "Controller", "Director", "Engineer"};
constexpr const char* Streets[] = {"Cedar Street", "Fifth Avenue", "Harbor Way", "Mill Road", "Orchard Lane"};
constexpr const char* Topics[] = {"budget",     "catalog",    "contract", "hiring plan",  "invoice",  "lease",
                                  "newsletter", "price list", "proposal", "sales report", "shipment", "trade show",
                                  "training",   "warranty",   "website",  "workshop"};
// Each pattern has a chance of 1 in 8. One without a placeholder, such as "Dentist", passes
// through Complete unchanged.
constexpr const char* Appointments[] = {
    "Meet {name} about the {topic}",
    "Review the {topic}",
    "Lunch with {name}",
    "Visit {company}",
    "Interview {name}",
    "Staff meeting",
    "Present the {topic} to {company}",
    "Dentist",
};
constexpr const char* Chores[] = {
    "Send the {topic} to {name}", "Draft the {topic}",        "Call {company} about the {topic}",
    "Proofread the {topic}",      "Book travel to {company}", "Thank {name}",
};
constexpr const char* Sentences[] = {
    "{name} wants to see the {topic} before the end of the month.",
    "The figures for the {topic} are better than we expected.",
    "Ask {company} whether the {topic} can be ready a week earlier.",
    "We agreed to keep the {topic} as it is for now.",
    "{name} will send the details and a revised estimate.",
    "Bring last year's {topic} for comparison.",
    "{company} has moved to new offices near the station.",
};

} // namespace

QString SampleDice::FirstName()
{
    return Pick(FirstNames);
}

QString SampleDice::LastName()
{
    return Pick(LastNames);
}

QString SampleDice::FullName()
{
    // A braced list is evaluated from left to right, so the first name is drawn before the last
    // name. As operands of + their order would be open, and samples could differ between
    // compilers.
    return QStringList{FirstName(), LastName()}.join(' ');
}

QString SampleDice::Company()
{
    return QStringList{Pick(CompanyStems), Pick(CompanyTrades)}.join(' ');
}

QString SampleDice::JobTitle()
{
    return Pick(JobTitles);
}

QString SampleDice::Street()
{
    return QStringList{QString::number(Between(10, 4999)), Pick(Streets)}.join(' ');
}

QString SampleDice::Topic()
{
    return Pick(Topics);
}

QString SampleDice::Appointment()
{
    return Complete(Pick(Appointments));
}

QString SampleDice::Chore()
{
    return Complete(Pick(Chores));
}

// Each sentence gets its own name, company and topic. A count of zero or less gives an empty text.
QString SampleDice::Paragraph(int sentences)
{
    QStringList parts;
    while (parts.size() < sentences)
        parts << Complete(Pick(Sentences));
    return parts.join(' ');
}

QString SampleDice::Complete(QString pattern)
{
    // All three are drawn even when the pattern lacks them: two draws for the name, two for the
    // company and one for the topic. So each pattern uses up five draws, whichever was picked.
    pattern.replace("{name}", FullName());
    pattern.replace("{company}", Company());
    return pattern.replace("{topic}", Topic());
}
