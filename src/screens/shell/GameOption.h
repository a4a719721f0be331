// The options window: music, sound and the two year-end reminders, and the ways to leave a life.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class GameOption : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString bgmText READ bgmText NOTIFY changed)
    Q_PROPERTY(QString seText READ seText NOTIFY changed)
    Q_PROPERTY(QString menpaiText READ menpaiText NOTIFY changed)
    Q_PROPERTY(QString xingdongliText READ xingdongliText NOTIFY changed)
    // Only a developer build has the debug buttons.
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)

public:
    QString bgmText() const;
    QString seText() const;
    QString menpaiText() const;
    QString xingdongliText() const;
    bool isDebug() const;

    Q_INVOKABLE void continueGame() { close(); }
    void back() override { continueGame(); }
    Q_INVOKABLE void bgmClick();
    Q_INVOKABLE void seClick();
    Q_INVOKABLE void AmenpaiClick();
    Q_INVOKABLE void AxingdongliClick();
    Q_INVOKABLE void newGameClick();
    Q_INVOKABLE void backToStart() { leave(false); }
    Q_INVOKABLE void qieHuanCunDang() { leave(true); }
    Q_INVOKABLE void SiYin();
    Q_INVOKABLE void XieYi();

    Q_INVOKABLE void resetXingdongli();
    Q_INVOKABLE void zhandoutest();
    Q_INVOKABLE void testAds();
    Q_INVOKABLE void testReg();
    Q_INVOKABLE void testLogin();
    Q_INVOKABLE void olderLine();

private:
    void switchReminder(bool& isOn);
    void leave(bool toSaveList);
};

} // namespace liunian
