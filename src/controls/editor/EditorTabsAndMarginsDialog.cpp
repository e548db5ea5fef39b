/*
 * Lets the user edit a copy of a note's layout, with widths shown in inches and kept in hundredths
 * of an inch. CanClose reads both fields through ReadInches, checks their ranges, and stores the
 * results only when everything has passed, so Chosen never shows a half-changed layout. Every
 * refusal passes through RefuseValue, which returns the user to the field at fault.
 */
#include "controls/editor/EditorTabsAndMarginsDialog.h"

#include "controls/editor/EditorSettings.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

constexpr int Decimals = 2;
constexpr int MaxInputLength = 9;
constexpr int EditWidth = 70;
constexpr int TooManyTabPixels = 5000;
// Fifty inches, in hundredths.
constexpr int TooWideWrap = 50 * HundredthsPerInch;

QString FormatInches(int hundredths)
{
    return QString::number(double(hundredths) / HundredthsPerInch, 'f', Decimals);
}

} // namespace

std::optional<qint64> ParseInches(const QString& text)
{
    static const QRegularExpression number(R"(\A([0-9]*)(?:\.([0-9]*))?\z)");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Joins the digits before the stop to exactly two after it, padding or cutting as needed:
    // "1.5" becomes "150", "2.345" becomes "234" and ".5" becomes "50". No rounding takes place.
    // An empty text or a lone stop gives 0, so a caller that treats empty input differently must
    // test for it first.
    return (match.captured(1) + match.captured(2).leftJustified(Decimals, u'0', true)).toLongLong();
}

EditorTabsAndMarginsDialog::EditorTabsAndMarginsDialog(QWidget* parent, const NoteLayout& layout, int shownWrapWidth)
    : OXDialog(help::TabsAndMargins, parent, "Tabs and Margins")
    , m_layout(layout)
    , m_shownWrapWidth(shownWrapWidth)
    , m_tabs(Named<QLineEdit>("tabWidth", FormatInches(layout.tabWidth)))
    , m_wrapAt(Named<QRadioButton>("wrapAt", "Word wrap &at"))
    , m_wrap(Named<QLineEdit>("wrapWidth"))
    , m_wrapUnit(CreateLabel("Inches"))
{
    for (QLineEdit* edit : {m_tabs, m_wrap}) {
        // Nine digits become eleven with the decimals added, which fits 64 bits but not a 32-bit
        // int. The values therefore stay qint64 until their range has been checked.
        edit->setMaxLength(MaxInputLength);
        edit->setFixedWidth(EditWidth);
    }
    auto* atWindow = Named<QRadioButton>("wrapAtWindow", "Word wrap at &width of window");
    Body()->addLayout(Row({CreateLabel("Set &tabs every", m_tabs), m_tabs, CreateLabel("Inches"), Stretch}));
    Body()->addWidget(atWindow);
    Body()->addLayout(Row({m_wrapAt, m_wrap, m_wrapUnit, Stretch}));

    (layout.wrapWidth == NoteLayout::WrapAtWindow ? atWindow : m_wrapAt)->setChecked(true);
    // Connected after the first choice is made, so that opening the dialog runs ShowWrapMode once,
    // through the call below, for either button.
    connect(m_wrapAt, &QRadioButton::toggled, this, &EditorTabsAndMarginsDialog::ShowWrapMode);
    ShowWrapMode();
}

void EditorTabsAndMarginsDialog::ShowWrapMode()
{
    const bool fixed = m_wrapAt->isChecked();
    m_wrap->setEnabled(fixed);
    m_wrapUnit->setEnabled(fixed);
    if (!fixed)
        return;
    // The width is offered only in an empty field, so a number typed earlier survives a switch to
    // the window's width and back.
    if (m_wrap->text().isEmpty())
        m_wrap->setText(FormatInches(m_shownWrapWidth));
    m_wrap->setFocus();
    m_wrap->selectAll();
}

bool EditorTabsAndMarginsDialog::CanClose()
{
    const std::optional<qint64> tabs = ReadInches(m_tabs, m_layout.tabWidth);
    if (!tabs)
        return false;
    const qint64 tabPixels = *tabs * logicalDpiX() / HundredthsPerInch;
    // The limits apply in pixels: at 96 dpi, 25 hundredths are 24 pixels, while 1 hundredth rounds
    // down to 0 and is refused. An unchanged width passes unchecked, so a note that already has an
    // unusual one does not block OK.
    if (*tabs != m_layout.tabWidth && (tabPixels == 0 || tabPixels >= TooManyTabPixels))
        return RefuseValue(m_tabs, "Value is too big or too small", MessageKind::Error);

    std::optional<qint64> wrap = NoteLayout::WrapAtWindow;
    if (m_wrapAt->isChecked()) {
        wrap = ReadInches(m_wrap, m_shownWrapWidth);
        if (!wrap)
            return false;
        // 49.99 passes and 50.00 does not, unless the lines already wrap there.
        if (*wrap != m_shownWrapWidth && *wrap >= TooWideWrap)
            return RefuseValue(m_wrap, "Value is too big", MessageKind::Error);
    }
    m_layout.tabWidth = *tabs;
    m_layout.wrapWidth = *wrap;
    return true;
}

// An empty field means the value given in `whenEmpty`. For input that is no number, the user has
// been told by the time this returns nothing, so the caller just stops.
std::optional<qint64> EditorTabsAndMarginsDialog::ReadInches(QLineEdit* edit, int whenEmpty)
{
    if (edit->text().isEmpty())
        return whenEmpty;
    const std::optional<qint64> value = ParseInches(edit->text());
    if (!value)
        RefuseValue(edit, "Please input only numbers.", MessageKind::Information);
    return value;
}

// The result is false in every case, which lets CanClose refuse and return in one statement.
bool EditorTabsAndMarginsDialog::RefuseValue(QLineEdit* edit, const QString& message, MessageKind kind)
{
    ShowMessage({message, text::ProductName, kind});
    edit->setFocus();
    edit->selectAll();
    return false;
}
