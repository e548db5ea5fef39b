// Find Text: searches a note, and stays open beside its editor until the user cancels it.
#pragma once

#include "controls/editor/TextSearch.h"
#include "ui/OXDialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace help {
inline constexpr HelpContext FindText{554};
}

class EditorFindTextDialog : public OXDialog {
public:
    /// Searches with the options, past the occurrence at the caret when `again`, and says whether it found one.
    using Search = std::function<bool(bool again)>;

    EditorFindTextDialog(QWidget& editor, SearchOptions& options, Search search);

private:
    QLayout* CreateDirections();
    void FillHistory();
    void PlaceBeside(const QWidget& editor);
    void FindNext();

    SearchOptions& m_options;
    Search m_search;
    QString m_lastSearched;
    QComboBox* m_text;
    QCheckBox* m_case;
    QButtonGroup* m_direction;
};
