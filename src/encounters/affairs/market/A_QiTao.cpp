// Famine refugees beg in a town. What the hero gives earns chivalry, which stays even if an advert wins the money back.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

const QStringList shelters{"gs_wg",   "gs_ylkz", "gs_zjg",  "ly_hlkz", "ly_wg",
                           "ly_yxdh", "ly_lzx",  "dl_lmkz", "dl_tls",  "dl_cj"};
// The refugees are copied from this character, so cast fails without it.
const QString faceKey = QStringLiteral("史红玉");

constexpr int smallAlms = 500;
constexpr int largeAlms = 2000;

// cast collects the model character and those shelters that exist, and stage puts a renamed copy
// of the model in one of them. meet works out which gifts the hero can afford, and the talk's keys
// lead to give, which moves merit and money and settles the affair. clearStage then removes the
// copy.
class A_QiTao : public AffairClass {
public:
    KindScript script() const override { return {.conversations = {"A_QiTao"}}; }

private:
    bool cast() override
    {
        m_face = M_Npc::GetEntity(faceKey);
        // The loop below appends, so a second cast on the same object would otherwise list each
        // shelter twice.
        m_shelters.clear();
        for (const QString& key : shelters) {
            if (const Row<M_Area> area = M_Area::GetEntity(key))
                m_shelters.push_back(area);
        }
        return m_face && !m_shelters.empty();
    }

    int weight() const override { return 13; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_shelters);
        // The copy gets a fresh key, so the changes below and the deletion in clearStage leave the
        // model character alone.
        Row<M_Npc> refugees = Duplicate(m_face, ID::create());
        refugees->f_area = area->f_name;
        refugees->f_type = JueSeType::任务NPC橙;
        refugees->f_xing = "流";
        refugees->f_ming = "民";
        const QString rumour = "因为饥荒，大批" + inRumour("难民") + "流落到" + inRumour(enumName(area->f_didian)) +
                               "，在" + inRumour(area->f_chnname) + "一带乞食为生。";
        createRow("乞讨", rumour)->f_missiontarget = refugees->f_name;
    }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        const int gold = hero()->f_gold;
        // A gift that the hero cannot afford keeps an empty text. With 300 gold the small gift is
        // 300 and the large one stays empty; with 2500 they are 500 and 2贯; with none, both stay
        // empty.
        QString small, large;
        // The large gift is named in whole strings of cash: "2贯".
        if (gold >= largeAlms)
            large = QString::number(largeAlms / 1000) + "贯";
        if (gold >= smallAlms)
            small = moneyText(smallAlms);
        else if (gold > 0)
            small = moneyText(gold);
        openConversation(info, "A_QiTao", {{"money1", small}, {"money2", large}, {"scenery", sceneryOf(*npc)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"乞讨施舍1", &A_QiTao::giveLittle}, {"乞讨施舍2", &A_QiTao::giveMuch}};
        return table;
    }

    void giveLittle(QuestDialogueInfo& info) { give(true, info); }
    void giveMuch(QuestDialogueInfo& info) { give(false, info); }

    // The small gift takes what the hero has, up to 500. Someone with 300 gold gives all 300 and
    // earns the same merit as for 500.
    void give(bool isSmall, QuestDialogueInfo& info)
    {
        // A hero in debt gives nothing, and is not paid for it.
        const int amount = isSmall ? std::clamp(hero()->f_gold, 0, smallAlms) : largeAlms;
        int& xiayi = hero()->f_xiayi;
        // Chivalry stops at 100: at 90, the large gift adds 10 instead of 25, and at 100 nothing
        // is added or announced.
        const int merit = std::min(isSmall ? 5 : 25, 100 - xiayi);

        Outcome outcome;
        if (merit > 0) {
            xiayi += merit;
            outcome.gain(QString("侠义值 +%1").arg(merit));
        }
        // Called after the merit is added and before the gold is taken, so that only the money
        // counts as a loss to be undone.
        outcome.losing();
        hero()->f_gold -= amount;
        outcome.lost("失去了" + moneyText(amount));
        outcome.offerUndo(info, Outcome::Undo::AfterRisk);
        refreshHero();
        settle();
    }

    void clearStage() override { Delete(character(), true); }

    Row<M_Npc> m_face;
    Rows<M_Area> m_shelters;
};

const AffairKind<A_QiTao> kind(AffairType::乞讨);

} // namespace
} // namespace liunian
