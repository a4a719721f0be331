// Scripts name the steps of their conversations as the kinds behind them declare them: `local S = steps "Title"`.

#include "engine/Registry.h"
#include "engine/handlers.h"

namespace liunian {
namespace {

QList<std::pair<QString, int>> declaredSteps(const QString& title)
{
    QList<DeclaredKind> kinds = DeclaredScript::all();
    for (const RegistryBase* family : RegistryBase::all())
        kinds << family->declared();
    QList<std::pair<QString, int>> names;
    for (const DeclaredKind& kind : std::as_const(kinds)) {
        if (kind.script.conversations.value(0) != title)
            continue;
        for (const ScriptStep& step : kind.script.steps) {
            if (!names.contains(std::pair(step.name, step.number)))
                names << std::pair(step.name, step.number);
        }
    }
    return names;
}

const StepNames names(declaredSteps);

} // namespace
} // namespace liunian
