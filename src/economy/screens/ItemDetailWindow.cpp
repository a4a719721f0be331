/*
 * Shows the details of a bag item, a design or a recipe, with an optional button that runs a given
 * action and then closes the window.
 */
#include "economy/screens/ItemDetailWindow.h"

#include "economy/item_description.h"

namespace liunian {

ItemDetailWindow::ItemDetailWindow(const Row<M_XingNang>& item) : m_detail(itemDetail(*item, Verbosity::Full)) {}

ItemDetailWindow::ItemDetailWindow(const Row<M_GItem>& item) : m_detail(itemDetail(*item)) {}

ItemDetailWindow::ItemDetailWindow(const Row<M_PeiFang>& recipe) : m_detail(itemDetail(*recipe, Verbosity::Full)) {}

void ItemDetailWindow::showUseButton(const QString& buttonName, std::function<void()> action)
{
    m_buttonName = buttonName;
    m_action = std::move(action);
    refresh();
}

void ItemDetailWindow::shiyong()
{
    if (!m_action || isClosed())
        return;
    // The action is cleared before it runs, so a second call while it is running does nothing.
    std::exchange(m_action, {})();
    close();
}

} // namespace liunian
