#pragma once
// CTypedColumnFormatView: a format view bound to its own format class. The view keeps the entry typed as that
// class; an entry of another class leaves the typed pointer empty and the view shows and stores nothing.

#include "tables/views/ColumnFormatView.h"

template <typename TFormat>
class CTypedColumnFormatView : public CColumnFormatView
{
public:
    CAbstractColumnFormat* GetFormat() const override { return m_pTypedFormat; }
    // The edited entry as its own class.
    virtual TFormat* GetTypedFormat() const { return m_pTypedFormat; }
    virtual void SetTypedFormat(TFormat* format) { m_pTypedFormat = format; }

protected:
    void BindFormat(CTreeEntry* entry) override { m_pTypedFormat = dynamic_cast<TFormat*>(entry); }

private:
    TFormat* m_pTypedFormat = nullptr;
};
