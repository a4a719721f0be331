// The trial by which a 护法 becomes the leader of the sect: to win over one of its own, to punish an elder of a rival
// sect alone against three, and to beat another sect's leader. It has no term, and a lost fight may be tried again.

#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "frame/DS.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/goals.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "persistence/ID.h"
#include "quests/StepQuest.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The row's steps, which are also the conversation's. Those after a fight belong to the conversation alone.
enum Step {
    // Numbered from 0, so Duel is 1 and AwaitingContribution is 10. The row stores these numbers:
    // a step put in the middle would shift the meaning of those after it.
    Offer,
    Duel,
    AfterDuel,
    ReportDuel,
    Raid,
    AfterRaid,
    ReportRaid,
    Challenge,
    AfterChallenge,
    ReportChallenge,
    AwaitingContribution,
};

// `doubter` and `rivalElder` are keys of characters and `district` is the key of an area, while
// `leader` is a form of address handed to the script.
struct TrialCast {
    QString doubter;
    QString leader; // As the steward refers to the one who steps down.
    QString rivalElder;
    QString district;
};

TrialCast trialCast()
{
    // Chosen by the hero's present sect at each call. A sect that is not listed yields empty
    // strings, so one whose members may take the trial needs an entry here.
    static const QMap<MenPai, TrialCast> bySect{
        {MenPai::少林寺, {"圆乘", "我", "日月神教长老1", "ly_hlkz"}},
        {MenPai::武当派, {"俞晚舟", "师祖", "明教长老1", "dl_lmkz"}},
        {MenPai::丐帮, {"鲁烈", "我", "桃花岛长老1", "gs_ylkz"}},
        {MenPai::逍遥派, {"巫行云", "师祖", "丐帮长老1", "ly_hlkz"}},
        {MenPai::古墓派, {"林倩儿", "我", "全真教长老1", "ly_hlkz"}},
        {MenPai::日月神教, {"向天王", "我", "华山派长老1", "gs_ylkz"}},
        {MenPai::五毒教, {"何钩问", "我", "武当派长老1", "dl_lmkz"}},
    };
    return bySect[hero()->f_menpai];
}

bool hasEnoughContribution()
{
    // The bar is the maximum for the hero's current rank, and reaching it exactly is enough.
    return hero()->f_gongxian >= getMaxGongXian(hero()->f_diwei);
}

// The stages after a fight visit nobody, so they appear through tell alone. No fight names an
// `afterLoss`: won or lost, the first one goes on at AfterDuel, and the script tells the outcomes
// apart by `iswin`. The raid opens its conversation at once instead of through a menu entry, and
// its name card tells the second fight.
QuestPlot trialPlot()
{
    return {
        .conversation = "ZhangMenRenWu",
        .stages = {{Offer, "offer"},
                   {Duel, "duel", Visit::Target},
                   {AfterDuel, "after_duel"},
                   {ReportDuel, "report_duel", Visit::Giver},
                   {Raid, "raid", Visit::Target, /*asEntry=*/false, std::nullopt, "掌门试炼2"},
                   {AfterRaid, "after_raid"},
                   {ReportRaid, "report_raid", Visit::Giver},
                   {Challenge, "challenge", Visit::Anyone},
                   {AfterChallenge, "after_challenge"},
                   {ReportChallenge, "report_challenge", Visit::Giver},
                   {AwaitingContribution, "awaiting_contribution", Visit::Giver}},
        .fights = {{.start = "掌门试炼1", .after = AfterDuel},
                   {.start = "掌门试炼2", .sides = Sides::AgainstThree, .after = AfterRaid},
                   {.start = "掌门试炼3", .after = AfterChallenge}},
    };
}

// Takes the row through three rounds of visit, fight and report. settle moves it to the report
// after a win, and the steward's conversation sends the key that begins the next round. The last
// report ends in succeed, directly or after a wait for contribution.
class QMZ_ZhangMenShiLian : public StepQuest {
public:
    QMZ_ZhangMenShiLian() : StepQuest(trialPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> doubter = M_Npc::GetEntity(trialCast().doubter);
        const Row<M_RenWu> row = createRow(request.questType, MissionType::掌门任务, "掌门试炼·一", heroSteward());
        // The duel's stage visits the target, and its fight takes the target as foe, so this one
        // field serves both.
        row->f_missiontarget = doubter->f_name;
        advance(LIUNIAN_STEP(Duel), "去" + inJournal(placeAndDistrict(M_Area::GetEntity(doubter->f_area))) + "找" +
                                        inJournal(fullName(doubter)) + "，并获得" + GetTA(doubter->f_sex) + "的认可。");

        info.conversation = plot().conversation;
        // The conversation shows the offer, step 0, while the row already stands at Duel, so the
        // next visit is to the doubter.
        info.variables = {missionStepEntry(LIUNIAN_STEP(Offer)),
                          {"zhangmenchenghu", trialCast().leader},
                          {"targetname", fullName(doubter)},
                          {"ta", GetTA(doubter->f_sex)}};
    }

private:
    QString stewardName() const { return fullName(giver()); }

    bool isWanted(const QuestStage&, const M_Npc& npc) const override
    {
        // Challenge is the one stage that visits anyone, so the stage need not be examined.
        return npc.f_diwei == DiWei::掌门 && isOfAnotherSect(npc);
    }

    bool isReady(const QuestStage& stage) const override
    {
        // Until the contribution suffices, the steward has no entry for the last step; the other
        // steps do not wait.
        return stage.step != AwaitingContribution || hasEnoughContribution();
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        // By now the target is the beaten leader, whom settle stored after the third fight.
        if (stage.step == ReportChallenge) {
            info.variables["targetmenpai"] = ToShowString(target()->f_menpai);
            info.variables["targetname"] = fullName(target());
        } else if (stage.step == AwaitingContribution) {
            info.variables["enoughgongxian"] = true;
        }
    }

    // The last fight has no foe of its own: it is whichever leader the hero was talking to.
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>& starter) const override
    {
        // The fight is known by the step it leads to. beginChallenge has cleared the target, so
        // `starter` is the one who can be fought.
        return {fight.after == AfterChallenge ? starter : target()};
    }

    void settle(const QuestFight& fight, bool isWin, const Row<M_Npc>& foe, QVariantMap& variables) override
    {
        variables["menpai"] = ToShowString(hero()->f_menpai);
        // The row keeps its step after a defeat: losing the raid leaves it at Raid, and the elder
        // can be fought again.
        if (!isWin)
            return;
        switch (fight.after) {
        case AfterDuel:
            variables["targetname"] = fullName(target());
            advance(LIUNIAN_STEP(ReportDuel), QString("已成功获得%1的认可，回去向%2报告，准备接受第二项试炼。")
                                                  .arg(fullName(target()), stewardName()));
            break;
        case AfterRaid:
            advance(LIUNIAN_STEP(ReportRaid),
                    QString("已成功惩治了%1的%2，回去向%3报告，准备接受第三项试炼。")
                        .arg(enumName(M_Area::GetEntity(foe->f_area)->f_didian), fullName(foe), stewardName()));
            // Leaves the map now but exists until the conversation has opened, when afterFight
            // deletes it. The journal text above reads the elder's area and name while they are
            // still there.
            foe->f_isescape = true;
            dismiss(foe);
            break;
        case AfterChallenge:
            // Fixes which leader was beaten, for the report to name.
            renwu()->f_missiontarget = foe->f_name;
            advance(LIUNIAN_STEP(ReportChallenge), QString("你成功战胜了%1掌门%2，回去向%3报告。")
                                                       .arg(ToShowString(foe->f_menpai), fullName(foe), stewardName()));
            break;
        default: break;
        }
    }

    const Keys& keys() const override
    {
        // Each handler is followed by answered, which withdraws the offer and saves, so none of
        // them has to.
        static const Keys table{
            {"开始试炼2", &QMZ_ZhangMenShiLian::beginRaid},
            {"开始试炼3", &QMZ_ZhangMenShiLian::beginChallenge},
            {"报告试炼3", &QMZ_ZhangMenShiLian::hearLastReport},
            {"接任掌门", &QMZ_ZhangMenShiLian::succeed},
        };
        return table;
    }

    void beginRaid(QuestDialogueInfo& info) const
    {
        const Row<M_Area> district = M_Area::GetEntity(trialCast().district);
        // A copy under a fresh key, so that the sect's real elder is neither moved nor deleted.
        // made lists it in the row, which removes it even if the quest ends before the raid is
        // won.
        const Row<M_Npc> elder = made(Duplicate(M_Npc::GetEntity(trialCast().rivalElder), ID::create()));
        elder->f_area = district->f_name;
        elder->f_type = JueSeType::任务NPC红;

        renwu()->f_missiontarget = elder->f_name;
        renwu()->f_renwuname = "掌门试炼·二";
        advance(LIUNIAN_STEP(Raid), "单人匹马前往" + inJournal(placeAndDistrict(district)) + "，出手惩戒一下那里的" +
                                        inJournal(fullName(elder)) + "。");
        // For the conversation that is open now, so that the steward can say where to go.
        info.variables["targetmenpai"] = ToShowString(elder->f_menpai);
        info.variables["didian"] = enumName(district->f_didian);
        info.variables["area"] = district->f_chnname;
    }

    void beginChallenge() const
    {
        // No foe is fixed for this round; the elder's key would otherwise stay as the target.
        renwu()->f_missiontarget.clear();
        renwu()->f_renwuname = "掌门试炼·三";
        advance(LIUNIAN_STEP(Challenge), "去江湖上击败任意一个门派的" + inJournal("掌门") + "，扬我派威名。");
    }

    // Penalties may have eaten into the contribution since the trial began.
    void hearLastReport(QuestDialogueInfo& info)
    {
        info.variables["enoughgongxian"] = hasEnoughContribution();
        // With enough contribution the hero succeeds at once and AwaitingContribution is skipped.
        // Otherwise the row waits there, and isReady brings the entry back once the bar is
        // reached.
        if (hasEnoughContribution())
            return succeed(info);
        renwu()->f_renwuname = "接任掌门";
        advance(LIUNIAN_STEP(AwaitingContribution),
                "现在的门派贡献尚有不足，完成了足够的门派任务之后再向" + stewardName() + "报告。");
    }

    void succeed(QuestDialogueInfo& info)
    {
        const MenPai sect = hero()->f_menpai;
        hero()->f_diwei = DiWei::掌门;
        // The rank changes hands: the former leader drops to 护法, the rank from which the hero
        // rose.
        const auto predecessor =
            M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == sect && npc.f_diwei == DiWei::掌门; });
        predecessor->f_diwei = DiWei::护法;
        heroSteward()->f_isguanshiren = false;
        setGoalProgress(MuBiaoType::地位, 1, ToShowString(DiWei::掌门));
        // After the changes of rank, so that its save includes them. The row is gone from here on:
        // renwu(), giver() and target() must not be used below, which is why the sect was read
        // into a local.
        end();

        info.variables["menpai"] = ToShowString(sect);
        // Asked for again, after the ranks and the steward's flag have changed, and not kept from
        // before.
        info.variables["erbashou"] = fullName(heroSteward());
        DS::setEvent(DS_Event::zhize, int(DiWei::掌门));
        DS::setEvent(DS_Event::menpaidengji, 1);
    }
};

// Constructed at program start without a call from here, it ties the class to its quest type.
const QuestKind<QMZ_ZhangMenShiLian> kind(QuestType::掌门试炼);

} // namespace
} // namespace liunian
