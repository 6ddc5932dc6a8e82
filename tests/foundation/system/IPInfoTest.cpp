/*
 * Tests CIPInfo in three ways. A hand-built linked list of ifaddrs entries checks how
 * CollectAdapters groups addresses by interface name, and a table of resolver texts checks
 * ReadNameServers. Two live tests query the real machine for adapter, DNS, protocol and host-name
 * values and for host resolution. FakeInterfaces owns every name string and sockaddr it links, so
 * the list handed to CollectAdapters stays valid as long as that object lives.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <deque>
#include <string>

#include "foundation/system/IPInfo.h"

namespace
{
// A hand-made interface list as the system hands it out: one item per address, several per interface.
class FakeInterfaces
{
public:
    // Appends one entry and points the previous entry's ifa_next at it. A negative family leaves
    // ifa_addr null. An ipv4 text is parsed into sin_addr only when one is given.
    void Add(const char* name, int family, const char* ipv4 = nullptr)
    {
        // emplace_back on a std::deque leaves existing elements in place, so the ifa_name,
        // ifa_addr and ifa_next pointers already stored in earlier items stay valid.
        Item& item = m_items.emplace_back();
        item.name = name;
        item.address.ss_family = static_cast<sa_family_t>(family);
        if (ipv4)
        {
            auto* in = reinterpret_cast<sockaddr_in*>(&item.address);
            inet_pton(AF_INET, ipv4, &in->sin_addr);
        }
        // ifa_name points into the item's own string, so the caller's name buffer need not outlive
        // the list.
        item.entry.ifa_name = item.name.data();
        item.entry.ifa_addr = family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&item.address);
        if (m_items.size() > 1)
            m_items[m_items.size() - 2].entry.ifa_next = &item.entry;
    }
    // Null for an empty list, the same input CollectAdapters(nullptr) is expected to accept.
    const ifaddrs* List() const { return m_items.empty() ? nullptr : &m_items.front().entry; }

private:
    struct Item
    {
        std::string name;
        sockaddr_storage address{};
        ifaddrs entry{};
    };
    std::deque<Item> m_items;
};
}  // namespace

TEST(IPInfo, AdaptersAreGroupedByInterfaceWithTheirFirstIpv4Address)
{
    FakeInterfaces list;
    list.Add("lo", AF_PACKET);
    list.Add("eth0", AF_INET6);
    list.Add("lo", AF_INET, "127.0.0.1");
    list.Add("eth0", AF_INET, "192.168.1.20");
    list.Add("eth0", AF_INET, "10.0.0.5");
    // tun0 has no address at all and is still expected as an adapter, with 0.0.0.0.
    list.Add("tun0", -1);
    // Far more interfaces than a small fixed buffer would hold.
    for (int i = 0; i < 40; ++i)
    {
        static std::deque<std::string> names;
        names.push_back("veth" + std::to_string(i));
        // The temporary address text only has to live until Add returns, since Add copies the name
        // and parses the address at once.
        list.Add(names.back().c_str(), AF_INET, ("10.1.0." + std::to_string(i)).c_str());
    }

    std::vector<CIPInfo::Adapter> adapters = CIPInfo::CollectAdapters(list.List());
    // Three hand-written interfaces plus 40 veth ones give 43 adapters, so veth39 ends up at index
    // 42.
    ASSERT_EQ(adapters.size(), 43u);
    EXPECT_EQ(adapters[0].name, "lo");
    EXPECT_EQ(adapters[0].address, "127.0.0.1");
    EXPECT_EQ(adapters[1].name, "eth0");
    EXPECT_EQ(adapters[1].address, "192.168.1.20");
    EXPECT_EQ(adapters[2].name, "tun0");
    EXPECT_EQ(adapters[2].address, "0.0.0.0");
    EXPECT_EQ(adapters[42].name, "veth39");
    EXPECT_EQ(adapters[42].address, "10.1.0.39");
    EXPECT_TRUE(CIPInfo::CollectAdapters(nullptr).empty());
}

TEST(IPInfo, NameServersAreReadFromTheResolverConfiguration)
{
    // The cases cover an empty text, a tab separator with an IPv6 entry, a commented-out line,
    // leading blanks with a trailing comment and CRLF, a keyword that only starts with nameserver,
    // and a keyword without an address.
    struct Case
    {
        const char* text;
        std::vector<std::string> servers;
    } cases[] = {
        {"", {}},
        {"nameserver 10.0.0.1\nnameserver\t::1\n", {"10.0.0.1", "::1"}},
        {"# nameserver 1.1.1.1\nsearch lan\n  nameserver 9.9.9.9 # Kommentar\r\n", {"9.9.9.9"}},
        {"nameservers 1.2.3.4\nnameserver\n", {}},
    };
    for (const Case& c : cases)
    {
        CStringArray servers;
        CIPInfo::ReadNameServers(c.text, &servers);
        std::vector<std::string> got;
        for (const CString& s : servers)
            got.push_back(s.str());
        EXPECT_EQ(got, c.servers) << c.text;
    }
}

// Runs on the real machine, so only bounds are checked: an index equal to the count or below zero
// gives an empty text, and lo, when present, has the loopback address.
TEST(IPInfo, LiveValuesStayInRange)
{
    CIPInfo info;
    EXPECT_EQ(info.GetAdapterAddress(info.GetAdapterCount()), "");
    EXPECT_EQ(info.GetAdapterDescription(-1), "");
    for (int i = 0; i < info.GetAdapterCount(); ++i)
    {
        if (info.GetAdapterDescription(i) == "lo")
        {
            EXPECT_EQ(info.GetAdapterAddress(i), "127.0.0.1");
        }
    }
    // The first entry of the DNS list is there even on a machine without DNS.
    ASSERT_GE(info.GetDnsServerCount(), 1);
    EXPECT_EQ(info.GetDnsServer(info.GetDnsServerCount()), "");
    EXPECT_EQ(info.GetProtocolName(info.GetProtocolCount()), "");
    EXPECT_EQ(info.GetWinsockVersion(), 0x0202);
    EXPECT_FALSE(info.GetHostName().IsEmpty());
}

TEST(IPInfo, ResolveHostGivesTheIpv4AddressOrTheNameItself)
{
    CIPInfo info;
    // An IPv4 literal comes back unchanged, and a name under the reserved .invalid domain cannot
    // resolve, so the name itself is returned.
    EXPECT_EQ(info.ResolveHost("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(info.ResolveHost("no-such-host.invalid"), "no-such-host.invalid");
}
