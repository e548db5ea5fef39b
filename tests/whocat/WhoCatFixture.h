// A shell on a network database with a few users, resources and categories, and the supervisor logged in.
#pragma once

#include "shell/Shell.h"
#include "support/DialogScript.h"
#include "support/ListClicks.h"
#include "support/TestUsers.h"
#include "support/Widgets.h"
#include "ui/Theme.h"

using testing::ElementsAre;
using testing::IsEmpty;

class WhoCatFixture : public testing::Test {
protected:
    WhoCatFixture()
    {
        Theme::Apply();
        shell.SetDatabase(&db);
    }

    /// Makes the dialogs work for another user, while the supervisor stays logged in.
    OXDatabase& WorkAs(const QString& name)
    {
        otherLogin = std::make_unique<TestDatabase>(db.Path(), name);
        shell.SetDatabase(otherLogin.get());
        return *otherLogin;
    }

    static bool IsEnabled(const QWidget& dialog, const QString& name) { return Find(dialog, name).isEnabled(); }

    TestDatabase db{DatabaseKind::Network};
    std::unique_ptr<TestDatabase> otherLogin;
    Shell shell;
    DialogScript script;

    const int ann = AddUser(db, "Ann");
    const int bob = AddUser(db, "Bob");
    const OXWhoCatItem room = AddWhoCat(db, {SharedAssigneeNames, "Room 1", "Ground floor, twelve seats"});
    const OXWhoCatItem team =
        AddWhoCat(db, {SharedAssigneeGroups, "Team", "", true, WhoCatBitSet::OfUser(ann) | WhoCatBitSet::OfUser(bob)});
    const OXWhoCatItem sport = AddWhoCat(db, {PersonalCategories, "Sport", "Training and matches"});
    const OXWhoCatItem sales = AddWhoCat(db, {SharedCategories, "Sales"});
    const OXWhoCatItem smiles = AddWhoCat(db, {SharedCategories, "Smiles"});
};
