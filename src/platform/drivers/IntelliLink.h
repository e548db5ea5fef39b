// The IntelliLink client: lists the translators of an installation, and starts one. See docs/exchange-formats.md.
#pragma once

#include "os/Result.h"

#include <vector>

struct Translator {
    int id = 0;
    QString name;
    bool exports = true;
    /// The directory of its table.
    QString installation;
};

enum class TranslatorJob { Import, Export };

/// In the order of the table. An installation whose table cannot be read has none.
std::vector<Translator> ListTranslators(const QString& installation);

/// The translator works on the database by itself. Result::Busy while an earlier job is still running.
Result StartTranslator(const Translator& translator, TranslatorJob job, const QString& databasePath);
