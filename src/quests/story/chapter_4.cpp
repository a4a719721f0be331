// The fourth chapter, at fifty-five: the enemy falls, and that settles nothing between the hero and the rival.

#include "life/EXP.h"
#include "life/bag_items.h"
#include "quests/story/Chapter.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class FourthChapter : public Chapter {
protected:
    using Chapter::Chapter;

    void reward(int) override
    {
        EXP::award(wins() > 0 ? 500 : 350);
        if (wins() > 0)
            giveGear(recipeOf("金缕玉衣"), ShengChanResultType::成功);
    }
};

// The hero kills 范鹤龄. To wake 丁云昊 from the drug costs his master's life.
class QZ_Z04 : public FourthChapter {
public:
    QZ_Z04() : FourthChapter(plot()) {}

private:
    static Plot plot()
    {
        const QString qi = "齐万山3", fan = "上官金鹏3", ding = "白羽飞4";
        return {
            .branch = Branch::Righteous,
            .number = 4,
            .title = "报仇雪恨",
            .announcement = "向范鹤龄复仇，拯救丁云昊。",
            .partners = {{1, qi}, {2, qi}, {3, fan}, {4, fan}, {5, ding}, {6, ding}},
            .fights = {{.foes = {fan}, .afterWin = 4}, {.foes = {ding}, .afterWin = 5, .afterLoss = 6}},
            .offers = {{3, 1}, {4, 2}},
        };
    }
};

// The jade is won back, and the dying 孟才学 tells what 风雪 has kept from the hero for fifteen years.
class QZ_F04 : public FourthChapter {
public:
    QZ_F04() : FourthChapter(plot()) {}

private:
    static Plot plot()
    {
        const QString feng = "萧若兰4", meng = "江玉鹤2", guard = "青龙会帮众反主线3";
        return {
            .branch = Branch::Evil,
            .number = 4,
            .title = "一刀两断",
            .announcement = "向孟才学复仇，夺回玉佩。",
            .partners = {{1, feng}, {2, meng}, {3, meng}, {4, feng}},
            .fights = {{.ally = feng, .foes = {meng, guard, guard}, .afterWin = 3},
                       {.foes = {feng}, .afterWin = 4, .afterLoss = 4}},
            .offers = {{2, 1}, {3, 2}},
        };
    }
};

const QuestKind<QZ_Z04> righteous(QuestType::主线_正04);
const QuestKind<QZ_F04> evil(QuestType::主线_反04);

} // namespace
} // namespace liunian
