// A rich man tours a district with a cart of valuables and a bodyguard. The hero may rob him, and then kill him too.

#include "battle/GameBattle.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/affairs.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The kind is played in two parts: cast() gathers the candidates and stage() draws from them and
// writes the keys of the two characters made into the affair's row. Later hooks read the guard
// back from that row, not from the member lists, which serve just the casting.
class A_TuHao : public FightAffair {
public:
    A_TuHao()
        : FightAffair({.conversation = "A_TuHao",
                       .fights = {{"土豪抢劫战斗开始", "土豪抢劫战斗"}},
                       .steps = {{"success", 1}, {"failure", 2}}})
    {
    }

private:
    // Each condition covers something used later: pick() needs entries in the three lists,
    // giveJade() follows the killing, and a win hands out arts goods of this same grade. The
    // checks short-circuit, so drawJade() runs only once the lists suffice.
    bool cast() override
    {
        m_richMen = M_NpcGongLi::FindEntities([](const M_NpcGongLi& row) { return row.f_menpai != MenPai::丐帮; });
        m_guards = templatesIn(relativeToHero(0.75f, 1.4f));
        m_areas = freeAreas();
        return !m_richMen.empty() && m_guards.size() >= 2 && !m_areas.empty() && drawJade() &&
               !scarceArtsGoods(prizeGrade(hero()->f_gongli)).empty();
    }

    int weight() const override { return 23; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> richMan = castFighter(pick(m_richMen), {.area = area});
        // With no area in the role, castFighter leaves the guard's f_area empty, so he stands in
        // no district. The given surname also keeps RandomName from being used.
        const Row<M_Npc> guard = castFighter(pick(m_guards), {.surname = "保", .givenName = "镖"});
        const Row<M_ShiJian> row = createRow("土豪", "大财主" + namedInRumour(richMan) + "带这一车金银细软在" +
                                                         placeInRumour(area) + "一带游玩。");
        // The default speakers() reads f_missiontarget, so the rich man opens the conversation and
        // the guard does not.
        row->f_missiontarget = richMan->f_name;
        row->f_strparam1 = guard->f_name;
    }

    Row<M_Npc> guard() const { return npc(shiJian()->f_strparam1); }
    // One made character fills three places among the foes, so madeCast() needs to name him just
    // once.
    Rows<M_Npc> guards() const { return {guard(), guard(), guard()}; }
    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = guards(), .companionPlaces = 2};
    }

    QStringList madeCast() const override { return {shiJian()->f_missiontarget, shiJian()->f_strparam1}; }

    void startFight(const Fight& fight) override { GameBattle::Event_3v3(guards(), fight.returnKey); }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap&) override
    {
        // Chivalry falls for the attempt itself, win or lose. Under the default Kept::no it comes
        // before losing(), so the undo snapshot already contains the fall and an advert does not
        // give it back.
        lowerChivalry(outcome, 3, 0.11f);
        if (isWin) {
            announceFight(outcome, guard(), true);
            giveArtsGoods(prizeGrade(hero()->f_gongli));
        } else {
            outcome.losing();
            announceFight(outcome, guard(), false);
            outcome.mayInjure();
            outcome.loseFame(15, 0.0f);
        }
        return character();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight&, bool isWin) const override
    {
        return isWin ? std::nullopt : std::optional(Outcome::Undo::AfterRisk);
    }

    // After the robbery, the rich man himself. He stays where he lies until the affair ends.
    const Keys& keys() const override
    {
        // The fight's choice and return are entered by the base constructor; this table adds just
        // the choice that follows a win.
        static const Keys table{{"土豪杀死", &A_TuHao::kill}};
        return table;
    }

    void kill()
    {
        // XiaYi gives the size of the loss as a positive number, hence the subtraction. There is
        // no Outcome here, so the line is posted by hand and no undo is offered for this loss.
        const int loss = XiaYi(hero(), false, 5, 0.18f);
        hero()->f_xiayi -= loss;
        if (loss > 0) {
            GameResult::Begin();
            GameResult::Append(QString("侠义值 -%1").arg(loss), ResultType::BAD);
        }
        giveJade();
        refreshHero();
    }

    Rows<M_NpcGongLi> m_richMen;
    Rows<M_NpcGongLi> m_guards;
    Rows<M_Area> m_areas;
};

const AffairKind<A_TuHao> kind(AffairType::土豪);

} // namespace
} // namespace liunian
