// The entry dialog's page of attached files.
#pragma once

#include "engine/record/OXAttachment.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class AttachmentsPage : public QWidget {
    Q_OBJECT

public:
    /// It changes the list in place, which must outlive it.
    AttachmentsPage(OXAttachmentList& attachments, bool readOnly, QWidget* parent = nullptr);

    /// Shows the list again after something else has changed it.
    void ShowAttachments();
    /// Attaches the files that are dropped anywhere on that window, whichever page it shows.
    void AcceptDropsOn(QWidget& window);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    OXAttachment* GetSelectedAttachment() const;
    void ShowSelection();
    void ShowChange(int row);
    void Attach(const QStringList& files);
    void CmAttach();
    void CmDetach();
    void CmLaunch();
    void CmModifyAttachment();

    OXAttachmentList& m_attachments;
    bool m_readOnly;
    QPointer<QWidget> m_dropWindow;
    QListWidget* m_list = nullptr;
    QLabel* m_icon = nullptr;
    QPushButton* m_detach = nullptr;
    QPushButton* m_launch = nullptr;
    QPushButton* m_modify = nullptr;
};
