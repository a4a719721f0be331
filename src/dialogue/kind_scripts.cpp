// Scripts name the steps of their conversations as the kinds behind them declare them: `local S = steps "Title"`.

#include "engine/Registry.h"
#include "engine/handlers.h"

#include <QHash>

namespace liunian {
namespace {

using Names = QList<std::pair<QString, int>>;

// Every title's steps at once, since asking every family for its kinds makes an object of each kind.
QHash<QString, Names> declaredByTitle()
{
    QList<DeclaredKind> kinds = DeclaredScript::all();
    for (const RegistryBase* family : RegistryBase::all())
        kinds << family->declared();
    QHash<QString, Names> byTitle;
    for (const DeclaredKind& kind : std::as_const(kinds)) {
        Names& names = byTitle[kind.script.conversations.value(0)];
        for (const ScriptStep& step : kind.script.steps) {
            if (!names.contains(std::pair(step.name, step.number)))
                names << std::pair(step.name, step.number);
        }
    }
    return byTitle;
}

// The kinds are those of the build, so each reading of the scripts finds them as the last did; they are looked at
// again only when a kind comes or goes.
Names declaredSteps(const QString& title)
{
    static quint64 builtAt = 0;
    static bool isBuilt = false;
    static QHash<QString, Names> byTitle;
    if (!isBuilt || builtAt != RegistryBase::revision()) {
        byTitle = declaredByTitle();
        builtAt = RegistryBase::revision();
        isBuilt = true;
    }
    return byTitle.value(title);
}

const StepNames names(declaredSteps);

} // namespace
} // namespace liunian
