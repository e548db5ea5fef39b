// Print, Print Envelopes and Print Labels, Mail Merge, Paper Handling, and the lists of assignees and categories.
#pragma once

#include "app/commands/Feature.h"
#include "engine/record/EntryType.h"
#include "print/PrintStyle.h"
#include "shell/Services.h"

class PrintCommands : public Feature, public WhoCatPrinting {
public:
    PrintCommands();

    void PrintWhoCatList(QWidget* parent, WhoCatFamily family) override;

private:
    void Print();
    void QuickPrint(PrintStyle style);
    void MailMerge();

    /// The note into which the internal mail merge prints the addresses.
    EntryId m_mergeNote = NoEntry;
};
