/*
 * Plays scripted scenes from a hero's years in a sect and takes pictures of them: childhood,
 * duties, promotion, injuries and leading the sect. Each chapter first sets up a life with
 * beginLife, writes straight into the hero, sect or quest state where a scene needs it, then
 * drives the dialogues by taps and choices and calls shot at the moments to keep. That state is
 * reached through free functions and not held by the chapter, so the steps depend on their order.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "frame/notice.h"
#include "life/ShangBing.h"
#include "life/ZhuJue.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "staging/lives.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tour/Tour.h"
#include "year/year.h"

namespace liunian {
namespace {

const TourChapter childhood("childhood", [](Tour& tour) {
    beginLife({.age = 12, .sect = MenPai::江湖, .rank = DiWei::记名弟子, .attributes = 100, .gold = 0});
    tour.shot("hero-child");
    tour.tap("下一年");
    tour.shot("year-confirm");
    tour.tap("dialogue.choice0");
    tour.shot("year-turning");
    tour.wait(1.2);
    tour.listen();
    tour.shot("year-questions");
    // Answers are picked by their text, in the order in which the questions come up, so a reworded
    // or reordered question has to be matched here.
    for (const char* answer : {"旧剑", "背后", "好人"})
        tour.choose(answer);
    tour.listen();
    tour.shot("year-questions-gains");
    tour.wait(4);

    // Starts this second turn directly, without the button and the confirmation that were tapped
    // for the first one.
    ZhuJue::NextYear2();
    tour.listen();
    tour.shot("sect-choice");
    // Picking a sect does not join it yet: this choice leads to the sect's description, and the
    // next one settles the matter.
    tour.choose("真武教");
    tour.shot("sect-choice-about");
    tour.choose("就拜入");
    tour.listen();
    tour.wait(1.2);
    tour.shot("sect-joined");
});

const TourChapter sectLife("sect-life", [](Tour& tour) {
    beginLife({.age = 34, .sect = MenPai::丐帮, .rank = DiWei::嫡传弟子, .attributes = 520});
    const auto zhuJue = hero();
    zhuJue->f_chenghao = "锋芒初露";
    zhuJue->f_gongxian = 960;
    zhuJue->f_lvli = 730;
    zhuJue->f_genfu_plus = 45;
    zhuJue->f_wuxuexiuwei = 86;
    zhuJue->f_qiangbang = 78;
    zhuJue->f_neigong = 52;
    zhuJue->f_duanzao = 3;
    zhuJue->f_wakuang = 2;
    ShangBing::AddShangBing();
    ShangBing::AddShangBing();
    // The fields above are written directly, so the change is announced once, after the last of
    // them and before the picture.
    HeroChanged();
    tour.shot("hero");
    ZhuJue::SelectMenPaiRenWu();
    tour.shot("sect-duties");
    tour.tap("dialogue.choice0");
    tour.listen();
    tour.wait(4);

    // The duty taken with the first choice above is left undone, so this turn of the year meets it
    // unfinished.
    ZhuJue::NextYear2();
    tour.shot("sect-duty-lapsed");
});

// The duties that only one sect gives, each met where it begins and along its way.
const TourChapter sectDuties("sect-special-duties", [](Tour& tour) {
    // Resets the dialogue after the picture so that the next scene starts with none open. Scenes
    // that need a choice before their picture are written out step by step instead.
    const auto meet = [&](const Row<M_Npc>& npc, const QString& name) {
        GameDialogue::TalkTo(npc);
        tour.shot(name);
        GameDialogue::Reset();
    };
    // Takes the first quest row whatever it is, so it yields the wanted duty only while no other
    // row comes before it. Call it after CreateQuest: the row is looked up afresh each time, and
    // the callers dereference it at once.
    const auto duty = [] { return M_RenWu::FindEntity([](const M_RenWu&) { return true; }); };

    beginLife({.age = 30, .sect = MenPai::少林寺, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_少林_指导武功, heroSteward()});
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-coaching");
    // Ends the first duty before the second is created, so that duty() finds the new one. Where
    // the sect changes, beginLife starts over instead.
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_少林_追查盗经贼, heroSteward()});
    meet(M_Npc::GetEntity("diaochaid1"), "duty-sutra-clue");
    // The messages stand in for the steps of the search: one between the clue and the witness, one
    // before the thief, whose id is read from the quest only then.
    GameQuest::ReceiveMsg(QuestMsg("少林经书调查1"));
    meet(M_Npc::GetEntity("diaochaid2"), "duty-sutra-witness");
    GameQuest::ReceiveMsg(QuestMsg("少林经书调查2"));
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-sutra-thief");

    beginLife({.age = 30, .sect = MenPai::武当派, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_武当_对抗魔教, heroSteward()});
    // The person to talk to comes from f_strparam1 here, not from f_missiontarget, and the duty's
    // topic has to be chosen before there is a letter to picture.
    GameDialogue::TalkTo(M_Npc::GetEntity(duty()->f_strparam1));
    tour.choose("对抗魔教");
    tour.shot("duty-cult-letter");
    GameDialogue::Reset();
    meet(M_Npc::GetEntity("dkmjdiziid"), "duty-cult-disciple");

    beginLife({.age = 30, .sect = MenPai::丐帮, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_丐帮_惩治恶霸, heroSteward()});
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-bully");
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_丐帮_劫富济贫, heroSteward()});
    GameQuest::ReceiveMsg(QuestMsg("劫富济贫跟踪1"));
    meet(M_Npc::GetEntity("jfjpdiziid2"), "duty-convoy-wounded");

    beginLife({.age = 30, .sect = MenPai::古墓派, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_古墓_同修共进, heroSteward()});
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-sparring");
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_古墓_诛杀淫贼, heroSteward()});
    GameDialogue::TalkTo(M_Npc::GetEntity(duty()->f_strparam1));
    tour.choose("诛灭淫贼");
    tour.shot("duty-flower-thief-witness");
    GameDialogue::Reset();
    GameQuest::ReceiveMsg(QuestMsg("采花大盗设计"));
    meet(M_Npc::GetEntity("采花古墓弟子ID"), "duty-flower-thief-trap");

    beginLife({.age = 30, .sect = MenPai::日月神教, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_日月_控制敌人, heroSteward()});
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-pill");
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_日月_营救长老, heroSteward()});
    // Goes from the quest to a character, to that character's area and to its place, because the
    // arrival message carries the name of a place and not an id. Sending it announces the arrival
    // without a walk across the map.
    const Row<M_Area> post = M_Area::GetEntity(M_Npc::GetEntity(duty()->f_strparam1)->f_area);
    GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(post->f_didian)));
    tour.shot("duty-rescue-arrival");
    GameDialogue::Reset();
    // Sends the named battle's message with true, so no fight is played here; the reset after it
    // clears the way for meeting the captor.
    GameQuest::ReceiveMsg(QuestMsg(nullptr, "营救长老战斗1", true));
    GameDialogue::Reset();
    meet(M_Npc::GetEntity(duty()->f_strparam2), "duty-rescue-captor");

    beginLife({.age = 30, .sect = MenPai::五毒教, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_五毒_研制毒药, heroSteward()});
    GameDialogue::TalkTo(M_Npc::GetEntity(duty()->f_missiontarget));
    tour.choose("研制毒药");
    tour.shot("duty-poison-senior");
    GameDialogue::Reset();
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_五毒_掳夺活人, heroSteward()});
    // The elder is looked up through the target's own sect, so no rival sect is fixed here.
    const MenPai rival = M_Npc::GetEntity(duty()->f_missiontarget)->f_menpai;
    GameDialogue::TalkTo(M_Npc::FindEntity([&](const M_Npc& npc) {
        return npc.f_menpai == rival && npc.f_type == JueSeType::龙套 && npc.f_ming == "长老";
    }));
    tour.choose("培植蛊毒");
    tour.shot("duty-capture-elder");
    GameDialogue::Reset();

    beginLife({.age = 30, .sect = MenPai::逍遥派, .rank = DiWei::护法});
    GameQuest::CreateQuest({QuestType::门派_逍遥_追回贡品, heroSteward()});
    meet(M_Npc::GetEntity(duty()->f_missiontarget), "duty-tribute-master");
    GameQuest::ReceiveMsg(QuestMsg("结束门派任务"));
    GameQuest::CreateQuest({QuestType::门派_逍遥_镇压叛乱, heroSteward()});
    const Row<M_Area> town = M_Area::GetEntity(M_Npc::GetEntity(duty()->f_strparam1)->f_area);
    GameQuest::ReceiveMsg(QuestMsg("进入地图", enumName(town->f_didian)));
    tour.shot("duty-revolt-scouting");
    GameDialogue::Reset();
    meet(M_Npc::GetEntity(duty()->f_strparam1), "duty-revolt-disciple");
});

const TourChapter promotion("promotion", [](Tour& tour) {
    beginLife({.age = 18, .sect = MenPai::武当派, .rank = DiWei::入门弟子});
    // The contribution and the negative f_xiayi are both set before the turn, so that one run
    // leads through the promotion and on to the wall-facing scene.
    hero()->f_gongxian = 350;
    hero()->f_xiayi = -30;
    ZhuJue::NextYearDialogue(ZhuJue::PromotionStep);
    tour.tap("dialogue.advance");
    tour.shot("sect-promotion");
    tour.listen();
    tour.shot("sect-wall-facing");
});

const TourChapter injuries("injuries", [](Tour& tour) {
    beginLife({.attributes = 600});
    // Adds injuries until no more are accepted, so the limit stays with ShangBing and is not
    // repeated here. The loop ends only when CanAddShangBing turns false.
    while (ShangBing::CanAddShangBing())
        ShangBing::AddShangBing();
    HeroChanged();
    tour.shot("hero-maimed");

    ShangBing::blackout(BattleType::剧情, {});
    tour.wait(1.5);
    tour.shot("blackout");
    tour.wait(10);
});

const TourChapter leadership("leadership", [](Tour& tour) {
    beginLife({.age = 50, .sect = MenPai::逍遥派, .rank = DiWei::掌门, .attributes = 900});
    sectInfo()->f_lv = 3;
    sectInfo()->f_zhandouli = 320;
    sectInfo()->f_shengchanli = 210;
    sectInfo()->f_ningjuli = 280;
    option()->f_mingke_tutor = true;
    // For a leader, the call that offers duties in the sect-life chapter leads to the sect's panel
    // and its policies, which is why the sect's figures are set first.
    ZhuJue::SelectMenPaiRenWu();
    tour.wait(4);
    tour.tap("dialogue.advance");
    tour.shot("sect-panel");
    tour.listen();
    tour.shot("sect-policies");
    tour.tap("dialogue.choice0");
    tour.listen();
    tour.wait(4);
    GameDialogue::TalkTo(heroSteward());
    tour.shot("sect-steward");
    tour.choose("更改名号");
    // The name has to be typed before the plaque is confirmed; the hero page is pictured only
    // after that.
    tour.type("sect.name", "摘星楼");
    tour.shot("sect-rename");
    tour.tap("题匾");
    tour.listen();
    tour.shot("hero-leader");
    ZhuJue::NextYear2();
    tour.shot("sect-results");
});

} // namespace
} // namespace liunian
