/*
 * Checks reading and writing of profile files and of plain files, including the results that
 * failures give.
 */
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "support/TestEnvironment.h"

TEST(ProfileFile, WritingKeepsWhatAPersonWroteAndIgnoresCase)
{
    const ProfileFile profile = ProfileFile::System();
    ASSERT_OK(WriteFile(profile.Path(), "; mine\n[intl]\nSCURRENCY = a=b\r\n[Mail]\nMAPI=x\n"));
    // The value starts after the first equals sign and loses the blanks and the carriage return
    // around it.
    EXPECT_EQ(profile.ReadString("Intl", "sCurrency"), "a=b");
    EXPECT_EQ(profile.ReadString("Mail", "sCurrency", "none"), "none");
    // "x" is not a number, so the default is returned.
    EXPECT_EQ(profile.ReadInt("Mail", "MAPI", 7), 7);

    ASSERT_OK(profile.WriteString("Intl", "sCurrency", "€"));
    ASSERT_OK(profile.WriteString("Mail", "SMI", "1"));
    ASSERT_OK(profile.WriteString("Paths", "Exe", "/bin"));
    // A line break in a value would start a new section in the file, so it is refused and the
    // earlier value stays.
    EXPECT_EQ(profile.WriteString("Paths", "Exe", "a\n[Mail]"), Result::InvalidArgument);
    // A replaced key takes the caller's spelling, a new key goes right below its section's header,
    // and a new section goes to the end.
    EXPECT_EQ(*ReadFile(profile.Path()), "; mine\n[intl]\nsCurrency=€\n[Mail]\nSMI=1\nMAPI=x\n[Paths]\nExe=/bin\n");
}

TEST(Files, FailuresAreNamedAndPrivateFilesArePrivate)
{
    EXPECT_EQ(ReadFile(TestPath("missing")).Status(), Result::FileNotFound);
    EXPECT_EQ(WriteFile(TestPath("missing/file"), "x"), Result::FileNotFound);

    ASSERT_OK(WriteFile(TestPath("Secret.TXT"), "x", FileAccess::OwnerOnly));
    const QString found = FindFileIgnoringCase(TestPath("secret.txt"));
    EXPECT_EQ(found, TestPath("Secret.TXT"));
    EXPECT_FALSE(QFile::permissions(found).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}
