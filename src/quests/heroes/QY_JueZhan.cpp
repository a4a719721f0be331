/*
 * Makes a rival for a friend's duel and runs the wish from that duel to its reward. Create() hands
 * the character named in the wish's design to duel::createTarget(), which returns a copy set back
 * to its first level, armed anew from its pool and filed under a key of its own; the quest row
 * keeps that key as its target. When the fight is over, settle() moves the row on to Won or puts
 * it back at Duel. claim() pays out at Won, raising the friend's attributes, giving the hero the
 * item and closing the quest.
 */
#include "quests/heroes/QY_JueZhan.h"

#include "dialogue/emphasis.h"
#include "engine/numbers.h"
#include "frame/GameResult.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "quests/heroes/Wish.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace duel {
namespace {

constexpr int mostArts = 10;
constexpr int fullMastery = 100;

// The art rows of one f_wugongtype. A row may name an art that GetEntity() does not find, so
// whoever calls artOf() tests the result.
struct Pool {
    Rows<M_GNPCWuGongType> rows;

    Row<M_GWuGong> artOf(const M_GNPCWuGongType& row) const { return M_GWuGong::GetEntity(row.f_wugongname); }

    // The plainest art of a kind; the first of equal grade.
    Row<M_GWuGong> plainest(BingQiType kind) const
    {
        Row<M_GWuGong> best;
        for (const auto& row : rows) {
            const Row<M_GWuGong> art = artOf(*row);
            // The strict comparison keeps the earlier of two equals: with grades 3, 2, 2 in pool
            // order the second row is taken. Null comes back when the pool has no art of the kind.
            if (art && art->f_type == kind && (!best || art->f_rare < best->f_rare))
                best = art;
        }
        return best;
    }
};

// The arts that a character of this attribute mean may know, counting the weapon art and the inner art.
int artLimit(int average)
{
    // A mean of 300 gives 2, 425 gives floor(2.5) + 2 = 4, and from 700 on the cap of 10 holds.
    // floor() goes down below 300 as well, so 299 gives 1 and 199 gives -1; the caller has to cope
    // with a limit under zero.
    return std::min(mostArts, int(std::floor(float(average - 300) / 50.0f)) + 2);
}

// A cultivation of 90 gives 90 in f_xiuwei, f_neigong and the mastery of the rival's own weapon,
// and 30 in the rest. At 120 the first three stop at 100 and the rest stand at 40. The thirds are
// written first, since the switch then raises the one that fits the weapon.
void setMasteries(M_Npc& rival, int cultivation)
{
    rival.f_xiuwei = rival.f_neigong = std::min(fullMastery, cultivation);
    rival.f_quanzhang = rival.f_daojian = rival.f_qiangbang = rival.f_anqi = cultivation / 3;
    switch (rival.f_bingqitype) {
    case BingQiType::拳: rival.f_quanzhang = std::min(fullMastery, cultivation); break;
    case BingQiType::刀:
    case BingQiType::剑: rival.f_daojian = std::min(fullMastery, cultivation); break;
    case BingQiType::枪:
    case BingQiType::棍: rival.f_qiangbang = std::min(fullMastery, cultivation); break;
    case BingQiType::暗器: rival.f_anqi = std::min(fullMastery, cultivation); break;
    // f_neigong has its full value from above, so there is nothing to raise.
    case BingQiType::内功: break;
    }
}

} // namespace

Row<M_Npc> createTarget(const Row<M_Npc>& base)
{
    const Row<M_Npc> rival = base.Duplicate();
    // The copy needs its own key before any art is added: addKnownArt() files arts by f_name, and
    // under the base's key they would go to the character of the world.
    rival->f_name = ID::create();
    rival->f_isescape = true;
    rival->f_isteammate = false;
    rival->f_isjiaotou = false;
    rival->f_isguanshiren = false;
    rival->f_area.clear();
    // The rival stands at the level at which the lover first met him: his life skills have grown by nothing since.
    setLevel(*rival, rival->f_lv_0, growthRatesOf(*rival));

    const Pool pool{M_GNPCWuGongType::FindEntities(
        [type = rival->f_wugongtype](const M_GNPCWuGongType& row) { return row.f_type == type; })};
    const Row<M_GWuGong> weaponArt = pool.plainest(rival->f_bingqitype);
    const Row<M_GWuGong> innerArt = pool.plainest(BingQiType::内功);
    QStringList chosen;
    // Either art is null when the pool has none of its kind, and then takes up no place in the
    // limit.
    for (const Row<M_GWuGong>& art : {weaponArt, innerArt}) {
        if (art)
            chosen << art->f_name;
    }

    // Attributes of 410, 395, 402 and 420 sum to 1627; a quarter of that is 406.75, so the mean is
    // 407. artLimit() gives 4 for it, which leaves room for two arts beside the weapon art and the
    // inner art.
    const int average = roundToInt(float(rival->f_lvli + rival->f_gengu + rival->f_tipo + rival->f_shenfa) * 0.25f);
    Rows<M_GWuGong> others;
    for (const auto& row : pool.rows) {
        const Row<M_GWuGong> art = pool.artOf(*row);
        if (art && !chosen.contains(art->f_name) && std::ranges::find(others, art) == others.end())
            others.push_back(art);
    }
    // Plainest first, and arts of equal grade stay in pool order, so the same pool and mean give
    // the same choice each time.
    std::ranges::stable_sort(others, {}, [](const Row<M_GWuGong>& art) { return art->f_rare; });
    // The count must stay signed: with a limit below the number already chosen it turns negative
    // and the loop adds nothing. An unsigned count would wrap to a huge number, and min() would
    // let in all the others.
    const qsizetype extra = std::min<qsizetype>(artLimit(average) - chosen.size(), qsizetype(others.size()));
    for (qsizetype i = 0; i < extra; ++i)
        chosen << others[size_t(i)]->f_name;

    int cultivation = 0;
    QStringList given;
    for (const auto& row : pool.rows) {
        const Row<M_GWuGong> art = pool.artOf(*row);
        // Two rows of the pool may name one art; without the test on `given` its cultivation would
        // be added twice.
        if (!art || !chosen.contains(art->f_name) || given.contains(art->f_name))
            continue;
        // The levels of this art's grade that the mean reaches, highest first. The front one is
        // the level learned, but the cultivation of all of them is summed: three levels worth 5,
        // 10 and 15 add 30.
        const auto reached = M_GWeiLi::FindEntities(
            [&](const M_GWeiLi& level) { return level.f_rare == art->f_rare && level.f_npcshuxing <= average; },
            [](const M_GWeiLi& a, const M_GWeiLi& b) { return a.f_lv > b.f_lv; });
        if (!reached.empty()) {
            addKnownArt(rival->f_name, *art, reached.front()->f_lv);
            for (const auto& level : reached)
                cultivation += level->f_npcxiuwei;
        } else if (art == weaponArt || art == innerArt) {
            // The weapon art and the inner art are known even if the mean reaches none of their
            // levels, at level 0 and without cultivation. Another art in that position is dropped,
            // and no further one takes its place.
            addKnownArt(rival->f_name, *art, 0);
        } else {
            continue;
        }
        given << art->f_name;
    }
    // Needs the finished sum, so it follows the loop. GongLi::Count() comes last, when level, arts
    // and masteries are all set.
    setMasteries(*rival, cultivation);
    GongLi::Count(rival);
    return rival;
}

} // namespace duel

namespace {

enum Step { Duel = 2, Lost = 3, Won = 4 };

QuestPlot duelPlot()
{
    return {
        .conversation = "QingYuan_JueZhan",
        // A won duel still waits for the friend's thanks; the entry stays until the reward is taken.
        .stages = {{Duel, "duel", Visit::Giver}, {Lost, "lost"}, {Won, "won", Visit::Giver}},
        .fights = {{.start = "情缘决战战斗开始",
                    .returnKey = "情缘决战战斗",
                    .sides = Sides::InPlaceOfHero,
                    .after = Won,
                    .afterLoss = Lost}},
    };
}

// How much a friend grows from the duel, by talent.
int growthOf(NPC_Rare talent)
{
    static const QMap<NPC_Rare, int> growth{{NPC_Rare::平庸, 10}, {NPC_Rare::良好, 15}, {NPC_Rare::出众, 20},
                                            {NPC_Rare::卓越, 25}, {NPC_Rare::超凡, 30}, {NPC_Rare::特殊, 25}};
    // A talent that the table lacks grows by 5.
    return growth.value(talent, 5);
}

class QY_JueZhan : public Wish {
public:
    QY_JueZhan() : Wish(duelPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> base = M_Npc::GetEntity(M_QingYuan::GetEntity(request.stringParam)->f_missiontarget);
        const Row<M_RenWu> row = createWish(request, LIUNIAN_STEP(Duel), info);
        const Row<M_Npc> rival = made(duel::createTarget(base));
        // The row takes the copy's key, not the base's, so that the duel and its texts deal with
        // the rival made here.
        row->f_missiontarget = rival->f_name;
        row->f_detail = "与" + inJournal(fullName(request.npc)) + "对话，见证" + GetTA(request.npc->f_sex) + "与" +
                        inJournal(fullName(rival)) + "的一战。";
        DB::Save();
        info.variables["target"] = fullName(rival);
        info.variables["ta"] = GetTA(rival->f_sex);
    }

private:
    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        info.variables["jztarget"] = fullName(target());
        info.variables["jzfaqiren"] = fullName(lover());
        // The thanks may be heard on a later visit than the fight, so the reward is named here as
        // well as in settle().
        if (stage.step == Won)
            info.variables["rewarditem"] = rewardItem() ? rewardItem()->f_chnname : QString();
    }

    Row<M_Npc> allyOf(const QuestFight&) const override { return lover(); }

    Row<M_Npc> speakerAfter(const QuestFight&, bool isWin, const Row<M_Npc>&) const override
    {
        // The winner of the duel has the word.
        return isWin ? lover() : target();
    }

    void settle(const QuestFight&, bool isWin, const Row<M_Npc>&, QVariantMap& variables) override
    {
        // Lost serves as the scene after a defeat and is not kept on the row: back at Duel, the
        // fight can be tried again.
        renwu()->f_step = isWin ? LIUNIAN_STEP(Won) : LIUNIAN_STEP(Duel);
        if (isWin)
            variables["rewarditem"] = rewardItem() ? rewardItem()->f_chnname : QString();
        variables["jztarget"] = fullName(target());
        variables["jzfaqiren"] = fullName(lover());
    }

    const Keys& keys() const override
    {
        static const Keys table{{"情缘决战奖励", &QY_JueZhan::claim}};
        return table;
    }

    void claim(QuestDialogueInfo& info)
    {
        // Without a won duel the reward key does nothing, so the friend cannot grow early.
        if (step() != Won)
            return;
        GameResult::Begin();
        const Row<M_Npc> friendOfHero = lover();
        const int growth = growthOf(friendOfHero->f_rare);
        for (auto [attribute, label] : {std::pair{&M_Npc::f_lvli_plus, "的膂力 +"},
                                        {&M_Npc::f_gengu_plus, "的根骨 +"},
                                        {&M_Npc::f_tipo_plus, "的体魄 +"},
                                        {&M_Npc::f_shenfa_plus, "的身法 +"}}) {
            (*friendOfHero).*attribute += growth;
            GameResult::Append(fullName(friendOfHero) + label + QString::number(growth), ResultType::GOOD);
        }
        // Used in place of fulfil(), which puts any reward in the bag through AddToXingNang() and
        // does not make equipment from a recipe. The reward and the design are looked up before
        // end() closes the quest.
        giveReward();
        if (const Row<M_QingYuan> wish = design())
            wish->f_isfinish = true;
        end();
        withdrawOffer(info);
    }

    void giveReward() const
    {
        const Row<M_GItem> item = rewardItem();
        if (!item)
            return;
        // Equipment is made as a piece of its own from its recipe and then given to the hero;
        // other items go to the bag by count. Without a recipe nothing is given and no line is
        // shown.
        if (isZhuangBei(item->f_type)) {
            const Row<M_PeiFang> recipe = recipeOf(item->f_name);
            if (!recipe)
                return;
            const Row<M_XingNang> piece = CreateZhuangBei(recipe);
            piece->f_juesename = heroKey;
            piece->f_isnew = true;
            piece->f_redpoint = true;
        } else {
            AddToXingNang(item, heroKey, 1);
        }
        GameResult::Append("获得了 「" + item->f_chnname + "」", ResultType::GOOD);
    }
};

const QuestKind<QY_JueZhan> kind(QuestType::情缘_决战);

} // namespace
} // namespace liunian
