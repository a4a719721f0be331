// Values under text keys, kept in one sealed file and a spare copy of it. A value is a number, a flag, a text, or a
// list or map of values.
#pragma once

#include "engine/Status.h"

#include <QVariantMap>

namespace liunian {

class KeyStore {
public:
    // With neither file the store is empty. A lost or damaged file is a failure, after which the store holds what the
    // spare copy does, or nothing. A damaged file is set aside under another name, and is never written over.
    Status open(const QString& path);

    bool isEmpty() const { return m_values.isEmpty(); }
    // An invalid value when the key is not stored.
    QVariant value(const QString& key) const { return m_values.value(key); }

    // Changes stay in memory until flush(), so that several can reach the disk together.
    void set(const QString& key, const QVariant& value);
    // Writes the files, if anything has changed.
    Status flush();

private:
    Status read(const QString& path);
    QString sparePath() const { return m_path + ".spare"; }

    QString m_path;
    QVariantMap m_values;
    bool m_isChanged = false;
    bool m_mayWrite = true;
};

} // namespace liunian
