/*
 * Checks a settings file of nested sections and keys, worked on through OXInitFile cursors. A
 * cursor selects a section, reads and writes in it, and stores its changes on Commit or when it is
 * destroyed, unless Abandon was called. The tests therefore end one cursor's scope and look at the
 * result through a new one.
 */
#include "engine/settings/OXInitFile.h"

#include "os/Files.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <thread>

using testing::ElementsAre;

TEST(OXInitFile, AwkwardNamesAndValuesComeBackUnchanged)
{
    // Apart from the plain one, these hold things that could be mistaken for the file's own syntax
    // or lost at its edges, such as line breaks, =, brackets, ; and outer spaces. Each serves as
    // section name, key and value.
    const QStringList texts = {"plain",    " edges ", "two\nlines\r", "a=b",         "[x/y]",
                               "; 100%41", "c:\\new", "Zoë",          "@encoded:%41"};
    {
        OXInitFile settings;
        for (const QString& text : texts) {
            settings.CreateSection(text);
            settings.WriteString(text, text);
            settings.WriteList(text, {text, ""});
        }
    }
    OXInitFile settings;
    EXPECT_EQ(settings.SubsectionNames(), texts);
    for (const QString& text : texts) {
        ASSERT_TRUE(settings.SelectSection(text.toUpper()));
        EXPECT_EQ(settings.ReadString(text.toUpper()), text);
        EXPECT_THAT(settings.ReadList(text), ElementsAre(text, ""));
    }
    EXPECT_FALSE(QFile::permissions(OXInitFile::SettingsFileName()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(OXInitFile, NestedCursorsKeepEachOthersChangesAndAbandonDropsItsOwn)
{
    {
        OXInitFile outer;
        outer.CreateSection("View");
        outer.WriteShort("X", -4);
        outer.WriteRecord("Font", {"Sans", 700, 0.25});
        // Writes to the same section while outer is still open; what both wrote must end up there.
        EXPECT_OK(WriteSettingString("View", "Title", "Mine"));

        OXInitFile abandoned;
        abandoned.DeleteSection("View");
        abandoned.Abandon();
    }
    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection("View"));
    EXPECT_EQ(settings.ReadShort("X"), -4);
    EXPECT_EQ(settings.ReadString("Title"), "Mine");
    EXPECT_EQ(settings.ReadShort("Title"), std::nullopt);
    EXPECT_THAT(settings.ReadList("Font"), ElementsAre("Sans", "700", "0.25"));

    EXPECT_FALSE(settings.SelectSection("Missing"));
    // The failed selection leaves no section selected, so X is not read from View.
    EXPECT_EQ(settings.ReadShort("X"), std::nullopt);
}

TEST(OXInitFile, ReadsAHandWrittenFile)
{
    // The byte E9 is not valid UTF-8 here and has to be read as é, while the backslash with its n
    // and the %25 stay as they stand.
    ASSERT_OK(WriteFile(TestPath("tips.ini"), "; a=comment\r\n[ Tips ]\r\nnoise\r\n1 = One\\nTwo, 50%25 caf\xE9\r\n"));
    OXInitFile tips(TestPath("tips.ini"));
    ASSERT_TRUE(tips.SelectSection("tips"));
    EXPECT_THAT(tips.KeyNames(), ElementsAre("1"));
    EXPECT_EQ(tips.ReadString("1"), "One\\nTwo, 50%25 café");
    EXPECT_EQ(OXInitFile(TestPath("none.ini")).Status(), Result::FileNotFound);
}

TEST(OXInitFile, SkipsAHeadingOfMoreLevelsThanAnySectionHas)
{
    QStringList levels;
    for (int level = 1; level <= 16; ++level)
        levels << QStringLiteral("L%1").arg(level);
    const QByteArray deepest = levels.join(u'/').toLatin1();
    const QByteArray tooDeep = QByteArray("x/").repeated(1000);
    // Sixteen levels are read and a thousand are not: the heading too deep is skipped, and reading
    // goes on at the next heading.
    ASSERT_OK(WriteFile(TestPath("deep.ini"),
                        "[A]\nkey=1\n[" + tooDeep + "]\nlost=1\n[" + deepest + "]\nkept=2\n[B]\nother=3\n"));

    OXInitFile settings(TestPath("deep.ini"));
    EXPECT_THAT(settings.SubsectionNames(), ElementsAre("A", "L1", "B"));
    ASSERT_TRUE(settings.SelectSection("L1"));
    for (const QString& level : levels.mid(1))
        ASSERT_TRUE(settings.SelectSubsection(level));
    EXPECT_EQ(settings.ReadString("kept"), "2");
    ASSERT_TRUE(settings.SelectSection("B"));
    EXPECT_EQ(settings.ReadString("other"), "3");
}

TEST(OXInitFile, CursorsThatCommitOnTwoThreadsAtOnceKeepEachOthersChanges)
{
    // As the daily tips' place is written aside while the main thread may store a window's settings.
    const QString path = TestPath("shared.ini");
    constexpr int Commits = 25;
    const auto commitKeys = [&path](const QString& prefix) {
        for (int key = 0; key < Commits; ++key) {
            // A new cursor for each key, so each commit has to add to what the other thread has
            // stored meanwhile.
            OXInitFile settings(path);
            settings.CreateSection("Keys");
            settings.WriteShort(prefix + QString::number(key), key);
            EXPECT_OK(settings.Commit());
        }
    };
    {
        // A jthread joins at the end of its scope, so both sides have finished before the file is
        // read.
        const std::jthread aside(commitKeys, "Aside");
        commitKeys("Main");
    }
    OXInitFile settings(path);
    ASSERT_TRUE(settings.SelectSection("Keys"));
    for (const QString prefix : {"Aside", "Main"}) {
        for (int key = 0; key < Commits; ++key)
            EXPECT_EQ(settings.ReadShort(prefix + QString::number(key)), key) << qPrintable(prefix) << key;
    }
}
