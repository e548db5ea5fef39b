// Help contexts, and the ways into the help viewer.
#pragma once

class QWidget;

/// The number of a help topic. Each folder names its own in `namespace help`.
enum class HelpContext : int {};

namespace help {
inline constexpr HelpContext None{0};
inline constexpr HelpContext Contents{1};
} // namespace help

void SetHelpContext(QWidget* widget, HelpContext context);
/// The context of the widget, or of the nearest one around it that has one.
HelpContext HelpContextOf(const QWidget* widget);

/// Shows the topic, or the contents when there is no such topic.
void ShowHelp(HelpContext context);
void ShowHelpIndex();
void ShowHelpSearch();
void CloseHelp();
