/*
 * Follows the notice of an assigned task from the new entry to the mail server. The fixture points
 * the mail settings at a loopback server, starts the program on a shared database and gives one
 * user a mail name. The test then adds tasks for that user and searches what the server received.
 */
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "scenarios/mail/LoopbackMailServer.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// The program runs on a shared database whose user Bruno reads his mail elsewhere.
class MailedNotice : public ListTest {
protected:
    void SetUp() override
    {
        // Written before the program starts, so they are in place from the beginning of the run.
        // The server is a member and already runs by now, so its address is known.
        for (const auto& [key, value] : QList<std::pair<QString, QString>>{{"MAPI", "1"},
                                                                           {"Server", server.Address()},
                                                                           {"CaFile", server.Certificate()},
                                                                           {"From", "supervisor@example.org"}})
            ASSERT_OK(ProfileFile::System().WriteString("Mail", key, value));
        StartShared();
        bruno = AddUser(CurrentDatabase(), "Bruno");
        // The record is read, changed and written back, so the user's other fields keep their
        // values.
        WhoCatEditRecord withMail = CurrentDatabase().WhoCat().ReadItem(OXWhoCatItem::OfUser(bruno));
        withMail.mailName = "bruno@example.org";
        ASSERT_OK(CurrentDatabase().WhoCat().ModifyItem(OXWhoCatItem::OfUser(bruno), withMail));
    }

    EntryId AssignTask(const QString& text)
    {
        return AddEntry(CurrentDatabase(), EntryType::Task, text, [this](EntryRecord& record) {
            record.recipients.SetUser(bruno);
            record.rights.view = Sharing::Everyone;
        });
    }

    LoopbackMailServer server;
    int bruno = 0;
};

} // namespace

TEST_F(MailedNotice, ATaskForAUserWithAMailNameGoesToTheServerWithThePasswordAskedOnce)
{
    script.ExpectDialog("External Mail Login", [](QDialog& dialog) {
        Type(dialog, "name", "ann");
        Type(dialog, "password", "secret");
        Click(dialog, "ok");
    });
    AssignTask("Order paper");
    const std::string first = server.ReceiveMessage().toStdString();
    EXPECT_THAT(first, HasSubstr("RCPT TO:<bruno@example.org>"));
    EXPECT_THAT(first, HasSubstr("Subject: Task Assigned\r\n"));
    // The text travels in base64, so its encoded form is searched for. Its 11 bytes become 16
    // characters with one padding sign at the end, so a match also shows that the encoded text
    // stops there.
    EXPECT_THAT(first, HasSubstr(QByteArray("Order paper").toBase64().toStdString()));

    // The second notice of the run uses the same login, which no file holds.
    AssignTask("Order ink");
    EXPECT_THAT(server.ReceiveMessage().toStdString(), HasSubstr(QByteArray("Order ink").toBase64().toStdString()));
    // One login dialog was queued for two mails, and it has been used.
    EXPECT_TRUE(script.IsFinished());
    const std::string settings = ReadFile(OXInitFile::SettingsFileName()).ValueOr({}).toStdString();
    EXPECT_THAT(settings, HasSubstr("Name=ann"));
    EXPECT_THAT(settings, Not(HasSubstr("secret")));
}
