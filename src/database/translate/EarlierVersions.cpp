/*
 * Recognises a database of an earlier version by the product name near its start, then explains
 * why its contents cannot be copied. OfferOlderDatabaseCopy identifies the file and, if the user
 * agrees, hands the version to RunTranslationPrompt, whose dialog checks the chosen path before it
 * answers. The Versions table serves both steps: its product names are searched for in the file
 * and shown in the dialog, and its descriptions go into the question.
 */
#include "database/translate/EarlierVersions.h"

#include "engine/DatabaseFiles.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "os/Paths.h"
#include "ui/Controls.h"
#include "ui/FileDialogs.h"
#include "ui/OXDialog.h"

#include <QBoxLayout>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace help {
constexpr HelpContext Translate{831};
}

namespace {

constexpr int HeadSize = 256;
constexpr int PathWidth = 320;

struct VersionInfo {
    EarlierVersion version;
    const char* product;
    const char* description;
};

constexpr VersionInfo Versions[] = {
    {EarlierVersion::AddressBook, "Kelvane AddressBook 1.0", "Kelvane Organizer AddressBook"},
    {EarlierVersion::Organizer10, "Kelvane Organizer 1.0", "version 1.0"},
    {EarlierVersion::Organizer20, "Kelvane Organizer 2.0", "version 2.0"},
};

/// The version whose product name stands at the head of the database's first file.
const VersionInfo* IdentifyVersion(const QString& path)
{
    // A path for which no file is found, or whose file cannot be opened, leaves the head empty. No
    // product name matches then, and the result is null, as for a foreign file.
    QFile file(FindFileIgnoringCase(path + DatabaseFiles::Extensions[0]));
    const QByteArray head = file.exists() && file.open(QIODevice::ReadOnly) ? file.read(HeadSize) : QByteArray();
    const auto found =
        std::ranges::find_if(Versions, [&](const VersionInfo& info) { return head.contains(info.product); });
    return found != std::end(Versions) ? found : nullptr;
}

class TranslationPrompt : public OXDialog {
public:
    TranslationPrompt(const VersionInfo& version, QWidget* parent, const QString& path)
        : OXDialog(help::Translate, parent, QString("Translate From %1").arg(version.product))
        , m_product(version.product)
        , m_source(Named<QLineEdit>("source", path))
    {
        m_source->setMinimumWidth(PathWidth);
        QPushButton* browse = CreateButton("browse", "&Browse...", this, [this] { Browse(); });
        Body()->addLayout(Form({{"&Database:", Row({m_source, browse})}}));
    }

private:
    void Browse()
    {
        const QString file = AskFileToOpen(this, {windowTitle(), Paths::FilesDirectory(), "Databases (*.gfl)"});
        if (!file.isEmpty())
            m_source->setText(file);
    }

    bool CanClose() override
    {
        const QString path = m_source->text().trimmed();
        // Two spellings are accepted: a complete file name, as Browse fills in, or a path without
        // the extension, as IdentifyVersion takes it.
        if (!QFile::exists(path) && FindFileIgnoringCase(path + DatabaseFiles::Extensions[0]).isEmpty())
            return Refuse(m_source, DescribeResult(Result::FileNotFound));
        return Refuse(m_source, QString("This program cannot read the files of %1.\n\nExport the entries from that "
                                        "program as delimited text, and import them here.")
                                    .arg(m_product));
    }

    QString m_product;
    QLineEdit* m_source;
};

} // namespace

void RunTranslationPrompt(EarlierVersion version, QWidget* parent, const QString& path)
{
    // The result of the search is dereferenced unchecked, so each value of EarlierVersion needs
    // its row in Versions.
    TranslationPrompt(*std::ranges::find(Versions, version, &VersionInfo::version), parent, path).Execute();
}

void OfferOlderDatabaseCopy(QWidget* parent, const QString& path)
{
    const VersionInfo* info = IdentifyVersion(path);
    if (!info) {
        ShowInformation("This is not a Kelvane Organizer database.");
        return;
    }
    const QString question =
        "%1 is a %2 database.\n\nWould you like to copy its contents into a new version 2.1 database?";
    // Both arguments go into one arg call, which replaces them in a single pass. Chained calls
    // would also replace a "%2" that happens to stand in the path.
    if (AskYesNo(question.arg(path, info->description)))
        RunTranslationPrompt(info->version, parent, path);
}
