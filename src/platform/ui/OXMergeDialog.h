// A dialog that shows one of several pages at a time.
#pragma once

#include "ui/OXDialog.h"

class QStackedWidget;

class OXMergeDialog : public OXDialog {
    Q_OBJECT

public:
    OXMergeDialog(HelpContext context, QWidget* parent, const QString& title,
                  QDialogButtonBox::StandardButtons buttons = OkCancel);

    QWidget* CurrentPage() const;
    void ShowPage(QWidget* page);

protected:
    /// The place where pages appear; the subclass puts it into its layout.
    QStackedWidget* PageArea() const { return m_pages; }
    /// Takes the page over. While it is shown, its context is the dialog's.
    void InsertPage(QWidget* page, HelpContext context = help::None);

private:
    QStackedWidget* m_pages;
    HelpContext m_dialogContext;
};
