/*
 * Gathers network facts once, in the CIPInfo constructor, from system sources. Name servers come
 * from /etc/resolv.conf, and protocols are found by opening a probe socket of each kind and
 * closing it at once. The description comes from uname and the adapters from getifaddrs. Getters
 * then read the stored lists by index and return an empty text when the index is out of range. The
 * host name and name resolution are asked of the system on each call.
 */
#include "foundation/system/IPInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "foundation/files/WholeFileText.h"

IMPLEMENT_DYNAMIC(CIPInfo, CObject)

namespace
{
struct ProtocolProbe
{
    int family;
    int type;
    const char* name;
};

// The entries are tried in this order, so m_protocols keeps the offered ones in the same order.
const ProtocolProbe kProtocols[] = {
    {AF_INET, SOCK_STREAM, "TCP/IP"},   {AF_INET, SOCK_DGRAM, "UDP/IP"},       {AF_INET6, SOCK_STREAM, "TCP/IPv6"},
    {AF_INET6, SOCK_DGRAM, "UDP/IPv6"}, {AF_UNIX, SOCK_STREAM, "Unix Stream"}, {AF_UNIX, SOCK_DGRAM, "Unix Datagram"},
};

CString Ipv4Text(const in_addr& address)
{
    // s_addr is in network byte order, so its bytes in memory already run in dotted order, most
    // significant first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address.s_addr);
    CString text;
    text.Format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}
}  // namespace

CIPInfo::CIPInfo()
{
    CString resolver;
    if (ReadTextFile("/etc/resolv.conf", &resolver, 0, TRUE))
        ReadNameServers(resolver, &m_dnsServers);
    if (m_dnsServers.IsEmpty())
        m_dnsServers.Add(CString());

    // The protocols offered are those the system lets us open a socket for.
    for (const ProtocolProbe& probe : kProtocols)
    {
        int fd = ::socket(probe.family, probe.type | SOCK_CLOEXEC, 0);
        if (fd >= 0)
        {
            ::close(fd);
            m_protocols.Add(probe.name);
        }
    }

    m_wVersion = 0x0202;
    m_wHighVersion = 0x0202;
    struct utsname system;
    m_strDescription = "Berkeley Sockets";
    if (::uname(&system) == 0)
        m_strDescription += CString(" (") + system.sysname + " " + system.release + ")";
    m_strStatus = "Running";

    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0)
    {
        // When getifaddrs fails, the adapter list stays empty.
        m_adapters = CollectAdapters(list);
        ::freeifaddrs(list);
    }
}

std::vector<CIPInfo::Adapter> CIPInfo::CollectAdapters(const ifaddrs* list)
{
    std::vector<Adapter> adapters;
    for (const ifaddrs* item = list; item; item = item->ifa_next)
    {
        if (!item->ifa_name)
            continue;
        Adapter* adapter = nullptr;
        // getifaddrs lists one entry per address, so an interface name may appear several times.
        // The linear search merges these entries in the order of first appearance.
        for (Adapter& known : adapters)
            if (known.name == item->ifa_name)
                adapter = &known;
        if (!adapter)
        {
            adapters.push_back({item->ifa_name, "0.0.0.0"});
            adapter = &adapters.back();
        }
        bool first = adapter->address == "0.0.0.0";
        if (first && item->ifa_addr && item->ifa_addr->sa_family == AF_INET)
            adapter->address = Ipv4Text(reinterpret_cast<const sockaddr_in*>(item->ifa_addr)->sin_addr);
    }
    return adapters;
}

void CIPInfo::ReadNameServers(const CString& resolverText, CStringArray* servers)
{
    int start = 0;
    // Using <= lets a last line without a newline, and an empty text, still be read once.
    while (start <= resolverText.GetLength())
    {
        int end = resolverText.Find('\n', start);
        if (end < 0)
            end = resolverText.GetLength();
        CString line = resolverText.Mid(start, end - start);
        start = end + 1;
        int comment = line.FindOneOf("#;");
        if (comment >= 0)
            line = line.Left(comment);
        line.Replace('\t', ' ');
        line.Trim();
        if (line.Left(11) != "nameserver ")
            continue;
        CString address = line.Mid(11);
        address.Trim();
        int blank = address.Find(' ');
        if (blank >= 0)
            address = address.Left(blank);
        if (!address.IsEmpty())
            servers->Add(address);
    }
}

CString CIPInfo::GetAdapterAddress(int i) const
{
    return i >= 0 && i < GetAdapterCount() ? m_adapters[i].address : CString();
}

CString CIPInfo::GetAdapterDescription(int i) const
{
    return i >= 0 && i < GetAdapterCount() ? m_adapters[i].name : CString();
}

CString CIPInfo::GetDnsServer(int i) const
{
    return i >= 0 && i < m_dnsServers.GetSize() ? m_dnsServers[i] : CString();
}

CString CIPInfo::GetProtocolName(int i) const
{
    return i >= 0 && i < m_protocols.GetSize() ? m_protocols[i] : CString();
}

CString CIPInfo::GetHostName() const
{
    char host[80] = {};
    // Passing one byte less than the buffer leaves its last zero in place, so the text is
    // terminated even when the name is cut short.
    if (::gethostname(host, sizeof host - 1) != 0)
        return CString();
    return CString(host);
}

CString CIPInfo::ResolveHost(const CString& name) const
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    int status = ::getaddrinfo(name, nullptr, &hints, &result);
    if (status == 0)
    {
        CString text;
        for (const addrinfo* item = result; item; item = item->ai_next)
            if (item->ai_family == AF_INET && item->ai_addr)
            {
                text = Ipv4Text(reinterpret_cast<const sockaddr_in*>(item->ai_addr)->sin_addr);
                break;
            }
        ::freeaddrinfo(result);
        return text;
    }
#ifdef EAI_NODATA
    // These codes mean the name exists but has no address of the requested family, so an empty
    // text is returned. They are not defined on every system, which is why each check is guarded.
    if (status == EAI_NODATA)
        return CString();
#endif
#ifdef EAI_ADDRFAMILY
    if (status == EAI_ADDRFAMILY)
        return CString();
#endif
    // Any other failure returns the name unchanged.
    return name;
}
