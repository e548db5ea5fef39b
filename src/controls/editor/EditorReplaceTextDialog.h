// Replace Text: asks what to replace in a note, and with what.
#pragma once

#include "controls/editor/TextSearch.h"
#include "ui/OXDialog.h"

class QCheckBox;
class QLineEdit;

namespace help {
inline constexpr HelpContext ReplaceText{556};
}

class EditorReplaceTextDialog : public OXDialog {
public:
    /// OK stores the answers in `options`.
    EditorReplaceTextDialog(QWidget* parent, SearchOptions& options);

protected:
    bool CanClose() override;

private:
    SearchOptions& m_options;
    QLineEdit* m_from;
    QLineEdit* m_with;
    QCheckBox* m_verify;
    QCheckBox* m_case;
};
