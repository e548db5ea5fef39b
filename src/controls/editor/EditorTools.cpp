/*
 * Carries out the editor commands that reach outside the note: the clipboard, the clock, the
 * dialer, the browser and the mail program. Text goes into the note through the document's
 * InsertText and InsertAsWord, so its limits and caret rules hold here too. What goes out is taken
 * from the selection, for the services cut to its first line by FirstSelectedLine.
 */
#include "controls/editor/EditorTools.h"

#include "controls/editor/EditorDocument.h"
#include "controls/editor/NoteText.h"
#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/ShellTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr int MaxNumberLength = 40;
constexpr int MaxAddressLength = 511;

QString FirstSelectedLine(const EditorDocument& document, int maxLength)
{
    // Indent marks go before the cut, so they use up none of the allowed length. A selection that
    // begins with a paragraph mark gives an empty text.
    return document.SelectedText().section(ParagraphMark, 0, 0).remove(IndentMark).left(maxLength);
}

} // namespace

bool ClipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Qt may have no data object to give, so the pointer is tested first.
    return data && data->hasText();
}

void CopyToClipboard(const EditorDocument& document)
{
    // Without a selection, the clipboard keeps what it holds.
    if (document.Caret().HasSelection())
        QGuiApplication::clipboard()->setText(document.SelectedText());
}

void PasteFromClipboard(EditorDocument& document)
{
    // Keeps the text up to the first null character and drops the rest. The paste replaces the
    // selection, if there is one.
    if (ClipboardHasText())
        document.InsertText(QGuiApplication::clipboard()->text().section(QChar::Null, 0, 0));
    else
        ShowInformation("Clipboard does not contain Text Formatted Data", text::ProductName);
}

void InsertDateText(EditorDocument& document, PackedDateTime date)
{
    document.InsertAsWord(FormatDate(date, DateStyle::MonthName));
}

void InsertTimeText(EditorDocument& document)
{
    document.InsertAsWord(FormatTimeOfDay(DateToday().Minute()));
}

void DialSelection(const EditorDocument& document, QWidget* parent)
{
    // Where no telephone service is provided, the command does nothing and shows no message;
    // browsing behaves alike.
    if (Telephone::Provided())
        Telephone::Require().RunDialer(FirstSelectedLine(document, MaxNumberLength), parent);
}

void BrowseSelection(const EditorDocument& document)
{
    if (WebBrowser::Provided())
        WebBrowser::Require().LaunchWebBrowser(FirstSelectedLine(document, MaxAddressLength));
}

void MailSelection(const EditorDocument& document)
{
    MailProgram* mail = MailProgram::Get();
    if (!mail) {
        ShowInformation(text::NoMailProgram, text::SendEmailCaption);
        return;
    }
    const QString address = FirstSelectedLine(document, MaxAddressLength);
    // With nothing selected, the mail gets an empty list of addresses, not a list holding one
    // empty address.
    ReportError(
        mail->SendExternalMail(EntryType::Address, address.isEmpty() ? QStringList() : QStringList(address), {}));
}
