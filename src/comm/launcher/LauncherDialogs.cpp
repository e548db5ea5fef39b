#include "comm/launcher/LauncherDialogs.h"

#include "comm/launcher/KVAppMgr.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/FileDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int MaxPathLength = 516;
constexpr int PathWidth = 300;
} // namespace

KVAddAppDialog::KVAddAppDialog(QWidget* parent, const QStringList& commandLines)
    : OXDialog(help::Launcher, parent, "New Application")
    , m_path(Named<QLineEdit>("path"))
    , m_before(Named<QComboBox>("before"))
{
    m_path->setMaxLength(MaxPathLength);
    m_path->setMinimumWidth(PathWidth);
    for (const QString& commandLine : commandLines)
        m_before->addItem(ShortenCommandLine(commandLine));
    m_before->addItem("<Append>");
    m_before->setCurrentIndex(m_before->count() - 1);

    QPushButton* browse = CreateButton("browse", "Browse...", this, [this] { Browse(); });
    Body()->addLayout(Form({{"&Program Path:", Row({m_path, browse})}, {"&Insert Before:", m_before}}));
    Button(QDialogButtonBox::Ok)->setText("Add");
    Button(QDialogButtonBox::Cancel)->setText("Done");
}

QString KVAddAppDialog::CommandLine() const
{
    return m_path->text().trimmed();
}

int KVAddAppDialog::Position() const
{
    return m_before->currentIndex();
}

bool KVAddAppDialog::CanClose()
{
    if (CommandLine().isEmpty())
        ShowWarning("Program Path field can't be left blank", "Error");
    return !CommandLine().isEmpty();
}

void KVAddAppDialog::Browse()
{
    const QString filter = "Applications (*.desktop);;Program Files (*)";
    const QString path = AskFileToOpen(this, {windowTitle(), "/usr/share/applications", filter});
    if (!path.isEmpty())
        m_path->setText(path);
}

KVConfigDialog::KVConfigDialog(QWidget* parent, bool horizontal)
    : OXDialog(help::Launcher, parent, "Tool Bar Orientation")
    , m_horizontal(Named<QRadioButton>("horizontal", "&Horizontal"))
{
    auto* vertical = Named<QRadioButton>("vertical", "&Vertical");
    Body()->addLayout(Column({vertical, m_horizontal}));
    (horizontal ? m_horizontal : vertical)->setChecked(true);
}

bool KVConfigDialog::IsHorizontal() const
{
    return m_horizontal->isChecked();
}
