// The careful player's part in a preset hero's story: a chapter is taken up at whoever gives it once the party is near
// the strength that the chapter advises, since its fights are to the death; or when its years are nearly out, since
// what comes then is no kinder. 白湘's story sends her to others than its giver, and she follows it step by step.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "life/number_tables.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"

#include <QRegularExpression>

namespace liunian::bot {

namespace {

// The power that the chapter's task advises, the last number of its text.
int advisedPower(const QString& task)
{
    static const QRegularExpression number("(\\d+)</color>。）$");
    return number.match(task).captured(1).toInt();
}

Row<M_RenWu> chapterOf(QuestType type)
{
    return M_RenWu::FindEntity([&](const M_RenWu& row) { return row.f_questtype == type && !row.f_isfinish; });
}

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

// Walks up to whoever the step sends the hero to, if the fight that waits there can be won.
bool callOn(const Row<M_Npc>& who, int foePower, Diary& diary)
{
    if (!who || !canVisit(who) || !hasActionPoints() || heroPowerInHand() < foePower)
        return false;
    if (!diary.isNew("story with " + who->f_name))
        return false;
    return visit(who, {});
}

// 白湘: the lane, the lady and the thief, then the pool with the family sword in hand.
bool followBaiXiang(Diary& diary)
{
    if (const Row<M_RenWu> capital = chapterOf(QuestType::侠客_白湘1))
        return callOn(npc(capital->f_faqijuese), 7000, diary);
    if (const Row<M_RenWu> manual = chapterOf(QuestType::侠客_白湘2)) {
        // The thief is fought with two companions at her side.
        if (manual->f_step == 2)
            return partyPower() >= 9500 && callOn(npc(manual->f_strparam1), 0, diary);
        return callOn(npc(manual->f_faqijuese), 0, diary);
    }
    const Row<M_RenWu> pool = chapterOf(QuestType::侠客_白湘3);
    const Row<M_XingNang> sword = M_XingNang::GetEntity(QString("白湘青冥剑"));
    if (!pool || !sword || sword->f_juesename != heroKey)
        return false;
    // The pool opens only to the sword in hand and to the strength that it asks for; and once the sword is cold, its
    // keeper is to be fought at once, so she goes only when she can beat him too.
    const Row<M_Npc> keeper = npc(pool->f_faqijuese);
    if (!keeper || hero()->f_gongli < 17500 || heroPowerInHand() < keeper->f_gongli * 6 / 5)
        return false;
    if (hero()->f_wq1_uid != sword->f_uid && hero()->f_wq2_uid != sword->f_uid) {
        if (!diary.isNew("the family sword"))
            return false;
        useFromBag(sword);
        return true;
    }
    return callOn(keeper, 0, diary);
}

// 令狐浪 goes alone against two at the valley, and waits there for the whole of the strength that the chapter advises
// while its years allow.
bool isValleyTooSoon()
{
    const Row<M_RenWu> valley = chapterOf(QuestType::侠客_令狐浪3);
    return valley && valley->f_qixian > 1 && std::max(partyPower(), hero()->f_gongli) < advisedPower(valley->f_detail);
}

// 令狐浪's suit has no giver: he calls on the bride's father at the manor himself, once near the strength it advises,
// or when its years are nearly out.
bool followLingHu(Diary& diary)
{
    const Row<M_RenWu> suit = chapterOf(QuestType::侠客_令狐浪4);
    if (!suit || !hasActionPoints(2))
        return false;
    if (std::max(partyPower(), hero()->f_gongli) < advisedPower(suit->f_detail) * 4 / 5 && suit->f_qixian > 1)
        return false;
    return callOn(npc("欧阳龙"), 0, diary);
}

// 白羽飞 goes alone against two on the cliff and in the snow, to the death; two blades at once are worth far more than
// their ratings, so he waits while its years allow for four fifths of the strength that the chapter advises, raised
// as the difficulty raises the pair (on 困难 nearly the whole of it).
bool isAloneAgainstTwo(const M_RenWu& chapter)
{
    return chapter.f_questtype == QuestType::侠客_白羽飞1 || chapter.f_questtype == QuestType::侠客_白羽飞3;
}

int aloneAgainstTwoNeeds(int advised)
{
    const float percent = GetPercent(option()->f_diffcult);
    return int(float(advised) * 0.8f * percent * percent);
}

// The years before the killers in which the manor is tried even by a party under its advice: little is gained by
// waiting, since he grows slowly by then.
constexpr int manorYearsToTry = 4;

} // namespace

bool followStory(Diary& diary)
{
    if (isNormalMode())
        return false;
    if (option()->f_zhujue == GameZhuJue::白湘)
        return followBaiXiang(diary);
    if (option()->f_zhujue == GameZhuJue::令狐浪 && followLingHu(diary))
        return true;
    if (option()->f_zhujue == GameZhuJue::令狐浪 && isValleyTooSoon())
        return false;
    const Row<M_RenWu> chapter = M_RenWu::FindEntity([](const M_RenWu& row) {
        return row.f_missiontype == MissionType::主线任务 && !row.f_isfinish && !row.f_faqijuese.isEmpty();
    });
    const Row<M_Npc> giver = chapter ? M_Npc::GetEntity(chapter->f_faqijuese) : nullptr;
    if (!giver || !canVisit(giver) || !hasActionPoints(2))
        return false;
    // A chapter that leads into a stronghold has its guards to be fought first, three at a time, and in one room they
    // cannot be slipped past: they are drawn up to half again above that room's power, which lies at four fifths of
    // the advice, and the difficulty strengthens them. A party that goes into the lair weaker loses there year after
    // year, and spends on it the days in which it would have grown. The manor's guards stand above any party that he
    // gathers by his forties and its unavoidable room is won only now and then, so he goes in at its advice, or with
    // a few years left before the killers, and tries again every year.
    const bool isLair = chapter->f_questtype == QuestType::侠客_白羽飞2;
    const bool isManor = chapter->f_questtype == QuestType::侠客_白羽飞4;
    const int advised = advisedPower(chapter->f_detail);
    const bool isReady = isLair                        ? partyPower() >= advised * 7 / 5
                         : isManor                     ? partyPower() >= advised
                         : isAloneAgainstTwo(*chapter) ? heroPowerInHand() >= aloneAgainstTwoNeeds(advised)
                                                       : std::max(partyPower(), hero()->f_gongli) >= advised * 4 / 5;
    if (!isReady && chapter->f_qixian > (isManor ? manorYearsToTry : 1))
        return false;
    return diary.isNew("chapter " + chapter->f_name) && visit(giver, {});
}

} // namespace liunian::bot
