// Hands what the game's Speaker asks for to the sound library, once the window has loaded it after its first frame.
#pragma once

#include <QObject>
#include <QPointer>

namespace liunian {

class Sound : public QObject {
    Q_OBJECT

public:
    Sound();
    ~Sound() override;

    // Loads the library and finds the sound device, both slow: the window comes first. Until then only the music that
    // was asked for last is kept, to start now.
    void wake();

private:
    void playMusic(const QString& name);
    void playEffect(const QString& name);

    bool m_isAwake = false;
    QString m_musicName;
    QPointer<QObject> m_player;
};

} // namespace liunian
