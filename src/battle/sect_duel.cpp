/*
 * Stages a duel between the hero's sect and the sect of the character being talked to, and settles
 * it afterwards. The message BiWu stops the talk, creates temporary masters for both sides and
 * starts the battle; BiWuBack deletes them, records the duel, pays for a win, saves and hands over
 * to the steward's conversation. Both ends find the relation row through Npc(), so the partner
 * must stay the same across the battle. The wins counted in that row set the masters' strength and
 * choose the prize.
 */
#include "battle/sect_duel.h"

#include "battle/GameBattle.h"
#include "battle/conversation_fights.h"
#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/power_windows.h"
#include "persistence/DB.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

struct Side {
    const char* key;
    int count;
    PowerWindow firstDuel;

    // Mustering and dismissing must build the same keys, since the key is all by which a master is
    // found again.
    QString keyOf(int index) const { return key + QString::number(index); }
};

constexpr Side opponents{"比武对手", 3, {30'000, 36'000}};
constexpr Side allies{"比武对友", 2, {28'000, 34'000}};
constexpr int powerStep = 2000;
constexpr int mostSteps = 8;

Row<M_MenPaiGuanXi> relationTo(MenPai sect)
{
    return M_MenPaiGuanXi::FindEntity([&](const M_MenPaiGuanXi& relation) { return relation.f_menpai == sect; });
}

// Goes through every key the side can hold, even if fewer masters were drawn.
void dismiss(const Side& side)
{
    for (int index = 0; index < side.count; ++index)
        Delete(M_Npc::GetEntity(side.keyOf(index)), true);
}

Rows<M_Npc> muster(const Side& side, MenPai sect, int wins)
{
    const TemplateFilter ofSect = [sect](const M_NpcGongLi& row) { return row.f_menpai == sect; };
    // After three wins the rise is 6000, so opponents are drawn from 36,000 to 42,000. From the
    // eighth win on it stays at 16,000.
    const int rise = powerStep * std::min(wins, mostSteps);
    PowerWindow window{side.firstDuel.lowest + rise, side.firstDuel.highest + rise};
    // Widened once, by one step at each end: 36,000 to 42,000 becomes 34,000 to 44,000.
    if (templatesIn(window, ofSect).empty())
        window = {window.lowest - powerStep, window.highest + powerStep};

    // A duel that was abandoned has left its masters behind.
    dismiss(side);
    Rows<M_Npc> masters;
    for (const Row<M_NpcGongLi>& drawn : drawTemplates(side.count, window, ofSect)) {
        const Row<M_Npc> master = createNPC(drawn, side.keyOf(int(masters.size())));
        master->f_xing = ToShowString(sect);
        master->f_ming = "高手";
        masters.push_back(master);
    }
    return masters;
}

void BiWu()
{
    stop();
    const M_MenPaiGuanXi& relation = *relationTo(Npc()->f_menpai);
    // The allies rise with the same count of wins as the rivals, so their window stays 2000 below
    // at both ends.
    const Rows<M_Npc> rivals = muster(opponents, relation.f_menpai, relation.f_biwucishu);
    GameBattle::BiWu(muster(allies, hero()->f_menpai, relation.f_biwucishu), rivals);
}

void awardPrize(const M_MenPaiGuanXi& relation)
{
    static const QStringList stones{"海魄石", "天工石", "神照石", "赤日石", "月光石", "金刚石",
                                    "青金石", "绿松石", "鸡血石", "昆吾石", "先天石", "七星石"};
    // The count must match exactly and already includes the win just gained: the first win looks
    // for a row with 1. Without such a row the prize is a random stone.
    const auto manual = M_ChuanShou::FindEntity([&](const M_ChuanShou& row) {
        return row.f_menpai == relation.f_menpai && row.f_biwucishu == relation.f_biwucishu;
    });
    const Row<M_GItem> prize = M_GItem::GetEntity(manual ? manual->f_mijiname : pick(stones));
    // Both variables are written before the early return, so that the script never reads those of
    // an earlier duel.
    setVariable("ismiji", bool(manual));
    setVariable("itemname", prize ? prize->f_chnname : QString());
    if (!prize)
        return;
    AddToXingNang(prize, heroKey, 1);
    GameResult::Append("获得了" + prize->f_chnname, ResultType::GOOD);
}

void AddMenPaiAttr(int& strength, const QString& name)
{
    // The cap cuts the gain: 10 below it, a draw of 30 adds 10. At the cap nothing is added and no
    // line appears.
    const int gain = std::min(GetMenPaiMaxAttr(sectInfo()->f_lv) - strength, randomInt(25, 35));
    if (gain < 1)
        return;
    strength += gain;
    GameResult::Append(QString("门派%1 +%2").arg(name).arg(gain), ResultType::GOOD);
}

// A win heartens the sect in whatever it is working at this year.
void strengthenSect(M_MenPaiInfo& sect)
{
    using enum FangZhen;
    switch (sect.f_fangzhen) {
    case 战2凝1:
    case 战3凝1: return AddMenPaiAttr(sect.f_zhandouli, "战斗力");
    case 生2凝1:
    case 生3凝1: return AddMenPaiAttr(sect.f_shengchanli, "生产力");
    case 凝2战1生1:
    case 战2生2凝2: return AddMenPaiAttr(sect.f_ningjuli, "凝聚力");
    default: return;
    }
}

const Handlers handlers{{"BiWu", BiWu}};

} // namespace

void GameDialogue::BiWuBack(bool isWin)
{
    M_MenPaiGuanXi& relation = *relationTo(Npc()->f_menpai);
    // The masters go before the save below, so that they are not kept in it.
    dismiss(opponents);
    dismiss(allies);
    // Set after a loss too: the duel is used up either way.
    relation.f_hasbiwu = true;
    if (isWin) {
        GameResult::Begin();
        // Counted before the prize is chosen, which looks up the new number.
        ++relation.f_biwucishu;
        awardPrize(relation);
        strengthenSect(*sectInfo());
    }
    DB::Save();
    HeroChanged();
    StartConversation(steward(relation.f_menpai), {"BiWu",
                                                   {{"iswin", isWin},
                                                    {"isfanpan", relation.f_isfanpai},
                                                    {"zhujuexing", hero()->f_xing},
                                                    {"duishoumenpai", ToShowString(relation.f_menpai)}}});
}

} // namespace liunian
