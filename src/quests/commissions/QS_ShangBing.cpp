// The chronicle's reminder to have an injury treated. It counts down the injury's term, and ends with the cure or when
// the term has run out and the injury stays for good.

#include "dialogue/Quest.h"
#include "dialogue/emphasis.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"

namespace liunian {
namespace {

const QString physicianKey = QStringLiteral("胡青藤");

class QS_ShangBing : public Quest {
public:
    // Whatever cures the injury also ends its reminder, at the next time that the quests are called on.
    bool isValid() const override
    {
        if (renwu() && !injury())
            renwu().Delete();
        return Quest::isValid();
    }

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_RenWu> row = createRow(request.questType);
        row->f_missiontype = MissionType::伤病;
        row->f_renwuname = inJournal("伤病");
        row->f_qixian = request.shangBing->f_nianxian;
        row->f_missiontarget = request.shangBing->f_name;
        row->f_faqijuese = heroKey;
        row->f_step = 1;
        row->f_valid = row->f_isnew = true;
        row->f_detail = reminder("成都神农堂", "疗伤");
        DB::Save();
    }

    void Check(const Row<M_Npc>&, QuestDialogueInfo&) override {}
    void ReceiveMsg(const QuestMsg&, QuestDialogueInfo&) override {}

    bool NextYear() override
    {
        const Row<M_RenWu> row = renwu();
        injury()->f_nianxian = --row->f_qixian;
        if (row->f_qixian < 1)
            row.Delete();
        else
            row->f_detail = reminder("成都", "治疗");
        return false;
    }

private:
    Row<M_ShangBing> injury() const { return M_ShangBing::GetEntity(renwu()->f_missiontarget); }

    QString reminder(const QString& place, const QString& treatment) const
    {
        return QString("你的%1受了%2，请在%3年内去%4找%5%6，否则后患无穷。")
            .arg(inJournal(enumName(injury()->f_buwei)), inJournal(enumName(injury()->f_type)),
                 QString::number(renwu()->f_qixian), inJournal(place),
                 inJournal(fullName(M_Npc::GetEntity(physicianKey))), treatment);
    }
};

const QuestKind<QS_ShangBing> kind(QuestType::伤病);

} // namespace
} // namespace liunian
