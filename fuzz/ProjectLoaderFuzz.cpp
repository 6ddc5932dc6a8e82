// The project loader on any bytes as a project file; what was read is written back as the project file's text.

#include "FuzzSupport.h"
#include "model/DocTemplate.h"
#include "model/XML_Quorvel_Dokument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::QuietProgram();
    const std::string& path = fuzzsupport::WriteScratchFile(data, size, ".quorv");
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    if (document->OnNewDocument() && document->OnOpenDocument(path.c_str()))
        (void)document->BuildProjectXml();
    delete document;
    return 0;
}
