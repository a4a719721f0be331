/*
 * Carries an affair from talk to fight to outcome, leaving the particulars to virtual hooks. The
 * constructor binds two keys for each planned fight: the choice leads to the kind's startFight(),
 * and the battle's answer to returnFrom(). meet() opens the conversation at the opening step;
 * returnFrom() has the kind settle the result, then reopens the same conversation at the step
 * reached. The free functions below are shared tools for kinds: they change the hero and post the
 * matching line, choose districts, and make or copy characters.
 */
#include "encounters/affairs/fights/FightAffair.h"

#include "battle/grounds.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <algorithm>

namespace liunian {
namespace {

// Keys without a row are left out, so the result can be shorter than the list, or empty.
Rows<M_Area> areasOf(std::initializer_list<const char*> keys)
{
    Rows<M_Area> areas;
    for (const char* key : keys) {
        if (const Row<M_Area> area = M_Area::GetEntity(key))
            areas.push_back(area);
    }
    return areas;
}

} // namespace

FightAffair::FightAffair(Plan plan) : m_plan(std::move(plan))
{
    // Each entry carries its own Fight, so one handler serves the whole plan and still knows which
    // fight it was called for. The constant view keeps the loop from detaching the list.
    for (const Fight& fight : std::as_const(m_plan.fights)) {
        enterKey(Keys::Entry::bound(fight.choice, &FightAffair::startFight, fight));
        enterKey(Keys::Entry::bound(fight.returnKey, &FightAffair::returnFrom, fight, SentBy::Game));
    }
}

KindScript FightAffair::script() const
{
    // A fight goes on at the steps that its plan names, unless the kind names another.
    QList<int> afterFights;
    // Steps shared by several fights are listed repeatedly: a plan with fights (1, 2), (1, 2) and
    // (3, 2) gives 1, 2, 1, 2, 3, 2.
    for (const Fight& fight : m_plan.fights)
        afterFights << fight.winStep << fight.lossStep;
    return {.conversations = {m_plan.conversation},
            .answers = {closingMessage},
            .steps = QList<ScriptStep>{{"opening", Opening}} + m_plan.steps,
            .setByShape = afterFights};
}

QStringList FightAffair::speakers() const
{
    return {shiJian()->f_missiontarget};
}

std::optional<Outcome::Undo> FightAffair::undoAfter(const Fight&, bool isWin) const
{
    if (isWin)
        return std::nullopt;
    return Outcome::Undo::AfterLoss;
}

QString FightAffair::scenery() const
{
    return sceneryAt(character());
}

bool FightAffair::concerns(const M_Npc& npc) const
{
    return step() == Opening && speakers().contains(npc.f_name);
}

void FightAffair::meet(const Row<M_Npc>&, QuestDialogueInfo& info) const
{
    // The kind's variables come first and "step" and "scenery" are written over them, so a kind
    // cannot replace those two from openingVariables().
    QVariantMap variables = openingVariables();
    setStep(variables, LIUNIAN_STEP(Opening));
    variables["scenery"] = scenery();
    openConversation(info, m_plan.conversation, variables);
    // Without a substitute, info.tempNpc is left as the caller set it.
    if (const Row<M_Npc> shown = shownAtOpening())
        info.tempNpc = shown;
    info.fight = offeredFight();
}

void FightAffair::returnFrom(const Fight& fight, const QuestMsg& msg)
{
    const bool isWin = msg.boolParam;
    if (m_plan.costsActionPoint)
        hero()->f_xingdongli -= 1;
    Outcome outcome;
    // The closing lines may speak of what the opening did, and the player may not have heard it in this life.
    QVariantMap variables = openingVariables();
    // Has to run before the undo is offered, because it records in the outcome what was lost. The
    // variables go in by reference, which lets a kind set its own step; the fight's step is filled
    // in just when it did not.
    const Row<M_Npc> shown = settleFight(fight, isWin, outcome, variables);
    if (!hasStep(variables))
        setStep(variables, ConversationStep::kept(isWin ? fight.winStep : fight.lossStep));
    variables["scenery"] = scenery();
    // A scratch info: offerUndo() fills it, and "showads" is then copied into the conversation's
    // variables. Where undoAfter() gives no rule it stays empty and "showads" is false.
    QuestDialogueInfo undo;
    if (const auto rule = undoAfter(fight, isWin))
        outcome.offerUndo(undo, *rule);
    variables["showads"] = undo.variables.value("showads", false);
    refreshHero();
    GameDialogue::StartConversation(shown, {m_plan.conversation, variables});
    settle();
}

void FightAffair::clearStage()
{
    for (const QString& key : madeCast())
        Delete(npc(key), true);
}

QString sceneryAt(const Row<M_Npc>& npc)
{
    // A null character and one whose district is not found both end at the plain ground.
    const Row<M_Area> area = npc ? M_Area::GetEntity(npc->f_area) : Row<M_Area>();
    return area ? talkSceneryOf(*area) : QString("ground/plain");
}

void announceFight(const Outcome& outcome, const Row<M_Npc>& foe, bool isWin)
{
    outcome.note((isWin ? "击败了" : "败给了") + fullName(foe), isWin ? ResultType::GOOD : ResultType::BAD);
}

void gainFame(const Outcome& outcome, int most)
{
    int& fame = hero()->f_mingsheng;
    // Room up to 100 limits the gain: at fame 95 with a most of 10 it is 5, and the line says +5.
    // At 100 or above it is 0, fame stays as it is and no line is posted. The most must not be
    // negative, as clamp needs its lower bound to be no greater than its upper.
    const int gain = std::clamp(100 - fame, 0, most);
    fame += gain;
    if (gain > 0)
        outcome.gain(QString("名声 +%1").arg(gain));
}

void raiseChivalry(const Outcome& outcome, int least, float share)
{
    const int gain = XiaYi(hero(), true, least, share);
    hero()->f_xiayi += gain;
    if (gain > 0)
        outcome.gain(QString("侠义值 +%1").arg(gain));
}

void lowerChivalry(Outcome& outcome, int least, float share, Kept kept)
{
    // The snapshot must be taken before f_xiayi changes, or an undo would bring back the lowered
    // value. It is taken even if the loss then turns out to be zero.
    if (kept == Kept::yes)
        outcome.losing();
    const int loss = XiaYi(hero(), false, least, share);
    hero()->f_xiayi -= loss;
    if (loss <= 0)
        return;
    const QString line = QString("侠义值 -%1").arg(loss);
    kept == Kept::yes ? outcome.lost(line) : outcome.note(line, ResultType::BAD);
}

void lowerChivalryAlways(Outcome& outcome, int least, float share)
{
    outcome.losing();
    const int loss = XiaYi(hero(), false, least, share);
    hero()->f_xiayi -= loss;
    // A loss of zero is still posted, as "侠义值 -0".
    outcome.lost(QString("侠义值 -%1").arg(loss));
}

void injureIfAble(Outcome& outcome)
{
    outcome.losing();
    outcome.injure();
}

void makeHostile(const Row<M_Npc>& npc)
{
    if (!npc)
        return;
    // Affinity 30 would fall to -70 and is pushed on to -100, while -20 becomes -120. A second
    // call takes off another 100.
    npc->f_qinmidu = std::min(npc->f_qinmidu - 100, -100);
}

Rows<M_Area> ambushAreas()
{
    return areasOf({"hsrm_md", "dl_cj", "dl_dxs", "gs_cj", "gs_hg", "sss_ml", "ly_cj", "ly_fld", "gbzd_xsl", "hmy_sy",
                    "hs_ml", "hs_cll", "mj_wdl", "pfm_sl", "wds_sl", "zns_sd"});
}

Rows<M_Area> crowdAreas()
{
    return areasOf(
        {"gs_wg", "gs_ylkz", "gs_zjg", "ly_hlkz", "ly_wg", "ly_yxdh", "ly_lzx", "dl_lmkz", "dl_tls", "dl_cj"});
}

Rows<M_Area> freeAreasApartFrom(const QStringList& areas)
{
    Rows<M_Area> free = freeAreas();
    std::erase_if(free, [&](const Row<M_Area>& area) { return areas.contains(area->f_name); });
    return free;
}

Row<M_Npc> createUnder(const Row<M_NpcGongLi>& model, const QString& key)
{
    // The old holder goes first because the new character takes over the same key.
    Delete(M_Npc::GetEntity(key), true);
    return createNPC(model, key);
}

Row<M_Npc> castFighter(const Row<M_NpcGongLi>& model, const Role& role)
{
    const Row<M_Npc> fighter = role.key.isEmpty() ? createNPC(model) : createUnder(model, role.key);
    // The surname alone decides: a given name without one is ignored and a random name is drawn.
    if (role.surname.isEmpty()) {
        RandomName(fighter);
    } else {
        fighter->f_xing = role.surname;
        fighter->f_ming = role.givenName;
    }
    fighter->f_type = role.type;
    // A role without a district clears the field, so the fighter does not keep one from creation.
    fighter->f_area = role.area ? role.area->f_name : QString();
    return fighter;
}

Row<M_Npc> duplicateUnder(const Row<M_Npc>& model, const QString& key)
{
    // The model must not be the character now holding this key, since that one is deleted before
    // the copying.
    Delete(M_Npc::GetEntity(key), true);
    Row<M_Npc> copy = Duplicate(model, key);
    // The copy would otherwise carry over the model's marks, such as being a teammate.
    copy->f_isteammate = copy->f_isescape = copy->f_isjiaotou = false;
    return copy;
}

QString namedInRumour(const Row<M_Npc>& npc)
{
    return inRumour(fullName(npc));
}

QString placeInRumour(const Row<M_Area>& area)
{
    return inRumour(placeAndDistrict(area));
}

} // namespace liunian
