/*
 * Runs link mode: a dialog at the foot of the main window shows the start of the source entry and
 * waits for another entry to be picked. Begin opens it, has the selection remembered and turns the
 * link command's text into one for cancelling. The nested Mode forwards a pick or a cancellation
 * to the dialog. LinkWith, reject and Mode all end in EndLinkMode, which restores what Begin
 * changed.
 */
#include "entry/links/OXLinkToDialog.h"

#include "controls/Placement.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "entry/links/PendingLinks.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/Icons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int ShownLines = 4;
constexpr int ShownCharacters = 240;

QString SourceText(EntryId id)
{
    OXEntry entry(CurrentDatabase());
    if (entry.ReadById(id) != Result::Ok)
        return {};
    // Trimming comes first, so that blank lines at the top do not use up the four: of
    // "\n\nA\nB\nC\nD\nE", A to D are shown. The cut to 240 characters then bounds long lines.
    return entry.GetClipboardText().trimmed().section('\n', 0, ShownLines - 1).left(ShownCharacters);
}

} // namespace

/// Apart from the dialog, because link mode ends at once and the dialog is deleted later.
class OXLinkToDialog::Mode : public LinkMode {
public:
    explicit Mode(OXLinkToDialog& dialog)
        : m_dialog(dialog)
    {
    }

    void LinkWith(EntryId id) override { m_dialog.LinkWith(id); }
    void EndLinkMode() override { m_dialog.EndLinkMode(); }

private:
    OXLinkToDialog& m_dialog;
};

void OXLinkToDialog::Begin(EntryId source)
{
    auto* dialog = new OXLinkToDialog(source);
    Selection().KeepRememberedItem();
    Commands().SetText(Command::LinkEntry, "Cancel &Link Entry");
    dialog->PlaceAtFootOfMainWindow();
    dialog->show();
}

OXLinkToDialog::OXLinkToDialog(EntryId source)
    : OXDialog(help::None, MainWindow(), "Link Entries", QDialogButtonBox::Cancel)
    , m_source(source)
    , m_mode(std::make_unique<Mode>(*this))
{
    QLabel* entry = CreateWrappedLabel(SourceText(source));
    entry->setObjectName("source");
    entry->setFrameShape(QFrame::StyledPanel);
    entry->setMargin(style()->pixelMetric(QStyle::PM_ButtonMargin));
    Body()->addLayout(Column({CreateLabel("Select the entry that you wish to link to:"), entry}));
    setCursor(Cursor("link"));
}

OXLinkToDialog::~OXLinkToDialog() = default;

void OXLinkToDialog::PlaceAtFootOfMainWindow()
{
    if (!MainWindow())
        return;
    // The size must be settled before the place is worked out from it. The title bar is taken off
    // as well because height() leaves it out: with the frame's bottom at 999, a height of 200 and
    // a title of 30, the top is at 769.
    adjustSize();
    const QRect frame = ScreenRect(*MainWindow());
    const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    move(frame.center().x() - width() / 2, frame.bottom() - height() - titleHeight);
}

void OXLinkToDialog::reject()
{
    // The base's reject is not needed, since EndLinkMode closes the dialog through done().
    EndLinkMode();
}

void OXLinkToDialog::LinkWith(EntryId id)
{
    if (id == NoEntry)
        return;
    // Picking the source itself counts as success, so the mode ends with neither a link nor a
    // warning.
    const Result result = id == m_source ? Result::Ok : CurrentDatabase().LinkEntries(m_source, id);
    EndLinkMode();
    if (result != Result::Ok)
        ShowWarning(text::LinkFailed);
}

void OXLinkToDialog::EndLinkMode()
{
    // An empty m_mode marks the mode as ended, so a second call does not restore the command and
    // the selection again.
    if (!m_mode)
        return;
    // This can destroy the Mode whose method is still running, so Mode's methods must touch
    // nothing after the call they forward.
    m_mode.reset();
    done(Rejected);
    deleteLater();
    Commands().ResetText(Command::LinkEntry);
    Selection().GoToRememberedItem();
}
