// The third chapter, at forty: an old debt of blood is called in, and the 九曜会 takes the profit. It pays armour.

#include "engine/random.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/story/Chapter.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

Row<M_PeiFang> anyPlainArmour()
{
    static const QStringList plain{"明光甲", "玄武甲", "兽王甲"};
    return pick(M_PeiFang::FindEntities([](const M_PeiFang& recipe) { return plain.contains(recipe.f_chanwuname); }));
}

class ThirdChapter : public Chapter {
protected:
    using Chapter::Chapter;

    void reward(int) override
    {
        using enum ShengChanResultType;
        static constexpr int experienceByWins[]{250, 400, 800};
        static constexpr ShengChanResultType gradeByWins[]{普通, 成功, 大成功};

        EXP::award(experienceByWins[wins()]);
        giveGear(wins() > 0 ? recipeOf("七翎甲") : anyPlainArmour(), gradeByWins[wins()]);
    }
};

// 丁云昊 comes to the heroes' gathering to kill the man who raised him, and ends by taking the blow meant for him.
class QZ_Z03 : public ThirdChapter {
public:
    QZ_Z03() : ThirdChapter(plot()) {}

private:
    static Plot plot()
    {
        const QString qi = "齐万山2", fan = "上官金鹏2", spy = "青龙会探子正主线";
        return {
            .branch = Branch::Righteous,
            .number = 3,
            .title = "英雄大会",
            .announcement = "参加由赵天文召开的英雄大会。",
            .partners = {{1, qi}, {2, qi}, {3, qi}, {4, qi}, {5, qi}, {6, "白羽飞2"}, {7, qi}, {8, fan}},
            .fights = {{.ally = qi, .foes = {spy, spy, spy}, .afterWin = 4},
                       {.foes = {"白羽飞3"}, .afterWin = 6, .afterLoss = 6},
                       {.ally = qi, .foes = {fan}, .afterWin = 8, .afterLoss = 8, .earnsPoint = false}},
            .offers = {{3, 1}, {5, 2}, {7, 3}},
        };
    }

    void describe(int, QVariantMap& variables) const override
    {
        variables["zhujuechenghu"] = hero()->f_xing + GetChengHu(hero()->f_sex);
    }
};

// The hero avenges the elder on 风雪's mother, and 孟才学 walks off with the jade.
class QZ_F03 : public ThirdChapter {
public:
    QZ_F03() : ThirdChapter(plot()) {}

private:
    static Plot plot()
    {
        const QString feng = "萧若兰3", huo = "花白凤2", meng = "江玉鹤1", henchman = "青龙会帮众反主线2";
        return {
            .branch = Branch::Evil,
            .number = 3,
            .title = "新仇旧恨",
            .announcement = "找到霍非云为师叔报仇。",
            .partners = {{1, Plot::steward}, {2, huo}, {3, feng}, {4, meng}, {5, feng}, {6, feng}},
            .fights = {{.foes = {huo}, .afterWin = 3},
                       {.ally = feng, .foes = {henchman, henchman}, .afterWin = 4, .afterLoss = 5},
                       {.ally = feng, .foes = {meng}, .afterWin = 5, .afterLoss = 5, .earnsPoint = false}},
            .offers = {{2, 1}, {3, 2}, {4, 3}},
        };
    }
};

const QuestKind<QZ_Z03> righteous(QuestType::主线_正03);
const QuestKind<QZ_F03> evil(QuestType::主线_反03);

} // namespace
} // namespace liunian
