#include "life/sect_career.h"

#include "frame/GameResult.h"
#include "frame/adverts.h"
#include "life/hero.h"
#include "life/sects.h"
#include "life/steward_talk.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian::ZhuJue {
namespace {

// A unit always moves this far, even past zero.
constexpr int chivalryPerUnit = 20;

SectSide heroSide()
{
    const SectProfile* profile = profileOf(hero()->f_menpai);
    return profile ? profile->side : SectSide::Neither;
}

// The evil sects take contribution for as many units as it covers. Gives the units left over.
int payInContribution(M_ZhuJue& zhuJue, int units)
{
    constexpr int pricesByRank[] = {10, 30, 50, 80, 120, 200, 10};
    const int price = pricesByRank[int(zhuJue.f_diwei)];
    const int paid = std::min(units, zhuJue.f_gongxian / price);
    if (paid < 1)
        return units;
    zhuJue.f_gongxian -= paid * price;
    GameResult::Append(QString("门派贡献 -%1").arg(paid * price), ResultType::BAD);
    return units - paid;
}

} // namespace

bool CheckMianBi()
{
    const auto zhuJue = hero();
    if (heroSide() == SectSide::Righteous && zhuJue->f_diwei == DiWei::掌门)
        return false;
    const int deviation = strayedFrom(zhuJue->f_menpai, zhuJue->f_xiayi);
    const int units = std::min(zhuJue->f_maxxingdongli, (deviation + chivalryPerUnit - 1) / chivalryPerUnit);
    if (units < 1)
        return false;

    talkWithSteward({"MianBi",
                     {{"chengfa", units},
                      {"menpai", enumName(zhuJue->f_menpai)},
                      {"iszhangmen", zhuJue->f_diwei == DiWei::掌门},
                      {"canads", Adverts::OK()}}});
    return true;
}

void faceTheWall(int units)
{
    const SectSide side = heroSide();
    if (side == SectSide::Neither)
        return;

    const auto zhuJue = hero();
    zhuJue->f_xiayi += (side == SectSide::Righteous ? units : -units) * chivalryPerUnit;
    GameResult::Begin();
    // An event earlier in the year's chain may have spent some already: the wall takes what is left, and no more.
    const int unpaid = side == SectSide::Evil ? payInContribution(*zhuJue, units) : units;
    const int taken = std::min(unpaid, std::max(0, zhuJue->f_xingdongli));
    if (taken > 0) {
        zhuJue->f_xingdongli -= taken;
        GameResult::Append(QString("行动力 -%1").arg(taken), ResultType::BAD);
    }
}

} // namespace liunian::ZhuJue
