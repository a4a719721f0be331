// What the dungeon rooms rely on in their scripts: a start for every kind, successors that exist and answer every
// outcome a step can carry, nodes that the room can play, a way out of every node, foes deleted after each fight, and a
// picture for every mark on the path.

#include "encounters/dungeons/RoomClass.h"
#include "screens/encounters/FuBenPage.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"
#include "tools/checks/Checker.h"

#include <QSet>

namespace liunian {
namespace {

// The conditions that a step from this node can carry.
QList<int> outcomesOf(const M_FuBenDataBase& node)
{
    switch (node.f_type) {
    case FuBenOptionType::Battle:
    case FuBenOptionType::BigBattle:
    case FuBenOptionType::LittleGame: return {1, -1};
    case FuBenOptionType::Reward:
    case FuBenOptionType::Conversation: return {1};
    default: return node.f_command == "躲避结果" ? QList<int>{1, -1} : QList<int>{0};
    }
}

bool isFight(const M_FuBenDataBase& node)
{
    return node.f_type == FuBenOptionType::Battle || node.f_type == FuBenOptionType::BigBattle;
}

// Whether every path from the start can reach the end of the room or the way out.
void reachesAnEnd(Checker& check, RoomType type, const Rows<M_FuBenDataBase>& nodes)
{
    QSet<QString> ending;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Row<M_FuBenDataBase>& node : nodes) {
            if (ending.contains(node->f_name))
                continue;
            const bool ends =
                node->f_next.isEmpty() || node->f_next.first() == -1 ||
                std::ranges::any_of(RoomClass::successorsOf(*node),
                                    [&](const Row<M_FuBenDataBase>& next) { return ending.contains(next->f_name); });
            if (ends) {
                ending.insert(node->f_name);
                grew = true;
            }
        }
    }
    for (const Row<M_FuBenDataBase>& node : nodes)
        check.expect(ending.contains(node->f_name), *node, "next", "leads nowhere that ends the " + enumName(type));
}

const ContentCheck dungeons([](Checker& check) {
    check.namesAreUnique<M_FuBenDataBase>();
    check.hasRows<M_FuBenDataBase>({"BYFHeiHu1", "BYFWanLiu1", "BYFWanLiu5", "BYFWanLiu7", "DongChangBOSS10"});
    for (const RoomType type : roomKinds().kinds()) {
        const std::shared_ptr<RoomClass> room = roomKinds().make(type);
        const Rows<M_FuBenDataBase> nodes =
            M_FuBenDataBase::FindEntities([&](const M_FuBenDataBase& node) { return node.f_room == type; });
        const Row<M_FuBenDataBase> start = RoomClass::startNode(type);
        check.expect(start && start->f_type == FuBenOptionType::Dialogue,
                     "M_FuBenDataBase has no opening text for the room " + enumName(type));
        for (const Row<M_FuBenDataBase>& node : nodes) {
            const bool isText = node->f_type == FuBenOptionType::Dialogue || node->f_type == FuBenOptionType::Menu;
            check.expect(isText || room->plays().contains(node->f_type), *node, "type",
                         "is nothing that a " + enumName(type) + " plays");
            check.expect(node->f_command.isEmpty() || room->commands().contains(node->f_command), *node, "command",
                         "is no command of a " + enumName(type));
            for (const QString& icon : node->f_tubiao)
                check.expect(Checker::hasPicture(FuBenPage::iconOf(icon)), *node, "tubiao", "has no picture " + icon);
            if (node->f_next.isEmpty() || node->f_next.first() == -1)
                continue;
            const Rows<M_FuBenDataBase> successors = RoomClass::successorsOf(*node);
            for (const int index : node->f_next)
                check.expect(std::ranges::any_of(successors, [&](const auto& next) { return next->f_index == index; }),
                             *node, "next", QString("names no node %1").arg(index));
            for (const int outcome : outcomesOf(*node))
                check.expect(
                    std::ranges::any_of(successors, [&](const auto& next) { return next->f_condition == outcome; }),
                    *node, "next", QString("has no successor for the outcome %1").arg(outcome));
            if (isFight(*node)) {
                for (const Row<M_FuBenDataBase>& next : successors)
                    check.expect(next->f_command.startsWith("删除对手"), *next, "command",
                                 "must delete the foes of the fight before it");
            }
        }
        reachesAnEnd(check, type, nodes);
    }
});

} // namespace
} // namespace liunian
