/*
 * Runs a search in a note through a callback, with the options shared between dialog and caller.
 * FindNext writes the user's choices into those options before it calls the search, so the
 * callback finds them up to date. The options are held by reference and must outlive the dialog.
 * New search texts go to the shared OXSearchStrings, from which the drop-down list is refilled.
 */
#include "controls/editor/EditorFindTextDialog.h"

#include "controls/editor/OXSearchStrings.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int EdgeGap = 5;

struct DirectionChoice {
    SearchDirection direction;
    const char* name;
    const char* text;
};

constexpr DirectionChoice Directions[] = {
    {SearchDirection::Down, "down", "&Down"},
    {SearchDirection::Up, "up", "&Up"},
    {SearchDirection::FromBeginning, "fromBeginning", "Fro&m beginning"},
};

/// Letter by letter: QString::toLower spells some capitals with two characters, which would no longer match them.
QString LowerCase(QString text)
{
    for (QChar& character : text) {
        // A letter changes only if both forms fold to the same character, as 'A' and 'a' do.
        // Otherwise it stays, and the text keeps its length either way.
        if (character.toLower().toCaseFolded() == character.toCaseFolded())
            character = character.toLower();
    }
    return text;
}

} // namespace

EditorFindTextDialog::EditorFindTextDialog(QWidget& editor, SearchOptions& options, Search search)
    : OXDialog(help::FindText, editor.window(), "Find Text", QDialogButtonBox::Cancel)
    , m_options(options)
    , m_search(std::move(search))
    , m_text(Named<QComboBox>("searchText"))
    , m_case(Named<QCheckBox>("case", "&Case"))
    , m_direction(new QButtonGroup(this))
{
    m_text->setEditable(true);
    // The list is filled from OXSearchStrings alone; by default the combo box would add an entry
    // of its own on Enter.
    m_text->setInsertPolicy(QComboBox::NoInsert);
    // Without this, the box would complete what is typed from older entries, and Find Next would
    // search for the completed text.
    m_text->setCompleter(nullptr);
    // Keeps a long entry from widening the dialog.
    m_text->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_text->lineEdit()->setMaxLength(MaxSearchLength);
    m_case->setChecked(options.caseSensitive);
    FillHistory();

    Body()->addLayout(Form({{"&Search for:", m_text}}));
    Body()->addLayout(Row({Group("Match", Row({m_case})), Group("Direction", CreateDirections())}));
    AddButton("findNext", "&Find Next", [this] { FindNext(); })->setDefault(true);
    // Comes last, because the place depends on the size hint, and that on the finished layout.
    PlaceBeside(editor);
}

QLayout* EditorFindTextDialog::CreateDirections()
{
    QBoxLayout* row = Row({});
    for (const DirectionChoice& choice : Directions) {
        auto* button = Named<QRadioButton>(choice.name, choice.text);
        button->setChecked(choice.direction == m_options.direction);
        // The enum value serves as the button's id, which FindNext casts back to a direction.
        m_direction->addButton(button, int(choice.direction));
        row->addWidget(button);
    }
    return row;
}

void EditorFindTextDialog::FillHistory()
{
    m_text->clear();
    m_text->addItems(OXSearchStrings::Instance().Entries());
    // Clearing the list also empties the edit field, so the current search text is put back.
    // Before the first search, the field shows the first entry of the history instead.
    if (!m_options.searchText.isEmpty())
        m_text->setEditText(m_options.searchText);
    m_text->lineEdit()->selectAll();
}

/// Below the editor, or else above it, so that what is found stays in sight.
void EditorFindTextDialog::PlaceBeside(const QWidget& editor)
{
    const QRect desktop = editor.screen()->availableGeometry();
    const QRect area(editor.mapToGlobal(QPoint()), editor.size());
    // The size hint leaves out the window's title bar, so its height is added.
    const QSize size = sizeHint() + QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));

    int y = area.bottom();
    // With the editor from 300 to 899, a dialog 200 high and a desktop ending at 1039, 1099 is too
    // low and the dialog goes to 100. Were the editor's top at 100, -100 would be off the screen
    // too, and the dialog would sit at 839, over the editor.
    if (y + size.height() > desktop.bottom())
        y = area.top() - size.height();
    if (y < desktop.top())
        y = desktop.bottom() - size.height();
    const int x = std::min(area.left(), desktop.right() - size.width() - 2 * EdgeGap);
    // The left edge has the last word: on a desktop narrower than the dialog, the right side is
    // what gets cut off.
    move(std::max(x, desktop.left()) + EdgeGap, y);
}

void EditorFindTextDialog::FindNext()
{
    const QString text = m_text->currentText();
    if (text.isEmpty()) {
        Refuse(m_text);
        return;
    }
    m_options.caseSensitive = m_case->isChecked();
    m_options.direction = SearchDirection(m_direction->checkedId());
    m_options.searchText = m_options.caseSensitive ? text : LowerCase(text);

    // Exchange hands back the previous text while storing the new one. A change of direction alone
    // still counts as searching again; a text that differs after lower-casing starts afresh.
    const bool again = std::exchange(m_lastSearched, m_options.searchText) == m_options.searchText;
    if (!again) {
        OXSearchStrings::Instance().Add(m_options.searchText);
        FillHistory();
    }
    // After a hit, the next click has to go on from there; left at the beginning, it would find
    // the first occurrence once more.
    if (m_search(again) && m_options.direction == SearchDirection::FromBeginning)
        m_direction->button(int(SearchDirection::Down))->setChecked(true);
}
