/*
 * Offers earlier texts of the same kind in a combo box and puts the accepted one at the head of
 * that list. AskFindName() wraps the whole exchange in one call.
 */
#include "whocat/search/OXFindNameDlg.h"

#include "controls/edits/KVComboBox.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QFormLayout>

#include <map>

namespace {

constexpr int MaxTextLength = 39;
constexpr int HistoryLength = 4;

const std::map<FindNameKind, QString> Subjects = {
    {FindNameKind::Name, "Name"},
    {FindNameKind::Organization, "Organization"},
    {FindNameKind::ZipCode, "Zip Code"},
};

QStringList& HistoryOf(FindNameKind kind)
{
    // The dialog keeps a reference into this map; it stays valid when other kinds are added,
    // because a std::map does not move its elements.
    static std::map<FindNameKind, QStringList> histories;
    return histories[kind];
}

} // namespace

OXFindNameDlg::OXFindNameDlg(QWidget* parent, FindNameKind kind)
    : OXDialog(help::FindName, parent, "Find " + Subjects.at(kind))
    , m_history(HistoryOf(kind))
    , m_text(Named<KVComboBox>("text", MaxTextLength))
{
    for (const QString& text : m_history) {
        if (!text.isEmpty())
            m_text->addItem(text);
    }
    // Starts with no entry chosen, so the latest text is offered but not filled in.
    m_text->setCurrentIndex(-1);
    Body()->addLayout(Form({{"&" + Subjects.at(kind), m_text}}));
}

QString OXFindNameDlg::Text() const
{
    return m_text->currentText();
}

bool OXFindNameDlg::CanClose()
{
    // Removing first avoids duplicates: after a, b, c, d the text c gives c, a, b, d, while a new
    // e gives e, a, b, c. An empty text takes a place too, though the list does not show it.
    m_history.removeAll(Text());
    m_history.prepend(Text());
    m_history = m_history.mid(0, HistoryLength);
    return true;
}

std::optional<QString> AskFindName(FindNameKind kind, QWidget* parent)
{
    OXFindNameDlg dialog(parent, kind);
    return dialog.Execute() ? std::optional(dialog.Text()) : std::nullopt;
}
