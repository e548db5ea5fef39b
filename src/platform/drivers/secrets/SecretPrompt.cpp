#include "drivers/secrets/SecretPrompt.h"

#include "drivers/secrets/SecretService.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

SecretPrompt::SecretPrompt(QDBusConnection bus, QDBusObjectPath path)
    : m_bus(std::move(bus))
    , m_path(std::move(path))
{
}

bool SecretPrompt::Run()
{
    using namespace secrets;
    if (!m_bus.connect(ServiceName, m_path.path(), PromptInterface, "Completed", this,
                       SLOT(OnCompleted(bool, QDBusVariant))))
        return false;
    const QDBusServiceWatcher watcher(ServiceName, m_bus, QDBusServiceWatcher::WatchForUnregistration);
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, this, &SecretPrompt::OnStoreGone);

    QDBusMessage prompt = QDBusMessage::createMethodCall(ServiceName, m_path.path(), PromptInterface, "Prompt");
    // No window of ours to stand over: the store places its question itself.
    prompt.setArguments({QString()});
    const QDBusMessage reply = m_bus.call(prompt);
    if (reply.type() == QDBusMessage::ReplyMessage)
        m_loop.exec();
    m_bus.disconnect(ServiceName, m_path.path(), PromptInterface, "Completed", this,
                     SLOT(OnCompleted(bool, QDBusVariant)));
    return reply.type() == QDBusMessage::ReplyMessage && !m_dismissed;
}

void SecretPrompt::OnCompleted(bool dismissed, const QDBusVariant&)
{
    m_dismissed = dismissed;
    m_loop.quit();
}

void SecretPrompt::OnStoreGone()
{
    m_loop.quit();
}
