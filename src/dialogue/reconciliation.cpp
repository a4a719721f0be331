/*
 * Clears a character's grudge against the hero, for gold or for an advert. HeJie gives the script
 * the price and the choices open to the hero; HeJieConfirm then takes the gold, while HeJieAdsBack
 * charges nothing. Both go through makePeace, which zeroes the intimacy and saves.
 */
#include "dialogue/reconciliation.h"

#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "frame/GameResult.h"
#include "frame/adverts.h"
#include "frame/notice.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// Seven times the character's purse for each ambush, which costs a hundred points of intimacy.
int priceOfPeace(const M_Npc& npc)
{
    // The division drops the remainder: a purse of 30 at intimacy -250 gives 30 * 2 * 7 = 420.
    // Below a hundred points either way the factor is held at 1, so peace is not free.
    return npc.f_gold * std::max(1, std::abs(npc.f_qinmidu / 100)) * 7;
}

void HeJie()
{
    const int price = priceOfPeace(*Npc());
    setVariable("hejiegold", moneyText(price));
    setVariable("canhejie", hero()->f_gold >= price);
    setVariable("advert_is_ready", Adverts::OK() && Adverts::IsCanShow(AdsType::和解));
}

// The line joins the current result.
void makePeace(const Row<M_Npc>& npc)
{
    npc->f_qinmidu = 0;
    setVariable("f_qinmidu", 0);
    DB::Save();
    GameResult::Append("你与" + fullName(npc) + "过去的恩怨一笔勾销了", ResultType::GOOD);
}

void HeJieConfirm()
{
    // Work out the price before makePeace, which zeroes the intimacy that it rests on. The gold
    // also goes first, so that the save there holds payment and peace together.
    const int price = priceOfPeace(*Npc());
    hero()->f_gold -= price;
    GameResult::Post("失去了 " + ToGoldString(price), ResultType::BAD);
    makePeace(Npc());
    HeroChanged();
}

const Handlers handlers{{"HeJie", HeJie}, {"HeJieConfirm", HeJieConfirm}};

} // namespace

void GameDialogue::HeJieAdsBack(bool isFinish)
{
    if (!isFinish)
        return BackToStart();
    GameResult::Begin();
    makePeace(Npc());
    start("HeJieAds");
}

} // namespace liunian
