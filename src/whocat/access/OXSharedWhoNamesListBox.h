// A list from which one user of the database is chosen.
#pragma once

#include "engine/values/WhoCatBitSet.h"

#include <QListWidget>

#include <optional>

class QDialog;

class OXSharedWhoNamesListBox : public QListWidget {
public:
    /// It is named "list". A double click on a user accepts `dialog`.
    OXSharedWhoNamesListBox(QDialog& dialog, const WhoCatBitSet& users, std::optional<int> chosen = {});

    std::optional<int> ChosenUser() const;
};

/// The users of the open database, without these.
WhoCatBitSet UsersBut(std::initializer_list<int> excluded);
