#include "screens/shell/OutLog.h"

#include "engine/files.h"
#include "engine/rich_text.h"
#include "persistence/Version.h"

#include <QDir>

namespace liunian {
namespace {

constexpr int mostLines = 21;

} // namespace

OutLog::OutLog()
    : m_file(dataPath("outLog.txt")), m_listener([this](LogLevel level, const QString& line) {
          // Pictures are drawn, and may fail, on other threads.
          QMetaObject::invokeMethod(this, [=, this] { HandleLog(level, line); });
      })
{
    // Without a file the game goes on, and errors are still listed.
    if (QDir().mkpath(QFileInfo(m_file).path()))
        m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString OutLog::version() const
{
    return "v" + Version::Code();
}

void OutLog::dismiss()
{
    m_lines.clear();
    refresh();
}

void OutLog::HandleLog(LogLevel level, const QString& line)
{
    if (m_file.isOpen())
        m_file.write(line.toUtf8() + '\n');
    if (level != LogLevel::Error)
        return;
    if (m_lines.size() >= mostLines)
        m_lines.removeFirst();
    m_lines << literal(line);
    // The error may have come from the middle of drawing a frame.
    QMetaObject::invokeMethod(this, &Screen::changed, Qt::QueuedConnection);
}

} // namespace liunian
