// Plays what the game's Speaker asks for. Without a sound device it stays silent.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;
class QVariantAnimation;

namespace liunian {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Finding the sound device is slow, so the music waits for this: the window comes first.
    void wake();

private:
    // An effect heard often has several takes; each is its own voice, and the same take is never heard twice running.
    struct Takes {
        std::vector<std::unique_ptr<QSoundEffect>> voices;
        int last = -1;
    };

    void playMusic(const QString& name);
    void playEffect(const QString& name);
    void fade(QSoundEffect* music, double to, int milliseconds);

    bool m_isAwake = false;
    QString m_musicName;
    std::unique_ptr<QSoundEffect> m_music;
    std::vector<std::unique_ptr<QSoundEffect>> m_fadingOut; // Tracks on their way out, until they are silent.
    std::map<QString, Takes> m_effects;
};

} // namespace liunian
