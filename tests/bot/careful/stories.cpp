// The careful player's part in a preset hero's story: a chapter is taken up at whoever gives it once the party is near
// the strength that the chapter advises, since its fights are to the death; or when its years are nearly out, since
// what comes then is no kinder.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"

#include <QRegularExpression>

namespace liunian::bot {

namespace {

// The power that the chapter's task advises, the last number of its text.
int advisedPower(const QString& task)
{
    static const QRegularExpression number("(\\d+)</color>。）$");
    return number.match(task).captured(1).toInt();
}

} // namespace

bool followStory(Diary& diary)
{
    if (isNormalMode())
        return false;
    const Row<M_RenWu> chapter = M_RenWu::FindEntity([](const M_RenWu& row) {
        return row.f_missiontype == MissionType::主线任务 && !row.f_isfinish && !row.f_faqijuese.isEmpty();
    });
    const Row<M_Npc> giver = chapter ? M_Npc::GetEntity(chapter->f_faqijuese) : nullptr;
    if (!giver || !canVisit(giver) || !hasActionPoints(2))
        return false;
    const bool isReady = std::max(partyPower(), hero()->f_gongli) >= advisedPower(chapter->f_detail) * 4 / 5;
    if (!isReady && chapter->f_qixian > 1)
        return false;
    return diary.isNew("chapter " + chapter->f_name) && visit(giver, {});
}

} // namespace liunian::bot
