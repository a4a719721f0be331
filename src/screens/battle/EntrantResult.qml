import QtQuick
import ui

// How an entrant of the pairing fared, as a seal.
Seal {
    required property var entrant

    text: entrant.result
    size: 40
    color: entrant.isOut ? Theme.inkFaint : Theme.gold
}
