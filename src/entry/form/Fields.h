// What the fields of the entry dialog's forms and pages have in common.
#pragma once

#include "engine/record/EntryChanges.h"
#include "engine/tables/KVAddressLayout.h"
#include "entry/dates/EditMode.h"
#include "os/PackedDateTime.h"

#include <functional>

class EntryDraft;
class OXDateEdit;
class OXEdit;
class OXSmartButton;
class QCheckBox;
class QFontMetrics;
class QLabel;
class QObject;
class QWidget;

namespace text {
inline constexpr char IsInPast[] = "Please note that %1 is in past.";
inline constexpr char PurgeAfter60Days[] = "&Purge After 60 Days";
inline constexpr char DialPhone[] = "Dial the phone";
inline constexpr char DialExtension[] = "Dial the phone extension";
} // namespace text

/// Whether a field of a multiple modify says that every entry keeps its own value.
bool IsPlaceholderText(const EntryDraft& draft, const QString& text);
/// In a multiple modify the user takes a change back by typing "Unchanged" again, so a field with a shorter limit must
/// still take the word.
void LetPlaceholderBeTyped(const EntryDraft& draft, OXEdit& edit);

/// Runs `check` when the user moves on to another control of the dialog. OK checks every field anyway, Cancel needs
/// none, and a look at another window leaves a half-typed text alone.
void CheckOnLeaving(OXEdit& edit, QObject* context, std::function<void()> check);

OXSmartButton* CreateToolButton(const QString& name, const QString& icon, const QString& tip, QObject* context,
                                std::function<void()> action);

/// A date field whose calendar opens on the draft's current date while the field is empty. `picked` may be empty.
OXDateEdit* CreateDateEdit(const QString& name, const EntryDraft& draft, std::function<void()> picked = {});

/// In a multiple modify the box has a third state, in which it starts and which changes nothing.
QCheckBox* CreateFlagBox(const QString& name, const QString& text, const EntryDraft& draft, bool checked);
bool ReadFlagBox(const QCheckBox& box, EntryDraft& draft, EntryChange field);

/// Names the field as the entry's address format does. A field without a name is hidden.
void ShowAddressCaption(const EntryDraft& draft, AddressField field, QLabel& label, QWidget* edit);

/// Leaves the texts selectable, and the buttons that only show or dial something usable.
void MakeFieldsReadOnly(QWidget& parent);

/// The text, or as much of its beginning as fits with "..." after it.
QString FitToWidth(const QString& text, const QFontMetrics& metrics, int width);

/// For the user's own words on a button or in a label with a buddy.
QString WithoutMnemonics(QString text);
