#pragma once
// CAbstractColumnFormat: the base of the column formats. A format is an entry in the format list of an output
// column (CAsciiColumn) that turns one cell value into one output text; the column passes every value through
// its formats in list order, each format receiving the output of the one before.
//
// A conversion runs millions of cells through a format, so the contract has three steps:
//   1. PrepareFormatting() once before a run of cells: the format compiles its settings (a pattern, a parsed
//      template) and throws CColumnFormatError when they cannot work, so a broken setting fails the
//      conversion once instead of writing an error text into every cell.
//   2. FormatValueInto(value, out) per cell: writes the output into a buffer the caller reuses. The default
//      assigns FormatValue's result; formats on the hot path override it to avoid a fresh text per cell.
//   3. FormatValue(value) stays the one-cell form the editor previews call; it must work without a prior
//      PrepareFormatting (formats prepare lazily and drop what they prepared when a setting changes).
//
// The base also carries what the seven formats share as tree entries: no children, the tree label from the
// display name, the ids of the three shared commands (copy, delete, paste) from the class's menu id, and the
// help page and editor-view names derived from the type name.
//
// A format declares its own fields in GetFields (model/EntryFields.h); the base does the rest from them. Its
// archive form (SerializeWithFields) is its own class version, the base part (CAbstractColumnFormat::Serialize),
// then its own fields; its XML form the common part, "SelectedOption", then its own fields; its reset puts back
// the fields declared to reset and drops the data note.

#include "model/TreeEntry.h"
#include "platform/Exception.h"

// A format whose settings cannot be applied (an invalid pattern); carries the user's text.
class CColumnFormatError : public CException
{
    DECLARE_DYNAMIC(CColumnFormatError)

public:
    explicit CColumnFormatError(const CString& message) : m_strMessage(message) {}

    BOOL GetErrorMessage(CString& message) const override;
    const CString& GetMessage() const { return m_strMessage; }

private:
    CString m_strMessage;
};

// A format whose settings are sound but that could not finish one value (a pattern the matcher gave up on). The
// column that runs its values through the format knows the row and reports it with MessageAtRow.
class CColumnValueError : public CColumnFormatError
{
public:
    CColumnValueError(const CString& pattern, const CString& column, const CString& reason);

    // The message naming the row of the value (1 for the first value of the column).
    CString MessageAtRow(int row) const;

private:
    CString m_strPattern;
    CString m_strColumn;
    CString m_strReason;
};

class CAbstractColumnFormat : public CTreeEntry
{
    DECLARE_SERIAL(CAbstractColumnFormat)

public:
    CAbstractColumnFormat() = default;
    ~CAbstractColumnFormat() override = default;

    // The base part of the archive form (its class version and SelectedOption). Each format calls it right
    // after writing or reading its own class version; on loading it deletes the data note and, for a full
    // archive, runs the virtual ResetToDefaults, so the format's own reset happens here.
    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    // The reset of the base alone (SelectedOption and the data note); formats replace it with ResetFields.
    void ResetToDefaults() override;
    // The common part of the entry, "SelectedOption" (written only when not 0), then ReadXmlFields.
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    // A new element under the name (with "TypeOf" when the name is not the type name), the common part,
    // "SelectedOption", then WriteXmlFields.
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;

    // --- shared family behaviour -------------------------------------------------------------------
    void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override;
    // Every format's editor view is named after its type, so formats registered later (and the tests' own)
    // find theirs without naming it.
    CString GetFormViewClass() const override;
    // The command after the class's menu id.
    UINT GetCopyCommandId() const override { return GetContextMenuId() + 1; }
    void OnAfterPasteSaved() override;
    // A format of the class read from the data object's block under the class's type name; null without one or
    // when the block cannot be read.
    static CAbstractColumnFormat* ReadFromClipboard(COleDataObject* dataObject, const CRuntimeClass* formatClass);

    // --- the format contract -----------------------------------------------------------------------
    // The display name of the format class, a text of the string table.
    virtual CString GetFormatName() const = 0;
    // The output text for one cell value.
    virtual CString FormatValue(CString value) = 0;
    // Compiles the settings before a run of cells; throws CColumnFormatError when they cannot work.
    virtual void PrepareFormatting();
    // FormatValue into a reused buffer; value and out are never the same object.
    virtual void FormatValueInto(const CString& value, CString& out);

    // The resource id of the class's context menu; its three commands are the next three ids.
    virtual UINT GetContextMenuId() const = 0;

    int GetSelectedOption() const { return m_nSelectedOption; }
    void SetSelectedOption(int option) { m_nSelectedOption = option; }
    // The format's own class version counters, the properties "CurrentVersion_<type>" and "StoreVersion_<type>".
    int GetCurrentVersion() const { return m_nFormatCurrentVersion; }
    int GetStoreVersion() const { return m_nFormatStoreVersion; }
    int GetBaseCurrentVersion() const { return m_nCurrentVersion; }
    int GetBaseStoreVersion() const { return m_nStoreVersion; }
    void SetBaseStoreVersion(int version) { m_nStoreVersion = version; }

protected:
    // The whole archive form of a format: its class version, then, when this program knows that version, the
    // base part and the declared fields. A store version this program cannot write leaves only the version,
    // which a reader skips as unknown; an unknown version read leaves the format reset (in a full archive).
    void SerializeWithFields(CArchive& ar);
    // The reset of a format: its declared fields that reset go back to their defaults and the data note goes;
    // the base part (SelectedOption) stays.
    void ResetFields();
    // The format's own keys, after the base part: the declared fields.
    virtual void WriteXmlFields(tinyxml2::XMLElement* element);
    virtual void ReadXmlFields(const tinyxml2::XMLElement* element);
    int m_nFormatCurrentVersion = 0;
    int m_nFormatStoreVersion = 1;

private:
    // The fields of the base part: SelectedOption, no property, reset only by the base's own reset.
    static const EntryFieldList& BaseFields();

    int m_nSelectedOption = 0;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
