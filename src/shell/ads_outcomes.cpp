/*
 * Carries out what follows an advert: the reward, the failure or the refusal, chosen by AdsType.
 * Gold, pills and action points change the hero and go through report, while the other kinds
 * resume something that was waiting, such as a fight, an encounter or the turn of the year. Fights
 * are passed along in ScenesParam::battleParams, which is changed in place before a scene is
 * loaded. FailAction hands the kinds it does not treat itself to DeclineAction.
 */
#include "shell/ads_outcomes.h"

#include "battle/ScenesParam.h"
#include "dialogue/reconciliation.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/events/GameEvent.h"
#include "engine/Stage.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/ZhuJue.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/power_windows.h"
#include "life/sects.h"
#include "persistence/DB.h"
#include "shell/Ads.h"
#include "shell/shell_screens.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "year/sect_membership.h"
#include "year/year.h"
#include "year/year_talks.h"

namespace liunian {
namespace {

constexpr int innerEnergyOfferChance = 20;
// The message in RewardAction spells out this number, so the two change together.
constexpr int actionPointsRestored = 2;
constexpr int yearsGranted = 5;

// Call this after the hero has been changed: the save and the refreshed screen then both include
// the gain.
void report(const QString& gain)
{
    DB::Save();
    stage().scenes()->top()->refresh();
    GameResult::Post(gain, ResultType::GOOD);
}

void giveGold()
{
    const int gold = GetAdsGold(hero()->f_diwei);
    hero()->f_gold += gold;
    report("获得了" + moneyText(gold));
}

void givePill(const QString& key)
{
    const Row<M_GItem> pill = M_GItem::GetEntity(key);
    AddToXingNang(pill, heroKey, 1);
    report("获得了「" + pill->f_chnname + "」");
}

// Does nothing when no fight is waiting. The flag is set in both cases, so a value left from an
// earlier offer does not carry over.
void loadWaitingFight(bool hasFullEnergy)
{
    if (auto& fight = ScenesParam::battleParams()) {
        fight->isMaxZhenQi = hasFullEnergy;
        ask<posts::LoadSceneWithoutAdvert>(Scene::BattleScene);
    }
}

Rows<M_NpcGongLi> strongAllies()
{
    const auto& fight = ScenesParam::battleParams();
    if (!fight)
        return {};
    // For a hero of power 1000 the window runs from 1100 to 1400, so an ally is stronger than the
    // hero, but not by much.
    const auto power = float(fight->zhuJue.gongLi);
    return templatesIn(PowerWindow::between(roundToInt(1.1f * power), roundToInt(1.4f * power)));
}

void fightAgainWithAlly()
{
    const Row<M_Npc> GaoShou = createNPC(pick(strongAllies()));
    if (!GaoShou)
        return;
    JueSe ally(GaoShou);
    // The ally fights under a general name instead of the one createNPC gave.
    ally.firstName = "高";
    ally.lastName = "手";
    // The row served only to build the ally, which is complete by now; deleting it keeps the
    // helper from staying in the world as a character.
    Delete(GaoShou, true);

    ScenesParam::BattleParams& fight = *ScenesParam::battleParams();
    fight.duiYou.push_back(std::move(ally));
    fight.isMaxZhenQi = false;
    // This also stops ShowAds from offering full energy for the rematch.
    fight.isReBattle = true;
    ask<posts::LoadSceneAtOnce>(fight.field);
}

void liftWallFacing()
{
    const SectProfile* sect = profileOf(hero()->f_menpai);
    if (sect && sect->side != SectSide::Neither) {
        // The value is reset and its old amount kept for the message: -30 in a righteous sect
        // reads "+30", and 30 in a sect of the other side reads "-30". A hero without such a sect
        // keeps the value.
        const int xiayi = std::exchange(hero()->f_xiayi, 0);
        GameResult::Post(sect->side == SectSide::Righteous ? "侠义值 +" + QString::number(-xiayi)
                                                           : "侠义值 -" + QString::number(xiayi),
                         ResultType::NORMAL);
    }
    HeroChanged();
    ZhuJue::NextYearDialogue(ZhuJue::RumourStep);
}

void endEncounter(bool mayBeEvent)
{
    // An event takes the closing message only if the advert kind allows one and one is running;
    // otherwise it goes to the affair.
    if (mayBeEvent && GameEvent::HasEvent())
        GameEvent::ReceiveMsg(EventMsg("结束"));
    else
        GameAffair::ReceiveMsg(QuestMsg("结束"));
}

} // namespace

bool Ads::ShowAds(Scene scene)
{
    const auto& fight = ScenesParam::battleParams();
    // The chance comes last, so it is rolled only for a fight that qualifies in all other
    // respects.
    return scene == Scene::BattleScene && OK() && IsCanShow(AdsType::真气) && fight && !fight->isTutor &&
           !fight->isMaxZhenQi && !fight->isReBattle && !fight->isEasy && chance(innerEnergyOfferChance);
}

bool Ads::HasGaoShou()
{
    return OK() && !strongAllies().empty();
}

void Ads::RewardAction(AdsType type)
{
    switch (type) {
    case AdsType::银两: return giveGold();
    case AdsType::行动力: hero()->f_xingdongli += actionPointsRestored; return report("恢复了2点行动力");
    case AdsType::真气: return loadWaitingFight(true);
    case AdsType::高手: return fightAgainWithAlly();
    case AdsType::丹药: return givePill("十全大补丸");
    // The pill is handed over first; the forgotten art is then settled just as it is after a
    // refusal.
    case AdsType::洗髓丹: givePill("忘尘丹"); return keepForgottenArt();
    case AdsType::事件负面: return GameEvent::CancelResult();
    case AdsType::和解: return GameDialogue::HeJieAdsBack(true);
    case AdsType::面壁: return liftWallFacing();
    case AdsType::新事件负面: return GameAffair::CancelResult();
    case AdsType::延长寿命:
        hero()->f_maxold += yearsGranted;
        HeroChanged();
        // Adding the years alone would leave the turn of the year standing, so the dialogue is
        // resumed at its event step.
        return ZhuJue::NextYearDialogue(ZhuJue::EventStep);
    case AdsType::双倍真元: return ask<posts::SettlementAdvertBack>(true);
    }
}

void Ads::FailAction(AdsType type)
{
    switch (type) {
    case AdsType::事件负面: return endEncounter(true);
    case AdsType::新事件负面: return endEncounter(false);
    case AdsType::和解: return GameDialogue::HeJieAdsBack(false);
    case AdsType::面壁: return GameDialogue::MianBiConfirm();
    case AdsType::双倍真元: return ask<posts::SettlementAdvertBack>(false);
    // A failed video for 真气, for example, still starts the waiting fight, only without full
    // energy.
    default: return DeclineAction(type);
    }
}

void Ads::DeclineAction(AdsType type)
{
    switch (type) {
    case AdsType::真气: return loadWaitingFight(false);
    case AdsType::洗髓丹: return keepForgottenArt();
    // The years were the way to go on living, so without them the life ends here.
    case AdsType::延长寿命: return GameDialogue::GameOver();
    default: return;
    }
}

} // namespace liunian
