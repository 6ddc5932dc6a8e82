#pragma once
// CNotifyRegistry: listeners of one event, each stored under the text of its owner's address, so one owner
// has at most one listener per registry. The registry owns its listeners. Firing calls a copy of each
// listener's handler; a listener removed by an earlier handler of the same firing is not called any more.

#include <functional>
#include <map>
#include <vector>

#include "foundation/numbers/NumberFormat.h"
#include "platform/String.h"

template <typename TListener>
class CNotifyRegistry
{
public:
    CNotifyRegistry() = default;
    CNotifyRegistry(const CNotifyRegistry&) = delete;
    CNotifyRegistry& operator=(const CNotifyRegistry&) = delete;
    ~CNotifyRegistry() { RemoveAll(TRUE); }

    // The key of an owner: its address as a decimal text of at least 12 digits.
    static CString OwnerKey(const void* owner) { return PointerKeyStr(owner); }

    // Builds a listener for the owner, replacing (and deleting) the owner's earlier one.
    void Register(typename TListener::Handler handler, const void* owner)
    {
        Add(OwnerKey(owner), new TListener(std::move(handler), reinterpret_cast<INT_PTR>(owner)));
    }
    // Stores the listener under the key; an earlier listener under that key is deleted.
    void Add(const CString& key, TListener* listener)
    {
        auto it = m_listeners.find(key);
        if (it != m_listeners.end())
        {
            if (it->second != listener)
                delete it->second;
            it->second = listener;
            return;
        }
        m_listeners.emplace(key, listener);
    }
    // Removes and deletes the owner's listener; nothing for null or an owner without one.
    void Unregister(const void* owner)
    {
        if (owner)
            RemoveByKey(OwnerKey(owner), TRUE);
    }
    BOOL RemoveByKey(const CString& key, BOOL deleteIt)
    {
        auto it = m_listeners.find(key);
        if (it == m_listeners.end())
            return FALSE;
        TListener* listener = it->second;
        m_listeners.erase(it);
        if (deleteIt)
            delete listener;
        return TRUE;
    }
    BOOL RemoveFirst(BOOL deleteIt)
    {
        if (m_listeners.empty())
            return FALSE;
        return RemoveByKey(m_listeners.begin()->first, deleteIt);
    }
    void RemoveAll(BOOL deleteIt)
    {
        std::map<CString, TListener*> listeners;
        listeners.swap(m_listeners);
        if (deleteIt)
        {
            for (auto& pair : listeners)
                delete pair.second;
        }
    }
    void GetKeys(CStringArray& keys) const
    {
        for (const auto& pair : m_listeners)
            keys.Add(pair.first);
    }
    BOOL Contains(const CString& key) const { return m_listeners.count(key) ? TRUE : FALSE; }
    TListener* Lookup(const CString& key) const
    {
        auto it = m_listeners.find(key);
        return it == m_listeners.end() ? nullptr : it->second;
    }
    void ForEach(const std::function<void(TListener*, const CString&)>& action) const
    {
        for (const auto& pair : m_listeners)
            action(pair.second, pair.first);
    }
    int Count() const { return static_cast<int>(m_listeners.size()); }

    // Calls every listener's handler with the arguments.
    template <typename... TArgs>
    void Fire(TArgs... args) const
    {
        std::vector<CString> keys;
        keys.reserve(m_listeners.size());
        for (const auto& pair : m_listeners)
            keys.push_back(pair.first);
        for (const CString& key : keys)
        {
            auto it = m_listeners.find(key);
            if (it == m_listeners.end())
                continue;
            const typename TListener::Handler handler = it->second->GetHandler();
            if (handler)
                handler(args...);
        }
    }

private:
    std::map<CString, TListener*> m_listeners;
};
