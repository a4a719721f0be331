// A stranger stakes a title on a duel with the famous hero. Declining costs fame, and losing costs more.

#include "economy/titles.h"
#include "encounters/cast.h"
#include "encounters/events/EventResult.h"
#include "encounters/events/FightEvent.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/ShangBing.h"
#include "life/hero.h"

namespace liunian {
namespace {

class E_TiaoZhan : public FightEvent {
public:
    E_TiaoZhan() : FightEvent("Event_TiaoZhan", "挑战") {}

    static int GetPercent()
    {
        const int fame = hero()->f_mingsheng;
        return fame > 0 && isCrowd(challengers()) && !titles().empty() ? roundToInt(float(fame) * 0.4f) + 10 : 0;
    }

    void Init() override
    {
        const Row<M_Npc> challenger = castStranger(pick(challengers()));
        _ChengHao = pick(titles())->f_name;
        open(challenger, {{"chenghao", _ChengHao}, {"duishou", fullName(challenger)}});
    }

private:
    static Rows<M_Npc> challengers() { return ordinaryCharacters(relativeToHero(0.75f, 1.25f), isOfAnotherSect); }

    static Rows<M_ChengHao> titles()
    {
        using enum ChengHaoRare;
        constexpr std::array gradeByStanding{初级, 初级, 中级, 中级, 高级};
        return drawableTitles(gradeByStanding.at(int(hero()->f_dengji)));
    }

    void choose(const QString& choice, QuestDialogueInfo& answer) override
    {
        if (choice == "拒绝挑战") {
            EventResult::Begin();
            allowUndo(answer);
            if (loseFame(10, 0.18f) == 0)
                withholdUndo(answer);
        }
    }

    void win() override { EventResult::Append(grantTitle(M_ChengHao::GetEntity(_ChengHao)), ResultType::GOOD); }

    void lose(QuestDialogueInfo& info) override
    {
        allowUndo(info);
        const bool isShamed = loseFame(18, 0.32f) > 0;
        const bool isHurt = ShangBing::GetShangBing(false);
        if (!isShamed && !isHurt)
            withholdUndo(info);
    }

    QString _ChengHao;
};

const EventKind<E_TiaoZhan> kind(Events::挑战);

} // namespace
} // namespace liunian
