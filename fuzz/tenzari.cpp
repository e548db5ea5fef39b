// The four files of a Tenzari database: any bytes are converted into entries or refused.
#include "database/translate/tenzari/TenzariConversion.h"
#include "os/Files.h"
#include "support/Fuzzer.h"
#include "support/OldBytes.h"

#include <QDir>

namespace {

// The order is that of the parts: Input joins definition, index, details and texts, and FuzzOne
// writes part 0 to the first extension, part 1 to the second and so on.
constexpr const char* Extensions[] = {".def", ".inn", ".inf", ".txt"};

/// Each item gives its flags, its details and its text.
class TenzariSeed {
public:
    TenzariSeed& Add(int flags, const OldBytes& detail, const QByteArray& text)
    {
        // Texts are stored in units of 16 bytes, with one more than the whole units that the text
        // fills: 10 bytes take 1 unit, 16 bytes take 2.
        const int units = text.size() / 16 + 1;
        OldBytes item(22);
        // Both positions are taken from the current sizes, so this must run before the appends
        // below. After "a schedule", which takes 1 unit, the text of the next item starts at unit
        // 1.
        item.Word(0, -20).Byte(2, flags).Long(6, m_details.bytes.size() + 2).Long(10, m_texts.bytes.size() / 16);
        item.Word(14, units);
        m_index.Append(item).Append(OldBytes(6).Word(0, 4));
        m_details.Append(detail);
        m_texts.Append(OldBytes(units * 16).Put(0, text));
        return *this;
    }

    QByteArray Input() const
    {
        const OldBytes definition = OldBytes(2278).Word(28, 1).Word(30, 1).Put(498, "Sales    ").Put(1074, "Robin");
        return JoinParts({definition.bytes, m_index.bytes, m_details.bytes, m_texts.bytes});
    }

private:
    OldBytes m_index{36};
    OldBytes m_details;
    OldBytes m_texts;
};

} // namespace

std::vector<QByteArray> Seeds()
{
    const QByteArray address = OldBytes().Word(0, 13).Counted(2, "Ann").bytes + "Leeds\a\a\a\anote";
    const OldBytes details = OldBytes(42).Byte(18, 2).Byte(20, 40).Long(22, 44).Word(42, -10).Long(50, 2);
    return {TenzariSeed().Add(1, details, address).Input(),
            TenzariSeed().Add(0, OldBytes(42).Byte(18, 1), "a schedule").Add(2, details, "a task").Input()};
}

void FuzzOne(const QByteArray& input)
{
    // SplitParts fills up with empty parts, so there is one for each extension even if the input
    // has no separator; the missing files are then written empty.
    const QByteArrayList parts = SplitParts(input, std::size(Extensions));
    const QString directory = FuzzPath("tenzari");
    // Clearing the directory keeps files from an earlier input out of this conversion.
    QDir(directory).removeRecursively();
    QDir().mkpath(directory);
    for (std::size_t file = 0; file < std::size(Extensions); ++file) {
        if (WriteFile(directory + "/t" + Extensions[file], parts[qsizetype(file)]) != Result::Ok)
            FuzzFailure("an input file cannot be written");
    }
    (void)ConvertTenzariDatabase(FuzzDatabase(), directory + "/t", NoFeedback());
}
