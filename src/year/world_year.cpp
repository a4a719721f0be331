// The moment the world moves on by a year. It changes tables only: what the player is then shown is up to the year
// turn.

#include "year/year.h"

#include "encounters/dungeons/tower_floors.h"
#include "life/character_growth.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sect_career.h"
#include "life/world_update.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

#include <QSet>

namespace liunian {
namespace {

constexpr int towerAttemptsPerYear = 3;

void ageHero(M_ZhuJue& zhuJue)
{
    zhuJue.f_old += 1;
    zhuJue.f_vandordaotimes = towerAttemptsPerYear;
    GameMiJing::CheckNewLevel();
    GameMiJing::RandomNext();
    renewCultivation(zhuJue);
    zhuJue.f_xingdongli = zhuJue.f_maxxingdongli;
    // Word spreads slowly: one grade a year, however strong the hero has become.
    if (zhuJue.f_gongli > GetMaxGongLi(zhuJue.f_dengji) && zhuJue.f_dengji < Dengji::绝世高人)
        zhuJue.f_dengji = Dengji(int(zhuJue.f_dengji) + 1);
}

void emptyShops()
{
    QSet<QString> owners;
    M_Shop::ForEachEntity([&](const M_Shop& good) { owners.insert(good.f_juesename); });
    auto stock = M_XingNang::FindEntities([&](const M_XingNang& item) { return owners.contains(item.f_juesename); });
    for (auto item = stock.rbegin(); item != stock.rend(); ++item)
        item->Delete();
}

} // namespace

QStringList updateWorld()
{
    ageHero(*hero());
    M_MenPaiGuanXi::ForEachEntity([](M_MenPaiGuanXi& rival) { rival.f_hasbiwu = false; });
    M_XingNang::ForEachEntity([](M_XingNang& item) {
        if (item.f_isnew && item.f_juesename != heroKey)
            item.f_isnew = false;
    });

    const QStringList risen = growCharacters();

    M_CaiJi::ForEachEntity([](M_CaiJi& spot) { spot.f_caijinum = spot.f_caijimax; });
    emptyShops();
    restockShops();
    if (hero()->f_old == Age::comingOfAge && isNormalMode()) {
        openAdultDistricts();
        ZhuJue::openSectToHero();
    }
    return risen;
}

} // namespace liunian
