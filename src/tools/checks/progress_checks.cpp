// What the game relies on in the goals, titles, meridians and trials, and in the rows that a new life starts from.

#include "engine/numbers.h"
#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"
#include "tools/checks/Checker.h"

#include <QSet>

namespace liunian {
namespace {

// The rows must be numbered 1, 2, 3 and so on in table order.
template <class T>
void isLadder(Checker& check, const Rows<T>& rungs)
{
    // Rungs are compared with a running count, not with the rung before. Levels 1, 2, 4, 5 give
    // two faults, since 4 stands where 3 is due and 5 where 4 is due. An empty table passes, so
    // callers test for rows themselves.
    int expected = 0;
    for (const Row<T>& rung : rungs) {
        ++expected;
        check.expect(rung->f_lv == expected, *rung, "lv", QString("must be %1").arg(expected));
    }
}

bool hasValidParam(const M_MuBiao& goal)
{
    // Kinds with a case must name a member of the enum they count by. All others fall to the
    // default and must leave the parameter empty, so a new kind that takes a parameter needs a
    // case here.
    switch (goal.f_type) {
    case MuBiaoType::地位: return parseEnum<DiWei>(goal.f_param).has_value();
    case MuBiaoType::队友资质: return parseEnum<NPC_Rare>(goal.f_param).has_value();
    case MuBiaoType::获得武器:
    case MuBiaoType::获得防具:
    case MuBiaoType::生产武器:
    case MuBiaoType::生产防具:
    case MuBiaoType::生产丹药: return parseEnum<ItemRare>(goal.f_param).has_value();
    default: return goal.f_param.isEmpty();
    }
}

void checkGoal(Checker& check, const M_MuBiao& goal)
{
    check.expect(!goal.f_desc.isEmpty(), goal, "desc", "is empty");
    // A goal of 地位 must ask for exactly 1, because its parameter names the rank to reach; the
    // others may ask for any positive quantity.
    check.expect(goal.f_type == MuBiaoType::地位 ? goal.f_qty == 1 : goal.f_qty > 0, goal, "qty", "cannot be reached");
    check.expect(hasValidParam(goal), goal, "param", "is not what this kind of goal counts");
    // Together with isLadder, which allows level 1 only once, this leaves exactly one current goal
    // in each chain.
    check.expect(goal.f_iscurrent == (goal.f_lv == 1), goal, "iscurrent", "a chain starts at its first goal");
    check.expect(goal.f_value == 0 && !goal.f_isfinish && !goal.f_canget, goal, "value", "must start without progress");

    // For a title the reward value is the number of a ChengHaoRare grade, where 0 is valid. The
    // return keeps such goals from the test for a positive value below.
    if (goal.f_MuBiaoRewardType == MuBiaoRewardType::称号) {
        check.expect(goal.f_rewardvalue >= 0 && goal.f_rewardvalue <= int(ChengHaoRare::高级), goal, "rewardvalue",
                     "is no grade of title");
        return;
    }
    check.expect(goal.f_rewardvalue > 0, goal, "rewardvalue", "is not positive");
    if (goal.f_MuBiaoRewardType == MuBiaoRewardType::材料) {
        // The item is tested before its type is read, so an unknown name gives a fault and not a
        // null access.
        const Row<M_GItem> item = M_GItem::GetEntity(goal.f_rewardparam);
        check.expect(item && !isZhuangBei(item->f_type), goal, "rewardparam", "must name an item that stacks");
    }
}

const ContentCheck goals([](Checker& check) {
    // Walks the members of the enum, not the rows, so that a kind without any goal is noticed.
    // Each chain is numbered on its own, from 1.
    for (const MuBiaoType kind : enumMembers<MuBiaoType>()) {
        const Rows<M_MuBiao> chain = M_MuBiao::FindEntities([&](const M_MuBiao& goal) { return goal.f_type == kind; });
        check.expect(!chain.empty(), "M_MuBiao has no chain " + enumName(kind));
        isLadder(check, chain);
    }
    M_MuBiao::ForEachEntity([&](const M_MuBiao& goal) { checkGoal(check, goal); });
});

const ContentCheck titles([](Checker& check) {
    check.namesAreUnique<M_ChengHao>();
    check.hasRows<M_ChengHao>({"青龙白虎", "武林至尊", "天下第一", "锋芒初露"});
    // The names are split at single spaces. Each piece of the literal but the last must end in a
    // space, or the last name of one piece would run into the first of the next.
    check.hasRows<M_ChengHao>(
        QStringLiteral("飞天蝙蝠 金翅大鹏 风里云烟 一阵风 没影子 流星赶月 快刀 一苇渡江 九现云龙 玉面仙狐 "
                       "云天飞龙 急风剑 快手分金 踏雪无痕 飘萍客 孤行客 飞天火祖")
            .split(' '));
    M_ChengHao::ForEachEntity([&](const M_ChengHao& title) {
        check.expect(title.f_value > 0, title, "value", "is not positive");
        check.expect(!title.f_isget, title, "isget", "must start false");
        check.expect(title.f_isspecil == (title.f_shuxingtype == ShuXingType::全部), title, "shuxingtype",
                     "a drawn title raises one attribute, a special one all four");
    });

    // A player may spend every goal's choice on one attribute, and win more titles in challenges.
    constexpr int spare = 2;
    // The pool of each attribute must cover all goals that reward the grade, plus the spare. If
    // five goals give a grade, each of the four attributes needs seven titles of it, 28 in all.
    // Special titles, which raise 全部, do not count, and a grade that no goal gives still needs two
    // for each attribute.
    for (const ChengHaoRare grade : enumMembers<ChengHaoRare>()) {
        const int rewards = M_MuBiao::CountEntities([&](const M_MuBiao& goal) {
            return goal.f_MuBiaoRewardType == MuBiaoRewardType::称号 && goal.f_rewardvalue == int(grade);
        });
        for (const ShuXingType attribute :
             {ShuXingType::膂力, ShuXingType::根骨, ShuXingType::体魄, ShuXingType::身法}) {
            const int pool = M_ChengHao::CountEntities(
                [&](const M_ChengHao& title) { return title.f_rare == grade && title.f_shuxingtype == attribute; });
            check.expect(pool >= rewards + spare,
                         "M_ChengHao has too few " + enumName(grade) + " " + enumName(attribute));
        }
    }
});

const ContentCheck meridians([](Checker& check) {
    check.namesAreUnique<M_JingMai>();
    for (const JingMai meridian : enumMembers<JingMai>()) {
        // Starts empty for each meridian, so two meridians may use the same index, and a parent
        // must lie on the same meridian as its point. The first point of a meridian can have no
        // parent.
        QSet<int> earlier;
        for (const Row<M_JingMai>& point :
             M_JingMai::FindEntities([&](const M_JingMai& row) { return row.f_jingmai == meridian; })) {
            // Parents that come earlier cannot form a cycle.
            for (const int parent : point->f_parent)
                check.expect(earlier.contains(parent), *point, "parent", "must name an earlier point");
            check.expect(!earlier.contains(point->f_index), *point, "index", "an earlier point has it");
            // Inserted only after both tests above; earlier, every point would count as its own
            // duplicate and could name itself as parent.
            earlier.insert(point->f_index);

            const QList<int> gifts = {point->f_lvli,       point->f_gengu,    point->f_tipo,     point->f_shenfa,
                                      point->f_xingdongli, point->f_shouming, point->f_wugongshu};
            // Six of the seven columns must be 0. Two bonuses leave five zeros and none leaves
            // seven, and both are faults. They are reported under lvli, whichever column is wrong.
            check.expect(gifts.count(0) == gifts.size() - 1, *point, "lvli", "a point has exactly one bonus");
            check.expect(point->f_cost > 0, *point, "cost", "is not positive");
        }
        check.expect(!earlier.isEmpty(), "M_JingMai has no point on " + enumName(meridian));
    }
});

// The characters with a level template within 15 % of a power.
qsizetype rivalsNear(int power)
{
    // Despite its name, `above` is the lower bound. For a power of 1000 the bounds are 850 and
    // 1150, both left out, so levels from 851 to 1149 count.
    const int above = floorToInt(0.85f * static_cast<float>(power));
    const int below = floorToInt(1.15f * static_cast<float>(power));
    // A set, so a character with several levels inside the window counts as one rival.
    QSet<QString> characters;
    for (const Row<M_NpcGongLi>& level : M_NpcGongLi::FindEntities(
             [&](const M_NpcGongLi& row) { return row.f_gongli > above && row.f_gongli < below; }))
        characters.insert(level->f_juesename);
    return characters.size();
}

template <class T>
void checkTrial(Checker& check)
{
    isLadder(check, T::FindEntities());
    // Carried from row to row in table order, which isLadder holds to the order of the levels.
    // Starting at 0, it makes the first stage need a positive power; a stage equal to the one
    // before is a fault.
    int previous = 0;
    T::ForEachEntity([&](const T& stage) {
        check.expect(stage.f_gongli > previous, stage, "gongli", "must rise from stage to stage");
        check.expect(rivalsNear(stage.f_gongli) >= 3, stage, "gongli", "fewer than three characters are this strong");
        check.expect(!stage.f_isclear, stage, "isclear", "must start false");
        previous = stage.f_gongli;
    });
}

const ContentCheck trials([](Checker& check) {
    check.expect(M_VandorDao::CountEntities() == 3000, "M_VandorDao needs 3000 floors");
    // checkTrial passes an empty table without a word, so the rows are counted first.
    check.expect(M_MuRenXiang::CountEntities() > 0, "M_MuRenXiang has no level");
    checkTrial<M_VandorDao>(check);
    checkTrial<M_MuRenXiang>(check);
});

const ContentCheck singleRows([](Checker& check) {
    // These counts stand apart from the loops below, which would do nothing for an empty table and
    // would accept a second row.
    check.expect(M_Option::CountEntities() == 1, "M_Option needs exactly one row");
    check.expect(M_JiGou::CountEntities() == 1, "M_JiGou needs exactly one row");
    check.expect(M_MenPaiInfo::CountEntities() == 1, "M_MenPaiInfo needs exactly one row");
    M_Option::ForEachEntity([&](const M_Option& life) {
        check.expect(life.f_zhujue == GameZhuJue::普通, life, "zhujue", "the normal mode never writes it");
        // Five flags share one fault, reported under gamestarted, so look at all of them when it
        // appears.
        check.expect(!life.f_gamestarted && !life.f_isgameover && !life.f_click_dyad && !life.f_mingke_tutor &&
                         !life.f_biguan_tutor,
                     life, "gamestarted", "a life's flags must start false");
    });
    M_MenPaiInfo::ForEachEntity([&](const M_MenPaiInfo& sect) {
        check.expect(sect.f_lv == 1 && sect.f_fangzhen == FangZhen::无 && sect.f_menpainame.isEmpty(), sect, "lv",
                     "a sect starts at level 1, without a policy or a name of its own");
    });
});

const ContentCheck saveSlots([](Checker& check) {
    check.namesAreUnique<M_CunDangs>();
    for (const bool isNormalMode : {true, false}) {
        // Slot numbers need only be unique within a mode: the normal mode and the other may both
        // have a slot 1. Gaps in the numbers are allowed.
        QSet<int> numbers;
        for (const Row<M_CunDangs>& slot :
             M_CunDangs::FindEntities([&](const M_CunDangs& row) { return row.f_isnormalmode == isNormalMode; })) {
            check.expect(!numbers.contains(slot->f_slotid), *slot, "slotid", "an earlier slot of the mode has it");
            check.expect(!slot->f_isplaying, *slot, "isplaying", "must start false");
            numbers.insert(slot->f_slotid);
        }
        check.expect(!numbers.isEmpty(), "M_CunDangs needs a slot in each mode");
    }
});

const ContentCheck advertCounters([](Checker& check) {
    // Both a missing and a doubled row fail, since the count must be exactly 1 for each purpose.
    for (const AdsType purpose : enumMembers<AdsType>()) {
        const int counters = M_Ads::CountEntities([&](const M_Ads& row) { return row.f_type == purpose; });
        check.expect(counters == 1, "M_Ads needs exactly one row for " + enumName(purpose));
    }
    M_Ads::ForEachEntity([&](const M_Ads& counter) {
        check.expect(counter.f_value == 0 && !counter.f_iscurrent, counter, "value", "must start unused");
    });
});

} // namespace
} // namespace liunian
