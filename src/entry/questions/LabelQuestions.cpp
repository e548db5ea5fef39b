/*
 * Asks for one or several labels with a single dialog class. A LabelQuestion constant supplies the
 * help number, the texts and the length limit, and each public function picks one of the four.
 * AskLabels runs the dialog and reads the edits after OK; AskLabel wraps a single label in a list
 * and takes the first one out again.
 */
#include "entry/questions/LabelQuestions.h"

#include "controls/edits/OXEdit.h"
#include "engine/tables/KVAddressCustomization.h"
#include "ui/Controls.h"
#include "ui/OXDialog.h"

#include <QFormLayout>

namespace {

struct LabelQuestion {
    HelpContext help;
    const char* title;
    /// Where there are several fields, their numbers are appended.
    const char* prompt;
    int limit;
};

constexpr int PhoneLimit = KVAddressCustomization::MaxPhoneDescriptionLength;
constexpr int EmailLimit = KVAddressCustomization::MaxEmailDescriptionLength;

constexpr LabelQuestion PhoneLabel{HelpContext{633}, "Phone Number Label", "&Phone Number Label:", PhoneLimit};
constexpr LabelQuestion EmailDescription{HelpContext{634}, "EMail Address Description", "&Description", EmailLimit};
// The ampersand comes last so that the appended number becomes the shortcut: "Phone #&" and "2"
// give "Phone #&2", which Alt+2 reaches.
constexpr LabelQuestion PhoneLabels{HelpContext{674}, "Phone Number Descriptions", "Phone #&", PhoneLimit};
constexpr LabelQuestion EmailLabels{HelpContext{673}, "EMail Address Descriptions", "EMail Address &", EmailLimit};

class LabelsDialog : public OXDialog {
public:
    // Needs at least one label, because the first edit is selected at the end.
    LabelsDialog(const LabelQuestion& question, const QStringList& labels, QWidget* parent)
        : OXDialog(question.help, parent, question.title)
    {
        QList<FormRow> rows;
        for (const QString& label : labels) {
            // rows does not hold the current label yet, so its size plus one is the number: 1 for
            // the first, 2 for the second. A single label gets no number, neither in the prompt
            // nor in the object name.
            const QString number = labels.size() > 1 ? QString::number(rows.size() + 1) : QString();
            auto* edit = Named<OXEdit>("label" + number, question.limit);
            // The whole label is seen while it is typed; the room of three more holds the frame and the cursor.
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(question.limit + 3, 'x')));
            edit->setText(label);
            rows.append({question.prompt + number, edit});
            m_edits.append(edit);
        }
        Body()->addLayout(Form(rows));
        m_edits.first()->selectAll();
    }

    // Gives the texts in the order of the labels that were passed in, so a caller can match them
    // by index.
    QStringList Labels() const
    {
        QStringList labels;
        for (const OXEdit* edit : m_edits)
            labels.append(edit->text());
        return labels;
    }

private:
    QList<OXEdit*> m_edits;
};

std::optional<QStringList> AskLabels(const LabelQuestion& question, const QStringList& labels, QWidget* parent)
{
    LabelsDialog dialog(question, labels, parent);
    // The edits belong to the dialog, so they are read here, while it still exists.
    return dialog.Execute() ? std::optional(dialog.Labels()) : std::nullopt;
}

std::optional<QString> AskLabel(const LabelQuestion& question, const QString& label, QWidget* parent)
{
    const std::optional<QStringList> labels = AskLabels(question, {label}, parent);
    // One label went in, so the list that comes back has exactly one.
    return labels ? std::optional(labels->first()) : std::nullopt;
}

} // namespace

std::optional<QString> AskPhoneLabel(const QString& label, QWidget* parent)
{
    return AskLabel(PhoneLabel, label, parent);
}

std::optional<QString> AskEmailDescription(const QString& description, QWidget* parent)
{
    return AskLabel(EmailDescription, description, parent);
}

std::optional<QStringList> AskPhoneDescriptions(const QStringList& descriptions, QWidget* parent)
{
    return AskLabels(PhoneLabels, descriptions, parent);
}

std::optional<QStringList> AskEmailDescriptions(const QStringList& descriptions, QWidget* parent)
{
    return AskLabels(EmailLabels, descriptions, parent);
}
