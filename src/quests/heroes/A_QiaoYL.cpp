// Two turns of 乔云龙's ten years: standing with 汪剑髯 against the invaders at the valley, and freeing the sect's
// leader from the cave where the captors hold him. Each is one fight; a lost one comes back the next year, and each
// win lets the sect's palm go one stage deeper.

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "frame/GameResult.h"
#include "life/ShangBing.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/heroes/hero_chapter.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const QString palm = "降龙十八掌";
const QString elder = "汪剑髯";
const QString hall = "gbzd_zst";

bool isQiaoAt(int storyFlag, int fromAge)
{
    return option()->f_zhujue == GameZhuJue::乔云龙 && hero()->f_zhuxian_point == storyFlag && hero()->f_old >= fromAge;
}

// Lets the palm be trained to `stage`, learning it first if need be: the cap is set, also below what it was.
void openPalmTo(int stage, const QString& stageName)
{
    const Row<M_GWuGong> art = M_GWuGong::GetEntity(palm);
    const Row<M_JSWugong> known = heroArt(*art);
    known->f_maxlv = stage;
    hero()->f_wuxuexiuwei = std::min(hero()->f_wuxuexiuwei + 10, 100);
    GameResult::Append("「" + art->f_chnname + "」可修炼至第" + stageName + "重", ResultType::GOOD);
    GameResult::Append("武学修为 +10", ResultType::GOOD);
}

// 汪剑髯 back in the sect's hall, where he teaches.
void elderHome()
{
    const Row<M_Npc> npc = M_Npc::GetEntity(elder);
    npc->f_isescape = false;
    npc->f_area = hall;
    npc->f_type = JueSeType::高人;
}

// The invaders at the valley. 汪剑髯 waits there; the invaders' leader speaks before the fight.
class A_QiaoYL1 : public FightAffair {
public:
    A_QiaoYL1()
        : FightAffair({.conversation = "A_QiaoYL1",
                       .fights = {{"乔云龙1战斗开始", "乔云龙1战斗", 2, 3}},
                       .steps = {{"challenge", 1}, {"success", 2}, {"failure", 3}}})
    {
    }

private:
    bool cast() override { return isQiaoAt(0, 24) && M_Npc::GetEntity(elder) && M_GWuGong::GetEntity(palm); }
    int weight() const override { return certain; }

    void stage() override
    {
        const Row<M_Npc> npc = M_Npc::GetEntity(elder);
        npc->f_area = "ly_jqg";
        npc->f_type = JueSeType::任务NPC橙;
        const Row<M_ShiJian> row =
            createRow("抗御外敌", "东厂首领曹刚领兵入侵中原逼迫各大派归顺东厂，" + ToShowString(MenPai::丐帮) +
                                      "帮主布袋老人率领" + ToShowString(MenPai::丐帮) + "弟子埋伏在<color=#A0373AFF>" +
                                      placeAndDistrict(M_Area::GetEntity("ly_jqg")) + "</color>，准备抗御外敌。");
        row->f_missiontarget = npc->f_name;
    }

    QStringList madeCast() const override { return {}; }
    QVariantMap openingVariables() const override { return {{"bangpai", ToShowString(MenPai::丐帮)}}; }

    const Keys& keys() const override
    {
        static const Keys table{{"乔云龙1P01", &A_QiaoYL1::askAfterTheRaid}};
        return table;
    }

    void askAfterTheRaid() const
    {
        QVariantMap variables = openingVariables();
        setStep(variables, LIUNIAN_STEP(1));
        variables["xingdongli"] = hero()->f_xingdongli;
        variables["scenery"] = scenery();
        QuestDialogueInfo info{"A_QiaoYL1", variables};
        info.fight = offeredFight();
        GameDialogue::StartConversation(M_Npc::GetEntity(QString("赫连铁鲁")), info);
    }

    // The captain and his two guards, all at once: the card of the captain, who challenges, tells it.
    std::optional<OfferedFight> offeredFight() const override
    {
        const Row<M_Npc> guard = M_Npc::GetEntity(QString("西夏护卫"));
        return OfferedFight{.foes = {M_Npc::GetEntity(QString("赫连铁鲁")), guard, guard}};
    }

    void startFight(const Fight& fight) override
    {
        const Row<M_Npc> guard = M_Npc::GetEntity(QString("西夏护卫"));
        GameBattle::Event_1vN({M_Npc::GetEntity(QString("赫连铁鲁")), guard, guard}, fight.returnKey);
    }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        character()->f_isescape = true;
        raiseChivalry(outcome, 15, 0.28f);
        announceFight(outcome, M_Npc::GetEntity(QString("赫连铁鲁")), isWin);
        if (isWin) {
            hero()->f_zhuxian_point = 1;
            openPalmTo(6, "六");
        } else {
            // The story's wound is no event's: it is shown at once, kept, and saved.
            ShangBing::GetShangBing(true);
        }
        return character();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight&, bool) const override { return std::nullopt; }

    // At "结束", and at the year's end if it never came: a fight whose last words were never heard (the game was left
    // in them) would otherwise keep him hidden, and a lost valley, which comes back, could never be played again.
    void clearStage() override { elderHome(); }
};

// The sect's leader in the cave. The captors' master speaks for them, and 汪剑髯 keeps out of sight until he is free.
class A_QiaoYL2 : public FightAffair {
public:
    A_QiaoYL2()
        : FightAffair({.conversation = "A_QiaoYL2",
                       .fights = {{"乔云龙2战斗开始", "乔云龙2战斗", 1, 2}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    bool cast() override
    {
        return isQiaoAt(1, 28) && M_Npc::GetEntity(elder) && M_Npc::GetEntity(QString("辽国高手")) &&
               M_GWuGong::GetEntity(palm);
    }
    int weight() const override { return certain; }

    void stage() override
    {
        const Row<M_Npc> guard = M_Npc::GetEntity(QString("辽国高手"));
        guard->f_isescape = false;
        guard->f_area = "hs_jsd";
        guard->f_type = JueSeType::任务NPC橙;
        M_Npc::GetEntity(elder)->f_isescape = true;
        const Row<M_ShiJian> row =
            createRow("营救帮主", ToShowString(MenPai::丐帮) + "帮主布袋老人被东厂高手擒获，囚困于<color=#A0373AFF>" +
                                      placeAndDistrict(M_Area::GetEntity("hs_jsd")) + "</color>，以此威迫" +
                                      ToShowString(MenPai::丐帮) + "向东厂降服。");
        row->f_missiontarget = guard->f_name;
    }

    QStringList madeCast() const override { return {}; }
    QVariantMap openingVariables() const override { return {{"bangpai", ToShowString(MenPai::丐帮)}}; }
    Row<M_Npc> shownAtOpening() const override { return M_Npc::GetEntity(QString("辽国王爷")); }
    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = {M_Npc::GetEntity(QString("辽国王爷")), character()}};
    }

    const Keys& keys() const override
    {
        static const Keys table{{"乔云龙2武功", &A_QiaoYL2::learnThePalm}};
        return table;
    }

    void learnThePalm()
    {
        GameResult::Begin();
        hero()->f_zhuxian_point = 2;
        openPalmTo(9, "九");
        refreshHero();
    }

    void startFight(const Fight& fight) override
    {
        GameBattle::Event_1vN({M_Npc::GetEntity(QString("辽国王爷")), character()}, fight.returnKey);
    }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        character()->f_isescape = true;
        announceFight(outcome, character(), isWin);
        if (isWin)
            M_Npc::GetEntity(elder)->f_isescape = false;
        else
            ShangBing::GetShangBing(true);
        return character();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight&, bool) const override { return std::nullopt; }

    // Played or not, the elder comes back and the captor leaves the cave with the year.
    void expire() override
    {
        M_Npc::GetEntity(elder)->f_isescape = false;
        if (const Row<M_Npc> guard = M_Npc::GetEntity(QString("辽国高手")))
            guard->f_area.clear();
        FightAffair::expire();
    }
};

const AffairKind<A_QiaoYL1> first(AffairType::乔云龙1);
const AffairKind<A_QiaoYL2> second(AffairType::乔云龙2);

} // namespace
} // namespace liunian
