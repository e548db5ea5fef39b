/*
 * Checks which IntelliLink translators the import and export dialogs offer and how a job is handed
 * to the translator program. An installation is a directory with a table of translators, made
 * known by a setting, and the tests write both before they open a dialog. Small programs of the
 * test support take the translator's place: one waits at a pipe, the other records its arguments.
 */
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "scenarios/exchange/ExchangeScenario.h"
#include "support/RecordingProgram.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

class IntellilinkTest : public ExchangeScenario {
protected:
    // Returns the directory so that a test can put a translator program beside the table.
    static QString Install(int number, const QByteArray& table)
    {
        const QString key = QString("install%1").arg(number);
        const QString directory = TestPath(key);
        EXPECT_TRUE(QDir().mkpath(directory));
        EXPECT_OK(WriteFile(directory + "/tables.itb", table));
        EXPECT_OK(WriteSettingString("ilxeng", key, directory));
        return directory;
    }

    static QStringList Translators(const QDialog& dialog)
    {
        QStringList names;
        // Every text contains the empty one, so this finds all items.
        for (const QListWidgetItem* item : Find<QListWidget>(dialog, "translators").findItems({}, Qt::MatchContains))
            names << item->text();
        return names;
    }

    void InImport(const DialogScript::Step& step)
    {
        script.ExpectDialog("Import", [&](QDialog& dialog) {
            step(dialog);
            Click(dialog, "ok");
        });
        Trigger(Command::ImportIntellilink);
    }

    void InExport(const DialogScript::Step& step)
    {
        script.ExpectDialog("Export", [&](QDialog& dialog) {
            Choose(dialog, "formats", "IntelliLink");
            step(dialog);
            Click(dialog, "ok");
        });
        Trigger(Command::Export);
    }
};

TEST_F(IntellilinkTest, WithoutATranslatorBothDialogsSayThatOneIsRequired)
{
    // The setting names a directory that does not exist, which has to count as no translator at
    // all.
    ASSERT_OK(WriteSettingString("ilxeng", "install1", TestPath("gone")));
    const auto saysSo = [](QDialog& dialog) {
        EXPECT_TRUE(Find(dialog, "engineRequired").isVisible());
        SavePicture(dialog, "intellilink-required-" + dialog.windowTitle().toLower());
    };
    InImport(saysSo);
    InExport(saysSo);
}

TEST_F(IntellilinkTest, ATranslatorImportsAndBlocksFurtherJobsUntilItEnds)
{
    // The numbers leave a gap at 2, and the tables differ in their line ends and in a leading
    // comment line, yet both translators must be listed.
    Install(1, "# id, flags, name\n7 0 Pocket Diary\n");
    const QString directory = Install(3, "12 8000 Palmtop\r\n");
    ASSERT_TRUE(QFile::link(PeerProgram("translator"), directory + "/ilxlate"));
    const QString palmtop = directory + "/palmtop";
    // The translator waits at the pipe until the test has seen that it is busy.
    ASSERT_EQ(mkfifo(QFile::encodeName(palmtop), S_IRWXU), 0);

    InImport([](QDialog& dialog) {
        EXPECT_THAT(Translators(dialog), ElementsAre("Pocket Diary", "Palmtop"));
        Choose(dialog, "translators", "Palmtop");
        SavePicture(dialog, "intellilink-import");
    });
    // The job of the first import still waits at the pipe, so this one is refused.
    InImport([&](QDialog&) { script.ExpectMessage("IntelliLink is currently active"); });

    QFile pipe(palmtop);
    // Opening a pipe for writing blocks until the translator has it open for reading, and closing
    // it gives the translator the end of its input. The entry arrives some time later, hence the
    // wait below, which keeps handling events.
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write("From the palmtop\n");
    pipe.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return StoredTexts(CurrentDatabase()).contains("From the palmtop"); }, 30'000));
}

TEST_F(IntellilinkTest, OnlyTranslatorsThatExportAreOfferedForAnExport)
{
    RecordingProgram program("ilxlate");
    // Program and table come from different places here: the system's profile names the directory
    // of the program, and install1 that of the table.
    ASSERT_OK(ProfileFile::System().WriteString("ILXENG", "INSTALL", QFileInfo(program.Path()).path()));
    Install(1, "12 8000 Palmtop\n7 0 Pocket Diary\n");
    ASSERT_OK(WriteSettingString("ilxeng", "Selection", "1"));
    InExport([](QDialog& dialog) {
        EXPECT_THAT(Translators(dialog), ElementsAre("Pocket Diary"));
        EXPECT_FALSE(Find(dialog, "all").isEnabled());
    });
    // The first export was confirmed without choosing a translator, which replaces the remembered
    // 1.
    EXPECT_EQ(ReadSettingString("ilxeng", "Selection"), "-1");

    InExport([](QDialog& dialog) { Choose(dialog, "translators", "Pocket Diary"); });
    EXPECT_THAT(program.TakeArguments(), ElementsAre("export", "34", "7", "669", CurrentDatabase().Path()));
}

} // namespace
