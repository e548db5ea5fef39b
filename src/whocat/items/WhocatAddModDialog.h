// Adds one assignee, user, resource or category, or a group of them.
#pragma once

#include "engine/whocat/WhoCatEditRecord.h"
#include "os/Result.h"
#include "ui/OXDialog.h"

class OXEdit;

class WhocatAddModDialog : public OXDialog {
public:
    WhocatAddModDialog(QWidget* parent, const QString& caption, const WhoCatEditRecord& record);

    /// Gives the item that was stored. A new one whose record brings its name is added without asking: the dialog
    /// then appears only if that is refused, and offers to skip it.
    std::optional<OXWhoCatItem> Run();
    bool WasSkipped() const { return m_skipped; }

protected:
    /// `existing` is the item that the record was read from.
    WhocatAddModDialog(HelpContext context, QWidget* parent, const QString& caption, const WhoCatEditRecord& record,
                       const std::optional<OXWhoCatItem>& existing);

    virtual Fallible<OXWhoCatItem> ApplyItem(const WhoCatEditRecord& record);

private:
    bool CanClose() override;
    bool ExplainRefusal(Result result);
    void CmChooseAssign();
    void CmSetPassword();
    void CmSkipUser();

    WhoCatEditRecord m_record;
    std::optional<OXWhoCatItem> m_existing;
    std::optional<OXWhoCatItem> m_stored;
    bool m_skipped = false;
    OXEdit* m_name;
    OXEdit* m_description;
    /// Only a user has one.
    OXEdit* m_mailName = nullptr;
};
