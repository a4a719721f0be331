// Plays the music and effects that the game asks for by name. Without a sound device it stays silent.
//
// It is a library of its own, which the window loads once its first frame is on screen: linked into the game, Qt
// Multimedia and the codecs that come with it would be loaded before the title could show.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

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
    std::unique_ptr<QSoundEffect> load(const QString& name) const;

    QString m_folder;
    std::unique_ptr<QSoundEffect> m_music;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects; // One voice for each effect.
};

} // namespace liunian

// What the library exports: a player of the .wav files under `folder`, owned by the caller.
extern "C" Q_DECL_EXPORT QObject* liunianSoundPlayer(const QString& folder);
