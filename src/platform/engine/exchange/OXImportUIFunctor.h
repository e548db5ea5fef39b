// The questions that an import asks, and what it has to tell afterwards.
#pragma once

#include <QStringList>

class OXEntry;

enum class ReconcileAnswer { Cancel, Incoming, Existing, Both };
enum class UnknownUserChoice { Add, AssignToCurrentUser, Skip };

/// No transaction is open while a question is asked.
class OXImportUIFunctor {
public:
    virtual ~OXImportUIFunctor() = default;

    virtual ReconcileAnswer Reconcile(const OXEntry& existing, const OXEntry& incoming,
                                      const QStringList& differences) = 0;
    virtual UnknownUserChoice AskUnknownUser(const QString& name, bool mayAdd) = 0;
};

/// What an import could not take in although the user wanted it.
struct ImportOmissions {
    /// Entries that are in use, or that the user has no right to write.
    int refused = 0;
    /// Records of a text file that are of another type, or have nothing in their mapped columns.
    int unusable = 0;
    int shortenedNotes = 0;
    QStringList lostNames;
};

/// The entries of a file that the database held already.
struct ImportMatches {
    /// The same as the entry there, or different only in what the user does not see.
    int unchanged = 0;
    /// Different, and left as they were there by the user's answer.
    int kept = 0;
    /// Different, and put in place of the entry there by the user's answer.
    int replaced = 0;

    bool operator==(const ImportMatches&) const = default;
};
