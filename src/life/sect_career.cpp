/*
 * Moves the hero up through a sect's ranks and pays the salary. SelectMenPai sets the first rank
 * and CheckShengJi the later ones; both then call MenPaiShengJi, which reads the rank back from
 * the hero to hand out robe, goods and manuals and to open the steward's conversation. The rank
 * must therefore be written before the ceremony runs. From 护法 the way on is a quest instead of a
 * direct step. Joining hides the sect's members by a suffix on their district, and openSectToHero
 * takes it off again.
 */
#include "life/sect_career.h"

#include "engine/numbers.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/EXP.h"
#include "life/ZhuJue.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sects.h"
#include "life/steward_talk.h"
#include "life/tournament_calendar.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/portraits.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian::ZhuJue {
namespace {

// Appended to a member's district, it keeps the member off the map until the hero comes of age.
const QString awaySuffix = QStringLiteral("_u20");

// Members without a district are left out, because a suffix added to an empty one would make it
// look filled. Hidden members are still found, since their district with the suffix is not empty.
Rows<M_Npc> placedMembersOf(MenPai sect)
{
    return M_Npc::FindEntities(
        [&](const M_Npc& npc) { return npc.f_menpai == sect && !npc.f_isguanshiren && !npc.f_area.isEmpty(); });
}

void dressForRank(M_ZhuJue& zhuJue)
{
    if (zhuJue.f_diwei == DiWei::记名弟子 && zhuJue.f_menpai == MenPai::少林寺)
        zhuJue.f_qianfa = "putimen";

    // The leader's robe is 2, an elder's 1 and that of the other ranks 0.
    const int robeLevel = zhuJue.f_diwei == DiWei::掌门 ? 2 : zhuJue.f_diwei == DiWei::长老 ? 1 : 0;
    const auto robe = M_OstrelTouXiangBuWei::FindEntity([&](const M_OstrelTouXiangBuWei& part) {
        return part.f_type == TouXiangPartType::衣服 && part.f_menpai == zhuJue.f_menpai &&
               part.f_menpai_lv == robeLevel && part.f_sex == zhuJue.f_sex;
    });
    // If no part fits the sect, level and sex, the hero keeps the present f_yifu.
    if (robe)
        zhuJue.f_yifu = robe->f_name;
}

// Gives the manuals' names, as the steward says them.
QString handOverManuals()
{
    // Giving the manuals and naming them happen in one pass, so this must run just once per
    // ceremony.
    QStringList names;
    for (const auto& manual : manualsOfRank()) {
        AddToXingNang(manual, heroKey, 1);
        names << emphasisedName(*manual);
    }
    return names.join("和");
}

QuestDialogueInfo ceremonyFor(MenPai sect, DiWei rank)
{
    QuestDialogueInfo ceremony{"MenPaiShengJi"};
    ceremony.variables["menpai"] = ToShowString(sect);
    ceremony.variables["diwei"] = ToShowString(rank);
    // Below 入室弟子 the variable is still set, to an empty text, so the conversation can name it at
    // any rank.
    ceremony.variables["fenglu"] = rank >= DiWei::入室弟子
                                       ? "每年的俸禄会增加到[em6]" + moneyText(liunian::GetFengLu(rank)) + "[/em6]。"
                                       : QString();

    if (const SectProfile* profile = profileOf(sect); profile && rank == DiWei::入室弟子) {
        ceremony.variables["jingtong"] = QString(profile->mastery);
        ceremony.variables["jiaotou"] = QString(profile->instructor);
    } else if (rank == DiWei::嫡传弟子) {
        const int years = WuLinDaHui::GetYear();
        // A count of 0 reads as this year, and 3 reads as "3年后".
        ceremony.variables["nian"] = years == 0 ? QString("今年") : QString("%1年后").arg(years);
    }
    return ceremony;
}

void installStorekeeper(const Row<M_Npc>& keeper, MenPai sect)
{
    keeper->f_menpai = sect;
    if (const SectProfile* profile = profileOf(sect)) {
        keeper->f_area = profile->storehouse;
        keeper->f_touxiang = profile->keeperPortrait;
    }
    // Looked up only after the profile has moved the keeper, so the default goes to the new
    // storehouse. Without a profile it is the district where the keeper already stands.
    if (const auto storehouse = M_Area::GetEntity(keeper->f_area))
        storehouse->f_defaultnpc = keeper->f_name;
}

} // namespace

void SelectMenPai(MenPai menPai)
{
    const auto zhuJue = hero();
    zhuJue->f_menpai = menPai;
    zhuJue->f_gongxian = 0;
    zhuJue->f_diwei = DiWei::记名弟子;
    // A chivalry on the sect's wrong side starts again from 0: -30 is wiped on joining a Righteous
    // sect, while +30 is kept.
    if (strayedFrom(menPai, zhuJue->f_xiayi) > 0)
        zhuJue->f_xiayi = 0;
    for (const auto& member : placedMembersOf(menPai))
        member->f_area += awaySuffix;

    DS::setEvent(DS_Event::menpai, int(menPai));
    MenPaiShengJi();
}

void MenPaiShengJi()
{
    const DiWei rank = hero()->f_diwei;
    dressForRank(*hero());
    // The first rank puts nothing on sale here. openSectToHero later releases the goods for
    // whatever rank the hero holds by then.
    if (rank > DiWei::记名弟子)
        AddShangPinToKuFang();
    setGoalProgress(MuBiaoType::地位, 1, ToShowString(rank));

    QuestDialogueInfo ceremony = ceremonyFor(hero()->f_menpai, rank);
    // ceremonyFor only builds text, whereas this step fills the bag as well. It comes before
    // HeroChanged, so that the call follows the last change to the hero's goods.
    ceremony.variables["wugong"] = handOverManuals();
    HeroChanged();
    talkWithSteward(ceremony);
    DS::setEvent(DS_Event::zhize, int(rank));
}

Rows<M_GItem> manualsOfRank()
{
    Rows<M_GItem> manuals;
    M_ChuanShou::ForEachEntity([&, zhuJue = hero()](const M_ChuanShou& heirloom) {
        if (heirloom.f_menpai != zhuJue->f_menpai || heirloom.f_diwei != zhuJue->f_diwei)
            return;
        // An entry whose f_mijiname finds no item is passed over, so the list holds no null rows.
        if (const auto manual = M_GItem::GetEntity(heirloom.f_mijiname))
            manuals.push_back(manual);
    });
    return manuals;
}

void AddShangPinToKuFang()
{
    // Reserved goods lie under an owner name made of the shop, the sect or "all", and the rank's
    // number, such as "_shop_all_3" after the storekeeper's key. Changing the owner to the plain
    // shop name puts them on sale. Moved rows no longer match, so a second call at the same rank
    // finds nothing more to move.
    const QString shop = storekeeperKey + "_shop";
    const QString rank = QString::number(int(hero()->f_diwei));
    const QString ownReserve = shop + "_" + enumName(hero()->f_menpai) + "_" + rank;
    const QString commonReserve = shop + "_all_" + rank;
    M_XingNang::ForEachEntity([&](M_XingNang& good) {
        if (good.f_juesename == ownReserve || good.f_juesename == commonReserve)
            good.f_juesename = shop;
    });
}

void openSectToHero()
{
    const MenPai sect = hero()->f_menpai;
    // A district without the suffix is left as it is, so running this again changes no member.
    for (const auto& member : placedMembersOf(sect))
        member->f_area.remove(awaySuffix);
    if (const auto keeper = M_Npc::GetEntity(storekeeperKey)) {
        installStorekeeper(keeper, sect);
        AddShangPinToKuFang();
    }
}

PromotionOutlook promotionOutlook()
{
    const auto zhuJue = hero();
    const DiWei rank = zhuJue->f_diwei;
    if (zhuJue->f_menpai == MenPai::江湖 || rank == DiWei::掌门)
        return PromotionOutlook::None;
    if (zhuJue->f_gongxian < getMaxGongXian(rank))
        return PromotionOutlook::Unearned;
    // The trial is recognised by any quest of type 掌门任务, and the quests are searched only for a 护法
    // with enough contribution.
    const bool isTrialRunning = rank == DiWei::护法 && M_RenWu::FindEntity([](const M_RenWu& quest) {
                                    return quest.f_missiontype == MissionType::掌门任务;
                                });
    return isTrialRunning ? PromotionOutlook::TrialRunning : PromotionOutlook::Earned;
}

bool CheckShengJi()
{
    if (promotionOutlook() != PromotionOutlook::Earned)
        return false;
    const auto zhuJue = hero();
    // A 护法 keeps the rank here; only the trial's conversation opens.
    if (zhuJue->f_diwei == DiWei::护法) {
        ZhangMenShiLian();
        return true;
    }
    // One step in the enum's order. 掌门 cannot get this far, because promotionOutlook answers None
    // for it. The contribution is left as it stands.
    zhuJue->f_diwei = DiWei(int(zhuJue->f_diwei) + 1);
    MenPaiShengJi();
    return true;
}

void ZhangMenShiLian()
{
    talkWithSteward(createQuest({.questType = QuestType::掌门试炼}));
}

void GetFengLu()
{
    const bool isLeader = hero()->f_diwei == DiWei::掌门;
    const int base = liunian::GetFengLu(hero()->f_diwei);
    // The leader's base grows by the sect's share: 1000 with f_fenglu at 0.25 pays 1250. Other
    // ranks get the base alone.
    const int salary = isLeader ? roundToInt((sectInfo()->f_fenglu + 1) * float(base)) : base;
    // Ends the call before the notice and the leader's experience as well, so neither comes
    // without a salary.
    if (salary < 1)
        return;

    hero()->f_gold += salary;
    GameResult::Post("获得了" + moneyText(salary), ResultType::GOOD);
    if (isLeader && sectInfo()->f_exp > 0)
        EXP::award(sectInfo()->f_exp);
    HeroChanged();
}

} // namespace liunian::ZhuJue
