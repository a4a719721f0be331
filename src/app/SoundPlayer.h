// Plays what the game's Speaker asks for. Without a sound device it stays silent.
#pragma once

#include <QObject>
#include <map>
#include <memory>

class QSoundEffect;

namespace liunian {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Finding the sound device is slow, so the music waits for this: the window comes first.
    void wake();

private:
    void playMusic(const QString& name);
    void playEffect(const QString& name);

    bool m_isAwake = false;
    QString m_musicName;
    std::unique_ptr<QSoundEffect> m_music;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects; // One voice for each effect.
};

} // namespace liunian
