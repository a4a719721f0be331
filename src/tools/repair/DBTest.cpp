/*
 * Walks the rows of items, known arts and characters and mends their names, keys and equipment ids
 * in place, logging much of what it finds. The passes share no state and can be run one by one.
 * loadDesign() stands apart: it swaps the design content, and the developer scene also calls it on
 * leaving to bring the usual content back.
 */
#include "tools/repair/DBTest.h"

#include "engine/files.h"
#include "engine/log.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/tables.h"

namespace liunian::DBTest {
namespace {

// A key of 10 characters is kept, one of 11 is replaced.
constexpr int longestReadableKey = 10;

Rows<M_XingNang> itemsWithNumericId()
{
    return M_XingNang::FindEntities([](const M_XingNang& item) { return item.f_zhuangbeiid > 0; });
}

} // namespace

void CheckXingNang()
{
    for (const auto& item : M_XingNang::FindEntities()) {
        if (item->f_name == "白湘青冥剑") // An heirloom with a name of its own.
            continue;
        // The template is found by the item's f_daojuname, not by its own key f_name.
        const auto design = M_GItem::GetEntity(item->f_daojuname);
        if (!design) {
            logInfo("item null:" + item->f_name);
        } else if (item->f_showname != design->f_chnname) {
            logInfo(item->f_juesename + ':' + item->f_showname + "==>" + design->f_chnname);
            item->f_showname = design->f_chnname;
        }
    }
}

void Test3()
{
    const auto items = itemsWithNumericId();
    // All items are counted before any is reported, so each holder is logged with the full count:
    // three items with id 7 give three lines, each ending in 3.
    QHash<qint64, int> holders;
    for (const auto& item : items)
        ++holders[item->f_zhuangbeiid];
    for (const auto& item : items) {
        if (const int count = holders.value(item->f_zhuangbeiid); count > 1)
            logInfo("XingNang ChongFu:" + item->f_name + ':' + QString::number(count));
    }
}

void Test4()
{
    for (const auto& item : M_XingNang::FindEntities()) {
        if (item->f_name.size() > longestReadableKey) {
            logInfo(item->f_name);
            item->f_name = ID::create();
        }
    }
    // Arts get a new key whatever the old one looks like, so every run changes all of them.
    for (const auto& art : M_JSWugong::FindEntities())
        art->f_name = ID::create();
}

void Test5()
{
    // Items and characters use the same conversion, so equal numbers become equal texts: 1024
    // gives "1024" on both sides. The numbers stay, and a second run writes the same texts again.
    for (const auto& item : itemsWithNumericId())
        item->f_uid = QString::number(item->f_zhuangbeiid);
    for (const auto& npc : M_Npc::FindEntities()) {
        if (npc->f_wuqingid > 0) {
            logInfo("wq:" + npc->f_name);
            npc->f_wq_uid = QString::number(npc->f_wuqingid);
        }
        if (npc->f_fangjuid > 0) {
            logInfo("fj:" + npc->f_name);
            npc->f_fj_uid = QString::number(npc->f_fangjuid);
        }
    }
}

Status loadDesign(const QString& path)
{
    QByteArray bytes;
    // An unreadable file returns here, before the store has been touched.
    if (Status status = readFile(path, bytes); !status)
        return status;
    if (Status status = tableStore().loadDesign(bytes); !status)
        return status;
    logInfo(M_ZhuJue::GetEntity(0)->f_ming);
    return Status::ok();
}

} // namespace liunian::DBTest
