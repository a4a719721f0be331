#include "engine/rich_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace liunian {
namespace {

// Private-use characters stand in for the two that can open a tag.
constexpr QChar literalAngle(0xe000);
constexpr QChar literalBracket(0xe001);

// Five grades of rarity, a highlighted figure, a promised reward.
constexpr std::array emphasisColors{"#5d686b", "#3f7d45", "#2f669c", "#7d449c", "#b9690f", "#a0373a", "#578454"};

const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(R"(<color=(?<color>#[0-9a-fA-F]{3,8}|[a-z]+)>|<size=(?<size>\d+)>)"
                                            R"(|\[em(?<em>[1-7])\]|(?<bold><b>)|</(?:color|size|b)>|\[/em[1-7]\])");
    return pattern;
}

QString restoreLiterals(QString text)
{
    return text.replace(literalAngle, '<').replace(literalBracket, '[');
}

void appendText(QString& html, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        const bool isInsideWords = i > 0 && i + 1 < text.size() && !text[i - 1].isSpace() && !text[i + 1].isSpace();
        if (character == '<' || character == literalAngle)
            html += "&lt;";
        else if (character == '>')
            html += "&gt;";
        else if (character == '&')
            html += "&amp;";
        else if (character == '\n')
            html += "<br>";
        else if (character == ' ' && !isInsideWords)
            html += "&nbsp;";
        else
            html += character == literalBracket ? QChar('[') : character;
    }
}

// The markup writes alpha last, and Qt writes it first.
QString qtColor(const QString& color)
{
    return color.size() == 9 && color.startsWith('#') ? '#' + color.last(2) + color.sliced(1, 6) : color;
}

} // namespace

QString toHtml(const QString& markup)
{
    QString html;
    // Every tag opens with one of the two: words without either are only escaped.
    if (!markup.contains('<') && !markup.contains('[')) {
        appendText(html, markup);
        return html;
    }
    std::vector<const char*> closers;
    const auto open = [&](const QString& tag, const char* closer) {
        html += tag;
        closers.push_back(closer);
    };
    const auto openColor = [&](const QString& color) { open("<font color=\"" + color + "\">", "</font>"); };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tagPattern().globalMatch(markup)) {
        appendText(html, QStringView(markup).sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured("color")) {
            openColor(qtColor(tag.captured("color")));
        } else if (tag.hasCaptured("em")) {
            openColor(emphasisColors[tag.captured("em").toInt() - 1]);
        } else if (tag.hasCaptured("size")) {
            open("<span style=\"font-size:" + tag.captured("size") + "px\">", "</span>");
        } else if (tag.hasCaptured("bold")) {
            open("<b>", "</b>");
        } else if (!closers.empty()) {
            html += closers.back();
            closers.pop_back();
        }
    }
    appendText(html, QStringView(markup).sliced(done));
    for (; !closers.empty(); closers.pop_back())
        html += closers.back();
    return html;
}

QString onPanelScale(QString markup)
{
    constexpr int smallestLegible = 32;
    static const QRegularExpression sizeTag(R"(<size=(\d+)>)");
    for (auto tag = sizeTag.match(markup); tag.hasMatch(); tag = sizeTag.match(markup, tag.capturedStart(1))) {
        const int size = std::max(smallestLegible, tag.captured(1).toInt() / 2);
        markup.replace(tag.capturedStart(1), tag.capturedLength(1), QString::number(size));
    }
    return markup;
}

QString toPlainText(const QString& markup)
{
    return restoreLiterals(QString(markup).remove(tagPattern()));
}

QString literal(QString typed)
{
    return typed.replace('<', literalAngle).replace('[', literalBracket);
}

QString colored(const QString& markup, const QString& color)
{
    return "<color=" + color + '>' + markup + "</color>";
}

} // namespace liunian
