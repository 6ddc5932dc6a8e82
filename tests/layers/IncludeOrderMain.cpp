// include_order_check <source folder> <folder order file>: names every #include of a header in the source folder that
// breaks the folder order, and fails when there is one.

#include <exception>
#include <iostream>

#include "layers/IncludeOrder.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: include_order_check <source folder> <folder order file>\n";
        return 2;
    }
    try
    {
        const qvlayers::Layers layers = qvlayers::ReadLayers(argv[2]);
        const auto problems = qvlayers::FindWrongIncludes(argv[1], layers);
        for (const auto& problem : problems)
            std::cout << problem << "\n";
        if (!problems.empty())
        {
            std::cout << problems.size() << " include(s) break the folder order of " << argv[2] << "\n";
            return 1;
        }
        std::cout << "Every include keeps the folder order of " << argv[2] << "\n";
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 2;
    }
}
