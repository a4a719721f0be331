import QtQuick
import liunian

// All text of the game. Set `markup`, never `text`. It wraps once it is given a width.
Text {
    property string markup
    property int size: Theme.body
    // One line that shrinks to fit its width.
    property bool fits: false

    text: App.toHtml(markup)
    textFormat: markup.includes("<size=") ? Text.RichText : Text.StyledText
    color: Theme.ink
    font { family: Theme.font; pixelSize: size; hintingPreference: Font.PreferNoHinting }
    wrapMode: fits ? Text.NoWrap : Text.Wrap
    fontSizeMode: fits ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 22
}
