// What the game takes for granted about districts, characters, their wishes and conditions, names and scenarios.

#include "life/character_levels.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/zb_check.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"
#include "tools/checks/Checker.h"
#include "tools/checks/sect_lists.h"
#include "tools/generators/character_columns.h"

namespace liunian {
namespace {

// Where quests and affairs may put their characters.
bool isFree(const M_Area& area)
{
    // The default district of a place is not ruled out here, so a caller that wants spare
    // districts has to exclude it itself, as the second count in the districts check does.
    return !area.f_islock && area.f_defaultnpc.isEmpty();
}

const ContentCheck districts([](Checker& check) {
    check.namesAreUnique<M_Area>();
    // These rows are asked for by exact name, so renaming or deleting one of them in the table
    // fails here even if the rest of the district data is consistent.
    check.hasRows<M_Area>(
        words("dl_btsz dl_cj dl_dxs dl_lmkz dl_tls dl_yt dl_ywz dl_zhg gbzd_dm gbzd_xsl gbzd_yst gbzd_zst gmd_bsht "
              "gmd_sm gs_cfbj gs_cj gs_hg gs_lhyd gs_wg gs_ylkz gs_yzw gs_zjg hmy_bht hmy_cdd hmy_sm hmy_sy hs_cll "
              "hs_hsjd hs_jsd hs_ml hs_sm hsrm_dls hsrm_dzf hsrm_gmrk hsrm_hbs hsrm_md hsrm_zt ly_cj ly_fld ly_hlkz "
              "ly_jqg ly_lsm ly_lzx ly_myx ly_wg ly_yxdh mj_djt mj_rk mj_wdl mj_zrd pfm_sl pmf_ljg pmf_sm pmf_ytb "
              "sss_cjg sss_dxbd sss_fzy sss_ml sss_mrx sss_mrx2 sss_sm sss_zl thd_rk thd_tzf wds_jjc wds_sl wds_yxg "
              "wds_zxdd zns_sd zns_sm"));

    for (const auto& area : M_Area::FindEntities()) {
        check.expect(!area->f_chnname.isEmpty(), *area, "chnname", "is empty");
        // The value matters only for a locked district. An open one passes with any f_unlockvalue,
        // while a locked one passes with exactly 20 and fails with 19 or 21.
        check.expect(!area->f_islock || area->f_unlockvalue == 20, *area, "unlockvalue", "only 20 ever unlocks");
        check.expect(!area->f_name.endsWith("_u20"), *area, "name", "this suffix marks people who are off the map");
        if (!area->f_defaultnpc.isEmpty()) {
            // The link has to hold in both directions: the district names its host, and the host's
            // own f_area must lead back to the same district. A host who exists but stands
            // elsewhere fails just like a missing one, and the null test comes first because the
            // name may match nobody.
            const auto host = M_Npc::GetEntity(area->f_defaultnpc);
            check.expect(host && host->f_area == area->f_name, *area, "defaultnpc", "does not stand here");
        }
    }

    // The loop runs over the enum and not over the table, so a new DiDian member is held to these
    // counts at once. It needs at least three rows: one default district and two free ones.
    for (const DiDian place : enumMembers<DiDian>()) {
        const auto count = [&](auto filter) {
            return M_Area::CountEntities([&](const M_Area& area) { return area.f_didian == place && filter(area); });
        };
        check.expect(count([](const M_Area& area) { return area.f_isdefault; }) == 1,
                     enumName(place) + " needs exactly one default district");
        // Locked districts and those with a host do not count. A place with its default, one free
        // district and one locked district has only 1 here and fails.
        check.expect(count([](const M_Area& area) { return isFree(area) && !area.f_isdefault; }) >= 2,
                     enumName(place) + " needs two free districts besides its default one");
    }
});

void checkFighter(Checker& check, const M_Npc& npc)
{
    // The character's columns hold only the stem of an item name; the grade that follows from the
    // average of its attributes completes it. Changing attributes can therefore make a character
    // ask for a different M_XingNang row, though its gear columns stay as they were. Only the
    // grade for the present average is looked up.
    for (const auto& [column, stem] :
         {std::pair("wuqiname", npc.f_wuqiname), std::pair("fangjuname", npc.f_fangjuname)})
        check.refers<M_XingNang>(npc, column, stem + enumName(gearGradeFor(attributeAverage(npc))));

    const auto arts = artsOf(npc.f_name);
    // A fighter needs an art for the weapon kind it carries and an inner art as well. With an
    // empty pool any_of is false, so both kinds are reported.
    for (const BingQiType kind : {npc.f_bingqitype, BingQiType::内功}) {
        check.expect(std::ranges::any_of(arts, [&](const auto& art) { return art->f_wugongtype == kind; }), npc,
                     "wugongtype", "the pool gives it no art of kind " + enumName(kind));
    }
}

void checkResident(Checker& check, const M_Npc& npc)
{
    check.expect(npc.f_lv >= 1 && npc.f_lv <= fullyGrownLevel, npc, "lv", "must be 1 to 10");
    // The columns are member pointers, so one loop reads every gain from the row. A single gain of
    // zero is enough to fail, and the fault is reported under the one column name given here,
    // whichever gain caused it.
    check.expect(std::ranges::all_of(attributeColumns, [&](const auto& column) { return npc.*column.gain > 0; }), npc,
                 "zuizhongzhi", "gives no growth");
    // One liked kind is enough. The fault is filed under l_cha, but setting any of the columns in
    // hobbies cures it.
    check.expect(std::ranges::any_of(hobbies, [&](const Hobby& hobby) { return npc.*hobby.isLiked; }), npc, "l_cha",
                 "likes no kind of gift");
    // A master is looked up by name in the greetings of M_NPC_Word, where one row suffices. Any
    // other resident needs a row of its own name in M_QYTemp instead, so changing f_type also
    // changes which table must know the character.
    if (npc.f_type == JueSeType::高人) {
        check.expect(bool(M_NPC_Word::FindEntity([&](const M_NPC_Word& it) { return it.f_juesename == npc.f_name; })),
                     npc, "name", "a master needs a greeting");
    } else {
        check.refers<M_QYTemp>(npc, "name", npc.f_name);
    }
}

const ContentCheck characters([](Checker& check) {
    check.namesAreUnique<M_Npc>();
    for (const auto& npc : M_Npc::FindEntities()) {
        check.expect(!fullName(npc).isEmpty(), *npc, "ming", "is empty");
        // An empty area or friend means that there is none and is accepted; only a name that is
        // filled in has to lead to a row.
        if (!npc->f_area.isEmpty())
            check.refers<M_Area>(*npc, "area", npc->f_area);
        if (!npc->f_friend1.isEmpty())
            check.refers<M_Npc>(*npc, "friend1", npc->f_friend1);
        if (!npc->f_friend2.isEmpty())
            check.refers<M_Npc>(*npc, "friend2", npc->f_friend2);
        // For outlaws f_exp is read as the size of the band, so zero would be a band of nobody.
        if (npc->f_type == JueSeType::野怪)
            check.expect(npc->f_exp >= 1, *npc, "exp", "a band needs a size");
        // Commoners and outlaws are checked even when their f_gongli is zero. Other characters
        // with zero are left out and may lack gear and arts. The resident check below is
        // independent, so one character can go through both.
        if (npc->f_gongli > 0 || isCommoner(*npc) || npc->f_type == JueSeType::野怪)
            checkFighter(check, *npc);
        if (isResidentOrMaster(*npc))
            checkResident(check, *npc);
    }
});

const ContentCheck namedCharacters([](Checker& check) {
    // Neighbouring literals without a comma join into one string, so the space before a closing
    // quote separates two names. Without it, the last name of one line and the first of the next
    // would be looked up as a single name.
    const char* const groups[] = {
        // Hosts, offices and shops
        "林教头 库房执事 龙岛主 长眉罗汉 大会主持 公孙大娘 算命先生 百里行烈 孙白发 薛依楼 杨峥 王威扬 荆无名 "
        "祝铁山 黄珍 胡青藤 河洛掌柜 悦来掌柜 龙门掌柜 闻人笑",
        // Tutors and first companions
        "名士 名士家仆 霍青木高手 清业 谷虚 苏粲 薛杜若 陆从霜 王丞 唐绮玉 至道 鲁顺陌 聂鹰 周洛歌 虞佩之 武鸿柯 "
        "叶海棠",
        // Sect quests and affairs
        "古墓派弟子2 姑苏恶霸1 圆慈 岳君理 史红玉 六扇门捕快1 心灯大师",
        // The leader's trial
        "圆乘 俞晚舟 张轩松 鲁烈 马元义 巫行云 李沧海 林倩儿 孙婆婆 向天王 童化金 何钩问 何鼎红 日月神教长老1 "
        "明教长老1 桃花岛长老1 丐帮长老1 全真教长老1 华山派长老1 武当派长老1",
        // The main story
        "白羽飞1 白羽飞2 白羽飞3 白羽飞4 白羽飞5 齐万山1 齐万山2 齐万山3 上官金鹏1 上官金鹏2 上官金鹏3 混混正主线 "
        "混混头子正主线 青龙会大哥正主线 赵空群 青龙会帮众正主线 青龙会守卫正主线 青龙会探子正主线 萧若兰1 萧若兰2 "
        "萧若兰3 萧若兰4 萧若兰5 花白凤1 花白凤2 江玉鹤1 江玉鹤2 秦剑 范云山 熊阔天 青龙会帮众反主线 "
        "青龙会帮众反主线2 青龙会帮众反主线3 青龙会追兵反主线",
        // The older main line
        "郭教头 上官鹤 上官鹤追兵 上官鹤保镖 陆良朋 郭湘 阿大 阿二 霍青木 霍青木家丁 霍青木高手 达尔忽 金轮明王 "
        "霍青木2 "
        "霍青木高手2",
        // The hero mode
        "乔云龙 汪剑髯 赫连铁鲁 西夏护卫 辽国王爷 辽国高手 杜老大 欧阳慕雪 闻天语 黄钟翁 慈清 黑衣人1 黑衣人2 凌虚 "
        "欧阳龙 白湘青龙会头领 白湘青龙会探子 王阁翎1 王阁翎2 王雨烟 天竺国师 申老二 屠老三 柳如风 沙老大 孟飞 贺平 "
        "灵山上人 古道长 华非凡 白羽飞武林高手",
    };
    for (const char* group : groups)
        check.hasRows<M_Npc>(words(group));

    for (const JueSeType chore : {JueSeType::砍柴, JueSeType::挑水, JueSeType::打扫}) {
        check.expect(bool(M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_type == chore; })),
                     "M_Npc has no chore spot of kind " + enumName(chore));
    }
});

const ContentCheck sects([](Checker& check) {
    // Counts the characters of one sect that also pass the filter. The count is a minimum, so
    // extra characters do no harm.
    const auto needs = [&](MenPai sect, int count, const QString& what, auto filter) {
        const int found = M_Npc::CountEntities([&](const M_Npc& npc) { return npc.f_menpai == sect && filter(npc); });
        check.expect(found >= count, QString("M_Npc: %1 needs %2 of: %3").arg(enumName(sect)).arg(count).arg(what));
    };
    // The name is captured by value, so the returned filter does not depend on how long the
    // argument lives.
    const auto isExtraNamed = [](const QString& ming) {
        return [ming](const M_Npc& npc) { return npc.f_type == JueSeType::龙套 && npc.f_ming == ming; };
    };

    for (const MenPai sect : joinableSects) {
        check.hasRows<M_Npc>({enumName(sect) + "弟子1"});
        needs(sect, 1, "nameless disciple", isExtraNamed("弟子"));
        // The steward's district is looked up for its lock, and a steward whose area names no
        // district does not count. The null test has to stay ahead of the lock test.
        needs(sect, 1, "steward in a district that is open from the start", [](const M_Npc& npc) {
            const auto area = M_Area::GetEntity(npc.f_area);
            return npc.f_isguanshiren && isCommoner(npc) && area && !area->f_islock;
        });
        // The two may be of either rank in any mix: two elders, two protectors or one of each.
        needs(sect, 2, "senior resident", [](const M_Npc& npc) {
            return isResident(npc) && (npc.f_diwei == DiWei::长老 || npc.f_diwei == DiWei::护法);
        });
        // The ranks are walked by their numeric values with both ends included, so the order of
        // DiWei decides which ranks are demanded. The elder found for the last step may be one of
        // the two seniors counted above.
        for (int rank = int(DiWei::记名弟子); rank <= int(DiWei::长老); ++rank) {
            needs(sect, 1, "resident of rank " + enumName(DiWei(rank)),
                  [&](const M_Npc& npc) { return isResident(npc) && npc.f_diwei == DiWei(rank); });
        }
    }
    using enum MenPai;
    for (const MenPai sect : {丐帮, 全真教, 华山派, 武当派, 古墓派, 五毒教, 日月神教, 明教})
        needs(sect, 2, "nameless elder", isExtraNamed("长老"));
    for (const MenPai house : {六扇门, 长风镖局})
        needs(house, 1, "extra", [](const M_Npc& npc) { return npc.f_type == JueSeType::龙套; });
    // This is looser than the steward rule for joinable sects: neither the district nor being a
    // commoner matters. It covers each sect that has a row in M_MenPaiGuanXi, joinable or not.
    for (const auto& relation : M_MenPaiGuanXi::FindEntities())
        needs(relation->f_menpai, 1, "steward", [](const M_Npc& npc) { return npc.f_isguanshiren; });

    for (const QString& wild : words("sss_ml wds_sl gbzd_xsl pfm_sl hsrm_md hmy_sy mj_wdl")) {
        const auto isFoe = [&](const M_Npc& npc) { return npc.f_type == JueSeType::野怪 && npc.f_area == wild; };
        check.expect(bool(M_Npc::FindEntity(isFoe)), "M_Npc has no outlaws in " + wild);
    }
});

const ContentCheck wishes([](Checker& check) {
    check.namesAreUnique<M_QingYuan>();
    for (const auto& wish : M_QingYuan::FindEntities()) {
        check.refers<M_Npc>(*wish, "juesename", wish->f_juesename);
        check.refers<M_GItem>(*wish, "reward", wish->f_reward);
        // The giver is tested before the quest type, because for this character f_strparam1 holds
        // the name of a sect whatever the type is. Moving the branch down would have its wishes
        // judged by the rules for other givers.
        if (wish->f_juesename == "大会主持") {
            check.expect(parseEnum<MenPai>(wish->f_strparam1).has_value(), *wish, "strparam1", "names no sect");
        } else if (wish->f_questtype == QuestType::情缘_求物) {
            check.refers<M_GItem>(*wish, "missiontarget", wish->f_missiontarget);
        } else if (wish->f_questtype == QuestType::情缘_传家宝) {
            // Here f_missiontarget is a district and f_strparam1 a character, whereas for the wish
            // for an item above f_missiontarget is an item.
            check.refers<M_Area>(*wish, "missiontarget", wish->f_missiontarget);
            check.refers<M_Npc>(*wish, "strparam1", wish->f_strparam1);
        } else {
            // Every remaining quest type lands here, so a new type is taken to aim at a resident
            // until it gets a branch of its own.
            const auto target = M_Npc::GetEntity(wish->f_missiontarget);
            check.expect(target && isResident(*target), *wish, "missiontarget", "names no resident");
        }
    }
});

const ContentCheck invitations([](Checker& check) {
    for (const auto& condition : M_GYaoQing::FindEntities()) {
        check.refers<M_Npc>(*condition, "juesename", condition->f_juesename);
        check.expect(condition->f_yaoqingtype != YaoQingType::等级, *condition, "yaoqingtype", "is never tested");
        // What f_stringvalue means depends on the condition's type: a rank here, a character in
        // the next branch. For other types the text is not looked at.
        if (condition->f_yaoqingtype == YaoQingType::地位) {
            check.expect(parseEnum<DiWei>(condition->f_stringvalue).has_value(), *condition, "stringvalue",
                         "names no rank");
        } else if (condition->f_yaoqingtype == YaoQingType::某人队友) {
            check.refers<M_Npc>(*condition, "stringvalue", condition->f_stringvalue);
        }
    }
});

const ContentCheck names([](Checker& check) {
    check.namesAreUnique<M_Xing>();
    // QString::size counts UTF-16 units, which equals the number of characters for common Chinese
    // surnames. One such row is enough.
    check.expect(bool(M_Xing::FindEntity([](const M_Xing& it) { return it.f_name.size() == 2; })),
                 "M_Xing has no surname of two characters");
    for (const Sex sex : {Sex::男, Sex::女}) {
        check.expect(bool(M_Ming::FindEntity([&](const M_Ming& it) { return it.f_sex == sex; })),
                     "M_Ming has no name for " + enumName(sex));
    }
    for (const auto& full : M_MingZi::FindEntities()) {
        check.expect(!full->f_xing.isEmpty() && !full->f_ming.isEmpty(), *full, "mingzi", "lacks a part");
        // Ready-made names go through the ban on the whole name, since two harmless parts could
        // form a banned text together.
        check.expect(!zb_check::isBan(full->f_mingzi), *full, "mingzi", "the player could not take this name");
    }
});

const ContentCheck heroes([](Checker& check) {
    check.expect(M_ZhuJue::CountEntities() == 1, "M_ZhuJue needs exactly one row");
    for (const auto& child : M_ZhuJue::FindEntities()) {
        check.expect(child->f_old == 10, *child, "old", "a life starts at ten");
        // The limit is strict: 65 fails and 66 passes.
        check.expect(child->f_maxold > 65, *child, "maxold", "the story's last chapter is due at 65");
    }
    for (const auto& scenario : M_VandorJuBen::FindEntities()) {
        check.refers<M_Npc>(*scenario, "npcname", scenario->f_npcname);
        // A scenario that is not playable passes whatever its other columns say. A playable one
        // needs the unlock flag and a difficulty other than 简单; with the flag set but 简单 as its
        // difficulty, it still fails.
        const bool canUnlock = scenario->f_isdifficultunlock && scenario->f_difficult != Difficult::简单;
        check.expect(!scenario->f_iscanplay || canUnlock, *scenario, "isdifficultunlock", "nothing would unlock it");
    }
});

} // namespace
} // namespace liunian
