/*
 * Runs a quest from its plot. Check finds the stage of the row's step and opens it at the right
 * character; a key from the script then reaches begin, which starts the fight and remembers who
 * was spoken to. The battle's return key leads through returned to afterFight, which charges the
 * cost, lets the class settle the outcome and opens the next conversation, and then to answered,
 * which saves. Characters made or borrowed are listed in the row, so that dismantle can undo them
 * before it deletes the row.
 */
#include "quests/StepQuest.h"

#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "frame/life_windows.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// A borrowed character as it stood: key, area, type and whether it was off the map.
QString standingOf(const M_Npc& npc)
{
    // restore reads these parts by position, so the two must change together. A character "a" in
    // area "b" of type 3, on the map, gives a, b, 3 and 0, joined by tabs.
    return QStringList{npc.f_name, npc.f_area, QString::number(int(npc.f_type)), npc.f_isescape ? "1" : "0"}.join('\t');
}

void restore(const QString& standing)
{
    const QStringList parts = standing.split('\t');
    const Row<M_Npc> npc = M_Npc::GetEntity(parts.value(0));
    // A character who has gone, or a text that does not have four parts, is passed over.
    if (!npc || parts.size() != 4)
        return;
    npc->f_area = parts[1];
    npc->f_type = JueSeType(parts[2].toInt());
    npc->f_isescape = parts[3] == "1";
}

} // namespace

void startQuestFight(const QuestFight& fight, const Rows<M_Npc>& foes, const Row<M_Npc>& ally,
                     const Rows<M_Npc>& companions)
{
    // Set for each fight, so a deadly one does not leave its mark on the next.
    ScenesParam::IsDeadBattle() = fight.isDeadly && fight.showsDeath;
    const QString& back = fight.returnedBy();
    switch (fight.sides) {
    // The shapes below take foes.front(), so the list must not be empty; begin checks this before
    // it calls.
    case Sides::Alone:
        foes.size() == 1 ? GameBattle::Quest_1v1(foes.front(), back, fight.strength)
                         : GameBattle::Quest_1vN(foes, back);
        break;
    case Sides::AgainstThree: GameBattle::Quest_1v3(foes.front(), back); break;
    case Sides::WithAlly:
        foes.size() == 1 ? GameBattle::Quest_2v1(ally, foes.front(), back) : GameBattle::Quest_2vN(ally, foes, back);
        break;
    case Sides::InPlaceOfHero: GameBattle::Quest_1v1(ally, foes.front(), back); break;
    case Sides::WithCompanions: GameBattle::Quest_3v1(foes.front(), back); break;
    case Sides::CompanionsVsMany:
        foes.size() == 1 ? GameBattle::Quest_3v3(foes.front(), back) : GameBattle::Quest_3v3(foes, back);
        break;
    case Sides::GivenCompanions: GameBattle::Quest_3v3(companions, foes, back); break;
    case Sides::Armies: GameBattle::Quest_7v7(foes, back, fight.strength); break;
    }
}

StepQuest::StepQuest(QuestPlot plot) : m_plot(std::move(plot))
{
    for (const QuestFight& fight : m_plot.fights) {
        // Two keys for each fight: with the start "掌门试炼1" and no return key of its own, the second
        // is "掌门试炼1战斗".
        enterKey(Keys::Entry::bound(fight.start, &StepQuest::begin, fight));
        enterKey(Keys::Entry::bound(fight.returnedBy(), &StepQuest::returned, fight, SentBy::Game));
    }
}

Quest::Keys StepQuest::joinKeys() const
{
    // The kind's handlers need not save, because answered follows them. A fight's return reaches
    // answered through returned, and its start does not call it.
    return Keys(dataKeys(), keys().followedBy(&StepQuest::answered));
}

QString StepQuest::tableKeyOf(const QString& message) const
{
    // With a mark of "#2", "掌门试炼1战斗#2" is looked up as "掌门试炼1战斗", while the same return without
    // the mark yields an empty key. Messages that are not returns pass unchanged.
    const QString mark = returnMark();
    if (mark.isEmpty())
        return message;
    const auto isReturn = [&](const QString& key) {
        return std::ranges::find(m_plot.fights, key, &QuestFight::returnedBy) != m_plot.fights.end();
    };
    if (message.endsWith(mark) && isReturn(message.chopped(mark.size())))
        return message.chopped(mark.size());
    // Another quest's return, or one without a mark, which this quest never sent.
    return isReturn(message) ? QString() : message;
}

void StepQuest::Check(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    const QuestStage* stage = stageAt(step());
    // A stage that visits nobody stops here, so a step shown after a fight adds no menu entry.
    if (!stage || !visits(*stage, *npc) || !isReady(*stage))
        return;
    openStep(info, {entryOf(*stage), m_plot.conversation, ConversationStep::kept(stage->shownStep())}, stage->asEntry,
             standIn(*stage));
    // Comes after openStep, because it adds to the variables of the opened step.
    describe(*stage, info);
    if (std::optional<OfferedFight> fight = offeredAt(*stage, npc))
        info.fight = std::move(fight);
}

void StepQuest::ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info)
{
    table().answer(*this, tableKeyOf(msg.message), msg, info);
}

void StepQuest::returned(const QuestFight& fight, const QuestMsg& outcome, QuestDialogueInfo& info)
{
    // The outcome comes first, so that the save in answered holds the new step.
    afterFight(fight, outcome);
    answered(info);
}

void StepQuest::answered(QuestDialogueInfo& info)
{
    withdrawOffer(info);
    // A handler may have ended the quest; the row is then gone, and end() has saved already.
    if (renwu())
        DB::Save();
    HeroChanged();
}

bool StepQuest::NextYear()
{
    // Below 1 there is no term, and the count is left alone. A term of 2 drops to 1 and goes on; a
    // term of 1 drops to 0 and lapses.
    if (renwu()->f_qixian < 1 || --renwu()->f_qixian > 0)
        return false;
    // Before end(), which deletes the row that lapse may still need.
    lapse();
    end();
    return true;
}

KindScript StepQuest::script() const
{
    // The row begins at step 0, and each fight goes on where its plot says; a stage shown at another step than its
    // own opens when the row reaches its own.
    KindScript script{.conversations = {m_plot.conversation}, .setByShape = {0}};
    for (const QuestStage& stage : m_plot.stages) {
        const std::optional<int> reachedAt = stage.shown ? std::optional(stage.step) : std::nullopt;
        script.steps << ScriptStep{stage.name, stage.shownStep(), reachedAt, stage.file, stage.line};
    }
    // Collects the steps that the plot itself can lead to. The trial for sect leader gives 0, 2, 5
    // and 8.
    for (const QuestFight& fight : m_plot.fights) {
        script.setByShape << fight.after;
        if (fight.afterLoss)
            script.setByShape << *fight.afterLoss;
    }
    return script;
}

Row<M_RenWu> StepQuest::createRow(QuestType type, MissionType family, const QString& title, const Row<M_Npc>& giver,
                                  int years)
{
    Row<M_RenWu> row = Quest::createRow(type);
    row->f_missiontype = family;
    row->f_renwuname = title;
    row->f_faqijuese = giver ? giver->f_name : QString();
    row->f_qixian = years;
    row->f_valid = true;
    return row;
}

void StepQuest::advance(ConversationStep step, const QString& journal) const
{
    // Writes to the row alone; the conversation is opened separately, by tell.
    renwu()->f_step = step;
    renwu()->f_detail = journal;
    renwu()->f_isnew = true;
}

void StepQuest::tell(ConversationStep step, const Row<M_Npc>& speaker, QVariantMap variables) const
{
    const QuestStage* stage = stageAt(step);
    // The stage's shown step goes to the script if it has one, else the step itself. The row's own
    // step is not changed, so a conversation can run ahead of the stored progress.
    setMissionStep(variables, stage ? ConversationStep::kept(stage->shownStep()) : step);
    QuestDialogueInfo info{m_plot.conversation, std::move(variables)};
    // A step that leads into a fight tells its sides, as its menu entry does.
    if (stage)
        info.fight = offeredAt(*stage, speaker);
    GameDialogue::StartConversation(speaker, info);
}

Row<M_Npc> StepQuest::made(const Row<M_Npc>& npc) const
{
    // Returns its argument, so that a call can wrap the creation of the character.
    renwu()->f_made << npc->f_name;
    return npc;
}

void StepQuest::dismiss(const Row<M_Npc>& npc)
{
    // Off the list, so that dismantle does not look for it again. The character itself stays until
    // afterFight has opened the conversation, and one key is held at a time.
    renwu()->f_made.removeAll(npc->f_name);
    m_dismissed = npc->f_name;
}

void StepQuest::borrow(const Row<M_Npc>& npc) const
{
    // The first standing is kept. Recording again after the quest has moved the character would
    // make the moved state the one to go back to.
    for (const QString& standing : std::as_const(renwu()->f_borrowed)) {
        if (standing.section('\t', 0, 0) == npc->f_name)
            return;
    }
    renwu()->f_borrowed << standingOf(*npc);
}

void StepQuest::endLife(bool isRetirement)
{
    showLifeWindow(LifeWindow::EndOfLife, isRetirement);
}

void StepQuest::end()
{
    if (!renwu())
        return;
    // Before the save, so that the saved game no longer holds the row or its made characters.
    dismantle();
    // The quest list drops the quest and updates the red dot once this message has been heard.
    DB::Save();
}

// A made character may have gone already, as a dismissed one has; a borrowed one may have died in the year.
void StepQuest::dismantle()
{
    const Row<M_RenWu> row = renwu();
    if (!row)
        return;
    for (const QString& standing : std::as_const(row->f_borrowed))
        restore(standing);
    for (const QString& key : std::as_const(row->f_made)) {
        if (const Row<M_Npc> npc = M_Npc::GetEntity(key))
            Delete(npc, /*isDeleteWugong=*/true);
    }
    // Last, because both lists above are read from the row.
    row.Delete();
}

Rows<M_Npc> StepQuest::foesOf(const QuestFight&, const Row<M_Npc>&) const
{
    // The target may be null if that character has gone; begin and offeredFor both test for it.
    return {target()};
}

std::optional<OfferedFight> StepQuest::offeredAt(const QuestStage& stage, const Row<M_Npc>& npc) const
{
    return offeredFor(stage.offers, npc);
}

std::optional<OfferedFight> StepQuest::offeredFor(const QString& start, const Row<M_Npc>& npc) const
{
    const auto fight = std::ranges::find(m_plot.fights, start, &QuestFight::start);
    // A stage without a fight has an empty `offers`, which ends here.
    if (start.isEmpty() || fight == m_plot.fights.end())
        return std::nullopt;
    OfferedFight offer{.foes = foesOf(*fight, npc)};
    if (offer.foes.empty() || !offer.foes.front())
        return std::nullopt;
    // The card lists the lone foe three times, whereas startQuestFight hands the battle the one
    // foe.
    const auto threeOf = [](const Row<M_Npc>& foe) { return Rows<M_Npc>(3, foe); };
    switch (fight->sides) {
    case Sides::Alone:
        // Strength is passed to the battle against a lone foe but not against several, so the card
        // tells it in the same case.
        if (offer.foes.size() == 1)
            offer.health = strengthOf(*fight);
        break;
    case Sides::AgainstThree: offer.foes = threeOf(offer.foes.front()); break;
    case Sides::WithAlly: offer.allies = {allyOf(*fight)}; break;
    // The hero does not fight: the card's figures would be the wrong ones.
    case Sides::InPlaceOfHero: return std::nullopt;
    case Sides::WithCompanions: offer.companionPlaces = 2; break;
    case Sides::CompanionsVsMany:
        if (offer.foes.size() == 1)
            offer.foes = threeOf(offer.foes.front());
        offer.companionPlaces = 2;
        break;
    case Sides::GivenCompanions: offer.allies = companionsOf(*fight); break;
    case Sides::Armies:
        // Six companions and the hero make seven; in the shapes for three, two places and the hero
        // make three.
        offer.companionPlaces = 6;
        offer.health = strengthOf(*fight);
        break;
    }
    return offer;
}

const QuestStage* StepQuest::stageAt(int step) const
{
    const auto stage = std::ranges::find(m_plot.stages, step, &QuestStage::step);
    // The first stage with the step wins. The pointer leads into m_plot and holds as long as its
    // list of stages is unchanged.
    return stage == m_plot.stages.end() ? nullptr : &*stage;
}

bool StepQuest::visits(const QuestStage& stage, const M_Npc& npc) const
{
    switch (stage.visit) {
    case Visit::Nobody: return false;
    case Visit::Giver: return npc.f_name == renwu()->f_faqijuese;
    case Visit::Target: return npc.f_name == renwu()->f_missiontarget;
    case Visit::Anyone: return isWanted(stage, npc);
    }
    return false;
}

void StepQuest::begin(const QuestFight& fight, const QuestMsg& msg)
{
    const Row<M_Npc>& starter = msg.npc;
    // The key is kept and not the row, since the character may be gone when the battle returns.
    m_starter = starter ? starter->f_name : QString();
    // Before foesOf, so that a class can ready the foes that are then looked up.
    prepare(fight);
    // A foe who has gone from the world in the meantime cancels the fight.
    const Rows<M_Npc> foes = foesOf(fight, starter);
    if (foes.empty() || std::ranges::any_of(foes, [](const Row<M_Npc>& foe) { return !foe; }))
        return;
    // A copy carries the strength and marked return key of this run. The mark is added to the
    // plot's own key, so it does not pile up over repeated fights.
    QuestFight shaped = fight;
    shaped.strength = strengthOf(fight);
    shaped.returnKey = returnOf(fight);
    startQuestFight(shaped, foes, allyOf(fight), companionsOf(fight));
}

void StepQuest::afterFight(const QuestFight& fight, const QuestMsg& outcome)
{
    // Charged before `xingdongli` is read below, so the conversation shows what is left. A lost
    // deadly fight costs the point too.
    if (fight.costsEffort)
        --hero()->f_xingdongli;
    if (fight.isDeadly && !outcome.boolParam) {
        // The life is over: nothing is settled, and no conversation follows.
        loseLife();
        return;
    }
    // If the character first spoken to has gone, the one who came with the return takes the part.
    const Row<M_Npc> starter = M_Npc::GetEntity(m_starter) ? M_Npc::GetEntity(m_starter) : outcome.npc;
    QVariantMap variables{{"iswin", outcome.boolParam}, {"xingdongli", hero()->f_xingdongli}};
    // Before tell, which passes on the variables that settle fills in.
    settle(fight, outcome.boolParam, starter, variables);
    // With `after` 5 and no `afterLoss`, both outcomes go to 5; with an `afterLoss` of 4, a defeat
    // goes to 4.
    const int next = outcome.boolParam ? fight.after : fight.afterLoss.value_or(fight.after);
    tell(ConversationStep::kept(next), speakerAfter(fight, outcome.boolParam, starter), variables);
    told(fight, outcome.boolParam);
    // After tell, as the dismissed character may be the speaker. The exchange clears the key, so
    // the next fight does not use it again.
    if (const Row<M_Npc> gone = M_Npc::GetEntity(std::exchange(m_dismissed, {})))
        Delete(gone, /*isDeleteWugong=*/true);
}

} // namespace liunian
