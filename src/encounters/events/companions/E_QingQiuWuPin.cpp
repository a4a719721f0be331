// A teammate who is fond of the hero, but not yet close, asks for one of the hero's things.

#include "economy/bag.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// cast gathers the things and the askers, and stage matches one asker with one thing by the
// asker's liking. The thing is kept by name, and give looks it up again before parting with it.
class E_QingQiuWuPin : public DrawnEvent {
public:
    E_QingQiuWuPin() : DrawnEvent({.conversation = "Event_QingQiuWuPin"}) {}

private:
    // Counts rows of the bag, so a stack is one item here however many it holds.
    static constexpr int leastItems = 6;
    static constexpr int perAsker = 8;

    static bool isRequestable(const M_XingNang& item)
    {
        return (isArtsGoods(item.f_type) || isZhuangBei(item.f_type)) && !isBoundSword(item);
    }

    bool cast() override
    {
        m_items = heroBagItems(isRequestable);
        m_askers = freeTeammates();
        // Both ends belong to the range: friendships of 50 and of 250 may still ask.
        std::erase_if(m_askers, [](const Row<M_Npc>& npc) { return npc->f_qinmidu < 50 || npc->f_qinmidu > 250; });
        return int(m_items.size()) >= leastItems && !m_askers.empty();
    }

    int weight() const override { return perAsker * int(m_askers.size()); }

    void stage() override
    {
        const Row<M_Npc> asker = pick(m_askers);
        // Filters a fresh copy on each call, so m_items stays whole for the second call and for
        // the last resort.
        const auto ofLikedGrade = [&](bool isGear) {
            Rows<M_XingNang> items = m_items;
            std::erase_if(items, [&](const Row<M_XingNang>& item) {
                return item->f_rare != asker->f_likerare || isZhuangBei(item->f_type) != isGear;
            });
            return items;
        };
        Rows<M_XingNang> choice = ofLikedGrade(true);
        // Gear of the liked grade is kept only when there is some and the roll is 10 or less;
        // otherwise goods of that grade take its place.
        if (choice.empty() || randomInt(0, 100) > 10)
            choice = ofLikedGrade(false);
        // With nothing of the liked grade to fall back on, any requestable thing will do. cast has
        // found at least six, so the pick has something to choose from.
        if (choice.empty())
            choice = m_items;
        const Row<M_XingNang> item = pick(choice);
        m_item = item->f_name;
        // The tags count grades from one: an item of grade value 2 is wrapped in [em3] and [/em3].
        const QString grade = QString::number(int(item->f_rare) + 1);
        open(asker,
             {{"wupiname", "[em" + grade + "]" + designName(*item) + "[/em" + grade + "]"}, {"wupinkey", m_item}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"请求物品同意", &E_QingQiuWuPin::give}, {"请求物品拒绝", &E_QingQiuWuPin::refuse}};
        return table;
    }

    void give()
    {
        const Row<M_XingNang> item = M_XingNang::GetEntity(m_item);
        // A thing that has left the hero's hands since the request ends the answer here, with no
        // gain in friendship.
        if (!item || item->f_juesename != heroKey)
            return;
        const Row<M_Npc> asker = speaker();
        const Outcome outcome;
        // Each grade above the liked one adds 25: grade 4 for an asker who likes 2 brings 100. A
        // lower grade still brings 50. The sum is added directly and not through growCloser, so an
        // asker at 250 ends at 350, past closestFriendship.
        const int above = int(item->f_rare) - int(asker->f_likerare);
        asker->f_qinmidu += 50 + 25 * std::max(0, above);
        outcome.gain(closerLine(asker));
        // Named before takeFromStack, which may take the last of the stack.
        outcome.note("失去了" + designName(*item), ResultType::BAD);
        takeFromStack(item, 1);
    }

    void refuse(QuestDialogueInfo& answer)
    {
        const Row<M_Npc> asker = speaker();
        Outcome outcome;
        outcome.losing();
        // cast admits nobody below 50, so the full amount can come off: an asker at 50 is left
        // with zero.
        asker->f_qinmidu -= 50;
        outcome.lost(apartLine(asker));
        outcome.offerUndo(answer);
    }

    Rows<M_XingNang> m_items;
    Rows<M_Npc> m_askers;
    QString m_item;
};

const EventKind<E_QingQiuWuPin> kind(Events::请求物品);

} // namespace
} // namespace liunian
