// Values under text keys, kept in one sealed file and a spare copy of it. A value is a number, a flag, a text, or a
// list or map of values.
#pragma once

#include "engine/Status.h"

#include <QVariantMap>

namespace liunian {

class KeyStore {
public:
    // With neither file the store is empty. A lost or damaged file is a failure, after which the store holds what the
    // spare copy does, or else what can still be read of the damaged file and then of a damaged spare: the keys before
    // the damage, and any of the `known` keys found beyond it. The damaged file is set aside under another name, and is
    // never written over.
    Status open(const QString& path, const QStringList& known = {});

    bool isEmpty() const { return m_values.isEmpty(); }
    // Whether the last open() found neither file good, and kept what could still be read of the damaged one.
    bool isSalvaged() const { return m_isSalvaged; }
    // An invalid value when the key is not stored.
    QVariant value(const QString& key) const { return m_values.value(key); }

    // Changes stay in memory until takeChanges(), so that several can reach the disk together.
    void set(const QString& key, const QVariant& value);
    // The sealed block to write() if anything has changed, or an empty one. The store counts as written from then on,
    // until markUnwritten() says the block did not reach the disk.
    Status takeChanges(QByteArray& block);
    void markUnwritten() { m_isChanged = true; }
    // Replaces the file and its spare copy; safe on any thread.
    static Status write(const QString& path, const QByteArray& block);

private:
    Status read(const QString& path);
    int salvage(const QString& path, const QStringList& known);
    static QString sparePath(const QString& path) { return path + ".spare"; }
    QString sparePath() const { return sparePath(m_path); }

    QString m_path;
    QVariantMap m_values;
    bool m_isChanged = false;
    bool m_mayWrite = true;
    bool m_isSalvaged = false;
};

} // namespace liunian
