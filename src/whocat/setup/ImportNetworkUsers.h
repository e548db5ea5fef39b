// Makes users and user groups of the database out of the network's names.
#pragma once

class QWidget;
struct NetworkNames;

/// The users go first. One whose name is taken can be renamed or skipped; cancelling there ends the import.
/// A group that exists keeps its members and gains those of the network's group.
void ImportNetworkUsers(QWidget* parent, const NetworkNames& names);
