/*
 * Runs the conversation of a drawn event: messages go through a table of keys to the member that
 * answers them, and openAt starts the conversation at a given step. Strangers made for the event
 * are remembered by key and deleted when the closing message arrives.
 */
#include "encounters/events/DrawnEvent.h"

#include "dialogue/GameDialogue.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "life/characters.h"
#include "persistence/ID.h"
#include "tables/schema/characters.h"

namespace liunian {

DrawnEvent::DrawnEvent(Script script) : m_script(std::move(script))
{
    enterKey({closingMessage, &DrawnEvent::close});
}

// Only close() sets m_isClosed, so a kind that calls finish() by itself still has the hero
// refreshed.
QuestDialogueInfo DrawnEvent::ReceiveMsg(const EventMsg& msg)
{
    QuestDialogueInfo answer;
    table().answer(*this, msg.message, msg, answer);
    // What the message changed shows at once, unless it closed the event.
    if (!m_isClosed)
        refreshHero();
    return answer;
}

void DrawnEvent::close()
{
    for (const QString& key : std::as_const(m_strangers))
        Delete(M_Npc::GetEntity(key), true);
    m_isClosed = true;
    finish();
}

const DrawnEvent::Keys& DrawnEvent::keys() const
{
    static const Keys none;
    return none;
}

const DrawnEvent::Keys& DrawnEvent::table() const
{
    // Built at first use, not in the constructor, where the virtual keys() would still be
    // DrawnEvent's empty one.
    if (!m_table)
        m_table.emplace(m_dataKeys, keys());
    return *m_table;
}

KindScript DrawnEvent::script() const
{
    return {.conversations = {m_script.conversation},
            .answers = table().keys(SentBy::Script),
            .steps = QList<ScriptStep>{{"opening", Opening}} + m_script.steps,
            .returns = table().keys(SentBy::Game),
            // Every event opens at its opening.
            .setByShape = {Opening},
            .keySites = table().sites()};
}

namespace {

// The keys of events' strangers begin alike, so that those of an event which a quit game never ended can be found.
const QString strangerPrefix = QStringLiteral("EventStranger_");

} // namespace

Row<M_Npc> DrawnEvent::castStranger(const Row<M_Npc>& model)
{
    // Clears leftovers only before the first stranger. At the second, the sweep would delete the
    // first, whose key has the same prefix.
    if (m_strangers.isEmpty()) {
        for (const Row<M_Npc>& left :
             M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_name.startsWith(strangerPrefix); }))
            Delete(left, true);
    }
    Row<M_Npc> stranger = lookalikeOf(model, strangerPrefix + ID::create());
    m_strangers << stranger->f_name;
    return stranger;
}

void DrawnEvent::openAt(ConversationStep step, const Row<M_Npc>& speaker, QVariantMap variables)
{
    // Without a speaker the key is left empty. The step has to be written before the variables are
    // moved into info.
    m_speaker = speaker ? speaker->f_name : QString();
    setStep(variables, step);
    QuestDialogueInfo info{m_script.conversation, std::move(variables)};
    if (step == Opening)
        info.fight = offeredFight();
    GameDialogue::StartConversation(speaker, info);
}

} // namespace liunian
