/*
 * Help pages are read from the program's resources once, sorted by title, and afterwards only
 * looked up. ReadTopic takes the contexts from a file's name, and the title and keywords from its
 * HTML. Find and Search return pointers into the list, which stay valid because the list does not
 * change after the constructor.
 */
#include "ui/HelpTopics.h"

#include "os/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// A file's name begins with the contexts that it serves: "543-544-find-date.html".
QList<HelpContext> ContextsInName(const QString& fileName)
{
    QList<HelpContext> contexts;
    for (const QString& word : fileName.split('-')) {
        // toInt gives 0 for a word such as "find", which ends the list: the example yields 543 and
        // 544.
        const int number = word.toInt();
        if (number == 0)
            break;
        contexts << HelpContext{number};
    }
    return contexts;
}

HelpTopic ReadTopic(const QFileInfo& file)
{
    static const QRegularExpression title("<title>(.*?)</title>");
    static const QRegularExpression keywords(R"re(<meta name="keywords" content="([^"]*)")re");

    const QString html = QString::fromUtf8(ReadFile(file.filePath()).ValueOr({}));
    return {ContextsInName(file.fileName()), title.match(html).captured(1).replace("&amp;", "&"),
            keywords.match(html).captured(1), html};
}

bool HoldsAll(const QString& text, const QStringList& words)
{
    // With no words this is true, so an empty search gives all the topics.
    return std::ranges::all_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

} // namespace

const HelpTopics& HelpTopics::Instance()
{
    static const HelpTopics topics;
    return topics;
}

HelpTopics::HelpTopics()
{
    for (const QFileInfo& file : QDir(":/help").entryInfoList({"*.html"}))
        m_topics << ReadTopic(file);
    std::sort(m_topics.begin(), m_topics.end(),
              [](const HelpTopic& a, const HelpTopic& b) { return a.title.compare(b.title, Qt::CaseInsensitive) < 0; });
}

const HelpTopic* HelpTopics::Find(HelpContext context) const
{
    for (const HelpTopic& topic : m_topics) {
        if (topic.contexts.contains(context))
            return &topic;
    }
    return nullptr;
}

QList<const HelpTopic*> HelpTopics::Search(const QString& words) const
{
    // Tags are taken out so that a search for "table" does not hit the markup.
    static const QRegularExpression tags("<[^>]*>");

    const QStringList wanted = words.split(' ', Qt::SkipEmptyParts);
    QList<const HelpTopic*> byKeyword;
    QList<const HelpTopic*> byText;
    for (const HelpTopic& topic : m_topics) {
        // The blank keeps a word from matching across the end of the title and the start of the
        // keywords.
        if (HoldsAll(topic.title + ' ' + topic.keywords, wanted))
            byKeyword << &topic;
        else if (HoldsAll(QString(topic.html).remove(tags), wanted))
            byText << &topic;
    }
    return byKeyword + byText;
}
