// Seclusion, where the hero invents an art and then improves it. The page shows one of three panels.
#pragma once

#include "engine/Screen.h"
#include "martial/self_made_art.h"
#include "tables/schema/names.h"

namespace liunian {

class BiGuanPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY changed)
    Q_PROPERTY(bool isImproving READ isImproving NOTIFY changed)
    Q_PROPERTY(QVariantList conditions READ conditions NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QVariantMap draft READ draft NOTIFY changed)
    Q_PROPERTY(QVariantMap invention READ invention NOTIFY changed)

public:
    BiGuanPage();

    // The conversation's answer: "拳掌", "剑法" and so on. It does nothing unless the page is open.
    static void selectBingQi(const QString& wugongtype);

    bool isCreating() const { return m_kind.has_value(); }
    bool isImproving() const { return bool(ZiChuang::record()); }
    QVariantList conditions() const;
    // Each is empty while its panel is not the one shown.
    QVariantMap draft() const;
    QVariantMap invention() const;

    Q_INVOKABLE void createWugong();

    Q_INVOKABLE void changgeBingQi();
    // The pools are 意, 气, 形 and 神.
    Q_INVOKABLE void addPoint(int pool) { movePoints(pool, 1); }
    Q_INVOKABLE void takePoint(int pool) { movePoints(pool, -1); }
    Q_INVOKABLE void confirmZiChuang();

    Q_INVOKABLE void typeName(const QString& typed);
    Q_INVOKABLE void randomWuGongName();

    Q_INVOKABLE void gaiLiang();
    // Locks or frees the style (0), the attack area (1) or the special effect (2).
    Q_INVOKABLE void suoding(int i);
    Q_INVOKABLE void yiWang();

private:
    void movePoints(int pool, int add);
    int freePoints() const;
    bool acceptsName() const;

    // Set while an art is being drafted.
    std::optional<BingQiType> m_kind;
    ZiChuang::Points m_points{};
    QString m_name; // As typed.
};

} // namespace liunian
