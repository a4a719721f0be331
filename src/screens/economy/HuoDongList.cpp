/*
 * Keeps the rows that a subclass makes in createOptions(), hands them to the view, and runs the
 * action of a clicked one. Click indexes count in the rows of the last refresh.
 */
#include "screens/economy/HuoDongList.h"

namespace liunian {

void HuoDongList::refresh()
{
    // The rows come first, so that a view updated by the base class reads the new ones.
    m_options = createOptions();
    Screen::refresh();
}

QVariantList HuoDongList::rows() const
{
    return listOf(m_options, [](const HuoDongOptionParam& option) {
        // A row without a figure gives -1, which no progress from 0 to 1 can be.
        return QVariantMap{{"title", option.title},
                           {"detail", option.detail},
                           {"icon", "Icon/activity/" + option.icon},
                           {"portrait", option.portrait},
                           {"isLocked", !option.interactable},
                           {"costsActionPoint", option.costsActionPoint},
                           {"progress", option.progress.value_or(-1)}};
    });
}

int HuoDongList::indexOf(const QString& title) const
{
    const auto found = std::ranges::find(m_options, title, &HuoDongOptionParam::title);
    return found == m_options.end() ? -1 : int(found - m_options.begin());
}

void HuoDongList::ClickAction(int index)
{
    if (isClosed() || !isIndexOf(index, m_options) || !m_options[index].interactable)
        return;
    // A copy, because the action may have the list made anew.
    const std::function<void()> action = m_options[index].action;
    action();
    // An action may close the screen, as those of HuoDongWindow do; otherwise the rows are remade
    // to show what it changed.
    if (!isClosed())
        refresh();
}

} // namespace liunian
