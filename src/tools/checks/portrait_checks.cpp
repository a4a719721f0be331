// Everyone has a picture, and the hero can be given every look that a life may lead to.

#include "life/PortraitLayers.h"
#include "life/portraits.h"
#include "life/sects.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tools/checks/Checker.h"
#include "tools/generators/portrait_catalogue.h"

namespace liunian {
namespace {

using BuWei = M_OstrelTouXiangBuWei;

void checkPictures(Checker& check)
{
    // A resident's portrait goes through portraitOf before it is looked up, as do the keys below,
    // so both lists test the name that portraitOf returns and not the raw key.
    M_Npc::ForEachEntity([&](const M_Npc& npc) { check.picture(npc, "touxiang", portraitOf(npc.f_touxiang)); });
    // No row stands behind these keys in this check, so a missing one is reported by its key
    // alone.
    for (const char* key :
         {"BaoWu", "JianZhu", "XuanYa", "DiaoCha", "NV_武僧", "NV_帮众", "NV_黑衣人", "NV_东厂首领", "NV_村民",
          "NV_村姑", "NV_长生门弟子", "NV_百花门弟子", "NV_幽冥教弟子", "NV_庄家", "NV_行商人", "NV_山贼"})
        check.expect(Checker::hasPicture(portraitOf(key)), QString("no portrait %1").arg(key));
}

void checkFaces(Checker& check)
{
    check.namesAreUnique<M_Face>();
    M_Face::ForEachEntity([&](const M_Face& face) {
        check.refers<BuWei>(face, "lianshi", face.f_lianshi);
        check.refers<BuWei>(face, "houfa", face.f_houfa);
        check.refers<BuWei>(face, "meimao", face.f_meimao);
        check.refers<BuWei>(face, "maozi", face.f_maozi);
        check.refers<BuWei>(face, "qianfa", face.f_qianfa);
        check.refers<BuWei>(face, "yifu", face.f_yifu);
        // An empty huzi or houbei is skipped, while the six columns above are handed to refers
        // whatever they hold.
        if (!face.f_huzi.isEmpty())
            check.refers<BuWei>(face, "huzi", face.f_huzi);
        if (!face.f_houbei.isEmpty())
            check.refers<BuWei>(face, "houbei", face.f_houbei);
        for (const QString& wearer : face.f_wearers) {
            // A wearer is compared with f_xing and f_ming joined without a separator, not with the
            // row's f_name. One match is enough.
            const auto npc = M_Npc::FindEntity([&](const M_Npc& row) { return row.f_xing + row.f_ming == wearer; });
            check.expect(bool(npc), face, "wearers", "nobody is called " + wearer);
        }
    });
}

void checkWardrobe(Checker& check)
{
    check.namesAreUnique<BuWei>();
    check.hasRows<BuWei>({shavenHead});
    M_OstrelTouXiangWuQi::ForEachEntity(
        [&](const M_OstrelTouXiangWuQi& worn) { check.refers<BuWei>(worn, "buwei", worn.f_buwei); });
    for (const MenPai sect : enumMembers<MenPai>()) {
        const SectProfile* profile = profileOf(sect);
        // A sect without a profile needs neither a keeper's face nor robes.
        if (!profile)
            continue;
        check.hasRows<M_Face>({profile->keeperPortrait});
        for (const Sex sex : enumMembers<Sex>()) {
            // Tiers 0, 1 and 2 each need a part, so a sect with a profile needs three robes for
            // each sex. The names come from partName, so a change to its scheme must be followed
            // by the rows.
            for (int tier = 0; tier <= 2; ++tier)
                check.hasRows<BuWei>({partName(sex, enumName(sect), robeKind(tier))});
        }
    }
}

const ContentCheck pictures(checkPictures);
const ContentCheck faces(checkFaces);
const ContentCheck wardrobe(checkWardrobe);

} // namespace
} // namespace liunian
