#include "app/SoundPlayer.h"

#include "engine/Speaker.h"
#include "engine/files.h"
#include "engine/service.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace liunian {
namespace {

std::unique_ptr<QSoundEffect> load(const QString& name)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(sharePath("sound/" + name + ".wav")));
    return sound;
}

} // namespace

SoundPlayer::SoundPlayer()
{
    // Queued, so that waking the sound system never holds up the tap that asked for a sound.
    connect(&service<Speaker>(), &Speaker::musicRequested, this, &SoundPlayer::playMusic, Qt::QueuedConnection);
    connect(&service<Speaker>(), &Speaker::effectRequested, this, &SoundPlayer::playEffect, Qt::QueuedConnection);
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::wake()
{
    m_isAwake = true;
    playMusic(m_musicName);
}

void SoundPlayer::playMusic(const QString& name)
{
    m_musicName = name;
    m_music = name.isEmpty() || !m_isAwake ? nullptr : load("music/" + name);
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
