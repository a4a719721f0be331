/*
 * Applies the player's yearly answers to the hero and sums them up at the end. `Start` clears the
 * tally, each `Select` changes the hero at once and notes the gain under its label, and `End`
 * reports the totals, awards experience and recounts the power. The recount waits for `End`, so
 * the rating lags behind the attributes between answers.
 */
#include "life/StartQuestion.h"

#include "engine/service.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/GongLi.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

#include <map>

namespace liunian::StartQuestion {
namespace {

constexpr int yearlyExperience = 500;

struct Answer {
    const char* name;
    // A pointer to member lets one loop add to whichever column the answer names.
    int M_ZhuJue::*column;
    int amount;
    const char* label;
    // Mastery gains also go into `f_wuxuexiuwei` and get a second line in the report.
    bool isMastery = false;
};

// In the order of the summary.
constexpr Answer answers[] = {
    {"膂力", &M_ZhuJue::f_lvli, 15, "膂力"},
    {"根骨", &M_ZhuJue::f_gengu, 15, "根骨"},
    {"体魄", &M_ZhuJue::f_tipo, 15, "体魄"},
    {"身法", &M_ZhuJue::f_shenfa, 15, "身法"},
    {"名声", &M_ZhuJue::f_mingsheng, 15, "名声"},
    {"正", &M_ZhuJue::f_xiayi, 15, "侠义值"},
    {"邪", &M_ZhuJue::f_xiayi, -15, "侠义值"},
    {"挖矿", &M_ZhuJue::f_wakuang, 1, "挖矿等级"},
    {"采药", &M_ZhuJue::f_caiyao, 1, "采药等级"},
    {"打猎", &M_ZhuJue::f_dalie, 1, "打猎等级"},
    {"锻造", &M_ZhuJue::f_duanzao, 1, "锻造等级"},
    {"炼丹", &M_ZhuJue::f_liandan, 1, "炼丹等级"},
    {"裁缝", &M_ZhuJue::f_caifeng, 1, "裁缝等级"},
    {"拳法", &M_ZhuJue::f_quanzhang, 5, "拳掌精通", true},
    {"剑法", &M_ZhuJue::f_daojian, 5, "刀剑精通", true},
    {"棍法", &M_ZhuJue::f_qiangbang, 5, "枪棒精通", true},
    {"暗器", &M_ZhuJue::f_anqi, 5, "暗器精通", true},
    {"钱", &M_ZhuJue::f_gold, 500, "钱"},
};

// This year's gains by label, so that a good deed and a bad one cancel out.
struct Gains : std::map<std::string_view, int> {};

void report(const Answer& answer, int gain)
{
    // Money has its own wording, so the signed line below is skipped.
    if (answer.column == &M_ZhuJue::f_gold) {
        GameResult::Append("获得了 " + moneyText(gain), ResultType::GOOD);
        return;
    }
    if (answer.isMastery)
        GameResult::Append(QString("武学修为 +%1").arg(gain), ResultType::GOOD);
    GameResult::Append(QString::asprintf("%s %+d", answer.label, gain), gain > 0 ? ResultType::GOOD : ResultType::BAD);
}

} // namespace

void Start()
{
    service<Gains>().clear();
}

void Select(const QString& name)
{
    for (const Answer& answer : answers) {
        // A name that matches no answer changes nothing.
        if (name != answer.name)
            continue;
        (*hero()).*answer.column += answer.amount;
        if (answer.isMastery)
            hero()->f_wuxuexiuwei += answer.amount;
        // 正 and 邪 share a label: one of each gives 15 - 15 = 0, and no line appears.
        service<Gains>()[answer.label] += answer.amount;
    }
}

void End()
{
    GameResult::Post("你感到一股暖意自丹田而生", ResultType::GOOD);
    for (const Answer& answer : answers) {
        // Taking the gain out leaves zero for a later answer with the same label. Two 正 and one 邪
        // are thus reported once, as +15.
        if (const int gain = std::exchange(service<Gains>()[answer.label], 0); gain != 0)
            report(answer, gain);
    }
    EXP::award(yearlyExperience);
    GongLi::Count(hero());
}

} // namespace liunian::StartQuestion
