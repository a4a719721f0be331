#include "tools/generators/face_likeness.h"

#include "tables/schema/characters.h"
#include "tools/generators/character_faces.h"

namespace liunian {
namespace {

// The rows of one person at later ages carry a number after the key.
QString personOf(const M_Npc& npc)
{
    QString key = npc.f_name;
    while (!key.isEmpty() && key.back().isDigit())
        key.chop(1);
    return key;
}

} // namespace

bool isNamedPerson(const M_Npc& npc)
{
    return needsFace(npc) && npc.f_type != JueSeType::龙套 && npc.f_type != JueSeType::野怪;
}

bool isOnePerson(const M_Npc& a, const M_Npc& b)
{
    const QString one = personOf(a);
    const QString other = personOf(b);
    return a.f_xing + a.f_ming == b.f_xing + b.f_ming && (one.startsWith(other) || other.startsWith(one) ||
                                                          (!a.f_touxiang.isEmpty() && a.f_touxiang == b.f_touxiang));
}

} // namespace liunian
