/*
 * Keeps the program-wide lists that registries, message keys and declared scripts enter as they
 * are constructed. Each list is made at the first call of its function, so static objects may
 * enter in whatever order their files start. Registries and declared scripts also raise one shared
 * count, which tells readers that what they built is stale.
 */
#include "engine/Registry.h"

#include <QtGlobal>

namespace liunian {
namespace {

QList<const RegistryBase*>& families()
{
    // Complete before a static registry's constructor ends, so destroyed after that registry,
    // whose destructor still needs it.
    static QList<const RegistryBase*> registries;
    return registries;
}

std::multimap<QString, QString>& otherKeys()
{
    static std::multimap<QString, QString> keys;
    return keys;
}

quint64& revisionCount()
{
    static quint64 count = 0;
    return count;
}

QList<DeclaredKind>& otherScripts()
{
    static QList<DeclaredKind> scripts;
    return scripts;
}

} // namespace

MessageKeys::MessageKeys(const QString& family, const QStringList& keys)
{
    for (const QString& key : keys)
        otherKeys().emplace(family, key);
}

const std::multimap<QString, QString>& MessageKeys::all()
{
    return otherKeys();
}

namespace {
std::set<std::pair<QString, QString>>& offeredKeys()
{
    static std::set<std::pair<QString, QString>> keys;
    return keys;
}
} // namespace

const std::set<std::pair<QString, QString>>& MessageKeys::offered()
{
    return offeredKeys();
}

void MessageKeys::offer(const QString& family, const QString& key)
{
    // Offering a pair twice leaves two entries here, but one in the set below.
    otherKeys().emplace(family, key);
    offeredKeys().emplace(family, key);
}

DeclaredScript::DeclaredScript(const QString& family, const QString& name, KindScript script)
{
    otherScripts() << DeclaredKind{family, name, std::move(script)};
    ++revisionCount();
}

const QList<DeclaredKind>& DeclaredScript::all()
{
    return otherScripts();
}

RegistryBase::RegistryBase(QString family) : m_family(std::move(family))
{
    // Only the pointer is stored: the derived class, which implements declared(), is not built
    // yet.
    families() << this;
    changed();
}

RegistryBase::~RegistryBase()
{
    families().removeOne(this);
    changed();
}

quint64 RegistryBase::revision()
{
    return revisionCount();
}

void RegistryBase::changed()
{
    ++revisionCount();
}

const QList<const RegistryBase*>& RegistryBase::all()
{
    return families();
}

void detail::refuseSecondKind(const QString& family, const QString& kind)
{
    qFatal("Two classes claim the %s kind %s", qUtf8Printable(family), qUtf8Printable(kind));
}

} // namespace liunian
