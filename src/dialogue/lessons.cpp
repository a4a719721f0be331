// Learning a manual from a character, a few tenths at a time: in paid lessons, or by watching in secret.

#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "dialogue/Requirements.h"
#include "dialogue/effort.h"
#include "dialogue/emphasis.h"
#include "engine/handlers.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/masteries.h"
#include "life/number_tables.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// Progress is kept in tenths, and a course counts as learnt only on reaching this value exactly,
// so whatever adds progress has to cap it here.
constexpr int fullUnderstanding = 10;
constexpr int shameOfTheft = 5;

// These numbers go to the script through `xuexijieguo`, so the script's branches depend on their
// values and not just on their order.
enum Outcome { Slow = 1, Quick, Mastered };

// A house that hands out commissions, and keeps its arts for those who have worked for it.
struct Agency {
    MenPai house;
    QuestType commission;
    // A pointer to the member that counts this house's finished commissions, so one piece of code
    // can read the right counter for whichever house teaches.
    int M_JiGou::*completed;
    const char* conversation;
};

constexpr Agency agencies[] = {
    {MenPai::六扇门, QuestType::抓捕, &M_JiGou::f_liushanmenexp, "LiuShanMen"},
    {MenPai::追魂阁, QuestType::行刺, &M_JiGou::f_zhuihungeexp, "ShaShou"},
    {MenPai::长风镖局, QuestType::运镖, &M_JiGou::f_biaojuexp, "YunBiao"},
};

// Null for a teacher whose house is not in the table, which callers take to mean no commission
// requirement and the ordinary `Start` conversation. The pointer leads into the static table, so
// it stays valid.
const Agency* teachersAgency()
{
    const auto found = std::ranges::find(agencies, Npc()->f_menpai, &Agency::house);
    return found == std::end(agencies) ? nullptr : found;
}

// Progress lies in the first row of a manual, whoever teaches it.
Row<M_JiaoXue> courseOf(const QString& manual)
{
    return M_JiaoXue::FindEntity([&](const M_JiaoXue& course) { return course.f_mijiname == manual; });
}

// A manual without any course row counts as not learnt, so a course that names such a manual as
// its prerequisite stays off the list.
bool isLearnt(const QString& manual)
{
    const Row<M_JiaoXue> course = courseOf(manual);
    return course && course->f_islearn;
}

// Offers what this teacher can teach now: courses not yet learnt whose prerequisite, if they have
// one, is learnt. It also tells the script which conversation to go back to.
void XueXiWuGong()
{
    const QString teacher = Npc()->f_name;
    const auto courses = M_JiaoXue::FindEntities([&](const M_JiaoXue& course) {
        return course.f_juesename == teacher && !isLearnt(course.f_mijiname) &&
               (course.f_qianzhi.isEmpty() || isLearnt(course.f_qianzhi));
    });
    QStringList keys;
    QStringList names;
    for (const Row<M_JiaoXue>& course : courses) {
        keys << course->f_mijiname;
        names << inColourOf(course->f_mijirare, M_GItem::GetEntity(course->f_mijiname)->f_chnname);
    }
    // Both lists are filled in the same order, so a slot number picks the same manual in each. The
    // script shows the second, and `SelectWuGong` looks up the key in the first.
    writeSlots("wugongname", keys);
    writeSlots("jiaoxuewugong", names);

    const Agency* agency = teachersAgency();
    setVariable("backdialogue", QString(agency ? agency->conversation : "Start"));
}

// A house that has no commissions to give cannot ask for any.
void requireCommissions(Requirements& requirements, int needed)
{
    const Agency* agency = teachersAgency();
    if (needed < 1 || !agency || !GameQuest::hasKind(agency->commission))
        return;
    const int done = (*M_JiGou::GetEntity(0)).*agency->completed;
    // The tally appears only while commissions are still owed: 3 done of 5 adds [3/5], while 5 of
    // 5 adds nothing.
    const QString tally = done < needed ? QString("[%1/%2]").arg(done).arg(needed) : QString();
    requirements.add(QString("完成%1次%2的委托。").arg(needed).arg(ToShowString(agency->house)) + tally,
                     done >= needed);
}

// A threshold of zero or less asks for nothing and gets no line. The course keeps its attribute
// thresholds under the same attributes as a character, so one loop over `allAttributes` covers
// them.
Requirements requirementsOf(const M_JiaoXue& course, const QString& title)
{
    Requirements requirements("你只有满足了以下的要求，我才能将这" + title + "传授与你。");
    if (course.f_wuyi > 0)
        requirements.addReach(masteryName(course.f_mijitype), course.f_wuyi, masteryOf(*hero(), course.f_mijitype));
    for (const ShuXingType attribute : allAttributes) {
        if (const int needed = attributeOf(*course.handle(), attribute); needed > 0)
            requirements.addAttribute(attribute, needed);
    }
    requireCommissions(requirements, course.f_jigoulv);
    return requirements;
}

// Prepares both a paid lesson and a secret one. Requirements and price are only reported here, as
// text and flags for the script to act on; `ConfirmXueXiWuGong` goes by the key left in
// `xuexiwugong` and does not test them again.
void SelectWuGong(int slot)
{
    const QString key = variable("wugongname" + QString::number(slot)).toString();
    const QString title = M_GItem::GetEntity(key)->f_chnname;
    const M_JiaoXue& course = *courseOf(key);
    const Requirements requirements = requirementsOf(course, title);
    // Left empty at zero progress, so that a beginner is not told of having understood nothing.
    const QString progress =
        course.f_jindu > 0 ? "你当前已经领悟了" + inSpeech(ToChnNum(course.f_jindu) + "成") + "要诀。" : QString();
    SetVariables({{},
                  {{"xuexizizhi", requirements.text()},
                   {"fuhezizhi", requirements.areMet()},
                   {"enoughgold", hero()->f_gold >= course.f_cost},
                   {"xuexicost", moneyText(course.f_cost)},
                   {"xuexiwugong", key},
                   {"xuexiwugongname", title},
                   {"xuexipercent", progress}}});
}

// Needs `f_islearn` brought up to date first, since finishing the manual replaces the report of
// tenths. Zero tenths can come only from watching in secret, as a paid lesson yields at least two.
void reportProgress(const M_JiaoXue& course, const QString& title, int tenths)
{
    if (course.f_islearn)
        GameResult::Append("获得了「" + title + "」", ResultType::GOOD);
    else if (tenths > 0)
        GameResult::Append("领悟了" + title + "的" + ToChnNum(tenths) + "成要决", ResultType::NORMAL);
    else
        GameResult::Append("没有领悟到" + title + "的任何要诀", ResultType::BAD);
}

void ConfirmXueXiWuGong(bool isTouShi)
{
    const Row<M_GItem> manual = M_GItem::GetEntity(variable("xuexiwugong").toString());
    M_JiaoXue& course = *courseOf(manual->f_name);
    // Four results are equally likely, and the upper two count as quick.
    const int least = isTouShi ? 0 : 2;
    // The upper bound is not drawn. A paid lesson gives 2 to 5 tenths, with 4 and 5 quick; a
    // secret one gives 0 to 3, with 2 and 3 quick.
    const int tenths = randomInt(least, least + 4);
    const bool isQuick = tenths >= least + 2;
    playOutcome(isQuick);

    // Drawing 5 tenths at 8 would make 13, which is cut to 10 so that the equality test below
    // recognises the manual as mastered.
    course.f_jindu = std::min(fullUnderstanding, course.f_jindu + tenths);
    course.f_islearn = course.f_jindu == fullUnderstanding;
    // The manual itself enters the bag only with the last tenth; until then the hero has nothing
    // but the progress in the course row.
    if (course.f_islearn)
        AddToXingNang(manual, heroKey, 1)->f_redpoint = true;
    // Mastery is tested first because a slow or a quick draw may equally be the one that completes
    // the manual.
    setVariable("xuexijieguo", int(course.f_islearn ? Mastered : isQuick ? Quick : Slow));

    GameResult::Begin();
    reportProgress(course, manual->f_chnname, tenths);
    // Uses the tenths drawn, even those cut off by the cap. Adding one to the rarity lets a rarity
    // of 0 still count: 4 tenths at rarity 2 give 4 * 3 / 3 = 4.
    gainMastery(course.f_mijitype, roundToInt(float(tenths * (int(manual->f_rare) + 1)) / 3.0f));
    GongLi::Count(hero());
    if (isTouShi) {
        // The loss is whatever `XiaYi` answers, and when that is not positive, nothing is taken or
        // reported.
        if (const int shame = XiaYi(hero(), false, shameOfTheft, 0); shame > 0) {
            hero()->f_xiayi -= shame;
            GameResult::Append(QString("侠义值 -%1").arg(shame), ResultType::BAD);
        }
    } else {
        hero()->f_gold -= course.f_cost;
    }
    EXP::GetEXP(hero());
    finishActivity();
    // Lists the courses again, so that a manual just mastered drops out and those it was the
    // prerequisite for can appear.
    XueXiWuGong();
}

const Handlers handlers{
    {"XueXiWuGong", XueXiWuGong},
    {"SelectWuGong", SelectWuGong},
    {"TouShiWuGong", SelectWuGong},
    {"ConfirmXueXiWuGong", ConfirmXueXiWuGong},
};

} // namespace
} // namespace liunian
