// The second chapter, at thirty: an elder's past comes to light. It pays a weapon of a kind that the hero carries.

#include "economy/prizes.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/story/Chapter.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Both plots below have one deadly fight and two optional ones, so wins gives 0 to 2. Each reward
// table needs exactly an entry for each of these, and a third optional fight would need a fourth.
class SecondChapter : public Chapter {
protected:
    using Chapter::Chapter;

    void reward(int) override
    {
        using enum BingQiType;
        static constexpr int experienceByWins[]{150, 250, 450};
        static const QMap<BingQiType, QStringList> weaponsByWins{
            {刀, {"黑铁长刀", "精钢腰刀", "精钢朴刀"}},   {剑, {"黑铁长剑", "精钢短剑", "精钢重剑"}},
            {枪, {"黑铁花枪", "精钢大枪", "精钢钩镰枪"}}, {棍, {"黑铁长棍", "精钢齐眉棍", "精钢禅杖"}},
            {暗器, {"黑铁珠", "精钢镖", "精钢针"}},       {拳, {"黑铁刺拳", "精钢指虎", "精钢刃爪"}},
        };
        // With one win and a sword, the hero gets 250 experience and the 精钢短剑 of ordinary grade;
        // with two wins, 450 and the 精钢重剑 at 大成功.
        EXP::award(experienceByWins[wins()]);
        // A weapon kind missing from the map would give an empty list, and at() would then be out
        // of range, so every kind the hero can carry needs its row.
        giveGear(recipeOf(weaponsByWins[GetBingQiType(GetZhuJueWuQiType())].at(wins())),
                 wins() == 2 ? ShengChanResultType::大成功 : ShengChanResultType::普通);
    }
};

// 丁云昊 hunts for his father's killer, and the master of the 九曜会 gives him the name.
class QZ_Z02 : public SecondChapter {
public:
    // plot() has to be static, since it runs before the base class that receives its result is
    // constructed.
    QZ_Z02() : SecondChapter(plot()) {}

private:
    // The second fight splits the path, to step 5 on a win and step 6 on a loss, but both steps
    // offer the third fight, which leads to step 7 either way.
    static Plot plot()
    {
        const QString ding = "白羽飞2", zhao = "赵空群", fan = "上官金鹏1";
        const QString henchman = "青龙会帮众正主线", guard = "青龙会守卫正主线";
        return {
            .branch = Branch::Righteous,
            .number = 2,
            .title = "酒逢知己",
            .announcement = "丁云昊将会来请你喝酒。",
            .partners =
                {{1, ding}, {2, henchman}, {3, zhao}, {4, guard}, {5, ding}, {6, ding}, {7, fan}, {8, "齐万山1"}},
            .fights = {{.ally = ding, .foes = {zhao, henchman, henchman}, .afterWin = 3},
                       {.ally = ding, .foes = {guard, guard}, .afterWin = 5, .afterLoss = 6},
                       {.ally = ding, .foes = {fan}, .afterWin = 7, .afterLoss = 7}},
            .offers = {{2, 1}, {4, 2}, {5, 3}, {6, 3}},
        };
    }
};

// The sect sends for its jade. The elder who goes with the hero has no mind to come back.
class QZ_F02 : public SecondChapter {
public:
    QZ_F02() : SecondChapter(plot()) {}

private:
    // Here the second fight leads to step 4 whatever its outcome, and the third one splits the
    // path: step 5 on a win, step 6 on a loss.
    static Plot plot()
    {
        const QString elder = "范云山", feng = "萧若兰2", huo = "花白凤1", pursuer = "青龙会追兵反主线";
        return {
            .branch = Branch::Evil,
            .number = 2,
            .title = "前尘往事",
            .announcement = "要为门派办一件要事。",
            .partners = {{1, Plot::steward},
                         {2, elder},
                         {3, elder},
                         {4, huo},
                         {5, huo},
                         {6, feng},
                         {7, elder},
                         {8, Plot::steward}},
            .fights = {{.ally = elder, .foes = {pursuer, pursuer}, .afterWin = 3},
                       {.foes = {feng}, .afterWin = 4, .afterLoss = 4},
                       {.foes = {huo}, .afterWin = 5, .afterLoss = 6}},
            .offers = {{2, 1}, {3, 2}, {4, 3}},
        };
    }

    void describe(int step, QVariantMap& variables) const override
    {
        // This replaces the name that open has already filled in, for the steward's opening
        // conversation only; later steps keep the common form.
        if (step == 1)
            variables["zhujueming"] = GetNiCheng(hero());
        // Step 4 follows the second fight, won or lost. In an unbroken run that is the only
        // counted fight so far, so a count above zero means it was won.
        variables["b2win"] = step == 4 && wins() > 0;
    }
};

const QuestKind<QZ_Z02> righteous(QuestType::主线_正02);
const QuestKind<QZ_F02> evil(QuestType::主线_反02);

} // namespace
} // namespace liunian
