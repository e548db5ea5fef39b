// The page of the Setup Dialer dialog that edits the dial codes and chooses the default one.
#pragma once

#include "setup/PagedSetupDialog.h"

class DialCodeTable;
class OXEdit;
class QLabel;
class QListWidget;

class DialCodesPage : public SetupPage {
public:
    /// The working copies must outlive the page. `shared` is null for a single-user database.
    DialCodesPage(DialCodeTable* shared, DialCodeTable& own);

    Result Store() override;

private:
    struct Place {
        DialCodeTable* table;
        int index;
        /// As phone fields and the preferences know the code.
        int number;
    };

    const Place& CurrentPlace() const;
    void ShowDialCode();
    void StoreDialCode();
    void UseAsDefault();
    void ShowNames();

    /// One for each line of the list.
    std::vector<Place> m_places;
    int m_default;
    QListWidget* m_list;
    QLabel* m_defaultName;
    QWidget* m_fields;
    OXEdit* m_name;
    OXEdit* m_code;
};
