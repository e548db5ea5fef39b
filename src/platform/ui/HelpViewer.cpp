/*
 * A list of topics stands beside a page, and the index, the links, the buttons and outside callers
 * meet in ShowTopic. It records the topic in m_history, fills the page and marks the topic's row.
 * FillIndex lists what matches the search field, or all topics when that is empty. While FillIndex
 * and MarkShownTopic change the index its signals are blocked, as these would call ShowTopic
 * again.
 */
#include "ui/HelpViewer.h"

#include "ui/Controls.h"
#include "ui/HelpTopics.h"
#include "ui/Theme.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

namespace {
constexpr QSize StartSize{860, 560};
constexpr int PageMargin = 18;
constexpr int IndexStretch = 1;
constexpr int PageStretch = 2;
} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("helpViewer");
    setWindowTitle("Kelvane Organizer Help");
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window alone does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(StartSize);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(CreateIndex(), IndexStretch);
    layout->addLayout(CreatePage(), PageStretch);
    FillIndex();
}

void HelpViewer::ShowTopic(HelpContext context)
{
    const HelpTopic* topic = HelpTopics::Instance().Find(context);
    if (!topic)
        topic = HelpTopics::Instance().Find(help::Contents);

    // Showing the last topic again, as GoBack and a palette change do, must not make the history
    // longer. A context without a topic is recorded as asked for, though the contents are shown.
    if (m_history.isEmpty() || m_history.last() != context)
        m_history << context;
    m_back->setEnabled(m_history.size() > 1);
    const bool hasHeading = topic->html.contains("<h1");
    m_page->setHtml(hasHeading ? topic->html : "<h1>" + topic->title.toHtmlEscaped() + "</h1>" + topic->html);
    // The first context stands for the topic, as in the rows of the index: asking for 544 of
    // "543-544-find-date.html" marks the row of 543.
    m_shown = topic->contexts.value(0);
    MarkShownTopic();
}

void HelpViewer::SetPageStyle()
{
    m_page->document()->setDefaultStyleSheet(
        QString("h1, h2, h3 { color: %1; } td, th { padding: 2px 12px 2px 0; } th { text-align: left; }")
            .arg(Theme::Heading().name()));
}

void HelpViewer::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_page) {
        // The style sheet acts only on HTML that is set after it, so the topic is set again.
        SetPageStyle();
        if (!m_history.isEmpty())
            ShowTopic(m_history.last());
    }
}

void HelpViewer::StartSearch()
{
    // A new viewer has an empty page until a topic is shown.
    if (m_history.isEmpty())
        ShowTopic(help::Contents);
    m_search->setFocus();
    m_search->selectAll();
}

QLayout* HelpViewer::CreateIndex()
{
    m_search = Named<QLineEdit>("search");
    m_search->setPlaceholderText("Search for help on");
    m_search->setClearButtonEnabled(true);
    m_index = Named<QListWidget>("index");
    m_index->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long topic name goes on over a second line rather than losing its end; the shaded rows tell where each
    // name ends.
    m_index->setWordWrap(true);
    m_index->setTextElideMode(Qt::ElideNone);
    m_index->setAlternatingRowColors(true);

    connect(m_search, &QLineEdit::textChanged, this, &HelpViewer::FillIndex);
    // Enter shows the first match, by way of currentItemChanged.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_index->setCurrentRow(0); });
    connect(m_index, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item)
            ShowTopic(HelpContext{item->data(Qt::UserRole).toInt()});
    });
    return Column({m_search, m_index});
}

QLayout* HelpViewer::CreatePage()
{
    m_page = Named<QTextBrowser>("topic");
    // Links hold a context number as their path, so the browser must not try to load them itself.
    // A path that is no number gives 0, and ShowTopic then falls back to the contents.
    m_page->setOpenLinks(false);
    m_page->document()->setDocumentMargin(PageMargin);
    SetPageStyle();
    connect(m_page, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { ShowTopic(HelpContext{link.path().toInt()}); });

    m_back = CreateButton("back", "&Back", this, [this] { GoBack(); });
    auto* contents = CreateButton("contents", "&Contents", this, [this] { ShowTopic(help::Contents); });
    auto* close = CreateButton("close", "Close", this, [this] { reject(); });
    return Column({m_page, Row({m_back, contents, Stretch, close})});
}

void HelpViewer::FillIndex()
{
    const QSignalBlocker blocker(m_index);
    m_index->clear();
    for (const HelpTopic* topic : HelpTopics::Instance().Search(m_search->text())) {
        auto* item = new QListWidgetItem(topic->title, m_index);
        item->setData(Qt::UserRole, static_cast<int>(topic->contexts.value(0)));
    }
    MarkShownTopic();
}

/// The index shows where the page stands, so that the arrow keys go on from the topic on the page.
void HelpViewer::MarkShownTopic()
{
    const QSignalBlocker blocker(m_index);
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        if (item->data(Qt::UserRole).toInt() == static_cast<int>(m_shown)) {
            m_index->setCurrentItem(item);
            m_index->scrollToItem(item);
            return;
        }
    }
    // The search may have left the shown topic out, and then no row is current.
    m_index->setCurrentItem(nullptr);
}

void HelpViewer::GoBack()
{
    // Needs at least two entries, as the one before the last is shown next; ShowTopic enables the
    // button only then.
    m_history.removeLast();
    ShowTopic(m_history.last());
}
