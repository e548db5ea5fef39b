#include "comm/telephone/FaxManager.h"

#include "comm/telephone/PhoneProgram.h"

namespace {

constexpr char Service[] = "FAXMNG";
constexpr char Topic[] = "CONTROL";

bool SendFaxCommand(const QByteArray& command)
{
    PhoneProgram* program = PhoneProgram::Get();
    return program && program->Client().Execute(Service, Topic, command + '\0');
}

} // namespace

bool SendFaxGoIdle()
{
    return SendFaxCommand("GoIdle");
}

bool SendFaxGoActive()
{
    return SendFaxCommand("GoActive");
}
