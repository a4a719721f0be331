/*
 * Gives a developer shortcuts that act on the current life. Each action checks isOffered before it
 * changes anything, which also ensures that there is a hero to work on. The battle kit rewrites
 * the hero's arts and manuals and one character's standing, while the others set a value, call a
 * platform bridge or open a story.
 */
#include "shell/debug_kit.h"

#include "engine/log.h"
#include "frame/DS.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "quests/story/older_line.h"
#include "shell/Ads.h"
#include "shell/DeveloperDoor.h"
#include "shell/new_life.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"

namespace liunian::DebugKit {

bool isOffered()
{
    return DeveloperDoor::isUnlocked() && bool(hero());
}

void zhandoutest()
{
    if (!isOffered())
        return;
    for (const Row<M_JSWugong>& known :
         M_JSWugong::FindEntities([](const M_JSWugong& known) { return known.f_juesename == heroKey; }))
        known.Delete();
    // The old manuals have to go before the new ones are made, since this search would match those
    // as well.
    for (const Row<M_XingNang>& manual : M_XingNang::FindEntities(
             [](const M_XingNang& item) { return item.f_juesename == heroKey && item.f_type == ItemType::秘笈; }))
        manual.Delete();

    QStringList chain;
    for (const Row<M_GWuGong>& art :
         M_GWuGong::FindEntities([](const M_GWuGong& art) { return art.f_liansuo_mp == LianSuo_MP::少林寺; }))
        chain << art->f_name;
    // A manual names the art it teaches in f_usestring, which is how items are matched to the
    // names in the chain.
    for (const Row<M_GItem>& item : M_GItem::FindEntities(
             [&](const M_GItem& item) { return item.f_type == ItemType::秘笈 && chain.contains(item.f_usestring); })) {
        const Row<M_XingNang> manual = M_XingNang::NewEntity();
        // The key is generated, as several belongings may come from the same kind of item;
        // f_daojuname keeps the link to it.
        manual->f_name = liunian::ID::create();
        manual->f_juesename = heroKey;
        manual->f_daojuname = item->f_name;
        manual->f_rare = item->f_rare;
        manual->f_type = item->f_type;
        manual->f_showname = item->f_chnname;
        manual->f_qty = 1;
    }

    if (const Row<M_Npc> npc = M_Npc::GetEntity(QString(chainMaster))) {
        npc->f_isteammate = true;
        npc->f_hasqiecuo = false;
        npc->f_qinmidu = 0;
    } else {
        logInfo(QString("战斗测试找不到") + chainMaster);
    }
}

void resetXingdongli()
{
    if (!isOffered())
        return;
    // Assigned, not added, so points above the maximum are lost too.
    hero()->f_xingdongli = hero()->f_maxxingdongli;
    HeroChanged();
}

void testAds()
{
    if (isOffered())
        Ads::play();
}

void testReg()
{
    if (isOffered())
        DS::registerRun();
}

void testLogin()
{
    if (isOffered())
        DS::login();
}

void olderLine()
{
    // The range test relies on the chapters from 主线_1 to 主线_4 standing next to each other in
    // QuestType.
    const bool isOpen = bool(M_RenWu::FindEntity([](const M_RenWu& quest) {
        return quest.f_questtype >= QuestType::主线_1 && quest.f_questtype <= QuestType::主线_4;
    }));
    // At ten the instructor's own morning is under way, and the yard would cut across it.
    if (!isOffered() || isOpen || hero()->f_old <= startingAge)
        return;
    openTheYard();
}

} // namespace liunian::DebugKit
