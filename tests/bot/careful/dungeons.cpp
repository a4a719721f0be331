// The careful player's camps, treasure and races, and how it goes through a dungeon and plays the mini-games.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/numbers.h"
#include "life/number_tables.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "screens/shell/JiangHuPage.h"
#include "screens/shell/Top.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/room_scripts.h"
#include "tables/schema/sects.h"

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

// A leader marches on a camp as soon as he hears of it, since its men are only as strong as he was then, and goes
// back into one left half done once a year, when he has the strength to move on.
bool clearCamps(Diary& diary)
{
    if (GameFuBen::isRunning()) {
        if (!hasActionPoints() || !diary.isNew("back into the dungeon"))
            return false;
        fromHeroPage("showJiangHu");
        press(expect<JiangHuPage>(), "showFuBen");
        return true;
    }
    if (hero()->f_diwei != DiWei::掌门)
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

// How a room's men are likely to stand in a fight, by the mean of their band over the room's power: the guards are
// drawn from up to half again above it, a chief's six and the chief himself from higher, and the difficulty
// strengthens them all.
constexpr float guardsBand = 1.25f;
constexpr float chiefsBand = 1.32f;
// In a story's run the guards that can be slipped past are fought only by a party that stands well above them: a
// side at the mean of three such guards wins about one fight in four, one at twice the room's power nearly all, and
// every lost fight wears the run down, while slipping past succeeds three times in four.
constexpr float slipBand = 2.0f;

int strengthOf(const M_FuBenDetail& room, float band)
{
    const float percent = GetPercent(option()->f_diffcult);
    return roundToInt(float(room.f_intparams.value("gongli")) * band * percent * percent);
}

int guardsOf(const M_FuBenDetail& room)
{
    return strengthOf(room, guardsBand);
}

Row<M_FuBenDetail> roomAt(int index)
{
    return M_FuBenDetail::FindEntity([&](const M_FuBenDetail& room) { return room.f_index == index; });
}

Row<M_FuBenDetail> currentRoom()
{
    const Row<M_FuBen> run = GameFuBen::current();
    return run ? roomAt(run->f_room) : nullptr;
}

bool isChiefsRoom(const Row<M_FuBenDetail>& room)
{
    return room && (room->f_type == RoomType::山寨BOSS房 || room->f_type == RoomType::东厂BOSS房);
}

bool isCampRun(const Row<M_FuBen>& run)
{
    return run && run->f_yuan == FuBenYuan::Affair;
}

// The rest rooms still ahead, each good for a share of the party's state.
int restsAfter(int index)
{
    return M_FuBenDetail::CountEntities(
        [&](const M_FuBenDetail& room) { return room.f_index > index && room.f_type == RoomType::休息房; });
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
// party practises where it may, but not at the last rest before a camp's chief, who is met as fresh as can be. The way
// out is never taken: a player who cannot go on leaves by the gate, below.
QString bestChoice(const QVariantList& choices)
{
    const Row<M_FuBenDetail> room = currentRoom();
    const Row<M_FuBen> run = GameFuBen::current();
    const bool isOutmatched = room && partyPower() < (isCampRun(run) ? guardsOf(*room) : strengthOf(*room, slipBand));
    const bool isBeforeChief = room && isChiefsRoom(roomAt(room->f_index + 1));
    const bool isRested = run && run->f_zhuangtai >= (isBeforeChief ? 100 : rested);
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

// The fight that a step brings on, at once or after the line that it writes. In the depot chief's room the sentries
// are slipped past only to stand before him and his six.
std::optional<FuBenOptionType> fightAfter(const QString& record, bool isChiefs)
{
    const Rows<M_FuBenDataBase> steps = stepsAfter(record);
    for (const FuBenOptionType fight : {FuBenOptionType::BigBattle, FuBenOptionType::Battle}) {
        if (leadsTo(steps, fight))
            return fight;
    }
    for (const Row<M_FuBenDataBase>& step : steps) {
        const Rows<M_FuBenDataBase> further = M_FuBenDataBase::FindEntities([&](const M_FuBenDataBase& next) {
            return next.f_room == step->f_room && step->f_next.contains(next.f_index);
        });
        if (leadsTo(further, FuBenOptionType::BigBattle) || (isChiefs && step->f_type == FuBenOptionType::LittleGame))
            return FuBenOptionType::BigBattle;
    }
    return std::nullopt;
}

// Whether the party, as worn as it is, stands a fair chance in a fight: guards are fought by the hero with two and
// want a side somewhat above them; a chief and his six are fought by the hero with six, and seven against seven are
// won a little below the foes' strength.
bool isReadyFor(const M_FuBenDetail& room, const M_FuBen& run, FuBenOptionType fight)
{
    const bool isChief = fight == FuBenOptionType::BigBattle;
    const float side = float(partyPower(isChief ? 6 : 2)) * float(std::min(run.f_zhuangtai, 100)) / 100;
    const float needed = isChief ? 0.85f * float(strengthOf(room, chiefsBand)) : 1.1f * float(guardsOf(room));
    return side >= needed;
}

// A camp's men are only as strong as the hero was when its run began, so while the camp stands another year a party
// that is not ready for a fight waits before it and grows, rather than wearing itself out on it; a party worn too far
// to meet the chief fresh leaves, to come again whole. In the camp's last year it goes in all the same.
enum class Course { Go, Wait, Leave };

Course campCourse(const FuBenPage& page, const QString& step)
{
    const Row<M_FuBen> run = GameFuBen::current();
    const Row<M_FuBenDetail> room = currentRoom();
    if (!isCampRun(run) || !room || run->f_qixian <= 1)
        return Course::Go;
    const int restored = std::min(100, run->f_zhuangtai + 30 * restsAfter(room->f_index));
    if (restored < 80 && page.canExit())
        return Course::Leave;
    const std::optional<FuBenOptionType> fight = fightAfter(step, isChiefsRoom(room));
    return fight && !isReadyFor(*room, *run, *fight) ? Course::Wait : Course::Go;
}

} // namespace

// A careful player takes what the rooms allow; the run waits for the next year when the action points are spent. A
// story's run is given up while its gate still opens once the party is worn too far to win, and begun again stronger;
// a camp's run as above.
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
    switch (campCourse(page, name)) {
    case Course::Leave: return press(page, "exitFuBen");
    case Course::Wait: return press(*findScreen<Top>(), "showZhuJue");
    case Course::Go: return press(page, "choose", {name});
    }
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
