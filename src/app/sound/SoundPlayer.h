// Plays the music and effects that the game asks for by name. Without a sound device it stays silent.
//
// It is a library of its own, which the window loads once its first frame is on screen: linked into the game, Qt
// Multimedia and the codecs that come with it would be loaded before the title could show.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

namespace liunian {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QString folder);
    ~SoundPlayer() override;

    Q_INVOKABLE void playMusic(const QString& name);
    Q_INVOKABLE void playEffect(const QString& name);

private:
    // An effect heard often has several takes; each is its own voice, and the same take is never heard twice running.
    struct Takes {
        std::vector<std::unique_ptr<QSoundEffect>> voices;
        int last = -1;
    };

    std::unique_ptr<QSoundEffect> load(const QString& file) const;
    std::vector<std::unique_ptr<QSoundEffect>> loadTakes(const QString& name) const;
    void fade(QSoundEffect* music, double to, int milliseconds);

    QString m_folder;
    QString m_musicName;
    std::unique_ptr<QSoundEffect> m_music;
    std::vector<std::unique_ptr<QSoundEffect>> m_fadingOut; // Tracks on their way out, until they are silent.
    std::map<QString, Takes> m_effects;
};

} // namespace liunian

// What the library exports: a player of the .wav files under `folder`, owned by the caller.
extern "C" Q_DECL_EXPORT QObject* liunianSoundPlayer(const QString& folder);
