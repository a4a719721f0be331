import QtQuick
import liunian

// The head within a portrait laid over it, hair, hat and face, which a notice leaves in view as it does the story.
Item {
    objectName: "portrait.head"
    KeepClear.mark: KeepClear.Story
    x: parent.width * 0.2
    y: 0
    width: parent.width * 0.6
    height: parent.height * 0.68
}
