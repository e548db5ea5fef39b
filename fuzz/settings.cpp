// Settings files, which people and other programs edit by hand: the user's settings store, which the preferences
// read, and the small INI files. Whatever a file holds, it is read, and a change written into it reads back.
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "support/Fuzzer.h"
#include "ui/KVPreferences.h"

namespace {

// A failed write ends the run, because the readers would otherwise be checked against a file left
// by an earlier input.
void WriteInput(const QString& path, const QByteArray& input)
{
    if (WriteFile(path, input) != Result::Ok)
        FuzzFailure("the input cannot be written");
}

/// Reads every section, key and list, to the depth that the file has.
void ReadEverything(OXInitFile& settings, int depth)
{
    // The root counts as depth 0, so depths 0 to 4 are read, and sub-sections below them are
    // listed by nobody. The limit bounds the recursion, whatever nesting the input holds.
    constexpr int DeepestLevel = 4;
    for (const QString& key : settings.KeyNames()) {
        // Listing and lookup have to agree on which keys exist. The typed reads below are made
        // only to run their parsers: arbitrary text need not be a number or a flag, so their
        // results are dropped.
        if (!settings.ReadString(key))
            FuzzFailure("a key that is listed cannot be read");
        (void)settings.ReadBool(key);
        (void)settings.ReadShort(key);
    }
    (void)settings.ListItems();
    if (depth == DeepestLevel)
        return;
    for (const QString& name : settings.SubsectionNames()) {
        // Selecting moves the one shared position in `settings`. Each successful selection is
        // paired with SelectParent after the recursive call, so the next name in the list is
        // looked up in the section it was listed for. The return at the deepest level comes before
        // any selection and so keeps the pairs balanced.
        if (!settings.SelectSubsection(name))
            FuzzFailure("a sub-section that is listed cannot be selected");
        ReadEverything(settings, depth + 1);
        settings.SelectParent();
    }
}

void FuzzSettingsStore(const QByteArray& input)
{
    const QString path = FuzzPath("input.kvs");
    WriteInput(path, input);
    const SettingsSection parsed = SettingsSection::Parse(QString::fromUtf8(input));
    // The text of the first parse is compared with the text of the second, not with the input:
    // writing may change the form of what was typed, but writing a second time must change nothing
    // more.
    if (SettingsSection::Parse(parsed.ToText()).ToText() != parsed.ToText())
        FuzzFailure("settings do not read back as they were written");

    OXInitFile settings(path);
    ReadEverything(settings, 0);
    settings.CreateSection("Fuzz");
    settings.WriteString("Written", "value");
    if (settings.Commit() != Result::Ok)
        FuzzFailure("a change cannot be stored");
    // A separate object, made after Commit, does the checking, so the value has to come back
    // through the stored file and not from what `settings` still holds.
    OXInitFile again(path);
    if (!again.SelectSection("Fuzz") || again.ReadString("Written") != "value")
        FuzzFailure("a stored change does not read back");

    // The untouched input goes in here, not the file with the added section, so the preferences
    // meet the same bytes as the parser above.
    WriteInput(OXInitFile::SettingsFileName(), input);
    ReloadPreferences();
}

void FuzzProfile(const QByteArray& input)
{
    const ProfileFile profile(FuzzPath("input.ini"));
    // The reads come before the write, so they see the input as it arrived. The input may already
    // hold the section and key that are written next; the new value must still be the one read
    // back.
    WriteInput(profile.Path(), input);
    (void)profile.ReadString("Mail", "Server");
    (void)profile.ReadInt("intl", "iCurrency", 0);
    if (profile.WriteString("Fuzz", "Written", "value") != Result::Ok)
        FuzzFailure("a profile key cannot be written");
    if (profile.ReadString("Fuzz", "Written") != "value")
        FuzzFailure("a written profile key does not read back");
}

} // namespace

std::vector<QByteArray> Seeds()
{
    const QString path = FuzzPath("seed.kvs");
    {
        // The inner block ends the life of `settings` before the file is read back as a seed.
        OXInitFile settings(path);
        settings.CreateSection("Preferences");
        settings.WriteBool("Clock24", true);
        settings.WriteShort("FirstDay", 1);
        settings.WriteString("Currency", "$");
        settings.CreateSubsection("Views");
        settings.AppendListItem("Daily");
        settings.WriteRecord("Columns", {"Text", 120, 1.5});
        if (settings.Commit() != Result::Ok)
            FuzzFailure("the seed settings cannot be written");
    }
    const ProfileFile profile(FuzzPath("seed.ini"));
    if (profile.WriteString("intl", "sCurrency", "$") != Result::Ok ||
        profile.WriteString("Mail", "Server", "mail.example.org") != Result::Ok)
        FuzzFailure("the seed profile cannot be written");
    // The third seed is typed by hand for forms that the writers above do not show: an item
    // without a key, a section path with a slash, and spaces around a value.
    return {ReadFile(path).ValueOr({}), ReadFile(profile.Path()).ValueOr({}),
            QByteArray("[A]\nkey=1\n=item\n[A/B]\nother= two \n")};
}

void FuzzOne(const QByteArray& input)
{
    // Both readers get the whole input, so a seed made for one format also serves as a malformed
    // file for the other.
    FuzzSettingsStore(input);
    FuzzProfile(input);
}
