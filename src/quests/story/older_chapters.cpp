// The four chapters of the older main line. 郭教头 takes the hero to 上官鹤's tournament at twenty; at thirty the hero
// calls 上官鹤 to account for what he did there, and wins the respect of the two smiths he kept; at forty 霍青木, who
// bought the forge, sells its iron over the border; at fifty-five the king he sold it to comes for the passes.

#include "dialogue/GameDialogue.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/global_keys.h"
#include "quests/story/older_line.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// The chapter objects at the end of the file have constructors that read this name. Objects at
// namespace scope are initialised in the order they stand in a file, so it has to stay above them.
const QString instructor = "郭教头";

// The text goes into the tag as it is, with no escaping, so it must hold no markup of its own.
QString inRed(const QString& text)
{
    // inRed("500") gives "<color=#A0373A>500</color>"; the chapters join such pieces into their
    // detail lines.
    return "<color=#A0373A>" + text + "</color>";
}

// Lost, it ends the life in death; the battle itself shows only a plain loss, and the fade tells the rest.
QuestFight deadly(const QString& start, int after)
{
    // The return key is the start key without its last two characters, 开始: "主线1战斗1开始" comes back
    // as "主线1战斗1". A start key with another ending would yield a wrong return key. No afterLoss is
    // set, so OlderChapter::settle falls back to the winning step.
    return {.start = start,
            .returnKey = start.chopped(2),
            .after = after,
            .costsEffort = false,
            .isDeadly = true,
            .showsDeath = false};
}

// A fight that the hero may lose and live. Both outcomes lead on in the chapter, each to its own
// step, which is how the script tells a victory from a defeat.
QuestFight counted(const QString& start, int afterWin, int afterLoss)
{
    // The return key is cut from the start key just as in deadly, so the same rule on its ending
    // holds.
    return {
        .start = start, .returnKey = start.chopped(2), .after = afterWin, .afterLoss = afterLoss, .costsEffort = false};
}

std::vector<QuestStage> named(std::initializer_list<std::pair<int, const char*>> steps)
{
    // A step is paired with its name by number and not by place in the list, so a chapter may
    // begin at 0 or at 1.
    std::vector<QuestStage> stages;
    for (const auto& [step, name] : steps)
        stages.push_back({.step = step, .name = name});
    return stages;
}

} // namespace

// This speaks in chapter one's conversation, "ZhuXian1", before that chapter has a row. The step
// is therefore passed along as a variable and not read from a quest. The instructor's key is
// written out again here, so a change to it has to be made in both places.
void openTheYard()
{
    GameDialogue::StartConversation(M_Npc::GetEntity(QString("郭教头")),
                                    {"ZhuXian1", withMissionStep(LIUNIAN_STEP(0), {{"zhujuename", fullName(hero())}})});
}

namespace {

// After the ambush at step 3 the way forks twice: the bout with 陆良朋 leads to 5 or 6, and the final
// with 郭湘 to 7 or 8. Prizes hang on messages of their own and not on the fight's result, so the
// conversation at each outcome has to send the right one.
class QZ_One : public OlderChapter {
public:
    // Step 0 is named for the talk in the yard that openTheYard shows; the row itself starts at 1.
    // The scene 主线1开始 has no step, so it is told at step 1 and leaves the row's step alone.
    QZ_One()
        : OlderChapter({
              .number = 1,
              .title = "参加少年英雄大会",
              .years = 10,
              .detail = inRed("20岁") + "时参加少年英雄大会。推荐功力" + inRed("500") + "。",
              .stages = named({{0, "the_yard"},
                               {1, "the_summons"},
                               {2, "the_road"},
                               {3, "after_the_ambush"},
                               {4, "the_first_bout"},
                               {5, "into_the_final"},
                               {6, "out_in_the_first"},
                               {7, "champion"},
                               {8, "runner_up"},
                               {9, "homeward"}}),
              .scenes = {{"主线1开始", steward},
                         {"主线1出发", instructor, 2},
                         {"主线1开始大会", "上官鹤", 4},
                         {"主线1最后", instructor, 9}},
              .fights = {{.fight = withSides(deadly("主线1战斗1开始", 3), Sides::WithAlly),
                          .foes = {"上官鹤追兵", "上官鹤追兵"},
                          .ally = instructor,
                          .afterWin = instructor},
                         {.fight = counted("主线1战斗2开始", 5, 6),
                          .foes = {"陆良朋"},
                          .afterWin = "上官鹤",
                          .afterLoss = "上官鹤"},
                         {.fight = counted("主线1战斗3开始", 7, 8),
                          .foes = {"郭湘"},
                          .afterWin = "上官鹤",
                          .afterLoss = "上官鹤"}},
              .prizes = {{"主线1战斗2奖励", "护心甲", 750},
                         {"主线1冠军奖励", "黑铁甲", 1500},
                         {"主线1亚军奖励", "护心甲", 1000}},
          })
    {
    }

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        // The row has to be made and filled before the save, or the stored life would lack its new
        // chapter.
        OlderChapter::Create(request, info);
        DB::Save();
    }

private:
    static QuestFight withSides(QuestFight fight, Sides sides)
    {
        // The fight is taken by value, so the change touches a copy, and deadly can be wrapped
        // inside the constructor's braces.
        fight.sides = sides;
        return fight;
    }

    // Runs with the step about to be shown. From 4 on the hero's sect stands before the name; at 3
    // the name stands alone.
    void name(int step, QVariantMap& variables) const override
    {
        // At the tournament everyone is announced with the sect behind them.
        variables["zhujuename"] = heroName(step >= 4);
        // An opponent is named before the bout and again after losing to him: 陆良朋 at 4 and 6, 郭湘
        // at 5 and 8. At 7 the final is won, and no opponent is set.
        static const QMap<int, QString> opponents{{4, "陆良朋"}, {5, "郭湘"}, {6, "陆良朋"}, {8, "郭湘"}};
        if (opponents.contains(step))
            variables["duishou"] = withSect(opponents[step]);
    }
};

// The row's f_intparam1 carries the grade of the reward through the chapter. It starts at 45, a
// win over 阿二 makes it 60, and a further win over 阿大 makes it 75. Losing either bout leads to step
// 5 with the grade reached so far, so that step can be played at 45 or at 60.
class QZ_Two : public OlderChapter {
public:
    // The helpers called in these braces are static because they run before the base class is
    // built; they must not touch the object's own state.
    QZ_Two()
        : OlderChapter({
              .number = 2,
              .title = "击败上官鹤",
              .years = 10,
              .detail = "到" + inRed("30岁") + "时向" + inRed("上官鹤") + "讨回公道。推荐功力" + inRed("5000") + "。",
              .stages = named({{1, "the_grievance"},
                               {2, "the_manor"},
                               {3, "the_smiths"},
                               {4, "the_younger_beaten"},
                               {5, "a_plain_blade"},
                               {6, "the_elder_beaten"}}),
              .scenes = {{"主线2开始", instructor}, {"主线2出发", instructor, 2}},
              .fights = {{.fight = manorFight(),
                          .foes = {"上官鹤", "上官鹤保镖", "上官鹤保镖"},
                          .afterWin = instructor},
                         {.fight = counted("主线2战斗2开始", 4, 5),
                          .foes = {"阿二"},
                          .afterWin = "阿大",
                          .afterLoss = "阿二"},
                         {.fight = counted("主线2战斗3开始", 6, 5),
                          .foes = {"阿大"},
                          .afterWin = "阿大",
                          .afterLoss = "阿大"}},
              .prizes = weaponMessages(),
          })
    {
    }

    void Create(const QuestInfo& request, QuestDialogueInfo& info) override
    {
        // The base makes the row that renwu() then writes to, so the grade can only be set after
        // it.
        OlderChapter::Create(request, info);
        renwu()->f_intparam1 = firstGrade;
    }

private:
    // Must equal the lowest grade of the blades, since pay hands it on as the main attribute of
    // the first column.
    static constexpr int firstGrade = 45;

    // The smiths' blades by kind, at the grades 45, 60 and 75 that the bouts with them earn.
    struct Blades {
        // The message by which the conversation asks for this kind of weapon; weaponMessages
        // registers it, and pay looks it up.
        const char* key;
        const char* byGrade[3];
    };
    // A new kind needs only a row here with three recipes from lowest to highest grade, since both
    // the registered messages and the payment are read from this table.
    static constexpr Blades blades[]{
        {"主线2拳套", {"黑铁拳套", "精钢拳套", "破天拳套"}}, {"主线2剑", {"生铁剑", "精钢剑", "赤霄剑"}},
        {"主线2刀", {"朴刀", "钨钢刀", "百胜刀"}},           {"主线2枪", {"生铁枪", "点钢枪", "梅花枪"}},
        {"主线2棍", {"镔铁棍", "齐眉棍", "混元棍"}},         {"主线2暗器", {"青竹镖", "铁蒺藜", "如意珠"}},
    };

    static QuestFight manorFight()
    {
        QuestFight fight = deadly("主线2战斗1开始", 3);
        // deadly leaves the sides at their default, so they are set here to let the companions
        // stand with the hero against three foes.
        fight.sides = Sides::CompanionsVsMany;
        return fight;
    }

    static std::vector<OlderPrize> weaponMessages()
    {
        std::vector<OlderPrize> prizes;
        // Only the key is filled in. The empty recipe makes OlderChapter::play call pay, which
        // picks the blade by grade; a fixed recipe here would bypass the grade.
        for (const Blades& blade : blades)
            prizes.push_back({blade.key});
        return prizes;
    }

    void name(int, QVariantMap& variables) const override
    {
        variables["zhujuename"] = heroName(false);
        // settle calls record before this, so the conversation after a won bout already sees the
        // raised grade.
        variables["grade"] = renwu()->f_intparam1;
    }

    // The keys must match the start keys in the plot letter for letter. A loss changes nothing,
    // which is how a hero beaten by 阿大 keeps the 60 won from 阿二.
    void record(const QString& fight, bool isWin) override
    {
        if (isWin && fight == "主线2战斗2开始")
            renwu()->f_intparam1 = 60;
        else if (isWin && fight == "主线2战斗3开始")
            renwu()->f_intparam1 = 75;
    }

    void pay(const QString& key) override
    {
        const int grade = renwu()->f_intparam1;
        // Picks the blade's column: 60 gives 1, 75 gives 2, and other values fall back to 0. With
        // both bouts won, "主线2剑" pays 赤霄剑 with a main attribute of 75.
        const int column = grade == 60 ? 1 : grade == 75 ? 2 : 0;
        for (const Blades& blade : blades) {
            if (key == blade.key)
                giveGear(blade.byGrade[column], grade);
        }
    }
};

// 主线3放人 is both a prize and a scene: one message pays the armour and then opens step 6. 主线3救人
// leads to the same step with the instructor speaking, and pays nothing.
class QZ_Three : public OlderChapter {
public:
    // The second fight numbers its outcomes the other way round from the other chapters: the win
    // goes to 5 and the loss to 4.
    QZ_Three()
        : OlderChapter({
              .number = 3,
              .title = "击败霍青木",
              .years = 10,
              .detail =
                  "到" + inRed("40岁") + "时击败" + inRed("霍青木") + "，追回财富。推荐功力" + inRed("12000") + "。",
              .stages = named({{1, "the_letter"},
                               {2, "the_counting_house"},
                               {3, "the_buyer"},
                               {4, "the_buyer_wins"},
                               {5, "the_buyer_beaten"},
                               {6, "the_gate"},
                               {7, "the_grave"}}),
              .scenes = {{"主线3开始", "阿大"},
                         {"主线3出发", "霍青木", 2},
                         {"主线3救人", instructor, 6},
                         {"主线3放人", "阿大", 6},
                         {"主线3埋葬", "阿大", 7}},
              .fights = {{.fight = housefight(), .foes = {"霍青木", "霍青木家丁", "霍青木家丁"}, .afterWin = "达尔忽"},
                         {.fight = counted("主线3战斗2开始", 5, 4),
                          .foes = {"达尔忽"},
                          .afterWin = "达尔忽",
                          .afterLoss = "达尔忽"}},
              // Letting the buyer go is paid for with his armour, and then the smith brings the news from the gate.
              .prizes = {{"主线3放人", "玄武甲", 2100}},
          })
    {
    }

private:
    static QuestFight housefight()
    {
        QuestFight fight = deadly("主线3战斗1开始", 3);
        // Sides are set after deadly has filled in the rest, as in the manor fight of chapter two.
        fight.sides = Sides::CompanionsVsMany;
        return fight;
    }
};

// Its three fights are all deadly and run in one line, from step 3 through 4 to 5. There is no
// step for a defeat, and nothing is paid.
class QZ_Four : public OlderChapter {
public:
    QZ_Four()
        : OlderChapter({
              .number = 4,
              .title = "迎战金轮明王",
              .years = 15,
              .detail = "于" + inRed("55岁") + "时击退" + inRed("金轮明王") + "，阻止他入侵中原。推荐功力" +
                        inRed("36000") + "。",
              .stages = named({{1, "the_muster"},
                               {2, "the_pass"},
                               {3, "the_broken_truce"},
                               {4, "the_last_of_the_house"},
                               {5, "the_end_of_it"}}),
              .scenes = {{"主线4开始", steward}, {"主线4出发", "金轮明王", 2}},
              .fights = {{.fight = deadly("主线4战斗1开始", 3), .foes = {"金轮明王"}, .afterWin = "金轮明王"},
                         // A single foe of the party's fight stands as three of him.
                         {.fight = withCompanions(deadly("主线4战斗2开始", 4)),
                          .foes = {"霍青木高手2"},
                          .afterWin = "霍青木2"},
                         {.fight = withCompanions(deadly("主线4战斗3开始", 5)),
                          .foes = {"霍青木2", "霍青木高手2", "霍青木高手2"},
                          .afterWin = "霍青木2"}},
              .prizes = {},
          })
    {
    }

private:
    static QuestFight withCompanions(QuestFight fight)
    {
        // Works on its own copy; the first fight of the chapter is left unwrapped, so that it
        // keeps the default sides.
        fight.sides = Sides::CompanionsVsMany;
        return fight;
    }

    void name(int step, QVariantMap& variables) const override
    {
        variables["zhujuename"] = heroName(false);
        // The hero's standing is filled in for the first conversation only; the later steps get
        // the name alone.
        if (step == 1)
            variables["diwei"] = ToShowString(hero()->f_diwei);
    }

    // The base registers finish by a member pointer. As finish is virtual, the message 主线4结束 still
    // arrives here.
    void finish() override
    {
        OlderChapter::finish();
        // Written for a settlement that once read it.
        DB::SaveKey(DBKey::IsClear, true);
    }
};

// Chapter n is reached elsewhere as 主线_1 plus n - 1, both when it is asked for and when its row is
// made, so the four types have to stay consecutive and in this order.
const QuestKind<QZ_One> one(QuestType::主线_1);
const QuestKind<QZ_Two> two(QuestType::主线_2);
const QuestKind<QZ_Three> three(QuestType::主线_3);
const QuestKind<QZ_Four> four(QuestType::主线_4);

} // namespace
} // namespace liunian
