#pragma once
// CIDCreator: the source of the run-time class ids of visitor and signal classes. Each class draws its id on
// first use; ids are compared only within one run and never stored.

#include <atomic>

class CIDCreator
{
public:
    constexpr CIDCreator() = default;
    CIDCreator(const CIDCreator&) = delete;
    CIDCreator& operator=(const CIDCreator&) = delete;
    virtual ~CIDCreator() = default;

    virtual int GetCounter() const { return m_nCounter.load(); }
    virtual void SetCounter(int counter) { m_nCounter.store(counter); }

    // Moves the counter on and returns it offset by 1000: the first id of a run is 1002.
    int NextId() { return m_nCounter.fetch_add(1) + 1 + 1000; }

private:
    std::atomic<int> m_nCounter{1};
};

// The one id creator of the process.
extern constinit CIDCreator theIDCreator;

// Gives a concrete visitor or request class its class id, drawn from the id creator on first use.
#define QV_VISITOR_CLASS_ID                                 \
public:                                                     \
    static int ClassId()                                    \
    {                                                       \
        static const int s_classId = theIDCreator.NextId(); \
        return s_classId;                                   \
    }                                                       \
    int GetClassId() const override                         \
    {                                                       \
        return ClassId();                                   \
    }
