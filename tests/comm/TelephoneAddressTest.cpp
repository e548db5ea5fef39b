/*
 * Checks the addresses made from a number, either tel: for the desktop's telephone or sip: for a
 * named server. Characters with a meaning in an address must arrive encoded, and a server name
 * that could carry more than a host and port is refused.
 */
#include "comm/telephone/components/DesktopTelephone.h"
#include "support/TestEnvironment.h"

namespace {

struct AddressCase {
    const char* number;
    const char* server; ///< Null for a telephone address.
    const char* address;
};

} // namespace

TEST(TelephoneAddress, ANumberIsEncodedSoThatNothingInItCanChangeTheAddress)
{
    // In a tel: address inner spaces become hyphens and outer ones go. In a sip: address spaces,
    // hyphens and dots are removed, so 555-0100 becomes 5550100. In both, a comma becomes %2C and
    // # becomes %23.
    const AddressCase cases[] = {
        {"+44 20 7946 0000", nullptr, "tel:+44-20-7946-0000"},
        {" (503) 555-0100 ", nullptr, "tel:(503)-555-0100"},
        {"9,555#12*3", nullptr, "tel:9%2C555%2312*3"},
        {"555?x=1&y@evil.example/path:1", nullptr, "tel:555%3Fx%3D1%26y%40evil.example%2Fpath%3A1"},
        {"555-0100", "pbx.example.com", "sip:5550100@pbx.example.com"},
        {"9,555#1", "pbx.example.com", "sip:9%2C555%231@pbx.example.com"},
        {"+1 503 555 0100", "10.0.0.7:5060", "sip:+15035550100@10.0.0.7:5060"},
        {"ann@other.example", "pbx.example.com", "sip:ann%40otherexample@pbx.example.com"},
    };
    for (const AddressCase& test : cases) {
        const QUrl address = test.server ? SipAddress(test.number, test.server) : TelAddress(test.number);
        EXPECT_TRUE(address.isValid()) << test.number;
        // FullyEncoded keeps the escapes visible. The default form of toString would decode some
        // of them and hide a difference.
        EXPECT_EQ(address.toString(QUrl::FullyEncoded), test.address) << test.number;
    }
}

TEST(TelephoneAddress, OnlyAPlainHostNameWithAPortIsAServer)
{
    for (const char* server : {"pbx", "pbx.example.com", "pbx-2.example.com:5061", "192.168.1.20"})
        EXPECT_TRUE(IsServerName(server)) << server;
    for (const char* server : {"", "pbx.example.com/path", "user@pbx", "pbx example", "pbx:port", "-pbx", "pbx?x"}) {
        EXPECT_FALSE(IsServerName(server)) << server;
        // SipAddress checks the server itself and answers a refused one with an invalid QUrl.
        EXPECT_FALSE(SipAddress("5550100", server).isValid()) << server;
    }
}
