/*
 * Holds the quick decoder of an entry's JSON fields to the document decoder: where the quick one
 * accepts a text, both must give the same record, and where it declines, its record must still be
 * as new. ExpectReadAlike carries that rule, and the three tests feed it texts from the encoder,
 * texts written by hand and the stored bodies of a sample database. The decoders are compared with
 * each other, not with the record that was encoded.
 */
#include "engine/entry/EntryFieldsJson.h"
#include "engine/sql/SqlConnection.h"
#include "sample/SampleDatabase.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

/// What the document decoder makes of the text: the record, or nothing when it refuses the text.
std::optional<EntryRecord> ReadAsDocument(QByteArrayView json)
{
    EntryRecord record;
    if (!DecodeEntryFields(json, record))
        return std::nullopt;
    return record;
}

/// The quick decoder reads the text as the document decoder does, or declines it and leaves the fields empty.
void ExpectReadAlike(QByteArrayView json, bool readQuickly)
{
    // Starts as a default record, which is what a declined text is compared with below.
    EntryRecord quick;
    const bool read = DecodeWrittenEntryFields(json, quick);
    EXPECT_EQ(read, readQuickly) << json.data();
    // Goes by what the decoder did, not by readQuickly, so a wrong expectation still gets its
    // fields checked.
    if (!read) {
        EXPECT_EQ(quick, EntryRecord()) << json.data();
        return;
    }
    const std::optional<EntryRecord> document = ReadAsDocument(json);
    ASSERT_TRUE(document) << json.data();
    EXPECT_EQ(quick, *document) << json.data();
}

// Fills scattered slots, such as phones 0 and 5 and email 3, and leaves those between them empty,
// so a decoder that loses count of positions gives a different record. Several numbers are zero,
// negative or at the ends of their range.
EntryRecord AwkwardRecord(const QString& text)
{
    EntryRecord record;
    record.layout = {.count = 3, .tabWidth = 0, .wrapWidth = -40};
    record.title = text;
    record.address.lastName = text;
    record.address.firstName = text + text;
    record.address.work.lines = {text, "", text};
    record.address.work.city = "Denver";
    record.address.home.zip = text;
    record.address.phones[0] = {.countryCode = 44, .areaCode = text, .localNumber = "5550100", .label = text};
    record.address.phones[5] = {.extension = text, .dialCode = KVPhoneField::NoDialCode, .callingCard = -7};
    record.address.emails[3] = {.label = text, .address = text};
    record.address.format = 0;
    record.call = {.name = text, .phone = {.localNumber = text}};
    // The smallest int is written as a subtraction because 2147483648 alone does not fit in an
    // int.
    record.expense = {.location = text, .mileage = 2147483647, .rate = -2147483647 - 1};
    record.timing = {.startedOn = PackedDateTime::FromRaw(0xFFFFFFFFu), .elapsedBase = -1, .timerOff = false};
    record.customFields[11] = text;
    record.attachments = {{.file = text}, {}, {.start = text, .parameters = text}};
    return record;
}

} // namespace

TEST(EntryFieldsJson, WhatTheProgramWritesReadsQuicklyAsTheDocumentReadsIt)
{
    // Some lie at the edges of what is allowed: U+D7FF and U+E000 stand on either side of the
    // surrogates, and characters beyond U+FFFF take two UTF-16 units.
    const QString texts[] = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "line\nbreak\r\ttab\b\f",
        QString::fromUtf16(u"nul \u0000, controls \u0001\u001f and delete \u007f"),
        QString::fromUtf16(u"long s \u017F, Kelvin \u212A, accents \u00E9\u00C5 and a euro \u20AC"),
        QString::fromUtf16(u"beyond the first plane \U0001F600 and \U0010FFFD"),
        QString::fromUtf16(u"\uFFFD replacement, \uFEFF mark, \uD7FF and \uE000"),
    };
    for (const QString& text : texts)
        ExpectReadAlike(EncodeEntryFields(AwkwardRecord(text)), true);
    ExpectReadAlike(EncodeEntryFields(EntryRecord()), true);
}

TEST(EntryFieldsJson, OtherFormsReadQuicklyOnlyWhereTheyReadAlike)
{
    // Each text comes with whether the quick decoder has to accept it. Raw literals keep their
    // backslashes, so the decoder sees an escape there, while the ordinary literals put real bytes
    // or a real tab into the text. Range matters by field: 2147483648, one more than a 32-bit int
    // holds, is declined as a count, yet fifteen nines are accepted for startedOn.
    const std::pair<const char*, bool> cases[] = {
        // Escapes that the program does not write, but that stand plainly for characters.
        {R"({"title":"a\/b\u00E9\u00e9\uD83D\uDE00"})", true},
        {R"({"custom":["a"],"address":{"phones":[],"work":{}}})", true},
        {R"({"attachments":[]})", true},
        {R"({"layout":{"count":0,"tab":-12}})", true},
        // White space, null, fractions, odd numbers and unknown or repeated keys are left to the document decoder.
        {R"( {"title":"a"})", false},
        {R"({"title" : "a"})", false},
        {"{\"title\":\"a\"}\n", false},
        {R"({"title":null})", false},
        {R"({"title":7})", false},
        {R"({"layout":{"count":"7"}})", false},
        {R"({"layout":{"count":1.0}})", false},
        {R"({"layout":{"count":1e2}})", false},
        {R"({"layout":{"count":-0}})", false},
        {R"({"layout":{"count":007}})", false},
        {R"({"layout":{"count":2147483648}})", false},
        {R"({"layout":{"count":1234567890123456}})", false},
        {R"({"layout":{"count":99999999999999999999}})", false},
        {R"({"timing":{"startedOn":-99999999999999999999999999}})", false},
        {R"({"timing":{"startedOn":999999999999999}})", true},
        {R"({"timing":{"off":1}})", false},
        {R"({"title":"a","title":"b"})", false},
        {R"({"address":{"last":"a","last":"b"}})", false},
        {R"({"unknown":1})", false},
        {R"({"ti\u0074le":"a"})", false},
        {R"({"address":{"work":{"lines":["a","b","c","d"]}}})", false},
        {R"({"address":[]})", false},
        // Characters that a reader may take in more than one way.
        {R"({"title":"\uD83D"})", false},
        {R"({"title":"\uDE00"})", false},
        {R"({"title":"\uD83D\u0041"})", false},
        {R"({"title":"\uFFFF"})", false},
        {R"({"title":"\uFDD0"})", false},
        {"{\"title\":\"\xEF\xBF\xBE\"}", false},
        {"{\"title\":\"\xF4\x8F\xBF\xBF\"}", false},
        {"{\"title\":\"tab\tinside\"}", false},
        // Bytes that are not UTF-8: overlong, a surrogate, beyond the last character, cut short, a stray byte.
        {"{\"title\":\"\xC0\xAF\"}", false},
        {"{\"title\":\"\xE0\x80\xAF\"}", false},
        {"{\"title\":\"\xED\xA0\x80\"}", false},
        {"{\"title\":\"\xF4\x90\x80\x80\"}", false},
        {"{\"title\":\"\xC3\"}", false},
        {"{\"title\":\"\x80\"}", false},
        {"{\"title\":\"\xFF\"}", false},
        // What is no JSON object, or not one alone.
        {"", false},
        {"[]", false},
        {"{", false},
        {R"({"title":"a")", false},
        {R"({"title":"a})", false},
        {R"({"title":"a",})", false},
        {R"({"title":"a"}{})", false},
        {R"({"title":"\x"})", false},
        {R"({"title":"\u12"})", false},
    };
    for (const auto& [json, readQuickly] : cases)
        ExpectReadAlike(json, readQuickly);
}

TEST(EntryFieldsJson, EveryRecordOfTheSampleReadsQuicklyAsTheDocumentReadsIt)
{
    TestDatabase db;
    ASSERT_OK(FillSampleDatabase(db, 3000));
    // Counted so that the test cannot pass on an empty table or on text that is all ASCII.
    int records = 0;
    int beyondAscii = 0;
    SqlStatement row = db.Sql().Query("SELECT fields FROM entry_bodies");
    while (row.Next()) {
        const QByteArrayView stored = row.Bytes(0);
        ++records;
        // Adds one for a record, not for a byte: any_of gives true or false, and UTF-8 sets the
        // top bit in each byte of a character beyond ASCII.
        beyondAscii += std::any_of(stored.begin(), stored.end(), [](char byte) { return byte & 0x80; });
        ExpectReadAlike(stored, true);
    }
    // A loop that stopped at a failed step looks like one that ran out of rows, so the status
    // comes before the counts.
    ASSERT_OK(row.Status());
    EXPECT_GE(records, 3000);
    EXPECT_GT(beyondAscii, 10);
}
