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

} // namespace

bool isBan(const QString& name)
{
    static const QStringList words = QString::fromUtf16(bannedWords).split(u'，');
    return name.contains(u'*') || std::ranges::any_of(words, [&](const QString& word) { return name.contains(word); });
}

} // namespace liunian::zb_check
