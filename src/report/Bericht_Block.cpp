/*
 * Runs the block's statements in order, passing the context on unchanged.
 */
#include "report/Bericht_Block.h"

void CBericht_Block::Perform(CDC* dc, CBerichtScript& script)
{
    for (const auto& statement : statements)
        statement->Perform(dc, script);
}
