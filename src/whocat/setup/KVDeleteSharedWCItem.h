// Asks who or what takes over from a shared assignee, user or category, and deletes it.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "os/Result.h"
#include "ui/OXDialog.h"

#include <optional>

class QComboBox;
class QRadioButton;

class KVDeleteSharedWCItem : public OXDialog {
public:
    KVDeleteSharedWCItem(QWidget* parent, const OXWhoCatItem& item);

private:
    void FillHeirs();
    bool CanClose() override;
    Result Delete(const std::optional<OXWhoCatItem>& heir);

    OXWhoCatItem m_item;
    bool m_isUser;
    std::vector<OXWhoCatItem> m_heirs;
    QRadioButton* m_transfer;
    QComboBox* m_heir;
};
