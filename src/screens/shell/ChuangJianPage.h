// Character creation: the sex, name and face of a new hero. The difficulty window follows it.
#pragma once

#include "screens/shell/StartPage.h"
#include "shell/CreateTouXiang.h"
#include "shell/NPCTouXiangToggle.h"
#include "tables/schema/names.h"

namespace liunian {

// The portrait is read from m_preview at each call, so a new face reaches the view once changed is
// emitted. The name property is bound to m_name itself: a write from the view lands there directly
// and emits changed if the text differs, without passing through setName().
class ChuangJianPage : public StartPage {
    Q_OBJECT
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(bool isHeroine READ isHeroine NOTIFY changed)
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)

public:
    ChuangJianPage();

    void start() override;

    QString portrait() const { return m_preview.path(); }
    bool isHeroine() const;
    QVariantList parts() const;

    Q_INVOKABLE void changeSex(bool isHeroine);
    Q_INVOKABLE void setName(const QString& typed);
    Q_INVOKABLE void randomName();
    Q_INVOKABLE void randomFace();
    Q_INVOKABLE void nextPart(int index);
    Q_INVOKABLE void previousPart(int index);
    Q_INVOKABLE void continueGame();

private:
    void leave() override;
    void SetSex();
    void saveDefault();

    // Has no default here, so the constructor must give it a value before anything reads it.
    Sex m_sex;
    QString m_name;
    CreateTouXiang m_preview;
    std::vector<NPCTouXiangToggle> m_partToggles;
};

} // namespace liunian
