#include "encounters/affairs/AffairClass.h"

#include "encounters/stakes.h"
#include "persistence/DB.h"
#include "persistence/ID.h"

namespace liunian {

void AffairClass::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) const
{
    if (npc->f_name == shiJian()->f_missiontarget)
        meet(info);
}

void AffairClass::ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (msg.message != closingMessage) {
        react(msg, info);
    } else if (std::exchange(_ToFinish, false)) {
        clearStage();
        shiJian()->f_isfinish = true;
        DB::Save();
    }
}

void AffairClass::NextYear()
{
    if (--shiJian()->f_qixian > 0)
        return;
    clearStage();
    shiJian().Delete();
}

Row<M_ShiJian> AffairClass::createRow(const QString& label, const QString& rumour, int years)
{
    Row<M_ShiJian> row = M_ShiJian::NewEntity();
    row->f_name = _SID = ID::create();
    row->f_affairtype = _type;
    row->f_renwuname = label;
    row->f_qixian = years;
    row->f_detail = rumour;
    row->f_valid = true;
    row->f_rewardtype = RewardType::贡献值;
    return row;
}

std::map<AffairType, std::function<std::shared_ptr<AffairClass>()>>& affairKinds()
{
    static std::map<AffairType, std::function<std::shared_ptr<AffairClass>()>> kinds;
    return kinds;
}

std::shared_ptr<AffairClass> makeAffair(AffairType type)
{
    if (!affairKinds().contains(type))
        return nullptr;
    std::shared_ptr<AffairClass> affair = affairKinds().at(type)();
    affair->_type = type;
    return affair;
}

} // namespace liunian
