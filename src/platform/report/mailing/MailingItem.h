// One address as it goes on an envelope, a label or a card.
#pragma once

#include <QRectF>
#include <QStringList>

class ReportFont;
class ReportPage;

struct MailingItem {
    QStringList lines;
    /// For the bar code; empty for none.
    QString zip;
    /// On a rotary card, a second column.
    QStringList phones;
};

/// In that font, with its bar code.
qreal HeightOf(const MailingItem& item, const ReportFont& font);

/// Prints from the top left corner of the box, in smaller type where the item would not fit otherwise.
void PrintMailingItem(ReportPage& page, QRectF box, const MailingItem& item, const ReportFont& font);
