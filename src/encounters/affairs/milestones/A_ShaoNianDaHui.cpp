// The youth heroes' meeting in the capital, when the hero is 21, 25 and 29: three young opponents of rising strength,
// fought one after another. Each round won earns a prize, all three fame, a manual and a title; one defeat ends it.
// Its host is the tournament's, who is lent to the meeting for its year and given back when it is over.

#include "battle/WuLinDaHui.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "encounters/affairs/milestones/Trial.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The step names the round to be fought, 1 to 3, then 4 when all are won and 10 after a defeat.
// The order of the numbers matters: foe() offers an opponent only up to Round3, and claimPrize()
// settles only from Round2 to Finished.
constexpr int Round1 = 1;
constexpr int Round2 = 2;
constexpr int Round3 = 3;
constexpr int Finished = 4;
constexpr int Defeated = 10;
// One key for each round, in the order of the strength ranges below; both are indexed by the round
// counted from 0.
const QStringList opponentKeys{"snyxhdnpc1", "snyxhdnpc2", "snyxhdnpc3"};
// Least and greatest strength for each round, both ends included. The ranges leave gaps: a model
// of 1600 is too strong for the first round and too weak for the second.
const std::array<std::pair<int, int>, 3> rounds{{{501, 1499}, {1751, 2999}, {3501, 4999}}};
const QString meetingGround = QStringLiteral("ly_yxdh");

// The row carries what the later methods need: its target is the host, the first text the key of
// the prize manual, the second the host's former state. The opponents are not in the row, since
// their keys are fixed.
class A_ShaoNianDaHui : public Trial {
public:
    A_ShaoNianDaHui()
        : Trial({.conversation = "A_ShaoNianDaHui",
                 .startKey = "少年大会战斗开始",
                 .returnKey = "少年大会战斗",
                 .steps = {{"round1", Round1},
                           {"round2", Round2},
                           {"round3", Round3},
                           {"bout_over", Finished},
                           {"defeated", Defeated}}})
    {
    }

private:
    bool cast() override
    {
        const int age = hero()->f_old;
        if (!isNormalMode() || (age != 21 && age != 25 && age != 29) || !M_Npc::GetEntity(WuLinDaHui::hostKey))
            return false;
        // Strength models refer to characters by name, so the names of the young are gathered
        // first and the models filtered against them.
        QSet<QString> young;
        M_Npc::ForEachEntity([&](const M_Npc& npc) {
            if (npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_lv < 5)
                young << npc.f_name;
        });
        m_models.clear();
        for (const std::pair<int, int>& round : rounds) {
            m_models.push_back(M_NpcGongLi::FindEntities([&](const M_NpcGongLi& model) {
                return young.contains(model.f_juesename) && model.f_gongli >= round.first &&
                       model.f_gongli <= round.second;
            }));
            // One round without a fitting model calls off the meeting, so stage() finds something
            // to pick for all three.
            if (m_models.back().empty())
                return false;
        }
        // Only courses not yet learnt whose manual exists as an item. stage() reads the item's
        // name for the rumour without a check of its own, and relies on this filter.
        m_manuals = M_JiaoXue::FindEntities([](const M_JiaoXue& course) {
            return course.f_mijirare == ItemRare::三阶 && !course.f_islearn && M_GItem::GetEntity(course.f_mijiname);
        });
        return !m_manuals.empty();
    }

    int weight() const override { return certain; }

    void stage() override
    {
        for (int round = 0; round < 3; ++round) {
            const Row<M_Npc> opponent = createUnder(pick(m_models[round]), opponentKeys[round]);
            opponent->f_type = JueSeType::任务NPC橙;
            // The opponents stand in no district. The hero meets them through the host, and
            // opponent() fetches them by key.
            opponent->f_area.clear();
            RandomName(opponent);
        }
        // The host is lent to the meeting; what he was is kept to give him back.
        const Row<M_Npc> host = M_Npc::GetEntity(WuLinDaHui::hostKey);
        // Has to be put together before the three assignments below overwrite the host. The form
        // is area, type and escape flag, so a host in area "x" with type 7 who has not escaped
        // gives "x|7|0".
        const QString lentFrom =
            host->f_area + "|" + QString::number(int(host->f_type)) + "|" + QString::number(int(host->f_isescape));
        host->f_area = meetingGround;
        host->f_type = JueSeType::任务NPC橙;
        host->f_isescape = false;

        const Row<M_JiaoXue> manual = pick(m_manuals);
        const QString rumour = "少年英雄大会将于" + inRumour("京师") + "召开，今届的优胜奖品为" +
                               inRumour(M_GItem::GetEntity(manual->f_mijiname)->f_chnname) + "，参赛者请前往" +
                               inRumour("英雄大会") + "参加。";
        const Row<M_ShiJian> row = createRow("少年英雄大会", rumour, 1, LIUNIAN_STEP(Round1));
        row->f_missiontarget = host->f_name;
        row->f_strparam1 = manual->f_name;
        row->f_strparam2 = lentFrom;
    }

    Row<M_Npc> opponent() const
    {
        // Round2 gives index 1 and Round3 index 2; any other step, Round1 among them, gives 0.
        const int round = step() == Round2 ? 1 : step() == Round3 ? 2 : 0;
        return M_Npc::GetEntity(opponentKeys[round]);
    }

    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override
    {
        const Row<M_Npc> next = opponent();
        // The opponent's row may be gone, in which case the name is left empty instead of being
        // read from an empty row.
        QVariantMap variables{{"zhujuename", fullName(hero())},
                              {"duishou", next ? fullName(next) : QString()},
                              stepEntry(ConversationStep::kept(step())),
                              {"scenery", QString("place/京师")}};
        // Three bouts won before the game was closed: the prize is still to be handed out.
        if (step() > Round3)
            variables.insert({{"iswin", true}, {"islast", true}, {"winner", fullName(hero())}});
        openConversation(info, "A_ShaoNianDaHui", variables);
    }

    Row<M_Npc> foe(const Row<M_Npc>&) const override { return step() <= Round3 ? opponent() : Row<M_Npc>(); }

    Row<M_Npc> settleBout(const Row<M_Npc>&, bool isWin, QVariantMap& variables) override
    {
        // Fetched before the step moves. After a win opponent() would already return the one of
        // the next round.
        const Row<M_Npc> fought = opponent();
        if (isWin) {
            // The row's step is the round to come, and then the end of the bouts.
            moveTo(step() == Round1   ? LIUNIAN_STEP(Round2)
                   : step() == Round2 ? LIUNIAN_STEP(Round3)
                                      : LIUNIAN_STEP(Finished));
            // Reads the step after the move. A win in round 1 leaves step 2, so islast is false; a
            // win in round 3 leaves step 4, and islast is true.
            variables.insert({{"islast", step() > Round3}, {"iswin", true}, {"winner", fullName(hero())}});
        } else {
            variables.insert({{"winner", fullName(fought)}, {"iswin", false}});
            moveTo(LIUNIAN_STEP(Defeated));
            // Only a defeat settles the affair here. After a win it stays open, so that the prize
            // can be claimed or the next round fought.
            settle();
        }
        // The conversation is told that a bout is over whatever the result, and tells the cases
        // apart by iswin and islast. The row keeps its own step, which is 2, 3, 4 or 10 by now.
        setStep(variables, LIUNIAN_STEP(Finished));
        variables["scenery"] = QString("place/京师");
        return character();
    }

    const Keys& keys() const override
    {
        static const Keys table{{"少年大会奖品", &A_ShaoNianDaHui::claimPrize}};
        return table;
    }

    // The step already points past the round that was won, so Round2 pays for the first round,
    // Round3 for the second and Finished for the third. At the other steps nothing is given and
    // nothing is settled.
    void claimPrize()
    {
        GameResult::Begin(true);
        switch (step()) {
        case Finished: grandPrize(); break;
        case Round3: gear(ItemType::防具, ShengChanResultType::大成功); break;
        case Round2: gear(GetZhuJueWuQiType(ItemType::拳套), ShengChanResultType::成功); break;
        default: break;
        }
        // A prize is given once: the meeting is over for the hero.
        if (step() >= Round2 && step() <= Finished)
            settle();
        // Saved after both the prize and the settling, so that the stored game holds the two
        // together.
        DB::Save();
        refreshHero();
    }

    void grandPrize()
    {
        int& fame = hero()->f_mingsheng;
        // Fame stops at 100: from 70 it rises to 90, from 95 only to 100. The variable is a
        // reference, so the hero's own value changes.
        fame = std::min(fame + 20, 100);
        GameResult::Append("名声 +20", ResultType::GOOD);
        if (const Row<M_JiaoXue> course = M_JiaoXue::GetEntity(shiJian()->f_strparam1)) {
            // Marking the course as learnt also takes it out of the choice of manuals in cast()
            // for a later meeting.
            course->f_islearn = true;
            const Row<M_GItem> manual = M_GItem::GetEntity(course->f_mijiname);
            AddToXingNang(manual, heroKey, 1);
            GameResult::Append("得到了「" + manual->f_chnname + "」", ResultType::GOOD);
        }
        award("锋芒初露");
    }

    static void gear(ItemType kind, ShengChanResultType grade)
    {
        // Second-grade recipes of the wanted kind, leaving out those flagged as basic material.
        // When none fits, the method ends without a piece and without a line in the result.
        const Row<M_PeiFang> recipe = pick(M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
            return recipe.f_chanwurare == ItemRare::二阶 && recipe.f_chanwutype == kind && !recipe.f_isjichusucai;
        }));
        if (!recipe)
            return;
        awardGear(recipe, grade);
        GameResult::Append("得到了「" + M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname + "」", ResultType::GOOD);
    }

    // The host goes back to the tournament as he was lent, and the opponents go.
    void clearStage() override
    {
        // Undoes the loan from the text written in stage(): "x|7|0" gives back area "x", type 7
        // and no escape. If the type is absent from the text, the host becomes 百晓生 again.
        if (const Row<M_Npc> host = character()) {
            const QStringList lent = shiJian()->f_strparam2.split('|');
            host->f_area = lent.value(0);
            host->f_type = JueSeType(lent.value(1, QString::number(int(JueSeType::百晓生))).toInt());
            host->f_isescape = lent.value(2).toInt() != 0;
        }
        for (const QString& key : opponentKeys)
            Delete(M_Npc::GetEntity(key), true);
    }

    // One list for each round, in order. cast() fills them and stage() picks one model from each.
    std::vector<Rows<M_NpcGongLi>> m_models;
    Rows<M_JiaoXue> m_manuals;
};

const AffairKind<A_ShaoNianDaHui> kind(AffairType::少年大会);

} // namespace
} // namespace liunian
