// The steps that the scenarios of import and export share.
#pragma once

#include "support/StoredEntries.h"
#include "support/app/AppTest.h"

class ExchangeScenario : public AppTest {
protected:
    /// Exports all entries to `file`, unless `choose` makes other choices.
    void Export(const QString& format, const DialogScript::Step& choose = {})
    {
        script.ExpectDialog("Export", [&](QDialog& dialog) {
            Choose(dialog, "formats", format);
            Click(dialog, "all");
            Type(dialog, "file", file);
            SavePicture(dialog, "export-" + format.section(u'/', 0, 0).toLower());
            if (choose)
                choose(dialog);
            Click(dialog, "ok");
        });
        Trigger(Command::Export);
    }

    /// `expect` says what will be asked on the way.
    void ImportNative(const std::function<void()>& expect = {}, Command command = Command::ImportNative)
    {
        script.ExpectDialog("Import", [&](QDialog& dialog) {
            script.ExpectFileDialog(file);
            Click(dialog, "browse");
            SavePicture(dialog, "import-native");
            if (expect)
                expect();
            Click(dialog, "ok");
        });
        Trigger(command);
    }

    const QString file = TestPath("entries.exp");
};
