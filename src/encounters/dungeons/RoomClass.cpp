/*
 * Steps a room through its script and writes the run's log as it goes. RoomNext follows a node's
 * successors that match a condition: texts and choices become log entries through writeEntry,
 * other types go to the kind's Play, and a node without successors hands over to the next room.
 * The rest serves the kinds: making foes and finding them again by key, foretelling a fight, and
 * drawing rewards. Everything but the room's name is read from the tables at each call, so Init,
 * Load or RoomStart must have set that name first.
 */
#include "encounters/dungeons/RoomClass.h"

#include "battle/GameBattle.h"
#include "encounters/dungeons/room_lines.h"
#include "engine/log.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/power_windows.h"
#include "life/side_strength.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/items.h"
#include "tables/schema/room_scripts.h"
#include "tables/schema/vocabulary.h"

#include <QSet>

namespace liunian {
namespace {

// Stored with a costly choice; the page draws its size on the panels' scale.
const QString costMark = QStringLiteral(" <color=#A0373A><size=60>行动力-1</size></color>");

// Gives 0 for an empty log, so numbering can start without a special case.
int highestIndex()
{
    int highest = 0;
    for (const Row<M_FuBenRecord>& record : M_FuBenRecord::FindEntities())
        highest = std::max(highest, record->f_index);
    return highest;
}

void ClearNew()
{
    for (const Row<M_FuBenRecord>& record : M_FuBenRecord::FindEntities())
        record->f_isnew = false;
}

void ClearOption()
{
    Rows<M_FuBenRecord> choices =
        M_FuBenRecord::FindEntities([](const M_FuBenRecord& record) { return record.f_type == FuBenRecordType::选项; });
    for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice)
        choice->Delete();
}

// With key "gongli" and value "9000", each "[var=gongli]" in the text becomes "9000". A key that
// does not occur leaves the text unchanged.
QString withValues(QString text, const QString& key, const QString& value)
{
    return text.replace("[var=" + key + "]", value);
}

// The item types that one reward name admits. CreateReward compares isMaterial with the item's
// f_iscailiao for equality, so false shuts materials out rather than leaving them optional.
struct RewardKind {
    QList<ItemType> types;
    bool isMaterial = false;
};

RewardKind rewardKindOf(const QString& wupinname)
{
    using enum ItemType;
    static const QMap<QString, RewardKind> kinds{
        {"丹药", {{丹药}}},
        {"刀剑", {{刀, 剑}}},
        {"枪棒", {{枪, 棍}}},
        {"拳套", {{拳套}}},
        {"暗器", {{暗器}}},
        {"防具", {{防具}}},
        {"书画", {{书法, 绘画, 棋谱, 琴谱}}},
        {"香茶美酒", {{茶类, 酒类}}},
        {"材料", {{矿石, 皮毛}, true}},
    };
    static const RewardKind anything{
        {丹药, 书法, 刀, 剑, 拳套, 暗器, 枪, 棋谱, 棍, 琴谱, 皮毛, 矿石, 绘画, 茶类, 草药, 防具, 酒类}};
    // An unknown or missing name draws from the broad list instead of failing.
    return kinds.value(wupinname, anything);
}

QList<ItemRare> rewardGradesOf(int gongli)
{
    // The lower bound of each band belongs to it: 8499 gives the third and fourth grades, 8500 the
    // fourth and fifth, and 17000 the fifth alone.
    if (gongli < 8500)
        return {ItemRare::三阶, ItemRare::四阶};
    if (gongli < 17000)
        return {ItemRare::四阶, ItemRare::五阶};
    return {ItemRare::五阶};
}

} // namespace

Registry<RoomType, RoomClass>& roomKinds()
{
    // A static inside the function is built at first use, so RoomKind objects in other source
    // files can register during start-up whatever the order of their initialisation.
    static Registry<RoomType, RoomClass> kinds("room", [](RoomType type) { return enumName(type); });
    return kinds;
}

Row<M_FuBenDataBase> RoomClass::startNode(RoomType type)
{
    return M_FuBenDataBase::FindEntity(
        [&](const M_FuBenDataBase& node) { return node.f_room == type && node.f_index == 0; });
}

Rows<M_FuBenDataBase> RoomClass::successorsOf(const M_FuBenDataBase& node)
{
    // Node indices are counted within one room kind, so the kind has to match as well as the
    // index.
    return M_FuBenDataBase::FindEntities(
        [&](const M_FuBenDataBase& next) { return next.f_room == node.f_room && node.f_next.contains(next.f_index); });
}

void RoomClass::Init(RoomParam& roomParam)
{
    // The kind's parameters and the told lines go in first, because the row takes the maps as they
    // stand further down. At this point m_name is not set, so BeforeInit cannot use detail(),
    // gongli() or foeKey().
    BeforeInit(roomParam);
    tellRoomLines(roomParam);
    const Row<M_FuBenDetail> row = M_FuBenDetail::NewEntity();
    row->f_name = m_name = ID::create();
    row->f_isfinish = false;
    row->f_type = roomParam.roomType;
    row->f_fubenname = roomParam.fubenName();
    row->f_index = roomParam.index();
    row->f_intparams = roomParam.intParams;
    row->f_strparams = roomParam.strParams;
}

QuestDialogueInfo RoomClass::commandOf(const M_FuBenDataBase& node)
{
    // Running a command may change the game, so it is called once per node reached and its
    // variables are passed along to the entry.
    return node.f_command.isEmpty() ? QuestDialogueInfo{} : ReceiveMsg(node.f_command);
}

void RoomClass::RoomStart(const Row<M_FuBenDetail>& room)
{
    m_name = room->f_name;
    const Row<M_FuBenDataBase> start = startNode(room->f_type);
    if (!start) {
        logError("No script for the room " + enumName(room->f_type));
        return;
    }
    // The opening entry takes the highest index already in the log rather than the one after it;
    // RoomNext counts upwards from there.
    writeEntry(highestIndex(), *start, commandOf(*start));
}

void RoomClass::RoomNext(const Row<M_FuBenRecord>& record, int condition)
{
    if (!record)
        return;
    const Row<M_FuBenDataBase> node = M_FuBenDataBase::GetEntity(record->f_databaseid);
    if (node)
        RoomNext(node, condition);
}

// Leaves the given node: first its price, then the end of the room or the run, then the successors
// whose f_condition equals the given condition. If the room's row is gone, nothing happens and
// nothing is charged.
void RoomClass::RoomNext(const Row<M_FuBenDataBase>& node, int condition, bool isReturn)
{
    if (!detail())
        return;
    if (node->f_checktili) {
        // A refusal returns before ClearNew and ClearOption, so the log and its choices stay as
        // they were and the player can choose again later.
        if (hero()->f_xingdongli <= 0 && !isReturn) {
            GameResult::Begin();
            GameResult::Append("你已经没有行动力了。", ResultType::NORMAL);
            return;
        }
        // A step that a result starts may arrive with no points left. It then goes on without
        // charge, and the count never drops below 0 here.
        if (hero()->f_xingdongli > 0)
            --hero()->f_xingdongli;
        HeroChanged();
    }
    ClearNew();
    // The choices go before the next room is entered, so that they are not left among its entries.
    if (node->f_next.isEmpty()) {
        ClearOption();
        GameFuBen::NextRoom();
        return;
    }
    // An index of -1 in first place stands for no node: it ends the whole run rather than this
    // room.
    if (node->f_next.first() == -1) {
        ClearOption();
        GameFuBen::FuBenEnd(true);
        return;
    }

    const Rows<M_FuBenDataBase> successors = successorsOf(*node);
    // Read before the choices are deleted, so new entries are numbered after them too: with the
    // highest choice at 7, the next entry gets 8.
    int index = highestIndex();
    ClearOption();
    for (const Row<M_FuBenDataBase>& next : successors) {
        // Tested before the command runs, so a branch not taken has no effect.
        if (next->f_condition != condition)
            continue;
        const QuestDialogueInfo info = commandOf(*next);
        if (next->f_type == FuBenOptionType::Dialogue || next->f_type == FuBenOptionType::Menu) {
            writeEntry(++index, *next, info);
            // Saved after each entry, so a reload finds the log up to that point. Types handed to
            // Play are not saved here.
            DB::Save();
        } else {
            Play(next);
        }
        // A fight or a window may have ended the run, or another step may have replaced this room.
        if (!detail() || GameFuBen::current()->f_room != detail()->f_index)
            break;
    }
    HeroChanged();
}

void RoomClass::writeEntry(int index, const M_FuBenDataBase& node, const QuestDialogueInfo& info)
{
    const Row<M_FuBenDetail> room = detail();
    const Row<M_FuBenRecord> record = M_FuBenRecord::NewEntity();
    record->f_name = ID::create();
    if (!node.f_tubiao.isEmpty())
        record->f_img = pick(node.f_tubiao);
    // RoomNext has cleared this mark on older entries, so only those of the latest step carry it.
    record->f_isnew = true;
    record->f_type = node.f_type == FuBenOptionType::Menu ? FuBenRecordType::选项 : FuBenRecordType::文本;
    record->f_index = index;

    // The room's maps stay as they were built: a line told afresh is told only in this entry.
    RoomParam values = toldValues(*room);
    if (record->f_type == FuBenRecordType::文本) {
        QStringList log;
        for (const Row<M_FuBenRecord>& entry : logEntries())
            log << entry->f_text;
        if (const auto fresh = freshLine(values, node.f_text, log))
            values.strParams[fresh->first] = fresh->second;
    }
    QString text = node.f_text;
    // Numbers are filled in first, then the room's texts, then the command's variables. For a key
    // found in several maps the earlier one wins, since its placeholder is already gone; a text
    // filled in may itself hold placeholders for the later passes.
    for (const auto& [key, value] : values.intParams.asKeyValueRange())
        text = withValues(text, key, QString::number(value));
    for (const auto& [key, value] : values.strParams.asKeyValueRange())
        text = withValues(text, key, value);
    for (const auto& [key, value] : info.variables.asKeyValueRange())
        text = withValues(text, key, value.toString());
    if (info.variables.contains("nextcondition"))
        record->f_nextcondition = info.variables.value("nextcondition").toInt();
    // Added after the filling-in, and to choices only. A text node with f_checktili costs a point
    // as well, but its entry does not show it.
    if (node.f_type == FuBenOptionType::Menu && node.f_checktili)
        text += costMark;
    record->f_text = text;

    record->f_isfinish = node.f_next.contains(-1);
    record->f_databaseid = node.f_name;
    record->f_detailid = room->f_name;
    // As soon as a closing entry is written the run loses its f_canexit mark, before the player
    // has continued from it.
    if (record->f_isfinish)
        GameFuBen::current()->f_canexit = false;
}

namespace {

const QStringList hallNames{"演武", "议事", "执事", "青龙", "朱雀", "玄武", "白虎", "忠义",
                            "聚义", "麒麟", "日月", "烈火", "锐金", "巨木", "厚土", "洪水"};
const QStringList hallKinds{"堂", "殿", "阁", "厅"};

} // namespace

QString RoomClass::RandomFangJian()
{
    const QString name = pick(hallNames);
    return name + pick(hallKinds);
}

QString RoomClass::RandomRewardType()
{
    static const QStringList kinds{"丹药", "刀剑", "枪棒", "拳套", "暗器", "防具", "书画", "香茶美酒", "材料"};
    return pick(kinds);
}

ScenesParam::BattleInfo RoomClass::recordOf(const M_FuBenDataBase& node)
{
    return {BattleType::副本, nullptr, node.f_name};
}

std::optional<OfferedFight> RoomClass::fightAfter(const M_FuBenDataBase& node) const
{
    // Only a choice foretells a fight. Its successors are searched in table order whatever their
    // f_condition, and the first for which the kind foresees a fight is taken.
    if (node.f_type != FuBenOptionType::Menu || !detail())
        return std::nullopt;
    for (const Row<M_FuBenDataBase>& next : successorsOf(node)) {
        if (std::optional<OfferedFight> fight = foreseenFight(next->f_type))
            return fight;
    }
    return std::nullopt;
}

namespace {

constexpr int guards = 3;

// Shared by the forecast and by the making of the foes, so that what the player is told rests on
// the same window as the draw.
PowerWindow guardsWindow(int roomPower)
{
    return PowerWindow::around(roomPower, 1.0f, 1.5f);
}

} // namespace

OfferedFight::Unmade RoomClass::foreseenDuiShou() const
{
    return foreseenFoes(guards, drawCandidates(guardsWindow(gongli())));
}

Rows<M_Npc> RoomClass::CreateDuiShou()
{
    const int g = gongli();
    const QString group = detail()->f_strparams.value("duishou");
    Rows<M_Npc> foes;
    for (int i = 0; i < guards; ++i) {
        const Row<M_Npc> foe = createNPC(drawTemplate(guardsWindow(g)), foeKey());
        // A foe that could not be made is left out, so the fight may have fewer than three.
        if (!foe)
            continue;
        // The group name stands in for the surname and the given name is emptied, so all three go
        // by the same name.
        foe->f_xing = group;
        foe->f_ming = "";
        foe->f_type = JueSeType::任务NPC橙;
        foe->f_area = "";
        foes.push_back(foe);
    }
    return foes;
}

void RoomClass::fight(const Rows<M_Npc>& foes, const M_FuBenDataBase& node, bool isLarge)
{
    if (isLarge)
        GameBattle::FuBenBigType1(startingHealth(), foes, node.f_name);
    else
        GameBattle::FuBenType1(startingHealth(), foes, node.f_name);
}

int RoomClass::startingHealth()
{
    const Row<M_FuBen> run = GameFuBen::current();
    // A state of 0 or less still enters the fight with 1 percent, and without a run the party
    // starts at 100.
    return run ? std::max(1, run->f_zhuangtai) : 100;
}

QString RoomClass::foeKey() const
{
    return m_name + foeKeyMark + ID::create();
}

Rows<M_Npc> RoomClass::foesOf(const M_FuBenDetail& room)
{
    // The separator belongs to the prefix: with the room "a1", the key "a12/x" does not start with
    // "a1/", so another room's foe is not taken.
    const QString mark = room.f_name + foeKeyMark;
    // A run saved before its foes were known by their keys listed them in the room.
    const QStringList listed = room.f_strparams.value(foesKey).split(' ', Qt::SkipEmptyParts);
    return M_Npc::FindEntities(
        [&](const M_Npc& npc) { return npc.f_name.startsWith(mark) || listed.contains(npc.f_name); });
}

void RoomClass::deleteFoes()
{
    for (const Row<M_Npc>& foe : foesOf(*detail()))
        Delete(foe, true);
}

Rows<M_XingNang> RoomClass::CreateReward(int min, int max)
{
    const RewardKind kind = rewardKindOf(detail()->f_strparams.value("wupinname"));
    const QList<ItemRare> grades = rewardGradesOf(gongli());
    const Rows<M_GItem> candidates = M_GItem::FindEntities([&](const M_GItem& item) {
        // The kind of item, its type and its grade must all fit. The grades come from the room's
        // power, so a stronger room does not widen the kinds.
        return item.f_iscailiao == kind.isMaterial && kind.types.contains(item.f_type) && grades.contains(item.f_rare);
    });
    Rows<M_XingNang> items;
    if (candidates.empty()) {
        logError("No reward of the kind " + detail()->f_strparams.value("wupinname"));
        return items;
    }
    // The upper bound of randomInt is left out, hence max + 1: from 3 to 5 pieces are asked for as
    // randomInt(3, 6).
    const int count = randomInt(min, max + 1);
    for (int i = 0; i < count; ++i) {
        const Row<M_GItem> item = pick(candidates);
        // Equipment is made from its recipe, while other items go straight into a bag row. The
        // same item may be drawn more than once.
        if (!isZhuangBei(item->f_type)) {
            items.push_back(CreateXingNang(item, dungeonOwner, 1));
            continue;
        }
        const Row<M_PeiFang> recipe = recipeOf(item->f_name);
        // Equipment without a recipe is skipped and not drawn again, so fewer than min pieces can
        // come back.
        if (!recipe)
            continue;
        const Row<M_XingNang> piece = CreateZhuangBei(
            recipe, item->f_rare == ItemRare::四阶 ? ShengChanResultType::成功 : ShengChanResultType::普通);
        // CreateZhuangBei is not told the owner, unlike CreateXingNang above, so it is set here to
        // let the piece wait with the other prizes.
        piece->f_juesename = dungeonOwner;
        items.push_back(piece);
    }
    return items;
}

} // namespace liunian
