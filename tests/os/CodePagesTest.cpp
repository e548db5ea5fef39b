/*
 * Checks the conversion to and from Windows-1252, where each character outside the code page
 * becomes one question mark.
 */
#include "os/CodePages.h"
#include "support/TestEnvironment.h"

namespace {

TEST(CodePages, Windows1252TextGoesBothWaysAndWhatItLacksBecomesAQuestionMark)
{
    const QString text = u"Acmé €5 “quoted” Straße ÿ"_qs;
    EXPECT_EQ(FromWindows1252(ToWindows1252(text)), text);
    EXPECT_EQ(ToWindows1252(u"€é"_qs), QByteArray("\x80\xe9"));
    EXPECT_EQ(ToWindows1252(u"日本\uFFFD"_qs), "???");
}

} // namespace
