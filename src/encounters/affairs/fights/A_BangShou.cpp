// Two strangers quarrel over an heirloom. The hero may stand by the weaker, by the stronger for less pay, or take the
// heirloom from both, which no advert makes honest.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const QString weakerKey = QStringLiteral("ABSNPC1");
const QString strongerKey = QStringLiteral("ABSNPC2");

// The affair runs in two halves. cast() fills the pools and stage() draws from them; after that
// the strangers and the heirloom are read back through the keys that stage() stored in the
// affair's row, and the pools are not touched again.
class A_BangShou : public FightAffair {
public:
    // The two numbers after each fight are the steps that follow a win and a defeat: seizing the
    // heirloom leads to 3 or 4, siding with either stranger to 1 or 2.
    A_BangShou()
        : FightAffair({.conversation = "A_BangShou",
                       .fights = {{"帮手帮助A", "帮手帮助A战斗", 1, 2},
                                  {"帮手帮助B", "帮手帮助B战斗", 1, 2},
                                  {"占为己有", "帮手占为己有战斗", 3, 4}},
                       .steps = {{"success", 1}, {"failure", 2}, {"seized", 3}, {"repelled", 4}}})
    {
    }

    // The pay of a won fight for one side: the purse of the hero's power, or a share of it.
    static int GetGold(int gongli, float percent) { return purseForPower(gongli, percent); }

private:
    // Answers whether stage() has enough to draw from. stage() picks and dereferences without
    // testing again, so what it needs must be asked for here.
    bool cast() override
    {
        // The two windows meet at the hero's own strength, 1.0: the weaker stranger is drawn from
        // below it, the stronger from above.
        m_weaker = templatesIn(relativeToHero(0.75f, 1.0f));
        m_stronger = templatesIn(relativeToHero(1.0f, 1.35f));
        m_areas = freeAreas();
        return m_weaker.size() >= 2 && m_stronger.size() >= 2 && !m_areas.empty() && drawJade();
    }

    int weight() const override { return 17; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> a = castFighter(pick(m_weaker), {.key = weakerKey, .area = area});
        const Row<M_Npc> b = castFighter(pick(m_stronger), {.key = strongerKey, .area = area});
        // A new draw: the jade that cast() found was only a test and was not kept.
        const Row<M_GItem> heirloom = drawJade();

        const Row<M_ShiJian> row =
            createRow("帮手", placeInRumour(area) + "的" + namedInRumour(a) + "和" + namedInRumour(b) +
                                  "正在为争夺传家宝" + inRumour(heirloom->f_chnname) + "而争执不已。");
        // weaker(), stronger() and heirloom() look these three keys up again on every call, so
        // each must stay in its field.
        row->f_missiontarget = a->f_name;
        row->f_strparam1 = b->f_name;
        row->f_strparam2 = heirloom->f_name;
    }

    Row<M_Npc> weaker() const { return npc(shiJian()->f_missiontarget); }
    Row<M_Npc> stronger() const { return npc(shiJian()->f_strparam1); }
    Row<M_GItem> heirloom() const { return M_GItem::GetEntity(shiJian()->f_strparam2); }

    QStringList speakers() const override { return madeCast(); }
    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }
    Row<M_Npc> shownAtOpening() const override { return weaker(); }
    std::optional<OfferedFight> offeredFight() const override
    {
        // Beside one of them the hero fights the other as he is; taking the heirloom from both, the hero meets them
        // as the difficulty makes foes of them, and may bring two companions.
        return OfferedFight{.ways = {{"帮" + fullName(weaker()), sideBy(weaker(), stronger())},
                                     {"帮" + fullName(stronger()), sideBy(stronger(), weaker())},
                                     {"夺宝", {.foes = {weaker(), stronger()}, .companionPlaces = 2}}}};
    }

    QVariantMap openingVariables() const override
    {
        // Here xing is the stronger's surname; settleFight() sets it anew after a defeat or a
        // seizure.
        return {{"chenghu", GetChengHu(hero()->f_sex)}, {"npc1", fullName(weaker())},    {"npc2", fullName(stronger())},
                {"npc1key", weaker()->f_name},          {"npc2key", stronger()->f_name}, {"xing", stronger()->f_xing},
                {"itemname", heirloom()->f_chnname}};
    }

    // The choices are told apart by their text, so these literals must match the ones in the
    // constructor. A choice that is neither of the two counts as help for the stronger.
    static bool isSeizure(const Fight& fight) { return fight.choice == "占为己有"; }
    static bool helpsWeaker(const Fight& fight) { return fight.choice == "帮手帮助A"; }

    void startFight(const Fight& fight) override
    {
        // Event_2v1 takes the hero's partner first and the foe second, so the last two calls
        // mirror each other.
        if (isSeizure(fight))
            GameBattle::Event_3v3(Rows<M_Npc>{weaker(), stronger()}, fight.returnKey);
        else if (helpsWeaker(fight))
            GameBattle::Event_2v1(weaker(), stronger(), fight.returnKey);
        else
            GameBattle::Event_2v1(stronger(), weaker(), fight.returnKey);
    }

    // Returns the character to show afterwards: the one helped after a win, the foe after a
    // defeat.
    Row<M_Npc> settleFight(const Fight& fight, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        if (isSeizure(fight))
            return seize(isWin, outcome, variables);
        const Row<M_Npc> helped = helpsWeaker(fight) ? weaker() : stronger();
        const Row<M_Npc> foe = helpsWeaker(fight) ? stronger() : weaker();
        if (isWin) {
            announceFight(outcome, foe, true);
            // Helping the weaker pays the full purse, helping the stronger 0.6 of it.
            const int gold = GetGold(hero()->f_gongli, helpsWeaker(fight) ? 1.0f : 0.6f);
            hero()->f_gold += gold;
            outcome.gain("获得了" + moneyText(gold));
            return helped;
        }
        outcome.losing();
        announceFight(outcome, foe, false);
        variables["xing"] = foe->f_xing;
        variables["itemname"] = heirloom()->f_chnname;
        outcome.mayInjure();
        return foe;
    }

    Row<M_Npc> seize(bool isWin, Outcome& outcome, QVariantMap& variables)
    {
        // Stays empty after a win, when neither of the beaten two is shown.
        Row<M_Npc> shown;
        announceFight(outcome, weaker(), isWin);
        if (isWin) {
            variables["xing"] = hero()->f_xing;
            AddToXingNang(heirloom(), heroKey, 1);
            outcome.gain("得到了" + heirloom()->f_chnname);
        } else {
            shown = weaker();
        }
        // What was won stays; the stain on the hero's name, and whatever a defeat costs, can be taken back.
        outcome.losing();
        if (!isWin)
            outcome.mayInjure();
        // Outside the test of isWin, so the attempt alone is enough to stain the hero.
        lowerChivalryAlways(outcome, 8, 0.25f);
        return shown;
    }

    std::optional<Outcome::Undo> undoAfter(const Fight& fight, bool isWin) const override
    {
        // A win has no undo. A defeat has AfterRisk when the hero went for the heirloom and
        // AfterLoss when a side was taken.
        if (isWin)
            return std::nullopt;
        return isSeizure(fight) ? Outcome::Undo::AfterRisk : Outcome::Undo::AfterLoss;
    }

    Rows<M_NpcGongLi> m_weaker;
    Rows<M_NpcGongLi> m_stronger;
    Rows<M_Area> m_areas;
};

const AffairKind<A_BangShou> kind(AffairType::帮手);

} // namespace
} // namespace liunian
