#pragma once
// CTutor: a tutorial, a sequence of assistant tips.

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "shell/AssTipp.h"

class CTutor : public CObject
{
    DECLARE_SERIAL(CTutor)

public:
    using TipList = std::vector<std::unique_ptr<CAssTipp>>;

    CTutor() = default;

    // Class version, the number of tips, then each tip with its class.
    void Serialize(CArchive& ar) override;

    virtual TipList& GetTips() { return m_tips; }
    virtual void Execute() {}

private:
    int m_nStoreVersion = 1;
    TipList m_tips;
};
