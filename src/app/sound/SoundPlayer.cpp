#include "app/sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace liunian {

SoundPlayer::SoundPlayer(QString folder) : m_folder(std::move(folder)) {}

SoundPlayer::~SoundPlayer() = default;

std::unique_ptr<QSoundEffect> SoundPlayer::load(const QString& name) const
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(m_folder + '/' + name + ".wav"));
    return sound;
}

void SoundPlayer::playMusic(const QString& name)
{
    m_music = name.isEmpty() ? nullptr : load("music/" + name);
    if (m_music) {
        m_music->setLoopCount(QSoundEffect::Infinite);
        m_music->play();
    }
}

void SoundPlayer::playEffect(const QString& name)
{
    std::unique_ptr<QSoundEffect>& effect = m_effects[name];
    if (!effect)
        effect = load("effects/" + name);
    if (effect)
        effect->play();
}

} // namespace liunian

QObject* liunianSoundPlayer(const QString& folder)
{
    return new liunian::SoundPlayer(folder);
}
