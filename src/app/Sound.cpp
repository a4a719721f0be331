#include "app/Sound.h"

#include "engine/Speaker.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/service.h"

#include <QCoreApplication>
#include <QLibrary>

namespace liunian {
namespace {

using MakePlayer = QObject* (*)(const QString& folder);

// Beside the game as it is built and as it is installed: lib/liunian under the folder that holds bin/.
QObject* loadPlayer()
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/liunian/liunian-sound");
    // Never unloaded: the player's code must outlive it.
    const auto make = reinterpret_cast<MakePlayer>(library.resolve("liunianSoundPlayer"));
    if (!make) {
        logError("The game is silent: " + library.errorString());
        return nullptr;
    }
    return make(sharePath("sound"));
}

} // namespace

Sound::Sound()
{
    // Queued, so that waking the sound system never holds up the tap that asked for a sound.
    connect(&service<Speaker>(), &Speaker::musicRequested, this, &Sound::playMusic, Qt::QueuedConnection);
    connect(&service<Speaker>(), &Speaker::effectRequested, this, &Sound::playEffect, Qt::QueuedConnection);
}

Sound::~Sound()
{
    delete m_player;
}

void Sound::wake()
{
    if (std::exchange(m_isAwake, true))
        return;
    m_player = loadPlayer();
    playMusic(m_musicName);
}

void Sound::playMusic(const QString& name)
{
    m_musicName = name;
    if (m_player)
        QMetaObject::invokeMethod(m_player, "playMusic", Q_ARG(QString, name));
}

void Sound::playEffect(const QString& name)
{
    if (m_player)
        QMetaObject::invokeMethod(m_player, "playEffect", Q_ARG(QString, name));
}

} // namespace liunian
