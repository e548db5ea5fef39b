/*
 * Converts between chosen address fields and the bracketed codes that stand for them in a letter.
 * Writing and reading both go through the table of codes and form the brackets in one place, so
 * the codes that one writes the other finds again.
 */
#include "controls/editor/MergeCodes.h"

#include <algorithm>

namespace {

QString Bracketed(const MergeCode& code)
{
    return QString("[%1]").arg(code.name);
}

// The closing bracket is part of the comparison, so "[Title page]" does not pass for the code
// "[Title]".
const MergeCode* CodeAtStartOf(QStringView text)
{
    if (!text.startsWith(u'['))
        return nullptr;
    const auto code = std::find_if(MergeCodes.begin(), MergeCodes.end(), [text](const MergeCode& candidate) {
        return text.startsWith(Bracketed(candidate), Qt::CaseInsensitive);
    });
    return code == MergeCodes.end() ? nullptr : &*code;
}

} // namespace

QString WriteMergeCodes(const std::set<MergeField>& fields)
{
    QString block;
    int line = 0;
    for (const MergeCode& code : MergeCodes) {
        if (!fields.contains(code.field))
            continue;
        // Codes follow the order of the table. Those of one line are joined by the later one's
        // separator, as in "[City], [State]"; skipped lines leave no gap, so Title and then
        // Address1 are one break apart.
        if (!block.isEmpty())
            block += code.line == line ? code.separator : "\n";
        // A nickname is quoted only beside a first name: [First Name] "[Nickname]".
        const bool quoted = code.field == MergeField::Nickname && fields.contains(MergeField::FirstName);
        block += quoted ? '"' + Bracketed(code) + '"' : Bracketed(code);
        line = code.line;
    }
    return block;
}

QString ExpandMergeCodes(QStringView letter, const std::function<QString(MergeField)>& value)
{
    QString merged;
    while (!letter.isEmpty()) {
        if (const MergeCode* code = CodeAtStartOf(letter)) {
            merged += value(code->field);
            letter = letter.sliced(Bracketed(*code).size());
        } else {
            merged += letter.front();
            letter = letter.sliced(1);
        }
    }
    return merged;
}
