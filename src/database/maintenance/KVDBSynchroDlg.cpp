/*
 * Guides the user through synchronizing the open database with a second one. Run() asks for the
 * other file, Prepare() has a KVDBSynchroMgr compare the two, and the dialog opens only if that
 * worked. The manager holds the current entry and the keep choices; the dialog passes clicks on to
 * it, reads the answers back, and is its listener for the texts to show. Proceed() closes the
 * dialog and then starts the synchronization under the chosen rule. m_manager exists from
 * Prepare() on, and the button handlers rely on it.
 */
#include "database/maintenance/KVDBSynchroDlg.h"

#include "database/DbOpnDlg.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/OXThermoDialogBase.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr HelpContext SyncHelp{685};
constexpr int LongestProgressText = 99;
constexpr char MoreInformation[] =
    "1. Select an option (Keep Newest ... etc.)\n2. If desired, review the data (Next/Previous) and overide selected "
    "option using Keep checkboxes.\n3. Press Proceed when done.";

// The list's own bar is hidden but still works, since the shared bar of the dialog moves it and
// reads its range.
QListWidget* SideList(const QString& name)
{
    auto* list = Named<QListWidget>(name);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 36);
    return list;
}

} // namespace

KVDBSynchroDlg::KVDBSynchroDlg(QWidget* parent)
    : OXDialog(SyncHelp, parent, "Reconcile Modified Entries", QDialogButtonBox::Cancel)
    , m_rules(new QButtonGroup(this))
    , m_keepCentral(Named<QCheckBox>("keepCentral", "Keep"))
    , m_keepRemote(Named<QCheckBox>("keepRemote", "Keep"))
    , m_centralName(Named<QLabel>("centralName"))
    , m_remoteName(Named<QLabel>("remoteName"))
    , m_entryType(Named<QLabel>("entryType"))
    , m_centralModified(Named<QLabel>("centralModified"))
    , m_remoteModified(Named<QLabel>("remoteModified"))
    , m_summary(Named<QLabel>("summary", "Descriptions"))
    , m_lastSync(Named<QLabel>("lastSync"))
    , m_centralLines(SideList("centralLines"))
    , m_remoteLines(SideList("remoteLines"))
    , m_scroll(Named<QScrollBar>("scroll", Qt::Vertical))
    , m_previous(Named<QPushButton>("previous", "<< Previous Record"))
    , m_next(Named<QPushButton>("next", "Next Record >>"))
    , m_moreInformation(Named<QPushButton>("moreInformation", "More Information"))
    , m_proceed(Named<QPushButton>("proceed", "Proceed"))
{
    Button(QDialogButtonBox::Cancel)->setText("Cance&l");
    QList<LayoutItem> rules;
    const char* const names[] = {"newest", "oldest", "central", "remote"};
    const char* const texts[] = {"Keep Newest", "Keep Oldest", "Keep All In Central DB", "Keep All In Remote DB"};
    // The loop index becomes the button's id, and ChosenRule() casts that id to SyncRule. Both
    // arrays must therefore stay in the order of the enum's values.
    for (int rule = 0; rule < 4; ++rule) {
        auto* button = Named<QRadioButton>(names[rule], texts[rule]);
        m_rules->addButton(button, rule);
        rules << button;
    }
    m_summary->setWordWrap(true);

    auto* sides = new QGridLayout;
    sides->addLayout(Row({CreateLabel("Central DB:"), m_centralName, Stretch, m_keepCentral}), 0, 0);
    sides->addLayout(Row({CreateLabel("Remote DB:"), m_remoteName, Stretch, m_keepRemote}), 0, 1);
    sides->addWidget(m_centralLines, 1, 0);
    sides->addWidget(m_remoteLines, 1, 1);
    sides->addWidget(m_scroll, 1, 2);
    sides->addLayout(Row({CreateLabel("Modified:"), m_centralModified, Stretch}), 2, 0);
    sides->addLayout(Row({CreateLabel("Modified:"), m_remoteModified, Stretch}), 2, 1);

    Body()->addLayout(Row({Group("Entries changed in both", Column(rules)), Column({m_summary, Stretch})}));
    Body()->addLayout(
        Row({CreateLabel("Entry Type:"), m_entryType, Stretch, CreateLabel("Date Last Synchronized:"), m_lastSync}));
    Body()->addLayout(sides);
    Body()->addLayout(Row({m_previous, m_next, Stretch, m_moreInformation, m_proceed}));

    connect(m_previous, &QPushButton::clicked, this, [this] { Navigate(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { Navigate(true); });
    connect(m_moreInformation, &QPushButton::clicked, this, [] { ShowInformation(MoreInformation); });
    connect(m_proceed, &QPushButton::clicked, this, &KVDBSynchroDlg::Proceed);
    // Connected to clicked, which setChecked() does not emit. When UpdateKeepBoxes() shows the
    // manager's answer, nothing is written back as a choice of the user. The empty value leaves
    // the other side's choice alone.
    connect(m_keepCentral, &QCheckBox::clicked, this, [this](bool keep) { m_manager->SetKeep(keep, std::nullopt); });
    connect(m_keepRemote, &QCheckBox::clicked, this, [this](bool keep) { m_manager->SetKeep(std::nullopt, keep); });
    // Another rule can change which sides are kept for the entry on display, so the boxes are
    // asked for again.
    connect(m_rules, &QButtonGroup::idClicked, this, &KVDBSynchroDlg::UpdateKeepBoxes);
    // One bar scrolls both lists.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int top) {
        m_centralLines->verticalScrollBar()->setValue(top);
        m_remoteLines->verticalScrollBar()->setValue(top);
    });
    // The range of a list changes when it is filled or resized, so the shared bar follows from
    // here and needs no update in AddLinePair().
    connect(m_centralLines->verticalScrollBar(), &QScrollBar::rangeChanged, this, &KVDBSynchroDlg::FollowListScroll);
    connect(m_remoteLines->verticalScrollBar(), &QScrollBar::rangeChanged, this, &KVDBSynchroDlg::FollowListScroll);
}

KVDBSynchroDlg::~KVDBSynchroDlg()
{
    // The status line and the menus follow the open database's user again.
    if (m_manager)
        CurrentDatabase().Listener().NotifyUi(CurrentDatabase().Name());
}

void KVDBSynchroDlg::Run()
{
    // Cancelling the file dialog leaves m_manager empty, and the destructor then has nothing to
    // announce.
    const std::optional<QString> remote = RunDatabaseFileDialog(DatabaseDialogKind::SynchronizeWith, parentWidget());
    if (remote && Prepare(*remote))
        Execute();
}

bool KVDBSynchroDlg::Prepare(const QString& remotePath)
{
    KVDBSynchroMgrListener& listener = *this;
    // Has to exist before the preparation starts and stays for the life of the dialog, because
    // browsing and Proceed() go on with the same comparison.
    m_manager = std::make_unique<KVDBSynchroMgr>(CurrentDatabase(), listener);
    OXThermoDialogBase progress(parentWidget(), "Setting Up For Reconciling Entries...");
    m_progress = &progress;
    const Fallible<SyncPreparation> prepared = m_manager->Prepare(remotePath, progress);
    // The progress window is a local of this method, so the pointer is cleared as soon as the work
    // ends, before any return. ShowProgress() checks it.
    m_progress = nullptr;
    if (!Succeeded(prepared.Status(), "The databases cannot be compared."))
        return false;
    if (*prepared == SyncPreparation::SameDatabase) {
        ShowInformation("Central database and remote database must not be the same.");
        return false;
    }
    ShowSummary(*prepared);
    return true;
}

void KVDBSynchroDlg::ShowSummary(SyncPreparation preparation)
{
    const auto [central, remote] = m_manager->GetNames();
    m_lastSync->setText(m_manager->GetLastSyncDate());
    m_centralName->setText(central);
    m_remoteName->setText(remote);
    setWindowTitle(QString("Synchronizing %1 and %2 databases").arg(central, remote));

    // Entries changed in both that are already settled need no decision. Each of the remaining
    // ones counts as a change on both sides, so it is taken off the total twice. With 5 changes in
    // central, 4 in remote, 3 in both and 1 settled, reconcile is 2 and synchronize is 5 + 4 - 4 =
    // 5.
    const int reconcile = m_manager->CountInBoth() - m_manager->CountSettled();
    const int synchronize =
        m_manager->CountChanged(SyncSide::Central) + m_manager->CountChanged(SyncSide::Remote) - 2 * reconcile;
    QString summary;
    if (preparation == SyncPreparation::Duplicates) {
        summary = QString("Database %1 and %2 are exact duplicates. Press CANCEL.").arg(central, remote);
    } else {
        QStringList parts;
        if (synchronize != 0)
            parts << QString("%1 records need to be synchronized.").arg(synchronize);
        if (reconcile != 0)
            parts << QString("%1 records are changed in both databases and need to be reconciled.").arg(reconcile);
        summary =
            parts.isEmpty() ? "No changes in both databases. Press CANCEL." : parts.join('\n') + " Press PROCEED.";
    }
    m_summary->setText(summary);

    // The controls for comparing entries are of use only when there is something to reconcile.
    // Proceed has its own test, as changes on one side alone can be synchronized without a review.
    const bool reconciling = preparation == SyncPreparation::Ready && reconcile != 0;
    for (QWidget* control : QList<QWidget*>{m_keepCentral, m_keepRemote, m_previous, m_next, m_scroll, m_centralLines,
                                            m_remoteLines, m_moreInformation})
        control->setEnabled(reconciling);
    for (QAbstractButton* rule : m_rules->buttons())
        rule->setEnabled(reconciling);
    m_proceed->setEnabled(preparation == SyncPreparation::Ready && (synchronize != 0 || reconcile != 0));
    if (reconciling) {
        // The rule must be checked before Navigate(), which fills the keep boxes by the chosen
        // rule. Navigate() also comes after the loop above, so that its finer setting of Next and
        // Previous is the one that lasts.
        m_rules->button(int(SyncRule::KeepNewest))->setChecked(true);
        Navigate(true);
    }
}

void KVDBSynchroDlg::Navigate(bool forward)
{
    if (forward)
        m_manager->NextEntry();
    else
        m_manager->PreviousEntry();
    const int index = m_manager->GetIndex();
    // The index counts from 0, so with 3 entries Next goes off at index 2 and Previous at index 0.
    m_next->setEnabled(index + 1 < m_manager->CountInBoth());
    m_previous->setEnabled(index > 0);
    UpdateKeepBoxes();
}

void KVDBSynchroDlg::UpdateKeepBoxes()
{
    // The manager decides from the rule and from what the user ticked, so the boxes are set from
    // its answer and keep no state of their own.
    const auto [central, remote] = m_manager->GetKeep(ChosenRule());
    m_keepCentral->setChecked(central);
    m_keepRemote->setChecked(remote);
}

void KVDBSynchroDlg::FollowListScroll()
{
    // Takes the longer list, so that its last line can be reached. The shorter one stops at its
    // own maximum, because a scroll bar limits the values it is given.
    const int longest =
        std::max(m_centralLines->verticalScrollBar()->maximum(), m_remoteLines->verticalScrollBar()->maximum());
    m_scroll->setRange(0, longest);
    // Both lists share a row of the grid and so have the same height, which lets the page step of
    // one serve for both.
    m_scroll->setPageStep(m_centralLines->verticalScrollBar()->pageStep());
}

SyncRule KVDBSynchroDlg::ChosenRule() const
{
    const int checked = m_rules->checkedId();
    // No rule is checked when there was nothing to reconcile, and checkedId() is then -1. Run()
    // still needs a rule, so this one stands in.
    return checked < 0 ? SyncRule::KeepCentral : SyncRule(checked);
}

void KVDBSynchroDlg::Proceed()
{
    const SyncRule rule = ChosenRule();
    // Hides the dialog, but its event loop returns only after this method ends. The
    // synchronization therefore runs with just the progress window in view, which takes the
    // dialog's parent as its own.
    done(Accepted);
    OXThermoDialogBase progress(parentWidget(), "Reconciling Entries...");
    m_progress = &progress;
    const Result result = m_manager->Run(rule, progress);
    m_progress = nullptr;
    if (!Succeeded(result, "The databases were not synchronized."))
        return;
    // Refused entries do not make the run fail, so they are reported separately after a success.
    if (const int refused = m_manager->Refused(); refused > 0)
        ShowInformation(QString("%1 entries were left as they are, because they are in use or you may not change them.")
                            .arg(refused));
}

void KVDBSynchroDlg::ShowEntryType(const QString& type)
{
    m_entryType->setText(type);
}

void KVDBSynchroDlg::ShowModified(const QString& central, const QString& remote)
{
    m_centralModified->setText(central);
    m_remoteModified->setText(remote);
}

void KVDBSynchroDlg::AddLinePair(const QString& central, const QString& remote, bool first)
{
    // The first pair of an entry clears the lines of the one shown before. Each call adds a line
    // to both lists, even if one text is empty, so equal rows stay side by side under the shared
    // scroll bar.
    if (first) {
        m_centralLines->clear();
        m_remoteLines->clear();
    }
    m_centralLines->addItem(central);
    m_remoteLines->addItem(remote);
}

void KVDBSynchroDlg::ShowProgress(const QString& text)
{
    // There is a progress window only while Prepare() or Proceed() is at work, and texts that come
    // at other times are dropped. The cut comes before the ending is added, so the line has at
    // most 101 characters.
    if (m_progress)
        m_progress->Begin(text.left(LongestProgressText) + " -");
}
