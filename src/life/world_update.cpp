#include "life/world_update.h"

#include "encounters/dungeons/tower_floors.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/character_growth.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sect_career.h"

#include <QSet>

namespace liunian {
namespace {

constexpr int towerAttemptsPerYear = 3;
constexpr int cultivationsPerYear = 2;
constexpr int cultivationPlaces = 4;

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

void stock(const M_Shop& good)
{
    if (isZhuangBei(good.f_type)) {
        if (const auto recipe = recipeOf(good.f_daojuname))
            CreateZhuangBei(recipe)->f_juesename = good.f_juesename;
    } else if (const auto item = M_GItem::GetEntity(good.f_daojuname)) {
        const auto stack = CreateXingNang(item, good.f_juesename, randomInt(good.f_minqty, good.f_maxqty + 1));
        stack->f_type = good.f_type;
        stack->f_rare = good.f_rare;
    }
}

} // namespace

void renewCultivation(M_ZhuJue& zhuJue)
{
    zhuJue.f_xiuxingqty = cultivationsPerYear;
    zhuJue.f_xiuxingarea = XiuXingArea(randomInt(0, cultivationPlaces));
}

void restockShops()
{
    for (const auto& good : M_Shop::FindEntities()) {
        const float draw = randomFloat(0.0f, 1.0f);
        if (draw < good->f_chuxianjilv || good->f_chuxianjilv >= 1)
            stock(*good);
    }
}

void openAdultDistricts()
{
    M_Area::ForEachEntity([](M_Area& area) {
        if (area.f_unlocktype == UnlockDiQuType::年龄 && area.f_unlockvalue == Age::comingOfAge)
            area.f_islock = false;
    });
}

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
