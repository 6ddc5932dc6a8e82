/*
 * Tests the signal and slot pair. A CSignal calls each connected CSlot's handler in connection
 * order and returns how many it called, and a slot keeps one handler for all its signals. Either
 * side may be destroyed first, because each unlinks itself from the other. Receiver shows the
 * adaptor pattern: QueryInterface hands out a nested handler that passes on only calls arriving
 * through its owner's slot, with the argument carrying a parameter object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/Signal.h"

namespace
{
// A handler that writes "<tag>:<argument>" for every call.
class RecordingHandler : public ISignalHandler
{
public:
    RecordingHandler(std::string tag, std::vector<std::string>& log) : m_tag(std::move(tag)), m_log(log) {}
    // Ignores the slot, so the log records only the order of calls and their arguments.
    void OnSignal(CSlot*, INT_PTR argument) override { m_log.push_back(m_tag + ":" + std::to_string(argument)); }

private:
    std::string m_tag;
    std::vector<std::string>& m_log;
};

// A receiver as the program's views are built: one slot and a nested adaptor that passes on only what
// arrives through that slot.
class Receiver : public CInterface
{
public:
    class I_SignalHandler : public CSignalHandlerAdaptor<Receiver>
    {
    public:
        using CSignalHandlerAdaptor::CSignalHandlerAdaptor;
        void OnSignal(CSlot* slot, INT_PTR argument) override
        {
            // Compares the calling slot with the owner's own slot, so calls through any other slot
            // are dropped.
            if (m_pOwner->m_slot.IsSame(slot))
                m_pOwner->OnChanged(argument);
        }
    };

    // Only the signal-handler id yields the nested adaptor; every other id gives null.
    CInterface* QueryInterface(int id) override { return id == ISignalHandler::InterfaceId() ? &m_handler : nullptr; }
    void OnChanged(INT_PTR argument)
    {
        // The argument must have been made by SignalArgument from a CBoolParameter, because
        // static_cast checks nothing at run time.
        auto* parameter = static_cast<CBoolParameter*>(SignalParameterFrom(argument));
        values.push_back(parameter->GetValue());
    }

    CSlot m_slot;
    I_SignalHandler m_handler{this};
    std::vector<int> values;
};

TEST(SignalTest, EmitCallsSlotsInConnectionOrderAndCountsThem)
{
    std::vector<std::string> log;
    RecordingHandler a("a", log), b("b", log), c("c", log);
    CSignal signal;
    // An unconnected signal calls nobody and returns 0.
    EXPECT_EQ(signal.Emit(7), 0);

    CSlot slotA, slotB, slotC;
    slotA.Connect(&a, &signal);
    slotB.Connect(&b, &signal);
    slotC.Connect(&c, &signal);
    EXPECT_EQ(signal.Emit(7), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "c:7"}));
}

// Connecting the same pair twice puts the slot on the signal only once, though the slot counts
// both connections. Destroying the slot removes it from the signal entirely.
TEST(SignalTest, SlotConnectedTwiceIsCalledOnceAndFullyRemovedWhenDestroyed)
{
    std::vector<std::string> log;
    RecordingHandler handler("h", log);
    CSignal signal;
    {
        CSlot slot;
        slot.Connect(&handler, &signal);
        slot.Connect(&handler, &signal);
        EXPECT_EQ(signal.GetSlotCount(), 1);
        EXPECT_EQ(slot.GetSignalCount(), 2);
        EXPECT_EQ(signal.Emit(1), 1);
        EXPECT_EQ(log.size(), 1u);
    }
    EXPECT_EQ(signal.GetSlotCount(), 0);
    EXPECT_EQ(signal.Emit(2), 0);
}

TEST(SignalTest, EitherSideMayBeDestroyedFirst)
{
    std::vector<std::string> log;
    RecordingHandler handler("h", log);
    auto slot = std::make_unique<CSlot>();
    {
        CSignal first, second;
        slot->Connect(&handler, &first);
        slot->Connect(&handler, &second);
    }
    // Both signals told the slot they were gone; destroying it must not touch them (ASan watches).
    EXPECT_EQ(slot->GetSignalCount(), 0);
    slot.reset();

    CSignal signal;
    {
        CSlot shortLived;
        shortLived.Connect(&handler, &signal);
    }
    EXPECT_EQ(signal.Emit(0), 0);
}

// The second Connect replaces the slot's handler for every signal it is on, so an emit on one also
// reaches last.
TEST(SignalTest, OneSlotCallsTheLastHandlerForAllItsSignals)
{
    std::vector<std::string> log;
    RecordingHandler first("first", log), last("last", log);
    CSignal one, two;
    CSlot slot;
    slot.Connect(&first, &one);
    slot.Connect(&last, &two);
    one.Emit(1);
    two.Emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"last:1", "last:2"}));
}

// The connector's handler connects lateSlot while the emit is under way. The new slot is reached
// in the same pass, so Emit counts 2 and late logs the argument 5.
TEST(SignalTest, SlotsConnectedDuringEmitAreCalledInTheSamePass)
{
    std::vector<std::string> log;
    RecordingHandler late("late", log);
    CSignal signal;
    CSlot lateSlot;

    class Connector : public ISignalHandler
    {
    public:
        Connector(CSignal& signal, CSlot& slot, ISignalHandler& handler)
            : m_signal(signal), m_slot(slot), m_handler(handler)
        {
        }
        void OnSignal(CSlot*, INT_PTR) override { m_slot.Connect(&m_handler, &m_signal); }

    private:
        CSignal& m_signal;
        CSlot& m_slot;
        ISignalHandler& m_handler;
    } connector(signal, lateSlot, late);

    CSlot slot;
    slot.Connect(&connector, &signal);
    EXPECT_EQ(signal.Emit(5), 2);
    EXPECT_EQ(log, std::vector<std::string>{"late:5"});
}

TEST(SignalTest, AdaptorPassesOnOnlyItsOwnersSlotAndAParameterObject)
{
    Receiver receiver;
    CSignal signal;
    // The handler is reached only through QueryInterface, the way other code would obtain it.
    auto* handler = static_cast<ISignalHandler*>(receiver.QueryInterface(ISignalHandler::InterfaceId()));
    ASSERT_NE(handler, nullptr);
    receiver.m_slot.Connect(handler, &signal);

    CBoolParameter parameter;
    parameter.SetValue(1);
    // SignalArgument packs the parameter into the INT_PTR that OnChanged unpacks with
    // SignalParameterFrom, so the value 1 arrives.
    signal.Emit(SignalArgument(&parameter));
    EXPECT_EQ(receiver.values, std::vector<int>{1});

    // A call through a slot that is not the owner's is ignored.
    CSlot stranger;
    handler->OnSignal(&stranger, SignalArgument(&parameter));
    EXPECT_EQ(receiver.values.size(), 1u);

    // The owner owns the adaptor: references are counted, never acted on.
    EXPECT_EQ(handler->AddRef(), 1);
    EXPECT_EQ(handler->Release(), 1);
    EXPECT_EQ(receiver.m_handler.GetRefCount(), 0);
    // The adaptor answers its own interface id with itself.
    EXPECT_EQ(handler->QueryInterface(ISignalHandler::InterfaceId()), handler);
}

// Each NewInterfaceId call fills its argument with a fresh positive id, also distinct from the
// signal handler's id. The base CInterface answers no id and names itself Interface.
TEST(InterfaceTest, EveryDrawnIdIsNewAndUnknownIdsGiveNull)
{
    int first = 0, second = 0;
    NewInterfaceId(first);
    NewInterfaceId(second);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(first, ISignalHandler::InterfaceId());
    EXPECT_GT(ISignalHandler::InterfaceId(), 0);

    CInterface base;
    EXPECT_EQ(base.QueryInterface(ISignalHandler::InterfaceId()), nullptr);
    EXPECT_EQ(base.GetInterfaceName(), "Interface");

    Receiver receiver;
    EXPECT_EQ(receiver.QueryInterface(first), nullptr);
}
}  // namespace
