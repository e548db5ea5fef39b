// Databases of the organizer's earlier versions. They are recognised, but their contents cannot be read.
#pragma once

#include <QString>

class QWidget;

enum class EarlierVersion { AddressBook, Organizer10, Organizer20 };

/// Asks for a database of that version, proposing `path`, and tells the user why the chosen one cannot be copied.
void RunTranslationPrompt(EarlierVersion version, QWidget* parent, const QString& path = {});

/// For a file that did not open as one of ours: says what it is, and offers the prompt for an earlier version.
void OfferOlderDatabaseCopy(QWidget* parent, const QString& path);
