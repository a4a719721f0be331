// Presents a screen's list property as a model that changes in place, so that a view keeps its position and its cells.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace liunian {

class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QVariantList& rows() const { return m_rows; }
    void setRows(const QVariantList& rows);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex& index, int) const override { return m_rows.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void rowsChanged();

private:
    QVariantList m_rows;
};

} // namespace liunian
