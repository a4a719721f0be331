// What the game takes for granted of how arts are come by: manuals, sect gifts, teachers and the characters' pools.
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tools/checks/Checker.h"

#include <QSet>

namespace liunian {
namespace {

// Null if the key names no item, if the item is no manual, or if its f_usestring names no art.
// Callers use it both to reach the art and to ask whether a key is a manual at all.
Row<M_GWuGong> artOfManual(const QString& key)
{
    const Row<M_GItem> manual = M_GItem::GetEntity(key);
    return manual && manual->f_type == ItemType::秘笈 ? M_GWuGong::GetEntity(manual->f_usestring) : nullptr;
}

// Returns the first lesson found for the manual, or null. The check for double teaching builds on
// it being the first.
Row<M_JiaoXue> lessonOf(const QString& manual)
{
    return M_JiaoXue::FindEntity([&](const M_JiaoXue& lesson) { return lesson.f_mijiname == manual; });
}

// The arts that a preset hero's chapters teach by name.
const QSet<QString> storyArts = {"九阴真经", "小无相功", "神刀斩", "吸星大法", "独孤九剑", "降龙十八掌"};

// Gathers item keys from four places: sect gifts, lessons, shop offers and bag rows. Items that
// are no manuals come in too, which does no harm, since the set is only asked whether it contains
// a manual.
QSet<QString> obtainableItems()
{
    QSet<QString> keys;
    M_ChuanShou::ForEachEntity([&](M_ChuanShou& gift) { keys << gift.f_mijiname; });
    M_JiaoXue::ForEachEntity([&](M_JiaoXue& lesson) { keys << lesson.f_mijiname; });
    M_Shop::ForEachEntity([&](M_Shop& offer) { keys << offer.f_daojuname; });
    M_XingNang::ForEachEntity([&](M_XingNang& stock) { keys << stock.f_daojuname; });
    return keys;
}

// First each manual is followed to its art, then each art to its manuals. The second pass finds
// what the first cannot, namely arts without a book and gaps between volumes.
const ContentCheck manuals([](Checker& check) {
    const QSet<QString> obtainable = obtainableItems();
    for (const Row<M_GItem>& item : M_GItem::FindEntities()) {
        if (item->f_type != ItemType::秘笈)
            continue;
        check.refers<M_GWuGong>(*item, "usestring", item->f_usestring);
        check.expect(item->f_usetype == UseType::武功, *item, "usetype", "the manual could not be read");
        check.expect(obtainable.contains(item->f_name), *item, "name", "nobody gives, teaches or sells it");
    }

    for (const Row<M_GWuGong>& art : M_GWuGong::FindEntities()) {
        // Sorted by the level each volume leads to, because the loop below compares every volume
        // with the one before it.
        const Rows<M_GItem> volumes = M_GItem::FindEntities(
            [&](const M_GItem& item) { return item.f_type == ItemType::秘笈 && item.f_usestring == art->f_name; },
            [](const M_GItem& a, const M_GItem& b) { return a.f_usevalue < b.f_usevalue; });
        // An art of which there is no book is handed on whole by the one story that teaches it.
        if (volumes.empty()) {
            check.expect(storyArts.contains(art->f_name), *art, "name", "no manual teaches it and no story gives it");
            continue;
        }
        // The level reached so far. Volumes leading to 3, 6 and 9 must start, in f_usevalue3, at
        // 0, 3 and 6. A single volume from 0 to 9 passes as well.
        float cap = 0;
        for (const Row<M_GItem>& volume : volumes) {
            check.expect(volume->f_usevalue3 == cap, *volume, "usevalue3", "not the cap of the volume before");
            // The first volume has none before it, so it may leave this limit at zero.
            check.expect(cap == 0 || volume->f_xianzhi_jingtong > 0, *volume, "xianzhi_jingtong",
                         "without it the earlier volume is not asked for");
            // Moves on only after both tests, which need the cap of the volume before.
            cap = volume->f_usevalue;
        }
        check.expect(cap == 9, *art, "name", "its manuals do not lead to the ninth level");
    }
});

const ContentCheck sectGifts([](Checker& check) {
    for (const Row<M_ChuanShou>& gift : M_ChuanShou::FindEntities()) {
        check.expect(bool(artOfManual(gift->f_mijiname)), *gift, "mijiname", "not a manual");
        check.expect(gift->f_diwei != DiWei::掌门, *gift, "diwei", "a leader has no ceremony");
        // The gift counts itself, so 1 means that no other gift of the sect goes with the same
        // number of duels. The number 0 is exempt and may be shared by many gifts.
        const int prizes = M_ChuanShou::CountEntities([&](const M_ChuanShou& other) {
            return other.f_menpai == gift->f_menpai && other.f_biwucishu == gift->f_biwucishu;
        });
        check.expect(gift->f_biwucishu == 0 || prizes == 1, *gift, "biwucishu", "one duel has two prizes");
    }

    // The largest of the six limits is at most zero only if each of them is, so one demand of any
    // sort rules the manual out.
    const auto novicesCanRead = [](const M_GItem& manual) {
        return std::max({manual.f_xianzhi_lvli, manual.f_xianzhi_gengu, manual.f_xianzhi_tipo, manual.f_xianzhi_shenfa,
                         manual.f_xianzhi_xiuwei, manual.f_xianzhi_jingtong}) <= 0;
    };
    for (const MenPai sect : {MenPai::少林寺, MenPai::武当派, MenPai::丐帮, MenPai::逍遥派, MenPai::古墓派,
                              MenPai::日月神教, MenPai::五毒教}) {
        // Walks the ranks by their numbers, so it relies on the members from 记名弟子 up to 掌门 having
        // consecutive values. The leader is left out, having no ceremony.
        for (DiWei rank = DiWei::记名弟子; rank < DiWei::掌门; rank = DiWei(int(rank) + 1)) {
            const Row<M_ChuanShou> found = M_ChuanShou::FindEntity([&](const M_ChuanShou& gift) {
                const Row<M_GItem> manual = M_GItem::GetEntity(gift.f_mijiname);
                // The manual is tested for null before novicesCanRead receives it. Only the lowest
                // rank must be able to read its gift at once; for the others it is enough that
                // there is one.
                return manual && gift.f_menpai == sect && gift.f_diwei == rank &&
                       (rank != DiWei::记名弟子 || novicesCanRead(*manual));
            });
            check.expect(bool(found), enumName(sect) + " has no manual for a new " + enumName(rank));
        }
    }
});

// Follows f_qianzhi from lesson to lesson until one asks for nothing. A chain without a circle
// visits no row twice, so as many steps as there are rows are enough: with three lessons in a line
// the third step reaches the free one. In a circle the steps run out, and an untaught prerequisite
// gives null; both return false.
bool prerequisitesEnd(Row<M_JiaoXue> lesson)
{
    for (int steps = M_JiaoXue::CountEntities(); lesson && steps > 0; --steps) {
        if (lesson->f_qianzhi.isEmpty())
            return true;
        lesson = lessonOf(lesson->f_qianzhi);
    }
    return false;
}

const ContentCheck lessons([](Checker& check) {
    constexpr int menuLength = 3;

    check.namesAreUnique<M_JiaoXue>();
    for (const Row<M_JiaoXue>& lesson : M_JiaoXue::FindEntities()) {
        const Row<M_GWuGong> art = artOfManual(lesson->f_mijiname);
        check.expect(bool(art), *lesson, "mijiname", "not a manual");
        // The checks below use the art and the manual's row without testing them again. That the
        // art was found proves that both exist.
        if (!art)
            continue;
        // lessonOf returns the first lesson of a manual, so a second lesson for the same one is
        // not equal to it and is reported.
        check.expect(lessonOf(lesson->f_mijiname) == lesson, *lesson, "mijiname", "taught twice");
        check.expect(lesson->f_mijirare == M_GItem::GetEntity(lesson->f_mijiname)->f_rare, *lesson, "mijirare",
                     "not the manual's grade");
        check.expect(lesson->f_mijitype == art->f_type, *lesson, "mijitype", "not the art's kind");
        check.expect(prerequisitesEnd(lesson), *lesson, "qianzhi", "is not taught, or leads in a circle");
        check.expect(lesson->f_jindu == 0 && !lesson->f_islearn, *lesson, "jindu", "a new hero has learned nothing");

        // A master's conversation is only a greeting.
        const Row<M_Npc> teacher = M_Npc::GetEntity(lesson->f_juesename);
        check.expect(teacher && !teacher->f_area.isEmpty() && teacher->f_type != JueSeType::高人, *lesson, "juesename",
                     "no such teacher on the map");
        // Only lessons without a prerequisite are counted, since the others are not open from the
        // start. With four open lessons the fault is reported at every checked lesson of that
        // teacher.
        const int onOffer = M_JiaoXue::CountEntities([&](const M_JiaoXue& other) {
            return other.f_juesename == lesson->f_juesename && other.f_qianzhi.isEmpty();
        });
        check.expect(onOffer <= menuLength, *lesson, "juesename", "offers more manuals than the menu holds");
    }

    // Prizes are drawn from the lessons by grade, and those of the third grade also by weapon.
    for (const ItemRare grade : enumMembers<ItemRare>())
        check.expect(
            bool(M_JiaoXue::FindEntity([grade](const M_JiaoXue& lesson) { return lesson.f_mijirare == grade; })),
            "M_JiaoXue has no manual of " + enumName(grade));
    // The kinds include 内功, so an inner art of the third grade is needed beside one for each
    // weapon.
    for (const BingQiType kind : enumMembers<BingQiType>())
        check.expect(bool(M_JiaoXue::FindEntity([kind](const M_JiaoXue& lesson) {
                         return lesson.f_mijirare == ItemRare::三阶 && lesson.f_mijitype == kind;
                     })),
                     "M_JiaoXue has no 三阶 manual of kind " + enumName(kind));
});

bool poolHas(NPC_WuGongType pool, BingQiType kind)
{
    return bool(M_GNPCWuGongType::FindEntity([&](const M_GNPCWuGongType& entry) {
        if (entry.f_type != pool)
            return false;
        // An entry whose art does not exist counts as no match here; the pools check reports it by
        // itself.
        const Row<M_GWuGong> art = M_GWuGong::GetEntity(entry.f_wugongname);
        return art && art->f_type == kind;
    }));
}

const ContentCheck pools([](Checker& check) {
    // A growing teammate fills its ten places from the lowest grade up.
    constexpr int mostArts = 10;

    for (const NPC_WuGongType pool : enumMembers<NPC_WuGongType>()) {
        // Asked of every pool, whether or not a character uses it.
        check.expect(poolHas(pool, BingQiType::内功), "the pool " + enumName(pool) + " has no inner art");
        QSet<QString> listed;
        for (const Row<M_GNPCWuGongType>& entry :
             M_GNPCWuGongType::FindEntities([pool](const M_GNPCWuGongType& row) { return row.f_type == pool; })) {
            check.refers<M_GWuGong>(*entry, "wugongname", entry->f_wugongname);
            // Tested before the name is added, or each entry would find itself. Repeats do not
            // enlarge the set, so the limit below counts different arts and is reported from the
            // eleventh on.
            check.expect(!listed.contains(entry->f_wugongname), *entry, "wugongname", "twice in its pool");
            listed << entry->f_wugongname;
            check.expect(listed.size() <= mostArts, *entry, "type", "the pool is longer than a character can learn");
        }
    }

    // Only characters who carry a weapon are asked for an art of its kind; the others may have a
    // pool without one.
    for (const Row<M_Npc>& npc : M_Npc::FindEntities([](const M_Npc& row) { return !row.f_wuqiname.isEmpty(); }))
        check.expect(poolHas(npc->f_wugongtype, npc->f_bingqitype), *npc, "wugongtype", "has no art for this weapon");
});

} // namespace
} // namespace liunian
