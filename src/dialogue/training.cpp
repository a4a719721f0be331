/*
 * Runs the activities that train the hero's body. The start methods open a conversation at a spot,
 * and the handlers at the end are what scripts call once the player confirms. Each handler opens a
 * fresh result, applies its gains to the hero's row and closes with finishActivity. Weapon drill
 * and breakthrough also involve the character being talked with, and only the breakthrough
 * strengthens that character too.
 */
#include "dialogue/training.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/effort.h"
#include "dialogue/introduction.h"
#include "economy/training.h"
#include "engine/handlers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

void reportGain(const QString& what, int gain)
{
    GameResult::Append(QString("%1 +%2").arg(what).arg(gain), ResultType::GOOD);
}

// Copies the four attributes into script variables. These are copies, so this must run again
// whenever a conversation is to show a changed value.
void writeAttributes()
{
    const M_ZhuJue& zhuJue = *hero();
    SetVariables(
        {{},
         {{"lvli", zhuJue.f_lvli}, {"gengu", zhuJue.f_gengu}, {"tipo", zhuJue.f_tipo}, {"shenfa", zhuJue.f_shenfa}}});
}

void ConfirmDaZa()
{
    GameResult::Begin();
    EXP::GetEXP(hero(), 1.3f);
    finishActivity();
}

void exercise()
{
    GameResult::Begin();
    const auto attribute = parseEnum<ShuXingType>(variable("liangong").toString());
    // A missing or unknown choice, or the value that stands for all attributes, trains nothing;
    // the activity is still counted and finished.
    if (attribute && attribute != ShuXingType::全部) {
        int& value = attributeOf(*hero(), *attribute);
        // The gain depends on the value before training, so it is worked out before the addition.
        const int gain = getShuXingUp(value);
        value += gain;
        reportGain(enumName(*attribute), gain);
        writeAttributes();
    }
    GongLi::Count(hero());
    finishActivity();
}

// One who relies on inner force drills the bare hand.
BingQiType drilledBy(const M_Npc& npc)
{
    return npc.f_bingqitype == BingQiType::内功 ? BingQiType::拳 : npc.f_bingqitype;
}

void ConfirmXunLian()
{
    const Row<M_Npc> npc = Npc();
    const BingQiType weapon = drilledBy(*npc);
    // The upper bound of randomInt is exclusive, so the roll is 15 to 24. With a roll of 20, room
    // for 8 gives 8, room for 50 gives 20, and negative room gives 0 rather than a loss.
    const int gain = std::clamp(roomForMastery(weapon), 0, randomInt(15, 25));
    masteryOf(*hero(), weapon) += gain;

    GameResult::Begin();
    reportGain(masteryName(weapon), gain);
    EXP::GetEXP(hero());
    GongLi::Count(hero());
    finishActivity();
    setNPCInfo(npc);
    // Tested again after the gain, which may have used up the last room for this weapon.
    setVariable("canxunlian", canDrillWith(*npc));
}

struct Breakthrough {
    int heroGain;
    int masterGain;
};

Breakthrough breakthroughWith(NPC_Rare aptitude)
{
    // Indexed by the number of the aptitude, so the order must follow NPC_Rare. An aptitude past
    // the end takes the first entry.
    constexpr Breakthrough byAptitude[] = {{6, 20}, {9, 30}, {12, 40}, {15, 50}, {18, 60}, {15, 50}};
    const auto index = size_t(aptitude);
    return byAptitude[index < std::size(byAptitude) ? index : 0];
}

void breakThrough(const Row<M_Npc>& npc, ShuXingType attribute)
{
    const auto [heroGain, masterGain] = breakthroughWith(npc->f_rare);
    int& value = attributeOf(*hero(), attribute);
    // The cap binds the hero only: at 95 of 100 a gain of 9 becomes 5. At or above the cap the
    // result is zero or less, and the hero's part is skipped without a line.
    const int gain = std::min(heroGain, attributeCap(attribute) - value);
    if (gain > 0) {
        value += gain;
        reportGain(enumName(attribute), gain);
    }
    // The character's gain goes into the bonus sum, not the base attribute, and no cap is applied
    // here.
    bonusOf(*npc, attribute) += masterGain;
    reportGain(fullName(npc) + "的" + enumName(attribute), masterGain);
}

void ConfirmTuPo()
{
    const Row<M_Npc> npc = Npc();
    GameResult::Begin();
    if (npc->f_tupotype != ShuXingType::全部)
        breakThrough(npc, npc->f_tupotype);
    // Marked as done even when the type named no single attribute and nothing was raised.
    npc->f_hastupo = true;
    setVariable("hastupo", true);

    EXP::GetEXP(npc);
    GongLi::Count(hero());
    GongLi::Count(npc);
    finishActivity();
}

const Handlers handlers{
    {"ConfirmDaZa", ConfirmDaZa},
    {"ConfirmLianGong", exercise},
    {"ConfirmXunLian", ConfirmXunLian},
    {"ConfirmTuPo", ConfirmTuPo},
};

} // namespace

void GameDialogue::DaZaStart(const Row<M_Npc>& spot)
{
    clearMisson();
    StartConversation(spot, {"DaZa", {{"dazatype", enumName(spot->f_type)}}});
}

void GameDialogue::LianGongStart(const Row<M_Npc>& spot)
{
    clearMisson();
    // Written before the conversation opens, so that its first lines can already show the values.
    writeAttributes();
    StartConversation(spot, {"LianGong"});
}

bool GameDialogue::canDrillWith(const M_Npc& npc)
{
    // Goes through drilledBy, as ConfirmXunLian does, so that the test and the gain concern the
    // same mastery.
    return roomForMastery(drilledBy(npc)) > 0;
}

} // namespace liunian
