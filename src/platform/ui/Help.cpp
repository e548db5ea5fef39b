/*
 * One viewer serves all calls: RaiseViewer reuses it, or replaces it when the active modal dialog
 * is no longer its parent. Contexts are stored on widgets as a dynamic property.
 */
#include "ui/Help.h"

#include "ui/HelpViewer.h"

#include <QApplication>
#include <QPointer>

namespace {

constexpr char ContextProperty[] = "helpContext";

QPointer<HelpViewer> openViewer;

HelpViewer& RaiseViewer()
{
    // A modal dialog blocks every window but its own children, so the viewer must become one of those.
    QWidget* owner = QApplication::activeModalWidget();
    if (openViewer && openViewer->parentWidget() != owner)
        CloseHelp();
    if (!openViewer)
        openViewer = new HelpViewer(owner);
    openViewer->show();
    openViewer->raise();
    openViewer->activateWindow();
    return *openViewer;
}

} // namespace

void SetHelpContext(QWidget* widget, HelpContext context)
{
    widget->setProperty(ContextProperty, static_cast<int>(context));
}

HelpContext HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // Unset and None both read as 0, so the search goes on to the parent.
        if (const int context = widget->property(ContextProperty).toInt())
            return HelpContext{context};
    }
    return help::None;
}

void ShowHelp(HelpContext context)
{
    RaiseViewer().ShowTopic(context);
}

void ShowHelpIndex()
{
    ShowHelp(help::Contents);
}

void ShowHelpSearch()
{
    RaiseViewer().StartSearch();
}

void CloseHelp()
{
    if (openViewer)
        openViewer->close();
    // A viewer that deletes itself on closing does so only later, so the pointer is cleared here
    // for RaiseViewer to make a new one at once.
    openViewer.clear();
}
