// The base of every affair. All that must last lies in the affair's M_ShiJian row, which it finds again by name,
// because loading a save or taking back a loss replaces every row. An affair that can be played goes:
//
//   cast() and weight() in the draw -> stage() makes the row -> meet() at its character(s) -> its table answers
//   choices and fights -> settle() -> "结束" ends it -> expire() at the year's end, whether it was played or not
//
// A kind finds its cast once: what `cast()` keeps in the object is what `weight()` weighs and `stage()` uses, so an
// affair that cannot be cast weighs nothing. Until it is settled the hero may walk away and come back.
#pragma once

#include "encounters/casting.h"
#include "engine/KeyTable.h"
#include "engine/Registry.h"
#include "frame/quest_records.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

#include <memory>
#include <optional>

namespace liunian {

class AffairClass : public Casting {
public:
    // A kind of at least this weight is created without being drawn.
    static constexpr int certain = 100;

    // The weight in this year's draw: 0 exactly when the kind finds no cast, as while a row of a kind that lasts
    // several years is still there.
    int GetPetcent();
    // Stages the affair with the cast that GetPetcent() found, and makes its row. False, with nothing made, for a
    // kind without a cast.
    bool Create();
    // Binds a new object to the row that the affair has in a loaded life, or from an earlier year.
    void Init(const Row<M_ShiJian>& row) { m_SID = row->f_name; }

    AffairType type() const { return m_type; }

    // Only a valid affair is checked, sent messages and aged.
    bool isValid() const { return !isDelete() && shiJian()->f_valid; }
    bool isDelete() const { return !shiJian() || shiJian()->f_isfinish; }

    void Check(const Row<M_Npc>& npc, QuestDialogueInfo& info) const;
    void ReceiveMsg(const QuestMsg& msg, QuestDialogueInfo& info);
    // Counts a row of several years down, and lets it expire when its time is up.
    void NextYear();
    // The year is over for the affair, played or not: by default its stage is cleared and its row deleted.
    virtual void expire();
    // Every year turn, before the row counts down: for what an affair of several years keeps beside its row.
    virtual void passYear() {}

    // The conversations, message keys and steps that the kind's scripts may count on. The keys that the kind's table
    // answers are declared by the table.
    virtual KindScript script() const { return {}; }
    QStringList answerKeys(SentBy sender) const { return table().keys(sender); }
    auto answerSites() const { return table().sites(); }

protected:
    // Sets the stage, and makes the row with createRow().
    virtual void stage() = 0;

    // Whether the affair has something to say to this character now. By default: its own character, at any stage.
    virtual bool concerns(const M_Npc& npc) const;
    // Names a conversation or adds a menu entry for a character that it concerns. It is also asked for characters
    // whom nobody is talking to, so it changes nothing but `info`.
    virtual void meet(const Row<M_Npc>&, QuestDialogueInfo&) const {}
    using Keys = KeyTable<AffairClass, const QuestMsg&, QuestDialogueInfo&>;
    // The keys that the kind answers, each with the member that answers it. All live affairs hear every message, so
    // keys must be the kind's own.
    virtual const Keys& keys() const;
    // Enters a key that the kind's data names, such as a fight's start or its way back, into the table by which the
    // kind answers, before those of `keys()`: a family's shape does so as the kind is made.
    void enterKey(Keys::Entry entry) { m_dataKeys.enter(std::move(entry)); }
    // The one table that both declares the kind's keys and answers them: those that its data names, then its own.
    const Keys& table() const;
    // Removes what the affair has put into the world, when it ends or runs out.
    virtual void clearStage() {}

    // The row begins at step 0, the opening of its conversation, unless the kind gives it a step of its own.
    Row<M_ShiJian> createRow(const QString& label, const QString& rumour, int years = 1,
                             std::optional<ConversationStep> step = std::nullopt);
    // The row's step is one that the kind declares, set with `LIUNIAN_STEP` in the kind's file as every step is, so
    // that the check holds it to the kind's steps; these two are the only ways to give it one.
    void moveTo(ConversationStep step) const;
    Row<M_ShiJian> shiJian() const { return m_SID.isEmpty() ? nullptr : M_ShiJian::GetEntity(m_SID); }
    Row<M_Npc> character() const { return M_Npc::GetEntity(shiJian()->f_missiontarget); }
    int step() const { return shiJian()->f_step; }

    // Its own conversation, at the character talked to.
    static void openConversation(QuestDialogueInfo& info, const QString& title, const QVariantMap& variables = {});
    // An entry in the character's ordinary menu, in the first free slot.
    static void offerEntry(QuestDialogueInfo& info, const QString& label, const QString& title);

    // The outcome has been applied. This lies in memory, so that it survives the undo of that outcome.
    void settle() { m_ToFinish = true; }

private:
    friend std::shared_ptr<AffairClass> makeAffair(AffairType type);

    Keys m_dataKeys;
    mutable std::optional<Keys> m_table;

    AffairType m_type{};
    QString m_SID;
    bool m_ToFinish = false;
};

// The kinds that the game has a class for.
Registry<AffairType, AffairClass>& affairKinds();
// A new object without a row; null for a kind without a class.
std::shared_ptr<AffairClass> makeAffair(AffairType type);

// Defining one puts a class into the draw: `const AffairKind<A_QiTao> kind(AffairType::乞讨);`. Kinds that differ only
// in their data share a class, whose constructor takes the further arguments.
template <class T>
struct AffairKind {
    template <class... Arguments>
    explicit AffairKind(AffairType type, Arguments... arguments)
    {
        registerKind(affairKinds(), type,
                     [=]() -> std::shared_ptr<AffairClass> { return std::make_shared<T>(arguments...); });
    }
};

} // namespace liunian
