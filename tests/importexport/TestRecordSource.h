#pragma once
// A record source for the import and export runs, as an entry type that owns records would be one: it gives new
// records and the list they go into, finds a record by its identity (the property "Nr"), writes the data lines of
// an export through the definition's fields, and notes the begin and end of an import. The records hold their
// properties by name. Used by the tests and the benchmark of the runs.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "importexport/Export.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/ImportExportVisitors.h"
#include "model/TreeEntry.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"

// A record of the test record source: properties by name; the property "Nr" is its identity.
class CRunTestRecord : public CTreeEntry
{
public:
    CRunTestRecord() { ++s_nLive; }
    ~CRunTestRecord() override { --s_nLive; }
    CString GetProperty(const CString& name) const override
    {
        auto it = values.find(name);
        return it == values.end() ? CString() : it->second;
    }
    BOOL SetProperty(const CString& name, const CString& value) override
    {
        values[name] = value;
        return TRUE;
    }

    std::map<CString, CString> values;
    static inline int s_nLive = 0;
};

// The record source the runs ask: it owns the records and a definition below it.
class CRunTestSource : public CTreeEntry
{
public:
    ~CRunTestSource() override
    {
        DeleteListEntries(&definitions);
        DeleteListEntries(&records);
    }

    BOOL AcceptToTop(CToTop* request) override
    {
        if (AsVisitor<CImport_Begin>(request))
        {
            log.push_back("begin");
            if (onBegin)
                onBegin();
        }
        if (AsVisitor<CImport_End>(request))
            log.push_back("end");
        if (auto* create = AsVisitor<CImport_NewTreeEntry>(request); create && givesRecords)
            create->SetRecord(new CRunTestRecord);
        if (auto* info = AsVisitor<CImport_Info>(request); info && givesRecords)
        {
            info->SetRecordList(&records);
            info->SetParent(this);
        }
        if (auto* find = AsVisitor<CImport_Find_Identity>(request))
        {
            if (onFind)
                onFind();
            // The records the run appended since the last question are indexed first.
            for (; m_nIndexed < records.GetSize(); ++m_nIndexed)
            {
                auto* record = static_cast<CTreeEntry*>(records.GetAt(m_nIndexed));
                m_byNr.emplace(record->GetProperty("Nr"), record);
            }
            auto found = m_byNr.find(find->GetRecord()->GetProperty("Nr"));
            if (found != m_byNr.end() && !found->first.IsEmpty())
            {
                find->SetRecord(found->second);
                find->SetFound(1);
            }
        }
        if (auto* lines = AsVisitor<CDoExport>(request))
            WriteLines(*lines);
        return TRUE;
    }

    void WriteLines(CDoExport& request)
    {
        for (int i = 0; i < records.GetSize(); ++i)
        {
            auto* record = static_cast<CTreeEntry*>(records.GetAt(i));
            CExportCheck check;
            check.SetRecord(record);
            request.GetExport()->AcceptSpider(&check);
            if (!check.GetPasses())
                continue;
            CExportTreeEntry line;
            line.SetArchive(request.GetArchive());
            line.SetRecord(record);
            line.SetTrennzeichen(request.GetTrennzeichen());
            line.SetAnfuhrungsstriche(request.GetAnfuhrungsstriche());
            request.GetExport()->AcceptSpider(&line);
            request.GetArchive()->WriteString("\r\n");
        }
    }

    template <typename T>
    T* Add()
    {
        auto* definition = new T;
        CObArray* list = &definitions;
        definition->AddToList(&list, this, FALSE);
        return definition;
    }
    CRunTestRecord* AddRecord(std::map<CString, CString> values)
    {
        auto* record = new CRunTestRecord;
        record->values = std::move(values);
        records.Add(record);
        return record;
    }
    std::vector<std::string> Values(const char* name) const
    {
        std::vector<std::string> values;
        for (int i = 0; i < records.GetSize(); ++i)
            values.push_back(static_cast<CTreeEntry*>(records.GetAt(i))->GetProperty(name).str());
        return values;
    }

    CObArray definitions;
    CObArray records;
    BOOL givesRecords = TRUE;
    std::function<void()> onFind;
    std::function<void()> onBegin;  // runs when an import begins, after the run has looked at its file
    std::vector<std::string> log;

private:
    std::unordered_map<CString, CTreeEntry*, CStringHash> m_byNr;
    int m_nIndexed = 0;
};
