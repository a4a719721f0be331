#include "engine/Steps.h"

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

void setStep(QVariantMap& variables, ConversationStep step)
{
    variables[stepKey] = step.number();
}

QVariantMap withStep(ConversationStep step, QVariantMap variables)
{
    setStep(variables, step);
    return variables;
}

std::pair<QString, QVariant> stepEntry(ConversationStep step)
{
    return {stepKey, step.number()};
}

void setMissionStep(QVariantMap& variables, ConversationStep step)
{
    variables[missionStepKey] = step.number();
}

QVariantMap withMissionStep(ConversationStep step, QVariantMap variables)
{
    setMissionStep(variables, step);
    return variables;
}

std::pair<QString, QVariant> missionStepEntry(ConversationStep step)
{
    return {missionStepKey, step.number()};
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
