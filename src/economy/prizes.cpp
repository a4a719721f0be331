#include "economy/prizes.h"

#include "economy/equipment.h"
#include "economy/screens/MuBiaoPage.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"

namespace liunian {

ItemType GetZhuJueWuQiType()
{
    using enum ItemType;
    QList<ItemType> worn;
    for (const Row<M_XingNang>& weapon : {wornWeapon(0), wornWeapon(1)}) {
        if (weapon)
            worn << weapon->f_type;
    }
    return pick(worn.isEmpty() ? QList{拳套, 剑, 刀, 枪, 棍, 暗器} : worn);
}

Row<M_XingNang> awardGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade)
{
    const Row<M_XingNang> piece = CreateZhuangBei(recipe, grade);
    piece->f_juesename = heroKey;
    piece->f_isnew = piece->f_redpoint = true;
    MuBiaoPage::GetItem(piece);
    return piece;
}

void announcePrize(const QString& itemKey, std::optional<int> quantity)
{
    const QString count = quantity ? QString("×%1").arg(*quantity) : QString();
    GameResult::Append("获得了「" + M_GItem::GetEntity(itemKey)->f_chnname + "」" + count, ResultType::GOOD);
}

} // namespace liunian
