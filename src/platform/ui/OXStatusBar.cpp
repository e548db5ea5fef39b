/*
 * Lays out a stretching text on the left and permanent fields on the right, each hidden until its
 * setter has something to show. The selection, user and clock fields vanish when their text is
 * empty, while the editor field and the new message sign are switched explicitly. Line, column,
 * insert and read-only state are stored separately, and a change to one rebuilds the whole editor
 * text.
 */
#include "ui/OXStatusBar.h"

#include "ui/Controls.h"
#include "ui/Icons.h"

#include <QLabel>

namespace {

constexpr int FieldMargin = 8;

void ShowUnlessEmpty(QLabel* field, const QString& text)
{
    field->setText(text);
    field->setVisible(!text.isEmpty());
}

} // namespace

OXStatusBar::OXStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , m_text(CreateLabel({}))
    , m_editor(AddField("editorState"))
    , m_selection(AddField("selectionCount"))
    , m_indicator(AddField("newMessages"))
    , m_user(AddField("userName"))
    , m_clock(AddField("clock"))
{
    setObjectName("statusBar");
    m_text->setObjectName("statusText");
    m_text->setIndent(FieldMargin / 2);
    // The text's own width is ignored, so a long notice is cut off and does not force the window
    // wider.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_text, 1);
    m_indicator->setToolTip("You have new messages");
}

void OXStatusBar::SetText(const QString& text)
{
    m_text->setText(text);
}

void OXStatusBar::SetSelectionCount(int count)
{
    // A count of 3 gives "3 selected"; zero or less hides the field.
    ShowUnlessEmpty(m_selection, count > 0 ? QString("%1 selected").arg(count) : QString());
}

void OXStatusBar::SetUserName(const QString& name)
{
    ShowUnlessEmpty(m_user, name);
}

void OXStatusBar::SetIndicator(bool on)
{
    // The picture is made anew at each switching on, because palette changes are not followed
    // while the sign is hidden.
    if (on)
        ShowIndicator();
    m_indicator->setVisible(on);
}

void OXStatusBar::ShowIndicator()
{
    m_indicator->setPixmap(Icon("new-message").pixmap(SmallIconSize));
}

void OXStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    // isHidden tells whether the sign itself was switched off, so it is also redrawn when only the
    // window around it is not showing.
    if (event->type() == QEvent::PaletteChange && m_indicator && !m_indicator->isHidden())
        ShowIndicator();
}

void OXStatusBar::Tick(const QString& dateAndTime)
{
    ShowUnlessEmpty(m_clock, dateAndTime);
}

void OXStatusBar::SetEditorMode(bool on)
{
    ShowEditorState();
    m_editor->setVisible(on);
}

void OXStatusBar::SetLineColumn(int line, int column)
{
    m_line = line;
    m_column = column;
    ShowEditorState();
}

void OXStatusBar::SetInsertMode(bool inserting)
{
    m_inserting = inserting;
    ShowEditorState();
}

void OXStatusBar::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    ShowEditorState();
}

QLabel* OXStatusBar::AddField(const QString& name)
{
    QLabel* field = CreateLabel({});
    field->setObjectName(name);
    field->setContentsMargins(FieldMargin, 0, FieldMargin, 0);
    addPermanentWidget(field);
    field->hide();
    return field;
}

void OXStatusBar::ShowEditorState()
{
    const QString typing = m_inserting ? "Insert" : "Overwrite";
    // Read Only takes the place of the typing mode, which is kept and appears again once the text
    // can be edited.
    m_editor->setText(
        QString("Line %1, Column %2    %3").arg(m_line).arg(m_column).arg(m_readOnly ? "Read Only" : typing));
}
