// The start scene: the title, and over it at most one of the pages that lead into a life.
#pragma once

#include "engine/ScreenStack.h"

namespace liunian {

class StartLayer : public Screen {
    Q_OBJECT
    Q_PROPERTY(liunian::ScreenStack* pages READ pages CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool hasDeveloperScenes READ hasDeveloperScenes CONSTANT)
    Q_PROPERTY(bool canOpenAcupoint MEMBER m_canOpenAcupoint NOTIFY changed)
    // The sex of the hero played last, by name; empty if that life is over.
    Q_PROPERTY(QString newestSex MEMBER m_newestSex NOTIFY changed)

public:
    StartLayer();

    void start() override;
    void refresh() override;
    void back() override;

    // Both do nothing outside the start scene.
    template <class Page, class... Arguments>
    static void show(Arguments... arguments)
    {
        if (StartLayer* layer = findScreen<StartLayer>()) {
            layer->m_pages.closeAll();
            layer->m_pages.open<Page>(arguments...);
        }
    }
    static void closeWindow();

    ScreenStack* pages() { return &m_pages; }
    QString version() const;
    bool hasDeveloperScenes() const;

    Q_INVOKABLE void startGame();
    Q_INVOKABLE void showJingMai();
    Q_INVOKABLE void showDeveloperScenes();

private:
    ScreenStack m_pages{this};
    bool m_canOpenAcupoint = false;
    QString m_newestSex;
};

} // namespace liunian
