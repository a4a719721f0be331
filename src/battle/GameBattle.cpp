/*
 * Reduces every kind of fight to a `Fight` description and hands it to `begin`. That casts both
 * sides, stores them and the outcome's details in `ScenesParam`, and then either asks for
 * companions or loads the battle scene. The entry points differ only in the fields they fill;
 * several just reshape their arguments and call another one. Whether the companion window opens
 * depends on `chosenSide` alone.
 */
#include "battle/GameBattle.h"

#include "battle/ScenesParam.h"
#include "battle/battle_screens.h"
#include "battle/grounds.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/conversation_panel.h"
#include "engine/log.h"
#include "engine/random.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "martial/JueSe.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian::GameBattle {
namespace {

// Also the limit on the copies that `copiesOf` makes.
constexpr int smallSide = 3;
constexpr int largeSide = 7;

// A fight as an entry point describes it. What is left out is the usual case.
struct Fight {
    // Entry points use designated initializers, so they must name the fields in the order declared
    // here.
    BattleType type;
    Rows<M_Npc> foes;
    QString returnMsg;
    // The most fighters that the player may field; 0 if there is nothing to choose.
    int chosenSide = 0;
    // Cast as they are given, without the companion window.
    Rows<M_Npc> companions;
    // Fights in place of the hero, and on its own ground.
    Row<M_Npc> standIn;
    // If set, it overrides the ground of the local fighter's area and also keeps that area's
    // scenery out.
    std::optional<BattleBackGround> ground;
    int zhuangtai = 100;
    // Casts the foes as `DuiShou` rather than as plain `JueSe`.
    bool scalesFoes = true;
    bool isTutor = false;
    // Handed on to the battle info beside `returnMsg`; only the custom fight sets it.
    std::function<void(bool)> returnAction;
};

// An empty area key is never looked up. Without a key or a matching area the fight takes place in
// the wild.
BattleBackGround groundOf(const Row<M_Npc>& npc)
{
    const Row<M_Area> area = npc->f_area.isEmpty() ? nullptr : M_Area::GetEntity(npc->f_area);
    return area ? area->f_groundtype : BattleBackGround::野外;
}

BattleBackGround anyGround()
{
    return chance(50) ? BattleBackGround::室内 : BattleBackGround::野外;
}

// A count of 5 gives three copies. A count of 0 or less gives an empty list, which `begin` then
// refuses.
Rows<M_Npc> copiesOf(const Row<M_Npc>& npc, int count)
{
    return Rows<M_Npc>(std::clamp(count, 0, smallSide), npc);
}

// Needs at least one foe, because the first one decides the ground when nobody stands in for the
// hero.
ScenesParam::BattleParams castSides(const Fight& fight)
{
    std::vector<JueSe> companions;
    for (const Row<M_Npc>& npc : fight.companions)
        companions.emplace_back(npc);
    std::vector<JueSe> foes;
    for (const Row<M_Npc>& npc : fight.foes) {
        foes.push_back(fight.scalesFoes ? DuiShou(npc) : JueSe(npc));
        // Counts the same row among the foes cast so far, this one included, as `foes` has already
        // grown. Three copies count 1, 2 and 3: the first keeps its own face, the others pass 1
        // and 2.
        if (const auto copy = std::ranges::count(fight.foes.begin(), fight.foes.begin() + qsizetype(foes.size()), npc);
            copy > 1)
            foes.back().wearFaceOfCopy(*npc, int(copy) - 1);
    }

    ScenesParam::BattleParams params(fight.standIn ? JueSe(fight.standIn) : JueSe(hero()), companions, foes,
                                     fight.ground.value_or(groundOf(fight.standIn ? fight.standIn : fight.foes[0])));
    params.zhuangtai = fight.zhuangtai;
    params.isTutor = fight.isTutor;
    // The same fighter that the ground was taken from, so that ground and scenery belong to one
    // area.
    const Row<M_Npc>& local = fight.standIn ? fight.standIn : fight.foes[0];
    if (const Row<M_Area> area = local->f_area.isEmpty() ? nullptr : M_Area::GetEntity(local->f_area);
        area && !fight.ground)
        params.scenery = fightSceneryOf(*area);
    // A fight that breaks out in a talk is fought where the talk said it was, whoever stands where.
    if (GameDialogue::isShowing()) {
        // Comes last so that it wins over the area's scenery, and it applies even when the ground
        // was forced. An empty answer leaves the scenery as it was.
        if (const QString told = fightSceneryBefore(conversationPanel().scenery()); !told.isEmpty())
            params.scenery = told;
    }
    return params;
}

// The only way from a description to a running fight; all entry points end here.
void begin(const Fight& fight)
{
    // Must precede the casting, since both `castSides` and the battle info read `foes[0]`.
    if (fight.foes.empty()) {
        logInfo("A fight without a foe was refused");
        return;
    }
    // Stored before the window or the scene is opened, and read back below for the comparison of
    // strength.
    ScenesParam::battleParams() = castSides(fight);

    ScenesParam::BattleInfo info(fight.type, fight.foes[0], fight.returnMsg);
    info.action = fight.returnAction;
    if (fight.isTutor)
        info.npc = fight.standIn;
    ScenesParam::battleInfo() = info;

    // This branch does not load the scene; it only asks for the companions and hands over the
    // limit and the strengths.
    if (fight.chosenSide > 0) {
        const ScenesParam::BattleParams& sides = *ScenesParam::battleParams();
        // Summed from the cast fighters rather than from their rows, so foes cast as `DuiShou`
        // count with the power they have there. The player's side starts with the leader alone.
        SideStrength foes{.ownPower = sides.zhuJue.gongLi, .ownWeighed = float(sides.zhuJue.gongLi)};
        for (const JueSe& foe : sides.duiShou)
            foes.addFoe(foe.gongLi, foe.dengJi);
        ask<posts::ChooseCompanions>(fight.chosenSide, foes);
    } else
        loadScene(Scene::BattleScene);
}

} // namespace

void QieCuo(const Row<M_Npc>& npc)
{
    begin({.type = BattleType::切磋, .foes = {npc}});
}

// The foes come from `bandOf`, so the target does not fight alone.
void XiJi(const Row<M_Npc>& npc)
{
    begin({.type = BattleType::袭击, .foes = bandOf(npc), .chosenSide = smallSide});
}

void YeGuai(const Row<M_Npc>& npc)
{
    // A spot keeps the number of its beasts in the experience column.
    begin({.type = BattleType::野怪, .foes = copiesOf(npc, npc->f_exp), .chosenSide = smallSide});
}

void Quest_1v1(const Row<M_Npc>& npc, const QString& returnMsg, int zhuangtai)
{
    begin({.type = BattleType::任务, .foes = {npc}, .returnMsg = returnMsg, .zhuangtai = zhuangtai});
}

// Unlike in the lesson, the foe is scaled here.
void Quest_1v1(const Row<M_Npc>& npc, const Row<M_Npc>& target, const QString& returnMsg)
{
    begin({.type = BattleType::任务, .foes = {target}, .returnMsg = returnMsg, .standIn = npc});
}

// Copies of one row are told apart only by the faces that `castSides` gives them.
void Quest_1v3(const Row<M_Npc>& npc, const QString& returnMsg)
{
    Quest_1vN(copiesOf(npc, smallSide), returnMsg);
}

void Quest_1vN(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::任务, .foes = npcs, .returnMsg = returnMsg});
}

// Passes through `Quest_2vN` to the `Quest_3v3` with companions, so no window opens on the way.
void Quest_2v1(const Row<M_Npc>& duiyounpc, const Row<M_Npc>& npc, const QString& returnMsg)
{
    Quest_2vN(duiyounpc, {npc}, returnMsg);
}

void Quest_2vN(const Row<M_Npc>& duiyounpc, const Rows<M_Npc>& duishous, const QString& returnMsg)
{
    Quest_3v3({duiyounpc}, duishous, returnMsg);
}

// Takes the `Quest_3v3` without companions, which opens the window: up to three may be fielded
// against a single foe.
void Quest_3v1(const Row<M_Npc>& npc, const QString& returnMsg)
{
    Quest_3v3(copiesOf(npc, 1), returnMsg);
}

void Quest_3v3(const Row<M_Npc>& npc, const QString& returnMsg)
{
    Quest_3v3(copiesOf(npc, smallSide), returnMsg);
}

void Quest_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::任务, .foes = npcs, .returnMsg = returnMsg, .chosenSide = smallSide});
}

// `chosenSide` stays 0, so the given companions are final.
void Quest_3v3(const Rows<M_Npc>& duiyous, const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::任务, .foes = npcs, .returnMsg = returnMsg, .companions = duiyous});
}

// Always outdoors, whatever area the first foe belongs to.
void Quest_7v7(const Rows<M_Npc>& duishous, const QString& returnMsg, int zhuangtai)
{
    begin({.type = BattleType::任务,
           .foes = duishous,
           .returnMsg = returnMsg,
           .chosenSide = largeSide,
           .ground = BattleBackGround::野外,
           .zhuangtai = zhuangtai});
}

void Event_1v1(const Row<M_Npc>& npc, const QString& returnMsg)
{
    Event_1vN({npc}, returnMsg);
}

void Event_1vN(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::事件, .foes = npcs, .returnMsg = returnMsg});
}

// The overload with several foes below scales them, so passing one foe there would not be the same
// fight.
void Event_2v1(const Row<M_Npc>& duiyounpc, const Row<M_Npc>& npc, const QString& returnMsg)
{
    begin({.type = BattleType::事件,
           .foes = {npc},
           .returnMsg = returnMsg,
           .companions = {duiyounpc},
           .scalesFoes = false});
}

void Event_2vN(const Row<M_Npc>& duiyounpc, const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::事件, .foes = npcs, .returnMsg = returnMsg, .companions = {duiyounpc}});
}

void Event_3v3(const Row<M_Npc>& npc, const QString& returnMsg)
{
    Event_3v3(bandOf(npc), returnMsg);
}

void Event_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::事件, .foes = npcs, .returnMsg = returnMsg, .chosenSide = smallSide});
}

void Event_7v7(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::事件, .foes = npcs, .returnMsg = returnMsg, .chosenSide = largeSide});
}

void Event_Tutor(const Row<M_Npc>& npc, const Row<M_Npc>& duishou, const QString& returnMsg)
{
    begin({.type = BattleType::事件,
           .foes = {duishou},
           .returnMsg = returnMsg,
           .standIn = npc,
           .scalesFoes = false,
           .isTutor = true});
}

void MiJing_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::秘境, .foes = npcs, .returnMsg = returnMsg, .chosenSide = smallSide});
}

// Fought indoors, wherever the opponents are registered.
void MuRenXiang_3v3(const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::木人巷,
           .foes = npcs,
           .returnMsg = returnMsg,
           .chosenSide = smallSide,
           .ground = BattleBackGround::室内});
}

// Names no return message, and with the companions given the fight starts at once.
void BiWu(const Rows<M_Npc>& duiyous, const Rows<M_Npc>& duishous)
{
    begin({.type = BattleType::比武, .foes = duishous, .companions = duiyous});
}

// The ground is drawn anew on each call, so two rooms in a row may differ.
void FuBenType1(int zhuangtai, const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::副本,
           .foes = npcs,
           .returnMsg = returnMsg,
           .chosenSide = smallSide,
           .ground = anyGround(),
           .zhuangtai = zhuangtai});
}

// The same as `FuBenType1` but for the larger side.
void FuBenBigType1(int zhuangtai, const Rows<M_Npc>& npcs, const QString& returnMsg)
{
    begin({.type = BattleType::副本,
           .foes = npcs,
           .returnMsg = returnMsg,
           .chosenSide = largeSide,
           .ground = anyGround(),
           .zhuangtai = zhuangtai});
}

// The outcome goes to the callback instead of a message, so `returnMsg` stays empty.
void Custom_1v1(const Row<M_Npc>& npc, std::function<void(bool)> returnAction)
{
    begin({.type = BattleType::自定义, .foes = {npc}, .returnAction = std::move(returnAction)});
}

} // namespace liunian::GameBattle
