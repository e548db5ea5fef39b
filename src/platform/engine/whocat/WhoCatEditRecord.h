// Describes an assignee, user, resource or category, or a group of them, that is to be added or modified.
#pragma once

#include "engine/values/WhoCatKind.h"

#include <QString>

#include <optional>

/// What has no value stays as it is.
struct WhoCatEditRecord {
    WhoCatKind kind;
    QString name;
    QString description = {};
    /// For a new shared assignee: a user or user group, not a resource.
    bool isUser = false;
    /// A name's groups, or a group's members.
    std::optional<WhoCatBitSet> membership = {};
    /// These two are for a user. An empty password clears it.
    std::optional<QString> password = {};
    std::optional<QString> mailName = {};

    bool IsUserRecord() const { return isUser && kind == SharedAssigneeNames; }
};
