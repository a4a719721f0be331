/*
 * Offers the difficulties and starts a new life with the chosen one. The choice is kept in
 * m_choices, from which the list, the description and the start button are all worked out, so
 * SelectDiffuclt() has to change just that and refresh.
 */
#include "screens/shell/DiffcultWindow.h"

#include "frame/DS.h"
#include "persistence/global_keys.h"
#include "shell/meridians.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

struct Level {
    Difficult difficulty;
    const char* desc;
    const char* condition;
};

// The order must follow the values of Difficult without a gap, as the constructor turns a
// difficulty into an index by subtracting the first.
constexpr Level allLevels[]{
    {Difficult::简单, "敌人基础属性-40%\n难度较低，适合初次体验这类型游戏的玩家", ""},
    {Difficult::普通, "体验七大门派，正邪两道的别样人生", ""},
    {Difficult::困难, "敌人基础属性+10%\n解锁「挑战铜人阵」与「洗髓伐脉」功能", "*通关普通难度主线剧情后解锁\n"},
    {Difficult::噩梦, "敌人基础属性+20%\n解锁隐藏队友", "*通关困难难度主线剧情后解锁\n"},
};

bool isOpen(Difficult difficulty)
{
    return int(difficulty) <= unlockedDifficulty();
}

} // namespace

DiffcultWindow::DiffcultWindow(NewHero choices) : m_choices(std::move(choices))
{
    // An index outside the table leaves the difficulty that came with the choices.
    SelectDiffuclt(DB::LoadKeyToInt(DBKey::LastNanDu) - int(Difficult::简单));
}

QVariantList DiffcultWindow::levels() const
{
    return listOf(allLevels, [this](const Level& level) {
        return QVariantMap{{"name", enumName(level.difficulty)},
                           {"isLocked", !isOpen(level.difficulty)},
                           {"isChosen", level.difficulty == m_choices.difficulty}};
    });
}

QString DiffcultWindow::desc() const
{
    // The result is used without a test, so the chosen difficulty must be in the table.
    const Level& level = *std::ranges::find(allLevels, m_choices.difficulty, &Level::difficulty);
    return QString(canStart() ? "" : level.condition) + level.desc;
}

bool DiffcultWindow::canStart() const
{
    return isOpen(m_choices.difficulty);
}

void DiffcultWindow::SelectDiffuclt(int index)
{
    if (isIndexOf(index, allLevels))
        m_choices.difficulty = allLevels[index].difficulty;
    refresh();
}

void DiffcultWindow::startGame()
{
    if (isClosed() || !canStart())
        return;
    close();
    // Holds its own copy of the choices, as the window is closed by now.
    setUpAndEnterLife(m_choices.sex, [choices = m_choices] { setUpNewLife(choices); });
    DS::setEvent(DS_Event::cishu_renshengju);
}

} // namespace liunian
