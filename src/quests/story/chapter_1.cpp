// The first chapter, at twenty: the hero leaves the mountain, crosses the 九曜会 and meets the rival of a lifetime.

#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/story/Chapter.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

class FirstChapter : public Chapter {
protected:
    using Chapter::Chapter;

    void describe(int, QVariantMap& variables) const override
    {
        variables["zhujueming"] = GetNiCheng(hero());
        variables["shidi"] = hero()->f_sex == Sex::男 ? "师弟" : "师妹";
    }

    void reward(int) override
    {
        static constexpr struct {
            int experience;
            const char* armour;
            ShengChanResultType grade;
        } byWins[]{
            {100, "木棉软甲", ShengChanResultType::普通},
            {200, "乌藤皮甲", ShengChanResultType::普通},
            {350, "乌藤札甲", ShengChanResultType::大成功},
        };
        const auto& prize = byWins[wins()];
        EXP::award(prize.experience);
        giveGear(recipeOf(prize.armour), prize.grade);
    }
};

// In the capital the hero pays for a stranger's wine, and stands by him against the ruffians who work the street.
class QZ_Z01 : public FirstChapter {
public:
    QZ_Z01() : FirstChapter(plot()) {}

private:
    static Plot plot()
    {
        const QString ding = "白羽飞1", ruffian = "混混正主线", bully = "混混头子正主线", boss = "青龙会大哥正主线";
        return {
            .branch = Branch::Righteous,
            .number = 1,
            .title = "初入江湖",
            .announcement = "{issuer}将带你到京师见识一番。",
            .partners =
                {{1, Plot::steward}, {2, Plot::steward}, {3, bully}, {4, bully}, {5, boss}, {6, "齐万山1"}, {7, ding}},
            .fights = {{.ally = ding, .foes = {ruffian, ruffian}, .afterWin = 4},
                       {.foes = {bully}, .afterWin = 5, .afterLoss = 6},
                       {.ally = ding, .foes = {boss, bully, ruffian}, .afterWin = 6, .afterLoss = 6}},
            .offers = {{3, 1}, {4, 2}, {5, 3}},
        };
    }
};

// Sent to rob a convoy of a jade, the hero finds it keeping a girl alive, and lends it to her.
class QZ_F01 : public FirstChapter {
public:
    QZ_F01() : FirstChapter(plot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        adopt("秦剑", "弟子");
        adopt("范云山", "长老");
        Chapter::Create(request, info);
    }

private:
    static Plot plot()
    {
        const QString qin = "秦剑", feng = "萧若兰1", guard = "青龙会帮众反主线", xiong = "熊阔天";
        return {
            .branch = Branch::Evil,
            .number = 1,
            .title = "初入江湖",
            .announcement = "{issuer}要你去办一件事。",
            .partners = {{1, Plot::steward},
                         {2, qin},
                         {3, qin},
                         {4, qin},
                         {5, feng},
                         {6, xiong},
                         {7, xiong},
                         {8, feng},
                         {9, qin},
                         {10, qin},
                         {11, Plot::steward}},
            .fights = {{.ally = qin, .foes = {guard, guard}, .afterWin = 4},
                       {.foes = {guard, guard}, .afterWin = 6, .afterLoss = 8},
                       {.foes = {xiong}, .afterWin = 7, .afterLoss = 8}},
            .offers = {{3, 1}, {5, 2}, {6, 3}},
        };
    }

    // The same two people belong to whichever of the three sects the hero has joined, and wear its robes.
    static void adopt(const QString& key, const QString& rank)
    {
        static const QMap<MenPai, QString> robes{
            {MenPai::逍遥派, "NV_长生门"}, {MenPai::五毒教, "NV_百花门"}, {MenPai::日月神教, "NV_幽冥教"}};

        const Row<M_Npc> member = M_Npc::GetEntity(key);
        member->f_menpai = hero()->f_menpai;
        if (robes.contains(member->f_menpai))
            member->f_touxiang = robes[member->f_menpai] + rank;
    }
};

const QuestKind<QZ_Z01> righteous(QuestType::主线_正01);
const QuestKind<QZ_F01> evil(QuestType::主线_反01);

} // namespace
} // namespace liunian
