/*
 * Shows the conditions for inventing an art, the draft of one, or the finished art, depending on
 * two things: m_kind is set while drafting, and ZiChuang::record() exists once the art does.
 * createWugong() checks the gates and starts a conversation, whose answer reaches selectBingQi()
 * through the handlers and begins the draft. confirmZiChuang() hands kind, points and name to
 * ZiChuang and ends the draft. From then on gaiLiang(), suoding() and yiWang() work on the stored
 * record. The invokable methods check the state themselves, so a call at the wrong moment does
 * nothing.
 */
#include "screens/martial/BiGuanPage.h"

#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "martial/art_display.h"
#include "martial/art_training.h"
#include "persistence/DB.h"
#include "screens/martial/WuGongPage.h"
#include "shell/GamePage.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"

#include <numeric>

namespace liunian {
namespace {

// By BingQiType.
const QStringList kindWords{"拳掌", "刀法", "剑法", "枪法", "棍法", "暗器"};
// Shares its index with kindWords, so both lists must keep the enum's order. Index 2 is 剑法 and
// "jian", which draft() turns into Texture/item/wg_jian01.
const QStringList kindPictures{"quan", "dao", "jian", "qiang", "gun", "anqi"};

// The test is a function, not a stored result, so conditions() and createWugong() each see the
// hero's state at the time they ask. The text labels the condition on the page, and the refusal is
// posted when it stops the hero.
struct Condition {
    bool (*isMet)();
    const char* text;
    const char* refusal;
};

// The order counts: createWugong() stops at the first gate not met, so a hero short of both action
// points and mastery is told only about the action points.
constexpr Condition gates[]{
    {ZiChuang::hasActionPoints, "耗费三点行动力", "行动力不足"},
    {ZiChuang::hasMasteredWeapon, "任一兵器精通达到 100", "武器精通未达到最大值"},
    {ZiChuang::hasRoomForArt, "武功数量未满", "武功数量已到达上限"},
};

QString GetRareColor(WuGongRare rare)
{
    // Indexed by the grade's number, with the first two grades sharing one grey. A new grade at
    // the end of the enum needs a colour here, or the lookup runs past the array.
    constexpr const char* colours[]{"#909090", "#909090", "#78AA74", "#6796BB", "#9771BE", "#BD9B35"};
    return colours[int(rare)];
}

void askForKind()
{
    // The four weapon masteries go along as variables of the conversation. Nothing on the page
    // changes here, so a draft already begun stays as it is until an answer arrives.
    GameDialogue::StartConversation(nullptr, {"BiGuan",
                                              {{"ischuangzao", true},
                                               {"f_quanzhang", hero()->f_quanzhang},
                                               {"f_daojian", hero()->f_daojian},
                                               {"f_qiangbang", hero()->f_qiangbang},
                                               {"f_anqi", hero()->f_anqi}}});
}

void yiWangZiChuang()
{
    // The forgetting comes first, so that both screens are redrawn from the state it leaves
    // behind.
    ZiChuang::yiWangZiChuang();
    refreshScreen<WuGongPage>();
    refreshScreen<BiGuanPage>();
}

// The handlers are known by these strings, so renaming one here alone cuts its function off from
// whatever calls it by name.
const Handlers handlers{{"ziChuangWuGong", BiGuanPage::selectBingQi}, {"yiWangZiChuang", yiWangZiChuang}};

const bool isBuiltAhead = GamePage::buildAhead<BiGuanPage>();

} // namespace

void GamePage::ShowBiGuan()
{
    open<BiGuanPage>();
}

BiGuanPage::BiGuanPage()
{
    // Puts the current name in the field when an art already exists. toPlainText() undoes the rich
    // text form, because the name is stored through literal() and would gain another layer with
    // each improvement.
    if (isImproving())
        m_name = toPlainText(ZiChuang::art()->f_chnname);
}

void BiGuanPage::selectBingQi(const QString& wugongtype)
{
    BiGuanPage* page = findScreen<BiGuanPage>();
    if (!page || page->isImproving())
        return;
    // An unknown word gives -1 from indexOf(), which is raised to 0 and so becomes 拳掌. An answer
    // given during a draft replaces its kind, points and name.
    page->m_kind = BingQiType(std::max<qsizetype>(kindWords.indexOf(wugongtype), 0));
    page->m_points = ZiChuang::randomPoints();
    // Has to follow the setting of m_kind, since it acts only while drafting or improving. It also
    // does the refresh, by way of typeName().
    page->randomWuGongName();
}

QVariantList BiGuanPage::conditions() const
{
    return listOf(gates, [](const Condition& gate) {
        return QVariantMap{{"text", gate.text}, {"isMet", gate.isMet()}};
    });
}

QVariantMap BiGuanPage::draft() const
{
    if (!m_kind)
        return {};
    return {{"kind", kindWords[int(*m_kind)]},
            {"picture", "Texture/item/wg_" + kindPictures[int(*m_kind)] + "01"},
            {"points", QVariantList(m_points.begin(), m_points.end())},
            {"free", QString("可用点数：%1").arg(freePoints())}};
}

QVariantMap BiGuanPage::invention() const
{
    const Row<M_GWuGong> art = ZiChuang::art();
    if (!art)
        return {};
    const Row<M_ZiChuangWuGong> record = ZiChuang::record();
    // The power and the effect are read at the top level of the art, not at the level the hero has
    // reached.
    const Row<M_GWuGongDetail> level = artLevel(art->f_name, topArtLevel);
    const Row<M_GLianSuo> style = chainOf(art->f_liansuo_fg1);
    const QStringList facts{"武功品阶：" + colored(enumName(art->f_rare), GetRareColor(art->f_rare)),
                            "武功类型：" + GetWuGongType(art->f_type), QString("招式威力：%1").arg(level->f_weili),
                            QString("消耗真气：%1").arg(art->f_cost),
                            QString("改良空间：%1").arg(record->f_gailiangkongjian)};
    // The locks stand in the order that suoding() counts them. The cost becomes an empty string
    // once f_gailiangkongjian is down to 0.
    return {{"art", describeArt(*art)},
            {"facts", facts},
            {"style", "风格：" + style->f_chnname},
            {"stylePicture", chainPicture(*style)},
            {"area", "攻击范围：" + M_AttackArea::GetEntity(art->f_attackareaname)->f_desc},
            {"effect", describeState(art->f_buff1, level->f_b1value)},
            {"locks", QVariantList{record->f_fenggelock, record->f_arealock, record->f_bufflock}},
            {"experience", hero()->f_wxexp},
            {"cost", record->f_gailiangkongjian > 0 ? experienceNeeded(ZiChuang::GetGaiLiangExp(art->f_rare)) : ""},
            {"canImprove", ZiChuang::canImprove()}};
}

void BiGuanPage::createWugong()
{
    if (isClosed() || isCreating() || isImproving())
        return;
    for (const Condition& gate : gates) {
        if (!gate.isMet())
            return GameResult::Post(gate.refusal, ResultType::BAD);
    }
    askForKind();
}

void BiGuanPage::changgeBingQi()
{
    if (!isClosed() && isCreating())
        askForKind();
}

int BiGuanPage::freePoints() const
{
    // Worked out from the pools each time instead of being stored, so it can't drift from them.
    return ZiChuang::totalPoints - std::accumulate(m_points.begin(), m_points.end(), 0);
}

void BiGuanPage::movePoints(int pool, int add)
{
    if (!isCreating() || !isIndexOf(pool, m_points))
        return;
    // A pool stays between 0 and maxPointsInPool. A step beyond either end is ignored without a
    // message, unlike a lack of free points, which is reported.
    const int moved = m_points[pool] + add;
    if (moved < 0 || moved > ZiChuang::maxPointsInPool)
        return;
    if (add > freePoints())
        return GameResult::Post("没有可分配的点数了。", ResultType::NORMAL);
    m_points[pool] = moved;
    refresh();
}

void BiGuanPage::typeName(const QString& typed)
{
    m_name = typed;
    refresh();
}

void BiGuanPage::randomWuGongName()
{
    // Without a draft the kind comes from the finished art, and the check above makes sure that
    // one of the two is there.
    if (isCreating() || isImproving())
        typeName(ZiChuang::randomName(m_kind ? *m_kind : ZiChuang::art()->f_type));
}

bool BiGuanPage::acceptsName() const
{
    const bool isFit = ZiChuang::isFitName(m_name);
    if (!isFit)
        GameResult::Post("这个名字不合礼数，请换一个。", ResultType::BAD);
    return isFit;
}

void BiGuanPage::confirmZiChuang()
{
    if (isClosed() || !isCreating() || !acceptsName())
        return;
    // Points can't be left over: the draft stays open until the pools add up to totalPoints.
    if (freePoints() > 0)
        return GameResult::Post("你还有随机点数没有分配完。", ResultType::BAD);

    // The exchange takes the kind out and empties m_kind in one step, which ends the draft. The
    // optional surely holds a value here, because isCreating() was checked above.
    ZiChuang::ziChuangWuGong(*std::exchange(m_kind, std::nullopt), m_points, literal(m_name));
    GameResult::Post("成功自创出了「" + literal(m_name) + "」", ResultType::GOOD);
    refresh();
}

void BiGuanPage::gaiLiang()
{
    if (isClosed() || !ZiChuang::canImprove() || !acceptsName())
        return;
    // Typing changes only m_name, so a new name for a finished art is handed over here, together
    // with the improvement.
    ZiChuang::gaiLiang(literal(m_name));
    refresh();
}

void BiGuanPage::suoding(int i)
{
    // Turns the index into a field of the record. The order must match "locks" in invention(), or
    // a tap would switch a different lock from the one shown.
    constexpr std::array locks{&M_ZiChuangWuGong::f_fenggelock, &M_ZiChuangWuGong::f_arealock,
                               &M_ZiChuangWuGong::f_bufflock};
    if (isClosed() || !isImproving() || !isIndexOf(i, locks))
        return;
    // A reference into the record itself, so the flip changes the stored row and the save that
    // follows includes it. isImproving() above guarantees that there is a record to dereference.
    bool& isLocked = (*ZiChuang::record()).*locks[i];
    isLocked = !isLocked;
    DB::Save();
    refresh();
}

void BiGuanPage::yiWang()
{
    // Only asks. The refresh is left to yiWangZiChuang() above, which runs once the forgetting is
    // carried out.
    if (!isClosed() && isImproving())
        ZiChuang::askToForget();
}

} // namespace liunian
