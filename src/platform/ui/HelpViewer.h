// The help window: the index with its keyword search on the left, a topic on the right.
#pragma once

#include "ui/Help.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    /// The viewer deletes itself when it is closed.
    explicit HelpViewer(QWidget* parent);

    void ShowTopic(HelpContext context);
    void StartSearch();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLayout* CreateIndex();
    /// The headings' colour, which lies in the page's style sheet where the palette does not reach it.
    void SetPageStyle();
    QLayout* CreatePage();
    void FillIndex();
    void MarkShownTopic();
    void GoBack();

    QLineEdit* m_search = nullptr;
    QListWidget* m_index = nullptr;
    QTextBrowser* m_page = nullptr;
    QPushButton* m_back = nullptr;
    QList<HelpContext> m_history;
    HelpContext m_shown = help::None;
};
