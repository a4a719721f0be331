/*
 * Fills the script variables from which a character's opening talk and menu are made, and starts
 * the shorter talks that need no full menu. setNPCInfo is the full path: it resets the flags, adds
 * the description and the offers that suit the character, then merges the quests' menu and hands
 * back the fight that comes with it, if any. The flags have to be written before the offers,
 * because writeFlags switches off what the later writers may switch on.
 */
#include "dialogue/introduction.h"

#include "dialogue/GameDialogue.h"
#include "dialogue/effort.h"
#include "dialogue/emphasis.h"
#include "dialogue/gifts.h"
#include "dialogue/marrow_washing.h"
#include "dialogue/training.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sect_leadership.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

using namespace GameDialogue;

// The character with this key counts as a physician whatever the type; others do so by the type
// 医生.
constexpr const char* physicianKey = "胡青藤";

// The intimacy from which a teammate offers each kind of lesson.
constexpr int drillBond = 100;
constexpr int craftBond = 200;
constexpr int breakthroughBond = 300;

QString standingOf(const M_Npc& npc)
{
    const QString sect = ToShowString(npc.f_menpai);
    // Characters of 江湖 are introduced without a rank, the others with sect and rank in one phrase.
    const QString standing = npc.f_menpai == MenPai::江湖 ? "一名" + sect : sect + ToShowString(npc.f_diwei);
    return "这位" + ToTalkString(npc.f_sex) + "身为" + inSpeech(standing) + "，";
}

QString giftednessOf(const M_Npc& npc)
{
    // Aptitude is told only of 普通 characters, the same type for which writeFlags() sets
    // "canbeteammate".
    if (npc.f_type != JueSeType::普通)
        return {};
    return "拥有" + inColourOf(npc.f_rare, enumName(npc.f_rare)) +
           (npc.f_rare == NPC_Rare::特殊 ? "的才华，" : "的资质，");
}

QString skillOf(const M_Npc& npc)
{
    return "武功" + inSpeech(ToWuGongDesc(npc.f_dengji));
}

QString tastesOf(const M_Npc& npc)
{
    QStringList kinds;
    for (const ItemType kind : likedKinds(npc))
        kinds << inSpeech(enumName(kind));
    return "喜好收集各种" + inColourOf(npc.f_likerare, enumName(npc.f_likerare)) + "或以上" + kinds.join("、") + "。";
}

QString describe(const M_Npc& npc)
{
    const QString bond = npc.f_isteammate ? "，与你是" + inSpeech(GetJiaoQing(npc.f_qinmidu)) : QString();
    return standingOf(npc) + "善用" + inSpeech(ToShowString(npc.f_bingqitype)) + "，" + giftednessOf(npc) +
           skillOf(npc) + bond + "。" + tastesOf(npc);
}

// Every flag that the menu reads is written for every character, so that none is left over from the last one.
void writeFlags(const M_Npc& npc)
{
    clearMisson();
    writeActionPoints();
    // The entries with a fixed false or an empty text are defaults. writeSectReport() and
    // writeDuelOffer() replace theirs only when they apply.
    SetVariables({{},
                  {{"f_isteammate", npc.f_isteammate},
                   {"f_qinmidu", npc.f_qinmidu},
                   {"isnpc", !isCommoner(npc)},
                   {"canbeteammate", npc.f_type == JueSeType::普通},
                   {"f_isshangren", npc.f_isshangren || npc.f_type == JueSeType::商人},
                   {"f_isjiaotou", npc.f_isjiaotou || npc.f_type == JueSeType::教头},
                   {"isyisheng", npc.f_name == physicianKey || npc.f_type == JueSeType::医生},
                   {"shengchantype", enumName(npc.f_shengchantype)},
                   {"hasqiecuo", npc.f_hasqiecuo},
                   {"hasqingyuan", hasOpenWish(npc)},
                   {"hastupo", npc.f_hastupo},
                   {"isjiaoyi", false},
                   {"canxisui", false},
                   {"showbiwu", false},
                   {"fangzhen", QString()},
                   {"menpaiinfo", QString()},
                   {"zhujueold", hero()->f_old}}});
}

void writeSectReport(const Row<M_Npc>& npc)
{
    // Returning here leaves "fangzhen" and "menpaiinfo" empty, as writeFlags() wrote them.
    if (hero()->f_diwei != DiWei::掌门 || npc != heroSteward())
        return;
    setVariable("fangzhen", GetShowName(sectInfo()->f_fangzhen, hero()->f_menpai));
    setVariable("menpaiinfo", ZhuJue::GetMenPaiInfo());
}

void writeDrill(const M_Npc& npc)
{
    setVariable("wuyi", GetWuYi(npc.f_bingqitype));
    setVariable("canxunlian", canDrillWith(npc));
}

// A lesson that is not open yet is greyed, and names the bond it waits for.
void writeOption(const QString& name, const QString& text, const M_Npc& npc, int bond)
{
    // The bond itself is enough: for a bond of 200, an intimacy of 200 gives the plain text, and
    // 199 gives the grey one with the name of the bond at 200.
    setVariable(name, npc.f_qinmidu >= bond
                          ? text
                          : "[em1]" + text + "[/em1] " + inSpeech("<size=60>" + GetJiaoQing(bond) + "</size>"));
}

void writeTeammateLessons(const M_Npc& npc)
{
    // At an intimacy of 150 the drill is open, while the other two lessons are shown grey.
    writeOption("xunlianoption", GetWuYi(npc.f_bingqitype) + "训练", npc, drillBond);
    writeOption("qingjiaooption", "技艺请教", npc, craftBond);
    writeOption("tupooption", enumName(npc.f_tupotype) + "突破", npc, breakthroughBond);
    // What a lesson asks about waits for the bond that opens it.
    if (npc.f_qinmidu >= drillBond)
        writeDrill(npc);
    if (npc.f_qinmidu >= breakthroughBond)
        setVariable("tuposhuxing", enumName(npc.f_tupotype));
}

QString instructorGreeting(const M_Npc& npc)
{
    static const QMap<QString, QString> houseRules{
        {"杨峥", "想要学我们六扇门的武功，就先好好完成六扇门的工作。"},
        {"王威扬", "想要学我们长风镖局的武功，就先好好完成镖局的工作。"},
        {"荆无名", "想要学我们追魂阁的武功，就先好好完成追魂阁的工作。"},
    };
    // An instructor without a house rule gets the general greeting.
    return houseRules.value(npc.f_name, "想要学武功？那你可找对地方了。");
}

QString merchantGreeting(const M_Npc& npc)
{
    // This compares f_ming and not the key f_name, so it holds for every character who bears that
    // name.
    if (npc.f_ming == "小二" || npc.f_ming == "柜")
        return "客官，要来点什么吗？";
    if (npc.f_name == storekeeperKey) {
        return "这里会供应的各种基础装备和丹药以方便本派弟子行走江湖，价格也不会受江湖的物价影响。"
               "当你在门派里的地位提高时，供应的东西也会变得更加丰富。";
    }
    return "欢迎，有什么事吗？";
}

// A sect's leader may challenge the steward of each rival sect to a duel once a year.
void writeDuelOffer(const M_Npc& npc)
{
    const bool isRival = hero()->f_diwei == DiWei::掌门 && npc.f_isguanshiren && npc.f_menpai != hero()->f_menpai;
    const Row<M_MenPaiGuanXi> relation =
        isRival ? M_MenPaiGuanXi::FindEntity([&](const M_MenPaiGuanXi& row) { return row.f_menpai == npc.f_menpai; })
                : nullptr;
    // A rival's steward without a relation row makes no offer either. The four details below are
    // then left unwritten, so they mean something only while "showbiwu" is true.
    setVariable("showbiwu", bool(relation));
    if (!relation)
        return;
    SetVariables({{},
                  {{"zhujuemenpai", ToShowString(hero()->f_menpai)},
                   {"duishoumenpai", ToShowString(npc.f_menpai)},
                   {"hasbiwu", relation->f_hasbiwu},
                   {"isfanpai", relation->f_isfanpai}}});
}

} // namespace

std::optional<OfferedFight> GameDialogue::setNPCInfo(const Row<M_Npc>& npc)
{
    writeFlags(*npc);
    setVariable("StartWord", describe(*npc));
    writeWashingOffer(*npc);
    writeSectReport(npc);
    writeDuelOffer(*npc);
    if (npc->f_isteammate)
        writeTeammateLessons(*npc);
    // The quests are asked last, so that their variables replace those written above wherever the
    // names are the same. The fight is only handed back; nothing here shows it.
    const QuestDialogueInfo menu = collectMenu(npc);
    SetVariables(menu);
    return menu.fight;
}

void GameDialogue::setTutorialInfo(const Row<M_Npc>& npc)
{
    setNPCInfo(npc);
    // Replaces the description that setNPCInfo() has just written by a shorter one, without
    // weapon, aptitude and bond. The fight that it returned is not used.
    setVariable("StartWord", standingOf(*npc) + skillOf(*npc) + "。" + tastesOf(*npc));
}

void GameDialogue::JiaoTouStart(const Row<M_Npc>& npc)
{
    writeFlags(*npc);
    // The drill is written at any intimacy here, whereas a teammate's waits for drillBond.
    writeDrill(*npc);
    StartConversation(npc, {"Start", {{"StartWord", instructorGreeting(*npc)}}});
}

void GameDialogue::ShangRenStart(const Row<M_Npc>& npc)
{
    writeFlags(*npc);
    StartConversation(npc, {"Start", {{"StartWord", merchantGreeting(*npc)}}});
}

// Unlike the two starts above, this one writes no flags; it passes the script "word" alone.
void GameDialogue::GaoRenStart(const Row<M_Npc>& npc)
{
    const auto saying = M_NPC_Word::FindEntity([&](const M_NPC_Word& row) { return row.f_juesename == npc->f_name; });
    QString word = saying ? saying->f_word : "大侠，你好。";
    // The hint follows only a saying of the character's own, and only in normal mode; the stock
    // greeting goes without it.
    if (saying && isNormalMode())
        word += '\n' + inSpeech("<size=72>*该侠客可在噩梦难度邀为队友</size>");
    StartConversation(npc, {"Start_GaoRen", {{"word", word}}});
}

} // namespace liunian
