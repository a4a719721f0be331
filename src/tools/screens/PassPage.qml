import QtQuick
import "../../screens/shell"

StartFrame {
    id: root

    title: screen.title
    veil: 0

    ButtonGrid { labels: root.screen.passes; onChosen: index => root.screen.run(index) }
    ToolLog { lines: root.screen.log }
}
