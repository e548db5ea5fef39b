// The launcher: a floating bar with a button for each program that the user has added, and a trash can.
#pragma once

#include "comm/launcher/KVAppMgr.h"

#include <QWidget>

class KVAppButton;
class QBoxLayout;
class QToolButton;

class KVLaunchWindow : public QWidget {
    Q_OBJECT

public:
    /// It deletes itself when it is closed.
    explicit KVLaunchWindow(QWidget* owner);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddMenuItem(const QString& text, void (KVLaunchWindow::*action)());
    void AddApplications();
    /// False when the launcher is full.
    bool AddApplication(int position, const QString& commandLine);
    void RemoveApplication(int index);
    void ChangeOrientation();
    void StartApplication(int index);
    void MoveOrDelete(int index, QPoint screenPoint);
    void StoreAndShowApplications();
    void LayOut();

    KVAppMgr m_applications;
    QBoxLayout* m_bar;
    QList<KVAppButton*> m_buttons;
    QToolButton* m_trash;
};
