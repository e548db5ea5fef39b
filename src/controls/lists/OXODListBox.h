// The list of pages or styles at the side of a dialog: each item is a picture above its caption.
#pragma once

#include <QListWidget>

/// It is as wide as its longest caption, and asks for the height of its first few items.
class OXODListBox : public QListWidget {
public:
    explicit OXODListBox(QWidget* parent = nullptr);

    QListWidgetItem* AddItemWithBitmap(const QString& text, const QString& iconName);

    QSize sizeHint() const override;
};
