#pragma once
// CArchive: the binary stream that objects write themselves into and read themselves back from, over a
// CFile or CMemFile. Numbers are little-endian; texts carry a length prefix; objects carry class tags so
// that nulls, shared objects and the classes of a whole object graph come back as they were written.
// Every length and count read is checked against what is left of the data before anything is allocated;
// short or malformed data raise CArchiveException.
//
// An archive whose m_strFileName is "." is a partial archive: objects written into it leave out their
// child lists (clones without children, comparisons).

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Exception.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CFile;
class COleDateTime;
class CObArray;
class CDWordArray;

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)

public:
    enum Cause
    {
        none,
        genericException,
        generic = genericException,
        readOnly,   // writing to an archive opened for loading
        endOfFile,  // the data end before what was to be read
        writeOnly,  // reading from an archive opened for storing
        badIndex,   // an object or class reference that was never stored
        badClass,   // an unknown class, or not the class that was asked for
        badSchema   // a class stored with another schema number
    };

    CArchiveException() = default;
    CArchiveException(int cause, const CString& fileName = CString()) : m_cause(cause), m_strFileName(fileName) {}

    BOOL GetErrorMessage(CString& message) const override;
    [[noreturn]] static void Throw(int cause, const CString& fileName);

    int m_cause = none;
    CString m_strFileName;
};

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2  // the destructor neither flushes nor seeks the file back
    };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    // Flushes what is still buffered (errors are lost then: call Close to see them).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: drops the buffer and moves the file back to the
    // first byte not yet read.
    void Flush();
    // Flushes and lets go of the file (the file stays open).
    void Close();
    // Lets go of the file without writing what is buffered.
    void Abort();

    // Raw bytes. Read returns fewer bytes than asked for only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Text lines: WriteString writes the text as it is (no line end is added); ReadString reads up to the
    // next "\n" and drops the line end ("\n" or "\r\n"). FALSE when nothing is left to read.
    void WriteString(LPCTSTR text);
    BOOL ReadString(CString& text);

    // Element counts of the collections: 16 bits, with escapes to 32 and 64 bits.
    void WriteCount(UINT_PTR count);
    // Reads a count and checks that as many elements of at least minElementSize bytes can still follow.
    UINT_PTR ReadCount(UINT minElementSize = 1);

    // Objects with their class tags; null pointers are allowed. ReadObject returns a new object (or one
    // already read from this archive) that the caller owns; with a required class any other class is a
    // badClass error.
    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* requiredClass = nullptr);
    // A child list, which owns its elements: the list and each element must be new objects written as its parts,
    // not back references, each element (nulls aside) of elementClass, and no back reference may reach them
    // afterwards. Returns the list (null for the null object), which the caller owns with its elements. When that
    // fails, what the list read is deleted and the read fails. listClass must be CObArray or derived from it.
    CObArray* ReadOwnedList(const CRuntimeClass* listClass, const CRuntimeClass* elementClass);
    // An object that the reader owns alone: it must be a new object (or null), and no later back reference may
    // reach it, so that no second owner can arise from the data.
    CObject* ReadOwnedObject(const CRuntimeClass* requiredClass);
    // A reference that must stand for exactly this object read before (null for the null object), also one read
    // with ReadOwnedObject; anything else is a badIndex error.
    void ReadReferenceTo(const CObject* expected);
    // Written objects are remembered by address so that a second write becomes a reference. A temporary object
    // must be forgotten once written: a later object at the same address is then written in full.
    void ForgetStoredObject(const CObject* object) { m_storeObjects.erase(object); }
    // The schema of the class of the object being read, (UINT)-1 while none is.
    UINT GetObjectSchema() const { return m_nObjectSchema; }
    // Loading data from outside: when the list is not empty, a class that is neither listed nor derived from a
    // listed one is a badClass error before any object of it is created.
    void SetAllowedClasses(std::vector<const CRuntimeClass*> classes) { m_allowedClasses = std::move(classes); }
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(char value) { return *this << static_cast<BYTE>(value); }
    CArchive& operator<<(bool value) { return *this << static_cast<BYTE>(value ? 1 : 0); }
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value) { return *this << static_cast<WORD>(value); }
    CArchive& operator<<(int value) { return *this << static_cast<DWORD>(value); }  // also LONG
    CArchive& operator<<(UINT value);                                               // also DWORD
    CArchive& operator<<(long value) { return *this << static_cast<ULONGLONG>(value); }
    CArchive& operator<<(unsigned long value);
    CArchive& operator<<(long long value) { return *this << static_cast<unsigned long>(value); }
    CArchive& operator<<(unsigned long long value) { return *this << static_cast<unsigned long>(value); }
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& text);
    // Without this, a string literal would be written as a bool.
    CArchive& operator<<(const char* text);
    CArchive& operator<<(const CStringArray& texts);
    CArchive& operator<<(const COleDateTime& date);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(bool& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(long& value);
    CArchive& operator>>(unsigned long& value);
    CArchive& operator>>(long long& value);
    CArchive& operator>>(unsigned long long& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    // Reads the byte form and the UTF-16 form that follows the wide marker (converted to UTF-8).
    CArchive& operator>>(CString& text);
    CArchive& operator>>(CStringArray& texts);
    CArchive& operator>>(COleDateTime& date);
    CArchive& operator>>(CObject*& object)
    {
        object = ReadObject(nullptr);
        return *this;
    }

    // The name of the archive: the file's path by default, "." for a partial archive.
    CString m_strFileName;

private:
    friend class CObArray;
    friend class CDWordArray;

    struct LoadSlot
    {
        const CRuntimeClass* cls = nullptr;  // set for a class slot
        CObject* object = nullptr;           // set for an object slot (null for the null object)
        bool dead = false;                   // an object that was deleted after its load failed
        bool taken = false;                  // an object that a child list took over: no longer referable
        DWORD parent = 0;                    // the slot of the object being read when this one was created
    };

    void CheckLoading() const;
    void CheckStoring() const;
    [[noreturn]] void Fail(int cause) const;
    // Makes at least count bytes readable from the buffer; FALSE when the data end first.
    bool FillBuffer(UINT count);
    void ReadExact(void* buffer, UINT count);
    // Bytes still to be read: the buffer and the rest of the file.
    ULONGLONG GetBytesLeft();
    void RequireBytes(ULONGLONG count);
    void WriteClass(const CRuntimeClass* cls);
    // Reads a class or object tag: the class of a new object, or null with the object's index.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requiredClass, UINT& schema, DWORD& objectIndex);
    // createdSlot, when given, receives the slot of the object if it was created by this call, 0 otherwise.
    CObject* ReadObjectTracked(const CRuntimeClass* requiredClass, DWORD* createdSlot);
    // Deletes the objects in these slots, which this archive created, unless a child list took them (their new
    // owner deletes them then), and makes later references to them an error. An array's own new elements go with
    // it: nobody else has them yet.
    void DiscardCreated(const std::vector<DWORD>& slots);
    DWORD AddSlot(const LoadSlot& slot);
    CString ReadWideText(UINT_PTR length);
    UINT_PTR ReadStringLength(bool& wide);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    std::size_t m_cur = 0;  // next byte to read or write in the buffer
    std::size_t m_end = 0;  // loading: end of the valid bytes in the buffer
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    int m_nDepth = 0;          // objects being read inside each other
    DWORD m_nReadingSlot = 0;  // the slot of the object being read, 0 at the top

    // Storing: index of every class and object written so far (indexes start at 1).
    std::unordered_map<const CRuntimeClass*, DWORD> m_storeClasses;
    std::unordered_map<const CObject*, DWORD> m_storeObjects;
    DWORD m_nMapCount = 1;
    // Loading: what each index stands for; index 0 is the null object.
    std::vector<LoadSlot> m_loadSlots;
    std::vector<const CRuntimeClass*> m_allowedClasses;
};
