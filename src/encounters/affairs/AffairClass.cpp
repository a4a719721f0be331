/*
 * Carries an affair from the draw to its end around one row, which is looked up by name at each
 * access. Messages go to the kind's key table, except the closing one, which ends an affair that
 * has been settled. The turn of the year counts the row down and deletes it when its time is up.
 */
#include "encounters/affairs/AffairClass.h"

#include "encounters/stakes.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// Every affair ends on it, once its outcome has been applied.
const MessageKeys closing("affair", {"结束"});

} // namespace

int AffairClass::GetPetcent()
{
    return weighCast("The affair " + enumName(m_type));
}

bool AffairClass::Create()
{
    if (!takeCast("The affair " + enumName(m_type)))
        return false;
    stage();
    // stage() returns nothing, so success is read from whether it left a row behind.
    return bool(shiJian());
}

bool AffairClass::concerns(const M_Npc& npc) const
{
    return npc.f_name == shiJian()->f_missiontarget;
}

void AffairClass::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) const
{
    if (concerns(*npc))
        meet(npc, info);
}

const AffairClass::Keys& AffairClass::keys() const
{
    static const Keys none;
    return none;
}

const AffairClass::Keys& AffairClass::table() const
{
    // Built on first use, not in the constructor: keys() is virtual, and a derived constructor may
    // still be entering data keys. A key entered after this point would not be answered.
    if (!m_table)
        m_table.emplace(m_dataKeys, keys());
    return *m_table;
}

void AffairClass::ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (msg.message != closingMessage) {
        table().answer(*this, msg.message, msg, info);
    } else if (std::exchange(m_ToFinish, false)) {
        // Every live affair hears the closing message, so only one that has called settle()
        // reacts. The exchange lowers the flag, so a second closing message does nothing.
        clearStage();
        shiJian()->f_isfinish = true;
        DB::Save();
    }
}

void AffairClass::NextYear()
{
    passYear();
    // A row made for one year drops to 0 and expires at the first turn; one made for three
    // outlasts two turns.
    if (--shiJian()->f_qixian > 0)
        return;
    expire();
}

void AffairClass::expire()
{
    // A finished affair cleared its stage when it ended.
    if (!shiJian()->f_isfinish)
        clearStage();
    // The row goes last, because clearStage() may still need it to find the affair's character.
    shiJian().Delete();
}

Row<M_ShiJian> AffairClass::createRow(const QString& label, const QString& rumour, int years,
                                      std::optional<ConversationStep> step)
{
    Row<M_ShiJian> row = M_ShiJian::NewEntity();
    // Setting m_SID along with the name is what lets shiJian() find the new row from here on.
    row->f_name = m_SID = ID::create();
    row->f_affairtype = m_type;
    row->f_renwuname = label;
    row->f_qixian = years;
    row->f_detail = rumour;
    row->f_valid = true;
    row->f_step = step ? step->number() : 0;
    row->f_rewardtype = RewardType::贡献值;
    return row;
}

void AffairClass::moveTo(ConversationStep step) const
{
    shiJian()->f_step = step;
}

void AffairClass::openConversation(QuestDialogueInfo& info, const QString& title, const QVariantMap& variables)
{
    info.conversation = title;
    info.variables.insert(variables);
}

void AffairClass::offerEntry(QuestDialogueInfo& info, const QString& label, const QString& title)
{
    info.addMenuEntry({label, title});
}

Registry<AffairType, AffairClass>& affairKinds()
{
    static Registry<AffairType, AffairClass> kinds("affair", [](AffairType type) { return enumName(type); });
    return kinds;
}

std::shared_ptr<AffairClass> makeAffair(AffairType type)
{
    std::shared_ptr<AffairClass> affair = affairKinds().make(type);
    // A kind without a class gives null, which is passed on to the caller.
    if (affair)
        affair->m_type = type;
    return affair;
}

} // namespace liunian
