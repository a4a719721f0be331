#include "encounters/dungeons/room_lines.h"

#include "encounters/dungeons/RoomClass.h"
#include "engine/random.h"
#include "tables/schema/dungeon_runs.h"

#include <map>

namespace liunian {
namespace {

// Lines by the key that the room's script names them with.
using Lines = std::map<QString, QStringList>;

// The keys that each kind of room fills.
const std::map<RoomType, QStringList> keysOfRooms{
    {RoomType::山门, {"gate", "gate_taken"}},
    {RoomType::战斗房, {"hall", "hall_cleared", "hall_left", "sneak", "sneaked"}},
    {RoomType::机关房, {"lock", "lock_opened", "lock_emptied"}},
    {RoomType::陷阱房, {"trap", "trap_passed", "trap_emptied"}},
    {RoomType::休息房, {"rest", "rested", "trained", "rest_left"}},
};

// What every run shares: the locks, traps and resting places look alike wherever they are.
const Lines anyRun{
    {"sneak",
     {"你屏住呼吸，借着梁柱的阴影，一步一步挪过[var=fangjianname]……",
      "你贴着墙根，踩着众人的笑骂声，一点点蹭过[var=fangjianname]……",
      "你伏低身子，趁着灯影摇晃，从[var=fangjianname]的窗下掠了过去……"}},
    {"sneaked",
     {"无人察觉，你已摸到了后门。", "身后的喧哗依旧，你已出了[var=fangjianname]。",
      "没有人回头，你闪进了后面的夹道。"}},
    {"lock_opened",
     {"咔哒一声，石门缓缓升起，里面是一间藏室。", "字轮一格格咬合，铁门向里滑开，露出一间暗室。",
      "最后一格转到，门里的机括一松，石门裂开一道缝，里面别有洞天。"}},
    {"trap_passed",
     {"机括声中你已闪到尽头，回头看去，箭矢钉满了地面。石台上放着些东西。",
      "铁蒺藜擦着头皮落下，你一个翻身滚到了对面。墙龛里放着些东西。",
      "桥板在你身后一块块塌了下去，你已落在对岸。石台上放着些东西。"}},
    {"rested",
     {"你调匀气息，精神好了几分。", "你和衣躺了一个时辰，醒来时手脚都松快了。", "一壶冷茶下肚，你缓过了这口气。"}},
    {"trained",
     {"你在斗室中把招式一一演过，颇有所得。", "你借着这片刻清静，把方才的几招拆开来想了一遍。",
      "你对着墙上的影子出了几十掌，越打越顺。"}},
    {"rest_left", {"你整了整衣衫，继续前行。", "你紧了紧腰带，推门出去。", "你没有久留，起身往里走。"}},
    {"hall_left",
     {"箱中之物收拾停当，你继续往里走。", "你把箱子里的东西拣要紧的收好，推开了后门。",
      "东西收拾停当，你吹熄了灯，摸向下一处。"}},
    {"lock",
     {"[var=fangjianname]石门紧闭，门上嵌着一只刻满古字的转轮，门下散落着前人的白骨。",
      "[var=fangjianname]的铁门上铸着一圈字轮，锁孔里塞满了铁锈，门缝里透出一丝霉气。",
      "一道石门挡住了[var=fangjianname]，门心的转轮刻着天干，旁边的墙上留着几道刀痕。"}},
    {"lock_emptied",
     {"你把藏室里的东西收拾一空。", "藏室不大，东西却不少，你挑要紧的收了。", "你收好藏室里的东西，掩上了石门。"}},
    {"trap",
     {"通往[var=fangjianname]的长廊地砖松动，两壁密密麻麻全是箭孔。",
      "[var=fangjianname]前的过道又低又长，头顶垂着一排铁蒺藜，地上撒着细沙。",
      "去[var=fangjianname]要过一道窄桥，桥板有几块颜色不对，两头的石壁上开着暗孔。"}},
    {"trap_emptied",
     {"收好东西，你继续深入。", "你把石台上的东西收进怀里，绕开了机括。", "东西到手，你贴着墙根继续往里走。"}},
    {"rest",
     {"一间无人的偏房，炉火未熄，正好歇脚。", "一间堆杂物的小屋，门闩完好，角落里还有半壶冷茶。",
      "一处背风的角落，墙后便是马厩，草料堆得又软又厚。"}},
};

// Each camp's own gate and guard rooms, by the picture that the run shows on the map.
const std::map<QString, Lines> camps{
    // A manor among willows.
    {"fuben01",
     {{"gate",
       {"柳荫尽处便是[var=fubenname]的庄门，门前两盏灯笼，[var=duishou]抱着刀倚在门墩上打盹。",
        "一条柳堤直通[var=fubenname]，庄门半掩，门里隐约有[var=duishou]走动。",
        "[var=fubenname]的庄门漆得乌亮，门环上缠着红绸，[var=duishou]分列两旁，一个个按着刀柄。"}},
      {"gate_taken",
       {"守门的[var=duishou]横七竖八倒在柳树下，庄门吱呀一声开了。", "[var=duishou]或伤或逃，庄门再无人把守。"}},
      {"hall",
       {"[var=fangjianname]里摆着几桌残席，[var=duishou]喝得东倒西歪，正划拳行令。",
        "[var=fangjianname]的屏风后人影晃动，几个[var=duishou]正对着一盘银锭分赃。",
        "[var=fangjianname]檐下挂着鸟笼，[var=duishou]围坐廊下，一边擦刀一边说笑。"}},
      {"hall_cleared",
       {"[var=duishou]倒了一地，翻倒的桌案底下还压着几只锦盒。",
        "一番厮杀，[var=fangjianname]里再没有站着的[var=duishou]，屏风后露出几口箱笼。",
        "[var=duishou]或死或降，你在[var=fangjianname]的角落里翻出几只木匣。"}}}},
    // A fort on a crag, one flight of steps up to it.
    {"fuben02",
     {{"gate",
       {"石阶尽头，[var=fubenname]的寨门嵌在山崖上，门楼上火把通明，[var=duishou]来回巡守。",
        "[var=fubenname]依崖而建，只一条石阶上下。寨门上插着黑旗，[var=duishou]居高临下，弓弦半张。",
        "山风呼啸，[var=fubenname]的寨门紧闭，门楼上的[var=duishou]裹着皮袄跺脚取暖。"}},
      {"gate_taken",
       {"守门的[var=duishou]滚下了石阶，寨门大开。", "门楼上的黑旗被你一刀斩落，[var=duishou]四散奔逃。"}},
      {"hall",
       {"[var=fangjianname]里人声嘈杂，一队[var=duishou]正围着火盆喝酒掷骰。",
        "[var=fangjianname]凿在山腹里，石壁上挂满兽皮，[var=duishou]正在分一头烤熟的黄羊。",
        "[var=fangjianname]门口堆着抢来的货担，[var=duishou]一边清点一边骂骂咧咧。"}},
      {"hall_cleared",
       {"一番恶斗，[var=duishou]尽数倒地。墙角还堆着几口木箱。",
        "[var=duishou]哀嚎着滚出门去，兽皮底下压着几只抢来的包袱。",
        "火盆翻倒，[var=duishou]倒了一地，石壁的凹处藏着几口箱子。"}}}},
    // The depot: an official compound walled and lit all night.
    {"fuben03",
     {{"gate",
       {"[var=fubenname]的营门前立着两根旗杆，灯笼上写着斗大的“厂”字，[var=duishou]持刀肃立。",
        "营墙高筑，门前拒马森森，[var=duishou]提着灯笼，一趟趟验看来往的腰牌。",
        "[var=fubenname]的营门紧闭，门缝里漏出灯光，墙头的[var=duishou]抱着长枪来回踱步。"}},
      {"gate_taken", {"值守的[var=duishou]倒在拒马旁，营门洞开。", "灯笼滚落在地，守门的[var=duishou]再也拦不住你。"}},
      {"hall",
       {"[var=fangjianname]里堆满了查抄来的箱笼，[var=duishou]正拿着簿子，一件件往怀里揣。",
        "[var=fangjianname]里刑具森然，几个[var=duishou]押着一名百姓，正逼问银子的下落。",
        "[var=fangjianname]灯火通明，[var=duishou]围着一张方桌，压低了嗓子商量着什么。"}},
      {"hall_cleared",
       {"[var=duishou]倒了一地，封条还贴在墙边那几口官箱上。",
        "你放走了那名百姓，[var=duishou]的腰牌和几口箱子散落一地。",
        "方桌掀翻，[var=duishou]再无声息，桌下露出几只贴着封条的木匣。"}}}},
    // A stockade on stilts in the reeds.
    {"fuben04",
     {{"gate",
       {"芦苇荡深处，[var=fubenname]的水寨扎在木桩上，寨门前系着几条快船，[var=duishou]持篙巡守。",
        "一道竹栅横在水面上，[var=fubenname]的寨门就开在栅中，[var=duishou]在望楼上吹着唿哨。",
        "水声汩汩，[var=fubenname]的寨门挂着渔网，网下蹲着几个[var=duishou]，正磨着分水刺。"}},
      {"gate_taken",
       {"守门的[var=duishou]扑通扑通落了水，寨门大开。", "竹栅被你劈开一道口子，[var=duishou]撑船逃得无影无踪。"}},
      {"hall",
       {"[var=fangjianname]是一座吊脚楼，[var=duishou]赤着脚围坐席上，正拿鱼干下酒。",
        "[var=fangjianname]里晾满了渔网，[var=duishou]一边补网，一边说着昨夜劫的那条客船。",
        "[var=fangjianname]的楼板吱呀作响，几个[var=duishou]正往木箱里塞抢来的布匹。"}},
      {"hall_cleared",
       {"[var=duishou]不是倒下便是跳了水，楼角还堆着几口木箱。",
        "渔网缠住了最后一个[var=duishou]，网后露出几只湿漉漉的箱子。",
        "楼板上横着几个[var=duishou]，木箱里的布匹还没塞完。"}}}},
};

// A run whose picture is none of the camps' is a fort like the one on the crag.
const Lines& linesOf(const QString& picture)
{
    const auto camp = camps.find(picture);
    return camp != camps.end() ? camp->second : camps.at("fuben02");
}

// Which of a key's lines the run's rooms built so far say. A line is kept by its number, since the hall's name that it
// holds differs from room to room.
QSet<int> usedInTheRun(const QString& key)
{
    QSet<int> used;
    for (const Row<M_FuBenDetail>& room : M_FuBenDetail::FindEntities()) {
        if (room->f_intparams.contains(key))
            used << room->f_intparams.value(key);
    }
    return used;
}

int unused(const QStringList& lines, const QSet<int>& used, Random& dice)
{
    QList<int> fresh;
    for (int line = 0; line < lines.size(); ++line) {
        if (!used.contains(line))
            fresh << line;
    }
    return fresh.isEmpty() ? dice.integer(0, int(lines.size())) : fresh[dice.integer(0, int(fresh.size()))];
}

// The lines are drawn with dice of the run's own, so that telling a room leaves the game's chance, and with it every
// later draw of the life, as it would have been.
Random diceOf(const RoomParam& room)
{
    const Row<M_FuBen> run = GameFuBen::current();
    std::uint64_t seed = 1469598103934665603u;
    for (const QChar character : (run ? QString(run->f_name) : QString()) + '/' + QString::number(room.index()))
        seed = (seed ^ character.unicode()) * 1099511628211u;
    return Random(seed);
}

// The room's own values in a line: the script fills its placeholders once, in the order of their keys.
QString filled(QString line, const RoomParam& room)
{
    for (const auto& [key, value] : room.strParams.asKeyValueRange())
        line.replace("[var=" + key + "]", value);
    return line;
}

void fillLines(RoomParam& room, Random& dice)
{
    const auto keys = keysOfRooms.find(room.roomType);
    if (keys == keysOfRooms.end())
        return;
    const Row<M_FuBen> run = GameFuBen::current();
    const Lines& own = linesOf(run ? run->f_img : QString());
    for (const QString& key : keys->second) {
        if (room.strParams.contains(key))
            continue;
        const QStringList& lines = (own.contains(key) ? own : anyRun).at(key);
        const QString number = "line_" + key;
        const int line = unused(lines, usedInTheRun(number), dice);
        room.intParams[number] = line;
        room.strParams[key] = filled(lines[line], room);
    }
}

} // namespace

void tellRoomLines(RoomParam& room)
{
    Random dice = diceOf(room);
    // Two guard rooms of one run are not both the 聚义堂.
    if (room.strParams.contains("fangjianname")) {
        QSet<QString> halls;
        for (const Row<M_FuBenDetail>& built : M_FuBenDetail::FindEntities())
            halls << built->f_strparams.value("fangjianname");
        for (int tries = 0; tries < 20 && halls.contains(room.strParams["fangjianname"]); ++tries)
            room.strParams["fangjianname"] = RoomClass::RandomFangJian(dice);
    }
    fillLines(room, dice);
}

void tellMissingRoomLines(M_FuBenDetail& room)
{
    RoomParam param{room.f_type, room.f_intparams, room.f_strparams};
    Random dice = diceOf(param);
    fillLines(param, dice);
    if (param.strParams == room.f_strparams)
        return;
    room.f_intparams = param.intParams;
    room.f_strparams = param.strParams;
}

} // namespace liunian
