/*
 * Runs gathering at a spot in steps that the conversation's script drives. CaiJiStart lists the
 * spot's materials in numbered script variables, SelectCaiLiao copies the chosen one into
 * "cailiao" and tells whether the party is skilled enough, and ConfirmCaiJi draws the yield and
 * books it. The two handlers share no C++ state: each finds the source again from "cailiao" and
 * the current character, so a selection must come before its confirmation. The range that is
 * announced and the range that is drawn from both come from yieldOf.
 */
#include "dialogue/gathering.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/effort.h"
#include "dialogue/emphasis.h"
#include "economy/life_skills.h"
#include "economy/prizes.h"
#include "engine/handlers.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/progression.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// A spot's kind bears the name of the skill that works it.
struct Trade {
    JueSeType spot;
    ItemType material;
    const char* verb;
};

constexpr Trade trades[] = {
    {JueSeType::挖矿, ItemType::矿石, "开采"},
    {JueSeType::采药, ItemType::草药, "采集"},
    {JueSeType::打猎, ItemType::皮毛, "狩猎"},
};

const Trade& tradeAt(const M_Npc& spot)
{
    // A spot of a kind outside the table is treated as the first trade, 挖矿.
    const auto found = std::ranges::find(trades, spot.f_type, &Trade::spot);
    return found == std::end(trades) ? trades[0] : *found;
}

// Material and spot together pick the row. Both callers dereference the result, so "cailiao" must
// name a material of the current spot.
Row<M_CaiJi> chosenSource()
{
    const QString material = variable("cailiao").toString();
    const QString spot = Npc()->f_name;
    return M_CaiJi::FindEntity([&](const M_CaiJi& row) { return row.f_itemname == material && row.f_npcname == spot; });
}

QString figure(int number)
{
    return inSpeech(QString::number(number));
}

void SelectCaiLiao(int slot)
{
    setVariable("cailiao", variable("caiji" + QString::number(slot)));
    const Row<M_CaiJi> source = chosenSource();
    const QString name = M_GItem::GetEntity(source->f_itemname)->f_chnname;
    const Trade& trade = tradeAt(*Npc());
    const QString skill = enumName(trade.spot);
    const int level = partyLevel(skill);
    const bool isAble = level >= source->f_yaoqiulv;

    const auto [low, high] = yieldOf(*source);
    const QString text =
        isAble ? QString("当前队伍的累计%1等级是%2级，预计能够%3到%4份%5，还能%3%6次。那么，要开始%3了吗？")
                     .arg(skill, figure(level), trade.verb, inSpeech(QString("%1~%2").arg(low).arg(high)), name,
                          figure(source->f_caijinum))
               : QString("获取%1需要队伍的累计%2等级达到%3级，但当前等级只有%4级，只能就此作罢了。")
                     .arg(name, skill, figure(source->f_yaoqiulv), figure(level));
    SetVariables({{}, {{"caijizizhi", text}, {"fuhecaijizizhi", isAble}, {"lastcaijitimes", source->f_caijinum}}});
}

void practise(ItemType material)
{
    // There is no fallback here, unlike in tradeAt(): a material of a kind outside the table
    // trains no skill.
    const auto trade = std::ranges::find(trades, material, &Trade::material);
    if (trade != std::end(trades))
        practiseLifeSkill(enumName(trade->spot));
}

void ConfirmCaiJi()
{
    const Row<M_CaiJi> source = chosenSource();
    const Row<M_GItem> material = M_GItem::GetEntity(source->f_itemname);
    const auto [low, high] = yieldOf(*source);
    const int quantity = randomInt(low, high);
    // Rich means at least the rounded midpoint of the range. With 2 and 6 the midpoint is 4, so a
    // draw of 4 or 5 is rich, and 2 or 3 is not.
    const bool isRich = quantity >= roundToInt(float(low + high) * 0.5f);
    setVariable("caijijieguo", isRich ? 2 : 1);
    playOutcome(isRich);

    GameResult::Begin();
    announcePrize(material->f_name, quantity);
    EXP::GetEXP(hero(), 0.6f);
    practise(material->f_type);
    // The source, the bag and the goal all change before finishActivity(), because that call
    // saves.
    --source->f_caijinum;
    AddToXingNang(material, heroKey, quantity);
    raiseGoalProgress(MuBiaoType::采集);
    finishActivity();

    // The flag is reset before the quests hear of the gathering, so that the variables in their
    // answer have the last word.
    setVariable("missionfinish", false);
    SetVariables(GameQuest::ReceiveMsg({Npc(), "采集"}));
}

const Handlers handlers{{"SelectCaiLiao", SelectCaiLiao}, {"ConfirmCaiJi", ConfirmCaiJi}};

} // namespace

GameDialogue::Yield GameDialogue::yieldOf(const M_CaiJi& source)
{
    const QString kind = enumName(source.f_itemtype);
    const auto modifier = M_ShiJian::FindEntity(
        [&](const M_ShiJian& affair) { return affair.f_renwuname == "采集" && affair.f_strparam1 == kind; });
    if (!modifier)
        return {source.f_qtymin, source.f_qtymax};

    // The affair's number is a change in percent. With 50 the factor is 1.5 and a range of 2 to 6
    // becomes 3 to 9; with -80 it is 0.2, and the low end, 0.4 rounded to 0, is lifted to 1.
    const float factor = float(modifier->f_intparam1) / 100.0f + 1.0f;
    const auto scaled = [factor](int end) { return std::max(1, roundToInt(factor * float(end))); };
    return {scaled(source.f_qtymin), scaled(source.f_qtymax)};
}

void GameDialogue::CaiJiStart(const Row<M_Npc>& spot)
{
    const auto sources =
        M_CaiJi::FindEntities([&](const M_CaiJi& row) { return row.f_npcname == spot->f_name; },
                              [](const M_CaiJi& a, const M_CaiJi& b) { return a.f_itemrare < b.f_itemrare; });
    const QString skill = enumName(tradeAt(*spot).spot);
    QStringList keys;
    QStringList names;
    // A material beyond the party's skill says so on its choice, before it is chosen.
    QStringList needs;
    // The three lists grow in step, so one slot number means the same material in "caiji",
    // "caijiname" and "caijineed". A material within the party's skill therefore gets an empty
    // need, not a missing one.
    for (const Row<M_CaiJi>& source : sources) {
        keys << source->f_itemname;
        names << inColourOf(source->f_itemrare, M_GItem::GetEntity(source->f_itemname)->f_chnname);
        needs << (partyLevel(skill) >= source->f_yaoqiulv ? QString()
                                                          : QString("（需%1%2级）").arg(skill).arg(source->f_yaoqiulv));
    }

    clearMisson();
    writeSlots("caiji", keys);
    writeSlots("caijiname", names);
    writeSlots("caijineed", needs);
    const QString word =
        QString("这里能够%1得到材料有%2。我该%1哪一种呢？。").arg(tradeAt(*spot).verb, names.join("、"));
    StartConversation(spot, {"CaiJiStart", {{"StartWord", word}}});
}

} // namespace liunian
