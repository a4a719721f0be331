// A righteous and an evil master clash in a third place. The hero helps one side, and makes an enemy of the other's
// master; or beats both alone, which reconciles them. The clash is fought by copies, so the masters stay at home.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const QString righteousKey = QStringLiteral("AZXNPC1");
const QString evilKey = QStringLiteral("AZXNPC2");

// Serves both as the win step of the third fight and as the step named "reconciled" in the plan;
// the two have to agree for the conversation to go on at the right place.
constexpr int Reconciled = 3;

bool isOneOf(MenPai sect, std::initializer_list<MenPai> sects)
{
    return std::ranges::find(sects, sect) != sects.end();
}

// Four characters are involved: two copies, which talk, fight and are deleted at the end, and
// their two originals, which are touched only when one of them turns hostile. The row stores all
// four keys, and mixing up a copy with its original would either lose the enmity or delete a
// character of the world.
class A_ZhengXie : public FightAffair {
public:
    // Helping either side and winning leads to step 1, beating both leads to step 3, and a defeat
    // in whichever fight leads to step 2. The choice strings are compared again in
    // helpsRighteous() and reconciles(), so a change here must be made there too.
    A_ZhengXie()
        : FightAffair({.conversation = "A_ZhengXie",
                       .fights = {{"正邪帮正战斗开始", "正邪帮正战斗", 1, 2},
                                  {"正邪帮邪战斗开始", "正邪帮邪战斗", 1, 2},
                                  {"正邪化解矛盾", "正邪化解矛盾战斗", Reconciled, 2}},
                       .steps = {{"success", 1}, {"failure", 2}, {"reconciled", Reconciled}}})
    {
    }

private:
    bool cast() override
    {
        using enum MenPai;
        const PowerWindow window = relativeToHero(0.65f, 1.35f);
        // Sect and conduct must both fit: a member of a listed sect with f_xiayi 19 is passed
        // over, one with 20 is taken. The evil side mirrors this at -20.
        m_righteous = ordinaryCharacters(window, [](const M_Npc& npc) {
            return isOfAnotherSect(npc) && npc.f_xiayi >= 20 &&
                   isOneOf(npc.f_menpai, {丐帮, 少林寺, 武当派, 全真教, 天龙寺});
        });
        m_evil = ordinaryCharacters(window, [](const M_Npc& npc) {
            return isOfAnotherSect(npc) && npc.f_xiayi <= -20 &&
                   isOneOf(npc.f_menpai, {明教, 五毒教, 日月神教, 桃花岛, 逍遥派});
        });
        // Somewhere neither of them lives.
        return m_righteous.size() >= 2 && m_evil.size() >= 2 && freeAreas().size() >= 3 && drawJade() &&
               !scarceArtsGoods(prizeGrade(hero()->f_gongli)).empty();
    }

    int weight() const override { return 19; }

    void stage() override
    {
        const Row<M_Npc> righteousSource = pick(m_righteous);
        const Row<M_Npc> evilSource = pick(m_evil);
        // The two homes can strike out at most two districts, which is why cast() asks for three
        // free ones: at least one is left to pick from.
        const Row<M_Area> area = pick(freeAreasApartFrom({righteousSource->f_area, evilSource->f_area}));
        const Row<M_Npc> righteous = duplicateUnder(righteousSource, righteousKey);
        const Row<M_Npc> evil = duplicateUnder(evilSource, evilKey);
        // Type and district are set on the copies alone, so the originals keep their own.
        for (const Row<M_Npc>& copy : {righteous, evil}) {
            copy->f_type = JueSeType::任务NPC橙;
            copy->f_area = area->f_name;
        }
        const Row<M_ShiJian> row =
            createRow("正邪", ToShowString(righteous->f_menpai) + "的" + namedInRumour(righteous) + "和" +
                                  ToShowString(evil->f_menpai) + "的" + namedInRumour(evil) + "在" +
                                  placeInRumour(area) + "发生冲突。");
        // The copies go into f_missiontarget and f_faqijuese, the originals into f_strparam1 and
        // f_strparam2, righteous first in each pair. settleFight() relies on that order to find
        // whom to make hostile.
        row->f_missiontarget = righteous->f_name;
        row->f_faqijuese = evil->f_name;
        row->f_strparam1 = righteousSource->f_name;
        row->f_strparam2 = evilSource->f_name;
    }

    Row<M_Npc> righteous() const { return character(); }
    Row<M_Npc> evil() const { return npc(shiJian()->f_faqijuese); }

    QStringList speakers() const override { return madeCast(); }
    // Names the copies only. clearStage() deletes whatever is listed here, so the originals' keys
    // must stay out.
    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_faqijuese}; }
    // Whichever of the two is addressed, the righteous one appears at the opening.
    Row<M_Npc> shownAtOpening() const override { return righteous(); }
    std::optional<OfferedFight> offeredFight() const override
    {
        // Beside one of them the hero fights the other as he is; beating both alone, the hero meets them as the
        // difficulty makes foes of them.
        return OfferedFight{.ways = {{"助" + fullName(righteous()), sideBy(righteous(), evil())},
                                     {"助" + fullName(evil()), sideBy(evil(), righteous())},
                                     {"独战二人", {.foes = {righteous(), evil()}}}}};
    }
    QVariantMap openingVariables() const override
    {
        return {{"npc1name", fullName(righteous())}, {"npc2name", fullName(evil())}, {"evilkey", evil()->f_name}};
    }

    // No test exists for helping the evil side: a fight that is neither this nor a reconciliation
    // is taken as that one, so a fourth fight in the plan would need its own case.
    static bool helpsRighteous(const Fight& fight) { return fight.choice == "正邪帮正战斗开始"; }
    static bool reconciles(const Fight& fight) { return fight.choice == "正邪化解矛盾"; }

    void startFight(const Fight& fight) override
    {
        // In the two-against-one calls the ally comes first and the foe second, so swapping the
        // arguments swaps sides.
        if (reconciles(fight))
            GameBattle::Event_1vN({righteous(), evil()}, fight.returnKey);
        else if (helpsRighteous(fight))
            GameBattle::Event_2v1(righteous(), evil(), fight.returnKey);
        else
            GameBattle::Event_2v1(evil(), righteous(), fight.returnKey);
    }

    Row<M_Npc> settleFight(const Fight& fight, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        // Beating both leaves before the chivalry and enmity below, so neither side is offended.
        // The win is announced against the righteous master, and the evil one is shown.
        if (reconciles(fight)) {
            if (!isWin)
                return lose(outcome, righteous());
            announceFight(outcome, righteous(), true);
            variables["zhujuechenghu"] = hero()->f_xing + GetChengHu(hero()->f_sex);
            gainFame(outcome, 12);
            giveJade();
            return evil();
        }
        const bool isRighteous = helpsRighteous(fight);
        // Taking a side moves chivalry before the result is looked at, and before the snapshot, so
        // it stands after a defeat and after an undo.
        if (isRighteous)
            raiseChivalry(outcome, 2, 0.1f);
        else
            lowerChivalry(outcome, 2, 0.1f);
        const Row<M_Npc> foe = isRighteous ? evil() : righteous();
        if (!isWin)
            return lose(outcome, foe);
        // The enmity and the prize can both be taken back by an advert.
        outcome.losing();
        outcome.lost("你与" + fullName(foe) + "的关系变为敌视了");
        // The enmity goes to the original of the beaten side: after helping the righteous one that
        // is f_strparam2. Put on the copy, it would vanish with the affair. If the original is
        // gone, makeHostile() does nothing.
        makeHostile(npc(isRighteous ? shiJian()->f_strparam2 : shiJian()->f_strparam1));
        announceFight(outcome, foe, true);
        giveArtsGoods(prizeGrade(hero()->f_gongli));
        return foe;
    }

    // Returns the foe so that settleFight() can pass the result straight on as the one to show. No
    // fame is lost here.
    static Row<M_Npc> lose(Outcome& outcome, const Row<M_Npc>& foe)
    {
        outcome.losing();
        announceFight(outcome, foe, false);
        outcome.mayInjure();
        return foe;
    }

    // A win beside one master still costs his rival's affinity, so it gets an undo as well; the
    // reconciling win costs nothing and gets none.
    std::optional<Outcome::Undo> undoAfter(const Fight& fight, bool isWin) const override
    {
        if (!isWin)
            return Outcome::Undo::AfterLoss;
        if (reconciles(fight))
            return std::nullopt;
        return Outcome::Undo::AfterRisk;
    }

    Rows<M_Npc> m_righteous;
    Rows<M_Npc> m_evil;
};

const AffairKind<A_ZhengXie> kind(AffairType::正邪);

} // namespace
} // namespace liunian
