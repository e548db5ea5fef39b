// Generate Mail Merge Codes: the user ticks the address fields that a form letter needs.
#pragma once

#include "controls/editor/MergeCodes.h"
#include "ui/OXDialog.h"

#include <map>

class QCheckBox;

namespace help {
inline constexpr HelpContext MailMergeCodes{558};
}

class OXEditorMailMergeDlg : public OXDialog {
public:
    explicit OXEditorMailMergeDlg(QWidget* parent);

    std::set<MergeField> Fields() const;

private:
    std::map<MergeField, QCheckBox*> m_boxes;
};
