/*
 * Puts selector rows and job buttons in front of one NPCTouXiangCreate. The rows hold pointers to
 * the toggles inside m_editor, and the jobs get the same editor as an argument, so both work on
 * one state. After each step or job the page refreshes and reads preview and choices from it anew.
 */
#include "tools/screens/PortraitEditor.h"

#include "tables/schema/portraits.h"
#include "tools/generators/portrait_catalogue.h"
#include "tools/passes.h"

namespace liunian {
namespace {

// The function captures nothing, which lets the table be constexpr; the editor is handed in when
// the job runs.
struct Job {
    const char* label;
    void (*run)(NPCTouXiangCreate&);
};

constexpr Job allJobs[] = {
    {"开始配脸", [](NPCTouXiangCreate& editor) { editor.StartCharacter(); }},
    {"随机", [](NPCTouXiangCreate& editor) { editor.RandomTouXiang(); }},
    {"保存头像", [](NPCTouXiangCreate& editor) { editor.SaveTouXiang(); }},
    {"下一人", [](NPCTouXiangCreate& editor) { editor.NextNPC(); }},
    {"存为主角头部", [](NPCTouXiangCreate& editor) { editor.TouBuZhuJue(); }},
    {"保存头部", [](NPCTouXiangCreate& editor) { editor.SaveTouBu(); }},
    {"下一组合", [](NPCTouXiangCreate& editor) { editor.TouBuNext(); }},
    {"追加图片行",
     [](NPCTouXiangCreate&) {
         // These two jobs append table rows and leave the editor alone, so they go through
         // runAndReport() to log how many rows were added.
         runAndReport({"图片", [] { CreatePart(portraitImageFolder()); }});
     }},
    {"追加部件行",
     [](NPCTouXiangCreate&) {
         runAndReport({"部件", CreateBuWei});
     }},
};

} // namespace

// The pointers rely on m_editor being declared before m_selectors and so built first. Row 0 is the
// sex, row 1 the age, and the part types follow from row 2.
PortraitEditor::PortraitEditor() : m_selectors{{"性别", &m_editor.sexToggle()}, {"年纪", &m_editor.oldToggle()}}
{
    for (const TouXiangPartType type : enumMembers<TouXiangPartType>())
        m_selectors.push_back({enumName(type), &m_editor.toggle(type)});
    m_editor.sexToggle().SendMessage();
}

QVariantMap PortraitEditor::preview() const
{
    return {{"portrait", m_editor.portrait()},
            {"originName", m_editor.originName()},
            {"newName", m_editor.newName()},
            {"hint", m_editor.hint()}};
}

QVariantList PortraitEditor::selectors() const
{
    return listOf(m_selectors, [](const Selector& selector) {
        return QVariantMap{{"name", selector.name},
                           {"choice", selector.toggle->showname()},
                           {"hasChoices", selector.toggle->isShown()}};
    });
}

QVariantList PortraitEditor::jobs() const
{
    // The labels come from the array that run() indexes, so button and job stay paired.
    return listOf(allJobs, [](const Job& job) { return QString(job.label); });
}

void PortraitEditor::step(int selector, int by)
{
    if (!isIndexOf(selector, m_selectors))
        return;
    // Only the sign counts: a `by` of 3 still moves one choice.
    if (by > 0)
        m_selectors[selector].toggle->Next();
    else
        m_selectors[selector].toggle->Pre();
    refresh();
}

void PortraitEditor::run(int job)
{
    if (!isIndexOf(job, allJobs))
        return;
    allJobs[job].run(m_editor);
    refresh();
}

} // namespace liunian
