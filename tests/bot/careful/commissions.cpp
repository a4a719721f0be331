// The agencies' commissions, which the careful player takes only at a grade that his side can beat, and sees through.
// A hero of no sect draws no salary and has no duties to do: the agencies are his living, and he works for all three
// of them every year, before he spends his days on the rest.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "quests/commissions/commission.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian::bot {

namespace {

struct House {
    QuestType commission;
    const char* head;
    const char* ask;
    QStringList grades; // As the head offers them, easiest first.
    const char* accept;
    bool isEscort;
    int M_JiGou::*completed;
};

const House houses[]{
    {QuestType::运镖,
     "百里行烈",
     "接镖",
     {"一车布匹", "一箱药材", "一担官盐", "一匣珠宝", "一口红木箱"},
     "交押金",
     true,
     &M_JiGou::f_biaojuexp},
    {QuestType::抓捕,
     "孙白发",
     "领海捕文书",
     {"毛贼", "强人", "飞贼", "大盗", "钦犯"},
     "这就去",
     false,
     &M_JiGou::f_liushanmenexp},
    {QuestType::行刺,
     "薛依楼",
     "接一桩买卖",
     {"黄签", "青签", "白签", "红签", "黑签"},
     "明白",
     false,
     &M_JiGou::f_zhuihungeexp},
};

// The hardest grade whose strongest opponent falls well short of the hero's side. Bandits come three at a time.
int gradeFor(const House& house)
{
    int grade = -1;
    for (int difficulty = 0; difficulty < int(house.grades.size()); ++difficulty) {
        const PowerWindow foe =
            house.isEscort ? commission_tables::banditPower(difficulty) : commission_tables::targetPower(difficulty);
        if (foe.highest <= partyPower() * (house.isEscort ? 3 : 4) / 5)
            grade = difficulty;
    }
    return grade;
}

int completed(const House& house)
{
    return (*M_JiGou::GetEntity(0)).*house.completed;
}

Row<M_RenWu> liveCommission(QuestType type)
{
    return M_RenWu::FindEntity([=](const M_RenWu& row) { return row.f_questtype == type; });
}

bool seeThrough(const House& house, const M_RenWu& row, Diary& diary)
{
    const Row<M_Npc> head = M_Npc::GetEntity(house.head);
    if (!diary.isNew(QString("%1 at %2").arg(house.head).arg(row.f_step)))
        return false;
    if (house.isEscort) {
        // Out with the cart, again after a broken ride, and back for the pay; the road and the consignee talk.
        if (row.f_step == 1 && hasActionPoints())
            return visit(head, {"交押金"});
        if (row.f_step == 2)
            return visit(head, {"再走一趟"});
        if (row.f_step == 3)
            return visit(M_Npc::GetEntity(row.f_missiontarget), {"货物交割"});
        return row.f_step == 5 && visit(head, {});
    }
    if (row.f_step == 1 && hasActionPoints())
        return visit(M_Npc::GetEntity(row.f_missiontarget), {"行动力"});
    return row.f_step == 4 && visit(head, {});
}

bool isWanderer()
{
    return hero()->f_menpai == MenPai::江湖;
}

} // namespace

bool takeCommissions(Diary& diary)
{
    if (!isAdult())
        return false;
    // One new commission a year, from the house he has worked for least, leaves the year time for the rest; a hero who
    // lives by them takes one from each house that has none of his running.
    const House* next = nullptr;
    for (const House& house : houses) {
        if (const Row<M_RenWu> row = liveCommission(house.commission)) {
            if (seeThrough(house, *row, diary))
                return true;
            continue;
        }
        const bool isOpen = gradeFor(house) >= 0 && canVisit(M_Npc::GetEntity(house.head));
        if (isOpen && (!next || completed(house) < completed(*next)))
            next = &house;
    }
    const QString errand =
        isWanderer() ? QString("a commission of %1").arg(next ? next->head : "") : "a new commission";
    if (!next || !hasActionPoints(2) || !diary.isNew(errand))
        return false;
    // The head trusts the hero with no more than his standing allows: the hardest on offer within reach.
    return visit(M_Npc::GetEntity(next->head), {next->ask, next->grades[gradeFor(*next)], next->accept});
}

bool earnKeep(Diary& diary)
{
    return isWanderer() && takeCommissions(diary);
}

} // namespace liunian::bot
