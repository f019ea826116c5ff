/*
 * Rewrites link tags as blue text and maps a click back to a link's name. A text change records a
 * range of vertices for each link, building the mesh turns each range into boxes, and a click is
 * tested against those boxes. The ranges fit only a mesh built from the same drawn text, so the
 * two must change together.
 */
#include "src/ui/text/super_link_text.h"

#include <re2/re2.h>

#include "engine/base/strings.h"

namespace GameHost {

using engine::Rect;
using engine::Vec2;

ENGINE_COMPONENT(SuperLinkText);

void SuperLinkText::OnTextChanged() {
    m_OutputText = GetOutputText(engine::ValidUtf8(GetText()));
    Text::OnTextChanged();
}

std::string SuperLinkText::GetOutputText(const std::string& outputText) {
    // `(?s)` lets a label run over several lines, and the lazy `.*?` ends it at the first `</a>`.
    // A name with a space in it does not match, and its tag stays in the text as typed.
    static const RE2 s_HrefRegex(R"((?s)<a href=([^>\n\s]+)>(.*?)(</a>))");
    m_HrefInfos.clear();
    std::string drawn;
    size_t characters = 0, done = 0;
    const auto append = [&](std::string_view text) {
        drawn += text;
        return characters += engine::CharacterCount(text);
    };

    re2::StringPiece groups[3];
    while (s_HrefRegex.Match(outputText, done, outputText.size(), RE2::UNANCHORED, groups, 3)) {
        const auto start = size_t(groups[0].data() - outputText.data());
        append(std::string_view(outputText).substr(done, start - done));
        // The tags count as characters too. For "Go <a href=x>hi</a>", `first` is 3 + 12 = 15 and
        // `end` is 17, which gives vertices 60 to 67.
        const size_t first = append("<color=blue>"), end = append({groups[2].data(), groups[2].size()});
        m_HrefInfos.push_back({first * 4, end * 4 - 1, std::string(groups[1])});
        append("</color>");
        done = start + groups[0].size();
    }
    return drawn + outputText.substr(done);
}

void SuperLinkText::PopulateMesh(engine::VertexList& mesh) {
    Text::PopulateMesh(mesh);
    for (SuperLinkInfo& link : m_HrefInfos) {
        link.boxes.clear();
        // The mesh may hold fewer vertices than the text promises, hence the second bound.
        for (size_t i = link.startIndex; i < std::min(link.endIndex, mesh.vertices.size()); ++i) {
            const Vec2 point = mesh.vertices[i].position;
            // Further left than the box is the next line.
            if (link.boxes.empty() || point.x < link.boxes.back().x)
                link.boxes.push_back(Rect::FromCorners(point, point));
            Rect& box = link.boxes.back();
            box = Rect::FromCorners(glm::min(box.Min(), point), glm::max(box.Max(), point));
        }
    }
}

void SuperLinkText::OnPointerClick(engine::PointerEventData& eventData) {
    const std::optional<Vec2> point = GetUIRect().ScreenToLocal(eventData.position, eventData.pressCamera.Get());
    GetMesh();
    for (const SuperLinkInfo& link : m_HrefInfos) {
        if (std::none_of(link.boxes.begin(), link.boxes.end(), [&](Rect box) { return point && box.Contains(*point); }))
            continue;
        // Copied because a listener may change the text, which clears `m_HrefInfos` and the name
        // in it. For the same reason the loop is left right after the call.
        const std::string name = link.name;
        engine::LogInfo("超链接信息：{}", name);
        if (onHrefClick) (*onHrefClick)(name);
        return;
    }
}

}  // namespace GameHost
