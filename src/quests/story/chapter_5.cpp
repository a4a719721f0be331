// The last chapter, at sixty-five: a duel with the rival, and then one of three endings. The script chooses among them
// by the points that the hero has won in the earlier chapters, and by the player's answer.

#include "dialogue/party.h"
#include "economy/prizes.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "quests/story/Chapter.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

enum class Ending { RivalDies = 1, RivalLeaves, RivalStays };

int experienceFor(int points)
{
    if (points >= 6)
        return 800;
    return points >= 3 ? 550 : 450;
}

class LastChapter : public Chapter {
protected:
    struct Duel {
        Branch branch;
        QString title;
        QString announcement;
        QString rival;
        QString home; // The district in which a rival who stays settles down.
    };

    explicit LastChapter(const Duel& duel)
        : Chapter({.branch = duel.branch,
                   .number = 5,
                   .title = duel.title,
                   .announcement = duel.announcement,
                   .partners = {{1, duel.rival}, {2, duel.rival}},
                   .fights = {{.foes = {duel.rival}, .afterWin = 2}},
                   .offers = {{1, 1}}}),
          m_duel(duel)
    {
    }

    void describe(int, QVariantMap& variables) const override { variables["canyaoqing"] = hasRoomInParty(); }

    void reward(int ending) override
    {
        EXP::award(experienceFor(hero()->f_zhuxian_point));
        if (Ending(ending) == Ending::RivalLeaves)
            givePartingGift();
        else if (Ending(ending) == Ending::RivalStays)
            keepRival();
    }

private:
    static void givePartingGift()
    {
        const QString pill = "九转灵宝丸";
        AddToXingNang(M_GItem::GetEntity(pill), heroKey, 1);
        announcePrize(pill);
    }

    void keepRival() const
    {
        const Row<M_Npc> rival = M_Npc::GetEntity(m_duel.rival);
        rival->f_area = m_duel.home;
        rival->f_type = JueSeType::普通;
        rival->f_qinmidu = 200;
        if (hasRoomInParty()) {
            joinParty(rival);
            GameResult::Append(fullName(rival) + "成为了你的队友", ResultType::GOOD);
        }
        reportMilestone();
    }

    Duel m_duel;
};

// 丁云昊 comes to be killed for his master's death.
class QZ_Z05 : public LastChapter {
public:
    QZ_Z05() : LastChapter({Branch::Righteous, "恩仇两清", "与丁云昊决斗。", "白羽飞5", "ly_hlkz"}) {}
};

// 风雪 brings back the jade without which she cannot live.
class QZ_F05 : public LastChapter {
public:
    QZ_F05() : LastChapter({Branch::Evil, "不死不休", "风雪归还玉佩，并清算旧账。", "萧若兰5", "ly_lzx"}) {}
};

const QuestKind<QZ_Z05> righteous(QuestType::主线_正05);
const QuestKind<QZ_F05> evil(QuestType::主线_反05);

} // namespace
} // namespace liunian
