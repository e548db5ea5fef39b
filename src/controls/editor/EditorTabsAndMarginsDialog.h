// Tabs and Margins: one note's tab spacing, and where its lines wrap.
#pragma once

#include "engine/record/EntryRecord.h"
#include "os/Messages.h"
#include "ui/OXDialog.h"

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace help {
inline constexpr HelpContext TabsAndMargins{557};
}

/// Hundredths of an inch, or nothing unless the text is digits with at most one full stop. Further decimals are
/// dropped.
std::optional<qint64> ParseInches(const QString& text);

class EditorTabsAndMarginsDialog : public OXDialog {
public:
    /// `shownWrapWidth` is where the lines wrap now, in hundredths of an inch, also when that is at the window.
    EditorTabsAndMarginsDialog(QWidget* parent, const NoteLayout& layout, int shownWrapWidth);

    /// The layout given, until OK has accepted every value.
    const NoteLayout& Chosen() const { return m_layout; }

protected:
    bool CanClose() override;

private:
    void ShowWrapMode();
    std::optional<qint64> ReadInches(QLineEdit* edit, int whenEmpty);
    bool RefuseValue(QLineEdit* edit, const QString& message, MessageKind kind);

    NoteLayout m_layout;
    int m_shownWrapWidth;
    QLineEdit* m_tabs;
    QRadioButton* m_wrapAt;
    QLineEdit* m_wrap;
    QLabel* m_wrapUnit;
};
