// An underground casino: ten bets of one 贯 each on 大 or 小. The dealer stays until the last is placed.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

constexpr int stake = 1000;
constexpr int bets = 10;
constexpr int Opening = 0;
constexpr int Won = 1;
constexpr int Lost = 2;

// Holy ground and the wilds, where nobody would open a gambling den.
bool hidesACasino(const M_Area& area)
{
    using enum DiDian;
    constexpr std::array hallowed{普陀山, 三清山, 紫霄崖, 云梦泽};
    return std::ranges::find(hallowed, area.f_didian) == hallowed.end();
}

class A_DuChang : public Stall {
public:
    KindScript script() const override
    {
        return {.conversations = {"A_DuChang"}, .steps = {{"opening", Opening}, {"won", Won}, {"lost", Lost}}};
    }

private:
    bool cast() override
    {
        Rows<M_Area> areas = freeAreas();
        std::erase_if(areas, [](const Row<M_Area>& area) { return !hidesACasino(*area); });
        return hero()->f_gold > 1000 && findStalls(std::move(areas));
    }
    int weight() const override { return std::min(roundToInt(float(hero()->f_gold) / 10000) + 4, 20); }

    void stage() override
    {
        const Row<M_Npc> dealer = setUp("庄", "家");
        // The den's own dealer, not the innkeeper whose figures he takes.
        dealer->f_touxiang = "NV_庄家";
        const QString rumour =
            "在" + inRumour(placeAndDistrict(area())) + "一带有人暗中开设" + inRumour("地下赌场") + "。";
        const Row<M_ShiJian> row = createRow("赌场", rumour);
        row->f_missiontarget = dealer->f_name;
        row->f_intparam1 = bets;
    }

    int& betsLeft() const { return shiJian()->f_intparam1; }

    QVariantMap purse() const { return {{"enoughmoney", hero()->f_gold >= stake}, {"dutimes", betsLeft()}}; }

    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override
    {
        QVariantMap variables = where();
        variables.insert(purse());
        // Behind the hidden door lies a den of its own, whatever the street or hall outside.
        variables["scenery"] = QStringLiteral("ground/casino");
        setStep(variables, LIUNIAN_STEP(Opening));
        openConversation(info, "A_DuChang", variables);
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"赌场赌大", &A_DuChang::betBig},
            {"赌场赌小", &A_DuChang::betSmall},
            {"赌场胜", &A_DuChang::win},
            {"赌场负", &A_DuChang::lose},
        };
        return table;
    }

    void betBig(QuestDialogueInfo& info) { bet(true, info); }
    void betSmall(QuestDialogueInfo& info) { bet(false, info); }

    static void bet(bool isBig, QuestDialogueInfo& info)
    {
        const bool isRight = chance(50);
        info.variables.insert(
            {{"result", isBig == isRight ? "大" : "小"}, stepEntry(isRight ? LIUNIAN_STEP(Won) : LIUNIAN_STEP(Lost))});
    }

    void win(QuestDialogueInfo& info) { settleBet(true, info); }
    void lose(QuestDialogueInfo& info) { settleBet(false, info); }

    void settleBet(bool isWon, QuestDialogueInfo& info)
    {
        // A bet counts once it is settled, whether or not the dice were cast for it.
        if (--betsLeft() < 1)
            settle();
        if (isWon) {
            hero()->f_gold += stake;
            GameResult::Begin();
            GameResult::Append("获得了1贯", ResultType::GOOD);
            withdrawUndo(info);
        } else {
            Outcome outcome;
            outcome.losing();
            hero()->f_gold -= stake;
            outcome.lost("失去了1贯");
            outcome.offerUndo(info, Outcome::Undo::AfterRisk);
        }
        info.variables.insert(purse());
        refreshHero();
        DB::Save();
    }
};

const AffairKind<A_DuChang> kind(AffairType::赌场);

} // namespace
} // namespace liunian
