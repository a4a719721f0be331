// What the game takes for granted of the arts themselves: catalogue, levels, shapes, chains and the self-made tables.
#include "persistence/zb_check.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tools/checks/Checker.h"

#include <array>
#include <limits>
#include <tuple>

namespace liunian {
namespace {

// Levels run from 0 to 9, so a full set has ten rows, one more than this number.
constexpr int topLevel = 9;

// The dividing line of these checks: inner arts are judged by their passives and f_hp, all others
// by their states, shape and f_weili.
bool isInner(const M_GWuGong& art)
{
    return art.f_type == BingQiType::内功;
}

std::vector<BingQiType> weaponKinds()
{
    std::vector<BingQiType> kinds = enumMembers<BingQiType>();
    std::erase(kinds, BingQiType::内功);
    return kinds;
}

// Null when the table has no such row. referenceValues reports the gap, so checkLevel can pass
// over it in silence.
Row<M_GWeiLi> referenceRow(WuGongRare grade, int level)
{
    return M_GWeiLi::FindEntity([&](const M_GWeiLi& row) { return row.f_rare == grade && row.f_lv == level; });
}

// A bane of more layers would turn its factor to zero or below.
int mostLayers(BuffType state)
{
    // States without a case, an empty slot among them, get the largest int, so callers can compare
    // without asking first whether a limit exists.
    switch (state) {
    case BuffType::缚足: return 4;
    case BuffType::内伤:
    case BuffType::脱臼:
    case BuffType::目盲:
    case BuffType::寒气: return 9;
    default: return std::numeric_limits<int>::max();
    }
}

// Rests on the order of the enum: everything up to 聚气 is a boon and everything after it a bane. A
// boon added behind 聚气 would be taken for a bane.
BuffTarget receiverOf(BuffType state)
{
    return state <= BuffType::聚气 ? BuffTarget::Self : BuffTarget::Target;
}

// Puts the three columns in slot order, so that one index reaches a state together with its
// receiver or its strength.
std::array<BuffType, 3> statesOf(const M_GWuGong& art)
{
    return {art.f_buff1, art.f_buff2, art.f_buff3};
}

// Rows of these two grades serve as patterns for self-made arts. The same test decides which rows
// may not have a third state and whether a weapon has a pattern at all, so both uses change
// together.
bool isSelfMadeTemplate(const M_GWuGong& art)
{
    return !isInner(art) && (art.f_rare == WuGongRare::进阶 || art.f_rare == WuGongRare::上乘);
}

// Holds for weapon arts only; the catalogue check does not call it for inner arts.
void checkMove(Checker& check, const M_GWuGong& art)
{
    check.refers<M_AttackArea>(art, "attackareaname", art.f_attackareaname);
    check.expect(art.f_slashfx != SlashFXType::NO, art, "slashfx", "a move needs an effect");
    check.expect(art.f_hitfx != FXType::NO, art, "hitfx", "a move needs an effect");
    check.expect(art.f_jiange > 0, art, "jiange", "a move must take time");
    check.expect(art.f_mingzhong > 0, art, "mingzhong", "the move can never hit");

    const std::array states = statesOf(art);
    const std::array receivers{art.f_bufftarget1, art.f_bufftarget2, art.f_bufftarget3};
    for (size_t slot = 0; slot < states.size(); ++slot) {
        // An empty slot has no receiver to compare, and receiverOf would sort it in with the
        // states.
        if (states[slot] == BuffType::NO)
            continue;
        const QString number = QString::number(slot + 1);
        // Slots must be filled from the front. With slots 1 and 3 set and 2 empty, the third is
        // reported because the one before it is empty.
        check.expect(slot == 0 || states[slot - 1] != BuffType::NO, art, "buff" + number, "follows an empty slot");
        check.expect(receivers[slot] == receiverOf(states[slot]), art, "bufftarget" + number,
                     "boons go to the user and banes to the target");
    }
    check.expect(!isSelfMadeTemplate(art) || art.f_buff3 == BuffType::NO, art, "buff3",
                 "a self-made copy would keep this state at strength 0");

    // A missing shape is already reported by the reference check above, so a null row passes here
    // instead of being reported twice.
    const Row<M_AttackArea> shape = M_AttackArea::GetEntity(art.f_attackareaname);
    check.expect(!shape || art.f_rare != WuGongRare::基础 || shape->f_type == AttackAreaType::Squald, art,
                 "attackareaname", "chain passives resize the lowest grade's shapes as sectors");
}

const ContentCheck catalogue([](Checker& check) {
    check.namesAreUnique<M_GWuGong>();
    check.hasRows<M_GWuGong>({"一炁化三清", "降龙十八掌", "九阴真经", "小无相功",   "神刀斩",   "吸星大法",
                              "独孤九剑",   "铁帚功",     "莲花落",   "韦陀棍",     "擒龙功",   "太祖长棍",
                              "少林长拳",   "大力金刚手", "混元功",   "日月剑法",   "希夷剑",   "连环三仙剑",
                              "狂风刀法",   "灵犀指法",   "紫霞神功", "美女拳",     "玉女功",   "玉箫剑法",
                              "天龙剑法",   "金雁功",     "血杀刀",   "虎爪绝户手", "金蛇剑法", "霸王十三式",
                              "打狗棍法",   "弹指神通",   "易筋经"});
    check.expect(!M_GWuGong::GetEntity("自创武功"), "the key 自创武功 is kept for the art made in play");
    if (const Row<M_GWuGong> art = M_GWuGong::GetEntity("一炁化三清"))
        check.expect(art->f_type == BingQiType::剑, *art, "type", "a preset hero's sword art is copied from this row");

    for (const Row<M_GWuGong>& art : M_GWuGong::FindEntities()) {
        check.expect(!art->f_chnname.isEmpty(), *art, "chnname", "empty");
        check.expect(!art->f_huodefangfa.isEmpty(), *art, "huodefangfa", "empty");
        check.expect(art->f_liansuo_mp != LianSuo_MP::无, *art, "liansuo_mp", "every art has a sect chain");
        check.expect(art->f_liansuo_fg1 != LianSuo_FG::无, *art, "liansuo_fg1", "every art has a style");
        // An art of one style leaves the second at 无. That passes, because the first may not be 无.
        check.expect(art->f_liansuo_fg1 != art->f_liansuo_fg2, *art, "liansuo_fg2", "the style would count twice");
        if (!isInner(*art))
            checkMove(check, *art);
    }

    // Each weapon needs two things for self-made arts: a pattern of the middle grades, and an art
    // of 绝门 or above to lend its shape.
    for (const BingQiType kind : weaponKinds()) {
        const auto hasArt = [kind](auto fits) {
            return bool(M_GWuGong::FindEntity([&](const M_GWuGong& art) { return art.f_type == kind && fits(art); }));
        };
        check.expect(hasArt(isSelfMadeTemplate), "no template for a self-made art of kind " + enumName(kind));
        check.expect(hasArt([](const M_GWuGong& art) { return art.f_rare >= WuGongRare::绝门; }),
                     "no shape for a high-grade self-made art of kind " + enumName(kind));
    }
});

// `below` is the row one level down, or the row itself at level 0. There every comparison is of a
// value with itself and holds, so the first level needs no case of its own.
void checkLevel(Checker& check, const M_GWuGong& art, const M_GWuGongDetail& level, const M_GWuGongDetail& below)
{
    // The last level leads to no further one, so its experience may be zero.
    check.expect(level.f_lv == topLevel || level.f_maxexp > 0, level, "maxexp", "practice would be free");
    check.expect(level.f_weili >= below.f_weili, level, "weili", "falls");
    check.expect(level.f_hp >= below.f_hp, level, "hp", "falls");
    check.expect(level.f_zhenqiup >= below.f_zhenqiup, level, "zhenqiup", "falls");

    const std::array states = statesOf(art);
    const std::array passives{art.f_beidong1, art.f_beidong2, art.f_beidong3};
    const std::array strengths{level.f_b1value, level.f_b2value, level.f_b3value};
    const std::array strengthsBelow{below.f_b1value, below.f_b2value, below.f_b3value};
    // The three strength columns serve both sorts of art: for an inner art they belong to its
    // passives, for a move to its states.
    for (size_t slot = 0; slot < strengths.size(); ++slot) {
        const QString column = QString("b%1value").arg(slot + 1);
        // A slot in use must have a strength above zero at every level, level 0 included. An
        // unused one may stay at zero, which the other tests accept.
        const bool isSet = isInner(art) ? passives[slot] != BeiDongType::NO : states[slot] != BuffType::NO;
        check.expect(!isSet || strengths[slot] > 0, level, column, "the effect has no strength");
        check.expect(strengths[slot] >= strengthsBelow[slot], level, column, "falls");
        // For 寒气 a strength of 9 passes and 10 does not; for 缚足 the last that passes is 4.
        check.expect(strengths[slot] <= mostLayers(states[slot]), level, column, "too many layers for this bane");
    }

    // The rating credits the grade's figures, so an art far from them would make the rating lie. Slow weapons
    // carry a flat lead on top.
    if (const Row<M_GWeiLi> reference = referenceRow(art.f_rare, level.f_lv)) {
        // An inner art may lie a quarter to either side: for a reference of 400, from 300 to 500.
        // A move may lie between half and one and a half times the reference, with 70 more at the
        // top: for 200, from 100 to 370.
        if (isInner(art))
            check.expect(std::abs(level.f_hp - reference->f_hp) <= reference->f_hp / 4, level, "hp",
                         "far from its grade");
        else
            check.expect(level.f_weili >= reference->f_weili * 0.5f && level.f_weili <= reference->f_weili * 1.5f + 70,
                         level, "weili", "far from its grade");
    }
}

const ContentCheck levels([](Checker& check) {
    // Looks for level rows whose art is gone. The loop below starts from the arts and would never
    // meet them.
    for (const Row<M_GWuGongDetail>& level : M_GWuGongDetail::FindEntities())
        check.refers<M_GWuGong>(*level, "wugongname", level->f_wugongname);

    for (const Row<M_GWuGong>& art : M_GWuGong::FindEntities()) {
        const Rows<M_GWuGongDetail> rows = M_GWuGongDetail::FindEntities(
            [&](const M_GWuGongDetail& level) { return level.f_wugongname == art->f_name; },
            [](const M_GWuGongDetail& a, const M_GWuGongDetail& b) { return a.f_lv < b.f_lv; });
        // The loop runs even when this fails and goes by the rows that exist, so a short set still
        // has each row checked.
        check.expect(rows.size() == topLevel + 1, *art, "name", "needs ten level rows");
        for (int level = 0; level < std::ssize(rows); ++level) {
            // After sorting, place and level must agree. If level 3 stands twice, the second one
            // lies at index 4 and is reported, and so is each later row that is moved out of
            // place.
            check.expect(rows[level]->f_lv == level, *rows[level], "lv", "levels run from 0 without gaps");
            checkLevel(check, *art, *rows[level], *rows[std::max(level - 1, 0)]);
        }
    }
});

const ContentCheck referenceValues([](Checker& check) {
    for (const WuGongRare grade : enumMembers<WuGongRare>()) {
        // The last row found, null until there is one. A missing level leaves it as it is, so
        // without level 3 the row of level 4 is compared with level 2.
        Row<M_GWeiLi> below;
        for (int level = 0; level <= topLevel; ++level) {
            const Row<M_GWeiLi> row = referenceRow(grade, level);
            check.expect(bool(row), QString("M_GWeiLi has no level %1 of %2").arg(level).arg(enumName(grade)));
            if (!row)
                continue;
            // The first row only has to be above zero; each later one must be strictly above the
            // row before, so equal figures fail.
            check.expect(row->f_avgweili > (below ? below->f_avgweili : 0), *row, "avgweili", "must rise");
            check.expect(!below || row->f_npcshuxing > below->f_npcshuxing, *row, "npcshuxing", "must rise");
            below = row;
        }
    }
});

const ContentCheck shapes([](Checker& check) {
    // The drawn outline of a narrower sector has no area, and so hits nobody.
    constexpr int narrowestAngle = 8;

    const QStringList basicShapes{"基础拳掌", "基础刀剑", "基础枪棒", "基础暗器"};
    check.namesAreUnique<M_AttackArea>();
    check.hasRows<M_AttackArea>(basicShapes);
    for (const Row<M_AttackArea>& shape : M_AttackArea::FindEntities()) {
        check.expect(!shape->f_desc.isEmpty(), *shape, "desc", "empty");
        // Rectangles and sectors use different columns. The branch ends with `continue`, so a
        // rectangle is not judged by an angle and radii that it does not use.
        if (shape->f_type == AttackAreaType::Square) {
            // Chain passives resize these shapes as sectors, the same reason for which checkMove
            // asks a sector of the lowest grade.
            check.expect(!basicShapes.contains(shape->f_name), *shape, "type", "a basic shape must be a sector");
            check.expect(shape->f_square_width > 0 && shape->f_square_height > 0, *shape, "square_width", "no area");
            continue;
        }
        check.expect(shape->f_squald_angle >= narrowestAngle && shape->f_squald_angle <= 360, *shape, "squald_angle",
                     "out of range");
        // Equal bounds fail too, since nothing lies between them.
        check.expect(shape->f_squald_min < shape->f_squald_max, *shape, "squald_max", "no area");
    }
});

// `key` is the member name of the chain's sect or style, and `arts` how many arts count for it.
void checkChain(Checker& check, const QString& key, const Rows<M_GLianSuo>& rows, int arts)
{
    check.expect(!rows.empty(), "M_GLianSuo has no chain " + key);
    // The code below takes the first and the last row, which an empty list does not have.
    if (rows.empty())
        return;

    // The first level stands for the whole chain: what the levels share is checked on it, and the
    // others are then compared with it.
    const M_GLianSuo& first = *rows.front();
    // The layout is read from the member's name behind the underscore, one digit for each level. A
    // name such as LT_246 would mean three levels that need 2, 4 and 6 arts. With one digit each,
    // no level can ask for more than 9.
    const QString counts = enumName(first.f_qtytype).section('_', 1);
    const bool isLimit = key == "江湖";
    // Both sides are yes or no, so this fails when only one of them holds.
    check.expect((first.f_qtytype == LianSuoType::LT_1) == isLimit, first, "qtytype", "LT_1 is for 江湖, and only it");
    check.expect(std::ssize(rows) == counts.size(), first, "qtytype", "the chain has another number of levels");
    check.expect(key != "桃花岛" || rows.size() == 2, first, "qtytype", "its bonus knows exactly two levels");
    // A chain whose key is also the name of a passive must carry that passive, and one without a
    // namesake must carry NO.
    check.expect(first.f_beidong == parseEnum<BeiDongType>(key).value_or(BeiDongType::NO), first, "beidong",
                 "not the chain's own passive");
    // The last row is the highest level because the callers sort by level. If there are too few
    // arts for it, that level could never be reached.
    check.expect(rows.back()->f_qty <= arts, *rows.back(), "qty", "there are not that many such arts");
    check.picture(first, "png", "Texture/fengge/" + first.f_png);

    // The columns that must be alike in all levels of a chain. The name is among them, so rows of
    // this table are not unique by name.
    const auto shared = [](const M_GLianSuo& row) {
        return std::tuple(QString(row.f_name), row.f_chnname, row.f_png, row.f_qtytype, row.f_beidong);
    };
    // Stops at the shorter of rows and digits, as a chain of the wrong length is reported above
    // but still checked here.
    for (qsizetype i = 0; i < std::min(qsizetype(rows.size()), counts.size()); ++i) {
        const M_GLianSuo& row = *rows[i];
        // The last level has no next and takes itself, so its f_nextqty must repeat its own count:
        // counts of 2, 4 and 6 need next counts of 4, 6 and 6.
        const M_GLianSuo& next = *rows[std::min(size_t(i) + 1, rows.size() - 1)];
        check.expect(shared(row) == shared(first), row, "name", "differs from the chain's first level");
        check.expect(row.f_lv == i + 1, row, "lv", "levels run from 1 without gaps");
        // The 江湖 chain keeps a count of its own, which its layout name does not give.
        check.expect(isLimit || row.f_qty == counts[i].digitValue(), row, "qty", "does not follow the layout");
        check.expect(row.f_nextqty == next.f_qty, row, "nextqty", "not the next level's count");
        check.expect(!row.f_desc.isEmpty(), row, "desc", "empty");
    }
}

const ContentCheck chains([](Checker& check) {
    // Exactly one of the two columns must be set: a row with both and a row with neither fail
    // alike. The loops below pick rows by one column each, so a row with both would turn up in two
    // chains.
    for (const Row<M_GLianSuo>& row : M_GLianSuo::FindEntities())
        check.expect((row->f_menpai == LianSuo_MP::无) != (row->f_fengge == LianSuo_FG::无), *row, "menpai",
                     "a chain is of one sect or of one style");

    // checkChain depends on this order for the first row, the last row and the numbering.
    const auto byLevel = [](const M_GLianSuo& a, const M_GLianSuo& b) { return a.f_lv < b.f_lv; };
    for (const LianSuo_MP sect : enumMembers<LianSuo_MP>()) {
        if (sect == LianSuo_MP::无)
            continue;
        checkChain(check, enumName(sect),
                   M_GLianSuo::FindEntities([sect](const M_GLianSuo& row) { return row.f_menpai == sect; }, byLevel),
                   M_GWuGong::CountEntities([sect](const M_GWuGong& art) { return art.f_liansuo_mp == sect; }));
    }
    for (const LianSuo_FG style : enumMembers<LianSuo_FG>()) {
        if (style == LianSuo_FG::无)
            continue;
        // An art with two styles counts for both chains, while it counts for one sect only.
        checkChain(check, enumName(style),
                   M_GLianSuo::FindEntities([style](const M_GLianSuo& row) { return row.f_fengge == style; }, byLevel),
                   M_GWuGong::CountEntities([style](const M_GWuGong& art) {
                       return art.f_liansuo_fg1 == style || art.f_liansuo_fg2 == style;
                   }));
    }
});

// A passive can come from an inner art or from a chain, and one source is enough. Of an art only
// f_beidong1 is looked at, so a passive that stands only in the second or third slot does not
// count as granted.
const ContentCheck everyPassiveIsGranted([](Checker& check) {
    for (const BeiDongType passive : enumMembers<BeiDongType>()) {
        const bool byArt = bool(M_GWuGong::FindEntity(
            [passive](const M_GWuGong& art) { return isInner(art) && art.f_beidong1 == passive; }));
        const bool byChain =
            bool(M_GLianSuo::FindEntity([passive](const M_GLianSuo& row) { return row.f_beidong == passive; }));
        check.expect(passive == BeiDongType::NO || byArt || byChain, "nothing grants the passive " + enumName(passive));
    }
});

const ContentCheck selfMadePower([](Checker& check) {
    for (const BingQiType kind : weaponKinds()) {
        // Sorted by lower bound, so that the first and last rows are the ends of the scale and
        // neighbours can be compared.
        const Rows<M_GZiChuangWeiLi> ranges = M_GZiChuangWeiLi::FindEntities(
            [kind](const M_GZiChuangWeiLi& range) { return range.f_bingqitype == kind; },
            [](const M_GZiChuangWeiLi& a, const M_GZiChuangWeiLi& b) { return a.f_percentmin < b.f_percentmin; });
        // The size is tested first, because front() and back() may not be called on an empty list.
        check.expect(ranges.size() == 5 && ranges.front()->f_percentmin <= 20 && ranges.back()->f_percentmax > 95,
                     "M_GZiChuangWeiLi needs five ranges from 20 to above 95 for " + enumName(kind));
        for (size_t i = 0; i < ranges.size(); ++i) {
            const M_GZiChuangWeiLi& range = *ranges[i];
            // The grade follows from the place: index 0 must hold the grade numbered 1 and index 4
            // the one numbered 5.
            check.expect(range.f_rare == WuGongRare(i + 1), range, "rare", "grades must rise from 入门 one by one");
            check.expect(range.f_percentmin < range.f_percentmax, range, "percentmax", "the range is empty");
            check.expect(range.f_weilimin <= range.f_weilimax, range, "weilimax", "below the minimum");
            // Each range must begin exactly where the one below ends, such as 20 to 40 and then 40
            // to 60. A gap would leave a percentage without a range, and an overlap would give it
            // two.
            check.expect(i == 0 || range.f_percentmin == ranges[i - 1]->f_percentmax, range, "percentmin",
                         "does not meet the range below");
        }
    }
});

const ContentCheck selfMadeStates([](Checker& check) {
    for (const Row<M_GZiChuangBuff>& option : M_GZiChuangBuff::FindEntities()) {
        // Counts the rows of this option's own state whose grade passes the given test. The option
        // is among them, so a count of 1 for its own grade means that it has no double.
        const auto rowsOfState = [&](auto fits) {
            return M_GZiChuangBuff::CountEntities(
                [&](const M_GZiChuangBuff& row) { return row.f_bufftype == option->f_bufftype && fits(row.f_rare); });
        };
        // Grades form two groups, one from 绝门 up and one below it. A state must have a row at or
        // under the lowest grade of its group, so that the weakest art of the group finds a
        // strength. A state whose only row lies above 绝门 fails.
        const WuGongRare lowestOfGroup = option->f_rare >= WuGongRare::绝门 ? WuGongRare::绝门 : WuGongRare::入门;
        check.expect(rowsOfState([&](WuGongRare grade) { return grade == option->f_rare; }) == 1, *option, "rare",
                     "the state has two rows of this grade");
        check.expect(rowsOfState([&](WuGongRare grade) { return grade <= lowestOfGroup; }) > 0, *option, "rare",
                     "a lesser art could draw this state and find no strength for it");
        check.expect(option->f_bufftarget == receiverOf(option->f_bufftype), *option, "bufftarget",
                     "boons go to the user and banes to the target");
        // The same limit of layers as for catalogue arts: 缚足 may have at most 4, and zero is
        // refused for every state.
        check.expect(option->f_value > 0 && option->f_value <= mostLayers(option->f_bufftype), *option, "value",
                     "out of range");
    }
});

const ContentCheck selfMadeNames([](Checker& check) {
    check.namesAreUnique<M_GWuGongName>();
    // A place without a word would leave nothing to draw for that part of a name.
    for (const RandomWuGongName place : enumMembers<RandomWuGongName>())
        check.expect(
            bool(M_GWuGongName::FindEntity([place](const M_GWuGongName& word) { return word.f_type == place; })),
            "M_GWuGongName has no word of type " + enumName(place));
    // A name is three words joined, so two characters each make the six that fit. An empty word is
    // refused too.
    for (const Row<M_GWuGongName>& word : M_GWuGongName::FindEntities())
        check.expect(word->f_name.size() == 1 || word->f_name.size() == 2, *word, "name",
                     "three words must fit into six characters");

    const auto wordsOf = [](auto fits) {
        return M_GWuGongName::FindEntities([&](const M_GWuGongName& word) { return fits(word.f_type); });
    };
    const auto prefixes = wordsOf([](RandomWuGongName place) { return place == RandomWuGongName::前缀; });
    const auto suffixes = wordsOf([](RandomWuGongName place) { return place == RandomWuGongName::后缀; });
    // Relies on the order of the enum: every member declared after 后缀 counts as a closing word.
    const auto closings = wordsOf([](RandomWuGongName place) { return place > RandomWuGongName::后缀; });
    // Tries every name that can be drawn, since a word may pass alone and still be refused once
    // joined to others. The work is the product of the three lists: 30 words in each would make
    // 27000 names.
    for (const Row<M_GWuGongName>& prefix : prefixes) {
        for (const Row<M_GWuGongName>& suffix : suffixes) {
            for (const Row<M_GWuGongName>& closing : closings) {
                const QString name = prefix->f_name + suffix->f_name + closing->f_name;
                // Asks first and reports only a refusal, so the message is not built for every
                // name. The fault is put on the prefix's row, though the suffix or the closing
                // word may be the one to change; the message gives the full name.
                if (zb_check::isBan(name))
                    check.expect(false, *prefix, "name", "the drawn name " + name + " would be refused");
            }
        }
    }
});

} // namespace
} // namespace liunian
