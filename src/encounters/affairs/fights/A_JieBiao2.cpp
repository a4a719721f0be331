// Someone of another sect leads an escort across the map. Robbing it always costs the hero some chivalry, and the
// owner becomes an enemy for good, won or lost.

#include "battle/GameBattle.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Two characters are in play: the owner, who exists already, and the leader, made from the owner's
// template one level up. The hero fights the leader through character(), but the enmity falls on
// the owner, whose key waits in f_strparam1.
class A_JieBiao2 : public FightAffair {
public:
    A_JieBiao2()
        : FightAffair({.conversation = "A_JieBiaoTwo",
                       .fights = {{"劫镖2战斗开始", "劫镖2战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    // An owner who is not fond of the hero, and who can be one level stronger at the head of the escort.
    bool cast() override
    {
        // stage() uses the template and the district without testing them, so both are required
        // here. An owner of level 3, say, passes only if there is a template of his for level 4.
        m_owners = ordinaryCharacters(relativeToHero(0.9f, 1.5f), [](const M_Npc& npc) {
            return isOfAnotherSect(npc) && npc.f_qinmidu < 1 && templateOf(npc.f_name, npc.f_lv + 1) &&
                   !freeAreasApartFrom({npc.f_area}).empty();
        });
        return !m_owners.empty() && scarceArtsGoods(prizeGrade(hero()->f_gongli)).size() >= 2;
    }

    int weight() const override { return 21; }

    void stage() override
    {
        const Row<M_Npc> owner = pick(m_owners);
        const Row<M_Npc> leader = createNPC(templateOf(owner->f_name, owner->f_lv + 1));
        leader->f_type = JueSeType::任务NPC橙;
        // Away from the owner's own district, so the leader does not start out where the owner is.
        const Row<M_Area> area = pick(freeAreasApartFrom({owner->f_area}));
        leader->f_area = area->f_name;
        const Row<M_ShiJian> row =
            createRow("劫镖2", namedInRumour(leader) + "正在" + placeInRumour(area) + "一带行镖。");
        row->f_missiontarget = leader->f_name;
        row->f_strparam1 = owner->f_name;
    }

    // Only the leader was made for the affair; the owner was there before it and is not listed.
    QStringList madeCast() const override { return {shiJian()->f_missiontarget}; }
    QVariantMap openingVariables() const override
    {
        return {{"duishouname", fullName(character())}, {"duishoufname", character()->f_name}};
    }

    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = bandOf(character()), .companionPlaces = 2};
    }
    void startFight(const Fight& fight) override { GameBattle::Event_3v3(bandOf(character()), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        // Ahead of losing() and of the test of isWin, so the price is paid in any case.
        lowerChivalry(outcome, 12, 0.3f);
        announceFight(outcome, character(), isWin);
        if (isWin) {
            // cast() saw two goods, but the grade is worked out anew from the hero's present
            // power, so the loop still tests for an empty list.
            Rows<M_Shop> goods = scarceArtsGoods(prizeGrade(hero()->f_gongli));
            for (int piece = 0; piece < 2 && !goods.empty(); ++piece) {
                const auto drawn = goods.begin() + randomInt(0, int(goods.size()));
                if (const Row<M_GItem> item = M_GItem::GetEntity((*drawn)->f_daojuname)) {
                    AddToXingNang(item, heroKey, 1);
                    outcome.gain("得到了" + item->f_chnname);
                }
                // Taken out so that the second draw cannot repeat the first. It comes last because
                // erasing makes the iterator invalid. A piece whose item is not found still counts
                // as one of the two.
                goods.erase(drawn);
            }
        }
        outcome.losing();
        if (!isWin)
            outcome.mayInjure();
        outcome.lost("你与" + fullName(character()) + "的关系变为敌视了");
        makeHostile(npc(shiJian()->f_strparam1));
        return character();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight&, bool isWin) const override
    {
        return isWin ? std::nullopt : std::optional(Outcome::Undo::AfterRisk);
    }

    Rows<M_Npc> m_owners;
};

const AffairKind<A_JieBiao2> kind(AffairType::劫镖2);

} // namespace
} // namespace liunian
