// The trial by which a 护法 becomes the leader of the sect: to win over one of its own, to punish an elder of a rival
// sect alone against three, and to beat another sect's leader. It has no term, and a lost fight may be tried again.

#include "battle/GameBattle.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/Quest.h"
#include "dialogue/emphasis.h"
#include "economy/goals.h"
#include "encounters/cast.h"
#include "frame/DS.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "persistence/DB.h"
#include "persistence/ID.h"

namespace liunian {
namespace {

const QString conversation = QStringLiteral("ZhangMenRenWu");

// The row's steps, which are also the conversation's. Those after a fight belong to the conversation alone.
enum Step {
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

struct TrialCast {
    QString doubter;
    QString leader; // As the steward refers to the one who steps down.
    QString rivalElder;
    QString district;
};

TrialCast trialCast()
{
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
    return hero()->f_gongxian >= getMaxGongXian(hero()->f_diwei);
}

class QMZ_ZhangMenShiLian : public Quest {
public:
    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        const Row<M_Npc> doubter = M_Npc::GetEntity(trialCast().doubter);
        const Row<M_RenWu> row = createRow(request.questType);
        row->f_missiontype = MissionType::掌门任务;
        row->f_renwuname = "掌门试炼·一";
        row->f_missiontarget = doubter->f_name;
        row->f_faqijuese = heroSteward()->f_name;
        row->f_valid = true;
        announce(Duel, "去" + inJournal(placeAndDistrict(M_Area::GetEntity(doubter->f_area))) + "找" +
                           inJournal(fullName(doubter)) + "，并获得" + GetTA(doubter->f_sex) + "的认可。");

        info.conversation = conversation;
        info.variables = {{"mission_step", int(Offer)},
                          {"zhangmenchenghu", trialCast().leader},
                          {"targetname", fullName(doubter)},
                          {"ta", GetTA(doubter->f_sex)}};
    }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) override
    {
        const int step = renwu()->f_step;
        if (!isWanted(*npc))
            return;
        if (step == Raid) {
            info.conversation = conversation;
            info.variables["mission_step"] = step;
            return;
        }

        offer(info, {renwu()->f_renwuname, conversation, step});
        if (step == ReportChallenge) {
            info.variables["targetmenpai"] = ToShowString(target()->f_menpai);
            info.variables["targetname"] = fullName(target());
        } else if (step == AwaitingContribution) {
            info.variables["enoughgongxian"] = true;
        }
    }

    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info) override
    {
        const QString& key = msg.message;
        if (key == "掌门试炼1")
            return GameBattle::Quest_1v1(target(), "掌门试炼1战斗");
        if (key == "掌门试炼2")
            return GameBattle::Quest_1v3(target(), "掌门试炼2战斗");
        if (key == "掌门试炼3")
            return GameBattle::Quest_1v1(msg.npc, "掌门试炼3战斗");

        if (key == "掌门试炼1战斗")
            afterDuel(msg, info);
        else if (key == "开始试炼2")
            beginRaid(info);
        else if (key == "掌门试炼2战斗")
            afterRaid(msg, info);
        else if (key == "开始试炼3")
            beginChallenge();
        else if (key == "掌门试炼3战斗")
            afterChallenge(msg, info);
        else if (key == "报告试炼3")
            hearLastReport(info);
        else if (key == "接任掌门")
            succeed(info);
        else
            return;
        withdrawOffer(info);
        DB::Save();
        HeroChanged();
    }

    bool NextYear() override { return false; }

private:
    Row<M_Npc> target() const { return M_Npc::GetEntity(renwu()->f_missiontarget); }
    QString stewardName() const { return fullName(M_Npc::GetEntity(renwu()->f_faqijuese)); }

    bool isWanted(const M_Npc& npc) const
    {
        switch (renwu()->f_step) {
        case Duel:
        case Raid: return npc.f_name == renwu()->f_missiontarget;
        case Challenge: return npc.f_diwei == DiWei::掌门 && isOfAnotherSect(npc);
        case AwaitingContribution: return npc.f_name == renwu()->f_faqijuese && hasEnoughContribution();
        default: return npc.f_name == renwu()->f_faqijuese;
        }
    }

    void setTask(Step step, const QString& detail) const
    {
        renwu()->f_step = step;
        renwu()->f_detail = detail;
    }

    void announce(Step step, const QString& detail) const
    {
        setTask(step, detail);
        renwu()->f_isnew = true;
    }

    static void talkAfterFight(Step step, const QuestMsg& outcome, QuestDialogueInfo& info)
    {
        hero()->f_xingdongli -= 1;
        info.conversation = conversation;
        info.variables["mission_step"] = int(step);
        info.variables["iswin"] = outcome.boolParam;
        info.variables["menpai"] = ToShowString(hero()->f_menpai);
        GameDialogue::StartConversation(outcome.npc, info);
    }

    void afterDuel(const QuestMsg& outcome, QuestDialogueInfo& info) const
    {
        if (outcome.boolParam) {
            info.variables["targetname"] = fullName(target());
            announce(ReportDuel, QString("已成功获得%1的认可，回去向%2报告，准备接受第二项试炼。")
                                     .arg(fullName(target()), stewardName()));
        }
        talkAfterFight(AfterDuel, outcome, info);
    }

    void beginRaid(QuestDialogueInfo& info) const
    {
        const Row<M_Area> district = M_Area::GetEntity(trialCast().district);
        const Row<M_Npc> elder = Duplicate(M_Npc::GetEntity(trialCast().rivalElder), ID::create());
        elder->f_area = district->f_name;
        elder->f_type = JueSeType::任务NPC红;

        renwu()->f_missiontarget = elder->f_name;
        renwu()->f_renwuname = "掌门试炼·二";
        setTask(Raid, "单人匹马前往" + inJournal(placeAndDistrict(district)) + "，出手惩戒一下那里的" +
                          inJournal(fullName(elder)) + "。");
        info.variables["targetmenpai"] = ToShowString(elder->f_menpai);
        info.variables["didian"] = enumName(district->f_didian);
        info.variables["area"] = district->f_chnname;
    }

    void afterRaid(const QuestMsg& outcome, QuestDialogueInfo& info) const
    {
        talkAfterFight(AfterRaid, outcome, info);
        if (!outcome.boolParam)
            return;
        const Row<M_Npc> elder = target();
        announce(ReportRaid,
                 QString("已成功惩治了%1的%2，回去向%3报告，准备接受第三项试炼。")
                     .arg(enumName(M_Area::GetEntity(elder->f_area)->f_didian), fullName(elder), stewardName()));
        elder->f_isescape = true;
        Delete(elder, /*isDeleteWugong=*/true);
    }

    void beginChallenge() const
    {
        renwu()->f_missiontarget.clear();
        renwu()->f_renwuname = "掌门试炼·三";
        setTask(Challenge, "去江湖上击败任意一个门派的" + inJournal("掌门") + "，扬我派威名。");
    }

    // The row names no opponent for this task: it is whoever the hero was talking to when the fight began.
    void afterChallenge(const QuestMsg& outcome, QuestDialogueInfo& info) const
    {
        if (outcome.boolParam) {
            renwu()->f_missiontarget = outcome.npc->f_name;
            announce(ReportChallenge,
                     QString("你成功战胜了%1掌门%2，回去向%3报告。")
                         .arg(ToShowString(outcome.npc->f_menpai), fullName(outcome.npc), stewardName()));
        }
        talkAfterFight(AfterChallenge, outcome, info);
    }

    // Penalties may have eaten into the contribution since the trial began.
    void hearLastReport(QuestDialogueInfo& info) const
    {
        info.variables["enoughgongxian"] = hasEnoughContribution();
        if (hasEnoughContribution())
            return succeed(info);
        renwu()->f_renwuname = "接任掌门";
        announce(AwaitingContribution,
                 "现在的门派贡献尚有不足，完成了足够的门派任务之后再向" + stewardName() + "报告。");
    }

    void succeed(QuestDialogueInfo& info) const
    {
        const MenPai sect = hero()->f_menpai;
        hero()->f_diwei = DiWei::掌门;
        const auto predecessor =
            M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_menpai == sect && npc.f_diwei == DiWei::掌门; });
        predecessor->f_diwei = DiWei::护法;
        heroSteward()->f_isguanshiren = false;
        setGoalProgress(MuBiaoType::地位, 1, ToShowString(DiWei::掌门));
        renwu().Delete();

        info.variables["menpai"] = ToShowString(sect);
        info.variables["erbashou"] = fullName(heroSteward());
        DS::setEvent(DS_Event::zhize, int(DiWei::掌门));
        DS::setEvent(DS_Event::menpaidengji, 1);
    }
};

const QuestKind<QMZ_ZhangMenShiLian> kind(QuestType::掌门试炼);

} // namespace
} // namespace liunian
