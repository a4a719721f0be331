// What the conversations of a sect call: joining it, its gifts, its yearly duties and policy, and its penalty.

#include "year/sect_membership.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "engine/handlers.h"
#include "engine/log.h"
#include "frame/GameResult.h"
#include "frame/adverts.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/sect_leadership.h"
#include "life/sects.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "year/sect_offers.h"
#include "year/year.h"
#include "year/year_talks.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// The defaults describe a sect without a condition: no text, and always met.
struct EntryCondition {
    QString text;
    bool isMet = true;
};

// Each sect goes by the name our world gives it, and a bound reads as the player writes it, not as code would.
EntryCondition entryConditionOf(MenPai sect, const M_ZhuJue& zhuJue)
{
    // The bounds are inclusive and must agree with the texts beside them. A f_xiayi of 0 is
    // accepted by both 武当派 and 日月神教, while a f_mingsheng of 29 is refused and 30 accepted.
    switch (sect) {
    case MenPai::少林寺: return {"<size=72>*菩提门只收男弟子</size>", zhuJue.f_sex == Sex::男};
    case MenPai::武当派: return {"<size=72>*加入真武教要求侠义值>=0</size>", zhuJue.f_xiayi >= 0};
    case MenPai::逍遥派: return {"<size=72>*加入长生门要求名声>=30</size>", zhuJue.f_mingsheng >= 30};
    case MenPai::古墓派: return {"<size=72>*玄女斋只收女弟子</size>", zhuJue.f_sex == Sex::女};
    case MenPai::日月神教: return {"<size=72>*加入幽冥教要求侠义值<=0</size>", zhuJue.f_xiayi <= 0};
    default: return {};
    }
}

// Names arrive as text from a conversation. An unknown one is logged and comes back empty, and the
// callers then do nothing.
std::optional<MenPai> sectNamed(const QString& name)
{
    const auto sect = parseEnum<MenPai>(name);
    if (!sect)
        logError("No sect is named " + name);
    return sect;
}

// Only tells the conversation whether the hero may join and why not. The joining itself is left to
// SelectMenPai().
void choseMenPai(const QString& name)
{
    if (const auto sect = sectNamed(name)) {
        const auto [text, isMet] = entryConditionOf(*sect, *hero());
        setVariable("canjiaru", isMet);
        // Only an unmet condition is wrapped in the emphasis tags. A sect without a condition sets
        // an empty text.
        setVariable("menpaifujia", isMet ? text : "[em6]" + text + "[/em6]");
    }
}

void SelectMenPai(const QString& name)
{
    if (const auto sect = sectNamed(name))
        ZhuJue::SelectMenPai(*sect);
}

// The ceremony has put the manuals into the bag already.
void ShowChuanShou()
{
    GameResult::Begin();
    for (const auto& manual : ZhuJue::manualsOfRank())
        GameResult::Append("获得了 " + manual->f_chnname, ResultType::GOOD);
}

void ShowXinShouZhuangBei()
{
    const SectProfile* sect = profileOf(hero()->f_menpai);
    if (!sect)
        return;
    GameResult::Begin();
    // The pieces exist already as rows under these keys. Handing one over rewrites its owner in
    // place, so no new row is made here.
    for (const char* key : {sect->starterWeapon, "基础防具"}) {
        const auto piece = M_XingNang::GetEntity(QString(key));
        piece->f_juesename = heroKey;
        piece->f_redpoint = true;
        GameResult::Append("获得了 「" + M_GItem::GetEntity(piece->f_daojuname)->f_chnname + "」", ResultType::GOOD);
    }
}

// Takes the slot of the menu, not the offer: slot 2 reads menpai_renwu_index2, where offerDuties()
// left the offer's number.
void SelectMenPaiQuest(int slot)
{
    const auto offer = SectOffer(variable(QString("menpai_renwu_index%1").arg(slot)).toInt());
    const auto quest = questOf(offer, hero()->f_menpai);
    // A free year has no quest. The conversation is told so, and the year is closed here, since no
    // quest will follow.
    setVariable("nomission", !quest);
    if (!quest) {
        MenPaiRenWuEnd();
        return;
    }
    setVariable("shengchantutor", false);
    SetVariables(GameQuest::CreateQuest({*quest, Npc()}));
}

void SelectMenPaiFangZhen(int slot)
{
    SetVariables(ZhuJue::SelectFangZhen(FangZhen(variable(QString("fangzhen_index%1").arg(slot)).toInt())));
}

void CheckMianBi()
{
    // The running talk ends first, because the check may open one of its own.
    stop();
    ZhuJue::CheckMianBi();
}

void MianBiAds()
{
    Adverts::play(AdsType::面壁);
}

// The keys are the names that callers use and need not match the functions: MianBi runs
// MianBiConfirm(). Renaming a key breaks its callers without a compile error.
const Handlers handlers{
    {"choseMenPai", choseMenPai},
    {"SelectMenPai", SelectMenPai},
    {"ShowChuanShou", ShowChuanShou},
    {"ShowXinShouZhuangBei", ShowXinShouZhuangBei},
    {"SelectMenPaiQuest", SelectMenPaiQuest},
    {"SelectMenPaiFangZhen", SelectMenPaiFangZhen},
    {"CheckMianBi", CheckMianBi},
    {"MianBi", MianBiConfirm},
    {"MianBiAds", MianBiAds},
    {"ReadMenPai", [] { setVariable("zhujue_menpai", enumName(hero()->f_menpai)); }},
};

} // namespace

void GameDialogue::MianBiConfirm()
{
    // The penalty is a variable of the conversation, so it is read before stop() ends that
    // conversation.
    ZhuJue::faceTheWall(variable("chengfa").toInt());
    HeroChanged();
    stop();
    // Resuming at the rumours passes over events, promotion and the wall-facing check, so the
    // penalty just served is not looked for again.
    ZhuJue::NextYearDialogue(ZhuJue::RumourStep);
}

} // namespace liunian
