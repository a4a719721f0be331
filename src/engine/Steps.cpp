#include "engine/Steps.h"

#include <algorithm>
#include <utility>

namespace liunian {
namespace {

std::map<QString, std::map<int, int>>& setByFile()
{
    static std::map<QString, std::map<int, int>> files;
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

const std::map<QString, std::map<int, int>>& stepsSetByFile()
{
    return setByFile();
}

bool detail::noteStepSet(const char* file, int line, int number)
{
    // The sites are noted in no particular order as the program starts; the first line of the file is the one named.
    const auto [site, isNew] = setByFile()[sourcePath(file)].emplace(number, line);
    if (!isNew)
        site->second = std::min(site->second, line);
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
