/*
 * Turns the result of a spar, an ambush or a beast hunt into lasting changes. Each outcome first
 * adjusts feelings, experience, loot or wounds and collects the messages in GameResult, then calls
 * settle for the costs they share, and then reopens the conversation. Looting moves belongings row
 * by row from the loser to the hero.
 */
#include "battle/personal_fights.h"

#include "battle/battle_growth.h"
#include "battle/conversation_fights.h"
#include "dialogue/GameQuest.h"
#include "economy/bag.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/EXP.h"
#include "life/ShangBing.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian::GameBattle {
namespace {

constexpr int enmity = -100;
constexpr int leastChivalry = -100;
constexpr int chanceOfFurtherPlunder = 15;

// Whatever an outcome changes must be changed before this call to be part of its save.
void settle(const Row<M_Npc>& npc, bool isWin)
{
    hero()->f_xingdongli -= 1;
    zhuJueWuyiUp();
    zhuJueMingSheng(npc, isWin);
    DB::Save();
    HeroChanged();
}

// The purse itself stays as full as it was.
void takeMoney(const Row<M_Npc>& npc, float leastShare, const QString& verb)
{
    // With a least share of 0.25, a purse of 400 yields at least 100.
    const int amount = randomInt(roundToInt(float(npc->f_gold) * leastShare), npc->f_gold);
    hero()->f_gold += amount;
    GameResult::Append(verb + " " + ToGoldString(amount), ResultType::GOOD);
}

// What is taken joins the hero's own stack of the same thing, if there is one; a piece of gear is never stacked.
void carryOff(const Row<M_XingNang>& stack, int count)
{
    // For gear the row stays null, which sends it on to the branches below.
    const Row<M_XingNang> own = isZhuangBei(stack->f_type) ? Row<M_XingNang>() : findStack(heroKey, stack->f_daojuname);
    if (own) {
        own->f_qty += count;
        takeFromStack(stack, count);
    } else if (count == stack->f_qty) {
        // The whole stack is taken, so the row simply changes owner.
        stack->f_juesename = heroKey;
    } else {
        // Taking 2 of 5 leaves 3 with the victim and puts 2 in a copy. The copy needs a name of
        // its own, or two rows would share one.
        stack->f_qty -= count;
        const Row<M_XingNang> share = stack.Duplicate();
        share->f_name = ID::create();
        share->f_juesename = heroKey;
        share->f_qty = count;
    }
}

void seize(const Row<M_Npc>& victim, const Row<M_XingNang>& item)
{
    const Row<M_GItem> design = M_GItem::GetEntity(item->f_daojuname);
    QString line = "抢到了「" + design->f_chnname + "」";
    // An item that carries no count cannot be split, so the row itself passes to the hero.
    if (item->f_qty < 1) {
        item->f_juesename = heroKey;
    } else {
        // The upper bound is exclusive, hence the + 1: a stack of 3 yields 1, 2 or 3.
        const int count = randomInt(1, item->f_qty + 1);
        carryOff(item, count);
        if (count > 1)
            line += "×" + QString::number(count);
    }
    GameResult::Append(line, ResultType::GOOD);

    if (isZhuangBei(design->f_type)) {
        // Gear that the victim was wearing must also leave its slot. The check for an empty uid
        // keeps an item without one from matching a slot that holds nothing.
        if (!item->f_uid.isEmpty() && (item->f_uid == victim->f_wq_uid || item->f_uid == victim->f_fj_uid))
            ChangeZhuangBei(victim, item, nullptr);
        countObtainedGear(*item);
    }
}

void plunder(const Row<M_Npc>& victim)
{
    const Rows<M_XingNang> belongings = itemsOf(victim->f_name);
    // One item picked at random is sure to be taken; each of the others has a chance of 15 in 100.
    const Row<M_XingNang> certain = pick(belongings);
    for (const Row<M_XingNang>& item : belongings) {
        if (item == certain || chance(chanceOfFurtherPlunder))
            seize(victim, item);
    }
}

} // namespace

void learnFromWeaponOf(const Row<M_Npc>& partner)
{
    const Row<M_XingNang> weapon = findGear(partner->f_wq_uid);
    // Relies on the order of ItemType, where the weapons with a mastery lie between 拳套 and 暗器.
    if (weapon && (weapon->f_type < ItemType::拳套 || weapon->f_type > ItemType::暗器))
        return;
    const BingQiType kind = weapon ? GetBingQiType(weapon->f_type) : BingQiType::拳;
    // Nothing is gained once the mastery has no room left.
    if (roomForMastery(kind) > 0)
        gainMastery(kind, getJingTongUp(masteryOf(*hero(), kind), hero()->f_wuxuexiuwei));
}

void qieCuoBack(const Row<M_Npc>& npc, bool isWin)
{
    GameResult::Post("你与" + fullName(npc) + "的关系变得更为亲密了", ResultType::GOOD);
    if (isWin)
        EXP::GetEXP(npc);
    // Even a lost spar brings the two closer, by half as much as a won one.
    npc->f_qinmidu += isWin ? 50 : 25;
    npc->f_hasqiecuo = true;
    learnFromWeaponOf(npc);
    settle(npc, isWin);
    GameDialogue::QieCuoBack(isWin, npc);
}

void xijiBack(const Row<M_Npc>& npc, bool isWin)
{
    GameResult::Post("你与" + fullName(npc) + "的关系变为敌视了", ResultType::BAD);
    // However friendly they were, the feeling ends at -100 or lower: 30 becomes -100, and -50
    // becomes -150.
    npc->f_qinmidu = std::min(npc->f_qinmidu - 100, enmity);
    // Chivalry stops at -100, so a hero at -90 loses only 10.
    hero()->f_xiayi = std::max(hero()->f_xiayi - 20, leastChivalry);
    GameResult::Append("侠义值 -20", ResultType::BAD);
    if (isWin) {
        EXP::GetEXP(npc);
        takeMoney(npc, 0.25f, "抢到了");
        plunder(npc);
    } else {
        ShangBing::GetShangBing();
    }
    settle(npc, isWin);
    GameQuest::ReceiveMsg({npc, "袭击"});
    GameDialogue::XiJiBack(isWin, npc);
}

void yeguaiBack(const Row<M_Npc>& npc, bool isWin)
{
    using enum ItemRare;

    // Opens the list of results that the lines below append to; the other two outcomes open theirs
    // with Post.
    GameResult::Begin(true);
    if (isWin) {
        EXP::GetEXP(npc);
        takeMoney(npc, 0.5f, "获得了");
        // A beast with a f_gongli of 1000 or more drops from the second and third ranks, a weaker
        // one from the first and second.
        rollLoot(npc->f_gongli >= 1000 ? std::vector{二阶, 三阶} : std::vector{一阶, 二阶});
    } else {
        GameResult::Append("败给了" + fullName(npc), ResultType::BAD);
        ShangBing::GetShangBing();
    }
    settle(npc, isWin);
    GameDialogue::YeGuaiBack(isWin, npc);
    GameQuest::ReceiveMsg({npc, "消灭野怪"});
}

} // namespace liunian::GameBattle
