// The base of every kind of dungeon room. A room plays the script of its kind: rows of M_FuBenDataBase joined by their
// successors. Texts and choices are written into the run's log; a battle, a mini-game, a reward or a conversation is
// handed to the kind, whose result comes back through GameFuBen::PlayBack to the node that started it.
//
// A room object keeps only the name of its row, so one made again from the row behaves exactly like the one lost.
#pragma once

#include "battle/ScenesParam.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/Registry.h"
#include "engine/random.h"
#include "frame/quest_records.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {

class RoomClass {
public:
    virtual ~RoomClass() = default;

    // Builds the room: the kind's own parameters, then its row.
    void Init(RoomParam& roomParam);
    void Load(const Row<M_FuBenDetail>& detail) { m_name = detail->f_name; }
    // Enters the room and writes its first entry.
    void RoomStart(const Row<M_FuBenDetail>& detail);
    // One step of the script from the node that wrote the entry. Does nothing for an entry that is gone.
    void RoomNext(const Row<M_FuBenRecord>& record, int condition);
    // One step from a node. A step that a result starts is never refused for want of action points.
    void RoomNext(const Row<M_FuBenDataBase>& node, int condition, bool isReturn = false);

    // The node types that the kind plays, besides texts and choices; every other type is a fault of its script.
    virtual QList<FuBenOptionType> plays() const { return {}; }
    // The commands that its nodes may carry.
    virtual QStringList commands() const { return {}; }
    // The conversations that it opens, the return keys it answers and the steps it sets.
    virtual KindScript script() const { return {}; }

    // The fight that a choice leads straight into, as the player is told before it; none for any other entry.
    std::optional<OfferedFight> fightAfter(const M_FuBenDataBase& node) const;
    // The foes that the room has made and not yet deleted.
    static Rows<M_Npc> foesOf(const M_FuBenDetail& room);

    // The first node of a kind's script, or none.
    static Row<M_FuBenDataBase> startNode(RoomType type);
    // The successors of a node, in table order.
    static Rows<M_FuBenDataBase> successorsOf(const M_FuBenDataBase& node);

    // Hall names and reward kinds, drawn for the battle, mechanism and trap rooms.
    static QString RandomFangJian();
    static QString RandomRewardType();

protected:
    // The fight that a Battle or BigBattle node of the kind brings on, as the player is told before it; its foes are
    // made only when it begins. None where the kind fights nobody of its own making.
    virtual std::optional<OfferedFight> foreseenFight(FuBenOptionType) const { return std::nullopt; }
    virtual QuestDialogueInfo ReceiveMsg(const QString&) { return {}; }
    virtual void Play(const Row<M_FuBenDataBase>&) {}
    virtual void BeforeInit(RoomParam&) {}

    Row<M_FuBenDetail> detail() const { return M_FuBenDetail::GetEntity(m_name); }
    int gongli() const { return detail()->f_intparams.value("gongli"); }
    int shenfa() const { return detail()->f_intparams.value("shenfa"); }

    // What a battle or a mini-game of the room carries: its purpose and the node to come back to.
    static ScenesParam::BattleInfo recordOf(const M_FuBenDataBase& node);

    // Three foes of the room's power and name, under keys of the room's own until "删除对手" or the end of the run.
    Rows<M_Npc> CreateDuiShou();
    // The same as the player is told of them before they are made.
    OfferedFight::Unmade foreseenDuiShou() const;
    // The health, in percent, with which the party enters a fight here: the run's state.
    static int startingHealth();
    // Fights them, starting at the run's state.
    void fight(const Rows<M_Npc>& foes, const M_FuBenDataBase& node, bool isLarge = false);
    // A fresh key for a foe that the room makes, by which the room knows it again, also after a reload.
    QString foeKey() const;
    // Deletes the room's foes with their arts.
    void deleteFoes();
    // From min to max pieces of the room's reward kind and grade, waiting for the hero under the owner "FuBen".
    Rows<M_XingNang> CreateReward(int min, int max);

private:
    void writeEntry(int index, const M_FuBenDataBase& node, const QuestDialogueInfo& info);
    QuestDialogueInfo commandOf(const M_FuBenDataBase& node);

    QString m_name;
};

// The owner of the prizes that wait in a run.
inline const QString dungeonOwner = QStringLiteral("FuBen");
// The depot camp's leader, who outlives the great battle for a talk.
inline const QString depotLeaderKey = QStringLiteral("AChangGong");
// The step of the depot camp's conversation at which its beaten leader bargains for his life.
inline constexpr int depotLeaderBargains = 1;
// Between a room's name and a fresh key, in the keys of the foes that the room makes.
inline const QString foeKeyMark = QStringLiteral("/");
// The key under which a room of an older save lists the foes it has made.
inline const QString foesKey = QStringLiteral("duishounames");

Registry<RoomType, RoomClass>& roomKinds();

// Defining one gives the game a kind of room: `const RoomKind<R_XiuXi> kind(RoomType::休息房);`.
template <class T>
struct RoomKind {
    explicit RoomKind(RoomType type)
    {
        registerKind(roomKinds(), type, []() -> std::shared_ptr<RoomClass> { return std::make_shared<T>(); });
    }
};

} // namespace liunian
