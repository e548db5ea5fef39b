// The Address Customization dialog: an address's format and descriptions, and the tab that addresses open on.
#pragma once

#include "engine/tables/KVAddressCustomization.h"
#include "ui/OXDialog.h"

class OXDlgTabsControl;
class OXEntry;
class QComboBox;

/// OK stores the format and the phone and e-mail descriptions in the entry's record, the formats in the database, and
/// the chosen tab's caption in the preferences.
class KVAddressCustomizationDlg : public OXDialog {
public:
    /// `tabs` are the captions of the address dialog's tabs, and `startTab` is the one that it opens on now.
    KVAddressCustomizationDlg(OXEntry& address, const QStringList& tabs, int startTab, QWidget* parent);

private:
    bool CanClose() override;
    QLayout* CreateFormatControls();
    QLayout* CreateDescriptionButtons();
    void FillFormatList();
    int SelectedFormat() const;
    bool ReserveFormats();
    void CmAdd();
    void CmModify();
    void CmDelete();
    void StoreDefaults();

    OXEntry& m_entry;
    KVAddressCustomization m_formats;
    /// The number of the format that the list proposes.
    int m_format;
    bool m_reserved = false;
    QStringList m_phoneDescriptions;
    QStringList m_emailDescriptions;
    QComboBox* m_formatList;
    QPushButton* m_delete = nullptr;
    OXDlgTabsControl* m_tabs;
    QAbstractButton* m_makeDefault;
};
