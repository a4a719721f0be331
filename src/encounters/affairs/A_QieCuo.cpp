// Someone of another sect, about as strong as the hero, seeks a worthy opponent. The bout is offered in that person's
// everyday menu; a win may bring a companion, and always something learnt of the weapon faced.

#include "battle/GameBattle.h"
#include "battle/personal_fights.h"
#include "dialogue/emphasis.h"
#include "dialogue/party.h"
#include "economy/prizes.h"
#include "encounters/affairs/MenuAffair.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "encounters/cast.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

constexpr int Joining = 1;
constexpr int Success = 2;
constexpr int Failure = 3;
constexpr int mostCompanions = 6;

class A_QieCuo : public MenuAffair {
public:
    A_QieCuo()
        : MenuAffair({.label = "以武会友",
                      .conversation = "A_QieCuo",
                      .steps = {{"joining", Joining}, {"success", Success}, {"failure", Failure}}})
    {
    }

private:
    bool cast() override
    {
        m_candidates = ordinaryCharacters(relativeToHero(0.5f, 1.2f), isOfAnotherSect);
        return m_candidates.size() >= 3;
    }

    // Certain in the year the hero comes of age.
    int weight() const override { return hero()->f_old == 20 ? certain : 13; }

    void stage() override
    {
        const Row<M_Npc> partner = pick(m_candidates);
        const Row<M_Area> area = M_Area::GetEntity(partner->f_area);
        createRow("切磋", placeInRumour(area) + "的" + namedInRumour(partner) + "希望以武会友，寻找同道中人。")
            ->f_missiontarget = partner->f_name;
    }

    QVariantMap entryVariables(const Row<M_Npc>& npc) const override
    {
        return withStep(openingStep(), {{"duishou", fullName(npc)}, {"scenery", sceneryAt(npc)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"切磋战斗开始", &A_QieCuo::startBout},
            {"切磋战斗", &A_QieCuo::afterBout, SentBy::Game},
            {"切磋后入队", &A_QieCuo::join},
        };
        return table;
    }

    void startBout() { GameBattle::Event_1v1(character(), "切磋战斗"); }
    void afterBout(const QuestMsg& msg) { settleBout(msg.boolParam); }

    void settleBout(bool isWin)
    {
        const Row<M_Npc> partner = character();
        hero()->f_xingdongli -= 1;
        Outcome outcome;
        announceFight(outcome, partner, isWin);
        QVariantMap variables = entryVariables(partner);
        ConversationStep step = LIUNIAN_STEP(Failure);
        if (isWin) {
            gainFame(outcome, 5);
            GameBattle::learnFromWeaponOf(partner);
            step = isWon(partner) ? LIUNIAN_STEP(Joining) : LIUNIAN_STEP(Success);
        } else {
            outcome.losing();
            outcome.loseFame(8, 0.0f);
        }
        QuestDialogueInfo undo;
        if (!isWin)
            outcome.offerUndo(undo, Outcome::Undo::AfterRisk);
        variables["showads"] = undo.variables.value("showads", false);
        refreshHero();
        reopen(step, variables);
        settle();
    }

    // Whether the partner, once beaten, offers to come along: the likelier the nearer their chivalry. Without the
    // offer, a strong hero is given a piece of jade instead.
    static bool isWon(const Row<M_Npc>& partner)
    {
        if (int(teammates().size()) >= mostCompanions)
            return false;
        const int chance = floorToInt(float(100 - std::abs(hero()->f_xiayi - partner->f_xiayi)) * 0.5f);
        if (randomInt(0, 100) < chance)
            return true;
        if (hero()->f_gongli > 12000)
            giveJade();
        return false;
    }

    void join()
    {
        GameResult::Begin();
        GameResult::Append(fullName(character()) + "成为了你的队友", ResultType::GOOD);
        joinParty(character());
        refreshHero();
    }

    Rows<M_Npc> m_candidates;
};

const AffairKind<A_QieCuo> kind(AffairType::切磋);

} // namespace
} // namespace liunian
