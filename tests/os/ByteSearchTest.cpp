#include "os/ByteSearch.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

bool NaiveContains(QByteArrayView text, QByteArrayView part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end()) != text.end() || part.isEmpty();
}

TEST(ByteSearch, FindsAPartAtEitherEndAndAcrossTheBlocksAndNeverPastTheText)
{
    const QByteArray words = " alpha beta gamma delta epsilon zeta eta theta iota kappa lambda ";
    struct Case {
        QByteArrayView text;
        QByteArrayView part;
        bool found;
    };
    const Case cases[] = {
        {words, " alpha", true},
        {words, " lambda ", true},
        {words, "a ", true},
        {words, " kappa lambda ", true},
        {words, " lambd ", false},
        {words, " alphabet", false},
        {words, "", true},
        {"", "", true},
        {"", " a", false},
        {"ab", "abc", false},
        {" x ", " x ", true},
        {"x", "x", true},
        {"xy", "y", true},
        {"yx", "xx", false},
        {words, "Alpha", false},
        // The probes of a part match at the text's last place, which the part would run past.
        {QByteArrayView(words).first(words.size() - 1), " lambda ", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ContainsBytes(each.text, each.part), each.found) << each.text.data() << " / " << each.part.data();
}

TEST(ByteSearch, GivesTheSameAnswerAsAComparisonAtEveryPlace)
{
    // Few letters, so that the probes match often and parts are found at every place of texts of every length.
    QRandomGenerator random(7);
    const auto text = [&](int length) {
        QByteArray bytes;
        for (int index = 0; index < length; ++index)
            bytes += " ab\xc3"[random.bounded(4)];
        return bytes;
    };
    for (int round = 0; round < 20000; ++round) {
        const QByteArray haystack = text(random.bounded(70));
        const QByteArray part = text(1 + random.bounded(8));
        ASSERT_EQ(ContainsBytes(haystack, part), NaiveContains(haystack, part))
            << haystack.data() << " / " << part.data();
    }
}

} // namespace
