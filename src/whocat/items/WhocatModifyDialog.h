// Changes an assignee, user, resource or category, or a group of them.
#pragma once

#include "whocat/items/WhocatAddModDialog.h"

class WhocatModifyDialog : public WhocatAddModDialog {
public:
    WhocatModifyDialog(QWidget* parent, const OXWhoCatItem& item);

private:
    Fallible<OXWhoCatItem> ApplyItem(const WhoCatEditRecord& record) override;

    OXWhoCatItem m_item;
};
