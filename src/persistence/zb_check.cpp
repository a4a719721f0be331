#include "persistence/zb_check.h"

#include <QStringList>

#include <algorithm>

namespace liunian::zb_check {
namespace {

// Abuse, obscenity, drugs and posing as the game's staff. No entry is a single character, because any of them
// may be part of an honest name.
constexpr auto bannedWords =
    u"傻逼，傻屄，煞笔，傻叉，脑残，智障，白痴，贱人，贱货，婊子，杂种，畜生，王八蛋，狗日的，狗娘养，"
    u"他妈的，你妈的，操你，草泥马，去死，死全家，色情，淫秽，卖淫，嫖娼，强奸，轮奸，乱伦，鸡巴，"
    u"毒品，冰毒，海洛因，摇头丸，纳粹，法西斯，恐怖分子，管理员，客服，官方，外挂，代充，加微信，"
    u"fuck，Fuck，FUCK，shit，Shit，SHIT，bitch，Bitch，BITCH，nazi，Nazi，NAZI，admin，Admin";

// Letters that are drawn as nothing at all.
constexpr char32_t blankLetters[]{0x115f, 0x1160, 0x3164, 0xffa0, 0x2800};

bool isInvisible(char32_t point)
{
    return QChar::isSpace(point) || std::ranges::find(blankLetters, point) != std::end(blankLetters);
}

bool isUnfitCategory(QChar::Category category)
{
    switch (category) {
    // Controls, direction overrides and joiners, characters that mean something on one machine only.
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    // Marks that no letter takes in, drawn over whatever stands before them, and the joiner that binds them.
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    // Pictures and signs, the emoji and the stand-in for a character that could not be read among them.
    case QChar::Symbol_Other:
    case QChar::Symbol_Modifier: return true;
    default: return false;
    }
}

// A letter typed with its accents apart is taken as the letter that they make together: only what is left over counts.
bool isUnfitText(const QString& name)
{
    const QString composed = name.normalized(QString::NormalizationForm_C);
    bool isAllInvisible = true;
    for (qsizetype at = 0; at < composed.size(); ++at) {
        const QChar unit = composed[at];
        char32_t point = unit.unicode();
        if (unit.isHighSurrogate() && at + 1 < composed.size() && composed[at + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(unit, composed[++at]);
        else if (unit.isSurrogate())
            return true;
        if (isUnfitCategory(QChar::category(point)))
            return true;
        isAllInvisible = isAllInvisible && isInvisible(point);
    }
    return !name.isEmpty() && isAllInvisible;
}

} // namespace

bool isBan(const QString& name)
{
    static const QStringList words = QString::fromUtf16(bannedWords).split(u'，');
    return name.contains(u'*') || isUnfitText(name) ||
           std::ranges::any_of(words, [&](const QString& word) { return name.contains(word); });
}

} // namespace liunian::zb_check
