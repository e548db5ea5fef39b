// The buttons that the main ribbon can show, and the user's choice among them.
#pragma once

#include "os/Result.h"
#include "shell/MainMenus.h"

#include <array>
#include <optional>

struct MainRibbonButton {
    /// A gap divides buttons of different clusters. The first two make the View group.
    enum class Cluster { Planners, Lists, Entries, Output, Database };

    Command command;
    Cluster cluster;
    bool shownByDefault = false;
    /// An entry dropped on it has the command run on it.
    bool takesDrops = false;
    /// The menu that it drops instead of running its command.
    std::optional<MenuId> menu = {};

    bool OpensView() const { return cluster <= Cluster::Lists; }
};

inline constexpr std::size_t MainRibbonButtonCount = 34;

/// From left to right, which is also the order in which the choice is stored.
const std::array<MainRibbonButton, MainRibbonButtonCount>& MainRibbonButtons();

/// Whether each of MainRibbonButtons is shown.
using MainRibbonLayout = std::array<bool, MainRibbonButtonCount>;

MainRibbonLayout DefaultRibbonLayout();
/// Takes over the choice of an earlier version where there is no newer one.
MainRibbonLayout LoadRibbonLayout();
Result SaveRibbonLayout(const MainRibbonLayout& layout);
