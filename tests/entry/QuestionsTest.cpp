/*
 * Checks the small questions of the entry dialog: the one for a label and the one for how a
 * multiple change treats assignees or categories. Each test first tells the script what to do in
 * the dialog, then asks the question, which runs that dialog and returns the answer. Cancel
 * returns no value, which callers can tell from any answer.
 */
#include "PartsFixture.h"

#include "entry/questions/LabelQuestions.h"
#include "entry/questions/OXMultQuestion.h"

#include <QRadioButton>

namespace {

using Questions = PartsFixture;

TEST_F(Questions, ALabelKeepsToItsLengthAndCancelKeepsTheOldOne)
{
    const auto typing = [this](const QString& title, const QString& text) {
        // Title and text are captured by copy, because the handler runs in the later question,
        // when the parameters of this lambda are gone.
        script.ExpectDialog(title, [title, text](QDialog& dialog) {
            Type(dialog, "label", text);
            SavePicture(dialog, title.toLower().replace(' ', '-'));
            Click(dialog, "ok");
        });
    };
    typing("Phone Number Label", "Switchboard");
    // "Switchboard" has 11 letters and a phone label holds 10, so the last one is lost; an email
    // description holds 25.
    EXPECT_EQ(AskPhoneLabel("Work", nullptr), "Switchboar");
    typing("EMail Address Description", QString(30, 'x'));
    EXPECT_EQ(AskEmailDescription("Home", nullptr), QString(25, 'x'));

    script.ExpectDialog("Phone Number Label", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "label"), "Work");
        Type(dialog, "label", "Desk");
        Click(dialog, "cancel");
    });
    EXPECT_EQ(AskPhoneLabel("Work", nullptr), std::nullopt);
}

TEST_F(Questions, TheAssignmentQuestionOffersTheLastChoice)
{
    const std::tuple<WhoCatFamily, MultipleChoice, const char*, const char*> cases[] = {
        {WhoCatFamily::Assignees, MultipleChoice::SelectMore, "selectMore", "&Replace all assignees"},
        {WhoCatFamily::Categories, MultipleChoice::Deselect, "deselect", "&Replace all categories"},
        {WhoCatFamily::Categories, MultipleChoice::ReplaceAll, "replaceAll", "&Replace all categories"},
    };
    for (const auto& [family, proposed, checked, replaceText] : cases) {
        SCOPED_TRACE(checked);
        script.ExpectDialog(family == WhoCatFamily::Assignees ? "Assignees" : "Categories", [&](QDialog& dialog) {
            EXPECT_TRUE(Find<QRadioButton>(dialog, checked).isChecked());
            EXPECT_EQ(TextOf(dialog, "replaceAll"), replaceText);
            SavePicture(dialog, QString("multiple-%1-question").arg(dialog.windowTitle().toLower()));
            // The answer differs from the proposal in the first two cases, so returning the
            // proposal unchanged would fail.
            Click(dialog, "replaceAll");
            Click(dialog, "ok");
        });
        EXPECT_EQ(OXMultQuestion::Ask(family, proposed, nullptr), MultipleChoice::ReplaceAll);
    }

    script.ExpectDialog("Assignees", [](QDialog& dialog) {
        Click(dialog, "deselect");
        Click(dialog, "cancel");
    });
    // The click on "deselect" must not leak out: a cancelled question gives nothing, neither the
    // clicked nor the proposed choice.
    EXPECT_EQ(OXMultQuestion::Ask(WhoCatFamily::Assignees, MultipleChoice::SelectMore, nullptr), std::nullopt);
}

} // namespace
