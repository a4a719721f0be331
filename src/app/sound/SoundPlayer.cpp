#include "app/sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QUrl>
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

} // namespace

SoundPlayer::SoundPlayer(QString folder) : m_folder(std::move(folder)) {}

SoundPlayer::~SoundPlayer() = default;

std::unique_ptr<QSoundEffect> SoundPlayer::load(const QString& file) const
{
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(m_folder + '/' + file + ".wav"));
    return sound;
}

// NAME.wav, then its further takes NAME.2.wav, NAME.3.wav... as far as they go.
std::vector<std::unique_ptr<QSoundEffect>> SoundPlayer::loadTakes(const QString& name) const
{
    std::vector<std::unique_ptr<QSoundEffect>> takes;
    for (int take = 1;; ++take) {
        const QString file = "effects/" + name + (take == 1 ? "" : '.' + QString::number(take));
        if (!QFile::exists(m_folder + '/' + file + ".wav"))
            return takes;
        takes.push_back(load(file));
    }
}

void SoundPlayer::playMusic(const QString& name)
{
    if (name == m_musicName && m_music)
        return; // Already playing: asking again does not start it over.
    m_musicName = name;
    if (m_music) {
        fade(m_music.get(), 0, fadeOutMs);
        m_fadingOut.push_back(std::move(m_music));
    }
    if (name.isEmpty() || !hasDevice())
        return;
    m_music = load("music/" + name);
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

QObject* liunianSoundPlayer(const QString& folder)
{
    return new liunian::SoundPlayer(folder);
}
