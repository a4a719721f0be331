/*
 * Invents, improves and gives up the hero's own art, whose rows are tied together by the fixed
 * name m_zuChuangName. The quality in the record drives the rest in a set order: countRare() turns
 * it into a grade, the draws choose by that grade, and countWeili() derives the power from
 * quality, grade and drawn state. ziChuangWuGong() and gaiLiang() both follow this order and then
 * save. Neither repeats tests such as hasActionPoints() or canImprove(), so a caller must ask
 * those first.
 */
#include "martial/self_made_art.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/GongLi.h"
#include "life/characters.h"
#include "life/hero.h"
#include "martial/art_training.h"
#include "martial/self_made_draws.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "persistence/zb_check.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian::ZiChuang {
namespace {

// The least gain in quality from one improvement.
constexpr float m_gailiangP = 4;

bool isBaiXiang()
{
    return option()->f_zhujue == GameZhuJue::白湘;
}

Rows<M_GWuGongDetail> levelsOf(const M_GWuGong& wuGong)
{
    return M_GWuGongDetail::FindEntities([&](const M_GWuGongDetail& row) { return row.f_wugongname == wuGong.f_name; });
}

// Only the sects that a hero can join lend the art their chain.
std::optional<LianSuo_MP> heroSectChain()
{
    using enum MenPai;
    constexpr std::array joinable{少林寺, 武当派, 丐帮, 逍遥派, 古墓派, 日月神教, 五毒教};
    const MenPai sect = hero()->f_menpai;
    // The two enums are matched by the member's name. An empty result lets draftArt() keep the
    // chain of the template.
    return std::ranges::count(joinable, sect) > 0 ? parseEnum<LianSuo_MP>(enumName(sect)) : std::nullopt;
}

Row<M_GWuGong> draftArt(BingQiType kind, const QString& name, Random& random)
{
    // Works on a duplicate, so that the template keeps its own values. What is not set here, such
    // as the attack area, stays as the template has it; its grade and first state last only until
    // countRare() and randomBuff() replace them.
    Row<M_GWuGong> draft = randomTemplate(kind, random).Duplicate();
    draft->f_name = m_zuChuangName;
    draft->f_chnname = name;
    draft->f_huodefangfa = "自创武功";
    draft->f_iszichuang = true;
    draft->f_liansuo_mp = heroSectChain().value_or(draft->f_liansuo_mp);
    draft->f_liansuo_fg1 = randomFengGe(random);
    draft->f_liansuo_fg2 = LianSuo_FG::无;
    draft->f_buff2 = BuffType::NO;
    draft->f_bufftarget2 = BuffTarget::Target;
    return draft;
}

Row<M_ZiChuangWuGong> draftRecord(Random& random)
{
    Row<M_ZiChuangWuGong> quality = M_ZiChuangWuGong::NewEntity();
    quality->f_name = ID::create();
    quality->f_wugongname = m_zuChuangName;
    const float potential = random.real(80, 100);
    quality->f_percent = random.real(20, 40);
    // The number of improvements left: from 30 with a potential of 90 there are 15. As each adds 4
    // to 5, the quality can end above the potential.
    quality->f_gailiangkongjian = roundToInt((potential - quality->f_percent) / m_gailiangP);
    return quality;
}

void report(const QString& line)
{
    GameResult::Append(line, ResultType::GOOD);
}

void redrawUnlocked(const M_ZiChuangWuGong& quality, M_GWuGong& wuGong, Random& random)
{
    if (!quality.f_fenggelock) {
        const LianSuo_FG style = randomFengGe(random);
        if (std::exchange(wuGong.f_liansuo_fg1, style) != style)
            report("风格了发生变化");
        // The known art holds its own copy of the style, and chains are counted from that copy, so
        // both must change together.
        heroArt(wuGong.f_name)->f_liansuo_fg1 = style;
    }
    if (!quality.f_arealock && randomAttackArea(wuGong, random))
        report("攻击范围了发生变化");
    if (!quality.f_bufflock && randomBuff(wuGong, random))
        report("特殊效果了发生变化");
}

} // namespace

Row<M_ZiChuangWuGong> record()
{
    return M_ZiChuangWuGong::GetEntity(0);
}

Row<M_GWuGong> art()
{
    return record() ? M_GWuGong::GetEntity(record()->f_wugongname) : nullptr;
}

bool hasActionPoints()
{
    return hero()->f_xingdongli >= actionPointCost;
}

bool hasMasteredWeapon()
{
    return std::max({hero()->f_quanzhang, hero()->f_daojian, hero()->f_qiangbang, hero()->f_anqi}) > 99;
}

bool hasRoomForArt()
{
    return std::ssize(heroArts()) < hero()->f_maxwugongqty;
}

Points randomPoints()
{
    Points points{};
    for (int dealt = 0; dealt < totalPoints; ++dealt) {
        // A pool gets as many lots as it has points, but at least one, and none once it is full:
        // pools of 10, 3, 1 and 0 get 0, 3, 1 and 1. Two pools can be full only when all 20 points
        // are dealt, so there is always a lot to pick.
        std::vector<size_t> lots;
        for (size_t pool = 0; pool < points.size(); ++pool) {
            if (points[pool] < maxPointsInPool)
                lots.insert(lots.end(), std::max(points[pool], 1), pool);
        }
        ++points[pick(lots)];
    }
    return points;
}

QString randomName(BingQiType kind)
{
    QString name;
    // One table holds the words for all three places, so they are told apart by the name of their
    // type. Each place needs at least one word.
    for (const QString& place : {QStringLiteral("前缀"), QStringLiteral("后缀"), enumName(kind)}) {
        const auto words =
            M_GWuGongName::FindEntities([&](const M_GWuGongName& word) { return enumName(word.f_type) == place; });
        name += pick(words)->f_name;
    }
    return name;
}

bool isFitName(const QString& typed)
{
    return typed.size() >= 2 && typed.size() <= 6 && !zb_check::isBan(typed);
}

void ziChuangWuGong(BingQiType kind, const Points& points, const QString& name)
{
    // A second art would share the fixed name, so nothing is spent or made while one exists.
    if (record())
        return;
    hero()->f_xingdongli -= actionPointCost;

    // A generator of its own, so that the rest of the game's luck does not follow from the points.
    Random random(points[0] + 11 * points[1] + 111 * points[2] + 1111 * points[3] + 11111 * (int(kind) + 1));
    // Each draw moves the generator on, so changing the order of the calls that take it would give
    // another art for the same points.
    const Row<M_GWuGong> wuGong = draftArt(kind, name, random);
    const Row<M_ZiChuangWuGong> quality = draftRecord(random);
    // These rows must exist before countWeili(), which fills in those it finds and creates none.
    for (int lv = 0; lv <= topArtLevel; ++lv) {
        const Row<M_GWuGongDetail> level = M_GWuGongDetail::NewEntity();
        level->f_name = ID::create();
        level->f_wugongname = m_zuChuangName;
        level->f_lv = lv;
    }
    countRare(*quality, *wuGong);
    randomBuff(*wuGong, random);
    countWeili(*quality, *wuGong);
    addKnownArt(heroKey, *wuGong, topArtLevel);

    HeroChanged();
    DB::Save();
}

int GetGaiLiangExp(WuGongRare rare)
{
    // Indexed by the grade's value, which must lie between 0 and 5. Where the price is 940, 白湘
    // pays 376.
    constexpr int costs[]{0, 540, 940, 1740, 3200, 4900};
    const int cost = costs[int(rare)];
    return isBaiXiang() ? roundToInt(float(cost) / 2.5f) : cost;
}

bool canImprove()
{
    return record() && record()->f_gailiangkongjian > 0 && hero()->f_wxexp >= GetGaiLiangExp(art()->f_rare);
}

void gaiLiang(const QString& name)
{
    M_ZiChuangWuGong& quality = *record();
    M_GWuGong& wuGong = *art();
    GameResult::Post("“" + name + "”已成功改良", ResultType::GOOD);
    // Charged before countRare(), so an improvement that raises the grade still costs the price of
    // the old one.
    hero()->f_wxexp -= GetGaiLiangExp(wuGong.f_rare);
    wuGong.f_chnname = name;

    // Seeded by chance, unlike the invention, so an improvement does not follow from the points.
    Random random(randomInt(0, std::numeric_limits<int>::max()));
    quality.f_percent += m_gailiangP * random.real(1, 1.25f);
    quality.f_gailiangkongjian -= 1;
    if (countRare(quality, wuGong))
        report("武功已升级为" + enumName(wuGong.f_rare));
    redrawUnlocked(quality, wuGong, random);
    countWeili(quality, wuGong);
    report("招式威力了发生变化");

    GongLi::Count(hero());
    HeroChanged();
    DB::Save();
}

bool countRare(const M_ZiChuangWuGong& quality, M_GWuGong& wuGong)
{
    // The quality may pass 100, where it still belongs to the highest range.
    const auto range = M_GZiChuangWeiLi::FindEntity([&](const M_GZiChuangWeiLi& row) {
        // A range includes its lower bound and excludes its upper one. The limit of 95 keeps the
        // highest range in reach: a quality of 104 is compared as 95, which is below an upper
        // bound of 100.
        return row.f_bingqitype == wuGong.f_type && row.f_percentmin <= quality.f_percent &&
               row.f_percentmax > std::min(quality.f_percent, 95.0f);
    });
    wuGong.f_cost = range->f_cost;
    return std::exchange(wuGong.f_rare, range->f_rare) != range->f_rare;
}

void countWeili(const M_ZiChuangWuGong& quality, const M_GWuGong& wuGong)
{
    const auto range = M_GZiChuangWeiLi::FindEntity(
        [&](const M_GZiChuangWeiLi& row) { return row.f_bingqitype == wuGong.f_type && row.f_rare == wuGong.f_rare; });
    // Sorted from the highest grade down, so the front row is the best one that the art's own
    // grade allows.
    const auto states = M_GZiChuangBuff::FindEntities(
        [&](const M_GZiChuangBuff& row) { return row.f_bufftype == wuGong.f_buff1 && row.f_rare <= wuGong.f_rare; },
        [](const M_GZiChuangBuff& a, const M_GZiChuangBuff& b) { return a.f_rare > b.f_rare; });

    // Power rises in a straight line across the range: with qualities 40 to 60 and powers 1 to 2,
    // a quality of 50 gives 1.5, and a share of 0.8 makes that 1.2. Nothing is clamped, so a
    // quality past the upper bound goes on adding power.
    const float plain = range->f_weilimin + (range->f_weilimax - range->f_weilimin) *
                                                (quality.f_percent - range->f_percentmin) /
                                                (range->f_percentmax - range->f_percentmin);
    const float share = states.empty() ? 1 : states.front()->f_percent;
    for (const Row<M_GWuGongDetail>& level : levelsOf(wuGong)) {
        level->f_weili = float(roundToInt(plain * share * 100)) / 100;
        level->f_b1value = states.empty() ? 0 : states.front()->f_value;
    }
}

void askToForget()
{
    if (isBaiXiang())
        GameResult::Post("不能遗忘此武功", ResultType::NORMAL);
    else
        openConversation(nullptr, {"BiGuan", {{"ischuangzao", false}}});
}

void yiWangZiChuang()
{
    const Row<M_GWuGong> wuGong = art();
    if (!wuGong)
        return;
    // The known art and the level rows are found by the name in wuGong, so they go before it.
    // Nothing is saved or announced here.
    heroArt(wuGong->f_name).Delete();
    for (const Row<M_GWuGongDetail>& level : levelsOf(*wuGong))
        level.Delete();
    wuGong.Delete();
    record().Delete();
}

} // namespace liunian::ZiChuang
