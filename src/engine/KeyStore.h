// Values under text keys, kept in one sealed file. A value is a number, a flag, a text, or a list or map of values;
// a record is stored as a map of its fields.
#pragma once

#include "engine/Status.h"

#include <QVariantMap>

namespace liunian {

class KeyStore {
public:
    // Reads the file; a missing one is an empty store. A damaged file is set aside under another name and reported,
    // and the store starts empty. If it cannot be set aside, the store refuses to write over it.
    Status open(const QString& path);

    bool contains(const QString& key) const { return m_values.contains(key); }

    template <class T>
    T get(const QString& key, const T& absent = {}) const
    {
        const auto found = m_values.constFind(key);
        return found == m_values.cend() ? absent : found->template value<T>();
    }

    // Changes stay in memory until flush(), so that several can reach the disk together.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();

    // Writes the file, if anything has changed.
    Status flush();

private:
    Status read();

    QString m_path;
    QVariantMap m_values;
    bool m_isChanged = false;
    bool m_mayWrite = true;
};

} // namespace liunian
