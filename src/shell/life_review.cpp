/*
 * Puts a finished life into words and a number. epitaph describes the current hero from the hero's
 * row and party, scenarioStory tells a preset hero's tale with the names used in this world, and
 * lifeScore turns power into a score that scoreText prints. Nothing here changes the life, but
 * epitaph has to be called while the hero and the party still exist.
 */
#include "shell/life_review.h"

#include "engine/numbers.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

#include <array>

namespace liunian {
namespace {

// The powers that score 0, 2, 4, 6, 8 and 10.
using ScoreMarks = std::array<int, 6>;

// Each row has to rise strictly, since lifeScore divides by the distance between neighbouring
// marks.
ScoreMarks marksOf(GameZhuJue zhuJue)
{
    switch (zhuJue) {
    case GameZhuJue::普通: return {0, 600, 5000, 12000, 50000, 105000};
    case GameZhuJue::乔云龙: return {8000, 12000, 15000, 19000, 24000, 30000};
    case GameZhuJue::令狐浪: return {11000, 15000, 20000, 30000, 45000, 60000};
    case GameZhuJue::白湘: return {4500, 8000, 12000, 18000, 25000, 32000};
    case GameZhuJue::白羽飞: return {7000, 12000, 20000, 32000, 54000, 72000};
    default: return {0, 500, 5000, 12000, 36000, 80000};
    }
}

QString getXiaYiDetail(int xiayi)
{
    // Both limits are exclusive: 33 and -33 still count as neutral.
    return xiayi > 33 ? "侠肝义胆" : xiayi < -33 ? "放荡不羁" : "逍遥自得";
}

QString getJiaoYouDetail()
{
    // This counts the party as it is at the end, not everyone who ever belonged to it.
    return teammates().size() < 3 ? "独来独往" : "结交天下豪杰";
}

QString getMingShengDetail(int mingsheng)
{
    return mingsheng > 50 ? "声名显赫" : "深藏不露";
}

// The names that her story's people and sword go by in our world.
QString baiXiangStory()
{
    // The names come from the character and the item if their rows exist; otherwise the fixed
    // names keep the story readable.
    const Row<M_Npc> friendly = M_Npc::GetEntity(QStringLiteral("王阁翎1"));
    const Row<M_XingNang> heirloom = M_XingNang::GetEntity(QStringLiteral("白湘青冥剑"));
    const QString traitor = friendly ? friendly->f_xing + friendly->f_ming : QStringLiteral("仲络玄");
    const QString sword = heirloom ? heirloom->f_showname : QStringLiteral("墨玉剑");
    return traitor + "因觊觎白家传家宝" + sword + "而勾结" + ToShowString(MenPai::青龙会) +
           "，在迫害白震天后，假意接近白震天之女白湘。在" + traitor + "一系列的安排布局下，白湘终于成功令" + sword +
           "重焕光芒。就在阴谋终将得逞之际，" + traitor +
           "却意外败于白湘之手，一切烟消云散。之后为报父仇，白湘在江湖上大开杀戒，引起一阵腥风血雨。";
}

} // namespace

QString epitaph(bool isRetirement)
{
    const Row<M_ZhuJue> zhuJue = hero();
    const QString name = fullName(zhuJue);
    const QString sect = ToShowString(zhuJue->f_menpai);
    const QString age = QString::number(zhuJue->f_old);
    // 江湖 stands for having no sect, so such a hero gets neither a rank nor the paragraph about
    // joining.
    const bool hasSect = zhuJue->f_menpai != MenPai::江湖;

    QString text = sect;
    if (hasSect)
        text += ToShowString(zhuJue->f_diwei);
    if (!zhuJue->f_chenghao.isEmpty())
        text += "“" + zhuJue->f_chenghao + "”";
    if (isRetirement)
        text += name + "闯荡江湖多年后于" + age + "岁之时，金盆洗手退隐江湖。\n\n";
    else
        text += name + "闯荡江湖多年后与世长辞，享年" + age + "岁。\n\n";
    if (hasSect)
        text += name + "14岁时便拜入了" + sect + "门下，一直以来勤练武功，为门派争光，不负韶华。\n\n";
    return text + name + "为人" + getXiaYiDetail(zhuJue->f_xiayi) + "，喜好" + getJiaoYouDetail() + "，在江湖上" +
           getMingShengDetail(zhuJue->f_mingsheng) + "。";
}

namespace {

// A person of the story as our world names them.
QString shownName(const char* key)
{
    const Row<M_Npc> npc = M_Npc::GetEntity(QString(key));
    // Without a row the key itself is shown, including any digit it ends in.
    return npc ? fullName(npc) : QString(key);
}

} // namespace

QString scenarioStory(GameZhuJue zhuJue)
{
    const QString beggars = ToShowString(MenPai::丐帮), gang = ToShowString(MenPai::青龙会);
    switch (zhuJue) {
    case GameZhuJue::乔云龙:
        return QString(
                   "乔云龙师从%1前任帮主布袋老人，为人光明磊落，义薄云天，胸怀天下。但因他年纪较轻在门派里资质尚浅，"
                   "布袋老人在传他帮主之位一事上顾虑重重，便对他的武功和人品进行了十年的考验。"
                   "最终在十年后的门派大会上布袋老人将帮主之位传授予乔云龙，自己退位，正式立他为帮主。")
            .arg(beggars);
    case GameZhuJue::令狐浪:
        return "令狐浪因酒后误闯后山被其师父逐出师门成为" + ToShowString(MenPai::华山派) +
               "弃徒。"
               "后来令狐浪因为出手救了被盗贼围攻的欧阳慕雪而使两人互生爱慕，"
               "但作为父亲的白蛇山庄庄主欧阳龙却反对这门亲事。令狐浪因此在江湖上浪迹多年，靠着自己努力与运气，"
               "武功突飞猛进，最后在与欧阳龙的比武中击败对方而获得其赏识。令狐浪与欧阳慕雪二人终于喜结连理，共闯江湖。";
    case GameZhuJue::白湘: return baiXiangStory();
    case GameZhuJue::白羽飞:
        // The three names are filled in by a single arg call, so a percent sign within a name is
        // not taken for a placeholder. %1 is replaced wherever it occurs.
        return QString("%1的师父出云道人在%1十五岁时突然失踪。为找到失踪的师父，%1毅然踏入江湖。"
                       "%2十月堂堂主%3因赏识%1的才华，多次助其找到师父的线索，最终，"
                       "发现万柳山庄庄主柳如风当年为取得前朝宝藏，将出云道人杀害。"
                       "%1在手刃凶手并看穿名门正派人士的丑恶嘴脸后，决定加入%2，为%3效命。")
            .arg(shownName("白羽飞1"), gang, shownName("上官金鹏1"));
    default: return {};
    }
}

// Finds the pair of marks around the power and interpolates between them, two points to a pair.
// For 普通 with 8500, the search stops at step 2 (5000 to 12000); within is 3500 / 7000 = 0.5, and
// the score is 0.5 * 2 + 4 = 5.
float lifeScore(GameZhuJue zhuJue, int gongli)
{
    const ScoreMarks marks = marksOf(zhuJue);
    // The last mark has no successor, so the search starts at the one before it, which is step 4
    // of six marks.
    size_t step = marks.size() - 2;
    while (step > 0 && gongli <= marks[step])
        --step;
    const float within = float(gongli - marks[step]) / float(marks[step + 1] - marks[step]);
    // Power outside the marks extends the nearest pair beyond its ends, hence the clamp: 乔云龙 with
    // 5000 comes to -1.5 and scores 0.
    return std::clamp(within * 2 + float(2 * step), 0.0f, 10.0f);
}

QString scoreText(float score)
{
    // Formatting alone would round to the nearest tenth and could show 9.99 as 10.0. Cutting first
    // gives 99 / 10.0, so 9.9 is shown.
    return QString::number(floorToInt(score * 10) / 10.0, 'f', 1);
}

} // namespace liunian
