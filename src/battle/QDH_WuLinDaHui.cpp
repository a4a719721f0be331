// The tournament's entry in the chronicle. It counts down the years, starts the tournament, and never ends.

#include "battle/WuLinDaHui.h"
#include "dialogue/Quest.h"
#include "dialogue/emphasis.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

// The length of the countdown, and also the modulus that wraps it in NextYear.
constexpr int yearsBetween = 5;

class QDH_WuLinDaHui : public Quest {
public:
    void Create(const QuestInfo&, QuestDialogueInfo&) override
    {
        const Row<M_RenWu> row = createRow(QuestType::武林大会);
        row->f_missiontype = MissionType::武林大会;
        row->f_renwuname = "武林大会";
        row->f_missiontarget = row->f_faqijuese = WuLinDaHui::hostKey;
        row->f_rewardtype = RewardType::金币;
        row->f_valid = row->f_isnew = true;
        // The entry opens on whatever year count GetYear gives, so a hero who qualifies midway
        // joins the running countdown.
        announce(WuLinDaHui::GetYear());
    }

    void Check(const Row<M_Npc>&, QuestDialogueInfo&) override {}
    const Keys& keys() const override
    {
        // getReward in WuLinDaHui.cpp sends the second key when the tournament is over, so the
        // spelling must match there.
        static const Keys table{{"武林大会开始", &QDH_WuLinDaHui::open}, {"武林大会结束", &QDH_WuLinDaHui::close}};
        return table;
    }

    void open() const { WuLinDaHui::Start(); }

    void close() const
    {
        // While this mark stands, stepOfTheYear answers AlreadyHeld instead of Open; NextYear
        // takes it off again.
        renwu()->f_step = WuLinDaHui::heldThisYear;
        renwu()->f_detail = "今届武林大会已圆满结束。";
        renwu()->f_qixian = yearsBetween;
        DB::Save();
    }

    bool NextYear() override
    {
        renwu()->f_step = 0;
        // Adding yearsBetween keeps the remainder from going negative. A tournament just held
        // leaves 5, which turns to 4; one that was let pass leaves 0, and (0 - 1 + 5) % 5 is 4 as
        // well; 1 turns to 0, the year of the tournament.
        announce((renwu()->f_qixian - 1 + yearsBetween) % yearsBetween);
        return false;
    }

private:
    void announce(int years)
    {
        renwu()->f_qixian = years;
        renwu()->f_detail = years > 0
                                ? "下一届武林大会将于" + inJournal(QString("%1年后").arg(years)) + "召开。"
                                : "武林大会" + inJournal("今年") + "在" + inJournal("京师英雄大会") + "会场召开。";
    }
};

const QuestKind<QDH_WuLinDaHui> kind(QuestType::武林大会);

} // namespace
} // namespace liunian
