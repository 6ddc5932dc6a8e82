/*
 * Checks that the archive writes and reads numbers, dates, texts, counts and object graphs in a
 * fixed little-endian byte layout, and that malformed, truncated or wrongly directed data raises
 * archive exceptions with the expected cause. Store runs a writer over a storing archive on a
 * memory file and returns the bytes; Load runs a reader over a loading archive on those bytes. The
 * serial classes below give the graphs nested, shared, self-referring and null pointers. Further
 * tests cover pointer-array editing and the owned-read calls, which accept only objects not read
 * before and forbid later references to them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/ObArray.h"
#include "platform/OleDateTime.h"

// Serial classes of the tests. A node owns its child array and the children in it; its partner is a
// plain reference to a node written earlier (or to itself).
class CArchiveTestNode : public CObject
{
    DECLARE_SERIAL(CArchiveTestNode)

public:
    CArchiveTestNode() = default;
    explicit CArchiveTestNode(const char* name, int value = 0) : m_name(name), m_value(value) {}
    // Deletes every child slot, including null ones, then the array itself. The partner is not
    // deleted because it is only a reference to a node owned elsewhere.
    ~CArchiveTestNode() override
    {
        if (m_pChildren)
        {
            for (CObject* child : *m_pChildren)
                delete child;
            delete m_pChildren;
        }
    }
    // Creates the array on the first call. Null children are accepted, and the child is returned
    // so that calls can be chained.
    CArchiveTestNode* AddChild(CArchiveTestNode* child)
    {
        if (!m_pChildren)
            m_pChildren = new CObArray;
        m_pChildren->Add(child);
        return child;
    }
    // Casts without a check, so it needs an existing child array and a slot that holds a node; an
    // index outside the array throws from GetAt.
    CArchiveTestNode* Child(int index) const { return static_cast<CArchiveTestNode*>(m_pChildren->GetAt(index)); }

    // Storing and loading must keep the same field order: name, value, partner, then the children
    // unless the archive name is ".". The partner is written before the children, so a partner
    // that is an ancestor or the node itself is stored as a back reference.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << m_name << m_value << m_pPartner;
            // A partial archive carries no children.
            if (ar.m_strFileName != ".")
                ar << m_pChildren;
            return;
        }
        // The schema is recorded before and after the nested reads so that the graph test can
        // check that reading children does not change it.
        m_schemaAtStart = ar.GetObjectSchema();
        ar >> m_name >> m_value;
        m_pPartner = ar.ReadObject(RUNTIME_CLASS(CArchiveTestNode));
        // This must match the storing side: if the two archives carry different names, the child
        // array is read from bytes that hold something else.
        if (ar.m_strFileName != ".")
            ar >> m_pChildren;
        m_schemaAtEnd = ar.GetObjectSchema();
    }

    CString m_name;
    int m_value = 0;
    CObArray* m_pChildren = nullptr;
    CObject* m_pPartner = nullptr;
    UINT m_schemaAtStart = 0;
    UINT m_schemaAtEnd = 0;
};
// The schema 1 given here is written in the class tag and is the value that GetObjectSchema
// returns while a node loads.
IMPLEMENT_SERIAL(CArchiveTestNode, CObject, 1)

class CArchiveTestDerivedNode : public CArchiveTestNode
{
    DECLARE_SERIAL(CArchiveTestDerivedNode)

public:
    using CArchiveTestNode::CArchiveTestNode;
};
// Derives from the node and takes over its constructors, but it is registered as a class of its
// own, so its name is stored and IsKindOf can tell it apart after loading.
IMPLEMENT_SERIAL(CArchiveTestDerivedNode, CArchiveTestNode, 1)

class CArchiveTestLeaf : public CObject
{
    DECLARE_SERIAL(CArchiveTestLeaf)

public:
    // Writes an 8-byte double and a 12-byte date; the tag test counts each leaf body as these 20
    // bytes. The schema is recorded in both directions but only checked after loading.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_amount << m_date;
        else
            ar >> m_amount >> m_date;
        m_schemaSeen = ar.GetObjectSchema();
    }
    double m_amount = 0.0;
    COleDateTime m_date;
    UINT m_schemaSeen = 0;
};
// Schema 3. A class tag for this class with any other schema, such as 7 in the malformed-data
// test, is rejected with badSchema.
IMPLEMENT_SERIAL(CArchiveTestLeaf, CObject, 3)

namespace
{
// Writes with a storing archive and gives the bytes.
std::vector<BYTE> Store(const std::function<void(CArchive&)>& write, const char* archiveName = nullptr)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The name set here is the one that the node's Serialize compares with "." to leave out
    // children.
    if (archiveName)
        ar.m_strFileName = archiveName;
    write(ar);
    // Close comes before Detach so that bytes still in the archive's buffer reach the memory file.
    ar.Close();
    return file.Detach();
}

// Reads from a loading archive over the bytes.
void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read, const char* archiveName = nullptr)
{
    // The archive is not closed here, so an exception from the reader passes straight to the
    // caller.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    if (archiveName)
        ar.m_strFileName = archiveName;
    read(ar);
}

// Truncates each int to a byte, so byte layouts can be written as plain integer lists.
std::vector<BYTE> ByteVector(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int v : values)
        bytes.push_back(static_cast<BYTE>(v));
    return bytes;
}

// The cause of the archive exception that reading the bytes as one object raises, or -1 when none.
int LoadFailure(const std::vector<BYTE>& bytes, const CRuntimeClass* required = nullptr)
{
    try
    {
        // The object read is deleted at once, so a read that succeeds does not leak; the call then
        // returns -1.
        Load(bytes, [&](CArchive& ar) { delete ar.ReadObject(required); });
    }
    catch (const CArchiveException& e)
    {
        return e.m_cause;
    }
    return -1;
}

// Writes the new-class tag 0xFFFF, the schema word, the name length as a word, then the raw name
// without a terminator. For the leaf this gives FF FF 03 00 10 00 followed by its 16 letters.
void WriteNewClassTag(CArchive& ar, WORD schema, const char* name)
{
    ar << static_cast<WORD>(0xFFFF) << schema << static_cast<WORD>(std::strlen(name));
    ar.Write(name, static_cast<UINT>(std::strlen(name)));
}
}  // namespace

TEST(CArchive, NumbersAndDatesRoundTripLittleEndian)
{
    COleDateTime date;
    date.m_dt = 45000.75;
    COleDateTime nullDate;
    nullDate.m_status = COleDateTime::null;
    auto bytes = Store(
        [&](CArchive& ar)
        {
            ar << static_cast<BYTE>(0xAB) << 'x' << true << static_cast<WORD>(0xBEEF) << static_cast<short>(-2);
            ar << std::numeric_limits<int>::min() << 0xDEADBEEFu << static_cast<LONGLONG>(-5)
               << std::numeric_limits<ULONGLONG>::max();
            ar << 1.5f << -0.0 << std::numeric_limits<double>::infinity() << date << nullDate;
        });
    // The sizes in write order are 1+1+1+2+2+4+4+8+8+4+8+8+12+12 = 75 bytes: a bool takes one byte
    // and each date takes twelve.
    ASSERT_EQ(bytes.size(), 1u + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 8 + 12 + 12);
    // The WORD starts at offset 3, after the byte, the char and the bool.
    EXPECT_EQ(bytes[3], 0xEF);  // WORD low byte first
    EXPECT_EQ(bytes[4], 0xBE);

    Load(bytes,
         [&](CArchive& ar)
         {
             BYTE b = 0;
             char c = 0;
             bool flag = false;
             WORD w = 0;
             short s = 0;
             int i = 0;
             DWORD d = 0;
             LONGLONG ll = 0;
             ULONGLONG ull = 0;
             float f = 0;
             double negZero = 1, inf = 0;
             COleDateTime readDate, readNull;
             ar >> b >> c >> flag >> w >> s >> i >> d >> ll >> ull >> f >> negZero >> inf >> readDate >> readNull;
             EXPECT_EQ(b, 0xAB);
             EXPECT_EQ(c, 'x');
             EXPECT_TRUE(flag);
             EXPECT_EQ(w, 0xBEEF);
             EXPECT_EQ(s, -2);
             EXPECT_EQ(i, std::numeric_limits<int>::min());
             EXPECT_EQ(d, 0xDEADBEEFu);
             EXPECT_EQ(ll, -5);
             EXPECT_EQ(ull, std::numeric_limits<ULONGLONG>::max());
             EXPECT_EQ(f, 1.5f);
             EXPECT_TRUE(negZero == 0.0 && std::signbit(negZero));
             EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
             EXPECT_EQ(readDate.m_dt, 45000.75);
             EXPECT_EQ(readDate.m_status, COleDateTime::valid);
             EXPECT_EQ(readNull.m_status, COleDateTime::null);
             BYTE extra = 0;
             // All 75 bytes are consumed, so one more byte reads past the end.
             EXPECT_THROW(ar >> extra, CArchiveException);
         });
}

// A length below 255 takes one byte. From 255 on, an 0xFF byte is followed by a length word. The
// words 0xFFFF and 0xFFFE are reserved, so 0xFFFE and longer texts use 0xFF, the word 0xFFFF and
// then a 4-byte length. For 255 this gives FF FF 00, and for 0x10000 it gives FF FF FF 00 00 01
// 00.
TEST(CArchive, StringLengthPrefixes)
{
    struct Case
    {
        std::size_t length;
        std::vector<BYTE> prefix;
    };
    const Case cases[] = {
        {0, ByteVector({0x00})},
        {254, ByteVector({0xFE})},
        {255, ByteVector({0xFF, 0xFF, 0x00})},
        {0xFFFD, ByteVector({0xFF, 0xFD, 0xFF})},
        // 0xFFFE as a word would be the wide marker.
        {0xFFFE, ByteVector({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, ByteVector({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases)
    {
        CString text(std::string(c.length, 'a') + "");
        // A different last character catches a read that drops or shifts a byte at the end of the
        // text.
        if (c.length > 0)
            text.str().back() = 'z';
        auto bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        Load(bytes,
             [&](CArchive& ar)
             {
                 CString back;
                 ar >> back;
                 EXPECT_EQ(back, text) << c.length;
             });
    }

    // A non-ASCII text, an empty one and one of 300 characters test each prefix width inside the
    // string array. The literal is written from a char pointer and read back into a CString.
    CStringArray texts;
    texts.Add("Grüße");
    texts.Add("");
    texts.Add(CString(std::string(300, 'x')));
    auto bytes = Store([&](CArchive& ar) { ar << texts << "literal"; });
    Load(bytes,
         [&](CArchive& ar)
         {
             CStringArray back;
             CString literal;
             ar >> back >> literal;
             EXPECT_EQ(back, texts);
             EXPECT_EQ(literal, "literal");
         });
}

TEST(CArchive, WideStringsAreReadAsUtf8)
{
    // "Äb€", a surrogate pair and an unpaired surrogate, after the wide marker.
    auto bytes = ByteVector({0xFF, 0xFE, 0xFF, 0x03, 0xC4, 0x00, 0x62, 0x00, 0xAC, 0x20,  //
                             0xFF, 0xFE, 0xFF, 0x03, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xD8});
    Load(bytes,
         [](CArchive& ar)
         {
             CString first, second;
             ar >> first >> second;
             EXPECT_EQ(first, "Äb€");
             EXPECT_EQ(second, "\xF0\x9F\x98\x80\xEF\xBF\xBD");
         });

    // A wide text of 300 units takes the word prefix after the marker.
    auto longer = ByteVector({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
    for (int i = 0; i < 300; i++)
        longer.insert(longer.end(), {'w', 0});
    Load(longer,
         [](CArchive& ar)
         {
             CString text;
             ar >> text;
             EXPECT_EQ(text, CString(std::string(300, 'w')));
         });
}

TEST(CArchive, CountsAndDWordArrays)
{
    CDWordArray values;
    for (DWORD v : {1u, 0x01020304u, 0xFFFFFFFFu})
        values.Add(v);
    auto bytes = Store([&](CArchive& ar) { values.Serialize(ar); });
    // The count word 3 comes first, then each DWORD low byte first: 0x01020304 is stored as 04 03
    // 02 01.
    EXPECT_EQ(bytes, ByteVector({0x03, 0x00, 0x01, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
    CDWordArray back;
    // The 99 put in beforehand shows that loading replaces the array's contents rather than
    // appending to them.
    back.Add(99);
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(std::vector<DWORD>(back.begin(), back.end()), std::vector<DWORD>(values.begin(), values.end()));

    for (UINT_PTR count : {UINT_PTR{0}, UINT_PTR{0xFFFE}, UINT_PTR{0xFFFF}, UINT_PTR{0x12345678}})
    {
        auto countBytes = Store([&](CArchive& ar) { ar.WriteCount(count); });
        // Counts below 0xFFFF take one word. From 0xFFFF on, the word 0xFFFF acts as an escape and
        // is followed by a DWORD, which makes six bytes.
        EXPECT_EQ(countBytes.size(), count < 0xFFFF ? 2u : 6u);
        Load(countBytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(0), count); });
    }
}

TEST(CArchive, ObjectGraphKeepsSharedReferencesAndNulls)
{
    auto* root = new CArchiveTestNode("Wurzel", 1);
    CArchiveTestNode* a = root->AddChild(new CArchiveTestNode("A", 2));
    CArchiveTestNode* b = root->AddChild(new CArchiveTestDerivedNode("B", 3));
    root->AddChild(nullptr);
    b->m_pPartner = a;
    // The root is still inside its own Serialize when this pointer is written, so the reference
    // must resolve to an object whose loading has not finished.
    a->m_pPartner = root;  // refers to an object still being written
    root->m_pPartner = root;
    auto* leaf = new CArchiveTestLeaf;
    leaf->m_amount = 12.5;
    CObArray top;
    top.Add(root);
    top.Add(nullptr);
    top.Add(leaf);
    // The second root and the two later leaves, one of them written by WriteObject below, go out
    // as back references, so loading must return the same pointers and not copies.
    top.Add(root);
    top.Add(leaf);

    auto bytes = Store(
        [&](CArchive& ar)
        {
            ar << &top;
            ar.WriteObject(leaf);  // a second top-level write is a back reference too
        });
    // The originals are deleted before loading, so nothing that is read can point to them.
    delete root;
    delete leaf;

    Load(bytes,
         [](CArchive& ar)
         {
             CObArray* readTop = nullptr;
             ar >> readTop;
             ASSERT_NE(readTop, nullptr);
             ASSERT_EQ(readTop->GetSize(), 5);
             ASSERT_TRUE(readTop->GetAt(0)->IsKindOf(RUNTIME_CLASS(CArchiveTestNode)));
             ASSERT_TRUE(readTop->GetAt(2)->IsKindOf(RUNTIME_CLASS(CArchiveTestLeaf)));
             auto* r = static_cast<CArchiveTestNode*>(readTop->GetAt(0));
             auto* l = static_cast<CArchiveTestLeaf*>(readTop->GetAt(2));
             EXPECT_EQ(readTop->GetAt(1), nullptr);
             EXPECT_EQ(readTop->GetAt(3), r);
             EXPECT_EQ(readTop->GetAt(4), l);
             EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CArchiveTestLeaf)), l);
             EXPECT_EQ(l->m_amount, 12.5);
             EXPECT_EQ(l->m_schemaSeen, 3u);

             EXPECT_EQ(r->m_name, "Wurzel");
             EXPECT_EQ(r->m_pPartner, r);
             ASSERT_EQ(r->m_pChildren->GetSize(), 3);
             EXPECT_EQ(r->Child(0)->m_name, "A");
             EXPECT_EQ(r->Child(0)->m_pPartner, r);
             EXPECT_TRUE(r->Child(1)->IsKindOf(RUNTIME_CLASS(CArchiveTestDerivedNode)));
             EXPECT_EQ(r->Child(1)->m_pPartner, r->Child(0));
             EXPECT_EQ(r->m_pChildren->GetAt(2), nullptr);
             // The schema is that of the object being read, also after nested objects were read.
             EXPECT_EQ(r->m_schemaAtStart, 1u);
             EXPECT_EQ(r->m_schemaAtEnd, 1u);
             // Outside every Serialize call the schema reads as (UINT)-1.
             EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
             delete r;
             delete l;
             delete readTop;
         });
}

TEST(CArchive, ObjectTagsOfTheStoredForm)
{
    CArchiveTestLeaf first, second;
    auto bytes = Store(
        [&](CArchive& ar)
        {
            ar.WriteObject(nullptr);
            // Index 0 stands for null. The leaf class takes index 1 and this object index 2, so
            // the second leaf gets index 3.
            ar.WriteObject(&first);   // new class (index 1), object index 2
            ar.WriteObject(&second);  // known class 1, object index 3
            ar.WriteObject(&first);   // back reference
        });
    const std::size_t body = 8 + 12;  // double and date
    // The null tag 00 00 comes first, then the new-class tag, schema 3, name length 0x10 and the
    // class name.
    std::vector<BYTE> expected = ByteVector({0x00, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x10, 0x00});
    std::string name = "CArchiveTestLeaf";
    expected.insert(expected.end(), name.begin(), name.end());
    ASSERT_EQ(bytes.size(), expected.size() + body + 2 + body + 2);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    std::size_t secondTag = expected.size() + body;
    EXPECT_EQ(bytes[secondTag], 0x01);
    // A known class is written as its index with the top bit set: class 1 becomes 0x8001, stored
    // as 01 80.
    EXPECT_EQ(bytes[secondTag + 1], 0x80);
    EXPECT_EQ(bytes[bytes.size() - 2], 0x02);
    // The back reference to the first leaf is its object index 2, stored as 02 00.
    EXPECT_EQ(bytes[bytes.size() - 1], 0x00);
}

TEST(CArchive, IndexesBeyondSixteenBitsUseTheEscape)
{
    // So many objects that the second node class and the late back references need 32-bit tags.
    const int count = 0x8100;
    std::vector<CArchiveTestLeaf> leaves(count);
    CArchiveTestNode lateA("late A"), lateB("late B");
    CObArray top;
    for (auto& leaf : leaves)
        top.Add(&leaf);
    top.Add(&lateA);
    top.Add(&lateB);
    top.Add(&leaves[count - 1]);
    auto bytes = Store([&](CArchive& ar) { ar << &top; });

    Load(bytes,
         [&](CArchive& ar)
         {
             CObArray* back = nullptr;
             ar >> back;
             ASSERT_EQ(back->GetSize(), count + 3);
             EXPECT_EQ(back->GetAt(count + 2), back->GetAt(count - 1));
             EXPECT_EQ(static_cast<CArchiveTestNode*>(back->GetAt(count + 1))->m_name, "late B");
             // The last leaf appears twice in the array, so each distinct object is collected and
             // deleted once.
             std::set<CObject*> unique(back->begin(), back->end());
             for (CObject* object : unique)
                 delete object;
             delete back;
         });
}

TEST(CArchive, PartialArchiveNameReachesTheObjects)
{
    CArchiveTestNode folder("Ordner");
    folder.AddChild(new CArchiveTestNode("Tabelle"));

    CMemFile file;
    CArchive plain(&file, CArchive::store);
    // A plain storing archive on a memory file has an empty name, so child arrays are written
    // unless a caller sets ".".
    EXPECT_EQ(plain.m_strFileName, "");  // a memory file has no name
    // Abort ends the archive without flushing it, which is all this check needs.
    plain.Abort();

    // Both sides of each round trip use the same name, as the node's Serialize requires.
    for (const char* name : {".", ""})
    {
        auto bytes = Store([&](CArchive& ar) { ar << &folder; }, name);
        Load(
            bytes,
            [&](CArchive& ar)
            {
                CArchiveTestNode* copy = nullptr;
                ar >> copy;
                ASSERT_NE(copy, nullptr);
                EXPECT_EQ(copy->m_name, "Ordner");
                EXPECT_EQ(copy->m_pChildren == nullptr, CString(name) == ".") << name;
                delete copy;
            },
            name);
    }
}

TEST(CArchive, MalformedDataRaisesArchiveErrors)
{
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
        int cause;
    };
    // Each writer produces bytes that reading a single object must reject with the given cause.
    const Case cases[] = {
        {"unknown class", [](CArchive& ar) { WriteNewClassTag(ar, 1, "CNoSuchClass"); }, CArchiveException::badClass},
        {"class that cannot be created", [](CArchive& ar) { WriteNewClassTag(ar, 0xFFFF, "CObject"); },
         CArchiveException::badClass},
        {"other schema", [](CArchive& ar) { WriteNewClassTag(ar, 7, "CArchiveTestLeaf"); },
         CArchiveException::badSchema},
        {"object index never stored", [](CArchive& ar) { ar << static_cast<WORD>(5); }, CArchiveException::badIndex},
        {"class index never stored", [](CArchive& ar) { ar << static_cast<WORD>(0x8003); },
         CArchiveException::badIndex},
        {"big object index never stored", [](CArchive& ar) { ar << static_cast<WORD>(0x7FFF) << 0x00123456u; },
         CArchiveException::badIndex},
        {"object tag naming a class",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 0, "CObArray");  // index 1, the array 2
             ar << static_cast<WORD>(2);
             CArchiveTestLeaf leaf;
             ar << &leaf;                 // class index 3, the leaf 4
             // Index 3 belongs to the leaf's class, but it comes where an element of the array
             // should be read as an object.
             ar << static_cast<WORD>(3);  // a class where an object belongs
         },
         CArchiveException::badIndex},
        {"huge text length",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 1, "CArchiveTestNode");
             // The node's name starts with the escapes FF and FFFF, then claims 0xFFFFFFF0 bytes
             // that the data does not hold.
             ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << 0xFFFFFFF0u;
         },
         CArchiveException::endOfFile},
        {"huge wide text length",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 1, "CArchiveTestNode");
             // A wide text whose length passes both the word and the DWORD escapes, far beyond the
             // bytes that follow.
             ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE) << static_cast<BYTE>(0xFF)
                << static_cast<WORD>(0xFFFF) << 0xFFFFFFFFu << static_cast<ULONGLONG>(1) << 60;
         },
         CArchiveException::endOfFile},
        {"huge array count",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 0, "CObArray");
             // The count escape 0xFFFF with the DWORD 0xFFFFFFFE gives an array count that the
             // data cannot hold.
             ar << static_cast<WORD>(0xFFFF) << 0xFFFFFFFEu;
         },
         CArchiveException::endOfFile},
        {"huge 64-bit array count",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 0, "CDWordArray");
             // After 0xFFFF and 0xFFFFFFFF the count goes on in 64 bits, here the largest
             // ULONGLONG.
             ar << static_cast<WORD>(0xFFFF) << 0xFFFFFFFFu << std::numeric_limits<ULONGLONG>::max();
         },
         CArchiveException::endOfFile},
        {"nesting without end",
         [](CArchive& ar)
         {
             WriteNewClassTag(ar, 0, "CObArray");
             ar << static_cast<WORD>(1);
             // Each tag 0x8001 opens a new CObArray holding one element, so the arrays nest 5000
             // deep. The last array's element is missing, so reading every level would end in
             // endOfFile; genericException shows the nesting is refused before that point.
             for (int i = 0; i < 5000; i++)
                 ar << static_cast<WORD>(0x8001) << static_cast<WORD>(1);
         },
         CArchiveException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadFailure(Store(c.write)), c.cause) << c.what;

    // A stored class that is not the one asked for, as a new object and as a back reference.
    CArchiveTestLeaf leaf;
    auto leafBytes = Store([&](CArchive& ar) { ar << &leaf; });
    // A stored leaf cannot satisfy a required node, either as a new object or, as below, through a
    // back reference.
    EXPECT_EQ(LoadFailure(leafBytes, RUNTIME_CLASS(CArchiveTestNode)), CArchiveException::badClass);
    auto twice = Store([&](CArchive& ar) { ar << &leaf << &leaf; });
    Load(twice,
         [](CArchive& ar)
         {
             CObject* first = ar.ReadObject(RUNTIME_CLASS(CArchiveTestLeaf));
             EXPECT_THROW(ar.ReadObject(RUNTIME_CLASS(CArchiveTestNode)), CArchiveException);
             delete first;
         });
    // A derived class satisfies its base.
    CArchiveTestDerivedNode derived("D");
    auto derivedBytes = Store([&](CArchive& ar) { ar << &derived; });
    // A derived node meets a requirement for its base, so the read succeeds and LoadFailure
    // returns -1.
    EXPECT_EQ(LoadFailure(derivedBytes, RUNTIME_CLASS(CArchiveTestNode)), -1);
}

TEST(CArchive, EveryTruncationRaisesEndOfFile)
{
    CArchiveTestNode root("Wurzel mit Umlauten äöü", 7);
    CArchiveTestNode* child = root.AddChild(new CArchiveTestNode("Kind"));
    child->AddChild(new CArchiveTestDerivedNode("Enkel"))->m_pPartner = child;
    root.AddChild(nullptr);
    CStringArray texts;
    texts.Add("eins");
    auto bytes = Store([&](CArchive& ar) { ar << &root << texts; });

    // Every prefix is strictly shorter than the stored data, from zero bytes up to one byte short,
    // so each load must end in endOfFile.
    for (std::size_t length = 0; length < bytes.size(); length++)
    {
        std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        try
        {
            Load(prefix,
                 [](CArchive& ar)
                 {
                     CArchiveTestNode* node = nullptr;
                     ar >> node;
                     CStringArray readTexts;
                     try
                     {
                         // If truncation falls inside the string array, the node read before it is
                         // deleted before the exception is passed on.
                         ar >> readTexts;
                     }
                     catch (...)
                     {
                         delete node;
                         throw;
                     }
                     delete node;
                 });
            ADD_FAILURE() << "no error after " << length << " bytes";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << length;
        }
    }
}

TEST(CArchive, WrongDirectionIsAnError)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::load);
        try
        {
            // Writing to a loading archive raises readOnly.
            ar << 1;
            ADD_FAILURE();
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
        }
    }
    CArchive ar(&file, CArchive::store);
    int value = 0;
    try
    {
        // Reading from a storing archive raises writeOnly.
        ar >> value;
        ADD_FAILURE();
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

TEST(CArchive, LinesRawBlocksAndFilePositions)
{
    std::string big(10000, 'b');
    CMemFile file;
    {
        // A 128-byte buffer makes the 10000-character line and the later raw block cross many
        // buffer refills.
        CArchive ar(&file, CArchive::store, 128);
        ar.WriteString("eins\r\nzwei\n\n");
        ar.WriteString(big.c_str());
        ar.WriteString("\nletzte");
        // No Close: the destructor flushes.
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load, 128);
        std::vector<CString> lines;
        CString line;
        // Lines end at "\r\n" or "\n", and neither ending is kept. The two newlines after "zwei"
        // give an empty line, the final "letzte" counts as a line without an ending, and
        // ReadString returns false once no text is left.
        while (ar.ReadString(line))
            lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<CString>{"eins", "zwei", "", CString(big), "letzte"}));
    }

    // Raw blocks larger than the buffer, and a loading archive that gives back what it read ahead.
    std::vector<BYTE> block(5000);
    for (std::size_t i = 0; i < block.size(); i++)
        block[i] = static_cast<BYTE>(i * 7);
    CMemFile raw;
    {
        CArchive ar(&raw, CArchive::store, 128);
        ar << 42;
        ar.Write(block.data(), static_cast<UINT>(block.size()));
        ar << 43;
        ar.Close();
    }
    raw.SeekToBegin();
    CArchive ar(&raw, CArchive::load, 128);
    int first = 0;
    ar >> first;
    std::vector<BYTE> back(block.size());
    EXPECT_EQ(ar.Read(back.data(), static_cast<UINT>(back.size())), back.size());
    EXPECT_EQ(back, block);
    ar.Close();
    // After Close, the loading archive has given back the bytes it read ahead: the file sits after
    // the int and the block, and the trailing 43 is still unread.
    EXPECT_EQ(raw.GetPosition(), 4u + block.size());
}

TEST(CObArray, EditingOperations)
{
    CArchiveTestLeaf x, y, z;
    CObArray array;
    // Inserting at index 2 of an empty array gives [null, null, x].
    array.InsertAt(2, &x);  // past the end: grows with nulls
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[0], nullptr);
    // The array becomes [null, null, x, null, y].
    array.SetAtGrow(4, &y);
    EXPECT_EQ(array.GetUpperBound(), 4);
    // Two copies of z go in front, [z, z, null, null, x, null, y], 7 slots.
    array.InsertAt(0, &z, 2);
    // Append returns the index where the appended part starts, here the old size 7, and reads the
    // source correctly even though it is the array itself.
    EXPECT_EQ(array.Append(array), 7);  // appending itself doubles it
    EXPECT_EQ(array.GetSize(), 14);
    // Removes the appended copy and leaves the seven slots listed below.
    array.RemoveAt(7, 7);
    std::vector<CObject*> expected{&z, &z, nullptr, nullptr, &x, nullptr, &y};
    EXPECT_EQ(std::vector<CObject*>(array.begin(), array.end()), expected);
    EXPECT_EQ(array.Find(&z), 0);
    EXPECT_EQ(array.Find(&y), 6);
    // Find returns the first match, so null is found at 2 and not at 3 or 5.
    EXPECT_EQ(array.Find(nullptr), 2);
    CArchiveTestLeaf absent;
    EXPECT_EQ(array.Find(&absent), -1);
    // Starting at 6, two slots would run past the last index 6.
    EXPECT_THROW(array.RemoveAt(6, 2), std::out_of_range);
    EXPECT_THROW(array.GetAt(7), std::out_of_range);
    EXPECT_THROW(array.InsertAt(-1, &x), std::out_of_range);

    CTypedPtrArray<CObArray, CArchiveTestLeaf*> typed;
    typed.Add(&x);
    typed.Add(&y);
    x.m_amount = 1;
    y.m_amount = 2;
    double sum = 0;
    // The typed array hands out leaf pointers directly, so no cast is needed.
    for (CArchiveTestLeaf* leaf : typed)
        sum += leaf->m_amount;
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(typed[1], &y);
}

TEST(CArchive, AForgottenTemporaryIsNotReferencedByALaterObjectAtItsAddress)
{
    // Two temporaries that the compiler may well place at one address, each written in full.
    auto writeTemporary = [](CArchive& ar, const char* text)
    {
        CStringArray temporary;
        temporary.Add(text);
        ar.WriteObject(&temporary);
        // ForgetStoredObject removes the temporary's address from the archive's stored objects.
        // The second temporary may reuse that address; without this call it would be written as a
        // back reference to the first, and its own text would be lost.
        ar.ForgetStoredObject(&temporary);
    };
    const auto bytes = Store(
        [&](CArchive& ar)
        {
            writeTemporary(ar, "erste");
            writeTemporary(ar, "zweite");
        });
    Load(bytes,
         [](CArchive& ar)
         {
             std::unique_ptr<CObject> first(ar.ReadObject(RUNTIME_CLASS(CStringArray)));
             std::unique_ptr<CObject> second(ar.ReadObject(RUNTIME_CLASS(CStringArray)));
             ASSERT_NE(first.get(), second.get());
             EXPECT_EQ(static_cast<CStringArray*>(first.get())->GetAt(0), "erste");
             EXPECT_EQ(static_cast<CStringArray*>(second.get())->GetAt(0), "zweite");
         });
}

TEST(CArchive, AnOwnedListTakesOnlyNewElementsAndCannotBeReferredToAgain)
{
    CArchiveTestLeaf leaf;
    CObArray list;
    list.Add(&leaf);
    list.Add(nullptr);
    // What the list reader is asked for, what the archive holds behind the list, and whether the list reads.
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
        bool listReads;
    };
    const Case cases[] = {
        {"new elements, then a reference to an element", [&](CArchive& ar) { ar << &list << &leaf; }, true},
        {"new elements, then a reference to the list", [&](CArchive& ar) { ar << &list << &list; }, true},
        {"an element read before the list", [&](CArchive& ar) { ar << &leaf << &list; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load(Store(c.write),
             [&](CArchive& ar)
             {
                 // In this case the leaf already has the reader of its first read as owner, so the
                 // list's back reference to it must be refused.
                 if (!c.listReads)
                 {
                     // The leaf read first stays its reader's; the list would be a second owner.
                     std::unique_ptr<CObject> first(ar.ReadObject());
                     EXPECT_THROW(ar.ReadOwnedList(RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CArchiveTestLeaf)),
                                  CArchiveException);
                     return;
                 }
                 std::unique_ptr<CObArray> read(
                     ar.ReadOwnedList(RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CArchiveTestLeaf)));
                 ASSERT_TRUE(read);
                 ASSERT_EQ(read->GetSize(), 2);
                 std::unique_ptr<CObject> element(read->GetAt(0));
                 EXPECT_TRUE(element->IsKindOf(RUNTIME_CLASS(CArchiveTestLeaf)));
                 // The list and its elements have their owner: a later reference to them is an error.
                 try
                 {
                     // In both cases the next tag is a back reference to an element or to the
                     // list, and it is refused with badIndex.
                     ar.ReadObject();
                     ADD_FAILURE() << "no error";
                 }
                 catch (const CArchiveException& error)
                 {
                     EXPECT_EQ(error.m_cause, CArchiveException::badIndex);
                 }
             });
    }
}

TEST(CArchive, AnOwnedObjectIsNewAndOnlyTheExpectedReferenceReachesIt)
{
    CArchiveTestLeaf leaf;
    CArchiveTestLeaf other;
    // What the archive holds, and whether the owned object, then the reference to it, read.
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
        bool ownedReads;
        bool referenceReads;
    };
    const Case cases[] = {
        {"the object, then a reference to it", [&](CArchive& ar) { ar << &leaf << &leaf; }, true, true},
        {"the object, then another object", [&](CArchive& ar) { ar << &leaf << &other; }, true, false},
        {"the object, then null", [&](CArchive& ar) { ar << &leaf << static_cast<CObject*>(nullptr); }, true, false},
        {"a reference to an object read before", [&](CArchive& ar) { ar << &other << &other; }, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load(Store(c.write),
             [&](CArchive& ar)
             {
                 std::unique_ptr<CObject> owned;
                 if (!c.ownedReads)
                 {
                     std::unique_ptr<CObject> first(ar.ReadObject());
                     // The leaf was read before, so the back reference is not a new object and the
                     // owned read refuses it.
                     EXPECT_THROW(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestLeaf)), CArchiveException);
                     return;
                 }
                 owned.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CArchiveTestLeaf)));
                 ASSERT_TRUE(owned);
                 // ReadReferenceTo accepts only a back reference to this very object; another new
                 // object or null throws.
                 if (c.referenceReads)
                     EXPECT_NO_THROW(ar.ReadReferenceTo(owned.get()));
                 else
                     EXPECT_THROW(ar.ReadReferenceTo(owned.get()), CArchiveException);
             });
    }
}
