// The careful player's camps, treasure and races, and how it goes through a dungeon and plays the mini-games.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/screens/FuBenPage.h"
#include "encounters/screens/LittleGameWindow.h"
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

// The first choice on offer, or on; the run waits for the next year when the action points are spent.
void goThroughDungeon(Screen& screen)
{
    auto& page = static_cast<FuBenPage&>(screen);
    if (hero()->f_xingdongli <= 0)
        return fromBottomBar("nextyearclick");
    const QVariantList choices = page.choices();
    const QString name = choices.isEmpty() ? page.entries().last().toMap()["name"].toString()
                                           : choices.first().toMap()["name"].toString();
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
