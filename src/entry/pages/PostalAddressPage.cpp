/*
 * Lays out the edits of one postal address, work or home, bound to the strings of the record
 * through Texts(), whose inherited Store writes them back. The captions are made blank by
 * AddCaption and collected in m_captions; ShowCaptions fills them in, and can do so again when the
 * address format changes.
 */
#include "entry/pages/PostalAddressPage.h"

#include "controls/edits/OXEdit.h"
#include "entry/form/Fields.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int LineLimit = 39;
constexpr int CityLimit = 24;
constexpr int StateLimit = 15;
constexpr int ZipLimit = 10;
constexpr int CountryLimit = 24;
constexpr int CityStretch = 2;

} // namespace

PostalAddressPage::PostalAddressPage(EntryDraft& draft, AddressPlace place)
    : FieldPage(draft)
{
    using enum OXEditCaps;
    const bool isWork = place == AddressPlace::Work;
    const QString prefix = isWork ? "work" : "home";
    // A reference, so that the fields below belong to the draft's own record and not to a copy.
    PostalAddress& address = isWork ? draft.Record().address.work : draft.Record().address.home;

    auto* rows = new QFormLayout;
    for (QString& line : address.lines) {
        // Read before the row is added: the first street line gets index 0, the name "workLine1",
        // the Street caption and the page's focus; the second gets index 1, "workLine2" and no
        // caption.
        const int index = rows->rowCount();
        QWidget* edit = Texts().Add(prefix + "Line" + QString::number(index + 1), line, LineLimit, Words);
        rows->addRow(index == 0 ? AddCaption(AddressField::Street, edit) : nullptr, edit);
        if (index == 0)
            setFocusProxy(edit);
    }

    QWidget* city = Texts().AddQuickFill(prefix + "City", address.city, HistoryList::City, CityLimit, Words);
    QWidget* state =
        Texts().AddQuickFill(prefix + "State", address.state, HistoryList::State, StateLimit, WordsOrState);
    QWidget* zip = Texts().AddQuickFill(prefix + "Zip", address.zip, HistoryList::Zip, ZipLimit);
    QWidget* country =
        Texts().AddQuickFill(prefix + "Country", address.country, HistoryList::Country, CountryLimit, Words);

    // State and zip share the row of the city, so their captions stand inside it, while the city's
    // goes in the label column of the form.
    QBoxLayout* town =
        Row({city, AddCaption(AddressField::State, state), state, AddCaption(AddressField::Zip, zip), zip});
    town->setStretchFactor(city, CityStretch);
    rows->addRow(AddCaption(AddressField::City, city), town);
    rows->addRow(AddCaption(AddressField::Country, country), country);
    // The two pages look alike: each says which address it holds.
    setLayout(Column({Group(isWork ? "Work Address" : "Home Address", rows), Stretch}));
    // Has to follow the last AddCaption, since it reaches just the captions that are already in
    // m_captions.
    ShowCaptions();
}

void PostalAddressPage::ShowCaptions()
{
    // The street lines stay even without a caption.
    for (const auto& [field, label] : m_captions)
        ShowAddressCaption(Draft(), field, *label, field == AddressField::Street ? nullptr : label->buddy());
}

QLabel* PostalAddressPage::AddCaption(AddressField field, QWidget* edit)
{
    QLabel* label = CreateLabel({}, edit);
    m_captions.push_back({field, label});
    return label;
}
