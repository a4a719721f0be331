// The base of every affair. All that must last lies in the affair's M_ShiJian row, which it finds again by name,
// because loading a save or taking back a loss replaces every row. An affair that can be played goes:
//
//   Create() -> meet() at its character -> react() to choices and fights -> settle() -> "结束" ends it
//
// Until it is settled the hero may walk away and come back. One that is never ended runs out with its years.
#pragma once

#include "dialogue/quest_records.h"

#include <functional>
#include <map>
#include <memory>

namespace liunian {

class AffairClass {
public:
    // A kind of at least this weight is created without being drawn.
    static constexpr int certain = 100;

    virtual ~AffairClass() = default;

    // The weight in this year's draw. It is 0 whenever Create() would not find its cast, and while a row of a kind that
    // lasts several years is still there.
    virtual int GetPetcent() const = 0;
    // Sets the stage, and makes the row with createRow().
    virtual void Create() = 0;
    // Binds a new object to the row that the affair has in a loaded life, or from an earlier year.
    void Init(const Row<M_ShiJian>& row) { _SID = row->f_name; }

    // Only a valid affair is checked, sent messages and aged.
    bool isValid() const { return !isDelete() && shiJian()->f_valid; }
    bool isDelete() const { return !shiJian() || shiJian()->f_isfinish; }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) const;
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info);
    void NextYear();

protected:
    // Names a conversation or adds a menu entry at the affair's character. It is also asked when nobody is talking.
    virtual void meet(QuestDialogueInfo&) const {}
    // Every message but the closing one. All live affairs hear it, so keys must be the kind's own.
    virtual void react(const QuestMsg&, QuestDialogueInfo&) {}
    // Removes what the affair has put into the world, when it ends or runs out.
    virtual void clearStage() {}

    Row<M_ShiJian> createRow(const QString& label, const QString& rumour, int years = 1);
    Row<M_ShiJian> shiJian() const { return _SID.isEmpty() ? nullptr : M_ShiJian::GetEntity(_SID); }
    Row<M_Npc> character() const { return M_Npc::GetEntity(shiJian()->f_missiontarget); }

    // The outcome has been applied. This lies in memory, so that it survives the undo of that outcome.
    void settle() { _ToFinish = true; }

private:
    friend std::shared_ptr<AffairClass> makeAffair(AffairType type);

    AffairType _type{};
    QString _SID;
    bool _ToFinish = false;
};

// The kinds that the game has a class for.
std::map<AffairType, std::function<std::shared_ptr<AffairClass>()>>& affairKinds();
// A new object without a row; null for a kind without a class.
std::shared_ptr<AffairClass> makeAffair(AffairType type);

// Defining one puts a class into the draw: `const AffairKind<A_QiTao> kind(AffairType::乞讨);`. Kinds that differ only
// in their data share a class, whose constructor takes the further arguments.
template <class T>
struct AffairKind {
    template <class... Arguments>
    explicit AffairKind(AffairType type, Arguments... arguments)
    {
        affairKinds()[type] = [=] { return std::make_shared<T>(arguments...); };
    }
};

} // namespace liunian
