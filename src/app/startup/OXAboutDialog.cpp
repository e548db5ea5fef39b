/*
 * Builds the About box from centred labels: the product version, the kernel version and the
 * network name, each value in a framed box with an object name of its own. The texts are worked
 * out once, while the dialog is constructed. The credits are a second splash dialog opened over
 * this one.
 */
#include "app/startup/OXAboutDialog.h"

#include "os/Product.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVersionNumber>

namespace help {
constexpr HelpContext About{513};
constexpr HelpContext Credits{514};
} // namespace help

namespace {

constexpr int LogoSize = 64;
constexpr int ValueMargin = 4;

/// A version is major.minor.stage.build, and any stage but this one is a beta.
constexpr int ReleasedStage = 300;
// Counted from 0, so this is the fourth part of the version.
constexpr int BuildSegment = 3;

QString VersionText()
{
    const QVersionNumber version = QVersionNumber::fromString(ProductVersion());
    const QString text = QString::asprintf("V%d.%d.%02d", version.majorVersion(), version.minorVersion(),
                                           version.segmentAt(BuildSegment));
    return version.microVersion() == ReleasedStage ? text : text + "-BETA";
}

// Takes just the first two numbers of the running kernel's version, so 6.8.0-45-generic is shown
// as v6.08.
QString SystemText()
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return QString::asprintf("v%d.%02d", kernel.majorVersion(), kernel.minorVersion());
}

QLabel* CreateValue(const QString& name, const QString& text)
{
    QLabel* value = CreateLabel(text);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignCenter);
    value->setFrameShape(QFrame::StyledPanel);
    value->setMargin(ValueMargin);
    return value;
}

class OXCreditsDialog : public OXSplashDialog {
public:
    explicit OXCreditsDialog(QWidget* parent)
        : OXSplashDialog(help::Credits, parent, "Credits", QDialogButtonBox::Cancel)
    {
        Body()->addWidget(CreateHeading(text::ProductName));
        Body()->addWidget(CreateValue("credits", "Built with Qt, SQLite,\nlibsodium, zlib and libcurl."), 1);
    }
};

} // namespace

OXAboutDialog::OXAboutDialog(QWidget* parent, const QString& networkName)
    : OXSplashDialog(help::About, parent, "About Kelvane Organizer", QDialogButtonBox::Ok)
{
    Buttons()->setCenterButtons(true);
    // This edition does not offer the credits.
    AddButton("credits", "&Credits", [this] { CmCredits(); })->hide();
    Body()->addLayout(Column({
        Stretch,
        Row({Stretch, CreateIconLabel("kelvane", LogoSize), Stretch}),
        CreateHeading(text::ProductName),
        CreateValue("version", VersionText()),
        Stretch,
        CreateLabel("Linux:"),
        CreateValue("system", SystemText()),
        CreateLabel("Network:"),
        CreateValue("network", networkName.isEmpty() ? "None" : networkName),
        Stretch,
    }));
}

// Closing the credits closes the About box too, with a rejected result.
void OXAboutDialog::CmCredits()
{
    OXCreditsDialog(this).Execute();
    reject();
}
