#pragma once
// CAsciiColumn: one column of an output file. It lives in the column list of an export table, names the input
// column it takes its values from (by the reference "Table.Column" or by position "#n") and owns, as its only
// child list "AbstractColumnFormat", the chain of formats that rewrite every value in list order. When the
// export table writes its file it sends a CSelectColumnContent through its columns; each column gathers its
// source values from the input tables, runs them through its formats and hands the results over.

#include <string_view>

#include "model/EntryFields.h"
#include "model/TreeEntry.h"

class CAbstractColumnFormat;
class CSelectColumnContent;
class CSourceValues;

class CAsciiColumn : public CTreeEntry
{
    DECLARE_SERIAL(CAsciiColumn)

public:
    using CFormatList = CTypedPtrArray<CObArray, CAbstractColumnFormat*>;

    CAsciiColumn() = default;
    // Deletes the formats with the column.
    ~CAsciiColumn() override;

    void Serialize(CArchive& ar) override { SerializeEntry(ar, m_nStoreVersion); }
    // The column's content for a CSelectColumnContent, before the formats.
    void AcceptOwnCases(CSpider* visitor) override;
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    CMenu* LoadContextMenu() override;
    int OnContextCommand(UINT commandId) override;
    void OnAfterPasteSaved() override;
    BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi) override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override;
    // The formats and the data note deleted (DeleteAllFormats); Name, Source and the position settings keep
    // their values.
    void ResetToDefaults() override;
    const EntryFieldList& GetFields() const override;
    // The formats of every class; an adopted format goes in front of the chain.
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    // A CAsciiColumn read from the data object's "AsciiColumn" block; null without one or when the block cannot be
    // read.
    static CAsciiColumn* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(CString name) { m_strName = std::move(name); }
    // The source is given by position (Spalte) instead of by the reference text Source.
    virtual int GetSpaltenpositionAlsZahlEingeben() const { return m_nSpaltenpositionAlsZahlEingeben; }
    virtual void SetSpaltenpositionAlsZahlEingeben(int value) { m_nSpaltenpositionAlsZahlEingeben = value; }
    virtual CString GetSource() const { return m_strSource; }
    virtual void SetSource(CString source) { m_strSource = std::move(source); }
    virtual int GetSpalte() const { return m_nSpalte; }
    virtual void SetSpalte(int spalte) { m_nSpalte = spalte; }
    virtual void DeleteAllFormats();
    virtual BOOL HasFormats() const { return m_formats.GetSize() > 0 ? TRUE : FALSE; }

    // The reference the input tables are asked for: Source, or "#" and Spalte when the position is used.
    CString GetSourceReference() const;
    // The values the conversion takes for the column, looked up as the conversion looks them up, in an index of the
    // project built for this one request (the previews, which show one column). Throws the CTableReadError that
    // fails the conversion (see CSourceIndex).
    CSourceValues GatherSourceValues();
    // Gathers the source values, converts them and hands them to the visitor with the column's name. Throws
    // CColumnFormatError when a format's settings cannot work.
    BOOL OnSelectColumnContent(CSelectColumnContent* visitor, BOOL* handled);
    // Compiles the settings of every format once before a run of values.
    void PrepareFormats();
    // One value through the whole chain, in list order. result and scratch are buffers the caller keeps
    // across values; the output is in result.
    void FormatThroughChain(std::string_view value, CString& result, CString& scratch);
    // FormatThroughChain for the value of a row (0-based), its failure named with the row.
    void FormatCell(std::string_view value, int row, CString& result, CString& scratch);

    // Creates a default format of the type ("ColumnFormatText" ...) in front of the chain and selects it.
    // Null when the document is closed or its pending edits cannot be committed.
    CAbstractColumnFormat* AddNewFormat(const CString& typeName);

    CFormatList& GetFormats() { return m_formats; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

private:
    CFormatList m_formats;
    CString m_strName;
    int m_nSpaltenpositionAlsZahlEingeben = 0;
    CString m_strSource;
    int m_nSpalte = 1;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
