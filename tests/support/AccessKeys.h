// The access keys (Alt and a letter) of a window's controls.
#pragma once

#include <QMap>
#include <QStringList>

class QWidget;

/// The access keys that more than one visible control of the window answers to, each with the texts of
/// those controls. Buttons, check boxes, radio buttons, group boxes and labels with a buddy count.
QMap<QString, QStringList> SharedAccessKeys(const QWidget& window);
