#pragma once
// What the computer knows about its network, gathered once at construction: host name, DNS servers, the socket
// protocols the system offers, the sockets implementation, and the network adapters with their first IPv4
// address. Also resolves host names to IPv4 address texts.

#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

struct ifaddrs;

class CIPInfo : public CObject
{
    DECLARE_DYNAMIC(CIPInfo)

public:
    CIPInfo();

    int GetAdapterCount() const { return static_cast<int>(m_adapters.size()); }
    // The adapter's first IPv4 address, "0.0.0.0" when it has none; empty when there is no adapter i.
    CString GetAdapterAddress(int i) const;
    // The adapter's name as the system knows it ("lo", "eth0"); empty when there is no adapter i.
    CString GetAdapterDescription(int i) const;

    // The list always has a first entry, with an empty address when no DNS server is configured.
    int GetDnsServerCount() const { return m_dnsServers.GetSize(); }
    CString GetDnsServer(int i) const;

    int GetProtocolCount() const { return m_protocols.GetSize(); }
    CString GetProtocolName(int i) const;

    // Version words: low byte major, high byte minor.
    WORD GetWinsockVersion() const { return m_wVersion; }
    WORD GetWinsockHighVersion() const { return m_wHighVersion; }
    CString GetWinsockDescription() const { return m_strDescription; }
    CString GetWinsockStatus() const { return m_strStatus; }

    CString GetHostName() const;
    // The first IPv4 address of the name as "a.b.c.d"; empty when the name is known but has no IPv4 address;
    // the name itself when it does not resolve.
    CString ResolveHost(const CString& name) const;

    struct Adapter
    {
        CString name;
        CString address;
    };
    // One adapter per interface of the list, in the order of their first appearance.
    static std::vector<Adapter> CollectAdapters(const ifaddrs* list);
    // The "nameserver" addresses of a resolver configuration text, in order.
    static void ReadNameServers(const CString& resolverText, CStringArray* servers);

private:
    CStringArray m_dnsServers;
    CStringArray m_protocols;
    WORD m_wVersion = 0;
    WORD m_wHighVersion = 0;
    CString m_strDescription;
    CString m_strStatus;
    std::vector<Adapter> m_adapters;
};
