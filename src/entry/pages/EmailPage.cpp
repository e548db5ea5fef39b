/*
 * Shows a line for each of the entry's addresses: a button that renames it, the address itself and
 * a button that sends to it or opens it. The index of a line is also that of its EmailField in the
 * record, and the buttons' handlers work by it. Descriptions live in the record and are shown by
 * ShowCaptions, whereas sending reads the edit.
 */
#include "entry/pages/EmailPage.h"

#include "controls/edits/OXEdit.h"
#include "entry/form/Fields.h"
#include "entry/questions/LabelQuestions.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/ShellTexts.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int AddressLimit = 100;

enum GridColumn { DescriptionColumn, AddressColumn, SendColumn };

} // namespace

bool LooksLikeUrl(const QString& text)
{
    static const QRegularExpression start(R"(^(www\.| *[-+.a-z0-9]*:))", QRegularExpression::CaseInsensitiveOption);
    return start.match(text).hasMatch();
}

EmailPage::EmailPage(EntryDraft& draft)
    : FieldPage(draft)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(CreateLabel("Description"), 0, DescriptionColumn);
    grid->addWidget(CreateLabel("Address"), 0, AddressColumn);
    for (int index = 0; index < AddressFields::EmailCount; ++index) {
        // Row 0 holds the headings, so index 0 goes to row 1 and its widgets are named
        // "email1Label", "email1" and "email1Send".
        const int row = index + 1;
        const QString name = QString("email%1").arg(row);
        // The index is captured by value because the loop variable is gone by the time of a click.
        QPushButton* description = CreateButton(name + "Label", {}, this, [this, index] { CmDescription(index); });
        description->setToolTip("Rename this address");
        description->setEnabled(!draft.IsReadOnly());
        OXEdit* address = Texts().Add(name, Email(index).address, AddressLimit);
        QWidget* send = CreateToolButton(name + "Send", "ribbon/external-email", "Write to this address, or open it",
                                         this, [this, index] { CmSend(index); });
        grid->addWidget(description, row, DescriptionColumn);
        grid->addWidget(address, row, AddressColumn);
        grid->addWidget(send, row, SendColumn);
        m_lines.push_back({description, address});
    }
    grid->setRowStretch(grid->rowCount(), 1);
    setFocusProxy(m_lines.front().address);
    ShowCaptions();
}

void EmailPage::ShowCaptions()
{
    for (int index = 0; index < AddressFields::EmailCount; ++index)
        m_lines[index].description->setText(WithoutMnemonics(DescriptionOf(index)));
}

QString EmailPage::DescriptionOf(int index) const
{
    // The fallback counts from one, so an empty label at index 2 reads "Address 3". It is also
    // what CmDescription offers for renaming.
    return Email(index).label.isEmpty() ? QString("Address %1").arg(index + 1) : Email(index).label;
}

void EmailPage::CmDescription(int index)
{
    // Without an answer the label stays as it was; with one it goes straight into the record, from
    // which ShowCaptions reads it back.
    if (const std::optional<QString> description = AskEmailDescription(DescriptionOf(index), window()))
        Email(index).label = *description;
    ShowCaptions();
    m_lines[index].address->setFocus(Qt::TabFocusReason);
}

void EmailPage::CmSend(int index)
{
    // Taken from the edit and not from the record, so that an address just typed counts before the
    // page is stored.
    const QString address = m_lines[index].address->text().trimmed();
    if (LooksLikeUrl(address)) {
        if (WebBrowser::Provided())
            WebBrowser::Require().LaunchWebBrowser(address);
    } else if (MailProgram* mail = MailProgram::Get()) {
        // An empty address gives an empty list, not a list with one empty recipient.
        const QStringList recipients = address.isEmpty() ? QStringList() : QStringList(address);
        ReportError(mail->SendExternalMail(EntryType::Address, recipients, {}), "The message cannot be sent.");
    } else {
        ShowInformation(text::NoMailProgram, text::SendEmailCaption);
    }
}
