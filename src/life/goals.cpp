/*
 * Keeps the progress stored in the goal rows up to date and lists the goals to show. All progress
 * is written by updateGoals, either as a total set afresh from the tables or as one more added to
 * the stored value. The recounts can therefore be repeated freely, but countGoalsAtStart adds one
 * for each piece of gear, so a second run over the same rows would count that gear twice.
 */
#include "life/goals.h"

#include "frame/posts.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"

namespace liunian {

namespace {

constexpr int closeFriendship = 300;

// Without `param` the goals of the kind match whatever their `f_param`; with it the text must be
// equal. Finished goals keep their last value.
template <class Progress>
void updateGoals(MuBiaoType kind, const std::optional<QString>& param, Progress progressOf)
{
    M_MuBiao::ForEachEntity([&](M_MuBiao& goal) {
        if (goal.f_type != kind || goal.f_isfinish || (param && goal.f_param != *param))
            return;
        goal.f_value = progressOf(goal);
        // Later rungs store their value but leave `f_canget` alone. For the current one the flag
        // can also fall back to false, when a recount drops below `f_qty`.
        if (goal.f_iscurrent)
            goal.f_canget = goal.f_value >= goal.f_qty;
    });
}

// A ladder of commissions is not set before the hero while no agency hands them out.
bool canBePursued(MuBiaoType kind)
{
    switch (kind) {
    case MuBiaoType::六扇门: return hasQuestKind(QuestType::抓捕);
    case MuBiaoType::长风镖局: return hasQuestKind(QuestType::运镖);
    case MuBiaoType::追魂阁: return hasQuestKind(QuestType::行刺);
    default: return true;
    }
}

} // namespace

void setGoalProgress(MuBiaoType kind, int value, const std::optional<QString>& param)
{
    updateGoals(kind, param, [&](const M_MuBiao&) { return value; });
}

void raiseGoalProgress(MuBiaoType kind, const std::optional<QString>& param)
{
    updateGoals(kind, param, [](const M_MuBiao& goal) { return goal.f_value + 1; });
}

void recountArtGoals()
{
    const Rows<M_JSWugong> arts = heroArts();
    const QString sect = enumName(hero()->f_menpai);
    const auto isOfSect = [&](const Row<M_JSWugong>& art) { return enumName(art->f_liansuo_mp) == sect; };
    setGoalProgress(MuBiaoType::累计武功, int(arts.size()));
    setGoalProgress(MuBiaoType::本派武功, int(std::ranges::count_if(arts, isOfSect)));
}

void recountTalentGoals()
{
    // The talent differs from goal to goal, so companions are counted anew for each goal against
    // its own `f_param`.
    updateGoals(MuBiaoType::队友资质, {}, [](const M_MuBiao& goal) {
        return M_Npc::CountEntities(
            [&](const M_Npc& npc) { return npc.f_isteammate && enumName(npc.f_rare) == goal.f_param; });
    });
}

void recountFriendGoals()
{
    const auto isClose = [](const M_Npc& npc) {
        return npc.f_type == JueSeType::普通 && npc.f_qinmidu >= closeFriendship;
    };
    setGoalProgress(MuBiaoType::亲密度, M_Npc::CountEntities(isClose));
}

void countGoalsAtStart()
{
    setGoalProgress(MuBiaoType::功力, hero()->f_gongli);
    if (hero()->f_menpai != MenPai::江湖) {
        // Marks all ranks up to the present one, not just the last, so that a hero who starts high
        // has the lower rungs met as well. A hero two ranks above 入门弟子 marks three.
        for (int rank = int(DiWei::入门弟子); rank <= int(hero()->f_diwei); ++rank)
            setGoalProgress(MuBiaoType::地位, 1, ToShowString(DiWei(rank)));
    }
    recountArtGoals();
    // Reads `f_cengjingyaoqing`, not the `f_isteammate` that the talent count uses, so the two
    // totals may differ.
    setGoalProgress(MuBiaoType::累计队友, M_Npc::CountEntities([](const M_Npc& npc) { return npc.f_cengjingyaoqing; }));
    recountTalentGoals();
    recountFriendGoals();
    M_XingNang::ForEachEntity([](const M_XingNang& piece) {
        if (piece.f_juesename == "ZhuJue" && isZhuangBei(piece.f_type))
            countObtainedGear(piece);
    });
}

void countObtainedGear(const M_XingNang& piece)
{
    // Whatever is not 防具 counts as a weapon, so gear must be told from other items beforehand, as
    // countGoalsAtStart does with isZhuangBei.
    raiseGoalProgress(piece.f_type == ItemType::防具 ? MuBiaoType::获得防具 : MuBiaoType::获得武器,
                      enumName(piece.f_rare));
}

void countProduct(const M_XingNang& product)
{
    // Any type besides 防具 and 丹药 falls through to weapons.
    const MuBiaoType kind = product.f_type == ItemType::防具   ? MuBiaoType::生产防具
                            : product.f_type == ItemType::丹药 ? MuBiaoType::生产丹药
                                                               : MuBiaoType::生产武器;
    raiseGoalProgress(kind, enumName(product.f_rare));
}

Rows<M_MuBiao> currentGoals()
{
    // False sorts before true, hence the negated `f_canget`: claimable goals lead, then unfinished
    // ones, then finished ones, with the kind's order breaking ties.
    const auto rank = [](const M_MuBiao& goal) { return std::tuple(!goal.f_canget, goal.f_isfinish, goal.f_type); };
    return M_MuBiao::FindEntities([](const M_MuBiao& goal) { return goal.f_iscurrent && canBePursued(goal.f_type); },
                                  [&](const M_MuBiao& a, const M_MuBiao& b) { return rank(a) < rank(b); });
}

} // namespace liunian
