// A passer-by has heard who got hold of something rare this year, and cannot keep it to himself.

#include "encounters/events/DrawnEvent.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class E_SiYu : public DrawnEvent {
public:
    E_SiYu() : DrawnEvent({.conversation = "Event_SiYu"}) {}

private:
    static inline const QString passerByKey = QStringLiteral("SiYu_NPC");

    // Only the rumour of someone whom the hero could look up: a character on the map, with a design row for the thing.
    static bool isTold(const M_XingNang& item)
    {
        if (item.f_juesename == heroKey || item.f_rare < ItemRare::三阶 || !item.f_isnew)
            return false;
        const Row<M_Npc> owner = M_Npc::GetEntity(item.f_juesename);
        return owner && owner->f_type != JueSeType::龙套 && !owner->f_area.isEmpty() &&
               M_Area::GetEntity(owner->f_area) && M_GItem::GetEntity(item.f_daojuname);
    }

    bool cast() override
    {
        m_rumours = M_XingNang::FindEntities(isTold);
        m_people = M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::普通; });
        return !m_rumours.empty() && !m_people.empty();
    }

    int weight() const override { return 25; }

    void stage() override
    {
        const Row<M_XingNang> item = pick(m_rumours);
        const Row<M_Npc> owner = M_Npc::GetEntity(item->f_juesename);
        const Row<M_GItem> design = M_GItem::GetEntity(item->f_daojuname);
        const QString rumour = "最近江湖上有传闻，听说" + enumName(M_Area::GetEntity(owner->f_area)->f_didian) +
                               "的[em6]" + fullName(owner) + "[/em6]得到了一" + GetDanWei(design->f_type) + "[em6]" +
                               design->f_chnname + "[/em6]，真想去见识一下。";
        open(passerBy(), {{"duihua", rumour}});
    }

    // One left over by an event that never ended would stand in the way.
    Row<M_Npc> passerBy()
    {
        Delete(M_Npc::GetEntity(passerByKey), true);
        const Row<M_Npc> npc = Duplicate(pick(m_people), passerByKey);
        npc->f_isteammate = npc->f_isescape = npc->f_isjiaotou = false;
        npc->f_area.clear();
        npc->f_type = JueSeType::任务NPC橙;
        npc->f_xing = "路";
        npc->f_ming = "人";
        deleteAtTheEnd(npc);
        return npc;
    }

    Rows<M_XingNang> m_rumours;
    Rows<M_Npc> m_people;
};

const EventKind<E_SiYu> kind(Events::私语);

} // namespace
} // namespace liunian
