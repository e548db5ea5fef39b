/*
 * Builds the entries of an Add menu from one of two fixed tables, one for single-user and one for
 * network databases. Entries of the other family, and those the current user has no right to add,
 * are left out.
 */
#include "whocat/items/AddChoices.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

namespace {

using enum WhoCatFamily;
using enum WhoCatPart;

struct Addable {
    WhoCatKind kind;
    const char* menuText;
    // Users and resources are of the same kind, so this flag alone tells them apart.
    bool isUser = false;
};

// A menu shows one family only, so an access key has to be unique just within its family; G serves
// both here.
const std::vector<Addable> SingleUserKinds = {
    {{Assignees, PersonalNames}, "&Assignee"},
    {{Assignees, PersonalGroups}, "Assignee &Group"},
    {{Categories, PersonalNames}, "&Category"},
    {{Categories, PersonalGroups}, "Category &Group"},
};

const std::vector<Addable> NetworkKinds = {
    {{Assignees, PersonalNames}, "Personal &Assignee"},
    {{Assignees, PersonalGroups}, "Personal Assignee &Group"},
    {{Assignees, SharedNames}, "&Resource"},
    {{Assignees, SharedGroups}, "Resource Grou&p"},
    {{Assignees, SharedNames}, "&User", true},
    {{Assignees, SharedGroups}, "User Gr&oup", true},
    {{Categories, PersonalNames}, "Personal &Category"},
    {{Categories, PersonalGroups}, "Personal Category &Group"},
    {{Categories, SharedNames}, "&Shared Category"},
    {{Categories, SharedGroups}, "Shared Category G&roup"},
};

bool IsOffered(const OXDatabase& database, WhoCatKind kind)
{
    // Personal items need no right. Shared categories depend on the right for that kind, resources
    // and users on the right to manage users.
    if (kind.IsPersonal())
        return true;
    return kind.IsCategory() ? database.WhoCat().MayAddModify(kind) : database.Users().MayManageUsers();
}

} // namespace

std::vector<AddChoice> AddChoices(const OXDatabase& database, WhoCatFamily family)
{
    std::vector<AddChoice> choices;
    for (const auto& [kind, menuText, isUser] : database.IsNetwork() ? NetworkKinds : SingleUserKinds) {
        if (kind.family != family || !IsOffered(database, kind))
            continue;
        const QString caption = "Add " + QString(menuText).remove('&');
        // The empty name matters: WhocatAddModDialog::Run adds a record that has a name without
        // asking first.
        choices.push_back({menuText, caption, {.kind = kind, .name = {}, .isUser = isUser}});
    }
    return choices;
}
