// The steps that the scenarios of import and export share.
#pragma once

#include "support/StoredEntries.h"
#include "support/app/AppTest.h"

class ExchangeScenario : public AppTest {
protected:
    /// Exports all entries to `file`, unless `choose` makes other choices. The run ends with a message that holds
    /// `outcome`; none is expected when that is empty.
    void Export(const QString& format, const DialogScript::Step& choose = {},
                const QString& outcome = "were exported to " + TestPath("entries.exp"))
    {
        script.ExpectDialog("Export", [&](QDialog& dialog) {
            Choose(dialog, "formats", format);
            Click(dialog, "all");
            Type(dialog, "file", file);
            SavePicture(dialog, "export-" + format.section(u'/', 0, 0).toLower());
            if (choose)
                choose(dialog);
            if (!outcome.isEmpty())
                script.ExpectMessage(outcome);
            Click(dialog, "ok");
        });
        Trigger(Command::Export);
    }

    /// `expect` says what will be asked on the way, and `outcome` what the message at the end holds.
    void ImportNative(const std::function<void()>& expect = {}, Command command = Command::ImportNative,
                      const QString& outcome = "were added")
    {
        script.ExpectDialog("Import", [&](QDialog& dialog) {
            script.ExpectFileDialog(file);
            Click(dialog, "browse");
            SavePicture(dialog, "import-native");
            if (expect)
                expect();
            if (!outcome.isEmpty())
                script.ExpectMessage(outcome);
            Click(dialog, "ok");
        });
        Trigger(command);
    }

    const QString file = TestPath("entries.exp");
};
