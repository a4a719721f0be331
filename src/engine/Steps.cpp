#include "engine/Steps.h"

#include <utility>

namespace liunian {
namespace {

std::map<QString, std::set<int>>& setByFile()
{
    static std::map<QString, std::set<int>> files;
    return files;
}

const QString stepKey = QStringLiteral("step");
const QString missionStepKey = QStringLiteral("mission_step");

} // namespace

QString sourcePath(const char* file)
{
    const QString path = QString::fromUtf8(file);
    const qsizetype under = path.lastIndexOf(QStringLiteral("src/"));
    return under < 0 ? path : path.mid(under + 4);
}

bool isGameSource(const QString& path)
{
    return !path.startsWith('/') && !path.startsWith('.');
}

const std::map<QString, std::set<int>>& stepsSetByFile()
{
    return setByFile();
}

bool detail::noteStepSet(const char* file, int number)
{
    setByFile()[sourcePath(file)].insert(number);
    return true;
}

namespace {

// The step's variable of one kind of conversation, set in a map, given with one or made as one of a map's entries.
struct StepVariable {
    const QString& key;

    void set(QVariantMap& variables, ConversationStep step) const { variables[key] = step.number(); }
    QVariantMap with(ConversationStep step, QVariantMap variables) const
    {
        set(variables, step);
        return variables;
    }
    std::pair<QString, QVariant> entry(ConversationStep step) const { return {key, step.number()}; }
};

const StepVariable conversationStep{stepKey};
const StepVariable missionStep{missionStepKey};

} // namespace

void setStep(QVariantMap& variables, ConversationStep step)
{
    conversationStep.set(variables, step);
}

QVariantMap withStep(ConversationStep step, QVariantMap variables)
{
    return conversationStep.with(step, std::move(variables));
}

std::pair<QString, QVariant> stepEntry(ConversationStep step)
{
    return conversationStep.entry(step);
}

void setMissionStep(QVariantMap& variables, ConversationStep step)
{
    missionStep.set(variables, step);
}

QVariantMap withMissionStep(ConversationStep step, QVariantMap variables)
{
    return missionStep.with(step, std::move(variables));
}

std::pair<QString, QVariant> missionStepEntry(ConversationStep step)
{
    return missionStep.entry(step);
}

QString missionStepOf(const QString& slot)
{
    return missionStepKey + slot;
}

bool hasStep(const QVariantMap& variables)
{
    return variables.contains(stepKey);
}

} // namespace liunian
