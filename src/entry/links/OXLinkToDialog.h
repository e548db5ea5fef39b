// Link mode: the dialog that stays open while the user picks, in any view, the entry to link with.
#pragma once

#include "shell/Services.h"
#include "ui/OXDialog.h"

class OXLinkToDialog : public OXDialog {
public:
    /// Opens the dialog, which provides LinkMode until it ends and then deletes itself.
    static void Begin(EntryId source);

    void reject() override;

private:
    class Mode;

    explicit OXLinkToDialog(EntryId source);
    ~OXLinkToDialog() override;

    void PlaceAtFootOfMainWindow();
    void LinkWith(EntryId id);
    void EndLinkMode();

    EntryId m_source;
    std::unique_ptr<Mode> m_mode;
};
