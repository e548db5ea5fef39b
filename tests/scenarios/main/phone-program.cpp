// A telephone program on a bus: phone-program ADDRESS SERVICE [RECORD].
// It offers SERVICE with the topics "System" and "CONTROL", as the fax program does, and writes "got COMMAND" for each
// command that the organizer executes there. Each line of its input is an event that it executes on the organizer's
// call-event service; it answers "sent" or "refused". Given a RECORD file, it writes the first command that it gets
// there instead, and ends.
#include "dde/OXDdeClient.h"
#include "dde/OXDdeServer.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <string>
#include <thread>

namespace {

QString recordPath;

class Conversation : public OXConversation {
public:
    bool OnExecute(const QByteArray& command) override
    {
        const QByteArray line = "got " + command.left(command.indexOf('\0'));
        if (recordPath.isEmpty()) {
            std::cout << line.toStdString() << std::endl;
            return true;
        }
        QFile record(recordPath);
        if (record.open(QIODevice::WriteOnly))
            record.write(line);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return true;
    }
};

class TelephoneService : public OXDdeServer {
public:
    TelephoneService(const QString& service, QDBusConnection bus)
        : OXDdeServer(service, {{"System", 0}, {"CONTROL", 1}}, std::move(bus))
    {
    }

protected:
    std::unique_ptr<OXConversation> OnConnectConfirm(int) override { return std::make_unique<Conversation>(); }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    if (argc == 4)
        recordPath = argv[3];
    QDBusConnection bus = QDBusConnection::connectToBus(argv[1], "phone-program");
    TelephoneService service(argv[2], bus);
    if (!service.Register())
        return 1;
    OXDdeClient client(bus);
    std::cout << "ready" << std::endl;
    if (!recordPath.isEmpty())
        return application.exec();

    std::thread input([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QByteArray event = QByteArray::fromStdString(line) + '\0';
            QMetaObject::invokeMethod(&application, [&client, event] {
                const bool sent = client.Execute("KVO_AxxConnect", "System", event);
                std::cout << (sent ? "sent" : "refused") << std::endl;
            });
        }
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit);
    });
    const int status = application.exec();
    input.join();
    return status;
}
