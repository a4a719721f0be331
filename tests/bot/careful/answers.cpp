// What the careful player says when spoken to.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "dialogue/GameDialogue.h"
#include "engine/ConversationRunner.h"
#include "tables/schema/affairs.h"

namespace liunian::bot {

namespace {

// Taken wherever they are offered.
constexpr const char* standingAnswers[]{"幸不辱命", "进入下一年", "再走一程"};

// The story and the dangers of the road are met head on, and the bold answer stands first.
bool isToBeFaced(const QString& title)
{
    return title.startsWith("ZhuXian") || title.startsWith("Event_") || title.startsWith("ZX_") ||
           title == "ChoseChengHao";
}

// Money that a rich player can put on an even chance without feeling it: a loan comes back doubled or not at all, and a
// bet at the dice pays its stake or takes it.
constexpr int moneyToSpare = 50000;

// The people of the market: an examiner is answered, since a wrong answer costs nothing; the hungry get a little; an
// exchange that the merchant proposes is fair by his trade. Loans and dice are taken up only by one with money to
// spare, and gear on spec is left alone.
bool answerTheMarket(const QString& title)
{
    if (title.startsWith("A_Kao") && !choices().isEmpty() && !choices().front().contains("容我想想")) {
        choose(0);
        return true;
    }
    const bool isRich = hero()->f_gold >= moneyToSpare;
    return (title == "A_QiTao" && !isKindnessPunished() && choose(QString("施舍"))) ||
           (title == "A_XiaoHuanDa" && choose(QString("成交"))) ||
           (isRich && title == "A_TouZi" && choose(QString("借给他"))) ||
           (isRich && title == "A_DuChang" && choose(QString("押大")));
}

// The contests that mark a life are entered, the summit only by one whom its masters think ready; a cliff is jumped
// only where it is sure to teach.
bool answerTheMilestones(const QString& title)
{
    if (title == "A_ShaoNianDaHui")
        return choose(QString("上台")) || choose(QString("接着比"));
    if (title == "A_HuaShanLunJian" && GameDialogue::variable("step").toInt() != 0)
        return choose(QString("请"));
    if (title == "A_TiaoYa") {
        const Row<M_ShiJian> cliff = M_ShiJian::FindEntity(
            [](const M_ShiJian& row) { return row.f_affairtype == AffairType::跳崖 && !row.f_isfinish; });
        return cliff && cliff->f_intparam1 == 1 && choose(QString("纵身跃下"));
    }
    return false;
}

} // namespace

void answer()
{
    const QString title = conversations().title();
    if (std::ranges::any_of(standingAnswers, [](const char* words) { return choose(QString(words)); }))
        return;
    if (answerTheMarket(title) || answerTheMilestones(title))
        return;
    // Bandits on the road are fought: the grade was chosen for it.
    if ((title == "YunBiao" && choose(QString("拔刀"))))
        return;
    if (title == "KaiJuWenDa") {
        // A child with a name is welcome at every sect.
        if (!choose("名声"))
            choose(0);
    } else if (title == "MenPaiRenWu") {
        choose(bestDuty(choices()));
    } else if (isToBeFaced(title) && !choices().front().contains("观看广告")) {
        choose(0);
    } else {
        choose(int(choices().size()) - 1);
    }
}

} // namespace liunian::bot
