#include "app/SoundPlayer.h"

#include "engine/Speaker.h"
#include "engine/files.h"
#include "engine/service.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QVariantAnimation>
#include <utility>

namespace liunian {
namespace {

// Music never starts or stops with a cut: a new track rises while the old one dies away.
constexpr int fadeInMs = 900;
constexpr int fadeOutMs = 1400;

bool hasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<QSoundEffect> load(const QString& file)
{
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(file));
    return sound;
}

// NAME.wav, then its further takes NAME.2.wav, NAME.3.wav... as far as they go.
std::vector<std::unique_ptr<QSoundEffect>> loadTakes(const QString& name)
{
    std::vector<std::unique_ptr<QSoundEffect>> takes;
    for (int take = 1;; ++take) {
        const QString file =
            sharePath("sound/effects/" + name + (take == 1 ? "" : '.' + QString::number(take)) + ".wav");
        if (!QFile::exists(file))
            return takes;
        takes.push_back(load(file));
    }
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
    const QString name = std::exchange(m_musicName, {});
    playMusic(name);
}

void SoundPlayer::playMusic(const QString& name)
{
    if (name == m_musicName && (m_music || !m_isAwake))
        return; // Already playing, or waiting to: asking again does not start it over.
    m_musicName = name;
    if (m_music) {
        fade(m_music.get(), 0, fadeOutMs);
        m_fadingOut.push_back(std::move(m_music));
    }
    if (name.isEmpty() || !m_isAwake || !hasDevice())
        return;
    m_music = load(sharePath("sound/music/" + name + ".wav"));
    m_music->setLoopCount(QSoundEffect::Infinite);
    m_music->setVolume(0);
    m_music->play();
    fade(m_music.get(), 1, fadeInMs);
}

void SoundPlayer::fade(QSoundEffect* music, double to, int milliseconds)
{
    auto* animation = new QVariantAnimation(music);
    animation->setStartValue(double(music->volume()));
    animation->setEndValue(to);
    animation->setDuration(milliseconds);
    connect(animation, &QVariantAnimation::valueChanged, music,
            [music](const QVariant& volume) { music->setVolume(volume.toDouble()); });
    if (to == 0) {
        connect(animation, &QVariantAnimation::finished, this, [this, music] {
            music->stop();
            std::erase_if(m_fadingOut, [music](const auto& fading) { return fading.get() == music; });
        });
    }
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SoundPlayer::playEffect(const QString& name)
{
    Takes& takes = m_effects[name];
    if (takes.voices.empty() && hasDevice())
        takes.voices = loadTakes(name);
    if (takes.voices.empty())
        return;
    // Any take but the last one heard. The game's own dice are not touched: a sound never changes a life.
    const auto count = quint32(takes.voices.size());
    int take = 0;
    if (count > 1) {
        take = int(QRandomGenerator::global()->bounded(takes.last < 0 ? count : count - 1));
        if (takes.last >= 0 && take >= takes.last)
            ++take;
    }
    takes.last = take;
    takes.voices[size_t(take)]->play();
}

} // namespace liunian
