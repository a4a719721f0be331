// Inviting a character to travel with the hero, and parting again.

#include "dialogue/party.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/Requirements.h"
#include "dialogue/introduction.h"
#include "economy/life_skills.h"
#include "engine/handlers.h"
#include "frame/GameResult.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// Beside the hero, an ordinary fight has room for this many.
constexpr int fightingPlaces = 2;

// The filter sees only present companions, so it need not test for that itself.
template <class Filter>
int countTeammates(Filter filter)
{
    return M_Npc::CountEntities([&](const M_Npc& npc) { return npc.f_isteammate && filter(npc); });
}

// Without a sex, all companions count and the text names no sex.
void requireCompany(Requirements& list, int needed, std::optional<Sex> sex)
{
    const int count = countTeammates([&](const M_Npc& npc) { return !sex || npc.f_sex == sex; });
    const QString kind = sex ? enumName(*sex) + "性" : QString();
    list.add(QString("拥有%1名或以上%2队友。").arg(needed).arg(kind), count >= needed);
}

// Adds the line for one condition, with whether it is met. Attributes and life skills are
// recognised by name and return early, which is why the switch has no cases for them.
void require(Requirements& list, const M_GYaoQing& condition)
{
    using enum YaoQingType;
    const M_ZhuJue& zhuJue = *hero();
    const QString kind = enumName(condition.f_yaoqingtype);
    const int needed = condition.f_intvalue;

    // Conditions on an attribute or a life skill bear its name.
    if (const auto attribute = parseEnum<ShuXingType>(kind))
        return list.addAttribute(*attribute, needed);
    if (const LifeSkill* skill = lifeSkill(kind)) {
        const QString verb = condition.f_yaoqingtype == 挖矿 ? "到" : "达到";
        return list.add(QString("%1%2%3级。").arg(kind, verb).arg(needed), zhuJue.*skill->level >= needed);
    }

    switch (condition.f_yaoqingtype) {
    case 地位:
        // Ranks compare by their order in the enum, so a higher rank than the one named also
        // satisfies this.
        return list.add("成为门派的" + condition.f_stringvalue + "。",
                        zhuJue.f_diwei >= parseEnum<DiWei>(condition.f_stringvalue));
    case 功力: return list.addReach(kind, needed, heroPowerInHand());
    case 名声: return list.addReach(kind, needed, zhuJue.f_mingsheng);
    // Here and in the next case the bound itself passes: with 50 needed, a value of exactly 50
    // meets either condition.
    case 侠义大于: return list.add(QString("侠义值大于%1。").arg(needed), zhuJue.f_xiayi >= needed);
    case 侠义小于: return list.add(QString("侠义值小于%1。").arg(needed), zhuJue.f_xiayi <= needed);
    case 队友数量: return requireCompany(list, needed, std::nullopt);
    case 男队友数量: return requireCompany(list, needed, Sex::男);
    case 女队友数量: return requireCompany(list, needed, Sex::女);
    case 金钱: return list.add("财富达到" + ToGoldString(needed) + "。", zhuJue.f_gold >= needed);
    case 某人队友:
        // If no character has this key, no line is added and the condition asks for nothing.
        if (const Row<M_Npc> other = M_Npc::GetEntity(condition.f_stringvalue))
            list.add("将" + fullName(other) + "邀请成为你的队友。", other->f_isteammate);
        return;
    default: return;
    }
}

// Only tells the script what is asked and whether it is met. Nobody joins until `ConfirmYaoQing`.
void YaoQing()
{
    const QString key = Npc()->f_name;
    Requirements list("只要你能满足以下要求，我便陪你一起闯天涯。");
    for (const auto& condition :
         M_GYaoQing::FindEntities([&](const M_GYaoQing& row) { return row.f_juesename == key; }))
        require(list, *condition);
    setVariable("yaoqingyaoqiu", list.text());
    setVariable("canyaoqing", list.areMet());
}

// Reuses `canyaoqing`, which now answers whether the party has room; the character's own
// conditions are not looked at again.
void ConfirmYaoQing()
{
    const bool hasRoom = hasRoomInParty();
    setVariable("canyaoqing", hasRoom);
    if (!hasRoom)
        return;

    const Row<M_Npc> npc = Npc();
    const QuestDialogueInfo answer = joinParty(npc);
    DB::Save();

    // Follows the joining, so that the menu is written for someone who is already a companion. The
    // quests' answer is set last of all, so that this cannot write over it.
    setNPCInfo(npc);
    GameResult::Post(fullName(npc) + "成为了你的队友", ResultType::GOOD);
    SetVariables(answer);
}

// One companion refuses to part from one particular hero. The words of refusal are written only in
// that case, so the script should look at `cangaobie` before using them.
void canGaoBie()
{
    const bool isBoundByHisWord = option()->f_zhujue == GameZhuJue::令狐浪 && Npc()->f_name == "闻天语";
    if (isBoundByHisWord)
        setVariable("gaobieword", QString("令狐兄弟，我既然答应了要帮你娶到欧阳大小姐，绝不会半途而废的。"));
    setVariable("cangaobie", !isBoundByHisWord);
}

void GaoBie()
{
    const Row<M_Npc> npc = Npc();
    // Also gives up the place in fights, which the next newcomer may then take.
    // `f_cengjingyaoqing` stays set, so the goal for companions gained does not fall back.
    npc->f_isteammate = npc->f_lastchuzhan = false;
    recountTalentGoals();
    DB::Save();

    // The script holds its own copy of this flag, which would otherwise still call the character a
    // companion for the rest of the conversation.
    setVariable("f_isteammate", false);
    GameResult::Post(fullName(npc) + "离开了你的队伍", ResultType::NORMAL);
    GameQuest::ReceiveMsg({npc, "离队"});
}

const Handlers handlers{
    {"YaoQing", YaoQing},
    {"ConfirmYaoQing", ConfirmYaoQing},
    {"canGaoBie", canGaoBie},
    {"GaoBie", GaoBie},
};

} // namespace

// Five companions leave room for one more, and six do not.
bool hasRoomInParty()
{
    return int(teammates().size()) < largestParty;
}

// Does not look for room, so callers have to ask `hasRoomInParty()` first where the limit matters.
QuestDialogueInfo joinParty(const Row<M_Npc>& npc)
{
    // Counted before the newcomer becomes a companion, so that a mark left on them cannot use up a
    // place. With one companion picked the newcomer is picked too; with two they are not.
    npc->f_lastchuzhan = countTeammates([](const M_Npc& member) { return member.f_lastchuzhan; }) < fightingPlaces;
    npc->f_isteammate = npc->f_cengjingyaoqing = true;
    // Counts everyone who has ever joined, so someone who leaves and returns counts once. The flag
    // must be set beforehand for the newcomer to be included.
    setGoalProgress(MuBiaoType::累计队友,
                    M_Npc::CountEntities([](const M_Npc& other) { return other.f_cengjingyaoqing; }));
    recountTalentGoals();
    return GameQuest::ReceiveMsg({npc, "入队"});
}

} // namespace liunian
