// The help topics compiled into the program: found by context, by title, or by words.
#pragma once

#include "ui/Help.h"

#include <QList>
#include <QString>

struct HelpTopic {
    QList<HelpContext> contexts;
    QString title;
    QString keywords;
    QString html;
};

class HelpTopics {
public:
    /// Reads the topics on first use.
    static const HelpTopics& Instance();

    /// In the order of their titles.
    const QList<HelpTopic>& All() const { return m_topics; }
    const HelpTopic* Find(HelpContext context) const;
    /// The topics that hold every word; those that have them in title or keywords come first.
    QList<const HelpTopic*> Search(const QString& words) const;

private:
    HelpTopics();

    QList<HelpTopic> m_topics;
};
