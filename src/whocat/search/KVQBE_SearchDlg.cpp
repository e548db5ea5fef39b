/*
 * Turns the stored custom search into edits and, on closing, builds a fresh CustomSearch from
 * them. Two tables drive the plain text fields: CreateFields() makes an edit for each entry and
 * notes it in `m_edits` beside its member pointer, and CanClose() walks that list to read the
 * texts back. The numbered custom fields go through a scroller, and the follow-up date through a
 * pair of methods of its own. CanClose() writes to the query last, so a refused field leaves the
 * stored custom search as it was.
 */
#include "whocat/search/KVQBE_SearchDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "controls/lists/KVFieldScroller.h"
#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/MemberCriteria.h"
#include "engine/record/EntryHeader.h"
#include "engine/tables/KVCustomLabels.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/EditSearchCriteria.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// Ties a text member of CustomSearch to its edit. The member pointer serves both ways, to fill the
// edit and to read it back, so a new table entry needs no further code in the dialog.
struct CustomSearchField {
    QString CustomSearch::*member;
    const char* name;
    const char* label;
    int limit;
};

namespace {

constexpr CustomSearchField PersonFields[] = {
    {&CustomSearch::lastName, "lastName", "Last &name", 39},
    {&CustomSearch::firstName, "firstName", "&First name", 29},
    {&CustomSearch::initial, "initial", "&Initial", 2},
    {&CustomSearch::salutation, "salutation", "&Mr/Ms", 19},
    {&CustomSearch::nickname, "nickname", "Nic&kname", 19},
    {&CustomSearch::jobTitle, "jobTitle", "&Title", 39},
    {&CustomSearch::company, "company", "C&ompany", 59},
    {&CustomSearch::email, "email", "&E-mail", 99},
    {&CustomSearch::note, "note", "Note", 199},
};

constexpr CustomSearchField PlaceFields[] = {
    {&CustomSearch::addressLine, "addressLine", "A&ddress", 39},
    {&CustomSearch::city, "city", "Cit&y", 24},
    {&CustomSearch::state, "state", "&State", 15},
    {&CustomSearch::zipFrom, "zipFrom", "&Zip code from", 10},
    {&CustomSearch::zipTo, "zipTo", "Zip code to", 10},
    {&CustomSearch::country, "country", "Count&ry", 24},
    {&CustomSearch::phone, "phone", "&Phone", 19},
    {&CustomSearch::extension, "extension", "E&xtension", 9},
};

constexpr int VisibleCustomFields = 4;
constexpr int MaxCustomFieldLength = 40;
constexpr int MaxSummaryLength = 24;
constexpr int EditWidth = 200;
constexpr int CustomLabelWidth = 120;

// Formats the names through a made-up entry that carries the chosen members, or those of the
// default search when the query has no criterion for the family. A text of 30 characters comes
// back as its first 24 and three dots.
QString SummaryOf(KVViewQuery& query, WhoCatFamily family)
{
    const KVWhoCatMgr& whoCat = query.Database().WhoCat();
    const std::optional<MemberCriterion>& criterion = MemberCriterionOf(query.Search(), family);
    const bool categories = family == WhoCatFamily::Categories;

    EntryHeader example;
    example.rights.owner = query.Database().CurrentUser();
    (categories ? example.categories : example.assignees) =
        criterion ? criterion->selected : whoCat.GetDefaultSearch(family);
    const QString names =
        whoCat.FormatAssignment(example, categories ? AssignmentText::Categories : AssignmentText::Assignees);
    return names.size() > MaxSummaryLength ? names.left(MaxSummaryLength) + "..." : names;
}

} // namespace

KVQBE_SearchDlg::KVQBE_SearchDlg(QWidget* parent, KVViewQuery& query)
    : OXDialog(help::CustomSearch, parent, "Custom Search")
    , m_query(query)
    , m_followUp(Named<OXDateEdit>("followUp"))
{
    QFormLayout* person = CreateFields(PersonFields);
    QFormLayout* place = CreateFields(PlaceFields);
    place->addRow("Follow-&Up", m_followUp);
    ShowFollowUp();

    QBoxLayout* members = Row({});
    for (const WhoCatFamily family : AllWhoCatFamilies)
        members->addLayout(CreateMemberRow(family), 1);
    Body()->addLayout(Column({Row({person, place}), Group("Custom fields", CreateCustomFields()), members}));
    // Depends on the search stored at opening; typing into the fields does not switch it on.
    AddButton("clear", "C&lear", [this] { CmClear(); })->setEnabled(query.Search().custom.IsSet());
}

QFormLayout* KVQBE_SearchDlg::CreateFields(std::span<const CustomSearchField> fields)
{
    QFormLayout* form = Form({});
    for (const CustomSearchField& field : fields) {
        auto* edit = Named<OXEdit>(field.name, field.limit);
        edit->setText(m_query.Search().custom.*field.member);
        edit->setMinimumWidth(EditWidth);
        form->addRow(field.label, edit);
        m_edits.emplace_back(field.member, edit);
    }
    return form;
}

QLayout* KVQBE_SearchDlg::CreateCustomFields()
{
    auto* grid = new QGridLayout;
    std::vector<KVFieldScroller::FieldRow> rows;
    for (int row = 0; row < VisibleCustomFields; ++row) {
        rows.push_back({CreateLabel({}), Named<OXEdit>(QString("custom%1").arg(row), MaxCustomFieldLength)});
        grid->addWidget(rows.back().label, row, 0);
        grid->addWidget(rows.back().edit, row, 1);
    }
    grid->setColumnMinimumWidth(0, CustomLabelWidth);

    auto* scrollBar = Named<QScrollBar>("customScroll", Qt::Vertical);
    // Four rows of label and edit stand for all CustomFieldCount fields, so a row's edit does not
    // belong to one field for good. Values have to be asked from the scroller by field number, as
    // CanClose() does, and not from the edits.
    m_customFields = new KVFieldScroller(std::move(rows), scrollBar);
    const KVCustomLabels& labels = m_query.Database().CustomLabels();
    for (int field = 0; field < CustomSearch::CustomFieldCount; ++field) {
        m_customFields->AddField(field, labels.GetLabel(EntryType::Address, field),
                                 m_query.Search().custom.customFields[field]);
    }
    return Row({grid, scrollBar});
}

QLayout* KVQBE_SearchDlg::CreateMemberRow(WhoCatFamily family)
{
    const bool categories = family == WhoCatFamily::Categories;
    QLabel* summary = CreateLabel(SummaryOf(m_query, family));
    summary->setObjectName(categories ? "categories" : "assignees");
    // Runs on a later click, when this method has long returned, so it captures copies of the
    // locals. The label is rebuilt from the query, since that is what EditSearchCriteria() works
    // on.
    const auto edit = [this, family, categories, summary] {
        EditSearchCriteria(m_query, categories ? SearchKind::Category : SearchKind::Assignee, this);
        summary->setText(SummaryOf(m_query, family));
    };
    QPushButton* button = categories ? CreateButton("category", "&Category...", this, edit)
                                     : CreateButton("assignee", "&Assignee...", this, edit);
    return Row({button, summary, Stretch});
}

void KVQBE_SearchDlg::ShowFollowUp()
{
    const CustomSearch& search = m_query.Search().custom;
    m_followUp->SetDateStyle(DateStyle::WithWeekday);
    m_followUp->SetDate(search.followUp);
    // Has to follow SetDate(), which would otherwise replace the mark. ReadFollowUp() looks for
    // the same mark.
    if (search.withoutFollowUp)
        m_followUp->setText(CustomSearch::EmptyMark.toString());
}

bool KVQBE_SearchDlg::CanClose()
{
    CustomSearch search;
    if (!CheckZipCodes())
        return false;
    if (!ReadFollowUp(search))
        return Refuse(m_followUp);
    for (const auto& [member, edit] : m_edits)
        search.*member = edit->text();
    // A field for which the scroller has no value is stored as an empty text.
    for (int field = 0; field < CustomSearch::CustomFieldCount; ++field)
        search.customFields[field] = m_customFields->GetItemValue(field).value_or(QString());
    m_query.Search().custom = search;
    return true;
}

// Compares member pointers to pick the two zip code edits out of `m_edits`. It stops at the first
// bad pattern, so one refusal appears at a time.
bool KVQBE_SearchDlg::CheckZipCodes()
{
    for (const auto& [member, edit] : m_edits) {
        const bool isZipCode = member == &CustomSearch::zipFrom || member == &CustomSearch::zipTo;
        if (isZipCode && !CustomSearch::IsValidZipPattern(edit->text()))
            return Refuse(edit, "Invalid zip code search string(s).");
    }
    return true;
}

bool KVQBE_SearchDlg::ReadFollowUp(CustomSearch& search) const
{
    // The mark is looked for first, because it is no date and must not reach the parser.
    // `followUp` then keeps its default value.
    search.withoutFollowUp = m_followUp->text() == CustomSearch::EmptyMark;
    if (search.withoutFollowUp)
        return true;
    // GetDate() gets the stored date as its starting value. An empty edit clears it, and an
    // unreadable one makes this method return false, which CanClose() turns into a refusal.
    search.followUp = m_query.Search().custom.followUp;
    return m_followUp->GetDate(search.followUp, WhenEmpty::ClearDate, OnInvalid::StaySilent) != ParseResult::Invalid;
}

void KVQBE_SearchDlg::CmClear()
{
    // Resets `custom` and leaves the query's other criteria in force.
    m_query.Search().custom = {};
    done(Accepted);
}
