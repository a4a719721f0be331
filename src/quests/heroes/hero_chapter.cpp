/*
 * Holds the common ground of story chapters: which keys a chapter answers, how its row is made,
 * how its term runs and how the story closes. createChapter fills the row and saves it, NextYear
 * lowers its term, and clear marks it finished before opening the last window. The free functions
 * below work on the hero directly and need no chapter. Changes to the hero or the row are followed
 * by HeroChanged, except in NextYear and giveForged.
 */
#include "quests/heroes/hero_chapter.h"

#include "encounters/cast.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "frame/life_windows.h"
#include "frame/notice.h"
#include "life/GongLi.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

const Quest::Keys& HeroChapter::keys() const
{
    // Built on the first call and not in a constructor, where the virtual storyKeys and
    // chapterKeys would not yet reach the derived chapter.
    if (!m_keys)
        m_keys.emplace(storyKeys(), chapterKeys());
    return *m_keys;
}

const Quest::Keys& HeroChapter::storyKeys() const
{
    // Static because the caller receives a reference, which must outlive this call.
    static const Keys none;
    return none;
}

const Quest::Keys& HeroChapter::chapterKeys() const
{
    static const Keys none;
    return none;
}

KindScript HeroChapter::script() const
{
    KindScript script = StepQuest::script();
    script.setByShape << firstStep;
    return script;
}

bool HeroChapter::NextYear()
{
    // Nothing stops the count at zero: a term of 1 goes to 0 and then to -1.
    renwu()->f_qixian -= 1;
    return false;
}

Row<M_RenWu> HeroChapter::createChapter(QuestType type, const QString& title, int years, const QString& task, int power,
                                        const Row<M_Npc>& giver, const QString& termMessage)
{
    const Row<M_RenWu> row = createRow(type, MissionType::主线任务, title, giver, years);
    row->f_qixian = years; // Also none or fewer: the term's message then comes at the next year's end.
    row->f_detail = task + "（推荐功力<color=#A0373A>" + QString::number(power) + "</color>。）";
    row->f_missiontarget = termMessage;
    row->f_rewardtype = RewardType::物品;
    row->f_rewardvalue = 1;
    row->f_step = ConversationStep::kept(firstStep);
    row->f_isnew = true;
    // Lifts a negative value to 0 and leaves others alone: -1 becomes 0, while 3 stays 3.
    hero()->f_zhuxian_point = std::max(hero()->f_zhuxian_point, 0);
    DB::Save();
    HeroChanged();
    return row;
}

void HeroChapter::clear()
{
    // Both flags are set and saved before the window opens, so the stored row already counts as
    // finished while the window is up.
    renwu()->f_isfinish = true;
    renwu()->f_valid = false;
    DB::Save();
    HeroChanged();
    showLifeWindow(LifeWindow::StoryCleared);
}

int yearsUntilAge(int age)
{
    // At 18, asking for 20 gives 2; at 20, asking for 18 gives -2, which createChapter accepts as
    // a term.
    return age - hero()->f_old;
}

QString marked(const QString& text)
{
    return "<color=#A0373A>" + text + "</color>";
}

QString markedPlace(const char* area)
{
    return marked(placeAndDistrict(M_Area::GetEntity(QString(area))));
}

Row<M_JSWugong> heroArt(const M_GWuGong& art)
{
    const Row<M_JSWugong> known = M_JSWugong::FindEntity(
        [&](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == art.f_name; });
    return known ? known : addKnownArt(heroKey, art, 0);
}

void teachArt(const QString& art, int maxLevel, int cultivation, int experience)
{
    // An unknown art returns here, before the hero or the result list is touched.
    const Row<M_GWuGong> model = M_GWuGong::GetEntity(art);
    if (!model)
        return;
    const Row<M_JSWugong> known = heroArt(*model);
    known->f_maxlv = maxLevel;
    // Cultivation stops at 100: 95 with a gift of 10 ends at 100.
    hero()->f_wuxuexiuwei = std::min(hero()->f_wuxuexiuwei + cultivation, 100);
    GameResult::Begin();
    GameResult::Append("学会了「" + model->f_chnname + "」", ResultType::GOOD);
    GameResult::Append("武学修为 +" + QString::number(cultivation), ResultType::GOOD);
    if (experience > 0) {
        hero()->f_wxexp += experience;
        GameResult::Append("武学经验 +" + QString::number(experience), ResultType::GOOD);
    }
    // Counted last, once the cap, cultivation and experience all have their new values.
    GongLi::Count(hero());
    HeroChanged();
}

Row<M_XingNang> giveForged(const QString& recipe)
{
    const Row<M_PeiFang> peiFang = M_PeiFang::GetEntity(recipe);
    if (!peiFang)
        return nullptr;
    const Row<M_XingNang> piece = CreateZhuangBei(peiFang, ShengChanResultType::大成功);
    piece->f_juesename = heroKey;
    piece->f_isnew = true;
    piece->f_redpoint = true;
    GameResult::Begin();
    // The name shown is that of the item the recipe produces, not of the recipe itself.
    GameResult::Append("获得了「" + M_GItem::GetEntity(peiFang->f_chanwuname)->f_chnname + "」", ResultType::GOOD);
    return piece;
}

} // namespace liunian
