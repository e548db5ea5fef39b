// The translators that are installed for an import or an export, and the user's choice among them.
#pragma once

#include "drivers/IntelliLink.h"

class QListWidget;
class QWidget;

class IntellilinkOptions {
public:
    explicit IntellilinkOptions(TranslatorJob job);

    bool HasTranslators() const { return !m_translators.empty(); }
    /// The list of translators under that label, or else the notice that none is installed. The caller owns the page,
    /// and keeps it for as long as it uses this object.
    QWidget* CreatePage(const QString& label);

    /// Remembers the choice, and hands the open database to that translator. Without a choice it starts nothing.
    void StartChosenTranslator() const;

private:
    void FillTranslatorList() const;
    void StoreTranslatorChoice() const;

    TranslatorJob m_job;
    std::vector<Translator> m_translators;
    QListWidget* m_list = nullptr;
};
