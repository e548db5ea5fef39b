// The base of the setup dialogs that have a list of pages at their side.
#pragma once

#include "os/Result.h"
#include "ui/OXMergeDialog.h"

class OXODListBox;

/// A page shows its values when it is made, and changes nothing until Store.
class SetupPage : public QWidget {
public:
    virtual bool MayEnter() { return true; }
    /// Checks what the user entered, before another page is shown and before OK.
    virtual bool MayLeave() { return true; }
    /// Hands the values to the preferences or to the dialog's working copies.
    virtual Result Store() = 0;

protected:
    /// Lays the page out with `content` at its top.
    void SetContent(QLayout* content);
};

class PagedSetupDialog : public OXMergeDialog {
    Q_OBJECT

public:
    PagedSetupDialog(HelpContext context, QWidget* parent, const QString& title);

protected:
    /// The first page that is added is shown.
    void AddPage(SetupPage* page, const QString& text, const QString& iconName, HelpContext context);
    void SelectPage(int index);
    /// Makes lasting what the pages have stored.
    virtual Result Save() = 0;

    bool CanClose() override;

private:
    void SwitchPage(int index);
    Result StorePages();

    OXODListBox* m_list;
    QList<SetupPage*> m_pages;
    int m_current = 0;
};
