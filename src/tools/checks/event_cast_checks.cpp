// The yearly events look in the world for whom and what they are staged with, and a kind that finds nothing is never
// drawn. Each must find what it looks for at some point of a life, in every sect that a hero can join.

#include "encounters/events/companions/companions.h"
#include "encounters/events/goods/standard_gear.h"
#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tools/checks/Checker.h"
#include "tools/checks/sect_lists.h"
#include "tools/generators/character_columns.h"

namespace liunian {
namespace {

const ContentCheck eventCasts([](Checker& check) {
    for (const MenPai sect : joinableSects) {
        const QString name = enumName(sect);
        check.expect(
            bool(M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == sect && npc.f_isguanshiren; })),
            name + " has nobody to stage its yearly contest");
        const int elders = M_Npc::CountEntities([&](const M_Npc& npc) {
            return npc.f_menpai == sect && npc.f_type == JueSeType::普通 && npc.f_qinmidu >= 0 &&
                   (npc.f_diwei == DiWei::长老 || npc.f_diwei == DiWei::护法);
        });
        check.expect(
            elders >= 2,
            QString("%1 has %2 elders and guardians to question a member, where 2 are needed").arg(name).arg(elders));
        for (int rank = 0; rank < int(DiWei::护法); ++rank) {
            check.expect(bool(M_Npc::FindEntity([&](const M_Npc& npc) {
                             return npc.f_menpai == sect && isResident(npc) && int(npc.f_diwei) == rank;
                         })),
                         name + " has no " + enumName(DiWei(rank)) + " for a member of that rank to contend with");
        }
    }

    // A rich stranger's load, and a present of each grade that a companion may like.
    const int load = M_GItem::CountEntities([](const M_GItem& item) {
        return item.f_rare >= ItemRare::三阶 && item.f_rare <= ItemRare::四阶 && item.f_type >= ItemType::琴谱 &&
               item.f_type <= ItemType::绘画;
    });
    check.expect(load >= 3,
                 QString("%1 scores, manuals, scrolls and paintings of 三阶 to 四阶, where 3 are needed").arg(load));
    for (int grade = 0; grade <= int(ItemRare::五阶); ++grade) {
        check.expect(bool(M_GItem::FindEntity(
                         [&](const M_GItem& item) { return int(item.f_rare) == grade && isArtsGoods(item.f_type); })),
                     "no arts goods of " + enumName(ItemRare(grade)) + " for a companion's present");
    }

    // Made to order, or given for herbs: some standard gear of every grade, as armour and for every weapon.
    for (int grade = 0; grade <= int(ItemRare::五阶); ++grade) {
        for (int kind = int(ItemType::拳套); kind <= int(ItemType::防具); ++kind) {
            check.expect(bool(M_PeiFang::FindEntity([&](const M_PeiFang& recipe) {
                             return isStandardGear(recipe) && int(recipe.f_chanwurare) == grade &&
                                    int(recipe.f_chanwutype) == kind && !recipe.f_cailiao2.isEmpty();
                         })),
                         "no standard " + enumName(ItemType(kind)) + " of " + enumName(ItemRare(grade)));
        }
    }

    check.hasRows<M_Npc>({"算命先生"});
    for (const UseType cure :
         {UseType::治愈永久内伤, UseType::治愈永久外伤, UseType::治愈新的内伤, UseType::治愈新的外伤}) {
        for (const float strength : {1.0f, 2.0f}) {
            check.expect(
                bool(M_GItem::FindEntity(
                    [&](const M_GItem& item) { return item.f_usetype == cure && item.f_usevalue == strength; })),
                QString("no medicine of %1 of strength %2 for a stranger to give").arg(enumName(cure)).arg(strength));
        }
    }
});

} // namespace
} // namespace liunian
