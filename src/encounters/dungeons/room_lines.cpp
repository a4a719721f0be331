#include "encounters/dungeons/room_lines.h"

#include "encounters/dungeons/RoomClass.h"
#include "engine/random.h"
#include "tables/schema/dungeon_runs.h"

#include <algorithm>
#include <limits>
#include <map>

namespace liunian {
namespace {

// The lines of a key: whole lines, or lines told in parts, one of each list in turn, so that a step lost many times in
// one run is told in as many ways as its parts combine, at least eighty, where a camp's years hold at most fifty action
// points at the yearly allowance.
struct Pool {
    Pool(std::initializer_list<QString> whole) : lines(whole) {}
    explicit Pool(QStringList whole) : lines(std::move(whole)) {}
    explicit Pool(QList<QStringList> parts) : parts(std::move(parts))
    {
        lines = {QString()};
        for (const QStringList& choices : this->parts) {
            QStringList longer;
            for (const QString& begun : std::as_const(lines)) {
                for (const QString& part : choices)
                    longer << begun + part;
            }
            lines = longer;
        }
    }

    // The parts that a line is told in; a whole line is its one part.
    QStringList partsOf(int line) const
    {
        if (parts.empty())
            return {lines[line]};
        QStringList said;
        for (auto choices = parts.rbegin(); choices != parts.rend(); ++choices) {
            said.prepend((*choices)[line % choices->size()]);
            line /= int(choices->size());
        }
        return said;
    }

    QStringList lines;
    QList<QStringList> parts;
};

// Lines by the key that the room's script names them with.
using Lines = std::map<QString, Pool>;

// A line in three parts: what befell the hero, what he did, and the part after.
Pool inParts(const QStringList& befell, const QStringList& did, const QStringList& after)
{
    return Pool(QList<QStringList>{befell, did, after});
}

// How a step lost ends, in any room of any camp: its aftermath.
const QStringList afterLoss{"喘息未定。",       "撕下衣襟，草草裹住了伤口。", "抹去嘴角的血，暗暗调匀气息。",
                            "伤处火辣辣地疼。", "只待缓过这口气再作打算。",   "咬牙记下了这一阵。",
                            "半晌才缓过劲来。", "背上的冷汗这才冒了出来。"};
// What the guards cry when they see the hero.
const QStringList cries{"“什么人！”", "“有刺客！”", "“拿下！”", "“哪里走！”", "“站住！”", "“抄家伙！”", "“有贼！”"};

// The keys that each kind of room fills.
const std::map<RoomType, QStringList> keysOfRooms{
    {RoomType::山门, {"gate", "gate_taken", "gate_climb", "gate_lost", "gate_climbed", "gate_slipped"}},
    {RoomType::战斗房, {"hall", "hall_cleared", "hall_left", "sneak", "sneaked", "hall_lost", "caught"}},
    {RoomType::机关房, {"lock", "lock_opened", "lock_emptied", "lock_lost", "lock_detour"}},
    {RoomType::陷阱房, {"trap", "trap_passed", "trap_emptied", "trap_lost"}},
    {RoomType::休息房, {"rest", "rested", "trained", "rest_left"}},
    {RoomType::山寨BOSS房, {"chief_door_lost", "chief_lost"}},
    {RoomType::东厂BOSS房, {"spotted", "head_faced", "head_lost"}},
};

// What every run shares: the locks, traps and resting places look alike wherever they are. Made when first told, as
// the camps' lines are: their parts combine into some thousands of lines.
const Lines& anyRun()
{
    static const Lines lines{
        // Tried again after each time the hero is caught.
        {"sneak",
         inParts(
             {"你屏住呼吸，", "你伏低身子，", "你贴着墙根，", "你踮着脚尖，", "你把兵刃背在身后，", "你换了一口长气，"},
             {"借着梁柱的阴影，", "踩着众人的笑骂声，", "趁着灯影摇晃，", "等巡哨的走远，", "顺着屋檐下的暗处，"},
             {"一步一步挪过[var=fangjianname]……", "从[var=fangjianname]的窗下掠了过去……",
              "一点点蹭过[var=fangjianname]……", "绕向[var=fangjianname]的后门……"})},
        {"sneaked",
         {"无人察觉，你已摸到了后门。", "身后的喧哗依旧，你已出了[var=fangjianname]。",
          "没有人回头，你闪进了后面的夹道。"}},
        {"lock_opened",
         {"咔哒一声，门扇缓缓升起，里面是一间藏室。", "字轮一格格咬合，门向里滑开，露出一间暗室。",
          "最后一格转到，门里的机括一松，门扇裂开一道缝，里面别有洞天。"}},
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
        // A step lost may be lost again and again, so each is told in parts.
        {"hall_lost",
         inParts({"[var=duishou]人多势众，", "刀光从四面压来，", "一个疏神，肩头挨了一刀，", "乱战中一脚正踹在心口，",
                  "一条铁棍横扫过来，腿上一麻，", "暗处飞来一把石灰，眼前一白，", "背后的门板被人撞开，腹背受敌，"},
                 {"你且战且退，退出了[var=fangjianname]，", "你只得撞开窗格跃了出去，", "你一个翻滚出了门外，",
                  "你踉跄着退回来路，", "你一路退到廊下，", "你背靠门框挡了几招，翻身退出门去，"},
                 afterLoss)},
        {"caught", inParts({"你刚探出半个身子，", "脚下踢翻了一只酒坛，", "灯影一晃照见了你，", "梁上的灰簌簌落下，",
                            "你袖角带倒了一只茶碗，", "一只花猫从你脚边窜了出去，"},
                           {"[var=duishou]齐齐回过头来，有人喝道：", "一个[var=duishou]抄起兵刃，大叫：",
                            "[var=duishou]呼喝着围了上来：", "离你最近的[var=duishou]拔刀便砍，口中喊道：",
                            "满屋的[var=duishou]都站了起来："},
                           cries)},
        {"lock_lost", inParts({"转轮猛地卡住，暗处射出一蓬毒针，", "字轮错了一格，门楣上落下一块石板，",
                               "机括一响，门缝里喷出一股黄烟，", "转轮倒旋，墙里弹出一排铁刺，",
                               "锁芯里一声脆响，一支短弩迎面射来，", "刚拨到最后一格，脚下的石板猛地一沉，"},
                              {"你躲闪不及，", "你侧身急避，还是慢了半分，", "你左臂一阵发麻，", "你被逼退了好几步，",
                               "你滚倒在地，"},
                              afterLoss)},
        {"lock_detour",
         {"侧廊又窄又长，多费了些气力，总算绕了过去。", "你从梁上攀了过去，手脚并用，费了好一番气力。",
          "你钻进一条夹墙，摸黑走了许久，才从另一头出来。"}},
        {"trap_lost", inParts({"一支冷箭擦过肩头，", "脚下一块砖猛地陷落，", "铁蒺藜砸在背上，",
                               "一排竹签擦着小腿钉进地里，", "头顶的石板轰然压下，", "两壁的暗孔里喷出一股白烟，"},
                              {"你咬牙退回了原处，", "你险些跌进坑里，只得退回，", "你痛得一咧嘴，退了回去，",
                               "你就地一滚，退回了廊口，", "你只得原路退了回来，"},
                              afterLoss)},
        // The stronghold's chief in his hall, and the depot's head in his office: each in one kind of camp only.
        {"chief_door_lost",
         inParts({"把门的[var=duishou]死死堵住厅门，", "厅门前刀枪林立，", "门后突然伸出一杆钩镰枪，",
                  "[var=duishou]结成一排，寸步不让，", "刚抢到门槛，一条铁链横扫过来，"},
                 {"你退下台阶，", "你被逼退到院中，", "你退到厅外的旗杆下，", "你且战且退，退出了十几步，"},
                 afterLoss)},
        {"chief_lost", inParts({"寨主凶悍，", "[var=duishou2]一刀劈碎了你身前的桌案，", "群匪一拥而上，",
                                "[var=duishou2]的大刀压得你喘不过气，", "虎皮交椅后飞出一把短斧，"},
                               {"你且战且退，退出了聚义厅，", "你护住要害，退到了厅外，", "你撞开窗格跃出厅外，",
                                "你被一脚踹下了台阶，"},
                               afterLoss)},
        {"spotted", inParts({"暗哨惊觉，", "一条狼犬狂吠起来，", "廊下的暗哨吹响了竹哨，", "你踩响了一块松动的石板，",
                             "月光正照在你身上，"},
                            {"铜锣大作，", "院中火把四起，", "墙头弓弦齐响，", "脚步声从四面涌来，"},
                            {"你只得退回墙外。", "你只得翻身退出内院。", "你伏在暗处，等风声过去。",
                             "你退回墙外，只待另寻空隙。", "你贴着墙根退了回去。"})},
        // Told again each time the hero comes back to the office.
        {"head_faced",
         inParts({"房门洞开，", "签押房的门被你一脚踹开，", "你撞开签押房的门，", "签押房里灯火通明，", "门帘一挑，"},
                 {"[var=touling][var=duishou2]端坐堂上，", "[var=touling][var=duishou2]放下茶盏，",
                  "[var=touling][var=duishou2]冷冷看着你，", "[var=touling][var=duishou2]按着公案站起身来，"},
                 {"身后站着六名高手。", "六名高手已拦在身前。", "六名高手按刀而立。", "六名高手一字排开。"})},
        {"head_lost",
         inParts({"寡不敌众，", "六名高手刀剑合围，", "[var=touling]冷笑一声，身后高手一拥而上，",
                  "一柄软剑缠住了你的兵刃，", "暗处又射来一排袖箭，"},
                 {"你被逼出了签押房，", "你拼着挨了一掌，才撞出门去，", "你被逼退到院中，", "你退到了廊下，"},
                 afterLoss)},
    };
    return lines;
}

// A camp's own words for its gate and its guard rooms. A loss at the gate ends in the aftermath that every camp shares,
// and a slip on the wall in the guards' cries; `more` holds the keys that only this camp fills.
struct CampWords {
    // A line told in parts: what happened, and then what came of it, before the part that every camp shares.
    struct Told {
        QStringList happened;
        QStringList then;
    };
    QStringList gate;
    QStringList gateTaken;
    QStringList hall;
    QStringList gateClimb;
    Told gateLost;
    QStringList gateClimbed;
    Told gateSlipped;
    QStringList hallCleared;
    Lines more;
};

Lines campLines(CampWords words)
{
    Lines lines = std::move(words.more);
    const auto whole = [&](const char* key, QStringList told) { lines.emplace(key, Pool(std::move(told))); };
    whole("gate", std::move(words.gate));
    whole("gate_taken", std::move(words.gateTaken));
    whole("hall", std::move(words.hall));
    whole("gate_climb", std::move(words.gateClimb));
    lines.emplace("gate_lost", inParts(words.gateLost.happened, words.gateLost.then, afterLoss));
    whole("gate_climbed", std::move(words.gateClimbed));
    lines.emplace("gate_slipped", inParts(words.gateSlipped.happened, words.gateSlipped.then, cries));
    whole("hall_cleared", std::move(words.hallCleared));
    return lines;
}

// Each camp's own gate and guard rooms, by the picture that the run shows on the map.
const std::map<QString, Lines>& camps()
{
    static const std::map<QString, Lines> byPicture{
        // A manor among willows.
        {"fuben01",
         campLines(
             {.gate = {"柳荫尽处便是[var=fubenname]的庄门，门前两盏灯笼，[var=duishou]抱着刀倚在门墩上打盹。",
                       "一条柳堤直通[var=fubenname]，庄门半掩，门里隐约有[var=duishou]走动。",
                       "[var=fubenname]的庄门漆得乌亮，门环上缠着红绸，[var=duishou]分列两旁，一个个按着刀柄。"},
              .gateTaken = {"守门的[var=duishou]横七竖八倒在柳树下，庄门吱呀一声开了。",
                            "[var=duishou]或伤或逃，庄门再无人把守。"},
              .hall = {"[var=fangjianname]里摆着几桌残席，[var=duishou]喝得东倒西歪，正划拳行令。",
                       "[var=fangjianname]的屏风后人影晃动，几个[var=duishou]正对着一盘银锭分赃。",
                       "[var=fangjianname]檐下挂着鸟笼，[var=duishou]围坐廊下，一边擦刀一边说笑。"},
              .gateClimb = {"绕到庄后，趁换班时翻过院墙"},
              .gateLost = {{"寡不敌众，", "庄丁越聚越多，", "一刀划过臂膀，", "护院的教头亲自出手，",
                            "门楼上的弩箭一阵乱射，"},
                           {"你负伤退进柳林，", "你且战且退，躲进了堤下的柳荫里，", "你退回柳堤尽头，",
                            "你翻过矮墙，隐进了柳荫，"}},
              .gateClimbed = {"几个起落，你已翻过院墙，落在一丛芭蕉后面，守卫浑然不觉。",
                              "你攀着柳枝荡上墙头，轻轻落进庄里，没有惊动一人。"},
              .gateSlipped = {{"墙头的瓦片一响，", "院里的狗叫了起来，", "你踩断了一根柳枝，", "芭蕉叶哗啦一响，"},
                              {"巡夜的庄丁提着灯笼奔了过来：", "[var=duishou]从廊下冲了出来：", "庄里一片人声："}},
              .hallCleared = {"[var=duishou]倒了一地，翻倒的桌案底下还压着几只锦盒。",
                              "一番厮杀，[var=fangjianname]里再没有站着的[var=duishou]，屏风后露出几口箱笼。",
                              "[var=duishou]或死或降，你在[var=fangjianname]的角落里翻出几只木匣。"}})},
        // A fort on a crag, one flight of steps up to it.
        {"fuben02",
         campLines(
             {.gate = {"石阶尽头，[var=fubenname]的寨门嵌在山崖上，门楼上火把通明，[var=duishou]来回巡守。",
                       "[var=fubenname]依崖而建，只一条石阶上下。寨门上插着黑旗，[var=duishou]居高临下，弓弦半张。",
                       "山风呼啸，[var=fubenname]的寨门紧闭，门楼上的[var=duishou]裹着皮袄跺脚取暖。"},
              .gateTaken = {"守门的[var=duishou]滚下了石阶，寨门大开。",
                            "门楼上的黑旗被你一刀斩落，[var=duishou]四散奔逃。"},
              .hall = {"[var=fangjianname]里人声嘈杂，一队[var=duishou]正围着火盆喝酒掷骰。",
                       "[var=fangjianname]凿在山腹里，石壁上挂满兽皮，[var=duishou]正在分一头烤熟的黄羊。",
                       "[var=fangjianname]门口堆着抢来的货担，[var=duishou]一边清点一边骂骂咧咧。"},
              .gateClimb = {"绕到寨墙下，趁换岗时翻过去"},
              .gateLost = {{"寡不敌众，", "门楼上箭如雨下，", "[var=duishou]居高临下，", "滚木擂石从石阶上砸下，",
                            "一柄长枪从门缝里捅了出来，"},
                           {"你负伤退回林中，", "你退下石阶，伏在乱石后，", "你被逼下了石阶，", "你一路滚下山道，"}},
              .gateClimbed = {"几个起落，你已翻过寨墙，守卫浑然不觉。",
                              "你踩着崖缝攀上寨墙，翻身落进寨中，哨兵还在打盹。"},
              .gateSlipped = {{"脚下碎石一滑，", "一块山石滚下崖去，", "崖缝里的寒鸦惊飞起来，", "你攀着的枯藤断了，"},
                              {"墙头的哨兵高声叫道：", "门楼上顿时有人高喊：", "[var=duishou]举着火把涌了过来："}},
              .hallCleared = {"一番恶斗，[var=duishou]尽数倒地。墙角还堆着几口木箱。",
                              "[var=duishou]哀嚎着滚出门去，兽皮底下压着几只抢来的包袱。",
                              "火盆翻倒，[var=duishou]倒了一地，石壁的凹处藏着几口箱子。"}})},
        // The depot: an official compound walled and lit all night.
        {"fuben03",
         campLines(
             {.gate = {"[var=fubenname]的营门前立着两根旗杆，灯笼上写着斗大的“厂”字，[var=duishou]持刀肃立。",
                       "营墙高筑，门前拒马森森，[var=duishou]提着灯笼，一趟趟验看来往的腰牌。",
                       "[var=fubenname]的营门紧闭，门缝里漏出灯光，墙头的[var=duishou]抱着长枪来回踱步。"},
              .gateTaken = {"值守的[var=duishou]倒在拒马旁，营门洞开。",
                            "灯笼滚落在地，守门的[var=duishou]再也拦不住你。"},
              .hall = {"[var=fangjianname]里堆满了查抄来的箱笼，[var=duishou]正拿着簿子，一件件往怀里揣。",
                       "[var=fangjianname]里刑具森然，几个[var=duishou]押着一名百姓，正逼问银子的下落。",
                       "[var=fangjianname]灯火通明，[var=duishou]围着一张方桌，压低了嗓子商量着什么。"},
              .gateClimb = {"绕到营墙下，趁换更时翻过去"},
              .gateLost = {{"营中援兵涌出，", "拒马后长枪攒刺，", "[var=duishou]一拥而上，", "墙头的弓手一齐放箭，",
                            "营门里冲出一队马军，"},
                           {"你负伤退进暗巷，", "你退到街角，", "你且战且退，隐进了夜色，", "你翻进一户人家的后院，"}},
              .gateClimbed = {"你趁着梆子声翻过营墙，贴着墙根隐进了暗处。",
                              "营墙虽高，你几个起落便翻了过去，巡夜的[var=duishou]只顾打哈欠。"},
              .gateSlipped = {{"墙头的铜铃叮当一响，", "你刚攀上墙头，一盏灯笼正照在脸上，", "巡更的梆子声忽然停了，",
                               "墙下的狼犬狂吠起来，"},
                              {"营中顿时灯火大亮，有人大呼：", "[var=duishou]提刀奔来：", "号角声里一片喝问："}},
              .hallCleared = {"[var=duishou]倒了一地，封条还贴在墙边那几口官箱上。",
                              "你放走了那名百姓，[var=duishou]的腰牌和几口箱子散落一地。",
                              "方桌掀翻，[var=duishou]再无声息，桌下露出几只贴着封条的木匣。"},
              .more = {{"lock",
                        {"[var=fangjianname]的铁门上挂着一把字轮铜锁，锁身铸着“厂”字火印，门缝上还贴着封条。",
                         "[var=fangjianname]门上包着铁皮，门心嵌一只字轮，轮边刻着天干，擦得锃亮。",
                         "一道铁栅门封住了[var=fangjianname]，栅上的转轮锁足有碗口大，锁下压着一张告示：擅动者斩。"}},
                       // An office's rooms, where the strongholds have their halls.
                       {"halls",
                        {"值房", "班房", "军械库", "抄没库", "文书房", "缇骑营房", "刑房", "架阁库", "号房"}}}})},
        // A stockade on stilts in the reeds.
        {"fuben04",
         campLines({.gate = {"芦苇荡深处，[var=fubenname]的水寨扎在木桩上，寨门前系着几条快船，[var=duishou]持篙巡守。",
                             "一道竹栅横在水面上，[var=fubenname]的寨门就开在栅中，[var=duishou]在望楼上吹着唿哨。",
                             "水声汩汩，[var=fubenname]的寨门挂着渔网，网下蹲着几个[var=duishou]，正磨着分水刺。"},
                    .gateTaken = {"守门的[var=duishou]扑通扑通落了水，寨门大开。",
                                  "竹栅被你劈开一道口子，[var=duishou]撑船逃得无影无踪。"},
                    .hall = {"[var=fangjianname]是一座吊脚楼，[var=duishou]赤着脚围坐席上，正拿鱼干下酒。",
                             "[var=fangjianname]里晾满了渔网，[var=duishou]一边补网，一边说着昨夜劫的那条客船。",
                             "[var=fangjianname]的楼板吱呀作响，几个[var=duishou]正往木箱里塞抢来的布匹。"},
                    .gateClimb = {"潜入水中，从竹栅底下钻过去"},
                    .gateLost = {{"寡不敌众，", "快船从两边包抄过来，", "分水刺擦着肋下划过，",
                                  "望楼上的弓弩一齐发作，", "[var=duishou]从水里冒出来扯你的脚，"},
                                 {"你负伤退进芦苇荡，", "你跃回岸上，浑身湿透，", "你一个猛子扎进水里，退了回去，",
                                  "你抓着一根竹篙荡回了岸边，"}},
                    .gateClimbed = {"你屏住气从竹栅下钻了过去，悄无声息地攀上了吊脚楼。",
                                    "水下一片昏黑，你摸着木桩游进了寨子，没有人发觉。"},
                    .gateSlipped = {{"竹栅上挂的铃铛一阵乱响，", "你刚探出水面，就被火把照了个正着，",
                                     "一尾大鱼在你身边翻起了水花，", "你碰翻了栅下的一只鱼篓，"},
                                    {"望楼上唿哨大作：", "[var=duishou]撑着快船围了过来：", "寨中一片呼喝："}},
                    .hallCleared = {"[var=duishou]不是倒下便是跳了水，楼角还堆着几口木箱。",
                                    "渔网缠住了最后一个[var=duishou]，网后露出几只湿漉漉的箱子。",
                                    "楼板上横着几个[var=duishou]，木箱里的布匹还没塞完。"}})},
    };
    return byPicture;
}

// A run whose picture is none of the camps' is a fort like the one on the crag.
const Lines& linesOf(const QString& picture)
{
    const auto camp = camps().find(picture);
    return camp != camps().end() ? camp->second : camps().at("fuben02");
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

// The turn of a room's dice that names its room, apart from those that draw its lines.
constexpr int hallTurn = -1;

// The lines are drawn with dice of the run's own, so that telling a room leaves the game's chance, and with it every
// later draw of the life, as it would have been.
Random diceOf(const RoomParam& room, int turn = 0)
{
    const Row<M_FuBen> run = GameFuBen::current();
    QString name = (run ? QString(run->f_name) : QString()) + '/' + QString::number(room.index());
    if (turn != 0)
        name += '/' + QString::number(turn);
    std::uint64_t seed = 1469598103934665603u;
    for (const QChar character : name)
        seed = (seed ^ character.unicode()) * 1099511628211u;
    return Random(seed);
}

const Lines& linesOfTheRun()
{
    const Row<M_FuBen> run = GameFuBen::current();
    return linesOf(run ? run->f_img : QString());
}

const Pool& linesFor(const QString& key)
{
    const Lines& own = linesOfTheRun();
    return (own.contains(key) ? own : anyRun()).at(key);
}

// The room's values as its lines say them. A camp with rooms of its own names a room by its own word in place of the
// hall's name that the room drew, with dice of the room's own, so that the word is the same whenever it is asked.
RoomParam spoken(RoomParam room)
{
    const auto own = linesOfTheRun().find("halls");
    if (!room.strParams.contains("fangjianname") || own == linesOfTheRun().end())
        return room;
    Random dice = diceOf(room, hallTurn);
    room.strParams["fangjianname"] = own->second.lines[dice.integer(0, int(own->second.lines.size()))];
    return room;
}

// The room's own values in a line: the script fills its placeholders once, in the order of their keys.
QString filled(QString line, const RoomParam& said)
{
    for (const auto& [key, value] : said.strParams.asKeyValueRange())
        line.replace("[var=" + key + "]", value);
    return line;
}

void fillLines(RoomParam& room, Random& dice)
{
    const auto keys = keysOfRooms.find(room.roomType);
    if (keys == keysOfRooms.end())
        return;
    const RoomParam said = spoken(room);
    for (const QString& key : keys->second) {
        if (room.strParams.contains(key))
            continue;
        const QStringList& lines = linesFor(key).lines;
        const QString number = "line_" + key;
        const int line = unused(lines, usedInTheRun(number), dice);
        room.intParams[number] = line;
        room.strParams[key] = filled(lines[line], said);
    }
}

} // namespace

void tellRoomLines(RoomParam& room)
{
    Random dice = diceOf(room);
    fillLines(room, dice);
}

RoomParam toldValues(const M_FuBenDetail& room)
{
    RoomParam param{room.f_type, room.f_intparams, room.f_strparams};
    Random dice = diceOf(param);
    fillLines(param, dice);
    return param;
}

std::optional<std::pair<QString, QString>> freshLine(const RoomParam& room, const QString& step,
                                                     const QStringList& told)
{
    const auto keys = keysOfRooms.find(room.roomType);
    if (keys == keysOfRooms.end())
        return std::nullopt;
    const auto key =
        std::ranges::find_if(keys->second, [&](const QString& key) { return step.contains("[var=" + key + "]"); });
    if (key == keys->second.end())
        return std::nullopt;
    const Pool& pool = linesFor(*key);
    const RoomParam said = spoken(room);
    const QString log = told.join('\n');
    // How often the run has told a line's parts already, all together.
    const auto worn = [&](int line) {
        int times = 0;
        for (const QString& part : pool.partsOf(line))
            times += int(log.count(filled(part, said)));
        return times;
    };
    QList<int> fresh;
    int least = std::numeric_limits<int>::max();
    for (int line = 0; line < pool.lines.size(); ++line) {
        if (told.contains(filled(pool.lines[line], said)))
            continue;
        const int wear = worn(line);
        if (wear < least)
            fresh.clear();
        if (wear <= least) {
            least = wear;
            fresh << line;
        }
    }
    const int drawn = room.intParams.value("line_" + *key, -1);
    if (fresh.isEmpty() || (fresh.contains(drawn) && filled(pool.lines[drawn], said) == room.strParams.value(*key)))
        return std::nullopt;
    Random dice = diceOf(room, int(told.size()));
    return std::pair{*key, filled(pool.lines[fresh[dice.integer(0, int(fresh.size()))]], said)};
}

} // namespace liunian
