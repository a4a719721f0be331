// A teammate has an eye on a weapon that the hero carries unused, and offers its own in exchange.

#include "encounters/events/DrawnEvent.h"
#include "encounters/events/companions/companions.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// cast collects at most one offer for each teammate, stage settles on one of them, and swap or
// keep carries out the answer. An offer holds names instead of rows, so swap looks both weapons up
// afresh and can tell whether they are still where they were.
class E_DuiYouZhuangBei : public DrawnEvent {
public:
    E_DuiYouZhuangBei() : DrawnEvent({.conversation = "Event_DuiYouZhuangBei"}) {}

private:
    // The row names of the teammate, of the weapon it bears and of the hero's weapon it wants.
    struct ChangeInfo {
        QString DuiYou;
        QString DuiYouItem;
        QString ZhuJueItem;
    };

    static int statTotal(const M_XingNang& item) { return item.f_lvli + item.f_gengu + item.f_tipo + item.f_shenfa; }

    // The two grades that a teammate of some standing would welcome.
    static bool suits(Dengji standing, ItemRare grade)
    {
        // A standing of value 3 welcomes grades 2 and 3; the lowest standing, 0, welcomes grade 0
        // alone.
        const int rank = int(standing);
        return int(grade) >= std::max(0, rank - 1) && int(grade) <= rank;
    }

    bool cast() override
    {
        m_offers.clear();
        for (const Row<M_Npc>& teammate : teammates()) {
            const Row<M_XingNang> weapon = findGear(teammate->f_wq_uid);
            // A teammate makes no offer without a weapon, or when the weapon its f_wq_uid points
            // to does not name it as the bearer.
            if (!weapon || weapon->f_juesename != teammate->f_name)
                continue;
            const ItemType kind = GetItemType(teammate->f_bingqitype);
            // The wanted weapon is of the kind the teammate fights with and of another design than
            // its own. It may equal the old one in main attribute and in the sum of the four
            // others, but fall behind in neither.
            const Rows<M_XingNang> better = heroBagItems([&](const M_XingNang& item) {
                return item.f_type == kind && suits(teammate->f_dengji, item.f_rare) && !isBoundSword(item) &&
                       item.f_zhushuxing >= weapon->f_zhushuxing && statTotal(item) >= statTotal(*weapon) &&
                       item.f_daojuname != weapon->f_daojuname;
            });
            // One weapon is picked for each teammate here, so a bag full of fitting weapons makes
            // nobody likelier to ask.
            if (!better.empty())
                m_offers.push_back({teammate->f_name, weapon->f_name, pick(better)->f_name});
        }
        return !m_offers.empty();
    }

    // Three offers weigh 105; from four on the cap of 120 holds.
    int weight() const override { return std::min(120, 35 * int(m_offers.size())); }

    void stage() override
    {
        m_offer = pick(m_offers);
        open(M_Npc::GetEntity(m_offer.DuiYou),
             {{"itemname", M_XingNang::GetEntity(m_offer.ZhuJueItem)->f_showname},
              {"jiaohuanitem", M_XingNang::GetEntity(m_offer.DuiYouItem)->f_showname}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"交换", &E_DuiYouZhuangBei::swap}, {"不换", &E_DuiYouZhuangBei::keep}};
        return table;
    }

    void keep(QuestDialogueInfo& answer)
    {
        const Row<M_Npc> teammate = speaker();
        Outcome outcome;
        outcome.losing();
        // Costs up to 25 of the friendship, and nothing where it is already at or below zero.
        growApart(*teammate, 25);
        outcome.lost(apartLine(teammate));
        outcome.offerUndo(answer);
    }

    void swap() const
    {
        const Row<M_Npc> teammate = speaker();
        const Row<M_XingNang> theirs = M_XingNang::GetEntity(m_offer.DuiYouItem);
        const Row<M_XingNang> ours = M_XingNang::GetEntity(m_offer.ZhuJueItem);
        // If either weapon is gone or has changed hands since the offer, the swap ends before
        // anything has moved, the friendship included.
        if (!theirs || !ours || ours->f_juesename != heroKey || theirs->f_juesename != teammate->f_name)
            return;
        const Outcome outcome;
        growCloser(*teammate, 25);
        outcome.gain(closerLine(teammate));
        // The bearer is recorded twice, in the weapon's f_juesename and in the teammate's
        // f_wq_uid. cast compares the two, so they must change together.
        ours->f_juesename = teammate->f_name;
        teammate->f_wq_uid = ours->f_uid;
        outcome.note("失去了「" + ours->f_showname + "」", ResultType::BAD);
        theirs->f_juesename = heroKey;
        theirs->f_isnew = theirs->f_redpoint = true;
        outcome.gain("得到了「" + theirs->f_showname + "」");
        // The swap moves the gear's bonuses and nothing else: the teammate's power is counted again at the year's turn.
        ChangeZhuangBei(teammate, theirs, ours);
        countObtainedGear(*theirs);
    }

    std::vector<ChangeInfo> m_offers;
    ChangeInfo m_offer;
};

const EventKind<E_DuiYouZhuangBei> kind(Events::队友装备);

} // namespace
} // namespace liunian
