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
    const QChar::Category category = QChar::category(point);
    return QChar::isSpace(point) || category == QChar::Other_Format || category == QChar::Mark_NonSpacing ||
           category == QChar::Mark_Enclosing || std::ranges::find(blankLetters, point) != std::end(blankLetters);
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Control characters, direction overrides and other marks that change how the text around them is drawn, halves of
// a character, characters that mean something on one machine only, marks stacked beyond what any written language
// puts on one letter, and names of nothing visible.
bool isUnfitText(const QString& name)
{
    constexpr int mostMarksOnALetter = 2;
    int marksInARow = 0;
    bool isAllInvisible = true;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar unit = name[at];
        char32_t point = unit.unicode();
        if (unit.isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(unit, name[++at]);
        else if (unit.isSurrogate())
            return true;
        const QChar::Category category = QChar::category(point);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            return true;
        marksInARow = isMark(category) ? marksInARow + 1 : 0;
        if (marksInARow > mostMarksOnALetter)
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
