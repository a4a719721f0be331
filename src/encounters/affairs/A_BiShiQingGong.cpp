// A rival with a lightness nickname races anyone: the main road (three easy rounds, the title only with luck) or the
// narrow path (two fast rounds, a sure title, and a fall if it goes wrong). The prize is his nickname as a title.
#include "dialogue/GameDialogue.h"
#include "economy/titles.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/cast.h"
#include "encounters/minigames/LittleGame.h"
#include "encounters/stakes.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/ShangBing.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// These are matched against the names of the titles that can be drawn, so an entry without a title
// of exactly that name has no effect.
const QStringList nicknames{"飞天蝙蝠", "金翅大鹏", "风里云烟", "一阵风",   "没影子",   "流星赶月",
                            "快刀",     "一苇渡江", "九现云龙", "玉面仙狐", "云天飞龙", "急风剑",
                            "快手分金", "踏雪无痕", "飘萍客",   "孤行客",   "飞天火祖"};

// Each road's key also forms the key of its result, by appending "结果". The fight request and the
// table in keys() must build it alike, or the result finds no answer.
const QString mainRoad = QStringLiteral("比试轻功走大路");
const QString narrowPath = QStringLiteral("比试轻功走小道");

constexpr int Challenge = 0;
constexpr int Titled = 1;
constexpr int Untitled = 2;
constexpr int Hurt = 3;

// accept() takes the action point, one of the two roads opens a button game, and the game's result
// comes back to the matching `after...` method. That settles the affair, won or lost, so there is
// one race per rival.
class A_BiShiQingGong : public AffairClass {
public:
    KindScript script() const override
    {
        return {.conversations = {"A_BiShiQingGong"},
                .answers = {closingMessage},
                .steps = {{"challenge", Challenge}, {"titled", Titled}, {"untitled", Untitled}, {"hurt", Hurt}}};
    }

private:
    bool cast() override
    {
        m_rivals = M_Npc::FindEntities(
            [](const M_Npc& npc) { return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty(); });
        m_areas = freeAreas();
        // Heroes up to 江湖少侠 race for a title of grade 初级, those above it for one of 中级.
        const ChengHaoRare grade = hero()->f_dengji <= Dengji::江湖少侠 ? ChengHaoRare::初级 : ChengHaoRare::中级;
        const Rows<M_ChengHao> open = drawableTitles(grade);
        m_titles.clear();
        for (const Row<M_ChengHao>& title : open) {
            if (nicknames.contains(title->f_name))
                m_titles.push_back(title);
        }
        // Only when none of the nicknames is open does the rival take a title tied to 身法 instead.
        if (m_titles.empty()) {
            for (const Row<M_ChengHao>& title : open) {
                if (title->f_shuxingtype == ShuXingType::身法)
                    m_titles.push_back(title);
            }
        }
        // The weight is tested here too, so that a hero too slow to be challenged counts as having
        // no cast, and a weight of 0 keeps that one meaning.
        return !m_rivals.empty() && !m_areas.empty() && !m_titles.empty() && weight() > 0;
    }

    // A 身法 of 300 weighs 6, while one of 20 gives 0.4, which rounds to 0 and rules the affair out.
    int weight() const override { return roundToInt(float(hero()->f_shenfa) * 0.02f); }

    void stage() override
    {
        // The rival is a copy under a new ID. The renaming, the move and the new type below touch
        // only the copy, and clearStage() can delete it without losing the character it was made
        // from.
        const Row<M_Npc> rival = Duplicate(pick(m_rivals), ID::create());
        RandomName(rival);
        const Row<M_Area> area = pick(m_areas);
        rival->f_area = area->f_name;
        rival->f_type = JueSeType::任务NPC橙;
        const Row<M_ChengHao> title = pick(m_titles);
        const QString rumour = "<color=#A0373AFF>" + enumName(area->f_didian) + area->f_chnname +
                               "</color>的<color=#A0373AFF>“" + title->f_name + "”" + rival->f_xing + rival->f_ming +
                               "</color>在寻找轻功上能与他一较高下的好汉。";
        const Row<M_ShiJian> row = createRow("比试轻功", rumour);
        row->f_missiontarget = rival->f_name;
        // The title's name is kept in the row because m_titles lasts only as long as this object;
        // meet() and getReward() read it back from there.
        row->f_strparam1 = title->f_name;
    }

    void meet(const Row<M_Npc>& rival, QuestDialogueInfo& info) const override
    {
        // The narrow path is offered only to a hero who can still be hurt by a fall.
        openConversation(info, "A_BiShiQingGong",
                         {stepEntry(LIUNIAN_STEP(Challenge)),
                          {"chenghao", shiJian()->f_strparam1},
                          {"ta", GetTA(rival->f_sex)},
                          {"cannarrow", ShangBing::CanAddShangBing()}});
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"比试轻功比", &A_BiShiQingGong::accept},
            {mainRoad, &A_BiShiQingGong::takeMainRoad},
            {narrowPath, &A_BiShiQingGong::takeNarrowPath},
            {mainRoad + "结果", &A_BiShiQingGong::afterMainRoad, SentBy::Game},
            {narrowPath + "结果", &A_BiShiQingGong::afterNarrowPath, SentBy::Game},
        };
        return table;
    }

    void accept()
    {
        // The price is paid and saved on accepting, before a road is chosen. The races and their
        // results take no further point.
        --hero()->f_xingdongli;
        DB::Save();
        HeroChanged();
    }

    void takeMainRoad()
    {
        LittleGames::openNumberedButtons("lg3_back1", {{4, 9}, {4, 9}, {5, 9}},
                                         {BattleType::事件, nullptr, mainRoad + "结果"});
    }

    void takeNarrowPath()
    {
        // Tested again although the conversation is told the same through "cannarrow", so that the
        // fall always has an injury left to give. If not, no game opens.
        if (ShangBing::CanAddShangBing())
            LittleGames::openNumberedButtons("lg3_back1", {{3, 4}, {4, 3}},
                                             {BattleType::事件, nullptr, narrowPath + "结果"});
    }

    void afterMainRoad(const QuestMsg& msg)
    {
        settle();
        // A win alone is not enough here: it also takes a roll of 0 to 54. getReward() is an
        // argument, so the title is granted before the conversation opens.
        if (msg.boolParam && randomInt(0, 100) <= 54)
            talk(LIUNIAN_STEP(Titled), getReward());
        else
            talk(LIUNIAN_STEP(Untitled));
    }

    void afterNarrowPath(const QuestMsg& msg)
    {
        settle();
        if (msg.boolParam) {
            // Unlike on the main road, a win here brings the title without a roll.
            talk(LIUNIAN_STEP(Titled), getReward());
            return;
        }
        Outcome outcome;
        outcome.injure();
        QuestDialogueInfo info{"A_BiShiQingGong", {stepEntry(LIUNIAN_STEP(Hurt))}};
        // The undo offer goes into `info` and so has to be made before the conversation starts.
        outcome.offerUndo(info);
        refreshHero();
        GameDialogue::StartConversation(character(), info);
    }

    void talk(ConversationStep step, const QString& title = {})
    {
        QuestDialogueInfo info{"A_BiShiQingGong", withStep(step, {{"chenghao", title}})};
        GameDialogue::StartConversation(character(), info);
    }

    QString getReward()
    {
        GameResult::Begin();
        const Row<M_ChengHao> title = M_ChengHao::GetEntity(shiJian()->f_strparam1);
        // If the row's title can't be found, nothing is granted and the conversation still opens,
        // with an empty name.
        if (!title)
            return {};
        GameResult::Append(grantTitle(title, Regrant::addsNothing), ResultType::GOOD);
        refreshHero();
        return title->f_name;
    }

    void clearStage() override { Delete(character(), true); }

    Rows<M_Npc> m_rivals;
    Rows<M_Area> m_areas;
    Rows<M_ChengHao> m_titles;
};

const AffairKind<A_BiShiQingGong> kind(AffairType::比试轻功);

} // namespace
} // namespace liunian
