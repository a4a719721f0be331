#include "dialogue/Quest.h"

#include "persistence/ID.h"

namespace liunian {

Row<M_RenWu> Quest::createRow(QuestType type)
{
    Row<M_RenWu> row = M_RenWu::NewEntity();
    row->f_name = _renwuID = ID::create();
    row->f_questtype = type;
    return row;
}

} // namespace liunian
