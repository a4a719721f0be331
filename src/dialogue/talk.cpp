// What a tap on a character leads to, and what a script may ask about the one it has been opened with.

#include "dialogue/GameDialogue.h"
#include "dialogue/gathering.h"
#include "dialogue/introduction.h"
#include "dialogue/place_hosts.h"
#include "dialogue/training.h"
#include "engine/handlers.h"
#include "frame/posts.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "life/world_update.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using namespace GameDialogue;

bool isHeroYoung()
{
    return hero()->f_old < Age::comingOfAge && isNormalMode();
}

QMap<QString, std::function<void(const Row<M_Npc>&)>>& placeHosts()
{
    static QMap<QString, std::function<void(const Row<M_Npc>&)>> hosts;
    return hosts;
}

void talkToHost(const Row<M_Npc>& npc)
{
    if (const auto host = placeHosts().constFind(npc->f_name); host != placeHosts().cend())
        (*host)(npc);
}

// Lets a script give each kind of person a voice of its own.
void DescribePartner()
{
    const Row<M_Npc> npc = Npc();
    const bool teaches = bool(M_JiaoXue::FindEntity(
        [&](const M_JiaoXue& course) { return course.f_juesename == npc->f_name && !course.f_islearn; }));
    const bool hasDeal = bool(M_ShiJian::FindEntity([&](const M_ShiJian& affair) {
        return affair.f_missiontarget == npc->f_name && affair.f_renwuname.startsWith("交易:");
    }));
    const SideStrength band = sideStrength(bandOf(npc));
    SetVariables({{},
                  {{"partner_key", QString(npc->f_name)},
                   {"partner_name", fullName(npc)},
                   {"partner_kind", enumName(npc->f_type)},
                   {"partner_sect", enumName(npc->f_menpai)},
                   {"partner_rank", int(npc->f_diwei)},
                   {"partner_chivalry", npc->f_xiayi},
                   {"partner_pronoun", GetTA(npc->f_sex)},
                   {"partner_is_fellow", npc->f_menpai == hero()->f_menpai && npc->f_menpai != MenPai::江湖},
                   {"partner_teaches", teaches},
                   // As a fight would find the character at the difficulty of the life, as the name card shows it.
                   {"partner_power", powerAsFoe(npc)},
                   // Set upon, the character fights with its friends.
                   {"partner_band", band.foes},
                   {"partner_band_power", band.foePower},
                   {"partner_has_deal", hasDeal},
                   {"f_qinmidu", npc->f_qinmidu},
                   {"hero_is_leader", hero()->f_diwei == DiWei::掌门},
                   {"hero_power", heroPowerInHand()},
                   {"hero_rank", int(hero()->f_diwei)},
                   {"hero_address", GetChengHu(hero()->f_sex)},
                   {"hero_is_young", isHeroYoung()}}});
}

// How the people of a script address the hero, whoever they are talking with.
void DescribeHero()
{
    SetVariables({{}, {{"hero_address", GetChengHu(hero()->f_sex)}, {"hero_is_woman", hero()->f_sex == Sex::女}}});
}

const Handlers handlers{{"DescribePartner", DescribePartner}, {"DescribeHero", DescribeHero}};

constexpr int mostBeasts = 3;

// A beast or a band of them on the map, which the hero may fight.
void YeGuaiStart(const Row<M_Npc>& spot)
{
    clearMisson();
    const int beasts = std::min(mostBeasts, spot->f_exp);
    QuestDialogueInfo info{"YeGuai",
                           {{"yeguainame", fullName(spot)},
                            {"tuijiangongli", spot->f_gongli},
                            {"yeguaiqty", beasts},
                            {"yeguai_band_power", beasts * powerAsFoe(spot)}}};
    info.fight = OfferedFight{.foes = Rows<M_Npc>(std::max(0, beasts), spot), .companionPlaces = 2};
    StartConversation(spot, info);
}

} // namespace

PlaceHost::PlaceHost(const QString& key, std::function<void(const Row<M_Npc>&)> talk)
{
    placeHosts()[key] = std::move(talk);
}

void GameDialogue::TalkStart(const Row<M_Npc>& npc)
{
    stop();
    QuestDialogueInfo opening{.conversation = isHeroYoung() ? "StartU20" : "Start"};
    opening.fight = setNPCInfo(npc);
    StartConversation(npc, opening);
}

void GameDialogue::TalkTo(const Row<M_Npc>& npc)
{
    using enum JueSeType;
    switch (npc->f_type) {
    case 挖矿:
    case 采药:
    case 打猎: return CaiJiStart(npc);
    case 砍柴:
    case 挑水:
    case 打扫: return DaZaStart(npc);
    case 练功: return LianGongStart(npc);
    case 练武: return openArtsPage();
    case 野怪: return YeGuaiStart(npc);
    case 委托人: return JiGouStart(npc);
    case 任务NPC红:
    case 任务NPC橙:
    case 任务互动红:
    case 任务互动橙: return QuestNPCStart(npc);
    case 教头: return JiaoTouStart(npc);
    case 商人: return ShangRenStart(npc);
    case 高人: return GaoRenStart(npc);
    case 百晓生: return talkToHost(npc);
    default: return TalkStart(npc);
    }
}

} // namespace liunian
