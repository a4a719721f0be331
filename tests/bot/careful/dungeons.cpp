// The careful player's camps, treasure and races, and how it goes through a dungeon and plays the mini-games.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/screens/FuBenPage.h"
#include "encounters/screens/LittleGameWindow.h"
#include "engine/numbers.h"
#include "life/number_tables.h"
#include "shell/screens/JiangHuPage.h"

namespace liunian::bot {

namespace {

Row<M_Npc> standingFor(AffairType type)
{
    const Row<M_ShiJian> row = M_ShiJian::FindEntity(
        [&](const M_ShiJian& affair) { return affair.f_affairtype == type && !affair.f_isfinish; });
    return row ? M_Npc::GetEntity(row->f_missiontarget) : nullptr;
}

float number(const QVariantMap& game, const char* key)
{
    return game.value(key).toFloat();
}

// Below this state in percent a party no longer wins a fight that it is matched for.
constexpr int wornOut = 60;
// Above this a rest gives too little to be worth more than practice.
constexpr int rested = 90;

} // namespace

// A leader clears a camp while the party is strong enough for its boss, and goes back into one left half done.
bool clearCamps(Diary& diary)
{
    if (GameFuBen::isRunning()) {
        if (!hasActionPoints() || !diary.isNew("back into the dungeon"))
            return false;
        fromHeroPage("showJiangHu");
        press(expect<JiangHuPage>(), "showFuBen");
        return true;
    }
    if (hero()->f_diwei != DiWei::掌门 || !hasActionPoints(4) || partyPower() < hero()->f_gongli * 4 / 5)
        return false;
    for (const AffairType type : {AffairType::山寨, AffairType::东厂}) {
        const Row<M_Npc> camp = standingFor(type);
        if (camp && canVisit(camp) && diary.isNew("camp " + enumName(type)))
            return visit(camp, {"率众踏平"});
    }
    return false;
}

bool huntTreasure(Diary& diary)
{
    const Row<M_Npc> rumour = standingFor(AffairType::宝藏);
    if (!rumour || !canVisit(rumour) || !hasActionPoints() || !diary.isNew("treasure"))
        return false;
    return visit(rumour, {"仔细搜寻"});
}

bool raceRivals(Diary& diary)
{
    const Row<M_Npc> rival = standingFor(AffairType::比试轻功);
    if (!rival || !canVisit(rival) || !hasActionPoints() || !diary.isNew("race"))
        return false;
    return visit(rival, {"奉陪到底", "走大路"});
}

namespace {

// How the guards of a room are likely to stand in a fight: they are drawn from half again above its power, and the
// difficulty strengthens them.
int guardsOf(const M_FuBenDetail& room)
{
    const float percent = GetPercent(option()->f_diffcult);
    return roundToInt(float(room.f_intparams.value("gongli")) * 1.25f * percent * percent);
}

Row<M_FuBenDetail> currentRoom()
{
    const Row<M_FuBen> run = GameFuBen::current();
    return run ? M_FuBenDetail::FindEntity([&](const M_FuBenDetail& room) { return room.f_index == run->f_room; })
               : nullptr;
}

// The steps that a choice leads to in its room's script.
Rows<M_FuBenDataBase> stepsAfter(const QString& record)
{
    const Row<M_FuBenRecord> entry = M_FuBenRecord::GetEntity(record);
    const Row<M_FuBenDataBase> node = entry ? M_FuBenDataBase::GetEntity(entry->f_databaseid) : nullptr;
    if (!node)
        return {};
    return M_FuBenDataBase::FindEntities([&](const M_FuBenDataBase& step) {
        return step.f_room == node->f_room && node->f_next.contains(step.f_index);
    });
}

bool leadsTo(const Rows<M_FuBenDataBase>& steps, FuBenOptionType type)
{
    return std::ranges::any_of(steps, [&](const Row<M_FuBenDataBase>& step) { return step->f_type == type; });
}

bool runsCommand(const Rows<M_FuBenDataBase>& steps, const QString& command)
{
    return std::ranges::any_of(steps, [&](const Row<M_FuBenDataBase>& step) { return step->f_command == command; });
}

bool leadsOut(const Rows<M_FuBenDataBase>& steps)
{
    return std::ranges::any_of(
        steps, [](const Row<M_FuBenDataBase>& step) { return !step->f_next.isEmpty() && step->f_next.first() == -1; });
}

// A fight is taken where the party can win it; otherwise the guards are slipped past where the room allows. A rested
// party practises where it may. The way out is never taken: a player who cannot go on leaves by the gate, below.
QString bestChoice(const QVariantList& choices)
{
    const Row<M_FuBenDetail> room = currentRoom();
    const bool isOutmatched = room && partyPower() < guardsOf(*room);
    const Row<M_FuBen> run = GameFuBen::current();
    const bool isRested = run && run->f_zhuangtai >= rested;
    QString fallback;
    for (const QVariant& choice : choices) {
        const QString name = choice.toMap()["name"].toString();
        const Rows<M_FuBenDataBase> steps = stepsAfter(name);
        if (leadsOut(steps) || (runsCommand(steps, "休息") && isRested && hero()->f_xingdongli > 1))
            continue;
        if (fallback.isEmpty())
            fallback = name;
        if (!isOutmatched || !leadsTo(steps, FuBenOptionType::Battle))
            return name;
    }
    return fallback.isEmpty() ? choices.first().toMap()["name"].toString() : fallback;
}

} // namespace

// A careful player takes what the rooms allow; the run waits for the next year when the action points are spent. A
// story's run is given up while its gate still opens once the party is worn too far to win, and begun again stronger.
void goThroughDungeon(Screen& screen)
{
    auto& page = static_cast<FuBenPage&>(screen);
    if (hero()->f_xingdongli <= 0)
        return fromBottomBar("nextyearclick");
    const Row<M_FuBen> run = GameFuBen::current();
    if (page.canExit() && run && run->f_yuan == FuBenYuan::Quest && run->f_zhuangtai < wornOut)
        return press(page, "exitFuBen");
    const QVariantList choices = page.choices();
    const QString name = choices.isEmpty() ? page.entries().last().toMap()["name"].toString() : bestChoice(choices);
    press(page, "choose", {name});
}

// One move in a mini-game: a tap when it would tell, otherwise a moment's wait.
void playLittleGame(Screen& screen)
{
    auto& window = static_cast<LittleGameWindow&>(screen);
    if (window.isHinting())
        return press(window, "startGame");
    const QVariantMap game = window.game();
    const QString kind = window.kind();
    if (kind == "LittleGame01") {
        const float centre = (number(game, "zoneLeft") + number(game, "zoneRight")) / 2;
        if (game["canPress"].toBool() && std::abs(number(game, "arrow") - centre) < 30)
            return press(window, "press", {-1});
    } else if (kind == "LittleGame02") {
        QVariantMap nearest;
        for (const QVariant& label : game["labels"].toList()) {
            if (nearest.isEmpty() || std::abs(number(label.toMap(), "x")) < std::abs(number(nearest, "x")))
                nearest = label.toMap();
        }
        if (std::abs(number(nearest, "x")) < 20 && nearest["text"] == game["wanted"])
            return press(window, "press", {-1});
    } else if (kind == "LittleGame03") {
        const QVariantList buttons = game["buttons"].toList();
        for (int i = 0; i < int(buttons.size()); ++i) {
            if (!buttons[i].toMap()["isPressed"].toBool())
                return press(window, "press", {i});
        }
    } else {
        const QVariantList tiles = game["tiles"].toList();
        if (game["isDone"].toBool())
            return press(window, "press", {-1});
        for (int i = 0; i < int(tiles.size()); ++i) {
            if (!tiles[i].toMap()["isOpen"].toBool())
                return press(window, "press", {i});
        }
    }
    wait(1.0 / 50);
}

} // namespace liunian::bot
